#pragma once
// Helpers for channel tests: payloads that say where they came from, records
// of them written and checked, a thread attached to the core context for its
// whole run, and a writer on such a thread that may wait for the reader.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "ob/core/core_channel.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"

namespace ob_test {

// A payload of n bytes whose content depends on the seed and on each position,
// so a record that was moved, cut or mixed with another does not check out.
inline std::vector<uint8_t> channel_payload(uint32_t seed, size_t n) {
  std::vector<uint8_t> bytes(n);
  uint32_t x = seed * 2654435761u + 1;
  for (size_t i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    bytes[i] = static_cast<uint8_t>(x >> 24);
  }
  return bytes;
}

inline bool channel_payload_matches(uint32_t seed, const void* data, size_t n) {
  if (n == 0) return true;
  const std::vector<uint8_t> expected = channel_payload(seed, n);
  return std::memcmp(expected.data(), data, n) == 0;
}

// One record of the seed's payload.
inline bool channel_write_seeded(channel_t& ch, uint32_t seed, size_t n, uint32_t flags = 0) {
  const std::vector<uint8_t> bytes = channel_payload(seed, n);
  return channel_write(ch, flags, bytes.data(), n);
}

// Reads the next record without waiting; true when it has the seed's payload.
inline bool channel_read_seeded(channel_t& ch, uint32_t seed, size_t n) {
  const void* ptr = nullptr;
  uint64_t size = 0;
  if (!channel_read(ch, ptr, size, 0, TIMEUNIT_Zero)) return false;
  const bool ok = size == n && channel_payload_matches(seed, ptr, n);
  channel_read_end(ch);
  return ok;
}

// A std::thread that attaches the core context around its body, as core
// threads do, and tells when the body has returned.
class AttachedThread {
 public:
  explicit AttachedThread(std::function<void()> body)
      : thread_([this, body = std::move(body)] {
          context_attach();
          started_.store(true);
          body();
          done_.store(true);
          context_detach();
        }) {}
  ~AttachedThread() { join(); }
  AttachedThread(const AttachedThread&) = delete;
  AttachedThread& operator=(const AttachedThread&) = delete;

  bool started() const { return started_.load(); }
  bool done() const { return done_.load(); }
  void wait_started() const {
    while (!started()) std::this_thread::yield();
  }
  void join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::atomic<bool> started_{false};
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// A writer on another thread with its payload (the seed's) ready before it
// starts; `held_back` keeps it from writing until let_go, like a thread that
// has not got a processor yet. Such a writer may wait for the reader to make
// room, and a reader that waited for it without reading would wait for ever:
// destroyed before the writer returned (a test that stopped at a failed
// assertion), it detaches the reader first, which makes the writer give up.
class PendingWrite {
 public:
  PendingWrite(channel_t& ch, uint32_t seed, size_t n, bool held_back = false)
      : ch_(ch), bytes_(channel_payload(seed, n)), go_(!held_back), thread([this] {
          writing = true;
          while (!go_.load()) std::this_thread::yield();
          ok = channel_write(ch_, 0, bytes_.data(), bytes_.size());
        }) {}
  ~PendingWrite() {
    if (!thread.done()) channel_detach(ch_);
    thread.join();
  }
  PendingWrite(const PendingWrite&) = delete;
  PendingWrite& operator=(const PendingWrite&) = delete;

  void let_go() { go_.store(true); }

 private:
  channel_t& ch_;
  const std::vector<uint8_t> bytes_;
  std::atomic<bool> go_;

 public:
  std::atomic<bool> writing{false};  // the thread runs (it may not write yet)
  std::atomic<bool> ok{false};       // the record went in
  AttachedThread thread;
};

// The one-byte record (0x5a) of channel_probe_until_writer_waits.
constexpr uint8_t kChannelProbe = 0x5a;

// From the reader, once `writer` runs: one-byte TryLock probes until one is
// refused because the writer holds the write lock (so it waits for room, when
// the ring is full for it), at most `limit` of them; returns how many went
// in. A probe is refused the same way when the reader is gone or the writer
// has returned. The writer may take long to get a processor: the first probes
// only yield, later ones are spaced out more and more (up to 2 ms), so that a
// late writer costs a few hundred probes, not a full ring (whose probe the
// reader would grow it with), and does not lose the lock to probes at every
// look.
inline int channel_probe_until_writer_waits(channel_t& ch, const PendingWrite& writer, int limit) {
  while (!writer.writing) std::this_thread::yield();
  constexpr int kQuickProbes = 16;
  constexpr int64_t kLongestPauseMicros = 2000;
  int64_t pause_micros = 10;
  int probes = 0;
  while (probes < limit && !writer.thread.done() && channel_write(ch, CHANNELFLAG_TryLock, &kChannelProbe, 1)) {
    ++probes;
    if (probes < kQuickProbes) {
      std::this_thread::yield();
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(pause_micros));
      if (pause_micros < kLongestPauseMicros) pause_micros *= 2;
    }
  }
  return probes;
}

// Reads the next record without waiting; true when it is a probe.
inline bool channel_read_probe(channel_t& ch) {
  const void* ptr = nullptr;
  uint64_t size = 0;
  if (!channel_read(ch, ptr, size, 0, TIMEUNIT_Zero)) return false;
  const bool ok = size == 1 && *static_cast<const uint8_t*>(ptr) == kChannelProbe;
  channel_read_end(ch);
  return ok;
}

}  // namespace ob_test

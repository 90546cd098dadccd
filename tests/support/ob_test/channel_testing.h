#pragma once
// Helpers for channel tests: payloads that say where they came from, records
// of them written and checked, and a thread attached to the core context for
// its whole run.
#include <atomic>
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

}  // namespace ob_test

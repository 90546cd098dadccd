#pragma once
// TransportContext: the state the camera thread shares with the download and
// latch threads: 100 trigger latches and the table of pinned devices.
//
// A trigger latch holds back the shutter command of every camera armed with it
// until it is released (all together, or one latch per camera in index order
// with a fixed interval) or cancelled (the operation then answers 0x0001 and
// sends nothing). A pinned device is lent to another thread by its pin id; the
// camera thread leaves it alone until it unpins it.
//
// A release with an interval is timed by the block's own sequencer thread, so
// the caller (the camera thread) goes on at once and the block's mutex is free
// between two releases: transfer threads pin and take devices meanwhile.
//
// One mutex guards the block; each latch signal has its own mutex, which only
// set and reset take: waiters sleep on the signal's state word and take no
// lock, so a release can run while threads wait and every waiter of a latch
// wakes at once instead of queueing for a mutex one after the other. The only
// nesting: the block's mutex, then a signal's.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "ob/core/core_ranges.h"
#include "ob/core/core_vocab.h"

// --- signals ---------------------------------------------------------------------------

// State word: the value in bits 0-7, is-set in bit 8, and above them a count of
// sets, so that every set changes the word a waiter sleeps on.
constexpr uint32_t TRSIGNAL_ValueMask = 0xFF;
constexpr uint32_t TRSIGNAL_IsSet = 0x100;
constexpr uint32_t TRSIGNAL_SetCountShift = 9;

struct trsignal_t {
  std::atomic<uint32_t> state{0};
  std::mutex mutex;              // orders set and reset
  std::condition_variable cond;  // waits where the system has no futex
};

trsignal_t* trsignal_create();
void trsignal_free(trsignal_t* obj);
void trsignal_set(trsignal_t* obj, uint8_t value);  // wakes every waiter
void trsignal_reset(trsignal_t* obj);
// True with the value when set (at once, or within the duration); false after
// the duration. An infinite or zero duration waits until set; a missing signal
// gives false.
bool trsignal_wait(trsignal_t* obj, int64_t count, uint8_t unit, uint8_t& value);

// --- pinned devices ----------------------------------------------------------------------

// How the pin table keeps a device: a reference-counted record of the transport
// device layer, reached through its own operations so this block does not
// depend on that layer.
struct trpinops_t {
  void (*retain)(void* device);
  void (*release)(void* device);
  void (*set_available)(void* device, bool available);
};

struct trpin_t {
  void* device = nullptr;
  const trpinops_t* ops = nullptr;
};

namespace ob {

constexpr int32_t TRANSPORT_NUM_LATCHES = VOCAB_NUM_LATCHES;
// The longest interval of a sequenced release: the last of 100 latches then
// goes about 27.5 hours after the first, so a latch wait outlasts its hour
// while its latch is scheduled.
constexpr int64_t TRANSPORT_MAX_TRIGGER_INTERVAL_MS = VOCAB_MAX_TRIGGER_INTERVAL_MS;

class TransportContext {
 public:
  explicit TransportContext(bool open);
  virtual ~TransportContext();
  TransportContext(const TransportContext&) = delete;
  TransportContext& operator=(const TransportContext&) = delete;

  void open();
  void close();

  bool engageLatch(int32_t index);
  bool releaseLatch(int32_t index);
  // A cancel stops only a latch still engaged: one already released stays
  // released, its waiters fire even if they have not run yet.
  bool cancelLatch(int32_t index);
  // Releases the active latches in index order, latch k about k × interval ms
  // after the call. With interval 0 all go before the call returns; otherwise
  // latch 0 goes before the call returns and the sequencer thread releases
  // the others, the call returning at once. A later
  // release, cancel or engage of a latch takes it out of the sequence; a new
  // sequence replaces one still under way. An interval below 0 or above
  // TRANSPORT_MAX_TRIGGER_INTERVAL_MS is refused (false, nothing released).
  bool releaseAllLatches(int64_t interval_ms);
  void cancelAllLatches();
  void resetLatches();  // cancel all, silently; only when open
  // Waits an hour, or longer while a sequenced release has the latch
  // scheduled: true when released, false when cancelled or timed out.
  bool waitLatch(int32_t index);
  bool isLatchActive(int32_t index);

  // The new pin id (1 or more), or 0 when the block is closed.
  uint32_t pinDevice(void* device, const trpinops_t& ops);
  // A new reference to the pinned device; the slot stays pinned.
  bool takeDevice(uint32_t pin_id, trpin_t& out);
  // The slot's reference moves to `out` (release it with out.ops->release).
  bool unpinDevice(uint32_t pin_id, trpin_t& out);
  uint32_t numPinned();
  bool isOpen();

  struct Block;
  Block* m_gbl;
};

}  // namespace ob

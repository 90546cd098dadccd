// Trigger latches and the pin table, shared by the camera, download and latch threads.
#include "ob/cameratransport/cameratransport_context.h"

#if defined(__linux__)
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <chrono>
#include <climits>
#include <ctime>
#include <thread>
#include <vector>

#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"

// --- signals ---------------------------------------------------------------------------
// On Linux a waiter sleeps in the kernel on the state word itself (futex) and
// a set wakes all of them with one call; nothing on the way out of the wait
// takes a lock. Elsewhere the condition variable carries the wait, notified
// after the mutex is let go so that woken waiters do not queue behind it.

namespace {

#if defined(__linux__)
void state_wait(trsignal_t* obj, uint32_t seen, const timespec* relative) {
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&obj->state), FUTEX_WAIT_PRIVATE, seen, relative, nullptr, 0);
}
void state_wake_all(trsignal_t* obj) {
  syscall(SYS_futex, reinterpret_cast<uint32_t*>(&obj->state), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
}
static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t), "the futex word is the atomic itself");
#endif

}  // namespace

trsignal_t* trsignal_create() { return new trsignal_t(); }

void trsignal_free(trsignal_t* obj) { delete obj; }

void trsignal_set(trsignal_t* obj, uint8_t value) {
  if (obj == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(obj->mutex);
    const uint32_t sets = (obj->state.load(std::memory_order_relaxed) >> TRSIGNAL_SetCountShift) + 1;
    obj->state.store((sets << TRSIGNAL_SetCountShift) | TRSIGNAL_IsSet | value, std::memory_order_release);
  }
#if defined(__linux__)
  state_wake_all(obj);
#else
  // An empty critical section orders the store before a waiter's check.
  { std::lock_guard<std::mutex> lock(obj->mutex); }
  obj->cond.notify_all();
#endif
}

void trsignal_reset(trsignal_t* obj) {
  if (obj == nullptr) return;
  std::lock_guard<std::mutex> lock(obj->mutex);
  obj->state.store(obj->state.load(std::memory_order_relaxed) & ~(TRSIGNAL_IsSet | TRSIGNAL_ValueMask),
                   std::memory_order_release);
}

bool trsignal_wait(trsignal_t* obj, int64_t count, uint8_t unit, uint8_t& value) {
  if (obj == nullptr) return false;
  uint32_t state = obj->state.load(std::memory_order_acquire);
  if ((state & TRSIGNAL_IsSet) == 0) {
    const int64_t us = unit == TIMEUNIT_Infinite ? 0 : time_convert(count, unit, TIMEUNIT_Microseconds);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(us > 0 ? us : 0);
#if defined(__linux__)
    for (;;) {
      timespec relative{};
      const timespec* limit = nullptr;
      if (us > 0) {
        const int64_t left = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 deadline - std::chrono::steady_clock::now())
                                 .count();
        if (left <= 0) break;
        relative.tv_sec = time_t(left / 1000000000);
        relative.tv_nsec = long(left % 1000000000);
        limit = &relative;
      }
      // Returns at once when the word no longer holds what was seen.
      state_wait(obj, state, limit);
      state = obj->state.load(std::memory_order_acquire);
      if (state & TRSIGNAL_IsSet) break;
    }
#else
    std::unique_lock<std::mutex> lock(obj->mutex);
    const auto is_set = [obj] { return (obj->state.load(std::memory_order_acquire) & TRSIGNAL_IsSet) != 0; };
    if (us <= 0)
      obj->cond.wait(lock, is_set);
    else
      obj->cond.wait_until(lock, deadline, is_set);
    state = obj->state.load(std::memory_order_acquire);
#endif
  }
  value = uint8_t(state & TRSIGNAL_ValueMask);
  return (state & TRSIGNAL_IsSet) != 0;
}

// --- the block ---------------------------------------------------------------------------

namespace ob {

struct TransportContext::Block {
  std::mutex mutex;
  uint8_t isOpen = 0;
  // The pin table keeps heap storage outside the core's memory accounting: the
  // block lives until the process ends.
  std::vector<trpin_t> pinnedDevices;
  struct Latch {
    uint8_t isActive = 0;
    uint8_t isScheduled = 0;  // due in the sequence under way
    trsignal_t* signal = nullptr;
  } latches[TRANSPORT_NUM_LATCHES];
  // The sequenced release: started with the first one, stopped when the block
  // closes. Each new sequence counts up `sequence`; the thread drops one that
  // is no longer the latest.
  std::thread sequencer;
  std::condition_variable sequencerWake;
  bool sequencerStop = false;
  uint64_t sequence = 0;
  uint64_t sequenceDone = 0;
  int64_t sequenceStart = 0;     // ticks
  int64_t sequenceInterval = 0;  // ticks
};

namespace {

TransportContext::Block& block() {
  static TransportContext::Block* g_block = new TransportContext::Block();
  return *g_block;
}

bool valid_latch(int32_t index) {
  if (index >= 0 && index < TRANSPORT_NUM_LATCHES) return true;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "invalid trigger latch: %d", index);
  return false;
}

void release(TransportContext::Block::Latch& latch) {
  latch.isActive = 0;
  latch.isScheduled = 0;
  trsignal_set(latch.signal, 1);
}

void cancel(TransportContext::Block::Latch& latch) {
  latch.isActive = 0;
  latch.isScheduled = 0;
  trsignal_set(latch.signal, 0);
}

// A cancel asked for stops only what still waits for its release: a latch
// released a moment ago may have waiters that have not run yet, and setting
// its signal to 0 would take back shots the release already sent.
void cancel_engaged(TransportContext::Block::Latch& latch) {
  if (latch.isActive) cancel(latch);
}

// The sequencer thread. It holds the block's mutex only to look at the latches
// and to release one: the coarse part of each wait sleeps on the condition
// (mutex let go, woken by a new sequence or the block closing), the last few
// milliseconds are the core's precise sleep, outside the mutex.
void sequencer_main(TransportContext::Block* b) {
  constexpr int64_t kSpinMs = 20;
  std::unique_lock<std::mutex> lock(b->mutex);
  for (;;) {
    b->sequencerWake.wait(lock, [b] { return b->sequencerStop || b->sequence != b->sequenceDone; });
    if (b->sequencerStop) return;
    const uint64_t sequence = b->sequence;
    const auto superseded = [b, sequence] { return b->sequencerStop || b->sequence != sequence; };
    for (int32_t k = 0; k < TRANSPORT_NUM_LATCHES && !superseded(); ++k) {
      if (!b->latches[k].isScheduled) continue;
      const int64_t due = b->sequenceStart + b->sequenceInterval * k;
      const int64_t coarse_ms = time_from_ticks(due - time_ticks(), TIMEUNIT_Milliseconds) - kSpinMs;
      if (coarse_ms > 0 && b->sequencerWake.wait_for(lock, std::chrono::milliseconds(coarse_ms), superseded)) break;
      lock.unlock();
      time_sleep(due - time_ticks(), TIMEUNIT_Ticks);
      lock.lock();
      if (superseded()) break;
      TransportContext::Block::Latch& latch = b->latches[k];
      if (!latch.isActive || !latch.isScheduled) continue;
      release(latch);
      // Let the woken waiters run before the next latch.
      lock.unlock();
      std::this_thread::yield();
      lock.lock();
    }
    if (b->sequence == sequence) b->sequenceDone = sequence;
  }
}

}  // namespace

TransportContext::TransportContext(bool open_block) : m_gbl(&block()) {
  if (open_block) open();
}

TransportContext::~TransportContext() {}

void TransportContext::open() {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  if (m_gbl->isOpen) return;
  m_gbl->isOpen = 1;
  m_gbl->pinnedDevices.clear();
  m_gbl->pinnedDevices.push_back(trpin_t());
  for (auto& latch : m_gbl->latches) {
    latch.isActive = 0;
    latch.signal = trsignal_create();
  }
}

void TransportContext::close() {
  std::thread sequencer;
  {
    std::lock_guard<std::mutex> lock(m_gbl->mutex);
    if (!m_gbl->isOpen) return;
    m_gbl->isOpen = 0;
    m_gbl->sequencerStop = true;
    sequencer.swap(m_gbl->sequencer);
  }
  // Joined outside the mutex: the thread takes it on its way out.
  m_gbl->sequencerWake.notify_all();
  if (sequencer.joinable()) sequencer.join();
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  m_gbl->sequencerStop = false;
  m_gbl->sequenceDone = m_gbl->sequence;
  for (trpin_t& pin : m_gbl->pinnedDevices) {
    if (pin.device == nullptr) continue;
    pin.ops->set_available(pin.device, true);
    pin.ops->release(pin.device);
    pin = trpin_t();
  }
  for (auto& latch : m_gbl->latches) {
    OB_ASSERT(latch.isActive == 0);
    latch.isActive = 0;
    latch.isScheduled = 0;
    trsignal_free(latch.signal);
    latch.signal = nullptr;
  }
  m_gbl->pinnedDevices.clear();
}

bool TransportContext::isOpen() {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  return m_gbl->isOpen != 0;
}

bool TransportContext::engageLatch(int32_t index) {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  OB_ASSERT(m_gbl->isOpen);
  if (!valid_latch(index)) return false;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "engaging trigger latch: %d", index);
  m_gbl->latches[index].isActive = 1;
  m_gbl->latches[index].isScheduled = 0;  // a sequence under way was for the last engagement
  trsignal_reset(m_gbl->latches[index].signal);
  return true;
}

bool TransportContext::releaseLatch(int32_t index) {
  {
    std::lock_guard<std::mutex> lock(m_gbl->mutex);
    OB_ASSERT(m_gbl->isOpen);
    if (!valid_latch(index)) return false;
    release(m_gbl->latches[index]);
  }
  // Let the woken waiters run before the caller goes on; the log line comes
  // after them, so writing it never delays a shutter.
  std::this_thread::yield();
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "releasing trigger latch: %d", index);
  return true;
}

bool TransportContext::cancelLatch(int32_t index) {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  OB_ASSERT(m_gbl->isOpen);
  if (!valid_latch(index)) return false;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "cancelling trigger latch: %d", index);
  cancel_engaged(m_gbl->latches[index]);
  return true;
}

bool TransportContext::releaseAllLatches(int64_t interval_ms) {
  if (!range_trigger_interval_is_valid(interval_ms)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "trigger interval out of range: %lld ms (0 to %lld)",
               static_cast<long long>(interval_ms), static_cast<long long>(TRANSPORT_MAX_TRIGGER_INTERVAL_MS));
    return false;
  }
  bool released_now = false;
  {
    std::lock_guard<std::mutex> lock(m_gbl->mutex);
    OB_ASSERT(m_gbl->isOpen);
    // A new sequence replaces one still under way, whatever the interval.
    m_gbl->sequence += 1;
    if (interval_ms == 0) {
      m_gbl->sequenceDone = m_gbl->sequence;
      for (auto& latch : m_gbl->latches) {
        if (!latch.isActive) continue;
        release(latch);
        released_now = true;
      }
    } else {
      // Latch k goes k × interval after the call, whatever other latches are
      // active, so the start is now.
      m_gbl->sequenceStart = time_ticks();
      m_gbl->sequenceInterval = time_to_ticks(interval_ms, TIMEUNIT_Milliseconds);
      for (auto& latch : m_gbl->latches) latch.isScheduled = latch.isActive;
      // Latch 0 is due now: it goes here, before the caller answers, so that
      // a cancel right after the release cannot stop the first shot.
      if (m_gbl->latches[0].isActive) {
        release(m_gbl->latches[0]);
        released_now = true;
      }
      if (!m_gbl->sequencer.joinable()) m_gbl->sequencer = std::thread(sequencer_main, m_gbl);
    }
  }
  m_gbl->sequencerWake.notify_all();
  // Back to back, the woken waiters run once the whole set is out.
  if (released_now) std::this_thread::yield();
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "releasing all trigger latches with interval: %lld ms",
             static_cast<long long>(interval_ms));
  return true;
}

void TransportContext::cancelAllLatches() {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  OB_ASSERT(m_gbl->isOpen);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "cancelling all trigger latches");
  for (auto& latch : m_gbl->latches) cancel_engaged(latch);
}

void TransportContext::resetLatches() {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  if (!m_gbl->isOpen) return;
  for (auto& latch : m_gbl->latches) cancel(latch);
}

bool TransportContext::isLatchActive(int32_t index) {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  return index >= 0 && index < TRANSPORT_NUM_LATCHES && m_gbl->latches[index].isActive != 0;
}

bool TransportContext::waitLatch(int32_t index) {
  OB_ASSERT(index >= 0);
  if (index < 0 || index >= TRANSPORT_NUM_LATCHES) return false;
  trsignal_t* signal = nullptr;
  {
    // The signal pointer is read under the block's mutex; the wait itself holds
    // only the signal's own mutex. Signals live while the block is open, and
    // the block is closed only after every latch thread has stopped.
    std::lock_guard<std::mutex> lock(m_gbl->mutex);
    OB_ASSERT(m_gbl->isOpen);
    signal = m_gbl->latches[index].signal;
  }
  uint8_t value = 0;
  for (;;) {
    if (trsignal_wait(signal, 1, TIMEUNIT_Hours, value)) return value == 1;
    // A sequenced release may have this latch due more than an hour on.
    std::lock_guard<std::mutex> lock(m_gbl->mutex);
    if (!m_gbl->isOpen || !m_gbl->latches[index].isScheduled) return false;
  }
}

uint32_t TransportContext::pinDevice(void* device, const trpinops_t& ops) {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  OB_ASSERT(m_gbl->isOpen);
  if (m_gbl->pinnedDevices.empty() || device == nullptr) return 0;
  ops.retain(device);
  m_gbl->pinnedDevices.push_back(trpin_t{device, &ops});
  return uint32_t(m_gbl->pinnedDevices.size() - 1);
}

bool TransportContext::takeDevice(uint32_t pin_id, trpin_t& out) {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  OB_ASSERT(m_gbl->isOpen);
  out = trpin_t();
  if (pin_id == 0 || pin_id >= m_gbl->pinnedDevices.size()) return false;
  const trpin_t& pin = m_gbl->pinnedDevices[pin_id];
  if (pin.device == nullptr) return false;
  pin.ops->retain(pin.device);
  out = pin;
  return true;
}

bool TransportContext::unpinDevice(uint32_t pin_id, trpin_t& out) {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  OB_ASSERT(m_gbl->isOpen);
  out = trpin_t();
  auto& table = m_gbl->pinnedDevices;
  if (pin_id == 0 || pin_id >= table.size() || table[pin_id].device == nullptr) return false;
  out = table[pin_id];
  table[pin_id] = trpin_t();
  while (table.size() > 1 && table.back().device == nullptr) table.pop_back();
  return true;
}

uint32_t TransportContext::numPinned() {
  std::lock_guard<std::mutex> lock(m_gbl->mutex);
  return m_gbl->pinnedDevices.empty() ? 0 : uint32_t(m_gbl->pinnedDevices.size() - 1);
}

}  // namespace ob

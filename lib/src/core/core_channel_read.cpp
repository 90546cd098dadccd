// Reading a channel: the reader thread looks at the record at `get` in place
// and releases it; only the wait for a record takes the ring lock.
#include <chrono>

#include "core_channel_internal.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"

namespace {

// Looks for a record before the reader sleeps, this many pauses apart. None
// yields: with more threads than processors a yield can hand the processor
// to another program for a whole slice, while a sleeping reader costs the
// next commit one wake-up call.
constexpr int CHANNEL_READ_LOOK_PAUSES = 64;
constexpr int CHANNEL_READ_LOOKS = 8;
// How long a reader waiting for a record that is still being filled sleeps
// before it looks again, when no commit wakes it earlier.
constexpr int64_t CHANNEL_PENDING_SLICE_MICROS = 200;

// The checks every read makes: a channel, attached, read by its reader.
channelimpl_t* reader_impl(channel_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return nullptr;
  channelimpl_t& impl = *obj.impl;
  if (!OB_ASSERT(impl.is_attached)) return nullptr;
  if (!OB_ASSERT(impl.attachment_id == get_tls().id)) return nullptr;
  return &impl;
}

}  // namespace

bool channel_read_begin(channel_t& obj, const void*& ptr, uint64_t& n) {
  channelimpl_t* found = reader_impl(obj);
  if (found == nullptr) return false;
  channelimpl_t& impl = *found;
  if (!OB_ASSERT(impl.red == 0)) return false;

  const channelview_t view = channel_reader_view(impl);
  // A Pending record is still being filled: nothing to read until it is
  // committed, and nothing behind it either.
  const uint8_t state = channel_front_state(view);
  if (state == CHANNELSTATE_Ready) {
    const channelmarker_t& read = channel_marker_at(view.ring, view.get);
    // Writes carry at least one byte; an empty record is not handed out.
    if (read.size == 0) return false;
    ptr = view.ring + channel_wrap(view.get + read.offset, view.num_bytes);
    n = read.size;
    impl.red.store(read.size, std::memory_order_relaxed);
    return true;
  }
  // Every record between `get` and `put` has a marker that is not Empty.
  if (state == CHANNELSTATE_Empty) OB_ASSERT(view.get == view.put);
  return false;
}

bool channel_read(channel_t& obj, const void*& ptr, uint64_t& n, int64_t count, uint8_t unit) {
  if (channel_read_begin(obj, ptr, n)) {
    obj.impl->reader_idle = false;
    return true;
  }
  if (obj.impl == nullptr) return false;
  const int64_t micros = time_convert(count, unit, TIMEUNIT_Microseconds);
  if (unit != TIMEUNIT_Infinite && micros <= 0) return false;

  channelimpl_t& impl = *obj.impl;
  // A limit of a year or more is as good as none (and keeps the deadline
  // arithmetic from overflowing).
  constexpr int64_t kYear = int64_t(365) * 24 * 3600 * 1000000;
  const bool forever = unit == TIMEUNIT_Infinite || micros >= kYear;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(forever ? 0 : micros);

  // A record is often only a copy away: look again for a while before
  // sleeping, which would cost the next writer a wake-up call. The looks are
  // spaced out, since each one pulls the line with `put` and the locks away
  // from the writers (looking often slows them down more than it gains).
  const int looks = impl.reader_idle ? 0 : CHANNEL_READ_LOOKS;
  for (int look = 0; look < looks; ++look) {
    for (int pause = 0; pause < CHANNEL_READ_LOOK_PAUSES; ++pause) channel_relax();
    // Committed (or end-of-messages); a Pending one is looked at again.
    const uint8_t state = channel_front_state(channel_reader_view(impl));
    if (state == CHANNELSTATE_Ready || state == CHANNELSTATE_EOM) return channel_read_begin(obj, ptr, n);
  }
  {
    channelringlock_t ring{&impl.locks};
    std::unique_lock<channelringlock_t> lock(ring);
    if (!OB_ASSERT(impl.is_attached)) return false;
    for (;;) {
      // `put` moves under the ring lock, so no record slips past this check.
      const uint8_t state = channel_front_state(channel_view(impl));
      if (state == CHANNELSTATE_Ready || state == CHANNELSTATE_EOM) break;
      const auto now = std::chrono::steady_clock::now();
      if (!forever && now >= deadline) break;
      int64_t sleep_micros = -1;
      if (!forever) {
        const auto left = std::chrono::ceil<std::chrono::microseconds>(deadline - now).count();
        sleep_micros = left > 0 ? left : 1;
      }
      // Noted before the wait is armed: a commit that takes the wait away
      // changes it afterwards, and the sleep then ends at once.
      const uint32_t seen = impl.wake_count.load(std::memory_order_acquire);
      // Armed again for every look (a commit takes it away), while the ring
      // lock is still held: every record reserved from here on signals.
      if (state == CHANNELSTATE_Empty) {
        channel_arm_wait(impl, CHANNELWAIT_Cond);
      } else {
        // Reserved before this look, so its commit may not see the wait:
        // any commit may signal it (one of a record already read only
        // wakes the reader early), and it is looked at again after a short
        // sleep anyway.
        channel_arm_wait(impl, CHANNELWAIT_Cond, 0);
        if (sleep_micros < 0 || sleep_micros > CHANNEL_PENDING_SLICE_MICROS) {
          sleep_micros = CHANNEL_PENDING_SLICE_MICROS;
        }
      }
      lock.unlock();
      channel_sleep(impl, seen, sleep_micros);
      lock.lock();
    }
    impl.reader_waits.store(CHANNELWAIT_None, std::memory_order_relaxed);
  }
  const bool found = channel_read_begin(obj, ptr, n);
  impl.reader_idle = !found;
  return found;
}

void channel_read_end(channel_t& obj) {
  channelimpl_t* found = reader_impl(obj);
  if (found == nullptr) return;
  channelimpl_t& impl = *found;
  if (!OB_ASSERT(impl.red != 0)) return;
  const channelview_t view = channel_reader_view(impl);
  const uint64_t get = view.get;
  const uint64_t put = view.put;
  if (!OB_ASSERT(get != put)) return;
  const channelmarker_t& read = channel_marker_at(view.ring, get);
  if (!OB_ASSERT(read.state == CHANNELSTATE_Ready)) return;
  const uint64_t next = channel_wrap(get + read.next, view.num_bytes);
  if (!OB_ASSERT(next + sizeof(channelmarker_t) <= view.num_bytes)) return;
  impl.red.store(0, std::memory_order_relaxed);
  const uint64_t released = impl.released.load(std::memory_order_relaxed) + read.next;
  impl.released.store(released, std::memory_order_relaxed);
  // Release: writers that see the new `get` see the reader done with the record.
  impl.get.store(next, std::memory_order_release);
  const uint64_t mark = impl.room_mark.load(std::memory_order_relaxed);
  if (mark != 0 && released >= mark) channel_wake_writers(impl);
  // The ring the record lay in before its own reader grew the ring.
  if (impl.retired_ring != nullptr) {
    memory_release(impl.retired_ring);
    impl.retired_ring = nullptr;
  }
}

// The reader's waits: on a futex word that the commits change while the
// wait is armed, or through a descriptor (an eventfd the commits signal), so
// the reader can poll it with its sockets.
#include <linux/futex.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <ctime>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "core_channel_internal.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"

namespace {

// A descriptor that could not be made is not tried again (nor logged again)
// for the channel: the reader's poll then ends on its timeout.
constexpr int kNoDescriptor = -2;

int wake_descriptor(channel_t& obj) {
  channelimpl_t& impl = *obj.impl;
  const int fd = impl.wake_fd.load(std::memory_order_relaxed);
  if (fd != -1) return fd;
  const int made = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (made < 0 && (obj.channel_flags & CHANNELFLAG_Quiet) == 0) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "failed to make the wake descriptor of channel[%u]: %s",
               impl.number, std::strerror(errno));
  }
  impl.wake_fd.store(made < 0 ? kNoDescriptor : made, std::memory_order_relaxed);
  return made < 0 ? kNoDescriptor : made;
}

}  // namespace

bool channel_wait_begin(channel_t& obj, int& fd) {
  fd = -1;
  // The thread record before any lock: making it may take the context mutex.
  const uint32_t self = get_tls().id;
  if (!OB_ASSERT(obj.impl != nullptr)) return false;
  channelimpl_t& impl = *obj.impl;
  if (!OB_ASSERT(impl.is_attached && impl.attachment_id == self)) return false;
  const int wake = wake_descriptor(obj);
  bool filling = false;
  {
    channelringlock_t ring{&impl.locks};
    std::lock_guard<channelringlock_t> lock(ring);
    // `put` moves under the ring lock: a writer that reserves after this
    // check sees the flag at its commit and signals.
    filling = impl.get.load(std::memory_order_relaxed) != impl.put.load(std::memory_order_relaxed);
    if (!filling && wake >= 0) {
      channel_arm_wait(impl, CHANNELWAIT_Fd);
      fd = wake;
    }
  }
  // A record at the front, or one reserved before the check that is still
  // being filled (its commit may not signal): the reader looks again, after
  // giving its writer the processor.
  if (filling) {
    if (channel_front_state(channel_view(impl)) == CHANNELSTATE_Pending) std::this_thread::yield();
    return false;
  }
  return true;
}

void channel_wait_end(channel_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  channelimpl_t& impl = *obj.impl;
  impl.reader_waits.store(CHANNELWAIT_None, std::memory_order_relaxed);
  const int fd = impl.wake_fd.load(std::memory_order_relaxed);
  if (fd < 0) return;
  // Reset for the next wait; EAGAIN when nobody signalled.
  uint64_t count = 0;
  while (::read(fd, &count, sizeof(count)) < 0 && errno == EINTR) {
  }
}

void channel_wake_fd_signal(channelimpl_t& impl) {
  const int fd = impl.wake_fd.load(std::memory_order_relaxed);
  if (fd < 0) return;
  const uint64_t one = 1;
  while (::write(fd, &one, sizeof(one)) < 0 && errno == EINTR) {
  }
}

void channel_wake_fd_close(channelimpl_t& impl) {
  const int fd = impl.wake_fd.exchange(-1);
  if (fd >= 0) ::close(fd);
}

void channel_sleep(channelimpl_t& impl, uint32_t seen, int64_t micros) {
  timespec limit{};
  if (micros >= 0) {
    limit.tv_sec = static_cast<time_t>(micros / 1000000);
    limit.tv_nsec = static_cast<long>(micros % 1000000) * 1000;
  }
  // Returns at once when the word has changed; an interruption, a time out
  // or an early wake-up are all looked at again by the caller.
  ::syscall(SYS_futex, reinterpret_cast<uint32_t*>(&impl.wake_count), FUTEX_WAIT_PRIVATE, seen,
            micros >= 0 ? &limit : nullptr, nullptr, 0);
}

void channel_sleep_for_room(channelimpl_t& impl, uint32_t seen, int64_t micros) {
  const timespec limit{static_cast<time_t>(micros / 1000000), static_cast<long>(micros % 1000000) * 1000};
  ::syscall(SYS_futex, reinterpret_cast<uint32_t*>(&impl.room_count), FUTEX_WAIT_PRIVATE, seen, &limit, nullptr, 0);
}

void channel_wake_writers(channelimpl_t& impl) {
  if (impl.room_mark.exchange(0, std::memory_order_acq_rel) == 0) return;
  impl.room_count.fetch_add(1, std::memory_order_release);
  ::syscall(SYS_futex, reinterpret_cast<uint32_t*>(&impl.room_count), FUTEX_WAKE_PRIVATE, INT32_MAX, nullptr,
            nullptr, 0);
}

void channel_wake(channelimpl_t& impl) {
  impl.wake_count.fetch_add(1, std::memory_order_release);
  ::syscall(SYS_futex, reinterpret_cast<uint32_t*>(&impl.wake_count), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

// Channel life cycle, the reader's attachment and the state queries.
#include "core_channel_internal.h"
#include "ob/core/core_context.h"

void channel_init(channel_t& obj) {
  obj.impl = nullptr;
  obj.memory_flags = 0;
  obj.channel_flags = 0;
}

void channel_set_flags(channel_t& obj, uint32_t memory_flags, uint32_t channel_flags) {
  obj.memory_flags = memory_flags;
  obj.channel_flags = channel_flags;
}

bool channel_create(channel_t& obj) {
  if (obj.impl != nullptr) return true;
  channelimpl_t* impl = memory_new<channelimpl_t>(CHANNEL_TAG, obj.memory_flags);
  if (impl == nullptr) return false;
  void* ring = memory_alloc(CHANNEL_RING_UNIT, 16, CHANNEL_TAG, obj.memory_flags | MEMORYFLAG_Zero);
  if (ring == nullptr) {
    memory_release(impl);
    return false;
  }
  impl->ring.store(static_cast<uint8_t*>(ring));
  impl->num_bytes.store(CHANNEL_RING_UNIT);
  impl->number = static_cast<uint32_t>(get_context().channel_counter.fetch_add(1));
  obj.impl = impl;
  return true;
}

void channel_free(channel_t& obj) {
  channelimpl_t* impl = obj.impl;
  if (impl == nullptr) return;
  OB_ASSERT(impl->is_attached == false);
  channel_wake_fd_close(*impl);
  memory_release(impl->retired_ring);
  memory_release(impl->ring.load());
  memory_release(impl);
  obj.impl = nullptr;
}

void channel_assert_free(const channel_t& obj) { OB_ASSERT(obj.impl == nullptr); }

void channel_attach(channel_t& obj) {
  // The thread record first: making it may take the context mutex, which is
  // never taken while a channel lock is held.
  const uint32_t id = get_tls().id;
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  channelimpl_t& impl = *obj.impl;
  channelringlock_t ring{&impl.locks};
  std::lock_guard<channelringlock_t> lock(ring);
  // A record held by an earlier reader was given up when it detached.
  if (impl.retired_ring != nullptr) {
    memory_release(impl.retired_ring);
    impl.retired_ring = nullptr;
  }
  impl.attachment_id.store(id);
  impl.is_attached.store(true);
}

void channel_wait_for_commits(channelimpl_t& impl) {
  uint8_t* ring = impl.ring.load(std::memory_order_relaxed);
  const uint64_t num_bytes = impl.num_bytes.load(std::memory_order_relaxed);
  const uint64_t put = impl.put.load(std::memory_order_relaxed);
  // The markers from `get` on were written under the ring lock; the reader
  // may move `get` on meanwhile, which leaves the markers behind it intact.
  for (uint64_t at = impl.get.load(std::memory_order_acquire); at != put;) {
    channelmarker_t& marker = channel_marker_at(ring, at);
    // A commit is a copy away, unless its writer was preempted.
    while (channel_state_load(marker) == CHANNELSTATE_Pending) std::this_thread::yield();
    at = channel_wrap(at + marker.next, num_bytes);
  }
}

void channel_detach(channel_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  channelimpl_t& impl = *obj.impl;
  channelringlock_t ring{&impl.locks};
  std::lock_guard<channelringlock_t> lock(ring);
  impl.is_attached.store(false);
  impl.attachment_id.store(0);
  // Writers waiting for room give up now rather than at their limit.
  channel_wake_writers(impl);
  // No writer may touch the ring once the reader is gone (it may be freed
  // next): the ones still filling a record finish first.
  channel_wait_for_commits(impl);
  // A record still held stays in the ring and is read again after the next
  // attach, instead of blocking every later read.
  impl.red.store(0);
}

bool channel_is_attached(channel_t& obj) {
  if (obj.impl == nullptr) return false;
  channelringlock_t ring{&obj.impl->locks};
  std::lock_guard<channelringlock_t> lock(ring);
  return obj.impl->is_attached.load();
}

bool channel_is_empty(channel_t& obj) { return !channel_has_data(obj); }

bool channel_has_data(channel_t& obj) {
  if (obj.impl == nullptr) return false;
  const channelview_t view = channel_view(*obj.impl);
  return view.get != view.put;
}

bool channel_is_eom(channel_t& obj) {
  if (obj.impl == nullptr) return false;
  const channelview_t view = channel_view(*obj.impl);
  return channel_front_state(view) == CHANNELSTATE_EOM;
}

uint64_t channel_num_bytes(channel_t& obj) {
  if (obj.impl == nullptr) return 0;
  channelringlock_t ring{&obj.impl->locks};
  std::lock_guard<channelringlock_t> lock(ring);
  return obj.impl->num_bytes.load();
}

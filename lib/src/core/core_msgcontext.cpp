// The message system's process and thread state: ids, the threads' channels,
// the channel map and the subscriptions.
#include <new>

#include "core/core_msgnode_internal.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"

namespace {

// Keeps two levels of state: process-wide maps guarded by map_lock, and a msgtls_t per thread that
// its own thread works on. After msg_context_init, msg_tls_init clears a thread's part and
// msg_tls_open makes its channels, which msgnode_attach does on demand. The attach and detach
// functions then switch reading on and off, and msgchannel_find turns a node id into the channel
// to write to. Subscription changes raise a version that publishers compare with their own copy of
// the subscriber list.
constexpr uint32_t TAG_INBOUND = memory_tag("rtr");

void free_event_map(msgcontext_t& ctx) {
  for (auto& entry : ctx.event_map) array_free(entry.second);
  ctx.event_map.clear();
}

// A non-null impl counts as open, so a repeated msg_tls_open keeps the existing channel.
bool open_self_channel(channel_t& ch) {
  if (ch.impl != nullptr) return true;
  channel_init(ch);
  return channel_create(ch);
}

// Accepts a channel that was not made, so msg_tls_open can undo both self channels after either
// one fails.
void free_self_channel(channel_t& ch) {
  if (ch.impl == nullptr) return;
  if (channel_is_attached(ch)) channel_detach(ch);
  channel_free(ch);
}

}  // namespace

// Zero means "no id" to the lookups, so it is skipped: the counter starts at 0, the first call
// draws 0, draws again and returns 1. The same happens when the 32-bit value wraps after
// 4294967295.
uint32_t msg_new_id() {
  msgcontext_t& ctx = get_context().msg;
  uint32_t id = ctx.next_id.fetch_add(1);
  if (id == 0) id = ctx.next_id.fetch_add(1);
  return id;
}

// --- process ------------------------------------------------------------------

void msg_context_init() {
  msgcontext_t& ctx = get_context().msg;
  std::lock_guard<std::mutex> guard(ctx.map_lock);
  ctx.next_id.store(0);
  ctx.channel_map.clear();
  ctx.event_map.clear();
  array_init(ctx.channels);
  version_reset(ctx.event_version);
}

// Frees the inbound channels of all threads, so it must run after the last thread has stopped
// using its own.
void msg_context_shutdown() {
  msgcontext_t& ctx = get_context().msg;
  msg_names_shutdown();
  std::lock_guard<std::mutex> guard(ctx.map_lock);
  OB_ASSERT(ctx.channel_map.empty());
  OB_ASSERT(ctx.event_map.empty());
  ctx.channel_map.clear();
  free_event_map(ctx);
  for (uint64_t i = 0; i < array_size(ctx.channels); ++i) {
    channel_t* ch = *array_at(ctx.channels, i);
    channel_free(*ch);
    memory_release(ch);
  }
  array_free(ctx.channels);
  array_init(ctx.channels);
}

// --- thread -------------------------------------------------------------------

void msg_tls_init(tls_t& obj) {
  msgtls_t& t = obj.msg;
  t.num_attached = 0;
  t.channel = nullptr;
  channel_init(t.self[0]);
  channel_init(t.self[1]);
  t.channel_active = nullptr;
  t.record = nullptr;
  t.detach_pending = false;
  t.attached_nodes.clear();
  t.attached_sockets.clear();
}

bool msg_tls_open(tls_t& obj) {
  msgtls_t& t = obj.msg;
  if (t.channel == nullptr) {
    // Made before it is recorded: the ring's allocation stays outside the
    // channel-map lock, and a channel that could not be made is never listed.
    channel_t* ch = memory_new<channel_t>(TAG_INBOUND);
    if (ch == nullptr) return false;
    channel_init(*ch);
    if (!channel_create(*ch)) {
      memory_release(ch);
      return false;
    }
    msgcontext_t& ctx = get_context().msg;
    bool recorded = false;
    {
      std::lock_guard<std::mutex> guard(ctx.map_lock);
      // Once pushed, the channel belongs to this list, and msg_context_shutdown frees it; until
      // then each failure path must free it here.
      recorded = array_push(ctx.channels, ch);
    }
    if (!recorded) {
      channel_free(*ch);
      memory_release(ch);
      return false;
    }
    t.channel = ch;
  }
  // Attaching relies on all three: a self channel that cannot be made fails
  // the open (the inbound one is kept for the next try).
  if (!open_self_channel(t.self[0]) || !open_self_channel(t.self[1])) {
    free_self_channel(t.self[0]);
    free_self_channel(t.self[1]);
    return false;
  }
  return true;
}

void msg_tls_shutdown(tls_t& obj) {
  msgtls_t& t = obj.msg;
  OB_ASSERT(t.num_attached == 0);
  OB_ASSERT(t.channel_active == nullptr);
  OB_ASSERT(t.attached_nodes.empty());
  OB_ASSERT(t.attached_sockets.empty());
  // A thread that ends with nodes attached stops reading, so senders fail
  // instead of filling a channel nobody reads.
  if (t.channel != nullptr && channel_is_attached(*t.channel)) channel_detach(*t.channel);
  free_self_channel(t.self[0]);
  free_self_channel(t.self[1]);
  // Only the pointer is dropped. The channel stays listed in the context, so a sender that got it
  // from msgchannel_find just before still holds valid memory.
  t.channel = nullptr;
  t.num_attached = 0;
  t.attached_nodes.clear();
  t.attached_sockets.clear();
}

void msgtls_attach_channels(msgtls_t& obj) {
  // A node attached while a record is still held cancels the deferred detach; otherwise releasing
  // that record would stop a thread that has nodes again.
  obj.detach_pending = false;
  // The thread may still be reading from a detach that was deferred.
  if (channel_is_attached(*obj.channel)) return;
  channel_attach(*obj.channel);
  channel_attach(obj.self[0]);
  channel_attach(obj.self[1]);
}

// Runs when the thread's last node goes. If a handler detaches that node during its own message,
// the record is still in use, so only the flag is set and msgtls_release_record finishes the job.
void msgtls_detach_channels(msgtls_t& obj) {
  if (obj.record != nullptr) {
    obj.detach_pending = true;
    return;
  }
  obj.detach_pending = false;
  channel_detach(*obj.channel);
  channel_detach(obj.self[0]);
  channel_detach(obj.self[1]);
  if (channel_has_data(*obj.channel) && !channel_is_eom(*obj.channel)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Message, "channel detached with pending messages");
  }
}

void msgtls_release_record(msgtls_t& obj) {
  if (obj.record == nullptr) return;
  channel_read_end(*obj.channel_active);
  // Cleared before the deferred detach, which would otherwise see a held record and postpone
  // itself again.
  obj.record = nullptr;
  if (obj.detach_pending) msgtls_detach_channels(obj);
}

// --- lookups --------------------------------------------------------------------

channel_t* msgchannel_find(uint32_t id, bool self) {
  if (id == 0) return nullptr;
  // The thread record first: making one takes the context mutex, which is never
  // taken inside a message-system lock.
  msgtls_t& t = get_tls().msg;
  msgcontext_t& ctx = get_context().msg;
  channel_t* ch = nullptr;
  {
    std::lock_guard<std::mutex> guard(ctx.map_lock);
    auto it = ctx.channel_map.find(id);
    if (it == ctx.channel_map.end()) return nullptr;
    ch = it->second;
  }
  if (self && ch == t.channel) return t.channel_active == &t.self[0] ? &t.self[1] : &t.self[0];
  return ch;
}

bool msg_is_attached(uint32_t id) {
  if (id == 0) return false;
  msgtls_t& t = get_tls().msg;
  if (t.attached_sockets.count(id) != 0) return true;
  msgcontext_t& ctx = get_context().msg;
  std::lock_guard<std::mutex> guard(ctx.map_lock);
  auto it = ctx.channel_map.find(id);
  // Being mapped is not enough: msgnode_detach stops the channels before it erases the id, so the
  // channel itself is asked too.
  return it != ctx.channel_map.end() && channel_is_attached(*it->second);
}

bool msgchannel_is_eom() {
  msgtls_t& t = get_tls().msg;
  return t.channel != nullptr && channel_is_eom(*t.channel);
}

uint32_t msgchannel_num_attached() { return get_tls().msg.num_attached; }

// --- subscriptions ----------------------------------------------------------------

bool msg_subscribe(uint32_t subscriber, uint32_t publisher) {
  msgcontext_t& ctx = get_context().msg;
  std::lock_guard<std::mutex> guard(ctx.map_lock);
  array_t<uint32_t>* subscribers = nullptr;
  try {
    auto [it, created] = ctx.event_map.try_emplace(publisher);
    if (created) array_init(it->second);
    subscribers = &it->second;
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (array_contains_sorted(*subscribers, subscriber)) return false;
  if (!array_insert_sorted(*subscribers, subscriber)) {
    // An empty list here can only be the one just created, since msg_unsubscribe erases a list
    // that runs empty. Removing it keeps the rule that each mapped publisher has a subscriber.
    if (array_is_empty(*subscribers)) {
      array_free(*subscribers);
      ctx.event_map.erase(publisher);
    }
    return false;
  }
  // Raised while map_lock is held, so refresh_subscribers, which copies under the same lock, pairs
  // the list with its matching version.
  version_raise(ctx.event_version);
  return true;
}

bool msg_unsubscribe(uint32_t subscriber, uint32_t publisher) {
  msgcontext_t& ctx = get_context().msg;
  std::lock_guard<std::mutex> guard(ctx.map_lock);
  auto it = ctx.event_map.find(publisher);
  if (it == ctx.event_map.end()) return false;
  uint64_t index = 0;
  if (!array_find_sorted(it->second, subscriber, &index)) return false;
  array_remove(it->second, index);
  version_raise(ctx.event_version);
  // The last subscriber takes the entry with it; refresh_subscribers reads a missing entry as an
  // empty list.
  if (array_is_empty(it->second)) {
    array_free(it->second);
    ctx.event_map.erase(it);
  }
  return true;
}

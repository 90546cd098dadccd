// Message nodes: attachment to a thread, requests, replies and events, and the
// bookkeeping of unanswered requests.
#include <new>

#include "core/core_msgnode_internal.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"

namespace {

constexpr uint32_t TAG_OUTSTANDING = memory_tag("msg");

// Logs the headers left in a list (only headers are kept, so no values) and
// empties it.
void warn_outstanding(msgnode_t& obj, array_t<msg_t>& list, const char* what) {
  if (array_is_empty(list)) return;
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Message, "msgnode detached with outstanding %s: %u (%zu messages)", what,
             obj.id, static_cast<size_t>(array_size(list)));
  for (uint64_t i = 0; i < array_size(list); ++i) {
    msg_t header = *array_get(list, i);
    header.data_offset = 0;
    String text;
    string_append_char(text, '\n');
    msg_dump(&header, text);
    log_print_string(LOGLEVEL_Warning, LOGCATEGORY_Message, text);
  }
  array_clear(list);
}

// The first entry answered by the reply: same sequence number, and requested by
// (or of) the peer the reply goes to (or comes from).
bool find_answered(const array_t<msg_t>& list, uint32_t seq_num, uint32_t user_id, uint32_t peer, bool peer_is_src,
                   uint64_t& index) {
  const msg_t* entries = array_data(list);
  for (uint64_t i = 0; i < array_size(list); ++i) {
    const msg_t& entry = entries[i];
    if (entry.seq_num == seq_num && entry.user_id == user_id && (peer_is_src ? entry.src_id : entry.dst_id) == peer) {
      index = i;
      return true;
    }
  }
  return false;
}

}  // namespace

// --- life ---------------------------------------------------------------------

void msgnode_init(msgnode_t& obj) {
  obj.id = msg_new_id();
  obj.session = 0;
  obj.num_requests_received = 0;
  obj.request_seq_num = 0;
  obj.num_replies_received = 0;
  obj.num_replies_sent = 0;
  obj.num_events_received = 0;
  obj.event_seq_num = 0;
  obj.num_subscriptions = 0;
  obj.channel = nullptr;
  obj.handler = nullptr;
  obj.userctx = nullptr;
  array_init(obj.subscribers);
  array_init(obj.outstanding_requests);
  array_init(obj.outstanding_replies);
  array_set_tag(obj.outstanding_requests, TAG_OUTSTANDING);
  array_set_tag(obj.outstanding_replies, TAG_OUTSTANDING);
}

void msgnode_free(msgnode_t& obj) {
  OB_ASSERT(obj.channel == nullptr);
  OB_ASSERT(obj.num_subscriptions == 0);
  array_free(obj.subscribers);
  array_free(obj.outstanding_requests);
  array_free(obj.outstanding_replies);
}

bool msgnode_attach(msgnode_t& obj, msgnode_handler_fn handler, void* userctx) {
  OB_ASSERT(obj.channel == nullptr);
  OB_ASSERT(obj.handler == nullptr);
  OB_ASSERT(obj.userctx == nullptr);
  tls_t& tls = get_tls();
  msgtls_t& t = tls.msg;
  msgcontext_t& ctx = get_context().msg;
  {
    std::lock_guard<std::mutex> lock(ctx.attach_lock);
    if (!msg_tls_open(tls)) return false;
    try {
      if (!t.attached_nodes.try_emplace(obj.id, &obj).second) return false;
    } catch (const std::bad_alloc&) {
      return false;
    }
    // The thread reads before the id is mapped, so a sender that finds the id
    // finds a reader too.
    if (t.num_attached == 0) msgtls_attach_channels(t);
    bool mapped = false;
    {
      std::lock_guard<std::mutex> guard(ctx.map_lock);
      try {
        mapped = ctx.channel_map.try_emplace(obj.id, t.channel).second;
      } catch (const std::bad_alloc&) {
        mapped = false;
      }
    }
    if (!mapped) {
      // Attached on another thread already.
      t.attached_nodes.erase(obj.id);
      if (t.num_attached == 0) msgtls_detach_channels(t);
      return false;
    }
    t.num_attached += 1;
    obj.session += 1;
    obj.channel = t.channel;
    obj.handler = handler;
    obj.userctx = userctx;
  }
  ctx.attach_cond.notify_all();
  return true;
}

void msgnode_detach(msgnode_t& obj) {
  if (obj.channel == nullptr) return;
  obj.channel = nullptr;
  obj.handler = nullptr;
  obj.userctx = nullptr;
  msgtls_t& t = get_tls().msg;
  msgcontext_t& ctx = get_context().msg;
  {
    std::lock_guard<std::mutex> lock(ctx.attach_lock);
    if (OB_ASSERT(t.num_attached > 0)) {
      t.num_attached -= 1;
      if (t.num_attached == 0) msgtls_detach_channels(t);
    }
    warn_outstanding(obj, obj.outstanding_requests, "requests");
    warn_outstanding(obj, obj.outstanding_replies, "replies");
    OB_ASSERT(t.attached_nodes.erase(obj.id) == 1);
    std::lock_guard<std::mutex> guard(ctx.map_lock);
    OB_ASSERT(ctx.channel_map.erase(obj.id) == 1);
  }
  ctx.attach_cond.notify_all();
}

// --- state ----------------------------------------------------------------------

uint32_t msgnode_id(const msgnode_t& obj) { return obj.id; }
bool msgnode_is_attached(const msgnode_t& obj) { return msg_is_attached(obj.id); }
bool msgnode_has_outstanding(const msgnode_t& obj) { return !array_is_empty(obj.outstanding_requests); }
uint64_t msgnode_num_outstanding(const msgnode_t& obj) { return array_size(obj.outstanding_requests); }

namespace {

// Takes a copy of the publisher's subscribers when the subscriptions changed
// since the last copy. The stamp is read first without the lock: publishing to
// an unchanged set takes no lock at all.
void refresh_subscribers(msgnode_t& obj) {
  msgcontext_t& ctx = get_context().msg;
  if (!version_differs(ctx.event_version, obj.subscribers_version)) return;
  std::lock_guard<std::mutex> guard(ctx.map_lock);
  if (!version_differs(ctx.event_version, obj.subscribers_version)) return;
  auto it = ctx.event_map.find(obj.id);
  const bool copied = it == ctx.event_map.end() ? (array_clear(obj.subscribers), true)
                                                : array_copy(obj.subscribers, it->second);
  // A failed copy keeps the old stamp, so the next event tries again.
  if (copied) version_assign(obj.subscribers_version, ctx.event_version);
}

}  // namespace

uint64_t msgnode_num_subscribers(msgnode_t& obj) {
  refresh_subscribers(obj);
  return array_size(obj.subscribers);
}

// --- sending --------------------------------------------------------------------

bool msgnode_send_request(msgnode_t& obj, uint32_t dst, uint32_t user_id, msg_t* request) {
  if (request == nullptr) return false;
  OB_ASSERT(request->msg_id != 0);
  request->seq_num = obj.request_seq_num;
  request->user_id = user_id;
  request->msg_type = MSGTYPE_Request;
  request->src_id = obj.id;
  request->src_session = obj.session;
  request->dst_session = 0;
  request->dst_id = dst;
  // Tracked before it leaves: a socket's send function may answer at once.
  const bool tracked = msgnode_track_request_as(obj, request, true);
  if (!msg_send(dst, request)) {
    if (tracked) msgnode_untrack_last_request(obj);
    return false;
  }
  obj.request_seq_num += 1;
  return true;
}

bool msgnode_ack(msgnode_t& obj, const msg_t* request, msg_t* reply) { return msgnode_reply(obj, request, reply, true); }
bool msgnode_nack(msgnode_t& obj, const msg_t* request, msg_t* reply) {
  return msgnode_reply(obj, request, reply, false);
}

bool msgnode_reply(msgnode_t& obj, const msg_t* request, msg_t* reply, bool ack) {
  if (request == nullptr) return false;
  OB_ASSERT(request->msg_type == MSGTYPE_Request || ack == false);
  if (request->msg_type != MSGTYPE_Request) return false;
  msg_t bare;
  if (reply == nullptr) {
    msg_init(&bare);
    bare.msg_id = request->msg_id;
    bare.num_bytes = sizeof(msg_t);
    reply = &bare;
  }
  OB_ASSERT(request->msg_id == reply->msg_id);
  if (!ack) reply->flags |= MSGFLAG_Nack;
  reply->seq_num = request->seq_num;
  reply->user_id = request->user_id;
  reply->msg_type = MSGTYPE_Reply;
  reply->src_id = obj.id;
  reply->src_session = obj.session;
  reply->dst_session = request->src_session;
  if (!msg_send(request->src_id, reply)) return false;
  obj.num_replies_sent += 1;
  msgnode_track_reply_as(obj, reply, true);
  return true;
}

bool msgnode_send_event(msgnode_t& obj, msg_t* event) {
  if (event == nullptr) return false;
  OB_ASSERT(event->msg_id != 0);
  refresh_subscribers(obj);
  event->seq_num = obj.event_seq_num;
  event->msg_type = MSGTYPE_Event;
  event->src_id = obj.id;
  event->src_session = obj.session;
  event->dst_session = 0;
  bool any = false;
  bool all = true;
  const uint32_t* ids = array_data(obj.subscribers);
  const uint64_t count = array_size(obj.subscribers);
  for (uint64_t i = 0; i < count; ++i) {
    if (msg_send(ids[i], event)) {
      any = true;
    } else {
      all = false;
    }
  }
  if (any) obj.event_seq_num += 1;
  return all;
}

bool msgnode_subscribe(msgnode_t& obj, uint32_t publisher) {
  if (!msg_subscribe(obj.id, publisher)) return false;
  obj.num_subscriptions += 1;
  return true;
}

bool msgnode_unsubscribe(msgnode_t& obj, uint32_t publisher) {
  if (!msg_unsubscribe(obj.id, publisher)) return false;
  obj.num_subscriptions -= 1;
  return true;
}

// --- receiving ------------------------------------------------------------------

void msgnode_receive(msgnode_t& obj, const msg_t* msg) {
  switch (msg_type(msg)) {
    case MSGTYPE_Request:
      obj.num_requests_received += 1;
      msgnode_track_request_as(obj, msg, false);
      break;
    case MSGTYPE_Reply:
      obj.num_replies_received += 1;
      msgnode_track_reply_as(obj, msg, false);
      break;
    case MSGTYPE_Event:
      obj.num_events_received += 1;
      break;
    default:
      OB_ASSERT(false);
      break;
  }
}

void msgnode_dispatch(msgnode_t& obj, const msg_t* msg) {
  if (!OB_ASSERT(obj.handler != nullptr)) return;
  obj.handler(obj, msg, obj.userctx);
}

// --- bookkeeping ----------------------------------------------------------------

bool msgnode_track_request_as(msgnode_t& obj, const msg_t* msg, bool sent) {
  if ((msg_flags(msg) & MSGFLAG_Untracked) != 0) return false;
  OB_ASSERT(msg_type(msg) == MSGTYPE_Request);
  OB_ASSERT(msg_src(msg) == obj.id || msg_dst(msg) == obj.id);
  return array_push(sent ? obj.outstanding_requests : obj.outstanding_replies, *msg);
}

void msgnode_track_reply_as(msgnode_t& obj, const msg_t* msg, bool sent) {
  if ((msg_flags(msg) & MSGFLAG_Untracked) != 0) return;
  OB_ASSERT(msg_type(msg) == MSGTYPE_Reply);
  OB_ASSERT(msg_src(msg) == obj.id || msg_dst(msg) == obj.id);
  // A reply this node sent answers a request that its destination sent; a
  // reply it received answers a request it sent to the reply's source.
  array_t<msg_t>& list = sent ? obj.outstanding_replies : obj.outstanding_requests;
  uint64_t index = 0;
  // Messages from outside the process (a peer's) may repeat a number or name
  // any task, so the task is part of the match: a reply that matches nothing
  // is simply not counted.
  if (!find_answered(list, msg_seq_num(msg), msg_user_id(msg), sent ? msg_dst(msg) : msg_src(msg), sent, index)) return;
  array_remove(list, index);
}

void msgnode_untrack_last_request(msgnode_t& obj) {
  if (!array_is_empty(obj.outstanding_requests)) array_remove(obj.outstanding_requests, array_size(obj.outstanding_requests) - 1);
}

void msgnode_track_request(msgnode_t& obj, const msg_t* msg) {
  msgnode_track_request_as(obj, msg, msg_src(msg) == obj.id);
}

void msgnode_track_reply(msgnode_t& obj, const msg_t* msg) { msgnode_track_reply_as(obj, msg, msg_src(msg) == obj.id); }

// Delivery: the send path into channels and sockets, and the dispatch of a
// thread's channels to its nodes' handlers.
#include <algorithm>
#include <cstdint>

#include "core/core_msgnode_internal.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"

namespace {

constexpr int kOwnRounds = 4;

void count_delivery(const msg_t* msg) {
  corestats_t& stats = get_context().stats;
  corestats_add(stats, CORESTAT_Messages, 1);
  corestats_add(stats, CORESTAT_MessageBytes, msg->num_bytes);
  if ((msg->flags & MSGFLAG_Untracked) != 0 || !log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Message)) return;
  const char* heading = "sent event:\n";
  if (msg_type(msg) == MSGTYPE_Request) {
    heading = "sent request:\n";
  } else if (msg_type(msg) == MSGTYPE_Reply) {
    heading = msg_is_nack(msg) ? "sent nack:\n" : "sent ack:\n";
  }
  String text;
  string_append_cstr(text, heading);
  msg_dump(msg, text);
  log_print_string(LOGLEVEL_Trace, LOGCATEGORY_Message, text);
}

// The node a record is for, or null when the record is no message or its node
// is no longer attached on this thread.
msgnode_t* record_node(msgtls_t& t, const void* ptr, uint64_t n, const msg_t*& msg) {
  msg = msg_cast_const(ptr, n);
  if (msg == nullptr) return nullptr;
  OB_ASSERT(msg->num_bytes == n);
  auto it = t.attached_nodes.find(msg->dst_id);
  return it == t.attached_nodes.end() ? nullptr : it->second;
}

// Hands the records of one channel to their handlers; the first read waits up
// to the duration, later ones do not. Stops at the first read that yields
// nothing, at a record that is dropped, or when the thread stops reading (a
// handler detached its last node); with a deadline (ticks, 0 for none) also
// once it has passed after a handler returned. True when the deadline stopped it.
bool drain(msgtls_t& t, channel_t& ch, int64_t count, uint8_t unit, int64_t deadline = 0) {
  bool stopped = false;
  t.channel_active = &ch;
  bool first = true;
  while (t.num_attached > 0) {
    const void* ptr = nullptr;
    uint64_t n = 0;
    const bool got = first ? channel_read(ch, ptr, n, count, unit) : channel_read_begin(ch, ptr, n);
    first = false;
    if (!got) break;
    t.record = ptr;
    const msg_t* msg = nullptr;
    msgnode_t* node = record_node(t, ptr, n, msg);
    if (node == nullptr) {
      msgtls_release_record(t);
      break;
    }
    msgnode_receive(*node, msg);
    msgnode_dispatch(*node, msg);
    msgtls_release_record(t);
    if (deadline != 0 && time_ticks() >= deadline) {
      stopped = true;
      break;
    }
  }
  t.channel_active = nullptr;
  return stopped;
}

}  // namespace

bool msg_send(uint32_t dst, msg_t* msg) { return msg_deliver(dst, msg, false); }

bool msg_deliver(uint32_t dst, msg_t* msg, bool direct) {
  if (!OB_ASSERT(msg != nullptr)) return false;
  msg->dst_id = dst;
  msgtls_t& t = get_tls().msg;
  bool ok = false;
  if (direct) {
    auto it = t.attached_nodes.find(dst);
    if (it != t.attached_nodes.end()) {
      msgnode_t& node = *it->second;
      msgnode_receive(node, msg);
      msgnode_dispatch(node, msg);
      count_delivery(msg);
      return true;
    }
  }
  if (channel_t* ch = msgchannel_find(dst, true); ch != nullptr) {
    ok = channel_write(*ch, 0, msg, msg->num_bytes);
  } else if (auto it = t.attached_sockets.find(dst); it != t.attached_sockets.end()) {
    msgsocket_t& socket = *it->second;
    if (!OB_ASSERT(socket.socket != nullptr)) return false;
    // The send function finds the session it was attached with here.
    msg->src_session = socket.session;
    ok = socket.socket(socket, msg, socket.userctx);
  }
  if (ok) count_delivery(msg);
  return ok;
}

bool msg_send_eom(uint32_t dst) {
  channel_t* ch = msgchannel_find(dst, false);
  if (ch == nullptr) return false;
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_Message, "sent EOM: %u", dst);
  return channel_write_eom(*ch);
}

void msg_dispatch(int64_t count, uint8_t unit) {
  msgtls_t& t = get_tls().msg;
  if (!OB_ASSERT(t.channel_active == nullptr)) return;
  // A thread that reads no channel has nothing to dispatch.
  if (t.channel == nullptr || t.num_attached == 0) return;
  drain(t, t.self[0], 0, TIMEUNIT_Zero);
  drain(t, t.self[1], 0, TIMEUNIT_Zero);
  drain(t, *t.channel, count, unit);
}

bool msg_dispatch_for(int64_t count, uint8_t unit, int64_t limit_count, uint8_t limit_unit) {
  msgtls_t& t = get_tls().msg;
  if (!OB_ASSERT(t.channel_active == nullptr)) return false;
  if (t.channel == nullptr || t.num_attached == 0) return false;
  // Taken before the wait, which counts against the budget as well; a deadline
  // of 0 means none (an endless budget), so a budget's end is never exactly 0.
  const int64_t now = time_ticks();
  const int64_t limit = time_to_ticks(limit_count, limit_unit);
  const int64_t deadline = limit >= INT64_MAX - now ? 0 : std::max<int64_t>(1, now + limit);
  drain(t, t.self[0], 0, TIMEUNIT_Zero);
  drain(t, t.self[1], 0, TIMEUNIT_Zero);
  return drain(t, *t.channel, count, unit, deadline);
}

void msg_dispatch_own() {
  msgtls_t& t = get_tls().msg;
  if (!OB_ASSERT(t.channel_active == nullptr)) return;
  if (t.channel == nullptr || t.num_attached == 0) return;
  // A handler's message to another node of the thread goes into the self
  // channel not being read; a few rounds pass a short chain on, while nodes
  // that keep answering each other cannot hold the thread here.
  for (int round = 0; round < kOwnRounds && (channel_has_data(t.self[0]) || channel_has_data(t.self[1])); ++round) {
    drain(t, t.self[0], 0, TIMEUNIT_Zero);
    drain(t, t.self[1], 0, TIMEUNIT_Zero);
  }
}

bool msg_wait_begin(int& fd) {
  fd = -1;
  msgtls_t& t = get_tls().msg;
  if (!OB_ASSERT(t.channel_active == nullptr)) return false;
  if (t.channel == nullptr || t.num_attached == 0) return true;
  // Messages to itself are handled at the next dispatch: nothing to wait for.
  if (channel_has_data(t.self[0]) || channel_has_data(t.self[1])) return false;
  return channel_wait_begin(*t.channel, fd);
}

void msg_wait_end() {
  msgtls_t& t = get_tls().msg;
  if (t.channel != nullptr && t.num_attached > 0) channel_wait_end(*t.channel);
}

bool msg_receive(msgnode_t*& node, const msg_t*& msg, int64_t count, uint8_t unit) {
  msgtls_t& t = get_tls().msg;
  if (!OB_ASSERT(t.channel_active == nullptr)) return false;
  if (t.channel == nullptr || t.num_attached == 0) return false;
  channel_t* order[3] = {&t.self[0], &t.self[1], t.channel};
  for (channel_t* ch : order) {
    const void* ptr = nullptr;
    uint64_t n = 0;
    const bool got = ch == t.channel ? channel_read(*ch, ptr, n, count, unit) : channel_read_begin(*ch, ptr, n);
    if (!got) continue;
    t.channel_active = ch;
    t.record = ptr;
    node = record_node(t, ptr, n, msg);
    if (node == nullptr) {
      msgtls_release_record(t);
      t.channel_active = nullptr;
      return false;
    }
    msgnode_receive(*node, msg);
    return true;
  }
  return false;
}

void msg_release() {
  msgtls_t& t = get_tls().msg;
  if (!OB_ASSERT(t.channel_active != nullptr)) return;
  msgtls_release_record(t);
  t.channel_active = nullptr;
}

void msgnode_wait_attached(const msgnode_t& obj, int64_t count, uint8_t unit) {
  if (msg_is_attached(obj.id)) return;
  const int64_t micros = time_convert(count, unit, TIMEUNIT_Microseconds);
  if (unit != TIMEUNIT_Infinite && micros <= 0) return;
  msgcontext_t& ctx = get_context().msg;
  get_tls();  // made before the attach lock is taken
  std::unique_lock<std::mutex> lock(ctx.attach_lock);
  auto attached = [&obj] { return msg_is_attached(obj.id); };
  constexpr int64_t kYear = int64_t(365) * 24 * 3600 * 1000000;
  if (unit == TIMEUNIT_Infinite || micros >= kYear) {
    ctx.attach_cond.wait(lock, attached);
  } else {
    ctx.attach_cond.wait_until(lock, std::chrono::steady_clock::now() + std::chrono::microseconds(micros), attached);
  }
}

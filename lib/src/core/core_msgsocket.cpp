// Message sockets: endpoints served by a send function, reachable only from the
// thread that attached them (the node network's peers).
#include <new>

#include "core/core_msgnode_internal.h"
#include "ob/core/core_context.h"

// Gives a message endpoint an id and a session count, and ties it to a send function through the
// attaching thread's socket table. Incoming messages are stamped with the socket's id and passed
// to msg_deliver, while refusals go back through msg_send. Detach must run on the thread that
// attached, and free expects the socket to be detached with no subscriptions left.
void msgsocket_init(msgsocket_t& obj) {
  obj.id = msg_new_id();
  obj.session = 0;
  obj.num_subscriptions = 0;
  obj.socket = nullptr;
  obj.userctx = nullptr;
}

void msgsocket_free(msgsocket_t& obj) {
  OB_ASSERT(obj.num_subscriptions == 0);
  OB_ASSERT(msgsocket_is_attached(obj) == false);
}

bool msgsocket_attach(msgsocket_t& obj, msgsocket_send_fn function, void* userctx) {
  // Delivery calls the function without a check of its own.
  if (!OB_ASSERT(function != nullptr)) return false;
  OB_ASSERT(obj.socket == nullptr);
  OB_ASSERT(obj.userctx == nullptr);
  tls_t& tls = get_tls();
  msgcontext_t& ctx = get_context().msg;
  std::lock_guard<std::mutex> lock(ctx.attach_lock);
  if (!msg_tls_open(tls)) return false;
  try {
    // An id that is already in this thread's table makes the insertion report false, and the
    // attach fails with the socket's fields untouched.
    if (!tls.msg.attached_sockets.try_emplace(obj.id, &obj).second) return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Counted only once registration has succeeded, so the first attach gives session 1 and a failed
  // one leaves the number as it was.
  obj.session += 1;
  obj.socket = function;
  obj.userctx = userctx;
  return true;
}

void msgsocket_detach(msgsocket_t& obj) {
  obj.socket = nullptr;
  obj.userctx = nullptr;
  msgtls_t& t = get_tls().msg;
  std::lock_guard<std::mutex> lock(get_context().msg.attach_lock);
  OB_ASSERT(t.attached_sockets.erase(obj.id) == 1);
}

uint32_t msgsocket_id(const msgsocket_t& obj) { return obj.id; }
uint32_t msgsocket_session(const msgsocket_t& obj) { return obj.session; }
bool msgsocket_is_attached(const msgsocket_t& obj) { return obj.socket != nullptr; }

bool msgsocket_subscribe(msgsocket_t& obj, uint32_t publisher) {
  if (!msg_subscribe(obj.id, publisher)) return false;
  obj.num_subscriptions += 1;
  return true;
}

bool msgsocket_unsubscribe(msgsocket_t& obj, uint32_t publisher) {
  if (!msg_unsubscribe(obj.id, publisher)) return false;
  obj.num_subscriptions -= 1;
  return true;
}

bool msgsocket_receive(msgsocket_t& obj, uint32_t dst, msg_t* msg) {
  if (!OB_ASSERT(msg != nullptr)) return false;
  msg->src_id = obj.id;
  return msg_deliver(dst, msg, true);
}

bool msgsocket_nack(msgsocket_t& obj, const msg_t* request) {
  if (request == nullptr) return false;
  msg_t reply;
  msg_init(&reply);
  reply.num_bytes = sizeof(msg_t);
  // The request's sequence number and ids are echoed, and its source session becomes the
  // destination session, so the refusal can be matched to the request it answers.
  reply.seq_num = request->seq_num;
  reply.user_id = request->user_id;
  reply.msg_id = request->msg_id;
  reply.msg_type = MSGTYPE_Reply;
  reply.flags = MSGFLAG_Nack;
  reply.src_id = obj.id;
  reply.src_session = obj.session;
  reply.dst_session = request->src_session;
  return msg_send(request->src_id, &reply);
}

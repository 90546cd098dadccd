/*
 * Plays the API's side of the messaging in tests: it records requests, answers them through the
 * responder and sends events. Replies and events share one node and one builder, which attach sets
 * up and detach releases. An event published while the responder runs waits in pending_ until the
 * request has been answered.
 */
#include "ob_test/fake_api.h"

#include "ob/core/core_datetime.h"
#include "ob/core/core_vocab.h"

namespace ob_test {

FakeApi::FakeApi() = default;

FakeApi::~FakeApi() { detach(); }

bool FakeApi::attach() {
  if (attached_) return true;
  msgnode_init(node_);
  msgbuilder_init(builder_);
  attached_ = msgnode_attach(node_, &FakeApi::on_message, this);
  return attached_;
}

void FakeApi::detach() {
  // Makes a repeated call, such as the destructor's after an explicit detach, do nothing, so the
  // node and builder are not freed twice.
  if (!attached_) return;
  attached_ = false;
  msgnode_detach(node_);
  msgbuilder_free(builder_);
  msgnode_free(node_);
}

void FakeApi::publish(const std::string& json) {
  if (in_request_) {
    pending_.push_back(json);
  } else {
    send_event(json);
  }
}

void FakeApi::send_event(const std::string& json) {
  msgbuilder_lock(builder_);
  msg_t* msg = nullptr;
  if (msgbuilder_begin(builder_, PYTHONMSG_APIEvent, MSGDATATYPE_Object) &&
      msgbuilder_add_cstr(builder_, PYTHONPARAM_JSONContent, json.c_str()) && msgbuilder_end(builder_, &msg)) {
    if (msgnode_send_event(node_, msg)) events_sent += 1;
  }
  msgbuilder_unlock(builder_);
}

void FakeApi::pump_until(const std::function<bool()>& done) {
  while (!done()) msg_dispatch(5, TIMEUNIT_Milliseconds);
}

void FakeApi::on_message(msgnode_t& node, const msg_t* msg, void* userctx) {
  auto* self = static_cast<FakeApi*>(userctx);
  if (msg_type(msg) != MSGTYPE_Request) return;
  string_t json;
  string_init(json);
  const msgdata_t* root = msg_data(msg);
  std::string request;
  if (root != nullptr && msgdata_find_str(root, nullptr, PYTHONPARAM_JSONContent, json)) request = json.cstr;
  self->requests.push_back(request);
  // With answer off, the request is recorded but gets neither an ack nor a nack.
  if (!self->answer) return;
  self->in_request_ = true;
  // Without a responder the reply is empty, which is answered with a nack just as an empty reply
  // from the responder is.
  const std::string reply = self->responder ? self->responder(request) : std::string();
  self->in_request_ = false;
  if (reply.empty()) {
    msgnode_nack(node, msg, nullptr);
  } else {
    msgbuilder_lock(self->builder_);
    msg_t* out = nullptr;
    if (msgbuilder_begin(self->builder_, PYTHONMSG_APICommand, MSGDATATYPE_Object) &&
        msgbuilder_add_cstr(self->builder_, PYTHONPARAM_JSONContent, reply.c_str()) &&
        msgbuilder_end(self->builder_, &out)) {
      msgnode_ack(node, msg, out);
    }
    msgbuilder_unlock(self->builder_);
  }
  // Sent only after the unlock above, since send_event takes the same builder lock, and after the
  // reply, so the requester is answered before the events go out.
  std::vector<std::string> events;
  events.swap(self->pending_);
  for (const std::string& e : events) self->send_event(e);
}

}  // namespace ob_test

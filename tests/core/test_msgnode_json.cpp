// The way of an API request: JSON text becomes a message, a node on a worker
// thread answers it, and the reply comes back as JSON text. The API side keeps
// the client's sequence number, since its node numbers requests itself.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ob/core/core_json.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgjson.h"
#include "ob/core/core_msgnode.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using ob_test::AttachedThread;

// Synchronise fails; any other request is answered with its camera key and pin.
void serve(msgnode_t& node, const msg_t* request, void* userctx) {
  if (msg_id(request) == GRIDMSG_Synchronise) {
    msgnode_nack(node, request, nullptr);
    return;
  }
  // The builder arrives as the node's user context. It lives on the worker's own stack and is
  // handed over at attach, so it serves this one thread.
  msgbuilder_t& b = *static_cast<msgbuilder_t*>(userctx);
  String key;
  uint64_t pin = 0;
  msgdata_get_str(msg_data(request), nullptr, MSGPARAM_CameraKey, key);
  msgdata_find_u64(msg_data(request), nullptr, MSGPARAM_InternalPinID, pin);
  msgbuilder_lock(b);
  msg_t* reply = nullptr;
  // The chain stops at the first step that fails, and then no reply goes out at all. The test's
  // wait loop has no time limit, so it would go on waiting for that reply. The lock stays held
  // until the ack has returned, because the reply comes out of the builder.
  if (msgbuilder_begin(b, msg_id(request), MSGDATATYPE_Object) && msgbuilder_add_str(b, MSGPARAM_CameraKey, key) &&
      msgbuilder_add_u64(b, MSGPARAM_InternalPinID, pin) && msgbuilder_end(b, &reply)) {
    msgnode_ack(node, request, reply);
  }
  msgbuilder_unlock(b);
}

// The API's side: requests from JSON, replies to JSON with the client's number.
struct Api {
  msgnode_t node;
  msgbuilder_t builder;
  jsonwriter_t writer;
  std::map<uint32_t, uint32_t> client_seq;  // node's sequence number -> client's
  std::vector<std::string> replies;

  bool send(uint32_t dst, const char* text) {
    jsondoc_t doc;
    json_init(doc);
    bool ok = json_parse(doc, text);
    msgbuilder_lock(builder);
    msg_t* msg = ok ? msg_from_json(builder, doc) : nullptr;
    if (msg != nullptr) {
      // Both numbers are read before the send: the node's counter holds the number this request is
      // about to get, and the message still carries the client's. With a counter starting at 0,
      // the first case stores 0 -> 7 and the second 1 -> 3.
      const uint32_t seq = node.request_seq_num;
      const uint32_t theirs = msg->seq_num;
      ok = msgnode_send_request(node, dst, msg->user_id, msg);
      if (ok) client_seq[seq] = theirs;
    }
    msgbuilder_unlock(builder);
    json_free(doc);
    // A text that parses but yields no message leaves ok true, so the pointer has to be tested as
    // well.
    return ok && msg != nullptr;
  }

  static void on_reply(msgnode_t&, const msg_t* msg, void* userctx) {
    auto& self = *static_cast<Api*>(userctx);
    // The incoming message is const, but its number has to change, so the change is made in a
    // copy. Whole 32-bit words keep the copy aligned for msg_t; the size rounds up, so 41 bytes
    // take 11 words.
    std::vector<uint32_t> copy((msg->num_bytes + 3) / 4);
    std::memcpy(copy.data(), msg, msg->num_bytes);
    msg_t* reply = reinterpret_cast<msg_t*>(copy.data());
    reply->seq_num = self.client_seq[reply->seq_num];
    jsonwriter_lock(self.writer);
    // The text is copied into a std::string while the writer is still locked, since the next reply
    // uses the same writer.
    self.replies.emplace_back(jsonwriter_add_msg(self.writer, reply, false).cstr);
    jsonwriter_unlock(self.writer);
  }
};

class MsgNodeJsonTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    msg_register_vocabulary();
  }
  ob_test::LogCapture log_;
};

// The pin 4294967301 is 2^32 + 5: if any step on the way cut it to 32 bits, it would come back as
// 5.
TEST_F(MsgNodeJsonTest, ARequestInJsonComesBackAsTheJsonReply) {
  struct Case {
    const char* request;
    const char* reply;
  } cases[] = {
      {R"({"msg_type":"Request","msg_id":"Synchronise","msg_seq_num":7,"msg_user_id":9})",
       R"({"msg_type":"Reply","msg_id":"Synchronise","msg_seq_num":7,"msg_user_id":9,"msg_result":false})"},
      {R"({"msg_type":"Request","msg_id":"Shoot","msg_seq_num":3,"msg_user_id":4,)"
       R"("CameraKey":"Canon|EOS R5|0123","InternalPinID":4294967301})",
       R"({"msg_type":"Reply","msg_id":"Shoot","msg_seq_num":3,"msg_user_id":4,"msg_result":true,)"
       R"("CameraKey":"Canon|EOS R5|0123","InternalPinID":4294967301})"},
  };

  msgnode_t server;
  msgnode_init(server);
  Api api;
  msgnode_init(api.node);
  msgbuilder_init(api.builder);
  ASSERT_TRUE(msgnode_attach(api.node, &Api::on_reply, &api));
  {
    AttachedThread worker([&server] {
      msgbuilder_t b;
      msgbuilder_init(b);
      if (msgnode_attach(server, &serve, &b)) {
        while (!msgchannel_is_eom()) msg_dispatch(0, TIMEUNIT_Infinite);
        msgnode_detach(server);
      }
      msgbuilder_free(b);
    });
    // The requests need an attached receiver, and the attach happens on the worker at a time this
    // thread can't predict.
    msgnode_wait_attached(server, 0, TIMEUNIT_Infinite);
    for (const Case& c : cases) {
      const size_t before = api.replies.size();
      ASSERT_TRUE(api.send(server.id, c.request)) << c.request;
      while (api.replies.size() == before) msg_dispatch(0, TIMEUNIT_Infinite);
      EXPECT_EQ(api.replies.back(), c.reply);
    }
    ASSERT_TRUE(msg_send_eom(server.id));
  }
  // A nack closes a request just as an ack does: the first case was refused, yet nothing is left
  // open.
  EXPECT_FALSE(msgnode_has_outstanding(api.node));
  msgnode_detach(api.node);
  msgnode_free(api.node);
  msgbuilder_free(api.builder);
  msgnode_free(server);
  EXPECT_TRUE(log_.asserts().empty());
}

}  // namespace

#pragma once
// Helpers for tests of message nodes: messages that carry one number, and a
// node that records what its handler was given.
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_vocab.h"

namespace ob_test {

// A message with msg_id and one u32 value (TESTPARAM_TestU32), owned by the
// object (4-byte aligned), so a test may keep several at once.
class TestMessage {
 public:
  TestMessage(uint16_t msg_id, uint32_t value) {
    msgbuilder_t b;
    msgbuilder_init(b);
    msgbuilder_lock(b);
    msg_t* msg = nullptr;
    if (msgbuilder_begin(b, msg_id, MSGDATATYPE_Object) && msgbuilder_add_u32(b, TESTPARAM_TestU32, value) &&
        msgbuilder_end(b, &msg)) {
      words_.resize((msg->num_bytes + 3) / 4);
      std::memcpy(words_.data(), msg, msg->num_bytes);
    }
    msgbuilder_unlock(b);
    msgbuilder_free(b);
  }
  msg_t* get() { return reinterpret_cast<msg_t*>(words_.data()); }

 private:
  std::vector<uint32_t> words_;
};

// The number a TestMessage carries; UINT32_MAX when it has none.
inline uint32_t test_message_value(const msg_t* msg) {
  uint32_t value = UINT32_MAX;
  const msgdata_t* root = msg_data(msg);
  if (root != nullptr) msgdata_find_u32(root, nullptr, TESTPARAM_TestU32, value);
  return value;
}

// What a handler was given: the header and the number.
struct SeenMessage {
  msg_t header;
  uint32_t value;
};

// A node made at construction and freed at destruction (detached first when
// still attached on the calling thread); its handler records every message and
// then calls `on`, when set.
class RecordingNode {
 public:
  RecordingNode() { msgnode_init(node); }
  ~RecordingNode() {
    if (node.channel != nullptr) msgnode_detach(node);
    msgnode_free(node);
  }
  RecordingNode(const RecordingNode&) = delete;
  RecordingNode& operator=(const RecordingNode&) = delete;

  bool attach() { return msgnode_attach(node, &RecordingNode::handle, this); }
  uint32_t id() const { return node.id; }

  msgnode_t node;
  std::vector<SeenMessage> seen;
  std::function<void(msgnode_t&, const msg_t*)> on;

 private:
  static void handle(msgnode_t& node, const msg_t* msg, void* userctx) {
    auto* self = static_cast<RecordingNode*>(userctx);
    self->seen.push_back(SeenMessage{*msg, test_message_value(msg)});
    if (self->on) self->on(node, msg);
  }
};

}  // namespace ob_test

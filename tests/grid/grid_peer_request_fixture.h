#pragma once
// The task fixture with the camera thread's requests kept as dumps: for tests
// of what a request from the peer makes this computer do.
#include <string>
#include <vector>

#include "grid_msg_dump.h"
#include "grid_task_fixture.h"
#include "ob/core/core_msg_names.h"

namespace grid_test {

class GridPeerRequestTest : public GridTaskTest {
 protected:
  void SetUp() override {
    GridTaskTest::SetUp();
    msg_register_vocabulary();
    auto answer = thread_->rec.on;
    thread_->rec.on = [this, answer](msgnode_t& node, const msg_t* msg) {
      if (msg_type(msg) == MSGTYPE_Request) thread_got_.push_back(dump_msg(msg));
      answer(node, msg);
    };
    clear();
  }
  // The peer sends a request; the camera thread answers what it is passed.
  void receive(const Words& request) {
    clear();
    thread_got_.clear();
    from_peer(peer_, request);
    pump();
  }
  // The peer's answers since the last clear: true for each ack.
  std::vector<bool> answers() { return peer_replies(sent_); }

  std::vector<std::string> thread_got_;  // the camera thread's requests, dumped
};

}  // namespace grid_test

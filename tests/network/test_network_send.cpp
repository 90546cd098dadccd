// Sending to a peer that keeps up: no frame is dropped however the sends are
// grouped, and a peer that takes nothing is reported once a connection, not
// per frame.
#include <gtest/gtest.h>
#include <zmq.h>

#include "net_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/wait_until.h"

namespace {

using namespace net_test;

// A bare PULL socket standing in for the peer's node network.
struct RawPeer {
  void* context = zmq_ctx_new();
  void* pull = zmq_socket(context, ZMQ_PULL);
  ~RawPeer() {
    zmq_close(pull);
    zmq_ctx_term(context);
  }
  bool bind(const std::string& endpoint) { return zmq_bind(pull, endpoint.c_str()) == 0; }
  // Frames waiting now, or within `wait_ms` for the first.
  int take(int wait_ms) {
    int n = 0;
    zmq_pollitem_t item{pull, 0, ZMQ_POLLIN, 0};
    if (zmq_poll(&item, 1, wait_ms) <= 0) return 0;
    zmq_msg_t m;
    zmq_msg_init(&m);
    while (zmq_msg_recv(&m, pull, ZMQ_DONTWAIT) >= 0) ++n;
    zmq_msg_close(&m);
    return n;
  }
};

class NetSendTest : public NetTest {
 protected:
  // The node of a peer at 127.0.0.2 whose PULL socket is `peer`, connected
  // and taking frames.
  gridnode_t* connect(RawPeer& peer) {
    const std::string endpoint = peer_endpoint("127.0.0.2");
    if (!peer.bind(endpoint)) return nullptr;
    gridnode_t* node = grid_add_network_node(*grid_, String("127.0.0.2"), true);
    if (node == nullptr || !net_->connectNode(node, String(endpoint.c_str()))) return nullptr;
    // Until the connection stands a frame for it is dropped.
    const bool through = ob_test::wait_until([&] {
      if (send(node) && peer.take(10) > 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return false;
    });
    if (!through) return nullptr;
    // Probes sent while an earlier one was still on its way arrive late: take
    // them all, so each test counts only its own frames.
    while (peer.take(200) > 0) {
    }
    return node;
  }
  bool send(gridnode_t* node) {
    msgbuilder_t builder;
    msgbuilder_init(builder);
    msg_t* event = nullptr;
    msgbuilder_lock(builder);
    bool ok = grid_msg_begin(*grid_, builder, GRIDMSG_OptionsUpdated) &&
              msgbuilder_add_cstr(builder, GRIDPARAM_CustomText, "a burst of events") &&
              grid_msg_end(*grid_, builder, MSGTYPE_Event, &event);
    ok = ok && msg_send(msgsocket_id(node->socket), event);
    msgbuilder_unlock(builder);
    msgbuilder_free(builder);
    return ok;
  }
};

TEST_F(NetSendTest, RoundsOfFramesThePeerHasTakenAreNeverRefusedAsAFullQueue) {
  up();
  RawPeer peer;
  gridnode_t* node = connect(peer);
  ASSERT_NE(node, nullptr);
  ob_test::LogCapture log;
  // The peer takes each round whole before the next starts, so nothing is
  // ever really queued; the socket hears of what its I/O thread has passed on
  // only through commands, one for every 500 frames (half its queue limit of
  // 1000). A round of 500 therefore fits whatever that thread has yet to
  // report, even when it is slow to run.
  constexpr int kRound = 500;
  for (int round = 0; round < 40; ++round) {
    int sent = 0;
    for (int i = 0; i < kRound; ++i) sent += send(node) ? 1 : 0;
    ASSERT_EQ(sent, kRound) << "round " << round;
    int taken = 0;
    ob_test::wait_until([&] {
      taken += peer.take(10);
      return taken >= kRound;
    });
    ASSERT_EQ(taken, kRound) << "round " << round;
  }
  EXPECT_EQ(log.count_containing("dropped"), 0u);
}

TEST_F(NetSendTest, APeerThatStopsTakingIsReportedOnceAConnection) {
  up();
  RawPeer peer;
  gridnode_t* node = connect(peer);
  ASSERT_NE(node, nullptr);
  ob_test::LogCapture log;
  // Nobody reads: the queues fill and further frames are refused.
  int refused = 0;
  ob_test::wait_until([&] {
    refused += send(node) ? 0 : 1;
    return refused >= 50;
  });
  ASSERT_EQ(refused, 50);
  const std::string line = "network messages to: " + peer_endpoint("127.0.0.2") +
                           " (127.0.0.2) dropped, the peer is not taking them";
  EXPECT_EQ(log.count(line), 1u);
  // The peer reads again, then stalls again: nothing more is said. How many
  // frames must be taken before a send gets through depends on what the
  // kernel's buffers and the socket's credit steps still hold, so the peer
  // takes until one does; it fails only if the node never recovers.
  const bool through = ob_test::wait_until([&] {
    peer.take(10);
    return send(node);
  });
  ASSERT_TRUE(through) << "no send got through while the peer took frames again";
  EXPECT_EQ(log.count(line), 1u);
  refused = 0;
  ob_test::wait_until([&] {
    refused += send(node) ? 0 : 1;
    return refused >= 50;
  });
  ASSERT_EQ(refused, 50);
  EXPECT_EQ(log.count(line), 1u);
}

}  // namespace

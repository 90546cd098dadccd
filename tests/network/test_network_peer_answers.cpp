// A peer in a process of its own (net_node) that answers this computer's
// forwarded requests wrongly: twice, or never while it keeps answering pings.
// This process is the computer that forwards an API request (the relay node)
// to its camera thread and to the peer; the answer the API gets must stand for
// every part: a replayed reply completes nothing, and a request the peer sits
// on fails after the node timeout while the peer stays connected.
#include <chrono>
#include <thread>

#include "node_process.h"
#include "ob/core/core_context.h"
#include "ob/core/core_msg_names.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

using grid_test::Words;
using net_test::NodeProcess;

class NetworkPeerAnswers : public net_test::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    // The version this computer's messages name: a peer ignores one it
    // cannot read.
    string_set_cstr(get_context().app_version, "v6.8");
    up();
    api_ = std::make_unique<ob_test::RecordingNode>();
    relay(*api_);
    api_->on = [this](msgnode_t&, const msg_t* msg) {
      if (msg_type(msg) == MSGTYPE_Reply) api_replies_.push_back(grid_test::copy_msg(msg));
    };
    // The camera thread keeps what it is asked until the test lets it answer;
    // it has a camera, so a shot of every camera has one to take part.
    camera_ = &attach_local(grid_local_node(*grid_));
    camera("K|M|1", "Ready", grid_local_node_id(*grid_));
    camera_->rec.on = [this](msgnode_t&, const msg_t* msg) {
      if (msg_type(msg) == MSGTYPE_Request) held_.push_back(*msg);
    };
  }
  void TearDown() override {
    peer_process_.reset();
    grid_disconnect_node(grid_->relay_node);
    api_.reset();
    NetTest::TearDown();
  }

  // The peer at 127.0.0.2, answering Shoot `how` (null: as any computer
  // does); connected and Ready here.
  gridnode_t* start_peer(const char* how) {
    peer_process_ = std::make_unique<NodeProcess>("127.0.0.2", port_, "127.0.0.1", home_.path() + "/b.sqlite");
    EXPECT_TRUE(peer_process_->wait_count("waiting for GRID client connection on", 1)) << peer_process_->dump();
    if (how != nullptr) {
      peer_process_->command(std::string("answer Shoot ") + how);
      peer_process_->status();  // the command was read
    }
    gridnode_t* peer = grid_add_network_node(*grid_, String("127.0.0.2"), true);
    EXPECT_TRUE(net_->connectNode(peer, String(peer_endpoint("127.0.0.2").c_str())));
    // Frames go out only on connections that stand: pinged until the answer
    // comes back (the grid tick pings every 2 s; this clock does not run).
    // The new session's own requests (its synchronisation) are answered too
    // before a test counts the requests waiting at the peer: on a loaded
    // machine that answer came after the peer was Ready.
    int passes = 0;
    EXPECT_TRUE(serve_until([&] {
      if (++passes % 20 == 0) grid_ping(*grid_);
      return status_of(peer) == "Ready" && array_size(peer->pending_requests) == 0;
    })) << peer_process_->dump();
    // The peer holds a camera too: only a computer holding a selected camera
    // has a say in the answer.
    camera("K|M|2", "Ready", peer->nodeId);
    return peer;
  }
  // Reads the peer's frames and delivers messages until `done` (hang limit only).
  template <class F>
  bool serve_until(F&& done) {
    const auto limit = std::chrono::steady_clock::now() + net_test::kHangLimit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      net_->readMessages(10, TIMEUNIT_Milliseconds);
      pump();
    }
    return true;
  }
  // The API asks for a shot of every camera: this computer's and the peer's.
  void shoot_all() {
    Words w = grid_test::build(GRIDMSG_Shoot, MSGTYPE_Request, [](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "All");
    });
    ASSERT_TRUE(msgnode_send_request(api_->node, msgnode_id(grid_->node_grid), 0, reinterpret_cast<msg_t*>(w.data())));
  }
  // The camera thread answers what it holds: its camera took part.
  void answer_camera() {
    for (const msg_t& m : held_) {
      Words reply = grid_test::build(msg_id(&m), MSGTYPE_Reply, [](msgbuilder_t& b) {
        return msgbuilder_add_u32(b, GRIDPARAM_CamerasReached, 1);
      });
      msgnode_ack(camera_->rec.node, &m, reinterpret_cast<msg_t*>(reply.data()));
    }
    held_.clear();
    pump();
  }
  std::vector<bool> results() const {
    std::vector<bool> out;
    for (const Words& w : api_replies_) out.push_back(!msg_is_nack(grid_test::as_msg(w)));
    return out;
  }
  std::string error_text(size_t i) const {
    String text;
    const msgdata_t* root = msg_data(grid_test::as_msg(api_replies_.at(i)));
    if (root != nullptr) msgdata_find_str(root, nullptr, GRIDPARAM_ErrorText, text);
    return text.c_str();
  }

  ob_test::TempHome home_;
  std::unique_ptr<ob_test::RecordingNode> api_;  // made once the context is there
  std::vector<Words> api_replies_;
  grid_test::FakeThread* camera_ = nullptr;
  std::vector<msg_t> held_;
  std::unique_ptr<NodeProcess> peer_process_;
};

TEST_F(NetworkPeerAnswers, APeersReplayedReplyCompletesNothingAndIsDroppedWithOneWarning) {
  gridnode_t* peer = start_peer("twice");
  ob_test::LogCapture log;
  shoot_all();
  pump();
  ASSERT_EQ(held_.size(), 1u) << "the camera thread got the Shoot";
  const std::string dropped = "dropped a Shoot reply from node 127.0.0.2 that answers no waiting request";
  // Both of the peer's replies come in; the camera thread has not answered.
  ASSERT_TRUE(serve_until([&] { return log.count(dropped) > 0 || !api_replies_.empty(); })) << peer_process_->dump();
  for (int i = 0; i < 20; ++i) {
    net_->readMessages(5, TIMEUNIT_Milliseconds);
    pump();
  }
  EXPECT_TRUE(api_replies_.empty()) << "answered although the camera thread never did";
  EXPECT_EQ(log.count(dropped), 1u);
  EXPECT_EQ(log.count_containing("ASSERT"), 0u);
  EXPECT_TRUE(log.asserts().empty());
  EXPECT_EQ(array_size(peer->pending_requests), 0u);
  answer_camera();
  EXPECT_EQ(results(), std::vector<bool>{true});
  EXPECT_EQ(peer_process_->count("ANSWERING Shoot"), 1);
}

TEST_F(NetworkPeerAnswers, ARequestAPeerSitsOnFailsAfterTheNodeTimeoutWhileThePeerStaysReady) {
  grid_->options.node_timeout = 3;
  gridnode_t* peer = start_peer("never");
  ob_test::LogCapture log;
  shoot_all();
  pump();
  answer_camera();
  ASSERT_TRUE(serve_until([&] { return peer_process_->count("ANSWERING Shoot") == 1; })) << peer_process_->dump();
  // The peer keeps answering pings all along: it is alive, only the request
  // is stuck.
  for (int second = 1; second <= 2; ++second) {
    clock_->advance_ms(1000);
    grid_update(*grid_);
    const int32_t received = peer->bytes_received;
    grid_ping(*grid_);
    EXPECT_TRUE(serve_until([&] { return peer->bytes_received > received; })) << "the ping was answered";
    EXPECT_TRUE(api_replies_.empty()) << "given up after " << second << " s";
    EXPECT_EQ(array_size(peer->pending_requests), 1u);
  }
  clock_->advance_ms(1000);
  grid_update(*grid_);
  pump();
  ASSERT_EQ(results(), std::vector<bool>{false});
  EXPECT_EQ(error_text(0), "no answer from node 127.0.0.2 within 3 s");
  EXPECT_EQ(log.count("GRID request Shoot given up: no answer from node 127.0.0.2 within 3 s"), 1u);
  EXPECT_EQ(status_of(peer), "Ready");
  EXPECT_EQ(array_size(peer->pending_requests), 0u);
  // The next request is served: the camera thread and the peer get it.
  shoot_all();
  pump();
  EXPECT_EQ(held_.size(), 1u);
  EXPECT_EQ(array_size(peer->pending_requests), 1u);
}

TEST_F(NetworkPeerAnswers, ADatagramNamingAnotherEndpointOfAnAnsweringPeerMovesNothing) {
  gridnode_t* peer = start_peer(nullptr);
  const std::string live = peer_endpoint("127.0.0.2");
  const void* connection = peer->connection;
  // The peer's own datagram with only its port changed, from another host
  // (anyone on the network can send one), then the same from the peer's
  // address: neither moves the session while the peer answers.
  net_test::PeerMsg forged;
  forged.id = GRIDMSG_NetworkDiscovery;
  forged.type = MSGTYPE_Event;
  forged.flags = MSGFLAG_Untracked;
  forged.endpoint = "tcp://127.0.0.2:" + std::to_string(port_ + 1);
  const Words datagram = net_test::build_peer(forged);
  ob_test::LogCapture log;
  for (const char* sender : {"127.0.0.3", "127.0.0.2"}) {
    SCOPED_TRACE(sender);
    net_->handleDiscovery(grid_test::as_msg(datagram), sender);
    EXPECT_EQ(std::string(peer->endpoint.cstr), live);
    EXPECT_EQ(peer->connection, connection);
    EXPECT_EQ(status_of(peer), "Ready");
  }
  EXPECT_EQ(log.count_containing("removing stale GRID node endpoint"), 0u);
  EXPECT_EQ(log.count_containing("ignoring another endpoint for GRID node 127.0.0.2 while it answers at " + live), 2u);
  // A shot right after: both computers take part and the reply says so.
  shoot_all();
  pump();
  answer_camera();
  ASSERT_TRUE(serve_until([&] { return !api_replies_.empty(); })) << peer_process_->dump();
  EXPECT_EQ(results(), std::vector<bool>{true}) << error_text(0);

  // Once the peer has stopped answering for the node timeout, a datagram
  // naming its new endpoint is taken.
  clock_->advance_ms(1000 * (grid_->options.node_timeout + 1));
  net_->handleDiscovery(grid_test::as_msg(datagram), "127.0.0.2");
  EXPECT_EQ(std::string(peer->endpoint.cstr), forged.endpoint);
  EXPECT_EQ(log.count_containing("removing stale GRID node endpoint"), 1u);
}

// Anyone can reach the node network's socket. A frame naming an answering
// peer at its live endpoint ends or renews that peer's session only when its
// connection comes from the peer's host: a broken one from another host (or
// from a connection that names none) cuts nothing, and a new session number
// from there discards none of the requests pending at the peer.
TEST_F(NetworkPeerAnswers, FramesOfAnotherHostNamingAnAnsweringPeerLeaveItsSessionAlone) {
  gridnode_t* peer = start_peer(nullptr);
  const std::string live = peer_endpoint("127.0.0.2");
  const void* connection = peer->connection;
  const uint32_t session = peer->dst_session;
  shoot_all();
  pump();
  ASSERT_EQ(array_size(peer->pending_requests), 1u) << "the Shoot waits for the peer";
  net_test::PeerMsg named;
  named.endpoint = live;
  // Broken: the root's last child (the timestamp) points outside the message,
  // the address fields before it stay readable.
  Words broken = net_test::build_peer(named);
  {
    const msgdata_t* root = msg_data(grid_test::as_msg(broken));
    const msgdata_t* last = nullptr;
    for (const msgdata_t* c = msgdata_next(root, nullptr); c != nullptr; c = msgdata_next(root, c)) last = c;
    const_cast<msgdata_t*>(last)->base_offset = 0x7ffffff0u;
  }
  // Well formed, to this computer's session, from a new run of the peer.
  named.dst_session = msgsocket_session(peer->socket);
  named.src_session = session + 100;
  const Words renewed = net_test::build_peer(named);
  ob_test::LogCapture log;
  for (const char* sender : {"127.0.0.3", ""}) {
    SCOPED_TRACE(sender);
    for (const Words& frame : {renewed, broken}) {
      Words bytes = frame;
      net_->receiveFrame(bytes.data(), bytes.size() * 4, sender);
    }
    EXPECT_EQ(peer->connection, connection);
    EXPECT_EQ(peer->dst_session, session);
    EXPECT_EQ(array_size(peer->pending_requests), 1u);
  }
  // One line a host a second: the new session's, the broken frame's held back.
  EXPECT_EQ(log.count("ignoring a new session of GRID node 127.0.0.2 from another host while it answers: 127.0.0.3"), 1u);
  EXPECT_EQ(log.count("ignoring a new session of GRID node 127.0.0.2 from another host while it answers: no host named"),
            1u);
  EXPECT_EQ(log.count_containing("established new node session"), 0u);
  // The shot goes on: both computers take part and the reply says so.
  answer_camera();
  ASSERT_TRUE(serve_until([&] { return !api_replies_.empty(); })) << peer_process_->dump();
  EXPECT_EQ(results(), std::vector<bool>{true}) << error_text(0);
  // The same broken frame from the peer's own host ends its session.
  Words bytes = broken;
  net_->receiveFrame(bytes.data(), bytes.size() * 4, "127.0.0.2");
  EXPECT_EQ(peer->connection, nullptr);
}

// A computer's connections leave from its own grid address, so the frames of
// a peer that restarts come from the host they name: its new session is taken
// at once, while its earlier one still counts as answering here.
TEST_F(NetworkPeerAnswers, APeerThatRestartsIsTakenAtOnceFromItsOwnHost) {
  gridnode_t* peer = start_peer(nullptr);
  const uint32_t first = peer->dst_session;
  ASSERT_NE(first, 0u);
  peer_process_.reset();
  peer_process_ = std::make_unique<NodeProcess>("127.0.0.2", port_, "127.0.0.1", home_.path() + "/b.sqlite");
  ASSERT_TRUE(peer_process_->wait_count("waiting for GRID client connection on", 1)) << peer_process_->dump();
  ASSERT_TRUE(grid_node_is_answering(peer)) << "this clock does not run: the earlier session still answers";
  ob_test::LogCapture log;
  int passes = 0;
  EXPECT_TRUE(serve_until([&] {
    if (++passes % 20 == 0) grid_ping(*grid_);
    return peer->dst_session != first;
  })) << peer_process_->dump();
  EXPECT_EQ(log.count_containing("established new node session"), 1u);
  EXPECT_EQ(log.count_containing("ignoring a new session"), 0u);
}

}  // namespace

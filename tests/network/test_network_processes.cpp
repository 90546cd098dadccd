// Node networks in separate processes (net_node) on loopback addresses: they
// find each other by discovery, establish sessions, ping and synchronise, pick
// the session up again after a restart, and ignore a peer of another major
// version with one log line; a frame larger than any message is refused before
// it is read. Waits are bounded by a generous hang limit only.
#include <gtest/gtest.h>
#include <zmq.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "node_process.h"
#include "ob/network/network.h"
#include "ob_test/temp_home.h"

namespace {

using net_test::NodeProcess;
using net_test::endpoint;

TEST(NetworkProcesses, TwoNodesFindEachOtherTalkAndPickTheSessionUpAgainAfterARestart) {
  ob_test::TempHome home;
  const int port = net_test::free_port();
  NodeProcess a("127.0.0.1", port, "127.0.0.2", home.path() + "/a.sqlite");
  auto b = std::make_unique<NodeProcess>("127.0.0.2", port, "127.0.0.1", home.path() + "/b.sqlite");

  const std::string session_a = "established new node session: ";
  ASSERT_TRUE(a.wait_count("discovered GRID node at: " + endpoint("127.0.0.2", port), 1)) << a.dump();
  ASSERT_TRUE(a.wait([&](const std::vector<std::string>& l) {
    for (const std::string& s : l)
      if (s.find(session_a) != std::string::npos && s.find(endpoint("127.0.0.2", port)) != std::string::npos) return true;
    return false;
  })) << a.dump();
  ASSERT_TRUE(b->wait_count(endpoint("127.0.0.1", port) + " ()", 1)) << b->dump();
  // Each side asked the other for its records once the ping came back.
  EXPECT_TRUE(a.wait_count("network request: Synchronise", 1)) << a.dump();
  EXPECT_TRUE(b->wait_count("network request: Synchronise", 1)) << b->dump();
  EXPECT_TRUE(a.node_is("127.0.0.2", "Ready")) << a.dump();
  EXPECT_TRUE(b->node_is("127.0.0.1", "Ready")) << b->dump();
  EXPECT_EQ(a.count("ignoring stale"), 0) << a.dump();

  // B restarts on its database: a new session on both sides.
  const int established_before = a.count(session_a);
  EXPECT_EQ(b->quit(), 0);
  b.reset();
  NodeProcess b2("127.0.0.2", port, "127.0.0.1", home.path() + "/b.sqlite");
  EXPECT_TRUE(b2.wait_count(session_a, 1)) << b2.dump();
  EXPECT_TRUE(a.wait_count(session_a, established_before + 1)) << a.dump();
  EXPECT_TRUE(a.node_is("127.0.0.2", "Ready")) << a.dump();
  EXPECT_TRUE(b2.node_is("127.0.0.1", "Ready")) << b2.dump();
  EXPECT_EQ(b2.quit(), 0);
  EXPECT_EQ(a.quit(), 0);
}

TEST(NetworkProcesses, APeerOfAnotherMajorVersionIsIgnoredWithOneLine) {
  ob_test::TempHome home;
  const int port = net_test::free_port();
  NodeProcess a("127.0.0.1", port, "127.0.0.3", home.path() + "/a.sqlite");
  NodeProcess c("127.0.0.3", port, "127.0.0.1", home.path() + "/c.sqlite", "v5.0");
  // Three datagrams from C lie in A's socket once C reports the third; A reads
  // them before it answers the next command.
  ASSERT_TRUE(c.wait_count("DISCOVERY sent 3", 1)) << c.dump();
  ASSERT_TRUE(a.wait_count("DISCOVERY sent 1", 1)) << a.dump();
  const std::vector<std::string> nodes = a.status();
  EXPECT_EQ(a.count("ignoring v5 GRID node at: " + endpoint("127.0.0.3", port) + " (incompatible version v5.0)"), 1)
      << a.dump();
  for (const std::string& n : nodes) EXPECT_EQ(n.find("127.0.0.3"), std::string::npos) << n;
  c.status();
  EXPECT_EQ(c.count("ignoring v6 GRID node at: " + endpoint("127.0.0.1", port) + " (incompatible version v6.8)"), 1)
      << c.dump();
  EXPECT_EQ(c.quit(), 0);
  EXPECT_EQ(a.quit(), 0);
}

// Sends one frame of `size` bytes (not a message) to the node's PULL socket
// from a connection of its own. True when the node dropped the connection
// before it read the frame; false when the node read it (it logs the frame as
// corrupt data of that size) or neither happened within the hang limit.
bool frame_is_refused(NodeProcess& node, int port, size_t size) {
  void* ctx = zmq_ctx_new();
  void* push = zmq_socket(ctx, ZMQ_PUSH);
  const int linger = 0;
  zmq_setsockopt(push, ZMQ_LINGER, &linger, sizeof(linger));
  const std::string monitor = "inproc://frame-monitor-" + std::to_string(size);
  zmq_socket_monitor(push, monitor.c_str(), ZMQ_EVENT_DISCONNECTED);
  void* events = zmq_socket(ctx, ZMQ_PAIR);
  zmq_connect(events, monitor.c_str());
  zmq_connect(push, endpoint("127.0.0.1", port).c_str());
  zmq_msg_t frame;
  zmq_msg_init_size(&frame, size);
  memset(zmq_msg_data(&frame), 0xAB, size);
  EXPECT_EQ(zmq_msg_send(&frame, push, 0), static_cast<int>(size));
  const std::string read = "corrupt data detected from node: " + std::to_string(size) + " bytes";
  bool refused = false;
  const auto until = std::chrono::steady_clock::now() + net_test::kHangLimit;
  while (!refused && node.count(read) == 0 && std::chrono::steady_clock::now() < until) {
    zmq_pollitem_t item{events, 0, ZMQ_POLLIN, 0};
    if (zmq_poll(&item, 1, 100) > 0) {
      zmq_msg_t event;
      zmq_msg_init(&event);
      zmq_msg_recv(&event, events, 0);
      zmq_msg_close(&event);
      zmq_msg_init(&event);
      zmq_msg_recv(&event, events, 0);  // the endpoint part
      zmq_msg_close(&event);
      refused = true;
    }
  }
  zmq_socket_monitor(push, nullptr, 0);
  zmq_close(events);
  zmq_close(push);
  zmq_ctx_term(ctx);
  return refused && node.count(read) == 0;
}

TEST(NetworkProcesses, AFrameLargerThanAnyMessageIsRefusedBeforeItIsRead) {
  ob_test::TempHome home;
  const int port = net_test::free_port();
  NodeProcess a("127.0.0.1", port, "127.0.0.3", home.path() + "/a.sqlite");
  ASSERT_TRUE(a.wait_count("waiting for GRID client connection on: " + endpoint("127.0.0.1", port), 1)) << a.dump();
  // A frame one byte over the largest message goes first: nothing it sent is
  // in the log, and the node reads the largest one after it.
  const size_t largest = static_cast<size_t>(ob::NETWORK_MAX_FRAME_BYTES);
  EXPECT_TRUE(frame_is_refused(a, port, largest + 1)) << a.dump();
  EXPECT_FALSE(frame_is_refused(a, port, largest)) << a.dump();
  EXPECT_EQ(a.quit(), 0);
}

}  // namespace

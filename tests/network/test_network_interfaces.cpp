// Choosing this computer's interface address, keeping the endpoint bound, and
// the peers the tick connects: all on interface tables the test makes up.
#include <gtest/gtest.h>
#include <zmq.h>

#include "net_fixture.h"
#include "ob/core/core_log.h"
#include "ob_test/log_capture.h"

namespace {

using namespace net_test;
using ob::NetworkInterfaceInfo;

// Each test puts a made-up interface table into ifaces_ and then drives net_ by hand, reading the
// result from its status, the node records and the captured log. findInterface is tried alone
// first, then through configure, which picks the address and brings the endpoint up. Peers are
// added to the grid first and get their connection from a later update call. Time moves through
// clock_, so timeouts and retry waits pass without sleeping.
struct Choice {
  const char* what;
  std::vector<NetworkInterfaceInfo> interfaces;
  const char* mac;
  const char* chosen;    // "" none
  const char* expected;  // a log line that must appear, or null
};

TEST_F(NetTest, InterfaceChoiceFollowsTheClassesInOrder) {
  const Choice cases[] = {
      {"wired beats the virtual-machine network",
       {iface("vbox", "0a:00:27:00:00:00", {"192.168.56.1"}), iface("eth0", "00:11:22:33:44:55", {"10.1.2.3"})}, "",
       "10.1.2.3", "checking host address (up):       192.168.56.1 (0a:00:27:00:00:00, vbox)v"},
      {"only a VPN address",
       {iface("lo", "", {"127.0.0.1"}), iface("tun0", "", {"10.8.0.6"})}, "", "10.8.0.6",
       "local IP address is on an interface without a hardware address (VPN or tunnel): 10.8.0.6"},
      {"a MAC that no interface has chooses nothing",
       {iface("eth0", "00:11:22:33:44:55", {"10.1.2.3"})}, "66:66:66:66:66:66", "", nullptr},
      {"the MAC picks its interface, not the first wired one",
       {iface("eth0", "00:11:22:33:44:55", {"10.1.2.3"}), iface("eth1", "00:11:22:33:44:66", {"10.9.9.9"})},
       "00:11:22:33:44:66", "10.9.9.9", "checking host address (up):       10.9.9.9 (00:11:22:33:44:66, eth1)*"},
      {"link-local last",
       {iface("eth0", "00:11:22:33:44:55", {"169.254.3.4"})}, "", "169.254.3.4",
       "local IP address indicates possible problem with network connectivity: 169.254.3.4"},
      {"virtual machine before link-local",
       {iface("eth0", "00:11:22:33:44:55", {"169.254.3.4"}), iface("vbox", "0a:00:27:00:00:00", {"192.168.56.7"})},
       "", "192.168.56.7", "local IP address indicates possible virtual machine network: 192.168.56.7"},
      {"loopback, IPv6 and interfaces that are down are unusable",
       {iface("lo", "", {"127.0.0.1", "::1"}), iface("eth0", "00:11:22:33:44:55", {"10.1.2.3"}, false),
        iface("eth1", "00:11:22:33:44:66", {"fe80::1"})},
       "", "", "ignoring host address (down):     10.1.2.3 (00:11:22:33:44:55, eth0)"},
  };
  // The setting outlives a single case, so it is switched back after the loop. The loop uses
  // EXPECT and not ASSERT, so a failed row still reaches that call.
  log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_Network, true);
  for (const Choice& c : cases) {
    ifaces_ = c.interfaces;
    // A new capture for each row keeps the count of one from including lines logged by earlier
    // rows.
    ob_test::LogCapture log;
    String out;
    // An empty chosen string stands for a failed search: the call must return false and out must
    // stay empty as well.
    EXPECT_EQ(net_->findInterface(String(c.mac), out), c.chosen[0] != 0) << c.what;
    EXPECT_STREQ(out.c_str(), c.chosen) << c.what;
    if (c.expected != nullptr) {
      EXPECT_EQ(log.count(c.expected), 1u) << c.what;
    }
  }
  log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_Network, false);
  // Loopback is never offered, but the usable addresses are, in scan order.
  ifaces_ = {iface("lo", "", {"127.0.0.1"}), iface("eth0", "00:11:22:33:44:55", {"10.1.2.3", "10.1.2.4"})};
  String out;
  net_->findInterface(String(""), out);
  // Three addresses go in and loopback drops out, leaving two. This has to be an ASSERT because
  // the next line indexes the second entry.
  ASSERT_EQ(net_->candidateAddresses().size(), 2u);
  EXPECT_STREQ(net_->candidateAddresses()[1].c_str(), "10.1.2.4");
}

// The replacement has to reach the settings, the bound endpoint, the grid's local address and the
// hardware address together, since a stale one would disagree with the others.
TEST_F(NetTest, AnAddressNotOnTheHostIsReplacedByTheChosenOne) {
  net_->settings.address = "10.99.99.99";
  ob_test::LogCapture log;
  net_->configure();
  ASSERT_EQ(net_->status(), ob::NETWORK_Up);
  EXPECT_EQ(log.count("network interface is down: 10.99.99.99"), 1u);
  EXPECT_STREQ(net_->settings.address.c_str(), "127.0.0.1");
  EXPECT_EQ(std::string(net_->endpoint().c_str()), peer_endpoint("127.0.0.1"));
  EXPECT_STREQ(grid_->local_address.cstr, "127.0.0.1");
  EXPECT_STREQ(net_->hardwareAddress().c_str(), "02:00:00:00:00:01");
}

// A MAC that matches nothing is not a mere preference: there is no fallback to another interface.
TEST_F(NetTest, AMacOptionThatMatchesNoInterfaceKeepsTheNetworkDown) {
  net_->settings.mac = "66:66:66:66:66:66";
  net_->configure();
  EXPECT_EQ(net_->status(), ob::NETWORK_Down);
}

TEST_F(NetTest, ABindFailureIsReportedOncePerEndpoint) {
  void* ctx = zmq_ctx_new();
  // This socket occupies the port the network wants, so its bind fails while the address itself is
  // still usable. That is why the status is Starting and not Down.
  void* holder = zmq_socket(ctx, ZMQ_PULL);
  const int zero = 0;
  zmq_setsockopt(holder, ZMQ_LINGER, &zero, sizeof(zero));
  ASSERT_EQ(zmq_bind(holder, peer_endpoint("127.0.0.1").c_str()), 0);
  ob_test::LogCapture log;
  net_->configure();
  EXPECT_EQ(net_->status(), ob::NETWORK_Starting);
  net_->configure();  // the 5-second retry
  net_->open();
  // Three attempts have failed by now, two through configure and one through open, and they share
  // one log line.
  EXPECT_EQ(log.count_containing("failed to bind network router socket: " + peer_endpoint("127.0.0.1")), 1u);
  zmq_close(holder);
  // Closing a ZeroMQ socket finishes in the background. Terminating the context waits for it, so
  // the port is free before the network tries again.
  zmq_ctx_term(ctx);
  reopen([&] { net_->open(); });
}

TEST_F(NetTest, AnAddressThatLeavesTheHostClosesTheNetworkAndTheNextCheckReopens) {
  up();
  ifaces_ = {iface("eth0", "00:11:22:33:44:55", {"10.1.2.3"})};
  net_->configure();
  EXPECT_EQ(net_->status(), ob::NETWORK_Down);
  ifaces_ = {iface("eth-test", "02:00:00:00:00:01", {"127.0.0.1"})};
  reopen([&] { net_->configure(); });
}

TEST_F(NetTest, ManualNodesAreRefusedForTheOwnAddressAndConnectedByTheNextTick) {
  up();
  ob_test::LogCapture log;
  EXPECT_FALSE(net_->addManualNode(String("127.0.0.1")));
  EXPECT_EQ(log.count("manually added GRID node clashes with local address: 127.0.0.1"), 1u);
  ASSERT_TRUE(net_->addManualNode(String("127.0.0.4")));
  gridnode_t* n = node("127.0.0.4");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(query("SELECT is_manual FROM nodes WHERE address = '127.0.0.4'"), "1");
  // Adding the node stores it in the registry and database but opens nothing; the connection is
  // made by update.
  EXPECT_EQ(n->connection, nullptr);
  net_->update(0, TIMEUNIT_Zero);
  ASSERT_NE(n->connection, nullptr);
  EXPECT_STREQ(n->endpoint.cstr, peer_endpoint("127.0.0.4").c_str());
  EXPECT_EQ(status_of(n), "Pending");

  // Nobody answers: dropped when the response time runs out, back 5 s later.
  clock_->advance(grid_->options.node_timeout + 1, TIMEUNIT_Seconds);
  // One second past node_timeout is enough to drop the connection. The node record stays, so n
  // remains usable below.
  net_->update(0, TIMEUNIT_Zero);
  EXPECT_EQ(n->connection, nullptr);
  EXPECT_EQ(status_of(n), "Disconnected");
  // Six seconds clears the five-second wait before a reconnect.
  clock_->advance(6, TIMEUNIT_Seconds);
  net_->update(0, TIMEUNIT_Zero);
  EXPECT_NE(n->connection, nullptr);
}

TEST_F(NetTest, ClosingDisconnectsEveryPeerSoEachStartsANewSession) {
  up();
  ASSERT_TRUE(net_->addManualNode(String("127.0.0.4")));
  net_->update(0, TIMEUNIT_Zero);
  gridnode_t* n = node("127.0.0.4");
  ASSERT_NE(n->connection, nullptr);
  // Read before close, because the comparison at the end needs the number of the session that is
  // about to finish.
  const uint32_t session = msgsocket_session(n->socket);
  net_->close();
  EXPECT_EQ(n->connection, nullptr);
  EXPECT_EQ(net_->status(), ob::NETWORK_Down);
  reopen([&] { net_->configure(); });
  // The close counts as a disconnect, so the reconnect wait must pass before update connects the
  // peer again.
  clock_->advance(6, TIMEUNIT_Seconds);
  net_->update(0, TIMEUNIT_Zero);
  ASSERT_NE(n->connection, nullptr);
  EXPECT_NE(msgsocket_session(n->socket), session);
}

}  // namespace

// Discovery on loopback only: the listener bound on 127.0.0.1 through the
// route seam, datagrams from a stand-in peer socket, and what is sent when.
#include <gtest/gtest.h>

#include <optional>

#include "net_fixture.h"
#include "ob_test/log_capture.h"
// Qt keywords are macros: after the grid harness.
#include <QUdpSocket>

#include "ob/network/discovery.h"

namespace {

using namespace net_test;

class DiscoveryTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    up();
    discovery_ = std::make_unique<ob::DiscoveryManager>(*net_, *grid_);
    // Datagrams of this computer go back to its own listener only.
    discovery_->setRoute(QHostAddress("127.0.0.1"), {QHostAddress("127.0.0.1")});
    // Its texts need the context, which the base set-up attaches.
    settings_.emplace();
    settings_->enabled = true;
    settings_->port = port_;
  }
  void TearDown() override {
    discovery_.reset();
    settings_.reset();
    NetTest::TearDown();
  }
  // Sends the bytes from a stand-in peer socket; loopback queues a datagram
  // at the receiver before the send returns, so one read takes it.
  void from_peer(const Words& w, size_t size = 0) {
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress("127.0.0.2"), 0));
    const qint64 n = size != 0 ? qint64(size) : qint64(msg_num_bytes(grid_test::as_msg(w)));
    ASSERT_EQ(peer.writeDatagram(reinterpret_cast<const char*>(w.data()), n, QHostAddress("127.0.0.1"),
                                 static_cast<quint16>(port_)),
              n);
    discovery_->processPendingDatagrams();
  }
  Words datagram(const char* address, const char* mode = "P2P") {
    PeerMsg m;
    m.id = GRIDMSG_NetworkDiscovery;
    m.type = MSGTYPE_Event;
    m.flags = MSGFLAG_Untracked;
    m.address = address;
    m.endpoint = peer_endpoint(address);
    m.mode = mode;
    return build_peer(m);
  }

  std::unique_ptr<ob::DiscoveryManager> discovery_;
  std::optional<ob::DiscoverySettings> settings_;
};

TEST_F(DiscoveryTest, ManualModeOpensNoSocketAndSendsNothing) {
  settings_->mode = NETWORKDISCOVERYMODE_Manual;
  discovery_->updateSettings(*settings_);
  discovery_->update();
  EXPECT_FALSE(discovery_->isListening());
  EXPECT_EQ(discovery_->datagramsSent(), 0u);
}

TEST_F(DiscoveryTest, ADatagramFromAPeerConnectsItAndBrokenOnesAreDroppedWithOneLine) {
  discovery_->updateSettings(*settings_);
  ASSERT_TRUE(discovery_->isListening());
  ob_test::LogCapture log;
  from_peer(datagram("127.0.0.2"));
  ASSERT_NE(node("127.0.0.2"), nullptr);
  EXPECT_NE(node("127.0.0.2")->connection, nullptr);
  EXPECT_EQ(log.count("discovered GRID node at: " + peer_endpoint("127.0.0.2") + " (version v6.8)"), 1u);

  // A message whose last value points outside it: one line, nothing created.
  Words broken = datagram("127.0.0.3");
  const msgdata_t* root = msg_data(grid_test::as_msg(broken));
  const msgdata_t* last = nullptr;
  for (const msgdata_t* c = msgdata_next(root, nullptr); c != nullptr; c = msgdata_next(root, c)) last = c;
  const_cast<msgdata_t*>(last)->base_offset = 0x7ffffff0u;
  log.clear();
  from_peer(broken);
  EXPECT_EQ(log.count_containing("corrupt data detected from node: "), 1u);
  EXPECT_EQ(node("127.0.0.3"), nullptr);
  // Bytes that are no message at all (anything may broadcast on a port): silent.
  Words junk(16, 0x41414141u);
  log.clear();
  from_peer(junk, 64);
  EXPECT_EQ(log.count_containing("corrupt data"), 0u);
}

TEST_F(DiscoveryTest, SendingStopsOnceConnectedToOthersExceptForAMaster) {
  struct Case {
    const char* what;
    uint8_t mode;
    bool send_option;
    int32_t nodes_connected;
    bool sends;
  };
  const Case cases[] = {
      {"P2P alone", GRIDNETWORKMODE_P2P, true, 1, true},
      {"P2P connected to another", GRIDNETWORKMODE_P2P, true, 2, false},
      {"Slave connected to another", GRIDNETWORKMODE_Slave, true, 2, false},
      {"Master connected to others", GRIDNETWORKMODE_Master, true, 5, true},
      {"sending switched off: still listening", GRIDNETWORKMODE_P2P, false, 1, false},
  };
  for (const Case& c : cases) {
    settings_->network_mode = c.mode;
    settings_->send = c.send_option;
    discovery_->updateSettings(*settings_);
    grid_->summary.nodes_connected = c.nodes_connected;
    const uint32_t before = discovery_->datagramsSent();
    clock_->advance(6, TIMEUNIT_Seconds);  // the send timer has run out
    discovery_->update();
    EXPECT_TRUE(discovery_->isListening()) << c.what;
    EXPECT_EQ(discovery_->datagramsSent() > before, c.sends) << c.what;
    grid_->summary.nodes_connected = 0;
  }
  // Its own datagram came back to its own listener: the local node, never connected.
  discovery_->processPendingDatagrams();
  EXPECT_EQ(grid_->local_node->connection, nullptr);
  EXPECT_GT(grid_->local_node->num_discoveries, 0);
}

TEST_F(DiscoveryTest, TheListenerFollowsTheNetworkAndTheGroupOnlyInMulticast) {
  discovery_->updateSettings(*settings_);
  ASSERT_TRUE(discovery_->isListening());
  // A group change in Broadcast mode changes nothing.
  ob_test::LogCapture log;
  settings_->group = "239.1.1.1";
  discovery_->updateSettings(*settings_);
  EXPECT_EQ(log.count("stopped listener for GRID node broadcast"), 0u);
  // The network going down stops the listener at the next tick.
  net_->close();
  discovery_->update();
  EXPECT_FALSE(discovery_->isListening());
  settings_->enabled = false;
  discovery_->updateSettings(*settings_);
  EXPECT_FALSE(discovery_->isListening());
}

}  // namespace

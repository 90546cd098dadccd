#pragma once
// One node network over the grid harness: its interfaces come from a table the
// test fills (loopback addresses only), its PULL socket is bound on 127.0.0.1
// at a free port, and peers' frames are handed to it as the wire would.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

// Before any Qt header: Qt defines `emit` as a macro.
#include "grid/grid_harness.h"
#include "ob_test/free_port.h"
#include "ob_test/wait_until.h"
#include "ob/core/core_msg_names.h"
#include "ob/network/network.h"

#include <QCoreApplication>

namespace net_test {

using grid_test::Words;

using ob_test::free_port;

inline ob::NetworkInterfaceInfo iface(const char* name, const char* mac, std::vector<const char*> addresses,
                                      bool up = true) {
  ob::NetworkInterfaceInfo info;
  info.name = name;
  info.mac = mac;
  info.index = 1;
  info.up = up;
  for (const char* a : addresses) {
    ob::NetworkAddressEntry e;
    e.address = a;
    e.ipv4 = std::string(a).find(':') == std::string::npos;
    e.loopback = std::string(name) == "lo";  // the seam offers 127.0.0.x on other interfaces
    info.entries.push_back(e);
  }
  return info;
}

// What a peer puts into a frame.
struct PeerMsg {
  uint16_t id = GRIDMSG_NetworkPing;
  uint8_t type = MSGTYPE_Request;
  std::string address = "127.0.0.2";
  std::string endpoint;  // empty: none
  const char* version = "v6.8";
  const char* mode = "P2P";
  uint32_t src_session = 1;
  uint32_t dst_session = 0;
  uint32_t flags = 0;
};

inline Words build_peer(const PeerMsg& p) {
  Words w = grid_test::build(p.id, p.type, [&](msgbuilder_t& b) {
    bool ok = true;
    if (!p.address.empty()) ok = ok && msgbuilder_add_cstr(b, GRIDPARAM_NetworkAddress, p.address.c_str());
    if (!p.endpoint.empty()) ok = ok && msgbuilder_add_cstr(b, GRIDPARAM_NetworkEndpoint, p.endpoint.c_str());
    if (p.mode != nullptr) ok = ok && msgbuilder_add_cstr(b, GRIDPARAM_NetworkMode, p.mode);
    if (p.version != nullptr) ok = ok && msgbuilder_add_cstr(b, GRIDPARAM_NetworkVersion, p.version);
    return ok && msgbuilder_add_s64(b, GRIDPARAM_NetworkTimestamp, 1);
  });
  if (w.empty()) return w;
  msg_t* m = reinterpret_cast<msg_t*>(w.data());
  m->src_session = p.src_session;
  m->dst_session = p.dst_session;
  m->flags = p.flags;
  return w;
}

class NetTest : public grid_test::GridTest {
 protected:
  static void SetUpTestSuite() {
    // Qt's sockets want an application object on this thread.
    static int argc = 1;
    static char name[] = "network_test";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
  }
  void SetUp() override {
    GridTest::SetUp();
    msg_register_vocabulary();
    open();
    port_ = free_port();
    ifaces_ = {iface("eth-test", "02:00:00:00:00:01", {"127.0.0.1"}), iface("lo", "", {"127.0.0.1", "::1"})};
    net_ = std::make_unique<ob::Network>(*grid_);
    net_->ownVersion = "v6.8";
    net_->setInterfaceSource(&NetTest::list, this);
    net_->settings.enabled = true;
    net_->settings.port = port_;
    net_->settings.address = "127.0.0.1";
  }
  void TearDown() override {
    if (net_) net_->close();
    net_.reset();
    ifaces_.clear();  // its texts are core blocks: gone before the leak check
    GridTest::TearDown();
  }
  void up() {
    net_->configure();
    ASSERT_EQ(net_->status(), ob::NETWORK_Up);
  }
  // Opening again on the endpoint just closed: ZeroMQ releases the port in its
  // own thread, so the bind may be refused a few times (the 5-second check
  // retries the same way).
  template <class F>
  void reopen(F&& step) {
    step();
    ob_test::wait_until([&] {
      if (net_->status() == ob::NETWORK_Up) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      net_->open();
      return false;
    });
    ASSERT_EQ(net_->status(), ob::NETWORK_Up);
  }
  std::string peer_endpoint(const char* address) const {
    return std::string("tcp://") + address + ":" + std::to_string(port_);
  }
  // The frame as it comes off the wire; the bytes are the receiver's to change.
  bool frame(Words w) { return net_->receiveFrame(w.data(), w.size() * 4); }
  bool frame(const PeerMsg& p) { return frame(build_peer(p)); }
  gridnode_t* node(const char* address) { return grid_add_network_node(*grid_, String(address), false); }

  static std::vector<ob::NetworkInterfaceInfo> list(void* userctx) { return static_cast<NetTest*>(userctx)->ifaces_; }

  int port_ = 0;
  std::vector<ob::NetworkInterfaceInfo> ifaces_;
  std::unique_ptr<ob::Network> net_;
};

inline int count_containing(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace net_test

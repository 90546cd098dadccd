// A host on the LAN that floods the node network with frames it refuses: real
// ZeroMQ PUSH sockets on loopback addresses send to the network's PULL
// socket. One host's rejections make at most one line a second, that line
// counting the ones held back; another host is heard at once.
#include <zmq.h>

#include <random>
#include <string>
#include <vector>

#include "net_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using net_test::NetTest;
using net_test::PeerMsg;

class NetworkRejections : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    up();
    ctx_ = zmq_ctx_new();
  }
  void TearDown() override {
    for (void* s : sockets_) zmq_close(s);
    zmq_ctx_term(ctx_);
    NetTest::TearDown();
  }
  // A PUSH socket from `source` (a loopback address) to the network.
  void* host(const char* source) {
    void* s = zmq_socket(ctx_, ZMQ_PUSH);
    const int linger = 0;
    zmq_setsockopt(s, ZMQ_LINGER, &linger, sizeof(linger));
    const std::string endpoint = "tcp://" + std::string(source) + ":0;127.0.0.1:" + std::to_string(port_);
    EXPECT_EQ(zmq_connect(s, endpoint.c_str()), 0) << endpoint;
    sockets_.push_back(s);
    return s;
  }
  static void send(void* socket, const void* bytes, size_t size) {
    EXPECT_EQ(zmq_send(socket, bytes, size, 0), static_cast<int>(size));
  }
  // Reads until a line containing `part` was logged `count` times (hang
  // limit only).
  bool read_until(const ob_test::LogCapture& log, const std::string& part, size_t count) {
    for (int i = 0; i < 3000 && log.count_containing(part) < count; ++i) net_->readMessages(10, TIMEUNIT_Milliseconds);
    return log.count_containing(part) >= count;
  }

  void* ctx_ = nullptr;
  std::vector<void*> sockets_;
};

TEST_F(NetworkRejections, AFloodFromOneHostIsReportedOnceASecondWithACount) {
  ob_test::LogCapture log;
  void* flood = host("127.0.0.1");
  const char garbage[] = "not a message";
  for (int i = 0; i < 1000; ++i) send(flood, garbage, sizeof(garbage));
  // A frame the network takes, behind the flood: once its line is there,
  // the flood has been read.
  PeerMsg hello;
  hello.endpoint = peer_endpoint("127.0.0.2");
  const grid_test::Words words = net_test::build_peer(hello);
  send(flood, words.data(), words.size() * 4);
  ASSERT_TRUE(read_until(log, "added new GRID node endpoint", 1));
  EXPECT_EQ(log.count_containing("corrupt data detected from node"), 1u);

  // Another host, in the same second, is heard.
  void* other = host("127.0.0.3");
  send(other, garbage, sizeof(garbage));
  ASSERT_TRUE(read_until(log, "corrupt data detected from node", 2));

  // A second later the flooding host's next rejection is reported with the
  // count of those held back.
  clock_->advance_ms(1000);
  send(flood, garbage, sizeof(garbage));
  ASSERT_TRUE(read_until(log, "corrupt data detected from node", 3));
  EXPECT_EQ(log.count("corrupt data detected from node: 14 bytes (and 999 other rejections of this sender since the last report)"), 1u);
}

// Frames whose connection names no sending host (bytes that never made a
// proper greeting arrive so) are one sender together: a flood of them makes
// one line a second, however many connections carry it.
TEST_F(NetworkRejections, FramesOfNoNamedHostShareOneLineASecond) {
  ob_test::LogCapture log;
  std::mt19937 random(114);
  std::vector<uint32_t> junk(64 * 1024 / 4);
  auto junk_frame = [&] {
    for (uint32_t& word : junk) word = random();
    EXPECT_FALSE(net_->receiveFrame(junk.data(), 1 + random() % (junk.size() * 4), ""));
  };
  for (int i = 0; i < 1000; ++i) junk_frame();
  EXPECT_EQ(log.count_containing("corrupt data detected from node"), 1u);
  clock_->advance_ms(1000);
  junk_frame();
  EXPECT_EQ(log.count_containing("corrupt data detected from node"), 2u);
  EXPECT_EQ(log.count_containing("(and 999 other rejections of this sender since the last report)"), 1u);
}

}  // namespace

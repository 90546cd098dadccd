// The tick's wait on a real application block with the external API and the
// node network open on loopback: a tick with a long budget ends as soon as a
// request, a peer's frame or a message from another thread arrives, with it
// already served; a quiet tick waits out its budget; update(0) never waits.
// The limits below are far from any normal run: a tick that ends before half
// its budget was woken, one that ends later was not.
#include <gtest/gtest.h>
#include <zmq.h>
#include <zmq.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ob/api/api_external.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log_file.h"
#include "ob/network/network.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/free_port.h"
#include "ob_test/one_interface.h"
#include "ob_test/log_capture.h"
#include "ob_test/msgnode_testing.h"
#include "ob_test/temp_home.h"

namespace {

using Clock = std::chrono::steady_clock;

const productinfo_t kProduct = {"v6.8", "Quillon 6", "quillon6", "Quillon6", "Orbelle", "orbelle.example",
                                "com.orbelle.quillon6"};

const char kSetConfig[] =
    R"({"msg_type": "Request", "msg_id": "SetConfig", "msg_seq_num": 5, "msg_user_id": 6, )"
    R"("ConfigKey": "ob.resource_cache", "ConfigValue": "5"})";

constexpr int64_t kLongBudgetSeconds = 10;
constexpr auto kWokenWithin = std::chrono::seconds(5);
// How long the other side waits before it sends: the tick is in its wait by
// then on any machine that is not badly overloaded (and when it is not, the
// tick serves the arrival at its start, which the checks accept as well).
constexpr auto kSendAfter = std::chrono::milliseconds(200);

// The host offers the loopback address as a wired interface.
std::vector<ob::NetworkInterfaceInfo> loopback_interface(void*) { return ob_test::one_interface("test0", "127.0.0.1"); }

// A ZeroMQ socket of the test's own context (as another process would have),
// connected to the endpoint. With a linger, the end waits (that long at most)
// until what was sent has left.
struct Peer {
  void* context = zmq_ctx_new();
  void* socket = nullptr;
  Peer(int type, const std::string& endpoint, int linger = 0) {
    socket = zmq_socket(context, type);
    const int timeout = 10000;
    zmq_setsockopt(socket, ZMQ_LINGER, &linger, sizeof(linger));
    zmq_setsockopt(socket, ZMQ_RCVTIMEO, &timeout, sizeof(timeout));
    zmq_connect(socket, endpoint.c_str());
  }
  ~Peer() {
    zmq_close(socket);
    zmq_ctx_term(context);
  }
};

// Public: the table's senders and checks reach the run through the fixture.
class TickWake : public ob_test::ContextFixture {
 public:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = std::make_unique<ob_test::TempHome>();
    product_info_set(&kProduct);
    char* argv[] = {arg0_, nullptr};
    ASSERT_TRUE(args_parse(1, argv));
    log_open(kProduct.display_name, kProduct.version, 0);
    log_ = std::make_unique<ob_test::LogCapture>();
    block_ = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
    ASSERT_NE(block_, nullptr);
    app_context_set_block(block_);
    ob::AppContext ctx;
    ob::AppLogic& logic = ctx.logic();
    ASSERT_TRUE(logic.init());
    // No camera thread and no discovery: nothing but the test wakes the tick.
    logic.firstTick = false;
    logic.attachNetwork(&ctx.network(), nullptr);
    ctx.network().setInterfaceSource(&loopback_interface, nullptr);
    ob::Options& options = ctx.options();
    apiEndpoint_ = "tcp://127.0.0.1:" + std::to_string(ob_test::free_port());
    options.enableAPI = true;
    options.apiServerEndpoint = apiEndpoint_.c_str();
    options.apiPublisherEndpoint = "inproc://tick-wake-events";
    options.enableNetwork = true;
    options.networkPort = ob_test::free_port();
    options.networkAddress = "127.0.0.1";
    logic.update(0, TIMEUNIT_Zero);  // takes the options: both open
    ASSERT_NE(ctx.externalApi().serverSocket(), nullptr);
    ASSERT_EQ(ctx.network().status(), ob::NETWORK_Up);
    networkEndpoint_ = ctx.network().endpoint().c_str();
    node_ = std::make_unique<ob_test::RecordingNode>();
    ASSERT_TRUE(node_->attach());
  }
  void TearDown() override {
    if (block_ != nullptr) {
      node_.reset();  // detached before the shutdown counts what is left
      ob::AppContext().logic().shutdown();
      app_context_set_block(nullptr);
      app_context_release(block_);
    }
    log_.reset();
    args_reset();
    home_.reset();
    ContextFixture::TearDown();
  }

  // One tick with the long budget; its length.
  Clock::duration tick() {
    const auto start = Clock::now();
    ob::AppContext().logic().update(kLongBudgetSeconds, TIMEUNIT_Seconds);
    return Clock::now() - start;
  }

  char arg0_[8] = "quillon";
  std::unique_ptr<ob_test::TempHome> home_;
  std::unique_ptr<ob_test::LogCapture> log_;
  ob::appblock_t* block_ = nullptr;
  std::string apiEndpoint_;
  std::string networkEndpoint_;
  std::unique_ptr<ob_test::RecordingNode> node_;  // attached on the ticking thread
};

TEST_F(TickWake, EachSourceEndsTheWaitAndIsServedBeforeTheTickReturns) {
  struct Source {
    const char* what;
    std::function<void(TickWake&, std::string& reply)> send;  // on another thread
    std::function<bool(TickWake&)> served;                    // right after the tick
  };
  const Source sources[] = {
      {"an external API request",
       [](TickWake& t, std::string& reply) {
         Peer client(ZMQ_REQ, t.apiEndpoint_);
         std::this_thread::sleep_for(kSendAfter);
         zmq_send(client.socket, kSetConfig, sizeof(kSetConfig) - 1, 0);
         char buffer[1024] = {};
         const int n = zmq_recv(client.socket, buffer, sizeof(buffer) - 1, 0);
         if (n > 0) reply.assign(buffer, size_t(n) < sizeof(buffer) ? size_t(n) : sizeof(buffer) - 1);
       },
       [](TickWake&) { return ob::AppContext().externalApi().repliesOut() == 1; }},
      {"a frame from a peer",
       [](TickWake& t, std::string&) {
         Peer peer(ZMQ_PUSH, t.networkEndpoint_, 10000);
         std::this_thread::sleep_for(kSendAfter);
         const char junk[] = "not a message from any node";
         zmq_send(peer.socket, junk, sizeof(junk), 0);
       },
       [](TickWake& t) { return t.log_->count_containing("corrupt data detected from node: ") == 1; }},
      {"a message from another thread",
       [](TickWake& t, std::string&) {
         std::this_thread::sleep_for(kSendAfter);
         ob_test::TestMessage msg(TESTMSG_Test, 42);
         EXPECT_TRUE(msg_send(t.node_->id(), msg.get()));
       },
       [](TickWake& t) { return t.node_->seen.size() == 1 && t.node_->seen[0].value == 42; }},
  };
  for (const Source& source : sources) {
    SCOPED_TRACE(source.what);
    log_->clear();
    node_->seen.clear();
    std::string reply;
    auto sender = std::make_unique<ob_test::AttachedThread>([this, &source, &reply] { source.send(*this, reply); });
    const Clock::duration took = tick();
    EXPECT_LT(took, kWokenWithin);
    EXPECT_TRUE(source.served(*this)) << "served within the tick that it woke";
    sender->join();
    if (std::string(source.what) == "an external API request") {
      EXPECT_NE(reply.find("\"msg_result\": true"), std::string::npos) << reply;
    }
  }
}

TEST_F(TickWake, AQuietTickWaitsOutItsBudgetAfterAWakeUp) {
  // A message wakes one tick first; nothing is left to end the next one early
  // (a descriptor left readable would, and every tick after it).
  {
    ob_test::AttachedThread sender([this] {
      std::this_thread::sleep_for(kSendAfter);
      ob_test::TestMessage msg(TESTMSG_Test, 1);
      EXPECT_TRUE(msg_send(node_->id(), msg.get()));
    });
    EXPECT_LT(tick(), kWokenWithin);
  }
  ASSERT_EQ(node_->seen.size(), 1u);
  for (int i = 0; i < 2; ++i) {
    const auto start = Clock::now();
    ob::AppContext().logic().update(400, TIMEUNIT_Milliseconds);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(200)) << "tick " << i;
  }
}

TEST_F(TickWake, ZeroBudgetNeverWaitsButServesWhatHasArrived) {
  Peer client(ZMQ_REQ, apiEndpoint_);
  zmq_send(client.socket, kSetConfig, sizeof(kSetConfig) - 1, 0);
  Clock::duration longest{};
  const auto give_up = Clock::now() + std::chrono::seconds(kLongBudgetSeconds);
  while (ob::AppContext().externalApi().repliesOut() == 0 && Clock::now() < give_up) {
    const auto start = Clock::now();
    ob::AppContext().logic().update(0, TIMEUNIT_Zero);
    longest = std::max(longest, Clock::now() - start);
  }
  EXPECT_EQ(ob::AppContext().externalApi().repliesOut(), 1u);
  EXPECT_LT(longest, kWokenWithin);
  char buffer[1024] = {};
  EXPECT_GT(zmq_recv(client.socket, buffer, sizeof(buffer) - 1, 0), 0);
}

// A backlog from another thread (a round of many cameras' events) is handed
// over a budget at a time: what a handler sends to another node of the ticking
// thread (the grid's answer that the API passes on) is served at the next
// dispatch, not after the whole backlog.
TEST_F(TickWake, AnAnswerWithinTheThreadDoesNotWaitBehindABacklog) {
  constexpr uint32_t kBacklog = 300;
  ob_test::RecordingNode api;  // stands for the API's node on the ticking thread
  ASSERT_TRUE(api.attach());
  size_t handled_before_answer = 0;
  api.on = [&](msgnode_t&, const msg_t*) { handled_before_answer = node_->seen.size(); };
  node_->on = [&](msgnode_t&, const msg_t* msg) {
    if (ob_test::test_message_value(msg) == 1) {
      ob_test::TestMessage answer(TESTMSG_Test, 1000);
      EXPECT_TRUE(msg_send(api.id(), answer.get()));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // each event takes its time
  };
  {
    ob_test::AttachedThread sender([this] {
      for (uint32_t i = 1; i <= kBacklog; ++i) {
        ob_test::TestMessage msg(TESTMSG_Test, i);
        EXPECT_TRUE(msg_send(node_->id(), msg.get()));
      }
    });
  }
  const auto give_up = Clock::now() + std::chrono::seconds(kLongBudgetSeconds);
  while (node_->seen.size() < kBacklog && Clock::now() < give_up) ob::AppContext().logic().update(0, TIMEUNIT_Zero);
  ASSERT_EQ(api.seen.size(), 1u);
  ASSERT_EQ(node_->seen.size(), size_t(kBacklog));
  for (uint32_t i = 0; i < kBacklog; ++i) EXPECT_EQ(node_->seen[i].value, i + 1) << "in the order sent";
  EXPECT_LT(handled_before_answer, size_t(kBacklog / 2)) << "the answer waited for the backlog";
  node_->on = nullptr;
}

// One ZeroMQ context serves the API and the node network: a client in the
// network's context reaches the API over inproc, which only joins sockets of
// the same context.
TEST_F(TickWake, TheApiServesInTheNodeNetworksContext) {
  ob::AppContext ctx;
  ASSERT_NE(ctx.network().context(), nullptr);
  ctx.options().apiServerEndpoint = "inproc://tick-wake-api";
  version_raise(ctx.options().changeStamp);
  ctx.logic().update(0, TIMEUNIT_Zero);
  ASSERT_NE(ctx.externalApi().serverSocket(), nullptr);
  void* client = zmq_socket(ctx.network().context()->handle(), ZMQ_REQ);
  const int linger = 0, timeout = 10000;
  zmq_setsockopt(client, ZMQ_LINGER, &linger, sizeof(linger));
  zmq_setsockopt(client, ZMQ_RCVTIMEO, &timeout, sizeof(timeout));
  ASSERT_EQ(zmq_connect(client, "inproc://tick-wake-api"), 0);
  ASSERT_EQ(zmq_send(client, kSetConfig, sizeof(kSetConfig) - 1, 0), int(sizeof(kSetConfig) - 1));
  const auto give_up = Clock::now() + std::chrono::seconds(kLongBudgetSeconds);
  while (ctx.externalApi().repliesOut() == 0 && Clock::now() < give_up) ctx.logic().update(0, TIMEUNIT_Zero);
  EXPECT_EQ(ctx.externalApi().repliesOut(), 1u);
  char buffer[1024] = {};
  EXPECT_GT(zmq_recv(client, buffer, sizeof(buffer) - 1, 0), 0);
  zmq_close(client);
}

}  // namespace

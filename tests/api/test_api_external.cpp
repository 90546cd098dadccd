// The external server as a transport: one reply for every frame that arrives
// (also frames the JSON API cannot take), the strict request/reply order,
// which socket a settings change recreates, and what becomes of a request
// that was still unanswered when its socket went away.
#include <sys/mman.h>

#include <atomic>

#include "api_harness.h"
#include "ob/core/core_config.h"
#include "ob/network/network_frames.h"
#include "ob_test/fake_clock.h"
#include "ob_test/log_capture.h"

namespace {

using namespace api_test;

const char* const kSetConfig = R"({"msg_type": "Request", "msg_id": "SetConfig", "msg_seq_num": 1, "msg_user_id": 2,)"
                               R"( "ConfigKey": "ob.resource_cache", "ConfigValue": "5"})";

TEST(ExternalApiEndpoint, OnlyLoopbackAndLocalTransportsCountAsLocal) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"tcp://127.0.0.1:54544", true},     {"tcp://127.1.2.3:1", true},        {"tcp://localhost:5", true},
      {"tcp://[::1]:54544", true},         {"ipc:///tmp/quillon.sock", true},  {"inproc://api", true},
      {"tcp://*:54544", false},            {"tcp://0.0.0.0:54544", false},     {"tcp://192.168.1.20:54544", false},
      {"tcp://eth0:54544", false},         {"tcp://[::]:54544", false},        {"tcp://127.0.0.1.5:1", false},
      {"tcp://127.0.0.256:1", false},      {"tcp://127.0.0:1", false},         {"tcp://127..0.1:1", false},
      {"tcp://1270.0.0.1:1", false},       {"tcp://127.0.0.1", false},         {"tcp://:5", false},
      {"udp://127.0.0.1:5", false},        {"ws://127.0.0.1:5", false},        {"", false},
      {"tcp://127.0.0.1x:5", false},       {"tcp://localhost.example.com:5", false},
  };
  for (const auto& [endpoint, local] : cases)
    EXPECT_EQ(ob::externalapi_endpoint_is_local(endpoint), local) << endpoint;
  EXPECT_FALSE(ob::externalapi_endpoint_is_local(nullptr));
}

TEST_F(ApiTest, FramesTheApiCannotTakeGetTheFallbackReplyAndTheServerKeepsServing) {
  ob_test::LogCapture log;
  const std::string fallback = ob::EXTERNALAPI_FALLBACK_REPLY;
  EXPECT_EQ(fallback,
            R"({ "msg_type": "Reply", "msg_id": 0, "msg_seq_num": 0, "msg_result": false, )"
            R"("msg_error": "the request could not be handled" })");
  // An empty frame.
  send(client_, "");
  EXPECT_EQ(await(client_), fallback);
  EXPECT_EQ(server_->requestsIn(), 1u) << "the empty frame counts as a request";
  EXPECT_EQ(server_->repliesOut(), 1u);
  // A request of two frames.
  ASSERT_EQ(zmq_send(client_, kSetConfig, std::strlen(kSetConfig), ZMQ_SNDMORE), int(std::strlen(kSetConfig)));
  send(client_, kSetConfig);
  EXPECT_EQ(await(client_), fallback);
  // And the next request is served as usual.
  const Reply r = ask(kSetConfig);
  EXPECT_TRUE(r.result) << r.raw;
  EXPECT_EQ(server_->requestsIn(), 3u);
  EXPECT_EQ(server_->repliesOut(), 3u);
  // A client whose address the transport does not give (inproc here) shares
  // one line a second with every such client: the second rejection is said
  // only once that second has passed, never more often.
  EXPECT_TRUE(log.has("received an empty External API request"));
  EXPECT_LE(log.count_containing("received an External API request of several frames"), 1u);
}

// A request that waits on the camera thread holds only its own client: the
// server used to read nothing more until it was answered, so one Shoot (or a
// request nothing would ever answer) stopped the API for every client.
TEST_F(ApiTest, OtherClientsAreServedWhileARequestWaits) {
  hold_camera();
  void* second = connect(ZMQ_REQ, server_endpoint_);
  send(client_, request_json("Shoot", 1, 1, R"(, "CameraSelection": "All")"));
  for (int i = 0; i < 50 && held_.empty(); ++i) tick();
  ASSERT_EQ(held_.size(), 1u) << "the first request reached the camera thread";
  send(second, request_json("NetworkPing", 9, 10, R"(, "NetworkTimestamp": 77)"));
  const Reply ping = parse_reply(await(second));
  EXPECT_EQ(ping.id, "NetworkPing") << ping.raw;
  EXPECT_EQ(ping.seq, 9);
  EXPECT_TRUE(ping.result);
  send(second, kSetConfig);
  EXPECT_TRUE(parse_reply(await(second)).result) << "and again";
  EXPECT_EQ(recv_frame(client_, 0), "<none>") << "the first client still waits for its own reply";
  EXPECT_EQ(server_->numWaiting(), 1u);
  answer_held(true);
  const Reply first = parse_reply(await(client_));
  EXPECT_EQ(first.id, "Shoot");
  EXPECT_EQ(first.seq, 1);
  EXPECT_TRUE(first.result);
  EXPECT_EQ(server_->numWaiting(), 0u);
  EXPECT_EQ(server_->requestsIn(), server_->repliesOut());
}

// A clock that moves past a turn of the server at every reading: each
// update reads what has come and starts one request.
class TurnClock {
 public:
  TurnClock() : clock_{&ticks, &wall, &sleep, this}, now_(time_ticks()) { time_set_clock(&clock_); }
  ~TurnClock() { time_set_clock(nullptr); }
  TurnClock(const TurnClock&) = delete;
  TurnClock& operator=(const TurnClock&) = delete;

 private:
  static int64_t ticks(void* user) {
    const int64_t turn = time_to_ticks(ob::EXTERNALAPI_TURN_MS + 1, TIMEUNIT_Milliseconds);
    return static_cast<TurnClock*>(user)->now_.fetch_add(turn) + turn;
  }
  static int64_t wall(void*) { return 0; }
  static void sleep(void* user, int64_t n) { static_cast<TurnClock*>(user)->now_ += n; }
  timeclock_t clock_;
  std::atomic<int64_t> now_;
};

// A client whose request comes while it had none waiting has its turn before
// clients whose long requests have nearly earned theirs: a ping waits for the
// request being carried out, not for every long one queued (it used to wait
// for all of them, 300 ms and more in a flood of the largest requests).
TEST_F(ApiTest, APingGoesBeforeLongRequestsThatHaveNearlyEarnedTheirTurns) {
  const std::string padding(1 << 20, 'p');
  std::vector<void*> dealers;
  for (uint32_t n = 0; n < 3; ++n) {
    dealers.push_back(connect(ZMQ_DEALER, server_endpoint_));
    send(dealers.back(),
         request_json("NetworkPing", 10 + n, 4, R"(, "NetworkTimestamp": 1, "Padding": ")" + padding + "\""));
  }
  // One long request starts (which one is ZeroMQ's order of reading); the
  // other two are a turn short of theirs.
  {
    TurnClock clock;
    server_->update();
  }
  pump();
  zmq_pollitem_t items[3] = {};
  for (size_t n = 0; n < 3; ++n) items[n] = zmq_pollitem_t{dealers[n], 0, ZMQ_POLLIN, 0};
  ASSERT_EQ(zmq_poll(items, 3, 5000), 1) << "one long request is answered";
  std::vector<void*> waiting;
  for (size_t n = 0; n < 3; ++n) {
    if (items[n].revents == 0) waiting.push_back(dealers[n]);
    else EXPECT_TRUE(parse_reply(recv_frame(dealers[n], 0)).result);
  }
  send(client_, request_json("NetworkPing", 9, 10, R"(, "NetworkTimestamp": 77)"));
  {
    TurnClock clock;
    server_->update();
  }
  pump();
  const Reply ping = parse_reply(recv_frame(client_, 5000));
  EXPECT_EQ(ping.seq, 9) << ping.raw.substr(0, 200);
  EXPECT_TRUE(ping.result) << ping.raw.substr(0, 200);
  for (void* d : waiting) EXPECT_EQ(recv_frame(d, 0), "<none>") << "the long requests wait for the ping";
  for (void* d : waiting) {
    const Reply long_reply = parse_reply(await(d));
    EXPECT_EQ(long_reply.id, "NetworkPing") << long_reply.raw.substr(0, 200);
    EXPECT_TRUE(long_reply.result);
  }
  EXPECT_EQ(server_->requestsIn(), server_->repliesOut());
}

// New turns do not starve the others: a long request starts though another
// client sends its next short request as soon as each is answered, which
// always gives that client a new turn.
TEST_F(ApiTest, ALongRequestStartsBetweenRequestsOfAClientThatHadNoneWaiting) {
  void* dealer = connect(ZMQ_DEALER, server_endpoint_);
  send(dealer, request_json("NetworkPing", 1, 4,
                            R"(, "NetworkTimestamp": 1, "Padding": ")" + std::string(1 << 20, 'p') + "\""));
  pump();
  std::string long_reply = "<none>";
  for (uint32_t n = 0; n < 4 && long_reply == "<none>"; ++n) {
    send(client_, request_json("NetworkPing", 100 + n, 10, R"(, "NetworkTimestamp": 77)"));
    {
      TurnClock clock;
      server_->update();
    }
    pump();
    long_reply = recv_frame(dealer, 0);
    if (long_reply == "<none>") EXPECT_EQ(parse_reply(recv_frame(client_, 5000)).seq, 100 + n);
  }
  ASSERT_NE(long_reply, "<none>") << "the long request waits behind every short one";
  EXPECT_TRUE(parse_reply(long_reply).result) << long_reply.substr(0, 200);
}

// Each reply goes to the client that asked, whatever order they finish in;
// a DEALER client is answered with the envelope it sent (with or without the
// empty delimiter a REQ socket adds).
TEST_F(ApiTest, EachReplyGoesToTheClientThatAskedInTheOrderTheyFinish) {
  hold_camera();
  void* dealer = connect(ZMQ_DEALER, server_endpoint_);
  void* bare = connect(ZMQ_DEALER, server_endpoint_);
  send(client_, request_json("Shoot", 1, 0, R"(, "CameraSelection": "All")"));
  const std::string second = request_json("Shoot", 2, 0, R"(, "CameraSelection": "All")");
  ASSERT_EQ(zmq_send(dealer, "", 0, ZMQ_SNDMORE), 0);
  send(dealer, second);
  for (int i = 0; i < 50 && held_.size() < 2; ++i) tick();
  ASSERT_EQ(held_.size(), 2u);
  // The second finishes first.
  const msg_t older = held_[0];
  held_.erase(held_.begin());
  answer_held(false);
  for (int i = 0; i < 50; ++i) tick();
  EXPECT_EQ(recv_frame(dealer, 1000), "") << "the delimiter comes back first";
  const Reply to_dealer = parse_reply(recv_frame(dealer, 1000));
  EXPECT_EQ(to_dealer.seq, 2) << to_dealer.raw;
  EXPECT_FALSE(to_dealer.result);
  EXPECT_EQ(recv_frame(client_, 0), "<none>");
  held_.push_back(older);
  answer_held(true);
  const Reply to_req = parse_reply(await(client_));
  EXPECT_EQ(to_req.seq, 1);
  EXPECT_TRUE(to_req.result);
  // Without a delimiter: the reply comes as the one frame it is.
  send(bare, kSetConfig);
  const Reply plain = parse_reply(await(bare));
  EXPECT_EQ(plain.id, "SetConfig") << plain.raw;
  EXPECT_TRUE(plain.result);
}

// Requests waiting for their replies are bounded per client: one past its
// client's share is answered at once with the busy reply, which carries the
// request's own numbers where its text gives them, while another client is
// served as before; the client is served again once one is answered.
TEST_F(ApiTest, ARequestPastItsClientsShareGetsTheBusyReplyAndOthersAreServed) {
  hold_camera();
  server_->setMaxWaiting(2);
  void* dealer = connect(ZMQ_DEALER, server_endpoint_);
  void* other = connect(ZMQ_REQ, server_endpoint_);
  send(dealer, request_json("Shoot", 1, 0, R"(, "CameraSelection": "All")"));
  send(dealer, request_json("Shoot", 2, 0, R"(, "CameraSelection": "All")"));
  for (int i = 0; i < 50 && held_.size() < 1; ++i) tick();
  ASSERT_EQ(held_.size(), 1u) << "the client's first request runs, its second waits behind it";
  struct Case {
    std::string frame;
    const char* id;
    int64_t seq, user;
  } cases[] = {
      {kSetConfig, "SetConfig", 1, 2},
      {request_json("Shoot", 4000000000u, 4294967295u, R"(, "CameraSelection": "All")"), "Shoot", 4000000000, 4294967295},
      {R"({"msg_id": "NoSuchRequest", "msg_seq_num": 9})", "NoSuchRequest", 9, 0},
      {R"({"msg_id": "SetConfig", "msg_seq_num": 4294967296, "msg_user_id": -1})", "SetConfig", 0, 0},
      {R"({"msg_id": "SetConfig", "msg_seq_num": 5,)", "", 0, 0},  // not JSON: nothing to read
      {"[\"SetConfig\", 5]", "", 0, 0},
  };
  for (const Case& c : cases) {
    send(dealer, c.frame);
    const Reply busy = parse_reply(await(dealer));
    ASSERT_TRUE(busy.parsed) << busy.raw;
    EXPECT_EQ(busy.type, "Reply") << busy.raw;
    EXPECT_EQ(busy.id, c.id) << busy.raw;
    EXPECT_EQ(busy.seq, c.seq) << busy.raw;
    EXPECT_EQ(busy.user, c.user) << busy.raw;
    EXPECT_FALSE(busy.result) << busy.raw;
    EXPECT_EQ(busy.error, ob::EXTERNALAPI_BUSY_ERROR) << busy.raw;
  }
  // Another client's requests: its own share, untouched by the first's.
  send(other, request_json("NetworkPing", 9, 10, R"(, "NetworkTimestamp": 77)"));
  const Reply ping = parse_reply(await(other));
  EXPECT_TRUE(ping.result) << ping.raw;
  EXPECT_EQ(ping.id, "NetworkPing");
  send(other, request_json("Shoot", 3, 0, R"(, "CameraSelection": "All")"));
  for (int i = 0; i < 50 && held_.size() < 2; ++i) tick();
  EXPECT_EQ(held_.size(), 2u) << "a request past its client's share is not carried out; another's is";
  answer_held(true);
  EXPECT_TRUE(parse_reply(await(other)).result);
  EXPECT_EQ(parse_reply(await(dealer)).seq, 1);
  for (int i = 0; i < 50 && held_.empty(); ++i) tick();
  answer_held(true);
  EXPECT_EQ(parse_reply(await(dealer)).seq, 2);
  send(dealer, kSetConfig);
  EXPECT_TRUE(parse_reply(await(dealer)).result);
  EXPECT_EQ(server_->requestsIn(), server_->repliesOut());
}

// One client's requests are carried out one at a time in the order it sent
// them, so its replies come in that order, whatever each takes: a request
// answered at once waits for the slow one before it. Other clients are not
// held by it.
TEST_F(ApiTest, AClientsRepliesComeInTheOrderItSentItsRequests) {
  hold_camera();
  void* dealer = connect(ZMQ_DEALER, server_endpoint_);
  send(dealer, request_json("Shoot", 1, 0, R"(, "CameraSelection": "All")"));
  send(dealer, request_json("NetworkPing", 2, 0, R"(, "NetworkTimestamp": 77)"));
  send(dealer, R"({"msg_id": "NoSuchRequest", "msg_seq_num": 3})");
  send(dealer, kSetConfig);  // seq 1 too: told apart by its id
  for (int i = 0; i < 50 && held_.empty(); ++i) tick();
  ASSERT_EQ(held_.size(), 1u);
  for (int i = 0; i < 20; ++i) tick();
  EXPECT_EQ(recv_frame(dealer, 0), "<none>") << "nothing overtakes the slow first request";
  const Reply other = ask(request_json("NetworkPing", 8, 0, R"(, "NetworkTimestamp": 77)"));
  EXPECT_TRUE(other.result) << "another client is served meanwhile: " << other.raw;
  answer_held(true);
  std::vector<std::string> order;
  for (int n = 0; n < 4; ++n) {
    const Reply r = parse_reply(await(dealer));
    order.push_back(r.id + " " + std::to_string(r.seq));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"Shoot 1", "NetworkPing 2", "NoSuchRequest 3", "SetConfig 1"}));
  EXPECT_EQ(server_->requestsIn(), server_->repliesOut());
}

// A request the grid never answers (a camera thread that stopped) fails once
// its bound has passed, naming the time-out; the grid's reply, should it come
// after all, answers nothing, and the client's next request is served.
TEST_F(ApiTest, ARequestTheGridNeverAnswersFailsNamingTheTimeOut) {
  ob_test::FakeClock clock;
  hold_camera();
  api_->replyLimitMs = 40 * 1000;  // with NodeTimeout's 20 s: 60 s
  send(client_, request_json("Shoot", 3, 4, R"(, "CameraSelection": "All")"));
  for (int i = 0; i < 50 && held_.empty(); ++i) tick();
  ASSERT_EQ(held_.size(), 1u);
  clock.advance_ms(60 * 1000 - 1);
  for (int i = 0; i < 5; ++i) tick();
  EXPECT_EQ(recv_frame(client_, 0), "<none>") << "within the bound";
  ob_test::LogCapture log;
  clock.advance_ms(1);
  const Reply r = parse_reply(await(client_));
  EXPECT_EQ(r.id, "Shoot") << r.raw;
  EXPECT_EQ(r.seq, 3);
  EXPECT_FALSE(r.result);
  EXPECT_EQ(r.error, "Shoot timed out after 60 s: no reply from the cameras or computers of the grid");
  EXPECT_EQ(api_->numPending(), 0u);
  EXPECT_EQ(log.count_containing("API request Shoot timed out after 60 s"), 1u);
  answer_held(true);
  for (int i = 0; i < 20; ++i) tick();
  EXPECT_EQ(recv_frame(client_, 0), "<none>") << "one reply per request";
  EXPECT_TRUE(ask(kSetConfig).result);
  EXPECT_TRUE(log.assert_expressions().empty());
}

TEST_F(ApiTest, ChangingThePublisherKeepsTheServerAndItsPendingRequest) {
  ob_test::LogCapture log;
  hold_camera();
  void* server_socket = server_->serverSocket();
  void* publisher_socket = server_->publisherSocket();
  send(client_, request_json("Shoot", 5, 6, R"(, "CameraSelection": "All")"));
  for (int i = 0; i < 50 && held_.empty(); ++i) tick();
  ASSERT_EQ(held_.size(), 1u);

  const std::string moved = publisher_endpoint_ + "-moved";
  configure(true, server_endpoint_, moved);
  EXPECT_EQ(server_->serverSocket(), server_socket) << "the server socket stays";
  EXPECT_NE(server_->publisherSocket(), publisher_socket);
  EXPECT_STREQ(server_->publisherEndpoint().c_str(), moved.c_str());
  EXPECT_EQ(log.count_containing("opened External API req/rep server"), 0u);
  EXPECT_EQ(log.count("opened External API event publisher on: " + moved), 1u);

  answer_held(true);
  const Reply r = parse_reply(await(client_));
  EXPECT_EQ(r.id, "Shoot");
  EXPECT_EQ(r.seq, 5);
  EXPECT_TRUE(r.result);
  EXPECT_EQ(server_->requestsIn(), server_->repliesOut());
}

TEST_F(ApiTest, TurningTheApiOffAndOnRecreatesBothSockets) {
  ob_test::LogCapture log;
  configure(false, server_endpoint_, publisher_endpoint_);
  EXPECT_FALSE(server_->isOpen());
  EXPECT_EQ(server_->serverSocket(), nullptr);
  EXPECT_EQ(server_->publisherSocket(), nullptr);
  EXPECT_TRUE(log.has("closed External API"));
  configure(true, server_endpoint_, publisher_endpoint_);
  EXPECT_TRUE(server_->isOpen());
  EXPECT_EQ(log.count("opened External API req/rep server on:  " + server_endpoint_), 1u);
  EXPECT_EQ(log.count("opened External API event publisher on: " + publisher_endpoint_), 1u);
  void* client = connect(ZMQ_REQ, server_endpoint_);
  send(client, kSetConfig);
  EXPECT_TRUE(parse_reply(await(client)).result);
}

TEST_F(ApiTest, WithoutAContextNothingOpens) {
  configure(false, server_endpoint_, publisher_endpoint_);
  ob_test::LogCapture log;
  configure(true, server_endpoint_, publisher_endpoint_, false);
  EXPECT_FALSE(server_->isOpen());
  EXPECT_EQ(server_->serverSocket(), nullptr);
  EXPECT_EQ(server_->publisherSocket(), nullptr);
  EXPECT_TRUE(log.has("failed to open External API"));
  EXPECT_EQ(log.count_containing("opened External API"), 0u);
}

TEST_F(ApiTest, ALateReplyForAClosedSocketIsDroppedAndTheNewSocketServesAfresh) {
  ob_test::LogCapture log;
  hold_camera();
  send(client_, request_json("Shoot", 5, 6, R"(, "CameraSelection": "All")"));
  for (int i = 0; i < 50 && held_.empty(); ++i) tick();
  ASSERT_EQ(held_.size(), 1u);
  ASSERT_EQ(server_->requestsIn(), 1u);
  // The server closes with the request unanswered and opens again.
  configure(false, server_endpoint_, publisher_endpoint_);
  configure(true, server_endpoint_, publisher_endpoint_);
  EXPECT_EQ(server_->requestsIn(), 0u) << "counters start afresh with the new socket";
  EXPECT_EQ(server_->repliesOut(), 0u);

  void* fresh = connect(ZMQ_REQ, server_endpoint_);
  send(fresh, kSetConfig);
  const Reply served = parse_reply(await(fresh));
  EXPECT_EQ(served.id, "SetConfig") << "the new socket reads at once";
  EXPECT_TRUE(served.result);

  // A second request now waits on the camera thread; then the old one's reply comes.
  send(fresh, request_json("Shoot", 7, 8, R"(, "CameraSelection": "All")"));
  for (int i = 0; i < 50 && held_.size() < 2; ++i) tick();
  ASSERT_EQ(held_.size(), 2u);
  const msg_t newer = held_[1];
  held_.pop_back();
  answer_held(true);  // the old request's reply
  for (int i = 0; i < 20; ++i) tick();
  EXPECT_EQ(recv_frame(fresh, 0), "<none>") << "the old reply is never sent on the new socket";
  EXPECT_EQ(server_->repliesOut(), 1u);
  EXPECT_TRUE(log.has("discarding a late reply to a request read on an earlier External API server socket"));
  held_.push_back(newer);
  answer_held(false);
  const Reply own = parse_reply(await(fresh));
  EXPECT_EQ(own.seq, 7) << "the client gets the reply to its own request";
  EXPECT_FALSE(own.result);
}

TEST_F(ApiTest, AnEndpointBeyondLoopbackIsWarnedAbout) {
  ob_test::LogCapture log;
  // A documentation address: nothing on this computer has it, so the bind is
  // refused and nothing is opened to any network.
  configure(true, "tcp://192.0.2.1:54544", publisher_endpoint_);
  EXPECT_EQ(log.count_containing("it accepts commands from the network without authentication"), 1u);
  EXPECT_EQ(log.count_containing("failed to bind External API server socket"), 1u);
  log.clear();
  configure(true, server_endpoint_, "tcp://127.0.0.1:*");
  EXPECT_EQ(log.count_containing("open to the network"), 0u) << "loopback and inproc are local";
}

}  // namespace

namespace {

// The client's connection events, as its socket monitor reports them.
class ConnectionWatch {
 public:
  ConnectionWatch(void* ctx, void* socket, const std::string& name) {
    const std::string endpoint = "inproc://monitor-" + name;
    EXPECT_EQ(zmq_socket_monitor(socket, endpoint.c_str(), ZMQ_EVENT_CONNECTED | ZMQ_EVENT_DISCONNECTED), 0);
    pair_ = zmq_socket(ctx, ZMQ_PAIR);
    const int linger = 0;
    zmq_setsockopt(pair_, ZMQ_LINGER, &linger, sizeof(linger));
    EXPECT_EQ(zmq_connect(pair_, endpoint.c_str()), 0);
  }
  ~ConnectionWatch() { zmq_close(pair_); }
  // The next event, or 0 when none came within `ms` (a hang guard).
  uint16_t next(long ms) {
    const std::string head = recv_frame(pair_, ms);
    if (head == "<none>" || head.size() < 2) return 0;
    recv_frame(pair_, ms);  // the endpoint frame
    return static_cast<uint16_t>(static_cast<uint8_t>(head[0]) | static_cast<uint8_t>(head[1]) << 8);
  }

 private:
  void* pair_ = nullptr;
};

std::string too_long_error(int64_t size) {
  String error;
  string_printf(error, ob::EXTERNALAPI_TOO_LONG_ERROR, static_cast<unsigned long long>(size),
                static_cast<unsigned long long>(ob::EXTERNALAPI_MAX_REQUEST_BYTES));
  return error.c_str();
}

// Memory no byte of which can be read: a frame over it shows whether the
// server touches a frame's bytes (any copy or scan stops the test).
class Unreadable {
 public:
  explicit Unreadable(size_t size) : size_(size) {
    data_ = mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    EXPECT_NE(data_, MAP_FAILED);
  }
  ~Unreadable() {
    if (data_ != MAP_FAILED) munmap(data_, size_);
  }
  // Sends it as one frame without a copy (inproc hands the frame itself over);
  // `released` is set once the receiver lets it go.
  void send(void* socket, std::atomic<bool>& released) {
    zmq_msg_t frame;
    ASSERT_EQ(zmq_msg_init_data(&frame, data_, size_, &Unreadable::release, &released), 0);
    ASSERT_EQ(zmq_msg_send(&frame, socket, 0), static_cast<int>(size_));
  }

 private:
  static void release(void*, void* hint) { static_cast<std::atomic<bool>*>(hint)->store(true); }
  size_t size_;
  void* data_;
};

std::string bound_endpoint(void* socket) {
  char text[256] = {};
  size_t size = sizeof(text) - 1;
  zmq_getsockopt(socket, ZMQ_LAST_ENDPOINT, text, &size);
  return text;
}

}  // namespace

// Over TCP on loopback, where the cap on a frame holds (ZeroMQ checks it as
// the frame comes in): a frame of exactly the cap is answered (refused by its
// size), one byte more cuts the client off without a reply, as the README
// says, and the server goes on serving other clients.
TEST_F(ApiTest, AFrameOverTheCapCutsTheClientOffAndTheServerKeepsServing) {
  configure(true, "tcp://127.0.0.1:*", publisher_endpoint_);
  const std::string endpoint = bound_endpoint(server_->serverSocket());
  ASSERT_EQ(endpoint.rfind("tcp://127.0.0.1:", 0), 0u) << endpoint;

  void* at_cap = connect(ZMQ_REQ, endpoint);
  send(at_cap, std::string(static_cast<size_t>(ob::EXTERNALAPI_MAX_FRAME_BYTES), 'x'));
  // Hang guards, generous: 32 MiB takes seconds on a loaded machine.
  const Reply taken = parse_reply(await(at_cap, 20000));
  EXPECT_EQ(taken.error, too_long_error(ob::EXTERNALAPI_MAX_FRAME_BYTES)) << taken.raw.substr(0, 200);
  EXPECT_EQ(server_->requestsIn(), 1u);

  // Watched before it connects, so the watch sees the connection made.
  void* over = zmq_socket(ctx_, ZMQ_REQ);
  sockets_.push_back(over);
  const int linger = 0;
  zmq_setsockopt(over, ZMQ_LINGER, &linger, sizeof(linger));
  ConnectionWatch watch(ctx_, over, "over-the-cap");
  ASSERT_EQ(zmq_connect(over, endpoint.c_str()), 0);
  ASSERT_EQ(watch.next(60000), ZMQ_EVENT_CONNECTED);
  send(over, std::string(static_cast<size_t>(ob::EXTERNALAPI_MAX_FRAME_BYTES) + 1, 'x'));
  uint16_t event = 0;
  for (int i = 0; i < 20000 && event == 0; ++i) {
    tick();
    event = watch.next(i < 20 ? 0 : 5);
  }
  EXPECT_EQ(event, ZMQ_EVENT_DISCONNECTED) << "the server dropped the connection";
  tick();
  EXPECT_EQ(recv_frame(over, 0), "<none>") << "no reply comes to a frame that was never read";
  EXPECT_EQ(server_->requestsIn(), 1u);
  EXPECT_EQ(server_->repliesOut(), 1u);

  void* next = connect(ZMQ_REQ, endpoint);
  send(next, kSetConfig);
  const Reply served = parse_reply(await(next, 20000));
  EXPECT_TRUE(served.result) << served.raw;
  EXPECT_EQ(server_->requestsIn(), 2u);
  EXPECT_EQ(server_->repliesOut(), 2u);
}

namespace {

// A frame past the largest request is refused by its size alone: none of its
// bytes is copied or read (they cannot be), whatever it holds; the reply names
// its size and the bound, and the client's next request is served. A frame of
// the largest request is read.
TEST_F(ApiTest, AFrameLongerThanTheLargestRequestIsRefusedByItsSizeUnread) {
  const size_t bound = static_cast<size_t>(ob::EXTERNALAPI_MAX_REQUEST_BYTES);
  EXPECT_GT(ob::EXTERNALAPI_MAX_FRAME_BYTES, ob::EXTERNALAPI_MAX_REQUEST_BYTES)
      << "frames between the two bounds are answered";
  for (const size_t size : {bound + 1, size_t(ob::EXTERNALAPI_MAX_FRAME_BYTES)}) {
    Unreadable frame(size);
    std::atomic<bool> released{false};
    frame.send(client_, released);
    const Reply r = parse_reply(await(client_));
    EXPECT_EQ(r.error, too_long_error(int64_t(size))) << r.raw;
    EXPECT_EQ(r.id, "");
    EXPECT_EQ(r.seq, 0);
    EXPECT_FALSE(r.result);
    EXPECT_TRUE(released.load()) << "the server holds nothing of the frame once it is answered";
  }
  const Reply at_bound = ask(std::string(bound, ' '));
  EXPECT_EQ(at_bound.error, ob::API_ERROR_NOT_JSON) << "a frame of the bound is read: " << at_bound.raw.substr(0, 200);
  EXPECT_TRUE(ask(kSetConfig).result);
  EXPECT_EQ(server_->requestsIn(), server_->repliesOut());
}

}  // namespace

namespace {

// A client's replies count while ZeroMQ holds them (over inproc: until the
// client reads them). Past the bound, a long reply goes as the short failure
// naming it, under the request's header, and a short one as it is; the
// program warns once. Once the client has read, long replies go again.
TEST_F(ApiTest, PastItsBoundAClientsLongRepliesAreWithheldUntilItReads) {
  ob_test::LogCapture log;
  hold_camera();
  const std::string long_reply = R"({"msg_type": "Reply", "x": ")" + std::string(10000, 'y') + "\"}";
  const uint64_t size = long_reply.size();
  server_->setMaxHeldReplyBytes(3 * size);
  void* d = connect(ZMQ_DEALER, server_endpoint_);
  const std::string short_reply = R"({"msg_type": "Reply", "short": true})";
  // Each request is held by the camera thread; the server's reply to it is
  // the one given here.
  for (uint32_t seq = 1; seq <= 5; ++seq) reply_to_held_shoot(d, seq, seq == 5 ? short_reply : long_reply);
  // Three long replies unread (short ones are bounded by ZeroMQ's count).
  EXPECT_EQ(server_->heldReplyBytes(), 3 * size);
  String withheld;
  string_printf(withheld, ob::EXTERNALAPI_WITHHELD_ERROR, static_cast<unsigned long long>(3 * size),
                static_cast<unsigned long long>(3 * size), static_cast<unsigned long long>(size));
  std::vector<std::string> got;
  for (int n = 0; n < 5; ++n) got.push_back(recv_frame(d, 2000));
  for (int n = 0; n < 3; ++n) EXPECT_EQ(got[n], long_reply) << "reply " << n + 1 << " fits the bound";
  const Reply refused = parse_reply(got[3]);
  EXPECT_EQ(refused.error, withheld.c_str()) << refused.raw;
  EXPECT_EQ(refused.id, "Shoot");
  EXPECT_EQ(refused.seq, 4);
  EXPECT_EQ(refused.user, 9);
  EXPECT_FALSE(refused.result);
  EXPECT_EQ(got[4], short_reply) << "a short reply is never withheld";
  EXPECT_EQ(log.count_containing("replies to External API client"), 1u);
  EXPECT_EQ(server_->heldReplyBytes(), 0u) << "read, nothing is held";
  reply_to_held_shoot(d, 6, long_reply);
  EXPECT_EQ(recv_frame(d, 2000), long_reply) << "once read, long replies go again";
  EXPECT_EQ(log.count_containing("replies to External API client"), 1u) << "said once";
}

// A reply of megabytes goes in a buffer of the frame pool, given back once
// the client has it and taken again for the next: each used to be a fresh
// allocation, every page of it faulted in on the main thread.
TEST_F(ApiTest, LongRepliesReuseTheFramePoolsBuffers) {
  hold_camera();
  ob::netframe_pool_trim();
  const std::string long_reply = R"({"msg_type": "Reply", "x": ")" + std::string(2 << 20, 'y') + "\"}";
  void* d = connect(ZMQ_DEALER, server_endpoint_);
  for (uint32_t seq = 1; seq <= 3; ++seq) {
    ASSERT_NO_FATAL_FAILURE(reply_to_held_shoot(d, seq, long_reply));
    EXPECT_EQ(recv_frame(d, 2000), long_reply);
    size_t buffers = 0;
    size_t bytes = 0;
    ob::netframe_pool_stats(buffers, bytes);
    EXPECT_EQ(buffers, 1u) << "reply " << seq << ": its buffer is back in the pool, the one buffer each time";
    EXPECT_GE(bytes, long_reply.size());
  }
  ob::netframe_pool_trim();
}

// A client that sends before it reads: up to its bound of unread replies
// every request is answered, refusals too; past it a request is neither
// carried out nor answered, and the program says so once. Replies used to go
// until ZeroMQ's queue was full and then vanish without a word, their
// requests carried out.
TEST_F(ApiTest, PastItsUnreadRepliesAClientsRequestsAreDroppedNotCarriedOutAndSaidOnce) {
  ob_test::LogCapture log;
  server_->setMaxUnreadReplies(3);
  void* d = connect(ZMQ_DEALER, server_endpoint_);
  auto set = [&](uint32_t seq) {
    send(d, request_json("SetConfig", seq, 0,
                         R"(, "ConfigKey": "ob.resource_cache", "ConfigValue": ")" + std::to_string(seq) + "\""));
  };
  for (uint32_t seq = 1; seq <= 2; ++seq) set(seq);
  send(d, "not JSON");  // a refusal counts as any reply does
  for (uint32_t seq = 4; seq <= 6; ++seq) set(seq);
  for (int i = 0; i < 20; ++i) tick();
  EXPECT_EQ(server_->requestsIn(), 3u) << "the requests past the bound were dropped unread";
  EXPECT_EQ(server_->repliesOut(), 3u);
  Config config;
  config.init("ob.resource_cache"_str, ""_str);
  EXPECT_STREQ(string_cstr(config.get()), "2") << "a dropped request is not carried out";
  EXPECT_EQ(log.count_containing("its further requests are dropped unanswered"), 1u);
  EXPECT_EQ(parse_reply(recv_frame(d, 2000)).seq, 1);
  EXPECT_EQ(parse_reply(recv_frame(d, 2000)).seq, 2);
  EXPECT_EQ(parse_reply(recv_frame(d, 2000)).error, "request is not valid JSON");
  EXPECT_EQ(recv_frame(d, 0), "<none>") << "nothing past the bound";
  // Read, the client is served again; the episode's end says how many went.
  set(7);
  EXPECT_EQ(parse_reply(await(d)).seq, 7);
  EXPECT_STREQ(string_cstr(config.get()), "7");
  EXPECT_EQ(log.count_containing("3 requests were dropped"), 1u);
  EXPECT_EQ(log.count_containing("its further requests are dropped unanswered"), 1u) << "said once";
}

// Past what all clients together may hold, a client that reads its replies
// gets the busy reply to each further request, and is served again once the
// others have read: its requests used to be dropped unanswered, so that a REQ
// client waited for ever.
TEST_F(ApiTest, PastAllClientsBytesAReadingClientGetsTheBusyReplyNotSilence) {
  ob_test::LogCapture log;
  hold_camera();
  const std::string long_reply = R"({"msg_type": "Reply", "x": ")" + std::string(10000, 'y') + "\"}";
  server_->setAllBytes(long_reply.size());
  void* stalled = connect(ZMQ_DEALER, server_endpoint_);
  ASSERT_NO_FATAL_FAILURE(reply_to_held_shoot(stalled, 1, long_reply));
  ASSERT_GE(server_->allHeldReplyBytes(), long_reply.size()) << "unread, the reply is held";
  void* reader = connect(ZMQ_REQ, server_endpoint_);
  auto set = [&](uint32_t seq) {
    send(reader, request_json("SetConfig", seq, 0, R"(, "ConfigKey": "ob.resource_cache", "ConfigValue": "7")"));
    return parse_reply(await(reader));
  };
  for (uint32_t seq = 1; seq <= 3; ++seq) {
    const Reply busy = set(seq);
    EXPECT_EQ(busy.error, ob::EXTERNALAPI_BUSY_ERROR) << "request " << seq << ": " << busy.raw;
    EXPECT_EQ(busy.seq, seq);
  }
  EXPECT_EQ(log.count_containing("further requests get the busy reply"), 1u) << "said once";
  EXPECT_EQ(recv_frame(stalled, 2000), long_reply);
  for (int i = 0; i < 50 && server_->allHeldReplyBytes() > 0; ++i) tick();
  const Reply served = set(4);
  EXPECT_TRUE(served.result) << served.raw;
}

// Events a subscriber has not taken are bounded in bytes: a frame is shared
// by every subscriber, and ZeroMQ counts only messages (a stalled subscriber
// used to hold 25,000 live-view frames, about a gigabyte). Live-view frames
// are held back first, then every event, each said once, until it reads.
TEST_F(ApiTest, EventsAStalledSubscriberHoldsAreBoundedLiveviewFramesFirst) {
  ob_test::LogCapture log;
  constexpr uint64_t kFrame = 64 * 1024;
  server_->setSubscriberBytes(4 * kFrame, 6 * kFrame);
  // Let the subscription reach the publisher: events go out from then on.
  for (int i = 0; i < 200 && server_->heldEventBytes() == 0; ++i) {
    server_->publishEvent(String(R"({"msg_type":"Event","msg_id":"Hello"})"));
    pump();
  }
  ASSERT_GT(server_->heldEventBytes(), 0u) << "the subscriber, which reads nothing, holds what it got";
  while (recv_frame(sub_, 0) != "<none>") {
  }
  ASSERT_EQ(server_->heldEventBytes(), 0u);
  const std::string frame =
      R"({"msg_type":"Event","msg_id":"LiveviewUpdated","x":")" + std::string(kFrame, 'f') + "\"}";
  const std::string event = R"({"msg_type":"Event","msg_id":"PhotoUpdated","x":")" + std::string(kFrame, 'e') + "\"}";
  int frames = 0;
  for (int i = 0; i < 10; ++i) frames += server_->publishEvent(String(frame.c_str()), true) ? 1 : 0;
  EXPECT_EQ(frames, 3) << "live-view frames stop short of their bound";
  int events = 0;
  for (int i = 0; i < 10; ++i) events += server_->publishEvent(String(event.c_str())) ? 1 : 0;
  EXPECT_EQ(events, 2) << "other events go on to theirs";
  EXPECT_LE(server_->heldEventBytes(), 6 * kFrame);
  EXPECT_EQ(log.count_containing("live-view frames are not published until they read"), 1u);
  EXPECT_EQ(log.count_containing("events are not published until they read"), 1u);
  // Read, both go again, each episode's end counted.
  int read = 0;
  while (recv_frame(sub_, 0) != "<none>") ++read;
  EXPECT_EQ(read, 5);
  EXPECT_EQ(server_->heldEventBytes(), 0u);
  EXPECT_TRUE(server_->publishEvent(String(frame.c_str()), true));
  EXPECT_TRUE(server_->publishEvent(String(event.c_str())));
  EXPECT_EQ(log.count_containing("live-view frames are published again (7 were not)"), 1u);
  EXPECT_EQ(log.count_containing("events are published again (8 were not)"), 1u);
}

}  // namespace

// Message nodes across threads: two workers exchange requests, replies and
// events until end-of-messages stops them; events fan out to subscribers on
// several threads; requests left open are reported at detach; a node attaches
// on one thread at a time.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_thread.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/msgnode_testing.h"

namespace {

using ob_test::AttachedThread;
using ob_test::TestMessage;

constexpr uint16_t kMsg = TESTMSG_Test;

class MsgNodeThreadsTest : public ob_test::ContextFixture {
 protected:
  ob_test::LogCapture log_;
};

// A worker's life: attach, dispatch until end-of-messages, detach.
void run_worker(msgnode_t& node, msgnode_handler_fn handler, void* userctx, const std::function<void()>& start) {
  ASSERT_TRUE(msgnode_attach(node, handler, userctx));
  if (start) start();
  while (!msgchannel_is_eom()) msg_dispatch(0, TIMEUNIT_Infinite);
  msgnode_detach(node);
}

// The client keeps a window of requests open; the server answers each with
// the number plus one and publishes an event with the number, to which the
// client subscribed. When every reply is in, the client ends both loops.
struct Exchange {
  static constexpr uint32_t kRequests = 100000;
  static constexpr uint32_t kWindow = 64;

  msgnode_t client;
  msgnode_t server;
  msgbuilder_t client_builder;
  msgbuilder_t server_builder;
  uint32_t sent = 0;
  uint32_t replies = 0;
  uint32_t events = 0;
  uint32_t wrong = 0;

  bool send_next() {
    msgbuilder_lock(client_builder);
    msg_t* msg = nullptr;
    bool ok = msgbuilder_begin(client_builder, kMsg, MSGDATATYPE_Object) &&
              msgbuilder_add_u32(client_builder, TESTPARAM_TestU32, sent) && msgbuilder_end(client_builder, &msg) &&
              msgnode_send_request(client, server.id, sent * 3, msg);
    msgbuilder_unlock(client_builder);
    if (ok) ++sent;
    return ok;
  }

  static void on_client(msgnode_t& node, const msg_t* msg, void* userctx) {
    auto& self = *static_cast<Exchange*>(userctx);
    const uint32_t value = ob_test::test_message_value(msg);
    if (msg_type(msg) == MSGTYPE_Event) {
      if (value != self.events || msg_seq_num(msg) != self.events) ++self.wrong;
      ++self.events;
      return;
    }
    // Replies come back in order: the server is one thread, the channel FIFO.
    if (msg_type(msg) != MSGTYPE_Reply || msg_seq_num(msg) != self.replies || value != self.replies + 1 ||
        msg_user_id(msg) != self.replies * 3) {
      ++self.wrong;
    }
    ++self.replies;
    if (self.sent < kRequests) {
      if (!self.send_next()) ++self.wrong;
    } else if (self.replies == kRequests) {
      // Every event was published before its reply was sent.
      msg_send_eom(self.server.id);
      msg_send_eom(node.id);
    }
  }

  static void on_server(msgnode_t& node, const msg_t* msg, void* userctx) {
    auto& self = *static_cast<Exchange*>(userctx);
    const uint32_t value = ob_test::test_message_value(msg);
    msgbuilder_t& b = self.server_builder;
    msg_t* out = nullptr;
    msgbuilder_lock(b);
    if (msgbuilder_begin(b, kMsg, MSGDATATYPE_Object) && msgbuilder_add_u32(b, TESTPARAM_TestU32, value) &&
        msgbuilder_end(b, &out)) {
      if (!msgnode_send_event(node, out)) ++self.wrong;
    }
    msgbuilder_unlock(b);
    msgbuilder_lock(b);
    if (msgbuilder_begin(b, kMsg, MSGDATATYPE_Object) && msgbuilder_add_u32(b, TESTPARAM_TestU32, value + 1) &&
        msgbuilder_end(b, &out)) {
      if (!msgnode_ack(node, msg, out)) ++self.wrong;
    }
    msgbuilder_unlock(b);
  }
};

TEST_F(MsgNodeThreadsTest, TwoWorkersExchangeRequestsRepliesAndEventsUntilEndOfMessages) {
  Exchange x;
  msgnode_init(x.client);
  msgnode_init(x.server);
  ASSERT_TRUE(msgnode_subscribe(x.client, x.server.id));
  {
    AttachedThread server([&] {
      msgbuilder_init(x.server_builder);
      run_worker(x.server, &Exchange::on_server, &x, nullptr);
      msgbuilder_free(x.server_builder);
    });
    AttachedThread client([&] {
      msgbuilder_init(x.client_builder);
      run_worker(x.client, &Exchange::on_client, &x, [&] {
        msgnode_wait_attached(x.server, 0, TIMEUNIT_Infinite);
        for (uint32_t i = 0; i < Exchange::kWindow; ++i) x.send_next();
      });
      msgbuilder_free(x.client_builder);
    });
  }
  EXPECT_EQ(x.replies, Exchange::kRequests);
  EXPECT_EQ(x.events, Exchange::kRequests);
  EXPECT_EQ(x.wrong, 0u);
  EXPECT_EQ(x.server.num_requests_received, Exchange::kRequests);
  EXPECT_EQ(x.server.num_replies_sent, Exchange::kRequests);
  EXPECT_EQ(x.server.event_seq_num, Exchange::kRequests);
  EXPECT_EQ(x.client.num_events_received, Exchange::kRequests);
  EXPECT_FALSE(msgnode_has_outstanding(x.client));
  EXPECT_EQ(log_.count_containing("outstanding"), 0u);
  EXPECT_TRUE(log_.asserts().empty());
  EXPECT_TRUE(msgnode_unsubscribe(x.client, x.server.id));
  msgnode_free(x.client);
  msgnode_free(x.server);
}

struct Subscriber {
  msgnode_t node;
  std::vector<uint32_t> values;
  uint32_t wrong = 0;
  static void on_event(msgnode_t&, const msg_t* msg, void* userctx) {
    auto& self = *static_cast<Subscriber*>(userctx);
    if (msg_type(msg) != MSGTYPE_Event || msg_seq_num(msg) != self.values.size()) ++self.wrong;
    self.values.push_back(ob_test::test_message_value(msg));
  }
};

// A publisher on the main thread; subscribers on four worker threads and one
// on the main thread itself. Every subscriber gets every event, in order.
TEST_F(MsgNodeThreadsTest, EventsReachEverySubscriberOnEveryThread) {
  constexpr uint32_t kWorkers = 4;
  constexpr uint32_t kEvents = 2000;
  ob_test::RecordingNode publisher;
  ASSERT_TRUE(publisher.attach());
  std::vector<std::unique_ptr<Subscriber>> subs;
  for (uint32_t i = 0; i <= kWorkers; ++i) {
    subs.push_back(std::make_unique<Subscriber>());
    msgnode_init(subs.back()->node);
    ASSERT_TRUE(msgnode_subscribe(subs.back()->node, publisher.id()));
  }
  Subscriber& local = *subs[kWorkers];
  ASSERT_TRUE(msgnode_attach(local.node, &Subscriber::on_event, &local));
  {
    std::vector<std::unique_ptr<AttachedThread>> workers;
    for (uint32_t i = 0; i < kWorkers; ++i) {
      Subscriber& sub = *subs[i];
      workers.push_back(std::make_unique<AttachedThread>(
          [&sub] { run_worker(sub.node, &Subscriber::on_event, &sub, nullptr); }));
    }
    for (uint32_t i = 0; i < kWorkers; ++i) msgnode_wait_attached(subs[i]->node, 0, TIMEUNIT_Infinite);
    EXPECT_EQ(msgnode_num_subscribers(publisher.node), kWorkers + 1);
    for (uint32_t e = 0; e < kEvents; ++e) {
      TestMessage event(kMsg, e);
      ASSERT_TRUE(msgnode_send_event(publisher.node, event.get()));
      if (e % 100 == 99) msg_dispatch(0, TIMEUNIT_Zero);
    }
    for (uint32_t i = 0; i < kWorkers; ++i) ASSERT_TRUE(msg_send_eom(subs[i]->node.id));
  }
  msg_dispatch(0, TIMEUNIT_Zero);
  msgnode_detach(local.node);
  std::vector<uint32_t> expected(kEvents);
  for (uint32_t e = 0; e < kEvents; ++e) expected[e] = e;
  for (auto& sub : subs) {
    EXPECT_EQ(sub->values, expected);
    EXPECT_EQ(sub->wrong, 0u);
    EXPECT_TRUE(msgnode_unsubscribe(sub->node, publisher.id()));
    msgnode_free(sub->node);
  }
  EXPECT_EQ(publisher.node.event_seq_num, kEvents);
  EXPECT_TRUE(log_.asserts().empty());
}

// End-of-messages stops a worker only after everything written before it; a
// worker that leaves requests unanswered is reported at detach, on both sides.
TEST_F(MsgNodeThreadsTest, EndOfMessagesComesLastAndDetachReportsOpenRequests) {
  struct Silent {
    uint32_t handled = 0;
    static void on(msgnode_t&, const msg_t*, void* userctx) { ++static_cast<Silent*>(userctx)->handled; }
  } silent;
  msgnode_t worker;
  msgnode_init(worker);
  ob_test::RecordingNode client;
  ASSERT_TRUE(client.attach());
  std::atomic<bool> go{false};
  {
    AttachedThread thread([&] {
      ASSERT_TRUE(msgnode_attach(worker, &Silent::on, &silent));
      while (!go.load()) std::this_thread::yield();
      while (!msgchannel_is_eom()) msg_dispatch(0, TIMEUNIT_Infinite);
      // The end-of-messages record stays: later dispatches return at once.
      msg_dispatch(0, TIMEUNIT_Infinite);
      msgnode_detach(worker);
    });
    msgnode_wait_attached(worker, 0, TIMEUNIT_Infinite);
    for (uint32_t i = 0; i < 3; ++i) {
      TestMessage request(kMsg, i);
      ASSERT_TRUE(msgnode_send_request(client.node, worker.id, 0, request.get()));
    }
    ASSERT_TRUE(msg_send_eom(worker.id));
    go = true;
  }
  EXPECT_EQ(silent.handled, 3u);
  EXPECT_EQ(log_.count("msgnode detached with outstanding replies: " + std::to_string(worker.id) + " (3 messages)"),
            1u);
  EXPECT_FALSE(msgnode_is_attached(worker));
  EXPECT_FALSE(msg_send_eom(worker.id));
  msgnode_detach(client.node);
  EXPECT_EQ(log_.count("msgnode detached with outstanding requests: " + std::to_string(client.id()) + " (3 messages)"),
            1u);
  msgnode_free(worker);
}

// An id is attached on one thread at a time; waiting for an attach returns
// once another thread has attached it, and a bounded wait gives up.
TEST_F(MsgNodeThreadsTest, ANodeAttachesOnOneThreadAtATime) {
  msgnode_t node;
  msgnode_init(node);
  msgnode_wait_attached(node, 1, TIMEUNIT_Milliseconds);
  EXPECT_FALSE(msgnode_is_attached(node));
  std::atomic<bool> release{false};
  AttachedThread owner([&] {
    ASSERT_TRUE(msgnode_attach(node, [](msgnode_t&, const msg_t*, void*) {}, nullptr));
    while (!release.load()) std::this_thread::yield();
    msgnode_detach(node);
  });
  msgnode_wait_attached(node, 0, TIMEUNIT_Infinite);
  EXPECT_TRUE(msgnode_is_attached(node));
  // Here the record itself says it is attached; another record with the same id
  // stands for a second attach of that node from this thread.
  msgnode_t twin;
  msgnode_init(twin);
  twin.id = node.id;
  EXPECT_FALSE(msgnode_attach(twin, [](msgnode_t&, const msg_t*, void*) {}, nullptr));
  EXPECT_EQ(msgchannel_num_attached(), 0u);
  release = true;
  owner.join();
  EXPECT_FALSE(msgnode_is_attached(node));
  // Free to attach here now, with a new session.
  const uint32_t session = node.session;
  ASSERT_TRUE(msgnode_attach(node, [](msgnode_t&, const msg_t*, void*) {}, nullptr));
  EXPECT_EQ(node.session, session + 1);
  msgnode_detach(node);
  msgnode_free(node);
  msgnode_free(twin);
}

}  // namespace

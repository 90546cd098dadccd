// Message nodes on one thread (with a helper thread where a test needs another
// sender): ids, the order of dispatch, failed sends, sequence numbers, events and
// subscriptions, request/reply bookkeeping, sockets and the delivery counters.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgnode.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/msgnode_testing.h"

namespace {

using ob_test::AttachedThread;
using ob_test::RecordingNode;
using ob_test::TestMessage;

constexpr uint16_t kMsg = TESTMSG_Test;

class MsgNodeTest : public ob_test::ContextFixture {
 protected:
  void dispatch() { msg_dispatch(0, TIMEUNIT_Zero); }
  ob_test::LogCapture log_;
};

TEST_F(MsgNodeTest, NodesAndSocketsShareOneIdCounterStartingAtOne) {
  RecordingNode a;
  RecordingNode b;
  msgsocket_t s;
  msgsocket_init(s);
  EXPECT_EQ(a.id(), 1u);
  EXPECT_EQ(b.id(), 2u);
  EXPECT_EQ(s.id, 3u);
  // Attaching again keeps the id and starts a new session.
  ASSERT_TRUE(a.attach());
  EXPECT_EQ(a.node.session, 1u);
  msgnode_detach(a.node);
  ASSERT_TRUE(a.attach());
  EXPECT_EQ(a.node.session, 2u);
  EXPECT_EQ(a.id(), 1u);
  msgsocket_free(s);
}

TEST_F(MsgNodeTest, OwnThreadFirstAndHandlersSendingToItInTheSameDispatch) {
  RecordingNode a;
  RecordingNode b;
  ASSERT_TRUE(a.attach());
  ASSERT_TRUE(b.attach());
  // From another thread first: it waits in the inbound channel.
  TestMessage from_other(kMsg, 100);
  from_other.get()->msg_type = MSGTYPE_Event;
  {
    AttachedThread other([&] { EXPECT_TRUE(msg_send(b.id(), from_other.get())); });
  }
  TestMessage first(kMsg, 1);
  first.get()->msg_type = MSGTYPE_Event;
  ASSERT_TRUE(msg_send(b.id(), first.get()));
  // While the first self channel is drained, b sends to its own thread again:
  // that message goes to the second self channel and is handled before the
  // message from the other thread.
  b.on = [&](msgnode_t&, const msg_t* msg) {
    if (ob_test::test_message_value(msg) != 1) return;
    TestMessage again(kMsg, 2);
    again.get()->msg_type = MSGTYPE_Event;
    EXPECT_TRUE(msg_send(b.id(), again.get()));
  };
  dispatch();
  std::vector<uint32_t> order;
  for (const auto& seen : b.seen) order.push_back(seen.value);
  EXPECT_EQ(order, (std::vector<uint32_t>{1, 2, 100}));
  EXPECT_TRUE(log_.asserts().empty());
}

// Within a budget: once it has passed, the rest of the messages from other
// threads wait for the next dispatch, in their order; what the thread sent
// itself meanwhile goes first there. At least one message is handled even when
// the budget is gone before it.
TEST_F(MsgNodeTest, ABudgetLeavesTheRestOfABacklogForTheNextDispatch) {
  RecordingNode b;
  ASSERT_TRUE(b.attach());
  constexpr uint32_t kBacklog = 50;
  {
    AttachedThread other([&] {
      for (uint32_t i = 1; i <= kBacklog; ++i) {
        TestMessage msg(kMsg, i);
        msg.get()->msg_type = MSGTYPE_Event;
        EXPECT_TRUE(msg_send(b.id(), msg.get()));
      }
    });
  }
  b.on = [&](msgnode_t&, const msg_t* msg) {
    if (ob_test::test_message_value(msg) == 1) {
      TestMessage own(kMsg, 1000);
      own.get()->msg_type = MSGTYPE_Event;
      EXPECT_TRUE(msg_send(b.id(), own.get()));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  };
  // A spent budget still hands over one message.
  EXPECT_TRUE(msg_dispatch_for(0, TIMEUNIT_Zero, 0, TIMEUNIT_Zero));
  ASSERT_EQ(b.seen.size(), 1u);
  EXPECT_TRUE(msg_dispatch_for(0, TIMEUNIT_Zero, 10, TIMEUNIT_Milliseconds));
  ASSERT_GE(b.seen.size(), 3u);
  EXPECT_EQ(b.seen[1].value, 1000u) << "the thread's own message first";
  EXPECT_LT(b.seen.size(), size_t(kBacklog));
  while (msg_dispatch_for(0, TIMEUNIT_Zero, 10, TIMEUNIT_Milliseconds)) {
  }
  std::vector<uint32_t> order;
  for (const auto& seen : b.seen)
    if (seen.value != 1000) order.push_back(seen.value);
  ASSERT_EQ(order.size(), size_t(kBacklog));
  for (uint32_t i = 0; i < kBacklog; ++i) EXPECT_EQ(order[i], i + 1);
  // Nothing left: no budget is needed and none is reported as spent.
  EXPECT_FALSE(msg_dispatch_for(0, TIMEUNIT_Zero, 10, TIMEUNIT_Milliseconds));
  EXPECT_TRUE(log_.asserts().empty());
}

// Only the thread's own messages: a chain that handlers pass on within the
// thread arrives whole, while messages from another thread wait, in order,
// and two nodes that keep answering each other do not hold the caller.
TEST_F(MsgNodeTest, OwnMessagesGoOnWhileOtherThreadsWait) {
  RecordingNode a, b;
  ASSERT_TRUE(a.attach());
  ASSERT_TRUE(b.attach());
  {
    AttachedThread other([&] {
      for (uint32_t i = 1; i <= 3; ++i) {
        TestMessage msg(kMsg, i);
        msg.get()->msg_type = MSGTYPE_Event;
        EXPECT_TRUE(msg_send(a.id(), msg.get()));
      }
    });
  }
  auto pass_on = [](RecordingNode& to, uint32_t limit) {
    return [&to, limit](msgnode_t&, const msg_t* msg) {
      const uint32_t value = ob_test::test_message_value(msg);
      if (value < 100 || value >= limit) return;
      TestMessage next(kMsg, value + 1);
      next.get()->msg_type = MSGTYPE_Event;
      EXPECT_TRUE(msg_send(to.id(), next.get()));
    };
  };
  struct Case {
    uint32_t limit;      // the chain stops there
    size_t own_handled;  // messages of the chain handled by one call
  } cases[] = {{103, 4}, {1000, 8}};
  for (const Case& c : cases) {
    a.seen.clear();
    b.seen.clear();
    a.on = pass_on(b, c.limit);
    b.on = pass_on(a, c.limit);
    TestMessage first(kMsg, 100);
    first.get()->msg_type = MSGTYPE_Event;
    ASSERT_TRUE(msg_send(a.id(), first.get()));
    msg_dispatch_own();
    EXPECT_EQ(a.seen.size() + b.seen.size(), c.own_handled) << c.limit;
    for (const auto& seen : a.seen) EXPECT_GE(seen.value, 100u) << "another thread's message went first";
  }
  a.on = b.on = nullptr;
  a.seen.clear();
  msg_dispatch(0, TIMEUNIT_Zero);
  std::vector<uint32_t> order;
  for (const auto& seen : a.seen)
    if (seen.value < 100) order.push_back(seen.value);
  EXPECT_EQ(order, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MsgNodeTest, SendsThatFail) {
  RecordingNode alive;
  ASSERT_TRUE(alive.attach());
  RecordingNode freed_node;
  const uint32_t freed = freed_node.id();
  msgsocket_t socket;
  msgsocket_init(socket);
  ASSERT_TRUE(msgsocket_attach(socket, [](msgsocket_t&, const msg_t*, void*) { return true; }, nullptr));
  // A node whose thread detached it (its last node): the channel stays, the
  // node is gone.
  RecordingNode gone;
  {
    AttachedThread other([&] {
      ASSERT_TRUE(gone.attach());
      msgnode_detach(gone.node);
    });
  }
  struct Case {
    const char* what;
    uint32_t dst;
  } cases[] = {{"id 0", 0}, {"never attached", freed}, {"detached on its thread", gone.id()}, {"unused id", 999}};
  for (const Case& c : cases) {
    TestMessage m(kMsg, 1);
    m.get()->msg_type = MSGTYPE_Event;
    EXPECT_FALSE(msg_send(c.dst, m.get())) << c.what;
    EXPECT_EQ(m.get()->dst_id, c.dst) << c.what;
    EXPECT_FALSE(msg_is_attached(c.dst)) << c.what;
  }
  // A socket is reachable only from the thread that attached it.
  EXPECT_TRUE(msg_is_attached(socket.id));
  {
    AttachedThread other([&] {
      TestMessage m(kMsg, 1);
      m.get()->msg_type = MSGTYPE_Event;
      EXPECT_FALSE(msg_send(socket.id, m.get()));
      EXPECT_FALSE(msg_is_attached(socket.id));
      EXPECT_TRUE(msg_is_attached(alive.id()));
    });
  }
  msgsocket_detach(socket);
  msgsocket_free(socket);
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MsgNodeTest, RequestSequenceNumbersAdvanceOnlyWhenSent) {
  RecordingNode client;
  RecordingNode server;
  ASSERT_TRUE(client.attach());
  ASSERT_TRUE(server.attach());
  TestMessage r0(kMsg, 0), lost(kMsg, 0), r1(kMsg, 1);
  ASSERT_TRUE(msgnode_send_request(client.node, server.id(), 7, r0.get()));
  EXPECT_FALSE(msgnode_send_request(client.node, 999, 7, lost.get()));
  ASSERT_TRUE(msgnode_send_request(client.node, server.id(), 8, r1.get()));
  EXPECT_FALSE(msgnode_send_request(client.node, server.id(), 8, nullptr));
  EXPECT_EQ(msgnode_num_outstanding(client.node), 2u);
  dispatch();
  ASSERT_EQ(server.seen.size(), 2u);
  EXPECT_EQ(server.seen[0].header.seq_num, 0u);
  EXPECT_EQ(server.seen[1].header.seq_num, 1u);
  EXPECT_EQ(server.seen[1].header.user_id, 8u);
  EXPECT_EQ(server.seen[1].header.src_id, client.id());
  EXPECT_EQ(server.seen[1].header.src_session, client.node.session);
  EXPECT_EQ(server.node.num_requests_received, 2u);
  EXPECT_EQ(server.node.outstanding_replies.size, 2u);
}

TEST_F(MsgNodeTest, RepliesPairWithRequestsAndUnmatchedRepliesStillArrive) {
  RecordingNode client;
  RecordingNode server;
  ASSERT_TRUE(client.attach());
  ASSERT_TRUE(server.attach());
  server.on = [&](msgnode_t& node, const msg_t* request) {
    if (ob_test::test_message_value(request) == 1) {
      TestMessage reply(kMsg, 11);
      EXPECT_TRUE(msgnode_ack(node, request, reply.get()));
    } else {
      EXPECT_TRUE(msgnode_nack(node, request, nullptr));  // a bare header
    }
  };
  TestMessage a(kMsg, 1), b(kMsg, 2);
  ASSERT_TRUE(msgnode_send_request(client.node, server.id(), 5, a.get()));
  ASSERT_TRUE(msgnode_send_request(client.node, server.id(), 6, b.get()));
  dispatch();  // requests, then (next round) the replies
  dispatch();
  ASSERT_EQ(client.seen.size(), 2u);
  const msg_t& ack = client.seen[0].header;
  const msg_t& nack = client.seen[1].header;
  EXPECT_EQ(msg_type(&ack), MSGTYPE_Reply);
  EXPECT_FALSE(msg_is_nack(&ack));
  EXPECT_EQ(client.seen[0].value, 11u);
  EXPECT_EQ(ack.user_id, 5u);
  EXPECT_EQ(ack.dst_session, client.node.session);
  EXPECT_TRUE(msg_is_nack(&nack));
  EXPECT_EQ(nack.num_bytes, 64u);
  EXPECT_EQ(nack.seq_num, 1u);
  EXPECT_EQ(nack.msg_id, kMsg);
  EXPECT_FALSE(msgnode_has_outstanding(client.node));
  EXPECT_EQ(server.node.outstanding_replies.size, 0u);
  EXPECT_EQ(server.node.num_replies_sent, 2u);
  EXPECT_EQ(client.node.num_replies_received, 2u);

  // A reply that answers nothing outstanding reaches the handler all the same.
  TestMessage request(kMsg, 3);
  request.get()->msg_type = MSGTYPE_Request;
  request.get()->seq_num = 42;
  request.get()->src_id = client.id();
  TestMessage stray(kMsg, 4);
  ASSERT_TRUE(msgnode_ack(server.node, request.get(), stray.get()));
  dispatch();
  ASSERT_EQ(client.seen.size(), 3u);
  EXPECT_EQ(client.seen[2].header.seq_num, 42u);
  // Only requests get replies.
  TestMessage event(kMsg, 5);
  event.get()->msg_type = MSGTYPE_Event;
  EXPECT_FALSE(msgnode_nack(server.node, event.get(), nullptr));
  EXPECT_TRUE(log_.asserts().empty());
}

// Two clients number their requests independently, so the server holds two
// requests with sequence number 0. Answering the second client must settle
// that client's request, not the first one found.
TEST_F(MsgNodeTest, ReplyTrackingMatchesThePeerAsWellAsTheSequenceNumber) {
  RecordingNode first;
  RecordingNode second;
  RecordingNode server;
  ASSERT_TRUE(first.attach());
  ASSERT_TRUE(second.attach());
  ASSERT_TRUE(server.attach());
  TestMessage a(kMsg, 1), b(kMsg, 2);
  ASSERT_TRUE(msgnode_send_request(first.node, server.id(), 100, a.get()));
  ASSERT_TRUE(msgnode_send_request(second.node, server.id(), 200, b.get()));
  dispatch();
  ASSERT_EQ(server.seen.size(), 2u);
  ASSERT_EQ(server.seen[0].header.seq_num, server.seen[1].header.seq_num);

  ASSERT_TRUE(msgnode_ack(server.node, &server.seen[1].header, nullptr));
  ASSERT_EQ(server.node.outstanding_replies.size, 1u);
  EXPECT_EQ(array_get(server.node.outstanding_replies, 0)->src_id, first.id());
  EXPECT_TRUE(log_.asserts().empty()) << log_.asserts()[0];

  dispatch();
  EXPECT_FALSE(msgnode_has_outstanding(second.node));
  EXPECT_TRUE(msgnode_has_outstanding(first.node));
  ASSERT_TRUE(msgnode_ack(server.node, &server.seen[0].header, nullptr));
  dispatch();
  EXPECT_FALSE(msgnode_has_outstanding(first.node));
  EXPECT_EQ(server.node.outstanding_replies.size, 0u);
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MsgNodeTest, ANodeThatAsksItselfSettlesBothLists) {
  RecordingNode self;
  ASSERT_TRUE(self.attach());
  self.on = [](msgnode_t& node, const msg_t* msg) {
    if (msg_type(msg) == MSGTYPE_Request) msgnode_ack(node, msg, nullptr);
  };
  TestMessage m(kMsg, 1);
  ASSERT_TRUE(msgnode_send_request(self.node, self.id(), 0, m.get()));
  dispatch();
  EXPECT_EQ(self.seen.size(), 2u);
  EXPECT_EQ(msgnode_num_outstanding(self.node), 0u);
  EXPECT_EQ(self.node.outstanding_replies.size, 0u);
}

TEST_F(MsgNodeTest, DetachWarnsAboutRequestsLeftOpen) {
  RecordingNode client;
  RecordingNode server;
  ASSERT_TRUE(client.attach());
  ASSERT_TRUE(server.attach());
  msgnode_set_name(server.id(), STRING_CONST("silent"));
  TestMessage a(kMsg, 1), b(kMsg, 2), untracked(kMsg, 3);
  untracked.get()->flags = MSGFLAG_Untracked;
  ASSERT_TRUE(msgnode_send_request(client.node, server.id(), 0, a.get()));
  ASSERT_TRUE(msgnode_send_request(client.node, server.id(), 0, b.get()));
  ASSERT_TRUE(msgnode_send_request(client.node, server.id(), 0, untracked.get()));
  dispatch();
  log_.clear();
  msgnode_detach(client.node);
  const std::string expected = "msgnode detached with outstanding requests: " + std::to_string(client.id()) +
                               " (2 messages)";
  EXPECT_EQ(log_.count(expected), 1u);
  const std::vector<std::string> lines = log_.messages();
  size_t dumps = 0;
  for (const std::string& line : lines) {
    if (line.rfind("\nnum_bytes:", 0) == 0 && line.find("dst_id:      silent\n") != std::string::npos) ++dumps;
  }
  EXPECT_EQ(dumps, 2u);
  EXPECT_FALSE(msgnode_has_outstanding(client.node));

  log_.clear();
  msgnode_detach(server.node);
  EXPECT_EQ(log_.count("msgnode detached with outstanding replies: " + std::to_string(server.id()) + " (2 messages)"),
            1u);
}

TEST_F(MsgNodeTest, EventsReachEverySubscriberAndCountFailures) {
  RecordingNode publisher;
  RecordingNode s1, s2, s3;
  for (RecordingNode* n : {&publisher, &s1, &s2, &s3}) ASSERT_TRUE(n->attach());

  // Without subscribers: success, and the sequence number stays.
  TestMessage e0(kMsg, 0);
  EXPECT_TRUE(msgnode_send_event(publisher.node, e0.get()));
  EXPECT_EQ(publisher.node.event_seq_num, 0u);
  EXPECT_EQ(msgnode_num_subscribers(publisher.node), 0u);

  EXPECT_TRUE(msgnode_subscribe(s3.node, publisher.id()));
  EXPECT_TRUE(msgnode_subscribe(s1.node, publisher.id()));
  EXPECT_FALSE(msgnode_subscribe(s1.node, publisher.id()));
  EXPECT_EQ(s1.node.num_subscriptions, 1u);
  EXPECT_TRUE(msgnode_subscribe(s2.node, publisher.id()));
  EXPECT_EQ(msgnode_num_subscribers(publisher.node), 3u);
  TestMessage e1(kMsg, 1);
  EXPECT_TRUE(msgnode_send_event(publisher.node, e1.get()));
  dispatch();
  // Delivered in ascending subscriber order, all from the same event.
  for (RecordingNode* n : {&s1, &s2, &s3}) {
    ASSERT_EQ(n->seen.size(), 1u);
    EXPECT_EQ(msg_type(&n->seen[0].header), MSGTYPE_Event);
    EXPECT_EQ(n->seen[0].header.seq_num, 0u);
    EXPECT_EQ(n->seen[0].header.src_id, publisher.id());
  }
  EXPECT_LT(s1.seen[0].header.dst_id, s2.seen[0].header.dst_id);

  // One subscriber gone: false, but the others got it and the number advanced.
  msgnode_detach(s2.node);
  TestMessage e2(kMsg, 2);
  EXPECT_FALSE(msgnode_send_event(publisher.node, e2.get()));
  EXPECT_EQ(publisher.node.event_seq_num, 2u);
  dispatch();
  EXPECT_EQ(s1.seen.size(), 2u);
  EXPECT_EQ(s3.seen.size(), 2u);
  EXPECT_EQ(s3.seen[1].header.seq_num, 1u);

  // Unsubscribing takes effect at the next event.
  EXPECT_TRUE(msgnode_unsubscribe(s1.node, publisher.id()));
  EXPECT_FALSE(msgnode_unsubscribe(s1.node, publisher.id()));
  EXPECT_TRUE(msgnode_unsubscribe(s2.node, publisher.id()));
  EXPECT_TRUE(msgnode_unsubscribe(s3.node, publisher.id()));
  EXPECT_EQ(msgnode_num_subscribers(publisher.node), 0u);
  EXPECT_EQ(s1.node.num_subscriptions, 0u);
  EXPECT_TRUE(get_context().msg.event_map.empty());
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MsgNodeTest, AHandlerThatDetachesTheLastNodeDoesNotSeeItsMessageAgain) {
  RecordingNode node;
  ASSERT_TRUE(node.attach());
  node.on = [&](msgnode_t& n, const msg_t* msg) {
    if (ob_test::test_message_value(msg) == 1) msgnode_detach(n);
  };
  for (uint32_t v : {1u, 2u}) {
    TestMessage m(kMsg, v);
    m.get()->msg_type = MSGTYPE_Event;
    ASSERT_TRUE(msg_send(node.id(), m.get()));
  }
  dispatch();
  ASSERT_EQ(node.seen.size(), 1u);
  EXPECT_EQ(msgchannel_num_attached(), 0u);
  // Attached again, the thread reads on from the message after the first.
  ASSERT_TRUE(node.attach());
  dispatch();
  ASSERT_EQ(node.seen.size(), 2u);
  EXPECT_EQ(node.seen[1].value, 2u);
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MsgNodeTest, RecordsForNodesThatLeftAreDropped) {
  RecordingNode keep;
  RecordingNode leave;
  ASSERT_TRUE(keep.attach());
  ASSERT_TRUE(leave.attach());
  for (RecordingNode* n : {&leave, &keep}) {
    TestMessage m(kMsg, 1);
    m.get()->msg_type = MSGTYPE_Event;
    ASSERT_TRUE(msg_send(n->id(), m.get()));
  }
  msgnode_detach(leave.node);
  dispatch();  // the dropped record ends this round
  EXPECT_TRUE(keep.seen.empty());
  dispatch();
  EXPECT_EQ(keep.seen.size(), 1u);
  EXPECT_TRUE(leave.seen.empty());
}

TEST_F(MsgNodeTest, PullFormTakesOneMessageAtATimeOwnThreadFirst) {
  RecordingNode node;
  ASSERT_TRUE(node.attach());
  TestMessage from_other(kMsg, 2);
  from_other.get()->msg_type = MSGTYPE_Event;
  {
    AttachedThread other([&] { EXPECT_TRUE(msg_send(node.id(), from_other.get())); });
  }
  TestMessage own(kMsg, 1);
  own.get()->msg_type = MSGTYPE_Event;
  ASSERT_TRUE(msg_send(node.id(), own.get()));
  std::vector<uint32_t> values;
  msgnode_t* to = nullptr;
  const msg_t* msg = nullptr;
  while (msg_receive(to, msg, 0, TIMEUNIT_Zero)) {
    EXPECT_EQ(to, &node.node);
    values.push_back(ob_test::test_message_value(msg));
    msg_release();
  }
  EXPECT_EQ(values, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(node.node.num_events_received, 2u);
  EXPECT_TRUE(node.seen.empty());
}

struct SocketLog {
  std::vector<msg_t> sent;
  bool accept = true;
  static bool send(msgsocket_t&, const msg_t* msg, void* userctx) {
    auto* self = static_cast<SocketLog*>(userctx);
    if (!self->accept) return false;
    self->sent.push_back(*msg);
    return true;
  }
};

TEST_F(MsgNodeTest, SocketsSendThroughTheirFunctionAndDeliverAtOnce) {
  RecordingNode node;
  ASSERT_TRUE(node.attach());
  SocketLog peer;
  msgsocket_t socket;
  msgsocket_init(socket);
  ASSERT_TRUE(msgsocket_attach(socket, &SocketLog::send, &peer));
  EXPECT_EQ(msgsocket_session(socket), 1u);

  // A request to the socket goes to its function, stamped with its session.
  TestMessage out(kMsg, 1);
  ASSERT_TRUE(msgnode_send_request(node.node, socket.id, 3, out.get()));
  ASSERT_EQ(peer.sent.size(), 1u);
  EXPECT_EQ(peer.sent[0].src_session, msgsocket_session(socket));
  EXPECT_EQ(peer.sent[0].dst_id, socket.id);

  // The peer's reply arrives from the socket's id and is handled at once.
  TestMessage in(kMsg, 2);
  msg_t* reply = in.get();
  reply->msg_type = MSGTYPE_Reply;
  reply->seq_num = peer.sent[0].seq_num;
  reply->user_id = 3;
  reply->src_id = 12345;  // the peer's own numbering, replaced by the socket's id
  ASSERT_TRUE(msgsocket_receive(socket, node.id(), reply));
  ASSERT_EQ(node.seen.size(), 1u);
  EXPECT_EQ(node.seen[0].header.src_id, socket.id);
  EXPECT_FALSE(msgnode_has_outstanding(node.node));

  // A request from the peer, answered by the node, goes back to the function.
  TestMessage ask(kMsg, 4);
  ask.get()->msg_type = MSGTYPE_Request;
  ask.get()->seq_num = 0;
  node.on = [](msgnode_t& n, const msg_t* msg) {
    if (msg_type(msg) == MSGTYPE_Request) {
      EXPECT_TRUE(msgnode_ack(n, msg, nullptr));
    }
  };
  ASSERT_TRUE(msgsocket_receive(socket, node.id(), ask.get()));
  ASSERT_EQ(peer.sent.size(), 2u);
  EXPECT_EQ(msg_type(&peer.sent[1]), MSGTYPE_Reply);
  EXPECT_EQ(node.node.outstanding_replies.size, 0u);

  // The socket's own nack goes to the requester.
  node.on = nullptr;
  TestMessage req(kMsg, 5);
  ASSERT_TRUE(msgnode_send_request(node.node, socket.id, 9, req.get()));
  ASSERT_TRUE(msgsocket_nack(socket, &peer.sent.back()));
  dispatch();
  ASSERT_EQ(node.seen.size(), 3u);
  EXPECT_TRUE(msg_is_nack(&node.seen[2].header));
  EXPECT_EQ(node.seen[2].header.user_id, 9u);
  EXPECT_EQ(node.seen[2].header.src_id, socket.id);
  EXPECT_FALSE(msgnode_has_outstanding(node.node));

  // A refusing function fails the send.
  peer.accept = false;
  TestMessage refused(kMsg, 6);
  EXPECT_FALSE(msgnode_send_request(node.node, socket.id, 0, refused.get()));
  EXPECT_FALSE(msgnode_has_outstanding(node.node));

  msgsocket_detach(socket);
  EXPECT_FALSE(msgsocket_is_attached(socket));
  msgsocket_free(socket);
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MsgNodeTest, DeliveryCountsMessagesAndBytes) {
  RecordingNode node;
  ASSERT_TRUE(node.attach());
  corestats_t& stats = get_context().stats;
  const uint64_t messages = corestats_get(stats, CORESTAT_Messages);
  const uint64_t bytes = corestats_get(stats, CORESTAT_MessageBytes);
  TestMessage m(kMsg, 1);
  m.get()->msg_type = MSGTYPE_Event;
  ASSERT_TRUE(msg_send(node.id(), m.get()));
  ASSERT_TRUE(msg_send(node.id(), m.get()));
  EXPECT_FALSE(msg_send(999, m.get()));
  EXPECT_EQ(corestats_get(stats, CORESTAT_Messages), messages + 2);
  EXPECT_EQ(corestats_get(stats, CORESTAT_MessageBytes), bytes + 2 * m.get()->num_bytes);
  dispatch();
}

TEST_F(MsgNodeTest, TraceLinesNameWhatWasSent) {
  RecordingNode a;
  ASSERT_TRUE(a.attach());
  log_set_enabled(LOGLEVEL_Trace, LOGCATEGORY_Message, true);
  TestMessage request(kMsg, 1), event(kMsg, 2);
  ASSERT_TRUE(msgnode_send_request(a.node, a.id(), 0, request.get()));
  dispatch();
  ASSERT_TRUE(msgnode_nack(a.node, &a.seen[0].header, nullptr));
  ASSERT_TRUE(msgnode_subscribe(a.node, a.id()));
  ASSERT_TRUE(msgnode_send_event(a.node, event.get()));
  ASSERT_TRUE(msg_send_eom(a.id()));
  log_set_enabled(LOGLEVEL_Trace, LOGCATEGORY_Message, false);
  EXPECT_EQ(log_.count_containing("sent request:\nnum_bytes:"), 1u);
  EXPECT_EQ(log_.count_containing("sent nack:\n"), 1u);
  EXPECT_EQ(log_.count_containing("sent event:\n"), 1u);
  EXPECT_EQ(log_.count("sent EOM: " + std::to_string(a.id())), 1u);
  dispatch();
  EXPECT_TRUE(msgchannel_is_eom());
  msgnode_unsubscribe(a.node, a.id());
}

}  // namespace

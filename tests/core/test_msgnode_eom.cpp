// End-of-messages sent by a thread to its own node while its inbound channel is
// full: it is never refused and never waits behind a sender that waits for
// this thread, so a worker that ends itself stops.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_channel.h"
#include "ob/core/core_context.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/hang_guard.h"
#include "ob_test/log_capture.h"
#include "ob_test/msgnode_testing.h"

namespace {

using ob_test::AttachedThread;
using ob_test::HangGuard;
using ob_test::RecordingNode;
using ob_test::test_message_value;

constexpr uint64_t MiB = 1048576;
constexpr uint64_t kMarker = sizeof(channelmarker_t);
constexpr uint32_t kStop = 0xffffu;

// An event with a number and a text of `pad` bytes, owned by the object and
// 8-byte aligned as in a channel.
class PaddedMessage {
 public:
  PaddedMessage(uint32_t value, size_t pad) {
    msgbuilder_t b;
    msgbuilder_init(b);
    msgbuilder_lock(b);
    const std::string text(pad, 'x');
    msg_t* msg = nullptr;
    if (msgbuilder_begin(b, TESTMSG_Test, MSGDATATYPE_Object) && msgbuilder_add_u32(b, TESTPARAM_TestU32, value) &&
        msgbuilder_add_cstr(b, TESTPARAM_TestStr, text.c_str()) && msgbuilder_end(b, &msg)) {
      words_.resize((msg->num_bytes + 7) / 8);
      std::memcpy(words_.data(), msg, msg->num_bytes);
      get()->msg_type = MSGTYPE_Event;
    }
    msgbuilder_unlock(b);
    msgbuilder_free(b);
  }
  msg_t* get() { return reinterpret_cast<msg_t*>(words_.data()); }
  uint32_t num_bytes() { return words_.empty() ? 0 : get()->num_bytes; }

 private:
  std::vector<uint64_t> words_;
};

// What a message of n bytes occupies in a channel: marker and payload.
uint64_t record_size(uint64_t n) { return kMarker + (n + 7) / 8 * 8; }

// The text length that makes records of these messages fill a fresh 1 MiB
// ring to its last 32 bytes: the marker at the write position and nothing
// more, so not even an end-of-messages record (two markers) fits.
size_t filling_pad() {
  for (size_t pad = 0; pad < 1024; ++pad) {
    const uint64_t record = record_size(PaddedMessage(0, pad).num_bytes());
    if ((MiB - kMarker) % record < kMarker) return pad;
  }
  return 0;
}

// Copies the message into the node's inbound channel without waiting, as a
// sender would but refused instead of waiting when there is no room.
bool put_without_waiting(msgnode_t& node, msg_t* msg, uint32_t flags = 0) {
  msg->dst_id = node.id;
  return channel_write(*node.channel, CHANNELFLAG_DontBlock | flags, msg, msg->num_bytes);
}

class MsgNodeEomTest : public ob_test::ContextFixture {
 protected:
  ob_test::LogCapture log_;
};

// Waits for a flag another thread sets; false after the hang limit.
bool wait_for(const std::atomic<bool>& flag) {
  const auto deadline = std::chrono::steady_clock::now() + ob_test::kHangLimit;
  while (!flag) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// A worker's handler, given the stop message, ends the worker with an
// end-of-messages record to its own node; by then the channel has filled up
// behind the stop message, which the handler still holds. The record grows
// the ring, the stop message stays readable, and the worker handles every
// message in front of the end and stops.
TEST_F(MsgNodeEomTest, WorkerEndingItselfFromAHandlerIntoAFullChannelStops) {
  struct Worker {
    msgnode_t node;
    std::atomic<bool> stopping{false};
    std::atomic<bool> filled{false};
    uint32_t handled = 0;
    bool eom_sent = false;
    uint32_t stop_value_after = 0;
    uint64_t ring_after = 0;
    static void on(msgnode_t& node, const msg_t* msg, void* userctx) {
      auto& self = *static_cast<Worker*>(userctx);
      if (test_message_value(msg) != kStop) {
        ++self.handled;
        return;
      }
      self.stopping = true;
      while (!self.filled) std::this_thread::yield();
      self.eom_sent = msg_send_eom(node.id);
      self.stop_value_after = test_message_value(msg);
    }
  } worker;
  msgnode_init(worker.node);
  const size_t pad = filling_pad();
  ASSERT_NE(pad, 0u);

  HangGuard guard([&] {
    ASSERT_TRUE(msgnode_attach(worker.node, &Worker::on, &worker));
    while (!msgchannel_is_eom()) msg_dispatch(0, TIMEUNIT_Infinite);
    worker.ring_after = channel_num_bytes(*worker.node.channel);
    msgnode_detach(worker.node);
  });
  msgnode_wait_attached(worker.node, 10, TIMEUNIT_Seconds);
  ASSERT_TRUE(msgnode_is_attached(worker.node));
  PaddedMessage stop(kStop, pad);
  ASSERT_TRUE(msg_send(worker.node.id, stop.get()));
  ASSERT_TRUE(wait_for(worker.stopping));
  uint32_t written = 0;
  PaddedMessage filler(0, pad);
  while (put_without_waiting(worker.node, filler.get())) ++written;
  worker.filled = true;

  // Old behaviour: the refused record leaves the worker waiting for ever; an
  // end-of-messages record from here ends it.
  EXPECT_TRUE(guard.finish([&] { msg_send_eom(worker.node.id); }));
  EXPECT_TRUE(worker.eom_sent);
  EXPECT_EQ(worker.stop_value_after, kStop);
  EXPECT_GT(written, 0u);
  EXPECT_EQ(worker.handled, written);
  EXPECT_EQ(worker.ring_after, 2 * MiB);
  EXPECT_TRUE(log_.asserts().empty());
  msgnode_free(worker.node);
}

class MsgSendEomToOwnNodeTest : public MsgNodeEomTest, public testing::WithParamInterface<bool> {};

// msg_send_eom from the thread that owns the node, outside any handler, into
// its full inbound channel. Without another sender the ring is full to the
// last 32 bytes and the record grows it. With another sender waiting for room
// (holding the channel's write lock), the record does not wait for that lock:
// the owner writes it, then handles everything in front of it and so makes
// room for the waiting sender, whose message lands behind the end.
TEST_P(MsgSendEomToOwnNodeTest, EndsTheThreadsLoop) {
  const bool sender_waits = GetParam();
  RecordingNode owner;
  std::atomic<bool> go{false};
  std::atomic<bool> sender_done{false};
  std::atomic<bool> sender_ok{false};
  bool eom_ok = false;
  uint64_t ring_after = 0;
  size_t handled = 0;
  HangGuard guard([&] {
    ASSERT_TRUE(owner.attach());
    while (!go) std::this_thread::yield();
    eom_ok = msg_send_eom(owner.id());
    if (eom_ok) {
      while (!msgchannel_is_eom()) msg_dispatch(0, TIMEUNIT_Infinite);
    }
    while (sender_waits && !sender_done) std::this_thread::yield();
    ring_after = channel_num_bytes(*owner.node.channel);
    handled = owner.seen.size();
    msgnode_detach(owner.node);
  });
  msgnode_wait_attached(owner.node, 10, TIMEUNIT_Seconds);
  ASSERT_TRUE(msgnode_is_attached(owner.node));

  const size_t pad = filling_pad();
  ASSERT_NE(pad, 0u);
  PaddedMessage filler(1, pad);
  uint32_t written = 0;
  PaddedMessage big(2, 200000);
  std::atomic<bool> sending{false};
  std::unique_ptr<AttachedThread> sender;
  if (!sender_waits) {
    while (put_without_waiting(owner.node, filler.get())) ++written;
  } else {
    // About 150,000 bytes are left: room for the probes below, not for the
    // 200,000-byte message, whose sender waits for the owner to read.
    const uint32_t fill = (MiB - 150000) / record_size(filler.num_bytes());
    for (; written < fill; ++written) ASSERT_TRUE(put_without_waiting(owner.node, filler.get()));
    sender = std::make_unique<AttachedThread>([&] {
      sending = true;
      sender_ok = msg_send(owner.id(), big.get());
      sender_done = true;
    });
    EXPECT_TRUE(wait_for(sending));
    // Probes get in while the write lock is free; the first refusal says the
    // sender holds it. The sender may be off its core for a while on a busy
    // machine, so probing is bounded by time, 5 ms apart, and by the
    // room left (a full ring would refuse for another reason).
    const uint32_t max_probes = 100000 / record_size(filler.num_bytes());
    const auto deadline = std::chrono::steady_clock::now() + ob_test::kHangLimit;
    uint32_t probes = 0;
    bool refused = false;
    while (probes < max_probes && std::chrono::steady_clock::now() < deadline) {
      if (!put_without_waiting(owner.node, filler.get(), CHANNELFLAG_TryLock)) {
        refused = true;
        break;
      }
      ++probes;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Not an ASSERT: the owner thread must still be let go below.
    EXPECT_TRUE(refused) << probes << " probes got in; the sender never took the write lock";
    written += probes;
  }
  channel_t* inbound = owner.node.channel;
  go = true;

  // Old behaviour: the owner waits for the write lock held by the sender,
  // which waits for the owner. Detaching the channel makes the sender give up.
  EXPECT_TRUE(guard.finish([inbound] { channel_detach(*inbound); }));
  if (sender) sender->join();
  EXPECT_TRUE(eom_ok);
  EXPECT_EQ(handled, written);
  EXPECT_EQ(sender_ok, sender_waits);
  EXPECT_EQ(ring_after, sender_waits ? MiB : 2 * MiB);
  EXPECT_TRUE(log_.asserts().empty());
}

INSTANTIATE_TEST_SUITE_P(Senders, MsgSendEomToOwnNodeTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "AnotherSenderWaits" : "NoOtherSender";
                         });

}  // namespace

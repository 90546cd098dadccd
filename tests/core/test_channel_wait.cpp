// The reader's wait through a descriptor: armed only while nothing is there to
// read, made readable by a commit from another thread while armed, quiet again
// once the wait ends, and never losing a wake-up to a racing writer. Also the
// message layer's form of it, which counts the thread's messages to itself.
#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_channel.h"
#include "ob/core/core_msgnode.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/msgnode_testing.h"

namespace {

using ob_test::AttachedThread;
using ob_test::channel_payload;
using ob_test::channel_payload_matches;

// A limit far above any normal run: a poll that reaches it lost its wake-up.
constexpr int kHangMillis = 10000;

// The descriptor's state after waiting up to `millis`: 1 readable, 0 not.
int readable(int fd, int millis) {
  pollfd item{fd, POLLIN, 0};
  return ::poll(&item, 1, millis);
}

bool write_record(channel_t& ch, uint32_t seed, size_t n) {
  const std::vector<uint8_t> bytes = channel_payload(seed, n);
  return channel_write(ch, 0, bytes.data(), n);
}

// Every record that is there now; the number read, -1 on a damaged one.
int drain(channel_t& ch, uint32_t& seed) {
  int count = 0;
  const void* ptr = nullptr;
  uint64_t n = 0;
  while (channel_read_begin(ch, ptr, n)) {
    const bool ok = channel_payload_matches(seed++, ptr, n);
    channel_read_end(ch);
    if (!ok) return -1;
    ++count;
  }
  return count;
}

class ChannelWaitTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    channel_init(ch);
    ASSERT_TRUE(channel_create(ch));
    channel_attach(ch);
  }
  void TearDown() override {
    if (channel_is_attached(ch)) channel_detach(ch);
    channel_free(ch);
    ContextFixture::TearDown();
  }
  channel_t ch;
};

TEST_F(ChannelWaitTest, CommitFromAnotherThreadWakesTheArmedWaitAndTheEndLeavesItQuiet) {
  int fd = -1;
  ASSERT_TRUE(channel_wait_begin(ch, fd));
  ASSERT_GE(fd, 0);
  EXPECT_EQ(readable(fd, 0), 0) << "nothing written yet";
  {
    AttachedThread writer([this] { EXPECT_TRUE(write_record(ch, 7, 100)); });
  }
  EXPECT_EQ(readable(fd, kHangMillis), 1);
  channel_wait_end(ch);
  EXPECT_EQ(readable(fd, 0), 0) << "a descriptor left readable would end every later wait at once";
  uint32_t seed = 7;
  EXPECT_EQ(drain(ch, seed), 1);

  // The same descriptor serves the next wait.
  int again = -1;
  ASSERT_TRUE(channel_wait_begin(ch, again));
  EXPECT_EQ(again, fd);
  channel_wait_end(ch);
}

TEST_F(ChannelWaitTest, BeginArmsNothingWhileSomethingIsAtTheFront) {
  struct Case {
    const char* what;
    bool record;
    bool eom;
    bool expected;
  };
  const Case cases[] = {
      {"empty: wait", false, false, true},
      {"a record: read it instead", true, false, false},
      {"end-of-messages: stop instead", false, true, false},
  };
  for (const Case& c : cases) {
    channel_t one;
    channel_init(one);
    ASSERT_TRUE(channel_create(one));
    channel_attach(one);
    if (c.record) {
      ASSERT_TRUE(write_record(one, 1, 16));
    }
    if (c.eom) {
      ASSERT_TRUE(channel_write_eom(one));
    }
    int fd = -1;
    const bool armed = channel_wait_begin(one, fd);
    EXPECT_EQ(armed, c.expected) << c.what;
    if (armed) {
      EXPECT_GE(fd, 0) << c.what;
      channel_wait_end(one);
    } else {
      EXPECT_EQ(fd, -1) << c.what;
    }
    channel_detach(one);
    channel_free(one);
  }
}

TEST_F(ChannelWaitTest, CommitsOutsideTheWaitDoNotSignalTheDescriptor) {
  int fd = -1;
  ASSERT_TRUE(channel_wait_begin(ch, fd));
  channel_wait_end(ch);
  {
    AttachedThread writer([this] { EXPECT_TRUE(write_record(ch, 3, 40)); });
  }
  // Records are still read the usual way, with channel_read's own wait.
  const void* ptr = nullptr;
  uint64_t n = 0;
  ASSERT_TRUE(channel_read(ch, ptr, n, kHangMillis, TIMEUNIT_Milliseconds));
  EXPECT_TRUE(channel_payload_matches(3, ptr, n));
  channel_read_end(ch);
  ASSERT_TRUE(channel_wait_begin(ch, fd));
  EXPECT_EQ(readable(fd, 0), 0) << "the write came while nobody waited through the descriptor";
  channel_wait_end(ch);
}

// A writer commits each record just as the reader goes back to waiting (it
// writes the next one as soon as the last was read): a wake-up lost between
// the reader's check and its poll leaves the poll waiting for the limit with
// a record in the ring.
TEST_F(ChannelWaitTest, NoWakeUpIsLostToARacingWriter) {
  constexpr int kRecords = 20000;
  std::atomic<int> read{0};
  std::atomic<bool> stop{false};
  AttachedThread writer([this, &read, &stop] {
    for (int i = 0; i < kRecords && !stop.load(); ++i) {
      const uint8_t byte = static_cast<uint8_t>(i);
      ASSERT_TRUE(channel_write(ch, 0, &byte, 1));
      while (read.load() <= i && !stop.load()) std::this_thread::yield();
    }
  });
  int count = 0;
  while (count < kRecords) {
    const void* ptr = nullptr;
    uint64_t n = 0;
    while (channel_read_begin(ch, ptr, n)) {
      channel_read_end(ch);
      ++count;
    }
    read.store(count);
    if (count == kRecords) break;
    int fd = -1;
    if (!channel_wait_begin(ch, fd)) continue;
    ASSERT_GE(fd, 0);
    const int woke = readable(fd, kHangMillis);
    channel_wait_end(ch);
    if (woke == 0) {
      ADD_FAILURE() << "a poll ran to its limit after " << count << " records";
      break;
    }
  }
  stop.store(true);
  writer.join();
  EXPECT_EQ(count, kRecords);
}

// Several writers commit at once while the reader keeps going back to wait:
// each writes its next record as soon as everything written so far has been
// read, so commits land just before, during and just after the reader's look.
// Only the first commit after the look signals, so a commit of a record the
// reader has already read (its writer was slow to finish) must not take away
// the wait that a later record needs. Both ways of waiting; a wait that runs
// to the limit lost its wake-up.
enum class WaitBy { Read, Descriptor };

class ChannelManyWritersWaitTest : public ChannelWaitTest, public ::testing::WithParamInterface<WaitBy> {};

TEST_P(ChannelManyWritersWaitTest, NoWakeUpIsLostAndEachWritersRecordsStayInOrder) {
  constexpr uint32_t kWriters = 4;
  constexpr uint32_t kRecords = 5000;  // per writer
  std::atomic<uint64_t> written{0};
  std::atomic<uint64_t> read{0};
  std::atomic<bool> stop{false};
  std::vector<std::unique_ptr<AttachedThread>> writers;
  for (uint32_t w = 0; w < kWriters; ++w) {
    writers.push_back(std::make_unique<AttachedThread>([this, w, &written, &read, &stop] {
      for (uint32_t i = 0; i < kRecords && !stop.load(); ++i) {
        const uint32_t record[2] = {w, i};
        ASSERT_TRUE(channel_write(ch, 0, record, sizeof(record)));
        const uint64_t total = written.fetch_add(1) + 1;
        while (read.load() < total && !stop.load()) std::this_thread::yield();
      }
    }));
  }
  std::vector<uint32_t> next(kWriters, 0);
  uint64_t count = 0;
  bool damaged = false;
  // Checks and releases the record at the front.
  auto take = [&](const void* ptr, uint64_t n) {
    uint32_t record[2] = {kWriters, 0};
    if (n == sizeof(record)) std::memcpy(record, ptr, sizeof(record));
    channel_read_end(ch);
    if (record[0] >= kWriters || record[1] != next[record[0]]) {
      damaged = true;
      return;
    }
    ++next[record[0]];
    ++count;
  };
  while (count < uint64_t(kWriters) * kRecords && !damaged) {
    const void* ptr = nullptr;
    uint64_t n = 0;
    bool woke = true;
    if (GetParam() == WaitBy::Read) {
      woke = channel_read(ch, ptr, n, kHangMillis, TIMEUNIT_Milliseconds);
      if (woke) take(ptr, n);
    } else {
      int fd = -1;
      if (channel_wait_begin(ch, fd)) {
        ASSERT_GE(fd, 0);
        woke = readable(fd, kHangMillis) == 1;
        channel_wait_end(ch);
      }
    }
    if (!woke) {
      ADD_FAILURE() << "a wait ran to its limit after " << count << " records";
      break;
    }
    while (!damaged && channel_read_begin(ch, ptr, n)) take(ptr, n);
    read.store(count);
  }
  stop.store(true);
  for (auto& writer : writers) writer->join();
  EXPECT_FALSE(damaged) << "a record came damaged or out of its writer's order";
  EXPECT_EQ(count, uint64_t(kWriters) * kRecords);
}

INSTANTIATE_TEST_SUITE_P(Waits, ChannelManyWritersWaitTest, ::testing::Values(WaitBy::Read, WaitBy::Descriptor),
                         [](const ::testing::TestParamInfo<WaitBy>& info) {
                           return info.param == WaitBy::Read ? std::string("Read") : std::string("Descriptor");
                         });

class MsgWaitTest : public ob_test::ContextFixture {};

TEST_F(MsgWaitTest, MessagesToItselfOrFromAnotherThreadEndTheWaitAndDispatchHandlesThem) {
  ob_test::RecordingNode node;
  ASSERT_TRUE(node.attach());
  const uint32_t id = node.id();

  // A message to itself waits for the next dispatch: nothing to wait for.
  ob_test::TestMessage own(TESTMSG_Test, 1);
  ASSERT_TRUE(msg_send(id, own.get()));
  int fd = -1;
  EXPECT_FALSE(msg_wait_begin(fd));
  msg_dispatch(0, TIMEUNIT_Zero);
  ASSERT_EQ(node.seen.size(), 1u);

  ASSERT_TRUE(msg_wait_begin(fd));
  ASSERT_GE(fd, 0);
  {
    AttachedThread sender([id] {
      ob_test::TestMessage other(TESTMSG_Test, 2);
      EXPECT_TRUE(msg_send(id, other.get()));
    });
  }
  EXPECT_EQ(readable(fd, kHangMillis), 1);
  msg_wait_end();
  msg_dispatch(0, TIMEUNIT_Zero);
  ASSERT_EQ(node.seen.size(), 2u);
  EXPECT_EQ(node.seen[1].value, 2u);
  EXPECT_EQ(readable(fd, 0), 0);
}

TEST_F(MsgWaitTest, AThreadWithoutNodesWaitsOnItsOtherSourcesAlone) {
  int fd = 0;
  EXPECT_TRUE(msg_wait_begin(fd));
  EXPECT_EQ(fd, -1);
  msg_wait_end();
}

}  // namespace

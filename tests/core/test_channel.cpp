// Channels: records in order and whole, the reader's attachment, end of
// messages, refusals, and the ring's growth figures.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_channel.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_memory.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using ob_test::AttachedThread;
using ob_test::channel_payload;
using ob_test::channel_payload_matches;
using ob_test::PendingWrite;

constexpr uint64_t MiB = 1048576;

// Writes a patterned record; false when the channel refused it.
bool write_record(channel_t& ch, uint32_t seed, size_t n, uint32_t flags = 0) {
  const std::vector<uint8_t> bytes = channel_payload(seed, n);
  return channel_write(ch, flags, bytes.data(), n);
}

// Reads the next record without waiting, checks it against the seed and size,
// releases it and returns where its payload was (null when none was there).
const uint8_t* read_record(channel_t& ch, uint32_t seed, size_t n) {
  const void* ptr = nullptr;
  uint64_t size = 0;
  if (!channel_read(ch, ptr, size, 0, TIMEUNIT_Zero)) {
    ADD_FAILURE() << "no record where seed " << seed << " was expected";
    return nullptr;
  }
  EXPECT_EQ(size, n) << "seed " << seed;
  if (size == n) {
    EXPECT_TRUE(channel_payload_matches(seed, ptr, n)) << "seed " << seed;
  }
  channel_read_end(ch);
  return static_cast<const uint8_t*>(ptr);
}

// Until the other writer holds the write lock: every probe that gets the lock
// writes a one-byte record in front of that writer's record. Far fewer than
// the 98,000 bytes of room left after fill_900k, which would make the
// reader's own probe grow the ring.
constexpr int kProbeLimit = 1000;
int probe_until_writer_waits(channel_t& ch, const PendingWrite& writer) {
  return ob_test::channel_probe_until_writer_waits(ch, writer, kProbeLimit);
}

void read_probes(channel_t& ch, int probes) {
  for (int i = 0; i < probes; ++i) EXPECT_TRUE(ob_test::channel_read_probe(ch)) << "probe " << i;
}

class ChannelTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    channel_init(ch);
    ASSERT_TRUE(channel_create(ch));
    channel_attach(ch);
  }
  void TearDown() override {
    if (ch.impl != nullptr) {
      channel_detach(ch);
      channel_free(ch);
    }
    channel_assert_free(ch);
    ContextFixture::TearDown();
  }

  // The layout the growth figures start from: a 50,000-byte record written and
  // released (so `get` is not at 0), then nine unread 100,000-byte records
  // (seeds 10..18): 900,000 unread bytes, and neither 300,000 nor 100,000
  // more bytes fit before the end or before `get`. Returns the ring's start.
  const uint8_t* fill_900k() {
    EXPECT_TRUE(write_record(ch, 1, 50000));
    const uint8_t* first = read_record(ch, 1, 50000);
    for (uint32_t seed = 10; seed < 19; ++seed) EXPECT_TRUE(write_record(ch, seed, 100000));
    EXPECT_EQ(channel_num_bytes(ch), MiB);
    return first == nullptr ? nullptr : first - sizeof(channelmarker_t);
  }

  channel_t ch;
};

// --- attachment ---------------------------------------------------------------

TEST_F(ChannelTest, NewChannelHasOneMebibyteRingAndNoReaderUntilAttached) {
  channel_t fresh;
  channel_init(fresh);
  channel_assert_free(fresh);
  ASSERT_TRUE(channel_create(fresh));
  ASSERT_TRUE(channel_create(fresh));  // already made: kept as it is
  EXPECT_EQ(channel_num_bytes(fresh), MiB);
  EXPECT_FALSE(channel_is_attached(fresh));
  EXPECT_TRUE(channel_is_empty(fresh));

  // Without a reader a record is dropped, end-of-messages too.
  EXPECT_FALSE(write_record(fresh, 1, 10));
  EXPECT_FALSE(channel_write_eom(fresh));
  EXPECT_FALSE(channel_has_data(fresh));

  channel_attach(fresh);
  EXPECT_TRUE(channel_is_attached(fresh));
  EXPECT_TRUE(write_record(fresh, 2, 10));
  read_record(fresh, 2, 10);
  channel_detach(fresh);
  channel_free(fresh);
  channel_assert_free(fresh);
}

TEST_F(ChannelTest, RecordsStayAcrossDetachAndWritesFailMeanwhile) {
  ASSERT_TRUE(write_record(ch, 1, 100));
  ASSERT_TRUE(write_record(ch, 2, 200));
  channel_detach(ch);
  EXPECT_FALSE(channel_is_attached(ch));
  EXPECT_FALSE(write_record(ch, 3, 300));
  EXPECT_TRUE(channel_has_data(ch));

  // Attached again, by another thread: it reads what was left, in order.
  bool read_ok = false;
  {
    AttachedThread reader([&] {
      channel_attach(ch);
      const uint8_t* a = read_record(ch, 1, 100);
      const uint8_t* b = read_record(ch, 2, 200);
      read_ok = a != nullptr && b != nullptr && channel_is_empty(ch);
      channel_detach(ch);
    });
  }
  EXPECT_TRUE(read_ok);
}

TEST_F(ChannelTest, OnlyTheReaderThreadMayRead) {
  ASSERT_TRUE(write_record(ch, 1, 16));
  ob_test::LogCapture capture;
  bool got = true;
  {
    AttachedThread other([&] {
      const void* ptr = nullptr;
      uint64_t n = 0;
      got = channel_read_begin(ch, ptr, n);
    });
  }
  EXPECT_FALSE(got);
  EXPECT_TRUE(capture.has_assert("impl.attachment_id == get_tls().id"));
  read_record(ch, 1, 16);  // untouched by the refused read
}

// --- records ------------------------------------------------------------------

TEST_F(ChannelTest, RecordsArriveWholeAndInOrder) {
  const size_t sizes[] = {1, 5, 7, 8, 9, 31, 32, 33, 63, 64, 1000, 4096, 65536, 300000};
  uint32_t seed = 100;
  for (size_t n : sizes) ASSERT_TRUE(write_record(ch, seed++, n)) << n;
  seed = 100;
  for (size_t n : sizes) read_record(ch, seed++, n);
  EXPECT_TRUE(channel_is_empty(ch));

  // Nothing left: no wait, no record.
  const void* ptr = nullptr;
  uint64_t n = 0;
  EXPECT_FALSE(channel_read_begin(ch, ptr, n));
  EXPECT_FALSE(channel_read(ch, ptr, n, 5, TIMEUNIT_Zero));
}

TEST_F(ChannelTest, FiveByteRecordTakesMarkerPlusEightBytes) {
  // Side by side: the second payload starts 32 + 8 bytes after the first.
  ASSERT_TRUE(write_record(ch, 0, 5));
  ASSERT_TRUE(write_record(ch, 1, 5));
  const uint8_t* a = read_record(ch, 0, 5);
  const uint8_t* b = read_record(ch, 1, 5);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b - a, 40);
  channel_detach(ch);
  channel_free(ch);  // start again with `get` and `put` at 0
  ASSERT_TRUE(channel_create(ch));
  channel_attach(ch);

  // Another thread that must not wait fills the empty ring: 40 bytes each, and
  // room for the marker after the last: (1,048,576 - 72) / 40 + 1 records.
  uint32_t written = 0;
  {
    AttachedThread writer([&] {
      while (write_record(ch, written, 5, CHANNELFLAG_DontBlock)) ++written;
    });
  }
  EXPECT_EQ(written, 26213u);
  EXPECT_EQ(channel_num_bytes(ch), MiB);

  // The reader's own write does not wait for itself: the ring grows.
  ASSERT_TRUE(write_record(ch, written, 5, CHANNELFLAG_DontBlock));
  EXPECT_EQ(channel_num_bytes(ch), 2 * MiB);
  for (uint32_t seed = 0; seed <= written; ++seed) {
    if (read_record(ch, seed, 5) == nullptr) break;
  }
  EXPECT_TRUE(channel_is_empty(ch));
}

// --- end of messages ----------------------------------------------------------

TEST_F(ChannelTest, EndOfMessagesFollowsEarlierRecordsAndIsNeverConsumed) {
  ASSERT_TRUE(write_record(ch, 1, 10));
  ASSERT_TRUE(channel_write_eom(ch));
  EXPECT_FALSE(channel_is_eom(ch));
  read_record(ch, 1, 10);

  const void* ptr = nullptr;
  uint64_t n = 0;
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(channel_is_eom(ch));
    EXPECT_TRUE(channel_has_data(ch));
    EXPECT_FALSE(channel_read_begin(ch, ptr, n));
    EXPECT_FALSE(channel_read(ch, ptr, n, 0, TIMEUNIT_Zero));
    // Would wait for ever if the end-of-messages record did not end the wait.
    EXPECT_FALSE(channel_read(ch, ptr, n, 0, TIMEUNIT_Infinite));
  }
}

TEST_F(ChannelTest, EndOfMessagesStopsAWaitingReader) {
  channel_detach(ch);
  std::vector<uint32_t> seen;
  bool ended_at_eom = false;
  {
    AttachedThread reader([&] {
      channel_attach(ch);
      const void* ptr = nullptr;
      uint64_t n = 0;
      while (channel_read(ch, ptr, n, 0, TIMEUNIT_Infinite)) {
        seen.push_back(static_cast<const uint8_t*>(ptr)[0]);
        channel_read_end(ch);
      }
      ended_at_eom = channel_is_eom(ch);
      channel_detach(ch);
    });
    while (!channel_is_attached(ch)) std::this_thread::yield();
    for (uint8_t value = 1; value <= 3; ++value) {
      ASSERT_TRUE(channel_write(ch, 0, &value, 1));
      std::this_thread::yield();
    }
    ASSERT_TRUE(channel_write_eom(ch));
  }
  EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_TRUE(ended_at_eom);
}

// --- refusals -----------------------------------------------------------------

TEST_F(ChannelTest, MisusedWritesAreReportedAndRefused) {
  ob_test::LogCapture capture;
  void* ptr = nullptr;
  EXPECT_FALSE(channel_write_begin(ch, CHANNELFLAG_DisableWriteLock, ptr, 8));
  EXPECT_TRUE(capture.has_assert("(flags & CHANNELFLAG_DisableWriteLock) == 0"));
  // A record without payload could never be read nor released.
  EXPECT_FALSE(channel_write_begin(ch, 0, ptr, 0));
  EXPECT_TRUE(capture.has_assert("n > 0"));
  // Committing without a reserved record releases nothing.
  channel_commit(ch, false);
  EXPECT_TRUE(capture.has_assert("write.state == CHANNELSTATE_Pending"));
  EXPECT_TRUE(channel_is_empty(ch));
  // The channel still works.
  ASSERT_TRUE(write_record(ch, 1, 8));
  read_record(ch, 1, 8);
}

TEST_F(ChannelTest, WaitingWriterGivesUpWhenTheReaderDetaches) {
  // 200,000 bytes wait for room; 300,000 bytes wait for an empty ring.
  for (const size_t size : {size_t{200000}, size_t{300000}}) {
    SCOPED_TRACE(size);
    fill_900k();
    PendingWrite writer(ch, 99, size);
    ASSERT_LT(probe_until_writer_waits(ch, writer), kProbeLimit);
    EXPECT_FALSE(writer.thread.done());
    channel_detach(ch);
    writer.thread.join();
    EXPECT_FALSE(writer.ok);
    EXPECT_EQ(channel_num_bytes(ch), MiB);
    channel_free(ch);
    ASSERT_TRUE(channel_create(ch));
    channel_attach(ch);
  }
}

// How a test fails while its writer waits for the reader: the writer got a
// processor late, then the test stopped at a failed assertion with the reader
// still attached and the ring full for the writer. The probes stop at their
// limit rather than fill the ring, and the writer is given up rather than
// waited for by the reader, which alone could make it room.
TEST_F(ChannelTest, LateWriterAndTestEndingWhileItWaitsDoNotHang) {
  for (const size_t size : {size_t{200000}, size_t{300000}}) {
    SCOPED_TRACE(size);
    fill_900k();
    {
      PendingWrite writer(ch, 99, size, /*held_back=*/true);
      EXPECT_EQ(ob_test::channel_probe_until_writer_waits(ch, writer, 24), 24);
      EXPECT_EQ(channel_num_bytes(ch), MiB);
      writer.let_go();
      EXPECT_LT(probe_until_writer_waits(ch, writer), kProbeLimit);
      EXPECT_FALSE(writer.thread.done());
    }
    EXPECT_FALSE(channel_is_attached(ch));
    EXPECT_TRUE(channel_has_data(ch));
    channel_free(ch);
    ASSERT_TRUE(channel_create(ch));
    channel_attach(ch);
  }
}

// --- growth -------------------------------------------------------------------

TEST_F(ChannelTest, LargeRecordThatFitsIsTakenAtOnce) {
  bool ok = false;
  {
    // DontBlock: it would fail rather than wait if it did not fit.
    AttachedThread writer([&] { ok = write_record(ch, 7, 300000, CHANNELFLAG_DontBlock); });
  }
  EXPECT_TRUE(ok);
  EXPECT_EQ(channel_num_bytes(ch), MiB);
  read_record(ch, 7, 300000);
}

struct WaitCase {
  size_t size;
  uint64_t ring_after;  // bytes
  bool waits_for_empty;  // else only until the first record is released
};

class ChannelWaitTest : public ChannelTest, public testing::WithParamInterface<WaitCase> {};

// Another thread's write into a ring holding 900,000 unread bytes: a record
// that is large for the ring (4n > size) waits until the reader has released
// everything and then grows the ring to 4n; a smaller one waits only for room
// and never grows it (here it wraps to the ring's start).
TEST_P(ChannelWaitTest, WriterFromAnotherThreadWaitsForTheReader) {
  const WaitCase& param = GetParam();
  const uint8_t* start = fill_900k();
  PendingWrite writer(ch, 99, param.size);
  const int probes = probe_until_writer_waits(ch, writer);
  ASSERT_LT(probes, kProbeLimit);

  // The writer stays waiting while the reader holds any record it waits for:
  // every record in front of it, or just the first one.
  const int held = param.waits_for_empty ? 9 + probes : 1;
  uint32_t seed = 10;
  for (int i = 0; i < held; ++i) {
    const void* ptr = nullptr;
    uint64_t n = 0;
    ASSERT_TRUE(channel_read_begin(ch, ptr, n));
    EXPECT_FALSE(writer.thread.done()) << "record " << i << " still held";
    if (i < 9) {
      EXPECT_TRUE(channel_payload_matches(seed++, ptr, n));
    } else {
      EXPECT_EQ(n, 1u);
    }
    channel_read_end(ch);
  }
  writer.thread.join();
  EXPECT_TRUE(writer.ok);
  EXPECT_EQ(channel_num_bytes(ch), param.ring_after);

  for (; seed < 19; ++seed) read_record(ch, seed, 100000);
  if (!param.waits_for_empty) read_probes(ch, probes);
  const uint8_t* last = read_record(ch, 99, param.size);
  if (!param.waits_for_empty) {
    EXPECT_EQ(last, start) << "the payload that did not fit before the end starts the ring";
  }
  EXPECT_TRUE(channel_is_empty(ch));
}

INSTANTIATE_TEST_SUITE_P(Figures, ChannelWaitTest,
                         testing::Values(WaitCase{300000, 2 * MiB, true}, WaitCase{100000, MiB, false}),
                         [](const testing::TestParamInfo<WaitCase>& info) {
                           return "Bytes" + std::to_string(info.param.size);
                         });

TEST_F(ChannelTest, ReaderGrowsItsOwnRingAtOnceUnlessHoldingARecord) {
  // Records that wrap: after the first 100,000-byte record is released, the
  // next 100,000 bytes start at offset 0 while their marker stays at the end.
  fill_900k();
  read_record(ch, 10, 100000);
  ASSERT_TRUE(write_record(ch, 19, 100000));

  // While the reader holds a record the ring cannot grow: the write fails.
  ob_test::LogCapture capture;
  const void* ptr = nullptr;
  uint64_t n = 0;
  ASSERT_TRUE(channel_read_begin(ch, ptr, n));
  EXPECT_FALSE(write_record(ch, 20, 600000));
  EXPECT_TRUE(capture.has_assert("impl.red == 0"));
  EXPECT_EQ(channel_num_bytes(ch), MiB);
  EXPECT_TRUE(channel_payload_matches(11, ptr, n));
  channel_read_end(ch);

  // Holding nothing, it grows to the larger of 1 MiB + 2n and 4n in whole MiB
  // (3 MiB) and writes without waiting for itself.
  ASSERT_TRUE(write_record(ch, 20, 600000));
  EXPECT_EQ(channel_num_bytes(ch), 3 * MiB);

  // The wrapped records came through the growth intact and in order.
  for (uint32_t seed = 12; seed < 20; ++seed) read_record(ch, seed, 100000);
  read_record(ch, 20, 600000);
  EXPECT_TRUE(channel_is_empty(ch));
}

}  // namespace

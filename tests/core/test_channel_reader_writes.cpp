// The reader writing into its own channel: it never waits behind a writer that
// waits for it, and its end-of-messages record is never refused for lack of
// room, not even while it holds a record.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "ob/core/core_channel.h"
#include "ob/core/core_datetime.h"
#include "ob_test/channel_fixture.h"
#include "ob_test/channel_testing.h"
#include "ob_test/context_fixture.h"
#include "ob_test/hang_guard.h"
#include "ob_test/log_capture.h"

namespace {

using ob_test::AttachedThread;
using ob_test::channel_payload_matches;

constexpr uint64_t MiB = 1048576;

class ChannelReaderWritesTest : public ob_test::ChannelFixture {};

enum class ReaderWrites { Record, EndOfMessages };

class ReaderWritesWhileWriterWaitsTest : public ChannelReaderWritesTest,
                                         public testing::WithParamInterface<ReaderWrites> {};

// Another thread's 150,000-byte record waits for room while holding the write
// lock; the reader, which alone can make room, writes into its own channel. It
// must not wait for that lock: its record grows the ring (which also lets the
// waiting writer in), its end-of-messages record fits as it is.
TEST_P(ReaderWritesWhileWriterWaitsTest, ReaderDoesNotWaitForTheWaitingWriter) {
  const ReaderWrites what = GetParam();
  bool writer_ok = false;
  int probes = 0;
  bool reader_ok = false;
  bool all_read = true;
  bool at_eom = false;
  ob_test::HangGuard guard([&] {
    channel_attach(ch);
    // Nine 100,000-byte records leave 148,256 bytes before the end.
    for (uint32_t seed = 10; seed < 19; ++seed) ASSERT_TRUE(ob_test::channel_write_seeded(ch, seed, 100000));
    ob_test::PendingWrite writer(ch, 99, 150000);
    // One-byte probes go in while the write lock is free; the first refusal
    // says the writer holds it (far before the probes could fill the ring).
    probes = ob_test::channel_probe_until_writer_waits(ch, writer, 2000);
    ASSERT_LT(probes, 2000);

    if (what == ReaderWrites::Record) {
      reader_ok = ob_test::channel_write_seeded(ch, 20, 200000);
    } else {
      reader_ok = channel_write_eom(ch);
    }
    for (uint32_t seed = 10; seed < 19; ++seed) all_read = ob_test::channel_read_seeded(ch, seed, 100000) && all_read;
    for (int i = 0; i < probes; ++i) all_read = ob_test::channel_read_probe(ch) && all_read;
    // With room made, the writer gets in (behind the end-of-messages record).
    writer.thread.join();
    writer_ok = writer.ok;
    if (what == ReaderWrites::Record) {
      all_read = ob_test::channel_read_seeded(ch, 20, 200000) && all_read;
      all_read = ob_test::channel_read_seeded(ch, 99, 150000) && all_read;
    }
    at_eom = channel_is_eom(ch);
    channel_detach(ch);
  });
  // A reader stuck behind the write lock: detaching makes the waiting writer
  // give up and release it.
  EXPECT_TRUE(guard.finish([this] { channel_detach(ch); }));
  EXPECT_TRUE(reader_ok);
  EXPECT_TRUE(writer_ok);
  EXPECT_TRUE(all_read);
  EXPECT_EQ(at_eom, what == ReaderWrites::EndOfMessages);
  EXPECT_EQ(channel_num_bytes(ch), what == ReaderWrites::Record ? 2 * MiB : MiB);
}

INSTANTIATE_TEST_SUITE_P(Writes, ReaderWritesWhileWriterWaitsTest,
                         testing::Values(ReaderWrites::Record, ReaderWrites::EndOfMessages),
                         [](const testing::TestParamInfo<ReaderWrites>& info) {
                           return info.param == ReaderWrites::Record ? "Record" : "EndOfMessages";
                         });

class ReaderEndsFullRingTest : public ChannelReaderWritesTest, public testing::WithParamInterface<bool> {};

// Another thread that must not wait fills the ring with 5-byte records until
// only 56 bytes are left: too few even for an end-of-messages record (a marker
// and the next one). The reader's end-of-messages record grows the ring by
// 1 MiB, also while it holds the first record, which stays readable where it is
// until released; every record is then read in order, and the end comes last.
TEST_P(ReaderEndsFullRingTest, EndOfMessagesGrowsTheRing) {
  const bool holding = GetParam();
  channel_attach(ch);
  uint32_t written = 0;
  {
    AttachedThread filler([&] {
      while (ob_test::channel_write_seeded(ch, written, 5, CHANNELFLAG_DontBlock)) ++written;
    });
  }
  ASSERT_EQ(written, 26213u);
  ASSERT_EQ(channel_num_bytes(ch), MiB);

  ob_test::LogCapture capture;
  const void* held = nullptr;
  uint64_t n = 0;
  if (holding) {
    ASSERT_TRUE(channel_read_begin(ch, held, n));
  }
  EXPECT_TRUE(channel_write_eom(ch));
  EXPECT_EQ(channel_num_bytes(ch), 2 * MiB);
  uint32_t seed = 0;
  if (holding) {
    EXPECT_TRUE(channel_payload_matches(0, held, n));
    channel_read_end(ch);
    ++seed;
  }
  for (; seed < written; ++seed) {
    if (!ob_test::channel_read_seeded(ch, seed, 5)) break;
  }
  EXPECT_EQ(seed, written);
  EXPECT_TRUE(channel_is_eom(ch));
  EXPECT_TRUE(capture.asserts().empty());
}

INSTANTIATE_TEST_SUITE_P(Reader, ReaderEndsFullRingTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "HoldingARecord" : "HoldingNothing";
                         });

}  // namespace

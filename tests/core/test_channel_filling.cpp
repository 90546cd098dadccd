// A record reserved and still being filled: other writers go on past it, the
// reader does not pass it, and whatever moves or drops the ring (the reader
// growing it, a detach) waits until it is committed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "ob/core/core_channel.h"
#include "ob/core/core_datetime.h"
#include "ob_test/channel_fixture.h"
#include "ob_test/channel_testing.h"
#include "ob_test/wait_until.h"

namespace {

using ob_test::AttachedThread;
using ob_test::channel_payload;
using ob_test::channel_payload_matches;
using ob_test::channel_read_seeded;
using ob_test::channel_write_seeded;

constexpr size_t kFilled = 24;  // the record being filled
constexpr uint32_t kFilledSeed = 7;

// Waits up to `limit` for `done`, a millisecond between looks.
bool comes_within(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  return ob_test::wait_until(
      [&] {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
      },
      limit);
}

class ChannelFillingTest : public ob_test::ChannelFixture {
 protected:
  // Reserves the record that stays open until commit_filled (this thread).
  void reserve_filled() {
    void* ptr = nullptr;
    ASSERT_TRUE(channel_write_begin(ch, 0, ptr, kFilled));
    filled_ = ptr;
  }
  void commit_filled() {
    const std::vector<uint8_t> bytes = channel_payload(kFilledSeed, kFilled);
    std::memcpy(filled_, bytes.data(), kFilled);
    channel_write_end(ch);
  }

 private:
  void* filled_ = nullptr;
};

TEST_F(ChannelFillingTest, OtherWritersGoOnAndTheReaderWaitsForTheRecordInItsPlace) {
  channel_attach(ch);
  reserve_filled();

  // Another thread's writes, plain and TryLock, are not held up by the open
  // record: the locks are not kept while it is filled.
  AttachedThread other([this] {
    EXPECT_TRUE(channel_write_seeded(ch, 100, 40));
    EXPECT_TRUE(channel_write_seeded(ch, 101, 8, CHANNELFLAG_TryLock));
    EXPECT_TRUE(channel_write_seeded(ch, 102, 300));
  });
  const bool went_on = comes_within([&] { return other.done(); }, std::chrono::milliseconds(3000));
  EXPECT_TRUE(went_on) << "a writer waited for the record being filled";

  // The reader neither passes the open record nor reads it half filled.
  const void* ptr = nullptr;
  uint64_t n = 0;
  EXPECT_FALSE(channel_read(ch, ptr, n, 0, TIMEUNIT_Zero));
  EXPECT_FALSE(channel_read(ch, ptr, n, 20, TIMEUNIT_Milliseconds));
  EXPECT_FALSE(channel_is_eom(ch));

  commit_filled();
  other.join();
  EXPECT_TRUE(channel_read_seeded(ch, kFilledSeed, kFilled));
  EXPECT_TRUE(channel_read_seeded(ch, 100, 40));
  EXPECT_TRUE(channel_read_seeded(ch, 101, 8));
  EXPECT_TRUE(channel_read_seeded(ch, 102, 300));
  EXPECT_FALSE(channel_has_data(ch));
}

TEST_F(ChannelFillingTest, ReaderWaitingWithoutLimitWakesAtTheCommit) {
  std::atomic<bool> attached{false};
  std::atomic<bool> got{false};
  AttachedThread reader([&] {
    channel_attach(ch);
    attached = true;
    const void* ptr = nullptr;
    uint64_t n = 0;
    if (channel_read(ch, ptr, n, 0, TIMEUNIT_Infinite)) {
      got = n == kFilled && channel_payload_matches(kFilledSeed, ptr, n);
      channel_read_end(ch);
    }
    channel_detach(ch);
  });
  while (!attached) std::this_thread::yield();
  reserve_filled();
  // Reserved while the reader may be asleep or about to be: either way the
  // commit must reach it.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  commit_filled();
  EXPECT_TRUE(comes_within([&] { return reader.done(); }, std::chrono::milliseconds(5000)));
  if (!reader.done()) {
    EXPECT_TRUE(channel_write_seeded(ch, 1, 8));  // lets a stuck reader go
  }
  reader.join();
  EXPECT_TRUE(got);
}

// What must wait for the open record before it goes on: both would leave its
// writer filling a ring that is no longer read.
enum class Mover { ReaderGrowsTheRing, Detach };

class ChannelFillingMoverTest : public ChannelFillingTest, public testing::WithParamInterface<Mover> {};

TEST_P(ChannelFillingMoverTest, WaitsForTheCommitAndKeepsTheRecord) {
  constexpr size_t kLarge = 65536;
  constexpr int kLargeRecords = 15;  // leaves less room than one more of them
  constexpr size_t kReaderOwn = 100000;
  std::atomic<bool> attached{false};
  std::atomic<bool> go{false};
  std::atomic<bool> moved{false};
  std::atomic<int> failures{0};
  AttachedThread reader([&] {
    channel_attach(ch);
    attached = true;
    while (!go) std::this_thread::yield();
    if (GetParam() == Mover::ReaderGrowsTheRing) {
      if (!channel_write_seeded(ch, 200, kReaderOwn)) ++failures;
    } else {
      channel_detach(ch);
    }
    moved = true;
    if (GetParam() == Mover::Detach) channel_attach(ch);
    if (GetParam() == Mover::ReaderGrowsTheRing) {
      for (int i = 0; i < kLargeRecords; ++i) {
        if (!channel_read_seeded(ch, 300 + uint32_t(i), kLarge)) ++failures;
      }
    }
    if (!channel_read_seeded(ch, kFilledSeed, kFilled)) ++failures;
    if (GetParam() == Mover::ReaderGrowsTheRing && !channel_read_seeded(ch, 200, kReaderOwn)) ++failures;
    channel_detach(ch);
  });
  while (!attached) std::this_thread::yield();
  if (GetParam() == Mover::ReaderGrowsTheRing) {
    for (int i = 0; i < kLargeRecords; ++i) ASSERT_TRUE(channel_write_seeded(ch, 300 + uint32_t(i), kLarge));
    ASSERT_FALSE(channel_write_seeded(ch, 399, kLarge, CHANNELFLAG_DontBlock));  // the ring is full for the reader too
  }
  reserve_filled();
  go = true;
  // Still waiting while the record is open (the reader's write or detach
  // would otherwise leave this thread filling a ring that is gone).
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(moved);
  commit_filled();
  reader.join();
  EXPECT_TRUE(moved);
  EXPECT_EQ(failures, 0);
  if (GetParam() == Mover::ReaderGrowsTheRing) {
    EXPECT_GT(channel_num_bytes(ch), 1048576u);
  }
}

INSTANTIATE_TEST_SUITE_P(Movers, ChannelFillingMoverTest,
                         testing::Values(Mover::ReaderGrowsTheRing, Mover::Detach));

}  // namespace

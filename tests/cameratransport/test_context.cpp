// Trigger latches and the pin table of the transport context, with waiters on
// other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/core/core_datetime.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/hang_guard.h"
#include "ob_test/log_capture.h"

namespace {

class TransportContextTest : public ob_test::ContextFixture {
 protected:
  void TearDown() override {
    ctx.resetLatches();
    ctx.close();
    ContextFixture::TearDown();
  }
  ob::TransportContext ctx{true};
};

TEST_F(TransportContextTest, InvalidLatchIndexIsRejected) {
  ob_test::LogCapture log;
  for (int32_t index : {100, -1}) {
    EXPECT_FALSE(ctx.engageLatch(index));
    EXPECT_FALSE(ctx.releaseLatch(index));
    EXPECT_FALSE(ctx.cancelLatch(index));
    EXPECT_EQ(log.count("invalid trigger latch: " + std::to_string(index)), 3u);
  }
  EXPECT_FALSE(ctx.waitLatch(100));
}

TEST_F(TransportContextTest, WaitReturnsTheLastOutcomeAtOnce) {
  ASSERT_TRUE(ctx.engageLatch(3));
  ASSERT_TRUE(ctx.releaseLatch(3));
  EXPECT_TRUE(ctx.waitLatch(3));
  ASSERT_TRUE(ctx.engageLatch(4));
  ASSERT_TRUE(ctx.cancelLatch(4));
  EXPECT_FALSE(ctx.waitLatch(4));
}

// The signal under the latches: set, reset and timed waits, seen from the
// waiting thread (a short real wait stands for a latch never released).
TEST(TransportSignal, WaitSeesTheStateOfTheLastSetOrReset) {
  struct Case {
    const char* what;
    int set;  // -1: never set
    bool reset_after;
    bool result;
    uint8_t value;
  } cases[] = {
      {"released", 1, false, true, 1},   {"cancelled", 0, false, true, 0},
      {"never set", -1, false, false, 0}, {"set, then reset", 1, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trsignal_t* signal = trsignal_create();
    if (c.set >= 0) trsignal_set(signal, uint8_t(c.set));
    if (c.reset_after) trsignal_reset(signal);
    uint8_t value = 77;
    EXPECT_EQ(trsignal_wait(signal, 20, TIMEUNIT_Milliseconds, value), c.result);
    EXPECT_EQ(value, c.value);
    trsignal_free(signal);
  }
  uint8_t value = 0;
  EXPECT_FALSE(trsignal_wait(nullptr, 0, TIMEUNIT_Infinite, value));
}

// A set wakes a waiter that is already asleep.
TEST(TransportSignal, SetWakesASleepingWaiter) {
  trsignal_t* signal = trsignal_create();
  std::atomic<int> result{-1};
  ob_test::HangGuard guard([&] {
    std::thread waiter([&] {
      uint8_t value = 0;
      result.store(trsignal_wait(signal, 0, TIMEUNIT_Infinite, value) ? value : 100);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // most likely asleep by now; either way it must wake
    trsignal_set(signal, 1);
    waiter.join();
  });
  EXPECT_TRUE(guard.finish([&] { trsignal_set(signal, 2); }));
  EXPECT_EQ(result.load(), 1);
  trsignal_free(signal);
}

struct WakeCase {
  const char* what;
  bool release;
};

class LatchWake : public TransportContextTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(LatchWake, EveryWaiterOfALatchWakesWithItsOutcome) {
  const WakeCase& c = GetParam();
  ASSERT_TRUE(ctx.engageLatch(7));
  std::atomic<int> waiting{0}, released{0}, cancelled{0};
  ob_test::HangGuard guard([&] {
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&] {
        ob::TransportContext mine(true);
        ++waiting;
        (mine.waitLatch(7) ? released : cancelled)++;
      });
    }
    while (waiting.load() < 4) std::this_thread::yield();
    EXPECT_EQ(released.load() + cancelled.load(), 0);
    c.release ? ctx.releaseLatch(7) : ctx.cancelLatch(7);
    for (auto& t : threads) t.join();
  });
  ASSERT_TRUE(guard.finish([&] { ctx.resetLatches(); })) << c.what;
  EXPECT_EQ(released.load(), c.release ? 4 : 0) << c.what;
  EXPECT_EQ(cancelled.load(), c.release ? 0 : 4) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, LatchWake,
                         ::testing::Values(WakeCase{"release", true}, WakeCase{"cancel", false}));

TEST_F(TransportContextTest, NeverEngagedLatchBlocksUntilReleased) {
  std::atomic<bool> done{false};
  std::atomic<bool> result{false};
  ob_test::HangGuard guard([&] {
    std::thread waiter([&] {
      result = ob::TransportContext(true).waitLatch(11);
      done = true;
    });
    // The waiter stays blocked until the release. A time, not a count of
    // yields: on a loaded machine each yield may give the core away for a
    // whole time slice, and a thousand of them outlast the hang guard.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(done.load());
    ctx.releaseLatch(11);
    waiter.join();
  });
  ASSERT_TRUE(guard.finish([&] { ctx.resetLatches(); }));
  EXPECT_TRUE(result.load());
}

TEST_F(TransportContextTest, SequencedReleaseSpacesLatchesByIndex) {
  ob_test::FakeClock clock;
  struct Case {
    std::vector<int32_t> active;
    int64_t interval_ms;
    int64_t slept_ms;
  } cases[] = {{{2, 5}, 10, 50}, {{0, 1, 2}, 7, 14}, {{9}, 10, 90}, {{3, 4}, 0, 0}};
  for (const Case& c : cases) {
    for (int32_t i : c.active) ASSERT_TRUE(ctx.engageLatch(i));
    const int64_t before = clock.slept_ms();
    ASSERT_TRUE(ctx.releaseAllLatches(c.interval_ms));
    // The sequence runs on its own thread: the last latch ends it.
    for (int32_t i : c.active) EXPECT_TRUE(ctx.waitLatch(i));
    EXPECT_EQ(clock.slept_ms() - before, c.slept_ms);
    for (int32_t i : c.active) EXPECT_FALSE(ctx.isLatchActive(i));
  }
}

// A sequence with a long interval used to sleep in the caller (the camera
// thread) while holding the block's mutex that every transfer thread needs:
// 3 s here would have held both for 6 s.
TEST_F(TransportContextTest, ALongSequenceHoldsNeitherTheCallerNorTheBlock) {
  ASSERT_TRUE(ctx.engageLatch(0));
  ASSERT_TRUE(ctx.engageLatch(2));
  ob_test::HangGuard guard([&] {
    ASSERT_TRUE(ctx.releaseAllLatches(3000));
    EXPECT_TRUE(ctx.waitLatch(0));
    // Latch 2 is still 6 s away, and the block takes other work meanwhile.
    EXPECT_TRUE(ctx.isLatchActive(2));
    std::atomic<bool> engaged{false};
    std::thread other([&] { engaged = ob::TransportContext(true).engageLatch(7); });
    other.join();
    EXPECT_TRUE(engaged.load());
    // Cancelling takes latch 2 out of the sequence for good.
    ASSERT_TRUE(ctx.cancelLatch(2));
    EXPECT_FALSE(ctx.waitLatch(2));
    // A new sequence replaces the one under way: latch 7 goes at once.
    ASSERT_TRUE(ctx.releaseAllLatches(1));
    EXPECT_TRUE(ctx.waitLatch(7));
    EXPECT_FALSE(ctx.isLatchActive(2));
  });
  ASSERT_TRUE(guard.finish([&] { ctx.resetLatches(); }));
}

// Latch 0 of a sequence is due at its start: the release itself lets it go,
// and a cancel that comes right after stops only the latches still engaged
// (it used to set the signal of every latch, so waiters that had not run yet
// saw a release as a cancel).
TEST_F(TransportContextTest, ASequencesFirstLatchGoesBeforeTheReleaseReturns) {
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(ctx.engageLatch(0));
    ASSERT_TRUE(ctx.engageLatch(1));
    ASSERT_TRUE(ctx.releaseAllLatches(10000));
    EXPECT_FALSE(ctx.isLatchActive(0)) << round;
    ctx.cancelAllLatches();
    EXPECT_TRUE(ctx.waitLatch(0)) << round;
    EXPECT_FALSE(ctx.waitLatch(1)) << round;
  }
  // Nor does a cancel of the one latch take back its release.
  ASSERT_TRUE(ctx.engageLatch(6));
  ASSERT_TRUE(ctx.releaseLatch(6));
  ASSERT_TRUE(ctx.cancelLatch(6));
  EXPECT_TRUE(ctx.waitLatch(6));
}

// The interval comes from outside; what no sequence could sensibly use is
// refused and nothing is released.
TEST_F(TransportContextTest, TriggerIntervalOutsideItsRangeIsRefused) {
  struct Case {
    int64_t interval_ms;
    bool accepted;
  } cases[] = {{-1, false}, {ob::TRANSPORT_MAX_TRIGGER_INTERVAL_MS + 1, false}, {2000000000, false},
               {ob::TRANSPORT_MAX_TRIGGER_INTERVAL_MS, true}, {0, true}};
  ob_test::LogCapture log;
  for (const Case& c : cases) {
    ASSERT_TRUE(ctx.engageLatch(0));
    EXPECT_EQ(ctx.releaseAllLatches(c.interval_ms), c.accepted) << c.interval_ms;
    // Latch 0 goes at the start of a sequence, so an accepted one releases it.
    if (c.accepted) {
      EXPECT_TRUE(ctx.waitLatch(0)) << c.interval_ms;
    }
    EXPECT_EQ(ctx.isLatchActive(0), !c.accepted) << c.interval_ms;
    EXPECT_EQ(log.count("trigger interval out of range: " + std::to_string(c.interval_ms) + " ms (0 to " +
                        std::to_string(ob::TRANSPORT_MAX_TRIGGER_INTERVAL_MS) + ")"),
              c.accepted ? 0u : 1u);
  }
}

// --- pins ---------------------------------------------------------------------------------

struct FakeDevice {
  int refs = 0;
  bool available = false;
};
const trpinops_t k_ops = {
    [](void* d) { ++static_cast<FakeDevice*>(d)->refs; },
    [](void* d) { --static_cast<FakeDevice*>(d)->refs; },
    [](void* d, bool on) { static_cast<FakeDevice*>(d)->available = on; },
};

TEST_F(TransportContextTest, PinIdsAreReusedFromTheEnd) {
  FakeDevice a, b, c, d;
  EXPECT_EQ(ctx.pinDevice(&a, k_ops), 1u);
  EXPECT_EQ(ctx.pinDevice(&b, k_ops), 2u);
  EXPECT_EQ(ctx.pinDevice(&c, k_ops), 3u);
  trpin_t out;
  ASSERT_TRUE(ctx.unpinDevice(2, out));
  EXPECT_EQ(out.device, &b);
  out.ops->release(out.device);
  EXPECT_EQ(ctx.numPinned(), 3u);  // the empty middle slot counts
  EXPECT_FALSE(ctx.takeDevice(2, out));
  ASSERT_TRUE(ctx.unpinDevice(3, out));
  out.ops->release(out.device);
  EXPECT_EQ(ctx.numPinned(), 1u);
  EXPECT_EQ(ctx.pinDevice(&d, k_ops), 2u);
  ASSERT_TRUE(ctx.takeDevice(1, out));
  EXPECT_EQ(out.device, &a);
  EXPECT_EQ(a.refs, 2);  // the table's and the taker's
  out.ops->release(out.device);
  EXPECT_FALSE(ctx.takeDevice(9, out));
  EXPECT_FALSE(ctx.unpinDevice(0, out));
  EXPECT_EQ(b.refs, 0);
  EXPECT_EQ(c.refs, 0);
}

TEST_F(TransportContextTest, ClosingReturnsPinnedDevices) {
  FakeDevice a;
  ASSERT_EQ(ctx.pinDevice(&a, k_ops), 1u);
  ctx.close();
  EXPECT_TRUE(a.available);
  EXPECT_EQ(a.refs, 0);
  EXPECT_EQ(ctx.numPinned(), 0u);
  {
    ob_test::ExpectAssert closed("m_gbl->isOpen");
    EXPECT_EQ(ctx.pinDevice(&a, k_ops), 0u);
  }
  ctx.open();
  EXPECT_EQ(ctx.pinDevice(&a, k_ops), 1u);
  trpin_t out;
  ASSERT_TRUE(ctx.unpinDevice(1, out));
  out.ops->release(out.device);
}

}  // namespace

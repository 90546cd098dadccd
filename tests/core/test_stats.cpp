// Rate counters over one-second windows and the throughput of the core's
// statistics counters. Time is moved by backdating the start of the current
// window (or of the last recompute), so no test waits for the clock.
#include <gtest/gtest.h>

#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_stats.h"
#include "ob_test/context_fixture.h"

namespace {

class StatsTest : public ob_test::ContextFixture {};

// Makes the current window look as old as the given milliseconds.
void age_window(ratecounter_t& obj, int64_t ms) { obj.timer.start = time_ticks() - time_to_ticks(ms, TIMEUNIT_Milliseconds); }

TEST_F(StatsTest, RateIsTheCountOfTheWindowThatClosed) {
  struct Row {
    uint32_t events_in_window;  // before the closing event
    int64_t age_ms;             // age of the window at the closing event
    float rate;
  };
  const Row rows[] = {
      {0, 1500, 1.0f},    // a lone event after a quiet second
      {29, 1001, 30.0f},  // thirty passes a second
      {999, 5000, 1000.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.events_in_window);
    ratecounter_t counter;
    ratecounter_init(counter);
    EXPECT_EQ(ratecounter_rate(counter), 0.0f);
    ratecounter_start(counter);
    for (uint32_t i = 0; i < row.events_in_window; ++i) {
      age_window(counter, 500);
      ASSERT_FALSE(ratecounter_update(counter)) << "event " << i;
    }
    age_window(counter, row.age_ms);
    EXPECT_TRUE(ratecounter_update(counter));
    EXPECT_EQ(ratecounter_rate(counter), row.rate);
    // A new window has begun, empty.
    EXPECT_EQ(counter.count, 0u);
    age_window(counter, 900);
    EXPECT_FALSE(ratecounter_update(counter));
    EXPECT_EQ(ratecounter_rate(counter), row.rate);
    ratecounter_stop(counter);
    ratecounter_free(counter);
  }
}

TEST_F(StatsTest, WindowsFollowOneAnother) {
  ratecounter_t counter;
  ratecounter_init(counter);
  ratecounter_start(counter);
  const uint32_t windows[] = {5, 1, 12};
  for (uint32_t events : windows) {
    for (uint32_t i = 1; i < events; ++i) EXPECT_FALSE(ratecounter_update(counter));
    age_window(counter, 1200);
    EXPECT_TRUE(ratecounter_update(counter));
    EXPECT_EQ(ratecounter_rate(counter), float(events));
  }
}

// Moves the last recompute into the past.
void age_recompute(throughput_t& obj, int64_t ms) {
  obj.recompute_ticks = time_ticks() - time_to_ticks(ms, TIMEUNIT_Milliseconds);
}

TEST_F(StatsTest, ThroughputRecomputesAtMostOnceASecond) {
  corestats_t& stats = get_context().stats;
  throughput_t tp;
  throughput_init(tp);

  // The first sample recomputes over the time since the counter's zero point.
  corestats_add(stats, CORESTAT_Messages, 10);
  corestats_add(stats, CORESTAT_MessageBytes, 1000);
  throughput_update(tp);
  const uint64_t messages = corestats_get(stats, CORESTAT_Messages);
  EXPECT_EQ(tp.messages.count, messages);
  EXPECT_EQ(tp.messages.count_at_recompute, messages);
  EXPECT_NE(tp.recompute_ticks, 0);

  // Within the second: only the current counts follow.
  const uint64_t per_second = tp.messages.count_per_second;
  corestats_add(stats, CORESTAT_Messages, 400);
  corestats_add(stats, CORESTAT_MessageBytes, 40000);
  age_recompute(tp, 500);
  throughput_update(tp);
  EXPECT_EQ(tp.messages.count, messages + 400);
  EXPECT_EQ(tp.messages.count_per_second, per_second);
  EXPECT_EQ(tp.messages.count_at_recompute, messages);

  // Two seconds on: the figures cover everything since the last recompute.
  corestats_add(stats, CORESTAT_Messages, 401);
  corestats_add(stats, CORESTAT_MessageBytes, 40100);
  age_recompute(tp, 2000);
  throughput_update(tp);
  EXPECT_NEAR(double(tp.messages.count_per_second), 400.0, 1.0);      // 801 over 2 s
  EXPECT_NEAR(double(tp.messages.bytes_per_second), 40050.0, 50.0);   // 80100 over 2 s
  EXPECT_EQ(tp.messages.count_at_recompute, messages + 801);
  throughput_free(tp);
}

TEST_F(StatsTest, ThroughputFollowsLiveMemory) {
  throughput_t tp;
  throughput_init(tp);
  throughput_update(tp);
  const uint64_t blocks = tp.live_blocks;
  const uint64_t bytes = tp.live_bytes;
  const uint64_t allocations = tp.allocations.count;
  void* block = memory_alloc(1000, 0, memory_tag("tst"), 0);
  throughput_update(tp);
  EXPECT_EQ(tp.live_blocks, blocks + 1);
  EXPECT_GE(tp.live_bytes, bytes + 1000);
  EXPECT_EQ(tp.allocations.count, allocations + 1);
  memory_release(block);
  throughput_update(tp);
  EXPECT_EQ(tp.live_blocks, blocks);
  EXPECT_EQ(tp.live_bytes, bytes);
}

}  // namespace

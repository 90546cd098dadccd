// Durations, conversions, calendar records and their texts, stopwatches.
#include <gtest/gtest.h>

#include <atomic>
#include <cfloat>
#include <chrono>
#include <climits>
#include <ctime>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_datetime.h"
#include "ob/core/core_string.h"
#include "ob/core/core_wait.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using ob_test::ContextFixture;

// Expected where a duration has no end, and where a result is too large for 64 bits. kMin is its
// counterpart for results that are too negative.
constexpr int64_t kMax = INT64_MAX;
constexpr int64_t kMin = INT64_MIN;

class DateTimeTest : public ContextFixture {};

// --- conversions ----------------------------------------------------------------

struct ConvertCase {
  int64_t count;
  // Units are kept as plain bytes, so a table row can be passed straight to the conversion calls.
  uint8_t from;
  uint8_t to;
  int64_t expected;
};

// The same-unit rule comes before the special units: 5 from Infinite to Infinite stays 5, while 5
// from Infinite to Seconds becomes kMax. Division drops the remainder toward zero, so -1500 ms
// gives -1 s and not -2 s.
TEST_F(DateTimeTest, ConvertFollowsUnitRules) {
  // The uptime rows need care with the order of arithmetic. 10^13 ticks are 10^6 seconds, or 10^12
  // microseconds, but multiplying the ticks by 1000000 before dividing would reach 10^19, past the
  // 64-bit limit of about 9.22 * 10^18.
  const ConvertCase cases[] = {
      // Same unit: unchanged, also Zero and Infinite.
      {5, TIMEUNIT_Infinite, TIMEUNIT_Infinite, 5},
      {5, TIMEUNIT_Zero, TIMEUNIT_Zero, 5},
      {-7, TIMEUNIT_Seconds, TIMEUNIT_Seconds, -7},
      // Zero and Infinite on either side.
      {5, TIMEUNIT_Infinite, TIMEUNIT_Seconds, kMax},
      {5, TIMEUNIT_Seconds, TIMEUNIT_Infinite, kMax},
      {5, TIMEUNIT_Zero, TIMEUNIT_Seconds, 0},
      {5, TIMEUNIT_Seconds, TIMEUNIT_Zero, 0},
      {5, TIMEUNIT_Infinite, TIMEUNIT_Ticks, kMax},
      {5, TIMEUNIT_Ticks, TIMEUNIT_Infinite, kMax},
      {5, TIMEUNIT_Zero, TIMEUNIT_Ticks, 0},
      // Exact factors, truncating toward the larger unit.
      {3599999, TIMEUNIT_Milliseconds, TIMEUNIT_Hours, 0},
      {3600000, TIMEUNIT_Milliseconds, TIMEUNIT_Hours, 1},
      {1, TIMEUNIT_Days, TIMEUNIT_Microseconds, 86400000000LL},
      {1, TIMEUNIT_Days, TIMEUNIT_Minutes, 1440},
      {7199999999LL, TIMEUNIT_Microseconds, TIMEUNIT_Hours, 1},
      {-1500, TIMEUNIT_Milliseconds, TIMEUNIT_Seconds, -1},
      // Ticks of 100 ns.
      {1, TIMEUNIT_Seconds, TIMEUNIT_Ticks, 10000000},
      {3, TIMEUNIT_Microseconds, TIMEUNIT_Ticks, 30},
      {25, TIMEUNIT_Ticks, TIMEUNIT_Microseconds, 2},
      {-25, TIMEUNIT_Ticks, TIMEUNIT_Microseconds, -2},
      {864000000000LL, TIMEUNIT_Ticks, TIMEUNIT_Days, 1},
      // A counter value after 11.5 days of uptime, in microseconds: no overflow.
      {10000000000000LL, TIMEUNIT_Ticks, TIMEUNIT_Microseconds, 1000000000000LL},
      {10000000000000LL, TIMEUNIT_Ticks, TIMEUNIT_Milliseconds, 1000000000LL},
      // Beyond the range: saturate instead of wrapping.
      {kMax, TIMEUNIT_Days, TIMEUNIT_Microseconds, kMax},
      {kMin / 2, TIMEUNIT_Hours, TIMEUNIT_Microseconds, kMin},
      {kMax / 2, TIMEUNIT_Seconds, TIMEUNIT_Ticks, kMax},
      {kMax / 5, TIMEUNIT_Microseconds, TIMEUNIT_Ticks, kMax},
      {kMin / 5, TIMEUNIT_Microseconds, TIMEUNIT_Ticks, kMin},
  };
  for (const ConvertCase& c : cases) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. The casts to int
    // print the unit as a number, since a uint8_t would be streamed as a character.
    EXPECT_EQ(time_convert(c.count, c.from, c.to), c.expected)
        << c.count << " from unit " << int(c.from) << " to unit " << int(c.to);
  }
}

// One second is 10000000 ticks, so 2 minutes are 120 * 10000000 = 1200000000. The integer reading
// truncates (12345678 ticks are 1234.5678 ms, read as 1234), while the float reading keeps the
// fraction.
TEST_F(DateTimeTest, TicksAreHundredNanoseconds) {
  EXPECT_EQ(time_frequency(), 10000000);
  EXPECT_EQ(time_to_ticks(2, TIMEUNIT_Minutes), 1200000000LL);
  EXPECT_EQ(time_to_ticks(1, TIMEUNIT_Days), 864000000000LL);
  EXPECT_EQ(time_to_ticks(7, TIMEUNIT_Zero), 0);
  // The unit alone decides here: even a count of 0 becomes the largest tick value when the unit is
  // Infinite.
  EXPECT_EQ(time_to_ticks(0, TIMEUNIT_Infinite), kMax);
  EXPECT_EQ(time_from_ticks(12345678, TIMEUNIT_Milliseconds), 1234);
  EXPECT_FLOAT_EQ(time_from_ticks_f(15000000, TIMEUNIT_Seconds), 1.5f);
  EXPECT_FLOAT_EQ(time_from_ticks_f(12345, TIMEUNIT_Milliseconds), 1.2345f);
  // The float form has its own "no end" value, FLT_MAX, in place of kMax. Both special results are
  // exact constants, so plain equality is enough.
  EXPECT_EQ(time_from_ticks_f(1, TIMEUNIT_Infinite), FLT_MAX);
  EXPECT_EQ(time_from_ticks_f(1, TIMEUNIT_Zero), 0.0f);
}

// The values 9 and 200 name no unit. An unknown unit on either side of a conversion must give 0
// and one logged assert, so the five calls leave five texts. The capture has to exist before the
// first call to collect them.
TEST_F(DateTimeTest, UnknownUnitAssertsZeroAndGivesZero) {
  ob_test::LogCapture capture;
  EXPECT_EQ(time_convert(5, 9, TIMEUNIT_Seconds), 0);
  EXPECT_EQ(time_convert(5, TIMEUNIT_Seconds, 200), 0);
  EXPECT_EQ(time_to_ticks(5, 9), 0);
  EXPECT_EQ(time_from_ticks(5, 9), 0);
  EXPECT_EQ(time_from_ticks_f(5, 9), 0.0f);
  ASSERT_EQ(capture.asserts().size(), 5u);
  for (const std::string& text : capture.asserts()) {
    // The asserted expression is the literal 0, which shows that the failure comes from a branch
    // for unhandled units and not from a check on the count.
    EXPECT_NE(text.find(": ASSERT: 0\n"), std::string::npos) << text;
  }
}

// --- wall clock and calendar --------------------------------------------------

TEST_F(DateTimeTest, WallClockIsUtcMicroseconds) {
  using std::chrono::duration_cast;
  using std::chrono::microseconds;
  using std::chrono::system_clock;
  // Two readings of the system clock enclose the tested one, because time passes between the calls
  // and equality could not be expected. The wall clock must not be set back in between.
  const int64_t before = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  const int64_t us = time_now_us();
  const int64_t after = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  EXPECT_GE(us, before);
  EXPECT_LE(us, after);
  // The millisecond reading is taken later than us, so it may be larger. Dividing us by 1000
  // truncates and cannot raise the bound.
  EXPECT_GE(time_now_ms(), us / 1000);
}

// The fields are read as local time, and the instant is stored in microseconds since 1970. mktime
// works out the expected instant independently, so the test holds in whatever time zone it runs.
TEST_F(DateTimeTest, SetStoresFieldsAndLocalInstant) {
  datetime_t dt;
  datetime_init(dt);
  EXPECT_FALSE(datetime_is_set(dt));
  datetime_set(dt, 2024, 3, 5, 7, 8, 9, 123456);
  EXPECT_TRUE(datetime_is_set(dt));

  struct tm local {};
  // struct tm counts years from 1900 and months from 0, so 2024 is 124 and March is 2.
  local.tm_year = 124;
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 7;
  local.tm_min = 8;
  local.tm_sec = 9;
  // A negative value lets mktime find out whether summer time applies on that date. A fixed 0
  // could move the instant by an hour in some zones.
  local.tm_isdst = -1;
  EXPECT_EQ(dt.time, int64_t(mktime(&local)) * 1000000 + 123456);

  // Splitting the instant again gives the same local fields.
  datetime_t again;
  // This record was not initialised, so the fields compared below must all come from this call.
  datetime_set_time(again, dt.time, TIMEUNIT_Microseconds);
  EXPECT_EQ(again.time, dt.time);
  EXPECT_EQ(again.year, 2024);
  EXPECT_EQ(again.month, 3);
  EXPECT_EQ(again.day, 5);
  EXPECT_EQ(again.hour, 7);
  EXPECT_EQ(again.minute, 8);
  EXPECT_EQ(again.second, 9);
  EXPECT_EQ(again.microsecond, 123456);
  EXPECT_TRUE(datetime_eq(dt, again));
}

// The fields and the instant may disagree after datetime_set: month 13 of 2024 stays in the record
// as 13, while the instant is that of 1 January 2025.
TEST_F(DateTimeTest, SetKeepsOutOfRangeFieldsButNormalisesInstant) {
  datetime_t odd, normal;
  datetime_set(odd, 2024, 13, 1, 0, 0, 0, 0);
  datetime_set(normal, 2025, 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(odd.month, 13);
  EXPECT_EQ(odd.year, 2024);
  EXPECT_EQ(odd.time, normal.time);
}

// The record is filled with a valid date first, so the zeros checked afterwards must have been
// written by the second call and cannot be left over from a fresh record.
TEST_F(DateTimeTest, InstantBefore1970ZeroesRecord) {
  datetime_t dt;
  datetime_set(dt, 2024, 1, 10, 12, 0, 0, 5);
  datetime_set_time(dt, -1, TIMEUNIT_Seconds);
  EXPECT_EQ(dt.time, 0);
  EXPECT_EQ(dt.year, 0);
  EXPECT_EQ(dt.month, 0);
  EXPECT_EQ(dt.day, 0);
  EXPECT_EQ(dt.microsecond, 0);
}

TEST_F(DateTimeTest, AddDiffGetCompare) {
  datetime_t a, b;
  datetime_set(a, 2024, 1, 10, 12, 30, 0, 250000);
  b = a;
  datetime_add(b, 1, TIMEUNIT_Days);
  EXPECT_EQ(b.day, 11);
  EXPECT_EQ(b.hour, 12);
  EXPECT_EQ(b.microsecond, 250000);
  // Adding 1.5 s to 12:30:00.250 gives 12:30:01.750, so the fraction and the seconds must both be
  // updated from the new instant.
  datetime_add(b, 1500, TIMEUNIT_Milliseconds);
  EXPECT_EQ(b.second, 1);
  EXPECT_EQ(b.microsecond, 750000);

  // The result is the second argument minus the first: one day of 86400000 ms plus 1500 ms.
  // Swapped and in seconds it is -86401.5, which truncates to -86401.
  EXPECT_EQ(datetime_diff(a, b, TIMEUNIT_Milliseconds), 86401500);
  EXPECT_EQ(datetime_diff(b, a, TIMEUNIT_Seconds), -86401);
  EXPECT_EQ(datetime_get(a, TIMEUNIT_Milliseconds), a.time / 1000);
  EXPECT_TRUE(datetime_lt(a, b));
  EXPECT_FALSE(datetime_lt(b, a));
  EXPECT_FALSE(datetime_eq(a, b));
}

// The expected fields are split from the instant stored in the record, not from a second clock
// reading, so a second that turns over during the test cannot make it fail.
TEST_F(DateTimeTest, NowMatchesLocalTime) {
  datetime_t dt;
  datetime_now(dt);
  const time_t seconds = time_t(dt.time / 1000000);
  struct tm local {};
  localtime_r(&seconds, &local);
  EXPECT_EQ(dt.year, local.tm_year + 1900);
  EXPECT_EQ(dt.month, local.tm_mon + 1);
  EXPECT_EQ(dt.day, local.tm_mday);
  EXPECT_EQ(dt.hour, local.tm_hour);
  EXPECT_EQ(dt.minute, local.tm_min);
  EXPECT_EQ(dt.second, local.tm_sec);
  EXPECT_EQ(dt.microsecond, dt.time % 1000000);
}

// --- texts --------------------------------------------------------------------

TEST_F(DateTimeTest, FormatAppendsDateText) {
  datetime_t dt;
  datetime_set(dt, 2024, 3, 5, 7, 8, 9, 123456);
  // The text already present must survive, because datetime_format appends. Fields are padded with
  // zeros, and 123456 microseconds are cut to the milliseconds .123.
  String text("at ");
  datetime_format(dt, text);
  EXPECT_STREQ(text.c_str(), "at 20240305 07:08:09.123");
}

// Shared by the duration and the clock tests; expected is the whole string afterwards, including
// text that was there before the call when the function appends.
struct DurationCase {
  int64_t count;
  uint8_t unit;
  const char* expected;
};

// The text uses the largest unit that fits at least once and drops the rest: 59900 ms become 59s,
// and 15000 ticks are 1500 microseconds, so 1ms. Hours are the largest unit, which is why 3 days
// read 72h.
TEST_F(DateTimeTest, DurationTextUsesOneUnitAndReplaces) {
  const DurationCase cases[] = {
      {999, TIMEUNIT_Microseconds, "999us"},
      {1000, TIMEUNIT_Microseconds, "1ms"},
      {999999, TIMEUNIT_Microseconds, "999ms"},
      {59900, TIMEUNIT_Milliseconds, "59s"},
      {60, TIMEUNIT_Seconds, "1m"},
      {3599, TIMEUNIT_Seconds, "59m"},
      {1, TIMEUNIT_Hours, "1h"},
      {3, TIMEUNIT_Days, "72h"},
      {15000, TIMEUNIT_Ticks, "1ms"},
      {4, TIMEUNIT_Zero, "0us"},
  };
  for (const DurationCase& c : cases) {
    String text("previous content");
    time_format_duration(c.count, c.unit, text);
    EXPECT_STREQ(text.c_str(), c.expected) << c.count << " unit " << int(c.unit);
  }
}

// 90061 s are 86400 + 3600 + 60 + 1, so the text is day 1 and 01:01:01. The day number is left out
// when it is 0, and 365 full days bring it back to 0. With a negative or infinite duration only
// the prefix remains.
TEST_F(DateTimeTest, ClockTextAppendsDaysAndTime) {
  const DurationCase cases[] = {
      {59, TIMEUNIT_Seconds, "t 00:00:59"},
      {90061, TIMEUNIT_Seconds, "t 1 01:01:01"},
      {3723500, TIMEUNIT_Milliseconds, "t 01:02:03"},
      {364 * 86400 + 1, TIMEUNIT_Seconds, "t 364 00:00:01"},
      {365 * 86400 + 5, TIMEUNIT_Seconds, "t 00:00:05"},  // the day count restarts
      {-1, TIMEUNIT_Seconds, "t "},                        // no clock text
      {1, TIMEUNIT_Infinite, "t "},                        // beyond the calendar
  };
  for (const DurationCase& c : cases) {
    String text("t ");
    time_format_clock(c.count, c.unit, text);
    EXPECT_STREQ(text.c_str(), c.expected) << c.count << " unit " << int(c.unit);
  }
}

// --- sleep and stopwatch -----------------------------------------------------

TEST_F(DateTimeTest, SleepWaitsAtLeastTheDuration) {
  // time_sleep returns a tick counter value taken at its end, which can be compared with
  // time_ticks directly. 25 ms are 250000 ticks. There is no upper bound on the sleep, since a
  // busy machine may wake the thread late.
  const int64_t start = time_ticks();
  const int64_t end = time_sleep(25, TIMEUNIT_Milliseconds);
  EXPECT_GE(end - start, 250000);
  EXPECT_LE(end, time_ticks());
  const int64_t short_start = time_ticks();
  EXPECT_GE(time_sleep(300, TIMEUNIT_Microseconds) - short_start, 3000);
  EXPECT_GE(time_sleep(5, TIMEUNIT_Zero), short_start);
}

// The blocking wait lasts at least its duration but leaves the core to others:
// a simulated transfer spinning through its last 20 ms on each of 24 download
// threads took the cores the saving needed. Thread CPU time only shrinks on a
// loaded machine, so a spin can slip through here but a sound wait never fails.
TEST_F(DateTimeTest, WaitLastsTheDurationWithoutSpinning) {
  // This clock counts the processor time of the calling thread only, so work done by other threads
  // does not enter the measurement.
  timespec cpu0{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
  const int64_t start = time_ticks();
  const int64_t end = time_wait(30, TIMEUNIT_Milliseconds);
  timespec cpu1{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
  EXPECT_GE(end - start, 300000);
  EXPECT_LE(end, time_ticks());
  // The nanosecond difference may be negative when a second boundary was crossed. The sum is still
  // right: from 1.9 s to 2.1 s it is 1000 - 800 = 200 ms.
  const double cpu_ms = double(cpu1.tv_sec - cpu0.tv_sec) * 1e3 + double(cpu1.tv_nsec - cpu0.tv_nsec) * 1e-6;
  // A wait that spun through its 30 ms would use close to 30 ms of processor time on an idle core.
  EXPECT_LT(cpu_ms, 5.0);
  const int64_t short_start = time_ticks();
  EXPECT_GE(time_wait(300, TIMEUNIT_Microseconds) - short_start, 3000);
  EXPECT_GE(time_wait(-5, TIMEUNIT_Milliseconds), short_start);
}

// Under a test's clock the wait is the clock's sleep, as time_sleep's is.
TEST_F(DateTimeTest, WaitGoesThroughTheInstalledClock) {
  // A clock that moves only when something sleeps on it: no real time passes, and the end of a
  // wait can be checked to the exact tick.
  struct Clock {
    std::atomic<int64_t> ticks{1000000};
    int64_t slept = 0;
  } state;
  // The lambdas capture nothing and reach the state through the pointer given as the last member.
  // The sleep callback receives its duration in ticks.
  const timeclock_t clock = {
      [](void* u) { return static_cast<Clock*>(u)->ticks.load(); },
      [](void*) { return int64_t(0); },
      [](void* u, int64_t t) {
        static_cast<Clock*>(u)->slept += t;
        static_cast<Clock*>(u)->ticks += t;
      },
      &state};
  time_set_clock(&clock);
  const int64_t end = time_wait(2, TIMEUNIT_Seconds);
  // The clock must be taken out before the test returns, because its state lives on this stack
  // frame.
  time_set_clock(nullptr);
  // The fake counter starts at 1000000, and 2 s add 20000000 ticks.
  EXPECT_EQ(end, 1000000 + 20000000);
  EXPECT_EQ(state.slept, 20000000);
}

// timer_update returns whether the stopwatch is still running. On expiry it resets start and limit
// to 0 but keeps the elapsed time for later queries.
TEST_F(DateTimeTest, StopwatchExpiresAtLimitAndKeepsIt) {
  stopwatch_t timer;
  timer_init(timer);
  EXPECT_FALSE(timer_update(timer));  // never started
  EXPECT_EQ(timer_elapsed(timer, TIMEUNIT_Ticks), 0);
  EXPECT_EQ(timer_remaining(timer, TIMEUNIT_Milliseconds), 0);

  timer_start(timer, 10, TIMEUNIT_Milliseconds);
  EXPECT_EQ(timer.limit, 100000);
  time_sleep(10, TIMEUNIT_Milliseconds);
  EXPECT_FALSE(timer_update(timer));
  EXPECT_EQ(timer.start, 0);
  EXPECT_EQ(timer.limit, 0);
  // Exactly 10 although the sleep may overshoot: the kept measurement is cut to the limit, not
  // taken from the moment of the update.
  EXPECT_EQ(timer_elapsed(timer, TIMEUNIT_Milliseconds), 10);
  EXPECT_FLOAT_EQ(timer_elapsed_f(timer, TIMEUNIT_Milliseconds), 10.0f);
  EXPECT_EQ(timer_remaining(timer, TIMEUNIT_Milliseconds), 0);
  EXPECT_FALSE(timer_update(timer));
}

// The one-hour limit is far beyond the test's run time. The remaining minutes truncate to 59 as
// soon as a tick has passed, and are 60 if none has.
TEST_F(DateTimeTest, StopwatchRunsBelowLimit) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 1, TIMEUNIT_Hours);
  EXPECT_TRUE(timer_update(timer));
  const int64_t remaining = timer_remaining(timer, TIMEUNIT_Minutes);
  EXPECT_GE(remaining, 59);
  EXPECT_LE(remaining, 60);
  EXPECT_GE(timer_elapsed(timer, TIMEUNIT_Ticks), 0);
}

TEST_F(DateTimeTest, StopwatchZeroAndInfiniteUnits) {
  stopwatch_t timer;
  timer_init(timer);
  // The count of 100 is ignored: a Zero unit gives no running time, so the first update already
  // finds the stopwatch expired.
  timer_start(timer, 100, TIMEUNIT_Zero);
  EXPECT_FALSE(timer_update(timer));

  timer_start(timer, 0, TIMEUNIT_Infinite);
  EXPECT_EQ(timer.limit, kMax);
  time_sleep(1, TIMEUNIT_Milliseconds);
  EXPECT_TRUE(timer_update(timer));
  EXPECT_GE(timer_elapsed(timer, TIMEUNIT_Microseconds), 1000);
  // kMax ticks divided by 864000000000 ticks a day are about 10675199 days, so the bound leaves
  // ample room.
  EXPECT_GT(timer_remaining(timer, TIMEUNIT_Days), 10000000);
}

TEST_F(DateTimeTest, StopReturnsElapsedAndStopsOnce) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  time_sleep(2, TIMEUNIT_Milliseconds);
  // The result is in ticks, 20000 for the 2 ms slept. Stopping sets start to 0, which marks the
  // stopwatch as not running.
  const int64_t elapsed = timer_stop(timer);
  EXPECT_GE(elapsed, 20000);
  EXPECT_EQ(timer.start, 0);
  EXPECT_FALSE(timer_update(timer));
  // A second stop keeps the measurement instead of measuring from counter 0.
  EXPECT_EQ(timer_stop(timer), elapsed);
}

// --- change stamps ------------------------------------------------------------

TEST(VersionId, ConsecutiveAndUniqueAcrossThreads) {
  const int64_t first = version_new_id();
  EXPECT_GE(first, 1);
  // Consecutive numbers can be expected only while no other thread draws one, so this check comes
  // before the threads start.
  EXPECT_EQ(version_new_id(), first + 1);

  constexpr int kThreads = 4;
  constexpr int kIds = 2000;
  // The outer vector gets its full size up front and each thread appends to its own inner one, so
  // no lock is needed.
  std::vector<std::vector<int64_t>> ids(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index is captured by value because the loop changes it while the thread runs.
    threads.emplace_back([&ids, t] {
      for (int i = 0; i < kIds; ++i) ids[t].push_back(version_new_id());
    });
  }
  // The lists may be read only after all writers have finished.
  for (std::thread& thread : threads) thread.join();
  std::set<int64_t> all;
  for (const std::vector<int64_t>& list : ids) all.insert(list.begin(), list.end());
  // A set drops duplicates, so an id handed out twice would leave fewer than 4 * 2000 = 8000
  // entries.
  EXPECT_EQ(all.size(), size_t(kThreads * kIds));
  EXPECT_GT(*all.begin(), first + 1);
}

}  // namespace

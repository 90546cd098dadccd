#pragma once
// A clock for tests: while a FakeClock exists it replaces the core's counter,
// wall clock and sleeps (time_set_clock). Time moves only when the test
// advances it or when code sleeps (a sleep advances the clock by its length),
// so time-outs and poll periods are tested without waiting. Any thread may
// read, sleep on or advance it.
#include <atomic>
#include <cstdint>

#include "ob/core/core_datetime.h"

namespace ob_test {

class FakeClock {
 public:
  // The counter starts far from 0 (a stopped stopwatch has start 0); the wall
  // clock at 2026-03-01 12:00:00 UTC.
  FakeClock();
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void advance(int64_t count, uint8_t unit);
  void advance_ms(int64_t ms) { advance(ms, TIMEUNIT_Milliseconds); }
  int64_t ticks() const { return ticks_; }
  // Total time slept through time_sleep, in milliseconds.
  int64_t slept_ms() const;

 private:
  static int64_t on_ticks(void* user);
  static int64_t on_wallclock(void* user);
  static void on_sleep(void* user, int64_t ticks);

  timeclock_t clock_;
  std::atomic<int64_t> ticks_;
  int64_t start_ticks_;
  int64_t wall_start_us_;
  std::atomic<int64_t> slept_ticks_{0};
};

}  // namespace ob_test

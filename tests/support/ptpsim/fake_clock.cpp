/*
 * Keeps simulated time for tests and installs itself as the time source while the object lives.
 * Its ticks move on through advance() or a sleep, which returns at once, and wall time is derived
 * from the same ticks, so both stay in step.
 */
#include "ob_test/fake_clock.h"

namespace ob_test {

FakeClock::FakeClock() {
  ticks_ = time_to_ticks(1000, TIMEUNIT_Seconds);
  start_ticks_ = ticks_;
  wall_start_us_ = 1772366400LL * 1000000;  // 2026-03-01 12:00:00 UTC
  clock_.ticks = &FakeClock::on_ticks;
  clock_.wallclock_us = &FakeClock::on_wallclock;
  clock_.sleep = &FakeClock::on_sleep;
  // The callbacks recover the object from this address, so it must not move while installed.
  clock_.user = this;
  time_set_clock(&clock_);
}

FakeClock::~FakeClock() { time_set_clock(nullptr); }

void FakeClock::advance(int64_t count, uint8_t unit) {
  const int64_t t = time_to_ticks(count, unit);
  if (t > 0) ticks_ += t;
}

int64_t FakeClock::slept_ms() const { return time_from_ticks(slept_ticks_, TIMEUNIT_Milliseconds); }

int64_t FakeClock::on_ticks(void* user) { return static_cast<FakeClock*>(user)->ticks_; }

int64_t FakeClock::on_wallclock(void* user) {
  auto* self = static_cast<FakeClock*>(user);
  return self->wall_start_us_ +
         time_from_ticks(self->ticks_ - self->start_ticks_, TIMEUNIT_Microseconds);
}

void FakeClock::on_sleep(void* user, int64_t ticks) {
  auto* self = static_cast<FakeClock*>(user);
  if (ticks > 0) {
    self->ticks_ += ticks;
    self->slept_ticks_ += ticks;
  }
}

}  // namespace ob_test

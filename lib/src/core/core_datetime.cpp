// Counter, unit conversions, calendar records, precise sleep, stopwatches and
// the change-stamp counter. The texts of durations and dates are in
// core_datetime_text.cpp.
#include "ob/core/core_datetime.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <ctime>
#include <thread>

#include "ob/core/core_assert.h"
#include "ob/core/core_platform.h"
#include "ob/core/core_wait.h"

namespace {

// Provides the counter, wall clock and unit conversions, and builds calendar records, waits and
// stopwatches on them. time_ticks and time_now_us ask the clock installed with time_set_clock
// first and fall back to the platform. A calendar record is ordered and measured by its
// microseconds since 1970; its fields are derived from them, except in datetime_set, which works
// the other way. Waits and stopwatches work in ticks, and a stopwatch whose start is 0 is stopped.
constexpr int64_t kMax = INT64_MAX;
constexpr int64_t kMin = INT64_MIN;

// Microseconds in one of each unit from Microseconds (1) to Days (6).
constexpr int64_t kUnitMicroseconds[] = {0, 1, 1000, 1000000, 60000000, 3600000000LL, 86400000000LL};

int64_t saturate(__int128 value) {
  if (value > kMax) return kMax;
  if (value < kMin) return kMin;
  return static_cast<int64_t>(value);
}

// value * mul / div in 128-bit arithmetic: exact, truncating toward zero, and
// saturating instead of wrapping.
int64_t mul_div(int64_t value, int64_t mul, int64_t div) {
  // The product of two 64-bit factors fits in 128 bits, so only the final narrowing can clamp. div
  // must not be 0.
  return saturate(static_cast<__int128>(value) * mul / div);
}

int64_t add_saturate(int64_t a, int64_t b) { return saturate(static_cast<__int128>(a) + b); }

// Relies on TIMEUNIT_Infinite being the highest unit value.
bool unit_is_known(uint8_t unit) { return unit <= TIMEUNIT_Infinite; }

// The first stamp is 1, so 0 is not handed out at the start. The relaxed increment makes stamps
// unique across threads but orders no other memory.
std::atomic<int64_t> g_next_version_id{1};

// Fills the local calendar fields from `time`. Instants before 1970 count as a
// failed conversion, as the calendar has no use for them and their remainder
// would give a negative microsecond.
void datetime_split(datetime_t& obj) {
  const int64_t time = obj.time;
  struct tm local {};
  const time_t seconds = static_cast<time_t>(time / 1000000);
  if (time < 0 || localtime_r(&seconds, &local) == nullptr) {
    // Resets the whole record, time included, so the rejected instant is not kept.
    datetime_init(obj);
    return;
  }
  // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  obj.year = local.tm_year + 1900;
  obj.month = local.tm_mon + 1;
  obj.day = local.tm_mday;
  obj.hour = local.tm_hour;
  obj.minute = local.tm_min;
  obj.second = local.tm_sec;
  obj.microsecond = static_cast<int32_t>(time % 1000000);
}

}  // namespace

// --- counter and conversions --------------------------------------------------

namespace {
std::atomic<const timeclock_t*> g_clock{nullptr};
}  // namespace

// Only the pointer is kept, so the clock record must outlive its use by any thread; null returns
// to the platform. The release store pairs with the acquire loads, so a reader sees the record
// filled in. A running stopwatch keeps a start from the earlier clock.
void time_set_clock(const timeclock_t* clock) { g_clock.store(clock, std::memory_order_release); }

int64_t time_ticks() {
  const timeclock_t* clock = g_clock.load(std::memory_order_acquire);
  if (__builtin_expect(clock != nullptr, 0)) return clock->ticks(clock->user);
  return static_cast<int64_t>(platform_ticks());
}

// Read once, from the platform even when a clock is installed, so an installed clock must count
// its ticks at the platform's rate.
int64_t time_frequency() {
  static const int64_t frequency = static_cast<int64_t>(platform_tick_frequency());
  return frequency;
}

// Multiplies before dividing to keep precision: at 1000000000 ticks a second, 5 ms is 5 *
// 1000000000 / 1000 = 5000000 ticks. Zero and Infinite ignore the count.
int64_t time_to_ticks(int64_t count, uint8_t unit) {
  const int64_t f = time_frequency();
  switch (unit) {
    case TIMEUNIT_Ticks: return count;
    case TIMEUNIT_Microseconds: return mul_div(count, f, 1000000);
    case TIMEUNIT_Milliseconds: return mul_div(count, f, 1000);
    case TIMEUNIT_Seconds: return mul_div(count, f, 1);
    case TIMEUNIT_Minutes: return mul_div(count, f * 60, 1);
    case TIMEUNIT_Hours: return mul_div(count, f * 3600, 1);
    case TIMEUNIT_Days: return mul_div(count, f * 86400, 1);
    case TIMEUNIT_Zero: return 0;
    case TIMEUNIT_Infinite: return kMax;
    default: OB_ASSERT(0); return 0;
  }
}

int64_t time_from_ticks(int64_t ticks, uint8_t unit) {
  const int64_t f = time_frequency();
  switch (unit) {
    case TIMEUNIT_Ticks: return ticks;
    case TIMEUNIT_Microseconds: return mul_div(ticks, 1000000, f);
    case TIMEUNIT_Milliseconds: return mul_div(ticks, 1000, f);
    // From seconds upward a plain division is enough, as it cannot overflow; the fraction is
    // dropped, so 1.5 seconds of ticks gives 1.
    case TIMEUNIT_Seconds: return ticks / f;
    case TIMEUNIT_Minutes: return ticks / (f * 60);
    case TIMEUNIT_Hours: return ticks / (f * 3600);
    case TIMEUNIT_Days: return ticks / (f * 86400);
    case TIMEUNIT_Zero: return 0;
    case TIMEUNIT_Infinite: return kMax;
    default: OB_ASSERT(0); return 0;
  }
}

// Keeps the fraction that time_from_ticks drops. The arithmetic is done in double and narrowed
// last, so large results keep only float precision.
float time_from_ticks_f(int64_t ticks, uint8_t unit) {
  const double f = static_cast<double>(time_frequency());
  const double t = static_cast<double>(ticks);
  switch (unit) {
    case TIMEUNIT_Ticks: return static_cast<float>(t);
    case TIMEUNIT_Microseconds: return static_cast<float>(t * 1000000.0 / f);
    case TIMEUNIT_Milliseconds: return static_cast<float>(t * 1000.0 / f);
    case TIMEUNIT_Seconds: return static_cast<float>(t / f);
    case TIMEUNIT_Minutes: return static_cast<float>(t / (f * 60.0));
    case TIMEUNIT_Hours: return static_cast<float>(t / (f * 3600.0));
    case TIMEUNIT_Days: return static_cast<float>(t / (f * 86400.0));
    case TIMEUNIT_Zero: return 0.0f;
    case TIMEUNIT_Infinite: return FLT_MAX;
    default: OB_ASSERT(0); return 0.0f;
  }
}

int64_t time_convert(int64_t count, uint8_t from, uint8_t to) {
  // Must come before the table lookups below, which an unknown unit would index out of bounds.
  if (!unit_is_known(from) || !unit_is_known(to)) {
    OB_ASSERT(0);
    return 0;
  }
  // The order of these checks decides the mixed cases: Infinite to Zero gives the maximum, Zero to
  // Infinite gives 0.
  if (from == to) return count;
  if (from == TIMEUNIT_Ticks) return time_from_ticks(count, to);
  if (to == TIMEUNIT_Ticks) return time_to_ticks(count, from);
  if (from == TIMEUNIT_Infinite) return kMax;
  if (from == TIMEUNIT_Zero || to == TIMEUNIT_Zero) return 0;
  if (to == TIMEUNIT_Infinite) return kMax;
  // Both between Microseconds and Days: exact factors.
  const int64_t from_us = kUnitMicroseconds[from];
  const int64_t to_us = kUnitMicroseconds[to];
  // Each larger unit is a whole multiple of the smaller ones, so the factor has no remainder: 3
  // hours become 3 * 60 = 180 minutes, and 90 minutes become 90 / 60 = 1 hour.
  if (from_us > to_us) return mul_div(count, from_us / to_us, 1);
  return count / (to_us / from_us);
}

// --- wall clock ---------------------------------------------------------------

int64_t time_now_us() {
  const timeclock_t* clock = g_clock.load(std::memory_order_acquire);
  if (__builtin_expect(clock != nullptr, 0)) return clock->wallclock_us(clock->user);
  return platform_wallclock_us();
}

int64_t time_now_ms() { return time_now_us() / 1000; }

// --- calendar -----------------------------------------------------------------

void datetime_init(datetime_t& obj) { obj = datetime_t{}; }

void datetime_free(datetime_t& obj) {}

void datetime_now(datetime_t& obj) {
  obj.time = time_now_us();
  datetime_split(obj);
}

void datetime_set_time(datetime_t& obj, int64_t count, uint8_t unit) {
  obj.time = time_convert(count, unit, TIMEUNIT_Microseconds);
  datetime_split(obj);
}

void datetime_set(datetime_t& obj, int32_t year, int32_t month, int32_t day, int32_t hour,
                  int32_t minute, int32_t second, int32_t microsecond) {
  // The fields stay as given, while mktime normalises only its own copy: 31 April remains in the
  // fields, but time means 1 May. A later datetime_add rebuilds the fields from time.
  obj.year = year;
  obj.month = month;
  obj.day = day;
  obj.hour = hour;
  obj.minute = minute;
  obj.second = second;
  obj.microsecond = microsecond;

  struct tm local {};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;  // let the C library decide daylight saving
  const time_t seconds = mktime(&local);
  obj.time = add_saturate(mul_div(static_cast<int64_t>(seconds), 1000000, 1), microsecond);
}

// Adds elapsed time, not calendar steps: a day is 86400 seconds, so the local hour can shift
// across a daylight saving change. A result before 1970 clears the record.
void datetime_add(datetime_t& obj, int64_t count, uint8_t unit) {
  obj.time = add_saturate(obj.time, time_convert(count, unit, TIMEUNIT_Microseconds));
  datetime_split(obj);
}

// Positive when b is later than a: 1000000 and 3500000 give 2 in seconds.
int64_t datetime_diff(const datetime_t& a, const datetime_t& b, uint8_t unit) {
  const int64_t us = saturate(static_cast<__int128>(b.time) - a.time);
  return time_convert(us, TIMEUNIT_Microseconds, unit);
}

int64_t datetime_get(const datetime_t& obj, uint8_t unit) {
  return time_convert(obj.time, TIMEUNIT_Microseconds, unit);
}

bool datetime_eq(const datetime_t& a, const datetime_t& b) { return a.time == b.time; }

bool datetime_lt(const datetime_t& a, const datetime_t& b) { return a.time < b.time; }

// The instant 0, the start of 1970, counts as not set.
bool datetime_is_set(const datetime_t& obj) { return obj.time != 0; }

// --- waiting ------------------------------------------------------------------

namespace {

// True once an installed clock has done the wait; otherwise `end` is when the
// wait of count units from now ends.
bool clock_waited(int64_t count, uint8_t unit, int64_t& end) {
  // Read before the conversion, so the time that takes counts towards the wait.
  const int64_t start = time_ticks();
  int64_t duration = time_to_ticks(count, unit);
  if (duration < 0) duration = 0;
  if (const timeclock_t* clock = g_clock.load(std::memory_order_acquire)) {
    clock->sleep(clock->user, duration);
    return true;
  }
  // An infinite duration stays at the maximum here instead of wrapping into the past.
  end = add_saturate(start, duration);
  return false;
}

}  // namespace

int64_t time_sleep(int64_t count, uint8_t unit) {
  int64_t end = 0;
  if (clock_waited(count, unit, end)) return time_ticks();

  // Sleep in whole milliseconds until 20 ms before the end (again after an
  // early wake-up), then spin for the rest.
  if (time_from_ticks(end - time_ticks(), TIMEUNIT_Milliseconds) > 20) {
    for (;;) {
      // A 50 ms wait sleeps for about 30 ms; the last 20 are left to the spin, which absorbs a
      // late wake-up.
      const int64_t left_ms = time_from_ticks(end - time_ticks(), TIMEUNIT_Milliseconds) - 20;
      if (left_ms <= 0) break;
      constexpr int64_t kOneDayMs = 86400000;
      // The cap keeps a huge remainder, as from Infinite, out of the library's time arithmetic;
      // the loop then sleeps again.
      std::this_thread::sleep_for(std::chrono::milliseconds(left_ms < kOneDayMs ? left_ms : kOneDayMs));
    }
  }
  int64_t now = time_ticks();
  while (now < end) now = time_ticks();
  return now;
}

// Unlike time_sleep, never spins on purpose: it spares the processor but may return later than
// asked. Both return the counter at the end.
int64_t time_wait(int64_t count, uint8_t unit) {
  int64_t end = 0;
  if (clock_waited(count, unit, end)) return time_ticks();
  // Again after an early wake-up; at most a day a time, as above.
  for (int64_t now = time_ticks();; now = time_ticks()) {
    if (now >= end) return now;
    constexpr int64_t kOneDayUs = 86400000000;
    // A remainder under one microsecond truncates to 0; raising it to 1 makes the thread really
    // sleep instead of looping.
    const int64_t left_us = std::max<int64_t>(1, time_from_ticks(end - now, TIMEUNIT_Microseconds));
    std::this_thread::sleep_for(std::chrono::microseconds(left_us < kOneDayUs ? left_us : kOneDayUs));
  }
}

// --- stopwatch ----------------------------------------------------------------

void timer_init(stopwatch_t& obj) { obj = stopwatch_t{}; }

void timer_free(stopwatch_t& obj) {}

void timer_start(stopwatch_t& obj, int64_t count, uint8_t unit) {
  const int64_t limit = time_to_ticks(count, unit);
  obj.start = time_ticks();
  obj.limit = limit > 0 ? limit : 0;  // a negative duration is over at once
  obj.elapsed = 0;
}

// True while the watch runs. With start 1000, limit 100 and counter 1130, elapsed is 130, is cut
// to 100 and the watch stops; later calls return false and leave the 100 in place.
bool timer_update(stopwatch_t& obj) {
  if (obj.start == 0) return false;
  obj.elapsed = time_ticks() - obj.start;
  if (obj.elapsed < obj.limit) return true;
  obj.elapsed = obj.limit;
  obj.start = 0;
  obj.limit = 0;
  return false;
}

// Reading can change the watch: the update stops it once the limit is reached.
int64_t timer_elapsed(stopwatch_t& obj, uint8_t unit) {
  timer_update(obj);
  return time_from_ticks(obj.elapsed, unit);
}

float timer_elapsed_f(stopwatch_t& obj, uint8_t unit) {
  timer_update(obj);
  return time_from_ticks_f(obj.elapsed, unit);
}

// Gives 0 both for a finished watch and for one that was not started.
int64_t timer_remaining(stopwatch_t& obj, uint8_t unit) {
  if (!timer_update(obj)) return 0;
  OB_ASSERT(obj.elapsed <= obj.limit);
  return time_from_ticks(obj.limit - obj.elapsed, unit);
}

// Returns ticks, not a chosen unit, and does not cut them to the limit as timer_update does.
int64_t timer_stop(stopwatch_t& obj) {
  // Stopping a stopped watch keeps its last measurement rather than measuring
  // from counter 0.
  if (obj.start != 0) obj.elapsed = time_ticks() - obj.start;
  obj.start = 0;
  obj.limit = 0;
  return obj.elapsed;
}

// --- change stamps ------------------------------------------------------------

int64_t version_new_id() { return g_next_version_id.fetch_add(1, std::memory_order_relaxed); }

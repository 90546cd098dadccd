#pragma once
// Time for the whole program: durations are a signed 64-bit count beside a
// TIMEUNIT_* unit, measured on one monotonic high-resolution counter (ticks);
// calendar times are datetime_t records (UTC microseconds plus the local
// calendar fields); stopwatch_t times polls, time-outs and periodic work.
#include <cstdint>

struct string_t;

// --- units --------------------------------------------------------------------
enum : uint8_t {
  TIMEUNIT_Ticks = 0,         // ticks of the high-resolution counter
  TIMEUNIT_Microseconds = 1,
  TIMEUNIT_Milliseconds = 2,
  TIMEUNIT_Seconds = 3,
  TIMEUNIT_Minutes = 4,
  TIMEUNIT_Hours = 5,
  TIMEUNIT_Days = 6,
  TIMEUNIT_Zero = 7,          // do not wait: converts to and from 0
  TIMEUNIT_Infinite = 8,      // wait for ever: converts to the largest value
};

// --- counter and conversions --------------------------------------------------
// Conversions truncate toward zero and saturate at the signed 64-bit limits
// instead of overflowing (a long uptime in microseconds, Infinite, big counts).
// An unknown unit is reported by the assertion "0" and gives 0.
int64_t time_ticks();
int64_t time_frequency();  // ticks per second, read once
int64_t time_to_ticks(int64_t count, uint8_t unit);
int64_t time_from_ticks(int64_t ticks, uint8_t unit);
float time_from_ticks_f(int64_t ticks, uint8_t unit);
int64_t time_convert(int64_t count, uint8_t from, uint8_t to);

// --- wall clock ---------------------------------------------------------------
int64_t time_now_us();  // microseconds since 1970-01-01 UTC
int64_t time_now_ms();

// --- calendar -----------------------------------------------------------------
// `time` is UTC microseconds since 1970 (0 = not set); the other fields are the
// local calendar of that instant. When the local time cannot be computed (an
// instant before 1970, or one the C library refuses) the whole record is zero.
struct datetime_t {
  int64_t time;
  int32_t year;         // full year
  int32_t month;        // 1-12
  int32_t day;          // 1-31
  int32_t hour;
  int32_t minute;
  int32_t second;
  int32_t microsecond;  // 0-999999
};

void datetime_init(datetime_t& obj);
void datetime_free(datetime_t& obj);
void datetime_now(datetime_t& obj);
void datetime_set_time(datetime_t& obj, int64_t count, uint8_t unit);
// Stores the fields as given; `time` is their instant read as local time
// (mktime normalises out-of-range fields, the fields themselves stay as given).
void datetime_set(datetime_t& obj, int32_t year, int32_t month, int32_t day, int32_t hour,
                  int32_t minute, int32_t second, int32_t microsecond);
void datetime_add(datetime_t& obj, int64_t count, uint8_t unit);
int64_t datetime_diff(const datetime_t& a, const datetime_t& b, uint8_t unit);  // b - a
int64_t datetime_get(const datetime_t& obj, uint8_t unit);
bool datetime_eq(const datetime_t& a, const datetime_t& b);
bool datetime_lt(const datetime_t& a, const datetime_t& b);
bool datetime_is_set(const datetime_t& obj);
// Appends "YYYYMMDD hh:mm:ss.mmm".
void datetime_format(const datetime_t& obj, string_t& out);

// --- durations as text --------------------------------------------------------
// Replaces the content with the duration in one unit: "999us", "12ms", "59s",
// "59m", "2h".
void time_format_duration(int64_t count, uint8_t unit, string_t& out);
// Appends "hh:mm:ss", with "<days> " in front from one day on (the day count
// restarts after 365 days). A negative or unrepresentable duration appends
// nothing.
void time_format_clock(int64_t count, uint8_t unit, string_t& out);

// --- waiting ------------------------------------------------------------------
// Sleeps until 20 ms before the end, then spins on the counter for precision.
// Returns the counter value when done.
int64_t time_sleep(int64_t count, uint8_t unit);

// --- stopwatch ----------------------------------------------------------------
// All three in counter ticks, so an update is one counter read and a subtraction.
struct stopwatch_t {
  int64_t start;    // counter at start; 0 while stopped
  int64_t limit;    // length of the running period
  int64_t elapsed;  // measured at the last update (or at stop or expiry)
};

void timer_init(stopwatch_t& obj);
void timer_free(stopwatch_t& obj);
void timer_start(stopwatch_t& obj, int64_t count, uint8_t unit);
// True while running and below the limit. Reaching the limit stops the
// stopwatch with `elapsed` = `limit`; the usual periodic pattern is "when
// timer_update is false, do the work and timer_start again". Count 0 with
// TIMEUNIT_Infinite makes an open-ended stopwatch.
bool timer_update(stopwatch_t& obj);
int64_t timer_elapsed(stopwatch_t& obj, uint8_t unit);
float timer_elapsed_f(stopwatch_t& obj, uint8_t unit);
int64_t timer_remaining(stopwatch_t& obj, uint8_t unit);  // 0 when stopped or over
int64_t timer_stop(stopwatch_t& obj);                     // returns the elapsed ticks

// --- clock seam -----------------------------------------------------------------
// Tests replace the counter, the wall clock and waiting with a clock of their
// own, so that time-outs, poll periods and sleeps run without waiting. With no
// clock installed (always in the program) each read is a direct platform call.
struct timeclock_t {
  int64_t (*ticks)(void* user);                // the monotonic counter, in ticks
  int64_t (*wallclock_us)(void* user);         // microseconds since 1970 UTC
  void (*sleep)(void* user, int64_t ticks);    // wait this many ticks
  void* user;
};
// Installs `clock` (kept by address until replaced); null restores the real one.
void time_set_clock(const timeclock_t* clock);

// --- change stamps ------------------------------------------------------------
// Process-wide ids for change stamps: 1, 2, 3, ... never 0, never repeated.
int64_t version_new_id();

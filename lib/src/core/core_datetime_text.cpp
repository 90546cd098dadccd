// Text forms of calendar times and durations.
#include <ctime>

#include "ob/core/core_datetime.h"
#include "ob/core/core_string.h"

// Writes calendar records from their stored fields, and durations after time_convert has brought
// them to one unit; smaller parts are cut off, not rounded.
void datetime_format(const datetime_t& obj, string_t& out) {
  string_appendf(out, "%04d%02d%02d %02d:%02d:%02d.%03d", obj.year, obj.month, obj.day, obj.hour,
                 obj.minute, obj.second, obj.microsecond / 1000);
}

// Uses the largest unit, up to hours, that fits at least once: 90 seconds gives 1m. Negative
// durations fall in the first branch and stay in microseconds.
void time_format_duration(int64_t count, uint8_t unit, string_t& out) {
  const long long us = time_convert(count, unit, TIMEUNIT_Microseconds);
  if (us < 1000) {
    string_printf(out, "%lldus", us);
  } else if (us < 1000000) {
    string_printf(out, "%lldms", us / 1000);
  } else if (us < 60000000) {
    string_printf(out, "%llds", us / 1000000);
  } else if (us >= 3600000000LL) {
    string_printf(out, "%lldh", us / 3600000000LL);
  } else {
    string_printf(out, "%lldm", us / 60000000);
  }
}

void time_format_clock(int64_t count, uint8_t unit, string_t& out) {
  const int64_t seconds = time_convert(count, unit, TIMEUNIT_Seconds);
  // A negative duration has no clock text (it would read as the end of 1969).
  if (seconds < 0) return;
  const time_t t = static_cast<time_t>(seconds);
  struct tm split {};
  if (gmtime_r(&t, &split) == nullptr) return;
  // 90061 seconds gives "1 01:01:01"; below one day the day number is left out.
  if (split.tm_yday > 0) string_appendf(out, "%d ", split.tm_yday);
  string_appendf(out, "%02d:%02d:%02d", split.tm_hour, split.tm_min, split.tm_sec);
}

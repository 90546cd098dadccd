// Rate counters and the throughput of the core's statistics counters.
#include "ob/core/core_stats.h"

#include "ob/core/core_context.h"

// --- rate counter ---------------------------------------------------------------

void ratecounter_init(ratecounter_t& obj) {
  timer_init(obj.timer);
  obj.count = 0;
  obj.rate = 0.0f;
}

void ratecounter_start(ratecounter_t& obj) {
  timer_start(obj.timer, 1, TIMEUNIT_Seconds);
  // The rate is left alone, so after a restart the previous one can be read until a new window
  // ends.
  obj.count = 0;
}

bool ratecounter_update(ratecounter_t& obj) {
  obj.count += 1;
  // True means the second is still running. The window is closed by the first call after it ends,
  // and only that call returns true.
  if (timer_update(obj.timer)) return false;
  // The stopwatch stopped with its elapsed time clamped to the one-second
  // limit, so the rate is the window's count.
  const float seconds = time_from_ticks_f(obj.timer.elapsed, TIMEUNIT_Seconds);
  // With 60 calls in the window this gives 60 / 1.0 = 60; the other branch avoids a division by
  // zero.
  obj.rate = seconds > 0.0f ? float(obj.count) / seconds : float(obj.count);
  obj.count = 0;
  timer_start(obj.timer, 1, TIMEUNIT_Seconds);
  return true;
}

float ratecounter_rate(const ratecounter_t& obj) { return obj.rate; }

void ratecounter_stop(ratecounter_t& obj) { timer_stop(obj.timer); }

void ratecounter_free(ratecounter_t& obj) {}

// --- throughput -----------------------------------------------------------------

namespace {

void sample(throughputrate_t& obj, uint64_t count, uint64_t bytes, bool recompute, float seconds) {
  if (recompute) {
    // Counters restart with a new attach period of the core context.
    if (count < obj.count_at_recompute || bytes < obj.bytes_at_recompute) {
      // With a baseline of 500 and a new count of 20, the unsigned difference would wrap to a huge
      // number; from 0 it is 20. Both baselines restart together, even if only one counter fell.
      obj.count_at_recompute = 0;
      obj.bytes_at_recompute = 0;
    }
    // A count that went from 1000 to 1300 in 2 seconds gives 150; fractions are cut off.
    obj.count_per_second = uint64_t(float(count - obj.count_at_recompute) / seconds);
    obj.bytes_per_second = uint64_t(float(bytes - obj.bytes_at_recompute) / seconds);
    obj.count_at_recompute = count;
    obj.bytes_at_recompute = bytes;
  }
  // The totals follow every update, while the rates stand until the next recompute.
  obj.count = count;
  obj.bytes = bytes;
}

}  // namespace

void throughput_init(throughput_t& obj) { obj = throughput_t{}; }

void throughput_update(throughput_t& obj) {
  const corestats_t& stats = get_context().stats;
  uint64_t value[CORESTAT_Count];
  for (uint32_t i = 0; i < CORESTAT_Count; ++i) value[i] = corestats_get(stats, i);

  const int64_t now = time_ticks();
  const float seconds = time_from_ticks_f(now - obj.recompute_ticks, TIMEUNIT_Seconds);
  // Rates are renewed only after more than a second, which also keeps the divisor in sample above
  // 1. All three samples below share this one decision and time span.
  const bool recompute = seconds > 1.0f;
  if (recompute) obj.recompute_ticks = now;

  obj.live_blocks = value[CORESTAT_LiveBlocks];
  obj.live_bytes = value[CORESTAT_LiveBytes];
  sample(obj.allocations, value[CORESTAT_Allocations], value[CORESTAT_BytesAllocated], recompute, seconds);
  sample(obj.messages, value[CORESTAT_Messages], value[CORESTAT_MessageBytes], recompute, seconds);
  sample(obj.log, value[CORESTAT_LogLines], value[CORESTAT_LogBytes], recompute, seconds);
}

void throughput_free(throughput_t& obj) {}

#pragma once
// Two small measuring tools.
//   - ratecounter_t: events (passes of a loop) per second over one-second
//     windows. The loop counts each pass; the call that closes a window says so
//     and the owner logs the rate ("app logic:     %.2f hz").
//   - throughput_t: samples the core context's statistics counters (corestats_t,
//     core_context.h) and turns the cumulative ones into per-second figures,
//     recomputed at most once a second.
// Both belong to the thread that updates them; the counters they read are
// written by every thread.
#include <cstdint>

#include "ob/core/core_datetime.h"

// --- rate counter ---------------------------------------------------------------

struct ratecounter_t {
  stopwatch_t timer;  // the current window
  uint32_t count;     // events in the current window
  float rate;         // events per second of the last closed window (0 before)
};

void ratecounter_init(ratecounter_t& obj);
// Opens a window of one second with no events.
void ratecounter_start(ratecounter_t& obj);
// Counts one event. True when this event closed the window (the first event
// after a second has passed): `rate` is then the window's count, this event
// included, and the next window starts. No event, no window change.
bool ratecounter_update(ratecounter_t& obj);
float ratecounter_rate(const ratecounter_t& obj);
void ratecounter_stop(ratecounter_t& obj);
void ratecounter_free(ratecounter_t& obj);

// --- throughput -----------------------------------------------------------------

// One cumulative pair (a count and its bytes).
struct throughputrate_t {
  uint64_t count;
  uint64_t count_at_recompute;
  uint64_t bytes;
  uint64_t bytes_at_recompute;
  uint64_t count_per_second;
  uint64_t bytes_per_second;
};

struct throughput_t {
  int64_t recompute_ticks;  // counter at the last recompute; 0 at first
  uint64_t live_blocks;
  uint64_t live_bytes;
  throughputrate_t allocations;  // blocks and bytes allocated
  throughputrate_t messages;     // messages and bytes delivered
  throughputrate_t log;          // lines and bytes written
};

void throughput_init(throughput_t& obj);
// Reads the counters (one atomic read each, not one snapshot). Once more than a
// second has passed since the last recompute, the per-second figures are
// recomputed over that time; in between they keep their values and only the
// current counts follow. The first sample recomputes over the time since the
// counter's zero point, so its figures lie far below the real rates.
void throughput_update(throughput_t& obj);
void throughput_free(throughput_t& obj);

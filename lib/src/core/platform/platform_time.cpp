// Ticks and wall clock on Linux.
#include <time.h>

#include "ob/core/core_platform.h"

uint64_t platform_ticks() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // One tick is 100 ns: 2 s and 350 ns give 20000003. platform_tick_frequency must report the same
  // scale.
  return uint64_t(ts.tv_sec) * 10000000ull + uint64_t(ts.tv_nsec) / 100u;
}

uint64_t platform_tick_frequency() { return 10000000ull; }

int64_t platform_wallclock_us() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return int64_t(ts.tv_sec) * 1000000 + int64_t(ts.tv_nsec) / 1000;
}

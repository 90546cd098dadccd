#pragma once
// A wait that blocks rather than spins, beside the precise time_sleep.
#include <cstdint>

// Sleeps at least the duration without spinning, through the clock seam like
// time_sleep: for waits that stand for a blocked transfer or a poll, where a
// thread burning a core for precision would take it from the threads doing
// real work. Returns the counter value when done.
int64_t time_wait(int64_t count, uint8_t unit);

// Time-based (version 1) UUIDs in text form.
#include <atomic>
#include <cstdio>

#include "ob/core/core_platform.h"
#include "ob/core/core_string.h"

namespace {

// 100-nanosecond intervals from 1582-10-15 (the UUID epoch) to 1970-01-01.
constexpr uint64_t kUuidEpochOffset = 0x01B21DD213814000ull;

// The last time stamp handed out by any thread. The clock sequence is derived
// from the stamp, so two threads in the same microsecond would otherwise make the
// same UUID: every UUID of the process takes a stamp above the previous one.
std::atomic<uint64_t> g_last_stamp{0};

uint64_t next_stamp() {
  const uint64_t now = static_cast<uint64_t>(platform_wallclock_us()) * 10 + kUuidEpochOffset;
  uint64_t last = g_last_stamp.load(std::memory_order_relaxed);
  uint64_t stamp;
  do {
    stamp = now > last ? now : last + 1;
  } while (!g_last_stamp.compare_exchange_weak(last, stamp, std::memory_order_relaxed));
  return stamp;
}

}  // namespace

void string_set_uuid(string_t& obj) {
  const uint64_t stamp = next_stamp();
  const uint32_t clock_seq = static_cast<uint32_t>(stamp & 0x3FFF);
  uint8_t node[6] = {0, 0, 0, 0, 0, 0};
  if (!platform_adapter_address(node)) {
    for (uint8_t& b : node) b = 0;
  }
  const uint32_t time_low = static_cast<uint32_t>(stamp & 0xFFFFFFFFu);
  const uint32_t time_mid = static_cast<uint32_t>((stamp >> 32) & 0xFFFF);
  const uint32_t time_hi_version = static_cast<uint32_t>((stamp >> 48) & 0x0FFF) | 0x1000;
  const uint32_t clock_seq_hi = 0x80 | ((clock_seq >> 8) & 0x3F);
  const uint32_t clock_seq_low = clock_seq & 0xFF;
  char text[40];
  const int n = snprintf(text, sizeof(text), "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", time_low, time_mid,
                         time_hi_version, clock_seq_hi, clock_seq_low, node[0], node[1], node[2], node[3], node[4],
                         node[5]);
  string_set_n(obj, text, static_cast<uint64_t>(n));
}

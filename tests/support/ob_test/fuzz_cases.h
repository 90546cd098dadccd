#pragma once
// How many cases a seeded fuzz test runs. The normal build runs the full count.
// The sanitizer build runs a quarter: it runs every libFuzzer target as well,
// which explores far more than a fixed count does, and its instrumented code is
// several times slower, so the full count would cost CI minutes and find nothing
// new. OB_FUZZ_CASES_PERCENT sets the share by hand (for a long local run: 1000).
#include <cstdint>
#include <cstdlib>

#include "ob/core/core_sanitizer.h"

namespace ob_test {

inline uint64_t fuzz_cases(uint64_t full) {
  uint64_t percent = OB_ADDRESS_SANITIZER ? 25 : 100;
  if (const char* text = std::getenv("OB_FUZZ_CASES_PERCENT"); text != nullptr && *text != 0) {
    percent = std::strtoull(text, nullptr, 10);
  }
  const uint64_t n = full * percent / 100;
  return n != 0 ? n : 1;
}

}  // namespace ob_test

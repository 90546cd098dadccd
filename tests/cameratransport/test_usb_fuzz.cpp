// Seeded fuzzing of the USB receive path: random and mutated camera input on
// the bulk-in and interrupt endpoints (fragments, lying lengths, empty packets,
// errors, time-outs). Every case must end, leak nothing and keep the
// invariants of usb_fuzz_one; the same cases run in the sanitizer build.
#include <gtest/gtest.h>

#include <random>

#include "ob/core/core_log.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/log_capture.h"
#include "ob_test/usb_fuzz.h"
#include "ob_test/fuzz_cases.h"

namespace {

class UsbFuzz : public ob_test::ContextFixture {};

TEST_F(UsbFuzz, ReceivePathKeepsItsInvariants) {
  ob_test::FakeClock clock;
  ob_test::LogCapture log;  // collects assertions: outside input must raise none
  // The failures are the point here; their log lines would only slow the run.
  log_set_enabled(0xFF, LOGCATEGORY_Camera, false);
  std::mt19937 rng(20261213);
  std::vector<std::vector<uint8_t>> seeds;
  for (uint32_t v = 0; v < 16; ++v) seeds.push_back(ob_test::usb_fuzz_seed(v));
  const int cases = int(ob_test::fuzz_cases(100000));
  int failures = 0;
  for (int i = 0; i < cases && failures < 5; ++i) {
    std::vector<uint8_t> input;
    if (i % 2 == 0) {
      input = seeds[rng() % seeds.size()];
      const int edits = 1 + int(rng() % 8);
      for (int e = 0; e < edits && !input.empty(); ++e) {
        const size_t at = rng() % input.size();
        switch (rng() % 4) {
          case 0: input[at] = uint8_t(rng()); break;
          case 1: input[at] ^= uint8_t(1u << (rng() % 8)); break;
          case 2: input.erase(input.begin() + long(at)); break;
          default: input.insert(input.begin() + long(at), uint8_t(rng())); break;
        }
      }
    } else {
      input.resize(rng() % 96);
      for (auto& b : input) b = uint8_t(rng() % 7 == 0 ? 0xFF : rng());
    }
    std::string why;
    if (!ob_test::usb_fuzz_one(input.data(), input.size(), why)) {
      ++failures;
      ADD_FAILURE() << "case " << i << ": " << why;
    }
  }
  log_set_enabled(LOG_DEFAULT_MASK, LOGCATEGORY_Camera, true);
  EXPECT_EQ(failures, 0);
  const auto asserts = log.asserts();
  EXPECT_TRUE(asserts.empty()) << asserts.size() << " assertions, the first: " << asserts.front();
}

}  // namespace

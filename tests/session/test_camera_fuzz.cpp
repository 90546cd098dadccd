// Seeded fuzzing of what a camera says to a device session (the cases of
// CameraFuzzRig, which the libFuzzer targets fuzz_props and fuzz_session run
// too): property descriptions and values of any type and form for the Nikon,
// Canon and Fujifilm drivers, and what the standard driver and the session
// read of storage lists, handle lists, object property lists, persistent ids,
// object datasets and object data. Every case must end, raise no assertion and
// keep the rig's invariants; the same cases run in the sanitizer build.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ob/core/core_log.h"
#include "ob_test/camera_fuzz.h"
#include "ob_test/log_capture.h"
#include "session_fixture.h"

using namespace session_test;

namespace {

class CameraFuzz : public SessionFixture {
 protected:
  // Runs `cases` cases from `seed`; stops at the first broken invariant.
  // Returns the rig's counts of connected sessions and saved photos.
  template <class Run>
  std::pair<int, int> run(uint32_t seed, int cases, Run&& one) {
    const std::string root = dbPath().substr(0, dbPath().rfind('/'));
    ob_test::CameraFuzzRig rig(root);
    ob_test::LogCapture log;
    // The failures are the point here; their log lines would only slow the run.
    for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(0xFF, c, false);
    ob_test::SeededFuzzChoices choices(seed);
    for (int i = 0; i < cases; ++i) {
      std::string why;
      if (!one(rig, choices, why)) {
        ADD_FAILURE() << "case " << i << ": " << why;
        break;
      }
    }
    for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOG_DEFAULT_MASK, c, true);
    const auto asserts = log.asserts();
    EXPECT_TRUE(asserts.empty()) << asserts.size() << " assertions, the first: " << asserts.front();
    return {rig.connected, rig.saved};
  }
};

constexpr int kCases = 600;

TEST_F(CameraFuzz, PropertyDescriptionsAndValuesKeepTheInvariants) {
  const int connected = run(0x50524F50, kCases, [](ob_test::CameraFuzzRig& rig, ob_test::FuzzChoices& in,
                                                   std::string& why) { return rig.run_properties(in, why); }).first;
  EXPECT_GT(connected, kCases / 2);  // the cases reach the drivers' readers
}

TEST_F(CameraFuzz, SessionReadersKeepTheInvariants) {
  const auto [connected, saved] = run(0x53455353, kCases, [](ob_test::CameraFuzzRig& rig, ob_test::FuzzChoices& in,
                                                            std::string& why) { return rig.run_session(in, why); });
  EXPECT_GT(connected, kCases / 2);
  EXPECT_GT(saved, kCases / 4);  // and the downloads they start
}

// The libFuzzer targets' way in: arbitrary bytes decoded into cases, short
// inputs ending in the plain choices.
TEST_F(CameraFuzz, ByteInputsKeepTheInvariants) {
  run(0x42595445, kCases, [](ob_test::CameraFuzzRig& rig, ob_test::FuzzChoices& in, std::string& why) {
    std::vector<uint8_t> bytes(in.below(160));
    for (uint8_t& b : bytes) b = uint8_t(in.next());
    ob_test::ByteFuzzChoices choices(bytes.data(), bytes.size());
    return in.below(2) == 0 ? rig.run_properties(choices, why) : rig.run_session(choices, why);
  });
}

}  // namespace

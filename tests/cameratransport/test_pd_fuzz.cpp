// Seeded fuzzing of what a portable-devices camera answers: events with random
// keys, kinds and values, and data phases with random counts, buffers,
// failures and announced sizes. Every case must end, raise no assertion, keep
// within what was asked, and always end a transfer it began (the invariants of
// PdFuzzRig, which the libFuzzer target checks too); the same cases run in the
// sanitizer build.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ob/core/core_log.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/log_capture.h"
#include "ob_test/pd_fuzz.h"

namespace {

using ob_test::PdFuzzRig;
using ob_test::SeededPdChoices;

class PdFuzz : public ob_test::ContextFixture {
 protected:
  // Runs `cases` cases of one kind from `seed`; stops at the first broken invariant.
  template <class Run>
  void run(uint32_t seed, int cases, Run&& one) {
    ob_test::FakeClock clock;
    PdFuzzRig rig;
    ASSERT_TRUE(rig.open());
    ob_test::LogCapture log;
    // The failures are the point here; their log lines would only slow the run.
    log_set_enabled(0xFF, LOGCATEGORY_Camera, false);
    SeededPdChoices choices(seed);
    for (int i = 0; i < cases; ++i) {
      std::string why;
      if (!one(rig, choices, why)) {
        ADD_FAILURE() << "case " << i << ": " << why;
        break;
      }
    }
    log_set_enabled(LOG_DEFAULT_MASK, LOGCATEGORY_Camera, true);
    const auto asserts = log.asserts();
    EXPECT_TRUE(asserts.empty()) << asserts.size() << " assertions, the first: " << asserts.front();
  }
};

TEST_F(PdFuzz, EventsKeepTheirInvariants) {
  run(20261214, 20000, [](PdFuzzRig& rig, SeededPdChoices& in, std::string& why) { return rig.run_events(in, why); });
}

TEST_F(PdFuzz, DataPhasesKeepTheirInvariants) {
  run(7151, 4000, [](PdFuzzRig& rig, SeededPdChoices& in, std::string& why) { return rig.run_read(in, why); });
}

TEST_F(PdFuzz, WritePhasesKeepTheirInvariants) {
  run(9403, 4000, [](PdFuzzRig& rig, SeededPdChoices& in, std::string& why) { return rig.run_write(in, why); });
}

// The libFuzzer target's way in: arbitrary bytes decoded into cases of every
// kind, short inputs ending in the plain choices.
TEST_F(PdFuzz, ByteInputsKeepTheirInvariants) {
  run(515, 6000, [](PdFuzzRig& rig, SeededPdChoices& in, std::string& why) {
    std::vector<uint8_t> bytes(in.below(96));
    for (uint8_t& b : bytes) b = uint8_t(in.next());
    ob_test::BytePdChoices choices(bytes.data(), bytes.size());
    return rig.run_any(choices, why);
  });
}

}  // namespace

// libFuzzer target for what a portable-devices camera answers. The first byte
// picks the case, the rest make it: one batch of events (keys, kinds and values
// of any sort), or one read or write data phase (counts, buffers, failures and
// announced sizes), run through the transport of that kind against the
// simulated service.
//
// Invariants beyond "no crash, no assertion": the case ends, keeps within what
// it asked for, and ends every transfer it began (see PdFuzzRig).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "ob/core/core_log.h"
#include "ob_test/fake_clock.h"
#include "ob_test/pd_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  // The driver's retry pause moves a fake clock instead of waiting.
  static ob_test::FakeClock* clock = new ob_test::FakeClock();
  (void)clock;
  log_set_enabled(0xFF, LOGCATEGORY_Camera, false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A fresh camera for every input, so a saved input repeats on its own.
  ob_test::PdFuzzRig rig;
  if (!rig.open()) fuzz_fail("the simulated camera did not open");
  ob_test::BytePdChoices choices(data, size);
  std::string why;
  if (!rig.run_any(choices, why)) fuzz_fail(why.c_str());
  return 0;
}

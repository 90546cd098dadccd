// libFuzzer target for what a camera sends over USB: containers on the bulk-in
// endpoint (fragments, lying lengths, empty packets, errors and time-outs) and
// event containers on the interrupt endpoint, read by the USB transport.
//
// Invariants beyond "no crash, no assertion": an accepted container's length
// is the bytes read, its type and id are the ones asked for, datasets stay
// under their size limit, and nothing leaks (see usb_fuzz_one).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "ob/core/core_log.h"
#include "ob_test/fake_clock.h"
#include "ob_test/usb_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  // Time-outs and retries move a fake clock instead of waiting.
  static ob_test::FakeClock* clock = new ob_test::FakeClock();
  (void)clock;
  log_set_enabled(0xFF, LOGCATEGORY_Camera, false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  if (!ob_test::usb_fuzz_one(data, size, why)) fuzz_fail(why.c_str());
  return 0;
}

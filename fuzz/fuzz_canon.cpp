// libFuzzer target for the Canon record parsers: GetEvent answers and
// viewfinder answers, through a Canon device session without a transport.
// The case layout and the invariants are those of the seeded fuzz test
// (tests/canon/canon_fuzz_harness.h); the device is made anew every 256 runs
// so that what the records leave behind stays small.
#include <cstddef>
#include <cstdint>

#include "canon_fuzz_harness.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_start();
  static mtpdevice_t* dev = nullptr;
  static unsigned runs = 0;
  if (dev == nullptr || ++runs % 256 == 0) {
    if (dev != nullptr) {
      canon_fuzz::free_device(*dev);
      delete dev;
    }
    dev = new mtpdevice_t;
    canon_fuzz::make_device(*dev);
  }
  if (const char* broken = canon_fuzz::run_case(*dev, data, size)) fuzz_fail(broken);
  return 0;
}

// libFuzzer target for the Sony parsers: Alpha and UMC-R10C bulk property
// datasets and live-view blocks, through sessions without a transport. The
// case layout and the invariants are those of the seeded fuzz test
// (tests/sony/sony_fuzz_harness.h); the sessions are made anew every 256 runs.
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "sony_fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_start();
  static mtpdevice_t* alpha = nullptr;
  static mtpdevice_t* umc = nullptr;
  static unsigned runs = 0;
  if (alpha == nullptr || ++runs % 256 == 0) {
    if (alpha != nullptr) {
      sony_fuzz::free_device(*alpha);
      sony_fuzz::free_device(*umc);
      delete alpha;
      delete umc;
    }
    alpha = new mtpdevice_t;
    umc = new mtpdevice_t;
    sony_fuzz::make_device(*alpha, false);
    sony_fuzz::make_device(*umc, true);
  }
  if (const char* broken = sony_fuzz::run_case(*alpha, *umc, data, size)) fuzz_fail(broken);
  return 0;
}

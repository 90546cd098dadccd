// libFuzzer target for the error dialog's cut of a log file: the first byte is
// the limit, the rest the log (tests/gui/logtail_fuzz.h).
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "logtail_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = ob_test::logtail_round(data, size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}

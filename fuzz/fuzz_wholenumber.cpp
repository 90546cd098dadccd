// libFuzzer target for the reading of an edited whole number: the first byte
// picks the kind of value, the rest gives it (tests/gui/wholenumber_fuzz.h).
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "wholenumber_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = ob_test::wholenumber_round(data, size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}

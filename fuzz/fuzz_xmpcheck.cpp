// libFuzzer target for the XMP packet scan that guards the XMP toolkit. Beyond
// "no crash": what expat, the toolkit's parser, sees in the bytes is bounded by
// the scan, and the verdict follows the measure (tests/image/xmpcheck_fuzz.cpp).
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "xmpcheck_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = ob_test::xmpcheck_fuzz_round(data, size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}

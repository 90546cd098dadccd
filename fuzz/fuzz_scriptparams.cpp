// libFuzzer target for the script parameters file, which comes from disk where
// anything may have been left: the list keeps its order, and whatever loads
// saves and loads back the same.
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "scriptparams_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = ob_test::scriptparams_fuzz_round(reinterpret_cast<const char*>(data), size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}

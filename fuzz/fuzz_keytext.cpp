// libFuzzer target for the key texts of the options file, which comes from
// disk where anything may have been left. Beyond "no crash and no undefined
// behaviour": what the shortcut editor would write back reads as the same key
// and writes the same text.
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "keytext_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = ob_test::keytext_fuzz_round(reinterpret_cast<const char*>(data), size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}

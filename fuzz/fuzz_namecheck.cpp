// libFuzzer target for the file-name validation expression, typed by the
// operator or read from the options file. Beyond "no crash and no undefined
// behaviour": long expressions are refused unparsed and every answer repeats.
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "namecheck_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = ob_test::namecheck_fuzz_round(reinterpret_cast<const char*>(data), size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}

// libFuzzer target for the notice document, which comes from the web. Beyond "no
// crash and no undefined behaviour": the invariants of notice_fuzz_round.
#include <cstddef>
#include <cstdint>

#include "feed_fuzz.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = ob_test::notice_fuzz_round(reinterpret_cast<const char*>(data), size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}

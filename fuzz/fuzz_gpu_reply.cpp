// libFuzzer target for the texture cache's reply handling: replies come from
// the image thread, and a late, stray or damaged one must not be taken for the
// answer, write outside the photo's records or leave pins behind. The
// invariants are those of the shared round (tests/gpu/reply_fuzz.h).
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "reply_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = ob_test::gpu_reply_fuzz_round(data, size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}

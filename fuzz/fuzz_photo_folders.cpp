// libFuzzer target for the reading of the photo folders file beside the
// database: any bytes as the file's text (tests/grid/photo_folders_fuzz.h).
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "photo_folders_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = ob_test::photo_folders_round(reinterpret_cast<const char*>(data), size);
  if (!broken.empty()) fuzz_fail(broken.c_str());
  return 0;
}

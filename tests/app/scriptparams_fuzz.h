#pragma once
// One round of script-parameters-file fuzzing, shared by the seeded ctest and
// the libFuzzer target: any bytes are loaded from a file; the list must stay
// sorted without duplicate or empty keys, and what is saved must load back
// into the same list. The core context must be attached.
#include <cstddef>
#include <string>

namespace ob_test {

// Empty when the round held; else what broke.
std::string scriptparams_fuzz_round(const char* data, size_t size);

}  // namespace ob_test

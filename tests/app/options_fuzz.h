#pragma once
// One round of the options-file fuzzing, shared by the seeded ctest and the
// libFuzzer target: any text is read over the defaults; when it parses, the
// text written for the record must read back into a record that writes the
// same text again. The core context must be attached.
#include <cstddef>
#include <string>

namespace ob_test {

// Empty when the round held; else what broke.
std::string options_fuzz_round(const char* data, size_t size);

}  // namespace ob_test

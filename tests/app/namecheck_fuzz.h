#pragma once
// One round of fuzzing the file-name validation expression (typed by the
// operator, or left in the options file), shared by the seeded ctest and the
// libFuzzer target: any bytes, up to their first NUL, are compiled as the
// logic and the options dialog compile them. Beyond "no crash": a text over
// the length limit is refused unparsed, one within it gets the same answer
// twice, and a compiled expression matches a sample name without failing.
#include <cstddef>
#include <string>

namespace ob_test {

// Empty when the round held; else what broke.
std::string namecheck_fuzz_round(const char* data, size_t size);

}  // namespace ob_test

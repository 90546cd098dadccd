#pragma once
// Fuzzing the key texts of the options file (outside input: the file may hold
// anything), shared by the seeded ctest and the libFuzzer target: any bytes
// read as a key text the way the shortcut editor reads them must give a key
// whose portable text, read again, is the same key text. Needs the core
// context attached; no application object.
#include <cstddef>
#include <string>

namespace ob_test {

// Empty when the round held; else what broke.
std::string keytext_fuzz_round(const char* data, size_t size);

}  // namespace ob_test

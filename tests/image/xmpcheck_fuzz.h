#pragma once
// One round of the XMP packet scan's fuzzing, shared by the seeded ctest and
// the libFuzzer target: expat, the parser the XMP toolkit feeds, reads the
// bytes as the toolkit hands them on, and the scan must bound what it saw
// before it stopped: as deep, as many start tags and attributes, and a
// document type declaration noticed. The packet verdict must follow the
// measure.
#include <cstddef>
#include <cstdint>
#include <string>

namespace ob_test {

// Empty when the round held; else what broke.
std::string xmpcheck_fuzz_round(const uint8_t* data, size_t size);

}  // namespace ob_test

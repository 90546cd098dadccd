#pragma once
// One round of fuzzing for the two documents fetched from the web, shared by
// the seeded ctests and the libFuzzer targets. Beyond "no crash and no
// undefined behaviour", each round checks what callers rely on. The notice
// round needs the core context attached.
#include <cstddef>
#include <string>

namespace ob_test {

// The update feed: a success has items, each with an address, a version and a
// usable local file name; a failure has no items and a reason.
std::string appcast_fuzz_round(const char* data, size_t size);
// The notice document: a present notice has an id, a title and a message,
// with or without a translation, and its dates can be asked about.
std::string notice_fuzz_round(const char* data, size_t size);

}  // namespace ob_test

#pragma once
// One round of fuzzing the texture cache's reply handling, shared by the
// seeded ctest and the libFuzzer target. An asset asks for the levels the
// first two bytes choose; the rest make the answer: its type, failure flag,
// user id (the request's, another, none, any), message id and fields (level
// and histogram ids carrying fresh image or histogram pins, used pins, made-up
// numbers or values of the wrong type). The cache must take over only what was
// asked for, keep its bits consistent, tell the panels only of the answer to
// its request, and leave no pin behind. The core context must be attached.
#include <cstddef>
#include <cstdint>
#include <string>

namespace ob_test {

// Empty when the round held; else what broke.
std::string gpu_reply_fuzz_round(const uint8_t* data, size_t size);

}  // namespace ob_test

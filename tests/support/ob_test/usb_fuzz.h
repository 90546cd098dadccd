#pragma once
// One fuzz case of the USB receive path, shared by the seeded fuzz test and
// the libFuzzer target: the input becomes what a camera sends on the bulk-in
// and interrupt endpoints (containers, fragments, empty packets, errors and
// time-outs), the transport reads containers and collects events from it, and
// the invariants of what it accepts are checked. Needs the core context and a
// FakeClock; returns false with `why` set when an invariant broke.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ob_test {

bool usb_fuzz_one(const uint8_t* data, size_t size, std::string& why);

// A well-formed seed: a data container, its response and two events.
std::vector<uint8_t> usb_fuzz_seed(uint32_t variant);

}  // namespace ob_test

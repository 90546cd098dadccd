#pragma once
// Helpers for tests of binary messages.
#include <cstdint>
#include <vector>

#include "ob/core/core_msg.h"

namespace ob_test {

// The message's meaningful bytes: every header and value byte of a validated
// message, with the bytes the format leaves without meaning (alignment gaps and
// the padding byte of value headers) set to 0. Two encoders of the same tree
// give equal canonical bytes.
std::vector<uint8_t> msg_canonical_bytes(const msg_t* msg);

// Reads every value of a validated message the way receivers do (typed and
// converting reads, lookups, dumps are not included) and returns a checksum,
// so sanitizers see every byte a reader may touch.
uint64_t msg_read_everything(const msg_t* msg);

// The bytes of a message as a vector (num_bytes long).
std::vector<uint8_t> msg_bytes(const msg_t* msg);

}  // namespace ob_test

#pragma once
// The rounds of byte mutations shared by the seeded fuzz tests of the record
// parsers: each round flips a bit, cuts the tail, writes a telling value (the
// caller's own, as each dialect has its own counts and codes), inserts random
// bytes, erases a span or overwrites one byte.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ob_test/seeded_random.h"

namespace ob_test {

// `write_value(rng, b)` runs for the value round, only when b holds 4 bytes or more.
template <class WriteValue>
void mutate_rounds(SeededRandom& rng, std::vector<uint8_t>& b, WriteValue&& write_value) {
  const uint32_t rounds = 1 + rng.below(4);
  for (uint32_t r = 0; r < rounds; ++r) {
    switch (rng.below(6)) {
      case 0:
        if (!b.empty()) b[rng.below(uint32_t(b.size()))] ^= uint8_t(1u << rng.below(8));
        break;
      case 1: b.resize(rng.below(uint32_t(b.size()) + 1)); break;
      case 2:
        if (b.size() >= 4) write_value(rng, b);
        break;
      case 3: {
        const uint32_t at = rng.below(uint32_t(b.size()) + 1);
        std::vector<uint8_t> more(1 + rng.below(12));
        for (uint8_t& x : more) x = uint8_t(rng.next());
        b.insert(b.begin() + at, more.begin(), more.end());
        break;
      }
      case 4:
        if (!b.empty()) {
          const uint32_t at = rng.below(uint32_t(b.size()));
          const uint32_t n = 1 + rng.below(std::min<uint32_t>(24, uint32_t(b.size()) - at));
          b.erase(b.begin() + at, b.begin() + at + n);
        }
        break;
      default:
        if (!b.empty()) b[rng.below(uint32_t(b.size()))] = uint8_t(rng.next());
        break;
    }
  }
}

// A value round for text formats: one of `pieces` inserted at a random place.
template <size_t N>
auto insert_one_of(const char* const (&pieces)[N]) {
  return [&pieces](SeededRandom& rng, std::vector<uint8_t>& b) {
    const char* piece = pieces[rng.below(uint32_t(N))];
    const uint32_t at = rng.below(uint32_t(b.size()));
    b.insert(b.begin() + at, piece, piece + std::char_traits<char>::length(piece));
  };
}

}  // namespace ob_test

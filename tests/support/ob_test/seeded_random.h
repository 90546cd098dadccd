#pragma once
// The fixed-seed generator of the seeded fuzz tests (xorshift32): the same seed
// gives the same cases on every machine and in every build, so a failure repeats.
#include <cstdint>

namespace ob_test {

class SeededRandom {
 public:
  explicit SeededRandom(uint32_t seed) : state_(seed != 0 ? seed : 1) {}
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // 0 when n is 0.
  uint32_t below(uint32_t n) { return n == 0 ? 0 : next() % n; }

 private:
  uint32_t state_;
};

}  // namespace ob_test

#pragma once
// Where the choices of a fuzz case come from, shared by the seeded fuzz tests
// and the libFuzzer targets: the fixed seed's generator in a test, the
// fuzzer's bytes in a target. A case written against FuzzChoices runs the same
// in both.
#include <cstddef>
#include <cstdint>

#include "ob_test/seeded_random.h"

namespace ob_test {

class FuzzChoices {
 public:
  virtual ~FuzzChoices() = default;
  virtual uint32_t next() = 0;             // any value
  virtual uint32_t below(uint32_t n) = 0;  // 0 .. n-1; 0 when n is 0
};

class SeededFuzzChoices final : public FuzzChoices {
 public:
  explicit SeededFuzzChoices(uint32_t seed) : rng_(seed) {}
  uint32_t next() override { return rng_.next(); }
  uint32_t below(uint32_t n) override { return rng_.below(n); }

 private:
  SeededRandom rng_;
};

// The fuzzer's bytes, front to back: a choice among at most 256 takes one
// byte, a larger one or a whole value four. Past the end every choice is 0,
// so every input makes a case and a short one stays short.
class ByteFuzzChoices final : public FuzzChoices {
 public:
  ByteFuzzChoices(const uint8_t* data, size_t size) : p_(data), n_(size) {}
  uint32_t next() override {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(byte()) << (8 * i);
    return v;
  }
  uint32_t below(uint32_t n) override {
    if (n == 0) return 0;
    if (n <= 256) return byte() % n;
    return next() % n;
  }
  bool empty() const { return n_ == 0; }

 private:
  uint8_t byte() {
    if (n_ == 0) return 0;
    --n_;
    return *p_++;
  }
  const uint8_t* p_;
  size_t n_;
};

}  // namespace ob_test

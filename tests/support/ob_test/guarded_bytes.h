#pragma once
// Bytes placed so that they end right at an unreadable page, for the seeded fuzz
// tests of parsers: a read one byte too far faults in every build.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace ob_test {

class GuardedBytes {
 public:
  GuardedBytes() {
    page_ = size_t(sysconf(_SC_PAGESIZE));
    size_ = k_room + page_;
    base_ = static_cast<uint8_t*>(mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    EXPECT_NE(base_, MAP_FAILED);
    EXPECT_EQ(mprotect(base_ + k_room, page_, PROT_NONE), 0);
  }
  ~GuardedBytes() { munmap(base_, size_); }
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;

  // Copies the bytes to end at the guard page; returns their start (the guard
  // page itself for no bytes).
  const uint8_t* set(const std::vector<uint8_t>& bytes) {
    uint8_t* start = base_ + k_room - bytes.size();
    if (!bytes.empty()) std::memcpy(start, bytes.data(), bytes.size());
    return start;
  }
  // The same, but nullptr for no bytes.
  const uint8_t* set_or_null(const std::vector<uint8_t>& bytes) {
    const uint8_t* start = set(bytes);
    return bytes.empty() ? nullptr : start;
  }
  static constexpr size_t k_room = 64 * 1024;

 private:
  uint8_t* base_ = nullptr;
  size_t page_ = 0;
  size_t size_ = 0;
};

}  // namespace ob_test

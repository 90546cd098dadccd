// The photo hash taken in pieces: equal to the library's one-shot value for
// every length (the short forms, the first long ones, lengths on and off the
// 20-byte blocks) and every way of cutting the body, and over a file read in
// pieces smaller and larger than the file.
#include <farmhash.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ob/core/core_buffer.h"
#include "ob/core/core_hash32.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

std::string bytes_of(size_t n, uint32_t seed) {
  std::string out(n, '\0');
  uint32_t x = seed * 2654435761u + 1;
  for (char& c : out) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  return out;
}

uint32_t library(const std::string& s) { return util::Fingerprint32(s.data(), s.size()); }

// The body given in pieces of `step` bytes (the last one shorter).
uint32_t pieces(const std::string& s, size_t step) {
  hash32_t h;
  hash32_begin(h, s.size(), reinterpret_cast<const uint8_t*>(s.data()) + s.size() - HASH32_TailBytes);
  for (size_t at = 0; at < s.size(); at += step) hash32_add(h, s.data() + at, std::min(step, s.size() - at));
  return hash32_end(h);
}

TEST(Hash32, PiecesGiveTheLibrarysValueForEveryLengthAndCut) {
  for (size_t n = HASH32_ShortBytes + 1; n <= 300; ++n) {
    const std::string s = bytes_of(n, static_cast<uint32_t>(n));
    for (size_t step : {size_t(1), size_t(3), size_t(19), size_t(20), size_t(21), size_t(64), n}) {
      ASSERT_EQ(pieces(s, step), library(s)) << "length " << n << ", pieces of " << step;
    }
  }
  // Long: many blocks, pieces that are no multiple of a block.
  const std::string big = bytes_of(3 * 1048576 + 7, 99);
  EXPECT_EQ(pieces(big, 65536 + 3), library(big));
  buffer_t b;
  buffer_init_reference(b, big.data(), big.size());
  EXPECT_EQ(pieces(big, 1048576), buffer_hash(b));
  buffer_free(b);
}

class FileHash32 : public ob_test::ContextFixture {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = home_.path() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  ob_test::TempHome home_;
};

TEST_F(FileHash32, AFileReadInPiecesHasTheHashOfItsBytes) {
  struct Case {
    size_t size;
    uint64_t piece;
  } cases[] = {{0, 4096}, {1, 4096}, {24, 4096}, {25, 4096}, {4096, 20}, {100003, 4096}, {100003, 1000000},
               {2 * 1048576 + 41, 262144}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string bytes = bytes_of(c.size, static_cast<uint32_t>(c.size) + 5);
    const std::string path = write("f" + std::to_string(c.size), bytes);
    uint32_t hash = 0;
    ASSERT_TRUE(file_hash32(String(path.c_str()), hash, c.piece));
    EXPECT_EQ(hash, library(bytes));
  }
  ob_test::LogCapture log;
  uint32_t hash = 0;
  EXPECT_FALSE(file_hash32(String((home_.path() + "/missing").c_str()), hash));
  EXPECT_EQ(log.count_containing("failed to hash file: "), 1u);
}

}  // namespace

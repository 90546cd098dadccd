// The error dialog's cut of a log file over logs of random lines (with bytes
// that are no UTF-8, byte-order marks and long lines) and random bytes, at
// limits from 0 to 255 bytes: the text starts on the first line start of the
// tail, never reads outside the bytes, and never shows more than the limit.
#include <gtest/gtest.h>

#include "logtail_fuzz.h"
#include "ob_test/seeded_random.h"

namespace {

TEST(LogTailFuzz, AnyLogIsCutSafely) {
  ob_test::SeededRandom random(0x106a11u);
  for (int round = 0; round < 4000; ++round) {
    std::string input(1, static_cast<char>(random.below(256)));
    if (round % 3 == 2) {
      const uint32_t n = random.below(300);
      for (uint32_t i = 0; i < n; ++i) input += static_cast<char>(random.below(256));
    } else {
      if (random.below(2) == 0) input += "\xef\xbb\xbf";
      const uint32_t lines = random.below(12);
      for (uint32_t l = 0; l < lines; ++l) {
        const uint32_t n = random.below(4) == 0 ? 100 + random.below(200) : random.below(30);
        for (uint32_t i = 0; i < n; ++i)
          input += random.below(16) == 0 ? static_cast<char>(0x80 + random.below(128)) : static_cast<char>('a' + random.below(26));
        if (random.below(6) != 0) input += '\n';
      }
    }
    const std::string broken =
        ob_test::logtail_round(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ASSERT_EQ(broken, "") << "round " << round << " limit " << int(uint8_t(input[0])) << " log of "
                          << input.size() - 1 << " bytes";
  }
}

}  // namespace

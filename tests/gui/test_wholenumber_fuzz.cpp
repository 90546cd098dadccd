// The reading of an edited whole number over seeded texts and numbers, the
// edges of 32 and 64 bits among them: what is taken is the value given, what
// does not fit is refused (tests/gui/wholenumber_fuzz.h).
#include <gtest/gtest.h>

#include <string>

#include "ob_test/seeded_random.h"
#include "wholenumber_fuzz.h"

namespace {

const char* const kTexts[] = {
    "0", "-0", "+7", " 12 ", "\t-3\n", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967297",
    "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
    "18446744073709551616", "99999999999999999999999", "1e3", "0x10", "12a", "", " ", "\xEF\xBC\x91",
};

TEST(WholeNumberFuzz, AnyEditIsTakenAsGivenOrRefused) {
  ob_test::SeededRandom random(0x3a0e11u);
  for (int round = 0; round < 20000; ++round) {
    std::string input(1, static_cast<char>(random.below(6)));
    if (input[0] <= 1 && round % 2 == 0) {
      std::string text = kTexts[random.below(sizeof(kTexts) / sizeof(kTexts[0]))];
      if (random.below(3) == 0 && !text.empty())
        text[random.below(static_cast<uint32_t>(text.size()))] = static_cast<char>('0' + random.below(10));
      input += text;
    } else {
      const uint32_t n = random.below(12);
      for (uint32_t i = 0; i < n; ++i) input += static_cast<char>(random.below(256));
    }
    const std::string broken =
        ob_test::wholenumber_round(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ASSERT_EQ(broken, "") << "round " << round << " kind " << int(input[0]);
  }
}

}  // namespace

// Key texts come from the options file, where a hand edit or an older program
// may have left anything. Random bytes and random strings of key words are
// read as the shortcut editor reads them; what it would write back must read
// as the same key and write the same text.
#include <gtest/gtest.h>

#include <string>

#include "keytext_fuzz.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fuzz_cases.h"
#include "ob_test/seeded_random.h"

namespace {

class KeyTextFuzz : public ob_test::ContextFixture {};

TEST_F(KeyTextFuzz, AnyTextWritesBackAsItself) {
  const char* words[] = {"Ctrl", "Shift",    "Alt",          "Meta", "Num",    "+",    ",",       ", ",
                         "F1",   "F35",      "F36",          "A",    "z",      "1",    "Space",   "Esc",
                         "Del",  "\xc3\xa4", "\xe2\x82\xac", "\xff", " ",      "&",    "Backtab", "\t",
                         "\x01", "Ctrl+K",   "++",           "+,",   "Keypad", "Media"};
  ob_test::SeededRandom random(0x4b657973);
  const uint64_t cases = ob_test::fuzz_cases(20000);
  for (uint64_t c = 0; c < cases; ++c) {
    std::string text;
    if (random.below(4) == 0) {
      for (uint32_t n = random.below(16); n > 0; --n) text += static_cast<char>(random.below(256));
    } else {
      for (uint32_t n = random.below(8); n > 0; --n) text += words[random.below(std::size(words))];
    }
    const std::string broken = ob_test::keytext_fuzz_round(text.data(), text.size());
    ASSERT_EQ(broken, "") << "case " << c;
  }
}

}  // namespace

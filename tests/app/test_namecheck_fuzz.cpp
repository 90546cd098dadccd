// The file-name validation expression is typed by the operator or read from
// the options file, where anything may have been left. Random bytes and
// random strings of regular-expression pieces, short and far over the length
// limit, are compiled as the logic and the options dialog compile them.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "namecheck_fuzz.h"
#include "ob/app/app_namecheck.h"
#include "ob_test/fuzz_cases.h"
#include "ob_test/seeded_random.h"

namespace {

TEST(NameCheckFuzz, AnyTextIsAnsweredAndLongOnesAreRefusedUnparsed) {
  const char* pieces[] = {"(", ")", "[", "]", "[^", "[:alpha:]", "[[:digit:]]", "{", "}", "{2}", "{1,3}", "{1000}",
                          "*", "+", "?", "|", "^", "$", ".", "\\", "\\w", "\\1", "a", "QNP_", "[0-9]+", "-",
                          "\xc3\xa4", "\xff", " ", "[a-", "=]", "[.", ".]", "(?:", ",", "0"};
  ob_test::SeededRandom random(0x4e616d65);
  const uint64_t cases = ob_test::fuzz_cases(4000);
  for (uint64_t c = 0; c < cases; ++c) {
    std::string text;
    const uint32_t kind = random.below(8);
    if (kind == 0) {
      for (uint32_t n = random.below(24); n > 0; --n) text += static_cast<char>(random.below(256));
    } else if (kind == 1) {
      // Deep nesting past the limit: parsed, it would overflow the stack.
      const uint32_t depth = uint32_t(ob::FILENAME_REGEX_MAX_LENGTH) / 2 + 1 + random.below(20000);
      text = std::string(depth, '(') + "a" + std::string(depth, ')');
    } else {
      for (uint32_t n = random.below(12); n > 0; --n) text += pieces[random.below(std::size(pieces))];
    }
    const std::string broken = ob_test::namecheck_fuzz_round(text.data(), text.size());
    ASSERT_EQ(broken, "") << "case " << c << ": " << text.substr(0, 80);
  }
}

}  // namespace

namespace {

// Repetition counts longer than a long holds overflow the standard parser:
// refused before it runs; short counts and long numbers elsewhere still compile.
TEST(NameCheckFuzz, OversizedRepetitionCountsAreRefusedUnparsed) {
  struct Case {
    const char* text;
    bool compiles;
  } cases[] = {
      {"a{2,5}", true},
      {"a{99}", true},
      {"a{99999999999999999999}", false},
      {"a{2,5555555555555555555}", false},
      {"[0-9]{1,2}_99999999999999999999", true},
  };
  for (const Case& c : cases) {
    std::regex re;
    std::string error;
    const bool ok = ob::filename_regex_compile(c.text, re, error);
    if (ok != c.compiles) ADD_FAILURE() << c.text << ": " << error;
  }
}

}  // namespace

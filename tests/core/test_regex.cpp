// Expressions from the operator, an options file or the API are compiled so
// that any text is safe: refused when too long or with a count too large,
// matched without backtracking so that stacked and nested repetitions cannot
// hang the thread that matches, with the answers the standard matcher gives.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>

#include "ob/core/core_regex.h"
#include "ob_test/seeded_random.h"

namespace {

bool compile(const std::string& pattern, std::regex& re) {
  std::string error;
  const bool ok = regex_compile_extended(pattern.c_str(), re, error);
  EXPECT_EQ(ok, error.empty()) << pattern << ": " << error;
  return ok;
}

TEST(Regex, AnswersAndRefusals) {
  struct Case {
    const char* pattern;
    const char* text;
    bool compiles;
    bool matches;
  } cases[] = {
      {"QNP_[0-9]{4}\\.(jpg|JPG)", "QNP_0001.jpg", true, true},
      {"QNP_[0-9]{4}\\.(jpg|JPG)", "QNP_001.jpg", true, false},
      {"^[[:alpha:]]+_[[:digit:]]+$", "Set_12", true, true},
      {"CAM[0-9]+", "CAM12B", true, false},  // a whole-text match
      {"(ab|a)(bc|c)", "abc", true, true},
      {"a{2,3}", "aaaa", true, false},
      {"", "", true, true},
      {"CAM(", "CAM", false, false},
      {"(a)\\1", "aa", false, false},  // no back-references
      {"a{99999999999999999999}", "a", false, false},
      {"a{2,5555555555555555555}", "aa", false, false},
      // Counts expand the expression: refused past a size whose empty steps
      // would overflow the matcher's recursion.
      {"[[:digit:]]{4}_(ab){100}", "1234_ab", true, false},
      {"a{1,4999}", "aaa", true, true},
      {"a{2,}", "aaa", true, true},
      {"a?{30000}", "a", false, false},
      {"a{0,9999}", "", false, false},
      {"((a?){100}){100}", "a", false, false},
      {"(a{80}){80}", "a", false, false},
      {"[]{]{3}", "{]{", true, true},
  };
  for (const Case& c : cases) {
    std::regex re;
    std::string error;
    const bool ok = regex_compile_extended(c.pattern, re, error);
    ASSERT_EQ(ok, c.compiles) << c.pattern << ": " << error;
    if (!ok) {
      EXPECT_EQ(error.rfind("error: ", 0), 0u) << error;
      continue;
    }
    EXPECT_EQ(std::regex_match(c.text, re), c.matches) << c.pattern << " on " << c.text;
  }
  std::regex re;
  std::string error;
  EXPECT_TRUE(regex_compile_extended(std::string(REGEX_MAX_LENGTH, 'a').c_str(), re, error)) << error;
  const std::string tooLong = std::string(REGEX_MAX_LENGTH / 2, '(') + "a" + std::string(REGEX_MAX_LENGTH / 2, ')');
  EXPECT_FALSE(regex_compile_extended(tooLong.c_str(), re, error));
  EXPECT_EQ(error.rfind("error: " + std::to_string(int(std::regex_constants::error_space)) + " - ", 0), 0u) << error;
  EXPECT_TRUE(regex_compile_extended(nullptr, re, error));
  EXPECT_FALSE(regex_compile_extended("x?{30000}", re, error));
  EXPECT_EQ(error.rfind("error: " + std::to_string(int(std::regex_constants::error_complexity)) + " - ", 0), 0u)
      << error;
}

// Each of these takes the standard backtracking matcher about 2^40 steps or
// more on its text (a hang, found by fuzzing the file-name check); here each
// answers at once.
TEST(Regex, StackedAndNestedRepetitionsDoNotBacktrack) {
  struct Case {
    std::string pattern;
    std::string text;
    bool matches;
  } cases[] = {
      {"^Q" + std::string(40, '*') + "NP_[)0-9]+$", "QNP_0001.jpg", false},
      {"(a*)*b", std::string(60, 'a'), false},
      {"(a*)*b", std::string(60, 'a') + "b", true},
      {"(x+x+)+y", std::string(60, 'x'), false},
      {"((a+)+)+$", std::string(60, 'a') + "!", false},
      {"(a|aa)*c", std::string(80, 'a'), false},
      {"(.*,){20}", std::string(200, ','), true},
  };
  for (const Case& c : cases) {
    std::regex re;
    ASSERT_TRUE(compile(c.pattern, re));
    EXPECT_EQ(std::regex_match(c.text, re), c.matches) << c.pattern;
  }
}

// Random short expressions on short names: the same answers as the standard
// backtracking matcher (kept to sizes where it ends quickly).
TEST(Regex, AnswersAsTheBacktrackingMatcherDoes) {
  const char* pieces[] = {"(", ")", "[0-9]", "[^_]", "[[:alpha:]]", "{2}", "{1,3}", "*", "+", "?", "|", "^", "$",
                          ".", "\\.", "a", "Q", "NP", "_", "0", "1", "jpg", "(jpg|JPG)", "[a-z]"};
  const char* names[] = {"", "a", "QNP_0001.jpg", "QNP_01.JPG", "aa_10", "Qa", "jpg", "0", "NP_1", "a.b"};
  ob_test::SeededRandom random(0x52656765);
  int compared = 0;
  for (int c = 0; c < 3000; ++c) {
    std::string pattern;
    for (uint32_t n = 1 + random.below(8); n > 0; --n) pattern += pieces[random.below(std::size(pieces))];
    std::regex bounded;
    std::string error;
    if (!regex_compile_extended(pattern.c_str(), bounded, error)) continue;
    const std::regex standard(pattern, std::regex_constants::extended | std::regex_constants::nosubs);
    for (const char* name : names) {
      ASSERT_EQ(std::regex_match(name, bounded), std::regex_match(name, standard))
          << "case " << c << ": " << pattern << " on \"" << name << "\"";
    }
    ++compared;
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace

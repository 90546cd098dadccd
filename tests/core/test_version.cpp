// Version texts: the accepted forms, searched anywhere in the text, checked
// against the two defining regular expressions (std::regex, for short texts),
// and long or huge numbers from outside.
// std::regex (the oracle below) trips a false maybe-uninitialized warning of
// GCC 12 inside std::function under the sanitizer build.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "ob/core/core_version.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

struct Expected {
  bool found;
  int32_t major, minor, beta;
  bool is_beta;
};

// What the defining patterns give (atoi of the groups; fine for short numbers).
Expected oracle(const std::string& text) {
  static const std::regex beta("v?([0-9]+)\\.([0-9]+)-beta-([0-9]+)", std::regex::ECMAScript | std::regex::icase);
  static const std::regex release("v?([0-9]+)\\.([0-9]+)", std::regex::ECMAScript | std::regex::icase);
  std::smatch m;
  if (std::regex_search(text, m, beta)) {
    return {true, std::atoi(m[1].str().c_str()), std::atoi(m[2].str().c_str()), std::atoi(m[3].str().c_str()), true};
  }
  if (std::regex_search(text, m, release)) {
    return {true, std::atoi(m[1].str().c_str()), std::atoi(m[2].str().c_str()), 0, false};
  }
  return {false, 0, 0, 0, false};
}

void expect_parse(const std::string& text, const Expected& e) {
  ProductVersion v;
  v.major = v.minor = v.beta = 77;  // every field is overwritten
  v.is_beta = true;
  EXPECT_EQ(v.parse(text.c_str()), e.found) << text;
  EXPECT_EQ(v.major, e.major) << text;
  EXPECT_EQ(v.minor, e.minor) << text;
  EXPECT_EQ(v.beta, e.beta) << text;
  EXPECT_EQ(v.is_beta, e.is_beta) << text;
}

TEST(VersionTest, TableAgreesWithThePatterns) {
  struct Case {
    const char* text;
    Expected expected;
  };
  const Case cases[] = {
      {"v6.8", {true, 6, 8, 0, false}},
      {"6.8", {true, 6, 8, 0, false}},
      {"V6.8-BETA-3", {true, 6, 8, 3, true}},
      {"v6.8-Beta-03", {true, 6, 8, 3, true}},
      {"v6.8.1", {true, 6, 8, 0, false}},
      {"v10.2-beta", {true, 10, 2, 0, false}},
      {"v6.8-beta-", {true, 6, 8, 0, false}},
      {"Quillon 7.1 (spring release)", {true, 7, 1, 0, false}},
      {"Update: Quillon v7.0-beta-12 is out", {true, 7, 0, 12, true}},
      {"1.2 then 3.4-beta-5", {true, 3, 4, 5, true}},  // a beta anywhere wins
      {"1.2.3-beta-4", {true, 2, 3, 4, true}},         // starts after the first dot
      {"12a3.4", {true, 3, 4, 0, false}},
      {"-1.5", {true, 1, 5, 0, false}},
      {"v06.08", {true, 6, 8, 0, false}},
      {"beta", {false, 0, 0, 0, false}},
      {"", {false, 0, 0, 0, false}},
      {"v.5", {false, 0, 0, 0, false}},
      {"6. 8", {false, 0, 0, 0, false}},
      {"six.eight", {false, 0, 0, 0, false}},
  };
  for (const Case& c : cases) {
    const Expected o = oracle(c.text);
    ASSERT_EQ(o.found, c.expected.found) << "table disagrees with the patterns: " << c.text;
    ASSERT_EQ(o.major, c.expected.major) << c.text;
    ASSERT_EQ(o.minor, c.expected.minor) << c.text;
    ASSERT_EQ(o.beta, c.expected.beta) << c.text;
    ASSERT_EQ(o.is_beta, c.expected.is_beta) << c.text;
    expect_parse(c.text, c.expected);
  }
}

TEST(VersionTest, StringOverloadAndNull) {
  ProductVersion v;
  EXPECT_EQ(v.major, 0);
  EXPECT_FALSE(v.is_beta);
  EXPECT_TRUE(v.parse("v6.8"_str));
  EXPECT_EQ(v.major, 6);
  EXPECT_FALSE(v.parse(static_cast<const char*>(nullptr)));
  EXPECT_EQ(v.major, 0);
}

TEST(VersionTest, HugeNumbersClamp) {
  expect_parse("v99999999999.1", {true, INT32_MAX, 1, 0, false});
  expect_parse("2147483647.2147483648-beta-00000000000000000000042", {true, INT32_MAX, INT32_MAX, 42, true});
  expect_parse("v1." + std::string(400, '9'), {true, 1, INT32_MAX, 0, false});
}

TEST(VersionTest, LongTextsFromOutside) {
  // A backtracking matcher recurses per character here; the scan must not.
  const std::string digits(200000, '7');
  expect_parse(digits + ".5-beta-1", {true, INT32_MAX, 5, 1, true});
  expect_parse(digits, {false, 0, 0, 0, false});
  std::string dotted;
  for (int i = 0; i < 50000; ++i) dotted += "1-";
  expect_parse(dotted + "2.3", {true, 2, 3, 0, false});
}

}  // namespace

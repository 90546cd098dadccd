// The UTF-8 iterator (well-formed, ill-formed, overlong, surrogates, cut
// sequences), the validator and the UTF-8 / UTF-16 conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_utf8.h"

namespace {


class Utf8Iterator : public ob_test::ContextFixture {};
class Utf8Validation : public ob_test::ContextFixture {};
class Utf8Conversions : public ob_test::ContextFixture {};

struct Step {
  uint32_t codepoint;
  uint64_t offset;
  uint64_t num_bytes;
};

std::vector<Step> walk_forward(const char* text) {
  std::vector<Step> steps;
  utf8iter_t it;
  if (!utf8_begin(it, text, 0)) return steps;
  do {
    steps.push_back({utf8_codepoint(it), utf8_offset(it), utf8_num_bytes(it)});
  } while (utf8_next(it));
  return steps;
}

bool operator==(const Step& a, const Step& b) {
  return a.codepoint == b.codepoint && a.offset == b.offset && a.num_bytes == b.num_bytes;
}

const char kMixed[] = "a\xC3\xA9\xF0\x9F\x98\x80";  // a, U+00E9, U+1F600

TEST_F(Utf8Iterator, WalksForwardAndBackward) {
  EXPECT_EQ(walk_forward(kMixed), (std::vector<Step>{{'a', 0, 1}, {0xE9, 1, 2}, {0x1F600, 3, 4}}));

  utf8iter_t it;
  utf8_iter_init(it);
  ASSERT_TRUE(utf8_begin(it, kMixed, 7));
  EXPECT_EQ(utf8_codepoint(it), 0x1F600u);
  EXPECT_EQ(utf8_offset(it), 3u);
  EXPECT_FALSE(utf8_next(it));  // the end: the iterator stays
  EXPECT_EQ(utf8_offset(it), 3u);
  ASSERT_TRUE(utf8_prev(it));
  EXPECT_EQ(utf8_codepoint(it), 0xE9u);
  ASSERT_TRUE(utf8_prev(it));
  EXPECT_EQ(utf8_codepoint(it), uint32_t('a'));
  EXPECT_FALSE(utf8_prev(it));
  utf8_iter_free(it);

  // Starting in the middle of the text.
  ASSERT_TRUE(utf8_begin(it, kMixed, 1));
  EXPECT_EQ(utf8_codepoint(it), 0xE9u);

  // Three-byte code point.
  EXPECT_EQ(walk_forward("\xE2\x82\xAC"), (std::vector<Step>{{0x20AC, 0, 3}}));
}

TEST_F(Utf8Iterator, NullAndEmptyTextsHaveNothingToWalk) {
  utf8iter_t it;
  EXPECT_FALSE(utf8_begin(it, nullptr, 0));
  EXPECT_FALSE(utf8_begin(it, "", 0));
  EXPECT_FALSE(utf8_next(it));
  EXPECT_FALSE(utf8_prev(it));
}

TEST_F(Utf8Iterator, IllFormedInput) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<Step> steps;  // what the forward walk yields
    const char* report;       // the assertion text expected (or null)
  };
  const Case cases[] = {
      // A wrong continuation byte is reported and decoded all the same.
      {"bad continuation", "\xC3\x28", {{0xE8, 0, 2}}, "(cstr[1] & 0xC0) == 0x80"},
      {"bad third byte", "\xE2\x82\x28", {{0x20A8, 0, 3}}, "(cstr[2] & 0xC0) == 0x80"},
      {"bad fourth byte", "\xF0\x9F\x98\x28", {{0x1F628, 0, 4}}, "(cstr[3] & 0xC0) == 0x80"},
      // A stray continuation byte starts a two-byte sequence.
      {"stray continuation", "\x80\x80", {{0x0, 0, 2}}, nullptr},
      // Lead bytes F8-FF and sequences cut by the NUL end the walk.
      {"lead F8", "a\xF8\x80\x80\x80\x80", {{'a', 0, 1}}, "malformed utf8 string"},
      {"lead FF", "\xFF", {}, "malformed utf8 string"},
      {"cut two-byte", "a\xC3", {{'a', 0, 1}}, "malformed utf8 string"},
      {"cut three-byte", "\xE2\x82", {}, "malformed utf8 string"},
      {"cut four-byte", "x\xF0\x9F\x98", {{'x', 0, 1}}, "malformed utf8 string"},
      // The iterator is lenient: overlong forms and surrogates decode as written.
      {"overlong slash", "\xC0\xAF", {{0x2F, 0, 2}}, nullptr},
      {"overlong three-byte", "\xE0\x80\xAF", {{0x2F, 0, 3}}, nullptr},
      {"surrogate", "\xED\xA0\x80", {{0xD800, 0, 3}}, nullptr},
  };
  for (const Case& c : cases) {
    ob_test::LogCapture asserts;
    EXPECT_EQ(walk_forward(c.text), c.steps) << c.name;
    if (c.report != nullptr) {
      EXPECT_TRUE(asserts.has_assert(c.report)) << c.name;
    } else {
      EXPECT_TRUE(asserts.asserts().empty()) << c.name;
    }
  }
}

TEST_F(Utf8Iterator, BackwardWalkStopsOnMalformedRuns) {
  {
    ob_test::LogCapture asserts;  // a continuation byte at offset 0
    utf8iter_t it;
    EXPECT_FALSE(utf8_begin(it, "\x80", 1));
    EXPECT_TRUE(asserts.has_assert("malformed utf8 string"));
  }
  {
    ob_test::LogCapture asserts;  // a fourth continuation byte in a row
    utf8iter_t it;
    EXPECT_FALSE(utf8_begin(it, "a\x80\x80\x80\x80", 5));
    EXPECT_TRUE(asserts.has_assert("malformed utf8 string"));
  }
  {
    // Continuation bytes behind an ASCII byte: the walk resumes at that byte.
    utf8iter_t it;
    ASSERT_TRUE(utf8_begin(it, "a\x80", 2));
    EXPECT_EQ(utf8_codepoint(it), uint32_t('a'));
    EXPECT_EQ(utf8_offset(it), 0u);
  }
}

TEST_F(Utf8Validation, AcceptsOnlyWellFormedText) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain ascii", true},
      {kMixed, true},
      {"\xEF\xBF\xBD", true},
      {"\xF4\x8F\xBF\xBF", true},            // U+10FFFF
      {std::string("a\0b", 3), true},        // NUL is a code point
      {"\xC0\xAF", false},                   // overlong
      {"\xC1\xBF", false},                   // overlong
      {"\xE0\x80\xAF", false},               // overlong
      {"\xF0\x80\x80\xAF", false},           // overlong
      {"\xED\xA0\x80", false},               // surrogate
      {"\xED\xBF\xBF", false},               // surrogate
      {"\xF4\x90\x80\x80", false},           // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", false},       // five-byte form
      {"\xC3", false},                       // cut
      {"\xE2\x82", false},                   // cut
      {"\xC3\x28", false},                   // bad continuation
      {"\x80", false},                       // stray continuation
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8_is_valid(c.bytes.data(), c.bytes.size()), c.valid) << testing::PrintToString(c.bytes);
  }
}

TEST_F(Utf8Conversions, RepairReplacesEveryIllFormedSequence) {
  struct Case {
    std::string in;
    std::string out;
  };
  const std::string R = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"abc", "abc"},
      {kMixed, kMixed},
      {"a\xFF" "b", "a" + R + "b"},
      {"\xC0\xAF", R + R},              // overlong: both bytes replaced
      {"\xE0\x80\xAF", R + R + R},      // overlong three-byte form
      {"\xED\xA0\x80", R + R + R},      // surrogate
      {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
      {"x\xE2\x82", "x" + R},           // cut at the end: one replacement
      {"\xE2\x82(", R + "("},           // cut by an ASCII byte: the byte is kept
      {"\xC3\x28", R + "("},
      {"\xF0\x9F\x98" "a", R + "a"},
  };
  for (const Case& c : cases) {
    const std::string repaired = utf8_repair(c.in.data(), c.in.data() + c.in.size());
    EXPECT_EQ(repaired, c.out) << testing::PrintToString(c.in);
    EXPECT_TRUE(utf8_is_valid(repaired.data(), repaired.size()));
  }
}

TEST_F(Utf8Conversions, Utf16RoundTripAndIllFormedUnits) {
  const std::string text = kMixed;
  const std::u16string wide = utf8_to_utf16(text.data(), text.data() + text.size());
  EXPECT_EQ(wide, u"a\u00e9\U0001F600");
  EXPECT_EQ(wide.size(), 4u);  // the emoji is a surrogate pair
  EXPECT_EQ(utf16_to_utf8(wide.data(), wide.data() + wide.size()), text);

  const std::u16string lone_high = {u'a', char16_t(0xD83D), u'b'};
  EXPECT_EQ(utf16_to_utf8(lone_high.data(), lone_high.data() + lone_high.size()), "a\xEF\xBF\xBD" "b");
  const std::u16string lone_low = {char16_t(0xDE00)};
  EXPECT_EQ(utf16_to_utf8(lone_low.data(), lone_low.data() + lone_low.size()), "\xEF\xBF\xBD");

  const std::string bad = "a\xFF";
  EXPECT_EQ(utf8_to_utf16(bad.data(), bad.data() + bad.size()), u"a\uFFFD");
}

}  // namespace

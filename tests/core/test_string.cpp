// Strings: copy-on-write, constants, growth, clearing, formatting, hex dump,
// comparisons, code point operations and the String wrapper.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob/core/core_context.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_string.h"

namespace {


// The fixture fails a test whose strings leak a block.
class StringTest : public ob_test::ContextFixture {};

// A string made by string_init that owns a block holding `text` (exact size).
void make_owned(string_t& s, const char* text) {
  // The record is raw memory until string_init has filled it. Setting text first would make the
  // setter read random pointers and flags.
  string_init(s);
  string_set_cstr(s, text);
}

// Only a variadic function can build a va_list, so this small wrapper is the way to call
// string_vprintf directly.
void vprintf_through(string_t& s, const char* format, ...) {
  va_list args;
  va_start(args, format);
  string_vprintf(s, format, args);
  va_end(args);
}

// --- constants and copy-on-write ----------------------------------------------

TEST_F(StringTest, ConstantRecordsShareTheirPointer) {
  const string_t& a = "camera"_str;
  const string_t& b = "camera"_str;
  // The addresses of the two records are compared, not just their text: equal literals yield one
  // and the same constant.
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a.length, 6u);
  EXPECT_EQ(a.storage, STRINGSTORAGE_Reference);
  EXPECT_EQ(a.mem, nullptr);
  EXPECT_EQ(a.tag, 0u);

  // The constant is static because an assigned string only points at its text and does not keep it
  // alive.
  static constexpr string_t kNamed = STRING_CONST("named");
  String s;
  string_assign(s, kNamed);
  EXPECT_EQ(s.cstr, kNamed.cstr);
  EXPECT_EQ(s.mem, nullptr);
  EXPECT_EQ(s.storage, STRINGSTORAGE_Reference);

  string_assign(s, a);
  EXPECT_EQ(s.cstr, a.cstr);

  // string_copy of a constant copies deeply instead.
  string_copy(s, a);
  EXPECT_NE(s.cstr, a.cstr);
  EXPECT_STREQ(s.cstr, "camera");
  EXPECT_EQ(s.storage, STRINGSTORAGE_DynamicAllocation);
}

TEST_F(StringTest, WritingAnAssignedConstantCopiesWithExactSize) {
  string_t s;
  string_init(s);
  string_assign(s, "abc"_str);
  // The string still points at the constant here, so the append has to move the text into a block
  // of its own before it writes.
  string_append_cstr(s, "de");
  EXPECT_STREQ(s.cstr, "abcde");
  EXPECT_EQ(s.max_bytes, 3u + 2u + 1u);  // no growth factor on the first copy
  EXPECT_STREQ("abc"_str.cstr, "abc");   // the constant is untouched

  string_assign(s, "xyz"_str);
  string_printf(s, "%d-%s", 42, "q");
  EXPECT_STREQ(s.cstr, "42-q");
  // The room is estimated from the format and not from the output: 5 bytes of format, 200 spare
  // and the NUL make 206, although "42-q" needs only 5.
  EXPECT_EQ(s.max_bytes, strlen("%d-%s") + 201);
  string_free(s);
}

TEST_F(StringTest, CopiesShareTheBlockUntilOneWrites) {
  string_t a, b;
  make_owned(a, "shared text");
  string_init(b);
  string_copy(b, a);
  EXPECT_EQ(a.mem, b.mem);
  EXPECT_EQ(memory_refcount(a.mem), 2u);

  // Writing to a shared block first gives the writer a private copy. The old block then loses one
  // reference, so both counts end at 1.
  string_append_cstr(b, "!");
  EXPECT_NE(a.mem, b.mem);
  EXPECT_STREQ(a.cstr, "shared text");
  EXPECT_STREQ(b.cstr, "shared text!");
  EXPECT_EQ(memory_refcount(a.mem), 1u);
  EXPECT_EQ(memory_refcount(b.mem), 1u);
  string_free(a);
  string_free(b);
}

TEST_F(StringTest, DoNotShareSourceIsAlwaysCopiedDeeply) {
  string_t a, b;
  make_owned(a, "private");
  // The last argument names flags to add to those already set. The flag sits on the source, so it
  // is the copy that has to make a new block.
  string_set_flags(a, 0, STRINGFLAG_DoNotShare);
  string_init(b);
  string_copy(b, a);
  EXPECT_NE(a.mem, b.mem);
  EXPECT_EQ(memory_refcount(a.mem), 1u);
  EXPECT_STREQ(b.cstr, "private");

  // Also a DoNotShare reference is not shared by string_assign.
  string_t r;
  string_init_cstr(r, "literal");
  string_set_flags(r, 0, STRINGFLAG_DoNotShare);
  string_assign(b, r);
  EXPECT_NE(b.cstr, r.cstr);
  EXPECT_STREQ(b.cstr, "literal");
  // The reference r is not freed, as it points at a literal and has no block to give back.
  string_free(a);
  string_free(b);
}

// --- growth, reserve, clear, free ----------------------------------------------

TEST_F(StringTest, GrowthIsOneAndAHalfTimesWithGrowAndExactWithout) {
  string_t s;
  make_owned(s, "abcd");
  EXPECT_EQ(s.max_bytes, 5u);           // first copy of a reference: exact
  string_append_cstr(s, "efgh");        // 9 needed -> 13, at least 16
  EXPECT_EQ(s.max_bytes, 16u);
  string_append_cstr(s, "ijklmnopqrst");  // 21 needed -> 31
  EXPECT_EQ(s.max_bytes, 31u);
  EXPECT_STREQ(s.cstr, "abcdefghijklmnopqrst");
  char* before = s.mem;
  // The text of 20 bytes plus 6 more and the NUL comes to 27, which is within the 31 bytes of the
  // block.
  string_append_cstr(s, "uvwxyz");  // fits: written in place
  EXPECT_EQ(s.mem, before);

  // After string_free the flags are 0: the next growth is exact.
  string_free(s);
  EXPECT_EQ(s.flags, 0u);
  EXPECT_EQ(s.cstr, string_empty_cstr);
  string_set_cstr(s, "abcd");
  string_append_cstr(s, "efgh");
  EXPECT_EQ(s.max_bytes, 9u);
  string_free(s);
}

TEST_F(StringTest, ReserveKeepsTheTextAndUnsharesTheBlock) {
  string_t a, b;
  make_owned(a, "keep");
  string_init(b);
  string_copy(b, a);
  EXPECT_TRUE(string_reserve(b, 100));
  // The request counts text bytes only, so a reserve of 100 has to provide at least 101 with the
  // NUL.
  EXPECT_GE(b.max_bytes, 101u);
  EXPECT_NE(a.mem, b.mem);
  EXPECT_STREQ(b.cstr, "keep");
  EXPECT_TRUE(string_reserve(b, 0));

  // A request that cannot be met fails and leaves the string as it was.
  const char* text = b.cstr;
  EXPECT_FALSE(string_reserve(b, uint64_t(1) << 62));
  EXPECT_EQ(b.cstr, text);
  EXPECT_STREQ(b.cstr, "keep");
  string_free(a);
  string_free(b);
}

TEST_F(StringTest, ClearKeepsOrReleasesTheBlockAsFlagged) {
  string_t s;
  make_owned(s, "some text");
  const uint64_t capacity = s.max_bytes;
  char* block = s.mem;
  // The string has no FreeOnClear flag and is the only user of its block, so clearing keeps the
  // memory for the next text.
  string_clear(s);
  EXPECT_EQ(s.length, 0u);
  EXPECT_EQ(s.mem, block);
  EXPECT_EQ(s.max_bytes, capacity);
  EXPECT_STREQ(s.cstr, "");

  // A shared block is given up for a fresh one-byte block; the other copy stays.
  string_t other;
  string_init(other);
  string_set_cstr(s, "text");
  string_copy(other, s);
  string_clear(s);
  EXPECT_NE(s.mem, other.mem);
  // The single byte holds the NUL, so the cleared string is still terminated.
  EXPECT_EQ(s.max_bytes, 1u);
  EXPECT_STREQ(other.cstr, "text");

  // FreeOnClear releases the block and keeps tag and flags.
  string_set_flags(other, 0, STRINGFLAG_FreeOnClear);
  string_clear(other);
  EXPECT_EQ(other.mem, nullptr);
  EXPECT_EQ(other.cstr, string_empty_cstr);
  EXPECT_EQ(other.storage, STRINGSTORAGE_Reference);
  EXPECT_EQ(other.flags, uint32_t(STRINGFLAG_FreeOnClear | STRINGFLAG_Grow));
  EXPECT_EQ(other.tag, memory_tag("str"));
  string_free(s);
  string_free(other);
}

TEST_F(StringTest, SetReferenceOfNothingGivesTheEmptyConstant) {
  static const char text[] = "\0hidden";
  string_t s;
  string_init(s);
  // A reference to "abc" with length 0 would break the rule that the byte at the length is the
  // NUL. The shared empty constant is used in its place.
  string_set_reference(s, "abc", 0);
  EXPECT_EQ(s.cstr, string_empty_cstr);
  // The given length is 7, but the text begins with a NUL, so it counts as empty.
  string_set_reference(s, text, 7);
  EXPECT_EQ(s.cstr, string_empty_cstr);
  EXPECT_EQ(s.length, 0u);
  string_set_reference(s, nullptr, 3);
  EXPECT_EQ(s.cstr, string_empty_cstr);

  string_set_reference_cstr(s, "ref");
  EXPECT_EQ(s.storage, STRINGSTORAGE_Reference);
  EXPECT_EQ(s.length, 3u);
  EXPECT_EQ(s.mem, nullptr);

  ob_test::LogCapture asserts;
  static const char no_nul[] = "abcdef";
  string_set_reference(s, no_nul, 3);  // byte 3 is 'd', not the NUL
  EXPECT_TRUE(asserts.has_assert("cstr[length] == 0"));
}

TEST_F(StringTest, WritesFromTheStringsOwnTextAreSafe) {
  string_t s;
  make_owned(s, "abc");
  string_append(s, s);  // grows: the source block must outlive the copy
  EXPECT_STREQ(s.cstr, "abcabc");
  // The source pointer lies inside the string's own block: from offset 1 of "abcabc" it takes
  // "bc".
  string_append_n(s, s.cstr + 1, 2);
  EXPECT_STREQ(s.cstr, "abcabcbc");
  // Source and target overlap in one block. Offset 3 of "abcabcbc" holds "abc", which must reach
  // the front intact.
  string_set_n(s, s.cstr + 3, 3);
  EXPECT_STREQ(s.cstr, "abc");
  string_free(s);
}

TEST_F(StringTest, SettersAndAppendersCoverEveryInputKind) {
  String s;
  string_set_char(s, 'x');
  EXPECT_STREQ(s.cstr, "x");
  string_append_char(s, 'y');
  // Only the first of the three bytes is taken, so the length decides and not the NUL.
  string_append_n(s, "zzz", 1);
  string_append_std(s, std::string("!"));
  string_append_wstring(s, u"\u00e9");
  string_append_wcstr(s, u"w");
  string_append_wcstr_n(s, u"uvw", 1);
  EXPECT_STREQ(s.cstr, "xyz!\xC3\xA9wu");

  // The byte FF cannot occur in UTF-8 and becomes U+FFFD, which is EF BF BD. The literal is split
  // because the letter b is a hex digit and would be read as part of the escape.
  string_set_std(s, std::string("a\xFF" "b", 3));  // repaired
  EXPECT_STREQ(s.cstr, "a\xEF\xBF\xBD" "b");
  // Text after a NUL is dropped, as a length of 5 would no longer agree with strlen.
  string_set_std(s, std::string("ab\0cd", 5));  // up to the first NUL
  EXPECT_STREQ(s.cstr, "ab");
  EXPECT_EQ(s.length, 2u);
  string_set_wstring(s, std::u16string(u"x") + char16_t(0xD800) + u"y");  // unpaired surrogate
  EXPECT_STREQ(s.cstr, "x\xEF\xBF\xBDy");
  // One code point outside the basic plane arrives as two UTF-16 units and must become one
  // sequence of four bytes, not two of three. The length of 4 checked below counts bytes.
  string_set_wcstr(s, u"\U0001F600");
  EXPECT_STREQ(s.cstr, "\xF0\x9F\x98\x80");

  // Empty or null inputs clear (setters) or do nothing (appenders).
  string_append_cstr(s, nullptr);
  string_append_cstr(s, "");
  EXPECT_EQ(s.length, 4u);
  string_set_wcstr(s, nullptr);
  EXPECT_TRUE(string_is_empty(s));
  string_set_cstr(s, "z");
  string_set_n(s, nullptr, 5);
  EXPECT_TRUE(string_is_empty(s));

  std::string narrow;
  std::u16string wide;
  string_set_cstr(s, "\xC3\xA9t\xC3\xA9");
  string_to_std(s, narrow);
  string_to_wstring(s, wide);
  EXPECT_EQ(narrow, "\xC3\xA9t\xC3\xA9");
  // The wide text has 3 units where the UTF-8 text has 5 bytes.
  EXPECT_EQ(wide, u"\u00e9t\u00e9");
}

// --- comparing ------------------------------------------------------------------

TEST_F(StringTest, ComparisonsAndSearches) {
  String abc("abc"), abc2("abc"), abd("abd"), ab("ab"), upper("ABC"), empty;
  // The two strings hold the same text at different addresses, so the equality below has to come
  // from the bytes.
  EXPECT_NE(abc.cstr, abc2.cstr);
  EXPECT_TRUE(string_eq(abc, abc2));
  EXPECT_FALSE(string_neq(abc, abc2));
  EXPECT_FALSE(string_eq(abc, ab));
  EXPECT_TRUE(string_eq(empty, ""_str));
  EXPECT_EQ(string_compare(abc, abc2), 0);
  EXPECT_LT(string_compare(abc, abd), 0);
  // When one text is the start of the other, the shorter one sorts first.
  EXPECT_GT(string_compare(abc, ab), 0);
  EXPECT_LT(string_compare(ab, abc), 0);
  // The order goes by byte value: 'A' is 0x41 and 'a' is 0x61.
  EXPECT_LT(string_compare(upper, abc), 0);
  EXPECT_TRUE(string_lt(ab, abc));
  EXPECT_FALSE(string_lt(abc, abc));
  EXPECT_TRUE(string_eq_nocase(abc, upper));
  EXPECT_FALSE(string_eq_nocase(abd, upper));

  String hay("Camera Server");
  EXPECT_TRUE(string_contains(hay, "Server"_str));
  EXPECT_FALSE(string_contains(hay, "server"_str));
  EXPECT_TRUE(string_contains_nocase(hay, "SERVER"_str));
  // The needle matches up to the last byte of the text and is then one letter too long, so the
  // search must stop at the end.
  EXPECT_FALSE(string_contains_nocase(hay, "servers"_str));
  EXPECT_TRUE(string_contains(hay, empty));

  EXPECT_EQ(string_hash(abc), string_hash(abc2));
  // Different texts may share a hash in general; this holds for these two.
  EXPECT_NE(string_hash(abc), string_hash(abd));
}

// --- formatting -----------------------------------------------------------------

TEST_F(StringTest, PrintfReplacesAndAppendfAppends) {
  String s;
  string_printf(s, "%s=%d", "iso", 400);
  EXPECT_STREQ(s.cstr, "iso=400");
  string_appendf(s, ", %s=%.1f", "ev", -0.5);
  EXPECT_STREQ(s.cstr, "iso=400, ev=-0.5");
  string_printf(s, "%s", "");
  EXPECT_TRUE(string_is_empty(s));
}

TEST_F(StringTest, PrintfRetriesWithADoubledRequestUntilTheOutputFits) {
  const std::string long_text(300, 'x');
  string_t s;
  string_init(s);
  string_free(s);  // flags 0: every block is exactly the request + 1
  string_printf(s, "%s", long_text.c_str());
  EXPECT_EQ(std::string(s.cstr), long_text);
  EXPECT_EQ(s.length, 300u);
  // The first request is 2 + 200 = 202 bytes, too few for 300. The doubled one is 404, and with
  // the 2 and the NUL the block has 407 bytes.
  EXPECT_EQ(s.max_bytes, 2u * (2 + 200) + 2 + 1);

  // Far beyond the doubled request: the result is complete all the same.
  const std::string huge(5000, 'y');
  string_printf(s, "<%s>", huge.c_str());
  EXPECT_EQ(s.length, 5002u);
  EXPECT_EQ(std::string(s.cstr), "<" + huge + ">");
  string_free(s);
}

TEST_F(StringTest, AppendfReservesGenerouslyAtOnce) {
  string_t s;
  string_init_cstr(s, "hello");
  string_appendf(s, " %d", 7);
  EXPECT_STREQ(s.cstr, "hello 7");
  // Appending leaves far more room than printing: 5 bytes of text, 3 of format, 1000 spare and the
  // NUL make 1009, for a result of 7 characters.
  EXPECT_EQ(s.max_bytes, 5u + strlen(" %d") + 1000 + 1);
  string_free(s);
}

TEST_F(StringTest, FormattingFailuresAndNullFormat) {
  String s("old");
  // A wide character the C locale cannot encode makes the formatter fail.
  const wchar_t bad[] = {wchar_t(0x20AC), 0};
  // A failed append keeps the old text, while the failed print below leaves the string empty,
  // since it was to replace everything.
  string_appendf(s, "%ls", bad);
  EXPECT_STREQ(s.cstr, "old");
  string_printf(s, "%ls", bad);
  EXPECT_TRUE(string_is_empty(s));

  string_set_cstr(s, "kept");
  ob_test::LogCapture asserts;
  const char* no_format = nullptr;
  // The assertion is recorded and the call returns early, so even a replacing print leaves the
  // text alone.
  vprintf_through(s, no_format);
  EXPECT_TRUE(asserts.has_assert("format != nullptr"));
  EXPECT_STREQ(s.cstr, "kept");
}

// --- hex dump -------------------------------------------------------------------

TEST_F(StringTest, HexDumpLines) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::string text;
  };
  std::vector<uint8_t> sixteen;
  for (uint8_t b = 0x41; b <= 0x50; ++b) sixteen.push_back(b);
  std::vector<uint8_t> seventeen = sixteen;
  seventeen.push_back(0x00);
  // Bytes from 0x20 to 0x7E are shown as they are and the others as a dot, so 1F 20 7E 7F FF reads
  // ". ~..". Short lines are padded with spaces.
  const Case cases[] = {
      {sixteen, "00000000  41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50  |ABCDEFGHIJKLMNOP|\n"},
      {{'h', 'e', 'l', 'l', 'o'}, "00000000  68 65 6C 6C 6F" + std::string(36, ' ') + "|hello|\n"},
      {seventeen,
       "00000000  41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50  |ABCDEFGHIJKLMNOP|\n"
       "00000010  00" + std::string(48, ' ') + "|.|\n"},
      {{0x1F, 0x20, 0x7E, 0x7F, 0xFF}, "00000000  1F 20 7E 7F FF" + std::string(36, ' ') + "|. ~..|\n"},
  };
  String s;
  for (const Case& c : cases) {
    string_set_hexdump(s, c.bytes.data(), c.bytes.size());
    EXPECT_EQ(s.cstr, c.text);
    // The offset and two spaces take 10 columns, each group of eight bytes 23, and two spaces
    // follow each group: 10 + 23 + 2 + 23 + 2 = 60.
    EXPECT_EQ(s.cstr[60], '|');  // the character column starts at the same place
  }
  string_set_cstr(s, "head\n");
  // The offsets count from the start of the dumped bytes, not from the text already in the string,
  // so the line begins at 00000000.
  string_append_hexdump(s, "AB", 2);
  EXPECT_EQ(std::string(s.cstr), "head\n00000000  41 42" + std::string(45, ' ') + "|AB|\n");
}

// --- code point operations ------------------------------------------------------

bool is_x(uint32_t c) { return c == 'x'; }
bool accept_all(uint32_t) { return true; }
// Predicates receive whole code points, so this compares with 0xE9 and not with the bytes C3 A9.
bool is_e_acute(uint32_t c) { return c == 0xE9; }

TEST_F(StringTest, CodePointOperations) {
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, which is why they convert to a plain function
    // pointer.
    void (*op)(string_t&);
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"remove digits", [](string_t& s) { string_remove_if(s, char_is_digit); }, "a1b22c3", "abc"},
      {"remove everything", [](string_t& s) { string_remove_if(s, accept_all); }, "a\xC3\xA9z", ""},
      {"remove multibyte", [](string_t& s) { string_remove_if(s, is_e_acute); }, "\xC3\xA9t\xC3\xA9!", "t!"},
      {"remove keeps multibyte", [](string_t& s) { string_remove_if(s, is_x); },
       "x\xF0\x9F\x98\x80x\xC3\xA9x", "\xF0\x9F\x98\x80\xC3\xA9"},
      {"trim", [](string_t& s) { string_trim(s, char_is_space); }, " \t\r\n a b \n", "a b"},
      {"trim only space", [](string_t& s) { string_trim(s, char_is_space); }, " \t \n", ""},
      {"trim not nbsp", [](string_t& s) { string_trim(s, char_is_space); }, "\xC2\xA0x ", "\xC2\xA0x"},
      {"trim left", [](string_t& s) { string_trim_left(s, char_is_digit); }, "123abc456", "abc456"},
      {"trim right", [](string_t& s) { string_trim_right(s, char_is_digit); }, "123abc456", "123abc"},
      {"trim right multibyte", [](string_t& s) { string_trim_right(s, is_e_acute); }, "a\xC3\xA9\xC3\xA9", "a"},
      {"upper", [](string_t& s) { string_map_ascii(s, char_to_upper); }, "stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},
      {"lower", [](string_t& s) { string_map_ascii(s, char_to_lower); }, "MiXeD 42", "mixed 42"},
  };
  for (const Case& c : cases) {
    String s(c.in);
    const uint64_t before = s.length;
    c.op(s);
    EXPECT_STREQ(s.cstr, c.out) << c.name;
    EXPECT_EQ(s.length, strlen(c.out)) << c.name;
    if (strncmp(c.name, "upper", 5) == 0) {
      // The mapping changes ASCII letters only, one byte for one byte. The two bytes of U+00DF
      // stay as they are, so the length cannot change.
      EXPECT_EQ(s.length, before);
    }
  }

  String t("no digits here");
  EXPECT_FALSE(string_any_codepoint(t, char_is_digit));
  string_set_cstr(t, "caf\xC3\xA9");
  EXPECT_TRUE(string_any_codepoint(t, is_e_acute));
  // An empty string has no code point to offer, so even a predicate that accepts everything gives
  // false.
  EXPECT_FALSE(string_any_codepoint(String(), accept_all));

  EXPECT_TRUE(char_is_space('\t'));
  // The vertical tab does not count as space here, unlike in the C function isspace.
  EXPECT_FALSE(char_is_space('\v'));
  EXPECT_FALSE(char_is_ascii(0x80));
  // Letters outside ASCII come back unchanged.
  EXPECT_EQ(char_to_upper(0xE9), 0xE9u);
}

TEST_F(StringTest, CodePointOperationsCopyAConstantBeforeWriting) {
  string_t s;
  string_init(s);
  string_assign(s, "  padded  "_str);
  // Trimming shortens the text in place, which is not allowed on a constant, so the string must
  // get its own block even though the result is smaller.
  string_trim(s, char_is_space);
  EXPECT_STREQ(s.cstr, "padded");
  EXPECT_STREQ("  padded  "_str.cstr, "  padded  ");
  EXPECT_EQ(s.storage, STRINGSTORAGE_DynamicAllocation);
  string_free(s);
}

// --- String ---------------------------------------------------------------------

TEST_F(StringTest, StringWrapperOwnsAndMoves) {
  String a("value");
  EXPECT_EQ(a.flags, uint32_t(STRINGFLAG_FreeOnClear | STRINGFLAG_Grow));
  EXPECT_TRUE(a.owns);

  String b(a);
  EXPECT_EQ(b.mem, a.mem);  // copies share
  EXPECT_EQ(memory_refcount(a.mem), 2u);

  char* block = b.mem;
  String c(std::move(b));
  EXPECT_EQ(c.mem, block);
  EXPECT_TRUE(c.owns);
  // The moved-from object is a usable empty string, not an alias of the block.
  EXPECT_TRUE(string_is_empty(b));
  // Writing to the moved-from string must not reach the block that now belongs to c.
  string_set_cstr(b, "reused");
  EXPECT_STREQ(c.cstr, "value");

  String d;
  d = std::move(c);
  EXPECT_STREQ(d.cstr, "value");
  d = "literal";
  EXPECT_STREQ(d.cstr, "literal");
  d = a;
  EXPECT_EQ(d.mem, a.mem);

  // A container that takes the record over clears owns; the destructor then
  // leaves the block to the new owner.
  string_t taken;
  {
    String e("handed over");
    // This copies the bare record, pointer included, without taking another reference. Only one of
    // the two may free the block, hence the cleared owns flag on the next line.
    taken = e;
    e.owns = false;
  }
  EXPECT_STREQ(taken.cstr, "handed over");
  string_free(taken);
}

TEST_F(StringTest, FreeChecksTheInvariant) {
  ob_test::LogCapture asserts;
  string_t s;
  make_owned(s, "abc");
  // The length still says 3 while strlen now gives 1. The byte at the length is still the NUL, so
  // it is the second half of the condition that fails.
  s.mem[1] = 0;  // a NUL inside the text
  string_free(s);
  EXPECT_TRUE(asserts.has_assert(
      "string_cstr(obj)[string_length(obj)] == 0 && string_length(obj) == strlen(string_cstr(obj))"));
}

}  // namespace

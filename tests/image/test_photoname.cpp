// File-name expressions: tokens, widths, date and time on a fixed clock in a
// fixed time zone, hostile values, and the mapping text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "ob/core/core_datetime.h"
#include "ob/core/core_vcard.h"
#include "ob/image/image_photoname.h"
#include "ob_test/context_fixture.h"

namespace {

// 2024-03-05 09:07:03.123456 UTC.
constexpr int64_t kNowUs = 1709629623LL * 1000000 + 123456;

int64_t fixed_ticks(void*) { return 1; }
// Wall time is in microseconds, so the fraction 123456 gives the 123 milliseconds that [M] prints.
int64_t fixed_wall(void*) { return kNowUs; }
void no_sleep(void*, int64_t) {}
const timeclock_t kClock = {fixed_ticks, fixed_wall, no_sleep, nullptr};

// Defaults for the inputs that tests vary; name() fixes the others. The barcode starts empty,
// which is why a lone [Z] falls back to the numbered name.
struct Values {
  std::string barcode;
  std::string session_name = "ab";
  std::string camera_name = "Cam 1";
  std::string file_name = "DCIM/100CANON/IMG_0001.CR3";
  std::string extension = ".JPG";
  uint32_t sequence = 12;
  bool allow_spaces = false;
};

class PhotoName : public ob_test::ContextFixture {
 protected:
  // tzset() has to follow setenv() for the C library to pick up the zone; without UTC, the
  // expected 09:07:03 would depend on the machine.
  void SetUp() override {
    ContextFixture::SetUp();
    setenv("TZ", "UTC", 1);
    tzset();
    time_set_clock(&kClock);
    vcard_init(card_);
  }
  // Resets the clock and frees the card before the base fixture takes the context down, the
  // reverse of the order in SetUp.
  void TearDown() override {
    time_set_clock(nullptr);
    vcard_free(card_);
    ContextFixture::TearDown();
  }

  // Computes one name from the expression. The fixed arguments show up in the token table: "node7"
  // as [a], "T1" as [u], "123400" as [x], "left" as [g], and the numbers 3 and 5 as [i] and [b].
  std::string name(const std::string& expression, const Values& v = Values()) {
    String expr, app, session, tag, barcode, camera, serial, group, file, ext, out;
    string_set_std(expr, expression);
    string_set_cstr(app, "node7");
    string_set_std(session, v.session_name);
    string_set_cstr(tag, "T1");
    string_set_std(barcode, v.barcode);
    string_set_std(camera, v.camera_name);
    string_set_cstr(serial, "123400");
    string_set_cstr(group, "left");
    string_set_std(file, v.file_name);
    string_set_std(ext, v.extension);
    // The card is reused between calls, so it is parsed again from the current barcode each time;
    // otherwise [Z] fields could come from the previous one.
    vcard_parse(card_, barcode);
    photo_compute_name(out, expr, app, session, tag, barcode, camera, serial, group, file, ext, 3, v.sequence, 5,
                       card_, v.allow_spaces);
    return std::string(string_cstr(out), string_length(out));
  }

  vcard_t card_;
};

// Each row runs with the default Values, so the sequence is 12. In "[S-4]x" the number is padded
// on the right to "12  ", and with spaces disallowed the padding turns into underscores: "12__x".
// Slashes at either end of the result are dropped, while inner ones stay as folder separators.
TEST_F(PhotoName, TokenTable) {
  struct Case {
    const char* expression;
    const char* expected;
  } cases[] = {
      {"", "QNP_12.JPG"},
      {"QNP_[S]", "QNP_12.JPG"},
      {"[S4]", "0012.JPG"},
      {"[S40]", "00000000000000000000000000000012.JPG"},  // width capped at 32
      {"[S-4]x", "12__x.JPG"},                            // negative width: left-aligned
      {"[S].[e]", "12.jpg"},
      {"[S]_[E]", "12_JPG.JPG"},
      {"[S].[E]x", "12.JPGx.JPG"},                        // E not last: extension still appended
      {"[D-]_[T:]", "2024-03-05_09_07_03.JPG"},
      {"[D]", "20240305.JPG"},
      {"[T]", "090703.JPG"},
      {"[M]", "123.JPG"},
      {"[T%H.%M]", "09.07.JPG"},
      {"[N10]", "ab________.JPG"},
      {"[Q]", "[Q].JPG"},
      {"[S", "[S.JPG"},
      {"[s]", "12.JPG"},
      {"[S12x]", "12.JPG"},                               // parameter form: no width
      {"[a]-[u]-[x]-[g]-[i]-[b]", "node7-T1-123400-left-3-5.JPG"},
      {"[c]", "Cam_1.JPG"},
      {"[O]", "IMG_0001.JPG"},                            // stem of the camera's name only
      {"/[G]/[S]/", "left/12.JPG"},
      {"a:b", "a_b.JPG"},
      {"[Z]", "QNP_12.JPG"},                              // empty barcode: numbered name
  };
  for (const Case& c : cases) EXPECT_EQ(name(c.expression), c.expected) << c.expression;
}

TEST_F(PhotoName, SpacesKeptWhenAllowed) {
  Values v;
  v.allow_spaces = true;
  // Three spaces are expected: two pad "ab" to width 4, and the third is the literal one between
  // the tokens.
  EXPECT_EQ(name("[N4] [C]", v), "ab   Cam 1.JPG");
}

TEST_F(PhotoName, TimeFormatTooLongOrEmptyInsertsNothing) {
  // Five "%c" make about 120 bytes: more than the 100-byte buffer.
  EXPECT_EQ(name("x[T%c%c%c%c%c]y"), "xy.JPG");
  // One "%c" gives "Tue Mar  5 09:07:03 2024", 24 characters. Its spaces and colons become
  // underscores, and the day padded to two places explains the double one.
  EXPECT_EQ(name("x[T%c]y"), "xTue_Mar__5_09_07_03_2024y.JPG");
}

TEST_F(PhotoName, Barcode) {
  Values v;
  // When the barcode is a vCard, [Z] with a field name inserts that field, and a bare [Z] inserts
  // the word VCARD instead of the whole text.
  v.barcode = "BEGIN:VCARD\nVERSION:3.0\nEMAIL:a@b.c\nN:Doe;Jane\nEND:VCARD\n";
  EXPECT_EQ(name("[Zemail]", v), "a@b.c.JPG");
  EXPECT_EQ(name("[Z]", v), "VCARD.JPG");
  EXPECT_EQ(name("[Zn]", v), "Doe;Jane.JPG");  // a one-letter field by the separator form
  EXPECT_EQ(name("[Zorg]x", v), "x.JPG");  // absent field inserts nothing
  v.barcode = "P-77";
  EXPECT_EQ(name("[Z]_[S]", v), "P-77_12.JPG");
}

TEST_F(PhotoName, HostileValuesStayNames) {
  Values v;
  v.barcode = "../../x";
  EXPECT_EQ(name("[Z]", v), "../../x.JPG");  // cleaned only when it becomes a path
  v.barcode = "/";
  EXPECT_EQ(name("[Z]", v), "QNP_12.JPG");  // nothing but a slash: never an empty name
  v.extension = "";
  EXPECT_EQ(name("[Z]", v), "QNP_12");
  // The literal is split after \x7f because the hex escape would otherwise swallow the "b". Each
  // of the four control bytes becomes one underscore, so the seven bytes stay seven.
  v.barcode = std::string("a\x01\x7f" "b\tc\n", 7);
  EXPECT_EQ(name("[Z]", v), "a__b_c_");
  v.barcode = "\xff\xfe\xc3\xa9";  // invalid UTF-8 becomes U+FFFD in strings; the "é" stays
  EXPECT_EQ(name("[Z]", v), "\xef\xbf\xbd\xef\xbf\xbd\xc3\xa9");
  v.barcode = std::string(5000, 'z');
  // No length limit applies at this stage; long components are cut later, when the name is
  // sanitised for saving.
  EXPECT_EQ(name("[Z]", v).size(), 5000u);
  EXPECT_EQ(name("[Z-99999]", v).size(), 5000u);  // huge widths are capped, not allocated
  // As for metadata texts (spaces allowed): nothing path-like is removed inside.
  v.allow_spaces = true;
  v.barcode = "../Jane Doe/../..";
  EXPECT_EQ(name("[Z]", v), "../Jane Doe/../..");
}

// The return value is the number of bytes consumed, closing bracket included, and 0 means the text
// is no token. Widths follow C number prefixes: "0x10" is 16 and "010" is 8. A single character
// that is not a digit goes to the separator, as in [D-], while longer text that is not a number,
// such as "%H" or "12x", becomes the parameter and leaves the width 0.
TEST_F(PhotoName, ParseToken) {
  struct Case {
    const char* text;
    uint32_t consumed;
    char letter, separator;
    int32_t width;
    const char* parameter;
  } cases[] = {
      {"[S]", 3, 'S', 0, 0, ""},
      {"[S4]x", 4, 'S', 0, 4, ""},
      {"[S 0x10]", 8, 'S', 0, 16, ""},
      {"[S010]", 6, 'S', 0, 8, ""},
      {"[S99999999999]", 14, 'S', 0, 32, ""},
      {"[D-]", 4, 'D', '-', 0, ""},
      {"[T%H]", 5, 'T', 0, 0, "%H"},
      {"[S12x]", 6, 'S', 0, 0, "12x"},
      {"[S", 0, 0, 0, 0, ""},
      {"[S4", 0, 0, 0, 0, ""},
      {"x", 0, 0, 0, 0, ""},
      {"[Z0123456789012345678901234567890123456789X]", 0, 0, 0, 0, ""},  // parameter over 40
  };
  for (const Case& c : cases) {
    // The outputs start at 1, a value no row expects, so an output the parser forgets to set fails
    // the comparison.
    char letter = 1, separator = 1;
    int32_t width = 1;
    String parameter;
    EXPECT_EQ(photo_parse_token(c.text, letter, separator, width, parameter), c.consumed) << c.text;
    // For rejected text only the return value is checked; the remaining columns of those rows are
    // fillers.
    if (c.consumed == 0) continue;
    EXPECT_EQ(letter, c.letter) << c.text;
    EXPECT_EQ(separator, c.separator) << c.text;
    EXPECT_EQ(width, c.width) << c.text;
    EXPECT_STREQ(string_cstr(parameter), c.parameter) << c.text;
  }
}

// The value starts as "stale" to tell two outcomes apart: a key that is not found clears it, while
// an empty text or key leaves it untouched.
std::string lookup(const char* text, const char* key) {
  String t, k, v;
  string_set_cstr(t, text);
  string_set_cstr(k, key);
  string_set_cstr(v, "stale");
  mapping_lookup(t, k, v);
  return string_cstr(v);
}

std::string set(const char* text, const char* key, const char* value) {
  String t, k, v;
  string_set_cstr(t, text);
  string_set_cstr(k, key);
  string_set_cstr(v, value);
  mapping_set(t, k, v);
  return string_cstr(t);
}

class Mapping : public ob_test::ContextFixture {};

TEST_F(Mapping, LookupAndSet) {
  // Keys match regardless of case, here "b" against "B".
  EXPECT_EQ(lookup("A=1;B=2", "b"), "2");
  EXPECT_EQ(lookup("C=1=2;D=3", "C"), "");        // three parts: ignored
  EXPECT_EQ(lookup(";;A==1;;", "a"), "1");          // runs of delimiters count once
  EXPECT_EQ(lookup("UserComment=[Z];Artist=[C]", "artist"), "[C]");
  EXPECT_EQ(lookup("", "A"), "stale");             // empty text: untouched
  EXPECT_EQ(lookup("A=1", ""), "stale");
  // The old pair is removed and the new one appended, so the order changes and the key takes the
  // caller's spelling.
  EXPECT_EQ(set("A=1;B=2", "a", "3"), "B=2;a=3");
  // The word "None" in any case, like an empty value, deletes the pair instead of storing it.
  EXPECT_EQ(set("A=1;B=2", "a", "None"), "B=2");
  EXPECT_EQ(set("A=1;B=2", "a", "nOnE"), "B=2");
  EXPECT_EQ(set("A=1;B=2", "a", ""), "B=2");
  EXPECT_EQ(set("", "a", "1"), "a=1");
  // Rewriting also drops entries that are not a plain key and value: "C=1=2" disappears although
  // only "x" was set.
  EXPECT_EQ(set("C=1=2;B=2", "x", "1"), "B=2;x=1");
  EXPECT_EQ(set("A=1", "", "2"), "A=1");
}

}  // namespace

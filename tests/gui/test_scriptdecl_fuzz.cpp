// Script declarations come from script files anyone may write. Mutated
// declarations and random bytes are loaded as the script panel loads them;
// under the sanitizers this shows that nothing reads out of bounds, and in
// any build that the parameters shown have distinct names and that their
// values come back as stored.
#include <gtest/gtest.h>

#include <string>

#include "ob_test/fuzz_cases.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/seeded_random.h"
#include "scriptdecl_fuzz.h"

namespace {

// Feeds generated declaration texts to ScriptDeclFuzz::round, where an empty result counts as a
// pass and other text becomes part of the failure. One test mixes fragments and raw bytes, the
// other builds valid JSON with ill-matched settings. The seeds are fixed, so a reported case can
// be reached again.
class ScriptDeclFuzzTest : public ob_test::GuiFixture {};

TEST_F(ScriptDeclFuzzTest, AnyDeclarationLoadsSafely) {
  // Whole tokens get further into the parser than random bytes would. 99999999999 does not fit 32
  // bits, 1e308 is near the limit of a double, and "a" beside "A" gives names that differ in case
  // alone.
  const char* pieces[] = {"{", "}", "[", "]", ",", ":", "\"name\"", "\"ui\"", "\"type\"", "\"value\"", "\"min\"",
                          "\"max\"", "\"step\"", "\"enable\"", "\"items\"", "\"decimals\"", "\"label\"",
                          "\"integer\"", "\"decimal\"", "\"boolean\"", "\"time\"", "\"datetime\"", "\"action\"",
                          "\"slider\"", "\"dial\"", "\"list\"", "\"checkbox\"", "\"spinbox\"", "\"text\"", "\"a\"",
                          "\"b\"", "\"A\"", "1", "-7", "2.5", "1e308", "99999999999", "true", "false", "null",
                          "\"01:02:03\"", "\"Mon Jan 5 10:00:00 2026\"", "\"\\u00e4\"", "\"x\\\"y\"", " "};
  ob_test::ScriptDeclFuzz fuzz(home().tmp());
  ob_test::SeededRandom random(0x5c1e7dec);
  const uint64_t cases = ob_test::fuzz_cases(1500);
  for (uint64_t c = 0; c < cases; ++c) {
    std::string text;
    // One case in five is 0 to 47 raw bytes, which may include zero bytes; round gets the size, so
    // the text need not end at one.
    if (random.below(5) == 0) {
      for (uint32_t n = random.below(48); n > 0; --n) text += static_cast<char>(random.below(256));
    } else {
      // Starting inside the "ui" array aims the pieces at the parameter entries. Nothing closes
      // the brackets except by chance.
      text = "{\"ui\":[";
      for (uint32_t n = random.below(40); n > 0; --n) text += pieces[random.below(std::size(pieces))];
    }
    ASSERT_EQ(fuzz.round(text.data(), text.size()), "") << "case " << c << ": " << text;
  }
}

// Up to four parameters draw from six names, so duplicates occur, and "other" and "x" bring in a
// type and a control outside the usual names.
TEST_F(ScriptDeclFuzzTest, WellFormedDeclarationsOfEveryKindKeepTheirValues) {
  ob_test::ScriptDeclFuzz fuzz(home().tmp());
  ob_test::SeededRandom random(0x0decade5);
  const char* types[] = {"string", "integer", "decimal", "boolean", "time", "datetime", "action", "other"};
  const char* uis[] = {"text", "spinbox", "slider", "dial", "checkbox", "list", "time", "datetime", "button", "x"};
  for (int c = 0; c < 400; ++c) {
    std::string text = "{\"ui\":[";
    const uint32_t count = 1 + random.below(4);
    for (uint32_t i = 0; i < count; ++i) {
      if (i > 0) text += ",";
      // The minimum runs from -50 to 49 and the maximum from 0 to 999, so they can be reversed, as
      // with 49 and 0. The cast to int comes before the subtraction so that 10 - 50 gives -40 and
      // does not wrap. The fraction .125 is exact in binary, so it adds no rounding of its own.
      text += "{\"name\":\"p" + std::to_string(random.below(6)) + "\",\"type\":\"" +
              types[random.below(std::size(types))] + "\",\"ui\":\"" + uis[random.below(std::size(uis))] +
              "\",\"min\":" + std::to_string(int(random.below(100)) - 50) +
              ",\"max\":" + std::to_string(random.below(1000)) + ",\"value\":" +
              (random.below(2) ? std::to_string(random.below(2000)) + ".125" : "\"v\"") +
              ",\"items\":[\"v\",\"w\"]" + (random.below(3) == 0 ? ",\"enable\":false" : "") + "}";
    }
    text += "]}";
    ASSERT_EQ(fuzz.round(text.data(), text.size()), "") << "case " << c << ": " << text;
  }
}

}  // namespace

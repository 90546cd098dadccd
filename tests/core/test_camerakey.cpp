// Camera keys and serial-number normalisation.
#include <gtest/gtest.h>

#include <string>

#include "ob/core/core_camerakey.h"
#include "ob/core/core_string.h"
#include "ob_test/context_fixture.h"

namespace {

// Checks two helpers: one rewrites a serial number in place, the other joins make, model and
// serial with "|" into a key and refuses empty parts.
class CameraKeyTest : public ob_test::ContextFixture {};

TEST_F(CameraKeyTest, SerialNumberIsTrimmedAndLosesLeadingZeros) {
  // Blanks go first, then zeros, so "0 12" keeps the blank that its zero was hiding. Nothing left,
  // or only zeros, gives "0".
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {" 000123 ", "123"}, {"0000", "0"},     {"", "0"},          {"  ", "0"},
      {"\t0A0\r\n", "A0"}, {"1200", "1200"}, {"0 12", " 12"}, {"abc", "abc"},
  };
  for (const auto& c : cases) {
    String s(c.in);
    serialnumber_normalize(s);
    EXPECT_STREQ(s.c_str(), c.out) << "'" << c.in << "'";
    // Shows that the stored length follows the in-place edit.
    EXPECT_EQ(s.size(), strlen(c.out));
  }
}

TEST_F(CameraKeyTest, KeyJoinsMakeModelAndSerial) {
  String key("old");
  // The serial is passed first but ends up last.
  EXPECT_TRUE(camera_make_key(key, String("123"), String("Canon"), String("EOS R5")));
  EXPECT_STREQ(key.c_str(), "Canon|EOS R5|123");

  // Any empty part: false and the key untouched.
  EXPECT_FALSE(camera_make_key(key, String(""), String("Canon"), String("EOS R5")));
  EXPECT_FALSE(camera_make_key(key, String("1"), String(""), String("EOS R5")));
  EXPECT_FALSE(camera_make_key(key, String("1"), String("Canon"), String("")));
  EXPECT_STREQ(key.c_str(), "Canon|EOS R5|123");
}

}  // namespace

// Base64: RFC 4648 vectors, round trips, the lenient decoding rules and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob_test/context_fixture.h"
#include "ob/core/core_base64.h"
#include "ob/core/core_buffer.h"
#include "ob/core/core_context.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_string.h"

namespace {

// Runs the Base64 encoder and decoder over one string and one buffer that live as long as the
// test. Encoding goes from bytes_ or a raw array into text_; decoding goes from a string into
// bytes_, and decoded() turns the result into a std::string to compare. Both objects are reused
// within a test, so each call has to replace or clear what an earlier step left there.
class Base64Test : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    string_init(text_);
    buffer_init(bytes_);
  }
  // Releases in the reverse order of SetUp, so the string and buffer exist only while the base
  // fixture is up.
  void TearDown() override {
    string_free(text_);
    buffer_free(bytes_);
    ContextFixture::TearDown();
  }
  // Built from pointer and length so that zero bytes count; some decoding cases expect three of
  // them.
  std::string decoded() const {
    return std::string(reinterpret_cast<const char*>(buffer_data(bytes_)), buffer_num_bytes(bytes_));
  }
  string_t text_;
  buffer_t bytes_;
};

TEST_F(Base64Test, Rfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},         {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    buffer_set_data(bytes_, plain, strlen(plain));
    ASSERT_TRUE(base64_encode(text_, bytes_)) << plain;
    EXPECT_STREQ(string_cstr(text_), encoded);

    String source(encoded);
    ASSERT_TRUE(base64_decode(bytes_, source)) << encoded;
    EXPECT_EQ(decoded(), plain);
  }
}

TEST_F(Base64Test, EveryByteValueRoundTrips) {
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(255 - i);
  ASSERT_TRUE(base64_encode_bytes(text_, all.data(), all.size()));
  // 256 bytes are 85 groups of three plus one byte, so 86 groups of four characters: 344.
  EXPECT_EQ(string_length(text_), 344u);
  EXPECT_EQ(std::string(string_cstr(text_)).find_first_not_of(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  ASSERT_TRUE(base64_decode(bytes_, text_));
  ASSERT_EQ(buffer_num_bytes(bytes_), all.size());
  EXPECT_EQ(memcmp(buffer_data(bytes_), all.data(), all.size()), 0);
}

TEST_F(Base64Test, EncodingNothingFailsAndLeavesTheStringEmpty) {
  // Old text shows that a failed encode clears the target; bytes_ is still empty from SetUp.
  string_set_cstr(text_, "previous");
  EXPECT_FALSE(base64_encode(text_, bytes_));
  EXPECT_TRUE(string_is_empty(text_));
  EXPECT_FALSE(base64_encode_bytes(text_, nullptr, 3));
}

TEST_F(Base64Test, DecodingRules) {
  struct Case {
    const char* text;
    bool ok;
    std::string bytes;
  };
  const Case cases[] = {
      {"", false, ""},
      {"Zm9vY", false, ""},                       // length not a multiple of 4
      {"Zg=", false, ""},
      {"Zg==", true, "f"},                        // two padding characters: one byte
      {"!!!!", true, std::string(3, '\0')},       // outside the alphabet: zeros
      {"====", true, std::string(3, '\0')},       // three or more "=" are not padding
      {"A===", true, std::string(3, '\0')},
      {"\xC3\xA9\xFF\x80", true, std::string(3, '\0')},  // bytes above 127 decode as 0
      {"Zm9v\nYmFy", false, ""},                  // line breaks are not accepted
  };
  for (const Case& c : cases) {
    // Without these bytes, a failure that left the buffer alone would look the same as one that
    // cleared it.
    buffer_set_data(bytes_, "stale", 5);
    String source(c.text);
    EXPECT_EQ(base64_decode(bytes_, source), c.ok) << c.text;
    EXPECT_EQ(decoded(), c.bytes) << c.text;  // a failure leaves the buffer cleared
  }
}

}  // namespace

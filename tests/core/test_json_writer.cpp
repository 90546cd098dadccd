// The JSON writer: the compact and pretty forms, numbers and escapes, refused
// misuse that writes nothing, reuse text after text, and texts that the parser
// reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ob/core/core_buffer.h"
#include "ob/core/core_json.h"
#include "ob/core/core_utf8.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Drives the writer through lock, begin, add or push, end and unlock, and compares the finished
// text byte for byte. The tests share the fixture's writer through write_example and array_text,
// which run one whole cycle and return a copy, because the text inside the writer is gone after
// the unlock. Named members belong in an Object and unnamed elements in an Array; a call that
// breaks this returns false and must leave the text as it was. The log capture tells such quiet
// refusals from misuse that raises an assertion.
std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

class JsonWriterTest : public ob_test::ContextFixture {
 protected:
  // {"x": 1.0, "y": [1, 2]} in the given form.
  std::string write_example(bool pretty) {
    jsonwriter_lock(w_);
    jsonwriter_block_t root, y;
    EXPECT_TRUE(jsonwriter_begin(w_, JSONTYPE_Object, root, pretty));
    EXPECT_TRUE(jsonwriter_add_float(w_, "x"_str, 1.0f));
    // The Array asks for the pretty form even under a compact root. The compact result "y":[1,2]
    // shows that the root's choice wins.
    EXPECT_TRUE(jsonwriter_begin_member(w_, JSONTYPE_Array, y, "y"_str, true));
    EXPECT_TRUE(jsonwriter_push_int(w_, 1));
    EXPECT_TRUE(jsonwriter_push_int(w_, 2));
    EXPECT_TRUE(string_is_empty(jsonwriter_end(w_)));  // not the root
    const std::string text = str(jsonwriter_end(w_));
    jsonwriter_unlock(w_);
    return text;
  }

  // The text of one root Array holding what add writes.
  template <class Fn>
  std::string array_text(Fn&& add) {
    // The writer is already locked and the root open when add runs, so add must not lock it again
    // and must end each block it begins; otherwise the end below would close the wrong block and
    // return no text.
    jsonwriter_lock(w_);
    jsonwriter_block_t root;
    EXPECT_TRUE(jsonwriter_begin(w_, JSONTYPE_Array, root, false));
    add();
    const std::string text = str(jsonwriter_end(w_));
    jsonwriter_unlock(w_);
    return text;
  }

  jsonwriter_t w_;
  ob_test::LogCapture log_;
};

TEST_F(JsonWriterTest, PrettyAndCompactForms) {
  // Members of a pretty Object go on lines of their own, four spaces deeper, while an Array stays
  // on one line with a space after each comma.
  EXPECT_EQ(write_example(true), "{\n    \"x\": 1.0,\n    \"y\": [1, 2]\n}");
  EXPECT_EQ(write_example(false), R"({"x":1.0,"y":[1,2]})");
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(JsonWriterTest, EmptyRootsAndNestedPrettyBlocks) {
  // A block without content gets no line break in either form.
  for (bool pretty : {true, false}) {
    jsonwriter_lock(w_);
    jsonwriter_block_t root;
    ASSERT_TRUE(jsonwriter_begin(w_, JSONTYPE_Object, root, pretty));
    EXPECT_EQ(str(jsonwriter_end(w_)), "{}");
    jsonwriter_unlock(w_);
  }
  // Objects inside a one-line Array are still broken into lines.
  jsonwriter_lock(w_);
  jsonwriter_block_t root, list, inner, empty;
  ASSERT_TRUE(jsonwriter_begin(w_, JSONTYPE_Object, root, true));
  ASSERT_TRUE(jsonwriter_begin_member(w_, JSONTYPE_Array, list, "list"_str, true));
  ASSERT_TRUE(jsonwriter_begin(w_, JSONTYPE_Object, inner, true));
  ASSERT_TRUE(jsonwriter_add_bool(w_, "b"_str, true));
  jsonwriter_end(w_);
  ASSERT_TRUE(jsonwriter_push_str(w_, "s"_str));
  jsonwriter_end(w_);
  ASSERT_TRUE(jsonwriter_begin_member(w_, JSONTYPE_Object, empty, "e"_str, true));
  jsonwriter_end(w_);
  // The Array breaks no line but still counts as a level: "b" is at level 3, so 12 spaces, and its
  // closing brace at level 2, so 8.
  EXPECT_EQ(str(jsonwriter_end(w_)),
            "{\n    \"list\": [{\n            \"b\": true\n        }, \"s\"],\n    \"e\": {}\n}");
  jsonwriter_unlock(w_);
}

TEST_F(JsonWriterTest, FloatsAlwaysShowTheyAreFloats) {
  struct Case {
    float value;
    const char* text;
  };
  // The digits are those of the float widened to double, so 0.1f shows as 0.10000000149011612 and
  // not as 0.1. A whole number gets ".0", even one as long as 1e20f, and a very small one an
  // exponent.
  const Case cases[] = {
      {0.0f, "0.0"},
      {1.0f, "1.0"},
      {-2.5f, "-2.5"},
      {0.1f, "0.10000000149011612"},
      {1e20f, "100000002004087730000.0"},
      {3.4028234663852886e38f, "3.4028234663852887e38"},  // reads back as FLT_MAX
      {1e-30f, "1.0000000031710769e-30"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(array_text([&] { EXPECT_TRUE(jsonwriter_push_float(w_, c.value)); }), std::string("[") + c.text + "]")
        << c.text;
  }
}

TEST_F(JsonWriterTest, IntegersAndEscapes) {
  EXPECT_EQ(array_text([&] {
              jsonwriter_push_int(w_, INT64_MIN);
              jsonwriter_push_int(w_, INT64_MAX);
              jsonwriter_push_int(w_, 0);
            }),
            "[-9223372036854775808,9223372036854775807,0]");
  // Quotation mark and backslash, five short escapes, other control bytes as
  // \u00XX; the slash and UTF-8 as they are.
  string_t text;
  // The length counts bytes: the two bytes of the accented letter are two of the 15. DEL (0x7F)
  // stays as it is, since JSON requires escapes only below 0x20.
  string_init_n(text, "q\"b\\\b\t\n\f\r\x01\x1f/\xC3\xA9\x7f", 15);
  EXPECT_EQ(array_text([&] { jsonwriter_push_str(w_, text); }),
            "[\"q\\\"b\\\\\\b\\t\\n\\f\\r\\u0001\\u001F/\xC3\xA9\x7f\"]");
  string_t nul;
  // With the length given, the NUL is a byte of the text and does not end it.
  string_init_n(nul, "a\0b", 3);
  EXPECT_EQ(array_text([&] { jsonwriter_push_str(w_, nul); }), "[\"a\\u0000b\"]");
}

// Whatever bytes a text holds (a camera's string, a file name), the written
// JSON is UTF-8: each broken part becomes U+FFFD, names and values alike.
TEST_F(JsonWriterTest, TextThatIsNotUtf8IsWrittenRepaired) {
  const std::string fffd = "\xEF\xBF\xBD";
  string_t text;
  // The literal is split after \xFE because "a" and "b" are hex digits and would extend the
  // escape.
  string_init_n(text, "\xFF\xFE" "ab\xC0\xAF\xC3\xA9\xED\xA0\x80\xE2\x82", 13);
  // One U+FFFD for each byte of FF FE, C0 AF and ED A0 80, but a single one for E2 82, the start
  // of a character that the text cuts off. That makes two, two, and three plus one after the valid
  // letter.
  EXPECT_EQ(array_text([&] { jsonwriter_push_str(w_, text); }),
            "[\"" + fffd + fffd + "ab" + fffd + fffd + "\xC3\xA9" + fffd + fffd + fffd + fffd + "\"]");
  string_t name;
  string_init_n(name, "n\xFF", 2);
  jsonwriter_lock(w_);
  jsonwriter_block_t root;
  EXPECT_TRUE(jsonwriter_begin(w_, JSONTYPE_Object, root, false));
  EXPECT_TRUE(jsonwriter_add_str(w_, name, text));
  const std::string object = str(jsonwriter_end(w_));
  jsonwriter_unlock(w_);
  // Nine bytes are compared: three up to the "n", three for U+FFFD and three for the closing
  // quote, the colon and the opening quote of the value.
  EXPECT_EQ(object.substr(0, 6 + fffd.size()), "{\"n" + fffd + "\":\"");
  EXPECT_TRUE(utf8_is_valid(object.data(), object.size())) << object;
}

TEST_F(JsonWriterTest, RawBytesAreBase64) {
  buffer_t abc, none;
  // Three bytes make exactly four base64 characters, so no padding follows. A buffer without bytes
  // gives an empty string, not null.
  buffer_init_reference(abc, "abc", 3);
  buffer_init(none);
  EXPECT_EQ(array_text([&] {
              EXPECT_TRUE(jsonwriter_push_raw(w_, abc));
              EXPECT_TRUE(jsonwriter_push_raw(w_, none));
            }),
            R"(["YWJj",""])");
  jsonwriter_lock(w_);
  jsonwriter_block_t root;
  jsonwriter_begin(w_, JSONTYPE_Object, root, false);
  EXPECT_TRUE(jsonwriter_add_raw(w_, "r"_str, abc));
  EXPECT_EQ(str(jsonwriter_end(w_)), R"({"r":"YWJj"})");
  jsonwriter_unlock(w_);
}

TEST_F(JsonWriterTest, MisuseIsRefusedAndWritesNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  buffer_t bytes;
  buffer_init_reference(bytes, "x", 1);

  jsonwriter_lock(w_);
  jsonwriter_block_t root, list, block;
  // Nothing open: no adds, no pushes.
  EXPECT_FALSE(jsonwriter_add_int(w_, "a"_str, 1));
  EXPECT_FALSE(jsonwriter_push_int(w_, 1));
  // The refused begin must not take hold of root, which the next call uses for the real one.
  EXPECT_FALSE(jsonwriter_begin(w_, 5, root, true));  // not a block kind
  ASSERT_TRUE(jsonwriter_begin(w_, JSONTYPE_Object, root, false));
  // Elements in an Object; blocks without a name.
  EXPECT_FALSE(jsonwriter_push_int(w_, 1));
  EXPECT_FALSE(jsonwriter_push_str(w_, "s"_str));
  EXPECT_FALSE(jsonwriter_push_bool(w_, true));
  EXPECT_FALSE(jsonwriter_push_float(w_, 1.0f));
  EXPECT_FALSE(jsonwriter_push_raw(w_, bytes));
  // A refused block is not open: it needs no end, and the same variable can be tried again below.
  EXPECT_FALSE(jsonwriter_begin(w_, JSONTYPE_Array, block, true));
  // JSON has no NaN and no infinity. The refusal has to come before the name is written, or a lone
  // "f" would stay in the text compared below.
  EXPECT_FALSE(jsonwriter_add_float(w_, "f"_str, nan));
  EXPECT_FALSE(jsonwriter_add_float(w_, "f"_str, inf));
  ASSERT_TRUE(jsonwriter_begin_member(w_, JSONTYPE_Array, list, "l"_str, true));
  // Members in an Array; named blocks in an Array.
  EXPECT_FALSE(jsonwriter_add_int(w_, "a"_str, 1));
  EXPECT_FALSE(jsonwriter_add_str(w_, "a"_str, "s"_str));
  EXPECT_FALSE(jsonwriter_add_bool(w_, "a"_str, true));
  EXPECT_FALSE(jsonwriter_add_float(w_, "a"_str, 1.0f));
  EXPECT_FALSE(jsonwriter_add_raw(w_, "a"_str, bytes));
  EXPECT_FALSE(jsonwriter_begin_member(w_, JSONTYPE_Object, block, "n"_str, true));
  // Here a float would be allowed, so it is the value alone that is refused.
  EXPECT_FALSE(jsonwriter_push_float(w_, -inf));
  // The first element that is accepted: the result [7] without a leading comma shows that the
  // refusals above did not count as elements.
  EXPECT_TRUE(jsonwriter_push_int(w_, 7));
  jsonwriter_end(w_);
  EXPECT_TRUE(jsonwriter_add_int(w_, ""_str, 8));  // scalars may have the empty key
  EXPECT_EQ(str(jsonwriter_end(w_)), R"({"l":[7],"":8})");
  // One root per text.
  jsonwriter_block_t second;
  // The writer is still locked but its text is complete; a second root would put two values into
  // one text.
  EXPECT_FALSE(jsonwriter_begin(w_, JSONTYPE_Array, second, false));
  jsonwriter_unlock(w_);
  // All the refusals above are told by the return value alone.
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(JsonWriterTest, LockStateAndBlockOrderAreAsserted) {
  jsonwriter_block_t root;
  EXPECT_FALSE(jsonwriter_begin(w_, JSONTYPE_Object, root, true));
  EXPECT_TRUE(log_.has_assert("obj.is_locked"));
  jsonwriter_lock(w_);
  // The second lock asserts and leaves the writer locked, as the begin below still works.
  jsonwriter_lock(w_);
  EXPECT_TRUE(log_.has_assert("obj.is_locked == false"));
  EXPECT_TRUE(string_is_empty(jsonwriter_end(w_)));
  EXPECT_TRUE(log_.has_assert("obj.block != nullptr"));
  ASSERT_TRUE(jsonwriter_begin(w_, JSONTYPE_Array, root, true));
  // A block that is already open cannot be begun again: the chain of open blocks would lead back
  // to itself.
  EXPECT_FALSE(jsonwriter_begin(w_, JSONTYPE_Array, root, true));
  EXPECT_TRUE(log_.has_assert("&block != obj.block"));
  // The first unlock is valid although the root is still open; the second raises the fifth
  // assertion.
  jsonwriter_unlock(w_);
  jsonwriter_unlock(w_);
  EXPECT_EQ(log_.asserts().size(), 5u);
}

TEST_F(JsonWriterTest, NestingBeyondTheLimitIsRefused) {
  // Sized once and not grown later, as the writer holds addresses of open blocks and a
  // reallocation would move them.
  std::vector<jsonwriter_block_t> blocks(JSON_MAX_DEPTH + 1);
  jsonwriter_lock(w_);
  for (uint32_t i = 0; i < JSON_MAX_DEPTH; ++i) ASSERT_TRUE(jsonwriter_begin(w_, JSONTYPE_Array, blocks[i], false));
  EXPECT_FALSE(jsonwriter_begin(w_, JSONTYPE_Array, blocks[JSON_MAX_DEPTH], false));
  // Starts at 1 to leave the root for the next line, whose end returns the text. With a limit of 3
  // the loop would end two blocks.
  for (uint32_t i = 1; i < JSON_MAX_DEPTH; ++i) jsonwriter_end(w_);
  const std::string text = str(jsonwriter_end(w_));
  EXPECT_EQ(text, std::string(JSON_MAX_DEPTH, '[') + std::string(JSON_MAX_DEPTH, ']'));
  // The deepest text that can be written can be read.
  jsondoc_t doc;
  json_init(doc);
  EXPECT_TRUE(json_parse(doc, text.c_str()));
  json_free(doc);
  jsonwriter_unlock(w_);
}

TEST_F(JsonWriterTest, ReusedWriterKeepsNoTrace) {
  // A long text grows the buffer; the next short one is exact; unlock drops the text.
  jsonwriter_lock(w_);
  jsonwriter_block_t root;
  jsonwriter_begin(w_, JSONTYPE_Array, root, true);
  for (int i = 0; i < 2000; ++i) jsonwriter_push_str(w_, "some text"_str);
  // A reference into the writer, valid until the unlock. Each element takes 11 bytes with its
  // quotes and 2 for the separator, so 2000 of them make about 26000.
  const string_t& long_text = jsonwriter_end(w_);
  EXPECT_GT(long_text.length, 20000u);
  EXPECT_EQ(long_text.cstr[long_text.length], '\0');
  jsonwriter_unlock(w_);
  EXPECT_TRUE(string_is_empty(w_.text));
  EXPECT_EQ(write_example(false), R"({"x":1.0,"y":[1,2]})");
}

TEST_F(JsonWriterTest, WrittenTextParsesBackToTheSameValues) {
  jsonwriter_lock(w_);
  jsonwriter_block_t root, list;
  jsonwriter_begin(w_, JSONTYPE_Object, root, true);
  jsonwriter_add_str(w_, "s"_str, "tab\there \"q\""_str);
  jsonwriter_add_int(w_, "i"_str, -42);
  jsonwriter_add_float(w_, "f"_str, 0.1f);
  jsonwriter_add_bool(w_, "b"_str, false);
  jsonwriter_begin_member(w_, JSONTYPE_Array, list, "l"_str, true);
  jsonwriter_push_float(w_, 3.0f);
  jsonwriter_end(w_);
  const std::string text = str(jsonwriter_end(w_));
  jsonwriter_unlock(w_);

  JsonDocument doc;
  ASSERT_TRUE(json_parse(doc.doc, text.c_str())) << text;
  const jsonnode_t* r = doc.root();
  EXPECT_EQ(str(json_string(json_member(r, "s"_str))), "tab\there \"q\"");
  EXPECT_EQ(json_int(json_member(r, "i"_str)), -42);
  // Exact equality is right here: the text holds enough digits to give back the same float.
  EXPECT_EQ(json_float(json_member(r, "f"_str)), 0.1f);
  EXPECT_EQ(json_type(json_member(r, "b"_str)), JSONTYPE_False);
  const jsonnode_t* three = json_element(json_member(r, "l"_str), 0);
  // The written "3.0" keeps its fraction, by which the parser tells a float from an integer.
  EXPECT_TRUE(json_is_float(three));
  EXPECT_EQ(json_float(three), 3.0f);
}

}  // namespace

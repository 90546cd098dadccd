// Mutated JSON texts (as an API client or a damaged file may send) through the
// whole way in: parse, message from the document, message back to JSON. Run
// under the sanitizers this shows that no input reads or writes out of bounds;
// in any build it checks that every message made from JSON has a tree that
// passes the deep validation, and that every text written for it parses again.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ob_test/seeded_random.h"
#include "ob/core/core_json.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgjson.h"
#include "ob/core/core_utf8.h"
#include "ob_test/context_fixture.h"

namespace {

using Random = ob_test::SeededRandom;

const char* kSeeds[] = {
    (R"({"msg_type":"Request","msg_id":"Shoot","msg_seq_num":3,"msg_user_id":4,"CameraKey":"Canon|EOS R5|0123",)"
     R"("InternalPinID":4294967301,"CameraKeys":["a","b"],"TestF32":-1.5e3})"),
    R"({"msg_type":"Event","TestObject":{"var1":[1,[2,"z"],{"var2":true}],"var3":{"var4":null}},"TestArray":[]})",
    R"({"msg_type":"Reply","msg_result":false,"TestStr":"\u00e9\n\"","TestRaw":"YWJj","TestArray":[{"TestU32":1}]})",
    R"([1, "x", {"a": [true, false, null]}, -0.0, 1e-7, 18446744073709551615])",
    // Escapes that make a surrogate, a pair or a NUL, in names and strings.
    R"({"a\udc00": "\ud83d\ude00\udfff", "TestStr": "x\u0000y", "\u0000": ["\ud800\udc00", "\uDBFF\uDFFF"]})",
};

// Every name and string a parse keeps is text by the one rule: UTF-8 without
// a NUL.
bool texts_are_text(const jsondoc_t& doc) {
  for (uint64_t i = 0; i < array_size(doc.nodes); ++i) {
    const jsonnode_t* node = array_get(doc.nodes, i);
    if (!utf8_is_text(string_cstr(node->name), string_length(node->name)) ||
        !utf8_is_text(string_cstr(node->string), string_length(node->string)))
      return false;
  }
  return true;
}

// What a failed parse says is the program's text with the outside text
// escaped in it: valid UTF-8 with no control character but its own line feed.
bool error_is_clean(const string_t& error) {
  for (uint64_t i = 0; i < string_length(error); ++i) {
    const unsigned char c = static_cast<unsigned char>(string_cstr(error)[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7F) return false;
  }
  return utf8_is_valid(string_cstr(error), string_length(error));
}

// Bytes that make JSON structure, so mutations reach deep into the parser.
const char kAlphabet[] = "{}[]\":,0123456789-+.eE \\/untrfalsxyzdcDC\n\r\x1b\x01\x7f\xc3\xa9";

std::string mutate(Random& random, std::string text) {
  const uint32_t edits = 1 + random.below(4);
  for (uint32_t i = 0; i < edits && !text.empty(); ++i) {
    const uint32_t at = random.below(static_cast<uint32_t>(text.size()));
    const char c = kAlphabet[random.below(sizeof(kAlphabet) - 1)];
    switch (random.below(5)) {
      case 0: text[at] = c; break;
      case 1: text.insert(text.begin() + at, c); break;
      case 2: text.erase(at, 1 + random.below(3)); break;
      case 3: text.resize(at); break;
      default: text.insert(at, text.substr(random.below(at + 1), random.below(16))); break;
    }
  }
  return text;
}

class JsonFuzzTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    msg_register_vocabulary();
    // Thousands of expected parse errors would only fill the console.
    log_set_enabled(LOGLEVEL_Error, LOGCATEGORY_General, false);
  }
  void TearDown() override {
    log_set_enabled(LOGLEVEL_Error, LOGCATEGORY_General, true);
    ContextFixture::TearDown();
  }
};

TEST_F(JsonFuzzTest, MutatedTextsNeverMakeInvalidMessages) {
  Random random(0x9e3779b9u);
  msgbuilder_t builder;
  msgbuilder_init(builder);
  jsonwriter_t writer;
  uint32_t parsed = 0, converted = 0, written = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string text = mutate(random, kSeeds[round % (sizeof(kSeeds) / sizeof(kSeeds[0]))]);
    jsondoc_t doc;
    json_init(doc);
    // Also on failure the partial document is walked and converted. Every
    // other text goes the API's way, the account of a failure kept, not logged.
    String error;
    const bool ok = (round & 2) != 0 ? json_parse_quiet(doc, text.data(), text.size(), error)
                                     : json_parse_n(doc, text.data(), text.size());
    EXPECT_EQ(string_is_empty(error), ok || (round & 2) == 0) << text;
    EXPECT_TRUE(texts_are_text(doc)) << text;
    EXPECT_TRUE(error_is_clean(error)) << text;
    parsed += ok ? 1 : 0;
    msgbuilder_lock(builder);
    msg_t* msg = msg_from_json(builder, doc);
    if (msg != nullptr) {
      ++converted;
      // Only the type may be invalid (a text without a valid "msg_type").
      const uint32_t type = msg->msg_type;
      msg->msg_type = MSGTYPE_Request;
      EXPECT_TRUE(msg_validate(msg, true, true)) << text;
      msg->msg_type = type;
      jsonwriter_lock(writer);
      const string_t& json = jsonwriter_add_msg(writer, msg, (round & 1) != 0);
      if (json.length != 0) {
        ++written;
        jsondoc_t again;
        json_init(again);
        EXPECT_TRUE(json_parse(again, json.cstr)) << json.cstr;
        json_free(again);
      }
      jsonwriter_unlock(writer);
    }
    msgbuilder_unlock(builder);
    json_free(doc);
  }
  msgbuilder_free(builder);
  // The mutations must leave enough intact texts for the later steps to be tried.
  EXPECT_GT(parsed, 1000u);
  EXPECT_GT(converted, 1000u);
  EXPECT_GT(written, 1000u);
}

}  // namespace

// JSON documents: the node layout of a parse, numbers, strings, accessors on
// missing nodes, the logged parse errors, and the nesting limit that keeps
// hostile input from exhausting the stack.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ob/core/core_buffer.h"
#include "ob/core/core_json.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// The text is taken by its length, without relying on a terminating NUL.
std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

// The fixture keeps one document and one log capture per test. Tests that parse several texts call
// json_free between them and parse again without another json_init, so json_free has to leave the
// document ready for reuse.
class JsonDocTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    json_init(doc_);
  }
  // The document is released before the base teardown, while the context from SetUp still exists.
  void TearDown() override {
    json_free(doc_);
    ContextFixture::TearDown();
  }
  // The pointer leads into the document's own node array, so it must not be used after json_free.
  const jsonnode_t* node(uint64_t index) const { return array_get(doc_.nodes, index); }

  jsondoc_t doc_;
  ob_test::LogCapture log_;
};

TEST_F(JsonDocTest, NodesAreFlatAndLinkedInTextOrder) {
  // The nodes lie in the order in which the text opens them: 0 the root, 1 "a", 2 "b", 3 true, 4
  // null, 5 "c". A container comes before its children, and array elements and the root have empty
  // names.
  ASSERT_TRUE(json_parse(doc_, R"({"a": 1, "b": [true, null], "c": 2.5})"));
  ASSERT_EQ(array_size(doc_.nodes), 6u);
  const uint8_t types[] = {JSONTYPE_Object, JSONTYPE_Number, JSONTYPE_Array,
                           JSONTYPE_True,   JSONTYPE_Null,   JSONTYPE_Number};
  const char* names[] = {"", "a", "b", "", "", "c"};
  for (uint64_t i = 0; i < 6; ++i) {
    EXPECT_EQ(node(i)->type, types[i]) << i;
    EXPECT_EQ(str(node(i)->name), names[i]) << i;
  }
  // The count covers direct children only: the root has three members, though five nodes follow
  // it.
  EXPECT_EQ(node(0)->count, 3u);
  EXPECT_EQ(node(0)->first_child, 1);
  EXPECT_EQ(node(1)->next, 2);
  EXPECT_EQ(node(2)->first_child, 3);
  EXPECT_EQ(node(2)->count, 2u);
  EXPECT_EQ(node(3)->next, 4);
  EXPECT_EQ(node(4)->next, -1);
  // The link from "b" jumps over its own elements 3 and 4 to the next member, so following next
  // stays on one level. The value -1 ends a chain.
  EXPECT_EQ(node(2)->next, 5);
  EXPECT_EQ(node(5)->next, -1);
  EXPECT_EQ(node(1)->integer, 1);
  EXPECT_EQ(node(1)->real, 1.0f);
  EXPECT_FALSE(node(1)->is_float);
  // A number keeps both forms. For 2.5 the integer is cut to 2, and is_float tells the reader that
  // real holds the true value.
  EXPECT_EQ(node(5)->integer, 2);
  EXPECT_EQ(node(5)->real, 2.5f);
  EXPECT_TRUE(node(5)->is_float);

  // The same through the accessors.
  const jsonnode_t* root = json_root(doc_);
  // Passing nullptr as the previous child starts the walk at the first one, and passing the last
  // child ends it with nullptr.
  EXPECT_EQ(json_next(root, nullptr), node(1));
  EXPECT_EQ(json_next(root, node(1)), node(2));
  EXPECT_EQ(json_next(root, node(5)), nullptr);
  EXPECT_EQ(json_member(root, "c"_str), node(5));
  EXPECT_EQ(json_element(node(2), 1), node(4));
  // Index 2 equals the element count, the first position past the end.
  EXPECT_EQ(json_element(node(2), 2), nullptr);
  EXPECT_EQ(json_size(node(2)), 2u);
  EXPECT_TRUE(log_.messages().empty());
}

TEST_F(JsonDocTest, Numbers) {
  struct Case {
    const char* text;
    int64_t integer;
    float real;
    bool is_float;
  };
  // The integer form is cut toward zero, so -2.75 gives -2, and it saturates at the 64-bit limits
  // when the value does not fit. The spelling matters as well as the value: 1e2 is a whole number
  // but counts as a float because of its exponent. A digit string too long for 64 bits also
  // becomes a float.
  const Case cases[] = {
      {"-1", -1, -1.0f, false},
      {"0", 0, 0.0f, false},
      {"4294967295", 4294967295, 4294967295.0f, false},
      {"-9223372036854775808", INT64_MIN, -9223372036854775808.0f, false},
      {"18446744073709551615", -1, 1.8446744e19f, false},  // 2^64 - 1 keeps its bits
      {"1e2", 100, 100.0f, true},
      {"-2.75", -2, -2.75f, true},
      {"0.1", 0, 0.1f, true},
      {"1e300", INT64_MAX, HUGE_VALF, true},                    // beyond both: saturated
      {"99999999999999999999", INT64_MAX, 1e20f, true},         // does not fit 64 bits
      {"-99999999999999999999", INT64_MIN, -1e20f, true},
  };
  for (const Case& c : cases) {
    // The previous document goes first, so that the root read below belongs to this text. On the
    // first pass this frees a document that was only initialised.
    json_free(doc_);
    ASSERT_TRUE(json_parse(doc_, c.text)) << c.text;
    const jsonnode_t* root = json_root(doc_);
    EXPECT_EQ(json_type(root), JSONTYPE_Number) << c.text;
    EXPECT_EQ(json_int(root), c.integer) << c.text;
    EXPECT_EQ(json_float(root), c.real) << c.text;
    EXPECT_EQ(json_is_float(root), c.is_float) << c.text;
  }
}

TEST_F(JsonDocTest, StringsAreDecodedAndOutliveTheDocumentWhenCopied) {
  ASSERT_TRUE(json_parse(doc_, "\xEF\xBB\xBF" R"({"k\"ey": "a\n\u00e9\/\"", "": ""})"));
  const jsonnode_t* root = json_root(doc_);
  const jsonnode_t* value = json_member(root, "k\"ey"_str);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(str(json_string(value)), "a\n\xC3\xA9/\"");
  EXPECT_EQ(str(json_name(value)), "k\"ey");
  const jsonnode_t* empty = json_member(root, ""_str);
  // An empty name is a real member name, so the lookup finds a node. The empty string it holds
  // must stay distinct from a missing member.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(json_type(empty), JSONTYPE_String);
  EXPECT_TRUE(string_is_empty(json_string(empty)));

  // Copies taken by either way of copying own their text.
  String copied;
  string_copy(copied, json_string(value));
  String assigned;
  string_assign(assigned, json_name(value));
  // The document is freed before the copies are read, so a copy that still pointed into it would
  // not hold its text reliably.
  json_free(doc_);
  EXPECT_EQ(str(copied), "a\n\xC3\xA9/\"");
  EXPECT_EQ(str(assigned), "k\"ey");
}

TEST_F(JsonDocTest, AccessorsOnMissingOrOtherNodes) {
  ASSERT_TRUE(json_parse(doc_, R"({"A": "x", "n": 5, "list": ["a"]})"));
  const jsonnode_t* root = json_root(doc_);
  EXPECT_EQ(json_member(root, "a"_str), nullptr);  // case-sensitive
  EXPECT_FALSE(json_has_member(root, "a"_str));
  EXPECT_TRUE(json_has_member(root, "A"_str));
  EXPECT_EQ(json_size(root), 0u);  // Objects have no size
  EXPECT_EQ(json_element(root, 0), nullptr);
  const jsonnode_t* n = json_member(root, "n"_str);
  // Asking a node for something of another type gives an empty result: a number has no text, no
  // members and no children, and the string "x" reads as the integer 0.
  EXPECT_TRUE(string_is_empty(json_string(n)));
  EXPECT_EQ(json_member(n, "x"_str), nullptr);
  EXPECT_EQ(json_next(n, nullptr), nullptr);
  EXPECT_EQ(json_int(json_member(root, "A"_str)), 0);
  EXPECT_FALSE(json_is_true(n));

  // A null node is accepted by the accessors below and answers like an empty one. That is what
  // lets a lookup be passed straight into another accessor, as in json_int(json_member(...)),
  // without a check between them.
  const jsonnode_t* none = nullptr;
  EXPECT_EQ(json_type(none), JSONTYPE_None);
  EXPECT_TRUE(string_is_empty(json_name(none)));
  EXPECT_TRUE(string_is_empty(json_string(none)));
  EXPECT_EQ(json_int(none), 0);
  EXPECT_EQ(json_float(none), 0.0f);
  EXPECT_FALSE(json_is_true(none));
  EXPECT_EQ(json_next(none, nullptr), nullptr);
  EXPECT_EQ(json_size(none), 0u);

  jsondoc_t empty;
  json_init(empty);
  // Before any parse there is no node, so the root is null instead of an empty object.
  EXPECT_EQ(json_root(empty), nullptr);
  json_free(empty);
}

TEST_F(JsonDocTest, BufferDecodesBase64Strings) {
  ASSERT_TRUE(json_parse(doc_, R"(["YWJj", "", 5])"));
  buffer_t out;
  buffer_init(out);
  // Base64 packs three bytes into four characters, so "YWJj" decodes to the three bytes "abc".
  ASSERT_TRUE(json_buffer(json_element(json_root(doc_), 0), out));
  ASSERT_EQ(buffer_num_bytes(out), 3u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer_data(out)), 3), "abc");
  // The same buffer still holds "abc" from the call above, so the zero size shows that a refused
  // decode also empties the output. Both an empty string and a number are refused.
  EXPECT_FALSE(json_buffer(json_element(json_root(doc_), 1), out));
  EXPECT_EQ(buffer_num_bytes(out), 0u);
  EXPECT_FALSE(json_buffer(json_element(json_root(doc_), 2), out));
  EXPECT_EQ(buffer_num_bytes(out), 0u);
  buffer_free(out);
}

TEST_F(JsonDocTest, SyntaxErrorsAreLoggedWithTheParsersText) {
  struct Case {
    std::string text;
    const char* error;
    unsigned offset;
  };
  // The offset counts bytes from 0, after any byte order mark: in "[1, 2,]" the closing bracket is
  // at 6. For an escaped NUL or lone low surrogate it points just past the closing quote, because
  // the string is judged once it has been read whole: 9 in the surrogate row and 11 in the NUL
  // row.
  const std::vector<Case> cases = {
      {"", "The document is empty.", 0},
      {" \t\r\n ", "The document is empty.", 5},
      {"\xEF\xBB\xBF", "The document is empty.", 0},
      {"[1, 2,]", "Invalid value.", 6},
      {R"({"a": 1,})", "Missing a name for object member.", 8},
      {"1 2", "The document root must not be followed by other values.", 2},
      {R"({"a" 1})", "Missing a colon after a name of object member.", 5},
      {R"({"a": 1 "b": 2})", "Missing a comma or '}' after an object member.", 8},
      {"[nan]", "Invalid value.", 2},
      {"/* c */ 1", "Invalid value.", 0},
      {R"(["abc)", "Missing a closing quotation mark in string.", 5},
      // The text from the error on is outside text: escaped, on the line
      // that says where, so it can begin no line and hold no control
      // character (shown below as the log writes it).
      {"[1, \x01\n[09:15:12.123      App    Error:  1] FORGED\x1B[31m\x07\r]", "Invalid value.", 4},
      {"{\"a\": 1}\n\xC2\x85\xFF", "The document root must not be followed by other values.", 9},
      {"[\"\\udc00\"]", "A string or name holds an escaped lone surrogate.", 9},
      {"{\"a\\u0000b\": 1}", "A string or name holds an escaped NUL (\\u0000).", 11},
  };
  const std::map<std::string, std::string> shown = {
      {cases[11].text, "\\x01\\n[09:15:12.123      App    Error:  1] FORGED\\x1B[31m\\x07\\r]"},
      {cases[12].text, "\\u0085\\xFF"},  // the line feed is white space after the value
  };
  for (const Case& c : cases) {
    json_free(doc_);
    log_.clear();
    EXPECT_FALSE(json_parse_n(doc_, c.text.data(), c.text.size())) << c.text;
    // Offsets start after the byte order mark, so the mark has to go before the excerpt is cut.
    const std::string body = c.text.size() >= 3 && c.text[0] == '\xEF' ? c.text.substr(3) : c.text;
    const auto escaped = shown.find(c.text);
    // The message quotes at most 80 bytes from the error on. Clamping the offset keeps substr from
    // throwing if it lies beyond the body.
    const std::string expected = std::string("JSON parse failed: ") + c.error + " At character " +
                                 std::to_string(c.offset) + ": " +
                                 (escaped != shown.end() ? escaped->second
                                                         : body.substr(std::min<size_t>(c.offset, body.size()), 80));
    // Comparing whole lists also proves that exactly one line was logged.
    EXPECT_EQ(log_.messages(), std::vector<std::string>{expected}) << c.text;
    // The quiet parse gives the same text to its caller and logs nothing.
    json_free(doc_);
    log_.clear();
    String error;
    EXPECT_FALSE(json_parse_quiet(doc_, c.text.data(), c.text.size(), error)) << c.text;
    EXPECT_EQ(std::string(error.c_str()), expected);
    EXPECT_TRUE(log_.messages().empty()) << c.text;
  }
}

// Every text kept from a document is UTF-8: a name or a string whose bytes are
// not (or whose escapes make a lone surrogate) refuses the whole document.
TEST_F(JsonDocTest, TextThatIsNotUtf8IsRefused) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;  // empty: the text is accepted
  } cases[] = {
      {"bytes FF FE in a string", "[\"\xFF\xFE\"]", "Invalid encoding in string."},
      {"an overlong slash in a name", "{\"a\xC0\xAF\": 1}", "Invalid encoding in string."},
      {"an encoded surrogate", "[\"\xED\xA0\x80\"]", "Invalid encoding in string."},
      {"a cut sequence before the quote", "[\"\xE2\x82\"]", "Invalid encoding in string."},
      {"a lead byte beyond U+10FFFF", "[\"\xF5\x80\x80\x80\"]", "Invalid encoding in string."},
      {"an escaped lone surrogate", R"(["\ud800"])", "The surrogate pair in string is invalid."},
      // A low surrogate alone the reader itself would decode to bytes that
      // are no UTF-8; a NUL no C string, name or file name can carry.
      {"an escaped lone low surrogate", R"(["\udc00"])", "escaped lone surrogate"},
      {"the last low surrogate alone", R"(["a\udfffb"])", "escaped lone surrogate"},
      {"a low surrogate before a high one", R"(["\udc00\ud800"])", "surrogate"},
      {"an escaped lone low surrogate in a name", R"({"\udc00": 1})", "escaped lone surrogate"},
      {"an escaped NUL in a string", R"(["a\u0000b"])", "escaped NUL"},
      {"an escaped NUL in a name", R"({"a\u0000b": 4})", "escaped NUL"},
      {"an escaped NUL alone", R"("\u0000")", "escaped NUL"},
      {"a surrogate pair", R"(["\ud800\udc00"])", ""},
      {"characters of every width", "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\\u00e9\\ud83d\\ude00\"]", ""},
  };
  for (const Case& c : cases) {
    json_free(doc_);
    String error;
    const bool ok = json_parse_quiet(doc_, c.text.data(), c.text.size(), error);
    // Acceptance is decided here. For accepted rows the search below looks for an empty text,
    // which is found in any string, so it proves nothing about them.
    EXPECT_EQ(ok, c.error[0] == 0) << c.what;
    EXPECT_NE(std::string(error.c_str()).find(c.error), std::string::npos) << c.what << ": " << error.c_str();
  }
}

TEST_F(JsonDocTest, NodesBeforeAnErrorStayUntilFreed) {
  // The error comes after four nodes: the root, "a", "b" and the 1. They stay readable through the
  // accessors, so a non-null root does not mean that the parse succeeded; only the return value
  // does.
  EXPECT_FALSE(json_parse(doc_, R"({"a": "kept", "b": [1, })"));
  ASSERT_GE(array_size(doc_.nodes), 4u);
  EXPECT_EQ(str(json_string(json_member(json_root(doc_), "a"_str))), "kept");
}

TEST_F(JsonDocTest, NestingIsLimited) {
  // Exactly the limit parses; one more level is an error, for Arrays and Objects.
  std::string deepest(JSON_MAX_DEPTH, '[');
  deepest += std::string(JSON_MAX_DEPTH, ']');
  EXPECT_TRUE(json_parse(doc_, deepest.c_str()));
  // Each level adds one node and the innermost array is empty, so the node count equals the depth.
  EXPECT_EQ(array_size(doc_.nodes), JSON_MAX_DEPTH);

  std::string objects;
  // The loop includes its upper bound and so opens JSON_MAX_DEPTH + 1 objects, one too many.
  for (uint32_t i = 0; i <= JSON_MAX_DEPTH; ++i) objects += R"({"a":)";
  objects += "1";
  objects += std::string(JSON_MAX_DEPTH + 1, '}');
  json_free(doc_);
  log_.clear();
  EXPECT_FALSE(json_parse(doc_, objects.c_str()));
  const std::vector<std::string> lines = log_.messages();
  // Two lines are logged: the first names the nesting limit, and the second is the parser's
  // general message that its handler stopped it.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "JSON nesting deeper than 256 levels");
  // Searching backwards from position 0 makes this a prefix test, which leaves the offset and the
  // quoted text open.
  EXPECT_EQ(lines[1].rfind("JSON parse failed: Terminate parsing due to Handler error. At character ", 0), 0u)
      << lines[1];
  json_free(doc_);
  log_.clear();
  String error;
  EXPECT_FALSE(json_parse_quiet(doc_, objects.data(), objects.size(), error));
  // The quiet parse joins the same two lines with a line feed, and json_error_is_too_deep has to
  // recognise the result.
  EXPECT_EQ(std::string(error.c_str()), lines[0] + "\n" + lines[1]);
  EXPECT_TRUE(json_error_is_too_deep(error));
  EXPECT_TRUE(log_.messages().empty());
  // Any other error is not one of depth, a deep text cut short included.
  json_free(doc_);
  // Dropping the last byte removes one closing bracket. The text reaches the limit without passing
  // it, so the failure is about the missing bracket.
  EXPECT_FALSE(json_parse_quiet(doc_, deepest.data(), deepest.size() - 1, error));
  EXPECT_FALSE(json_error_is_too_deep(error)) << error.c_str();
}

TEST_F(JsonDocTest, AMillionOpeningBracketsAreRefusedCleanly) {
  const std::string arrays(1000000, '[');
  EXPECT_FALSE(json_parse(doc_, arrays.c_str()));
  // The bound on nodes shows that parsing stopped at the limit and did not first store a node for
  // each of the million brackets.
  EXPECT_LE(array_size(doc_.nodes), JSON_MAX_DEPTH);

  std::string mixed;
  // Each round opens an object and an array, so the limit must count both kinds together.
  for (int i = 0; i < 500000; ++i) mixed += R"({"a":[)";
  json_free(doc_);
  EXPECT_FALSE(json_parse(doc_, mixed.c_str()));
  // The log is not cleared between the two parses, so the count of 2 means one depth message from
  // each.
  EXPECT_EQ(log_.count("JSON nesting deeper than 256 levels"), 2u);
}

TEST_F(JsonDocTest, ScopeHolderFreesItsDocument) {
  // Leaks would fail the fixture's teardown.
  JsonDocument holder;
  // The holder has its own document, separate from doc_, and the test calls no json_free for it:
  // its destructor has to release the nodes.
  ASSERT_TRUE(holder.parse(R"({"k": ["v", "w"]})"_str));
  EXPECT_EQ(json_size(json_member(holder.root(), "k"_str)), 2u);
}

}  // namespace

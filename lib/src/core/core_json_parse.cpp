// Parsing JSON text into a document. The text is copied once into the
// document's own block and parsed in place, so every decoded name and string
// stays in that block and the nodes only refer to it. RapidJSON's iterative
// reader keeps its state on the heap, and the handler below refuses nesting
// beyond JSON_MAX_DEPTH, so no input reaches a deep recursion: a document of a
// million opening brackets is an ordinary parse error.
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "ob/core/core_json.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_utf8.h"

namespace {

// Every text this program keeps is UTF-8: a string whose bytes are not is
// refused here, before it can reach a name, a file name or a reply.
constexpr unsigned kParseFlags =
    rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

// The line that says a text nested too deep, first of a quiet parse's error.
#define OB_JSON_TOO_DEEP "JSON nesting deeper than %u levels"

// Node indexes are signed 32-bit, and a node needs at least one character.
constexpr uint64_t kMaxTextBytes = 0x7ffffffeu;

string_t text_reference(const char* text, uint32_t length) {
  string_t s;
  if (length == 0) return s;
  s.cstr = text;
  s.length = length;
  s.tag = memory_tag("str");
  s.flags = STRINGFLAG_DoNotShare | STRINGFLAG_Grow;
  return s;
}

int64_t truncate_to_int64(double d) {
  if (d >= 9223372036854775808.0) return INT64_MAX;
  if (d <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(d);
}

float nearest_float(double d) {
  constexpr double kMax = 3.4028234663852886e38;  // FLT_MAX
  if (d > kMax) return HUGE_VALF;
  if (d < -kMax) return -HUGE_VALF;
  return static_cast<float>(d);
}

// Builds nodes from the reader's events. Open containers are tracked in a fixed
// stack of JSON_MAX_DEPTH links, so the handler never allocates for nesting.
class NodeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, NodeBuilder> {
 public:
  NodeBuilder(jsondoc_t& doc, uint64_t expected_nodes) : doc_(doc) {
    if (expected_nodes < 16) expected_nodes = 16;
    if (array_reserve(doc_.nodes, expected_nodes, &nodes_)) capacity_ = expected_nodes;
  }

  // Makes the nodes written so far the document's nodes.
  void finish() {
    if (nodes_ != nullptr) array_resize(doc_.nodes, size_);
  }

  bool too_deep() const { return too_deep_; }
  // Why a decoded string or name was refused, or null.
  const char* bad_text() const { return bad_text_; }

  bool Null() { return append(JSONTYPE_Null) != nullptr; }
  bool Bool(bool b) { return append(b ? JSONTYPE_True : JSONTYPE_False) != nullptr; }
  bool Int(int i) { return integer(i, static_cast<float>(i)); }
  bool Uint(unsigned u) { return integer(u, static_cast<float>(u)); }
  bool Int64(int64_t i) { return integer(i, static_cast<float>(i)); }
  // Above the signed range the bits are kept (2^64 - 1 reads as -1).
  bool Uint64(uint64_t u) { return integer(static_cast<int64_t>(u), static_cast<float>(u)); }
  bool Double(double d) {
    jsonnode_t* node = append(JSONTYPE_Number);
    if (node == nullptr) return false;
    node->integer = truncate_to_int64(d);
    node->real = nearest_float(d);
    node->is_float = true;
    return true;
  }
  bool RawNumber(const char*, rapidjson::SizeType, bool) {
    OB_ASSERT(false);  // not requested by the parse flags
    return false;
  }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    if (!is_text(text, length)) return false;
    jsonnode_t* node = append(JSONTYPE_String);
    if (node == nullptr) return false;
    node->string = text_reference(text, length);
    return true;
  }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    if (!is_text(text, length)) return false;
    name_ = text;
    name_length_ = length;
    return true;
  }
  bool StartObject() { return open(JSONTYPE_Object); }
  bool EndObject(rapidjson::SizeType member_count) { return close(member_count); }
  bool StartArray() { return open(JSONTYPE_Array); }
  bool EndArray(rapidjson::SizeType element_count) { return close(element_count); }

 private:
  struct Link {
    int32_t container;
    int32_t last;  // last child so far, -1 for none
    uint32_t size;
  };

  // The bytes are checked for UTF-8 before decoding; what an escape makes is
  // checked here, by the rule every reader of outside text follows: a NUL
  // (an escaped zero) or a lone low surrogate (which the reader itself lets
  // through) would reach names and files as text that is none.
  bool is_text(const char* text, rapidjson::SizeType length) {
    if (utf8_is_text(text, length)) return true;
    bad_text_ = std::memchr(text, 0, length) != nullptr ? "A string or name holds an escaped NUL (\\u0000)."
                                                        : "A string or name holds an escaped lone surrogate.";
    return false;
  }

  bool integer(int64_t value, float real) {
    jsonnode_t* node = append(JSONTYPE_Number);
    if (node == nullptr) return false;
    node->integer = value;
    node->real = real;
    return true;
  }

  bool open(uint8_t type) {
    if (depth_ >= JSON_MAX_DEPTH) {
      too_deep_ = true;
      return false;
    }
    if (append(type) == nullptr) return false;
    links_[depth_++] = Link{static_cast<int32_t>(size_ - 1), -1, 0};
    return true;
  }

  bool close(uint32_t count) {
    if (!OB_ASSERT(depth_ > 0)) return false;
    const Link& link = links_[--depth_];
    jsonnode_t* val = nodes_ + link.container;
    OB_ASSERT(link.size == count);
    val->count = link.size;
    return true;
  }

  // Appends one node, takes the pending member name and links it into the open
  // container; null when the node array cannot grow.
  jsonnode_t* append(uint8_t type) {
    if (size_ == capacity_ && !grow()) return nullptr;
    const int32_t index = static_cast<int32_t>(size_);
    jsonnode_t* node = nodes_ + size_++;
    *node = jsonnode_t{};
    node->document = &doc_;
    node->next = -1;
    node->first_child = -1;
    node->type = type;
    if (name_ != nullptr) {
      node->name = text_reference(name_, name_length_);
      name_ = nullptr;
    }
    if (depth_ > 0) {
      Link& link = links_[depth_ - 1];
      if (link.last < 0) {
        nodes_[link.container].first_child = index;
      } else {
        nodes_[link.last].next = index;
      }
      link.last = index;
      link.size += 1;
    }
    return node;
  }

  bool grow() {
    if (capacity_ >= static_cast<uint64_t>(INT32_MAX)) return false;
    uint64_t capacity = capacity_ < 16 ? 16 : capacity_ * 2;
    if (capacity > static_cast<uint64_t>(INT32_MAX)) capacity = INT32_MAX;
    // The array copies only its valid elements when it moves them.
    array_resize(doc_.nodes, size_);
    jsonnode_t* nodes = nullptr;
    if (!array_reserve(doc_.nodes, capacity, &nodes)) return false;
    nodes_ = nodes;
    capacity_ = capacity;
    return true;
  }

  jsondoc_t& doc_;
  jsonnode_t* nodes_ = nullptr;
  uint64_t size_ = 0;
  uint64_t capacity_ = 0;
  const char* name_ = nullptr;
  uint32_t name_length_ = 0;
  uint32_t depth_ = 0;
  bool too_deep_ = false;
  const char* bad_text_ = nullptr;
  Link links_[JSON_MAX_DEPTH];
};

// Why a text was refused goes to the log, or to the caller's string when the
// caller logs it itself (one that hears from outside senders holds repeated
// lines back).
void report(string_t* error, const char* format, ...) __attribute__((format(printf, 2, 3)));
void report(string_t* error, const char* format, ...) {
  va_list args;
  va_start(args, format);
  if (error != nullptr) {
    string_vprintf(*error, format, args);
  } else {
    log_vprintf(LOGLEVEL_Error, LOGCATEGORY_General, format, args);
  }
  va_end(args);
}

// At most 80 bytes of the text from the error on, never half a character, its
// control characters escaped, on the line that says where (the text need not
// end with a NUL here): the text is outside text and never a line of its own.
// `before` is a line of its own ahead of it, or empty.
void report_parse_error(string_t* error, const char* before, const char* what, uint64_t offset, const char* text,
                        uint64_t length) {
  if (offset > length) offset = length;
  const String shown = log_cut(text + offset, log_cut_length(text + offset, length - offset, 80), 320);
  report(error, "%sJSON parse failed: %s At character %llu: %s", before, what, static_cast<unsigned long long>(offset),
         shown.c_str());
}

// text holds length bytes without a NUL among them.
bool parse(jsondoc_t& doc, const char* text, uint64_t length, string_t* error) {
  if (!OB_ASSERT(array_is_empty(doc.nodes) && doc.text == nullptr)) {
    json_free(doc);
    json_init(doc);
  }
  if (length >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF) {
    text += 3;
    length -= 3;
  }
  if (length > kMaxTextBytes) {
    report(error, "JSON parse failed: text of %llu bytes is too large", static_cast<unsigned long long>(length));
    return false;
  }

  char* copy = static_cast<char*>(memory_alloc(length + 1, 1, memory_tag("jsn"), 0));
  if (copy == nullptr) {
    report(error, "JSON parse failed: no memory for %llu bytes", static_cast<unsigned long long>(length));
    return false;
  }
  memcpy(copy, text, length);
  copy[length] = 0;
  doc.text = copy;

  // About one value per 12 characters in typical texts, and no more than a
  // modest start for large ones: the array grows with what is really there.
  NodeBuilder builder(doc, length / 12 < 1024 ? length / 12 : 1024);
  rapidjson::InsituStringStream stream(copy);
  rapidjson::Reader reader;
  const rapidjson::ParseResult result = reader.Parse<kParseFlags>(stream, builder);
  builder.finish();
  if (!result.IsError()) return true;

  // The iterative reader reports a first character that starts no value as an
  // empty document; the text is not empty, so say what is wrong with it.
  rapidjson::ParseErrorCode code = result.Code();
  if (code == rapidjson::kParseErrorDocumentEmpty && result.Offset() < length) code = rapidjson::kParseErrorValueInvalid;
  String deep;
  if (builder.too_deep() && error == nullptr) report(nullptr, OB_JSON_TOO_DEEP, JSON_MAX_DEPTH);
  if (builder.too_deep() && error != nullptr) string_printf(deep, OB_JSON_TOO_DEEP "\n", JSON_MAX_DEPTH);
  const char* what = builder.bad_text() != nullptr ? builder.bad_text() : rapidjson::GetParseError_En(code);
  report_parse_error(error, deep.c_str(), what, result.Offset(), text, length);
  return false;
}

}  // namespace

bool json_parse_n(jsondoc_t& doc, const char* text, uint64_t length) {
  if (text == nullptr) return parse(doc, "", 0, nullptr);
  const void* nul = memchr(text, 0, length);
  if (nul != nullptr) length = static_cast<uint64_t>(static_cast<const char*>(nul) - text);
  return parse(doc, text, length, nullptr);
}

bool json_parse_quiet(jsondoc_t& doc, const char* text, uint64_t length, string_t& error) {
  string_clear(error);
  if (text == nullptr) return parse(doc, "", 0, &error);
  const void* nul = memchr(text, 0, length);
  if (nul != nullptr) length = static_cast<uint64_t>(static_cast<const char*>(nul) - text);
  return parse(doc, text, length, &error);
}

bool json_error_is_too_deep(const string_t& error) {
  String deep;
  string_printf(deep, OB_JSON_TOO_DEEP "\n", JSON_MAX_DEPTH);
  const uint64_t n = string_length(deep);
  return string_length(error) >= n && std::memcmp(string_cstr(error), string_cstr(deep), n) == 0;
}

bool json_parse(jsondoc_t& doc, const char* text) {
  if (text == nullptr) return parse(doc, "", 0, nullptr);
  return parse(doc, text, strlen(text), nullptr);
}

// A string_t's text ends with a NUL at length; an embedded NUL ends it earlier.
bool json_parse_string(jsondoc_t& doc, const string_t& text) { return json_parse(doc, text.cstr); }

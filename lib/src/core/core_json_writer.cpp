// The JSON text writer: our block chain decides what may be written where, and
// RapidJSON's writers format it (escaping, the shortest round-trip doubles, the
// pretty form) into one growable output buffer. Every misuse is refused before
// RapidJSON sees it, so its own assertions never fire and a refused call writes
// nothing.
#include <rapidjson/prettywriter.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ob/core/core_base64.h"
#include "ob/core/core_json.h"
#include "ob/core/core_utf8.h"

namespace ob_json_detail {

// The output buffer. Every write checks its room, so a failed growth cannot
// write past the end: the text is marked failed and the rest is dropped.
class OutStream {
 public:
  typedef char Ch;
  OutStream() = default;
  OutStream(const OutStream&) = delete;
  OutStream& operator=(const OutStream&) = delete;
  ~OutStream() { std::free(begin_); }

  void Put(char c) {
    if (cur_ == end_ && !grow(1)) return;
    *cur_++ = c;
  }
  void Flush() {}
  void put_reserved(char c) {
    if (cur_ != end_) {
      *cur_++ = c;
    } else {
      failed_ = true;
    }
  }
  // Room for n bytes written through the returned pointer (null when the
  // buffer cannot grow), then advance to where the writing ended.
  char* reserve_ptr(size_t n) { return reserve(n) ? cur_ : nullptr; }
  void advance_to(char* end) { cur_ = end; }

  bool reserve(size_t n) { return static_cast<size_t>(end_ - cur_) >= n || grow(n); }
  void clear() {
    cur_ = begin_;
    failed_ = false;
  }
  // NUL-terminates the text written so far (not counted in its size).
  bool terminate() {
    if (!reserve(1)) return false;
    *cur_ = 0;
    return true;
  }
  const char* data() const { return begin_; }
  size_t size() const { return static_cast<size_t>(cur_ - begin_); }
  bool failed() const { return failed_; }

 private:
  bool grow(size_t n) {
    if (failed_) return false;
    const size_t size = this->size();
    const size_t capacity = static_cast<size_t>(end_ - begin_);
    size_t wanted = capacity < 256 ? 256 : capacity * 2;
    if (wanted - size < n) wanted = size + n;
    char* bytes = static_cast<char*>(std::realloc(begin_, wanted));
    if (bytes == nullptr) {
      failed_ = true;
      return false;
    }
    begin_ = bytes;
    cur_ = bytes + size;
    end_ = bytes + wanted;
    return true;
  }

  char* begin_ = nullptr;
  char* cur_ = nullptr;
  char* end_ = nullptr;
  bool failed_ = false;
};

// Found by RapidJSON's writers through argument-dependent lookup: bulk writes
// reserve once, then write without growing; after a failed reserve the bytes
// beyond the room are dropped (the text is already marked failed).
inline void PutReserve(OutStream& stream, size_t count) { stream.reserve(count); }
inline void PutUnsafe(OutStream& stream, char c) { stream.put_reserved(c); }

}  // namespace ob_json_detail

using ob_json_detail::OutStream;

// Strings are most of what the system writes. RapidJSON's own loop goes through
// the stream byte by byte; this one escapes exactly as it does (quotation mark
// and backslash with a backslash; \b \t \n \f \r; other bytes below 0x20 as
// \u00XX in upper-case hex; everything else as it is) but writes through a
// local pointer into room reserved once, and it never writes a byte sequence
// that is not UTF-8.
template <>
bool rapidjson::Writer<OutStream>::WriteString(const char* str, rapidjson::SizeType length) {
  static const char kHex[] = "0123456789ABCDEF";
  static const char kEscape[256] = {
      'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'b', 't', 'n', 'u', 'f', 'r', 'u', 'u',  // 00
      'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u', 'u',  // 10
      0,   0,   '"', 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    // 20
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    // 30
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,    // 40
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   '\\', 0,  0,   0,   // 50
  };
  char* out = os_->reserve_ptr(2 + static_cast<size_t>(length) * 6);
  if (out == nullptr) return false;
  *out++ = '"';
  for (const char* end = str + length; str != end; ++str) {
    const unsigned char c = static_cast<unsigned char>(*str);
    if (RAPIDJSON_UNLIKELY(c >= 0x80)) {
      // A text is written as valid UTF-8 whatever its source (a camera's
      // string, a file name): each ill-formed part becomes U+FFFD.
      uint32_t codepoint = 0;
      bool valid = false;
      const size_t taken = utf8_decode_strict(str, end, codepoint, valid);
      if (valid) {
        std::memcpy(out, str, taken);
        out += taken;
      } else {
        *out++ = '\xEF';
        *out++ = '\xBF';
        *out++ = '\xBD';
      }
      str += taken - 1;
      continue;
    }
    const char escape = kEscape[c];
    if (RAPIDJSON_LIKELY(escape == 0)) {
      *out++ = static_cast<char>(c);
      continue;
    }
    *out++ = '\\';
    *out++ = escape;
    if (escape == 'u') {
      *out++ = '0';
      *out++ = '0';
      *out++ = kHex[c >> 4];
      *out++ = kHex[c & 0xF];
    }
  }
  *out++ = '"';
  os_->advance_to(out);
  return true;
}

struct jsonwriter_impl_t {
  jsonwriter_impl_t() : compact(stream), pretty(stream) {}

  OutStream stream;
  rapidjson::Writer<OutStream> compact;
  rapidjson::PrettyWriter<OutStream> pretty;
  string_t scratch;  // base64 text of raw values, reused until unlock
};

namespace {

constexpr string_t kEmptyText = STRING_CONST("");

bool fits(const string_t& text) { return text.length <= UINT32_MAX; }
rapidjson::SizeType size_of(const string_t& text) { return static_cast<rapidjson::SizeType>(text.length); }

// Runs fn on the writer of the current text's form; false also when the output
// buffer could not grow.
template <class Fn>
bool write(jsonwriter_t& obj, Fn&& fn) {
  const bool ok = obj.pretty ? fn(obj.impl->pretty) : fn(obj.impl->compact);
  return ok && !obj.impl->stream.failed();
}

bool in_object(const jsonwriter_t& obj, const string_t& name) {
  return OB_ASSERT(obj.is_locked) && obj.block != nullptr && obj.block->kind == JSONTYPE_Object && fits(name);
}

bool in_array(const jsonwriter_t& obj) {
  return OB_ASSERT(obj.is_locked) && obj.block != nullptr && obj.block->kind == JSONTYPE_Array;
}

// The base64 text of a buffer (empty for no bytes) in the writer's scratch.
bool encode(jsonwriter_t& obj, const buffer_t& value) {
  string_t& text = obj.impl->scratch;
  if (buffer_num_bytes(value) == 0 || buffer_data(value) == nullptr) {
    string_clear(text);
    return true;
  }
  return base64_encode(text, value) && fits(text);
}

}  // namespace

jsonwriter_t::jsonwriter_t() : impl(new jsonwriter_impl_t) {
  string_init(impl->scratch);
  jsonwriter_init(*this);
}

jsonwriter_t::~jsonwriter_t() {
  string_free(impl->scratch);
  delete impl;
}

void jsonwriter_init(jsonwriter_t& obj) {
  string_init(obj.text);
  obj.block = nullptr;
  obj.depth = 0;
  obj.is_locked = false;
  obj.pretty = true;
}

void jsonwriter_lock(jsonwriter_t& obj) {
  OB_ASSERT(obj.is_locked == false);
  string_init(obj.text);
  obj.impl->stream.clear();
  obj.impl->compact.Reset(obj.impl->stream);
  obj.impl->pretty.Reset(obj.impl->stream);
  obj.impl->pretty.SetIndent(' ', 4);
  obj.impl->pretty.SetFormatOptions(rapidjson::kFormatSingleLineArray);
  obj.block = nullptr;
  obj.depth = 0;
  obj.is_locked = true;
  obj.pretty = true;
}

void jsonwriter_unlock(jsonwriter_t& obj) {
  OB_ASSERT(obj.is_locked);
  string_init(obj.text);
  obj.impl->stream.clear();
  // The scratch is core memory: released here, so a writer that outlives the
  // core context holds none.
  string_free(obj.impl->scratch);
  string_init(obj.impl->scratch);
  obj.block = nullptr;
  obj.depth = 0;
  obj.is_locked = false;
}

bool jsonwriter_begin_member(jsonwriter_t& obj, uint8_t kind, jsonwriter_block_t& block, const string_t& name,
                             bool pretty) {
  if (!OB_ASSERT(obj.is_locked)) return false;
  if (!OB_ASSERT(&block != obj.block)) return false;
  if (kind != JSONTYPE_Object && kind != JSONTYPE_Array) return false;
  if (obj.depth >= JSON_MAX_DEPTH) return false;
  const bool is_object = kind == JSONTYPE_Object;
  bool ok = false;
  if (obj.block == nullptr) {
    // One root per text.
    if (obj.impl->compact.IsComplete() || obj.impl->pretty.IsComplete() || obj.impl->stream.size() != 0) return false;
    obj.pretty = pretty;
    ok = write(obj, [&](auto& w) { return is_object ? w.StartObject() : w.StartArray(); });
  } else if (obj.block->kind == JSONTYPE_Object) {
    if (name.length == 0 || !fits(name)) return false;
    ok = write(obj, [&](auto& w) {
      return w.Key(name.cstr, size_of(name)) && (is_object ? w.StartObject() : w.StartArray());
    });
  } else {
    if (name.length != 0) return false;
    ok = write(obj, [&](auto& w) { return is_object ? w.StartObject() : w.StartArray(); });
  }
  // Linked even when the buffer failed, so the caller's ends stay balanced.
  block.previous = obj.block;
  block.kind = kind;
  obj.block = &block;
  obj.depth += 1;
  return ok;
}

bool jsonwriter_begin(jsonwriter_t& obj, uint8_t kind, jsonwriter_block_t& block, bool pretty) {
  return jsonwriter_begin_member(obj, kind, block, kEmptyText, pretty);
}

const string_t& jsonwriter_end(jsonwriter_t& obj) {
  if (!OB_ASSERT(obj.is_locked)) return kEmptyText;
  if (!OB_ASSERT(obj.block != nullptr)) return kEmptyText;
  const bool is_object = obj.block->kind == JSONTYPE_Object;
  write(obj, [&](auto& w) { return is_object ? w.EndObject() : w.EndArray(); });
  obj.block = obj.block->previous;
  obj.depth -= 1;
  if (obj.block != nullptr) return kEmptyText;
  OutStream& stream = obj.impl->stream;
  if (stream.failed() || !stream.terminate()) {
    string_init(obj.text);
    return kEmptyText;
  }
  string_set_reference(obj.text, stream.data(), stream.size());
  return obj.text;
}

// --- members ------------------------------------------------------------------

bool jsonwriter_add_str(jsonwriter_t& obj, const string_t& name, const string_t& value) {
  if (!in_object(obj, name) || !fits(value)) return false;
  return write(obj, [&](auto& w) { return w.Key(name.cstr, size_of(name)) && w.String(value.cstr, size_of(value)); });
}

bool jsonwriter_add_int(jsonwriter_t& obj, const string_t& name, int64_t value) {
  if (!in_object(obj, name)) return false;
  return write(obj, [&](auto& w) { return w.Key(name.cstr, size_of(name)) && w.Int64(value); });
}

bool jsonwriter_add_float(jsonwriter_t& obj, const string_t& name, float value) {
  if (!in_object(obj, name) || !std::isfinite(value)) return false;
  return write(obj, [&](auto& w) { return w.Key(name.cstr, size_of(name)) && w.Double(value); });
}

bool jsonwriter_add_bool(jsonwriter_t& obj, const string_t& name, bool value) {
  if (!in_object(obj, name)) return false;
  return write(obj, [&](auto& w) { return w.Key(name.cstr, size_of(name)) && w.Bool(value); });
}

bool jsonwriter_add_raw(jsonwriter_t& obj, const string_t& name, const buffer_t& value) {
  if (!in_object(obj, name) || !encode(obj, value)) return false;
  const string_t& text = obj.impl->scratch;
  return write(obj, [&](auto& w) { return w.Key(name.cstr, size_of(name)) && w.String(text.cstr, size_of(text)); });
}

// --- elements -----------------------------------------------------------------

bool jsonwriter_push_str(jsonwriter_t& obj, const string_t& value) {
  if (!in_array(obj) || !fits(value)) return false;
  return write(obj, [&](auto& w) { return w.String(value.cstr, size_of(value)); });
}

bool jsonwriter_push_int(jsonwriter_t& obj, int64_t value) {
  if (!in_array(obj)) return false;
  return write(obj, [&](auto& w) { return w.Int64(value); });
}

bool jsonwriter_push_float(jsonwriter_t& obj, float value) {
  if (!in_array(obj) || !std::isfinite(value)) return false;
  return write(obj, [&](auto& w) { return w.Double(value); });
}

bool jsonwriter_push_bool(jsonwriter_t& obj, bool value) {
  if (!in_array(obj)) return false;
  return write(obj, [&](auto& w) { return w.Bool(value); });
}

bool jsonwriter_push_raw(jsonwriter_t& obj, const buffer_t& value) {
  if (!in_array(obj) || !encode(obj, value)) return false;
  const string_t& text = obj.impl->scratch;
  return write(obj, [&](auto& w) { return w.String(text.cstr, size_of(text)); });
}

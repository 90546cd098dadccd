// The lenient UTF-8 iterator, a strict validator and the UTF-8 / UTF-16
// conversions, which replace ill-formed input by U+FFFD.
#include "ob/core/core_utf8.h"

#include <cstring>

#include "ob/core/core_assert.h"

// The iterator's reports name the broken rule as the assertion text.
#define UTF8_REPORT_MALFORMED() assert_failed(__FILE__ ":" OB_ASSERT_STR(__LINE__) ": ASSERT: malformed utf8 string\n")

namespace {

// Decodes the code point starting at text[offset]. Wrong continuation bytes are
// reported and decoded all the same; a NUL inside the sequence or a lead byte
// F8-FF is reported and gives false. A NUL lead byte gives false silently.
bool decode_at(const char* text, uint64_t offset, uint32_t& codepoint, uint64_t& num_bytes) {
  const unsigned char* cstr = reinterpret_cast<const unsigned char*>(text) + offset;
  const unsigned lead = cstr[0];
  if (lead == 0) return false;
  if (lead < 0x80) {
    codepoint = lead;
    num_bytes = 1;
    return true;
  }
  uint64_t n;
  uint32_t c;
  if (lead < 0xE0) {  // also a stray continuation byte 80-BF
    n = 2;
    c = lead & 0x1F;
  } else if (lead < 0xF0) {
    n = 3;
    c = lead & 0x0F;
  } else if (lead < 0xF8) {
    n = 4;
    c = lead & 0x07;
  } else {
    UTF8_REPORT_MALFORMED();
    return false;
  }
  if (cstr[1] == 0) {
    UTF8_REPORT_MALFORMED();
    return false;
  }
  OB_ASSERT((cstr[1] & 0xC0) == 0x80);
  c = (c << 6) | (cstr[1] & 0x3F);
  if (n >= 3) {
    if (cstr[2] == 0) {
      UTF8_REPORT_MALFORMED();
      return false;
    }
    OB_ASSERT((cstr[2] & 0xC0) == 0x80);
    c = (c << 6) | (cstr[2] & 0x3F);
  }
  if (n == 4) {
    if (cstr[3] == 0) {
      UTF8_REPORT_MALFORMED();
      return false;
    }
    OB_ASSERT((cstr[3] & 0xC0) == 0x80);
    c = (c << 6) | (cstr[3] & 0x3F);
  }
  codepoint = c;
  num_bytes = n;
  return true;
}

bool is_continuation(unsigned char c) { return c >= 0x80 && c < 0xC0; }

// Moves the iterator onto the code point at offset; it stays where it was when
// that cannot be decoded.
bool move_to(utf8iter_t& obj, uint64_t offset) {
  uint32_t codepoint;
  uint64_t num_bytes;
  if (!decode_at(obj.text, offset, codepoint, num_bytes)) return false;
  obj.codepoint = codepoint;
  obj.offset = offset;
  obj.num_bytes = num_bytes;
  return true;
}

}  // namespace

void utf8_iter_init(utf8iter_t& obj) { obj = utf8iter_t{}; }

void utf8_iter_free(utf8iter_t& obj) { (void)obj; }

bool utf8_begin(utf8iter_t& obj, const char* text, uint64_t offset) {
  obj = utf8iter_t{};
  if (text == nullptr || text[0] == 0) return false;
  obj.text = text;
  obj.offset = offset;
  if (text[offset] == 0) return utf8_prev(obj);
  return decode_at(text, offset, obj.codepoint, obj.num_bytes);
}

bool utf8_next(utf8iter_t& obj) {
  if (obj.text == nullptr) return false;
  const uint64_t next = obj.offset + obj.num_bytes;
  return move_to(obj, next);
}

bool utf8_prev(utf8iter_t& obj) {
  if (obj.text == nullptr || obj.offset == 0) return false;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(obj.text);
  uint64_t pos = obj.offset - 1;
  int continuations = 0;
  while (is_continuation(bytes[pos])) {
    ++continuations;
    if (pos == 0 || continuations == 4) {
      UTF8_REPORT_MALFORMED();
      return false;
    }
    --pos;
  }
  return move_to(obj, pos);
}

// --- strict decoding ----------------------------------------------------------
// Well-formed sequences are exactly those of the Unicode standard (shortest
// form, no surrogates, at most U+10FFFF). An ill-formed sequence is replaced by
// one U+FFFD per maximal subpart: the replacement never swallows the byte that
// shows the sequence to be broken, so a valid character behind it survives.

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// Decodes one code point from [p, end) (p < end). Returns the bytes consumed;
// `codepoint` is the value, or kReplacement with `valid` false.
size_t decode_strict(const unsigned char* p, const unsigned char* end, uint32_t& codepoint, bool& valid) {
  const unsigned c = p[0];
  valid = false;
  codepoint = kReplacement;
  if (c < 0x80) {
    codepoint = c;
    valid = true;
    return 1;
  }
  size_t n;
  uint32_t cp;
  unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
    if (c == 0xE0) lo = 0xA0;  // shortest form
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
    if (c == 0xF0) lo = 0x90;  // shortest form
    if (c == 0xF4) hi = 0x8F;  // at most U+10FFFF
  } else {
    return 1;  // C0, C1, F5-FF and stray continuation bytes
  }
  for (size_t i = 1; i < n; ++i) {
    if (p + i >= end) return i;
    const unsigned b = p[i];
    if (b < (i == 1 ? lo : 0x80u) || b > (i == 1 ? hi : 0xBFu)) return i;
    cp = (cp << 6) | (b & 0x3F);
  }
  codepoint = cp;
  valid = true;
  return n;
}

// Hands each code point of [begin, end) to emit, ill-formed parts as U+FFFD.
template <typename Emit>
void decode_each(const char* begin, const char* end, Emit emit) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(begin);
  const unsigned char* e = reinterpret_cast<const unsigned char*>(end);
  while (p < e) {
    uint32_t cp;
    bool valid;
    p += decode_strict(p, e, cp, valid);
    emit(cp);
  }
}

void encode_utf8(uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

size_t utf8_decode_strict(const char* p, const char* end, uint32_t& codepoint, bool& valid) {
  return decode_strict(reinterpret_cast<const unsigned char*>(p), reinterpret_cast<const unsigned char*>(end),
                       codepoint, valid);
}

bool utf8_is_valid(const char* bytes, size_t count) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes);
  const unsigned char* end = p + count;
  while (p < end) {
    if (*p < 0x80) {  // ASCII runs are the common case
      ++p;
      continue;
    }
    uint32_t cp;
    bool valid;
    p += decode_strict(p, end, cp, valid);
    if (!valid) return false;
  }
  return true;
}

bool utf8_is_text(const char* bytes, size_t count) {
  return count == 0 || (std::memchr(bytes, 0, count) == nullptr && utf8_is_valid(bytes, count));
}

std::string utf8_repair(const char* begin, const char* end) {
  std::string out;
  out.reserve(static_cast<size_t>(end - begin));
  decode_each(begin, end, [&out](uint32_t cp) { encode_utf8(cp, out); });
  return out;
}

std::string utf16_to_utf8(const char16_t* begin, const char16_t* end) {
  std::string out;
  out.reserve(static_cast<size_t>(end - begin));
  for (const char16_t* p = begin; p < end; ++p) {
    uint32_t cp = *p;
    if (cp >= 0xD800 && cp <= 0xDBFF && p + 1 < end && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (p[1] - 0xDC00);
      ++p;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;  // unpaired: the unit after it is kept
    }
    encode_utf8(cp, out);
  }
  return out;
}

std::u16string utf8_to_utf16(const char* begin, const char* end) {
  std::u16string out;
  out.reserve(static_cast<size_t>(end - begin));
  decode_each(begin, end, [&out](uint32_t cp) {
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  });
  return out;
}

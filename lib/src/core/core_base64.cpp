// Base64 (RFC 4648 standard alphabet with padding).
#include "ob/core/core_base64.h"

#include "ob/core/core_assert.h"
#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Decoding values of the 128 ASCII characters; every character outside the
// alphabet (padding included) decodes as 0.
struct DecodeTable {
  uint8_t value[128] = {};
  constexpr DecodeTable() {
    // Runs at compile time and inverts kAlphabet: 'A' gets 0, 'B' gets 1 and '/' gets 63.
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<uint8_t>(i);
  }
};
constexpr DecodeTable kDecode;

// Bytes above 127 come from outside input: they decode as 0 like any other
// character outside the alphabet instead of indexing past the table.
inline uint32_t decode_char(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u < 128 ? kDecode.value[u] : 0;
}

}  // namespace

bool base64_encode_bytes(string_t& obj, const void* bytes, uint64_t count) {
  // Cleared first, so empty input leaves an empty string along with the false result.
  string_clear(obj);
  if (bytes == nullptr || count == 0) return false;
  const uint8_t* src = static_cast<const uint8_t*>(bytes);
  // Each started group of three bytes takes four characters: 3 bytes give 4, and 4 bytes give 8.
  const uint64_t num_chars = (count + 2) / 3 * 4;
  char* dst = nullptr;
  if (!string_lock(obj, num_chars, &dst)) return false;
  uint64_t i = 0;
  uint64_t k = 0;
  for (; k + 3 <= count; k += 3) {
    // Three bytes form one 24-bit number that is cut into four 6-bit indexes. "Man" is 0x4D616E,
    // giving 19, 22, 5 and 46, or "TWFu".
    const uint32_t v = (uint32_t(src[k]) << 16) | (uint32_t(src[k + 1]) << 8) | src[k + 2];
    dst[i++] = kAlphabet[(v >> 18) & 63];
    dst[i++] = kAlphabet[(v >> 12) & 63];
    dst[i++] = kAlphabet[(v >> 6) & 63];
    dst[i++] = kAlphabet[v & 63];
  }
  // One byte left fills only two characters, the second padded with zero bits: "M" gives 19 and
  // 16, or "TQ==".
  if (count - k == 1) {
    const uint32_t v = uint32_t(src[k]) << 16;
    dst[i++] = kAlphabet[(v >> 18) & 63];
    dst[i++] = kAlphabet[(v >> 12) & 63];
    dst[i++] = '=';
    dst[i++] = '=';
  } else if (count - k == 2) {
    const uint32_t v = (uint32_t(src[k]) << 16) | (uint32_t(src[k + 1]) << 8);
    dst[i++] = kAlphabet[(v >> 18) & 63];
    dst[i++] = kAlphabet[(v >> 12) & 63];
    dst[i++] = kAlphabet[(v >> 6) & 63];
    dst[i++] = '=';
  }
  OB_ASSERT(i == num_chars);
  string_unlock(obj, num_chars);
  return true;
}

bool base64_encode(string_t& obj, const buffer_t& source) {
  return base64_encode_bytes(obj, buffer_data(source), buffer_num_bytes(source));
}

bool base64_decode_text(buffer_t& obj, const char* text, uint64_t length) {
  buffer_clear(obj);
  // Only whole groups of four are accepted. Line breaks count towards the length and, like other
  // foreign characters, decode as 0 rather than being skipped.
  if (text == nullptr || length == 0 || length % 4 != 0) return false;
  // Counts padding as data for now, because the loop writes three bytes for every group. The
  // surplus is cut off at the unlock.
  uint64_t num_bytes = length / 4 * 3;
  uint8_t* dst = nullptr;
  if (!buffer_lock(obj, num_bytes, &dst)) return false;
  uint64_t o = 0;
  for (uint64_t i = 0; i < length; i += 4) {
    const uint32_t v = (decode_char(text[i]) << 18) | (decode_char(text[i + 1]) << 12) |
                       (decode_char(text[i + 2]) << 6) | decode_char(text[i + 3]);
    dst[o++] = static_cast<uint8_t>(v >> 16);
    dst[o++] = static_cast<uint8_t>(v >> 8);
    dst[o++] = static_cast<uint8_t>(v);
  }
  // One or two trailing "=" shorten the result; more are not padding.
  uint64_t padding = 0;
  while (padding < length && text[length - 1 - padding] == '=') ++padding;
  // "TQ==" wrote three bytes; dropping two leaves the single byte "M".
  if (padding == 1 || padding == 2) num_bytes -= padding;
  buffer_unlock(obj, num_bytes);
  return true;
}

bool base64_decode(buffer_t& obj, const string_t& source) {
  return base64_decode_text(obj, string_cstr(source), string_length(source));
}

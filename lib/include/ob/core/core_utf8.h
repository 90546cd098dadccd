#pragma once
// UTF-8 support for the string and file modules:
//   - a lenient iterator that walks a NUL-terminated text code point by code
//     point in both directions (wrong continuation bytes are reported and decoded
//     anyway; a cut sequence or a lead byte F8-FF is reported and ends the walk);
//   - conversions between UTF-8 and UTF-16 (char16_t) for text that crosses into
//     the operating system or the toolkit. They never fail: every maximal
//     ill-formed subsequence becomes one U+FFFD (the Unicode recommended
//     practice), so a valid character right behind a broken sequence is kept.
#include <cstddef>
#include <cstdint>
#include <string>

// --- iterator -----------------------------------------------------------------

struct utf8iter_t {
  uint32_t codepoint = 0;     // current code point
  uint64_t offset = 0;        // its byte offset in the text
  uint64_t num_bytes = 0;     // its byte length (0 before the first step)
  const char* text = nullptr; // walked text, not owned
};

void utf8_iter_init(utf8iter_t& obj);
void utf8_iter_free(utf8iter_t& obj);

// Decodes the code point at the byte offset; at the terminating NUL it steps back
// to the last code point instead, so offset 0 starts a forward walk and offset
// `length` a backward one. False for a null or empty text.
bool utf8_begin(utf8iter_t& obj, const char* text, uint64_t offset);
// False at the end of the text (or on a malformed sequence); the iterator then
// stays where it was.
bool utf8_next(utf8iter_t& obj);
bool utf8_prev(utf8iter_t& obj);

inline uint32_t utf8_codepoint(const utf8iter_t& obj) { return obj.codepoint; }
inline uint64_t utf8_offset(const utf8iter_t& obj) { return obj.offset; }
inline uint64_t utf8_num_bytes(const utf8iter_t& obj) { return obj.num_bytes; }

// --- validation and conversions -----------------------------------------------

// True when the bytes are well-formed UTF-8 (shortest forms, no surrogates, at
// most U+10FFFF, no cut sequence). NUL bytes count as well-formed.
bool utf8_is_valid(const char* bytes, size_t count);
// The rule for every text the program takes from outside (API requests,
// options, presets, script parameters, notices, peers' messages): well-formed
// UTF-8 without a NUL, which no C string, name or file name could carry.
bool utf8_is_text(const char* bytes, size_t count);

// One code point of [p, end) (p < end), decoded as strictly as utf8_is_valid
// checks: the bytes it takes, and `valid` false (codepoint U+FFFD) for one
// maximal ill-formed part, which never takes the byte that showed it broken.
size_t utf8_decode_strict(const char* p, const char* end, uint32_t& codepoint, bool& valid);

// Arbitrary bytes to valid UTF-8.
std::string utf8_repair(const char* begin, const char* end);
// UTF-16 code units to UTF-8; unpaired surrogates become U+FFFD.
std::string utf16_to_utf8(const char16_t* begin, const char16_t* end);
// UTF-8 to UTF-16; ill-formed sequences become U+FFFD.
std::u16string utf8_to_utf16(const char* begin, const char* end);

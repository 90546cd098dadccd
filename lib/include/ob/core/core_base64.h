#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks) for binary
// data carried in JSON text.
//
// Decoding is lenient by design: only the length (a multiple of 4) is checked;
// a character outside the alphabet decodes as 0 and trailing "=" shorten the
// result by one or two bytes.
#include <cstdint>

struct string_t;
struct buffer_t;

// Clears obj first; false for an empty source or when allocation fails.
bool base64_encode(string_t& obj, const buffer_t& source);
bool base64_encode_bytes(string_t& obj, const void* bytes, uint64_t count);

// Clears obj first; false for an empty text, a length that is not a multiple of
// 4, or when allocation fails.
bool base64_decode(buffer_t& obj, const string_t& source);
bool base64_decode_text(buffer_t& obj, const char* text, uint64_t length);

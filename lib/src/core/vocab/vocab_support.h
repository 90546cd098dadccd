#pragma once
// Helpers of the generated vocabulary functions (vocab_define.inc).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ob/core/core_string.h"

struct vocabrow_t {
  uint32_t value;
  const string_t* name;
};

// ASCII case-insensitive equality; different lengths never match.
inline bool vocab_name_equal_nocase(const string_t& row, const char* text, uint64_t length) {
  if (row.length != length) return false;
  if (row.cstr == text) return true;
  for (uint64_t i = 0; i < length; ++i) {
    unsigned char a = static_cast<unsigned char>(row.cstr[i]);
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a + ('a' - 'A'));
    if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b + ('a' - 'A'));
    if (a != b) return false;
  }
  return true;
}

// The value of the first row whose name matches, else not_found.
template <size_t N>
uint32_t vocab_rows_from_string(const vocabrow_t (&rows)[N], const char* text, uint64_t length,
                                uint32_t not_found) {
  for (const vocabrow_t& row : rows) {
    if (vocab_name_equal_nocase(*row.name, text, length)) return row.value;
  }
  return not_found;
}

// The shared empty string while the core context is up; an empty constant
// record before the first attach, so the functions work at any time.
const string_t& vocab_empty();

// Code point operations on strings, walked with the UTF-8 iterator. Each one
// that writes first locks the string for its own length (a shared or constant
// text is copied once) and then works inside that block.
#include <cctype>
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_string.h"
#include "ob/core/core_utf8.h"

bool char_is_space(uint32_t codepoint) {
  return codepoint == 9 || codepoint == 10 || codepoint == 13 || codepoint == 32;
}

bool char_is_digit(uint32_t codepoint) { return codepoint >= '0' && codepoint <= '9'; }

bool char_is_ascii(uint32_t codepoint) { return codepoint < 128; }

uint32_t char_to_lower(uint32_t codepoint) {
  return codepoint < 128 ? static_cast<uint32_t>(tolower(static_cast<int>(codepoint))) : codepoint;
}

uint32_t char_to_upper(uint32_t codepoint) {
  return codepoint < 128 ? static_cast<uint32_t>(toupper(static_cast<int>(codepoint))) : codepoint;
}

bool string_any_codepoint(const string_t& obj, codepoint_predicate_fn predicate) {
  utf8iter_t it;
  if (obj.length == 0 || !utf8_begin(it, obj.cstr, 0)) return false;
  do {
    if (predicate(it.codepoint)) return true;
  } while (utf8_next(it));
  return false;
}

namespace {

// The string's own writable block, or null (empty string, failed allocation).
char* lock_own_text(string_t& obj) {
  char* text = nullptr;
  if (obj.length == 0 || !string_lock(obj, obj.length, &text)) return nullptr;
  return text;
}

}  // namespace

void string_remove_if(string_t& obj, codepoint_predicate_fn predicate) {
  char* text = lock_own_text(obj);
  if (text == nullptr) return;
  const uint64_t length = obj.length;
  uint64_t write = 0;
  uint64_t kept_from = 0;  // start of the current run of kept code points
  utf8iter_t it;
  if (utf8_begin(it, text, 0)) {
    do {
      if (!predicate(it.codepoint)) continue;
      // Moving down never touches bytes the iterator has still to read.
      const uint64_t run = it.offset - kept_from;
      if (run != 0 && write != kept_from) memmove(text + write, text + kept_from, run);
      write += run;
      kept_from = it.offset + it.num_bytes;
    } while (utf8_next(it));
  }
  // The tail (also bytes behind a malformed sequence that ended the walk) stays.
  const uint64_t run = length - kept_from;
  if (run != 0 && write != kept_from) memmove(text + write, text + kept_from, run);
  write += run;
  string_unlock(obj, write);
}

void string_map_ascii(string_t& obj, codepoint_map_fn map) {
  char* text = lock_own_text(obj);
  if (text == nullptr) return;
  utf8iter_t it;
  if (utf8_begin(it, text, 0)) {
    do {
      // One-byte code points only: an overlong form of an ASCII value keeps its bytes.
      if (it.codepoint >= 128 || it.num_bytes != 1) continue;
      const uint32_t mapped = map(it.codepoint);
      if (mapped < 128) text[it.offset] = static_cast<char>(mapped);
    } while (utf8_next(it));
  }
  string_unlock(obj, obj.length);
}

void string_trim_left(string_t& obj, codepoint_predicate_fn predicate) {
  char* text = lock_own_text(obj);
  if (text == nullptr) return;
  const uint64_t length = obj.length;
  uint64_t offset = 0;
  utf8iter_t it;
  if (utf8_begin(it, text, 0)) {
    for (;;) {
      if (!predicate(it.codepoint)) {
        offset = it.offset;
        break;
      }
      // All accepted so far: the end of the last one (the length at the end of
      // the text, or where a malformed sequence stopped the walk).
      offset = it.offset + it.num_bytes;
      if (!utf8_next(it)) break;
    }
  }
  if (!OB_ASSERT(offset <= length)) offset = length;
  if (offset != 0) memmove(text, text + offset, length - offset);
  string_unlock(obj, length - offset);
}

void string_trim_right(string_t& obj, codepoint_predicate_fn predicate) {
  char* text = lock_own_text(obj);
  if (text == nullptr) return;
  const uint64_t length = obj.length;
  uint64_t num_bytes = length;  // kept when the end cannot be decoded
  utf8iter_t it;
  if (utf8_begin(it, text, length)) {
    for (;;) {
      if (!predicate(it.codepoint)) {
        num_bytes = it.offset + it.num_bytes;
        break;
      }
      // At the start everything was accepted; a malformed sequence before the
      // current code point counts as kept text.
      if (!utf8_prev(it)) {
        num_bytes = it.offset;
        break;
      }
    }
  }
  if (!OB_ASSERT(num_bytes <= length)) num_bytes = length;
  string_unlock(obj, num_bytes);
}

void string_trim(string_t& obj, codepoint_predicate_fn predicate) {
  string_trim_right(obj, predicate);
  string_trim_left(obj, predicate);
}

#pragma once
// String arrays: the system's list of texts (folder listings, option lists,
// tokens of a split, string-array values of messages, vCard fields).
//
// All texts of one array live back to back in one character buffer, each with
// its NUL, in the order they were added; the elements are string_t references
// into that buffer, in element order. Adding an element is one append to the
// buffer plus one record, and the packed buffer can be handed to the message
// builder as it is (stringarray_chars).
//
// Lifetime of elements: a string_t from stringarray_get (and string_assign of
// it) refers into the array and is valid only until the next insertion (which
// may move the buffer), clear or free. Use string_copy to keep a text longer.
//
// No lock: one thread at a time.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"

// The record. Invariant: array and offsets have the same size; element i refers
// to the bytes of chars at offsets[i] (an empty element is the empty constant).
struct stringarray_t {
  buffer_t chars;            // every text with its NUL, in the order added (tag "s[]", grows)
  array_t<string_t> array;   // the elements, in element order; is_sorted by string_compare
  array_t<uint64_t> offsets; // where each element's text starts in chars
};

// --- lifetime -----------------------------------------------------------------
void stringarray_init(stringarray_t& obj);
void stringarray_free(stringarray_t& obj);
// Empty and sorted; the blocks stay for reuse.
void stringarray_clear(stringarray_t& obj);

// --- reading ------------------------------------------------------------------
inline uint64_t stringarray_size(const stringarray_t& obj) { return obj.array.size; }
inline bool stringarray_is_empty(const stringarray_t& obj) { return obj.array.size == 0; }
inline bool stringarray_has_items(const stringarray_t& obj) { return obj.array.size != 0; }
// The element (read-only); an index out of range is reported and gives the
// empty string.
const string_t& stringarray_get(const stringarray_t& obj, uint64_t index);

// --- adding (false when memory runs out) --------------------------------------
// Inserts a copy of the text at index (<= size). The text may be an element of
// the same array.
bool stringarray_insert(stringarray_t& obj, const string_t& text, uint64_t index);
bool stringarray_append(stringarray_t& obj, const string_t& text);
// Inserts at the position stringarray_find_sorted gives (also next to an equal one).
bool stringarray_insert_sorted(stringarray_t& obj, const string_t& text);

// --- searching (string_compare) -------------------------------------------------
// Linear: the first equal element.
bool stringarray_find(const stringarray_t& obj, const string_t& text, uint64_t* index = nullptr);
bool stringarray_contains(const stringarray_t& obj, const string_t& text);
// Bisection of a sorted array: found gives the index of an equal element, not
// found the insertion point.
bool stringarray_find_sorted(const stringarray_t& obj, const string_t& text, uint64_t* index = nullptr);
bool stringarray_contains_sorted(const stringarray_t& obj, const string_t& text);

// --- whole arrays ---------------------------------------------------------------
bool stringarray_equal(const stringarray_t& a, const stringarray_t& b);
bool stringarray_differs(const stringarray_t& a, const stringarray_t& b);
// Clears the destination and appends every element of the source in order;
// false at the first failed append (the ones appended so far stay).
bool stringarray_copy(stringarray_t& obj, const stringarray_t& source);

// --- packed form ------------------------------------------------------------------
// Replaces the content by the NUL-ended texts in bytes (an empty run is an empty
// element; bytes after the last NUL are ignored). Nothing is copied: the
// elements refer into bytes, which must stay valid and unchanged until the next
// insertion copies them into the array's own block (or clear / free).
// False when memory for the element records runs out.
bool stringarray_set_multistring(stringarray_t& obj, const char* bytes, uint64_t count);
// The packed texts, each followed by its NUL, in the order they were added;
// stringarray_set_multistring of these gives the same elements in that order.
inline const char* stringarray_chars(const stringarray_t& obj) {
  return reinterpret_cast<const char*>(obj.chars.data);
}
inline uint64_t stringarray_chars_size(const stringarray_t& obj) { return obj.chars.num_bytes; }

// Memory and buffer flags, or the memory tag, of the character buffer.
void stringarray_set_flags(stringarray_t& obj, uint32_t memory_flags, uint32_t buffer_flags);
void stringarray_set_tag(stringarray_t& obj, uint32_t tag);

// --- splitting --------------------------------------------------------------------
// Replaces the content by the tokens of text: every byte of delimiters ends a
// token; runs of delimiters (also at either end) give no empty tokens. False
// when memory runs out (the tokens found so far stay).
bool string_split(stringarray_t& obj, const string_t& text, const string_t& delimiters);

// --- Stringarray: the owning wrapper ----------------------------------------------
// Frees its texts when it goes out of scope. A copy copies the texts; a move
// takes the record over unchanged (the elements keep pointing into the same
// block) and leaves the source empty.
class Stringarray : public stringarray_t {
 public:
  Stringarray();
  Stringarray(const Stringarray& other);
  Stringarray(Stringarray&& other) noexcept;
  Stringarray& operator=(const Stringarray& other);
  Stringarray& operator=(Stringarray&& other) noexcept;
  virtual ~Stringarray();

  bool owns = true;
};

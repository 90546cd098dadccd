// String arrays: texts packed in one buffer, elements referring into it.
#include "ob/core/core_stringarray.h"

#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"

namespace {

constexpr uint32_t kTag = memory_tag("s[]");

// Element k refers to its text at offsets[k] inside chars; an empty one stays
// the empty constant.
void set_element(string_t& element, const buffer_t& chars, uint64_t offset, uint64_t length) {
  string_init(element);
  if (length > 0) string_set_reference(element, reinterpret_cast<const char*>(chars.data) + offset, length);
}

// After chars moved to another block, every element follows its text there.
void repoint(stringarray_t& obj) {
  const uint64_t count = obj.array.size;
  if (count == 0) return;
  string_t* elements = reinterpret_cast<string_t*>(const_cast<uint8_t*>(obj.array.buffer.data));
  const uint64_t* offsets = reinterpret_cast<const uint64_t*>(obj.offsets.buffer.data);
  for (uint64_t k = 0; k < count; ++k) {
    if (elements[k].length > 0) {
      elements[k].cstr = reinterpret_cast<const char*>(obj.chars.data) + offsets[k];
    }
  }
}

// Adds an element at the end of both arrays for a text already in chars;
// false (both arrays as before) when memory runs out.
bool push_reference(stringarray_t& obj, uint64_t offset, uint64_t length) {
  string_t element;
  set_element(element, obj.chars, offset, length);
  if (!array_push(obj.array, element)) return false;
  if (!array_push(obj.offsets, offset)) {
    array_remove(obj.array, obj.array.size - 1);
    return false;
  }
  return true;
}

// Checked before the text is stored, so a bad index leaves chars as it was.
bool index_fits(const array_t<string_t>& obj, uint64_t index) { return OB_ASSERT(index <= obj.size); }

void empty_elements(stringarray_t& obj) {
  array_clear(obj.array);
  array_clear(obj.offsets);
}

}  // namespace

void stringarray_init(stringarray_t& obj) {
  buffer_init(obj.chars);
  buffer_set_tag(obj.chars, kTag);
  buffer_set_flags(obj.chars, 0, BUFFERFLAG_Grow);
  array_init(obj.array);
  array_set_tag(obj.array, kTag);
  array_init(obj.offsets);
  array_set_tag(obj.offsets, kTag);
}

void stringarray_free(stringarray_t& obj) {
  buffer_free(obj.chars);
  array_free(obj.array);
  array_free(obj.offsets);
}

void stringarray_clear(stringarray_t& obj) {
  buffer_clear(obj.chars);
  empty_elements(obj);
}

const string_t& stringarray_get(const stringarray_t& obj, uint64_t index) {
  const string_t* element = array_get(obj.array, index);
  return element != nullptr ? *element : string_empty();
}

bool stringarray_insert(stringarray_t& obj, const string_t& text, uint64_t index) {
  if (!index_fits(obj.array, index)) return false;
  const uint64_t length = text.length;
  const uint64_t offset = obj.chars.num_bytes;
  const uint8_t* old_data = obj.chars.data;

  // The text (with its NUL) goes to the end of chars; the append copies safely
  // even when the text is an element of this array.
  if (!buffer_append(obj.chars, text.cstr, length + 1)) return false;
  if (obj.chars.data != old_data) repoint(obj);

  string_t element;
  set_element(element, obj.chars, offset, length);
  if (!array_insert(obj.array, element, index)) return false;
  if (!array_insert(obj.offsets, offset, index)) {
    array_remove(obj.array, index);
    return false;
  }
  return OB_ASSERT(array_size(obj.array) == array_size(obj.offsets));
}

bool stringarray_append(stringarray_t& obj, const string_t& text) {
  return stringarray_insert(obj, text, obj.array.size);
}

bool stringarray_insert_sorted(stringarray_t& obj, const string_t& text) {
  uint64_t index = 0;
  stringarray_find_sorted(obj, text, &index);
  return stringarray_insert(obj, text, index);
}

bool stringarray_find(const stringarray_t& obj, const string_t& text, uint64_t* index) {
  return array_find(obj.array, text, index);
}

bool stringarray_contains(const stringarray_t& obj, const string_t& text) {
  return array_find(obj.array, text);
}

bool stringarray_find_sorted(const stringarray_t& obj, const string_t& text, uint64_t* index) {
  return array_find_sorted(obj.array, text, index);
}

bool stringarray_contains_sorted(const stringarray_t& obj, const string_t& text) {
  return array_find_sorted(obj.array, text);
}

bool stringarray_equal(const stringarray_t& a, const stringarray_t& b) { return array_equal(a.array, b.array); }

bool stringarray_differs(const stringarray_t& a, const stringarray_t& b) { return !array_equal(a.array, b.array); }

bool stringarray_copy(stringarray_t& obj, const stringarray_t& source) {
  if (&obj == &source) return true;
  stringarray_clear(obj);
  // Room for all texts up front, so the appends below never move chars.
  if (source.chars.num_bytes > 0 && !buffer_reserve(obj.chars, source.chars.num_bytes)) return false;
  const uint64_t count = source.array.size;
  for (uint64_t i = 0; i < count; ++i) {
    if (!stringarray_append(obj, *array_get(source.array, i))) return false;
  }
  return true;
}

bool stringarray_set_multistring(stringarray_t& obj, const char* bytes, uint64_t count) {
  empty_elements(obj);
  if (bytes == nullptr) count = 0;
  if (count == 0) {
    buffer_clear(obj.chars);
    return true;
  }
  buffer_set_reference(obj.chars, bytes, count);
  uint64_t start = 0;
  for (uint64_t i = 0; i < count; ++i) {
    if (bytes[i] != 0) continue;
    if (!push_reference(obj, start, i - start)) {
      OB_ASSERT(array_size(obj.array) == array_size(obj.offsets));
      return false;
    }
    start = i + 1;
  }
  return OB_ASSERT(array_size(obj.array) == array_size(obj.offsets));
}

void stringarray_set_flags(stringarray_t& obj, uint32_t memory_flags, uint32_t buffer_flags) {
  buffer_set_flags(obj.chars, memory_flags, buffer_flags);
}

void stringarray_set_tag(stringarray_t& obj, uint32_t tag) { buffer_set_tag(obj.chars, tag); }

bool string_split(stringarray_t& obj, const string_t& text, const string_t& delimiters) {
  // The delimiters and the text are read before chars changes: either may be
  // one of this array's own elements.
  bool is_delimiter[256] = {};
  for (uint64_t i = 0; i < delimiters.length; ++i) is_delimiter[static_cast<uint8_t>(delimiters.cstr[i])] = true;

  const char* source = text.cstr;
  const uint64_t length = text.length;
  empty_elements(obj);
  if (!buffer_set_data(obj.chars, source, length + 1)) return false;

  // The copy is ours: token ends become NUL in place.
  char* dst = const_cast<char*>(reinterpret_cast<const char*>(obj.chars.data));
  uint64_t pos = 0;
  while (pos < length && is_delimiter[static_cast<uint8_t>(dst[pos])]) ++pos;
  while (pos < length) {
    const uint64_t start = pos;
    while (pos < length && !is_delimiter[static_cast<uint8_t>(dst[pos])]) ++pos;
    dst[pos] = 0;
    if (!push_reference(obj, start, pos - start)) {
      OB_ASSERT(array_size(obj.array) == array_size(obj.offsets));
      return false;
    }
    ++pos;
    while (pos < length && is_delimiter[static_cast<uint8_t>(dst[pos])]) ++pos;
  }
  return OB_ASSERT(array_size(obj.array) == array_size(obj.offsets));
}

// --- Stringarray ------------------------------------------------------------------

Stringarray::Stringarray() { stringarray_init(*this); }

Stringarray::Stringarray(const Stringarray& other) : stringarray_t() {
  stringarray_init(*this);
  stringarray_copy(*this, other);
}

// The record moves unchanged; the source becomes a fresh empty array, so using
// it again cannot write into the block it handed over.
Stringarray::Stringarray(Stringarray&& other) noexcept
    : stringarray_t(static_cast<const stringarray_t&>(other)), owns(other.owns) {
  stringarray_init(other);
  other.owns = true;
}

Stringarray& Stringarray::operator=(const Stringarray& other) {
  stringarray_copy(*this, other);
  return *this;
}

Stringarray& Stringarray::operator=(Stringarray&& other) noexcept {
  if (this == &other) return *this;
  if (owns) stringarray_free(*this);
  static_cast<stringarray_t&>(*this) = static_cast<const stringarray_t&>(other);
  owns = other.owns;
  stringarray_init(other);
  other.owns = true;
  return *this;
}

Stringarray::~Stringarray() {
  if (owns) stringarray_free(*this);
}

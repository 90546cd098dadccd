#pragma once
// array_t<T>: the growable array of the whole system. The elements live back to
// back in one byte buffer (tag "a[]", BUFFERFLAG_Grow), so arrays share the
// core memory accounting and grow in amortised constant time.
//
// An array remembers whether its elements are in ascending order. `is_sorted` is
// never found by scanning: it stays true only through operations that cannot
// break the order (push always clears it; an emptied array is sorted again), and
// sorted arrays are searched and extended by bisection.
//
// Elements are moved as bytes: T must be relocatable by a byte copy. The array
// never constructs, copies or destroys an element; what an element owns is
// released by the array's owner before the array is freed.
//
// Ordering: searches and sorted operations call `array_compare(a, b)` (negative,
// zero, positive). Integers, floats, enums and pointers compare by value and
// string_t by string_compare; a record type kept in a searched array declares
// its own `int array_compare(const T& a, const T& b)` next to the type (found by
// argument-dependent lookup), for example comparing only its key.
//
// An array belongs to one thread at a time; it has no lock of its own. Its block
// may be shared after a buffer_copy of `buffer`: array_at and array_begin do not
// copy a shared block, so make it exclusive with a growing operation first.
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "ob/core/core_assert.h"
#include "ob/core/core_buffer.h"
#include "ob/core/core_memory.h"

template <class T>
struct array_t {
  uint64_t size = 0;       // number of elements
  bool is_sorted = true;   // elements known to be in ascending order
  buffer_t buffer{nullptr, nullptr, 0, 0, memory_tag("a[]"), 0, BUFFERFLAG_Grow, BUFFERSTORAGE_None};
};

// --- element ordering -----------------------------------------------------------
template <class T>
  requires(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>)
inline int array_compare(const T& a, const T& b) {
  const std::less<T> less;
  return less(a, b) ? -1 : (less(b, a) ? 1 : 0);
}

struct string_t;
int string_compare(const string_t& a, const string_t& b);
inline int array_compare(const string_t& a, const string_t& b) { return string_compare(a, b); }

// Logs "ARRAY OPERATION FAILED" (every failed growth of any array).
void array_report_failure();

// --- lifetime -----------------------------------------------------------------------
template <class T>
void array_init(array_t<T>& obj) {
  obj.size = 0;
  obj.is_sorted = true;
  buffer_init(obj.buffer);
  buffer_set_tag(obj.buffer, memory_tag("a[]"));
  buffer_set_flags(obj.buffer, 0, BUFFERFLAG_Grow);
}

// Memory tag of the element buffer (owners such as string arrays use their own).
template <class T>
void array_set_tag(array_t<T>& obj, uint32_t tag) {
  buffer_set_tag(obj.buffer, tag);
}

// Releases the elements' block; array_init before reuse.
template <class T>
void array_free(array_t<T>& obj) {
  obj.size = 0;
  buffer_free(obj.buffer);
}

// Empty and sorted; the capacity stays for reuse.
template <class T>
void array_clear(array_t<T>& obj) {
  obj.size = 0;
  obj.is_sorted = true;
  buffer_clear(obj.buffer);
}

// --- reading ------------------------------------------------------------------------
template <class T>
uint64_t array_size(const array_t<T>& obj) {
  return obj.size;
}

template <class T>
bool array_is_empty(const array_t<T>& obj) {
  return obj.size == 0;
}

template <class T>
const T* array_data(const array_t<T>& obj) {
  return reinterpret_cast<const T*>(obj.buffer.data);
}

// Read-only element; an index out of range is reported and gives null.
template <class T>
const T* array_get(const array_t<T>& obj, uint64_t index) {
  if (!OB_ASSERT(index < obj.size)) return nullptr;
  return reinterpret_cast<const T*>(obj.buffer.data) + index;
}

template <class T>
const T* array_at_const(const array_t<T>& obj, uint64_t index) {
  return array_get(obj, index);
}

// Writable element, in place (a shared block is not copied first).
template <class T>
T* array_at(array_t<T>& obj, uint64_t index) {
  if (!OB_ASSERT(index < obj.size)) return nullptr;
  OB_ASSERT(obj.buffer.storage != BUFFERSTORAGE_ConstReference);
  return reinterpret_cast<T*>(const_cast<uint8_t*>(obj.buffer.data)) + index;
}

// --- growing --------------------------------------------------------------------------
namespace ob_array_detail {
// Locks room for count elements (count > 0): growth and copy-on-write of the
// buffer. Every failure of any array growth ends here and is logged once.
template <class T>
bool lock(array_t<T>& obj, uint64_t count, T** out) {
  uint8_t* bytes = nullptr;
  bool ok = count <= UINT64_MAX / sizeof(T) && buffer_lock(obj.buffer, count * sizeof(T), &bytes);
  if (!OB_ASSERT(ok)) {
    array_report_failure();
    if (out != nullptr) *out = nullptr;
    return false;
  }
  if (out != nullptr) *out = reinterpret_cast<T*>(bytes);
  return true;
}

// Steps shared by push and the inserts: room for one more, shift, place, resize.
// The element is copied aside first: it may live inside the array itself.
template <class T>
bool insert_at(array_t<T>& obj, const std::type_identity_t<T>& element, uint64_t index) {
  alignas(T) unsigned char copy[sizeof(T)];
  std::memcpy(copy, static_cast<const void*>(&element), sizeof(T));
  T* data = nullptr;
  if (!lock(obj, obj.size + 1, &data)) return false;
  std::memmove(static_cast<void*>(data + index + 1), static_cast<const void*>(data + index),
               (obj.size - index) * sizeof(T));
  std::memcpy(static_cast<void*>(data + index), copy, sizeof(T));
  obj.size += 1;
  buffer_unlock(obj.buffer, obj.size * sizeof(T));
  return true;
}

// Bisection without the sortedness check of its callers.
template <class T>
bool bisect(const array_t<T>& obj, const std::type_identity_t<T>& key, uint64_t* index) {
  const T* data = reinterpret_cast<const T*>(obj.buffer.data);
  uint64_t lo = 0;
  uint64_t hi = obj.size;
  while (lo < hi) {
    const uint64_t mid = lo + (hi - lo) / 2;
    const int c = array_compare(key, data[mid]);
    if (c == 0) {
      if (index != nullptr) *index = mid;
      return true;
    }
    if (c < 0) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  if (index != nullptr) *index = lo;
  return false;
}
}  // namespace ob_array_detail

// Capacity for count elements (at least the current ones), block exclusive;
// the size does not change. Write through *out, then array_resize.
template <class T>
bool array_reserve(array_t<T>& obj, uint64_t count, T** out = nullptr) {
  if (count < obj.size) count = obj.size;
  if (count == 0) {
    if (out != nullptr) *out = reinterpret_cast<T*>(obj.buffer.mem);
    return true;
  }
  return ob_array_detail::lock(obj, count, out);
}

// Declares count elements valid after array_reserve (a count beyond the
// capacity is reported and kept to it).
template <class T>
void array_resize(array_t<T>& obj, uint64_t count) {
  buffer_unlock(obj.buffer, count <= UINT64_MAX / sizeof(T) ? count * sizeof(T) : UINT64_MAX);
  obj.size = obj.buffer.num_bytes / sizeof(T);
}

// Appends a copy of the element's bytes; always clears is_sorted.
template <class T>
bool array_push(array_t<T>& obj, const std::type_identity_t<T>& element) {
  if (!ob_array_detail::insert_at(obj, element, obj.size)) return false;
  obj.is_sorted = false;
  return true;
}

// Inserts at index (<= size); a sorted array stays sorted only when the element
// is in order with its new neighbours.
template <class T>
bool array_insert(array_t<T>& obj, const std::type_identity_t<T>& element, uint64_t index) {
  if (!OB_ASSERT(index <= obj.size)) return false;
  if (!ob_array_detail::insert_at(obj, element, index)) return false;
  if (obj.is_sorted) {
    const T* data = reinterpret_cast<const T*>(obj.buffer.data);
    const bool after_prev = index == 0 || array_compare(data[index - 1], data[index]) <= 0;
    const bool before_next = index + 1 == obj.size || array_compare(data[index], data[index + 1]) <= 0;
    if (!after_prev || !before_next) obj.is_sorted = false;
  }
  return true;
}

// --- searching ------------------------------------------------------------------------
// Linear: the first equal element.
template <class T>
bool array_find(const array_t<T>& obj, const std::type_identity_t<T>& key, uint64_t* index = nullptr) {
  const T* data = reinterpret_cast<const T*>(obj.buffer.data);
  for (uint64_t i = 0; i < obj.size; ++i) {
    if (array_compare(key, data[i]) == 0) {
      if (index != nullptr) *index = i;
      return true;
    }
  }
  return false;
}

template <class T>
bool array_contains(const array_t<T>& obj, const std::type_identity_t<T>& key) {
  return array_find(obj, key);
}

// Bisection of a sorted array. Found: the index of an equal element (among equal
// ones whichever the bisection meets first). Not found: the insertion point that
// keeps the order.
template <class T>
bool array_find_sorted(const array_t<T>& obj, const std::type_identity_t<T>& key, uint64_t* index = nullptr) {
  OB_ASSERT(obj.is_sorted);
  return ob_array_detail::bisect(obj, key, index);
}

template <class T>
bool array_contains_sorted(const array_t<T>& obj, const std::type_identity_t<T>& key) {
  return array_find_sorted(obj, key);
}

// Inserts at the bisection position (before an equal element); stays sorted.
template <class T>
bool array_insert_sorted(array_t<T>& obj, const std::type_identity_t<T>& element) {
  OB_ASSERT(obj.is_sorted);
  uint64_t index = 0;
  ob_array_detail::bisect(obj, element, &index);
  return ob_array_detail::insert_at(obj, element, index);
}

// --- removing -------------------------------------------------------------------------
// Removes size elements from index. Never clears is_sorted; an emptied array is
// sorted again. A range beyond the end is reported and removes nothing.
template <class T>
bool array_remove_range(array_t<T>& obj, uint64_t index, uint64_t size) {
  if (size == 0) return true;
  if (!OB_ASSERT((index + size) <= obj.size) || index + size < index) return false;
  T* data = nullptr;
  if (!ob_array_detail::lock(obj, obj.size, &data)) return false;
  std::memmove(static_cast<void*>(data + index), static_cast<const void*>(data + index + size),
               (obj.size - index - size) * sizeof(T));
  array_resize(obj, obj.size - size);
  if (obj.size == 0) obj.is_sorted = true;
  return true;
}

template <class T>
bool array_remove(array_t<T>& obj, uint64_t index) {
  return array_remove_range(obj, index, 1);
}

// --- whole arrays ---------------------------------------------------------------------
// Copies other's elements (as bytes) and its is_sorted.
template <class T>
bool array_copy(array_t<T>& obj, const array_t<T>& other) {
  if (&obj == &other) return true;
  if (other.size == 0) {
    array_clear(obj);
    return true;
  }
  T* data = nullptr;
  if (!ob_array_detail::lock(obj, other.size, &data)) return false;
  std::memcpy(static_cast<void*>(data), static_cast<const void*>(other.buffer.data), other.size * sizeof(T));
  array_resize(obj, other.size);
  obj.is_sorted = other.is_sorted;
  return true;
}

// Same size and every element equal by array_compare, in order.
template <class T>
bool array_equal(const array_t<T>& obj, const array_t<T>& other) {
  if (obj.size != other.size) return false;
  const T* a = reinterpret_cast<const T*>(obj.buffer.data);
  const T* b = reinterpret_cast<const T*>(other.buffer.data);
  for (uint64_t i = 0; i < obj.size; ++i) {
    if (array_compare(a[i], b[i]) != 0) return false;
  }
  return true;
}

template <class T>
bool array_not_equal(const array_t<T>& obj, const array_t<T>& other) {
  return !array_equal(obj, other);
}

#pragma once
// Begin and end pointers over an array's elements, for loops and algorithms:
//
//   for (T* it = array_begin(a); it != array_end(a); ++it) ...
//   for (T& element : array_range(a)) ...
//
// The writable forms write in place: an array whose block may be shared is made
// exclusive by a growing operation first (see core_array.h).
#include "ob/core/inline/core_array.h"

// The first element; asserts that the elements are not a constant reference.
template <class T>
T* array_begin(array_t<T>& obj) {
  OB_ASSERT(obj.buffer.storage != BUFFERSTORAGE_ConstReference);
  return reinterpret_cast<T*>(const_cast<uint8_t*>(obj.buffer.data));
}

// One past the last element.
template <class T>
T* array_end(array_t<T>& obj) {
  return reinterpret_cast<T*>(const_cast<uint8_t*>(obj.buffer.data)) + obj.size;
}

template <class T>
const T* array_begin(const array_t<T>& obj) {
  return reinterpret_cast<const T*>(obj.buffer.data);
}

template <class T>
const T* array_end(const array_t<T>& obj) {
  return reinterpret_cast<const T*>(obj.buffer.data) + obj.size;
}

// A begin/end pair for range-based for loops.
template <class P>
struct range_t {
  P first;
  P last;
  P begin() const { return first; }
  P end() const { return last; }
};

template <class T>
range_t<T*> array_range(array_t<T>& obj) {
  return {array_begin(obj), array_end(obj)};
}

template <class T>
range_t<const T*> array_range(const array_t<T>& obj) {
  return {array_begin(obj), array_end(obj)};
}

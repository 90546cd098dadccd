#pragma once
// STAND-IN: the record types need the core's rectangle (`rect`, geometry
// helpers) and string array (`Stringarray`), which are not in the core yet.
// When a core header with either lands, it is used instead of the minimal
// version below; delete the matching block here once both exist.
#include <cstdint>
#include <utility>
#include <vector>

#include "ob/core/core_string.h"

#if __has_include("ob/core/core_geometry.h")
#include "ob/core/core_geometry.h"
#else
// STAND-IN for the core geometry helpers: the four edges, y growing downward.
struct vec2 {
  float x = 0.0f;
  float y = 0.0f;
};
struct rect {
  vec2 left_top;
  vec2 right_bottom;
};
inline void rect_set(rect& obj, float left, float top, float right, float bottom) {
  obj.left_top = vec2{left, top};
  obj.right_bottom = vec2{right, bottom};
}
inline rect rect_make(float left, float top, float right, float bottom) {
  rect r;
  rect_set(r, left, top, right, bottom);
  return r;
}
inline float rect_left(const rect& obj) { return obj.left_top.x; }
inline float rect_top(const rect& obj) { return obj.left_top.y; }
inline float rect_right(const rect& obj) { return obj.right_bottom.x; }
inline float rect_bottom(const rect& obj) { return obj.right_bottom.y; }
#endif

#if __has_include("ob/core/core_stringarray.h")
#include "ob/core/core_stringarray.h"
#else
// STAND-IN for the core string arrays: an owning list of texts with the
// operations the records use.
class Stringarray {
 public:
  Stringarray() = default;
  Stringarray(const Stringarray&) = default;
  Stringarray(Stringarray&&) noexcept = default;
  Stringarray& operator=(const Stringarray&) = default;
  Stringarray& operator=(Stringarray&&) noexcept = default;
  virtual ~Stringarray() = default;

  std::vector<String> items;
};
inline uint64_t stringarray_size(const Stringarray& obj) { return obj.items.size(); }
inline bool stringarray_is_empty(const Stringarray& obj) { return obj.items.empty(); }
inline const string_t& stringarray_get(const Stringarray& obj, uint64_t index) { return obj.items[index]; }
inline bool stringarray_append(Stringarray& obj, const string_t& text) {
  obj.items.emplace_back(text);
  return true;
}
inline void stringarray_clear(Stringarray& obj) { obj.items.clear(); }
#endif

// Tolerant comparison, rectangles and orientation composition.
#include "ob/core/core_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Equal infinities compare equal (their difference would be NaN).
template <class T>
bool tolerant_equal(T a, T b, T epsilon) {
  if (a == b) return true;
  // The tolerance stays fixed while the smaller value is 1 or less and grows with it above that.
  // For floats, 1000 and 1000.001 differ by about 0.00098, under the 0.00119 allowed at scale
  // 1000, so they are equal.
  const T scale = std::max(T(1), std::min(a, b));
  // A NaN on either side makes this comparison false, so a NaN equals nothing, itself included.
  return std::fabs(a - b) < T(10) * epsilon * scale;
}

// Result of a followed by b, for a (row) and b (column) in 0..7: the group of
// the eight symmetries of a square.
constexpr uint8_t kCombine[8][8] = {
    {0, 1, 2, 3, 4, 5, 6, 7},  //
    {1, 2, 3, 0, 7, 4, 5, 6},  //
    {2, 3, 0, 1, 6, 7, 4, 5},  //
    {3, 0, 1, 2, 5, 6, 7, 4},  //
    {4, 5, 6, 7, 0, 1, 2, 3},  //
    {5, 6, 7, 4, 3, 0, 1, 2},  //
    {6, 7, 4, 5, 2, 3, 0, 1},  //
    {7, 4, 5, 6, 1, 2, 3, 0},  //
};

}  // namespace

bool float_equal(float a, float b) { return tolerant_equal(a, b, 1.1920929e-7f); }
bool float_not_equal(float a, float b) { return !float_equal(a, b); }
bool double_equal(double a, double b) { return tolerant_equal(a, b, 2.220446049250313e-16); }
bool double_not_equal(double a, double b) { return !double_equal(a, b); }

bool vec2_equal(const vec2& a, const vec2& b) { return float_equal(a.x, b.x) && float_equal(a.y, b.y); }
bool vec2_not_equal(const vec2& a, const vec2& b) { return !vec2_equal(a, b); }

// x and y name the point that the flags align to, and without a flag they are the centre. With x
// 10 and width 4 the rectangle spans 8 to 12 by default, 10 to 14 for Left and 6 to 10 for Right.
// Left wins over Right and Top over Bottom when both are set. The flags are returned unchanged.
uint32_t rect_make_aligned(rect& obj, float x, float y, float width, float height, uint32_t flags) {
  float left = x - width / 2.0f;
  if ((flags & RECTALIGN_Left) != 0) {
    left = x;
  } else if ((flags & RECTALIGN_Right) != 0) {
    left = x - width;
  }
  float top = y - height / 2.0f;
  if ((flags & RECTALIGN_Top) != 0) {
    top = y;
  } else if ((flags & RECTALIGN_Bottom) != 0) {
    top = y - height;
  }
  rect_set(obj, left, top, left + width, top + height);
  return flags;
}

// Zero width or height still counts as valid, so a rectangle can be both valid and empty.
bool rect_is_valid(const rect& obj) {
  return obj.left_top.x <= obj.right_bottom.x && obj.left_top.y <= obj.right_bottom.y;
}

// True for inverted rectangles as well as for those of zero width or height.
bool rect_is_empty(const rect& obj) {
  return obj.left_top.x >= obj.right_bottom.x || obj.left_top.y >= obj.right_bottom.y;
}

bool rect_has_area(const rect& obj) {
  return obj.left_top.x < obj.right_bottom.x && obj.left_top.y < obj.right_bottom.y;
}

// Edges are inclusive, so a rectangle contains itself. The comparison is exact, unlike the
// tolerant rect_eq.
bool rect_contains(const rect& outer, const rect& inner) {
  return outer.left_top.x <= inner.left_top.x && outer.left_top.y <= inner.left_top.y &&
         outer.right_bottom.x >= inner.right_bottom.x && outer.right_bottom.y >= inner.right_bottom.y;
}

// Points on the right and bottom edges count as inside too, so two rectangles sharing an edge both
// contain its points.
bool rect_contains_point(const rect& obj, const vec2& point) {
  return obj.left_top.x <= point.x && obj.left_top.y <= point.y && obj.right_bottom.x >= point.x &&
         obj.right_bottom.y >= point.y;
}

bool rect_eq(const rect& a, const rect& b) {
  return vec2_equal(a.left_top, b.left_top) && vec2_equal(a.right_bottom, b.right_bottom);
}

bool rect_not_equal(const rect& a, const rect& b) { return !rect_eq(a, b); }

// The order of the arguments matters: 1 followed by 4 gives 7, but 4 followed by 1 gives 5.
Orientation orientation_combine(Orientation a, Orientation b) {
  const uint32_t row = static_cast<uint32_t>(a);
  const uint32_t column = static_cast<uint32_t>(b);
  // Values beyond the table must stop here, or the lookup would read outside it.
  if (row > 7 || column > 7) return ORIENTATION_None;
  return static_cast<Orientation>(kCombine[row][column]);
}

bool orientation_swaps_axes(Orientation obj) {
  const uint32_t value = static_cast<uint32_t>(obj);
  // The odd values are those that exchange width and height; combining two of them gives an even
  // value, which does not.
  return value <= 7 && (value & 1) != 0;
}

Orientation orientation_flipx(Orientation obj) { return orientation_combine(obj, ORIENTATION_FlipX); }
Orientation orientation_rotate90(Orientation obj) { return orientation_combine(obj, ORIENTATION_Rotate90); }
Orientation orientation_rotate270(Orientation obj) { return orientation_combine(obj, ORIENTATION_Rotate270); }

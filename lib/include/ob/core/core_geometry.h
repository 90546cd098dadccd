#pragma once
// Geometry helpers shared by the image, display, camera and database code:
//   - tolerant comparison of floats and doubles
//   - vec2, a 2-D float vector
//   - rect, an axis-aligned float rectangle (live-view and focus areas, barcode
//     locations, screen and texture areas, the part of a pixel buffer to lock)
//   - the eight image orientations and their composition
// Y grows downward: top is the smaller y of a valid rect.
#include <cstdint>

#include "ob/core/core_vocab.h"

// --- tolerant comparison --------------------------------------------------------
// a and b are equal when |a - b| < 10 * epsilon * max(1, min(a, b)): relative
// above 1, absolute (10 * epsilon) below 1 and for negative values. NaN is
// never equal.
bool float_equal(float a, float b);
bool float_not_equal(float a, float b);
bool double_equal(double a, double b);
bool double_not_equal(double a, double b);

// --- vec2 -----------------------------------------------------------------------
struct vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

inline vec2 vec2_make(float x, float y) { return vec2{x, y}; }
inline void vec2_set(vec2& obj, float x, float y) { obj = vec2{x, y}; }
inline float vec2_x(const vec2& obj) { return obj.x; }
inline float vec2_y(const vec2& obj) { return obj.y; }
bool vec2_equal(const vec2& a, const vec2& b);
bool vec2_not_equal(const vec2& a, const vec2& b);

// --- rect -------------------------------------------------------------------------
// The corners (left, top) and (right, bottom): the floats left, top, right,
// bottom in this order. Valid: left <= right and top <= bottom. Empty: left >=
// right or top >= bottom. Has an area: left < right and top < bottom.
struct rect {
  vec2 left_top;
  vec2 right_bottom;
};

#define ob_RECT_MAKE(left, top, right, bottom) \
  (rect{vec2{(left), (top)}, vec2{(right), (bottom)}})

// Anchor flags of rect_make_aligned. Without a horizontal flag the anchor's x is
// the horizontal centre, without a vertical flag its y the vertical centre.
enum : uint32_t {
  RECTALIGN_Top = 2,      // the anchor's y is the top edge
  RECTALIGN_Left = 4,     // the anchor's x is the left edge
  RECTALIGN_Bottom = 8,   // the anchor's y is the bottom edge (unless Top)
  RECTALIGN_Right = 16,   // the anchor's x is the right edge (unless Left)
};

inline void rect_set(rect& obj, float left, float top, float right, float bottom) {
  obj = ob_RECT_MAKE(left, top, right, bottom);
}
inline rect rect_make(float left, float top, float right, float bottom) {
  return ob_RECT_MAKE(left, top, right, bottom);
}
inline void rect_clear(rect& obj) { obj = rect{}; }
inline void rect_zero(rect& obj) { obj = rect{}; }
// {0, 0, width, height}
inline void rect_set_size(rect& obj, float width, float height) { rect_set(obj, 0.0f, 0.0f, width, height); }
// A width x height rect placed by an anchor point; returns the flags.
uint32_t rect_make_aligned(rect& obj, float x, float y, float width, float height, uint32_t flags);
inline void rect_copy(rect& obj, const rect& other) { obj = other; }

inline float rect_left(const rect& obj) { return obj.left_top.x; }
inline float rect_top(const rect& obj) { return obj.left_top.y; }
inline float rect_right(const rect& obj) { return obj.right_bottom.x; }
inline float rect_bottom(const rect& obj) { return obj.right_bottom.y; }
inline float rect_width(const rect& obj) { return obj.right_bottom.x - obj.left_top.x; }
inline float rect_height(const rect& obj) { return obj.right_bottom.y - obj.left_top.y; }

bool rect_is_valid(const rect& obj);
bool rect_is_empty(const rect& obj);
bool rect_has_area(const rect& obj);
// Edges inclusive; any comparison with NaN fails.
bool rect_contains(const rect& outer, const rect& inner);
bool rect_contains_point(const rect& obj, const vec2& point);
// All four edges equal (tolerant) / one differs.
bool rect_eq(const rect& a, const rect& b);
bool rect_not_equal(const rect& a, const rect& b);

// --- orientation ------------------------------------------------------------------
// Orientation (ORIENTATION_None ... ORIENTATION_Transpose, 0 to 7) comes from the
// message vocabulary. 8 is an orientation that is not known: what
// Orientation_from_string gives for an unknown name and what an empty pixel
// format carries.
constexpr Orientation ORIENTATION_Unknown = static_cast<Orientation>(8);

// a followed by b. None leaves the other unchanged; rotations add their angles;
// each flip and transpose undoes itself. A value outside 0..7 on either side
// (not known) gives None.
Orientation orientation_combine(Orientation a, Orientation b);
// True for the quarter turns and the transposes (1, 3, 5, 7): width and height
// trade places.
bool orientation_swaps_axes(Orientation obj);
Orientation orientation_flipx(Orientation obj);      // combined with FlipX
Orientation orientation_rotate90(Orientation obj);   // combined with Rotate90
Orientation orientation_rotate270(Orientation obj);  // combined with Rotate270

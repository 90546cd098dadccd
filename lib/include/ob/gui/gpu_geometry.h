#pragma once
// Screen geometry of the display panels:
//   - Rect2, a float rectangle (left, top, right, bottom; y grows downwards)
//   - fitting, clamping, expanding and remapping rectangles
//   - carrying rectangles and movements between a picture's pixels and its
//     turned or mirrored place on screen
//   - the orientation a photo is shown in, from its row, its camera and the
//     panel's options
// All pure; GUI thread by habit, nothing shared.
#include "ob/core/core_geometry.h"
#include "ob/core/core_pixels.h"

namespace ob {

struct PhotoRecord;
struct CameraMetadataRecord;

struct Rect2 {
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;

  Rect2() = default;
  Rect2(float left, float top, float right, float bottom) : x0(left), y0(top), x1(right), y1(bottom) {}
  // (0, 0, w, h)
  Rect2(float w, float h) : x1(w), y1(h) {}

  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  float centerX() const { return (x0 + x1) * 0.5f; }
  float centerY() const { return (y0 + y1) * 0.5f; }
  // Edges inclusive.
  bool contains(vec2 p) const { return x0 <= p.x && p.x <= x1 && y0 <= p.y && p.y <= y1; }
  bool contains(const Rect2& r) const { return r.x0 >= x0 && r.y0 >= y0 && x1 >= r.x1 && y1 >= r.y1; }
  // width / height, or height / width when the orientation trades the axes;
  // 1 for a rectangle without width or height.
  float aspect(Orientation orientation) const;

  // All four floats equal (a NaN is never equal).
  friend bool operator==(const Rect2& a, const Rect2& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
  }
  friend bool operator!=(const Rect2& a, const Rect2& b) { return !(a == b); }
};

// a / b when both are non-zero, else 1.
float safe_ratio(float a, float b);
// A centre for an extent of `size` that keeps it inside [lo, hi]; the middle of
// the interval when the extent does not fit.
float clamp_center(float value, float lo, float hi, float size);
// The move that brings r's centre to p without leaving bounds (r centred in
// bounds along an axis where it is larger).
vec2 rect_offset_to(const Rect2& r, vec2 p, const Rect2& bounds);
// Every edge of r clamped into bounds.
Rect2 rect_intersect(const Rect2& r, const Rect2& bounds);
// The largest rectangle of content's aspect centred in bounds.
Rect2 rect_fit(const Rect2& content, const Rect2& bounds);
// Grown by (dx, dy) on each side; an axis shrunk past nothing collapses onto
// its centre.
Rect2 rect_expand(const Rect2& r, float dx, float dy);
// Width and height traded when the orientation trades the axes, left-top kept.
Rect2 rect_orient_size(const Rect2& r, Orientation orientation);
// `inner` (inside `frame`) carried linearly from frame onto target.
Rect2 rect_remap(const Rect2& target, const Rect2& frame, const Rect2& inner);
// A rectangle in picture pixels (picture of `size`) carried onto the displayed
// picture `shown` under the orientation.
Rect2 rect_orient(const Rect2& r, const Rect2& size, const Rect2& shown, Orientation orientation);
// A vector turned or mirrored as the orientation turns the picture back.
vec2 vec2_orient(vec2 v, Orientation orientation);
// A movement over the displayed picture `shown` in units of the picture
// rectangle `picture`.
vec2 rect_delta_map(vec2 v, const Rect2& picture, const Rect2& shown, Orientation orientation);

// The orientation a photo is shown in: the picture's own (format when given,
// else the row's when it is a stored photo) when applyPhoto, then the camera's
// mounting when applyCamera and the camera row is stored, then mirrored.
Orientation photo_orientation(const pixelformat_t* format, const PhotoRecord& photo,
                              const CameraMetadataRecord& camera, bool applyPhoto, bool applyCamera,
                              bool mirror);

}  // namespace ob

/*
 * Rectangle and orientation arithmetic for showing pictures: fitting, clamping, remapping and
 * turning rectangles, and taking movements on the shown picture back to picture units. The
 * functions keep no state and return new values. Zero extents are handled mainly through
 * safe_ratio and Rect2::aspect, which fall back to 1 instead of dividing. y grows downwards, so y0
 * is the top edge.
 */
#include "ob/gui/gpu_geometry.h"

#include <algorithm>

#include "ob/core/core_assert.h"
#include "ob/db/schema_records.h"

namespace ob {

float Rect2::aspect(Orientation orientation) const {
  float w = width();
  float h = height();
  if (w == 0.0f || h == 0.0f) return 1.0f;
  return orientation_swaps_axes(orientation) ? h / w : w / h;
}

// A zero on either side gives 1, so a zero numerator does not produce a scale of 0 that would
// collapse whatever is multiplied by it.
float safe_ratio(float a, float b) { return (a != 0.0f && b != 0.0f) ? a / b : 1.0f; }

float clamp_center(float value, float lo, float hi, float size) {
  float half = size * 0.5f;
  // Too large to fit: centre it instead. This also keeps std::clamp's lower limit from exceeding
  // its upper one. In 0..100 a size of 40 limits the centre to 20..80, while a size of 120 gives
  // 50.
  if (hi - half < lo + half) return (lo + hi) * 0.5f;
  return std::clamp(value, lo + half, hi - half);
}

// Returns the shift, not the moved rectangle: add it to r to bring its centre as near to p as
// bounds allow.
vec2 rect_offset_to(const Rect2& r, vec2 p, const Rect2& bounds) {
  return vec2{clamp_center(p.x, bounds.x0, bounds.x1, r.width()) - r.centerX(),
              clamp_center(p.y, bounds.y0, bounds.y1, r.height()) - r.centerY()};
}

Rect2 rect_intersect(const Rect2& r, const Rect2& b) {
  // std::clamp needs lo <= hi; an inverted bounds rectangle clamps to its left/top.
  auto into = [](float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); };
  // A rectangle wholly outside collapses onto the nearest edge of b: 0..10 against 20..30 becomes
  // 20..20, with zero width rather than inverted.
  return Rect2(into(r.x0, b.x0, b.x1), into(r.y0, b.y0, b.y1), into(r.x1, b.x0, b.x1), into(r.y1, b.y0, b.y1));
}

Rect2 rect_fit(const Rect2& content, const Rect2& bounds) {
  float a = content.aspect(ORIENTATION_None);
  float b = bounds.aspect(ORIENTATION_None);
  // Content narrower than bounds takes the full height, wider content the full width. 200x100 in
  // 100x100 has a = 2 against b = 1, so it becomes 100x50 with 25 left above and below.
  if (a <= b) {
    float h = bounds.height();
    float w = a * h;
    float x = bounds.x0 + (bounds.width() - w) * 0.5f;
    return Rect2(x, bounds.y0, x + w, bounds.y1);
  }
  float w = bounds.width();
  float h = w / a;
  float y = bounds.y0 + (bounds.height() - h) * 0.5f;
  return Rect2(bounds.x0, y, bounds.x1, y + h);
}

Rect2 rect_expand(const Rect2& r, float dx, float dy) {
  Rect2 out(r.x0 - dx, r.y0 - dy, r.x1 + dx, r.y1 + dy);
  // Negative dx or dy shrinks. When the edges would cross they meet at the centre: 0..10 with dx =
  // -8 gives 8..2, which becomes 5..5.
  if (out.x0 > out.x1) out.x0 = out.x1 = r.centerX();
  if (out.y0 > out.y1) out.y0 = out.y1 = r.centerY();
  return out;
}

Rect2 rect_orient_size(const Rect2& r, Orientation orientation) {
  if (!orientation_swaps_axes(orientation)) return r;
  return Rect2(r.x0, r.y0, r.x0 + r.height(), r.y0 + r.width());
}

Rect2 rect_remap(const Rect2& target, const Rect2& frame, const Rect2& inner) {
  OB_ASSERT(frame.contains(inner) && "before.contains(after)");
  float sx = safe_ratio(target.width(), frame.width());
  float sy = safe_ratio(target.height(), frame.height());
  // Each edge is measured from the same edge of frame, so inner equal to frame lands exactly on
  // target whatever the scale. With frame 0..100, inner 25..75 and target 0..200, the result is
  // 50..150.
  return Rect2((inner.x0 - frame.x0) * sx + target.x0, (inner.y0 - frame.y0) * sy + target.y0,
               (inner.x1 - frame.x1) * sx + target.x1, (inner.y1 - frame.y1) * sy + target.y1);
}

Rect2 rect_orient(const Rect2& r, const Rect2& size, const Rect2& t, Orientation orientation) {
  bool swaps = orientation_swaps_axes(orientation);
  float kx = swaps ? safe_ratio(t.height(), size.width()) : safe_ratio(t.width(), size.width());
  float ky = swaps ? safe_ratio(t.width(), size.height()) : safe_ratio(t.height(), size.height());
  // r is measured from 0,0; only the width and height of size count. Where an axis runs backwards,
  // r's far edge is used first so that x0 stays left of x1: FlipX with kx = 2 and t 0..200 turns
  // 10..30 into 140..180.
  switch (orientation) {
    case ORIENTATION_Rotate270:
      return Rect2(t.x0 + kx * r.y0, t.y1 - ky * r.x1, t.x0 + kx * r.y1, t.y1 - ky * r.x0);
    case ORIENTATION_Rotate180:
      return Rect2(t.x1 - kx * r.x1, t.y1 - ky * r.y1, t.x1 - kx * r.x0, t.y1 - ky * r.y0);
    case ORIENTATION_Rotate90:
      return Rect2(t.x1 - kx * r.y1, t.y0 + ky * r.x0, t.x1 - kx * r.y0, t.y0 + ky * r.x1);
    case ORIENTATION_FlipY:
      return Rect2(t.x0 + kx * r.x0, t.y1 - ky * r.y1, t.x0 + kx * r.x1, t.y1 - ky * r.y0);
    case ORIENTATION_InverseTranspose:
      return Rect2(t.x1 - kx * r.y1, t.y1 - ky * r.x1, t.x1 - kx * r.y0, t.y1 - ky * r.x0);
    case ORIENTATION_FlipX:
      return Rect2(t.x1 - kx * r.x1, t.y0 + ky * r.y0, t.x1 - kx * r.x0, t.y0 + ky * r.y1);
    case ORIENTATION_Transpose:
      return Rect2(t.x0 + kx * r.y0, t.y0 + ky * r.x0, t.x0 + kx * r.y1, t.y0 + ky * r.x1);
    default:
      return Rect2(t.x0 + kx * r.x0, t.y0 + ky * r.y0, t.x0 + kx * r.x1, t.y0 + ky * r.y1);
  }
}

// Undoes the turn that rect_orient applies, for directions: no origin and no scale. Under Rotate90
// the picture's x axis runs down the screen, so a downward (0, 1) comes back as (1, 0).
vec2 vec2_orient(vec2 v, Orientation orientation) {
  switch (orientation) {
    case ORIENTATION_Rotate270: return vec2{-v.y, v.x};
    case ORIENTATION_Rotate180: return vec2{-v.x, -v.y};
    case ORIENTATION_Rotate90: return vec2{v.y, -v.x};
    case ORIENTATION_FlipY: return vec2{v.x, -v.y};
    case ORIENTATION_InverseTranspose: return vec2{-v.y, -v.x};
    case ORIENTATION_FlipX: return vec2{-v.x, v.y};
    case ORIENTATION_Transpose: return vec2{v.y, v.x};
    default: return v;
  }
}

vec2 rect_delta_map(vec2 v, const Rect2& picture, const Rect2& shown, Orientation orientation) {
  vec2 o = vec2_orient(v, orientation);
  bool swaps = orientation_swaps_axes(orientation);
  // The extents along the picture's own axes. A 4000x3000 picture shown turned by Rotate90 at
  // 300x400 has dw = 400, so a move of 10 down becomes 100 along the picture's x.
  float dw = swaps ? shown.height() : shown.width();
  float dh = swaps ? shown.width() : shown.height();
  return vec2{o.x * safe_ratio(picture.width(), dw), o.y * safe_ratio(picture.height(), dh)};
}

Orientation photo_orientation(const pixelformat_t* format, const PhotoRecord& photo,
                              const CameraMetadataRecord& camera, bool applyPhoto, bool applyCamera,
                              bool mirror) {
  Orientation o = ORIENTATION_None;
  if (applyPhoto && (format != nullptr || photo.id.isValid())) {
    // A given format wins over the record, even when the record's id is not valid.
    o = format != nullptr ? format->orientation : photo.orientation;
  }
  // The order of these steps matters, since turns and flips do not commute in general: photo
  // first, then camera, then the mirror.
  if (applyCamera && camera.id.isValid()) o = orientation_combine(o, camera.orientation);
  if (mirror) o = orientation_combine(o, ORIENTATION_FlipX);
  return o;
}

}  // namespace ob

/*
 * Works out zooms in percent, the letterboxed place of a picture on the screen, and the part of a
 * texture that a loupe shows. The functions keep no state and pass results back as values or
 * through reference parameters. Loupe coordinates go through two opposite steps:
 * compute_loupe_uvrect turns a point of the displayed picture into a texture rectangle, and
 * project_loupe_uvrect turns such a rectangle back into a screen rectangle. Orientations that swap
 * the axes exchange width and height before sizes are compared.
 */
#include "ob/gui/gpu_scene_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ob/core/core_assert.h"

namespace ob {

namespace {

// Rounding half away from zero, kept inside the int32 range.
int32_t round_zoom(double v) {
  double r = std::round(v);
  // The negated comparison also catches NaN, which compares false with everything and so becomes
  // the int32 minimum instead of reaching the cast.
  if (!(r >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

rect rect_around(float cx, float cy, float w, float h) {
  return rect_make(cx - w * 0.5f, cy - h * 0.5f, cx + w * 0.5f, cy + h * 0.5f);
}

}  // namespace

int32_t clamp_loupe_scale(int32_t zoom) { return std::clamp(zoom, LOUPE_SCALE_MIN, LOUPE_SCALE_MAX); }

int32_t compute_loupe_scale(const pixelformat_t& format, const rect& loupe, int32_t requested, bool clamp) {
  OB_ASSERT(rect_is_valid(loupe));
  bool swaps = orientation_swaps_axes(format.orientation);
  // Loupe sides are matched to the stored axes: when the orientation swaps them, the loupe's
  // height lies along format.width.
  double lw = swaps ? rect_height(loupe) : rect_width(loupe);
  double lh = swaps ? rect_width(loupe) : rect_height(loupe);
  double pw = format.width;
  double ph = format.height;
  // The zoom must not go below the requested one nor below the two covering
  // zooms 100 * lw / pw and 100 * lh / ph. Taken directly (not as 100 over a
  // reciprocal) a whole requested zoom stays exactly itself.
  double need = static_cast<double>(requested);
  // Rounding up keeps the loupe covered: 500 screen units over 1500 pixels need 33.3, so 34. A
  // zero picture size sets no bound and avoids the division.
  if (pw > 0) need = std::max(need, std::ceil(100.0 * lw / pw));
  if (ph > 0) need = std::max(need, std::ceil(100.0 * lh / ph));
  int32_t zoom = round_zoom(need);
  // Without clamp the caller gets the covering zoom as it is, outside the loupe limits if need be.
  if (!clamp) return zoom;
  zoom = clamp_loupe_scale(zoom);
  double ur = pw > 0 ? lw / pw : 0.0;
  double vr = ph > 0 ? lh / ph : 0.0;
  OB_ASSERT((100.0 / zoom) * ur <= 1.0);
  OB_ASSERT((100.0 / zoom) * vr <= 1.0);
  return zoom;
}

bool compute_image_geometry(const pixelformat_t& format, const rect& picture, const rect& display,
                            rect& pictureScreen, rect& pictureUV) {
  OB_ASSERT(rect_is_valid(picture));
  OB_ASSERT(rect_is_valid(display));
  bool swaps = orientation_swaps_axes(format.orientation);
  float a = swaps ? rect_height(picture) : rect_width(picture);
  float b = swaps ? rect_width(picture) : rect_height(picture);
  float c = rect_width(display);
  float d = rect_height(display);
  float w = 0.0f;
  float h = 0.0f;
  // The side that runs out first sets the size. A 300 x 200 picture in an 800 x 400 display
  // compares 2 with 1.5, takes the full height of 400 and becomes 600 wide, with 100 free on
  // either side.
  if (c / d >= a / b) {
    h = d;
    w = d / b * a;
  } else {
    w = c;
    h = c / a * b;
  }
  pictureScreen = rect_around((rect_left(display) + rect_right(display)) * 0.5f,
                              (rect_top(display) + rect_bottom(display)) * 0.5f, w, h);
  pictureUV = rect_make(0.0f, 0.0f, 1.0f, 1.0f);
  OB_ASSERT(rect_is_valid(pictureScreen));
  return true;
}

int32_t compute_fit_scale(const pixelformat_t& format, const rect& r) {
  uint32_t across = orientation_swaps_axes(format.orientation) ? format.height : format.width;
  if (across == 0) return 0;
  // Truncated so that the picture at this zoom is not wider than the rectangle: 500 over 1500
  // pixels gives 33. Only the width is looked at, and a picture without width gives 0.
  double z = std::trunc(static_cast<double>(rect_width(r)) * 100.0 / across);
  return round_zoom(z);
}

bool compute_loupe_uvrect(const pixelformat_t& format, const rect& loupe, float cx, float cy, int32_t zoom,
                          rect& loupeUV) {
  OB_ASSERT(rect_is_valid(loupe));
  float lw = rect_width(loupe);
  float lh = rect_height(loupe);
  float W = static_cast<float>(format.width);
  float H = static_cast<float>(format.height);
  float u = cx;
  float v = cy;
  // Takes the displayed point to stored texture axes. project_loupe_uvrect holds the inverse of
  // each case, so the two switches must change together: under Rotate90 the point (0.2, 0.3)
  // becomes (0.3, 0.8) here and (0.2, 0.3) again there.
  switch (format.orientation) {
    case ORIENTATION_Rotate270: u = 1 - cy; v = cx; break;
    case ORIENTATION_Rotate180: u = 1 - cx; v = 1 - cy; break;
    case ORIENTATION_Rotate90: u = cy; v = 1 - cx; break;
    case ORIENTATION_FlipY: u = cx; v = 1 - cy; break;
    case ORIENTATION_InverseTranspose: u = 1 - cy; v = 1 - cx; break;
    case ORIENTATION_FlipX: u = 1 - cx; v = cy; break;
    case ORIENTATION_Transpose: u = cy; v = cx; break;
    default: break;
  }
  // Stored pixels per screen unit; zoom, W and H are all divisors and must not be 0. At zoom 200 a
  // 400 x 300 loupe on an unrotated 1000 x 600 picture spans m = 0.2 and n = 0.25 of the texture.
  float k = 100.0f / static_cast<float>(zoom);
  bool swaps = orientation_swaps_axes(format.orientation);
  float m = k * (swaps ? lh : lw) / W;
  float n = k * (swaps ? lw : lh) / H;
  // A loupe larger than the picture is cut to the whole of the longer span, and the other shrinks
  // by the same factor to keep the shape: 2 and 1 become 1 and 0.5.
  if (m > 1 || n > 1) {
    if (m >= n) {
      n = n / m;
      m = 1;
    } else {
      m = m / n;
      n = 1;
    }
  }
  OB_ASSERT(m <= 1 && n <= 1);
  // Keeps the centre half a span away from each edge, so the rectangle stays inside the texture:
  // with m = 0.2 a centre of 0.05 moves to 0.1.
  float cu = std::min(1 - m / 2, std::max(m / 2, u));
  float cv = std::min(1 - n / 2, std::max(n / 2, v));
  loupeUV = rect_around(cu, cv, m, n);
  OB_ASSERT(rect_is_valid(loupeUV));
  OB_ASSERT(rect_contains(rect_make(0, 0, 1, 1), loupeUV));
  return true;
}

bool project_loupe_uvrect(const pixelformat_t& format, const rect& d, const rect& l, rect& loupeScreen) {
  OB_ASSERT(rect_is_valid(d));
  OB_ASSERT(rect_is_valid(l));
  float uc = (rect_left(l) + rect_right(l)) * 0.5f;
  float vc = (rect_top(l) + rect_bottom(l)) * 0.5f;
  float lw = rect_width(l);
  float lh = rect_height(l);
  float p = uc, q = vc;
  switch (format.orientation) {
    case ORIENTATION_Rotate270: p = vc; q = 1 - uc; break;
    case ORIENTATION_Rotate180: p = 1 - uc; q = 1 - vc; break;
    case ORIENTATION_Rotate90: p = 1 - vc; q = uc; break;
    case ORIENTATION_FlipY: p = uc; q = 1 - vc; break;
    case ORIENTATION_InverseTranspose: p = 1 - vc; q = 1 - uc; break;
    case ORIENTATION_FlipX: p = 1 - uc; q = vc; break;
    case ORIENTATION_Transpose: p = vc; q = uc; break;
    default: break;
  }
  bool swaps = orientation_swaps_axes(format.orientation);
  float sx = swaps ? lh : lw;
  float sy = swaps ? lw : lh;
  loupeScreen = rect_around(rect_left(d) + rect_width(d) * p, rect_top(d) + rect_height(d) * q,
                            rect_width(d) * sx, rect_height(d) * sy);
  OB_ASSERT(rect_is_valid(loupeScreen));
  return true;
}

void surface_rect(rect& out, const pixelformat_t& format) {
  rect_set_size(out, static_cast<float>(format.width), static_cast<float>(format.height));
}

int32_t loupe_scale_up(int32_t z) {
  // Integer division moves to the next multiple of 50, or of 10 below 100: 120 and 100 both give
  // 150, 95 and 90 both give 100.
  if (z >= 100) return clamp_loupe_scale((z + 50) / 50 * 50);
  return clamp_loupe_scale((z + 10) / 10 * 10);
}

int32_t loupe_scale_down(int32_t z) {
  if (z > 100) {
    // The remainder is the way down to the next lower multiple; at a multiple it is 0 and a full
    // step is taken, so 120 and 150 both give 100.
    int32_t r = (z - 50) % 50;
    return clamp_loupe_scale(z - (r <= 0 ? 50 : r));
  }
  int32_t r = (z - 10) % 10;
  // Below 10 the remainder is negative, so a full step goes under zero and the clamp brings it
  // back to the minimum.
  return clamp_loupe_scale(z - (r <= 0 ? 10 : r));
}

int32_t loupe_scale_by_percent(int32_t zoom, float x) {
  // x is a relative change: 25 takes a zoom of 200 to 250. In loupe_scale_by_tenths one unit is
  // ten percent, so 1 takes 200 to 220.
  return clamp_loupe_scale(round_zoom((static_cast<double>(x) * 0.01 + 1.0) * zoom));
}

int32_t loupe_scale_by_tenths(int32_t zoom, float x) {
  return clamp_loupe_scale(round_zoom((static_cast<double>(x) * 0.1 + 1.0) * zoom));
}

vec2 rect_center(const rect& r) {
  return vec2{(rect_left(r) + rect_right(r)) * 0.5f, (rect_top(r) + rect_bottom(r)) * 0.5f};
}

vec2 vec2_translate(vec2 p, float dx, float dy) { return vec2{p.x + dx, p.y + dy}; }

rect rect_translate(const rect& r, float dx, float dy) {
  return rect_make(rect_left(r) + dx, rect_top(r) + dy, rect_right(r) + dx, rect_bottom(r) + dy);
}

}  // namespace ob

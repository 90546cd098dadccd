#pragma once
// Placing a picture in a display rectangle, and the loupe's maths:
//   - the zoom (a whole percentage, 100 = one picture pixel per screen pixel)
//     at which a loupe stays covered by the picture, clamped to 20..400
//   - the picture's screen rectangle inside a display (its aspect kept)
//   - the part of the picture (0..1 on each axis) a loupe shows around a centre
//     picked on the displayed picture, and that part outlined on the display
//   - zoom steps for the keys and the wheel
// Orientation and size come from the picture's pixelformat_t. Rectangle
// arguments that are not valid (left > right or top > bottom) are reported as
// assertions and the result is still computed. Pure functions.
#include <cstdint>

#include "ob/core/core_geometry.h"
#include "ob/core/core_pixels.h"

namespace ob {

constexpr int32_t LOUPE_SCALE_MIN = 20;
constexpr int32_t LOUPE_SCALE_MAX = 400;

int32_t clamp_loupe_scale(int32_t zoom);
// The smallest whole zoom, not below `requested`, at which the picture covers
// the loupe on both axes; clamped when `clamp` is set.
int32_t compute_loupe_scale(const pixelformat_t& format, const rect& loupe, int32_t requested, bool clamp);
// The picture (of the size of `picture`) fitted into `display`, centred; the UV
// rect is the whole picture.
bool compute_image_geometry(const pixelformat_t& format, const rect& picture, const rect& display,
                            rect& pictureScreen, rect& pictureUV);
// The zoom at which the displayed picture is as wide as `r`.
int32_t compute_fit_scale(const pixelformat_t& format, const rect& r);
// The picture's part that a loupe of `loupe`'s size shows at `zoom`, centred on
// (cx, cy) of the displayed picture (0..1) and kept inside the picture.
bool compute_loupe_uvrect(const pixelformat_t& format, const rect& loupe, float cx, float cy, int32_t zoom,
                          rect& loupeUV);
// Where the picture part `loupeUV` lies on the displayed picture `pictureScreen`.
bool project_loupe_uvrect(const pixelformat_t& format, const rect& pictureScreen, const rect& loupeUV,
                          rect& loupeScreen);
// (0, 0, width, height), whatever the orientation.
void surface_rect(rect& out, const pixelformat_t& format);

int32_t loupe_scale_up(int32_t zoom);    // next multiple of 50 from 100, of 10 below
int32_t loupe_scale_down(int32_t zoom);  // previous multiple, likewise
int32_t loupe_scale_by_percent(int32_t zoom, float x);
int32_t loupe_scale_by_tenths(int32_t zoom, float x);

vec2 rect_center(const rect& r);
vec2 vec2_translate(vec2 p, float dx, float dy);
rect rect_translate(const rect& r, float dx, float dy);

}  // namespace ob

#pragma once
// Which level of a photo's preview pyramid to draw at a given size:
//   - the photo's size fitted to the GPU's texture limit
//   - how many smaller levels the image pipeline makes for that size
//   - the level whose width still covers the screen rectangle
//   - which loaded level stands in while the wanted one is on its way
// Pure; the GPU photo (gpu_photo.h) asks these with its own size and bits.
#include <cstdint>

#include "ob/core/core_geometry.h"

namespace ob {

struct Rect2;

// Level 0 (largest) … 8 (smallest); bit k of a level bit set is level k.
constexpr uint32_t GPUPHOTO_LEVELS = 9;

// The size shrunk, aspect kept, so neither side exceeds `max_texture_size`
// (float arithmetic, truncated toward zero); unchanged when it already fits.
void gpuphoto_fit_size(uint32_t& width, uint32_t& height, uint32_t max_texture_size);
// Smaller levels below level 0: the halvings until both sides are ≤ 32,
// at most 8 (a larger side ≤ 65 gives 0, ≤ 131 gives 1, … ≤ 8447 gives 7).
uint32_t gpuphoto_level_count(uint32_t width, uint32_t height);
// The smallest level still at least as wide as `rect` once the picture is
// turned by `orientation`, for a photo of `width` × `height` pixels drawn under
// a texture limit of `max_texture_size`.
uint32_t gpuphoto_choose_level(uint32_t width, uint32_t height, uint32_t max_texture_size, const Rect2& rect,
                               Orientation orientation);
// The level to draw from `loaded` while `wanted` may still be missing: wanted,
// then the larger ones down to 1, then the smaller ones up to 8; 0 when none
// of those is loaded (level 0 itself, loaded or not).
uint32_t gpuphoto_fallback_level(uint32_t loaded, uint32_t wanted);

}  // namespace ob

#include "ob/gui/gpu_photo_level.h"

#include "ob/gui/gpu_geometry.h"

namespace ob {

void gpuphoto_fit_size(uint32_t& width, uint32_t& height, uint32_t max_texture_size) {
  if (max_texture_size >= width && max_texture_size >= height) return;
  // The image pipeline shrinks level 0 the same way, so the level widths
  // computed here match what its replies carry.
  const float m = static_cast<float>(max_texture_size);
  if (width < height) {
    width = static_cast<uint32_t>(m / static_cast<float>(height) * static_cast<float>(width));
    height = max_texture_size;
  } else {
    height = static_cast<uint32_t>(m / static_cast<float>(width) * static_cast<float>(height));
    width = max_texture_size;
  }
}

uint32_t gpuphoto_level_count(uint32_t width, uint32_t height) {
  for (uint32_t n = 0; n < GPUPHOTO_LEVELS - 1; n++) {
    if ((width >> (n + 1)) <= 32 && (height >> (n + 1)) <= 32) return n;
  }
  return GPUPHOTO_LEVELS - 1;
}

uint32_t gpuphoto_choose_level(uint32_t width, uint32_t height, uint32_t max_texture_size, const Rect2& rect,
                               Orientation orientation) {
  gpuphoto_fit_size(width, height, max_texture_size);
  const uint32_t n = gpuphoto_level_count(width, height);
  uint32_t s = orientation_swaps_axes(orientation) ? height : width;
  const float d = rect.width();
  // A level exactly as wide as the rectangle is good enough: the test is
  // strictly wider.
  uint32_t level = 0;
  while (level != n) {
    s >>= 1;
    if (d > static_cast<float>(s)) break;
    level++;
  }
  return level;
}

uint32_t gpuphoto_fallback_level(uint32_t loaded, uint32_t wanted) {
  if (wanted >= GPUPHOTO_LEVELS) wanted = GPUPHOTO_LEVELS - 1;
  // A larger loaded level looks better scaled down than a smaller one scaled
  // up, so look upwards first.
  for (uint32_t k = wanted; k >= 1; k--) {
    if (loaded & (1u << k)) return k;
  }
  for (uint32_t k = wanted; k < GPUPHOTO_LEVELS; k++) {
    if (loaded & (1u << k)) return k;
  }
  return 0;
}

}  // namespace ob

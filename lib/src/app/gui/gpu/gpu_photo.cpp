#include "ob/gui/gpu_photo.h"

#include "ob/gui/gpu_geometry.h"
#include "ob/gui/gpu_tracker.h"

namespace ob {

void gpuphoto_request(gputracker_t& tracker, gpuphoto_t& obj, uint32_t bits) {
  if (obj.photoId >= 0 && !obj.is_image) return;
  // One request per photo at a time; a level that once failed is not asked
  // for again while the record lives.
  if ((bits & (obj.unavailable | obj.loaded | obj.pending)) != 0 || obj.in_flight != 0) return;
  if (obj.pending == 0 && !gputracker_request_load(tracker, &obj)) return;
  obj.pending |= bits;
}

void gpuphoto_request_sent(gpuphoto_t& obj) {
  obj.in_flight = obj.pending;
  obj.pending = 0;
}

void gpuphoto_request_dropped(gpuphoto_t& obj) {
  obj.pending = 0;
  obj.in_flight = 0;
}

bool gpuphoto_take_delivered(gpuphoto_t& obj, uint32_t delivered) {
  const bool had_nothing = obj.loaded == 0;
  obj.loaded |= delivered;
  obj.unavailable = (obj.unavailable | obj.in_flight) & ~delivered;
  obj.in_flight = 0;
  return had_nothing && delivered != 0;
}

gputexture_t* gpuphoto_texture_for_rect(gputracker_t& tracker, gpuphoto_t& obj, const Rect2& rect,
                                        Orientation orientation, uint32_t max_texture_size) {
  if (obj.photoId < 0 || !obj.is_image) {
    gpuphoto_request(tracker, obj, 1u << 0);
    return &obj.textures[0];
  }
  // Level 0 brings the size; until then the level count is 0 and level 0 is
  // the choice anyway.
  if (obj.width == 0 && obj.height == 0) gpuphoto_request(tracker, obj, 1u << 0);
  const uint32_t level = gpuphoto_choose_level(obj.width, obj.height, max_texture_size, rect, orientation);
  gpuphoto_request(tracker, obj, 1u << level);
  return &obj.textures[gpuphoto_fallback_level(obj.loaded, level)];
}

gputexture_t* gpuphoto_texture_level0(gputracker_t& tracker, gpuphoto_t& obj) {
  gpuphoto_request(tracker, obj, 1u << 0);
  return &obj.textures[0];
}

// Stand-in until histograms arrive with the decode replies: asked for, never
// loaded.
const histogram_t* gpuphoto_histogram(gputracker_t& tracker, gpuphoto_t& obj) {
  gpuphoto_request(tracker, obj, GPUPHOTO_Histogram);
  return nullptr;
}

}  // namespace ob

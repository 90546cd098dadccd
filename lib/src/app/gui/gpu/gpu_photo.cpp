#include "ob/gui/gpu_photo.h"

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

}  // namespace ob

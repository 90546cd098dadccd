#include "ob/gui/gpu_tracker.h"

namespace ob {

void gputracker_construct(gputracker_t& obj) { obj = gputracker_t{}; }

void gputracker_init(gputracker_t& obj) {
  obj.initialised = true;
  obj.frames = 0;
}

bool gputracker_request_load(gputracker_t& obj, gpuphoto_t* photo) {
  // Strictly greater: with the default 4 a fifth photo still joins four
  // queued ones, so a frame asks for at most limit + 1 photos.
  if (obj.photos_pending.size() > obj.load_limit) return false;
  if (obj.outstanding > obj.load_limit) return false;
  obj.photos_pending.push_back(photo);
  return true;
}

void gputracker_send_requests(gputracker_t& obj) {
  if (obj.initialised) obj.frames++;
}

void gputracker_purge(gputracker_t&) {}

void gputracker_reset(gputracker_t& obj) {
  obj.initialised = false;
  obj.frames = 0;
  obj.photos_pending.clear();
  obj.outstanding = 0;
}

void gputracker_destroy(gputracker_t& obj) { gputracker_reset(obj); }

}  // namespace ob

#include "ob/gui/gpu_tracker.h"

namespace ob {

void gputracker_construct(gputracker_t& obj) { obj = gputracker_t{}; }

void gputracker_init(gputracker_t& obj) {
  obj.initialised = true;
  obj.frames = 0;
}

void gputracker_send_requests(gputracker_t& obj) {
  if (obj.initialised) obj.frames++;
}

void gputracker_purge(gputracker_t&) {}

void gputracker_reset(gputracker_t& obj) {
  obj.initialised = false;
  obj.frames = 0;
}

void gputracker_destroy(gputracker_t& obj) { gputracker_reset(obj); }

}  // namespace ob

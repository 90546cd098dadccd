#pragma once
// The display's texture cache (gputracker_t), embedded in gpu_t.
// Stand-in: it keeps the life cycle the GPU state drives (construct, init on
// the first attach, reset on the last release, destroy at quit) and the two
// per-frame steps; the photos, live views, assets and the decode requests to
// the image thread join it with the level pyramid.
#include <cstdint>

namespace ob {

struct gputracker_t {
  bool initialised = false;  // between init and reset
  int64_t frames = 0;        // frames that sent requests since init
};

void gputracker_construct(gputracker_t& obj);
void gputracker_init(gputracker_t& obj);
void gputracker_send_requests(gputracker_t& obj);
void gputracker_purge(gputracker_t& obj);
void gputracker_reset(gputracker_t& obj);
void gputracker_destroy(gputracker_t& obj);

}  // namespace ob

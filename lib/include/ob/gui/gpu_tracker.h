#pragma once
// The display's texture cache (gputracker_t), embedded in gpu_t.
// It keeps the life cycle the GPU state drives (construct, init on the first
// attach, reset on the last release, destroy at quit), the two per-frame steps
// and the admission of photos into a frame's decode requests. Stand-in: the
// photo and live-view maps, the assets and the requests to the image thread
// join it; until then `outstanding` counts the requests on their way.
#include <cstdint>
#include <vector>

namespace ob {

struct gpuphoto_t;

struct gputracker_t {
  bool initialised = false;  // between init and reset
  int64_t frames = 0;        // frames that sent requests since init
  std::vector<gpuphoto_t*> photos_pending;  // photos with wanted bits not sent yet
  uint64_t outstanding = 0;  // requests awaiting replies
  uint32_t load_limit = 4;   // "obquillon.texture_loadlimit"
};

void gputracker_construct(gputracker_t& obj);
void gputracker_init(gputracker_t& obj);
// Queues the photo for this frame's requests unless more than `load_limit`
// photos are queued already or more than `load_limit` requests are on their
// way; false when refused (nothing queued).
bool gputracker_request_load(gputracker_t& obj, gpuphoto_t* photo);
void gputracker_send_requests(gputracker_t& obj);
void gputracker_purge(gputracker_t& obj);
void gputracker_reset(gputracker_t& obj);
void gputracker_destroy(gputracker_t& obj);

}  // namespace ob

#pragma once
// The display's texture cache (gputracker_t), embedded in gpu_t.
// It keeps the life cycle the GPU state drives (construct, init on the first
// attach, reset on the last release, destroy at quit), the two per-frame steps
// and the admission of photos into a frame's decode requests. Stand-in: the
// photo and live-view maps, the assets and the requests to the image thread
// join it; until then `outstanding` counts the requests on their way.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ob/db/schema_records.h"

struct nanovg_context_t;

namespace ob {

struct gpuphoto_t;
class LiveviewTexture;

struct gputracker_t {
  bool initialised = false;  // between init and reset
  nanovg_context_t* ctx = nullptr;  // the drawing context while initialised
  std::unordered_map<int64_t, gpuphoto_t*> photos;           // owned
  std::unordered_map<int64_t, LiveviewTexture*> cameras;     // owned
  std::vector<gpuphoto_t*> assets;                           // owned by their panels
  int64_t frames = 0;        // frames that sent requests since init
  std::vector<gpuphoto_t*> photos_pending;  // photos with wanted bits not sent yet
  uint64_t outstanding = 0;  // requests awaiting replies
  uint32_t load_limit = 4;   // "obquillon.texture_loadlimit"
};

void gputracker_construct(gputracker_t& obj);
void gputracker_init(gputracker_t& obj, nanovg_context_t* ctx);

// What the panels call while they draw (the tracker is `gpu()->tracker`):
//   gpuphoto_t* photo = gputracker_get_photo(gpu.tracker, photoId);
//   if (photo) { gputexture_t* t = gpuphoto_texture_for_rect(...); if loaded: touch, use, draw }
// and redraw when GUIApplication::photoLoaded names the photo.
//
// The record of a database photo, made on first use from its photos row and
// kept until the cache is reset; null for ids <= 0 or when there is no row.
gpuphoto_t* gputracker_get_photo(gputracker_t& obj, PhotoId photoId);
// The live-view texture of a camera, made on first use and kept until the
// cache is reset; null for ids <= 0.
LiveviewTexture* gputracker_get_liveview(gputracker_t& obj, CameraId cameraId);
// An image file shown by a panel (an overlay, say): the panel binds it with
// gpuphoto_set_file and gives it back with gputracker_release_asset, after
// which the cache frees it once nothing of it is loaded.
gpuphoto_t* gputracker_create_asset(gputracker_t& obj);
void gputracker_release_asset(gputracker_t& obj, gpuphoto_t* asset);
// Queues the photo for this frame's requests unless more than `load_limit`
// photos are queued already or more than `load_limit` requests are on their
// way; false when refused (nothing queued).
bool gputracker_request_load(gputracker_t& obj, gpuphoto_t* photo);
void gputracker_send_requests(gputracker_t& obj);
void gputracker_purge(gputracker_t& obj);
void gputracker_reset(gputracker_t& obj);
void gputracker_destroy(gputracker_t& obj);

}  // namespace ob

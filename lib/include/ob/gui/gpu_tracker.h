#pragma once
// The display's texture cache (gputracker_t), embedded in gpu_t. It offers
//   - the records the panels draw: a gpuphoto_t per database photo asked for,
//     following its photos row as its file is saved or replaced,
//     a LiveviewTexture per camera, and assets (image files a panel shows)
//   - the admission of photos into a frame's decode requests, capped by
//     "obquillon.texture_loadlimit" (pending and outstanding counted apart)
//   - the requests themselves, sent once per frame from the node "gpu" to the
//     image thread, and the replies, which become textures on this thread and
//     tell the panels through the photo-loaded hook
//   - the purge of textures nobody drew for "obquillon.texture_agelimit"
//     seconds, and of assets given back
// with the life cycle the GPU state drives (construct, init on the first
// attach, reset on the last release, destroy at quit). GUI thread only.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ob/core/core_config.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/inline/core_task.h"
#include "ob/db/schema_records.h"

struct nanovg_context_t;

namespace ob {

struct gpuphoto_t;
class LiveviewTexture;

// What the cache needs from the application, replaceable so that tests run it
// without one. The defaults start the application's image thread and emit
// GUIApplication::photoLoaded; without a GUIApplication there is no image
// thread and nobody to tell.
struct gputracker_hooks_t {
  void* userctx = nullptr;
  // The image thread's node id, the thread started when it is not running;
  // 0 when there is none.
  uint32_t (*image_thread)(void* userctx) = nullptr;
  // A reply reached the photo (also when it delivered nothing).
  void (*photo_loaded)(void* userctx, gpuphoto_t* photo) = nullptr;
};

struct gputracker_t {
  bool initialised = false;  // between init and reset
  nanovg_context_t* ctx = nullptr;  // the drawing context while initialised
  std::unordered_map<int64_t, gpuphoto_t*> photos;           // owned
  std::unordered_map<int64_t, LiveviewTexture*> cameras;     // owned
  std::vector<gpuphoto_t*> assets;                           // owned by their panels
  int64_t frames = 0;        // frames that sent requests since init
  std::vector<gpuphoto_t*> photos_pending;  // photos with wanted bits not sent yet
  // Refused admission since the last reply: their panels are told (through
  // the photo-loaded hook) to ask again once a reply has made room, as a
  // panel that draws only when its photo changes would otherwise never ask.
  std::vector<gpuphoto_t*> photos_refused;
  uint32_t load_limit = 4;   // "obquillon.texture_loadlimit"
  std::vector<gpuphoto_t*> photos_loaded;   // hold a texture or their histogram; the purge walks these
  std::vector<gpuphoto_t*> deleted_assets;  // given back, owned, freed once nothing is loaded or asked
  tasklist_t<gpuphoto_t*> tasks;            // one per request on its way; the mapping is its user id
  msgnode_t node;                           // "gpu", attached between init and reset
  msgbuilder_t builder;
  Config age_limit_config;
  Config load_limit_config;
  int64_t age_limit = 0;           // seconds; "obquillon.texture_agelimit"
  uint32_t max_texture_size = 0;   // the request's MaxTextureSize (the GPU's, set at attach)
  gputracker_hooks_t hooks;
};

// Empty maps and lists, a node with a fresh id, the default hooks; limits 4
// and 0 until first read.
void gputracker_construct(gputracker_t& obj);
// Registers the two keys and attaches the node "gpu" on the calling thread.
void gputracker_init(gputracker_t& obj, nanovg_context_t* ctx);
// Null hooks fall back to the defaults.
void gputracker_set_hooks(gputracker_t& obj, const gputracker_hooks_t& hooks);

// What the panels call while they draw (the tracker is `gpu()->tracker`):
//   gpuphoto_t* photo = gputracker_get_photo(gpu.tracker, photoId);
//   if (photo) { gputexture_t* t = gpuphoto_texture_for_rect(...); if loaded: touch, use, draw }
// and redraw when GUIApplication::photoLoaded names the photo.
//
// The record of a database photo, made on first use from its photos row and
// kept until the cache is reset; null for ids <= 0 or when there is no row
// (nothing is kept then, so the next call reads the database again).
gpuphoto_t* gputracker_get_photo(gputracker_t& obj, PhotoId photoId);
// The photo's row changed: its record, when there is one, takes the row
// again (gpuphoto_follow_row). When the file came, went or was replaced, the
// photo-loaded hook tells the panels, whose next frame asks for the new file.
// True then.
bool gputracker_photo_changed(gputracker_t& obj, PhotoId photoId);
// The live-view texture of a camera, made on first use and kept until the
// cache is reset; null for ids <= 0.
LiveviewTexture* gputracker_get_liveview(gputracker_t& obj, CameraId cameraId);
// An image file shown by a panel (an overlay, say): the panel binds it with
// gpuphoto_set_file and gives it back with gputracker_release_asset, after
// which the cache frees it once nothing of it is loaded or on its way.
gpuphoto_t* gputracker_create_asset(gputracker_t& obj);
void gputracker_release_asset(gputracker_t& obj, gpuphoto_t* asset);
// Queues the photo for this frame's requests unless more than `load_limit`
// photos are queued already or more than `load_limit` requests are on their
// way; false when refused (nothing queued, the photo noted as refused).
bool gputracker_request_load(gputracker_t& obj, gpuphoto_t* photo);
// One request per queued photo; a photo whose request could not be made or
// sent asks again in a later frame. Starts the image thread every frame.
void gputracker_send_requests(gputracker_t& obj);
// The node's handler: a reply to one of the requests. The photo it answers
// and every photo refused since the last reply go to the photo-loaded hook,
// so that the panels showing them draw again and ask for what they lack.
void gputracker_handle_reply(msgnode_t& node, const msg_t* msg, void* userctx);
void gputracker_purge(gputracker_t& obj);
// Drops every record, task and texture (assets still held by panels stay
// theirs) and detaches the node; replies that come later are not delivered.
void gputracker_reset(gputracker_t& obj);
void gputracker_destroy(gputracker_t& obj);

}  // namespace ob

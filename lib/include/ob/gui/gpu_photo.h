#pragma once
// A database photo or image file on the GPU (gpuphoto_t): its level textures
// and histogram, which of them are loaded, wanted, on their way or known to be
// missing, and how many frames use its histogram. Offers
//   - binding to a photos row or an image file, following the row when its
//     file is saved or replaced, and freeing
//   - asking for levels and the level to draw at a size
//   - the image thread's DecodeImage request for what is wanted, and taking
//     over its reply (pinned levels become textures, the histogram is shared)
//   - releasing textures and the histogram nobody drew for a while.
// GUI thread only.
#include <cstdint>

#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_resource_types.h"
#include "ob/core/core_string.h"
#include "ob/db/schema_records.h"
#include "ob/gui/gpu_photo_level.h"
#include "ob/gui/gpu_texture.h"

struct nanovg_context_t;

namespace ob {

struct gputracker_t;

// Bits 0..8 are levels 0..8; this one is the histogram.
constexpr uint32_t GPUPHOTO_Histogram = 0x200;

struct gpuphoto_t {
  int64_t photoId = -1;     // the database photo; -1 for an image file
  bool is_image = false;    // videos never ask for anything
  uint32_t loaded = 0;      // what is loaded now
  uint32_t pending = 0;     // wanted, not sent yet; non-zero while queued in the cache
  uint32_t in_flight = 0;   // asked for by the request on its way
  uint32_t unavailable = 0; // asked for once and not delivered: not asked again until the file changes
  uint32_t stale = 0;       // loaded from a file since replaced: drawn until the new one comes
  bool stale_in_flight = false;  // the request on its way reads a file since replaced
  bool refused = false;     // listed in the cache's photos refused since its last reply
  uint32_t width = 0;       // full size in pixels; 0 × 0 until known
  uint32_t height = 0;
  int32_t histogram_refcount = 0;  // uses registered by views in the current frame
  gputexture_t textures[GPUPHOTO_LEVELS];  // level 0 (largest) … 8
  int64_t histogram_used = 0;      // wall-clock microseconds of the last ask
  histogram_t histogram;           // shared block; empty while not loaded
  String path;                     // full path of the image file; empty while the photo has none here
  String uuid;                     // the photo's, or a fresh one for an image file
  uint32_t row_width = 0;          // the photos row's size, taken at the first level choice
  uint32_t row_height = 0;
  uint64_t file_bytes = 0;         // the row's size and hash of the file, to tell a replaced one
  String file_hash;
};

// A new unbound record (photoId -1, nothing loaded); null when out of memory.
gpuphoto_t* gpuphoto_create();
// Releases the textures (through `ctx`; null when the drawing context is gone)
// and the histogram, then the record. Null does nothing.
void gpuphoto_free(gpuphoto_t* obj, nanovg_context_t* ctx);
// Binds an unbound record to a photos row: id, is_image, the file and uuid,
// and the size the first level choice starts from. A photo that is not saved
// on this computer (still on the camera, or another computer's) has no file.
void gpuphoto_bind_row(gpuphoto_t& obj, const PhotoRecord& row);
// Takes the row of the record's photo again. When its file came, went, moved
// or was replaced, the record follows: levels that failed are asked for again,
// and loaded ones are asked for anew while they go on being drawn. True when
// the record changed so (the panels showing it redraw); false when the row
// says the same about its file.
bool gpuphoto_follow_row(gpuphoto_t& obj, const PhotoRecord& row);
// The same, reading the row on the calling thread's database.
void gpuphoto_set_photo(gpuphoto_t& obj, PhotoId photoId);
// Binds an unbound record to an image file with a fresh time-based UUID.
void gpuphoto_set_file(gpuphoto_t& obj, const string_t& path);
// Bit k when level k holds an image, plus GPUPHOTO_Histogram when present.
uint32_t gpuphoto_loadedbits(const gpuphoto_t& obj);

// Asks for levels (bit k) or the histogram. Nothing happens for a video or a
// photo without a file, while a request is on its way, or when a wanted bit is
// already loaded (from the current file), pending or known missing; the first ask of a frame queues the photo with the cache,
// which may refuse (the panel asks again next frame).
void gpuphoto_request(gputracker_t& tracker, gpuphoto_t& obj, uint32_t bits);
// The pending bits went out in a request: they are in flight now.
void gpuphoto_request_sent(gpuphoto_t& obj);
// The request was not built, not sent or had no task: the photo drops what it
// waited for so that it asks again in a later frame instead of staying blank.
void gpuphoto_request_dropped(gpuphoto_t& obj);
// The reply delivered `delivered`; whatever else was in flight is missing
// until the file changes. A reply that read a file replaced meanwhile leaves
// what it delivered stale and marks nothing missing. True when the photo had
// nothing loaded before and has something now.
bool gpuphoto_take_delivered(gpuphoto_t& obj, uint32_t delivered);

// The texture to draw the photo with into `rect` under `orientation`: asks for
// the level that covers the rectangle's width (and level 0 while the size is
// not known) and returns the best loaded one meanwhile, level 0 when none is
// (the result may be unloaded). Image files and videos always take level 0.
gputexture_t* gpuphoto_texture_for_rect(gputracker_t& tracker, gpuphoto_t& obj, const Rect2& rect,
                                        Orientation orientation, uint32_t max_texture_size);
// Asks for level 0 and returns it, loaded or not.
gputexture_t* gpuphoto_texture_level0(gputracker_t& tracker, gpuphoto_t& obj);
// Asks for the histogram and marks it used now; null until it is loaded.
const histogram_t* gpuphoto_histogram(gputracker_t& tracker, gpuphoto_t& obj);

// Writes the DecodeImage request for the pending bits into the locked builder.
// True with the message in `out` and the pending bits in flight; false (the
// pending bits dropped, so the photo can ask again) when it could not be built.
bool gpuphoto_build_request(gpuphoto_t& obj, msgbuilder_t& builder, uint32_t max_texture_size, msg_t** out);
// Takes over a reply to the photo's request: every pinned level it names is
// unpinned and uploaded through `ctx`, a pinned histogram is shared; what was
// in flight and did not arrive is unavailable from now on. Every pin the reply
// names is given back, also the ones it has no use for. True when the photo
// had nothing loaded before and has something now.
bool gpuphoto_decode_reply(gpuphoto_t& obj, nanovg_context_t* ctx, const msg_t* reply);
// Releases every loaded texture and the histogram that no view of the current
// frame uses and that was last used before `cutoff` (microseconds; 0 releases
// nothing). True when nothing stays loaded.
bool gpuphoto_purge(gpuphoto_t& obj, nanovg_context_t* ctx, int64_t cutoff);
// The histogram alone by the same rule; true when it was released.
bool gpuphoto_purge_histogram(gpuphoto_t& obj, int64_t cutoff);

}  // namespace ob

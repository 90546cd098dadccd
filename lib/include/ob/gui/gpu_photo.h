#pragma once
// A database photo or image file on the GPU (gpuphoto_t): which levels and the
// histogram are loaded, wanted, on their way or known to be missing, and how
// many frames use its histogram. Asking and taking over what arrived are here;
// the textures and the decode requests join it with the texture cache.
// GUI thread only.
#include <cstdint>

#include "ob/gui/gpu_photo_level.h"
#include "ob/gui/gpu_texture.h"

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
  uint32_t unavailable = 0; // asked for once and not delivered: never asked again
  uint32_t width = 0;       // full size in pixels; 0 × 0 until known
  uint32_t height = 0;
  int32_t histogram_refcount = 0;  // uses registered by views in the current frame
  gputexture_t textures[GPUPHOTO_LEVELS];  // level 0 (largest) … 8
};

// Asks for levels (bit k) or the histogram. Nothing happens for a video, while
// a request is on its way, or when a wanted bit is already loaded, pending or
// known missing; the first ask of a frame queues the photo with the cache,
// which may refuse (the panel asks again next frame).
void gpuphoto_request(gputracker_t& tracker, gpuphoto_t& obj, uint32_t bits);
// The pending bits went out in a request: they are in flight now.
void gpuphoto_request_sent(gpuphoto_t& obj);
// The request was not built, not sent or had no task: the photo drops what it
// waited for so that it asks again in a later frame instead of staying blank.
void gpuphoto_request_dropped(gpuphoto_t& obj);
// The reply delivered `delivered`; whatever else was in flight is missing for
// good. True when the photo had nothing loaded before and has something now.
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

}  // namespace ob

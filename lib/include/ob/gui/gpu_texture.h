#pragma once
// One drawing-library image holding one decoded picture (gputexture_t): the
// format last uploaded, when it was last drawn, and how many views draw it in
// the current frame, so the texture cache frees only what nobody draws. And
// the references one widget's frame holds (gpuview_t). GUI thread only; the
// drawing context is the one of the application's gpu_t.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"

struct nanovg_context_t;

namespace ob {

struct gpuphoto_t;

struct gputexture_t {
  pixelformat_t format;     // of the last upload, kept after release
  int32_t view_refcount = 0;
  int32_t image = 0;        // drawing-library handle; 0 = not loaded
  int64_t last_used = 0;    // wall-clock microseconds of the last touch
  size_t num_bytes = 0;     // source buffer bytes of the last upload
};

void gputexture_init(gputexture_t& obj);
inline bool gputexture_is_loaded(const gputexture_t& obj) { return obj.image != 0; }
int32_t gputexture_image(const gputexture_t& obj);
gputexture_t& gputexture_touch(gputexture_t& obj);
// Same width, height, pixel format and orientation: the pixels of the existing
// image are replaced; otherwise the image is made anew. RGB and L pictures are
// converted to RGBA. False for a format that cannot be shown or an image the
// drawing library refused (the texture is left as it was).
bool gputexture_upload(gputexture_t& obj, nanovg_context_t* ctx, const image_t& image);
// Takes over a pinned image resource (the pin is used up whatever happens) and
// uploads its picture; false when the pin names no image or the upload failed.
bool gputexture_load_resource(gputexture_t& obj, nanovg_context_t* ctx, uint64_t pin);
// Unloads a loaded texture not drawn since `cutoff` (microseconds) and not
// referenced by any view; true when it did.
bool gputexture_purge(gputexture_t& obj, nanovg_context_t* ctx, int64_t cutoff);
void gputexture_unload(gputexture_t& obj, nanovg_context_t* ctx);
void gputexture_destroy(gputexture_t& obj, nanovg_context_t* ctx);
void gputexture_release(gputexture_t& obj, nanovg_context_t* ctx);

// A pointer is listed once per use: a texture drawn twice is counted twice.
struct gpuview_t {
  std::vector<gpuphoto_t*> used_photos;
  std::vector<gputexture_t*> used_textures;
};

void gpuview_init(gpuview_t& obj);
void gpuview_use_texture(gpuview_t& obj, gputexture_t* texture);
void gpuview_use_histogram(gpuview_t& obj, gpuphoto_t* photo);
void gpuview_release_textures(gpuview_t& obj);
void gpuview_release_photos(gpuview_t& obj);
// Asserts both lists are empty.
void gpuview_destroy(gpuview_t& obj);

}  // namespace ob

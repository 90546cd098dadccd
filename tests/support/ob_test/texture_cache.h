#pragma once
// A texture cache for drawing tests and benchmarks that start no image thread:
// texture_cache_init readies a gpu_t on a drawing context whose requests go
// nowhere; load_solid_texture then puts a picture into a photo's first level
// as the image thread's reply would, so panels draw it as a loaded photo.
//
//   ob::gpu_t gpu;
//   ob_test::texture_cache_init(gpu, ctx);
//   ob_test::load_solid_texture(gpu, ctx, 101, 96, 64);
#include <cstdint>
#include <cstring>

#include "ob/core/core_pixels.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/core/core_resource_types.h"

namespace ob_test {

inline void texture_cache_init(ob::gpu_t& gpu, nanovg_context_t* ctx) {
  ob::gpu_init(gpu);
  ob::gpu_attach(gpu, ctx);
  ob::gputracker_hooks_t hooks;
  hooks.image_thread = [](void*) -> uint32_t { return 0; };
  hooks.photo_loaded = [](void*, ob::gpuphoto_t*) {};
  ob::gputracker_set_hooks(gpu.tracker, hooks);
}

// A w x h picture of one grey in orientation o as the photo's level 0; false
// when the photo or the texture could not be had.
inline bool load_solid_texture(ob::gpu_t& gpu, nanovg_context_t* ctx, int64_t photoId, uint32_t w, uint32_t h,
                               uint8_t grey = 128, Orientation o = ORIENTATION_None) {
  ob::gpuphoto_t* photo = ob::gputracker_get_photo(gpu.tracker, ob::PhotoId(photoId));
  if (photo == nullptr) return false;
  image_t image;
  image_init(image);
  uint32_t stride = 0;
  uint8_t* bytes = nullptr;
  bool ok = pixels_alloc(image.pixels, w, h, PIXELFORMAT_RGBA_8888, o) &&
            pixels_lock(image.pixels, nullptr, &stride, &bytes);
  if (ok) {
    std::memset(bytes, grey, static_cast<size_t>(stride) * h);
    pixels_unlock(image.pixels);
  }
  ok = ok && ob::gputexture_upload(photo->textures[0], ctx, image);
  image_free(image);
  if (ok) {
    photo->loaded |= 1u;
    photo->width = w;
    photo->height = h;
  }
  return ok;
}

}  // namespace ob_test

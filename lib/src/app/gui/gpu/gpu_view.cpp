/*
 * Records which textures and photo histograms a view uses and counts each use on the object
 * itself, until the matching release call takes the counts back.
 */
#include "ob/core/core_assert.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_texture.h"

namespace ob {

void gpuview_init(gpuview_t& obj) {
  obj.used_photos.clear();
  obj.used_textures.clear();
}

void gpuview_use_texture(gpuview_t& obj, gputexture_t* texture) {
  // A texture used twice is listed and counted twice, so the release loop balances it.
  obj.used_textures.push_back(texture);
  texture->view_refcount++;
}

void gpuview_use_histogram(gpuview_t& obj, gpuphoto_t* photo) {
  obj.used_photos.push_back(photo);
  photo->histogram_refcount++;
}

void gpuview_release_textures(gpuview_t& obj) {
  for (gputexture_t* t : obj.used_textures) {
    OB_ASSERT(t->view_refcount > 0);
    t->view_refcount--;
  }
  obj.used_textures.clear();
}

void gpuview_release_photos(gpuview_t& obj) {
  for (gpuphoto_t* p : obj.used_photos) {
    OB_ASSERT(p->histogram_refcount > 0);
    p->histogram_refcount--;
  }
  obj.used_photos.clear();
}

void gpuview_destroy(gpuview_t& obj) {
  // Both release functions must run first; dropping the lists alone would leave the counts raised.
  OB_ASSERT(obj.used_photos.empty());
  OB_ASSERT(obj.used_textures.empty());
  obj.used_photos = {};
  obj.used_textures = {};
}

}  // namespace ob

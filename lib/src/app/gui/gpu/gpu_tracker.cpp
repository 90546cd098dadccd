#include "ob/gui/gpu_tracker.h"

#include <algorithm>

#include "ob/gui/gpu_liveview.h"
#include "ob/gui/gpu_photo.h"

namespace ob {

void gputracker_construct(gputracker_t& obj) { obj = gputracker_t{}; }

void gputracker_init(gputracker_t& obj, nanovg_context_t* ctx) {
  obj.initialised = true;
  obj.ctx = ctx;
  obj.frames = 0;
}

// Stand-in until the records are read from the database and decoded through
// the image thread: a record per id, marked as an image, which asks for
// levels that nobody sends yet.
gpuphoto_t* gputracker_get_photo(gputracker_t& obj, PhotoId photoId) {
  if (!photoId.isValid()) return nullptr;
  auto found = obj.photos.find(photoId.value);
  if (found != obj.photos.end()) return found->second;
  auto* photo = new gpuphoto_t();
  photo->photoId = photoId.value;
  photo->is_image = true;
  obj.photos.emplace(photoId.value, photo);
  return photo;
}

LiveviewTexture* gputracker_get_liveview(gputracker_t& obj, CameraId cameraId) {
  if (!cameraId.isValid()) return nullptr;
  auto found = obj.cameras.find(cameraId.value);
  if (found != obj.cameras.end()) return found->second;
  LiveviewTexture* texture = LiveviewTexture::create();
  if (texture == nullptr) return nullptr;
  texture->cameraId = cameraId.value;
  obj.cameras.emplace(cameraId.value, texture);
  return texture;
}

gpuphoto_t* gputracker_create_asset(gputracker_t& obj) {
  auto* asset = new gpuphoto_t();
  obj.assets.push_back(asset);
  return asset;
}

void gputracker_release_asset(gputracker_t& obj, gpuphoto_t* asset) {
  if (asset == nullptr) return;
  obj.assets.erase(std::remove(obj.assets.begin(), obj.assets.end(), asset), obj.assets.end());
  for (gputexture_t& texture : asset->textures) gputexture_destroy(texture, obj.ctx);
  delete asset;
}

bool gputracker_request_load(gputracker_t& obj, gpuphoto_t* photo) {
  // Strictly greater: with the default 4 a fifth photo still joins four
  // queued ones, so a frame asks for at most limit + 1 photos.
  if (obj.photos_pending.size() > obj.load_limit) return false;
  if (obj.outstanding > obj.load_limit) return false;
  obj.photos_pending.push_back(photo);
  return true;
}

void gputracker_send_requests(gputracker_t& obj) {
  if (obj.initialised) obj.frames++;
}

void gputracker_purge(gputracker_t&) {}

void gputracker_reset(gputracker_t& obj) {
  for (auto& [id, photo] : obj.photos) {
    for (gputexture_t& texture : photo->textures) gputexture_destroy(texture, obj.ctx);
    delete photo;
  }
  obj.photos.clear();
  for (auto& [id, texture] : obj.cameras) {
    texture->destroy(obj.ctx);
    delete texture;
  }
  obj.cameras.clear();
  obj.initialised = false;
  obj.ctx = nullptr;
  obj.frames = 0;
  obj.photos_pending.clear();
  obj.outstanding = 0;
}

void gputracker_destroy(gputracker_t& obj) { gputracker_reset(obj); }

}  // namespace ob

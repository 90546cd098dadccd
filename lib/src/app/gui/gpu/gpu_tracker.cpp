#include "ob/gui/gpu_tracker.h"

#include <algorithm>

#include "ob/app/app_context.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gpu_liveview.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gui_application.h"

namespace ob {

namespace {

const char* kAgeLimitKey = "obquillon.texture_agelimit";
const char* kLoadLimitKey = "obquillon.texture_loadlimit";

uint32_t application_image_thread(void*) {
  // Only the windowed application has an image thread to start.
  if (GUIApplication::current() == nullptr) return 0;
  msgnode_t& node = AppContext().logic().startImageThread();
  return msgnode_is_attached(node) ? msgnode_id(node) : 0;
}

void application_photo_loaded(void*, gpuphoto_t* photo) {
  if (GUIApplication* app = GUIApplication::current()) emit app->photoLoaded(photo);
}

bool remove_from(std::vector<gpuphoto_t*>& list, gpuphoto_t* photo) {
  auto found = std::find(list.begin(), list.end(), photo);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

void read_limits(gputracker_t& obj, bool load, bool age) {
  // Each key is read again only when the registry entry changed.
  if (load && obj.load_limit_config.isChanged()) {
    obj.load_limit = static_cast<uint32_t>(strtoul(string_cstr(obj.load_limit_config.get()), nullptr, 10));
  }
  if (age && obj.age_limit_config.isChanged()) {
    obj.age_limit = strtoll(string_cstr(obj.age_limit_config.get()), nullptr, 10);
  }
}

// The open task of a reply's user id, or null without a report: a reply may
// come late or be damaged, which is no fault of this thread.
task_t<gpuphoto_t*>* find_task(gputracker_t& obj, uint32_t mapping) {
  array_t<task_t<gpuphoto_t*>*>& tasks = tasklist_tasks(obj.tasks);
  for (uint64_t i = 0; mapping != 0 && i < array_size(tasks); i++) {
    if ((*array_at(tasks, i))->mapping == mapping) return *array_at(tasks, i);
  }
  return nullptr;
}

}  // namespace

void gputracker_construct(gputracker_t& obj) {
  obj.initialised = false;
  obj.ctx = nullptr;
  obj.photos.clear();
  obj.cameras.clear();
  obj.assets.clear();
  obj.frames = 0;
  obj.photos_pending.clear();
  obj.photos_refused.clear();
  obj.load_limit = 4;
  obj.photos_loaded.clear();
  obj.deleted_assets.clear();
  tasklist_init(obj.tasks);
  msgnode_init(obj.node);
  msgbuilder_init(obj.builder);
  obj.age_limit_config.reset();
  obj.load_limit_config.reset();
  obj.age_limit = 0;
  obj.max_texture_size = 0;
  gputracker_set_hooks(obj, gputracker_hooks_t{});
}

void gputracker_set_hooks(gputracker_t& obj, const gputracker_hooks_t& hooks) {
  obj.hooks = hooks;
  if (obj.hooks.image_thread == nullptr) obj.hooks.image_thread = &application_image_thread;
  if (obj.hooks.photo_loaded == nullptr) obj.hooks.photo_loaded = &application_photo_loaded;
}

void gputracker_init(gputracker_t& obj, nanovg_context_t* ctx) {
  obj.initialised = true;
  obj.ctx = ctx;
  obj.frames = 0;
  obj.age_limit_config.init(String(kAgeLimitKey), String("10"));
  obj.load_limit_config.init(String(kLoadLimitKey), String("4"));
  msgnode_set_name(msgnode_id(obj.node), String("gpu"));
  if (!msgnode_attach(obj.node, &gputracker_handle_reply, &obj)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "GPU texture cache could not attach its node");
  }
}

gpuphoto_t* gputracker_get_photo(gputracker_t& obj, PhotoId photoId) {
  if (!photoId.isValid()) return nullptr;
  auto found = obj.photos.find(photoId.value);
  if (found != obj.photos.end()) return found->second;
  // No row: nothing is kept, so a photo written later is found next time.
  const PhotoRecord row = SchemaContext(true).getPhoto(photoId);
  if (!row.isValid()) return nullptr;
  gpuphoto_t* photo = gpuphoto_create();
  if (photo == nullptr) return nullptr;
  gpuphoto_bind_row(*photo, row);
  obj.photos.emplace(photoId.value, photo);
  return photo;
}

bool gputracker_photo_changed(gputracker_t& obj, PhotoId photoId) {
  auto found = obj.photos.find(photoId.value);
  if (found == obj.photos.end()) return false;
  // A row gone meanwhile changes nothing: the panels stop showing it.
  const PhotoRecord row = SchemaContext(true).getPhoto(photoId);
  if (!row.isValid() || !gpuphoto_follow_row(*found->second, row)) return false;
  // The panels that show it draw again, and so ask for the new file.
  obj.hooks.photo_loaded(obj.hooks.userctx, found->second);
  return true;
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
  gpuphoto_t* asset = gpuphoto_create();
  if (asset != nullptr) obj.assets.push_back(asset);
  return asset;
}

void gputracker_release_asset(gputracker_t& obj, gpuphoto_t* asset) {
  if (asset == nullptr) return;
  OB_ASSERT(remove_from(obj.assets, asset));
  // Nobody shows it any more: nobody to tell when there is room again.
  if (asset->refused) remove_from(obj.photos_refused, asset);
  asset->refused = false;
  obj.deleted_assets.push_back(asset);
}

bool gputracker_request_load(gputracker_t& obj, gpuphoto_t* photo) {
  // Strictly greater: with the default 4 a fifth photo still joins four
  // queued ones, so a frame asks for at most limit + 1 photos.
  if (obj.photos_pending.size() > obj.load_limit || msgnode_num_outstanding(obj.node) > obj.load_limit) {
    // A refusal always has requests on their way or about to go: their
    // replies make the room after which the photo's panels ask again.
    if (!photo->refused) obj.photos_refused.push_back(photo);
    photo->refused = true;
    return false;
  }
  obj.photos_pending.push_back(photo);
  return true;
}

namespace {

// The panels of the photos refused so far ask again in their next frame.
void tell_refused(gputracker_t& obj, const gpuphoto_t* answered) {
  std::vector<gpuphoto_t*> refused;
  refused.swap(obj.photos_refused);
  for (gpuphoto_t* photo : refused) {
    photo->refused = false;
    if (photo != answered) obj.hooks.photo_loaded(obj.hooks.userctx, photo);
  }
}

}  // namespace

void gputracker_send_requests(gputracker_t& obj) {
  if (!obj.initialised) return;
  obj.frames++;
  read_limits(obj, true, false);
  // Every frame, so the image thread runs (and checks its cache) from the
  // first display frame on, before anything is asked for.
  const uint32_t image_node = obj.hooks.image_thread(obj.hooks.userctx);
  size_t sent_or_tried = 0;
  for (gpuphoto_t* photo : obj.photos_pending) {
    if (!OB_ASSERT(photo != nullptr)) continue;
    OB_ASSERT(photo->photoId < 0 || photo->is_image);
    if (photo->path.empty()) {
      // Its row lost the file after it asked: nothing to read.
      sent_or_tried++;
      gpuphoto_request_dropped(*photo);
      continue;
    }
    task_t<gpuphoto_t*>* task = tasklist_open(obj.tasks);
    if (task == nullptr) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to create GPU photo request");
      break;
    }
    sent_or_tried++;
    task->payload = photo;
    msgbuilder_lock(obj.builder);
    msg_t* request = nullptr;
    bool ok = gpuphoto_build_request(*photo, obj.builder, obj.max_texture_size, &request);
    ok = ok && image_node != 0 && msgnode_send_request(obj.node, image_node, task_mapping(task), request);
    msgbuilder_unlock(obj.builder);
    if (!ok) {
      task_cancel(task);
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to send GPU photo request");
      // Nothing will answer: the photo asks again in a later frame instead
      // of waiting for good.
      gpuphoto_request_dropped(*photo);
    }
    tasklist_finish(obj.tasks, task);
  }
  // Photos left unsent when no task could be made ask again as well.
  for (size_t i = sent_or_tried; i < obj.photos_pending.size(); i++) {
    if (obj.photos_pending[i] != nullptr) gpuphoto_request_dropped(*obj.photos_pending[i]);
  }
  obj.photos_pending.clear();
}

void gputracker_handle_reply(msgnode_t&, const msg_t* msg, void* userctx) {
  if (!OB_ASSERT(msg != nullptr) || !OB_ASSERT(userctx != nullptr)) return;
  auto& obj = *static_cast<gputracker_t*>(userctx);
  // Only replies to requests still on their way count; anything else (a
  // stray request, a reply for a request discarded or answered before) is
  // dropped, and the pins it names stay with whoever made them.
  task_t<gpuphoto_t*>* task = msg_type(msg) == MSGTYPE_Reply ? find_task(obj, msg_user_id(msg)) : nullptr;
  if (task == nullptr) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "dropped a GPU photo reply of no request (id %u)", msg_user_id(msg));
    return;
  }
  gpuphoto_t* answered = nullptr;
  if (task_complete(task, !msg_is_nack(msg))) {
    gpuphoto_t* photo = task->payload;
    if (OB_ASSERT(photo != nullptr)) {
      if (gpuphoto_decode_reply(*photo, obj.ctx, msg)) obj.photos_loaded.push_back(photo);
      answered = photo;
      obj.hooks.photo_loaded(obj.hooks.userctx, photo);
    }
  }
  tasklist_finish(obj.tasks, task);
  tell_refused(obj, answered);
}

void gputracker_purge(gputracker_t& obj) {
  if (!obj.initialised) return;
  read_limits(obj, false, true);
  const int64_t cutoff = time_now_us() - obj.age_limit * 1000000;
  auto kept = std::remove_if(obj.photos_loaded.begin(), obj.photos_loaded.end(),
                             [&](gpuphoto_t* photo) { return gpuphoto_purge(*photo, obj.ctx, cutoff); });
  obj.photos_loaded.erase(kept, obj.photos_loaded.end());
  // A given-back asset whose request is still on its way stays until the
  // reply came: the reply is handed to it.
  auto done = std::remove_if(obj.deleted_assets.begin(), obj.deleted_assets.end(), [&](gpuphoto_t* asset) {
    if (!gpuphoto_purge(*asset, obj.ctx, 0) || asset->in_flight != 0 || asset->pending != 0) return false;
    gpuphoto_free(asset, obj.ctx);
    return true;
  });
  obj.deleted_assets.erase(done, obj.deleted_assets.end());
}

void gputracker_reset(gputracker_t& obj) {
  array_t<task_t<gpuphoto_t*>*>& tasks = tasklist_tasks(obj.tasks);
  const uint64_t open = array_size(tasks);
  if (open != 0) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "discarding %llu GPU photo requests",
               static_cast<unsigned long long>(open));
    for (uint64_t i = 0; i < open; i++) task_cancel(*array_at(tasks, i));
  }
  tasklist_purge(obj.tasks);
  for (auto& [id, texture] : obj.cameras) {
    texture->destroy(obj.ctx);
    delete texture;
  }
  obj.cameras.clear();
  for (auto& [id, photo] : obj.photos) gpuphoto_free(photo, obj.ctx);
  obj.photos.clear();
  for (gpuphoto_t* asset : obj.deleted_assets) gpuphoto_free(asset, obj.ctx);
  obj.deleted_assets.clear();
  // Assets still held by their panels stay theirs and stay listed, so giving
  // one back later is no error; what they held on the drawing context goes
  // with it, and they ask afresh.
  for (gpuphoto_t* asset : obj.assets) {
    for (gputexture_t& texture : asset->textures) gputexture_destroy(texture, obj.ctx);
    histogram_free(asset->histogram);
    gpuphoto_request_dropped(*asset);
    asset->loaded = 0;
    asset->refused = false;
  }
  obj.photos_loaded.clear();
  obj.photos_pending.clear();
  obj.photos_refused.clear();
  // A fresh id: replies to the requests just discarded find no node (the
  // image thread then gives their pins back), and the count of outstanding
  // requests starts from nothing at the next attach.
  msgnode_detach(obj.node);
  msgnode_free(obj.node);
  msgnode_init(obj.node);
  obj.initialised = false;
  obj.ctx = nullptr;
  obj.frames = 0;
}

void gputracker_destroy(gputracker_t& obj) {
  OB_ASSERT(obj.cameras.empty());
  OB_ASSERT(obj.photos.empty());
  OB_ASSERT(obj.photos_loaded.empty());
  OB_ASSERT(obj.photos_pending.empty());
  OB_ASSERT(array_is_empty(tasklist_tasks(obj.tasks)));
  // Panels deleted after the last release gave their assets back since; they
  // and whatever a run that skipped the release left are dropped here.
  gputracker_reset(obj);
  OB_ASSERT(obj.assets.empty());
  obj.assets.clear();
  tasklist_free(obj.tasks);
  msgnode_detach(obj.node);
  msgnode_free(obj.node);
  msgbuilder_free(obj.builder);
  obj.age_limit_config.reset();
  obj.load_limit_config.reset();
}

}  // namespace ob

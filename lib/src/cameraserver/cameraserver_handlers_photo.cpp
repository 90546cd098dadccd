// Requests about photos: rename, download, reshoot and delete. A photo's
// camera may be away on a download thread, which then writes the photo
// records of that camera; what must not overlap that waits on the camera.
// A camera's pass, run for an earlier photo of the list, may free a saved
// photo that has left the camera: each photo is checked when its turn comes.
#include "cameraserver/cameraserver_handlers.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_stringarray.h"
#include "ob/db/schema_context.h"
#include "ob/mtp/mtp_generic.h"

namespace ob {

namespace {

// The grid has renamed the photo's file and row (a rename of this computer)
// or its own copy (another computer's): the record takes the new computed
// name, and the file this computer's row names, so that a Reshoot replaces
// that file and no other.
// A file saved while the rename waited for the camera is still this thread's:
// it takes the new name before its record goes out. When it cannot, the
// record keeps the old computed name, so the row goes back to the name of its
// file, and the rename fails.
bool set_computed_name(trobject_t& object, const string_t& name) {
  mtpobject_t* mtp = trobject_mtp(object);
  if (mtp == nullptr) return true;
  const String before = mtp->photo.computed_name;
  mtp->photo.computed_name = name;
  if (!mtpobject_take_new_name(*mtp)) {
    mtp->photo.computed_name = before;
    return false;
  }
  mtpobject_follow_row(*mtp);
  return true;
}

// A photo deleted on purpose: its row says Deleted, whether its card copy
// went with it or the camera kept it (a DeleteObject refused). A new file of
// it would be named by a row that holds no photo any more.
bool deleted_on_purpose(const trobject_t& object) {
  const PhotoRecord row = SchemaContext(true).findPhotoByUuid(trobject_key(object));
  return row.id.isValid() && row.location == PHOTOLOCATION_Deleted;
}

// Why the photo's card copy cannot be acted on, or empty when it can: the
// photo was deleted, from its card or on purpose. A photo saved and taken
// off its card by the storage policy is not deleted: a download has nothing
// to fetch, and a Reshoot takes it again while its camera lists it.
std::string card_copy_deleted(const trobject_t& object) {
  const mtpobject_t* mtp = trobject_mtp(object);
  const bool gone = mtp != nullptr && !mtp->exists && !mtp->is_saved && !mtp->in_memory;
  if (!gone && !deleted_on_purpose(object)) return {};
  return std::string("the photo is no longer on its camera: ") + log_cut(trobject_key(object), 256).c_str();
}

// Whether the request leaves out the photo as deleted: quietly under All, as
// the request's failure with its reason when the photo was named.
bool left_out_deleted(CameraServer& server, const PhotoList& list, const trobject_t& object, bool& ok) {
  const std::string deleted = card_copy_deleted(object);
  if (deleted.empty()) return false;
  if (!list.m_all) {
    server.noteError(deleted);
    ok = false;
  }
  return true;
}

}  // namespace

bool CameraServer::renamePhoto(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  string_t name;
  if (!request_str(msg, MSGPARAM_PhotoComputedName, name)) return false;
  PhotoList list(manager);
  // The grid renamed the file and the row before it asked: what is left here
  // is the record of a photo a camera still holds. One no camera here holds
  // (saved and taken off its card, its camera gone, known from before a
  // restart) has no record to change, which fails nothing.
  list.m_skip_unknown = true;
  bool ok = list.select(msg, false);
  if (!ok) noteError(list.m_reason);
  for (uint64_t i = 0; i < array_size(list.m_objects); ++i) {
    trobject_t& object = *array_at(list.m_objects, i);
    if (!trobject_is_valid(object)) continue;
    trdevice_t& device = trobject_device(object);
    if (trdevice_is_available(device)) {
      applyRenames(node, device);  // older renames of the camera first
      if (!set_computed_name(object, name)) {
        noteError(std::string("photo not renamed: its saved file could not take the new name: ") +
                  log_cut(name).c_str());
        ok = false;
      }
      continue;
    }
    // The download thread that holds the camera may be naming this very
    // photo: the rename waits for the camera, and the reply for the rename.
    camerarename_t rename;
    trobject_clear(rename.object);
    trobject_copy(rename.object, object);
    string_init(rename.name);
    string_copy(rename.name, name);
    rename.task_id = task_mapping(task);
    if (!array_push(renames, rename)) {
      trobject_release(rename.object);
      string_free(rename.name);
      return false;
    }
    task_add_pending(task);
  }
  return ok;
}

void CameraServer::applyRenames(msgnode_t& node, trdevice_t& device) {
  uint64_t i = 0;
  while (i < array_size(renames)) {
    camerarename_t r = *array_at(renames, i);
    const bool valid = trobject_is_valid(r.object);
    if (valid && trobject_device(r.object).impl != device.impl) {
      ++i;
      continue;
    }
    array_remove(renames, i);
    const bool renamed = !valid || set_computed_name(r.object, r.name);
    if (!renamed) {
      String reason;
      string_printf(reason, "photo not renamed: its saved file could not take the new name: %s",
                    log_cut(r.name).c_str());
      noteTaskError(r.task_id, reason);
    }
    trobject_release(r.object);
    string_free(r.name);
    // A photo that went with its camera meanwhile has no record left to change.
    completeTask(node, r.task_id, renamed);
  }
}

bool CameraServer::download(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  PhotoList list(manager);
  bool ok = list.select(msg, false);
  if (!ok) noteError(list.m_reason);
  for (uint64_t i = 0; i < array_size(list.m_objects); ++i) {
    trobject_t& object = *array_at(list.m_objects, i);
    if (!trobject_is_valid(object)) continue;  // saved, and gone from the camera
    trdevice_t& device = trobject_device(object);
    // A photo deleted from its camera, named by the request: nothing to fetch.
    // (All leaves it out, also on a camera that is away: see the device.)
    // One deleted on purpose is not fetched either: All leaves it out.
    const mtpobject_t* mtp = trdevice_is_available(device) ? trobject_mtp(object) : nullptr;
    if (mtp != nullptr && !mtp->is_saved && left_out_deleted(*this, list, object, ok)) continue;
    task_add_pending(task);
    // Queued on the record when the camera is away; answered once it is back
    // and the download has ended.
    trdevice_download_object(device, object, task_mapping(task), list.m_all);
    if (trdevice_is_available(device)) publishDevice(node, device);
  }
  return ok;
}

bool CameraServer::reshoot(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  PhotoList list(manager);
  bool ok = list.select(msg, true);
  if (!ok) noteError(list.m_reason);
  for (uint64_t i = 0; i < array_size(list.m_objects); ++i) {
    trobject_t& object = *array_at(list.m_objects, i);
    if (!trobject_is_valid(object)) continue;
    trdevice_t& device = trobject_device(object);
    if (!trdevice_is_available(device)) continue;
    // A deleted photo is not taken again: its new file would stand for a
    // row that holds no photo, or be left without one. All leaves it out.
    if (left_out_deleted(*this, list, object, ok)) continue;
    task_add_pending(task);
    allowTaskTime(mtpdevice_capture_bound_ms(trdevice_mtp(device)));
    mtpdevice_reshoot(trdevice_mtp(device), trobject_mtp(object), task_mapping(task));
    publishDevice(node, device);
  }
  return ok;
}

bool CameraServer::deletePhotos(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  PhotoList list(manager);
  // A photo no camera here holds (saved and taken off its card, or known
  // from before a restart) has no card here to leave: its row and file are
  // the grid's part of the Delete.
  list.m_skip_unknown = true;
  bool ok = list.select(msg, true);
  if (!ok) noteError(list.m_reason);
  for (uint64_t i = 0; i < array_size(list.m_objects); ++i) {
    trobject_t& object = *array_at(list.m_objects, i);
    if (!trobject_is_valid(object)) continue;
    trdevice_t& device = trobject_device(object);
    if (!trdevice_is_available(device)) continue;
    ok = mtpdevice_delete_object(trdevice_mtp(device), trobject_mtp(object)) && ok;
    publishDevice(node, device);
  }
  return ok;
}

bool CameraServer::photosKept(msgnode_t&, const msg_t* msg, cameratask_t*) {
  Stringarray keys;
  const msgdata_t* data = msg_data(msg);
  if (data == nullptr || !msgdata_find_astr(data, nullptr, MSGPARAM_PhotoKeys, keys)) return false;
  // A photo not here any more (its camera gone, the store cleaned) stays
  // wherever it is. The key is the request's: the object's own record may be
  // in a transfer thread's hands.
  for (uint64_t i = 0; i < stringarray_size(keys); ++i) {
    trobject_t object;
    if (!trmanager_find_object(manager, stringarray_get(keys, i), object)) continue;
    if (trobject_is_valid(object)) trdevice_photo_kept(trobject_device(object), stringarray_get(keys, i));
    trobject_release(object);
  }
  return true;
}

}  // namespace ob

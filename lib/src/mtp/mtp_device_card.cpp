// The card of a device session: enumeration with its sort order, the import
// of files not yet known, and the relink of database photos to card files
// after a reconnection.
#include <algorithm>
#include <string>
#include <vector>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {


// Stops the timer as a side effect, so it suits a single reading at the end of a job. 2500000
// microseconds come out as 2.5.
double seconds_since(stopwatch_t& timer) {
  return double(time_from_ticks(timer_stop(timer), TIMEUNIT_Microseconds)) / 1e6;
}

// Enumeration keeps entries whose information could not be read and gives them their handle back,
// so such an entry still passes the handle test here.
bool card_file(const mtpobjectinfo_t& info) { return info.handle != 0 && info.format != MTPFORMAT_Association; }

}  // namespace

// The list is cleared before the command is sent, so a failed read leaves it empty rather than
// holding the previous answer. The answer lands in the thread's scratch buffer, which
// mtpdevice_read_objectinfo uses as well, so the handles must be copied out before the next read.
bool mtpdevice_read_object_handles(mtpdevice_t& obj, array_t<uint32_t>& handles, uint32_t storage_id) {
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  array_clear(handles);
  if (!mtpdevice_read(obj, buffer, MTPOP_GetObjectHandles, mtpparams({storage_id, 0, 0}))) return false;
  uint64_t cursor = 0;
  return mtpbuffer_read_uint32_array(buffer, cursor, handles);
}

namespace {

// A listing the camera answered with an error (no card, a card it cannot
// read) says the card has nothing to list, not that the connection broke: the
// errors it recorded are taken back, or every connect would list, fail and
// reopen the camera again. One that got no answer, or a halt, still counts.
struct ListingErrors {
  // Must be built before the first listing call: the counters saved here are the ones the
  // destructor goes back to.
  explicit ListingErrors(mtpdevice_t& obj) : obj_(obj), minor_(obj.minor_errors), fatal_(obj.fatal_errors) {}
  // After each listing call: false when it failed.
  void note(bool ok) {
    // A later success does not clear an earlier refusal. If the whole-card listing is refused and
    // the listing per storage works, the errors of the first are still taken back.
    if (ok) return;
    refused_ = true;
    // The device's flags are sampled after each call and kept once set, so one broken call among
    // several refused ones is enough to keep all the recorded errors.
    broken_ = broken_ || obj_.device_gone || obj_.last_unanswered || obj_.last_halt_stuck;
  }
  // With minor_errors at 2 before the listing and 3 after a refusal, the count returns to 2. If a
  // call also went unanswered, it stays at 3.
  ~ListingErrors() {
    if (!refused_ || broken_) return;
    obj_.minor_errors = minor_;
    obj_.fatal_errors = fatal_;
    mtpdevice_log(obj_, LOGLEVEL_Warning, "card listing refused by the camera: nothing on it to relink or import");
  }
  mtpdevice_t& obj_;
  const int32_t minor_, fatal_;
  bool refused_ = false, broken_ = false;
};

void list_card(mtpdevice_t& obj, array_t<uint32_t>& handles) {
  // Lives until the function returns, so the counters are settled only after the last listing per
  // storage.
  ListingErrors listing(obj);
  bool listed = mtpdevice_read_object_handles(obj, handles, 0xFFFFFFFFu);
  listing.note(listed);
  // An empty answer is treated like a failed one, so a card that really is empty also goes through
  // the listing per storage.
  if (!listed || array_is_empty(handles)) {
    // Some cameras answer only per storage.
    array_clear(handles);
    array_t<uint32_t> storages, part;
    array_init(storages);
    array_init(part);
    const bool ok = mtpgeneric_get_storage_ids(obj, storages);
    listing.note(ok);
    mtpdevice_log(obj, LOGLEVEL_Verbose, "enumerate card: GetStorageIDs returned %s (%zu storages)",
                  ok ? "ok" : "error", size_t(array_size(storages)));
    for (uint64_t i = 0; ok && i < array_size(storages); ++i) {
      const uint32_t id = *array_at(storages, i);
      const bool read = mtpdevice_read_object_handles(obj, part, id);
      listing.note(read);
      mtpdevice_log(obj, LOGLEVEL_Verbose, "enumerate card: storage 0x%08x returned %s, %zu handles", id,
                    read ? "ok" : "error", size_t(array_size(part)));
      // One unreadable storage does not cost the others their files; handles already gathered
      // stay.
      if (!read) continue;
      // Each read clears part first, so nothing of the previous storage is added twice.
      for (uint64_t k = 0; k < array_size(part); ++k) array_push(handles, *array_at(part, k));
    }
    array_free(storages);
    array_free(part);
  }
}

}  // namespace

// Reads the card only while card_objects is empty, so a relink and an import that follow each
// other share one reading. To see new files, mtpdevice_free_card_objects has to run first; it also
// frees the entries allocated here.
void mtpdevice_enumerate_card(mtpdevice_t& obj) {
  if (!array_is_empty(obj.card_objects)) return;
  array_t<uint32_t> handles;
  array_init(handles);
  list_card(obj, handles);
  for (uint64_t i = 0; i < array_size(handles); ++i) {
    const uint32_t handle = *array_at(handles, i);
    if (handle == 0) continue;
    auto* info = new mtpobjectinfo_t;
    mtpobjectinfo_init(*info);
    info->handle = handle;
    // A file whose information fails to read stays in the list. Its handle is set again because
    // the failed read may have left another value in the entry.
    if (!mtpdevice_read_objectinfo(obj, *info, handle, false)) info->handle = handle;
    array_push(obj.card_objects, info);
  }
  array_free(handles);
  // Earlier captures first; equal dates by handle. An unread date is instant 0.
  if (array_is_empty(obj.card_objects)) return;
  mtpobjectinfo_t** begin = array_at(obj.card_objects, 0);
  // The order matters to the callers: the import creates its objects in it, and the relink takes
  // the first file that matches.
  std::stable_sort(begin, begin + array_size(obj.card_objects),
                   [](const mtpobjectinfo_t* a, const mtpobjectinfo_t* b) {
                     if (a->date_created.time != b->date_created.time)
                       return a->date_created.time < b->date_created.time;
                     return a->handle < b->handle;
                   });
}

// --- import ---------------------------------------------------------------------------

bool mtpdevice_begin_import(mtpdevice_t& obj) {
  if (!mtpdevice_start_task(obj, 0, ""_str)) return false;
  // Set only once the task has started. While it is set, mtpdevice_can_download holds the queue
  // back.
  obj.import_pending = true;
  return true;
}

bool mtpdevice_import_card(mtpdevice_t& obj) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  mtpdevice_enumerate_card(obj);
  ob::SchemaContext schema(true);
  const ob::CameraId camera_id = schema.findCameraIdByUuid(obj.camera.key);
  mtpdevice_log(obj, LOGLEVEL_Info, "import card: %zu objects on card", size_t(array_size(obj.card_objects)));
  int imported = 0, skipped = 0;
  for (uint64_t i = 0; i < array_size(obj.card_objects); ++i) {
    const mtpobjectinfo_t& info = **array_at(obj.card_objects, i);
    // Folders count neither as imported nor as skipped. With 10 entries, 1 of them a folder and 6
    // known, the log reads 3 imported, 6 skipped, provided each creation succeeds.
    if (!card_file(info)) continue;
    const mtpobject_t* known = mtpdevice_find_object(obj, info.handle);
    // An object that no longer exists on the camera does not block the import by itself; the
    // database lookups then decide.
    bool skip = known != nullptr && known->exists;
    if (!skip && camera_id.isValid()) {
      // The persistent identifier is tried first and the file name only when that finds nothing.
      // Either match skips the file.
      if (string_has_text(info.persistent_id))
        skip = schema.findPhotoByCameraAndPersistentId(camera_id, info.persistent_id).isValid();
      if (!skip && string_has_text(info.filename))
        skip = schema.findPhotoByCameraAndOriginalPath(camera_id, info.filename).isValid();
    }
    if (skip) {
      ++skipped;
      continue;
    }
    mtpobject_t* object = mtpdevice_create_object(obj, info, false, false);
    if (object == nullptr) continue;
    string_set_cstr(object->photo.origin, "import");
    ++imported;
  }
  mtpdevice_log(obj, LOGLEVEL_Info, "import card: %d imported, %d skipped in %.2f secs", imported, skipped,
                seconds_since(timer));
  return true;
}

// --- relink ---------------------------------------------------------------------------

bool mtpdevice_begin_relink(mtpdevice_t& obj) {
  ob::SchemaContext schema(true);
  const ob::CameraId camera_id = schema.findCameraIdByUuid(obj.camera.key);
  // False here means there is nothing to relink, and no task has been started.
  if (!camera_id.isValid()) return false;
  const std::vector<ob::PhotoId> ids = schema.findPhotoIdsByCameraIdLocation(camera_id, PHOTOLOCATION_Camera);
  array_clear(obj.relink_photos);
  for (const ob::PhotoId& id : ids) array_push(obj.relink_photos, id.value);
  if (array_is_empty(obj.relink_photos)) return false;
  if (!mtpdevice_start_task(obj, 0, ""_str)) return false;
  obj.relink_pending = true;
  return true;
}

bool mtpdevice_relink(mtpdevice_t& obj) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  array_t<int64_t> ids;
  array_init(ids);
  // Takes the list over and leaves the device's own empty; the local array is freed at the end.
  std::swap(ids, obj.relink_photos);
  mtpdevice_enumerate_card(obj);
  mtpdevice_log(obj, LOGLEVEL_Info, "relink: %zu photos in database, %zu objects on card",
                size_t(array_size(ids)), size_t(array_size(obj.card_objects)));
  ob::SchemaContext schema(true);
  int matched = 0;
  for (uint64_t i = 0; i < array_size(ids); ++i) {
    const ob::PhotoRecord row = schema.getPhoto(ob::PhotoId(*array_at(ids, i)));
    if (row.storage_id == 0) continue;
    mtpobject_t* candidate = nullptr;
    // Only an object still marked as existing is reused. Otherwise a new one is created below and
    // takes over this key in the map.
    auto it = obj.objects_by_key.find(std::string(string_cstr(row.uuid), string_length(row.uuid)));
    if (it != obj.objects_by_key.end() && it->second->exists) candidate = it->second;
    mtpdevice_log(obj, LOGLEVEL_Verbose,
                  "relink: searching for db photo: persistent_id='%s' original_path='%s' storage_id=0x%08x",
                  string_cstr(row.persistent_id), string_cstr(row.original_path), row.storage_id);
    for (uint64_t k = 0; k < array_size(obj.card_objects); ++k) {
      const mtpobjectinfo_t& info = **array_at(obj.card_objects, k);
      if (!card_file(info)) continue;
      mtpdevice_log(obj, LOGLEVEL_Verbose, "relink:   card object[%zu]: handle=0x%08x puoid='%s' filename='%s'",
                    size_t(k), info.handle, string_cstr(info.persistent_id), string_cstr(info.filename));
      // Both sides must have text, or two missing identifiers would count as equal.
      const bool by_id = string_has_text(row.persistent_id) && string_has_text(info.persistent_id) &&
                         string_eq(row.persistent_id, info.persistent_id);
      const bool by_path = string_has_text(row.original_path) && string_has_text(info.filename) &&
                           string_eq(row.original_path, info.filename);
      if (!by_id && !by_path) continue;
      // One card file, one photo: a file an earlier row of this relink (or a
      // photo taken since the connect) already has is not this row's, though
      // its name repeats (a camera that numbers its files anew).
      if (info.handle != 0) {
        auto taken = obj.objects_by_handle.find(info.handle);
        // Two rows named IMG_0001.JPG and two such files, handles 0x10 and 0x20: the first row
        // takes 0x10, the second finds it taken, goes on and gets 0x20. A file already held by
        // this row's own object is no conflict.
        if (taken != obj.objects_by_handle.end() && taken->second != candidate && taken->second->exists) {
          mtpdevice_log(obj, LOGLEVEL_Warning, "relink: card file already another photo's, not relinked: %s",
                        string_cstr(info.filename));
          continue;
        }
      }
      if (candidate != nullptr) {
        mtpobjectinfo_copy(candidate->objectinfo, info);
        candidate->exists = true;
        // Both flags are reset for a new download: mtpdevice_download returns early for a saved
        // photo whose file exists, and asserts that the object is not acknowledged.
        candidate->is_saved = false;
        candidate->is_acknowledged = false;
        if (info.handle != 0) obj.objects_by_handle[info.handle] = candidate;
      } else {
        // With relink set, mtpdevice_create_object returns before it fills the key and handle maps
        // or counts capture groups, so the maps are filled here.
        mtpobject_t* object = mtpdevice_create_object(obj, info, false, true);
        if (object != nullptr) {
          ob::PhotoRecord& p = object->photo;
          // The row's key must be in place before the map entry is made, since later lookups by
          // key use the database's value.
          string_assign(p.uuid, row.uuid);
          obj.objects_by_key[std::string(string_cstr(p.uuid), string_length(p.uuid))] = object;
          if (info.handle != 0) obj.objects_by_handle[info.handle] = object;
          string_assign(p.computed_name, row.computed_name);
          string_assign(p.session_name, row.session_name);
          p.session_num = row.session_num;
          p.batch_num = row.batch_num;
          p.sequence_num = row.sequence_num;
          // Whatever took it, not the relink, is its origin.
          if (string_has_text(row.origin)) string_assign(p.origin, row.origin);
          // Left on the card by a transfer error of the camera's earlier
          // session: fetched again (mtpdevice_fetch_again).
          auto left = std::find(obj.fetch_again_keys.begin(), obj.fetch_again_keys.end(),
                                std::string(string_cstr(p.uuid), string_length(p.uuid)));
          if (left != obj.fetch_again_keys.end()) {
            // The mark moves from the key list to the object. Left in both, the key would appear
            // twice in mtpdevice_fetch_again_list.
            object->fetch_again = true;
            obj.fetch_again_keys.erase(left);
          }
        }
      }
      ++matched;
      break;
    }
  }
  mtpdevice_log(obj, LOGLEVEL_Info, "relink: %d of %zu photos matched in %.2f secs", matched,
                size_t(array_size(ids)), seconds_since(timer));
  array_free(ids);
  return true;
}

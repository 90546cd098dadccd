// Camera objects of a device session: new objects with duplicates, storage
// policy and capture groups, the download queue and the download itself,
// deleting, reshooting and clearing.
#include <algorithm>
#include <string>
#include <utility>

#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_budget.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_ptpcodes.h"

namespace {


bool is_jpeg(uint16_t format) {
  return format == MTPFORMAT_ExifJpeg || format == MTPFORMAT_Jfif || format == MTPFORMAT_Jp2;
}

void assert_owned(const mtpdevice_t& obj, const mtpobject_t* object) {
  OB_ASSERT(object != nullptr);
  if (object == nullptr) return;
  OB_ASSERT(string_eq(obj.camera.key, object->photo.owner));
  OB_ASSERT(object->capture_index < array_size(obj.objects_list));
  OB_ASSERT(object->owner_index < array_size(obj.objects_list) &&
            object == *array_at(const_cast<array_t<mtpobject_t*>&>(obj.objects_list), object->owner_index));
}

bool owned(mtpdevice_t& obj, const mtpobject_t* object) {
  return object != nullptr && object->owner_index < array_size(obj.objects_list) &&
         *array_at(obj.objects_list, object->owner_index) == object;
}

void object_changed(mtpdevice_t& obj, mtpobject_t* object) {
  array_push(obj.changed_objects, object);
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Photo);
}

// Same file announced again: format, size, name and capture date all equal.
bool is_duplicate(mtpdevice_t& obj, const mtpobjectinfo_t& info) {
  const uint64_t per_capture = obj.camera.photos_per_capture > 0 ? obj.camera.photos_per_capture : 1;
  const uint64_t window = 2 * per_capture - 1;
  const uint64_t n = array_size(obj.objects_list);
  for (uint64_t i = n > window ? n - window : 0; i < n; ++i) {
    const mtpobjectinfo_t& o = (*array_at(obj.objects_list, i))->objectinfo;
    if (o.format == info.format && o.num_bytes == info.num_bytes && string_eq(o.filename, info.filename) &&
        datetime_eq(o.date_created, info.date_created))
      return true;
  }
  return false;
}

// Moves the payload out of the thread's scratch buffer for as long as it is
// needed: a vendor hook that reads in between then fills a fresh block instead
// of overwriting the bytes still to be saved.
struct ScratchHold {
  explicit ScratchHold(mtpbuffer_t& scratch) : scratch_(scratch) {
    held_ = scratch;
    mtpbuffer_init(scratch_);
  }
  ~ScratchHold() {
    mtpbuffer_free(scratch_);
    // A block of photo size is not kept for the next download: it would sit
    // outside the download budget while the thread is idle.
    if (mtpbuffer_capacity(held_) > MTPBUDGET_KEEP_BYTES) {
      mtpbuffer_free(held_);
      mtpbuffer_init(scratch_);
    } else {
      scratch_ = held_;
    }
  }
  buffer_t payload() const {
    buffer_t b;
    buffer_init_reference(b, mtpbuffer_ptr(held_), mtpbuffer_num_bytes(held_));
    return b;
  }
  mtpbuffer_t& scratch_;
  mtpbuffer_t held_;
};

// The bytes a download took from the budget, given back when it ends.
struct BudgetHold {
  BudgetHold() = default;
  BudgetHold(const BudgetHold&) = delete;
  BudgetHold& operator=(const BudgetHold&) = delete;
  ~BudgetHold() {
    if (bytes_ != 0) mtpbudget_release(bytes_);
  }
  // False when the budget is spent and the caller may stream instead;
  // otherwise taken, after a wait when there is no other way.
  bool take(uint64_t bytes, bool may_stream) {
    if (bytes == 0) return true;
    if (may_stream) {
      if (!mtpbudget_try_acquire(bytes)) return false;
    } else {
      mtpbudget_acquire(bytes);
    }
    bytes_ = bytes;
    return true;
  }
  uint64_t bytes_ = 0;
};

void forget_waiting(mtpdevice_t& obj, uint32_t handle) {
  auto& w = obj.waiting_photos;
  w.erase(std::remove_if(w.begin(), w.end(), [handle](const mtpwaitingphoto_t& p) { return p.handle == handle; }),
          w.end());
}

}  // namespace

// --- new objects --------------------------------------------------------------------

bool mtpdevice_add_object(mtpdevice_t& obj, uint32_t handle, bool in_memory) {
  mtpobjectinfo_t info;
  mtpobjectinfo_init(info);
  const std::string failure = obj.last_failure;
  bool read = mtpdevice_read_objectinfo(obj, info, handle, in_memory);
  if (!read && obj.last_unanswered) {
    // A camera that answered too late is asked again at once (its late
    // answer is dropped on the way): the photo then counts for the capture
    // under way, and the late answer is no failure of it.
    read = mtpdevice_read_objectinfo(obj, info, handle, in_memory);
    if (read) obj.last_failure = failure;
  }
  if (!read) {
    // The camera keeps in-memory objects until they are released; a card
    // photo stays on the card, and the next poll reads it again.
    if (in_memory && obj.hooks.release_object != nullptr && obj.camera.status != CAMERASTATUS_Lost)
      obj.hooks.release_object(obj, handle, true, false);
    if (!in_memory && !obj.identify_pending) {
      mtpdevice_wait_for_photo(obj, handle);
      if (obj.camera.capture.is_pending) {
        obj.capture_unread += 1;
        obj.capture_unread_handle = handle;
      }
    }
    mtpobjectinfo_free(info);
    return false;
  }
  if (obj.identify_pending)
    mtpdevice_discard_object(obj, handle, in_memory);
  else
    mtpdevice_handle_objectinfo(obj, info, in_memory);
  mtpobjectinfo_free(info);
  return true;
}

bool mtpdevice_add_announced_object(mtpdevice_t& obj, uint32_t handle, bool in_memory) {
  if (mtpdevice_add_object(obj, handle, in_memory)) return true;
  // Still waiting on the card: counted once however often it is tried, and
  // taken back if it is saved later.
  bool counted = false;
  for (mtpwaitingphoto_t& w : obj.waiting_photos) {
    if (w.handle != handle) continue;
    counted = w.failures_counted != 0;
    w.failures_counted = 1;
  }
  if (!counted) obj.camera.num_downloads_failed += 1;
  mtpdevice_log(obj, LOGLEVEL_Error, "failed to read the new photo %08x: it is not downloaded", handle);
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status);
  return false;
}

void mtpdevice_handle_objectinfo(mtpdevice_t& obj, const mtpobjectinfo_t& info, bool in_memory) {
  if (obj.identify_pending) {
    mtpdevice_discard_object(obj, info.handle, in_memory);
    return;
  }
  if (info.format == MTPFORMAT_Association) {
    mtpdevice_log(obj, LOGLEVEL_Info, "ignoring PTP object (folder): %s", string_cstr(info.filename));
    return;
  }
  if (!in_memory && is_duplicate(obj, info)) {
    mtpdevice_log(obj, LOGLEVEL_Verbose, "ignoring duplcate PTP pbject: %s", string_cstr(info.filename));
    return;
  }
  mtpobject_t* object = mtpdevice_create_object(obj, info, in_memory, false);
  if (object != nullptr) {
    bool delete_after = false;
    if (!in_memory) {
      switch (obj.storage) {
        case CAMERASTORAGE_Card: return;
        case CAMERASTORAGE_Disk: delete_after = true; break;
        case CAMERASTORAGE_JPEG:
          if (!is_jpeg(info.format)) return;
          break;
        case CAMERASTORAGE_Both:
        case 4: break;
        default: OB_ASSERT(false); break;
      }
    }
    if (mtpdevice_queue_download(obj, object, 0, delete_after)) return;
  }
  if (!in_memory) return;
  if (object != nullptr)
    mtpdevice_release_object(obj, *object, false);
  else if (obj.hooks.release_object != nullptr && obj.camera.status != CAMERASTATUS_Lost)
    obj.hooks.release_object(obj, info.handle, true, false);
}

void mtpdevice_discard_object(mtpdevice_t& obj, uint32_t handle, bool in_memory) {
  if (in_memory) {
    if (obj.hooks.release_object != nullptr) obj.hooks.release_object(obj, handle, true, false);
  } else if (obj.hooks.delete_handle != nullptr) {
    obj.hooks.delete_handle(obj, handle, false, false);
  }
}

// The photos of one capture group follow each other in the list, but the
// camera may put other files (a video) between them, so the group's first photo
// is found by counting photos back, not by position.
mtpobject_t* mtpdevice_capture_group_first(mtpdevice_t& obj, const mtpobject_t& object) {
  if (object.owner_index >= array_size(obj.objects_list)) return nullptr;
  uint32_t photos_back = object.capture_index;
  for (uint64_t i = object.owner_index; photos_back > 0 && i-- > 0;) {
    mtpobject_t* earlier = *array_at(obj.objects_list, i);
    if (!earlier->photo.is_image) continue;
    if (--photos_back == 0) return earlier->capture_index == 0 ? earlier : nullptr;
  }
  return nullptr;
}

mtpobject_t* mtpdevice_create_object(mtpdevice_t& obj, const mtpobjectinfo_t& info, bool in_memory,
                                     bool relink) {
  // A dozen lines for every photo of every camera: for Verbose logs only.
  if (log_is_enabled(LOGLEVEL_Verbose, LOGCATEGORY_Camera)) {
    String text;
    string_printf(text, "PTP object info (%s):\n", in_memory ? "memory" : "card");
    mtpobjectinfo_print(info, text, 1);
    mtpdevice_log(obj, LOGLEVEL_Verbose, "%s", string_cstr(text));
  }
  const bool replace = !relink && obj.reshoot_object != nullptr;
  mtpobject_t* object = replace ? obj.reshoot_object : mtpobject_new();
  if (object == nullptr) return nullptr;
  if (replace) {
    auto it = obj.objects_by_handle.find(mtpobject_handle(*object));
    if (it != obj.objects_by_handle.end() && it->second == object) obj.objects_by_handle.erase(it);
  } else {
    object->owner_index = array_size(obj.objects_list);
    array_push(obj.objects_list, object);
  }
  object_changed(obj, object);
  mtpobject_set(*object, obj, info, in_memory, replace, relink);
  if (relink) return object;

  if (string_has_text(object->photo.uuid))
    obj.objects_by_key[std::string(string_cstr(object->photo.uuid), string_length(object->photo.uuid))] = object;
  if (info.handle != 0) obj.objects_by_handle[info.handle] = object;

  if (object->photo.is_image) {
    obj.photos_since_last_capture += 1;
    if (obj.photos_since_last_capture >= obj.camera.photos_per_capture) {
      obj.photos_since_last_capture = 0;
      if (!replace) obj.camera.batch_num += 1;
    }
  }
  if (replace) {
    if (obj.photos_since_last_capture == 0) {
      // The whole old group is replaced; later files are new photos.
      obj.reshoot_object = nullptr;
    } else {
      // The group's next photo; a video the camera put between its files is
      // not part of it.
      obj.reshoot_object = nullptr;
      for (uint64_t i = object->owner_index + 1; i < array_size(obj.objects_list); ++i) {
        mtpobject_t* next = *array_at(obj.objects_list, i);
        if (!next->photo.is_image) continue;
        if (next->capture_index == obj.photos_since_last_capture) obj.reshoot_object = next;
        break;
      }
    }
  }
  return object;
}

void mtpdevice_release_object(mtpdevice_t& obj, mtpobject_t& object, bool success) {
  if (!object.in_memory) return;
  if (obj.camera.status != CAMERASTATUS_Lost && obj.hooks.release_object != nullptr)
    obj.hooks.release_object(obj, mtpobject_handle(object), true, success);
  object.exists = false;
  object.is_acknowledged = true;
  obj.objects_left = true;
}

mtpobject_t* mtpdevice_find_object(mtpdevice_t& obj, uint32_t handle) {
  auto it = obj.objects_by_handle.find(handle);
  return it == obj.objects_by_handle.end() ? nullptr : it->second;
}

// --- the download queue ------------------------------------------------------------

bool mtpdevice_queue_download(mtpdevice_t& obj, mtpobject_t* object, uint32_t task_id,
                              bool delete_after) {
  assert_owned(obj, object);
  if (!owned(obj, object) || !obj.connected || !object->exists) return false;
  uint64_t at = array_size(obj.pending_downloads);
  if (object->in_memory) {
    // Camera memory is small: its files go before card files.
    for (uint64_t i = 0; i < array_size(obj.pending_downloads); ++i) {
      if (!array_at(obj.pending_downloads, i)->object->in_memory) {
        at = i;
        break;
      }
    }
  }
  mtpdownload_t entry;
  entry.task_id = task_id;
  entry.object = object;
  entry.delete_after = delete_after;
  if (!array_insert(obj.pending_downloads, entry, at)) return false;
  mtpdevice_set_status(obj, CAMERASTATUS_Busy);
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_PendingDownload);
  return true;
}

bool mtpdevice_request_download(mtpdevice_t& obj, mtpobject_t* object, uint32_t task_id) {
  return mtpdevice_queue_download(obj, object, task_id, false);
}

bool mtpdevice_can_download(const mtpdevice_t& obj) {
  if (array_is_empty(obj.pending_downloads) || obj.device_gone || obj.post_connect || obj.import_wanted ||
      obj.relink_pending || obj.import_pending)
    return false;
  if (mtpdevice_is_idle(obj) && !obj.task_pending) return true;
  for (uint64_t i = 0; i < array_size(obj.pending_downloads); ++i)
    if (array_at(const_cast<array_t<mtpdownload_t>&>(obj.pending_downloads), i)->task_id != 0) return false;
  return true;
}

void mtpdevice_download_step(mtpdevice_t& obj) {
  if (array_is_empty(obj.pending_downloads)) return;
  OB_ASSERT(obj.camera.status == CAMERASTATUS_Busy);
  const mtpdownload_t entry = *array_at(obj.pending_downloads, 0);
  OB_ASSERT(entry.object != nullptr);
  if (entry.object != nullptr) {
    bool ok = false;
    if (entry.task_id != 0) {
      if (mtpdevice_start_task(obj, entry.task_id, ""_str)) {
        ok = mtpdevice_download(obj, entry);
        if (entry.ends_capture) {
          // A capture held over a reopen: its photo is taken once saved.
          if (ok)
            obj.camera.num_photos_taken += 1;
          else
            obj.camera.num_photos_failed += 1;
        }
        mtpdevice_task_completed(obj, ok);
      } else {
        mtpdevice_release_object(obj, *entry.object, false);
      }
    } else {
      ok = mtpdevice_download(obj, entry);
    }
    mtpdevice_reshoot_downloaded(obj, *entry.object, ok);
    // A card photo whose bytes did not come (an answer too late, a halt, an
    // unplug) is still on the card: the next poll queues it again, and once
    // its tries are spent the camera's next connection does.
    mtpobject_t& object = *entry.object;
    if (!ok && !object.in_memory && object.exists && !object.is_saved) {
      object.fetch_again = true;
      const uint32_t handle = mtpobject_handle(object);
      if (handle != 0) mtpdevice_wait_for_photo(obj, handle);
    }
    object_changed(obj, entry.object);
  }
  array_remove(obj.pending_downloads, 0);
  if (!array_is_empty(obj.pending_downloads)) {
    mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_PendingDownload);
  } else {
    // A burst keeps the thread's scratch from photo to photo (emptying it
    // had every page of the next one faulted in again); once nothing is
    // queued a large photo's memory goes back.
    ob::MtpContext(false).afterPhoto();
    if (!obj.task_pending && obj.camera.status == CAMERASTATUS_Busy) mtpdevice_set_status(obj, CAMERASTATUS_Ready);
  }
  timer_stop(obj.poll_timer);
}

bool mtpdevice_download(mtpdevice_t& obj, const mtpdownload_t& download) {
  OB_ASSERT(download.object != nullptr);
  if (download.object == nullptr) return false;
  mtpobject_t& object = *download.object;
  OB_ASSERT(object.exists);
  OB_ASSERT(object.is_acknowledged == false);

  if (object.is_saved) {
    if (string_has_text(object.photo.filename) && file_exists(object.photo.filename)) {
      mtpdevice_log(obj, LOGLEVEL_Warning, "photo already downloaded: %s", string_cstr(object.photo.filename));
      return true;
    }
    object.is_saved = false;
  }

  const bool can_stream = obj.hooks.download_object != nullptr && !object.in_memory;
  bool to_file = can_stream && (!object.photo.is_image || object.objectinfo.num_bytes > MTPOBJECT_MEMORY_LIMIT);
  // Photos read into memory share one budget across the transfer threads.
  BudgetHold budget;
  if (!to_file && !budget.take(object.objectinfo.num_bytes, can_stream)) {
    mtpdevice_log(obj, LOGLEVEL_Verbose, "download memory in use, streaming to file: %s",
                  string_cstr(object.photo.computed_name));
    to_file = true;
  }
  mtpbuffer_t& scratch = ob::MtpContext(true).buffer();
  bool ok = false;
  if (to_file) {
    // A hook that streamed every chunk can still fail to finish the file (a
    // full disk at the last flush, the rename): only a saved file counts.
    ok = obj.hooks.download_object(obj, object) && object.is_saved;
    mtpdevice_release_object(obj, object, ok);
  } else {
    ok = obj.hooks.read_object != nullptr && obj.hooks.read_object(obj, object, scratch);
    {
      ScratchHold hold(scratch);
      mtpdevice_release_object(obj, object, ok);
      if (ok && !object.is_saved) ok = mtpobject_save_buffer(object, obj.camera, hold.payload());
    }
  }

  if (ok) {
    obj.camera.num_downloads_complete += 1;
    // Saved after all: its earlier tries are no longer failed downloads.
    obj.camera.num_downloads_failed -= std::min(obj.camera.num_downloads_failed, object.failures_counted);
    object.failures_counted = 0;
    object.fetch_again = false;
    // Removed from the camera only once the database holds its row
    // (mtpdevice_photo_kept): a crash before that leaves it on the camera.
    if (download.delete_after) object.delete_when_kept = true;
    mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status);
    return true;
  }
  // One photo that does not come is one failed download, however often it
  // is tried again.
  if (object.failures_counted == 0) {
    obj.camera.num_downloads_failed += 1;
    object.failures_counted = 1;
  }
  mtpdevice_log(obj, LOGLEVEL_Error, "failed to download: %s", string_cstr(object.photo.computed_name));
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status);
  return false;
}

namespace {

// The photo the held capture waits for: known by its key once its
// information was read, else (never described) by its handle.
bool is_held_photo(mtpdevice_t& obj, uint32_t handle) {
  if (obj.held.task_id == 0) return false;
  if (obj.held.key.empty()) return handle == obj.held.handle;
  const mtpobject_t* object = mtpdevice_find_object(obj, handle);
  return object != nullptr &&
         obj.held.key.compare(0, std::string::npos, string_cstr(object->photo.uuid), string_length(object->photo.uuid)) == 0;
}

// The held capture's photo is on its way at last: its download answers the
// capture (counted taken once saved); one that is not to be downloaded (kept
// on the card) is taken now.
void claim_held_capture(mtpdevice_t& obj, mtpobject_t* object) {
  const uint32_t task_id = obj.held.task_id;
  obj.held = mtpheldcapture_t();
  for (uint64_t i = 0; object != nullptr && i < array_size(obj.pending_downloads); ++i) {
    mtpdownload_t& entry = *array_at(obj.pending_downloads, i);
    if (entry.object != object || entry.task_id != 0) continue;
    entry.task_id = task_id;
    entry.ends_capture = true;
    return;
  }
  const bool taken = object != nullptr && object->exists;
  if (taken)
    obj.camera.num_photos_taken += 1;
  else
    obj.camera.num_photos_failed += 1;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status);
  mtpdevice_push_completed(obj, task_id, taken);
}

}  // namespace

namespace {

// The camera cannot be reached until its transport is opened again (or it is
// plugged back in): unplugged, an endpoint no clear ends, communication given
// up, or no connection at all.
bool connection_broken(const mtpdevice_t& obj) {
  return obj.device_gone || obj.last_halt_stuck || !obj.connected || obj.camera.status == CAMERASTATUS_Lost ||
         obj.comm_failed;
}

}  // namespace

bool mtpdevice_wait_for_photo(mtpdevice_t& obj, uint32_t handle) {
  auto it = std::find_if(obj.waiting_photos.begin(), obj.waiting_photos.end(),
                         [handle](const mtpwaitingphoto_t& w) { return w.handle == handle; });
  if (it == obj.waiting_photos.end()) {
    mtpwaitingphoto_t w;
    w.handle = handle;
    w.origin.assign(string_cstr(obj.task_origin), string_length(obj.task_origin));
    obj.waiting_photos.push_back(std::move(w));
    it = obj.waiting_photos.end() - 1;
  }
  // Kept over the reopen or re-plug that a broken connection brings, whose
  // breaking is one try, however often the photo met it.
  if (connection_broken(obj)) {
    if (it->tries > 0 && it->broken_in == obj.connections) return true;
    it->broken_in = obj.connections;
  }
  it->tries += 1;
  if (it->tries < MTPDEVICE_PHOTO_TRIES) {
    mtpdevice_log(obj, LOGLEVEL_Warning, "photo %08x still on the card: trying again at the next poll", handle);
    return true;
  }
  mtpdevice_log(obj, LOGLEVEL_Error, "photo %08x left on the card after %d tries", handle, int(it->tries));
  obj.waiting_photos.erase(it);
  if (is_held_photo(obj, handle)) mtpdevice_fail_held_capture(obj);
  return false;
}

void mtpdevice_fail_held_capture(mtpdevice_t& obj) {
  if (obj.held.task_id == 0) return;
  mtpdevice_log(obj, LOGLEVEL_Error, "capture failed: its photo %08x could not be fetched after the reopen",
                obj.held.handle);
  obj.camera.num_photos_failed += 1;
  if (!obj.held.failure.empty()) obj.last_failure = obj.held.failure;
  mtpdevice_set_changed(obj, CAMERAUPDATEFLAG_Status);
  mtpdevice_push_completed(obj, obj.held.task_id, false);
  obj.held = mtpheldcapture_t();
}


void mtpdevice_retry_waiting_photos(mtpdevice_t& obj) {
  if (obj.waiting_photos.empty() || connection_broken(obj)) return;
  // Each try that fails counts (mtpdevice_wait_for_photo); a photo that has
  // had its tries is dropped there.
  std::vector<mtpwaitingphoto_t> due;
  due.swap(obj.waiting_photos);
  for (const mtpwaitingphoto_t& w : due) {
    // Its connection broke on it: the next one tries again.
    if (w.tries > 0 && w.broken_in == obj.connections) {
      obj.waiting_photos.push_back(w);
      continue;
    }
    mtpobject_t* object = mtpdevice_find_object(obj, w.handle);
    if (object == nullptr) {
      // Its information never came: read it now. Once read, the photo is
      // known and goes the way of every new photo.
      obj.waiting_photos.push_back(w);
      // Still not described: no news for a capture under way, which counted
      // its own photo unread when it first failed, and whose reply names
      // its own failure, not an earlier photo's.
      const uint32_t unread = obj.capture_unread;
      const std::string failure = obj.last_failure;
      if (!mtpdevice_add_object(obj, w.handle, false)) {
        obj.capture_unread = unread;
        obj.last_failure = failure;
        continue;
      }
      forget_waiting(obj, w.handle);
      // The task that announced it has ended: the photo keeps that task's
      // origin, and the failures counted before it was known.
      mtpobject_t* added = mtpdevice_find_object(obj, w.handle);
      if (added != nullptr) {
        if (!w.origin.empty()) string_set_n(added->photo.origin, w.origin.data(), w.origin.size());
        added->failures_counted = std::max(added->failures_counted, w.failures_counted);
      }
      // Read in time for the capture under way to count it after all.
      if (obj.camera.capture.is_pending && obj.capture_unread != 0) obj.capture_unread -= 1;
      if (is_held_photo(obj, w.handle)) claim_held_capture(obj, added);
      continue;
    }
    if (object->is_saved || !object->exists) continue;  // taken, or gone from the card
    // Kept until saved: a download that fails again counts one more try.
    obj.waiting_photos.push_back(w);
    bool queued = false;
    for (uint64_t i = 0; i < array_size(obj.pending_downloads); ++i)
      queued = queued || array_get(obj.pending_downloads, i)->object == object;
    if (!queued && !mtpdevice_queue_download(obj, object, 0, false)) {
      mtpdevice_wait_for_photo(obj, w.handle);
      continue;
    }
    if (is_held_photo(obj, w.handle)) claim_held_capture(obj, object);
  }
}

std::vector<mtpwaitingphoto_t> mtpdevice_unread_photos(const mtpdevice_t& obj) {
  std::vector<mtpwaitingphoto_t> unread;
  for (const mtpwaitingphoto_t& w : obj.waiting_photos)
    if (obj.objects_by_handle.count(w.handle) == 0) unread.push_back(w);
  return unread;
}

void mtpdevice_take_unread_photos(mtpdevice_t& obj, const std::vector<mtpwaitingphoto_t>& photos) {
  for (const mtpwaitingphoto_t& p : photos) {
    bool known = obj.objects_by_handle.count(p.handle) != 0;
    for (const mtpwaitingphoto_t& w : obj.waiting_photos) known = known || w.handle == p.handle;
    if (known) continue;
    obj.waiting_photos.push_back(p);
    obj.waiting_photos.back().broken_in = 0;  // this session's connections count afresh
    mtpdevice_log(obj, LOGLEVEL_Info, "photo %08x announced before the camera was unplugged: fetching it", p.handle);
  }
}

void mtpdevice_fetch_again(mtpdevice_t& obj) {
  if (!obj.connected) return;
  for (uint64_t i = 0; i < array_size(obj.objects_list); ++i) {
    mtpobject_t* object = *array_at(obj.objects_list, i);
    const uint32_t handle = mtpobject_handle(*object);
    if (!object->fetch_again || object->is_saved || !object->exists || object->in_memory || handle == 0) continue;
    bool due = false;
    for (uint64_t k = 0; k < array_size(obj.pending_downloads); ++k)
      due = due || array_get(obj.pending_downloads, k)->object == object;
    for (const mtpwaitingphoto_t& w : obj.waiting_photos) due = due || w.handle == handle;
    if (due) continue;
    mtpwaitingphoto_t w;
    w.handle = handle;
    w.origin.assign(string_cstr(object->photo.origin), string_length(object->photo.origin));
    w.failures_counted = object->failures_counted;
    obj.waiting_photos.push_back(std::move(w));
    mtpdevice_log(obj, LOGLEVEL_Info, "photo %08x left on the card by a transfer error: fetching it again", handle);
  }
}

void mtpdevice_fetch_again_keys(mtpdevice_t& obj, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    auto it = obj.objects_by_key.find(key);
    if (it != obj.objects_by_key.end()) {
      it->second->fetch_again = true;
    } else if (std::find(obj.fetch_again_keys.begin(), obj.fetch_again_keys.end(), key) ==
               obj.fetch_again_keys.end()) {
      obj.fetch_again_keys.push_back(key);
    }
  }
  // Connected with its relink done: now; otherwise the relink's end does it.
  if (!obj.post_connect && !obj.relink_pending) mtpdevice_fetch_again(obj);
}

std::vector<std::string> mtpdevice_fetch_again_list(const mtpdevice_t& obj) {
  std::vector<std::string> keys = obj.fetch_again_keys;
  for (uint64_t i = 0; i < array_size(obj.objects_list); ++i) {
    const mtpobject_t& object = **array_get(obj.objects_list, i);
    if (object.fetch_again && !object.is_saved && !object.in_memory && string_has_text(object.photo.uuid))
      keys.emplace_back(string_cstr(object.photo.uuid), string_length(object.photo.uuid));
  }
  return keys;
}

void mtpdevice_flush_downloads(mtpdevice_t& obj) {
  for (uint64_t i = 0; i < array_size(obj.pending_downloads); ++i) {
    const mtpdownload_t entry = *array_at(obj.pending_downloads, i);
    OB_ASSERT(entry.object != nullptr);
    if (entry.task_id != 0 && mtpdevice_start_task(obj, entry.task_id, ""_str))
      mtpdevice_task_completed(obj, false);
    if (entry.object == nullptr) continue;
    mtpdevice_release_object(obj, *entry.object, false);
    mtpdevice_reshoot_downloaded(obj, *entry.object, false);
    // Left on the card by the close: fetched when the camera is back.
    mtpobject_t& object = *entry.object;
    if (!object.in_memory && object.exists && !object.is_saved) object.fetch_again = true;
    object_changed(obj, entry.object);
  }
  array_clear(obj.pending_downloads);
  ob::MtpContext(false).afterPhoto();
  if (obj.camera.status == CAMERASTATUS_Busy && !obj.task_pending)
    mtpdevice_set_status(obj, CAMERASTATUS_Ready);
}

// --- deleting, reshooting, clearing ---------------------------------------------------

bool mtpdevice_delete_object(mtpdevice_t& obj, mtpobject_t* object) {
  assert_owned(obj, object);
  if (!owned(obj, object)) return false;
  if (!object->exists) return true;
  if (object->in_memory) {
    mtpdevice_release_object(obj, *object, false);
    return true;
  }
  if (!mtpdevice_is_idle(obj) || obj.hooks.delete_object == nullptr || !obj.hooks.delete_object(obj, *object))
    return false;
  object->exists = false;
  object->fetch_again = false;
  obj.objects_left = true;
  // A re-shot photo's earlier file still stands for it.
  if (!object->is_saved && string_is_empty(object->replaced_filename))
    object->photo.location = PHOTOLOCATION_Deleted;
  object_changed(obj, object);
  return true;
}

void mtpdevice_photo_kept(mtpdevice_t& obj, const string_t& key) {
  auto it = obj.objects_by_key.find(std::string(string_cstr(key), string_length(key)));
  if (it == obj.objects_by_key.end() || !it->second->delete_when_kept) return;
  const mtpobject_t& object = *it->second;
  // Only a camera copy waits for the disk: camera memory was freed with the
  // transfer.
  if (!object.is_saved || !object.exists || object.in_memory) {
    mtpdevice_photo_flushed(obj, key, true);
    return;
  }
  if (obj.flusher != nullptr) {
    fileflusher_add(*obj.flusher, object.photo.filename, key);
    return;
  }
  mtpdevice_photo_flushed(obj, key, file_flush(object.photo.filename));
}

void mtpdevice_photo_flushed(mtpdevice_t& obj, const string_t& key, bool ok) {
  auto it = obj.objects_by_key.find(std::string(string_cstr(key), string_length(key)));
  if (it == obj.objects_by_key.end() || !it->second->delete_when_kept) return;
  if (!ok) {
    it->second->delete_when_kept = false;
    mtpdevice_log(obj, LOGLEVEL_Error, "photo kept on the camera, its file could not be flushed to the disk: %s",
                  string_cstr(it->second->photo.filename));
    return;
  }
  obj.deletions_due.push_back(it->first);
  mtpdevice_delete_kept_photos(obj);
}

void mtpdevice_delete_kept_photos(mtpdevice_t& obj) {
  if (obj.deletions_due.empty() || !obj.connected || !mtpdevice_is_idle(obj)) return;
  std::vector<std::string> due;
  due.swap(obj.deletions_due);
  for (const std::string& key : due) {
    auto it = obj.objects_by_key.find(key);
    if (it == obj.objects_by_key.end()) continue;
    mtpobject_t* object = it->second;
    // Asked once: a camera that refuses keeps the photo, as the log says.
    if (!object->delete_when_kept) continue;
    object->delete_when_kept = false;
    if (object->is_saved && object->exists && !object->in_memory) mtpdevice_delete_object(obj, object);
  }
}

bool mtpdevice_reshoot(mtpdevice_t& obj, mtpobject_t* object, uint32_t task_id) {
  OB_ASSERT(task_id != 0);
  assert_owned(obj, object);
  if (!owned(obj, object)) return false;
  // The new file keeps the photo's origin with its name and numbers.
  String origin;
  string_assign(origin, object->photo.origin);
  if (!mtpdevice_start_task(obj, task_id, origin)) return false;
  OB_ASSERT(obj.reshoot_object == nullptr);
  OB_ASSERT(obj.identify_pending == false);
  OB_ASSERT(obj.camera.bulb.is_pending == false);
  OB_ASSERT(obj.camera.capture.is_pending == false);
  OB_ASSERT(obj.camera.autofocus.is_pending == false);
  OB_ASSERT(obj.camera.powerzoom.is_pending == false);
  mtpobject_t* target = object;
  if (obj.camera.photos_per_capture > 1 && object->capture_index != 0) {
    mtpobject_t* first = mtpdevice_capture_group_first(obj, *object);
    if (first != nullptr) target = first;
  }
  // The replacement files are counted from the group's first file.
  obj.photos_since_last_capture = 0;
  obj.reshoot_object = target;
  obj.camera.capture.is_pending = true;
  timer_stop(obj.capture_timer);
  if (!obj.camera.bulb.is_enabled && !obj.camera.mirrorlockup.is_enabled && obj.hooks.capture != nullptr &&
      obj.hooks.capture(obj)) {
    // Bounded as every capture (mtpdevice_capture_released).
    if (obj.camera.capture.is_pending && obj.capture_timer.start == 0) mtpdevice_capture_released(obj);
    return true;
  }
  obj.reshoot_object = nullptr;
  obj.camera.capture.is_pending = false;
  mtpdevice_task_completed(obj, false);
  return false;
}

void mtpdevice_free_objects(mtpdevice_t& obj) {
  obj.waiting_photos.clear();
  obj.fetch_again_keys.clear();
  obj.deletions_due.clear();
  for (uint64_t i = 0; i < array_size(obj.objects_list); ++i) mtpobject_destroy(*array_at(obj.objects_list, i));
  array_clear(obj.objects_list);
  obj.objects_by_key.clear();
  obj.objects_by_handle.clear();
  array_clear(obj.changed_objects);
  obj.photos_since_last_capture = 0;
  obj.objects_left = false;
}

void mtpdevice_free_card_objects(mtpdevice_t& obj) {
  for (uint64_t i = 0; i < array_size(obj.card_objects); ++i) {
    mtpobjectinfo_t* info = *array_at(obj.card_objects, i);
    mtpobjectinfo_free(*info);
    delete info;
  }
  array_clear(obj.card_objects);
}

namespace {

bool retirable(const mtpdevice_t& obj, const mtpobject_t& object) {
  if (!object.is_saved || object.exists || &object == obj.reshoot_object) return false;
  if (object.in_memory && !object.is_acknowledged) return false;
  for (uint64_t i = 0; i < array_size(obj.pending_downloads); ++i)
    if (array_get(obj.pending_downloads, i)->object == &object) return false;
  return true;
}

template <typename Map, typename Key>
void erase_if_holds(Map& map, const Key& key, const mtpobject_t* object) {
  auto it = map.find(key);
  if (it != map.end() && it->second == object) map.erase(it);
}

}  // namespace

uint64_t mtpdevice_retire_objects(mtpdevice_t& obj, void (*forget)(mtpobject_t& object, void* user), void* user) {
  if (!obj.objects_left) return 0;
  obj.objects_left = false;
  OB_ASSERT(array_is_empty(obj.changed_objects));
  if (!array_is_empty(obj.changed_objects)) return 0;
  const uint64_t per_capture = obj.camera.photos_per_capture > 0 ? obj.camera.photos_per_capture : 1;
  const uint64_t keep = 2 * per_capture;
  const uint64_t n = array_size(obj.objects_list);
  if (n <= keep) return 0;
  // One pass that keeps the list's order and renumbers what stays.
  uint64_t kept = 0;
  for (uint64_t i = 0; i < n; ++i) {
    mtpobject_t* object = *array_at(obj.objects_list, i);
    if (i < n - keep && retirable(obj, *object)) {
      if (forget != nullptr) forget(*object, user);
      erase_if_holds(obj.objects_by_key,
                     std::string(string_cstr(object->photo.uuid), string_length(object->photo.uuid)), object);
      erase_if_holds(obj.objects_by_handle, mtpobject_handle(*object), object);
      mtpobject_destroy(object);
      continue;
    }
    object->owner_index = kept;
    *array_at(obj.objects_list, kept++) = object;
  }
  array_resize(obj.objects_list, kept);
  return n - kept;
}

bool mtpdevice_clear_objects(mtpdevice_t& obj) {
  if (!mtpdevice_is_idle(obj)) return false;
  OB_ASSERT(obj.reshoot_object == nullptr);
  OB_ASSERT(array_is_empty(obj.pending_downloads));
  mtpdevice_free_objects(obj);
  return true;
}

// --- reading objects ------------------------------------------------------------------

bool mtpdevice_read_objectinfo(mtpdevice_t& obj, mtpobjectinfo_t& info, uint32_t handle, bool in_memory) {
  mtpbuffer_t& buffer = ob::MtpContext(true).buffer();
  if (!mtpdevice_read(obj, buffer, MTPOP_GetObjectInfo, mtpparams({handle}))) return false;
  uint64_t cursor = 0;
  if (!mtpobjectinfo_parse(info, obj.protocol, handle, buffer, cursor)) return false;
  if (in_memory) return true;
  const mtpdeviceinfo_t& di = obj.deviceinfo;
  for (uint64_t i = 0; i < array_size(di.capture_formats) && i < array_size(di.object_properties); ++i) {
    if (*array_at(const_cast<array_t<uint16_t>&>(di.capture_formats), i) != info.format) continue;
    if (!array_contains(*array_at(const_cast<array_t<array_t<uint16_t>>&>(di.object_properties), i),
                        uint16_t(MTPOBJECTPROP_PersistentUniqueObjectIdentifier)))
      break;
    if (mtpdevice_read(obj, buffer, MTPOP_GetObjectPropValue,
                       mtpparams({handle, MTPOBJECTPROP_PersistentUniqueObjectIdentifier}))) {
      uint64_t c = 0;
      mtpobjectinfo_read_persistent_id(info, buffer, c);
    }
    break;
  }
  return true;
}

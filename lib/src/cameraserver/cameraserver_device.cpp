// Transport devices: one camera's transport and device session in a
// reference-counted record, with the queues that hold requests while the
// camera is away on a transfer thread.
#include <new>

#include "ob/cameraserver/cameraserver_device.h"
#include "ob/cameraserver/cameraserver_manager.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/db/schema_context.h"

namespace {

constexpr uint32_t kTag = memory_tag("cam");

// The value -1 in the three thread fields means no thread is assigned yet; the setters further
// down accept an assignment only while it still stands.
void trdevice_init(trdevicerecord_t& rec) {
  rec.is_available = true;
  rec.clean_requested = false;
  rec.download_thread_pool = -1;
  rec.download_thread_index = -1;
  rec.latch_thread_index = -1;
  rec.pending_batch_num = 0;
  rec.trigger_index = 0;
  transport_init(rec.transport);
  mtpdevice_init(rec.mtp);
  array_init(rec.completed_tasks);
  array_init(rec.failed_tasks);
  array_init(rec.pending_downloads);
  array_init(rec.urgent_tasks);
}

// The record must be home and its queues empty by now. trdevice_close turns waiting requests into
// failed ones, and trdevice_end_update or trdevice_drain then empties the result lists.
void trdevice_free(trdevicerecord_t& rec) {
  OB_ASSERT(rec.is_available);
  OB_ASSERT(array_is_empty(rec.completed_tasks));
  OB_ASSERT(array_is_empty(rec.failed_tasks));
  OB_ASSERT(array_is_empty(rec.pending_downloads));
  OB_ASSERT(array_is_empty(rec.urgent_tasks));
  transport_free(rec.transport);
  mtpdevice_free(rec.mtp);
  array_free(rec.completed_tasks);
  array_free(rec.failed_tasks);
  array_free(rec.pending_downloads);
  array_free(rec.urgent_tasks);
}

// Placement new built the record, so its destructor has to be called by hand. trdevice_free goes
// first because it still works on the members that the destructor ends.
void trdevice_atfree(void* data, void*) {
  trdevicerecord_t* rec = static_cast<trdevicerecord_t*>(data);
  trdevice_free(*rec);
  rec->~trdevicerecord_t();
}

trdevicerecord_t* trdevice_alloc() {
  void* data = memory_alloc(sizeof(trdevicerecord_t), alignof(trdevicerecord_t), kTag, 0);
  if (data == nullptr) return nullptr;
  trdevicerecord_t* rec = ::new (data) trdevicerecord_t();
  trdevice_init(*rec);
  // The callback is attached only after construction and trdevice_init, so it can't run on a block
  // that holds no finished record.
  memory_set_atfree(data, trdevice_atfree, nullptr);
  return rec;
}

bool lost_or_hung(const transport_t& t) { return transport_is_lost(t) || transport_has_hung(t); }

// The transport's state picks how the session ends, so callers run this before transport_close.
void close_session(trdevicerecord_t& rec) {
  if (lost_or_hung(rec.transport))
    mtpdevice_lost(rec.mtp);
  else
    mtpdevice_disconnect(rec.mtp);
}

const char* prefix(const trdevicerecord_t& rec) { return string_cstr(rec.mtp.camera.serial_number); }

// The session said the camera has trouble talking: the manager reopens it at
// its next detection pass.
void check_communication(trdevicerecord_t& rec) {
  if (mtpdevice_check_communication(rec.mtp)) transport_set_issues(rec.transport);
}

// Unlike lost_or_hung, this counts reported issues and leaves out a lost transport. The update
// pass uses it to hold back queued requests and new transfers.
bool has_trouble(const trdevicerecord_t& rec) {
  return transport_has_hung(rec.transport) || transport_has_issues(rec.transport);
}

// A closed camera runs nothing more: each request that still waits for it
// fails now, so that its requester gets the one reply it waits for (the
// server publishes a closed device once more and answers them there).
void fail_held_tasks(trdevicerecord_t& rec) {
  for (uint64_t i = 0; i < array_size(rec.urgent_tasks); ++i)
    array_push(rec.failed_tasks, array_get(rec.urgent_tasks, i)->task_id);
  array_clear(rec.urgent_tasks);
  for (uint64_t i = 0; i < array_size(rec.pending_downloads); ++i)
    array_push(rec.failed_tasks, array_get(rec.pending_downloads, i)->task_id);
  array_clear(rec.pending_downloads);
}

// Pin table operations: the table holds a reference of its own.
void pin_retain(void* device) { memory_retain(device); }
void pin_release(void* device) { memory_release(device); }
// The temporary handle only lends the raw pointer to trdevice_set_available; it takes no reference
// of its own.
void pin_set_available(void* device, bool available) {
  trdevice_t handle;
  handle.impl = static_cast<trdevicerecord_t*>(device);
  trdevice_set_available(handle, available);
}

}  // namespace

const trpinops_t trdevice_pinops = {pin_retain, pin_release, pin_set_available};

// --- records and handles ------------------------------------------------------------------

bool trdevice_open(trdevice_t& obj, const transportinfo_t& descriptor) {
  // OB_ASSERT yields its condition, so a handle that still holds a record gives that reference up
  // here instead of having it overwritten.
  if (!OB_ASSERT(obj.impl == nullptr)) trdevice_release(obj);
  obj.impl = trdevice_alloc();
  if (obj.impl == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to open transport: %s", string_cstr(descriptor.name));
    return false;
  }
  trdevicerecord_t& rec = *obj.impl;
  if (!transport_open(rec.transport, descriptor, rec.mtp)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to open transport: %s", string_cstr(descriptor.name));
    // The handle keeps the new record even though the open failed, so the caller still has to
    // release it.
    return false;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "%s] transport opened: %s", prefix(rec),
             string_cstr(descriptor.name));
  return true;
}

// Ends the session and the transport but keeps the record: handles stay usable, and failed_tasks
// still has to be published before the record can be freed.
void trdevice_close(trdevice_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  trdevicerecord_t& rec = *obj.impl;
  OB_ASSERT(rec.is_available);
  // Sampled before anything is closed, because the log line at the end reports the state that led
  // to the close.
  const bool lost = lost_or_hung(rec.transport);
  close_session(rec);
  fail_held_tasks(rec);
  transport_close(rec.transport);
  if (string_has_text(rec.mtp.camera.key))
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "%s] transport closed (%s): %s", prefix(rec),
               lost ? "lost" : "disconnected", string_cstr(rec.transport.info.name));
}

// Swaps the transport under the same record, so every handle stays good. Unlike trdevice_close it
// leaves the request queues alone: waiting requests run after a successful reopen.
bool trdevice_reopen(trdevice_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return false;
  trdevicerecord_t& rec = *obj.impl;
  OB_ASSERT(rec.is_available);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "%s] attempting to reopen transport: %s", prefix(rec),
             string_cstr(rec.transport.info.name));
  // Taken before close_session ends the session; a camera that had no session before the reopen is
  // not given one by it.
  const bool was_connected = rec.mtp.connected;
  // A shot whose photo is still on the card waits for it over the reopen
  // rather than failing with the old session.
  mtpheldcapture_t held;
  mtpdevice_hold_capture(rec.mtp, held);
  close_session(rec);
  transport_close(rec.transport);
  // transport_open copies the info into the transport, so open from a copy.
  transportinfo_t info;
  transportinfo_init(info);
  transportinfo_copy(info, rec.transport.info);
  const bool ok = transport_open(rec.transport, info, rec.mtp);
  if (ok) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "%s] transport reopened: %s", prefix(rec),
               string_cstr(info.name));
    // The result of the connect is not looked at: the return value speaks for the transport only.
    if (was_connected) mtpdevice_connect(rec.mtp);
  } else {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to reopen transport: %s", string_cstr(info.name));
  }
  // Runs on both paths, since the held capture has to be settled either way; ok tells the session
  // whether there is a transport to go on with.
  mtpdevice_resume_capture(rec.mtp, held, ok);
  transportinfo_free(info);
  return ok;
}

// Empties a closed device without answering anyone, which brings the queues to the state
// trdevice_free asserts.
void trdevice_drain(trdevice_t& obj) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  trdevicerecord_t& rec = *obj.impl;
  OB_ASSERT(rec.is_available);
  OB_ASSERT(!rec.mtp.connected);
  // The returned flags are dropped on purpose: the next call clears whatever changes this last
  // update reports, so nothing of it is published.
  mtpdevice_update(rec.mtp);
  mtpdevice_clear_changes(rec.mtp);
  array_clear(rec.completed_tasks);
  array_clear(rec.failed_tasks);
  array_clear(rec.pending_downloads);
  // Requests that waited for a camera that never came back have nobody left
  // to answer them.
  array_clear(rec.urgent_tasks);
  array_clear(rec.mtp.pending_downloads);
}

void trdevice_copy(trdevice_t& obj, const trdevice_t& other) {
  if (obj.impl == other.impl) return;
  trdevicerecord_t* shared = other.impl;
  // The new reference is taken before the old one is dropped, because releasing obj may free
  // something that held the other record alive.
  if (shared != nullptr) memory_retain(shared);
  trdevice_release(obj);
  obj.impl = shared;
}

void trdevice_release(trdevice_t& obj) {
  trdevicerecord_t* rec = obj.impl;
  // The handle is emptied before the release, so code run by the freeing cannot reach the dying
  // record through it, and a second release does nothing.
  obj.impl = nullptr;
  if (rec != nullptr) memory_release(rec);
}

// An empty handle counts as not available, so callers can test this without checking for null
// first.
bool trdevice_is_available(const trdevice_t& obj) {
  return obj.impl != nullptr && obj.impl->is_available.load();
}

void trdevice_set_available(trdevice_t& obj, bool available) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  // Each call must change the state: setting the same value twice means that two owners believe
  // they hold the record.
  OB_ASSERT(obj.impl->is_available != available);
  // Cleared before the flag is raised. Once the record is available a new latch may be engaged on
  // it, and a later reset would wipe out that index.
  if (available) obj.impl->engaged_latch = -1;
  obj.impl->is_available = available;
}

// The flag is the ownership rule for the session: while it is down, a transfer thread works on the
// session and this accessor must not be used.
mtpdevice_t& trdevice_mtp(trdevice_t& obj) {
  OB_ASSERT(trdevice_is_available(obj));
  return obj.impl->mtp;
}

// Checks neither availability nor an empty handle; the caller has to know that reading the session
// is fine at that moment.
mtpdevice_t& trdevice_mtp_unchecked(trdevice_t& obj) { return obj.impl->mtp; }

camera_t& trdevice_camera(trdevice_t& obj) {
  OB_ASSERT(trdevice_is_available(obj));
  return obj.impl->mtp.camera;
}

const string_t& trdevice_key(const trdevice_t& obj) { return obj.impl->mtp.camera.key; }
transport_t& trdevice_transport(trdevice_t& obj) { return obj.impl->transport; }
const transportinfo_t& trdevice_descriptor(const trdevice_t& obj) { return obj.impl->transport.info; }
int32_t trdevice_trigger_index(const trdevice_t& obj) { return obj.impl->trigger_index; }
const array_t<uint32_t>& trdevice_completed_tasks(const trdevice_t& obj) { return obj.impl->completed_tasks; }
const array_t<uint32_t>& trdevice_failed_tasks(const trdevice_t& obj) { return obj.impl->failed_tasks; }

// Both outputs are written even when the result is false, so they may hold -1. A pool without an
// index, or the reverse, counts as unassigned.
bool trdevice_download_thread(const trdevice_t& obj, int32_t& pool, int32_t& index) {
  pool = obj.impl->download_thread_pool;
  index = obj.impl->download_thread_index;
  return pool != -1 && index != -1;
}

void trdevice_set_download_thread(trdevice_t& obj, int32_t pool, int32_t index) {
  trdevicerecord_t& rec = *obj.impl;
  OB_ASSERT(rec.is_available);
  // A thread is assigned once: a second assignment trips this check rather than moving the camera
  // to another thread unnoticed.
  OB_ASSERT(rec.download_thread_pool == -1 && rec.download_thread_index == -1);
  rec.download_thread_pool = pool;
  rec.download_thread_index = index;
}

bool trdevice_latch_thread(const trdevice_t& obj, int32_t& index) {
  index = obj.impl->latch_thread_index;
  return index != -1;
}

void trdevice_set_latch_thread(trdevice_t& obj, int32_t index) {
  trdevicerecord_t& rec = *obj.impl;
  OB_ASSERT(rec.is_available);
  OB_ASSERT(rec.latch_thread_index == -1);
  rec.latch_thread_index = index;
}

void trdevice_set_lost(trdevice_t& obj) { transport_set_lost(obj.impl->transport); }

// --- requests that may wait -------------------------------------------------------------

void trdevice_set_batchnum(trdevice_t& obj, uint32_t num) {
  // Stored first, then applied at once if the camera is home, otherwise by the next
  // trdevice_update that finds it home. Only the latest number is kept: 5 and then 8 set while the
  // camera is away sends just 8.
  obj.impl->pending_batch_num = num;
  if (trdevice_is_available(obj)) trdevice_apply_batchnum(obj);
}

void trdevice_apply_batchnum(trdevice_t& obj) {
  trdevicerecord_t& rec = *obj.impl;
  OB_ASSERT(rec.is_available);
  // Zero marks that nothing is pending, so a batch number of 0 never reaches the session.
  if (rec.pending_batch_num == 0) return;
  mtpdevice_set_batch_num(rec.mtp, rec.pending_batch_num);
  rec.pending_batch_num = 0;
}

// The request takes the queue even when the camera is home. It thus runs behind earlier ones, and
// its outcome arrives through completed_tasks or failed_tasks in both cases.
void trdevice_disconnect(trdevice_t& obj, uint32_t task_id) {
  trurgenttask_t task;
  task.kind = TRURGENT_Disconnect;
  task.task_id = task_id;
  // If the queue cannot grow, the task fails right away, so that its requester is not left
  // waiting.
  if (!array_push(obj.impl->urgent_tasks, task)) {
    array_push(obj.impl->failed_tasks, task_id);
    return;
  }
  if (trdevice_is_available(obj)) trdevice_run_urgent_tasks(obj);
}

// Shares the queue with disconnects, so button states sent while the camera is away are replayed
// in the order they came.
void trdevice_set_shutterbutton(trdevice_t& obj, uint32_t task_id, uint8_t state) {
  trurgenttask_t task;
  task.kind = TRURGENT_ShutterButton;
  task.task_id = task_id;
  task.state = state;
  if (!array_push(obj.impl->urgent_tasks, task)) {
    array_push(obj.impl->failed_tasks, task_id);
    return;
  }
  if (trdevice_is_available(obj)) trdevice_run_urgent_tasks(obj);
}

void trdevice_download_object(trdevice_t& obj, const trobject_t& object, uint32_t task_id,
                              bool left_out_when_gone) {
  if (!OB_ASSERT(trobject_is_valid(object))) {
    array_push(obj.impl->failed_tasks, task_id);
    return;
  }
  trdevicerecord_t& rec = *obj.impl;
  mtpobject_t* mtp = trobject_mtp(object);
  // Availability is tested before is_saved is read, since the object belongs to a session that a
  // transfer thread may be using. For a camera that is away, trdevice_start_downloads makes the
  // check later.
  if (rec.is_available && mtp->is_saved) {
    array_push(rec.completed_tasks, task_id);
    return;
  }
  trpendingdownload_t entry;
  entry.task_id = task_id;
  // A plain pointer into the session's objects. trdevice_end_update retires no objects while this
  // queue has entries, which keeps the pointer good.
  entry.object = mtp;
  entry.left_out_when_gone = left_out_when_gone;
  if (!array_push(rec.pending_downloads, entry)) {
    array_push(rec.failed_tasks, task_id);
    return;
  }
  if (rec.is_available) trdevice_start_downloads(obj);
}

// Only leaves a mark; trdevice_end_update does the clean once the session is idle and keeps the
// mark until it succeeds.
void trdevice_request_clean(trdevice_t& obj) { obj.impl->clean_requested = true; }

// While the camera is away the key's text is copied, as the caller's string may only refer into a
// message. trdevice_update hands the copies to the session later.
void trdevice_photo_kept(trdevice_t& obj, const string_t& key) {
  trdevicerecord_t& rec = *obj.impl;
  if (rec.is_available)
    mtpdevice_photo_kept(rec.mtp, key);
  else
    rec.kept_photos.emplace_back(string_cstr(key), string_length(key));
}

// Held back in the same way as kept photos, together with the result. On replay all kept photos go
// first, so the order between the two kinds is not preserved.
void trdevice_photo_flushed(trdevice_t& obj, const string_t& key, bool ok) {
  trdevicerecord_t& rec = *obj.impl;
  if (rec.is_available)
    mtpdevice_photo_flushed(rec.mtp, key, ok);
  else
    rec.flushed_photos.emplace_back(std::string(string_cstr(key), string_length(key)), ok);
}

bool trdevice_engage_latch(trdevice_t& obj, trmanager_t& manager, int32_t latch_index) {
  if (!trdevice_is_available(obj)) return false;
  if (!trmanager_latch(manager, obj, latch_index)) return false;
  // Recorded only after the manager accepted the latch, so a refusal leaves the field as it was.
  obj.impl->engaged_latch = latch_index;
  return true;
}

// Gives an index only while the camera is away and its latch is still active; a camera that is
// home or away on a plain download gives -1.
int32_t trdevice_engaged_latch(const trdevice_t& obj) {
  if (obj.impl == nullptr || obj.impl->is_available.load() || obj.impl->engaged_latch < 0) return -1;
  // Released or cancelled: the capture (or the giving up) is under way and
  // the camera back in a moment, as from a download.
  const int32_t latch = obj.impl->engaged_latch;
  return ob::TransportContext(false).isLatchActive(latch) ? latch : -1;
}

// Runs the queue in order of arrival. One failed request doesn't stop the ones after it: each task
// id ends up in exactly one of the two result lists.
void trdevice_run_urgent_tasks(trdevice_t& obj) {
  trdevicerecord_t& rec = *obj.impl;
  OB_ASSERT(rec.is_available);
  for (uint64_t i = 0; i < array_size(rec.urgent_tasks); ++i) {
    const trurgenttask_t task = *array_get(rec.urgent_tasks, i);
    bool ok = true;
    if (task.kind == TRURGENT_Disconnect) {
      // A camera without a session has none to close: the request did
      // nothing there, and its reply says the camera is not connected.
      ok = rec.mtp.connected;
      if (ok)
        mtpdevice_disconnect(rec.mtp);
      else
        rec.mtp.last_failure.clear();
    } else {
      ok = mtpdevice_press_shutterbutton(rec.mtp, task.state);
    }
    array_push(ok ? rec.completed_tasks : rec.failed_tasks, task.task_id);
  }
  array_clear(rec.urgent_tasks);
}

// Reaches only requests that still wait in this record; those already passed to the session or
// already in a result list stay. The count tells the caller how many parts of the task will no
// longer report.
uint32_t trdevice_withdraw_task(trdevice_t& obj, uint32_t task_id) {
  trdevicerecord_t& rec = *obj.impl;
  // Removes the entries of the task from one queue; how many there were.
  auto withdraw = [task_id](auto& queue) {
    uint32_t count = 0;
    // The index moves on only when nothing was removed, because a removal puts an unseen entry in
    // the same slot. Withdrawing 7 from 7, 7, 9 removes at slot 0 twice, steps past 9 and returns
    // 2.
    for (uint64_t i = 0; i < array_size(queue);) {
      if (array_at(queue, i)->task_id == task_id) {
        array_remove(queue, i);
        ++count;
      } else {
        ++i;
      }
    }
    return count;
  };
  return withdraw(rec.urgent_tasks) + withdraw(rec.pending_downloads);
}

void trdevice_start_downloads(trdevice_t& obj) {
  trdevicerecord_t& rec = *obj.impl;
  OB_ASSERT(rec.is_available);
  for (uint64_t i = 0; i < array_size(rec.pending_downloads); ++i) {
    const trpendingdownload_t entry = *array_get(rec.pending_downloads, i);
    // The order of the tests decides the outcome. A saved photo completes even if it has left the
    // camera; a gone, unsaved one completes only with left_out_when_gone and fails otherwise. What
    // the session accepts gets no result here, as the session reports it later.
    if (entry.object->is_saved || (!entry.object->exists && entry.left_out_when_gone))
      array_push(rec.completed_tasks, entry.task_id);
    else if (!entry.object->exists)
      array_push(rec.failed_tasks, entry.task_id);
    else if (!mtpdevice_request_download(rec.mtp, entry.object, entry.task_id))
      array_push(rec.failed_tasks, entry.task_id);
  }
  // Every entry has been settled or passed on by now, so the whole queue can go, which also lets
  // trdevice_end_update retire objects again.
  array_clear(rec.pending_downloads);
}

// --- the transfer thread's operations ------------------------------------------------------

void trdevice_download(trdevice_t& obj) {
  // The reverse of the check elsewhere: the record must have been marked away first, so that the
  // server's pass keeps off the session during the step.
  OB_ASSERT(!trdevice_is_available(obj));
  mtpdevice_download_step(obj.impl->mtp);
}

bool trdevice_capture_latched(trdevice_t& obj, int32_t latch_index) {
  OB_ASSERT(!trdevice_is_available(obj));
  return mtpdevice_capture_latched(obj.impl->mtp, latch_index);
}

// --- the camera server's pass ------------------------------------------------------------

uint32_t trdevice_update(trdevice_t& obj, trmanager_t& manager) {
  // A camera that is away reports no changes, and its queued requests simply wait for a later
  // pass.
  if (!trdevice_is_available(obj)) return 0;
  trdevicerecord_t& rec = *obj.impl;
  trdevice_apply_batchnum(obj);
  // Checked before the queues run, so trouble found now keeps the requests waiting for a reopen or
  // a close instead of spending them on a bad link.
  check_communication(rec);
  if (!has_trouble(rec)) {
    trdevice_run_urgent_tasks(obj);
    trdevice_start_downloads(obj);
  }
  // Both replays come before mtpdevice_update, so the session already knows these photos' fate
  // when it works out its changes.
  for (const std::string& key : rec.kept_photos) mtpdevice_photo_kept(rec.mtp, String(key.c_str()));
  rec.kept_photos.clear();
  for (const auto& [key, ok] : rec.flushed_photos) mtpdevice_photo_flushed(rec.mtp, String(key.c_str()), ok);
  rec.flushed_photos.clear();
  const uint32_t flags = mtpdevice_update(rec.mtp);
  // A shot under way (focus, then capture) brings a photo to download soon.
  const camera_t& cam = rec.mtp.camera;
  if ((cam.capture.is_pending || cam.autofocus.is_pending) && !has_trouble(rec))
    trmanager_prepare_download(manager, obj);
  if ((flags & CAMERAUPDATEFLAG_Photo) != 0) {
    // New or changed photos enter the manager's store here, within the same pass that returns the
    // flag to the caller.
    for (uint64_t i = 0; i < array_size(rec.mtp.changed_objects); ++i)
      trmanager_add_object(manager, obj, *array_get(rec.mtp.changed_objects, i));
  }
  return flags;
}

void trdevice_end_update(trdevice_t& obj, trmanager_t& manager) {
  trdevicerecord_t& rec = *obj.impl;
  // Call this only after the pass has published the device: results and changes still unread at
  // this point are gone.
  array_clear(rec.completed_tasks);
  array_clear(rec.failed_tasks);
  if (!rec.is_available) return;
  mtpdevice_clear_changes(rec.mtp);
  // Photos saved and gone from the camera were published this pass; a request
  // still waiting here may name one of them.
  if (array_is_empty(rec.pending_downloads)) trmanager_retire_objects(manager, obj);
  // Asked again because the session has worked since the check in trdevice_update; a camera in
  // trouble must not be sent to a transfer thread.
  check_communication(rec);
  if (has_trouble(rec)) return;
  if (mtpdevice_can_download(rec.mtp)) {
    OB_ASSERT(rec.mtp.connected);
    trmanager_download(manager, obj);
    // Nothing may touch the session after the line above, as the record may already belong to a
    // transfer thread.
    return;
  }
  // Without trouble, trdevice_update has already emptied this queue into the session, so a clean
  // cannot pull objects from under a waiting request.
  OB_ASSERT(array_is_empty(rec.pending_downloads));
  if (rec.clean_requested && mtpdevice_is_idle(rec.mtp)) {
    // A clean that waited for the camera: photos published meanwhile are in
    // the store again, and go from it before the session frees them.
    trmanager_forget_objects(manager, obj);
    // The mark is dropped only on success, so a clean the session refuses is tried again on a
    // later pass.
    if (mtpdevice_clear_objects(rec.mtp)) rec.clean_requested = false;
  }
}

// A result of -1 means the device can't be counted as quiet: it is away, in trouble, has work
// waiting or is not of the Test transport type. Otherwise the session answers within the given
// limit.
int64_t trdevice_quiet_millis(trdevice_t& obj, int64_t limit) {
  if (!trdevice_is_available(obj)) return -1;
  trdevicerecord_t& rec = *obj.impl;
  if (rec.transport.info.type != TRANSPORTTYPE_Test || transport_is_lost(rec.transport) || has_trouble(rec))
    return -1;
  if (rec.pending_batch_num != 0 || rec.clean_requested || !array_is_empty(rec.urgent_tasks) ||
      !array_is_empty(rec.pending_downloads) || !rec.kept_photos.empty() || !array_is_empty(rec.completed_tasks) ||
      !array_is_empty(rec.failed_tasks))
    return -1;
  return mtpdevice_quiet_millis(rec.mtp, limit);
}

int64_t trdevice_poll_due(trdevice_t& obj) {
  // The limit of 0 turns the quiet check into a plain yes-or-no test. The result is 0 when no poll
  // is due, else the poll interval.
  if (trdevice_quiet_millis(obj, 0) < 0 || !mtpdevice_poll_due(obj.impl->mtp)) return 0;
  return obj.impl->mtp.poll_interval;
}

void trdevice_poll_early(trdevice_t& obj, int64_t within_ms) {
  if (trdevice_quiet_millis(obj, 0) >= 0) mtpdevice_poll_early(obj.impl->mtp, within_ms);
}

void trdevice_refresh_trigger_index(trdevice_t& obj) {
  // A camera that is away keeps its old index, because the key needed for the lookup sits in the
  // session the transfer thread is using.
  if (!trdevice_is_available(obj)) return;
  ob::SchemaContext schema(true);
  const ob::CameraMetadataRecord row = schema.findCameraMetadataByCameraUuid(obj.impl->mtp.camera.key);
  obj.impl->trigger_index = row.trigger_index;
}

// --- transport objects ---------------------------------------------------------------------

namespace {

void trobject_atfree(void* data, void*) {
  trobjectrecord_t* rec = static_cast<trobjectrecord_t*>(data);
  // Gives back the reference taken in trobject_alloc; if it was the last one, the device record is
  // freed along with this object.
  trdevice_release(rec->device);
  rec->~trobjectrecord_t();
}

}  // namespace

// The new record keeps its device alive by a counted reference but only borrows the session's
// object, which is why trobject_orphan exists. Pass an empty handle: out is overwritten without a
// release, and a failure leaves it empty.
bool trobject_alloc(trobject_t& out, const trdevice_t& device, mtpobject_t* object) {
  out.impl = nullptr;
  if (!OB_ASSERT(trdevice_is_valid(device)) || !OB_ASSERT(object != nullptr)) return false;
  void* data = memory_alloc(sizeof(trobjectrecord_t), alignof(trobjectrecord_t), kTag, 0);
  if (data == nullptr) return false;
  trobjectrecord_t* rec = ::new (data) trobjectrecord_t();
  trdevice_copy(rec->device, device);
  rec->mtp = object;
  memory_set_atfree(data, trobject_atfree, nullptr);
  out.impl = rec;
  return true;
}

// A handle can be non-null and still invalid, since orphaned records live on until their last
// holder lets go.
bool trobject_is_valid(const trobject_t& obj) {
  return obj.impl != nullptr && !obj.impl->is_orphan && obj.impl->mtp != nullptr &&
         trdevice_is_valid(obj.impl->device);
}

trdevice_t& trobject_device(const trobject_t& obj) {
  OB_ASSERT(trobject_is_valid(obj));
  return obj.impl->device;
}

mtpobject_t* trobject_mtp(const trobject_t& obj) {
  OB_ASSERT(trobject_is_valid(obj));
  return obj.impl->mtp;
}

// Stricter than trobject_mtp: the camera must also be home, so the caller may work on the object
// without a transfer thread doing the same.
mtpobject_t* trobject_available_mtp(const trobject_t& obj) {
  OB_ASSERT(trobject_is_valid(obj));
  OB_ASSERT(trdevice_is_available(obj.impl->device));
  return obj.impl->mtp;
}

// Reads through the object pointer without a check, and an orphan has none, so test
// trobject_is_valid first.
const string_t& trobject_key(const trobject_t& obj) { return obj.impl->mtp->photo.uuid; }

bool trobject_copy(trobject_t& obj, const trobject_t& other) {
  // Copying an orphan onto itself does not stop here: it falls through, drops the reference and
  // leaves the handle empty with a false result.
  if (obj.impl == other.impl && trobject_is_valid(other)) return true;
  trobjectrecord_t* shared = trobject_is_valid(other) ? other.impl : nullptr;
  if (shared != nullptr) memory_retain(shared);
  trobject_release(obj);
  obj.impl = shared;
  return shared != nullptr;
}

// Handles share the record, so marking it once makes all of them invalid together. It has to
// happen before the session frees the object; the record's own memory stays until the last
// release.
void trobject_orphan(trobject_t& obj) {
  if (!OB_ASSERT(trobject_is_valid(obj))) return;
  obj.impl->mtp = nullptr;
  obj.impl->is_orphan = true;
}

void trobject_release(trobject_t& obj) {
  trobjectrecord_t* rec = obj.impl;
  obj.impl = nullptr;
  if (rec != nullptr) memory_release(rec);
}

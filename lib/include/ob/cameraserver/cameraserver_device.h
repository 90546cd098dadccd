#pragma once
// trdevice_t and trobject_t: one camera and one photo as the camera service
// holds them.
//
// A transport device is a reference-counted record (core block, tag "cam")
// with the camera's transport, its device session and the small queues
// through which requests reach a camera that is away on a download or latch
// thread. The device is "available" while it is on the camera thread; the
// transport manager lends it to a transfer thread by marking it unavailable
// and pinning it, and while it is away only that thread touches its session.
// Whatever the camera thread wants of it meanwhile waits in the queues and is
// done at its first pass after the return.
//
// A transport object is one photo of such a camera, held by the manager's
// photo store and by photo lists. When its camera goes away the manager makes
// it an orphan: every holder then sees it as invalid.
//
// Handles are plain records: copying the struct does not add a reference;
// trdevice_copy / trobject_copy do, trdevice_release / trobject_release drop
// one.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_object.h"

struct trmanager_t;

// A Disconnect or SetShutterButton request not yet run.
enum : uint8_t {
  TRURGENT_ShutterButton = 0,
  TRURGENT_Disconnect = 1,
};

struct trurgenttask_t {
  uint8_t kind = TRURGENT_ShutterButton;
  uint32_t task_id = 0;
  uint8_t state = 0;  // CameraShutterButtonState
};
inline int array_compare(const trurgenttask_t& a, const trurgenttask_t& b) {
  return a.task_id < b.task_id ? -1 : a.task_id > b.task_id ? 1 : 0;
}

// A Download request not yet passed to the session (the object is the
// session's, not owned).
struct trpendingdownload_t {
  uint32_t task_id = 0;
  mtpobject_t* object = nullptr;
  bool left_out_when_gone = false;  // see trdevice_download_object
};
inline int array_compare(const trpendingdownload_t& a, const trpendingdownload_t& b) {
  return a.task_id < b.task_id ? -1 : a.task_id > b.task_id ? 1 : 0;
}

// The device record. The camera thread owns it while is_available is true,
// the transfer thread holding its pin while false; the flag itself is read
// by both, hence atomic.
struct trdevicerecord_t {
  std::atomic<bool> is_available{true};
  bool clean_requested = false;
  int32_t download_thread_pool = -1;
  int32_t download_thread_index = -1;
  int32_t latch_thread_index = -1;
  // The trigger latch it waits on while lent to a latch thread, else -1
  // (camera thread only): a request for it waits on no later request.
  int32_t engaged_latch = -1;
  uint32_t pending_batch_num = 0;  // 0 = none
  int32_t trigger_index = 0;       // -1 once read without a camera_metadata row
  transport_t transport;
  mtpdevice_t mtp;
  array_t<uint32_t> completed_tasks;  // finished by the record itself this pass
  array_t<uint32_t> failed_tasks;
  array_t<trpendingdownload_t> pending_downloads;
  array_t<trurgenttask_t> urgent_tasks;
  // Keys of saved photos whose rows the database now holds, for the session
  // (mtpdevice_photo_kept) once the camera is back.
  std::vector<std::string> kept_photos;
  // Kept photos whose files the flusher has flushed (or could not), for the
  // session (mtpdevice_photo_flushed) once the camera is back.
  std::vector<std::pair<std::string, bool>> flushed_photos;
};

struct trdevice_t {
  trdevicerecord_t* impl = nullptr;
};
inline int array_compare(const trdevice_t& a, const trdevice_t& b) { return array_compare(a.impl, b.impl); }

// --- records and handles ------------------------------------------------------------

// The handle must be empty. Allocates the record and opens its transport on
// the descriptor (which sets the session up and identifies the camera). On
// failure the handle still holds the record: the caller closes and releases.
bool trdevice_open(trdevice_t& obj, const transportinfo_t& descriptor);
// Closes session (as lost when the transport is lost or hung) and transport.
// Every request still queued for the camera fails: its id moves to the failed
// tasks, which the device's last pass reports.
void trdevice_close(trdevice_t& obj);
// Closes and opens the transport again on the same descriptor; a session that
// was connected is connected again.
bool trdevice_reopen(trdevice_t& obj);
// The last update of a closed device, then every queue emptied (manager close).
void trdevice_drain(trdevice_t& obj);

void trdevice_copy(trdevice_t& obj, const trdevice_t& other);  // shares other's record
void trdevice_release(trdevice_t& obj);                         // drops and empties
inline void trdevice_clear(trdevice_t& obj) { obj.impl = nullptr; }  // empties only
inline bool trdevice_is_valid(const trdevice_t& obj) { return obj.impl != nullptr; }
bool trdevice_is_available(const trdevice_t& obj);
// Transport manager only; every call must flip the value.
void trdevice_set_available(trdevice_t& obj, bool available);

mtpdevice_t& trdevice_mtp(trdevice_t& obj);  // asserts availability
mtpdevice_t& trdevice_mtp_unchecked(trdevice_t& obj);
camera_t& trdevice_camera(trdevice_t& obj);  // asserts availability
// The camera key ("make|model|serial"); empty until identified.
const string_t& trdevice_key(const trdevice_t& obj);
transport_t& trdevice_transport(trdevice_t& obj);
const transportinfo_t& trdevice_descriptor(const trdevice_t& obj);
int32_t trdevice_trigger_index(const trdevice_t& obj);
const array_t<uint32_t>& trdevice_completed_tasks(const trdevice_t& obj);
const array_t<uint32_t>& trdevice_failed_tasks(const trdevice_t& obj);

// True with both values once assigned; assigned once, while available.
bool trdevice_download_thread(const trdevice_t& obj, int32_t& pool, int32_t& index);
void trdevice_set_download_thread(trdevice_t& obj, int32_t pool, int32_t index);
bool trdevice_latch_thread(const trdevice_t& obj, int32_t& index);
void trdevice_set_latch_thread(trdevice_t& obj, int32_t index);
// Detection no longer sees the camera; also while it is on a transfer thread.
void trdevice_set_lost(trdevice_t& obj);

// --- requests that may wait for the device (camera thread) --------------------------

void trdevice_set_batchnum(trdevice_t& obj, uint32_t num);
void trdevice_apply_batchnum(trdevice_t& obj);
void trdevice_disconnect(trdevice_t& obj, uint32_t task_id);
void trdevice_set_shutterbutton(trdevice_t& obj, uint32_t task_id, uint8_t state);
// The object must be valid (see trobject_is_valid). A photo no longer on its
// camera and never saved (deleted from its card) has nothing to download: it
// fails the task, or, with left_out_when_gone (a selection of all photos, which
// names what the cameras still hold), completes it without a transfer.
struct trobject_t;
void trdevice_download_object(trdevice_t& obj, const trobject_t& object, uint32_t task_id,
                              bool left_out_when_gone = false);
void trdevice_request_clean(trdevice_t& obj);
// The database holds the row of the saved photo `key` (mtpdevice_photo_kept),
// now or once the camera is back from its transfer thread.
void trdevice_photo_kept(trdevice_t& obj, const string_t& key);
// The kept photo's file is flushed to the disk, or could not be
// (mtpdevice_photo_flushed), now or once the camera is back.
void trdevice_photo_flushed(trdevice_t& obj, const string_t& key, bool ok);
// Lends an available device to its latch thread; false otherwise.
bool trdevice_engage_latch(trdevice_t& obj, trmanager_t& manager, int32_t latch_index);
// The trigger latch the device waits on, away on its latch thread, while
// that latch is engaged; -1 otherwise (here, away on a download, or its latch
// released or cancelled and the camera on its way back).
int32_t trdevice_engaged_latch(const trdevice_t& obj);
void trdevice_run_urgent_tasks(trdevice_t& obj);
// Takes the requests of task `task_id` still queued for the camera off its
// queues (the request timed out); how many.
uint32_t trdevice_withdraw_task(trdevice_t& obj, uint32_t task_id);
void trdevice_start_downloads(trdevice_t& obj);

// --- the transfer thread that holds the device -------------------------------------

void trdevice_download(trdevice_t& obj);
bool trdevice_capture_latched(trdevice_t& obj, int32_t latch_index);

// --- the camera server's pass ---------------------------------------------------------

// One pass of an available device: the session's change flags (0 when away).
// New objects go into the manager's photo store.
uint32_t trdevice_update(trdevice_t& obj, trmanager_t& manager);
// After the pass's results were read: empties the task lists and, when the
// session has downloads to hand over, lends the device to its download thread.
void trdevice_end_update(trdevice_t& obj, trmanager_t& manager);
// How long the device can go without a pass, in milliseconds, at most `limit`
// (mtpdevice_quiet_millis); -1 when it wants every pass: away on a transfer
// thread, in trouble, with requests queued, or on a transport whose events
// arrive only when a pass takes them in (USB, WPD). A simulated camera queues
// no events: its session's timers are all it waits for.
int64_t trdevice_quiet_millis(trdevice_t& obj, int64_t limit);
// The poll interval of a quiet device whose poll has come due, else 0 (for
// trmanager_align_polls).
int64_t trdevice_poll_due(trdevice_t& obj);
// A quiet device polls at its next pass when its poll is due within
// `within_ms` and half its interval (mtpdevice_poll_early).
void trdevice_poll_early(trdevice_t& obj, int64_t within_ms);
// Reads the camera's trigger index from camera_metadata (available only).
void trdevice_refresh_trigger_index(trdevice_t& obj);

// The pin table's view of a device record (TransportContext::pinDevice).
extern const trpinops_t trdevice_pinops;

// --- transport objects ------------------------------------------------------------------

struct trobjectrecord_t {
  std::atomic<bool> is_orphan{false};
  trdevice_t device;
  mtpobject_t* mtp = nullptr;
};

struct trobject_t {
  trobjectrecord_t* impl = nullptr;
};
inline int array_compare(const trobject_t& a, const trobject_t& b) { return array_compare(a.impl, b.impl); }

// The device must be valid and the object given; false when out of memory.
bool trobject_alloc(trobject_t& out, const trdevice_t& device, mtpobject_t* object);
bool trobject_is_valid(const trobject_t& obj);
trdevice_t& trobject_device(const trobject_t& obj);
mtpobject_t* trobject_mtp(const trobject_t& obj);
mtpobject_t* trobject_available_mtp(const trobject_t& obj);  // asserts the device is available
// The photo key (the photo record's uuid); the photo store is keyed by it.
const string_t& trobject_key(const trobject_t& obj);
// Releases obj; shares other's record when other is valid (true), else leaves
// obj empty (false).
bool trobject_copy(trobject_t& obj, const trobject_t& other);
// Forgets the camera object (its camera went away).
void trobject_orphan(trobject_t& obj);
void trobject_release(trobject_t& obj);
inline void trobject_clear(trobject_t& obj) { obj.impl = nullptr; }

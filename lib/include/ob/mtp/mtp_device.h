#pragma once
// mtpdevice_t: one PTP session with one camera.
//
// A transport installs its six callbacks with mtpdevice_setup (mtp_transport.h);
// identification picks the camera's vendor, model and PTP dialect and lets the
// driver of that dialect fill the 38-slot hook table and bind the fifteen
// camera properties. Everything above the transport talks PTP only through
// mtpdevice_execute / mtpdevice_read / mtpdevice_write, which log, time and
// count failures; everything other threads need lives in the camera record at
// the head of the device and is published through the change mask.
//
// The periodic work is one call, mtpdevice_update, which polls at a rate set by
// power and activity, hands events on, carries out raised request flags,
// refreshes properties and runs the timed work of tasks. It returns the change
// mask (CAMERAUPDATEFLAG_*); the owner reads it, the per-property masks and
// the completed tasks, then calls mtpdevice_clear_changes.
//
// A device is never locked: one thread uses it at a time.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "ob/core/core_datetime.h"
#include "ob/core/core_file_flush.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_camera.h"
#include "ob/mtp/mtp_canon_state.h"
#include "ob/mtp/mtp_cameraproperty.h"
#include "ob/mtp/mtp_deviceinfo.h"
#include "ob/mtp/mtp_fujifilm_state.h"
#include "ob/mtp/mtp_nikon_state.h"
#include "ob/mtp/mtp_sony_state.h"
#include "ob/mtp/mtp_object.h"
#include "ob/mtp/mtp_propdesc.h"
#include "ob/mtp/mtp_sigma_state.h"
#include "ob/mtp/mtp_transport.h"
#include "ob/mtp/mtp_value.h"

struct mtpdevice_t;

// --- the hook table -------------------------------------------------------------
// Filled by the standard driver at reset and by the driver of the camera's
// dialect at identification. An empty optional slot makes its operation fail.
struct mtpdevice_hooks_t {
  bool (*open)(mtpdevice_t&);                                           // 0
  bool (*connect)(mtpdevice_t&);                                        // 1
  bool (*disconnect)(mtpdevice_t&);                                     // 2
  bool (*read_devicepropdesc)(mtpdevice_t&, mtpdevicepropdesc_t&);      // 3 mandatory
  bool (*read_devicepropvalue)(mtpdevice_t&, mtpdevicepropdesc_t&);     // 4 mandatory
  bool (*write_devicepropvalue)(mtpdevice_t&, mtpdevicepropdesc_t&, const mtpvalue_t&);  // 5 mandatory
  void (*poll)(mtpdevice_t&);                                           // 6
  void (*handle_event)(mtpdevice_t&, uint16_t code, uint32_t param);    // 7
  bool (*capture)(mtpdevice_t&);                                        // 8
  bool (*bulb_start)(mtpdevice_t&);                                     // 9
  bool (*bulb_end)(mtpdevice_t&);                                       // 10
  bool (*read_object)(mtpdevice_t&, mtpobject_t&, mtpbuffer_t&);        // 11
  bool (*download_object)(mtpdevice_t&, mtpobject_t&);                  // 12
  bool (*release_object)(mtpdevice_t&, uint32_t handle, bool in_memory, bool success);  // 13
  bool (*delete_handle)(mtpdevice_t&, uint32_t handle, bool, bool);     // 14
  bool (*delete_object)(mtpdevice_t&, mtpobject_t&);                    // 15
  bool (*autofocus)(mtpdevice_t&);                                      // 16
  void (*refresh_battery)(mtpdevice_t&);                                // 17
  bool (*read_clock)(mtpdevice_t&);                                     // 18
  bool (*write_clock)(mtpdevice_t&, int64_t count, uint8_t unit);       // 19
  bool (*enable_liveview)(mtpdevice_t&, bool on);                       // 20
  void (*liveview_status)(mtpdevice_t&);                                // 21
  void (*liveview_download)(mtpdevice_t&);                              // 22
  bool (*liveview_zoom)(mtpdevice_t&, bool on);                         // 23
  bool (*liveview_position)(mtpdevice_t&, int32_t x, int32_t y);        // 24
  bool (*liveview_focus)(mtpdevice_t&, uint8_t step);                   // 25
  bool (*liveview_dof)(mtpdevice_t&, bool on);                          // 26
  bool (*video)(mtpdevice_t&, bool on);                                 // 27
  void (*video_status)(mtpdevice_t&);                                   // 28
  bool (*format_cards)(mtpdevice_t&);                                   // 29
  bool (*shutter_button)(mtpdevice_t&, uint8_t state, uint32_t, uint32_t);  // 30
  bool (*powerzoom_position)(mtpdevice_t&, int32_t target);             // 31
  bool (*powerzoom_direction)(mtpdevice_t&, uint8_t direction);         // 32
  bool (*powerzoom_stop)(mtpdevice_t&);                                 // 33
  bool (*get_storage_ids)(mtpdevice_t&, array_t<uint32_t>& ids);        // 34
  void (*compute_str)(mtpdevice_t&, string_t& out, const mtpvalue_t& value, uint16_t code);  // 35 mandatory
  bool (*record_error)(mtpdevice_t&, uint16_t op, uint16_t response);   // 36 mandatory
  bool (*record_zero_read)(mtpdevice_t&, uint16_t op);                  // 37 mandatory
  // How long past the exposure the camera may take to report a capture's
  // photo; 0: MTPDEVICE_CAPTURE_PROCESSING_MS. A driver whose own capture
  // steps wait longer says so here, so the session's bound never ends a
  // capture its driver still waits for.
  int64_t capture_processing_ms;
};

// --- request flags, consumed by the next update ---------------------------------
enum : uint32_t {
  MTPDEVICEFLAG_Identify = 0x20,
  MTPDEVICEFLAG_PropertyValues = 0x40,
  MTPDEVICEFLAG_PropertyDescs = 0x80,
  MTPDEVICEFLAG_Battery = 0x100,
  MTPDEVICEFLAG_Cards = 0x20000,
};

// Bits identification raises, and the bits the camera service publishes.
constexpr uint32_t MTPDEVICE_IDENTIFY_CHANGES = 0xC3FFE8;
// How long a camera may take past the exposure to report a capture's photo.
constexpr int64_t MTPDEVICE_CAPTURE_PROCESSING_MS = 10000;
// Tries for a card photo the camera announced: its information or its bytes
// failed to come (an answer too late), and the passes after try again.
constexpr int32_t MTPDEVICE_PHOTO_TRIES = 3;
// Transactions in a row without an answer in time before the camera's
// communication counts as broken (the transport then reopens it).
constexpr int32_t MTPDEVICE_UNANSWERED_LIMIT = 3;
constexpr uint16_t MTPCAMERAMODEL_None = 184;
constexpr uint8_t MTPVENDOR_None = 6;

struct mtpdevice_property_t {
  uint16_t code;
  mtpdevicepropdesc_t* desc;
};
inline int array_compare(const mtpdevice_property_t& a, const mtpdevice_property_t& b) {
  return a.code < b.code ? -1 : a.code > b.code ? 1 : 0;
}

// A card photo the camera announced that is still to be taken.
struct mtpwaitingphoto_t {
  uint32_t handle = 0;
  int32_t tries = 0;  // failed tries so far
  // The origin of the task that announced it ("" when none ran): a photo
  // whose information comes at a later pass keeps it.
  std::string origin;
  // Failed downloads of this photo counted in num_downloads_failed before
  // its object existed; taken back when it is saved after all.
  int32_t failures_counted = 0;
  // The connection (mtpdevice_t::connections) whose breaking counted a try:
  // a broken connection is one try, however often the photo meets it.
  uint32_t broken_in = 0;
};

struct mtpdevice_task_t {
  uint32_t task_id;
  uint8_t result;
  uint8_t refused = 0;  // never started: the camera was busy or not connected
};
inline int array_compare(const mtpdevice_task_t& a, const mtpdevice_task_t& b) {
  return a.task_id < b.task_id ? -1 : a.task_id > b.task_id ? 1 : 0;
}

// A capture whose photo the camera announced but that failed to come (its
// information or its bytes), held over a reopen of the camera's transport or
// an unplug: the photo is still on the card, and the task waits for it
// instead of failing with the old session.
struct mtpheldcapture_t {
  uint32_t task_id = 0;
  uint32_t handle = 0;  // the photo waiting on the card
  std::string key;      // its photo key, when its information was read
  std::string failure;  // why it failed to come, for the reply when it fails
  // Held over an unplug: the tick by which the camera's next session must
  // have found the photo and queued its download, else the capture fails
  // (time_ticks); 0 over a reopen, which its photo's tries bound.
  int64_t until = 0;
};

// --- the device record ------------------------------------------------------------
struct mtpdevice_t {
  camera_t camera;
  void* user_data = nullptr;
  mtpdevice_execute_fn execute = nullptr;
  mtpdevice_read_fn read = nullptr;
  mtpdevice_write_fn write = nullptr;
  mtpdevice_activity_fn has_activity = nullptr;
  mtpdevice_event_fn next_event = nullptr;
  mtpdevice_latch_fn arm_latch = nullptr;
  mtpdevice_hooks_t hooks = {};
  mtpdeviceinfo_t deviceinfo;
  uint8_t vendor = MTPVENDOR_None;
  uint16_t model = MTPCAMERAMODEL_None;
  uint8_t protocol = 0;
  bool connected = false;
  uint32_t connections = 0;  // connects so far, this one included
  bool post_connect = false;
  bool import_wanted = false;
  bool relink_pending = false;
  bool import_pending = false;
  bool comm_failed = false;
  bool fast_poll = false;
  bool objects_deferred = false;
  int64_t poll_interval = 0;          // ms; 0 until the first poll
  int64_t video_status_interval = 1000;
  uint64_t download_chunk = 31457280;
  uint32_t sensor_width = 0;
  uint32_t sensor_height = 0;
  stopwatch_t poll_timer = {};
  stopwatch_t battery_timer = {};
  stopwatch_t liveview_status_timer = {};
  stopwatch_t liveview_frame_timer = {};
  stopwatch_t video_status_timer = {};
  stopwatch_t bulb_timer = {};
  stopwatch_t autofocus_timer = {};
  stopwatch_t video_timer = {};
  // The bound of the capture under way, whatever the driver (started at the
  // release, mtpdevice_capture_released), and the objects the camera
  // announced since it began (a CaptureComplete without one is a failure).
  stopwatch_t capture_timer = {};
  uint32_t capture_objects = 0;
  // Card photos of the capture under way whose information could not be
  // read: the capture fails (they wait on the card for the next poll),
  // unless a broken connection cut off its one photo (the last handle here):
  // then it is held over the reopen (mtpdevice_hold_capture).
  uint32_t capture_unread = 0;
  uint32_t capture_unread_handle = 0;
  // A capture held for its photo that waits on the card to be fetched again
  // (its information still to read, or found by the relink): the photo's
  // download, once queued, answers the task.
  mtpheldcapture_t held;
  int32_t minor_errors = 0;
  int32_t fatal_errors = 0;
  int32_t zero_reads = 0;
  uint32_t task_id = 0;
  string_t task_origin;
  bool task_pending = false;
  bool identify_pending = false;
  bool liveview_wanted = false;
  bool liveview_zoom_wanted = false;
  uint32_t changes = 0;
  uint32_t flags = 0;
  uint32_t updated_propertyvalue = 0;
  uint32_t updated_propertyrange = 0;
  int32_t latch_index = -1;
  uint32_t last_transaction_id = 0;
  // The last transaction failed because no answer came in time, though its
  // command went out: the camera may still carry it out. Cleared by every
  // transaction, raised by the transport.
  bool last_unanswered = false;
  // The last transaction failed on a camera endpoint that stayed halted after
  // it was cleared. Cleared by every transaction, raised by the transport.
  bool last_halt_stuck = false;
  // Transactions in a row without an answer in time: a few are a slow camera
  // (the transport drops its late answers), more one that stopped answering.
  int32_t unanswered_in_row = 0;
  // The transport found the camera unplugged: nothing more is sent to it and
  // the update does nothing until it is identified again. Raised by the transport.
  bool device_gone = false;
  uint8_t storage = 4;  // CameraStorage; 4 = not set
  mtpobject_t* reshoot_object = nullptr;
  // Reshoots whose new files are still being downloaded: held once their
  // capture has ended, answered when the last file is saved or has failed
  // (`failure` says why, empty while none has).
  struct reshoot_t {
    uint32_t task_id = 0;
    bool held = false;
    std::string failure;
  };
  std::vector<reshoot_t> reshoots;
  string_t saved_drivemode;
  array_t<uint16_t> refresh_codes;
  array_t<mtpevent_t> event_queue;
  array_t<mtpdevice_property_t> properties;  // sorted by code
  mtpcameraproperty_t bindings[CAMERA_NUM_PROPERTIES];
  array_t<mtpobject_t*> objects_list;       // every object, in creation order
  std::unordered_map<std::string, mtpobject_t*> objects_by_key;  // photo key
  std::unordered_map<uint32_t, mtpobject_t*> objects_by_handle;
  array_t<mtpobject_t*> changed_objects;    // since the last clear_changes, once per change
  uint32_t photos_since_last_capture = 0;   // images of the open capture group
  bool objects_left = false;                 // an object left the camera since the last retire
  array_t<mtpdevice_task_t> completed_tasks;
  // Why the failed tasks of completed_tasks failed, taken as each ended: its
  // reply names that, not last_failure, which the next task (the relink
  // after a reconnection) starts afresh. Cleared with completed_tasks.
  std::vector<std::pair<uint32_t, std::string>> task_failures;
  array_t<mtpdownload_t> pending_downloads;
  // Card photos announced but not yet read or downloaded, tried again at the
  // next poll (at most MTPDEVICE_PHOTO_TRIES tries each).
  std::vector<mtpwaitingphoto_t> waiting_photos;
  // Photo keys that an earlier session of this camera (unplugged, its
  // transport retired) left on the card by a transfer error: the relink
  // that finds them marks them to be fetched again.
  std::vector<std::string> fetch_again_keys;
  // Photo keys whose rows the database holds and that the storage policy
  // removes from the camera, waiting for the camera to be idle.
  std::vector<std::string> deletions_due;
  // Flushes a kept photo's file to the disk on a thread of its own before its
  // camera copy goes (mtpdevice_photo_flushed follows); null: the file is
  // flushed on the calling thread.
  fileflusher_t* flusher = nullptr;
  // The first failure since a task started (a failed PTP transaction such as
  // "GetObjectInfo(1000) - General_Error", or what the camera reported):
  // what a failed task's reply names. The failures that follow from it (the
  // reads after an unplug or a stall) do not replace it.
  std::string last_failure;
  array_t<mtpobjectinfo_t*> card_objects;   // last card enumeration, sorted
  array_t<int64_t> relink_photos;           // PhotoIds awaiting relink
  mtpbuffer_t event_buffer;
  mtpcanon_t canon;                         // the Canon driver's own
  mtpnikon_t nikon;  // the Nikon driver's own state
  mtpsony_t sony;    // the Sony Alpha driver's own state
  mtpumc_t umc;      // the UMC-R10C driver's own state
  mtpsigma_t sigma;  // the Sigma fp driver's own state
  mtpfujifilm_t fujifilm;  // the Fujifilm driver's own state
};

// --- life cycle ----------------------------------------------------------------
void mtpdevice_init(mtpdevice_t& obj);
void mtpdevice_free(mtpdevice_t& obj);
// The defaults a driver starts from: no vendor or model, the standard mandatory
// hooks, counters and flags cleared, bindings reset.
void mtpdevice_reset(mtpdevice_t& obj);
// Attaches a transport and brings the camera up to Disconnected (or Ready when
// connecting automatically). False when identification, the driver's open, the
// camera key or the database rows fail.
bool mtpdevice_setup(mtpdevice_t& obj, mtpdevice_execute_fn execute, mtpdevice_read_fn read,
                     mtpdevice_write_fn write, mtpdevice_activity_fn has_activity,
                     mtpdevice_event_fn next_event, mtpdevice_latch_fn arm_latch,
                     void* user_data);
bool mtpdevice_identify(mtpdevice_t& obj);
bool mtpdevice_connect(mtpdevice_t& obj);
void mtpdevice_close(mtpdevice_t& obj, bool lost);
inline void mtpdevice_disconnect(mtpdevice_t& obj) { mtpdevice_close(obj, false); }
inline void mtpdevice_lost(mtpdevice_t& obj) { mtpdevice_close(obj, true); }

// --- PTP transactions ------------------------------------------------------------
// True exactly when the camera answered OK; false at once without the transport
// callback. Reads go into `buffer` (normally the thread's scratch buffer).
bool mtpdevice_execute(mtpdevice_t& obj, uint16_t op, const mtpparams_t& command);
bool mtpdevice_execute_ex(mtpdevice_t& obj, uint16_t op, const mtpparams_t& command,
                          mtpparams_t& response);
bool mtpdevice_read(mtpdevice_t& obj, mtpbuffer_t& buffer, uint16_t op, const mtpparams_t& command);
bool mtpdevice_write(mtpdevice_t& obj, mtpbuffer_t& buffer, uint16_t op,
                     const mtpparams_t& command);
// Builds a parameter list of up to five values.
mtpparams_t mtpparams(std::initializer_list<uint32_t> values);
// The command text of a transaction: "GetObjectHandles(ffffffff,0,0)".
void mtpdevice_command_text(const mtpdevice_t& obj, string_t& out, uint16_t op,
                            const mtpparams_t& command);

void mtpdevice_arm_latch(mtpdevice_t& obj);
// Not failed by communication, no task running, status Ready or Busy.
bool mtpdevice_is_idle(const mtpdevice_t& obj);
// Keeps `failure` for the task's reply unless an earlier one is kept already.
void mtpdevice_note_failure(mtpdevice_t& obj, const std::string& failure);
// Adds a task's end to completed_tasks; a failed one keeps last_failure as
// its reason (refused: it never started).
void mtpdevice_push_completed(mtpdevice_t& obj, uint32_t task_id, bool result, bool refused = false);
// The reason kept for a failed task of completed_tasks; empty when none.
std::string mtpdevice_task_failure(const mtpdevice_t& obj, uint32_t task_id);
void mtpdevice_set_status(mtpdevice_t& obj, uint8_t status);
void mtpdevice_set_error_status(mtpdevice_t& obj, bool error);
// The sticky verdict: any fatal error or more than five zero-size reads.
bool mtpdevice_check_communication(mtpdevice_t& obj);

// --- update step and change mask --------------------------------------------------
uint32_t mtpdevice_update(mtpdevice_t& obj);
void mtpdevice_clear_changes(mtpdevice_t& obj);
inline void mtpdevice_set_changed(mtpdevice_t& obj, uint32_t bits) { obj.changes |= bits; }
inline void mtpdevice_raise_flags(mtpdevice_t& obj, uint32_t bits) { obj.flags |= bits; }
void mtpdevice_handle_event(mtpdevice_t& obj, uint16_t code, const mtpparams_t& params);
void mtpdevice_task_step(mtpdevice_t& obj);
// Ticks until the update next has timed work for a running task: the next
// poll while a task runs (the end of a capture or an autofocus is seen there),
// the end of a bulb exposure. 0 when that is due now, -1 when no task runs.
// The owner's loop wakes for it instead of at its next pass, which may come
// later than the interval asks.
int64_t mtpdevice_task_due(mtpdevice_t& obj);
// How long a quiet session can go without an update, in milliseconds, at most
// `limit`: the time until its next poll, battery or status check. -1 while it
// is not quiet (not connected or failing, a task, a download, a request flag,
// queued events or codes, live view, video or a connect's follow-up work):
// then it wants every pass.
int64_t mtpdevice_quiet_millis(mtpdevice_t& obj, int64_t limit);
// The poll timer has run out: the next update polls.
bool mtpdevice_poll_due(mtpdevice_t& obj);
// Polls at the next update when the poll would come due within `within_ms`
// and within half its own interval anyway, so that the cameras of one thread
// fall due together and then stay together. A poll is only ever brought
// forward, never put off.
void mtpdevice_poll_early(mtpdevice_t& obj, int64_t within_ms);

// --- property cache ---------------------------------------------------------------
mtpdevicepropdesc_t* mtpdevice_find_property(mtpdevice_t& obj, uint16_t code);
mtpdevicepropdesc_t* mtpdevice_get_property(mtpdevice_t& obj, uint16_t code, bool force);
bool mtpdevice_set_property(mtpdevice_t& obj, uint16_t code, const mtpvalue_t& value);
bool mtpdevice_set_property_index(mtpdevice_t& obj, uint16_t code, uint64_t index);
void mtpdevice_invalidate_property(mtpdevice_t& obj, uint16_t code);
bool mtpdevice_increment_property(mtpdevice_t& obj, uint8_t type, int32_t step);
bool mtpdevice_set_camera_property(mtpdevice_t& obj, uint8_t type, const string_t& text);
void mtpdevice_property_value_changed(mtpdevice_t& obj, uint8_t type);
void mtpdevice_property_range_changed(mtpdevice_t& obj, uint8_t type);

// --- tasks -------------------------------------------------------------------------
// Every started task id ends up in completed_tasks, done or failed.
bool mtpdevice_start_task(mtpdevice_t& obj, uint32_t task_id, const string_t& origin);
void mtpdevice_task_completed(mtpdevice_t& obj, bool result);
bool mtpdevice_capture(mtpdevice_t& obj, const string_t& origin, uint32_t task_id);
bool mtpdevice_capture_discard(mtpdevice_t& obj, uint32_t task_id);
bool mtpdevice_capture_latched(mtpdevice_t& obj, int32_t latch_index);
bool mtpdevice_capture_bulb(mtpdevice_t& obj, const string_t& origin, int64_t count,
                            uint8_t unit, uint32_t task_id);
bool mtpdevice_autofocus(mtpdevice_t& obj, uint32_t task_id);
bool mtpdevice_video(mtpdevice_t& obj, bool on, uint32_t task_id);
bool mtpdevice_powerzoom_position(mtpdevice_t& obj, int32_t target, uint32_t task_id);
bool mtpdevice_powerzoom_direction(mtpdevice_t& obj, uint8_t direction);
bool mtpdevice_powerzoom_stop(mtpdevice_t& obj);
void mtpdevice_capture_completed(mtpdevice_t& obj, bool ok);
// The exposure the camera is set to, in milliseconds: the standard exposure
// time when the camera reports one, else the shutter speed's text ("1/250",
// "2.5", "30\""); 0 for Bulb or when not known.
int64_t mtpdevice_exposure_ms(mtpdevice_t& obj);
// The one bound of a pending capture, counted from its release: the exposure
// (`exposure_ms`, or the set shutter speed when negative) plus the camera's
// processing time, so that no long exposure is cut short.
int64_t mtpdevice_capture_bound_ms(mtpdevice_t& obj, int64_t exposure_ms = -1);
// The driver released the shutter: the capture's bound runs from now. The
// session starts it itself when the capture hook returns and the driver has
// not, and at the end of a bulb (whose time was the exposure: processing is
// what is left); a capture still pending when it runs out fails with a reply
// that names it.
void mtpdevice_capture_released(mtpdevice_t& obj, int64_t exposure_ms = -1);
// A pending capture whose timer ran out (the session's bound, or a driver's
// own capture timer) without what it waited for: logged, and named for its
// reply as "capture timed out after <ms> ms: <missing>". The caller then
// ends the capture.
void mtpdevice_capture_timed_out(mtpdevice_t& obj, const stopwatch_t& timer,
                                 const char* missing = "the camera reported no photo");
// Takes such a capture out of the session before its transport is closed for
// a reopen (its task then fails nothing at the close); false, taking
// nothing, for any other state of the session.
bool mtpdevice_hold_capture(mtpdevice_t& obj, mtpheldcapture_t& held);
// After the reopen: the held task's photo is downloaded with the task, which
// ends with that download (the photo counted taken when saved, failed when
// not); when the reopen failed (`reopened` false) the task fails now.
void mtpdevice_resume_capture(mtpdevice_t& obj, const mtpheldcapture_t& held, bool reopened);
// The held capture whose photo did not come after all: it fails now.
void mtpdevice_fail_held_capture(mtpdevice_t& obj);
// The camera was unplugged: a capture whose one photo it announced and that
// failed to come is held for the camera's next session (mtpdevice_take_held_capture)
// rather than failing with this one, for the capture's processing bound
// from now. False, holding nothing, for any other state of the session.
bool mtpdevice_hold_capture_for_replug(mtpdevice_t& obj);
// The session that takes the camera's place after an unplug takes on the
// capture held there: its photo's download answers it once the session has
// found the photo, unless the hold ran out first. False when the session
// holds a capture already (the caller fails this one).
bool mtpdevice_take_held_capture(mtpdevice_t& obj, const mtpheldcapture_t& held);
void mtpdevice_bulb_completed(mtpdevice_t& obj, bool ok);
void mtpdevice_autofocus_completed(mtpdevice_t& obj, bool ok);
void mtpdevice_powerzoom_completed(mtpdevice_t& obj, bool ok);
void mtpdevice_video_completed(mtpdevice_t& obj, bool recording, bool ok);

// --- immediate requests ------------------------------------------------------------
bool mtpdevice_enable_liveview(mtpdevice_t& obj, bool on);
bool mtpdevice_liveview_zoom(mtpdevice_t& obj, bool on);
bool mtpdevice_liveview_focus(mtpdevice_t& obj, uint8_t step);
bool mtpdevice_liveview_dof(mtpdevice_t& obj, bool on);
bool mtpdevice_liveview_position(mtpdevice_t& obj, int32_t x, int32_t y);
bool mtpdevice_press_shutterbutton(mtpdevice_t& obj, uint8_t state);
void mtpdevice_liveview_download(mtpdevice_t& obj);
bool mtpdevice_set_clock(mtpdevice_t& obj, int64_t count, uint8_t unit);
bool mtpdevice_read_clock(mtpdevice_t& obj);
bool mtpdevice_format_cards(mtpdevice_t& obj);
bool mtpdevice_query_cards(mtpdevice_t& obj);
void mtpdevice_set_batch_num(mtpdevice_t& obj, uint32_t num);
void mtpdevice_set_liveview_fps(mtpdevice_t& obj, int32_t fps, int32_t video_fps);

// --- state setters for drivers -----------------------------------------------------
void mtpdevice_set_battery(mtpdevice_t& obj, uint8_t source, int32_t level);
void mtpdevice_set_bulb_mode(mtpdevice_t& obj, bool enabled);
void mtpdevice_set_liveview_status(mtpdevice_t& obj, bool enabled, bool zoom, bool dof);
void mtpdevice_set_liveview_enabled(mtpdevice_t& obj, bool enabled);
void mtpdevice_set_liveview_area(mtpdevice_t& obj, uint32_t width, uint32_t height,
                                 const rect& sensor_region, const rect& af_region);
void mtpdevice_liveview_frame_received(mtpdevice_t& obj);
void mtpdevice_set_mirrorlockup(mtpdevice_t& obj, bool supported, bool enabled, bool flag);
void mtpdevice_set_objects_per_capture(mtpdevice_t& obj, uint32_t count);
void mtpdevice_set_shutterbutton(mtpdevice_t& obj, bool supported, uint8_t state);
void mtpdevice_set_video_state(mtpdevice_t& obj, bool supported, bool recording);
void mtpdevice_set_powerzoom_position(mtpdevice_t& obj, int32_t position, int32_t target);

// --- camera objects and downloads -------------------------------------------------
// The camera announced a new object (drivers call it from their event hooks).
bool mtpdevice_add_object(mtpdevice_t& obj, uint32_t handle, bool in_memory);
// A new photo the camera announced by an event: as mtpdevice_add_object, and
// when the camera does not describe it the photo never arrives, which counts
// as a failed download (num_downloads_failed, an Error line, a status change):
// the window shows which camera did not deliver.
bool mtpdevice_add_announced_object(mtpdevice_t& obj, uint32_t handle, bool in_memory);
// The same for drivers that already hold the ObjectInfo.
void mtpdevice_handle_objectinfo(mtpdevice_t& obj, const mtpobjectinfo_t& info, bool in_memory);
// The first photo of the capture group the object belongs to, counting photos
// only (a video between the group's files is skipped); null when the list does
// not hold a consistent group.
mtpobject_t* mtpdevice_capture_group_first(mtpdevice_t& obj, const mtpobject_t& object);
mtpobject_t* mtpdevice_create_object(mtpdevice_t& obj, const mtpobjectinfo_t& info, bool in_memory,
                                     bool relink);
// An object nobody wants (Identify captures): released or deleted by handle.
void mtpdevice_discard_object(mtpdevice_t& obj, uint32_t handle, bool in_memory);
// Tells the camera an in-memory object is dealt with.
void mtpdevice_release_object(mtpdevice_t& obj, mtpobject_t& object, bool success);
bool mtpdevice_queue_download(mtpdevice_t& obj, mtpobject_t* object, uint32_t task_id,
                              bool delete_after);
bool mtpdevice_request_download(mtpdevice_t& obj, mtpobject_t* object, uint32_t task_id);
// One queued download, on the transfer thread holding the device.
void mtpdevice_download_step(mtpdevice_t& obj);
bool mtpdevice_download(mtpdevice_t& obj, const mtpdownload_t& download);
// Remembers a card photo that failed to come, for the next poll; false once
// it has had its tries (the photo stays on the card, and the log says so).
bool mtpdevice_wait_for_photo(mtpdevice_t& obj, uint32_t handle);
// The next poll's turn: reads or queues again each photo still waiting
// (none while the connection is known broken: its reopen comes first).
void mtpdevice_retry_waiting_photos(mtpdevice_t& obj);
// The photos announced whose information never came, for the session that
// takes the camera's place after an unplug (the others go by their keys,
// mtpdevice_fetch_again_list); and that session taking them on, tried at its
// polls once connected.
std::vector<mtpwaitingphoto_t> mtpdevice_unread_photos(const mtpdevice_t& obj);
void mtpdevice_take_unread_photos(mtpdevice_t& obj, const std::vector<mtpwaitingphoto_t>& photos);
// The camera works again (connected anew, its relink done): every card photo
// that a transfer error left there (`fetch_again`) waits for the next poll
// again, with its tries afresh.
void mtpdevice_fetch_again(mtpdevice_t& obj);
// Photo keys an earlier session of the camera left on the card by a transfer
// error: marked to be fetched again, now for the objects this session has,
// at the relink for the others.
void mtpdevice_fetch_again_keys(mtpdevice_t& obj, const std::vector<std::string>& keys);
// The keys of this session's photos still marked to be fetched again (for
// the session that takes the camera's place after an unplug).
std::vector<std::string> mtpdevice_fetch_again_list(const mtpdevice_t& obj);
void mtpdevice_flush_downloads(mtpdevice_t& obj);
bool mtpdevice_can_download(const mtpdevice_t& obj);
bool mtpdevice_delete_object(mtpdevice_t& obj, mtpobject_t* object);
// The database holds the row of the saved photo `key`: when the storage policy
// removes it from the camera (mtpdevice_download leaves it there until now),
// its file is flushed to the disk first (a download never waits for the
// disk), by the device's flusher or here, and it is removed once the file is
// there, at once or at the first pass that finds the camera idle. A key of no
// such photo (never saved, re-shot since, or freed) does nothing.
void mtpdevice_photo_kept(mtpdevice_t& obj, const string_t& key);
// The flusher has flushed the kept photo's file (`ok`) or could not: on the
// disk, the photo leaves its camera as above; otherwise it stays there.
void mtpdevice_photo_flushed(mtpdevice_t& obj, const string_t& key, bool ok);
// Removes the photos mtpdevice_photo_kept left for later, when the camera is
// idle (each mtpdevice_update tries).
void mtpdevice_delete_kept_photos(mtpdevice_t& obj);
bool mtpdevice_reshoot(mtpdevice_t& obj, mtpobject_t* object, uint32_t task_id);
// A Reshoot is answered when its new files are saved, not when its capture
// ends: at the end of the capture (`ok` its result, made false when a new
// file already failed) true when the answer waits for downloads, which then
// give it (mtpdevice_reshoot_downloaded, with each download's result).
bool mtpdevice_reshoot_hold(mtpdevice_t& obj, bool& ok);
void mtpdevice_reshoot_downloaded(mtpdevice_t& obj, mtpobject_t& object, bool ok);
bool mtpdevice_clear_objects(mtpdevice_t& obj);
// Frees the objects that nothing here needs any more: saved, no longer on the
// camera (deleted after the download, or an in-memory object released), not
// queued and not the reshoot target; the last 2 × photos-per-capture objects
// stay, for the duplicate check and the capture group under way. Runs only
// when an object left the camera since the last call. `forget` is called with
// each object just before it is freed, so that holders can let go of it.
// Returns how many were freed.
uint64_t mtpdevice_retire_objects(mtpdevice_t& obj, void (*forget)(mtpobject_t& object, void* user), void* user);
// Frees every object and empties the maps and the changed-objects list
// (clear_objects and the device's free). The card enumeration outlives a clear:
// later imports and relinks of the device reuse it; the device's free frees it.
void mtpdevice_free_objects(mtpdevice_t& obj);
void mtpdevice_free_card_objects(mtpdevice_t& obj);
bool mtpdevice_read_objectinfo(mtpdevice_t& obj, mtpobjectinfo_t& info, uint32_t handle,
                               bool in_memory);
bool mtpdevice_read_object_handles(mtpdevice_t& obj, array_t<uint32_t>& handles, uint32_t storage_id);
// Reads GetObject (or another object-data operation) into `buffer`, accepting
// at most `max_bytes` of payload: the object's declared size, not whatever the
// camera announces.
bool mtpdevice_read_data(mtpdevice_t& obj, mtpbuffer_t& buffer, uint16_t op,
                         const mtpparams_t& command, uint64_t max_bytes);
mtpobject_t* mtpdevice_find_object(mtpdevice_t& obj, uint32_t handle);

// Card enumeration (kept until the objects are cleared), import and relink.
void mtpdevice_enumerate_card(mtpdevice_t& obj);
bool mtpdevice_begin_import(mtpdevice_t& obj);
bool mtpdevice_import_card(mtpdevice_t& obj);
bool mtpdevice_begin_relink(mtpdevice_t& obj);
bool mtpdevice_relink(mtpdevice_t& obj);

// --- settings of the camera service ------------------------------------------------
// The device session reads the camera service's options through this table; the
// camera context installs it (the session sits below the camera service). With
// none installed: no automatic connect, batch 1, rates 20, no defaults.
struct mtpsessionsettings_t {
  bool (*auto_connect)();
  uint32_t (*batch_num)();
  uint32_t (*liveview_fps)();
  uint32_t (*video_fps)();
  void (*property_default)(uint8_t type, string_t& out);
  bool (*auto_synchronise_time)();
  bool (*auto_import)();
  // Naming and folders of downloads; with none installed photos are named
  // "QNP_<n>" and saved in the current folder.
  void (*assign_photo_name)(camera_t& camera, const ob::PhotoRecord* primary, ob::PhotoRecord& photo);
  void (*download_path)(string_t& out);
  void (*fallback_path)(string_t& out);
  // What a download writes into the photo: the option to add the metadata
  // mappings, the mapping named for a metadata field and its value for a
  // photo; with none installed nothing is added.
  bool (*add_metadata)();
  void (*metadata_mapping)(const string_t& field, string_t& out);
  void (*expand_metadata)(const camera_t& camera, const ob::PhotoRecord& photo, const string_t& mapping,
                          string_t& out);
  // Whether downloads of this camera are scanned for a barcode (and for which
  // formats), and the new name of a photo once its barcode is known.
  bool (*barcode_scan_settings)(const camera_t& camera, bool& restrict_formats, string_t& formats);
  void (*rename_with_barcode)(camera_t& camera, ob::PhotoRecord& photo);
  // The file this computer's row of the photo names now: its name, relative to
  // the folder it was saved into, and its path (a rename moves both). False,
  // with both left as they were, when no row of the photo names a file or
  // another photo's row names that file too. With none installed the camera's
  // own record is taken for it.
  bool (*photo_file)(const string_t& uuid, string_t& name, string_t& filename);
};
void mtpdevice_set_session_settings(const mtpsessionsettings_t* settings);
const mtpsessionsettings_t* mtpdevice_session_settings();

// Log line helper: every line about a camera begins with its serial number.
void mtpdevice_log(const mtpdevice_t& obj, uint32_t level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

#pragma once
// trmanager_t: every camera connection of the camera thread.
//
// The manager asks the driver set which cameras are present, opens a
// transport device for each new one, retires devices that vanished (one per
// pass, so a burst of unplugged cameras is spread over passes), reopens
// devices whose transport hung, and keeps the two tables through which
// requests find cameras by camera key and photos by photo key. It also owns
// the download and latch pools (cameraserver_thread.h).
//
// Camera thread only, no lock: transfer threads never touch the manager; they
// get devices by pin id and give them back with a reply to the node
// "trmanager".
//
//   trmanager_t m; trmanager_create(m); trmanager_open(m);
//   each pass:  trmanager_update(m); step every available device
//               (trdevice_update / trdevice_end_update); step every device of
//               trmanager_lost_devices once more; trmanager_clear_lost(m);
//   at the end: trmanager_close(m); trmanager_free(m);
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ob/cameraserver/cameraserver_device.h"
#include "ob/cameraserver/cameraserver_thread.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_file_flush.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/inline/core_array.h"

// Each table holds one reference on each of its entries. Keys compare as exact
// byte strings; the iteration order means nothing.
typedef std::unordered_map<std::string, trdevice_t> trdevicemap_t;
typedef std::unordered_map<std::string, trobject_t> trobjectmap_t;

// Detection passes that the update starts are at least this far apart.
constexpr int64_t TRMANAGER_DETECT_INTERVAL_MS = 2000;
// A listed camera that failed to open is tried again by the passes the update
// starts, this many times in all while it stays listed (a camera that another
// program or the system held for a moment); each DetectCameras request tries
// it once more whatever the count.
constexpr int32_t TRMANAGER_OPEN_TRIES = 3;

// What one detection pass asked of by a request opened: the reply says when
// nothing could be opened.
struct trdetectsummary_t {
  uint32_t tried = 0;   // new cameras and retried ones it tried to open
  uint32_t opened = 0;  // of those, the ones now in the devices table
  std::string failed;   // the names of those that failed, "; " between them
};

// A shot held for an unplugged camera's return that failed: its camera's key
// and what cut its photo off, for the reply.
struct trfailedhold_t {
  uint32_t task_id = 0;
  std::string camera_key;
  std::string failure;
};

struct trmanagerblock_t {
  trdriver_t drivers;
  bool detect_pending = false;
  stopwatch_t detect_timer = {};
  msgnode_t node;
  msgbuilder_t builder;
  array_t<transportinfo_t> device_ids;  // what the last detection pass listed
  trobjectmap_t objects;                // photo key -> object
  trdevicemap_t devices;                // camera key -> open, present device
  array_t<trdevice_t> lost_devices;     // closed since the server last collected them
  array_t<trdevice_t> pending_disconnect;  // gone, waiting to be closed
  // Listed cameras that failed to open, by type and name: the tries so far.
  std::unordered_map<std::string, int32_t> failed_opens;
  // By camera key: the photos that a retired transport of the camera left on
  // the card, for the camera's next transport to fetch: those a transfer
  // error left, by key, once its relink has found them; those announced whose
  // information never came, by handle.
  // A shot whose photo an unplug cut off waits here too (`held`), for as long
  // as its bound, for the next transport to fetch that photo; one whose bound
  // ran out first is counted failed on that transport (`photos_failed`).
  struct leftoncard_t {
    std::vector<std::string> keys;
    std::vector<mtpwaitingphoto_t> unread;
    mtpheldcapture_t held;
    uint32_t photos_failed = 0;
  };
  std::unordered_map<std::string, leftoncard_t> left_on_card;
  // Held shots whose camera was not back within their bound, for the camera
  // server to answer (trmanager_take_failed_holds).
  std::vector<trfailedhold_t> failed_holds;
  // Started at each failed open: the passes the update starts try a failed
  // camera again only once it has run out, however soon a pass comes.
  stopwatch_t retry_timer = {};
  bool stopping = false;  // threads stopped: no device is lent again
  int32_t num_threadpools = 0;
  trthreadpool_t threadpools[TRTHREAD_MAX_POOLS];
  trlatchpool_t latchpool;
  // Flushes the files of kept photos before their camera copies go, off the
  // download threads and this one; the pass hands the results to the devices.
  fileflusher_t flusher;
};

struct trmanager_t {
  trmanagerblock_t* impl = nullptr;
};

// Null (and an empty handle) when the block cannot be had.
trmanager_t* trmanager_create(trmanager_t& obj);
// Expects a closed manager.
void trmanager_free(trmanager_t& obj);
// Opens the drivers and attaches the node "trmanager" to the calling thread.
// Nothing is detected yet.
void trmanager_open(trmanager_t& obj);
// Stops the transfer and latch threads, waiting for the work already handed
// to them, and takes their devices back; from then on no device is lent. What
// those downloads saved (and removed from the cameras) is still to be
// published by the caller's last pass.
void trmanager_stop_threads(trmanager_t& obj);
// Stops the threads (trmanager_stop_threads), closes every device and the
// drivers, detaches the node.
void trmanager_close(trmanager_t& obj);
// One pass: poll drivers and transports, a detection pass when one is due
// (rate-limited), one gone device closed. Returns TRANSPORTSTATUS_* bits.
uint32_t trmanager_update(trmanager_t& obj);
// A detection pass now, whatever the rate limit; true when every open driver
// listed its cameras. With a summary (a DetectCameras request) every listed
// camera that failed to open before is tried once more, and the summary says
// what was tried and what opened.
bool trmanager_detect(trmanager_t& obj, trdetectsummary_t* summary = nullptr);
// Opens the camera of one newly listed info and takes it into the devices
// table (detection passes). A camera whose key is open already keeps its
// first device: the new one is logged, closed and released, and false
// returned.
bool trmanager_open_device(trmanager_t& obj, const transportinfo_t& info);

// Takes the shots held for an unplugged camera that failed since the last
// call (not back in time, or its new transport held another): the caller
// answers them.
void trmanager_take_failed_holds(trmanager_t& obj, std::vector<trfailedhold_t>& out);

// No device open, lost or waiting to be closed: nothing to step at each pass
// but the drivers' look for new cameras, which need not be looked at 60
// times a second.
bool trmanager_is_idle(const trmanager_t& obj);
// Ticks until the first available device has timed work for its running task
// (mtpdevice_task_due): 0 when due now, -1 when no such device.
int64_t trmanager_task_due(trmanager_t& obj);

// How long the camera thread may wait before its next pass, in milliseconds,
// at most `limit`: every open camera quiet, the soonest of their timers
// (trdevice_quiet_millis); -1 while any camera, a lost or closing one, a
// detection or a retry wants every pass.
int64_t trmanager_quiet_millis(trmanager_t& obj, int64_t limit);
// When a quiet camera's poll has come due, every other quiet camera whose poll
// comes due within half of that camera's interval and of its own polls in the
// same pass: the cameras then share one wake-up per interval instead of one
// each, and a camera on a long interval is brought forward by less than half
// of the short one.
void trmanager_align_polls(trmanager_t& obj);

trdevicemap_t& trmanager_devices(trmanager_t& obj);
// True with a new reference in `out` when the key is in the table.
bool trmanager_find_device(trmanager_t& obj, const string_t& key, trdevice_t& out);
// True when the devices table holds another device under this device's
// camera key: the camera came back on a new transport while this one was
// still to be closed (or away on a transfer thread). What such a device
// says of the camera's state is older than what the open one says.
bool trmanager_is_superseded(trmanager_t& obj, const trdevice_t& device);
trobjectmap_t& trmanager_objects(trmanager_t& obj);
bool trmanager_find_object(trmanager_t& obj, const string_t& key, trobject_t& out);
// Hands the flusher's finished flushes to their devices (trdevice_photo_flushed);
// each pass does.
void trmanager_take_flushes(trmanager_t& obj);
array_t<trdevice_t>& trmanager_lost_devices(trmanager_t& obj);
void trmanager_clear_lost(trmanager_t& obj);
// A new or changed camera object of the device, unless its key is stored.
void trmanager_add_object(trmanager_t& obj, const trdevice_t& device, mtpobject_t* object);
// Frees the available device's saved photos that have left the camera
// (mtpdevice_retire_objects), taking them out of the photo store first; they
// are orphaned for whoever still holds one. Returns how many went.
uint64_t trmanager_retire_objects(trmanager_t& obj, trdevice_t& device);
// Empties the photo store and asks every device to drop its objects when idle.
// Holders of the store's handles see them orphaned.
void trmanager_clean_objects(trmanager_t& obj);
// Takes every object of the available device's session out of the photo
// store, orphaned for whoever still holds one: before the session frees them.
void trmanager_forget_objects(trmanager_t& obj, trdevice_t& device);
uint32_t trmanager_node_id(const trmanager_t& obj);

// --- lending devices to transfer threads ----------------------------------------------

// Hands an available device to its download thread. On a failed send the
// device is taken back and tried again at a later pass.
void trmanager_download(trmanager_t& obj, trdevice_t& device);
// Chooses the device's download thread and starts it without waiting, when a
// download is on its way (a capture in progress): the hand-off that follows
// then finds the thread running instead of holding up the camera thread.
void trmanager_prepare_download(trmanager_t& obj, trdevice_t& device);
// Hands an available device to its latch thread; true when the request went out.
bool trmanager_latch(trmanager_t& obj, trdevice_t& device, int32_t latch_index);
// The device's slot, chosen (and initialised) on first use.
trthread_t& trmanager_download_thread(trmanager_t& obj, trdevice_t& device);
trthread_t& trmanager_latch_thread(trmanager_t& obj, trdevice_t& device);
// The node's handler for the threads' answers (success or failure).
void trmanager_handle_reply(msgnode_t& node, const msg_t* msg, void* userctx);

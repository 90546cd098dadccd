#pragma once
// CameraServer: the spine of the camera thread ("ob camera"). It owns the
// transport manager and through it every camera of this computer, answers the
// camera requests the grid sends (GridMsg 2002 to 2064, and the internal
// PhotosKeptInternal) and publishes what
// changes on the cameras as the events CameraUpdated, LiveviewUpdated and
// PhotoUpdated.
//
// Every request becomes one camera task. Its handler starts one device task
// per selected camera with the task's id; the device sessions report every id
// back as done or failed. The request gets exactly one reply once the handler
// and all its device tasks are done: an empty reply when all succeeded, a Nack
// when any failed (also when no task could be opened for it). A Nack names the
// first reason a part failed for, when one was given, in GRIDPARAM_ErrorText:
// the grid passes it on to the requester (the JSON API's "msg_error"). Results
// travel as events, never in replies. Requests still open when the thread stops are
// dropped without a reply.
//
// The thread body:
//   ob::CameraServer server;  msgnode_t node;  msgnode_init(node);
//   server.run(node);          // until the thread's channel ends
//   msgnode_free(node);
// Everything here runs on the camera thread; other threads reach it only by
// messages to its node, named "cameraserver".
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "ob/cameraserver/cameraserver_manager.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"
#include "ob/core/inline/core_task.h"

namespace ob {

// A camera task carries the header of the request it answers.
typedef task_t<msg_t> cameratask_t;

// Change bits that make a CameraUpdated (every bit of the camera record's
// state; not the download, photo, task and shutter-button bits).
constexpr uint32_t CAMERASERVER_CAMERA_STATE_MASK = 0x83EFF8;

// Open camera tasks at most; a request beyond them is refused with a Nack, so
// a requester that floods the thread cannot grow the list without bound.
constexpr uint64_t CAMERASERVER_MAX_TASKS = 65536;

// How long a request waits for its cameras at most before it fails naming the
// time-out, besides the time its own work asks for (a bulb exposure, a timed
// exposure: CameraServer::allowTaskTime). Longer than anything a camera does
// for one request: the download of a large movie over USB 2 (a few minutes),
// a detection, a capture (whose own limit is 10 s plus the exposure). Only a
// camera that stopped answering reaches it; nothing waits on a later request
// (a camera engaged on a trigger latch fails the requests that select it).
constexpr int64_t CAMERASERVER_TASK_LIMIT_MS = 300 * 1000;

// How long the loop waits for a request between two passes: a pass steps the
// open cameras' sessions; with none open, no task and nothing waiting, only
// the drivers' look for new cameras is left, and that can wait longer. While
// every open camera is quiet (trmanager_quiet_millis) the wait lasts until the
// soonest of their timers, at most the idle wait. A camera whose task is due
// for timed work sooner (its next poll while capturing, the end of a bulb
// exposure) ends the wait then: a 20 ms poll would otherwise come at the
// second 16 ms pass, every 32 ms. The shortest wait keeps a camera that fell
// due while a long pass ran from spinning the loop. A request wakes the loop
// at once either way.
constexpr int64_t CAMERASERVER_PASS_MS = 16;
constexpr int64_t CAMERASERVER_IDLE_PASS_MS = 100;
constexpr int64_t CAMERASERVER_MIN_PASS_US = 1000;

// A RenamePhoto waiting for its camera to come back from a transfer thread:
// the transfer thread may be writing the same photo record meanwhile.
struct camerarename_t {
  trobject_t object;
  string_t name;
  uint32_t task_id = 0;
};

class CameraServer {
 public:
  CameraServer();
  virtual ~CameraServer();
  CameraServer(const CameraServer&) = delete;
  CameraServer& operator=(const CameraServer&) = delete;

  // The camera thread's loop; returns when the thread's channel ends.
  void run(msgnode_t& node);

  // One request: its task and its handler. Every request is answered once.
  void handleRequest(msgnode_t& node, const msg_t* msg);
  // One transport-manager pass and the publication of every device.
  void update(msgnode_t& node);
  // The wait after a pass in microseconds: CAMERASERVER_PASS_MS, or the idle
  // one, or less when a camera's task is due sooner.
  int64_t passMicros();
  // One device's update pass with its events and task completions.
  void publishDevice(msgnode_t& node, trdevice_t& device);
  // One part of task `id` is done; the reply goes out with the last part.
  void completeTask(msgnode_t& node, uint32_t id, bool ok);
  void sendResponse(msgnode_t& node, cameratask_t* task);
  // A part of task `id` failed for `reason`; the first one given is kept for
  // the failure reply.
  void noteTaskError(uint32_t id, const string_t& reason);
  // A camera's failure of the task: added to the reasons of other cameras.
  void noteCameraError(uint32_t id, const string_t& key, const string_t& reason);
  // The reason of the request being handled now (handleRequest sets it).
  void noteError(const std::string& reason);
  // How many cameras take part in the request being handled now: its reply
  // says so (CamerasReached), and the grid decides a request of several
  // cameras by these answers, not by its table, which may lag behind.
  void noteCameras(uint32_t count);
  // A part failed on `device`: its first cause. A part that ran names what
  // went wrong while it ran (the camera was lost, the first PTP transaction
  // that failed or what the camera reported) before the camera's state now;
  // one the camera `refused` (it never started) names that state.
  void noteDeviceError(uint32_t id, trdevice_t& device, bool refused = false);
  // At stop: every open task (and queued rename) is dropped without a reply.
  void discardTasks();
  // The request being handled needs `ms` for its own work on top of the
  // limit (a bulb or long exposure); the largest asked for counts.
  void allowTaskTime(int64_t ms);
  // Fails every task open past its limit, naming the time-out. The device
  // tasks still under way end unheard; their cameras take the next request.
  void expireTasks(msgnode_t& node);
  // Takes the queued parts of task `id` off every camera and rename queue;
  // how many.
  uint32_t withdrawQueued(uint32_t id);
  // True for a part of a task that timed out (`done`: the part ended).
  bool isLatePart(uint32_t id, bool done);
  // At stop: the downloads already handed out finish and what they saved is
  // published; nothing is handed out after that.
  void finishDownloads(msgnode_t& node);

  bool sendCameraUpdated(msgnode_t& node, trdevice_t& device, uint32_t flags, uint32_t value_mask,
                         uint32_t range_mask);
  bool sendLiveviewUpdated(msgnode_t& node, trdevice_t& device);
  // A record after the one that published the photo's save leaves out the
  // file's name, path and hash (mtpobject_t::save_published).
  bool sendPhotoUpdated(msgnode_t& node, trdevice_t& device, mtpobject_t& object);

  // Renames of photos whose camera was away, applied when it is back.
  void applyRenames(msgnode_t& node, trdevice_t& device);

  // --- handlers: true or false for their own part of the task ----------------------
  // Options and numbering.
  bool setOptions(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool setSequenceNum(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool setBatchNum(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool detectCameras(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool cleanNode(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  // Cameras.
  bool connect(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool disconnect(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool shoot(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool autofocus(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool identify(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool enableVideo(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool setShutterButton(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool powerZoomPosition(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool powerZoomDirection(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool powerZoomStop(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool setProperty(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool incrementProperty(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool format(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool syncClocks(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool checkClocks(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool importPhotos(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  // Live view.
  bool liveviewFocus(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool liveviewPosition(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool enableLiveview(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool enableLiveviewZoom(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool enableLiveviewDOF(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool liveviewFPS(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  // Photos.
  bool renamePhoto(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool download(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool reshoot(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool deletePhotos(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  // The grid's word that the rows of these saved photos are committed
  // (TransportMsg PhotosKeptInternal, PhotoKeys): a photo the storage policy
  // removes from its camera goes now (trdevice_photo_kept), never before.
  bool photosKept(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  // Trigger latches.
  bool engageLatch(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool releaseLatch(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool cancelLatch(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool engageTrigger(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool releaseTrigger(msgnode_t& node, const msg_t* msg, cameratask_t* task);
  bool cancelTrigger(msgnode_t& node, const msg_t* msg, cameratask_t* task);

  msgbuilder_t builder;           // every event and reply, one at a time
  tasklist_t<msg_t> tasks;        // camera tasks waiting for device tasks
  trmanager_t manager;            // created with the server, open while it runs
  array_t<camerarename_t> renames;  // waiting for their cameras
  std::unordered_map<uint32_t, String> task_errors;  // by task id, until the reply
  std::unordered_map<uint32_t, uint32_t> task_cameras;  // noteCameras, by task id, until the reply
  uint32_t handling_task = 0;     // the task of the request in its handler, else 0
  int64_t handling_extra_ms = 0;  // allowTaskTime of the request in its handler
  // By task id: when it times out (ticks) and after how long (ms).
  std::unordered_map<uint32_t, std::pair<int64_t, int64_t>> task_deadlines;
  std::unordered_map<uint32_t, uint32_t> late_parts;  // of timed-out tasks, by id
  uint64_t max_tasks = CAMERASERVER_MAX_TASKS;
  int64_t task_limit_ms = CAMERASERVER_TASK_LIMIT_MS;
};

typedef bool (CameraServer::*camerahandler_fn)(msgnode_t& node, const msg_t* msg, cameratask_t* task);

// The handler of a request id, or null for an id the server does not take.
camerahandler_fn cameraserver_handler(uint16_t msg_id);
// The number of request ids with a handler.
uint32_t cameraserver_num_handlers();

// The node's message handler; `userctx` is the server.
void cameraserver_on_message(msgnode_t& node, const msg_t* msg, void* userctx);
// The platform's window messages of the camera thread, at most one per pass
// (none on this platform: hot-plug arrives through the transports' polls).
void cameraserver_pump_message();

}  // namespace ob

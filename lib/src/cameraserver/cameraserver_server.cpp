// The camera server's loop, its camera tasks and replies, and the device pass
// that publishes what changed on each camera.
#include "ob/cameraserver/cameraserver.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cameraserver/cameraserver_handlers.h"

#include "ob/camera/camera_camera.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_stats.h"
#include "ob/mtp/mtp_object.h"

namespace ob {

CameraServer::CameraServer() {
  msgbuilder_init(builder);
  tasklist_init(tasks);
  array_init(renames);
  trmanager_create(manager);
}

CameraServer::~CameraServer() {
  OB_ASSERT(array_is_empty(renames));
  array_free(renames);
  tasklist_free(tasks);
  msgbuilder_free(builder);
  trmanager_free(manager);
}

void cameraserver_pump_message() {}

void cameraserver_on_message(msgnode_t& node, const msg_t* msg, void* userctx) {
  auto* server = static_cast<CameraServer*>(userctx);
  if (!OB_ASSERT(server != nullptr && msg != nullptr)) return;
  if (msg_type(msg) == MSGTYPE_Request) {
    server->handleRequest(node, msg);
    return;
  }
  // Replies and events have no business here; a request-shaped answer is all
  // the sender can get.
  OB_ASSERT(false);
  msgnode_nack(node, msg, nullptr);
}

void CameraServer::run(msgnode_t& node) {
  msgnode_set_name(node.id, "cameraserver"_str);
  if (!msgnode_attach(node, &cameraserver_on_message, this)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "camera server: failed to attach its node");
    return;
  }
  trmanager_open(manager);
  ratecounter_t rate;
  ratecounter_init(rate);
  ratecounter_start(rate);

  cameraserver_pump_message();
  update(node);
  msg_dispatch(passMicros(), TIMEUNIT_Microseconds);
  while (!msgchannel_is_eom()) {
    if (ratecounter_update(rate)) {
      log_printf(LOGLEVEL_Verbose, LOGCATEGORY_General, "camera server: %.2f hz", double(ratecounter_rate(rate)));
    }
    cameraserver_pump_message();
    update(node);
    expireTasks(node);
    msg_dispatch(passMicros(), TIMEUNIT_Microseconds);
  }

  ratecounter_stop(rate);
  finishDownloads(node);
  trmanager_close(manager);
  discardTasks();
  msgnode_detach(node);
}

int64_t CameraServer::passMicros() {
  const bool waiting = !array_is_empty(tasklist_tasks(tasks)) || !array_is_empty(renames);
  if (!waiting) {
    if (trmanager_is_idle(manager)) return CAMERASERVER_IDLE_PASS_MS * 1000;
    // Quiet cameras: the pass comes when the soonest of their timers runs out,
    // not every 16 ms (the pass polls every camera due by then with it,
    // trmanager_align_polls). A request still ends the wait at once.
    const int64_t quiet = trmanager_quiet_millis(manager, CAMERASERVER_IDLE_PASS_MS);
    if (quiet >= 0) return quiet * 1000;
  }
  const int64_t wait = CAMERASERVER_PASS_MS * 1000;
  const int64_t due = trmanager_task_due(manager);
  if (due < 0) return wait;
  // Rounded up, so the pass does not come a moment before the work is due.
  const int64_t due_us = time_from_ticks(due, TIMEUNIT_Microseconds) + 1;
  return std::clamp(due_us, CAMERASERVER_MIN_PASS_US, wait);
}

void CameraServer::finishDownloads(msgnode_t& node) {
  // Downloads already handed out finish (saving, and removing from the
  // camera when asked); their photos are published in one last pass before
  // the devices close, so none is gone from a camera unrecorded. Nothing is
  // handed out any more: a photo not yet downloaded stays on its camera.
  trmanager_stop_threads(manager);
  each_device(manager, [&](trdevice_t& device) {
    if (trdevice_is_available(device)) publishDevice(node, device);
  });
}

void CameraServer::discardTasks() {
  // The requesters get no reply: the thread is going away, and so is every
  // camera that could have finished these tasks.
  for (uint64_t i = 0; i < array_size(renames); ++i) {
    camerarename_t& r = *array_at(renames, i);
    trobject_release(r.object);
    string_free(r.name);
  }
  array_clear(renames);
  task_errors.clear();
  task_cameras.clear();
  task_deadlines.clear();
  late_parts.clear();
  array_t<cameratask_t*>& open = tasklist_tasks(tasks);
  if (array_is_empty(open)) return;
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "discarding %llu camera tasks",
             static_cast<unsigned long long>(array_size(open)));
  for (uint64_t i = 0; i < array_size(open); ++i) task_cancel(*array_at(open, i));
  tasklist_purge(tasks);
}

void CameraServer::handleRequest(msgnode_t& node, const msg_t* msg) {
  const uint16_t id = msg_id(msg);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "camera request: %s", string_cstr(msg_id_name(id)));
  cameratask_t* task = nullptr;
  if (array_size(tasklist_tasks(tasks)) < max_tasks) task = tasklist_open(tasks);
  if (task == nullptr) {
    // Every request is answered once: a requester waiting for this reply
    // would otherwise wait forever.
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "camera request refused, no task: %s",
               string_cstr(msg_id_name(id)));
    msgnode_nack(node, msg, nullptr);
    return;
  }
  task->payload = *msg;

  const camerahandler_fn handler = cameraserver_handler(id);
  bool ok = false;
  const uint32_t mapping = task_mapping(task);
  handling_extra_ms = 0;
  if (handler != nullptr) {
    handling_task = mapping;
    ok = (this->*handler)(node, msg, task);
    handling_task = 0;
  } else {
    OB_ASSERT(false);  // the grid sent a request no camera service takes
  }
  if (task_complete(task, ok)) {
    sendResponse(node, task);
  } else {
    // Parts still under way: the request waits for them, not for ever.
    const int64_t limit_ms = task_limit_ms + handling_extra_ms;
    task_deadlines[mapping] = {time_ticks() + time_to_ticks(limit_ms, TIMEUNIT_Milliseconds), limit_ms};
  }
  tasklist_finish(tasks, task);
}

uint32_t CameraServer::withdrawQueued(uint32_t id) {
  uint32_t count = 0;
  for (uint64_t i = 0; i < array_size(renames);) {
    camerarename_t& r = *array_at(renames, i);
    if (r.task_id != id) {
      ++i;
      continue;
    }
    trobject_release(r.object);
    string_free(r.name);
    array_remove(renames, i);
    ++count;
  }
  each_device(manager, [&](trdevice_t& device) { count += trdevice_withdraw_task(device, id); });
  return count;
}

void CameraServer::allowTaskTime(int64_t ms) {
  // A day and more of exposure is no photo anyone waits for: the bound stays
  // a number of ticks that fits.
  constexpr int64_t kLongestMs = 7LL * 24 * 3600 * 1000;
  if (handling_task != 0 && ms > handling_extra_ms) handling_extra_ms = std::min(ms, kLongestMs);
}

void CameraServer::expireTasks(msgnode_t& node) {
  if (task_deadlines.empty()) return;
  const int64_t now = time_ticks();
  std::vector<uint32_t> overdue;
  for (auto it = task_deadlines.begin(); it != task_deadlines.end();) {
    if (!ob_task_detail::contains(tasklist_tasks(tasks), it->first)) {
      it = task_deadlines.erase(it);  // answered meanwhile
    } else {
      if (now >= it->second.first) overdue.push_back(it->first);
      ++it;
    }
  }
  for (uint32_t id : overdue) {
    cameratask_t* task = tasklist_find(tasks, id);
    const int64_t limit_s = (task_deadlines[id].second + 999) / 1000;
    task_deadlines.erase(id);
    if (task == nullptr) continue;
    const string_t& name = msg_id_name(msg_id(&task->payload));
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "camera request %s timed out after %lld s: %u parts still under way",
               string_cstr(name), static_cast<long long>(limit_s), task->num_pending);
    // The time-out is why, whatever a camera reported before it.
    task_errors.erase(id);
    String reason;
    string_printf(reason, "%s timed out after %lld s: no answer from the cameras of this computer",
                  string_cstr(name), static_cast<long long>(limit_s));
    noteTaskError(id, reason);
    // What still waits in a queue for its camera is withdrawn, so the failure
    // is true; the parts a camera already runs report later, heard and dropped.
    const uint32_t withdrawn = withdrawQueued(id);
    if (task->num_pending > withdrawn) late_parts[id] = task->num_pending - withdrawn;
    task_cancel(task);
    sendResponse(node, task);
    tasklist_finish(tasks, task);
  }
}

void CameraServer::completeTask(msgnode_t& node, uint32_t id, bool ok) {
  if (isLatePart(id, true)) return;
  cameratask_t* task = tasklist_find(tasks, id);
  if (task == nullptr) return;
  if (task_complete(task, ok)) {
    sendResponse(node, task);
    task_deadlines.erase(id);
  }
  tasklist_finish(tasks, task);
}

bool CameraServer::isLatePart(uint32_t id, bool done) {
  auto late = late_parts.find(id);
  if (late == late_parts.end()) return false;
  if (done && --late->second == 0) late_parts.erase(late);
  return true;
}

void CameraServer::noteTaskError(uint32_t id, const string_t& reason) {
  // Only for a task still open: the entry goes with its reply.
  if (id == 0 || string_is_empty(reason) || isLatePart(id, false) || tasklist_find(tasks, id) == nullptr) return;
  task_errors.emplace(id, log_cut(reason));
}

namespace {

// Whether the text names the camera: its key ends the text or a part of it.
bool names_camera(std::string_view text, std::string_view key) {
  for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
    const size_t end = at + key.size();
    if (end == text.size() || text[end] == ';' || text[end] == ':') return true;
  }
  return false;
}

}  // namespace

void CameraServer::noteCameraError(uint32_t id, const string_t& key, const string_t& reason) {
  auto it = task_errors.find(id);
  if (it == task_errors.end()) {
    noteTaskError(id, reason);
    return;
  }
  // Every camera that failed the request is named, each once (its first
  // reason is the one that says most), up to a bound on the whole text: a
  // request may select dozens of cameras.
  constexpr uint64_t kMaxErrorBytes = 4096;
  constexpr std::string_view kMore = "; ...";
  string_t& text = it->second;
  const std::string_view all(string_cstr(text), string_length(text));
  if (names_camera(all, std::string_view(string_cstr(key), string_length(key))) ||
      (all.size() >= kMore.size() && all.substr(all.size() - kMore.size()) == kMore))
    return;
  const String cut = log_cut(reason);
  if (all.size() + 2 + string_length(cut) > kMaxErrorBytes) {
    string_append_n(text, kMore.data(), kMore.size());
    return;
  }
  string_append_n(text, "; ", 2);
  string_append(text, cut);
}

void CameraServer::noteError(const std::string& reason) {
  if (handling_task == 0 || reason.empty()) return;
  String text(reason.c_str());
  noteTaskError(handling_task, text);
}

void CameraServer::noteCameras(uint32_t count) {
  if (handling_task != 0) task_cameras[handling_task] = count;
}

void CameraServer::noteDeviceError(uint32_t id, trdevice_t& device, bool refused) {
  const mtpdevice_t& mtp = trdevice_mtp_unchecked(device);
  const char* key = string_cstr(mtp.camera.key);
  // What the task failed on as it ended; the session's last failure may
  // since belong to a later task.
  std::string failure = refused ? std::string() : mtpdevice_task_failure(mtp, id);
  if (failure.empty() && !refused) failure = mtp.last_failure;
  String reason;
  if (transport_is_lost(trdevice_transport(device)))
    string_printf(reason, "camera lost: %s", key);
  else if (!failure.empty())
    string_printf(reason, "%s: %s", key, failure.c_str());
  else if (mtp.device_gone)
    string_printf(reason, "camera unplugged: %s", key);
  else if (!mtp.connected)
    string_printf(reason, "camera not connected: %s", key);
  else if (mtp.comm_failed)
    string_printf(reason, "camera not answering: %s", key);
  else if (!mtpdevice_is_idle(mtp))
    string_printf(reason, "camera busy: %s", key);
  else
    string_printf(reason, "the camera did not do it: %s", key);
  noteCameraError(id, mtp.camera.key, reason);
}

void CameraServer::sendResponse(msgnode_t& node, cameratask_t* task) {
  const msg_t& request = task->payload;
  const bool ok = task_is_ok(task);
  String reason;
  auto error = task_errors.find(task_mapping(task));
  if (error != task_errors.end()) {
    reason = error->second;
    task_errors.erase(error);
  }
  bool counted = false;
  uint32_t cameras = 0;
  auto took_part = task_cameras.find(task_mapping(task));
  if (took_part != task_cameras.end()) {
    counted = true;
    cameras = took_part->second;
    task_cameras.erase(took_part);
  }
  // Every failure names a reason; one that no step gave is named by the request.
  if (!ok && string_is_empty(reason))
    string_printf(reason, "%s failed on the cameras of this node", string_cstr(msg_id_name(msg_id(&request))));
  const bool named = !ok && !string_is_empty(reason);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "camera response: %s - %s%s%s",
             string_cstr(msg_id_name(msg_id(&request))), ok ? "ok" : "failed", named ? ": " : "",
             named ? reason.c_str() : "");
  if (ok || named) {
    msgbuilder_lock(builder);
    msg_t* reply = nullptr;
    const bool sent = msgbuilder_begin(builder, msg_id(&request), MSGDATATYPE_Object) &&
                      (!named || msgbuilder_add_str(builder, GRIDPARAM_ErrorText, reason)) &&
                      (!counted || msgbuilder_add_u32(builder, GRIDPARAM_CamerasReached, cameras)) &&
                      msgbuilder_end(builder, &reply) && msgnode_reply(node, &request, reply, ok);
    msgbuilder_unlock(builder);
    if (sent) return;
  }
  // Every request is answered once: when its own reply could not go, a bare Nack.
  msgnode_nack(node, &request, nullptr);
}

void CameraServer::update(msgnode_t& node) {
  trmanager_update(manager);
  // Shots held for an unplugged camera that did not come back in time.
  std::vector<trfailedhold_t> failed;
  trmanager_take_failed_holds(manager, failed);
  for (const trfailedhold_t& hold : failed) {
    String reason;
    string_printf(reason, "%s: %s", hold.camera_key.c_str(),
                  hold.failure.empty() ? "camera unplugged" : hold.failure.c_str());
    noteCameraError(hold.task_id, String(hold.camera_key.c_str()), reason);
    completeTask(node, hold.task_id, false);
  }
  trmanager_align_polls(manager);
  // Publishing never changes the table: devices are opened and closed only by
  // the manager's update and detection.
  each_device(manager, [&](trdevice_t& device) {
    if (trdevice_is_available(device)) publishDevice(node, device);
  });
  array_t<trdevice_t>& lost = trmanager_lost_devices(manager);
  for (uint64_t i = 0; i < array_size(lost); ++i) publishDevice(node, *array_at(lost, i));
  trmanager_clear_lost(manager);
}

void CameraServer::publishDevice(msgnode_t& node, trdevice_t& device) {
  if (trdevice_is_available(device)) applyRenames(node, device);
  const uint32_t flags = trdevice_update(device, manager);
  if (flags != 0) {
    mtpdevice_t& mtp = trdevice_mtp(device);
    // A camera back on a new transport is what that transport says: the old
    // one's last state (Lost, as it closes) would come after the new one's
    // and leave the camera unusable. Its photos and task results still go.
    const uint32_t state = trmanager_is_superseded(manager, device)
                               ? flags & ~(CAMERASERVER_CAMERA_STATE_MASK | CAMERAUPDATEFLAG_LiveviewImage)
                               : flags;
    sendCameraUpdated(node, device, state, mtp.updated_propertyvalue, mtp.updated_propertyrange);
    if ((state & CAMERAUPDATEFLAG_LiveviewImage) != 0) sendLiveviewUpdated(node, device);
    if ((flags & CAMERAUPDATEFLAG_Photo) != 0) {
      for (uint64_t i = 0; i < array_size(mtp.changed_objects); ++i) {
        sendPhotoUpdated(node, device, **array_at(mtp.changed_objects, i));
      }
    }
    if ((flags & CAMERAUPDATEFLAG_TaskComplete) != 0) {
      for (uint64_t i = 0; i < array_size(mtp.completed_tasks); ++i) {
        const mtpdevice_task_t t = *array_get(mtp.completed_tasks, i);
        if (t.result == 0) noteDeviceError(t.task_id, device, t.refused != 0);
        completeTask(node, t.task_id, t.result != 0);
      }
    }
  }
  const array_t<uint32_t>& done = trdevice_completed_tasks(device);
  for (uint64_t i = 0; i < array_size(done); ++i) completeTask(node, *array_get(done, i), true);
  const array_t<uint32_t>& failed = trdevice_failed_tasks(device);
  for (uint64_t i = 0; i < array_size(failed); ++i) {
    noteDeviceError(*array_get(failed, i), device);
    completeTask(node, *array_get(failed, i), false);
  }
  trdevice_end_update(device, manager);
}

bool CameraServer::sendCameraUpdated(msgnode_t& node, trdevice_t& device, uint32_t flags, uint32_t value_mask,
                                     uint32_t range_mask) {
  OB_ASSERT((flags & CAMERAUPDATEFLAG_Metadata) == 0);
  flags &= ~uint32_t(CAMERAUPDATEFLAG_Metadata);
  if ((flags & CAMERASERVER_CAMERA_STATE_MASK) == 0) return true;
  const camera_t& camera = trdevice_mtp_unchecked(device).camera;
  msgbuilder_lock(builder);
  msg_t* msg = nullptr;
  bool ok = msgbuilder_begin(builder, GRIDMSG_CameraUpdated, MSGDATATYPE_Object) &&
            msgbuilder_add_cstr(builder, MSGPARAM_CameraSelection, "Single") &&
            msgbuilder_add_str(builder, MSGPARAM_CameraKey, camera.key) &&
            camera_write(camera, builder, flags, value_mask, range_mask) && msgbuilder_end(builder, &msg);
  if (ok) ok = msgnode_send_event(node, msg);
  msgbuilder_unlock(builder);
  return ok;
}

bool CameraServer::sendLiveviewUpdated(msgnode_t& node, trdevice_t& device) {
  const camera_t& camera = trdevice_mtp_unchecked(device).camera;
  msgbuilder_lock(builder);
  msg_t* msg = nullptr;
  bool ok = msgbuilder_begin(builder, GRIDMSG_LiveviewUpdated, MSGDATATYPE_Object) &&
            msgbuilder_add_cstr(builder, MSGPARAM_CameraSelection, "Single") &&
            msgbuilder_add_str(builder, MSGPARAM_CameraKey, camera.key) &&
            msgbuilder_add_raw(builder, MSGPARAM_CameraLiveviewImage, camera.liveview_image) &&
            msgbuilder_end(builder, &msg);
  if (ok) ok = msgnode_send_event(node, msg);
  msgbuilder_unlock(builder);
  return ok;
}

bool CameraServer::sendPhotoUpdated(msgnode_t& node, trdevice_t&, mtpobject_t& object) {
  // Once its save is published the file is the grid's: a rating rewrites it
  // (size, hash and rating change), a rename moves it. What this thread still
  // remembers of it would undo that, so later records do not name the file,
  // and the grid keeps its own values; the next save names its file again.
  ob::PhotoRecord unnamed;
  const ob::PhotoRecord* record = &object.photo;
  if (object.save_published) {
    unnamed = object.photo;
    string_clear(unnamed.name);
    string_clear(unnamed.filename);
    string_clear(unnamed.hash);
    record = &unnamed;
  }
  msgbuilder_lock(builder);
  msg_t* msg = nullptr;
  // The record's writer begins with PhotoSelection "Single" and PhotoKey.
  bool ok = msgbuilder_begin(builder, GRIDMSG_PhotoUpdated, MSGDATATYPE_Object) &&
            photo_write(*record, builder) && msgbuilder_end(builder, &msg);
  if (ok) ok = msgnode_send_event(node, msg);
  msgbuilder_unlock(builder);
  if (ok && object.is_saved) object.save_published = true;
  return ok;
}

}  // namespace ob

#pragma once
// What the request handlers share: reading their parameters and the two ways
// of running one operation on every selected camera.
//
//   immediate:   the operation answers at once; the handler's result is the
//                selection's AND every camera's.
//   device task: each camera takes one part of the camera task and reports it
//                done or failed later; the handler's result is the selection's.
// Either way the reply says how many cameras took part (noteCameras).
// Every camera that is available afterwards is published at once, so the
// change and any completion it caused go out in the same pass.
#include <cstdint>
#include <string>

#include "ob/cameraserver/cameraserver.h"
#include "ob/cameraserver/cameraserver_lists.h"
#include "ob/camera/camera_camera.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_string.h"
#include "ob/core/core_ranges.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_device.h"

namespace ob {

// Every device of the manager's table, available or not.
template <class F>
void each_device(trmanager_t& manager, F f) {
  for (auto& entry : trmanager_devices(manager)) f(entry.second);
}

inline const msgdata_t* request_data(const msg_t* msg) { return msg != nullptr ? msg_data(msg) : nullptr; }

inline bool request_s32(const msg_t* msg, uint16_t field, int32_t& out) {
  const msgdata_t* root = request_data(msg);
  return root != nullptr && msgdata_find_s32(root, nullptr, field, out);
}
inline bool request_u32(const msg_t* msg, uint16_t field, uint32_t& out) {
  const msgdata_t* root = request_data(msg);
  return root != nullptr && msgdata_find_u32(root, nullptr, field, out);
}
inline bool request_s64(const msg_t* msg, uint16_t field, int64_t& out) {
  const msgdata_t* root = request_data(msg);
  return root != nullptr && msgdata_find_s64(root, nullptr, field, out);
}
inline bool request_bool(const msg_t* msg, uint16_t field, bool& out) {
  const msgdata_t* root = request_data(msg);
  return root != nullptr && msgdata_find_bool(root, nullptr, field, out);
}
// A photo number in the range the numbering keeps; else false, the reason
// noted for the reply.
inline bool request_number(CameraServer& server, const msg_t* msg, uint16_t field, const char* name, uint32_t& out) {
  int64_t value = 0;
  if (!request_s64(msg, field, value)) {
    server.noteError(std::string("missing ") + name);
    return false;
  }
  if (!range_photo_number_is_valid(value)) {
    server.noteError(std::string(name) + " out of range: " + std::to_string(value) + " (" +
                     std::to_string(RANGE_MIN_PHOTO_NUMBER) + " to " + std::to_string(VOCAB_MAX_PHOTO_NUMBER) + ")");
    return false;
  }
  out = static_cast<uint32_t>(value);
  return true;
}
// An optional frame rate: true when it is absent (`present` false) or a whole
// number from 0 to CAMERA_MAX_LIVEVIEW_FPS; else false, the reason noted for
// the reply. A number past 32 bits is out of range, never missing.
inline bool request_rate(CameraServer& server, const msg_t* msg, uint16_t field, const char* name, bool& present,
                         int32_t& out) {
  const msgdata_t* root = request_data(msg);
  present = root != nullptr && msgdata_find(root, nullptr, field) != nullptr;
  if (!present) return true;
  int64_t value = 0;
  if (!msgdata_find_s64(root, nullptr, field, value)) {
    server.noteError(std::string("invalid ") + name);
    return false;
  }
  if (value < 0 || value > CAMERA_MAX_LIVEVIEW_FPS) {
    server.noteError(std::string(name) + " out of range: " + std::to_string(value) + " (0 to " +
                     std::to_string(CAMERA_MAX_LIVEVIEW_FPS) + ")");
    return false;
  }
  out = static_cast<int32_t>(value);
  return true;
}
// A reference into the message.
inline bool request_str(const msg_t* msg, uint16_t field, string_t& out) {
  const msgdata_t* root = request_data(msg);
  return root != nullptr && msgdata_find_str(root, nullptr, field, out);
}
// An enumeration parameter by its registered name: false when missing or when
// the name is not registered (it converts to `count`, one past the last value).
template <class Convert>
bool request_enum(const msg_t* msg, uint16_t field, uint32_t count, Convert convert, uint8_t& out) {
  string_t name;
  if (!request_str(msg, field, name)) return false;
  const uint32_t value = uint32_t(convert(name));
  if (value >= count) return false;
  out = uint8_t(value);
  return true;
}

// A selection whose cameras were all away on transfers ran on none of them:
// that is a failure with its reason, not a success.
inline bool none_took_part(CameraServer& server, const CameraList& list, uint32_t took_part) {
  if (took_part != 0 || list.m_away == 0) return false;
  server.noteError("every selected camera is busy on a transfer (" + std::to_string(list.m_away) + ")");
  return true;
}

// Whether the camera has a session: what a request needs that reaches the
// camera itself, or sets what only a session keeps (a live-view rate).
inline bool has_session(const mtpdevice_t& mtp) { return mtp.connected && CameraStatus_is_connected(mtp.camera.status); }

// Whether `device` can take part in a request that needs a session (an
// engagement, an import). One that cannot is left out of a selection of
// several cameras (the grid counts the ones that can on every computer);
// for a Single selection it is the request's failure, `why` naming it.
inline bool takes_part(CameraServer& server, const msg_t* msg, const mtpdevice_t& mtp, const char* why, bool& ok) {
  const bool connected = has_session(mtp);
  if (connected && why == nullptr) return true;
  string_t mode;
  string_init(mode);
  if (request_str(msg, MSGPARAM_CameraSelection, mode) &&
      CameraSelectionMode_from_string(mode) == CAMERASELECTIONMODE_Single) {
    server.noteError(std::string(connected ? why : "camera not connected") + ": " + string_cstr(mtp.camera.key));
    ok = false;
  }
  return false;
}

// Immediate operation on the cameras that are available. A camera whose
// operation fails names its reason for the reply.
template <class Op>
bool each_camera_now(CameraServer& server, msgnode_t& node, const msg_t* msg, Op op) {
  CameraList list(server.manager);
  bool ok = list.select(msg, true);
  if (!ok) server.noteError(list.m_reason);
  uint32_t took_part = 0;
  for (uint64_t i = 0; i < array_size(list.m_devices); ++i) {
    trdevice_t& device = *array_at(list.m_devices, i);
    if (!trdevice_is_available(device)) continue;
    ++took_part;
    mtpdevice_t& mtp = trdevice_mtp(device);
    mtp.last_failure.clear();
    if (!op(mtp)) {
      server.noteDeviceError(server.handling_task, device);
      ok = false;
    }
    server.publishDevice(node, device);
  }
  server.noteCameras(took_part);
  return !none_took_part(server, list, took_part) && ok;
}

// Device task on the cameras that are available; op gets the task id.
template <class Op>
bool each_camera_task(CameraServer& server, msgnode_t& node, const msg_t* msg, cameratask_t* task, Op op) {
  CameraList list(server.manager);
  const bool ok = list.select(msg, true);
  if (!ok) server.noteError(list.m_reason);
  uint32_t took_part = 0;
  for (uint64_t i = 0; i < array_size(list.m_devices); ++i) {
    trdevice_t& device = *array_at(list.m_devices, i);
    if (!trdevice_is_available(device)) continue;
    ++took_part;
    task_add_pending(task);
    op(trdevice_mtp(device), task_mapping(task));
    server.publishDevice(node, device);
  }
  server.noteCameras(took_part);
  return !none_took_part(server, list, took_part) && ok;
}

// Device task through the device record's queue, for every selected camera
// whether it is here or away on a transfer thread.
template <class Op>
bool each_camera_queued(CameraServer& server, msgnode_t& node, const msg_t* msg, cameratask_t* task, Op op) {
  CameraList list(server.manager);
  const bool ok = list.select(msg, false);
  if (!ok) server.noteError(list.m_reason);
  for (uint64_t i = 0; i < array_size(list.m_devices); ++i) {
    trdevice_t& device = *array_at(list.m_devices, i);
    task_add_pending(task);
    op(device, task_mapping(task));
    if (trdevice_is_available(device)) server.publishDevice(node, device);
  }
  server.noteCameras(uint32_t(array_size(list.m_devices)));
  return ok;
}

}  // namespace ob

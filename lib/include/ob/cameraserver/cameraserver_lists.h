#pragma once
// CameraList and PhotoList: a request's camera or photo selection turned into
// the transport devices and objects of this computer, for the one handler
// that runs the request on the camera thread.
//
// A CameraList keeps its devices in ascending trigger-index order (read from
// camera_metadata as each is added; a later device goes before earlier ones
// of the same index), so cameras are always driven in the same order. A
// PhotoList keeps the selection's order. Each holds one reference per entry.
//
// With `require_available`, a camera that is away on a transfer thread is
// silently left out of a CameraList, while a photo of such a camera makes a
// PhotoList selection fail. A camera engaged on a trigger latch is left out
// of every selection, which then fails naming it: only a release or cancel
// brings it back, so nothing may wait for it. A selection that fails keeps
// what it could add and says why in `m_reason`, for the failure reply.
#include <cstdint>
#include <string>

#include "ob/cameraserver/cameraserver_device.h"
#include "ob/cameraserver/cameraserver_manager.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"

namespace ob {

// The selected cameras that were engaged on a trigger latch, for the reply.
struct EngagedCameras {
  uint32_t count = 0;
  std::string first;  // "camera engaged on trigger latch <n> ...: <key>"
  // True (and counted) when the device is engaged.
  bool note(const trdevice_t& device);
  // Puts the failure in `reason` when a camera was engaged; false then.
  bool settle(std::string& reason) const;
};

class CameraList {
 public:
  explicit CameraList(trmanager_t& manager);
  virtual ~CameraList();
  CameraList(const CameraList&) = delete;
  CameraList& operator=(const CameraList&) = delete;

  // From the request's CameraSelection (None, Single, Group, Multiple, All).
  bool select(const msg_t* request, bool require_available);
  // Takes over the handle's reference (released when the device is not added).
  bool add(trdevice_t& device, bool require_available);
  bool selectSingle(const msgdata_t* data, bool require_available);
  bool selectGroup(const msgdata_t* data, bool require_available);
  bool selectMultiple(const msgdata_t* data, bool require_available);
  bool selectAll(bool require_available);

  uint64_t size() const { return array_size(m_devices); }
  bool empty() const { return array_is_empty(m_devices); }
  trdevice_t& at(uint64_t index) { return *array_at(m_devices, index); }
  array_t<trdevice_t>& devices() { return m_devices; }

  trmanager_t& m_manager;
  array_t<trdevice_t> m_devices;
  uint32_t m_away = 0;    // selected cameras left out because they were away
  std::string m_reason;   // why the selection failed
  EngagedCameras m_engaged;
};

class PhotoList {
 public:
  explicit PhotoList(trmanager_t& manager);
  virtual ~PhotoList();
  PhotoList(const PhotoList&) = delete;
  PhotoList& operator=(const PhotoList&) = delete;

  // From the request's PhotoSelection (None, Single, Multiple, All).
  bool select(const msg_t* request, bool require_available);
  // Takes over the handle's reference (released when the object is not added).
  bool add(trobject_t& object, bool require_available);
  bool selectSingle(const msgdata_t* data, bool require_available);
  bool selectMultiple(const msgdata_t* data, bool require_available);
  bool selectAll(bool require_available);

  uint64_t size() const { return array_size(m_objects); }
  bool empty() const { return array_is_empty(m_objects); }
  trobject_t& at(uint64_t index) { return *array_at(m_objects, index); }
  array_t<trobject_t>& objects() { return m_objects; }

  trmanager_t& m_manager;
  array_t<trobject_t> m_objects;
  std::string m_reason;  // why the selection failed
  EngagedCameras m_engaged;
  // A Single photo no camera here holds is left out instead of failing.
  bool m_skip_unknown = false;
  // The selection was All: every photo the cameras hold, whatever is left.
  bool m_all = false;
};

}  // namespace ob

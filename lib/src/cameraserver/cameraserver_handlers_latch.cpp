// Trigger latches: engaging lends each selected camera to a latch thread that
// arms its capture on the latch; releasing fires every camera armed with it at
// the same moment; cancelling makes them give up without a photo. The photos
// arrive later as PhotoUpdated once the cameras are back.
#include "cameraserver/cameraserver_handlers.h"
#include "ob/cameratransport/cameratransport_context.h"

#include <string>
#include <vector>

namespace ob {

// Only connected cameras go on a latch; the latch is engaged only with one on
// it, so that a release of it names when there was none.
bool CameraServer::engageLatch(msgnode_t&, const msg_t* msg, cameratask_t*) {
  int32_t index = 0;
  if (!request_s32(msg, MSGPARAM_CameraLatchIndex, index)) return false;
  if (index < 0 || index >= TRANSPORT_NUM_LATCHES) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "invalid trigger latch: %d", index);
    noteError("invalid trigger latch: " + std::to_string(index));
    return false;
  }
  CameraList list(manager);
  bool ok = list.select(msg, true);
  if (!ok) noteError(list.m_reason);
  std::vector<trdevice_t*> armed;
  for (uint64_t i = 0; i < array_size(list.m_devices); ++i) {
    trdevice_t& device = *array_at(list.m_devices, i);
    if (takes_part(*this, msg, trdevice_mtp(device), nullptr, ok)) armed.push_back(&device);
  }
  noteCameras(uint32_t(armed.size()));
  if (armed.empty()) return !none_took_part(*this, list, 0) && ok;
  if (!TransportContext(true).engageLatch(index)) return false;
  for (trdevice_t* device : armed) ok = trdevice_engage_latch(*device, manager, index) && ok;
  return ok;
}

namespace {

// This computer's cameras waiting on the latch (on any latch for -1): engaged
// and neither released nor cancelled yet, those a timed release has scheduled
// included. Counted before the request acts, from the cameras' own state.
uint32_t num_waiting(trmanager_t& manager, int32_t latch) {
  uint32_t count = 0;
  each_device(manager, [&](trdevice_t& device) {
    const int32_t engaged = trdevice_engaged_latch(device);
    if (engaged >= 0 && (latch < 0 || engaged == latch)) ++count;
  });
  return count;
}

// A release or cancel of a latch is carried out whether or not a camera here
// waits on it (a peer's may); the log says when none did.
void warn_none_waiting(uint32_t waiting, const char* verb, int32_t latch) {
  if (waiting != 0) return;
  if (latch < 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "%s trigger latches: no camera was waiting", verb);
  else
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "%s trigger latch %d: no camera was waiting", verb, latch);
}

}  // namespace

bool CameraServer::releaseLatch(msgnode_t&, const msg_t* msg, cameratask_t*) {
  int32_t index = 0;
  if (!request_s32(msg, MSGPARAM_CameraLatchIndex, index)) return false;
  const uint32_t waiting = num_waiting(manager, index);
  if (!TransportContext(true).releaseLatch(index)) return false;
  warn_none_waiting(waiting, "releasing", index);
  return true;
}

bool CameraServer::cancelLatch(msgnode_t&, const msg_t* msg, cameratask_t*) {
  int32_t index = 0;
  if (!request_s32(msg, MSGPARAM_CameraLatchIndex, index)) return false;
  const uint32_t waiting = num_waiting(manager, index);
  if (!TransportContext(true).cancelLatch(index)) return false;
  warn_none_waiting(waiting, "cancelling", index);
  return true;
}

bool CameraServer::engageTrigger(msgnode_t&, const msg_t* msg, cameratask_t*) {
  TransportContext context(true);
  CameraList list(manager);
  bool ok = list.select(msg, true);
  if (!ok) noteError(list.m_reason);
  // Each camera on its own latch (its trigger index); cameras with equal
  // indexes share one and fire together. A camera with index -1 takes no
  // part in a timed release.
  uint32_t took_part = 0;
  for (uint64_t i = 0; i < array_size(list.m_devices); ++i) {
    trdevice_t& device = *array_at(list.m_devices, i);
    const int32_t index = trdevice_trigger_index(device);
    if (!takes_part(*this, msg, trdevice_mtp(device), index < 0 ? "camera has no trigger index" : nullptr, ok)) continue;
    ++took_part;
    ok = context.engageLatch(index) && trdevice_engage_latch(device, manager, index) && ok;
  }
  noteCameras(took_part);
  return !none_took_part(*this, list, took_part) && ok;
}

bool CameraServer::releaseTrigger(msgnode_t&, const msg_t* msg, cameratask_t*) {
  int32_t interval = 0;
  if (!request_s32(msg, MSGPARAM_CameraTriggerInterval, interval)) {
    noteError("the request names no CameraTriggerInterval");
    return false;
  }
  if (!range_trigger_interval_is_valid(interval)) {
    noteError("trigger interval out of range: " + std::to_string(interval) + " ms (0 to " +
              std::to_string(TRANSPORT_MAX_TRIGGER_INTERVAL_MS) + ")");
    return false;
  }
  // The sequence runs on the transport context's own thread: this pass goes on.
  const uint32_t waiting = num_waiting(manager, -1);
  if (!TransportContext(true).releaseAllLatches(interval)) return false;
  warn_none_waiting(waiting, "releasing", -1);
  return true;
}

// Every waiting camera gives up, those a timed release has scheduled too.
bool CameraServer::cancelTrigger(msgnode_t&, const msg_t*, cameratask_t*) {
  const uint32_t waiting = num_waiting(manager, -1);
  TransportContext(true).cancelAllLatches();
  warn_none_waiting(waiting, "cancelling", -1);
  return true;
}

}  // namespace ob

// Requests about the camera service as a whole: options, numbering, detection
// and cleaning the photo store.
#include "cameraserver/cameraserver_handlers.h"
#include "ob/camera/camera_context.h"
#include "ob/core/core_datetime.h"

namespace ob {

bool CameraServer::setOptions(msgnode_t&, const msg_t* msg, cameratask_t*) {
  if (request_data(msg) == nullptr) return false;
  CameraContext context(true);
  const bool had_auto_connect = context.autoConnect();
  const bool had_auto_time = context.autoSynchroniseTime();
  if (!context.setOptions(msg)) return true;
  // Switching an automatic behaviour on applies it to the cameras already
  // here; the next pass publishes what changed.
  const bool connect_now = !had_auto_connect && context.autoConnect();
  const bool sync_now = !had_auto_time && context.autoSynchroniseTime();
  if (!connect_now && !sync_now) return true;
  each_device(manager, [&](trdevice_t& device) {
    if (!trdevice_is_available(device)) return;
    if (connect_now) mtpdevice_connect(trdevice_mtp(device));
  });
  each_device(manager, [&](trdevice_t& device) {
    if (!trdevice_is_available(device)) return;
    if (sync_now) mtpdevice_set_clock(trdevice_mtp(device), 0, TIMEUNIT_Milliseconds);
  });
  return true;
}

bool CameraServer::setSequenceNum(msgnode_t&, const msg_t* msg, cameratask_t*) {
  uint32_t num = 0;
  if (!request_number(*this, msg, MSGPARAM_PhotoSequenceNum, "PhotoSequenceNum", num)) return false;
  CameraContext(true).setSequenceNum(num);
  return true;
}

bool CameraServer::setBatchNum(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  uint32_t num = 0;
  if (!request_number(*this, msg, MSGPARAM_PhotoBatchNum, "PhotoBatchNum", num)) return false;
  CameraContext(true).setBatchNum(num);
  // A camera away on a transfer thread keeps the number until it is back.
  each_device(manager, [&](trdevice_t& device) {
    trdevice_set_batchnum(device, num);
    if (trdevice_is_available(device)) publishDevice(node, device);
  });
  return true;
}

bool CameraServer::detectCameras(msgnode_t& node, const msg_t*, cameratask_t* task) {
  trdetectsummary_t summary;
  const bool listed = trmanager_detect(manager, &summary);
  if (!listed) {
    noteTaskError(task_mapping(task), "the cameras could not be listed"_str);
    return false;
  }
  // Cameras were there to open, not one of them opened and none is open
  // from before: the requester learns which.
  if (summary.tried != 0 && summary.opened == 0 && trmanager_devices(manager).empty()) {
    String reason;
    string_printf(reason, "no camera could be opened (%u tried): %s", unsigned(summary.tried),
                  summary.failed.c_str());
    noteTaskError(task_mapping(task), reason);
    return false;
  }
  // With other cameras at work the request has done its part; the ones that
  // failed are logged by name.
  if (!summary.failed.empty())
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "cameras that could not be opened: %s", summary.failed.c_str());
  // Whoever asked learns the whole state of every camera, new or not.
  const uint32_t all = ~uint32_t(CAMERAUPDATEFLAG_Metadata);
  each_device(manager, [&](trdevice_t& device) {
    if (trdevice_is_available(device)) sendCameraUpdated(node, device, all, ~0u, ~0u);
  });
  return true;
}

bool CameraServer::cleanNode(msgnode_t& node, const msg_t*, cameratask_t*) {
  trmanager_clean_objects(manager);
  each_device(manager, [&](trdevice_t& device) {
    if (trdevice_is_available(device)) publishDevice(node, device);
  });
  return true;
}

}  // namespace ob

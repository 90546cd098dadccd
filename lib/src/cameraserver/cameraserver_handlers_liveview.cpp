// Live-view requests: on and off, zoom, depth of field, focus, position and
// frame rates.
#include "cameraserver/cameraserver_handlers.h"

namespace ob {

// The step is read once, before each_camera_now runs, so a request without a usable step fails
// with no camera touched, and the cameras reached all get the same step.
bool CameraServer::liveviewFocus(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  uint8_t step = 0;
  if (!request_enum(msg, MSGPARAM_CameraLiveviewFocusStep, 6,
                    [](const string_t& s) { return CameraFocusStep_from_string(s); }, step)) {
    return false;
  }
  return each_camera_now(*this, node, msg, [step](mtpdevice_t& mtp) { return mtpdevice_liveview_focus(mtp, step); });
}

bool CameraServer::liveviewPosition(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  int32_t x = 0;
  int32_t y = 0;
  // Both coordinates are required: with X given but Y unreadable the request fails here, so the
  // initial 0 is never sent as half of a position.
  if (!request_s32(msg, MSGPARAM_CameraLiveviewPositionX, x) || !request_s32(msg, MSGPARAM_CameraLiveviewPositionY, y)) {
    return false;
  }
  return each_camera_now(*this, node, msg,
                         [x, y](mtpdevice_t& mtp) { return mtpdevice_liveview_position(mtp, x, y); });
}

bool CameraServer::enableLiveview(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  bool on = false;
  // An unreadable flag fails the request; otherwise the initial false would switch live view off.
  if (!request_bool(msg, GRIDPARAM_Enable, on)) return false;
  return each_camera_now(*this, node, msg, [on](mtpdevice_t& mtp) { return mtpdevice_enable_liveview(mtp, on); });
}

bool CameraServer::enableLiveviewZoom(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  bool on = false;
  if (!request_bool(msg, GRIDPARAM_Enable, on)) return false;
  return each_camera_now(*this, node, msg, [on](mtpdevice_t& mtp) { return mtpdevice_liveview_zoom(mtp, on); });
}

// Passes on the state the request names rather than toggling, so a repeated request asks for the
// same state again.
bool CameraServer::enableLiveviewDOF(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  bool on = false;
  if (!request_bool(msg, GRIDPARAM_Enable, on)) return false;
  return each_camera_now(*this, node, msg, [on](mtpdevice_t& mtp) { return mtpdevice_liveview_dof(mtp, on); });
}

bool CameraServer::liveviewFPS(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  int32_t fps = -1;
  int32_t video_fps = -1;
  bool has_fps = false;
  bool has_video = false;
  // The has_ flags tell a rate that was left out from one that was given; a failure on the first
  // rate ends the request before the second is read.
  if (!request_rate(*this, msg, MSGPARAM_CameraLiveviewFPS, "CameraLiveviewFPS", has_fps, fps) ||
      !request_rate(*this, msg, MSGPARAM_CameraLiveviewVideoFPS, "CameraLiveviewVideoFPS", has_video, video_fps))
    return false;
  // With neither rate there is nothing to set, so the request fails before a camera is visited.
  if (!has_fps && !has_video) return false;
  // A rate left out (-1) stays as it is. A camera without a session keeps
  // none: its next session starts with the default rates.
  return each_camera_now(*this, node, msg, [=](mtpdevice_t& mtp) {
    if (!has_session(mtp)) return false;
    // A request with only a video rate of 15 passes (-1, 15). No result is taken from this call,
    // so the session check alone decides what the camera reports.
    mtpdevice_set_liveview_fps(mtp, has_fps ? fps : -1, has_video ? video_fps : -1);
    return true;
  });
}

}  // namespace ob

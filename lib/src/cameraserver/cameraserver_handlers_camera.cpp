// Requests that act on the selected cameras: connection, captures, power zoom,
// properties, cards, clocks and import.
#include "cameraserver/cameraserver_handlers.h"
#include "ob/core/core_datetime.h"
#include "ob/mtp/mtp_generic.h"

namespace ob {

bool CameraServer::connect(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  return each_camera_now(*this, node, msg, [&](mtpdevice_t& mtp) {
    // The session changes nothing on a connected camera and says false; the
    // requester learns why from the failure reply, and the log says so too.
    if (mtp.connected) {
      mtpdevice_log(mtp, LOGLEVEL_Warning, "Connect refused: the camera is already connected");
      String reason;
      string_printf(reason, "camera already connected: %s", string_cstr(mtp.camera.key));
      noteTaskError(task_mapping(task), reason);
      return false;
    }
    return mtpdevice_connect(mtp);
  });
}

bool CameraServer::disconnect(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  // Queued on the record: a camera that is downloading disconnects once back.
  return each_camera_queued(*this, node, msg, task,
                            [](trdevice_t& device, uint32_t id) { trdevice_disconnect(device, id); });
}

bool CameraServer::shoot(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  int64_t bulb_ms = -1;
  request_s64(msg, GRIDPARAM_BulbTimer, bulb_ms);
  string_t origin;
  string_init(origin);
  request_str(msg, MSGPARAM_PhotoOrigin, origin);
  return each_camera_task(*this, node, msg, task, [&](mtpdevice_t& mtp, uint32_t id) {
    if (mtp.camera.bulb.is_enabled && bulb_ms != -1) {
      allowTaskTime(mtpdevice_capture_bound_ms(mtp, bulb_ms));
      return mtpdevice_capture_bulb(mtp, origin, bulb_ms, TIMEUNIT_Milliseconds, id);
    }
    allowTaskTime(mtpdevice_capture_bound_ms(mtp));
    return mtpdevice_capture(mtp, origin, id);
  });
}

bool CameraServer::autofocus(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  return each_camera_task(*this, node, msg, task,
                          [](mtpdevice_t& mtp, uint32_t id) { return mtpdevice_autofocus(mtp, id); });
}

bool CameraServer::identify(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  return each_camera_task(*this, node, msg, task, [this](mtpdevice_t& mtp, uint32_t id) {
    allowTaskTime(mtpdevice_capture_bound_ms(mtp));
    return mtpdevice_capture_discard(mtp, id);
  });
}

bool CameraServer::enableVideo(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  bool on = false;
  if (!request_bool(msg, GRIDPARAM_Enable, on)) return false;
  return each_camera_task(*this, node, msg, task,
                          [on](mtpdevice_t& mtp, uint32_t id) { return mtpdevice_video(mtp, on, id); });
}

bool CameraServer::setShutterButton(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  uint8_t state = 0;
  if (!request_enum(msg, MSGPARAM_CameraShutterButton, 3,
                    [](const string_t& s) { return CameraShutterButtonState_from_string(s); }, state)) {
    noteError("the request names no known CameraShutterButton state");
    return false;
  }
  return each_camera_queued(*this, node, msg, task, [state](trdevice_t& device, uint32_t id) {
    trdevice_set_shutterbutton(device, id, state);
  });
}

bool CameraServer::powerZoomPosition(msgnode_t& node, const msg_t* msg, cameratask_t* task) {
  int32_t position = 0;
  if (!request_s32(msg, MSGPARAM_CameraPowerZoomPosition, position)) return false;
  return each_camera_task(*this, node, msg, task, [position](mtpdevice_t& mtp, uint32_t id) {
    return mtpdevice_powerzoom_position(mtp, position, id);
  });
}

bool CameraServer::powerZoomDirection(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  uint8_t direction = 0;
  if (!request_enum(msg, MSGPARAM_CameraPowerZoomDirection, 6,
                    [](const string_t& s) { return CameraPowerZoomDirection_from_string(s); }, direction)) {
    return false;
  }
  return each_camera_now(*this, node, msg,
                         [direction](mtpdevice_t& mtp) { return mtpdevice_powerzoom_direction(mtp, direction); });
}

// A camera without a session has no zoom to stop: it did not do it.
bool CameraServer::powerZoomStop(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  return each_camera_now(*this, node, msg,
                         [](mtpdevice_t& mtp) { return has_session(mtp) && mtpdevice_powerzoom_stop(mtp); });
}

bool CameraServer::setProperty(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  uint8_t type = 0;
  string_t value;
  if (!request_enum(msg, MSGPARAM_CameraPropertyType, CAMERA_NUM_PROPERTIES,
                    [](const string_t& s) { return CameraPropertyType_from_string(s); }, type) ||
      !request_str(msg, MSGPARAM_CameraPropertyValue, value)) {
    return false;
  }
  return each_camera_now(*this, node, msg,
                         [&](mtpdevice_t& mtp) { return mtpdevice_set_camera_property(mtp, type, value); });
}

bool CameraServer::incrementProperty(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  uint8_t type = 0;
  int32_t step = 0;
  if (!request_enum(msg, MSGPARAM_CameraPropertyType, CAMERA_NUM_PROPERTIES,
                    [](const string_t& s) { return CameraPropertyType_from_string(s); }, type) ||
      !request_s32(msg, MSGPARAM_CameraPropertyStep, step)) {
    return false;
  }
  return each_camera_now(*this, node, msg,
                         [&](mtpdevice_t& mtp) { return mtpdevice_increment_property(mtp, type, step); });
}

// A camera without a session or without a card has nothing formatted.
bool CameraServer::format(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  return each_camera_now(*this, node, msg, [](mtpdevice_t& mtp) {
    if (!has_session(mtp)) return false;
    if (mtp.camera.num_cards == 0) {
      mtpdevice_note_failure(mtp, "no memory card to format");
      return false;
    }
    return mtpdevice_format_cards(mtp);
  });
}

bool CameraServer::syncClocks(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  int64_t offset = 0;
  if (!request_s64(msg, MSGPARAM_CameraDateTimeOffset, offset)) return false;
  return each_camera_now(*this, node, msg,
                         [offset](mtpdevice_t& mtp) { return mtpdevice_set_clock(mtp, offset, TIMEUNIT_Milliseconds); });
}

bool CameraServer::checkClocks(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  return each_camera_now(*this, node, msg, [](mtpdevice_t& mtp) { return mtpdevice_read_clock(mtp); });
}

// The import runs over the coming passes. A camera without a session is left
// out (named when it was the one selected); a connected one that cannot
// start it now (busy) fails the request with why.
bool CameraServer::importPhotos(msgnode_t& node, const msg_t* msg, cameratask_t*) {
  bool ok = true;
  uint32_t importing = 0;
  const bool ran = each_camera_now(*this, node, msg, [&](mtpdevice_t& mtp) {
    if (!takes_part(*this, msg, mtp, nullptr, ok)) return true;
    ++importing;
    return mtpdevice_begin_import(mtp);
  });
  // Only the cameras with a session took part.
  noteCameras(importing);
  return ran && ok;
}

}  // namespace ob

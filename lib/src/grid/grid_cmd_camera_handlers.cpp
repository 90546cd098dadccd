// Received camera commands: each handler reads the request back and issues the
// same command here through its grid task, so the answer to the requester waits
// for this computer's camera threads. A request that would do nothing (a
// missing value, an unknown enumeration name, a camera no camera thread here
// or at a peer can reach) fails with a reply naming what was wrong.
#include "grid_cmd_handlers.h"

#include <vector>

#include "grid_command.h"
#include "ob/camera/camera_camera.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_stringarray.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid_commands.h"

using ob::CameraSelection;

namespace {

// Why a request's camera selection could not be read.
String selection_error(const msgdata_t* root) {
  String error, text;
  if (root == nullptr || !msgdata_find_str(root, nullptr, MSGPARAM_CameraSelection, text)) {
    error = "missing CameraSelection";
    return error;
  }
  switch (CameraSelectionMode_from_string(text)) {
    case CAMERASELECTIONMODE_Single:
      if (!msgdata_find_str(root, nullptr, MSGPARAM_CameraKey, text)) {
        error = "missing CameraKey";
      } else {
        grid_handler_error(error, "unknown camera", text);
      }
      break;
    case CAMERASELECTIONMODE_Multiple: error = "none of the selected cameras is known"; break;
    case CAMERASELECTIONMODE_Group: error = "missing CameraGroup"; break;
    default: grid_handler_error(error, "unknown camera selection", text); break;
  }
  return error;
}

void not_connected(String& error, int64_t cameraId) {
  grid_handler_error(error, "camera is not connected",
                     ob::SchemaContext(true).getCameraKeyById(ob::CameraId(cameraId)));
}

// A camera command for one camera goes only to a camera thread that has it:
// a camera that is gone, or whose computer is not reachable from here, fails.
bool camera_is_reachable(grid_t& grid, const CameraSelection& s, String& error) {
  if (s.mode != CAMERASELECTIONMODE_Single) return true;
  const ob::CameraRecord camera = ob::SchemaContext(true).getCamera(ob::CameraId(s.cameraId));
  const gridnode_t* owner = grid_find_node_by_camera(grid, s.cameraId);
  if (camera.status != CAMERASTATUS_Absent && camera.status != CAMERASTATUS_Lost && owner != nullptr &&
      owner->dst_id != 0)
    return true;
  not_connected(error, s.cameraId);
  return false;
}

// Whether the cameras a request reached are counted here: for the requests of
// this computer (the API, scripts). A peer's request is one part of its
// sender's count, which takes in every computer's cameras, so a computer
// without cameras never fails it.
bool counts_cameras(const grid_t& grid, const CameraSelection& s) {
  const gridnode_t* from = grid.handler_requestnode;
  return s.mode != CAMERASELECTIONMODE_Single && (from == nullptr || !from->is_network);
}

// A peer's request counted by its sender: the reply says how many of this
// computer's cameras took part.
bool reports_cameras(const grid_t& grid, const CameraSelection& s) {
  const gridnode_t* from = grid.handler_requestnode;
  return s.mode != CAMERASELECTIONMODE_Single && from != nullptr && from->is_network;
}

bool write_cameras_reached(grid_t& grid, msgbuilder_t& b, uint32_t mapping, String&) {
  auto found = grid.task_cameras.find(mapping);
  return msgbuilder_add_u32(b, GRIDPARAM_CamerasReached, found != grid.task_cameras.end() ? found->second : 0);
}

bool selects_no_camera(grid_t& grid, const CameraSelection& s) {
  std::vector<int64_t> ids;
  grid_camera_ids(grid, s, ids);
  return ids.empty();
}

// A command with a camera selection: `issue` reads the other values and issues
// the command, or sets `error` to what was wrong. A camera command (`camera`)
// must also reach a camera: a Single camera's request issued to no camera
// thread fails, and so does a Group, Multiple or All request of this computer
// that reached no present camera on any node (for an engagement or an import,
// no connected one; for a timed release, none with a trigger index).
template <class Issue>
bool with_cameras(grid_t& grid, const msg_t* request, gridtask_t* task, bool camera, Issue&& issue) {
  const msgdata_t* root = msg_data(request);
  CameraSelection s;
  String error;
  if (root == nullptr || !grid_read_camera_selection(grid, root, s)) {
    error = selection_error(root);
  } else if (!camera || camera_is_reachable(grid, s, error)) {
    const uint32_t parts = task->num_pending;
    const bool counted = camera && counts_cameras(grid, s);
    const bool reported = camera && reports_cameras(grid, s);
    const uint16_t id = msg_id(request);
    grid.count_cameras = counted || reported;
    grid.count_connected = id == GRIDMSG_EngageLatch || id == GRIDMSG_ImportPhotos;
    grid.count_triggerable = id == GRIDMSG_EngageTrigger;
    // A request only the grid carries out would change no row when its
    // selection holds no camera: it goes to no one.
    if (!camera && counts_cameras(grid, s) && selects_no_camera(grid, s)) {
      error = "no camera took part";
    } else {
      issue(root, s, error);
    }
    grid.count_cameras = grid.count_connected = grid.count_triggerable = false;
    if (camera && string_is_empty(error) && s.mode == CAMERASELECTIONMODE_Single && task->num_pending == parts)
      not_connected(error, s.cameraId);
    const uint32_t mapping = task_mapping(task);
    if (counted && string_is_empty(error)) {
      if (task->num_pending == parts) {
        // Sent to no one: nothing will take part.
        error = "no camera took part";
      } else {
        // Decided once every part has answered, by the cameras they say took
        // part (this computer's camera threads among them).
        grid.task_cameras[mapping] = 0;
        grid_finish_with_task(grid, [mapping](grid_t& g, String& why) {
          auto found = g.task_cameras.find(mapping);
          if (found != g.task_cameras.end() && found->second > 0) return true;
          why = "no camera took part";
          return false;
        });
      }
    }
    if (reported && string_is_empty(error)) {
      // The sum of this computer's camera threads' answers.
      grid.task_cameras[mapping] = 0;
      grid.task_replies[mapping] = write_cameras_reached;
    }
  }
  return grid_handler_finish(grid, task, error);
}

// A command for every node, without a selection.
template <class Issue>
bool without_selection(grid_t& grid, const msg_t* request, gridtask_t* task, Issue&& issue) {
  const msgdata_t* root = msg_data(request);
  String error;
  if (root == nullptr) {
    error = "missing values";
  } else {
    issue(root, error);
  }
  return grid_handler_finish(grid, task, error);
}

// An enumeration name that converted to no value (`valid` false) is an error
// naming it.
bool known_name(String& error, bool valid, const char* what, const string_t& name) {
  if (!valid) grid_handler_error(error, what, name);
  return valid;
}

// Requests only the grid carries out (names, groups, orientations, indices).
#define GRID_HANDLER(name, ...)                                                                                \
  bool name(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {                               \
    return with_cameras(grid, request, task, false,                                                            \
                        [&](const msgdata_t* root, const CameraSelection& s, String& error) __VA_ARGS__);      \
  }

// Requests the camera threads carry out.
#define CAMERA_HANDLER(name, ...)                                                                              \
  bool name(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {                               \
    return with_cameras(grid, request, task, true,                                                             \
                        [&](const msgdata_t* root, const CameraSelection& s, String& error) __VA_ARGS__);      \
  }

#define PLAIN_CAMERA_HANDLER(name, task_fn) \
  CAMERA_HANDLER(name, {                    \
    (void)root;                             \
    (void)error;                            \
    task_fn(grid, s);                       \
  })

PLAIN_CAMERA_HANDLER(on_connect, grid_task_connect)
PLAIN_CAMERA_HANDLER(on_disconnect, grid_task_disconnect)
PLAIN_CAMERA_HANDLER(on_autofocus, grid_task_autofocus)
PLAIN_CAMERA_HANDLER(on_identify, grid_task_identify)
PLAIN_CAMERA_HANDLER(on_format, grid_task_format)
PLAIN_CAMERA_HANDLER(on_check_clocks, grid_task_check_clocks)
PLAIN_CAMERA_HANDLER(on_power_zoom_stop, grid_task_power_zoom_stop)
PLAIN_CAMERA_HANDLER(on_engage_trigger, grid_task_engage_trigger)
PLAIN_CAMERA_HANDLER(on_import_photos, grid_task_import_photos)

#define ENABLE_HANDLER(name, task_fn)                                         \
  CAMERA_HANDLER(name, {                                                      \
    bool enable = false;                                                      \
    if (!msgdata_find_bool(root, nullptr, GRIDPARAM_Enable, enable)) {       \
      grid_handler_missing(error, "Enable");                                               \
      return;                                                                 \
    }                                                                         \
    task_fn(grid, s, enable);                                                 \
  })

ENABLE_HANDLER(on_enable_liveview, grid_task_enable_liveview)
ENABLE_HANDLER(on_enable_liveview_zoom, grid_task_enable_liveview_zoom)
ENABLE_HANDLER(on_enable_liveview_dof, grid_task_enable_liveview_dof)
ENABLE_HANDLER(on_enable_video, grid_task_enable_video)

GRID_HANDLER(on_rename_camera, {
  String name;
  if (s.mode != CAMERASELECTIONMODE_Single) {
    error = "a camera is renamed by a Single selection";
    return;
  }
  if (!msgdata_find_str(root, nullptr, MSGPARAM_CameraName, name)) return grid_handler_missing(error, "CameraName");
  grid_task_rename_camera(grid, s.cameraId, name);
})

CAMERA_HANDLER(on_shoot, {
  (void)error;
  int64_t bulb = -1;
  String origin;
  msgdata_find_s64(root, nullptr, GRIDPARAM_BulbTimer, bulb);
  msgdata_find_str(root, nullptr, MSGPARAM_PhotoOrigin, origin);
  grid_task_shoot(grid, s, bulb, origin);
})

CAMERA_HANDLER(on_liveview_focus, {
  String step;
  if (!msgdata_find_str(root, nullptr, MSGPARAM_CameraLiveviewFocusStep, step))
    return grid_handler_missing(error, "CameraLiveviewFocusStep");
  const CameraFocusStep value = CameraFocusStep_from_string(step);
  if (!known_name(error, CameraFocusStep_is_valid(value), "unknown focus step", step)) return;
  grid_task_liveview_focus(grid, s, value);
})

CAMERA_HANDLER(on_liveview_position, {
  int32_t x = 0, y = 0;
  if (!msgdata_find_s32(root, nullptr, MSGPARAM_CameraLiveviewPositionX, x) ||
      !msgdata_find_s32(root, nullptr, MSGPARAM_CameraLiveviewPositionY, y))
    return grid_handler_missing(error, "CameraLiveviewPositionX or CameraLiveviewPositionY");
  grid_task_liveview_position(grid, s, x, y);
})

CAMERA_HANDLER(on_set_property, {
  String type_name, value;
  if (!msgdata_find_str(root, nullptr, MSGPARAM_CameraPropertyType, type_name) ||
      !msgdata_find_str(root, nullptr, MSGPARAM_CameraPropertyValue, value))
    return grid_handler_missing(error, "CameraPropertyType or CameraPropertyValue");
  const CameraPropertyType type = CameraPropertyType_from_string(type_name);
  if (!known_name(error, CameraPropertyType_is_valid(type), "unknown camera property type", type_name)) return;
  grid_task_set_property(grid, s, type, value);
})

CAMERA_HANDLER(on_sync_clocks, {
  int64_t offset = 0;
  if (!msgdata_find_s64(root, nullptr, MSGPARAM_CameraDateTimeOffset, offset))
    return grid_handler_missing(error, "CameraDateTimeOffset");
  grid_task_sync_clocks(grid, s, offset);
})

CAMERA_HANDLER(on_liveview_fps, {
  // Each rate is optional, and one that is there is in range whatever type
  // it came in: never read as missing because it does not fit 32 signed bits.
  int64_t fps = -1, video = -1;
  const bool has_fps = msgdata_find(root, nullptr, MSGPARAM_CameraLiveviewFPS) != nullptr;
  const bool has_video = msgdata_find(root, nullptr, MSGPARAM_CameraLiveviewVideoFPS) != nullptr;
  if (!has_fps && !has_video) return grid_handler_missing(error, "CameraLiveviewFPS or CameraLiveviewVideoFPS");
  if (has_fps && !grid_handler_number(error, root, MSGPARAM_CameraLiveviewFPS, "CameraLiveviewFPS", 0,
                                      CAMERA_MAX_LIVEVIEW_FPS, fps))
    return;
  if (has_video && !grid_handler_number(error, root, MSGPARAM_CameraLiveviewVideoFPS, "CameraLiveviewVideoFPS", 0,
                                        CAMERA_MAX_LIVEVIEW_FPS, video))
    return;
  grid_task_set_liveview_fps(grid, s, int32_t(fps), int32_t(video));
})

CAMERA_HANDLER(on_set_shutter_button, {
  String name;
  if (!msgdata_find_str(root, nullptr, MSGPARAM_CameraShutterButton, name))
    return grid_handler_missing(error, "CameraShutterButton");
  const CameraShutterButtonState state = CameraShutterButtonState_from_string(name);
  if (!known_name(error, CameraShutterButtonState_is_valid(state), "unknown shutter button state", name)) return;
  grid_task_set_shutter_button(grid, s, state);
})

GRID_HANDLER(on_set_camera_group, {
  // A Group selection names its group with the first CameraGroup; the new
  // name is the one after it.
  const msgdata_t* cursor = nullptr;
  String group;
  if (s.mode == CAMERASELECTIONMODE_Group && !msgdata_find_str(root, &cursor, MSGPARAM_CameraGroup, group))
    return grid_handler_missing(error, "CameraGroup");
  const msgdata_t* first = cursor;
  if (!msgdata_find_str(root, &cursor, MSGPARAM_CameraGroup, group) || (first != nullptr && cursor == first))
    return grid_handler_missing(error, "CameraGroup");
  grid_task_set_camera_group(grid, s, group);
})

GRID_HANDLER(on_set_camera_orientation, {
  String name;
  if (!msgdata_find_str(root, nullptr, MSGPARAM_CameraOrientation, name))
    return grid_handler_missing(error, "CameraOrientation");
  const Orientation orientation = Orientation_from_string(name);
  if (!known_name(error, Orientation_is_valid(orientation), "unknown orientation", name)) return;
  grid_task_set_camera_orientation(grid, s, orientation);
})

// A camera's trigger index is the latch it waits on in a timed release; -1
// leaves it out.
GRID_HANDLER(on_set_camera_trigger_index, {
  int64_t index = 0;
  if (!grid_handler_number(error, root, MSGPARAM_CameraTriggerIndex, "CameraTriggerIndex", RANGE_NO_TRIGGER_INDEX,
                           VOCAB_NUM_LATCHES - 1, index))
    return;
  grid_task_set_camera_trigger_index(grid, s, static_cast<int32_t>(index));
})

CAMERA_HANDLER(on_increment_property, {
  String type_name;
  int32_t step = 0;
  if (!msgdata_find_str(root, nullptr, MSGPARAM_CameraPropertyType, type_name) ||
      !msgdata_find_s32(root, nullptr, MSGPARAM_CameraPropertyStep, step))
    return grid_handler_missing(error, "CameraPropertyType or CameraPropertyStep");
  const CameraPropertyType type = CameraPropertyType_from_string(type_name);
  if (!known_name(error, CameraPropertyType_is_valid(type), "unknown camera property type", type_name)) return;
  grid_task_increment_property(grid, s, type, step);
})

CAMERA_HANDLER(on_power_zoom_position, {
  int32_t position = 0;
  if (!msgdata_find_s32(root, nullptr, MSGPARAM_CameraPowerZoomPosition, position))
    return grid_handler_missing(error, "CameraPowerZoomPosition");
  grid_task_power_zoom_position(grid, s, position);
})

CAMERA_HANDLER(on_power_zoom_direction, {
  String name;
  if (!msgdata_find_str(root, nullptr, MSGPARAM_CameraPowerZoomDirection, name))
    return grid_handler_missing(error, "CameraPowerZoomDirection");
  const CameraPowerZoomDirection direction = CameraPowerZoomDirection_from_string(name);
  if (!known_name(error, CameraPowerZoomDirection_is_valid(direction), "unknown power zoom direction", name)) return;
  grid_task_power_zoom_direction(grid, s, direction);
})

// The latch a request names, one of those every computer has.
bool latch_index(String& error, const msgdata_t* root, int32_t& latch) {
  int64_t index = 0;
  if (!grid_handler_number(error, root, MSGPARAM_CameraLatchIndex, "CameraLatchIndex", 0, VOCAB_NUM_LATCHES - 1, index))
    return false;
  latch = static_cast<int32_t>(index);
  return true;
}

CAMERA_HANDLER(on_engage_latch, {
  int32_t latch = 0;
  if (latch_index(error, root, latch)) grid_task_engage_latch(grid, s, latch);
})

bool on_detect_cameras(grid_t& grid, gridnode_t&, const msg_t*, gridtask_t* task) {
  grid_detect_cameras(grid);
  grid_task_done(grid, task, true);
  return true;
}

// Releases and cancels go to every node: which cameras wait on a latch is the
// camera threads' own state, and each says in its log when none of its
// cameras did. They fail only for a latch index or interval out of range.
bool on_release_latch(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  return without_selection(grid, request, task, [&](const msgdata_t* root, String& error) {
    int32_t latch = 0;
    if (latch_index(error, root, latch)) grid_release_latch(grid, latch);
  });
}

bool on_cancel_latch(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  return without_selection(grid, request, task, [&](const msgdata_t* root, String& error) {
    int32_t latch = 0;
    if (latch_index(error, root, latch)) grid_task_cancel_latch(grid, latch);
  });
}

bool on_release_trigger(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  return without_selection(grid, request, task, [&](const msgdata_t* root, String& error) {
    int64_t interval = 0;
    if (grid_handler_number(error, root, MSGPARAM_CameraTriggerInterval, "CameraTriggerInterval", 0,
                            VOCAB_MAX_TRIGGER_INTERVAL_MS, interval))
      grid_release_trigger(grid, static_cast<int32_t>(interval));
  });
}

bool on_cancel_trigger(grid_t& grid, gridnode_t&, const msg_t*, gridtask_t* task) {
  grid_cancel_trigger(grid);
  return grid_handler_finish(grid, task, String());
}

// The query of API clients: the selected cameras' full records, each with this
// computer's address when it belongs to this computer's camera thread.
bool on_get_camera(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  CameraSelection s;
  if (msg_data(request) == nullptr || !grid_read_camera_selection(grid, msg_data(request), s)) {
    grid_task_fail(grid, task, selection_error(msg_data(request)));
    return false;
  }
  std::vector<int64_t> ids;
  grid_camera_ids(grid, s, ids);
  // A group no camera is in names nothing the program knows.
  if (ids.empty() && s.mode == CAMERASELECTIONMODE_Group) {
    String error;
    grid_handler_error(error, "unknown camera group", s.groupName);
    grid_task_fail(grid, task, error);
    return false;
  }
  const int64_t local = grid_local_node_id(grid);
  ob::SchemaContext schema(true);
  return grid_answer(grid, request, task, 0, [&](msgbuilder_t& b) {
    if (!msgbuilder_begin(b, MSGPARAM_CameraInfo, MSGDATATYPE_Array)) return false;
    for (int64_t id : ids) {
      if (!msgbuilder_begin(b, MSGPARAM_CameraInfo, MSGDATATYPE_Object) ||
          !grid_write_camera(b, id, GRID_AllCameraFlags, GRID_AllProperties, GRID_AllProperties))
        return false;
      const int64_t owner = schema.findNodeIdByCameraId(ob::CameraId(id)).value;
      if (owner > 0 && owner == local && !string_is_empty(grid.local_address) &&
          !msgbuilder_add_str(b, GRIDPARAM_NodeKey, grid.local_address))
        return false;
      if (!msgbuilder_end(b, nullptr)) return false;
    }
    return msgbuilder_end(b, nullptr);
  });
}

}  // namespace

void grid_install_camera_handlers(grid_t& grid) {
  const struct {
    uint16_t id;
    gridrequest_fn fn;
  } rows[] = {
      {GRIDMSG_RenameCamera, on_rename_camera},
      {GRIDMSG_DetectCameras, on_detect_cameras},
      {GRIDMSG_Connect, on_connect},
      {GRIDMSG_Disconnect, on_disconnect},
      {GRIDMSG_Shoot, on_shoot},
      {GRIDMSG_Autofocus, on_autofocus},
      {GRIDMSG_Identify, on_identify},
      {GRIDMSG_LiveviewFocus, on_liveview_focus},
      {GRIDMSG_LiveviewPosition, on_liveview_position},
      {GRIDMSG_EnableLiveview, on_enable_liveview},
      {GRIDMSG_EnableLiveviewZoom, on_enable_liveview_zoom},
      {GRIDMSG_EnableLiveviewDOF, on_enable_liveview_dof},
      {GRIDMSG_EnableVideo, on_enable_video},
      {GRIDMSG_SetProperty, on_set_property},
      {GRIDMSG_Format, on_format},
      {GRIDMSG_SyncClocks, on_sync_clocks},
      {GRIDMSG_CheckClocks, on_check_clocks},
      {GRIDMSG_LiveviewFPS, on_liveview_fps},
      {GRIDMSG_SetShutterButton, on_set_shutter_button},
      {GRIDMSG_SetCameraGroup, on_set_camera_group},
      {GRIDMSG_SetCameraOrientation, on_set_camera_orientation},
      {GRIDMSG_SetCameraTriggerIndex, on_set_camera_trigger_index},
      {GRIDMSG_IncrementProperty, on_increment_property},
      {GRIDMSG_GetCamera, on_get_camera},
      {GRIDMSG_PowerZoomPosition, on_power_zoom_position},
      {GRIDMSG_PowerZoomDirection, on_power_zoom_direction},
      {GRIDMSG_PowerZoomStop, on_power_zoom_stop},
      {GRIDMSG_EngageLatch, on_engage_latch},
      {GRIDMSG_ReleaseLatch, on_release_latch},
      {GRIDMSG_CancelLatch, on_cancel_latch},
      {GRIDMSG_EngageTrigger, on_engage_trigger},
      {GRIDMSG_ReleaseTrigger, on_release_trigger},
      {GRIDMSG_CancelTrigger, on_cancel_trigger},
      {GRIDMSG_ImportPhotos, on_import_photos},
  };
  for (const auto& row : rows) grid_set_request_handler(grid, row.id, row.fn);
}

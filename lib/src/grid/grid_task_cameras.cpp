// Grid tasks on camera metadata: names, groups, orientations and trigger
// indices, kept in this computer's rows and told to the other computers.
#include <vector>

#include "grid_command.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using ob::CameraSelection;
using ob::SchemaContext;

namespace {

// One metadata column of every selected camera in one transaction, the command
// to the other computers, then the announcements.
template <class Bind, class Write>
void set_metadata(grid_t& grid, const CameraSelection& s, ob::DbStatement& st, uint16_t id, Bind&& bind,
                  Write&& write) {
  if (!s.isValid()) return;
  std::vector<int64_t> ids;
  grid_camera_ids(grid, s, ids);
  if (st.isPrepared()) {
    SchemaContext schema(true);
    ob::DbTransaction tr = schema.beginTransaction();
    bool ok = true;
    for (int64_t camera : ids) {
      ob::DbOperation op = st.operation();
      bind(op);
      op.bindInt64(2, camera);
      ok = tr.run(op) && ok;
    }
    if (ok) tr.commit();
  }
  // A name, group or orientation given here to another computer's camera (or
  // one on no computer now) is kept here over that computer's older copy until
  // a record of its shows it taken.
  if (id == GRIDMSG_RenameCamera || id == GRIDMSG_SetCameraGroup || id == GRIDMSG_SetCameraOrientation)
    for (int64_t camera : ids) {
      const gridnode_t* owner = grid_find_node_by_camera(grid, camera);
      if (camera > 0 && (owner == nullptr || !owner->is_local)) grid.camera_names_unsent.insert(camera);
    }
  // Kept here whatever the others say; of them only the computers holding a
  // selected camera have a say in the reply.
  std::vector<int64_t> holders;
  {
    SchemaContext schema(true);
    for (int64_t camera : ids) holders.push_back(schema.findNodeIdByCameraId(ob::CameraId(camera)).value);
  }
  grid_issue(
      grid, id, [&](msgbuilder_t& b) { return grid_write_camera_selection(grid, b, s) && write(b); },
      [&](msg_t* msg) { grid_broadcast_to_holders(grid, msg, holders); });
  for (int64_t camera : ids)
    if (camera > 0) grid_publish_camera_updated(grid, camera, CAMERAUPDATEFLAG_Metadata, 0, 0, true);
}

}  // namespace

void grid_task_rename_camera(grid_t& grid, int64_t cameraId, const string_t& name) {
  if (!OB_ASSERT(cameraId > 0)) return;
  const String key = SchemaContext(true).getCameraKeyById(ob::CameraId(cameraId));
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "renaming camera \"%s\" to: %s", log_cut(key).c_str(),
             log_cut(name).c_str());
  CameraSelection single;
  single.mode = CAMERASELECTIONMODE_Single;
  single.cameraId = cameraId;
  set_metadata(
      grid, single, grid.statements.update_camera_name, GRIDMSG_RenameCamera,
      [&](ob::DbOperation& op) { op.bindText(1, name); },
      [&](msgbuilder_t& b) { return msgbuilder_add_str(b, MSGPARAM_CameraName, name); });
}

void grid_task_set_camera_group(grid_t& grid, const CameraSelection& s, const string_t& group) {
  set_metadata(
      grid, s, grid.statements.update_camera_group, GRIDMSG_SetCameraGroup,
      [&](ob::DbOperation& op) { op.bindText(1, group); },
      [&](msgbuilder_t& b) { return msgbuilder_add_str(b, MSGPARAM_CameraGroup, group); });
}

void grid_task_set_camera_orientation(grid_t& grid, const CameraSelection& s, uint8_t orientation) {
  const String name(Orientation_to_string(static_cast<Orientation>(orientation)));
  set_metadata(
      grid, s, grid.statements.update_camera_orientation, GRIDMSG_SetCameraOrientation,
      [&](ob::DbOperation& op) { op.bindText(1, name); },
      [&](msgbuilder_t& b) { return msgbuilder_add_str(b, MSGPARAM_CameraOrientation, name); });
}

void grid_task_set_camera_trigger_index(grid_t& grid, const CameraSelection& s, int32_t index) {
  set_metadata(
      grid, s, grid.statements.update_camera_trigger_index, GRIDMSG_SetCameraTriggerIndex,
      [&](ob::DbOperation& op) { op.bindInt(1, index); },
      [&](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraTriggerIndex, index); });
}

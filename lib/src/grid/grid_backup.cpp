// Photo backup: the backup status of every photos row, the queue that hands
// one photo at a time to the backup node, and the Backup and CancelBackup
// handlers.
#include <string>
#include <vector>

#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using ob::PhotoRecord;
using ob::SchemaContext;

namespace {

// Builds Backup for the photo (with the file values when it is saved here) and
// sends it; `built` tells whether the message could be made at all.
bool send_backup(grid_t& grid, gridnode_t* node, const PhotoRecord& p, bool with_file, bool& built) {
  ob::PhotoSelection single;
  single.mode = PHOTOSELECTIONMODE_Single;
  single.photoId = p.id.value;
  msgbuilder_t& b = grid.builder;
  msgbuilder_lock(b);
  msg_t* msg = nullptr;
  built = grid_msg_begin(grid, b, GRIDMSG_Backup) && grid_write_photo_selection(grid, b, single);
  if (built && with_file)
    built = msgbuilder_add_str(b, MSGPARAM_PhotoFilename, p.filename) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoComputedName, p.computed_name) &&
            msgbuilder_add_str(b, MSGPARAM_BackupPath, grid.options.backup_path) &&
            msgbuilder_add_bool(b, MSGPARAM_OverwriteBackup, grid.options.overwrite_backup);
  built = built && grid_msg_end(grid, b, MSGTYPE_Request, &msg);
  const bool sent = built && grid_send(grid, node, msg);
  msgbuilder_unlock(b);
  return sent;
}

std::vector<int64_t> ids_of(ob::DbStatement& statement) {
  std::vector<int64_t> ids;
  if (!statement.isPrepared()) return ids;
  ob::DbOperation op = statement.operation();
  for (;;) {
    ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != ob::DbOperation::Row) break;
    if (op.columnInt64(0).isValid()) ids.push_back(op.columnInt64(0).value());
  }
  return ids;
}

}  // namespace

void grid_set_backup_status(grid_t& grid, int64_t photoId, uint8_t status, bool publish) {
  ob::DbStatement& st = grid.statements.update_photo_backup_status;
  if (photoId <= 0 || !BackupStatus_is_valid(status) || !st.isPrepared()) return;
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  ob::DbOperation op = st.operation();
  op.bindText(1, BackupStatus_to_string(static_cast<BackupStatus>(status)));
  op.bindInt64(2, photoId);
  if (!tr.run(op) || !tr.commit()) return;
  grid_publish_photo_updated(grid, photoId, publish);
}

bool grid_backup_folder_is_valid(const string_t& folder) {
  return string_length(folder) > 0 && string_cstr(folder)[0] == '/';
}

bool grid_queue_backup(grid_t& grid, int64_t photoId) {
  if (photoId <= 0) return true;
  const PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid() || p.location != PHOTOLOCATION_LocalDisk ||
      (p.backup_status != BACKUPSTATUS_None && p.backup_status != BACKUPSTATUS_Failed))
    return true;
  // Its copy would fail at once: the photo keeps its status, the caller says why.
  if (p.is_saved && !grid_backup_folder_is_valid(grid.options.backup_path)) return false;
  uint8_t status = BACKUPSTATUS_Pending;
  if (!p.is_saved) {
    // The computer that holds the file backs it up; this one only asks.
    gridnode_t* node = grid_find_node(grid, p.node_id.value);
    bool built = false;
    if (node != nullptr && !grid_is_local(node) && !grid_is_local_node_id(grid, node->nodeId))
      send_backup(grid, node, p, false, built);
    if (!built) status = BACKUPSTATUS_Failed;
  }
  grid_set_backup_status(grid, photoId, status, true);
  return true;
}

bool grid_task_backup(grid_t& grid, const ob::PhotoSelection& selection, String* error) {
  std::vector<int64_t> ids;
  grid_photo_ids(grid, selection, ids);
  size_t refused = 0;
  for (int64_t id : ids)
    if (!grid_queue_backup(grid, id)) ++refused;
  if (refused == 0) return true;
  const String& folder = grid.options.backup_path;
  const char* reason = string_is_empty(folder) ? "no backup folder is set" : "the backup folder is not absolute";
  log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "backup directory not valid, %s; %zu photos not backed up: %s", reason,
             refused, log_cut(folder).c_str());
  if (error != nullptr) *error = String((std::string("backup directory not valid, ") + reason).c_str());
  return false;
}

void grid_start_backup(grid_t& grid, int64_t photoId) {
  if (grid.backup_node == nullptr) return;  // stays Pending until there is one
  const PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid()) return;
  bool built = false;
  if (send_backup(grid, grid.backup_node, p, p.is_saved, built))
    grid_set_backup_status(grid, photoId, BACKUPSTATUS_InProgress, true);
}

void grid_update_backup(grid_t& grid) {
  const uint64_t photos = ob::DbConnection::tableGeneration("photos");
  const int64_t now = time_ticks();
  gridbackuplook_t& look = grid.backup_look;
  const bool again = look.again_at != 0 && now >= look.again_at;
  if (look.looked && look.photos == photos && look.node == grid.backup_node && !again) return;
  // Taken before the query: a commit meanwhile is seen at the next tick.
  look = gridbackuplook_t{true, photos, grid.backup_node, 0};
  const std::vector<int64_t> next = ids_of(grid.statements.select_next_backup);
  if (next.empty()) return;
  grid_start_backup(grid, next.front());
  // A start commits its status, which is a change; one that did not start is
  // tried again a second later.
  look.again_at = now + time_to_ticks(1, TIMEUNIT_Seconds);
}

void grid_backup_reply(grid_t& grid, int64_t photoId, gridnode_t& node, const msg_t* reply) {
  const uint8_t status = msg_is_nack(reply) ? BACKUPSTATUS_Failed : BACKUPSTATUS_Complete;
  // A peer's success only says that it queued the photo; the status its own
  // backup reaches comes with its photo events.
  grid_set_backup_status(grid, photoId, status, !node.is_network);
}

void grid_cancel_backup(grid_t& grid) {
  msgbuilder_lock(grid.builder);
  msg_t* msg = nullptr;
  if (grid_msg_begin(grid, grid.builder, GRIDMSG_CancelBackup) &&
      msgbuilder_add_str(grid.builder, MSGPARAM_PhotoSelection, PhotoSelectionMode_to_string(PHOTOSELECTIONMODE_All)) &&
      grid_msg_end(grid, grid.builder, MSGTYPE_Request, &msg)) {
    for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
      gridnode_t* node = *array_at(grid.nodes, i);
      if (!grid_is_local(node) && node->is_network) grid_send(grid, node, msg);
    }
  }
  msgbuilder_unlock(grid.builder);
  const std::vector<int64_t> pending = ids_of(grid.statements.select_pending_backups);
  if (pending.empty()) return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "cancelled %zu pending photo backup", pending.size());
  for (int64_t id : pending) grid_set_backup_status(grid, id, BACKUPSTATUS_None, true);
}

void grid_task_cancel_backup(grid_t& grid) { grid_cancel_backup(grid); }

void grid_reset_backups(grid_t& grid) {
  grid.backup_look = gridbackuplook_t{};
  ob::DbStatement& st = grid.statements.reset_stuck_backups;
  if (!st.isPrepared()) return;
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  ob::DbOperation op = st.operation();
  if (tr.run(op)) tr.commit();
}

// --- wire ---------------------------------------------------------------------------------

bool grid_handle_backup_request(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  ob::PhotoSelection s;
  const bool ok = grid_read_photo_selection(grid, msg_data(request), s) && s.mode == PHOTOSELECTIONMODE_Single;
  if (!ok) {
    grid_task_fail(grid, task, "a photo is backed up by a Single selection of a photo known here"_str);
    return false;
  }
  String error;
  if (!grid_task_backup(grid, s, &error)) {
    grid_task_fail(grid, task, error);
    return false;
  }
  grid_task_done(grid, task, true);
  return true;
}

bool grid_handle_cancel_backup_request(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  ob::PhotoSelection s;
  const bool ok = grid_read_photo_selection(grid, msg_data(request), s) && s.mode == PHOTOSELECTIONMODE_All;
  if (!ok) {
    grid_task_fail(grid, task, "backups are cancelled by an All photo selection"_str);
    return false;
  }
  grid_task_cancel_backup(grid);
  grid_task_done(grid, task, true);
  return true;
}

void grid_handle_backup_reply(grid_t& grid, gridnode_t& node, const msg_t* reply) {
  ob::PhotoSelection s;
  if (grid_read_photo_selection(grid, msg_data(reply), s) && s.mode == PHOTOSELECTIONMODE_Single)
    grid_backup_reply(grid, s.photoId, node, reply);
}

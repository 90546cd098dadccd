// Photo backup: the backup status of every photos row, the queue that hands
// one photo at a time to the backup node, and the Backup and CancelBackup
// handlers.
#include <string>
#include <vector>

#include "grid_command.h"
#include "grid_photo_file.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_path.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/image/image_photofile.h"

using ob::PhotoRecord;
using ob::SchemaContext;

namespace {

// Builds Backup for the photo (with the file values when it is saved here) and
// sends it; `built` tells whether the message could be made at all.
bool send_backup(grid_t& grid, gridnode_t* node, const PhotoRecord& p, const string_t* name, bool& built) {
  ob::PhotoSelection single;
  single.mode = PHOTOSELECTIONMODE_Single;
  single.photoId = p.id.value;
  msgbuilder_t& b = grid.builder;
  msgbuilder_lock(b);
  msg_t* msg = nullptr;
  built = grid_msg_begin(grid, b, GRIDMSG_Backup) && grid_write_photo_selection(grid, b, single);
  if (built && name != nullptr)
    built = msgbuilder_add_str(b, MSGPARAM_PhotoFilename, p.filename) &&
            msgbuilder_add_str(b, MSGPARAM_PhotoComputedName, *name) &&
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

bool grid_set_backup_status(grid_t& grid, int64_t photoId, uint8_t status, bool publish) {
  ob::DbStatement& st = grid.statements.update_photo_backup_status;
  if (photoId <= 0 || !BackupStatus_is_valid(status) || !st.isPrepared()) return false;
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  ob::DbOperation op = st.operation();
  op.bindText(1, BackupStatus_to_string(static_cast<BackupStatus>(status)));
  op.bindInt64(2, photoId);
  if (!tr.run(op) || !tr.commit()) return false;
  grid_publish_photo_updated(grid, photoId, publish);
  return true;
}

bool grid_backup_target(const string_t& folder, const string_t& name, string_t& out) {
  string_clear(out);
  folder_t base;
  folder_init(base);
  folder_set(base, folder);
  String relative;
  bool ok = folder_has_text(base) && photo_name_sanitize(name, relative);
  if (ok) {
    const std::string joined = path_lexical_join(folder_cstr(base), relative.c_str());
    String target(joined.c_str());
    // The name may come from another computer: whatever it holds, the copy
    // must land inside the backup folder.
    ok = photo_path_is_under(folder_string(base), target);
    if (ok) string_copy(out, target);
  }
  folder_free(base);
  return ok;
}

void grid_backup_name(grid_t& grid, const string_t& filename, string_t& out) {
  const std::string path(string_cstr(filename), string_length(filename));
  String folder;
  if (grid_photo_folder(grid, filename, folder)) {
    string_set_std(out, path.substr(string_length(folder) + 1));
  } else {
    string_set_std(out, path.substr(path.find_last_of('/') + 1));
  }
}

bool grid_backup_folder_is_valid(const string_t& folder) {
  return string_length(folder) > 0 && string_cstr(folder)[0] == '/';
}

const char* grid_backup_folder_problem(const string_t& folder) {
  return string_is_empty(folder) ? "no backup folder is set" : "the backup folder is not absolute";
}

namespace {

// True, naming it in `why`, when the backup folder is (links resolved) a
// folder this computer saves or saved photos into: the options file may hold
// one from before such folders were refused where they are set.
bool backup_folder_holds_photos(grid_t& grid, String& why) {
  String folders[3];
  grid_folders_of(grid.options, folders);
  const bool set[3] = {false, false, true};
  gridfolderclash_t clash;
  if (grid_check_folders(grid, folders, set, clash)) return false;
  if (clash.not_folder)
    string_printf(why, "the backup folder cannot be made, not a folder: %s", log_cut(clash.folder).c_str());
  else
    string_printf(why, "the backup folder is a folder photos are saved into (links resolved): %s",
                  log_cut(clash.folder).c_str());
  return true;
}

enum queueresult_t : uint8_t {
  QUEUE_Done = 0,       // queued, or already on its way or done
  QUEUE_NotOnDisk = 1,  // not downloaded anywhere: nothing to copy
  QUEUE_Refused = 2,    // the reason says why
};

// `held`: why the backup folder is a folder of photos (backup_folder_holds_photos),
// asked once for a whole selection; null when it is not.
queueresult_t queue_backup(grid_t& grid, int64_t photoId, bool again, const String* held, String& why) {
  const PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  if (photoId <= 0 || !p.id.isValid()) {
    why = "photo not found";
    return QUEUE_Refused;
  }
  if (p.location != PHOTOLOCATION_LocalDisk) {
    why = "the photo is not saved on a computer's disk";
    return QUEUE_NotOnDisk;
  }
  const bool queued = p.backup_status == BACKUPSTATUS_Pending || p.backup_status == BACKUPSTATUS_InProgress;
  if (queued || (p.backup_status == BACKUPSTATUS_Complete && !again)) return QUEUE_Done;
  // Its copy would fail at once: the photo keeps its status, the caller says why.
  if (p.is_saved && !grid_backup_folder_is_valid(grid.options.backup_path)) {
    why = (std::string("backup directory not valid, ") + grid_backup_folder_problem(grid.options.backup_path)).c_str();
    return QUEUE_Refused;
  }
  if (p.is_saved && held != nullptr) {
    why = *held;
    return QUEUE_Refused;
  }
  if (!p.is_saved) {
    // The computer that holds the file backs it up; this one only asks. When
    // the request cannot reach it the row stays as it was: Pending would wait
    // for an answer that never comes, holding back every later backup here.
    gridnode_t* node = grid_find_node(grid, p.node_id.value);
    bool built = false;
    const bool sent = node != nullptr && !grid_is_local(node) && !grid_is_local_node_id(grid, node->nodeId) &&
                      send_backup(grid, node, p, nullptr, built);
    if (!sent) {
      grid_photo_computer_unreachable(p, why);
      return QUEUE_Refused;
    }
  }
  // A status the row cannot take would leave the photo as it was: nothing
  // would copy it, and a Complete row would answer the request at once.
  if (!grid_set_backup_status(grid, photoId, BACKUPSTATUS_Pending, true)) {
    why = "the photo's backup status could not be written to the database";
    return QUEUE_Refused;
  }
  return QUEUE_Done;
}

// Answers the Backup requests waiting for the photo.
void answer_waits(grid_t& grid, int64_t photoId, bool ok, const string_t& reason) {
  auto range = grid.backup_waits.tasks.equal_range(photoId);
  std::vector<uint32_t> mappings;
  for (auto it = range.first; it != range.second; ++it) mappings.push_back(it->second);
  grid.backup_waits.tasks.erase(range.first, range.second);
  for (uint32_t mapping : mappings) {
    if (!ok) grid_note_task_error(grid, mapping, reason);
    grid_complete_task(grid, mapping, ok);
  }
}

// A waiting photo whose backup ended without an answer of this computer's
// backup node (cancelled, deleted, marked by a peer) answers its requests
// from its row.
void check_waits(grid_t& grid, uint64_t photos) {
  gridbackupwaits_t& waits = grid.backup_waits;
  if (waits.tasks.empty() || waits.photos == photos) return;
  waits.photos = photos;
  std::vector<int64_t> ids;
  for (const auto& entry : waits.tasks)
    if (ids.empty() || ids.back() != entry.first) ids.push_back(entry.first);
  SchemaContext schema(true);
  for (int64_t id : ids) {
    const PhotoRecord p = schema.getPhoto(ob::PhotoId(id));
    if (!p.id.isValid()) {
      answer_waits(grid, id, false, "the photo was deleted"_str);
    } else if (p.backup_status == BACKUPSTATUS_Complete) {
      answer_waits(grid, id, true, ""_str);
    } else if (p.backup_status == BACKUPSTATUS_None) {
      answer_waits(grid, id, false, "the backup was cancelled"_str);
    } else if (p.backup_status == BACKUPSTATUS_Failed) {
      answer_waits(grid, id, false, "the backup failed"_str);
    }
  }
}

// True, naming it in `why`, when the file at the photo's name in the backup
// folder is the Complete backup of another photo saved here (photos of two
// download or fallback folders can share a name there): whatever the overwrite
// option says, no backup replaces another photo's.
bool backup_of_another(grid_t& grid, const PhotoRecord& p, const string_t& name, String& why) {
  String target;
  ob::DbStatement& st = grid.statements.select_complete_backups_named;
  if (!grid_backup_target(grid.options.backup_path, name, target) || !file_exists(target) || !st.isPrepared())
    return false;
  const std::string file(string_cstr(p.filename), string_length(p.filename));
  ob::DbOperation op = st.operation();
  op.bindInt64(1, p.id.value);
  op.bindText(2, String(file.substr(file.find_last_of('/') + 1).c_str()));
  for (;;) {
    ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != ob::DbOperation::Row) return false;
    String theirs, their_target;
    grid_backup_name(grid, op.columnString(3).value(), theirs);
    if (!grid_backup_target(grid.options.backup_path, theirs, their_target) || !string_eq(their_target, target))
      continue;
    string_printf(why, "the backup folder's file of that name is the backup of another photo, %s (%s)",
                  log_cut(op.columnString(2).value()).c_str(), log_cut(op.columnString(1).value()).c_str());
    return true;
  }
}

// True, naming it in `why`, when the file at the photo's name in the backup
// folder is a file that a photos row names (this photo's own or another's),
// links resolved: whatever the overwrite option says, no backup replaces a
// photo's file, nor takes it for a backup already there.
bool file_of_a_photo(grid_t& grid, const PhotoRecord& p, const string_t& name, String& why) {
  String target;
  if (!grid_backup_target(grid.options.backup_path, name, target) || !file_exists(target)) return false;
  gridfileowner_t owner;
  if (!grid_file_named_by_row(grid, target, 0, true, &owner)) return false;
  if (owner.id == 0) {
    why = "the photos that name files could not be read";
  } else if (owner.id == p.id.value) {
    why = "the backup would be the photo's own file (the backup folder leads to the photo's folder)";
  } else {
    string_printf(why, "the backup folder's file of that name is the file of another photo, %s (%s)",
                  log_cut(owner.name).c_str(), log_cut(owner.uuid).c_str());
  }
  return true;
}

// Fails the photo's backup before it starts, naming why.
void refuse_backup(grid_t& grid, const PhotoRecord& p, const String& why) {
  log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "skipping backup, %s: %s", why.c_str(), log_cut(p.filename).c_str());
  grid_note_backup_failure(grid, p, why);
  grid_set_backup_status(grid, p.id.value, BACKUPSTATUS_Failed, true);
  answer_waits(grid, p.id.value, false, why);
}

}  // namespace

void grid_note_backup_failure(grid_t& grid, const PhotoRecord& p, const string_t& why) {
  if (string_is_empty(p.name)) {
    grid.backup_failure = String(why);
  } else {
    string_printf(grid.backup_failure, "%s: %s", log_cut(p.name).c_str(), log_cut(why).c_str());
  }
}

const string_t& grid_backup_failure(const grid_t& grid) { return grid.backup_failure; }

bool grid_queue_backup(grid_t& grid, int64_t photoId, bool again, String* why) {
  String reason;
  String held;
  const bool holds = backup_folder_holds_photos(grid, held);
  if (queue_backup(grid, photoId, again, holds ? &held : nullptr, reason) == QUEUE_Done) return true;
  if (why != nullptr) *why = reason;
  return false;
}

bool grid_task_backup(grid_t& grid, const ob::PhotoSelection& selection, String* error, bool again) {
  std::vector<int64_t> ids;
  grid_photo_ids(grid, selection, ids);
  string_clear(grid.backup_failure);
  String held;
  const bool holds = !ids.empty() && backup_folder_holds_photos(grid, held);
  size_t refused = 0;
  String first;
  for (int64_t id : ids) {
    String why;
    const queueresult_t result = queue_backup(grid, id, again, holds ? &held : nullptr, why);
    // A photo not yet downloaded is no backup's business, except when it is
    // the one photo asked for.
    if (result == QUEUE_Done || (result == QUEUE_NotOnDisk && selection.mode != PHOTOSELECTIONMODE_Single)) continue;
    if (refused++ == 0) first = why;
  }
  if (refused == 0) return true;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "%s; %zu photos not backed up: %s", first.c_str(), refused,
             log_cut(grid.options.backup_path).c_str());
  grid.backup_failure = first;
  if (error != nullptr) *error = first;
  return false;
}

bool grid_backup_needs_node(const grid_t& grid) {
  return grid.backup_node == nullptr && grid.backup_look.needs_node;
}

void grid_start_backup(grid_t& grid, int64_t photoId) {
  if (grid.backup_node == nullptr) return;  // stays Pending until there is one
  const PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  if (!p.id.isValid()) return;
  String name;
  if (p.is_saved) {
    grid_backup_name(grid, p.filename, name);
    String why;
    if (backup_folder_holds_photos(grid, why) || file_of_a_photo(grid, p, name, why) ||
        backup_of_another(grid, p, name, why)) {
      refuse_backup(grid, p, why);
      return;
    }
  }
  bool built = false;
  if (send_backup(grid, grid.backup_node, p, p.is_saved ? &name : nullptr, built))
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
  check_waits(grid, photos);
  const std::vector<int64_t> next = ids_of(grid.statements.select_next_backup);
  if (next.empty()) return;
  look.needs_node = grid.backup_node == nullptr;
  grid_start_backup(grid, next.front());
  // A start commits its status, which is a change; one that did not start is
  // tried again a second later.
  look.again_at = now + time_to_ticks(1, TIMEUNIT_Seconds);
}

namespace {

// This computer's backup node tells the size and hash of the copy it made.
// Unless they are the row's as it is now, the photo's file changed while it
// was copied (a rating, a reshoot): the backup holds bytes from before, and
// Complete would say otherwise. What the row does not hold (no hash for a
// video, no size) is not compared.
bool copy_is_current(const PhotoRecord& p, const msg_t* reply, String& why) {
  const msgdata_t* d = msg_data(reply);
  uint64_t size = 0;
  String hash;
  if (d == nullptr || !msgdata_find_u64(d, nullptr, MSGPARAM_PhotoFilesize, size)) {
    why = "the backup node did not say what it copied";
    return false;
  }
  msgdata_find_str(d, nullptr, MSGPARAM_PhotoHash, hash);
  if ((p.num_bytes == 0 || size == p.num_bytes) && (string_is_empty(p.hash) || string_eq_nocase(hash, p.hash)))
    return true;
  why = "the photo's file changed while it was backed up: the copy holds its bytes from before";
  return false;
}

}  // namespace

void grid_backup_reply(grid_t& grid, int64_t photoId, gridnode_t& node, const msg_t* reply) {
  bool ok = !msg_is_nack(reply);
  const PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(photoId));
  String reason;
  if (!ok && (msg_data(reply) == nullptr ||
              !msgdata_find_str(msg_data(reply), nullptr, GRIDPARAM_ErrorText, reason) || string_is_empty(reason)))
    reason = "the backup failed";
  // A peer answers once its own backup ended, checked there; the status it
  // reaches there comes with its photo events as well.
  if (ok && !node.is_network && p.id.isValid() && !copy_is_current(p, reply, reason)) {
    ok = false;
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "backup not complete, %s: %s", reason.c_str(),
               log_cut(p.filename).c_str());
  }
  grid_set_backup_status(grid, photoId, ok ? BACKUPSTATUS_Complete : BACKUPSTATUS_Failed, !node.is_network);
  if (!ok && p.id.isValid()) grid_note_backup_failure(grid, p, log_cut(reason));
  answer_waits(grid, photoId, ok, log_cut(reason));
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
  for (int64_t id : pending) {
    grid_set_backup_status(grid, id, BACKUPSTATUS_None, true);
    answer_waits(grid, id, false, "the backup was cancelled"_str);
  }
}

void grid_task_cancel_backup(grid_t& grid) { grid_cancel_backup(grid); }

void grid_reset_backups(grid_t& grid) {
  grid.backup_look = gridbackuplook_t{};
  grid.backup_waits = gridbackupwaits_t{};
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
  // A request copies again a photo backed up before: the backup folder may
  // have changed since.
  String error;
  if (!grid_task_backup(grid, s, &error, true)) {
    grid_task_fail(grid, task, error);
    return false;
  }
  // The answer waits for the copy of a photo saved here (a photo another
  // computer holds is handed to it, whose own answer then sets its status).
  const PhotoRecord p = SchemaContext(true).getPhoto(ob::PhotoId(s.photoId));
  if (p.is_saved && (p.backup_status == BACKUPSTATUS_Pending || p.backup_status == BACKUPSTATUS_InProgress)) {
    task_add_pending(task);
    grid.backup_waits.tasks.emplace(s.photoId, task_mapping(task));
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

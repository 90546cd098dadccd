#pragma once
// Photo backup: every photos row keeps a backup status; queued photos saved
// here go one at a time to the backup node (this computer's backup thread),
// and photos saved on another computer are handed to that computer, whose own
// grid backs them up. Main thread only.
#include <cstdint>
#include <unordered_map>

#include "ob/core/core_msg.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_task.h"
#include "ob/grid/grid_selection.h"

class grid_t;
struct gridnode_t;
namespace ob {
struct PhotoRecord;
}

// When the tick last looked for the next backup: the photos table's commit
// count and the backup node then. It looks again only once either moved, or a
// second after it found a photo that did not start (no backup node yet, a send
// that failed): the query costs an idle tick more than all else it does, 60
// times a second headless. Each grid keeps its own; forgotten at open.
struct gridbackuplook_t {
  bool looked = false;
  uint64_t photos = 0;
  const gridnode_t* node = nullptr;
  int64_t again_at = 0;  // counter ticks; 0 waits for a change
  bool needs_node = false;  // a Pending photo found no backup node to go to
};

// The Backup requests still open, by PhotoId: the mappings of their tasks.
// Each is answered when its photo's backup here ends: true once Complete,
// else failing with the reason.
struct gridbackupwaits_t {
  std::unordered_multimap<int64_t, uint32_t> tasks;
  uint64_t photos = 0;  // the photos table's commit count when they were last checked
};

// The backup copy's target: the backup folder and the photo's name there with
// empty, "." and ".." components removed. False (out empty) when nothing of
// the name remains or the result would not lie under the folder.
bool grid_backup_target(const string_t& folder, const string_t& name, string_t& out);
// The photo's name in the backup folder: its file's path below the download or
// fallback folder that holds it (session folders and extension kept), else the
// file's own name. Two photos saved here never share it within one folder.
void grid_backup_name(grid_t& grid, const string_t& filename, string_t& out);
// A backup folder copies can go to: set, and absolute.
bool grid_backup_folder_is_valid(const string_t& folder);
// Why a folder that is not valid cannot take backups, in words for a reply.
const char* grid_backup_folder_problem(const string_t& folder);
// grid_queue_backup for every photo of the selection. False, with an Error
// naming the reason in `error` when given, when a photo could not be queued
// (no valid backup folder for a photo saved here, a photo on no computer's
// disk, its computer out of reach). With `again` a photo whose backup is
// Complete is copied again (into the backup folder as it now is).
bool grid_task_backup(grid_t& grid, const ob::PhotoSelection& selection, String* error = nullptr,
                      bool again = false);
// A row on a local disk whose status is None or Failed (or, with `again`,
// Complete) becomes Pending (saved here) or is handed to the computer that
// holds it; Failed when nobody can. A photo saved here is left as it is while
// this computer has no valid backup folder. False, with the reason in `why`,
// when the photo was not queued and is not already on its way.
bool grid_queue_backup(grid_t& grid, int64_t photoId, bool again = false, String* why = nullptr);
// True while a photo waits for a backup node this computer has not made yet:
// the application then starts its backup thread (Backup::open).
bool grid_backup_needs_node(const grid_t& grid);
// The tick step: the next Pending photo goes to the backup node while no photo
// is In Progress.
void grid_update_backup(grid_t& grid);
void grid_start_backup(grid_t& grid, int64_t photoId);
// The answer to a Backup request: Complete on success, Failed on failure (a
// failure names its reason in GRIDPARAM_ErrorText). A success of this
// computer's backup node names the copy's size and hash (PhotoFilesize,
// PhotoHash): unless they are the row's as it is now, the photo's file changed
// while it was copied and the backup is Failed. The Backup requests waiting
// for the photo are answered with it.
void grid_backup_reply(grid_t& grid, int64_t photoId, gridnode_t& node, const msg_t* reply);
// The cause of the latest failed backup with the photo's name (empty when the
// latest backup request had none): what the backup panel shows. Each
// grid_task_backup starts it afresh.
const string_t& grid_backup_failure(const grid_t& grid);
void grid_note_backup_failure(grid_t& grid, const ob::PhotoRecord& p, const string_t& why);
// False when the row could not take it (a full disk, say): nothing changed.
bool grid_set_backup_status(grid_t& grid, int64_t photoId, uint8_t status, bool publish);
// CancelBackup to every network node; every Pending photo here goes back to
// None (one In Progress finishes).
void grid_cancel_backup(grid_t& grid);
void grid_task_cancel_backup(grid_t& grid);
// At open: a photo left In Progress (its answer lost with a crash or a peer)
// would hold back every later backup. Saved here it goes back to Pending, else
// it becomes Failed, since it cannot be backed up from here.
void grid_reset_backups(grid_t& grid);

// --- wire -----------------------------------------------------------------------
bool grid_handle_backup_request(grid_t& grid, gridnode_t& node, const msg_t* request, task_t<msg_t>* task);
bool grid_handle_cancel_backup_request(grid_t& grid, gridnode_t& node, const msg_t* request, task_t<msg_t>* task);
void grid_handle_backup_reply(grid_t& grid, gridnode_t& node, const msg_t* reply);

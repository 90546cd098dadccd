#pragma once
// Grid tasks: one function per grid command. Each builds its request, routes it
// to the nodes that carry it out and does this computer's own share of the
// work in its database and files. Run inside a request handler, every request
// sent becomes one more outstanding part of the handler's task. Main thread only.
#include <cstdint>
#include <vector>

#include "ob/core/core_string.h"
#include "ob/grid/grid_selection.h"

class grid_t;
namespace ob {
class DbTransaction;
}

// --- commands that only build and route ---------------------------------------------
// To the nodes of the selected cameras.
void grid_task_autofocus(grid_t& grid, const ob::CameraSelection& selection);
void grid_task_check_clocks(grid_t& grid, const ob::CameraSelection& selection);
void grid_task_connect(grid_t& grid, const ob::CameraSelection& selection);
void grid_task_disconnect(grid_t& grid, const ob::CameraSelection& selection);
void grid_task_enable_liveview(grid_t& grid, const ob::CameraSelection& selection, bool enable);
void grid_task_enable_liveview_dof(grid_t& grid, const ob::CameraSelection& selection, bool enable);
void grid_task_enable_liveview_zoom(grid_t& grid, const ob::CameraSelection& selection, bool enable);
void grid_task_enable_video(grid_t& grid, const ob::CameraSelection& selection, bool enable);
void grid_task_format(grid_t& grid, const ob::CameraSelection& selection);
void grid_task_identify(grid_t& grid, const ob::CameraSelection& selection);
void grid_task_import_photos(grid_t& grid, const ob::CameraSelection& selection);
void grid_task_increment_property(grid_t& grid, const ob::CameraSelection& selection, uint32_t type, int32_t step);
void grid_task_liveview_focus(grid_t& grid, const ob::CameraSelection& selection, uint8_t step);
// A negative rate is left out of the command.
void grid_task_set_liveview_fps(grid_t& grid, const ob::CameraSelection& selection, int32_t fps, int32_t video_fps);
void grid_task_liveview_position(grid_t& grid, const ob::CameraSelection& selection, int32_t x, int32_t y);
void grid_task_power_zoom_direction(grid_t& grid, const ob::CameraSelection& selection, uint8_t direction);
void grid_task_power_zoom_position(grid_t& grid, const ob::CameraSelection& selection, int32_t position);
void grid_task_power_zoom_stop(grid_t& grid, const ob::CameraSelection& selection);
void grid_task_set_property(grid_t& grid, const ob::CameraSelection& selection, uint32_t type, const string_t& value);
void grid_task_set_shutter_button(grid_t& grid, const ob::CameraSelection& selection, uint8_t state);
void grid_task_sync_clocks(grid_t& grid, const ob::CameraSelection& selection, int64_t offset_ms);
// A release of every camera, issued here rather than for another computer,
// first puts every node on the highest batch number of the Ready cameras.
void grid_task_shoot(grid_t& grid, const ob::CameraSelection& selection, int64_t bulb_ms, const string_t& origin);
void grid_task_engage_latch(grid_t& grid, const ob::CameraSelection& selection, int32_t latch);
void grid_task_engage_trigger(grid_t& grid, const ob::CameraSelection& selection);
// To the nodes of the selected photos or nodes.
void grid_task_download(grid_t& grid, const ob::PhotoSelection& selection);
void grid_task_reshoot(grid_t& grid, const ob::PhotoSelection& selection);
void grid_task_transfer_log(grid_t& grid, const ob::NodeSelection& selection);
// To every node.
void grid_detect_cameras(grid_t& grid);
void grid_task_cancel_latch(grid_t& grid, int32_t latch);
void grid_release_latch(grid_t& grid, int32_t latch);
void grid_release_trigger(grid_t& grid, int32_t interval);
void grid_cancel_trigger(grid_t& grid);
// Stored in the grid first, then sent to every node. The database notes that
// the number was set after the photos it holds (grid_numbers_given).
void grid_set_sequence_num(grid_t& grid, uint32_t number);
void grid_set_batch_num(grid_t& grid, uint32_t number);
enum gridnumber_t : uint8_t { GRIDNUMBER_Sequence, GRIDNUMBER_Batch };
// Notes in the database that the number was set after the photos it holds now:
// they no longer count for grid_numbers_given.
void grid_mark_numbering_set(grid_t& grid, gridnumber_t which);
// Keeps the numbers the photo rows took since each number was last set in
// the database, where removing the rows leaves them: run in the transaction
// that removes photo rows (a clean, deleted rows dropped at start), before it
// does. False when they could not be kept (the transaction then fails).
bool grid_keep_numbers_given(grid_t& grid, ob::DbTransaction& tr);
// The highest sequence and batch numbers given since each number was last set
// (0 when none): those of the photo rows, and those kept from rows removed
// since. A start after a crash, which kept the options file from recording
// them, numbers on after them. False when the database could not say.
bool grid_numbers_given(grid_t& grid, uint32_t& sequence, uint32_t& batch);

// --- tasks with work of their own ------------------------------------------------------
// Every node gets the highest batch number of the Ready cameras when they differ.
void grid_task_sync_batch_num(grid_t& grid);
// CleanNode to the selected nodes. A selection that names this computer's own
// node deletes from the download folder the files of this computer's photo
// rows (not those of Deleted rows, whose files were kept on purpose), the
// temporary files the program can show are its own and the folders made for
// them once empty (nothing else), then the photos rows here: a row whose file
// could not be deleted stays with its file, and the clean fails naming it.
// Otherwise only the rows of the cleaned nodes' photos that are not saved here
// go. A download folder that is not absolute, or is or holds the data or home
// folder, is refused: false, nothing deleted here, the reason in `error` when
// given.
bool grid_task_clean_nodes(grid_t& grid, const ob::NodeSelection& selection, String* error = nullptr);
// Delete to every node first (the cards); then each selected photo becomes
// Deleted here. Asked to, its file here goes before its row
// (grid_delete_photo_file): a file that cannot go keeps its row as it was,
// and the result is false with "card copy deleted, file kept: <why>" in
// `error` when given. A photo Deleted before keeps its row; asked to delete
// files, one whose file is still there fails "already deleted, its file kept".
bool grid_task_delete_photos(grid_t& grid, const ob::PhotoSelection& selection, bool delete_files,
                             String* error = nullptr);
bool grid_delete_local_photo(grid_t& grid, int64_t photoId, bool delete_files, String* error = nullptr);
// Deletes the photo and every later one with their files and takes the
// sequence and batch numbers back to the photo's.
void grid_task_rollback_photos(grid_t& grid, const ob::PhotoSelection& selection);
// Forgets the selected network nodes and their rows (never the local, relay or
// backup node); with send, RemoveNode goes to the other computers first.
void grid_task_remove_nodes(grid_t& grid, const ob::NodeSelection& selection, bool send);
void grid_task_rename_camera(grid_t& grid, int64_t cameraId, const string_t& name);
// Renames this computer (its row and its application name). Another
// computer's name is its own option: false, changing nothing, with the reason
// (naming the computer) in `error`.
bool grid_task_rename_node(grid_t& grid, int64_t nodeId, const string_t& name, String* error = nullptr);
// Another computer's own word about its new name: its row here follows.
void grid_take_node_name(grid_t& grid, int64_t nodeId, const string_t& name);
// A photo saved here is renamed on disk too, inside the folder it is in; the
// file first, then the row. A photo with no file here (on a camera, on another
// computer) changes its row only. False, with an Error and the reason in
// `error`, when the photo is unknown or its file here cannot take the name (not
// a regular file, outside the download folders, the move fails): file and row
// keep the old name and nothing is sent.
bool grid_task_rename_photo(grid_t& grid, int64_t photoId, const string_t& computed_name, String* error = nullptr);
void grid_task_set_camera_group(grid_t& grid, const ob::CameraSelection& selection, const string_t& group);
void grid_task_set_camera_orientation(grid_t& grid, const ob::CameraSelection& selection, uint8_t orientation);
void grid_task_set_camera_trigger_index(grid_t& grid, const ob::CameraSelection& selection, int32_t index);
void grid_task_set_network_mode(grid_t& grid, const ob::NodeSelection& selection, uint8_t mode);
// Ratings above 5 are stored as 5; an unchanged rating sends nothing. The
// photo's file here takes the rating first (through a temporary file and a
// rename), then the row. The row alone takes it only for a photo with no file
// here or a format that carries no rating: a file that is missing, not a
// regular file, outside the photo folders or cannot be rewritten leaves file
// and row as they were and gives false, with an Error and the reason in
// `error`.
bool grid_task_set_photo_rating(grid_t& grid, int64_t photoId, uint32_t rating, String* error = nullptr);
void grid_task_check_transfer(grid_t& grid, const ob::PhotoSelection& selection);

// --- file places of tasks ----------------------------------------------------------------
// A folder a task may empty or write into: absolute, not the root, and without
// "." or ".." components.
bool grid_folder_is_safe(const string_t& folder);
// The folders this computer's photo files may be in: the download and
// fallback folders, then every earlier one this computer saved photos into
// (kept beside the database), each safe (grid_folder_is_safe) and once.
void grid_photo_folders(grid_t& grid, std::vector<String>& out);
// True, naming it in `which` as listed, when `folder` is (links resolved) one
// this computer saved photos into (the list beside the database) or one the
// options named earlier in this run, where a save begun before may still land.
bool grid_saved_into(grid_t& grid, const string_t& folder, String& which);
// The photo folder that holds `path` (a file below it, no "." or ".." on the
// way, and its folder inside it with links resolved); false, `folder` empty,
// when none does.
bool grid_photo_folder(grid_t& grid, const string_t& path, string_t& folder);
// Removes this computer's file of a photo: at most one regular file whose
// folder, links resolved, lies inside a photo folder; never a folder nor a
// link. True when the file is gone (`removed` tells whether it was removed
// now); false, with the reason in `why`, when it was kept.
bool grid_delete_photo_file(grid_t& grid, const string_t& path, String& why, bool* removed = nullptr);

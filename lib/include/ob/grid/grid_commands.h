#pragma once
// The grid's command vocabulary as the rest of the program uses it: the public
// operations that the command hub, the JSON API and scripts call (each checks
// its selection, does nothing for an invalid one, and hands the command to its
// grid task or does its local work), and the handlers that carry out the same
// commands when another computer or an API client sends them. Main thread only.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_geometry.h"
#include "ob/core/core_string.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_selection.h"

// --- camera commands ---------------------------------------------------------------
void grid_autofocus(grid_t& grid, const ob::CameraSelection& selection);
void grid_check_clocks(grid_t& grid, const ob::CameraSelection& selection);
void grid_connect(grid_t& grid, const ob::CameraSelection& selection);
void grid_disconnect(grid_t& grid, const ob::CameraSelection& selection);
void grid_enable_liveview(grid_t& grid, const ob::CameraSelection& selection, bool enable);
void grid_enable_liveview_dof(grid_t& grid, const ob::CameraSelection& selection, bool enable);
void grid_enable_liveview_zoom(grid_t& grid, const ob::CameraSelection& selection, bool enable);
void grid_enable_video(grid_t& grid, const ob::CameraSelection& selection, bool enable);
void grid_engage_latch(grid_t& grid, const ob::CameraSelection& selection, int32_t latch);
void grid_engage_trigger(grid_t& grid, const ob::CameraSelection& selection);
void grid_format(grid_t& grid, const ob::CameraSelection& selection);
void grid_import_photos(grid_t& grid, const ob::CameraSelection& selection);
void grid_increment_property(grid_t& grid, const ob::CameraSelection& selection, uint32_t type, int32_t step);
void grid_liveview_focus(grid_t& grid, const ob::CameraSelection& selection, uint8_t step);
void grid_liveview_position(grid_t& grid, const ob::CameraSelection& selection, int32_t x, int32_t y);
void grid_power_zoom_direction(grid_t& grid, const ob::CameraSelection& selection, uint8_t direction);
void grid_power_zoom_position(grid_t& grid, const ob::CameraSelection& selection, int32_t position);
void grid_power_zoom_stop(grid_t& grid, const ob::CameraSelection& selection);
void grid_set_camera_group(grid_t& grid, const ob::CameraSelection& selection, const string_t& group);
void grid_set_camera_orientation(grid_t& grid, const ob::CameraSelection& selection, uint8_t orientation);
void grid_set_camera_trigger_index(grid_t& grid, const ob::CameraSelection& selection, int32_t index);
// A negative rate leaves that rate as it is.
void grid_set_liveview_fps(grid_t& grid, const ob::CameraSelection& selection, int32_t fps, int32_t video_fps);
void grid_set_property(grid_t& grid, const ob::CameraSelection& selection, uint32_t type, const string_t& value);
void grid_set_shutter_button(grid_t& grid, const ob::CameraSelection& selection, uint8_t state);
void grid_sync_clocks(grid_t& grid, const ob::CameraSelection& selection, int64_t count, uint8_t unit);
void grid_rename_camera(grid_t& grid, int64_t cameraId, const string_t& name);
void grid_cancel_latch(grid_t& grid, int32_t latch);
// Logs the shot ("SHOOT: <camera name>" or "SHOOT: multiple cameras") and
// releases with the bulb time and the origin "ui".
void grid_shoot(grid_t& grid, const ob::CameraSelection& selection);
void grid_set_bulb_timer(grid_t& grid, int64_t count, uint8_t unit);
void grid_identify(grid_t& grid, const ob::CameraSelection& selection);
void grid_sync_batch_num(grid_t& grid);

// --- photo commands --------------------------------------------------------------------
void grid_download(grid_t& grid, const ob::PhotoSelection& selection);
void grid_reshoot(grid_t& grid, const ob::PhotoSelection& selection);
void grid_delete_photos(grid_t& grid, const ob::PhotoSelection& selection, bool delete_files);
// Queues the photos for backup (grid_task_backup): Backup goes to the backup
// node, or to the network node that holds the photo. False when photos saved
// here were left for want of a valid backup folder.
bool grid_backup(grid_t& grid, const ob::PhotoSelection& selection);
void grid_check_transfer(grid_t& grid, const ob::PhotoSelection& selection);
void grid_set_photo_rating(grid_t& grid, const ob::PhotoSelection& selection, uint32_t rating);
void grid_set_photos_hidden(grid_t& grid, const ob::PhotoSelection& selection, bool hidden);
// Renames when the name differs from the photo's name (its computed name while
// it has no name yet). False when the photo is unknown or its file here kept
// its old name (grid_task_rename_photo).
bool grid_rename_photo(grid_t& grid, int64_t photoId, const string_t& computed_name);
// Computes the photo's name from the options and its row anew; renames when it
// changed.
void grid_update_photo_name(grid_t& grid, int64_t photoId);
void grid_rename_photos(grid_t& grid, const ob::PhotoSelection& selection);
// A Single photo only: it and every later photo are deleted with their files,
// and the numbering goes back to the photo's.
void grid_rollback_photos(grid_t& grid, const ob::PhotoSelection& selection);

// --- barcodes --------------------------------------------------------------------------
// A barcode read from live view (camera id > 0) or entered here (0 or -1).
void grid_insert_barcode(grid_t& grid, int64_t cameraId, const string_t& text, const string_t& format,
                         const rect& location);
// The result of scanning a photo; the restart flags put its numbers back to 1.
void grid_set_photo_barcode(grid_t& grid, int64_t photoId, bool found, const string_t& text, const string_t& format,
                            const rect& location, bool restart_sequence, bool restart_batch);
void grid_set_barcodes_hidden(grid_t& grid, const ob::BarcodeSelection& selection, bool hidden);
void grid_delete_barcodes(grid_t& grid, const ob::BarcodeSelection& selection);

// --- node commands ---------------------------------------------------------------------
// False when this computer's part of the clean was refused (see grid_task_clean_nodes).
bool grid_clean_nodes(grid_t& grid, const ob::NodeSelection& selection);
void grid_remove_nodes(grid_t& grid, const ob::NodeSelection& selection);
void grid_rename_node(grid_t& grid, int64_t nodeId, const string_t& name);
void grid_set_network_mode(grid_t& grid, const ob::NodeSelection& selection, uint8_t mode);
void grid_transfer_log(grid_t& grid, const ob::NodeSelection& selection);

// --- received commands ------------------------------------------------------------------
// Fills the grid's table of request handlers with every command above.
void grid_install_command_handlers(grid_t& grid);
// Options from `source`: a network node's only when it is a Master, and never
// this computer's folders and name; an API client's or thread's in full. True
// when the grid's options changed (they are then handed on to the nodes).
bool grid_take_options(grid_t& grid, gridnode_t& source, const msgdata_t* data);
// A node's log arrived: saved in the application folder as
// "<prefix>_log_<address>_<name>.txt", each part one safe file-name component,
// only when it answers this computer's waiting log request to that node
// (grid.handler_answered); otherwise dropped with a warning. The reason the
// answer fails its request: a reply without the node's own log, or a log that
// could not be saved; empty when it was saved (or there is nothing to judge).
String grid_handle_transfer_log_reply(grid_t& grid, gridnode_t& node, const msg_t* reply);
// The file name of such a log (no folder).
String grid_log_file_name(const string_t& prefix, const string_t& address, const string_t& name);

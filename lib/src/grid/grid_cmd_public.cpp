// The public grid operations that only hand their command to a grid task: each
// takes a copy of the caller's selection and does nothing for an invalid one.
#include "ob/core/core_datetime.h"
#include "ob/grid/grid_commands.h"

using ob::CameraSelection;
using ob::NodeSelection;
using ob::PhotoSelection;

namespace {

// Operations on a selection pass through with_copy, which checks it, copies it and calls the given
// lambda once, before returning; the lambda adds the operation's own arguments and calls the
// matching grid task. That immediate call is what lets the lambdas capture their arguments by
// reference. Operations on a single camera or node test for a positive id instead, and cancelling
// a latch or syncing the batch number goes straight to the task. Only backup and node cleaning
// report a result to the caller.
template <class Selection, class F>
void with_copy(const Selection& selection, F&& run) {
  // The lambda is not run at all here, so a result variable in the caller keeps its starting
  // value.
  if (!selection.isValid()) return;
  Selection copy;
  copy.assign(selection);
  // The copy ends with this function, so the lambda must not keep a reference to it.
  run(copy);
}

}  // namespace

void grid_autofocus(grid_t& grid, const CameraSelection& s) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_autofocus(grid, c); });
}
void grid_check_clocks(grid_t& grid, const CameraSelection& s) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_check_clocks(grid, c); });
}
void grid_connect(grid_t& grid, const CameraSelection& s) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_connect(grid, c); });
}
void grid_disconnect(grid_t& grid, const CameraSelection& s) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_disconnect(grid, c); });
}
// Switching on and off share one task, told apart by the flag; the zoom, depth of field and video
// switches work the same way.
void grid_enable_liveview(grid_t& grid, const CameraSelection& s, bool enable) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_enable_liveview(grid, c, enable); });
}
void grid_enable_liveview_dof(grid_t& grid, const CameraSelection& s, bool enable) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_enable_liveview_dof(grid, c, enable); });
}
void grid_enable_liveview_zoom(grid_t& grid, const CameraSelection& s, bool enable) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_enable_liveview_zoom(grid, c, enable); });
}
void grid_enable_video(grid_t& grid, const CameraSelection& s, bool enable) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_enable_video(grid, c, enable); });
}
// Engaging needs cameras and a latch number; grid_cancel_latch later takes the number alone.
void grid_engage_latch(grid_t& grid, const CameraSelection& s, int32_t latch) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_engage_latch(grid, c, latch); });
}
void grid_engage_trigger(grid_t& grid, const CameraSelection& s) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_engage_trigger(grid, c); });
}
void grid_format(grid_t& grid, const CameraSelection& s) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_format(grid, c); });
}
void grid_import_photos(grid_t& grid, const CameraSelection& s) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_import_photos(grid, c); });
}
// The step is signed and is passed on without a range check, unlike grid_set_property, which hands
// over a complete value as text.
void grid_increment_property(grid_t& grid, const CameraSelection& s, uint32_t type, int32_t step) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_increment_property(grid, c, type, step); });
}
void grid_liveview_focus(grid_t& grid, const CameraSelection& s, uint8_t step) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_liveview_focus(grid, c, step); });
}
// The coordinates are forwarded as given, negative ones included; nothing is clamped on this
// level.
void grid_liveview_position(grid_t& grid, const CameraSelection& s, int32_t x, int32_t y) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_liveview_position(grid, c, x, y); });
}
void grid_power_zoom_direction(grid_t& grid, const CameraSelection& s, uint8_t direction) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_power_zoom_direction(grid, c, direction); });
}
void grid_power_zoom_position(grid_t& grid, const CameraSelection& s, int32_t position) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_power_zoom_position(grid, c, position); });
}
void grid_power_zoom_stop(grid_t& grid, const CameraSelection& s) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_power_zoom_stop(grid, c); });
}
void grid_set_camera_group(grid_t& grid, const CameraSelection& s, const string_t& group) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_set_camera_group(grid, c, group); });
}
void grid_set_camera_orientation(grid_t& grid, const CameraSelection& s, uint8_t orientation) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_set_camera_orientation(grid, c, orientation); });
}
void grid_set_camera_trigger_index(grid_t& grid, const CameraSelection& s, int32_t index) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_set_camera_trigger_index(grid, c, index); });
}
// The two rates travel together, so a caller that wants to change one has to supply the other as
// well.
void grid_set_liveview_fps(grid_t& grid, const CameraSelection& s, int32_t fps, int32_t video_fps) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_set_liveview_fps(grid, c, fps, video_fps); });
}
void grid_set_property(grid_t& grid, const CameraSelection& s, uint32_t type, const string_t& value) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_set_property(grid, c, type, value); });
}
void grid_set_shutter_button(grid_t& grid, const CameraSelection& s, uint8_t state) {
  with_copy(s, [&](const CameraSelection& c) { grid_task_set_shutter_button(grid, c, state); });
}
void grid_sync_clocks(grid_t& grid, const CameraSelection& s, int64_t count, uint8_t unit) {
  // The task takes milliseconds only: a count of 5 in minutes arrives as 300000.
  const int64_t ms = time_convert(count, unit, TIMEUNIT_Milliseconds);
  with_copy(s, [&](const CameraSelection& c) { grid_task_sync_clocks(grid, c, ms); });
}
void grid_rename_camera(grid_t& grid, int64_t cameraId, const string_t& name) {
  // An id of 0 or below is dropped silently. The name is not checked, so an empty one still
  // reaches the task.
  if (cameraId > 0) grid_task_rename_camera(grid, cameraId, name);
}
// There is no selection to test, so the task is called whatever the latch number is.
void grid_cancel_latch(grid_t& grid, int32_t latch) { grid_task_cancel_latch(grid, latch); }
void grid_sync_batch_num(grid_t& grid) { grid_task_sync_batch_num(grid); }

void grid_download(grid_t& grid, const PhotoSelection& s) {
  with_copy(s, [&](const PhotoSelection& c) { grid_task_download(grid, c); });
}
void grid_reshoot(grid_t& grid, const PhotoSelection& s) {
  with_copy(s, [&](const PhotoSelection& c) { grid_task_reshoot(grid, c); });
}
// The flag is only passed along; the photos and the choice about their files go to the task in one
// call.
void grid_delete_photos(grid_t& grid, const PhotoSelection& s, bool delete_files) {
  with_copy(s, [&](const PhotoSelection& c) { grid_task_delete_photos(grid, c, delete_files); });
}
bool grid_backup(grid_t& grid, const PhotoSelection& s) {
  // Starts as false so that an invalid selection reports failure. The caller cannot tell that
  // apart from a task that returned false.
  bool ok = false;
  with_copy(s, [&](const PhotoSelection& c) { ok = grid_task_backup(grid, c); });
  return ok;
}
void grid_check_transfer(grid_t& grid, const PhotoSelection& s) {
  with_copy(s, [&](const PhotoSelection& c) { grid_task_check_transfer(grid, c); });
}
void grid_set_photo_rating(grid_t& grid, const PhotoSelection& s, uint32_t rating) {
  with_copy(s, [&](const PhotoSelection& c) {
    std::vector<int64_t> ids;
    // The rating task takes one photo at a time, so the selection is first resolved to ids. Photos
    // 5, 8 and 9 lead to three tasks with the same rating, and a selection that matches nothing
    // leads to none.
    grid_photo_ids(grid, c, ids);
    for (int64_t id : ids) grid_task_set_photo_rating(grid, id, rating);
  });
}

bool grid_clean_nodes(grid_t& grid, const NodeSelection& s) {
  // Same rule as in grid_backup: false covers both an invalid selection and a task that returned
  // false.
  bool ok = false;
  with_copy(s, [&](const NodeSelection& c) { ok = grid_task_clean_nodes(grid, c); });
  return ok;
}
void grid_remove_nodes(grid_t& grid, const NodeSelection& s) {
  // The last argument is fixed to true, so callers who need the other value have to use the task
  // function directly.
  with_copy(s, [&](const NodeSelection& c) { grid_task_remove_nodes(grid, c, true); });
}
void grid_rename_node(grid_t& grid, int64_t nodeId, const string_t& name) {
  // Unlike the operations around it, this one names a single computer by id, and ids below 1 are
  // ignored.
  if (nodeId > 0) grid_task_rename_node(grid, nodeId, name);
}
void grid_set_network_mode(grid_t& grid, const NodeSelection& s, uint8_t mode) {
  with_copy(s, [&](const NodeSelection& c) { grid_task_set_network_mode(grid, c, mode); });
}
void grid_transfer_log(grid_t& grid, const NodeSelection& s) {
  with_copy(s, [&](const NodeSelection& c) { grid_task_transfer_log(grid, c); });
}

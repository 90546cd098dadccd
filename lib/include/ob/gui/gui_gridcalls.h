#pragma once
// The grid commands that the GUI's models send, reached through one table of
// function pointers: the application's run leaves the real commands in it (each
// passes the run's grid), and tests put a recorder there
// (tests/support/ob_test/grid_recorder.h) that notes each call with its
// selection and values. Main thread only, like the grid commands themselves.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/grid/grid_selection.h"

namespace ob {

struct GuiGridCalls {
  void (*renameCamera)(int64_t cameraId, const string_t& name);
  void (*setCameraGroup)(const CameraSelection& selection, const string_t& group);
  void (*setCameraTriggerIndex)(const CameraSelection& selection, int32_t index);
  void (*setProperty)(const CameraSelection& selection, uint32_t type, const string_t& value);
  void (*renameNode)(int64_t nodeId, const string_t& name);
  void (*setPhotoRating)(const PhotoSelection& selection, uint32_t rating);
};

// The process's table, filled with the real commands (on the application's grid).
GuiGridCalls& gui_grid_calls();
// The real commands, for putting them back.
const GuiGridCalls& gui_grid_calls_real();

}  // namespace ob

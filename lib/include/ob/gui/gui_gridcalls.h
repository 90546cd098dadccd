#pragma once
// The grid commands that the GUI sends (the models' edits and every command
// slot of Actions), reached through one table of function pointers: the
// application's run leaves the real commands in it (each passes the run's
// grid, or the context's node network and backup controller), and tests put a
// recorder there (tests/support/ob_test/grid_recorder.h) that notes each call
// with its selection and values. Main thread only, like the grid commands
// themselves.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/grid/grid_selection.h"

namespace ob {

struct GuiGridCalls {
  // --- edits of the models --------------------------------------------------
  void (*renameCamera)(int64_t cameraId, const string_t& name);
  void (*setCameraGroup)(const CameraSelection& selection, const string_t& group);
  void (*setCameraTriggerIndex)(const CameraSelection& selection, int32_t index);
  void (*setProperty)(const CameraSelection& selection, uint32_t type, const string_t& value);
  void (*renameNode)(int64_t nodeId, const string_t& name);
  void (*setPhotoRating)(const PhotoSelection& selection, uint32_t rating);

  // --- camera commands ----------------------------------------------------------
  void (*detectCameras)();
  void (*syncClocks)(const CameraSelection& selection, int64_t offsetMs);
  void (*checkClocks)(const CameraSelection& selection);
  void (*syncBatchNum)();
  void (*connect)(const CameraSelection& selection);
  void (*disconnect)(const CameraSelection& selection);
  void (*shoot)(const CameraSelection& selection);
  void (*autofocus)(const CameraSelection& selection);
  void (*identify)(const CameraSelection& selection);
  void (*setShutterButton)(const CameraSelection& selection, uint8_t state);
  void (*powerZoomPosition)(const CameraSelection& selection, int32_t position);
  void (*powerZoomDirection)(const CameraSelection& selection, uint8_t direction);
  void (*powerZoomStop)(const CameraSelection& selection);
  void (*setCameraOrientation)(const CameraSelection& selection, uint8_t orientation);
  void (*liveviewFocus)(const CameraSelection& selection, uint8_t step);
  void (*liveviewPosition)(const CameraSelection& selection, int32_t x, int32_t y);
  void (*enableLiveview)(const CameraSelection& selection, bool enable);
  void (*enableLiveviewZoom)(const CameraSelection& selection, bool enable);
  void (*enableLiveviewDof)(const CameraSelection& selection, bool enable);
  void (*enableVideo)(const CameraSelection& selection, bool enable);
  void (*setBulbTimer)(int64_t milliseconds);
  void (*setLiveviewFps)(const CameraSelection& selection, int32_t fps, int32_t videoFps);
  void (*incrementProperty)(const CameraSelection& selection, uint32_t type, int32_t step);
  void (*format)(const CameraSelection& selection);
  void (*importPhotos)(const CameraSelection& selection);
  void (*engageLatch)(const CameraSelection& selection, int32_t latch);
  void (*releaseLatch)(int32_t latch);
  void (*engageTrigger)(const CameraSelection& selection);
  void (*releaseTrigger)(int32_t interval);
  void (*cancelTrigger)();

  // --- photo commands -----------------------------------------------------------
  void (*download)(const PhotoSelection& selection);
  void (*checkTransfer)(const PhotoSelection& selection);
  void (*reshoot)(const PhotoSelection& selection);
  // False when the photo kept its name (its file here could not take the new one).
  bool (*renamePhoto)(int64_t photoId, const string_t& name);
  void (*renamePhotos)(const PhotoSelection& selection);
  void (*setPhotosHidden)(const PhotoSelection& selection, bool hidden);
  void (*deletePhotos)(const PhotoSelection& selection, bool deleteFiles);
  void (*rollbackPhotos)(const PhotoSelection& selection);
  void (*openBackup)();
  void (*backup)(const PhotoSelection& selection);
  void (*cancelBackup)();
  void (*cancelTransfers)();

  // --- node and barcode commands ------------------------------------------------
  void (*reconnectNodes)(const NodeSelection& selection);
  void (*addManualNode)(const string_t& address);
  void (*removeNodes)(const NodeSelection& selection);
  void (*setNetworkMode)(const NodeSelection& selection, uint8_t mode);
  void (*cleanNodes)(const NodeSelection& selection);
  void (*transferLog)(const NodeSelection& selection);
  // This computer's grid node (-1 without one): what "clean local" cleans.
  int64_t (*localNodeId)();
  void (*setBarcodesHidden)(const BarcodeSelection& selection, bool hidden);
  void (*deleteBarcodes)(const BarcodeSelection& selection);
  void (*setSequenceNum)(uint32_t number);
  void (*setBatchNum)(uint32_t number);
  // A barcode entered on this computer (no camera, no format, no location).
  void (*insertBarcode)(const string_t& text);
};

// The process's table, filled with the real commands (on the application's grid).
GuiGridCalls& gui_grid_calls();
// The real commands, for putting them back.
const GuiGridCalls& gui_grid_calls_real();

}  // namespace ob

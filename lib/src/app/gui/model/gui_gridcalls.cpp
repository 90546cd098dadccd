/*
 * Gives the GUI one table of plain functions through which it asks the grid to do things, so
 * callers need not touch the grid directly and an entry can be exchanged at run time. Most
 * wrappers supply the application's grid as the first argument and pass the rest on unchanged; a
 * few go to the backup or network object, or add a fixed argument. The constant table lists the
 * wrappers by position. Callers go through gui_grid_calls(), a changeable copy of that table,
 * while gui_grid_calls_real() keeps the original entries at hand.
 */
#include "ob/gui/gui_gridcalls.h"

#include "ob/app/app_backup.h"
#include "ob/app/app_context.h"
#include "ob/core/core_datetime.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_backup.h"
#include "ob/grid/grid_commands.h"
#include "ob/grid/grid_tasks.h"
#include "ob/grid/grid_transfer.h"
#include "ob/network/network.h"

namespace ob {

namespace {

// Looks the grid up again on every call instead of storing it, which lets the table below be a
// compile-time constant with no tie to a particular application object. The context is used
// without asking isValid(), so the wrappers may run only while the application and its grid exist.
grid_t& grid() { return AppContext().grid(); }

void realRenameCamera(int64_t cameraId, const string_t& name) { grid_rename_camera(grid(), cameraId, name); }
void realSetCameraGroup(const CameraSelection& s, const string_t& group) { grid_set_camera_group(grid(), s, group); }
void realSetCameraTriggerIndex(const CameraSelection& s, int32_t index) {
  grid_set_camera_trigger_index(grid(), s, index);
}
// The value travels as text whatever the property type is; realIncrementProperty takes a signed
// step instead and needs no value.
void realSetProperty(const CameraSelection& s, uint32_t type, const string_t& value) {
  grid_set_property(grid(), s, type, value);
}
void realRenameNode(int64_t nodeId, const string_t& name) { grid_rename_node(grid(), nodeId, name); }
void realSetPhotoRating(const PhotoSelection& s, uint32_t rating) { grid_set_photo_rating(grid(), s, rating); }

void realDetectCameras() { grid_detect_cameras(grid()); }
// The offset is signed and counted in milliseconds, and the unit has to go along because the grid
// takes a number and its unit separately: 1500 here means one and a half seconds.
void realSyncClocks(const CameraSelection& s, int64_t offsetMs) {
  grid_sync_clocks(grid(), s, offsetMs, TIMEUNIT_Milliseconds);
}
void realCheckClocks(const CameraSelection& s) { grid_check_clocks(grid(), s); }
void realSyncBatchNum() { grid_sync_batch_num(grid()); }
void realConnect(const CameraSelection& s) { grid_connect(grid(), s); }
void realDisconnect(const CameraSelection& s) { grid_disconnect(grid(), s); }
void realShoot(const CameraSelection& s) { grid_shoot(grid(), s); }
void realAutofocus(const CameraSelection& s) { grid_autofocus(grid(), s); }
void realIdentify(const CameraSelection& s) { grid_identify(grid(), s); }
void realSetShutterButton(const CameraSelection& s, uint8_t state) { grid_set_shutter_button(grid(), s, state); }
void realPowerZoomPosition(const CameraSelection& s, int32_t p) { grid_power_zoom_position(grid(), s, p); }
void realPowerZoomDirection(const CameraSelection& s, uint8_t d) { grid_power_zoom_direction(grid(), s, d); }
void realPowerZoomStop(const CameraSelection& s) { grid_power_zoom_stop(grid(), s); }
void realSetCameraOrientation(const CameraSelection& s, uint8_t o) { grid_set_camera_orientation(grid(), s, o); }
void realLiveviewFocus(const CameraSelection& s, uint8_t step) { grid_liveview_focus(grid(), s, step); }
void realLiveviewPosition(const CameraSelection& s, int32_t x, int32_t y) { grid_liveview_position(grid(), s, x, y); }
void realEnableLiveview(const CameraSelection& s, bool on) { grid_enable_liveview(grid(), s, on); }
void realEnableLiveviewZoom(const CameraSelection& s, bool on) { grid_enable_liveview_zoom(grid(), s, on); }
void realEnableLiveviewDof(const CameraSelection& s, bool on) { grid_enable_liveview_dof(grid(), s, on); }
void realEnableVideo(const CameraSelection& s, bool on) { grid_enable_video(grid(), s, on); }
// Takes milliseconds like realSyncClocks, but no selection: the timer is set on the grid and not
// on chosen cameras.
void realSetBulbTimer(int64_t ms) { grid_set_bulb_timer(grid(), ms, TIMEUNIT_Milliseconds); }
void realSetLiveviewFps(const CameraSelection& s, int32_t fps, int32_t videoFps) {
  grid_set_liveview_fps(grid(), s, fps, videoFps);
}
void realIncrementProperty(const CameraSelection& s, uint32_t type, int32_t step) {
  grid_increment_property(grid(), s, type, step);
}
void realFormat(const CameraSelection& s) { grid_format(grid(), s); }
void realImportPhotos(const CameraSelection& s) { grid_import_photos(grid(), s); }
void realEngageLatch(const CameraSelection& s, int32_t latch) { grid_engage_latch(grid(), s, latch); }
// Release names only the latch number and no cameras, so a caller has to remember the number it
// passed to realEngageLatch.
void realReleaseLatch(int32_t latch) { grid_release_latch(grid(), latch); }
void realEngageTrigger(const CameraSelection& s) { grid_engage_trigger(grid(), s); }
// The cameras are given when the trigger is engaged; release adds just the interval, and
// realCancelTrigger needs neither.
void realReleaseTrigger(int32_t interval) { grid_release_trigger(grid(), interval); }
void realCancelTrigger() { grid_cancel_trigger(grid()); }

void realDownload(const PhotoSelection& s) { grid_download(grid(), s); }
void realCheckTransfer(const PhotoSelection& s) { grid_check_transfer(grid(), s); }
void realReshoot(const PhotoSelection& s) { grid_reshoot(grid(), s); }
// Hands the grid's answer back to the caller, unlike the camera and node renames, which return
// nothing.
bool realRenamePhoto(int64_t photoId, const string_t& name) { return grid_rename_photo(grid(), photoId, name); }
void realRenamePhotos(const PhotoSelection& s) { grid_rename_photos(grid(), s); }
void realSetPhotosHidden(const PhotoSelection& s, bool hidden) { grid_set_photos_hidden(grid(), s, hidden); }
void realDeletePhotos(const PhotoSelection& s, bool deleteFiles) { grid_delete_photos(grid(), s, deleteFiles); }
void realRollbackPhotos(const PhotoSelection& s) { grid_rollback_photos(grid(), s); }
// Goes to the application's backup object; starting and cancelling a backup, in the two wrappers
// below, are grid calls.
void realOpenBackup() { AppContext().backup().open(); }
void realBackup(const PhotoSelection& s) { grid_backup(grid(), s); }
void realCancelBackup() { grid_cancel_backup(grid()); }
void realCancelTransfers() { grid_cancel_transfers(grid()); }

void realReconnectNodes(const NodeSelection& s) { grid_reconnect_nodes(grid(), s); }
// Goes to the application's network object, because there is no node id to select yet, just an
// address as text.
void realAddManualNode(const string_t& address) { AppContext().network().addManualNode(address); }
void realRemoveNodes(const NodeSelection& s) { grid_remove_nodes(grid(), s); }
void realSetNetworkMode(const NodeSelection& s, uint8_t mode) { grid_set_network_mode(grid(), s, mode); }
void realCleanNodes(const NodeSelection& s) { grid_clean_nodes(grid(), s); }
void realTransferLog(const NodeSelection& s) { grid_transfer_log(grid(), s); }
int64_t realLocalNodeId() { return grid_local_node_id(grid()); }
void realSetBarcodesHidden(const BarcodeSelection& s, bool hidden) { grid_set_barcodes_hidden(grid(), s, hidden); }
void realDeleteBarcodes(const BarcodeSelection& s) { grid_delete_barcodes(grid(), s); }
void realSetSequenceNum(uint32_t number) { grid_set_sequence_num(grid(), number); }
void realSetBatchNum(uint32_t number) { grid_set_batch_num(grid(), number); }
// Only the text comes from the caller. The other arguments are fixed here: -1, an empty string and
// a value-initialised rectangle.
void realInsertBarcode(const string_t& text) { grid_insert_barcode(grid(), -1, text, String(""), rect{}); }

// The entries are matched to the members of GuiGridCalls by position alone, so their order must
// follow the declaration order there. Many wrappers share one signature, and the compiler accepts
// them in the wrong place: with realConnect and realFormat exchanged, a request to connect would
// call grid_format. A new member needs its wrapper at the same position, and one left out at the
// end would silently become a null pointer.
constexpr GuiGridCalls kRealGridCalls = {
    realRenameCamera,      realSetCameraGroup,    realSetCameraTriggerIndex, realSetProperty,
    realRenameNode,        realSetPhotoRating,    realDetectCameras,         realSyncClocks,
    realCheckClocks,       realSyncBatchNum,      realConnect,               realDisconnect,
    realShoot,             realAutofocus,         realIdentify,              realSetShutterButton,
    realPowerZoomPosition, realPowerZoomDirection, realPowerZoomStop,        realSetCameraOrientation,
    realLiveviewFocus,     realLiveviewPosition,  realEnableLiveview,        realEnableLiveviewZoom,
    realEnableLiveviewDof, realEnableVideo,       realSetBulbTimer,          realSetLiveviewFps,
    realIncrementProperty, realFormat,            realImportPhotos,          realEngageLatch,
    realReleaseLatch,      realEngageTrigger,     realReleaseTrigger,        realCancelTrigger,
    realDownload,          realCheckTransfer,     realReshoot,               realRenamePhoto,
    realRenamePhotos,      realSetPhotosHidden,   realDeletePhotos,          realRollbackPhotos,
    realOpenBackup,        realBackup,            realCancelBackup,          realCancelTransfers,
    realReconnectNodes,    realAddManualNode,     realRemoveNodes,           realSetNetworkMode,
    realCleanNodes,        realTransferLog,       realLocalNodeId,           realSetBarcodesHidden,
    realDeleteBarcodes,    realSetSequenceNum,    realSetBatchNum,
    realInsertBarcode,
};

}  // namespace

// The copy is made on the first call and the same object is returned from then on, so an entry
// assigned through this reference is seen by all later callers. The entries themselves have no
// lock; exchange them only while no other thread is calling through the table.
GuiGridCalls& gui_grid_calls() {
  static GuiGridCalls calls = kRealGridCalls;
  return calls;
}

// Changes made through gui_grid_calls() do not reach this constant, so assigning it to that table
// puts all entries back at once.
const GuiGridCalls& gui_grid_calls_real() { return kRealGridCalls; }

}  // namespace ob

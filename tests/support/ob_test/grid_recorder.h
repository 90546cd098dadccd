/*
 * Swaps the GUI's table of grid calls for one whose entries turn their arguments into a line of
 * text and append it to a list the test can take. The entries capture nothing, so they reach the
 * recorder through one static pointer, which the constructor sets and the destructor clears. Text
 * flows one way: small helpers render strings, numbers, flags and selections, noteSel joins them
 * behind a verb, and note stores the line. Nearly every entry stops there; the local node id and a
 * photo rename also give an answer, and a barcode insert goes on to the real table.
 */
#pragma once
// The recording grid: while it exists, the GUI's grid commands (the table of
// ob/gui/gui_gridcalls.h) go to it instead of the grid, and each call is noted
// as one line with its selection and values, for example
//   set_property Single 12 [] Aperture 5.6
//   set_photo_rating Single 7 [] 5
//   rename_camera 3 left
//   release_trigger 250
// A selection reads "<mode> <id> [<ids>]" (camera selections add "group <name>"
// when they name one); property types and other enumerations are written by
// name. The local node id it answers is localNodeId (-1: none). One recorder
// at a time; main thread only. Header-only: only the GUI tests include it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/gui/gui_gridcalls.h"

namespace ob_test {

class GridRecorder {
 public:
  GridRecorder() {
    // This marks the test as failed but does not stop it: a second recorder still takes over the
    // pointer and the table, and the first of the two to be destroyed ends recording for both.
    EXPECT_EQ(s_active, nullptr) << "one recording grid at a time";
    // The pointer is set before the table goes in, so a call arriving through the new table finds
    // its recorder.
    s_active = this;
    ob::gui_grid_calls() = table();
  }
  ~GridRecorder() {
    // The reverse of the constructor's order: the real table is back before the pointer is
    // cleared, so no call is routed to a recorder that is going away.
    ob::gui_grid_calls() = ob::gui_grid_calls_real();
    s_active = nullptr;
  }
  // A copy's destructor would put the real table back and clear the pointer while the original was
  // still meant to record.
  GridRecorder(const GridRecorder&) = delete;
  GridRecorder& operator=(const GridRecorder&) = delete;

  // The calls so far; the record starts again empty.
  std::vector<std::string> take() { return std::exchange(m_calls, {}); }

  // Read afresh on every localNodeId call, so a test may change it at any time and the next call
  // answers the new value.
  int64_t localNodeId = -1;

 private:
  using Cam = ob::CameraSelection;
  using Pho = ob::PhotoSelection;
  using Nod = ob::NodeSelection;
  using Bar = ob::BarcodeSelection;

  // Goes by the length, not by a terminating zero, so a string that is only a slice of a longer
  // one is written correctly.
  static std::string text(const string_t& s) { return std::string(s.cstr, s.length); }
  // The 64-bit parameter holds every int32_t and uint32_t the entries pass: a uint32_t of
  // 4294967295 is written as that, not as -1.
  static std::string num(int64_t v) { return std::to_string(v); }
  static std::string flag(bool v) { return v ? "true" : "false"; }
  // A space goes before each id but the first: no ids give "[]", and 4 and 9 give "[4 9]".
  static std::string ids(const std::vector<int64_t>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? " " : "") + std::to_string(list[i]);
    return out + "]";
  }
  static std::string sel(const Cam& s) {
    std::string out = text(CameraSelectionMode_to_string(s.mode)) + " " + num(s.cameraId) + " " + ids(s.cameraIds);
    // The group comes last and only when it has a length, so a selection without one reads the
    // same as the other kinds, for example "Single 12 []".
    if (s.groupName.length) out += " group " + text(s.groupName);
    return out;
  }
  static std::string sel(const Pho& s) {
    return text(PhotoSelectionMode_to_string(s.mode)) + " " + num(s.photoId) + " " + ids(s.photoIds);
  }
  static std::string sel(const Nod& s) {
    return text(NodeSelectionMode_to_string(s.mode)) + " " + num(s.nodeId) + " " + ids(s.nodeIds);
  }
  // Barcode selections share the node's mode names (None, Single, Multiple, All).
  static std::string sel(const Bar& s) {
    return text(NodeSelectionMode_to_string(s.mode)) + " " + num(s.barcodeId) + " " + ids(s.barcodeIds);
  }
  static std::string property(uint32_t type) {
    return text(CameraPropertyType_to_string(static_cast<CameraPropertyType>(type)));
  }
  // Static because the table's entries have no object to call it on; without an active recorder
  // the line is dropped.
  static void note(std::string line) {
    if (s_active) s_active->m_calls.push_back(std::move(line));
  }
  // The selection's type picks the matching sel overload. An empty rest adds no trailing space, so
  // setting an empty group on camera 3 gives "set_camera_group Single 3 []".
  template <class S>
  static void noteSel(const char* verb, const S& s, const std::string& rest = {}) {
    note(std::string(verb) + " " + sel(s) + (rest.empty() ? "" : " " + rest));
  }

  static ob::GuiGridCalls table() {
    ob::GuiGridCalls t{};
    t.renameCamera = [](int64_t id, const string_t& name) { note("rename_camera " + num(id) + " " + text(name)); };
    t.setCameraGroup = [](const Cam& s, const string_t& g) { noteSel("set_camera_group", s, text(g)); };
    t.setCameraTriggerIndex = [](const Cam& s, int32_t i) { noteSel("set_camera_trigger_index", s, num(i)); };
    t.setProperty = [](const Cam& s, uint32_t type, const string_t& v) {
      // The space after the type is part of the rest, so an empty value still leaves it at the end
      // of the line: "Aperture ".
      noteSel("set_property", s, property(type) + " " + text(v));
    };
    t.renameNode = [](int64_t id, const string_t& name) { note("rename_node " + num(id) + " " + text(name)); };
    t.setPhotoRating = [](const Pho& s, uint32_t r) { noteSel("set_photo_rating", s, num(r)); };

    t.detectCameras = [] { note("detect_cameras"); };
    t.syncClocks = [](const Cam& s, int64_t ms) { noteSel("sync_clocks", s, num(ms)); };
    t.checkClocks = [](const Cam& s) { noteSel("check_clocks", s); };
    t.syncBatchNum = [] { note("sync_batch_num"); };
    t.connect = [](const Cam& s) { noteSel("connect", s); };
    t.disconnect = [](const Cam& s) { noteSel("disconnect", s); };
    t.shoot = [](const Cam& s) { noteSel("shoot", s); };
    t.autofocus = [](const Cam& s) { noteSel("autofocus", s); };
    t.identify = [](const Cam& s) { noteSel("identify", s); };
    t.setShutterButton = [](const Cam& s, uint8_t v) {
      // The table carries the state as a plain byte; the cast is what lets it be written by name.
      // The zoom direction, orientation and focus step below work the same way.
      noteSel("set_shutter_button", s, text(CameraShutterButtonState_to_string(static_cast<CameraShutterButtonState>(v))));
    };
    t.powerZoomPosition = [](const Cam& s, int32_t p) { noteSel("power_zoom_position", s, num(p)); };
    t.powerZoomDirection = [](const Cam& s, uint8_t d) {
      noteSel("power_zoom_direction", s,
              text(CameraPowerZoomDirection_to_string(static_cast<CameraPowerZoomDirection>(d))));
    };
    t.powerZoomStop = [](const Cam& s) { noteSel("power_zoom_stop", s); };
    t.setCameraOrientation = [](const Cam& s, uint8_t o) {
      noteSel("set_camera_orientation", s, text(Orientation_to_string(static_cast<Orientation>(o))));
    };
    t.liveviewFocus = [](const Cam& s, uint8_t step) {
      noteSel("liveview_focus", s, text(CameraFocusStep_to_string(static_cast<CameraFocusStep>(step))));
    };
    t.liveviewPosition = [](const Cam& s, int32_t x, int32_t y) { noteSel("liveview_position", s, num(x) + " " + num(y)); };
    t.enableLiveview = [](const Cam& s, bool on) { noteSel("enable_liveview", s, flag(on)); };
    t.enableLiveviewZoom = [](const Cam& s, bool on) { noteSel("enable_liveview_zoom", s, flag(on)); };
    t.enableLiveviewDof = [](const Cam& s, bool on) { noteSel("enable_liveview_dof", s, flag(on)); };
    t.enableVideo = [](const Cam& s, bool on) { noteSel("enable_video", s, flag(on)); };
    t.setBulbTimer = [](int64_t ms) { note("set_bulb_timer " + num(ms)); };
    t.setLiveviewFps = [](const Cam& s, int32_t fps, int32_t v) { noteSel("set_liveview_fps", s, num(fps) + " " + num(v)); };
    t.incrementProperty = [](const Cam& s, uint32_t type, int32_t step) {
      noteSel("increment_property", s, property(type) + " " + num(step));
    };
    t.format = [](const Cam& s) { noteSel("format", s); };
    t.importPhotos = [](const Cam& s) { noteSel("import_photos", s); };
    t.engageLatch = [](const Cam& s, int32_t latch) { noteSel("engage_latch", s, num(latch)); };
    // Takes no selection, unlike engageLatch, so the line is just the verb and the number, as in
    // "release_latch 2".
    t.releaseLatch = [](int32_t latch) { note("release_latch " + num(latch)); };
    t.engageTrigger = [](const Cam& s) { noteSel("engage_trigger", s); };
    t.releaseTrigger = [](int32_t interval) { note("release_trigger " + num(interval)); };
    t.cancelTrigger = [] { note("cancel_trigger"); };

    t.download = [](const Pho& s) { noteSel("download", s); };
    t.checkTransfer = [](const Pho& s) { noteSel("check_transfer", s); };
    t.reshoot = [](const Pho& s) { noteSel("reshoot", s); };
    t.renamePhoto = [](int64_t id, const string_t& name) {
      // Noted before the answer is worked out, so a refused rename is in the record too.
      note("rename_photo " + num(id) + " " + text(name));
      return text(name) != "refused";  // the name a test uses for a rename the grid refuses
    };
    t.renamePhotos = [](const Pho& s) { noteSel("rename_photos", s); };
    t.setPhotosHidden = [](const Pho& s, bool h) { noteSel("set_photos_hidden", s, flag(h)); };
    t.deletePhotos = [](const Pho& s, bool files) { noteSel("delete_photos", s, flag(files)); };
    t.rollbackPhotos = [](const Pho& s) { noteSel("rollback_photos", s); };
    t.openBackup = [] { note("open_backup"); };
    t.backup = [](const Pho& s) { noteSel("backup", s); };
    t.cancelBackup = [] { note("cancel_backup"); };
    t.cancelTransfers = [] { note("cancel_transfers"); };

    t.reconnectNodes = [](const Nod& s) { noteSel("reconnect_nodes", s); };
    t.addManualNode = [](const string_t& a) { note("add_manual_node " + text(a)); };
    t.removeNodes = [](const Nod& s) { noteSel("remove_nodes", s); };
    t.setNetworkMode = [](const Nod& s, uint8_t m) {
      noteSel("set_network_mode", s, text(NetworkMode_to_string(m)));
    };
    t.cleanNodes = [](const Nod& s) { noteSel("clean_nodes", s); };
    t.transferLog = [](const Nod& s) { noteSel("transfer_log", s); };
    // Without an active recorder the answer is -1, the same as an unchanged localNodeId.
    t.localNodeId = []() -> int64_t { return s_active ? s_active->localNodeId : -1; };
    t.setBarcodesHidden = [](const Bar& s, bool h) { noteSel("set_barcodes_hidden", s, flag(h)); };
    t.deleteBarcodes = [](const Bar& s) { noteSel("delete_barcodes", s); };
    t.setSequenceNum = [](uint32_t n) { note("set_sequence_num " + num(n)); };
    t.setBatchNum = [](uint32_t n) { note("set_batch_num " + num(n)); };
    // The barcode row is written too: the insert is local to this computer's
    // database, and tests look at the rows it leaves.
    t.insertBarcode = [](const string_t& text) {
      // The parameter hides the text() helper here, so the string is built by hand.
      note("insert_barcode " + std::string(text.cstr, text.length));
      // Must be the real table: gui_grid_calls() holds this very entry while recording, and
      // calling through it would recurse without end.
      ob::gui_grid_calls_real().insertBarcode(text);
    };
    return t;
  }

  // Inline, so the header can define it and every source file including it shares the one pointer.
  static inline GridRecorder* s_active = nullptr;
  // In call order; grows until take() empties it.
  std::vector<std::string> m_calls;
};

}  // namespace ob_test

#pragma once
// The recording grid: while it exists, the GUI's grid commands (the table of
// ob/gui/gui_grid_calls.h) go to it instead of the grid, and each call is noted
// as one line with its selection and values, for example
//   set_property Single 12 [] Aperture 5.6
//   set_photo_rating Single 7 [] 5
//   rename_camera 3 left
// A selection reads "<mode> <id> [<ids>]" (camera selections add "group <name>"
// when they name one); property types are written by name. One recorder at a
// time; main thread only. Header-only: only the GUI tests include it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob/core/core_vocab.h"
#include "ob/gui/gui_gridcalls.h"

namespace ob_test {

class GridRecorder {
 public:
  GridRecorder() {
    EXPECT_EQ(s_active, nullptr) << "one recording grid at a time";
    s_active = this;
    ob::gui_grid_calls() = {renameCamera, setCameraGroup, setCameraTriggerIndex,
                            setProperty,  renameNode,     setPhotoRating};
  }
  ~GridRecorder() {
    ob::gui_grid_calls() = ob::gui_grid_calls_real();
    s_active = nullptr;
  }
  GridRecorder(const GridRecorder&) = delete;
  GridRecorder& operator=(const GridRecorder&) = delete;

  // The calls so far; the record starts again empty.
  std::vector<std::string> take() { return std::exchange(m_calls, {}); }

 private:
  static std::string text(const string_t& s) { return std::string(s.cstr, s.length); }
  static std::string ids(const std::vector<int64_t>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? " " : "") + std::to_string(list[i]);
    return out + "]";
  }
  static std::string camera(const ob::CameraSelection& s) {
    std::string out = text(CameraSelectionMode_to_string(s.mode)) + " " + std::to_string(s.cameraId) + " " +
                      ids(s.cameraIds);
    if (s.groupName.length) out += " group " + text(s.groupName);
    return out;
  }
  static void note(std::string line) {
    if (s_active) s_active->m_calls.push_back(std::move(line));
  }
  static void renameCamera(int64_t id, const string_t& name) {
    note("rename_camera " + std::to_string(id) + " " + text(name));
  }
  static void setCameraGroup(const ob::CameraSelection& s, const string_t& group) {
    note("set_camera_group " + camera(s) + " " + text(group));
  }
  static void setCameraTriggerIndex(const ob::CameraSelection& s, int32_t index) {
    note("set_camera_trigger_index " + camera(s) + " " + std::to_string(index));
  }
  static void setProperty(const ob::CameraSelection& s, uint32_t type, const string_t& value) {
    note("set_property " + camera(s) + " " + text(CameraPropertyType_to_string(static_cast<CameraPropertyType>(type))) + " " +
         text(value));
  }
  static void renameNode(int64_t id, const string_t& name) {
    note("rename_node " + std::to_string(id) + " " + text(name));
  }
  static void setPhotoRating(const ob::PhotoSelection& s, uint32_t rating) {
    note("set_photo_rating " + text(PhotoSelectionMode_to_string(s.mode)) + " " + std::to_string(s.photoId) + " " +
         ids(s.photoIds) + " " + std::to_string(rating));
  }

  static inline GridRecorder* s_active = nullptr;
  std::vector<std::string> m_calls;
};

}  // namespace ob_test

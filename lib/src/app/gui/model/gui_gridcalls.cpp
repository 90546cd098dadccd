#include "ob/gui/gui_gridcalls.h"

#include "ob/app/app_context.h"
#include "ob/grid/grid_commands.h"

namespace ob {

namespace {

void realRenameCamera(int64_t cameraId, const string_t& name) { grid_rename_camera(AppContext().grid(), cameraId, name); }
void realSetCameraGroup(const CameraSelection& selection, const string_t& group) {
  grid_set_camera_group(AppContext().grid(), selection, group);
}
void realSetCameraTriggerIndex(const CameraSelection& selection, int32_t index) {
  grid_set_camera_trigger_index(AppContext().grid(), selection, index);
}
void realSetProperty(const CameraSelection& selection, uint32_t type, const string_t& value) {
  grid_set_property(AppContext().grid(), selection, type, value);
}
void realRenameNode(int64_t nodeId, const string_t& name) { grid_rename_node(AppContext().grid(), nodeId, name); }
void realSetPhotoRating(const PhotoSelection& selection, uint32_t rating) {
  grid_set_photo_rating(AppContext().grid(), selection, rating);
}

constexpr GuiGridCalls kReal = {realRenameCamera, realSetCameraGroup, realSetCameraTriggerIndex,
                                realSetProperty,  realRenameNode,     realSetPhotoRating};

}  // namespace

GuiGridCalls& gui_grid_calls() {
  static GuiGridCalls calls = kReal;
  return calls;
}

const GuiGridCalls& gui_grid_calls_real() { return kReal; }

}  // namespace ob

// Live-view slots: the latest frame of every camera, accepted at most once per
// camera and grid tick, and decoded only when a display asks for it.
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/grid/grid.h"
#include "ob/image/image.h"

gridliveview_t::gridliveview_t() {
  buffer_init(frame);
  image_init(images[0]);
  image_init(images[1]);
}

gridliveview_t::~gridliveview_t() {
  buffer_free(frame);
  image_free(images[0]);
  image_free(images[1]);
}

namespace {

gridliveview_t& slot_of(grid_t& grid, int64_t cameraId) {
  std::unique_ptr<gridliveview_t>& slot = grid.liveview_slots[cameraId];
  if (!slot) {
    slot = std::make_unique<gridliveview_t>();
    // Nothing received yet: the decoded stamp already matches it.
    version_assign(slot->decoded, slot->received);
  }
  return *slot;
}

}  // namespace

void grid_liveview_tick(grid_t& grid) { version_raise(grid.change_stamp); }

void grid_store_liveview_frame(grid_t& grid, int64_t cameraId, const buffer_t& jpeg) {
  if (!OB_ASSERT(cameraId >= 1)) return;
  gridliveview_t& slot = slot_of(grid, cameraId);
  if (!version_differs(slot.received, grid.change_stamp)) return;  // one frame per camera and tick
  version_assign(slot.received, grid.change_stamp);
  buffer_copy(slot.frame, jpeg);
  grid_publish_liveview_updated(grid, cameraId, slot.frame);
}

const image_t* grid_liveview_frame(grid_t& grid, int64_t cameraId, Version& out) {
  if (cameraId < 1) return nullptr;
  gridliveview_t& slot = slot_of(grid, cameraId);
  if (!version_differs(slot.decoded, slot.received)) {
    if (!slot.valid[slot.current]) return nullptr;
    version_assign(out, slot.decoded);
    return &slot.images[slot.current];
  }
  const int32_t other = 1 - slot.current;
  version_assign(slot.decoded, slot.received);
  slot.valid[other] = false;
  if (!image_decode(slot.images[other], slot.frame)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to decode live view frame");
    return nullptr;
  }
  slot.current = other;
  slot.valid[other] = true;
  version_assign(out, slot.decoded);
  return &slot.images[other];
}

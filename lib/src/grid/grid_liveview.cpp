// Live-view slots: the latest frame of every camera, accepted at most once per
// camera and grid tick, and decoded only when a display asks for it.
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_liveview.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"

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

// Whether the slot's picture serves an ask of at least w x h (0 x 0 = full).
bool covers(const gridliveview_t& slot, uint32_t w, uint32_t h) {
  if (!slot.reduced) return true;
  const pixelformat_t& f = slot.images[slot.current].pixels.format;
  return (w != 0 || h != 0) && f.width >= w && f.height >= h;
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

gridliveview_t* grid_liveview_pending(grid_t& grid, int64_t cameraId, uint32_t min_width, uint32_t min_height) {
  if (cameraId < 1) return nullptr;
  gridliveview_t& slot = slot_of(grid, cameraId);
  const bool fresh = version_differs(slot.decoded, slot.received);
  if (!fresh && (!slot.valid[slot.current] || covers(slot, min_width, min_height))) return nullptr;
  return &slot;
}

bool gridliveview_decode(gridliveview_t& slot, uint32_t min_width, uint32_t min_height) {
  // A new frame, or a larger decode of the shown one: into the other image,
  // so that a picture handed out before stays untouched.
  const int32_t other = 1 - slot.current;
  version_assign(slot.decoded, slot.received);
  slot.valid[other] = false;
  image_clear(slot.images[other]);
  ImageContext context(true);
  if (!context.decodeAtLeast(slot.frame, slot.images[other], slot.images[other].pixels, min_width, min_height)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to decode live view frame");
    // Not tried again: the next asks get the picture kept from before, if any.
    slot.reduced = false;
    return false;
  }
  // A picture at least as large as asked may still be the full frame; it is
  // then only decoded again at the same size, which costs time but no detail.
  const pixelformat_t& f = slot.images[other].pixels.format;
  slot.reduced = (min_width != 0 || min_height != 0) && f.width >= min_width && f.height >= min_height;
  slot.current = other;
  slot.valid[other] = true;
  return true;
}

const image_t* grid_liveview_frame(grid_t& grid, int64_t cameraId, Version& out, uint32_t min_width,
                                   uint32_t min_height) {
  if (cameraId < 1) return nullptr;
  gridliveview_t* pending = grid_liveview_pending(grid, cameraId, min_width, min_height);
  if (pending != nullptr && !gridliveview_decode(*pending, min_width, min_height)) return nullptr;
  gridliveview_t& slot = slot_of(grid, cameraId);
  if (!slot.valid[slot.current]) return nullptr;
  version_assign(out, slot.decoded);
  return &slot.images[slot.current];
}

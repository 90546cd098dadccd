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

// Whether a picture of format f answers an ask of at least w x h without
// being the full frame (0 x 0 asks for the full frame).
bool reduced_for(const pixelformat_t& f, uint32_t w, uint32_t h) {
  return (w != 0 || h != 0) && f.width >= w && f.height >= h;
}

// Whether the slot's picture serves an ask of at least w x h (0 x 0 = full).
bool covers(const gridliveview_t& slot, uint32_t w, uint32_t h) {
  return !slot.reduced || reduced_for(slot.images[slot.current].pixels.format, w, h);
}

// Decodes a frame to a picture at least w x h; a failure is logged here.
bool decode_frame(const buffer_t& frame, image_t& image, uint32_t w, uint32_t h) {
  ImageContext context(true);
  if (context.decodeAtLeast(frame, image, image.pixels, w, h)) return true;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to decode live view frame");
  return false;
}

// The slot's newest frame is being decoded on another thread and its current
// picture serves the ask meanwhile.
bool awaited(const gridliveview_t& slot, uint32_t w, uint32_t h) {
  return slot.out_sequence == slot.sequence && slot.decoded_sequence != slot.sequence && slot.valid[slot.current] &&
         covers(slot, w, h);
}

}  // namespace

void grid_liveview_tick(grid_t& grid) { version_raise(grid.change_stamp); }

void grid_store_liveview_frame(grid_t& grid, int64_t cameraId, const buffer_t& jpeg) {
  if (!OB_ASSERT(cameraId >= 1)) return;
  gridliveview_t& slot = slot_of(grid, cameraId);
  if (!version_differs(slot.received, grid.change_stamp)) return;  // one frame per camera and tick
  version_assign(slot.received, grid.change_stamp);
  grid.liveview_frame_ticks = time_ticks();
  buffer_copy(slot.frame, jpeg);
  ++slot.sequence;
  grid_publish_liveview_updated(grid, cameraId, slot.frame);
  for (uint64_t i = 0; i < array_size(grid.listeners); ++i) {
    gridlistener_t* l = *array_at(grid.listeners, i);
    if (l->on_liveview_stored != nullptr) l->on_liveview_stored(l->userctx, cameraId);
  }
}

gridliveview_t* grid_liveview_pending(grid_t& grid, int64_t cameraId, uint32_t min_width, uint32_t min_height) {
  if (cameraId < 1) return nullptr;
  gridliveview_t& slot = slot_of(grid, cameraId);
  const bool fresh = version_differs(slot.decoded, slot.received);
  if (awaited(slot, min_width, min_height)) return nullptr;
  if (!fresh && (!slot.valid[slot.current] || covers(slot, min_width, min_height))) return nullptr;
  return &slot;
}

bool gridliveview_decode(gridliveview_t& slot, uint32_t min_width, uint32_t min_height) {
  // A new frame, or a larger decode of the shown one: into the other image,
  // so that a picture handed out before stays untouched.
  const int32_t other = 1 - slot.current;
  version_assign(slot.decoded, slot.received);
  slot.decoded_sequence = slot.sequence;
  slot.valid[other] = false;
  image_clear(slot.images[other]);
  if (!decode_frame(slot.frame, slot.images[other], min_width, min_height)) {
    // Not tried again: the next asks get the picture kept from before, if any.
    slot.reduced = false;
    return false;
  }
  // A picture at least as large as asked may still be the full frame; it is
  // then only decoded again at the same size, which costs time but no detail.
  slot.reduced = reduced_for(slot.images[other].pixels.format, min_width, min_height);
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

void gridliveviewjob_init(gridliveviewjob_t& job) {
  buffer_init(job.frame);
  image_init(job.image);
}

void gridliveviewjob_free(gridliveviewjob_t& job) {
  buffer_free(job.frame);
  image_free(job.image);
}

bool grid_liveview_take(grid_t& grid, int64_t cameraId, uint32_t min_width, uint32_t min_height,
                        gridliveviewjob_t& job) {
  const auto found = grid.liveview_slots.find(cameraId);
  if (found == grid.liveview_slots.end()) return false;
  gridliveview_t& slot = *found->second;
  if (slot.decoded_sequence == slot.sequence || slot.out_sequence == slot.sequence) return false;
  job.camera_id = cameraId;
  job.sequence = slot.sequence;
  version_assign(job.stamp, slot.received);
  job.min_width = min_width;
  job.min_height = min_height;
  job.decoded = false;
  image_clear(job.image);
  if (!buffer_copy(job.frame, slot.frame)) return false;
  slot.out_sequence = slot.sequence;
  return true;
}

bool gridliveviewjob_decode(gridliveviewjob_t& job) {
  image_clear(job.image);
  job.decoded = decode_frame(job.frame, job.image, job.min_width, job.min_height);
  return job.decoded;
}

bool grid_liveview_give(grid_t& grid, gridliveviewjob_t& job) {
  bool shown = false;
  const auto found = grid.liveview_slots.find(job.camera_id);
  if (found != grid.liveview_slots.end() && job.sequence > found->second->decoded_sequence &&
      job.sequence <= found->second->sequence) {
    gridliveview_t& slot = *found->second;
    version_assign(slot.decoded, job.stamp);
    slot.decoded_sequence = job.sequence;
    if (job.decoded) {
      // Into the other image, so that a picture handed out before stays
      // untouched; the pixels are shared, not copied.
      const int32_t other = 1 - slot.current;
      slot.valid[other] = image_set(slot.images[other], job.image.format, job.image.pixels);
      if (slot.valid[other]) {
        slot.reduced = reduced_for(slot.images[other].pixels.format, job.min_width, job.min_height);
        slot.current = other;
        shown = true;
      }
    } else {
      slot.reduced = false;
    }
  }
  // The frame's block stays shared with the slot until dropped here.
  buffer_free(job.frame);
  buffer_init(job.frame);
  image_clear(job.image);
  return shown;
}

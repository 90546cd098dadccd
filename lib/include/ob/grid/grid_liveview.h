#pragma once
// Live-view decodes taken apart from grid_liveview_frame (grid.h), so that a
// display showing many cameras decodes their new frames on several threads.
#include <cstdint>

#include "ob/grid/grid.h"

// --- decoding in place, while the grid's thread waits ---------------------------------
// The decode grid_liveview_frame would make now for the same ask, taken apart
// so that many cameras' frames can be decoded on several threads at once: the
// camera's slot when its frame needs decoding for the ask, else null (grid's
// thread). gridliveview_decode then decodes it on any thread, one thread per
// slot, while the grid's thread waits and touches no slot; the next
// grid_liveview_frame with that ask hands the picture out undecoded. False
// when the frame does not decode (logged; the slot keeps its last picture).
gridliveview_t* grid_liveview_pending(grid_t& grid, int64_t cameraId, uint32_t min_width, uint32_t min_height);
bool gridliveview_decode(gridliveview_t& slot, uint32_t min_width, uint32_t min_height);

// --- decoding in the background, while the grid's thread goes on ------------------------
// A camera's frame taken out of its slot (the bytes shared, not copied) to be
// decoded on another thread while the grid's thread keeps storing and
// handing out pictures. Until the picture comes back, grid_liveview_frame
// hands out the camera's previous picture rather than decoding the frame
// itself, unless that picture is too small for the ask. A frame taken and
// never given back is only waited for until the camera's next frame.
struct gridliveviewjob_t {
  int64_t camera_id = 0;
  uint64_t sequence = 0;  // the frame's number in its slot
  Version stamp;          // the slot's stamp for the frame
  uint32_t min_width = 0;
  uint32_t min_height = 0;
  buffer_t frame;
  image_t image;
  bool decoded = false;
};

void gridliveviewjob_init(gridliveviewjob_t& job);
void gridliveviewjob_free(gridliveviewjob_t& job);
// Grid's thread: takes the camera's newest frame into the job when it has not
// been decoded nor taken yet; false otherwise (the job unchanged).
bool grid_liveview_take(grid_t& grid, int64_t cameraId, uint32_t min_width, uint32_t min_height,
                        gridliveviewjob_t& job);
// Any thread, one thread per job: decodes the job's frame at least as large
// as asked. False when the frame does not decode (logged).
bool gridliveviewjob_decode(gridliveviewjob_t& job);
// Grid's thread: the decoded picture becomes the camera's current one unless
// the slot is gone or already shows this frame or a newer one; true when it
// did. A frame that did not decode is not tried again: the slot keeps its
// last picture. The job is emptied either way.
bool grid_liveview_give(grid_t& grid, gridliveviewjob_t& job);

#pragma once
// Live-view decodes taken apart from grid_liveview_frame (grid.h), so that a
// display showing many cameras decodes their new frames on several threads at
// once.
#include <cstdint>

#include "ob/grid/grid.h"

// The decode grid_liveview_frame would make now for the same ask, taken apart
// so that many cameras' frames can be decoded on several threads at once: the
// camera's slot when its frame needs decoding for the ask, else null (grid's
// thread). gridliveview_decode then decodes it on any thread, one thread per
// slot, while the grid's thread waits and touches no slot; the next
// grid_liveview_frame with that ask hands the picture out undecoded. False
// when the frame does not decode (logged; the slot keeps its last picture).
gridliveview_t* grid_liveview_pending(grid_t& grid, int64_t cameraId, uint32_t min_width, uint32_t min_height);
bool gridliveview_decode(gridliveview_t& slot, uint32_t min_width, uint32_t min_height);

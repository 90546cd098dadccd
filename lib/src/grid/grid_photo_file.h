#pragma once
// This computer's file of a photo, as the grid's photo tasks change it.
#include <cstdint>

#include "ob/grid/grid.h"

// Writes the row's rating into this computer's file of the photo (only a file
// inside the download or fallback folder) and makes the row's size and hash
// follow the rewritten file. Nothing for a photo without a file here.
void grid_write_rating_to_file(grid_t& grid, int64_t photoId);

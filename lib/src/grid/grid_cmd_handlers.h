#pragma once
// The two halves of the grid's table of request handlers.
#include "ob/grid/grid.h"

void grid_install_camera_handlers(grid_t& grid);
void grid_install_other_handlers(grid_t& grid);

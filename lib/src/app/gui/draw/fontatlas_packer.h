#pragma once
// Skyline packer of the font atlas: rectangles placed on the lowest fitting
// skyline, ties to the narrower node.
#include "ob/draw/fontatlas.h"

fontatlas_packer_t* fontatlas_packer_create(int w, int h, int nnodes);
void fontatlas_packer_delete(fontatlas_packer_t* atlas);
// Widens the packer with a free node on the right; heights only grow.
void fontatlas_packer_expand(fontatlas_packer_t* atlas, int w, int h);
void fontatlas_packer_reset(fontatlas_packer_t* atlas, int w, int h);
// 1 and the place of a w x h rectangle, or 0 when it does not fit.
int fontatlas_packer_add_rect(fontatlas_packer_t* atlas, int rw, int rh, int* rx, int* ry);

#pragma once
// Blitters: copy a rectangle of one pixel buffer into a rectangle of another,
// scaling on the way. The OpenCV blitter filters (nearest, linear, Lanczos,
// area) but only between equal pixel formats; the CPU blitter converts formats
// but samples nearest only. ImageContext::blit checks the rectangles and tries
// them in that order. Neither keeps state or makes intermediate copies.
//
// Rectangles are given in pixels: the origin and size are truncated to whole
// pixels, and must lie inside their buffers (the caller checks).
#include "ob/core/core_geometry.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"
#include "ob/image/image_context.h"

// Nearest only (another filter is reported and refused). Destination pixel
// (i, j) takes source pixel (trunc(i x sh / dh), trunc(j x sw / dw)) with the
// scales in 32-bit floats. Converts between RGB_888, RGBA_8888 (alpha 255) and
// L_8 (pixel_luminance); nothing converts to or from ABGR_8888.
bool cpublitter_blit(const pixels_t& source, pixels_t& destination, FilterMode filter, const rect& source_rect,
                     const rect& destination_rect);
// cv::resize between equal pixel formats; false for different formats.
bool ocvblitter_blit(const pixels_t& source, pixels_t& destination, FilterMode filter, const rect& source_rect,
                     const rect& destination_rect);
// The histogram rule of image.h (histogram_compute).
bool cpublitter_histogram(const pixels_t& pixels, histogram_t& histogram);

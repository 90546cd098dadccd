#pragma once
// The text boxes the display panels draw over photos and live view, in the
// "sans" font at size 12, white or coloured text 4 pixels inside a box of
// rgba(0, 0, 0, 0.6):
//   - overlay_label_box: a box as wide as a target rectangle, at its top-left
//     corner, as high as the text (labels of barcodes, loupes, AF areas);
//   - overlay_corner_box: a rounded box just around the text, its top-left
//     corner at a point, or its bottom-left one (panel corners).
// Both measure the text as a text box with a break width of 1000 and leave
// the drawing state as they found it. GUI thread only.
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_geometry.h"

namespace ob {

void overlay_label_box(nanovg_context_t* ctx, int font, const Rect2& target, const char* text, nanovg_color_t colour);
// bottom: `at` is the box's bottom-left corner (the text's height above it).
void overlay_corner_box(nanovg_context_t* ctx, int font, vec2 at, const char* text, bool bottom);

}  // namespace ob

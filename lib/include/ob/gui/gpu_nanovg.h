#pragma once
// Drawing helpers of the display panels over the drawing library:
//   - where a texture's image pattern goes so that a part of it (uv, 0..1)
//     fills a screen rectangle, turned or mirrored by an orientation
//   - Rect2 forms of the library's rectangle, scissor and text-measure calls
//   - the checkerboard and grid overlays
// Each helper draws into the drawing context it is given; GUI thread only.
#include "ob/core/core_resource_types.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_geometry.h"
#include "ob/gui/gpu_texture.h"

namespace ob {

// The arguments of nanovg_image_pattern: origin, extent and angle (radians).
struct ImagePlacement {
  float ox = 0.0f;
  float oy = 0.0f;
  float ex = 0.0f;
  float ey = 0.0f;
  float angle = 0.0f;
};

// Puts the texture part `uv` (a rectangle inside (0, 0, 1, 1), its horizontal
// range spanning the screen width, its vertical range the height) exactly onto
// `screen`, under any of the eight orientations.
ImagePlacement gpunanovg_image_placement(const Rect2& uv, const Rect2& screen, Orientation orientation);
// Compares the placement with its ten known cases; true when all hold (each
// mismatch is an assertion report).
bool gpunanovg_placement_selfcheck();

// The image pattern of a loaded texture with its uv part on `screen` (the
// placement checked against its known cases on the first use of the process).
nanovg_paint_t gpunanovg_image_paint(nanovg_context_t* ctx, const gputexture_t& texture, const Rect2& uv,
                                     const Rect2& screen, Orientation orientation);
// Fills `screen` with the texture's uv part; alpha below 1 fades it.
void gpunanovg_draw_texture(nanovg_context_t* ctx, const gputexture_t& texture, const Rect2& uv,
                            const Rect2& screen, Orientation orientation, float alpha);
// Red, green and blue bins as additive filled graphs over the rectangle,
// scaled to the histogram's clipped maximum (flat when it is 0).
void gpunanovg_draw_histogram(nanovg_context_t* ctx, const histogram_t& histogram, const Rect2& r);
// A text on a dark rounded label with a dot: status 0 red, 1 yellow, 2 green
// (pulsing with `pulse`), anything else grey.
void gpunanovg_status_label(nanovg_context_t* ctx, float x, float y, int font, float pulse, const char* text,
                            int status);
// Its two parts: the box with the text, which stays still, and the dot over it.
void gpunanovg_status_label_box(nanovg_context_t* ctx, float x, float y, int font, const char* text);
void gpunanovg_status_label_dot(nanovg_context_t* ctx, float x, float y, int font, float pulse, const char* text,
                                int status);

void gpunanovg_rect(nanovg_context_t* ctx, const Rect2& r);
void gpunanovg_rounded_rect(nanovg_context_t* ctx, const Rect2& r, float radius);
void gpunanovg_scissor(nanovg_context_t* ctx, const Rect2& r);
Rect2 gpunanovg_text_bounds(nanovg_context_t* ctx, vec2 at, const char* text);
Rect2 gpunanovg_text_box_bounds(nanovg_context_t* ctx, vec2 at, float breakWidth, const char* text);
// Grey 20-pixel squares over darker grey, cut to the rectangle.
void gpunanovg_checkerboard(nanovg_context_t* ctx, const Rect2& r);
// Checkerboards drawn so far (drawing thread): a frame that drew one shows a
// picture still to come.
uint64_t gpunanovg_checkerboards_drawn();
// The outline and rows - 1 by columns - 1 inner lines, 2 pixels wide.
void gpunanovg_grid(nanovg_context_t* ctx, nanovg_color_t color, const Rect2& r, int rows, int columns);

}  // namespace ob

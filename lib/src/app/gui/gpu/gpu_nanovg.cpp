/*
 * Draws textures, histograms, status labels, checkerboards and grid lines through a NanoVG
 * context. For a texture, the uv part, screen rectangle and orientation become an ImagePlacement,
 * which becomes an image pattern that fills the screen rectangle. The histogram, label and
 * checkerboard code restores the context state it changes, while texture and grid drawing leave
 * their paint or stroke settings behind. Text is measured with whatever font state the context
 * holds, so that has to be set first.
 */
#include "ob/gui/gpu_nanovg.h"

#include <cmath>

#include "ob/core/core_assert.h"

namespace ob {

// Finds the origin, extents and angle for nanovg_image_pattern. uv is measured along the screen's
// axes, on the picture as it appears after orientation, and must have a width and height other
// than zero because both are divisors.
ImagePlacement gpunanovg_image_placement(const Rect2& uv, const Rect2& d, Orientation orientation) {
  OB_ASSERT(Rect2(1.0f, 1.0f).contains(uv));
  float W = d.width();
  float H = d.height();
  // The whole texture is stretched so that its uv part spans the screen
  // rectangle: wide = W / (ur - ul) across, tall = H / (vb - vt) down.
  float wide = W / (uv.x1 - uv.x0);
  float tall = H / (uv.y1 - uv.y0);
  // The four edges of the whole picture, which reach beyond d when uv is a part. With uv
  // 0.25..0.75 over a screen span of 0..200, wide is 400, left is -100 and right is 300.
  float left = d.x0 - uv.x0 * wide;           // where the stretched picture's left edge lies
  float top = d.y0 - uv.y0 * tall;            // its top edge
  float right = d.x1 + (1.0f - uv.x1) * wide; // its right edge
  float bottom = d.y1 + (1.0f - uv.y1) * tall;
  ImagePlacement p;
  // The origin is the screen corner where the texture's first corner lands, and the angle turns
  // the pattern about it. Quarter turns swap the extents because the texture's x then runs along
  // the screen's height. A negative extent makes that axis run backwards from the origin, which is
  // how the mirrored cases are made. Rotate90 starts at the top right, with x running down and y
  // running left.
  switch (orientation) {
    case ORIENTATION_Rotate270:
      p = ImagePlacement{left, bottom, tall, wide, nanovg_deg_to_rad(270.0f)};
      break;
    case ORIENTATION_Rotate180:
      p = ImagePlacement{right, bottom, wide, tall, nanovg_deg_to_rad(180.0f)};
      break;
    case ORIENTATION_Rotate90:
      p = ImagePlacement{right, top, tall, wide, nanovg_deg_to_rad(90.0f)};
      break;
    // The mirrored ones honour the uv part as the turned ones do, so a loupe
    // over a mirrored photo shows its zoomed region, not the whole picture.
    case ORIENTATION_FlipY:
      p = ImagePlacement{left, bottom, wide, -tall, 0.0f};
      break;
    case ORIENTATION_InverseTranspose:
      p = ImagePlacement{right, bottom, -tall, wide, nanovg_deg_to_rad(90.0f)};
      break;
    case ORIENTATION_FlipX:
      p = ImagePlacement{right, top, -wide, tall, 0.0f};
      break;
    case ORIENTATION_Transpose:
      p = ImagePlacement{left, top, tall, -wide, nanovg_deg_to_rad(90.0f)};
      break;
    default:
      p = ImagePlacement{left, top, wide, tall, 0.0f};
      break;
  }
  return p;
}

// Compares placements with worked results. Exact float comparison holds here because the uv
// fractions are quarters and the sizes whole numbers, and the angles come from the same conversion
// on both sides.
bool gpunanovg_placement_selfcheck() {
  struct Case {
    Rect2 uv;
    Rect2 screen;
    Orientation orientation;
    ImagePlacement want;
  };
  const Rect2 full(1.0f, 1.0f);
  const Rect2 d(200.0f, 100.0f);
  const float q = nanovg_deg_to_rad(90.0f);
  const Case cases[] = {
      {full, d, ORIENTATION_None, {0, 0, 200, 100, 0}},
      {full, Rect2(20, 10, 220, 110), ORIENTATION_None, {20, 10, 200, 100, 0}},
      {Rect2(0.25f, 0.25f, 0.75f, 0.75f), d, ORIENTATION_None, {-100, -50, 400, 200, 0}},
      {full, d, ORIENTATION_FlipX, {200, 0, -200, 100, 0}},
      {full, d, ORIENTATION_FlipY, {0, 100, 200, -100, 0}},
      {full, d, ORIENTATION_Rotate90, {200, 0, 100, 200, q}},
      {full, d, ORIENTATION_Rotate180, {200, 100, 200, 100, nanovg_deg_to_rad(180.0f)}},
      {full, d, ORIENTATION_Rotate270, {0, 100, 100, 200, nanovg_deg_to_rad(270.0f)}},
      {full, d, ORIENTATION_Transpose, {0, 0, 100, -200, q}},
      {full, d, ORIENTATION_InverseTranspose, {200, 100, -100, 200, q}},
  };
  bool all = true;
  for (const Case& c : cases) {
    ImagePlacement p = gpunanovg_image_placement(c.uv, c.screen, c.orientation);
    // &= does not short-circuit, so a failing case does not keep the later ones from being
    // checked.
    all &= OB_ASSERT(p.ox == c.want.ox && p.oy == c.want.oy && p.ex == c.want.ex && p.ey == c.want.ey &&
                     p.angle == c.want.angle);
  }
  return all;
}

nanovg_paint_t gpunanovg_image_paint(nanovg_context_t* ctx, const gputexture_t& texture, const Rect2& uv,
                                     const Rect2& screen, Orientation orientation) {
  OB_ASSERT(Rect2(1.0f, 1.0f).contains(uv));
  // A static local, so the check runs on the first call only.
  static const bool checked = gpunanovg_placement_selfcheck();
  (void)checked;
  ImagePlacement p = gpunanovg_image_placement(uv, screen, orientation);
  return nanovg_image_pattern(ctx, p.ox, p.oy, p.ex, p.ey, p.angle, gputexture_image(texture), 1.0f);
}

// The pattern covers the whole texture, even outside screen; filling only the screen rectangle is
// what crops it to uv.
void gpunanovg_draw_texture(nanovg_context_t* ctx, const gputexture_t& texture, const Rect2& uv,
                            const Rect2& screen, Orientation orientation, float alpha) {
  nanovg_paint_t paint = gpunanovg_image_paint(ctx, texture, uv, screen, orientation);
  // NanoVG multiplies an image pattern by its inner colour, so that colour's alpha fades the
  // texture. At 1 or above the paint stays as it was made.
  if (alpha < 1.0f) paint.inner_color.a = alpha;
  nanovg_begin_path(ctx);
  gpunanovg_rect(ctx, screen);
  nanovg_fill_paint(ctx, paint);
  nanovg_fill(ctx);
}

namespace {

// One channel's block: its maximum, then 256 bins.
void histogram_channel(nanovg_context_t* ctx, const float* block, const Rect2& r, float m) {
  const float* bins = block + 1;
  const float step = r.width() / 256.0f;
  // Negative because y grows downwards. With a height of 100 and m = 50, a bin of 25 is drawn at
  // -50, halfway up. An m of zero gives a flat line instead of a division by zero.
  const float scale = m > 0.0f ? -r.height() / m : 0.0f;
  nanovg_begin_path(ctx);
  nanovg_move_to(ctx, 0.0f, 0.0f);
  nanovg_line_to(ctx, 0.0f, scale * bins[0]);
  for (int i = 1; i < 256; ++i) nanovg_line_to(ctx, static_cast<float>(i) * step, scale * bins[i]);
  nanovg_line_to(ctx, 255.0f * step, 0.0f);
  // Filling keeps the path, so the stroke below outlines the same curve.
  nanovg_fill(ctx);
  nanovg_stroke(ctx);
}

}  // namespace

void gpunanovg_draw_histogram(nanovg_context_t* ctx, const histogram_t& histogram, const Rect2& r) {
  if (!histogram_is_valid(histogram)) return;
  const float* data = histogram_data(histogram);
  nanovg_save(ctx);
  // Must come before the translate, since r is in the caller's coordinates and NanoVG applies the
  // current transform to a scissor.
  gpunanovg_scissor(ctx, r);
  nanovg_stroke_width(ctx, 2.0f);
  nanovg_translate(ctx, r.x0, r.y1);
  // Additive, so where the channels overlap their colours add up.
  nanovg_composite_blend_func(ctx, NANOVGBLEND_SrcAlpha, NANOVGBLEND_One);
  const float m = data[HISTOGRAM_NUM_VALUES - 1];
  struct Channel {
    int block;
    nanovg_color_t fill, stroke;
  };
  const Channel channels[] = {
      {1, nanovg_rgbaf(0.6f, 0.1f, 0.1f, 1), nanovg_rgbaf(1, 0.1f, 0.1f, 1)},
      {2, nanovg_rgbaf(0.1f, 0.6f, 0.1f, 1), nanovg_rgbaf(0.1f, 1, 0.1f, 1)},
      {3, nanovg_rgbaf(0.1f, 0.1f, 0.6f, 1), nanovg_rgbaf(0.2f, 0.2f, 1, 1)},
  };
  for (const Channel& c : channels) {
    nanovg_fill_color(ctx, c.fill);
    nanovg_stroke_color(ctx, c.stroke);
    // Blocks are 257 floats apart, one maximum plus 256 bins, so block 1 starts at index 257.
    // Block 0 is not drawn.
    histogram_channel(ctx, data + c.block * 257, r, m);
  }
  nanovg_restore(ctx);
}

// The box goes first because the dot lies on top of it. Only the dot depends on pulse and status,
// and both halves measure the same text, so they line up when called separately with the same
// arguments.
void gpunanovg_status_label(nanovg_context_t* ctx, float x, float y, int font, float pulse, const char* text,
                            int status) {
  gpunanovg_status_label_box(ctx, x, y, font, text);
  gpunanovg_status_label_dot(ctx, x, y, font, pulse, text, status);
}

namespace {

// The label's text box from its top left corner.
Rect2 status_label_bounds(nanovg_context_t* ctx, int font, const char* text) {
  nanovg_font_face_id(ctx, font);
  nanovg_font_size(ctx, 12.0f);
  nanovg_text_align(ctx, NANOVGALIGN_Left | NANOVGALIGN_Top);
  return gpunanovg_text_box_bounds(ctx, vec2{0.0f, 0.0f}, 1000.0f, text);
}

}  // namespace

void gpunanovg_status_label_box(nanovg_context_t* ctx, float x, float y, int font, const char* text) {
  nanovg_save(ctx);
  const Rect2 b = status_label_bounds(ctx, font, text);
  nanovg_translate(ctx, x, y);
  nanovg_begin_path(ctx);
  // With text bounds starting at 0 and 50 wide, the box spans -4..74 and the text, drawn from 20,
  // spans 20..70. That leaves 4 at the right and room for the 12 wide dot at the left.
  nanovg_rounded_rect(ctx, b.x0 - 4.0f, b.y0 - 4.0f, b.width() + 12.0f + 16.0f, b.height() + 8.0f, 4.0f);
  nanovg_fill_color(ctx, nanovg_rgbaf(0, 0, 0, 0.6f));
  nanovg_fill(ctx);
  nanovg_fill_color(ctx, nanovg_rgbaf(1, 1, 1, 1));
  // The same break width of 1000 as in the measurement, so the lines break alike and the box fits
  // them.
  nanovg_text_box(ctx, 20.0f, 0.0f, 1000.0f, text, nullptr);
  nanovg_restore(ctx);
}

void gpunanovg_status_label_dot(nanovg_context_t* ctx, float x, float y, int font, float pulse, const char* text,
                                int status) {
  nanovg_save(ctx);
  const Rect2 b = status_label_bounds(ctx, font, text);
  nanovg_translate(ctx, x, y);
  // Any status other than 0, 1 or 2 keeps this opaque grey and ignores pulse, which is the alpha
  // of the other colours.
  nanovg_color_t dot = nanovg_rgbaf(0.4f, 0.4f, 0.4f, 1.0f);
  if (status == 0) dot = nanovg_rgbaf(1, 0, 0, pulse);
  if (status == 1) dot = nanovg_rgbaf(1, 1, 0, pulse);
  if (status == 2) dot = nanovg_rgbaf(0, 1, 0, pulse);
  nanovg_begin_path(ctx);
  nanovg_rounded_rect(ctx, b.x0, b.y0, 12.0f, 12.0f, 4.0f);
  nanovg_fill_color(ctx, dot);
  nanovg_fill(ctx);
  nanovg_restore(ctx);
}

void gpunanovg_rect(nanovg_context_t* ctx, const Rect2& r) { nanovg_rect(ctx, r.x0, r.y0, r.width(), r.height()); }

void gpunanovg_rounded_rect(nanovg_context_t* ctx, const Rect2& r, float radius) {
  nanovg_rounded_rect(ctx, r.x0, r.y0, r.width(), r.height(), radius);
}

void gpunanovg_scissor(nanovg_context_t* ctx, const Rect2& r) {
  nanovg_scissor(ctx, r.x0, r.y0, r.width(), r.height());
}

Rect2 gpunanovg_text_bounds(nanovg_context_t* ctx, vec2 at, const char* text) {
  // Starts at zero, so the result is an empty rectangle if nothing is written to it.
  float b[4] = {0, 0, 0, 0};
  nanovg_text_bounds(ctx, at.x, at.y, text, nullptr, b);
  return Rect2(b[0], b[1], b[2], b[3]);
}

Rect2 gpunanovg_text_box_bounds(nanovg_context_t* ctx, vec2 at, float breakWidth, const char* text) {
  float b[4] = {0, 0, 0, 0};
  nanovg_text_box_bounds(ctx, at.x, at.y, breakWidth, text, nullptr, b);
  return Rect2(b[0], b[1], b[2], b[3]);
}

namespace {
// Counts calls to gpunanovg_checkerboard, not squares; it is raised before drawing, so an empty
// rectangle counts too.
uint64_t g_checkerboards = 0;
}  // namespace

uint64_t gpunanovg_checkerboards_drawn() { return g_checkerboards; }

void gpunanovg_checkerboard(nanovg_context_t* ctx, const Rect2& r) {
  constexpr float kSquare = 20.0f;
  ++g_checkerboards;
  nanovg_save(ctx);
  // Cuts off the squares that the loops below let run past the right and bottom edges.
  gpunanovg_scissor(ctx, r);
  nanovg_begin_path(ctx);
  gpunanovg_rect(ctx, r);
  nanovg_fill_color(ctx, nanovg_rgbaf(0.3f, 0.3f, 0.3f, 1.0f));
  nanovg_fill(ctx);
  nanovg_begin_path(ctx);
  int row = 0;
  for (float y = r.y0; y < r.y1; y += kSquare, ++row) {
    // Odd rows start one square further in, and each step skips a square to leave the darker base
    // showing. In a rectangle 50 wide, row 0 has squares at 0 and 40, the second cut at 50, and
    // row 1 has one at 20.
    for (float x = r.x0 + kSquare * static_cast<float>(row % 2); x < r.x1; x += 2 * kSquare) {
      nanovg_rect(ctx, x, y, kSquare, kSquare);
    }
  }
  nanovg_fill_color(ctx, nanovg_rgbaf(0.5f, 0.5f, 0.5f, 1.0f));
  nanovg_fill(ctx);
  nanovg_restore(ctx);
}

void gpunanovg_grid(nanovg_context_t* ctx, nanovg_color_t color, const Rect2& r, int rows, int columns) {
  nanovg_begin_path(ctx);
  gpunanovg_rect(ctx, r);
  // Whole steps, with the remainder left to the last cell: 100 wide in 3 columns gives lines at 33
  // and 66 and a last column of 34. A count of 1 or less draws no inner lines, only the outline.
  float colStep = columns > 0 ? std::round(r.width() / static_cast<float>(columns)) : 0.0f;
  float rowStep = rows > 0 ? std::round(r.height() / static_cast<float>(rows)) : 0.0f;
  for (int i = 1; i < columns; ++i) {
    float x = r.x0 + static_cast<float>(i) * colStep;
    nanovg_move_to(ctx, x, r.y0);
    nanovg_line_to(ctx, x, r.y1);
  }
  for (int i = 1; i < rows; ++i) {
    float y = r.y0 + static_cast<float>(i) * rowStep;
    nanovg_move_to(ctx, r.x0, y);
    nanovg_line_to(ctx, r.x1, y);
  }
  nanovg_stroke_color(ctx, color);
  nanovg_stroke_width(ctx, 2.0f);
  nanovg_stroke(ctx);
}

}  // namespace ob

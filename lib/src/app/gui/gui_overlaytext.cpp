// Text boxes over photos and live view.
#include "ob/gui/gui_overlaytext.h"

#include "ob/gui/gpu_nanovg.h"

namespace ob {

namespace {

// Measuring and drawing wrap at this same width, so the measured height fits the lines that are
// drawn.
constexpr float kBreakWidth = 1000.0f;

// Leaves the font, size and alignment set on the context, since the callers draw with them next.
// Call it between nanovg_save and nanovg_restore.
Rect2 set_font_and_measure(nanovg_context_t* ctx, int font, const char* text) {
  nanovg_font_face_id(ctx, font);
  nanovg_font_size(ctx, 12.0f);
  nanovg_text_align(ctx, NANOVGALIGN_Left | NANOVGALIGN_Top);
  return gpunanovg_text_box_bounds(ctx, vec2{0.0f, 0.0f}, kBreakWidth, text);
}

}  // namespace

// The box takes its width from the target and only its height from the text: a text 12 high gets a
// box 20 high.
void overlay_label_box(nanovg_context_t* ctx, int font, const Rect2& target, const char* text, nanovg_color_t colour) {
  nanovg_save(ctx);
  const Rect2 bounds = set_font_and_measure(ctx, font, text);
  nanovg_begin_path(ctx);
  nanovg_rect(ctx, target.x0, target.y0, target.width(), bounds.height() + 8.0f);
  nanovg_fill_color(ctx, nanovg_rgbaf(0.0f, 0.0f, 0.0f, 0.6f));
  nanovg_fill(ctx);
  nanovg_fill_color(ctx, colour);
  nanovg_text_box(ctx, target.x0 + 4.0f, target.y0 + 4.0f, kBreakWidth, text, nullptr);
  nanovg_restore(ctx);
}

// Box and text share the translated origin. With bottom set, at.y = 100 and a text 12 high, the
// origin moves to 88 and the box spans 84 to 104.
void overlay_corner_box(nanovg_context_t* ctx, int font, vec2 at, const char* text, bool bottom) {
  nanovg_save(ctx);
  const Rect2 bounds = set_font_and_measure(ctx, font, text);
  nanovg_translate(ctx, at.x, bottom ? at.y - bounds.height() : at.y);
  nanovg_begin_path(ctx);
  nanovg_rounded_rect(ctx, bounds.x0 - 4.0f, bounds.y0 - 4.0f, bounds.width() + 8.0f, bounds.height() + 8.0f, 4.0f);
  nanovg_fill_color(ctx, nanovg_rgbaf(0.0f, 0.0f, 0.0f, 0.6f));
  nanovg_fill(ctx);
  nanovg_fill_color(ctx, nanovg_rgbaf(1.0f, 1.0f, 1.0f, 1.0f));
  nanovg_text_box(ctx, 0.0f, 0.0f, kBreakWidth, text, nullptr);
  nanovg_restore(ctx);
}

}  // namespace ob

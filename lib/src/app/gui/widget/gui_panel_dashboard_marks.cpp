// The dashboard's marks on a tile, drawn over everything else of it: the
// active camera (the one Camera Controls and the camera keys act on) and a
// camera whose last photo never arrived. Outlines on every tile, the active
// camera's in gold inside the failure's red; on tiles large enough a tag in
// the top right corner says that the photo is missing.
#include "ob/app/app_context.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovg.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_panel_dashboard.h"

namespace ob {

namespace {

constexpr nanovg_color_t kActive = {1.0f, 0.85f, 0.2f, 1.0f};
constexpr nanovg_color_t kFailed = {1.0f, 0.25f, 0.25f, 1.0f};
// Tags need room for their text beside the information box.
constexpr float kTagMinWidth = 160.0f;
constexpr float kTagMinHeight = 60.0f;

void outline(nanovg_context_t* ctx, const Rect2& tile, float inset, nanovg_color_t colour) {
  if (tile.width() <= 2 * inset || tile.height() <= 2 * inset) return;
  nanovg_begin_path(ctx);
  gpunanovg_rect(ctx, Rect2(tile.x0 + inset, tile.y0 + inset, tile.x1 - inset, tile.y1 - inset));
  nanovg_stroke_color(ctx, colour);
  nanovg_stroke_width(ctx, 3.0f);
  nanovg_stroke(ctx);
}

// A tag right-aligned at (right, top).
void tag(nanovg_context_t* ctx, int font, float right, float top, const char* text, nanovg_color_t fill,
          nanovg_color_t ink) {
  nanovg_font_face_id(ctx, font);
  nanovg_font_size(ctx, 12.0f);
  nanovg_text_align(ctx, NANOVGALIGN_Left | NANOVGALIGN_Top);
  float bounds[4] = {};
  const float width = nanovg_text_bounds(ctx, 0.0f, 0.0f, text, nullptr, bounds);
  const float height = bounds[3] - bounds[1];
  const Rect2 box(right - width - 8.0f, top, right, top + height + 8.0f);
  nanovg_begin_path(ctx);
  gpunanovg_rounded_rect(ctx, box, 4.0f);
  nanovg_fill_color(ctx, fill);
  nanovg_fill(ctx);
  nanovg_fill_color(ctx, ink);
  nanovg_text(ctx, box.x0 + 4.0f, box.y0 + 4.0f, text, nullptr);
}

}  // namespace

CameraId DashboardWidget::activeCamera() {
  GUIApplication* app = GUIApplication::current();
  return app != nullptr && app->actions() != nullptr ? app->actions()->selectedCamera() : CameraId();
}

void DashboardWidget::drawMarks(nanovg_context_t* ctx, int font, CameraId cameraId, const Rect2& tile) {
  const bool active = cameraId.isValid() && cameraId == activeCamera();
  const bool failed = m_deliveries.failed(cameraId);
  if (!active && !failed) return;
  nanovg_save(ctx);
  if (failed) outline(ctx, tile, 1.5f, kFailed);
  if (active) outline(ctx, tile, failed ? 4.5f : 1.5f, kActive);
  if (failed && tile.width() >= kTagMinWidth && tile.height() >= kTagMinHeight) {
    gpunanovg_scissor(ctx, tile);
    tag(ctx, font, tile.x1 - 8.0f, tile.y0 + 8.0f, tr("NO PHOTO").toUtf8().constData(), kFailed,
        nanovg_rgbaf(1, 1, 1, 1));
  }
  nanovg_restore(ctx);
}

}  // namespace ob

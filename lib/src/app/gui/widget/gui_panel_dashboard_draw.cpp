// The dashboard's drawing: header bar, tiles, hover and the enlarged copy of a
// hovered small tile. Rows are read through the GUI thread's schema context on
// every frame; the layout figures come from gui_dashboard_layout.
#include <QByteArray>
#include <QCoreApplication>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/core/core_datetime.h"
#include "ob/db/db.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_liveview.h"
#include "ob/gui/gpu_liveview_decoder.h"
#include "ob/gui/gpu_nanovg.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gui_cameramenu.h"
#include "ob/gui/gui_dashboard_layout.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_panel_dashboard.h"
#include "ob/gui/gui_phototext.h"
#include "ob/image/image_photofile.h"

namespace ob {

namespace {

constexpr nanovg_color_t kWhite = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr nanovg_color_t kHover = {0.71f, 0.71f, 1.0f, 1.0f};
// A tile's kept region reaches this far beyond it, for the soft edges of what
// is drawn up to its border.
constexpr float kRegionMargin = 1.0f;

// Turns the layout's corner points into the four edges that the drawing helpers take.
Rect2 rect2(const rect& r) { return Rect2(r.left_top.x, r.left_top.y, r.right_bottom.x, r.right_bottom.y); }

// Callers raise m_pulsing when this is true, because the colour then depends on the pulse and has
// to be drawn again at each tick.
bool is_flashing(uint8_t status, bool highlight) {
  return highlight && (status == CAMERASTATUS_Lost || status == CAMERASTATUS_Disconnected);
}

// Error counts here as well: such a camera still gets its batch number compared and its detail
// lines shown. Lost, Disconnected and Absent cameras do not.
bool is_working(uint8_t status) {
  return status == CAMERASTATUS_Ready || status == CAMERASTATUS_Busy || status == CAMERASTATUS_Error;
}

// The pulse goes into the alpha, so a flashing colour fades against what lies below it. Error and
// Absent share the grey of the default case.
nanovg_color_t status_colour(uint8_t status, bool highlight, float pulse) {
  switch (status) {
    case CAMERASTATUS_Ready: return {0.1f, 0.5f, 0.1f, 1.0f};
    case CAMERASTATUS_Busy: return {0.6f, 0.5f, 0.0f, 1.0f};
    case CAMERASTATUS_Lost:
    case CAMERASTATUS_Disconnected: return {0.6f, 0.1f, 0.1f, highlight ? pulse : 1.0f};
    default: return {0.3f, 0.3f, 0.3f, 1.0f};
  }
}

nanovg_color_t warning_colour(bool highlight, float pulse) { return {1.0f, 0.6f, 0.0f, highlight ? pulse : 1.0f}; }

void fill_rect(nanovg_context_t* ctx, const Rect2& r, nanovg_color_t colour) {
  nanovg_begin_path(ctx);
  gpunanovg_rect(ctx, r);
  nanovg_fill_color(ctx, colour);
  nanovg_fill(ctx);
}

void stroke_rect(nanovg_context_t* ctx, const Rect2& r, nanovg_color_t colour, float width) {
  nanovg_begin_path(ctx);
  gpunanovg_rect(ctx, r);
  nanovg_stroke_color(ctx, colour);
  nanovg_stroke_width(ctx, width);
  nanovg_stroke(ctx);
}

void triangle(nanovg_context_t* ctx, vec2 apex, vec2 right, vec2 left, nanovg_color_t colour) {
  nanovg_begin_path(ctx);
  nanovg_move_to(ctx, apex.x, apex.y);
  nanovg_line_to(ctx, right.x, right.y);
  nanovg_line_to(ctx, left.x, left.y);
  nanovg_close_path(ctx);
  nanovg_fill_color(ctx, colour);
  nanovg_fill(ctx);
}

// Measures with the font face and size current in the context, so these must be set first.
float text_width(nanovg_context_t* ctx, const QByteArray& text) {
  return nanovg_text_bounds(ctx, 0.0f, 0.0f, text.constData(), nullptr, nullptr);
}

// Copies by the stored length, so the result stays usable after the string is gone.
QByteArray utf8(const string_t& text) { return QByteArray(text.cstr, int(text.length)); }

// The model's display text of a cell.
QString cell(const QAbstractItemModel& model, int row, int column) {
  // Rows are those of the filtered and sorted model, the same rows that the layout gives tiles to.
  return model.index(row, column).data().toString();
}

}  // namespace

// What one frame reads once and every tile shares.
struct DashboardWidget::Frame {
  gpu_t* gpu;
  gpuview_t* view;
  UIState* ui;
  nanovg_context_t* ctx;
  AppContext app;
  SchemaContext schema;
  // A reference into the application's options, not a copy.
  const DashboardOptions& options;
  // The application's current batch number. A working camera whose column 9 differs from it gets
  // the warning triangle.
  uint32_t batchNum;
  std::vector<CameraRecord> cameras;  // by row, read once a frame

  // Reads a camera's record once and keeps it by row, so that drawing the tile, its enlarged copy
  // and the live-view request share one read. The id is compared as well as the row. A later call
  // may grow the vector and move the records, so the returned reference holds only until the next
  // call.
  const CameraRecord& camera(int row, CameraId cameraId) {
    if (row >= 0 && size_t(row) < cameras.size() && cameras[size_t(row)].id == cameraId) return cameras[size_t(row)];
    // Asking for row 7 first makes eight entries. The seven before it are fillers, replaced when
    // their own rows are asked for.
    if (size_t(row) >= cameras.size()) cameras.resize(size_t(row) + 1);
    cameras[size_t(row)] = schema.getCamera(cameraId);
    return cameras[size_t(row)];
  }
};

// Clears what the last frame noted about itself, lets drawContent and the tiles set it again, and
// then starts or stops the tick by the result. The reset stands outside drawContent so that its
// early return also leaves nothing animated.
void DashboardWidget::draw(gpu_t* gpu, gpuview_t* view, UIState* uistate) {
  m_animated = false;
  m_pulsing = false;
  m_liveviewNews = false;
  m_reviewed.clear();
  drawContent(gpu, view, uistate);
  updateAnimation();
}

void DashboardWidget::drawContent(gpu_t* gpu, gpuview_t* view, UIState* uistate) {
  AppContext app;
  // Nothing can be drawn or read without these. The notes are already cleared, so the tick stops
  // until a frame succeeds.
  if (gpu == nullptr || gpu->nanovg_ctx == nullptr || !app.isValid()) return;
  Frame frame{gpu, view, uistate, gpu->nanovg_ctx, app, SchemaContext(true), app.options().dashboard,
              app.options().batchNum};
  nanovg_context_t* ctx = frame.ctx;
  const UIState& ui = *uistate;

  // Counts the rows that pass the filters, so the header speaks of the cameras shown and not of
  // all cameras.
  const int n = m_model.rowCount();
  dashboardlayout_t layout;
  dashboardlayout_compute(layout, n, ui.m_width, ui.m_height);
  int ready = 0;
  int undelivered = 0;
  for (int row = 0; row < n; ++row) {
    // The status is parsed back from the cell's text. Busy counts as ready for the header.
    const uint8_t status = CameraStatus_from_string(cell(m_model, row, 0).toUtf8().constData());
    if (status == CAMERASTATUS_Ready || status == CAMERASTATUS_Busy) ++ready;
    if (m_deliveries.failed(cameraIdFromIndex(m_model.index(row, 0)))) ++undelivered;
  }

  // Header bar.
  const Rect2 header = rect2(dashboardlayout_header(layout));
  String headerText;
  bool missing = dashboardlayout_header_text(headerText, n, ready);
  if (undelivered > 0) {
    // Cameras that are ready yet did not deliver the last round count as
    // missing too: the round is not whole.
    missing = true;
    // The count replaces %n, so 3 gives ", 3 did not deliver the last photo" after the layout's
    // own text.
    const QByteArray more = QCoreApplication::translate("ob::DashboardWidget", ", %n did not deliver the last photo",
                                                        nullptr, undelivered)
                                .toUtf8();
    string_append_n(headerText, more.constData(), uint64_t(more.size()));
  }
  fill_rect(ctx, header, missing ? nanovg_rgbaf(0.6f, 0.1f, 0.1f, 1.0f) : nanovg_rgbaf(0.2f, 0.2f, 0.2f, 1.0f));
  // Font, alignment and colour changes of the header end at the matching restore and do not leak
  // into the tiles.
  nanovg_save(ctx);
  nanovg_font_face_id(ctx, gpu->font_sans);
  nanovg_font_size(ctx, 12.0f);
  nanovg_text_align(ctx, NANOVGALIGN_Left | NANOVGALIGN_Middle);
  nanovg_fill_color(ctx, kWhite);
  const float middle = header.centerY();
  // The returned value is where the text ends, and the transfer bar starts 8 pixels after it.
  const float textEnd = nanovg_text(ctx, header.x0 + 8.0f, middle, headerText.cstr, nullptr);
  const gridsummary_t* summary = grid_network_summary(app.grid());
  if (summary != nullptr && summary->transfers_total >= 1) {
    // Clamped so that the filled part stays inside the bar. At 25 percent a bar 200 pixels wide is
    // filled for 50.
    const int percent = std::clamp(app.grid().transfer_progress, 0, 100);
    const Rect2 bar(textEnd + 8.0f, middle - 6.0f, header.x1 - 8.0f, middle + 6.0f);
    fill_rect(ctx, bar, nanovg_rgbaf(0.15f, 0.15f, 0.15f, 1.0f));
    fill_rect(ctx, Rect2(bar.x0, bar.y0, bar.x0 + bar.width() * float(percent) / 100.0f, bar.y1),
              nanovg_rgbaf(0.1f, 0.4f, 0.6f, 1.0f));
    const QByteArray text = QByteArray::number(summary->transfers_total) + " transfers (" +
                            QByteArray::number(percent) + "%)";
    nanovg_text_align(ctx, NANOVGALIGN_Center | NANOVGALIGN_Middle);
    nanovg_fill_color(ctx, kWhite);
    nanovg_text(ctx, bar.centerX(), middle, text.constData(), nullptr);
  }
  nanovg_restore(ctx);
  // The pictures decoded since the last frame are drawn now.
  if (m_decoder) m_decoder->collect(app.grid());
  drawTiles(frame, layout, n);
  // Asked once the tiles have drawn, so that each camera's frames from now on
  // are decoded as large as this frame's largest drawing of them.
  askLiveview(frame, layout, frame.options.showLiveview ? n : 0);
}

// Draws the tiles in row order. Large ones go through drawTile, and small ones are a status square
// drawn right here. The enlarged copy of a hovered small tile waits until after the loop, because
// a tile drawn later would cover it.
void DashboardWidget::drawTiles(Frame& frame, const ::dashboardlayout_t& layout, int n) {
  nanovg_context_t* ctx = frame.ctx;
  const UIState& ui = *frame.ui;
  gpu_t* gpu = frame.gpu;

  const bool highlight = frame.options.highlightWarnings;
  bool hasHovered = false;
  CameraId hoveredId;
  int hoveredRow = -1;
  Rect2 hoveredTile;
  for (int row = 0; row < n; ++row) {
    const CameraId cameraId = cameraIdFromIndex(m_model.index(row, 0));
    if (cameraId.value < 1) continue;
    const Rect2 tile = rect2(dashboardlayout_tile(layout, row));
    if (!dashboardlayout_is_small(dashboardlayout_tile(layout, row))) {
      drawTile(frame, cameraId, row, tile, false);
      // Comes after drawTile, so the marks lie on top of the tile and outside its kept region.
      drawMarks(ctx, gpu->font_sans, cameraId, tile);
      continue;
    }
    const CameraRecord& camera = frame.camera(row, cameraId);
    fill_rect(ctx, tile, status_colour(camera.status, highlight, ui.m_pulse));
    // Both notes are needed: m_animated keeps the tick running, and m_pulsing turns each tick into
    // a frame.
    if (is_flashing(camera.status, highlight)) m_animated = m_pulsing = true;
    // A camera at batch 41 while the application is at 42 gets the triangle.
    if (is_working(camera.status) &&
        uint32_t(m_model.index(row, 9).data().toInt()) != frame.batchNum) {
      if (highlight) m_animated = m_pulsing = true;
      // Half the triangle's extent. A 40 by 30 tile gives 30 * 0.7 * 0.5 = 10.5, so the triangle
      // is 21 pixels wide and high, centred in the tile.
      const float r = std::min(tile.width(), tile.height()) * 0.7f * 0.5f;
      const float cx = tile.centerX(), cy = tile.centerY();
      triangle(ctx, {cx, cy - r}, {cx + r, cy + r}, {cx - r, cy + r}, warning_colour(highlight, ui.m_pulse));
    }
    drawMarks(ctx, gpu->font_sans, cameraId, tile);
    if (tile.contains(ui.m_mousePos)) {
      stroke_rect(ctx, tile, kHover, 3.0f);
      if (ui.wasPressed(UIBUTTON_Right)) popupMenuAt(cameraId, ui);
      hasHovered = true;
      hoveredId = cameraId;
      // Row and id are kept rather than the record's reference, which the following rows may
      // invalidate.
      hoveredRow = row;
      hoveredTile = tile;
    }
  }
  if (!hasHovered) return;

  const ::rect hovered = rect_make(hoveredTile.x0, hoveredTile.y0, hoveredTile.x1, hoveredTile.y1);
  const Rect2 copy = rect2(dashboardlayout_preview(layout, hovered));
  // The backdrop reaches one tile spacing beyond the copy on all four sides.
  const float e = layout.spacing;
  const Rect2 backdrop(copy.x0 - e, copy.y0 - e, copy.x1 + e, copy.y1 + e);
  nanovg_begin_path(ctx);
  gpunanovg_rounded_rect(ctx, backdrop, 4.0f);
  nanovg_fill_color(ctx, nanovg_rgbaf(0.0f, 0.0f, 0.0f, 0.8f));
  nanovg_fill(ctx);
  // As a preview the copy shows the full information box and leaves the right click to the small
  // tile, which has handled it above.
  drawTile(frame, hoveredId, hoveredRow, copy, true);
  nanovg_begin_path(ctx);
  gpunanovg_rounded_rect(ctx, backdrop, 4.0f);
  nanovg_stroke_color(ctx, kHover);
  nanovg_stroke_width(ctx, 2.0f);
  nanovg_stroke(ctx);
}

// True while the camera's last saved photo is younger than the review time. With a review time of
// 5 seconds, an age of 4 is in review and an age of 5 is not, and a review time of 0 gives no
// review at all. The age is also filled in when the review is over, but left untouched when no
// photo was saved.
bool DashboardWidget::inReview(CameraId cameraId, int64_t frameTicks, int64_t reviewTime, int64_t* age) const {
  const int64_t saved = m_photoSaveTicks.value(cameraId.value, 0);
  // The tick map is filled by handlePhotoSaved, so photos from before the panel was opened start
  // no review.
  if (saved == 0) return false;
  const int64_t seconds = time_from_ticks(frameTicks - saved, TIMEUNIT_Seconds);
  if (age != nullptr) *age = seconds;
  return seconds < reviewTime;
}

// Collects the cameras whose live view a tile can show now, with the size each needs, and passes
// the list to the decoder. The conditions follow those in drawTile, so nothing is decoded for a
// tile that would not draw it.
void DashboardWidget::askLiveview(Frame& frame, const ::dashboardlayout_t& layout, int rows) {
  std::vector<LiveviewDecoder::Ask> asks;
  for (int row = 0; row < rows; ++row) {
    const CameraId cameraId = cameraIdFromIndex(m_model.index(row, 0));
    const ::rect tile = dashboardlayout_tile(layout, row);
    // Small tiles show no picture.
    if (cameraId.value < 1 || dashboardlayout_is_small(tile)) continue;
    const CameraRecord& camera = frame.camera(row, cameraId);
    if (!camera.liveview_is_enabled || camera.liveview_num_frames <= 0) continue;
    // The photo covers the live view during its review. When that ends, frameDue asks for a frame,
    // and that frame asks for the pictures again.
    if (inReview(cameraId, frame.ui->m_frameTicks, frame.options.photoReviewTime, nullptr)) continue;
    LiveviewTexture* liveview = gputracker_get_liveview(frame.gpu->tracker, cameraId);
    if (liveview == nullptr) continue;
    // The tile's width: the picture is drawn across the image inside it,
    // never wider.
    const float width = std::max(tile.right_bottom.x - tile.left_top.x, 1.0f);
    LiveviewDecoder::Ask ask;
    ask.cameraId = cameraId.value;
    // Sizes are in device pixels and rounded up: a tile 300.5 wide at a ratio of 1.5 needs 451.
    liveview->wantedSize(uint32_t(std::ceil(width * frame.ui->m_devicePixelRatio)), 0, ask.width, ask.height);
    asks.push_back(ask);
  }
  if (!m_decoder) {
    // The decoder is created at the first real ask. Once it exists an empty list is passed on too,
    // since that is how it learns that nothing is shown any more.
    if (asks.empty()) return;
    m_decoder = std::make_unique<LiveviewDecoder>();
  }
  // What arrives from here on is decoded as it comes and the next frames
  // wait for nothing: a tile shows its camera's newest decoded picture.
  m_decoder->show(frame.app.grid(), asks);
}

void DashboardWidget::popupMenuAt(CameraId cameraId, const UIState& uistate) {
  // The mouse position is relative to the widget, while the menu wants screen coordinates.
  const vec2 at = uistate.mapToGlobal(uistate.m_mousePos);
  m_cameraMenu->popupForCamera(cameraId, QPoint(int(at.x), int(at.y)));
}

// Draws one large tile or the enlarged copy of a small one, from bottom to top: photo or status
// colour, live view, text box, live-view label, hover outline. On the way it notes in m_animated,
// m_pulsing and m_reviewed what will change without a row changing, which frameDue reads later.
// Each layer that filled the tile sets drawn, and the checkerboard appears when none did.
void DashboardWidget::drawTile(Frame& frame, CameraId cameraId, int row, const Rect2& tile, bool preview) {
  nanovg_context_t* ctx = frame.ctx;
  const UIState& ui = *frame.ui;
  const DashboardOptions& options = frame.options;
  // Stays valid throughout, because this method asks for no other camera's record.
  const CameraRecord& camera = frame.camera(row, cameraId);
  const bool highlight = options.highlightWarnings;
  // Narrowed below to the area the photo fills. The live view takes its width from it and so lines
  // up with the photo.
  Rect2 image = tile;
  bool drawn = false;
  QByteArray photoName;
  // Minus one means that there is no photo, and the batch line then falls back to the camera's own
  // number.
  int64_t photoBatch = -1;
  // A tile's own drawing, all inside it, is kept from frame to frame and drawn
  // again only when something in it changed; what pulses goes on top.
  if (!preview) {
    // The enlarged copy is drawn directly, without a kept region.
    nanovg_begin_region(ctx, m_layer, tile.x0 - kRegionMargin, tile.y0 - kRegionMargin, tile.x1 + kRegionMargin,
                        tile.y1 + kRegionMargin);
  }

  if (options.showPhotos) {
    const PhotoId photoId = frame.app.db().findLastPhotoIdByCameraId(cameraId);
    if (photoId.value > 0) {
      const PhotoRecord photo = frame.schema.getPhoto(photoId);
      const CameraMetadataRecord metadata = frame.schema.findCameraMetadataByCameraId(cameraId);
      photoName = utf8(photo.name);
      // Taken from the record even when no picture can be drawn yet, so the batch line already
      // names the newest photo while its file is on the way.
      photoBatch = photo.batch_num;
      // A photo still on its way from the camera has no file yet; the cache
      // would keep its record without one, so it is asked for once saved.
      const bool hasFile = photo.is_saved && photo.filename.length > 0;
      gpuphoto_t* gp = hasFile ? gputracker_get_photo(frame.gpu->tracker, photoId) : nullptr;
      if (gp != nullptr) {
        // The texture is not known yet, so this first orientation comes from the records alone. It
        // serves to work out how large a texture to ask for.
        Orientation orientation = photo_orientation(nullptr, photo, metadata, options.applyPhotoRotation,
                                                    options.applyCameraRotation, false);
        const Rect2 size = rect_orient_size(Rect2(float(photo.width), float(photo.height)), orientation);
        gputexture_t* texture = gpuphoto_texture_for_rect(frame.gpu->tracker, *gp, rect_fit(size, tile),
                                                          orientation, frame.gpu->max_texture_size);
        // A texture still loading is skipped for this frame. The photoLoaded signal asks for
        // another one when it is there.
        if (texture != nullptr && gputexture_is_loaded(*texture)) {
          gpuview_use_texture(*frame.view, texture);
          gputexture_touch(*texture);
          // Worked out again with the format of the texture actually loaded, so that drawing and
          // fitting use the orientation belonging to those pixels.
          orientation = photo_orientation(&texture->format, photo, metadata, options.applyPhotoRotation,
                                          options.applyCameraRotation, false);
          const Rect2 pixels =
              rect_orient_size(Rect2(float(texture->format.width), float(texture->format.height)), orientation);
          // In a 300 by 200 tile a 2:3 portrait photo fills the height and becomes about 133 wide.
          // The live view is later laid across those 133 pixels.
          image = rect_fit(pixels, tile);
          gpunanovg_draw_texture(ctx, *texture, Rect2(0.0f, 0.0f, 1.0f, 1.0f), image, orientation, 1.0f);
          drawn = true;
        }
      }
    }
  } else {
    fill_rect(ctx, tile, status_colour(camera.status, highlight, ui.m_pulse));
    // The status colour counts as the tile's picture, so no checkerboard is painted over it.
    drawn = true;
  }

  // Live view covers the photo once the photo's review time has passed.
  int64_t age = 0;
  // The local name hides the method, hence this->. The age is kept for the countdown in the label.
  const bool inReview = this->inReview(cameraId, ui.m_frameTicks, options.photoReviewTime, &age);
  const bool liveviewActive = camera.liveview_is_enabled && camera.liveview_num_frames > 0;
  // New pictures come and the review runs out without a row changing.
  if (options.showLiveview && liveviewActive) m_animated = true;
  if (is_flashing(camera.status, highlight)) m_animated = m_pulsing = true;
  // The live view takes over when the review is over.
  if (options.showLiveview && liveviewActive && inReview) m_reviewed.push_back(cameraId.value);
  if (options.showLiveview && liveviewActive && !inReview) {
    LiveviewTexture* liveview = gputracker_get_liveview(frame.gpu->tracker, cameraId);
    // The picture spans the image's width: decoded no wider than the tile
    // needs in device pixels (the enlarged copy asks for its own size).
    const uint32_t needed = uint32_t(std::ceil(std::max(image.width(), 1.0f) * ui.m_devicePixelRatio));
    gputexture_t* texture = liveview != nullptr ? liveview->update(frame.app.grid(), ctx, needed, 0) : nullptr;
    if (texture != nullptr && gputexture_is_loaded(*texture)) {
      gpuview_use_texture(*frame.view, texture);
      gputexture_touch(*texture);
      const float aspect = safe_ratio(float(texture->format.width), float(texture->format.height));
      // The width is fixed and the height follows from the picture: 640 by 480 across an image 400
      // wide becomes 300 high, centred on the photo's middle.
      const float height = image.width() / aspect;
      const Rect2 area(image.x0, image.centerY() - height * 0.5f, image.x1, image.centerY() + height * 0.5f);
      nanovg_paint_t paint =
          gpunanovg_image_paint(ctx, *texture, Rect2(0.0f, 0.0f, 1.0f, 1.0f), area, ORIENTATION_None);
      if (options.liveviewBrightness != 100) {
        // 100 leaves the picture as it is, and 150 multiplies its colours by 1.5.
        const float b = float(options.liveviewBrightness) / 100.0f;
        paint.inner_color = nanovg_rgbaf(b, b, b, 1.0f);
      }
      // Must follow the brightness, which sets the whole colour including an alpha of 1. The value
      // acts as opacity: 100 covers the photo fully, while 40 lets most of it through.
      if (options.liveviewTransparency != 100) paint.inner_color.a = float(options.liveviewTransparency) / 100.0f;
      // A picture taller than the tile stays on its own tile.
      nanovg_save(ctx);
      gpunanovg_scissor(ctx, tile);
      nanovg_begin_path(ctx);
      gpunanovg_rect(ctx, area);
      nanovg_fill_paint(ctx, paint);
      nanovg_fill(ctx);
      nanovg_restore(ctx);
      drawn = true;
    }
  }
  if (!drawn) gpunanovg_checkerboard(ctx, tile);

  const QString name = cell(m_model, row, 1);
  const bool hovered = tile.contains(ui.m_mousePos);
  // A row without a name gets neither text nor label.
  if (!name.isEmpty()) {
    const QByteArray statusText = cell(m_model, row, 0).toUtf8();
    const nanovg_color_t statusColour = status_colour(camera.status, highlight, ui.m_pulse);
    // Without any of these three the tile shows nothing but the status badge.
    const bool full = preview || options.showInfo || hovered;
    uint32_t shown = 0;
    nanovg_save(ctx);
    gpunanovg_scissor(ctx, tile);
    nanovg_font_face_id(ctx, frame.gpu->font_sans);
    nanovg_font_size(ctx, 12.0f);
    nanovg_text_align(ctx, NANOVGALIGN_Left | NANOVGALIGN_Top);
    // The height of the status text also sets the badge height, the line step and the size of the
    // warning triangle.
    const Rect2 bounds = gpunanovg_text_bounds(ctx, vec2{0.0f, 0.0f}, statusText.constData());
    const float h = bounds.height();
    const float bw = bounds.width() + 8.0f, bh = h + 8.0f;
    // From here on coordinates count from 4 pixels inside the tile. The scissor was set before,
    // while the tile's own coordinates still applied.
    nanovg_translate(ctx, tile.x0 + 4.0f, tile.y0 + 4.0f);
    // The status text fades together with its badge.
    const float fa = is_flashing(camera.status, highlight) ? ui.m_pulse : 1.0f;
    auto badge = [&] {
      // Without photos the whole tile already has the status colour, so a badge would not stand
      // out.
      if (!options.showPhotos) return;
      nanovg_begin_path(ctx);
      nanovg_rounded_rect(ctx, 0.0f, 0.0f, bw, bh, 4.0f);
      nanovg_fill_color(ctx, statusColour);
      nanovg_fill(ctx);
    };
    auto statusLine = [&] {
      nanovg_fill_color(ctx, nanovg_rgbaf(1.0f, 1.0f, 1.0f, fa));
      nanovg_text(ctx, 4.0f, 4.0f, statusText.constData(), nullptr);
    };
    // The short form leaves shown at 0, and the label further down is skipped with it.
    if (!full) {
      badge();
      statusLine();
    } else {
      // The box's lines as far as the tile has room for them; the photo name
      // goes before the exposure details, and the live-view label keeps the
      // band below the box.
      struct Line {
        QByteArray text;
        uint32_t part;
      };
      std::vector<Line> lines;
      lines.push_back({name.toUtf8(), DASHBOARDINFO_Name});
      bool batchWarning = false;
      if (is_working(camera.status)) {
        batchWarning = uint32_t(m_model.index(row, 9).data().toInt()) != frame.batchNum;
        if (batchWarning && highlight) m_animated = m_pulsing = true;
        // The number of the photo the tile shows; without one, the camera's
        // next batch (the number its next photo gets).
        const int64_t batch = photoBatch >= 0 ? photoBatch : m_model.index(row, 9).data().toLongLong();
        lines.push_back({(QCoreApplication::translate("ob::PhotoGridModel", "Batch") + QLatin1Char(' ') +
                          QString::number(batch)).toUtf8(),
                         DASHBOARDINFO_Batch});
        // An empty cell becomes a dash, so the exposure line keeps its shape when a value is
        // unknown.
        auto value = [&](int column) {
          String out;
          const QString text = cell(m_model, row, column);
          string_from_qstring(out, text.isEmpty() ? QStringLiteral("-") : text);
          return out;
        };
        const String shutter = value(12), aperture = value(11), iso = value(13), none;
        String exposure;
        // Called once for shutter and aperture and once for ISO, with empty strings for the rest.
        // That gives two separate lines which the fitting can drop independently.
        photoExposureText(exposure, shutter, aperture, none, none);
        lines.push_back({utf8(exposure), DASHBOARDINFO_Exposure});
        String isoText;
        photoExposureText(isoText, none, none, iso, none);
        if (isoText.length > 0) lines.push_back({utf8(isoText), DASHBOARDINFO_Iso});
        String power;
        // Clamped before narrowing to eight bits, since otherwise 300 would wrap to 44 and -1 to
        // 255.
        camera_battery_text(power, uint8_t(camera.powersource), uint8_t(std::clamp(camera.battery_level, 0, 255)));
        if (power.length > 0) {
          lines.push_back({(QCoreApplication::translate("ob::DashboardWidget", "Power") + QLatin1Char(' ') +
                            qstring_from_string(power)).toUtf8(),
                           DASHBOARDINFO_Power});
        }
      }
      if (drawn && !photoName.isEmpty()) lines.push_back({photoName, DASHBOARDINFO_Photo});
      // The label takes part in the fitting although it is not a line of the box, so that room is
      // kept for it.
      uint32_t present = liveviewActive ? uint32_t(DASHBOARDINFO_Label) : 0u;
      for (const Line& line : lines) present |= line.part;
      // Box coordinates start 4 pixels into the tile.
      const float step = h + 2.0f;
      // Returns the parts that fit the tile's height as bits. Both loops below test the same bits,
      // so the box is measured for exactly the lines that are drawn.
      shown = dashboardlayout_info_fit(present, tile.height(), bh + 6.0f, step);
      // Starts one step too high because the loop adds the step before using it. With a text
      // height of 12, bh is 20 and step is 14, so top starts at 8 and the lines land at 22, 36 and
      // so on.
      float top = bh + 2.0f - step;
      float widest = bw;
      for (const Line& line : lines) {
        if ((shown & line.part) == 0) continue;
        top += step;
        const bool warn = line.part == DASHBOARDINFO_Batch && batchWarning;
        // The batch line also needs room for its triangle, which is h wide and stands 4 pixels
        // after the text.
        widest = std::max(widest, text_width(ctx, line.text) + (warn ? h + 4.0f : 0.0f));
      }
      // Never wider than the tile: a long name is cut at its edge.
      widest = std::min(widest, tile.width() - 12.0f);
      nanovg_begin_path(ctx);
      // The offset of -4 puts the box back on the tile's corner. With the limit above, a tile 200
      // wide allows text of 188 and a box of exactly 200. Only the bottom right corner is rounded,
      // as it is the one lying inside the tile.
      nanovg_rounded_rect_varying(ctx, -4.0f, -4.0f, widest + 12.0f, top + step + 6.0f, 0.0f, 0.0f, 4.0f, 0.0f);
      nanovg_fill_color(ctx, nanovg_rgbaf(0.0f, 0.0f, 0.0f, 0.6f));
      nanovg_fill(ctx);
      badge();
      statusLine();
      nanovg_fill_color(ctx, kWhite);
      // Reset to the same start for the second pass, so that the lines fall where they were
      // measured.
      top = bh + 2.0f - step;
      for (const Line& line : lines) {
        if ((shown & line.part) == 0) continue;
        top += step;
        const float end = nanovg_text(ctx, 4.0f, top, line.text.constData(), nullptr);
        if (line.part == DASHBOARDINFO_Batch && batchWarning) {
          const float x = end + 4.0f, y = top - 1.0f;
          triangle(ctx, {x + h * 0.5f, y}, {x + h, y + h}, {x, y + h}, warning_colour(highlight, ui.m_pulse));
          // The triangle left its own fill colour in the context, and the next line would be
          // written in it.
          nanovg_fill_color(ctx, kWhite);
        }
      }
    }
    // Ends the shifted origin and the scissor, since the label and the outline are placed in the
    // tile's coordinates again.
    nanovg_restore(ctx);

    if (liveviewActive && full) m_animated = true;  // the label pulses
    if (liveviewActive && full && (shown & DASHBOARDINFO_Label) != 0) {
      QByteArray label = QCoreApplication::translate("ob::DashboardWidget", "LIVEVIEW").toUtf8();
      int kind = 2;
      // Video wins over the review: while it is enabled the label keeps its plain text and no
      // countdown is shown.
      if (camera.video_is_enabled) {
        kind = 0;
      } else if (inReview) {
        label = QCoreApplication::translate("ob::DashboardWidget", "LIVEVIEW: REVIEW %1")
                    .arg(qint64(options.photoReviewTime - age))
                    .toUtf8();
        kind = 1;
      }
      m_pulsing = true;  // the label's dot, and the review's count of seconds
      const float x = tile.x0 + 18.0f, y = tile.y1 - 34.0f;
      // Cut at the tile's edge like the box above it, not spilled onto the next tile.
      nanovg_save(ctx);
      gpunanovg_scissor(ctx, tile);
      gpunanovg_status_label_box(ctx, x, y, frame.gpu->font_sans, label.constData());
      nanovg_restore(ctx);
      // Ends the kept region between the label's box and its dot. The dot changes with every pulse
      // and inside the region would force the whole tile to be drawn again.
      if (!preview) nanovg_end_region(ctx);
      gpunanovg_status_label_dot(ctx, x, y, frame.gpu->font_sans, ui.m_pulse, label.constData(), kind);
    }
  }
  if (!preview) nanovg_end_region(ctx);  // when no label ended it

  // Drawn outside the kept region, so moving the mouse over a tile does not make its outline part
  // of the kept drawing.
  if (hovered) {
    stroke_rect(ctx, tile, kHover, 3.0f);
    // The enlarged copy can lie under the mouse too, and without this test one click could open
    // the menu for both the small tile and its copy.
    if (!preview && ui.wasPressed(UIBUTTON_Right)) popupMenuAt(cameraId, ui);
  }
}

}  // namespace ob

// One frame of a live-view pane: the picture (or the checkerboard), overlay
// image, grid, AF area with its drag and double click, statistics, status
// indicator and the FOCUS / recording-clock label, and the wheel's focus steps.
#include <QCoreApplication>
#include <cstdio>

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_datetime.h"
#include "ob/db/db.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_liveview.h"
#include "ob/gui/gpu_nanovg.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_panel_liveview.h"

namespace ob {

namespace {

// Paints the live-view pane back to front and turns the same frame's mouse input into camera
// commands. The frame rectangle and the orientation are first worked out from the sensor size,
// then replaced by values from the texture once a picture is loaded, and the grid, AF area, drag
// and double click all map through whichever pair is in force. The overlay image and the time
// stamp of the last focus command are kept between calls. With no valid camera selected, nothing
// is painted.
constexpr float kCorner = 14.0f;  // corner boxes' distance from the pane's edges
constexpr int64_t kFocusShownMs = 250;

rect toRect(const Rect2& r) { return rect_make(r.x0, r.y0, r.x1, r.y1); }
Rect2 toRect2(const rect& r) { return Rect2(rect_left(r), rect_top(r), rect_right(r), rect_bottom(r)); }
// The comparison is exact: a rectangle without width or without height is empty. An empty AF area
// is neither drawn nor dragged.
bool isEmpty(const Rect2& r) { return r.x0 == r.x1 || r.y0 == r.y1; }

// Call this before measure() or cornerBox(), which use whatever font and alignment the context
// holds.
void useFont(nanovg_context_t* ctx, int font) {
  nanovg_font_face_id(ctx, font);
  nanovg_font_size(ctx, 12.0f);
  nanovg_text_align(ctx, NANOVGALIGN_Left | NANOVGALIGN_Top);
}

// The wrap width of 1000 is the one used when the text is drawn, so the measured lines break where
// the drawn ones do.
Rect2 measure(nanovg_context_t* ctx, const char* text) {
  return gpunanovg_text_box_bounds(ctx, vec2{0.0f, 0.0f}, 1000.0f, text);
}

// White text on a dark rounded box 4 pixels larger, its text at (x, y).
void cornerBox(nanovg_context_t* ctx, float x, float y, const char* text) {
  // Measured around the origin, so the translation below puts both the box and the text at (x, y).
  const Rect2 bounds = measure(ctx, text);
  nanovg_save(ctx);
  nanovg_translate(ctx, x, y);
  nanovg_begin_path(ctx);
  gpunanovg_rounded_rect(ctx, rect_expand(bounds, 4.0f, 4.0f), 4.0f);
  nanovg_fill_color(ctx, nanovg_rgbaf(0.0f, 0.0f, 0.0f, 0.6f));
  nanovg_fill(ctx);
  nanovg_fill_color(ctx, nanovg_rgbaf(1.0f, 1.0f, 1.0f, 1.0f));
  nanovg_text_box(ctx, 0.0f, 0.0f, 1000.0f, text, nullptr);
  nanovg_restore(ctx);
}

nanovg_color_t toColor(const color_t& c) { return nanovg_rgbaf(c.red, c.green, c.blue, c.alpha); }

}  // namespace

void LiveviewWidget::draw(gpu_t* gpu, gpuview_t* view, UIState* ui) {
  nanovg_context_t* ctx = gpu->nanovg_ctx;
  const LiveviewOptions& o = paneOptions();

  // The overlay image is held by the texture cache from the first frame that
  // shows it until its path changes.
  const QString overlayPath = QString::fromUtf8(string_cstr(o.overlayImage));
  if (o.showOverlay && !overlayPath.isEmpty() && overlayPath != m_overlayPath) {
    // The path is stored before the asset is made, so a failed creation is not tried again on
    // every frame.
    m_overlayPath = overlayPath;
    // The old image is released through the gpu_t stored when it was created, and before m_overlay
    // is overwritten.
    releaseOverlay(m_overlayGpu);
    m_overlay = gputracker_create_asset(gpu->tracker);
    if (m_overlay != nullptr) {
      gpuphoto_set_file(*m_overlay, o.overlayImage);
      m_overlayGpu = gpu;
    }
  }

  const CameraId cameraId = m_actions.selectedCamera();
  if (!cameraId.isValid()) return;
  SchemaContext schema(true);
  const CameraRecord camera = schema.getCamera(cameraId);
  const CameraMetadataRecord meta = schema.findCameraMetadataByCameraId(cameraId);
  const bool enabled = camera.liveview_is_enabled;
  const bool zoomed = camera.liveview_is_zoom_enabled;

  // One focus step per frame, however far the wheel turned. The stamp set below starts the FOCUS
  // label.
  if (enabled && o.mouseWheelFocus && ui->m_wheel != 0.0f) {
    if (ui->m_wheel > 0.0f) m_actions.cameraLiveviewFocusFar1();
    else m_actions.cameraLiveviewFocusNear1();
    m_focusStamp = ui->m_frameTicks;
  }

  const PhotoRecord lastPhoto = schema.getPhoto(AppContext().db().findLastPhotoIdByCameraId(cameraId));
  auto orientationFor = [&](const pixelformat_t* format) {
    return photo_orientation(format, lastPhoto, meta, o.applyPhotoRotation, o.applyCameraRotation, o.applyMirror);
  };
  // No texture format is known yet. This value serves the checkerboard and is replaced once a
  // loaded picture supplies its format.
  Orientation orientation = orientationFor(nullptr);
  const Rect2 panel(ui->m_width, ui->m_height);
  const Rect2 sensor(float(camera.liveview_sensor_width), float(camera.liveview_sensor_height));
  const Rect2 afRegion = toRect2(camera.liveview_af_region);
  Rect2 frame = rect_fit(rect_orient_size(sensor, orientation), panel);
  const vec2 mouse = ui->m_mousePos;

  auto drawOverlay = [&] {
    if (!o.showOverlay || m_overlay == nullptr) return;
    // An empty photo record keeps the rotation of the camera's last photo out of the overlay's
    // orientation.
    const PhotoRecord none;
    // The orientation is computed twice: here without a format, to ask for a texture, and again
    // below with the format of the texture that came back.
    Orientation turn = photo_orientation(nullptr, none, meta, o.applyPhotoRotation, o.applyCameraRotation,
                                         o.applyMirror);
    gputexture_t* t = gpuphoto_texture_for_rect(gpu->tracker, *m_overlay, panel, turn, gpu->max_texture_size);
    if (t == nullptr || !gputexture_is_loaded(*t)) return;
    gpuview_use_texture(*view, &gputexture_touch(*t));
    turn = photo_orientation(&t->format, none, meta, o.applyPhotoRotation, o.applyCameraRotation, o.applyMirror);
    const Rect2 size(float(t->format.width), float(t->format.height));
    const Rect2 shown = rect_fit(rect_orient_size(size, turn), panel);
    gpunanovg_draw_texture(ctx, *t, Rect2(1.0f, 1.0f), shown, turn, float(o.overlayTransparency) / 100.0f);
  };

  bool live = false;
  // Without live view or before the first frame this stays null, and the checkerboard branch runs.
  // Inside the picture branch liveview is therefore never null.
  LiveviewTexture* liveview =
      enabled && camera.liveview_num_frames > 0 ? gputracker_get_liveview(gpu->tracker, cameraId) : nullptr;
  gputexture_t* texture = liveview != nullptr ? liveview->update(AppContext().grid(), ctx) : nullptr;
  if (texture != nullptr && gputexture_is_loaded(*texture)) {
    gpuview_use_texture(*view, &gputexture_touch(*texture));
    // Orientation and frame must change together here: everything below maps between sensor and
    // pane through both.
    orientation = orientationFor(&texture->format);
    const Rect2 size(float(texture->format.width), float(texture->format.height));
    frame = rect_fit(rect_orient_size(size, orientation), panel);
    live = true;
    const Rect2 area = rect_orient(afRegion, sensor, frame, orientation);
    const bool draggingZoom = zoomed && ui->isDraggingFrom(UIBUTTON_Left, toRect(area));
    if (draggingZoom) {
      // The zoomed picture no longer shows where the area is going.
      gpunanovg_checkerboard(ctx, frame);
    } else {
      nanovg_begin_path(ctx);
      gpunanovg_rect(ctx, frame);
      nanovg_paint_t paint = gpunanovg_image_paint(ctx, *texture, Rect2(1.0f, 1.0f), frame, orientation);
      // 100 leaves the picture as it is. Other values scale the paint's colour, which multiplies
      // the image: 150 gives 1.5 for red, green and blue, with alpha left at 1.
      if (o.brightnessBoost != 100) {
        const float b = float(o.brightnessBoost) / 100.0f;
        paint.inner_color = nanovg_rgbaf(b, b, b, 1.0f);
      }
      nanovg_fill_paint(ctx, paint);
      nanovg_fill(ctx);
    }
    // The overlay is fitted to the whole pane, so it is left out over a zoomed picture, except
    // while the checkerboard replaces that picture during a drag.
    if (!zoomed || draggingZoom) drawOverlay();
    if (o.showStatistics) {
      char text[160];
      const QByteArray shown = QCoreApplication::translate(
                                   "ob::LiveviewWidget", zoomed ? QT_TRANSLATE_NOOP("ob::LiveviewWidget", "ZOOM REGION")
                                                                : QT_TRANSLATE_NOOP("ob::LiveviewWidget", "FULL SENSOR"))
                                   .toUtf8();
      std::snprintf(text, sizeof text, "%s\n%u x %u JPEG\n%d fps\n", shown.constData(), texture->format.width,
                    texture->format.height, liveview->fps());
      useFont(ctx, gpu->font_sans);
      // Raised by the measured height so that the text ends 14 pixels above the pane's bottom edge
      // and its dark box 10.
      cornerBox(ctx, kCorner, ui->m_height - kCorner - measure(ctx, text).height(), text);
    }
  } else {
    gpunanovg_checkerboard(ctx, frame);
    drawOverlay();
  }

  if (o.showGrid)
    gpunanovg_grid(ctx, toColor(AppContext().options().preview.gridColour), frame, o.gridRows, o.gridColumns);

  // The AF area, dragged to a new place or shown where the camera has it.
  const Rect2 area = rect_orient(afRegion, sensor, frame, orientation);
  const bool hasArea = !isEmpty(area);
  const bool dragging = hasArea && enabled && ui->isDraggingFrom(UIBUTTON_Left, toRect(area));
  if (hasArea) {
    const bool hovered = area.contains(mouse);
    nanovg_save(ctx);
    if (dragging) {
      const vec2 d = ui->dragVector(UIBUTTON_Left);
      // The move comes before the scissor, which nanovg transforms with the current matrix, so the
      // clip travels with the dragged area.
      nanovg_translate(ctx, d.x, d.y);
    }
    // Keeps a long label inside the area. It also cuts the outer half of the outline, so about 1.5
    // of its 3 pixels show.
    gpunanovg_scissor(ctx, area);
    if (hovered || dragging) {
      useFont(ctx, gpu->font_sans);
      const QByteArray areaText = QCoreApplication::translate("ob::LiveviewWidget", "AF AREA").toUtf8();
      const Rect2 label = measure(ctx, areaText.constData());
      nanovg_begin_path(ctx);
      // The strip is the text height plus 4 pixels above and 4 below.
      gpunanovg_rect(ctx, Rect2(area.x0, area.y0, area.x1, area.y0 + label.height() + 8.0f));
      nanovg_fill_color(ctx, nanovg_rgbaf(0.0f, 0.0f, 0.0f, 0.6f));
      nanovg_fill(ctx);
      nanovg_fill_color(ctx, nanovg_rgbaf(1.0f, 1.0f, 1.0f, 1.0f));
      nanovg_text_box(ctx, area.x0 + 4.0f, area.y0 + 4.0f, 1000.0f, areaText.constData(), nullptr);
    }
    nanovg_begin_path(ctx);
    gpunanovg_rect(ctx, area);
    nanovg_stroke_color(ctx, hovered || dragging ? nanovg_rgbaf(1.0f, 0.0f, 0.0f, 1.0f)
                                                 : nanovg_rgbaf(0.0f, 1.0f, 1.0f, 1.0f));
    nanovg_stroke_width(ctx, 3.0f);
    nanovg_stroke(ctx);
    nanovg_restore(ctx);
  }

  // A finished drag moves the camera's AF area by the vector in sensor pixels.
  if (hasArea && enabled && ui->dragEndedIn(UIBUTTON_Left, toRect(area))) {
    // The command takes an offset, not a position. With an unturned 6000 pixel wide sensor shown
    // 600 wide, a drag of 15 pixels gives 150. Fractions are cut off.
    const vec2 v = rect_delta_map(ui->dragVector(UIBUTTON_Left), sensor, frame, orientation);
    m_actions.cameraLiveviewPosition(int(v.x), int(v.y));
  }

  // A double click on the picture brings the AF area there, then focuses.
  if (enabled && ui->wasDoubleClickedIn(UIBUTTON_Left, toRect(frame))) {
    // Without an AF area there is nothing to move, but the double click still focuses.
    if (hasArea) {
      const vec2 at = ui->doubleClickPosition(UIBUTTON_Left);
      vec2 offset;
      // When zoomed, the frame shows the AF region rather than the whole sensor, so the click's
      // distance from the frame's centre is scaled by the region. With a region 600 wide in a
      // frame 900 wide, 90 pixels right of centre is 60 on the sensor.
      if (zoomed) {
        const vec2 step = rect_delta_map(vec2{at.x - frame.centerX(), at.y - frame.centerY()}, afRegion, frame,
                                         orientation);
        const vec2 target{afRegion.centerX() + step.x, afRegion.centerY() + step.y};
        offset = rect_offset_to(afRegion, target, sensor);
      } else {
        // Here the offset is first found in pane pixels and only then mapped to the sensor.
        offset = rect_delta_map(rect_offset_to(area, at, frame), sensor, frame, orientation);
      }
      // An offset below one sensor pixel on both axes is cut to zero, and no command is sent.
      if (int(offset.x) != 0 || int(offset.y) != 0) m_actions.cameraLiveviewPosition(int(offset.x), int(offset.y));
    }
    if (camera.autofocus_is_supported) {
      // Sent after the position command, so the move is requested before the focus.
      m_actions.cameraAutofocus();
      m_focusStamp = ui->m_frameTicks;
    }
  }

  if (o.showIndicator) {
    // The order decides: video wins over a shown picture, and state 1 means live view is on but no
    // picture is loaded yet.
    const int state = camera.video_is_enabled ? 0 : live ? 2 : enabled ? 1 : 3;
    gpunanovg_status_label(ctx, kCorner, kCorner, gpu->font_sans, ui->m_pulse, string_cstr(meta.name), state);
  }

  // "FOCUS" for at least one frame and 250 ms after a focus command, else the
  // recording clock.
  String label;
  // Zero means no focus command is being shown.
  if (m_focusStamp != 0) {
    string_set_cstr(label, QCoreApplication::translate("ob::LiveviewWidget", "FOCUS").toUtf8().constData());
    // Cleared only after the label is set, so the frame that finds the time over still shows FOCUS
    // and the clock returns on the next one.
    if (time_from_ticks(ui->m_frameTicks - m_focusStamp, TIMEUNIT_Milliseconds) > kFocusShownMs) m_focusStamp = 0;
  } else if (camera.video_is_enabled) {
    time_format_clock(camera.video_elapsed_ms, TIMEUNIT_Milliseconds, label);
  }
  if (!string_is_empty(label)) {
    useFont(ctx, gpu->font_sans);
    cornerBox(ctx, ui->m_width - kCorner - measure(ctx, string_cstr(label)).width(), kCorner, string_cstr(label));
  }
}

}  // namespace ob

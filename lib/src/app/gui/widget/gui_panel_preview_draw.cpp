// The preview panel's frame: photo, barcode, loupe regions, live-view overlay,
// grid, histogram, information box with its stars, status and context menu.
#include <algorithm>
#include <string>

#include "ob/app/app_context.h"
#include "ob/core/core_datetime.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_liveview.h"
#include "ob/gui/gpu_nanovg.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_gridcalls.h"
#include "ob/gui/gui_overlaytext.h"
#include "ob/gui/gui_panel_loupe.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob/gui/gui_photomenu.h"
#include "ob/gui/gui_phototext.h"

namespace ob {

namespace {

constexpr nanovg_color_t kPreviewWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr nanovg_color_t kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr nanovg_color_t kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr nanovg_color_t kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr nanovg_color_t kGold{1.0f, 0.85f, 0.2f, 1.0f};
// Black at 60 percent opacity, so the photo still shows through behind the histogram and the
// information text.
constexpr nanovg_color_t kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr const char* kStarFull = "\xE2\x98\x85";   // U+2605
constexpr const char* kPreviewStarEmpty = "\xE2\x98\x86";  // U+2606

Rect2 to_rect2(const rect& r) { return Rect2(r.left_top.x, r.left_top.y, r.right_bottom.x, r.right_bottom.y); }
rect to_rect(const Rect2& r) { return rect{vec2{r.x0, r.y0}, vec2{r.x1, r.y1}}; }
// Zero width or zero height is enough, so a rectangle left at all zeros counts as empty. That is
// how a missing barcode, loupe region or autofocus area is recognised below.
bool is_empty(const Rect2& r) { return r.x0 == r.x1 || r.y0 == r.y1; }
nanovg_color_t to_colour(const color_t& c) { return nanovg_rgbaf(c.red, c.green, c.blue, c.alpha); }

// The size after turning: a texture of 600 x 400 under a quarter turn gives 400 x 600.
Rect2 pixel_size(const gputexture_t& t, Orientation o) {
  return rect_orient_size(Rect2(static_cast<float>(t.format.width), static_cast<float>(t.format.height)), o);
}

void preview_stroke_rect(nanovg_context_t* ctx, const Rect2& r, nanovg_color_t colour, float width) {
  nanovg_begin_path(ctx);
  gpunanovg_rect(ctx, r);
  nanovg_stroke_color(ctx, colour);
  nanovg_stroke_width(ctx, width);
  nanovg_stroke(ctx);
}

}  // namespace

// State of a single frame, filled step by step by drawContent and handed to the helpers by
// reference. The order matters: the helpers rely on photoRect and the records being set before
// they are called.
struct PreviewWidget::Frame {
  gpu_t* gpu = nullptr;
  gpuview_t* view = nullptr;
  UIState* ui = nullptr;
  nanovg_context_t* ctx = nullptr;
  PreviewOptions o;
  int64_t seconds = 0;  // since the review stamp
  Rect2 panel;
  Rect2 photoRect;
  // Starts as the panel less its margin and becomes the photo's rectangle once a texture is drawn,
  // so the grid lines follow the picture.
  Rect2 gridRect;
  PhotoRecord photo;
  CameraRecord camera;
  CameraModelRecord model;
  CameraMetadataRecord metadata;
  gpuphoto_t* gp = nullptr;
  Orientation orientation = ORIENTATION_None;  // the photo's, as drawn
  // Set together with orientation, and only when a loaded texture is drawn; drawBarcode needs both
  // and is called only in that case.
  Rect2 stored;                                 // the drawn level's pixels, unturned
  // Set by drawLiveview once a live texture is loaded, even during the review period, and read at
  // the end of drawContent for the status label.
  bool live = false;
};

void PreviewWidget::draw(gpu_t* gpu, gpuview_t* view, UIState* ui) {
  // Cleared before drawing because drawContent can return early; only the parts that need further
  // frames set it again. The tick is then adjusted to the result.
  m_animated = false;
  drawContent(gpu, view, ui);
  updatePulseConnection();
}

void PreviewWidget::drawContent(gpu_t* gpu, gpuview_t* view, UIState* ui) {
  if (gpu == nullptr || view == nullptr || ui == nullptr || gpu->nanovg_ctx == nullptr) return;
  Frame f;
  f.gpu = gpu;
  f.view = view;
  f.ui = ui;
  f.ctx = gpu->nanovg_ctx;
  AppContext app;
  if (app.isValid()) f.o = app.options().preview;
  f.panel = Rect2(ui->m_width, ui->m_height);
  // Negative amounts shrink: a panel of 400 x 300 leaves a content area of 390 x 290, from 5 to
  // 395 across and 5 to 295 down.
  const Rect2 content = rect_expand(f.panel, -5.0f, -5.0f);
  f.gridRect = content;
  // Counter ticks of this frame against those of viewPhoto: whole seconds.
  f.seconds = time_from_ticks(ui->m_frameTicks - m_reviewStamp, TIMEUNIT_Seconds);

  if (!m_photo.isValid()) {
    if (f.o.showGrid) gpunanovg_grid(f.ctx, to_colour(f.o.gridColour), content, f.o.gridRows, f.o.gridColumns);
    return;
  }
  SchemaContext schema(true);
  f.photo = schema.getPhoto(m_photo);
  f.camera = schema.getCamera(f.photo.camera_id);
  f.model = schema.getCameraModel(f.camera.camera_model_id);
  f.metadata = schema.findCameraMetadataByCameraId(f.photo.camera_id);
  f.gp = gputracker_get_photo(gpu->tracker, m_photo);
  if (f.gp != nullptr) {
    // The orientation is worked out twice. This first one uses the database record alone, because
    // a rectangle is needed to choose a texture level before there is a texture. The second,
    // below, also takes the chosen texture's format into account and is the one drawn with.
    Orientation o = photo_orientation(nullptr, f.photo, f.metadata, f.o.applyPhotoRotation, f.o.applyCameraRotation, false);
    const Rect2 recorded(static_cast<float>(f.photo.width), static_cast<float>(f.photo.height));
    // This provisional rectangle stays in use when no texture is loaded yet, so the live view can
    // still be placed before the photo appears.
    f.photoRect = rect_fit(rect_orient_size(recorded, o), f.panel);
    gputexture_t* texture = gpuphoto_texture_for_rect(gpu->tracker, *f.gp, f.photoRect, o, gpu->max_texture_size);
    if (texture != nullptr && gputexture_is_loaded(*texture)) {
      gpuview_use_texture(*view, texture);
      gputexture_touch(*texture);
      o = photo_orientation(&texture->format, f.photo, f.metadata, f.o.applyPhotoRotation, f.o.applyCameraRotation,
                            false);
      f.orientation = o;
      f.stored = Rect2(static_cast<float>(texture->format.width), static_cast<float>(texture->format.height));
      f.photoRect = rect_fit(pixel_size(*texture, o), content);
      f.gridRect = f.photoRect;
      // The highlight is a state of the drawing context, not of one call. It is set back to 0
      // right after the photo, otherwise everything drawn later would be affected too.
      nanovg_highlight(f.ctx, f.o.showHighlights ? 1 : 0);
      if (f.o.showHighlights) m_animated = true;
      gpunanovg_draw_texture(f.ctx, *texture, Rect2(1.0f, 1.0f), f.photoRect, o, 1.0f);
      nanovg_highlight(f.ctx, 0);
      drawBarcode(f);
      drawLoupeRegions(f);
    }
    // Comes after drawLoupeRegions, which brings m_draggedLoupe up to date for this frame; the
    // double-click test in drawLiveview depends on it.
    drawLiveview(f);
    if (f.o.showGrid) gpunanovg_grid(f.ctx, to_colour(f.o.gridColour), f.gridRect, f.o.gridRows, f.o.gridColumns);
    if (f.o.showHistogram) {
      if (const histogram_t* histogram = gpuphoto_histogram(gpu->tracker, *f.gp)) {
        gpuview_use_histogram(*view, f.gp);
        // The graph is 128 x 50 and sits 14 from the top and right edges: in a panel 400 wide it
        // spans 258 to 386. The shaded box behind it is 4 larger on each side.
        const Rect2 r(ui->m_width - 142.0f, 14.0f, ui->m_width - 14.0f, 64.0f);
        nanovg_begin_path(f.ctx);
        gpunanovg_rounded_rect(f.ctx, rect_expand(r, 4.0f, 4.0f), 4.0f);
        nanovg_fill_color(f.ctx, kShade);
        nanovg_fill(f.ctx);
        gpunanovg_draw_histogram(f.ctx, *histogram, r);
      }
    }
  }
  // Outside the test for a tracked photo, so the text and stars appear from the database record
  // even while no picture is available.
  if (f.o.showInfo) drawInfo(f);

  if (f.live) {
    m_animated = true;  // new pictures, the review's count and the label's pulse
    QString text = tr("LIVEVIEW");
    int state = 2;
    // Video takes precedence over the review. With a review time of 3 and 1 whole second passed,
    // the label reads REVIEW 2; from the third second on it is plain LIVEVIEW.
    if (f.camera.video_is_enabled) {
      state = 0;
    } else if (f.seconds < f.o.photoReviewTime) {
      state = 1;
      text = tr("LIVEVIEW: REVIEW %1").arg(static_cast<int>(f.o.photoReviewTime - f.seconds));
    }
    gpunanovg_status_label(f.ctx, 14.0f, ui->m_height - 30.0f, gpu->font_sans, ui->m_pulse, text.toUtf8().constData(),
                           state);
  }

  // A menu opened here must not run an event loop of its own: other panels
  // would paint in the middle of this frame.
  if (ui->wasPressed(UIBUTTON_Right) && f.panel.contains(ui->m_mousePos)) {
    const vec2 global = ui->mapToGlobal(ui->m_mousePos);
    m_photoMenu->popupForPhoto(m_photo, QPoint(static_cast<int>(global.x), static_cast<int>(global.y)));
  }
}

void PreviewWidget::drawBarcode(Frame& f) {
  const Rect2 location = to_rect2(f.photo.barcode_location);
  if (is_empty(location)) return;
  // The location is a fraction of the picture as stored: it turns with the
  // photo, so the box marks the code whatever the orientation. It is carried
  // in the picture's pixels: a turn exchanges the axes, and only a rectangle
  // of the picture's own proportions maps onto the turned one unstretched.
  const Rect2 unit(1.0f, 1.0f);
  // The box is grown by 2 percent of each axis and cut at the picture's edge. A code from 0.10 to
  // 0.30 across becomes 0.08 to 0.32, which is 480 to 1920 in a picture 6000 wide; one starting at
  // 0.01 is cut to 0.
  const Rect2 grown = rect_intersect(rect_expand(location, 0.02f, 0.02f), unit);
  const float w = f.stored.width();
  const float h = f.stored.height();
  const Rect2 pixels(grown.x0 * w, grown.y0 * h, grown.x1 * w, grown.y1 * h);
  const Rect2 box = rect_orient(pixels, f.stored, f.photoRect, f.orientation);
  if (!string_is_empty(f.photo.barcode_info)) {
    // The clip keeps a long text inside the box. It is undone before the outline, whose line is
    // centred on the edge and would lose its outer half.
    nanovg_save(f.ctx);
    gpunanovg_scissor(f.ctx, box);
    overlay_label_box(f.ctx, f.gpu->font_sans, box, string_cstr(f.photo.barcode_info), kYellow);
    nanovg_restore(f.ctx);
  }
  preview_stroke_rect(f.ctx, box, kYellow, 2.0f);
}

void PreviewWidget::drawLoupeRegions(Frame& f) {
  const UIState& ui = *f.ui;
  // The drag lasts over several frames in m_draggedLoupe: -1 means none, otherwise it is the loupe
  // number 1 or 2. Releasing the button ends it, wherever the pointer is.
  if (!ui.m_buttonDown[UIBUTTON_Left]) m_draggedLoupe = -1;
  const Rect2 unit(1.0f, 1.0f);
  for (int n = 1; n <= 2; ++n) {
    LoupeWidget* loupe = m_loupes[n - 1];
    if (loupe == nullptr || is_empty(loupe->region()) || !loupe->isVisible()) continue;
    // A loupe's region is a fraction of the photo as drawn, so no turn is applied here, unlike the
    // barcode location, which refers to the stored picture.
    const Rect2 mapped = rect_orient(loupe->region(), unit, f.photoRect, ORIENTATION_None);
    const bool inside = mapped.contains(ui.m_mousePos);
    // The first loupe under the pointer takes the drag. Where both overlap that is loupe 1, since
    // the second then finds m_draggedLoupe already set.
    if (m_draggedLoupe == -1 && ui.wasPressed(UIBUTTON_Left) && inside) {
      m_draggedLoupe = n;
      m_dragCenter = vec2{loupe->region().centerX(), loupe->region().centerY()};
    }
    if (m_draggedLoupe == n) {
      // Pointer movement in pixels becomes a fraction of the photo: 10 pixels on a photo drawn 500
      // wide move the centre by 0.02. The sum is kept in m_dragCenter and not read back from the
      // loupe, so any adjustment made by setCenter does not feed into the next step.
      m_dragCenter.x += ui.m_mouseDelta.x / f.photoRect.width();
      m_dragCenter.y += ui.m_mouseDelta.y / f.photoRect.height();
      loupe->setCenter(m_dragCenter.x, m_dragCenter.y);
    }
    if (inside || m_draggedLoupe == n) {
      const QByteArray label = tr("LOUPE %1").arg(n).toUtf8();
      nanovg_save(f.ctx);
      gpunanovg_scissor(f.ctx, mapped);
      overlay_label_box(f.ctx, f.gpu->font_sans, mapped, label.constData(), kPreviewWhite);
      nanovg_restore(f.ctx);
    }
    preview_stroke_rect(f.ctx, mapped, kCyan, 2.0f);
  }
}

void PreviewWidget::drawLiveview(Frame& f) {
  if (!f.o.showLiveview || !f.camera.id.isValid() || !f.camera.liveview_is_enabled || f.camera.liveview_num_frames == 0)
    return;
  AppContext app;
  if (!app.isValid()) return;
  LiveviewTexture* lv = gputracker_get_liveview(f.gpu->tracker, f.camera.id);
  if (lv == nullptr) return;
  gputexture_t* texture = lv->update(app.grid(), f.ctx);
  if (texture == nullptr || !gputexture_is_loaded(*texture)) return;
  // Set before the review test below, so the label can count down and the frames keep coming while
  // the overlay itself is held back.
  f.live = true;
  gpuview_use_texture(*f.view, texture);
  if (f.seconds < f.o.photoReviewTime) return;

  const UIState& ui = *f.ui;
  nanovg_context_t* ctx = f.ctx;
  const Orientation o = photo_orientation(&texture->format, f.photo, f.metadata, f.o.applyPhotoRotation,
                                          f.o.applyCameraRotation, false);
  const Rect2 size = pixel_size(*texture, o);
  // The live picture takes the photo's width and keeps its own proportions, centred vertically.
  // Over a photo drawn 600 x 450, a 960 x 640 frame becomes 600 x 400 and starts 25 below the
  // photo's top.
  const float liveHeight = f.photoRect.width() / safe_ratio(size.width(), size.height());
  const float top = f.photoRect.centerY() - liveHeight * 0.5f;
  const Rect2 live(f.photoRect.x0, top, f.photoRect.x1, top + liveHeight);
  const Rect2 sensor(static_cast<float>(f.camera.liveview_sensor_width), static_cast<float>(f.camera.liveview_sensor_height));
  // The autofocus region is in sensor coordinates; it is mapped onto the live rectangle with the
  // same turn as the picture, so both stay aligned.
  const Rect2 area = rect_orient(to_rect2(f.camera.liveview_af_region), sensor, live, o);
  const bool areaEmpty = is_empty(area);
  const bool zoomed = f.camera.liveview_is_zoom_enabled;
  const bool dragging = !areaEmpty && ui.isDraggingFrom(UIBUTTON_Left, to_rect(area));
  const vec2 drag = ui.dragVector(UIBUTTON_Left);

  auto picture = [&](const Rect2& target) {
    nanovg_paint_t paint = gpunanovg_image_paint(ctx, *texture, Rect2(1.0f, 1.0f), target, o);
    // Brightness must come before transparency, because it replaces the whole colour including
    // alpha. A brightness of 150 scales by 1.5; a transparency setting of 40 gives alpha 0.4, so
    // higher values make the overlay more solid.
    if (f.o.liveviewBrightness != 100) {
      const float b = static_cast<float>(f.o.liveviewBrightness) / 100.0f;
      paint.inner_color = nanovg_rgbaf(b, b, b, 1.0f);
    }
    if (f.o.liveviewTransparency != 100) paint.inner_color.a = static_cast<float>(f.o.liveviewTransparency) / 100.0f;
    nanovg_begin_path(ctx);
    gpunanovg_rect(ctx, target);
    nanovg_fill_paint(ctx, paint);
    nanovg_fill(ctx);
  };

  bool outlined = true;
  QString label = tr("AF AREA");
  // Both branches leave one saved state open whenever outlined is true, and the restore after the
  // outline closes it. Without an area in the unzoomed case nothing is saved, and outlined is
  // false to match.
  if (zoomed) {
    // The picture shows the zoomed area only.
    nanovg_save(ctx);
    if (dragging) {
      nanovg_translate(ctx, drag.x, drag.y);
    } else {
      picture(area);
    }
    label = tr("LIVE VIEW");
  } else {
    picture(live);
    if (areaEmpty) {
      outlined = false;
    } else {
      nanovg_save(ctx);
      // The shift has to come before the scissor: the clip is placed through the current
      // transform, so it then moves with the dragged outline.
      if (dragging) nanovg_translate(ctx, drag.x, drag.y);
      gpunanovg_scissor(ctx, area);
    }
  }
  if (outlined) {
    const bool hot = area.contains(ui.m_mousePos) || dragging;
    if (hot) overlay_label_box(ctx, f.gpu->font_sans, area, label.toUtf8().constData(), kPreviewWhite);
    preview_stroke_rect(ctx, area, hot ? kRed : kCyan, 3.0f);
    nanovg_restore(ctx);
  }

  if (!areaEmpty && ui.dragEndedIn(UIBUTTON_Left, to_rect(area))) {
    // The position call carries no camera id, so the photo's camera has to be selected first.
    m_actions->selectCamera(f.camera.id);
    // The drag is converted from screen to sensor units, turned back by the orientation. Unturned,
    // with a 6000 wide sensor drawn 600 wide, 30 pixels become 300 units.
    const vec2 d = rect_delta_map(drag, sensor, live, o);
    m_actions->cameraLiveviewPosition(static_cast<int>(d.x), static_cast<int>(d.y));
  }
  if (m_draggedLoupe == -1 && ui.wasDoubleClickedIn(UIBUTTON_Left, to_rect(live))) {
    m_actions->selectCamera(f.camera.id);
    const vec2 at = ui.doubleClickPosition(UIBUTTON_Left);
    // A double click inside the zoomed area moves nothing and only focuses. Elsewhere the area is
    // first brought to the clicked point, and a move that rounds down to nothing is not sent.
    if (!(zoomed && area.contains(at)) && !areaEmpty) {
      const vec2 d = rect_delta_map(rect_offset_to(area, at, live), sensor, live, o);
      const int dx = static_cast<int>(d.x);
      const int dy = static_cast<int>(d.y);
      if (dx != 0 || dy != 0) m_actions->cameraLiveviewPosition(dx, dy);
    }
    if (f.camera.autofocus_is_supported) m_actions->cameraAutofocus();
  }
}

void PreviewWidget::drawInfo(Frame& f) {
  nanovg_context_t* ctx = f.ctx;
  const UIState& ui = *f.ui;
  const char* name = string_is_empty(f.photo.name) ? string_cstr(f.photo.computed_name) : string_cstr(f.photo.name);
  std::string camera;
  if (!string_is_empty(f.model.model)) camera = std::string(string_cstr(f.model.make)) + " " + string_cstr(f.model.model);
  String size;
  photoSizeText(size, f.photo.width, f.photo.height, f.photo.format);
  String exposure;
  photoExposureText(exposure, f.photo.shutter_speed, f.photo.aperture, f.photo.iso, f.photo.focal_length);
  // A null name is replaced by an empty text, since joining a null pointer to a std::string is
  // undefined. An unknown camera leaves its line blank, so the lines below keep their place.
  const std::string text = std::string(name != nullptr ? name : "") + "\n" + camera + "\n" + string_cstr(size) + "\n" +
                           string_cstr(exposure);
  const int rating = static_cast<int>(std::min<uint32_t>(f.photo.rating, 5));

  nanovg_save(ctx);
  nanovg_font_face_id(ctx, f.gpu->font_sans);
  nanovg_font_size(ctx, 12.0f);
  nanovg_text_align(ctx, NANOVGALIGN_Left | NANOVGALIGN_Top);
  const Rect2 tb = gpunanovg_text_box_bounds(ctx, vec2{0.0f, 0.0f}, 1000.0f, text.c_str());
  nanovg_font_size(ctx, 16.8f);
  const Rect2 sb = gpunanovg_text_bounds(ctx, vec2{0.0f, 0.0f}, kStarFull);
  const float starW = sb.width() + 2.0f;
  const float starH = sb.height();
  nanovg_font_size(ctx, 12.0f);

  int hovered = -1;
  for (int i = 0; i < 5 && hovered < 0; ++i) {
    // The hit test runs before the translate below, in panel coordinates, so the offset of 14 is
    // added by hand. With stars 16 apart, the third one covers 46 to 62 across. Change both
    // offsets together.
    const Rect2 cell(14.0f + static_cast<float>(i) * starW, 14.0f + tb.y1, 14.0f + static_cast<float>(i + 1) * starW,
                     14.0f + tb.y1 + starH);
    if (cell.contains(ui.m_mousePos)) hovered = i;
  }

  nanovg_translate(ctx, 14.0f, 14.0f);
  nanovg_begin_path(ctx);
  nanovg_rounded_rect(ctx, tb.x0 - 4.0f, tb.y0 - 4.0f, std::max(5.0f * starW, tb.x1) - tb.x0 + 8.0f,
                      tb.y1 + starH - tb.y0 + 8.0f, 4.0f);
  nanovg_fill_color(ctx, kShade);
  nanovg_fill(ctx);
  nanovg_fill_color(ctx, kPreviewWhite);
  nanovg_text_box(ctx, 0.0f, 0.0f, 1000.0f, text.c_str(), nullptr);

  // Pointing at a star previews the rating it would give: over the third, three gold stars replace
  // the white ones of the stored rating.
  const int filled = hovered >= 0 ? hovered + 1 : rating;
  const nanovg_color_t filledColour = hovered >= 0 ? kGold : kPreviewWhite;
  nanovg_font_size(ctx, 16.8f);
  for (int i = 0; i < 5; ++i) {
    nanovg_fill_color(ctx, i < filled ? filledColour : kPreviewWhite);
    nanovg_text(ctx, static_cast<float>(i) * starW, tb.y1, i < filled ? kStarFull : kPreviewStarEmpty, nullptr);
  }
  nanovg_restore(ctx);

  if (hovered >= 0 && ui.wasPressed(UIBUTTON_Left)) {
    // The star of the current rating takes it away.
    const uint32_t stars = static_cast<uint32_t>(hovered + 1) == f.photo.rating ? 0u : static_cast<uint32_t>(hovered + 1);
    PhotoSelection selection;
    selection.mode = PHOTOSELECTIONMODE_Single;
    selection.photoId = m_photo.value;
    gui_grid_calls().setPhotoRating(selection, stars);
  }
}

}  // namespace ob

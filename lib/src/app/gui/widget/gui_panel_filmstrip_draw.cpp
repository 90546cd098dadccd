// The filmstrip's frame: wheel and keys, then every visible thumbnail laid
// out, drawn with its barcode frame, histogram badge, caption and stars, and
// answering the mouse. Nothing of the layout outlives the frame.
#include <QPoint>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <string>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/db/schema_context.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovg.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gui_gridcalls.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_panel_filmstrip.h"
#include "ob/gui/gui_photomenu.h"
#include "ob/gui/gui_phototext.h"

namespace ob {

namespace {

// Paints one frame of thumbnails from the photo model and handles the input that arrived with it.
// The wheel is applied first, then the navigation keys, and the drawing pass comes last, so it
// reads the scroll bars as the wheel has just left them. That pass begins at the photo scrolled
// to, places each image by its recorded size or, once loaded, by its texture, and stops at the
// panel's far edge. The mouse is tested against the rectangle just painted. The list of photos
// whose stars were shown passes from one frame to the next and decides whether a click may rate.
constexpr float kFontSize = 12.0f;
constexpr float kStarSize = 16.8f;
// Wide enough that a caption normally breaks only at its own newlines. What is too long for the
// thumbnail is cut by the scissor, not wrapped.
constexpr float kWrap = 1000.0f;
const char* const kStarFilled = "\xE2\x98\x85";  // ★
const char* const kStarEmpty = "\xE2\x98\x86";   // ☆

nanovg_color_t outline_colour() { return nanovg_rgbaf(0.71f, 0.71f, 1.0f, 1.0f); }
nanovg_color_t box_colour() { return nanovg_rgbaf(0.0f, 0.0f, 0.0f, 0.6f); }
nanovg_color_t white() { return nanovg_rgbaf(1.0f, 1.0f, 1.0f, 1.0f); }
nanovg_color_t gold() { return nanovg_rgbaf(1.0f, 0.85f, 0.2f, 1.0f); }

// True only in a frame where the key is down and that state is new. A held key has not changed and
// a released one is not down, so one press gives one step.
bool key_pressed(const UIState& ui, UIKey key) { return ui.m_keyDown[key] && ui.m_keyChanged[key]; }

void strip_stroke_rect(nanovg_context_t* ctx, const Rect2& r, nanovg_color_t colour, float width) {
  nanovg_begin_path(ctx);
  gpunanovg_rect(ctx, r);
  nanovg_stroke_color(ctx, colour);
  nanovg_stroke_width(ctx, width);
  nanovg_stroke(ctx);
}

// The radii run clockwise from the top left. Callers round only the corner that points into the
// picture and leave 0 where the box meets the picture's edge.
void fill_rounded(nanovg_context_t* ctx, const Rect2& r, float tl, float tr, float br, float bl) {
  nanovg_begin_path(ctx);
  nanovg_rounded_rect_varying(ctx, r.x0, r.y0, r.width(), r.height(), tl, tr, br, bl);
  nanovg_fill_color(ctx, box_colour());
  nanovg_fill(ctx);
}

// Copies by length, not up to a terminator. A null cstr must come with length 0, because the
// length is used in either case.
std::string strip_text_of(const string_t& s) { return std::string(s.cstr != nullptr ? s.cstr : "", s.length); }

// The caption's text: the name (or the computed name), and with details the
// camera, the size and the exposure on three more lines.
std::string caption_text(const PhotoRecord& photo, bool details) {
  std::string text = strip_text_of(string_is_empty(photo.name) ? photo.computed_name : photo.name);
  if (!details) return text;
  const CameraModelRecord model = SchemaContext(true).findCameraModelByCameraId(photo.camera_id);
  text += '\n';
  // An unknown model leaves its line empty instead of dropping it, so size and exposure stay on
  // lines three and four and the caption keeps its height.
  if (!string_is_empty(model.model)) text += strip_text_of(model.make) + " " + strip_text_of(model.model);
  String size, exposure;
  photoSizeText(size, photo.width, photo.height, photo.format);
  photoExposureText(exposure, photo.shutter_speed, photo.aperture, photo.iso, photo.focal_length);
  return text + '\n' + strip_text_of(size) + '\n' + strip_text_of(exposure);
}

}  // namespace

void FilmstripWidget::draw(gpu_t* gpu, gpuview_t* view, UIState* ui) {
  if (gpu == nullptr || view == nullptr || ui == nullptr || gpu->nanovg_ctx == nullptr) return;
  AppContext ctx;
  if (!ctx.isValid()) return;
  const FilmstripOptions& o = ctx.options().filmstrip;
  const FilmstripShape s = shape();
  // Computed once and handed to both the key handling and the drawing, so a step up or down moves
  // by the same number of columns as is painted.
  const int columns = filmstripColumns(s, o.gridColumns);
  const int count = m_model.rowCount();

  if (ui->m_wheel != 0.0f) {
    QScrollBar* bar = s.vertical ? m_scrollbarVertical : m_scrollbarHorizontal;
    // Keeps valueChanged from reaching its slots in the middle of the frame. The new value is
    // still stored, held within the bar's range, and read by drawItems below.
    const QSignalBlocker block(bar);
    bar->setValue(bar->value() - static_cast<int>(ui->m_wheel));
    // Scrolling by hand withdraws a pending request to bring the viewed photo into sight, which
    // could otherwise pull the strip back.
    m_scrollToViewed = false;
  }

  // The keys move relative to the viewed photo, so without one there is no starting row and they
  // are ignored.
  if (m_viewedPhotoId.isValid()) {
    FilmstripKeys keys;
    keys.left = key_pressed(*ui, UIKEY_Left);
    keys.right = key_pressed(*ui, UIKEY_Right);
    keys.up = key_pressed(*ui, UIKEY_Up);
    keys.down = key_pressed(*ui, UIKEY_Down);
    keys.pageUp = key_pressed(*ui, UIKEY_PageUp);
    keys.pageDown = key_pressed(*ui, UIKEY_PageDown);
    keys.home = key_pressed(*ui, UIKEY_Home);
    keys.end = key_pressed(*ui, UIKEY_End);
    const bool any = keys.left || keys.right || keys.up || keys.down || keys.pageUp || keys.pageDown || keys.home ||
                     keys.end;
    if (any) viewRow(filmstripKeyTarget(keys, s, columns, m_pageSize, count, rowOfPhoto(m_viewedPhotoId)));
  }

  drawItems(gpu, view, ui, s, columns);
}

// Checks the row itself, so a key target before the first or past the last photo simply does
// nothing. The photo is selected before the view is opened, in the same order as for a click in
// drawItems.
void FilmstripWidget::viewRow(int row) {
  if (row < 0 || row >= m_model.rowCount()) return;
  const PhotoId id = photoIdFromIndex(m_model.index(row, 0));
  if (!id.isValid()) return;
  m_actions.selectPhoto(id);
  m_actions.photoView();
}

void FilmstripWidget::drawItems(gpu_t* gpu, gpuview_t* view, UIState* ui, FilmstripShape s, int columns) {
  nanovg_context_t* ctx = gpu->nanovg_ctx;
  const FilmstripOptions& o = AppContext().options().filmstrip;
  const float SW = ui->m_width;
  const float SH = ui->m_height;
  const int count = m_model.rowCount();
  int first = 0;
  if (s.grid) {
    // In the grid the bar counts rows of thumbnails, elsewhere single photos. With 4 columns, a
    // value of 3 starts at photo 12.
    first = m_scrollbarVertical->value() * columns;
  } else {
    first = s.vertical ? m_scrollbarVertical->value() : m_scrollbarHorizontal->value();
  }
  if (first >= count) return;

  SchemaContext schema(true);
  // Stars appear with the hover: a click in the very frame that first shows
  // them was aimed at the photo, not at a star. Only stars already on the
  // screen rate.
  std::vector<PhotoId> starsBefore;
  // Takes over the previous frame's list and leaves the member empty, ready to collect the photos
  // whose stars this frame draws.
  starsBefore.swap(m_starsShown);
  int column = 0;
  float offset = 0.0f;
  for (int i = first; i < count; ++i) {
    const PhotoId id = photoIdFromIndex(m_model.index(i, 0));
    // Skipped before column or offset moves, so an invalid row leaves no gap in the layout.
    if (!id.isValid()) continue;
    const PhotoRecord photo = schema.getPhoto(id);
    const CameraMetadataRecord camera = schema.findCameraMetadataByCameraId(photo.camera_id);
    // No texture is known yet, hence the null format: this orientation comes from the records
    // alone and serves to lay out the item and to pick a texture.
    const Orientation rowOrientation =
        photo_orientation(nullptr, photo, camera, o.applyPhotoRotation, o.applyCameraRotation, false);
    float w = static_cast<float>(photo.width);
    float h = static_cast<float>(photo.height);
    // A 6000 by 4000 photo turned by a quarter is laid out as 4000 by 6000.
    if (orientation_swaps_axes(rowOrientation)) std::swap(w, h);
    const FilmstripItem item = filmstripItem(s, SW, SH, columns, column, offset, w, h);
    Rect2 R = item.image;

    bool drawn = false;
    gpuphoto_t* gp = gputracker_get_photo(gpu->tracker, id);
    if (gp != nullptr) {
      gputexture_t* texture = gpuphoto_texture_for_rect(gpu->tracker, *gp, R, rowOrientation, gpu_max_texture_size(*gpu));
      if (texture != nullptr && gputexture_is_loaded(*texture)) {
        gpuview_use_texture(*view, texture);
        gputexture_touch(*texture);
        // Worked out again with the texture's own format, since the turn it needs may differ from
        // the one the records gave.
        const Orientation shown =
            photo_orientation(&texture->format, photo, camera, o.applyPhotoRotation, o.applyCameraRotation, false);
        float tw = static_cast<float>(texture->format.width);
        float th = static_cast<float>(texture->format.height);
        if (orientation_swaps_axes(shown)) std::swap(tw, th);
        // R is replaced by the rectangle for the texture's real proportions. Badge, caption, hit
        // test, outline and the next strip offset all use R, so this must come before them.
        R = filmstripImageRect(filmstripItem(s, SW, SH, columns, column, offset, tw, th).inner, tw, th);
        gpunanovg_draw_texture(ctx, *texture, Rect2(0, 0, 1, 1), R, shown, 1.0f);
        drawn = true;
        const Rect2 b(photo.barcode_location.left_top.x, photo.barcode_location.left_top.y,
                      photo.barcode_location.right_bottom.x, photo.barcode_location.right_bottom.y);
        // A location without width or height means there is no barcode to frame.
        if (b.x0 != b.x1 && b.y0 != b.y1) {
          // The location is a part of the picture as stored: it turns with the
          // picture, or it would mark the wrong place on a turned photo.
          const Rect2 grown = rect_intersect(rect_expand(b, 0.02f, 0.02f), Rect2(0, 0, 1, 1));
          // Deliberately the stored width and height, not the swapped tw and th, because
          // rect_orient does the turning. On a texture 1000 wide, a code from 0.40 to 0.50 grows
          // to 0.38 to 0.52 and becomes pixels 380 to 520.
          const float pw = static_cast<float>(texture->format.width);
          const float ph = static_cast<float>(texture->format.height);
          const Rect2 pixels(grown.x0 * pw, grown.y0 * ph, grown.x1 * pw, grown.y1 * ph);
          strip_stroke_rect(ctx, rect_orient(pixels, Rect2(pw, ph), R, shown), nanovg_rgbaf(1, 1, 0, 1), 2.0f);
        }
      }
      if (o.showHistogram) {
        if (const histogram_t* histogram = gpuphoto_histogram(gpu->tracker, *gp)) {
          gpuview_use_histogram(*view, gp);
          // With R.x1 at 200 the histogram spans 140.8 to 196. The box behind it, 4 larger on each
          // side, then ends exactly at the picture's top right corner.
          const Rect2 H(R.x1 - 8 - 51.2f, R.y0 + 4, R.x1 - 4, R.y0 + 24);
          fill_rounded(ctx, rect_expand(H, 4, 4), 0, 0, 0, 4);
          gpunanovg_draw_histogram(ctx, *histogram, H);
        }
      }
    }
    if (!drawn) gpunanovg_checkerboard(ctx, R);

    // Tested only now that R is final, and against the picture, not the whole cell around it.
    const bool hovered = R.contains(ui->m_mousePos);
    const int rating = static_cast<int>(std::min<uint32_t>(photo.rating, 5));
    int hoveredStar = -1;
    if (o.showInfo || hovered) {
      const bool details = hovered || o.showDetails;
      const std::string text = caption_text(photo, details);
      // The scissor, font and translation set below hold for this photo only. Without the matching
      // restore, each translation would add to the last and shift every later thumbnail.
      nanovg_save(ctx);
      gpunanovg_scissor(ctx, R);
      nanovg_font_face_id(ctx, gpu->font_sans);
      nanovg_font_size(ctx, kFontSize);
      nanovg_text_align(ctx, NANOVGALIGN_Left | NANOVGALIGN_Top);
      // Measured at the origin, so the bounds are offsets from the caption's corner. They serve
      // the star hit boxes, the background box and the star row alike.
      const Rect2 bounds = gpunanovg_text_box_bounds(ctx, vec2{0, 0}, kWrap, text.c_str());
      float right = bounds.x1;
      float bottom = bounds.y1;
      float advance = 0.0f;
      if (details) {
        nanovg_font_size(ctx, kStarSize);
        const Rect2 star = gpunanovg_text_bounds(ctx, vec2{0, 0}, kStarFilled);
        // Back to the caption size, as the text box further down is drawn without setting it
        // again.
        nanovg_font_size(ctx, kFontSize);
        advance = star.width() + 2;
        const float starHeight = star.height();
        if (hovered) {
          for (int j = 0; j < 5 && hoveredStar < 0; ++j) {
            // The translation is not yet in force and the mouse is in panel coordinates, so R is
            // added by hand. These boxes must match where the stars are drawn later: with an
            // advance of 16, the fourth star starts 52 right of R.x0.
            const float x = R.x0 + 4 + static_cast<float>(j) * advance;
            const float y = R.y0 + 4 + bounds.y1;
            if (Rect2(x, y, x + advance, y + starHeight).contains(ui->m_mousePos)) hoveredStar = j;
          }
        }
        right = std::max(5 * advance, bounds.x1);
        bottom = bounds.y1 + starHeight;
        m_starsShown.push_back(id);
      }
      nanovg_translate(ctx, R.x0 + 4, R.y0 + 4);
      fill_rounded(ctx, Rect2(bounds.x0 - 4, bounds.y0 - 4, right + 4, bottom + 4), 0, 0, 4, 0);
      nanovg_fill_color(ctx, white());
      nanovg_text_box(ctx, 0, 0, kWrap, text.c_str(), nullptr);
      if (details) {
        nanovg_font_size(ctx, kStarSize);
        // Under the mouse the stars preview the rating a click would aim at: on the third star
        // three are filled in gold, even if the photo has five.
        const int filled = hoveredStar >= 0 ? hoveredStar + 1 : rating;
        for (int j = 0; j < 5; ++j) {
          nanovg_fill_color(ctx, j < filled && hoveredStar >= 0 ? gold() : white());
          nanovg_text(ctx, static_cast<float>(j) * advance, bounds.y1, j < filled ? kStarFilled : kStarEmpty, nullptr);
        }
      }
      nanovg_restore(ctx);
    }

    if (hovered) {
      strip_stroke_rect(ctx, R, outline_colour(), 3.0f);
      const bool starsOnScreen = std::find(starsBefore.begin(), starsBefore.end(), id) != starsBefore.end();
      if (ui->wasPressed(UIBUTTON_Left)) {
        if (hoveredStar >= 0 && starsOnScreen) {
          // Clicking the star that equals the present rating clears it. At rating 3 the third star
          // gives 0 and the fourth gives 4.
          const uint32_t stars = hoveredStar + 1 == rating ? 0u : static_cast<uint32_t>(hoveredStar + 1);
          PhotoSelection selection;
          selection.mode = PHOTOSELECTIONMODE_Single;
          selection.photoId = id.value;
          gui_grid_calls().setPhotoRating(selection, stars);
        } else {
          // Set here at once, so the test after this block already outlines the photo in the same
          // frame.
          m_viewedPhotoId = id;
          m_actions.selectPhoto(id);
          m_actions.photoView();
        }
      } else if (ui->wasPressed(UIBUTTON_Right)) {
        const vec2 at = ui->mapToGlobal(ui->m_mousePos);
        // popup, never exec: a nested event loop here would paint other
        // panels in the middle of this frame.
        m_photoMenu->popupForPhoto(id, QPoint(static_cast<int>(at.x), static_cast<int>(at.y)));
      }
    }
    if (id == m_viewedPhotoId) strip_stroke_rect(ctx, R, outline_colour(), 3.0f);

    if (s.grid) {
      // The offset moves only when a row is full, and column stays below columns. With 4 columns
      // the fourth thumbnail ends the row.
      if (++column == columns) {
        offset += filmstripGridRowPitch(SW, columns);
        if (offset >= SH) break;
        column = 0;
      }
    } else if (s.vertical) {
      // The next photo starts where this picture really ends, so the strip has no fixed pitch.
      // Leaving the loop at the panel's edge also spares the database lookups for photos out of
      // sight.
      offset = R.y1;
      if (offset >= SH) break;
    } else {
      offset = R.x1;
      if (offset >= SW) break;
    }
  }
}

}  // namespace ob

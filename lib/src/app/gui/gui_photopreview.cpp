// The table panels' photo preview: one database photo fitted into a drawing
// widget, with the histogram box or a marked area's box.
#include "ob/gui/gui_photopreview.h"

#include <QVBoxLayout>

#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/db/schema_context.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovg.h"
#include "ob/gui/gpu_photo.h"

namespace ob {

namespace {

constexpr float kHistogramInset = 4.0f;
constexpr float kHistogramWidth = 51.2f;
constexpr float kHistogramHeight = 20.0f;
constexpr float kMarkGrowth = 0.02f;

Rect2 swapped_size(float w, float h, Orientation o) {
  return orientation_swaps_axes(o) ? Rect2(h, w) : Rect2(w, h);
}

}  // namespace

Rect2 photopreview_histogram_box(const Rect2& photo) {
  return Rect2(photo.x1 - kHistogramInset - kHistogramWidth, photo.y0 + kHistogramInset, photo.x1 - kHistogramInset,
               photo.y0 + kHistogramInset + kHistogramHeight);
}

Rect2 photopreview_mark_box(const Rect2& mark, const Rect2& picture, const Rect2& shown, Orientation orientation) {
  const Rect2 grown = rect_intersect(rect_expand(mark, kMarkGrowth, kMarkGrowth), Rect2(1.0f, 1.0f));
  // In pixels of the picture: a quarter turn trades the axes, and only the
  // picture's own size scales both alike onto the fitted rectangle.
  const float w = picture.width();
  const float h = picture.height();
  return rect_orient(Rect2(grown.x0 * w, grown.y0 * h, grown.x1 * w, grown.y1 * h), picture, shown, orientation);
}

PhotoPreview::PhotoPreview(SubjectFunction subject, bool histogram)
    : m_subject(std::move(subject)), m_histogram(histogram) {}

PhotoPreview::~PhotoPreview() {
  if (m_widget) m_widget->setContentProducer(nullptr);
}

void PhotoPreview::placeInto(QWidget* frame) {
  auto* layout = new QVBoxLayout(frame);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  m_widget = NanoVGWidget::createForPanel(frame, layout, this);
  m_widget->setObjectName(QStringLiteral("photoPreview"));
}

void PhotoPreview::requestUpdate() {
  if (m_widget) m_widget->requestUpdate();
}

PhotoId PhotoPreview::photo() const { return m_subject ? m_subject().photo : PhotoId(-1); }

void PhotoPreview::draw(gpu_t* gpu, gpuview_t* view, UIState* uistate) {
  m_last = PhotoPreviewFrame{};
  const Subject subject = m_subject ? m_subject() : Subject{};
  m_last.photo = subject.photo;
  AppContext app;
  if (gpu == nullptr || !subject.photo.isValid() || !app.isValid()) return;
  const PreviewOptions& options = app.options().preview;
  nanovg_context_t* ctx = gpu->nanovg_ctx;

  SchemaContext schema(true);
  const PhotoRecord row = schema.getPhoto(subject.photo);
  // The texture cache keeps a photo's levels after its row went or its file
  // was lost: such a photo is not shown any more.
  if (!row.id.isValid() || row.location == PHOTOLOCATION_Orphaned || row.location == PHOTOLOCATION_Deleted) return;
  const CameraMetadataRecord camera = schema.findCameraMetadataByPhotoId(subject.photo);
  gpuphoto_t* photo = gputracker_get_photo(gpu->tracker, subject.photo);
  if (photo == nullptr) return;

  const Rect2 frame(uistate->m_width, uistate->m_height);
  // The row's size picks the level; the level drawn brings its own turn.
  const Orientation wanted =
      photo_orientation(nullptr, row, camera, options.applyPhotoRotation, options.applyCameraRotation, false);
  Rect2 placed = rect_fit(swapped_size(static_cast<float>(row.width), static_cast<float>(row.height), wanted), frame);
  m_last.photoRect = placed;
  m_last.orientation = wanted;
  gputexture_t* texture =
      gpuphoto_texture_for_rect(gpu->tracker, *photo, placed, wanted, gpu_max_texture_size(*gpu));
  if (texture != nullptr && gputexture_is_loaded(*texture)) {
    gpuview_use_texture(*view, texture);
    gputexture_touch(*texture);
    const Orientation shown = photo_orientation(&texture->format, row, camera, options.applyPhotoRotation,
                                                options.applyCameraRotation, false);
    placed = rect_fit(swapped_size(static_cast<float>(texture->format.width),
                                   static_cast<float>(texture->format.height), shown),
                      frame);
    gpunanovg_draw_texture(ctx, *texture, Rect2(1.0f, 1.0f), placed, shown, 1.0f);
    m_last.picture = Rect2(static_cast<float>(texture->format.width), static_cast<float>(texture->format.height));
    m_last.drawn = true;
    m_last.photoRect = placed;
    m_last.orientation = shown;
  }

  // The area is marked on the picture as stored: it turns with the level drawn.
  if (subject.marked && m_last.drawn) {
    m_last.marked = true;
    m_last.markRect = photopreview_mark_box(subject.mark, m_last.picture, placed, m_last.orientation);
    nanovg_begin_path(ctx);
    gpunanovg_rect(ctx, m_last.markRect);
    nanovg_stroke_color(ctx, nanovg_rgbaf(1.0f, 1.0f, 0.0f, 1.0f));
    nanovg_stroke_width(ctx, 2.0f);
    nanovg_stroke(ctx);
  }

  if (m_histogram && options.showHistogram) {
    const histogram_t* histogram = gpuphoto_histogram(gpu->tracker, *photo);
    if (histogram != nullptr) {
      gpuview_use_histogram(*view, photo);
      m_last.histogram = true;
      m_last.histogramRect = photopreview_histogram_box(placed);
      nanovg_begin_path(ctx);
      gpunanovg_rounded_rect(ctx, rect_expand(m_last.histogramRect, 2.0f, 2.0f), 2.0f);
      nanovg_fill_color(ctx, nanovg_rgbaf(0.0f, 0.0f, 0.0f, 0.6f));
      nanovg_fill(ctx);
      gpunanovg_draw_histogram(ctx, *histogram, m_last.histogramRect);
    }
  }
}

}  // namespace ob

#pragma once
// PhotoPreview: the small GPU preview of the table panels (photos, barcodes).
// It makes one drawing widget in the panel's frame (on a platform that can
// host OpenGL; elsewhere outside the window, see createForPanel) and is that widget's content
// producer: every frame it asks the panel what to show (a
// subject function), draws that database photo fitted and centred into the
// widget at the pyramid level the widget's size needs, turned as the preview
// panel's rotation options say, and then, as the panel asked for,
//   - the histogram in a small box inside the drawn photo's top-right corner
//     (while the option preview/showHistogram is on), and
//   - a yellow box around a marked area, given in fractions of the picture as
//     stored and turned with the picture (the barcode a photo was scanned for).
// A photo whose row is gone or whose file is lost (Orphaned, Deleted) is not
// drawn. Nothing is kept between frames: a frame reads the rows again and asks the
// texture cache for the level it needs; the panel asks for a frame with
// requestUpdate when its subject changed or GUIApplication::photoLoaded names
// its photo.
//
//   PhotoPreview m_preview{[this] { return PhotoPreview::Subject{m_actions.selectedPhoto()}; }, true};
//   m_preview.placeInto(m_framePhoto);
//
// Tests of the drawing call draw() over the recording back end.
//
// GUI thread only.
#include <QPointer>
#include <functional>

#include "ob/db/schema_records.h"
#include "ob/gui/gpu_geometry.h"
#include "ob/gui/gpu_nanovgwidget.h"

namespace ob {

struct gpuphoto_t;

// Where the histogram goes for a photo drawn into `photo`: a 51.2 x 20 box
// inset 4 from its top-right corner.
Rect2 photopreview_histogram_box(const Rect2& photo);
// The box around a marked area `mark` (fractions 0..1 of the stored picture,
// `picture` its size in pixels) of a picture drawn into `shown` under
// `orientation`: grown by 0.02 of the picture on every side, kept inside the
// picture, and turned with it.
Rect2 photopreview_mark_box(const Rect2& mark, const Rect2& picture, const Rect2& shown, Orientation orientation);

// What the last frame did; `drawn` false means nothing of the photo showed.
struct PhotoPreviewFrame {
  PhotoId photo;                               // the subject's photo; -1 without one
  bool drawn = false;                          // a level of the photo was drawn
  Rect2 photoRect;                             // where it went (the row's size fitted when not drawn)
  Orientation orientation = ORIENTATION_None;  // how it was turned
  Rect2 picture;                               // the level drawn, as stored (0 x 0: none)
  bool histogram = false;                      // the histogram box was drawn
  Rect2 histogramRect;
  bool marked = false;                         // the mark's box was drawn
  Rect2 markRect;
};

class PhotoPreview : public NanoVGWidget::ContentProducer {
 public:
  struct Subject {
    PhotoId photo;       // below 1: nothing is drawn
    bool marked = false; // box `mark` once the photo shows
    Rect2 mark;          // fractions of the stored picture
  };
  using SubjectFunction = std::function<Subject()>;

  // `histogram`: this preview shows the histogram box when the option asks.
  PhotoPreview(SubjectFunction subject, bool histogram);
  ~PhotoPreview() override;
  PhotoPreview(const PhotoPreview&) = delete;
  PhotoPreview& operator=(const PhotoPreview&) = delete;

  // Makes the drawing widget, owned by `frame` and, where the platform can host
  // OpenGL, laid out in it under a fresh layout without spacing or margins.
  void placeInto(QWidget* frame);
  // Null until placed.
  NanoVGWidget* widget() { return m_widget; }
  // The subject's photo now (read afresh).
  PhotoId photo() const;
  const PhotoPreviewFrame& lastFrame() const { return m_last; }
  void requestUpdate();

  void draw(gpu_t* gpu, gpuview_t* view, UIState* uistate) override;

 private:
  SubjectFunction m_subject;
  bool m_histogram;
  PhotoPreviewFrame m_last;
  QPointer<NanoVGWidget> m_widget;  // owned by the frame
};

}  // namespace ob

#pragma once
// PreviewWidget: the panel that shows one photo large: the photo the user
// picks or, with "autoViewPhoto", each newly saved one. Over it: the barcode
// found in it, the regions of the two loupes (draggable), an information box
// with a clickable five-star rating, the histogram, a grid, the colour-clipping
// highlight, and, when the photo's camera streams live view, its live picture
// once the review time has passed, with the autofocus or zoom area that a drag
// moves and a double click sets (commands through the panel's own Actions).
// A right click opens the photo menu.
//
//   preview->setLoupes(loupe1, loupe2);   // the main window's two loupes
//   preview->viewPhoto(id);               // also passed to both loupes;
//                                         // photoViewed tells the rest
//
// Options: the "preview" object (Options::preview). GUI thread only.
#include <QWidget>
#include <cstdint>

#include "ob/db/schema_records.h"
#include "ob/gui/gpu_geometry.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gui_tickfollower.h"

class QToolButton;

namespace ob {

class Actions;
class LoupeWidget;
class PhotoMenu;
class PreviewOptionsWidget;
class PreviewLVOptionsWidget;
struct PreviewOptions;
struct gpuphoto_t;

class PreviewWidget : public QWidget, public NanoVGWidget::ContentProducer {
  Q_OBJECT

 public:
  explicit PreviewWidget(QWidget* parent);
  ~PreviewWidget() override;

  PhotoId photo() const { return m_photo; }
  // Outside the window where OpenGL cannot be hosted (offscreen, minimal).
  NanoVGWidget* host() const { return m_host; }
  Actions* actions() const { return m_actions; }
  PhotoMenu* photoMenu() const { return m_photoMenu; }
  PreviewOptionsWidget* optionsPage() const { return m_optionsPage; }
  PreviewLVOptionsWidget* liveviewOptionsPage() const { return m_liveviewPage; }
  // The loupes whose regions are drawn and dragged here (either may be null).
  void setLoupes(LoupeWidget* first, LoupeWidget* second);
  // The tick drives the frames: the last one showed highlights that pulse or
  // running live view.
  bool pulseConnected() const { return m_tick.active(); }
  // 1 or 2 while a loupe region is dragged, else -1.
  int draggedLoupe() const { return m_draggedLoupe; }

  void draw(gpu_t* gpu, gpuview_t* view, UIState* uistate) override;

 signals:
  // After viewPhoto: the photo now shown (the filmstrip follows it).
  void photoViewed(ob::PhotoId photoId);

 public slots:
  void viewPhoto(ob::PhotoId photoId);
  void populateOptions();
  void handleOptionsUpdated();
  void handleCameraUpdated(ob::CameraId cameraId);
  void handleCameraMetadataUpdated(ob::CameraMetadataId cameraMetadataId);
  void handlePhotoSaved(ob::PhotoId photoId);
  void handlePhotoUpdated(ob::PhotoId photoId);
  void handlePhotoDeleted(ob::PhotoId photoId);
  void handlePhotoLoaded(ob::gpuphoto_t* photo);
  void scanBarcode();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  struct Frame;
  void updatePulseConnection();
  void drawContent(gpu_t* gpu, gpuview_t* view, UIState* uistate);
  // Asks the host for a frame.
  void requestFrame();
  void drawBarcode(Frame& f);
  void drawLoupeRegions(Frame& f);
  void drawLiveview(Frame& f);
  void drawInfo(Frame& f);

  NanoVGWidget* m_host = nullptr;
  PreviewOptionsWidget* m_optionsPage = nullptr;
  PreviewLVOptionsWidget* m_liveviewPage = nullptr;
  QToolButton* m_buttonOptions = nullptr;
  QToolButton* m_buttonInfo = nullptr;
  QToolButton* m_buttonHighlights = nullptr;
  QToolButton* m_buttonGrid = nullptr;
  QToolButton* m_buttonHistogram = nullptr;
  QToolButton* m_buttonLiveview = nullptr;
  QToolButton* m_buttonScanBarcode = nullptr;
  PhotoId m_photo;
  Actions* m_actions = nullptr;
  PhotoMenu* m_photoMenu = nullptr;
  LoupeWidget* m_loupes[2] = {};
  TickFollower m_tick;  // repaints each tick while highlights pulse or live view runs
  bool m_animated = false;  // set by the frame being drawn
  int64_t m_reviewStamp = 0;  // counter ticks of the last viewPhoto
  int m_draggedLoupe = -1;
  vec2 m_dragCenter{0.0f, 0.0f};
};

}  // namespace ob

#pragma once
// LoupeWidget: one of the two magnifiers (index 0 or 1). It shows the photo
// the preview views at 20 to 400 percent around a centre the user drags, and
// publishes the part it shows (region(), normalised over the displayed,
// turned photo) so that the preview outlines it and can drag it too:
//
//   loupe->viewPhoto(id);                  // the preview passes its photo on
//   Rect2 r = loupe->region();             // all 0 until the loupe has drawn
//   loupe->setCenter(x, y);                // the preview's drag; repaints
//
// The zoom comes from the slider, the step buttons, the wheel, a right-button
// drag and a middle click; only the slider's own changes write the option
// "zoom", the ones made while drawing set it silently. The centre is written
// to "centerX"/"centerY" whenever the region moves. GUI thread only.
#include <QWidget>

#include "ob/db/schema_records.h"
#include "ob/gui/gpu_geometry.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gui_tickfollower.h"

class QCheckBox;
class QLabel;
class QSlider;
class QToolButton;

namespace ob {

struct LoupeOptions;
struct gpuphoto_t;

class LoupeWidget : public QWidget, public NanoVGWidget::ContentProducer {
  Q_OBJECT

 public:
  LoupeWidget(int index, QWidget* parent);
  ~LoupeWidget() override;

  int index() const { return m_index; }
  PhotoId photo() const { return m_photo; }
  // Outside the window where OpenGL cannot be hosted (offscreen, minimal).
  NanoVGWidget* host() const { return m_host; }
  QSlider* slider() const { return m_sliderZoom; }
  QLabel* zoomLabel() const { return m_labelZoom; }
  QToolButton* optionsButton() const { return m_buttonOptions; }
  QCheckBox* photoNameBox() const { return m_checkPhotoName; }
  QCheckBox* infoBox() const { return m_checkInfo; }
  const Rect2& region() const { return m_region; }
  float centerX() const { return m_centerX; }
  float centerY() const { return m_centerY; }
  // Moves the centre (normalised display coordinates) and repaints; the next
  // frame keeps it inside the photo.
  void setCenter(float x, float y);
  // The tick drives the frames: the last one showed highlights that pulse.
  bool pulseConnected() const { return m_tick.active(); }

  // The zoom steps of the two buttons.
  static int zoomStepUp(int value);
  static int zoomStepDown(int value);

  void draw(gpu_t* gpu, gpuview_t* view, UIState* uistate) override;

 signals:
  void regionChanged();

 public slots:
  void viewPhoto(ob::PhotoId photoId);
  void handleIncr();
  void handleDecr();
  void handleSlider();
  void handleOptionsUpdated();
  void handleCameraMetadataUpdated(ob::CameraMetadataId cameraMetadataId);
  void handlePhotoUpdated(ob::PhotoId photoId);
  void handlePhotoDeleted(ob::PhotoId photoId);
  void handlePhotoLoaded(ob::gpuphoto_t* photo);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  LoupeOptions* options() const;
  void updatePulseConnection();
  void drawContent(gpu_t* gpu, gpuview_t* view, UIState* uistate);
  // Asks the host for a frame.
  void requestFrame();
  void dropPhoto();
  // The zoom after this frame's middle click, right-button drag and wheel.
  int frameZoom(const UIState& ui) const;

  int m_index;
  NanoVGWidget* m_host = nullptr;
  QToolButton* m_buttonOptions = nullptr;
  QSlider* m_sliderZoom = nullptr;
  QLabel* m_labelZoom = nullptr;
  QToolButton* m_buttonDecrZoom = nullptr;
  QToolButton* m_buttonIncrZoom = nullptr;
  QCheckBox* m_checkPhotoName = nullptr;
  QCheckBox* m_checkInfo = nullptr;
  PhotoId m_photo;
  float m_centerX = 0.5f;
  float m_centerY = 0.5f;
  Rect2 m_region;
  TickFollower m_tick;  // repaints each tick while highlights pulse
  bool m_animated = false;  // set by the frame being drawn
};

}  // namespace ob

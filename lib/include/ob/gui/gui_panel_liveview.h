#pragma once
// LiveviewWidget: one of the four live-view panes (index 0 to 3). It follows
// the camera its options page chooses (the application's active camera or a
// fixed one) and draws that camera's live picture fitted into the pane, or a
// checkerboard of the sensor's shape while there is none, with the optional
// overlay image, grid, statistics and status indicator. The AF area can be
// dragged or double-clicked to a new place (a double click also focuses), the
// wheel steps the focus, and the tool bar switches live view and zoom and
// steps the focus. Commands go through the pane's own Actions, whose camera
// selection is the pane's camera.
//
// The pane repaints on option changes, on updates of its camera's row (each
// live-view frame moves the row's frame count) and on loaded overlay
// textures; it connects no tick. GUI thread only.
#include <QString>
#include <QWidget>

#include "ob/core/core_string.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gui_actions.h"

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

namespace ob {

class LiveviewOptionsWidget;
struct gpuphoto_t;
struct LiveviewOptions;

struct LiveviewWidgetForm {
  QVBoxLayout* verticalLayout;
  QHBoxLayout* horizontalLayout;
  QToolButton* buttonOptions;
  QCheckBox* checkEnableLiveview;
  QCheckBox* checkEnableLiveviewZoom;
  QToolButton* buttonLiveviewFocusFar3;
  QToolButton* buttonLiveviewFocusFar2;
  QToolButton* buttonLiveviewFocusFar1;
  QToolButton* buttonLiveviewFocusNear1;
  QToolButton* buttonLiveviewFocusNear2;
  QToolButton* buttonLiveviewFocusNear3;
  QFrame* frameContent;

  void setupUi(QWidget* panel);
};

class LiveviewWidget : public QWidget, public NanoVGWidget::ContentProducer {
  Q_OBJECT

 public:
  LiveviewWidget(int index, QWidget* parent);
  ~LiveviewWidget() override;

  int index() const { return m_index; }
  NanoVGWidget* host() const { return m_host; }
  LiveviewOptionsWidget* optionsPage() const { return m_optionsPage; }
  Actions* actions() { return &m_actions; }
  const LiveviewWidgetForm& form() const { return *m_form; }

  void draw(gpu_t* gpu, gpuview_t* view, UIState* uistate) override;

 public slots:
  void handleOptionsUpdated();
  void handleCameraUpdated(ob::CameraId cameraId);
  void handlePhotoLoaded(ob::gpuphoto_t* photo);

 private:
  void updateControls();
  LiveviewOptions& paneOptions() const;
  void releaseOverlay(gpu_t* gpu);

  int m_index;
  LiveviewWidgetForm* m_form = nullptr;
  NanoVGWidget* m_host = nullptr;
  LiveviewOptionsWidget* m_optionsPage = nullptr;
  Actions m_actions;
  int64_t m_focusStamp = 0;  // ticks of the last wheel focus or autofocus; 0 = none
  QString m_overlayPath;
  gpuphoto_t* m_overlay = nullptr;
  gpu_t* m_overlayGpu = nullptr;  // the gpu_t whose cache holds the overlay
};

}  // namespace ob

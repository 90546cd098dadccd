#pragma once
// LiveviewOptionsWidget: the options page of one of the four live-view panes
// (index 0 to 3), shown by that pane as its options button's drop-down. It
// edits the pane's entry of Options::liveview: the camera it shows (empty:
// the application's active camera), mouse wheel and indicators, orientation,
// brightness boost, an overlay image and a grid overlay.
//
// The options record is the only store: every fill sets the controls with
// their signals blocked and writes nothing; an edit writes the one field of
// the control that changed (a value no control can show, such as a brightness
// of 155 or a camera missing from the list, stays stored until the operator
// changes that control) and announces it with optionsUpdated. The page does
// not publish (no Options::apply): the options file gets the values at its
// next save. A change of the application's camera selection moves the combo
// only while the pane follows the active camera. GUI thread only.
#include <QWidget>

#include "ob/db/schema_records.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

namespace ob {

class FilteredCameraModel;
struct LiveviewOptions;

class LiveviewOptionsWidget : public QWidget {
  Q_OBJECT

 public:
  LiveviewOptionsWidget(int index, QWidget* parent = nullptr);
  ~LiveviewOptionsWidget() override;

  // The camera the pane shows: the application's selected camera while
  // "Active Camera" is checked, else the combo's (-1 for none).
  CameraId selectedCamera() const;
  int index() const { return m_index; }

 signals:
  void optionsUpdated();

 public slots:
  // Fills the controls from the pane's entry; writes nothing.
  void handleOptionsChanged();
  void selectOverlayImage();
  // Moves the combo to the active camera while the pane follows it.
  void handleCameraSelectionChanged();

 private:
  LiveviewOptions& options() const;
  void setupForm();
  void refreshLabels();
  void selectComboCamera(CameraId cameraId);
  // After a write: labels, combo state, optionsUpdated.
  void written();

  int m_index;
  FilteredCameraModel* m_cameras = nullptr;
  QCheckBox* m_useActiveCamera = nullptr;
  QComboBox* m_cameraList = nullptr;
  QCheckBox* m_mouseWheelFocus = nullptr;
  QCheckBox* m_showIndicator = nullptr;
  QCheckBox* m_showStatistics = nullptr;
  QCheckBox* m_applyPhotoRotation = nullptr;
  QCheckBox* m_applyCameraRotation = nullptr;
  QCheckBox* m_applyMirror = nullptr;
  QSlider* m_brightnessBoost = nullptr;
  QLabel* m_brightnessLabel = nullptr;
  QCheckBox* m_showOverlay = nullptr;
  QPushButton* m_selectOverlayImage = nullptr;
  QSlider* m_overlayTransparency = nullptr;
  QLabel* m_transparencyLabel = nullptr;
  QCheckBox* m_showGrid = nullptr;
  QSpinBox* m_gridRows = nullptr;
  QSpinBox* m_gridColumns = nullptr;
};

}  // namespace ob

#pragma once
// TriggerControls: the dock panel that works the shutters of the selected
// cameras directly: holds the shutter button at Off, Half or Full or presses
// it once, engages, releases or cancels the synchronised trigger and one
// latch, and drives a power zoom. Every control calls one slot of the
// application's Actions; the panel sends nothing itself. It reads the primary
// selected camera's row to enable the shutter and zoom controls and to show
// the zoom position. GUI thread only.
#include <QWidget>

#include "ob/db/schema_records.h"

class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace ob {

class Actions;

class TriggerControls : public QWidget {
  Q_OBJECT

 public:
  explicit TriggerControls(QWidget* parent);

 public slots:
  void updateControls();
  // Both set their control without its signals, so following the camera
  // never sends a zoom command.
  void setPowerZoomSpin(int value);
  void setPowerZoomSlider(int value);
  void handleCameraInserted(ob::CameraId cameraId);
  void handleCameraUpdated(ob::CameraId cameraId);

 private:
  void buildForm();

  Actions* m_actions = nullptr;
  QPushButton* m_off = nullptr;
  QPushButton* m_half = nullptr;
  QPushButton* m_full = nullptr;
  QPushButton* m_press = nullptr;
  QPushButton* m_cancel = nullptr;
  QPushButton* m_engage = nullptr;
  QPushButton* m_release = nullptr;
  QPushButton* m_trigger = nullptr;
  QSpinBox* m_interval = nullptr;
  QSpinBox* m_latchIndex = nullptr;
  QPushButton* m_engageLatch = nullptr;
  QPushButton* m_releaseLatch = nullptr;
  QLabel* m_zoomPosition = nullptr;
  QToolButton* m_statusIcon = nullptr;
  QToolButton* m_busyIcon = nullptr;
  QLabel* m_zoomStatus = nullptr;
  QSlider* m_zoomSlider = nullptr;
  QSpinBox* m_zoomSpin = nullptr;
  QPushButton* m_wide = nullptr;
  QPushButton* m_tele = nullptr;
  QPushButton* m_stop = nullptr;
};

}  // namespace ob

#pragma once
// The camera controls' form, built in code the way a Designer form would be:
// the selection group box, the button grid and the property grid (power, bulb
// timer and the fifteen property rows), object names as the key tables and
// the style sheet know them, texts translated in the context "CameraControls".
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

namespace ob {

struct CameraControlsForm {
  QGroupBox* groupBox_3;
  QRadioButton* radioSingleCamera;
  QComboBox* comboCameraList;
  QRadioButton* radioMultipleCameras;
  QCheckBox* checkLimitToGroup;
  QComboBox* comboCameraGroup;
  QPushButton* buttonConnect;
  QPushButton* buttonDisconnect;
  QPushButton* buttonVideo;
  QPushButton* buttonAutofocus;
  QPushButton* buttonShoot;
  QLabel* label;
  QLabel* labelBatteryText;
  QLabel* labelBulbTimer;
  QDoubleSpinBox* spinBulbTimer;
  // The fifteen property rows by property type (Aperture 0 … ControlMode 14);
  // step buttons exist for the first four only.
  QLabel* captions[15];
  QComboBox* combos[15];
  QToolButton* decrButtons[4];
  QToolButton* incrButtons[4];

  void setupUi(QWidget* panel);
};

}  // namespace ob

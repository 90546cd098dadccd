#pragma once
// CameraControls: the dock panel that chooses which cameras the camera
// commands act on (one camera, all of them, or a group, always with the
// camera list's entry as primary) and shows that primary camera: its power,
// which of its buttons are usable, and one row per camera property with the
// camera's value and the values it allows. Every command goes through the
// application's one Actions object; the panel never talks to the grid itself.
// It reads rows through the GUI thread's schema context and follows them
// through GUIApplication's row signals. GUI thread only.
#include <QStringList>
#include <QWidget>

#include "ob/db/schema_records.h"
#include "ob/grid/grid.h"
#include "ob/gui/gui_camerafilter.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace ob {

class Actions;
class GUIApplication;
struct CameraControlsForm;

class CameraControls : public QWidget {
  Q_OBJECT

 public:
  // One row of the property grid; index in `rows` = the property type.
  struct PropertyRow {
    QLabel* caption = nullptr;
    QComboBox* combo = nullptr;
    QToolButton* decrButton = nullptr;  // aperture, shutter speed, ISO and exposure only
    QToolButton* incrButton = nullptr;
    uint8_t type = 15;                  // none until the constructor fills the row
    CameraPropertyId propertyId;        // the property row last shown; -1 none
  };
  static constexpr int kNumRows = 15;

  explicit CameraControls(QWidget* parent);
  ~CameraControls() override;

  // The camera whose values the rows show (-1 none).
  CameraId shownCamera() const { return m_cameraId; }
  const PropertyRow& row(int type) const { return m_rows[type]; }
  // The select slots called so far, by name, oldest first: the keys reach
  // them also while the dock is closed and the combo cannot take the focus.
  const QStringList& selected() const { return m_selected; }

 public slots:
  void handleCameraUpdated(ob::CameraId cameraId);
  void handleCameraDeleted(ob::CameraId cameraId);
  void handleCameraPropertyUpdated(ob::CameraPropertyId propId);
  void handleCameraPropertyDeleted(ob::CameraPropertyId propId);
  void handleWarningsUpdated(gridwarnings_t warnings);
  void handleCameraSelectionChanged();
  void handleCamerasChanged();
  void handleCameraList(int index);
  void handleMultiMode(bool isEnabled);
  void handleLimitToGroup(bool limitToGroup);
  void handleCameraGroup(QString group);
  void handleOptionsChanged();
  void selectAperture();
  void selectShutterSpeed();
  void selectISO();
  void selectExposure();
  void selectQuality();
  void selectProgramMode();
  void selectMeteringMode();
  void selectFocusMode();
  void selectDriveMode();
  void selectWhiteBalance();
  void selectColourTemperature();
  void selectStorage();
  void selectMirrorLockup();
  void selectPixelShiftMode();
  void selectControlMode();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void applyCameraSelection();
  void showCamera(const CameraRecord& camera);
  void showCameraProperty(PropertyRow& row, const CameraRecord& camera, const CameraPropertyRecord& property);
  void focusRow(int type, const char* slotName);
  PropertyRow* findRow(CameraPropertyId propId);

  CameraControlsForm* m_ui = nullptr;
  GUIApplication* m_app = nullptr;
  Actions* m_actions = nullptr;
  CameraId m_cameraId;
  uint8_t m_cameraStatus = 6;  // one past Error: not connected
  bool m_rowsShown = false;  // the rows were set for a camera, or for none
  PropertyRow m_rows[kNumRows];
  FilteredCameraModel m_model;
  QStringList m_selected;
};

}  // namespace ob

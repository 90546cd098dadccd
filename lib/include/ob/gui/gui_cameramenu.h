#pragma once
// CameraMenu: the context menu of a camera selection. The camera table pops it
// up at the rows under the mouse (and hangs it under its menu button); the
// dashboard pops it up for one tile with popupForCamera. The menu is bound to
// the Actions object it is given: it writes the selection into that object,
// and every entry acts on that object, so a command reaches exactly the
// cameras the menu was opened for. Only "Select in Camera Controls" reaches
// the application's own Actions.
//
// Entries start disabled and are set again from the selection before every
// showing and at every selection change. The refresh remembers what decides
// them (the primary camera, its status, the selection mode, whether it can
// shoot, whether it has a photo, whether any preset is stored) and leaves the
// entries alone while none of these moved. The presets submenu is rebuilt
// only when the application's presets changed (their stamp moved).
// GUI thread only.
#include <QMenu>
#include <QPoint>

#include "ob/core/core_config.h"
#include "ob/db/schema_records.h"

class QAction;
class QItemSelection;
class QSortFilterProxyModel;

namespace ob {

class Actions;
class CameraPresetsModel;

class CameraMenu : public QMenu {
  Q_OBJECT

 public:
  // `actions` must outlive the menu.
  CameraMenu(Actions* actions, QWidget* parent);
  ~CameraMenu() override;

  // Selects the camera on the menu's Actions, refreshes and pops up at a
  // global position (the dashboard's tile under the mouse).
  void popupForCamera(CameraId cameraId, const QPoint& globalPos);

 public slots:
  void setCamera(ob::CameraId cameraId);
  void setCameraSelection(const QItemSelection& selected, const QItemSelection& deselected);
  // For a view's customContextMenuRequested: does nothing for other senders.
  void popupFromTable(const QPoint& pos);
  void applyPreset();
  void setOrientation();
  void selectInCameraControls();
  void viewLatestPhoto();

 protected slots:
  void updateForSelection();
  void updatePresetsMenu();
  void updateOrientationMenu();

 private:
  void setAllEnabled(bool enabled);

  Actions* m_actions;
  // What the entries were last set for.
  CameraId m_cameraId;
  uint8_t m_status;
  uint8_t m_mode;
  bool m_canShoot = true;
  bool m_hasLatestPhoto = false;
  bool m_hasPresets = false;
  // The copy of the presets' stamp that the submenu was built from.
  Version m_presetsVersion;

  CameraPresetsModel* m_presetsModel = nullptr;
  QSortFilterProxyModel* m_presetsProxy = nullptr;
  QMenu* m_orientationMenu = nullptr;
  QAction* m_orientationMenuAction = nullptr;
  QMenu* m_presetsMenu = nullptr;
  QAction* m_presetsMenuAction = nullptr;
  QAction* m_shoot = nullptr;
  QAction* m_autofocus = nullptr;
  QAction* m_connect = nullptr;
  QAction* m_disconnect = nullptr;
  QAction* m_identify = nullptr;
  QAction* m_rename = nullptr;
  QAction* m_renameNode = nullptr;
  QAction* m_setGroup = nullptr;
  QAction* m_setTriggerIndex = nullptr;
  QAction* m_importPhotos = nullptr;
  QAction* m_selectInCameraControls = nullptr;
  QAction* m_viewLatestPhoto = nullptr;
};

}  // namespace ob

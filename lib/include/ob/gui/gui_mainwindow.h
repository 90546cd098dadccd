#pragma once
// MainWindow: the one top-level window of the windowed program. Every panel
// lives in a dock titled by a fixed English name (also the dock's object name
// and the key of saved states and workspaces); the window owns the menu bar,
// the options and about dialogs, connects the command hub to its panels,
// restores its geometry and dock arrangement at start and saves them when it
// closes. GUI thread only; the parent of the application's dialogs.
#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QString>

#include "ob/db/schema_records.h"

class QMenu;
class QAction;

namespace ob {

struct MainWindowForm;
class DockManager;
class DockWidget;
class PreviewWidget;
class DashboardWidget;
class ScriptControls;
class SessionWidget;
class FilmstripWidget;
class CameraControls;
class CameraDBWidget;
class PhotoDBWidget;
class LoupeWidget;
class OptionsDialog;
class AboutDialog;
class Shortcuts;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;

  // Where the UI state file lives: the application data folder.
  const QString& uiStatePath() const { return m_uiStatePath; }
  DockManager* dockManager() const { return m_dockManager; }
  // The dock of that title, or null.
  DockWidget* findDock(const QString& title) const;
  PreviewWidget* preview() const { return m_preview; }
  CameraControls* cameraControls() const { return m_cameraControls; }
  ScriptControls* scriptControls() const { return m_scriptControls; }
  CameraDBWidget* cameraTable() const { return m_cameraTable; }
  OptionsDialog* optionsDialog() const { return m_optionsDialog; }
  // The user-command keys (made after the options dialog).
  Shortcuts* shortcuts() const { return m_shortcuts; }
  QMenu* switchWorkspaceMenu() const { return m_switchWorkspaceMenu; }
  QAction* switchWorkspaceAction() const { return m_switchWorkspaceAction; }
  // Rebuilds the "Switch Workspace" submenu and what is enabled with it.
  void updateWorkspaceMenu();
  // Puts an image photo into the preview without raising it: the start brings
  // back the photo viewed at the last close, and the restored arrangement
  // keeps the tab that was current then. False (nothing changes) for a photo
  // that is no image or not there. handleViewPhoto also raises the preview.
  bool restoreViewedPhoto(ob::PhotoId photoId);

  // Opens the dock, raises it and focuses its content.
  static void showDock(DockWidget* dock);
  // Makes the dock the current tab of its group (or its floating window the
  // front one); a closed dock stays closed.
  static void raiseDock(DockWidget* dock);
  // Asks for a folder of photos and, when one is chosen, turns on one
  // simulated camera serving them (the camera transports read the two
  // settings). Cancelling changes nothing; the process's working folder is
  // left as it was.
  static void selectSimulatedPhotosFolder(QWidget* parent);

 signals:
  void layoutReset();

 public slots:
  virtual void show();
  virtual void hide();
  // The menu's way to the tray: hides the window where a tray can bring it
  // back, and minimises it (saying why in the log) where none runs.
  virtual void hideToTray();
  virtual void handleViewPhoto(ob::PhotoId photoId);
  virtual void handleResetLayout();
  virtual void exitFullScreen();
  virtual void toggleFullScreen();
  virtual void checkUpdate();
  virtual void checkUpdateManual();
  virtual void showNotice();
  virtual void handleLoadScript();
  virtual void launchDocumentation();
  virtual void handleLanguage();
  virtual void downloadQRCodeGenerator();
  virtual void handleFilenameValidationFailed(ob::PhotoId photoId);
  virtual void saveLayout();
  virtual void deleteLayout();
  virtual void switchLayout();
  virtual void gotoBarcodeField();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The native window's first exposure after a show: the fit again.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createDocks();
  void buildDefaultArrangement();
  void fillViewMenu();
  void fillScriptsMenu();
  void connectCommands();
  void restoreUiState();
  // The docks of the group right of the centre in the default arrangement.
  QList<DockWidget*> rightGroup() const;
  // The size the window is placed at: its least size and, while the group
  // right of the centre is closed (a narrow screen), room for that group as
  // far as the screen allows, so a panel shown there takes its width from the
  // centre instead of widening the window.
  QSize placementSize() const;
  // Place: the first show without a saved geometry sizes the window to its
  // placement size and centres it on the screen. Shrink: a window larger than the
  // screen is cut to it, where it stands.
  enum class Fit { None, Place, Shrink };
  void fitToScreen();

  MainWindowForm* m_ui = nullptr;
  DockManager* m_dockManager = nullptr;
  DockWidget* m_dockPhotos = nullptr;
  DockWidget* m_dockCameras = nullptr;
  DockWidget* m_dockBarcodes = nullptr;
  DockWidget* m_dockNetwork = nullptr;
  DockWidget* m_dockCameraControls = nullptr;
  DockWidget* m_dockScriptControls = nullptr;
  DockWidget* m_dockPresets = nullptr;
  DockWidget* m_dockBackup = nullptr;
  DockWidget* m_dockSession = nullptr;
  DockWidget* m_dockTriggerControls = nullptr;
  DockWidget* m_dockPreview = nullptr;
  DockWidget* m_dockDashboard = nullptr;
  DockWidget* m_dockFilmstrip = nullptr;
  DockWidget* m_dockLog = nullptr;
  PreviewWidget* m_preview = nullptr;
  DashboardWidget* m_dashboard = nullptr;
  ScriptControls* m_scriptControls = nullptr;
  SessionWidget* m_session = nullptr;
  FilmstripWidget* m_filmstrip = nullptr;
  CameraControls* m_cameraControls = nullptr;
  CameraDBWidget* m_cameraTable = nullptr;
  PhotoDBWidget* m_photoTable = nullptr;
  OptionsDialog* m_optionsDialog = nullptr;
  AboutDialog* m_aboutDialog = nullptr;
  Shortcuts* m_shortcuts = nullptr;
  QMenu* m_switchWorkspaceMenu = nullptr;
  QAction* m_switchWorkspaceAction = nullptr;
  QString m_uiStatePath;
  QByteArray m_geometry;
  bool m_wasMaximized = false;
  bool m_shownOnce = false;
  Fit m_fit = Fit::None;
  QWidget* m_updateDialog = nullptr;
  DockWidget* m_dockLoupes[2] = {};
  DockWidget* m_dockLiveViews[4] = {};
  LoupeWidget* m_loupes[2] = {};
};

}  // namespace ob

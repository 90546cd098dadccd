#pragma once
// GUIApplication: the application object of the windowed mode. It owns what
// lives as long as the window (the tick timer, the command hub, the table
// models, the main window, the camera-lost popup, the tray icon and the
// sounds), turns each tick of the application logic into Qt signals and each
// database change into one typed signal per row, so that widgets learn of
// changes only through this object. GUI thread only.
//
// Reached anywhere through GUIApplication::current() (the one QApplication).
#include <QApplication>
#include <QElapsedTimer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>
#include <vector>

#include "ob/app/app_logic.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_photo.h"
#include "ob/db/db_radio.h"
#include "ob/db/schema_records.h"
#include "ob/grid/grid.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_translations.h"

class QMenu;
class QSoundEffect;
class QDialog;

namespace ob {

class MainWindow;
class CameraLostDialog;
class BarcodeGridModel;
class CameraGridModel;
class NodeGridModel;
class PhotoGridModel;
class CameraGroupsModel;
class ScreenSaver;

class GUIApplication : public QApplication, public DbListener {
  Q_OBJECT

 public:
  GUIApplication(int& argc, char** argv);
  ~GUIApplication() override;

  // The running windowed application, or null (headless run, tests without one).
  static GUIApplication* current();

  // Builds the models, the window, the popup, the tray and the sounds, starts
  // the tick and runs the event loop; its exit code (1 when the window or a
  // model could not be made). A stop asked for before the loop (SIGTERM under
  // the first-run language prompt) ends the run with 0 without a window.
  int run();
  // The steps of run before the event loop (tests build the window this way).
  // The tick runs from its start: under the language prompt the API answers
  // and a stop is acted on; what the first tick brings waits for the window.
  bool build();
  // True once anything asked the run to end (the quit bit, the tray's Exit).
  bool quitRequested() const { return m_quitRequested; }

  Actions* actions() { return &m_actions; }
  // The shared GPU state of the display widgets.
  gpu_t* gpu() { return &m_gpu; }
  BarcodeGridModel* barcodeModel() const { return m_barcodeGridModel; }
  CameraGridModel* cameraModel() const { return m_cameraGridModel; }
  NodeGridModel* nodeModel() const { return m_nodeGridModel; }
  PhotoGridModel* photoModel() const { return m_photoGridModel; }
  CameraGroupsModel* cameraGroupsModel() const { return m_cameraGroupsModel; }
  MainWindow* mainWindow() const { return m_window; }
  CameraLostDialog* cameraLostDialog() const { return m_cameraLostDialog; }
  // The sounds read from beside the program at build(), for their tests.
  const QSoundEffect* barcodeSound() const { return m_barcodeSound.get(); }
  const QSoundEffect* photoSound() const { return m_photoSound.get(); }
  const QSoundEffect* lostSound() const { return m_lostSound.get(); }
  QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
  QTimer& timer() { return m_timer; }
  // Asks for a restart after the run, then quits from the event loop.
  void restart();
  // Loads the translations again: `overrideLanguage`, else the option
  // `language`, else the system locale.
  void installTranslators(const QString& overrideLanguage = QString());
  // The locale the translators were last installed for.
  const QString& language() const { return m_translations.language(); }

  // The tick's source of change masks: AppLogic::update by default; tests put
  // a table of masks here.
  using TickFunction = uint32_t (*)(void* userctx, int64_t count, uint8_t unit);
  void setTickFunction(TickFunction function, void* userctx);
  // The screen saver to wake (the session bus's by default); not owned.
  void setScreenSaver(ScreenSaver* screenSaver);

  bool eventFilter(QObject* watched, QEvent* event) override;

  // DbListener: one signal per row, chosen by table and operation.
  void onInsert(uint32_t tableId, const std::vector<int64_t>& rowIds) override;
  void onUpdate(uint32_t tableId, const std::vector<int64_t>& rowIds) override;
  void onDelete(uint32_t tableId, const std::vector<int64_t>& rowIds) override;

  // Grid listener callbacks (context: the application).
  static void onPhotoTaken(void* userctx, int64_t photoId);
  static void onWarningsUpdated(void* userctx, const gridwarnings_t& warnings);

 signals:
  void appStart();
  void tickBegin();
  void tick();
  void tickEnd();
  void optionsChanged();
  void numberingChanged();
  void nodesChanged();
  void camerasChanged();
  void networkChanged();
  void bandwidthChanged();
  void transfersChanged();
  void statusMessage(const char* text);
  void photoSaved(ob::PhotoId photoId);
  void photoTaken(ob::PhotoId photoId);
  void filenameValidationFailed(ob::PhotoId photoId);
  void warningsUpdated(gridwarnings_t warnings);
  void loupeUpdated();
  // A decode reply reached the photo (also when nothing was delivered):
  // panels showing it redraw.
  void photoLoaded(ob::gpuphoto_t* photo);
  void barcodeInserted(ob::BarcodeId barcodeId);
  void barcodeUpdated(ob::BarcodeId barcodeId);
  void barcodeDeleted(ob::BarcodeId barcodeId);
  void cameraInserted(ob::CameraId cameraId);
  void cameraUpdated(ob::CameraId cameraId);
  void cameraDeleted(ob::CameraId cameraId);
  void cameraMetadataInserted(ob::CameraMetadataId cameraMetadataId);
  void cameraMetadataUpdated(ob::CameraMetadataId cameraMetadataId);
  void cameraMetadataDeleted(ob::CameraMetadataId cameraMetadataId);
  void cameraPropertyInserted(ob::CameraPropertyId cameraPropertyId);
  void cameraPropertyUpdated(ob::CameraPropertyId cameraPropertyId);
  void cameraPropertyDeleted(ob::CameraPropertyId cameraPropertyId);
  void nodeInserted(ob::NodeId nodeId);
  void nodeUpdated(ob::NodeId nodeId);
  void nodeDeleted(ob::NodeId nodeId);
  void photoInserted(ob::PhotoId photoId);
  void photoUpdated(ob::PhotoId photoId);
  void photoDeleted(ob::PhotoId photoId);

 public slots:
  // Closes the window; only the first call asks the event loop to quit.
  void requestQuit();
  void locateLog();
  // At quit (and again from the destructor): leaves the grid, deletes the
  // window, popup and models, stops the tick.
  void handleQuit();
  void handleUpdate();
  virtual void playCameraLostSound();
  // The last window of a run that cannot go on (the window could not be
  // built, or the event loop ended with an error): the log flushed, then the
  // error dialog, until the user closes it.
  virtual void showErrorDialog();
  virtual void playBarcodeSound();
  virtual void playPhotoSound();
  // On every photo update, while the option wakeScreenSaver is on: nudges the
  // screen saver, at most once a second (a burst of downloads would otherwise
  // call the desktop for every row).
  void wakeScreensaver();
  void handleTrayActivated(QSystemTrayIcon::ActivationReason reason);
  void handleLastWindowClosed();
  void handleBarcodeInserted();
  void handlePhotoInserted();
  void showWindow();

 private:
  void createTrayIcon();
  void firstTick();
  // The first tick's auto-scan warning, then the due notice: each modal for
  // the operator but opened without a loop of its own, so the tick, the API
  // and the stop signals go on while it is up. The answers are recorded as
  // each closes; a dialog that a quit takes down records nothing.
  void firstTickDialogs();
  void showApiFailure();
  void showDueNotice();
  static uint32_t logicUpdate(void* userctx, int64_t count, uint8_t unit);

  QTimer m_timer;
  Actions m_actions;
  Translations m_translations;
  BarcodeGridModel* m_barcodeGridModel = nullptr;
  CameraGridModel* m_cameraGridModel = nullptr;
  NodeGridModel* m_nodeGridModel = nullptr;
  PhotoGridModel* m_photoGridModel = nullptr;
  CameraGroupsModel* m_cameraGroupsModel = nullptr;
  MainWindow* m_window = nullptr;
  CameraLostDialog* m_cameraLostDialog = nullptr;
  QSystemTrayIcon* m_trayIcon = nullptr;
  QMenu* m_trayMenu = nullptr;
  gridlistener_t m_gridListener;
  bool m_listening = false;
  std::unique_ptr<QSoundEffect> m_barcodeSound;
  std::unique_ptr<QSoundEffect> m_photoSound;
  std::unique_ptr<QSoundEffect> m_lostSound;
  bool m_quitAllowed = true;
  bool m_quitRequested = false;
  // The event loop of run is running (a quit before it has no loop to end).
  bool m_looping = false;
  // The first tick came before the window was built (under the language prompt).
  bool m_firstTickPending = false;
  TickFunction m_tickFunction = &GUIApplication::logicUpdate;
  void* m_tickContext = nullptr;
  std::unique_ptr<ScreenSaver> m_ownScreenSaver;
  ScreenSaver* m_screenSaver = nullptr;
  QElapsedTimer m_lastWake;
  gpu_t m_gpu;
};

// The windowed run's steps for app_set_gui_runner (program entry).
const appguirunner_t* gui_application_runner();

}  // namespace ob

Q_DECLARE_METATYPE(ob::CameraMetadataId)
Q_DECLARE_METATYPE(ob::CameraPropertyId)
Q_DECLARE_METATYPE(gridwarnings_t)
Q_DECLARE_METATYPE(ob::gpuphoto_t*)

// The windowed application object: construction, run, the tick and the
// database signals.
#include "ob/gui/gui_application.h"
#include "ob/gui/gpu_nanovgwidget.h"

#include <QComboBox>
#include <QDir>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSoundEffect>
#include <QSurfaceFormat>
#include <QUrl>
#include <QWindow>
#include <clocale>
#include <cstring>

#include "gui_tray.h"
#include "ob/api/api.h"
#include "ob/api/api_external.h"
#include "ob/app/app_context.h"
#include "ob/app/app_instance.h"
#include "ob/app/app_logic.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"
#include "ob/core/core_resource.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_dialog_cameralost.h"
#include "ob/gui/gui_dialog_error.h"
#include "ob/gui/gui_dialog_notice.h"
#include "ob/gui/gui_dialog_warning.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_prompter.h"
#include "ob/gui/gui_models.h"
#include "ob/gui/gui_screensaver.h"
#include "ob/gui/gui_screenshot.h"

namespace ob {

namespace {

// The tick's interval: 30 ms without waiting, or 0 ms with a wait of up to
// 16 ms inside the logic when the network has priority.
constexpr int kTickIntervalMs = 30;
constexpr int kPriorityWaitMs = 16;
// The screen saver is nudged at most this often.
constexpr qint64 kWakeIntervalMs = 1000;

void load_sound(std::unique_ptr<QSoundEffect>& effect, const char* name) {
  // A missing file is no error: the effect never loads and stays silent.
  const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
  if (!QFileInfo::exists(path)) return;
  effect->setSource(QUrl::fromLocalFile(path));
  effect->setLoopCount(1);
}

void play_loaded(QSoundEffect* effect) {
  if (effect != nullptr && effect->status() == QSoundEffect::Ready) effect->play();
}

// The API's SetActiveCamera: the same single-camera selection the camera panel
// makes (the API answers on this thread, in the logic's tick).
void select_camera_from_api(void*, int64_t cameraId) {
  if (GUIApplication* app = GUIApplication::current()) app->actions()->selectCamera(CameraId(cameraId));
}

}  // namespace

namespace {

// What the display widgets need of the process, set before the base class
// starts (Qt reads both then): a stencil buffer for the drawing library's
// fills, and contexts shared across windows, without which a widget cannot use
// the one drawing context's shaders and textures and shows nothing but its
// clear colour. Sharing is left off on the platforms that cannot host OpenGL
// (see NanoVGWidget::platformHasOpenGL; named by "-platform" or
// QT_QPA_PLATFORM), where Qt would still load a driver for the shared context.
int& prepared(int& argc, char** argv) {
  QSurfaceFormat format = QSurfaceFormat::defaultFormat();
  format.setStencilBufferSize(8);
  format.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(format);
  QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] != nullptr && std::strcmp(argv[i], "-platform") == 0) platform = argv[i + 1];
  }
  if (!platform.startsWith("offscreen") && !platform.startsWith("minimal"))
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return argc;
}

}  // namespace

GUIApplication::GUIApplication(int& argc, char** argv) : QApplication(prepared(argc, argv), argv) {
  gpu_init(m_gpu);
  m_barcodeSound = std::make_unique<QSoundEffect>();
  m_photoSound = std::make_unique<QSoundEffect>();
  m_lostSound = std::make_unique<QSoundEffect>();
  m_translations.makeActive();
  m_ownScreenSaver = std::make_unique<DBusScreenSaver>();
  m_screenSaver = m_ownScreenSaver.get();

  connect(this, &QCoreApplication::aboutToQuit, this, &GUIApplication::handleQuit);
  connect(this, &QGuiApplication::lastWindowClosed, this, &GUIApplication::handleLastWindowClosed);
  connect(this, &GUIApplication::barcodeInserted, this, &GUIApplication::handleBarcodeInserted);
  connect(this, &GUIApplication::photoInserted, this, &GUIApplication::handlePhotoInserted);
  connect(this, &GUIApplication::photoUpdated, this, &GUIApplication::wakeScreensaver);
  // Texture records follow their rows (a file saved or replaced), before any
  // panel hears of the change.
  for (auto changed : {&GUIApplication::photoInserted, &GUIApplication::photoUpdated})
    connect(this, changed, this, [this](PhotoId id) { gputracker_photo_changed(m_gpu.tracker, id); });
  connect(&m_timer, &QTimer::timeout, this, &GUIApplication::handleUpdate);

  AppContext ctx;
  if (ctx.isValid()) {
    m_gridListener.userctx = this;
    m_gridListener.on_photo_taken = &GUIApplication::onPhotoTaken;
    m_gridListener.on_warnings_updated = &GUIApplication::onWarningsUpdated;
    grid_add_listener(ctx.grid(), &m_gridListener);
    m_listening = true;
  }
  SchemaContext schema(true);
  if (schema.isOpen()) {
    for (uint32_t table = 0; table <= TABLEID_photos; ++table) schema.radio().addListener(this, table);
  }
}

GUIApplication::~GUIApplication() {
  handleQuit();
  // The icon goes while the application is whole: as a child it would go in
  // ~QObject, after ~QApplication has torn down the platform that its tray
  // window (under a running system tray) still belongs to.
  delete m_trayIcon;
  m_trayIcon = nullptr;
  delete m_trayMenu;
}

GUIApplication* GUIApplication::current() { return qobject_cast<GUIApplication*>(QCoreApplication::instance()); }

void GUIApplication::setTickFunction(TickFunction function, void* userctx) {
  m_tickFunction = function != nullptr ? function : &GUIApplication::logicUpdate;
  m_tickContext = userctx;
}

void GUIApplication::setScreenSaver(ScreenSaver* screenSaver) { m_screenSaver = screenSaver; }

uint32_t GUIApplication::logicUpdate(void*, int64_t count, uint8_t unit) {
  return AppContext().logic().update(count, unit);
}

namespace {

// Iconifies a window once it is on the screen: asked while its map is still
// on the way, an X11 window manager maps it normally all the same.
class MinimiseWhenMapped : public QObject {
 public:
  explicit MinimiseWhenMapped(QWidget* window) : QObject(window), m_window(window) {
    if (QWindow* native = window->windowHandle()) native->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* native = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && native != nullptr && native->isExposed()) {
      native->removeEventFilter(this);
      m_window->showMinimized();
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* m_window;
};

}  // namespace

bool GUIApplication::build() {
  AppContext ctx;
  // The tick runs from here on: under the first-run language prompt the API
  // answers and SIGTERM ends the run.
  m_timer.start(kTickIntervalMs);
  // The language first: the first run asks for it before anything is shown.
  translations_settle_startup(m_translations);
  if (m_quitRequested) return true;
  if (ctx.isValid()) ctx.notice().translate(String(m_translations.language().toUtf8().constData()));
  m_barcodeGridModel = new BarcodeGridModel();
  const Resources* icons = ctx.isValid() ? &ctx.resources() : nullptr;
  m_cameraGridModel = new CameraGridModel(icons);
  m_nodeGridModel = new NodeGridModel(icons);
  m_photoGridModel = new PhotoGridModel(icons);
  m_cameraGroupsModel = new CameraGroupsModel();
  // The groups in use change with the cameras' metadata rows.
  connect(this, &GUIApplication::cameraMetadataInserted, m_cameraGroupsModel, &CameraGroupsModel::rescanData);
  connect(this, &GUIApplication::cameraMetadataUpdated, m_cameraGroupsModel, &CameraGroupsModel::rescanData);
  connect(this, &GUIApplication::cameraMetadataDeleted, m_cameraGroupsModel, &CameraGroupsModel::rescanData);
  // The header warning marks follow the grid's mismatch flags.
  connect(this, &GUIApplication::warningsUpdated, m_cameraGridModel, &CameraGridModel::warningsUpdated);
  connect(this, &GUIApplication::warningsUpdated, m_nodeGridModel, &NodeGridModel::warningsUpdated);
  m_window = new MainWindow();
  m_cameraLostDialog = new CameraLostDialog(m_window, m_cameraGridModel);
  createTrayIcon();
  installEventFilter(this);
  load_sound(m_barcodeSound, "barcode.wav");
  load_sound(m_photoSound, "photo.wav");
  load_sound(m_lostSound, "lost.wav");

  if (ctx.isValid()) ctx.api().hooks.select_camera = &select_camera_from_api;

  const Options& options = ctx.options();
  if (options.startMinimised || args_minimised()) {
    if (tray_keeps_window()) {
      m_window->hide();
    } else {
      // Hidden with no tray to bring it back, nothing on the screen would
      // lead to the program. Placed as at any start, then iconified.
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
                 "no system tray is running: the window starts minimised instead of hidden in the tray");
      m_window->show();
      new MinimiseWhenMapped(m_window);
    }
  } else {
    m_window->show();
  }
  // The photo the user had selected and the one shown when the window last
  // closed; the preview takes it behind whichever tab was current then.
  SchemaContext schema(true);
  if (!string_is_empty(options.selectedPhotoUuid)) {
    const PhotoId id = schema.findPhotoIdByUuid(options.selectedPhotoUuid);
    if (id.isValid()) m_actions.selectPhoto(id);
  }
  if (!string_is_empty(options.viewedPhotoUuid)) {
    const PhotoId id = schema.findPhotoIdByUuid(options.viewedPhotoUuid);
    if (id.isValid()) m_window->restoreViewedPhoto(id);
  }
  if (m_firstTickPending) {
    m_firstTickPending = false;
    firstTick();
  }
  return true;
}

int GUIApplication::run() {
  if (!build()) {
    showErrorDialog();
    return 1;
  }
  // Stopped under the language prompt: a normal stop, with nothing to show.
  if (m_quitRequested) {
    handleQuit();
    return 0;
  }
  // The documentation's pictures: the generator drives the window from the
  // event loop on and quits when done.
  if (const char* shots = args_screenshot()) (new ScreenshotGenerator(m_window, QString::fromUtf8(shots)))->start();
  emit appStart();
  m_looping = true;
  const int code = QApplication::exec();
  m_looping = false;
  if (code != 0) showErrorDialog();
  // A picture that could not be written fails the run.
  if (code == 0 && args_screenshot() != nullptr && ScreenshotGenerator::anySaveFailed()) return 1;
  return code;
}

void GUIApplication::showErrorDialog() {
  // The dialog shows the log file: what is still buffered goes there first.
  log_flush();
  ErrorDialog dialog(nullptr);
  // The tick has stopped: a stop signal closes the dialog by itself.
  QTimer watch;
  connect(&watch, &QTimer::timeout, &dialog, [&dialog] {
    if (signal_interrupted()) dialog.reject();
  });
  watch.start(100);
  dialog.exec();
}

void GUIApplication::createTrayIcon() {
  if (m_trayIcon != nullptr) return;
  m_trayMenu = tray_menu_begin(this);
  auto* show = new QAction(tr("Show Window"), this);
  auto* browse = new QAction(tr("Browse Photos"), this);
  auto* locate = new QAction(tr("Locate Log File"), this);
  auto* exit = new QAction(tr("Exit"), this);
  m_trayMenu->addAction(show);
  m_trayMenu->addAction(browse);
  m_trayMenu->addAction(locate);
  m_trayMenu->addSeparator();
  m_trayMenu->addAction(exit);
  connect(show, &QAction::triggered, this, &GUIApplication::showWindow);
  connect(browse, &QAction::triggered, &m_actions, &Actions::photoBrowse);
  connect(locate, &QAction::triggered, this, &GUIApplication::locateLog);
  // Queued: the quit runs from the event loop once the menu has closed.
  connect(exit, &QAction::triggered, this, &GUIApplication::requestQuit, Qt::QueuedConnection);
  m_trayIcon = tray_icon_create(this, m_trayMenu);
  connect(m_trayIcon, &QSystemTrayIcon::activated, this, &GUIApplication::handleTrayActivated);
}

// --- the tick -------------------------------------------------------------------

void GUIApplication::handleUpdate() {
  AppContext ctx;
  const bool priority = ctx.isValid() && ctx.options().networkPriorityMode;
  const uint32_t mask = priority ? m_tickFunction(m_tickContext, kPriorityWaitMs, TIMEUNIT_Milliseconds)
                                 : m_tickFunction(m_tickContext, 0, TIMEUNIT_Zero);
  const int interval = priority ? 0 : kTickIntervalMs;
  if (m_timer.interval() != interval) m_timer.start(interval);

  if (mask & APPCHANGE_Quit) {
    requestQuit();
    return;
  }
  if (mask & APPCHANGE_FirstTick) {
    // Under the language prompt there is no window yet: the first tick's
    // dialogs and the update check follow once it is built.
    if (m_window != nullptr) {
      firstTick();
    } else {
      m_firstTickPending = true;
    }
  }
  if (mask & APPCHANGE_Options) emit optionsChanged();
  if (mask & APPCHANGE_Numbering) emit numberingChanged();
  if (mask & APPCHANGE_Network) emit networkChanged();
  if (mask & APPCHANGE_Cameras) emit camerasChanged();
  if (mask & APPCHANGE_Nodes) emit nodesChanged();
  // After cameras and nodes: the bandwidth figures are per camera and node.
  if (mask & APPCHANGE_Bandwidth) emit bandwidthChanged();
  if (mask & APPCHANGE_Transfers) emit transfersChanged();
  if (mask & APPCHANGE_CameraLost) {
    playCameraLostSound();
    if (ctx.isValid() && ctx.options().showCameraLostPopup && m_cameraLostDialog != nullptr) {
      m_cameraLostDialog->show();
      m_cameraLostDialog->raise();
      m_cameraLostDialog->activateWindow();
      QApplication::alert(m_cameraLostDialog, 0);
    }
  }
  emit tickBegin();
  emit tick();
  emit tickEnd();
}

void GUIApplication::firstTick() {
  AppContext ctx;
  if (!ctx.isValid()) return;
  const Options& options = ctx.options();
  const productinfo_t* product = product_info();
  Updater& updater = ctx.updater();
  updater.setSkippedVersion(QString::fromUtf8(string_cstr(options.skippedUpdateVersion)));
  if (product != nullptr) updater.start(options.checkForUpdates, product->update_public_key, product->update_address);
  if (m_window != nullptr) {
    connect(&updater, &Updater::updateAvailable, m_window, &MainWindow::checkUpdate, Qt::QueuedConnection);
  }
  firstTickDialogs();
  showApiFailure();
}

// The API was asked for and could not open: clients that follow its address
// would reach another program, or nothing. Said once, beside the window.
void GUIApplication::showApiFailure() {
  AppContext ctx;
  const String& failure = ctx.externalApi().failure();
  if (m_window == nullptr || string_is_empty(failure)) return;
  const productinfo_t* product = product_info();
  auto* box = new QMessageBox(m_window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setStandardButtons(QMessageBox::Ok);
  box->setWindowTitle(tr("%1 Warning").arg(QString::fromUtf8(product != nullptr ? product->display_name : "")));
  box->setTextFormat(Qt::PlainText);
  box->setText(tr("The External API could not be opened:\n%1\n\nAPI clients cannot reach this program until "
                  "the API's address is free or changed in the Options.")
                   .arg(QString::fromUtf8(failure.c_str())));
  box->setIcon(QMessageBox::Critical);
  box->open();
}

void GUIApplication::firstTickDialogs() {
  AppContext ctx;
  const Options& options = ctx.options();
  if (!(options.showAutoScanBarcodeWarning && options.autoScanBarcode)) {
    showDueNotice();
    return;
  }
  auto* dialog = new WarningDialog(
      tr("Auto Scan Barcodes is enabled"),
      tr("Automatic barcode scanning increases the time it takes to save and then view photos.\n\n"
         "It is recommended to disable this feature unless its really needed."),
      options.showAutoScanBarcodeWarning, m_window);
  // Whatever way it closes (Close, Escape, the title bar), the box holds the answer.
  connect(dialog, &QDialog::finished, this, [this, dialog] {
    dialog->deleteLater();
    if (m_quitRequested) return;
    AppContext c;
    Options& o = c.options();
    if (dialog->showAgain() != o.showAutoScanBarcodeWarning) {
      o.showAutoScanBarcodeWarning = dialog->showAgain();
      o.apply(c.grid());
    }
    showDueNotice();
  });
  dialog->open();
}

void GUIApplication::showDueNotice() {
  AppContext ctx;
  Notice& notice = ctx.notice();
  if (m_window == nullptr || !notice.isDue(ctx.options())) return;
  auto* dialog = new NoticeDialog(notice, false, m_window);
  connect(dialog, &QDialog::finished, this, [this, dialog] {
    dialog->deleteLater();
    if (m_quitRequested) return;
    AppContext c;
    c.notice().markShown(c.options(), c.grid(), dialog->isDismissed(), dialog->remindLater());
  });
  dialog->open();
}

// --- database changes -----------------------------------------------------------

namespace {

enum Operation { Insert, Update, Delete };

// One signal per row, from the table's insert, update or delete signal.
template <class Id>
void emit_each(GUIApplication* app, int op, const std::vector<int64_t>& rowIds, void (GUIApplication::*inserted)(Id),
               void (GUIApplication::*updated)(Id), void (GUIApplication::*deleted)(Id)) {
  const auto signal = op == Insert ? inserted : op == Update ? updated : deleted;
  for (const int64_t row : rowIds) (app->*signal)(Id(row));  // 0 and below: the invalid id
}

void emit_rows(GUIApplication* app, int op, uint32_t tableId, const std::vector<int64_t>& rowIds) {
  using A = GUIApplication;
  switch (tableId) {
    case TABLEID_barcodes:
      return emit_each(app, op, rowIds, &A::barcodeInserted, &A::barcodeUpdated, &A::barcodeDeleted);
    case TABLEID_camera_metadata:
      return emit_each(app, op, rowIds, &A::cameraMetadataInserted, &A::cameraMetadataUpdated,
                       &A::cameraMetadataDeleted);
    case TABLEID_camera_properties:
      return emit_each(app, op, rowIds, &A::cameraPropertyInserted, &A::cameraPropertyUpdated,
                       &A::cameraPropertyDeleted);
    case TABLEID_cameras:
      return emit_each(app, op, rowIds, &A::cameraInserted, &A::cameraUpdated, &A::cameraDeleted);
    case TABLEID_nodes:
      return emit_each(app, op, rowIds, &A::nodeInserted, &A::nodeUpdated, &A::nodeDeleted);
    case TABLEID_photos:
      return emit_each(app, op, rowIds, &A::photoInserted, &A::photoUpdated, &A::photoDeleted);
    default:
      return;  // groups, memberships, models and presets have no signals
  }
}

}  // namespace

void GUIApplication::onInsert(uint32_t tableId, const std::vector<int64_t>& rowIds) {
  emit_rows(this, Insert, tableId, rowIds);
}
void GUIApplication::onUpdate(uint32_t tableId, const std::vector<int64_t>& rowIds) {
  emit_rows(this, Update, tableId, rowIds);
}
void GUIApplication::onDelete(uint32_t tableId, const std::vector<int64_t>& rowIds) {
  emit_rows(this, Delete, tableId, rowIds);
}

void GUIApplication::onPhotoTaken(void* userctx, int64_t photoId) {
  auto* self = static_cast<GUIApplication*>(userctx);
  if (!OB_ASSERT(self != nullptr)) return;
  OB_ASSERT(photoId > 0);
  emit self->photoTaken(PhotoId(photoId));
}

void GUIApplication::onWarningsUpdated(void* userctx, const gridwarnings_t& warnings) {
  auto* self = static_cast<GUIApplication*>(userctx);
  if (!OB_ASSERT(self != nullptr)) return;
  emit self->warningsUpdated(warnings);
}

// --- slots ------------------------------------------------------------------------

void GUIApplication::requestQuit() {
  m_quitRequested = true;
  // Before the event loop a quit has no loop to end: the dialog that runs its
  // own (the first-run language prompt) is closed instead.
  if (!m_looping) {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  }
  if (m_window != nullptr) m_window->close();
  if (!m_quitAllowed) return;
  m_quitAllowed = false;
  QCoreApplication::quit();
}

void GUIApplication::locateLog() {
  if (locate_log_folder()) return;
  // No program opens folders here (xdg-open missing): the path, to open by hand.
  const QString folder = QDir::toNativeSeparators(QString::fromUtf8(folder_cstr(context_app_folder())));
  gui_prompter().warning(m_window, tr("Locate Log File"),
                         tr("The folder could not be opened. The log files are in:\n%1").arg(folder));
}

void GUIApplication::handleQuit() {
  {
    AppContext ctx;
    // A request after quit finds no panel to select in.
    if (ctx.isValid() && ctx.api().hooks.select_camera == &select_camera_from_api) {
      ctx.api().hooks.select_camera = nullptr;
    }
  }
  if (m_listening) {
    AppContext ctx;
    if (ctx.isValid()) grid_remove_listener(ctx.grid(), &m_gridListener);
    m_listening = false;
  }
  resource_cache_clear();
  delete m_cameraLostDialog;
  delete m_window;
  delete m_cameraGroupsModel;
  delete m_photoGridModel;
  delete m_nodeGridModel;
  delete m_cameraGridModel;
  delete m_barcodeGridModel;
  // The window's display widgets have released their views; the shared drawing
  // context goes while this object (and with it OpenGL) still exists, then the
  // cache and the font bytes it referred to.
  nanovg_shared_context_destroy();
  gpu_destroy(m_gpu);
  m_cameraLostDialog = nullptr;
  m_window = nullptr;
  m_cameraGroupsModel = nullptr;
  m_photoGridModel = nullptr;
  m_nodeGridModel = nullptr;
  m_cameraGridModel = nullptr;
  m_barcodeGridModel = nullptr;
  m_timer.stop();
}

void GUIApplication::playCameraLostSound() { play_loaded(m_lostSound.get()); }
void GUIApplication::playBarcodeSound() { play_loaded(m_barcodeSound.get()); }
void GUIApplication::playPhotoSound() { play_loaded(m_photoSound.get()); }

void GUIApplication::wakeScreensaver() {
  AppContext ctx;
  if (!ctx.isValid() || !ctx.options().wakeScreenSaver || m_screenSaver == nullptr) return;
  if (m_lastWake.isValid() && m_lastWake.elapsed() < kWakeIntervalMs) return;
  m_lastWake.start();
  if (m_screenSaver->simulateUserActivity()) {
    log_printf(LOGLEVEL_Debug, LOGCATEGORY_App, "waking up from screen saver");
  }
}

void GUIApplication::handleTrayActivated(QSystemTrayIcon::ActivationReason reason) {
  if (m_trayIcon == nullptr || reason != QSystemTrayIcon::Trigger) return;
  if (QMenu* menu = m_trayIcon->contextMenu()) menu->exec(QCursor::pos());
}

void GUIApplication::handleLastWindowClosed() {}

void GUIApplication::handleBarcodeInserted() {
  AppContext ctx;
  if (ctx.isValid() && ctx.options().playBarcodeSound) playBarcodeSound();
}

void GUIApplication::handlePhotoInserted() {
  AppContext ctx;
  if (ctx.isValid() && ctx.options().playPhotoSound) playPhotoSound();
}

void GUIApplication::showWindow() {
  if (m_window == nullptr) return;
  m_window->show();
  m_window->raise();
  m_window->activateWindow();
}

void GUIApplication::installTranslators(const QString& overrideLanguage) {
  m_translations.install(overrideLanguage);
}

void GUIApplication::restart() {
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "restart requested");
  restart_schedule(true);
  QMetaObject::invokeMethod(this, &GUIApplication::requestQuit, Qt::QueuedConnection);
}

bool GUIApplication::eventFilter(QObject* watched, QEvent* event) {
  // A combo box never changes its value under the wheel: the wheel goes to
  // what surrounds it (a scroll area scrolls) instead.
  if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(watched) != nullptr) {
    event->ignore();
    return true;
  }
  return QApplication::eventFilter(watched, event);
}

}  // namespace ob

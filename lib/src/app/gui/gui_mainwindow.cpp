// The main window: construction, showing, full screen and viewing a photo.
#include "ob/gui/gui_mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "gui_mainwindow_form.h"
#include "gui_tray.h"
#include "ob/app/app_context.h"
#include "ob/core/core_args.h"
#include "ob/core/core_log.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dialog_about.h"
#include "ob/gui/gui_dialog_options.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_panel_cameracontrols.h"
#include "ob/gui/gui_panel_cameradb.h"
#include "ob/gui/gui_panel_dashboard.h"
#include "ob/gui/gui_panel_filmstrip.h"
#include "ob/gui/gui_panel_photodb.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob/gui/gui_panel_scriptcontrols.h"
#include "ob/gui/gui_panel_session.h"
#include "ob/gui/gui_shortcuts.h"
#include "ob/gui/gui_style.h"

namespace ob {

MainWindow::MainWindow() : m_ui(new MainWindowForm()) {
  m_ui->setupUi(this);
  const productinfo_t* product = product_info();
  const QString name = QString::fromUtf8(product != nullptr ? product->display_name : "");
  setWindowTitle(name);

  m_dashboard = new DashboardWidget(this);
  m_preview = new PreviewWidget(this);
  m_cameraControls = new CameraControls(this);
  m_scriptControls = new ScriptControls(this);
  m_filmstrip = new FilmstripWidget(this);
  m_photoTable = new PhotoDBWidget(this);
  m_cameraTable = new CameraDBWidget(this);
  connect(this, &MainWindow::layoutReset, m_dashboard, &DashboardWidget::hideFilters);
  connect(this, &MainWindow::layoutReset, m_filmstrip, &FilmstripWidget::hideFilters);
  connect(this, &MainWindow::layoutReset, m_photoTable, &PhotoDBWidget::hideFilters);
  connect(this, &MainWindow::layoutReset, m_cameraTable, &CameraDBWidget::hideFilters);
  // Whatever shows a photo in the preview (a click, a key, a new photo, a
  // table) moves the filmstrip's mark to it, so its keys step from there.
  connect(m_preview, &PreviewWidget::photoViewed, m_filmstrip, &FilmstripWidget::viewPhoto);
  createDocks();
  fillViewMenu();

  m_optionsDialog = new OptionsDialog(this);
  m_aboutDialog = new AboutDialog(this);
  m_ui->actionAbout->setText(tr("About %1 ...").arg(name));
  AppContext ctx;
  if (ctx.isValid() && !string_is_empty(ctx.notice().menuText)) {
    m_ui->actionNotice->setText(QString::fromUtf8(string_cstr(ctx.notice().menuText)));
    m_ui->actionNotice->setVisible(true);
  }
  m_switchWorkspaceMenu = new QMenu(tr("Switch Workspace"), this);
  m_switchWorkspaceAction = m_ui->menuLayout->addMenu(m_switchWorkspaceMenu);
  connectCommands();
  // After the form (the legacy keys it sets are the ones given back) and
  // after the options dialog, which finds this object only when it checks.
  GUIApplication* app = GUIApplication::current();
  m_shortcuts = new Shortcuts(this, app != nullptr ? app->actions() : nullptr,
                              {m_ui->actionSelectAperture, m_ui->actionSelectShutterSpeed, m_ui->actionSelectIso,
                               m_ui->actionSelectExposure, m_ui->actionSelectQuality, m_ui->actionSelectMeteringMode,
                               m_ui->actionSelectWhiteBalance, m_ui->actionTakePhoto, m_ui->actionMultiShot,
                               m_ui->actionAutofocus, m_ui->actionRunScript});
  fillScriptsMenu();

  buildDefaultArrangement();
  if (isFullScreen()) showNormal();
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    resize(placementSize().boundedTo(screen->availableSize()));
  }
  restoreUiState();
  applyApplicationStyle();
  // Panels not shown yet learn their least sizes under the style sheet now,
  // before the window is placed by them.
  m_dockManager->refreshLeastSizes();
  updateWorkspaceMenu();
  m_wasMaximized = isMaximized();
}

MainWindow::~MainWindow() { delete m_ui; }

void MainWindow::connectCommands() {
  GUIApplication* app = GUIApplication::current();
  Actions* actions = app != nullptr ? app->actions() : nullptr;
  connect(m_ui->actionOptions, &QAction::triggered, m_optionsDialog, &OptionsDialog::show);
  if (actions != nullptr) connect(actions, &Actions::showOptions, m_optionsDialog, &OptionsDialog::show);
  connect(m_ui->actionAbout, &QAction::triggered, m_aboutDialog, &QDialog::show);
  if (app != nullptr) {
    connect(m_ui->actionExit, &QAction::triggered, app, &GUIApplication::requestQuit, Qt::QueuedConnection);
  }
  connect(m_ui->actionCheckUpdate, &QAction::triggered, this, &MainWindow::checkUpdateManual);
  connect(m_ui->actionNotice, &QAction::triggered, this, &MainWindow::showNotice);
  if (app != nullptr) {
    connect(app, &GUIApplication::filenameValidationFailed, this, &MainWindow::handleFilenameValidationFailed);
  }
  connect(m_ui->actionLoadScript, &QAction::triggered, this, &MainWindow::handleLoadScript);
  connect(m_ui->actionResetLayout, &QAction::triggered, this, &MainWindow::handleResetLayout);
  connect(m_ui->actionFullScreen, &QAction::triggered, this, &MainWindow::toggleFullScreen);
  connect(m_ui->actionMinimiseToSystemTray, &QAction::triggered, this, &MainWindow::hideToTray);
  if (actions != nullptr) connect(m_ui->actionBrowse, &QAction::triggered, actions, &Actions::photoBrowse);
  if (app != nullptr) connect(m_ui->actionLocateLog, &QAction::triggered, app, &GUIApplication::locateLog);
  connect(m_ui->actionDocumentation, &QAction::triggered, this, &MainWindow::launchDocumentation);
  connect(m_ui->actionLanguage, &QAction::triggered, this, &MainWindow::handleLanguage);
  connect(m_ui->actionSaveLayout, &QAction::triggered, this, &MainWindow::saveLayout);
  connect(m_ui->actionDeleteLayout, &QAction::triggered, this, &MainWindow::deleteLayout);
  connect(m_ui->actionQRCodeGenerator, &QAction::triggered, this, &MainWindow::downloadQRCodeGenerator);
  // The property keys focus their selectors without opening the dock.
  connect(m_ui->actionSelectAperture, &QAction::triggered, m_cameraControls, &CameraControls::selectAperture);
  connect(m_ui->actionSelectShutterSpeed, &QAction::triggered, m_cameraControls,
          &CameraControls::selectShutterSpeed);
  connect(m_ui->actionSelectIso, &QAction::triggered, m_cameraControls, &CameraControls::selectISO);
  connect(m_ui->actionSelectExposure, &QAction::triggered, m_cameraControls, &CameraControls::selectExposure);
  connect(m_ui->actionSelectQuality, &QAction::triggered, m_cameraControls, &CameraControls::selectQuality);
  connect(m_ui->actionSelectMeteringMode, &QAction::triggered, m_cameraControls,
          &CameraControls::selectMeteringMode);
  connect(m_ui->actionSelectWhiteBalance, &QAction::triggered, m_cameraControls,
          &CameraControls::selectWhiteBalance);
  if (actions != nullptr) {
    connect(m_ui->actionTakePhoto, &QAction::triggered, actions, &Actions::cameraShoot);
    connect(m_ui->actionMultiShot, &QAction::triggered, actions, &Actions::cameraMultiShoot);
    connect(m_ui->actionAutofocus, &QAction::triggered, actions, &Actions::cameraAutofocus);
    connect(actions, &Actions::runScript, m_scriptControls, &ScriptControls::runScript);
  }
  connect(m_ui->actionRunScript, &QAction::triggered, m_scriptControls, &ScriptControls::runScript);
  connect(m_ui->actionExitFullScreen, &QAction::triggered, this, &MainWindow::exitFullScreen);
  if (actions != nullptr) {
    connect(actions, &Actions::toggleFullScreen, this, &MainWindow::toggleFullScreen);
    connect(actions, &Actions::gotoBarcodeField, this, &MainWindow::gotoBarcodeField);
    const std::pair<void (Actions::*)(), DockWidget* MainWindow::*> showers[] = {
        {&Actions::showWindowPreview, &MainWindow::m_dockPreview},
        {&Actions::showWindowDashboard, &MainWindow::m_dockDashboard},
        {&Actions::showWindowFilmstrip, &MainWindow::m_dockFilmstrip},
        {&Actions::showWindowPhotos, &MainWindow::m_dockPhotos},
        {&Actions::showWindowCameras, &MainWindow::m_dockCameras},
        {&Actions::showWindowBarcodes, &MainWindow::m_dockBarcodes},
        {&Actions::showWindowBackup, &MainWindow::m_dockBackup},
        {&Actions::showWindowNetwork, &MainWindow::m_dockNetwork},
        {&Actions::showWindowCameraControls, &MainWindow::m_dockCameraControls},
        {&Actions::showWindowScriptControls, &MainWindow::m_dockScriptControls},
        {&Actions::showWindowTriggerControls, &MainWindow::m_dockTriggerControls},
        {&Actions::showWindowSession, &MainWindow::m_dockSession},
        {&Actions::showWindowPresets, &MainWindow::m_dockPresets},
        {&Actions::showWindowLog, &MainWindow::m_dockLog},
    };
    for (const auto& [signal, member] : showers) {
      DockWidget* dock = this->*member;
      connect(actions, signal, this, [dock] { showDock(dock); });
    }
    const std::pair<void (Actions::*)(), DockWidget*> numbered[] = {
        {&Actions::showWindowLoupe1, m_dockLoupes[0]},        {&Actions::showWindowLoupe2, m_dockLoupes[1]},
        {&Actions::showWindowLiveView1, m_dockLiveViews[0]}, {&Actions::showWindowLiveView2, m_dockLiveViews[1]},
        {&Actions::showWindowLiveView3, m_dockLiveViews[2]}, {&Actions::showWindowLiveView4, m_dockLiveViews[3]},
    };
    for (const auto& entry : numbered) {
      DockWidget* dock = entry.second;
      connect(actions, entry.first, this, [dock] { showDock(dock); });
    }
  }
  // Their keys work anywhere in the window, shown in a menu or not.
  addActions({m_ui->actionSelectAperture, m_ui->actionSelectShutterSpeed, m_ui->actionSelectIso,
              m_ui->actionSelectExposure, m_ui->actionSelectQuality, m_ui->actionSelectMeteringMode,
              m_ui->actionSelectWhiteBalance, m_ui->actionTakePhoto, m_ui->actionMultiShot, m_ui->actionAutofocus,
              m_ui->actionRunScript, m_ui->actionExitFullScreen});
}

void MainWindow::show() {
  const bool first = !m_shownOnce;
  m_shownOnce = true;
  QMainWindow::show();
  if (isFullScreen() || isMinimized()) showNormal();
  const bool saved = !m_geometry.isEmpty();
  if (saved) {
    restoreGeometry(m_geometry);
    m_geometry.clear();
  }
  // The frame the window manager adds, and the size of the panels that were
  // hidden until now, are known only once the window is on the screen: the
  // fit is checked again at its first exposure.
  m_fit = first && !saved ? Fit::Place : Fit::Shrink;
  if (QWindow* native = windowHandle()) native->installEventFilter(this);
  fitToScreen();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle() && m_fit != Fit::None && isVisible()) {
    fitToScreen();
    m_fit = Fit::None;
    // Floating docks restored before the window was mapped would stay behind it.
    if (m_dockManager != nullptr) m_dockManager->raiseFloatingWidgets();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::fitToScreen() {
  QWindow* native = windowHandle();
  QScreen* screen = native != nullptr ? native->screen() : nullptr;
  if (screen == nullptr || m_fit == Fit::None || isFullScreen() || isMaximized()) return;
  const QRect available = screen->availableGeometry();
  const QSize margins = frameGeometry().size() - size();
  if (m_fit == Fit::Place) {
    // No saved geometry: the window at its placement size, whole on the screen.
    resize(placementSize().boundedTo(available.size() - margins).expandedTo(size()));
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
    return;
  }
  // A geometry saved on a larger monitor is cut to this one; the position stays
  // unless the cut window would still hang off the screen's edge.
  const QSize frame = frameGeometry().size();
  if (frame.width() > available.width() || frame.height() > available.height()) {
    const QSize fitted = frame.boundedTo(available.size());
    resize((fitted - margins).expandedTo(QSize(1, 1)));
    const QPoint at = pos();
    move(std::clamp(at.x(), available.left(), available.right() + 1 - fitted.width()),
         std::clamp(at.y(), available.top(), available.bottom() + 1 - fitted.height()));
  }
}

void MainWindow::hide() { QMainWindow::hide(); }

void MainWindow::hideToTray() {
  if (tray_keeps_window()) {
    hide();
    return;
  }
  // Hidden with no tray to bring it back, nothing on the screen would lead
  // to the program: the window goes to the desktop's list instead.
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
             "no system tray is running: the window is minimised instead of hidden in the tray");
  // Qt learns the window manager's state only as it reads it after a change:
  // a window brought back before Qt looked stays minimised for Qt, though it
  // is on the screen, and showMinimized() alone would do nothing.
  if (isMinimized() && windowHandle() != nullptr && windowHandle()->isExposed()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
  }
  showMinimized();
}

void MainWindow::toggleFullScreen() {
  if (isFullScreen()) {
    if (m_wasMaximized) {
      showMaximized();
    } else {
      showNormal();
    }
    return;
  }
  m_wasMaximized = isMaximized();
  showFullScreen();
  if (GUIApplication* app = GUIApplication::current()) emit app->statusMessage("Press ESC to exit full screen");
}

void MainWindow::exitFullScreen() {
  if (!isFullScreen()) return;
  if (m_wasMaximized) {
    showMaximized();
  } else {
    showNormal();
  }
}

void MainWindow::handleViewPhoto(PhotoId photoId) {
  if (restoreViewedPhoto(photoId)) raiseDock(m_dockPreview);
}

bool MainWindow::restoreViewedPhoto(PhotoId photoId) {
  if (m_preview == nullptr || !photoId.isValid()) return false;
  const PhotoRecord photo = SchemaContext(true).getPhoto(photoId);
  if (!photo.id.isValid() || !photo.is_image) return false;
  m_preview->viewPhoto(photoId);
  return true;
}

void MainWindow::gotoBarcodeField() {
  showDock(m_dockSession);
  if (m_session != nullptr) m_session->focusBarcode();
}

}  // namespace ob

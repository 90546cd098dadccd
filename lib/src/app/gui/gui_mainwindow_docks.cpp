// The main window's docks: creating them around the panels, the View menu's
// toggles, the default arrangement, and showing and raising a dock.
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <algorithm>

#include "gui_mainwindow_form.h"
#include "ob/core/core_assert.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_backup.h"
#include "ob/gui/gui_panel_barcodedb.h"
#include "ob/gui/gui_panel_cameracontrols.h"
#include "ob/gui/gui_panel_cameradb.h"
#include "ob/gui/gui_panel_dashboard.h"
#include "ob/gui/gui_panel_filmstrip.h"
#include "ob/gui/gui_panel_liveview.h"
#include "ob/gui/gui_panel_log.h"
#include "ob/gui/gui_panel_loupe.h"
#include "ob/gui/gui_panel_nodedb.h"
#include "ob/gui/gui_panel_photodb.h"
#include "ob/gui/gui_panel_presets.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob/gui/gui_panel_scriptcontrols.h"
#include "ob/gui/gui_panel_session.h"
#include "ob/gui/gui_panel_trigger.h"

namespace ob {

namespace {

// A screen at least this wide opens the first loupe and live view as well.
constexpr int kWideScreen = 1500;

// A dock titled `label` around `widget`, or null when the manager made none.
DockWidget* create_dock(DockManager* manager, const char* label, QWidget* widget) {
  // The label serves twice, as the manager's name for the dock and as the source text of its
  // title, so it has to be the untranslated text. The widget is a panel built beforehand, and
  // setContent() hands it to the dock.
  OB_ASSERT(label != nullptr);
  OB_ASSERT(widget != nullptr);
  DockWidget* dock = manager->createDockWidget(QString::fromUtf8(label != nullptr ? label : ""));
  // A null result is stored in the window's dock member as it is. The View menu, the open and
  // closed table, showDock() and raiseDock() each test for it.
  if (dock == nullptr) return nullptr;
  dock->setContent(widget);
  // The label stays the dock's key in saved layouts; only the title is translated.
  dock->setWindowTitle(QCoreApplication::translate("ob::MainWindow", label));
  return dock;
}

// The width is in Qt's device-independent pixels and leaves out space taken by task bars or docks
// of the desktop. 1500 counts as wide and 1499 does not; a 1920 pixel screen scaled to 150% offers
// 1280 and is not wide. With no primary screen the answer is false.
bool wide_screen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr && screen->availableGeometry().width() >= kWideScreen;
}

}  // namespace

// The panels held in members must exist before this runs, and the View menu, the default
// arrangement and connectCommands() must come after it: they copy the dock pointers, and a pointer
// copied earlier would stay null.
void MainWindow::createDocks() {
  m_dockManager = new DockManager();
  // The manager is created without a parent; this call makes the window its owner and discards the
  // empty central widget that the form installed.
  setCentralWidget(m_dockManager);
  // Repointed because the form's own widget is on its way to deletion, and the member would
  // otherwise dangle.
  m_ui->centralwidget = m_dockManager;
  // The application style sheet alone styles the docks.
  m_dockManager->setStyleSheet(QString());

  auto* area = new QLabel(tr("Dock area"));
  area->setAlignment(Qt::AlignCenter);
  DockWidget* central = m_dockManager->createDockWidget(QStringLiteral("CentralWidget"));
  if (central != nullptr) {
    central->setContent(area);
    m_dockManager->setCentralWidget(central);
  }

  // QT_TRANSLATE_NOOP only marks the text for the translation tools and yields the English
  // literal. create_dock() therefore receives a name that is the same in every language, and looks
  // up the title itself.
  m_dockPreview = create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Preview"), m_preview);
  m_dockDashboard = create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Dashboard"), m_dashboard);
  m_dockPhotos = create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Photos"), m_photoTable);
  m_dockCameras = create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Cameras"), m_cameraTable);
  m_dockBarcodes =
      create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Barcodes"), new BarcodeDBWidget(this));
  m_dockBackup = create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Backup"), new BackupWidget(this));
  m_dockNetwork = create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Network"), new NodeDBWidget(this));
  m_dockCameraControls =
      create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Camera Controls"), m_cameraControls);
  m_dockScriptControls =
      create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Script Controls"), m_scriptControls);
  m_dockPresets = create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Presets"), new PresetControls(this));
  // Kept in a member, unlike the panels created inside the calls around it, because
  // gotoBarcodeField() has to reach the barcode field after showing the dock.
  m_session = new SessionWidget(this);
  m_dockSession = create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Session"), m_session);
  m_dockTriggerControls =
      create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Trigger Controls"), new TriggerControls(this));
  m_dockFilmstrip = create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Filmstrip"), m_filmstrip);
  m_dockLog = create_dock(m_dockManager, QT_TRANSLATE_NOOP("ob::MainWindow", "Log"), new LogWidget(this));
  for (int i = 0; i < 2; ++i) {
    m_loupes[i] = new LoupeWidget(i, this);
    // The index counts from 0 and the name from 1, so i = 0 gives "Loupe 1". The temporary byte
    // array lives until the call ends, long enough for the pointer passed in.
    m_dockLoupes[i] = create_dock(m_dockManager, QStringLiteral("Loupe %1").arg(i + 1).toUtf8().constData(),
                                  m_loupes[i]);
    // The title is set again here because the translatable text is the pattern "Loupe %1", not the
    // finished name that create_dock() looked up.
    if (m_dockLoupes[i] != nullptr) m_dockLoupes[i]->setWindowTitle(tr("Loupe %1").arg(i + 1));
  }
  // The preview passes its photo on to the loupes and draws their regions.
  m_preview->setLoupes(m_loupes[0], m_loupes[1]);
  for (int j = 0; j < 4; ++j) {
    // Named like the loupes: j = 3 gives "Live View 4", and the title comes from a translated
    // pattern below.
    m_dockLiveViews[j] = create_dock(m_dockManager, QStringLiteral("Live View %1").arg(j + 1).toUtf8().constData(),
                                     new LiveviewWidget(j, this));
    if (m_dockLiveViews[j] != nullptr) m_dockLiveViews[j]->setWindowTitle(tr("Live View %1").arg(j + 1));
  }
}

// Each group starts with a separator, which also parts the first one from the entries the form put
// in this menu. The menu is only appended to, so a second call would add the separators again.
void MainWindow::fillViewMenu() {
  const std::vector<std::vector<DockWidget*>> groups = {
      {m_dockPreview, m_dockDashboard, m_dockFilmstrip, m_dockPhotos, m_dockCameras, m_dockBarcodes, m_dockBackup,
       m_dockNetwork},
      {m_dockCameraControls, m_dockScriptControls, m_dockTriggerControls, m_dockSession, m_dockPresets},
      {m_dockLoupes[0], m_dockLoupes[1]},
      {m_dockLiveViews[0], m_dockLiveViews[1], m_dockLiveViews[2], m_dockLiveViews[3]},
      {m_dockLog},
  };
  for (const std::vector<DockWidget*>& group : groups) {
    m_ui->menuView->addSeparator();
    for (DockWidget* dock : group) {
      if (dock != nullptr) m_ui->menuView->addAction(dock->toggleViewAction());
    }
  }
}

// The first dock placed in each area is the anchor that later ones join as tabs, so it has to be
// added before them. The constructor runs this before restoreUiState().
void MainWindow::buildDefaultArrangement() {
  DockManager* m = m_dockManager;
  m->addDockWidget(DockPlace::Tab, m_dockDashboard);
  for (DockWidget* dock : {m_dockPreview, m_dockPhotos, m_dockCameras, m_dockBarcodes, m_dockBackup, m_dockNetwork}) {
    m->addDockWidget(DockPlace::Tab, dock, m_dockDashboard);
  }
  m->addDockWidget(DockPlace::Left, m_dockCameraControls);
  m->addDockWidget(DockPlace::Bottom, m_dockFilmstrip);
  m->addDockWidget(DockPlace::Tab, m_dockLog, m_dockFilmstrip);
  m->addDockWidget(DockPlace::Right, m_dockPresets);
  for (DockWidget* dock : rightGroup()) {
    // The group contains its own anchor, which is skipped so that it is not added as a tab of
    // itself.
    if (dock != m_dockPresets) m->addDockWidget(DockPlace::Tab, dock, m_dockPresets);
  }

  // Every dock made in createDocks() except the central one has a row, so the result does not
  // depend on what was open before. On a screen 1366 wide the whole right group stays closed; at
  // 1920 the first loupe and the first live view open there.
  const bool wide = wide_screen();
  const std::pair<DockWidget*, bool> open[] = {
      {m_dockPreview, true},         {m_dockDashboard, true},       {m_dockPhotos, true},
      {m_dockCameras, true},         {m_dockBarcodes, false},       {m_dockBackup, false},
      {m_dockNetwork, true},         {m_dockCameraControls, true},  {m_dockScriptControls, false},
      {m_dockPresets, false},        {m_dockSession, false},        {m_dockTriggerControls, false},
      {m_dockFilmstrip, true},       {m_dockLog, false},            {m_dockLoupes[0], wide},
      {m_dockLoupes[1], false},      {m_dockLiveViews[0], wide},    {m_dockLiveViews[1], false},
      {m_dockLiveViews[2], false},   {m_dockLiveViews[3], false},
  };
  for (const auto& [dock, isOpen] : open) {
    if (dock != nullptr) dock->toggleView(isOpen);
  }
  // Raising comes after the loop, so the tab in front is chosen here and not by the order in which
  // docks were opened. On a wide screen the loupe ends up in front of the live view.
  raiseDock(m_dockDashboard);
  raiseDock(m_dockCameraControls);
  if (wide) raiseDock(m_dockLoupes[0]);
}

// This list decides both which docks are tabbed on the right and which ones placementSize()
// reserves room for. An entry is null if its dock could not be made.
QList<DockWidget*> MainWindow::rightGroup() const {
  return {m_dockPresets,     m_dockSession,      m_dockTriggerControls, m_dockScriptControls, m_dockLoupes[0],
          m_dockLoupes[1],   m_dockLiveViews[0], m_dockLiveViews[1],    m_dockLiveViews[2],  m_dockLiveViews[3]};
}

// Starts from the smallest size the layout accepts and widens it so that a dock of the right group
// can open later. The height is left alone.
QSize MainWindow::placementSize() const {
  QSize size = minimumSizeHint();
  const int room = m_dockManager != nullptr ? m_dockManager->roomToOpen(rightGroup()) : 0;
  // The room never takes the window past its screen; without it the group
  // opens in the centre (DockManager::openDock).
  QScreen* at = screen();
  if (room > 0 && at != nullptr) {
    // The frame's extra width is taken off first. With 1366 available and a frame adding 16, fits
    // is 1350; a hint of 1100 and room of 300 ask for 1400 and get 1350. A hint of 1500 stays
    // 1500, since the outer max never goes below the minimum; the callers bound the result to the
    // screen.
    const int fits = at->availableGeometry().width() - (frameGeometry().width() - width());
    size.setWidth(std::max(size.width(), std::min(size.width() + room, fits)));
  }
  return size;
}

DockWidget* MainWindow::findDock(const QString& title) const {
  return m_dockManager != nullptr ? m_dockManager->findDockWidget(title) : nullptr;
}

// Opening comes first, for a closed dock, then raising, for one that is open behind another tab.
// The focus moves last, to the content; gotoBarcodeField() then moves it on to the barcode field.
void MainWindow::showDock(DockWidget* dock) {
  if (dock == nullptr) return;
  dock->toggleView(true);
  dock->raiseDock();
  if (QWidget* content = dock->content()) content->setFocus(Qt::ShortcutFocusReason);
}

// Unlike showDock(), this neither calls toggleView() nor moves the focus, so handleViewPhoto() can
// bring the preview forward without taking the keyboard from the panel in use.
void MainWindow::raiseDock(DockWidget* dock) {
  if (dock != nullptr) dock->raiseDock();
}

}  // namespace ob

// The main window's workspaces and its UI state file: the restore at start,
// the Workspace menu's commands, the "Switch Workspace" submenu and the close
// that saves everything (or hides to the tray).
#include <QAction>
#include <QCloseEvent>
#include <QInputDialog>
#include <QMenu>
#include <QSettings>

#include "gui_mainwindow_form.h"
#include "gui_tray.h"
#include "ob/app/app_context.h"
#include "ob/app/app_folder.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_path.h"
#include "ob/core/core_log.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob/gui/gui_sealedstate.h"

namespace ob {

namespace {

const QString kDefault = QStringLiteral("Default");
const QString kGeometryKey = QStringLiteral("mainWindow/Geometry");
const QString kStateKey = QStringLiteral("mainWindow/State");
const QString kDockingStateKey = QStringLiteral("mainWindow/DockingState");

QString ui_state_path() {
  const productinfo_t* product = product_info();
  folder_t folder;
  folder_init(folder);
  app_data_folder(folder);
  const QString path = QString::fromUtf8(folder_cstr(folder)) + QLatin1Char('/') +
                       QString::fromUtf8(product != nullptr ? product->product_id : "") +
                       QStringLiteral("_uistate.ini");
  folder_free(folder);
  return path;
}

// The uuid of a photo, or empty when there is no such row.
String photo_uuid(PhotoId id) {
  if (!id.isValid()) return String();
  return SchemaContext(true).getPhoto(id).uuid;
}

bool start_minimised() {
  AppContext ctx;
  return (ctx.isValid() && ctx.options().startMinimised) || args_minimised();
}

}  // namespace

void MainWindow::restoreUiState() {
  m_uiStatePath = ui_state_path();
  QSettings settings(m_uiStatePath, QSettings::IniFormat);
  m_dockManager->loadPerspectives(settings);
  // Always the arrangement just built, never one read from the file.
  m_dockManager->addPerspective(kDefault);
  m_geometry = settings.value(kGeometryKey).toByteArray();
  restoreGeometry(m_geometry);
  // Sealed: QMainWindow's own reader can hang or crash on a damaged state.
  restoreWindowState(*this, settings.value(kStateKey).toByteArray(), 0);
  m_dockManager->restoreState(settings.value(kDockingStateKey).toByteArray(), 0);
}

void MainWindow::updateWorkspaceMenu() {
  m_switchWorkspaceMenu->clear();
  QAction* fallback = m_switchWorkspaceMenu->addAction(tr("Default"));
  fallback->setData(kDefault);
  connect(fallback, &QAction::triggered, this, &MainWindow::switchLayout);
  m_switchWorkspaceMenu->addSeparator();
  int others = 0;
  for (const QString& name : m_dockManager->perspectiveNames()) {
    if (name == kDefault) continue;
    QAction* entry = m_switchWorkspaceMenu->addAction(name);
    entry->setData(name);
    connect(entry, &QAction::triggered, this, &MainWindow::switchLayout);
    ++others;
  }
  m_switchWorkspaceAction->setEnabled(others > 0);
  m_ui->actionDeleteLayout->setEnabled(others > 0);
}

void MainWindow::saveLayout() {
  bool ok = false;
  const QString name = QInputDialog::getText(this, tr("Save Workspace"), tr("Specify name for new workspace:"),
                                             QLineEdit::Normal, QString(), &ok);
  if (!ok || name.isEmpty()) return;
  m_dockManager->addPerspective(name);
  updateWorkspaceMenu();
}

void MainWindow::deleteLayout() {
  QStringList names = m_dockManager->perspectiveNames();
  names.removeAll(kDefault);
  bool ok = false;
  const QString name =
      QInputDialog::getItem(this, tr("Delete Workspace"), tr("Select workspace to delete:"), names, 0, false, &ok);
  if (!ok || name.isEmpty()) return;
  m_dockManager->removePerspective(name);
  updateWorkspaceMenu();
}

void MainWindow::switchLayout() {
  auto* action = qobject_cast<QAction*>(sender());
  if (action == nullptr) return;
  m_dockManager->openPerspective(action->data().toString());
}

void MainWindow::handleResetLayout() {
  showNormal();
  m_dockManager->openPerspective(kDefault);
  emit layoutReset();
  adjustSize();
  resize(placementSize());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Without a running tray a hidden window could not be brought back: the
  // close then ends the program as it does without the option.
  if (start_minimised() && tray_keeps_window()) {
    // The program lives on in the tray; nothing is saved.
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "hiding main window");
    event->ignore();
    hide();
    return;
  }
  // A screenshot run leaves the workspaces as it found them: its layout is
  // the last picture's.
  const bool keep = args_screenshot() == nullptr;
  if (keep) {
    QSettings settings(m_uiStatePath, QSettings::IniFormat);
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kStateKey, saveWindowState(*this, 0));
    settings.setValue(kDockingStateKey, m_dockManager->saveState(0));
    m_dockManager->savePerspectives(settings);
  }
  m_dockManager->hideManagerAndFloatingWidgets();
  GUIApplication* app = GUIApplication::current();
  AppContext ctx;
  if (ctx.isValid()) {
    Options& options = ctx.options();
    options.selectedPhotoUuid = photo_uuid(app != nullptr ? app->actions()->selectedPhoto() : PhotoId());
    options.viewedPhotoUuid = photo_uuid(m_preview != nullptr ? m_preview->photo() : PhotoId());
  }
  const QByteArray path = m_uiStatePath.toUtf8();
  if (keep) log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "workspace state saved to: %s", path.constData());
  event->accept();
  if (app != nullptr) app->requestQuit();
}

}  // namespace ob

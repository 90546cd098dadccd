// The main window's docks and workspaces.
#include <QCloseEvent>

#include "gui_mainwindow_form.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_mainwindow.h"

namespace ob {

void MainWindow::createDocks() {}
void MainWindow::buildDefaultArrangement() {}
void MainWindow::fillViewMenu() {}
void MainWindow::restoreUiState() {}
void MainWindow::updateWorkspaceMenu() {}
DockWidget* MainWindow::findDock(const QString&) const { return nullptr; }
void MainWindow::showDock(DockWidget*) {}
void MainWindow::raiseDock(DockWidget*) {}
void MainWindow::handleResetLayout() { emit layoutReset(); }
void MainWindow::saveLayout() {}
void MainWindow::deleteLayout() {}
void MainWindow::switchLayout() {}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (GUIApplication* app = GUIApplication::current()) app->requestQuit();
}

}  // namespace ob

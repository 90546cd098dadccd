#include "ob/gui/gui_dockmanager.h"

#include <QMainWindow>
#include <QSettings>
#include <QVBoxLayout>

#include "ob/gui/gui_dockwidget.h"

namespace ob {

DockManager::DockManager(QWidget* parent) : QWidget(parent), m_host(new QMainWindow(this)) {
  m_host->setWindowFlags(Qt::Widget);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_host);
}

DockManager::~DockManager() = default;

DockWidget* DockManager::createDockWidget(const QString& title) {
  if (title.isEmpty() || m_docks.contains(title)) return nullptr;
  auto* dock = new DockWidget(title, this, m_host);
  dock->hide();
  m_docks.insert(title, dock);
  return dock;
}

DockWidget* DockManager::findDockWidget(const QString& title) const { return m_docks.value(title); }

QList<DockWidget*> DockManager::dockWidgets() const {
  QList<DockWidget*> docks;
  for (DockWidget* dock : m_docks) {
    if (dock != m_placeholder) docks.append(dock);
  }
  return docks;
}

void DockManager::setCentralWidget(DockWidget* placeholder) { m_placeholder = placeholder; }

bool DockManager::addDockWidget(DockPlace place, DockWidget* dock, DockWidget* target) {
  (void)place;
  (void)dock;
  (void)target;
  return false;
}

bool DockManager::isInCentralGroup(const DockWidget* dock) const {
  (void)dock;
  return false;
}

void DockManager::setGroupSize(DockWidget* dock, Qt::Orientation orientation, int pixels) {
  (void)dock;
  (void)orientation;
  (void)pixels;
}

QByteArray DockManager::saveState(int version) const { return m_host->saveState(version); }

bool DockManager::restoreState(const QByteArray& state, int version) {
  return m_host->restoreState(state, version);
}

void DockManager::addPerspective(const QString& name) { m_perspectives.insert(name, saveState()); }

bool DockManager::openPerspective(const QString& name) {
  auto it = m_perspectives.constFind(name);
  return it != m_perspectives.constEnd() && restoreState(*it);
}

void DockManager::removePerspective(const QString& name) { m_perspectives.remove(name); }

QStringList DockManager::perspectiveNames() const { return m_perspectives.keys(); }

void DockManager::savePerspectives(QSettings& settings) const { (void)settings; }

void DockManager::loadPerspectives(QSettings& settings) { (void)settings; }

void DockManager::hideManagerAndFloatingWidgets() { hide(); }

void DockManager::showEvent(QShowEvent* event) { QWidget::showEvent(event); }

void DockManager::dockViewToggled(DockWidget* dock) { (void)dock; }

void DockManager::updatePlaceholder() {}

}  // namespace ob

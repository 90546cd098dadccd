#include "ob/gui/gui_dockwidget.h"

#include <QCloseEvent>

#include "ob/gui/gui_dockmanager.h"

namespace ob {

DockWidget::DockWidget(const QString& title, DockManager* manager, QWidget* host)
    : QDockWidget(title, host), m_manager(manager) {
  setObjectName(title);
}

DockWidget::~DockWidget() = default;

QString DockWidget::title() const { return objectName(); }

void DockWidget::setContent(QWidget* content) { setWidget(content); }

QWidget* DockWidget::takeContent() {
  QWidget* content = widget();
  if (content == nullptr) return nullptr;
  setWidget(nullptr);
  content->hide();
  content->setParent(nullptr);
  return content;
}

QWidget* DockWidget::content() const { return widget(); }

void DockWidget::toggleView(bool open) { setVisible(open); }

bool DockWidget::isClosed() const { return isHidden(); }

void DockWidget::raiseDock() {
  if (isClosed()) return;
  raise();
}

bool DockWidget::isInGroup() const { return m_placed && !isFloating(); }

void DockWidget::closeEvent(QCloseEvent* event) { QDockWidget::closeEvent(event); }

void DockWidget::showEvent(QShowEvent* event) { QDockWidget::showEvent(event); }

void DockWidget::hideEvent(QHideEvent* event) { QDockWidget::hideEvent(event); }

void DockWidget::followVisibility(bool visible) { (void)visible; }

}  // namespace ob

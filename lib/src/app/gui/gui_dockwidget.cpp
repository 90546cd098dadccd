#include "ob/gui/gui_dockwidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>

#include "ob/gui/gui_dockmanager.h"

namespace ob {

DockWidget::DockWidget(const QString& title, DockManager* manager, QWidget* host)
    : QDockWidget(title, host), m_manager(manager) {
  setObjectName(title);
  // Qt reports the dock as seen or unseen when it opens or closes and when its
  // tab is selected or left; the content follows, so a panel behind another
  // tab gets its hideEvent like a closed one.
  connect(this, &QDockWidget::visibilityChanged, this, &DockWidget::followVisibility);
  connect(this, &QDockWidget::topLevelChanged, this, [this] { m_manager->updatePlaceholder(); });
  // QDockWidget's own toggle only shows the dock, which stays behind the
  // current tab of its group or behind the window, and lets a closed group
  // widen the window; opened from the View menu it opens as toggleView does.
  disconnect(toggleViewAction(), &QAction::triggered, this, nullptr);
  connect(toggleViewAction(), &QAction::triggered, this, [this](bool checked) {
    if (checked) {
      toggleView(true);
    } else if (!isHidden()) {
      close();
    }
  });
}

DockWidget::~DockWidget() {
  if (m_manager->m_docks.value(title()) == this) m_manager->m_docks.remove(title());
  m_manager->m_hiddenFloating.removeAll(this);
  if (m_manager->m_placeholder == this) m_manager->m_placeholder = nullptr;
}

QString DockWidget::title() const { return objectName(); }

void DockWidget::setContent(QWidget* content) {
  takeContent();
  if (content == nullptr) return;
  // A tab behind another keeps its share of its group's least size, so that
  // raising it (the Cameras table, a live-view pane) never widens the window.
  QSizePolicy policy = content->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  content->setSizePolicy(policy);
  setWidget(content);
  // A non-current tab lies outside the window: Qt's own test for "seen".
  const bool seen = isVisible() && (isFloating() || (geometry().right() >= 0 && geometry().bottom() >= 0));
  content->setVisible(seen || m_manager->centralWidget() == this);
}

QWidget* DockWidget::takeContent() {
  QWidget* content = widget();
  if (content == nullptr) return nullptr;
  setWidget(nullptr);
  content->hide();
  content->setParent(nullptr);
  return content;
}

QWidget* DockWidget::content() const { return widget(); }

void DockWidget::toggleView(bool open) {
  if (!open) {
    setVisible(false);
    return;
  }
  m_manager->openDock(this);
  raiseDock();
}

bool DockWidget::isClosed() const { return isHidden(); }

void DockWidget::raiseDock() {
  if (isClosed()) return;
  // QWidget::raise on a tabbed dock selects its tab; on a floating one it
  // brings the window to the front.
  raise();
  if (isFloating()) activateWindow();
}

bool DockWidget::isInGroup() const { return m_placed && !isFloating(); }

// The placeholder has no close button; Ctrl+F4 or a window manager must not
// close it either.
void DockWidget::closeEvent(QCloseEvent* event) {
  if (m_manager->centralWidget() == this) {
    event->ignore();
    return;
  }
  QDockWidget::closeEvent(event);
}

// Open and closed follow the dock's own hidden flag: hiding the window hides
// every dock too, which closes none of them.
void DockWidget::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  if (m_manager->centralWidget() == this) return;
  if (m_open || isHidden() || m_manager->m_moving) return;
  m_open = true;
  m_manager->updatePlaceholder();
  // The window learns its new least size (a closed group gives it back).
  m_manager->updateGeometry();
  emit viewToggled(true);
}

void DockWidget::hideEvent(QHideEvent* event) {
  QDockWidget::hideEvent(event);
  if (m_manager->centralWidget() == this) return;
  // QDockWidget unticks its toggle when the window hides; the View menu
  // shows open docks, and this one is still open.
  if (!isHidden()) toggleViewAction()->setChecked(true);
  if (!m_open || !isHidden() || m_manager->m_moving) return;
  m_open = false;
  m_manager->updatePlaceholder();
  m_manager->updateGeometry();
  emit viewToggled(false);
}

void DockWidget::followVisibility(bool visible) {
  // A minimised window's panels get their hide events from Qt itself. Hidden
  // here as well, a panel holding the keyboard focus would pass it on, and Qt
  // then asks the window manager to activate the window, which brings it back.
  if (!visible && window()->isMinimized()) return;
  if (QWidget* content = widget()) content->setVisible(visible);
}

}  // namespace ob

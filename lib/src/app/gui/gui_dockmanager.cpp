#include "ob/gui/gui_dockmanager.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QLayout>
#include <QMainWindow>
#include <QSettings>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_sealedstate.h"

namespace ob {

namespace {

// Saved states are sealed (gui_sealedstate.h) under this tag ("obDK"): the
// arrangement (the docks of the central group, every dock the state places,
// and the two QMainWindow states) reaches QMainWindow only undamaged.
constexpr quint32 kStateTag = 0x6f62444b;

QMainWindow* makeHost(QWidget* parent) {
  auto* host = new QMainWindow(parent);
  host->setWindowFlags(Qt::Widget);
  host->setDockNestingEnabled(true);
  host->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                       QMainWindow::AllowTabbedDocks);
  return host;
}

}  // namespace

DockManager::DockManager(QWidget* parent)
    : QWidget(parent), m_frame(makeHost(this)), m_centre(makeHost(nullptr)) {
  // Left groups take the full height, groups below span the width beside
  // them, and right groups stand beside the centre above those.
  m_frame->setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
  m_frame->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
  m_frame->setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
  m_frame->setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
  m_frame->setCentralWidget(m_centre);
  // QMainWindow cuts the titles of a group's tabs to fit its width ("P…",
  // "Se…"); whole titles with scroll arrows read better, and a group of many
  // tabs still needs no more width.
  m_frame->installEventFilter(this);
  m_centre->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_frame);
}

DockManager::~DockManager() {
  // The docks go with the layouts now, while the records they leave are
  // still here.
  m_placeholder = nullptr;
  m_hiddenFloating.clear();
  m_docks.clear();
  delete m_frame;
}

DockWidget* DockManager::createDockWidget(const QString& title) {
  if (title.isEmpty() || m_docks.contains(title)) return nullptr;
  auto* dock = new DockWidget(title, this, m_frame);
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

void DockManager::setCentralWidget(DockWidget* placeholder) {
  if (placeholder == nullptr || placeholder->dockManager() != this || m_placeholder != nullptr) return;
  m_placeholder = placeholder;
  placeholder->setFeatures(QDockWidget::NoDockWidgetFeatures);
  // An empty title bar widget: no title, no buttons, nothing to drag.
  auto* bar = new QWidget(placeholder);
  bar->setFixedSize(0, 0);
  placeholder->setTitleBarWidget(bar);
  // Its content is seen whenever it is.
  disconnect(placeholder, &QDockWidget::visibilityChanged, placeholder, nullptr);
  if (QWidget* content = placeholder->content()) content->show();
  placeholder->m_placed = true;
  m_centre->setCentralWidget(placeholder);
  updatePlaceholder();
}

QMainWindow* DockManager::hostOf(const DockWidget* dock) const {
  return dock->parentWidget() == m_centre ? m_centre : m_frame;
}

void DockManager::moveDock(DockWidget* dock, QMainWindow* host, Qt::DockWidgetArea area,
                           Qt::Orientation orientation) {
  const bool open = !dock->isHidden();
  m_moving = true;
  if (dock->m_placed) hostOf(dock)->removeDockWidget(dock);
  if (dock->parentWidget() != host) dock->setParent(host);
  host->addDockWidget(area, dock, orientation);
  dock->setVisible(open);
  m_moving = false;
  dock->m_placed = true;
}

bool DockManager::addDockWidget(DockPlace place, DockWidget* dock, DockWidget* target) {
  if (dock == nullptr || dock->dockManager() != this || dock == m_placeholder || dock == target) return false;
  if (target != nullptr && (place != DockPlace::Tab || target->dockManager() != this ||
                            target == m_placeholder || !target->isInGroup())) {
    return false;
  }
  if (dock->isFloating()) dock->setFloating(false);
  switch (place) {
    case DockPlace::Left:
      moveDock(dock, m_frame, Qt::LeftDockWidgetArea, Qt::Horizontal);
      break;
    case DockPlace::Right:
      moveDock(dock, m_frame, Qt::RightDockWidgetArea, Qt::Horizontal);
      break;
    case DockPlace::Bottom:
      moveDock(dock, m_frame, Qt::BottomDockWidgetArea, Qt::Vertical);
      break;
    case DockPlace::Tab: {
      // Into the central group: beside one of its open docks when there is
      // one, so the new tab joins the group the user sees.
      if (target == nullptr) {
        for (DockWidget* other : m_docks) {
          if (other == dock || other == m_placeholder || !isInCentralGroup(other)) continue;
          if (target == nullptr || (target->isHidden() && !other->isHidden())) target = other;
        }
      }
      if (target == nullptr) {
        moveDock(dock, m_centre, Qt::TopDockWidgetArea, Qt::Horizontal);
        break;
      }
      QMainWindow* host = hostOf(target);
      if (hostOf(dock) != host || !dock->m_placed) {
        moveDock(dock, host, Qt::TopDockWidgetArea, Qt::Horizontal);
      }
      const bool open = !dock->isHidden();
      m_moving = true;
      host->tabifyDockWidget(target, dock);
      dock->setVisible(open);
      m_moving = false;
      break;
    }
  }
  dock->raiseDock();
  updatePlaceholder();
  return true;
}

bool DockManager::isInCentralGroup(const DockWidget* dock) const {
  return dock != nullptr && dock != m_placeholder && dock->parentWidget() == m_centre && dock->isInGroup();
}

void DockManager::openDock(DockWidget* dock) {
  if (dock == nullptr || dock->dockManager() != this || dock == m_placeholder) return;
  if (!dock->m_placed) addDockWidget(DockPlace::Tab, dock);
  QWidget* frame = window();
  QLayout* top = frame != nullptr ? frame->layout() : nullptr;
  // Only a window on the screen has a width to keep; a floating dock or one
  // joining the open central group takes none of it.
  if (!dock->isHidden() || dock->isFloating() || top == nullptr || !frame->isVisible()) {
    dock->setVisible(true);
    return;
  }
  // The window's layout would grow the window to its new least size at once;
  // held off, the least size is seen before anything moves on the screen.
  const int width = frame->width();
  const QLayout::SizeConstraint constraint = top->sizeConstraint();
  top->setSizeConstraint(QLayout::SetNoConstraint);
  dock->setVisible(true);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // Only the width counts: a taller panel beside the centre would not be
  // shorter in it.
  if (frame->minimumSizeHint().width() > width && !isInCentralGroup(dock)) {
    addDockWidget(DockPlace::Tab, dock);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  }
  top->setSizeConstraint(constraint);
}

int DockManager::roomToOpen(const QList<DockWidget*>& docks) const {
  int widest = 0;
  for (const DockWidget* dock : docks) {
    if (dock == nullptr || !dock->isInGroup()) continue;
    if (!dock->isHidden()) return 0;
    widest = std::max(widest, dock->minimumSizeHint().width());
  }
  if (widest == 0) return 0;
  return widest + m_frame->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, m_frame);
}

void DockManager::refreshLeastSizes() {
  for (DockWidget* dock : m_docks) {
    QWidget* content = dock->content();
    if (content == nullptr) continue;
    content->ensurePolished();
    // A layout keeps its nested layouts' sizes until it is activated, which
    // a hidden panel's never is.
    for (QLayout* layout : content->findChildren<QLayout*>()) layout->invalidate();
    content->updateGeometry();
    dock->updateGeometry();
  }
}

void DockManager::setGroupSize(DockWidget* dock, Qt::Orientation orientation, int pixels) {
  if (dock == nullptr || dock->dockManager() != this || !dock->isInGroup()) return;
  hostOf(dock)->resizeDocks({dock}, {pixels}, orientation);
}

QByteArray DockManager::saveState(int version) const {
  QStringList central;
  QStringList placed;
  for (DockWidget* dock : dockWidgets()) {
    if (!dock->m_placed) continue;
    placed.append(dock->title());
    if (dock->parentWidget() == m_centre) central.append(dock->title());
  }
  QByteArray arrangement;
  QDataStream inner(&arrangement, QIODevice::WriteOnly);
  inner.setVersion(QDataStream::Qt_6_0);
  inner << central << placed << m_frame->saveState(version) << m_centre->saveState(version);
  return sealState(kStateTag, version, arrangement);
}

bool DockManager::restoreState(const QByteArray& state, int version) { return applyState(state, version, true); }

bool DockManager::applyState(const QByteArray& state, int version, bool rollBack) {
  QByteArray arrangement;
  if (!unsealState(kStateTag, version, state, arrangement)) return false;
  QDataStream inner(arrangement);
  inner.setVersion(QDataStream::Qt_6_0);
  QStringList central;
  QStringList placed;
  QByteArray frameState;
  QByteArray centreState;
  inner >> central >> placed >> frameState >> centreState;
  if (inner.status() != QDataStream::Ok || !inner.atEnd()) return false;
  // QMainWindow checks each of its two states before it applies it; when the
  // second turns out damaged after the first was applied, the arrangement of
  // now comes back whole.
  const QByteArray now = rollBack ? saveState(version) : QByteArray();
  // Each dock the state places must stand in the layout that places it before
  // QMainWindow restores that layout.
  for (const QString& title : placed) {
    DockWidget* dock = m_docks.value(title);
    if (dock == nullptr || dock == m_placeholder) continue;
    QMainWindow* host = central.contains(title) ? m_centre : m_frame;
    if (hostOf(dock) != host || !dock->m_placed) {
      if (dock->isFloating()) dock->setFloating(false);
      moveDock(dock, host, Qt::TopDockWidgetArea, Qt::Horizontal);
    }
  }
  const bool restored = m_frame->restoreState(frameState, version) && m_centre->restoreState(centreState, version);
  if (!restored && rollBack) applyState(now, version, false);
  updatePlaceholder();
  return restored;
}

void DockManager::addPerspective(const QString& name) {
  if (!name.isEmpty()) m_perspectives.insert(name, saveState());
}

bool DockManager::openPerspective(const QString& name) {
  auto it = m_perspectives.constFind(name);
  return it != m_perspectives.constEnd() && restoreState(*it);
}

void DockManager::removePerspective(const QString& name) { m_perspectives.remove(name); }

QStringList DockManager::perspectiveNames() const { return m_perspectives.keys(); }

void DockManager::savePerspectives(QSettings& settings) const {
  settings.remove("Perspectives");
  settings.beginWriteArray("Perspectives", static_cast<int>(m_perspectives.size()));
  int i = 0;
  for (auto it = m_perspectives.constBegin(); it != m_perspectives.constEnd(); ++it, ++i) {
    settings.setArrayIndex(i);
    settings.setValue("Name", it.key());
    settings.setValue("State", it.value());
  }
  settings.endArray();
}

void DockManager::loadPerspectives(QSettings& settings) {
  m_perspectives.clear();
  const int count = settings.beginReadArray("Perspectives");
  for (int i = 0; i < count; ++i) {
    settings.setArrayIndex(i);
    const QString name = settings.value("Name").toString();
    const QByteArray state = settings.value("State").toByteArray();
    if (!name.isEmpty() && !state.isEmpty()) m_perspectives.insert(name, state);
  }
  settings.endArray();
}

void DockManager::hideManagerAndFloatingWidgets() {
  for (DockWidget* dock : dockWidgets()) {
    if (!dock->isFloating() || dock->isHidden()) continue;
    m_hiddenFloating.append(dock);
    // Put away with the window, not closed: its toggle and workspace keep it.
    m_moving = true;
    dock->hide();
    m_moving = false;
  }
  hide();
}

bool DockManager::eventFilter(QObject* watched, QEvent* event) {
  // QMainWindow makes a group's tab bar and sets its elision before showing it.
  if (event->type() == QEvent::ChildPolished && (watched == m_frame || watched == m_centre)) {
    if (auto* bar = qobject_cast<QTabBar*>(static_cast<QChildEvent*>(event)->child())) {
      bar->setElideMode(Qt::ElideNone);
      bar->setUsesScrollButtons(true);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void DockManager::raiseFloatingWidgets() {
  QWindow* owner = window() != nullptr ? window()->windowHandle() : nullptr;
  for (DockWidget* dock : dockWidgets()) {
    if (!dock->isFloating() || dock->isHidden()) continue;
    QWindow* native = dock->windowHandle();
    if (native != nullptr && owner != nullptr && native != owner) native->setTransientParent(owner);
    // Mapped before the window was (restored at the start), the dock is no
    // transient of it for the window manager, which finds a window's owner
    // when it maps it: the window's first click would bury it. Mapped again
    // now, it stays above the window as a dock floated later does.
    m_moving = true;
    dock->hide();
    dock->show();
    m_moving = false;
    dock->raise();
  }
}

void DockManager::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  const QList<DockWidget*> docks = m_hiddenFloating;
  m_hiddenFloating.clear();
  for (DockWidget* dock : docks) {
    if (!dock->isFloating()) continue;
    m_moving = true;
    dock->show();
    m_moving = false;
  }
}

void DockManager::updatePlaceholder() {
  if (m_placeholder == nullptr) return;
  bool empty = true;
  for (DockWidget* dock : m_docks) {
    if (isInCentralGroup(dock) && !dock->isHidden()) empty = false;
  }
  m_placeholder->setVisible(empty);
}

}  // namespace ob

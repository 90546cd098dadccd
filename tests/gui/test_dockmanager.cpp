// The dock layer on plain widgets, offscreen: titles, placement, opening,
// closing and raising, hidden content, the central placeholder, group sizes,
// saved arrangements and workspaces, floating docks put away with the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QIODevice>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>

#include "gui_qapp.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_sealedstate.h"

namespace {

// A panel that counts what a panel reacts to: being hidden and shown.
class Panel : public QLabel {
 public:
  using QLabel::QLabel;
  int hides = 0;
  int shows = 0;

 protected:
  void hideEvent(QHideEvent* event) override {
    ++hides;
    QLabel::hideEvent(event);
  }
  void showEvent(QShowEvent* event) override {
    ++shows;
    QLabel::showEvent(event);
  }
};

class DockTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ob_test::ensure_qapplication(); }

  void SetUp() override {
    window = std::make_unique<QMainWindow>();
    manager = new ob::DockManager();
    window->setCentralWidget(manager);
    window->resize(1200, 800);
  }

  ob::DockWidget* dock(const char* title) {
    ob::DockWidget* d = manager->createDockWidget(title);
    auto* panel = new Panel(title);
    d->setContent(panel);
    return d;
  }
  static Panel* panel(ob::DockWidget* d) { return static_cast<Panel*>(d->content()); }

  // The arrangement the main window builds: a central group of tabs, one
  // group on the left, one below (two tabs) and one on the right; shown
  // unless the test shows it later.
  void buildDefault(bool showWindow = true) {
    central = dock("Dashboard");
    preview = dock("Preview");
    left = dock("Camera Controls");
    bottom = dock("Filmstrip");
    log = dock("Log");
    right = dock("Presets");
    auto* label = new QLabel("Dock area");
    placeholder = manager->createDockWidget("CentralWidget");
    placeholder->setContent(label);
    manager->setCentralWidget(placeholder);
    ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Tab, central));
    ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Tab, preview, central));
    ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Left, left));
    ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Bottom, bottom));
    ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Tab, log, bottom));
    ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Right, right));
    for (ob::DockWidget* d : {central, preview, left, bottom, log, right}) d->toggleView(true);
    central->raiseDock();
    bottom->raiseDock();
    if (showWindow) show();
  }

  void show() {
    window->show();
    settle();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // Where a dock stands inside the manager.
  QRect place(QWidget* w) const { return QRect(w->mapTo(manager, QPoint(0, 0)), w->size()); }
  // A dock the user sees: open, and inside the window (a tab behind another
  // lies outside it).
  bool seen(ob::DockWidget* d) const { return d->isVisible() && manager->rect().intersects(place(d)); }
  static QList<QDockWidget*> tabsBeside(ob::DockWidget* d) {
    return qobject_cast<QMainWindow*>(d->parentWidget())->tabifiedDockWidgets(d);
  }

  std::unique_ptr<QMainWindow> window;
  ob::DockManager* manager = nullptr;
  ob::DockWidget* central = nullptr;
  ob::DockWidget* preview = nullptr;
  ob::DockWidget* left = nullptr;
  ob::DockWidget* bottom = nullptr;
  ob::DockWidget* log = nullptr;
  ob::DockWidget* right = nullptr;
  ob::DockWidget* placeholder = nullptr;
};

// 1. One dock per title; the title is the object name; listed in title order.
TEST_F(DockTest, OneDockPerTitleListedInTitleOrder) {
  ob::DockWidget* preview = manager->createDockWidget("Preview");
  ob::DockWidget* controls = manager->createDockWidget("Camera Controls");
  ob::DockWidget* loupe = manager->createDockWidget("Loupe 1");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->objectName(), "Preview");
  EXPECT_EQ(preview->title(), "Preview");
  EXPECT_EQ(preview->windowTitle(), "Preview");
  EXPECT_EQ(preview->dockManager(), manager);
  EXPECT_EQ(manager->createDockWidget("Preview"), nullptr);
  EXPECT_EQ(manager->createDockWidget(""), nullptr);
  EXPECT_EQ(manager->findDockWidget("Loupe 1"), loupe);
  EXPECT_EQ(manager->findDockWidget("Loupe 3"), nullptr);
  ob::DockWidget* placeholder = manager->createDockWidget("CentralWidget");
  manager->setCentralWidget(placeholder);
  EXPECT_EQ(manager->dockWidgets(), (QList<ob::DockWidget*>{controls, loupe, preview}));
  // A new dock is closed and has no group until it is placed.
  EXPECT_TRUE(preview->isClosed());
  EXPECT_FALSE(preview->isInGroup());
}

// 2. Placement relative to the central group and as a tab of another group,
// when the window is built and later.
TEST_F(DockTest, PlacementAroundTheCentralGroup) {
  buildDefault();
  const QRect c = place(central);
  const QRect l = place(left);
  const QRect b = place(bottom);
  const QRect r = place(right);
  // Left takes the full height; the bottom group spans the rest of the width
  // under the central group and the right group beside it.
  EXPECT_LE(l.right(), c.left());
  EXPECT_EQ(l.top(), 0);
  EXPECT_EQ(l.height(), manager->height());
  EXPECT_GE(b.top(), c.bottom());
  EXPECT_GE(b.top(), r.bottom());
  EXPECT_GE(b.left(), l.right());
  EXPECT_EQ(b.right(), manager->width() - 1);
  EXPECT_GE(r.left(), c.right());
  // The central group takes the room the others leave.
  EXPECT_GT(c.width(), l.width());
  EXPECT_GT(c.width(), r.width());
  EXPECT_GT(c.height(), b.height());
  EXPECT_TRUE(manager->isInCentralGroup(central));
  EXPECT_TRUE(manager->isInCentralGroup(preview));
  EXPECT_FALSE(manager->isInCentralGroup(left));
  EXPECT_EQ(tabsBeside(central), QList<QDockWidget*>{preview});
  EXPECT_EQ(tabsBeside(bottom), QList<QDockWidget*>{log});

  // At run time: the left group goes right, a tab of the bottom group goes
  // into the central group, and a central tab joins the right group.
  ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Right, left));
  ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Tab, log));
  ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Tab, preview, right));
  settle();
  EXPECT_GE(place(left).left(), place(central).right());
  EXPECT_TRUE(manager->isInCentralGroup(log));
  EXPECT_FALSE(manager->isInCentralGroup(preview));
  EXPECT_TRUE(tabsBeside(right).contains(preview));
  EXPECT_TRUE(tabsBeside(central).contains(log));
  // Each moved dock stayed open and became the current tab of its group.
  EXPECT_TRUE(seen(left));
  EXPECT_TRUE(seen(log));
  EXPECT_TRUE(seen(preview));
}

TEST_F(DockTest, PlacementRefusals) {
  buildDefault();
  ob::DockManager other;
  ob::DockWidget* foreign = other.createDockWidget("Preview");
  ob::DockWidget* unplaced = dock("Backup");
  struct Case {
    const char* what;
    ob::DockPlace place;
    ob::DockWidget* dock;
    ob::DockWidget* target;
  };
  const Case cases[] = {
      {"no dock", ob::DockPlace::Tab, nullptr, nullptr},
      {"another manager's dock", ob::DockPlace::Tab, foreign, nullptr},
      {"the placeholder", ob::DockPlace::Left, placeholder, nullptr},
      {"the placeholder as target", ob::DockPlace::Tab, central, placeholder},
      {"beside itself", ob::DockPlace::Tab, central, central},
      {"a side of a dock", ob::DockPlace::Left, central, right},
      {"a target without a group", ob::DockPlace::Tab, central, unplaced},
      {"another manager's target", ob::DockPlace::Tab, central, foreign},
  };
  const QByteArray before = manager->saveState();
  for (const Case& c : cases) {
    EXPECT_FALSE(manager->addDockWidget(c.place, c.dock, c.target)) << c.what;
  }
  EXPECT_EQ(manager->saveState(), before);
}

// 3. Open and close, the toggle action, raise, group, content out and back.
TEST_F(DockTest, ToggleActionFollowsOpenAndClosed) {
  buildDefault();
  QAction* action = preview->toggleViewAction();
  EXPECT_TRUE(action->isCheckable());
  EXPECT_EQ(action->text(), "Preview");
  QList<bool> toggled;
  QObject::connect(preview, &ob::DockWidget::viewToggled, [&](bool open) { toggled.append(open); });
  EXPECT_TRUE(action->isChecked());
  preview->toggleView(false);
  EXPECT_FALSE(action->isChecked());
  EXPECT_TRUE(preview->isClosed());
  action->trigger();
  EXPECT_FALSE(preview->isClosed());
  action->trigger();
  EXPECT_TRUE(preview->isClosed());
  // The close button closes as the View menu does.
  preview->toggleView(true);
  preview->close();
  EXPECT_FALSE(action->isChecked());
  EXPECT_EQ(toggled, (QList<bool>{false, true, false, true, false}));
  // Hiding the window closes no dock.
  preview->toggleView(true);
  toggled.clear();
  window->hide();
  settle();
  EXPECT_TRUE(action->isChecked());
  EXPECT_FALSE(preview->isClosed());
  window->show();
  settle();
  EXPECT_TRUE(action->isChecked());
  EXPECT_TRUE(toggled.isEmpty());
}

TEST_F(DockTest, RaiseSelectsTheTabAndLeavesAClosedDockClosed) {
  buildDefault();
  central->raiseDock();
  settle();
  EXPECT_TRUE(seen(central));
  EXPECT_FALSE(seen(preview));
  preview->raiseDock();
  settle();
  EXPECT_TRUE(seen(preview));
  EXPECT_FALSE(seen(central));
  central->toggleView(false);
  central->raiseDock();
  settle();
  EXPECT_TRUE(central->isClosed());
  EXPECT_TRUE(seen(preview));
  // Opening a closed dock shows it as the current tab.
  central->toggleView(true);
  settle();
  EXPECT_TRUE(seen(central));
  // A closed dock keeps its group; a floating one has none.
  log->toggleView(false);
  EXPECT_TRUE(log->isInGroup());
  right->setFloating(true);
  EXPECT_FALSE(right->isInGroup());
  right->raiseDock();
  settle();
  EXPECT_TRUE(right->isVisible());
}

// The View menu's toggle opens a closed dock in front: the current tab of its
// group, a floating one raised.
TEST_F(DockTest, ToggleActionOpensTheDockInFront) {
  buildDefault();
  preview->toggleView(false);
  central->raiseDock();
  settle();
  ASSERT_TRUE(seen(central));
  preview->toggleViewAction()->trigger();
  settle();
  EXPECT_TRUE(seen(preview));
  EXPECT_FALSE(seen(central));
  // A tab already open but behind another is not moved by the toggle: it closes.
  central->raiseDock();
  settle();
  preview->toggleViewAction()->trigger();
  EXPECT_TRUE(preview->isClosed());
  // The log, never raised, behind the filmstrip: opened from the menu it shows.
  log->toggleView(false);
  bottom->raiseDock();
  settle();
  log->toggleViewAction()->trigger();
  settle();
  EXPECT_TRUE(seen(log));
  EXPECT_FALSE(seen(bottom));
}

// A narrow group of many tabs shows each title whole, with scroll arrows,
// and needs no more width for it.
TEST_F(DockTest, NarrowGroupKeepsItsTabTitlesWhole) {
  buildDefault();
  for (const char* title : {"Session", "Trigger Controls", "Script Controls", "Loupe 1", "Live View 1"}) {
    ob::DockWidget* d = dock(title);
    ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Tab, d, right));
    d->toggleView(true);
  }
  settle();
  int bars = 0;
  for (QTabBar* bar : manager->findChildren<QTabBar*>()) {
    if (!bar->isVisible()) continue;
    ++bars;
    EXPECT_EQ(bar->elideMode(), Qt::ElideNone);
    EXPECT_TRUE(bar->usesScrollButtons());
    int all = 0;
    for (int i = 0; i < bar->count(); ++i) {
      EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
          << bar->tabText(i).toStdString();
      all += bar->tabRect(i).width();
    }
    // Scrolled, not widened: the bar asks for less than all its tabs.
    if (bar->count() > 2) {
      EXPECT_LT(bar->minimumSizeHint().width(), all);
    }
  }
  EXPECT_GE(bars, 3) << "the central, bottom and right groups";
}

TEST_F(DockTest, NeverPlacedDockOpensInTheCentralGroup) {
  buildDefault();
  ob::DockWidget* backup = dock("Backup");
  backup->toggleView(true);
  settle();
  EXPECT_TRUE(manager->isInCentralGroup(backup));
  EXPECT_TRUE(seen(backup));
}

TEST_F(DockTest, ContentTakenOutAndPutBack) {
  buildDefault();
  Panel* p = panel(preview);
  preview->raiseDock();
  settle();
  QWidget* taken = preview->takeContent();
  EXPECT_EQ(taken, p);
  EXPECT_EQ(preview->content(), nullptr);
  EXPECT_EQ(taken->parentWidget(), nullptr);
  EXPECT_EQ(preview->takeContent(), nullptr);
  // Shown alone in a window of its own, as the screenshot tool does.
  QWidget alone;
  taken->setParent(&alone);
  alone.show();
  taken->show();
  settle();
  EXPECT_TRUE(taken->isVisible());
  preview->setContent(taken);
  settle();
  EXPECT_EQ(preview->content(), p);
  EXPECT_EQ(p->parentWidget(), preview);
  EXPECT_TRUE(p->isVisible());
  // Replacing the content hands the old one back.
  auto* other = new QLabel("other");
  preview->setContent(other);
  EXPECT_EQ(p->parentWidget(), nullptr);
  delete p;
}

// 4. A closed dock and a tab behind another hide their content.
TEST_F(DockTest, UnseenDocksHideTheirContent) {
  buildDefault();
  central->raiseDock();
  settle();
  EXPECT_TRUE(panel(central)->isVisible());
  EXPECT_FALSE(panel(preview)->isVisible()) << "tab behind Dashboard";
  EXPECT_FALSE(panel(log)->isVisible()) << "tab behind Filmstrip";
  const int hides = panel(central)->hides;
  preview->raiseDock();
  settle();
  EXPECT_TRUE(panel(preview)->isVisible());
  EXPECT_FALSE(panel(central)->isVisible());
  EXPECT_EQ(panel(central)->hides, hides + 1);
  const int shows = panel(preview)->shows;
  preview->toggleView(false);
  settle();
  EXPECT_FALSE(panel(preview)->isVisible());
  EXPECT_TRUE(panel(central)->isVisible());
  preview->toggleView(true);
  settle();
  EXPECT_TRUE(panel(preview)->isVisible());
  EXPECT_EQ(panel(preview)->shows, shows + 1);
  // A content put into a tab behind another starts hidden.
  auto* late = new Panel("late");
  central->setContent(late);
  EXPECT_FALSE(late->isVisible());
}

// A restored arrangement shows the content of each current tab and hides the
// others, whichever tab was current before.
TEST_F(DockTest, RestoredArrangementShowsTheCurrentTabsContent) {
  buildDefault();
  preview->raiseDock();
  log->raiseDock();
  settle();
  const QByteArray state = manager->saveState();
  central->raiseDock();
  bottom->raiseDock();
  settle();
  ASSERT_TRUE(manager->restoreState(state));
  settle();
  for (ob::DockWidget* d : {central, preview, bottom, log, left, right}) {
    EXPECT_EQ(panel(d)->isVisible(), seen(d)) << d->title().toStdString();
  }
  EXPECT_TRUE(seen(preview));
  EXPECT_TRUE(seen(log));
}

// 5. The placeholder: never a tab, seen only while the central group is closed.
TEST_F(DockTest, PlaceholderShowsWhenTheCentralGroupIsClosed) {
  buildDefault();
  QWidget* label = placeholder->content();
  EXPECT_FALSE(label->isVisible());
  central->toggleView(false);
  settle();
  EXPECT_FALSE(label->isVisible());
  preview->toggleView(false);
  settle();
  EXPECT_TRUE(label->isVisible());
  // It fills the centre, between the left, right and bottom groups.
  const QRect p = place(placeholder);
  EXPECT_GE(p.left(), place(left).right());
  EXPECT_LE(p.right(), place(right).left());
  EXPECT_LE(p.bottom(), place(bottom).top());
  EXPECT_FALSE(placeholder->close());
  EXPECT_TRUE(label->isVisible());
  // A central dock floated away leaves the centre empty too.
  preview->toggleView(true);
  settle();
  EXPECT_FALSE(label->isVisible());
  EXPECT_FALSE(tabsBeside(preview).contains(placeholder));
  preview->setFloating(true);
  settle();
  EXPECT_TRUE(label->isVisible());
  preview->setFloating(false);
  settle();
  EXPECT_FALSE(label->isVisible());
}

// 6. The size of the group that holds a dock.
TEST_F(DockTest, GroupSize) {
  buildDefault();
  manager->setGroupSize(left, Qt::Horizontal, 300);
  settle();
  EXPECT_EQ(left->width(), 300);
  manager->setGroupSize(right, Qt::Horizontal, 220);
  settle();
  EXPECT_EQ(right->width(), 220);
  EXPECT_EQ(left->width(), 300);
  // Below: once its second tab has left, the bottom group takes a height.
  ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Tab, log));
  manager->setGroupSize(bottom, Qt::Vertical, 180);
  settle();
  EXPECT_EQ(bottom->height(), 180);
  ob::DockWidget* unplaced = dock("Backup");
  manager->setGroupSize(unplaced, Qt::Horizontal, 300);
  manager->setGroupSize(nullptr, Qt::Horizontal, 300);
}

// 7. The arrangement as bytes, and named workspaces.
TEST_F(DockTest, SavedArrangementComesBack) {
  buildDefault();
  manager->setGroupSize(left, Qt::Horizontal, 250);
  settle();
  const QByteArray state = manager->saveState();
  const QRect leftBefore = place(left);
  ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Tab, left));
  ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Bottom, preview));
  right->toggleView(false);
  settle();
  ASSERT_TRUE(manager->restoreState(state));
  settle();
  EXPECT_EQ(place(left), leftBefore);
  EXPECT_FALSE(manager->isInCentralGroup(left));
  EXPECT_TRUE(manager->isInCentralGroup(preview));
  EXPECT_FALSE(right->isClosed());
  EXPECT_TRUE(right->toggleViewAction()->isChecked());
  EXPECT_TRUE(tabsBeside(central).contains(preview));
}

// A saved state whose second QMainWindow state is not what QMainWindow
// wrote, sealed as the dock layer seals its own ("obDK"): the first one
// applies before the second is found wanting.
QByteArray withDamagedCentre(const QByteArray& state) {
  constexpr quint32 kTag = 0x6f62444b;
  QByteArray arrangement;
  EXPECT_TRUE(ob::unsealState(kTag, 0, state, arrangement));
  QDataStream inner(arrangement);
  inner.setVersion(QDataStream::Qt_6_0);
  QStringList central, placed;
  QByteArray frame, centre;
  inner >> central >> placed >> frame >> centre;
  centre = QByteArray(12, '\x01');
  QByteArray damaged;
  QDataStream rewrite(&damaged, QIODevice::WriteOnly);
  rewrite.setVersion(QDataStream::Qt_6_0);
  rewrite << central << placed << frame << centre;
  return ob::sealState(kTag, 0, damaged);
}

QByteArray flipped(QByteArray bytes, qsizetype at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
  return bytes;
}

TEST_F(DockTest, DamagedOrForeignStatesChangeNothing) {
  buildDefault();
  ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Tab, left));
  const QByteArray state = manager->saveState();
  ASSERT_TRUE(manager->addDockWidget(ob::DockPlace::Left, left));
  settle();
  struct Case {
    const char* what;
    QByteArray bytes;
    int version;
  };
  const Case cases[] = {
      {"empty", QByteArray(), 0},
      {"another version", state, 1},
      {"cut short", state.left(state.size() / 2), 0},
      {"trailing bytes", state + "x", 0},
      {"not ours", QByteArray("\x00\x00\x00\x05hello", 9), 0},
      {"one byte changed", flipped(state, state.size() / 2), 0},
  };
  preview->toggleView(false);
  settle();
  const QByteArray now = manager->saveState();
  for (const Case& c : cases) {
    EXPECT_FALSE(manager->restoreState(c.bytes, c.version)) << c.what;
    EXPECT_EQ(manager->saveState(), now) << c.what;
  }
  // Half applied, then given back: the left dock had gone to the centre.
  EXPECT_FALSE(manager->restoreState(withDamagedCentre(state)));
  settle();
  EXPECT_FALSE(manager->isInCentralGroup(left));
  EXPECT_TRUE(left->isInGroup());
  EXPECT_LE(place(left).right(), place(central).left());
  EXPECT_TRUE(preview->isClosed());
  EXPECT_TRUE(manager->restoreState(state));
  EXPECT_FALSE(preview->isClosed());
  EXPECT_TRUE(manager->isInCentralGroup(left));
}

TEST_F(DockTest, WorkspacesInMemoryAndInTheSettingsFile) {
  buildDefault();
  manager->addPerspective("Default");
  preview->toggleView(false);
  manager->addPerspective("Studio");
  right->toggleView(false);
  manager->addPerspective("Atelier");
  manager->addPerspective("");
  EXPECT_EQ(manager->perspectiveNames(), (QStringList{"Atelier", "Default", "Studio"}));
  // Replacing keeps one entry of the name.
  right->toggleView(true);
  manager->addPerspective("Atelier");
  EXPECT_EQ(manager->perspectiveNames().count("Atelier"), 1);
  EXPECT_TRUE(manager->openPerspective("Default"));
  EXPECT_FALSE(preview->isClosed());
  EXPECT_TRUE(manager->openPerspective("Studio"));
  EXPECT_TRUE(preview->isClosed());
  EXPECT_FALSE(manager->openPerspective("Nowhere"));
  EXPECT_TRUE(preview->isClosed());
  manager->removePerspective("Atelier");
  manager->removePerspective("Nowhere");
  EXPECT_EQ(manager->perspectiveNames(), (QStringList{"Default", "Studio"}));

  QTemporaryDir dir;
  const QString path = dir.filePath("quillon6_uistate.ini");
  {
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue("mainWindow/Geometry", QByteArray("g"));
    manager->savePerspectives(settings);
  }
  // Saving again after a delete leaves no stale entry behind.
  manager->removePerspective("Default");
  {
    QSettings settings(path, QSettings::IniFormat);
    manager->savePerspectives(settings);
  }
  // A second run: the same docks in another manager read them back.
  window.reset();
  SetUp();
  buildDefault();
  QSettings settings(path, QSettings::IniFormat);
  manager->addPerspective("Leftover");
  manager->loadPerspectives(settings);
  EXPECT_EQ(manager->perspectiveNames(), QStringList{"Studio"});
  EXPECT_EQ(settings.value("mainWindow/Geometry").toByteArray(), QByteArray("g"));
  EXPECT_FALSE(preview->isClosed());
  EXPECT_TRUE(manager->openPerspective("Studio"));
  EXPECT_TRUE(preview->isClosed());
}

// 8. Floating docks go away with the window and come back with it.
TEST_F(DockTest, FloatingDocksHideWithTheWindow) {
  buildDefault();
  right->setFloating(true);
  log->setFloating(true);
  log->toggleView(false);
  settle();
  ASSERT_TRUE(right->isVisible());
  QList<bool> toggled;
  QObject::connect(right, &ob::DockWidget::viewToggled, [&](bool open) { toggled.append(open); });
  manager->hideManagerAndFloatingWidgets();
  settle();
  EXPECT_FALSE(manager->isVisible());
  EXPECT_FALSE(right->isVisible());
  manager->show();
  settle();
  EXPECT_TRUE(right->isVisible());
  EXPECT_TRUE(right->isFloating());
  EXPECT_FALSE(log->isVisible());
  EXPECT_TRUE(toggled.isEmpty());
  // The floating state is part of the saved arrangement.
  const QByteArray state = manager->saveState();
  right->setFloating(false);
  ASSERT_TRUE(manager->restoreState(state));
  EXPECT_TRUE(right->isFloating());
}

// A dock left floating comes back from the saved arrangement (before the
// window is on the screen) as a window like one floated now: the same flags,
// kept above the main window as its transient.
TEST_F(DockTest, RestoredFloatingDockIsAWindowLikeOneFloatedNow) {
  buildDefault();
  right->setFloating(true);
  settle();
  const QByteArray state = manager->saveState();

  // The next start: a new window restores the arrangement, then shows.
  window = std::make_unique<QMainWindow>();
  manager = new ob::DockManager();
  window->setCentralWidget(manager);
  window->resize(1200, 800);
  buildDefault(false);
  ASSERT_TRUE(manager->restoreState(state));
  show();
  ASSERT_TRUE(right->isFloating());
  ASSERT_TRUE(right->isVisible());
  left->setFloating(true);
  settle();
  ASSERT_TRUE(left->isVisible());
  ASSERT_NE(window->windowHandle(), nullptr);
  ASSERT_NE(right->windowHandle(), nullptr);
  EXPECT_EQ(right->windowFlags(), left->windowFlags());
  EXPECT_EQ(left->windowHandle()->transientParent(), window->windowHandle());
  EXPECT_EQ(right->windowHandle()->transientParent(), window->windowHandle());
  EXPECT_EQ(right->parentWidget(), left->parentWidget());
}

TEST_F(DockTest, DeletedDockLeavesTheManager) {
  buildDefault();
  delete preview;
  EXPECT_EQ(manager->findDockWidget("Preview"), nullptr);
  EXPECT_EQ(manager->dockWidgets().size(), 5);
  delete placeholder;
  EXPECT_EQ(manager->centralWidget(), nullptr);
  central->toggleView(false);
  settle();
}


}  // namespace

// The main window on a real X server (Xvfb) under openbox, run once with a
// primary screen 1499 pixels wide and once 1500 (OB_SCREEN_WIDTH says which):
// the docks open and raised by default, the first show fitting the window on
// the screen, a saved geometry larger than the screen shrunk on the first
// show, full screen and back to normal or maximised, the photo cases of
// handleViewPhoto, and the current central tab after a restart.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QProcess>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob_test/gui_fixture.h"

namespace {

using Names = std::vector<std::string>;

// The window manager answers in its own time: on a loaded machine a window
// with OpenGL panels can take tens of seconds to be shown, framed or made full
// screen. Each wait ends on the event it waits for; this is only its bound.
constexpr int kWindowManagerMs = 120 * 1000;

class Window : public ob_test::GuiFixture {
 protected:
  bool makeAppInSetUp() const override { return false; }
  ob::MainWindow* build() {
    ob::MainWindow* w = buildWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w, kWindowManagerMs));
    return w;
  }
  static bool wide() { return QGuiApplication::primaryScreen()->availableGeometry().width() >= 1500; }
  static Names openDocks(ob::MainWindow* w) {
    Names out;
    for (ob::DockWidget* d : w->dockManager()->dockWidgets()) {
      if (!d->isClosed()) out.push_back(d->title().toStdString());
    }
    return out;
  }
  // Layouts done: what a window shows after the event loop has run.
  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
  }
  // Resizes the window and waits for the window manager's answer. The widget
  // takes the new size at once, but answers to earlier requests (the fit at
  // the first exposure) may still be on their way and would size it back
  // for a moment; the wait ends when the window system's last word is this
  // width, as it is once all of them have landed.
  static bool resizeWidth(ob::MainWindow* w, int width) {
    struct LastAnswer : QObject {
      int width = -1;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize && event->spontaneous()) {
          width = static_cast<QResizeEvent*>(event)->size().width();
        }
        return false;
      }
    } answer;
    // The native window hears each answer; the widget only those that change
    // the size it already took.
    QWindow* native = w->windowHandle();
    native->installEventFilter(&answer);
    w->resize(width, w->height());
    const bool landed = QTest::qWaitFor([&] { return answer.width == width && w->width() == width; },
                                        kWindowManagerMs);
    native->removeEventFilter(&answer);
    return landed;
  }
  // Docks whose content the user sees: open and the current tab of the group.
  static Names seenDocks(ob::MainWindow* w) {
    Names out;
    for (ob::DockWidget* d : w->dockManager()->dockWidgets()) {
      if (d->content() != nullptr && d->content()->isVisible()) out.push_back(d->title().toStdString());
    }
    return out;
  }
};

TEST_F(Window, DefaultArrangementFollowsTheScreenWidth) {
  const char* expected = std::getenv("OB_SCREEN_WIDTH");
  ASSERT_NE(expected, nullptr);
  ob::MainWindow* w = build();
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), std::atoi(expected));
  if (wide()) {
    EXPECT_EQ(openDocks(w), (Names{"Camera Controls", "Cameras", "Dashboard", "Filmstrip", "Live View 1", "Loupe 1",
                                   "Network", "Photos", "Preview"}));
    EXPECT_EQ(seenDocks(w), (Names{"Camera Controls", "Dashboard", "Filmstrip", "Loupe 1"}));
  } else {
    EXPECT_EQ(openDocks(w),
              (Names{"Camera Controls", "Cameras", "Dashboard", "Filmstrip", "Network", "Photos", "Preview"}));
    EXPECT_EQ(seenDocks(w), (Names{"Camera Controls", "Dashboard", "Filmstrip"}));
  }
  // The first show fits the window, at its minimum at least, on the screen.
  const QRect available = w->screen()->availableGeometry();
  EXPECT_TRUE(available.contains(w->frameGeometry())) << "frame within the screen";
  const QSize hint = w->minimumSizeHint().boundedTo(available.size());
  EXPECT_GE(w->width(), hint.width() - (w->frameGeometry().width() - w->width()));
  EXPECT_GE(w->height(), hint.height() - (w->frameGeometry().height() - w->height()));
}

TEST_F(Window, OversizedSavedGeometryShrinksOnTheFirstShow) {
  {
    // What a close on a larger monitor wrote.
    ob::MainWindow* first = build();
    first->resize(3000, 2400);
    const QByteArray geometry = first->saveGeometry();
    const QString path = first->uiStatePath();
    app_.reset();
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue("mainWindow/Geometry", geometry);
  }
  ob::MainWindow* w = build();
  const QRect available = w->screen()->availableGeometry();
  // The frame arrives with the window manager's answer: cut to the screen and
  // moved onto it where the saved position would leave it hanging off the edge.
  EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(w->frameGeometry()); }, kWindowManagerMs))
      << "frame " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
      << w->frameGeometry().width() << "x" << w->frameGeometry().height();
}

TEST_F(Window, FullScreenReturnsToWhatTheWindowWas) {
  ob::MainWindow* w = build();
  std::vector<std::string> messages;
  QObject::connect(app_.get(), &ob::GUIApplication::statusMessage, [&](const char* m) { messages.push_back(m); });

  w->exitFullScreen();
  EXPECT_FALSE(w->isFullScreen()) << "Esc on a normal window does nothing";
  EXPECT_FALSE(w->isMaximized());

  w->toggleFullScreen();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->isFullScreen(); }, kWindowManagerMs));
  EXPECT_EQ(messages, Names{"Press ESC to exit full screen"});
  w->toggleFullScreen();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isFullScreen(); }, kWindowManagerMs));
  EXPECT_FALSE(w->isMaximized()) << "normal before, normal after";

  w->showMaximized();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->isMaximized(); }, kWindowManagerMs));
  w->toggleFullScreen();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w->isFullScreen(); }, kWindowManagerMs));
  w->exitFullScreen();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isFullScreen() && w->isMaximized(); }, kWindowManagerMs))
      << "maximised before, maximised after";
}

TEST_F(Window, ViewingAPhotoTakesOnlyImagesAndKeepsAClosedPreviewClosed) {
  ob::MainWindow* w = build();
  exec("INSERT INTO photos (id, uuid, is_image) VALUES (1, 'image', 1);"
       "INSERT INTO photos (id, uuid, is_image) VALUES (2, 'video', 0);");
  for (const int64_t id : {int64_t(0), int64_t(-1), int64_t(2), int64_t(77)}) {
    SCOPED_TRACE(id);
    w->handleViewPhoto(ob::PhotoId(id));
    EXPECT_EQ(w->preview()->photo(), ob::PhotoId());
  }
  ob::DockWidget* preview = w->findDock("Preview");
  preview->toggleView(false);
  w->handleViewPhoto(ob::PhotoId(1));
  EXPECT_EQ(w->preview()->photo(), ob::PhotoId(1));
  EXPECT_TRUE(preview->isClosed());

  preview->toggleView(true);
  w->findDock("Dashboard")->raiseDock();
  w->handleViewPhoto(ob::PhotoId(1));
  EXPECT_TRUE(w->preview()->isVisible()) << "an open preview is raised";
}

// The central group's tab that was current when the window closed is current
// again after a restart, while the photo viewed then comes back into the
// preview behind it.
TEST_F(Window, CurrentCentralTabSurvivesARestart) {
  {
    ob::MainWindow* first = build();
    exec("INSERT INTO photos (id, uuid, is_image) VALUES (1, 'image', 1);");
    first->handleViewPhoto(ob::PhotoId(1));
    first->findDock("Photos")->raiseDock();
    settle();
    ASSERT_TRUE(first->findDock("Photos")->content()->isVisible());
    first->close();  // saves the arrangement and the viewed photo
    app_.reset();
  }
  ob::MainWindow* w = build();
  settle();
  EXPECT_EQ(w->preview()->photo(), ob::PhotoId(1)) << "the viewed photo is back in the preview";
  const Names seen = seenDocks(w);
  const auto shown = [&seen](const char* title) { return std::find(seen.begin(), seen.end(), title) != seen.end(); };
  EXPECT_TRUE(shown("Photos") && !shown("Preview")) << "the current tabs after the restart: " << testing::PrintToString(seen);
  // OB_GRAB=<file> keeps a picture of the window after the restart.
  if (const char* grab = std::getenv("OB_GRAB")) w->grab().save(QString::fromLocal8Bit(grab));
}

// The client windows from bottom to top, as the window manager stacks them.
std::vector<WId> stacking_order() {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  std::vector<WId> out;
  if (!xprop.waitForFinished(30000)) return out;
  const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
  const qsizetype hash = text.indexOf(QLatin1Char('#'));
  if (hash < 0) return out;
  for (const QString& id : text.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const WId value = id.trimmed().toULongLong(&ok, 16);
    if (ok) out.push_back(value);
  }
  return out;
}

bool above(WId top, WId bottom) {
  const std::vector<WId> order = stacking_order();
  const auto t = std::find(order.begin(), order.end(), top);
  const auto b = std::find(order.begin(), order.end(), bottom);
  return t != order.end() && b != order.end() && t > b;
}

// A panel left floating comes back in front of the window after a restart.
TEST_F(Window, FloatingPanelComesBackInFrontOfTheWindow) {
  {
    ob::MainWindow* first = build();
    ob::DockWidget* session = first->findDock("Session");
    session->toggleView(true);
    session->setFloating(true);
    session->move(first->geometry().center() - QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(session, kWindowManagerMs));
    first->close();  // saves the arrangement
    app_.reset();
  }
  ob::MainWindow* w = build();
  ob::DockWidget* session = w->findDock("Session");
  ASSERT_TRUE(session->isFloating());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(session, kWindowManagerMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return above(session->winId(), w->winId()); }, kWindowManagerMs))
      << "the floating panel stays behind the window";
  EXPECT_TRUE(session->content()->isVisible()) << "a blank floating panel";

  // A panel floated now, to compare with.
  ob::DockWidget* fresh = w->findDock("Presets");
  fresh->toggleView(true);
  fresh->setFloating(true);
  fresh->move(w->geometry().center() - QPoint(300, 100));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fresh, kWindowManagerMs));
  // A click into the window (the panel active before it) raises the window;
  // the panel stays above it, as one floated in this session does.
  session->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(session, kWindowManagerMs));
  const QRect frame = w->frameGeometry();
  const QPoint spot = frame.topLeft() + QPoint(frame.width() - 40, frame.height() - 40);
  ASSERT_FALSE(session->frameGeometry().contains(spot) || fresh->frameGeometry().contains(spot));
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(spot.x()),
                                                        QString::number(spot.y()), QStringLiteral("click"),
                                                        QStringLiteral("1")}),
            0);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWindowManagerMs));
  EXPECT_TRUE(above(session->winId(), w->winId())) << "the restored panel fell behind the window";
  EXPECT_TRUE(above(fresh->winId(), w->winId())) << "the panel floated now fell behind the window";
  EXPECT_EQ(session->windowFlags(), fresh->windowFlags());
  EXPECT_EQ(session->windowHandle()->transientParent(), w->windowHandle());
}

// Showing a panel never widens the window: a group is as wide as its widest
// tab from the start, with the style sheet's sizes even for panels never shown,
// and on a narrow screen, where the group right of the centre starts closed,
// the window is placed with room for it. Each panel is shown from the View
// menu or by its command, and is seen where it opens.
TEST_F(Window, ShowingPanelsKeepsTheWindowWidth) {
  ob::MainWindow* w = build();
  const int width = w->width();
  struct Case {
    const char* title;
    bool fromMenu;
  };
  const Case cases[] = {
      {"Cameras", false},      {"Photos", true},        {"Network", false},        {"Preview", true},
      {"Live View 1", true},   {"Live View 2", false},  {"Loupe 2", true},         {"Session", false},
      {"Trigger Controls", true}, {"Presets", false},   {"Script Controls", true}, {"Barcodes", true},
      {"Backup", false},       {"Log", true},           {"Loupe 1", false},        {"Live View 4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ob::DockWidget* dock = w->findDock(c.title);
    ASSERT_NE(dock, nullptr);
    // The View menu's entry of an open dock closes it.
    if (c.fromMenu && dock->isClosed()) {
      dock->toggleViewAction()->trigger();
    } else {
      w->showDock(dock);
    }
    settle();
    EXPECT_EQ(w->width(), width);
    EXPECT_LE(w->minimumSizeHint().width(), width);
    EXPECT_TRUE(dock->content()->isVisible()) << "shown but not seen";
    EXPECT_FALSE(dock->isFloating());
  }
  // The right-hand group holds its panels: Live View 1 opened beside the centre.
  ob::DockWidget* live = w->findDock("Live View 1");
  EXPECT_FALSE(w->dockManager()->isInCentralGroup(live));

  // A reset window is placed as at the start, with the same room.
  w->handleResetLayout();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        settle();
        return w->width() == width;
      },
      kWindowManagerMs))
      << w->width() << " after the reset, " << width << " at the start";
  w->showDock(live);
  settle();
  EXPECT_EQ(w->width(), width) << "Live View 1 after the reset";
  EXPECT_FALSE(w->dockManager()->isInCentralGroup(live));
}

// A window made as narrow as it goes with the right-hand group closed has no
// room for that group: a panel of it opens as a tab of the central group.
TEST_F(Window, PanelWithoutRoomOpensInTheCentralGroup) {
  ob::MainWindow* w = build();
  for (const char* title : {"Presets", "Session", "Trigger Controls", "Script Controls", "Loupe 1", "Loupe 2",
                            "Live View 1", "Live View 2", "Live View 3", "Live View 4"}) {
    w->findDock(title)->toggleView(false);
  }
  settle();
  // Closed, the group gives its width back: the window can be made narrower.
  const int least = w->minimumSizeHint().width();
  EXPECT_EQ(w->minimumSize().width(), least);
  ASSERT_GT(w->width(), least) << "placed with room for the closed group";
  ASSERT_TRUE(resizeWidth(w, least)) << w->width() << " for " << least << ", least " << w->minimumSize().width();

  ob::DockWidget* live = w->findDock("Live View 1");
  live->toggleViewAction()->trigger();
  settle();
  EXPECT_EQ(w->width(), least);
  EXPECT_TRUE(w->dockManager()->isInCentralGroup(live));
  EXPECT_TRUE(live->content()->isVisible()) << "shown but not seen";
}

}  // namespace

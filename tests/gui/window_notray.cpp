// A start minimised to the tray (the option, or -m) on an X server under
// openbox where no tray runs: the window shows minimised, reachable from the
// desktop, and says why in the log; closing it ends the program instead of
// hiding it where nothing could bring it back. It used to be hidden with no
// window, no icon and nothing in the log. The View menu's entry to the tray
// minimises it the same way: it used to hide the window for good.
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWindow>

#include "ob/app/app_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"

namespace {

class NoTray : public ob_test::GuiFixture {};

TEST_F(NoTray, AStartMinimisedShowsTheWindowMinimisedAndACloseEndsTheRun) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "this display has a tray";
  ob::AppContext().options().startMinimised = true;
  ob_test::LogCapture log;
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible()) << "hidden with no tray to bring it back";
  ASSERT_NE(window->windowHandle(), nullptr);
  // The window manager takes it as a window of the desktop, then iconifies it.
  EXPECT_TRUE(QTest::qWaitFor(
      [window] { return window->isMinimized() && window->windowHandle()->visibility() == QWindow::Minimized; }, 10000))
      << window->windowHandle()->visibility();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(log.count("no system tray is running: the window starts minimised instead of hidden in the tray"), 1u);

  QCloseEvent close;
  QCoreApplication::sendEvent(window, &close);
  EXPECT_TRUE(close.isAccepted()) << "the close was turned into a hide";
  EXPECT_EQ(log.count("hiding main window"), 0u);
  EXPECT_TRUE(app_->quitRequested());
}

TEST_F(NoTray, TheMenuEntryToTheTrayMinimisesTheWindowAndSaysWhy) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "this display has a tray";
  ob_test::LogCapture log;
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->windowHandle(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
  auto* entry = window->findChild<QAction*>(QStringLiteral("actionMinimiseToSystemTray"));
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  EXPECT_TRUE(window->isVisible()) << "hidden with no tray to bring it back";
  EXPECT_TRUE(QTest::qWaitFor(
      [window] { return window->isMinimized() && window->windowHandle()->visibility() == QWindow::Minimized; }, 10000))
      << window->windowHandle()->visibility();
  EXPECT_EQ(log.count("no system tray is running: the window is minimised instead of hidden in the tray"), 1u);
  // Brought back from the desktop's list, it is the window it was.
  window->showNormal();
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
  EXPECT_FALSE(window->isMinimized());
}

}  // namespace

// The windowed application beside a running system tray (trayer on Xvfb under
// openbox, see with_tray.sh), where its tray icon is a real embedded window:
// a run whose loop ends with an error shows the error dialog, and closing it
// ends the run and then the application without a crash. The icon used to go
// as the application's child in ~QObject, after ~QApplication had taken the
// platform down, and crashed there every time.
#include <gtest/gtest.h>

#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include "ob/gui/gui_application.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/modal_answer.h"

namespace {

class Tray : public ob_test::GuiFixture {
 protected:
  bool makeAppInSetUp() const override { return false; }
};

TEST_F(Tray, ClosingTheErrorDialogOfAFailedRunEndsTheApplicationCleanly) {
  makeApp();
  // The tray announces itself a moment after it starts.
  ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 30000))
      << "no system tray on this display";
  app_->setTickFunction(&quietTick, nullptr);
  QString shown;
  QTimer::singleShot(0, app_.get(), [this, &shown] {
    // The icon is in the tray before the run fails.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return app_->trayIcon() != nullptr && app_->trayIcon()->geometry().isValid(); }, 10000));
    ob_test::answer_next_modal(
        [&shown](QWidget* modal) {
          shown = modal->objectName();
          QTest::keyClick(modal, Qt::Key_Escape);
        },
        30000);
    QCoreApplication::exit(7);
  });
  EXPECT_EQ(app_->run(), 7);
  EXPECT_EQ(shown, "ErrorDialog");
  ASSERT_NE(app_->trayIcon(), nullptr);
  EXPECT_TRUE(app_->trayIcon()->geometry().isValid()) << "the icon was embedded in the tray";
  app_.reset();  // crashed here
}

}  // namespace

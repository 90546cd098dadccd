// The windowed run's first tick: the auto-scan warning when both options are
// on (its box turns the warning off), then the due notice, whose answer is
// recorded in the options; neither comes when not wanted or not due. Each is
// modal for the operator but the tick returns at once and goes on ticking
// while it is up, and a quit that takes it down records no answer.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "ob/app/app_logic.h"
#include "ob/gui/gui_dialog_notice.h"
#include "ob/gui/gui_dialog_warning.h"
#include "ob_test/gui_fixture.h"

namespace {

// The first call is the first tick; later ones report nothing (or the quit
// bit once it is asked for).
int g_ticks = 0;
bool g_quit = false;
uint32_t first_tick(void*, int64_t, uint8_t) {
  if (g_quit) return static_cast<uint32_t>(ob::APPCHANGE_Quit);
  return g_ticks++ == 0 ? static_cast<uint32_t>(ob::APPCHANGE_FirstTick) : 0u;
}

class FirstTickDialogs : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    g_quit = false;
    app_->setTickFunction(&first_tick, nullptr);
    ASSERT_TRUE(app_->build());
    ob::Notice& notice = ctx().notice();
    notice.id = "n1";
    notice.title = "Maintenance";
    notice.start = "2020-01-01";
    notice.end = "2099-12-31";
  }
  // The first tick; it returns with its dialog (if any) up.
  void firstTick() {
    g_ticks = 0;
    app_->handleUpdate();
  }
  // The modal dialog up now, events processed for up to `ms` until one is.
  static QWidget* modalUp(int ms = 2000) {
    return QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, ms)
               ? QApplication::activeModalWidget()
               : nullptr;
  }
  // The dialogs the first tick shows, in order, each answered by `answers`
  // once it is up.
  QStringList tickAnswering(std::vector<std::function<void(QWidget*)>> answers) {
    QStringList shown;
    firstTick();
    for (const auto& answer : answers) {
      QWidget* modal = modalUp(500);
      if (modal == nullptr) break;
      shown << modal->metaObject()->className();
      answer(modal);
      QCoreApplication::processEvents();
    }
    // Nothing more comes after the last answer.
    if (QWidget* extra = modalUp(200)) {
      shown << extra->metaObject()->className();
      qobject_cast<QDialog*>(extra)->reject();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown;
  }
};

void tick_box_and_close(QWidget* d) {
  for (QCheckBox* box : d->findChildren<QCheckBox*>()) box->click();
  d->close();
}

TEST_F(FirstTickDialogs, WarningThenNoticeEachRecordedInTheOptions) {
  ob::Options& options = ctx().options();
  options.autoScanBarcode = true;
  options.showAutoScanBarcodeWarning = true;
  ctx().notice().present = true;
  const QStringList shown = tickAnswering({tick_box_and_close, [](QWidget* d) {
                                             d->findChild<QCheckBox*>("check_Dismiss")->click();
                                             d->findChild<QPushButton*>("button_Later")->click();
                                           }});
  EXPECT_EQ(shown, (QStringList{"ob::WarningDialog", "ob::NoticeDialog"}));
  EXPECT_FALSE(options.showAutoScanBarcodeWarning);
  EXPECT_TRUE(options.autoScanBarcode);
  EXPECT_STREQ(options.noticeID.c_str(), "n1");
  EXPECT_TRUE(options.noticeDismissed);
  EXPECT_FALSE(options.noticeShownDate.empty()) << "remind later notes the day";
}

TEST_F(FirstTickDialogs, NothingWhenNotWantedOrNotDue) {
  const struct {
    bool autoScan;
    bool warn;
    bool notice;
    QStringList shown;
  } cases[] = {
      {true, false, false, {}},
      {false, true, false, {}},
      {false, false, true, {"ob::NoticeDialog"}},
      {true, true, false, {"ob::WarningDialog"}},
  };
  for (const auto& c : cases) {
    ob::Options& options = ctx().options();
    options.autoScanBarcode = c.autoScan;
    options.showAutoScanBarcodeWarning = c.warn;
    options.noticeID = String();
    options.noticeDismissed = false;
    ctx().notice().present = c.notice;
    const QStringList shown = tickAnswering({[](QWidget* d) { d->close(); }});
    EXPECT_EQ(shown, c.shown) << c.autoScan << c.warn << c.notice;
    // Closed without a tick: the warning stays wanted.
    EXPECT_EQ(options.showAutoScanBarcodeWarning, c.warn);
  }
}

}  // namespace

namespace {

// The fault this guards: the dialogs ran their own loop inside the tick, and
// the tick timer does not fire again while its own slot runs, so until the
// operator answered no tick ran (no API answer, no grid, no stop signal).
TEST_F(FirstTickDialogs, TheTickGoesOnWhileADialogIsUpAndAQuitTakesItDownUnanswered) {
  ob::Options& options = ctx().options();
  options.autoScanBarcode = true;
  options.showAutoScanBarcodeWarning = true;
  ctx().notice().present = true;
  int ticks = 0;
  QObject::connect(app_.get(), &ob::GUIApplication::tick, app_.get(), [&ticks] { ++ticks; });
  firstTick();
  QWidget* warning = QApplication::activeModalWidget();
  ASSERT_NE(warning, nullptr) << "the tick returned with the warning up";
  EXPECT_STREQ(warning->metaObject()->className(), "ob::WarningDialog");
  EXPECT_TRUE(warning->isVisible());
  EXPECT_EQ(ticks, 1);
  // The timer's own ticks run while it is up.
  EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 4; }, 5000)) << ticks;
  EXPECT_EQ(QApplication::activeModalWidget(), warning);

  // The box ticked, then the run is stopped before anyone closes it: the
  // window goes with its dialogs, no notice follows, nothing is recorded.
  for (QCheckBox* box : warning->findChildren<QCheckBox*>()) box->click();
  QPointer<QWidget> watched = warning;
  g_quit = true;
  app_->handleUpdate();
  EXPECT_TRUE(app_->quitRequested());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  app_->handleQuit();
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(options.showAutoScanBarcodeWarning);
  EXPECT_TRUE(options.noticeID.empty());
}

}  // namespace

// The windowed run's first tick: the auto-scan warning when both options are
// on (its box turns the warning off), then the due notice, whose answer is
// recorded in the options; neither comes when not wanted or not due.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "ob/app/app_logic.h"
#include "ob/gui/gui_dialog_notice.h"
#include "ob/gui/gui_dialog_warning.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/modal_answer.h"

namespace {

// The first call is the first tick; the ticks the dialogs' own event loops
// run meanwhile report nothing.
int g_ticks = 0;
uint32_t first_tick(void*, int64_t, uint8_t) { return g_ticks++ == 0 ? static_cast<uint32_t>(ob::APPCHANGE_FirstTick) : 0u; }

class FirstTickDialogs : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    app_->setTickFunction(&first_tick, nullptr);
    ASSERT_TRUE(app_->build());
    ob::Notice& notice = ctx().notice();
    notice.id = "n1";
    notice.title = "Maintenance";
    notice.start = "2020-01-01";
    notice.end = "2099-12-31";
  }
  // The dialogs the tick shows, in order, each answered by `answers`. A
  // watch still waiting when the tick is over gives up on its own.
  QStringList tickAnswering(std::vector<std::function<void(QWidget*)>> answers) {
    struct State {
      QStringList shown;
      std::vector<std::function<void(QWidget*)>> answers;
      std::function<void()> watch;
    };
    auto state = std::make_shared<State>();
    state->answers = std::move(answers);
    std::weak_ptr<State> weak = state;
    state->watch = [weak] {
      ob_test::answer_next_modal(
          [weak](QWidget* modal) {
            const std::shared_ptr<State> st = weak.lock();
            if (!st || st->answers.empty()) return;
            st->shown << modal->metaObject()->className();
            const auto answer = st->answers.front();
            st->answers.erase(st->answers.begin());
            st->watch();  // for the one after, before this one's loop ends
            answer(modal);
          },
          1000);
    };
    state->watch();
    g_ticks = 0;
    app_->handleUpdate();
    QCoreApplication::processEvents();
    const QStringList shown = state->shown;
    state->watch = nullptr;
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

// The main window's dialog commands: Check for Update opens one update
// dialog at a time (a second request brings the open one forward), a closed
// one goes away; the Notice command shows the current notice as a viewer.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "ob/gui/gui_dialog_notice.h"
#include "ob/gui/gui_dialog_update.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/modal_answer.h"
#include "ob_test/wait_until.h"

namespace {

uint32_t quiet_tick(void*, int64_t, uint8_t) { return 0; }

class DialogCommands : public ob_test::GuiFixture {
 protected:
  ob::MainWindow* build() {
    app_->setTickFunction(&quiet_tick, nullptr);
    EXPECT_TRUE(app_->build());
    return app_->mainWindow();
  }
  static QList<ob::UpdateDialog*> updateDialogs(ob::MainWindow* w) {
    return w->findChildren<ob::UpdateDialog*>(QString(), Qt::FindDirectChildrenOnly);
  }
};

TEST_F(DialogCommands, OneUpdateDialogAtATime) {
  ob::MainWindow* w = build();
  w->checkUpdateManual();
  ASSERT_EQ(updateDialogs(w).size(), 1);
  ob::UpdateDialog* first = updateDialogs(w)[0];
  EXPECT_TRUE(first->isVisible());
  w->checkUpdate();
  EXPECT_EQ(updateDialogs(w), QList<ob::UpdateDialog*>{first});
  // The check without a feed address ends in the failure page.
  EXPECT_TRUE(ob_test::wait_until([&] {
    QCoreApplication::processEvents();
    return first->page() == ob::UpdateDialog::PageError;
  }));
  first->findChild<QPushButton*>("button_Error_Close")->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(updateDialogs(w).isEmpty()) << "a closed update dialog is deleted";
  w->checkUpdate();
  ASSERT_EQ(updateDialogs(w).size(), 1);
  EXPECT_TRUE(updateDialogs(w)[0]->isVisible());
  updateDialogs(w)[0]->findChild<QPushButton*>("button_Checking_Cancel")->click();
}

TEST_F(DialogCommands, NoticeCommandShowsAViewer) {
  ob::MainWindow* w = build();
  ctx().notice().title = "Maintenance";
  ctx().notice().link = "https://orbelle.example/n";
  QString title;
  bool box = true;
  QString left;
  ob_test::answer_next_modal([&](QWidget* modal) {
    auto* dialog = qobject_cast<ob::NoticeDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    box = !dialog->findChild<QCheckBox*>("check_Dismiss")->isHidden();
    auto* close = dialog->findChild<QPushButton*>("button_Later");
    left = close->text();
    close->click();
  });
  w->showNotice();
  EXPECT_EQ(title, "Maintenance");
  EXPECT_FALSE(box);
  EXPECT_EQ(left, "Close");
}

}  // namespace

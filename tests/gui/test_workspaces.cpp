// Workspaces and the UI state file on the offscreen platform: the submenu
// and "Delete Workspace ..." on a first start, saving (also over an existing
// name and over "Default"), deleting the last one, cancelled and empty
// prompts, "Reset Workspace" returning to the built-in arrangement, and the
// close: hidden without a write when started minimised, otherwise the three
// keys and the workspaces written, with the selected and viewed photos noted.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QSettings>
#include <string>
#include <vector>

#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/modal_answer.h"

namespace {

using Names = std::vector<std::string>;

// Drives a main window built afresh for each test through the same calls and menu actions an
// operator uses. The save and delete helpers register an answer for the next modal prompt and then
// make the call that opens it, so a test reads the outcome as soon as the helper returns. That
// outcome is read back from the workspace submenu, the docks, the options and, after a close, the
// state file. The tests share the window pointer and the fixture's context, whose options some of
// them change before closing.
class Workspaces : public ob_test::GuiFixture {
 protected:
  // A fatal failure here keeps the test body from running, so the tests use `w_` without checking
  // it.
  void SetUp() override {
    GuiFixture::SetUp();
    w_ = buildWindow();
    ASSERT_NE(w_, nullptr);
  }
  // Lists the entries in menu order with a separator as "-", so one comparison covers names, order
  // and grouping.
  Names submenu() const {
    Names out;
    for (const QAction* a : w_->switchWorkspaceMenu()->actions()) {
      out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    }
    return out;
  }
  bool deleteEnabled() const { return w_->findChild<QAction*>("actionDeleteLayout")->isEnabled(); }
  // Saves through the prompt, typing `name` (or cancelling when null).
  void saveAs(const char* name) {
    // Registered before `saveLayout`, because the prompt is answered while that call is still
    // running.
    ob_test::answer_next_modal([name](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      // A failed ASSERT leaves only this lambda; the test itself carries on.
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save Workspace"));
      EXPECT_EQ(dialog->labelText(), QStringLiteral("Specify name for new workspace:"));
      if (name == nullptr) {
        dialog->reject();
      } else {
        dialog->setTextValue(QString::fromUtf8(name));
        dialog->accept();
      }
    });
    w_->saveLayout();
  }
  // Deletes through the prompt; the offered names are returned.
  QStringList deleteChoosing(const char* name) {
    QStringList offered;
    // `offered` is filled by reference while `deleteLayout` runs, so it is read only after that
    // call.
    ob_test::answer_next_modal([name, &offered](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      offered = dialog->comboBoxItems();
      dialog->setTextValue(QString::fromUtf8(name));
      dialog->accept();
    });
    w_->deleteLayout();
    return offered;
  }

  ob::MainWindow* w_ = nullptr;
};

TEST_F(Workspaces, FirstStartOffersOnlyTheDefault) {
  EXPECT_EQ(submenu(), (Names{"Default", "-"}));
  EXPECT_FALSE(w_->switchWorkspaceAction()->isEnabled());
  EXPECT_FALSE(deleteEnabled());
  EXPECT_EQ(w_->switchWorkspaceMenu()->actions().first()->data().toString(), QStringLiteral("Default"));
}

TEST_F(Workspaces, SavingAndDeletingFollowTheMenu) {
  saveAs(nullptr);
  saveAs("");
  EXPECT_EQ(submenu(), (Names{"Default", "-"})) << "cancelled or empty: nothing";

  saveAs("Studio");
  EXPECT_EQ(submenu(), (Names{"Default", "-", "Studio"}));
  EXPECT_TRUE(w_->switchWorkspaceAction()->isEnabled());
  EXPECT_TRUE(deleteEnabled());
  saveAs("Studio");
  // The leading space makes this a second name, and it sorts first because a space comes before
  // "S".
  saveAs(" Studio");
  EXPECT_EQ(submenu(), (Names{"Default", "-", " Studio", "Studio"})) << "replaced once; names are not trimmed";

  EXPECT_EQ(deleteChoosing(" Studio"), (QStringList{" Studio", "Studio"})) << "Default is never offered";
  EXPECT_EQ(deleteChoosing("Studio"), QStringList{"Studio"});
  EXPECT_EQ(submenu(), (Names{"Default", "-"}));
  EXPECT_FALSE(w_->switchWorkspaceAction()->isEnabled());
  EXPECT_FALSE(deleteEnabled());
}

TEST_F(Workspaces, SwitchingAndResettingOpenTheirArrangements) {
  ob::DockManager* docks = w_->dockManager();
  // Taken before any dock is touched: if both states were equal, the switching checks below would
  // prove nothing.
  const QByteArray built = docks->saveState();
  w_->findDock("Log")->toggleView(true);
  w_->findDock("Dashboard")->toggleView(false);
  saveAs("Studio");
  const QByteArray studio = docks->saveState();
  ASSERT_NE(studio, built);

  int resets = 0;
  QObject::connect(w_, &ob::MainWindow::layoutReset, [&] { ++resets; });
  // Full screen first, so that the reset has something to leave.
  w_->showFullScreen();
  w_->handleResetLayout();
  EXPECT_FALSE(w_->isFullScreen());
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(w_->findDock("Log")->isClosed());
  EXPECT_FALSE(w_->findDock("Dashboard")->isClosed());
  EXPECT_EQ(w_->size(), w_->minimumSizeHint());

  // Saved names follow "Default" and the separator, so the last action is the only saved one.
  w_->switchWorkspaceMenu()->actions().last()->trigger();  // Studio
  EXPECT_FALSE(w_->findDock("Log")->isClosed());
  EXPECT_TRUE(w_->findDock("Dashboard")->isClosed());

  // "Default" saved by the user stands for the rest of the run.
  saveAs("Default");
  EXPECT_EQ(submenu(), (Names{"Default", "-", "Studio"}));
  // The "Default" just saved has Log open, while the built-in arrangement has it closed. Log
  // coming back after the reset therefore shows that the saved one was used.
  w_->findDock("Log")->toggleView(false);
  w_->handleResetLayout();
  EXPECT_FALSE(w_->findDock("Log")->isClosed());
}

TEST_F(Workspaces, CloseWhenStartedMinimisedHidesAndWritesNothing) {
  // Set after the window was built, so the close has to read the option at that moment.
  ctx().options().startMinimised = true;
  ob_test::LogCapture log;
  // `close` returns false when the close event is refused: the window hides but is not closed.
  EXPECT_FALSE(w_->close());
  EXPECT_FALSE(w_->isVisible());
  EXPECT_TRUE(log.has("hiding main window"));
  EXPECT_FALSE(QFile::exists(w_->uiStatePath()));
  EXPECT_NE(app_->mainWindow(), nullptr) << "still running in the tray";
}

TEST_F(Workspaces, NormalCloseWritesTheStateAndNotesThePhotos) {
  // Two photos with different uuids, so that mixing up selected and viewed would show.
  exec("INSERT INTO photos (id, uuid, is_image) VALUES (1, 'uuid-one', 1);"
       "INSERT INTO photos (id, uuid, is_image) VALUES (2, 'uuid-two', 1);");
  // Stale values make a close that leaves the options untouched fail.
  ctx().options().selectedPhotoUuid = String("stale");
  ctx().options().viewedPhotoUuid = String("stale");
  app_->actions()->selectPhoto(ob::PhotoId(1));
  w_->handleViewPhoto(ob::PhotoId(2));
  saveAs("Studio");
  const QString path = w_->uiStatePath();
  EXPECT_TRUE(path.endsWith(QStringLiteral("/Quillon 6/quillon6_uistate.ini"))) << path.toStdString();
  ob_test::LogCapture log;
  EXPECT_TRUE(w_->close());
  EXPECT_TRUE(log.has("workspace state saved to: " + path.toStdString()));
  EXPECT_STREQ(ctx().options().selectedPhotoUuid.c_str(), "uuid-one");
  EXPECT_STREQ(ctx().options().viewedPhotoUuid.c_str(), "uuid-two");

  // Opened only after the close, so it reads what was written.
  QSettings settings(path, QSettings::IniFormat);
  for (const char* key : {"mainWindow/Geometry", "mainWindow/State", "mainWindow/DockingState"}) {
    // A missing key also gives an empty array, so this covers absent and empty alike.
    EXPECT_FALSE(settings.value(QString::fromLatin1(key)).toByteArray().isEmpty()) << key;
  }
  // A fresh manager without docks knows only the names in the file. The test saved just "Studio",
  // so "Default" was written without being asked for.
  ob::DockManager reread;
  reread.loadPerspectives(settings);
  EXPECT_EQ(reread.perspectiveNames(), (QStringList{"Default", "Studio"}));
}

TEST_F(Workspaces, CloseWithNothingSelectedEmptiesThePhotoOptions) {
  ctx().options().selectedPhotoUuid = String("stale");
  ctx().options().viewedPhotoUuid = String("stale");
  EXPECT_TRUE(w_->close());
  EXPECT_TRUE(string_is_empty(ctx().options().selectedPhotoUuid));
  EXPECT_TRUE(string_is_empty(ctx().options().viewedPhotoUuid));
}

}  // namespace

// The backup panel in the test main window: which photos it lists and how it
// counts them, its two commands at the recording grid, the backup folder
// applied once when typing is finished (not with every keystroke), the option
// widgets left alone while the options stand still, and Browse opening only
// a folder (a missing one is made first, a file is refused).
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "ob/app/app_context.h"
#include "ob/app/app_qtconvert.h"
#include "ob/app/app_shell.h"
#include "ob/grid/grid_commands.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_backup.h"
#include "ob/gui/gui_photomenu.h"
#include "ob/gui/gui_photomodel.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/prompt_recorder.h"

namespace {

using Lines = std::vector<std::string>;

class BackupPanel : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    exec(""
         "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1');");
    ob::shell_set_opener(&BackupPanel::record, this);
  }
  void TearDown() override {
    ob::shell_set_opener(nullptr, nullptr);
    GuiFixture::TearDown();
  }
  static void record(void* user, const std::vector<std::string>& argv) {
    static_cast<BackupPanel*>(user)->opened_.push_back(argv);
  }
  // One photo row; the defaults make a photo the panel lists.
  void photo(int id, const std::string& status = "Pending", const std::string& location = "Local Disk",
             int hidden = 0, int saved = 1) {
    exec("INSERT INTO photos(id, uuid, name, computed_name, camera_id, location, backup_status, is_hidden, is_saved,"
         " is_image, date_added) VALUES (" +
         std::to_string(id) + ", 'p" + std::to_string(id) + "', 'IMG_" + std::to_string(id) + ".JPG', '', 1, '" +
         location + "', '" + status + "', " + std::to_string(hidden) + ", " + std::to_string(saved) +
         ", 1, '2026-01-02 03:04:" + std::to_string(10 + id) + "');");
  }
  ob::BackupWidget* panel() {
    // The rows written so far are read by the models as they are built.
    if (window_ == nullptr) {
      dispatch();
      window_ = buildWindow();
    }
    dispatch();
    return window_->findChild<ob::BackupWidget*>();
  }
  QString status() { return panel()->findChild<QLabel*>("label_status")->text(); }
  QLineEdit* pathEdit() { return panel()->findChild<QLineEdit*>("text_backupPath"); }
  static ob::Options& options() { return ob::AppContext().options(); }
  static int64_t stamp() { return options().changeStamp.counter.load(); }
  // The visible columns' headers in visual order, then each row's texts.
  Lines rows() {
    Lines out;
    QTableView* table = panel()->table();
    QHeaderView* header = table->horizontalHeader();
    QAbstractItemModel* m = table->model();
    for (int r = -1; r < m->rowCount(); ++r) {
      std::string line;
      for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        if (header->isSectionHidden(c)) continue;
        const QString cell = r < 0 ? m->headerData(c, Qt::Horizontal).toString() : m->index(r, c).data().toString();
        line += (line.empty() ? "" : "|") + cell.toStdString();
      }
      out.push_back(line);
    }
    return out;
  }

  ob::MainWindow* window_ = nullptr;
  std::vector<std::vector<std::string>> opened_;
};

TEST_F(BackupPanel, ListsOnlyPhotosTakingPartInBackup) {
  photo(1, "Pending");
  photo(2, "In Progress", "Camera");
  photo(3, "Complete");
  photo(4, "None");              // no backup wanted
  photo(6, "Failed", "Orphaned");
  photo(7, "Failed", "Deleted");
  photo(8, "Pending", "Local Disk", 1);     // hidden
  photo(9, "Pending", "Local Disk", 0, 0);  // not saved
  photo(10, "Failed");
  EXPECT_EQ(rows(), (Lines{"Backup|Name", "Pending|IMG_1.JPG", "In Progress|IMG_2.JPG", "Complete|IMG_3.JPG",
                           "Failed|IMG_10.JPG"}));
  EXPECT_EQ(status(), "1 backed up, 2 pending, 1 failed");
  // A photo turning Pending joins the list.
  exec("UPDATE photos SET backup_status = 'Pending' WHERE id = 4;");
  dispatch();
  EXPECT_EQ(rows().size(), 6u);
  EXPECT_EQ(status(), "1 backed up, 3 pending, 1 failed");
}

TEST_F(BackupPanel, TheStatusLineCountsOnlyPhotosBackedUp) {
  struct Case {
    int complete, pending, failed;
    const char* text;
  } cases[] = {{0, 0, 0, "No photos backed up"},
               {1, 0, 0, "1 photo backed up"},
               {12, 0, 0, "12 photos backed up"},
               // Every copy failed: none is counted as backed up.
               {0, 0, 8, "0 backed up, 0 pending, 8 failed"},
               {2, 3, 1, "2 backed up, 3 pending, 1 failed"}};
  int next = 1;
  for (const Case& c : cases) {
    exec("DELETE FROM photos WHERE id > 0;");
    dispatch();
    for (int i = 0; i < c.complete; ++i) photo(next++, "Complete");
    for (int i = 0; i < c.pending; ++i) photo(next++, "Pending");
    for (int i = 0; i < c.failed; ++i) photo(next++, "Failed");
    dispatch();
    EXPECT_EQ(status(), c.text) << c.text;
  }
  // A copy finishing changes the row in place: the line follows.
  exec("UPDATE photos SET backup_status = 'Complete' WHERE backup_status != 'Complete';");
  dispatch();
  EXPECT_EQ(status(), "6 photos backed up");
}

TEST_F(BackupPanel, BackupNowWithoutAFolderSaysSoAndQueuesNothing) {
  photo(1, "None");
  panel();
  ob_test::GridRecorder grid;
  panel()->findChild<QPushButton*>("button_backupNow")->click();
  EXPECT_EQ(grid.take(), Lines{});
  EXPECT_EQ(status(), "No backup folder set: choose one in the backup options");
  // Choosing a folder takes the message away; Backup Now then queues.
  pathEdit()->setText(QString::fromStdString(home().path() + "/backup"));
  panel()->commitOptions();
  EXPECT_EQ(status(), "No photos backed up");
  panel()->findChild<QPushButton*>("button_backupNow")->click();
  EXPECT_EQ(grid.take(), (Lines{"open_backup", "backup All -1 []"}));
}

TEST_F(BackupPanel, BackupNowAndCancelGoToTheGrid) {
  panel();
  ob::folder_from_qstring(options().backupPath, QString::fromStdString(home().path() + "/backup"));
  ob_test::GridRecorder grid;
  panel()->findChild<QPushButton*>("button_backupNow")->click();
  EXPECT_EQ(grid.take(), (Lines{"open_backup", "backup All -1 []"}));
  panel()->findChild<QPushButton*>("button_cancelBackup")->click();
  EXPECT_EQ(grid.take(), Lines{"cancel_backup"});
}

TEST_F(BackupPanel, ATypedFolderAppliesOnceWhenFinished) {
  QLineEdit* edit = pathEdit();
  const std::string typed = home().path() + "/backup/";
  const int64_t before = stamp();
  edit->setFocus();
  QTest::keyClicks(edit, QString::fromStdString(typed));
  // Nothing of the partial texts reached the options.
  EXPECT_EQ(stamp(), before);
  EXPECT_STREQ(folder_cstr(options().backupPath), "");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(stamp(), before + 1);
  EXPECT_EQ(std::string(folder_cstr(options().backupPath)), home().path() + "/backup");
  // A toggle applies once.
  panel()->findChild<QCheckBox*>("check_overwriteBackup")->setChecked(true);
  EXPECT_EQ(stamp(), before + 2);
  EXPECT_TRUE(options().overwriteBackup);
}

TEST_F(BackupPanel, OptionsChangedWithoutAMoveLeavesTheWidgets) {
  ob::BackupWidget* p = panel();
  QLineEdit* edit = pathEdit();
  edit->setText("typed, not stored");
  emit app_->optionsChanged();
  EXPECT_EQ(edit->text(), "typed, not stored");
  // A moved stamp fills them again.
  options().autoBackup = true;
  ob::folder_from_qstring(options().backupPath, QStringLiteral("/srv/backup"));
  options().apply(ob::AppContext().grid());
  emit app_->optionsChanged();
  EXPECT_EQ(edit->text(), "/srv/backup");
  EXPECT_TRUE(p->findChild<QCheckBox*>("check_autoBackup")->isChecked());
}

TEST_F(BackupPanel, BrowseOpensOnlyAFolderMakingAMissingOne) {
  ob_test::PromptRecorder prompts;
  QLineEdit* edit = pathEdit();
  const QString missing = QString::fromStdString(home().path() + "/a/b/c");
  edit->setText(missing);
  panel()->findChild<QPushButton*>("button_browse")->click();
  EXPECT_TRUE(QDir(missing).exists());
  ASSERT_EQ(opened_.size(), 1u);
  ASSERT_EQ(opened_[0].size(), 2u);
  EXPECT_EQ(opened_[0][1], missing.toStdString());
  // A file is refused with a message and never handed to the desktop.
  const QString file = QString::fromStdString(home().path() + "/run-me.sh");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  edit->setText(file);
  panel()->findChild<QPushButton*>("button_browse")->click();
  EXPECT_EQ(opened_.size(), 1u);
  ASSERT_EQ(prompts.take().size(), 1u);
  // Empty: nothing.
  edit->clear();
  panel()->findChild<QPushButton*>("button_browse")->click();
  EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(BackupPanel, SelectAppliesTheChosenFolderOnce) {
  ob_test::PromptRecorder prompts;
  prompts.answer(QStringLiteral("/srv/chosen"));
  panel();
  const int64_t before = stamp();
  const QString working = QDir::currentPath();
  panel()->findChild<QPushButton*>("button_select")->click();
  EXPECT_EQ(stamp(), before + 1);
  EXPECT_STREQ(folder_cstr(options().backupPath), "/srv/chosen");
  EXPECT_EQ(QDir::currentPath(), working);
  const Lines asked = prompts.take();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "folder Select the folder to use for backing up photos|" +
                          std::string(folder_cstr(options().photoPath)));
}

// A backup folder where this computer saves photos is refused in the panel,
// under the field where it was typed (also with a trailing slash or through a
// link): the reason names the typed folder, and the field shows again the
// folder the options keep (it used to keep the typing, read as the folder in
// use). Another folder is taken and the refusal goes.
TEST_F(BackupPanel, AFolderOfPhotosIsRefusedWhereItWasTyped) {
  const QString download = ob::qstring_from_folder(options().photoPath);
  ASSERT_FALSE(download.isEmpty());
  ASSERT_TRUE(QDir().mkpath(download));
  const QString link = QString::fromStdString(home().path() + "/to-download");
  ASSERT_TRUE(QFile::link(download, link));
  QLabel* refusal = panel()->findChild<QLabel*>("label_backupPathRefused");
  ASSERT_NE(refusal, nullptr);
  const QString expected = "Photos are or were saved into this folder (" + download + "): backups cannot go there.";
  for (const QString& typed : {download, download + "/", link}) {
    const int64_t before = stamp();
    pathEdit()->setFocus();
    pathEdit()->setText(typed);
    QTest::keyClick(pathEdit(), Qt::Key_Return);
    EXPECT_STREQ(folder_cstr(options().backupPath), "") << typed.toStdString();
    EXPECT_FALSE(refusal->isHidden()) << typed.toStdString();
    EXPECT_EQ(refusal->text(), expected) << typed.toStdString();
    EXPECT_EQ(refusal->textFormat(), Qt::PlainText);
    EXPECT_EQ(pathEdit()->text(), ob::qstring_from_folder(options().backupPath)) << typed.toStdString();
    EXPECT_EQ(stamp(), before + 1) << "the other backup options are still stored";
    EXPECT_FALSE(refusal->isHidden()) << "the options' change kept the refusal";
  }
  const std::string chosen = home().path() + "/backup";
  pathEdit()->setText(QString::fromStdString(chosen));
  QTest::keyClick(pathEdit(), Qt::Key_Return);
  EXPECT_EQ(std::string(folder_cstr(options().backupPath)), chosen);
  EXPECT_TRUE(refusal->isHidden());
}

// A backup that fails says why in the panel: here the backup folder kept from
// before is the download folder, which the grid refuses to back up into.
TEST_F(BackupPanel, AFailedBackupShowsItsCause) {
  photo(1, "None");
  QLabel* failure = panel()->findChild<QLabel*>("label_backupFailure");
  ASSERT_NE(failure, nullptr);
  EXPECT_FALSE(failure->isVisibleTo(panel()));
  const std::string download = folder_cstr(options().photoPath);
  ob::folder_from_qstring(options().backupPath, QString::fromStdString(download));
  options().apply(ob::AppContext().grid());
  ob::PhotoSelection all;
  all.mode = PHOTOSELECTIONMODE_All;
  EXPECT_FALSE(grid_backup(ob::AppContext().grid(), all));
  panel()->checkStatus();
  EXPECT_TRUE(failure->isVisibleTo(panel()));
  EXPECT_EQ(failure->text().toStdString(),
            "Last backup failure: the backup folder is a folder photos are saved into (links resolved): " + download);
  EXPECT_EQ(failure->textFormat(), Qt::PlainText);
}

}  // namespace

namespace {

// The rows have the photo menu of the other photo tables: a right click pops
// it up over the selected rows, which it puts into the panel's own Actions,
// and its entries act on them.
TEST_F(BackupPanel, ThePhotoMenuActsOnTheSelectedRows) {
  for (int id : {1, 2, 3}) photo(id);
  ob::BackupWidget* p = panel();
  ob_test::GridRecorder grid;
  ob::PhotoMenu* menu = p->photoMenu();
  ASSERT_NE(menu, nullptr);
  QTableView* table = p->table();
  EXPECT_EQ(table->contextMenuPolicy(), Qt::CustomContextMenu);
  table->clearSelection();
  for (int r : {0, 2})
    table->selectionModel()->select(table->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(p->hub()->photoSelection().photoIds, (std::vector<int64_t>{1, 3}));
  emit table->customContextMenuRequested(table->visualRect(table->model()->index(2, 1)).center());
  EXPECT_TRUE(menu->isVisible());
  QAction* hide = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == "Hide") hide = a;
  ASSERT_NE(hide, nullptr);
  ASSERT_TRUE(hide->isEnabled());
  hide->trigger();
  menu->hide();
  const Lines sent = grid.take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("set_photos_hidden Multiple", 0), 0u) << sent[0];
  EXPECT_NE(sent[0].find("[1 3]"), std::string::npos) << sent[0];
  // The application's own photo selection is not the panel's.
  EXPECT_NE(app_->actions()->photoSelection().photoIds, (std::vector<int64_t>{1, 3}));
}

}  // namespace

// The photo context menu over the fixture database: the entries it enables
// for each state of a single photo and for several, the refresh that keeps
// the entries while the six deciding values stay, the commands each entry
// sends on the menu's own Actions, and the rows it takes from a table.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTableView>

#include "menu_fixture.h"
#include "ob_test/assert_guard.h"
#include "ob/app/app_shell.h"
#include "ob/gui/gui_photomenu.h"

namespace {

using ob::PhotoId;
using ob::PhotoMenu;
using ob_test::Lines;

// Tests the menu with a recorder in place of the shell opener, so "Open in editor" and "Browse to
// folder" start no program and their arguments can be checked.
class PhotoMenuTest : public ob_test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    ob::shell_set_opener(&record, this);
  }
  // The opener is global and holds a pointer to this fixture, so it is cleared before the fixture
  // goes; a later call would otherwise write into a destroyed object.
  void TearDown() override {
    ob::shell_set_opener(nullptr, nullptr);
    MenuFixture::TearDown();
  }
  // Static because the opener is a plain function pointer; the fixture comes back through user.
  static void record(void* user, const std::vector<std::string>& argv) {
    static_cast<PhotoMenuTest*>(user)->opened_.push_back(argv);
  }
  // One argument list for each opening, in order. The tests compare the last argument, which is
  // the path.
  std::vector<std::vector<std::string>> opened_;
};

TEST_F(PhotoMenuTest, EntriesFollowThePhoto) {
  struct Case {
    const char* location;
    bool saved, image, hidden;
    const char* backup;
    std::string expected;
  };
  // The entries shared by the visible images saved on the local disk. Each case adds "Backup"
  // where it applies, then the two entries that open the file or its folder.
  const std::string saved = "Reshoot with same name|View|Rename|Recompute name|Scan for barcode|Hide|Set Rating|"
                            "Delete|Delete and Rollback";
  // Each expected text lists the enabled entries. Orphaned and deleted photos keep only the hide
  // entry and the rating, whatever their flags. For a saved image "Backup" is offered at "None"
  // and "Failed", but not once it is pending, running or complete.
  const Case cases[] = {
      {"Orphaned", true, true, false, "None", "Hide|Set Rating"},
      {"Orphaned", false, false, true, "Complete", "Unhide|Set Rating"},
      {"Deleted", false, false, true, "Failed", "Unhide|Set Rating"},
      {"Deleted", true, true, false, "None", "Hide|Set Rating"},
      {"Camera", false, true, false, "None",
       "Download|Reshoot with same name|Rename|Recompute name|Hide|Set Rating|Delete|Delete and Rollback"},
      {"Camera", false, false, true, "Pending",
       "Download|Rename|Recompute name|Unhide|Set Rating|Delete|Delete and Rollback"},
      {"Local Disk", true, true, false, "None", saved + "|Backup|Open in editor|Browse to folder"},
      {"Local Disk", true, true, false, "Failed", saved + "|Backup|Open in editor|Browse to folder"},
      {"Local Disk", true, true, false, "Pending", saved + "|Open in editor|Browse to folder"},
      {"Local Disk", true, true, false, "In Progress", saved + "|Open in editor|Browse to folder"},
      {"Local Disk", true, true, false, "Complete", saved + "|Open in editor|Browse to folder"},
      {"Local Disk", true, true, true, "Complete",
       "Reshoot with same name|View|Rename|Recompute name|Scan for barcode|Unhide|Set Rating|Delete|"
       "Delete and Rollback|Open in editor|Browse to folder"},
      // A video saved here.
      {"Local Disk", true, false, false, "None",
       "Rename|Recompute name|Hide|Set Rating|Delete|Delete and Rollback|Backup|Open in editor|Browse to folder"},
      // On another computer's disk.
      {"Local Disk", false, true, false, "None",
       "Transfer|Reshoot with same name|Rename|Recompute name|Hide|Set Rating|Delete|Delete and Rollback|Backup"},
  };
  for (const Case& c : cases) {
    sql(std::string("UPDATE photos SET location = '") + c.location + "', is_saved = " + std::to_string(c.saved) +
        ", is_image = " + std::to_string(c.image) + ", is_hidden = " + std::to_string(c.hidden) +
        ", backup_status = '" + c.backup + "' WHERE id = 1");
    tick();
    // A new menu for each case, since a used one may keep its entries from the photo before. It
    // starts with nothing enabled. The Actions come first so that they outlive the menu that
    // points to them.
    ob::Actions actions;
    PhotoMenu menu(&actions, nullptr);
    EXPECT_EQ(enabledEntries(menu), "");
    menu.setPhoto(PhotoId(1));
    EXPECT_EQ(enabledEntries(menu), c.expected)
        << c.location << " saved " << c.saved << " image " << c.image << " hidden " << c.hidden << " " << c.backup;
  }
  // Several photos, whatever their states; then none.
  ob::Actions actions;
  PhotoMenu menu(&actions, nullptr);
  // A QItemSelection built from two indexes is the whole block between them, so the first and last
  // of the list cover all three rows.
  const QModelIndexList list = rows({4, 3, 2});
  menu.setPhotoSelection(QItemSelection(list.first(), list.last()), {});
  // With several photos, "Hide" and "Unhide" are both enabled because the states may differ.
  // Entries that need one particular photo, such as "View" and "Rename", are off.
  EXPECT_EQ(enabledEntries(menu),
            "Download|Transfer|Reshoot with same name|Recompute name|Scan for barcode|Hide|Unhide|Set Rating|Delete|"
            "Delete and Rollback|Backup");
  menu.setPhotoSelection({}, {});
  EXPECT_EQ(actions.photoSelection().mode, PHOTOSELECTIONMODE_None);
  EXPECT_EQ(enabledEntries(menu), "");
  EXPECT_FALSE(submenu(menu, "Set Rating")->isEnabled());
}

TEST_F(PhotoMenuTest, KeepsTheEntriesWhileTheSixValuesStay) {
  // Photo 6 is in every deciding value a copy of photo 1.
  sql("INSERT INTO photos(id, uuid, name, location, backup_status, is_hidden, is_image, is_saved) VALUES"
      " (6, 'p6', 'IMG_6.JPG', 'Local Disk', 'In Progress', 0, 1, 1)");
  tick();
  ob::Actions actions;
  PhotoMenu menu(&actions, nullptr);
  menu.setPhoto(PhotoId(1));
  const std::string shown = enabledEntries(menu);
  // Marked by hand: a refresh would set it back.
  entry(menu, "View")->setEnabled(false);
  // Neither the new photo nor the opening of the menu may touch the entries, so the mark stays.
  // The selection must still move to photo 6, or the entries would act on photo 1.
  menu.setPhoto(PhotoId(6));
  aboutToShow(menu);
  EXPECT_FALSE(entry(menu, "View")->isEnabled());
  EXPECT_EQ(actions.selectedPhoto().value, 6);
  // A photo that differs in one value sets them all again.
  menu.setPhoto(PhotoId(5));
  // Going back from photo 5 changes the deciding values again, so "View" is enabled once more and
  // the list equals the one read for photo 1.
  menu.setPhoto(PhotoId(6));
  EXPECT_EQ(enabledEntries(menu), shown);
}

TEST_F(PhotoMenuTest, EntriesActOnTheMenusOwnSelection) {
  // No main window here to show a photo in: the viewer reports its absence.
  ob_test::ExpectAssert no_window("window != nullptr");
  // With confirmation off, "Delete" asks nothing, so the prompts counted below come from other
  // entries.
  ob::AppContext().options().confirmDeleteOperations = false;
  ob::AppContext().options().deleteFilesFromDisk = false;
  // Photo 4 is in none of the cases; it is still selected at the end only if the menu leaves the
  // application's Actions alone.
  appActions().selectPhoto(PhotoId(4));
  ob::Actions actions;
  PhotoMenu menu(&actions, nullptr);
  struct Case {
    std::vector<int64_t> photos;
    const char* entry;
    const char* rating;  // an entry of the rating submenu instead
    std::vector<QString> answers;
    Lines expected;
  };
  // Mode, primary photo and the ids in the order selected: choosing 5 and then 1 makes 5 the
  // primary.
  const std::string two = "Multiple 5 [5 1]";
  const Case cases[] = {
      {{5, 1}, "Download", nullptr, {}, {"download " + two}},
      {{5, 1}, "Transfer", nullptr, {}, {"check_transfer " + two}},
      {{5, 1}, "Reshoot with same name", nullptr, {}, {"reshoot " + two}},
      {{5, 1}, "Hide", nullptr, {}, {"set_photos_hidden " + two + " true"}},
      {{5, 1}, "Unhide", nullptr, {}, {"set_photos_hidden " + two + " false"}},
      {{5, 1}, "Delete", nullptr, {}, {"delete_photos " + two + " false"}},
      {{5, 1}, "Backup", nullptr, {}, {"open_backup", "backup " + two}},
      {{5, 1}, nullptr, "Clear", {}, {"set_photo_rating " + two + " 0"}},
      {{5, 1}, nullptr, "1", {}, {"set_photo_rating " + two + " 1"}},
      {{5, 1}, nullptr, "5", {}, {"set_photo_rating " + two + " 5"}},
      {{2}, "Rename", nullptr, {"IMG_2.JPG"}, {"rename_photo 2 IMG_2.JPG"}},
      {{2}, "Recompute name", nullptr, {}, {"rename_photos Single 2 []"}},
      {{2}, "Delete", nullptr, {}, {"delete_photos Single 2 [] false"}},
      {{2}, "Delete and Rollback", nullptr, {"yes"}, {"rollback_photos Single 2 []"}},
  };
  for (const Case& c : cases) {
    // A single photo goes in through the menu, which sets its entries at once. Several are
    // selected on the Actions, behind the menu's back, so the entries are brought up to date by
    // the signal sent before it opens.
    if (c.photos.size() == 1) {
      menu.setPhoto(PhotoId(c.photos.front()));
    } else {
      actions.selectPhotoList(rows(c.photos));
      aboutToShow(menu);
    }
    // Queued before the trigger, because the prompt is answered while trigger() runs.
    for (const QString& answer : c.answers) prompts_.answer(answer);
    QAction* action = c.entry != nullptr ? entry(menu, c.entry) : entry(*submenu(menu, "Set Rating"), c.rating);
    // Triggering a disabled action does nothing, so without this check a wrongly disabled entry
    // would look like a missing command.
    ASSERT_TRUE(action->isEnabled()) << (c.entry ? c.entry : c.rating);
    action->trigger();
    EXPECT_EQ(grid_.take(), c.expected) << (c.entry ? c.entry : c.rating);
  }
  // One from "Rename" and one from "Delete and Rollback".
  EXPECT_EQ(prompts_.take().size(), 2u);
  // The single photo saved here: viewed, opened in the editor, its folder browsed.
  sql("UPDATE photos SET filename = '" + std::string(QDir::tempPath().toUtf8().constData()) +
      "/IMG_0001.JPG' WHERE id = 1");
  menu.setPhoto(PhotoId(1));
  // Listens on the menu's own Actions, where "View" must announce the photo exactly once.
  QSignalSpy viewed(&actions, &ob::Actions::viewPhoto);
  entry(menu, "View")->trigger();
  ASSERT_EQ(viewed.count(), 1);
  EXPECT_EQ(viewed.first().first().value<PhotoId>().value, 1);
  entry(menu, "Open in editor")->trigger();
  entry(menu, "Browse to folder")->trigger();
  // The editor gets the file itself and the browser only its folder: for IMG_0001.JPG in the
  // temporary directory, the second path is that directory.
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[0].back(), QDir::tempPath().toStdString() + "/IMG_0001.JPG");
  EXPECT_EQ(opened_[1].back(), QDir::tempPath().toStdString());
  EXPECT_EQ(appActions().selectedPhoto().value, 4) << "the application's selection is not the menu's";
}

TEST_F(PhotoMenuTest, TakesTheRowsOfATable) {
  ob::Actions actions;
  PhotoMenu menu(&actions, nullptr);
  // Fills model_ in this order, so rows 0, 1 and 2 hold photos 1, 2 and 5.
  rows({1, 2, 5});
  QItemSelectionModel selection(&model_);
  // selectionChanged carries only what changed. The second select below reports just row 2, yet
  // the menu must end up with both photos, 2 and 5.
  QObject::connect(&selection, &QItemSelectionModel::selectionChanged, &menu, &PhotoMenu::setPhotoSelection);
  selection.select(model_.index(1, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selection.select(model_.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(actions.photoSelection().photoIds, (std::vector<int64_t>{2, 5}));
  // With the connection gone, the direct call below is judged by the rows passed to it: row 0,
  // photo 1, as a single selection.
  QObject::disconnect(&selection, nullptr, &menu, nullptr);
  menu.setPhotoSelection(QItemSelection(model_.index(0, 1), model_.index(0, 1)), {});
  EXPECT_EQ(actions.photoSelection().mode, PHOTOSELECTIONMODE_Single);
  EXPECT_EQ(actions.selectedPhoto().value, 1);

  // Called directly, with no table emitting the signal, there is nothing to take rows from and the
  // menu stays closed.
  menu.popupFromTable(QPoint(1, 1));
  EXPECT_FALSE(menu.isVisible());
  QTableView view;
  view.setModel(&model_);
  view.selectionModel()->select(model_.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QObject::connect(&view, &QWidget::customContextMenuRequested, &menu, &PhotoMenu::popupFromTable);
  // This view's selection was never connected to the menu, so photo 2 can reach the Actions only
  // through the popup itself.
  emit view.customContextMenuRequested(QPoint(3, 3));
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(actions.selectedPhoto().value, 2);
  menu.hide();
  // popupForPhoto: the one photo of a filmstrip or preview.
  menu.popupForPhoto(PhotoId(5), QPoint(10, 10));
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(actions.selectedPhoto().value, 5);
  EXPECT_TRUE(entry(menu, "Open in editor")->isEnabled());
  menu.hide();
}

}  // namespace

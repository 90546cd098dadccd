// The barcode context menu: the entries per selection (single hidden or not,
// viewable or not, several, all, none), the refresh that only records a new
// barcode in the same state, the lookup again before every showing, the
// commands on the menu's own Actions, and the rows it takes from a table.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTableView>

#include "menu_fixture.h"
#include "ob/gui/gui_barcodemenu.h"
#include "ob_test/assert_guard.h"

namespace {

using ob::BarcodeId;
using ob::BarcodeMenu;
using ob_test::Lines;

class BarcodeMenuTest : public ob_test::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Photo 1 is saved here (Local Disk) with a file; photo 2 is on the camera.
    sql("UPDATE photos SET filename = '/photos/IMG_0001.JPG' WHERE id = 1;"
        "INSERT INTO barcodes(id, uuid, info, is_hidden, photo_id) VALUES"
        " (1, 'b1', 'AB12', 0, 1), (2, 'b2', 'CD34', 1, 1), (3, 'b3', 'EF56', 0, NULL),"
        " (4, 'b4', 'GH78', 1, 2), (5, 'b5', 'IJ90', 0, 5)");
    tick();
  }
};

TEST_F(BarcodeMenuTest, EntriesFollowTheSelection) {
  struct Case {
    const char* name;
    std::vector<int64_t> barcodes;  // one: setBarcode; else rows of a table
    std::string expected;
  };
  const Case cases[] = {
      {"shown, photo saved here", {1}, "Activate|View photo|Hide|Delete"},
      {"hidden, photo saved here", {2}, "Activate|View photo|Unhide|Delete"},
      {"read from live view", {3}, "Activate|Hide|Delete"},
      {"hidden, photo on the camera", {4}, "Activate|Unhide|Delete"},
      {"photo saved here without a file name", {5}, "Activate|Hide|Delete"},
      {"no row", {77}, "Activate|Hide|Delete"},
      {"several", {2, 1}, "Hide|Unhide|Delete"},
      {"every row of the table", {1, 2, 3, 4, 5}, "Hide|Unhide|Delete"},
      {"none", {}, ""},
  };
  sql("UPDATE photos SET filename = '' WHERE id = 5");
  for (const Case& c : cases) {
    ob::Actions actions;
    BarcodeMenu menu(&actions, nullptr);
    EXPECT_EQ(enabledEntries(menu), "");
    if (c.barcodes.size() == 1) {
      menu.setBarcode(BarcodeId(c.barcodes.front()));
    } else {
      actions.selectBarcodeList(rows(c.barcodes));
      aboutToShow(menu);
    }
    EXPECT_EQ(enabledEntries(menu), c.expected) << c.name;
  }
}

TEST_F(BarcodeMenuTest, LooksTheBarcodeUpAgainBeforeShowing) {
  ob::Actions actions;
  BarcodeMenu menu(&actions, nullptr);
  menu.setBarcode(BarcodeId(1));
  // Another barcode in the same state (shown, its photo saved here with a
  // file): the entries are left as they are, marked by hand here.
  entry(menu, "Delete")->setEnabled(false);
  sql("UPDATE photos SET filename = '/photos/MOV_0005.MOV' WHERE id = 5");
  menu.setBarcode(BarcodeId(5));
  EXPECT_FALSE(entry(menu, "Delete")->isEnabled());
  EXPECT_EQ(actions.selectedBarcode().value, 5);
  // Hidden meanwhile (as Hide does, through the grid): the next showing sees it.
  sql("UPDATE barcodes SET is_hidden = 1 WHERE id = 5");
  aboutToShow(menu);
  EXPECT_EQ(enabledEntries(menu), "Activate|View photo|Unhide|Delete");
}

TEST_F(BarcodeMenuTest, EntriesActOnTheMenusOwnSelection) {
  appActions().selectBarcode(BarcodeId(3));
  ob::Actions actions;
  BarcodeMenu menu(&actions, nullptr);
  actions.selectBarcodeList(rows({2, 1}));
  aboutToShow(menu);
  const std::string two = "Multiple 2 [2 1]";
  entry(menu, "Hide")->trigger();
  entry(menu, "Unhide")->trigger();
  entry(menu, "Delete")->trigger();
  EXPECT_EQ(grid_.take(), (Lines{"set_barcodes_hidden " + two + " true", "set_barcodes_hidden " + two + " false",
                                 "delete_barcodes " + two}));
  menu.setBarcode(BarcodeId(1));
  entry(menu, "Activate")->trigger();
  EXPECT_STREQ(ob::AppContext().options().barcode.c_str(), "AB12");
  grid_.take();
  QSignalSpy viewed(&actions, &ob::Actions::viewPhoto);
  // No main window here to show the photo in: the viewer reports its absence.
  ob_test::ExpectAssert no_window("window != nullptr");
  entry(menu, "View photo")->trigger();
  ASSERT_EQ(viewed.count(), 1);
  EXPECT_EQ(viewed.first().first().value<ob::PhotoId>().value, 1);
  EXPECT_EQ(appActions().selectedBarcode().value, 3);
}

TEST_F(BarcodeMenuTest, TakesTheRowsOfATable) {
  ob::Actions actions;
  BarcodeMenu menu(&actions, nullptr);
  rows({1, 2, 3});
  QItemSelectionModel selection(&model_);
  QObject::connect(&selection, &QItemSelectionModel::selectionChanged, &menu, &BarcodeMenu::setBarcodeSelection);
  selection.select(model_.index(0, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selection.select(model_.index(2, 2), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(actions.barcodeSelection().barcodeIds, (std::vector<int64_t>{1, 3}));
  QObject::disconnect(&selection, nullptr, &menu, nullptr);
  menu.setBarcodeSelection(QItemSelection(model_.index(1, 1), model_.index(1, 2)), {});
  EXPECT_EQ(actions.selectedBarcode().value, 2);
  EXPECT_EQ(enabledEntries(menu), "Activate|View photo|Unhide|Delete");

  menu.popupFromTable(QPoint(1, 1));
  EXPECT_FALSE(menu.isVisible());
  QTableView view;
  view.setModel(&model_);
  view.selectionModel()->select(model_.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QObject::connect(&view, &QWidget::customContextMenuRequested, &menu, &BarcodeMenu::popupFromTable);
  emit view.customContextMenuRequested(QPoint(3, 3));
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(actions.selectedBarcode().value, 3);
  menu.hide();
}

}  // namespace

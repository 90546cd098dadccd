// The camera-lost popup over a database: its rows follow the cameras' status
// (a camera turning Lost is added, one coming back leaves, the last one
// leaving closes the popup and stops the sound), Close stores the check box
// and Escape does not, an empty popup opened stays open, and the table shows
// four columns ordered by serial.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "gui_qapp.h"
#include "ob/app/app_context.h"
#include "ob/gui/gui_cameramodel.h"
#include "ob/gui/gui_dialog_cameralost.h"
#include "ob_test/model_db_fixture.h"

namespace {

class CameraLostDialogTest : public ob_test::ModelDbFixture {
 protected:
  void SetUp() override {
    ob_test::ensure_qapplication();
    ModelDbFixture::SetUp();
    // Each case starts with no camera lost: the database's one Lost camera
    // (13) is back.
    setCameraStatus(13, "Ready");
    // The application's camera table, which the popup filters.
    cameras_ = std::make_unique<ob::CameraGridModel>();
    block_ = app_context_create(OB_MEMTAG('a', 'p', 'p'), 0);
    ASSERT_NE(block_, nullptr);
    app_context_set_block(block_);
    options().showCameraLostPopup = true;
  }
  void TearDown() override {
    app_context_set_block(nullptr);
    app_context_release(block_);
    cameras_.reset();
    ModelDbFixture::TearDown();
  }
  static ob::Options& options() { return ob::AppContext().options(); }
  static QCheckBox* box(ob::CameraLostDialog& d) { return d.findChild<QCheckBox*>("check_DisablePopup"); }
  static QTableView* table(ob::CameraLostDialog& d) { return d.findChild<QTableView*>("table"); }
  // The rows as the table shows them: the visible columns' texts joined.
  static std::vector<std::string> rows(ob::CameraLostDialog& d) {
    std::vector<std::string> out;
    QAbstractItemModel* m = table(d)->model();
    for (int r = 0; r < m->rowCount(); ++r) {
      std::string line;
      for (int c = 0; c < m->columnCount(); ++c) {
        if (table(d)->isColumnHidden(c)) continue;
        if (!line.empty()) line += "|";
        line += m->index(r, c).data().toString().toStdString();
      }
      out.push_back(line);
    }
    return out;
  }

  ob::appblock_t* block_ = nullptr;
  std::unique_ptr<ob::CameraGridModel> cameras_;
};

using Rows = std::vector<std::string>;

TEST_F(CameraLostDialogTest, FourColumnsOfTheLostCamerasOrderedBySerial) {
  sql("UPDATE cameras SET serial_number = 's9' WHERE id = 1");
  setCameraStatus(1, "Lost");
  setCameraStatus(3, "Lost");
  ob::CameraLostDialog dialog(nullptr, cameras_.get());
  QAbstractItemModelTester tester(dialog.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(dialog.windowTitle(), "Warning");
  EXPECT_TRUE(dialog.isModal());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.soundTimer().isActive()) << "built, not shown";
  QStringList headers;
  for (int c = 0; c < dialog.model()->columnCount(); ++c)
    if (!table(dialog)->isColumnHidden(c)) headers << dialog.model()->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(headers, QStringList({"Status", "Name", "Model", "Serial"}));
  EXPECT_EQ(rows(dialog), (Rows{"Lost|Left|EOS R6|s3", "Lost|left|EOS R6|s9"}));
  // A name that sorts first by serial, added later, still lands first.
  sql("UPDATE cameras SET serial_number = 's0' WHERE id = 2");
  setCameraStatus(2, "Lost");
  EXPECT_EQ(rows(dialog), (Rows{"Lost||EOS R6|s0", "Lost|Left|EOS R6|s3", "Lost|left|EOS R6|s9"}));
}

TEST_F(CameraLostDialogTest, RowsFollowTheStatusAndTheLastReturnClosesThePopup) {
  ob::CameraLostDialog dialog(nullptr, cameras_.get());
  QAbstractItemModelTester tester(dialog.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Opened while nothing is lost: it stays open with the sound repeating.
  dialog.show();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.soundTimer().isActive());
  EXPECT_EQ(dialog.soundTimer().interval(), 3000);
  EXPECT_FALSE(dialog.soundTimer().isSingleShot());

  setCameraStatus(2, "Lost");
  setCameraStatus(1, "Lost");
  EXPECT_EQ(rows(dialog), (Rows{"Lost|left|EOS R6|s1", "Lost||EOS R6|s2"}));
  EXPECT_TRUE(dialog.isVisible());
  setCameraStatus(2, "Ready");
  EXPECT_EQ(rows(dialog), (Rows{"Lost|left|EOS R6|s1"}));
  EXPECT_TRUE(dialog.isVisible()) << "one camera is still lost";
  EXPECT_TRUE(dialog.soundTimer().isActive());

  box(dialog)->setChecked(true);
  setCameraStatus(1, "Disconnected");
  EXPECT_TRUE(rows(dialog).empty());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.soundTimer().isActive());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(options().showCameraLostPopup) << "closing by itself stores nothing";
}

TEST_F(CameraLostDialogTest, OnlyCloseStoresTheCheckBox) {
  setCameraStatus(1, "Lost");
  struct Case {
    const char* how;
    bool ticked;
    bool option_after;
  } cases[] = {
      {"close", true, false},
      {"escape", true, true},
      {"close", false, true},
  };
  for (const Case& c : cases) {
    options().showCameraLostPopup = true;
    ob::CameraLostDialog dialog(nullptr, cameras_.get());
    dialog.show();
    EXPECT_FALSE(box(dialog)->isChecked()) << "set from the option";
    box(dialog)->setChecked(c.ticked);
    if (std::string(c.how) == "close") {
      dialog.findChild<QPushButton*>("button_Close")->click();
    } else {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    EXPECT_FALSE(dialog.isVisible()) << c.how;
    EXPECT_FALSE(dialog.soundTimer().isActive()) << c.how;
    EXPECT_EQ(options().showCameraLostPopup, c.option_after) << c.how << " ticked " << c.ticked;
  }
  // Shown again with the option off, the box comes up ticked.
  options().showCameraLostPopup = false;
  ob::CameraLostDialog dialog(nullptr, cameras_.get());
  dialog.show();
  EXPECT_TRUE(box(dialog)->isChecked());
}

}  // namespace

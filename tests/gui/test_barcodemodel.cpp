// The barcode table and its proxy over a small database: cells, ids through
// the proxy, repaints from related tables, and hidden rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/db_test_util.h"
#include "model_test_util.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_barcodemodel.h"

using namespace ob;

namespace {

class BarcodeModelTest : public ob_test::DbFileFixture {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    // Barcode 1 on photo 1 of camera 1; 2 from live view of camera 2, which has
    // no metadata; 3 hidden, on photo 2 of camera 1; 4 on photo 1 again.
    sql("INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1'), (2, 1, 'c2', 's2');"
        "INSERT INTO camera_metadata(id, camera_id, name) VALUES (9, 1, 'left');"
        "INSERT INTO photos(id, uuid, name, camera_id) VALUES (1, 'p1', 'IMG_1.JPG', 1), (2, 'p2', 'IMG_2.JPG', 1);"
        "INSERT INTO barcodes(id, uuid, origin, photo_id, camera_id, date_added, format, display_text, is_hidden) VALUES "
        "(1, 'b1', 'PHOTO', 1, 1, '2026-01-02 03:04:05', 'QRCode', 'first', 0),"
        "(2, 'b2', 'LIVEVIEW', NULL, 2, '2026-01-03 00:00:00', 'EAN-13', 'second', 0),"
        "(3, 'b3', 'PHOTO', 2, 1, '2026-01-04 00:00:00', 'QRCode', 'third', 1),"
        "(4, 'b4', 'PHOTO', 1, 1, '2026-01-05 00:00:00', 'Code128', 'fourth', 0)");
    tick();
  }
  void sql(const std::string& text) { ASSERT_TRUE(SchemaContext(true).connection().execute(text.c_str())) << text; }
  void tick() { SchemaContext(true).radio().dispatch(); }

  static std::vector<std::string> row(const QAbstractItemModel& model, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < model.columnCount(); ++c) out.push_back(model.index(r, c).data().toString().toStdString());
    return out;
  }
};

using Lines = std::vector<std::string>;

TEST_F(BarcodeModelTest, Cells) {
  BarcodeGridModel model;
  ob_test::ModelChecker checker(&model);
  ASSERT_EQ(model.rowCount(), 4);
  EXPECT_EQ(row(model, 0), (Lines{"PHOTO", "IMG_1.JPG", "left", "2026-01-02 03:04:05", "QRCode", "first", "false"}));
  EXPECT_EQ(row(model, 1), (Lines{"LIVEVIEW", "", "", "2026-01-03 00:00:00", "EAN-13", "second", "false"}));
  EXPECT_EQ(model.index(2, BarcodeGridModel::Hidden).data().typeId(), QMetaType::Bool);
  EXPECT_TRUE(model.index(2, BarcodeGridModel::Hidden).data().toBool());
  EXPECT_EQ(model.index(1, 3).data(Qt::TextAlignmentRole).toInt(), 129);
  EXPECT_FALSE(model.index(1, 3).data(Qt::DecorationRole).isValid());
  EXPECT_EQ(model.headerData(5, Qt::Horizontal).toString(), "Info");
  EXPECT_EQ(model.headerData(5, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
  EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
  EXPECT_FALSE(model.headerData(7, Qt::Horizontal).isValid());
  EXPECT_FALSE(model.index(0, 0).sibling(0, 7).isValid());
  EXPECT_EQ(barcodeIdFromIndex(model.index(3, 2)).value, 4);
  EXPECT_EQ(barcodeIdFromIndex(QModelIndex()).value, -1);
}

TEST_F(BarcodeModelTest, RelatedChangesRepaintTheirRows) {
  BarcodeGridModel model;
  ob_test::SignalLog log(&model);
  ob_test::ModelChecker checker(&model);
  EXPECT_EQ(model.index(3, BarcodeGridModel::Photo).data().toString(), "IMG_1.JPG");

  sql("UPDATE photos SET name = 'renamed.JPG' WHERE id = 1");
  tick();
  EXPECT_EQ(log.take(), (Lines{"changed 0,0-3,6 roles 0"}));
  EXPECT_EQ(model.index(3, BarcodeGridModel::Photo).data().toString(), "renamed.JPG");

  sql("UPDATE camera_metadata SET name = 'right' WHERE id = 9");
  tick();
  EXPECT_EQ(log.take(), (Lines{"changed 0,0-3,6 roles 0"}));
  EXPECT_EQ(model.index(2, BarcodeGridModel::Camera).data().toString(), "right");

  sql("UPDATE photos SET name = 'other.JPG' WHERE id = 2");
  tick();
  EXPECT_EQ(log.take(), (Lines{"changed 2,0-2,6 roles 0"}));

  sql("DELETE FROM photos WHERE id = 2");
  tick();
  // The barcode's photo_id is set to NULL (an update of barcode 3) when foreign
  // keys are on; either way every row is repainted once for the deletion.
  const Lines lines = log.take();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "changed 0,0-3,6 roles 0"), lines.end());
  EXPECT_EQ(model.index(2, BarcodeGridModel::Photo).data().toString(), "");
}

TEST_F(BarcodeModelTest, ProxyHoldsBackHiddenRows) {
  BarcodeGridModel model;
  FilteredBarcodeModel proxy(&model);
  ob_test::ModelChecker checker(&proxy);
  ob_test::SignalLog log(&proxy);
  auto shown = [&] {
    std::vector<int64_t> ids;
    for (int r = 0; r < proxy.rowCount(); ++r) ids.push_back(barcodeIdFromIndex(proxy.index(r, 4)).value);
    return ids;
  };
  EXPECT_EQ(shown(), (std::vector<int64_t>{1, 2, 3, 4}));
  proxy.showHidden(false);
  EXPECT_EQ(shown(), (std::vector<int64_t>{1, 2, 4}));

  sql("UPDATE barcodes SET is_hidden = 1 WHERE id = 2");
  tick();
  EXPECT_EQ(shown(), (std::vector<int64_t>{1, 4}));
  sql("UPDATE barcodes SET is_hidden = 0 WHERE id IN (2, 3)");
  tick();
  EXPECT_EQ(shown(), (std::vector<int64_t>{1, 2, 3, 4}));

  // The model takes the change but the proxy does not hear of it; the switch
  // filters again even when set to the value it has.
  sql("UPDATE barcodes SET is_hidden = 1 WHERE id = 4");
  model.blockSignals(true);
  tick();
  model.blockSignals(false);
  EXPECT_EQ(shown().size(), 4u);
  proxy.showHidden(false);
  EXPECT_EQ(shown(), (std::vector<int64_t>{1, 2, 3}));
}

}  // namespace

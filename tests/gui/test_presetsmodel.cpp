// The presets table over the fixture: the pivot of the stored settings into
// columns, the roles a view asks for, and the signals that follow changes of
// presets and of their settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_test_util.h"
#include "ob/gui/gui_presetsmodel.h"
#include "ob_test/model_db_fixture.h"

using namespace ob;

namespace {

using Lines = std::vector<std::string>;

class PresetsModelTest : public ob_test::ModelDbFixture {
 protected:
  static Lines row(const CameraPresetsModel& model, int64_t id) {
    Lines out;
    for (int c = 0; c < model.columnCount(); ++c) {
      out.push_back(model.index(model.rowOfId(id), c).data().toString().toStdString());
    }
    return out;
  }
};

// Fixture: preset 1 "portrait" stores aperture f/2.8 and ISO 400; 2 "bare" nothing.
TEST_F(PresetsModelTest, Cells) {
  CameraPresetsModel model;
  ob_test::ModelChecker checker(&model);
  ASSERT_EQ(model.rowCount(), 2);
  ASSERT_EQ(model.columnCount(), 15);
  EXPECT_EQ(row(model, 1), (Lines{"portrait", "f/2.8", "", "400", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(row(model, 2), (Lines{"bare", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  const QModelIndex aperture = model.index(model.rowOfId(1), CameraPresetsModel::Aperture);
  EXPECT_EQ(aperture.data(Qt::EditRole), aperture.data(Qt::DisplayRole));
  // An unstored setting is an empty text, not an invalid value.
  EXPECT_EQ(model.index(0, CameraPresetsModel::PixelShift).data().typeId(), QMetaType::QString);
  EXPECT_EQ(model.index(0, 4).data(Qt::TextAlignmentRole).toInt(), 129);
  EXPECT_FALSE(model.index(0, 4).data(Qt::ToolTipRole).isValid());
  EXPECT_EQ(model.index(model.rowOfId(2), 3).data(Qt::UserRole).value<RecordId<TABLEID_camera_presets>>().value, 2);
  EXPECT_FALSE(model.index(0, 15).data(Qt::UserRole).isValid());
  EXPECT_FALSE(model.index(2, 0).data(Qt::UserRole).isValid());
  for (int s = 0; s < 15; ++s) EXPECT_EQ(model.headerData(s, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
  EXPECT_EQ(model.headerData(4, Qt::Horizontal).toString(), "Exposure +/-");
  EXPECT_EQ(model.headerData(14, Qt::Horizontal).toString(), "Pixel Shift");
  EXPECT_FALSE(model.headerData(15, Qt::Horizontal).isValid());
  EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
  EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::TextAlignmentRole).isValid());
  for (int c = 0; c < 15; ++c) EXPECT_FALSE(model.flags(model.index(0, c)).testFlag(Qt::ItemIsEditable));
}

TEST_F(PresetsModelTest, FollowsPresetsAndSettings) {
  CameraPresetsModel model;
  ob_test::ModelChecker checker(&model);
  ob_test::SignalLog log(&model);
  const std::string r = std::to_string(model.rowOfId(1));
  // Two settings of one preset in one transaction: one repaint of its row.
  sql("BEGIN; UPDATE camera_preset_settings SET setting_value = 'f/4' WHERE id = 1;"
      " UPDATE camera_preset_settings SET setting_value = '800' WHERE id = 2; COMMIT");
  tick();
  EXPECT_EQ(log.take(), Lines{"changed " + r + ",0-" + r + ",14 roles 0"});
  EXPECT_EQ(row(model, 1)[1], "f/4");
  EXPECT_EQ(row(model, 1)[3], "800");
  // A new setting repaints its preset.
  sql("INSERT INTO camera_preset_settings(id, preset_id, setting_name, setting_value) VALUES (3, 2, 'pixel_shift', 'On')");
  tick();
  const std::string b = std::to_string(model.rowOfId(2));
  EXPECT_EQ(log.take(), Lines{"changed " + b + ",0-" + b + ",14 roles 0"});
  EXPECT_EQ(row(model, 2)[14], "On");
  // A deleted setting cannot be traced to its preset: every row is repainted.
  sql("DELETE FROM camera_preset_settings WHERE id = 3");
  tick();
  EXPECT_EQ(log.take(), Lines{"changed 0,0-1,14 roles 0"});
  EXPECT_EQ(row(model, 2)[14], "");
  // Replacing a preset of the same name: the old row goes, the new one comes last.
  sql("BEGIN; DELETE FROM camera_presets WHERE id = 1;"
      " INSERT INTO camera_presets(name) VALUES ('portrait');"
      " INSERT INTO camera_preset_settings(preset_id, setting_name, setting_value)"
      " VALUES ((SELECT id FROM camera_presets WHERE name = 'portrait'), 'iso', '100'); COMMIT");
  tick();
  log.take();
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.rowOfId(1), -1);
  EXPECT_EQ(model.rowId(0), 2);
  EXPECT_GT(model.rowId(1), 2);
  EXPECT_EQ(row(model, model.rowId(1)), (Lines{"portrait", "", "", "100", "", "", "", "", "", "", "", "", "", "", ""}));
}

}  // namespace

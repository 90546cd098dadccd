// The camera table: cells as the pivot query reads them (power, rate, clock,
// properties), status icons and header warnings, which cells are editable, and
// edits reaching the grid (the recording grid) as one command each.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QIcon>
#include <algorithm>
#include <string>
#include <vector>

#include "gui_qapp.h"
#include "model_test_util.h"
#include "ob/app/app_resources.h"
#include "ob/gui/gui_cameramodel.h"
#include "ob/gui/gui_modeltext.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/model_db_fixture.h"

using namespace ob;

namespace {

using Lines = std::vector<std::string>;

// Looks cameras up by database id, so the tests do not depend on the order of the table's rows.
// Each test builds its own model, because one of them passes icons to the constructor and the
// others do not.
class CameraModelTest : public ob_test::ModelDbFixture {
 protected:
  // The id must be one of the table's cameras: rowOfId() gives -1 for an id it does not hold.
  static QModelIndex at(const CameraGridModel& model, int64_t id, int column) {
    return model.index(model.rowOfId(id), column);
  }
  // Reads the display text. A cell without data also comes out as "", so an expected "" does not
  // tell a missing value from an empty one.
  static std::string cell(const CameraGridModel& model, int64_t id, int column) {
    return at(model, id, column).data().toString().toStdString();
  }
  // "changed r,0-r,30 roles 0" for the row of one camera.
  static std::string rowChanged(const CameraGridModel& model, int64_t id) {
    // The row is looked up when this is called, so call it after the change has been applied.
    // Column 30 is the last of the 31, which makes this a repaint of the whole row.
    const std::string r = std::to_string(model.rowOfId(id));
    return "changed " + r + ",0-" + r + ",30 roles 0";
  }
};

TEST_F(CameraModelTest, Cells) {
  CameraGridModel model;
  ob_test::ModelChecker checker(&model);
  // The fixture's cameras are 1 to 3 and 11 to 16, so the rows run from 0 to 8.
  ASSERT_EQ(model.rowCount(), 9);
  ASSERT_EQ(model.columnCount(), 31);
  struct Case {
    int64_t camera;
    int column;
    const char* text;
  };
  // Camera 14's group keeps its trailing space: "Left " must not be trimmed into the "Left" of
  // camera 12. A missing trigger index reads as 0, while the missing texts of the same camera read
  // as empty.
  const Case cases[] = {
      {12, CameraGridModel::Status, "Ready"},     {13, CameraGridModel::Status, "Lost"},
      {12, CameraGridModel::Power, "57%"},        {13, CameraGridModel::Power, "AC"},  // AC whatever the level
      {14, CameraGridModel::Power, ""},           {15, CameraGridModel::Power, "30%"},
      {16, CameraGridModel::Power, "AC"},         {12, CameraGridModel::UsbRate, "2.50 MB/s"},
      {15, CameraGridModel::UsbRate, "0.50 MB/s"}, {13, CameraGridModel::UsbRate, ""},
      {12, CameraGridModel::LiveView, "Yes"},     {13, CameraGridModel::LiveView, "No"},
      {1, CameraGridModel::LiveView, "No"},       {12, CameraGridModel::Batch, "7"},
      {12, CameraGridModel::PowerZoom, "35"},     {12, CameraGridModel::Cards, "2"},
      {12, CameraGridModel::Name, "cam12"},       {12, CameraGridModel::Group, "Left"},
      {14, CameraGridModel::Group, "Left "},      {12, CameraGridModel::Node, "studio"},
      {13, CameraGridModel::Node, "hall"},        {11, CameraGridModel::Node, ""},
      {13, CameraGridModel::Make, "Nikon"},       {13, CameraGridModel::Model, "Z 8"},
      {12, CameraGridModel::Serial, "s12"},       {12, CameraGridModel::Orientation, "Rotate90"},
      {12, CameraGridModel::TriggerIndex, "3"},   {14, CameraGridModel::TriggerIndex, "0"},
      // a camera without metadata
      {11, CameraGridModel::Name, ""},            {11, CameraGridModel::Group, ""},
      {11, CameraGridModel::Orientation, ""},     {11, CameraGridModel::TriggerIndex, "0"},
      // property columns and types run in different orders
      {12, CameraGridModel::Aperture, "4.0"},     {12, CameraGridModel::Shutter, "ShutterSpeed-12"},
      {12, CameraGridModel::WhiteBalance, "WhiteBalance-12"}, {12, CameraGridModel::ColourTemp, "ColourTemperature-12"},
      {12, CameraGridModel::Focus, "FocusMode-12"}, {12, CameraGridModel::Drive, "DriveMode-12"},
      {12, CameraGridModel::Control, "ControlMode-12"}, {1, CameraGridModel::Aperture, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cell(model, c.camera, c.column), c.text) << c.camera << " " << c.column;
  // cell() turns numbers into text, so the cases above would pass for a string "7" as well as for
  // the number 7. The type of the edit value therefore needs its own check.
  for (int c : {CameraGridModel::Batch, CameraGridModel::PowerZoom, CameraGridModel::Cards, CameraGridModel::TriggerIndex}) {
    EXPECT_EQ(at(model, 12, c).data(Qt::EditRole).typeId(), QMetaType::Int) << c;
  }
  // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
  EXPECT_EQ(at(model, 12, 5).data(Qt::TextAlignmentRole).toInt(), 129);
  // The id is found from a cell in the middle of the row, not just from column 0.
  EXPECT_EQ(cameraIdFromIndex(at(model, 13, 4)).value, 13);
  EXPECT_FALSE(at(model, 12, 5).data(Qt::ToolTipRole).isValid());
  // Column 31 is one past the last, so this index is invalid and has no data.
  EXPECT_FALSE(model.index(0, 31).data().isValid());
  // Plain numbers instead of the enum names pin the position of the column: moving a column would
  // change the enum along with it and go unnoticed.
  EXPECT_EQ(model.headerData(18, Qt::Horizontal).toString(), "WB");
  EXPECT_EQ(model.headerData(29, Qt::Horizontal).toString(), "Trigger Index");
  EXPECT_FALSE(model.headerData(31, Qt::Horizontal).isValid());
  EXPECT_FALSE(model.headerData(1, Qt::Vertical).isValid());
}

// The clock is the local time moved by the camera's offset, read with the row.
TEST_F(CameraModelTest, Clock) {
  CameraGridModel model;
  // The text has whole seconds, and the second may turn while the cell is being read. Taking the
  // expected text before and after the read allows for that. The comparison relies on camera 12
  // having an offset of zero.
  const QString before = gui_clock_text(0);
  const QString now = at(model, 12, CameraGridModel::Clock).data().toString();
  const QString after = gui_clock_text(0);
  EXPECT_TRUE(now == before || now == after) << now.toStdString();
  const QString format = QStringLiteral("dd.MM.yyyy hh:mm:ss");
  const QDateTime ahead = QDateTime::fromString(at(model, 13, CameraGridModel::Clock).data().toString(), format);
  // A text in another format fails to parse; stop here instead of calculating with an invalid
  // time.
  ASSERT_TRUE(ahead.isValid());
  // Camera 13's clock is one hour ahead, and secsTo() is positive for a later time. The two
  // seconds of tolerance cover the dropped fractions and the time spent between the two readings.
  EXPECT_NEAR(static_cast<double>(QDateTime::currentDateTime().secsTo(ahead)), 3600.0, 2.0);
}

// The pivot query against the sqlite3 tool's reading of the same file.
TEST_F(CameraModelTest, PivotMatchesSqlite3) {
  CameraGridModel model;
  std::string out;
  // Each property is fetched by a subquery of its own, so the expected values do not come from a
  // pivot. The tool's output has one line per camera, columns separated by "|" and NULL as
  // nothing, which is the form built below.
  if (!ob_test::sqlite3_output(
          dbPath(),
          "SELECT c.id, c.status, cm.name, n.name, mod.make,"
          " (SELECT value FROM camera_properties WHERE camera_id = c.id AND property_type = 'Aperture'),"
          " (SELECT value FROM camera_properties WHERE camera_id = c.id AND property_type = 'WhiteBalance'),"
          " (SELECT value FROM camera_properties WHERE camera_id = c.id AND property_type = 'ControlMode')"
          " FROM cameras c LEFT JOIN camera_metadata cm ON c.id = cm.camera_id LEFT JOIN nodes n ON c.node_id = n.id"
          " LEFT JOIN camera_models mod ON c.camera_model_id = mod.id ORDER BY c.id",
          &out)) {
    GTEST_SKIP() << "no sqlite3 tool";
  }
  std::vector<int64_t> ids;
  for (int r = 0; r < model.rowCount(); ++r) ids.push_back(model.rowId(r));
  // The query orders by id, but the model's rows may be in another order.
  std::sort(ids.begin(), ids.end());
  std::string ours;
  for (int64_t id : ids) {
    ours += std::to_string(id);
    // These columns must stay in the order of the SELECT list above, since the two results are
    // compared as one text.
    for (int c : {CameraGridModel::Status, CameraGridModel::Name, CameraGridModel::Node, CameraGridModel::Make,
                  CameraGridModel::Aperture, CameraGridModel::WhiteBalance, CameraGridModel::Control}) {
      ours += "|" + cell(model, id, c);
    }
    ours += "\n";
  }
  EXPECT_EQ(ours, out);
}

TEST_F(CameraModelTest, StatusIconsAndHeaderWarnings) {
  // Icons hold pixmaps, which Qt allows only once the GUI application exists, so this must come
  // before the resources are loaded.
  ob_test::ensure_qapplication();
  Resources resources;
  resources.load();
  CameraGridModel model(&resources);
  ob_test::ModelChecker checker(&model);
  // Lost (13) and Error (16) share one icon. The icons are compared by cacheKey() because QIcon
  // has no equality operator; a copy of an icon keeps its key.
  const std::pair<int64_t, QIcon*> icons[] = {
      {11, resources.cameraAbsentIcon}, {13, resources.cameraErrorIcon}, {14, resources.cameraDisconnectedIcon},
      {12, resources.cameraReadyIcon},  {15, resources.cameraBusyIcon},  {16, resources.cameraErrorIcon}};
  for (const auto& [camera, icon] : icons) {
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(at(model, camera, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(), icon->cacheKey()) << camera;
  }
  EXPECT_FALSE(at(model, 12, 1).data(Qt::DecorationRole).isValid());
  // The icon has to follow a status that changes after the model was built, here from Ready to
  // Error.
  sql("UPDATE cameras SET status = 'Error' WHERE id = 12");
  tick();
  EXPECT_EQ(at(model, 12, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(), resources.cameraErrorIcon->cacheKey());

  // Created after the status change above, so that the first take() below holds header signals and
  // no row change.
  ob_test::SignalLog log(&model);
  // Collects the sections whose header has an icon, in ascending order, and checks along the way
  // that it is the exclamation icon.
  auto marked = [&] {
    std::vector<int> sections;
    for (int s = 0; s < model.columnCount(); ++s) {
      const QVariant icon = model.headerData(s, Qt::Horizontal, Qt::DecorationRole);
      if (icon.isValid()) {
        EXPECT_EQ(icon.value<QIcon>().cacheKey(), resources.exclamationIcon->cacheKey());
        sections.push_back(s);
      }
    }
    return sections;
  };
  struct Case {
    const char* name;
    void (*set)(gridwarnings_t&);
    std::vector<int> sections;
  };
  // property_mismatch is indexed by property type, not by column, so the model has to translate:
  // WhiteBalance marks section 18 and FocusMode section 20. Several warnings at once mark several
  // sections.
  const Case cases[] = {
      {"none", [](gridwarnings_t&) {}, {}},
      {"low power", [](gridwarnings_t& w) { w.low_power = true; }, {7}},
      {"lost", [](gridwarnings_t& w) { w.camera_lost = true; }, {0}},
      {"batch", [](gridwarnings_t& w) { w.batch_num_mismatch = true; }, {9}},
      {"live view", [](gridwarnings_t& w) { w.liveview_mismatch = true; }, {10}},
      {"version (not shown here)", [](gridwarnings_t& w) { w.version_mismatch = true; }, {}},
      {"white balance", [](gridwarnings_t& w) { w.property_mismatch[CAMERAPROPERTYTYPE_WhiteBalance] = true; }, {18}},
      {"focus", [](gridwarnings_t& w) { w.property_mismatch[CAMERAPROPERTYTYPE_FocusMode] = true; }, {20}},
      {"aperture and control",
       [](gridwarnings_t& w) {
         w.property_mismatch[CAMERAPROPERTYTYPE_Aperture] = true;
         w.property_mismatch[CAMERAPROPERTYTYPE_ControlMode] = true;
       },
       {11, 25}},
  };
  for (const Case& c : cases) {
    // A fresh set of warnings for each case: the marks of the case before must disappear, not add
    // up.
    gridwarnings_t warnings;
    c.set(warnings);
    model.warningsUpdated(warnings);
    // The signal has the same range whatever changed, even for "none". It must reach section 25,
    // the highest one marked here, or the view would not repaint that mark.
    EXPECT_EQ(log.take(), Lines{"header 1 0-25"}) << c.name;
    EXPECT_EQ(marked(), c.sections) << c.name;
  }
  resources.release();
}

TEST_F(CameraModelTest, EditableCells) {
  CameraGridModel model;
  // Lists the columns in ascending order, so the expected lists below must be ascending too.
  auto editable = [&](int64_t camera) {
    std::vector<int> columns;
    for (int c = 0; c < model.columnCount(); ++c) {
      if (model.flags(at(model, camera, c)).testFlag(Qt::ItemIsEditable)) columns.push_back(c);
    }
    return columns;
  };
  // The even property types are writable: Aperture, ISO, Quality, Metering,
  // Drive (type 8, column 21), Colour Temperature (type 10, column 19),
  // Mirror Lockup and Control.
  const std::vector<int> always = {1, 2, 3, 29};
  // The columns of always plus the eight writable property columns between 11 and 25. Columns 19
  // and 21 hold types 10 and 8, the reverse of the type order; the Cells test pins which value
  // each of them shows.
  const std::vector<int> connected = {1, 2, 3, 11, 13, 15, 17, 19, 21, 23, 25, 29};
  EXPECT_EQ(editable(12), connected);  // Ready
  EXPECT_EQ(editable(15), connected);  // Busy
  EXPECT_EQ(editable(16), connected);  // Error
  EXPECT_EQ(editable(11), always);     // Absent
  EXPECT_EQ(editable(13), always);     // Lost
  EXPECT_EQ(editable(14), always);     // Disconnected, although its rows say writable
  // The status alone unlocks the property columns; the property rows of camera 14 are left as they
  // were.
  sql("UPDATE cameras SET status = 'Ready' WHERE id = 14");
  tick();
  EXPECT_EQ(editable(14), connected);
  // The row is one past the end, so the index is invalid and must not be offered for editing.
  EXPECT_FALSE(model.flags(model.index(model.rowCount(), 1)).testFlag(Qt::ItemIsEditable));
}

TEST_F(CameraModelTest, EditsGoToTheGrid) {
  CameraGridModel model;
  ob_test::ModelChecker checker(&model);
  ob_test::GridRecorder grid;
  ob_test::SignalLog log(&model);
  const int row = model.rowOfId(12);
  const std::string here = std::to_string(row);
  // accepted is what setData() returns, and sent is what the grid receives. A refused edit must
  // send nothing.
  struct Case {
    int column;
    QVariant value;
    bool accepted;
    Lines sent;
  };
  // Empty text means 0 for the trigger index but is refused for names, groups, nodes and
  // properties. The range cases sit on both sides of the 32-bit limits: 2147483647 passes and
  // 2147483648 does not. 4294967297 is 2^32 + 1, whose low 32 bits would arrive as 1, and the
  // largest unsigned 64-bit value would arrive as -1. A double passes when it is whole and in
  // range, as 12.0 does. The last four cases call setData() directly on columns that are not
  // editable, so the refusal cannot rest on flags() alone.
  const Case cases[] = {
      {CameraGridModel::Aperture, QString("5.6"), true, {"set_property Single 12 [] Aperture 5.6"}},
      {CameraGridModel::WhiteBalance, QString("Daylight"), true, {"set_property Single 12 [] WhiteBalance Daylight"}},
      {CameraGridModel::Name, QString("front"), true, {"rename_camera 12 front"}},
      {CameraGridModel::Group, QString("B"), true, {"set_camera_group Single 12 [] B"}},
      {CameraGridModel::Node, QString("booth"), true, {"rename_node 4 booth"}},  // renames the camera's node
      {CameraGridModel::TriggerIndex, QString("7"), true, {"set_camera_trigger_index Single 12 [] 7"}},
      {CameraGridModel::TriggerIndex, 9, true, {"set_camera_trigger_index Single 12 [] 9"}},
      {CameraGridModel::TriggerIndex, QString(""), true, {"set_camera_trigger_index Single 12 [] 0"}},
      {CameraGridModel::TriggerIndex, QString("abc"), false, {}},
      {CameraGridModel::TriggerIndex, QString("2.5"), false, {}},
      // A number must fit the index's 32 bits, never reach it as its low bits.
      {CameraGridModel::TriggerIndex, QString("2147483647"), true, {"set_camera_trigger_index Single 12 [] 2147483647"}},
      {CameraGridModel::TriggerIndex, QString("-2147483648"), true,
       {"set_camera_trigger_index Single 12 [] -2147483648"}},
      {CameraGridModel::TriggerIndex, QString("2147483648"), false, {}},
      {CameraGridModel::TriggerIndex, QString("-2147483649"), false, {}},
      {CameraGridModel::TriggerIndex, QString("4294967297"), false, {}},
      {CameraGridModel::TriggerIndex, QString("99999999999999999999"), false, {}},
      {CameraGridModel::TriggerIndex, 4294967297.0, false, {}},
      {CameraGridModel::TriggerIndex, 1e300, false, {}},
      {CameraGridModel::TriggerIndex, QVariant::fromValue(qulonglong(18446744073709551615ull)), false, {}},
      {CameraGridModel::TriggerIndex, 12.0, true, {"set_camera_trigger_index Single 12 [] 12"}},
      {CameraGridModel::Name, QString(""), false, {}},
      {CameraGridModel::Group, QString(""), false, {}},
      {CameraGridModel::Node, QString(""), false, {}},
      {CameraGridModel::Aperture, QString(""), false, {}},
      {CameraGridModel::Make, QString("x"), false, {}},
      {CameraGridModel::Serial, QString("x"), false, {}},
      {CameraGridModel::Clock, QString("x"), false, {}},
      {CameraGridModel::Orientation, QString("FlipX"), false, {}},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.column) + " " + c.value.toString().toStdString();
    EXPECT_EQ(model.setData(model.index(row, c.column), c.value, Qt::EditRole), c.accepted) << what;
    EXPECT_EQ(grid.take(), c.sent) << what;
    const std::string col = std::to_string(c.column);
    // An accepted edit reports just its own cell, unlike a database change, which reports the row
    // from column 0 to 30.
    EXPECT_EQ(log.take(), c.accepted ? Lines{"changed " + here + "," + col + "-" + here + "," + col + " roles 0"}
                                     : Lines{})
        << what;
  }
  // The cell keeps its value until the database says otherwise.
  EXPECT_EQ(cell(model, 12, CameraGridModel::Aperture), "4.0");
  // A valid name and a valid row, refused because of the role: only EditRole writes.
  EXPECT_FALSE(model.setData(model.index(row, CameraGridModel::Name), QString("x"), Qt::DisplayRole));
  EXPECT_FALSE(model.setData(model.index(model.rowCount(), CameraGridModel::Name), QString("x"), Qt::EditRole));
  // Covers both refused calls above.
  EXPECT_EQ(grid.take(), Lines{});
}

// Changes of related tables repaint the rows that show them.
TEST_F(CameraModelTest, RelatedChangesRepaintTheirCameras) {
  CameraGridModel model;
  ob_test::ModelChecker checker(&model);
  ob_test::SignalLog log(&model);
  EXPECT_EQ(cell(model, 12, CameraGridModel::Aperture), "4.0");
  // Both updates touch camera 12, and the model must merge them into one repaint of its row.
  sql("UPDATE camera_properties SET value = '5.6' WHERE id IN (1200, 1201)");  // two rows of one camera
  tick();
  EXPECT_EQ(log.take(), Lines{rowChanged(model, 12)});
  EXPECT_EQ(cell(model, 12, CameraGridModel::Aperture), "5.6");
  // The id is that of the metadata row, not of a camera: row 23 belongs to camera 13, and that is
  // the row to repaint.
  sql("UPDATE camera_metadata SET name = 'front' WHERE id = 23");
  tick();
  EXPECT_EQ(log.take(), Lines{rowChanged(model, 13)});
  EXPECT_EQ(cell(model, 13, CameraGridModel::Name), "front");
  sql("UPDATE camera_models SET model = 'Z 9' WHERE id = 2");
  tick();
  // A camera model can be shared by several cameras, so this checks for a single signal and leaves
  // its range open.
  ASSERT_EQ(log.take().size(), 1u);
  EXPECT_EQ(cell(model, 16, CameraGridModel::Model), "Z 9");
  // Cameras 12 and 16 are both on node 4, so the one signal has to be followed by the new name in
  // both rows.
  sql("UPDATE nodes SET name = 'booth' WHERE id = 4");
  tick();
  ASSERT_EQ(log.take().size(), 1u);
  EXPECT_EQ(cell(model, 12, CameraGridModel::Node), "booth");
  EXPECT_EQ(cell(model, 16, CameraGridModel::Node), "booth");
  // Deleted property rows can no longer be traced to their camera through the database. The
  // expected signal is one change over the whole table, rows 0 to 8, instead of the single row an
  // update gives.
  sql("DELETE FROM camera_properties WHERE camera_id = 15");
  tick();
  EXPECT_EQ(log.take(), Lines{"changed 0,0-" + std::to_string(model.rowCount() - 1) + ",30 roles 0"});
  EXPECT_EQ(cell(model, 15, CameraGridModel::Aperture), "");
  sql("INSERT INTO cameras(id, camera_model_id, uuid, serial_number, status) VALUES (17, 1, 'c17', 's17', 'Ready')");
  tick();
  // The nine existing rows keep 0 to 8 and the new camera is appended as row 9. It has no
  // metadata, node or properties, and must still appear.
  EXPECT_EQ(log.take(), Lines{"insert 9"});
  EXPECT_EQ(cell(model, 17, CameraGridModel::Status), "Ready");
  // Taken before the delete, because afterwards the id has no row any more.
  const std::string gone = "remove " + std::to_string(model.rowOfId(13));
  sql("DELETE FROM cameras WHERE id = 13");
  tick();
  const Lines removed = log.take();
  // Searches the log instead of comparing all of it, so other signals may accompany the removal.
  EXPECT_NE(std::find(removed.begin(), removed.end(), gone), removed.end());
  EXPECT_EQ(model.rowOfId(13), -1);
}

}  // namespace

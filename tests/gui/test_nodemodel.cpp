// The node table: cells (rates, latency, disk, memory, clock, up time), status
// icons and the Version warning, the Name edit on the recording grid, camera
// and photo changes repainting their nodes (both nodes when a camera moves),
// and the proxy that holds back nodes without a connected camera.
#include <gtest/gtest.h>

#include <QIcon>
#include <QStandardItemModel>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gui_qapp.h"
#include "model_test_util.h"
#include "ob/app/app_resources.h"
#include "ob/core/core_datetime.h"
#include "ob/gui/gui_modeltext.h"
#include "ob/gui/gui_nodemodel.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/model_db_fixture.h"

using namespace ob;

namespace {

using Lines = std::vector<std::string>;

// Exercises the node table model and its filter proxy against a fixture database of three nodes. A
// test changes rows with sql(), calls tick() before it expects the change to show, then reads
// cells through the helpers or the signals that a SignalLog has noted since its last take(). The
// helpers address nodes by id because no test relies on a node's row number. Renaming runs the
// other way: an edit in the model leaves as a grid command and comes back only through the
// database.
class NodeModelTest : public ob_test::ModelDbFixture {
 protected:
  // Looks the row up at the time of the call. The index is a plain QModelIndex, so make a new one
  // after rows may have moved.
  static QModelIndex at(const NodeGridModel& model, int64_t id, int column) {
    return model.index(model.rowOfId(id), column);
  }
  // An invalid QVariant turns into "" as well, so an expected "" does not tell an empty text from
  // a cell without a value.
  static std::string cell(const NodeGridModel& model, int64_t id, int column) {
    return at(model, id, column).data().toString().toStdString();
  }
  // The log line for one whole row repainted, columns 0 to 15: a node in row 1 gives "changed
  // 1,0-1,15 roles 0".
  static std::string rowChanged(const NodeGridModel& model, int64_t id) {
    const std::string r = std::to_string(model.rowOfId(id));
    return "changed " + r + ",0-" + r + ",15 roles 0";
  }
};

// Fixture: node 4 "studio" (local) with cameras 12 (Ready) and 16 (Error) and
// photos 1 and 3; node 5 "hall" with 13 (Lost), 14 (Disconnected), 15 (Busy);
// node 6 "annex" without cameras.
TEST_F(NodeModelTest, Cells) {
  // Node 5 gets the values to format: 1610612736 / 2^30 is 1.50 GB, 536870912 / 2^20 is 512.00 MB,
  // and the bandwidth is the sum 1.25 + 2.5 = 3.75. Node 4 is left alone to show how unset values
  // look.
  sql("UPDATE nodes SET ping = 15, disk_space = 1610612736, mem_usage = 536870912, mps_in = 1.25, mps_out = 2.5,"
      " transfer_rate = 3.5, version = '2.1', platform = 'Linux' WHERE id = 5;"
      "UPDATE nodes SET status = 'Pending', offset_from_localtime_ms = 3600000 WHERE id = 6");
  tick();
  NodeGridModel model;
  ob_test::ModelChecker checker(&model);
  ASSERT_EQ(model.rowCount(), 3);
  struct Case {
    int64_t node;
    int column;
    const char* text;
  };
  // Connected counts more than Ready: node 4 has a Ready and an Error camera and shows 2, while of
  // node 5's Lost, Disconnected and Busy cameras only the Busy one counts. Without a value,
  // latency, disk and memory stay blank, but the two rates show 0.00.
  const Case cases[] = {
      {4, NodeGridModel::Status, "Disconnected"}, {5, NodeGridModel::Status, "Ready"},
      {4, NodeGridModel::Name, "studio"},         {5, NodeGridModel::Address, "127.0.0.5"},
      {5, NodeGridModel::Mode, "Master"},         {4, NodeGridModel::Mode, "P2P"},
      {4, NodeGridModel::Cameras, "2"},           {4, NodeGridModel::Connected, "2"},
      {5, NodeGridModel::Cameras, "3"},           {5, NodeGridModel::Connected, "1"},
      {6, NodeGridModel::Cameras, "0"},           {4, NodeGridModel::Photos, "2"},
      {5, NodeGridModel::Latency, "15 ms"},       {4, NodeGridModel::Latency, ""},
      {5, NodeGridModel::DiskSpace, "1.50 GB"},   {4, NodeGridModel::DiskSpace, ""},
      {5, NodeGridModel::MemoryUsage, "512.00 MB"}, {4, NodeGridModel::MemoryUsage, ""},
      {5, NodeGridModel::Bandwidth, "3.75"},      {5, NodeGridModel::TxRate, "3.50"},
      {4, NodeGridModel::TxRate, "0.00"},         {4, NodeGridModel::Bandwidth, "0.00"},
      {5, NodeGridModel::Version, "2.1"},         {5, NodeGridModel::Platform, "Linux"},
      {4, NodeGridModel::UpTime, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cell(model, c.node, c.column), c.text) << c.node << " " << c.column;
  // cell() turns everything into text, so the type needs its own check. As an int the count sorts
  // by value, 9 before 10.
  EXPECT_EQ(at(model, 4, NodeGridModel::Cameras).data().typeId(), QMetaType::Int);
  const QString clock = at(model, 6, NodeGridModel::Clock).data().toString();
  // An offset one second smaller is accepted too, for the case that a second passes between
  // reading the cell and working out the expected text.
  EXPECT_TRUE(clock == gui_clock_text(3600000) || clock == gui_clock_text(3599000)) << clock.toStdString();
  // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
  EXPECT_EQ(at(model, 6, 3).data(Qt::TextAlignmentRole).toInt(), 129);
  EXPECT_FALSE(at(model, 6, 3).data(Qt::ToolTipRole).isValid());
  // Columns run from 0 to 15, so 16 is the first one past the end, here and for the header below.
  EXPECT_FALSE(model.index(0, 16).data().isValid());
  EXPECT_EQ(nodeIdFromIndex(at(model, 5, 2)).value, 5);
  EXPECT_EQ(nodeIdFromIndex(QModelIndex()).value, -1);
  EXPECT_EQ(model.headerData(12, Qt::Horizontal).toString(), "Version");
  EXPECT_FALSE(model.headerData(16, Qt::Horizontal).isValid());
  EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
}

TEST_F(NodeModelTest, UpTime) {
  struct Case {
    int64_t startedMsAgo;
    const char* text;
  };
  // Only the largest unit is shown, rounded down: 90000 ms is one and a half minutes and reads
  // "1m".
  const Case cases[] = {{90000, "1m"}, {59000, "59s"}, {7200000, "2h"}};
  for (const Case& c : cases) {
    // init_ms holds the moment of the start, not a duration, so it is worked out from the current
    // time just before it is written.
    sql("UPDATE nodes SET init_ms = " + std::to_string(time_now_ms() - c.startedMsAgo) + " WHERE id = 5");
    tick();
    NodeGridModel model;
    EXPECT_EQ(cell(model, 5, NodeGridModel::UpTime), c.text) << c.startedMsAgo;
  }
}

TEST_F(NodeModelTest, IconsAndVersionWarning) {
  // Pixmaps need a running QApplication, so this comes before the icons are loaded.
  ob_test::ensure_qapplication();
  Resources resources;
  resources.load();
  sql("UPDATE nodes SET status = 'Pending' WHERE id = 6");
  tick();
  NodeGridModel model(&resources);
  ob_test::ModelChecker checker(&model);
  // Copies of a QIcon share their cache key, so equal keys mean that the model handed out the very
  // icon held by the resources.
  auto icon = [&](int64_t node) { return at(model, node, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(); };
  EXPECT_EQ(icon(4), resources.nodeDisconnectedIcon->cacheKey());
  EXPECT_EQ(icon(5), resources.nodeReadyIcon->cacheKey());
  EXPECT_EQ(icon(6), resources.nodeBusyIcon->cacheKey());
  EXPECT_FALSE(at(model, 5, 1).data(Qt::DecorationRole).isValid());
  ob_test::SignalLog log(&model);
  gridwarnings_t warnings;
  warnings.version_mismatch = true;
  // A second warning is set to show that it marks no header of its own.
  warnings.low_power = true;
  model.warningsUpdated(warnings);
  // One headerDataChanged signal: orientation 1 is Qt::Horizontal and section 12 is Version.
  EXPECT_EQ(log.take(), Lines{"header 1 12"});
  for (int s = 0; s < model.columnCount(); ++s) {
    EXPECT_EQ(model.headerData(s, Qt::Horizontal, Qt::DecorationRole).isValid(), s == NodeGridModel::Version) << s;
  }
  model.warningsUpdated(gridwarnings_t());
  EXPECT_EQ(log.take(), Lines{"header 1 12"});
  EXPECT_FALSE(model.headerData(12, Qt::Horizontal, Qt::DecorationRole).isValid());
  resources.release();
}

TEST_F(NodeModelTest, NameEditGoesToTheGrid) {
  NodeGridModel model;
  ob_test::GridRecorder grid;
  ob_test::SignalLog log(&model);
  const QModelIndex name = at(model, 5, NodeGridModel::Name);
  // setData reports success once the rename has been handed to the grid. It does not store the
  // name itself.
  EXPECT_TRUE(model.setData(name, QString("booth"), Qt::EditRole));
  EXPECT_EQ(grid.take(), Lines{"rename_node 5 booth"});
  const std::string r = std::to_string(name.row());
  EXPECT_EQ(log.take(), Lines{"changed " + r + ",1-" + r + ",1 roles 0"});
  EXPECT_EQ(cell(model, 5, NodeGridModel::Name), "hall");  // until the database says otherwise
  // Three refusals: an empty name, a role other than EditRole, and a column other than Name. None
  // of them may leave a command or a signal behind.
  EXPECT_FALSE(model.setData(name, QString(""), Qt::EditRole));
  EXPECT_FALSE(model.setData(name, QString("x"), Qt::DisplayRole));
  EXPECT_FALSE(model.setData(at(model, 5, NodeGridModel::Address), QString("x"), Qt::EditRole));
  EXPECT_EQ(grid.take(), Lines{});
  EXPECT_EQ(log.take(), Lines{});
  for (int c = 0; c < model.columnCount(); ++c) {
    EXPECT_EQ(model.flags(at(model, 5, c)).testFlag(Qt::ItemIsEditable), c == NodeGridModel::Name) << c;
  }
}

// Camera counts through the steps: node 4 goes 2, 3, 4, 3, node 5 goes 3, 2, and node 6 goes 0, 1,
// 0.
TEST_F(NodeModelTest, CameraAndPhotoChangesRepaintTheirNodes) {
  NodeGridModel model;
  ob_test::ModelChecker checker(&model);
  ob_test::SignalLog log(&model);
  EXPECT_EQ(cell(model, 4, NodeGridModel::Cameras), "2");
  EXPECT_EQ(cell(model, 5, NodeGridModel::Cameras), "3");
  // An insert repaints its node only.
  sql("INSERT INTO cameras(id, camera_model_id, uuid, serial_number, status, node_id) VALUES"
      " (17, 1, 'c17', 's17', 'Ready', 4)");
  tick();
  EXPECT_EQ(log.take(), Lines{rowChanged(model, 4)});
  EXPECT_EQ(cell(model, 4, NodeGridModel::Connected), "3");
  // A camera that moves repaints the node it left as well as the one it joined.
  sql("UPDATE cameras SET node_id = 6 WHERE id = 15");
  tick();
  // A single signal spans both rows. Its range must run from the lower to the higher row, hence
  // min and max: rows 1 and 2 give "changed 1,0-2,15 roles 0".
  EXPECT_EQ(log.take(), Lines{"changed " + std::to_string(std::min(model.rowOfId(5), model.rowOfId(6))) + ",0-" +
                              std::to_string(std::max(model.rowOfId(5), model.rowOfId(6))) + ",15 roles 0"});
  EXPECT_EQ(cell(model, 5, NodeGridModel::Cameras), "2");
  // Camera 15, the Busy one, was the only camera of node 5 that counted as connected.
  EXPECT_EQ(cell(model, 5, NodeGridModel::Connected), "0");
  EXPECT_EQ(cell(model, 6, NodeGridModel::Cameras), "1");
  // ... and again, from the node it joined by that move.
  sql("UPDATE cameras SET node_id = 4 WHERE id = 15");
  tick();
  // Emptied unread, so that the next check sees only the status change.
  log.take();
  EXPECT_EQ(cell(model, 6, NodeGridModel::Cameras), "0");
  EXPECT_EQ(cell(model, 4, NodeGridModel::Cameras), "4");
  // A status change stays on its node.
  sql("UPDATE cameras SET status = 'Disconnected' WHERE id = 12");
  tick();
  EXPECT_EQ(log.take(), Lines{rowChanged(model, 4)});
  sql("UPDATE photos SET node_id = 5 WHERE id = 2");
  tick();
  EXPECT_EQ(log.take(), Lines{rowChanged(model, 5)});
  EXPECT_EQ(cell(model, 5, NodeGridModel::Photos), "1");
  // A deletion cannot be traced to its node: every row is repainted.
  sql("DELETE FROM cameras WHERE id = 17");
  tick();
  // Other signals may come first, so only the last line is compared. The assertion keeps back()
  // from being called on an empty list.
  const Lines deleted = log.take();
  ASSERT_FALSE(deleted.empty());
  EXPECT_EQ(deleted.back(), "changed 0,0-2,15 roles 0");
  EXPECT_EQ(cell(model, 4, NodeGridModel::Cameras), "3");
}

TEST_F(NodeModelTest, FilterShowsAbsentOrNot) {
  NodeGridModel model;
  FilteredNodeModel proxy(&model);
  ob_test::ModelChecker checker(&proxy);
  // A set of ids, so the checks do not depend on the order of the proxy's rows.
  auto shown = [&] {
    std::set<int64_t> ids;
    for (int r = 0; r < proxy.rowCount(); ++r) ids.insert(nodeIdFromIndex(proxy.index(r, 1)).value);
    return ids;
  };
  EXPECT_EQ(shown(), (std::set<int64_t>{4, 5, 6}));
  // Leaves out nodes whose Connected count is 0, here node 6.
  proxy.showAbsent(false);
  EXPECT_EQ(shown(), (std::set<int64_t>{4, 5}));
  // The last connected camera of node 5 goes: the node leaves the view.
  sql("UPDATE cameras SET status = 'Disconnected' WHERE id = 15");
  tick();
  EXPECT_EQ(shown(), (std::set<int64_t>{4}));
  sql("UPDATE cameras SET status = 'Ready' WHERE id = 13");
  tick();
  EXPECT_EQ(shown(), (std::set<int64_t>{4, 5}));
  // A camera moving away takes its node out of the view as well.
  sql("UPDATE cameras SET node_id = 6 WHERE id = 13");
  tick();
  // Camera 13 was node 5's only connected camera. It takes node 5 out and brings node 6 in.
  EXPECT_EQ(shown(), (std::set<int64_t>{4, 6}));
  // The flag is stored, but it hides none of these nodes.
  proxy.showPrivate(false);
  EXPECT_FALSE(proxy.privateShown());
  EXPECT_EQ(shown(), (std::set<int64_t>{4, 6}));
  proxy.showAbsent(true);
  EXPECT_EQ(shown(), (std::set<int64_t>{4, 5, 6}));
}

// showAbsent with the value it holds filters again.
TEST_F(NodeModelTest, FilterSlotsFilterAgain) {
  // A plain item model, because its cells can be changed without the proxy being told.
  QStandardItemModel source(2, NodeGridModel::ColumnCount);
  source.setItem(0, NodeGridModel::Connected, new QStandardItem("1"));
  source.setItem(1, NodeGridModel::Connected, new QStandardItem("2"));
  FilteredNodeModel proxy(&source);
  ob_test::ModelChecker checker(&proxy);
  proxy.showAbsent(false);
  ASSERT_EQ(proxy.rowCount(), 2);
  // The unary plus turns both lambdas into function pointers, giving them the one type that the
  // list needs.
  for (auto repeat : {+[](FilteredNodeModel& p) { p.showAbsent(false); },
                      +[](FilteredNodeModel& p) { p.showPrivate(false); }}) {
    // With signals blocked the proxy misses the change and still counts 2 rows. Only the repeated
    // call makes it filter again and drop the row with "0". The second half restores the "1", so
    // the next slot starts from 2 rows as well.
    source.blockSignals(true);
    source.item(0, NodeGridModel::Connected)->setText("0");
    source.blockSignals(false);
    EXPECT_EQ(proxy.rowCount(), 2);
    repeat(proxy);
    EXPECT_EQ(proxy.rowCount(), 1);
    source.blockSignals(true);
    source.item(0, NodeGridModel::Connected)->setText("1");
    source.blockSignals(false);
    repeat(proxy);
    EXPECT_EQ(proxy.rowCount(), 2);
  }
}

}  // namespace

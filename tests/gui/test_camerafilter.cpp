// The camera proxy over the fixture: status sets, group and node names (exact
// case and blanks) alone and together, a filter following its source's
// changes, and every slot filtering again.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model_test_util.h"
#include "ob/gui/gui_camerafilter.h"
#include "ob/gui/gui_cameramodel.h"
#include "ob_test/model_db_fixture.h"

using namespace ob;

namespace {

using Ids = std::set<int64_t>;

class CameraFilterTest : public ob_test::ModelDbFixture {
 protected:
  // Collects the ids in a set, so the expected lists need not follow the proxy's order. The id
  // belongs to the row and not to one cell: column 7 is asked here, column 0 further down.
  static Ids shown(const QAbstractItemModel& proxy) {
    Ids ids;
    for (int r = 0; r < proxy.rowCount(); ++r) ids.insert(cameraIdFromIndex(proxy.index(r, 7)).value);
    return ids;
  }
};

// Fixture cameras: 1 (group A), 2, 3 (B), 11 (Absent; no metadata, no node);
// 12 Ready "Left" studio, 13 Lost "left" hall, 14 Disconnected "Left " hall,
// 15 Busy (no group) hall, 16 Error "Left" studio.
TEST_F(CameraFilterTest, Filters) {
  // One model serves the whole table; each case wraps it in a proxy of its own, so no filter
  // setting carries over.
  CameraGridModel model;
  const Ids all = {1, 2, 3, 11, 12, 13, 14, 15, 16};
  struct Case {
    const char* name;
    QSet<int> statuses;
    bool byGroup;
    QString group;
    bool byNode;
    QString node;
    Ids expected;
  };
  // An empty status set lets every camera through, while the set holding only 6 lets none through.
  // With the group or node filter on, an empty name selects the cameras that have none, so it does
  // not switch the filter off. Filters combine with AND: Ready or Error, group "Left" and node
  // "studio" leave 12 and 16.
  const Case cases[] = {
      {"none", {}, false, "", false, "", all},
      {"ready", {CAMERASTATUS_Ready}, false, "", false, "", {12}},
      {"lost or error", {CAMERASTATUS_Lost, CAMERASTATUS_Error}, false, "", false, "", {13, 16}},
      {"absent", {CAMERASTATUS_Absent}, false, "", false, "", {1, 2, 3, 11}},
      {"no status name matches", {6}, false, "", false, "", {}},
      {"group name kept while off", {}, false, "Left", false, "", all},
      {"group exact", {}, true, "Left", false, "", {12, 16}},
      {"group other case", {}, true, "left", false, "", {13}},
      {"group trailing blank", {}, true, "Left ", false, "", {14}},
      {"group empty: no group", {}, true, "", false, "", {2, 11, 15}},
      {"node", {}, false, "", true, "hall", {13, 14, 15}},
      {"node other case", {}, false, "", true, "Hall", {}},
      {"node empty: no node", {}, false, "", true, "", {1, 2, 3, 11}},
      {"status and group and node", {CAMERASTATUS_Ready, CAMERASTATUS_Error}, true, "Left", true, "studio", {12, 16}},
      {"status and node", {CAMERASTATUS_Ready, CAMERASTATUS_Busy}, false, "", true, "hall", {15}},
      {"group and node", {}, true, "Left", true, "hall", {}},
  };
  for (const Case& c : cases) {
    FilteredCameraModel proxy(&model);
    ob_test::ModelChecker checker(&proxy);
    proxy.setStatuses(c.statuses);
    proxy.setGroup(c.group);
    // A name alone must not filter until its switch is on, as the case "group name kept while off"
    // checks.
    proxy.filterGroup(c.byGroup);
    proxy.setNode(c.node);
    proxy.filterNode(c.byNode);
    EXPECT_EQ(shown(proxy), c.expected) << c.name;
  }
}

TEST_F(CameraFilterTest, FollowsTheModel) {
  CameraGridModel model;
  FilteredCameraModel proxy(&model);
  ob_test::ModelChecker checker(&proxy);
  EXPECT_EQ(proxy.rowCount(), model.rowCount());
  proxy.setStatuses({CAMERASTATUS_Lost, CAMERASTATUS_Error});
  EXPECT_EQ(shown(proxy), (Ids{13, 16}));
  // Camera 12 was Ready and held back; the changed status alone has to bring it in.
  sql("UPDATE cameras SET status = 'Lost' WHERE id = 12");
  tick();
  EXPECT_EQ(shown(proxy), (Ids{12, 13, 16}));
  // Clearing the statuses leaves the node filter as the only one at work. It is switched on before
  // its name is set, the reverse of the order used in Filters.
  proxy.setStatuses({});
  proxy.filterNode(true);
  proxy.setNode("studio");
  // The change is in the nodes table, not in a camera row. Cameras 12 and 16 get their new node
  // name through it and no longer match "studio", so the proxy ends up empty.
  sql("UPDATE nodes SET name = 'booth' WHERE id = 4");
  tick();
  EXPECT_EQ(shown(proxy), Ids{});
  proxy.setNode("booth");
  EXPECT_EQ(shown(proxy), (Ids{12, 16}));
  // cameraIdFromIndex reads through the proxy
  EXPECT_EQ(cameraIdFromIndex(proxy.index(0, 0)).value, model.rowId(proxy.mapToSource(proxy.index(0, 0)).row()));
}

// Sorted by status with every camera Ready, a camera that goes Busy (a shot)
// and comes back returns to its place instead of moving behind its equals.
TEST_F(CameraFilterTest, EqualSortCellsKeepTheSourceOrderThroughAChange) {
  CameraGridModel model;
  FilteredCameraModel proxy(&model);
  ob_test::ModelChecker checker(&proxy);
  // Without dynamic sorting the proxy would not move a row when its status changes, and the Busy
  // camera would stay where it was.
  proxy.setDynamicSortFilter(true);
  // With equal status cells everywhere the sort has nothing to decide by, so the proxy must fall
  // back on the source order.
  sql("UPDATE cameras SET status = 'Ready'");
  tick();
  proxy.sort(0);
  auto order = [&] {
    std::vector<int64_t> ids;
    for (int r = 0; r < proxy.rowCount(); ++r) ids.push_back(cameraIdFromIndex(proxy.index(r, 0)).value);
    return ids;
  };
  std::vector<int64_t> source;
  for (int r = 0; r < model.rowCount(); ++r) source.push_back(model.rowId(r));
  ASSERT_EQ(order(), source);
  // The second row and the middle one are used. Neither is the last, so a camera put behind its
  // equals on its return would give a different order.
  for (const int64_t id : {source[1], source[source.size() / 2]}) {
    sql("UPDATE cameras SET status = 'Busy' WHERE id = " + std::to_string(id));
    tick();
    EXPECT_NE(order(), source) << "the Busy camera sorts apart from the Ready ones";
    sql("UPDATE cameras SET status = 'Ready' WHERE id = " + std::to_string(id));
    tick();
    EXPECT_EQ(order(), source) << "camera " << id;
  }
}

// A slot called with the value it holds still filters again: here the source
// changes a cell without telling anyone, and only the repeated call shows it.
TEST_F(CameraFilterTest, EverySlotFiltersAgain) {
  // A plain item model takes the place of the camera model, because its cells can be edited
  // directly. Both rows start out passing every filter set below.
  QStandardItemModel source(2, CameraGridModel::ColumnCount);
  for (int r = 0; r < 2; ++r) {
    source.setItem(r, CameraGridModel::Status, new QStandardItem("Ready"));
    source.setItem(r, CameraGridModel::Group, new QStandardItem("A"));
    source.setItem(r, CameraGridModel::Node, new QStandardItem("n"));
  }
  FilteredCameraModel proxy(&source);
  ob_test::ModelChecker checker(&proxy);
  proxy.setStatuses({CAMERASTATUS_Ready});
  proxy.setGroup("A");
  proxy.filterGroup(true);
  proxy.setNode("n");
  proxy.filterNode(true);
  ASSERT_EQ(proxy.rowCount(), 2);
  struct Case {
    const char* name;
    int column;
    const char* text;
    std::function<void()> repeat;
  };
  const Case cases[] = {
      {"setStatuses", CameraGridModel::Status, "Busy", [&] { proxy.setStatuses({CAMERASTATUS_Ready}); }},
      {"setGroup", CameraGridModel::Group, "B", [&] { proxy.setGroup("A"); }},
      {"filterGroup", CameraGridModel::Group, "B", [&] { proxy.filterGroup(true); }},
      {"setNode", CameraGridModel::Node, "m", [&] { proxy.setNode("n"); }},
      {"filterNode", CameraGridModel::Node, "m", [&] { proxy.filterNode(true); }},
  };
  for (const Case& c : cases) {
    // Blocked signals keep the proxy from hearing of the edit, so its row count stays at the
    // outdated 2 until a slot is called.
    source.blockSignals(true);
    source.item(0, c.column)->setText(c.text);
    source.blockSignals(false);
    EXPECT_EQ(proxy.rowCount(), 2) << c.name;
    c.repeat();
    EXPECT_EQ(proxy.rowCount(), 1) << c.name;
    // All three cells are put back whichever one was changed, and the second repeat lets the row
    // in again. Each case thus starts from two shown rows.
    source.blockSignals(true);
    source.item(0, CameraGridModel::Status)->setText("Ready");
    source.item(0, CameraGridModel::Group)->setText("A");
    source.item(0, CameraGridModel::Node)->setText("n");
    source.blockSignals(false);
    c.repeat();
    EXPECT_EQ(proxy.rowCount(), 2) << c.name;
  }
}

}  // namespace

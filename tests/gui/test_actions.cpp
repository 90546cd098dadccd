// The command hub's selections over a plain item model (ids in the user role,
// as every table model gives them) and a temporary database: the list rules
// of each selection with valid, missing and invalid ids, the node that
// selecting a camera selects (and the signal order), the primary camera in
// each mode, the activation of barcode and photo rows (invalid, orphaned,
// deleted), and the viewing step that connects once per object.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <functional>
#include <string>
#include <vector>

#include "ob_test/assert_guard.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob_test/gui_fixture.h"

namespace {

using ob::Actions;

// Row ids of the fixture model; 0 stands for a row without an id.
constexpr int64_t kNoId = 0;

// Gives the tests a database whose rows differ in just what the selection code looks up, and a
// model whose rows carry ids as the table views would hand them over.
class ActionsTest : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    // Camera 1 sits on node 4 and camera 2 has no node, so selecting one or the other gives
    // different node selections. The four photos differ in location: 1 and 2 can still be shown, 3
    // is orphaned and 4 is deleted.
    exec("INSERT INTO nodes (id, address) VALUES (4, '127.0.0.1:5000');"
         "INSERT INTO cameras (id, camera_model_id, uuid, serial_number, node_id) VALUES (1, 1, 'a', '1', 4);"
         "INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (2, 1, 'b', '2');"
         "INSERT INTO photos (id, uuid, location, is_saved) VALUES (1, 'p1', 'Camera', 0);"
         "INSERT INTO photos (id, uuid, location, is_saved) VALUES (2, 'p2', 'Local Disk', 1);"
         "INSERT INTO photos (id, uuid, location) VALUES (3, 'p3', 'Orphaned');"
         "INSERT INTO photos (id, uuid, location) VALUES (4, 'p4', 'Deleted');");
  }

 public:
  // One row per id; kNoId leaves the row without user data, a negative id
  // stores that number.
  QModelIndexList rows(const std::vector<int64_t>& ids) {
    // Clearing invalidates the indexes of the previous call, so a list must be used up before rows
    // is called again.
    model_.clear();
    QModelIndexList list;
    for (const int64_t id : ids) {
      auto* item = new QStandardItem(QStringLiteral("row"));
      // Without this call the role returns an invalid QVariant, which is a different input from a
      // stored negative number; the cases use both.
      if (id != kNoId) item->setData(QVariant::fromValue<qlonglong>(id), Qt::UserRole);
      model_.appendRow(item);
      list << item->index();
    }
    return list;
  }

 protected:
  QStandardItemModel model_;
};

// Records the order in which the hub's selection signals arrive. The connections live as long as
// the hub and their lambdas hold this object's address, so nothing may be emitted once the log is
// gone; the tests declare it after the hub and emit only while both exist.
struct Signals {
  explicit Signals(Actions& a) {
    QObject::connect(&a, &Actions::barcodeSelectionChanged, [this] { seen.push_back("barcode"); });
    QObject::connect(&a, &Actions::cameraSelectionChanged, [this] { seen.push_back("camera"); });
    QObject::connect(&a, &Actions::nodeSelectionChanged, [this] { seen.push_back("node"); });
    QObject::connect(&a, &Actions::photoSelectionChanged, [this] { seen.push_back("photo"); });
  }
  std::vector<std::string> seen;
};

// What a selection holds after a step: mode, current id, list, and (cameras)
// group and the node selection.
struct Held {
  // The selection's mode as a number, where 0 is nothing selected and 1 a single object. For
  // cameras 2 is a group, 3 a list and 4 all; for the other kinds a list is 2.
  int mode;
  // The current object, -1 when there is none.
  int64_t id;
  std::vector<int64_t> ids;
  bool operator==(const Held& o) const { return mode == o.mode && id == o.id && ids == o.ids; }
};

// Lets a failed comparison print the values; googletest finds it by argument lookup, so it has to
// stay in the namespace of Held.
std::ostream& operator<<(std::ostream& os, const Held& h) {
  os << "{mode " << h.mode << ", id " << h.id << ", [";
  for (int64_t i : h.ids) os << i << " ";
  return os << "]}";
}

// One overload for each selection type, so a single table can compare all four kinds.
Held held(const ob::BarcodeSelection& s) { return {s.mode, s.barcodeId, s.barcodeIds}; }
Held held(const ob::CameraSelection& s) { return {s.mode, s.cameraId, s.cameraIds}; }
Held held(const ob::NodeSelection& s) { return {s.mode, s.nodeId, s.nodeIds}; }
Held held(const ob::PhotoSelection& s) { return {s.mode, s.photoId, s.photoIds}; }

// Passes each list to a fresh hub and compares the outcome. An id counts as valid when it is above
// zero, and the kinds differ in what they do with an empty list and with an invalid first row.
TEST_F(ActionsTest, ListSelectionsFollowTheirRulesForMissingAndInvalidIds) {
  struct Case {
    const char* name;
    char which;  // b(arcode), n(ode), p(hoto), c(amera)
    std::vector<int64_t> ids;
    Held expected;
  };
  // Photo rows 5, none, -3, 7 keep 5 and 7, with 5 as the current one. Barcode rows none, 7, 5
  // skip to 7 as the current one, while camera rows none, 1, 2 keep -1 as the primary camera
  // although 1 and 2 are in the list. A single row fills the current id and leaves the list empty.
  const Case cases[] = {
      {"photos: no row selects nothing", 'p', {}, {0, -1, {}}},
      {"photos: one row", 'p', {7}, {1, 7, {}}},
      {"photos: one row without id", 'p', {kNoId}, {1, -1, {}}},
      {"photos: several rows keep the valid ids", 'p', {5, kNoId, -3, 7}, {2, 5, {5, 7}}},
      {"barcodes: no row is Single of nothing", 'b', {}, {1, -1, {}}},
      {"barcodes: one row whatever its id", 'b', {-3}, {1, -1, {}}},
      {"barcodes: two invalid rows", 'b', {kNoId, -3}, {2, -1, {}}},
      {"barcodes: current is the first valid id", 'b', {kNoId, 7, 5}, {2, 7, {7, 5}}},
      {"nodes: no row is Single of nothing", 'n', {}, {1, -1, {}}},
      {"nodes: several rows", 'n', {4, 9}, {2, 4, {4, 9}}},
      {"cameras: no row is Single of nothing", 'c', {}, {1, -1, {}}},
      {"cameras: one row", 'c', {2}, {1, 2, {}}},
      {"cameras: first row without id stays primary", 'c', {kNoId, 1, 2}, {3, -1, {1, 2}}},
      {"cameras: several rows", 'c', {2, 1}, {3, 2, {2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new hub for each case starts with nothing selected, so no result can come from the case
    // before.
    Actions a;
    const QModelIndexList list = rows(c.ids);
    switch (c.which) {
      case 'b':
        a.selectBarcodeList(list);
        EXPECT_EQ(held(a.barcodeSelection()), c.expected);
        break;
      case 'n':
        a.selectNodeList(list);
        EXPECT_EQ(held(a.nodeSelection()), c.expected);
        break;
      case 'p':
        a.selectPhotoList(list);
        EXPECT_EQ(held(a.photoSelection()), c.expected);
        break;
      default:
        a.selectCameraList(list);
        EXPECT_EQ(held(a.cameraSelection()), c.expected);
        EXPECT_TRUE(string_is_empty(a.cameraSelection().groupName));
        break;
    }
  }
}

// Covers how a camera selection carries over to the node selection. The node changes, and its
// signal comes first, only when there is a primary camera; otherwise the node selection stays
// untouched.
TEST_F(ActionsTest, SelectingACameraSelectsItsNodeFirst) {
  struct Case {
    const char* name;
    std::function<void(Actions&, ActionsTest&)> step;
    Held camera;
    // A node of {1, -1} is a selection that was made and found no node, which is not the same as
    // the untouched {0, -1}.
    Held node;  // mode 0: untouched
    std::vector<std::string> order;
  };
  // Camera 1 leads to node 4 through its node_id. Camera 2 has no node_id, so the node selection
  // becomes single with -1 and still signals. An invalid primary camera, as from rows none and 1,
  // gives the camera signal alone.
  const Case cases[] = {
      {"camera on a node", [](Actions& a, ActionsTest&) { a.selectCamera(ob::CameraId(1)); }, {1, 1, {}},
       {1, 4, {}}, {"node", "camera"}},
      {"camera without a node selects no node",
       [](Actions& a, ActionsTest&) { a.selectCamera(ob::CameraId(2)); }, {1, 2, {}}, {1, -1, {}},
       {"node", "camera"}},
      {"no camera leaves the node alone", [](Actions& a, ActionsTest&) { a.selectCamera(ob::CameraId()); },
       {1, -1, {}}, {0, -1, {}}, {"camera"}},
      {"all cameras", [](Actions& a, ActionsTest&) { a.selectAllCameras(ob::CameraId(1)); }, {4, 1, {}},
       {1, 4, {}}, {"node", "camera"}},
      {"list with a first row on a node",
       [](Actions& a, ActionsTest& t) { a.selectCameraList(t.rows({1, 2})); }, {3, 1, {1, 2}}, {1, 4, {}},
       {"node", "camera"}},
      {"list whose first row has no id", [](Actions& a, ActionsTest& t) { a.selectCameraList(t.rows({kNoId, 1})); },
       {3, -1, {1}}, {0, -1, {}}, {"camera"}},
      {"no rows leave the node alone", [](Actions& a, ActionsTest& t) { a.selectCameraList(t.rows({})); },
       {1, -1, {}}, {0, -1, {}}, {"camera"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions a;
    Signals s(a);
    // The step also gets the fixture, because the list cases build their rows only when they run;
    // this is why rows is public.
    c.step(a, *this);
    EXPECT_EQ(held(a.cameraSelection()), c.camera);
    EXPECT_EQ(held(a.nodeSelection()), c.node);
    EXPECT_EQ(s.seen, c.order);
  }
}

TEST_F(ActionsTest, PrimaryCameraChangesAloneExceptAfterNoneOrMultiple) {
  {
    SCOPED_TRACE("group keeps its name and mode");
    Actions a;
    a.selectCameraGroup(String("studio"), ob::CameraId(1));
    // Connected after the group was selected, so the log holds only what setPrimaryCamera emits.
    Signals s(a);
    a.setPrimaryCamera(ob::CameraId(2));
    // Only the id moves from 1 to 2; mode 2 and the group's name stay.
    EXPECT_EQ(held(a.cameraSelection()), (Held{2, 2, {}}));
    EXPECT_STREQ(a.cameraSelection().groupName.c_str(), "studio");
    EXPECT_EQ(held(a.nodeSelection()), (Held{1, 4, {}})) << "the group's camera chose the node; it stays";
    EXPECT_EQ(s.seen, (std::vector<std::string>{"camera"}));
  }
  {
    SCOPED_TRACE("multiple becomes single");
    Actions a;
    a.selectCameraList(rows({1, 2}));
    a.setPrimaryCamera(ob::CameraId(2));
    EXPECT_EQ(held(a.cameraSelection()), (Held{1, 2, {}}));
    // The list had chosen node 4 through its first camera. Falling back to a single selection
    // looks the node up again, and camera 2 has none.
    EXPECT_EQ(held(a.nodeSelection()), (Held{1, -1, {}}));
  }
  {
    SCOPED_TRACE("nothing selected becomes single");
    Actions a;
    a.setPrimaryCamera(ob::CameraId(1));
    EXPECT_EQ(held(a.cameraSelection()), (Held{1, 1, {}}));
  }
}

// Activates one row per case and checks that a row which cannot be used leaves the selection as it
// was.
TEST_F(ActionsTest, ActivatingRowsSelectsOnlyValidBarcodesAndPhotosThatStillExist) {
  // No main window here to show a photo in: the viewer reports its absence.
  ob_test::ExpectAssert no_window("window != nullptr");
  struct Case {
    const char* name;
    bool photo;
    std::vector<int64_t> ids;  // empty: an index of no model
    Held expected;
  };
  // Photos 3 and 4 exist as rows but are refused for their location, and 42 has no row; all three
  // leave photo 9 selected. The ignored barcode cases expect mode 0, since no barcode is selected
  // beforehand.
  const Case cases[] = {
      {"barcode: invalid index", false, {}, {0, -1, {}}},
      {"barcode: row without id", false, {kNoId}, {0, -1, {}}},
      {"barcode: negative id", false, {-3}, {0, -1, {}}},
      {"barcode: valid id", false, {5}, {1, 5, {}}},
      {"photo: invalid index", true, {}, {1, 9, {}}},
      {"photo: orphaned", true, {3}, {1, 9, {}}},
      {"photo: deleted", true, {4}, {1, 9, {}}},
      {"photo: unknown row", true, {42}, {1, 9, {}}},
      {"photo: on the camera", true, {1}, {1, 1, {}}},
      {"photo: on this computer", true, {2}, {1, 2, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Actions a;
    // No case activates 9, so finding it afterwards proves that the activation changed nothing.
    a.selectPhoto(ob::PhotoId(9));  // what an ignored activation must leave
    // The list is a temporary, but the copied index stays usable because model_ keeps the row.
    const QModelIndex index = c.ids.empty() ? QModelIndex() : rows(c.ids).first();
    if (c.photo) {
      a.photoActivate(index);
      EXPECT_EQ(held(a.photoSelection()), c.expected);
    } else {
      a.barcodeActivateIndex(index);
      EXPECT_EQ(held(a.barcodeSelection()), c.expected);
    }
  }
}

// Exposes how many receivers the viewing signal has.
class ProbeActions : public Actions {
 public:
  // receivers is protected in QObject, hence the subclass. It counts connections, so connecting
  // the same receiver twice would give 2.
  int viewers() { return receivers(SIGNAL(viewPhoto(ob::PhotoId))); }
};

// A tick that does no work, so the test needs nothing from the regular one.
uint32_t quiet_tick(void*, int64_t, uint8_t) { return 0; }

// Two hubs show the same photo, one of them twice, to prove that the connection is made once for
// each hub and that delivery waits for the event loop.
TEST_F(ActionsTest, ViewingConnectsEachObjectOnceAndTheWindowShowsThePhotoAfterwards) {
  app_->setTickFunction(&quiet_tick, nullptr);
  ASSERT_TRUE(app_->build());
  ob::MainWindow* window = app_->mainWindow();
  ASSERT_NE(window, nullptr);
  ProbeActions a;
  ProbeActions b;
  EXPECT_FALSE(a.viewerConnected());
  a.showInViewer(ob::PhotoId(2));
  EXPECT_EQ(window->preview()->photo(), ob::PhotoId()) << "queued: shown after the slot returns";
  a.showInViewer(ob::PhotoId(2));
  // A second hub has to make its own connection; a flag shared between hubs would leave it with no
  // viewer.
  b.showInViewer(ob::PhotoId(2));
  EXPECT_TRUE(a.viewerConnected());
  EXPECT_EQ(a.viewers(), 1);
  EXPECT_EQ(b.viewers(), 1);
  // Delivers the queued calls, after which the preview goes from no photo to photo 2.
  QCoreApplication::processEvents();
  EXPECT_EQ(window->preview()->photo(), ob::PhotoId(2));
}

}  // namespace

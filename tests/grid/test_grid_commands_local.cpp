// Public grid operations that work on this computer: shot and identify lines,
// photo names, rolling back, barcode records and scan results, hidden flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_task_fixture.h"
#include "ob/grid/grid_commands.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;
using ob::BarcodeSelection;
using ob::CameraSelection;

// Runs public grid operations on a grid whose two cameras both belong to this computer and checks
// their local effects: log lines, database rows, files in the download folder and messages to the
// camera thread. Each test builds its rows, calls the operation directly and reads the outcome
// back with query(), exists() or a log capture. A capture has to be alive before the call whose
// lines it counts, and clear() empties the recorded messages so that a later check sees only what
// followed it.
class GridLocalTest : public GridTaskTest {
 protected:
  void SetUp() override {
    GridTaskTest::SetUp();
    left_ = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
    bare_ = camera("K|M|2", "Ready", grid_local_node_id(*grid_));
    // Only left_ gets a metadata row, so bare_ has neither a name nor a group, and "Solo" is a
    // group with left_ as its one member.
    exec("INSERT OR IGNORE INTO camera_metadata (camera_id, name, group_name) VALUES (" + std::to_string(left_) +
         ", 'Left', 'Solo');");
  }
  static CameraSelection single(int64_t id) {
    CameraSelection s;
    s.mode = CAMERASELECTIONMODE_Single;
    s.cameraId = id;
    return s;
  }
  int64_t left_ = 0, bare_ = 0;
};

TEST_F(GridLocalTest, ShootAndIdentifyNameTheirCameras) {
  CameraSelection group;
  group.mode = CAMERASELECTIONMODE_Group;
  group.groupName = "Solo";  // a group of one camera is still several
  CameraSelection all;
  all.mode = CAMERASELECTIONMODE_All;
  struct Case {
    CameraSelection selection;
    const char* shot;
    const char* identify;  // none for other modes
  } cases[] = {
      {single(left_), "SHOOT: Left", "identifying camera: Left"},
      {single(bare_), "SHOOT: ", "identifying camera: "},
      {group, "SHOOT: multiple cameras", nullptr},
      {all, "SHOOT: multiple cameras", nullptr},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case: the group and the "All" case log the same line, and each must
    // count it once.
    ob_test::LogCapture log;
    grid_shoot(*grid_, c.selection);
    grid_identify(*grid_, c.selection);
    EXPECT_EQ(log.count(c.shot), 1u) << c.shot;
    // Counts by the common prefix, so a group or "All" must log no identify line of whatever
    // wording, while bare_ still logs one that ends in an empty name.
    EXPECT_EQ(log.count_containing("identifying camera"), c.identify ? 1u : 0u) << c.shot;
    if (c.identify) {
      EXPECT_EQ(log.count(c.identify), 1u);
    }
    // The comparison is exact and ordered. Both messages reach the thread for each selection here,
    // even where identify logs nothing.
    EXPECT_EQ(thread_requests(), (std::vector<uint16_t>{GRIDMSG_Shoot, GRIDMSG_Identify})) << c.shot;
    clear();
  }
  // Nothing for an invalid selection, not even the line.
  ob_test::LogCapture log;
  // Id 0 stands for no camera. The last clear() in the loop left the record empty, so anything
  // found below would come from these two calls.
  grid_shoot(*grid_, single(0));
  grid_identify(*grid_, single(0));
  EXPECT_EQ(log.count_containing("SHOOT"), 0u);
  EXPECT_TRUE(thread_requests().empty());
}

TEST_F(GridLocalTest, TheBulbTimeIsKeptInMilliseconds) {
  EXPECT_EQ(grid_->bulb_timer_ms, -1);
  // Seconds are multiplied before they are stored: 3 becomes 3000, while 250 milliseconds below
  // stays 250. The -1 above is the value before any call.
  grid_set_bulb_timer(*grid_, 3, TIMEUNIT_Seconds);
  EXPECT_EQ(grid_->bulb_timer_ms, 3000);
  grid_set_bulb_timer(*grid_, 250, TIMEUNIT_Milliseconds);
  EXPECT_EQ(grid_->bulb_timer_ms, 250);
}

// A photo is renamed only when the new name differs from its name (from its
// computed name while it has none).
TEST_F(GridLocalTest, RenamePhotoComparesWithTheNameItHas) {
  const int64_t named = photo("p-1", grid_local_node_id(*grid_), "Camera", false, "A.jpg");
  const int64_t unnamed = photo("p-2", grid_local_node_id(*grid_), "Camera", false);
  exec("UPDATE photos SET computed_name = 'B' WHERE id = " + std::to_string(unnamed) + ";");
  // Gives the named photo a computed name that differs from its name. Asking for "OLD" must then
  // count as a rename, because "A.jpg" is what it is compared with.
  exec("UPDATE photos SET computed_name = 'OLD' WHERE id = " + std::to_string(named) + ";");
  struct Case {
    int64_t id;
    const char* name;
    bool renamed;
  } cases[] = {{named, "A.jpg", false}, {named, "OLD", true}, {unnamed, "B", false}, {unnamed, "C", true}};
  // The order of the cases matters: "B" is tried on the unnamed photo while that is still its
  // computed name, and "C" then replaces it.
  for (const Case& c : cases) {
    ob_test::LogCapture log;
    clear();
    grid_rename_photo(*grid_, c.id, String(c.name));
    EXPECT_EQ(log.count(std::string("renaming photo to: ") + c.name), c.renamed ? 1u : 0u) << c.name;
    EXPECT_EQ(peer_request(GRIDMSG_RenamePhoto) != nullptr, c.renamed) << c.name;
  }
  EXPECT_EQ(query("SELECT computed_name FROM photos WHERE id = " + std::to_string(unnamed)), "C");
}

TEST_F(GridLocalTest, PhotoNamesComeFromTheOptionsAndTheRow) {
  exec("UPDATE nodes SET name = 'Studio' WHERE id = " + std::to_string(grid_local_node_id(*grid_)) + ";");
  // With the rows below, the parts become node name, camera name, sequence number, batch number
  // and session name: Studio, Left, 7, 2, Sess.
  grid_->options.filename_expression = "[A]_[C]_[S]_[B]_[N]";
  grid_->options.session_name = "Sess";
  grid_->options.application_name = "App";
  const int64_t p = photo("p-1", grid_local_node_id(*grid_), "Camera", false, "", "", 7, 2);
  // The camera id is what lets [C] find "Left", and the starting value "x" shows that the name was
  // really computed anew.
  exec("UPDATE photos SET camera_id = " + std::to_string(left_) + ", computed_name = 'x' WHERE id = " +
       std::to_string(p) + ";");
  grid_update_photo_name(*grid_, p);
  EXPECT_EQ(query("SELECT computed_name FROM photos WHERE id = " + std::to_string(p)), "Studio_Left_7_2_Sess");
  // A node without a name: the application name stands in.
  exec("UPDATE nodes SET name = '' WHERE id = " + std::to_string(grid_local_node_id(*grid_)) + ";");
  ob::PhotoSelection all;
  all.mode = PHOTOSELECTIONMODE_All;
  grid_rename_photos(*grid_, all);
  EXPECT_EQ(query("SELECT computed_name FROM photos WHERE id = " + std::to_string(p)), "App_Left_7_2_Sess");
}

TEST_F(GridLocalTest, RollingBackTheNewestPhotoDeletesOnlyItAndResetsTheNumbers) {
  saved_photo("p-1", "QNP_1.jpg", 1);
  const int64_t newest = saved_photo("p-2", "QNP_2.jpg", 2);
  exec("UPDATE photos SET batch_num = 5 WHERE id = " + std::to_string(newest) + ";");
  // Both counters stand one past the newest photo, at 3 and 6. The rollback takes them back to
  // that photo's own numbers, 2 and 5, so that the next shot can use them again.
  grid_set_sequence_num(*grid_, 3);
  grid_set_batch_num(*grid_, 6);
  clear();
  ob_test::LogCapture log;
  grid_rollback_photos(*grid_, photos({newest}));
  EXPECT_TRUE(log.has("ROLLBACK: QNP_2.jpg"));
  EXPECT_TRUE(log.has("photo sequence number reset from 3 to: 2"));
  EXPECT_TRUE(log.has("photo batch number reset from 6 to: 5"));
  // The row stays and is only marked Deleted; the file is what disappears. The inner SELECT fixes
  // the order in which group_concat sees the rows.
  EXPECT_EQ(query("SELECT group_concat(location, ',') FROM (SELECT location FROM photos ORDER BY id)"),
            "Local Disk,Deleted");
  EXPECT_FALSE(exists(download_ + "/QNP_2.jpg"));
  EXPECT_TRUE(exists(download_ + "/QNP_1.jpg"));
  EXPECT_EQ(grid_sequence_num(*grid_), 2u);
  EXPECT_EQ(grid_batch_num(*grid_), 5u);
  // Only a single photo can be rolled back to.
  ob::PhotoSelection all;
  all.mode = PHOTOSELECTIONMODE_All;
  grid_rollback_photos(*grid_, all);
  // Still the one row from the first rollback: "All" left p-1 alone.
  EXPECT_EQ(query("SELECT count(*) FROM photos WHERE location = 'Deleted'"), "1");
}

TEST_F(GridLocalTest, BarcodeRecordsNameTheirOrigin) {
  struct Case {
    int64_t camera;
    const char* text;
    const char* row;  // origin|camera_id|info|format|left|top|right|bottom; null: none made
                      // (no camera is stored as -1)
  } cases[] = {
      {0, "", nullptr},
      {0, "TYPED", "APP|-1|TYPED|QR|1.0|2.0|3.0|4.0"},
      {-1, "TYPED2", "APP|-1|TYPED2|QR|1.0|2.0|3.0|4.0"},
      {left_, "SEEN", nullptr},  // filled below: the camera's id
  };
  const std::string seen = "LIVEVIEW|" + std::to_string(left_) + "|SEEN|QR|1.0|2.0|3.0|4.0";
  for (const Case& c : cases) {
    // Leaves at most one row per case, which the query below relies on.
    exec("DELETE FROM barcodes;");
    ob_test::LogCapture log;
    grid_insert_barcode(*grid_, c.camera, String(c.text), String("QR"), rect_make(1, 2, 3, 4));
    const std::string row = query(
        "SELECT origin, camera_id, info, format, location_left, location_top, location_right, location_bottom "
        "FROM barcodes");
    // The expected row for left_ holds an id known only at run time, so a positive camera id picks
    // `seen` before `row` is looked at. A null `row` otherwise means that the query finds nothing.
    const std::string want = c.camera > 0 ? seen : c.row ? c.row : "<none>";
    EXPECT_EQ(row, want) << c.text;
    EXPECT_EQ(log.count(std::string("created barcode record: ") + c.text), *c.text ? 1u : 0u);
  }
}

TEST_F(GridLocalTest, ScanResultsUpdateThePhotoOnce) {
  const int64_t p = photo("p-1", grid_local_node_id(*grid_), "Camera", false, "", "", 7, 3);
  auto row = [&] {
    return query("SELECT barcode_info, barcode_format, is_scanned, sequence_num, batch_num, barcode_location_right "
                 "FROM photos WHERE id = " + std::to_string(p));
  };
  // With the third argument false the photo is only marked as scanned. Text, format and location
  // stay empty and the numbers stay 7 and 3, although the last two arguments are true.
  grid_set_photo_barcode(*grid_, p, false, String("ignored"), String("QR"), rect_make(1, 1, 2, 2), true, true);
  EXPECT_EQ(row(), "||1|7|3|0.0");
  // The last two arguments now differ: the sequence number goes from 7 to 1, the batch number
  // stays 3.
  grid_set_photo_barcode(*grid_, p, true, String("ABC"), String("QR"), rect_make(1, 1, 9, 2), true, false);
  EXPECT_EQ(row(), "ABC|QR|1|1|3|9.0");
  // The announcement made the photo's barcode row; the same text again stops.
  ASSERT_EQ(query("SELECT count(*) FROM barcodes WHERE photo_id = " + std::to_string(p)), "1");
  // The 4 is a marker. If the repeated text were processed again, the sequence number would go
  // back to 1.
  exec("UPDATE photos SET sequence_num = 4 WHERE id = " + std::to_string(p) + ";");
  grid_set_photo_barcode(*grid_, p, true, String("ABC"), String("QR"), rect_make(1, 1, 9, 2), true, true);
  EXPECT_EQ(row(), "ABC|QR|1|4|3|9.0");
}

TEST_F(GridLocalTest, HiddenFlagsAndBarcodeDeletionTakeEverySelectedRowOrNone) {
  // The rows get ids 1 to 3 in this order, so id 2 is "B1". The selections below depend on it.
  for (int i = 0; i < 3; ++i) grid_insert_barcode(*grid_, 0, String(("B" + std::to_string(i)).c_str()), String(""), rect{});
  const int64_t a = photo("p-1", grid_local_node_id(*grid_), "Camera", false);
  const int64_t b = photo("p-2", grid_local_node_id(*grid_), "Camera", false);
  grid_set_photos_hidden(*grid_, photos({b}), true);
  EXPECT_EQ(query("SELECT group_concat(is_hidden, ',') FROM (SELECT is_hidden FROM photos ORDER BY id)"), "0,1");
  ob::PhotoSelection all;
  all.mode = PHOTOSELECTIONMODE_All;
  grid_set_photos_hidden(*grid_, all, true);
  EXPECT_EQ(query("SELECT group_concat(is_hidden, ',') FROM (SELECT is_hidden FROM photos ORDER BY id)"), "1,1");
  (void)a;
  // Mode 2 reads the list of ids and mode 1 further down reads the single id. A selection left at
  // its defaults selects nothing, so deleting with it keeps the three rows.
  BarcodeSelection two;
  two.mode = 2;
  two.barcodeIds = {1, 3};
  grid_set_barcodes_hidden(*grid_, two, true);
  EXPECT_EQ(query("SELECT group_concat(is_hidden, ',') FROM (SELECT is_hidden FROM barcodes ORDER BY id)"), "1,0,1");
  BarcodeSelection none;
  grid_delete_barcodes(*grid_, none);
  EXPECT_EQ(query("SELECT count(*) FROM barcodes"), "3");
  BarcodeSelection one;
  one.mode = 1;
  one.barcodeId = 2;
  grid_delete_barcodes(*grid_, one);
  EXPECT_EQ(query("SELECT group_concat(info, ',') FROM (SELECT info FROM barcodes ORDER BY id)"), "B0,B2");
  // Nothing goes to other computers.
  EXPECT_TRUE(peer_requests().empty());
}

}  // namespace

// Announcements: what the grid tells the tick, the listeners and the other
// computers when a photo is saved or changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid_task_fixture.h"

namespace {

using namespace grid_test;

// Records what the callbacks are told, in call order, so a test can check both the values and how
// often they came.
struct Calls {
  std::vector<int64_t> saved;
  std::vector<std::string> options;
};

// The callbacks reach the record only through userctx, a bare pointer to calls, so calls must
// outlive the listener's registration.
gridlistener_t listener(Calls& calls) {
  gridlistener_t l;
  l.userctx = &calls;
  l.on_photo_saved = [](void* c, int64_t id) { static_cast<Calls*>(c)->saved.push_back(id); };
  // The barcode is copied into a std::string, so a later change to the grid's options does not
  // alter what was recorded.
  l.on_options_updated = [](void* c, const gridoptions_t& o) {
    static_cast<Calls*>(c)->options.push_back(o.barcode.c_str());
  };
  return l;
}

TEST_F(GridTest, WithNobodyToHearThemAnnouncementsStillServeTheTickAndListeners) {
  open();
  const int64_t cam = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  exec("INSERT INTO photos (uuid, node_id, location, is_saved) VALUES ('p1', " +
       std::to_string(grid_local_node_id(*grid_)) + ", 'Local Disk', 1);");
  Calls calls;
  gridlistener_t l = listener(calls);
  // The grid is given the address of l, and the same address removes it at the end, so l must stay
  // in scope until then.
  grid_add_listener(*grid_, &l);
  EXPECT_FALSE(grid_can_send(*grid_, MSGTYPE_Event));
  // The flags are cleared first, so that finding them set below can only come from the
  // announcements under test.
  grid_->counts_dirty = grid_->node_counts_dirty = grid_->disk_dirty = false;
  grid_publish_camera_updated(*grid_, cam, CAMERAUPDATEFLAG_Status, 0, 0, true);
  EXPECT_TRUE(grid_->counts_dirty && grid_->node_counts_dirty);
  // The literal id 1 relies on the INSERT above making the first row of photos.
  grid_photo_saved(*grid_, 1);
  EXPECT_TRUE(grid_->disk_dirty);
  EXPECT_EQ(calls.saved, std::vector<int64_t>{1});
  grid_publish_options_updated(*grid_, true);
  EXPECT_EQ(calls.options.size(), 1u);
  grid_remove_listener(*grid_, &l);
}

TEST_F(GridTaskTest, SavedScannedPhotoTakesItsBarcodeIntoTheOptionsOnce) {
  Calls calls;
  gridlistener_t l = listener(calls);
  grid_add_listener(*grid_, &l);
  // A value other than 'code-1' makes the first saved photo a real change of barcode.
  grid_->options.barcode = "old";
  grid_->options.reset_sequence_num_on_edit = true;
  const int64_t local = grid_local_node_id(*grid_);
  exec("INSERT INTO photos (uuid, node_id, location, is_saved, is_scanned, barcode_info, sequence_num, batch_num) "
       "VALUES ('p1', " + std::to_string(local) + ", 'Local Disk', 1, 1, 'code-1', 20, 3), "
       "('p2', " + std::to_string(local) + ", 'Local Disk', 1, 1, 'code-1', 21, 3), "
       "('p3', " + std::to_string(local) + ", 'Local Disk', 1, 1, '', 22, 3);");
  // The rows build on each other and must run in this order. Photo 1 changes "old" to "code-1":
  // one listener call, one event, and its sequence number 20 moves the grid to 21. Photo 2 has the
  // same barcode, so nothing more is told, but 21 gives 22. Photo 3 has an empty barcode, which
  // leaves "code-1" in place, and 22 gives 23.
  struct Case {
    int64_t photo;
    size_t options_told;  // listeners told of new options, in all
    size_t published;     // OptionsUpdated events, in all
    uint32_t sequence;
  } cases[] = {{1, 1, 1, 21}, {2, 1, 1, 22}, {3, 1, 1, 23}};
  for (const Case& c : cases) {
    grid_photo_saved(*grid_, c.photo);
    EXPECT_STREQ(grid_->options.barcode.c_str(), "code-1") << c.photo;
    EXPECT_EQ(calls.options.size(), c.options_told) << c.photo;
    // sent_ is not cleared between cases, so this count is a running total, as is calls.options.
    const std::vector<uint16_t> events = ids_of(sent_, MSGTYPE_Event);
    EXPECT_EQ(static_cast<size_t>(std::count(events.begin(), events.end(), GRIDMSG_OptionsUpdated)), c.published)
        << c.photo;
    EXPECT_EQ(grid_sequence_num(*grid_), c.sequence) << c.photo;
  }
  EXPECT_EQ(calls.saved, (std::vector<int64_t>{1, 2, 3}));
  // A scanned photo announced twice makes one barcode row.
  grid_publish_photo_updated(*grid_, 1, true);
  grid_publish_photo_updated(*grid_, 1, true);
  EXPECT_EQ(query("SELECT COUNT(*) FROM barcodes WHERE photo_id = 1"), "1");
  grid_remove_listener(*grid_, &l);
}

TEST_F(GridTaskTest, AutoBackupAsksForTheBackupOfEverySavedPhoto) {
  const int64_t id = saved_photo("p1", "IMG_1.jpg");
  grid_photo_saved(*grid_, id);
  EXPECT_EQ(query("SELECT backup_status FROM photos"), "None");
  grid_->options.auto_backup = true;
  grid_photo_saved(*grid_, id);
  EXPECT_EQ(query("SELECT backup_status FROM photos"), "None") << "no backup folder: the photo is left as it was";
  grid_->options.backup_path = (home_ + "/backup").c_str();
  // The same photo can be used again because the earlier calls left it at None; only the option
  // and the folder together make it Pending.
  grid_photo_saved(*grid_, id);
  EXPECT_EQ(query("SELECT backup_status FROM photos"), "Pending");
}

TEST_F(GridTaskTest, PhotoOfThisComputerAnnouncedToPeersCarriesItsAddress) {
  const int64_t id = saved_photo("p1", "IMG_1.jpg");
  grid_publish_photo_updated(*grid_, id, true);
  grid_publish_photo_updated(*grid_, id, false);  // the tick only
  // One event for two calls shows that the call with false sent none; the ASSERT also keeps
  // sent_.back() below from running on an empty list.
  ASSERT_EQ(ids_of(sent_, MSGTYPE_Event), std::vector<uint16_t>{GRIDMSG_PhotoUpdated});
  String key;
  EXPECT_TRUE(msgdata_find_str(msg_data(as_msg(sent_.back())), nullptr, GRIDPARAM_NodeKey, key));
  EXPECT_STREQ(key.c_str(), "10.0.0.1");
}

}  // namespace

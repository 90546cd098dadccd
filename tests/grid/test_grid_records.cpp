// Camera and photo records between computers: every carried column survives
// write, the trip to another computer and its upsert; and what a peer says
// never makes a photo, a camera or a folder this computer's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_task_fixture.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;

// Selected by cameras() without a table prefix, in a join with camera_models and camera_metadata,
// so a name added here must not also be a column of those two tables, or the SQL becomes
// ambiguous. node_id is left out because it is meant to differ once the camera has crossed; the
// test reads it on its own.
const char* const kCameraColumns =
    "uuid, serial_number, status, batch_num, offset_from_localtime_ms, download_rate, num_photos_taken, "
    "num_photos_failed, num_downloads_complete, num_downloads_failed, num_autofocus, photos_per_capture, num_cards, "
    "capture_is_supported, autofocus_is_supported, autofocus_is_focused, powersource, battery_level, "
    "video_is_supported, video_is_enabled, video_elapsed_ms, bulb_is_supported, bulb_is_enabled, "
    "mirrorlockup_is_supported, mirrorlockup_is_enabled, shutterbutton_is_supported, shutterbutton_state, "
    "powerzoom_is_supported, powerzoom_position, powerzoom_target, liveview_is_supported, liveview_is_zoom_supported, "
    "liveview_is_dof_supported, liveview_is_focus_supported, liveview_is_enabled, liveview_is_zoom_enabled, "
    "liveview_is_dof_enabled, liveview_num_frames, liveview_fps, liveview_videofps, liveview_sensor_width, "
    "liveview_sensor_height, liveview_sensor_region_left, liveview_sensor_region_top, liveview_sensor_region_right, "
    "liveview_sensor_region_bottom, liveview_af_region_left, liveview_af_region_top, liveview_af_region_right, "
    "liveview_af_region_bottom";

// Leaves out the columns that are not expected to cross unchanged: node_id and camera_id belong to
// the receiving database, and name, filename and is_saved describe a file that only the other
// computer has. The test checks those five separately.
const char* const kPhotoColumns =
    "uuid, owner, location, original_name, original_path, computed_name, date_captured, origin, format, orientation, "
    "aperture, shutter_speed, iso, focal_length, width, height, num_bytes, is_image, is_hidden, sequence_num, "
    "batch_num, session_num, session_name, rating, storage_id, persistent_id, is_scanned, hash, barcode_info, "
    "barcode_format, barcode_location_left, barcode_location_top, barcode_location_right, barcode_location_bottom, "
    "backup_status";

// The readers below turn rows into one string each, so a whole record can be compared before and
// after the crossing with a single equality, and a failure prints both versions in full.
class GridRecordTest : public GridTaskTest {
 protected:
  // A camera of this computer with a value other than the default in every
  // carried column, and a photo it took.
  void seed() {
    // The inserts that follow use camera_model_id 1 and camera_id 1, and the test writes camera 1
    // and PhotoId 1. That holds only while these tables are empty when seed() runs.
    exec("INSERT INTO camera_models (make, model) VALUES ('Canon', 'EOS R');");
    // The uuid is make, model and serial number joined by '|'. The photo below carries the same
    // text as its owner, which ties it to this camera without a row id.
    exec("INSERT INTO cameras (camera_model_id, uuid, serial_number, node_id) VALUES (1, 'Canon|EOS R|S1', 'S1', " +
         std::to_string(grid_local_node_id(*grid_)) + ");");
    // There is no WHERE, as this is the only camera. The eight region edges all differ, so a
    // swapped pair would show, and each is a sum of powers of two (0.0625 is 1/16), so it passes
    // through a binary floating-point type without rounding and still compares equal as text.
    exec("UPDATE cameras SET status = 'Busy', batch_num = 4, offset_from_localtime_ms = -1500, download_rate = 2.5, "
         "num_photos_taken = 11, num_photos_failed = 12, num_downloads_complete = 13, num_downloads_failed = 14, "
         "num_autofocus = 15, photos_per_capture = 2, num_cards = 2, capture_is_supported = 1, "
         "autofocus_is_supported = 1, autofocus_is_focused = 1, powersource = 'Battery', battery_level = 55, "
         "video_is_supported = 1, video_is_enabled = 1, video_elapsed_ms = 900, bulb_is_supported = 1, "
         "bulb_is_enabled = 1, mirrorlockup_is_supported = 1, mirrorlockup_is_enabled = 1, "
         "shutterbutton_is_supported = 1, shutterbutton_state = 'Half', powerzoom_is_supported = 1, "
         "powerzoom_position = 30, powerzoom_target = 40, liveview_is_supported = 1, liveview_is_zoom_supported = 1, "
         "liveview_is_dof_supported = 1, liveview_is_focus_supported = 1, liveview_is_enabled = 1, "
         "liveview_is_zoom_enabled = 1, liveview_is_dof_enabled = 1, liveview_num_frames = 100, liveview_fps = 25, "
         "liveview_videofps = 30, liveview_sensor_width = 6000, liveview_sensor_height = 4000, "
         "liveview_sensor_region_left = 0.25, liveview_sensor_region_top = 0.75, liveview_sensor_region_right = 0.5, "
         "liveview_sensor_region_bottom = 0.125, liveview_af_region_left = 0.375, liveview_af_region_top = 0.625, "
         "liveview_af_region_right = 0.875, liveview_af_region_bottom = 0.0625;");
    // ISO is the one property with is_writeable 0, so a record that lost the flag or gave all
    // properties the same one would not match. The three types are those named in the props mask
    // of the test.
    exec("INSERT INTO camera_metadata (camera_id, name, group_name, orientation, trigger_index) "
         "VALUES (1, 'left', 'row 1', 'Rotate90', 0);"
         "INSERT INTO camera_properties (camera_id, property_type, is_writeable, value, range_json) VALUES "
         "(1, 'Aperture', 1, 'f/4', '[\"f/2.8\",\"f/4\"]'), (1, 'ISO', 0, '100', '[\"100\",\"200\"]'), "
         "(1, 'ControlMode', 1, 'PC', '[\"PC\"]');");
    // num_bytes is 123456789012, above the 32-bit limit of 4294967295, so a size cut to 32 bits on
    // the way would show. sequence_num 41 and batch_num 7 are the source of the 42 and 8 expected
    // later. The row is saved with a name and path here, which the receiving side must not take
    // over.
    exec("INSERT INTO photos (uuid, owner, camera_id, node_id, location, name, filename, original_name, "
         "original_path, computed_name, date_captured, origin, format, orientation, aperture, shutter_speed, iso, "
         "focal_length, width, height, num_bytes, is_image, is_hidden, sequence_num, batch_num, session_num, "
         "session_name, rating, storage_id, persistent_id, is_scanned, is_saved, hash, barcode_info, barcode_format, "
         "barcode_location_left, barcode_location_top, barcode_location_right, barcode_location_bottom, "
         "backup_status, extension) VALUES ('p1', 'Canon|EOS R|S1', 1, " +
         std::to_string(grid_local_node_id(*grid_)) +
         ", 'Local Disk', 'IMG_1.jpg', '" + download_ +
         "/IMG_1.jpg', 'IMG_0001.JPG', '/DCIM/100CANON', 'IMG_1', '2026-12-13 10:00:00', 'ui', 'JPEG', 'Rotate180', "
         "'f/4', '1/100', '100', '50mm', 6000, 4000, 123456789012, 1, 1, 41, 7, 3, 'morning', 4, 65537, 'pid-9', 1, "
         "1, 'ABCDEF01', 'code-7', 'QRCode', 0.25, 0.5, 0.75, 1.0, 'Complete', '.jpg');");
  }
  // Both joins are inner, so a camera that arrived without its model or its metadata row gives no
  // result at all and fails the comparison, even if its own columns are right.
  std::string cameras() {
    return query(std::string("SELECT ") + kCameraColumns + ", m.make, m.model, md.name, md.group_name, "
                 "md.orientation FROM cameras c JOIN camera_models m ON c.camera_model_id = m.id "
                 "JOIN camera_metadata md ON md.camera_id = c.id");
  }
  // The ordered subquery makes the result independent of the order in which the properties were
  // stored. Spaces are stripped from range_json so that a list written again with other spacing
  // still compares equal. The first entry reads Aperture=f/4/1/["f/2.8","f/4"].
  std::string properties() {
    return query("SELECT group_concat(property_type || '=' || value || '/' || is_writeable || '/' || replace(range_json, ' ', ''), ' ') "
                 "FROM (SELECT * FROM camera_properties ORDER BY property_type)");
  }
  std::string photos_row() { return query(std::string("SELECT ") + kPhotoColumns + " FROM photos"); }
};

// Both records are written from seeded rows, the rows are deleted, and the records are then fed in
// as if the peer had sent them. Equal strings before and after mean that nothing was lost in
// writing, reading or storing. The last part feeds the photo in again from the local camera
// thread, to show that the sender decides whose photo it is.
TEST_F(GridRecordTest, RecordsCrossToAnotherComputerWithEveryCarriedValue) {
  seed();
  const uint32_t every = CAMERAUPDATEFLAG_Status | CAMERAUPDATEFLAG_Metadata | CAMERAUPDATEFLAG_DeviceInfo |
                         CAMERAUPDATEFLAG_PropertyValue | CAMERAUPDATEFLAG_PropertyRange | CAMERAUPDATEFLAG_Power |
                         CAMERAUPDATEFLAG_DateTime | CAMERAUPDATEFLAG_Capture | CAMERAUPDATEFLAG_Autofocus |
                         CAMERAUPDATEFLAG_LiveviewStatus | CAMERAUPDATEFLAG_Video | CAMERAUPDATEFLAG_Bulb |
                         CAMERAUPDATEFLAG_MirrorLockup | CAMERAUPDATEFLAG_MemoryCard |
                         CAMERAUPDATEFLAG_ShutterButton | CAMERAUPDATEFLAG_PowerZoom;
  // Aperture, ISO and ControlMode: the properties the camera has.
  const uint32_t props = (1u << CAMERAPROPERTYTYPE_Aperture) | (1u << CAMERAPROPERTYTYPE_ISO) |
                         (1u << CAMERAPROPERTYTYPE_ControlMode);
  // Written here as the computer that has them...
  Words camera_record = build(GRIDMSG_CameraUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
    // The node key is added after the record's own fields and holds the peer's address, so the
    // receiver can place the camera on the peer's node.
    return grid_write_camera(b, 1, every, props, props) && msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2");
  });
  Words photo_record = build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
    return grid_write_photo(*grid_, b, db().getPhoto(ob::PhotoId(1))) &&
           msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2");
  });
  // Taken before the DELETE below, as these strings are the only trace of the original rows.
  const std::string camera_before = cameras(), properties_before = properties(), photo_before = photos_row();
  // Without this check a seed that left a join empty would make the later comparison meaningless.
  ASSERT_NE(camera_before, "<none>");
  // ...and read on a computer that knows nothing of them (both grids of this
  // process share one database, so the rows go between write and read).
  exec("DELETE FROM photos; DELETE FROM camera_properties; DELETE FROM camera_metadata; DELETE FROM cameras; "
       "DELETE FROM camera_models;");
  // The listener callbacks are lambdas without captures, as plain function pointers need, so what
  // they record has to travel through userctx.
  struct Calls {
    std::vector<int64_t> taken, saved;
  } calls;
  gridlistener_t l;
  l.userctx = &calls;
  l.on_photo_taken = [](void* c, int64_t id) { static_cast<Calls*>(c)->taken.push_back(id); };
  l.on_photo_saved = [](void* c, int64_t id) { static_cast<Calls*>(c)->saved.push_back(id); };
  grid_add_listener(*grid_, &l);
  ob_test::RecordingNode api;
  relay(api);
  // Makes api a recipient of what the grid announces to its relay subscribers, which is what the
  // relayed list further down is made from.
  msgnode_subscribe(api.node, msgnode_id(grid_->node_relayevent));
  // Starting from zero means that the numbers expected below can only come from the photo record.
  grid_->sequence_num = grid_->batch_num = 0;
  // The second round repeats both records unchanged and must have no further effect: one call for
  // the new photo, one announcement per record and one barcode row. The camera goes first because
  // the photo row is expected to be linked to it.
  for (int i = 0; i < 2; ++i) {
    from_peer(peer_, camera_record);
    from_peer(peer_, photo_record);
  }
  pump();
  EXPECT_EQ(cameras(), camera_before);
  EXPECT_EQ(properties(), properties_before);
  EXPECT_EQ(photos_row(), photo_before);
  // The other computer's camera and photo, on its node; its file is not here.
  const std::string peer = std::to_string(peer_->nodeId);
  EXPECT_EQ(query("SELECT node_id FROM cameras"), peer);
  // Reads as the peer's node id, 1 for a linked camera, an empty name, an empty filename and 0 for
  // not saved, joined by '|'.
  EXPECT_EQ(query("SELECT node_id, camera_id > 0, name, filename, is_saved FROM photos"), peer + "|1|||0");
  // Numbering and listeners once, for the new photo only; one announcement each.
  EXPECT_EQ(grid_sequence_num(*grid_), 42u);
  // The grid holds the next free numbers: sequence 41 in the record gives 42, and batch 7 gives 8.
  EXPECT_EQ(grid_batch_num(*grid_), 8u);
  // A photo taken elsewhere is still reported as taken, but not as saved, since its file is not on
  // this computer.
  EXPECT_EQ(calls.taken.size(), 1u);
  EXPECT_TRUE(calls.saved.empty());
  // NodeUpdated events are skipped, as they concern the peer's state and not these records. The
  // remaining list is compared whole, so a repeated announcement or a changed order fails too.
  std::vector<uint16_t> relayed;
  for (const auto& s : api.seen)
    if (s.header.msg_type == MSGTYPE_Event && s.header.msg_id != GRIDMSG_NodeUpdated)
      relayed.push_back(static_cast<uint16_t>(s.header.msg_id));
  EXPECT_EQ(relayed, (std::vector<uint16_t>{GRIDMSG_CameraUpdated, GRIDMSG_PhotoUpdated}));
  EXPECT_EQ(query("SELECT COUNT(*) FROM barcodes WHERE info = 'code-7'"), "1");
  // Nothing went back to the computer it came from.
  EXPECT_TRUE(ids_of(sent_, MSGTYPE_Event).empty());
  // The same photo record from this computer's camera thread is this
  // computer's own: its file is taken, and the photo is saved here.
  exec("DELETE FROM photos;");
  // The photo row was deleted just before, so this record has to create it anew and cannot inherit
  // the peer's node from the old row.
  thread_->emit(GRIDMSG_PhotoUpdated, [&](msgbuilder_t& b) {
    const msgdata_t* root = msg_data(as_msg(photo_record));
    for (const msgdata_t* c = msgdata_next(root, nullptr); c != nullptr; c = msgdata_next(root, c)) {
      // This key names the peer. Left in, the record would no longer be one that the local thread
      // makes about its own photo.
      if (msgdata_field(c) == GRIDPARAM_NodeKey) continue;
      String text;
      // Only text fields are copied, because they are added back with msgbuilder_add_str. Numbers
      // such as the size are dropped, which does no harm here: the check below reads only the
      // node, the name, the path and the saved flag.
      if (msgdata_type(c) != MSGDATATYPE_Str) continue;
      msgdata_find_str(root, nullptr, msgdata_field(c), text);
      if (!msgbuilder_add_str(b, msgdata_field(c), text)) return false;
    }
    return msgbuilder_add_cstr(b, MSGPARAM_PhotoName, "IMG_1.jpg") &&
           msgbuilder_add_str(b, MSGPARAM_PhotoFilename, String((download_ + "/IMG_1.jpg").c_str()));
  });
  pump();
  EXPECT_EQ(query("SELECT node_id, name, filename, is_saved FROM photos"),
            std::to_string(grid_local_node_id(*grid_)) + "|IMG_1.jpg|" + download_ + "/IMG_1.jpg|1");
  // This one call belongs to the local record, as the list was still empty after the peer's two
  // rounds.
  EXPECT_EQ(calls.saved.size(), 1u);
  // The listener and its userctx are locals of this test, so they are taken off the grid before
  // they go out of scope. The same goes for the subscription of api.
  grid_remove_listener(*grid_, &l);
  msgnode_unsubscribe(api.node, msgnode_id(grid_->node_relayevent));
}

TEST_F(GridRecordTest, RecordValuesTheDatabaseCannotHoldStoreNothing) {
  ob_test::LogCapture log;
  // A size beyond the signed 64-bit range leaves the stored size.
  from_peer(peer_, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [](msgbuilder_t& b) {
              // The size is 9223372036854775809, two above the largest signed 64-bit value,
              // 9223372036854775807. Stored as a signed column it would come back negative.
              return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "p1") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, "Camera") &&
                     msgbuilder_add_u64(b, MSGPARAM_PhotoFilesize, (1ull << 63) + 1);
            }));
  // An ordinary size for the same photo is taken afterwards, so the refused value has not blocked
  // the photo.
  from_peer(peer_, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "p1") && msgbuilder_add_u64(b, MSGPARAM_PhotoFilesize, 77);
            }));
  EXPECT_EQ(query("SELECT num_bytes FROM photos WHERE uuid = 'p1'"), "77");
  // Read a second time through the record type, where the size is unsigned, to check that path as
  // well as the raw column.
  EXPECT_EQ(db().getPhoto(db().findPhotoIdByUuid(String("p1"))).num_bytes, 77u);
  // A camera new here without its model is not stored (it comes again with it).
  from_peer(peer_, build(GRIDMSG_CameraUpdated, MSGTYPE_Event, [](msgbuilder_t& b) {
              // The key "K|M|5" contains a make and a model, but they are not taken from it:
              // without the separate make and model fields no row is made.
              return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
                     msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "K|M|5") &&
                     msgbuilder_add_cstr(b, MSGPARAM_CameraStatus, "Ready");
            }));
  EXPECT_EQ(query("SELECT COUNT(*) FROM cameras"), "0");
  EXPECT_TRUE(log.asserts().empty());
  // Repeats the texts of any assertions as failures, since the line above would only say that
  // there were some.
  for (const std::string& a : log.asserts()) ADD_FAILURE() << a;
}

// --- what a peer cannot make this computer do --------------------------------------------

TEST_F(GridRecordTest, PeerPhotoNamesNeverReachALocalRow) {
  // Gives this computer a camera of its own, so the third case can name it as the photo's camera
  // without giving a node.
  camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  // All four cases expect the same result, whatever the peer claims: the photo is stored, but on a
  // node that is not this computer's, with no name, no path and not saved.
  struct Case {
    const char* name;
    const char* node_key;  // what the peer claims; null: none
    const char* camera_key;
  } cases[] = {
      {"claims this computer's address", "10.0.0.1", "K|M|9"},
      {"claims the local node's key", "local", "K|M|9"},
      {"no key, a camera of this computer", nullptr, "K|M|1"},
      {"its own address", "10.0.0.2", "K|M|9"},
  };
  struct Calls {
    int saved = 0;
  } calls;
  gridlistener_t l;
  l.userctx = &calls;
  l.on_photo_saved = [](void* c, int64_t) { static_cast<Calls*>(c)->saved += 1; };
  grid_add_listener(*grid_, &l);
  int n = 0;
  for (const Case& c : cases) {
    // A new uuid per case, "hostile-1" to "hostile-4", makes each record create its own row
    // instead of updating the one before it.
    const std::string uuid = "hostile-" + std::to_string(++n);
    from_peer(peer_, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
                return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                       msgbuilder_add_str(b, MSGPARAM_PhotoKey, String(uuid.c_str())) &&
                       msgbuilder_add_cstr(b, MSGPARAM_CameraKey, c.camera_key) &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, "Local Disk") &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoName, "../outside/sentinel.jpg") &&
                       msgbuilder_add_str(b, MSGPARAM_PhotoFilename, String(sentinel_.c_str())) &&
                       (c.node_key == nullptr || msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, c.node_key));
              }));
    const ob::PhotoRecord p = db().findPhotoByUuid(String(uuid.c_str()));
    // The photo itself must be accepted. Without this check the expectations below could pass on
    // an empty record.
    ASSERT_TRUE(p.id.isValid()) << c.name;
    EXPECT_FALSE(grid_is_local_node_id(*grid_, p.node_id.value)) << c.name;
    EXPECT_STREQ(p.name.c_str(), "") << c.name;
    EXPECT_STREQ(p.filename.c_str(), "") << c.name;
    EXPECT_FALSE(p.is_saved) << c.name;
  }
  EXPECT_EQ(calls.saved, 0);
  // A photo of this computer keeps its own file whatever a peer says of it.
  const int64_t mine = saved_photo("mine", "IMG_1.jpg");
  from_peer(peer_, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "mine") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoName, "x.jpg") &&
                     msgbuilder_add_str(b, MSGPARAM_PhotoFilename, String(sentinel_.c_str())) &&
                     msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2");
            }));
  EXPECT_EQ(query("SELECT node_id, name, filename FROM photos WHERE uuid = 'mine'"),
            std::to_string(grid_local_node_id(*grid_)) + "|IMG_1.jpg|" + download_ + "/IMG_1.jpg");
  // So deleting, renaming and rating every photo never reach the named file.
  ob::PhotoSelection all;
  all.mode = PHOTOSELECTIONMODE_All;
  ob_test::LogCapture log;
  for (int64_t id = 1; id <= mine; ++id) {
    grid_task_rename_photo(*grid_, id, String("renamed"));
    grid_task_set_photo_rating(*grid_, id, 3);
  }
  grid_task_delete_photos(*grid_, all, true);
  EXPECT_TRUE(exists(sentinel_));
  // The local photo was renamed to this file first and then deleted, so its absence shows that the
  // delete did work on files while the sentinel stayed.
  EXPECT_FALSE(exists(download_ + "/renamed.jpg"));  // deleted with the photo that is ours
  grid_remove_listener(*grid_, &l);
}

// What a peer says of a photo this computer owns is hearsay about this
// computer: none of the row changes, whichever node the peer names, and no
// event goes out for it.
TEST_F(GridRecordTest, PeerRecordOfAPhotoOfThisComputerChangesNothing) {
  const int64_t mine = saved_photo("mine", "IMG_1.jpg");
  // Selects all columns, so a change to one that this test does not name is noticed as well.
  const std::string all_columns = "SELECT * FROM photos WHERE id = " + std::to_string(mine);
  const std::string before = query(all_columns);
  // The cast is needed because a bare nullptr has its own type, and the list could then not be
  // deduced as one of const char*.
  for (const char* node_key : {"10.0.0.2", "10.0.0.1", static_cast<const char*>(nullptr)}) {
    // Cleared on each round so that the event check at the end sees only what this record caused.
    sent_.clear();
    from_peer(peer_, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
                return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "mine") &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoComputedName, "../../outside/own") &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoSessionName, "theirs") &&
                       msgbuilder_add_u32(b, MSGPARAM_PhotoRating, 5) &&
                       msgbuilder_add_bool(b, MSGPARAM_PhotoIsHidden, true) &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, "Deleted") &&
                       (node_key == nullptr || msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, node_key));
              }));
    pump();
    EXPECT_EQ(query(all_columns), before) << (node_key != nullptr ? node_key : "no node key");
    for (uint16_t id : ids_of(sent_, MSGTYPE_Event)) EXPECT_NE(id, GRIDMSG_PhotoUpdated);
  }
}

// Both ways of naming this computer, by address and as "local", are tried on a camera that is not
// known yet. Make and model are sent along because a new camera is not stored without them.
TEST_F(GridRecordTest, PeerCannotHandACameraToThisComputersCameraThread) {
  for (const char* key : {"10.0.0.1", "local"}) {
    from_peer(peer_, build(GRIDMSG_CameraUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
                return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
                       msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "K|M|7") &&
                       msgbuilder_add_cstr(b, MSGPARAM_CameraStatus, "Ready") &&
                       msgbuilder_add_cstr(b, MSGPARAM_CameraMake, "K") && msgbuilder_add_cstr(b, MSGPARAM_CameraModel, "M") &&
                       msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, key);
              }));
    EXPECT_FALSE(grid_is_local_node_id(*grid_, db().findCameraByKey(String("K|M|7")).node_id.value)) << key;
  }
  // Its own camera on its own node is taken.
  from_peer(peer_, build(GRIDMSG_CameraUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
              // This record has no make or model, so it can only update the row that the rounds
              // above left behind. Finding the camera on the peer's node therefore shows that a
              // truthful key moves an existing row.
              return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
                     msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "K|M|7") &&
                     msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2");
            }));
  EXPECT_EQ(db().findCameraByKey(String("K|M|7")).node_id.value, peer_->nodeId);
}

// A camera this computer's camera thread holds connected stays this
// computer's, in the state that thread gave, whatever a peer says of it: a
// camera of the same make, model and serial number there, or the late word of
// the computer it came from. Only its names, the user's, are taken.
TEST_F(GridRecordTest, PeerCannotTakeACameraThisComputersCameraThreadHolds) {
  const std::string local = std::to_string(grid_local_node_id(*grid_));
  // The name has two uses: it labels failures, and it is sent as the camera's name, so each case
  // can check that the name was taken while the rest was not.
  struct Case {
    const char* name;
    const char* status;
    const char* node_key;  // null: none
  } cases[] = {
      {"Ready on the peer", "Ready", "10.0.0.2"},
      {"Disconnected on the peer", "Disconnected", "10.0.0.2"},
      {"Lost", "Lost", nullptr},
      {"Absent", "Absent", nullptr},
      {"Busy, no node named", "Busy", nullptr},
  };
  // The count of 99 is a marker. The local row has 0 photos taken, so a peer value that slipped
  // through would show in the query even where the status happens to be the same, as in the
  // "Ready" case.
  auto record = [&](const char* status, const char* node_key, const char* name) {
    from_peer(peer_, build(GRIDMSG_CameraUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
                return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
                       msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "K|M|7") &&
                       msgbuilder_add_cstr(b, MSGPARAM_CameraStatus, status) &&
                       msgbuilder_add_u32(b, MSGPARAM_CameraNumPhotosTaken, 99) &&
                       msgbuilder_add_cstr(b, MSGPARAM_CameraName, name) &&
                       (node_key == nullptr || msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, node_key));
              }));
    pump();
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh local camera, so a row changed by one case cannot affect the
    // next. Rows that refer to a camera are removed before the camera.
    exec("DELETE FROM photos; DELETE FROM camera_metadata; DELETE FROM cameras;");
    const int64_t id = camera("K|M|7", "Ready", grid_local_node_id(*grid_));
    photo("on-card", grid_local_node_id(*grid_), "Camera", false);
    // Links the photo to the new camera, as photo() is not given one. No WHERE is needed, since it
    // is the only photo.
    exec("UPDATE photos SET camera_id = " + std::to_string(id) + ";");
    record(c.status, c.node_key, c.name);
    EXPECT_EQ(query("SELECT node_id, status, num_photos_taken FROM cameras"), local + "|Ready|0") << c.name;
    EXPECT_EQ(query("SELECT node_id FROM photos"), local) << c.name;  // its photo still on the camera too
    EXPECT_EQ(query("SELECT name FROM camera_metadata"), c.name) << c.name;
  }
  // One this computer's thread no longer has connected goes to the computer
  // that has it now.
  exec("UPDATE cameras SET status = 'Disconnected';");
  // The same status and node key as in the first case, which was refused. Only the local status
  // differs, now Disconnected, and that alone lets the camera go to the peer.
  record("Ready", "10.0.0.2", "moved");
  EXPECT_EQ(query("SELECT node_id, status FROM cameras"), std::to_string(peer_->nodeId) + "|Ready");
  // The photo is still on the camera and not saved here, so it moves to the peer's node together
  // with the camera.
  EXPECT_EQ(query("SELECT node_id FROM photos"), std::to_string(peer_->nodeId));
}

TEST_F(GridRecordTest, PeerOptionsNeverMoveThisComputersFolders) {
  // Set to a value other than the one the peer sends, so that keeping it can be told apart from
  // taking the peer's.
  grid_->options.application_name = "here";
  // A Master's options (only a Master's are taken).
  from_peer(peer_, build(GRIDMSG_Synchronise, MSGTYPE_Reply, [&](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, GRIDPARAM_NetworkMode, "Master") &&
                     msgbuilder_begin(b, MSGPARAM_OptionsInfo, MSGDATATYPE_Object) &&
                     msgbuilder_add_str(b, MSGPARAM_DownloadPath, String(outside_.c_str())) &&
                     msgbuilder_add_str(b, MSGPARAM_FallbackPath, String(outside_.c_str())) &&
                     msgbuilder_add_cstr(b, MSGPARAM_BackupPath, "/") &&
                     msgbuilder_add_cstr(b, MSGPARAM_ApplicationName, "there") &&
                     msgbuilder_add_cstr(b, MSGPARAM_FilenameExpression, "X_[S]") && msgbuilder_end(b, nullptr);
            }));
  // Shows that the options were read and applied at all. If the whole reply had been ignored, the
  // folder checks below would pass without proving anything.
  EXPECT_STREQ(grid_->options.filename_expression.c_str(), "X_[S]");  // shared values are taken
  EXPECT_EQ(std::string(grid_->options.download_path.c_str()), download_);
  EXPECT_EQ(std::string(grid_->options.fallback_path.c_str()), fallback_);
  EXPECT_STREQ(grid_->options.backup_path.c_str(), "");
  EXPECT_STREQ(grid_->options.application_name.c_str(), "here");
  // ...so cleaning this computer purges its own download folder only.
  grid_task_clean_nodes(*grid_, nodes({grid_local_node_id(*grid_)}));
  EXPECT_TRUE(exists(sentinel_));
}

}  // namespace

// Camera queries: the three ways of writing a camera row (insert-or-ignore by
// key, whole-row upsert, update by key), lookups and the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ob_test/log_capture.h"
#include "query_fixture.h"

using namespace ob;

namespace {

// A record whose every column holds a value other than its default, so a bind
// or read at the wrong index shows.
CameraRecord full_camera(const char* key) {
  CameraRecord r;
  r.camera_model_id = CameraModelId(2);
  r.uuid = key;
  r.serial_number = "SN-2";
  r.status = CAMERASTATUS_Busy;
  r.batch_num = 5;
  // Negative and too large for 32 bits, so a bind or read that is too narrow changes it.
  // video_elapsed_ms below is too large for 32 bits as well.
  r.offset_from_localtime_ms = -1234567890123LL;
  r.download_rate = 12.5f;
  // The five counters run from 101 to 105, so two that trade places do not compare equal.
  r.num_photos_taken = 101;
  r.num_photos_failed = 102;
  r.num_downloads_complete = 103;
  r.num_downloads_failed = 104;
  r.num_autofocus = 105;
  r.photos_per_capture = 3;
  r.num_cards = 2;
  r.capture_is_supported = false;
  r.capture_is_enabled = true;
  r.capture_is_pending = true;
  r.autofocus_is_supported = true;
  r.autofocus_is_pending = true;
  r.autofocus_is_focused = true;
  r.powersource = CAMERAPOWERSOURCE_Battery;
  r.battery_level = -7;
  r.video_is_supported = true;
  r.video_is_enabled = true;
  r.video_is_pending = true;
  r.video_elapsed_ms = 9000000000LL;
  r.bulb_is_supported = true;
  r.bulb_is_enabled = true;
  r.bulb_is_pending = true;
  r.mirrorlockup_is_supported = true;
  r.mirrorlockup_is_enabled = true;
  r.mirrorlockup_is_up = true;
  r.shutterbutton_is_supported = true;
  r.shutterbutton_state = CAMERASHUTTERBUTTONSTATE_Half;
  r.powerzoom_is_supported = true;
  r.powerzoom_is_pending = true;
  r.powerzoom_position = 17;
  r.powerzoom_target = 23;
  r.liveview_is_supported = true;
  r.liveview_is_zoom_supported = true;
  r.liveview_is_dof_supported = true;
  r.liveview_is_focus_supported = true;
  r.liveview_is_enabled = true;
  r.liveview_is_zoom_enabled = true;
  r.liveview_is_dof_enabled = true;
  r.liveview_num_frames = 201;
  r.liveview_fps = 30;
  r.liveview_videofps = 25;
  r.liveview_sensor_width = 6000;
  r.liveview_sensor_height = 4000;
  // The eight edges all differ, and halves are exact in binary floating point, so they come back
  // from the database with the same text.
  rect_set(r.liveview_sensor_region, 1.5f, 2.5f, 3.5f, 4.5f);
  rect_set(r.liveview_af_region, 5.5f, 6.5f, 7.5f, 8.5f);
  r.node_id = NodeId(6);
  return r;
}

// Every field but the id, in column order.
std::string fields(const CameraRecord& r) {
  std::string out =
      std::to_string(r.camera_model_id.value) + "|" + string_cstr(r.uuid) + "|" + string_cstr(r.serial_number);
  // std::to_string turns flags into 0 or 1, enumerations into their numbers and floats into six
  // decimals, so a download_rate of 12.5 reads "12.500000". One string comparison thus covers the
  // whole record.
  auto add = [&out](auto value) { out += "|" + std::to_string(value); };
  add(r.status), add(r.batch_num), add(r.offset_from_localtime_ms), add(r.download_rate);
  add(r.num_photos_taken), add(r.num_photos_failed), add(r.num_downloads_complete), add(r.num_downloads_failed);
  add(r.num_autofocus), add(r.photos_per_capture), add(r.num_cards);
  add(r.capture_is_supported), add(r.capture_is_enabled), add(r.capture_is_pending);
  add(r.autofocus_is_supported), add(r.autofocus_is_pending), add(r.autofocus_is_focused);
  add(r.powersource), add(r.battery_level), add(r.video_is_supported), add(r.video_is_enabled);
  add(r.video_is_pending), add(r.video_elapsed_ms), add(r.bulb_is_supported), add(r.bulb_is_enabled);
  add(r.bulb_is_pending), add(r.mirrorlockup_is_supported), add(r.mirrorlockup_is_enabled);
  add(r.mirrorlockup_is_up), add(r.shutterbutton_is_supported), add(r.shutterbutton_state);
  add(r.powerzoom_is_supported), add(r.powerzoom_is_pending), add(r.powerzoom_position), add(r.powerzoom_target);
  add(r.liveview_is_supported), add(r.liveview_is_zoom_supported), add(r.liveview_is_dof_supported);
  add(r.liveview_is_focus_supported), add(r.liveview_is_enabled), add(r.liveview_is_zoom_enabled);
  add(r.liveview_is_dof_enabled), add(r.liveview_num_frames), add(r.liveview_fps), add(r.liveview_videofps);
  add(r.liveview_sensor_width), add(r.liveview_sensor_height);
  // Both rectangles go through the same four reads, in the order left, top, right, bottom.
  for (const rect* x : {&r.liveview_sensor_region, &r.liveview_af_region}) {
    add(rect_left(*x)), add(rect_top(*x)), add(rect_right(*x)), add(rect_bottom(*x));
  }
  add(r.node_id.value);
  return out;
}

// Camera tests on top of the query fixture. The two helpers each make one write through the
// fixture's write(), which supplies the transaction, and return the id that the query gives. Tests
// that look at the transaction's phase or make several writes in it open one with beginTransaction
// instead.
class CameraQueryTest : public ob_test::QueryFixture {
 protected:
  CameraId upsert(const CameraRecord& r) {
    return write([&](DbTransaction& tr) { return db().upsertCamera(tr, r); });
  }
  // The model id is fixed at 1, so rows made here differ just by key and serial number.
  CameraId insertOrIgnore(const char* key, const char* serial) {
    return write([&](DbTransaction& tr) {
      return db().insertOrIgnoreCamera(tr, CameraModelId(1), String(key), String(serial));
    });
  }
};

TEST_F(CameraQueryTest, InsertOrIgnoreKeepsTheFirstRow) {
  const CameraId id = insertOrIgnore("Canon|R5|1", "serial-A");
  ASSERT_TRUE(id.isValid());
  // The key decides which row is meant. A second call with another serial number returns the
  // existing id and leaves "serial-A" in place.
  EXPECT_EQ(insertOrIgnore("Canon|R5|1", "serial-B"), id);
  EXPECT_EQ(query("SELECT count(*), serial_number FROM cameras"), "1|serial-A");

  // Every other column took the schema's default.
  const CameraRecord r = db().getCamera(id);
  EXPECT_EQ(r.id, id);
  EXPECT_EQ(r.camera_model_id, CameraModelId(1));
  EXPECT_EQ(r.status, CAMERASTATUS_Absent);
  EXPECT_EQ(r.powersource, CAMERAPOWERSOURCE_AC);
  EXPECT_EQ(r.photos_per_capture, 1u);
  EXPECT_EQ(r.powerzoom_target, -1);
  EXPECT_FALSE(r.capture_is_supported);
  EXPECT_FALSE(r.node_id.isValid());
}

TEST_F(CameraQueryTest, UpsertWritesTheWholeRowAndKeepsIdAndDateAdded) {
  const CameraId id = insertOrIgnore("key-1", "s");
  // An old, fixed date makes a rewrite visible. With the real insertion time, a new stamp made
  // within the same second would look unchanged.
  exec("UPDATE cameras SET date_added = '2001-01-01 00:00:00'");
  const CameraRecord full = full_camera("key-1");
  // The record carries no id of its own; the existing row is found by its key and its id comes
  // back.
  EXPECT_EQ(upsert(full), id);
  EXPECT_EQ(fields(db().getCamera(id)), fields(full));
  // Lookup by key must fill the record just as lookup by id does.
  EXPECT_EQ(fields(db().findCameraByKey("key-1"_str)), fields(full));
  EXPECT_EQ(query("SELECT count(*), date_added FROM cameras"), "1|2001-01-01 00:00:00");

  // A new key inserts.
  const CameraId other = upsert(full_camera("key-2"));
  EXPECT_TRUE(other.isValid());
  EXPECT_NE(other, id);
}

TEST_F(CameraQueryTest, UpdateByKey) {
  const CameraId id = upsert(full_camera("key-1"));
  // Starts from default values, so the update has to replace the values that full_camera stored,
  // not merge with them. The model id 3 also differs from the stored 2.
  CameraRecord changed = CameraRecord();
  changed.uuid = "key-1";
  changed.camera_model_id = CameraModelId(3);
  changed.id = CameraId(999);  // not used
  ob_test::LogCapture log;
  DbTransaction tr = db().beginTransaction();
  CameraRecord missing = changed;
  missing.uuid = "key-9";
  // A key without a row is an ordinary "not found": the invalid id comes back, but the transaction
  // stays open and the next update in it can still commit.
  EXPECT_EQ(db().updateCamera(tr, missing), CameraId());
  EXPECT_TRUE(tr.isOpen());
  EXPECT_EQ(db().updateCamera(tr, changed), id);
  ASSERT_TRUE(tr.commit());
  changed.id = id;
  EXPECT_EQ(fields(db().getCamera(id)), fields(changed));
  // Covers the miss as well as the successful update: neither writes a message.
  EXPECT_TRUE(log.messages().empty());
}

TEST_F(CameraQueryTest, UnnamedEnumerationFailsTheCheck) {
  // Each case pairs a column name, used to label failures, with a function that puts a number
  // outside the named values into that one field.
  const std::vector<std::pair<const char*, std::function<void(CameraRecord&)>>> cases = {
      {"status", [](CameraRecord& r) { r.status = static_cast<CameraStatus>(6); }},
      {"powersource", [](CameraRecord& r) { r.powersource = static_cast<CameraPowerSource>(9); }},
      {"shutterbutton_state",
       [](CameraRecord& r) { r.shutterbutton_state = static_cast<CameraShutterButtonState>(9); }},
  };
  for (const auto& c : cases) {
    // A fresh record for each case, so a bad value from the case before cannot cause the failure.
    CameraRecord r = full_camera("k");
    c.second(r);
    ob_test::LogCapture log;
    DbTransaction tr = db().beginTransaction();
    EXPECT_EQ(db().upsertCamera(tr, r), CameraId()) << c.first;
    // The failed constraint does more than reject the row: it marks the transaction as failed, so
    // nothing in it can be committed.
    EXPECT_EQ(tr.phase(), DbTransaction::Failed) << c.first;
    EXPECT_EQ(log.count_containing("failed to step sql statement: 275 (-1)"), 1u) << c.first;
    EXPECT_EQ(db().updateCamera(tr, full_camera("k")), CameraId()) << c.first;
  }
  // None of the three failed transactions left a row behind.
  EXPECT_EQ(query("SELECT count(*) FROM cameras"), "0");

  // An invalid model id is reported and written as -1.
  ob_test::LogCapture log;
  CameraRecord r = full_camera("no-model");
  r.camera_model_id = CameraModelId();
  EXPECT_TRUE(upsert(r).isValid());
  EXPECT_TRUE(log.has_assert("camera.camera_model_id.isValid()"));
  EXPECT_EQ(query("SELECT camera_model_id FROM cameras"), "-1");
}

TEST_F(CameraQueryTest, LookupsAndLists) {
  // The three cameras differ where the lookups need it: key-a is Ready on node 6, key-b is Busy
  // without a node, and key-c starts as Busy on node 6.
  CameraRecord a = full_camera("key-a");
  a.status = CAMERASTATUS_Ready;
  const CameraId ida = upsert(a);
  CameraRecord b = full_camera("key-b");
  b.node_id = NodeId();
  const CameraId idb = upsert(b);
  const CameraId idc = upsert(full_camera("key-c"));

  EXPECT_EQ(db().findCameraIdByUuid("key-b"_str), idb);
  EXPECT_STREQ(string_cstr(db().getCameraKeyById(idc)), "key-c");
  EXPECT_EQ(db().findNodeIdByCameraId(ida), NodeId(6));
  EXPECT_EQ(db().findNodeIdByCameraId(idb), NodeId());  // stored -1

  std::vector<CameraId> onNode = db().findCameraIdsByNodeId(NodeId(6));
  // Sorted here so that the test does not depend on the order in which the query returns the ids.
  std::sort(onNode.begin(), onNode.end());
  EXPECT_EQ(onNode, (std::vector<CameraId>{ida, idc}));

  using NodePairs = std::vector<std::pair<CameraId, NodeId>>;
  // A camera without a node is not left out of this list; key-b appears with an invalid NodeId.
  NodePairs withNode = db().findCameraIdsWithNodeId();
  std::sort(withNode.begin(), withNode.end());
  EXPECT_EQ(withNode, (NodePairs{{ida, NodeId(6)}, {idb, NodeId()}, {idc, NodeId(6)}}));

  // An unknown status text (written past the CHECK) reads as the fallback.
  exec(
      "PRAGMA ignore_check_constraints = ON; UPDATE cameras SET status = 'Sleeping' WHERE uuid = 'key-c';"
      " PRAGMA ignore_check_constraints = OFF;");
  using StatusPairs = std::vector<std::pair<CameraId, CameraStatus>>;
  // The expected value for key-c comes from the same conversion function, so the test holds
  // whichever status that function falls back to.
  StatusPairs withStatus = db().findCameraIdsWithStatus();
  std::sort(withStatus.begin(), withStatus.end());
  EXPECT_EQ(
      withStatus,
      (StatusPairs{{ida, CAMERASTATUS_Ready}, {idb, CAMERASTATUS_Busy}, {idc, CameraStatus_from_string("Sleeping")}}));

  // By photo: the photo's camera, or a default record when it has none.
  exec("INSERT INTO photos (uuid, camera_id) VALUES ('p1', " + std::to_string(idb.value) + "), ('p2', NULL)");
  // The test relies on the two photos above being the first in the table, which gives them the ids
  // 1 and 2.
  EXPECT_EQ(db().findCameraByPhotoId(PhotoId(1)).id, idb);
  EXPECT_STREQ(string_cstr(db().findCameraByPhotoId(PhotoId(1)).uuid), "key-b");
  EXPECT_FALSE(db().findCameraByPhotoId(PhotoId(2)).id.isValid());

  // These keys are well formed but match no row. The answers look the same as for invalid keys: an
  // empty string or an invalid id.
  EXPECT_TRUE(string_is_empty(db().getCameraKeyById(CameraId(77))));
  EXPECT_FALSE(db().findCameraByKey("key-z"_str).id.isValid());
  EXPECT_FALSE(db().findCameraIdByUuid("key-z"_str).isValid());
}

TEST_F(CameraQueryTest, GroupMembersFromMetadataAndImportedGroups) {
  // The SQL below uses the literal camera ids 1 to 4, so these four inserts must come first and in
  // this order.
  const CameraId c1 = insertOrIgnore("k1", "s");
  const CameraId c2 = insertOrIgnore("k2", "s");
  const CameraId c3 = insertOrIgnore("k3", "s");
  const CameraId c4 = insertOrIgnore("k4", "s");
  // c3 by the grid's assignment, c1 by an imported group, c2 by both; c4 elsewhere.
  exec(
      "INSERT INTO camera_metadata (camera_id, name, group_name) VALUES (3, 'c3', 'Front'), (2, 'c2', 'Front'),"
      " (4, 'c4', 'Back');"
      "INSERT INTO camera_groups (name) VALUES ('Front'), ('Back');"
      "INSERT INTO camera_group_memberships (camera_id, group_id) VALUES (2, 1), (1, 1), (4, 2);");
  // c2 is in Front through both tables but is listed once. The result is compared without sorting,
  // so ascending id order is part of what the query must deliver.
  EXPECT_EQ(db().findCameraIdsByGroup("Front"_str), (std::vector<CameraId>{c1, c2, c3}));
  // c4 also has both a metadata row and a membership, and again appears once.
  EXPECT_EQ(db().findCameraIdsByGroup("Back"_str), (std::vector<CameraId>{c4}));
  // Group names are matched with regard to case, so "front" does not find "Front".
  EXPECT_TRUE(db().findCameraIdsByGroup("front"_str).empty());
  EXPECT_TRUE(db().findCameraIdsByGroup("Side"_str).empty());
}

TEST_F(CameraQueryTest, InvalidKeysAnswerNotFoundWithoutTouchingTheDatabase) {
  // Taken before the lookups as a baseline. The same number afterwards shows that each call
  // returned before it prepared a statement.
  const int prepared = preparedStatements();
  ob_test::LogCapture log;
  EXPECT_FALSE(db().getCamera(CameraId(0)).id.isValid());
  EXPECT_FALSE(db().findCameraByKey(""_str).id.isValid());
  EXPECT_FALSE(db().findCameraByPhotoId(PhotoId(-1)).id.isValid());
  EXPECT_FALSE(db().findCameraIdByUuid(""_str).isValid());
  EXPECT_TRUE(string_is_empty(db().getCameraKeyById(CameraId(0))));
  EXPECT_FALSE(db().findNodeIdByCameraId(CameraId(0)).isValid());
  EXPECT_TRUE(db().findCameraIdsByNodeId(NodeId(0)).empty());
  EXPECT_TRUE(db().findCameraIdsByGroup(""_str).empty());
  EXPECT_EQ(preparedStatements(), prepared);
  EXPECT_TRUE(log.messages().empty());
  // Lookups with invalid keys stay silent, whereas the writes in the next test report theirs
  // through asserts.
  EXPECT_TRUE(log.asserts().empty());
}

TEST_F(CameraQueryTest, WritePreconditionsAreReported) {
  ob_test::LogCapture log;
  const CameraId id =
      write([&](DbTransaction& tr) { return db().insertOrIgnoreCamera(tr, CameraModelId(), ""_str, ""_str); });
  // The asserts report the bad arguments but do not stop the write, so a row with an empty key now
  // exists.
  EXPECT_TRUE(id.isValid());
  // Fixes both the order and the extent of the reports: the empty serial number is not among them.
  EXPECT_EQ(log.assert_expressions(), (std::vector<std::string>{"modelId.isValid()", "string_not_empty(key)"}));
  log.clear();
  CameraRecord r;
  r.camera_model_id = CameraModelId(1);
  // The record's uuid was left empty, so it matches the row written above and returns the same id.
  // Its model id is valid, which leaves the empty key as the one thing to report.
  EXPECT_EQ(write([&](DbTransaction& tr) { return db().updateCamera(tr, r); }), id);  // the empty key's row
  EXPECT_EQ(log.assert_expressions(), (std::vector<std::string>{"string_not_empty(record.uuid)"}));
}

}  // namespace

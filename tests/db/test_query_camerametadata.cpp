// Camera metadata queries: one row per camera, created with a name, written back
// whole, and found by camera, camera key or photo.
#include <gtest/gtest.h>

#include <string>

#include "ob_test/log_capture.h"
#include "query_fixture.h"

using namespace ob;

namespace {

// Exercises the writes and lookups of camera metadata on a database that SetUp() seeds with two
// cameras and one photo of each. metadata() builds a filled record and fields() flattens a record
// into one text, so that what was written can be compared with what is read back. Writes go
// through write() when only the result matters, and through an explicit transaction when its state
// is checked too. The literal ids 1 and 2 are those of the seeded rows, in the order they are
// inserted.
CameraMetadataRecord metadata(CameraId camera) {
  CameraMetadataRecord r;
  r.camera_id = camera;
  r.name = "Left 1";
  r.group_name = "Left";
  r.orientation = ORIENTATION_Rotate90;
  r.trigger_index = 4;
  r.notes = "tripod";
  r.last_modified = "2024-06-01 12:00:00";
  return r;
}

// The row id is left out on purpose: the records passed to the writes have none set, while the
// ones read back do. The orientation goes in by name, so a mismatch can be read in the failure
// message.
std::string fields(const CameraMetadataRecord& r) {
  return std::to_string(r.camera_id.value) + "|" + string_cstr(r.name) + "|" + string_cstr(r.group_name) + "|" +
         string_cstr(Orientation_to_string(r.orientation)) + "|" + std::to_string(r.trigger_index) + "|" +
         string_cstr(r.notes) + "|" + string_cstr(r.last_modified);
}

class CameraMetadataQueryTest : public ob_test::QueryFixture {
 protected:
  // Camera 1 goes with key-1 and photo 1, camera 2 with key-2 and photo 2. The lookup test gives
  // metadata to camera 1 alone, so camera 2 serves as the not-found case.
  void SetUp() override {
    QueryFixture::SetUp();
    exec(
        "INSERT INTO cameras (camera_model_id, uuid, serial_number) VALUES (1, 'key-1', 's1'), (1, 'key-2', 's2');"
        "INSERT INTO photos (uuid, camera_id) VALUES ('p1', 1), ('p2', 2);");
  }
};

TEST_F(CameraMetadataQueryTest, InsertOrIgnoreCreatesOnceAndKeepsTheName) {
  const CameraMetadataId id =
      write([&](DbTransaction& tr) { return db().insertOrIgnoreCameraMetadata(tr, CameraId(1), "first"_str); });
  ASSERT_TRUE(id.isValid());
  // The ignored insert must still return the id of the existing row, so callers need not look it
  // up. The name "second" is dropped, as the check for "first" below shows.
  EXPECT_EQ(write([&](DbTransaction& tr) { return db().insertOrIgnoreCameraMetadata(tr, CameraId(1), "second"_str); }),
            id);
  const CameraMetadataRecord r = db().getCameraMetadata(id);
  EXPECT_EQ(r.id, id);
  EXPECT_EQ(r.camera_id, CameraId(1));
  EXPECT_STREQ(string_cstr(r.name), "first");
  // The columns it does not write: NULL reads as "" and 0, defaults apply.
  EXPECT_TRUE(string_is_empty(r.group_name));
  EXPECT_TRUE(string_is_empty(r.notes));
  EXPECT_EQ(r.trigger_index, 0);
  EXPECT_EQ(r.orientation, ORIENTATION_None);
  EXPECT_FALSE(string_is_empty(r.last_modified));
}

TEST_F(CameraMetadataQueryTest, UpsertAndUpdateWriteEveryValue) {
  const CameraMetadataId id =
      write([&](DbTransaction& tr) { return db().insertOrIgnoreCameraMetadata(tr, CameraId(1), "first"_str); });
  CameraMetadataRecord r = metadata(CameraId(1));
  // The record carries no id, so only camera_id can lead the upsert to the row created above.
  EXPECT_EQ(write([&](DbTransaction& tr) { return db().upsertCameraMetadata(tr, r); }), id);
  EXPECT_EQ(fields(db().findCameraMetadataByCameraId(CameraId(1))), fields(r));

  // An empty last_modified is stored as it is, not as the current time.
  r.name = "Left 2";
  r.last_modified = "";
  r.orientation = ORIENTATION_None;
  EXPECT_EQ(write([&](DbTransaction& tr) { return db().updateCameraMetadata(tr, r); }), id);
  EXPECT_EQ(fields(db().getCameraMetadata(id)), fields(r));
  // Reads as one row, last_modified IS NULL false, and an empty text after the last bar.
  EXPECT_EQ(query("SELECT count(*), last_modified IS NULL, last_modified FROM camera_metadata"), "1|0|");

  // A camera without a row: the update creates none and the transaction goes on.
  ob_test::LogCapture log;
  // Opened by hand rather than through write(), so that the missed update and the upsert after it
  // share one transaction.
  DbTransaction tr = db().beginTransaction();
  EXPECT_EQ(db().updateCameraMetadata(tr, metadata(CameraId(2))), CameraMetadataId());
  EXPECT_TRUE(tr.isOpen());
  const CameraMetadataId second = db().upsertCameraMetadata(tr, metadata(CameraId(2)));
  EXPECT_TRUE(second.isValid());
  EXPECT_NE(second, id);
  EXPECT_TRUE(tr.commit());
  // A missed update is an ordinary answer, so it leaves nothing in the log.
  EXPECT_TRUE(log.messages().empty());
}

TEST_F(CameraMetadataQueryTest, UnnamedOrientationFailsTheCheck) {
  CameraMetadataRecord r = metadata(CameraId(1));
  // The cast gives a value without a name; nothing in C++ stops it, so the CHECK constraint of the
  // table has to.
  r.orientation = static_cast<Orientation>(8);
  ob_test::LogCapture log;
  DbTransaction tr = db().beginTransaction();
  EXPECT_EQ(db().upsertCameraMetadata(tr, r), CameraMetadataId());
  EXPECT_EQ(tr.phase(), DbTransaction::Failed);
  EXPECT_EQ(log.count_containing("failed to step sql statement: 275 (-1)"), 1u);
  // The same call with valid arguments succeeds in the first test; here it returns an invalid id
  // because the transaction has already failed.
  EXPECT_EQ(db().insertOrIgnoreCameraMetadata(tr, CameraId(1), "x"_str), CameraMetadataId());
  EXPECT_FALSE(tr.commit());
  EXPECT_EQ(query("SELECT count(*) FROM camera_metadata"), "0");
}

TEST_F(CameraMetadataQueryTest, FoundByCameraKeyAndPhoto) {
  const CameraMetadataRecord r = metadata(CameraId(1));
  const CameraMetadataId id = write([&](DbTransaction& tr) { return db().upsertCameraMetadata(tr, r); });
  EXPECT_EQ(fields(db().findCameraMetadataByCameraUuid("key-1"_str)), fields(r));
  EXPECT_EQ(db().findCameraMetadataByPhotoId(PhotoId(1)).id, id);
  EXPECT_EQ(db().findCameraMetadataIdByPhotoId(PhotoId(1)), id);
  // The camera of photo 2 has no metadata row.
  EXPECT_FALSE(db().findCameraMetadataByPhotoId(PhotoId(2)).id.isValid());
  EXPECT_FALSE(db().findCameraMetadataIdByPhotoId(PhotoId(2)).isValid());
  EXPECT_FALSE(db().findCameraMetadataByCameraUuid("key-2"_str).id.isValid());
  // A stored NULL reads as 0 in the first test, while a record that was not found keeps the -1 of
  // a fresh one.
  EXPECT_EQ(db().findCameraMetadataByCameraId(CameraId(2)).trigger_index, -1);  // a new record
}

TEST_F(CameraMetadataQueryTest, InvalidKeysAndPreconditions) {
  // Taken before the lookups: an unchanged count afterwards shows that ids of 0 or below and an
  // empty key are answered without preparing a statement.
  const int prepared = preparedStatements();
  ob_test::LogCapture log;
  EXPECT_FALSE(db().getCameraMetadata(CameraMetadataId(0)).id.isValid());
  EXPECT_FALSE(db().findCameraMetadataByCameraId(CameraId(-2)).id.isValid());
  EXPECT_FALSE(db().findCameraMetadataByCameraUuid(""_str).id.isValid());
  EXPECT_FALSE(db().findCameraMetadataByPhotoId(PhotoId(0)).id.isValid());
  EXPECT_FALSE(db().findCameraMetadataIdByPhotoId(PhotoId(0)).isValid());
  EXPECT_EQ(preparedStatements(), prepared);
  EXPECT_TRUE(log.messages().empty());

  // An invalid camera id is reported (twice for the update) and matches no row.
  DbTransaction tr = db().beginTransaction();
  EXPECT_EQ(db().updateCameraMetadata(tr, CameraMetadataRecord()), CameraMetadataId());
  // The whole list is compared, so a further report or another order fails the test. The texts are
  // the checked expressions themselves and must follow a renamed parameter.
  EXPECT_EQ(log.assert_expressions(),
            (std::vector<std::string>{"record.camera_id.isValid()", "metadata.camera_id.isValid()"}));
  EXPECT_TRUE(tr.isOpen());
}

}  // namespace

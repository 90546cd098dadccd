// Photo queries: the uuid upsert, lookups by key, the location lists, and the
// not-found and failure rules shared by every table's queries.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ob/db/db_radio.h"
#include "ob_test/log_capture.h"
#include "query_fixture.h"

using namespace ob;

namespace {

// Checks the writes and reads of photos, together with what happens on invalid keys, unknown keys
// and failed statements. photo() fills a record, fields() turns one into a single text, and
// insert() writes one in its own transaction; the tests then find it by id, uuid, camera, node or
// barcode. Changes listens to the database's radio and counts rows, which tells an upsert that
// updated from one that inserted. The test that uses it calls dispatch() before it reads the
// counts.
PhotoRecord photo(const char* uuid) {
  PhotoRecord r;
  r.uuid = uuid;
  r.owner = "Canon|EOS R5|123";
  r.camera_id = CameraId(7);
  r.node_id = NodeId(3);
  r.location = PHOTOLOCATION_LocalDisk;
  r.name = "QNP_0001.jpg";
  r.original_name = "IMG_0001.JPG";
  r.original_path = "/DCIM/100CANON/IMG_0001.JPG";
  r.computed_name = "QNP_0001";
  r.session_name = "session";
  r.date_captured = "2024-05-01 10:00:00";
  r.origin = "Shoot";
  r.hash = "abcd";
  r.barcode_info = "12345";
  r.barcode_format = "QRCode";
  r.extension = "jpg";
  r.aperture = "f/8";
  r.shutter_speed = "1/250";
  r.iso = "100";
  r.focal_length = "50mm";
  r.persistent_id = "pid-1";
  r.filename = "/photos/QNP_0001.jpg";
  // Eighths and quarters are exact in binary, so %g prints the same text before and after storage.
  rect_set(r.barcode_location, 0.125f, 0.25f, 0.5f, 0.75f);
  r.format = IMAGEFORMAT_Raw;
  r.orientation = ORIENTATION_Rotate270;
  r.backup_status = BACKUPSTATUS_InProgress;
  r.storage_id = 0x10001;
  r.width = 8192;
  r.height = 5464;
  // Five billion does not fit in 32 bits, which would expose a narrowed column or bind.
  r.num_bytes = 5000000000ULL;
  // A row that does not name this column reads as true, as the test of NULL columns shows, so only
  // false proves that the flag is written.
  r.is_image = false;
  r.is_hidden = true;
  r.is_scanned = true;
  r.is_saved = true;
  r.batch_num = 4;
  r.sequence_num = 12;
  r.session_num = 2;
  r.rating = 5;
  return r;
}

// Every field but the id, as one text, so a mismatch names the fields.
std::string fields(const PhotoRecord& r) {
  char numbers[512];
  // The arguments must keep the order of the format. The four flags are printed without a
  // separator: photo() gives "0111" for not an image, hidden, scanned and saved. Its storage id
  // 0x10001 appears as 65537.
  snprintf(numbers, sizeof(numbers),
           "cam=%lld node=%lld loc=%d rect=%g,%g,%g,%g fmt=%d or=%d bk=%d %u %u %u %llu %d%d%d%d %u %u %u %u",
           static_cast<long long>(r.camera_id.value), static_cast<long long>(r.node_id.value), r.location,
           rect_left(r.barcode_location), rect_top(r.barcode_location), rect_right(r.barcode_location),
           rect_bottom(r.barcode_location), r.format, r.orientation, r.backup_status, r.storage_id, r.width, r.height,
           static_cast<unsigned long long>(r.num_bytes), r.is_image, r.is_hidden, r.is_scanned, r.is_saved, r.batch_num,
           r.sequence_num, r.session_num, r.rating);
  std::string out = numbers;
  // A pointer list avoids copying the texts. A new text field has to be added here, or the
  // comparisons in the tests will not notice when it is lost.
  for (const String* s :
       {&r.uuid, &r.owner, &r.name, &r.original_name, &r.original_path, &r.computed_name, &r.session_name,
        &r.date_captured, &r.origin, &r.hash, &r.barcode_info, &r.barcode_format, &r.extension, &r.aperture,
        &r.shutter_speed, &r.iso, &r.focal_length, &r.persistent_id, &r.filename}) {
    out += "|";
    out += string_cstr(*s);
  }
  return out;
}

// Adds up rows rather than calls, so one call that reports three rows counts as three. Deletes are
// ignored.
class Changes : public DbListener {
 public:
  void onInsert(uint32_t, const std::vector<int64_t>& rows) override { inserts += rows.size(); }
  void onUpdate(uint32_t, const std::vector<int64_t>& rows) override { updates += rows.size(); }
  void onDelete(uint32_t, const std::vector<int64_t>&) override {}
  size_t inserts = 0;
  size_t updates = 0;
};

class PhotoQueryTest : public ob_test::QueryFixture {
 protected:
  PhotoId insert(const PhotoRecord& r) {
    return write([&](DbTransaction& tr) { return db().insertPhoto(tr, r); });
  }
};

// The two inserts share the uuid "u-1", which makes the second one an update of the same row. The
// test checks the values, the id and the date, and then what the listener was told.
TEST_F(PhotoQueryTest, UpsertBySameUuidKeepsIdAndDateAddedAndReplacesTheRest) {
  Changes changes;
  db().radio().addListener(&changes, TABLEID_photos);

  const PhotoRecord first = photo("u-1");
  const PhotoId id = insert(first);
  ASSERT_TRUE(id.isValid());
  PhotoRecord read = db().getPhoto(id);
  EXPECT_EQ(read.id, id);
  EXPECT_EQ(fields(read), fields(first));
  // A fixed old date lets the later query prove that the upsert leaves date_added alone; the
  // current time could be the same in both writes.
  exec("UPDATE photos SET date_added = '2001-02-03 04:05:06'");
  db().radio().dispatch();
  EXPECT_EQ(changes.inserts, 1u);
  // Both counts restart, because the plain UPDATE above changed the row as well and must not be
  // mixed up with the upsert.
  changes.inserts = changes.updates = 0;

  // Everything from owner to rating is replaced, also by empty texts and -1 ids.
  PhotoRecord second;
  second.uuid = "u-1";
  // Needs a named location: the "new record" case further down shows that a record with nothing
  // but a uuid is refused, while this one with its location and rating is accepted.
  second.location = PHOTOLOCATION_Camera;
  second.rating = 1;
  EXPECT_EQ(insert(second), id);
  read = db().getPhoto(id);
  EXPECT_EQ(fields(read), fields(second));
  EXPECT_EQ(query("SELECT date_added, count(*) FROM photos"), "2001-02-03 04:05:06|1");
  // Invalid ids are stored as -1 and not as NULL.
  EXPECT_EQ(query("SELECT camera_id, node_id FROM photos"), "-1|-1");

  db().radio().dispatch();
  EXPECT_EQ(changes.inserts, 0u);  // the second write updated the row
  EXPECT_EQ(changes.updates, 1u);
  // The listener is a local variable, so it has to be taken off before it goes out of scope while
  // the database of the fixture lives on.
  db().radio().removeListener(&changes);
}

TEST_F(PhotoQueryTest, LookupsByKey) {
  const PhotoId a = insert(photo("u-a"));
  // Differs from the first photo in each column used as a key below, so every lookup has one row
  // to find and one to pass over.
  PhotoRecord other = photo("u-b");
  other.original_path = "/DCIM/OTHER.JPG";
  other.persistent_id = "pid-2";
  other.camera_id = CameraId(8);
  other.node_id = NodeId(4);
  other.location = PHOTOLOCATION_Camera;
  const PhotoId b = insert(other);

  EXPECT_EQ(db().findPhotoByUuid("u-b"_str).id, b);
  EXPECT_EQ(db().findPhotoIdByUuid("u-a"_str), a);
  EXPECT_STREQ(string_cstr(db().getPhotoUuidById(b)), "u-b");
  EXPECT_EQ(db().findPhotoByCameraAndOriginalPath(CameraId(7), "/DCIM/100CANON/IMG_0001.JPG"_str), a);
  EXPECT_EQ(db().findPhotoByCameraAndOriginalPath(CameraId(7), "/DCIM/OTHER.JPG"_str), PhotoId());  // other camera
  EXPECT_EQ(db().findPhotoByCameraAndPersistentId(CameraId(8), "pid-2"_str), b);
  EXPECT_EQ(db().findCameraIdByPhotoId(b), CameraId(8));
  EXPECT_EQ(db().findNodeIdByPhotoId(a), NodeId(3));

  EXPECT_EQ(db().findPhotoIdsByCameraIdLocation(CameraId(7), PHOTOLOCATION_LocalDisk), std::vector<PhotoId>{a});
  EXPECT_TRUE(db().findPhotoIdsByCameraIdLocation(CameraId(7), PHOTOLOCATION_Camera).empty());
  // A location without a name binds "" and matches nothing.
  EXPECT_TRUE(db().findPhotoIdsByCameraIdLocation(CameraId(7), static_cast<PhotoLocation>(4)).empty());

  using Pairs = std::vector<std::pair<PhotoId, PhotoLocation>>;
  Pairs all = db().findPhotoIdsWithLocation();
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (Pairs{{a, PHOTOLOCATION_LocalDisk}, {b, PHOTOLOCATION_Camera}}));
  // Only one photo is on node 4, so this list needs no sorting.
  EXPECT_EQ(db().findPhotoIdsWithLocationByNodeId(NodeId(4)), (Pairs{{b, PHOTOLOCATION_Camera}}));
  EXPECT_TRUE(db().findPhotoIdsWithLocationByNodeId(NodeId(5)).empty());

  // Found through a barcode row that points at it.
  exec("INSERT INTO barcodes (uuid, origin, photo_id) VALUES ('bc', 'PHOTO', " + std::to_string(b.value) + ")");
  // The barcode is the first row of its table and so has id 1. Its photo_id is what leads to photo
  // b; id 2 has no row.
  EXPECT_EQ(db().findPhotoByBarcodeId(BarcodeId(1)).id, b);
  EXPECT_FALSE(db().findPhotoByBarcodeId(BarcodeId(2)).isValid());
}

TEST_F(PhotoQueryTest, InvalidKeysAnswerNotFoundWithoutTouchingTheDatabase) {
  insert(photo("u-1"));
  // Prepares the camera_id 0 case at the end of the test. It runs before the count is taken, so
  // that its own statement cannot disturb the comparison.
  exec("UPDATE photos SET camera_id = 0");
  const int prepared = preparedStatements();
  ob_test::LogCapture log;
  // Each entry pairs a label for the failure message with a check that is true when the lookup
  // answers not found. The checks run in the loop below, after the count and the log capture are
  // in place, not when the list is built.
  const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
      {"getPhoto 0", [&] { return !db().getPhoto(PhotoId(0)).isValid(); }},
      {"getPhoto -1", [&] { return db().getPhoto(PhotoId(-1)).id.value == -1; }},
      {"findPhotoByUuid", [&] { return !db().findPhotoByUuid(""_str).isValid(); }},
      {"findPhotoByBarcodeId", [&] { return !db().findPhotoByBarcodeId(BarcodeId(0)).isValid(); }},
      {"findPhotoIdByUuid", [&] { return !db().findPhotoIdByUuid(""_str).isValid(); }},
      {"originalPath camera 0", [&] { return !db().findPhotoByCameraAndOriginalPath(CameraId(0), "p"_str).isValid(); }},
      {"originalPath empty", [&] { return !db().findPhotoByCameraAndOriginalPath(CameraId(7), ""_str).isValid(); }},
      {"persistentId camera 0", [&] { return !db().findPhotoByCameraAndPersistentId(CameraId(0), "p"_str).isValid(); }},
      {"persistentId empty", [&] { return !db().findPhotoByCameraAndPersistentId(CameraId(7), ""_str).isValid(); }},
      {"idsByCameraIdLocation",
       [&] { return db().findPhotoIdsByCameraIdLocation(CameraId(0), PHOTOLOCATION_Camera).empty(); }},
      {"idsWithLocationByNodeId", [&] { return db().findPhotoIdsWithLocationByNodeId(NodeId(0)).empty(); }},
      {"cameraIdByPhotoId", [&] { return !db().findCameraIdByPhotoId(PhotoId(0)).isValid(); }},
      {"nodeIdByPhotoId", [&] { return !db().findNodeIdByPhotoId(PhotoId(-3)).isValid(); }},
      {"uuidById", [&] { return string_is_empty(db().getPhotoUuidById(PhotoId(0))); }},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.second()) << c.first;
  EXPECT_EQ(preparedStatements(), prepared);
  EXPECT_TRUE(log.messages().empty());
  EXPECT_TRUE(log.asserts().empty());

  // Unknown keys run the statement and find nothing.
  EXPECT_FALSE(db().getPhoto(PhotoId(99)).isValid());
  EXPECT_FALSE(db().findPhotoByUuid("nope"_str).isValid());
  EXPECT_TRUE(string_is_empty(db().getPhotoUuidById(PhotoId(99))));
  // The stored values 0, NULL and -4 are tried in turn. Each reads as CameraId(), whose value is
  // -1, so a caller sees one invalid id whatever the column holds.
  EXPECT_EQ(db().findCameraIdByPhotoId(PhotoId(1)), CameraId());  // camera_id 0
  exec("UPDATE photos SET camera_id = NULL");
  EXPECT_EQ(db().findCameraIdByPhotoId(PhotoId(1)), CameraId());
  exec("UPDATE photos SET camera_id = -4");
  EXPECT_EQ(db().findCameraIdByPhotoId(PhotoId(1)), CameraId());
  // Reading the whole record turns -4 into the same invalid id as the single-column lookup does.
  EXPECT_EQ(db().getPhoto(PhotoId(1)).camera_id, CameraId());
  EXPECT_TRUE(log.messages().empty());
}

TEST_F(PhotoQueryTest, UnnamedEnumerationFailsTheCheckAndTheTransaction) {
  // The first four cases spoil one field of an otherwise accepted record, so the failure can be
  // traced to that field. The last one replaces the whole record and keeps only a uuid.
  const std::vector<std::pair<const char*, std::function<void(PhotoRecord&)>>> cases = {
      {"location", [](PhotoRecord& r) { r.location = static_cast<PhotoLocation>(4); }},
      {"format", [](PhotoRecord& r) { r.format = static_cast<ImageFormat>(200); }},
      {"orientation", [](PhotoRecord& r) { r.orientation = static_cast<Orientation>(8); }},
      {"backup_status", [](PhotoRecord& r) { r.backup_status = static_cast<BackupStatus>(200); }},
      {"new record",
       [](PhotoRecord& r) {
         r = PhotoRecord();
         r.uuid = "fresh";
       }},
  };
  for (const auto& c : cases) {
    PhotoRecord r = photo("u-bad");
    c.second(r);
    // Capture and transaction are created for each case, so the message counts start at zero and
    // the previous failed transaction has ended.
    ob_test::LogCapture log;
    DbTransaction tr = db().beginTransaction();
    EXPECT_EQ(db().insertPhoto(tr, r), PhotoId()) << c.first;
    EXPECT_EQ(tr.phase(), DbTransaction::Failed) << c.first;
    // 275 is SQLite's extended result code for a violated CHECK constraint, 19 + 256.
    EXPECT_EQ(log.count_containing("failed to step sql statement: 275 (-1) - constraint failed\n"), 1u) << c.first;
    // Checked before commit() is called: the rollback is announced when the statement fails, not
    // when the caller tries to commit.
    EXPECT_EQ(log.count("sql transaction failed, rolling back"), 1u) << c.first;
    // Later writes in the failed transaction do not run (nothing more is logged).
    const size_t logged = log.messages().size();
    // Both ids are valid, so no assert about them could add to the log; the call returns the
    // invalid id.
    EXPECT_EQ(db().updatePhotoNodeId(tr, PhotoId(1), NodeId(2)), PhotoId()) << c.first;
    EXPECT_EQ(log.messages().size(), logged) << c.first;
    EXPECT_FALSE(tr.commit());
  }
  // No case may leave a row behind.
  EXPECT_EQ(query("SELECT count(*) FROM photos"), "0");
}

// The updates share one transaction, which shows that the two that match no row do not keep the
// later ones from being committed.
TEST_F(PhotoQueryTest, UpdatesOfOneRow) {
  const PhotoId id = insert(photo("u-1"));
  ob_test::LogCapture log;
  DbTransaction tr = db().beginTransaction();
  // No such row: -1, and the transaction goes on.
  EXPECT_EQ(db().updatePhotoLocation(tr, PhotoId(99), PHOTOLOCATION_Deleted, false), PhotoId());
  EXPECT_TRUE(tr.isOpen());
  // An invalid id is reported and then matches no row.
  EXPECT_EQ(db().updatePhotoNodeId(tr, PhotoId(0), NodeId(1)), PhotoId());
  EXPECT_TRUE(log.has_assert("photoId.isValid()"));
  EXPECT_TRUE(tr.isOpen());
  // The last argument ends up in is_saved: photo() stored true, and the query after the commit
  // reads 0.
  EXPECT_EQ(db().updatePhotoLocation(tr, id, PHOTOLOCATION_Orphaned, false), id);
  EXPECT_EQ(db().updatePhotoNodeId(tr, id, NodeId()), id);  // an invalid node id writes -1
  ASSERT_TRUE(tr.commit());
  EXPECT_EQ(query("SELECT location, is_saved, node_id FROM photos"), "Orphaned|0|-1");
  // The stored -1 reads back as the invalid id, just like a node that was never set.
  EXPECT_EQ(db().findNodeIdByPhotoId(id), NodeId());
}

TEST_F(PhotoQueryTest, NullColumnsReadAsEmptyTextsAndZero) {
  exec("INSERT INTO photos (uuid) VALUES ('bare')");
  const PhotoRecord r = db().findPhotoByUuid("bare"_str);
  ASSERT_TRUE(r.isValid());
  EXPECT_EQ(r.location, PHOTOLOCATION_Camera);  // the column default
  EXPECT_FALSE(r.camera_id.isValid());
  EXPECT_FALSE(r.node_id.isValid());
  for (const String* s : {&r.owner, &r.name, &r.original_path, &r.hash, &r.persistent_id, &r.filename}) {
    EXPECT_TRUE(string_is_empty(*s));
    // An empty text must still give a usable pointer, since fields() appends it to a std::string,
    // which does not accept null.
    EXPECT_NE(string_cstr(*s), nullptr);
  }
  EXPECT_EQ(r.width, 0u);
  EXPECT_EQ(r.num_bytes, 0u);
  // An area that was never stored reads as zeros; the right edge is checked for it here.
  EXPECT_EQ(rect_right(r.barcode_location), 0.0f);
  // Unlike the numbers above, this flag does not read as zero when the insert leaves it out.
  EXPECT_TRUE(r.is_image);
}

TEST_F(PhotoQueryTest, EmptyUuidIsReportedAndStillWritten) {
  ob_test::LogCapture log;
  PhotoRecord r = photo("");
  const PhotoId id = insert(r);
  EXPECT_TRUE(id.isValid());
  // The report and the write are independent: the insert has already returned a valid id when the
  // assert is looked up.
  EXPECT_TRUE(log.has_assert("string_not_empty(record.uuid)"));
  EXPECT_EQ(query("SELECT uuid FROM photos WHERE id = " + std::to_string(id.value)), "");
}

}  // namespace

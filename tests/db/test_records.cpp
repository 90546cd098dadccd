// Record types: ids, new-record defaults, value semantics, and the conversions
// between rows and records (enumeration names, rectangles, range texts).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "db_test_util.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_columns.h"
#include "ob_test/log_capture.h"

using namespace ob;

namespace {

// Copies each text into a std::string, so the result stays valid after the range is changed or
// freed and can be compared and printed by GoogleTest.
std::vector<std::string> texts(const Stringarray& range) {
  std::vector<std::string> out;
  for (uint64_t i = 0; i < stringarray_size(range); ++i) out.push_back(string_cstr(stringarray_get(range, i)));
  return out;
}

class RecordTest : public ob_test::ContextFixture {};

TEST_F(RecordTest, IdsNormalise) {
  // Pairs a raw number with what the id must hold. Positive numbers are kept as they are; zero and
  // negative ones collapse to -1, so 0, -5 and INT64_MIN give the same invalid id.
  struct Case {
    int64_t in;
    int64_t value;
    bool valid;
  } cases[] = {{1, 1, true}, {INT64_MAX, INT64_MAX, true}, {0, -1, false}, {-5, -1, false}, {INT64_MIN, -1, false}};
  for (const Case& c : cases) {
    const PhotoId id(c.in);
    EXPECT_EQ(id.value, c.value) << c.in;
    EXPECT_EQ(id.isValid(), c.valid) << c.in;
  }
  // Because invalid numbers are normalised on construction, plain equality with a default id also
  // works as a test for "no id".
  EXPECT_EQ(PhotoId(0), PhotoId());
  EXPECT_EQ(PhotoId(-5), PhotoId());
}

TEST_F(RecordTest, NewRecordsTakeTheirDefaults) {
  // A record made in memory does not copy the defaults of its table's columns, so changing a
  // column default in the schema does not change these values, and the other way round.
  const CameraRecord camera;
  EXPECT_FALSE(camera.id.isValid());
  EXPECT_TRUE(camera.capture_is_supported);  // not the column's 0
  EXPECT_EQ(camera.powersource, CAMERAPOWERSOURCE_Unknown);  // not the column's 'AC'
  EXPECT_EQ(camera.photos_per_capture, 1u);
  EXPECT_EQ(camera.powerzoom_target, -1);
  EXPECT_EQ(camera.status, CAMERASTATUS_Absent);

  const PhotoRecord photo;
  EXPECT_FALSE(photo.isValid());
  // 4 is the fallback location that has no name. The format differs: its fallback is a named
  // value, Unknown, and can be written.
  EXPECT_EQ(photo.location, 4);
  EXPECT_STREQ(string_cstr(PhotoLocation_to_string(photo.location)), "");  // cannot be written as is
  EXPECT_TRUE(photo.is_image);
  EXPECT_EQ(photo.format, IMAGEFORMAT_Unknown);

  const CameraPropertyRecord property;
  // The same pattern as the photo's location: 15 has no name, so a property type must be set
  // before such a record can be stored.
  EXPECT_EQ(property.property_type, 15);
  EXPECT_STREQ(string_cstr(CameraPropertyType_to_string(property.property_type)), "");
  EXPECT_EQ(CameraMetadataRecord().trigger_index, -1);
  EXPECT_STREQ(string_cstr(CameraModelRecord().supported), "UNKNOWN");
  EXPECT_EQ(NodeRecord().network_mode, GRIDNETWORKMODE_P2P);
}

TEST_F(RecordTest, CopiesAreIndependentAndMovesTakeOver) {
  PhotoRecord original;
  original.uuid = "one";
  PhotoRecord copy(original);
  // The append changes the text in place. If the copy shared its buffer with the original, the
  // check of the original would show "one-changed".
  string_append_cstr(copy.uuid, "-changed");
  EXPECT_STREQ(string_cstr(original.uuid), "one");
  EXPECT_STREQ(string_cstr(copy.uuid), "one-changed");

  CameraPropertyRecord property;
  stringarray_append(property.range, "f/2.8"_str);
  {
    // Copies a record that owns a range, then moves that copy on. Three records have held the
    // range by the end of the block, and two of them are destroyed there.
    CameraPropertyRecord source(property);
    source.value = "f/4";
    CameraPropertyRecord moved(std::move(source));
    EXPECT_STREQ(string_cstr(moved.value), "f/4");
    EXPECT_EQ(texts(moved.range), std::vector<std::string>{"f/2.8"});
  }  // the moved-from record frees nothing twice (the leak check and sanitizers see it)
  // The copy and its moved-to successor have released their ranges by now, so this fails if either
  // of them shared storage with the first record.
  EXPECT_EQ(texts(property.range), std::vector<std::string>{"f/2.8"});
}

TEST_F(RecordTest, UnknownNamesFallBack) {
  // One enumeration per row: the value its parser returned for a name it does not know, and the
  // fallback expected for it.
  struct Case {
    const char* what;
    uint32_t got;
    uint32_t expected;
    const char* written_back;  // what the fallback names as
  };
  const string_t& bogus = "Bogus"_str;
  const Case cases[] = {
      {"CameraStatus", CameraStatus_from_string(bogus), 6, ""},
      {"CameraPowerSource", CameraPowerSource_from_string(bogus), CAMERAPOWERSOURCE_Unknown, "Unknown"},
      {"CameraShutterButtonState", CameraShutterButtonState_from_string(bogus), 3, ""},
      {"Orientation", Orientation_from_string(bogus), 8, ""},
      {"CameraPropertyType", CameraPropertyType_from_string(bogus), 15, ""},
      {"GridNodeStatus", NodeStatus_from_string(bogus), 5, ""},
      {"GridNetworkMode", NetworkMode_from_string(bogus), 3, ""},
      {"PhotoLocation", PhotoLocation_from_string(bogus), 4, ""},
      {"ImageFormat", ImageFormat_from_string(bogus), IMAGEFORMAT_Unknown, "Unknown"},
      {"BackupStatus", BackupStatus_from_string(bogus), 5, ""},
  };
  // There are two sorts of fallback. Power source and image format have a named Unknown; the
  // others yield a number outside their names, such as 6 for the camera status, which turns into
  // an empty text when converted back.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  // The numbers index the table above: 8 is ImageFormat, 1 is CameraPowerSource, 0 is
  // CameraStatus. A row inserted before one of them shifts these checks to another enumeration.
  EXPECT_STREQ(string_cstr(ImageFormat_to_string(cases[8].got)), "Unknown");
  EXPECT_STREQ(string_cstr(CameraPowerSource_to_string(cases[1].got)), "Unknown");
  EXPECT_STREQ(string_cstr(CameraStatus_to_string(cases[0].got)), "");
}

TEST_F(RecordTest, RangeTexts) {
  // The input text, the strings that must come out of it, and how many parse failures must be
  // logged on the way.
  struct Case {
    const char* json;
    std::vector<std::string> range;
    size_t logged;
  } cases[] = {
      {"[]", {}, 0},
      {"[\"f/2.8\", 5, \"f/4\", null, [\"x\"]]", {"f/2.8", "f/4"}, 0},
      {"{\"a\": \"b\"}", {}, 0},
      {"\"f/2.8\"", {}, 0},
      {"[\"f/2.8\",", {}, 1},
      {"not json", {}, 1},
  };
  for (const Case& c : cases) {
    ob_test::LogCapture log;
    Stringarray range;
    // An entry left in beforehand shows that the old contents are replaced in each case, also when
    // the text cannot be parsed.
    stringarray_append(range, "stale"_str);
    range_from_json(String(c.json), range);
    // Only strings directly inside the array are kept: the second case drops 5, null and the
    // nested ["x"], leaving "f/2.8" and "f/4". An object or a bare string is valid JSON but no
    // array, so it gives an empty range without a log line.
    EXPECT_EQ(texts(range), c.range) << c.json;
    EXPECT_EQ(log.count_containing("JSON parse failed: "), c.logged) << c.json;
  }

  // Written texts read back the same, quotes and backslashes included.
  Stringarray range;
  for (const char* text : {"1/250", "say \"cheese\"", "back\\slash", "Local Disk"}) {
    String s(text);
    stringarray_append(range, s);
  }
  String json;
  range_to_json(range, json);
  // The exact text matters, as it is what the column stores: a comma and a space between entries,
  // and a backslash before each quote or backslash inside a text.
  EXPECT_STREQ(string_cstr(json), "[\"1/250\", \"say \\\"cheese\\\"\", \"back\\\\slash\", \"Local Disk\"]");
  Stringarray back;
  range_from_json(json, back);
  EXPECT_EQ(texts(back), texts(range));
}

// Conversions through a real database.
class RecordRowTest : public ob_test::DbFileFixture {
 protected:
  std::string query(const char* sql) {
    // The context is a temporary that is gone after this line, while the statement goes on using
    // the connection. The connection therefore has to outlive the context object it was reached
    // through.
    DbStatement statement(SchemaContext(true).connection(), String(sql));
    DbOperation op = statement.operation();
    const Result<DbOperation::State> state = op.step();
    // Validity is tested first, since a failed step has no state to compare.
    if (!state.isValid() || state.value() != DbOperation::Row) return "<none>";
    std::string out;
    for (int i = 0; i < op.columnCount(); ++i) {
      if (i > 0) out += "|";
      out += string_cstr(op.columnString(i).value());
    }
    return out;
  }
};

// Fills the record with values that mostly differ from one another and from the defaults, so that
// a column left out or swapped with its neighbour can be noticed after a round trip.
PhotoRecord full_photo() {
  PhotoRecord r;
  r.uuid = "uuid-1";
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
  r.persistent_id = "pid";
  r.filename = "/photos/QNP_0001.jpg";
  // These fractions are exact in binary, so they come back unchanged from the database and can be
  // compared with plain equality, both as floats and as text.
  rect_set(r.barcode_location, 0.125f, 0.25f, 0.5f, 0.75f);
  r.format = IMAGEFORMAT_Raw;
  r.orientation = ORIENTATION_Rotate270;
  r.backup_status = BACKUPSTATUS_InProgress;
  r.storage_id = 0x10001;
  r.width = 8192;
  r.height = 5464;
  // Above 4,294,967,295, so the size survives only if it is bound and read as 64 bits.
  r.num_bytes = 5000000000ULL;
  // The opposite of the new-record default, which is true. A column that was not read would leave
  // true here.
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

TEST_F(RecordRowTest, PhotoRoundTrip) {
  SchemaContext schema(true);
  DbTransaction tr = schema.beginTransaction();
  const PhotoId id = schema.insertPhoto(tr, full_photo());
  ASSERT_TRUE(tr.commit());
  ASSERT_TRUE(id.isValid());

  // Enumerations are stored by name, the rectangle in its four columns.
  EXPECT_EQ(query("SELECT location, format, orientation, backup_status FROM photos"),
            "Local Disk|Raw|Rotate270|In Progress");
  EXPECT_EQ(query("SELECT barcode_location_left, barcode_location_top, barcode_location_right, "
                  "barcode_location_bottom FROM photos"),
            "0.125|0.25|0.5|0.75");

  // Built a second time rather than kept from the insert, so the comparison does not depend on the
  // record that was passed in.
  const PhotoRecord expected = full_photo();
  const PhotoRecord got = schema.getPhoto(id);
  EXPECT_EQ(got.id, id);
  EXPECT_STREQ(string_cstr(got.owner), string_cstr(expected.owner));
  EXPECT_STREQ(string_cstr(got.original_path), string_cstr(expected.original_path));
  EXPECT_STREQ(string_cstr(got.filename), string_cstr(expected.filename));
  EXPECT_EQ(got.camera_id, expected.camera_id);
  EXPECT_EQ(got.node_id, expected.node_id);
  EXPECT_EQ(got.location, expected.location);
  EXPECT_EQ(got.format, expected.format);
  EXPECT_EQ(got.orientation, expected.orientation);
  EXPECT_EQ(got.backup_status, expected.backup_status);
  EXPECT_EQ(rect_left(got.barcode_location), 0.125f);
  EXPECT_EQ(rect_top(got.barcode_location), 0.25f);
  EXPECT_EQ(rect_right(got.barcode_location), 0.5f);
  EXPECT_EQ(rect_bottom(got.barcode_location), 0.75f);
  EXPECT_EQ(got.storage_id, expected.storage_id);
  EXPECT_EQ(got.num_bytes, expected.num_bytes);
  EXPECT_EQ(got.is_image, false);
  EXPECT_EQ(got.is_saved, true);
  EXPECT_EQ(got.sequence_num, 12u);
  EXPECT_EQ(got.rating, 5u);
}

TEST_F(RecordRowTest, UpsertKeepsTheRowAndReplacesItsColumns) {
  SchemaContext schema(true);
  PhotoId first, second;
  {
    DbTransaction tr = schema.beginTransaction();
    first = schema.insertPhoto(tr, full_photo());
    ASSERT_TRUE(tr.commit());
  }
  // Marks the stored row with a date that the second insert does not supply. Deleting and
  // recreating the row would lose the mark; updating it in place keeps it.
  ASSERT_TRUE(SchemaContext(true).connection().execute("UPDATE photos SET date_added = '2000-01-01 00:00:00'"));
  // Shares only the uuid with the stored row, which is what makes the insert an update. The
  // location must be given as well, as the default one would be refused; the other fields stay at
  // their defaults.
  PhotoRecord replacement;
  replacement.uuid = "uuid-1";
  replacement.location = PHOTOLOCATION_Deleted;
  {
    DbTransaction tr = schema.beginTransaction();
    second = schema.insertPhoto(tr, replacement);
    ASSERT_TRUE(tr.commit());
  }
  // The insert reports the id of the existing row, so ids held elsewhere remain valid after an
  // upsert.
  EXPECT_EQ(first, second);
  const PhotoRecord got = schema.getPhoto(second);
  EXPECT_EQ(got.location, PHOTOLOCATION_Deleted);
  EXPECT_STREQ(string_cstr(got.owner), "");    // empty texts replace too
  EXPECT_FALSE(got.camera_id.isValid());       // an invalid id is written as -1
  EXPECT_EQ(query("SELECT camera_id, date_added FROM photos"), "-1|2000-01-01 00:00:00");
}

// The CHECKs are switched off just around the raw insert. They must be on again for the second
// half, which expects the same values to be refused when written back.
TEST_F(RecordRowTest, NullsZeroIdsAndUnknownNamesRead) {
  SchemaContext schema(true);
  // Rows another program could have written: NULLs, a zero id, unknown names.
  ASSERT_TRUE(schema.connection().execute(
      "PRAGMA ignore_check_constraints = ON;"
      "INSERT INTO photos (uuid, camera_id, location, format, orientation, backup_status)"
      " VALUES ('odd', 0, 'Attic', 'BMP', 'Sideways', 'Lost');"
      "PRAGMA ignore_check_constraints = OFF;"));
  const PhotoRecord got = schema.getPhoto(PhotoId(1));
  // The record counts as valid because its row was found, even though several of its fields hold
  // fallbacks.
  ASSERT_TRUE(got.isValid());
  // The two ids come from different contents, a stored 0 and a NULL, and both must read as
  // invalid.
  EXPECT_FALSE(got.camera_id.isValid());
  EXPECT_FALSE(got.node_id.isValid());
  EXPECT_STREQ(string_cstr(got.owner), "");
  EXPECT_EQ(got.location, 4);
  EXPECT_EQ(got.format, IMAGEFORMAT_Unknown);
  EXPECT_EQ(got.orientation, 8);
  EXPECT_EQ(got.backup_status, 5);

  // Written back, the unknown location names as "" and the CHECK refuses it.
  ob_test::LogCapture log;
  DbTransaction tr = schema.beginTransaction();
  EXPECT_FALSE(schema.insertPhoto(tr, got).isValid());
  EXPECT_FALSE(tr.commit());
  // 275 is SQLite's extended code for a failed CHECK. Exactly one such line is expected: the
  // refused commit must not report the statement a second time.
  EXPECT_EQ(log.count_containing("failed to step sql statement: 275 (-1)"), 1u);
}

TEST_F(RecordRowTest, RangeColumnRoundTrip) {
  SchemaContext schema(true);
  Stringarray range;
  for (const char* text : {"Auto", "Daylight", "Shade"}) {
    String s(text);
    stringarray_append(range, s);
  }
  {
    DbStatement insert(schema.connection(),
                       "INSERT INTO camera_properties (camera_id, property_type, range_json) VALUES (1, 'WhiteBalance', ?1)"_str);
    DbOperation op = insert.operation();
    // Parameters are counted from 1 as in the SQL, whereas readRange below counts columns from 0.
    ASSERT_TRUE(bindRange(op, 1, range));
    ASSERT_TRUE(op.run());
  }
  // Reads the raw column first, so that a matching error in writing and reading cannot cancel out
  // unnoticed.
  EXPECT_EQ(query("SELECT range_json FROM camera_properties"), "[\"Auto\", \"Daylight\", \"Shade\"]");
  DbStatement select(schema.connection(), "SELECT range_json FROM camera_properties"_str);
  DbOperation op = select.operation();
  ASSERT_TRUE(op.step().isValid());
  Stringarray back;
  readRange(op, 0, back);
  EXPECT_EQ(texts(back), texts(range));
}

TEST_F(RecordRowTest, EmptyOrNullRangeColumnIsAnEmptyRange) {
  SchemaContext schema(true);
  ASSERT_TRUE(schema.connection().execute(
      "INSERT INTO camera_properties (camera_id, property_type, range_json) VALUES (1, 'ISO', ''), (2, 'ISO', NULL)"));
  // Started after the inserts, so that the check at the end covers the reading alone.
  ob_test::LogCapture log;
  DbStatement select(schema.connection(), "SELECT range_json FROM camera_properties"_str);
  DbOperation op = select.operation();
  // Two rows were stored, one with an empty text and one with NULL. Each step moves to the next,
  // and both have to clear the stale entry.
  for (int row = 0; row < 2; ++row) {
    ASSERT_TRUE(op.step().isValid());
    Stringarray range;
    stringarray_append(range, "stale"_str);
    readRange(op, 0, range);
    EXPECT_TRUE(stringarray_is_empty(range)) << row;
  }
  EXPECT_TRUE(log.messages().empty());  // nothing to parse, nothing logged
}

}  // namespace

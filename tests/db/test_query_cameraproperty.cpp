// Camera property queries: the upsert per camera and property type, and the
// range list stored as a JSON array of texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob_test/log_capture.h"
#include "query_fixture.h"

using namespace ob;

namespace {

// Checks that a camera has one property row for each type, and that the range list survives its
// way through the JSON column. property() builds a record for camera 1, upsert() writes it in its
// own transaction, and texts() copies the list into a vector so that it can be compared and
// printed. One test writes range_json with plain SQL instead, to feed the reader content that is
// not a list of texts.
std::vector<std::string> texts(const Stringarray& range) {
  std::vector<std::string> out;
  for (uint64_t i = 0; i < stringarray_size(range); ++i) out.push_back(string_cstr(stringarray_get(range, i)));
  return out;
}

// The camera is fixed to 1, and a test that needs another one overwrites camera_id afterwards. An
// empty list appends nothing and so leaves the range empty.
CameraPropertyRecord property(CameraPropertyType type, const char* value, std::vector<const char*> range) {
  CameraPropertyRecord r;
  r.camera_id = CameraId(1);
  r.property_type = type;
  r.is_writeable = true;
  r.value = value;
  for (const char* text : range) stringarray_append(r.range, String(text));
  r.last_modified = "2024-06-01 12:00:00";
  return r;
}

class CameraPropertyQueryTest : public ob_test::QueryFixture {
 protected:
  CameraPropertyId upsert(const CameraPropertyRecord& r) {
    return write([&](DbTransaction& tr) { return db().upsertCameraProperty(tr, r); });
  }
};

TEST_F(CameraPropertyQueryTest, UpsertPerCameraAndTypeReplacesValueRangeAndFlags) {
  // The quotes and the backslash are characters that JSON must escape, so they show whether writer
  // and reader agree.
  const CameraPropertyId id =
      upsert(property(CAMERAPROPERTYTYPE_Aperture, "f/4", {"f/2.8", "say \"cheese\"", "back\\slash"}));
  ASSERT_TRUE(id.isValid());
  // Compares the stored text itself, including the space after each comma, so a change in how the
  // array is formatted fails here even if it still reads back correctly.
  EXPECT_EQ(query("SELECT property_type, range_json FROM camera_properties"),
            "Aperture|[\"f/2.8\", \"say \\\"cheese\\\"\", \"back\\\\slash\"]");
  CameraPropertyRecord back = db().getCameraProperty(id);
  EXPECT_EQ(back.id, id);
  EXPECT_EQ(back.camera_id, CameraId(1));
  EXPECT_EQ(back.property_type, CAMERAPROPERTYTYPE_Aperture);
  EXPECT_TRUE(back.is_writeable);
  EXPECT_STREQ(string_cstr(back.value), "f/4");
  EXPECT_EQ(texts(back.range), (std::vector<std::string>{"f/2.8", "say \"cheese\"", "back\\slash"}));
  EXPECT_STREQ(string_cstr(back.last_modified), "2024-06-01 12:00:00");

  // The empty list must replace the three old texts. It is stored as "[]", not as NULL, which the
  // query below shows.
  CameraPropertyRecord second = property(CAMERAPROPERTYTYPE_Aperture, "f/8", {});
  second.is_writeable = false;
  second.last_modified = "";
  EXPECT_EQ(upsert(second), id);
  EXPECT_EQ(query("SELECT count(*), range_json, value, is_writeable FROM camera_properties"), "1|[]|f/8|0");
  back = db().findCameraPropertyByCameraId(CameraId(1), CAMERAPROPERTYTYPE_Aperture);
  EXPECT_EQ(back.id, id);
  EXPECT_TRUE(texts(back.range).empty());
  EXPECT_TRUE(string_is_empty(back.last_modified));

  // Another type of the same camera is another row.
  const CameraPropertyId iso = upsert(property(CAMERAPROPERTYTYPE_ISO, "100", {"100", "200"}));
  EXPECT_NE(iso, id);
  EXPECT_EQ(db().findCameraPropertyByCameraId(CameraId(1), CAMERAPROPERTYTYPE_ISO).id, iso);
  // The same type exists for camera 1, so this shows that the lookup needs both parts of the key
  // to match.
  EXPECT_FALSE(db().findCameraPropertyByCameraId(CameraId(2), CAMERAPROPERTYTYPE_ISO).id.isValid());
  // A type without a name binds "" and finds nothing.
  EXPECT_FALSE(db().findCameraPropertyByCameraId(CameraId(1), static_cast<CameraPropertyType>(15)).id.isValid());
}

TEST_F(CameraPropertyQueryTest, StoredRangeTextsThatAreNotAListOfTexts) {
  // Each case holds the stored text, the texts expected from it and the number of parse failures
  // logged. In the first one 5, null, the nested array and the object are skipped silently, which
  // leaves "a" and "b". Valid JSON that is not an array gives an empty list without a message;
  // only the cut-off array is logged, and an empty text does not count as a parse failure.
  struct Case {
    const char* json;
    std::vector<std::string> range;
    size_t logged;
  } cases[] = {
      {"[\"a\", 5, \"b\", null, [\"c\"], {\"d\": 1}]", {"a", "b"}, 0},
      {"{\"a\": \"b\"}", {}, 0},
      {"[\"a\",", {}, 1},
      {"", {}, 0},
  };
  exec("INSERT INTO camera_properties (camera_id, property_type, value) VALUES (1, 'ISO', '400')");
  for (const Case& c : cases) {
    // The text is pasted between single quotes, so a new case must not contain one.
    exec("UPDATE camera_properties SET range_json = '" + std::string(c.json) + "'");
    // Created anew for each case, so that the messages of one case are not counted in the next.
    ob_test::LogCapture log;
    const CameraPropertyRecord r = db().getCameraProperty(CameraPropertyId(1));
    EXPECT_EQ(r.id, CameraPropertyId(1)) << c.json;  // the record is still valid
    EXPECT_STREQ(string_cstr(r.value), "400") << c.json;
    EXPECT_EQ(texts(r.range), c.range) << c.json;
    EXPECT_EQ(log.count_containing("JSON parse failed: "), c.logged) << c.json;
  }
  exec("UPDATE camera_properties SET range_json = NULL");
  EXPECT_TRUE(texts(db().getCameraProperty(CameraPropertyId(1)).range).empty());
}

TEST_F(CameraPropertyQueryTest, UnnamedTypeFailsTheCheck) {
  ob_test::LogCapture log;
  DbTransaction tr = db().beginTransaction();
  CameraPropertyRecord r;  // a new record: its type has no name
  // The camera id is valid, which leaves the type as the reason for the failure.
  r.camera_id = CameraId(1);
  EXPECT_EQ(db().upsertCameraProperty(tr, r), CameraPropertyId());
  EXPECT_EQ(tr.phase(), DbTransaction::Failed);
  EXPECT_EQ(log.count_containing("failed to step sql statement: 275 (-1)"), 1u);
  EXPECT_FALSE(tr.commit());
}

TEST_F(CameraPropertyQueryTest, InvalidKeysAndPreconditions) {
  const int prepared = preparedStatements();
  ob_test::LogCapture log;
  EXPECT_FALSE(db().getCameraProperty(CameraPropertyId(0)).id.isValid());
  EXPECT_FALSE(db().findCameraPropertyByCameraId(CameraId(0), CAMERAPROPERTYTYPE_ISO).id.isValid());
  EXPECT_EQ(preparedStatements(), prepared);
  EXPECT_TRUE(log.messages().empty());
  // Id 5 is valid but unknown. It comes after the count is compared, because this lookup may
  // prepare a statement.
  EXPECT_FALSE(db().getCameraProperty(CameraPropertyId(5)).id.isValid());

  CameraPropertyRecord r = property(CAMERAPROPERTYTYPE_ISO, "100", {});
  r.camera_id = CameraId();
  EXPECT_TRUE(upsert(r).isValid());  // written with camera_id -1
  EXPECT_TRUE(log.has_assert("record.camera_id.isValid()"));
  // CameraId() has the value -1, and the row is stored with it: the assert reports the bad id but
  // does not hold back the write.
  EXPECT_EQ(query("SELECT camera_id FROM camera_properties"), "-1");
}

}  // namespace

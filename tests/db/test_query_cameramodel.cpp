// Camera model queries: insert-or-ignore by exact make and model, lookups.
#include <gtest/gtest.h>

#include <string>

#include "ob_test/log_capture.h"
#include "query_fixture.h"

using namespace ob;

namespace {

// Checks how camera models are matched, added and looked up, starting from one seeded Canon row
// with id 1. byName() inserts by make and model in a transaction of its own, while the constraint
// test opens one itself to look at its phase. Matching the seed must return id 1 and leave its
// columns alone, and a name that does not match must add a row.
class CameraModelQueryTest : public ob_test::QueryFixture {
 protected:
  void SetUp() override {
    QueryFixture::SetUp();
    // As the reference data brings it.
    exec(
        "INSERT INTO camera_models (make, model, sensor_width, sensor_height, release_year, supported)"
        " VALUES ('Canon', 'EOS R5', 8192, 5464, 2020, 'YES')");
  }
  // The returned id does not tell whether the row was found or added; the tests compare it with
  // the seed's id or count the rows for that.
  CameraModelId byName(const char* make, const char* model) {
    return write([&](DbTransaction& tr) { return db().insertCameraModelByName(tr, String(make), String(model)); });
  }
};

TEST_F(CameraModelQueryTest, KnownModelKeepsItsRowAndUnknownModelIsAdded) {
  EXPECT_EQ(byName("Canon", "EOS R5"), CameraModelId(1));
  // byName() passes no sensor size, year or support, so an overwrite of the seed would show here
  // as 0 and "UNKNOWN".
  const CameraModelRecord known = db().getCameraModel(CameraModelId(1));
  EXPECT_EQ(known.sensor_width, 8192);
  EXPECT_EQ(known.sensor_height, 5464);
  EXPECT_EQ(known.release_year, 2020);
  EXPECT_STREQ(string_cstr(known.supported), "YES");

  // Letter case counts: another row, with the defaults of a new record.
  const CameraModelId other = byName("Canon", "EOS r5");
  EXPECT_TRUE(other.isValid());
  EXPECT_NE(other, CameraModelId(1));
  EXPECT_EQ(query("SELECT count(*) FROM camera_models"), "2");
  const CameraModelRecord added = db().findCameraModelByMakeAndModel("Canon"_str, "EOS r5"_str);
  EXPECT_EQ(added.id, other);
  EXPECT_EQ(added.sensor_width, 0);
  EXPECT_EQ(added.release_year, 0);
  EXPECT_STREQ(string_cstr(added.supported), "UNKNOWN");

  // The numbers and the support text differ from the defaults 0 and "UNKNOWN", so a column that
  // the insert left out would show up when read back.
  CameraModelRecord full;
  full.make = "Nikon";
  full.model = "Z9";
  full.sensor_width = 8256;
  full.sensor_height = 5504;
  full.release_year = 2021;
  full.supported = "NO";
  const CameraModelId z9 = write([&](DbTransaction& tr) { return db().insertCameraModel(tr, full); });
  const CameraModelRecord back = db().getCameraModel(z9);
  EXPECT_STREQ(string_cstr(back.make), "Nikon");
  EXPECT_STREQ(string_cstr(back.model), "Z9");
  EXPECT_EQ(back.sensor_width, 8256);
  EXPECT_EQ(back.sensor_height, 5504);
  EXPECT_EQ(back.release_year, 2021);
  EXPECT_STREQ(string_cstr(back.supported), "NO");
}

TEST_F(CameraModelQueryTest, SupportOutsideTheListFailsTheCheck) {
  CameraModelRecord r;
  r.make = "Sony";
  r.model = "A1";
  // The field is a free text in the record, so a wrong value is only refused when the statement
  // runs against the CHECK constraint.
  r.supported = "MAYBE";
  ob_test::LogCapture log;
  DbTransaction tr = db().beginTransaction();
  EXPECT_EQ(db().insertCameraModel(tr, r), CameraModelId());
  EXPECT_EQ(tr.phase(), DbTransaction::Failed);
  EXPECT_EQ(log.count_containing("failed to step sql statement: 275 (-1)"), 1u);
  EXPECT_FALSE(tr.commit());
  // Looked up after the refused commit, to show that the rejected row did not stay behind.
  EXPECT_FALSE(db().findCameraModelByMakeAndModel("Sony"_str, "A1"_str).id.isValid());
}

TEST_F(CameraModelQueryTest, FoundByCamera) {
  // camera_model_id 1 points at the seeded model; the lookup starts from the camera's row id, not
  // from its uuid.
  exec("INSERT INTO cameras (camera_model_id, uuid, serial_number) VALUES (1, 'Canon|EOS R5|1', '1')");
  EXPECT_EQ(db().findCameraModelByCameraId(CameraId(1)).id, CameraModelId(1));
  EXPECT_STREQ(string_cstr(db().findCameraModelByCameraId(CameraId(1)).model), "EOS R5");
  // A miss returns a fresh record whose support text is "UNKNOWN", the same as for a model added
  // by name. Only the id tells the two apart.
  const CameraModelRecord none = db().findCameraModelByCameraId(CameraId(5));
  EXPECT_FALSE(none.id.isValid());
  EXPECT_STREQ(string_cstr(none.supported), "UNKNOWN");
}

TEST_F(CameraModelQueryTest, InvalidKeysAndPreconditions) {
  const int prepared = preparedStatements();
  ob_test::LogCapture log;
  EXPECT_FALSE(db().getCameraModel(CameraModelId(0)).id.isValid());
  EXPECT_FALSE(db().findCameraModelByCameraId(CameraId(0)).id.isValid());
  // One empty part is enough for not found, even when the other part matches the seed.
  EXPECT_FALSE(db().findCameraModelByMakeAndModel(""_str, "EOS R5"_str).id.isValid());
  EXPECT_FALSE(db().findCameraModelByMakeAndModel("Canon"_str, ""_str).id.isValid());
  EXPECT_EQ(preparedStatements(), prepared);
  EXPECT_TRUE(log.messages().empty());

  // An empty model is reported and inserted as it is.
  EXPECT_TRUE(byName("Canon", "").isValid());
  // The assert only reports: the insert above still returned a valid id. The text must match the
  // checked expression word for word.
  EXPECT_TRUE(log.has_assert("string_not_empty(record.make) && string_not_empty(record.model)"));
}

}  // namespace

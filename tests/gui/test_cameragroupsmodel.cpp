// The camera group names in use: sorted by byte, each once, and a model reset
// only when the list really changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/db_test_util.h"
#include "model_test_util.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_cameragroupsmodel.h"

using namespace ob;

namespace {

class CameraGroupsModelTest : public ob_test::DbFileFixture {
 protected:
  // ASSERT_TRUE returns only from this helper, so a failing statement marks the test as failed but
  // the test runs on.
  void sql(const std::string& text) { ASSERT_TRUE(SchemaContext(true).connection().execute(text.c_str())) << text; }
  static std::vector<std::string> names(const CameraGroupsModel& model) {
    std::vector<std::string> out;
    for (const QString& name : model.stringList()) out.push_back(name.toStdString());
    return out;
  }
};

using Lines = std::vector<std::string>;

TEST_F(CameraGroupsModelTest, FollowsTheGroupsInUse) {
  // NULL and the empty name are left out, and 'b', used twice, comes once. Byte order puts 'A'
  // (0x41) before 'a' (0x61).
  sql("INSERT INTO camera_metadata(camera_id, name, group_name) VALUES "
      "(1, 'one', 'b'), (2, 'two', 'A'), (3, 'three', 'a'), (4, 'four', NULL), (5, 'five', ''), (6, 'six', 'b')");
  CameraGroupsModel model;
  ob_test::ModelChecker checker(&model);
  ob_test::SignalLog log(&model);
  EXPECT_EQ(names(model), (Lines{"A", "a", "b"}));

  // Each step: the change, the list after the rescan, the signals it gave.
  struct Step {
    const char* sql;
    Lines names;
    Lines emitted;
  };
  // The steps build on each other. Moving camera 1 from 'b' to 'a' gives no reset, because camera
  // 6 still uses 'b'; deleting camera 6 then removes the last use and does. 'Z' (0x5A) sorts
  // before 'a'.
  const Step steps[] = {
      {"UPDATE camera_metadata SET name = 'renamed' WHERE camera_id = 1", {"A", "a", "b"}, {}},
      {"UPDATE camera_metadata SET group_name = 'a' WHERE camera_id = 2", {"a", "b"}, {"reset"}},
      {"UPDATE camera_metadata SET group_name = 'a' WHERE camera_id = 1", {"a", "b"}, {}},
      {"DELETE FROM camera_metadata WHERE camera_id = 6", {"a"}, {"reset"}},
      {"INSERT INTO camera_metadata(camera_id, group_name) VALUES (7, 'Z')", {"Z", "a"}, {"reset"}},
  };
  for (const Step& step : steps) {
    sql(step.sql);
    // The rescan is called directly, so the list and the signals can be checked without
    // dispatching row changes first.
    model.rescanData();
    EXPECT_EQ(names(model), step.names) << step.sql;
    EXPECT_EQ(log.take(), step.emitted) << step.sql;
  }
}

}  // namespace

// The camera model reference data and the supported-model list logged at open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db_owner_test_util.h"
#include "ob/core/core_log.h"

using namespace ob;
using namespace ob_test;

namespace {

// Checks the camera_models table with SQL and the model list that the database writes to the log
// when it opens. SetUp turns on Verbose output for the App category before it calls open(),
// because the list is logged during that call and at that level. Later tests change the table,
// then call Db::loadData or Db::logSupportedModels on the same connection and compare the outcome.
// Query helpers give a row as text with its columns joined by '|', which is the form of the
// expected strings.
class ModelsTest : public DbOwnerFixture {
 protected:
  void SetUp() override {
    DbOwnerFixture::SetUp();
    log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_App, true);
    ASSERT_TRUE(db_.open());
  }
  void TearDown() override {
    // Undoes the switch made in SetUp, so that Verbose App output does not stay on for later tests
    // in the same process.
    log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_App, false);
    DbOwnerFixture::TearDown();
  }
  // The logged model list: the one message that starts with its header.
  std::string modelList() {
    for (const std::string& message : log().messages()) {
      // rfind with position 0 can match at the start alone, so this is a prefix test. The newline
      // in the header keeps out the count message, which goes on with a space: "supported camera
      // models: 221".
      if (message.rfind("supported camera models:\n", 0) == 0) return message;
    }
    return std::string();
  }
};

TEST_F(ModelsTest, ScriptHoldsEveryModelOnceWithSaneFigures) {
  // Equal counts mean that no make and model pair occurs twice. The '|' between the two keeps
  // pairs apart that would otherwise join to the same text.
  EXPECT_EQ(one("SELECT COUNT(*), COUNT(DISTINCT make || '|' || model) FROM camera_models"), "224|224");
  // MIN(id) puts the makes in the order of their first rows. The six counts add up to the 224
  // above.
  EXPECT_EQ(rows("SELECT make, COUNT(*) FROM camera_models GROUP BY make ORDER BY MIN(id)"),
            (std::vector<std::string>{"Canon.Inc|107", "FUJIFILM|18", "Nikon Corporation|61", "Ricoh|1", "SIGMA|2",
                                      "Sony Corporation|35"}));
  EXPECT_EQ(rows("SELECT supported, COUNT(*) FROM camera_models GROUP BY supported ORDER BY supported"),
            (std::vector<std::string>{"NO|3", "YES|221"}));
  // Every row carries all six values, in the documented ranges.
  EXPECT_EQ(one("SELECT COUNT(*) FROM camera_models WHERE sensor_width IS NULL OR sensor_height IS NULL"
                " OR release_year IS NULL OR typeof(sensor_width) != 'integer' OR typeof(release_year) != 'integer'"),
            "0");
  EXPECT_EQ(one("SELECT MIN(release_year), MAX(release_year), MIN(sensor_width), MAX(sensor_width)"
                " FROM camera_models"),
            "2005|2025|3008|11648");
  EXPECT_EQ(one("SELECT COUNT(*) FROM camera_models WHERE sensor_height <= 0 OR sensor_height > sensor_width"), "0");
}

TEST_F(ModelsTest, KnownRowsAreExact) {
  const char* const expected[] = {
      "Canon.Inc|Canon EOS 1D C|5184|3456|2012|YES",
      "Nikon Corporation|D850|8256|5504|2017|YES",
      "Sony Corporation|UMC-R10C|5456|3632|2019|YES",
      "Ricoh|Theta S|5376|2688|2015|YES",
      "FUJIFILM|X-Pro1|4896|3264|2012|NO",
      "FUJIFILM|X-Pro2|6000|4000|2016|NO",
      "FUJIFILM|X-Pro3|6240|4160|2019|NO",
  };
  for (const char* row : expected) {
    const std::string text(row);
    // For "Ricoh|Theta S|5376..." bar1 is 5 and bar2 is 13, so make is "Ricoh" and model is the 7
    // characters from index 6, "Theta S".
    const size_t bar1 = text.find('|');
    const size_t bar2 = text.find('|', bar1 + 1);
    const std::string make = text.substr(0, bar1);
    const std::string model = text.substr(bar1 + 1, bar2 - bar1 - 1);
    EXPECT_EQ(one("SELECT make, model, sensor_width, sensor_height, release_year, supported FROM camera_models"
                  " WHERE make = '" + make + "' AND model = '" + model + "'"),
              text);
  }
  EXPECT_EQ(one("SELECT make, model FROM camera_models WHERE id = 1"), "Canon.Inc|Canon EOS 1D C");
  EXPECT_EQ(rows("SELECT model FROM camera_models WHERE supported = 'NO' ORDER BY model"),
            (std::vector<std::string>{"X-Pro1", "X-Pro2", "X-Pro3"}));
  // Lookups are byte for byte: these spellings sit side by side.
  EXPECT_EQ(rows("SELECT model FROM camera_models WHERE make = 'Nikon Corporation' AND model IN"
                 " ('Z 5', 'Z5_2', 'Z 6', 'Z 6_2', 'Z6_3', 'Z5', 'Z 5_2') ORDER BY id"),
            (std::vector<std::string>{"Z 5", "Z5_2", "Z 6", "Z 6_2", "Z6_3"}));
}

TEST_F(ModelsTest, RerunAddsNothingAndKeepsChangedRows) {
  // One loaded row is edited and one new row is added. Neither reload may restore the first or
  // drop the second, so the count is 224 + 1 = 225.
  ASSERT_TRUE(connection().execute("UPDATE camera_models SET sensor_width = 1, supported = 'NO' WHERE model = 'D850';"
                                   "INSERT INTO camera_models (make, model) VALUES ('Acme', 'Runtime');"));
  ASSERT_TRUE(Db::loadData(connection()));
  ASSERT_TRUE(Db::loadData(connection()));
  EXPECT_EQ(one("SELECT COUNT(*) FROM camera_models"), "225");
  EXPECT_EQ(one("SELECT sensor_width, supported FROM camera_models WHERE model = 'D850'"), "1|NO");
  // The INSERT above names no supported value, so UNKNOWN is what the table itself supplies.
  EXPECT_EQ(one("SELECT supported FROM camera_models WHERE model = 'Runtime'"), "UNKNOWN");
}

TEST_F(ModelsTest, SupportedListIsSortedByMakeThenModelInByteOrder) {
  const std::string list = modelList();
  ASSERT_FALSE(list.empty());
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = list.find('\n'); end != std::string::npos; end = list.find('\n', start)) {
    lines.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  // The list does not end in a newline, so the loop leaves its last line, the total, to be added
  // here.
  lines.push_back(list.substr(start));
  ASSERT_EQ(lines.size(), 223u);  // header, 221 models, total
  EXPECT_EQ(lines.front(), "supported camera models:");
  EXPECT_EQ(lines.back(), "total: 221 camera models");
  EXPECT_EQ(lines[1], "  Canon.Inc Canon EOS 1000D");
  EXPECT_EQ(lines[221], "  Sony Corporation ZV-E10M2");
  // The same order the database gives, and no unsupported model.
  std::vector<std::string> expected;
  for (const std::string& row : rows("SELECT make, model FROM camera_models WHERE supported = 'YES'"
                                     " ORDER BY make, model")) {
    // Turns a row such as "SIGMA|SIGMA fp" into the list's form, "  SIGMA SIGMA fp".
    expected.push_back("  " + row.substr(0, row.find('|')) + " " + row.substr(row.find('|') + 1));
  }
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end() - 1), expected);
  EXPECT_LT(list.find("  SIGMA SIGMA fp\n"), list.find("  Sony Corporation FX3\n"));
  EXPECT_EQ(list.find("X-Pro"), std::string::npos);
}

// The whole list is a Verbose line; the ordinary log has the count alone.
TEST_F(ModelsTest, ListIsVerboseAndTheCountIsInfo) {
  // Returns what stands before the first "] " of the first log line whose text begins with start.
  // With no such line it returns an empty string, in which neither level name is found, so the
  // checks below fail.
  const auto level_of = [&](const std::string& start) {
    for (const std::string& line : log().lines()) {
      const size_t text = line.find("] ");
      if (text != std::string::npos && line.compare(text + 2, start.size(), start) == 0)
        return line.substr(0, text);
    }
    return std::string();
  };
  EXPECT_NE(level_of("supported camera models:\n").find("Verbose"), std::string::npos);
  EXPECT_NE(level_of("supported camera models: 221").find("Info"), std::string::npos);
  log_set_enabled(LOGLEVEL_Verbose, LOGCATEGORY_App, false);
  // Drops the messages from open(), so that the exact comparison sees just this call's output.
  log().clear();
  Db::logSupportedModels(connection());
  EXPECT_EQ(log().messages(), std::vector<std::string>{"supported camera models: 221"});
}

TEST_F(ModelsTest, NoSupportedModelGivesHeaderAndZero) {
  ASSERT_TRUE(connection().execute("UPDATE camera_models SET supported = 'NO';"));
  // modelList returns the first match, which would otherwise be the full list logged by open().
  log().clear();
  Db::logSupportedModels(connection());
  EXPECT_EQ(modelList(), "supported camera models:\ntotal: 0 camera models");
}

}  // namespace

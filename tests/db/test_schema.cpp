// The built-in schema on a real database file: its tables and named indexes as
// the sqlite3 tool sees them, the WAL journal, and every CHECK and UNIQUE
// constraint refusing one bad row with SQLite's code in the logged line.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "db_test_util.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob_test/log_capture.h"

using namespace ob;

namespace {

// Queries the file from a separate process, so the tests see what is really stored in it and not
// the state of the program's own connection. Each line of output becomes one entry, without its
// line ending.
std::vector<std::string> run_sqlite3(const std::string& path, const std::string& sql) {
  // The shell sees the path in single quotes and the SQL in double quotes. The SQL may therefore
  // contain single quotes, but no double quotes, dollar signs or backticks. Errors of the tool are
  // merged into the output and so appear as an unexpected line.
  const std::string command = "sqlite3 -batch '" + path + "' \"" + sql + "\" 2>&1";
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  // An empty result differs from what each caller expects, so a tool that could not be started
  // fails the test.
  if (pipe == nullptr) return lines;
  // fgets reads up to 511 characters at a time; a longer line would be returned as several
  // entries.
  char buffer[512];
  while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    lines.push_back(line);
  }
  pclose(pipe);
  return lines;
}

class SchemaTest : public ob_test::DbFileFixture {
 protected:
  // Runs one statement through an operation; returns whether it ran.
  bool run(const std::string& sql) {
    String text(sql.c_str());
    // Prepared anew on each call, on this thread's connection. A refusal is reported through the
    // return value and the log, which the constraint tests capture.
    DbStatement statement(SchemaContext(true).connection(), text);
    DbOperation op = statement.operation();
    return op.run();
  }
};

TEST_F(SchemaTest, ToolSeesTablesIndexesAndWal) {
  const std::vector<std::string> tables =
      run_sqlite3(dbPath(), "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
  // In name order, to match the ORDER BY. SQLite adds sqlite_sequence itself once a table uses
  // AUTOINCREMENT, so it belongs in the list.
  const std::vector<std::string> expected_tables = {
      "app_state",      "barcodes",                 "camera_group_memberships", "camera_groups",
      "camera_metadata", "camera_models",           "camera_preset_settings",   "camera_presets",
      "camera_properties", "cameras",               "nodes",                    "photos",
      "schema_version", "sqlite_sequence"};
  EXPECT_EQ(tables, expected_tables);

  // The indexes SQLite creates by itself for UNIQUE constraints are left out, so that only the
  // named ones are compared.
  const std::vector<std::string> indexes = run_sqlite3(
      dbPath(), "SELECT name FROM sqlite_master WHERE type='index' AND name NOT LIKE 'sqlite_autoindex_%' ORDER BY name");
  const std::set<std::string> expected_indexes = {
      "idx_barcodes_camera_id", "idx_barcodes_date_added", "idx_barcodes_photo_id", "idx_barcodes_uuid",
      "idx_camera_groups_name", "idx_camera_memberships_camera_id", "idx_camera_memberships_group_id",
      "idx_camera_metadata_camera_id", "idx_camera_models_make", "idx_camera_models_make_model",
      "idx_camera_preset_settings_name", "idx_camera_preset_settings_preset_id",
      "idx_camera_preset_settings_preset_setting", "idx_camera_presets_name",
      "idx_camera_properties_camera_id", "idx_camera_properties_camera_type", "idx_camera_properties_type",
      "idx_cameras_model_id", "idx_cameras_node_id", "idx_cameras_serial", "idx_cameras_status",
      "idx_cameras_uuid", "idx_nodes_address", "idx_photos_backup_status", "idx_photos_barcode_info",
      "idx_photos_camera_id",
      "idx_photos_date_added", "idx_photos_date_captured", "idx_photos_file_name", "idx_photos_hash",
      "idx_photos_location",
      "idx_photos_node_id", "idx_photos_session_name", "idx_photos_uuid"};
  // The comparison below goes through sets, which ignore order and repeats. The count catches
  // extra output lines that a set would hide.
  EXPECT_EQ(indexes.size(), 34u);
  EXPECT_EQ(std::set<std::string>(indexes.begin(), indexes.end()), expected_indexes);

  // WAL mode is recorded in the database file, so another process sees it too. The other journal
  // modes would not be visible from outside.
  EXPECT_EQ(run_sqlite3(dbPath(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(SchemaTest, RunningTheSchemaAgainChangesNothing) {
  EXPECT_TRUE(run("INSERT INTO photos (uuid) VALUES ('p1')"));
  // Runs the whole script over tables that exist and hold a row. It must neither fail nor recreate
  // them, so p1 has to be there afterwards.
  EXPECT_TRUE(SchemaContext(true).connection().execute(ob_test::builtin_schema().c_str()));
  const std::vector<std::string> rows = run_sqlite3(dbPath(), "SELECT uuid, location, rating FROM photos");
  EXPECT_EQ(rows, std::vector<std::string>{"p1|Camera|0"});  // the column defaults
}

// The smallest valid row of each table; %d makes its unique key different.
struct TableBase {
  // The values are a printf format that receives one int: each entry needs exactly one %d, and a
  // literal percent sign would have to be doubled.
  const char* table;
  const char* columns;
  const char* values;
};

// References such as camera model 1 or group 1 need no matching row, because foreign keys are not
// enforced. This lets each table be tested without filling others first.
const TableBase kBases[] = {
    {"camera_models", "make, model", "'make', 'model%d'"},
    {"cameras", "camera_model_id, uuid, serial_number", "1, 'uuid%d', 'serial'"},
    {"camera_metadata", "camera_id", "%d"},
    {"camera_properties", "camera_id, property_type", "%d, 'ISO'"},
    {"camera_groups", "name", "'group%d'"},
    {"camera_group_memberships", "camera_id, group_id", "%d, 1"},
    {"nodes", "address", "'address%d'"},
    {"camera_presets", "name", "'preset%d'"},
    {"camera_preset_settings", "preset_id, setting_name", "%d, 'iso'"},
    {"barcodes", "uuid", "'barcode%d'"},
    {"photos", "uuid", "'photo%d'"},
};

// Builds the insert for a base row, optionally with one more column. For nodes with key 3,
// "is_manual" and "2" it gives INSERT INTO nodes (address, is_manual) VALUES ('address3', 2).
// Column and value must be passed together, or the two lists differ in length.
std::string base_insert(const TableBase& base, int key, const char* column = nullptr,
                        const char* value = nullptr) {
  char values[128];
  snprintf(values, sizeof(values), base.values, key);
  std::string sql = std::string("INSERT INTO ") + base.table + " (" + base.columns;
  if (column != nullptr) sql += std::string(", ") + column;
  sql += std::string(") VALUES (") + values;
  if (value != nullptr) sql += std::string(", ") + value;
  return sql + ")";
}

// A name that is not in kBases yields the first entry, camera_models, so the case lists must spell
// the table names exactly as they appear there.
const TableBase& base_of(const char* table) {
  for (const TableBase& base : kBases) {
    if (std::string(base.table) == table) return base;
  }
  return kBases[0];
}

// The bad value is SQL text pasted into the statement as it stands, so names carry their own
// single quotes and numbers do not.
struct CheckCase {
  const char* table;
  const char* column;
  const char* bad;  // a flag 2, or a name the list does not hold (case matters)
};

// These flags share one rule, so check_cases turns each into a case with the value 2. A new flag
// column with a CHECK has to be added here, or the count in the test no longer matches.
const char* const kCameraFlags[] = {
    "capture_is_supported", "capture_is_enabled", "capture_is_pending", "autofocus_is_supported",
    "autofocus_is_pending", "autofocus_is_focused", "video_is_supported", "video_is_enabled",
    "video_is_pending", "bulb_is_supported", "bulb_is_enabled", "bulb_is_pending",
    "mirrorlockup_is_supported", "mirrorlockup_is_enabled", "mirrorlockup_is_up",
    "shutterbutton_is_supported", "powerzoom_is_supported", "powerzoom_is_pending",
    "liveview_is_supported", "liveview_is_zoom_supported", "liveview_is_dof_supported",
    "liveview_is_focus_supported", "liveview_is_enabled", "liveview_is_zoom_enabled",
    "liveview_is_dof_enabled"};

std::vector<CheckCase> check_cases() {
  std::vector<CheckCase> cases = {
      {"camera_models", "supported", "'yes'"},
      {"cameras", "status", "'ready'"},
      {"cameras", "powersource", "'Mains'"},
      {"cameras", "shutterbutton_state", "'On'"},
      {"camera_metadata", "orientation", "'Rotate45'"},
      {"camera_properties", "property_type", "'Zoom'"},
      {"camera_properties", "is_writeable", "2"},
      {"nodes", "status", "'Lost'"},
      {"nodes", "network_mode", "'Peer'"},
      {"nodes", "is_manual", "2"},
      {"nodes", "is_network", "-1"},
      {"nodes", "is_liveview_consumer", "2"},
      {"barcodes", "is_hidden", "2"},
      {"barcodes", "origin", "'CAMERA'"},
      {"photos", "location", "'LocalDisk'"},
      {"photos", "format", "'BMP'"},
      {"photos", "orientation", "''"},
      {"photos", "backup_status", "'InProgress'"},
      {"photos", "is_image", "2"},
      {"photos", "is_hidden", "2"},
      {"photos", "is_scanned", "2"},
      {"photos", "is_saved", "2"},
  };
  // The 22 cases written out and the 25 flags make 47.
  for (const char* flag : kCameraFlags) cases.push_back({"cameras", flag, "2"});
  return cases;
}

TEST_F(SchemaTest, EveryCheckRefusesABadRow) {
  const std::vector<CheckCase> cases = check_cases();
  // The list covers every CHECK of the schema.
  const std::string schema = ob_test::builtin_schema();
  size_t checks = 0;
  // Counts the exact text "CHECK (", capitals and one space included. A constraint spelled
  // differently in the schema would not be counted, and a comment containing this text would.
  for (size_t at = schema.find("CHECK ("); at != std::string::npos; at = schema.find("CHECK (", at + 1)) ++checks;
  EXPECT_EQ(cases.size(), checks);

  // Each insert takes a fresh key: the first case uses 1 and 2, the second 3 and 4. The bad row
  // thus cannot collide with an earlier one, and the CHECK is what refuses it.
  int key = 0;
  for (const CheckCase& c : cases) {
    const TableBase& base = base_of(c.table);
    ++key;
    // The plain row must be accepted first. It proves that the base is valid, so the refusal below
    // comes from the one bad value.
    EXPECT_TRUE(run(base_insert(base, key))) << c.table;
    ob_test::LogCapture log;
    ++key;
    std::string bad = base_insert(base, key, c.column, c.bad);
    // Naming a column twice would not test its CHECK. Among the present cases this applies to
    // camera_properties.property_type alone.
    if (std::string(base.columns).find(c.column) != std::string::npos) {
      // The column is part of the smallest row: put the bad value in its place.
      TableBase replaced = base;
      std::string values = std::string(base.values);
      // Turns "%d, 'ISO'" into "%d, 'Zoom'"; 5 is the length of 'ISO' with its quotes. Another
      // case that reaches this branch needs 'ISO' in its base values too, as replace throws when
      // the text is not found.
      values.replace(values.find("'ISO'"), 5, c.bad);
      // Points into the local string, so the statement has to be built before this block ends.
      replaced.values = values.c_str();
      bad = base_insert(replaced, key);
    }
    EXPECT_FALSE(run(bad)) << bad;
    // 275 is SQLite's extended code for a failed CHECK. Matching it, together with the statement
    // text, rules out a refusal for another reason such as a syntax error or a duplicate key.
    EXPECT_TRUE(log.has("failed to step sql statement: 275 (-1) - " + std::string(sqlite3_errstr(275)) + "\n" + bad))
        << bad;
  }
}

TEST_F(SchemaTest, EveryUniqueRefusesADuplicate) {
  // The second field only labels a failure with the columns concerned; the duplicate itself comes
  // from inserting the same base row twice.
  struct UniqueCase {
    const char* table;
    const char* what;
  };
  const UniqueCase cases[] = {
      {"camera_models", "(make, model)"},       {"cameras", "uuid"},
      {"camera_metadata", "camera_id"},         {"camera_properties", "(camera_id, property_type)"},
      {"camera_groups", "name"},                {"camera_group_memberships", "(camera_id, group_id)"},
      {"nodes", "address"},                     {"camera_presets", "name"},
      {"camera_preset_settings", "(preset_id, setting_name)"},
      {"barcodes", "uuid"},                     {"photos", "uuid"},
  };
  for (const UniqueCase& c : cases) {
    const TableBase& base = base_of(c.table);
    // The key can be 1 for each case because each one has a table of its own, empty when the test
    // starts.
    EXPECT_TRUE(run(base_insert(base, 1))) << c.table;
    ob_test::LogCapture log;
    // The same statement again must fail with 2067, SQLite's extended code for UNIQUE. A clash on
    // a primary key has a different code and would not match.
    EXPECT_FALSE(run(base_insert(base, 1))) << c.table << " " << c.what;
    // The report ends with the statement as it ran.
    EXPECT_TRUE(log.has("failed to step sql statement: 2067 (-1) - " + std::string(sqlite3_errstr(2067)) + "\n" +
                        base_insert(base, 1)))
        << c.table;
  }
}

TEST_F(SchemaTest, ForeignKeysAreNotEnforced) {
  // Model 99 does not exist. SQLite checks references only on connections where foreign_keys is
  // switched on, so the insert goes through.
  EXPECT_TRUE(run("INSERT INTO cameras (camera_model_id, uuid, serial_number) VALUES (99, 'k', 's')"));
  EXPECT_TRUE(run("INSERT INTO camera_metadata (camera_id) VALUES (1)"));
  // The metadata row still refers to camera 1. The delete is neither refused nor passed on to that
  // row, so code that removes a camera has to remove its dependent rows itself.
  EXPECT_TRUE(run("DELETE FROM cameras WHERE id = 1"));
  EXPECT_EQ(run_sqlite3(dbPath(), "SELECT COUNT(*) FROM camera_metadata"), std::vector<std::string>{"1"});
}

}  // namespace

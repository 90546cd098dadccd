// Import of older installations: which files are read, how cameras, groups,
// nodes and presets are carried over, and that the program imports once per
// database file, as the file records.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "db_owner_test_util.h"
#include "ob/db/schema_import.h"

using namespace ob;
using namespace ob_test;

namespace {

// Five entries of which Studio and Night are carried over; an empty name, no name and a non-object
// are each skipped. Within the good ones, the empty exposure, the unknown key and Night's iso, a
// number instead of a string, leave no setting, so six settings result: five for Studio, one for
// Night.
const char* const kPresetsJson = R"({
  "version": 5,
  "camerapresets": [
    {"name": "Studio", "aperture": "f/8", "shutter_speed": "1/125", "iso": "100", "exposure": "",
     "white_balance": "Daylight", "pixel_shift": "Off", "unknown_key": "ignored"},
    {"name": "", "iso": "200"},
    {"iso": "400"},
    "not an object",
    {"name": "Night", "iso": 3200, "shutter_speed": "30"}
  ]
})";

// Nine camera entries give three camera rows: serial 77 appears twice, and the entries without a
// usable serial or make and the null are dropped. Four dropped entries share the model ILCE-9, so
// a search of the log for that model finds any that slipped through. The five node entries give
// two rows.
const char* const kCamerasJson = R"({
  "cameras": [
    {"serial_number": "  00123 ", "name": "", "group": " Left ", "make": "Canon", "model": "EOS 5D",
     "orientation": "rotate90", "trigger_index": 3, "timestamp": 1700000000000000},
    {"serial_number": "77", "name": "First", "group": "Left", "make": "Nikon Corporation", "model": "D850",
     "orientation": "FlipX", "trigger_index": 1, "timestamp": 1600000000000000},
    {"serial_number": "77", "name": "Second", "group": "Right", "make": "Nikon Corporation", "model": "D850",
     "orientation": "sideways", "trigger_index": 2, "timestamp": 1650000000000000},
    {"serial_number": "", "name": "No serial", "make": "Sony Corporation", "model": "ILCE-9"},
    {"name": "Missing serial", "make": "Sony Corporation", "model": "ILCE-9"},
    {"serial_number": "   ", "name": "Blank serial", "make": "Sony Corporation", "model": "ILCE-9"},
    {"serial_number": "5", "name": "No make", "model": "ILCE-9"},
    null,
    {"serial_number": "A1", "name": "Odd one", "group": "Left", "make": "Acme", "model": "Cam 1",
     "trigger_index": "7"}
  ],
  "nodes": [
    {"address": "10.0.0.2", "endpoint": "tcp://10.0.0.2:5555", "is_manual": true},
    {"address": "10.0.0.3", "endpoint": "tcp://10.0.0.3:5555", "is_manual": "true"},
    {"address": "10.0.0.2", "endpoint": "tcp://changed:1", "is_manual": false},
    {"address": "", "endpoint": "tcp://nobody:1"},
    null
  ]
})";

// Starts each test with an open database and an empty log, and gives it helpers that place older
// installations' files below the test's home folder. A test writes its files first and then calls
// the migration, which finds them by their path.
class ImportTest : public DbOwnerFixture {
 protected:
  void SetUp() override {
    DbOwnerFixture::SetUp();
    ASSERT_TRUE(db_.open());
    // Lines logged while the database opened must go, since the tests count log lines exactly and
    // expect none with "failed".
    log().clear();
  }
  // A file of an older installation: version 3, 4 or 5, kind "presets" or "db".
  std::string olderFile(int version, const char* kind) {
    // Version 4 and kind "presets" give "Quillon 4/quillon4_presets.json" below the home folder.
    return home().data() + "/Quillon " + std::to_string(version) + "/quillon" + std::to_string(version) + "_" +
           kind + ".json";
  }
  void writeOlder(int version, const char* kind, const std::string& text) { write_file(olderFile(version, kind), text); }
};

// Ties the path the tests write to with the one the program builds. If the two drifted apart, the
// import would find no file and the other tests would fail for a reason hard to see.
TEST_F(ImportTest, OlderFilePathNamesTheVersionFolderAndPrefix) {
  path_t path;
  path_init(path);
  migrate_older_file_path(path, "Quillon 4", "quillon4", "%s_presets.json");
  EXPECT_EQ(std::string(path_cstr(path)), olderFile(4, "presets"));
  path_free(path);
}

// Follows each field through normalisation: serial "  00123 " becomes 123, group " Left " becomes
// Left, make Canon becomes Canon.Inc, and an empty name falls back to the model. "rotate90" is
// matched whatever its case, while the unknown "sideways" becomes None and the trigger index given
// as the string "7" becomes 0. Time stamps are in microseconds: 1700000000000000 is 1700000000
// seconds, 2023-11-14 22:13:20 UTC.
TEST_F(ImportTest, CamerasCarryOverWithNormalisedKeysGroupsAndMetadata) {
  writeOlder(5, "db", kCamerasJson);
  migrate_previous_versions();
  EXPECT_TRUE(log().has("migrated camera DB from: " + olderFile(5, "db")));

  // The uuid is make, model and serial joined by "|" after normalising, which is why both entries
  // for serial 77 meet in one row.
  EXPECT_EQ(rows("SELECT uuid, serial_number FROM cameras ORDER BY id"),
            (std::vector<std::string>{"Canon.Inc|EOS 5D|123|123", "Nikon Corporation|D850|77|77", "Acme|Cam 1|A1|A1"}));
  // Two entries for one camera: one row, the second entry's metadata.
  EXPECT_EQ(rows("SELECT c.uuid, m.name, m.orientation, m.trigger_index, m.last_modified"
                 " FROM camera_metadata m JOIN cameras c ON c.id = m.camera_id ORDER BY c.id"),
            (std::vector<std::string>{"Canon.Inc|EOS 5D|123|EOS 5D|Rotate90|3|2023-11-14 22:13:20",
                                      "Nikon Corporation|D850|77|Second|None|2|2022-04-15 05:20:00",
                                      "Acme|Cam 1|A1|Odd one|None|0|" +
                                          one("SELECT last_modified FROM camera_metadata m JOIN cameras c"
                                              " ON c.id = m.camera_id WHERE c.serial_number = 'A1'")}));
  // A camera without a time stamp is stamped now.
  EXPECT_EQ(one("SELECT last_modified >= datetime('now', '-1 day') FROM camera_metadata m JOIN cameras c"
                " ON c.id = m.camera_id WHERE c.serial_number = 'A1'"),
            "1");
  // Each camera joins its group; a group is made once.
  EXPECT_EQ(rows("SELECT name FROM camera_groups ORDER BY id"), (std::vector<std::string>{"Left", "Right"}));
  // Unlike metadata, where the later entry replaces the earlier, memberships add up: camera 77 was
  // in Left first and Right second, and ends in both.
  EXPECT_EQ(rows("SELECT c.serial_number, g.name FROM camera_group_memberships gm JOIN cameras c"
                 " ON c.id = gm.camera_id JOIN camera_groups g ON g.id = gm.group_id ORDER BY c.id, g.id"),
            (std::vector<std::string>{"123|Left", "77|Left", "77|Right", "A1|Left"}));
  // A model the reference data lacks is added with make and model only.
  EXPECT_EQ(one("SELECT supported, sensor_width IS NULL FROM camera_models WHERE make = 'Acme' AND model = 'Cam 1'"),
            "UNKNOWN|1");
  // The Nikon D850 adds no row because the reference data already has it under that make.
  EXPECT_EQ(one("SELECT COUNT(*) FROM camera_models"), "226");  // 224 + "EOS 5D" under Canon.Inc + Acme

  // Skipped cameras leave no trace and no log line.
  EXPECT_EQ(log().count_containing("migrated camera: "), 4u);
  // Four entries carry this model and each lacks a usable serial or a make, so one hit would mean
  // a skipped camera had been logged.
  EXPECT_EQ(log().count_containing("ILCE-9"), 0u);
  EXPECT_EQ(log().count_containing("failed"), 0u);
  EXPECT_TRUE(log().has("migrated camera: Canon.Inc, EOS 5D, SN: 123"));
}

TEST_F(ImportTest, NodesAreAddedOncePerAddress) {
  writeOlder(5, "db", kCamerasJson);
  migrate_previous_versions();
  EXPECT_EQ(rows("SELECT address, endpoint, is_manual FROM nodes ORDER BY id"),
            (std::vector<std::string>{"10.0.0.2|tcp://10.0.0.2:5555|1", "10.0.0.3|tcp://10.0.0.3:5555|0"}));
  // The line is logged per entry handled, not per row stored, so a repeated address counts twice
  // while the table holds it once.
  EXPECT_EQ(log().count("migrated node: 10.0.0.2"), 2u);  // the second is ignored by the table
}

// Ordering by id also checks that presets and their settings are stored in a fixed order, which
// the expected lists spell out.
TEST_F(ImportTest, PresetsCarryOverWithTheirNonEmptySettings) {
  writeOlder(5, "presets", kPresetsJson);
  migrate_previous_versions();
  EXPECT_TRUE(log().has("migrated camera presets from: " + olderFile(5, "presets")));
  EXPECT_EQ(rows("SELECT name FROM camera_presets ORDER BY id"), (std::vector<std::string>{"Studio", "Night"}));
  EXPECT_EQ(rows("SELECT p.name, s.setting_name, s.setting_value FROM camera_preset_settings s"
                 " JOIN camera_presets p ON p.id = s.preset_id ORDER BY s.id"),
            (std::vector<std::string>{"Studio|aperture|f/8", "Studio|shutter_speed|1/125", "Studio|iso|100",
                                      "Studio|white_balance|Daylight", "Studio|pixel_shift|Off",
                                      "Night|shutter_speed|30"}));
  EXPECT_TRUE(log().has("migrated preset: Studio"));
  EXPECT_TRUE(log().has("migrated preset: Night"));
  // Two lines for five entries: skipped presets are not logged as migrated.
  EXPECT_EQ(log().count_containing("migrated preset: "), 2u);
}

// One mix of older files, with the version that presets and cameras are each expected to come
// from.
struct SourceCase {
  const char* name;
  std::vector<std::pair<int, const char*>> files;  // version, kind
  // Also the number in the expected row: 4 stands for a preset named "P4".
  int presets_from;                                 // 0: none read
  int cameras_from;
};

// The two kinds are looked up separately, so KindsAreFoundApart takes presets from version 4 and
// still reaches back to version 3 for cameras.
const SourceCase kSourceCases[] = {
    {"NewestWins", {{5, "presets"}, {5, "db"}, {4, "presets"}, {4, "db"}, {3, "db"}}, 5, 5},
    {"KindsAreFoundApart", {{4, "presets"}, {3, "db"}}, 4, 3},
    {"OnlyCameras", {{3, "db"}}, 0, 3},
    {"Nothing", {}, 0, 0},
};

class ImportSourceTest : public ImportTest, public ::testing::WithParamInterface<SourceCase> {};

// Writes every file of the case before one import, then reads the tables to see which files were
// used. A single expected row per table also shows that older files of the same kind were not
// merged in.
TEST_P(ImportSourceTest, EachKindComesFromTheNewestVersionThatHasIt) {
  const SourceCase& c = GetParam();
  // Each file names its own version, so the rows tell which was read.
  for (const auto& [version, kind] : c.files) {
    const std::string v = std::to_string(version);
    if (std::string(kind) == "presets") {
      // The raw string is closed and reopened around the version, so version 4 yields the name
      // "P4".
      writeOlder(version, kind, R"({"camerapresets": [{"name": "P)" + v + R"(", "iso": "100"}]})");
    } else {
      // Model and node address carry the version as well, "M4" and "host4" for version 4, while
      // make and serial stay the same in all files.
      writeOlder(version, kind,
                 R"({"cameras": [{"serial_number": "1", "make": "Acme", "model": "M)" + v + R"("}],
                     "nodes": [{"address": "host)" + v + R"("}]})");
    }
  }
  migrate_previous_versions();
  EXPECT_EQ(rows("SELECT name FROM camera_presets"),
            c.presets_from ? std::vector<std::string>{"P" + std::to_string(c.presets_from)} : std::vector<std::string>{});
  EXPECT_EQ(rows("SELECT model FROM cameras c JOIN camera_models m ON m.id = c.camera_model_id"),
            c.cameras_from ? std::vector<std::string>{"M" + std::to_string(c.cameras_from)} : std::vector<std::string>{});
  // Nodes live in the same file as cameras, so they must come from the same version.
  EXPECT_EQ(rows("SELECT address FROM nodes"),
            c.cameras_from ? std::vector<std::string>{"host" + std::to_string(c.cameras_from)} : std::vector<std::string>{});
  // At most one source line per kind, even when several versions are present; none when no file of
  // that kind exists.
  EXPECT_EQ(log().count_containing("migrated camera presets from: "), c.presets_from ? 1u : 0u);
  EXPECT_EQ(log().count_containing("migrated camera DB from: "), c.cameras_from ? 1u : 0u);
}

// Names each case after its first field. GoogleTest needs these names to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Versions, ImportSourceTest, ::testing::ValuesIn(kSourceCases),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST_F(ImportTest, BrokenFilesAreLoggedAndTheRestGoesOn) {
  // The text stops inside a string, so it is not valid JSON. The camera file beside it is whole
  // and must still be imported.
  writeOlder(5, "presets", R"({"camerapresets": [{"name": "Cut)");
  writeOlder(5, "db", R"({"cameras": [{"serial_number": "9", "make": "Acme", "model": "Z"}]})");
  migrate_previous_versions();
  EXPECT_TRUE(log().has("unable to read previous camera presets"));
  EXPECT_TRUE(log().has("failed to migrate camera presets from: " + olderFile(5, "presets")));
  EXPECT_EQ(one("SELECT COUNT(*) FROM camera_presets"), "0");
  EXPECT_EQ(one("SELECT uuid FROM cameras"), "Acme|Z|9");

  // A file that is there but cannot be read as a file.
  log().clear();
  std::filesystem::remove(olderFile(5, "db"));
  // A folder under the file's name exists as a path but cannot be loaded as a file, which reaches
  // the load failure rather than the case of no file at all.
  std::filesystem::create_directories(olderFile(5, "db"));
  path_t folder;
  path_init(folder);
  path_set(folder, String(olderFile(5, "db").c_str()));
  EXPECT_FALSE(migrate_camera_db_json(folder));
  path_free(folder);
  EXPECT_TRUE(log().has("unable to load previous camera database"));
}

// The trigger aborts the metadata insert, so the failure falls in the middle of a camera's import.
// The model, camera and group must all be absent afterwards, or a half-imported camera would
// remain.
TEST_F(ImportTest, FailedCameraWritesNothingOfIt) {
  // A camera that cannot get its metadata row: nothing of it stays.
  ASSERT_TRUE(connection().execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON camera_metadata BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
  // Called directly with values already normalised, so no JSON file is involved; the last argument
  // is the time stamp in microseconds.
  migrate_camera("Acme|Q|1"_str, "1"_str, "Q one"_str, "G"_str, "Acme"_str, "Q"_str, ORIENTATION_None, 0,
                 1700000000000000);
  EXPECT_TRUE(log().has("failed to migrate camera: Acme, Q, SN: 1"));
  EXPECT_EQ(one("SELECT COUNT(*) FROM cameras"), "0");
  EXPECT_EQ(one("SELECT COUNT(*) FROM camera_models WHERE make = 'Acme'"), "0");
  EXPECT_EQ(one("SELECT COUNT(*) FROM camera_groups"), "0");
}

// --- the built program: import once per database file -------------------------------

class ImportRunTest : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    exe_ = quillon_binary();
    // Skips instead of failing where the program has not been built, as these tests start it as a
    // separate process.
    if (exe_.empty() || !std::filesystem::exists(exe_)) GTEST_SKIP() << "quillon is not built: " << exe_;
  }
  int run(const std::vector<std::string>& args, const std::string& cwd) {
    // Without arguments the program gets the ones that start it and stop it again; its output goes
    // to a file in the home folder. The result is compared with the exit code each test expects.
    return run_program(exe_, args.empty() ? quillon_start_and_stop(home().path()) : args, cwd, home().path() + "/out.txt");
  }
  std::string exe_;
};

// Presets come from version 5 and cameras from version 4, so the first start must draw on two
// installations. The second start runs with changed files and must leave the queried tables as
// they were.
TEST_F(ImportRunTest, FirstStartImportsOnceAndTheSecondDoesNot) {
  writeOlder(5, "presets", kPresetsJson);
  writeOlder(4, "db", kCamerasJson);
  const std::string dbFile = home().data() + "/Quillon 6/quillon6_db.sqlite";
  // The order matters: the size checks below pick results by position, so a query inserted in the
  // middle shifts them.
  const std::string queries[] = {
      "SELECT uuid FROM cameras ORDER BY id",
      "SELECT name FROM camera_groups ORDER BY id",
      "SELECT camera_id, group_id FROM camera_group_memberships ORDER BY id",
      "SELECT name, orientation, trigger_index FROM camera_metadata ORDER BY id",
      "SELECT address FROM nodes WHERE address <> 'local' ORDER BY id",  // not the grid's own row
      "SELECT name FROM camera_presets ORDER BY id",
      "SELECT preset_id, setting_name, setting_value FROM camera_preset_settings ORDER BY id",
  };
  // Opens the file anew for each call, so it sees what the program left on disk after that run.
  auto dump = [&] {
    DbFileReader reader(dbFile);
    EXPECT_TRUE(reader.ok());
    std::vector<std::vector<std::string>> all;
    for (const std::string& sql : queries) all.push_back(reader.rows(sql));
    return all;
  };

  ASSERT_EQ(run({}, ""), 0);
  const auto first = dump();
  EXPECT_EQ(first[0].size(), 3u);  // cameras
  EXPECT_EQ(first[1].size(), 2u);  // groups
  EXPECT_EQ(first[2].size(), 4u);  // memberships
  EXPECT_EQ(first[4].size(), 2u);  // nodes
  EXPECT_EQ(first[5].size(), 2u);  // presets
  EXPECT_EQ(first[6].size(), 6u);  // settings
  const std::string log_text = read_file(home().data() + "/Quillon 6/quillon6_log.txt");
  EXPECT_NE(log_text.find("migrated camera DB from: " + olderFile(4, "db")), std::string::npos);

  // Changed older files are not read again once the database exists.
  writeOlder(4, "db", R"({"cameras": [{"serial_number": "2", "make": "Acme", "model": "New"}],
                          "nodes": [{"address": "10.9.9.9"}]})");
  writeOlder(5, "presets", R"({"camerapresets": [{"name": "Later", "iso": "800"}]})");
  ASSERT_EQ(run({}, ""), 0);
  // Compares whole rows, not just counts, so a replaced camera or a changed setting would show as
  // well as an added one.
  EXPECT_EQ(dump(), first);
  // The first run wrote "migrated" lines to this same file, so finding none also relies on each
  // start beginning the log afresh.
  EXPECT_EQ(read_file(home().data() + "/Quillon 6/quillon6_log.txt").find("migrated"), std::string::npos);
}

// A zero-byte file exists but records nothing, so existence alone must not count as having been
// imported. The first start imports and leaves a mark in app_state, and the second start finds the
// mark and does not import.
TEST_F(ImportRunTest, EmptyFileLeftByAFailedFirstStartStillImports) {
  writeOlder(4, "db", kCamerasJson);
  const std::string folder = home().data() + "/Quillon 6";
  write_file(folder + "/quillon6_db.sqlite", "");

  ASSERT_EQ(run({}, ""), 0);
  EXPECT_NE(read_file(folder + "/quillon6_log.txt").find("migrated camera DB from: " + olderFile(4, "db")),
            std::string::npos);
  {
    DbFileReader reader(folder + "/quillon6_db.sqlite");
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.one("SELECT COUNT(*) FROM cameras"), "3");
    // This row is the record that stops later starts from importing again.
    EXPECT_EQ(reader.one("SELECT value FROM app_state WHERE name = 'previous_versions_imported'"), "imported");
  }

  ASSERT_EQ(run({}, ""), 0);
  EXPECT_EQ(read_file(folder + "/quillon6_log.txt").find("migrated"), std::string::npos);
}

TEST_F(ImportRunTest, DatabaseOfAnEarlierReleaseIsNotImportedIntoAgain) {
  // A file that an earlier release made and the user has worked with since: the
  // camera was renamed after that release's own import.
  writeOlder(4, "db", kCamerasJson);
  const std::string dbFile = home().data() + "/Quillon 6/quillon6_db.sqlite";
  std::string schema = builtin_script_text("db_schema.sql");
  // Cuts the schema from this marker to its end, so the file has no app_state table, as before
  // that table was introduced. If the marker text changes, find returns npos and erase throws
  // std::out_of_range, which fails the test.
  schema.erase(schema.find("\n-- app_state:"));
  // SQLite creates a database file but not the folder it lies in.
  std::filesystem::create_directories(home().data() + "/Quillon 6");
  {
    DbConnection connection;
    ASSERT_TRUE(connection.open(String(dbFile.c_str())));
    ASSERT_TRUE(connection.execute(schema.c_str()));
    // The ids are written as 1, counting on each parent row being the first in its table. The uuid
    // equals that of serial 77 in the older file, so a second import would hit this very camera
    // and overwrite its name.
    ASSERT_TRUE(connection.execute(
        "INSERT INTO schema_version (version) VALUES (2);"
        "INSERT INTO camera_models (make, model) VALUES ('Nikon Corporation', 'D850');"
        "INSERT INTO cameras (camera_model_id, uuid, serial_number) VALUES (1, 'Nikon Corporation|D850|77', '77');"
        "INSERT INTO camera_metadata (camera_id, name) VALUES (1, 'Renamed');"));
    ASSERT_TRUE(connection.close());
  }

  ASSERT_EQ(run({}, ""), 0);
  EXPECT_EQ(read_file(home().data() + "/Quillon 6/quillon6_log.txt").find("migrated"), std::string::npos);
  DbFileReader reader(dbFile);
  ASSERT_TRUE(reader.ok());
  EXPECT_EQ(reader.rows("SELECT uuid FROM cameras"), (std::vector<std::string>{"Nikon Corporation|D850|77"}));
  // An import would have turned this into "Second", the name in the older file's last entry for
  // the camera.
  EXPECT_EQ(reader.one("SELECT name FROM camera_metadata"), "Renamed");
  // The upgraded file is marked with a value different from "imported", so it tells that its
  // import was ruled out rather than done.
  EXPECT_EQ(reader.one("SELECT value FROM app_state"), "existing database");
}

// An older camera file is present and would be imported on a normal start, so the zero counts show
// that the screenshot option holds the import back.
TEST_F(ImportRunTest, ScreenshotStartImportsNothing) {
  writeOlder(5, "db", kCamerasJson);
  const std::string work = home().path() + "/work";
  std::filesystem::create_directories(work);
  // No display here: the windowed screenshot run ends with 1 once its database is open.
  ASSERT_EQ(run({"--screenshot", "shots"}, work), 1);
  // The working folder stands in for the application folder.
  DbFileReader reader(work + "/quillon6_db.sqlite");
  ASSERT_TRUE(reader.ok());
  // The reference models are there, which shows the database was fully set up and only the older
  // installation's data was left out.
  EXPECT_EQ(reader.one("SELECT COUNT(*) FROM camera_models"), "224");
  EXPECT_EQ(reader.one("SELECT COUNT(*) FROM cameras"), "0");
  EXPECT_EQ(reader.one("SELECT COUNT(*) FROM nodes WHERE address <> 'local'"), "0");
}

}  // namespace

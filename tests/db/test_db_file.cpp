// The database owner: creating a file, upgrading older versions in place, the
// version bookkeeping, the last-photo query, script files beside the
// executable, and the built program's first and second start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "db_owner_test_util.h"

using namespace ob;
using namespace ob_test;

namespace {

// The schema of a version-1 file: the current script without photos.rating,
// the one column the version-2 diff adds.
std::string version1_schema() {
  std::string schema = builtin_script_text("db_schema.sql");
  const std::string rating = "    rating INTEGER NOT NULL DEFAULT 0,\n";
  const size_t at = schema.find(rating);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) schema.erase(at, rating.size());
  return schema;
}

// Writes a database file as an older program would have left it.
void make_file(const std::string& path, const std::string& schema, const std::vector<int>& versions,
               const std::string& extra_sql = "") {
  DbConnection connection;
  ASSERT_TRUE(connection.open(String(path.c_str())));
  ASSERT_TRUE(connection.execute(schema.c_str()));
  for (int version : versions) {
    ASSERT_TRUE(connection.execute(("INSERT INTO schema_version (version) VALUES (" + std::to_string(version) + ");").c_str()));
  }
  if (!extra_sql.empty()) {
    ASSERT_TRUE(connection.execute(extra_sql.c_str()));
  }
  ASSERT_TRUE(connection.close());
}

class DbFileTest : public DbOwnerFixture {
 protected:
  bool photosHaveRating() { return one("SELECT COUNT(*) FROM pragma_table_info('photos') WHERE name = 'rating'") == "1"; }
  std::vector<std::string> versions() { return rows("SELECT version FROM schema_version ORDER BY version"); }
};

// --- versions -----------------------------------------------------------------

struct VersionCase {
  const char* name;
  bool existing;             // a file made before this start
  bool with_rating;          // its photos table has the version-2 column
  std::vector<int> versions; // its schema_version rows
  bool opens;
  const char* log_line;
  std::vector<std::string> versions_after;
};

const VersionCase kVersionCases[] = {
    {"NewFile", false, false, {}, true, "loaded database schema: version -1 -> 2", {"2"}},
    {"Version1", true, false, {1}, true, "loaded database schema: version 1 -> 2", {"1", "2"}},
    {"EmptyVersionTable", true, false, {}, true, "loaded database schema: version 0 -> 2", {"2"}},
    {"EmptyVersionTableWithRating", true, true, {}, false, "failed to apply schema diff to v2", {}},
    {"Current", true, true, {2}, true, "loaded database schema: version 2 -> 2", {"2"}},
    {"Newer", true, true, {3}, true, "loaded database schema: version 3 -> 3", {"3"}},
};

class DbVersionTest : public DbFileTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(DbVersionTest, OpenBringsTheFileToItsVersion) {
  const VersionCase& c = GetParam();
  if (c.existing) {
    make_file(dbPath(), c.with_rating ? builtin_script_text("db_schema.sql") : version1_schema(), c.versions);
  }
  EXPECT_EQ(db_.open(), c.opens);
  EXPECT_EQ(db_.isOpen(), c.opens);
  EXPECT_TRUE(log().has(c.log_line)) << c.name;
  EXPECT_TRUE(SchemaContext(false).isOpen());  // stays open even after a failed step
  EXPECT_EQ(versions(), c.versions_after);
  EXPECT_TRUE(photosHaveRating());
  if (!c.opens) {
    EXPECT_EQ(log().count_containing("loaded database schema"), 0u);
    EXPECT_EQ(log().count_containing("supported camera models"), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DbVersionTest, ::testing::ValuesIn(kVersionCases),
                         [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST_F(DbFileTest, NewFileHoldsTheTwelveTablesAndOneVersionRow) {
  ASSERT_TRUE(db_.open());
  EXPECT_EQ(rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence' ORDER BY name"),
            (std::vector<std::string>{"barcodes", "camera_group_memberships", "camera_groups", "camera_metadata",
                                      "camera_models", "camera_preset_settings", "camera_presets",
                                      "camera_properties", "cameras", "nodes", "photos", "schema_version"}));
  EXPECT_EQ(one("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%'"), "32");
  EXPECT_EQ(one("SELECT COUNT(*) FROM schema_version"), "1");
  EXPECT_EQ(one("PRAGMA journal_mode"), "wal");
  EXPECT_TRUE(log().has("database opened: " + dbPath()));
}

TEST_F(DbFileTest, Version1FileIsUpgradedInPlaceAndKeepsItsRows) {
  make_file(dbPath(), version1_schema(), {1},
            "INSERT INTO camera_models (make, model) VALUES ('Acme', 'One');"
            "INSERT INTO cameras (camera_model_id, uuid, serial_number) VALUES (1, 'Acme|One|9', '9');"
            "INSERT INTO photos (uuid, camera_id, name) VALUES ('p1', 1, 'IMG_0001.JPG');"
            "INSERT INTO nodes (address) VALUES ('10.0.0.2');");
  {
    DbFileReader before(dbPath());
    ASSERT_TRUE(before.ok());
    ASSERT_EQ(before.one("SELECT COUNT(*) FROM pragma_table_info('photos') WHERE name = 'rating'"), "0");
  }

  ASSERT_TRUE(db_.open());
  EXPECT_TRUE(log().has("loaded database schema: version 1 -> 2"));
  EXPECT_EQ(versions(), (std::vector<std::string>{"1", "2"}));
  // The new column is the last one, as in a file made at version 2.
  EXPECT_EQ(one("SELECT name FROM pragma_table_info('photos') ORDER BY cid DESC LIMIT 1"), "rating");
  EXPECT_EQ(one("SELECT uuid, camera_id, name, rating FROM photos"), "p1|1|IMG_0001.JPG|0");
  EXPECT_EQ(one("SELECT uuid FROM cameras"), "Acme|One|9");
  EXPECT_EQ(one("SELECT address FROM nodes"), "10.0.0.2");
  EXPECT_EQ(one("SELECT COUNT(*) FROM camera_models"), "225");  // 224 reference rows plus its own

  // The next start finds version 2 and changes nothing.
  db_.close();
  log().clear();
  ASSERT_TRUE(db_.open());
  EXPECT_TRUE(log().has("loaded database schema: version 2 -> 2"));
  EXPECT_EQ(log().count_containing("db_diff_v2.sql"), 0u);
}

TEST_F(DbFileTest, SchemaVersionReadsTheHighestAndSetKeepsTheFirstTime) {
  ASSERT_TRUE(db_.open());
  DbConnection& c = connection();
  EXPECT_EQ(Db::schemaVersion(c), 2);
  ASSERT_TRUE(c.execute("UPDATE schema_version SET applied_at = '2001-02-03 04:05:06';"));
  EXPECT_TRUE(Db::setSchemaVersion(c, 2));
  EXPECT_EQ(one("SELECT version, applied_at FROM schema_version"), "2|2001-02-03 04:05:06");
  EXPECT_TRUE(Db::setSchemaVersion(c, 7));
  EXPECT_TRUE(Db::setSchemaVersion(c, 5));
  EXPECT_EQ(Db::schemaVersion(c), 7);
  ASSERT_TRUE(c.execute("DROP TABLE schema_version;"));
  EXPECT_EQ(Db::schemaVersion(c), -1);
  EXPECT_FALSE(Db::setSchemaVersion(c, 2));
}

TEST_F(DbFileTest, TableExistsTakesTheNameAsData) {
  ASSERT_TRUE(db_.open());
  DbConnection& c = connection();
  EXPECT_TRUE(Db::tableExists(c, "photos"_str));
  EXPECT_FALSE(Db::tableExists(c, "Photos "_str));
  EXPECT_FALSE(Db::tableExists(c, "nothing"_str));
  // Pasted into the SQL, these would find a table or break the statement.
  EXPECT_FALSE(Db::tableExists(c, "x' OR '1'='1"_str));
  EXPECT_FALSE(Db::tableExists(c, "photos'; DROP TABLE photos; --"_str));
  EXPECT_TRUE(Db::tableExists(c, "photos"_str));
}

// --- open and close -------------------------------------------------------------

TEST_F(DbFileTest, OpenTwiceAndCloseTwiceActOnce) {
  Db never;
  never.close();
  EXPECT_EQ(log().count("database closed"), 0u);

  ASSERT_TRUE(db_.open());
  ASSERT_TRUE(db_.open());
  EXPECT_EQ(log().count_containing("loaded database schema"), 1u);
  EXPECT_EQ(log().count_containing("database opened: "), 1u);
  db_.close();
  db_.close();
  EXPECT_EQ(log().count("database closed"), 1u);
  EXPECT_FALSE(SchemaContext(false).isOpen());
  EXPECT_EQ(SchemaContext::openCount(), 0u);
}

TEST_F(DbFileTest, UnopenableFileLeavesItClosed) {
  const std::string path = home().path() + "/missing/folder/x.sqlite";
  AppContext::setDatabasePath(path);
  EXPECT_FALSE(db_.open());
  EXPECT_FALSE(db_.isOpen());
  EXPECT_TRUE(log().has("failed to open database: " + path));
  db_.close();
  EXPECT_EQ(log().count("database closed"), 0u);
}

TEST_F(DbFileTest, LastPhotoOfACamera) {
  ASSERT_TRUE(db_.open());
  ASSERT_TRUE(connection().execute(
      "INSERT INTO photos (uuid, camera_id) VALUES ('a', 5), ('b', 6), ('c', 5), ('d', 6), ('e', NULL);"));
  EXPECT_EQ(db_.findLastPhotoIdByCameraId(CameraId(5)).value, 3);
  EXPECT_EQ(db_.findLastPhotoIdByCameraId(CameraId(6)).value, 4);
  EXPECT_EQ(db_.findLastPhotoIdByCameraId(CameraId(7)).value, -1);
  EXPECT_EQ(db_.findLastPhotoIdByCameraId(CameraId(0)).value, -1);
  EXPECT_EQ(db_.findLastPhotoIdByCameraId(CameraId(-4)).value, -1);
  // Repeated calls reuse the one statement.
  EXPECT_EQ(db_.findLastPhotoIdByCameraId(CameraId(5)).value, 3);
  db_.close();
  EXPECT_EQ(db_.findLastPhotoIdByCameraId(CameraId(5)).value, -1);
}

// --- the built program ------------------------------------------------------------

class QuillonRunTest : public DbOwnerFixture {
 protected:
  void SetUp() override {
    DbOwnerFixture::SetUp();
    exe_ = quillon_binary();
    if (exe_.empty() || !std::filesystem::exists(exe_)) GTEST_SKIP() << "quillon is not built: " << exe_;
  }
  std::string appFolder() { return home().data() + "/Quillon 6"; }
  std::string dbFile() { return appFolder() + "/quillon6_db.sqlite"; }
  std::string logText() { return read_file(appFolder() + "/quillon6_log.txt"); }
  int run(const std::string& exe) { return run_program(exe, {}, "", home().path() + "/out.txt"); }

  // Everything of the reference tables, to compare two starts.
  std::string snapshot() {
    DbFileReader reader(dbFile());
    EXPECT_TRUE(reader.ok());
    std::string text;
    for (const char* sql : {"SELECT * FROM schema_version", "SELECT * FROM camera_models ORDER BY id",
                            "SELECT type, name, sql FROM sqlite_master ORDER BY name"}) {
      for (const std::string& row : reader.rows(sql)) text += row + "\n";
    }
    return text;
  }

  std::string exe_;
};

TEST_F(QuillonRunTest, FirstStartCreatesTheDatabaseAndTheSecondChangesNothing) {
  ASSERT_EQ(run(exe_), 0);
  ASSERT_TRUE(std::filesystem::exists(dbFile()));
  {
    DbFileReader reader(dbFile());
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.rows("SELECT version FROM schema_version"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(reader.one("SELECT COUNT(*) FROM camera_models"), "224");
  }
  std::string log_text = logText();
  EXPECT_NE(log_text.find("loaded database schema: version -1 -> 2"), std::string::npos);
  EXPECT_NE(log_text.find("supported camera models:\n  Canon.Inc Canon EOS 1000D\n"), std::string::npos);
  EXPECT_NE(log_text.find("  Sony Corporation ZV-E10M2\ntotal: 221 camera models\n"), std::string::npos);
  EXPECT_NE(log_text.find("database closed"), std::string::npos);
  const std::string first = snapshot();

  ASSERT_EQ(run(exe_), 0);
  log_text = logText();
  EXPECT_NE(log_text.find("loaded database schema: version 2 -> 2"), std::string::npos);
  EXPECT_NE(log_text.find("total: 221 camera models"), std::string::npos);
  EXPECT_EQ(snapshot(), first);
}

TEST_F(QuillonRunTest, ScriptFilesBesideTheExecutableReplaceTheBuiltInOnes) {
  // A copy of the program in a folder of its own, so the files beside it reach
  // no other test.
  const std::string bin = home().path() + "/bin";
  std::filesystem::create_directories(bin);
  const std::string exe = bin + "/quillon";
  std::filesystem::copy_file(exe_, exe);
  std::filesystem::permissions(exe, std::filesystem::perms::owner_all);

  const std::string data = builtin_script_text("db_data.sql");
  write_file(bin + "/db_schema.sql", builtin_script_text("db_schema.sql"));
  write_file(bin + "/db_data.sql",
             data + "INSERT OR IGNORE INTO camera_models (make, model, supported) VALUES ('Acme', 'Extra', 'YES');\n");
  ASSERT_EQ(run(exe), 0);
  std::string log_text = logText();
  EXPECT_NE(log_text.find("using sql from disk: " + bin + "/db_schema.sql"), std::string::npos);
  EXPECT_NE(log_text.find("db_schema.sql: disk file matches embedded default"), std::string::npos);
  EXPECT_NE(log_text.find("using sql from disk: " + bin + "/db_data.sql"), std::string::npos);
  EXPECT_NE(log_text.find("db_data.sql: disk file differs from embedded default"), std::string::npos);
  EXPECT_NE(log_text.find("  Acme Extra\n"), std::string::npos);
  EXPECT_NE(log_text.find("total: 222 camera models"), std::string::npos);

  // Taking the row out of the file again does not take it out of the table.
  write_file(bin + "/db_data.sql", data);
  ASSERT_EQ(run(exe), 0);
  log_text = logText();
  EXPECT_NE(log_text.find("db_data.sql: disk file matches embedded default"), std::string::npos);
  DbFileReader reader(dbFile());
  ASSERT_TRUE(reader.ok());
  EXPECT_EQ(reader.one("SELECT COUNT(*) FROM camera_models"), "225");
  EXPECT_EQ(reader.one("SELECT supported FROM camera_models WHERE make = 'Acme' AND model = 'Extra'"), "YES");
}

TEST_F(QuillonRunTest, BrokenSchemaFileStopsTheOpenAndKeepsTheFileUntouched) {
  const std::string bin = home().path() + "/bin";
  std::filesystem::create_directories(bin);
  const std::string exe = bin + "/quillon";
  std::filesystem::copy_file(exe_, exe);
  std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
  // The first table is made, then the script fails: the whole script rolls back.
  write_file(bin + "/db_schema.sql", "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY);\n"
                                     "CREATE TABLE broken (;\n");
  ASSERT_EQ(run(exe), 0);
  const std::string log_text = logText();
  EXPECT_NE(log_text.find("db_schema.sql: disk file differs from embedded default"), std::string::npos);
  EXPECT_NE(log_text.find("failed to execute database schema"), std::string::npos);
  EXPECT_EQ(log_text.find("database opened"), std::string::npos);
  EXPECT_EQ(log_text.find("loaded database data"), std::string::npos);
  DbFileReader reader(dbFile());
  ASSERT_TRUE(reader.ok());
  EXPECT_EQ(reader.one("SELECT COUNT(*) FROM sqlite_master"), "0");
}

}  // namespace

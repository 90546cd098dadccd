// The database owner: creating a file, upgrading older versions in place, the
// version bookkeeping, the last-photo query, script files beside the
// executable, and the built program's first and second start.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "db_owner_test_util.h"
#include "ob/core/core_log_limit.h"

using namespace ob;
using namespace ob_test;

namespace {

// The schema of a version-1 file: the previous release's script without
// photos.rating, the one column the version-2 diff adds.
std::string previous_schema();

// Starts from previous_schema(), so both app_state and the rating column are gone. The searched
// line must match the script's text to the last blank. The check is an EXPECT because a function
// that returns a value cannot use ASSERT, and the erase is guarded because erasing at npos would
// throw.
std::string version1_schema() {
  std::string schema = previous_schema();
  const std::string rating = "    rating INTEGER NOT NULL DEFAULT 0,\n";
  const size_t at = schema.find(rating);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) schema.erase(at, rating.size());
  return schema;
}

// Writes a database file as an older program would have left it.
void make_file(const std::string& path, const std::string& schema, const std::vector<int>& versions,
               const std::string& extra_sql = "") {
  // An ASSERT that fails here leaves only this helper; the calling test goes on unless it checks
  // for itself. The schema passed in must create schema_version whenever versions is not empty.
  DbConnection connection;
  ASSERT_TRUE(connection.open(String(path.c_str())));
  ASSERT_TRUE(connection.execute(schema.c_str()));
  // One row for each number, in the order given. An empty list leaves the table without rows,
  // which open() reports as version 0, unlike a file without the table, which it reports as -1.
  for (int version : versions) {
    ASSERT_TRUE(connection.execute(("INSERT INTO schema_version (version) VALUES (" + std::to_string(version) + ");").c_str()));
  }
  if (!extra_sql.empty()) {
    ASSERT_TRUE(connection.execute(extra_sql.c_str()));
  }
  // Closing the last connection moves the WAL's pages into the database file. Tests that compare
  // the file's bytes before and after an open depend on the file being complete here.
  ASSERT_TRUE(connection.close());
}

// The schema script of the previous release: the current one without the
// app_state table, which came later.
std::string previous_schema() {
  // Cuts from the app_state heading to the end of the script, so whatever follows that heading is
  // dropped too. A table added below it would be missing from the files of older versions made
  // here.
  std::string schema = builtin_script_text("db_schema.sql");
  const size_t at = schema.find("\n-- app_state:");
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) schema.erase(at);
  return schema;
}

// The text with every "{file}" replaced by the path.
std::string with_file(std::string text, const std::string& path) {
  // The search goes on behind the inserted path, so a path that itself contained "{file}" would
  // not be replaced again and the loop always ends. The 6 below is the length of "{file}".
  for (size_t at = text.find("{file}"); at != std::string::npos; at = text.find("{file}", at + path.size())) {
    text.replace(at, 6, path);
  }
  return text;
}

// The messages of the captured lines logged at Error, in order.
std::vector<std::string> error_messages(const LogCapture& log) {
  std::vector<std::string> errors;
  for (const std::string& line : log.lines()) {
    const size_t prefix_end = line.find("] ");
    // The level counts only when it stands before the first "] ", inside the line's prefix. A
    // message that merely quotes " Error:" in its own text is not taken for an error. When the
    // level is not found, npos is never less than prefix_end.
    const size_t level = line.find(" Error:");
    if (prefix_end != std::string::npos && level < prefix_end) errors.push_back(log_line_message(line));
  }
  return errors;
}

// Seeded bytes that are no SQLite file (the header text is missing).
std::string random_bytes(uint32_t seed, size_t n) {
  std::string bytes(n, '\0');
  uint32_t x = seed;
  for (char& c : bytes) {
    // A linear congruential generator: the unsigned product wraps by definition, so a seed gives
    // the same bytes on every run. The top byte is taken because the low bits of such a generator
    // repeat after short periods.
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return bytes;
}

class DbFileTest : public DbOwnerFixture {
 protected:
  bool photosHaveRating() { return one("SELECT COUNT(*) FROM pragma_table_info('photos') WHERE name = 'rating'") == "1"; }
  std::vector<std::string> versions() { return rows("SELECT version FROM schema_version ORDER BY version"); }
};

// --- versions -----------------------------------------------------------------

struct VersionCase {
  // The name becomes part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  bool existing;             // a file made before this start
  bool with_rating;          // its photos table has the version-2 column
  std::vector<int> versions; // its schema_version rows
  // The expected result of both open() and isOpen(). log_line may contain "{file}", and
  // versions_after is compared in failing cases as well.
  bool opens;
  const char* log_line;
  std::vector<std::string> versions_after;
};

// The number before the arrow is what open() found: -1 without a schema_version table, 0 for an
// empty one, otherwise the highest row. Each upgrade step adds its own row, so version 1 ends with
// 1, 2, 3, 4, and version 0 with 2, 3, 4 but no 1. A new file gets the single row 4. With an empty
// table and rating already present, the step to 2 adds the column a second time, fails and records
// nothing.
const VersionCase kVersionCases[] = {
    {"NewFile", false, false, {}, true, "loaded database schema: version -1 -> 4", {"4"}},
    {"Version1", true, false, {1}, true, "loaded database schema: version 1 -> 4", {"1", "2", "3", "4"}},
    {"EmptyVersionTable", true, false, {}, true, "loaded database schema: version 0 -> 4", {"2", "3", "4"}},
    {"EmptyVersionTableWithRating", true, true, {}, false,
     "failed to apply schema diff to v2: {file}: duplicate column name: rating", {}},
    {"Version2", true, true, {2}, true, "loaded database schema: version 2 -> 4", {"2", "3", "4"}},
    {"Version3", true, true, {3}, true, "loaded database schema: version 3 -> 4", {"3", "4"}},
    {"Current", true, true, {4}, true, "loaded database schema: version 4 -> 4", {"4"}},
};

class DbVersionTest : public DbFileTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(DbVersionTest, OpenBringsTheFileToItsVersion) {
  const VersionCase& c = GetParam();
  if (c.existing) {
    // Files of versions before 3 have no index on the backup status, before 4
    // none on the file name; the rows of a photo stay as they were.
    std::string schema = c.with_rating ? builtin_script_text("db_schema.sql") : version1_schema();
    // Takes the last entry as the file's version, so the lists in the case table must be in
    // ascending order.
    const int version = c.versions.empty() ? 0 : c.versions.back();
    // Each pair holds the version that brought an index and the script text that makes it. A
    // version 3 file loses only the file name index, versions 0 to 2 lose both, and version 4
    // keeps both. The text must match the script exactly, because an index that is not found is
    // passed over.
    for (const auto& [since, index] : std::vector<std::pair<int, std::string>>{
             {3, "CREATE INDEX IF NOT EXISTS idx_photos_backup_status ON photos(backup_status);\n"},
             {4, "-- The last component of the file's path (its name in its folder).\n"
                 "CREATE INDEX IF NOT EXISTS idx_photos_file_name\n"
                 "    ON photos(replace(filename, rtrim(filename, replace(filename, '/', '')), ''));\n"}})
      if (version < since && schema.find(index) != std::string::npos) schema.erase(schema.find(index), index.size());
    // The row goes in before the upgrade, so the index on the file name has to be built over
    // existing data and not only kept up for new rows.
    make_file(dbPath(), schema, c.versions,
              "INSERT INTO photos (uuid, filename, name) VALUES ('kept', '/d/s/IMG_1.jpg', 'IMG_1.jpg');");
  }
  EXPECT_EQ(db_.open(), c.opens);
  EXPECT_EQ(db_.isOpen(), c.opens);
  EXPECT_TRUE(log().has(with_file(c.log_line, dbPath()))) << c.name;
  EXPECT_TRUE(SchemaContext(false).isOpen());  // stays open even after a failed step
  EXPECT_EQ(versions(), c.versions_after);
  // Holds for the failing case too, since that file had the column from the start.
  EXPECT_TRUE(photosHaveRating());
  if (c.opens) {
    EXPECT_EQ(one("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'idx_photos_backup_status'"),
              "1");
    // The query plan names the index it uses. Finding the name shows that SQLite can use the index
    // for this condition, not merely that it exists.
    EXPECT_NE(one("EXPLAIN QUERY PLAN SELECT id FROM photos WHERE backup_status = 'Pending'")
                  .find("idx_photos_backup_status"),
              std::string::npos);
    // SQLite uses an index on an expression only when the query repeats that expression. For
    // '/d/s/IMG_1.jpg' the inner replace gives 'dsIMG_1.jpg'; rtrim strips those characters from
    // the end and stops at the last slash, leaving '/d/s/'; the outer replace removes that and
    // leaves 'IMG_1.jpg'.
    EXPECT_NE(one("EXPLAIN QUERY PLAN SELECT id FROM photos WHERE "
                  "replace(filename, rtrim(filename, replace(filename, '/', '')), '') = 'IMG_1.jpg'")
                  .find("idx_photos_file_name"),
              std::string::npos);
    // A new file has no photo to look for. In the others the row must be found through the same
    // expression with its values unchanged.
    if (c.existing)
      EXPECT_EQ(one("SELECT uuid, filename, name FROM photos WHERE "
                    "replace(filename, rtrim(filename, replace(filename, '/', '')), '') = 'IMG_1.jpg'"),
                "kept|/d/s/IMG_1.jpg|IMG_1.jpg");
  }
  if (!c.opens) {
    // A failed step must end the open before either success line is logged.
    EXPECT_EQ(log().count_containing("loaded database schema"), 0u);
    EXPECT_EQ(log().count_containing("supported camera models"), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DbVersionTest, ::testing::ValuesIn(kVersionCases),
                         [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST_F(DbFileTest, NewFileHoldsEveryTableAndOneVersionRow) {
  ASSERT_TRUE(db_.open());
  // sqlite_sequence is left out because SQLite makes it by itself for AUTOINCREMENT columns. The
  // list below is sorted by name, as the query is, so a new table has to be entered at its place.
  EXPECT_EQ(rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence' ORDER BY name"),
            (std::vector<std::string>{"app_state", "barcodes", "camera_group_memberships", "camera_groups", "camera_metadata",
                                      "camera_models", "camera_preset_settings", "camera_presets",
                                      "camera_properties", "cameras", "nodes", "photos", "schema_version"}));
  // The pattern leaves out the indexes SQLite makes for UNIQUE and PRIMARY KEY, whose names begin
  // with sqlite_autoindex. The number has to follow each index added to the script or taken out.
  EXPECT_EQ(one("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%'"), "34");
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
    // The block closes this reader before the owner opens the file. It confirms that the file
    // really lacks the column; otherwise the upgrade would have nothing to prove.
    DbFileReader before(dbPath());
    ASSERT_TRUE(before.ok());
    ASSERT_EQ(before.one("SELECT COUNT(*) FROM pragma_table_info('photos') WHERE name = 'rating'"), "0");
  }

  ASSERT_TRUE(db_.open());
  EXPECT_TRUE(log().has("loaded database schema: version 1 -> 4"));
  EXPECT_EQ(versions(), (std::vector<std::string>{"1", "2", "3", "4"}));
  // The new column is the last one, as in a file made at version 2.
  EXPECT_EQ(one("SELECT name FROM pragma_table_info('photos') ORDER BY cid DESC LIMIT 1"), "rating");
  // one() joins the columns with "|". The final 0 is the new column's default, given to a row that
  // was there before the column.
  EXPECT_EQ(one("SELECT uuid, camera_id, name, rating FROM photos"), "p1|1|IMG_0001.JPG|0");
  EXPECT_EQ(one("SELECT uuid FROM cameras"), "Acme|One|9");
  EXPECT_EQ(one("SELECT address FROM nodes"), "10.0.0.2");
  EXPECT_EQ(one("SELECT COUNT(*) FROM camera_models"), "225");  // 224 reference rows plus its own

  // The next start finds version 4 and changes nothing.
  db_.close();
  // Without this the lines of the first start, which did run the upgrade steps, would be counted
  // again below.
  log().clear();
  ASSERT_TRUE(db_.open());
  EXPECT_TRUE(log().has("loaded database schema: version 4 -> 4"));
  EXPECT_EQ(log().count_containing("db_diff_v"), 0u);
}

TEST_F(DbFileTest, SchemaVersionReadsTheHighestAndSetKeepsTheFirstTime) {
  ASSERT_TRUE(db_.open());
  DbConnection& c = connection();
  EXPECT_EQ(Db::schemaVersion(c), 4);
  // A time long past makes a rewrite visible: if setting version 4 again replaced the row,
  // applied_at would no longer be this value.
  ASSERT_TRUE(c.execute("UPDATE schema_version SET applied_at = '2001-02-03 04:05:06';"));
  EXPECT_TRUE(Db::setSchemaVersion(c, 4));
  EXPECT_EQ(one("SELECT version, applied_at FROM schema_version"), "4|2001-02-03 04:05:06");
  EXPECT_TRUE(Db::setSchemaVersion(c, 7));
  // The lower number is written last, yet 7 is still the version: the highest row counts, not the
  // latest.
  EXPECT_TRUE(Db::setSchemaVersion(c, 5));
  EXPECT_EQ(Db::schemaVersion(c), 7);
  ASSERT_TRUE(c.execute("DROP TABLE schema_version;"));
  // A missing table is an answer, -1, and not a failure of the reading call; recording a version
  // in it does fail.
  EXPECT_EQ(Db::schemaVersion(c), -1);
  EXPECT_FALSE(Db::setSchemaVersion(c, 2));
}

TEST_F(DbFileTest, TableExistsTakesTheNameAsData) {
  ASSERT_TRUE(db_.open());
  DbConnection& c = connection();
  EXPECT_TRUE(Db::tableExists(c, "photos"_str));
  // The trailing blank makes this another name. Nothing may trim it.
  EXPECT_FALSE(Db::tableExists(c, "Photos "_str));
  EXPECT_FALSE(Db::tableExists(c, "nothing"_str));
  // Pasted into the SQL, these would find a table or break the statement.
  EXPECT_FALSE(Db::tableExists(c, "x' OR '1'='1"_str));
  EXPECT_FALSE(Db::tableExists(c, "photos'; DROP TABLE photos; --"_str));
  // Asked again to show that the DROP inside the name above did not run.
  EXPECT_TRUE(Db::tableExists(c, "photos"_str));
}

// --- open and close -------------------------------------------------------------

TEST_F(DbFileTest, OpenTwiceAndCloseTwiceActOnce) {
  // This owner was never opened, so its close() must not log that a database was closed.
  Db never;
  never.close();
  EXPECT_EQ(log().count("database closed"), 0u);

  ASSERT_TRUE(db_.open());
  // The second open() also returns true, but the counts below show that it loads no schema and
  // logs nothing more.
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
  // Neither folder above the file exists. The system's own reason in parentheses distinguishes
  // this case from a refused permission or a parent that is a plain file.
  const std::string path = home().path() + "/missing/folder/x.sqlite";
  DbPath::setDatabasePath(path);
  EXPECT_FALSE(db_.open());
  EXPECT_FALSE(db_.isOpen());
  EXPECT_TRUE(log().has("failed to open database: " + path + ": unable to open database file (No such file or directory)"));
  // After a failed open there is nothing to close, so this must stay as silent as closing an owner
  // that was never opened.
  db_.close();
  EXPECT_EQ(log().count("database closed"), 0u);
}

TEST_F(DbFileTest, LastPhotoOfACamera) {
  ASSERT_TRUE(db_.open());
  // The ids follow the order of the rows in the empty table: camera 5 gets photos 1 and 3, camera
  // 6 gets 2 and 4, and photo 5 has no camera. The last photo is therefore the highest id of the
  // camera, and -1 stands for none.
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
  // The same question was answered with 3 before the close. Without a database the answer must be
  // -1 and not a remembered id.
  EXPECT_EQ(db_.findLastPhotoIdByCameraId(CameraId(5)).value, -1);
}

// --- files that cannot be opened --------------------------------------------------

enum class FileKind { Newer, RandomBytes, ZeroBytes, ParentIsAFile };

// The list of errors is compared as a whole, so an additional error line fails the test just as a
// missing one does.
struct OpenFailureCase {
  const char* name;
  FileKind kind;
  bool opens;
  // Every line logged at Error, in order ("{file}" is the database path).
  std::vector<std::string> errors;
};

// An empty file is a valid empty database to SQLite, so ZeroBytes opens like a new file and logs
// no error. The other three must be refused.
const OpenFailureCase kOpenFailureCases[] = {
    {"NewerVersion", FileKind::Newer, false,
     {"database file {file} has schema version 5, newer than version 4 of this program: not opened"}},
    {"RandomBytes", FileKind::RandomBytes, false, {"failed to open database: {file}: file is not a database"}},
    {"ZeroBytes", FileKind::ZeroBytes, true, {}},
    // Fails for every user, root included: the folder the file should be in is
    // a plain file.
    {"ParentIsAFile", FileKind::ParentIsAFile, false,
     {"failed to open database: {file}: unable to open database file (Not a directory)"}},
};

class DbOpenFailureTest : public DbFileTest, public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(DbOpenFailureTest, RefusesWithTheFileAndTheReasonAndLeavesTheFileAlone) {
  const OpenFailureCase& c = GetParam();
  std::string path = dbPath();
  switch (c.kind) {
    case FileKind::Newer:
      // The highest row decides: 5 is above the program's 4, although a row for 4 is there as
      // well.
      make_file(path, builtin_script_text("db_schema.sql"), {4, 5});
      break;
    case FileKind::RandomBytes:
      write_file(path, random_bytes(7, 8192));
      break;
    case FileKind::ZeroBytes:
      write_file(path, "");
      break;
    case FileKind::ParentIsAFile:
      write_file(home().path() + "/plain", "not a folder");
      // The owner takes its path from DbPath, so the new path must be set there as well as in the
      // local variable used by the checks.
      path = home().path() + "/plain/test_db.sqlite";
      DbPath::setDatabasePath(path);
      break;
  }
  // For a path below a plain file exists() answers false and does not throw, so that case has no
  // contents to compare.
  const bool existed = std::filesystem::exists(path);
  const std::string before = existed ? read_file(path) : std::string();
  // make_file() opens the file through DbConnection, which logs "opened db" too. Clearing here
  // keeps that line out of the count below.
  log().clear();

  EXPECT_EQ(db_.open(), c.opens);
  EXPECT_EQ(db_.isOpen(), c.opens);
  std::vector<std::string> expected;
  for (const std::string& line : c.errors) expected.push_back(with_file(line, path));
  EXPECT_EQ(error_messages(log()), expected);
  // A file that opens is meant to change, so this case ends here, before the checks that the bytes
  // are the same.
  if (c.opens) {
    EXPECT_TRUE(log().has("loaded database schema: version -1 -> 4"));
    EXPECT_EQ(one("SELECT MAX(version) FROM schema_version"), "4");
    return;
  }
  // Refused before the connection was made: nothing ran on the file.
  EXPECT_FALSE(SchemaContext(false).isOpen());
  EXPECT_EQ(log().count_containing("opened db"), 0u);
  EXPECT_EQ(log().count_containing("CREATE TABLE"), 0u);
  EXPECT_EQ(std::filesystem::exists(path), existed);
  if (existed) {
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
    EXPECT_TRUE(read_file(path) == before) << "the file was changed";
    // A reader may leave the companion of a WAL file, but never a page in it.
    if (std::filesystem::exists(path + "-wal")) {
      EXPECT_EQ(std::filesystem::file_size(path + "-wal"), 0u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DbOpenFailureTest, ::testing::ValuesIn(kOpenFailureCases),
                         [](const ::testing::TestParamInfo<OpenFailureCase>& info) { return std::string(info.param.name); });

TEST_F(DbFileTest, FailingSchemaStatementIsLoggedAloneWithTheFileAndReason) {
  // A file whose index takes the name of a table the script makes: that one
  // CREATE TABLE fails, and the script with it.
  make_file(dbPath(), "CREATE TABLE schema_version (version INTEGER PRIMARY KEY, applied_at DATETIME);"
                      "CREATE TABLE t (x); CREATE INDEX camera_models ON t (x);",
            {2});
  {
    DbFileReader reader(dbPath());
    ASSERT_TRUE(reader.ok());
  }
  log().clear();
  EXPECT_FALSE(db_.open());
  const std::vector<std::string> errors = error_messages(log());
  // Stops the test when the count is wrong, since the lines below read errors[0].
  ASSERT_EQ(errors.size(), 2u);
  // SQLite's report of the one statement, then the file and the reason.
  EXPECT_EQ(errors[0].rfind("failed to execute sql statement: 1 (-1) - SQL logic error\n", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("CREATE TABLE IF NOT EXISTS camera_models ("), std::string::npos);
  // Neither the cameras table nor schema_version may appear: the message holds the failing
  // statement alone and not the script around it.
  EXPECT_EQ(errors[0].find("CREATE TABLE IF NOT EXISTS cameras ("), std::string::npos);
  EXPECT_EQ(errors[0].find("schema_version"), std::string::npos);
  EXPECT_EQ(errors.back(),
            "failed to execute database schema: " + dbPath() + ": there is already an index named camera_models");
  // Rolled back: what the script made before the failure is gone.
  EXPECT_EQ(one("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master ORDER BY name)"),
            "camera_models,schema_version,t");
}

// A folder the user may not write to. Root may write anywhere, so as root the
// open runs in a child process that first becomes "nobody"; the child reports
// its error lines through a file.
TEST_F(DbFileTest, ReadOnlyFolderIsRefusedWithTheReason) {
  struct Case {
    const char* name;
    bool existing;
    std::vector<std::string> errors;
    const char* below = "";  // folders between the locked one and the file
  };
  const Case cases[] = {
      {"new file", false, {"failed to open database: {file}: unable to open database file (Permission denied)"}},
      // Its folder cannot be made there: that is the reason, not that it is missing.
      {"new file in a folder still to be made", false,
       {"failed to open database: {file}: unable to open database file (Permission denied)"}, "data/Quillon 6/"},
      // SQLite cannot make the WAL file's companions beside it.
      {"existing file", true, {"failed to open database: {file}: attempt to write a readonly database"}},
  };
  // Root passes every permission check, so as root the test needs another user to become. Any
  // other user runs the child with its own rights.
  if (geteuid() == 0 && getpwnam("nobody") == nullptr) GTEST_SKIP() << "no user without root's rights";
  const std::string report = home().path() + "/report.txt";
  ::chmod(home().path().c_str(), 0755);
  for (const Case& c : cases) {
    // The distance from the start of the array is the case's index, so each case gets its own
    // folder and no locked folder is used twice.
    const std::string folder = home().path() + "/locked_" + std::to_string(&c - cases);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + c.below + "test_db.sqlite";
    // The file must be made before its folder is locked. It is then opened to all users, which
    // leaves the folder as the only obstacle.
    if (c.existing) {
      make_file(path, builtin_script_text("db_schema.sql"), {4});
      ::chmod(path.c_str(), 0666);
    }
    ::chmod(folder.c_str(), 0555);
    DbPath::setDatabasePath(path);
    const std::string before = c.existing ? read_file(path) : std::string();

    // Empties the output buffers before the fork; otherwise the child would inherit unwritten text
    // and could write it a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      FILE* out = std::fopen(report.c_str(), "w");  // before the rights go
      if (out == nullptr) _exit(4);
      if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        // The group has to change first: once the user is no longer root, setgid would be refused.
        // The exit codes 3 and 4 tell the parent that the preparation failed and not the open.
        if (nobody == nullptr || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(3);
      }
      log().clear();
      const bool opened = db_.open();
      std::string text = opened ? "opened\n" : "";
      for (const std::string& line : error_messages(log())) text += line + "\n";
      std::fwrite(text.data(), 1, text.size(), out);
      // _exit does not flush stdio buffers, so without this close the report could stay empty.
      std::fclose(out);
      // Leaves at once, so the child runs none of the remaining tests and none of the destructors
      // whose objects the parent still uses.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << c.name;
    std::string expected;
    for (const std::string& line : c.errors) expected += with_file(line, path) + "\n";
    // An unexpected success fails here as well, because the child would have written "opened" as
    // the first line.
    EXPECT_EQ(read_file(report), expected) << c.name;
    EXPECT_EQ(std::filesystem::exists(path), c.existing) << c.name;
    if (c.existing) {
      EXPECT_TRUE(read_file(path) == before) << c.name << ": the file was changed";
    }
    ::chmod(folder.c_str(), 0755);
  }
}

// --- the import of older installations: recorded in the file ------------------------

enum class ImportFile { None, ZeroBytes, EmptyWal, Imported, PreviousWithData, Version1, StartedNotImported };

struct ImportStateCase {
  const char* name;
  ImportFile file;
  bool pending;
  const char* recorded;  // app_state's value after open, "" for no row
};

// A recorded value settles the question. Without one, a file of an older version counts as
// imported and gets "existing database", while a file with no tables, or one at version 4 without
// a row, still waits for the import.
const ImportStateCase kImportStateCases[] = {
    {"NoFile", ImportFile::None, true, ""},
    // Left by a first start that failed before or while making the schema.
    {"ZeroBytes", ImportFile::ZeroBytes, true, ""},
    {"EmptyWalFile", ImportFile::EmptyWal, true, ""},
    // Made by this version, whose first start ended before the import did.
    {"StartedNotImported", ImportFile::StartedNotImported, true, ""},
    {"Imported", ImportFile::Imported, false, "imported"},
    // Files of earlier releases, which imported at their own first start.
    {"PreviousReleaseWithData", ImportFile::PreviousWithData, false, "existing database"},
    {"Version1", ImportFile::Version1, false, "existing database"},
};

class DbImportStateTest : public DbFileTest, public ::testing::WithParamInterface<ImportStateCase> {};

TEST_P(DbImportStateTest, OpenTellsWhetherTheImportIsStillDue) {
  const ImportStateCase& c = GetParam();
  const std::string current = builtin_script_text("db_schema.sql");
  switch (c.file) {
    case ImportFile::None:
      break;
    case ImportFile::ZeroBytes:
      write_file(dbPath(), "");
      break;
    // Opening and closing without a command of its own leaves a file in WAL mode that has no
    // tables, unlike the file of zero bytes above.
    case ImportFile::EmptyWal: {
      DbConnection connection;
      ASSERT_TRUE(connection.open(String(dbPath().c_str())));
      ASSERT_TRUE(connection.close());
      break;
    }
    case ImportFile::StartedNotImported:
      // The current schema at version 4 with app_state empty: the tables are complete, but nothing
      // says that the import was done.
      make_file(dbPath(), current, {4});
      break;
    case ImportFile::Imported:
      make_file(dbPath(), current, {4}, "INSERT INTO app_state (name, value) VALUES ('previous_versions_imported', 'imported');");
      break;
    case ImportFile::PreviousWithData:
      // Version 2 without the app_state table, so open() has to create the table and record the
      // value in the same start.
      make_file(dbPath(), previous_schema(), {2},
                "INSERT INTO camera_models (make, model) VALUES ('Acme', 'One');"
                "INSERT INTO cameras (camera_model_id, uuid, serial_number) VALUES (1, 'Acme|One|9', '9');");
      break;
    case ImportFile::Version1:
      make_file(dbPath(), version1_schema(), {1});
      break;
  }
  ASSERT_TRUE(db_.open());
  EXPECT_EQ(db_.importPending(), c.pending);
  // Asks for rows because there may be none; the line below turns an empty result into "" for the
  // comparison with the case table.
  const std::vector<std::string> recorded = rows("SELECT value FROM app_state WHERE name = 'previous_versions_imported'");
  EXPECT_EQ(recorded.empty() ? std::string() : recorded.front(), c.recorded);

  // Recording the import makes it done for every later start.
  db_.setImported();
  EXPECT_FALSE(db_.importPending());
  db_.close();
  // Opens the file again so that the answer comes from what was stored and not from the state of
  // the running owner.
  ASSERT_TRUE(db_.open());
  EXPECT_FALSE(db_.importPending());
  EXPECT_EQ(one("SELECT COUNT(*) FROM app_state"), "1");
  // setImported() ran in every case, but it must not replace a value already there: a file
  // recorded as "existing database" keeps that, and only the pending ones become "imported".
  EXPECT_EQ(one("SELECT value FROM app_state"), c.pending ? "imported" : c.recorded);
}

INSTANTIATE_TEST_SUITE_P(Files, DbImportStateTest, ::testing::ValuesIn(kImportStateCases),
                         [](const ::testing::TestParamInfo<ImportStateCase>& info) { return std::string(info.param.name); });

// --- the built program ------------------------------------------------------------

class QuillonRunTest : public DbOwnerFixture {
 protected:
  // The base fixture comes first, since the paths below need its home folder. A skip in SetUp
  // keeps the test body from running, so a build without the program does not count as a failure.
  void SetUp() override {
    DbOwnerFixture::SetUp();
    exe_ = quillon_binary();
    if (exe_.empty() || !std::filesystem::exists(exe_)) GTEST_SKIP() << "quillon is not built: " << exe_;
  }
  std::string appFolder() { return home().data() + "/Quillon 6"; }
  std::string dbFile() { return appFolder() + "/quillon6_db.sqlite"; }
  std::string logText() { return read_file(appFolder() + "/quillon6_log.txt"); }
  // Returns the program's exit code. The program works under this test's home folder, where
  // appFolder() then finds its database and its log.
  int run(const std::string& exe) {
    return run_program(exe, quillon_start_and_stop(home().path()), "", home().path() + "/out.txt");
  }

  // Everything of the reference tables, to compare two starts.
  std::string snapshot() {
    DbFileReader reader(dbFile());
    EXPECT_TRUE(reader.ok());
    std::string text;
    // The schema_version rows include the time each was written, so a second start that only
    // rewrote a row would show. The ORDER BY keeps a different row order from looking like a
    // change.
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
    // The block ends the reader before the program starts again on the same file.
    DbFileReader reader(dbFile());
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.rows("SELECT version FROM schema_version"), (std::vector<std::string>{"4"}));
    EXPECT_EQ(reader.one("SELECT COUNT(*) FROM camera_models"), "224");
  }
  std::string log_text = logText();
  EXPECT_NE(log_text.find("loaded database schema: version -1 -> 4"), std::string::npos);
  // The log counts only supported models, 221 of the 224 rows. The line break in the searched text
  // keeps a longer number such as 2210 from matching.
  EXPECT_NE(log_text.find("supported camera models: 221\n"), std::string::npos);
  EXPECT_EQ(log_text.find("  Canon.Inc Canon EOS 1000D\n"), std::string::npos) << "the list is for Verbose only";
  EXPECT_NE(log_text.find("database closed"), std::string::npos);
  const std::string first = snapshot();

  ASSERT_EQ(run(exe_), 0);
  log_text = logText();
  EXPECT_NE(log_text.find("loaded database schema: version 4 -> 4"), std::string::npos);
  EXPECT_NE(log_text.find("supported camera models: 221\n"), std::string::npos);
  EXPECT_EQ(snapshot(), first);
}

TEST_F(QuillonRunTest, ScriptFilesBesideTheExecutableReplaceTheBuiltInOnes) {
  // A copy of the program in a folder of its own, so the files beside it reach
  // no other test.
  const std::string bin = home().path() + "/bin";
  std::filesystem::create_directories(bin);
  const std::string exe = bin + "/quillon";
  std::filesystem::copy_file(exe_, exe);
  // The owner needs the right to execute the copy, and to delete it later.
  std::filesystem::permissions(exe, std::filesystem::perms::owner_all);

  const std::string data = builtin_script_text("db_data.sql");
  write_file(bin + "/db_schema.sql", builtin_script_text("db_schema.sql"));
  // The added row is marked supported, so it raises both numbers by one: 221 to 222 in the log and
  // 224 to 225 in the table. OR IGNORE lets the script run on every start without failing on rows
  // that are already there.
  write_file(bin + "/db_data.sql",
             data + "INSERT OR IGNORE INTO camera_models (make, model, supported) VALUES ('Acme', 'Extra', 'YES');\n");
  ASSERT_EQ(run(exe), 0);
  std::string log_text = logText();
  EXPECT_NE(log_text.find("using sql from disk: " + bin + "/db_schema.sql"), std::string::npos);
  // The schema file holds the built-in text unchanged, so a disk file is used and reported even
  // when it makes no difference.
  EXPECT_NE(log_text.find("db_schema.sql: disk file matches embedded default"), std::string::npos);
  EXPECT_NE(log_text.find("using sql from disk: " + bin + "/db_data.sql"), std::string::npos);
  EXPECT_NE(log_text.find("db_data.sql: disk file differs from embedded default"), std::string::npos);
  EXPECT_NE(log_text.find("supported camera models: 222\n"), std::string::npos);

  // Taking the row out of the file again does not take it out of the table.
  write_file(bin + "/db_data.sql", data);
  ASSERT_EQ(run(exe), 0);
  log_text = logText();
  EXPECT_NE(log_text.find("db_data.sql: disk file matches embedded default"), std::string::npos);
  DbFileReader reader(dbFile());
  ASSERT_TRUE(reader.ok());
  // The data script only inserts, so a line taken out of it deletes nothing: the 224 built-in rows
  // and the extra one remain.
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
  // A failed open must reach the caller as exit code 1, not only as a line in the log.
  EXPECT_EQ(run(exe), 1);
  const std::string log_text = logText();
  EXPECT_NE(log_text.find("db_schema.sql: disk file differs from embedded default"), std::string::npos);
  // Only the statement that failed is shown, then the file and SQLite's reason.
  EXPECT_NE(log_text.find("failed to execute sql statement: 1 (21) - SQL logic error\n" + std::string(LOG_CONTINUATION) +
                          "CREATE TABLE broken (;\n"),
            std::string::npos);
  EXPECT_EQ(log_text.find("failed to execute sql statement: 1 (21) - SQL logic error\n" + std::string(LOG_CONTINUATION) +
                          "CREATE TABLE IF NOT EXISTS"),
            std::string::npos);
  EXPECT_NE(log_text.find("failed to execute database schema: " + dbFile() + ": near \";\": syntax error\n"),
            std::string::npos);
  // Neither the opening nor the data script may follow a failed schema.
  EXPECT_EQ(log_text.find("database opened"), std::string::npos);
  EXPECT_EQ(log_text.find("loaded database data"), std::string::npos);
  DbFileReader reader(dbFile());
  ASSERT_TRUE(reader.ok());
  // The first statement of the script was valid, so without the rollback schema_version would be
  // listed here.
  EXPECT_EQ(reader.one("SELECT COUNT(*) FROM sqlite_master"), "0");
}

TEST_F(QuillonRunTest, RefusedDatabaseEndsTheProgramWithAnErrorAndKeepsTheFile) {
  struct Case {
    const char* name;
    // Each case makes its own kind of file. It receives the path when it is called, because the
    // folder is emptied and made anew for every case.
    std::function<void(const std::string&)> make;
    std::string error;
  };
  const Case cases[] = {
      {"newer", [](const std::string& path) { make_file(path, builtin_script_text("db_schema.sql"), {4, 5}); },
       "database file {file} has schema version 5, newer than version 4 of this program: not opened"},
      {"not a database", [](const std::string& path) { write_file(path, random_bytes(11, 4096)); },
       "failed to open database: {file}: file is not a database"},
  };
  for (const Case& c : cases) {
    // Removes the previous case's database, any companions and the log, so the log text searched
    // below can come only from this run.
    std::filesystem::remove_all(appFolder());
    std::filesystem::create_directories(appFolder());
    c.make(dbFile());
    // Read after the file is made and before the program starts, so the last check compares
    // exactly what that run left.
    const std::string before = read_file(dbFile());
    EXPECT_EQ(run(exe_), 1) << c.name;
    EXPECT_NE(logText().find(with_file(c.error, dbFile()) + "\n"), std::string::npos) << c.name << "\n" << logText();
    EXPECT_EQ(logText().find("database opened"), std::string::npos) << c.name;
    EXPECT_TRUE(read_file(dbFile()) == before) << c.name << ": the file was changed";
  }
}

}  // namespace

// Seeded mutations of what the database layer reads from outside: SQL scripts
// (a script file beside the executable replaces the built-in one) and database
// files (damaged on disk). Under the sanitizers this shows that no input reads
// or writes out of bounds; in any build it checks that every failure is
// reported once, with the failing command alone and SQLite's reason, and that
// a file refused at open is left as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ob_test/seeded_random.h"
#include "db_owner_test_util.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_script.h"
#include "ob/core/core_log_limit.h"
#include "ob_test/log_capture.h"

using namespace ob;
using namespace ob_test;

namespace {

using Random = ob_test::SeededRandom;

// SQL structure without parameter marks, so a failing command's report (with
// bound values filled in) is its text as written.
const char kSqlAlphabet[] = "();,'\"-/*\n xyz0123456789ABCDEFGHIJKLMNOPRSTUVWabcdefghijklmnoprstuvw\xc3\xa9";

std::string mutate_text(Random& random, std::string text) {
  const uint32_t edits = 1 + random.below(4);
  for (uint32_t i = 0; i < edits && !text.empty(); ++i) {
    const uint32_t at = random.below(static_cast<uint32_t>(text.size()));
    const char c = kSqlAlphabet[random.below(sizeof(kSqlAlphabet) - 1)];
    switch (random.below(5)) {
      case 0: text[at] = c; break;
      case 1: text.insert(text.begin() + at, c); break;
      case 2: text.erase(at, 1 + random.below(8)); break;
      case 3: text.resize(at); break;
      default: text.insert(at, text.substr(random.below(at + 1), random.below(24))); break;
    }
  }
  return text;
}

const char* const kScriptSeeds[] = {
    "CREATE TABLE IF NOT EXISTS a (x INTEGER PRIMARY KEY, y TEXT DEFAULT 'q;r');\n"
    "-- a comment; with a semicolon\n"
    "INSERT INTO a (y) VALUES ('one'), ('two;three');\n"
    "/* block; comment */ SELECT * FROM a;\n"
    "CREATE INDEX IF NOT EXISTS idx_a_y ON a(y);\n",
    ("CREATE TABLE b (id INTEGER, name TEXT CHECK (name IN ('x', 'y')));\n"
    "INSERT INTO b VALUES (1, 'x');\nINSERT INTO b VALUES (2, 'z');\nUPDATE b SET name = 'y';\n"),
    "CREATE TRIGGER IF NOT EXISTS t AFTER INSERT ON c BEGIN SELECT 1; SELECT 2; END;\nSELECT 3;",
};

// The DB lines at Error among the captured lines.
std::vector<std::string> db_errors(const LogCapture& log) {
  std::vector<std::string> errors;
  for (const std::string& line : log.lines()) {
    const size_t prefix_end = line.find("] ");
    if (prefix_end != std::string::npos && line.find("      DB    Error:") < prefix_end) {
      errors.push_back(log_line_message(line));
    }
  }
  return errors;
}

class DbFuzzTest : public DbOwnerFixture {};

TEST_F(DbFuzzTest, MutatedScriptsReportTheFailingCommandAlone) {
  Random random(0x5eed1u);
  std::vector<std::string> seeds(std::begin(kScriptSeeds), std::end(kScriptSeeds));
  seeds.push_back(builtin_script_text("db_diff_v2.sql"));
  seeds.push_back(builtin_script_text("db_diff_v3.sql"));
  seeds.push_back(builtin_script_text("db_diff_v4.sql"));
  seeds.push_back(builtin_script_text("db_schema.sql").substr(0, 2400));
  int failures = 0;
  for (int i = 0; i < 1500; ++i) {
    const std::string script = mutate_text(random, seeds[random.below(static_cast<uint32_t>(seeds.size()))]);
    DbConnection connection;
    ASSERT_TRUE(connection.openInMemory());
    // Half of the runs find the seeds' tables there already.
    if (random.below(2) == 0) connection.execute("CREATE TABLE a (x, y); CREATE TABLE c (z);");
    log().clear();
    String why;
    const bool ok = db_run_script(connection, String(script.c_str()), why);
    const std::vector<std::string> errors = db_errors(log());
    if (ok) {
      EXPECT_TRUE(string_is_empty(why)) << script;
      EXPECT_TRUE(errors.empty()) << script;
      continue;
    }
    ++failures;
    EXPECT_FALSE(string_is_empty(why)) << script;
    ASSERT_EQ(errors.size(), 1u) << script;
    EXPECT_EQ(errors[0].rfind("failed to execute sql statement: ", 0), 0u) << errors[0];
    const size_t sql_at = errors[0].find('\n');
    ASSERT_NE(sql_at, std::string::npos) << errors[0];
    const std::string command = errors[0].substr(sql_at + 1);
    EXPECT_FALSE(command.empty()) << script;
    // The log shows the script's bytes as its writer escapes them.
    String escaped(script.c_str());
    log_escape_line(escaped, 0);
    const std::string shown = log_line_message(escaped.c_str());
    EXPECT_NE(shown.find(command), std::string::npos) << "not a part of the script: " << command;
    ASSERT_TRUE(connection.close());
  }
  // The mutations reach both outcomes.
  EXPECT_GT(failures, 100);
  EXPECT_LT(failures, 1400);
}

TEST_F(DbFuzzTest, MutatedDatabaseFilesAreOpenedOrRefusedUntouched) {
  std::string good;
  {
    ASSERT_TRUE(db_.open());
    db_.close();
    SchemaContext(false).close();
    good = read_file(dbPath());
    ASSERT_GT(good.size(), 4096u);
  }
  Random random(0xf11e5u);
  int refused = 0;
  for (int i = 0; i < 40; ++i) {
    std::string bytes = good;
    const uint32_t edits = 1 + random.below(8);
    for (uint32_t e = 0; e < edits; ++e) {
      // Mostly the first page: the header and the schema table.
      const uint32_t span = random.below(4) == 0 ? static_cast<uint32_t>(bytes.size()) : 4096u;
      const uint32_t at = random.below(span);
      switch (random.below(4)) {
        case 0: bytes.resize(at); break;
        default: bytes[at] = static_cast<char>(random.next()); break;
      }
      if (bytes.empty()) break;
    }
    std::remove((dbPath() + "-wal").c_str());
    std::remove((dbPath() + "-shm").c_str());
    write_file(dbPath(), bytes);
    log().clear();
    const bool opened = db_.open();
    EXPECT_EQ(db_.isOpen(), opened);
    if (!opened) {
      ++refused;
      EXPECT_GE(log().count_containing(dbPath()), 1u);
      if (log().count_containing("failed to open database: " + dbPath() + ": ") != 0) {
        EXPECT_TRUE(read_file(dbPath()) == bytes) << "a refused file was changed";
      }
    }
    // Whatever happened, no report holds more than one command of the script.
    for (const std::string& error : db_errors(log())) {
      const size_t first = error.find("CREATE ");
      EXPECT_TRUE(first == std::string::npos || error.find("CREATE ", first + 1) == std::string::npos) << error;
    }
    db_.close();
    SchemaContext(false).close();
  }
  EXPECT_GT(refused, 0);
}

}  // namespace

// Connections and statements: opening, the one-command rule, error reports,
// leaked statements, and the safe forms of attach and table lookup.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

using namespace ob;

namespace {

// Each test gets its own fixture object, so home is a separate folder for each one. file() only
// joins a path inside it and creates nothing, which lets a test name a file that must stay
// missing.
class ConnectionTest : public ob_test::ContextFixture {
 protected:
  ob_test::TempHome home;
  std::string file(const char* name) const { return home.path() + "/" + name; }
};

// SQLite itself takes an empty name as a request for a private temporary database, so the refusal
// has to come from DbConnection.
TEST_F(ConnectionTest, EmptyPathFailsQuietlyAndCreatesNothing) {
  ob_test::LogCapture log;
  DbConnection connection;
  EXPECT_FALSE(connection.open(string_t{}));
  EXPECT_FALSE(connection.isOpen());
  EXPECT_TRUE(log.messages().empty());
  // is_empty throws when the folder does not exist, so this line also needs the fixture to have
  // made data.
  EXPECT_TRUE(std::filesystem::is_empty(home.path() + "/data"));
}

TEST_F(ConnectionTest, MissingFolderReportsCannotOpenWithoutOffset) {
  ob_test::LogCapture log;
  DbConnection connection;
  String path(file("no/such/folder/x.sqlite").c_str());
  EXPECT_FALSE(connection.open(path));
  EXPECT_FALSE(connection.isOpen());
  // 14 is SQLITE_CANTOPEN. The -1 is the error offset, which SQLite gives when an error belongs to
  // no place in an SQL text. The wording comes from sqlite3_errstr, so it follows the linked
  // library.
  const std::string expected = "failed to open sql connection: 14 (-1) - " + std::string(sqlite3_errstr(14));
  EXPECT_EQ(log.count(expected), 1u) << (log.messages().empty() ? "" : log.messages()[0]);
}

TEST_F(ConnectionTest, OpenConfiguresWalAndLogsThePath) {
  ob_test::LogCapture log;
  DbConnection connection;
  String path(file("wal.sqlite").c_str());
  ASSERT_TRUE(connection.open(path));
  EXPECT_TRUE(log.has("opened db: " + file("wal.sqlite")));
  DbStatement mode(connection, "PRAGMA journal_mode"_str);
  DbOperation op = mode.operation();
  ASSERT_TRUE(op.step().isValid());
  EXPECT_STREQ(string_cstr(op.columnString(0).value()), "wal");
}

TEST_F(ConnectionTest, OneCommandPerStatement) {
  DbConnection connection;
  ASSERT_TRUE(connection.openInMemory());
  {
    ob_test::LogCapture log;
    // Blanks and bare semicolons after the first command hold no second command, so they must not
    // trip the assertion.
    DbStatement trailing(connection, "SELECT 1;  \n ; "_str);
    EXPECT_TRUE(trailing.isPrepared());
    EXPECT_TRUE(log.asserts().empty());
  }
  ob_test::LogCapture log;
  DbStatement two(connection, "SELECT 1; SELECT 2"_str);
  EXPECT_EQ(log.asserts().size(), 1u);
}

TEST_F(ConnectionTest, SyntaxErrorReportsOffsetAndText) {
  DbConnection connection;
  ASSERT_TRUE(connection.openInMemory());
  ob_test::LogCapture log;
  DbStatement bad(connection, "SELECT id FROMM photos"_str);
  EXPECT_FALSE(bad.isPrepared());
  // The offset 16 points at "photos", not at the misspelled word: SQLite reads FROMM as an alias
  // of id and stumbles on the next token. "SELECT " takes 7 characters, "id " 3 and "FROMM " 6.
  const std::string expected = "failed to prepare sql statement: 1 (16) - " + std::string(sqlite3_errstr(1)) +
                               "\nSELECT id FROMM photos";
  EXPECT_EQ(log.count(expected), 1u) << (log.messages().empty() ? "" : log.messages()[0]);
}

TEST_F(ConnectionTest, CloseRefusesWhileAStatementLives) {
  DbConnection connection;
  ASSERT_TRUE(connection.openInMemory());
  DbStatement statement(connection, "SELECT 42"_str);
  {
    ob_test::LogCapture log;
    // The 5 expected below is SQLITE_BUSY: SQLite does not close a connection that still has an
    // unfinalized statement. The connection has to stay open after the refusal, so that the close
    // further down can succeed.
    EXPECT_FALSE(connection.close());
    EXPECT_TRUE(connection.isOpen());
    EXPECT_EQ(log.count("leaked statement:\nSELECT 42"), 1u);
    EXPECT_EQ(log.count_containing("failed to close sql connection: 5 "), 1u);
  }
  // The statement must go before the connection; only then does the same close() return true.
  EXPECT_TRUE(statement.release());
  EXPECT_TRUE(connection.close());
  EXPECT_FALSE(connection.isOpen());
}

TEST_F(ConnectionTest, AttachTakesNamesLiterally) {
  DbConnection connection;
  String main(file("main.sqlite").c_str());
  ASSERT_TRUE(connection.open(main));
  // A quote in the file name and in the schema name must not end the literal.
  const std::string name = file("it's.sqlite");
  String path(name.c_str());
  ASSERT_TRUE(connection.attach(path, "other \"db\""_str));
  // Within a quoted SQL identifier a quote is written twice, so this names the schema other "db"
  // exactly as attach received it.
  ASSERT_TRUE(connection.execute("CREATE TABLE \"other \"\"db\"\"\".t (x INTEGER)"));
  EXPECT_TRUE(std::filesystem::exists(name));
}

TEST_F(ConnectionTest, TableExistsBindsTheName) {
  DbConnection connection;
  ASSERT_TRUE(connection.openInMemory());
  ASSERT_TRUE(connection.execute("CREATE TABLE photos (id INTEGER PRIMARY KEY)"));
  EXPECT_TRUE(connection.tableExists("photos"_str));
  EXPECT_FALSE(connection.tableExists("cameras"_str));
  // Pasted into the SQL this would match every table.
  EXPECT_FALSE(connection.tableExists("x' OR '1'='1"_str));
}

// A reader beside the writer: it reads the last commit while the writer holds
// a write transaction open (WAL), never sees the uncommitted rows, refuses to
// write, and fails on a file that does not exist instead of creating it.
TEST_F(ConnectionTest, ReadOnlyReadsCommittedRowsBesideAWriter) {
  DbConnection writer;
  String path(file("shared.sqlite").c_str());
  ASSERT_TRUE(writer.open(path));
  ASSERT_TRUE(writer.execute("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1), (2)"));
  DbConnection reader;
  ASSERT_TRUE(reader.openReadOnly(path));
  // Returns -1 on failure, which no count can be. The statement lives only for one call, so each
  // call reads from a new snapshot; one kept open in mid-read would go on showing the old count
  // after the commit.
  auto count = [&] {
    DbStatement st(reader, "SELECT count(*) FROM t"_str);
    DbOperation op = st.operation();
    const Result<DbOperation::State> state = op.step();
    return state.isValid() && state.value() == DbOperation::Row ? op.columnInt(0).value() : -1;
  };
  // BEGIN IMMEDIATE takes the write lock at once, and the third row stays uncommitted until the
  // COMMIT below, so the reader counts 2 first and 3 afterwards.
  ASSERT_TRUE(writer.execute("BEGIN IMMEDIATE; INSERT INTO t VALUES (3)"));
  EXPECT_EQ(count(), 2);
  ASSERT_TRUE(writer.execute("COMMIT"));
  EXPECT_EQ(count(), 3);
  {
    ob_test::LogCapture log;
    EXPECT_FALSE(reader.execute("INSERT INTO t VALUES (4)"));
    EXPECT_EQ(log.count_containing("failed to execute sql statement"), 1u);
  }
  EXPECT_EQ(count(), 3);
  ob_test::LogCapture log;
  DbConnection missing;
  String nowhere(file("missing.sqlite").c_str());
  EXPECT_FALSE(missing.openReadOnly(nowhere));
  EXPECT_FALSE(std::filesystem::exists(file("missing.sqlite")));
}

}  // namespace

// Which row changes a connection announces: exactly those of transactions that
// really committed, however the statements ran (one multi-command text, single
// operations, explicit transactions), and nothing of a file once its connection
// has closed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_radio.h"
#include "ob/db/db_statement.h"
#include "ob/db/db_transaction.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

using namespace ob;

namespace {

// These numbers are what SetUp registers and subscribes with. Heard::add turns them back into
// names and calls anything other than kItems "owners", so a third table needs a branch there as
// well.
constexpr uint32_t kOwners = 0;
constexpr uint32_t kItems = 1;

// The UNIQUE names give the cases a statement that fails halfway. The deferred reference is
// checked at COMMIT and not at the insert, which lets a transaction fill up normally and then be
// refused. Tests that rely on it switch foreign_keys on for their own connection.
const char* const kSchema =
    "CREATE TABLE owners (id INTEGER PRIMARY KEY, name TEXT UNIQUE);"
    "CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT UNIQUE,"
    " owner_id INTEGER REFERENCES owners(id) DEFERRABLE INITIALLY DEFERRED);";

// Every announced row as "insert items 3", in delivery order.
class Heard : public DbListener {
 public:
  void onInsert(uint32_t table, const std::vector<int64_t>& rows) override { add("insert", table, rows); }
  void onUpdate(uint32_t table, const std::vector<int64_t>& rows) override { add("update", table, rows); }
  void onDelete(uint32_t table, const std::vector<int64_t>& rows) override { add("delete", table, rows); }
  std::vector<std::string> rows;

 private:
  // One callback can carry several row ids, and each becomes an entry of its own: ids 30 and 31
  // inserted into items give "insert items 30" and "insert items 31". The tests therefore compare
  // rows and their order, not how they were grouped into calls.
  void add(const char* kind, uint32_t table, const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
      rows.push_back(std::string(kind) + (table == kItems ? " items " : " owners ") + std::to_string(id));
    }
  }
};

using Rows = std::vector<std::string>;

class ChangeCommitTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    radio.attach();
    DbRadio::registerTable(kOwners, "owners"_str);
    DbRadio::registerTable(kItems, "items"_str);
    // The same listener serves both tables, so a single list keeps the delivery order across them,
    // as in "insert items 1" followed by "insert owners 99".
    radio.addListener(&heard, kOwners);
    radio.addListener(&heard, kItems);
  }
  void TearDown() override {
    // The radio was given a pointer to heard, and heard is destroyed before radio because it is
    // declared after it. Removing the listener here keeps that pointer from outliving its object.
    radio.removeListener(&heard);
    radio.detach();
    ContextFixture::TearDown();
  }

  // A new file with the test schema, open on the connection.
  void openNew(DbConnection& connection, const char* name) {
    // A name can be used only once within a test, since the CREATE TABLE commands of kSchema fail
    // on a file that already has the tables. A second connection to the same file goes through
    // openExisting.
    String path((home.path() + "/" + name).c_str());
    ASSERT_TRUE(connection.open(path));
    ASSERT_TRUE(connection.execute(kSchema));
  }
  void openExisting(DbConnection& connection, const char* name) {
    String path((home.path() + "/" + name).c_str());
    ASSERT_TRUE(connection.open(path));
  }

  // Dispatches and returns what was announced since the last call.
  Rows announced() {
    // Clearing before the dispatch limits the result to what this call delivers. Tests also call
    // this and ignore the result, just to empty the queue before the part they measure.
    heard.rows.clear();
    radio.dispatch();
    return heard.rows;
  }

  ob_test::TempHome home;
  DbRadio radio;
  Heard heard;
};

// One prepared statement run to its end; false when it failed.
bool run_statement(DbConnection& connection, const char* sql) {
  // Takes a single command; texts with several go through connection.execute. A failed prepare and
  // a failed run both give false. The operation and the statement end with this function, so
  // neither is still active when a later step commits.
  DbStatement statement(connection, String(sql));
  if (!statement.isPrepared()) return false;
  DbOperation op = statement.operation();
  return op.run();
}

// The kind selects the path: Execute hands the whole text to the connection, Statement prepares it
// through run_statement. The succeeds flag is for the step as a whole, so it is false when the
// first command of a text worked and a later one failed.
struct Step {
  enum Kind { Execute, Statement } kind;
  const char* sql;
  bool succeeds;
};

// The expected rows cover all steps together, in delivery order, because announcements are
// collected once after the last step.
struct Case {
  const char* name;
  std::vector<Step> steps;
  Rows expected;
};

TEST_F(ChangeCommitTest, OnlyCommittedRowsAreAnnounced) {
  // In the second case owner 5 is inserted and updated, each command committing by itself. Item 7
  // goes in, item 8 repeats the name 'x', and SQLite undoes the whole statement, 7 included; the
  // 'never' command does not run. Two owner rows remain. OR FAIL differs: 30 and 31 stay when 32
  // repeats 'p', so the COMMIT announces both. Where 10 was undone, the DELETE of id 10 finds no
  // row and adds nothing.
  const std::vector<Case> cases = {
      {"a committed row stays announced when a later command of the same text fails",
       {{Step::Execute, "INSERT INTO items (name) VALUES ('a'); INSERT INTO items (name) VALUES ('a')", false}},
       {"insert items 1"}},
      {"every command before the failing one counts, the failing one does not",
       {{Step::Execute,
         "INSERT INTO owners (id, name) VALUES (5, 'o'); UPDATE owners SET name = 'p' WHERE id = 5;"
         "INSERT INTO items (id, name) VALUES (7, 'x'), (8, 'x'); INSERT INTO items (name) VALUES ('never')",
         false}},
       {"insert owners 5", "update owners 5"}},
      {"a failed autocommit statement takes only its own rows",
       {{Step::Statement, "INSERT INTO items (id, name) VALUES (3, 'a')", true},
        {Step::Statement, "INSERT INTO items (id, name) VALUES (4, 'b'), (5, 'a')", false}},
       {"insert items 3"}},
      {"rows undone by a failed command inside a committed transaction are not announced",
       {{Step::Execute, "BEGIN IMMEDIATE", true},
        {Step::Execute, "INSERT INTO items (id, name) VALUES (10, 'x'), (11, 'x')", false},
        {Step::Execute, "INSERT INTO items (id, name) VALUES (20, 'y')", true},
        {Step::Execute, "COMMIT", true}},
       {"insert items 20"}},
      {"the same with prepared statements, after a statement that changed a row",
       {{Step::Execute, "BEGIN IMMEDIATE", true},
        {Step::Statement, "INSERT INTO owners (id, name) VALUES (1, 'o')", true},
        {Step::Statement, "INSERT INTO items (id, name) VALUES (10, 'x'), (11, 'x')", false},
        {Step::Statement, "DELETE FROM items WHERE id = 10", true},
        {Step::Statement, "INSERT INTO items (id, name) VALUES (20, 'y') RETURNING id", true},
        {Step::Execute, "COMMIT", true}},
       {"insert owners 1", "insert items 20"}},
      {"rows kept by a statement that fails under OR FAIL are announced with the commit",
       {{Step::Execute, "BEGIN IMMEDIATE", true},
        {Step::Statement, "INSERT OR FAIL INTO items (id, name) VALUES (30, 'p'), (31, 'q'), (32, 'p')", false},
        {Step::Execute, "COMMIT", true}},
       {"insert items 30", "insert items 31"}},
      {"a transaction inside one text, with a failing command after its commit",
       {{Step::Execute,
         "BEGIN; INSERT INTO items (id, name) VALUES (1, 'a'); COMMIT; INSERT INTO items (id, name) VALUES (1, 'b')",
         false}},
       {"insert items 1"}},
      {"a rolled-back transaction announces nothing",
       {{Step::Execute, "BEGIN IMMEDIATE; INSERT INTO items (name) VALUES ('a'); UPDATE items SET name = 'b'", true},
        {Step::Statement, "DELETE FROM items", true},
        {Step::Execute, "ROLLBACK", true},
        {Step::Statement, "INSERT INTO owners (id, name) VALUES (2, 'after')", true}},
       {"insert owners 2"}},
      {"a COMMIT refused by a deferred foreign key announces nothing, then or later",
       {{Step::Execute, "PRAGMA foreign_keys=ON", true},
        {Step::Execute, "BEGIN IMMEDIATE; INSERT INTO items (id, name, owner_id) VALUES (1, 'a', 99)", true},
        {Step::Execute, "COMMIT", false},
        {Step::Execute, "ROLLBACK", true},
        {Step::Statement, "INSERT INTO owners (id, name) VALUES (2, 'after')", true}},
       {"insert owners 2"}},
      {"a COMMIT that succeeds once the foreign key is satisfied announces every row once",
       {{Step::Execute, "PRAGMA foreign_keys=ON", true},
        {Step::Execute, "BEGIN IMMEDIATE; INSERT INTO items (id, name, owner_id) VALUES (1, 'a', 99)", true},
        {Step::Execute, "COMMIT", false},
        {Step::Statement, "INSERT INTO owners (id, name) VALUES (99, 'late')", true},
        {Step::Execute, "COMMIT", true}},
       {"insert items 1", "insert owners 99"}},
  };

  int fileNumber = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new connection and file for each case let automatic ids start at 1 again, and keep
    // foreign_keys, a setting of the connection, from reaching the next case.
    DbConnection connection;
    const std::string file = "case" + std::to_string(++fileNumber) + ".sqlite";
    openNew(connection, file.c_str());
    // Creating the schema must announce nothing, and the queue must be empty here, or rows of an
    // earlier case would be counted in this one.
    ASSERT_TRUE(announced().empty());
    ob_test::LogCapture quiet;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.sql);
      const bool ok =
          step.kind == Step::Execute ? connection.execute(step.sql) : run_statement(connection, step.sql);
      // A mismatch is recorded without stopping, so the closing ROLLBACK or COMMIT of the case
      // still runs.
      EXPECT_EQ(ok, step.succeeds);
    }
    // Has to come before the close, which drops whatever the connection still has queued.
    EXPECT_EQ(announced(), c.expected);
    EXPECT_TRUE(connection.close());
  }
}

TEST_F(ChangeCommitTest, TransactionObjectsAnnounceOnlyWhatTheyCommit) {
  DbConnection connection;
  openNew(connection, "tr.sqlite");
  announced();
  ob_test::LogCapture quiet;
  // NULLIF turns owner 0 into NULL, which a foreign key accepts, while 42 stays 42 and needs a
  // matching owner. One prepared statement serves all the transactions below.
  DbStatement insert(connection, "INSERT INTO items (name, owner_id) VALUES (?1, NULLIF(?2, 0))"_str);
  auto insert_item = [&](DbTransaction& tr, const char* name, int owner) {
    DbOperation op = insert.operation();
    op.bindText(1, String(name));
    op.bindInt(2, owner);
    return tr.run(op);
  };
  {
    DbTransaction tr = connection.transaction();
    EXPECT_TRUE(insert_item(tr, "a", 0));
    EXPECT_TRUE(tr.rollback());
  }
  {
    // Leaving the block without a commit has to undo the insert and end the transaction, otherwise
    // "b" would be announced or the next transaction could not begin.
    DbTransaction tr = connection.transaction();
    EXPECT_TRUE(insert_item(tr, "b", 0));
  }  // never committed
  EXPECT_TRUE(announced().empty());

  EXPECT_TRUE(connection.execute("PRAGMA foreign_keys=ON"));
  {
    DbTransaction tr = connection.transaction();
    EXPECT_TRUE(insert_item(tr, "c", 42));  // no owner 42: refused at COMMIT
    EXPECT_FALSE(tr.commit());
  }
  EXPECT_TRUE(announced().empty());
  // The capture spans the whole test, so a count of one also shows that the explicit rollback and
  // the abandoned transaction did not log this message.
  EXPECT_EQ(quiet.count_containing("failed to commit sql transaction, rolling back: 787 ("), 1u);

  {
    DbTransaction tr = connection.transaction();
    EXPECT_TRUE(insert_item(tr, "d", 0));
    EXPECT_TRUE(tr.commit());
  }
  // The id is 1 because the inserts of "a", "b" and "c" were all undone and the table was still
  // empty. It also shows that the connection is usable after a refused commit.
  EXPECT_EQ(announced(), (Rows{"insert items 1"}));
}

// A reader holding its lock on a file with a rollback journal makes the writer's
// COMMIT fail with SQLITE_BUSY: SQLite has already called the commit hook then,
// and the transaction stays open. The reader is a bare handle, so that opening it
// does not turn the file back to the WAL journal.
class BusyCommitTest : public ChangeCommitTest {
 protected:
  void SetUp() override {
    ChangeCommitTest::SetUp();
    openNew(writer, "busy.sqlite");
    // With a rollback journal the writer needs the file to itself at COMMIT, so a reader can block
    // it; under WAL the two would not collide.
    ASSERT_TRUE(writer.execute("PRAGMA journal_mode=DELETE"));
    sqlite3_busy_timeout(writer.sqldb(), 0);  // fail at once instead of waiting
    const std::string path = home.path() + "/busy.sqlite";
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // BEGIN alone takes no lock. The SELECT takes the shared one, and the open transaction holds
    // it until releaseReader. This follows the schema and journal changes, which the lock would
    // block.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM items;", nullptr, nullptr, nullptr), SQLITE_OK);
    announced();
  }
  void TearDown() override {
    // Closing the handle also ends its read transaction if the test never released it. A null
    // handle, left by a set-up that stopped early, is accepted by SQLite.
    sqlite3_close(reader);
    writer.close();
    ChangeCommitTest::TearDown();
  }
  void releaseReader() { ASSERT_EQ(sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); }

  DbConnection writer;
  sqlite3* reader = nullptr;
};

TEST_F(BusyCommitTest, RefusedCommitAnnouncesNothing) {
  ob_test::LogCapture log;
  {
    DbTransaction tr = writer.transaction();
    ASSERT_TRUE(tr.isOpen());
    DbStatement insert(writer, "INSERT INTO items (name) VALUES ('a')"_str);
    DbOperation op = insert.operation();
    EXPECT_TRUE(tr.run(op));
    // The insert passes beside the reader, since only the COMMIT needs the exclusive lock. The
    // refused commit rolls back, so the later insert of owner 3 must not bring the item along.
    EXPECT_FALSE(tr.commit());
  }
  EXPECT_EQ(log.count_containing("failed to commit sql transaction, rolling back: 5 ("), 1u);
  EXPECT_TRUE(announced().empty());
  releaseReader();
  EXPECT_TRUE(writer.execute("INSERT INTO owners (id, name) VALUES (3, 'after')"));
  EXPECT_EQ(announced(), (Rows{"insert owners 3"}));
}

TEST_F(BusyCommitTest, RetriedCommitAnnouncesOnceWhenItSucceeds) {
  ob_test::LogCapture quiet;
  // Plain SQL is used because DbTransaction rolls back when its commit fails, while a bare COMMIT
  // refused as busy leaves the transaction open for another try.
  ASSERT_TRUE(writer.execute("BEGIN IMMEDIATE; INSERT INTO items (id, name) VALUES (4, 'a')"));
  EXPECT_FALSE(writer.execute("COMMIT"));
  EXPECT_TRUE(announced().empty());  // the transaction is still open
  // A second refusal checks that attempts do not add up: after two failures and one success, item
  // 4 must appear once.
  EXPECT_FALSE(writer.execute("COMMIT"));
  EXPECT_TRUE(announced().empty());
  releaseReader();
  EXPECT_TRUE(writer.execute("COMMIT"));
  EXPECT_EQ(announced(), (Rows{"insert items 4"}));
}

TEST_F(ChangeCommitTest, ClosingForgetsWhatTheConnectionQueuedOnThisThread) {
  DbConnection connection;
  openNew(connection, "first.sqlite");
  announced();
  EXPECT_TRUE(connection.execute("INSERT INTO items (id, name) VALUES (7, 'old file')"));
  // The row is committed but not yet dispatched, so the close that follows has something to
  // forget.
  ASSERT_EQ(radio.queued(), 1u);
  EXPECT_TRUE(connection.close());
  EXPECT_EQ(radio.queued(), 0u);

  // The same connection object is opened again on another file; item 7 of the first file must not
  // appear among its announcements.
  openNew(connection, "second.sqlite");
  EXPECT_TRUE(connection.execute("INSERT INTO items (id, name) VALUES (1, 'new file')"));
  EXPECT_EQ(announced(), (Rows{"insert items 1"}));
}

TEST_F(ChangeCommitTest, ClosingKeepsWhatOtherConnectionsQueued) {
  DbConnection closing, staying;
  openNew(closing, "shared.sqlite");
  openExisting(staying, "shared.sqlite");
  announced();
  // The writes alternate so that the closing connection's rows 1 and 3 surround row 2 in the
  // queue. Both connections share the file and table, so only the connection that queued a row can
  // decide what is dropped.
  EXPECT_TRUE(closing.execute("INSERT INTO items (id, name) VALUES (1, 'a')"));
  EXPECT_TRUE(staying.execute("INSERT INTO items (id, name) VALUES (2, 'b')"));
  EXPECT_TRUE(closing.execute("INSERT INTO items (id, name) VALUES (3, 'c')"));
  EXPECT_TRUE(closing.close());
  EXPECT_EQ(announced(), (Rows{"insert items 2"}));
}

}  // namespace

// The commit count lets a reader skip work when nothing changed: reads and
// rolled-back or refused writes leave it alone, and every committed write
// raises it by the time the committing call returns, truncating deletes too
// (SQLite's update hook does not see those rows).
TEST_F(ChangeCommitTest, CommitGenerationCountsOnlyCompletedWrites) {
  DbConnection connection;
  openNew(connection, "generation.sqlite");
  ob_test::LogCapture quiet;
  struct GenerationCase {
    Step::Kind kind;
    const char* sql;
    bool succeeds;
    bool raises;
  };
  // The order matters, as the cases share one connection and its data. The first 'a' makes the
  // later insert of 'a' fail, and the insert of 'b' raises nothing until the COMMIT after it. The
  // last case commits a transaction that only read, which must not count.
  const std::vector<GenerationCase> cases = {
      {Step::Execute, "SELECT COUNT(*) FROM items", true, false},
      {Step::Statement, "INSERT INTO items (name) VALUES ('a')", true, true},
      {Step::Statement, "SELECT name FROM items", true, false},
      {Step::Execute, "BEGIN IMMEDIATE", true, false},
      {Step::Execute, "INSERT INTO items (name) VALUES ('b')", true, false},
      {Step::Execute, "COMMIT", true, true},
      {Step::Execute, "BEGIN IMMEDIATE; INSERT INTO items (name) VALUES ('c'); ROLLBACK", true, false},
      {Step::Execute, "INSERT INTO items (name) VALUES ('a')", false, false},
      {Step::Statement, "DELETE FROM items", true, true},
      {Step::Execute, "BEGIN; SELECT * FROM owners; COMMIT", true, false},
  };
  for (const GenerationCase& c : cases) {
    SCOPED_TRACE(c.sql);
    // The count is static and not tied to this connection, so each case compares it with the value
    // just before its own command instead of a fixed number.
    const uint64_t before = DbConnection::commitGeneration();
    const bool ok = c.kind == Step::Execute ? connection.execute(c.sql) : run_statement(connection, c.sql);
    EXPECT_EQ(ok, c.succeeds);
    // Tests only whether the count moved, not by how much.
    EXPECT_EQ(DbConnection::commitGeneration() != before, c.raises);
  }
  EXPECT_TRUE(connection.close());
}

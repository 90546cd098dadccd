// Operations, results and transactions on one connection.
#include <gtest/gtest.h>

#include <string>

#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/db_transaction.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

using namespace ob;

namespace {

// Tests how operations run, fail and report, alone and inside transactions, on an in-memory
// database with one table. A statement is prepared on the connection, hands out an operation, and
// that operation is bound and then run directly or through a transaction's run(). rows()
// afterwards shows what was really stored. The UNIQUE constraint on name gives the tests a simple
// way to make a step fail.
class OperationTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    ASSERT_TRUE(db.openInMemory());
    ASSERT_TRUE(db.execute("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE NOT NULL, n INTEGER)"));
  }
  void TearDown() override {
    // Both statements were prepared on db, so they are released while it is still open.
    insert.release();
    count.release();
    db.close();
    ContextFixture::TearDown();
  }

  // Prepares the count on first use and reuses it afterwards. It runs on the same connection as
  // the tests, so it also counts rows of a transaction that is still open. A failed step gives -1,
  // which no real count can equal.
  int64_t rows() {
    if (!count.isPrepared()) count.prepare(db, "SELECT COUNT(*) FROM t"_str);
    DbOperation op = count.operation();
    if (!op.step().isValid()) return -1;
    return op.columnInt64(0).value();
  }

  // Declared before the statements, so it is destroyed after them.
  DbConnection db;
  DbStatement insert;
  DbStatement count;
};

TEST_F(OperationTest, InsertReturningLeavesTheNewId) {
  insert.prepare(db, "INSERT INTO t (name) VALUES (?1) RETURNING id"_str);
  DbTransaction tr = db.transaction();
  int64_t ids[2] = {};
  for (int i = 0; i < 2; ++i) {
    // Each pass takes a new operation, because a finished one refuses to step again.
    DbOperation op = insert.operation();
    ASSERT_TRUE(op.bindText(1, i == 0 ? "a"_str : "b"_str));
    ASSERT_TRUE(tr.run(op));
    ids[i] = op.rowId();
  }
  EXPECT_TRUE(tr.commit());
  EXPECT_EQ(ids[0], 1);
  EXPECT_EQ(ids[1], 2);

  // A read-only statement never sets the row id, even with an "id" column.
  DbStatement select(db, "SELECT id FROM t"_str);
  DbOperation op = select.operation();
  ASSERT_TRUE(op.step().isValid());
  EXPECT_EQ(op.columnInt64(0).value(), 1);
  EXPECT_EQ(op.rowId(), -1);
}

TEST_F(OperationTest, NoRowsIsADoneAndTheOperationIsReset) {
  DbStatement select(db, "SELECT id FROM t"_str);
  DbOperation op = select.operation();
  const Result<DbOperation::State> state = op.step();
  // Finding no row is a valid result with the state Done; an invalid result is kept for failures.
  ASSERT_TRUE(state.isValid());
  EXPECT_EQ(state.value(), DbOperation::Done);
  EXPECT_EQ(op.phase(), DbOperation::None);
}

TEST_F(OperationTest, FinishedOperationDoesNotRunAgain) {
  // The random name differs on each run, so UNIQUE would not stop a second insert and the row
  // count would reveal it.
  insert.prepare(db, "INSERT INTO t (name) VALUES (hex(randomblob(8)))"_str);
  DbOperation op = insert.operation();
  EXPECT_TRUE(op.run());
  ob_test::LogCapture log;
  EXPECT_FALSE(op.step().isValid());  // would insert a second row otherwise
  EXPECT_TRUE(log.has_assert("m_state != None"));
  EXPECT_EQ(rows(), 1);
}

TEST_F(OperationTest, FailedBindIsReportedOnceAndStopsTheOperation) {
  insert.prepare(db, "INSERT INTO t (name) VALUES (?1)"_str);
  ob_test::LogCapture log;
  DbOperation op = insert.operation();
  EXPECT_FALSE(op.bindText(7, "x"_str));  // no parameter 7
  EXPECT_EQ(log.count_containing("failed to bind sql parameter 7, str, x: 25 "), 1u);
  // Parameter 1 exists, but the operation has already failed, so this bind and the step after it
  // are refused. Neither logs again, which keeps the total at one message.
  EXPECT_FALSE(op.bindText(1, "y"_str));
  EXPECT_FALSE(op.step().isValid());
  EXPECT_EQ(log.messages().size(), 1u);
  EXPECT_EQ(rows(), 0);
}

TEST_F(OperationTest, ColumnReads) {
  // 3000000000 lies above the int32 maximum of 2147483647 but below the uint32 maximum of
  // 4294967295, so of the three integer reads just columnInt cannot hold it.
  ASSERT_TRUE(db.execute("INSERT INTO t (name, n) VALUES ('a', NULL), ('b', 3000000000)"));
  DbStatement select(db, "SELECT name, n, NULL FROM t ORDER BY id"_str);
  DbOperation op = select.operation();
  ASSERT_TRUE(op.step().isValid());
  ob_test::LogCapture log;
  EXPECT_FALSE(op.columnInt(5).isValid());  // out of range: invalid, silent
  EXPECT_FALSE(op.columnString(-1).isValid());
  // A NULL column is a valid read that gives empty text, or 0 for an integer, unlike an index out
  // of range.
  const Result<String> null_text = op.columnString(2);
  EXPECT_TRUE(null_text.isValid());
  EXPECT_STREQ(string_cstr(null_text.value()), "");
  EXPECT_EQ(op.columnInt(1).value(), 0);
  EXPECT_TRUE(log.messages().empty());
  EXPECT_TRUE(log.asserts().empty());

  ASSERT_TRUE(op.step().isValid());
  EXPECT_EQ(op.columnInt64(1).value(), 3000000000LL);
  EXPECT_EQ(op.columnUInt(1).value(), 3000000000u);
  op.columnInt(1);  // beyond int32: asserted, then truncated
  EXPECT_EQ(log.asserts().size(), 1u);
}

TEST_F(OperationTest, TransactionStopsAtTheFirstFailureAndKeepsNothing) {
  insert.prepare(db, "INSERT INTO t (name) VALUES (?1)"_str);
  ob_test::LogCapture log;
  {
    DbTransaction tr = db.transaction();
    const char* names[] = {"a", "a", "c"};  // the second breaks UNIQUE
    bool results[3] = {};
    for (int i = 0; i < 3; ++i) {
      DbOperation op = insert.operation();
      String name(names[i]);
      op.bindText(1, name);
      // The third name would be accepted on its own. It is refused because the second failure has
      // already put the transaction in the Failed phase.
      results[i] = tr.run(op);
    }
    EXPECT_TRUE(results[0]);
    EXPECT_FALSE(results[1]);
    EXPECT_FALSE(results[2]);
    EXPECT_EQ(tr.phase(), DbTransaction::Failed);
    EXPECT_FALSE(tr.commit());
  }
  // The first insert succeeded, yet it is gone too: the block has ended and the whole transaction
  // was rolled back.
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(log.count_containing("failed to step sql statement: 2067 (-1) - "), 1u);
  EXPECT_EQ(log.count("sql transaction failed, rolling back"), 1u);
}

TEST_F(OperationTest, UncommittedTransactionRollsBackAtScopeEnd) {
  insert.prepare(db, "INSERT INTO t (name) VALUES (?1)"_str);
  {
    DbTransaction tr = db.transaction();
    // Declared after tr, so it is destroyed before tr rolls back at the end of the block.
    DbOperation op = insert.operation();
    op.bindText(1, "a"_str);
    EXPECT_TRUE(tr.run(op));
  }
  EXPECT_EQ(rows(), 0);
  {
    DbTransaction tr = db.transaction();
    DbOperation op = insert.operation();
    // The same name as in the first block. UNIQUE would reject it if that insert had survived.
    op.bindText(1, "a"_str);
    EXPECT_TRUE(tr.run(op));
    EXPECT_TRUE(tr.commit());
    EXPECT_EQ(tr.phase(), DbTransaction::None);
  }
  EXPECT_EQ(rows(), 1);
}

TEST_F(OperationTest, ATransactionInsideAnotherIsASavepointOfIt) {
  insert.prepare(db, "INSERT INTO t (name) VALUES (?1)"_str);
  DbTransaction first = db.transaction();
  EXPECT_FALSE(first.isNested());
  for (const char* name : {"kept", "dropped"}) {
    DbTransaction second = db.transaction();
    EXPECT_TRUE(second.isNested());
    DbOperation op = insert.operation();
    op.bindText(1, String(name));
    EXPECT_TRUE(second.run(op));
    // "dropped" is not committed, so its row is undone when second goes out of scope, while "kept"
    // stays in the outer transaction.
    if (std::string(name) == "kept") {
      EXPECT_TRUE(second.commit());
    }
  }
  // Neither the inner commit nor the inner rollback ends the outer transaction.
  EXPECT_TRUE(first.isOpen());
  EXPECT_EQ(rows(), 1);
  EXPECT_TRUE(first.rollback());
  EXPECT_EQ(rows(), 0);  // the outer rollback takes the released savepoint too
}

}  // namespace

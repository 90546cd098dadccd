#pragma once
// Shared by the per-table query tests: the schema on a temporary database file
// (DbFileFixture), raw SQL for setting up rows the typed writes cannot make and
// for checking what they stored, and the count of prepared statements (a typed
// read with an invalid key must not prepare its statement).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "db_test_util.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"

namespace ob_test {

class QueryFixture : public DbFileFixture {
 protected:
  ob::SchemaContext& db() { return schema_; }

  // Runs SQL as it is (several commands allowed).
  void exec(const std::string& sql) { ASSERT_TRUE(schema_.connection().execute(sql.c_str())) << sql; }

  // The first row's columns as texts joined by "|" (NULL reads as ""), or
  // "<none>" when there is no row.
  std::string query(const std::string& sql) {
    ob::DbStatement statement(schema_.connection(), String(sql.c_str()));
    ob::DbOperation op = statement.operation();
    const ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != ob::DbOperation::Row) return "<none>";
    std::string out;
    for (int i = 0; i < op.columnCount(); ++i) {
      if (i > 0) out += "|";
      out += string_cstr(op.columnString(i).value());
    }
    return out;
  }

  // Statements prepared on the thread's connection.
  int preparedStatements() {
    int count = 0;
    sqlite3* db = schema_.connection().sqldb();
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st != nullptr; st = sqlite3_next_stmt(db, st)) ++count;
    return count;
  }

  // Runs writes in one transaction of their own and commits it; returns what
  // the writes returned.
  template <class F>
  auto write(F&& writes) {
    ob::DbTransaction tr = schema_.beginTransaction();
    auto result = writes(tr);
    EXPECT_TRUE(tr.commit());
    return result;
  }

 private:
  ob::SchemaContext schema_{false};  // the fixture opened the thread's block
};

}  // namespace ob_test

#pragma once
// DbStatement: one prepared SQL statement (exactly one command) on one
// connection. The per-query statement classes of the schema derive from it and
// add only their SQL text. Statements are prepared once and stepped many times,
// each execution through one DbOperation (db_operation.h).
#include <cstdint>

#include "ob/core/core_string.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ob {

class DbConnection;
class DbOperation;

class DbStatement {
 public:
  DbStatement();
  // Prepares at once; test isPrepared() for the outcome.
  DbStatement(DbConnection& connection, const string_t& sql);
  DbStatement(const DbStatement&) = delete;
  DbStatement& operator=(const DbStatement&) = delete;
  virtual ~DbStatement();  // release()

  // Releases what was prepared before, then prepares sql on the connection.
  // Logs "failed to prepare sql statement" (with the error offset) on failure.
  bool prepare(DbConnection& connection, const string_t& sql);
  // Finalises the statement and forgets its SQL. False when finalising reported
  // an error (the handle is gone either way).
  bool release();

  // One execution of this statement (at most one alive at a time).
  DbOperation operation();

  bool isPrepared() const { return m_sqlst != nullptr; }
  bool isReadOnly() const { return m_readOnly; }
  const string_t& sql() const { return m_sql; }
  DbConnection* connection() const { return m_connection; }
  sqlite3* sqldb() const { return m_sqldb; }
  sqlite3_stmt* sqlst() const { return m_sqlst; }

  // Bookkeeping of DbOperation.
  void operationIn();
  void operationOut();

 private:
  DbConnection* m_connection = nullptr;
  sqlite3* m_sqldb = nullptr;
  sqlite3_stmt* m_sqlst = nullptr;
  String m_sql;
  bool m_readOnly = false;
  uint32_t m_numOps = 0;
};

}  // namespace ob

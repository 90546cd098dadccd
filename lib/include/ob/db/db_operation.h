#pragma once
// DbOperation: one synchronous execution of a prepared statement on the calling
// thread — bind parameters (numbered from 1), step, read columns (numbered from
// 0), reset. Lives in the caller's storage; the per-table operation classes
// derive from it and add typed binding and reading.
//
// Order of a read: statement.operation(), bind, step until Done or an invalid
// result, reading columns after each Row. An operation runs once; the next
// execution uses a new operation on the same statement.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/db/db_result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ob {

class DbConnection;
class DbStatement;

class DbOperation {
 public:
  enum Phase : uint32_t { None = 0, Bind = 1, Step = 2, Error = 3 };
  enum State : uint32_t { Done = 0, Row = 1 };

  explicit DbOperation(DbStatement& statement);
  DbOperation(const DbOperation&) = delete;
  DbOperation& operator=(const DbOperation&) = delete;
  virtual ~DbOperation();  // reset(), then frees the statement for the next one

  // Binding: false (and phase Error) when SQLite refuses, logged with the index
  // and the value; silently false once in Error.
  bool bindBool(int index, bool value);
  bool bindInt(int index, int32_t value);
  bool bindUInt(int index, uint32_t value);
  bool bindInt64(int index, int64_t value);
  bool bindUInt64(int index, uint64_t value);  // asserts it fits a signed 64-bit
  bool bindFloat(int index, float value);
  bool bindDouble(int index, double value);
  bool bindText(int index, const string_t& value);  // SQLite copies the text

  // One step: a valid Row (columns readable) or a valid Done (finished and
  // reset); invalid after a failure (logged with the statement as it ran).
  Result<State> step();
  // Steps to the end, passing rows over; false on failure.
  bool run();
  bool reset();

  // Column reads after a Row; an index out of range gives an invalid result.
  // NULL reads as 0, 0.0 or the empty string.
  Result<bool> columnBool(int index) const;
  Result<int> columnInt(int index) const;
  Result<unsigned> columnUInt(int index) const;
  Result<int64_t> columnInt64(int index) const;
  Result<uint64_t> columnUInt64(int index) const;
  Result<float> columnFloat(int index) const;
  Result<double> columnDouble(int index) const;
  Result<String> columnString(int index) const;

  // The id a writing statement returned (its "id" or "rowid" column); -1 until
  // one is seen.
  int64_t rowId() const { return m_rowId; }
  Phase phase() const { return m_state; }
  int columnCount() const { return m_columnCount; }

 private:
  bool bindCheck() const;
  // A bind that failed (already reported) puts the operation in Error.
  bool bindDone(bool failed);
  bool columnCheck(int index) const;

  DbStatement* m_statement;
  DbConnection* m_connection;
  sqlite3* m_sqldb;
  sqlite3_stmt* m_sqlst;
  Phase m_state;
  int32_t m_columnCount = 0;
  int64_t m_rowId = -1;
};

}  // namespace ob

/*
 * Runs a prepared SQLite statement once: bind parameters, step through the rows, read columns,
 * reset. The operation moves from Bind to Step on its first step, and to None once reset succeeds.
 * A missing statement handle or a failed bind puts it in Error instead, where further binds and
 * steps are refused. The statement is told of the operation for its whole lifetime, the connection
 * only from the first step to the reset.
 */
#include "ob/db/db_operation.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_statement.h"
#include "ob/db/db_util.h"

namespace ob {

// A statement without a SQLite handle starts in Error, so binds and steps return before they pass
// a null handle to SQLite.
DbOperation::DbOperation(DbStatement& statement)
    : m_statement(&statement),
      m_connection(statement.connection()),
      m_sqldb(statement.sqldb()),
      m_sqlst(statement.sqlst()),
      m_state(statement.sqlst() != nullptr ? Bind : Error) {
  statement.operationIn();
}

DbOperation::~DbOperation() {
  // The reset comes before operationOut, so the statement hears that the operation has left only
  // after its handle has been put back.
  reset();
  m_statement->operationOut();
}

// Error is an expected state here: after one failed bind the later ones return false quietly, so a
// caller can bind everything and look only at the result of step().
bool DbOperation::bindCheck() const {
  OB_ASSERT(m_state == Bind || m_state == Error);
  return m_state == Bind;
}

// Takes db_report's result, which is true on failure, and turns it into the bind functions' true
// for success.
bool DbOperation::bindDone(bool failed) {
  if (failed) m_state = Error;
  return !failed;
}

bool DbOperation::bindBool(int index, bool value) {
  if (!bindCheck()) return false;
  return bindDone(db_report(m_sqldb, sqlite3_bind_int64(m_sqlst, index, value ? 1 : 0),
                            "failed to bind sql parameter %d, bool, %d", index, value ? 1 : 0));
}

bool DbOperation::bindInt(int index, int32_t value) {
  if (!bindCheck()) return false;
  return bindDone(db_report(m_sqldb, sqlite3_bind_int64(m_sqlst, index, static_cast<int64_t>(value)),
                            "failed to bind sql parameter %d, int64, %d", index, value));
}

// Widening to 64 bits keeps the upper half of the range positive: 4294967295 is stored as that
// number, not as -1.
bool DbOperation::bindUInt(int index, uint32_t value) {
  if (!bindCheck()) return false;
  return bindDone(db_report(m_sqldb, sqlite3_bind_int64(m_sqlst, index, static_cast<int64_t>(value)),
                            "failed to bind sql parameter %d, int64, %u", index, value));
}

bool DbOperation::bindInt64(int index, int64_t value) {
  if (!bindCheck()) return false;
  return bindDone(db_report(m_sqldb, sqlite3_bind_int64(m_sqlst, index, value),
                            "failed to bind sql parameter %d, int64, %lld", index, static_cast<long long>(value)));
}

bool DbOperation::bindUInt64(int index, uint64_t value) {
  // SQLite integers are signed 64-bit, so 9223372036854775807 is the largest value that fits; one
  // more would be stored as a negative number.
  OB_ASSERT(value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
  if (!bindCheck()) return false;
  return bindDone(db_report(m_sqldb, sqlite3_bind_int64(m_sqlst, index, static_cast<int64_t>(value)),
                            "failed to bind sql parameter %d, int64, %lld", index, static_cast<long long>(value)));
}

// The widening to double is exact, so a float stored in a REAL column comes back from columnFloat
// as the same number. SQLite stores a NaN as NULL.
bool DbOperation::bindFloat(int index, float value) {
  if (!bindCheck()) return false;
  return bindDone(db_report(m_sqldb, sqlite3_bind_double(m_sqlst, index, static_cast<double>(value)),
                            "failed to bind sql parameter %d, double, %f", index, static_cast<double>(value)));
}

bool DbOperation::bindDouble(int index, double value) {
  if (!bindCheck()) return false;
  return bindDone(db_report(m_sqldb, sqlite3_bind_double(m_sqlst, index, value),
                            "failed to bind sql parameter %d, double, %f", index, value));
}

bool DbOperation::bindText(int index, const string_t& value) {
  if (!bindCheck()) return false;
  return bindDone(db_report(
      m_sqldb,
      sqlite3_bind_text(m_sqlst, index, string_cstr(value), static_cast<int>(string_length(value)), SQLITE_TRANSIENT),
      "failed to bind sql parameter %d, str, %s", index, string_cstr(value)));
}

Result<DbOperation::State> DbOperation::step() {
  if (m_state == Error) return Result<State>::invalid();
  // A finished operation is not run again: stepping the reset statement would
  // execute it once more, with its bindings cleared.
  if (!OB_ASSERT(m_state != None)) return Result<State>::invalid();
  // Only the first step tells the connection. The state changes before sqlite3_step runs, so that
  // reset() also pairs this call with operationOut when that first step fails.
  if (m_state == Bind) {
    m_state = Step;
    if (m_connection != nullptr) m_connection->operationIn();
  }
  const int rc = sqlite3_step(m_sqlst);
  if (rc == SQLITE_ROW) {
    // Set only when there is a row, because columnCheck measures column indexes against it.
    m_columnCount = sqlite3_column_count(m_sqlst);
    if (!m_statement->isReadOnly()) {
      // A writing statement's RETURNING id (or rowid) is the id of its row.
      for (int i = 0; i < m_columnCount; ++i) {
        const char* name = sqlite3_column_name(m_sqlst, i);
        // The comparison is case-sensitive, and when several columns match, the last one wins.
        if (name != nullptr && (std::strcmp(name, "id") == 0 || std::strcmp(name, "rowid") == 0)) {
          m_rowId = sqlite3_column_int64(m_sqlst, i);
        }
      }
    }
    return Result<State>(Row);
  }
  // The end of the rows resets at once, so the last row's columns can no longer be read after
  // Done.
  if (rc == SQLITE_DONE) {
    reset();
    return Result<State>(Done);
  }
  // Every code other than a row or the end lands here, SQLITE_BUSY included: the operation ends
  // and nothing is retried at this level.
  db_check(m_sqldb, m_sqlst, rc, m_statement->sql(), "failed to step sql statement");
  reset();
  return Result<State>::invalid();
}

// Steps to the end and drops the rows, for statements whose output is not needed. An insert with
// RETURNING id takes two steps, Row and then Done, and m_rowId keeps the id from the first. False
// when a step fails or the operation is already over.
bool DbOperation::run() {
  for (;;) {
    const Result<State> state = step();
    if (!state.isValid()) return false;
    if (state.value() == Done) return true;
  }
}

bool DbOperation::reset() {
  // Makes a repeated call harmless: the destructor resets again after step() has already done so
  // at Done.
  if (m_state == None) return true;
  if (m_sqlst != nullptr) {
    const int rc = sqlite3_reset(m_sqlst);
    // The statement is over: SQLite repeats a failed step's code here, and an
    // autocommit statement left after a row commits now.
    if (m_state == Step && m_connection != nullptr) m_connection->statementEnded(rc == SQLITE_OK);
    // Leaving early here keeps m_state as it was, so a later reset, at the latest the
    // destructor's, goes through these steps again.
    if (db_check_failed(m_sqldb, m_sqlst, rc, m_statement->sql(), "failed to reset sql statement")) return false;
    if (db_check_failed(m_sqldb, m_sqlst, sqlite3_clear_bindings(m_sqlst), m_statement->sql(),
                        "failed to clear sql statement bindings")) {
      return false;
    }
  }
  // An operation that was bound but never stepped did not enter the connection, so it must not
  // leave it either.
  if (m_state == Step && m_connection != nullptr) m_connection->operationOut();
  // m_rowId is not cleared, so the id of a written row outlives the reset.
  m_state = None;
  m_columnCount = 0;
  return true;
}

// Column indexes start at 0, while SQLite's parameter indexes start at 1. With three columns, 0 to
// 2 pass and 3 gives an invalid result.
bool DbOperation::columnCheck(int index) const {
  OB_ASSERT(m_state == Step && m_sqlst != nullptr);
  return m_sqlst != nullptr && index >= 0 && index < m_columnCount;
}

// Any non-zero integer counts as true; SQL NULL reads as 0 and so as false.
Result<bool> DbOperation::columnBool(int index) const {
  if (!columnCheck(index)) return Result<bool>::invalid();
  return Result<bool>(sqlite3_column_int64(m_sqlst, index) != 0);
}

Result<int> DbOperation::columnInt(int index) const {
  if (!columnCheck(index)) return Result<int>::invalid();
  const int64_t result = sqlite3_column_int64(m_sqlst, index);
  // SQLite does not limit a column to 32 bits, so the full value is read first and its range
  // asserted before narrowing.
  OB_ASSERT(result >= std::numeric_limits<int32_t>::min() && result <= std::numeric_limits<int32_t>::max());
  return Result<int>(static_cast<int>(result));
}

Result<unsigned> DbOperation::columnUInt(int index) const {
  if (!columnCheck(index)) return Result<unsigned>::invalid();
  const int64_t result = sqlite3_column_int64(m_sqlst, index);
  OB_ASSERT(result >= std::numeric_limits<uint32_t>::min() && result <= std::numeric_limits<uint32_t>::max());
  return Result<unsigned>(static_cast<unsigned>(result));
}

Result<int64_t> DbOperation::columnInt64(int index) const {
  if (!columnCheck(index)) return Result<int64_t>::invalid();
  return Result<int64_t>(static_cast<int64_t>(sqlite3_column_int64(m_sqlst, index)));
}

Result<uint64_t> DbOperation::columnUInt64(int index) const {
  if (!columnCheck(index)) return Result<uint64_t>::invalid();
  const int64_t result = sqlite3_column_int64(m_sqlst, index);
  OB_ASSERT(result >= 0);
  return Result<uint64_t>(static_cast<uint64_t>(result));
}

Result<float> DbOperation::columnFloat(int index) const {
  if (!columnCheck(index)) return Result<float>::invalid();
  return Result<float>(static_cast<float>(sqlite3_column_double(m_sqlst, index)));
}

Result<double> DbOperation::columnDouble(int index) const {
  if (!columnCheck(index)) return Result<double>::invalid();
  return Result<double>(sqlite3_column_double(m_sqlst, index));
}

Result<String> DbOperation::columnString(int index) const {
  if (!columnCheck(index)) return Result<String>::invalid();
  String text;
  const unsigned char* value = sqlite3_column_text(m_sqlst, index);
  // SQL NULL gives a null pointer and leaves the text as constructed: a valid result, not an
  // invalid one. Only the pointer is passed on, so the text ends at the first zero byte.
  if (value != nullptr) string_set_cstr(text, reinterpret_cast<const char*>(value));
  return Result<String>(std::move(text));
}

}  // namespace ob

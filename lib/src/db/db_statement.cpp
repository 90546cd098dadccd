/*
 * Holds one prepared SQLite command together with its text and its connection's handle. Preparing
 * drops whatever was held before, compiles the text and records whether the command only reads.
 * The use count moves between 0 and 1 through operationIn and operationOut; release and operation
 * both expect it at 0.
 */
#include "ob/db/db_statement.h"

#include <sqlite3.h>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"

namespace ob {

namespace {
// Anything but white space and ';' is SQL that SQLite left unparsed.
bool is_sqlcode(uint32_t c) { return !char_is_space(c) && c != ';'; }
}  // namespace

DbStatement::DbStatement() = default;

DbStatement::DbStatement(DbConnection& connection, const string_t& sql) { prepare(connection, sql); }

DbStatement::~DbStatement() { release(); }

bool DbStatement::prepare(DbConnection& connection, const string_t& sql) {
  // The result can be ignored: m_sqlst is null after either outcome, and the connection, handle,
  // text and read-only flag are overwritten below.
  release();
  m_connection = &connection;
  m_sqldb = connection.sqldb();
  string_copy(m_sql, sql);
  m_readOnly = false;
  if (m_sqldb == nullptr) {
    db_check(nullptr, nullptr, SQLITE_MISUSE, m_sql, "failed to prepare sql statement");
    return false;
  }
  const char* tail = nullptr;
  // The length counts the terminating NUL, which lets SQLite parse the text in place instead of
  // copying it first.
  const int rc = sqlite3_prepare_v2(m_sqldb, string_cstr(m_sql), static_cast<int>(string_length(m_sql) + 1),
                                    &m_sqlst, &tail);
  const bool ok = db_check(m_sqldb, nullptr, rc, m_sql, "failed to prepare sql statement");
  if (!ok) {
    m_sqlst = nullptr;
    return false;
  }
  // One statement holds exactly one SQL command.
  string_t rest;
  // tail points into m_sql just behind the first command: "SELECT 1; " leaves " ", which passes,
  // while "SELECT 1; SELECT 2" trips the assert.
  string_set_reference_cstr(rest, tail != nullptr ? tail : "");
  OB_ASSERT(ok == false || string_any_codepoint(rest, is_sqlcode) == false);
  m_readOnly = sqlite3_stmt_readonly(m_sqlst) != 0;
  return true;
}

bool DbStatement::release() {
  OB_ASSERT(m_numOps == 0U);
  if (m_sqlst != nullptr) {
    const int rc = sqlite3_finalize(m_sqlst);
    m_sqlst = nullptr;  // gone whatever finalize said
    if (db_report(m_sqldb, rc, "failed to release sql statement")) return false;
  }
  m_connection = nullptr;
  m_sqldb = nullptr;
  string_clear(m_sql);
  m_readOnly = false;
  m_numOps = 0;
  return true;
}

DbOperation DbStatement::operation() {
  OB_ASSERT(m_numOps == 0);
  return DbOperation(*this);
}

void DbStatement::operationIn() {
  OB_ASSERT(m_numOps == 0U);
  ++m_numOps;
}

void DbStatement::operationOut() {
  OB_ASSERT(m_numOps == 1U);
  --m_numOps;
}

}  // namespace ob

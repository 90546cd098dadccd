#include "ob/db/db_transaction.h"

#include <sqlite3.h>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_util.h"

namespace ob {

DbTransaction::DbTransaction(DbConnection& connection)
    : m_connection(&connection), m_sqldb(connection.sqldb()) {
  connection.beforeNesting();
  // Inside a transaction that SQLite holds open (not merely an object of a
  // finished one still in scope).
  m_nested = m_sqldb != nullptr && sqlite3_get_autocommit(m_sqldb) == 0;
  connection.transactionIn();
  begin();
}

DbTransaction::~DbTransaction() {
  if (m_state != None) rollback();
  m_connection->transactionOut();
}

void DbTransaction::begin() {
  if (!OB_ASSERT(m_state == None)) return;
  if (m_sqldb == nullptr) {
    db_report(nullptr, SQLITE_MISUSE, "failed to begin sql transaction");
    return;
  }
  // The same savepoint name at every depth: SQLite rolls back to and
  // releases the innermost one of that name, which is always this one.
  const int rc = m_connection->exec(m_nested ? "SAVEPOINT ob_nested;" : "BEGIN IMMEDIATE;");
  if (db_report(m_sqldb, rc, "failed to begin sql transaction")) return;
  m_changeMark = m_connection->changeMark();
  m_state = Open;
}

bool DbTransaction::run(DbOperation& operation) {
  if (m_state != Open) return false;
  if (!operation.run()) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_DB, "sql transaction failed, rolling back");
    m_state = Failed;
  }
  return m_state == Open;
}

bool DbTransaction::commit() {
  switch (m_state) {
    case None:
      return false;
    case Open: {
      // The connection publishes the rows once the commit has succeeded; a
      // nested one hands them to the transaction around it.
      const int rc = m_connection->exec(m_nested ? "RELEASE ob_nested;" : "COMMIT;");
      if (db_report(m_sqldb, rc, "failed to commit sql transaction, rolling back")) {
        rollback();
        return false;
      }
      m_state = None;
      return true;
    }
    case Failed:
      rollback();
      return false;
  }
  return false;
}

bool DbTransaction::rollback() {
  OB_ASSERT(m_state != None);
  if (m_sqldb == nullptr) return false;
  // Some failures (a failed COMMIT, a full disk, an I/O error) make SQLite roll
  // the whole transaction back itself; a ROLLBACK would then only fail.
  if (sqlite3_get_autocommit(m_sqldb) != 0) {
    m_state = None;
    return true;
  }
  if (m_nested) {
    const int rc = m_connection->exec("ROLLBACK TO ob_nested; RELEASE ob_nested;");
    if (db_report(m_sqldb, rc, "failed to rollback sql transaction")) return false;
    m_connection->dropChangesAfter(m_changeMark);
    m_state = None;
    return true;
  }
  const int rc = m_connection->exec("ROLLBACK;");
  if (db_report(m_sqldb, rc, "failed to rollback sql transaction")) return false;
  m_state = None;
  return true;
}

}  // namespace ob

#include "ob/db/db_connection.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/db/db_radio.h"
#include "ob/db/db_statement.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_transaction.h"
#include "ob/db/db_util.h"

namespace ob {

namespace {

// The process-wide SQLite library count.
struct LibraryCount {
  std::mutex mutex;
  uint32_t m_refCount = 0;
};

LibraryCount& library() {
  static LibraryCount* count = new LibraryCount;  // never destroyed: threads may end late
  return *count;
}

constexpr int kOpenFlags =
    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_EXRESCODE;

}  // namespace

void DbConnection::acquireLibrary() {
  LibraryCount& lib = library();
  std::lock_guard<std::mutex> lock(lib.mutex);
  if (lib.m_refCount++ == 0) {
    db_report(nullptr, sqlite3_config(SQLITE_CONFIG_MULTITHREAD), "failed to set sql thread mode");
    db_report(nullptr, sqlite3_initialize(), "failed to initialize sql");
  }
}

void DbConnection::releaseLibrary() {
  LibraryCount& lib = library();
  std::lock_guard<std::mutex> lock(lib.mutex);
  if (!OB_ASSERT(lib.m_refCount != 0U)) return;
  if (--lib.m_refCount == 0) db_report(nullptr, sqlite3_shutdown(), "failed to shutdown sql");
}

DbConnection::DbConnection() = default;

DbConnection::~DbConnection() { close(); }

sqlite3* DbConnection::sqldb() const {
  OB_ASSERT(m_sqldb != nullptr);
  return m_sqldb;
}

void DbConnection::operationIn() {
  OB_ASSERT(m_numOps == 0U);
  ++m_numOps;
}

void DbConnection::operationOut() {
  OB_ASSERT(m_numOps == 1U);
  --m_numOps;
}

void DbConnection::transactionIn() {
  OB_ASSERT(m_numTrs == 0U);
  ++m_numTrs;
}

void DbConnection::transactionOut() {
  OB_ASSERT(m_numTrs == 1U);
  --m_numTrs;
}

bool DbConnection::open(const string_t& path) {
  OB_ASSERT(m_sqldb == nullptr);
  if (m_sqldb != nullptr) return false;
  if (!m_hasRef) {
    acquireLibrary();
    m_hasRef = true;
  }
  if (string_is_empty(path)) return false;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(string_cstr(path), &db, kOpenFlags, nullptr);
  if (rc != SQLITE_OK) {
    db_report(db, rc, "failed to open sql connection");
    sqlite3_close(db);
    return false;
  }
  m_sqldb = db;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_DB, "opened db: %s", string_cstr(path));
  configure();
  return true;
}

bool DbConnection::openInMemory() {
  OB_ASSERT(m_sqldb == nullptr);
  if (m_sqldb != nullptr) return false;
  if (!m_hasRef) {
    acquireLibrary();
    m_hasRef = true;
  }
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2("", &db, kOpenFlags | SQLITE_OPEN_MEMORY, nullptr);
  if (rc != SQLITE_OK) {
    db_report(db, rc, "failed to open sql connection");
    sqlite3_close(db);
    return false;
  }
  m_sqldb = db;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_DB, "opened db in memory");
  configure();
  return true;
}

bool DbConnection::configure() {
  OB_ASSERT(m_hasRef);
  if (!OB_ASSERT(m_sqldb != nullptr)) return false;
  db_report(m_sqldb, sqlite3_busy_timeout(m_sqldb, 5000), "failed to set sql busy timeout");
  if (!execute("PRAGMA synchronous=NORMAL;PRAGMA journal_mode=WAL;")) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_DB, "failed to set WAL journal mode");
  }
  // Rows are collected as SQLite writes them and leave the connection only when
  // their transaction commits, so listeners never hear of rolled-back rows.
  sqlite3_update_hook(m_sqldb, &DbConnection::onUpdate, this);
  sqlite3_commit_hook(m_sqldb, &DbConnection::onCommit, this);
  sqlite3_rollback_hook(m_sqldb, &DbConnection::onRollback, this);
  return true;
}

bool DbConnection::execute(const string_t& sql) { return execute(string_cstr(sql)); }

bool DbConnection::execute(const char* sql) {
  OB_ASSERT(m_hasRef);
  if (!OB_ASSERT(m_sqldb != nullptr)) return false;
  const int rc = sqlite3_exec(m_sqldb, sql, nullptr, nullptr, nullptr);
  publishChanges();
  string_t text;
  string_set_reference_cstr(text, sql);
  return db_check(m_sqldb, nullptr, rc, text, "failed to execute sql statement");
}

bool DbConnection::attach(const string_t& file, const string_t& schemaName) {
  OB_ASSERT(m_hasRef);
  if (!OB_ASSERT(m_sqldb != nullptr)) return false;
  // %Q makes a string literal and %w doubles quotes inside an identifier.
  char* sql = sqlite3_mprintf("ATTACH DATABASE %Q AS \"%w\";", string_cstr(file),
                              string_cstr(schemaName));
  if (sql == nullptr) return false;
  const bool ok = execute(sql);
  sqlite3_free(sql);
  return ok;
}

bool DbConnection::tableExists(const string_t& name) {
  if (!OB_ASSERT(m_sqldb != nullptr)) return false;
  DbStatement statement(*this, "SELECT name FROM sqlite_master WHERE type='table' AND name=?1"_str);
  DbOperation op = statement.operation();
  if (!op.bindText(1, name)) return false;
  const Result<DbOperation::State> state = op.step();
  return state.isValid() && state.value() == DbOperation::Row;
}

DbTransaction DbConnection::transaction() {
  OB_ASSERT(m_hasRef);
  OB_ASSERT(m_sqldb != nullptr);
  return DbTransaction(*this);
}

bool DbConnection::close() {
  if (m_sqldb != nullptr) {
    for (sqlite3_stmt* st = sqlite3_next_stmt(m_sqldb, nullptr); st != nullptr;
         st = sqlite3_next_stmt(m_sqldb, st)) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_DB, "leaked statement:\n%s", sqlite3_sql(st));
    }
    const int rc = sqlite3_close(m_sqldb);
    if (db_report(m_sqldb, rc, "failed to close sql connection")) return false;
    m_sqldb = nullptr;
    // Closing rolls back an open transaction without calling the rollback hook.
    publishChanges();
    dropChanges();
    m_tables.clear();
  }
  if (m_hasRef) {
    m_hasRef = false;
    releaseLibrary();
  }
  return true;
}

// --- change collection ----------------------------------------------------------

uint32_t DbConnection::internTable(const char* name) {
  for (size_t i = 0; i < m_tables.size(); ++i) {
    if (std::strcmp(m_tables[i].c_str(), name) == 0) return static_cast<uint32_t>(i);
  }
  m_tables.emplace_back(name);
  return static_cast<uint32_t>(m_tables.size() - 1);
}

void DbConnection::onUpdate(void* user, int operation, const char* /*database*/, const char* table,
                            long long rowId) {
  DbConnection* self = static_cast<DbConnection*>(user);
  self->m_pending.push_back(DbChange{operation, self->internTable(table), rowId});
}

int DbConnection::onCommit(void* user) {
  DbConnection* self = static_cast<DbConnection*>(user);
  // The commit may still fail (then SQLite rolls back and onRollback drops these
  // too, or the transaction stays open): publishing waits until no transaction
  // is open any more.
  if (self->m_committed.empty()) {
    self->m_committed.swap(self->m_pending);
  } else {
    self->m_committed.insert(self->m_committed.end(), self->m_pending.begin(), self->m_pending.end());
    self->m_pending.clear();
  }
  return 0;
}

void DbConnection::onRollback(void* user) { static_cast<DbConnection*>(user)->dropChanges(); }

void DbConnection::dropChanges() {
  m_pending.clear();
  m_committed.clear();
}

void DbConnection::publishCommitted() {
  if (m_sqldb != nullptr && sqlite3_get_autocommit(m_sqldb) == 0) return;  // still in a transaction
  DbRadio::broadcastCommitted(m_tables, m_committed);
  m_committed.clear();
}

}  // namespace ob

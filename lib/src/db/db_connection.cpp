#include "ob/db/db_connection.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/db/db_checkpoint.h"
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

// Numbers the opens of all connections of the process, so that a radio can tell
// the changes of a closed connection from those of a later one at the same address.
std::atomic<uint64_t> g_lastSource{0};

// Write transactions committed by every connection of the process.
std::atomic<uint64_t> commit_generation{0};

// Commits per table, and those that changed tables unseen (counted for all).
struct TableGenerations {
  std::mutex mutex;
  std::unordered_map<std::string, uint64_t> counts;
  uint64_t unseen = 0;
};

TableGenerations& table_generations() {
  static TableGenerations* generations = new TableGenerations;  // never destroyed: threads may end late
  return *generations;
}

void count_table_commits(const std::vector<std::string>& tables, const std::vector<DbChange>& changes, bool unseen) {
  TableGenerations& g = table_generations();
  std::vector<bool> seen(tables.size(), false);
  for (const DbChange& c : changes)
    if (c.tableId < seen.size()) seen[c.tableId] = true;
  std::lock_guard<std::mutex> lock(g.mutex);
  if (unseen) g.unseen += 1;
  for (size_t i = 0; i < seen.size(); ++i)
    if (seen[i]) g.counts[tables[i]] += 1;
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

void DbConnection::transactionIn() { ++m_numTrs; }

void DbConnection::transactionOut() {
  OB_ASSERT(m_numTrs != 0U);
  --m_numTrs;
}

void DbConnection::setNestingGuard(NestingGuard guard, void* userctx) {
  m_nestingGuard = guard;
  m_nestingGuardCtx = userctx;
}

void DbConnection::beforeNesting() {
  if (m_nestingGuard != nullptr && m_sqldb != nullptr && sqlite3_get_autocommit(m_sqldb) == 0)
    m_nestingGuard(m_nestingGuardCtx);
}

void DbConnection::dropChangesAfter(size_t mark) {
  if (mark < m_pending.size()) m_pending.resize(mark);
}

bool DbConnection::open(const string_t& path) {
  if (!openHandle(path, kOpenFlags)) return false;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_DB, "opened db: %s", string_cstr(path));
  configure();
  return true;
}

bool DbConnection::openInMemory() {
  if (!openHandle(String(""), kOpenFlags | SQLITE_OPEN_MEMORY)) return false;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_DB, "opened db in memory");
  configure();
  return true;
}

bool DbConnection::openReadOnly(const string_t& path) {
  if (!openHandle(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_EXRESCODE)) return false;
  log_printf(LOGLEVEL_Debug, LOGCATEGORY_DB, "opened db for reading: %s", string_cstr(path));
  db_report(m_sqldb, sqlite3_busy_timeout(m_sqldb, 5000), "failed to set sql busy timeout");
  return true;
}

bool DbConnection::openHandle(const string_t& path, int flags) {
  OB_ASSERT(m_sqldb == nullptr);
  if (m_sqldb != nullptr) return false;
  if (!m_hasRef) {
    acquireLibrary();
    m_hasRef = true;
  }
  // An empty name is a file path left unset, except for an in-memory database.
  if (string_is_empty(path) && (flags & SQLITE_OPEN_MEMORY) == 0) return false;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(string_cstr(path), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    db_report(db, rc, "failed to open sql connection");
    sqlite3_close(db);
    return false;
  }
  opened(db);
  return true;
}

void DbConnection::opened(sqlite3* db) {
  m_sqldb = db;
  m_totalChanges = sqlite3_total_changes64(db);
  m_hookRows = 0;
  m_source = ++g_lastSource;
  dropChanges();
  m_tables.clear();
}

bool DbConnection::configure() {
  OB_ASSERT(m_hasRef);
  if (!OB_ASSERT(m_sqldb != nullptr)) return false;
  db_report(m_sqldb, sqlite3_busy_timeout(m_sqldb, 5000), "failed to set sql busy timeout");
  if (!execute("PRAGMA synchronous=NORMAL;PRAGMA journal_mode=WAL;")) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_DB, "failed to set WAL journal mode");
  }
  // Rows are collected as SQLite writes them and leave the connection only when
  // their transaction has committed, so listeners never hear of undone rows.
  sqlite3_update_hook(m_sqldb, &DbConnection::onUpdate, this);
  sqlite3_commit_hook(m_sqldb, &DbConnection::onCommit, this);
  sqlite3_rollback_hook(m_sqldb, &DbConnection::onRollback, this);
  // In place of SQLite's automatic checkpoint: the file's checkpointer copies
  // the WAL back, when one runs, so that no writer waits on a checkpoint.
  sqlite3_wal_hook(m_sqldb, &DbCheckpointer::onCommit, nullptr);
  return true;
}

bool DbConnection::execute(const string_t& sql) { return execute(string_cstr(sql)); }

bool DbConnection::execute(const char* sql) {
  OB_ASSERT(m_hasRef);
  if (!OB_ASSERT(m_sqldb != nullptr)) return false;
  const int rc = exec(sql);
  string_t text;
  string_set_reference_cstr(text, sql);
  return db_check(m_sqldb, nullptr, rc, text, "failed to execute sql statement");
}

int DbConnection::exec(const char* sql, const char** failed_command) {
  if (failed_command != nullptr) *failed_command = nullptr;
  if (!OB_ASSERT(m_sqldb != nullptr)) return SQLITE_MISUSE;
  // One command at a time, as sqlite3_exec would, but each one's end is seen:
  // a command that commits on its own is published before a later one fails.
  const char* next = sql;
  while (next != nullptr) {
    // A failure then names the command (or its comment), not the blanks before it.
    while (*next == ' ' || *next == '\t' || *next == '\r' || *next == '\n') ++next;
    if (*next == '\0') break;
    const char* command = next;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(m_sqldb, command, -1, &st, &next);
    if (rc == SQLITE_OK && st != nullptr) {
      do {
        rc = sqlite3_step(st);
      } while (rc == SQLITE_ROW);
      statementEnded(rc == SQLITE_DONE);
      sqlite3_finalize(st);  // repeats the step's code, already taken
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
      if (failed_command != nullptr) *failed_command = command;
      return rc;
    }
    if (next == command) break;  // nothing consumed: only a trailing comment is left
  }
  return SQLITE_OK;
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
    // Closing rolls back an open transaction without calling the rollback hook;
    // and whatever this thread has not dispatched yet belongs to a file it no
    // longer has open.
    dropChanges();
    m_tables.clear();
    DbRadio::forgetSource(m_source);
    m_source = 0;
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
  self->m_hookRows += 1;
  self->m_statement.push_back(DbChange{operation, self->internTable(table), rowId});
}

uint64_t DbConnection::commitGeneration() { return commit_generation.load(std::memory_order_acquire); }

uint64_t DbConnection::tableGeneration(const char* table) {
  TableGenerations& g = table_generations();
  std::lock_guard<std::mutex> lock(g.mutex);
  const auto it = g.counts.find(table);
  return g.unseen + (it != g.counts.end() ? it->second : 0);
}

int DbConnection::onCommit(void* user) {
  DbConnection* self = static_cast<DbConnection*>(user);
  // Called before the commit is durable, and it may still fail: with SQLITE_BUSY
  // the transaction stays open (a later COMMIT calls this again, a ROLLBACK
  // drops everything), otherwise SQLite rolls back. So the rows are only staged;
  // statementEnded publishes them once no transaction is open any more. An
  // autocommit statement commits inside its own last step, so its rows come too.
  self->m_commitBegun = true;
  std::vector<DbChange>& staged = self->m_staged;
  staged.insert(staged.end(), self->m_pending.begin(), self->m_pending.end());
  staged.insert(staged.end(), self->m_statement.begin(), self->m_statement.end());
  self->m_pending.clear();
  self->m_statement.clear();
  return 0;
}

void DbConnection::onRollback(void* user) { static_cast<DbConnection*>(user)->dropChanges(); }

void DbConnection::statementEnded(bool succeeded) {
  // A statement that failed under OR FAIL (or RAISE(FAIL)) keeps the rows it
  // wrote before the failure; SQLite then counts them as the statement's
  // changes, while a statement it undid counts none.
  if (!succeeded && !m_statement.empty() && m_sqldb != nullptr && sqlite3_changes64(m_sqldb) > 0) {
    succeeded = true;
  }
  if (succeeded) {
    m_pending.insert(m_pending.end(), m_statement.begin(), m_statement.end());
  }
  if (m_sqldb != nullptr) {
    const int64_t total = sqlite3_total_changes64(m_sqldb);
    if (succeeded && total - m_totalChanges > m_hookRows) m_unseenChanges = true;
    m_totalChanges = total;
  }
  m_hookRows = 0;
  m_statement.clear();
  publishIfCommitted();
}

void DbConnection::dropChanges() {
  m_commitBegun = false;
  m_unseenChanges = false;
  m_statement.clear();
  m_pending.clear();
  m_staged.clear();
}

void DbConnection::publishIfCommitted() {
  if ((!m_commitBegun && m_staged.empty()) || m_sqldb == nullptr) return;
  if (sqlite3_get_autocommit(m_sqldb) == 0) return;  // the COMMIT failed and its transaction is open
  if (m_commitBegun) {
    m_commitBegun = false;
    // The tables first: a reader that sees the new commit count finds them raised.
    count_table_commits(m_tables, m_staged, m_unseenChanges);
    m_unseenChanges = false;
    commit_generation.fetch_add(1, std::memory_order_release);
  }
  if (m_staged.empty()) return;
  DbRadio::broadcastCommitted(m_tables, m_staged, m_source);
  m_staged.clear();
}

}  // namespace ob

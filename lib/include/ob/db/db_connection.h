#pragma once
// DbConnection: one SQLite connection, owned by one thread (each thread that
// touches the database has its own, held by its schema context).
//
// Every connection runs with a busy time-out of 5000 ms, synchronous NORMAL and
// the WAL journal, and reports its row changes to the change station
// (db_radio.h) — but only once the transaction that made them has committed.
// SQLite's own hooks decide what that is: the update hook collects the rows of
// the running statement; they join the transaction when the statement succeeds
// and are dropped when it fails; the commit hook stages the transaction's rows,
// which go out once the commit is known to have succeeded (no transaction open
// any more); the rollback hook drops everything. Closing the connection drops
// what it still holds and what it queued in the closing thread's radios.
#include <cstdint>
#include <string>
#include <vector>

#include "ob/core/core_string.h"

struct sqlite3;

namespace ob {

class DbTransaction;

// One changed row as the connection holds it until its transaction commits;
// `tableId` indexes the connection's own list of table names.
struct DbChange {
  int32_t operation;  // SQLITE_DELETE 9, SQLITE_INSERT 18, SQLITE_UPDATE 23
  uint32_t tableId;
  int64_t rowId;
};

class DbConnection {
 public:
  DbConnection();
  DbConnection(const DbConnection&) = delete;
  DbConnection& operator=(const DbConnection&) = delete;
  virtual ~DbConnection();  // close()

  // Opens (creating when missing) the file at path. An empty path fails at once
  // without a log line. Logs "opened db: %s" on success.
  bool open(const string_t& path);
  // A private database that lives as long as the connection.
  bool openInMemory();
  // Opens an existing file for reading only (a worker that reads a snapshot
  // beside the writers: WAL lets it read while they write). No journal
  // settings and no change hooks, since it writes nothing; the same busy
  // time-out. Fails, logged, when the file is missing.
  bool openReadOnly(const string_t& path);
  // Closes. False (connection left open, each leaked statement logged) while
  // statements prepared on it are alive.
  bool close();
  bool isOpen() const { return m_sqldb != nullptr; }

  // Runs a whole SQL text (several commands allowed); logs "failed to execute
  // sql statement" with the text when a command fails. The commands after the
  // failing one are not run.
  bool execute(const string_t& sql);
  bool execute(const char* sql);
  // The same without a log line: SQLite's code of the failing command, or
  // SQLITE_OK (0) when every command ran. failed_command, when given, is set
  // to where the failing command starts in sql (null when none failed).
  int exec(const char* sql, const char** failed_command = nullptr);
  // ATTACH DATABASE <file> AS <schema>; both are quoted by SQLite itself, so
  // any text is taken literally.
  bool attach(const string_t& file, const string_t& schemaName);
  // Whether a table of that name exists (the name is bound, never pasted into SQL).
  bool tableExists(const string_t& name);
  // Begins a transaction ("BEGIN IMMEDIATE;") on this connection.
  DbTransaction transaction();

  // The handle; asserts that the connection is open.
  sqlite3* sqldb() const;

  // Bookkeeping of DbOperation and DbTransaction: at most one stepping operation
  // per connection; transactions nest.
  void operationIn();
  void operationOut();
  void transactionIn();
  void transactionOut();

  // Whoever holds a transaction open across other code's writes (the grid's
  // batch of camera records) hears of a transaction about to begin inside it,
  // and may commit its own first so that the newcomer runs on its own.
  typedef void (*NestingGuard)(void* userctx);
  void setNestingGuard(NestingGuard guard, void* userctx);
  void beforeNesting();

  // The rows collected for the open transaction, and dropping those collected
  // after such a mark (a savepoint rolled back).
  size_t changeMark() const { return m_pending.size(); }
  void dropChangesAfter(size_t mark);

  // Every statement run on this connection ends here once SQLite has finished
  // it (DbOperation's reset, exec): its rows join the open transaction when it
  // succeeded and are dropped when SQLite undid them; then a commit that has
  // succeeded meanwhile is published.
  void statementEnded(bool succeeded);

  // Identifies this open connection among all connections of the process (0
  // while closed); the radios keep it with each change they queue.
  uint64_t source() const { return m_source; }

  // The process-wide SQLite library count: the first reference configures and
  // initialises the library, the last one shuts it down.
  static void acquireLibrary();
  static void releaseLibrary();

  // Counts the write transactions that any connection of this process has
  // committed, raised once each commit is complete. A reader that sees the
  // same number before two reads knows that no row changed in between, so a
  // result computed from the first read still holds.
  static uint64_t commitGeneration();
  // The same for one table: raised by each commit that changed a row of it.
  // A commit with changes the connection could not see row by row (a DELETE
  // without WHERE empties a table unseen) raises every table's.
  static uint64_t tableGeneration(const char* table);

 private:
  bool configure();
  // Opens the handle with the given flags; false (logged) when it cannot.
  bool openHandle(const string_t& path, int flags);
  void opened(sqlite3* db);
  void publishIfCommitted();
  void dropChanges();
  uint32_t internTable(const char* name);

  static void onUpdate(void* user, int operation, const char* database, const char* table,
                       long long rowId);  // sqlite3_int64
  static int onCommit(void* user);
  static void onRollback(void* user);

  sqlite3* m_sqldb = nullptr;
  bool m_hasRef = false;
  uint32_t m_numOps = 0;
  uint32_t m_numTrs = 0;
  uint64_t m_source = 0;
  bool m_commitBegun = false;  // the commit hook ran; counted once no transaction is open
  // Rows SQLite counted against rows the update hook reported, per statement:
  // more counted than reported means changes nobody heard of (a DELETE
  // without WHERE empties a table without reporting its rows).
  int64_t m_totalChanges = 0;
  int64_t m_hookRows = 0;
  bool m_unseenChanges = false;
  NestingGuard m_nestingGuard = nullptr;
  void* m_nestingGuardCtx = nullptr;

  std::vector<DbChange> m_statement;  // made by the running statement
  std::vector<DbChange> m_pending;    // made by finished statements of the open transaction
  std::vector<DbChange> m_staged;     // their commit has begun; published once it succeeded
  std::vector<std::string> m_tables;  // table names seen by the update hook
};

}  // namespace ob

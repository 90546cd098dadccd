#pragma once
// DbTransaction: a scope of "BEGIN IMMEDIATE;" ... "COMMIT;" or "ROLLBACK;" on
// one connection. It runs write operations and stops running them after the
// first failure; a transaction that goes out of scope without a commit rolls
// back. A transaction begun while another is open on the same connection is
// nested in it (a savepoint): its commit keeps its rows for the outer one to
// commit, its rollback undoes only its own, and nothing of it is published
// before the outer commit.
//
// Order of a write: open the transaction, run each operation with run(), read
// rowId() where an id is wanted, destroy the operations, commit().
#include <cstddef>
#include <cstdint>

struct sqlite3;

namespace ob {

class DbConnection;
class DbOperation;

class DbTransaction {
 public:
  enum Phase : uint32_t { None = 0, Open = 1, Failed = 2 };

  // Begins at once; a failed BEGIN leaves the phase None (every run then
  // returns false and runs nothing).
  explicit DbTransaction(DbConnection& connection);
  DbTransaction(const DbTransaction&) = delete;
  DbTransaction& operator=(const DbTransaction&) = delete;
  virtual ~DbTransaction();  // rolls back unless None

  void begin();
  // Runs the operation while Open; a failure logs "sql transaction failed,
  // rolling back" and moves to Failed. Returns whether still Open.
  bool run(DbOperation& operation);
  // Open: COMMIT (a failed COMMIT rolls back). Failed: rolls back. Returns
  // whether the changes were committed.
  bool commit();
  bool rollback();

  Phase phase() const { return m_state; }
  bool isOpen() const { return m_state == Open; }
  bool isNested() const { return m_nested; }
  DbConnection& connection() const { return *m_connection; }

 private:
  DbConnection* m_connection;
  sqlite3* m_sqldb;
  Phase m_state = None;
  bool m_nested = false;
  size_t m_changeMark = 0;  // the connection's collected rows when the savepoint began
};

}  // namespace ob

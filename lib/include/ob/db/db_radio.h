#pragma once
// Change notification. Every connection hands the rows that its committed
// transactions inserted, updated or deleted to one process-wide station; the
// station copies each change into the queue of every attached radio (one per
// thread, owned by the thread's schema context) whose audience reaches that
// table; the owning thread drains its radio with dispatch() (the main thread once
// per tick), and each listener gets runs of row ids through onInsert, onUpdate or
// onDelete, on the radio's own thread. Changes of a transaction that rolls back
// never reach a radio, and a connection that closes takes back what it queued
// in the radios of its own thread.
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_string.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_result.h"

namespace ob {

class DbRadio;

// Implemented by whatever shows the data (the GUI application, table models).
class DbListener {
 public:
  DbListener() = default;
  DbListener(const DbListener&) = delete;
  DbListener& operator=(const DbListener&) = delete;
  virtual ~DbListener();  // leaves its radio

  // Row ids in the order the changes happened, repeats kept.
  virtual void onInsert(uint32_t tableId, const std::vector<int64_t>& rowIds) = 0;
  virtual void onUpdate(uint32_t tableId, const std::vector<int64_t>& rowIds) = 0;
  virtual void onDelete(uint32_t tableId, const std::vector<int64_t>& rowIds) = 0;

  void setRadio(DbRadio* radio);
  DbRadio* radio() const { return m_radio; }

 private:
  DbRadio* m_radio = nullptr;
};

class DbRadio {
 public:
  DbRadio();
  DbRadio(const DbRadio&) = delete;
  DbRadio& operator=(const DbRadio&) = delete;
  virtual ~DbRadio();  // detach()

  // Joins / leaves the station (the schema context's open and close).
  void attach();
  void detach();
  bool isAttached() const { return m_attached; }

  // Owning thread only, never from inside a listener's own callback.
  // A listener that watches several tables is added once per table.
  void addListener(DbListener* listener, uint32_t tableId);
  void removeListener(DbListener* listener);

  // Any thread: queues one change when the table is within the audience.
  void post(int32_t operation, uint32_t tableId, int64_t rowId);
  // Owning thread: delivers everything queued so far, in batches of consecutive
  // changes with the same operation and table.
  void dispatch();
  // Changes waiting for dispatch (tests and diagnostics).
  size_t queued();

  // --- the station (process-wide) ---------------------------------------------
  static void addRadio(DbRadio* radio);
  static void removeRadio(DbRadio* radio);
  static void registerTable(uint32_t tableId, const string_t& tableName);
  // Station mutex held by the caller.
  static Result<unsigned> findTableId(const string_t& tableName);
  // One change, to every radio.
  static void broadcast(int32_t operation, const string_t& tableName, int64_t rowId);
  // The changes of committed transactions of one open connection (its
  // DbConnection::source); each change's tableId indexes tableNames. Takes the
  // station's lock once and each radio's once.
  static void broadcastCommitted(const std::vector<std::string>& tableNames,
                                 const std::vector<DbChange>& changes, uint64_t source);
  // Removes the undispatched changes of that connection from the radios that
  // live on the calling thread, attached or not (the connection is closing).
  static void forgetSource(uint64_t source);
  // Attached radios (tests and diagnostics).
  static uint32_t stationRefCount();

 private:
  // A queued change and the open connection it came from (0: unknown).
  struct Queued {
    DbChange change;
    uint64_t source;
  };

  void postAll(const std::vector<DbChange>& changes, uint64_t source);

  bool m_attached = false;
  std::thread::id m_owner;  // the thread that made the radio, which drains it
  std::mutex m_mutex;       // guards m_queue and the growth of m_audience
  std::vector<Queued> m_queue;
  size_t m_audienceSize = 0;  // read by other threads under m_mutex
  std::vector<std::vector<DbListener*>> m_audience;
};

}  // namespace ob

/*
 * Carries row changes from database writers to listeners in two stages. A broadcast takes the
 * station's lock and puts the change in the queue of each attached radio; dispatch later empties
 * one radio's queue and calls its listeners on the calling thread. The station also maps table
 * names to the ids listeners subscribe with, so a radio must be attached before tables are
 * registered. Where both locks are needed, the station's is taken before the radio's.
 */
#include "ob/db/db_radio.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "ob/core/core_assert.h"
#include "ob/db/db_util.h"

namespace ob {

namespace {

// The change station: the attached radios and the table names they may hear of.
struct Station {
  // Held while radios are posted to, so a radio cannot leave the list in the middle of a
  // broadcast.
  std::mutex mutex;
  uint32_t m_refCount = 0;
  std::vector<DbRadio*> m_radios;
  // Emptied when the last attached radio leaves, so the tables must be registered again after the
  // next attach.
  std::unordered_map<std::string, uint32_t> m_tableIds;
  std::vector<DbRadio*> m_existing;  // every radio alive, attached or not
};

Station& station() {
  static Station* s = new Station;  // never destroyed: threads may write late
  return *s;
}

bool is_change_operation(int32_t operation) {
  return operation == SQLITE_INSERT || operation == SQLITE_UPDATE || operation == SQLITE_DELETE;
}

}  // namespace

// --- DbListener -------------------------------------------------------------------

DbListener::~DbListener() {
  if (m_radio != nullptr) m_radio->removeListener(this);
}

void DbListener::setRadio(DbRadio* radio) {
  // A listener belongs to one radio at a time but may hear several of its tables, which is why
  // setting the same radio again is allowed.
  OB_ASSERT(m_radio == nullptr || m_radio == radio || radio == nullptr);
  m_radio = radio;
}

// --- DbRadio ------------------------------------------------------------------------

DbRadio::DbRadio() : m_owner(std::this_thread::get_id()) {
  Station& s = station();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.m_existing.push_back(this);
}

DbRadio::~DbRadio() {
  // Must run before the lock below is taken, since removeRadio locks the same mutex, which cannot
  // be locked twice by one thread.
  detach();
  Station& s = station();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.m_existing.erase(std::remove(s.m_existing.begin(), s.m_existing.end(), this), s.m_existing.end());
}

void DbRadio::attach() {
  if (m_attached) return;
  m_attached = true;
  addRadio(this);
}

void DbRadio::detach() {
  for (std::vector<DbListener*>& listeners : m_audience) {
    OB_ASSERT(listeners.empty());
    // Clears the back pointer of any listener still subscribed, so that its destructor does not
    // call a radio that is gone.
    for (DbListener* listener : listeners) listener->setRadio(nullptr);
  }
  if (m_attached) {
    m_attached = false;
    removeRadio(this);
  }
}

void DbRadio::addListener(DbListener* listener, uint32_t tableId) {
  if (!OB_ASSERT(listener != nullptr)) return;
  listener->setRadio(this);
  if (m_audience.size() <= tableId) {
    // Writers compare table ids with m_audienceSize under this lock, so growth happens under it
    // too. Subscribing to table 5 with three slots grows the audience to six.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_audience.resize(tableId + 1);
    m_audienceSize = m_audience.size();
  }
  // Taken only after the resize, which may move the lists in memory.
  std::vector<DbListener*>& listeners = m_audience[tableId];
  OB_ASSERT(std::find(listeners.begin(), listeners.end(), listener) == listeners.end());
  listeners.push_back(listener);
}

void DbRadio::removeListener(DbListener* listener) {
  if (!OB_ASSERT(listener != nullptr)) return;
  listener->setRadio(nullptr);
  for (std::vector<DbListener*>& listeners : m_audience) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
  }
}

void DbRadio::post(int32_t operation, uint32_t tableId, int64_t rowId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Ids beyond the audience have no listener here and are dropped: with four slots, 0 to 3 are
  // queued. Source 0 marks a change that forgetSource cannot withdraw.
  if (tableId < m_audienceSize) m_queue.push_back(Queued{DbChange{operation, tableId, rowId}, 0});
}

void DbRadio::postAll(const std::vector<DbChange>& changes, uint64_t source) {
  // One lock covers the whole batch, so a dispatch takes either all the queued changes of a commit
  // or none.
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const DbChange& change : changes) {
    if (change.tableId < m_audienceSize) m_queue.push_back(Queued{change, source});
  }
}

size_t DbRadio::queued() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_queue.size();
}

void DbRadio::dispatch() {
  std::vector<Queued> changes;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Emptying the queue by swap keeps the lock short and leaves it free during the callbacks. A
    // change posted from a callback waits for the next dispatch.
    changes.swap(m_queue);
  }
  std::vector<int64_t> rowIds;
  size_t begin = 0;
  while (begin < changes.size()) {
    const int32_t operation = changes[begin].change.operation;
    const uint32_t tableId = changes[begin].change.tableId;
    size_t end = begin;
    rowIds.clear();
    // Gathers neighbouring changes of the same kind and table into one call and keeps their order.
    // Inserts of rows 4 and 5, a delete of 4 and an insert of 6 in one table become three calls:
    // insert {4, 5}, delete {4}, insert {6}.
    while (end < changes.size() && changes[end].change.operation == operation &&
           changes[end].change.tableId == tableId) {
      rowIds.push_back(changes[end].change.rowId);
      ++end;
    }
    // Advanced before the check below, whose continue would otherwise repeat the same run forever.
    begin = end;
    if (!OB_ASSERT(tableId < m_audience.size())) continue;
    // A copy: a listener may unsubscribe another one from inside its callback.
    const std::vector<DbListener*> listeners = m_audience[tableId];
    for (DbListener* listener : listeners) {
      switch (operation) {
        case SQLITE_INSERT:
          listener->onInsert(tableId, rowIds);
          break;
        case SQLITE_UPDATE:
          listener->onUpdate(tableId, rowIds);
          break;
        case SQLITE_DELETE:
          listener->onDelete(tableId, rowIds);
          break;
        default:
          break;
      }
    }
  }
}

// --- the station --------------------------------------------------------------------

void DbRadio::addRadio(DbRadio* radio) {
  Station& s = station();
  std::lock_guard<std::mutex> lock(s.mutex);
  OB_ASSERT(std::find(s.m_radios.begin(), s.m_radios.end(), radio) == s.m_radios.end());
  ++s.m_refCount;
  s.m_radios.push_back(radio);
}

void DbRadio::removeRadio(DbRadio* radio) {
  Station& s = station();
  std::lock_guard<std::mutex> lock(s.mutex);
  OB_ASSERT(s.m_refCount != 0U);
  OB_ASSERT(std::find(s.m_radios.begin(), s.m_radios.end(), radio) != s.m_radios.end());
  s.m_radios.erase(std::remove(s.m_radios.begin(), s.m_radios.end(), radio), s.m_radios.end());
  // The count is unsigned, so taking one from zero would wrap to a huge number and the clean-up
  // below would not run.
  if (s.m_refCount != 0U) --s.m_refCount;
  if (s.m_refCount == 0U) {
    OB_ASSERT(s.m_radios.empty());
    s.m_radios.clear();
    s.m_tableIds.clear();
  }
}

// Registering the same name and id again is allowed, as when several connections set up the same
// tables; a different id for a known name asserts.
void DbRadio::registerTable(uint32_t tableId, const string_t& tableName) {
  OB_ASSERT(string_not_empty(tableName));
  Station& s = station();
  std::lock_guard<std::mutex> lock(s.mutex);
  OB_ASSERT(s.m_refCount != 0U);
  auto found = s.m_tableIds.find(string_cstr(tableName));
  OB_ASSERT(found == s.m_tableIds.end() || found->second == tableId);
  s.m_tableIds[string_cstr(tableName)] = tableId;
}

// Takes no lock itself, because broadcast calls it with the station's mutex already held.
Result<unsigned> DbRadio::findTableId(const string_t& tableName) {
  OB_ASSERT(string_not_empty(tableName));
  Station& s = station();
  auto found = s.m_tableIds.find(std::string(string_cstr(tableName), string_length(tableName)));
  if (found == s.m_tableIds.end()) return Result<unsigned>::invalid();
  return Result<unsigned>(found->second);
}

void DbRadio::broadcast(int32_t operation, const string_t& tableName, int64_t rowId) {
  OB_ASSERT(rowId > 0);
  OB_ASSERT(string_not_empty(tableName));
  OB_ASSERT(is_change_operation(operation));
  Station& s = station();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.m_refCount == 0U) return;
  const Result<unsigned> tableId = findTableId(tableName);
  if (!tableId.isValid()) return;
  for (DbRadio* radio : s.m_radios) radio->post(operation, tableId.value(), rowId);
}

void DbRadio::broadcastCommitted(const std::vector<std::string>& tableNames,
                                 const std::vector<DbChange>& changes, uint64_t source) {
  if (changes.empty()) return;
  Station& s = station();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.m_refCount == 0U || s.m_radios.empty()) return;

  // Resolve the connection's table names once, then rewrite the changes with
  // the station's table ids; unregistered tables (schema_version) drop out.
  thread_local std::vector<int64_t> ids;
  thread_local std::vector<DbChange> resolved;
  // In the incoming changes tableId is an index into tableNames, not a station id. With names
  // {"schema_version", "notes"} and only "notes" registered, as 7, ids becomes {-1, 7}: a change
  // with tableId 1 goes out as 7 and one with 0 is dropped. The 64-bit type keeps -1 apart from
  // every 32-bit id.
  ids.assign(tableNames.size(), -1);
  for (size_t i = 0; i < tableNames.size(); ++i) {
    auto found = s.m_tableIds.find(tableNames[i]);
    if (found != s.m_tableIds.end()) ids[i] = found->second;
  }
  resolved.clear();
  for (const DbChange& change : changes) {
    OB_ASSERT(change.rowId > 0);
    OB_ASSERT(is_change_operation(change.operation));
    if (change.tableId >= ids.size() || ids[change.tableId] < 0) continue;
    resolved.push_back(DbChange{change.operation, static_cast<uint32_t>(ids[change.tableId]), change.rowId});
  }
  if (resolved.empty()) return;
  for (DbRadio* radio : s.m_radios) radio->postAll(resolved, source);
}

// Withdraws the undelivered changes of one source, but only from radios constructed on the calling
// thread; radios of other threads keep theirs. Unattached radios are searched too, since their
// queues may still hold changes from before they were detached.
void DbRadio::forgetSource(uint64_t source) {
  if (source == 0) return;
  const std::thread::id self = std::this_thread::get_id();
  Station& s = station();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (DbRadio* radio : s.m_existing) {
    if (radio->m_owner != self) continue;
    std::lock_guard<std::mutex> radioLock(radio->m_mutex);
    std::vector<Queued>& queue = radio->m_queue;
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [source](const Queued& queued) { return queued.source == source; }),
                queue.end());
  }
}

uint32_t DbRadio::stationRefCount() {
  Station& s = station();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.m_refCount;
}

}  // namespace ob

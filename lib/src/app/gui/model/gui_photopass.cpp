/*
 * Reads the whole photo table on one worker thread, which lives from the first start() until the
 * destructor joins it. start() records the path and a new generation under the mutex and wakes
 * run(), which hands the rows on only if that generation is still current. discard() queues old
 * rows for the same worker, which frees them before it begins another pass. A running pass polls
 * the atomic m_current, so it notices a newer request without taking the lock.
 */
#include "gui_photopass.h"

#include "gui_photorows.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"

namespace ob {

bool photo_pass_read(DbStatement& all, PhotoPassRows& out, const std::function<bool()>& stop) {
  if (!all.isPrepared()) return false;
  DbOperation op = all.operation();
  for (uint32_t n = 1;; ++n) {
    // Asked at steps 256, 512 and so on, so a shorter table is read without asking; run() compares
    // the generation again before delivery.
    if ((n & 255U) == 0 && stop()) return false;
    const Result<DbOperation::State> state = op.step();
    if (!state.isValid()) return false;
    if (state.value() != DbOperation::Row) return true;
    const Result<int64_t> id = op.columnInt64(kPhotoRowIdColumn);
    if (!id.isValid()) continue;
    // A repeated id keeps its first position, so ids and idToRow stay the same size: 7, 9, 7 gives
    // the list 7, 9 and the map 7 to 0, 9 to 1. The later row's cells win.
    if (out.idToRow.emplace(id.value(), static_cast<int>(out.ids.size())).second) out.ids.push_back(id.value());
    out.rows.insert_or_assign(id.value(), photo_row_read(all.sqlst(), id.value()));
  }
}

PhotoPass::PhotoPass(Deliver deliver) : m_deliver(std::move(deliver)) { thread_init(m_thread); }

PhotoPass::~PhotoPass() {
  if (m_started) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_stop = true;
      // Generations start at 1, so 0 matches none and a running pass ends at its next poll.
      m_current.store(0);
    }
    m_wake.notify_all();
    thread_join(m_thread, 0, TIMEUNIT_Infinite);
  }
  thread_free(m_thread);
}

uint64_t PhotoPass::start(const std::string& path) {
  uint64_t generation = 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    generation = ++m_wanted;
    m_path = path;
    m_current.store(generation);
  }
  if (!m_started) {
    if (!thread_start(m_thread, String("ob photorows"), &PhotoPass::threadMain, this)) return 0;
    m_started = true;
  }
  m_wake.notify_all();
  return generation;
}

void PhotoPass::discard(std::shared_ptr<PhotoPassRows> rows) {
  if (!rows) return;
  if (rows.use_count() > 1) ++m_heldElsewhere;
  if (!m_started) return;  // freed here: there is no worker
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trash.push_back(std::move(rows));
  }
  m_wake.notify_all();
}

void PhotoPass::threadMain(void* self) { static_cast<PhotoPass*>(self)->run(); }

void PhotoPass::run() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    // Comparing generations keeps a start() made during a pass from being lost. Several such
    // starts collapse into one pass over the latest path.
    m_wake.wait(lock, [this] { return m_stop || m_wanted != m_taken || !m_trash.empty(); });
    if (m_stop) break;
    if (!m_trash.empty()) {
      std::vector<std::shared_ptr<PhotoPassRows>> trash;
      // Swapped out so that the rows are freed without the mutex, which the owner needs in start()
      // and discard().
      trash.swap(m_trash);
      lock.unlock();
      trash.clear();
      lock.lock();
      continue;
    }
    const uint64_t generation = m_wanted;
    m_taken = generation;
    const std::string path = m_path;
    lock.unlock();
    auto rows = std::make_shared<PhotoPassRows>();
    rows->generation = generation;
    read(path, *rows, generation);
    // A pass that a newer one replaced is dropped here, never delivered.
    if (m_current.load() == generation) {
      rows->published.store(true, std::memory_order_release);
      m_deliver(std::move(rows));
    }
    rows.reset();
    lock.lock();
  }
  m_trash.clear();
}

void PhotoPass::read(const std::string& path, PhotoPassRows& out, uint64_t generation) {
  DbConnection connection;
  if (!connection.openReadOnly(String(path.c_str()))) {
    out.failed = true;
    return;
  }
  {
    // The inner scope ends the statement before its connection is closed.
    DbStatement all(connection, String(photo_row_sql("").c_str()));
    const bool read = photo_pass_read(all, out, [&] { return m_current.load() != generation; });
    // A false result also means a replaced pass; only one that is still current counts as failed.
    if (!read && m_current.load() == generation) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "the photo table's pass failed; it is read on the GUI thread");
      out.failed = true;
    }
  }
  connection.close();
}

}  // namespace ob

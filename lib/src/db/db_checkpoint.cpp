#include "ob/db/db_checkpoint.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_util.h"

namespace ob {

namespace {

// The checkpointers that run, each found by its file. Never destroyed: a
// connection may commit while the process ends.
struct Registry {
  std::mutex mutex;
  std::vector<DbCheckpointer*> running;
};

Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

}  // namespace

DbCheckpointer::DbCheckpointer() { thread_init(m_thread); }

DbCheckpointer::~DbCheckpointer() {
  stop();
  thread_free(m_thread);
}

bool DbCheckpointer::start(const string_t& path) { return start(path, Limits()); }

bool DbCheckpointer::start(const string_t& path, const Limits& limits) {
  OB_ASSERT(!m_started);
  if (m_started) return false;
  m_limits = limits;
  m_path.assign(string_cstr(path), size_t(string_length(path)));
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = false;
    m_opened = false;
    m_openFailed = false;
    m_frames = 0;
    m_copied = 0;
    m_commits = 0;
    m_lastCommit = {};
  }
  if (!thread_start(m_thread, String("ob checkpoint"), &DbCheckpointer::threadMain, this)) return false;
  m_started = true;
  // The file is known once the thread has opened it; until then nobody takes
  // the checkpoints off the writers.
  std::unique_lock<std::mutex> lock(m_mutex);
  m_wake.wait(lock, [this] { return m_opened || m_openFailed; });
  if (m_openFailed) {
    lock.unlock();
    stop();
    return false;
  }
  return true;
}

void DbCheckpointer::stop() {
  if (!m_started) return;
  {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.running.erase(std::remove(r.running.begin(), r.running.end(), this), r.running.end());
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_all();
  thread_join(m_thread, 0, TIMEUNIT_Infinite);
  m_started = false;
}

void DbCheckpointer::threadMain(void* self) { static_cast<DbCheckpointer*>(self)->run(); }

void DbCheckpointer::run() {
  DbConnection connection;
  String path(m_path.c_str());
  if (!connection.open(path)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_DB, "failed to open the checkpoint connection: %s", m_path.c_str());
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openFailed = true;
    m_wake.notify_all();
    return;
  }
  sqlite3* db = connection.sqldb();
  const char* file = sqlite3_db_filename(db, "main");
  m_file = file != nullptr ? file : "";
  {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.running.push_back(this);
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_opened = true;
    // What the writers left before this thread took over is looked at once.
    m_frames = 1;
  }
  m_wake.notify_all();

  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_stop) {
    if (!due(Clock::now())) {
      if (m_frames > m_copied) {
        m_wake.wait_until(lock, m_lastCommit + std::chrono::milliseconds(m_limits.quietMs));
      } else {
        m_wake.wait(lock);
      }
      continue;
    }
    const uint64_t commits = m_commits;
    const int was = m_copied;
    // A writer that never pauses outruns the copies: each one ends with new
    // pages behind it, so no writer ever finds the WAL copied to its end and
    // begins it anew. Past twice the bound the copy holds the writers back
    // until it has copied everything (they wait in their busy handler), so
    // the next one begins the WAL again.
    const int mode = m_frames >= 2 * m_limits.maxFrames ? SQLITE_CHECKPOINT_RESTART : SQLITE_CHECKPOINT_PASSIVE;
    lock.unlock();
    int log = 0, copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db, "main", mode, &log, &copied);
    lock.lock();
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
      db_report(db, rc, "failed to checkpoint the WAL journal");
      m_copied = m_frames;  // tried again after the next commit, not in a loop
      continue;
    }
    if (rc == SQLITE_OK && copied > was) m_checkpoints.fetch_add(1);
    // BUSY: another connection checkpoints right now, or (RESTART) a reader or
    // writer held on past the busy time-out; tried again after the next pause.
    // A commit during the copy may have begun the WAL anew, shorter than what
    // was copied.
    if (rc == SQLITE_OK) m_copied = (m_commits != commits && m_frames < copied) ? 0 : std::max(copied, 0);
    if (m_commits == commits && rc == SQLITE_OK) m_frames = log;
    // What a reader still needed, or what came meanwhile, waits for the next pause.
    if (m_frames > m_copied) m_lastCommit = Clock::now();
  }
  lock.unlock();
  connection.close();
}

bool DbCheckpointer::atBound() const {
  return m_frames >= m_limits.maxFrames && m_frames - m_copied >= std::max(1, m_limits.maxFrames / 8);
}

bool DbCheckpointer::due(Clock::time_point now) const {
  if (m_frames <= m_copied) return false;
  return atBound() || now - m_lastCommit >= std::chrono::milliseconds(m_limits.quietMs);
}

void DbCheckpointer::committed(int frames) {
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Whether the thread sleeps with nothing to copy is decided before the
    // restart below, which makes everything look uncopied without waking it.
    const bool idle = m_frames <= m_copied;
    // A WAL shorter than what was copied has begun again from its start.
    if (frames < m_copied) m_copied = 0;
    m_frames = frames;
    m_commits += 1;
    m_lastCommit = Clock::now();
    // The thread sleeps until there is something to copy, then on its own
    // until the writes pause; only the bound wakes it early.
    wake = idle || atBound();
  }
  if (wake) m_wake.notify_all();
}

int DbCheckpointer::onCommit(void* /*user*/, sqlite3* db, const char* schema, int frames) {
  const char* file = sqlite3_db_filename(db, schema);
  if (file != nullptr && *file != '\0') {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (DbCheckpointer* c : r.running) {
      if (c->m_file == file) {
        c->committed(frames);
        return SQLITE_OK;
      }
    }
  }
  // Nobody copies this file's WAL: the writer does, as SQLite's own automatic
  // checkpoint would (a failure here is SQLite's to retry at the next commit).
  if (frames >= kSelfFrames) sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  return SQLITE_OK;
}

}  // namespace ob

#pragma once
// DbCheckpointer: copies a database file's WAL journal back into the file on a
// thread of its own ("ob checkpoint"), so that the threads that write rows never
// wait on a checkpoint and its two fdatasyncs (the WAL before the copy, the
// database file after it) while other writes fill the disk. The database owner
// (db.h) runs one for the application's file from open to close.
//
// Every connection installs DbCheckpointer::onCommit as its WAL hook
// (DbConnection::configure), in place of SQLite's automatic checkpoint:
//   - while a checkpointer of its file runs, a commit only tells it how long
//     the WAL is; the checkpointer copies once the writes have paused (200
//     ms), or at once when the WAL has reached its bound (8192 pages), so a
//     burst of writes is not slowed by checkpoints and the WAL stays bounded;
//   - without one, the committing connection checkpoints by itself once the
//     WAL holds kSelfFrames pages, exactly as SQLite's own automatic
//     checkpoint would.
// Checkpoints are PASSIVE: they copy what no reader still needs and wait for
// neither readers nor writers; the next writer after a checkpoint that copied
// everything starts the WAL again from its beginning. Writes that never pause
// would outrun such copies: at twice the bound the checkpoint is a RESTART,
// which holds the writers back until everything is copied. A checkpoint never
// loses a committed row, even when the process ends in the middle of one.
// Durability stays the connections' own (synchronous NORMAL).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "ob/core/core_string.h"
#include "ob/core/core_thread.h"

struct sqlite3;

namespace ob {

class DbCheckpointer {
 public:
  // A connection without a checkpointer checkpoints at SQLite's own default.
  static constexpr int kSelfFrames = 1000;

  struct Limits {
    // The WAL's bound in pages (32 MiB of 4 KiB pages): at this length the
    // checkpointer copies without waiting for a pause, once an eighth of it
    // is new since its last copy.
    int maxFrames = 8192;
    // How long the writes must pause before the checkpointer copies.
    int64_t quietMs = 200;
  };

  DbCheckpointer();
  DbCheckpointer(const DbCheckpointer&) = delete;
  DbCheckpointer& operator=(const DbCheckpointer&) = delete;
  virtual ~DbCheckpointer();  // stop()

  // Starts the thread, which opens a connection of its own on the file at
  // path. False (logged) when the thread cannot start or the file cannot be
  // opened; connections then go on checkpointing by themselves.
  bool start(const string_t& path);
  bool start(const string_t& path, const Limits& limits);
  // Ends the thread once a checkpoint under way is done; its connection closes
  // on that thread. Does nothing when not started.
  void stop();
  bool isRunning() const { return m_started; }

  // Checkpoints this checkpointer has run that copied pages (tests).
  uint64_t checkpoints() const { return m_checkpoints.load(); }

  // The WAL hook of every connection (sqlite3_wal_hook): `frames` is the
  // length of the WAL after the commit that just ended on `db`.
  static int onCommit(void* user, sqlite3* db, const char* schema, int frames);

 private:
  static void threadMain(void* self);
  void run();
  using Clock = std::chrono::steady_clock;
  // Called by a commit on the file: records the WAL's length and the time.
  void committed(int frames);
  // Under m_mutex: whether the WAL has reached its bound with a checkpoint's
  // worth of pages to copy; whether to copy now (that, or pages wait and the
  // writes have paused).
  bool atBound() const;
  bool due(Clock::time_point now) const;

  thread_t m_thread;
  bool m_started = false;
  std::string m_path;  // as given to start
  Limits m_limits;
  std::string m_file;  // as SQLite names it; set once the connection is open

  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stop = false;
  bool m_opened = false;  // start waits for the thread's open
  bool m_openFailed = false;
  int m_frames = 0;        // the WAL's length in pages at the last commit
  int m_copied = 0;        // of which the checkpoints have copied so many
  uint64_t m_commits = 0;  // commits seen, to tell whether one came during a copy
  Clock::time_point m_lastCommit{};

  std::atomic<uint64_t> m_checkpoints{0};
};

}  // namespace ob

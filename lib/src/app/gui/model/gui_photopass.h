#pragma once
// PhotoPass: reads every row of the photo table on a worker thread ("ob
// photorows") with a read-only connection of its own, so that opening and
// refreshing the photo table never hold the GUI thread for the joined query
// (at 10,000 photos the query, its 230,000 cells and the hash of the rows
// were most of the 80-100 ms that opening took). WAL lets it read while the
// writers write; each pass reads one snapshot, taken after its start.
//
// The owner (the photo model, on the GUI thread) starts passes and is handed
// each finished one through its delivery function, called on the worker; a
// pass started while another runs ends the older one, which is never
// delivered. The worker also frees what the owner hands back (the rows a new
// pass replaced): freeing 230,000 cells is not the GUI thread's work either.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "ob/core/core_thread.h"
#include "ob/db/db_statement.h"
#include "ob/gui/gui_photomodel.h"

namespace ob {

// The rows of one pass, and their ids in the order the query gave them.
struct PhotoPassRows {
  // Set by the worker just before delivery and read by the owner before it
  // reads anything else: the queued call's own hand-over happens under Qt's
  // lock, which the thread sanitizer cannot see, and the rows are read long
  // after the call (a sanitized run reported the model's reads as racing).
  std::atomic<bool> published{false};
  uint64_t generation = 0;
  // The file could not be read: the owner reads on its own connection.
  bool failed = false;
  std::vector<int64_t> ids;
  std::unordered_map<int64_t, int> idToRow;
  std::unordered_map<int64_t, PhotoRow> rows;
};

// Steps a prepared row query without WHERE to its end into out. False when it
// failed, or when stop() said so (asked every few hundred rows).
bool photo_pass_read(DbStatement& all, PhotoPassRows& out, const std::function<bool()>& stop);

class PhotoPass {
 public:
  using Deliver = std::function<void(std::shared_ptr<PhotoPassRows>)>;

  explicit PhotoPass(Deliver deliver);
  ~PhotoPass();  // ends a pass under way (undelivered) and joins the worker
  PhotoPass(const PhotoPass&) = delete;
  PhotoPass& operator=(const PhotoPass&) = delete;

  // Starts a pass over the database file at path, ending one under way; the
  // new pass's generation (never 0), or 0 when no worker could be started.
  uint64_t start(const std::string& path);
  // Rows the owner is done with, freed on the worker.
  void discard(std::shared_ptr<PhotoPassRows> rows);
  // Rows handed to discard while something else still held them: the last
  // holder frees those, wherever it runs (owner's thread only).
  uint64_t heldElsewhere() const { return m_heldElsewhere; }

 private:
  static void threadMain(void* self);
  void run();
  void read(const std::string& path, PhotoPassRows& out, uint64_t generation);

  Deliver m_deliver;
  thread_t m_thread;
  bool m_started = false;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stop = false;
  uint64_t m_wanted = 0;  // the last generation asked for
  uint64_t m_taken = 0;   // the last one the worker began
  std::string m_path;
  std::vector<std::shared_ptr<PhotoPassRows>> m_trash;
  uint64_t m_heldElsewhere = 0;
  // m_wanted as the running pass reads it; 0 once the pass must end.
  std::atomic<uint64_t> m_current{0};
};

}  // namespace ob

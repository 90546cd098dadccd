// The flushing thread: a queue of files, one thread that flushes them in turn,
// and the list of finished flushes its owner takes.
#include "ob/core/core_file_flush.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>

#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_thread.h"

// Takes the wait for the disk off the caller: adding a file stores its path and tag, a worker
// started by the first add flushes it, and the outcome stays in a list until it is taken. One
// mutex guards the queue, the results, the counters and the stop flag.
struct fileflusherimpl_t {
  std::mutex mutex;
  std::condition_variable wake;  // a file queued, or the stop
  std::condition_variable idle;  // a flush finished
  std::deque<std::pair<std::string, std::string>> queue;  // path, tag
  std::vector<fileflushed_t> done;
  uint64_t queued = 0, finished = 0;
  bool stop = false;
  thread_t thread;
};

namespace {

void flusher_main(void* userctx) {
  auto& m = *static_cast<fileflusherimpl_t*>(userctx);
  std::unique_lock<std::mutex> lock(m.mutex);
  for (;;) {
    m.wake.wait(lock, [&] { return m.stop || !m.queue.empty(); });
    // The stop is tested before the queue, so it wins over files still waiting.
    if (m.stop) return;
    const std::pair<std::string, std::string> job = std::move(m.queue.front());
    m.queue.pop_front();
    // Held through the flush, the mutex would make every add and take wait for the disk.
    lock.unlock();
    const bool ok = file_flush(String(job.first.c_str()));
    lock.lock();
    m.done.push_back({job.second, ok});
    m.finished += 1;
    m.idle.notify_all();
  }
}

}  // namespace

void fileflusher_init(fileflusher_t& obj) {
  obj.impl = new (std::nothrow) fileflusherimpl_t;
  if (obj.impl != nullptr) thread_init(obj.impl->thread);
}

void fileflusher_free(fileflusher_t& obj) {
  fileflusherimpl_t* m = obj.impl;
  if (m == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(m->mutex);
    m->stop = true;
    m->queue.clear();
  }
  m->wake.notify_all();
  // A flush already begun runs to its end here; the worker still uses the mutex and lists, so the
  // delete must come after.
  thread_join(m->thread, 0, TIMEUNIT_Infinite);
  delete m;
  obj.impl = nullptr;
}

void fileflusher_add(fileflusher_t& obj, const string_t& path, const string_t& tag) {
  fileflusherimpl_t* m = obj.impl;
  const std::string p(string_cstr(path), string_length(path)), t(string_cstr(tag), string_length(tag));
  if (m != nullptr && (thread_is_running(m->thread) || thread_start(m->thread, String("ob flush"), flusher_main, m))) {
    {
      std::lock_guard<std::mutex> lock(m->mutex);
      m->queue.emplace_back(p, t);
      m->queued += 1;
    }
    m->wake.notify_one();
    return;
  }
  // Without a worker the caller flushes and waits itself; with no impl the result is not recorded.
  const bool ok = file_flush(path);
  if (m == nullptr) return;
  std::lock_guard<std::mutex> lock(m->mutex);
  m->done.push_back({t, ok});
  m->queued += 1;
  m->finished += 1;
}

void fileflusher_take(fileflusher_t& obj, std::vector<fileflushed_t>& out) {
  fileflusherimpl_t* m = obj.impl;
  if (m == nullptr) return;
  std::lock_guard<std::mutex> lock(m->mutex);
  for (fileflushed_t& d : m->done) out.push_back(std::move(d));
  m->done.clear();
}

void fileflusher_wait(fileflusher_t& obj) {
  fileflusherimpl_t* m = obj.impl;
  if (m == nullptr) return;
  std::unique_lock<std::mutex> lock(m->mutex);
  // Fixed at entry, so later adds do not prolong the wait: with 5 queued and 3 finished it ends at
  // 5, even if a sixth arrives. Failed flushes count too.
  const uint64_t target = m->queued;
  m->idle.wait(lock, [&] { return m->finished >= target || m->stop; });
}

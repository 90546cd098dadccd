// A fork-join pool for live-view decodes: the caller hands out the slots to
// decode, works on them itself with the workers, and returns when the last is
// done. The slots belong to the grid's thread, which waits here the whole
// time, so each slot is touched by one thread at a time.
#include "ob/gui/gpu_liveview_decoder.h"

#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "ob/core/core_log.h"
#include "ob/core/core_thread.h"
#include "ob/grid/grid_liveview.h"

namespace ob {

struct LiveviewDecoderShared {
  struct Job {
    gridliveview_t* slot;
    uint32_t width, height;
  };
  std::mutex mutex;
  std::condition_variable wake;  // workers: a new round, or the end
  std::condition_variable done;  // the caller: the round's last job is finished
  std::vector<Job> jobs;
  size_t next = 0;      // the next job to take
  size_t finished = 0;  // jobs of this round finished
  uint64_t round = 0;
  bool stopping = false;
  std::vector<thread_t> threads;

  // Takes and decodes jobs until none is left; true when it finished the
  // round's last one.
  bool work(std::unique_lock<std::mutex>& lock) {
    bool last = false;
    while (next < jobs.size()) {
      const Job job = jobs[next++];
      lock.unlock();
      gridliveview_decode(*job.slot, job.width, job.height);
      lock.lock();
      if (++finished == jobs.size()) last = true;
    }
    return last;
  }

  static void worker_main(void* userctx) {
    auto* self = static_cast<LiveviewDecoderShared*>(userctx);
    std::unique_lock<std::mutex> lock(self->mutex);
    uint64_t seen = self->round;
    for (;;) {
      self->wake.wait(lock, [&] { return self->stopping || self->round != seen; });
      if (self->stopping) return;
      seen = self->round;
      if (self->work(lock)) self->done.notify_one();
    }
  }
};

namespace {

int default_workers() { return std::clamp(QThread::idealThreadCount() - 1, 0, 3); }

}  // namespace

LiveviewDecoder::LiveviewDecoder(int workers)
    : m_workers(workers < 0 ? default_workers() : workers), m_shared(std::make_unique<LiveviewDecoderShared>()) {}

LiveviewDecoder::~LiveviewDecoder() {
  LiveviewDecoderShared& s = *m_shared;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.stopping = true;
  }
  s.wake.notify_all();
  for (thread_t& t : s.threads) {
    thread_join(t, 0, TIMEUNIT_Infinite);
    thread_free(t);
  }
}

bool LiveviewDecoder::start() {
  m_started = true;
  LiveviewDecoderShared& s = *m_shared;
  s.threads.resize(size_t(m_workers));
  int running = 0;
  for (thread_t& t : s.threads) {
    thread_init(t);
    if (thread_start(t, String("ob liveview"), &LiveviewDecoderShared::worker_main, &s)) ++running;
  }
  // Without workers the caller decodes alone.
  if (running < m_workers) log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "live-view decoders: %d of %d threads", running, m_workers);
  return running > 0;
}

int LiveviewDecoder::decode(grid_t& grid, const std::vector<Ask>& asks) {
  LiveviewDecoderShared& s = *m_shared;
  std::vector<LiveviewDecoderShared::Job> jobs;
  for (const Ask& ask : asks) {
    gridliveview_t* slot = grid_liveview_pending(grid, ask.cameraId, ask.width, ask.height);
    if (slot != nullptr) jobs.push_back({slot, ask.width, ask.height});
  }
  const int count = int(jobs.size());
  if (count == 0) return 0;
  // One picture is not worth waking anyone for.
  if (count == 1 || m_workers == 0) {
    for (const auto& job : jobs) gridliveview_decode(*job.slot, job.width, job.height);
    return count;
  }
  if (!m_started) start();
  std::unique_lock<std::mutex> lock(s.mutex);
  s.jobs = std::move(jobs);
  s.next = 0;
  s.finished = 0;
  ++s.round;
  s.wake.notify_all();
  s.work(lock);
  s.done.wait(lock, [&] { return s.finished == s.jobs.size(); });
  s.jobs.clear();
  return count;
}

}  // namespace ob

// A queue of live-view decodes worked off by a few threads. A job holds one
// camera's frame, taken out of the grid's slot with its bytes shared, and
// belongs to one thread at a time: the GUI thread while it is queued (under
// the lock), finished or spare, the worker that took it while it is decoded.
// The grid itself is only touched on the GUI thread.
#include "ob/gui/gpu_liveview_decoder.h"

#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "ob/core/core_log.h"
#include "ob/core/core_thread.h"
#include "ob/grid/grid_liveview.h"
#include "ob/image/image.h"

namespace ob {

namespace {

enum class JobState { Spare, Queued, Running, Finished };

struct Job {
  Job() { gridliveviewjob_init(work); }
  ~Job() { gridliveviewjob_free(work); }
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  gridliveviewjob_t work;
  JobState state = JobState::Spare;
  bool forgotten = false;  // its camera is gone: not handed to the grid
};

}  // namespace

struct LiveviewDecoderShared {
  std::mutex mutex;
  std::condition_variable wake;  // workers: a job queued, or the end
  std::condition_variable idle;  // wait(): nothing queued or running
  std::deque<Job*> queued;
  std::vector<Job*> finished;  // not collected yet, oldest first
  size_t running = 0;
  bool stopping = false;
  // Each camera's newest job, queued, running or finished. An older one may
  // still run beside it.
  std::unordered_map<int64_t, Job*> newest;
  std::vector<thread_t> threads;

  // GUI thread only.
  std::unordered_map<int64_t, LiveviewDecoder::Ask> shown;
  std::vector<std::unique_ptr<Job>> jobs;
  std::vector<Job*> spare;

  Job* spareJob() {
    if (spare.empty()) {
      jobs.push_back(std::make_unique<Job>());
      return jobs.back().get();
    }
    Job* job = spare.back();
    spare.pop_back();
    return job;
  }

  // Lets go of the frame's bytes, which the grid's slot may share.
  void release(Job* job) {
    buffer_free(job->work.frame);
    buffer_init(job->work.frame);
    image_clear(job->work.image);
    job->forgotten = false;
    job->state = JobState::Spare;
    spare.push_back(job);
  }

  // A finished job's picture to the grid (unless its camera is gone).
  bool give(grid_t& grid, Job* job) {
    const bool given = !job->forgotten && grid_liveview_give(grid, job->work);
    release(job);
    return given;
  }

  void notifyIfIdle() {
    if (queued.empty() && running == 0) idle.notify_all();
  }

  static void worker_main(void* userctx) {
    auto* self = static_cast<LiveviewDecoderShared*>(userctx);
    std::unique_lock<std::mutex> lock(self->mutex);
    for (;;) {
      self->wake.wait(lock, [&] { return self->stopping || !self->queued.empty(); });
      if (self->stopping) return;
      Job* job = self->queued.front();
      self->queued.pop_front();
      job->state = JobState::Running;
      ++self->running;
      lock.unlock();
      gridliveviewjob_decode(job->work);
      lock.lock();
      --self->running;
      job->state = JobState::Finished;
      self->finished.push_back(job);
      self->notifyIfIdle();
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
  if (running < m_workers) log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "live-view decoders: %d of %d threads", running, m_workers);
  // Without any, the GUI thread decodes.
  if (running == 0) m_workers = 0;
  return running > 0;
}

bool LiveviewDecoder::queue(grid_t& grid, const Ask& ask) {
  LiveviewDecoderShared& s = *m_shared;
  if (!m_started && m_workers > 0) start();
  std::unique_lock<std::mutex> lock(s.mutex);
  const auto found = s.newest.find(ask.cameraId);
  if (found != s.newest.end()) {
    Job* job = found->second;
    // Not started yet: decodes the newer frame instead of its stale one.
    if (job->state == JobState::Queued) return grid_liveview_take(grid, ask.cameraId, ask.width, ask.height, job->work);
    // Finished: its picture goes to the grid now, before the newer frame's.
    if (job->state == JobState::Finished) {
      s.finished.erase(std::find(s.finished.begin(), s.finished.end(), job));
      s.newest.erase(found);
      s.give(grid, job);
    }
    // Under way: the newer frame is decoded beside it.
  }
  Job* job = s.spareJob();
  if (!grid_liveview_take(grid, ask.cameraId, ask.width, ask.height, job->work)) {
    s.release(job);
    return false;
  }
  s.newest[ask.cameraId] = job;
  if (m_workers == 0) {
    lock.unlock();
    gridliveviewjob_decode(job->work);
    lock.lock();
    job->state = JobState::Finished;
    s.finished.push_back(job);
    return true;
  }
  job->state = JobState::Queued;
  s.queued.push_back(job);
  s.wake.notify_one();
  return true;
}

int LiveviewDecoder::show(grid_t& grid, const std::vector<Ask>& asks) {
  LiveviewDecoderShared& s = *m_shared;
  s.shown.clear();
  int queued = 0;
  for (const Ask& ask : asks) {
    s.shown[ask.cameraId] = ask;
    if (queue(grid, ask)) ++queued;
  }
  return queued;
}

void LiveviewDecoder::arrived(grid_t& grid, int64_t cameraId) {
  LiveviewDecoderShared& s = *m_shared;
  const auto found = s.shown.find(cameraId);
  if (found != s.shown.end()) queue(grid, found->second);
}

int LiveviewDecoder::collect(grid_t& grid) {
  LiveviewDecoderShared& s = *m_shared;
  std::vector<Job*> done;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    done.swap(s.finished);
    for (Job* job : done) {
      const auto found = s.newest.find(job->work.camera_id);
      if (found != s.newest.end() && found->second == job) s.newest.erase(found);
    }
  }
  // Oldest first; the grid keeps a picture only over an older one.
  int given = 0;
  for (Job* job : done) given += s.give(grid, job) ? 1 : 0;
  return given;
}

bool LiveviewDecoder::hasDecoded() const {
  LiveviewDecoderShared& s = *m_shared;
  std::lock_guard<std::mutex> lock(s.mutex);
  return !s.finished.empty();
}

void LiveviewDecoder::forget(int64_t cameraId) {
  LiveviewDecoderShared& s = *m_shared;
  s.shown.erase(cameraId);
  std::lock_guard<std::mutex> lock(s.mutex);
  s.newest.erase(cameraId);
  for (const std::unique_ptr<Job>& owned : s.jobs) {
    Job* job = owned.get();
    // camera_id is not written while the job is decoded.
    if (job->state == JobState::Spare || job->work.camera_id != cameraId) continue;
    if (job->state == JobState::Queued) {
      s.queued.erase(std::find(s.queued.begin(), s.queued.end(), job));
      s.release(job);
    } else {
      job->forgotten = true;
    }
  }
  s.notifyIfIdle();
}

void LiveviewDecoder::wait() {
  LiveviewDecoderShared& s = *m_shared;
  std::unique_lock<std::mutex> lock(s.mutex);
  s.idle.wait(lock, [&] { return s.queued.empty() && s.running == 0; });
}

int LiveviewDecoder::decode(grid_t& grid, const std::vector<Ask>& asks) {
  const int queued = show(grid, asks);
  wait();
  collect(grid);
  return queued;
}

}  // namespace ob

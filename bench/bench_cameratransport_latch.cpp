// Trigger latch release spread: N threads wait on trigger latches, one thread
// releases them, and each round measures the time between the first and the
// last waiter waking (what decides how far apart the cameras fire). Counters:
// spread mean, p99 and max over the rounds, and the mean time from the release
// call to the last waiter waking, all in microseconds.
//
// Cases, for 8 and 40 waiters:
// - LatchReleaseAll: every thread waits on latch 0, releaseLatch(0).
// - LatchReleaseSequence: thread i waits on latch i, releaseAllLatches(0)
//   (back to back in index order, one yield after each).
// - Baseline_CondVarNotifyAll: the same threads on one bare condition variable,
//   one notify_all; the latch cases are compared against it.
//
// Each round lets every waiter reach its wait and settle (a short sleep) before
// the release, so the spread is the wake-up alone, not the arrival.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 400;
constexpr auto kSettle = std::chrono::microseconds(1500);

// The waiter threads and the round protocol, shared by every case. `wait(i)`
// blocks thread i until released; `arm()` prepares a round before the threads
// are let go; `release()` wakes them.
class Harness {
 public:
  Harness(int n, std::function<void(int)> wait) : n_(n), wait_(std::move(wait)), wake_(size_t(n)) {
    for (int i = 0; i < n; ++i) threads_.emplace_back([this, i] { run(i); });
  }

  ~Harness() {
    stop_.store(true);
    round_.fetch_add(1);
    round_.notify_all();
    for (auto& t : threads_) t.join();
  }

  // One round: the caller has armed the latches; returns the spread and the
  // release-to-last-wake time in microseconds.
  void round(const std::function<void()>& release, double& spread_us, double& last_us) {
    arrived_.store(0);
    done_.store(0);
    round_.fetch_add(1);
    round_.notify_all();
    while (arrived_.load() < n_) std::this_thread::yield();
    std::this_thread::sleep_for(kSettle);
    const Clock::time_point start = Clock::now();
    release();
    while (done_.load() < n_) std::this_thread::yield();
    const auto [lo, hi] = std::minmax_element(wake_.begin(), wake_.end());
    spread_us = std::chrono::duration<double, std::micro>(*hi - *lo).count();
    last_us = std::chrono::duration<double, std::micro>(*hi - start).count();
  }

 private:
  void run(int i) {
    uint64_t seen = 0;
    for (;;) {
      round_.wait(seen);
      seen = round_.load();
      if (stop_.load()) return;
      arrived_.fetch_add(1);
      wait_(i);
      wake_[size_t(i)] = Clock::now();
      done_.fetch_add(1);
    }
  }

  const int n_;
  std::function<void(int)> wait_;
  std::vector<Clock::time_point> wake_;
  std::vector<std::thread> threads_;
  std::atomic<uint64_t> round_{0};
  std::atomic<int> arrived_{0};
  std::atomic<int> done_{0};
  std::atomic<bool> stop_{false};
};

void report(benchmark::State& state, std::vector<double>& spreads, const std::vector<double>& lasts) {
  if (spreads.empty()) return;
  double sum = 0, last_sum = 0;
  for (double s : spreads) sum += s;
  for (double l : lasts) last_sum += l;
  std::sort(spreads.begin(), spreads.end());
  const size_t p99 = std::min(spreads.size() - 1, (spreads.size() * 99) / 100);
  state.counters["spread_mean_us"] = sum / double(spreads.size());
  state.counters["spread_p99_us"] = spreads[p99];
  state.counters["spread_max_us"] = spreads.back();
  state.counters["last_wake_us"] = last_sum / double(lasts.size());
}

// Runs the rounds of one case: `arm` before each round, `release` to wake.
void run_case(benchmark::State& state, std::function<void(int)> wait, const std::function<void()>& arm,
              const std::function<void()>& release) {
  const int n = int(state.range(0));
  std::vector<double> spreads, lasts;
  spreads.reserve(kRounds);
  lasts.reserve(kRounds);
  {
    Harness harness(n, std::move(wait));
    for (auto _ : state) {
      arm();
      double spread = 0, last = 0;
      harness.round(release, spread, last);
      spreads.push_back(spread);
      lasts.push_back(last);
    }
  }
  report(state, spreads, lasts);
}

void BM_Baseline_CondVarNotifyAll(benchmark::State& state) {
  std::mutex mutex;
  std::condition_variable cond;
  bool released = false;
  run_case(
      state,
      [&](int) {
        std::unique_lock<std::mutex> lock(mutex);
        cond.wait(lock, [&] { return released; });
      },
      [&] {
        std::lock_guard<std::mutex> lock(mutex);
        released = false;
      },
      [&] {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        cond.notify_all();
      });
}

// The latch cases run with the camera log category off: release logs one Info
// line per call, which is not what is measured here.
struct LatchScope {
  LatchScope() {
    context_attach();
    log_set_enabled(0xFF, LOGCATEGORY_Camera, false);
  }
  ~LatchScope() {
    ob::TransportContext(false).resetLatches();
    log_set_enabled(LOG_DEFAULT_MASK, LOGCATEGORY_Camera, true);
    context_detach();
  }
};

void BM_LatchReleaseAll(benchmark::State& state) {
  LatchScope scope;
  ob::TransportContext ctx(true);
  run_case(
      state, [](int) { ob::TransportContext(false).waitLatch(0); }, [&] { ctx.engageLatch(0); },
      [&] { ctx.releaseLatch(0); });
}

void BM_LatchReleaseSequence(benchmark::State& state) {
  LatchScope scope;
  ob::TransportContext ctx(true);
  const int n = int(state.range(0));
  run_case(
      state, [](int i) { ob::TransportContext(false).waitLatch(i); },
      [&] {
        for (int i = 0; i < n; ++i) ctx.engageLatch(i);
      },
      [&] { ctx.releaseAllLatches(0); });
}

// Bounded rounds: enough for a p99, independent of --benchmark_min_time.
#define OB_LATCH_BENCH(fn) \
  BENCHMARK(fn)->Arg(8)->Arg(40)->Iterations(kRounds)->UseRealTime()->Unit(benchmark::kMicrosecond)

OB_LATCH_BENCH(BM_Baseline_CondVarNotifyAll);
OB_LATCH_BENCH(BM_LatchReleaseAll);
OB_LATCH_BENCH(BM_LatchReleaseSequence);

}  // namespace

// Reading an unchanged setting against a plain atomic load (the baseline it
// should stay close to: the unchanged path is a stamp comparison without a
// lock), reading after every change, and starting and joining a core thread
// against a bare std::thread.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "ob/core/core_config.h"
#include "ob/core/core_context.h"
#include "ob/core/core_thread.h"

namespace {

// Attached on first use and left attached until the process ends: the bench
// measures steady state, not attach and detach.
void ensure_attached() {
  static const bool attached = (context_attach(), true);
  (void)attached;
}

void BM_AtomicLoad_Baseline(benchmark::State& state) {
  static std::atomic<int64_t> value{42};
  for (auto _ : state) {
    int64_t v = value.load();
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_AtomicLoad_Baseline);

void BM_ConfigGet_Unchanged(benchmark::State& state) {
  ensure_attached();
  Config cfg;
  cfg.init(CONFIGKEY_TextureLoadLimit);
  cfg.get();
  for (auto _ : state) {
    const string_t& v = cfg.get();
    benchmark::DoNotOptimize(&v);
  }
}
BENCHMARK(BM_ConfigGet_Unchanged);

void BM_ConfigGet_Unchanged_8Threads(benchmark::State& state) {
  ensure_attached();
  context_attach();
  {
    Config cfg;
    cfg.init(CONFIGKEY_TextureAgeLimit);
    cfg.get();
    for (auto _ : state) {
      const string_t& v = cfg.get();
      benchmark::DoNotOptimize(&v);
    }
  }
  context_detach();
}
BENCHMARK(BM_ConfigGet_Unchanged_8Threads)->Threads(8);

// Each round changes the value, so every get refreshes under the lock.
void BM_ConfigSetThenGet(benchmark::State& state) {
  ensure_attached();
  Config writer;
  Config reader;
  writer.init("bench.changing"_str, "0"_str);
  reader.init("bench.changing"_str, "0"_str);
  const string_t* values[2] = {&"odd"_str, &"even"_str};
  uint64_t i = 0;
  for (auto _ : state) {
    writer.set(*values[i++ & 1]);
    const string_t& v = reader.get();
    benchmark::DoNotOptimize(&v);
  }
}
BENCHMARK(BM_ConfigSetThenGet);

void empty_body(void* userctx) { benchmark::DoNotOptimize(userctx); }

void BM_StdThread_StartJoin_Baseline(benchmark::State& state) {
  for (auto _ : state) {
    std::thread thread([] { benchmark::ClobberMemory(); });
    thread.join();
  }
}
BENCHMARK(BM_StdThread_StartJoin_Baseline)->UseRealTime();

void BM_CoreThread_StartJoin(benchmark::State& state) {
  ensure_attached();
  for (auto _ : state) {
    thread_t thread;
    thread_init(thread);
    thread_start(thread, "ob bench"_str, &empty_body, nullptr);
    thread_join(thread, 0, TIMEUNIT_Infinite);
  }
}
BENCHMARK(BM_CoreThread_StartJoin)->UseRealTime();

}  // namespace

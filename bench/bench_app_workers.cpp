// Shutdown of the worker threads.
//
//   BM_StopIdleWorkers   end-of-messages to the idle image, barcode, script
//                        and backup threads and joining them (what shutdown
//                        waits for when nothing is queued). Aim: under 100 ms.
//   BM_StopBareThreads   baseline: four core threads that only wait in the
//                        message pump, stopped and joined the same way
//
// First figures (RelWithDebInfo, 8 cores shared with other builds): 1.7 ms for
// the four workers against 1.2 ms for the bare threads; the difference is the
// workers' own clean-up (the script host's state, the builders).
//
//   BM_ImageCacheCheck   the image thread's start-up check of a preview cache
//                        of 500 files (the kept ones of known photos and the
//                        stale ones of photos no longer in the database),
//                        served between files as the thread does.
//   BM_ImageCacheWalk    baseline: listing the same folder and looking each
//                        file's key up, without the thread's message pump.
// Figures (load average 42 to 49 from other builds): 12.8 ms for the check
// against 7.5 ms for the walk; with a 10 ms wait for requests before each file
// the check took 6,617 ms against 33 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <fstream>
#include <memory>
#include <string>
#include <unordered_set>

#include "bench_temp_folder.h"
#include "ob/app/app_logic.h"
#include "ob/app/app_options.h"
#include "ob/app/app_workers.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_thread.h"

namespace {

// The core attached for the whole benchmark, in a HOME of its own (the image
// thread looks at the preview cache of the data folder).
struct Core {
  Core() {
    const std::string home = bench_temp_folder("workers");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    context_attach();
    log_set_enabled(LOGLEVEL_Info, LOGCATEGORY_App, false);
    log_set_enabled(LOGLEVEL_Info, LOGCATEGORY_Script, false);
  }
};

void ensure_core() { static Core core; }

void BM_StopIdleWorkers(benchmark::State& state) {
  ensure_core();
  for (auto _ : state) {
    state.PauseTiming();
    auto grid = std::make_unique<grid_t>();
    auto options = std::make_unique<ob::Options>();
    auto logic = std::make_unique<ob::AppLogic>(*grid, *options);
    logic->startImageThread();
    logic->startBarcodeThread();
    logic->startPythonThread();
    logic->startBackupThread();
    state.ResumeTiming();
    logic->stopWorkers();
    logic->joinWorkers();
    state.PauseTiming();
    logic.reset();
    options.reset();
    grid.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StopIdleWorkers)->Unit(benchmark::kMillisecond)->Iterations(20);

void bare_loop(void* arg) {
  auto* node = static_cast<msgnode_t*>(arg);
  msgnode_attach(*node, nullptr, nullptr);
  while (true) {
    msg_dispatch(0, TIMEUNIT_Infinite);
    if (msgchannel_is_eom()) break;
  }
  msgnode_detach(*node);
}

void BM_StopBareThreads(benchmark::State& state) {
  ensure_core();
  for (auto _ : state) {
    state.PauseTiming();
    msgnode_t nodes[4];
    thread_t threads[4];
    for (int i = 0; i < 4; ++i) {
      msgnode_init(nodes[i]);
      thread_init(threads[i]);
      thread_start(threads[i], String("ob bench"), &bare_loop, &nodes[i]);
      msgnode_wait_attached(nodes[i], 0, TIMEUNIT_Infinite);
    }
    state.ResumeTiming();
    for (int i = 0; i < 4; ++i) msg_send_eom(msgnode_id(nodes[i]));
    for (int i = 0; i < 4; ++i) thread_join(threads[i], 0, TIMEUNIT_Infinite);
    state.PauseTiming();
    for (int i = 0; i < 4; ++i) {
      thread_free(threads[i]);
      msgnode_free(nodes[i]);
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StopBareThreads)->Unit(benchmark::kMillisecond)->Iterations(20);

constexpr int kCacheFiles = 500;

// A cache folder of kCacheFiles files, "<uuid>_<level>.jpeg" in level folders;
// every other photo is known. Made afresh for each pass (the check deletes the
// stale half).
std::string make_cache(std::unordered_set<std::string>& keys) {
  const std::string cache = bench_temp_folder("workers") + "/cache";
  std::filesystem::remove_all(cache);
  keys.clear();
  for (int i = 0; i < kCacheFiles; ++i) {
    const std::string uuid = "photo-" + std::to_string(i / 2);
    const std::string folder = cache + "/" + std::to_string(i % 2);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + uuid + "_" + std::to_string(i % 2) + ".jpeg") << "x";
    if ((i / 2) % 2 == 0) keys.insert(uuid);
  }
  return cache;
}

void BM_ImageCacheCheck(benchmark::State& state) {
  ensure_core();
  std::unordered_set<std::string> keys;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string cache = make_cache(keys);
    folder_t folder;
    folder_init(folder);
    folder_set(folder, String(cache.c_str()));
    msgnode_t node;
    msgnode_init(node);
    imageworker_t worker;
    imageworker_init(worker, node, folder);
    state.ResumeTiming();
    benchmark::DoNotOptimize(imageworker_check_cache(worker, keys));
    state.PauseTiming();
    imageworker_free(worker);
    msgnode_free(node);
    folder_free(folder);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ImageCacheCheck)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ImageCacheWalk(benchmark::State& state) {
  ensure_core();
  std::unordered_set<std::string> keys;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string cache = make_cache(keys);
    state.ResumeTiming();
    Stringarray files;
    file_list(String(cache.c_str()), true, files);
    path_t path;
    path_init(path);
    size_t known = 0;
    for (uint64_t i = 0; i < stringarray_size(files); ++i) {
      path_set(path, stringarray_get(files, i));
      if (keys.count(image_cache_file_key(path_stem(path))) != 0) {
        ++known;
      } else {
        file_delete(stringarray_get(files, i));
      }
    }
    path_free(path);
    benchmark::DoNotOptimize(known);
  }
}
BENCHMARK(BM_ImageCacheWalk)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

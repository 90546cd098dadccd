// The application's idle cost.
//
//   BM_QuillonCliIdle8Cameras  CPU time of `quillon --cli -r scripts/demo.py`
//                        (fresh HOME, eight simulated cameras connected, one
//                        round shot and every photo saved) over 10 s of doing
//                        nothing more, as a share of one core (counter
//                        cpu_pct). Aim: under 2 %.
//   BM_QuillonCliIdle    the same with no cameras, the lighter case
//   BM_SleepIdle         baseline: `sleep 10` measured the same way
//
//   BM_TickEmptyQueues   one AppLogic::update with no wait and nothing queued
//                        (database open, camera thread running, no cameras)
//   BM_BareDispatch      baseline: the main thread's message pump alone
//
//   BM_TickApiSetConfig  a SetConfig round trip from a REQ client on loopback
//                        TCP to the external API served by a thread that runs
//                        AppLogic::update(16 ms) back to back, as the headless
//                        run does (items_per_second, p50_us, p99_us)
//   BM_TickApiRawEcho    baseline: the same frame echoed by a bare REP socket
//                        served as soon as it is readable
//
// Figures with eight simulated cameras after their round (RelWithDebInfo,
// taskset -c 6,7, 10 s each, three runs with the old and new program in the
// same run, load average 40 to 48): before 2.7, 3.0, 3.0 % of one core (no
// cameras 0.7, 0.6, 0.9 %); after 0.9, 1.3, 0.9 % (no cameras 0.9, 0.7,
// 0.8 %); sleep 0.2 % in each run. Before, perf stat counted about 48
// context switches a second on each of the camera and main threads (the
// camera thread's 16 ms pass with cameras open, and a tick kept at 16 ms
// because the grid took the cameras' kept live-view frames for live view
// running) and perf record put the profile nearly all in the futex calls of
// those wake-ups (syscall 44 % of the samples, split evenly between the two
// threads). After, about 11 a second each: the camera thread waits for the
// soonest timer of its quiet cameras, whose 100 ms polls share one wake-up,
// and the tick waits 100 ms once no frame has come for a second. USB and WPD
// cameras still keep the 16 ms pass (their events come in only by a pass).
// Figures (RelWithDebInfo): idle 0.9 to 1.0 % of one core on a quiet machine
// (4.8 % before an idle reader went straight to sleep and the grid's warnings
// were read only after a commit), against 0 % for sleep; under a load of 20 to
// 40 it reads about 2.4 %, the cost of the main and camera threads waking about
// 60 times a second each.
//
// SetConfig through the tick (RelWithDebInfo, load 6): 8.3k requests/s, p50
// 107 us, p99 240 us, against the bare echo's 7.4k/s, 111 us, 345 us in the
// same run; before the tick woke for the API's socket a request waited for the
// end of the 16 ms budget: 62 requests/s, p50 16.2 ms, p99 16.7 to 18.8 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>
#include <filesystem>
#include <string>

#include <sqlite3.h>

#include "bench_app_block.h"
#include "bench_reqrep.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/core/core_args.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"

extern char** environ;

namespace {

using ob_bench::close_app_block;
using ob_bench::make_home;
using ob_bench::open_app_block;

// utime + stime of a process, in clock ticks.
long cpu_ticks(pid_t pid) {
  char path[64];
  std::snprintf(path, sizeof(path), "/proc/%d/stat", int(pid));
  FILE* f = std::fopen(path, "r");
  if (f == nullptr) return -1;
  char buf[1024];
  const size_t n = std::fread(buf, 1, sizeof(buf) - 1, f);
  std::fclose(f);
  buf[n] = '\0';
  const char* p = std::strrchr(buf, ')');
  long utime = 0, stime = 0;
  if (p == nullptr || std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime) != 2)
    return -1;
  return utime + stime;
}

// Saved photos in the program's database under `home`; 0 until it exists.
int64_t saved_photos(const std::string& home) {
  std::error_code ec;
  std::string path;
  for (auto it = std::filesystem::recursive_directory_iterator(home, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->path().filename() == "quillon6_db.sqlite") path = it->path().string();
  if (path.empty()) return 0;
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  int64_t n = 0;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 1000);
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1;", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return n;
}

// Starts the program, waits for `photos` saved photos (at most 120 s), lets it
// settle for 2 s, then measures 10 s of CPU.
void measure_idle(benchmark::State& state, std::vector<std::string> args, int64_t photos = 0) {
  const std::string home = make_home();
  for (auto _ : state) {
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("TMPDIR", home.c_str(), 1);  // the demo's sample photos
    ::unsetenv("XDG_RUNTIME_DIR");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::unsetenv("TMPDIR");
    for (int i = 0; i < 1200 && saved_photos(home) < photos; ++i) ::usleep(100 * 1000);
    if (saved_photos(home) < photos) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
      state.SkipWithError("the demo's photos were not saved");
      break;
    }
    ::sleep(2);
    const long before = cpu_ticks(pid);
    ::sleep(10);
    const long after = cpu_ticks(pid);
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    state.SetIterationTime(10.0);
    state.counters["cpu_pct"] = 100.0 * double(after - before) / double(::sysconf(_SC_CLK_TCK)) / 10.0;
  }
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
}

void BM_QuillonCliIdle8Cameras(benchmark::State& state) {
  measure_idle(state, {OB_QUILLON_PATH, "--cli", "-r", OB_SOURCE_DIR "/scripts/demo.py"}, 8);
}
BENCHMARK(BM_QuillonCliIdle8Cameras)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_QuillonCliIdle(benchmark::State& state) { measure_idle(state, {OB_QUILLON_PATH, "--cli"}); }
BENCHMARK(BM_QuillonCliIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_SleepIdle(benchmark::State& state) { measure_idle(state, {"sleep", "12"}); }
BENCHMARK(BM_SleepIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_TickEmptyQueues(benchmark::State& state) {
  std::string home;
  ob::appblock_t* block = open_app_block(home);
  ob::AppLogic& logic = ob::AppContext().logic();
  logic.init();
  logic.update(0, TIMEUNIT_Zero);  // the first tick starts the camera thread
  for (auto _ : state) benchmark::DoNotOptimize(logic.update(0, TIMEUNIT_Zero));
  logic.shutdown();
  app_context_release(block);
  app_context_set_block(nullptr);
  context_detach();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
}
BENCHMARK(BM_TickEmptyQueues)->Unit(benchmark::kMicrosecond);

void BM_BareDispatch(benchmark::State& state) {
  context_attach();
  msgnode_t node;
  msgnode_init(node);
  msgnode_attach(node, nullptr, nullptr);
  for (auto _ : state) msg_dispatch(0, TIMEUNIT_Zero);
  msgnode_detach(node);
  msgnode_free(node);
  context_detach();
}
BENCHMARK(BM_BareDispatch)->Unit(benchmark::kMicrosecond);

// The application block in a fresh home, its logic started on the calling
// thread with the external API on a loopback port the system picks; the
// server endpoint goes to `endpoint`, then the thread ticks until `stop`.
void tick_with_api(std::atomic<bool>& stop, std::atomic<bool>& ready, std::string& endpoint) {
  std::string home;
  ob::appblock_t* block = open_app_block(home);
  {
    ob::AppContext ctx;
    ob::AppLogic& logic = ctx.logic();
    logic.init();
    ctx.options().enableAPI = true;
    ctx.options().apiServerEndpoint = "tcp://127.0.0.1:*";
    ctx.options().apiPublisherEndpoint = "inproc://bench-app-events";
    logic.update(0, TIMEUNIT_Zero);  // opens the server; starts the camera thread
    void* server = ctx.externalApi().serverSocket();
    endpoint = server != nullptr ? ob_bench::last_endpoint(server) : std::string();
    ready.store(true);
    while (!stop.load()) logic.update(16, TIMEUNIT_Milliseconds);
    logic.shutdown();
  }
  close_app_block(block, home);
}

void BM_TickApiSetConfig(benchmark::State& state) {
  std::atomic<bool> stop{false};
  std::atomic<bool> ready{false};
  std::string endpoint;
  std::thread server([&] { tick_with_api(stop, ready, endpoint); });
  while (!ready.load()) std::this_thread::yield();
  if (endpoint.empty()) {
    state.SkipWithError("the external API did not open");
  } else {
    void* context = zmq_ctx_new();
    ob_bench::run_client(state, context, endpoint);
    zmq_ctx_term(context);
  }
  stop.store(true);
  server.join();
}
BENCHMARK(BM_TickApiSetConfig)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_TickApiRawEcho(benchmark::State& state) {
  void* context = zmq_ctx_new();
  {
    ob_bench::RawEcho echo(context);
    ob_bench::run_client(state, context, echo.endpoint);
  }
  zmq_ctx_term(context);
}
BENCHMARK(BM_TickApiRawEcho)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

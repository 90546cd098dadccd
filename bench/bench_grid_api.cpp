// The external API's request/reply round trip from a client on loopback TCP,
// against a bare ZeroMQ REQ/REP echo on loopback in the same run.
//
//   BM_ExternalApiSetConfig  a SetConfig request (answered by the JSON API
//                            itself) from a REQ client to the server, which a
//                            thread serves as soon as its socket is readable
//   BM_RawReqRepEcho         baseline: the same frame echoed by a bare REP
//                            socket served the same way
//   BM_ExternalApiSetConfigQuiet  the same with the Info lines off: what the
//                            two lines the API logs per request cost
// BM_ExternalApiSetConfig logs as the program ships: Info lines on, written to
// a log file and to the console (here standard error sent to a file in the
// benchmark's temporary folder, as a service's console would be).
// Counters p50_us and p99_us are the percentiles of the single round trips.
// Aim: p99 at most 1 ms and at most twice the bare echo's.
// Figures (RelWithDebInfo, taskset -c 6,7, load average 62 to 64, three runs,
// each with the quiet run and the echo beside it): logging as shipped p50
// 105-195 us, p99 2.8-7.3 ms, 2.1k-6.2k requests/s; Info lines off p50
// 95-124 us, p99 0.20-3.9 ms, 4.9k-7.2k/s; the bare echo p50 88-220 us, p99
// 0.23-7.2 ms, 1.7k-7.7k/s. Each logged line is written to the console
// (fwrite and fflush: a write call) and into the log file's buffer under the
// log mutex; the p99 is the write calls of a loaded machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zmq.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "bench_reqrep.h"
#include "bench_temp_folder.h"
#include "ob/api/api.h"
#include "ob/api/api_external.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"
#include "ob/core/core_platform.h"
#include "ob/core/core_msg_names.h"
#include "ob/grid/grid.h"

namespace {

using ob_bench::last_endpoint;
using ob_bench::run_client;
using ob_bench::wait_readable;

void external_api_set_config(benchmark::State& state, bool logging) {
  context_attach();
  msg_register_vocabulary();
  int console = -1;
  if (logging) {
    const std::string folder = bench_temp_folder("grid_api");
    log_open_files(String((folder + "/api_log.txt").c_str()), String((folder + "/api_history.txt").c_str()));
    std::fflush(stderr);
    console = dup(2);
    const int file = open((folder + "/console.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file >= 0) {
      dup2(file, 2);
      close(file);
    }
    platform_console_to_stderr(true);
  } else {
    for (uint8_t category = 0; category < LOGCATEGORY_Count; ++category)
      log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Trace, category, false);
  }
  void* context = zmq_ctx_new();
  std::atomic<bool> stop{false};
  std::atomic<bool> ready{false};
  std::string endpoint;
  std::thread server([&] {
    context_attach();
    {
      grid_t grid;  // SetConfig never reaches it
      ob::Api api(grid);
      ob::ExternalApi external(api);
      ob::externalapisettings_t settings;
      settings.enabled = true;
      settings.server = "tcp://127.0.0.1:*";
      settings.publisher = "inproc://bench-api-events";
      settings.context = context;
      external.updateSettings(settings);
      endpoint = last_endpoint(external.serverSocket());
      ready.store(true);
      while (wait_readable(external.serverSocket(), stop)) external.update();
      external.close();
    }
    context_detach();
  });
  while (!ready.load()) std::this_thread::yield();
  run_client(state, context, endpoint);
  stop.store(true);
  server.join();
  zmq_ctx_term(context);
  for (uint8_t category = 0; category < LOGCATEGORY_Count; ++category)
    log_set_enabled(LOGLEVEL_Info, category, true);
  context_detach();  // the last detach closes the log file
  if (console >= 0) {
    platform_console_to_stderr(false);
    std::fflush(stderr);
    dup2(console, 2);
    close(console);
  }
}

void BM_ExternalApiSetConfig(benchmark::State& state) { external_api_set_config(state, true); }
void BM_ExternalApiSetConfigQuiet(benchmark::State& state) { external_api_set_config(state, false); }
BENCHMARK(BM_ExternalApiSetConfig)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_ExternalApiSetConfigQuiet)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawReqRepEcho(benchmark::State& state) {
  void* context = zmq_ctx_new();
  {
    ob_bench::RawEcho echo(context);
    run_client(state, context, echo.endpoint);
  }
  zmq_ctx_term(context);
}
BENCHMARK(BM_RawReqRepEcho)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

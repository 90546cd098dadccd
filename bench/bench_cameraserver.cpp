// The camera thread with simulated cameras, on its own thread as the program
// runs it, driven by requests from a grid node on the benchmark's thread.
//
// - CameraPass/N: the time of one camera-thread pass (the transport manager's
//   update and the publication of every camera) with N connected, idle
//   cameras; counter passes_per_s is 1 s over that time. Baseline_CameraPass
//   is the same pass with no camera at all.
// - ShootToLastSaved/N: from the Shoot request to the last of the N photos
//   saved, each photo kPhotoBytes. Baseline_SimulatedCamerasAlone/N: what the
//   simulated cameras need by themselves: N threads that each wait out the
//   capture (200 ms) and the 30 MiB/s transfer of the photo, then write it.
//   Counter pacing_ms is that lower bound computed, without any thread;
//   max_pass_ms the longest camera-thread pass while the photos came in,
//   first_max_pass_ms the same in the untimed first round (transfer threads
//   start then).
// - peak_rss_MiB (with 200 cameras): the process's peak resident memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "../tests/cameraserver/server_harness.h"
#include "bench_simulated_link.h"
#include "ob/core/core_log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kPhotoBytes = 3 << 20;

// A JPEG of about `bytes`.
std::vector<uint8_t> sized_jpeg(const std::string& tag, size_t bytes) {
  return ob_bench::sized_jpeg(server_test::tiny_jpeg(tag), bytes);
}

double peak_rss_mib() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

// Info lines of every camera would be most of the time measured.
void quiet() {
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Verbose, c, false);
}

// Pass times measured on the camera thread.
std::atomic<uint64_t> g_pass_ns{0};
std::atomic<uint64_t> g_passes{0};
std::atomic<uint64_t> g_max_pass_ns{0};

// The server harness of the tests, started by hand, with a camera thread body
// that times each pass of the same loop the server runs.
class Bench : public server_test::ServerHarness {
 public:
  void TestBody() override {}

  bool begin(int cameras, size_t photo_bytes) {
    SetUp();
    quiet();
    ::mkdir(photo_folder().c_str(), 0700);
    ::mkdir(download_folder().c_str(), 0700);
    for (int i = 0; i < 8; ++i) {
      sources.push_back(photo_bytes == 0 ? server_test::tiny_jpeg("photo " + std::to_string(i))
                                         : sized_jpeg("photo " + std::to_string(i), photo_bytes));
      std::ofstream(photo_folder() + "/src_" + std::to_string(i) + ".jpg", std::ios::binary)
          .write(reinterpret_cast<const char*>(sources.back().data()), long(sources.back().size()));
    }
    set_config(CONFIGKEY_TestPhotoPath, photo_folder());
    set_config(CONFIGKEY_NumTestDevices, std::to_string(cameras));
    if (!thread_start(camera_thread, "ob camera"_str, &Bench::timed_main, this)) return false;
    msgnode_wait_attached(server_node, 1, TIMEUNIT_Infinite);
    running = true;
    if (cameras > 0) {
      connect_all(cameras);
      return cameras_with_status("Ready").size() == size_t(cameras);
    }
    return set_options(true) == 1;
  }

  void end() { TearDown(); }
  void clear_events() { events.clear(); }

  // Shoots every camera; the time until the last photo is saved, or -1.
  double shoot_ms(int cameras) {
    events.clear();
    replies.clear();
    const Clock::time_point t0 = Clock::now();
    uint32_t seq = 0;
    if (!send(GRIDMSG_Shoot, server_test::all_cameras(), seq)) return -1;
    const bool ok = wait_for([&] { return saved_photos().size() >= size_t(cameras); });
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(download_folder(), ec)) {
      std::filesystem::remove(entry.path(), ec);
    }
    return ok ? ms : -1;
  }

 private:
  static void timed_main(void* arg) {
    auto* self = static_cast<Bench*>(arg);
    ob::MtpContext mtp(true);
    {
      ob::CameraServer server;
      msgnode_t& node = self->server_node;
      msgnode_set_name(node.id, "cameraserver"_str);
      if (msgnode_attach(node, &ob::cameraserver_on_message, &server)) {
        trmanager_open(server.manager);
        while (!msgchannel_is_eom()) {
          const Clock::time_point t0 = Clock::now();
          server.update(node);
          const uint64_t ns = uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count());
          g_pass_ns += ns;
          if (ns > g_max_pass_ns.load()) g_max_pass_ns = ns;
          ++g_passes;
          msg_dispatch(16, TIMEUNIT_Milliseconds);
        }
        trmanager_close(server.manager);
        server.discardTasks();
        msgnode_detach(node);
      }
    }
    ob::MtpContext(false).close();
    ob::SchemaContext(false).close();
  }
};


void run_pass(benchmark::State& state, int cameras) {
  Bench bench;
  if (!bench.begin(cameras, 0)) {
    state.SkipWithError("cameras did not connect");
    bench.end();
    return;
  }
  uint64_t ns = 0;
  uint64_t passes = 0;
  for (auto _ : state) {
    const uint64_t ns0 = g_pass_ns.load();
    const uint64_t n0 = g_passes.load();
    // Let the camera thread run its passes for a while; the grid pumps its
    // events meanwhile, as it does in the program.
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(250);
    while (Clock::now() < until) msg_dispatch(10, TIMEUNIT_Milliseconds);
    const uint64_t dn = g_passes.load() - n0;
    const uint64_t dns = g_pass_ns.load() - ns0;
    ns += dns;
    passes += dn;
    state.SetIterationTime(dn == 0 ? 0.25 : double(dns) / double(dn) * 1e-9);
    bench.clear_events();
  }
  const double pass_ms = passes == 0 ? 0 : double(ns) / double(passes) * 1e-6;
  state.counters["pass_ms"] = pass_ms;
  state.counters["passes_per_s"] = pass_ms > 0 ? 1000.0 / pass_ms : 0;
  state.counters["cameras"] = cameras;
  if (cameras == 200) state.counters["peak_rss_MiB"] = peak_rss_mib();
  bench.end();
}

void BM_Baseline_CameraPass(benchmark::State& state) { run_pass(state, 0); }
void BM_CameraPass(benchmark::State& state) { run_pass(state, int(state.range(0))); }

double pacing_ms() { return ob_bench::link_pacing_ms(kPhotoBytes); }

void BM_ShootToLastSaved(benchmark::State& state) {
  const int cameras = int(state.range(0));
  Bench bench;
  // The first capture of each simulated camera focuses for two seconds: one
  // round before timing. Its longest pass is reported too: the transfer
  // threads start in that round.
  if (!bench.begin(cameras, kPhotoBytes)) {
    state.SkipWithError("cameras did not connect");
    bench.end();
    return;
  }
  g_max_pass_ns = 0;
  if (bench.shoot_ms(cameras) < 0) {
    state.SkipWithError("no photos");
    bench.end();
    return;
  }
  state.counters["first_max_pass_ms"] = double(g_max_pass_ns.load()) * 1e-6;
  double total = 0;
  g_max_pass_ns = 0;
  for (auto _ : state) {
    const double ms = bench.shoot_ms(cameras);
    if (ms < 0) {
      state.SkipWithError("photos missing");
      break;
    }
    total += ms;
    state.SetIterationTime(ms * 1e-3);
  }
  state.counters["pacing_ms"] = pacing_ms();
  // The longest camera-thread pass while the photos came in.
  state.counters["max_pass_ms"] = double(g_max_pass_ns.load()) * 1e-6;
  if (state.iterations() > 0) state.counters["x_pacing"] = total / double(state.iterations()) / pacing_ms();
  if (cameras == 200) state.counters["peak_rss_MiB"] = peak_rss_mib();
  bench.end();
}

void BM_Baseline_SimulatedCamerasAlone(benchmark::State& state) {
  const int cameras = int(state.range(0));
  const std::vector<uint8_t> photo = sized_jpeg("alone", kPhotoBytes);
  ob_test::TempHome home;
  for (auto _ : state) state.SetIterationTime(ob_bench::simulated_link_ms(cameras, photo, home.path()) * 1e-3);
  state.counters["pacing_ms"] = pacing_ms();
}

BENCHMARK(BM_Baseline_CameraPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_CameraPass)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_Baseline_SimulatedCamerasAlone)->Arg(8)->Arg(40)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ShootToLastSaved)->Arg(8)->Arg(40)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);  // the harness's checks report through it
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

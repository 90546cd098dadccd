// A shot of N simulated cameras through the whole program, from an outside
// client's API request to every photos row, against the simulated link's own
// time (the P1 figure).
//
//   BM_ApiShootToRows/N   the application logic ticks on its own thread as the
//                         headless run does (16 ms budget, Info lines on, the
//                         log file written), with the external API on loopback
//                         TCP and N simulated cameras (1 MiB photos). The
//                         benchmark's thread is the client: a REQ socket sends
//                         Shoot for all cameras, a SUB socket reads every
//                         event, a database connection of its own counts the
//                         saved photos rows. Per round (iteration time: request
//                         to the last row):
//                           reply_ms           request -> the API's reply
//                           reply_lag_ms       the reply after the camera
//                                              thread's own answer (worst round)
//                           rows_ms            request -> every row saved
//                           rows_lag_ms        the last row after the last file
//                                              was saved (worst round)
//                           photo_events_pct   PhotoUpdated events naming a
//                                              saved file that the subscriber
//                                              got, of one per photo
//                           events_per_camera  events a round sends per camera
//   BM_Baseline_SimulatedLink/N  the link alone: N threads that each wait out a
//                         camera's capture and the transfer of the photo, then
//                         write it (link_ms: one camera's pace).
//   BM_Baseline_DownloadThreads/N  the floor of the program's 24 download
//                         threads (six ports of four): every camera captures
//                         at once, then each thread takes its cameras' photos
//                         one after another at the link's pace and writes
//                         them; the named baseline of BM_ApiShootToRows.
// Each runs at 8 cameras (the demo's), 40 and 200.
// Aims: reply_lag_ms and rows_lag_ms at most 100, no event lost, and
// BM_ApiShootToRows at most 1.1 x BM_Baseline_DownloadThreads, at 8 cameras as
// at 200.
// Figures at 200 cameras (load average 22 to 25, three runs): the shot 872,
// 920, 1082 ms against the download threads' floor 560, 568, 578 ms
// (1.55-1.87x); the reply alone comes after 477-536 ms.
// The simulated cameras then spun out the last 20 ms of every transfer
// (time_sleep) on 24 download threads, a fifth of the shot's CPU samples; they
// now wait blocked (time_wait) as a bulk transfer does, and the floor saves
// each photo through a temporary file and a rename into an emptied folder as
// the program does. Three runs each, alternated in one session, at load
// average 14 to 16: spinning 1077, 935, 1020 ms against the floor's 630, 547,
// 561 (1.71-1.82x), reply 511-681 ms; waiting 784, 827, 736 ms against 608,
// 585, 584 (1.26-1.41x), reply 327-353 ms. Rounds the machine leaves alone
// save the last photo 548-606 ms after the request (the floor's 550-610); the
// rest is rounds where other processes hold the cores and every download
// thread waits, runnable, inside its write (perf sched), which the floor's
// lighter threads feel less.
//
// Figures (RelWithDebInfo, 1 MiB photos, 200 cameras, three runs at load
// average 24 to 26, each beside the same benchmark built before the camera
// thread's answer went ahead of the records sent before it, run alternately):
// reply_lag_ms 325, 347, 628 (before: 324, 683, 903); reply_ms 1012, 925, 895
// (before: 1143, 1319, 1190); rows_lag_ms 7, 149, 62 (before: 142, 111, 38);
// the link's 554, 1076, 765 in the same runs; every photo event received,
// 5.05 events a camera. The answer now reaches the grid within a few
// milliseconds of the camera thread's reply and the API's client at the same
// dispatch; the aim is still not reached on this machine, where the main
// thread and the client wait for a core for much of a round (the worst round
// of five is reported).
//
// Figures at 8 and 40 cameras (taskset -c 2,3, five rounds a run), after the
// camera thread began to wake for a capturing camera's poll. Three runs at
// load average 39 to 43: at 8 the shot 266, 259, 261 ms against the floor's
// 244, 247, 243 ms (1.05-1.09x); at 40 302, 311, 320 ms against 291, 285,
// 294 ms (1.04-1.09x). Alternated with the build before the change at load
// average 25 to 29: at 8 259, 262, 250 ms against 260, 244, 238 (1.00-1.07x),
// before 280, 290, 275 against 261, 241, 242 (1.07-1.20x); at 40 297, 305,
// 294 against 280, 282, 280 (1.05-1.08x), before 320, 330, 321 against 282,
// 296, 280 (1.11-1.15x). At 200 (load average 30 to 50), two runs each
// alternated: 679 against 561 ms and 704 against 533 (1.21x, 1.32x), before
// 650 against 541 and 684 against 533 (1.20x, 1.28x); one more run after,
// 624 against 534 (1.17x): no change beyond the noise.
// The timeline of a round (OB_TIMELINE=<file> writes every log line of each
// round with its time since the request): the capture commands go out 1-2 ms
// after the request; the capture's end (200 ms later) is seen at 202-216 ms;
// the ObjectAdded event, GetObjectInfo and the hand-off to a download thread
// follow within 1 ms; the transfer paces 33.3 ms; the file is saved, hashed
// and removed from the camera within 1 ms, and its row is in the database
// 2-6 ms after the file (the camera thread's next pass, the grid's commit and
// the client's 2 ms look at the table). Before, a capturing camera's 20 ms
// poll came at the camera thread's second 16 ms pass, every 32 ms, and the
// end of the capture was seen 29-30 ms after it; there was no wait between
// the end being seen and the download's start. What is left: each poll
// starts its 20 ms when it is done, so the late wake-ups of the ten polls of
// a capture add up (2-16 ms in these runs, two shared cores at load average
// 25 to 43), and rounds where other processes hold the cores (a transfer of
// 100 ms instead of 33).
//
// Figures after downloads stopped waiting for the disk (the file and its
// folder are flushed on the camera server's flushing thread, before the photo
// leaves its camera, not on the download thread between two transfers), three
// runs alternated with the build before, at load average 90 to 120: at 8
// cameras the shot 262, 261, 257 ms against the floor's 258, 247, 257
// (1.00-1.06x), before 315, 272, 288 against 250, 248, 241 (1.10-1.26x); at
// 200 1013, 785, 889 ms against 873, 658, 859 (1.03-1.19x), before 989, 996,
// 1637 against 722, 766, 724 (1.30-2.26x).
//
// The records of one dispatch are written in one
// transaction after the dispatch within a budget, their events wait for its
// commit, and the property-mismatch query runs only when the properties or
// the set of connected cameras changed.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <zmq.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench_app_block.h"
#include "bench_reqrep.h"
#include "bench_simulated_link.h"
#include "ob/app/app_context.h"
#include "ob/app/app_logic.h"
#include "ob/app/app_options.h"
#include "ob/core/core_config.h"
#include "ob/core/core_path.h"
#include "ob_test/nikon_personality.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kPhotoBytes = 1 << 20;

double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// What the camera thread and the photo savers say, stamped as it is said.
struct Stamps {
  std::mutex mutex;
  Clock::time_point answered{};  // the camera thread's reply to Shoot
  Clock::time_point last_saved{};
  int saved = 0;
  // With OB_TIMELINE=<file>: every line of a round with its time, appended
  // to the file after the round (the profile of one shot).
  const char* timeline = std::getenv("OB_TIMELINE");
  std::vector<std::pair<Clock::time_point, std::string>> lines;

  static void observe(const char* text, size_t length, void* user) {
    auto* self = static_cast<Stamps*>(user);
    const std::string_view line(text, length);
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(self->mutex);
    if (self->timeline != nullptr) self->lines.emplace_back(now, std::string(line.substr(0, 160)));
    if (line.find("camera response: Shoot - ") != std::string_view::npos) self->answered = now;
    if (line.find("photo saved in ") != std::string_view::npos) {
      self->last_saved = now;
      self->saved += 1;
    }
  }
};

void set_config(uint32_t key, const std::string& value) {
  Config c;
  c.init(key);
  c.set(String(value.c_str()));
}

// The program on its own thread: the endpoints and the database file are
// published once the first tick has opened the API.
struct App {
  std::atomic<bool> stop{false};
  std::atomic<bool> ready{false};
  std::string server, publisher, database, downloads;

  void run(int cameras, const std::string& photos) {
    std::string home;
    ob::appblock_t* block = ob_bench::open_app_block(home);
    // As the program runs: Info lines go to the log file.
    for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOG_DEFAULT_MASK, c, true);
    set_config(CONFIGKEY_TestPhotoPath, photos);
    set_config(CONFIGKEY_NumTestDevices, std::to_string(cameras));
    {
      ob::AppContext ctx;
      ob::AppLogic& logic = ctx.logic();
      logic.init();
      ctx.options().enableAPI = true;
      ctx.options().autoConnect = true;
      ctx.options().apiServerEndpoint = "tcp://127.0.0.1:*";
      ctx.options().apiPublisherEndpoint = "tcp://127.0.0.1:*";
      logic.update(0, TIMEUNIT_Zero);  // opens the API; starts the camera thread
      void* s = ctx.externalApi().serverSocket();
      void* p = ctx.externalApi().publisherSocket();
      server = s != nullptr ? ob_bench::last_endpoint(s) : std::string();
      publisher = p != nullptr ? ob_bench::last_endpoint(p) : std::string();
      database = path_cstr(ctx.options().databaseFile);
      downloads = string_cstr(folder_string(ctx.options().photoPath));
      ready.store(true);
      while (!stop.load()) logic.update(16, TIMEUNIT_Milliseconds);
      logic.shutdown();
    }
    set_config(CONFIGKEY_NumTestDevices, "0");
    ob_bench::close_app_block(block, home);
  }
};

int64_t count(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  int64_t n = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return n;
}

std::string receive(void* socket) {
  zmq_msg_t m;
  zmq_msg_init(&m);
  std::string out;
  if (zmq_msg_recv(&m, socket, ZMQ_DONTWAIT) >= 0)
    out.assign(static_cast<const char*>(zmq_msg_data(&m)), zmq_msg_size(&m));
  zmq_msg_close(&m);
  return out;
}

struct Round {
  double reply_ms = -1, rows_ms = -1, reply_lag_ms = 0, rows_lag_ms = 0;
  int events = 0, photo_events = 0;
};

// The client's side of one round. False when something never came (hang
// guard: 60 s).
bool shoot(void* req, void* sub, sqlite3* db, Stamps& stamps, int cameras, int seq, Round& r) {
  const int64_t base = count(db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1");
  {
    std::lock_guard<std::mutex> lock(stamps.mutex);
    stamps.saved = 0;
    stamps.answered = Clock::time_point{};
    stamps.lines.clear();
  }
  const std::string request = R"({"msg_type": "Request", "msg_id": "Shoot", "msg_seq_num": )" + std::to_string(seq) +
                              R"(, "msg_user_id": 0, "CameraSelection": "All"})";
  const Clock::time_point t0 = Clock::now();
  if (zmq_send(req, request.data(), request.size(), 0) < 0) return false;
  Clock::time_point replied{}, rows{};
  Clock::time_point last_poll = t0;
  while (ms_between(t0, Clock::now()) < 60000) {
    zmq_pollitem_t items[] = {{req, 0, ZMQ_POLLIN, 0}, {sub, 0, ZMQ_POLLIN, 0}};
    zmq_poll(items, 2, 1);
    if ((items[0].revents & ZMQ_POLLIN) != 0 && !receive(req).empty()) replied = Clock::now();
    for (std::string e; !(e = receive(sub)).empty();) {
      r.events += 1;
      if (e.find("\"PhotoUpdated\"") != std::string::npos && e.find("\"PhotoFilename\":\"\"") == std::string::npos &&
          e.find("\"PhotoFilename\"") != std::string::npos)
        r.photo_events += 1;
    }
    if (rows == Clock::time_point{} && ms_between(last_poll, Clock::now()) >= 2) {
      last_poll = Clock::now();
      if (count(db, "SELECT COUNT(*) FROM photos WHERE is_saved = 1") >= base + cameras) rows = last_poll;
    }
    // Events still on their way are read for a second after the last row.
    if (replied != Clock::time_point{} && rows != Clock::time_point{} && ms_between(rows, Clock::now()) > 1000) break;
  }
  if (replied == Clock::time_point{} || rows == Clock::time_point{}) return false;
  std::lock_guard<std::mutex> lock(stamps.mutex);
  if (stamps.timeline != nullptr) {
    std::ofstream out(stamps.timeline, std::ios::app);
    out << "=== round " << seq << " reply " << ms_between(t0, replied) << " rows " << ms_between(t0, rows) << "\n";
    for (const auto& [at, text] : stamps.lines) out << ms_between(t0, at) << "\t" << text << "\n";
  }
  r.reply_ms = ms_between(t0, replied);
  r.rows_ms = ms_between(t0, rows);
  if (stamps.answered != Clock::time_point{}) r.reply_lag_ms = ms_between(stamps.answered, replied);
  if (stamps.saved > 0) r.rows_lag_ms = ms_between(stamps.last_saved, rows);
  return true;
}

void* socket(void* ctx, int type, const std::string& endpoint) {
  void* s = zmq_socket(ctx, type);
  const int linger = 0;
  zmq_setsockopt(s, ZMQ_LINGER, &linger, sizeof(linger));
  if (type == ZMQ_SUB) {
    zmq_setsockopt(s, ZMQ_SUBSCRIBE, "", 0);
    // The subscriber keeps up on average; bursts wait in the publisher's queue.
    const int hwm = 1000;
    zmq_setsockopt(s, ZMQ_RCVHWM, &hwm, sizeof(hwm));
  }
  zmq_connect(s, endpoint.c_str());
  return s;
}

void BM_ApiShootToRows(benchmark::State& state) {
  const int cameras = int(state.range(0));
  const std::string photos = ob_bench::make_home();
  for (int i = 0; i < 8; ++i) {
    const std::vector<uint8_t> jpeg =
        ob_bench::sized_jpeg(ob_test::nikon_tiny_jpeg("photo " + std::to_string(i)), kPhotoBytes);
    std::ofstream(photos + "/src_" + std::to_string(i) + ".jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), long(jpeg.size()));
  }
  Stamps stamps;
  log_set_observer(&Stamps::observe, &stamps);
  App app;
  std::thread program([&] { app.run(cameras, photos); });
  while (!app.ready.load()) std::this_thread::yield();
  void* ctx = zmq_ctx_new();
  void* req = socket(ctx, ZMQ_REQ, app.server);
  void* sub = socket(ctx, ZMQ_SUB, app.publisher);
  sqlite3* db = nullptr;
  sqlite3_open_v2(app.database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_busy_timeout(db, 1000);
  // Every camera connected; then one untimed round (a simulated camera's
  // first capture focuses for two seconds).
  const Clock::time_point begin = Clock::now();
  while (count(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") < cameras &&
         ms_between(begin, Clock::now()) < 120000)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Round warm;
  int seq = 1;
  if (count(db, "SELECT COUNT(*) FROM cameras WHERE status = 'Ready'") < cameras ||
      !shoot(req, sub, db, stamps, cameras, seq++, warm)) {
    state.SkipWithError("the cameras did not connect or shoot");
  } else {
    double reply = 0, rows = 0, reply_lag = 0, rows_lag = 0;
    int64_t events = 0, photo_events = 0;
    for (auto _ : state) {
      Round r;
      if (!shoot(req, sub, db, stamps, cameras, seq++, r)) {
        state.SkipWithError("a round did not end");
        break;
      }
      state.SetIterationTime(r.rows_ms * 1e-3);
      reply += r.reply_ms;
      rows += r.rows_ms;
      reply_lag = std::max(reply_lag, r.reply_lag_ms);
      rows_lag = std::max(rows_lag, r.rows_lag_ms);
      events += r.events;
      photo_events += r.photo_events;
      std::error_code ec;
      for (const auto& entry : std::filesystem::directory_iterator(app.downloads, ec))
        std::filesystem::remove(entry.path(), ec);
    }
    const double n = double(std::max<int64_t>(1, state.iterations()));
    state.counters["reply_ms"] = reply / n;
    state.counters["reply_lag_ms"] = reply_lag;
    state.counters["rows_ms"] = rows / n;
    state.counters["rows_lag_ms"] = rows_lag;
    state.counters["photo_events_pct"] = 100.0 * double(photo_events) / (n * cameras);
    state.counters["events_per_camera"] = double(events) / (n * cameras);
    state.counters["link_ms"] = ob_bench::link_pacing_ms(kPhotoBytes);
  }
  sqlite3_close(db);
  zmq_close(req);
  zmq_close(sub);
  zmq_ctx_term(ctx);
  app.stop.store(true);
  program.join();
  log_set_observer(nullptr, nullptr);
  std::error_code ec;
  std::filesystem::remove_all(photos, ec);
}
BENCHMARK(BM_ApiShootToRows)->Arg(8)->Arg(40)->Arg(200)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Baseline_SimulatedLink(benchmark::State& state) {
  const int cameras = int(state.range(0));
  const std::vector<uint8_t> photo = ob_bench::sized_jpeg(ob_test::nikon_tiny_jpeg("link"), kPhotoBytes);
  const std::string folder = ob_bench::make_home();
  for (auto _ : state) state.SetIterationTime(ob_bench::simulated_link_ms(cameras, photo, folder) * 1e-3);
  state.counters["link_ms"] = ob_bench::link_pacing_ms(kPhotoBytes);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_Baseline_SimulatedLink)->Arg(8)->Arg(40)->Arg(200)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Baseline_DownloadThreads(benchmark::State& state) {
  const int cameras = int(state.range(0));
  const std::vector<uint8_t> photo = ob_bench::sized_jpeg(ob_test::nikon_tiny_jpeg("floor"), kPhotoBytes);
  const std::string folder = ob_bench::make_home();
  for (auto _ : state) {
    state.SetIterationTime(ob_bench::download_threads_ms(cameras, photo, folder) * 1e-3);
    // Emptied between rounds as the shot's download folder is.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(entry.path(), ec);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_Baseline_DownloadThreads)->Arg(8)->Arg(40)->Arg(200)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

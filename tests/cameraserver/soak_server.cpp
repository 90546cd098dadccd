// Soak: many simulated cameras shooting round after round through the camera
// server. Every shot must end as exactly one saved photo whose file is
// byte-identical to the picture the camera served, nothing may hang, and
// after warm-up the process's resident memory may grow only by the photo
// records that the cameras keep (RSS printed each round). Not part of the
// normal test run (label "soak"); OB_SOAK_CAMERAS and OB_SOAK_SHOTS set the
// size (default 200 cameras x 100 shots).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <malloc.h>
#include <sqlite3.h>

#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "server_harness.h"

namespace server_test {
namespace {

int env_int(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

long rss_kib() {
  std::ifstream in("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  in >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ServerSoak : public ServerHarness {};

TEST_F(ServerSoak, EveryShotOfEveryCameraIsSavedOnceAndIntact) {
  const int cameras = env_int("OB_SOAK_CAMERAS", 200);
  const int shots = env_int("OB_SOAK_SHOTS", 100);
  start(cameras);
  connect_all(cameras);
  // 200 cameras' info lines would be most of the run.
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, false);
  std::set<std::vector<uint8_t>> source_set(sources.begin(), sources.end());
  std::vector<long> rss;
  std::vector<long> sqlite;  // the database connections' caches
  std::vector<long> live;
  std::vector<long> heap;  // every malloc'ed byte in use  // what the program's own allocations hold
  const auto begin = std::chrono::steady_clock::now();
  size_t checked_files = 0;
  // Every photo saved so far, by key; the events of one round at a time.
  std::map<std::string, std::string> saved;
  auto saved_this_round = [&] {
    std::set<std::string> keys;
    for (const SeenEvent& e : events) {
      if (e.id == GRIDMSG_PhotoUpdated && !e.filename.empty() && saved.count(e.photo_key) == 0) keys.insert(e.photo_key);
    }
    return keys.size();
  };
  for (int round = 0; round < shots; ++round) {
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(request(GRIDMSG_Shoot, all_cameras()), 1) << "round " << round;
    ASSERT_TRUE(wait_for([&] { return saved_this_round() >= size_t(cameras); }))
        << "round " << round << ": " << saved_this_round() << " of " << cameras << " saved";
    // One more short pump: an extra photo would be on its way by now.
    msg_dispatch(20, TIMEUNIT_Milliseconds);
    ASSERT_EQ(saved_this_round(), size_t(cameras)) << "round " << round;
    for (const SeenEvent& e : events) {
      if (e.id == GRIDMSG_PhotoUpdated && !e.filename.empty()) saved[e.photo_key] = e.filename;
    }
    events.clear();
    replies.clear();
    rss.push_back(rss_kib());
    live.push_back(long(memory_stats().live_bytes / 1024));
    sqlite.push_back(long(sqlite3_memory_used() / 1024));
    heap.push_back(long(mallinfo2().uordblks / 1024));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("round %3d: %d photos in %7.1f ms, rss %ld KiB, live blocks %ld KiB, sqlite %ld KiB, heap in use %ld KiB\n",
                round, cameras, ms, rss.back(), live.back(), sqlite.back(), heap.back());
    std::fflush(stdout);
  }
  const double total_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("%d cameras x %d shots: %.1f s\n", cameras, shots, total_s);
  // Every saved file, by its record's name: distinct files, each one of the sources.
  std::set<std::string> files;
  for (const auto& [key, name] : saved) {
    const std::string path = name[0] == '/' ? name : download_folder() + "/" + name;
    EXPECT_TRUE(files.insert(path).second) << "two photos saved as " << path;
    EXPECT_EQ(source_set.count(read_file(path)), 1u) << path;
    ++checked_files;
  }
  size_t on_disk = 0;
  for (const auto& entry : std::filesystem::directory_iterator(download_folder())) on_disk += entry.is_regular_file();
  EXPECT_EQ(on_disk, size_t(cameras) * size_t(shots));
  EXPECT_EQ(checked_files, size_t(cameras) * size_t(shots));
  // After warm-up. Every photo stays on its camera's card, so the cameras'
  // photo records (and the store's index of them) grow with each round by
  // design, a few KiB a photo; anything that kept a transfer's buffers or a
  // whole message per photo would be far more.
  if (rss.size() >= 5) {
    const size_t w = rss.size() / 5;
    const double photos = double(size_t(cameras) * (rss.size() - 1 - w));
    const long rss_growth = rss.back() - rss[w];
    const long live_growth = live.back() - live[w];
    const long heap_growth = heap.back() - heap[w];
    std::printf("after warm-up: rss grew %ld KiB (%.0f bytes a photo), heap in use %ld KiB, live blocks %ld KiB\n",
                rss_growth, double(rss_growth) * 1024.0 / photos, heap_growth, live_growth);
    EXPECT_LE(double(rss_growth) * 1024.0 / photos, 8192.0) << "rss grew " << rss_growth << " KiB";
  }
}

}  // namespace
}  // namespace server_test

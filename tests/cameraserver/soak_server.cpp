// Soak: many simulated cameras shooting round after round through the camera
// server. Every shot must end as exactly one saved photo whose file is
// byte-identical to the picture the camera served, nothing may hang, and the
// process's resident memory must stay flat once warmed up. Not part of the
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
  std::set<std::vector<uint8_t>> source_set(sources.begin(), sources.end());
  std::vector<long> rss;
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
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("round %3d: %d photos in %7.1f ms, rss %ld KiB\n", round, cameras, ms, rss.back());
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
  // Flat after warm-up: the last round's memory within 16 MiB of the one a
  // fifth of the way in.
  if (rss.size() >= 5) {
    const long warm = rss[rss.size() / 5];
    std::printf("rss after warm-up %ld KiB, at the end %ld KiB\n", warm, rss.back());
    EXPECT_LE(rss.back() - warm, 16L * 1024) << "rss grew from " << warm << " to " << rss.back() << " KiB";
  }
}

}  // namespace
}  // namespace server_test

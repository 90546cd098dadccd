// Soak: many simulated cameras shooting round after round through the camera
// server. Every shot must end as exactly one saved photo whose file is
// byte-identical to the picture its camera served, and nothing may hang.
//
// Each round the cameras serve one picture: mostly a tiny JPEG, every few
// rounds one of a realistic size (a few MiB of noise), so the link pacing,
// the in-memory download buffers and the disk are exercised too. After each
// round the photos are deleted from the cameras, as a studio does once they
// are saved: from then on the program holds nothing of them, and the heap in
// use must stay flat after warm-up. A last round serves raw-sized photos and
// prints the peak resident memory of that round beside the download budget.
//
// Not part of the normal test run (label "soak"). OB_SOAK_CAMERAS and
// OB_SOAK_SHOTS set the size (default 200 cameras x 100 shots),
// OB_SOAK_LARGE_EVERY how often a round has realistic photos (default 10),
// OB_SOAK_RAW_MIB the size of the last round's photos (default 60, 0 skips it),
// OB_SOAK_BUDGET_MIB the download budget for comparisons (default: the program's).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

#include <malloc.h>
#include <sqlite3.h>

#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/mtp/mtp_budget.h"
#include "server_harness.h"

namespace server_test {
namespace {

int env_int(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && std::atoi(v) >= 0 && *v != '\0' ? std::atoi(v) : fallback;
}

long rss_kib() {
  std::ifstream in("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  in >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The process's peak resident memory (VmHWM), and its reset to the current
// resident size.
long peak_rss_kib() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}
void reset_peak_rss() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A JPEG of about `size` bytes: the tiny picture with noise in APP15 segments
// after its start marker, so every byte but a few hundred is incompressible
// and readers still see a whole JPEG.
std::vector<uint8_t> noise_jpeg(size_t size, uint32_t seed) {
  const std::vector<uint8_t> tiny = tiny_jpeg("noise " + std::to_string(seed));
  std::vector<uint8_t> out(tiny.begin(), tiny.begin() + 2);
  std::mt19937 random(seed);
  while (out.size() + tiny.size() < size) {
    const size_t n = std::min<size_t>(65533, size - out.size() - tiny.size());
    if (n < 8) break;
    out.insert(out.end(), {0xFF, 0xEF, uint8_t((n + 2) >> 8), uint8_t(n + 2)});
    for (size_t i = 0; i < n; i += 4) {
      const uint32_t r = random();
      for (size_t k = 0; k < 4 && i + k < n; ++k) out.push_back(uint8_t(r >> (8 * k)));
    }
  }
  out.insert(out.end(), tiny.begin() + 2, tiny.end());
  return out;
}

class ServerSoak : public ServerHarness {
 protected:
  // What the cameras serve in the next round: the folder holds this one file.
  void serve(const std::vector<uint8_t>& picture) {
    for (const auto& entry : std::filesystem::directory_iterator(photo_folder())) std::filesystem::remove(entry);
    std::ofstream(photo_folder() + "/served.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(picture.data()), long(picture.size()));
  }
  // The photos published as saved since the events were last cleared.
  std::map<std::string, std::string> saved_now() const {
    std::map<std::string, std::string> out;
    for (const SeenEvent& e : events) {
      if (e.id == GRIDMSG_PhotoUpdated && !e.filename.empty()) out[e.photo_key] = e.filename;
    }
    return out;
  }
  std::string path_of(const std::string& name) const {
    return name[0] == '/' ? name : download_folder() + "/" + name;
  }
  // One round: every camera shoots once; each saved file must equal `picture`.
  // Files of large pictures are removed once checked (the disk of a long run
  // would fill up); their names still count for distinctness.
  void round(int index, int cameras, const std::vector<uint8_t>& picture, bool keep_files, int minutes = 1) {
    serve(picture);
    events.clear();
    replies.clear();
    ASSERT_EQ(request(GRIDMSG_Shoot, all_cameras()), 1) << "round " << index;
    // A minute at a time (the harness's limit), up to `minutes`.
    bool all_saved = false;
    for (int m = 0; m < minutes && !all_saved; ++m)
      all_saved = wait_for([&] { return saved_now().size() >= size_t(cameras); });
    ASSERT_TRUE(all_saved) << "round " << index << ": " << saved_now().size() << " of " << cameras << " saved";
    // One more short pump: an extra photo would be on its way by now.
    msg_dispatch(20, TIMEUNIT_Milliseconds);
    const std::map<std::string, std::string> saved = saved_now();
    ASSERT_EQ(saved.size(), size_t(cameras)) << "round " << index;
    for (const auto& [key, name] : saved) {
      const std::string path = path_of(name);
      files.push_back(std::hash<std::string>()(path));
      EXPECT_TRUE(read_file(path) == picture) << "round " << index << ": " << path;
      if (!keep_files) std::filesystem::remove(path);
    }
    kept_files += keep_files ? saved.size() : 0;
    // Gone from the cameras: the next pass lets go of them.
    EXPECT_EQ(request(GRIDMSG_Delete, [](msgbuilder_t& b) {
                return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "All");
              }),
              1)
        << "round " << index;
  }

  // Hashes of the saved files' paths, in room reserved at the start: the
  // test's own bookkeeping must not grow the heap it measures.
  std::vector<size_t> files;
  size_t kept_files = 0;
};

TEST_F(ServerSoak, EveryShotOfEveryCameraIsSavedOnceAndIntact) {
  const int cameras = env_int("OB_SOAK_CAMERAS", 200);
  const int shots = env_int("OB_SOAK_SHOTS", 100);
  const int large_every = env_int("OB_SOAK_LARGE_EVERY", 10);
  const int raw_mib = env_int("OB_SOAK_RAW_MIB", 60);
  mtpbudget_set_limit(uint64_t(env_int("OB_SOAK_BUDGET_MIB", 0)) << 20);
  files.reserve(size_t(cameras) * size_t(shots + 1));
  start(cameras, 1);
  connect_all(cameras);
  // 200 cameras' info lines would be most of the run.
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, false);
  std::vector<long> heap;  // every malloc'ed byte in use, after the tiny rounds
  std::vector<int> heap_round;
  const auto begin = std::chrono::steady_clock::now();
  for (int r = 0; r < shots; ++r) {
    const bool large = large_every > 0 && r % large_every == large_every - 1;
    // 2 to 6 MiB, a different picture each time.
    const std::vector<uint8_t> picture =
        large ? noise_jpeg((size_t(2) << 20) + size_t(r % 5) * (size_t(1) << 20), uint32_t(r))
              : tiny_jpeg("round " + std::to_string(r));
    const auto t0 = std::chrono::steady_clock::now();
    round(r, cameras, picture, !large);
    if (HasFatalFailure()) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!large) {
      heap.push_back(long(mallinfo2().uordblks / 1024));
      heap_round.push_back(r);
    }
    std::printf("round %3d: %d photos of %zu bytes in %7.1f ms, rss %ld KiB, live blocks %lld KiB, sqlite %lld KiB, "
                "heap in use %zu KiB\n",
                r, cameras, picture.size(), ms, rss_kib(), (long long)(memory_stats().live_bytes / 1024),
                (long long)(sqlite3_memory_used() / 1024), size_t(mallinfo2().uordblks / 1024));
    std::fflush(stdout);
  }
  const double total_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("%d cameras x %d shots: %.1f s\n", cameras, shots, total_s);
  size_t on_disk = 0;
  for (const auto& entry : std::filesystem::directory_iterator(download_folder())) on_disk += entry.is_regular_file();
  EXPECT_EQ(on_disk, kept_files);
  std::sort(files.begin(), files.end());
  EXPECT_EQ(std::unique(files.begin(), files.end()), files.end()) << "two photos saved under one name";
  EXPECT_EQ(files.size(), size_t(cameras) * size_t(shots));
  // After warm-up (the first fifth of the rounds) the heap stays flat: every
  // photo is deleted from its camera, so nothing of it is held any more.
  if (heap.size() >= 5) {
    const size_t w = heap.size() / 5;
    const double photos = double(size_t(cameras) * size_t(heap_round.back() - heap_round[w]));
    const long growth = heap.back() - heap[w];
    std::printf("after warm-up: heap in use grew %ld KiB (%.0f bytes a photo)\n", growth,
                double(growth) * 1024.0 / photos);
    EXPECT_LE(double(growth) * 1024.0 / photos, 256.0) << "heap grew " << growth << " KiB";
  }
  if (raw_mib == 0) return;
  // Raw-sized photos: all of them below the file threshold, so each would be
  // read into memory; the budget bounds what downloads hold at once.
  mtpbudget_reset_peak();
  malloc_trim(0);
  reset_peak_rss();
  const long before = rss_kib();
  const auto t0 = std::chrono::steady_clock::now();
  round(shots, cameras, noise_jpeg(size_t(raw_mib) << 20, 0xACE), false, 15);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  malloc_trim(0);
  std::printf("raw-sized round: %d photos of %d MiB in %.1f s, rss %ld KiB before, peak %ld KiB, %ld KiB after; "
              "download budget peak %llu MiB of %llu MiB\n",
              cameras, raw_mib, s, before, peak_rss_kib(), rss_kib(),
              (unsigned long long)(mtpbudget_peak() >> 20), (unsigned long long)(mtpbudget_limit() >> 20));
  EXPECT_LE(mtpbudget_peak(), mtpbudget_limit());
}

}  // namespace
}  // namespace server_test

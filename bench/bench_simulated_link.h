#pragma once
// The simulated cameras' link as the benchmarks of shots see it: photo files of
// a given size, the pace of one camera (a 200 ms capture, then the photo at
// 30 MiB/s), and the baseline that pace allows: N threads that each wait out a
// camera's capture and transfer, then write the photo.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace ob_bench {

constexpr double kLinkBytesPerMs = 31457.28;  // the simulated cameras' 30 MiB/s
constexpr double kLinkCaptureMs = 200;        // a simulated camera's capture

// A JPEG of about `bytes`: `tiny` (a complete small JPEG) with comment
// segments in front of its picture.
inline std::vector<uint8_t> sized_jpeg(const std::vector<uint8_t>& tiny, size_t bytes) {
  std::vector<uint8_t> j(tiny.begin(), tiny.begin() + 2);
  while (j.size() + tiny.size() + 4 < bytes) {
    const size_t n = std::min<size_t>(60000, bytes - j.size() - tiny.size());
    j.insert(j.end(), {0xFF, 0xFE, uint8_t((n + 2) >> 8), uint8_t(n + 2)});
    j.insert(j.end(), n, uint8_t('q'));
  }
  j.insert(j.end(), tiny.begin() + 2, tiny.end());
  return j;
}

// One camera's capture and transfer of a photo of `bytes`, in milliseconds.
inline double link_pacing_ms(size_t bytes) { return kLinkCaptureMs + double(bytes) / kLinkBytesPerMs; }

// The baseline: `cameras` threads pace one photo each and write it into
// `folder`; the milliseconds until the last is written.
inline double simulated_link_ms(int cameras, const std::vector<uint8_t>& photo, const std::string& folder) {
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int i = 0; i < cameras; ++i) {
    threads.emplace_back([&, i] {
      std::this_thread::sleep_for(std::chrono::microseconds(int64_t(link_pacing_ms(photo.size()) * 1000)));
      std::ofstream(folder + "/" + std::to_string(i) + ".jpg", std::ios::binary)
          .write(reinterpret_cast<const char*>(photo.data()), long(photo.size()));
    });
  }
  for (auto& t : threads) t.join();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace ob_bench

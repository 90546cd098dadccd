#pragma once
// The simulated cameras' link as the benchmarks of shots see it: photo files of
// a given size, the pace of one camera (a 200 ms capture, then the photo at
// 30 MiB/s), and the baselines that pace allows: N threads that each wait out
// a camera's capture and transfer, then write the photo; and the floor of the
// program's own download threads, which share the cameras among themselves.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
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

// The program's download threads: the simulated cameras sit on six ports, each
// port has a pool of four threads, and a port's cameras are handed to its
// threads in turn (cameraserver_manager). Every camera captures at once; then
// each thread takes its cameras' photos one after another at the link's pace
// and saves each as the program must: into a temporary file beside its name,
// renamed into place (no reader ever sees half a photo). The folder starts
// empty, as the shot's does. The milliseconds until the last is saved: no
// program with those 24 threads can save the shot sooner.
constexpr int kSimulatedPorts = 6;
constexpr int kThreadsPerPort = 4;

inline double download_threads_ms(int cameras, const std::vector<uint8_t>& photo, const std::string& folder) {
  std::vector<std::vector<int>> queues(kSimulatedPorts * kThreadsPerPort);
  int next[kSimulatedPorts] = {};
  for (int i = 0; i < cameras; ++i) {
    const int port = i % kSimulatedPorts;
    queues[size_t(port * kThreadsPerPort + next[port])].push_back(i);
    next[port] = (next[port] + 1) % kThreadsPerPort;
  }
  const auto transfer = std::chrono::microseconds(int64_t(double(photo.size()) / kLinkBytesPerMs * 1000));
  const auto t0 = std::chrono::steady_clock::now();
  const auto captured = t0 + std::chrono::microseconds(int64_t(kLinkCaptureMs * 1000));
  std::vector<std::thread> threads;
  for (const std::vector<int>& queue : queues) {
    if (queue.empty()) continue;
    threads.emplace_back([&, queue] {
      auto at = captured;
      for (int i : queue) {
        at += transfer;
        std::this_thread::sleep_until(at);
        const std::string name = folder + "/" + std::to_string(i) + ".jpg";
        std::ofstream(name + ".tmp", std::ios::binary)
            .write(reinterpret_cast<const char*>(photo.data()), long(photo.size()));
        std::rename((name + ".tmp").c_str(), name.c_str());
        at = std::max(at, std::chrono::steady_clock::now());
      }
    });
  }
  for (auto& t : threads) t.join();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace ob_bench

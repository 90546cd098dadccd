#pragma once
// Request/reply round trips over ZeroMQ for the benchmarks of the external
// API: a REQ client that times each round trip, and the pieces of a bare
// REP echo that serves as the baseline.
#include <benchmark/benchmark.h>
#include <zmq.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace ob_bench {

inline const char kSetConfigRequest[] =
    R"({"msg_type": "Request", "msg_id": "SetConfig", "msg_seq_num": 1, "msg_user_id": 2, )"
    R"("ConfigKey": "ob.resource_cache", "ConfigValue": "5"})";

inline std::string last_endpoint(void* socket) {
  char text[256] = {};
  size_t size = sizeof(text) - 1;
  zmq_getsockopt(socket, ZMQ_LAST_ENDPOINT, text, &size);
  return text;
}

// Waits until the socket is readable or the stop flag is up.
inline bool wait_readable(void* socket, const std::atomic<bool>& stop) {
  zmq_pollitem_t item{socket, 0, ZMQ_POLLIN, 0};
  while (!stop.load()) {
    if (zmq_poll(&item, 1, 10) > 0) return true;
  }
  return false;
}

// One SetConfig round trip per iteration from a REQ client; the percentiles
// of the single round trips as counters p50_us and p99_us, the rate as
// items_per_second.
inline void run_client(benchmark::State& state, void* context, const std::string& endpoint) {
  void* client = zmq_socket(context, ZMQ_REQ);
  const int linger = 0;
  zmq_setsockopt(client, ZMQ_LINGER, &linger, sizeof(linger));
  zmq_connect(client, endpoint.c_str());
  std::vector<double> micros;
  micros.reserve(200000);
  char reply[4096];
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    zmq_send(client, kSetConfigRequest, sizeof(kSetConfigRequest) - 1, 0);
    const int n = zmq_recv(client, reply, sizeof(reply), 0);
    const auto end = std::chrono::steady_clock::now();
    if (n <= 0) {
      state.SkipWithError("no reply");
      break;
    }
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  zmq_close(client);
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.SetItemsProcessed(static_cast<int64_t>(micros.size()));
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

// A bare REP socket on loopback that echoes every frame from its own thread,
// served as soon as it is readable.
struct RawEcho {
  void* rep = nullptr;
  std::string endpoint;
  std::atomic<bool> stop{false};
  std::thread server;

  explicit RawEcho(void* context) {
    rep = zmq_socket(context, ZMQ_REP);
    const int linger = 0;
    zmq_setsockopt(rep, ZMQ_LINGER, &linger, sizeof(linger));
    zmq_bind(rep, "tcp://127.0.0.1:*");
    endpoint = last_endpoint(rep);
    server = std::thread([this] {
      char buffer[4096];
      while (wait_readable(rep, stop)) {
        const int n = zmq_recv(rep, buffer, sizeof(buffer), ZMQ_DONTWAIT);
        if (n >= 0) zmq_send(rep, buffer, static_cast<size_t>(std::min<int>(n, sizeof(buffer))), 0);
      }
    });
  }
  ~RawEcho() {
    stop.store(true);
    server.join();
    zmq_close(rep);
  }
};

}  // namespace ob_bench

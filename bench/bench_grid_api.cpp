// The external API's request/reply round trip from a client on loopback TCP,
// against a bare ZeroMQ REQ/REP echo on loopback in the same run.
//
//   BM_ExternalApiSetConfig  a SetConfig request (answered by the JSON API
//                            itself) from a REQ client to the server, which a
//                            thread serves as soon as its socket is readable
//   BM_RawReqRepEcho         baseline: the same frame echoed by a bare REP
//                            socket served the same way
// Counters p50_us and p99_us are the percentiles of the single round trips.
// Aim: p99 at most 1 ms and at most twice the bare echo's.
#include <benchmark/benchmark.h>
#include <zmq.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ob/api/api.h"
#include "ob/api/api_external.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"
#include "ob/grid/grid.h"

namespace {

const char kRequest[] =
    R"({"msg_type": "Request", "msg_id": "SetConfig", "msg_seq_num": 1, "msg_user_id": 2, )"
    R"("ConfigKey": "bench.api.key", "ConfigValue": "value"})";

std::string last_endpoint(void* socket) {
  char text[256] = {};
  size_t size = sizeof(text) - 1;
  zmq_getsockopt(socket, ZMQ_LAST_ENDPOINT, text, &size);
  return text;
}

// Waits until the socket is readable or the stop flag is up.
bool wait_readable(void* socket, const std::atomic<bool>& stop) {
  zmq_pollitem_t item{socket, 0, ZMQ_POLLIN, 0};
  while (!stop.load()) {
    if (zmq_poll(&item, 1, 10) > 0) return true;
  }
  return false;
}

// One round trip per iteration from a REQ client; the percentiles as counters.
void run_client(benchmark::State& state, void* context, const std::string& endpoint) {
  void* client = zmq_socket(context, ZMQ_REQ);
  const int linger = 0;
  zmq_setsockopt(client, ZMQ_LINGER, &linger, sizeof(linger));
  zmq_connect(client, endpoint.c_str());
  std::vector<double> micros;
  micros.reserve(200000);
  char reply[4096];
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    zmq_send(client, kRequest, sizeof(kRequest) - 1, 0);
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
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_ExternalApiSetConfig(benchmark::State& state) {
  context_attach();
  msg_register_vocabulary();
  for (uint8_t category = 0; category < LOGCATEGORY_Count; ++category)
    log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Trace, category, false);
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
  context_detach();
}
BENCHMARK(BM_ExternalApiSetConfig)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RawReqRepEcho(benchmark::State& state) {
  void* context = zmq_ctx_new();
  std::atomic<bool> stop{false};
  void* rep = zmq_socket(context, ZMQ_REP);
  const int linger = 0;
  zmq_setsockopt(rep, ZMQ_LINGER, &linger, sizeof(linger));
  zmq_bind(rep, "tcp://127.0.0.1:*");
  const std::string endpoint = last_endpoint(rep);
  std::thread server([&] {
    char buffer[4096];
    while (wait_readable(rep, stop)) {
      const int n = zmq_recv(rep, buffer, sizeof(buffer), ZMQ_DONTWAIT);
      if (n >= 0) zmq_send(rep, buffer, static_cast<size_t>(std::min<int>(n, sizeof(buffer))), 0);
    }
  });
  run_client(state, context, endpoint);
  stop.store(true);
  server.join();
  zmq_close(rep);
  zmq_ctx_term(context);
}
BENCHMARK(BM_RawReqRepEcho)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

// Script requests through apphooks.
//
//   BM_ScriptRequestsApphooks  one script run that sends 1,000 requests one
//                              after the other (send_request, recv_reply) to
//                              an API node on the main thread that answers
//                              each with a fixed JSON reply; counter
//                              requests_per_s
//   BM_NodeRequestsBaseline    baseline: the same 1,000 request/reply round
//                              trips between two plain message nodes on the
//                              same two threads, without Python
//   BM_ExternalApiRequestsPython  the same number of requests from an outside
//                              Python client over the external API of a
//                              running program (SetConfig round trips)
//
// The script run includes starting it (namespace, output redirection), which
// is small against 1,000 round trips.
//
// First figures (RelWithDebInfo, 8 cores shared with other builds): 11,100
// requests/s through apphooks against 17,400/s for the bare node round trip;
// the script's share is the JSON text crossing into Python and the interpreter
// lock given up and taken back around every wait.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ob/app/app_python.h"
#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_thread.h"
#include "ob/core/core_vocab.h"

namespace {

constexpr int kRequests = 1000;

// The API stand-in: answers every request with the same JSON reply.
struct Responder {
  msgnode_t node;
  msgbuilder_t builder;
};

void on_request(msgnode_t& node, const msg_t* msg, void* userctx) {
  auto* r = static_cast<Responder*>(userctx);
  if (msg_type(msg) != MSGTYPE_Request) return;
  msgbuilder_lock(r->builder);
  msg_t* reply = nullptr;
  if (msgbuilder_begin(r->builder, msg_id(msg), MSGDATATYPE_Object) &&
      msgbuilder_add_cstr(r->builder, PYTHONPARAM_JSONContent,
                          R"({"msg_type": "Reply", "msg_id": "GetStatus", "msg_result": true})") &&
      msgbuilder_end(r->builder, &reply)) {
    msgnode_ack(node, msg, reply);
  }
  msgbuilder_unlock(r->builder);
}

struct Run {
  std::atomic<bool> done{false};
  std::string path;
  uint32_t api = 0;
  bool ok = false;
};

void script_thread(void* userctx) {
  auto* run = static_cast<Run*>(userctx);
  ob::PythonInterp interp;
  String path(run->path.c_str());
  Stringarray none;
  String result;
  run->ok = interp.run(path, none, none, result);
  run->done = true;
}

// The baseline's requester: the same round trips from a C++ node.
void node_thread(void* userctx) {
  auto* run = static_cast<Run*>(userctx);
  msgnode_t node;
  msgnode_init(node);
  msgbuilder_t builder;
  msgbuilder_init(builder);
  struct Count {
    int replies = 0;
  } count;
  msgnode_attach(
      node, [](msgnode_t&, const msg_t* msg, void* ctx) { static_cast<Count*>(ctx)->replies += 1; }, &count);
  const std::string json = R"({"msg_type": "Request", "msg_id": "GetStatus"})";
  for (int i = 0; i < kRequests; ++i) {
    msgbuilder_lock(builder);
    msg_t* msg = nullptr;
    if (msgbuilder_begin(builder, PYTHONMSG_APICommand, MSGDATATYPE_Object) &&
        msgbuilder_add_cstr(builder, PYTHONPARAM_JSONContent, json.c_str()) && msgbuilder_end(builder, &msg)) {
      msgnode_send_request(node, run->api, 0, msg);
    }
    msgbuilder_unlock(builder);
    while (count.replies <= i) msg_dispatch(0, TIMEUNIT_Infinite);
  }
  run->ok = count.replies == kRequests;
  msgnode_detach(node);
  msgbuilder_free(builder);
  msgnode_free(node);
  run->done = true;
}

void measure(benchmark::State& state, bool python) {
  context_attach();
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, false);
  Responder responder;
  msgnode_init(responder.node);
  msgbuilder_init(responder.builder);
  msgnode_attach(responder.node, &on_request, &responder);
  ob::PythonInterp interp(true);
  interp.setApiNode(responder.node.id);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("ob_bench_script_" + std::to_string(::getpid()) + ".py");
  std::ofstream(file) << "import apphooks\n"
                         "for i in range(" << kRequests << "):\n"
                         "    apphooks.send_request('{\"msg_type\": \"Request\", \"msg_id\": \"GetStatus\"}')\n"
                         "    apphooks.recv_reply()\n";
  bool ok = true;
  for (auto _ : state) {
    Run run;
    run.path = file.string();
    run.api = responder.node.id;
    thread_t thread;
    thread_init(thread);
    thread_start(thread, "ob script"_str, python ? &script_thread : &node_thread, &run);
    while (!run.done.load()) msg_dispatch(1, TIMEUNIT_Milliseconds);
    thread_join(thread, 0, TIMEUNIT_Infinite);
    thread_free(thread);
    ok = ok && run.ok;
  }
  if (!ok) state.SkipWithError("a run failed");
  state.counters["requests_per_s"] =
      benchmark::Counter(double(kRequests) * double(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove(file);
  interp.shutdown();
  msgnode_detach(responder.node);
  msgbuilder_free(responder.builder);
  msgnode_free(responder.node);
  context_detach();
}

void BM_ScriptRequestsApphooks(benchmark::State& state) { measure(state, true); }
BENCHMARK(BM_ScriptRequestsApphooks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NodeRequestsBaseline(benchmark::State& state) { measure(state, false); }
BENCHMARK(BM_NodeRequestsBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The same 1,000 requests from an outside Python program (pyzmq) over the
// external API of a running `quillon --cli --api`, as SetConfig round trips;
// the client times them itself and the figure is its own.
void BM_ExternalApiRequestsPython(benchmark::State& state) {
  double seconds = 0.0;
  int runs = 0;
  for (auto _ : state) {
    const std::string command = std::string("/usr/bin/python3 ") + OB_SOURCE_DIR + "/tests/api/api_client.py " +
                                OB_QUILLON_PATH + " --bench " + std::to_string(kRequests) + " 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) break;
    char line[256];
    while (std::fgets(line, sizeof(line), out) != nullptr) {
      int requests = 0, ok = 0;
      double elapsed = 0.0;
      if (std::sscanf(line, "BENCH requests %d ok %d seconds %lf", &requests, &ok, &elapsed) == 3 &&
          ok == requests) {
        seconds += elapsed;
        ++runs;
      }
    }
    ::pclose(out);
    state.SetIterationTime(seconds / std::max(runs, 1));
  }
  if (runs != int(state.iterations()) || seconds <= 0.0) {
    state.SkipWithError("the client did not report its requests");
    return;
  }
  state.counters["requests_per_s"] = double(kRequests) * runs / seconds;
}
BENCHMARK(BM_ExternalApiRequestsPython)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

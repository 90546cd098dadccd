// Message nodes against ZeroMQ inproc sockets, side by side in the same run:
//   - round trip: a request from this thread to a node on a server thread and
//     its reply (NodeRoundTrip), against a REQ socket and a REP socket on the
//     server thread echoing the same bytes (ZmqReqRep);
//   - fan-out: one event from this thread to 1, 10 and 100 subscriber nodes
//     spread over at most four worker threads (NodeEventFanout), against a PUB
//     socket and as many SUB sockets polled by the same number of threads
//     (ZmqPubSubFanout). A round publishes kBatch events and ends when every
//     subscriber has all of them; items are deliveries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <zmq.hpp>

#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"

namespace {

constexpr uint32_t kBatch = 64;
constexpr int64_t kMaxThreads = 4;

// A request of a typical size: a header and one small parameter.
std::vector<uint32_t> make_message() {
  msgbuilder_t b;
  msgbuilder_init(b);
  msgbuilder_lock(b);
  msg_t* msg = nullptr;
  std::vector<uint32_t> words;
  if (msgbuilder_begin(b, TESTMSG_Test, MSGDATATYPE_Object) && msgbuilder_add_u32(b, TESTPARAM_TestU32, 7) &&
      msgbuilder_end(b, &msg)) {
    words.resize((msg->num_bytes + 3) / 4);
    std::memcpy(words.data(), msg, msg->num_bytes);
  }
  msgbuilder_unlock(b);
  msgbuilder_free(b);
  return words;
}

// Attached for the whole benchmark function, so nothing restarts the core.
struct Attached {
  Attached() { context_attach(); }
  ~Attached() { context_detach(); }
};

// --- round trip -----------------------------------------------------------------

// The server answers every request with a copy of its bytes.
void echo(msgnode_t& node, const msg_t* request, void* userctx) {
  auto& reply = *static_cast<std::vector<uint32_t>*>(userctx);
  reply.resize((request->num_bytes + 3) / 4);
  std::memcpy(reply.data(), request, request->num_bytes);
  msgnode_ack(node, request, reinterpret_cast<msg_t*>(reply.data()));
}

void BM_NodeRoundTrip(benchmark::State& state) {
  Attached attached;
  msgnode_t server;
  msgnode_init(server);
  std::thread thread([&server] {
    Attached on_thread;
    std::vector<uint32_t> reply;
    msgnode_attach(server, &echo, &reply);
    while (!msgchannel_is_eom()) msg_dispatch(0, TIMEUNIT_Infinite);
    msgnode_detach(server);
  });
  msgnode_wait_attached(server, 0, TIMEUNIT_Infinite);

  msgnode_t client;
  msgnode_init(client);
  bool answered = false;
  msgnode_attach(
      client, [](msgnode_t&, const msg_t*, void* userctx) { *static_cast<bool*>(userctx) = true; }, &answered);
  std::vector<uint32_t> request = make_message();
  msg_t* msg = reinterpret_cast<msg_t*>(request.data());
  for (auto _ : state) {
    answered = false;
    msgnode_send_request(client, server.id, 0, msg);
    while (!answered) msg_dispatch(0, TIMEUNIT_Infinite);
  }
  msg_send_eom(server.id);
  thread.join();
  msgnode_detach(client);
  msgnode_free(client);
  msgnode_free(server);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.SetLabel(std::to_string(msg->num_bytes) + " bytes each way");
}

void BM_ZmqReqRep(benchmark::State& state) {
  Attached attached;  // for the message builder
  const std::vector<uint32_t> request = make_message();
  const size_t size = reinterpret_cast<const msg_t*>(request.data())->num_bytes;
  zmq::context_t context;
  zmq::socket_t rep(context, zmq::socket_type::rep);
  rep.bind("inproc://bench_core_node_rr");
  std::thread thread([&rep] {
    for (;;) {
      zmq::message_t message;
      if (!rep.recv(message, zmq::recv_flags::none)) break;
      const bool stop = message.size() == 1;
      rep.send(message, zmq::send_flags::none);
      if (stop) break;
    }
  });
  zmq::socket_t req(context, zmq::socket_type::req);
  req.connect("inproc://bench_core_node_rr");
  for (auto _ : state) {
    req.send(zmq::const_buffer(request.data(), size), zmq::send_flags::none);
    zmq::message_t reply;
    benchmark::DoNotOptimize(req.recv(reply, zmq::recv_flags::none));
  }
  const uint8_t stop = 0;
  req.send(zmq::const_buffer(&stop, 1), zmq::send_flags::none);
  zmq::message_t last;
  (void)req.recv(last, zmq::recv_flags::none);
  thread.join();
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  state.SetLabel(std::to_string(size) + " bytes each way");
}

// --- fan-out --------------------------------------------------------------------

// Deliveries counted by each worker thread on a line of its own.
struct alignas(64) Counter {
  std::atomic<uint64_t> value{0};
};

uint64_t total(const std::vector<std::unique_ptr<Counter>>& counters) {
  uint64_t sum = 0;
  for (const auto& c : counters) sum += c->value.load(std::memory_order_acquire);
  return sum;
}

void wait_for(const std::vector<std::unique_ptr<Counter>>& counters, uint64_t expected) {
  while (total(counters) < expected) std::this_thread::yield();
}

void BM_NodeEventFanout(benchmark::State& state) {
  Attached attached;
  const int64_t subs = state.range(0);
  const int64_t threads = std::min(subs, kMaxThreads);
  msgnode_t publisher;
  msgnode_init(publisher);
  msgnode_attach(publisher, [](msgnode_t&, const msg_t*, void*) {}, nullptr);

  std::vector<std::unique_ptr<msgnode_t>> nodes;
  for (int64_t i = 0; i < subs; ++i) {
    nodes.push_back(std::make_unique<msgnode_t>());
    msgnode_init(*nodes.back());
    msgnode_subscribe(*nodes.back(), publisher.id);
  }
  std::vector<std::unique_ptr<Counter>> counters;
  std::vector<std::thread> workers;
  for (int64_t t = 0; t < threads; ++t) counters.push_back(std::make_unique<Counter>());
  for (int64_t t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      Attached on_thread;
      auto count = [](msgnode_t&, const msg_t*, void* userctx) {
        static_cast<Counter*>(userctx)->value.fetch_add(1, std::memory_order_release);
      };
      for (int64_t i = t; i < subs; i += threads) msgnode_attach(*nodes[i], count, counters[t].get());
      while (!msgchannel_is_eom()) msg_dispatch(0, TIMEUNIT_Infinite);
      for (int64_t i = t; i < subs; i += threads) msgnode_detach(*nodes[i]);
    });
  }
  for (const auto& node : nodes) msgnode_wait_attached(*node, 0, TIMEUNIT_Infinite);

  std::vector<uint32_t> event = make_message();
  msg_t* msg = reinterpret_cast<msg_t*>(event.data());
  uint64_t expected = 0;
  for (auto _ : state) {
    for (uint32_t e = 0; e < kBatch; ++e) msgnode_send_event(publisher, msg);
    expected += uint64_t{kBatch} * static_cast<uint64_t>(subs);
    wait_for(counters, expected);
  }
  for (int64_t t = 0; t < threads; ++t) msg_send_eom(nodes[t]->id);
  for (std::thread& w : workers) w.join();
  for (const auto& node : nodes) {
    msgnode_unsubscribe(*node, publisher.id);
    msgnode_free(*node);
  }
  msgnode_detach(publisher);
  msgnode_free(publisher);
  state.SetItemsProcessed(static_cast<int64_t>(expected));
}

void BM_ZmqPubSubFanout(benchmark::State& state) {
  Attached attached;  // for the message builder
  const int64_t subs = state.range(0);
  const int64_t threads = std::min(subs, kMaxThreads);
  const std::vector<uint32_t> event = make_message();
  const size_t size = reinterpret_cast<const msg_t*>(event.data())->num_bytes;
  zmq::context_t context;
  zmq::socket_t pub(context, zmq::socket_type::pub);
  // No high-water marks: a PUB socket drops what does not fit, while a node
  // never drops an event; the rounds must count every delivery.
  pub.set(zmq::sockopt::sndhwm, 0);
  pub.bind("inproc://bench_core_node_ps");

  std::vector<std::unique_ptr<Counter>> counters;
  std::vector<std::unique_ptr<Counter>> joined;  // subscribers that saw a hello
  for (int64_t t = 0; t < threads; ++t) {
    counters.push_back(std::make_unique<Counter>());
    joined.push_back(std::make_unique<Counter>());
  }
  std::atomic<bool> stop{false};
  std::vector<std::thread> workers;
  for (int64_t t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      std::vector<zmq::socket_t> sockets;
      for (int64_t i = t; i < subs; i += threads) {
        sockets.emplace_back(context, zmq::socket_type::sub);
        sockets.back().set(zmq::sockopt::rcvhwm, 0);
        sockets.back().set(zmq::sockopt::subscribe, "");
        sockets.back().connect("inproc://bench_core_node_ps");
      }
      std::vector<zmq_pollitem_t> items;
      for (zmq::socket_t& s : sockets) items.push_back({s.handle(), 0, ZMQ_POLLIN, 0});
      std::vector<bool> greeted(sockets.size(), false);
      while (!stop.load()) {
        zmq::poll(items, std::chrono::milliseconds(10));
        for (size_t i = 0; i < sockets.size(); ++i) {
          if ((items[i].revents & ZMQ_POLLIN) == 0) continue;
          zmq::message_t message;
          while (sockets[i].recv(message, zmq::recv_flags::dontwait)) {
            if (message.size() == 1) {
              if (!greeted[i]) joined[t]->value.fetch_add(1, std::memory_order_release);
              greeted[i] = true;
            } else {
              counters[t]->value.fetch_add(1, std::memory_order_release);
            }
          }
        }
      }
    });
  }
  // Subscriptions reach the PUB socket late: greet until every SUB has
  // answered, so no event of the measurement is dropped.
  const uint8_t hello = 0;
  while (total(joined) < static_cast<uint64_t>(subs)) {
    pub.send(zmq::const_buffer(&hello, 1), zmq::send_flags::none);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  uint64_t expected = 0;
  for (auto _ : state) {
    for (uint32_t e = 0; e < kBatch; ++e) pub.send(zmq::const_buffer(event.data(), size), zmq::send_flags::none);
    expected += uint64_t{kBatch} * static_cast<uint64_t>(subs);
    wait_for(counters, expected);
  }
  stop = true;
  for (std::thread& w : workers) w.join();
  state.SetItemsProcessed(static_cast<int64_t>(expected));
}

void fanout_args(benchmark::internal::Benchmark* bench) {
  bench->ArgName("subscribers")->Arg(1)->Arg(10)->Arg(100)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_NodeRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZmqReqRep)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NodeEventFanout)->Apply(fanout_args);
BENCHMARK(BM_ZmqPubSubFanout)->Apply(fanout_args);

}  // namespace

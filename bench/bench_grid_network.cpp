// Node-network throughput between two processes on loopback.
//
//   BM_NodeNetworkThroughput  batches of 500 grid events (about 250 bytes each)
//                             from one node network to another process's node
//                             network, through the send path, the frame
//                             validation, the filter and sessions, into the
//                             receiving grid; the receiver acknowledges each
//                             complete batch on a pipe
//   BM_RawPushPullThroughput  baseline: the same bytes from a bare ZeroMQ PUSH
//                             socket to a bare PULL socket in another process
//                             that only counts frames, acknowledged the same way
//   Aim: the node network at least 0.8 x the baseline's items per second.
// Runs last at least 2 s each: half-second runs on shared cores swung from
// 0.27x to 2.5x with whichever side waited for a core.
// Figures (RelWithDebInfo, pinned with taskset -c 6,7 so both processes and
// their I/O threads share two cores), three runs each: load average 2.5 to
// 2.8: 1.07x, 0.97x, 0.96x the baseline's items per second; load 18 to 21:
// 0.92x, 1.01x, 0.51x, and five repetitions interleaved at random: median
// 581k against 918k items per second (0.63x).
// Profile (perf with call graphs at 1 kHz, pinned, CPU microseconds per frame
// of about 250 bytes): at load 6 both sides spend about 3 us a frame (the
// node's 3.3, raw's 3.1), nearly all of it in the I/O threads' sends and
// receives, and run at the same rate. At load 20 the two cores are shared
// with other work and each side gets about one of them; raw ZeroMQ's I/O
// threads and reader then take larger bursts per wake-up and fall to 1.1 us
// a frame (sender 0.16, reader 0.19, I/O threads 0.73), while the node
// network stays at 2.3 (sender 0.44, receiver 0.82, I/O threads 1.0). The
// node's own work per frame is what remains: receiving, the frame check 0.14,
// the sender's address, version and mode read and its node looked up 0.15,
// the delivery to the grid and its handler 0.09, the peer address asked of
// ZeroMQ 0.03, the drain loop 0.05; sending, the copy into the frame 0.06,
// the send function 0.04, the delivery count 0.02. With about one core, the
// rate follows the CPU per frame, and 0.8x needs no more than 1.35 us: more
// than all of the node's own work would have to go. What would close it is
// fewer frames rather than cheaper ones: carrying a burst of events in one
// frame (checked, looked up and delivered once) as raw ZeroMQ's I/O threads
// already do with bytes on the wire.
//
// The receiving side is a child forked before the sender makes its grid or any
// ZeroMQ context; it reports on a pipe of its own (its stdout carries the log).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zmq.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ob_test/free_port.h"
#include "ob_test/one_interface.h"
#include "bench_temp_folder.h"
#include "ob/core/core_context.h"
#include "ob/core/core_msg_names.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/network/network.h"

namespace {

constexpr int kBatch = 500;
constexpr uint32_t kPayload = 120;
const char* const kVersion = "v6.8";

using ob_test::free_port;

std::string g_address;  // this process's loopback address, offered through the seam
std::vector<ob::NetworkInterfaceInfo> interfaces(void*) { return ob_test::one_interface("bench0", g_address.c_str()); }

bool open_db(const char* name) {
  const char* text = nullptr;
  size_t length = 0;
  db_builtin_script("db_schema.sql", &text, &length);
  const std::string path = bench_temp_folder("grid_network") + "/" + name;
  std::remove(path.c_str());
  ob::SchemaContext schema(false);
  return schema.open(String(path.c_str())) && schema.connection().execute(std::string(text, length).c_str());
}

// A grid with its node network up on `address`.
struct Side {
  grid_t* grid = nullptr;  // made and freed while the core context is attached
  ob::Network* network = nullptr;
  bool open(const char* address, int port, const char* db) {
    context_attach();
    string_set_cstr(get_context().app_version, kVersion);
    msg_register_vocabulary();
    grid = new grid_t();
    if (!open_db(db)) return false;
    grid->options.network_mode = GRIDNETWORKMODE_Master;
    grid_open(*grid);
    g_address = address;
    network = new ob::Network(*grid);
    network->setInterfaceSource(&interfaces, nullptr);
    network->settings.enabled = true;
    network->settings.port = port;
    network->settings.address = address;
    network->configure();
    return network->status() == ob::NETWORK_Up;
  }
  void close() {
    if (network != nullptr) network->close();
    delete network;
    network = nullptr;
    if (grid != nullptr) {
      msg_dispatch(0, TIMEUNIT_Zero);
      grid_close(*grid);
      delete grid;
      grid = nullptr;
    }
    ob::SchemaContext(false).close();
    context_detach();
  }
};

// The receiving node: counts what reaches its grid and writes one byte per
// complete batch to stdout.
void run_node_receiver(int in, int out, int port, int frame_bytes) {
  Side side;
  if (!side.open("127.0.0.2", port, "receiver.sqlite")) _exit(3);
  ssize_t ignored = write(out, "R", 1);
  long long acked = 0;
  for (;;) {
    // Waits for frames or the sender's end as the program's tick waits for
    // work (and as the raw receiver does), then reads what came.
    zmq_pollitem_t items[] = {{side.network->receiveSocket(), 0, ZMQ_POLLIN, 0}, {nullptr, in, ZMQ_POLLIN, 0}};
    if (zmq_poll(items, 2, 100) < 0 || items[1].revents != 0) break;  // the sender closed its end
    side.network->update(0, TIMEUNIT_Zero);
    msg_dispatch(0, TIMEUNIT_Zero);
    gridnode_t* peer = grid_add_network_node(*side.grid, String("127.0.0.1"), false);
    if (peer == nullptr) continue;
    // Event bytes only: pings and their replies are far fewer and smaller.
    const long long received = peer->bytes_received / frame_bytes;
    while (received >= (acked + 1) * kBatch) {
      ignored = write(out, "A", 1);
      ++acked;
    }
  }
  (void)ignored;
  side.close();
  _exit(0);
}

void run_raw_receiver(int in, int out, int port, int) {
  void* ctx = zmq_ctx_new();
  void* pull = zmq_socket(ctx, ZMQ_PULL);
  const std::string endpoint = "tcp://127.0.0.2:" + std::to_string(port);
  if (zmq_bind(pull, endpoint.c_str()) != 0) _exit(3);
  ssize_t ignored = write(out, "R", 1);
  long long count = 0;
  for (;;) {
    zmq_pollitem_t items[] = {{pull, 0, ZMQ_POLLIN, 0}, {nullptr, in, ZMQ_POLLIN, 0}};
    if (zmq_poll(items, 2, 100) < 0) break;
    if (items[1].revents != 0) break;
    zmq_msg_t m;
    zmq_msg_init(&m);
    while (zmq_msg_recv(&m, pull, ZMQ_DONTWAIT) >= 0) {
      if (++count % kBatch == 0) ignored = write(out, "A", 1);
    }
    zmq_msg_close(&m);
  }
  (void)ignored;
  zmq_close(pull);
  zmq_ctx_term(ctx);
  _exit(0);
}


// The receiving process with a pipe each way.
struct Receiver {
  pid_t pid = -1;
  int to = -1, from = -1;
  // Forks; the child runs `role` with its ends of the pipes and never returns.
  bool fork_child(void (*role)(int in, int out, int port, int frame_bytes), int port, int frame_bytes) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return false;
    // The child ends with _exit, which runs no destructor: its database goes
    // into the folder this process made and removes at its end.
    bench_temp_folder("grid_network");
    fflush(stdout);
    pid = fork();
    if (pid == 0) {
      ::close(in[1]);
      ::close(out[0]);
      role(in[0], out[1], port, frame_bytes);
      _exit(0);
    }
    ::close(in[0]);
    ::close(out[1]);
    to = in[1];
    from = out[0];
    return pid > 0;
  }
  // One byte from the receiver; false after a generous limit (a lost frame).
  bool wait_byte(char expected) {
    pollfd p{from, POLLIN, 0};
    char c = 0;
    return poll(&p, 1, 10000) > 0 && read(from, &c, 1) == 1 && c == expected;
  }
  void stop() {
    if (to >= 0) ::close(to);
    if (pid > 0) waitpid(pid, nullptr, 0);
    if (from >= 0) ::close(from);
    to = from = -1;
    pid = -1;
  }
};

msg_t* build_event(grid_t& grid, msgbuilder_t& builder) {
  static const char payload[kPayload] = {};
  buffer_t raw;
  buffer_init(raw);
  msg_t* msg = nullptr;
  msgbuilder_lock(builder);
  if (grid_msg_begin(grid, builder, GRIDMSG_OptionsUpdated) &&
      msgbuilder_add(builder, GRIDPARAM_CustomText, MSGDATATYPE_Raw, kPayload, 1, payload) &&
      grid_msg_end(grid, builder, MSGTYPE_Event, &msg)) {
    msg->flags |= MSGFLAG_Untracked;
  }
  buffer_free(raw);
  return msg;  // the builder stays locked while the message is in use
}

// The bytes of one event as the sender at 127.0.0.1 builds it.
std::vector<char> event_bytes(int port) {
  context_attach();
  string_set_cstr(get_context().app_version, kVersion);
  std::vector<char> bytes;
  {
    grid_t grid;
    grid.options.network_mode = GRIDNETWORKMODE_Master;
    string_copy(grid.local_address, String("127.0.0.1"));
    string_copy(grid.local_endpoint, String(("tcp://127.0.0.1:" + std::to_string(port)).c_str()));
    msgbuilder_t builder;
    msgbuilder_init(builder);
    if (msg_t* event = build_event(grid, builder))
      bytes.assign(reinterpret_cast<const char*>(event), reinterpret_cast<const char*>(event) + msg_num_bytes(event));
    msgbuilder_unlock(builder);
    msgbuilder_free(builder);
  }
  context_detach();
  return bytes;
}

void BM_NodeNetworkThroughput(benchmark::State& state) {
  const int port = free_port();
  const int frame_bytes = static_cast<int>(event_bytes(port).size());
  Receiver receiver;
  const bool started = receiver.fork_child(&run_node_receiver, port, frame_bytes);
  Side side;
  if (!side.open("127.0.0.1", port, "sender.sqlite")) {
    state.SkipWithError("node network not up");
    receiver.stop();
    side.close();
    return;
  }
  msgbuilder_t builder;
  msgbuilder_init(builder);
  msg_t* event = build_event(*side.grid, builder);
  if (event == nullptr || !started || !receiver.wait_byte('R') || int(msg_num_bytes(event)) != frame_bytes) {
    state.SkipWithError("no receiver");
  } else {
    // Until the sessions stand: ping, read the answers.
    gridnode_t* peer = grid_add_network_node(*side.grid, String("127.0.0.2"), true);
    const String endpoint(("tcp://127.0.0.2:" + std::to_string(port)).c_str());
    side.network->connectNode(peer, endpoint);
    for (int i = 0; i < 500 && peer->dst_session == 0; ++i) {
      grid_ping(*side.grid);
      side.network->update(10, TIMEUNIT_Milliseconds);
      msg_dispatch(0, TIMEUNIT_Zero);
    }
    if (peer->dst_session == 0) state.SkipWithError("no session");
    const uint32_t socket_id = msgsocket_id(peer->socket);
    for (auto _ : state) {
      if (peer->dst_session == 0) break;
      int sent = 0;
      for (int i = 0; i < kBatch; ++i) sent += msg_send(socket_id, event) ? 1 : 0;
      if (sent != kBatch || !receiver.wait_byte('A')) {
        state.SkipWithError("frames lost");
        break;
      }
      side.network->update(0, TIMEUNIT_Zero);  // the receiver's pings
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * int64_t(msg_num_bytes(event)));
  }
  msgbuilder_unlock(builder);
  msgbuilder_free(builder);
  receiver.stop();
  side.close();
}
BENCHMARK(BM_NodeNetworkThroughput)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

void BM_RawPushPullThroughput(benchmark::State& state) {
  const int port = free_port();
  // The same bytes as the node network's frames.
  const std::vector<char> bytes = event_bytes(port);
  Receiver receiver;
  const bool started = receiver.fork_child(&run_raw_receiver, port, 0) && receiver.wait_byte('R');
  void* ctx = zmq_ctx_new();
  void* push = zmq_socket(ctx, ZMQ_PUSH);
  const int zero = 0;
  zmq_setsockopt(push, ZMQ_LINGER, &zero, sizeof(zero));
  const std::string endpoint = "tcp://127.0.0.2:" + std::to_string(port);
  if (!started || zmq_connect(push, endpoint.c_str()) != 0) {
    state.SkipWithError("no receiver");
  } else {
    for (auto _ : state) {
      for (int i = 0; i < kBatch; ++i) zmq_send(push, bytes.data(), bytes.size(), 0);
      if (!receiver.wait_byte('A')) {
        state.SkipWithError("frames lost");
        break;
      }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * int64_t(bytes.size()));
  }
  zmq_close(push);
  receiver.stop();
  zmq_ctx_term(ctx);
}
BENCHMARK(BM_RawPushPullThroughput)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2.0);

}  // namespace

// One grid with its node network and discovery, as a process of its own, for
// the tests that run two or three of them side by side. Its address is a
// loopback address offered through the interface seam, and discovery sends
// only to the loopback addresses it is given, so nothing leaves the host.
//
//   net_node --address 127.0.0.1 --port 40000 --peers 127.0.0.2,127.0.0.3
//            --db FILE [--mode P2P|Master|Slave] [--version v6.8]
//
// Log lines go to stdout (the console sink). Commands on stdin, one per line:
//   status   prints "NODE <address> <status> <peer session>" per network node, then "STATUS done"
//   memory   prints "MEMORY <peak resident kB>"
//   faults   prints "FAULTS <minor page faults so far>"
//   quit     closes everything and exits 0
//   answer <request name> twice|never
//            a faulty peer: every such request is answered with the same
//            success reply twice, or never answered (pings still are); each
//            one received prints "ANSWERING <request name>"
// and the photo commands of net_node_photos.h.
#include <net/if.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zmq.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/network/network.h"
#include "net_node_photos.h"
// Qt last: it defines keywords as macros.
#include "ob/network/discovery.h"

#include <QCoreApplication>

namespace {

struct Args {
  std::string address = "127.0.0.1";
  int port = 54442;
  std::vector<std::string> peers;
  std::string db;
  std::string mode = "P2P";
  std::string version = "v6.8";
};

Args g_args;

std::vector<ob::NetworkInterfaceInfo> interfaces(void*) {
  ob::NetworkInterfaceInfo info;
  info.name = "test0";
  info.mac = "02:00:00:00:00:01";
  info.index = static_cast<int32_t>(if_nametoindex("lo"));
  info.up = true;
  ob::NetworkAddressEntry entry;
  entry.address = g_args.address.c_str();
  info.entries.push_back(entry);
  return {info};
}

bool parse(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--address") {
      g_args.address = value;
    } else if (key == "--port") {
      g_args.port = std::stoi(value);
    } else if (key == "--peers") {
      size_t start = 0;
      while (start <= value.size()) {
        const size_t comma = value.find(',', start);
        const std::string part = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty()) g_args.peers.push_back(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else if (key == "--db") {
      g_args.db = value;
    } else if (key == "--mode") {
      g_args.mode = value;
    } else if (key == "--version") {
      g_args.version = value;
    } else {
      return false;
    }
  }
  return !g_args.db.empty();
}

void print_status(grid_t& grid) {
  for (ob::NodeId id : ob::SchemaContext(true).findNetworkNodeIds()) {
    gridnode_t* node = grid_find_node(grid, id.value);
    if (node == nullptr) continue;
    const ob::NodeRecord row = ob::SchemaContext(true).getNode(id);
    printf("NODE %s %s %u\n", node->address.cstr, NodeStatus_to_string(row.status).cstr, node->dst_session);
  }
  printf("STATUS done\n");
  fflush(stdout);
}

bool answer_twice(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  printf("ANSWERING %s\n", msg_id_name(msg_id(request)).cstr);
  fflush(stdout);
  grid_ack(grid, task);  // the first success reply; the task's own part ends below with the second
  grid_task_done(grid, task, true);
  return true;
}

bool answer_never(grid_t&, gridnode_t&, const msg_t* request, gridtask_t*) {
  printf("ANSWERING %s\n", msg_id_name(msg_id(request)).cstr);
  fflush(stdout);
  return true;  // the task stays open: no reply ever goes out
}

void answer_command(grid_t& grid, const std::string& line) {
  const size_t space = line.find(' ', 7);
  if (space == std::string::npos) return;
  const uint16_t id = msg_id_from_name(String(line.substr(7, space - 7).c_str()));
  const std::string how = line.substr(space + 1);
  if (id != 0) grid_set_request_handler(grid, id, how == "twice" ? answer_twice : answer_never);
}

// The process's peak resident memory so far (VmHWM), in kB.
void print_memory() {
  long peak = -1;
  if (FILE* f = fopen("/proc/self/status", "r")) {
    char line[256];
    while (fgets(line, sizeof(line), f) != nullptr)
      if (sscanf(line, "VmHWM: %ld kB", &peak) == 1) break;
    fclose(f);
  }
  printf("MEMORY %ld\n", peak);
  fflush(stdout);
}

// Waits as the program's tick does: for a frame on the node network, a
// message from another thread or a command, at most `millis`; what came is
// read and dispatched by the loop at once, not after the full wait.
void wait_for_work(ob::Network& network, long millis) {
  zmq_pollitem_t items[3] = {};
  int count = 0;
  if (void* socket = network.receiveSocket()) items[count++] = zmq_pollitem_t{socket, 0, ZMQ_POLLIN, 0};
  items[count++] = zmq_pollitem_t{nullptr, 0, ZMQ_POLLIN, 0};  // commands
  int fd = -1;
  if (!msg_wait_begin(fd)) return;
  if (fd >= 0) items[count++] = zmq_pollitem_t{nullptr, fd, ZMQ_POLLIN, 0};
  zmq_poll(items, count, millis);
  msg_wait_end();
}

// Pages the process has faulted in so far (without reading from disk).
void print_faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  printf("FAULTS %ld\n", usage.ru_minflt);
  fflush(stdout);
}

// Lines that arrived on stdin, without waiting.
bool read_commands(std::string& pending, std::vector<std::string>& out) {
  pollfd fd{0, POLLIN, 0};
  while (poll(&fd, 1, 0) > 0) {
    char buffer[256];
    const ssize_t n = read(0, buffer, sizeof(buffer));
    if (n <= 0) return false;  // the test went away
    pending.append(buffer, static_cast<size_t>(n));
  }
  for (size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
    out.push_back(pending.substr(0, eol));
    pending.erase(0, eol + 1);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!parse(argc, argv)) {
    fprintf(stderr, "usage: net_node --address A --port P --peers B,C --db FILE [--mode M] [--version V]\n");
    return 2;
  }
  QCoreApplication app(argc, argv);
  context_attach();
  string_set_cstr(get_context().app_version, g_args.version.c_str());
  msg_register_vocabulary();
  int code = 0;
  {
    ob::SchemaContext schema(false);
    const char* text = nullptr;
    size_t length = 0;
    if (!schema.open(String(g_args.db.c_str())) || !db_builtin_script("db_schema.sql", &text, &length) ||
        !schema.connection().execute(std::string(text, length).c_str())) {
      fprintf(stderr, "cannot open the database %s\n", g_args.db.c_str());
      return 1;
    }
    grid_t grid;
    grid.options.network_mode = NetworkMode_from_string(g_args.mode.c_str());
    grid_open(grid);
    {
      ob::Network network(grid);
      network.ownVersion = g_args.version.c_str();
      network.setInterfaceSource(&interfaces, nullptr);
      network.settings.enabled = true;
      network.settings.port = g_args.port;
      network.settings.address = g_args.address.c_str();
      ob::DiscoveryManager discovery(network, grid);
      std::vector<QHostAddress> destinations;
      for (const std::string& peer : g_args.peers) destinations.emplace_back(QString::fromStdString(peer));
      discovery.setRoute(QHostAddress(QString::fromStdString(g_args.address)), destinations);
      ob::DiscoverySettings settings;
      settings.enabled = true;
      settings.mode = NETWORKDISCOVERYMODE_Broadcast;
      settings.port = g_args.port;
      settings.network_mode = grid.options.network_mode;
      bool configured = false;
      uint32_t sent = 0;
      std::string pending;
      for (bool running = true; running;) {
        msg_dispatch(0, TIMEUNIT_Zero);
        grid_update(grid);
        net_node_photo_tick(grid);
        wait_for_work(network, 5);
        network.update(0, TIMEUNIT_Zero);
        if (!configured && network.status() == ob::NETWORK_Up) {
          discovery.updateSettings(settings);
          configured = true;
        }
        discovery.update();
        discovery.processPendingDatagrams();
        if (discovery.datagramsSent() != sent) {
          sent = discovery.datagramsSent();
          printf("DISCOVERY sent %u\n", sent);
          fflush(stdout);
        }
        std::vector<std::string> commands;
        if (!read_commands(pending, commands)) running = false;
        for (const std::string& command : commands) {
          if (command == "status") print_status(grid);
          if (command == "memory") print_memory();
          if (command == "faults") print_faults();
          if (command == "quit") running = false;
          if (command.rfind("answer ", 0) == 0) answer_command(grid, command);
          net_node_photo_command(grid, command);
        }
      }
      discovery.updateSettings(ob::DiscoverySettings());
      network.close();
    }
    msg_dispatch(0, TIMEUNIT_Zero);
    grid_close(grid);
    schema.close();
  }
  context_detach();
  return code;
}

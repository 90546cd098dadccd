// The node network object: the ZeroMQ context, the choice of interface, the
// bound endpoint, peers' connections and the 5-second check.
#include "ob/network/network.h"

#include <arpa/inet.h>
#include <zmq.h>

#include <QNetworkInterface>
#include <cerrno>
#include <cstring>
#include <new>
#include <random>
#include <zmq.hpp>

#include "network_internal.h"
#include "ob/network/network_frames.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_version.h"
#include "ob/db/schema_context.h"

namespace ob {

// Keeps this computer's endpoint for peers open and its connections to them alive. update drives
// it: every 5 seconds configure compares the wanted settings with what is bound and picks an
// interface, and open binds the receiving socket; while the status is up, update also reads
// messages and reconnects or drops peers. Each peer has a sending socket of its own, made by
// connectNode and released by disconnectNode, which the grid gets as a callback. Members hold the
// bound state and settings the wanted one, so setters only change settings. close must have run
// before destruction.
std::vector<NetworkInterfaceInfo> network_host_interfaces(void*) {
  std::vector<NetworkInterfaceInfo> out;
  for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
    NetworkInterfaceInfo info;
    info.name = iface.humanReadableName().toUtf8().constData();
    info.mac = iface.hardwareAddress().toUtf8().constData();
    info.index = iface.index();
    info.up = iface.flags().testFlag(QNetworkInterface::IsUp);
    for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
      NetworkAddressEntry e;
      const QHostAddress ip = entry.ip();
      e.address = ip.toString().toUtf8().constData();
      e.ipv4 = ip.protocol() == QAbstractSocket::IPv4Protocol;
      e.loopback = ip.isLoopback();
      info.entries.push_back(std::move(e));
    }
    out.push_back(std::move(info));
  }
  return out;
}

// Both callers use this only after an access error, for which a privileged port is a likely cause.
// The protocol also selects the ss switch: -u for "udp", -t for anything else.
void network_log_port_hint(const char* protocol, int32_t port) {
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network,
             "%s port %d needs privileges on this system (ports below 1024, see sysctl "
             "net.ipv4.ip_unprivileged_port_start, or the port is held by another program: check with: ss -lnp %s); "
             "change the GRID network port",
             protocol, port, strcmp(protocol, "udp") == 0 ? "-u" : "-t");
}

namespace {

// IPv4 text -> host-order word; false for anything else.
bool parse_ipv4(const string_t& text, uint32_t& out) {
  in_addr addr{};
  if (inet_pton(AF_INET, string_cstr(text), &addr) != 1) return false;
  out = ntohl(addr.s_addr);
  return true;
}

bool in_subnet(uint32_t ip, uint32_t net, int bits) {
  const uint32_t mask = bits == 0 ? 0 : ~uint32_t(0) << (32 - bits);
  return (ip & mask) == (net & mask);
}

}  // namespace

// Creates the context but opens no socket. On failure m_context stays null, which open and
// connectNode test, so the object remains usable without a network.
Network::Network(grid_t& grid) : m_grid(grid) {
  timer_init(m_checkTimer);
  timer_init(m_nodesTimer);
  ownVersion = String(context_app_version());
  try {
    m_context = new zmq::context_t();
  } catch (const zmq::error_t& e) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "failed to open network: %s", zmq_strerror(e.num()));
    m_context = nullptr;
  } catch (const std::bad_alloc&) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "failed to open network: %s", strerror(ENOMEM));
    m_context = nullptr;
  }
}

Network::~Network() {
  OB_ASSERT(m_status == NETWORK_Down);
  // Destroying the context waits until its sockets are closed, so the receiving socket has to go
  // first.
  if (m_receiveSocket != nullptr) zmq_close(m_receiveSocket);
  m_receiveSocket = nullptr;
  delete m_context;
  timer_free(m_checkTimer);
  timer_free(m_nodesTimer);
}

void Network::setInterfaceSource(network_interfaces_fn fn, void* userctx) {
  // Null brings back the host's real list, which ignores the context pointer.
  m_interfacesFn = fn != nullptr ? fn : &network_host_interfaces;
  m_interfacesCtx = userctx;
}

// Queries the source afresh on each call, so an address that appears or vanishes is noticed at the
// next check.
std::vector<NetworkInterfaceInfo> Network::interfaces() { return m_interfacesFn(m_interfacesCtx); }

// Brings the bound state in line with settings, and does little when they already agree, so it can
// run at every check. Any attempt that leaves the status short of up is repeated by the next call.
void Network::configure() {
  if (settings.enabled != m_enabled) {
    m_enabled = settings.enabled;
    if (!m_enabled) close();
  }
  if (!m_enabled) return;
  // The usual case: nothing was changed, so only the continued presence of the bound address is
  // tested.
  if (m_status == NETWORK_Up && settings.port == m_port && string_eq(settings.address, m_address)) {
    if (!isAddressUp(m_address)) {
      // The next configure finds the flags different again and reopens.
      m_enabled = false;
      close();
    }
    return;
  }
  String found;
  // With no usable address the present state is kept, and the next check searches again.
  if (!findInterface(settings.mac, found)) return;
  if (settings.address.empty() || !isAddressUp(settings.address)) settings.address = found;
  String endpoint;
  string_printf(endpoint, "tcp://%s:%d", settings.address.c_str(), settings.port);
  // An option that resolves to the endpoint already bound changes nothing; a
  // rebind of the same port right after closing it may be refused meanwhile.
  if (m_status == NETWORK_Up && string_eq(endpoint, m_endpoint)) return;
  // open works from these members and not from settings, so they are filled before the call.
  m_port = settings.port;
  m_address = settings.address;
  m_endpoint = endpoint;
  open();
}

// An address counts as up when some interface lists exactly the same text; the interface's own up
// flag is not read here.
bool Network::isAddressUp(const string_t& address) {
  if (string_is_empty(address)) return false;
  for (const NetworkInterfaceInfo& iface : interfaces())
    for (const NetworkAddressEntry& entry : iface.entries)
      if (string_eq(entry.address, address)) return true;
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "network interface is down: %s", log_cut(address).c_str());
  return false;
}

// Goes through all addresses once, remembering the first of each class, then chooses. With a
// hardware address given, only that adapter will do. Otherwise the order is an ordinary adapter,
// one without a hardware address, the 192.168.56.x range, and last a link-local address; the last
// three are logged as warnings. False means that out is empty.
bool Network::findInterface(const string_t& mac, String& out) {
  string_clear(out);
  m_candidates.clear();
  uint32_t link_local = 0, vm_net = 0;
  parse_ipv4(String("169.254.0.0"), link_local);
  parse_ipv4(String("192.168.56.0"), vm_net);
  const std::vector<NetworkInterfaceInfo> list = interfaces();
  log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Network, "found %d network interfaces to check", int(list.size()));
  String wired, vm, tunnel, linklocal, matched;
  for (const NetworkInterfaceInfo& iface : list) {
    for (const NetworkAddressEntry& entry : iface.entries) {
      uint32_t ip = 0;
      if (entry.loopback || !entry.ipv4 || !parse_ipv4(entry.address, ip)) {
        log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Network, "ignoring host address (unusable): %s (%s, %s)",
                   entry.address.c_str(), iface.mac.c_str(), iface.name.c_str());
        continue;
      }
      if (!iface.up) {
        log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Network, "ignoring host address (down):     %s (%s, %s)",
                   entry.address.c_str(), iface.mac.c_str(), iface.name.c_str());
        continue;
      }
      // Every usable address is kept here, whichever one is chosen in the end.
      m_candidates.push_back(entry.address);
      const char* marks[4] = {"", "", "", ""};
      // The address ranges are tested before the hardware address, because adapters in those
      // ranges can have one too and would pass for ordinary ones.
      if (in_subnet(ip, link_local, 16)) {
        if (linklocal.empty()) linklocal = entry.address;
      } else if (in_subnet(ip, vm_net, 24)) {
        if (vm.empty()) {
          vm = entry.address;
          marks[1] = "v";
        }
      } else if (!iface.mac.empty()) {
        if (wired.empty()) {
          wired = entry.address;
          marks[0] = "+";
        }
        if (matched.empty() && !string_is_empty(mac) && string_eq_nocase(iface.mac, mac)) {
          matched = entry.address;
          marks[3] = "*";
        }
      } else if (tunnel.empty()) {
        tunnel = entry.address;
        marks[2] = "t";
      }
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "checking host address (up):       %s (%s, %s)%s%s%s%s",
                 entry.address.c_str(), iface.mac.c_str(), iface.name.c_str(), marks[0], marks[1], marks[2], marks[3]);
    }
  }
  if (!matched.empty()) {
    out = matched;
  } else if (!string_is_empty(mac)) {
    // A chosen adapter that is absent: no other class stands in for it.
    return false;
  } else if (!wired.empty()) {
    out = wired;
  } else if (!tunnel.empty()) {
    out = tunnel;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network,
               "local IP address is on an interface without a hardware address (VPN or tunnel): %s", out.c_str());
  } else if (!vm.empty()) {
    out = vm;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "local IP address indicates possible virtual machine network: %s",
               out.c_str());
  } else if (!linklocal.empty()) {
    out = linklocal;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network,
               "local IP address indicates possible problem with network connectivity: %s", out.c_str());
  }
  return !out.empty();
}

// Finds the interface that carries an address. On a miss mac and index keep their old values, so
// callers have to set them beforehand or check the result.
bool Network::lookupInterface(const string_t& address, String& mac, int32_t& index) {
  for (const NetworkInterfaceInfo& iface : interfaces()) {
    for (const NetworkAddressEntry& entry : iface.entries) {
      if (!string_eq(entry.address, address)) continue;
      mac = iface.mac;
      index = iface.index;
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "MAC address: %s (%s)", mac.c_str(), log_cut(address).c_str());
      return true;
    }
  }
  return false;
}

// Binds the receiving socket to m_endpoint. The status is up only after a successful bind; every
// early return leaves it at starting, which makes configure try again at the next check.
void Network::open() {
  m_status = NETWORK_Starting;
  m_lastReadError = 0;
  m_incompatible.clear();
  if (m_context == nullptr) return;
  // The old socket may hold the same port, so it is closed before the new bind.
  if (m_receiveSocket != nullptr) {
    zmq_close(m_receiveSocket);
    m_receiveSocket = nullptr;
  }
  // A pull socket only receives. It is the counterpart of the push sockets that connectNode opens,
  // so traffic in each direction has its own connection.
  void* socket = zmq_socket(m_context->handle(), ZMQ_PULL);
  if (socket == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "failed to open network router socket: %s - %s", m_endpoint.c_str(),
               zmq_strerror(zmq_errno()));
    return;
  }
  const int linger = 0;
  const int rc = zmq_setsockopt(socket, ZMQ_LINGER, &linger, sizeof(linger));
  if (rc != 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "failed to set linger socket option: %d %s", rc,
               zmq_strerror(zmq_errno()));
  // The option expects a 64-bit value and applies to binds made after it. The library disconnects
  // a peer whose message is larger, so an oversized one is never delivered.
  const int64_t limit = NETWORK_MAX_FRAME_BYTES;
  if (zmq_setsockopt(socket, ZMQ_MAXMSGSIZE, &limit, sizeof(limit)) != 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "failed to set message size limit socket option: %d %s",
               zmq_errno(), zmq_strerror(zmq_errno()));
  if (zmq_bind(socket, m_endpoint.c_str()) != 0) {
    // Kept at once, since logging may overwrite the error number before it is compared below.
    const int error = zmq_errno();
    // Reported once per endpoint: the 5-second check retries quietly.
    if (!string_eq(m_endpoint, m_failedEndpoint)) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "failed to bind network router socket: %s - %s",
                 m_endpoint.c_str(), zmq_strerror(error));
      if (error == EACCES) network_log_port_hint("tcp", m_port);
    }
    m_failedEndpoint = m_endpoint;
    zmq_close(socket);
    return;
  }
  // Stored only after the bind, so a non-null m_receiveSocket is a bound one.
  m_receiveSocket = socket;
  string_clear(m_failedEndpoint);
  // Peers' photo chunks arrive as frames of megabytes, two at a time.
  static_assert(uint64_t(GRIDTRANSFER_MaxRequest) + GRIDTRANSFER_ChunkHeaderRoom + 4096 <= NETFRAME_MapAboveBytes,
                "a chunk asked for comes from the I/O thread's heap");
  netframe_keep_heap();
  m_status = NETWORK_Up;
  // Fills the hardware address and interface index from the bound address; the hardware address is
  // passed on to the grid two lines below.
  lookupInterface(m_address, m_hardwareAddress, m_interfaceIndex);
  grid_set_local_address(m_grid, m_address, m_endpoint);
  grid_set_local_mac_address(m_grid, m_hardwareAddress);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "waiting for GRID client connection on: %s", m_endpoint.c_str());
}

// Disconnects the peers first, then closes the endpoint and forgets the bound state. Clearing
// m_failedEndpoint means that a bind failure after reopening is logged again, even for the same
// endpoint.
void Network::close() {
  for (NodeId id : SchemaContext(true).findNetworkNodeIds()) {
    gridnode_t* node = grid_find_node(m_grid, id.value);
    // A stored id may have no node in the grid, and a node without a connection can still have its
    // message socket attached; both cases are allowed for.
    if (node != nullptr && (node->connection != nullptr || msgsocket_is_attached(node->socket)))
      grid_disconnect_node(node);
  }
  if (m_receiveSocket != nullptr) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "closed endpoint for GRID client connections");
    zmq_close(m_receiveSocket);
    m_receiveSocket = nullptr;
  }
  m_status = NETWORK_Down;
  m_interfaceIndex = 0;
  m_port = 0;
  string_clear(m_address);
  string_clear(m_endpoint);
  string_clear(m_failedEndpoint);
  string_clear(m_hardwareAddress);
  m_incompatible.clear();
}

// One tick of the network. The settings check runs even while the network is down, as it is what
// brings it up; reading and peer upkeep need it up.
void Network::update(int64_t count, uint8_t unit) {
  if (!timer_update(m_checkTimer)) {
    configure();
    timer_start(m_checkTimer, 5, TIMEUNIT_Seconds);
  }
  if (m_status != NETWORK_Up) return;
  readMessages(count, unit);
  // The peers' timers count in seconds; a tick that comes round for every
  // burst of frames need not read their rows each time.
  if (timer_update(m_nodesTimer)) return;
  timer_start(m_nodesTimer, 100, TIMEUNIT_Milliseconds);
  for (NodeId id : SchemaContext(true).findNetworkNodeIds()) {
    gridnode_t* node = grid_find_node(m_grid, id.value);
    if (node == nullptr) continue;
    if (grid_node_needs_reconnect(node)) {
      // A peer known only by address is assumed to listen on the same port as this computer.
      if (string_is_empty(node->endpoint)) string_printf(node->endpoint, "tcp://%s:%d", node->address.cstr, m_port);
      const String endpoint(node->endpoint);
      // Unreachable peers are tried again quietly, or each attempt would add a log line.
      if (node->is_reachable)
        log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "reconnecting node: %s (%s)", log_cut(endpoint).c_str(),
                   log_cut(network_node_name(*node)).c_str());
      connectNode(node, endpoint);
    } else if (grid_node_is_unresponsive(node)) {
      if (node->is_reachable)
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "disconnecting unresponsive node: %s (%s)",
                   log_cut(node->endpoint).c_str(), log_cut(network_node_name(*node)).c_str());
      grid_disconnect_node(node);
    }
  }
}

// Opens a sending socket to a peer and attaches it to the node. True means a new connection was
// attached; false covers refusals and errors, and also a node already connected to this very
// endpoint.
bool Network::connectNode(gridnode_t* node, const string_t& endpoint) {
  if (node == nullptr || node->is_local || node == m_grid.local_node) return false;
  if (string_is_empty(endpoint)) return false;
  // A node with this computer's own address would be a connection to itself, so it is removed from
  // the grid and not merely skipped.
  if (string_eq(node->address, m_address)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "GRID node clashes with local address: %s",
               log_cut(node->address).c_str());
    grid_remove_node(m_grid, node);
    return false;
  }
  const String target(endpoint);  // endpoint may be the node's own text
  // An existing connection is kept if the endpoint is the same; a different one is closed first,
  // so a node never holds two sockets.
  if (node->connection != nullptr) {
    if (string_eq(node->endpoint, target)) return false;
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "removing stale GRID node endpoint: %s", log_cut(target).c_str());
    grid_disconnect_node(node);
  }
  if (m_context == nullptr) return false;
  void* socket = zmq_socket(m_context->handle(), ZMQ_PUSH);
  if (socket == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "failed to open network dealer socket: %s - %s",
               log_cut(target).c_str(), zmq_strerror(zmq_errno()));
    return false;
  }
  // Zero linger drops unsent frames on closing, so shutdown doesn't wait for a dead peer.
  // Immediate queues frames only for completed connections; without it they would pile up for a
  // peer that never answers.
  const int linger = 0, immediate = 1;
  int rc = zmq_setsockopt(socket, ZMQ_LINGER, &linger, sizeof(linger));
  if (rc != 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "failed to set linger socket option: %d %s", rc,
               zmq_strerror(zmq_errno()));
  rc = zmq_setsockopt(socket, ZMQ_IMMEDIATE, &immediate, sizeof(immediate));
  if (rc != 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "failed to set immediate socket option: %d %s", rc,
               zmq_strerror(zmq_errno()));
  // The connection leaves from this computer's own grid address, which the
  // peer then sees as the frames' host (Peer-Address): the address the frames
  // claim, so the peer can tell them from another host's that name us.
  std::string route(target.c_str());
  if (!string_is_empty(m_address) && route.rfind("tcp://", 0) == 0)
    route = "tcp://" + std::string(m_address.c_str()) + ":0;" + route.substr(6);
  // Connecting goes on in the background, so success here doesn't yet mean that the peer answered.
  if (zmq_connect(socket, route.c_str()) != 0) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "failed to connect network dealer socket: %s - %s",
               log_cut(target).c_str(), zmq_strerror(zmq_errno()));
    zmq_close(socket);
    return false;
  }
  if (node->is_reachable)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "added new GRID node endpoint: %s", log_cut(target).c_str());
  // Holds the socket for the send and disconnect callbacks. It belongs to the node once attached,
  // and disconnectNode deletes it.
  auto* peer = new (std::nothrow) netpeer_t{socket, this};
  if (peer == nullptr) {
    zmq_close(socket);
    return false;
  }
  // A new process must not reuse the session numbers of an earlier run, or the
  // peer could not tell a restart from the session it knows: a node's first
  // attach in this process starts from a random number.
  if (node->socket.session == 0) {
    std::random_device random;
    // The mask gives 0 to 0x3fffffff and adding 1 shifts that to 1 to 0x40000000, so the result is
    // never 0, the mark of a node without a session.
    node->socket.session = (random() & 0x3fffffffu) + 1u;
  }
  grid_attach_node(node, target, 0, &Network::sendMessage, &Network::disconnectNode, peer);
  return true;
}

// Closes the socket and frees the record made by connectNode. Resetting the pointer makes a second
// call return at once instead of closing twice.
void Network::disconnectNode(gridnode_t& node) {
  auto* peer = static_cast<netpeer_t*>(node.connection);
  if (peer == nullptr) return;
  if (node.is_reachable)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "disconnecting GRID node: %s (%s)", log_cut(node.endpoint).c_str(),
               log_cut(network_node_name(node)).c_str());
  zmq_close(peer->socket);
  delete peer;
  node.connection = nullptr;
}

// Registers a peer by address and marks it as manual; no connection is opened here. False means an
// empty address, one of this computer's own, or a node the grid didn't supply.
bool Network::addManualNode(const string_t& address) {
  if (string_is_empty(address)) return false;
  // The bound address is empty while the network is closed, so the configured one is compared as
  // well.
  if (string_eq(address, m_address) || string_eq(address, settings.address)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "manually added GRID node clashes with local address: %s",
               log_cut(address).c_str());
    return false;
  }
  gridnode_t* node = grid_add_network_node(m_grid, address, true);
  if (node == nullptr || node->is_local) return false;
  grid_set_node_manual(node);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "manually added GRID node: %s", log_cut(address).c_str());
  return true;
}

// Selects an interface by one of its present addresses; an unknown address changes nothing. The
// hardware address is stored with it, so findInterface can still find the adapter after its
// address has changed.
void Network::setInterface(const string_t& address) {
  String mac;
  int32_t index = 0;
  if (!lookupInterface(address, mac, index)) return;
  if (string_eq(address, settings.address) && string_eq(mac, settings.mac)) return;
  settings.address = String(address);
  settings.mac = mac;
  // Called only after a real change. The endpoint itself moves at the next configure.
  if (m_hooks.settings_changed != nullptr) m_hooks.settings_changed(m_hooks.userctx, settings);
}

void Network::setPort(int32_t port) {
  if (port == m_port) return;
  // Changes only the wanted port. configure then finds it different from m_port and binds anew.
  settings.port = port;
  if (m_hooks.settings_changed != nullptr) m_hooks.settings_changed(m_hooks.userctx, settings);
}

// Looks the name up in the database on each call. Ids of 0 or below give an empty name without a
// query.
String network_node_name(const gridnode_t& node) {
  if (node.nodeId <= 0) return String();
  return SchemaContext(true).getNode(NodeId(node.nodeId)).name;
}

}  // namespace ob

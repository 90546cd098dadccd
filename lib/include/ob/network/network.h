#pragma once
// Network: joins this computer's grid to the grids of other computers. One
// ZeroMQ context for the process, one PULL socket bound on the chosen
// interface that receives every peer's frames, one PUSH socket per peer. Every
// received frame is validated in full before anything reads it, then filtered
// by address, version, mode, connection and session before it reaches the
// grid. Main thread only, inside the application tick.
//
//   ob::Network net(grid);
//   net.settings = ...; net.configure();   // when the options change
//   every tick:  net.update(wait, unit);
//   at the end:  net.close();
//
// The host's interfaces come through a seam (setInterfaceSource), so tests
// offer loopback addresses and never touch a real network.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "ob/core/core_datetime.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_string.h"
#include "ob/grid/grid.h"

namespace zmq {
class context_t;
}

namespace ob {

enum NetworkStatus : uint8_t {
  NETWORK_Down = 0,
  NETWORK_Up = 1,        // PULL socket bound
  NETWORK_Starting = 2,  // open attempted, not bound
};

constexpr int32_t NETWORK_DEFAULT_PORT = 54442;
// The largest frame the PULL socket takes from anyone on the network: the
// largest message the validation accepts (a root Object of the most bytes a
// value may hold, right behind the header). A full transfer chunk and its
// reply stay below it; a larger frame is refused by ZeroMQ before it is read,
// so no peer makes this process hold more than this per frame.
constexpr int64_t NETWORK_MAX_FRAME_BYTES = int64_t(sizeof(msg_t) + sizeof(msgdata_t) + MSG_MAX_VALUE_BYTES);
static_assert(uint64_t(GRIDTRANSFER_MaxChunk) + GRIDTRANSFER_ChunkHeaderRoom <= uint64_t(NETWORK_MAX_FRAME_BYTES),
              "every chunk reply passes the node network's frame limit");

// The options the node network reads; configure may replace address (the
// options record takes it back from here).
struct NetworkSettings {
  bool enabled = false;
  int32_t port = NETWORK_DEFAULT_PORT;
  String address;
  String mac;
};

// One interface as the host reports it.
struct NetworkAddressEntry {
  String address;  // text form
  bool ipv4 = true;
  bool loopback = false;
};
struct NetworkInterfaceInfo {
  String name;
  String mac;  // empty for tunnels and VPNs
  int32_t index = 0;
  bool up = true;
  std::vector<NetworkAddressEntry> entries;
};
typedef std::vector<NetworkInterfaceInfo> (*network_interfaces_fn)(void* userctx);
// The host's interfaces as Qt reports them.
std::vector<NetworkInterfaceInfo> network_host_interfaces(void* userctx);
// A bind refused for lack of access: the Linux reasons and what to do.
void network_log_port_hint(const char* protocol, int32_t port);

// The nodes panel's interface and port choices end up in the options.
struct NetworkHooks {
  void* userctx = nullptr;
  void (*settings_changed)(void* userctx, const NetworkSettings& settings) = nullptr;
};

// A peer's PUSH socket and the way back to the network: the `connection` of
// an attached network node.
struct netpeer_t;

class Network {
 public:
  explicit Network(grid_t& grid);
  ~Network();
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;

  // --- called by the application logic ---
  void configure();
  void update(int64_t count, uint8_t unit);
  void close();

  // --- called by other parts ---
  // A discovery datagram that framed as a message (already deep-validated),
  // from the host `sender` (its text; null when not known).
  void handleDiscovery(const msg_t* msg, const char* sender = nullptr);
  // The send function of every peer's message socket.
  static bool sendMessage(msgsocket_t& socket, const msg_t* msg, void* userctx);
  // The detach callback of every peer.
  static void disconnectNode(gridnode_t& node);
  bool addManualNode(const string_t& address);
  void setInterface(const string_t& address);
  void setPort(int32_t port);

  uint8_t status() const { return m_status; }
  const String& address() const { return m_address; }
  const String& endpoint() const { return m_endpoint; }
  const String& hardwareAddress() const { return m_hardwareAddress; }
  int32_t port() const { return m_port; }
  int32_t interfaceIndex() const { return m_interfaceIndex; }
  const std::vector<String>& candidateAddresses() const { return m_candidates; }
  zmq::context_t* context() const { return m_context; }
  // The PULL socket every peer's frames arrive at (libzmq handle), or null;
  // the application tick waits on it with its other sources.
  void* receiveSocket() const { return m_receiveSocket; }
  grid_t& grid() const { return m_grid; }

  // --- seams ---
  void setInterfaceSource(network_interfaces_fn fn, void* userctx);
  void setHooks(const NetworkHooks& hooks) { m_hooks = hooks; }

  // --- the steps, open for tests ---
  void open();
  bool findInterface(const string_t& mac, String& out);
  bool lookupInterface(const string_t& address, String& mac, int32_t& index);
  bool isAddressUp(const string_t& address);
  bool connectNode(gridnode_t* node, const string_t& endpoint);
  void readMessages(int64_t count, uint8_t unit);
  // One received frame: deep validation, then handleMessage. The bytes are
  // written (src/dst ids cleared) and must stay valid during the call. False
  // when the frame was refused before reaching the filter. `sender` is the
  // host its connection names ("" when it names none: held back as one
  // sender); null for a frame this process hands in, never held back.
  bool receiveFrame(void* bytes, uint64_t size, const char* sender = nullptr);
  // A deep-validated message from the wire.
  void handleMessage(msg_t* msg);
  bool isCompatibleVersion(const msgdata_t* root, const string_t& endpoint);
  // The address and endpoint a message or datagram names make a computer's
  // row (grid_node_address_is_valid, grid_node_endpoint_is_valid); false, with
  // a line logged at most once a second per sending host, when they do not.
  bool namesValidPeer(const String& address, const String& endpoint);
  // Repeated rejections of one sending host (frames and discovery datagrams
  // alike) are reported at most once a second.
  lograte_t& rejections() { return m_rejections; }

  NetworkSettings settings;
  // This program's version text as peers see it (the context's by default).
  String ownVersion;

 private:
  void drain();
  bool takeFrame(void* bytes, uint64_t size);
  // The sender rejections of the frame or datagram being handled are counted
  // by: null when this process handed it in.
  const char* frameSender() const;
  void setFrameSender(const char* sender);
  // The frame being handled came over a connection from the host `address`
  // (or this process handed it in): only then may it end or renew that
  // computer's session.
  bool frameFromHost(const string_t& address) const;
  // The host of the frame being handled, as a log line names it.
  std::string senderName() const;
  // A rejection of the frame being handled may be reported now; `note` says
  // how many of its sender's went unreported since the last line.
  bool mayReportRejection(String& note);
  // Whether `endpoint`, named by a datagram or a frame, may replace the
  // endpoint `node` is connected to: only once its session stopped answering.
  bool mayMoveEndpoint(gridnode_t* node, const string_t& endpoint);
  std::vector<NetworkInterfaceInfo> interfaces();

  uint8_t m_status = NETWORK_Down;
  bool m_enabled = false;
  int m_lastReadError = 0;
  zmq::context_t* m_context = nullptr;
  void* m_receiveSocket = nullptr;  // zmq::socket_t
  int32_t m_interfaceIndex = 0;
  int32_t m_port = 0;
  String m_address;
  String m_endpoint;
  String m_failedEndpoint;
  String m_hardwareAddress;
  std::vector<String> m_candidates;
  stopwatch_t m_checkTimer;
  stopwatch_t m_nodesTimer;  // the reconnect and timeout pass over the peers
  // The last peer version text found compatible, and the own version then:
  // every frame names its version, and it rarely changes.
  String m_compatibleVersion;
  String m_compatibleOwn;
  std::unordered_set<std::string> m_incompatible;
  grid_t& m_grid;
  network_interfaces_fn m_interfacesFn = &network_host_interfaces;
  void* m_interfacesCtx = nullptr;
  NetworkHooks m_hooks;
  std::vector<uint32_t> m_aligned;  // frames that arrive off a 4-byte boundary
  lograte_t m_rejections;
  std::string m_frameSender;  // the host the frame being handled came from
  bool m_fromOutside = false;  // it came from the wire or a datagram (else this process handed it in)
};

}  // namespace ob

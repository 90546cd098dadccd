// The node network's message path: frames out to peers, frames in from the
// PULL socket, the filter every incoming message passes before the grid sees
// it, sessions, and discovery datagrams.
#include <zmq.h>

#include <cerrno>
#include <cstring>

#include "ob/network/network_frames.h"
#include "network_internal.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_version.h"
#include "ob/db/schema_context.h"
#include "ob/network/network.h"

namespace ob {

namespace {

constexpr uint32_t kPeekMaxChildren = 256;

// The sender's address fields of a message that failed validation, read with
// every offset checked against the message's own extent: only the root
// Object's direct children are visited, at most kPeekMaxChildren of them.
void peek_sender(const uint8_t* bytes, uint64_t size, String& address, String& endpoint) {
  if (size < sizeof(msg_t)) return;
  msg_t header;
  std::memcpy(&header, bytes, sizeof(header));
  if (header.marker != MSG_MARKER || header.num_bytes < sizeof(msg_t)) return;
  const uint64_t limit = header.num_bytes < size ? header.num_bytes : size;
  uint64_t offset = header.data_offset;
  if (offset < sizeof(msg_t) || offset % 4 != 0 || offset + sizeof(msgdata_t) > limit) return;
  msgdata_t root;
  std::memcpy(&root, bytes + offset, sizeof(root));
  if (root.datatype != MSGDATATYPE_Object || root.base_offset == 0) return;
  offset += root.base_offset;
  for (uint32_t n = 0; n < kPeekMaxChildren; ++n) {
    if (offset % 4 != 0 || offset + sizeof(msgdata_t) > limit) return;
    msgdata_t child;
    std::memcpy(&child, bytes + offset, sizeof(child));
    if (child.datatype == MSGDATATYPE_Str &&
        (child.field == GRIDPARAM_NetworkAddress || child.field == GRIDPARAM_NetworkEndpoint) &&
        child.base_offset != 0 && child.num_bytes >= 1) {
      const uint64_t start = offset + child.base_offset;
      const uint64_t end = start + child.num_bytes;
      if (end <= limit && bytes[end - 1] == '\0') {
        const char* text = reinterpret_cast<const char*>(bytes + start);
        const uint64_t length = child.num_bytes - 1;
        bool printable = length > 0;
        for (uint64_t i = 0; i < length && printable; ++i) printable = text[i] >= 0x20 && text[i] < 0x7f;
        if (printable) {
          String& target = child.field == GRIDPARAM_NetworkAddress ? address : endpoint;
          string_set_n(target, text, length);
        }
      }
    }
    if (child.next_offset == 0) return;
    offset += child.next_offset;
  }
}

// Sends without blocking. A full queue may only look full: the socket learns
// of what its I/O thread has passed on through commands that a tight run of
// sends does not read, so a refused send asks for them once and tries again.
bool send_frame(void* socket, zmq_msg_t& frame) {
  if (zmq_msg_send(&frame, socket, ZMQ_DONTWAIT) >= 0) return true;
  if (zmq_errno() != EAGAIN) return false;
  int events = 0;
  size_t length = sizeof(events);
  if (zmq_getsockopt(socket, ZMQ_EVENTS, &events, &length) != 0 || (events & ZMQ_POLLOUT) == 0) {
    errno = EAGAIN;
    return false;
  }
  return zmq_msg_send(&frame, socket, ZMQ_DONTWAIT) >= 0;
}

// A non-empty text of the message, read in place: valid while the message is.
bool find_view(const msgdata_t* root, uint16_t field, String& out) {
  return msgdata_find_str(root, nullptr, field, out) && !out.empty();
}

bool find_text(const msgdata_t* root, uint16_t field, String& out) {
  String found;
  if (!msgdata_find_str(root, nullptr, field, found) || found.empty()) return false;
  out = found;  // a copy: the message may go before the text is used
  return true;
}

// The mode a message or datagram names: given is false when it names none.
uint8_t read_mode(const msgdata_t* root, bool& given) {
  String name;
  given = msgdata_find_str(root, nullptr, GRIDPARAM_NetworkMode, name);
  return given ? static_cast<uint8_t>(NetworkMode_from_string(name)) : uint8_t(0);
}

uint8_t stored_mode(const gridnode_t& node) {
  if (node.nodeId <= 0) return 3;
  return static_cast<uint8_t>(SchemaContext(true).getNode(NodeId(node.nodeId)).network_mode);
}

// A message's dump, cut like any text from outside (its texts are escaped by
// the dump, so its line breaks are the dump's own).
void log_dump(uint32_t level, const char* prefix, const char* note, const msg_t* msg) {
  String dump;
  msg_dump(msg, dump);
  log_printf(level, LOGCATEGORY_Network, "%s%s%s", prefix, log_cut_lines(dump).c_str(), note);
}

}  // namespace

bool Network::namesValidPeer(const String& address, const String& endpoint) {
  // The sender's own words about where it is make a computer's row only as an
  // IP address and the node network's endpoint at that address. The address
  // the bytes came from is not held against them: a computer with several
  // addresses (loopback, several interfaces, a tunnel) sends from whichever
  // the route picks, not always from the one it names.
  if (grid_node_address_is_valid(address) && grid_node_endpoint_is_valid(address, endpoint)) return true;
  String note;
  if (mayReportRejection(note))
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "ignoring GRID node with an invalid address: %s (%s)%s",
               log_cut(address).c_str(), log_cut(endpoint).c_str(), note.c_str());
  return false;
}

const msg_t* network_check_bytes(const void* bytes, uint64_t size, bool log_not_message, lograte_t& rate,
                                 const char* sender, String& address, String& endpoint) {
  const msg_t* msg = msg_cast_deep(bytes, size, false);
  if (msg != nullptr) return msg;
  const bool is_message = msg_cast_const(bytes, size) != nullptr;
  if (!is_message && !log_not_message) return nullptr;
  peek_sender(static_cast<const uint8_t*>(bytes), size, address, endpoint);
  uint64_t held = 0;
  if (!lograte_allow(rate, sender, held)) return nullptr;
  String what;
  if (!endpoint.empty()) {
    what = log_cut(endpoint);
  } else if (!address.empty()) {
    what = log_cut(address);
  } else {
    string_printf(what, "%llu bytes", static_cast<unsigned long long>(size));
  }
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "corrupt data detected from node: %s%s", what.c_str(),
             lograte_note(held).c_str());
  return nullptr;
}

bool Network::mayMoveEndpoint(gridnode_t* node, const string_t& endpoint) {
  // Anyone can send a datagram or a frame naming a computer: while the
  // computer answers at the endpoint it is connected to, that word moves
  // nothing (else one forged datagram would cut a live session and fail
  // every request it carries). A computer that moved is taken at its new
  // endpoint once the old one stopped answering.
  if (node == nullptr || node->connection == nullptr || !grid_node_is_answering(node)) return true;
  String note;
  if (mayReportRejection(note))
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network,
               "ignoring another endpoint for GRID node %s while it answers at %s: %s%s",
               log_cut(node->address).c_str(), log_cut(node->endpoint).c_str(), log_cut(endpoint).c_str(),
               note.c_str());
  return false;
}

bool Network::mayReportRejection(String& note) {
  uint64_t held = 0;
  const bool allowed = lograte_allow(m_rejections, frameSender(), held);
  note = lograte_note(held);
  return allowed;
}

bool Network::sendMessage(msgsocket_t& socket, const msg_t* msg, void* userctx) {
  auto* node = static_cast<gridnode_t*>(userctx);
  if (msg == nullptr || node == nullptr || node->connection == nullptr) return false;
  auto* peer = static_cast<netpeer_t*>(node->connection);
  if (!OB_ASSERT(msg_src_session(msg) == msgsocket_session(socket))) return false;
  const msgdata_t* root = msg_data(msg);
  String address, endpoint;
  if (root == nullptr || msgdata_type(root) != MSGDATATYPE_Object || !find_view(root, GRIDPARAM_NetworkAddress, address) ||
      !find_view(root, GRIDPARAM_NetworkEndpoint, endpoint))
    log_dump(LOGLEVEL_Error, "outgoing message does not contain node address:\n", "", msg);
  const uint32_t size = msg_num_bytes(msg);
  zmq_msg_t frame;
  if (!netframe_init_copy(frame, msg, size)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "failed to allocate network message: %s", strerror(ENOMEM));
    return false;
  }
  auto* header = static_cast<msg_t*>(zmq_msg_data(&frame));
  // A reply keeps the session of the request it answers.
  if (msg_type(msg) != MSGTYPE_Reply) header->dst_session = node->dst_session;
  if (!send_frame(peer->socket, frame)) {
    const int error = zmq_errno();
    zmq_msg_close(&frame);
    if (error != EAGAIN) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "failed to send network message to: %s (%s) - %d %s",
                 log_cut(node->endpoint).c_str(), log_cut(node->address).c_str(), error, zmq_strerror(error));
    } else if (peer->taking && !peer->reported_drop) {
      // The peer took frames and now takes none: said once a connection, as
      // a slow peer may stall and recover many times a second. (Before its
      // connection stands, frames for it are dropped unsaid.)
      peer->reported_drop = true;
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "network messages to: %s (%s) dropped, the peer is not taking them",
                 log_cut(node->endpoint).c_str(), log_cut(node->address).c_str());
    }
    return false;
  }
  peer->taking = true;
  // Requests are counted by the grid when it routes them.
  if (msg_type(msg) != MSGTYPE_Request) node->bytes_sent += static_cast<int32_t>(size);
  if ((msg_flags(msg) & MSGFLAG_Untracked) == 0 && log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Network)) {
    String dump;
    msg_dump(msg, dump);
    log_printf(LOGLEVEL_Trace, LOGCATEGORY_Network, "sent network message to: %s (%s)\n%s",
               log_cut(node->endpoint).c_str(),
               log_cut(node->address).c_str(), dump.c_str());
  }
  return true;
}

void Network::readMessages(int64_t count, uint8_t unit) {
  if (m_receiveSocket == nullptr) return;
  stopwatch_t deadline;
  timer_init(deadline);
  timer_start(deadline, count, unit);
  for (;;) {
    drain();
    if (m_receiveSocket == nullptr || unit == TIMEUNIT_Zero || !timer_update(deadline)) break;
    zmq_pollitem_t item{m_receiveSocket, 0, ZMQ_POLLIN, 0};
    long remaining = static_cast<long>(timer_remaining(deadline, TIMEUNIT_Milliseconds));
    if (remaining < 0) remaining = 0;
    if (zmq_poll(&item, 1, remaining) <= 0 || (item.revents & ZMQ_POLLIN) == 0) break;
  }
  timer_free(deadline);
}

void Network::drain() {
  int error = 0;
  for (;;) {
    zmq_msg_t frame;
    zmq_msg_init(&frame);
    const int n = zmq_msg_recv(&frame, m_receiveSocket, ZMQ_DONTWAIT);
    if (n < 0) error = zmq_errno();
    if (n <= 0) {
      zmq_msg_close(&frame);
      break;
    }
    // The sending host as the connection says, not as the bytes claim: what
    // repeated rejections are counted by.
    // A connection that names no host (bytes that never made a proper
    // greeting) is still outside: an empty name, held back as one sender.
    const char* peer = zmq_msg_gets(&frame, "Peer-Address");
    receiveFrame(zmq_msg_data(&frame), zmq_msg_size(&frame), peer != nullptr ? peer : "");
    zmq_msg_close(&frame);
  }
  if (error != 0 && error != EBADF && error != EAGAIN && error != m_lastReadError)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "network read error: %s", zmq_strerror(error));
  m_lastReadError = error;
}

const char* Network::frameSender() const { return m_fromOutside ? m_frameSender.c_str() : nullptr; }

void Network::setFrameSender(const char* sender) {
  m_fromOutside = sender != nullptr;
  m_frameSender = sender != nullptr ? sender : "";
}

std::string Network::senderName() const {
  return m_frameSender.empty() ? std::string("no host named") : std::string(log_cut(String(m_frameSender.c_str())).c_str());
}

bool Network::frameFromHost(const string_t& address) const {
  return !m_fromOutside || (!string_is_empty(address) && m_frameSender == string_cstr(address));
}

bool Network::receiveFrame(void* bytes, uint64_t size, const char* sender) {
  setFrameSender(sender);
  const bool taken = takeFrame(bytes, size);
  setFrameSender(nullptr);
  return taken;
}

bool Network::takeFrame(void* bytes, uint64_t size) {
  if (bytes == nullptr) return false;
  if (reinterpret_cast<uintptr_t>(bytes) % 4 != 0) {
    m_aligned.assign((size + 3) / 4, 0);
    std::memcpy(m_aligned.data(), bytes, size);
    bytes = m_aligned.data();
  }
  String address, endpoint;
  const msg_t* checked = network_check_bytes(bytes, size, true, m_rejections, frameSender(), address, endpoint);
  if (checked == nullptr) {
    // Only a connected peer that the refused bytes name validly is dropped:
    // the same address at the endpoint it is connected to, and the bytes
    // came from its host. Anyone can reach the node network's socket: bytes
    // from another host that name a live computer leave its session alone
    // (the line above, limited per host, reports them).
    if (!address.empty() && !endpoint.empty()) {
      gridnode_t* node = grid_add_network_node(m_grid, address, false);
      if (node != nullptr && !node->is_local && node->connection != nullptr && string_eq(node->endpoint, endpoint) &&
          frameFromHost(node->address))
        grid_disconnect_node(node);
    }
    return false;
  }
  msg_t* msg = static_cast<msg_t*>(bytes);
  msg->src_id = 0;
  msg->dst_id = 0;
  // Readers take the id's low 16 bits and the type's low byte; the words are
  // cut to that, so code that compares whole words sees what readers see.
  msg->msg_id &= 0xffffu;
  msg->msg_type &= 0xffu;
  if (msg_type(msg) > MSGTYPE_Event) {
    // Nothing handles another type: a faulty peer, refused like broken bytes.
    const msgdata_t* root = msg_data(msg);
    if (root != nullptr && msgdata_type(root) == MSGDATATYPE_Object) {
      find_text(root, GRIDPARAM_NetworkAddress, address);
      find_text(root, GRIDPARAM_NetworkEndpoint, endpoint);
    }
    String note;
    if (mayReportRejection(note))
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "corrupt data detected from node: %s%s",
                 !endpoint.empty()  ? log_cut(endpoint).c_str()
                 : !address.empty() ? log_cut(address).c_str()
                                    : "unknown sender",
                 note.c_str());
    return false;
  }
  if ((msg_flags(msg) & MSGFLAG_Untracked) == 0) {
    if (msg_type(msg) == MSGTYPE_Request)
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "network request: %s", msg_id_name(msg_id(msg)).cstr);
    if (log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Network))
      log_dump(LOGLEVEL_Trace, "received network message:\n", "", msg);
  }
  handleMessage(msg);
  return true;
}

bool Network::isCompatibleVersion(const msgdata_t* root, const string_t& endpoint) {
  String version;
  if (root == nullptr || msgdata_type(root) != MSGDATATYPE_Object || !find_view(root, GRIDPARAM_NetworkVersion, version))
    version = "unknown";
  if (!m_compatibleVersion.empty() && string_eq(version, m_compatibleVersion) && string_eq(ownVersion, m_compatibleOwn))
    return true;
  ProductVersion own, peer;
  own.parse(ownVersion);
  const bool parsed = peer.parse(version);
  if (parsed && peer.major == own.major) {
    m_compatibleVersion = String(version);
    m_compatibleOwn = ownVersion;
    return true;
  }
  std::string key(string_cstr(endpoint), string_length(endpoint));
  // Endpoints are the sender's own words: a flood of made-up ones must not
  // grow the set for ever.
  if (m_incompatible.size() >= LOGRATE_MAX_SENDERS) m_incompatible.clear();
  String note;
  if (m_incompatible.insert(key).second && mayReportRejection(note)) {
    if (parsed) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "ignoring v%d GRID node at: %s (incompatible version %s)%s",
                 peer.major, log_cut(endpoint).c_str(), log_cut(version).c_str(), note.c_str());
    } else {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "ignoring GRID node at: %s (version unknown)%s",
                 log_cut(endpoint).c_str(), note.c_str());
    }
  }
  return false;
}

void Network::handleMessage(msg_t* msg) {
  const msgdata_t* root = msg_data(msg);
  // Read in place: the message outlives this call, and whatever keeps a text
  // (the node's address and endpoint) copies it.
  String address, endpoint;
  if (root == nullptr || msgdata_type(root) != MSGDATATYPE_Object || !find_view(root, GRIDPARAM_NetworkAddress, address) ||
      !find_view(root, GRIDPARAM_NetworkEndpoint, endpoint)) {
    String note;
    if (mayReportRejection(note))
      log_dump(LOGLEVEL_Warning, "incoming message does not contain node address:\n", note.c_str(), msg);
    return;
  }
  if (!namesValidPeer(address, endpoint)) return;
  if (!isCompatibleVersion(root, endpoint)) return;
  bool given = false;
  uint8_t mode = read_mode(root, given);
  const bool create = given ? grid_mode_accepts(m_grid, mode) : m_grid.options.network_mode != GRIDNETWORKMODE_Slave;
  gridnode_t* node = grid_add_network_node(m_grid, address, create);
  if (node == nullptr) return;
  if (!given) mode = stored_mode(*node);
  const bool local = node->is_local || node == m_grid.local_node;
  if (!local && !grid_mode_accepts(m_grid, mode)) return;
  if (!local && !(node->connection != nullptr && string_eq(node->endpoint, endpoint))) {
    // A message naming another endpoint of a computer whose session answers
    // is not that session's: it is dropped.
    if (!mayMoveEndpoint(node, endpoint) || !connectNode(node, endpoint)) return;
  }
  const uint16_t id = msg_id(msg);
  const uint8_t type = msg_type(msg);
  if (local) {
    String note;
    if (mayReportRejection(note))
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "ignoring rogue %s %s from %s (%s %s)%s", msg_id_name(id).cstr,
                 MsgType_to_string(type).cstr, log_cut(address).c_str(), log_cut(endpoint).c_str(),
                 given ? NetworkMode_to_string(mode).cstr : "not given", note.c_str());
    return;
  }
  const uint32_t local_session = msgsocket_session(node->socket);
  // A session number of 0 never belongs to an attached peer.
  if (msg_src_session(msg) == 0 || local_session == 0) return;
  if (msg_dst_session(msg) == local_session && msg_src_session(msg) != node->dst_session) {
    // A new run of the computer ends the requests pending at the old one:
    // only its own host may say so while its session answers.
    if (!frameFromHost(node->address) && grid_node_is_answering(node)) {
      String note;
      if (mayReportRejection(note))
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network,
                   "ignoring a new session of GRID node %s from another host while it answers: %s%s",
                   log_cut(node->address).c_str(), senderName().c_str(), note.c_str());
      return;
    }
    grid_discard_node_requests(node);
    grid_reset_node_cameras(node);
    node->dst_session = msg_src_session(msg);
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "established new node session: %u -> %u, %s (%s)",
               node->dst_session, local_session, log_cut(endpoint).c_str(), log_cut(network_node_name(*node)).c_str());
  }
  if (msg_dst_session(msg) != local_session) {
    const bool ping = id == GRIDMSG_NetworkPing && type != MSGTYPE_Reply;
    if (!ping) {
      String note;
      if (mayReportRejection(note))
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network,
                   "ignoring stale %s %s for session: %u -> %u (expected %u -> %u), %s (%s)%s", msg_id_name(id).cstr,
                   MsgType_to_string(type).cstr, msg_src_session(msg), msg_dst_session(msg), node->dst_session,
                   local_session, log_cut(endpoint).c_str(), log_cut(network_node_name(*node)).c_str(), note.c_str());
      return;
    }
  }
  msgsocket_receive(node->socket, msgnode_id(m_grid.node_grid), msg);
}

void Network::handleDiscovery(const msg_t* msg, const char* sender) {
  if (m_status != NETWORK_Up || msg == nullptr || msg_id(msg) != GRIDMSG_NetworkDiscovery) return;
  const msgdata_t* root = msg_data(msg);
  if (root == nullptr || msgdata_type(root) != MSGDATATYPE_Object) return;
  String address, endpoint;
  if (!find_text(root, GRIDPARAM_NetworkAddress, address) || !find_text(root, GRIDPARAM_NetworkEndpoint, endpoint))
    return;
  // Rejections are counted by the host the datagram came from.
  setFrameSender(sender);
  const bool valid = namesValidPeer(address, endpoint);
  setFrameSender(nullptr);
  if (!valid) return;
  if (!isCompatibleVersion(root, endpoint)) return;
  bool given = false;
  uint8_t mode = read_mode(root, given);
  if (given && !grid_mode_accepts(m_grid, mode)) return;
  gridnode_t* node = grid_add_network_node(m_grid, address, true);
  if (node == nullptr) return;
  if (!given) mode = stored_mode(*node);
  node->num_discoveries += 1;
  if (node->num_discoveries == 1) {
    String version;
    const bool has_version = find_text(root, GRIDPARAM_NetworkVersion, version);
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "discovered GRID node at: %s (version %s)",
               log_cut(endpoint).c_str(), has_version ? log_cut(version).c_str() : "unknown");
    ProductVersion own, peer;
    own.parse(ownVersion);
    // A minor difference may connect; it is only reported.
    if (has_version && !string_eq(version, ownVersion) && peer.parse(version) &&
        (peer.major != own.major || peer.minor != own.minor))
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Network, "GRID node version mismatch for: %s - %s (expected %s)",
                 log_cut(endpoint).c_str(), log_cut(version).c_str(), ownVersion.c_str());
  }
  const bool local = node->is_local || node == m_grid.local_node;
  if (!grid_mode_accepts(m_grid, mode) || local) return;
  if (node->connection != nullptr && string_eq(node->endpoint, endpoint)) return;
  setFrameSender(sender);
  const bool movable = mayMoveEndpoint(node, endpoint);
  setFrameSender(nullptr);
  if (movable) connectNode(node, endpoint);
}

}  // namespace ob

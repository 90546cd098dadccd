// The external API server: a ZeroMQ ROUTER socket for requests and a PUB
// socket for events around the JSON API.
#include "ob/api/api_external.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <zmq.h>

#include <cerrno>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ob/api/api.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/network/network_frames.h"

namespace ob {

const char* const EXTERNALAPI_FALLBACK_REPLY =
    "{ \"msg_type\": \"Reply\", \"msg_id\": 0, \"msg_seq_num\": 0, \"msg_result\": false, "
    "\"msg_error\": \"the request could not be handled\" }";
const char* const EXTERNALAPI_BUSY_ERROR = "too many requests are waiting for their replies: try again later";
const char* const EXTERNALAPI_TOO_LONG_ERROR = "request of %llu bytes is longer than the largest request taken (%llu bytes)";
const char* const EXTERNALAPI_WITHHELD_ERROR =
    "replies of %llu bytes are waiting for this client to read them (at most %llu bytes): this reply of %llu bytes "
    "is withheld";

namespace {

// Requests read in one turn at most, besides the turn's time budget.
constexpr int kMaxRequestsPerTick = 256;
// What the system buffers of one client's connection to the server.
constexpr int kConnectionBufferBytes = 64 * 1024;
// Longest request the JSON API reads for the numbers its busy refusal echoes.
constexpr uint64_t kRefusalReadBytes = 64 * 1024;
// Longest request copied out of its frame: ZeroMQ reads short frames into
// buffers shared by several, which a frame kept would pin; a longer one has
// a buffer of its own.
constexpr uint64_t kCopiedBytes = 64 * 1024;
// Frames read for each request started, at most.
constexpr int kReadBatch = 64;
// Bytes of request text a client's turn may start: a longer request waits
// for as many turns of its client.
constexpr uint64_t kTurnBytes = 64 * 1024;

// Frames of a routing envelope kept at most: a REQ client's is its identity
// and the empty delimiter; a chain of proxies adds one identity each.
constexpr size_t kMaxEnvelopeFrames = 8;
// Frames read of one message at most; the rest is drained unread.
constexpr size_t kMaxFrames = kMaxEnvelopeFrames + 2;

// A reply or event body handed to ZeroMQ, and the counts it is held against
// (each may be none).
struct heldbody_t {
  std::shared_ptr<void> owner;  // keeps the counts alive
  std::shared_ptr<void> total;
  std::atomic<uint64_t>* bytes = nullptr;    // the client's long replies
  std::atomic<uint32_t>* replies = nullptr;  // the client's replies
  std::atomic<uint64_t>* all = nullptr;      // every client's replies, or every event
  std::atomic<bool>* held = nullptr;         // the event is held
  uint64_t size = 0;
  bool counted = false;  // in `bytes`
  bool pooled = false;   // a buffer lent by the frame pool, not malloc'd
};

// Called by ZeroMQ, on any of its threads, once it no longer needs the body
// (written out, or dropped).
void free_held_body(void* data, void* hint) {
  auto* body = static_cast<heldbody_t*>(hint);
  if (body->counted && body->bytes != nullptr) body->bytes->fetch_sub(body->size, std::memory_order_relaxed);
  if (body->replies != nullptr) body->replies->fetch_sub(1, std::memory_order_relaxed);
  if (body->all != nullptr) body->all->fetch_sub(body->size, std::memory_order_relaxed);
  if (body->held != nullptr) body->held->store(false, std::memory_order_relaxed);
  const bool pooled = body->pooled;
  delete body;
  if (pooled)
    netframe_return(data);
  else
    std::free(data);
}

// Hands a copy of `text` to ZeroMQ as one frame counted by `body` (taken).
bool send_counted(void* socket, const char* text, uint64_t length, heldbody_t* body) {
  // A reply of megabytes (a log) goes in a buffer kept from one to the next,
  // as the node network's frames do: a fresh one has every page faulted in
  // on the copy, which cost more than writing the reply.
  body->pooled = length >= NETFRAME_PooledBytes;
  char* data = static_cast<char*>(body->pooled ? netframe_lend(length) : std::malloc(length > 0 ? length : 1));
  if (data == nullptr) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to allocate External API message of %llu bytes",
               static_cast<unsigned long long>(length));
    delete body;
    return false;
  }
  if (length > 0) std::memcpy(data, text, length);
  body->size = length;
  if (body->counted && body->bytes != nullptr) body->bytes->fetch_add(length, std::memory_order_relaxed);
  if (body->replies != nullptr) body->replies->fetch_add(1, std::memory_order_relaxed);
  if (body->all != nullptr) body->all->fetch_add(length, std::memory_order_relaxed);
  zmq_msg_t frame;
  if (zmq_msg_init_data(&frame, data, length, &free_held_body, body) != 0) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to create External API message: %s",
               zmq_strerror(zmq_errno()));
    free_held_body(data, body);
    return false;
  }
  // Never waits: ROUTER and PUB drop what a peer's full queue cannot take
  // (and ZeroMQ lets the body go then).
  if (zmq_msg_send(&frame, socket, ZMQ_DONTWAIT) < 0) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to send External API message: %s",
               zmq_strerror(zmq_errno()));
    zmq_msg_close(&frame);
    return false;
  }
  return true;
}

void set_int_option(void* socket, int option, int value, const char* what) {
  if (zmq_setsockopt(socket, option, &value, sizeof(value)) != 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to set %s socket option: %d %s", what, zmq_errno(),
               zmq_strerror(zmq_errno()));
}

// Unbinding first gives the address back at once where ZeroMQ can (inproc);
// closing alone leaves that to its own thread, a moment later.
void close_socket(void*& socket, String& bound) {
  if (socket == nullptr) return;
  if (!string_is_empty(bound)) zmq_unbind(socket, bound.c_str());
  bound = "";
  zmq_close(socket);
  socket = nullptr;
}

// The address of a socket of ours that just closed may still be held for a
// moment by ZeroMQ's thread: binding the same endpoint again waits for it.
bool bind_socket(void* socket, const String& endpoint, const String& previous) {
  for (int attempt = 0;; ++attempt) {
    if (zmq_bind(socket, endpoint.c_str()) == 0) return true;
    const int error = zmq_errno();
    if (error != EADDRINUSE || attempt >= 200 || string_neq(endpoint, previous)) {
      errno = error;
      return false;
    }
    time_sleep(1, TIMEUNIT_Milliseconds);
  }
}

// What a bound socket is to be unbound from (the port a wildcard got).
void last_endpoint(void* socket, String& out) {
  char text[256] = {};
  size_t size = sizeof(text) - 1;
  if (zmq_getsockopt(socket, ZMQ_LAST_ENDPOINT, text, &size) == 0) {
    out = text;
  } else {
    out = "";
  }
}

// The address and port of the client on connection `fd`, as "host:port"
// ("[host]:port" for IPv6); `host` alone when the connection names none.
std::string peer_name(int fd, const char* host) {
  sockaddr_storage address{};
  socklen_t size = sizeof(address);
  char text[INET6_ADDRSTRLEN] = {};
  if (fd >= 0 && getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    if (address.ss_family == AF_INET) {
      const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
      if (inet_ntop(AF_INET, &v4->sin_addr, text, sizeof(text)) != nullptr)
        return std::string(text) + ":" + std::to_string(ntohs(v4->sin_port));
    } else if (address.ss_family == AF_INET6) {
      const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
      if (inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof(text)) != nullptr)
        return "[" + std::string(text) + "]:" + std::to_string(ntohs(v6->sin6_port));
    }
  }
  return host;
}

// How long a client's episode of dropped requests is said to last at least:
// one that flips in and out of it makes two lines a second at most.
constexpr int64_t kEpisodeMs = 1000;

bool is_loopback_host(const char* host, size_t length) {
  std::string h(host, length);
  if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
  if (h == "localhost" || h == "::1" || h == "0:0:0:0:0:0:0:1") return true;
  // 127.0.0.0/8 written as a dotted quad.
  if (h.compare(0, 4, "127.") != 0) return false;
  int parts = 1;
  int digits = 0;
  int value = 0;
  for (size_t i = 4; i <= h.size(); ++i) {
    const char c = i < h.size() ? h[i] : '.';
    if (c == '.') {
      if (digits == 0) return false;
      if (++parts > 4) return false;
      digits = 0;
      value = 0;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      if (++digits > 3 || value > 255) return false;
    } else {
      return false;
    }
  }
  return parts == 4;
}

}  // namespace

bool externalapi_endpoint_is_local(const char* endpoint) {
  if (endpoint == nullptr) return false;
  if (std::strncmp(endpoint, "inproc://", 9) == 0 || std::strncmp(endpoint, "ipc://", 6) == 0) return true;
  if (std::strncmp(endpoint, "tcp://", 6) != 0) return false;
  const char* address = endpoint + 6;
  // A source address ("tcp://source;destination") only matters to connect.
  const char* port = std::strrchr(address, ':');
  if (port == nullptr || port == address) return false;
  return is_loopback_host(address, static_cast<size_t>(port - address));
}

ExternalApi::ExternalApi(Api& api) : m_api(api) { m_api.setExternal(this); }

ExternalApi::~ExternalApi() {
  close();
  m_api.setExternal(nullptr);
  OB_ASSERT(!m_isOpen);
  OB_ASSERT(m_requestIn == m_replyOut);
}

void ExternalApi::updateSettings(const externalapisettings_t& settings) {
  if (settings.enabled != m_enabled) {
    m_enabled = settings.enabled;
    if (m_enabled) {
      if (settings.context != nullptr) {
        m_context = settings.context;
        m_isOpen = true;
      } else {
        log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to open External API");
      }
    } else {
      close();
    }
  }
  if (!m_isOpen) return;
  const char* publisher = settings.publisher != nullptr ? settings.publisher : "";
  const char* server = settings.server != nullptr ? settings.server : "";
  if (std::strcmp(m_publisherEndpoint.c_str(), publisher) != 0) {
    m_publisherEndpoint = publisher;
    openPublisher();
  }
  if (std::strcmp(m_serverEndpoint.c_str(), server) != 0) {
    m_serverEndpoint = server;
    openServer();
  }
}

void ExternalApi::openPublisher() {
  if (m_context == nullptr) return;
  close_socket(m_publisher, m_publisherBound);
  m_publisher = zmq_socket(m_context, ZMQ_PUB);
  if (m_publisher == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to open External API publisher socket: %s",
               zmq_strerror(zmq_errno()));
    return;
  }
  const int linger = 0;
  if (zmq_setsockopt(m_publisher, ZMQ_LINGER, &linger, sizeof(linger)) != 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to set linger socket option: %d %s", zmq_errno(),
               zmq_strerror(zmq_errno()));
  const int queue = EXTERNALAPI_PUBLISHER_QUEUE;
  if (zmq_setsockopt(m_publisher, ZMQ_SNDHWM, &queue, sizeof(queue)) != 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to set send queue socket option: %d %s", zmq_errno(),
               zmq_strerror(zmq_errno()));
  if (!externalapi_endpoint_is_local(m_publisherEndpoint.c_str()))
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
               "External API publisher is open to the network on %s: anyone who can reach it receives every event",
               log_cut(m_publisherEndpoint).c_str());
  if (!bind_socket(m_publisher, m_publisherEndpoint, m_publisherPrevious)) {
    // The unbound socket stays: events sent to it reach nobody until the
    // endpoint or the enable option changes.
    noteFailure(m_publisherFailure, m_publisherEndpoint, "publisher");
    return;
  }
  m_publisherPrevious = m_publisherEndpoint;
  string_clear(m_publisherFailure);
  last_endpoint(m_publisher, m_publisherBound);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "opened External API event publisher on: %s",
             log_cut(m_publisherEndpoint).c_str());
}

void ExternalApi::openServer() {
  if (m_context == nullptr) return;
  closeMonitor();
  close_socket(m_server, m_serverBound);
  // A new socket serves new clients: whatever the old one read and never
  // answered can no longer be answered on it.
  forgetRequests();
  m_server = zmq_socket(m_context, ZMQ_ROUTER);
  if (m_server == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to open External API server socket: %s",
               zmq_strerror(zmq_errno()));
    return;
  }
  const int linger = 0;
  if (zmq_setsockopt(m_server, ZMQ_LINGER, &linger, sizeof(linger)) != 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to set linger socket option: %d %s", zmq_errno(),
               zmq_strerror(zmq_errno()));
  // What ZeroMQ holds of one client's frames not yet read, in bytes: frames
  // of at most this size, and this many of them.
  const int64_t limit = EXTERNALAPI_MAX_FRAME_BYTES;
  if (zmq_setsockopt(m_server, ZMQ_MAXMSGSIZE, &limit, sizeof(limit)) != 0)
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to set message size limit socket option: %d %s",
               zmq_errno(), zmq_strerror(zmq_errno()));
  set_int_option(m_server, ZMQ_RCVHWM, EXTERNALAPI_UNREAD_FRAMES, "receive queue");
  // Requests of megabytes come from the I/O thread's heap as the node
  // network's frames do: a fresh mapping for each had every page of it
  // faulted in by ZeroMQ's read, a third of that thread's time in a flood.
  static_assert(uint64_t(EXTERNALAPI_MAX_FRAME_BYTES) + 4096 <= NETFRAME_MapAboveBytes,
                "a request comes from the I/O thread's heap");
  netframe_keep_heap();
  // ZeroMQ's one thread reads each connection in turn, as much as the
  // system holds of it at a time: a small buffer keeps a turn short, so a
  // ping does not wait for megabytes of every other client to be copied (with
  // 50 clients sending the largest requests, 128 KiB held a ping 130 ms, 64
  // KiB 60-80 ms for the same work of that thread).
  set_int_option(m_server, ZMQ_RCVBUF, kConnectionBufferBytes, "receive buffer");
  // Unbounded: the program bounds what a client has unread, so ZeroMQ never
  // drops a reply without a word.
  set_int_option(m_server, ZMQ_SNDHWM, EXTERNALAPI_REPLY_QUEUE, "send queue");
  openMonitor();
  if (!externalapi_endpoint_is_local(m_serverEndpoint.c_str()))
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
               "External API server is open to the network on %s: it accepts commands from the network "
               "without authentication",
               log_cut(m_serverEndpoint).c_str());
  if (!bind_socket(m_server, m_serverEndpoint, m_serverPrevious)) {
    noteFailure(m_serverFailure, m_serverEndpoint, "server");
    return;
  }
  m_lastReadError = 0;
  m_serverPrevious = m_serverEndpoint;
  string_clear(m_serverFailure);
  last_endpoint(m_server, m_serverBound);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "opened External API req/rep server on:  %s", log_cut(m_serverEndpoint).c_str());
}

void ExternalApi::noteFailure(String& failure, const String& endpoint, const char* socket) {
  const char* reason = zmq_strerror(zmq_errno());
  log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to bind External API %s socket: %s", socket, reason);
  string_printf(failure, "%s: %s", log_cut(endpoint).c_str(), reason);
}

void ExternalApi::openMonitor() {
  // Closed connections tell which clients have gone: what they asked only to
  // read is not carried out for nobody.
  static std::atomic<unsigned> serial{0};
  string_printf(m_monitorEndpoint, "inproc://api-server-connections-%u", ++serial);
  if (zmq_socket_monitor(m_server, m_monitorEndpoint.c_str(), ZMQ_EVENT_ACCEPTED | ZMQ_EVENT_DISCONNECTED) != 0) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to watch External API connections: %s",
               zmq_strerror(zmq_errno()));
    return;
  }
  m_monitor = zmq_socket(m_context, ZMQ_PAIR);
  if (m_monitor == nullptr) return;
  set_int_option(m_monitor, ZMQ_LINGER, 0, "linger");
  if (zmq_connect(m_monitor, m_monitorEndpoint.c_str()) != 0) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to watch External API connections: %s",
               zmq_strerror(zmq_errno()));
    zmq_close(m_monitor);
    m_monitor = nullptr;
  }
}

void ExternalApi::closeMonitor() {
  if (m_server != nullptr) zmq_socket_monitor(m_server, nullptr, 0);
  if (m_monitor != nullptr) zmq_close(m_monitor);
  m_monitor = nullptr;
}

void ExternalApi::readMonitor() {
  if (m_monitor == nullptr) return;
  for (;;) {
    // Two frames an event: its number and value (the connection's
    // descriptor), then the endpoint.
    zmq_msg_t frame;
    zmq_msg_init(&frame);
    if (zmq_msg_recv(&frame, m_monitor, ZMQ_DONTWAIT) < 0) {
      zmq_msg_close(&frame);
      return;
    }
    uint16_t event = 0;
    int32_t value = -1;
    if (zmq_msg_size(&frame) >= 6) {
      std::memcpy(&event, zmq_msg_data(&frame), 2);
      std::memcpy(&value, static_cast<const char*>(zmq_msg_data(&frame)) + 2, 4);
    }
    bool more = zmq_msg_more(&frame) != 0;
    zmq_msg_close(&frame);
    while (more) {
      zmq_msg_t rest;
      zmq_msg_init(&rest);
      more = zmq_msg_recv(&rest, m_monitor, ZMQ_DONTWAIT) >= 0 && zmq_msg_more(&rest) != 0;
      zmq_msg_close(&rest);
    }
    // What is read later from a closed connection (ZeroMQ still hands over
    // what it had taken in) is of a client that has gone, until the
    // descriptor is a new connection's.
    if (event == ZMQ_EVENT_ACCEPTED) {
      m_closedFds.erase(value);
      m_accepted[value] = ++m_connections;
    }
    if (event != ZMQ_EVENT_DISCONNECTED) continue;
    m_closedFds.insert(value);
    const auto peer = m_peers.find(value);
    if (peer == m_peers.end()) continue;
    const auto client = m_clients.find(peer->second.identity);
    if (client != m_clients.end()) {
      markGone(client->second, value);
      if (client->second.name.empty()) client->second.name = peer->second.name;
    }
    m_peers.erase(peer);
  }
}

void ExternalApi::markGone(client_t& client, int fd) {
  client.gone = true;
  client.goneFd = fd;
  client.goneAfter = m_connections;
}

bool ExternalApi::isBack(const client_t& client, const std::string& identity) const {
  if (!client.gone || m_senderClosed) return false;
  // A request on another connection than the one that closed.
  if (client.goneFd != m_senderFd) return true;
  // On its descriptor: a late request of the connection that closed (ZeroMQ
  // hands over what it had read), or the client on a new connection there.
  // A name ZeroMQ made (a zero byte first) is never given to another
  // connection, so it is a late one; a client that names itself keeps its
  // name when it connects again, so a connection made since it went is its.
  const bool named = !identity.empty() && identity[0] != '\0';
  const auto accepted = m_accepted.find(m_senderFd);
  return named && accepted != m_accepted.end() && accepted->second > client.goneAfter;
}

void ExternalApi::close() {
  string_clear(m_serverFailure);
  string_clear(m_publisherFailure);
  closeMonitor();
  close_socket(m_server, m_serverBound);
  close_socket(m_publisher, m_publisherBound);
  if (m_isOpen) log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "closed External API");
  m_isOpen = false;
  m_serverEndpoint = "";
  m_publisherEndpoint = "";
  // Requests not yet started are dropped with the socket: a stop does not
  // wait for them.
  forgetRequests();
}

void ExternalApi::forgetRequests() {
  m_requestIn = m_replyOut = 0;
  m_waiting.clear();
  m_clients.clear();
  m_peers.clear();
  m_closedFds.clear();
  m_accepted.clear();
  m_turns.clear();
  m_newTurns.clear();
  m_queuedBytes = 0;
  // Replies in flight keep their own counts; new clients start afresh.
  m_held.clear();
}

uint64_t ExternalApi::heldReplyBytes() const {
  uint64_t bytes = 0;
  for (const auto& [identity, held] : m_held) bytes += held->bytes.load(std::memory_order_relaxed);
  return bytes;
}

uint64_t ExternalApi::allHeldReplyBytes() const { return m_replyTotal->bytes.load(std::memory_order_relaxed); }

uint64_t ExternalApi::heldEventBytes() const { return m_eventTotal->bytes.load(std::memory_order_relaxed); }

uint64_t ExternalApi::recentEventBytes() const {
  uint64_t bytes = 0;
  for (const std::shared_ptr<event_t>& event : m_recentEvents)
    if (event != nullptr && event->held.load(std::memory_order_relaxed)) bytes += event->size;
  return bytes;
}

void ExternalApi::trimAfterFlood() {
  // Freed bodies of replies and events, and the lists and logs written for
  // them, and ZeroMQ's frames of long requests, leave the allocator's heaps
  // full of holes it keeps for itself: once a flood has passed, they go back.
  // A flood is what was held at once, or long replies sent or requests read
  // one after another (photo lists of many clients, their largest requests),
  // which left as many holes.
  constexpr uint64_t kFlood = 32 * 1024 * 1024;
  constexpr uint64_t kCalm = 4 * 1024 * 1024;
  const uint64_t now = allHeldReplyBytes() + heldEventBytes() + m_queuedBytes;
  m_peakBytes = std::max(m_peakBytes, now);
  if ((m_peakBytes < kFlood && m_passedBytes < kFlood) || now > kCalm) return;
  // Once a second at most: a flood that pauses between its requests costs
  // no pass over the heaps each time.
  const int64_t ticks = time_ticks();
  const int64_t second = time_to_ticks(1000, TIMEUNIT_Milliseconds);
  if (m_trimTicks != 0 && ticks - m_trimTicks < second) return;
  // Nor while long requests still come: ZeroMQ would fault in again every
  // page given back for the next ones.
  if (ticks - m_longReadTicks < second) return;
  netframe_pool_trim();
  malloc_trim(0);
  m_trimTicks = ticks;
  m_peakBytes = now;
  m_passedBytes = 0;
}

bool ExternalApi::holdsPastAllBound(const std::string& identity) const {
  if (allHeldReplyBytes() < EXTERNALAPI_ALL_HELD_REPLY_BYTES) return false;
  const auto held = m_held.find(identity);
  return held != m_held.end() && held->second->replies.load(std::memory_order_relaxed) > 0;
}

bool ExternalApi::refusesLong(uint32_t session) const {
  const auto waiting = m_waiting.find(session);
  return waiting != m_waiting.end() && holdsPastAllBound(waiting->second.client);
}

bool ExternalApi::clientGone(uint32_t session) const {
  const auto waiting = m_waiting.find(session);
  if (waiting == m_waiting.end()) return false;
  const auto client = m_clients.find(waiting->second.client);
  return client != m_clients.end() && client->second.gone;
}

void ExternalApi::endDropping(held_t& held, bool now) {
  held.dropping = false;
  if (!held.said) return;
  const int64_t ticks = time_ticks();
  if (!now && ticks - held.saidTicks < time_to_ticks(kEpisodeMs, TIMEUNIT_Milliseconds)) return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App,
             "External API client %s is served again, fewer of its replies waiting: %llu requests were dropped "
             "meanwhile",
             log_cut(held.sender.c_str(), held.sender.size(), API_ECHO_BYTES).c_str(),
             static_cast<unsigned long long>(held.dropped));
  held.said = false;
  held.dropped = 0;
  held.saidTicks = ticks;
}

ExternalApi::Frame ExternalApi::mayTake(const std::string& identity, const std::string& sender) {
  const auto found = m_held.find(identity);
  const uint32_t replies = found != m_held.end() ? found->second->replies.load(std::memory_order_relaxed) : 0;
  const auto client = m_clients.find(identity);
  const size_t waits =
      client != m_clients.end() ? client->second.queue.size() + (client->second.running != 0 ? 1 : 0) : 0;
  const uint64_t all = allHeldReplyBytes() + m_queuedBytes;
  const bool own = replies + waits >= m_maxUnreadReplies;
  const bool together = all >= m_allBytes;
  const int64_t now = time_ticks();
  const int64_t episode = time_to_ticks(kEpisodeMs, TIMEUNIT_Milliseconds);
  if (!own && found != m_held.end()) endDropping(*found->second, false);
  if (!together && m_allBusy > 0 && now - m_allSaidTicks >= episode) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App,
               "External API clients are served again: %llu requests got the busy reply for what all clients held",
               static_cast<unsigned long long>(m_allBusy));
    m_allBusy = 0;
    m_allSaidTicks = now;
  }
  if (!own && !together) return Frame::Text;
  // Its reply could not be counted in: the request is dropped, said once an
  // episode, and an episode lasts a second at least.
  if (own) {
    std::shared_ptr<held_t>& held = m_held[identity];
    if (held == nullptr) held = std::make_shared<held_t>();
    held->dropping = true;
    held->dropped += 1;
    if (!held->said) {
      held->said = true;
      held->saidTicks = now;
      held->sender = sender;
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
                 "External API client %s has %u replies unread and %zu to come (at most %u): its further requests "
                 "are dropped unanswered while that many wait",
                 log_cut(held->sender.c_str(), held->sender.size(), API_ECHO_BYTES).c_str(), replies, waits,
                 m_maxUnreadReplies);
    }
    return Frame::Dropped;
  }
  // All clients together: a client with room for one more reply gets the
  // busy reply (short, and counted among its replies), never silence.
  if (m_allBusy++ == 0) {
    m_allSaidTicks = now;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
               "External API clients hold %llu bytes of requests and unread replies (at most %llu): further requests "
               "get the busy reply until they read",
               static_cast<unsigned long long>(all), static_cast<unsigned long long>(m_allBytes));
  }
  return Frame::Busy;
}

void ExternalApi::sweepHeld() {
  for (auto it = m_held.begin(); it != m_held.end();) {
    // Only this map holds it: no reply of the client is in flight.
    if (it->second.use_count() == 1) {
      endDropping(*it->second, true);
      it = m_held.erase(it);
    } else {
      // An episode over and said long enough ago ends now, the client
      // quiet or not.
      if (it->second->said && !it->second->dropping) endDropping(*it->second, false);
      ++it;
    }
  }
}

namespace {

// The frames of one message, closed with it.
struct Frames {
  std::vector<zmq_msg_t> parts;
  ~Frames() {
    for (zmq_msg_t& part : parts) zmq_msg_close(&part);
  }
  size_t size(size_t i) const { return zmq_msg_size(const_cast<zmq_msg_t*>(&parts[i])); }
  const char* data(size_t i) const { return static_cast<const char*>(zmq_msg_data(const_cast<zmq_msg_t*>(&parts[i]))); }
};

}  // namespace

const char* ExternalApi::requesttext_t::data() const {
  return frame != nullptr ? static_cast<const char*>(zmq_msg_data(static_cast<zmq_msg_t*>(frame.get()))) : copy.data();
}

uint64_t ExternalApi::requesttext_t::size() const {
  return frame != nullptr ? zmq_msg_size(static_cast<zmq_msg_t*>(frame.get())) : copy.size();
}

ExternalApi::Frame ExternalApi::receive(requesttext_t& text) {
  text = requesttext_t();
  m_frameBytes = 0;
  // One message: the routing envelope ZeroMQ put before the client's frames,
  // up to and with the empty delimiter a REQ client sends, then the request.
  Frames frames;
  frames.parts.reserve(kMaxFrames);
  bool more = true;
  bool cut = false;
  while (more) {
    zmq_msg_t frame;
    zmq_msg_init(&frame);
    if (zmq_msg_recv(&frame, m_server, ZMQ_DONTWAIT) < 0) {
      zmq_msg_close(&frame);
      if (!frames.parts.empty()) break;  // ZeroMQ delivers a message whole: not reached
      const int error = zmq_errno();
      if (error != 0 && error != EBADF && error != EAGAIN && error != m_lastReadError)
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "network read error: %s", zmq_strerror(error));
      m_lastReadError = error;
      return Frame::None;
    }
    if (frames.parts.empty()) {
      m_sender = "";
      m_senderFd = -1;
    }
    // The client's address, as ZeroMQ saw the connection: what repeated
    // rejections are counted by. The routing id ROUTER puts first carries
    // none; the client's own frames do, and the connection they came on.
    const char* peer = string_is_empty(m_sender) ? zmq_msg_gets(&frame, "Peer-Address") : nullptr;
    if (peer != nullptr) m_sender = peer;
    if (m_senderFd < 0 && !frames.parts.empty()) m_senderFd = zmq_msg_get(&frame, ZMQ_SRCFD);
    more = zmq_msg_more(&frame) != 0;
    if (frames.parts.size() < kMaxFrames) {
      // Reserved: the parts never move once taken.
      frames.parts.emplace_back();
      zmq_msg_init(&frames.parts.back());
      zmq_msg_move(&frames.parts.back(), &frame);
    } else {
      cut = true;
    }
    zmq_msg_close(&frame);
  }
  m_lastReadError = 0;
  // A descriptor is reused as soon as it is closed: the connection this
  // message came on may be a new one on the descriptor of a client that has
  // gone. ZeroMQ tells of a connection (and of the one closed before it)
  // before any message of it can be read, so the events read now tell which
  // connection it is; those read at the start of the turn may not.
  readMonitor();
  // The envelope: every frame up to the first empty one, which ends it; a
  // client without a delimiter (a DEALER) has its identity alone.
  const size_t count = frames.parts.size();
  size_t body = 1;
  for (size_t i = 1; i < count && i < kMaxEnvelopeFrames; ++i) {
    if (frames.size(i) == 0) {
      body = i + 1;
      break;
    }
  }
  // A client whose replies could not all be counted in gets none: the
  // request is dropped before it has a ticket.
  const std::string identity = count > 0 ? std::string(frames.data(0), frames.size(0)) : std::string();
  // Named by address and port: two clients of one host are told apart. The
  // port is looked up once a connection.
  m_senderName = m_sender.c_str();
  if (m_senderFd >= 0) {
    peer_t& connection = m_peers[m_senderFd];
    if (connection.identity != identity || connection.name.empty()) {
      connection.identity = identity;
      connection.name = peer_name(m_senderFd, m_sender.c_str());
    }
    m_senderName = connection.name;
  }
  // A request on an open connection: the client (one that names itself) is
  // back; one on a closed connection is of a client that has gone.
  m_senderClosed = m_senderFd >= 0 && m_closedFds.count(m_senderFd) != 0;
  const auto known = m_clients.find(identity);
  if (known != m_clients.end()) {
    if (m_senderClosed) markGone(known->second, m_senderFd);
    else if (isBack(known->second, identity)) known->second.gone = false;
  }
  const Frame taken = mayTake(identity, m_senderName);
  if (taken == Frame::Dropped) return Frame::Dropped;
  m_requestIn += 1;
  m_lastTicket = m_lastTicket == UINT32_MAX ? 1 : m_lastTicket + 1;
  m_ticket = m_lastTicket;
  waiting_t& waiting = m_waiting[m_ticket];
  for (size_t i = 0; i < body && i < count; ++i) waiting.envelope.emplace_back(frames.data(i), frames.size(i));
  waiting.client = waiting.envelope.empty() ? std::string() : waiting.envelope.front();
  waiting.sender = m_sender.c_str();
  waiting.name = m_senderName;
  String note;
  if (cut || count > body + 1) {
    if (m_api.mayLogRejection(APIORIGIN_External, note))
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "received an External API request of several frames%s",
                 note.c_str());
    return Frame::Unusable;
  }
  if (count <= body || frames.size(body) == 0) {
    if (m_api.mayLogRejection(APIORIGIN_External, note))
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "received an empty External API request%s", note.c_str());
    return Frame::Unusable;
  }
  // Its size first: a frame past the largest request is refused by its size
  // alone, never copied nor read, whatever it holds.
  m_frameBytes = frames.size(body);
  if (m_frameBytes > EXTERNALAPI_SHORT_REPLY_BYTES) {
    m_passedBytes += m_frameBytes;
    m_longReadTicks = time_ticks();
  }
  if (m_frameBytes > uint64_t(EXTERNALAPI_MAX_REQUEST_BYTES)) {
    if (m_api.mayLogRejection(APIORIGIN_External, note))
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "received an External API request of %llu bytes, refused unread%s",
                 static_cast<unsigned long long>(m_frameBytes), note.c_str());
    return Frame::TooLong;
  }
  // Past its client's share: refused, with the request's own numbers where
  // its text gives them.
  bool busy = taken == Frame::Busy;
  const auto client = m_clients.find(waiting.client);
  if (!busy && client != m_clients.end()) {
    const client_t& c = client->second;
    const size_t waits = c.queue.size() + (c.running != 0 ? 1 : 0);
    busy = waits >= m_maxWaiting || c.bytes + m_frameBytes > EXTERNALAPI_MAX_QUEUED_BYTES;
  }
  // Nor may all clients together hold more than their bounds: past the one
  // of replies, a client that has replies unread itself is refused (what it
  // asks for would be withheld, and the work of it holds every client), while
  // one that reads its replies is served.
  busy = busy || m_queuedBytes + m_frameBytes > EXTERNALAPI_ALL_QUEUED_BYTES || holdsPastAllBound(waiting.client);
  // A long request refused as busy is not even kept: its refusal does not
  // read it (the JSON API's refusal reads 64 KiB at most), so a flood of them
  // costs the server little more than ZeroMQ's reading.
  if (busy && m_frameBytes > kRefusalReadBytes) return Frame::Busy;
  if (m_frameBytes <= kCopiedBytes) {
    text.copy.assign(frames.data(body), frames.size(body));
  } else {
    auto* kept = new zmq_msg_t;
    zmq_msg_init(kept);
    zmq_msg_move(kept, &frames.parts[body]);
    text.frame.reset(kept, [](void* message) {
      zmq_msg_close(static_cast<zmq_msg_t*>(message));
      delete static_cast<zmq_msg_t*>(message);
    });
  }
  if (busy) return Frame::Busy;
  return Frame::Text;
}

void ExternalApi::take(Frame frame, requesttext_t& text) {
  const uint32_t ticket = m_ticket;
  if (frame == Frame::Busy || frame == Frame::TooLong) {
    String error;
    if (frame == Frame::TooLong)
      string_printf(error, EXTERNALAPI_TOO_LONG_ERROR, static_cast<unsigned long long>(m_frameBytes),
                    static_cast<unsigned long long>(EXTERNALAPI_MAX_REQUEST_BYTES));
    // A reference to the frame's text (which may hold a NUL): nothing to free.
    string_t request;
    string_init_n(request, text.data(), text.size());
    m_api.refuseExternal(request, frame == Frame::Busy ? EXTERNALAPI_BUSY_ERROR : error.c_str());
    if (m_waiting.count(ticket) != 0) sendReply(String(), ticket);
    return;
  }
  const waiting_t& waiting = m_waiting[ticket];
  const std::string& identity = waiting.client;
  client_t& client = m_clients[identity];
  if (client.name.empty()) client.name = waiting.name;
  if (m_senderClosed) markGone(client, m_senderFd);
  queued_t queued;
  queued.ticket = ticket;
  queued.usable = frame == Frame::Text;
  if (queued.usable) queued.text = std::move(text);
  client.bytes += queued.text.size();
  m_queuedBytes += queued.text.size();
  client.queue.push_back(std::move(queued));
  // Its first request waiting: the client takes its place in the turns.
  if (client.running == 0 && client.queue.size() == 1) m_newTurns.push_back(identity);
}

bool ExternalApi::startNext() {
  for (;;) {
    // A client that had nothing waiting has its turn first: a ping waits for
    // the request being carried out, not for the long ones of every client
    // whose turns have nearly earned them. Its turn earns what any other
    // does, so a long request joins the others' turns after it. After a
    // request started so, the others' turns go on until one starts: clients
    // that each send one request at a time, as fast as they are answered,
    // would otherwise always have a new turn, and a long request none.
    const bool fresh = !m_newTurns.empty() && (!m_startedNewTurn || m_turns.empty());
    std::deque<std::string>& turns = fresh ? m_newTurns : m_turns;
    if (turns.empty()) return false;
    const std::string identity = std::move(turns.front());
    turns.pop_front();
    auto found = m_clients.find(identity);
    if (found == m_clients.end() || found->second.running != 0 || found->second.queue.empty()) continue;
    client_t& client = found->second;
    // Turns are shared by bytes, not by requests: reading a request costs
    // its length, so a client whose request is long waits as many turns as
    // it takes others to be read as much. A ping waits for one long request
    // or two, not for one of every client sending them.
    client.credit += kTurnBytes;
    if (client.credit < client.queue.front().text.size()) {
      m_turns.push_back(identity);
      continue;
    }
    client.credit -= client.queue.front().text.size();
    queued_t request = std::move(client.queue.front());
    client.queue.pop_front();
    client.bytes -= request.text.size();
    m_queuedBytes -= request.text.size();
    client.running = request.ticket;
    m_startedNewTurn = fresh;
    m_ticket = request.ticket;
    const auto waiting = m_waiting.find(request.ticket);
    m_sender = waiting != m_waiting.end() ? waiting->second.sender.c_str() : "";
    // The JSON API reads a text that ends in a NUL, which ZeroMQ's frame of
    // a long request lacks: it is copied as it starts, not as it is read, so
    // reading every client's frames waits for no copies of megabytes.
    if (request.text.frame != nullptr) {
      request.text.copy.assign(request.text.data(), request.text.size());
      request.text.frame.reset();
    }
    // The queued text itself, not a copy: it may hold a NUL (refused as not
    // JSON), so it is a reference with nothing to free.
    string_t text;
    string_init_n(text, request.text.data(), request.text.size());
    // Replies past all clients' bound while it has its own unread: refused
    // now rather than carried out for a reply that would be withheld.
    if (request.usable && holdsPastAllBound(identity)) {
      m_api.refuseExternal(text, EXTERNALAPI_BUSY_ERROR);
      if (m_waiting.count(request.ticket) != 0) sendReply(String(), request.ticket);
      return true;
    }
    if (!request.usable || !m_api.handleExternalRequest(text)) sendReply(String(), request.ticket);
    return true;
  }
}

void ExternalApi::update() {
  // Connections closed first: a long request of a client that has gone is
  // not passed on at this turn.
  if (m_isOpen && m_server != nullptr) readMonitor();
  m_api.expireRequests();
  if (!m_isOpen || m_server == nullptr) return;
  const int64_t end = time_ticks() + time_to_ticks(EXTERNALAPI_TURN_MS, TIMEUNIT_Milliseconds);
  // Connections closed before any frame of this turn is read (above): a
  // descriptor they free is taken by a later connection only after its event.
  sweepHeld();
  trimAfterFlood();
  requesttext_t text;
  int read = 0;
  // Reading and starting take turns, so neither a flood of frames nor one
  // client's queue holds the others.
  for (;;) {
    bool progressed = false;
    // Several frames read for each request started: reading costs a copy,
    // starting a long request its parse, and a short request of one client
    // must not wait to be read behind a long one of every other client (a
    // frame past the bounds is answered busy at once).
    for (int batch = 0; batch < kReadBatch && read < kMaxRequestsPerTick; ++batch) {
      const Frame frame = receive(text);
      if (frame == Frame::None) {
        read = kMaxRequestsPerTick;  // nothing more this turn
        break;
      }
      ++read;
      if (frame != Frame::Dropped) take(frame, text);
      progressed = true;
    }
    if (startNext()) progressed = true;
    if (!progressed || time_ticks() >= end) break;
  }
}

bool ExternalApi::endTicket(uint32_t ticket, waiting_t& out) {
  auto found = m_waiting.find(ticket);
  if (found == m_waiting.end()) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "discarding a late reply to a request read on an earlier External API server socket");
    return false;
  }
  out = std::move(found->second);
  m_waiting.erase(found);
  // The client's next request may start: it takes its place in the turns.
  auto client = m_clients.find(out.client);
  if (client != m_clients.end() && client->second.running == ticket) {
    client->second.running = 0;
    if (client->second.queue.empty())
      forgetClient(client);
    else
      m_turns.push_back(out.client);
  }
  return true;
}

void ExternalApi::forgetClient(std::unordered_map<std::string, client_t>::iterator client) {
  const client_t& c = client->second;
  if (c.goneDropped > 0)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App,
               "External API client %s has gone: %llu of its requests that only read were not carried out",
               log_cut(c.name.c_str(), c.name.size(), API_ECHO_BYTES).c_str(),
               static_cast<unsigned long long>(c.goneDropped));
  m_clients.erase(client);
}

void ExternalApi::dropReply(uint32_t ticket) {
  const auto found = m_waiting.find(ticket);
  if (found != m_waiting.end()) {
    const auto client = m_clients.find(found->second.client);
    if (client != m_clients.end()) client->second.goneDropped += 1;
  }
  waiting_t waiting;
  if (!endTicket(ticket, waiting)) return;
  if (OB_ASSERT(m_requestIn > m_replyOut)) m_replyOut += 1;
}

bool ExternalApi::sendReply(const string_t& text, uint32_t ticket, const externalapireply_t* header) {
  waiting_t waiting;
  if (!endTicket(ticket, waiting)) return false;
  if (!OB_ASSERT(m_requestIn > m_replyOut)) return false;
  if (m_server == nullptr) return false;
  // What ZeroMQ holds of this client's replies, read by the client or not:
  // past its bound, a long reply goes as a short failure naming it.
  std::shared_ptr<held_t>& held = m_held[waiting.client];
  if (held == nullptr) held = std::make_shared<held_t>();
  const uint64_t length = string_length(text);
  const uint64_t holding = held->bytes.load(std::memory_order_relaxed);
  // All clients' replies together have a bound of their own: the client's
  // share is what is left of it.
  const uint64_t all = allHeldReplyBytes();
  const uint64_t room = all < EXTERNALAPI_ALL_HELD_REPLY_BYTES ? EXTERNALAPI_ALL_HELD_REPLY_BYTES - all : 0;
  const uint64_t share = std::min(m_maxHeldReplyBytes, holding + room);
  const bool own = holding > 0 && holding + length > m_maxHeldReplyBytes;
  const bool together = length > room;
  String withheld;
  if (length > EXTERNALAPI_SHORT_REPLY_BYTES && !together) m_allWithheld = false;
  if (length > EXTERNALAPI_SHORT_REPLY_BYTES && (own || together)) {
    if (together && !own && !m_allWithheld) {
      m_allWithheld = true;
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
                 "replies to External API clients are waiting unread (%llu bytes of all clients, at most %llu): "
                 "further long replies are withheld",
                 static_cast<unsigned long long>(all),
                 static_cast<unsigned long long>(EXTERNALAPI_ALL_HELD_REPLY_BYTES));
    }
    if (own && !held->warned) {
      held->warned = true;
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
                 "replies to External API client %s are waiting unread (%llu bytes, at most %llu): its further long "
                 "replies are withheld",
                 log_cut(waiting.name.c_str(), waiting.name.size(), API_ECHO_BYTES).c_str(),
                 static_cast<unsigned long long>(holding), static_cast<unsigned long long>(m_maxHeldReplyBytes));
    }
    const externalapireply_t none;
    const externalapireply_t& head = header != nullptr ? *header : none;
    String error;
    string_printf(error, EXTERNALAPI_WITHHELD_ERROR, static_cast<unsigned long long>(holding),
                  static_cast<unsigned long long>(share), static_cast<unsigned long long>(length));
    string_printf(withheld,
                  "{ \"msg_type\": \"Reply\", \"msg_id\": \"%s\", \"msg_seq_num\": %u, \"msg_user_id\": %u, "
                  "\"msg_result\": false, \"msg_error\": \"%s\" }",
                  head.msg_id, head.seq_num, head.user_id, error.c_str());
  }
  const string_t& body = string_is_empty(withheld) ? text : withheld;
  // The envelope first, so ROUTER sends the reply to the client that asked.
  bool sent = true;
  for (const std::string& frame : waiting.envelope) sent = sent && sendText(m_server, frame.data(), frame.size(), true);
  if (sent) {
    // Every reply counts until ZeroMQ lets it go; a short one is never
    // withheld, so it counts for the client's bytes only as one of its replies.
    const uint64_t size = string_length(body);
    sent = size > 0 && sendHeld(string_cstr(body), size, held, size > EXTERNALAPI_SHORT_REPLY_BYTES);
    if (size > EXTERNALAPI_SHORT_REPLY_BYTES) m_passedBytes += size;
    // A reply that could not go still ends the message the envelope began.
    if (!sent) sent = sendHeld(EXTERNALAPI_FALLBACK_REPLY, std::strlen(EXTERNALAPI_FALLBACK_REPLY), held, false);
  }
  // Answered either way: a client that went away has nobody to wait.
  m_replyOut += 1;
  return sent;
}

bool ExternalApi::publishEvent(const string_t& text, bool liveview) {
  if (m_publisher == nullptr) return false;
  // What a subscriber that stopped reading holds is among the last events
  // published; what all of them hold is every event ZeroMQ holds (a frame is
  // shared by every subscriber). Live-view frames go first.
  const uint64_t size = string_length(text);
  const uint64_t recent = recentEventBytes() + size;
  const uint64_t all = heldEventBytes() + size;
  const bool full = recent > m_subscriberBytes || all > EXTERNALAPI_ALL_SUBSCRIBERS_BYTES;
  const bool liveviewFull =
      full || recent > m_subscriberLiveviewBytes || all > EXTERNALAPI_ALL_SUBSCRIBERS_LIVEVIEW_BYTES;
  uint64_t& dropped = liveview ? m_liveviewDropped : m_eventsDropped;
  if (liveview ? liveviewFull : full) {
    if (dropped++ == 0)
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App,
                 "External API subscribers have %llu bytes of events unread (%llu of the latest): %s are not "
                 "published until they read",
                 static_cast<unsigned long long>(all - size), static_cast<unsigned long long>(recent - size),
                 liveview ? "live-view frames" : "events");
    return false;
  }
  if (dropped > 0) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "External API %s are published again (%llu were not)",
               liveview ? "live-view frames" : "events", static_cast<unsigned long long>(dropped));
    dropped = 0;
  }
  auto event = std::make_shared<event_t>();
  event->size = size;
  auto* body = new heldbody_t;
  body->owner = event;
  body->total = m_eventTotal;
  body->all = &m_eventTotal->bytes;
  body->held = &event->held;
  if (!send_counted(m_publisher, string_cstr(text), size, body)) return false;
  if (m_recentEvents.size() < size_t(EXTERNALAPI_PUBLISHER_QUEUE)) {
    m_recentEvents.push_back(std::move(event));
  } else {
    m_recentEvents[m_recentNext] = std::move(event);
    m_recentNext = (m_recentNext + 1) % m_recentEvents.size();
  }
  m_eventsOut += 1;
  return true;
}

bool ExternalApi::sendHeld(const char* text, uint64_t length, const std::shared_ptr<held_t>& held, bool counted) {
  auto* body = new heldbody_t;
  body->owner = held;
  body->total = m_replyTotal;
  body->bytes = &held->bytes;
  body->replies = &held->replies;
  body->all = &m_replyTotal->bytes;
  body->counted = counted;
  return send_counted(m_server, text, length, body);
}

bool ExternalApi::sendText(void* socket, const char* text, uint64_t length, bool more) {
  zmq_msg_t frame;
  if (zmq_msg_init_size(&frame, length) != 0) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to create External API message: %s",
               zmq_strerror(zmq_errno()));
    return false;
  }
  if (zmq_msg_size(&frame) < length) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to allocate External API message: %s",
               zmq_strerror(zmq_errno()));
    zmq_msg_close(&frame);
    return false;
  }
  if (length > 0) std::memcpy(zmq_msg_data(&frame), text, length);
  // Never waits: ROUTER and PUB drop what a peer's full queue cannot take.
  if (zmq_msg_send(&frame, socket, ZMQ_DONTWAIT | (more ? ZMQ_SNDMORE : 0)) < 0) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "failed to send External API message: %s",
               zmq_strerror(zmq_errno()));
    zmq_msg_close(&frame);
    return false;
  }
  return true;
}

}  // namespace ob

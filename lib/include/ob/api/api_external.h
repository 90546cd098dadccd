#pragma once
// ExternalApi: other programs drive the application over ZeroMQ. A ROUTER
// socket takes one JSON request per message (REQ clients, and DEALER clients
// that send the empty delimiter or none) and returns one JSON reply per
// request to the client that sent it; a PUB socket publishes every API event
// as one JSON text per frame, without a topic prefix (subscribe to "" to
// receive everything). The JSON API (api.h) parses the requests and writes the
// replies and events; this is only the transport.
//
//   ExternalApi server(api);           // becomes the API's external server
//   on every options change: server.updateSettings({enableAPI, endpoints, ctx});
//   every tick:              server.update();
//   at shutdown:             server.close();
//
// Every request is read as soon as it arrives, whoever else is waiting: a
// request passed to the grid holds only its own client (a REQ socket sends
// its next request after the reply), never the others. Each request read
// gets a ticket that keeps its routing envelope until its reply goes out;
// at most EXTERNALAPI_MAX_WAITING wait at once, and one past them is answered
// at once with the busy reply. Every request gets exactly one reply: one the
// JSON API cannot take at all (empty, several parts, no task) gets the
// fallback reply. A frame over EXTERNALAPI_MAX_REQUEST_BYTES never arrives:
// ZeroMQ drops the client's connection, and a REQ client waits for a reply
// that cannot come (the README tells clients to wait with a time-out).
// Recreating the server socket starts the request counters afresh and
// forgets every ticket, so a late reply to a request read on the old socket
// is dropped.
//
// Runs on the main thread, in the ZeroMQ context of the node network.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ob/core/core_string.h"

namespace ob {

class Api;

// The reply to a request that produced none of its own (one line).
extern const char* const EXTERNALAPI_FALLBACK_REPLY;
// The "msg_error" of a request read while EXTERNALAPI_MAX_WAITING others wait
// (Api::refuseExternal).
extern const char* const EXTERNALAPI_BUSY_ERROR;

// Requests read and not yet answered, at most: each holds a task of the API,
// of the grid and of the camera thread until its reply.
constexpr size_t EXTERNALAPI_MAX_WAITING = 1000;

// Largest request frame taken; a client that sends more is disconnected by
// ZeroMQ before the frame is read.
constexpr int64_t EXTERNALAPI_MAX_REQUEST_BYTES = 64 * 1024 * 1024;

// Events the publisher keeps queued for each subscriber before it drops any:
// a subscriber that keeps up on average must lose nothing of a burst. A shot
// of every camera is the largest burst, about 5 events a camera (status,
// capture and photo record changes; bench_app's BM_ApiShootToRows counts
// them), so a round of the largest grid the program is made for, 500 cameras,
// is some 2,500 events: the queue holds ten such rounds, at most a few tens of
// megabytes for a subscriber that stalls.
constexpr int EXTERNALAPI_PUBLISHER_QUEUE = 25000;

// What the options say, and the context to open sockets in.
struct externalapisettings_t {
  bool enabled = false;           // option enableAPI
  const char* server = "";        // option apiServerEndpoint
  const char* publisher = "";     // option apiPublisherEndpoint
  void* context = nullptr;        // the node network's ZeroMQ context, or none
};

class ExternalApi {
 public:
  explicit ExternalApi(Api& api);  // registers itself with the API
  virtual ~ExternalApi();  // closes
  ExternalApi(const ExternalApi&) = delete;
  ExternalApi& operator=(const ExternalApi&) = delete;

  // Opens when enabled turns on (and a context exists), closes when it turns
  // off; while open, a changed endpoint recreates only that endpoint's socket.
  void updateSettings(const externalapisettings_t& settings);
  // Serves every request that can be answered now.
  void update();
  void close();

  // The reply to the request of ticket `session` (the fallback reply when
  // text is empty), sent to the client that asked. A reply whose ticket is
  // gone (the socket was recreated) is dropped. True when sent.
  bool sendReply(const string_t& text, uint32_t session);
  // One event frame; true when sent.
  bool publishEvent(const string_t& text);

  bool isOpen() const { return m_isOpen; }
  // The ticket of the request read last: what its reply is sent with.
  uint32_t session() const { return m_ticket; }
  // Requests read and not yet answered.
  size_t numWaiting() const { return m_waiting.size(); }
  // The bound on requests waiting at once (EXTERNALAPI_MAX_WAITING).
  void setMaxWaiting(size_t bound) { m_maxWaiting = bound; }
  uint32_t requestsIn() const { return m_requestIn; }
  uint32_t repliesOut() const { return m_replyOut; }
  uint32_t eventsOut() const { return m_eventsOut; }
  const String& serverEndpoint() const { return m_serverEndpoint; }
  const String& publisherEndpoint() const { return m_publisherEndpoint; }
  // The address of the client whose request was read last ("" when the
  // transport names none).
  const String& sender() const { return m_sender; }
  // The sockets (libzmq handles), or null.
  void* serverSocket() const { return m_server; }
  void* publisherSocket() const { return m_publisher; }
  // Why a socket last opened could not take its endpoint, e.g.
  // "tcp://127.0.0.1:54544: Address already in use" (the server's first);
  // empty while both serve or the API is off.
  const String& failure() const { return string_is_empty(m_serverFailure) ? m_publisherFailure : m_serverFailure; }

 private:
  enum class Frame { None, Text, Unusable, Busy };
  void noteFailure(String& failure, const String& endpoint, const char* socket);
  Frame receive(String& text);
  void openPublisher();
  void openServer();
  bool sendText(void* socket, const char* text, uint64_t length, bool more = false);

  Api& m_api;
  bool m_isOpen = false;
  bool m_enabled = false;
  void* m_context = nullptr;
  void* m_server = nullptr;
  void* m_publisher = nullptr;
  String m_serverEndpoint;
  String m_publisherEndpoint;
  String m_serverBound;        // the address the socket holds, for unbinding
  String m_publisherBound;
  String m_serverPrevious;     // the endpoint the last server socket was bound to
  String m_publisherPrevious;
  String m_sender;
  String m_serverFailure;
  String m_publisherFailure;
  int m_lastReadError = 0;
  uint32_t m_requestIn = 0;
  uint32_t m_replyOut = 0;
  uint32_t m_eventsOut = 0;
  uint32_t m_ticket = 0;
  size_t m_maxWaiting = EXTERNALAPI_MAX_WAITING;
  // The routing envelope of every request waiting for its reply, by ticket.
  std::unordered_map<uint32_t, std::vector<std::string>> m_waiting;
};

// True when binding the endpoint keeps the API on this computer: tcp on a
// loopback address (127.0.0.0/8, ::1, localhost), ipc and inproc. Anything
// else (a wildcard, an interface, another address or transport) lets the
// network in.
bool externalapi_endpoint_is_local(const char* endpoint);

}  // namespace ob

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
// Every request is read as soon as it arrives, and each client (a ROUTER
// identity: one REQ or DEALER socket) is served on its own: its requests are
// carried out one at a time in the order it sent them, so its replies come in
// that order, while other clients' requests are served meanwhile, one request
// of each client with one ready in turn. A client's waiting requests cost the
// others nothing: each client may have EXTERNALAPI_MAX_WAITING requests (and
// EXTERNALAPI_MAX_QUEUED_BYTES of request text) read and not yet answered;
// one past its share is answered at once with the busy reply, ahead of the
// replies to its earlier requests. A turn of the server (update) lasts at most
// EXTERNALAPI_TURN_MS besides the request it is carrying out, so other
// clients and a stop get in; requests read and not yet started when the
// server closes are dropped with the socket. Each request read gets a ticket
// that keeps its routing envelope until its reply goes out. Every request
// gets exactly one reply: one the JSON API cannot take at all (empty,
// several parts, no task) gets the fallback reply. A frame over
// EXTERNALAPI_MAX_REQUEST_BYTES never arrives: ZeroMQ drops the client's
// connection, and a REQ client waits for a reply that cannot come (the README
// tells clients to wait with a time-out). Recreating the server socket starts
// the request counters afresh and forgets every ticket, so a late reply to a
// request read on the old socket is dropped.
//
// Runs on the main thread, in the ZeroMQ context of the node network.
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "ob/core/core_string.h"

namespace ob {

class Api;

// The reply to a request that produced none of its own (one line).
extern const char* const EXTERNALAPI_FALLBACK_REPLY;
// The "msg_error" of a request read while EXTERNALAPI_MAX_WAITING others of
// its client wait (Api::refuseExternal).
extern const char* const EXTERNALAPI_BUSY_ERROR;

// Requests one client may have read and not yet answered, at most: each holds
// a task of the API (and, once started, of the grid and of the camera thread)
// until its reply. Another client's share is its own.
constexpr size_t EXTERNALAPI_MAX_WAITING = 256;
// Bytes of request text one client may have waiting to be started, at most:
// one request of the largest frame always fits.
constexpr uint64_t EXTERNALAPI_MAX_QUEUED_BYTES = 64 * 1024 * 1024;
// How long one turn of the server reads and starts requests, at most (a
// request being carried out is finished first): the tick's other work, the
// other clients and a stop get in between.
constexpr int64_t EXTERNALAPI_TURN_MS = 20;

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
  // Requests read and not yet answered, of every client.
  size_t numWaiting() const { return m_waiting.size(); }
  // The bound on requests of one client waiting at once (EXTERNALAPI_MAX_WAITING).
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
  // A request read and not yet started.
  struct queued_t {
    uint32_t ticket = 0;
    bool usable = false;  // false: answered with the fallback reply
    std::string text;
  };
  // One client's requests: at most one started (running), the rest queued in
  // the order they came.
  struct client_t {
    std::deque<queued_t> queue;
    uint64_t bytes = 0;     // of the queued texts
    uint32_t running = 0;   // the ticket being carried out, 0 when none
  };
  // A request read and not yet answered.
  struct waiting_t {
    std::vector<std::string> envelope;
    std::string client;  // its routing identity
    std::string sender;  // the client's address, for what is logged of it
  };
  void noteFailure(String& failure, const String& endpoint, const char* socket);
  Frame receive(String& text);
  // Queues what receive read for its client; false when it was refused.
  void take(Frame frame, String& text);
  // Starts the next request of the client whose turn it is; false when no
  // client has one ready.
  bool startNext();
  void forgetRequests();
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
  uint32_t m_ticket = 0;   // of the request being read or carried out
  uint32_t m_lastTicket = 0;
  size_t m_maxWaiting = EXTERNALAPI_MAX_WAITING;
  // Every request read and not yet answered, by ticket.
  std::unordered_map<uint32_t, waiting_t> m_waiting;
  // The clients with requests waiting, by routing identity.
  std::unordered_map<std::string, client_t> m_clients;
  // The clients with a request ready to start and none running, in turn.
  std::deque<std::string> m_turns;
};

// True when binding the endpoint keeps the API on this computer: tcp on a
// loopback address (127.0.0.0/8, ::1, localhost), ipc and inproc. Anything
// else (a wildcard, an interface, another address or transport) lets the
// network in.
bool externalapi_endpoint_is_local(const char* endpoint);

}  // namespace ob

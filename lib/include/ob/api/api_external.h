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
// that order, while other clients' requests are served meanwhile: clients
// with a request ready take turns, and each turn earns a client 64 KiB of
// request text, so a long request waits while short ones of other clients
// go before it (a ping is not held behind a long request of every client
// sending them); a client that had no request waiting has its turn before
// the others', so its short request waits for the one being carried out and
// one other at most (such turns alternate with the others', so they never
// hold a long request back). A client's waiting requests cost the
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
// EXTERNALAPI_MAX_REQUEST_BYTES is refused by its size alone, before any of
// it is copied or read; one over EXTERNALAPI_MAX_FRAME_BYTES never arrives:
// ZeroMQ drops the client's connection, and a REQ client waits for a reply
// that cannot come (the README tells clients to wait with a time-out). What
// ZeroMQ holds of a client's frames not yet read is bounded by
// EXTERNALAPI_CLIENT_FRAME_BYTES; what it holds of a client's long replies
// not yet sent is counted by the program itself (ZeroMQ counts only
// messages): past EXTERNALAPI_MAX_HELD_REPLY_BYTES, a reply longer than
// EXTERNALAPI_SHORT_REPLY_BYTES is replaced by a short failure naming the
// bound. Every reply counts until ZeroMQ lets it go: a client with
// EXTERNALAPI_MAX_UNREAD_REPLIES replies held and to come gets no more (a
// request then is dropped unanswered and not carried out, said once an
// episode of a second at least, the client named by address and port), so
// ZeroMQ never drops a reply itself. All clients together are bounded too:
// EXTERNALAPI_ALL_QUEUED_BYTES of requests waiting (the busy reply past it),
// EXTERNALAPI_ALL_HELD_REPLY_BYTES of replies held (long ones withheld past
// it, and the busy reply for a client with replies unread) and
// EXTERNALAPI_ALL_BYTES in all (the busy reply past it): with ZeroMQ's frames,
// EXTERNALAPI_ALL_CLIENTS_BYTES for EXTERNALAPI_STATED_CLIENTS clients. A
// socket monitor tells which connections closed: a client gone before its
// request starts is no longer served what only reads (the JSON API asks
// clientGone). Events are counted the same way: see
// EXTERNALAPI_PUBLISHER_QUEUE.
// Recreating the server socket starts
// the request counters afresh and forgets every ticket, so a late reply to a
// request read on the old socket is dropped.
//
// Runs on the main thread, in the ZeroMQ context of the node network.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ob/core/core_string.h"

namespace ob {

class Api;

// The reply to a request that produced none of its own (one line).
extern const char* const EXTERNALAPI_FALLBACK_REPLY;
// The "msg_error" of a request read while EXTERNALAPI_MAX_WAITING others of
// its client wait (Api::refuseExternal).
extern const char* const EXTERNALAPI_BUSY_ERROR;
// printf formats of the "msg_error" of a frame longer than
// EXTERNALAPI_MAX_REQUEST_BYTES (its size, the bound) and of a reply withheld
// (the client's bytes held, the bound, the reply's size).
extern const char* const EXTERNALAPI_TOO_LONG_ERROR;
extern const char* const EXTERNALAPI_WITHHELD_ERROR;

// The header of a reply, for the failure that replaces it when it is withheld.
struct externalapireply_t {
  const char* msg_id = "";  // a name of the vocabulary (no escapes needed)
  uint32_t seq_num = 0;
  uint32_t user_id = 0;
};

// Requests one client may have read and not yet answered, at most: each holds
// a task of the API (and, once started, of the grid and of the camera thread)
// until its reply. Another client's share is its own.
constexpr size_t EXTERNALAPI_MAX_WAITING = 256;
// Bytes of request text one client may have waiting to be started, at most:
// two requests of the largest size always fit.
constexpr uint64_t EXTERNALAPI_MAX_QUEUED_BYTES = 2 * 3 * 1024 * 1024;
// How long one turn of the server reads and starts requests, at most (a
// request being carried out is finished first): the tick's other work, the
// other clients and a stop get in between.
constexpr int64_t EXTERNALAPI_TURN_MS = 20;

// Largest request taken. No request made of the documented fields comes
// near: the longest is a Multiple selection of 10,000 keys of 256 bytes (some
// 2.6 MB as written) beside the other fields of SetOptions, each of whose
// texts is bounded at 4 KB (some 60 KB together, escapes included). A frame
// past it is refused at once by its size, unread. It is kept this low because
// ZeroMQ holds frames of this size for every client before the program sees
// them (below).
constexpr int64_t EXTERNALAPI_MAX_REQUEST_BYTES = 3 * 1024 * 1024;
static_assert(EXTERNALAPI_MAX_QUEUED_BYTES >= 2 * uint64_t(EXTERNALAPI_MAX_REQUEST_BYTES));
// Largest frame ZeroMQ takes in (ZMQ_MAXMSGSIZE): a client that sends more is
// disconnected before the frame is read; frames between the two bounds get
// the refusal naming their size.
constexpr int64_t EXTERNALAPI_MAX_FRAME_BYTES = EXTERNALAPI_MAX_REQUEST_BYTES + 256 * 1024;
// Messages of one client ZeroMQ keeps received and not yet read by the
// server (ZMQ_RCVHWM). ZeroMQ also holds the one it is taking in behind them,
// so a client pins two frames there at most (6.5 MiB at the frame bound)
// whatever it sends. The server reads every frame as it comes, so this holds
// back only a flood.
constexpr int EXTERNALAPI_UNREAD_FRAMES = 1;
// Frames ZeroMQ may hold of one client unread: the queued ones and the one
// coming in.
constexpr uint64_t EXTERNALAPI_CLIENT_FRAME_BYTES =
    uint64_t(EXTERNALAPI_UNREAD_FRAMES + 1) * uint64_t(EXTERNALAPI_MAX_FRAME_BYTES);
// The clients the bound on all clients is stated for (docs/api.md): what
// ZeroMQ holds of their frames comes on top of what the program holds of
// their requests and replies (EXTERNALAPI_ALL_BYTES).
constexpr uint64_t EXTERNALAPI_STATED_CLIENTS = 100;
// Bytes of one client's replies ZeroMQ may hold not yet sent (the client
// reads too slowly, or not at all), at most: one reply carrying a whole log
// (its last 8 MiB, as base64) fits twice. Past it, a further reply longer
// than EXTERNALAPI_SHORT_REPLY_BYTES goes as the failure
// EXTERNALAPI_WITHHELD_ERROR; a reply goes whole whatever its size while
// nothing else of the client's is held.
constexpr uint64_t EXTERNALAPI_MAX_HELD_REPLY_BYTES = 32 * 1024 * 1024;
// Replies this long or shorter (a ping's, a refusal, the failure that stands
// for a withheld reply) are never withheld: ZeroMQ's bound of messages a
// client (1,000) bounds their bytes, so they go without the count.
constexpr uint64_t EXTERNALAPI_SHORT_REPLY_BYTES = 4096;

// Replies one client may have held by ZeroMQ (not yet handed to the
// operating system) and still to come (its requests waiting) at most, short
// ones counted as long ones are: up to it every request gets exactly one
// reply; a request read past it is dropped, neither carried out nor answered.
constexpr uint32_t EXTERNALAPI_MAX_UNREAD_REPLIES = 1000;
// Replies ZeroMQ may queue for one client (ZMQ_SNDHWM): no bound of its own
// (0). ZeroMQ's sending side learns of the replies taken off its queue only
// in steps of its bound less 1,024 messages, and only when the main thread
// gets round to it, so any bound of its own let it drop replies the program
// had counted in, thousands of them without a word; the bounds above are
// the only ones.
constexpr int EXTERNALAPI_REPLY_QUEUE = 0;
// What all clients together may hold in the program: request text waiting to
// be started (past it a request gets the busy reply), replies held by ZeroMQ
// (past it a long reply goes as the withheld failure) and both together (past
// it a request gets the busy reply too). With the frames ZeroMQ holds of each
// client, 100 clients pin at most 100 x 6.5 MiB + 160 MiB = 810 MiB.
constexpr uint64_t EXTERNALAPI_ALL_QUEUED_BYTES = 32 * 1024 * 1024;
constexpr uint64_t EXTERNALAPI_ALL_HELD_REPLY_BYTES = 128 * 1024 * 1024;
constexpr uint64_t EXTERNALAPI_ALL_BYTES = EXTERNALAPI_ALL_QUEUED_BYTES + EXTERNALAPI_ALL_HELD_REPLY_BYTES;
constexpr uint64_t EXTERNALAPI_ALL_CLIENTS_BYTES =
    EXTERNALAPI_STATED_CLIENTS * EXTERNALAPI_CLIENT_FRAME_BYTES + EXTERNALAPI_ALL_BYTES;

// Events ZeroMQ keeps for one subscriber it has not yet handed them to
// (ZMQ_SNDHWM); past it the subscriber loses every event until it reads. A
// subscriber's own queue (ZeroMQ's default of 1,000 events) and its
// connection's buffers come before it: a subscriber that keeps up on average
// loses nothing of the largest burst, a shot of 500 cameras (some 2,500
// events). Frames are shared by every subscriber; the publisher counts the
// bytes ZeroMQ holds of them.
constexpr int EXTERNALAPI_PUBLISHER_QUEUE = 256;
// Bytes of events a subscriber that stops reading can hold: the events among
// the last EXTERNALAPI_PUBLISHER_QUEUE published that ZeroMQ still holds. A
// live-view frame is not published while they would pass the first bound, no
// event while they would pass the second: a slow subscriber loses live-view
// frames first, then other events (as does every subscriber meanwhile).
constexpr uint64_t EXTERNALAPI_SUBSCRIBER_LIVEVIEW_BYTES = 32 * 1024 * 1024;
constexpr uint64_t EXTERNALAPI_SUBSCRIBER_BYTES = 64 * 1024 * 1024;
// The same for the events ZeroMQ holds for all subscribers together (several
// stalled at different times hold different events).
constexpr uint64_t EXTERNALAPI_ALL_SUBSCRIBERS_LIVEVIEW_BYTES = 192 * 1024 * 1024;
constexpr uint64_t EXTERNALAPI_ALL_SUBSCRIBERS_BYTES = 256 * 1024 * 1024;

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
  // gone (the socket was recreated) is dropped. A long reply to a client
  // whose unread replies are past their bound goes as the withheld failure,
  // under `header` (empty and 0 without). True when sent.
  bool sendReply(const string_t& text, uint32_t session, const externalapireply_t* header = nullptr);
  // One event frame (a live-view frame when `liveview`); true when sent,
  // false when dropped for subscribers behind (EXTERNALAPI_SUBSCRIBER_BYTES).
  bool publishEvent(const string_t& text, bool liveview = false);
  // True when the request of ticket `session` would be refused if it started
  // now: all clients' replies held are past their bound and its client has
  // replies of its own unread.
  bool refusesLong(uint32_t session) const;
  // True when the client of the request of ticket `session` has gone (its
  // connection closed): a request whose only effect is its reply is dropped
  // then, not carried out.
  bool clientGone(uint32_t session) const;
  // Ends the request of ticket `session` without a reply, its client having
  // gone; counted and said once for the client.
  void dropReply(uint32_t session);

  bool isOpen() const { return m_isOpen; }
  // The ticket of the request read last: what its reply is sent with.
  uint32_t session() const { return m_ticket; }
  // Requests read and not yet answered, of every client.
  size_t numWaiting() const { return m_waiting.size(); }
  // The bound on requests of one client waiting at once (EXTERNALAPI_MAX_WAITING).
  void setMaxWaiting(size_t bound) { m_maxWaiting = bound; }
  // The bound on one client's replies held unsent (EXTERNALAPI_MAX_HELD_REPLY_BYTES).
  void setMaxHeldReplyBytes(uint64_t bound) { m_maxHeldReplyBytes = bound; }
  // Bytes of long replies ZeroMQ holds not yet sent, of every client.
  uint64_t heldReplyBytes() const;
  // Bytes of every reply ZeroMQ holds, of every client.
  uint64_t allHeldReplyBytes() const;
  // Bytes of events ZeroMQ holds for the subscribers.
  uint64_t heldEventBytes() const;
  // The bound on one client's replies held and to come (EXTERNALAPI_MAX_UNREAD_REPLIES).
  void setMaxUnreadReplies(uint32_t bound) { m_maxUnreadReplies = bound; }
  // The bound on all clients' requests and replies together (EXTERNALAPI_ALL_BYTES).
  void setAllBytes(uint64_t bound) { m_allBytes = bound; }
  // The bounds on the events held for subscribers (EXTERNALAPI_SUBSCRIBER_*).
  void setSubscriberBytes(uint64_t liveview, uint64_t all) {
    m_subscriberLiveviewBytes = liveview;
    m_subscriberBytes = all;
  }
  uint32_t requestsIn() const { return m_requestIn; }
  uint32_t repliesOut() const { return m_replyOut; }
  uint32_t eventsOut() const { return m_eventsOut; }
  const String& serverEndpoint() const { return m_serverEndpoint; }
  const String& publisherEndpoint() const { return m_publisherEndpoint; }
  // The host of the client whose request was read last ("" when the
  // transport names none): what repeated rejections are counted by.
  const String& sender() const { return m_sender; }
  // The sockets (libzmq handles), or null.
  void* serverSocket() const { return m_server; }
  void* publisherSocket() const { return m_publisher; }
  // Why a socket last opened could not take its endpoint, e.g.
  // "tcp://127.0.0.1:54544: Address already in use" (the server's first);
  // empty while both serve or the API is off.
  const String& failure() const { return string_is_empty(m_serverFailure) ? m_publisherFailure : m_serverFailure; }

 private:
  enum class Frame { None, Text, Unusable, Busy, TooLong, Dropped };
  // One client's replies ZeroMQ holds: counted up as each is sent, down by
  // ZeroMQ's thread as it lets each go (written out, or dropped). Shared with
  // the replies in flight, so it outlives the client's entry.
  struct held_t {
    std::atomic<uint64_t> bytes{0};    // of its long replies
    std::atomic<uint32_t> replies{0};  // every reply, short ones too
    bool warned = false;  // the bound was reached and said (main thread only)
    // Its requests dropped past the unread bound since the line that said
    // they are, its address and port for the line that ends it, and when a
    // line about it was made last (main thread only). An episode that
    // begins within a second of the last line goes on the one said.
    uint64_t dropped = 0;
    bool dropping = false;  // past the bound now
    bool said = false;      // a line said its requests are dropped
    int64_t saidTicks = 0;
    std::string sender;
  };
  // What ZeroMQ holds of every client's replies, or of the events.
  struct total_t {
    std::atomic<uint64_t> bytes{0};
  };
  // One published event while ZeroMQ holds it.
  struct event_t {
    std::atomic<bool> held{true};
    uint64_t size = 0;
  };
  // The text of a request read: a short one copied out of ZeroMQ's frame, a
  // long one left in ZeroMQ's frame until it starts (see startNext).
  struct requesttext_t {
    std::string copy;
    std::shared_ptr<void> frame;  // the zmq_msg_t of a long one
    const char* data() const;
    uint64_t size() const;
  };
  // A request read and not yet started.
  struct queued_t {
    uint32_t ticket = 0;
    bool usable = false;  // false: answered with the fallback reply
    requesttext_t text;
  };
  // One client's requests: at most one started (running), the rest queued in
  // the order they came.
  struct client_t {
    std::deque<queued_t> queue;
    uint64_t bytes = 0;     // of the queued texts
    uint32_t running = 0;   // the ticket being carried out, 0 when none
    uint64_t credit = 0;    // bytes its turns have earned towards its next request
    // Its connection closed: what only reads is no longer carried out.
    bool gone = false;
    int goneFd = -1;          // the connection that closed
    uint64_t goneAfter = 0;   // connections accepted when it went
    uint64_t goneDropped = 0;  // requests dropped since
    std::string name;         // its address and port
  };
  // A request read and not yet answered.
  struct waiting_t {
    std::vector<std::string> envelope;
    std::string client;  // its routing identity
    std::string sender;  // the client's host, what rejections are counted by
    std::string name;    // the client's address and port, for what is logged of it
  };
  // A connection ZeroMQ read a request from: the client behind it.
  struct peer_t {
    std::string identity;
    std::string name;  // address and port
  };
  void noteFailure(String& failure, const String& endpoint, const char* socket);
  Frame receive(requesttext_t& text);
  // Queues what receive read for its client, or refuses it.
  void take(Frame frame, requesttext_t& text);
  // The body of a reply, counted against the client's held bytes until
  // ZeroMQ lets it go.
  bool sendHeld(const char* text, uint64_t length, const std::shared_ptr<held_t>& held, bool counted);
  // Whether the client's request just read may be taken: Dropped when its
  // replies held and to come are past their bound, Busy when all clients'
  // bytes are, else Text.
  Frame mayTake(const std::string& identity, const std::string& sender);
  // Bytes of the events among the last EXTERNALAPI_PUBLISHER_QUEUE published
  // that ZeroMQ still holds.
  uint64_t recentEventBytes() const;
  // Gives freed memory back to the system once a flood has passed.
  void trimAfterFlood();
  // Forgets the counts of clients of which nothing is held any more.
  void sweepHeld();
  // True while all clients' replies held are past their bound and this
  // client has replies of its own unread: its requests get the busy reply.
  bool holdsPastAllBound(const std::string& identity) const;
  // A client's episode of dropped requests is over: said, with how many
  // went, unless a line about the client was made within the last second
  // (or `now`, the client's replies all gone).
  static void endDropping(held_t& held, bool now);
  // The events of the server's connections: a closed one marks its client gone.
  void readMonitor();
  // The client's connection on descriptor `fd` has closed.
  void markGone(client_t& client, int fd);
  // True when the request read last, of a client that had gone, came on a
  // connection of its own: the client is back.
  bool isBack(const client_t& client, const std::string& identity) const;
  void openMonitor();
  void closeMonitor();
  // Ends the request of `ticket`: its waiting entry moves to `out`, and its
  // client's next request may start. False when the ticket is unknown.
  bool endTicket(uint32_t ticket, waiting_t& out);
  // Forgets a client with nothing waiting, saying what was dropped of it.
  void forgetClient(std::unordered_map<std::string, client_t>::iterator client);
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
  void* m_monitor = nullptr;  // PAIR socket of the server's connection events
  String m_monitorEndpoint;
  String m_serverEndpoint;
  String m_publisherEndpoint;
  String m_serverBound;        // the address the socket holds, for unbinding
  String m_publisherBound;
  String m_serverPrevious;     // the endpoint the last server socket was bound to
  String m_publisherPrevious;
  String m_sender;
  std::string m_senderName;  // address and port of the request read last
  int m_senderFd = -1;       // its connection
  bool m_senderClosed = false;  // which had closed when it was read
  String m_serverFailure;
  String m_publisherFailure;
  int m_lastReadError = 0;
  uint32_t m_requestIn = 0;
  uint32_t m_replyOut = 0;
  uint32_t m_eventsOut = 0;
  uint32_t m_ticket = 0;   // of the request being read or carried out
  uint32_t m_lastTicket = 0;
  size_t m_maxWaiting = EXTERNALAPI_MAX_WAITING;
  uint64_t m_maxHeldReplyBytes = EXTERNALAPI_MAX_HELD_REPLY_BYTES;
  uint32_t m_maxUnreadReplies = EXTERNALAPI_MAX_UNREAD_REPLIES;
  uint64_t m_allBytes = EXTERNALAPI_ALL_BYTES;
  uint64_t m_subscriberLiveviewBytes = EXTERNALAPI_SUBSCRIBER_LIVEVIEW_BYTES;
  uint64_t m_subscriberBytes = EXTERNALAPI_SUBSCRIBER_BYTES;
  uint64_t m_queuedBytes = 0;  // request text waiting, of every client
  // Every reply and every event ZeroMQ holds, shared with those in flight.
  std::shared_ptr<total_t> m_replyTotal = std::make_shared<total_t>();
  std::shared_ptr<total_t> m_eventTotal = std::make_shared<total_t>();
  // The last events published, oldest first (a ring).
  std::vector<std::shared_ptr<event_t>> m_recentEvents;
  size_t m_recentNext = 0;
  uint64_t m_liveviewDropped = 0;  // in the episode under way, 0 when none
  uint64_t m_eventsDropped = 0;
  uint64_t m_peakBytes = 0;        // held and queued at most since the last trim
  uint64_t m_passedBytes = 0;      // of long replies sent and requests read since the last trim
  int64_t m_longReadTicks = 0;     // when a long request was last read
  int64_t m_trimTicks = 0;         // when the heaps were last trimmed
  bool m_allWithheld = false;      // all clients' long replies are withheld (said once)
  uint64_t m_allBusy = 0;          // requests refused for all clients' bytes in the episode under way
  int64_t m_allSaidTicks = 0;      // when that episode was last said to begin or end
  uint64_t m_frameBytes = 0;  // the size of the request frame read last
  // Replies held by ZeroMQ, by routing identity.
  std::unordered_map<std::string, std::shared_ptr<held_t>> m_held;
  // Every request read and not yet answered, by ticket.
  std::unordered_map<uint32_t, waiting_t> m_waiting;
  // The connections requests were read from, by descriptor.
  std::unordered_map<int, peer_t> m_peers;
  // Descriptors of connections closed and not yet taken by a new one.
  std::unordered_set<int> m_closedFds;
  // Connections accepted, and the number of the latest on each descriptor.
  uint64_t m_connections = 0;
  std::unordered_map<int, uint64_t> m_accepted;
  // The clients with requests waiting, by routing identity.
  std::unordered_map<std::string, client_t> m_clients;
  // The clients with a request ready to start and none running, in turn.
  std::deque<std::string> m_turns;
  // Clients whose request came while they had none waiting: each has one
  // turn before the others' go on, then joins them (see startNext).
  std::deque<std::string> m_newTurns;
  bool m_startedNewTurn = false;  // the last request started had a new turn
};

// True when binding the endpoint keeps the API on this computer: tcp on a
// loopback address (127.0.0.0/8, ::1, localhost), ipc and inproc. Anything
// else (a wildcard, an interface, another address or transport) lets the
// network in.
bool externalapi_endpoint_is_local(const char* endpoint);

}  // namespace ob

#pragma once
// Message nodes, sockets and delivery: how messages (core_msg.h) are addressed
// and carried between threads.
//
//   - msgnode_t: an endpoint owned by one thread, with a handler. Its id is
//     unique in the process and addresses it wherever it is attached.
//   - msgsocket_t: an endpoint that stands for a network peer; messages to it
//     go to its send function. Reachable only from the thread that attached it.
//   - each thread that attaches a node or socket gets an inbound channel (into
//     which other threads copy messages for its nodes) and two self channels
//     (messages to its own nodes, handled at its next dispatch, first).
//   - requests and replies are paired by sequence number; events go to every
//     subscriber of the publishing node.
//
// A worker thread's life:
//   msgnode_init(node); msgnode_attach(node, handler, ctx);
//   while (!msgchannel_is_eom()) msg_dispatch(0, TIMEUNIT_Infinite);
//   msgnode_detach(node); msgnode_free(node);
//
// Sending never drops a message for lack of room: the sender waits for the
// destination's channel. Sending fails (false, nothing logged) when the
// destination is neither attached anywhere nor a socket of the calling thread,
// when the destination thread reads no more, or when a socket refuses.
// Handlers run on the node's thread, one message at a time; the message handed
// to a handler lies in the channel and is valid only until it returns.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "ob/core/core_channel.h"
#include "ob/core/core_config.h"  // Version
#include "ob/core/core_msg.h"
#include "ob/core/inline/core_array.h"

struct msgnode_t;
struct msgsocket_t;
struct tls_t;

// Called on the node's thread for every message addressed to it; the message is
// valid until the handler returns.
typedef void (*msgnode_handler_fn)(msgnode_t& node, const msg_t* msg, void* userctx);
// Called on the socket's thread with a message for the peer; true when taken.
typedef bool (*msgsocket_send_fn)(msgsocket_t& socket, const msg_t* msg, void* userctx);

// --- nodes --------------------------------------------------------------------

// A plain record owned by its creator (usually a member of the owning
// component). Counters and the outstanding lists change only on its thread.
struct msgnode_t {
  uint32_t id = 0;
  uint32_t session = 0;  // advanced on every attach
  uint32_t num_requests_received = 0;
  uint32_t request_seq_num = 0;  // of the next request sent
  uint32_t num_replies_received = 0;
  uint32_t num_replies_sent = 0;
  uint32_t num_events_received = 0;
  uint32_t event_seq_num = 0;      // of the next event; advanced once one reached a subscriber
  uint64_t num_subscriptions = 0;  // publishers this node subscribed to
  channel_t* channel = nullptr;    // the inbound channel while attached
  msgnode_handler_fn handler = nullptr;
  void* userctx = nullptr;
  // The event-map stamp of the cached subscribers. Fresh at construction, so
  // it never matches the map's and the first event takes a copy.
  Version subscribers_version;
  array_t<uint32_t> subscribers;          // cached subscriber ids, ascending
  array_t<msg_t> outstanding_requests;    // headers of requests sent, not yet answered
  array_t<msg_t> outstanding_replies;     // headers of requests received, not yet answered
};

// A fresh id; counters zero; arrays empty.
void msgnode_init(msgnode_t& obj);
// The node must be detached and hold no subscriptions.
void msgnode_free(msgnode_t& obj);

// Attaches the node to the calling thread. False when the thread's channels
// cannot be made or the id is attached already (here or on another thread).
bool msgnode_attach(msgnode_t& obj, msgnode_handler_fn handler, void* userctx);
// Detaches (a node that is not attached is left alone); warns about requests
// sent or received and still unanswered, with their headers.
void msgnode_detach(msgnode_t& obj);

uint32_t msgnode_id(const msgnode_t& obj);
bool msgnode_is_attached(const msgnode_t& obj);  // attached on any thread
bool msgnode_has_outstanding(const msgnode_t& obj);
uint64_t msgnode_num_outstanding(const msgnode_t& obj);  // requests sent, unanswered
// Refreshes the cached subscribers when the subscriptions changed.
uint64_t msgnode_num_subscribers(msgnode_t& obj);

// Fills in the header (sequence number, user id, type, source) and sends. The
// sequence number advances, and the request is remembered as outstanding, only
// when it was sent. No message: false.
bool msgnode_send_request(msgnode_t& obj, uint32_t dst, uint32_t user_id, msg_t* request);
// Answers a received request; without a reply message a bare 64-byte header is
// sent. A nack sets MSGFLAG_Nack. A message that is not a request gets none.
bool msgnode_ack(msgnode_t& obj, const msg_t* request, msg_t* reply);
bool msgnode_nack(msgnode_t& obj, const msg_t* request, msg_t* reply);
bool msgnode_reply(msgnode_t& obj, const msg_t* request, msg_t* reply, bool ack);
// Sends the event to every subscriber in ascending id order. True when no
// delivery failed (so also without subscribers); the event sequence number
// advances when at least one succeeded.
bool msgnode_send_event(msgnode_t& obj, msg_t* event);

// Subscriptions are by id: neither side needs to exist or be attached. A node
// unsubscribes before it is freed. True when added / removed.
bool msgnode_subscribe(msgnode_t& obj, uint32_t publisher);
bool msgnode_unsubscribe(msgnode_t& obj, uint32_t publisher);

// Waits until the node's id is attached somewhere or the duration is over.
void msgnode_wait_attached(const msgnode_t& obj, int64_t count, uint8_t unit);

// The pieces of receiving, for the delivery paths: count and track a message
// received by the node; call its handler.
void msgnode_receive(msgnode_t& obj, const msg_t* msg);
void msgnode_dispatch(msgnode_t& obj, const msg_t* msg);
// Request/reply bookkeeping (skipped for MSGFLAG_Untracked). A request sent by
// the node is remembered among its outstanding requests, one addressed to it
// among its outstanding replies. A reply removes the entry it answers: the one
// with its sequence number from the peer it came from (or goes to), since two
// peers number their requests independently.
void msgnode_track_request(msgnode_t& obj, const msg_t* msg);
void msgnode_track_reply(msgnode_t& obj, const msg_t* msg);

// --- sockets ------------------------------------------------------------------

struct msgsocket_t {
  uint32_t id = 0;
  uint32_t session = 0;  // advanced on every attach
  uint64_t num_subscriptions = 0;
  msgsocket_send_fn socket = nullptr;  // the send function while attached
  void* userctx = nullptr;
};

void msgsocket_init(msgsocket_t& obj);
void msgsocket_free(msgsocket_t& obj);
// Attaches to the calling thread; only that thread can then send to it.
bool msgsocket_attach(msgsocket_t& obj, msgsocket_send_fn function, void* userctx);
void msgsocket_detach(msgsocket_t& obj);
uint32_t msgsocket_id(const msgsocket_t& obj);
uint32_t msgsocket_session(const msgsocket_t& obj);
bool msgsocket_is_attached(const msgsocket_t& obj);
bool msgsocket_subscribe(msgsocket_t& obj, uint32_t publisher);
bool msgsocket_unsubscribe(msgsocket_t& obj, uint32_t publisher);
// A message from the peer: it comes from the socket's id and is delivered at
// once to a node of this thread, else through the destination's channel.
bool msgsocket_receive(msgsocket_t& obj, uint32_t dst, msg_t* msg);
// A bare failed reply in the socket's own name.
bool msgsocket_nack(msgsocket_t& obj, const msg_t* request);

// --- sending and receiving on the calling thread --------------------------------

bool msg_send(uint32_t dst, msg_t* msg);
// Sets dst_id and hands the message on: into the destination thread's channel
// (its self channel when that is the calling thread), or to a socket of the
// calling thread. With direct, a destination node of the calling thread is
// handled at once (messages from sockets).
bool msg_deliver(uint32_t dst, msg_t* msg, bool direct);
// End-of-messages to the thread that owns node dst: its dispatch loop stops
// once everything written before has been handled.
bool msg_send_eom(uint32_t dst);
bool msg_subscribe(uint32_t subscriber, uint32_t publisher);
bool msg_unsubscribe(uint32_t subscriber, uint32_t publisher);
// A node with the id is attached (its thread reads), or the calling thread has
// a socket with the id.
bool msg_is_attached(uint32_t id);

// Hands every waiting message of this thread to its node's handler: first the
// thread's messages to itself, then messages from other threads. The duration
// (TIMEUNIT_*) bounds the wait for the first message from another thread. Not
// re-entrant.
void msg_dispatch(int64_t count, uint8_t unit);
// The same within a budget (limit_count, limit_unit, counted from the call and
// including the wait): once it has passed, the messages from other threads
// still waiting are left for the next dispatch. The thread's messages to
// itself are all handled, and at least one from another thread when one comes.
// True when the budget left messages waiting. A loop that must stay responsive
// uses it (the application tick): a reply that one of its handlers sends to
// another node of the thread then goes out at the next dispatch instead of
// after the whole backlog.
bool msg_dispatch_for(int64_t count, uint8_t unit, int64_t limit_count, uint8_t limit_unit);
// Only the thread's messages to itself, including those their handlers send
// on (up to four rounds); messages from other threads wait. A loop that has
// more work after a dispatch runs it first, so that what a handler passed on
// within the thread (an answer on its way to a client) is not held behind it.
void msg_dispatch_own();
// A thread that waits for its sockets too waits for messages from other
// threads in the same poll, through a descriptor:
//   int fd = -1;
//   if (msg_wait_begin(fd)) { poll {fd (when >= 0), sockets ...}; msg_wait_end(); }
//   msg_dispatch(0, TIMEUNIT_Zero);
// begin returns false when a message is already waiting (wait for nothing);
// fd is -1 when the thread reads no channel or has no descriptor. A true begin
// is followed by one end. See channel_wait_begin.
bool msg_wait_begin(int& fd);
void msg_wait_end();
// The next record of this thread's inbound channel is end-of-messages.
bool msgchannel_is_eom();
uint32_t msgchannel_num_attached();
// The inbound channel of the thread where id is attached; with self, the
// calling thread's own gives one of its self channels (never the one being
// dispatched). Null when the id is not attached.
channel_t* msgchannel_find(uint32_t id, bool self);

// Pull form of dispatch: takes one message (node and message out), which the
// caller handles and then releases.
bool msg_receive(msgnode_t*& node, const msg_t*& msg, int64_t count, uint8_t unit);
void msg_release();

// --- records held by the core context -------------------------------------------

// Process-wide message state (a member of context_t).
struct msgcontext_t {
  std::atomic<uint32_t> next_id{0};  // node and socket ids
  // Attach, detach and waiting for an attach; taken before map_lock.
  std::mutex attach_lock;
  std::condition_variable attach_cond;  // broadcast by node attach and detach
  // Guards channel_map, event_map, channels and event_version; held for one
  // lookup or change, never while writing into a channel.
  std::mutex map_lock;
  std::unordered_map<uint32_t, channel_t*> channel_map;        // node id -> inbound channel
  std::unordered_map<uint32_t, array_t<uint32_t>> event_map;   // publisher -> sorted subscribers
  array_t<channel_t*> channels;  // every inbound channel made; freed at shutdown
  Version event_version;         // raised by every subscription change
};

// Per-thread message state (a member of tls_t); touched only by its thread.
struct msgtls_t {
  uint32_t num_attached = 0;  // nodes attached on this thread
  channel_t* channel = nullptr;  // inbound (tag "rtr"); outlives the thread
  channel_t self[2];              // messages to the thread's own nodes
  channel_t* channel_active = nullptr;  // being dispatched
  const void* record = nullptr;         // the record handed to a handler, if any
  bool detach_pending = false;  // last node went while a record was held
  std::unordered_map<uint32_t, msgnode_t*> attached_nodes;
  std::unordered_map<uint32_t, msgsocket_t*> attached_sockets;
};

// Called by the core context.
void msg_context_init();
void msg_context_shutdown();
void msg_tls_init(tls_t& obj);
// Makes the thread's channels on first need; false leaves none half-made.
bool msg_tls_open(tls_t& obj);
void msg_tls_shutdown(tls_t& obj);

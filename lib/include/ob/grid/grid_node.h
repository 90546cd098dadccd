#pragma once
// gridnode_t: the grid's record of one node: this computer's camera thread, the
// API or the backup thread (local nodes), or another computer (a network node).
// The registry (grid.h) allocates each as a core memory block tagged "nod" and
// releases it; the session functions below attach it to a message endpoint and
// follow its status in the nodes table. Main thread only.
#include <cstdint>

#include "ob/core/core_datetime.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"

class grid_t;
struct gridnode_t;

typedef void (*gridnode_detach_fn)(gridnode_t& node);

// A request sent to a peer and not answered yet: its header (never the values)
// and when it went out, so one the peer sits on can be given up.
struct gridpending_t {
  msg_t request;
  int64_t sent_ticks;
  // A request told aside whose answer a camera request of this computer still
  // counts: that task's mapping (grid_send_aside_counted); 0 for the rest.
  uint32_t aside_of = 0;
};

struct gridnode_t {
  string_t address;  // the key: a peer's address or "local", "api", "backup"
  int64_t nodeId;    // row of the nodes table; -1 none
  bool is_local;
  bool is_network;
  bool is_relay;
  bool is_backup;
  bool is_reachable;
  bool sync_pending;
  uint32_t synced_version;
  int32_t sync_version;
  int32_t bytes_received;  // since the last bandwidth pass
  int32_t bytes_sent;
  uint32_t ping_ms;
  int32_t num_connects;
  int32_t num_failed_connects;  // attaches in a row that never got an answer
  int32_t num_discoveries;
  // The network mode the node's row held when it was last read, and the
  // database's commit generation then: while no commit happened since, a
  // message naming that same mode needs no read of the row.
  bool row_known;
  uint8_t row_mode;
  uint64_t row_generation;
  string_t endpoint;
  array_t<gridpending_t> pending_requests;  // requests sent to a peer, unanswered
  stopwatch_t reconnect_timer;
  stopwatch_t response_timer;
  gridnode_detach_fn on_detach;
  void* connection;  // the node network's socket to the peer; null for local nodes
  uint32_t dst_id;   // where messages to the node go; 0 while detached
  uint32_t dst_session;
  msgsocket_t socket;  // a network node's messages enter through it
  grid_t* grid;
};

// Every field its initial value; the socket gets a fresh id. Cannot fail.
gridnode_t& node_init(gridnode_t& obj);
// Frees the texts, the request list and the socket (which must be detached).
void node_free(gridnode_t& obj);

// --- sessions ------------------------------------------------------------------

// A local node: connection null and dst_id its thread's message node. A network
// node: connection given, dst_id 0, send the function that carries messages to
// the peer; its row turns Pending until the first reply.
void node_attach(gridnode_t& obj, const string_t& endpoint, uint32_t dst_id, msgsocket_send_fn send,
                 gridnode_detach_fn on_detach, void* connection);
// Fails the requests still pending at the node, closes its session, writes its
// row Disconnected and makes its cameras Lost.
void node_detach(gridnode_t& obj);
void node_disconnect(gridnode_t& obj);  // node_detach for network nodes only
// Each pending request: a failure reply in the node's name, and the grid task
// that waits for it completes as failed at once (one told aside: as an answer
// of no camera, grid_aside_done).
void node_discard_requests(gridnode_t& obj);
// Accounts for a message from the node and hands it to grid_handle_message.
bool node_receive(gridnode_t& obj, const msg_t* msg);
// Takes the pending request `reply` answers (same number, kind and task) off
// the node's list; false when none is pending. `answered` (may be null) gets
// the request's header, `aside_of` (may be null) its gridpending_t::aside_of.
bool node_remove_pending(gridnode_t& obj, const msg_t* reply, msg_t* answered, uint32_t* aside_of = nullptr);
// Forwarded requests (those a grid task waits for) that the node has sat on for
// `timeout_s` seconds or more are taken off its list and their tasks fail: a
// peer that answers pings but never a request must not hold its requester.
// Returns how many were given up.
uint32_t node_expire_requests(gridnode_t& obj, uint32_t timeout_s);
bool node_is_unresponsive(gridnode_t& obj);
// A peer whose session is live: attached, Ready, and its last answer came
// within the node timeout.
bool node_is_answering(gridnode_t& obj);
bool node_needs_reconnect(gridnode_t& obj);
const string_t& node_key(const gridnode_t& obj);
const string_t& node_endpoint(const gridnode_t& obj);
bool node_is_local(const gridnode_t& obj);
void node_set_relay(gridnode_t& obj);
void node_set_backup(gridnode_t& obj);
void node_set_manual(gridnode_t& obj);
// Every camera of the node loses its node and becomes Lost.
void node_reset_cameras(gridnode_t& obj);
// Takes node values (NodeName ... NodeUpTime) from an Object; true when any changed.
bool node_update_info(gridnode_t& obj, const msgdata_t* data);
void node_check_sync(gridnode_t& obj, uint32_t version);

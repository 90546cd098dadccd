#pragma once
// gridnode_t: the grid's record of one node (this computer, a thread of this
// process serving cameras, or another computer). The grid allocates it as a
// core memory block, runs node_init on it and fills in the rest; what the grid
// does with the fields afterwards is the grid's.
#include <cstdint>

#include "ob/core/core_datetime.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"

struct grid_t;

struct gridnode_t {
  string_t address;               // the node's key ("local" for this computer)
  int64_t nodeId;                 // row of the nodes table; -1 none
  bool is_local;
  bool is_network;
  bool is_relay;
  bool is_backup;
  bool log_connection;
  bool sync_pending;
  uint32_t synced_version;
  uint32_t sync_version;
  uint32_t bytes_received;
  uint32_t bytes_sent;
  uint32_t ping_ms;
  uint32_t num_connects;
  uint32_t num_failed_connects;
  uint32_t num_discoveries;
  string_t endpoint;
  array_t<msg_t> pending_requests;  // headers of forwarded requests awaiting replies
  stopwatch_t reconnect_timer;
  stopwatch_t response_timer;
  void (*on_detach)(gridnode_t& node);
  void* connection;
  uint32_t dst_id;
  uint32_t dst_session;
  msgsocket_t socket;
  grid_t* grid;
};

// Every field its initial value; the socket gets a fresh id. Cannot fail.
gridnode_t& node_init(gridnode_t& obj);
// Frees the texts, the request list and the socket (which must be detached).
void node_free(gridnode_t& obj);

#pragma once
// Shared by the node network's sources and discovery.
#include <cstdint>

#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_string.h"
#include "ob/grid/grid.h"

namespace ob {

class Network;

// The connection of an attached peer: its PUSH socket and the way back.
struct netpeer_t {
  void* socket;
  Network* network;
  bool taking = false;         // a frame has gone out to it since it was connected
  bool reported_drop = false;  // a dropped frame has been reported for this connection
};

// The display name of a node (its nodes row), or empty.
String network_node_name(const gridnode_t& node);

// Checks bytes from outside the process before anything reads them: a message
// that passes the deep validation is returned; otherwise null and one log line
// "corrupt data detected from node: %s" naming what the bytes say of their
// sender (found by a bounded look at the root's Str values, cut to a sane
// length), else their size; the line is held back while `rate` holds back the
// sending host `sender`. The bytes must be 4-byte aligned. `address` and
// `endpoint` get the sender's fields when they could be read safely from a
// refused message.
const msg_t* network_check_bytes(const void* bytes, uint64_t size, bool log_not_message, lograte_t& rate,
                                  const char* sender, String& address, String& endpoint);

}  // namespace ob

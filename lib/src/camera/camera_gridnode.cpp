/*
 * Puts a grid node record into its starting state and later gives back what it holds. The strings,
 * request array, timers and socket that node_init sets up are the members node_free frees, so
 * initialisation must come first. The grid, connection and on_detach pointers are only cleared at
 * the start; node_free leaves them alone.
 */
#include "ob/camera/camera_gridnode.h"

gridnode_t& node_init(gridnode_t& obj) {
  string_init(obj.address);
  obj.nodeId = -1;
  obj.is_local = false;
  obj.is_network = true;
  obj.is_relay = false;
  obj.is_backup = false;
  obj.log_connection = true;
  obj.sync_pending = false;
  obj.synced_version = obj.sync_version = 0;
  obj.bytes_received = obj.bytes_sent = 0;
  obj.ping_ms = 0;
  obj.num_connects = obj.num_failed_connects = obj.num_discoveries = 0;
  string_init(obj.endpoint);
  array_init(obj.pending_requests);
  timer_init(obj.reconnect_timer);
  timer_init(obj.response_timer);
  obj.on_detach = nullptr;
  obj.connection = nullptr;
  obj.dst_id = 0;
  obj.dst_session = 0;
  obj.socket = msgsocket_t();
  msgsocket_init(obj.socket);
  obj.grid = nullptr;
  return obj;
}

void node_free(gridnode_t& obj) {
  string_free(obj.address);
  string_free(obj.endpoint);
  array_free(obj.pending_requests);
  timer_free(obj.reconnect_timer);
  timer_free(obj.response_timer);
  msgsocket_free(obj.socket);
}

// Node sessions: attaching and detaching nodes, what every received message does
// to a node, the Pending -> Ready status of network nodes, timers and ping.
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg_names.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using ob::SchemaContext;

// Puts the node in a neutral state with nodeId -1 and no grid. Functions here that test nodeId <=
// 0 then leave the database alone. obj.grid must be set before node_attach, node_detach or
// node_receive, which use it unchecked.
gridnode_t& node_init(gridnode_t& obj) {
  string_init(obj.address);
  obj.nodeId = -1;
  obj.is_local = false;
  obj.is_network = true;
  obj.is_relay = false;
  obj.is_backup = false;
  // Starts out true. node_detach clears it after the third session in a row that ended while still
  // Pending, and the reply that makes the node Ready sets it again.
  obj.is_reachable = true;
  obj.sync_pending = false;
  obj.synced_version = 0;
  obj.sync_version = 0;
  obj.bytes_received = obj.bytes_sent = 0;
  obj.ping_ms = 0;
  obj.num_connects = obj.num_failed_connects = obj.num_discoveries = 0;
  // While this is false, row_mode and row_generation mean nothing, so the first message naming a
  // mode makes node_receive read the row.
  obj.row_known = false;
  obj.row_mode = 0;
  obj.row_generation = 0;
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

// Frees the node's own storage only. It calls no on_detach and completes no task waiting in
// pending_requests; node_detach does both and belongs before this.
void node_free(gridnode_t& obj) {
  string_free(obj.address);
  string_free(obj.endpoint);
  array_free(obj.pending_requests);
  timer_free(obj.reconnect_timer);
  timer_free(obj.response_timer);
  msgsocket_free(obj.socket);
}

namespace {

// Stores the whole record in a transaction of its own. Callers read the row, change some fields
// and pass it back, so a change committed between their read and this write is overwritten.
void write_row(gridnode_t& obj, const ob::NodeRecord& row) {
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  schema.updateNode(tr, row);
  tr.commit();
}

// Opens a fresh window of options.node_timeout seconds. node_attach starts the first one, and
// after that only replies renew it in node_receive: a peer that sends events but answers nothing
// still runs out of time.
void start_response_timer(gridnode_t& obj) {
  timer_start(obj.response_timer, obj.grid->options.node_timeout, TIMEUNIT_Seconds);
}

}  // namespace

// A null connection marks a node in this process: it is reached through the dst_id passed in. For
// a network node with an id, that argument is replaced by the id of its socket.
void node_attach(gridnode_t& obj, const string_t& endpoint, uint32_t dst_id, msgsocket_send_fn send,
                 gridnode_detach_fn on_detach, void* connection) {
  grid_t& grid = *obj.grid;
  obj.is_network = connection != nullptr;
  obj.sync_pending = false;
  obj.synced_version = 0;
  // Counts on across sessions while synced_version falls back to 0, so a first attach after
  // node_init leaves 1 against 0.
  obj.sync_version += 1;
  obj.bytes_received = obj.bytes_sent = 0;
  obj.ping_ms = 0;
  obj.dst_session = 0;
  string_copy(obj.endpoint, endpoint);
  obj.on_detach = on_detach;
  obj.connection = connection;
  obj.dst_id = dst_id;
  // Timers left from an earlier session must not run on into this one. Both are started again
  // below, but only for a network node with an id.
  timer_stop(obj.reconnect_timer);
  timer_stop(obj.response_timer);
  if (!obj.is_network) {
    OB_ASSERT(dst_id != 0);
    msgnode_subscribe(grid.node_grid, dst_id);
  }
  // A node without an id has no row to update, so it gets no socket, timers or ping; only the
  // fields above are set.
  if (obj.nodeId <= 0) return;
  SchemaContext schema(true);
  ob::NodeRecord row = schema.getNode(ob::NodeId(obj.nodeId));
  row.status = GRIDNODESTATUS_Ready;
  row.mps_in = row.mps_out = 0.0f;
  if (obj.is_network) {
    msgsocket_attach(obj.socket, send, &obj);
    msgsocket_subscribe(obj.socket, msgnode_id(grid.node_networkevent));
    // This subscription follows the row's flag. node_update_info adds or drops it when the flag
    // changes during the session.
    if (row.is_liveview_consumer) msgsocket_subscribe(obj.socket, msgnode_id(grid.node_lvevent));
    obj.dst_id = msgsocket_id(obj.socket);
    OB_ASSERT(obj.dst_id != 0);
    // An open connection does not prove that the peer answers. The node stays Pending until
    // node_receive sees a reply from it, which the ping below asks for.
    row.status = GRIDNODESTATUS_Pending;
    timer_start(obj.reconnect_timer, 5, TIMEUNIT_Seconds);
    start_response_timer(obj);
  }
  // The Pending status has to be stored before the ping goes out: node_receive reads it back from
  // the row and moves a node to Ready only from Pending.
  if (row.id.isValid()) write_row(obj, row);
  if (obj.is_network) grid_ping(grid);
  grid_publish_node_updated(grid, obj.nodeId, false);
}

// Empties the list of outstanding requests and fails each task that waited on one. Transfers are
// interrupted even when the list is empty, since that step comes before the count is checked.
void node_discard_requests(gridnode_t& obj) {
  // Transfers from the node start again from the first byte once it is back.
  if (obj.grid != nullptr && obj.is_network) grid_interrupt_transfers(*obj.grid, &obj);
  const uint64_t count = array_size(obj.pending_requests);
  if (count == 0) return;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "discarding %zu pending GRID request(s)", static_cast<size_t>(count));
  grid_t& grid = *obj.grid;
  // Take the list first: completing a task may answer its requester and send.
  array_t<gridpending_t> pending;
  array_init(pending);
  for (uint64_t i = 0; i < count; ++i) array_push(pending, *array_at(obj.pending_requests, i));
  array_clear(obj.pending_requests);
  for (uint64_t i = 0; i < count; ++i) {
    const msg_t* request = &array_at(pending, i)->request;
    // The failure reply in the node's name keeps the grid node's bookkeeping of
    // outstanding requests straight; it arrives once the node is detached and is
    // dropped then, so the waiting task is completed here.
    if (msgsocket_is_attached(obj.socket)) msgsocket_nack(obj.socket, request);
    const uint32_t mapping = msg_user_id(request);
    // A computer told aside that leaves took part with no camera.
    if (array_at(pending, i)->aside_of != 0) grid_aside_done(grid, array_at(pending, i)->aside_of, nullptr);
    // Mapping 0 means no task waits. The task is looked up each time because an earlier round of
    // this loop, or grid_aside_done just above, may already have finished it.
    if (mapping != 0 && ob_task_detail::contains(tasklist_tasks(grid.tasks), mapping)) {
      String reason;
      string_printf(reason, "node %s went away before it answered", log_cut(obj.address).c_str());
      grid_note_task_error(grid, mapping, reason);
      grid_complete_task(grid, mapping, false);
    }
  }
  array_free(pending);
}

// Ends a session in a fixed order: requests are failed while the socket is still attached,
// on_detach runs while connection and dst_id are still set, then the row is written and the fields
// are cleared. An unanswered session also counts towards is_reachable.
void node_detach(gridnode_t& obj) {
  grid_t& grid = *obj.grid;
  node_discard_requests(obj);
  if (obj.on_detach != nullptr) obj.on_detach(obj);
  if (!obj.is_network && obj.dst_id != 0) msgnode_unsubscribe(grid.node_grid, obj.dst_id);
  if (obj.nodeId > 0) {
    SchemaContext schema(true);
    ob::NodeRecord row = schema.getNode(ob::NodeId(obj.nodeId));
    if (obj.is_network) {
      if (msgsocket_is_attached(obj.socket)) {
        msgsocket_unsubscribe(obj.socket, msgnode_id(grid.node_networkevent));
        if (row.is_liveview_consumer) msgsocket_unsubscribe(obj.socket, msgnode_id(grid.node_lvevent));
        msgsocket_detach(obj.socket);
      }
      // Still Pending here means the session ended without a single reply. Failures 1 and 2 leave
      // the node reachable and the third, 3 > 2, does not. A session that reaches Ready sets the
      // count back to 0.
      if (row.status == GRIDNODESTATUS_Pending) {
        obj.num_failed_connects += 1;
        if (obj.num_failed_connects > 2) obj.is_reachable = false;
      }
      // The retry is timed only if this grid's mode accepts the mode stored for the peer.
      // node_needs_reconnect tests the same condition again when the 5 seconds are over.
      if (grid_mode_accepts(grid, row.network_mode)) {
        timer_start(obj.reconnect_timer, 5, TIMEUNIT_Seconds);
      } else {
        timer_stop(obj.reconnect_timer);
      }
    }
    if (row.id.isValid()) {
      row.status = GRIDNODESTATUS_Disconnected;
      row.mps_in = row.mps_out = 0.0f;
      write_row(obj, row);
    }
  } else if (msgsocket_is_attached(obj.socket)) {
    // Without an id there is no row to tell whether the node consumed liveview, so both
    // subscriptions are dropped.
    msgsocket_unsubscribe(obj.socket, msgnode_id(grid.node_networkevent));
    msgsocket_unsubscribe(obj.socket, msgnode_id(grid.node_lvevent));
    msgsocket_detach(obj.socket);
  }
  obj.bytes_received = obj.bytes_sent = 0;
  obj.ping_ms = 0;
  obj.on_detach = nullptr;
  obj.connection = nullptr;
  obj.dst_id = 0;
  obj.dst_session = 0;
  // The grid must not keep pointing at a detached node, and node_set_relay and node_set_backup
  // assert that their slot is empty.
  if (grid.relay_node == &obj) grid.relay_node = nullptr;
  if (grid.backup_node == &obj) grid.backup_node = nullptr;
  // Runs after the row is written because it ends by publishing the node update, which then
  // announces the Disconnected status.
  node_reset_cameras(obj);
}

// A node in this process has no connection to lose and stays attached.
void node_disconnect(gridnode_t& obj) {
  if (obj.is_network) node_detach(obj);
}

// Finds the first request the reply answers, copies out what the caller asked for and drops the
// entry. Both output pointers may be null, and they are left unwritten when nothing matches.
bool node_remove_pending(gridnode_t& obj, const msg_t* reply, msg_t* answered, uint32_t* aside_of) {
  for (uint64_t i = 0; i < array_size(obj.pending_requests); ++i) {
    const msg_t* entry = &array_at(obj.pending_requests, i)->request;
    // A peer's reply is outside input: it answers a request only when it
    // names the request's number, kind and task alike.
    if (entry->seq_num != reply->seq_num || entry->msg_id != reply->msg_id || entry->user_id != reply->user_id)
      continue;
    // The copies must be made before array_remove, because entry points into the list.
    if (answered != nullptr) *answered = *entry;
    if (aside_of != nullptr) *aside_of = array_at(obj.pending_requests, i)->aside_of;
    array_remove(obj.pending_requests, i);
    return true;
  }
  return false;
}

// Handles one message in order: match a reply to its request, bring the row up to date, hand the
// message to grid_handle_message, then report an answer told aside. The result is the handler's
// own.
bool node_receive(gridnode_t& obj, const msg_t* msg) {
  grid_t& grid = *obj.grid;
  const bool is_reply = msg_type(msg) == MSGTYPE_Reply;
  // The entry goes now, so a second reply to the same request finds none; the
  // handlers see what it was through grid.handler_answered.
  msg_t answered;
  uint32_t aside_of = 0;
  const bool answers = is_reply && node_remove_pending(obj, msg, &answered, &aside_of);
  const msgdata_t* root = msg_data(msg);
  String mode_name;
  const bool names_mode = root != nullptr && msgdata_find_str(root, nullptr, GRIDPARAM_NetworkMode, mode_name);
  // Only a reply or a message naming the peer's mode can change its row; the
  // rest (a stream of events above all) goes by without reading it, and so
  // does a message naming the mode the row held at its last read while no
  // commit has happened since.
  const GridNetworkMode named = names_mode ? NetworkMode_from_string(mode_name) : GRIDNETWORKMODE_P2P;
  const bool mode_known = names_mode && !is_reply && obj.row_known && named == obj.row_mode &&
                          obj.row_generation == ob::DbConnection::commitGeneration();
  // An event without a mode skips this block, while a reply always enters it, since it may end
  // Pending and has to renew the response timer.
  if (obj.is_network && obj.nodeId > 0 && (is_reply || names_mode) && !mode_known) {
    SchemaContext schema(true);
    ob::NodeRecord row = schema.getNode(ob::NodeId(obj.nodeId));
    bool changed = false;
    if (names_mode) {
      // A mode that is not valid is ignored and the row keeps its old one.
      if (NetworkMode_is_valid(named) && named != row.network_mode) {
        row.network_mode = named;
        changed = true;
      }
    }
    if (is_reply) {
      // Any reply will do, even one that matched no pending request. That matters because pings
      // are untracked and leave no entry to match.
      if (row.status == GRIDNODESTATUS_Pending) {
        row.status = GRIDNODESTATUS_Ready;
        obj.is_reachable = true;
        obj.num_connects += 1;
        obj.num_failed_connects = 0;
        changed = true;
      }
      start_response_timer(obj);
    }
    if (changed && row.id.isValid()) {
      write_row(obj, row);
      grid_publish_node_updated(grid, obj.nodeId, false);
    }
    obj.row_mode = static_cast<uint8_t>(row.network_mode);
    obj.row_known = row.id.isValid();
    // Read after write_row, so this function's own commit does not make the remembered mode look
    // out of date on the next message.
    obj.row_generation = ob::DbConnection::commitGeneration();
  }
  obj.bytes_received += static_cast<int32_t>(msg_num_bytes(msg));
  // The earlier value is put back afterwards, so a nested call leaves the outer one's answer in
  // place. The pointer refers to a local variable and must not outlive this call.
  const msg_t* saved = grid.handler_answered;
  grid.handler_answered = answers ? &answered : nullptr;
  const bool handled = grid_handle_message(grid, obj, msg);
  grid.handler_answered = saved;
  if (answers && aside_of != 0) grid_aside_done(grid, aside_of, msg);
  return handled;
}

// Gives up requests that have waited timeout_s or longer and returns how many. With a timeout of
// 30, one sent exactly 30 s ago is expired and one sent 29 s ago stays.
uint32_t node_expire_requests(gridnode_t& obj, uint32_t timeout_s) {
  if (obj.grid == nullptr || array_is_empty(obj.pending_requests)) return 0;
  grid_t& grid = *obj.grid;
  const int64_t limit = time_to_ticks(timeout_s, TIMEUNIT_Seconds);
  const int64_t now = time_ticks();
  // Only requests a task waits for: the tick's own exchanges (chunks,
  // synchronisation, backups) have their own ways of starting again.
  array_t<gridpending_t> expired;
  array_init(expired);
  for (uint64_t i = 0; i < array_size(obj.pending_requests);) {
    const gridpending_t* entry = array_at(obj.pending_requests, i);
    // An answer told aside is given up only while its task still waits for it.
    const bool waited = msg_user_id(&entry->request) != 0 ||
                        (entry->aside_of != 0 && grid.task_asides.count(entry->aside_of) != 0);
    if (waited && now - entry->sent_ticks >= limit) {
      // Expired entries are collected first and their tasks completed after the loop, because
      // completing a task may send and so change pending_requests during the walk.
      array_push(expired, *entry);
      // The index stays put, as the next entry moves into this place.
      array_remove(obj.pending_requests, i);
    } else {
      ++i;
    }
  }
  const uint32_t count = static_cast<uint32_t>(array_size(expired));
  for (uint32_t i = 0; i < count; ++i) {
    const msg_t* request = &array_at(expired, i)->request;
    String reason;
    string_printf(reason, "no answer from node %s within %u s", log_cut(obj.address).c_str(), timeout_s);
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "GRID request %s given up: %s", msg_id_name(msg_id(request)).cstr,
               reason.c_str());
    // Its answer, should it come after all, matches nothing and is dropped.
    const uint32_t mapping = msg_user_id(request);
    if (array_at(expired, i)->aside_of != 0) grid_aside_done(grid, array_at(expired, i)->aside_of, nullptr);
    if (mapping != 0 && ob_task_detail::contains(tasklist_tasks(grid.tasks), mapping)) {
      grid_note_task_error(grid, mapping, reason);
      grid_complete_task(grid, mapping, false);
    }
  }
  array_free(expired);
  return count;
}

// True for a Pending or Ready node whose response window has run out. A Disconnected node is not
// counted, as no answer is expected from it.
bool node_is_unresponsive(gridnode_t& obj) {
  if (!obj.is_network || obj.nodeId <= 0) return false;
  ob::NodeRecord row = SchemaContext(true).getNode(ob::NodeId(obj.nodeId));
  return row.status != GRIDNODESTATUS_Disconnected && !timer_update(obj.response_timer);
}

// Not the opposite of node_is_unresponsive: a Pending node still inside its window is neither
// answering nor unresponsive.
bool node_is_answering(gridnode_t& obj) {
  if (!obj.is_network || obj.nodeId <= 0 || obj.dst_id == 0) return false;
  const ob::NodeRecord row = SchemaContext(true).getNode(ob::NodeId(obj.nodeId));
  return row.status == GRIDNODESTATUS_Ready && timer_update(obj.response_timer);
}

// Needs all three: a Disconnected row, a reconnect timer no longer running, and a mode this grid
// accepts. The mode is read afresh, so a change since the detach counts.
bool node_needs_reconnect(gridnode_t& obj) {
  if (!obj.is_network || obj.nodeId <= 0) return false;
  ob::NodeRecord row = SchemaContext(true).getNode(ob::NodeId(obj.nodeId));
  return row.status == GRIDNODESTATUS_Disconnected && !timer_update(obj.reconnect_timer) &&
         grid_mode_accepts(*obj.grid, row.network_mode);
}

const string_t& node_key(const gridnode_t& obj) {
  // The local node's key is kept in the grid, not in the node. The result is a reference, valid
  // only as long as the grid or node that holds it.
  return obj.is_local && obj.grid != nullptr ? obj.grid->local_address : obj.address;
}
const string_t& node_endpoint(const gridnode_t& obj) {
  return obj.is_local && obj.grid != nullptr ? obj.grid->local_endpoint : obj.endpoint;
}
bool node_is_local(const gridnode_t& obj) { return obj.is_local; }

void node_set_relay(gridnode_t& obj) {
  OB_ASSERT(obj.grid->relay_node == nullptr);
  obj.is_relay = true;
  obj.grid->relay_node = &obj;
}

void node_set_backup(gridnode_t& obj) {
  OB_ASSERT(obj.grid->backup_node == nullptr);
  obj.is_backup = true;
  obj.grid->backup_node = &obj;
}

// Only ever sets the flag. A row that already has it is not written again, which spares a commit.
void node_set_manual(gridnode_t& obj) {
  if (!obj.is_network || obj.nodeId <= 0) return;
  ob::NodeRecord row = SchemaContext(true).getNode(ob::NodeId(obj.nodeId));
  if (!row.id.isValid() || row.is_manual) return;
  row.is_manual = true;
  write_row(obj, row);
}

// Takes every camera still assigned to this node away from it and marks it Lost. The list comes
// from the current rows, so a camera already moved to another node is left alone.
void node_reset_cameras(gridnode_t& obj) {
  if (obj.nodeId <= 0) return;
  SchemaContext schema(true);
  for (ob::CameraId id : schema.findCameraIdsByNodeId(ob::NodeId(obj.nodeId))) {
    ob::CameraRecord camera = schema.getCamera(id);
    if (!camera.id.isValid()) continue;
    camera.node_id = ob::NodeId();
    camera.status = CAMERASTATUS_Lost;
    ob::DbTransaction tr = schema.beginTransaction();
    schema.updateCamera(tr, camera);
    tr.commit();
    // Published after the commit, so whoever reads the row on this notice finds the new state.
    grid_publish_camera_updated(*obj.grid, id.value, CAMERAUPDATEFLAG_Status, 0, 0, false);
  }
  grid_publish_node_updated(*obj.grid, obj.nodeId, false);
}

// Merges a node record into the row and returns whether anything changed. Fields missing from the
// data keep their values, and the row is written and published at most once, at the end.
bool node_update_info(gridnode_t& obj, const msgdata_t* data) {
  if (data == nullptr || obj.nodeId <= 0) return false;
  SchemaContext schema(true);
  ob::NodeRecord row = schema.getNode(ob::NodeId(obj.nodeId));
  if (!row.id.isValid()) return false;
  bool changed = false;
  bool endpoint_changed = false;
  msgdata_update_str(data, nullptr, GRIDPARAM_NodeName, changed, row.name);
  if (!obj.is_local) {
    // Works on a copy, so an endpoint refused by the checks below leaves the node's own untouched.
    String endpoint(obj.endpoint);
    msgdata_update_str(data, nullptr, GRIDPARAM_NodeEndpoint, endpoint_changed, endpoint);
    // Only an endpoint at the node's own address is one to connect to.
    if (endpoint_changed && !grid_node_endpoint_is_valid(obj.address, endpoint)) endpoint_changed = false;
    // A live session's endpoint is the one it answers at: a record does not
    // move it (a later frame of that session would no longer match it).
    if (endpoint_changed && node_is_answering(obj)) endpoint_changed = false;
    if (endpoint_changed) {
      string_copy(obj.endpoint, endpoint);
      row.endpoint = endpoint;
      changed = true;
    }
  }
  msgdata_update_str(data, nullptr, GRIDPARAM_NodeVersion, changed, row.version);
  msgdata_update_str(data, nullptr, GRIDPARAM_NodePlatform, changed, row.platform);
  String mode_name;
  if (msgdata_find_str(data, nullptr, GRIDPARAM_NodeNetworkMode, mode_name)) {
    const GridNetworkMode mode = NetworkMode_from_string(mode_name);
    if (NetworkMode_is_valid(mode) && mode != row.network_mode) {
      row.network_mode = mode;
      changed = true;
    }
  }
  // Has its own flag so that the socket's subscription is touched only when this value flips, not
  // on every other change.
  bool lv_changed = false;
  msgdata_update_bool(data, nullptr, GRIDPARAM_NodeIsLiveviewConsumer, lv_changed, row.is_liveview_consumer);
  if (lv_changed) {
    changed = true;
    if (obj.is_network && msgsocket_is_attached(obj.socket)) {
      if (row.is_liveview_consumer) {
        msgsocket_subscribe(obj.socket, msgnode_id(obj.grid->node_lvevent));
      } else {
        msgsocket_unsubscribe(obj.socket, msgnode_id(obj.grid->node_lvevent));
      }
    }
  }
  msgdata_update_u64(data, nullptr, GRIDPARAM_NodeDiskSpace, changed, row.disk_space);
  msgdata_update_u64(data, nullptr, GRIDPARAM_NodeMemoryUsage, changed, row.mem_usage);
  int64_t value = 0;
  if (msgdata_find_s64(data, nullptr, GRIDPARAM_NodeDateTime, value)) {
    // Positive when the peer's clock is behind: 10000 here against 9400 in the record gives 600.
    // The time the record took to arrive is part of the result.
    const int64_t offset = time_now_ms() - value;
    if (offset != row.offset_from_localtime_ms) {
      row.offset_from_localtime_ms = offset;
      changed = true;
    }
  }
  if (msgdata_find_s64(data, nullptr, GRIDPARAM_NodeUpTime, value)) {
    // Turns the time the peer has been up into the moment it started, by this computer's clock:
    // now 100000 and up for 40000 gives 60000.
    const int64_t init = time_now_ms() - value;
    if (init != row.init_ms) {
      row.init_ms = init;
      changed = true;
    }
  }
  if (endpoint_changed && obj.is_network) node_detach(obj);
  if (changed) {
    write_row(obj, row);
    grid_publish_node_updated(*obj.grid, obj.nodeId, true);
  }
  return changed;
}

bool grid_update_node_info(grid_t& grid, const string_t& key, const msgdata_t* data) {
  if (!OB_ASSERT(!string_is_empty(key))) return false;
  gridnode_t* node = grid_add_network_node(grid, key, true);
  // What a peer says about this computer is not taken: only this computer
  // names and configures itself.
  if (node == nullptr || node == grid.local_node || node->is_local) return false;
  return node_update_info(*node, data);
}

// Asks every node for a reply, which is what moves a Pending node to Ready and renews its response
// window in node_receive.
void grid_ping(grid_t& grid) {
  if (array_is_empty(grid.nodes)) return;
  // The builder is shared through the grid, so the lock is held until the broadcast of the message
  // built in it has returned.
  msgbuilder_lock(grid.builder);
  msg_t* msg = nullptr;
  if (grid_msg_begin(grid, grid.builder, GRIDMSG_NetworkPing) &&
      msgbuilder_add_s64(grid.builder, GRIDPARAM_NetworkTimestamp, time_now_us()) &&
      grid_msg_end(grid, grid.builder, MSGTYPE_Request, &msg)) {
    // The answer comes untracked, so the ping is not tracked either: neither
    // side keeps a record of it that no reply would ever clear.
    msg->flags |= MSGFLAG_Untracked;
    grid_broadcast(grid, msg);
  }
  msgbuilder_unlock(grid.builder);
}

// The grid object, its open and close, and the tick.
#include "ob/grid/grid.h"
#include "ob/grid/grid_commands.h"

#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_platform.h"
#include "ob/core/core_geometry.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_memory.h"
#include "ob/db/db_connection.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/mtp/mtp_camera.h"

using ob::DbOperation;
using ob::SchemaContext;

// grid_update_warnings uses this to decide whether listeners are called. A flag added to the
// struct but not compared here would change without being announced.
bool operator==(const gridwarnings_t& a, const gridwarnings_t& b) {
  if (a.low_power != b.low_power || a.camera_lost != b.camera_lost || a.version_mismatch != b.version_mismatch ||
      a.liveview_mismatch != b.liveview_mismatch || a.batch_num_mismatch != b.batch_num_mismatch)
    return false;
  for (uint32_t i = 0; i < GRID_NUM_PROPERTIES; ++i)
    if (a.property_mismatch[i] != b.property_mismatch[i]) return false;
  return true;
}

// Only sets up empty containers, timers, message nodes and the request table. Nothing is attached
// and no statement is prepared before grid_open. A handler assigned after
// grid_install_command_handlers replaces whatever that call put in the same slot.
grid_t::grid_t() {
  array_init(nodes);
  array_init(listeners);
  timer_init(ping_timer);
  timer_init(local_node_timer);
  timer_init(bandwidth_timer);
  msgbuilder_init(builder);
  msgnode_init(node_grid);
  msgnode_init(node_lvevent);
  msgnode_init(node_relayevent);
  msgnode_init(node_networkevent);
  tasklist_init(tasks);
  request_handlers[GRIDMSG_NetworkPing] = grid_handle_ping_request;
  request_handlers[GRIDMSG_Synchronise] = grid_handle_synchronise_request;
  grid_install_command_handlers(*this);
  request_handlers[GRIDMSG_TransferPhoto] = grid_handle_transfer_request;
  request_handlers[GRIDMSG_Backup] = grid_handle_backup_request;
  request_handlers[GRIDMSG_CancelBackup] = grid_handle_cancel_backup_request;
}

// Detaching the message nodes and releasing the statements is left to grid_close, which has to
// come first.
grid_t::~grid_t() {
  grid_batch_close(*this);
  liveview_slots.clear();
  transfers.clear();
  grid_release_removed_nodes(*this);
  // The array holds pointers, so each node is released by hand before array_free drops the array
  // itself.
  for (uint64_t i = 0; i < array_size(nodes); ++i) memory_release(*array_at(nodes, i));
  nodes_by_key.clear();
  array_free(nodes);
  array_free(listeners);
  msgbuilder_free(builder);
  msgnode_free(node_grid);
  msgnode_free(node_lvevent);
  msgnode_free(node_relayevent);
  msgnode_free(node_networkevent);
  tasklist_free(tasks);
  timer_free(ping_timer);
  timer_free(local_node_timer);
  timer_free(bandwidth_timer);
}


// The order matters: the statements are prepared first, since the clean-up below runs them, and
// the local node is opened before the stored nodes are gone through, since that loop compares ids
// with it.
void grid_open(grid_t& grid) {
  // The grid's address becomes the handler's context, so the grid must stay at one place in memory
  // until grid_close detaches the node. The other three nodes get no handler.
  msgnode_attach(grid.node_grid, grid_on_message, &grid);
  msgnode_attach(grid.node_lvevent, nullptr, nullptr);
  msgnode_attach(grid.node_relayevent, nullptr, nullptr);
  msgnode_attach(grid.node_networkevent, nullptr, nullptr);
  SchemaContext schema(true);
  gridstatements_prepare(grid.statements, schema.connection());
  grid_batch_open(grid);
  grid.local_node = grid_open_local_node(grid);
  {
    // The clean-up after the last run is one transaction: it is committed only if keeping the
    // numbers and every prepared write succeeded. An unprepared statement is skipped and does not
    // count as a failure.
    ob::DbTransaction tr = schema.beginTransaction();
    // The rows of photos deleted go: the numbers they took stay given.
    bool ok = grid_keep_numbers_given(grid, tr);
    ob::DbStatement* writes[] = {&grid.statements.mark_cameras_absent, &grid.statements.mark_nodes_disconnected,
                                 &grid.statements.delete_deleted_photos};
    for (ob::DbStatement* statement : writes) {
      if (!statement->isPrepared()) continue;
      DbOperation op = statement->operation();
      // tr.run stands on the left so that it is called even after an earlier failure; with the
      // operands swapped, the first failure would skip the remaining writes.
      ok = tr.run(op) && ok;
    }
    if (ok) tr.commit();
  }
  grid_reset_backups(grid);
  grid_remove_stale_transfer_temps(grid);
  grid_prune_pull_record();
  grid_remove_stale_save_temps(grid);
  for (const auto& [id, address] : schema.findNodeIdsWithAddress()) {
    // The local node's own row is kept whatever its address looks like. local_node may be null, in
    // which case the address alone decides.
    if (grid_node_address_is_valid(address) || (grid.local_node != nullptr && id.value == grid.local_node->nodeId)) {
      grid_add_network_node(grid, address, true);
      continue;
    }
    // A row an older run made from a damaged message: no computer has it.
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "forgetting a stored computer with an invalid address: %s",
               log_cut(address).c_str());
    // Each forgotten row has its own transaction, so one that fails does not undo the others.
    ob::DbTransaction tr = schema.beginTransaction();
    schema.deleteNode(tr, id);
    tr.commit();
  }
}

// Tasks are answered and transfers cancelled while the statements are still prepared and the
// message nodes still attached. Moving the release or the detach further up would take both away
// from that work.
void grid_close(grid_t& grid) {
  grid_batch_close(grid);
  array_t<gridtask_t*>& open = tasklist_tasks(grid.tasks);
  if (!array_is_empty(open)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "discarding %llu GRID tasks",
               static_cast<unsigned long long>(array_size(open)));
    for (uint64_t i = 0; i < array_size(open); ++i) {
      gridtask_t* task = *array_at(open, i);
      // The task is marked as having nothing left to wait for and as failed before it is
      // acknowledged, so the answer reports a failure rather than a task still in progress.
      task->num_pending = 0;
      task->ok = false;
      grid_ack(grid, task);
    }
    // The list is purged only after the loop, which walks it by index through a reference.
    tasklist_purge(grid.tasks);
  }
  grid_cancel_transfers(grid);
  gridstatements_release(grid.statements);
  msgnode_detach(grid.node_grid);
  msgnode_detach(grid.node_lvevent);
  msgnode_detach(grid.node_relayevent);
  msgnode_detach(grid.node_networkevent);
}

// Only the pointer is stored, so the listener has to stay alive until it is removed. Duplicates
// are not checked: a listener added twice is called twice.
void grid_add_listener(grid_t& grid, gridlistener_t* listener) { array_push(grid.listeners, listener); }

// Takes out one entry per call, so a listener added twice needs two removals. An unknown listener
// is ignored.
void grid_remove_listener(grid_t& grid, gridlistener_t* listener) {
  uint64_t index = 0;
  if (array_find(grid.listeners, listener, &index)) array_remove(grid.listeners, index);
}

const gridwarnings_t* grid_warnings(grid_t& grid) { return &grid.warnings; }
const gridsummary_t* grid_network_summary(grid_t& grid) { return &grid.summary; }
const gridoptions_t* grid_options(grid_t& grid) { return &grid.options; }
uint32_t grid_sequence_num(const grid_t& grid) { return grid.sequence_num; }
uint32_t grid_batch_num(const grid_t& grid) { return grid.batch_num; }

// The status is read from the camera's row on each call and not from grid.summary, so the answer
// does not wait for the next tick to recount.
bool grid_camera_is_connected(grid_t& grid, int64_t cameraId) {
  return CameraStatus_is_connected(SchemaContext(true).getCamera(ob::CameraId(cameraId)).status);
}

bool grid_camera_is_attached(grid_t& grid, int64_t cameraId) {
  return CameraStatus_is_attached(SchemaContext(true).getCamera(ob::CameraId(cameraId)).status);
}

// The address also serves as the node key in events about this computer's own cameras and photos;
// while it is empty, those events go out without the key.
void grid_set_local_address(grid_t& grid, const string_t& address, const string_t& endpoint) {
  OB_ASSERT(!string_is_empty(address));
  OB_ASSERT(!string_is_empty(endpoint));
  string_copy(grid.local_address, address);
  string_copy(grid.local_endpoint, endpoint);
}

void grid_set_local_mac_address(grid_t& grid, const string_t& address) {
  string_copy(grid.local_mac_address, address);
}

// Attached by grid_open with the grid as context. The sender is matched against the dst_id of the
// known nodes, and a message from an unknown sender is dropped.
void grid_on_message(msgnode_t& node, const msg_t* msg, void* userctx) {
  if (!OB_ASSERT(userctx != nullptr)) return;
  grid_t& grid = *static_cast<grid_t*>(userctx);
  const uint32_t src = msg_src(msg);
  for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
    gridnode_t* gnode = *array_at(grid.nodes, i);
    // A dst_id of 0 marks a node without a destination. Without that test, a message whose source
    // is 0 would be credited to the first such node.
    if (gnode->dst_id != 0 && gnode->dst_id == src) {
      // The batch is offered the message first; the node handles it only when the batch declines.
      if (!grid_batch_receive(grid, *gnode, msg)) node_receive(*gnode, msg);
      return;
    }
  }
}

// --- the tick -------------------------------------------------------------------

void grid_update_node_counts(grid_t& grid) {
  if (!grid.node_counts_dirty) return;
  // The flag is cleared before the work and not after it, so a change announced while the counts
  // are read or nodes are disconnected sets it again and is counted at the next tick.
  grid.node_counts_dirty = false;
  grid.network_nodes = 0;
  grid.summary.nodes_connected = 0;
  grid.summary.nodes_pending = 0;
  gridstatements_t& st = grid.statements;
  if (st.count_nodes_by_status.isPrepared()) {
    DbOperation op = st.count_nodes_by_status.operation();
    for (;;) {
      ob::Result<DbOperation::State> state = op.step();
      if (!state.isValid() || state.value() != DbOperation::Row) break;
      ob::Result<String> status = op.columnString(0);
      ob::Result<bool> network = op.columnBool(1);
      ob::Result<int> count = op.columnInt(2);
      // A row with an unreadable column is skipped and the rest still count. The totals were
      // zeroed above, so a failed query leaves them low rather than stale.
      if (!status.isValid() || !network.isValid() || !count.isValid()) continue;
      // Added before the status is looked at, so network_nodes takes in nodes of any status. With
      // two Ready and one Pending network nodes it becomes 3, while connected is 2 and pending 1.
      if (network.value()) grid.network_nodes += count.value();
      switch (NodeStatus_from_string(status.value())) {
        case GRIDNODESTATUS_Pending: grid.summary.nodes_pending += count.value(); break;
        case GRIDNODESTATUS_Ready:
        case GRIDNODESTATUS_Busy:
        case GRIDNODESTATUS_Error: grid.summary.nodes_connected += count.value(); break;
        default: break;
      }
    }
  }
  if (st.select_mismatched_nodes.isPrepared()) {
    // The ids are collected first and the inner block ends the operation, so no node is
    // disconnected while the select is still being stepped.
    std::vector<int64_t> ids;
    {
      DbOperation op = st.select_mismatched_nodes.operation();
      op.bindText(1, NetworkMode_to_string(static_cast<GridNetworkMode>(grid.options.network_mode)));
      for (;;) {
        ob::Result<DbOperation::State> state = op.step();
        if (!state.isValid() || state.value() != DbOperation::Row) break;
        if (op.columnInt64(0).isValid()) ids.push_back(op.columnInt64(0).value());
      }
    }
    for (int64_t id : ids) grid_disconnect_node(grid_find_node(grid, id));
  }
}

void grid_update_camera_counts(grid_t& grid) {
  if (!grid.counts_dirty) return;
  // Cleared first for the same reason as in the node counts: announcing lost cameras below sets it
  // again.
  grid.counts_dirty = false;
  grid.summary.cameras_connected = grid.summary.cameras_attached = grid.summary.cameras_lost = 0;
  gridstatements_t& st = grid.statements;
  std::vector<int64_t> lost;
  // The statement both changes rows and returns the ids it changed, so it has to be stepped to its
  // end. The inner block closes the operation before the transaction is committed.
  if (st.mark_cameras_lost.isPrepared()) {
    SchemaContext schema(true);
    ob::DbTransaction tr = schema.beginTransaction();
    {
      DbOperation op = st.mark_cameras_lost.operation();
      for (;;) {
        ob::Result<DbOperation::State> state = op.step();
        if (!state.isValid() || state.value() != DbOperation::Row) break;
        if (op.columnInt64(0).isValid()) lost.push_back(op.columnInt64(0).value());
      }
    }
    tr.commit();
  }
  // With publish_event false this sends nothing and only sets the two dirty flags. A tick that
  // finds lost cameras is therefore followed by another count, which settles once the statement
  // returns no more ids.
  for (int64_t id : lost) grid_publish_camera_updated(grid, id, CAMERAUPDATEFLAG_Status, 0, 0, false);
  if (st.count_cameras_by_status.isPrepared()) {
    DbOperation op = st.count_cameras_by_status.operation();
    for (;;) {
      ob::Result<DbOperation::State> state = op.step();
      if (!state.isValid() || state.value() != DbOperation::Row) break;
      ob::Result<String> status = op.columnString(0);
      ob::Result<int> count = op.columnInt(1);
      if (!status.isValid() || !count.isValid()) continue;
      // Attached includes connected. With two Ready, one Error, one Disconnected and one Lost
      // camera, connected is 3, attached 4 and lost 1.
      switch (CameraStatus_from_string(status.value())) {
        case CAMERASTATUS_Lost: grid.summary.cameras_lost += count.value(); break;
        case CAMERASTATUS_Disconnected: grid.summary.cameras_attached += count.value(); break;
        case CAMERASTATUS_Ready:
        case CAMERASTATUS_Busy:
        case CAMERASTATUS_Error:
          grid.summary.cameras_connected += count.value();
          grid.summary.cameras_attached += count.value();
          break;
        default: break;
      }
    }
  }
}

namespace {

// The first row of a statement, or false when it is unprepared, has no row or
// failed; `read` takes the columns.
template <class F>
bool first_row(ob::DbStatement& statement, F&& read) {
  if (!statement.isPrepared()) return false;
  DbOperation op = statement.operation();
  ob::Result<DbOperation::State> state = op.step();
  if (!state.isValid() || state.value() != DbOperation::Row) return false;
  // The operation ends with this function, so `read` has to copy what it needs and keep no
  // reference to it.
  read(op);
  return true;
}

}  // namespace

void grid_update_warnings(grid_t& grid) {
  // Every input of the warnings lives in the database: each group of flags is
  // read again only once a table it reads has changed. The counts are taken
  // before the reads, so a commit between them shows at the next tick.
  const uint64_t nodes = ob::DbConnection::tableGeneration("nodes");
  const uint64_t cameras = ob::DbConnection::tableGeneration("cameras");
  const uint64_t properties = ob::DbConnection::tableGeneration("camera_properties");
  const int64_t local_node = grid.local_node != nullptr ? grid.local_node->nodeId : 0;
  // The first call reads all groups whatever the generations say; otherwise one that happened to
  // equal the starting value of its stored field would pass for unchanged.
  const bool first = !grid.warnings_read;
  grid.warnings_read = true;

  // Work is done on a copy. Groups that are not read again keep their old flags, and the
  // comparison at the end sees all changes at once, so listeners are called at most once per tick.
  gridwarnings_t w = grid.warnings;
  gridstatements_t& st = grid.statements;
  // The local node's id is an input too: the mismatch count is taken against the version in its
  // row.
  if (first || nodes != grid.warnings_nodes || local_node != grid.warnings_local_node) {
    grid.warnings_nodes = nodes;
    grid.warnings_local_node = local_node;
    w.version_mismatch = false;
    if (grid.local_node != nullptr && st.count_version_mismatch.isPrepared()) {
      ob::NodeRecord row = SchemaContext(true).getNode(ob::NodeId(grid.local_node->nodeId));
      DbOperation op = st.count_version_mismatch.operation();
      op.bindText(1, row.version);
      ob::Result<DbOperation::State> state = op.step();
      if (state.isValid() && state.value() == DbOperation::Row) w.version_mismatch = op.columnInt64(0).value() > 0;
    }
  }
  bool connected_changed = false;
  if (first || cameras != grid.warnings_cameras) {
    grid.warnings_cameras = cameras;
    // The flags are lowered before the queries, so an unprepared or failing statement leaves them
    // off instead of keeping an old warning.
    w.camera_lost = w.low_power = w.liveview_mismatch = w.batch_num_mismatch = false;
    first_row(st.count_lost_and_low_power, [&](DbOperation& op) {
      w.camera_lost = op.columnInt64(0).value() > 0;
      w.low_power = op.columnInt64(1).value() > 0;
    });
    first_row(st.select_camera_mismatches, [&](DbOperation& op) {
      w.liveview_mismatch = op.columnInt64(0).value() > 0;
      w.batch_num_mismatch = op.columnInt64(1).value() > 0;
    });
    // The property comparison spans the connected cameras only: a status
    // change within them (Ready, Busy, Ready in every round) leaves it as it was.
    std::vector<int64_t> connected;
    if (st.select_connected_camera_ids.isPrepared()) {
      DbOperation op = st.select_connected_camera_ids.operation();
      for (;;) {
        ob::Result<DbOperation::State> state = op.step();
        if (!state.isValid() || state.value() != DbOperation::Row) break;
        if (op.columnInt64(0).isValid()) connected.push_back(op.columnInt64(0).value());
      }
    }
    // The lists are compared in order, so the same ids in another order also count as a change and
    // cost one more property query.
    connected_changed = connected != grid.warnings_connected;
    grid.warnings_connected = std::move(connected);
  }
  if ((first || properties != grid.warnings_properties || connected_changed) &&
      st.select_property_mismatches.isPrepared()) {
    grid.warnings_properties = properties;
    for (bool& m : w.property_mismatch) m = false;
    DbOperation op = st.select_property_mismatches.operation();
    for (;;) {
      ob::Result<DbOperation::State> state = op.step();
      if (!state.isValid() || state.value() != DbOperation::Row) break;
      ob::Result<String> name = op.columnString(0);
      if (!name.isValid()) continue;
      const uint32_t type = CameraPropertyType_from_string(name.value());
      // The bound protects the array, which has GRID_NUM_PROPERTIES entries. A name that maps to
      // no valid type is ignored.
      if (CameraPropertyType_is_valid(type) && type < GRID_NUM_PROPERTIES) w.property_mismatch[type] = true;
    }
  }
  if (w == grid.warnings) return;
  // Stored before the listeners are called, because grid_notify_warnings hands them grid.warnings.
  grid.warnings = w;
  grid_notify_warnings(grid);
}

// Compares two summaries, each with its camera-lost warning, and changes nothing. With the warning
// on both times, going from one lost camera to two gives the Cameras and CameraLost bits; going
// from two to one gives Cameras alone.
uint32_t grid_summary_changes(const gridsummary_t& a, bool lost_a, const gridsummary_t& b, bool lost_b) {
  uint32_t bits = 0;
  if (a.cameras_connected != b.cameras_connected || a.cameras_attached != b.cameras_attached ||
      a.cameras_lost != b.cameras_lost)
    bits |= GRIDCHANGE_Cameras;
  if (a.nodes_connected != b.nodes_connected || a.nodes_pending != b.nodes_pending) bits |= GRIDCHANGE_Nodes;
  if (a.transfers_total != b.transfers_total || a.transfers_done != b.transfers_done ||
      a.transfers_failed != b.transfers_failed)
    bits |= GRIDCHANGE_Transfers;
  // Written as "not equal" so that a NaN on either side counts as a change.
  if (!(a.mbps_in == b.mbps_in) || !(a.mbps_out == b.mbps_out)) bits |= GRIDCHANGE_Bandwidth;
  // The alarm is for cameras going missing: a camera coming back lowers the
  // count while the warning may stay on for the others, and is no alarm.
  if ((!lost_a && lost_b) || b.cameras_lost > a.cameras_lost) bits |= GRIDCHANGE_CameraLost;
  return bits;
}

// The smaller number is taken from the larger because the values are unsigned: 10 - 20 would wrap
// to a huge difference.
bool grid_memory_changed(uint64_t stored, uint64_t now) {
  // Small swings are noise: the row (and every peer) hears of 64 KiB and more.
  const uint64_t diff = now > stored ? now - stored : stored - now;
  // The limit itself is still noise: a difference of 65536 bytes gives false, 65537 gives true.
  return diff > 65536;
}

void grid_update_local_node(grid_t& grid) {
  if (grid.local_node == nullptr || grid.local_node->nodeId <= 0) return;
  // The row is read only when there is something to compare with it.
  const bool sample_memory = !timer_update(grid.local_node_timer);
  if (!grid.disk_dirty && !sample_memory) return;
  SchemaContext schema(true);
  ob::NodeRecord row = schema.getNode(ob::NodeId(grid.local_node->nodeId));
  // Leaving here keeps disk_dirty set and the timer unstarted, so a row that cannot be found yet
  // is tried again at the next tick.
  if (!row.id.isValid()) return;
  bool changed = false;
  if (grid.disk_dirty) {
    grid.disk_dirty = false;
    // Zero is also what gets stored when there is no download path or the query fails. The folder
    // is created first so that the query has something to look at.
    uint64_t free_bytes = 0;
    if (!string_is_empty(grid.options.download_path)) {
      file_mkdir(grid.options.download_path);
      if (!platform_free_space(grid.options.download_path.c_str(), &free_bytes)) free_bytes = 0;
    }
    if (free_bytes != row.disk_space) {
      row.disk_space = free_bytes;
      changed = true;
    }
  }
  if (sample_memory) {
    timer_start(grid.local_node_timer, 1, TIMEUNIT_Seconds);
    grid.mem_usage = memory_stats().live_bytes;
    // Compared with the stored row and not with the previous sample, so slow growth adds up: after
    // two steps of 40 KiB the second sample is 80 KiB away from the row and is written.
    if (grid_memory_changed(row.mem_usage, grid.mem_usage)) {
      row.mem_usage = grid.mem_usage;
      changed = true;
    }
  }
  if (!changed) return;
  ob::DbTransaction tr = schema.beginTransaction();
  schema.updateNode(tr, row);
  // Peers hear of the new values only after they are committed, since the event is built from the
  // row read again.
  if (tr.commit()) grid_publish_node_updated(grid, grid.local_node->nodeId, true);
}

// Bytes divided by microseconds give millions of bytes per second: 5,000,000 bytes in 1,000,000
// microseconds is 5.0. The summary is zeroed first, so without nodes it reads 0.
void grid_update_bandwidth(grid_t& grid) {
  grid.summary.mbps_in = grid.summary.mbps_out = 0.0f;
  if (array_is_empty(grid.nodes)) return;
  // Measured since grid_update last started the timer. If no time has passed, the rates stay 0 and
  // nothing is divided by zero.
  const int64_t elapsed = timer_elapsed(grid.bandwidth_timer, TIMEUNIT_Microseconds);
  int64_t total_in = 0, total_out = 0;
  SchemaContext schema(true);
  for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
    gridnode_t* node = *array_at(grid.nodes, i);
    const float in = elapsed > 0 ? static_cast<float>(node->bytes_received) / static_cast<float>(elapsed) : 0.0f;
    const float out = elapsed > 0 ? static_cast<float>(node->bytes_sent) / static_cast<float>(elapsed) : 0.0f;
    total_in += node->bytes_received;
    total_out += node->bytes_sent;
    // The counters restart for every node, also for one without a row, so the next rate covers
    // only the next interval. The totals have to be taken before this.
    node->bytes_received = node->bytes_sent = 0;
    if (node->nodeId <= 0) continue;
    ob::NodeRecord row = schema.getNode(ob::NodeId(node->nodeId));
    if (!row.id.isValid()) continue;
    // Only a changed rate is written, so a node that stays silent causes no commit each second.
    if (float_not_equal(row.mps_in, in) || float_not_equal(row.mps_out, out)) {
      row.mps_in = in;
      row.mps_out = out;
      ob::DbTransaction tr = schema.beginTransaction();
      schema.updateNode(tr, row);
      tr.commit();
    }
  }
  if (elapsed > 0) {
    grid.summary.mbps_in = static_cast<float>(total_in) / static_cast<float>(elapsed);
    grid.summary.mbps_out = static_cast<float>(total_out) / static_cast<float>(elapsed);
  }
}

// The order carries data: the camera counts commit their lost marks before grid_update_warnings
// runs, so the warnings can show them in the same tick.
void grid_update(grid_t& grid) {
  // The tick reads and writes what the records of a batch left behind.
  grid_batch_commit(grid);
  grid_send_kept_photos(grid);
  grid_release_removed_nodes(grid);
  grid_liveview_tick(grid);
  grid_update_node_counts(grid);
  grid_update_camera_counts(grid);
  grid_update_transfers(grid);
  grid_update_backup(grid);
  grid_update_warnings(grid);
  grid_update_local_node(grid);
  grid_expire_requests(grid);
  // False from timer_update means the ping is due. The timer is restarted after the ping, so pings
  // are at least 2 seconds apart, and the exact gap depends on how often the tick runs.
  if (!timer_update(grid.ping_timer)) {
    grid_ping(grid);
    timer_start(grid.ping_timer, 2, TIMEUNIT_Seconds);
  }
  if (!timer_update(grid.bandwidth_timer)) {
    grid_update_bandwidth(grid);
    timer_start(grid.bandwidth_timer, 1, TIMEUNIT_Seconds);
  }
}

bool grid_is_idle(const grid_t& grid) {
  // tasklist_tasks has no const form; nothing is changed.
  auto& tasks = const_cast<grid_t&>(grid).tasks;
  // Zero means no live-view frame has been noted, so it must not enter the subtraction. Otherwise
  // the grid counts as busy until GRID_LIVEVIEW_IDLE_MS have passed since the noted time.
  const bool liveview = grid.liveview_frame_ticks != 0 &&
                        time_ticks() - grid.liveview_frame_ticks < time_to_ticks(GRID_LIVEVIEW_IDLE_MS, TIMEUNIT_Milliseconds);
  return array_is_empty(tasklist_tasks(tasks)) && grid.transfers.empty() && !grid_batch_waiting(grid) && !liveview &&
         grid.kept_photos.empty();
}

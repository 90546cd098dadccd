// Keeping peers in step: the ping round trip, the synchronisation exchange that
// follows when a peer's counter moved, node records, received state records and
// handing the options to the nodes.
#include "grid_command.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_commands.h"

using ob::SchemaContext;

namespace {


// Leaves the calling function with false at the first failed write. It is a bare if, so an else
// placed after it would bind to it.
#define TRY(expr) \
  if (!(expr)) return false

// True also when there is nothing to add, so the callers' TRY stops only on a failed write.
bool node_key_if_local(grid_t& grid, msgbuilder_t& b, int64_t nodeId) {
  if (!grid_is_local_node_id(grid, nodeId) || string_is_empty(grid.local_address)) return true;
  return msgbuilder_add_str(b, GRIDPARAM_NodeKey, grid.local_address);
}

// Writes the answer to a synchronise request in one of two forms. With sync_local it gives this
// computer's own share: its photos, full records of its own cameras and reduced ones of the rest.
// Without it, cameras and photos of all owners are written in full. The receiver walks the same
// arrays in grid_handle_data.
bool write_sync_state(grid_t& grid, msgbuilder_t& b, gridnode_t& node, bool sync_local) {
  SchemaContext schema(true);
  TRY(msgbuilder_add_u32(b, GRIDPARAM_NodeSyncVersion, static_cast<uint32_t>(node.sync_version)));
  TRY(msgbuilder_begin(b, GRIDPARAM_NodeInfo, MSGDATATYPE_Array));
  for (const ob::NodeId& id : schema.findAllNodeIds()) {
    if (grid_find_node(grid, id.value) == nullptr) continue;  // a row no node stands for has nothing to tell
    // Only this computer's node is told in full: every other computer tells
    // its own names and versions in its NodeUpdated.
    TRY(msgbuilder_begin(b, GRIDPARAM_NodeInfo, MSGDATATYPE_Object));
    TRY(grid_write_node_info(grid, b, id.value, grid_is_local_node_id(grid, id.value)));
    TRY(msgbuilder_end(b, nullptr));
  }
  TRY(msgbuilder_end(b, nullptr));
  // In the sync_local form only a Master passes its options on; the other form always carries
  // them.
  if (!sync_local || grid.options.network_mode == GRIDNETWORKMODE_Master) {
    TRY(msgbuilder_begin(b, MSGPARAM_OptionsInfo, MSGDATATYPE_Object));
    TRY(grid.options.write(b, !sync_local));
    TRY(msgbuilder_end(b, nullptr));
  }
  const int64_t local = grid_local_node_id(grid);
  TRY(msgbuilder_begin(b, MSGPARAM_CameraInfo, MSGDATATYPE_Array));
  for (const auto& [camera, status] : schema.findCameraIdsWithStatus()) {
    // Absent cameras are left out of the full form only; the sync_local form still names them.
    if (!sync_local && status == CAMERASTATUS_Absent) continue;
    const int64_t owner = schema.findNodeIdByCameraId(camera).value;
    // The test for a positive owner keeps a camera without an owner from matching a local id that
    // is not valid either.
    const bool mine = owner > 0 && owner == local;
    const bool all = mine || !sync_local;
    TRY(msgbuilder_begin(b, MSGPARAM_CameraInfo, MSGDATATYPE_Object));
    // For another computer's camera, asked with sync_local, only metadata and device info go out
    // and both property masks are 0.
    TRY(grid_write_camera(b, camera.value, all ? GRID_AllCameraFlags : CAMERAUPDATEFLAG_Metadata | CAMERAUPDATEFLAG_DeviceInfo,
                          all ? GRID_AllProperties : 0, all ? GRID_AllProperties : 0));
    TRY(node_key_if_local(grid, b, owner));
    TRY(msgbuilder_end(b, nullptr));
  }
  TRY(msgbuilder_end(b, nullptr));
  // Without a local node there are no photos of its own to select. Both arrays are closed by now,
  // so the message can end here.
  if (sync_local && grid.local_node == nullptr) return true;
  TRY(msgbuilder_begin(b, MSGPARAM_PhotoInfo, MSGDATATYPE_Array));
  const auto photos = sync_local ? schema.findPhotoIdsWithLocationByNodeId(ob::NodeId(local))
                                 : schema.findPhotoIdsWithLocation();
  for (const auto& [photo, location] : photos) {
    if (location == PHOTOLOCATION_Deleted) continue;
    const ob::PhotoRecord p = schema.getPhoto(photo);
    TRY(msgbuilder_begin(b, MSGPARAM_PhotoInfo, MSGDATATYPE_Object));
    TRY(grid_write_photo(grid, b, p));
    TRY(node_key_if_local(grid, b, p.node_id.value));
    TRY(msgbuilder_end(b, nullptr));
  }
  return msgbuilder_end(b, nullptr);
}

}  // namespace

// Echoes the sender's timestamp unchanged, so the sender measures the round trip on its own clock
// alone. The counter sent along lets it notice that it has to synchronise.
bool grid_handle_ping_request(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  int64_t stamp = 0;
  const msgdata_t* root = msg_data(request);
  if (root == nullptr || !msgdata_find_s64(root, nullptr, GRIDPARAM_NetworkTimestamp, stamp)) {
    grid_task_fail(grid, task, "missing NetworkTimestamp"_str);
    return false;
  }
  return grid_answer(grid, request, task, MSGFLAG_Untracked, [&](msgbuilder_t& b) {
    return msgbuilder_add_s64(b, GRIDPARAM_NetworkTimestamp, stamp) &&
           msgbuilder_add_u32(b, GRIDPARAM_NodeSyncVersion, static_cast<uint32_t>(node.sync_version));
  });
}

bool grid_handle_synchronise_request(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  bool sync_local = false;
  if (msg_data(request) != nullptr) msgdata_find_bool(msg_data(request), nullptr, GRIDPARAM_NodeSyncLocal, sync_local);
  // Raised before the state is written, so the answer carries the new value. With 4 before, the
  // reply says 5, the peer stores 5, and later pings that still say 5 start no new exchange.
  node.sync_version += 1;
  return grid_answer(grid, request, task, 0,
                [&](msgbuilder_t& b) { return write_sync_state(grid, b, node, sync_local); });
}

void grid_handle_ping_reply(grid_t& grid, gridnode_t& node, const msg_t* reply) {
  const msgdata_t* root = msg_data(reply);
  if (root == nullptr || msg_is_nack(reply)) return;
  int64_t stamp = 0;
  uint32_t version = 0;
  // The difference is divided by 1000 and truncated: 25400 microseconds become 25 ms.
  if (msgdata_find_s64(root, nullptr, GRIDPARAM_NetworkTimestamp, stamp))
    node.ping_ms = static_cast<uint32_t>((time_now_us() - stamp) / 1000);
  if (msgdata_find_u32(root, nullptr, GRIDPARAM_NodeSyncVersion, version)) node_check_sync(node, version);
}

void grid_handle_synchronise_reply(grid_t& grid, gridnode_t& node, const msg_t* reply) {
  const msgdata_t* root = msg_data(reply);
  if (root == nullptr) {
    // An answer without data still ends the exchange; otherwise node_check_sync would hold back
    // every later one.
    node.sync_pending = false;
    return;
  }
  uint32_t version = 0;
  if (msgdata_find_u32(root, nullptr, GRIDPARAM_NodeSyncVersion, version)) {
    node.synced_version = version;
    node.sync_pending = false;
    grid.node_counts_dirty = true;
  } else if (msg_is_nack(reply)) {
    // A refused exchange may be asked for again at the next ping.
    node.sync_pending = false;
  }
  // Fields that are no records, such as the counter, also pass through here; grid_handle_data
  // returns false for them and the result is not used.
  for (const msgdata_t* child = msgdata_next(root, nullptr); child != nullptr; child = msgdata_next(root, child))
    grid_handle_data(grid, node, child);
  // The photos of that computer not yet pulled are asked for again, also those
  // whose rows this exchange left unchanged: a restart here or there forgot
  // their transfers.
  if (!msg_is_nack(reply)) grid_queue_node_transfers(grid, node);
}

// Compares for difference, not for greater: a peer whose counter fell from 7 to 1 is synchronised
// as well. While an exchange is pending, further ping replies start no second one.
void node_check_sync(gridnode_t& obj, uint32_t version) {
  if (obj.sync_pending || version == obj.synced_version) return;
  grid_synchronise_node(*obj.grid, obj);
}

void grid_synchronise_node(grid_t& grid, gridnode_t& node) {
  if (!node.is_network) return;
  // The caller must have checked that no exchange is pending, as node_check_sync does.
  if (!OB_ASSERT(!node.sync_pending)) return;
  grid.counts_dirty = true;
  grid.node_counts_dirty = true;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "synchronising node: %s", log_cut(node.address).c_str());
  // The builder belongs to the grid and is shared, so the lock is held from the first write until
  // the message is handed to grid_send, and is released whether or not building worked.
  msgbuilder_lock(grid.builder);
  msg_t* msg = nullptr;
  const bool built = grid_msg_begin(grid, grid.builder, GRIDMSG_Synchronise) &&
                     msgbuilder_add_bool(grid.builder, GRIDPARAM_NodeSyncLocal, true) &&
                     grid_msg_end(grid, grid.builder, MSGTYPE_Request, &msg);
  if (built) {
    grid_send(grid, &node, msg);
    // Set only once a message was built, so after a failed build the next ping reply can try
    // again.
    node.sync_pending = true;
  }
  msgbuilder_unlock(grid.builder);
}

bool grid_handle_node_info(grid_t& grid, gridnode_t& source, const msgdata_t* data) {
  String key;
  if (data == nullptr || msgdata_type(data) != MSGDATATYPE_Object || !msgdata_find_str(data, nullptr, GRIDPARAM_NodeKey, key) || string_is_empty(key)) return false;
  String mode_name;
  if (msgdata_find_str(data, nullptr, GRIDPARAM_NodeNetworkMode, mode_name)) {
    const GridNetworkMode mode = NetworkMode_from_string(mode_name);
    if (NetworkMode_is_valid(mode) && grid_mode_accepts(grid, mode)) return grid_update_node_info(grid, key, data);
  }
  // A peer whose mode this computer does not accept is never adopted from hearsay.
  if (!SchemaContext(true).findNodeIdByAddress(key).isValid()) return false;
  return grid_update_node_info(grid, key, data);
}

// Takes a record, or an array of records at any depth, and returns whether something in it was
// recognised as a record.
bool grid_handle_data(grid_t& grid, gridnode_t& node, const msgdata_t* data) {
  if (data == nullptr) return false;
  // An array and the objects in it carry the same field id, as write_sync_state builds them, so
  // arrays must be unwrapped by type before the switch looks at the id.
  if (msgdata_type(data) == MSGDATATYPE_Array) {
    bool handled = false;
    for (const msgdata_t* child = msgdata_next(data, nullptr); child != nullptr; child = msgdata_next(data, child))
      handled = grid_handle_data(grid, node, child) || handled;
    return handled;
  }
  // Every record is an Object; a value of another type under a record's id
  // (possible from a faulty peer) is no record.
  if (msgdata_type(data) != MSGDATATYPE_Object) return false;
  String key;
  switch (msgdata_field(data)) {
    case MSGPARAM_CameraInfo:
      // Without a key there is no row to match, so the record is dropped before the upsert.
      if (!msgdata_find_str(data, nullptr, MSGPARAM_CameraKey, key) || string_is_empty(key)) return false;
      grid_upsert_camera(grid, key, &node, data);
      return true;
    case MSGPARAM_PhotoInfo:
      if (!msgdata_find_str(data, nullptr, MSGPARAM_PhotoKey, key) || string_is_empty(key)) return false;
      grid_upsert_photo(grid, key, &node, data);
      return true;
    // True here means the record type was known, not that the node was taken: the result of
    // grid_handle_node_info is not passed on.
    case GRIDPARAM_NodeInfo: grid_handle_node_info(grid, node, data); return true;
    case MSGPARAM_OptionsInfo: grid_take_options(grid, node, data); return true;
    default: return false;
  }
}

// The registry of grid nodes: records, lookups and the three special nodes.
#include <vector>

#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"
#include "ob/core/core_memory.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using ob::SchemaContext;

namespace {

// Keeps the grid's nodes as objects in memory and ties them to their rows in the database. A node
// is found or made by its key in one function, which the plain, network and local variants call
// with different flags; the row's id then links the object to lookups by id, camera or photo. The
// array of nodes and the hash map hold the same pointers, so a node must enter both. This
// computer's node is stored under the key "local" but also answers to the grid's local address.
// Many of the remaining functions pass a call on to the node after a null check.
constexpr uint32_t kNodeTag = memory_tag("nod");

void node_release(void* data, void*) { node_free(*static_cast<gridnode_t*>(data)); }

gridnode_t* find_by_key(grid_t& grid, const string_t& key) {
  // The map is keyed by hash; a collision falls back to the ordered list.
  auto it = grid.nodes_by_key.find(string_hash(key));
  // The text is compared as well, because two different keys can share a hash and the map holds
  // one node per hash.
  if (it != grid.nodes_by_key.end() && string_compare(it->second->address, key) == 0) return it->second;
  // This scan also runs for a key that is simply unknown, so a miss costs a pass over the whole
  // array.
  for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
    gridnode_t* node = *array_at(grid.nodes, i);
    if (string_compare(node->address, key) == 0) return node;
  }
  return nullptr;
}

}  // namespace

// Returns the existing node as it is: the network and local flags shape only a node made by this
// call. Null means an empty key, nothing found with create off, a network key that is no valid
// address, or no memory; the local address yields whatever local_node holds, which can be null.
gridnode_t* grid_find_or_add_node(grid_t& grid, const string_t& key, bool create, bool network, bool local) {
  if (string_is_empty(key)) return nullptr;
  if (!string_is_empty(grid.local_address) && string_compare(key, grid.local_address) == 0) return grid.local_node;
  if (gridnode_t* found = find_by_key(grid, key)) return found;
  if (!create) return nullptr;
  // A computer is known by its address: any other text (a damaged datagram,
  // a peer's broken record) makes neither a node nor a row.
  if (network && !grid_node_address_is_valid(key)) return nullptr;
  void* block = memory_alloc(sizeof(gridnode_t), alignof(gridnode_t), kNodeTag, 0);
  if (block == nullptr) return nullptr;
  gridnode_t* node = new (block) gridnode_t;
  node_init(*node);
  // Set only after node_init, so the hook never tears down a node that was not initialised.
  memory_set_atfree(block, node_release, nullptr);
  string_copy(node->address, key);
  node->grid = &grid;
  node->is_network = network;
  node->is_local = local;
  array_push(grid.nodes, node);
  // On a hash collision emplace leaves the earlier entry in place; the new node is then reached
  // through the array.
  grid.nodes_by_key.emplace(string_hash(key), node);
  // A node that is neither network nor local is kept in memory without looking up or inserting a
  // row.
  if (network || local) {
    SchemaContext schema(true);
    ob::NodeId id = schema.findNodeIdByAddress(key);
    // A row already stored for this address is reused, so the node keeps its id instead of getting
    // a second row.
    if (!id.isValid()) {
      ob::NodeRecord row;
      row.address = String(key);
      row.is_network = network;
      ob::DbTransaction tr = schema.beginTransaction();
      ob::NodeId made = schema.insertNode(tr, row);
      // The new id is taken only once the commit succeeds; otherwise the node would carry the id
      // of a row that does not exist.
      if (tr.commit()) id = made;
    }
    if (id.isValid()) node->nodeId = id.value;
  }
  return node;
}

// The name goes to the row, not to the node object, and only when the node has a row id. The row
// is read first and changed in one field, so the update carries its other values along.
gridnode_t* grid_add_node(grid_t& grid, const string_t& key, const string_t& name) {
  gridnode_t* node = grid_find_or_add_node(grid, key, true, false, false);
  if (node != nullptr && node->nodeId > 0) {
    SchemaContext schema(true);
    ob::NodeRecord row = schema.getNode(ob::NodeId(node->nodeId));
    if (row.id.isValid()) {
      row.name = String(name);
      ob::DbTransaction tr = schema.beginTransaction();
      schema.updateNode(tr, row);
      tr.commit();
    }
  }
  return node;
}

gridnode_t* grid_add_network_node(grid_t& grid, const string_t& key, bool create) {
  return grid_find_or_add_node(grid, key, create, true, false);
}

// "local" is no IP address; it passes because the address check applies to network nodes alone.
// The start time, version and name are rewritten on each call. A node whose row cannot be read is
// still returned, and the caller has to store it as the grid's local node.
gridnode_t* grid_open_local_node(grid_t& grid) {
  gridnode_t* node = grid_find_or_add_node(grid, String("local"), true, false, true);
  if (node == nullptr) return nullptr;
  if (!OB_ASSERT(node->nodeId > 0)) return node;
  SchemaContext schema(true);
  ob::NodeRecord row = schema.getNode(ob::NodeId(node->nodeId));
  if (!row.id.isValid()) return node;
  row.name = String(grid.options.application_name);
  row.version = String(context_app_version());
  row.platform = "linux";
  row.init_ms = time_now_ms();
  ob::DbTransaction tr = schema.beginTransaction();
  schema.updateNode(tr, row);
  tr.commit();
  return node;
}

// Ids of zero or below are refused first, so a node without a row can't be matched by such an id.
// Only nodes in memory are searched: an id that has just a row gives null.
gridnode_t* grid_find_node(grid_t& grid, int64_t nodeId) {
  if (nodeId <= 0) return nullptr;
  for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
    gridnode_t* node = *array_at(grid.nodes, i);
    if (node->nodeId == nodeId) return node;
  }
  return nullptr;
}

gridnode_t* grid_find_node_by_camera(grid_t& grid, int64_t cameraId) {
  return grid_find_node(grid, SchemaContext(true).findNodeIdByCameraId(ob::CameraId(cameraId)).value);
}

gridnode_t* grid_find_node_by_photo(grid_t& grid, int64_t photoId) {
  return grid_find_node(grid, SchemaContext(true).findNodeIdByPhotoId(ob::PhotoId(photoId)).value);
}

// The local row is stored under "local", so a query by the real local address would miss it; that
// case is answered from memory.
int64_t grid_node_id_by_key(grid_t& grid, const string_t& key) {
  if (grid.local_node != nullptr && !string_is_empty(key) && string_compare(key, grid.local_address) == 0)
    return grid.local_node->nodeId;
  return SchemaContext(true).findNodeIdByAddress(key).value;
}

// The reverse translation: callers get the local address, not the "local" text in the row.
String grid_node_key_by_id(grid_t& grid, int64_t nodeId) {
  if (grid.local_node != nullptr && grid.local_node->nodeId > 0 && nodeId == grid.local_node->nodeId)
    return String(grid.local_address);
  return SchemaContext(true).getNodeAddressById(ob::NodeId(nodeId));
}

gridnode_t* grid_local_node(grid_t& grid) { return grid.local_node; }
int64_t grid_local_node_id(grid_t& grid) { return grid.local_node != nullptr ? grid.local_node->nodeId : -1; }
bool grid_is_local(const gridnode_t* node) { return node != nullptr && node->is_local; }

bool grid_is_local_node_id(grid_t& grid, int64_t nodeId) {
  return grid.local_node != nullptr && nodeId > 0 && grid.local_node->nodeId == nodeId;
}

void grid_attach_node(gridnode_t* node, const string_t& endpoint, uint32_t dst_id, msgsocket_send_fn send,
                      gridnode_detach_fn on_detach, void* connection) {
  if (node != nullptr) node_attach(*node, endpoint, dst_id, send, on_detach, connection);
}
void grid_disconnect_node(gridnode_t* node) {
  if (node != nullptr) node_detach(*node);
}
void grid_discard_node_requests(gridnode_t* node) {
  if (node != nullptr) node_discard_requests(*node);
}
// Drops the connections of the selected peers; the node network attaches them
// again on its next pass, which is how a user forces a fresh session.
void grid_reconnect_nodes(grid_t& grid, const ob::NodeSelection& selection) {
  if (!selection.isValid()) return;
  std::vector<int64_t> ids;
  grid_node_ids(grid, selection, ids);
  for (int64_t id : ids) {
    gridnode_t* node = grid_find_node(grid, id);
    if (node != nullptr) node_disconnect(*node);
  }
}
// Removal goes through the node removal task as a selection of one, so a node without a row id is
// left alone.
void grid_remove_node(grid_t& grid, gridnode_t* node) {
  if (node == nullptr || node->nodeId <= 0) return;
  ob::NodeSelection selection;
  selection.mode = NODESELECTIONMODE_Single;
  selection.nodeId = node->nodeId;
  grid_task_remove_nodes(grid, selection, false);
}

void grid_release_removed_nodes(grid_t& grid) {
  std::vector<gridnode_t*> nodes;
  // The list is emptied before anything is released, so no pointer stays behind to be released
  // twice, and a node added meanwhile waits for the next call.
  nodes.swap(grid.removed_nodes);
  for (gridnode_t* node : nodes) memory_release(node);
}

void grid_set_relay_node(gridnode_t* node) {
  if (node != nullptr) node_set_relay(*node);
}
void grid_set_backup_node(gridnode_t* node) {
  if (node != nullptr) node_set_backup(*node);
}
void grid_set_node_manual(gridnode_t* node) {
  if (node != nullptr) node_set_manual(*node);
}
void grid_reset_node_cameras(gridnode_t* node) {
  if (node != nullptr) node_reset_cameras(*node);
}
bool grid_node_is_unresponsive(gridnode_t* node) { return node != nullptr && node_is_unresponsive(*node); }
bool grid_node_is_answering(gridnode_t* node) { return node != nullptr && node_is_answering(*node); }
bool grid_node_needs_reconnect(gridnode_t* node) { return node != nullptr && node_needs_reconnect(*node); }

// Among the three modes the answer is the same from either end: Master pairs with all, P2P also
// with P2P, and two Slaves or a Slave and a P2P peer refuse each other. An unknown mode of our own
// accepts nobody.
bool grid_mode_accepts(const grid_t& grid, uint8_t peer_mode) {
  switch (grid.options.network_mode) {
    case GRIDNETWORKMODE_P2P: return peer_mode == GRIDNETWORKMODE_P2P || peer_mode == GRIDNETWORKMODE_Master;
    case GRIDNETWORKMODE_Master: return true;
    case GRIDNETWORKMODE_Slave: return peer_mode == GRIDNETWORKMODE_Master;
    default: return false;
  }
}

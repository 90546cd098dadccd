// Grid tasks on nodes: cleaning, removing, renaming and the network mode.
#include <string>
#include <vector>

#include "grid_command.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_memory.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using ob::NodeSelection;
using ob::SchemaContext;

namespace {

void to_nodes(grid_t& grid, uint16_t id, const NodeSelection& s) {
  grid_issue(
      grid, id, [&](msgbuilder_t& b) { return grid_write_node_selection(grid, b, s); },
      [&](msg_t* msg) { grid_send_nodes(grid, s, msg); });
}

// Empties this computer's download folder, which must be a folder a task may
// touch at all.
void purge_download_folder(grid_t& grid) {
  const String& folder = grid.options.download_path;
  if (!grid_folder_is_safe(folder)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "refused to purge download folder: %s", log_cut(folder).c_str());
    return;
  }
  if (!file_exists(folder)) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "download folder is clean: %s", log_cut(folder).c_str());
  } else if (file_delete(folder)) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "all files purged from download folder: %s", log_cut(folder).c_str());
  } else {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to purge files from download folder: %s",
               log_cut(folder).c_str());
  }
}

void run_in_transaction(ob::DbStatement& statement, int64_t id) {
  if (!statement.isPrepared()) return;
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  ob::DbOperation op = statement.operation();
  if (id > 0) op.bindInt64(1, id);
  if (tr.run(op)) tr.commit();
}

void forget_node(grid_t& grid, gridnode_t* node) {
  node_detach(*node);
  bool in_use = false;
  for (gridnode_t** slot : {&grid.handler_requestnode, &grid.handler_replynode, &grid.handler_eventnode}) {
    if (*slot != node) continue;
    *slot = nullptr;
    in_use = true;
  }
  auto it = grid.nodes_by_key.find(string_hash(node->address));
  if (it != grid.nodes_by_key.end() && it->second == node) grid.nodes_by_key.erase(it);
  uint64_t index = 0;
  if (array_find(grid.nodes, node, &index)) array_remove(grid.nodes, index);
  // A node whose own message is being handled stays readable until the tick.
  if (in_use) {
    grid.removed_nodes.push_back(node);
  } else {
    memory_release(node);
  }
}

}  // namespace

bool grid_folder_is_safe(const string_t& folder) {
  const std::string text(string_cstr(folder), string_length(folder));
  if (text.empty() || text[0] != '/') return false;
  bool any = false;
  size_t start = 1;
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    if (part == "." || part == "..") return false;
    if (part.empty() && end != text.size()) return false;  // "//" inside
    if (!part.empty()) any = true;
    start = end + 1;
  }
  return any;
}

void grid_task_clean_nodes(grid_t& grid, const NodeSelection& s) {
  if (!s.isValid()) return;
  grid.disk_dirty = true;
  to_nodes(grid, GRIDMSG_CleanNode, s);
  std::vector<int64_t> ids;
  grid_node_ids(grid, s, ids);
  bool self = false;
  for (int64_t id : ids) {
    gridnode_t* node = grid_find_node(grid, id);
    if (node != nullptr && node->is_local) self = true;
  }
  if (self) {
    // This computer is being cleaned: its files and every row it holds go.
    purge_download_folder(grid);
    run_in_transaction(grid.statements.delete_all_photos, 0);
  } else {
    // Another computer is: only what this computer knows of that computer's
    // photos without holding their files goes.
    for (int64_t id : ids) run_in_transaction(grid.statements.delete_node_unsaved_photos, id);
  }
  grid.counts_dirty = true;
}

void grid_task_remove_nodes(grid_t& grid, const NodeSelection& s, bool send) {
  if (!s.isValid()) return;
  if (send)
    grid_issue(
        grid, GRIDMSG_RemoveNode, [&](msgbuilder_t& b) { return grid_write_node_selection(grid, b, s); },
        [&](msg_t* msg) { grid_broadcast(grid, msg); });
  std::vector<int64_t> ids;
  grid_node_ids(grid, s, ids);
  SchemaContext schema(true);
  for (int64_t id : ids) {
    gridnode_t* node = grid_find_node(grid, id);
    if (node != nullptr && node->is_network) forget_node(grid, node);
    const bool kept = grid_is_local_node_id(grid, id) ||
                      (grid.relay_node != nullptr && grid.relay_node->nodeId == id) ||
                      (grid.backup_node != nullptr && grid.backup_node->nodeId == id);
    if (kept || id <= 0) continue;
    ob::DbTransaction tr = schema.beginTransaction();
    schema.deleteNode(tr, ob::NodeId(id));
    tr.commit();
  }
  grid.node_counts_dirty = true;
}

void grid_task_rename_node(grid_t& grid, int64_t nodeId, const string_t& name) {
  if (!OB_ASSERT(nodeId > 0)) return;
  SchemaContext schema(true);
  ob::NodeRecord row = schema.getNode(ob::NodeId(nodeId));
  if (!row.id.isValid()) return;
  row.name = String(name);
  {
    ob::DbTransaction tr = schema.beginTransaction();
    schema.updateNode(tr, row);
    tr.commit();
  }
  if (grid_is_local_node_id(grid, nodeId)) {
    grid.options.application_name = String(name);
    grid_send_options(grid, true);
  }
  NodeSelection single;
  single.mode = NODESELECTIONMODE_Single;
  single.nodeId = nodeId;
  grid_issue(
      grid, GRIDMSG_RenameNode,
      [&](msgbuilder_t& b) { return grid_write_node_selection(grid, b, single) && msgbuilder_add_str(b, GRIDPARAM_NodeName, name); },
      [&](msg_t* msg) { grid_broadcast(grid, msg); });
  grid_publish_node_updated(grid, nodeId, true);
}

void grid_task_set_network_mode(grid_t& grid, const NodeSelection& s, uint8_t mode) {
  if (!s.isValid() || !NetworkMode_is_valid(static_cast<GridNetworkMode>(mode))) return;
  std::vector<int64_t> ids;
  grid_node_ids(grid, s, ids);
  SchemaContext schema(true);
  for (int64_t id : ids) {
    gridnode_t* node = grid_find_node(grid, id);
    if (node == nullptr) continue;
    ob::NodeRecord row = schema.getNode(ob::NodeId(id));
    if (!row.id.isValid()) continue;
    if (grid_is_local_node_id(grid, id)) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Network, "GRID network mode set to: %s",
                 NetworkMode_to_string(static_cast<GridNetworkMode>(mode)).cstr);
      row.network_mode = static_cast<GridNetworkMode>(mode);
      grid.options.network_mode = mode;
      grid_send_options(grid, true);
    } else if (node->is_network) {
      row.network_mode = static_cast<GridNetworkMode>(mode);
    }
    ob::DbTransaction tr = schema.beginTransaction();
    schema.updateNode(tr, row);
    tr.commit();
  }
  grid_issue(
      grid, GRIDMSG_SetNetworkMode,
      [&](msgbuilder_t& b) {
        return grid_write_node_selection(grid, b, s) &&
               msgbuilder_add_str(b, GRIDPARAM_NodeNetworkMode, NetworkMode_to_string(static_cast<GridNetworkMode>(mode)));
      },
      [&](msg_t* msg) { grid_broadcast(grid, msg); });
  for (int64_t id : ids)
    if (id > 0) grid_publish_node_updated(grid, id, true);
}

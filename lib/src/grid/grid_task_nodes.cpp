// Grid tasks on nodes: cleaning, removing, renaming and the network mode.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "grid_command.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_platform.h"
#include "ob/core/core_stringarray.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/image/image_photofile.h"

using ob::NodeSelection;
using ob::SchemaContext;

namespace {

void to_nodes(grid_t& grid, uint16_t id, const NodeSelection& s) {
  grid_issue(
      grid, id, [&](msgbuilder_t& b) { return grid_write_node_selection(grid, b, s); },
      [&](msg_t* msg) { grid_send_nodes(grid, s, msg); });
}

// `path` is `folder` itself or lies below it (both without trailing "/").
bool same_or_below(const std::string& folder, const std::string& path) {
  if (folder.empty() || path.empty()) return false;
  if (path == folder) return true;
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         (folder == "/" || path[folder.size()] == '/');
}

// The folder as written and as the file system resolves it (links followed).
std::vector<std::string> folder_forms(const std::string& folder) {
  std::vector<std::string> forms;
  if (folder.empty()) return forms;
  std::string text = folder;
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  forms.push_back(text);
  std::error_code ec;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(text, ec);
  if (!ec && !resolved.empty() && resolved.string() != text) forms.push_back(resolved.string());
  return forms;
}

std::string parent_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

// Why the download folder may not be emptied; empty when it may. A folder
// that is, or holds, the program's data folder or the user's home could hold
// anything of the user's or the program's own files.
std::string clean_refusal(const String& download) {
  if (!grid_folder_is_safe(download)) return "the download folder is not an absolute folder";
  const std::string database = SchemaContext::databasePath().c_str();
  const struct {
    const char* what;
    std::string folder;
  } kept[] = {
      {"the data folder", std::string(folder_cstr(context_app_folder()))},
      {"the data folder", parent_of(database)},
      {"the data folder", parent_of(string_cstr(path_string(context_log_path())))},
      {"the home folder", platform_known_folder(0)},
  };
  for (const std::string& mine : folder_forms(download.c_str()))
    for (const auto& k : kept)
      for (const std::string& theirs : folder_forms(k.folder))
        if (same_or_below(mine, theirs)) return std::string("the download folder holds ") + k.what + ": " + theirs;
  return std::string();
}

// Removes the folders between `folder` (kept) and the file that was in
// `path` as long as each is empty: the session and batch folders photos were
// saved into. A link on the way is not a folder of ours and is left.
void remove_empty_parents(const std::string& folder, const std::string& path) {
  for (std::string dir = parent_of(path); dir.size() > folder.size() && same_or_below(folder, dir);
       dir = parent_of(dir)) {
    if (::rmdir(dir.c_str()) != 0) break;  // not empty, a link, or not ours to take
  }
}

struct PhotoFile {
  int64_t id;
  std::string path;
};

// The files this computer's photo rows name: photos saved here, and every
// file a camera of this computer delivered. A Deleted row's file was kept on
// purpose and is the user's now.
std::vector<PhotoFile> photo_files(grid_t& grid) {
  std::vector<PhotoFile> files;
  ob::DbStatement& st = grid.statements.select_local_photo_files;
  if (!st.isPrepared()) return files;
  ob::DbOperation op = st.operation();
  op.bindInt64(1, grid_local_node_id(grid));
  for (;;) {
    ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid() || state.value() != ob::DbOperation::Row) break;
    ob::Result<String> name = op.columnString(0);
    ob::Result<int64_t> id = op.columnInt64(1);
    if (name.isValid() && !name.value().empty() && id.isValid()) files.push_back({id.value(), name.value().c_str()});
  }
  return files;
}

}  // namespace

uint32_t grid_remove_stale_save_temps(grid_t& grid) {
  std::unordered_set<std::string> row_files, folders;
  for (const PhotoFile& f : photo_files(grid)) {
    row_files.insert(f.path);
    const std::string folder = parent_of(f.path);
    if (!folder.empty()) folders.insert(folder);
  }
  uint32_t removed = 0;
  for (const std::string& folder : folders) {
    const String base(folder.c_str());
    Stringarray listed;
    file_list(base, false, listed);
    for (uint64_t i = 0; i < stringarray_size(listed); ++i) {
      std::string target;
      const string_t& path = stringarray_get(listed, i);
      // Named after a file of this computer's rows, beside it: a temporary of
      // one of this program's own saves that a kill cut short.
      if (!grid_save_temp_target(path, target) || row_files.count(target) == 0) continue;
      if (file_delete_inside(base, path) == FILEINSIDE_Removed) {
        ++removed;
        log_printf(LOGLEVEL_Verbose, LOGCATEGORY_Camera, "removed temporary file of an unfinished save: %s",
                   log_cut(path).c_str());
      }
    }
  }
  if (removed > 0)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "removed %u temporary files of unfinished saves", removed);
  return removed;
}

namespace {

// Empties this computer's download folder of what the program put there: the
// files of its photo rows, the temporary files it can show are its own (its
// recorded transfer files, and save temporaries named after a photo file of
// its rows), and the folders made for them once they are empty. Anything else
// in the folder stays; a file is taken only as a regular file whose folder,
// links resolved, lies in the download folder. False, with the reason in
// `error`, when the folder may not be touched at all (`refused`) or a file
// could not be removed (its row's id in `failed`).
bool purge_download_folder(grid_t& grid, String& error, bool& refused, std::unordered_set<int64_t>& failed) {
  refused = false;
  const String& folder = grid.options.download_path;
  const std::string refusal = clean_refusal(folder);
  if (!refusal.empty()) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "refused to clean download folder, %s: %s", refusal.c_str(),
               log_cut(folder).c_str());
    error = String(("refused to clean download folder, " + refusal).c_str());
    refused = true;
    return false;
  }
  if (!file_exists(folder)) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "download folder is clean: %s", log_cut(folder).c_str());
    return true;
  }
  std::string base(folder.c_str());
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  const String base_text(base.c_str());
  std::vector<std::string> removed, not_removed;
  std::unordered_set<std::string> row_files;
  auto take = [&](const std::string& path, int64_t id) {
    switch (file_delete_inside(base_text, String(path.c_str()))) {
      case FILEINSIDE_Removed: removed.push_back(path); break;
      case FILEINSIDE_Missing:
      case FILEINSIDE_Outside: break;  // not in the download folder: not the clean's
      case FILEINSIDE_NotRegular:
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera, "not a regular file, kept: %s",
                   log_cut(path.c_str(), path.size()).c_str());
        break;
      case FILEINSIDE_Failed:
        not_removed.push_back(path);
        if (id > 0) failed.insert(id);
        break;
    }
  };
  for (const PhotoFile& f : photo_files(grid)) {
    row_files.insert(f.path);
    take(f.path, f.id);
  }
  const uint32_t transfer_files = grid_remove_stale_transfer_temps(grid);
  Stringarray listed;
  file_list(base_text, true, listed);
  for (uint64_t i = 0; i < stringarray_size(listed); ++i) {
    std::string target;
    const string_t& path = stringarray_get(listed, i);
    if (grid_save_temp_target(path, target) && row_files.count(target) != 0) take(string_cstr(path), 0);
  }
  for (const std::string& path : removed) remove_empty_parents(base, path);
  Stringarray left;
  file_list(base_text, true, left);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "deleted %zu files of this program from download folder, %llu other files kept",
             removed.size() + transfer_files, static_cast<unsigned long long>(stringarray_size(left)));
  if (!not_removed.empty()) {
    for (const std::string& path : not_removed)
      log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to delete file: %s", log_cut(path.c_str(), path.size()).c_str());
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to purge files from download folder: %s", log_cut(folder).c_str());
    error = String(("failed to delete " + std::to_string(not_removed.size()) +
                    " files from the download folder, their photos kept: " +
                    log_cut(not_removed.front().c_str(), not_removed.front().size()).c_str())
                       .c_str());
    return false;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "all files purged from download folder: %s", log_cut(folder).c_str());
  return true;
}

// Every photo row goes but those in `kept`, in one transaction; the numbers
// the rows took stay given (a start after a crash numbers on after them).
bool delete_photo_rows(grid_t& grid, const std::unordered_set<int64_t>& kept) {
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  if (!grid_keep_numbers_given(grid, tr)) return false;
  if (kept.empty()) {
    if (!grid.statements.delete_all_photos.isPrepared()) return false;
    ob::DbOperation op = grid.statements.delete_all_photos.operation();
    return tr.run(op) && tr.commit();
  }
  std::vector<int64_t> ids;
  if (grid.statements.select_all_photo_ids.isPrepared()) {
    ob::DbOperation op = grid.statements.select_all_photo_ids.operation();
    for (;;) {
      ob::Result<ob::DbOperation::State> state = op.step();
      if (!state.isValid() || state.value() != ob::DbOperation::Row) break;
      if (op.columnInt64(0).isValid()) ids.push_back(op.columnInt64(0).value());
    }
  }
  if (!grid.statements.delete_photo_row.isPrepared()) return false;
  bool ok = true;
  for (int64_t id : ids) {
    if (kept.count(id) != 0) continue;
    ob::DbOperation op = grid.statements.delete_photo_row.operation();
    op.bindInt64(1, id);
    ok = tr.run(op) && ok;
  }
  return ok && tr.commit();
}

// A statement that removes photo rows: the numbers they took stay given.
void remove_photo_rows(grid_t& grid, ob::DbStatement& statement, int64_t id) {
  if (!statement.isPrepared()) return;
  SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  if (!grid_keep_numbers_given(grid, tr)) return;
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

bool camera_busy_here(grid_t& grid) {
  SchemaContext schema(true);
  for (ob::CameraId id : schema.findCameraIdsByNodeId(ob::NodeId(grid_local_node_id(grid))))
    if (schema.getCamera(id).status == CAMERASTATUS_Busy) return true;
  return false;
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

bool grid_task_clean_nodes(grid_t& grid, const NodeSelection& s, String* error) {
  if (!s.isValid()) return false;
  std::vector<int64_t> ids;
  grid_node_ids(grid, s, ids);
  bool self = false;
  for (int64_t id : ids) {
    gridnode_t* node = grid_find_node(grid, id);
    if (node != nullptr && node->is_local) self = true;
  }
  // A camera of this computer busy on a shot or a download is about to save
  // a photo whose row the clean would delete: the clean fails, changing
  // nothing anywhere.
  if (self && camera_busy_here(grid)) {
    if (error != nullptr) *error = "a photo is being saved here: nothing was cleaned"_str;
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "computer not cleaned: a photo is being saved");
    return false;
  }
  // Another computer is cleaned by itself: one selected by name that this
  // request cannot reach (not Ready, or a computer just killed whose
  // connection takes nothing) fails it, sent to no one and changing nothing.
  // A peer's request is not checked again: the computer it came from did.
  const gridnode_t* from = grid.handler_requestnode;
  std::vector<gridnode_t*> others;
  if ((from == nullptr || !from->is_network) && s.mode != NODESELECTIONMODE_All)
    for (int64_t id : ids) {
      gridnode_t* node = grid_find_node(grid, id);
      if (node != nullptr && node->is_network && !grid_is_local_node_id(grid, id)) others.push_back(node);
    }
  int64_t unreached = 0;
  for (gridnode_t* node : others)
    if (!grid_peer_takes_requests(*node)) unreached = node->nodeId;
  if (unreached == 0 && !others.empty()) {
    // The computers cleaned are asked first: the first the request cannot
    // reach fails it before anything is cleaned here.
    grid_issue(
        grid, GRIDMSG_CleanNode, [&](msgbuilder_t& b) { return grid_write_node_selection(grid, b, s); },
        [&](msg_t* msg) {
          for (gridnode_t* node : others)
            if (!grid_send(grid, node, msg)) {
              unreached = node->nodeId;
              return;
            }
          for (int64_t id : ids) {
            gridnode_t* node = grid_find_node(grid, id);
            if (node != nullptr && std::find(others.begin(), others.end(), node) == others.end())
              grid_send(grid, node, msg);
          }
        });
  } else if (unreached == 0) {
    to_nodes(grid, GRIDMSG_CleanNode, s);
  }
  if (unreached != 0) {
    const String why(("nothing was cleaned: the computer is not reachable: " + grid_computer_named(unreached)).c_str());
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "%s", why.c_str());
    if (error != nullptr) *error = why;
    return false;
  }
  grid.disk_dirty = true;
  bool ok = true;
  if (self) {
    // This computer is being cleaned: the files it wrote and the rows it
    // holds go; a folder that may not be cleaned keeps both.
    // A row goes with its file: one whose file could not be deleted stays
    // with it, and the clean fails naming it.
    // Within a request, only once every computer cleaned with it has said it
    // was done: one that fails leaves this computer as it was too.
    auto clean_here = [](grid_t& g, String& reason) {
      bool refused = false;
      std::unordered_set<int64_t> failed;
      bool cleaned = purge_download_folder(g, reason, refused, failed);
      if (!refused && !delete_photo_rows(g, failed)) {
        cleaned = false;
        if (string_is_empty(reason)) reason = "the photo rows could not be deleted";
      }
      g.disk_dirty = true;
      g.counts_dirty = true;
      return cleaned;
    };
    if (!grid_finish_with_task(grid, clean_here)) {
      String reason;
      ok = clean_here(grid, reason);
      if (!ok && error != nullptr) *error = reason;
    }
  } else {
    // Another computer is: only what this computer knows of that computer's
    // photos without holding their files goes, and within a request only once
    // every computer cleaned said it was done (a failure leaves the rows).
    auto forget = [ids](grid_t& g, String&) {
      for (int64_t id : ids) remove_photo_rows(g, g.statements.delete_node_unsaved_photos, id);
      g.counts_dirty = true;
      return true;
    };
    String unused;
    if (!grid_finish_with_task(grid, forget)) forget(grid, unused);
  }
  grid.counts_dirty = true;
  return ok;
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

bool grid_task_rename_node(grid_t& grid, int64_t nodeId, const string_t& name, String* error) {
  if (!OB_ASSERT(nodeId > 0)) return false;
  SchemaContext schema(true);
  ob::NodeRecord row = schema.getNode(ob::NodeId(nodeId));
  if (!row.id.isValid()) return false;
  // A computer's name is its application name, an option of its own that no
  // other computer sets: renamed here, its row would only wait for the
  // computer's next NodeUpdated to take it back.
  if (!grid_is_local_node_id(grid, nodeId)) {
    String reason;
    string_printf(reason, "computer %s is named by its own options, not from another computer",
                  log_cut(row.address).c_str());
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "node not renamed: %s", reason.c_str());
    if (error != nullptr) *error = reason;
    return false;
  }
  row.name = String(name);
  {
    ob::DbTransaction tr = schema.beginTransaction();
    schema.updateNode(tr, row);
    if (!tr.commit()) {
      if (error != nullptr) *error = "the node row could not be written";
      return false;
    }
  }
  grid.options.application_name = String(name);
  grid_send_options(grid, true);
  NodeSelection single;
  single.mode = NODESELECTIONMODE_Single;
  single.nodeId = nodeId;
  // The other computers take the new name from the NodeUpdated announcement;
  // RenameNode only tells them as well, so their answers fail nothing done here.
  grid_issue(
      grid, GRIDMSG_RenameNode,
      [&](msgbuilder_t& b) { return grid_write_node_selection(grid, b, single) && msgbuilder_add_str(b, GRIDPARAM_NodeName, name); },
      [&](msg_t* msg) { grid_broadcast_to_holders(grid, msg, {}); });
  grid_publish_node_updated(grid, nodeId, true);
  return true;
}

void grid_take_node_name(grid_t& grid, int64_t nodeId, const string_t& name) {
  SchemaContext schema(true);
  ob::NodeRecord row = schema.getNode(ob::NodeId(nodeId));
  if (!row.id.isValid() || grid_is_local_node_id(grid, nodeId) || string_eq(row.name, name)) return;
  row.name = String(name);
  ob::DbTransaction tr = schema.beginTransaction();
  schema.updateNode(tr, row);
  if (tr.commit()) grid_publish_node_updated(grid, nodeId, true);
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
      // Only the selected computers' answers count.
      [&](msg_t* msg) { grid_broadcast_to_holders(grid, msg, ids); });
  for (int64_t id : ids)
    if (id > 0) grid_publish_node_updated(grid, id, true);
}

// The options the grid distributes: taken over from the application and handed
// to every node.
#include <string>

#include "grid_photo_file.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_vocab.h"
#include "ob/core/core_platform.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_backup.h"
#include "ob/grid/grid_tasks.h"

using ob::SchemaContext;

namespace {

struct folderoption_t {
  uint16_t id;
  const char* name;
  String gridoptions_t::*field;
};

const folderoption_t kFolderOptions[] = {
    {MSGPARAM_DownloadPath, "DownloadPath", &gridoptions_t::download_path},
    {MSGPARAM_FallbackPath, "FallbackPath", &gridoptions_t::fallback_path},
    {MSGPARAM_BackupPath, "BackupPath", &gridoptions_t::backup_path},
};

}  // namespace

bool grid_folder_option_is_valid(uint16_t id, const string_t& value) {
  if (id != MSGPARAM_DownloadPath && id != MSGPARAM_FallbackPath && id != MSGPARAM_BackupPath) return true;
  if (string_length(value) == 0) return id != MSGPARAM_DownloadPath;  // no fallback or backup folder is a choice
  // Photos are saved, cleaned and deleted below the download and fallback
  // folders: never the root, nor a path whose dots lead elsewhere.
  if (id != MSGPARAM_BackupPath) return grid_folder_is_safe(value);
  return grid_backup_folder_is_valid(value);
}

void grid_keep_valid_folders(gridoptions_t& options, const String (&before)[3]) {
  for (size_t i = 0; i < 3; ++i) {
    const folderoption_t& f = kFolderOptions[i];
    String& value = options.*f.field;
    if (string_eq(value, before[i]) || grid_folder_option_is_valid(f.id, value)) continue;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "option %s: \"%s\" is not an absolute folder, keeping: %s", f.name,
               log_cut(value).c_str(), log_cut(before[i]).c_str());
    value = before[i];
  }
}

namespace {

String normal_folder(const string_t& text) {
  folder_t normal;
  folder_init(normal);
  folder_set(normal, text);
  String out(folder_string(normal));
  folder_free(normal);
  return out;
}

bool same_folder(const String& a, const String& b) {
  return !string_is_empty(a) && !string_is_empty(b) && (string_eq(a, b) || file_is_same(a, b));
}

}  // namespace

String grid_file_in_the_way(const string_t& folder) {
  // A relative folder is refused for what it is, wherever it would lead.
  if (string_length(folder) == 0 || string_cstr(folder)[0] != '/') return String();
  std::string path(string_cstr(folder));
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  while (!path.empty()) {
    fileinfo_t info;
    // A path below a file fails as missing: its parents tell.
    if (file_query(info, String(path.c_str()))) return info.is_dir ? String() : String(path.c_str());
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) break;
    path.resize(slash);
  }
  return String();
}

bool grid_check_folders(grid_t& grid, const String (&folders)[3], const bool (&set)[3], gridfolderclash_t& clash) {
  clash = gridfolderclash_t{};
  String f[3];
  for (size_t i = 0; i < 3; ++i) f[i] = normal_folder(folders[i]);
  for (size_t i = 0; i < 3; ++i) {
    if (!set[i]) continue;
    String file = grid_file_in_the_way(f[i]);
    if (string_is_empty(file)) continue;
    clash.refused = kFolderOptions[i].id;
    clash.folder = file;
    clash.not_folder = true;
    return false;
  }
  const String& backup = f[2];
  if (string_is_empty(backup)) return true;
  for (size_t i = 0; i < 2; ++i) {
    if ((!set[i] && !set[2]) || !same_folder(f[i], backup)) continue;
    clash.refused = set[2] ? kFolderOptions[2].id : kFolderOptions[i].id;
    clash.with = set[2] ? kFolderOptions[i].id : kFolderOptions[2].id;
    clash.folder = f[i];
    return false;
  }
  if (!set[2] || !grid_saved_into(grid, backup, clash.folder)) return true;
  clash.refused = kFolderOptions[2].id;
  return false;
}

void grid_folder_clash_text(const gridfolderclash_t& clash, string_t& out) {
  const auto name = [](uint16_t id) {
    for (const folderoption_t& f : kFolderOptions)
      if (f.id == id) return f.name;
    return "";
  };
  if (clash.not_folder) {
    string_printf(out, "invalid value for %s: not a folder: %s", name(clash.refused), log_cut(clash.folder).c_str());
  } else if (clash.with != 0) {
    string_printf(out, "invalid value for %s: the same folder as %s (links resolved)", name(clash.refused),
                  name(clash.with));
  } else {
    string_printf(out, "invalid value for %s: a folder this computer saved photos into (links resolved): %s",
                  name(clash.refused), log_cut(clash.folder).c_str());
  }
}

bool grid_folder_request_refused(grid_t& grid, const msgdata_t* data, string_t& error) {
  String folders[3];
  grid_folders_of(grid.options, folders);
  bool set[3] = {false, false, false};
  for (size_t i = 0; i < 3; ++i) {
    String value;
    if (data == nullptr || !msgdata_find_str(data, nullptr, kFolderOptions[i].id, value)) continue;
    folders[i] = value;
    set[i] = true;
  }
  gridfolderclash_t clash;
  if (grid_check_folders(grid, folders, set, clash)) return false;
  grid_folder_clash_text(clash, error);
  return true;
}

void grid_folders_of(const gridoptions_t& options, String (&out)[3]) {
  for (size_t i = 0; i < 3; ++i) out[i] = options.*kFolderOptions[i].field;
}

void grid_set_options(grid_t& grid, const gridoptions_t& options) {
  String before[3];
  grid_folders_of(grid.options, before);
  grid.options.assign(options);
  grid_keep_valid_folders(grid.options, before);
  const bool new_folder = string_compare(grid.options.download_path, before[0]) != 0;
  if (new_folder || string_compare(grid.options.fallback_path, before[1]) != 0)
    grid_leave_photo_folders(grid, before[0], before[1]);
  if (new_folder) {
    // Every setter refuses a file; an options file read at the start may
    // still hold one. Photos then go to the fallback folder, as for a folder
    // that cannot be written.
    const String file = grid_file_in_the_way(grid.options.download_path);
    if (!string_is_empty(file))
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Camera,
                 "the download folder cannot be made, %s is not a folder: photos are saved in the fallback folder",
                 log_cut(file).c_str());
    uint64_t free_bytes = 0;
    if (!platform_free_space(grid.options.download_path.c_str(), &free_bytes)) free_bytes = 0;
    if (free_bytes > 0) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "download folder updated (%.2f GB free): %s",
                 static_cast<double>(free_bytes) / static_cast<double>(1ull << 30),
                 log_cut(grid.options.download_path).c_str());
    } else {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Camera, "download folder updated (free space unknown): %s",
                 log_cut(grid.options.download_path).c_str());
    }
    grid.disk_dirty = true;
  }
  grid.options.liveview_consumer = options.liveview_consumer;
  grid.options.transfer_size = options.transfer_size;
  grid.options.max_transfers = options.max_transfers;
  grid.options.network_mode = options.network_mode;
  grid.options.transfer_mode = options.transfer_mode;
  // The application hands the grid its download folder only after grid_open.
  if (new_folder) grid_remove_stale_transfer_temps(grid);
  if (grid.local_node != nullptr && grid.local_node->nodeId > 0) {
    SchemaContext schema(true);
    ob::NodeRecord row = schema.getNode(ob::NodeId(grid.local_node->nodeId));
    if (row.id.isValid()) {
      row.name = options.application_name;
      row.network_mode = static_cast<GridNetworkMode>(options.network_mode);
      row.is_liveview_consumer = options.liveview_consumer;
      ob::DbTransaction tr = schema.beginTransaction();
      schema.updateNode(tr, row);
      if (tr.commit()) grid_publish_node_updated(grid, row.id.value, true);
    }
  }
  // Options set here come from this computer's own user: no listener is told.
  grid_send_options(grid, false);
}

void grid_send_options(grid_t& grid, bool notify) {
  grid.disk_dirty = true;  // the download folder may have moved
  // The local camera service gets the folders as well; every other node only
  // the shared values (and grid_send keeps them from peers unless Master).
  auto send = [&](bool with_paths, gridnode_t* only) {
    msgbuilder_lock(grid.builder);
    msg_t* msg = nullptr;
    if (grid_msg_begin(grid, grid.builder, GRIDMSG_SetOptions) && grid.options.write(grid.builder, with_paths) &&
        grid_msg_end(grid, grid.builder, MSGTYPE_Request, &msg)) {
      if (only != nullptr) {
        grid_send(grid, only, msg);
      } else {
        // The options are this computer's, kept whatever the others say: a
        // Slave that leaves before it answers fails nothing here.
        for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
          gridnode_t* n = *array_at(grid.nodes, i);
          if (n == grid.local_node) continue;
          if (n->is_network) {
            grid_send_aside(grid, n, msg);
          } else {
            grid_send(grid, n, msg);
          }
        }
      }
    }
    msgbuilder_unlock(grid.builder);
  };
  if (grid.local_node != nullptr) send(true, grid.local_node);
  if (grid.network_nodes > 0) send(false, nullptr);
  grid_publish_options_updated(grid, notify);
}

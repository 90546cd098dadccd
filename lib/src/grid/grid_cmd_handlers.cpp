// Received options, numbering, photo and node commands, and the table of every
// request handler. Values from another computer are checked before they reach
// this computer's options, rows or files.
#include "grid_cmd_handlers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "grid_command.h"
#include "ob/core/core_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_path.h"
#include "ob/core/core_stringarray.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid_commands.h"
#include "ob/image/image_photofile.h"

using ob::NodeSelection;
using ob::PhotoSelection;
using ob::SchemaContext;

namespace {

// The tail of the log that a TransferLog reply carries at most.
constexpr uint64_t kLogTail = 8388608;
// Longest part of a saved log's name taken from a peer.
constexpr size_t kMaxNamePart = 64;

// Why a request's photo selection could not be read.
String photo_selection_error(const msgdata_t* root) {
  String error, text;
  if (root == nullptr || !msgdata_find_str(root, nullptr, MSGPARAM_PhotoSelection, text)) {
    grid_handler_missing(error, "PhotoSelection");
    return error;
  }
  switch (PhotoSelectionMode_from_string(text)) {
    case PHOTOSELECTIONMODE_Single:
      if (!msgdata_find_str(root, nullptr, MSGPARAM_PhotoKey, text)) {
        grid_handler_missing(error, "PhotoKey");
      } else {
        grid_handler_error(error, "unknown photo", text);
      }
      break;
    case PHOTOSELECTIONMODE_Multiple: error = "none of the selected photos is known"; break;
    default: grid_handler_error(error, "unknown photo selection", text); break;
  }
  return error;
}

// Why a request's node selection could not be read.
String node_selection_error(const msgdata_t* root) {
  String error, text;
  if (root == nullptr) {
    grid_handler_missing(error, "NodeSelection");
    return error;
  }
  const bool named = msgdata_find_str(root, nullptr, GRIDPARAM_NodeSelection, text);
  switch (named ? NodeSelectionMode_from_string(text) : NODESELECTIONMODE_Single) {
    case NODESELECTIONMODE_Single:
      if (!msgdata_find_str(root, nullptr, GRIDPARAM_NodeKey, text)) {
        grid_handler_missing(error, "NodeKey");
      } else {
        grid_handler_error(error, "unknown node", text);
      }
      break;
    case NODESELECTIONMODE_Multiple: error = "none of the selected nodes is known"; break;
    default: grid_handler_error(error, "unknown node selection", text); break;
  }
  return error;
}

// A command with a photo selection: `issue` reads the other values and issues
// the command, or sets `error` to what was wrong.
template <class Issue>
bool with_photos(grid_t& grid, const msg_t* request, gridtask_t* task, Issue&& issue) {
  const msgdata_t* root = msg_data(request);
  PhotoSelection s;
  String error;
  if (root == nullptr || !grid_read_photo_selection(grid, root, s)) {
    error = photo_selection_error(root);
  } else {
    issue(root, s, error);
  }
  return grid_handler_finish(grid, task, error);
}

template <class Issue>
bool with_nodes(grid_t& grid, const msg_t* request, gridtask_t* task, Issue&& issue) {
  const msgdata_t* root = msg_data(request);
  NodeSelection s;
  String error;
  if (root == nullptr || !grid_read_node_selection(grid, root, s)) {
    error = node_selection_error(root);
  } else {
    issue(root, s, error);
  }
  return grid_handler_finish(grid, task, error);
}

// A photo command for one photo goes to the camera thread that has its camera:
// issued to none (the photo's computer is gone or not reachable), it fails.
// One for several goes to every computer; `several` checks it here.
template <class Issue, class Several>
bool to_photo_cameras(grid_t& grid, const msg_t* request, gridtask_t* task, Issue&& issue, Several&& several) {
  return with_photos(grid, request, task, [&](const msgdata_t* root, const PhotoSelection& s, String& error) {
    const uint32_t parts = task->num_pending;
    issue(s);
    if (s.mode != PHOTOSELECTIONMODE_Single) {
      several(root, s, error);
    } else if (task->num_pending == parts) {
      grid_handler_error(error, "the photo's camera is not reachable",
                         SchemaContext(true).getPhotoUuidById(ob::PhotoId(s.photoId)));
    }
  });
}

// Only a Master hands its options to the other computers.
bool options_accepted_from(const gridnode_t& source) {
  if (!source.is_network) return true;
  return source.nodeId > 0 &&
         SchemaContext(true).getNode(ob::NodeId(source.nodeId)).network_mode == GRIDNETWORKMODE_Master;
}

bool on_set_options(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  const msgdata_t* root = msg_data(request);
  String error;
  if (root == nullptr) {
    error = "missing options";
  } else if (!options_accepted_from(node)) {
    error = "options are taken only from a Master computer";
  } else if (!node.is_network && grid_folder_request_refused(grid, root, error)) {
    // Nothing is taken: a backup there could replace a photo.
  } else {
    grid_take_options(grid, node, root);
  }
  return grid_handler_finish(grid, task, error);
}

// Numbers outside the range the options file keeps would name photos with
// numbers it refuses at the next start.
bool on_set_sequence_num(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  int64_t number = 0;
  String error;
  if (grid_handler_number(error, msg_data(request), MSGPARAM_PhotoSequenceNum, "PhotoSequenceNum",
                          RANGE_MIN_PHOTO_NUMBER, VOCAB_MAX_PHOTO_NUMBER, number))
    grid_set_sequence_num(grid, static_cast<uint32_t>(number));
  return grid_handler_finish(grid, task, error);
}

bool on_set_batch_num(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  int64_t number = 0;
  String error;
  if (grid_handler_number(error, msg_data(request), MSGPARAM_PhotoBatchNum, "PhotoBatchNum", RANGE_MIN_PHOTO_NUMBER,
                          VOCAB_MAX_PHOTO_NUMBER, number))
    grid_set_batch_num(grid, static_cast<uint32_t>(number));
  return grid_handler_finish(grid, task, error);
}

bool on_rename_node(grid_t& grid, gridnode_t& from, const msg_t* request, gridtask_t* task) {
  return with_nodes(grid, request, task, [&](const msgdata_t* root, const NodeSelection& s, String& error) {
    String name;
    if (s.mode != NODESELECTIONMODE_Single) {
      error = "a node is renamed by a Single selection";
      return;
    }
    if (!msgdata_find_str(root, nullptr, GRIDPARAM_NodeName, name)) return grid_handler_missing(error, "NodeName");
    // A computer's name is its application name, an option no other computer
    // sets: a computer may tell only its own new name.
    if (from.is_network) {
      if (s.nodeId == from.nodeId) return grid_take_node_name(grid, s.nodeId, name);
      string_printf(error, "computer %s is named by its own options, not from another computer",
                    log_cut(grid_node_key_by_id(grid, s.nodeId)).c_str());
      return;
    }
    grid_task_rename_node(grid, s.nodeId, name, &error);
  });
}

bool on_rename_photo(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  return with_photos(grid, request, task, [&](const msgdata_t* root, const PhotoSelection& s, String& error) {
    String name;
    if (s.mode != PHOTOSELECTIONMODE_Single) {
      error = "a photo is renamed by a Single selection";
      return;
    }
    if (!msgdata_find_str(root, nullptr, MSGPARAM_PhotoComputedName, name))
      return grid_handler_missing(error, "PhotoComputedName");
    grid_task_rename_photo(grid, s.photoId, name, &error);
  });
}

// A computer that takes requests now: this computer's camera thread while it
// runs, a peer while it is Ready.
bool node_reachable(grid_t& grid, const gridnode_t* node) {
  if (node == nullptr || node->is_relay || node->is_backup) return false;
  if (!node->is_network) return node->dst_id != 0;
  return node->nodeId > 0 && SchemaContext(true).getNode(ob::NodeId(node->nodeId)).status == GRIDNODESTATUS_Ready;
}

// The request of several photos could not reach the photo's computer
// (grid_send_photos): not Ready, or a computer just killed whose connection
// takes nothing.
bool holder_unreached(const grid_t& grid, const ob::PhotoRecord& p) {
  const std::vector<int64_t>& ids = grid.holders_unreached;
  return p.node_id.value > 0 && std::find(ids.begin(), ids.end(), p.node_id.value) != ids.end();
}

// Names up to 8 keys, then how many more.
class PhotoNames {
 public:
  void add(const string_t& key) {
    if (++count_ <= 8) names_.emplace_back(string_cstr(key), string_length(key));
  }
  bool empty() const { return count_ == 0; }
  String list() const {
    std::string list;
    for (const std::string& n : names_) list += (list.empty() ? "" : ", ") + n;
    if (count_ > names_.size()) list += ", and " + std::to_string(count_ - names_.size()) + " more";
    return String(list.c_str());
  }

 private:
  std::vector<std::string> names_;
  size_t count_ = 0;
};

// The photos of a Download of several that no computer holds: neither saved
// on a computer's disk nor on a camera of a computer the request reached (a
// photo deleted, or whose camera or computer is gone), and the keys no photo
// has. The camera threads pass over photos they do not hold, so these are
// named here. All leaves out the photos deleted on purpose.
void photos_not_held(grid_t& grid, const msgdata_t* root, const PhotoSelection& s, String& error) {
  PhotoNames names;
  SchemaContext schema(true);
  if (s.mode == PHOTOSELECTIONMODE_Multiple) {
    Stringarray keys;
    msgdata_find_astr(root, nullptr, MSGPARAM_PhotoKeys, keys);
    for (uint32_t i = 0; i < stringarray_size(keys); ++i)
      if (!schema.findPhotoIdByUuid(stringarray_get(keys, i)).isValid()) names.add(stringarray_get(keys, i));
  }
  std::vector<int64_t> ids;
  grid_photo_ids(grid, s, ids);
  for (int64_t id : ids) {
    const ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(id));
    if (!p.id.isValid() || p.location == PHOTOLOCATION_LocalDisk) continue;
    if (s.mode == PHOTOSELECTIONMODE_All && p.location == PHOTOLOCATION_Deleted) continue;
    if (p.location == PHOTOLOCATION_Camera && node_reachable(grid, grid_find_node(grid, p.node_id.value)) &&
        !holder_unreached(grid, p))
      continue;
    names.add(p.uuid);
  }
  if (!names.empty()) grid_handler_error(error, "not downloaded, no computer holds these photos", names.list());
}

// The photos of a Reshoot of several whose computer the request could not
// reach: the camera threads that were reached pass over them.
void photos_not_reached(grid_t& grid, const PhotoSelection& s, String& error) {
  if (grid.holders_unreached.empty()) return;
  PhotoNames names;
  SchemaContext schema(true);
  std::vector<int64_t> ids;
  grid_photo_ids(grid, s, ids);
  for (int64_t id : ids) {
    const ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(id));
    if (!p.id.isValid() || !holder_unreached(grid, p)) continue;
    if (s.mode == PHOTOSELECTIONMODE_All && p.location == PHOTOLOCATION_Deleted) continue;
    names.add(p.uuid);
  }
  if (!names.empty())
    grid_handler_error(error, "not reshot, the computers that hold these photos are not reachable", names.list());
}

// Checked where the request enters the grid: a peer passing it on has checked.
bool on_download(grid_t& grid, gridnode_t& from, const msg_t* request, gridtask_t* task) {
  grid.holders_unreached.clear();
  return to_photo_cameras(
      grid, request, task, [&](const PhotoSelection& s) { grid_task_download(grid, s); },
      [&](const msgdata_t* root, const PhotoSelection& s, String& error) {
        if (!from.is_network) photos_not_held(grid, root, s, error);
      });
}

bool on_reshoot(grid_t& grid, gridnode_t& from, const msg_t* request, gridtask_t* task) {
  grid.holders_unreached.clear();
  return to_photo_cameras(
      grid, request, task, [&](const PhotoSelection& s) { grid_task_reshoot(grid, s); },
      [&](const msgdata_t*, const PhotoSelection& s, String& error) {
        if (!from.is_network) photos_not_reached(grid, s, error);
      });
}

bool on_delete(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  return with_photos(grid, request, task, [&](const msgdata_t* root, const PhotoSelection& s, String& error) {
    bool files = true;
    msgdata_find_bool(root, nullptr, GRIDPARAM_DeleteFiles, files);
    grid_task_delete_photos(grid, s, files, &error);
  });
}

// A photo deleted here is never pulled: a request naming one fails naming it
// (All passes over the photos deleted on purpose).
bool names_deleted_photo(grid_t& grid, const PhotoSelection& s, String& error) {
  if (s.mode == PHOTOSELECTIONMODE_All) return false;
  std::vector<int64_t> ids;
  grid_photo_ids(grid, s, ids);
  SchemaContext schema(true);
  for (int64_t id : ids) {
    const ob::PhotoRecord p = schema.getPhoto(ob::PhotoId(id));
    if (!p.id.isValid() || p.location != PHOTOLOCATION_Deleted) continue;
    grid_handler_error(error, "the photo is deleted here", p.uuid);
    return true;
  }
  return false;
}

bool on_transfer(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  return with_photos(grid, request, task, [&](const msgdata_t*, const PhotoSelection& s, String& error) {
    if (!names_deleted_photo(grid, s, error)) grid_task_check_transfer(grid, s);
  });
}

bool on_set_photo_rating(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  return with_photos(grid, request, task, [&](const msgdata_t* root, const PhotoSelection& s, String& error) {
    uint32_t rating = 0;
    if (s.mode != PHOTOSELECTIONMODE_Single) {
      error = "a photo is rated by a Single selection";
      return;
    }
    if (!msgdata_find_u32(root, nullptr, MSGPARAM_PhotoRating, rating))
      return grid_handler_missing(error, "PhotoRating");
    grid_task_set_photo_rating(grid, s.photoId, rating, &error);
  });
}

// This computer's own nodes (itself, the API's, the backup's) are never
// forgotten: a request of this computer's that selects only them did nothing.
bool removes_something(grid_t& grid, const NodeSelection& s) {
  std::vector<int64_t> ids;
  grid_node_ids(grid, s, ids);
  return std::any_of(ids.begin(), ids.end(), [&](int64_t id) {
    return id > 0 && !grid_is_local_node_id(grid, id) && (grid.relay_node == nullptr || grid.relay_node->nodeId != id) &&
           (grid.backup_node == nullptr || grid.backup_node->nodeId != id);
  });
}

bool on_remove_node(grid_t& grid, gridnode_t& from, const msg_t* request, gridtask_t* task) {
  return with_nodes(grid, request, task, [&](const msgdata_t*, const NodeSelection& s, String& error) {
    if (!from.is_network && !removes_something(grid, s)) {
      error = "no computer to forget: this computer's own nodes are kept";
      return;
    }
    grid_task_remove_nodes(grid, s, false);
  });
}

bool on_sync_batch_num(grid_t& grid, gridnode_t&, const msg_t*, gridtask_t* task) {
  grid_task_sync_batch_num(grid);
  grid_task_done(grid, task, true);
  return true;
}

bool on_set_network_mode(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  return with_nodes(grid, request, task, [&](const msgdata_t* root, const NodeSelection& s, String& error) {
    String name;
    if (!msgdata_find_str(root, nullptr, GRIDPARAM_NodeNetworkMode, name))
      return grid_handler_missing(error, "NodeNetworkMode");
    const GridNetworkMode mode = NetworkMode_from_string(name);
    if (!NetworkMode_is_valid(mode)) return grid_handler_error(error, "unknown network mode", name);
    grid_task_set_network_mode(grid, s, mode);
  });
}

bool on_clean_node(grid_t& grid, gridnode_t&, const msg_t* request, gridtask_t* task) {
  return with_nodes(grid, request, task,
                    [&](const msgdata_t*, const NodeSelection& s, String& error) { grid_task_clean_nodes(grid, s, &error); });
}

// The last 8 MiB of this computer's log file (all of a smaller one), read
// without the rest of the file.
bool read_log_tail(buffer_t& out) {
  log_flush();
  const path_t& log = context_log_path();
  if (!path_has_text(log)) return false;
  file_t file;
  file_init(file);
  bool ok = false;
  if (file_open_path(file, log, FILEFLAG_Read)) {
    const uint64_t size = file_size(file);
    const uint64_t count = std::min<uint64_t>(size, kLogTail);
    // Read straight into the reply's buffer: megabytes filled with zeros and
    // copied again cost the main thread as much as the read.
    buffer_set_flags(out, out.memory_flags, out.flags | BUFFERFLAG_NoZero);
    uint8_t* bytes = nullptr;
    ok = count > 0 && buffer_lock(out, count, &bytes) &&
         file_read_at(file, size - count, bytes, count) == int64_t(count);
    if (ok) buffer_unlock(out, count);
  }
  file_free(file);
  return ok;
}

// The reply that carries this computer's log, written when its request is
// answered (after the other computers asked with it have sent theirs).
bool write_local_log(grid_t& grid, msgbuilder_t& b, uint32_t, String& why) {
  buffer_t tail;
  buffer_init(tail);
  bool ok = read_log_tail(tail);
  if (!ok) why = "this computer's log could not be read";
  ok = ok && msgbuilder_add_str(b, GRIDPARAM_NodeSelection, NodeSelectionMode_to_string(NODESELECTIONMODE_Single)) &&
       msgbuilder_add_str(b, GRIDPARAM_NodeKey, grid.local_address) &&
       msgbuilder_add_raw(b, GRIDPARAM_TransferData, tail);
  buffer_free(tail);
  return ok;
}

// Asks each of the other computers for its log, under the request's task;
// the keys of those that cannot be asked (gone, not connected).
std::string ask_for_logs(grid_t& grid, const std::vector<int64_t>& ids) {
  std::string unreachable;
  auto note = [&](int64_t id) {
    const ob::NodeRecord row = SchemaContext(true).getNode(ob::NodeId(id));
    const std::string name =
        !string_is_empty(row.address) ? std::string(log_cut(row.address).c_str()) : "node " + std::to_string(id);
    if (!unreachable.empty()) unreachable += ", ";
    unreachable += name;
  };
  for (int64_t id : ids) {
    ob::NodeSelection one;
    one.mode = NODESELECTIONMODE_Single;
    one.nodeId = id;
    bool sent = false;
    gridnode_t* node = grid_find_node(grid, id);
    if (node != nullptr && node->is_network)
      grid_issue(
          grid, GRIDMSG_TransferLog, [&](msgbuilder_t& b) { return grid_write_node_selection(grid, b, one); },
          [&](msg_t* msg) { sent = grid_send(grid, node, msg); });
    if (!sent) note(id);
  }
  return unreachable;
}

bool on_transfer_log(grid_t& grid, gridnode_t& from, const msg_t* request, gridtask_t* task) {
  NodeSelection s;
  if (msg_data(request) == nullptr || !grid_read_node_selection(grid, msg_data(request), s))
    return grid_handler_finish(grid, task, node_selection_error(msg_data(request)));
  std::vector<int64_t> ids, others;
  grid_node_ids(grid, s, ids);
  bool selected = false;
  for (int64_t id : ids) {
    if (grid_is_local_node_id(grid, id))
      selected = true;
    else
      others.push_back(id);
  }
  String error;
  // Asked here, every selected computer's log: the reply waits for the other
  // computers' logs, saved in the data folder as they come, and fails naming
  // any it cannot have. A peer's request that does not name this computer is
  // its sender's to judge; one that does gets this computer's log only.
  if (!from.is_network && !others.empty()) {
    const std::string unreachable = ask_for_logs(grid, others);
    if (!unreachable.empty()) error = String(("no log from computers not reachable: " + unreachable).c_str());
  }
  if (selected) grid.task_replies[task_mapping(task)] = write_local_log;
  return grid_handler_finish(grid, task, error);
}

// One file-name component: separators, colons, spaces and control characters
// become "_", and a part that would still be "." or ".." is changed too.
std::string safe_part(const string_t& text) {
  size_t length = std::min<size_t>(string_length(text), kMaxNamePart);
  // A cut never splits a UTF-8 character.
  if (length < string_length(text))
    while (length > 0 && (static_cast<unsigned char>(string_cstr(text)[length]) & 0xC0) == 0x80) --length;
  std::string out(string_cstr(text), length);
  for (char& c : out) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || c == ' ' || u < 0x20 || u == 0x7f) c = '_';
  }
  if (out == "." || out == "..") out.assign(out.size(), '_');
  return out;
}

}  // namespace

bool grid_take_options(grid_t& grid, gridnode_t& source, const msgdata_t* data) {
  if (data == nullptr || !options_accepted_from(source)) return false;
  bool changed = false;
  if (source.is_network) {
    // The peer's folders and name are taken as if they were ours for the read,
    // so they count as no change, and ours are put back afterwards.
    String* fields[] = {&grid.options.download_path, &grid.options.fallback_path, &grid.options.backup_path,
                        &grid.options.application_name};
    const uint16_t ids[] = {MSGPARAM_DownloadPath, MSGPARAM_FallbackPath, MSGPARAM_BackupPath,
                            MSGPARAM_ApplicationName};
    String saved[4];
    for (int i = 0; i < 4; ++i) {
      saved[i] = *fields[i];
      String theirs;
      if (msgdata_find_str(data, nullptr, ids[i], theirs)) *fields[i] = String(theirs);
    }
    changed = grid.options.readValues(data);
    for (int i = 0; i < 4; ++i) *fields[i] = saved[i];
  } else {
    // Whichever message brings them, this computer's folders pass the one
    // folder check (SetOptions has asked it already, and failed the request).
    String refusal;
    if (grid_folder_request_refused(grid, data, refusal)) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "options not taken, %s", refusal.c_str());
      return false;
    }
    String before[3];
    grid_folders_of(grid.options, before);
    changed = grid.options.readValues(data);
    grid_keep_valid_folders(grid.options, before);
  }
  if (changed && grid.check_options != nullptr) grid.check_options(grid.options);
  if (changed) grid_send_options(grid, true);
  return changed;
}

String grid_log_file_name(const string_t& prefix, const string_t& address, const string_t& name) {
  std::string text = std::string(string_cstr(prefix), string_length(prefix)) + "_log_" + safe_part(address) + "_" +
                     safe_part(name) + ".txt";
  for (char& c : text)
    if (c == ' ' || c == ':' || c == '/' || c == '\\') c = '_';
  return String(text.c_str());
}

String grid_handle_transfer_log_reply(grid_t& grid, gridnode_t& node, const msg_t* reply) {
  // A log is written only when this computer asked the node for it and the
  // request was still waiting: anything else would let a peer write files here
  // at will.
  const msg_t* asked = grid.handler_answered;
  if (asked == nullptr || msg_id(asked) != GRIDMSG_TransferLog) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "dropped a log from node %s that was not asked for",
               log_cut(node.address).c_str());
    return String();
  }
  // A failure reply fails the request by itself, with the node's reason.
  if (msg_is_nack(reply)) return String();
  const msgdata_t* root = msg_data(reply);
  String why;
  string_printf(why, "no log from node %s", log_cut(node.address).c_str());
  NodeSelection s;
  buffer_t data;
  buffer_init(data);
  // The log is the answering node's own: it names no other.
  if (root == nullptr || !grid_read_node_selection(grid, root, s) || s.mode != NODESELECTIONMODE_Single ||
      s.nodeId != node.nodeId || !msgdata_find_raw(root, nullptr, GRIDPARAM_TransferData, data)) {
    buffer_free(data);
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "%s: its reply carries none of its own", why.c_str());
    return why;
  }
  const ob::NodeRecord row = SchemaContext(true).getNode(ob::NodeId(s.nodeId));
  const String file = grid_log_file_name(context_file_prefix(), row.address, row.name);
  path_t path;
  path_init(path);
  path_set_in_folder(path, context_app_folder(), file);
  String folder(folder_string(context_app_folder()));
  const std::string base = std::string(folder.c_str()).substr(
      0, string_length(folder) > 1 && folder.c_str()[string_length(folder) - 1] == '/' ? string_length(folder) - 1
                                                                                        : string_length(folder));
  // The name is one component; the check keeps it so whatever the folder is.
  if (!base.empty() && photo_path_is_under(String(base.c_str()), path_string(path)) &&
      file_save_buffer(path_string(path), data, 0)) {
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "remote node log transferred to: %s", path_cstr(path));
    string_clear(why);
  } else {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to save remote node log file: %s", path_cstr(path));
    string_printf(why, "the log of node %s could not be saved: %s", log_cut(node.address).c_str(),
                  log_cut(path_string(path)).c_str());
  }
  path_free(path);
  buffer_free(data);
  return why;
}

void grid_install_other_handlers(grid_t& grid) {
  const struct {
    uint16_t id;
    gridrequest_fn fn;
  } rows[] = {
      {GRIDMSG_SetOptions, on_set_options},
      {GRIDMSG_SetSequenceNum, on_set_sequence_num},
      {GRIDMSG_SetBatchNum, on_set_batch_num},
      {GRIDMSG_RenameNode, on_rename_node},
      {GRIDMSG_RenamePhoto, on_rename_photo},
      {GRIDMSG_Download, on_download},
      {GRIDMSG_Reshoot, on_reshoot},
      {GRIDMSG_Delete, on_delete},
      {GRIDMSG_RemoveNode, on_remove_node},
      {GRIDMSG_SyncBatchNum, on_sync_batch_num},
      {GRIDMSG_SetNetworkMode, on_set_network_mode},
      {GRIDMSG_CleanNode, on_clean_node},
      {GRIDMSG_TransferLog, on_transfer_log},
      {GRIDMSG_Transfer, on_transfer},
      {GRIDMSG_SetPhotoRating, on_set_photo_rating},
  };
  for (const auto& row : rows) grid_set_request_handler(grid, row.id, row.fn);
}

void grid_install_command_handlers(grid_t& grid) {
  grid_install_camera_handlers(grid);
  grid_install_other_handlers(grid);
}

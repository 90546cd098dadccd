// The backup thread: copies a photo file into the backup folder for every
// Backup request of the grid, one at a time.
#include <string>

#include "ob/app/app_workers.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msg_names.h"
#include "ob/image/image_photofile.h"
#include "thread_common.h"

bool backup_target_path(const string_t& folder, const string_t& computed_name, string_t& out) {
  string_clear(out);
  folder_t base;
  folder_init(base);
  folder_set(base, folder);
  String relative;
  bool ok = folder_has_text(base) && photo_name_sanitize(computed_name, relative);
  if (ok) {
    const std::string joined = path_lexical_join(folder_cstr(base), relative.c_str());
    String target(joined.c_str());
    // The name comes from another computer: whatever it holds, the copy
    // must land inside the backup folder.
    ok = photo_path_is_under(folder_string(base), target);
    if (ok) string_copy(out, target);
  }
  folder_free(base);
  return ok;
}

namespace {

bool copy_photo(const string_t& source, const string_t& folder, const string_t& name, bool overwrite) {
  if (string_length(folder) == 0) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "backup directory not valid: %s", string_cstr(folder));
    return false;
  }
  String target;
  if (!backup_target_path(folder, name, target)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to back up photo, name not valid: %s", string_cstr(name));
    return false;
  }
  folder_t base;
  folder_init(base);
  folder_set(base, folder);
  if (!folder_exists(base)) folder_create(base);
  folder_free(base);
  path_t path;
  path_init(path);
  path_set(path, target);
  if (!folder_exists(path_folder(path))) folder_create(path_folder(path));
  path_free(path);

  if (file_exists(target) && !overwrite) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "skipping backup, photo already exists: %s", target.c_str());
    return false;
  }
  if (!file_copy(target, source)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to back up photo: %s", target.c_str());
    return false;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "photo backed up: %s", target.c_str());
  return true;
}

struct backupworker_t {
  msgbuilder_t builder;
};

void backup_handler(msgnode_t& node, const msg_t* msg, void* userctx) {
  auto& obj = *static_cast<backupworker_t*>(userctx);
  if (msg_type(msg) == MSGTYPE_Request && msg_id(msg) == GRIDMSG_Backup) {
    backup_handle_request(node, obj.builder, msg);
    return;
  }
  worker_refuse(node, msg);
}

}  // namespace

void backup_handle_request(msgnode_t& node, msgbuilder_t& builder, const msg_t* request) {
  const msgdata_t* root = msg_data(request);
  string_t key, file, name, folder;
  bool overwrite = false;
  string_init(key);
  string_init(file);
  string_init(name);
  string_init(folder);
  bool ok = root != nullptr && msgdata_find_str(root, nullptr, MSGPARAM_PhotoKey, key) &&
            msgdata_find_str(root, nullptr, MSGPARAM_PhotoFilename, file) &&
            msgdata_find_str(root, nullptr, MSGPARAM_PhotoComputedName, name) &&
            msgdata_find_str(root, nullptr, MSGPARAM_BackupPath, folder) &&
            msgdata_find_bool(root, nullptr, MSGPARAM_OverwriteBackup, overwrite);
  if (!ok) {
    msgnode_nack(node, request, nullptr);
  } else {
    ok = copy_photo(file, folder, name, overwrite);
    msgbuilder_lock(builder);
    msg_t* reply = nullptr;
    const bool built = msgbuilder_begin(builder, GRIDMSG_Backup, MSGDATATYPE_Object) &&
                       msgbuilder_add_cstr(builder, MSGPARAM_PhotoSelection, "Single") &&
                       msgbuilder_add_str(builder, MSGPARAM_PhotoKey, key) && msgbuilder_end(builder, &reply);
    msgnode_reply(node, request, built ? reply : nullptr, built && ok);
    msgbuilder_unlock(builder);
  }
  string_free(folder);
  string_free(name);
  string_free(file);
  string_free(key);
}

void backup_thread_main(void* startup) {
  auto* start = static_cast<workerstart_t*>(startup);
  if (!OB_ASSERT(start != nullptr) || !OB_ASSERT(start->node != nullptr)) return;
  backupworker_t worker;
  msgbuilder_init(worker.builder);
  msgnode_set_name(msgnode_id(*start->node), String("backupthread"));
  if (msgnode_attach(*start->node, &backup_handler, &worker)) {
    while (true) {
      msg_dispatch(0, TIMEUNIT_Infinite);
      if (msgchannel_is_eom()) break;
    }
    msgnode_detach(*start->node);
  } else {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "backup thread could not attach its node");
  }
  msgbuilder_free(worker.builder);
}

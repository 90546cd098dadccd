// The backup thread: copies a photo file into the backup folder for every
// Backup request of the grid, one at a time.
#include <cerrno>
#include <cstring>
#include <string>

#include "ob/app/app_workers.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg_names.h"
#include "ob/grid/grid_backup.h"
#include "ob/image/image_photofile.h"
#include "thread_common.h"

namespace {

// What a file already at the backup's name holds, against the photo.
enum existing_t : uint8_t {
  EXISTING_Same = 0,       // the photo's bytes: the backup is there
  EXISTING_Cut = 1,        // the start of the photo's bytes only: a copy cut off
  EXISTING_Different = 2,  // anything else (or unreadable)
};

existing_t compare_existing(const string_t& target, const string_t& source) {
  file_t a, b;
  file_init(a);
  file_init(b);
  existing_t result = EXISTING_Different;
  if (file_open(a, target, FILEFLAG_Read) && file_open(b, source, FILEFLAG_Read) && file_size(a) <= file_size(b)) {
    constexpr uint64_t kChunk = 256 * 1024;
    std::string x(kChunk, '\0'), y(kChunk, '\0');
    uint64_t offset = 0;
    bool same = true;
    while (same && offset < file_size(a)) {
      const int64_t n = file_read_at(a, offset, x.data(), kChunk);
      same = n > 0 && file_read_at(b, offset, y.data(), uint64_t(n)) == n && std::memcmp(x.data(), y.data(), size_t(n)) == 0;
      offset += n > 0 ? uint64_t(n) : 0;
    }
    if (same && offset == file_size(a)) result = file_size(a) == file_size(b) ? EXISTING_Same : EXISTING_Cut;
  }
  file_free(b);
  file_free(a);
  return result;
}

// Copies the photo to its name in the backup folder through a temporary file
// (file_copy): a failed copy leaves nothing behind and never touches a backup
// already there. False with the reason in `why`; true with the copy's path in
// `target`.
bool copy_photo(const string_t& source, const string_t& folder, const string_t& name, bool overwrite, String& target,
                String& why) {
  if (!grid_backup_folder_is_valid(folder)) {
    why = (std::string("backup directory not valid, ") + grid_backup_folder_problem(folder)).c_str();
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "backup directory not valid: %s", log_cut(folder).c_str());
    return false;
  }
  if (!grid_backup_target(folder, name, target)) {
    why = "the photo's name is not valid in the backup folder";
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to back up photo, name not valid: %s", log_cut(name).c_str());
    return false;
  }
  fileinfo_t info;
  if (!file_query(info, source) || info.is_dir) {
    why = "the photo's file is missing";
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to back up photo, file missing: %s", log_cut(source).c_str());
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

  const bool existed = file_query(info, target);
  if (existed) {
    // A backup folder that is (or leads to) the photo's own folder holds no
    // second copy: the photo is not backed up.
    if (file_is_same(target, source)) {
      why = "the backup would be the photo's own file (the backup folder leads to the photo's folder)";
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to back up photo, the target is the photo itself: %s",
                 log_cut(target).c_str());
      return false;
    }
    const existing_t existing = info.is_dir ? EXISTING_Different : compare_existing(target, source);
    if (existing == EXISTING_Same) {
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "photo already backed up: %s", log_cut(target).c_str());
      return true;
    }
    // A copy cut off (by an earlier program or a full disk) is no backup: it
    // is replaced whatever the overwrite option says.
    if (existing == EXISTING_Different && !overwrite) {
      // Named: it may be the photo's own earlier backup, kept with the bytes
      // from before a rating.
      string_printf(why, "another file of that name is in the backup folder and overwriting is off: %s",
                    log_cut(target).c_str());
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "skipping backup, photo already exists: %s", log_cut(target).c_str());
      return false;
    }
  }
  errno = 0;
  // A name found free is taken only while it still is: a file that took it
  // meanwhile is not this photo's to replace.
  const FileNew copied = existed ? (file_copy(target, source) ? FILENEW_Done : FILENEW_Failed) : file_copy_new(target, source);
  if (copied == FILENEW_Taken) {
    why = "another file took the backup's name meanwhile";
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to back up photo, %s: %s", why.c_str(), log_cut(target).c_str());
    return false;
  }
  if (copied != FILENEW_Done) {
    const int error = errno;
    string_printf(why, "the copy failed (%s)", std::strerror(error != 0 ? error : EIO));
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to back up photo, %s: %s", why.c_str(), log_cut(target).c_str());
    return false;
  }
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "photo backed up: %s", log_cut(target).c_str());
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
    String why, target, hash;
    ok = copy_photo(file, folder, name, overwrite, target, why);
    // What the copy holds, read back: the grid compares it with the photo's
    // row, whose file may have changed while it was copied.
    fileinfo_t copied;
    if (ok && (!file_query(copied, target) || copied.is_dir || !photo_hash_file(hash, target))) {
      ok = false;
      why = "the copy could not be read back";
      log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "failed to back up photo, %s: %s", why.c_str(),
                 log_cut(target).c_str());
    }
    msgbuilder_lock(builder);
    msg_t* reply = nullptr;
    const bool built = msgbuilder_begin(builder, GRIDMSG_Backup, MSGDATATYPE_Object) &&
                       msgbuilder_add_cstr(builder, MSGPARAM_PhotoSelection, "Single") &&
                       msgbuilder_add_str(builder, MSGPARAM_PhotoKey, key) &&
                       (ok ? msgbuilder_add_u64(builder, MSGPARAM_PhotoFilesize, copied.size) &&
                                 msgbuilder_add_str(builder, MSGPARAM_PhotoHash, hash)
                           : msgbuilder_add_str(builder, GRIDPARAM_ErrorText, why)) &&
                       msgbuilder_end(builder, &reply);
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

// Safe saves: write a temporary file beside the target, flush it to the disk,
// then rename it over the target, so a reader never sees a half-written file
// and a failed save never costs the last good one. A save under a name chosen
// because it was free renames only while the name is still free.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core_file_internal.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_platform.h"

namespace {

enum saveresult_t : uint8_t {
  SAVE_Done = 0,
  SAVE_NoTemporary = 1,  // no temporary file could be made: the target was not touched
  SAVE_Failed = 2,       // the data could not be stored; the target was not written
  SAVE_NotRenamed = 3,   // the temporary file is whole, but the rename over the target was refused
  SAVE_Taken = 4,        // a save under a free name found the name taken: nothing was replaced
};

// How a save ends: over the target (a rewrite), or under the target's name
// only while nothing has it (a name chosen because it was free).
enum savehow_t : uint8_t {
  SAVEHOW_Replace = 0,
  SAVEHOW_New = 1,
};

// A rewrite keeps what the file was: the temporary file is made for the
// target's owner (where the system allows it) with no more than the owner's
// access, and takes the target's mode once it is written. False when the
// temporary file could not be made.
bool make_temp_like(const char* temp, const struct stat& target) {
  const int fd = ::open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (target.st_uid != ::geteuid() || target.st_gid != ::getegid()) (void)::fchown(fd, target.st_uid, target.st_gid);
  ::close(fd);
  return true;
}

// Writes the temporary file (flushed to the disk with `sync`) and gives it the
// target's name: over the target, or only while the name is free. For the
// lenient save a temporary whose rename was refused stays for the caller
// (`temp` names it), and the messages name the fallback that follows;
// otherwise every failure removes the temporary file.
saveresult_t save_atomic(const string_t& target, const void* data, uint64_t count, uint32_t flags, path_t& temp,
                         bool lenient, savehow_t how, bool sync) {
  const char* direct = lenient ? ", fallback to direct save" : "";
  const char* name = string_cstr(target);
  // An append through a temporary file would replace the target with the new
  // bytes alone.
  if (!OB_ASSERT((flags & FILEFLAG_Write) != 0 && (flags & (FILEFLAG_Append | FILEFLAG_Read)) == 0)) return SAVE_Failed;
  path_set_temp_name(temp, target);
  if (!path_has_text(temp)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to get temp filename%s: %s", direct, name);
    return SAVE_NoTemporary;
  }
  struct stat existing {};
  const bool rewrite = how == SAVEHOW_Replace && ::stat(name, &existing) == 0 && S_ISREG(existing.st_mode);
  if (rewrite && !make_temp_like(path_cstr(temp), existing)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to save to temp filename%s: %s", direct, name);
    return SAVE_NoTemporary;
  }
  switch (file_write_result(temp.path, data, count, flags & ~uint32_t(FILEFLAG_Atomic), sync)) {
    case FILEWRITE_NotOpened:
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to save to temp filename%s: %s", direct, name);
      if (rewrite) file_delete(temp.path);
      return SAVE_NoTemporary;
    case FILEWRITE_Failed:
      // The disk took only part of the data (full, over quota, I/O error): a
      // direct write would fail the same way after truncating the target.
      // The partial temporary file goes; the target stays as it was.
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to save to temp filename: %s", name);
      file_delete(temp.path);
      return SAVE_Failed;
    case FILEWRITE_Done:
      break;
  }
  if (rewrite && ::chmod(path_cstr(temp), existing.st_mode & 07777) != 0 && !lenient) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to give the temp file the mode of its target (%s): %s",
               std::strerror(errno), name);
    file_delete(temp.path);
    return SAVE_Failed;
  }
  if (how == SAVEHOW_New) {
    if (!platform_rename_noreplace(path_cstr(temp), name)) {
      const int error = errno;
      file_delete(temp.path);
      if (error == EEXIST) {
        log_printf(LOGLEVEL_Verbose, LOGCATEGORY_File, "name taken meanwhile, nothing replaced: %s", name);
        return SAVE_Taken;
      }
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to rename from temp filename (%s): %s",
                 std::strerror(error), name);
      return SAVE_NotRenamed;
    }
  } else if (!file_rename(temp.path, target)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to rename from temp filename%s: %s",
               lenient ? ", fallback to temp copy" : "", name);
    if (!lenient) file_delete(temp.path);
    return SAVE_NotRenamed;
  }
  // The new name lasts only once the folder is on the disk too; a folder that
  // cannot be flushed leaves the file replaced all the same.
  if (sync && !file_sync_parent(name))
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "saved, but its folder could not be flushed to the disk: %s", name);
  return SAVE_Done;
}

}  // namespace

void path_set_temp_name(path_t& obj, const string_t& target) {
  String uuid;
  string_set_uuid(uuid);
  path_set_format(obj, "%s.%s.tmp", string_cstr(target), string_cstr(uuid));
}

bool file_save_atomic(const string_t& path, const void* data, uint64_t count, uint32_t flags) {
  path_t temp;
  path_init(temp);
  const saveresult_t result = save_atomic(path, data, count, flags, temp, false, SAVEHOW_Replace, true);
  path_free(temp);
  return result == SAVE_Done;
}

FileNew file_save_new(const string_t& path, const void* data, uint64_t count, uint32_t flags) {
  path_t temp;
  path_init(temp);
  const saveresult_t result = save_atomic(path, data, count, flags | FILEFLAG_Write, temp, false, SAVEHOW_New, false);
  path_free(temp);
  return result == SAVE_Done ? FILENEW_Done : (result == SAVE_Taken ? FILENEW_Taken : FILENEW_Failed);
}

bool file_save(const string_t& path, const void* data, uint64_t count, uint32_t flags) {
  flags |= FILEFLAG_Write;
  if ((flags & FILEFLAG_Atomic) == 0) return file_write_result(path, data, count, flags, false) == FILEWRITE_Done;
  path_t temp;
  path_init(temp);
  bool ok = false;
  // The program's own files (caches, settings) are many and cheap to make
  // again: they do not wait for the disk.
  switch (save_atomic(path, data, count, flags, temp, true, SAVEHOW_Replace, false)) {
    case SAVE_Done:
      ok = true;
      break;
    case SAVE_Failed:
    case SAVE_Taken:
      break;
    case SAVE_NoTemporary:
      // A folder that takes no new file (read-only, say) may still let the
      // target itself be written.
      ok = file_write_result(path, data, count, flags & ~uint32_t(FILEFLAG_Atomic), false) == FILEWRITE_Done;
      break;
    case SAVE_NotRenamed:
      // A target that may be written but not replaced (a sticky folder): the
      // whole temporary file is copied over it.
      ok = file_copy_in_place(path, temp.path);
      if (!ok) log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to copy from temp filename: %s", string_cstr(path));
      file_delete(temp.path);
      break;
  }
  path_free(temp);
  return ok;
}

bool file_save_buffer(const string_t& path, const buffer_t& buffer, uint32_t flags) {
  return file_save(path, buffer_data(buffer), buffer_num_bytes(buffer), flags);
}

bool file_save_string(const string_t& path, const string_t& text, uint32_t flags) {
  return file_save(path, string_cstr(text), string_length(text), flags | FILEFLAG_Utf8Bom | FILEFLAG_NoTrailingNul);
}

bool path_save_buffer(const path_t& path, const buffer_t& buffer, uint32_t flags) {
  return file_save_buffer(path.path, buffer, flags);
}

bool path_save_string(const path_t& path, const string_t& text, uint32_t flags) {
  return file_save_string(path.path, text, flags);
}

// Safe saves: write a temporary file beside the target, flush it to the disk,
// then rename it over the target, so a reader never sees a half-written file
// and a failed save never costs the last good one.
#include <cerrno>
#include <cstring>

#include "core_file_internal.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"

namespace {

enum saveresult_t : uint8_t {
  SAVE_Done = 0,
  SAVE_NoTemporary = 1,  // no temporary file could be made: the target was not touched
  SAVE_Failed = 2,       // the data could not be stored; the target was not written
  SAVE_NotRenamed = 3,   // the temporary file is whole, but the rename over the target was refused
};

// Writes and flushes the temporary file and renames it over the target. For
// the lenient save a temporary whose rename was refused stays for the caller
// (`temp` names it), and the messages name the fallback that follows;
// otherwise every failure removes the temporary file.
saveresult_t save_atomic(const string_t& target, const void* data, uint64_t count, uint32_t flags, path_t& temp,
                         bool lenient) {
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
  // Only files that cannot be made again wait for the disk: the program's
  // own files (caches, settings) are many and cheap to make again.
  switch (file_write_result(temp.path, data, count, flags & ~uint32_t(FILEFLAG_Atomic), !lenient)) {
    case FILEWRITE_NotOpened:
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to save to temp filename%s: %s", direct, name);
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
  if (!file_rename(temp.path, target)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to rename from temp filename%s: %s",
               lenient ? ", fallback to temp copy" : "", name);
    if (!lenient) file_delete(temp.path);
    return SAVE_NotRenamed;
  }
  // The new name lasts only once the folder is on the disk too.
  return lenient || file_sync_parent(name) ? SAVE_Done : SAVE_Failed;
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
  const saveresult_t result = save_atomic(path, data, count, flags, temp, false);
  path_free(temp);
  return result == SAVE_Done;
}

bool file_save(const string_t& path, const void* data, uint64_t count, uint32_t flags) {
  flags |= FILEFLAG_Write;
  if ((flags & FILEFLAG_Atomic) == 0) return file_write_result(path, data, count, flags, false) == FILEWRITE_Done;
  path_t temp;
  path_init(temp);
  bool ok = false;
  switch (save_atomic(path, data, count, flags, temp, true)) {
    case SAVE_Done:
      ok = true;
      break;
    case SAVE_Failed:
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

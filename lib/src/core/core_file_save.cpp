// Safe saves: write a temporary file beside the target, then rename it over the
// target, so a reader never sees a half-written file and a failed save never
// costs the last good one.
#include "core_file_internal.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"

namespace {

enum saveresult_t : uint8_t {
  SAVE_Done = 0,
  SAVE_NoTemporary = 1,  // no temporary file could be made: a direct write may still work
  SAVE_Failed = 2,       // the data could not be stored; the target was not written
};

saveresult_t save_atomic(const string_t& target, const void* data, uint64_t count, uint32_t flags) {
  OB_ASSERT(flags & FILEFLAG_Write);
  const char* name = string_cstr(target);
  path_t temp;
  path_init(temp);
  path_set_temp_name(temp, target);
  saveresult_t result = SAVE_Done;

  if (!path_has_text(temp)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to get temp filename, fallback to direct save: %s", name);
    result = SAVE_NoTemporary;
  } else {
    switch (file_write_result(temp.path, data, count, flags)) {
      case FILEWRITE_NotOpened:
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to save to temp filename, fallback to direct save: %s",
                   name);
        result = SAVE_NoTemporary;
        break;
      case FILEWRITE_Failed:
        // The disk took only part of the data (full, over quota, I/O error): a
        // direct write would fail the same way after truncating the target.
        // The partial temporary file goes; the target stays as it was.
        log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to save to temp filename: %s", name);
        file_delete(temp.path);
        result = SAVE_Failed;
        break;
      case FILEWRITE_Done:
        if (!file_rename(temp.path, target)) {
          log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to rename from temp filename, fallback to temp copy: %s",
                     name);
          const bool copied = file_copy(target, temp.path);
          file_delete(temp.path);
          if (!copied) {
            log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to copy from temp filename: %s", name);
            result = SAVE_Failed;
          }
        }
        break;
    }
  }
  path_free(temp);
  return result;
}

}  // namespace

void path_set_temp_name(path_t& obj, const string_t& target) {
  String uuid;
  string_set_uuid(uuid);
  path_set_format(obj, "%s.%s.tmp", string_cstr(target), string_cstr(uuid));
}

bool file_save_atomic(const string_t& path, const void* data, uint64_t count, uint32_t flags) {
  return save_atomic(path, data, count, flags) == SAVE_Done;
}

bool file_save(const string_t& path, const void* data, uint64_t count, uint32_t flags) {
  flags |= FILEFLAG_Write;
  if (flags & FILEFLAG_Atomic) {
    switch (save_atomic(path, data, count, flags)) {
      case SAVE_Done:
        return true;
      case SAVE_Failed:
        return false;
      case SAVE_NoTemporary:
        break;
    }
  }
  return file_write(path, data, count, flags);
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

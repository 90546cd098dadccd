// Status queries, open files, whole-file reads and writes, appends.
#include "ob/core/core_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core_file_internal.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"

namespace {

const uint8_t kBom[3] = {0xEF, 0xBB, 0xBF};

// Seconds truncated toward zero (tv_sec is rounded down for times before 1970).
int64_t stat_seconds(const struct stat& st) {
  int64_t seconds = static_cast<int64_t>(st.st_mtim.tv_sec);
  if (seconds < 0 && st.st_mtim.tv_nsec > 0) seconds += 1;
  return seconds;
}

const char* mode_text(uint32_t flags) {
  if (flags & FILEFLAG_Append) return "ab";
  if (flags & FILEFLAG_Write) return "wb";
  return "rb";
}

// The same modes, with close-on-exec so that started processes never inherit
// the program's files.
const char* open_mode(uint32_t flags) {
  if (flags & FILEFLAG_Append) return "abe";
  if (flags & FILEFLAG_Write) return "wbe";
  return "rbe";
}

// The two targets of a whole-file read: bytes or text.
// The target's storage, or null when it cannot be had (only asked for count > 0).
void* lock_target(buffer_t& out, uint64_t count) {
  uint8_t* bytes = nullptr;
  return buffer_lock(out, count, &bytes) ? bytes : nullptr;
}
void* lock_target(string_t& out, uint64_t count) {
  char* text = nullptr;
  return string_lock(out, count, &text) ? text : nullptr;
}
void unlock_target(buffer_t& out, const void*, uint64_t count) { buffer_unlock(out, count); }
// A text ends at its first zero byte: a string never holds one inside, and a
// file may have anything in it.
void unlock_target(string_t& out, const void* data, uint64_t count) {
  const void* nul = count != 0 ? std::memchr(data, 0, count) : nullptr;
  string_unlock(out, nul != nullptr ? uint64_t(static_cast<const char*>(nul) - static_cast<const char*>(data)) : count);
}

// Reads the whole file into the target. An empty file loads as nothing and
// succeeds; the timestamp is set only on success.
template <typename Target>
bool load_whole(const string_t& path, Target& out, int64_t* timestamp) {
  file_t file;
  if (!file_open(file, path, FILEFLAG_Read)) return false;
  if (file.size == 0) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "file is zero sized: %s", string_cstr(path));
    if (timestamp != nullptr) *timestamp = file.timestamp;
    file_close(file);
    return true;
  }
  void* data = lock_target(out, file.size);
  if (data == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "failed to lock buffer for file load (%llu bytes): %s",
               static_cast<unsigned long long>(file.size), string_cstr(path));
    file_close(file);
    return false;
  }
  errno = 0;
  const size_t read = std::fread(data, 1, file.size, file.fp);
  const int error = errno;
  unlock_target(out, data, read);
  const bool ok = read == file.size;
  if (!ok) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "failed to load file (size mismatch: %llu, expected %llu, err %s): %s",
               static_cast<unsigned long long>(read), static_cast<unsigned long long>(file.size),
               std::strerror(error), string_cstr(path));
  } else if (timestamp != nullptr) {
    *timestamp = file.timestamp;
  }
  file_close(file);
  return ok;
}

}  // namespace

// --- status -------------------------------------------------------------------

void fileinfo_init(fileinfo_t& obj) { obj = fileinfo_t{}; }
void fileinfo_free(fileinfo_t& obj) { obj = fileinfo_t{}; }

bool file_query(fileinfo_t& obj, const string_t& path) {
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_File, "filesys query: %s", string_cstr(path));
  obj = fileinfo_t{};
  struct stat st {};
  if (string_is_empty(path) || stat(string_cstr(path), &st) != 0) return false;
  obj.exists = true;
  obj.is_dir = S_ISDIR(st.st_mode);
  obj.timestamp = stat_seconds(st);
  obj.size = obj.is_dir || st.st_size < 0 ? 0 : static_cast<uint64_t>(st.st_size);
  return true;
}

bool file_exists(const string_t& path) {
  fileinfo_t info;
  return file_query(info, path);
}

bool path_exists(const path_t& path) { return file_exists(path.path); }
bool folder_exists(const folder_t& folder) { return file_exists(folder.text); }

// --- open files ---------------------------------------------------------------

void file_init(file_t& obj) { obj = file_t{}; }

void file_free(file_t& obj) {
  file_close(obj);
  obj = file_t{};
}

bool file_open(file_t& obj, const string_t& path, uint32_t flags) {
  file_close(obj);
  // These concern a whole-file write (file_write, file_save); an open file
  // cannot honour them, so it refuses them rather than ignore them.
  if (!OB_ASSERT((flags & (FILEFLAG_Atomic | FILEFLAG_Utf8Bom | FILEFLAG_NoTrailingNul)) == 0)) return false;
  fileinfo_t info;
  file_query(info, path);
  if (info.is_dir) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "file is actually a directory: %s", string_cstr(path));
    return false;
  }
  if (!info.exists) {
    if (flags & FILEFLAG_Read) {
      log_printf(LOGLEVEL_Verbose, LOGCATEGORY_File, "file does not exist: %s", string_cstr(path));
      return false;
    }
    if (flags & FILEFLAG_CreateFolder) {
      path_t file_path;
      path_init(file_path);
      path_set(file_path, path);
      if (folder_has_text(file_path.folder) && !folder_exists(file_path.folder)) folder_create(file_path.folder);
      path_free(file_path);
    }
  }
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_File, "filesys open (mode %s): %s", mode_text(flags), string_cstr(path));
  FILE* fp = string_is_empty(path) ? nullptr : std::fopen(string_cstr(path), open_mode(flags));
  if (fp == nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "failed to open file: %s", string_cstr(path));
    return false;
  }
  obj.fp = fp;
  obj.size = info.size;
  obj.timestamp = info.timestamp;
  obj.flags = flags;
  return true;
}

bool file_open_path(file_t& obj, const path_t& path, uint32_t flags) { return file_open(obj, path.path, flags); }

bool file_close(file_t& obj) {
  bool ok = true;
  if (obj.fp != nullptr) {
    ok = std::fflush(obj.fp) == 0;
    ok = std::fclose(obj.fp) == 0 && ok;
  }
  obj.fp = nullptr;
  obj.size = 0;
  obj.timestamp = 0;
  return ok;
}

FILE* file_fp(const file_t& obj) {
  OB_ASSERT(obj.fp != nullptr);
  return obj.fp;
}

uint64_t file_size(const file_t& obj) {
  OB_ASSERT(obj.fp != nullptr);
  return obj.size;
}

int64_t file_time(const file_t& obj) {
  OB_ASSERT(obj.fp != nullptr);
  return obj.timestamp;
}

int64_t file_read_at(const file_t& obj, uint64_t offset, void* data, uint64_t count) {
  if (!OB_ASSERT(obj.fp != nullptr)) return -1;
  const int fd = fileno(obj.fp);
  uint8_t* out = static_cast<uint8_t*>(data);
  uint64_t done = 0;
  while (done < count) {
    // One call reads at most about 2 GiB on Linux: larger counts take several.
    const ssize_t n = pread(fd, out + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "failed to read file at offset %llu (err %s)",
                 static_cast<unsigned long long>(offset + done), std::strerror(errno));
      return -1;
    }
    if (n == 0) break;
    done += static_cast<uint64_t>(n);
  }
  return static_cast<int64_t>(done);
}

// --- whole files --------------------------------------------------------------

bool file_load(const string_t& path, buffer_t& out, int64_t* timestamp) { return load_whole(path, out, timestamp); }

bool file_load_text(const string_t& path, string_t& out, int64_t* timestamp) {
  return load_whole(path, out, timestamp);
}

filewrite_t file_write_result(const string_t& path, const void* data, uint64_t count, uint32_t flags, bool sync) {
  OB_ASSERT((flags & (FILEFLAG_Read | FILEFLAG_Atomic)) == 0);
  file_t file;
  if (!file_open(file, path, flags & (FILEFLAG_Write | FILEFLAG_Append | FILEFLAG_CreateFolder))) {
    return FILEWRITE_NotOpened;
  }

  if ((flags & FILEFLAG_Utf8Bom) && std::fwrite(kBom, 1, sizeof kBom, file.fp) != sizeof kBom) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "failed to write utf-8 BOM to file (err %s): %s",
               std::strerror(errno), string_cstr(path));
  }
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  if ((flags & FILEFLAG_NoTrailingNul) && count > 0 && bytes[count - 1] == 0) --count;

  bool ok = true;
  if (count > 0) {
    const size_t written = std::fwrite(bytes, 1, count, file.fp);
    if (written != count) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "failed to save file (size mismatch: %llu, expected %llu, err %s): %s",
                 static_cast<unsigned long long>(written), static_cast<unsigned long long>(count),
                 std::strerror(errno), string_cstr(path));
      ok = false;
    }
  }
  // fwrite only fills the stream's buffer: a full disk or an I/O error often
  // shows first when the buffer goes out, at the flush or the close. A file cut
  // short there must not count as saved.
  if (ok && (std::fflush(file.fp) != 0 || std::ferror(file.fp) != 0)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "failed to save file (flush error, err %s): %s", std::strerror(errno),
               string_cstr(path));
    ok = false;
  }
  // The close only hands the bytes to the system: a file that must outlast a
  // crash or a power cut is on the disk before its name points at it.
  if (ok && sync && ::fsync(fileno(file.fp)) != 0) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "failed to save file (sync error, err %s): %s", std::strerror(errno),
               string_cstr(path));
    ok = false;
  }
  errno = 0;
  if (!file_close(file) && ok) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "failed to save file (close error, err %s): %s", std::strerror(errno),
               string_cstr(path));
    ok = false;
  }
  return ok ? FILEWRITE_Done : FILEWRITE_Failed;
}

bool file_write(const string_t& path, const void* data, uint64_t count, uint32_t flags) {
  if (flags & FILEFLAG_Atomic) return file_save_atomic(path, data, count, flags | FILEFLAG_Write);
  return file_write_result(path, data, count, flags, false) == FILEWRITE_Done;
}

bool file_append(const string_t& destination, const string_t& source) {
  buffer_t bytes;
  buffer_init(bytes);
  bool ok = file_load(source, bytes, nullptr);
  if (ok && buffer_has_data(bytes)) {
    ok = file_write(destination, buffer_data(bytes), buffer_num_bytes(bytes), FILEFLAG_Append);
  }
  buffer_free(bytes);
  return ok;
}

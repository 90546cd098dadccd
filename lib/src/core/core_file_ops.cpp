// Copy, rename, delete, create folders, free space and the working folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <filesystem>
#include <system_error>

#include "core_file_internal.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_platform.h"

namespace {

// The texts of operating-system errors: "<what>: system : <code> (<text>)".
void log_system_error(const char* what, int error) {
  log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "%s: %s : %d (%s)", what, "system", error, std::strerror(error));
}

// Opens a regular file to copy from; errno tells a failure.
int open_source(const char* source, struct stat& from) {
  const int in = ::open(source, O_RDONLY | O_CLOEXEC);
  if (in < 0) return -1;
  if (::fstat(in, &from) != 0 || !S_ISREG(from.st_mode)) {
    const int error = S_ISDIR(from.st_mode) ? EISDIR : (S_ISREG(from.st_mode) ? errno : EINVAL);
    ::close(in);
    errno = error;
    return -1;
  }
  return in;
}

// Copies every byte of `in` to `out` and checks that `out` holds exactly the
// source's size; with `sync` the bytes reach the disk before the close. The
// descriptor `out` is closed either way; errno tells a failure.
bool copy_all(int in, int out, const struct stat& from, bool sync) {
  bool ok = platform_copy_fd(in, out);
  int error = ok ? 0 : errno;
  struct stat written {};
  if (ok && (::fstat(out, &written) != 0 || written.st_size != from.st_size)) {
    ok = false;
    error = errno != 0 ? errno : EIO;
  }
  if (ok && sync && ::fsync(out) != 0) {
    ok = false;
    error = errno;
  }
  // A full disk may show only at the close.
  if (::close(out) != 0 && ok) {
    ok = false;
    error = errno;
  }
  errno = error;
  return ok;
}

// Copies a regular file into a fresh temporary file beside the destination,
// flushes it to the disk and gives it the destination's name (over the
// destination with `replace`, else only while the name is free: EEXIST when it
// is taken), then flushes the folder: the destination is either as it was or
// the whole copy. A failure removes the temporary file; errno tells it. A
// folder that cannot be flushed after the rename leaves the copy done, with a
// warning.
bool copy_bytes(const char* destination, const char* source, bool replace) {
  struct stat from {};
  const int in = open_source(source, from);
  if (in < 0) return false;
  // Copying a file onto itself is refused: there is nothing to copy.
  struct stat to {};
  if (::stat(destination, &to) == 0 && to.st_dev == from.st_dev && to.st_ino == from.st_ino) {
    ::close(in);
    errno = EINVAL;
    return false;
  }
  path_t temp;
  path_init(temp);
  path_set_temp_name(temp, String(destination));
  const int out = path_has_text(temp) ? ::open(path_cstr(temp), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                               from.st_mode & 0777)
                                      : -1;
  bool ok = out >= 0;
  int error = ok ? 0 : errno;
  if (ok) {
    ok = copy_all(in, out, from, true) && (replace ? ::rename(path_cstr(temp), destination) == 0
                                                   : platform_rename_noreplace(path_cstr(temp), destination));
    error = ok ? 0 : errno;
    if (!ok) ::unlink(path_cstr(temp));
  }
  ::close(in);
  path_free(temp);
  if (ok && !file_sync_parent(destination))
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "copied, but its folder could not be flushed to the disk: %s",
               destination);
  errno = error;
  return ok;
}

}  // namespace

// --- copy and rename ----------------------------------------------------------

bool file_copy(const string_t& destination, const string_t& source) {
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_File, "filesys copy: %s -> %s", string_cstr(source), string_cstr(destination));
  if (string_is_empty(destination) || string_is_empty(source)) {
    log_system_error("file copy error", ENOENT);
    return false;
  }
  if (!copy_bytes(string_cstr(destination), string_cstr(source), true)) {
    log_system_error("file copy error", errno);
    return false;
  }
  return true;
}

FileNew file_copy_new(const string_t& destination, const string_t& source) {
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_File, "filesys copy: %s -> %s", string_cstr(source), string_cstr(destination));
  if (string_is_empty(destination) || string_is_empty(source)) {
    log_system_error("file copy error", ENOENT);
    return FILENEW_Failed;
  }
  if (copy_bytes(string_cstr(destination), string_cstr(source), false)) return FILENEW_Done;
  if (errno == EEXIST) return FILENEW_Taken;
  log_system_error("file copy error", errno);
  return FILENEW_Failed;
}

bool file_copy_in_place(const string_t& destination, const string_t& source) {
  struct stat from {};
  const int in = string_is_empty(source) ? -1 : open_source(string_cstr(source), from);
  if (in < 0) return false;
  const int out = string_is_empty(destination)
                      ? -1
                      : ::open(string_cstr(destination), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, from.st_mode & 0777);
  const bool ok = out >= 0 && copy_all(in, out, from, true);
  const int error = errno;
  ::close(in);
  if (!ok) log_system_error("file copy error", error);
  return ok;
}

bool file_sync_parent(const char* path) {
  if (platform_sync_parent(path)) return true;
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "folder sync error: %s : %d (%s)", "system", errno,
             std::strerror(errno));
  return false;
}

bool file_flush(const string_t& path) {
  const int fd = string_is_empty(path) ? -1 : ::open(string_cstr(path), O_RDONLY | O_CLOEXEC);
  bool ok = fd >= 0 && ::fsync(fd) == 0;
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (!ok) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_File, "file sync error: %s : %d (%s): %s", "system", error,
               std::strerror(error), string_cstr(path));
    return false;
  }
  return file_sync_parent(string_cstr(path));
}

bool path_copy_file(const path_t& destination, const path_t& source) {
  return file_copy(destination.path, source.path);
}

bool file_rename(const string_t& from, const string_t& to) {
  if (!file_exists(from)) return false;
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_File, "filesys rename: %s -> %s", string_cstr(from), string_cstr(to));
  if (string_is_empty(to) || !platform_rename(string_cstr(from), string_cstr(to))) {
    log_system_error("file rename error", string_is_empty(to) ? ENOENT : errno);
    return false;
  }
  return true;
}

FileNew file_rename_new(const string_t& from, const string_t& to) {
  if (!file_exists(from)) return FILENEW_Failed;
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_File, "filesys rename: %s -> %s", string_cstr(from), string_cstr(to));
  if (!string_is_empty(to) && platform_rename_noreplace(string_cstr(from), string_cstr(to))) return FILENEW_Done;
  const int error = string_is_empty(to) ? ENOENT : errno;
  if (error == EEXIST) return FILENEW_Taken;
  log_system_error("file rename error", error);
  return FILENEW_Failed;
}

bool path_rename(const path_t& from, const path_t& to) { return file_rename(from.path, to.path); }
bool folder_rename(const folder_t& from, const folder_t& to) { return file_rename(from.text, to.text); }

// --- delete -------------------------------------------------------------------

bool file_delete(const string_t& path) {
  const char* name = string_cstr(path);
  struct stat st {};
  if (string_is_empty(path) || ::lstat(name, &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "file remove error: refused to delete a folder as a file: %s", name);
    return false;
  }
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_File, "filesys delete: %s", name);
  if (::unlink(name) != 0) {
    log_system_error("file remove error", errno);
    return false;
  }
  return true;
}

bool path_delete(const path_t& path) { return file_delete(path.path); }

bool folder_delete(const folder_t& folder) {
  const char* name = folder_cstr(folder);
  struct stat st {};
  if (!folder_has_text(folder) || ::lstat(name, &st) != 0) return false;
  log_printf(LOGLEVEL_Trace, LOGCATEGORY_File, "filesys delete dir: %s", name);
  // A link to a folder is removed itself; what it points at stays.
  if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
    if (::unlink(name) != 0) {
      log_system_error("file remove error", errno);
      return false;
    }
    return true;
  }
  if (::rmdir(name) == 0) return true;
  if (errno != ENOTEMPTY && errno != EEXIST) {
    log_system_error("file remove error", errno);
    return false;
  }
  // remove_all never follows links inside the folder.
  std::error_code ec;
  const std::uintmax_t removed = std::filesystem::remove_all(std::filesystem::path(name), ec);
  if (ec) {
    log_system_error("file remove all error", ec.value());
    return false;
  }
  return removed > 0 && removed != static_cast<std::uintmax_t>(-1);
}

namespace {

// `path` is `folder` or lies below it; both resolved, without trailing "/".
bool resolved_same_or_below(const std::string& folder, const std::string& path) {
  if (folder.empty() || path.empty()) return false;
  if (folder == "/" || path == folder) return true;
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The folder an open descriptor stands for, as the system resolved it when it
// was opened: a link swapped in after the open changes nothing.
bool opened_folder_path(int fd, const std::string& fallback, std::string& out) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[PATH_MAX + 1];
  const ssize_t n = ::readlink(link, target, PATH_MAX);
  if (n > 0) {
    out.assign(target, static_cast<size_t>(n));
    return true;
  }
  char* real = ::realpath(fallback.c_str(), nullptr);
  if (real == nullptr) return false;
  out = real;
  std::free(real);
  return true;
}

}  // namespace

bool file_is_regular(const string_t& path) {
  struct stat st {};
  return !string_is_empty(path) && ::lstat(string_cstr(path), &st) == 0 && S_ISREG(st.st_mode);
}

bool file_is_same(const string_t& a, const string_t& b) {
  struct stat x {}, y {};
  return !string_is_empty(a) && !string_is_empty(b) && ::stat(string_cstr(a), &x) == 0 &&
         ::stat(string_cstr(b), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

bool file_resolves_inside(const string_t& folder, const string_t& path) {
  const std::string text(string_cstr(path), string_length(path));
  const size_t slash = text.find_last_of('/');
  if (string_is_empty(folder) || slash == std::string::npos) return false;
  char* base = ::realpath(string_cstr(folder), nullptr);
  char* parent = ::realpath(slash == 0 ? "/" : text.substr(0, slash).c_str(), nullptr);
  const bool inside = base != nullptr && parent != nullptr && resolved_same_or_below(base, parent);
  std::free(base);
  std::free(parent);
  return inside;
}

FileInside file_delete_inside(const string_t& folder, const string_t& path) {
  const std::string text(string_cstr(path), string_length(path));
  const size_t slash = text.find_last_of('/');
  if (string_is_empty(folder) || slash == std::string::npos) return FILEINSIDE_Outside;
  const std::string parent = slash == 0 ? std::string("/") : text.substr(0, slash), name = text.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return FILEINSIDE_NotRegular;
  char* base = ::realpath(string_cstr(folder), nullptr);
  if (base == nullptr) {
    // No such folder: nothing can be inside it.
    struct stat st {};
    return ::lstat(text.c_str(), &st) != 0 && errno == ENOENT ? FILEINSIDE_Missing : FILEINSIDE_Outside;
  }
  const std::string resolved_base(base);
  std::free(base);
  const int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return errno == ENOENT || errno == ENOTDIR ? FILEINSIDE_Missing : FILEINSIDE_Outside;
  std::string resolved_parent;
  FileInside result = FILEINSIDE_Outside;
  struct stat st {};
  if (!opened_folder_path(dir, parent, resolved_parent) || !resolved_same_or_below(resolved_base, resolved_parent)) {
    result = FILEINSIDE_Outside;
  } else if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    result = errno == ENOENT ? FILEINSIDE_Missing : FILEINSIDE_Failed;
    if (result == FILEINSIDE_Failed) log_system_error("file remove error", errno);
  } else if (!S_ISREG(st.st_mode)) {
    result = FILEINSIDE_NotRegular;
  } else {
    log_printf(LOGLEVEL_Trace, LOGCATEGORY_File, "filesys delete: %s", text.c_str());
    // Without AT_REMOVEDIR a folder swapped in meanwhile is refused.
    if (::unlinkat(dir, name.c_str(), 0) == 0) {
      result = FILEINSIDE_Removed;
    } else if (errno == ENOENT) {
      result = FILEINSIDE_Missing;
    } else {
      log_system_error("file remove error", errno);
      result = FILEINSIDE_Failed;
    }
  }
  ::close(dir);
  return result;
}

// --- folders ------------------------------------------------------------------

bool file_mkdir(const string_t& folder) {
  if (string_is_empty(folder)) return false;
  std::error_code ec;
  const bool created = std::filesystem::create_directories(std::filesystem::path(string_cstr(folder)), ec);
  if (ec) {
    log_system_error("file mkdir error", ec.value());
    return false;
  }
  return created;
}

bool folder_create(const folder_t& folder) { return file_mkdir(folder.text); }

uint64_t file_space_available(const string_t& folder) {
  uint64_t bytes = 0;
  if (string_is_empty(folder) || !platform_free_space(string_cstr(folder), &bytes)) return 0;
  return bytes;
}

uint64_t folder_space_available(const folder_t& folder) { return file_space_available(folder.text); }

void file_set_current_folder(const string_t& path) {
  if (string_is_empty(path) || ::chdir(string_cstr(path)) != 0) {
    log_system_error("file set current folder error", string_is_empty(path) ? ENOENT : errno);
  }
}

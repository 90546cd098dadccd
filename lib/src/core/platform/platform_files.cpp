// Whole-file mapping, free space and renaming on Linux.
#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

#include "ob/core/core_platform.h"

namespace {

bool write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= size_t(n);
  }
  return true;
}

// Creates a temporary file beside the target, named "<target>.<pid>-<n>.tmp-move"
// with a process-wide counter, so moves of other threads and processes into the
// same folder never share one. O_EXCL: an existing file of that name is never
// reused; the next number is tried instead.
int create_move_temp(const char* to, mode_t mode, std::string* temp) {
  static std::atomic<uint32_t> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp = std::string(to) + "." + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1)) + ".tmp-move";
    const int out = open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out >= 0 || errno != EEXIST) return out;
  }
  return -1;
}

// Gives the file `from` the name `to` only while nothing has that name.
// RENAME_NOREPLACE where the file system has it; else a hard link, which
// fails on a taken name, then the old name's removal; else (no links either)
// the name is claimed with an exclusive create and the file renamed over that
// claim. EEXIST in errno when the name is taken.
bool rename_noreplace(const char* from, const char* to) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
  if (link(from, to) == 0) {
    unlink(from);
    return true;
  }
  if (errno == EEXIST || (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS)) return false;
  const int claim = open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (claim < 0) return false;
  close(claim);
  if (rename(from, to) == 0) return true;
  const int saved = errno;
  unlink(to);
  errno = saved;
  return false;
}

bool move_by_copy(const char* from, const char* to, bool replace) {
  if (from == nullptr || to == nullptr) return false;
  const int in = open(from, O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat st {};
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(in);
    errno = EXDEV;
    return false;
  }
  std::string temp;
  const int out = create_move_temp(to, st.st_mode & 07777, &temp);
  if (out < 0) {
    const int saved = errno;
    close(in);
    errno = saved;
    return false;
  }
  bool ok = platform_copy_fd(in, out);
  ok = fsync(out) == 0 && ok;
  ok = close(out) == 0 && ok;
  close(in);
  if (!ok || !(replace ? rename(temp.c_str(), to) == 0 : rename_noreplace(temp.c_str(), to))) {
    const int saved = errno;
    unlink(temp.c_str());
    errno = saved;
    return false;
  }
  // The source goes only once the new name is on the disk; when the folder
  // cannot be flushed the move is done all the same, and the source stays.
  if (platform_sync_parent(to)) unlink(from);
  return true;
}

}  // namespace

bool platform_move_by_copy(const char* from, const char* to) { return move_by_copy(from, to, true); }

bool platform_sync_parent(const char* path) {
  if (path == nullptr) return false;
  std::string folder(path);
  const size_t slash = folder.find_last_of('/');
  folder = slash == std::string::npos ? std::string(".") : (slash == 0 ? std::string("/") : folder.substr(0, slash));
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // A file system that cannot flush a folder (EINVAL) keeps its names as it can.
  const bool ok = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  const int saved = errno;
  close(fd);
  errno = saved;
  return ok;
}

bool platform_copy_fd(int in, int out) {
  constexpr size_t kChunk = 256 * 1024;
  std::unique_ptr<char[]> chunk(new char[kChunk]);
  for (;;) {
    const ssize_t n = read(in, chunk.get(), kChunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    if (!write_all(out, chunk.get(), size_t(n))) return false;
  }
}

bool platform_map_file(platform_mapping_t* out, const char* path) {
  if (out == nullptr || path == nullptr) return false;
  out->data = nullptr;
  out->size = 0;
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return false;
  }
  if (st.st_size == 0) {
    close(fd);
    return true;
  }
  void* data = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);  // the mapping keeps the file open
  if (data == MAP_FAILED) return false;
  out->data = data;
  out->size = size_t(st.st_size);
  return true;
}

void platform_unmap_file(platform_mapping_t* mapping) {
  if (mapping == nullptr) return;
  if (mapping->data != nullptr) munmap(mapping->data, mapping->size);
  mapping->data = nullptr;
  mapping->size = 0;
}

bool platform_free_space(const char* path, uint64_t* free_bytes) {
  if (path == nullptr || free_bytes == nullptr) return false;
  struct statvfs st {};
  if (statvfs(path, &st) != 0) return false;
  *free_bytes = uint64_t(st.f_bavail) * uint64_t(st.f_frsize);
  return true;
}

bool platform_rename(const char* from, const char* to) {
  if (from == nullptr || to == nullptr) return false;
  if (rename(from, to) == 0) return true;
  if (errno != EXDEV) return false;
  return move_by_copy(from, to, true);
}

bool platform_rename_noreplace(const char* from, const char* to) {
  if (from == nullptr || to == nullptr) return false;
  if (rename_noreplace(from, to)) return true;
  if (errno != EXDEV) return false;
  return move_by_copy(from, to, false);
}

// Where the installer is written and how it is started. The temporary folder
// is shared with every user of the machine: a fixed name there could be
// planted as a link beforehand or swapped between the check and the start.
// So the file goes into a fresh 0700 folder, is created exclusively without
// following a link, and the start checks the signature on the very descriptor
// it then executes.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ob/app/app_updater_install.h"

extern char** environ;

namespace {

std::string errno_text() { return std::strerror(errno); }

}  // namespace

int installer_create(const std::string& temp_folder, const std::string& prefix, const std::string& name,
                     std::string& folder, std::string& path, std::string& error) {
  folder.clear();
  path.clear();
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
    error = "invalid file name";
    return -1;
  }
  std::string pattern = (temp_folder.empty() ? std::string("/tmp") : temp_folder) + "/" + prefix + "-update-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) {  // mkdtemp makes it 0700
    error = errno_text();
    return -1;
  }
  folder = buffer.data();
  path = folder + "/" + name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = errno_text();
    ::rmdir(folder.c_str());
    folder.clear();
    path.clear();
    return -1;
  }
  return fd;
}

void installer_remove(const std::string& path) {
  if (path.empty()) return;
  ::unlink(path.c_str());
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) ::rmdir(path.substr(0, slash).c_str());
}

uint8_t installer_kind_fd(int fd) {
  unsigned char head[4] = {};
  ssize_t n = 0;
  do {
    n = ::pread(fd, head, sizeof(head), 0);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return INSTALLERKIND_Unreadable;
  if (n == 4 && head[0] == 0x7f && head[1] == 'E' && head[2] == 'L' && head[3] == 'F') return INSTALLERKIND_Program;
  if (n >= 2 && head[0] == '#' && head[1] == '!') return INSTALLERKIND_Program;
  return INSTALLERKIND_Package;
}

uint8_t installer_kind_file(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return INSTALLERKIND_Unreadable;
  const uint8_t kind = installer_kind_fd(fd);
  ::close(fd);
  return kind;
}

int64_t installer_start(const std::string& path, const std::string& public_key_pem,
                        const std::vector<uint8_t>& signature, std::string& error) {
  if (path.empty()) {
    error = "no installer";
    return -1;
  }
  // Not close-on-exec: the child executes this descriptor through
  // /proc/self/fd, and a "#!" script's interpreter reads it from there too.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW);
  if (fd < 0) {
    error = errno_text();
    return -1;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    error = "not a regular file of this user";
    ::close(fd);
    return -1;
  }
  if (!installer_verify_fd(fd, public_key_pem, signature, error)) {
    ::close(fd);
    return -1;
  }
  if (installer_kind_fd(fd) != INSTALLERKIND_Program) {
    error = "not a program; install it by hand: " + path;
    ::close(fd);
    return -1;
  }
  // Executable only now that the content is known to be the signed one.
  if (::fchmod(fd, 0700) != 0) {
    error = errno_text();
    ::close(fd);
    return -1;
  }
  char self[64];
  std::snprintf(self, sizeof(self), "/proc/self/fd/%d", fd);
  std::vector<char> program(path.begin(), path.end());
  program.push_back('\0');
  char* argv[] = {program.data(), nullptr};
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, self, nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  ::close(fd);
  if (rc != 0) {
    error = std::strerror(rc);
    return -1;
  }
  return static_cast<int64_t>(pid);
}

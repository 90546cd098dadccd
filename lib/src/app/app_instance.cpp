// Single instance, restart handshake and the after-exit requests.
#include "ob/app/app_instance.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ob/app/app_updater_install.h"
#include "ob/core/core_args.h"
#include "ob/core/core_platform.h"
#include "ob/core/core_vocab.h"

extern char** environ;

namespace {

// -1 while no lock is held. The lock lives on this open descriptor, so the kernel drops it even
// when the process crashes.
int g_lock_fd = -1;
std::string g_installer;
std::string g_installer_key;
std::vector<uint8_t> g_installer_signature;
bool g_restart = false;

// Cuts the path at each slash and at its end: "/a/b" makes "/a", then "/a/b". Starting at 1 skips
// the root slash. Results are ignored, since a folder that exists already fails too.
void make_folders(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0700);
  }
}

// A signal cuts nanosleep short and leaves the remaining time in ts, so the loop sleeps only the
// rest.
void sleep_ms(long ms) {
  struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
  while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

// The monotonic clock keeps a change of the system time from stretching or cutting a deadline.
int64_t now_ms() {
  struct timespec ts;
  ::clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

std::string instance_lock_folder(const char* display_name, bool working_folder) {
  // The folder the log opens in, and so the one of the database and options:
  // every copy that would share them meets the same lock, whatever session it
  // was started from.
  std::string folder = platform_known_folder(working_folder ? PATHTYPE_Current : PATHTYPE_AppData);
  if (folder.empty()) folder = "/tmp";
  if (!working_folder && display_name != nullptr && display_name[0] != '\0') folder += std::string("/") + display_name;
  make_folders(folder);
  return folder;
}

// False means only that another holder has the lock. If the file cannot be opened, or flock fails
// for another reason, the result is true without a lock, so start-up goes on.
bool instance_lock_acquire(const std::string& folder, const char* name) {
  if (g_lock_fd >= 0) return true;
  const std::string path = folder + "/" + (name != nullptr ? name : "instance") + ".lock";
  // Close-on-exec keeps the descriptor out of spawned programs, which would otherwise go on
  // holding the lock after this process ends.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Read before close, which may change errno.
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return !held;
  }
  g_lock_fd = fd;
  return true;
}

void instance_lock_release() {
  if (g_lock_fd < 0) return;
  ::close(g_lock_fd);
  g_lock_fd = -1;
}

bool process_has_ended(int64_t pid) {
  // kill takes 0 and negative values as process groups, so they must not reach it.
  if (pid <= 0) return true;
  // Signal 0 only tests for existence; a failure other than ESRCH, such as EPERM, means the
  // process is there.
  if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return true;
  // A zombie still answers kill(0) until its parent reaps it; it runs no more.
  char path[64];
  std::snprintf(path, sizeof(path), "/proc/%lld/stat", static_cast<long long>(pid));
  FILE* f = std::fopen(path, "r");
  if (f == nullptr) return false;
  char buf[512];
  const size_t n = std::fread(buf, 1, sizeof(buf) - 1, f);
  std::fclose(f);
  buf[n] = '\0';
  // The state letter follows the last parenthesis: in "12 (a) b) Z 1" paren[2] is 'Z'.
  const char* paren = std::strrchr(buf, ')');  // the name may hold blanks and parentheses
  return paren != nullptr && paren[1] == ' ' && (paren[2] == 'Z' || paren[2] == 'X');
}

// The new copy's half of the handshake with restart_self. True only if the named process was seen
// to end in time; an absent or malformed value, or our own pid, gives false without a wait.
bool restart_wait_for_parent(int64_t timeout_ms) {
  const char* value = std::getenv(RESTART_PARENT_PID_VAR);
  if (value == nullptr) return false;
  const size_t length = std::strlen(value);
  if (length < 1 || length > 31) return false;
  uint64_t pid = 0;
  for (size_t i = 0; i < length; ++i) {
    // Checked before the multiplication, so the value stays near 10 * 2^40 at most and cannot
    // overflow 64 bits.
    if (value[i] < '0' || value[i] > '9' || pid > (1ull << 40)) {
      pid = 0;
      break;
    }
    pid = pid * 10 + uint64_t(value[i] - '0');
  }
  bool ended = false;
  if (pid != 0 && pid != uint64_t(::getpid())) {
    const int64_t end = now_ms() + timeout_ms;
    while (!(ended = process_has_ended(int64_t(pid))) && now_ms() < end) sleep_ms(10);
  }
  ::unsetenv(RESTART_PARENT_PID_VAR);
  return ended;
}

// True means another instance holds the lock. The wait comes first because a restarting parent
// keeps its lock until it exits, and would be taken for a second instance.
bool single_instance_check() {
  restart_wait_for_parent(RESTART_PARENT_WAIT_MS);
  const productinfo_t* product = product_info();
  const char* display = product != nullptr ? product->display_name : nullptr;
  const char* compact = product != nullptr ? product->compact_name : nullptr;
  return !instance_lock_acquire(instance_lock_folder(display, args_screenshot() != nullptr), compact);
}

void installer_schedule(const std::string& path) { installer_schedule(path, std::string(), {}); }
// Only stores the request for launch_installer; an empty path withdraws it.
void installer_schedule(const std::string& path, const std::string& public_key_pem,
                        const std::vector<uint8_t>& signature) {
  g_installer = path;
  g_installer_key = public_key_pem;
  g_installer_signature = signature;
}
bool installer_pending() { return !g_installer.empty(); }
void restart_schedule(bool flag) { g_restart = flag; }
bool restart_pending() { return g_restart; }

void launch_installer() {
  if (g_installer.empty()) return;
  std::string error;
  if (installer_start(g_installer, g_installer_key, g_installer_signature, error) < 0) {
    std::fprintf(stderr, "launch_installer: %s: %s\n", g_installer.c_str(), error.c_str());
  }
}

int64_t restart_self(int argc, char** argv) {
  if (argc <= 0 || argv == nullptr || argv[0] == nullptr) return -1;
  char exe[4096];
  // readlink writes no terminator; one byte is kept back for it.
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  if (n <= 0) {
    std::fprintf(stderr, "restart_self: readlink failed\n");
    return -1;
  }
  exe[n] = '\0';
  std::vector<char*> args;
  args.push_back(exe);
  for (int i = 1; i < argc; ++i)
    if (argv[i] != nullptr) args.push_back(argv[i]);
  args.push_back(nullptr);

  char pid_text[32];
  // The child inherits this pid through environ and waits for it; the variable is removed again
  // after the spawn so that later children do not see it.
  std::snprintf(pid_text, sizeof(pid_text), "%lu", static_cast<unsigned long>(::getpid()));
  ::setenv(RESTART_PARENT_PID_VAR, pid_text, 1);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // A session of its own detaches the new copy from this one's terminal.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, exe, nullptr, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  ::unsetenv(RESTART_PARENT_PID_VAR);
  if (rc != 0) {
    std::fprintf(stderr, "restart_self: posix_spawn failed (%d)\n", rc);
    return -1;
  }
  return pid;
}

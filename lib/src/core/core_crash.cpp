// The crash handler and the invalid-parameter scope.
//
// The handler runs on a broken process: it writes the dump with plain system
// calls into storage prepared at install time, and logs through the ordinary
// log only because the log drops a line that the crashing thread was itself
// making (its busy flag), so it never waits for itself.
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <algorithm>
#include <cstring>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_file.h"

const char* const CRASH_FATAL_TEXT =
    "An error has caused the application to close.\nDiagnostic information has been saved to the log file.";

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr size_t kAltStackSize = 64 * 1024;
constexpr int kMaxFrames = 64;

alignas(64) char g_alt_stack[kAltStackSize];
// The dump path, copied at install: the handler must not read core records.
char g_dump_path[4096];
// The thread handling a crash (0: none). A second crash on that thread ends the
// process at once; other threads that crash meanwhile wait for it to finish.
std::atomic<long> g_crashing_thread{0};

long current_thread() { return static_cast<long>(syscall(SYS_gettid)); }

void put(int fd, const char* text) {
  size_t length = std::strlen(text);
  while (length > 0) {
    const ssize_t n = ::write(fd, text, length);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      return;
    }
    text += n;
    length -= size_t(n);
  }
}

// Unsigned value in the base (10 or 16), without allocation.
void put_number(int fd, unsigned long long value, unsigned base) {
  char digits[32];
  int n = 0;
  do {
    digits[n++] = "0123456789abcdef"[value % base];
    value /= base;
  } while (value != 0 && n < 32);
  char text[34];
  int at = 0;
  if (base == 16) {
    text[at++] = '0';
    text[at++] = 'x';
  }
  while (n > 0) text[at++] = digits[--n];
  text[at] = 0;
  put(fd, text);
}

const char* signal_name(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
  }
}

// Ends the process with the signal's default action (and so its exit status
// and core dump settings).
[[noreturn]] void die_with(int sig) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

// Signal, fault address and a text backtrace. False when a write failed.
bool write_dump(int fd, int sig, const siginfo_t* info) {
  put(fd, "crash: ");
  put(fd, signal_name(sig));
  put(fd, " (");
  put_number(fd, static_cast<unsigned>(sig), 10);
  put(fd, "), code ");
  put_number(fd, static_cast<unsigned>(info != nullptr ? info->si_code : 0), 10);
  put(fd, ", address ");
  put_number(fd, reinterpret_cast<uintptr_t>(info != nullptr ? info->si_addr : nullptr), 16);
  put(fd, "\nthread ");
  put_number(fd, static_cast<unsigned long long>(current_thread()), 10);
  put(fd, "\nbacktrace:\n");
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  backtrace_symbols_fd(frames, count, fd);
  return fsync(fd) == 0 || errno == EINVAL;
}

void crash_signal(int sig, siginfo_t* info, void*) {
  const long self = current_thread();
  long expected = 0;
  if (!g_crashing_thread.compare_exchange_strong(expected, self)) {
    if (expected == self) die_with(sig);  // the handler itself crashed
    for (;;) pause();                     // the first crash ends the process
  }

  // A debugger sees the signal before this handler runs, so it has already had
  // its chance to take the crash.
  log_print(LOGLEVEL_Error, LOGCATEGORY_General, "MINI DUMP HANDLER");
  const int fd = ::open(g_dump_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "failed to create mini dump file: %s", g_dump_path);
  } else {
    const bool written = write_dump(fd, sig, info);
    const int error = errno;
    ::close(fd);
    if (written) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "saved mini dump to: %s", g_dump_path);
    } else {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "failed to save mini dump (error %d): %s", error, g_dump_path);
    }
  }
  log_flush();
  put(STDERR_FILENO, CRASH_FATAL_TEXT);
  put(STDERR_FILENO, "\n");
  die_with(sig);
}

typedef void (*invalid_parameter_fn)(const char*, const char*, const char*, unsigned);

// The handler in force: the log's report inside a scope, else none (the C
// library's own behaviour).
std::atomic<invalid_parameter_fn> g_invalid_parameter{nullptr};

}  // namespace

void crash_handler_install(const string_t& dump_path) {
  context_t& ctx = get_context();
  {
    std::lock_guard<std::mutex> lock(ctx.crash.mutex);
    string_set_n(ctx.crash.dump_path, string_cstr(dump_path), string_length(dump_path));
    const size_t length = std::min<size_t>(string_length(dump_path), sizeof g_dump_path - 1);
    std::memcpy(g_dump_path, string_cstr(dump_path), length);
    g_dump_path[length] = 0;
  }
  // The first backtrace loads the unwinder (an allocation); do it now, not in
  // the handler.
  void* frames[2];
  backtrace(frames, 2);

  stack_t stack {};
  stack.ss_sp = g_alt_stack;
  stack.ss_size = sizeof g_alt_stack;
  stack.ss_flags = 0;
  sigaltstack(&stack, nullptr);

  struct sigaction action {};
  action.sa_sigaction = &crash_signal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int sig : kSignals) sigaddset(&action.sa_mask, sig);
  for (int sig : kSignals) sigaction(sig, &action, nullptr);
}

// --- invalid-parameter scope --------------------------------------------------

void invalid_parameter_report(const char* expression, const char* function, const char* file, unsigned line) {
  log_printf(LOGLEVEL_Error, LOGCATEGORY_General,
             "invalid parameter detected in function %s, file: %s, line: %d, expression: %s",
             function != nullptr ? function : "", file != nullptr ? file : "", static_cast<int>(line),
             expression != nullptr ? expression : "");
}

void invalid_parameter_scope(bool leave) {
  crashstate_t& crash = get_context().crash;
  std::lock_guard<std::mutex> lock(crash.mutex);
  if (!leave) {
    if (++crash.nesting == 1) {
      crash.previous_handler = reinterpret_cast<void*>(g_invalid_parameter.exchange(&invalid_parameter_report));
    }
    return;
  }
  if (crash.nesting == 0) return;
  if (--crash.nesting == 0) {
    g_invalid_parameter.store(reinterpret_cast<invalid_parameter_fn>(crash.previous_handler));
    crash.previous_handler = nullptr;
  }
}

bool invalid_parameter_scope_active() { return g_invalid_parameter.load() != nullptr; }

// The crash handler and the invalid-parameter scope.
//
// The handler runs on a broken process, on any thread, at any point: inside
// malloc, or while another thread holds the log mutex. So it uses only calls
// that are safe in a signal handler: the texts it writes are made at install
// time, numbers are turned into text by hand, and its log lines go straight to
// the log file's descriptor and standard output with write(), in the log's own
// line format, never through the ordinary log (its mutex, local time and
// formatting could each wait forever or allocate).
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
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
// The log lines of the handler, made at install. Each is written after the
// prefix "[hh:mm:ss.mmm  General    Error:nnn] ", whose fixed middle is also
// made at install.
char g_prefix_names[32];
const char g_line_handler[] = "MINI DUMP HANDLER\n";
char g_line_saved[4200];
char g_line_create_failed[4200];
char g_line_save_failed_tail[4200];  // "): <path>\n", after the error number
// Local time = UTC + this offset (seconds), read at install: localtime_r is not
// safe in the handler.
long g_utc_offset = 0;
// The one line being written; only the handling thread uses it.
char g_line[8192];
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

// Digits of an unsigned value in the base (10 or 16, with "0x"), without
// allocation; at least `width` digits, padded with `pad`. Returns the end.
char* to_text(char* out, unsigned long long value, unsigned base, int width = 1, char pad = '0') {
  char digits[32];
  int n = 0;
  do {
    digits[n++] = "0123456789abcdef"[value % base];
    value /= base;
  } while (value != 0 && n < 32);
  if (base == 16) {
    *out++ = '0';
    *out++ = 'x';
  }
  for (int i = n; i < width; ++i) *out++ = pad;
  while (n > 0) *out++ = digits[--n];
  return out;
}

void put_number(int fd, unsigned long long value, unsigned base) {
  char text[40];
  char* end = to_text(text, value, base);
  *end = 0;
  put(fd, text);
}

char* append(char* out, const char* end, const char* text) {
  while (*text != 0 && out < end) *out++ = *text++;
  return out;
}

// The calling thread's log number, read from its record without making one;
// 0 when the thread has none.
uint32_t thread_number() {
  const tlsctx_t& slot = ob_context_detail::g_tlsctx;
  if (slot.obj == nullptr || slot.ref_count == 0 ||
      slot.epoch != ob_context_detail::g_context.epoch.load(std::memory_order_relaxed)) {
    return 0;
  }
  return slot.obj->id;
}

// One log line of the handler: prefix, then the parts, to the log file (when
// one is open) and to standard output, each with a single write.
void write_line(int log_fd, const char* first, const char* second = "", const char* third = "") {
  char* const end = g_line + sizeof g_line - 1;
  timespec now {};
  clock_gettime(CLOCK_REALTIME, &now);
  const long long seconds = static_cast<long long>(now.tv_sec) + g_utc_offset;
  const unsigned day_seconds = static_cast<unsigned>(((seconds % 86400) + 86400) % 86400);
  char* p = g_line;
  *p++ = '[';
  p = to_text(p, day_seconds / 3600, 10, 2);
  *p++ = ':';
  p = to_text(p, day_seconds / 60 % 60, 10, 2);
  *p++ = ':';
  p = to_text(p, day_seconds % 60, 10, 2);
  *p++ = '.';
  p = to_text(p, static_cast<unsigned long long>(now.tv_nsec / 1000000), 10, 3);
  p = append(p, end, g_prefix_names);
  p = to_text(p, thread_number(), 10, 3, ' ');
  p = append(p, end, "] ");
  p = append(p, end, first);
  p = append(p, end, second);
  p = append(p, end, third);
  *p = 0;
  if (log_fd >= 0) put(log_fd, g_line);
  put(STDOUT_FILENO, g_line);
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
  const int log_fd = log_file_take_for_crash();
  write_line(log_fd, g_line_handler);
  const int fd = ::open(g_dump_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    write_line(log_fd, g_line_create_failed);
  } else {
    const bool written = write_dump(fd, sig, info);
    const int error = errno;
    ::close(fd);
    if (written) {
      write_line(log_fd, g_line_saved);
    } else {
      char number[24];
      *to_text(number, static_cast<unsigned>(error), 10) = 0;
      write_line(log_fd, "failed to save mini dump (error ", number, g_line_save_failed_tail);
    }
  }
  put(STDERR_FILENO, CRASH_FATAL_TEXT);
  put(STDERR_FILENO, "\n");
  die_with(sig);
}

// The handler's texts, made while it is safe to format.
void prepare_texts(const char* path) {
  std::snprintf(g_line_saved, sizeof g_line_saved, "saved mini dump to: %s\n", path);
  std::snprintf(g_line_create_failed, sizeof g_line_create_failed, "failed to create mini dump file: %s\n", path);
  std::snprintf(g_line_save_failed_tail, sizeof g_line_save_failed_tail, "): %s\n", path);
  const string_t& category = LogCategory_to_string(LOGCATEGORY_General);
  const string_t& level = LogLevel_to_string(LOGLEVEL_Error);
  std::snprintf(g_prefix_names, sizeof g_prefix_names, " %8.8s %8.8s:", string_cstr(category), string_cstr(level));
  const time_t now = time(nullptr);
  struct tm local {};
  localtime_r(&now, &local);
  g_utc_offset = local.tm_gmtoff;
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
    prepare_texts(g_dump_path);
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

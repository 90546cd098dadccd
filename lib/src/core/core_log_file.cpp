// log_open: the application names and folder, the log and history files, and
// the log file as the log's file output.
#include "ob/core/core_log_file.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_state.h"
#include "ob/core/core_vocab.h"

namespace {

const uint8_t kBom[3] = {0xEF, 0xBB, 0xBF};
// Lines go out in large writes; the flush policy decides when they reach the disk.
constexpr size_t kFileBuffer = 64 * 1024;

// The open log file. Only the holder of the log mutex touches it.
file_t g_log_file;

// The file's lines are kept in a buffer of our own, not stdio's, so that the
// crash handler can write out what is still buffered with plain system calls.
// `g_buffer_owner` tells who is inside the buffer: a writer (which also holds
// the log mutex) or, for good, the crash handler; the handler never waits for
// it and writers never wait for the handler.
enum : int { kBufferFree = 0, kBufferWriter = 1, kBufferCrash = 2 };
std::atomic<int> g_buffer_owner{kBufferFree};
std::atomic<int> g_log_fd{-1};
char g_buffer[kFileBuffer];
size_t g_buffered = 0;

void write_fd(int fd, const char* text, size_t length) {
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

bool buffer_enter() {
  int expected = kBufferFree;
  return g_buffer_owner.compare_exchange_strong(expected, kBufferWriter, std::memory_order_acquire);
}

void buffer_leave() {
  // Fails only when the crash handler took the file meanwhile: it keeps it.
  int expected = kBufferWriter;
  g_buffer_owner.compare_exchange_strong(expected, kBufferFree, std::memory_order_release);
}

void buffer_drain(int fd) {
  write_fd(fd, g_buffer, g_buffered);
  g_buffered = 0;
}

void sink_write(void* target, const char* text, size_t length) {
  file_t& file = *static_cast<file_t*>(target);
  if (file.fp == nullptr || !buffer_enter()) return;
  const int fd = g_log_fd.load(std::memory_order_relaxed);
  if (g_buffered + length > sizeof g_buffer) buffer_drain(fd);
  if (length > sizeof g_buffer) {
    write_fd(fd, text, length);
  } else {
    std::memcpy(g_buffer + g_buffered, text, length);
    g_buffered += length;
  }
  buffer_leave();
}

void sink_flush(void* target) {
  file_t& file = *static_cast<file_t*>(target);
  if (file.fp == nullptr || !buffer_enter()) return;
  buffer_drain(g_log_fd.load(std::memory_order_relaxed));
  buffer_leave();
}

void sink_close(void* target) {
  sink_flush(target);
  g_log_fd.store(-1);
  file_close(*static_cast<file_t*>(target));
}

// Swaps the log's file output under the log mutex; the one it replaces is
// closed after the mutex is released.
void install_file_sink(const logsink_t& sink, bool write_bom) {
  logstate_t& state = get_context().log;
  logsink_t previous;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    previous = state.file;
    state.file = sink;
    if (write_bom && sink.target != nullptr) sink_write(sink.target, reinterpret_cast<const char*>(kBom), sizeof kBom);
  }
  if (previous.close) previous.close(previous.target);
}

}  // namespace

bool log_open_files(const string_t& log_path, const string_t& history_path) {
  fileinfo_t history;
  if (file_query(history, history_path) && !history.is_dir && history.size > LOG_HISTORY_LIMIT) {
    file_delete(history_path);
  }
  fileinfo_t previous;
  bool kept = true;
  if (file_query(previous, log_path) && !previous.is_dir && previous.size > 0 && previous.size < LOG_HISTORY_LIMIT) {
    kept = file_append(history_path, log_path);
  }

  // The old file (a second call) is closed before the log is truncated. When
  // the previous run's lines could not go to the history (a full disk), the
  // log is the only copy of them: this run's lines follow them instead.
  install_file_sink(logsink_t{}, false);
  file_t opened;
  if (!file_open(opened, log_path, kept ? FILEFLAG_Write : FILEFLAG_Append)) return false;
  g_log_file = opened;
  g_buffered = 0;
  g_log_fd.store(fileno(opened.fp));
  install_file_sink(logsink_t{&sink_write, &sink_flush, &sink_close, &g_log_file}, kept);

  log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "log file opened: %s", string_cstr(log_path));
  if (!kept) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_General,
               "could not add the previous log to the history file, kept it at the head of the log: %s",
               string_cstr(history_path));
  }
  return true;
}

bool log_open(const char* display_name, const char* version, uint32_t flags) {
  context_t& ctx = get_context();
  string_set_cstr(ctx.display_name, display_name);
  string_set_cstr(ctx.compact_name, display_name);
  string_remove_if(ctx.compact_name, &context_name_filter);
  string_set_n(ctx.file_prefix, string_cstr(ctx.compact_name), string_length(ctx.compact_name));
  string_map_ascii(ctx.file_prefix, &char_to_lower);
  string_set_cstr(ctx.app_version, version);

  // A known folder the system cannot give leaves the record as it was: start
  // from the empty folder, not from an earlier call's.
  folder_clear(ctx.app_folder);
  path_clear(ctx.log_path);
  if (flags & LOGOPEN_WorkingFolder) {
    folder_set_known(ctx.app_folder, PATHTYPE_Current);
  } else {
    folder_set_known(ctx.app_folder, PATHTYPE_AppData);
    folder_append(ctx.app_folder, ctx.display_name);
  }
  if (!folder_exists(ctx.app_folder)) folder_create(ctx.app_folder);

  const char* prefix = string_cstr(ctx.file_prefix);
  if (flags & LOGOPEN_CrashHandler) {
    path_t dump;
    path_init(dump);
    path_format_in_folder(dump, ctx.app_folder, "%s_crash.dmp", prefix);
    crash_handler_install(dump.path);
    path_free(dump);
  }

  bool ok = true;
  if (flags & LOGOPEN_Files) {
    path_t history;
    path_init(history);
    path_format_in_folder(ctx.log_path, ctx.app_folder, "%s_log.txt", prefix);
    path_format_in_folder(history, ctx.app_folder, "%s_history.txt", prefix);
    ok = log_open_files(ctx.log_path.path, history.path);
    path_free(history);
  }

  datetime_t now;
  datetime_now(now);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "date: %02d/%02d/%04d %02d:%02d:%02d.%03d", now.day, now.month, now.year,
             now.hour, now.minute, now.second, now.microsecond / 1000);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "%s linux-x64 %s", display_name, version);
  return ok;
}

int log_file_take_for_crash() {
  const int fd = g_log_fd.load();
  const int previous = g_buffer_owner.exchange(kBufferCrash);
  // A writer inside the buffer (another thread, or the crashing one) may be
  // half way through it: its bytes are left, only what is on disk is sure.
  if (previous == kBufferFree && fd >= 0) buffer_drain(fd);
  return fd;
}

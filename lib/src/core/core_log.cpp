// Making and writing log lines.
//
// A line is made in the calling thread's own buffer (no lock): prefix, text,
// line feed. It then goes to the console outside the log mutex, and under the
// mutex to the installed sinks (log file, log channel), the statistics and the
// flush stopwatch. The file and the channel are installed by their own set-up;
// until then the console is the only output.
#include "ob/core/core_log.h"

#include <cstring>

#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_log_state.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_platform.h"
#include "ob/core/core_string.h"

namespace {

constexpr uint64_t kLineReserve = 2000;
// Lines of these levels may flush the file (at most once a minute).
constexpr uint32_t kFlushLevels = LOGLEVEL_Info | LOGLEVEL_Error | LOGLEVEL_Warning;

// Test observer; set while no other thread logs.
std::atomic<log_observer_fn> g_observer{nullptr};
std::atomic<void*> g_observer_user{nullptr};

// The log state, or null while the core context is not attached (then every
// call is dropped: there is no thread record or sink to use).
logstate_t* log_state() {
  if (!context_is_attached()) return nullptr;
  return &ob_context_detail::g_context.log;
}

bool mask_has(const logstate_t& state, uint32_t level, uint8_t category) {
  if (category >= LOGCATEGORY_Count) return false;
  return (state.masks[category].load(std::memory_order_relaxed) & level) != 0;
}

// Fixed-width decimal digits of a small non-negative value.
char* put_digits(char* out, uint32_t value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return out + width;
}

// The name right-aligned in eight columns and cut at eight ("%8.8s").
char* put_name8(char* out, const string_t& name) {
  const size_t length = string_length(name) < 8 ? string_length(name) : 8;
  std::memset(out, ' ', 8 - length);
  std::memcpy(out + 8 - length, string_cstr(name), length);
  return out + 8;
}

// The thread number at least three columns wide, right-aligned ("%3u").
char* put_id(char* out, uint32_t id) {
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + id % 10);
    id /= 10;
  } while (id != 0);
  for (int pad = n; pad < 3; ++pad) *out++ = ' ';
  while (n > 0) *out++ = digits[--n];
  return out;
}

// Starts a line on the calling thread: null when the thread is already making
// one (the nested call is dropped). Otherwise the line holds the prefix
// "[%02d:%02d:%02d.%03d %8.8s %8.8s:%3u] " (local time, category, level,
// thread number), written by hand: printf costs more than the rest of the line.
logtls_t* line_begin(uint32_t level, uint8_t category) {
  tls_t& tls = get_tls();
  logtls_t& obj = tls.log;
  if (obj.busy) return nullptr;
  obj.busy = true;

  datetime_t now;
  datetime_now(now);
  char prefix[64];
  char* p = prefix;
  *p++ = '[';
  p = put_digits(p, static_cast<uint32_t>(now.hour), 2);
  *p++ = ':';
  p = put_digits(p, static_cast<uint32_t>(now.minute), 2);
  *p++ = ':';
  p = put_digits(p, static_cast<uint32_t>(now.second), 2);
  *p++ = '.';
  p = put_digits(p, static_cast<uint32_t>(now.microsecond / 1000), 3);
  *p++ = ' ';
  p = put_name8(p, LogCategory_to_string(category));
  *p++ = ' ';
  p = put_name8(p, LogLevel_to_string(level));
  *p++ = ':';
  p = put_id(p, tls.id);
  *p++ = ']';
  *p++ = ' ';
  string_set_n(obj.line, prefix, static_cast<uint64_t>(p - prefix));
  return &obj;
}

void log_write(logstate_t& state, uint32_t level, const char* text, size_t length) {
  platform_console_write(text, length);

  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.file.write) state.file.write(state.file.target, text, length);
  // The channel takes the line with its NUL as one record.
  if (state.channel.write) state.channel.write(state.channel.target, text, length + 1);

  context_t& ctx = ob_context_detail::g_context;
  corestats_add(ctx.stats, CORESTAT_LogLines, 1);
  corestats_add(ctx.stats, CORESTAT_LogBytes, length + 1);

  if ((level & kFlushLevels) != 0 && !timer_update(state.flush_timer)) {
    if (state.file.flush) state.file.flush(state.file.target);
    timer_start(state.flush_timer, 1, TIMEUNIT_Minutes);
  }

  if (log_observer_fn observer = g_observer.load()) observer(text, length, g_observer_user.load());
}

// A line that came out longer than LOG_MAX_LINE_BYTES (some text from outside
// that its call did not cut) is cut on a code point and says how long it was:
// one request must not write megabytes into every sink and the log panel.
void cut_long_line(string_t& line) {
  const uint64_t length = string_length(line);
  if (length <= LOG_MAX_LINE_BYTES) return;
  const uint64_t kept = log_cut_length(string_cstr(line), length, LOG_MAX_LINE_BYTES);
  char* text = nullptr;
  if (!string_lock(line, kept, &text)) return;
  string_unlock(line, kept);
  string_appendf(line, " ... (%llu bytes)\n", static_cast<unsigned long long>(length));
}

void line_end(logstate_t& state, logtls_t& obj, uint32_t level) {
  log_write(state, level, string_cstr(obj.line), string_length(obj.line));
  obj.busy = false;
}

// Makes one line when the level and category are enabled: fill appends the
// text after the prefix, with its line feed.
template <typename Fill>
void print_line(uint32_t level, uint8_t category, Fill fill, bool cut = true) {
  logstate_t* state = log_state();
  if (state == nullptr || !mask_has(*state, level, category)) return;
  logtls_t* obj = line_begin(level, category);
  if (obj == nullptr) return;
  const uint64_t prefix = string_length(obj->line);
  fill(obj->line);
  // Whatever the call put in the line: it stays one entry of valid UTF-8
  // without control characters, its further lines marked as such.
  log_escape_line(obj->line, prefix);
  if (cut) cut_long_line(obj->line);
  line_end(*state, *obj, level);
}

}  // namespace

// --- life cycle ---------------------------------------------------------------

void log_init() {
  logstate_t& state = ob_context_detail::g_context.log;
  for (std::atomic<uint8_t>& mask : state.masks) mask.store(LOG_DEFAULT_MASK);
  timer_init(state.flush_timer);
  state.file = logsink_t{};
  state.channel = logsink_t{};
  log_channel_open(state);
}

void log_shutdown() {
  logstate_t& state = ob_context_detail::g_context.log;
  logsink_t channel, file;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    channel = state.channel;
    file = state.file;
    state.channel = logsink_t{};
    state.file = logsink_t{};
    timer_free(state.flush_timer);
  }
  // Closed outside the mutex: a close that reports (a reader still attached to
  // the channel) logs to the console like any line.
  if (channel.close) channel.close(channel.target);
  if (file.close) file.close(file.target);
  log_channel_close(state);
}

void log_tls_init(tls_t& obj) {
  obj.log.busy = false;
  string_init(obj.log.line);
  // Quiet: a failing allocation of the line must not log about itself.
  string_set_flags(obj.log.line, MEMORYFLAG_Quiet, 0);
  string_reserve(obj.log.line, kLineReserve);
}

void log_tls_free(tls_t& obj) {
  string_free(obj.log.line);
  obj.log.busy = false;
}

// --- masks --------------------------------------------------------------------

bool log_is_enabled(uint32_t level, uint8_t category) {
  const logstate_t* state = log_state();
  return state != nullptr && mask_has(*state, level, category);
}

void log_set_enabled(uint32_t levels, uint8_t category, bool on) {
  logstate_t* state = log_state();
  if (state == nullptr || category >= LOGCATEGORY_Count) return;
  const uint8_t bits = static_cast<uint8_t>(levels);
  if (on) {
    state->masks[category].fetch_or(bits);
  } else {
    state->masks[category].fetch_and(static_cast<uint8_t>(~bits));
  }
}

// --- making lines -------------------------------------------------------------

void log_print(uint32_t level, uint8_t category, const char* text) {
  print_line(level, category, [text](string_t& line) {
    string_append_cstr(line, text);
    string_append_char(line, '\n');
  });
}

void log_print_string(uint32_t level, uint8_t category, const string_t& text) {
  print_line(level, category, [&text](string_t& line) {
    string_append(line, text);
    string_append_char(line, '\n');
  });
}

void log_printf(uint32_t level, uint8_t category, const char* format, ...) {
  va_list args;
  va_start(args, format);
  log_vprintf(level, category, format, args);
  va_end(args);
}

void log_vprintf(uint32_t level, uint8_t category, const char* format, va_list args) {
  print_line(level, category, [format, &args](string_t& line) {
    string_vappendf(line, format, args);
    string_append_char(line, '\n');
  });
}

void log_hexdump(uint32_t level, uint8_t category, const void* bytes, size_t count) {
  print_line(level, category, [bytes, count](string_t& line) {
    string_appendf(line, "%llu bytes\n", static_cast<unsigned long long>(count));
    string_append_hexdump(line, bytes, count);  // its last line ends with a line feed
  }, false);  // many short lines, whatever the count
}

void log_flush() {
  logstate_t* state = log_state();
  if (state == nullptr) return;
  // The thread counts as busy while it holds the log mutex, here as while it
  // writes a line: a log call or flush from inside a sink (an assertion raised
  // there) is dropped instead of waiting for the mutex this thread holds.
  logtls_t& obj = get_tls().log;
  if (obj.busy) return;
  obj.busy = true;
  {
    std::lock_guard<std::mutex> lock(state->mutex);
    if (state->file.flush) state->file.flush(state->file.target);
  }
  obj.busy = false;
}

// --- console and observers ----------------------------------------------------

void print_console(const char* text) {
  if (text != nullptr) platform_console_write(text, std::strlen(text));
}

void log_set_observer(log_observer_fn fn, void* user) {
  g_observer_user.store(user);
  g_observer.store(fn);
}

// The log's channel: every log line with its NUL as one record, for the log
// panel. Writers are already ordered by the log mutex, so the channel takes no
// write lock; it never makes a logging thread wait and never logs about itself.
#include <mutex>

#include "ob/core/core_channel.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log_state.h"

namespace {

constexpr uint32_t kLogChannelFlags = CHANNELFLAG_DontBlock | CHANNELFLAG_DisableWriteLock | CHANNELFLAG_Quiet;

// Under the log mutex. A line that finds no reader, or a full ring while
// written by a thread other than the reader, is dropped here; it has reached
// the console and the file already.
void write_line(void* target, const char* text, size_t length) {
  channel_write(*static_cast<channel_t*>(target), 0, text, length);
}

// Takes the log mutex the way log_flush does: a log call from inside (an
// assertion raised by the channel) is dropped instead of waiting for the
// mutex this thread holds.
template <class F>
void with_log_mutex(F&& body) {
  logtls_t& own = get_tls().log;
  if (own.busy) return;
  own.busy = true;
  {
    std::lock_guard<std::mutex> lock(get_context().log.mutex);
    body(get_context().log.channel_records);
  }
  own.busy = false;
}

}  // namespace

void log_channel_open(logstate_t& state) {
  channel_init(state.channel_records);
  // Quiet allocations: the ring lives until log_shutdown, after the leak report.
  channel_set_flags(state.channel_records, MEMORYFLAG_Quiet, kLogChannelFlags);
  // Without a channel the lines reach the console and the file only.
  if (!channel_create(state.channel_records)) return;
  state.channel = logsink_t{&write_line, nullptr, nullptr, &state.channel_records};
}

void log_channel_close(logstate_t& state) { channel_free(state.channel_records); }

channel_t& log_channel() { return get_context().log.channel_records; }

void log_channel_attach() {
  with_log_mutex([](channel_t& channel) { channel_attach(channel); });
}

void log_channel_detach() {
  with_log_mutex([](channel_t& channel) { channel_detach(channel); });
}

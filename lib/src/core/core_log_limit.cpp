// Cutting outside text for the log and limiting repeated rejections per sender.
#include "ob/core/core_log_limit.h"

#include <cstring>

#include "ob/core/core_datetime.h"

uint64_t log_cut_length(const char* text, uint64_t length, uint64_t limit) {
  if (text == nullptr) return 0;
  if (length <= limit) return length;
  auto continues = [&](uint64_t i) { return (static_cast<uint8_t>(text[i]) & 0xC0) == 0x80; };
  // Back off the continuation bytes of the code point the limit splits: the
  // byte at `end` then starts the first one left out. A sequence is at most
  // four bytes; more continuation bytes in a row are no text, and any cut
  // will do for them.
  uint64_t end = limit;
  for (int back = 0; back < 3 && end > 0 && continues(end); ++back) --end;
  return continues(end) ? limit : end;
}

String log_cut(const char* text, uint64_t length, uint64_t limit) {
  String out;
  if (text == nullptr) return out;
  // A line is a C string: a NUL ends what can be shown of the text.
  const char* nul = static_cast<const char*>(std::memchr(text, 0, length));
  const uint64_t shown = nul != nullptr ? static_cast<uint64_t>(nul - text) : length;
  const uint64_t kept = log_cut_length(text, shown, limit);
  string_set_n(out, text, kept);
  if (kept < length) string_appendf(out, " ... (%llu bytes)", static_cast<unsigned long long>(length));
  return out;
}

String log_cut(const string_t& text, uint64_t limit) { return log_cut(string_cstr(text), string_length(text), limit); }

void lograte_init(lograte_t& obj) { obj.senders.clear(); }

void lograte_free(lograte_t& obj) { obj.senders.clear(); }

namespace {

void forget_quiet_senders(lograte_t& obj, int64_t now, int64_t second) {
  for (auto it = obj.senders.begin(); it != obj.senders.end();) {
    if (now - it->second.last_ticks >= second) {
      it = obj.senders.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

bool lograte_allow(lograte_t& obj, const char* sender, uint64_t& held) {
  held = 0;
  if (sender == nullptr || sender[0] == '\0') return true;
  const int64_t now = time_ticks();
  const int64_t second = time_to_ticks(1, TIMEUNIT_Seconds);
  std::string key = sender != nullptr ? sender : "";
  auto it = obj.senders.find(key);
  if (it == obj.senders.end()) {
    if (obj.senders.size() >= LOGRATE_MAX_SENDERS) {
      forget_quiet_senders(obj, now, second);
      // Still full of senders heard from this very second: start afresh
      // rather than grow; a few counts are lost, never a line for ever.
      if (obj.senders.size() >= LOGRATE_MAX_SENDERS) obj.senders.clear();
    }
    obj.senders.emplace(std::move(key), lograte_entry_t{now, 0});
    return true;
  }
  lograte_entry_t& entry = it->second;
  if (now - entry.last_ticks < second) {
    entry.held += 1;
    return false;
  }
  held = entry.held;
  entry.held = 0;
  entry.last_ticks = now;
  return true;
}

String lograte_note(uint64_t held) {
  String out;
  if (held > 0) string_printf(out, " (%llu more since the last report)", static_cast<unsigned long long>(held));
  return out;
}

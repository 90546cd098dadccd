// Cutting outside text for the log and limiting repeated rejections per sender.
#include "ob/core/core_log_limit.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ob/core/core_datetime.h"
#include "ob/core/core_utf8.h"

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

namespace {

// How one piece of outside text is shown: printable characters as they are,
// control characters (C0, DEL, C1) and bytes that are no UTF-8 as escapes, so
// a line break in a name cannot start a line of its own and the log stays
// valid UTF-8. Returns the bytes of the text the piece takes.
size_t shown_form(const char* p, const char* end, bool keep_line_feed, char (&form)[16], size_t& form_length) {
  const unsigned char c = static_cast<unsigned char>(*p);
  if ((c >= 0x20 && c < 0x7F) || (c == '\n' && keep_line_feed)) {
    form[0] = static_cast<char>(c);
    form_length = 1;
    return 1;
  }
  if (c < 0x80) {
    const char* named = c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : nullptr;
    form_length = named != nullptr ? static_cast<size_t>(std::snprintf(form, sizeof(form), "%s", named))
                                   : static_cast<size_t>(std::snprintf(form, sizeof(form), "\\x%02X", c));
    return 1;
  }
  uint32_t codepoint = 0;
  bool valid = false;
  const size_t taken = utf8_decode_strict(p, end, codepoint, valid);
  if (valid && codepoint >= 0xA0) {
    std::memcpy(form, p, taken);
    form_length = taken;
    return taken;
  }
  if (valid) {  // a C1 control character
    form_length = static_cast<size_t>(std::snprintf(form, sizeof(form), "\\u%04X", codepoint));
    return taken;
  }
  // The broken part byte by byte: at most three bytes, twelve characters.
  form_length = 0;
  for (size_t i = 0; i < taken; ++i)
    form_length += static_cast<size_t>(std::snprintf(form + form_length, sizeof(form) - form_length, "\\x%02X",
                                                     static_cast<unsigned char>(p[i])));
  return taken;
}

String cut_and_escape(const char* text, uint64_t length, uint64_t limit, bool keep_line_feed) {
  String out;
  if (text == nullptr) return out;
  // A line is a C string: a NUL ends what can be shown of the text.
  const char* nul = static_cast<const char*>(std::memchr(text, 0, length));
  const char* end = text + (nul != nullptr ? static_cast<uint64_t>(nul - text) : length);
  std::string shown;
  shown.reserve(static_cast<size_t>(end - text < static_cast<int64_t>(limit) ? end - text : limit));
  const char* p = text;
  while (p < end) {
    char form[16];
    size_t form_length = 0;
    const size_t taken = shown_form(p, end, keep_line_feed, form, form_length);
    if (shown.size() + form_length > limit) break;
    shown.append(form, form_length);
    p += taken;
  }
  string_set_n(out, shown.data(), shown.size());
  if (p < text + length) string_appendf(out, " ... (%llu bytes)", static_cast<unsigned long long>(length));
  return out;
}

// Whether the byte needs a look: a control character, DEL or the start of a
// sequence that may be no UTF-8 or a C1 control character.
bool needs_look(unsigned char c) { return c < 0x20 || c >= 0x7F; }

}  // namespace

void log_escape_line(string_t& line, uint64_t from) {
  const char* text = string_cstr(line);
  uint64_t length = string_length(line);
  if (from > length) return;
  // The line feed(s) that end the line are the writer's own.
  uint64_t end = length;
  while (end > from && text[end - 1] == '\n') --end;
  bool plain = end + 1 == length || (end == length && end == from);
  for (uint64_t i = from; plain && i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!needs_look(c)) continue;
    if (c < 0x80) {
      plain = false;
      break;
    }
    uint32_t codepoint = 0;
    bool valid = false;
    const size_t taken = utf8_decode_strict(text + i, text + end, codepoint, valid);
    if (!valid || codepoint < 0xA0) plain = false;
    i += taken - 1;
  }
  if (plain) return;
  std::string out(text, from);
  out.reserve(length + 16);
  const char* p = text + from;
  const char* stop = text + end;
  while (p < stop) {
    if (*p == '\n') {
      out += '\n';
      out += LOG_CONTINUATION;
      ++p;
      continue;
    }
    char form[16];
    size_t form_length = 0;
    p += shown_form(p, stop, false, form, form_length);
    out.append(form, form_length);
  }
  out += '\n';
  string_set_n(line, out.data(), out.size());
}

String log_cut(const char* text, uint64_t length, uint64_t limit) {
  return cut_and_escape(text, length, limit, false);
}

String log_cut(const string_t& text, uint64_t limit) { return log_cut(string_cstr(text), string_length(text), limit); }

String log_cut_lines(const string_t& text, uint64_t limit) {
  return cut_and_escape(string_cstr(text), string_length(text), limit, true);
}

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
  if (sender == nullptr) return true;
  const int64_t now = time_ticks();
  const int64_t second = time_to_ticks(1, TIMEUNIT_Seconds);
  // An empty name is one sender: every input the transport names no sender
  // of shares its one line a second.
  std::string key = sender;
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
  if (held > 0) string_printf(out, " (and %llu other rejections of this sender since the last report)", static_cast<unsigned long long>(held));
  return out;
}

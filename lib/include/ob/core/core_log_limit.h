#pragma once
// Keeping text from outside (peers on the LAN, API clients, scripts, files)
// from flooding the log:
//   - log_cut: the text as it may be logged, at most a few kilobytes, cut on a
//     code point, its control characters escaped, saying how long the whole was;
//   - lograte_t: repeated rejections of one sender make at most one line a
//     second, and that line says how many were held back since the last one.
// A limiter belongs to one thread (its owner's); log_cut is safe anywhere.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "ob/core/core_string.h"

// What log_cut keeps of a text by default.
constexpr uint64_t LOG_OUTSIDE_TEXT_BYTES = 4096;

// Longest line the log makes (hex dumps aside, whose lines are short): a
// longer one is cut on a code point and ends with " ... (<length> bytes)".
// Callers cut the outside text they log with log_cut; this catches a text
// that slipped through, so one request never writes megabytes to every sink.
constexpr uint64_t LOG_MAX_LINE_BYTES = 65536;

// The bytes of `text` that fit in `limit`, ending before any code point that
// would not fit whole (a cut never leaves half a UTF-8 sequence).
uint64_t log_cut_length(const char* text, uint64_t length, uint64_t limit);
// The text as a log line or a reply may carry it: control characters (line
// breaks too) escaped as \n, \r, \t, \xNN or \uNNNN and bytes that are no
// UTF-8 as \xNN, so one text is one line of valid UTF-8 and cannot pass for a
// line of its own. Whole when that fits in `limit` bytes; else what fits (never
// half a character or escape, and never past a NUL) followed by
// " ... (<length> bytes)".
String log_cut(const char* text, uint64_t length, uint64_t limit = LOG_OUTSIDE_TEXT_BYTES);
String log_cut(const string_t& text, uint64_t limit = LOG_OUTSIDE_TEXT_BYTES);
// The same for a text whose line breaks are this program's own (a message
// dump, JSON this program wrote): line feeds stay, everything else as above.
String log_cut_lines(const string_t& text, uint64_t limit = LOG_OUTSIDE_TEXT_BYTES);

// What begins every further line of a log entry of several lines: no text a
// line carries can begin a line of the log, so none can pass for an entry.
constexpr const char LOG_CONTINUATION[] = "    ";

// The log writer's own pass over every line it makes, from byte `from` (the
// end of the prefix) on: control characters and bytes that are no UTF-8 are
// escaped as log_cut does, the line feed that ends the line stays, and each
// line feed inside it is followed by LOG_CONTINUATION (line feeds at its end
// are dropped). A line with nothing to change is left as it is.
void log_escape_line(string_t& line, uint64_t from);

struct lograte_entry_t {
  int64_t last_ticks = 0;  // when the last line about the sender was made
  uint64_t held = 0;       // rejections since, without a line
};

struct lograte_t {
  std::unordered_map<std::string, lograte_entry_t> senders;
};

// At most this many senders are remembered; past it, those not heard of for a
// second are forgotten (a flood from many addresses must not grow the map).
constexpr uint64_t LOGRATE_MAX_SENDERS = 1024;

void lograte_init(lograte_t& obj);
void lograte_free(lograte_t& obj);
// One rejection of `sender` (the network address the transport names it by).
// True when a line may be made now: the sender's first rejection, or the first
// one a second or more after its last line. `held` gets how many rejections
// went without a line since then (0 when none). Input the transport names no
// sender of (empty) is one sender under one shared key: it is held back like
// any other. Only this process's own input (null) is never held back.
bool lograte_allow(lograte_t& obj, const char* sender, uint64_t& held);
// The note for a line made after `held` silent rejections: empty for 0, else
// " (and <held> other rejections of this sender since the last report)". The
// line names only its own rejection: those held back may be of another kind
// or size.
String lograte_note(uint64_t held);

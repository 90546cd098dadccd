#pragma once
// One logging facility for the whole program: a call names a level bit, a
// category and a printf-style text; a per-category mask decides whether the line
// is made; the made line gets a prefix and goes to the console, the log file and
// the log channel. Assertions (core_assert.h) report through the same path.
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "ob/core/core_assert.h"
#include "ob/core/core_vocab_log.h"

struct string_t;

// Levels (LOGLEVEL_Info ... LOGLEVEL_Verbose, one bit each; a mask holds
// several) and categories (LOGCATEGORY_App ... LOGCATEGORY_File) with their
// names (LogLevel_to_string, LogCategory_to_string: the names in the line
// prefix; a value without a name gives the empty string) come from the message
// vocabulary's LogLevel and LogCategory tables (core_vocab_log.h).

// Number of categories (one mask each).
enum : uint8_t { LOGCATEGORY_Count = 14 };

// Every category starts with Info | Error | Warning.
constexpr uint8_t LOG_DEFAULT_MASK = LOGLEVEL_Info | LOGLEVEL_Error | LOGLEVEL_Warning;

// Masks: a disabled line costs one mask test. Safe from any thread.
bool log_is_enabled(uint32_t level, uint8_t category);
void log_set_enabled(uint32_t levels, uint8_t category, bool on);

// A made line reads "[hh:mm:ss.mmm category    level:thread] text\n" (local
// time; names right-aligned and cut at eight characters; the thread record's
// id) and goes to the console, then, under the log mutex, to the log file and
// the log channel. A log call made while the same thread is making a line (from
// a failing allocation, an assertion inside formatting) is dropped. Calls made
// while the core context is not attached are dropped.
void log_print(uint32_t level, uint8_t category, const char* text);
void log_print_string(uint32_t level, uint8_t category, const string_t& text);
void log_printf(uint32_t level, uint8_t category, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void log_vprintf(uint32_t level, uint8_t category, const char* format, va_list args);
// "<count> bytes\n" followed by the hex dump lines.
void log_hexdump(uint32_t level, uint8_t category, const void* bytes, size_t count);
// Flushes the log file (nothing without one). Ordinary lines flush it at most
// once a minute; assertions flush at once.
void log_flush();

// Console or debugger output, outside the log.
void print_console(const char* text);

// Observers for tests and tools: each sees every finished log line (with its
// prefix and line feed) or every assertion text, on the thread that made it.
// Null clears. Not for production sinks: those are the console, file and channel.
typedef void (*log_observer_fn)(const char* text, size_t length, void* user);
void log_set_observer(log_observer_fn fn, void* user);
void assert_set_observer(log_observer_fn fn, void* user);

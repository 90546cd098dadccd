#pragma once
// One logging facility for the whole program: a call names a level bit, a
// category and a printf-style text; a per-category mask decides whether the line
// is made; the made line gets a prefix and goes to the console, the log file and
// the log channel. Assertions (core_assert.h) report through the same path.
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "ob/core/core_assert.h"

struct string_t;

// Levels: one bit each (LogLevel); a mask holds several.
enum : uint32_t {
  LOGLEVEL_Info = 1,
  LOGLEVEL_Perf = 2,
  LOGLEVEL_Debug = 4,
  LOGLEVEL_Error = 8,
  LOGLEVEL_Trace = 16,
  LOGLEVEL_Warning = 32,
  LOGLEVEL_Verbose = 64,
};

// Categories (LogCategory).
enum : uint8_t {
  LOGCATEGORY_App = 0,
  LOGCATEGORY_Camera = 1,
  LOGCATEGORY_Database = 2,
  LOGCATEGORY_Example = 3,
  LOGCATEGORY_Font = 4,
  LOGCATEGORY_General = 5,
  LOGCATEGORY_Graphics = 6,
  LOGCATEGORY_Image = 7,
  LOGCATEGORY_Message = 8,
  LOGCATEGORY_Network = 9,
  LOGCATEGORY_Script = 10,
  LOGCATEGORY_Test = 11,
  LOGCATEGORY_DB = 12,
  LOGCATEGORY_File = 13,
  LOGCATEGORY_Count = 14,
};

// Every category starts with Info | Error | Warning.
constexpr uint8_t LOG_DEFAULT_MASK = LOGLEVEL_Info | LOGLEVEL_Error | LOGLEVEL_Warning;

// Names of levels and categories as they appear in the line prefix; a value
// without a name gives the empty string. (The same functions as the message
// vocabulary's LogLevel and LogCategory tables.)
const string_t& LogLevel_to_string(uint32_t value);
const string_t& LogCategory_to_string(uint32_t value);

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

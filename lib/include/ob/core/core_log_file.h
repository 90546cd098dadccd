#pragma once
// The process's log files and crash handling, set up once at start by
// log_open, right after the first context_attach:
//   - the application names (display name, compact name, file prefix, version)
//     and the application folder, read back with the context_ accessors;
//   - "<prefix>_log.txt" in that folder, emptied at each start (it begins with
//     the UTF-8 byte-order mark); the previous run's log is appended to
//     "<prefix>_history.txt" first. Logs of 8 MiB or more are not kept, and a
//     history above 8 MiB is started afresh;
//   - optionally the crash handler, which writes "<prefix>_crash.dmp".
// The log file is flushed at most once a minute by Info, Error and Warning
// lines, at once by assertions and log_flush, and closed by the last detach.
#include <cstdint>

#include "ob/core/core_string.h"

enum : uint32_t {
  LOGOPEN_Files = 1,          // open the log and history files
  LOGOPEN_CrashHandler = 2,   // install the crash handler
  LOGOPEN_WorkingFolder = 4,  // the working folder is the application folder
};

// Logs its two header lines ("date: ..." and "<name> linux-x64 <version>")
// whatever the flags. False when log files were asked for and could not be
// opened (logging then goes on to the console and the channel).
bool log_open(const char* display_name, const char* version, uint32_t flags);

// The file part of log_open: rotate into the history, open the log afresh,
// install it as the log's file output.
bool log_open_files(const string_t& log_path, const string_t& history_path);

// Logs above this size are not kept in the history; a history above it is
// deleted before the previous log is appended.
constexpr uint64_t LOG_HISTORY_LIMIT = 8ull * 1024 * 1024;

// For the crash handler, and safe inside a signal handler: takes the log file
// for good (later lines are no longer written to it), writes out the lines
// still buffered unless a writer is inside the buffer at that moment, and
// returns the file's descriptor; -1 when no log file is open.
int log_file_take_for_crash();

// Installs handlers for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT on an
// alternate stack (the calling thread's). On a crash the handler writes the
// signal and a text backtrace to the dump file, writes out the log file's
// buffered lines and its own lines ("MINI DUMP HANDLER", where the dump went)
// to the log file and standard output, prints the fatal-exit text and ends the
// process with the signal. It uses signal-safe calls only: no lock, no
// allocation, so it finishes whatever the other threads hold. Its lines do not
// reach the log channel.
void crash_handler_install(const string_t& dump_path);
// The text printed when the crash handler ends the process.
extern const char* const CRASH_FATAL_TEXT;

// Scopes (which may nest) inside which an invalid argument given to a C
// library function is logged and the call fails, instead of ending the
// process: enter with false, leave with true.
void invalid_parameter_scope(bool leave);
// The report of an invalid argument; the platform's C library calls it inside a
// scope (glibc has no such hook: functions there return their error result).
void invalid_parameter_report(const char* expression, const char* function, const char* file, unsigned line);
// True inside a scope.
bool invalid_parameter_scope_active();

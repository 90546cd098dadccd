#pragma once
// Error reporting shared by the database layer: every failing SQLite call becomes
// one log line at Error in category DB:
//   <message>: <result code> (<error offset>) - <SQLite's text>[\n<SQL>]
// The SQL is the statement as it ran (bound values filled in) when a statement
// handle is given, else the text given, else nothing.
#include <cstdarg>

#include "ob/core/core_string.h"

struct sqlite3;
struct sqlite3_stmt;

// True when the string holds text (named for the precondition texts it asserts).
inline bool string_not_empty(const string_t& obj) { return obj.length != 0; }

// Reports without SQL when rc is not 0. Returns true when rc is not 0 (failed);
// db_report_ok returns the inverse (true on success).
bool db_report(sqlite3* db, int rc, const char* format, ...) __attribute__((format(printf, 3, 4)));
bool db_report_ok(sqlite3* db, int rc, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Reports with the SQL when rc is not 0. Returns true when rc is 0 (success);
// db_check_failed returns the inverse.
bool db_check(sqlite3* db, sqlite3_stmt* st, int rc, const string_t& sql, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
bool db_check_failed(sqlite3* db, sqlite3_stmt* st, int rc, const string_t& sql, const char* format,
                     ...) __attribute__((format(printf, 5, 6)));

// Builds and logs one report (format must not be null).
void db_format_error(sqlite3* db, sqlite3_stmt* st, int rc, const string_t& sql, const char* format,
                     va_list args);

/*
 * Turns SQLite result codes into one logged error and a bool to branch on. The variadic wrappers
 * return at once on SQLITE_OK and otherwise pass their arguments to db_format_error. They differ
 * in polarity: db_report and db_check_failed return true on failure, db_report_ok and db_check on
 * success. SQLITE_ROW and SQLITE_DONE count as failures here.
 */
#include "ob/db/db_util.h"

#include <sqlite3.h>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"

void db_format_error(sqlite3* db, sqlite3_stmt* st, int rc, const string_t& sql, const char* format,
                     va_list args) {
  if (!OB_ASSERT(format != nullptr)) return;
  String text;
  string_vprintf(text, format, args);
  // The byte offset of the offending token, or -1 when there is none: "...: 1 (7) - SQL logic
  // error".
  const int offset = db != nullptr ? sqlite3_error_offset(db) : -1;
  string_appendf(text, ": %d (%d) - %s", rc, offset, sqlite3_errstr(rc));
  if (st != nullptr) {
    // Bound values are filled in; null when memory runs out, which sqlite3_free accepts.
    char* expanded = sqlite3_expanded_sql(st);
    string_appendf(text, "\n%s", expanded != nullptr ? expanded : sqlite3_sql(st));
    sqlite3_free(expanded);
  } else if (string_has_text(sql)) {
    string_appendf(text, "\n%s", string_cstr(sql));
  }
  log_printf(LOGLEVEL_Error, LOGCATEGORY_DB, "%s", string_cstr(text));
}

bool db_report(sqlite3* db, int rc, const char* format, ...) {
  if (rc == SQLITE_OK) return false;
  va_list args;
  va_start(args, format);
  db_format_error(db, nullptr, rc, string_t{}, format, args);
  va_end(args);
  return true;
}

bool db_report_ok(sqlite3* db, int rc, const char* format, ...) {
  if (rc == SQLITE_OK) return true;
  va_list args;
  va_start(args, format);
  db_format_error(db, nullptr, rc, string_t{}, format, args);
  va_end(args);
  return false;
}

bool db_check(sqlite3* db, sqlite3_stmt* st, int rc, const string_t& sql, const char* format, ...) {
  if (rc == SQLITE_OK) return true;
  va_list args;
  va_start(args, format);
  db_format_error(db, st, rc, sql, format, args);
  va_end(args);
  return false;
}

bool db_check_failed(sqlite3* db, sqlite3_stmt* st, int rc, const string_t& sql, const char* format,
                     ...) {
  if (rc == SQLITE_OK) return false;
  va_list args;
  va_start(args, format);
  db_format_error(db, st, rc, sql, format, args);
  va_end(args);
  return true;
}

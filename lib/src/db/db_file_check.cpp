#include "db_file_check.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "ob/core/core_file.h"
#include "ob/db/db_connection.h"

namespace {

// SQLite's message for the last failure on the handle, with the system's error
// text when the failure came from the operating system.
void failure_reason(sqlite3* db, int rc, String& why) {
  string_set_cstr(why, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  const int error = db != nullptr ? sqlite3_system_errno(db) : 0;
  if (error != 0) string_appendf(why, " (%s)", std::strerror(error));
}

// Steps a one-row, one-column query; false with the reason on failure.
bool query_int64(sqlite3* db, const char* sql, int64_t& value, String& why) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      value = sqlite3_column_int64(st, 0);
      rc = SQLITE_OK;
    }
  }
  if (rc != SQLITE_OK) failure_reason(db, rc, why);
  sqlite3_finalize(st);
  return rc == SQLITE_OK;
}

// A file whose folder is missing cannot be made (ENOENT), but the folder is
// missing because it could not be made where it belongs: the reason that
// counts is the one the first existing folder above it gives for writing in
// it (no permission, a read-only volume).
int missing_folder_reason(const char* path, int error) {
  if (error != ENOENT || path == nullptr) return error;
  std::string folder(path);
  for (;;) {
    const size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos) return error;
    folder.resize(slash == 0 ? 1 : slash);
    if (::access(folder.c_str(), F_OK) == 0) break;
    if (slash == 0) return error;
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0 && errno != ENOENT) return errno;
  return error;
}

}  // namespace

bool db_file_check(const string_t& path, int64_t& version, String& why) {
  version = -1;
  string_clear(why);
  if (!file_exists(path)) {
    // Made here rather than by SQLite, whose own retry read-only would report
    // only that the file is missing, not why it could not be made.
    errno = 0;
    FILE* file = string_is_empty(path) ? nullptr : std::fopen(string_cstr(path), "ab");
    if (file == nullptr) {
      const int error = missing_folder_reason(string_cstr(path), errno != 0 ? errno : ENOENT);
      string_printf(why, "%s (%s)", sqlite3_errstr(SQLITE_CANTOPEN), std::strerror(error));
      return false;
    }
    std::fclose(file);
    return true;  // empty: a new database
  }

  ob::DbConnection::acquireLibrary();
  // Only read: no journal mode set, no checkpoint at close, so the file's bytes
  // stay as they are whatever it turns out to hold.
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(string_cstr(path), &db, SQLITE_OPEN_READONLY, nullptr);
  bool ok = rc == SQLITE_OK;
  if (!ok) {
    failure_reason(db, rc, why);
  } else {
    sqlite3_busy_timeout(db, 5000);
    int64_t tables = 0;
    ok = query_int64(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'schema_version'",
                     tables, why);
    if (ok && tables != 0) ok = query_int64(db, "SELECT IFNULL(MAX(version), 0) FROM schema_version", version, why);
  }
  sqlite3_close(db);
  ob::DbConnection::releaseLibrary();
  return ok;
}

#include "ob/db/db_script.h"

#include <sqlite3.h>

#include <cstring>

#include "ob/db/db_connection.h"
#include "ob/db/db_util.h"

namespace ob {

namespace {

// The length of the first complete command at text (up to and including its
// ';'), or of the rest of the text when no ';' completes one; used to name a
// command that SQLite could not prepare.
size_t command_length(const char* text) {
  String prefix;
  for (const char* semi = std::strchr(text, ';'); semi != nullptr; semi = std::strchr(semi + 1, ';')) {
    const size_t length = static_cast<size_t>(semi - text) + 1;
    string_set_n(prefix, text, length);
    if (sqlite3_complete(string_cstr(prefix)) != 0) return length;
  }
  return std::strlen(text);
}

}  // namespace

bool db_run_script(DbConnection& connection, const string_t& script, String& why) {
  string_clear(why);
  sqlite3* db = connection.sqldb();
  if (db == nullptr) {
    string_set_cstr(why, sqlite3_errstr(SQLITE_MISUSE));
    return false;
  }
  const char* failed = nullptr;
  const int rc = connection.exec(string_cstr(script), &failed);
  if (rc == SQLITE_OK) return true;
  string_set_cstr(why, sqlite3_errmsg(db));
  String command;
  if (failed != nullptr) string_set_n(command, failed, command_length(failed));
  db_check(db, nullptr, rc, command, "failed to execute sql statement");
  return false;
}

}  // namespace ob

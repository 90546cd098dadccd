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
  const char* next = string_cstr(script);
  bool ok = true;
  while (ok) {
    // The report then starts with the command (or its comment), and the error
    // offset counts from there.
    while (*next == ' ' || *next == '\t' || *next == '\r' || *next == '\n') ++next;
    if (*next == '\0') break;
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, next, -1, &st, &tail);
    if (rc != SQLITE_OK) {
      string_set_cstr(why, sqlite3_errmsg(db));
      String command;
      string_set_n(command, next, command_length(next));
      db_check(db, nullptr, rc, command, "failed to execute sql statement");
      ok = false;
      break;
    }
    if (st != nullptr) {  // null for a stretch of only comments or blanks
      do {
        rc = sqlite3_step(st);
      } while (rc == SQLITE_ROW);
      if (rc != SQLITE_DONE) {
        string_set_cstr(why, sqlite3_errmsg(db));
        db_check(db, st, rc, string_t{}, "failed to execute sql statement");
        ok = false;
      }
      sqlite3_finalize(st);
    }
    if (tail == nullptr || tail == next) break;
    next = tail;
  }
  connection.publishChanges();
  return ok;
}

}  // namespace ob

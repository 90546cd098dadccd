#pragma once
// Runs an SQL script of several commands one command at a time, so that a
// failure reports the one command that failed (with its SQL) instead of the
// whole script, and hands back SQLite's reason for the caller's own line.
#include "ob/core/core_string.h"

namespace ob {

class DbConnection;

// Runs every command of the script in order and stops at the first failure,
// which is logged at Error in category DB with that command's SQL; `why` then
// holds SQLite's message. Changes made by the commands before it stay unless
// the caller's transaction rolls back.
bool db_run_script(DbConnection& connection, const string_t& script, String& why);

}  // namespace ob

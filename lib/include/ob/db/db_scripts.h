#pragma once
// The SQL scripts built into the program (lib/src/schema/sql/*.sql, embedded at
// build time): the schema and, as they are added, the diff and data scripts.
#include <cstddef>

// Finds a built-in script by its file name ("db_schema.sql"). The text is
// NUL-terminated and lives for the whole process; false (text "", length 0)
// when no script of that name is built in.
bool db_builtin_script(const char* file_name, const char** text, size_t* length);

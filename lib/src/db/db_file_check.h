#pragma once
// A look at a database file before the program opens it for writing, so a file
// it must not touch (one that is not a database, or one of a newer schema) is
// refused with a reason before the connection switches its journal mode or any
// script runs.
#include <cstdint>

#include "ob/core/core_string.h"

// Reads the file's schema version without writing to it: -1 when the file is
// missing, empty or has no version table. A missing file is created empty, as
// opening it would. False, with SQLite's reason in `why` (plus the system's,
// when there is one), when it cannot be made, opened or read. A file in WAL
// mode may gain its empty "-wal" and "-shm" companions, as any reader's would.
bool db_file_check(const string_t& path, int64_t& version, String& why);

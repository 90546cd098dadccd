#pragma once
// The photo table's row query and its reading into PhotoRow, shared by the
// photo model (one row, a burst of changed rows) and its background pass
// (every row, on a worker thread with a connection of its own).
#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "ob/gui/gui_photomodel.h"

namespace ob {

// The row query: one selected expression a line, its column number as a
// comment from the 43rd character on; where picks the rows.
std::string photo_row_sql(const char* where);

// The columns after the 23 shown ones.
constexpr int kPhotoRowGroupColumn = 23;
constexpr int kPhotoRowIdColumn = 24;

constexpr const char* kPhotoRowWhereId = "        WHERE p.id = ? -- PhotoId\n";
// A burst's ids as one JSON array: one query whatever the burst's size.
constexpr const char* kPhotoRowWhereListed =
    "        WHERE p.id IN (SELECT value FROM json_each(?)) -- [PhotoId, ...]\n";

// A row that is not in the table (or not read yet).
PhotoRow photo_row_empty(int64_t id);
// The row a statement of the row query stands on (after a step to a row).
// Safe on any thread: it makes only Qt values and core strings.
PhotoRow photo_row_read(sqlite3_stmt* st, int64_t id);

}  // namespace ob

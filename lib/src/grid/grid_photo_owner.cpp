// Which photo's row names a file: one row, one file, so a file that a row
// names is never taken, replaced or given to another photo.
#include <string>
#include <vector>

#include "grid_photo_file.h"
#include "ob/core/core_file.h"
#include "ob/db/db_operation.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

bool grid_file_named_by_row(grid_t& grid, const string_t& path, int64_t except, bool deleted_too,
                            gridfileowner_t* owner) {
  if (owner != nullptr) *owner = gridfileowner_t();
  if (string_is_empty(path)) return false;
  const std::string text(string_cstr(path), string_length(path));
  const size_t slash = text.find_last_of('/');
  ob::DbStatement& st = grid.statements.select_photo_files_named;
  if (!st.isPrepared()) return true;
  // Rows whose file has the same name (an indexed lookup): the same path, or
  // another path (a linked folder) to the same file. Read whole before any
  // other query.
  std::vector<gridfileowner_t> named;
  {
    ob::DbOperation op = st.operation();
    if (!op.bindText(1, String(slash == std::string::npos ? text.c_str() : text.substr(slash + 1).c_str())))
      return true;
    for (;;) {
      const ob::Result<ob::DbOperation::State> state = op.step();
      if (!state.isValid()) return true;
      if (state.value() != ob::DbOperation::Row) break;
      const int64_t id = op.columnInt64(0).value();
      const String file = op.columnString(3).value();
      if (id == except || (!string_eq(file, path) && !file_is_same(file, path))) continue;
      gridfileowner_t row;
      row.id = id;
      row.uuid = op.columnString(1).value();
      row.name = op.columnString(2).value();
      named.push_back(row);
    }
  }
  for (const gridfileowner_t& row : named) {
    if (!deleted_too && ob::SchemaContext(true).getPhoto(ob::PhotoId(row.id)).location == PHOTOLOCATION_Deleted)
      continue;
    if (owner != nullptr) *owner = row;
    return true;
  }
  return false;
}

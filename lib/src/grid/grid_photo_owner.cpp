// Which photo's row names a file: one row, one file, so a file that a row
// names is never taken, replaced or given to another photo.
#include <string>

#include "grid_photo_file.h"
#include "ob/core/core_file.h"
#include "ob/db/db_operation.h"
#include "ob/grid/grid.h"

bool grid_file_named_by_row(grid_t& grid, const string_t& path, int64_t except, gridfileowner_t* owner) {
  if (owner != nullptr) *owner = gridfileowner_t();
  if (string_is_empty(path)) return false;
  const std::string text(string_cstr(path), string_length(path));
  const size_t slash = text.find_last_of('/');
  ob::DbStatement& st = grid.statements.select_photo_files_ending;
  if (!st.isPrepared()) return true;
  ob::DbOperation op = st.operation();
  // Rows whose file has the same name: the same path, or another path (a
  // linked folder) to the same file.
  if (!op.bindText(1, String(slash == std::string::npos ? ("/" + text).c_str() : text.substr(slash).c_str())))
    return true;
  for (;;) {
    const ob::Result<ob::DbOperation::State> state = op.step();
    if (!state.isValid()) return true;
    if (state.value() != ob::DbOperation::Row) return false;
    const int64_t id = op.columnInt64(0).value();
    if (id == except) continue;
    const String file = op.columnString(3).value();
    if (!string_eq(file, path) && !file_is_same(file, path)) continue;
    if (owner != nullptr) {
      owner->id = id;
      owner->uuid = op.columnString(1).value();
      owner->name = op.columnString(2).value();
    }
    return true;
  }
}

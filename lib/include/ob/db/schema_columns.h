#pragma once
// The conversions between columns and record fields, shared by every query that
// reads or writes records (the per-table queries of the schema context, and the
// GUI's own statements):
//   - ids: a 64-bit column; 0, negative or NULL reads as -1; an invalid id binds -1
//   - enumerations: stored by name (Type_to_string), read back with
//     Type_from_string, whose not-found value stands for an unknown name
//   - rect: four REAL columns left, top, right, bottom
//   - range: a JSON array of texts in one TEXT column
#include "ob/db/db_operation.h"
#include "ob/db/schema_records.h"

namespace ob {

template <TableId N>
Result<RecordId<N>> readRecordId(const DbOperation& op, int index) {
  const Result<int64_t> value = op.columnInt64(index);
  if (!value.isValid()) return Result<RecordId<N>>::invalid();
  return Result<RecordId<N>>(RecordId<N>(value.value()));
}

template <TableId N>
bool bindRecordId(DbOperation& op, int index, RecordId<N> id) {
  return op.bindInt64(index, id.value);
}

// Text columns: a NULL (or unreadable) column gives the empty text.
String readText(const DbOperation& op, int index);

// Columns first .. first + 3 as left, top, right, bottom.
rect readRect(const DbOperation& op, int first);
bool bindRect(DbOperation& op, int first, const rect& value);

// The JSON array in the column: each string element in order; other elements are
// skipped; another root or unparsable text (logged) gives an empty range.
void readRange(const DbOperation& op, int index, Stringarray& range);
bool bindRange(DbOperation& op, int index, const Stringarray& range);

// The range as JSON text and back (what readRange and bindRange use).
void range_to_json(const Stringarray& range, String& json);
void range_from_json(const string_t& json, Stringarray& range);

}  // namespace ob

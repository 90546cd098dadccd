/*
 * Converts between table columns and texts, rectangles and ranges for the row readers and binders.
 * A rectangle takes four consecutive columns or parameters from the given first one, in the order
 * left, top, right, bottom; a range is one JSON text.
 */
#include "ob/db/schema_columns.h"

#include "ob/core/core_log.h"

namespace ob {

String readText(const DbOperation& op, int index) {
  Result<String> text = op.columnString(index);
  return text.take();
}

rect readRect(const DbOperation& op, int first) {
  rect value{};
  rect_set(value, op.columnFloat(first).value(), op.columnFloat(first + 1).value(),
           op.columnFloat(first + 2).value(), op.columnFloat(first + 3).value());
  return value;
}

bool bindRect(DbOperation& op, int first, const rect& value) {
  return op.bindFloat(first, rect_left(value)) && op.bindFloat(first + 1, rect_top(value)) &&
         op.bindFloat(first + 2, rect_right(value)) && op.bindFloat(first + 3, rect_bottom(value));
}

void readRange(const DbOperation& op, int index, Stringarray& range) {
  // Cleared before the column is looked at, so a reused array does not keep its old entries.
  stringarray_clear(range);
  const Result<String> json = op.columnString(index);
  if (json.isValid() && string_has_text(json.value())) range_from_json(json.value(), range);
}

bool bindRange(DbOperation& op, int index, const Stringarray& range) {
  String json;
  range_to_json(range, json);
  return op.bindText(index, json);
}

}  // namespace ob

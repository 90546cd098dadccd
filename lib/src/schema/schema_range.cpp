// Range texts of camera properties: a JSON array of texts in one column, read
// and written with the core JSON documents (parse errors are logged there).
#include "ob/core/core_json.h"
#include "ob/db/schema_columns.h"

namespace ob {

void range_from_json(const string_t& json, Stringarray& range) {
  stringarray_clear(range);
  JsonDocument doc;
  if (!doc.parse(json)) return;
  const jsonnode_t* root = doc.root();
  if (json_type(root) != JSONTYPE_Array) return;
  for (const jsonnode_t* element = json_next(root, nullptr); element != nullptr; element = json_next(root, element)) {
    if (json_type(element) == JSONTYPE_String) stringarray_append(range, json_string(element));
  }
}

void range_to_json(const Stringarray& range, String& json) {
  // The system's pretty form writes the array on one line, ", " between elements.
  jsonwriter_t writer;
  jsonwriter_lock(writer);
  jsonwriter_block_t root;
  bool ok = jsonwriter_begin(writer, JSONTYPE_Array, root, true);
  const uint64_t count = stringarray_size(range);
  for (uint64_t i = 0; ok && i < count; ++i) ok = jsonwriter_push_str(writer, stringarray_get(range, i));
  const string_t& text = jsonwriter_end(writer);
  string_set_n(json, text.cstr, text.length);
  if (!ok) string_set_cstr(json, "[]");
  jsonwriter_unlock(writer);
}

}  // namespace ob

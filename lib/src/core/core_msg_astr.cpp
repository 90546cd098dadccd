// String-array values of messages (read and written through stringarray_t).
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_stringarray.h"

// Carries string arrays between message nodes and stringarray_t. Reading finds a child by field,
// checks its datatype and passes its characters on with their count; writing hands the array's
// characters and size to the builder.
void msgdata_astr(const msgdata_t* obj, stringarray_t& out) {
  const char* chars = nullptr;
  uint32_t count = 0;
  msgdata_astr_chars(obj, &chars, &count);
  stringarray_set_multistring(out, chars, count);
}

// The cursor moves only on a match, so repeated calls step through children with the same field. A
// child of another datatype ends the search with false.
bool msgdata_find_astr(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, stringarray_t& out) {
  const msgdata_t* child = msgdata_find(obj, cursor != nullptr ? *cursor : nullptr, field);
  if (child == nullptr || child->datatype != MSGDATATYPE_AStr) return false;
  if (cursor != nullptr) *cursor = child;
  msgdata_astr(child, out);
  return true;
}

bool msgdata_get_astr(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, stringarray_t& out) {
  Stringarray strings;
  if (!msgdata_find_astr(obj, cursor, field, strings)) return false;
  return stringarray_copy(out, strings);
}

bool msgbuilder_add_astr(msgbuilder_t& obj, uint16_t field, const stringarray_t& value) {
  const uint64_t count = stringarray_chars_size(value);
  // Checked before the cast to 32 bits, which would turn a size of 4294967301 into 5.
  if (count > MSG_MAX_VALUE_BYTES) return msgbuilder_add(obj, field, MSGDATATYPE_AStr, UINT32_MAX, 1, nullptr);
  return msgbuilder_add_astr_chars(obj, field, stringarray_chars(value), static_cast<uint32_t>(count));
}

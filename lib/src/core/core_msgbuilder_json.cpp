// The message builder's conversion of parsed JSON values. The message type is
// chosen from the JSON value alone; the recursion follows the document, whose
// nesting the parser bounds, and stops where a message would no longer pass
// validation (MSG_MAX_DEPTH).
#include <cstring>

#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgjson.h"

namespace {

bool has_nul(const string_t& text) { return text.length != 0 && memchr(text.cstr, 0, text.length) != nullptr; }

// An Array whose elements are all strings (also the empty one) travels as one AStr.
bool is_string_array(const jsonnode_t* array) {
  for (const jsonnode_t* e = json_next(array, nullptr); e != nullptr; e = json_next(array, e)) {
    if (json_type(e) != JSONTYPE_String) return false;
  }
  return true;
}

// The strings packed back to back, each followed by its NUL, written straight
// into the value the builder reserved.
bool add_astr(msgbuilder_t& obj, uint16_t field, const jsonnode_t* array) {
  uint64_t total = 0;
  for (const jsonnode_t* e = json_next(array, nullptr); e != nullptr; e = json_next(array, e)) {
    const string_t& text = json_string(e);
    if (has_nul(text)) return false;
    total += text.length + 1;
  }
  if (total > MSG_MAX_VALUE_BYTES) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Message, "msgbuilder: string array of %llu bytes is too large (field %hu)",
               static_cast<unsigned long long>(total), field);
    return false;
  }
  // With no bytes given, the builder reserves the value and leaves it to us; the
  // value just added is the builder's prev.
  if (!msgbuilder_add(obj, field, MSGDATATYPE_AStr, static_cast<uint32_t>(total), 1, nullptr)) return false;
  if (total == 0) return true;
  msgdata_t* header = reinterpret_cast<msgdata_t*>(obj.buffer + obj.prev);
  char* out = reinterpret_cast<char*>(header) + header->base_offset;
  for (const jsonnode_t* e = json_next(array, nullptr); e != nullptr; e = json_next(array, e)) {
    const string_t& text = json_string(e);
    memcpy(out, text.cstr, text.length);
    out += text.length;
    *out++ = 0;
  }
  return true;
}

bool add_container(msgbuilder_t& obj, uint16_t field, const jsonnode_t* value, MsgDataType datatype) {
  // A message with containers this deep would fail validation at its receiver.
  if (obj.depth >= MSG_MAX_DEPTH) return false;
  if (!msgbuilder_begin(obj, field, datatype)) return false;
  bool ok = true;
  for (const jsonnode_t* child = json_next(value, nullptr); ok && child != nullptr; child = json_next(value, child)) {
    uint16_t id = 0;
    if (datatype == MSGDATATYPE_Object) {
      id = msg_field_from_name(json_name(child));
      if (id == 0) {
        ok = false;
        break;
      }
    }
    ok = msgbuilder_add_json(obj, id, child);
  }
  // Closed also after a failure, so the builder's state stays consistent.
  const bool closed = msgbuilder_end(obj, nullptr);
  return ok && closed;
}

}  // namespace

bool msgbuilder_add_json(msgbuilder_t& obj, uint16_t field, const jsonnode_t* value) {
  // Values go into an open node (the root at least).
  if (!OB_ASSERT(obj.depth > 0)) return false;
  switch (json_type(value)) {
    case JSONTYPE_String: {
      const string_t& text = json_string(value);
      if (has_nul(text)) return false;
      return msgbuilder_add_str(obj, field, text);
    }
    case JSONTYPE_Number: {
      if (json_is_float(value)) return msgbuilder_add_f32(obj, field, json_float(value));
      const int64_t n = json_int(value);
      if (n >= 0 && n <= static_cast<int64_t>(UINT32_MAX)) return msgbuilder_add_u32(obj, field, static_cast<uint32_t>(n));
      return msgbuilder_add_s64(obj, field, n);
    }
    case JSONTYPE_True:
      return msgbuilder_add_bool(obj, field, true);
    case JSONTYPE_False:
      return msgbuilder_add_bool(obj, field, false);
    case JSONTYPE_Object:
      return add_container(obj, field, value, MSGDATATYPE_Object);
    case JSONTYPE_Array:
      if (is_string_array(value)) return add_astr(obj, field, value);
      return add_container(obj, field, value, MSGDATATYPE_Array);
    default:  // null, or no value
      return false;
  }
}

// Messages as JSON text and back. Writing follows the message tree (its depth
// is bounded by the writer's JSON_MAX_DEPTH); reading takes the header members
// first, since the message id is needed to open the root, then converts every
// member whose key is a parameter name.
#include <cmath>
#include <cstdint>

#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgjson.h"
#include "ob/core/core_vocab.h"

namespace {

constexpr string_t kEmpty = STRING_CONST("");
constexpr string_t kMsgType = STRING_CONST("msg_type");
constexpr string_t kMsgId = STRING_CONST("msg_id");
constexpr string_t kMsgSeqNum = STRING_CONST("msg_seq_num");
constexpr string_t kMsgUserId = STRING_CONST("msg_user_id");
constexpr string_t kMsgResult = STRING_CONST("msg_result");

// A scalar as a member (field not 0) or an element (field 0): the writer refuses
// a member outside an Object and an element outside an Array.
bool write_int(jsonwriter_t& obj, uint16_t field, const string_t& name, int64_t value) {
  return field != 0 ? jsonwriter_add_int(obj, name, value) : jsonwriter_push_int(obj, value);
}

// AStr, Object and Array open a block of their own, named by field inside an
// Object and unnamed inside an Array; the block is closed after its children,
// also after a failed child.
bool write_block(jsonwriter_t& obj, uint16_t field, const string_t& name, const msgdata_t* value) {
  const MsgDataType type = msgdata_type(value);
  jsonwriter_block_t block;
  const uint8_t kind = type == MSGDATATYPE_Object ? JSONTYPE_Object : JSONTYPE_Array;
  if (!jsonwriter_begin_member(obj, kind, block, field != 0 ? name : kEmpty, false)) {
    // A begin refused for its name or place links nothing; one that failed in
    // the output buffer is linked and must be closed.
    if (obj.block == &block) jsonwriter_end(obj);
    return false;
  }
  bool ok = true;
  if (type == MSGDATATYPE_AStr) {
    const char* chars = nullptr;
    uint32_t count = 0;
    msgdata_astr_chars(value, &chars, &count);
    uint32_t start = 0;
    for (uint32_t i = 0; ok && i < count; ++i) {
      if (chars[i] != 0) continue;
      string_t text;
      string_init_n(text, chars + start, i - start);
      ok = jsonwriter_push_str(obj, text);
      start = i + 1;
    }
  } else {
    // An Array's children are its elements whatever id they were built with
    // (an Array of CameraInfo Objects reads as a list of objects).
    const bool elements = type == MSGDATATYPE_Array;
    for (const msgdata_t* child = msgdata_next(value, nullptr); ok && child != nullptr;
         child = msgdata_next(value, child)) {
      ok = jsonwriter_add_msgdata(obj, elements ? 0 : msgdata_field(child), child);
    }
  }
  jsonwriter_end(obj);
  return ok;
}

}  // namespace

bool jsonwriter_add_msgdata(jsonwriter_t& obj, uint16_t field, const msgdata_t* value) {
  if (!OB_ASSERT(value != nullptr)) return false;
  if (!OB_ASSERT(obj.block != nullptr)) return false;
  const string_t& name = field != 0 ? msg_field_name(field) : kEmpty;
  switch (msgdata_type(value)) {
    case MSGDATATYPE_Bool:
      if (msgdata_num_bytes(value) != 1) return false;
      return field != 0 ? jsonwriter_add_bool(obj, name, msgdata_bool(value))
                        : jsonwriter_push_bool(obj, msgdata_bool(value));
    case MSGDATATYPE_S32:
      if (msgdata_num_bytes(value) != 4) return false;
      return write_int(obj, field, name, msgdata_s32(value));
    case MSGDATATYPE_U32:
      if (msgdata_num_bytes(value) != 4) return false;
      return write_int(obj, field, name, msgdata_u32(value));
    case MSGDATATYPE_S64:
      if (msgdata_num_bytes(value) != 8) return false;
      return write_int(obj, field, name, msgdata_s64(value));
    case MSGDATATYPE_U64:
      // As signed 64-bit: values from 2^63 up appear negative.
      if (msgdata_num_bytes(value) != 8) return false;
      return write_int(obj, field, name, static_cast<int64_t>(msgdata_u64(value)));
    case MSGDATATYPE_F32:
      if (msgdata_num_bytes(value) != 4) return false;
      return field != 0 ? jsonwriter_add_float(obj, name, msgdata_f32(value))
                        : jsonwriter_push_float(obj, msgdata_f32(value));
    case MSGDATATYPE_Str: {
      if (msgdata_num_bytes(value) == 0) return false;
      string_t text;
      msgdata_str(value, text);
      return field != 0 ? jsonwriter_add_str(obj, name, text) : jsonwriter_push_str(obj, text);
    }
    case MSGDATATYPE_Raw: {
      buffer_t bytes;
      msgdata_raw(value, bytes);
      return field != 0 ? jsonwriter_add_raw(obj, name, bytes) : jsonwriter_push_raw(obj, bytes);
    }
    case MSGDATATYPE_AStr:
    case MSGDATATYPE_Object:
    case MSGDATATYPE_Array:
      return write_block(obj, field, name, value);
    default:
      return false;
  }
}

const string_t& jsonwriter_add_msg(jsonwriter_t& obj, const msg_t* msg, bool pretty) {
  if (msg == nullptr) return kEmpty;
  if (!OB_ASSERT(obj.is_locked)) return kEmpty;
  if (!OB_ASSERT(obj.block == nullptr)) return kEmpty;
  jsonwriter_block_t root;
  if (!jsonwriter_begin(obj, JSONTYPE_Object, root, pretty)) {
    if (obj.block == &root) jsonwriter_end(obj);
    return kEmpty;
  }
  bool ok = jsonwriter_add_str(obj, kMsgType, MsgType_to_string(msg_type(msg))) &&
            jsonwriter_add_str(obj, kMsgId, msg_id_name(msg_id(msg))) &&
            jsonwriter_add_int(obj, kMsgSeqNum, msg_seq_num(msg)) &&
            jsonwriter_add_int(obj, kMsgUserId, msg_user_id(msg)) &&
            jsonwriter_add_bool(obj, kMsgResult, !msg_is_nack(msg));
  const msgdata_t* data = msg_data(msg);
  if (data != nullptr) {
    for (const msgdata_t* child = msgdata_next(data, nullptr); ok && child != nullptr;
         child = msgdata_next(data, child)) {
      ok = jsonwriter_add_msgdata(obj, msgdata_field(child), child);
    }
  }
  const string_t& text = jsonwriter_end(obj);
  return ok ? text : kEmpty;
}

namespace {

// A header number a request may leave out: absent is 0, else a whole number
// from 0 to 4294967295, never one cut to its low bits.
bool read_header_u32(const jsonnode_t* root, const string_t& name, uint32_t& out) {
  const jsonnode_t* node = json_member(root, name);
  out = 0;
  if (node == nullptr) return true;
  if (json_type(node) != JSONTYPE_Number || json_is_float(node) || json_int(node) < 0 ||
      json_int(node) > static_cast<int64_t>(UINT32_MAX))
    return false;
  out = static_cast<uint32_t>(json_int(node));
  return true;
}

}  // namespace

msg_t* msg_from_json(msgbuilder_t& builder, const jsondoc_t& doc) {
  const jsonnode_t* root = json_root(doc);
  if (root == nullptr) return nullptr;

  // The header; the first member of each name counts.
  const bool is_array = json_type(root) == JSONTYPE_Array;
  uint16_t id = 0;
  uint8_t type = MSGTYPE_Event + 1;  // no valid type
  uint32_t seq_num = 0;
  uint32_t user_id = 0;
  bool nack = false;
  if (!is_array) {
    const jsonnode_t* node = json_member(root, kMsgType);
    if (json_type(node) == JSONTYPE_String) type = MsgType_from_string(json_string(node));
    node = json_member(root, kMsgId);
    if (json_type(node) == JSONTYPE_String) id = msg_id_from_name(json_string(node));
    if (!read_header_u32(root, kMsgSeqNum, seq_num) || !read_header_u32(root, kMsgUserId, user_id)) return nullptr;
    node = json_member(root, kMsgResult);
    nack = node != nullptr && !json_is_true(node);
  }

  if (!msgbuilder_begin(builder, id, is_array ? MSGDATATYPE_Array : MSGDATATYPE_Object)) return nullptr;
  // Elements of a root Array have no names, so none becomes a parameter. Header
  // keys, "msg_error" and unknown keys have no parameter id and are skipped.
  if (!is_array) {
    for (const jsonnode_t* member = json_next(root, nullptr); member != nullptr; member = json_next(root, member)) {
      const uint16_t field = msg_field_from_name(json_name(member));
      if (field == 0) continue;
      if (!msgbuilder_add_json(builder, field, member)) return nullptr;
    }
  }
  msg_t* msg = nullptr;
  if (!msgbuilder_end(builder, &msg) || msg == nullptr) return nullptr;
  msg->msg_type = type;
  msg->seq_num = seq_num;
  msg->user_id = user_id;
  if (nack) msg->flags |= MSGFLAG_Nack;
  return msg;
}

namespace {

// A whole number's value: false for a number written with a fraction or an
// exponent or beyond 64 bits; `above_s64` for one from 2^63 to 2^64 - 1, which
// the document keeps as its bits (a negative integer with a positive float).
bool whole_number(const jsonnode_t* node, int64_t& value, bool& above_s64) {
  if (json_type(node) != JSONTYPE_Number || json_is_float(node)) return false;
  value = json_int(node);
  above_s64 = value < 0 && json_float(node) > 0.0f;
  return true;
}

bool fits_whole(const jsonnode_t* node, int64_t min, int64_t max) {
  int64_t value = 0;
  bool above_s64 = false;
  return whole_number(node, value, above_s64) && !above_s64 && value >= min && value <= max;
}

bool is_string_array_node(const jsonnode_t* node) {
  if (json_type(node) != JSONTYPE_Array) return false;
  for (const jsonnode_t* e = json_next(node, nullptr); e != nullptr; e = json_next(node, e))
    if (json_type(e) != JSONTYPE_String) return false;
  return true;
}

// Whether the value fits the declared type, and what that type takes.
bool fits_datatype(const jsonnode_t* value, int32_t datatype, const char*& expected) {
  int64_t n = 0;
  bool above_s64 = false;
  switch (datatype) {
    case MSGDATATYPE_Bool:
      expected = "true or false";
      return json_type(value) == JSONTYPE_True || json_type(value) == JSONTYPE_False;
    case MSGDATATYPE_S32:
      expected = "a whole number from -2147483648 to 2147483647";
      return fits_whole(value, INT32_MIN, INT32_MAX);
    case MSGDATATYPE_U32:
      expected = "a whole number from 0 to 4294967295";
      return fits_whole(value, 0, UINT32_MAX);
    case MSGDATATYPE_S64:
      expected = "a whole number from -9223372036854775808 to 9223372036854775807";
      return fits_whole(value, INT64_MIN, INT64_MAX);
    case MSGDATATYPE_U64:
      expected = "a whole number from 0 to 18446744073709551615";
      return whole_number(value, n, above_s64) && (n >= 0 || above_s64);
    case MSGDATATYPE_F32:
      expected = "a number";
      return json_type(value) == JSONTYPE_Number && std::isfinite(json_float(value));
    case MSGDATATYPE_Str:
    case MSGDATATYPE_Raw:  // its base64 text
      expected = "a string";
      return json_type(value) == JSONTYPE_String;
    case MSGDATATYPE_AStr:
      expected = "an array of strings";
      return is_string_array_node(value);
    case MSGDATATYPE_Object:
      expected = "an object";
      return json_type(value) == JSONTYPE_Object;
    case MSGDATATYPE_Array:
      expected = "an array";
      return json_type(value) == JSONTYPE_Array;
    default:  // a parameter whose sender chooses its type: any value but null
      expected = "a value other than null";
      return json_type(value) != JSONTYPE_Null;
  }
}

const jsonnode_t* find_misfit(const jsonnode_t* container, bool top, const char*& expected) {
  const bool is_object = json_type(container) == JSONTYPE_Object;
  for (const jsonnode_t* child = json_next(container, nullptr); child != nullptr;
       child = json_next(container, child)) {
    if (is_object && top && (string_eq(json_name(child), kMsgSeqNum) || string_eq(json_name(child), kMsgUserId))) {
      // A request's numbers come back in its reply: never cut to 32 bits.
      if (!fits_datatype(child, MSGDATATYPE_U32, expected)) return child;
      continue;
    }
    if (!is_object && json_type(child) == JSONTYPE_Null) {
      // An element has no name of its own: the array it is in is named.
      expected = "an array without null";
      return container;
    }
    if (is_object) {
      const uint16_t field = msg_field_from_name(json_name(child));
      // Header keys and unknown keys of the root are skipped by the conversion.
      if (field == 0 && top) continue;
      if (field != 0 && !fits_datatype(child, msg_field_datatype(field), expected)) return child;
    }
    const uint8_t type = json_type(child);
    if (type == JSONTYPE_Object || type == JSONTYPE_Array) {
      const jsonnode_t* inner = find_misfit(child, false, expected);
      if (inner != nullptr) return inner;
    }
  }
  return nullptr;
}

}  // namespace

const jsonnode_t* msg_json_find_misfit(const jsondoc_t& doc, const char** expected) {
  const jsonnode_t* root = json_root(doc);
  if (json_type(root) != JSONTYPE_Object) return nullptr;
  const char* what = "";
  const jsonnode_t* misfit = find_misfit(root, true, what);
  if (expected != nullptr) *expected = misfit != nullptr ? what : "";
  return misfit;
}

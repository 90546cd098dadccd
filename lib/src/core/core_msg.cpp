// Message headers, casting of received bytes and validation.
//
// Validation must be safe on any bytes: every sum of offsets and sizes is taken
// in 64 bits, every value and every child lies inside its parent's extent (and
// the root's extent is the message), header offsets are multiples of 4, and the
// nesting depth is bounded by MSG_MAX_DEPTH so the recursion is bounded too.
#include "ob/core/core_msg.h"

#include <cstring>

#include "ob/core/core_log.h"
#include "ob/core/core_utf8.h"

namespace {

// Collects the first failed rule and logs each failure on the way out.
struct validation_t {
  bool log;
  const char* reason;
  bool texts = false;  // Str and AStr values must be UTF-8 (bytes from outside)
};

bool fail(validation_t& v, const char* rule) {
  if (v.reason == nullptr) v.reason = rule;
  if (v.log) log_printf(LOGLEVEL_Error, LOGCATEGORY_Message, "failed msgdata validation: %s", rule);
  return false;
}

// A rule and the text that names it in the log.
#define MSG_RULE(v, cond, text) \
  if (!(cond)) return fail((v), text)

constexpr uint64_t kHeader = sizeof(msgdata_t);

const msgdata_t* header_at(const msgdata_t* base, uint64_t offset) {
  return reinterpret_cast<const msgdata_t*>(reinterpret_cast<const uint8_t*>(base) + offset);
}

uint32_t min_size(uint8_t dt) {
  switch (dt) {
    case MSGDATATYPE_Bool:
      return 1;
    case MSGDATATYPE_S32:
    case MSGDATATYPE_U32:
    case MSGDATATYPE_F32:
      return 4;
    case MSGDATATYPE_S64:
    case MSGDATATYPE_U64:
      return 8;
    case MSGDATATYPE_Str:
      return 1;
    default:
      return 0;
  }
}

uint32_t max_size(uint8_t dt) {
  switch (dt) {
    case MSGDATATYPE_Bool:
    case MSGDATATYPE_S32:
    case MSGDATATYPE_U32:
    case MSGDATATYPE_F32:
    case MSGDATATYPE_S64:
    case MSGDATATYPE_U64:
      return min_size(dt);
    default:
      return MSG_MAX_VALUE_BYTES;
  }
}

bool is_container(uint8_t dt) { return dt == MSGDATATYPE_Object || dt == MSGDATATYPE_Array; }

// room: the bytes from the node's header to the end of its parent (the end of
// the message for the root). Header rules come first; nothing behind the header
// is read before the node's extent is known to lie inside room.
bool validate_node(validation_t& v, const msgdata_t* obj, uint32_t depth, uint64_t room) {
  MSG_RULE(v, obj != nullptr, "obj != nullptr");
  const uint8_t dt = obj->datatype;
  MSG_RULE(v, MsgDataType_is_valid(dt), "MsgDataType_is_valid(dt)");
  MSG_RULE(v, obj->num_bytes >= min_size(dt), "obj->num_bytes >= min_size");
  MSG_RULE(v, obj->num_bytes <= max_size(dt), "obj->num_bytes <= max_size");
  if (obj->base_offset != 0) {
    MSG_RULE(v, obj->base_offset >= sizeof(msgdata_t), "obj->base_offset == 0 || obj->base_offset >= sizeof(msgdata_t)");
    MSG_RULE(v, obj->num_bytes > 0, "obj->num_bytes > 0");
  } else if (is_container(dt)) {
    // An empty Object or Array is its own header and nothing else.
    MSG_RULE(v, obj->num_bytes == sizeof(msgdata_t), "obj->base_offset != 0 || obj->num_bytes == sizeof(msgdata_t)");
  } else {
    // Value bytes need an offset to be found at.
    MSG_RULE(v, obj->num_bytes == 0, "obj->base_offset != 0 || obj->num_bytes == 0");
  }
  if (obj->next_offset != 0) {
    MSG_RULE(v, obj->next_offset >= sizeof(msgdata_t), "obj->next_offset >= sizeof(msgdata_t)");
    MSG_RULE(v, obj->next_offset >= uint64_t(obj->base_offset) + obj->num_bytes,
             "obj->next_offset >= obj->base_offset + obj->num_bytes");
    MSG_RULE(v, (obj->next_offset & 3) == 0, "(obj->next_offset & 3) == 0");
  }
  const uint64_t extent = obj->base_offset == 0 ? kHeader : uint64_t(obj->base_offset) + obj->num_bytes;
  MSG_RULE(v, extent <= room, "obj->base_offset + obj->num_bytes <= room");
  if (dt == MSGDATATYPE_Str && obj->num_bytes >= 2) {
    const char* cstr = static_cast<const char*>(msgdata_ptr(obj));
    const uint64_t length = obj->num_bytes - 1;
    MSG_RULE(v, cstr[length] == 0 && memchr(cstr, 0, length) == nullptr,
             "cstr[length] == 0 && length == strlen(cstr)");
    if (v.texts) MSG_RULE(v, utf8_is_valid(cstr, length), "utf8_is_valid(cstr, length)");
  }
  if (dt == MSGDATATYPE_AStr && v.texts && obj->num_bytes > 0) {
    const char* chars = static_cast<const char*>(msgdata_ptr(obj));
    MSG_RULE(v, utf8_is_valid(chars, obj->num_bytes), "utf8_is_valid(chars, num_bytes)");
  }
  if (is_container(dt) && obj->base_offset != 0) {
    MSG_RULE(v, (obj->base_offset & 3) == 0, "(obj->base_offset & 3) == 0");
    // The first child's header lies inside the node.
    MSG_RULE(v, obj->num_bytes >= sizeof(msgdata_t), "obj->num_bytes >= sizeof(msgdata_t)");
    MSG_RULE(v, depth < MSG_MAX_DEPTH, "depth < MSG_MAX_DEPTH");
    const uint64_t end = extent;
    uint64_t offset = obj->base_offset;
    for (;;) {
      const msgdata_t* next = header_at(obj, offset);
      MSG_RULE(v, validate_node(v, next, depth + 1, end - offset), "msgdata_validate(next, depth + 1)");
      if (next->next_offset == 0) break;
      MSG_RULE(v, next->next_offset <= uint64_t(obj->base_offset) + obj->num_bytes - sizeof(msgdata_t),
               "next->next_offset <= obj->base_offset + obj->num_bytes - sizeof(msgdata_t)");
      offset += next->next_offset;
      MSG_RULE(v, offset + sizeof(msgdata_t) <= end, "ptr + sizeof(msgdata_t) <= end");
    }
  }
  return true;
}

bool validate_message(validation_t& v, const msg_t* obj, bool deep) {
  MSG_RULE(v, obj != nullptr, "obj != nullptr");
  MSG_RULE(v, obj->marker == MSG_MARKER, "obj->marker == MSG_MARKER");
  const uint8_t mt = static_cast<uint8_t>(obj->msg_type);
  MSG_RULE(v, MsgType_is_valid(mt), "MsgType_is_valid(mt)");
  MSG_RULE(v, obj->data_offset == 0 || obj->data_offset >= sizeof(msg_t),
           "obj->data_offset == 0 || obj->data_offset >= sizeof(msg_t)");
  if (obj->data_offset == 0) {
    MSG_RULE(v, obj->num_bytes == sizeof(msg_t), "obj->num_bytes == sizeof(msg_t)");
    return true;
  }
  MSG_RULE(v, obj->num_bytes >= sizeof(msg_t) + sizeof(msgdata_t), "obj->num_bytes >= sizeof(msg_t) + sizeof(msgdata_t)");
  // The root header must lie inside the message before it is read.
  MSG_RULE(v, (obj->data_offset & 3) == 0, "(obj->data_offset & 3) == 0");
  MSG_RULE(v, uint64_t(obj->data_offset) + sizeof(msgdata_t) <= obj->num_bytes,
           "obj->data_offset + sizeof(msgdata_t) <= obj->num_bytes");
  const msgdata_t* data = msg_data(obj);
  MSG_RULE(v, obj->num_bytes == uint64_t(obj->data_offset) + data->base_offset + data->num_bytes,
           "obj->num_bytes == obj->data_offset + data->base_offset + data->num_bytes");
  MSG_RULE(v, data->datatype == MSGDATATYPE_Object || data->datatype == MSGDATATYPE_Array,
           "data->datatype == MSGDATATYPE_Object || data->datatype == MSGDATATYPE_Array");
  MSG_RULE(v, data->next_offset == 0, "data->next_offset == 0");
  if (deep) {
    MSG_RULE(v, validate_node(v, data, 0, uint64_t(obj->num_bytes) - obj->data_offset), "msgdata_validate(data, 0)");
  }
  return true;
}

}  // namespace

void msg_init(msg_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return;
  memset(obj, 0, sizeof(msg_t));
  obj->marker = MSG_MARKER;
}

uint32_t msg_num_bytes(const msg_t* obj) { return OB_ASSERT(obj != nullptr) ? obj->num_bytes : 0; }
uint32_t msg_seq_num(const msg_t* obj) { return OB_ASSERT(obj != nullptr) ? obj->seq_num : 0; }
uint32_t msg_user_id(const msg_t* obj) { return OB_ASSERT(obj != nullptr) ? obj->user_id : 0; }
uint16_t msg_id(const msg_t* obj) { return OB_ASSERT(obj != nullptr) ? static_cast<uint16_t>(obj->msg_id) : 0; }
uint8_t msg_type(const msg_t* obj) { return OB_ASSERT(obj != nullptr) ? static_cast<uint8_t>(obj->msg_type) : 0; }
uint32_t msg_flags(const msg_t* obj) { return OB_ASSERT(obj != nullptr) ? obj->flags : 0; }
bool msg_is_nack(const msg_t* obj) { return OB_ASSERT(obj != nullptr) && (obj->flags & MSGFLAG_Nack) != 0; }
uint32_t msg_src(const msg_t* obj) { return OB_ASSERT(obj != nullptr) ? obj->src_id : 0; }
uint32_t msg_src_session(const msg_t* obj) { return OB_ASSERT(obj != nullptr) ? obj->src_session : 0; }
uint32_t msg_dst(const msg_t* obj) { return OB_ASSERT(obj != nullptr) ? obj->dst_id : 0; }
uint32_t msg_dst_session(const msg_t* obj) { return OB_ASSERT(obj != nullptr) ? obj->dst_session : 0; }

const msgdata_t* msg_data(const msg_t* obj) {
  if (!OB_ASSERT(obj != nullptr) || obj->data_offset == 0) return nullptr;
  return reinterpret_cast<const msgdata_t*>(reinterpret_cast<const uint8_t*>(obj) + obj->data_offset);
}

bool msg_check(const msg_t* obj, uint64_t available) {
  if (obj == nullptr || available < sizeof(msg_t)) return false;
  if (obj->marker != MSG_MARKER || available < obj->num_bytes) return false;
  validation_t v{false, nullptr};
  return validate_message(v, obj, false);
}

const msg_t* msg_cast_const(const void* bytes, uint64_t available) {
  if (bytes == nullptr || available < sizeof(msg_t)) return nullptr;
  // Headers are read as 32-bit fields: the message must start on a multiple of 4.
  if ((reinterpret_cast<uintptr_t>(bytes) & 3) != 0) return nullptr;
  const msg_t* msg = static_cast<const msg_t*>(bytes);
  return msg_check(msg, available) ? msg : nullptr;
}

msg_t* msg_cast(void* bytes, uint64_t available) {
  return const_cast<msg_t*>(msg_cast_const(bytes, available));
}

const msg_t* msg_cast_deep(const void* bytes, uint64_t available, bool log) {
  const msg_t* msg = msg_cast_const(bytes, available);
  if (msg == nullptr) {
    if (log && bytes != nullptr && available >= sizeof(msg_t) && (reinterpret_cast<uintptr_t>(bytes) & 3) == 0) {
      // Say which rule failed (the shallow check itself is quiet).
      const msg_t* raw = static_cast<const msg_t*>(bytes);
      if (raw->marker == MSG_MARKER && available >= raw->num_bytes) msg_validate(raw, false, true);
    }
    return nullptr;
  }
  validation_t v{log, nullptr, true};
  return validate_message(v, msg, true) ? msg : nullptr;
}

bool msg_validate(const msg_t* obj, bool deep, bool log) {
  validation_t v{log, nullptr};
  return validate_message(v, obj, deep);
}

bool msg_is_valid(const msg_t* obj) { return msg_validate(obj, true, true); }

const char* msg_validate_reason(const msg_t* obj, bool deep) {
  validation_t v{false, nullptr};
  validate_message(v, obj, deep);
  return v.reason;
}

const char* msg_validate_outside_reason(const msg_t* obj) {
  validation_t v{false, nullptr, true};
  validate_message(v, obj, true);
  return v.reason;
}

bool msgdata_validate(const msgdata_t* obj, uint32_t depth) {
  validation_t v{true, nullptr};
  // Without its message a node is bounded by its own extent.
  uint64_t room = UINT64_MAX;
  if (obj != nullptr) room = obj->base_offset == 0 ? kHeader : uint64_t(obj->base_offset) + obj->num_bytes;
  return validate_node(v, obj, depth, room);
}

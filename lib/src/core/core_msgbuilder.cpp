// Message builder. While a node is open, its own header keeps the builder's
// outer state: num_bytes holds the enclosing parent's offset and next_offset the
// enclosing prev's, so nesting needs no separate stack; closing restores them
// and writes the real values.
#include "ob/core/core_msgbuilder.h"

#include <cstring>

#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"

namespace {

// The pointer holds only until the next reserve, which may move the buffer; positions are
// therefore kept as offsets.
msgdata_t* header_at(msgbuilder_t& obj, uint32_t offset) {
  return reinterpret_cast<msgdata_t*>(obj.buffer + offset);
}

// Room for num_bytes (> 0) bytes at the next multiple of alignment (<= 16);
// the start offset in *start. False, builder unchanged, when it cannot grow.
// The bytes skipped for alignment are zeroed: the buffer is reused message after
// message, and whatever it held before would otherwise go out with the message.
bool reserve(msgbuilder_t& obj, uint32_t num_bytes, uint32_t alignment, uint32_t* start) {
  OB_ASSERT(num_bytes > 0);
  OB_ASSERT(alignment <= 16);
  if (alignment == 0 || alignment > 16 || (alignment & (alignment - 1)) != 0) alignment = 16;
  // Rounds up in 64 bits so that it cannot wrap: with 13 bytes used, alignment 8 begins at 16.
  const uint64_t begin = (uint64_t(obj.num_bytes) + alignment - 1) & ~uint64_t(alignment - 1);
  const uint64_t end = begin + num_bytes;
  if (end > UINT32_MAX) return false;
  if (obj.buffer == nullptr || end >= obj.capacity) {
    // More than doubles: an empty builder asked for 16 bytes gets 1040, and asking for 100 more
    // once that is full gives 100 + 2080 + 1024 = 3204.
    const uint64_t capacity = uint64_t(num_bytes) + 2 * uint64_t(obj.capacity) + 1024;
    if (capacity > UINT32_MAX || capacity <= end) return false;
    uint8_t* buffer = static_cast<uint8_t*>(memory_alloc(capacity, 16, memory_tag("msg"), 0));
    if (buffer == nullptr) return false;
    if (obj.buffer != nullptr) {
      memcpy(buffer, obj.buffer, obj.num_bytes);
      // Message and value pointers handed out earlier end here, as they point into the old buffer.
      memory_release(obj.buffer);
    }
    obj.buffer = buffer;
    obj.capacity = static_cast<uint32_t>(capacity);
  }
  if (begin > obj.num_bytes) memset(obj.buffer + obj.num_bytes, 0, begin - obj.num_bytes);
  obj.num_bytes = static_cast<uint32_t>(end);
  *start = static_cast<uint32_t>(begin);
  return true;
}

// Adds and links a value header (and room for its value); the new header's
// offset in *offset.
bool add_header(msgbuilder_t& obj, uint16_t field, uint8_t datatype, uint32_t size, uint32_t alignment,
                uint32_t* offset) {
  const uint32_t used = obj.num_bytes;
  uint32_t header = 0;
  uint32_t value = 0;
  if (!reserve(obj, sizeof(msgdata_t), 4, &header)) return false;
  if (size > 0 && !reserve(obj, size, alignment, &value)) {
    // Gives the header's room back, so a failed value leaves no unlinked header in the message; a
    // grown buffer is kept.
    obj.num_bytes = used;
    return false;
  }
  msgdata_t* node = header_at(obj, header);
  node->num_bytes = size;
  // Distance from this header: a header at 32 with its value at 48 stores 16. Padding may lie in
  // between.
  node->base_offset = size > 0 ? value - header : 0;
  node->field = field;
  node->datatype = datatype;
  node->padding = 0;
  node->next_offset = 0;
  // 0 can mean no sibling because a msg_t is reserved ahead of each root, so no value header sits
  // at offset 0. A first child is hooked to its parent's base_offset instead.
  if (obj.prev != 0) {
    msgdata_t* prev = header_at(obj, obj.prev);
    OB_ASSERT(prev->next_offset == 0);
    prev->next_offset = header - obj.prev;
  } else if (obj.depth > 0) {
    msgdata_t* parent = header_at(obj, obj.parent);
    OB_ASSERT(parent->base_offset == 0);
    parent->base_offset = header - obj.parent;
  }
  obj.prev = header;
  *offset = header;
  return true;
}

// Where bytes to be copied in lie inside the buffer (a value or a message built
// earlier in this builder), their offset in *offset: the buffer may move while
// room for the copy is made, so the source is found again through the offset.
bool offset_in_buffer(const msgbuilder_t& obj, const void* bytes, uint32_t* offset) {
  const uintptr_t p = reinterpret_cast<uintptr_t>(bytes);
  const uintptr_t begin = reinterpret_cast<uintptr_t>(obj.buffer);
  if (obj.buffer == nullptr || p < begin || p >= begin + obj.num_bytes) return false;
  *offset = static_cast<uint32_t>(p - begin);
  return true;
}

}  // namespace

void msgbuilder_init(msgbuilder_t& obj) { obj = msgbuilder_t{}; }

void msgbuilder_free(msgbuilder_t& obj) {
  memory_release(obj.buffer);
  obj = msgbuilder_t{};
}

// Rewinds to an empty builder but keeps the buffer and its capacity, so the next message
// overwrites the last one.
void msgbuilder_lock(msgbuilder_t& obj) {
  OB_ASSERT(obj.is_locked == false);
  obj.num_bytes = 0;
  obj.header_offset = 0;
  obj.parent = 0;
  obj.prev = 0;
  obj.depth = 0;
  obj.is_locked = true;
}

void msgbuilder_unlock(msgbuilder_t& obj) {
  OB_ASSERT(obj.is_locked);
  obj.is_locked = false;
  if (obj.buffer != nullptr && uint64_t(obj.header_offset) + sizeof(msg_t) <= obj.capacity) {
    // The last message's header is zeroed, so a msg_t pointer still held after unlock reads as an
    // all-zero header.
    memset(obj.buffer + obj.header_offset, 0, sizeof(msg_t));
  }
}

bool msgbuilder_begin(msgbuilder_t& obj, uint16_t id, MsgDataType datatype) {
  OB_ASSERT(obj.is_locked);
  OB_ASSERT(datatype == MSGDATATYPE_Object || datatype == MSGDATATYPE_Array);
  const uint32_t used = obj.num_bytes;
  const uint32_t saved_parent = obj.parent;
  const uint32_t saved_prev = obj.prev;
  if (obj.depth == 0) {
    uint32_t header = 0;
    if (!reserve(obj, sizeof(msg_t), 4, &header)) return false;
    obj.header_offset = header;
    obj.prev = 0;  // the root has no sibling
  }
  uint32_t node = 0;
  // The root carries field 0; its id goes into the msg_t instead.
  if (!add_header(obj, obj.depth == 0 ? 0 : id, static_cast<uint8_t>(datatype), 0, 1, &node)) {
    obj.num_bytes = used;
    obj.prev = saved_prev;
    return false;
  }
  if (obj.depth == 0) {
    // Found again through header_offset, because add_header may have moved the buffer.
    msg_t* msg = reinterpret_cast<msg_t*>(obj.buffer + obj.header_offset);
    msg_init(msg);
    msg->data_offset = node - obj.header_offset;
    msg->msg_id = id;
  }
  // The outer state: the enclosing parent, and as prev the node itself (it is
  // now the last value added in its parent).
  msgdata_t* header = header_at(obj, node);
  header->num_bytes = saved_parent;
  header->next_offset = node;
  obj.depth += 1;
  obj.parent = node;
  // With no sibling yet, the next value becomes the first child and fills base_offset of this
  // node.
  obj.prev = 0;
  return true;
}

bool msgbuilder_end(msgbuilder_t& obj, msg_t** msg) {
  if (obj.buffer == nullptr || obj.depth == 0) {
    if (msg != nullptr) *msg = nullptr;
    return false;
  }
  const uint32_t node = obj.parent;
  msgdata_t* header = header_at(obj, node);
  const uint32_t outer_parent = header->num_bytes;
  const uint32_t outer_prev = header->next_offset;
  // The size runs from the first child to the end: node 32, base_offset 16 and 100 bytes used give
  // 52. An empty container has base_offset 0, and the count is then its own header's size, so
  // readers test base_offset first.
  header->num_bytes = obj.num_bytes - header->base_offset - node;
  header->next_offset = 0;
  obj.depth -= 1;
  if (obj.depth > 0) {
    obj.parent = outer_parent;
    obj.prev = outer_prev;
    // Only closing the root yields a message; an inner close returns true with a null msg.
    if (msg != nullptr) *msg = nullptr;
    return true;
  }
  obj.parent = 0;
  obj.prev = 0;
  // The result points into the builder's buffer, so it lasts only until the buffer grows, is
  // reused or is freed.
  msg_t* done = reinterpret_cast<msg_t*>(obj.buffer + obj.header_offset);
  done->num_bytes = obj.num_bytes - obj.header_offset;
  if (!OB_ASSERT(msg != nullptr)) return true;
  *msg = done;
  return true;
}

bool msgbuilder_add(msgbuilder_t& obj, uint16_t field, MsgDataType datatype, uint32_t size, uint32_t alignment,
                    const void* bytes) {
  OB_ASSERT(obj.is_locked);
  if (!OB_ASSERT(obj.depth > 0)) return false;
  if (size > MSG_MAX_VALUE_BYTES) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Message, "msgbuilder: value of %u bytes is too large (field %hu)", size,
               field);
    return false;
  }
  uint32_t source = 0;
  // Worked out before add_header, which may release the buffer the source lies in.
  const bool inside = size > 0 && bytes != nullptr && offset_in_buffer(obj, bytes, &source);
  uint32_t offset = 0;
  if (!add_header(obj, field, static_cast<uint8_t>(datatype), size, alignment, &offset)) return false;
  const msgdata_t* header = header_at(obj, offset);
  // Without bytes the room keeps whatever the buffer held, and the caller must fill it, as
  // msgbuilder_add_room lets it do.
  if (size > 0 && bytes != nullptr) {
    memmove(obj.buffer + offset + header->base_offset, inside ? obj.buffer + source : bytes, size);
  }
  return true;
}

bool msgbuilder_add_room(msgbuilder_t& obj, uint16_t field, MsgDataType datatype, uint32_t size, uint8_t** bytes) {
  if (!OB_ASSERT(bytes != nullptr)) return false;
  *bytes = nullptr;
  // Alignment 1 means the caller may not assume an aligned pointer. With size 0 the call succeeds
  // and the pointer stays null, so success is read from the result.
  if (!msgbuilder_add(obj, field, datatype, size, 1, nullptr)) return false;
  const msgdata_t* header = header_at(obj, obj.prev);
  if (size > 0) *bytes = obj.buffer + obj.prev + header->base_offset;
  return true;
}

bool msgbuilder_add_bool(msgbuilder_t& obj, uint16_t field, bool value) {
  const uint8_t byte = value ? 1 : 0;
  return msgbuilder_add(obj, field, MSGDATATYPE_Bool, 1, 1, &byte);
}
bool msgbuilder_add_s32(msgbuilder_t& obj, uint16_t field, int32_t value) {
  return msgbuilder_add(obj, field, MSGDATATYPE_S32, 4, 4, &value);
}
bool msgbuilder_add_u32(msgbuilder_t& obj, uint16_t field, uint32_t value) {
  return msgbuilder_add(obj, field, MSGDATATYPE_U32, 4, 4, &value);
}
bool msgbuilder_add_f32(msgbuilder_t& obj, uint16_t field, float value) {
  return msgbuilder_add(obj, field, MSGDATATYPE_F32, 4, 4, &value);
}
bool msgbuilder_add_s64(msgbuilder_t& obj, uint16_t field, int64_t value) {
  // The buffer is requested on a 16-byte boundary, so an offset that is a multiple of 8 gives an
  // aligned address.
  return msgbuilder_add(obj, field, MSGDATATYPE_S64, 8, 8, &value);
}
bool msgbuilder_add_u64(msgbuilder_t& obj, uint16_t field, uint64_t value) {
  return msgbuilder_add(obj, field, MSGDATATYPE_U64, 8, 8, &value);
}

bool msgbuilder_add_str(msgbuilder_t& obj, uint16_t field, const string_t& value) {
  // Refuses equality too, because the NUL adds one byte: a length of the limit minus 1 fills it
  // exactly. Checked before the length is narrowed to 32 bits.
  if (value.length >= MSG_MAX_VALUE_BYTES) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Message, "msgbuilder: text of %llu bytes is too large (field %hu)",
               static_cast<unsigned long long>(value.length), field);
    return false;
  }
  // Copies the byte after the text as the NUL, so cstr[length] must be readable and 0.
  return msgbuilder_add(obj, field, MSGDATATYPE_Str, static_cast<uint32_t>(value.length + 1), 1, value.cstr);
}

bool msgbuilder_add_cstr(msgbuilder_t& obj, uint16_t field, const char* value) {
  string_t text;
  string_init_cstr(text, value);
  return msgbuilder_add_str(obj, field, text);
}

bool msgbuilder_add_astr_chars(msgbuilder_t& obj, uint16_t field, const char* chars, uint32_t count) {
  return msgbuilder_add(obj, field, MSGDATATYPE_AStr, chars != nullptr ? count : 0, 1, chars);
}

bool msgbuilder_add_raw(msgbuilder_t& obj, uint16_t field, const buffer_t& value) {
  // A null pointer counts as empty whatever size the buffer reports.
  const uint64_t count = buffer_data(value) != nullptr ? buffer_num_bytes(value) : 0;
  if (count > MSG_MAX_VALUE_BYTES) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Message, "msgbuilder: raw value of %llu bytes is too large (field %hu)",
               static_cast<unsigned long long>(count), field);
    return false;
  }
  return msgbuilder_add(obj, field, MSGDATATYPE_Raw, static_cast<uint32_t>(count), 1, buffer_data(value));
}

bool msgbuilder_add_msg(msgbuilder_t& obj, const msg_t* msg, msg_t** copy) {
  if (msg == nullptr) {
    if (copy != nullptr) *copy = nullptr;
    return false;
  }
  // Read before reserve, since msg may lie in the buffer that reserve releases.
  const uint32_t num_bytes = msg->num_bytes;
  uint32_t source = 0;
  const bool inside = offset_in_buffer(obj, msg, &source);
  uint32_t start = 0;
  if (num_bytes < sizeof(msg_t) || !reserve(obj, num_bytes, 4, &start)) return false;
  // A plain byte copy works because the offsets in a message are relative to its own headers. The
  // copy is not linked into an open node.
  memmove(obj.buffer + start, inside ? obj.buffer + source : static_cast<const void*>(msg), num_bytes);
  if (copy != nullptr) *copy = reinterpret_cast<msg_t*>(obj.buffer + start);
  return true;
}

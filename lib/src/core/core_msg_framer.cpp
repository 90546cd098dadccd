// Cutting messages out of received bytes. The bytes come from outside the
// process, so a message is handed out only after the deep validation.
#include <cstring>

#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_msg.h"

void msgframer_init(msgframer_t& obj) {
  buffer_init(obj.buffer);
  buffer_set_tag(obj.buffer, memory_tag("mfr"));
  buffer_set_flags(obj.buffer, 0, BUFFERFLAG_Grow);
  obj.offset = 0;
}

void msgframer_free(msgframer_t& obj) {
  buffer_free(obj.buffer);
  obj.offset = 0;
}

void msgframer_reset(msgframer_t& obj) {
  buffer_clear(obj.buffer);
  obj.offset = 0;
}

uint8_t* msgframer_reserve(msgframer_t& obj, uint64_t n) {
  if (obj.offset > 0) {
    if (!buffer_discard_front(obj.buffer, obj.offset)) return nullptr;
    obj.offset = 0;
  }
  const uint64_t held = buffer_num_bytes(obj.buffer);
  if (n == 0) n = 1;  // a lock needs at least one byte; the caller commits 0
  uint8_t* ptr = nullptr;
  if (!buffer_lock(obj.buffer, held + n, &ptr)) return nullptr;
  buffer_unlock(obj.buffer, held);
  return ptr + held;
}

void msgframer_commit(msgframer_t& obj, uint64_t n) {
  const uint64_t held = buffer_num_bytes(obj.buffer);
  if (!OB_ASSERT(held + n <= buffer_max_bytes(obj.buffer))) return;
  buffer_unlock(obj.buffer, held + n);
}

const msg_t* msgframer_next(msgframer_t& obj) {
  if (!OB_ASSERT(obj.offset <= buffer_num_bytes(obj.buffer))) return nullptr;
  if (buffer_num_bytes(obj.buffer) - obj.offset < sizeof(msg_t)) return nullptr;
  // Headers are read as 32-bit fields: a message that follows one of odd size
  // is moved to the start of the (4-aligned) block first.
  if ((reinterpret_cast<uintptr_t>(buffer_data(obj.buffer) + obj.offset) & 3) != 0) {
    if (!buffer_discard_front(obj.buffer, obj.offset)) return nullptr;
    obj.offset = 0;
  }
  // Counted only now: the move above dropped the bytes before the message, and
  // the block past the bytes held still has stale ones that must not count as
  // the rest of a message that has not fully arrived.
  const uint64_t available = buffer_num_bytes(obj.buffer) - obj.offset;
  const uint8_t* bytes = buffer_data(obj.buffer) + obj.offset;
  const msg_t* msg = msg_cast_deep(bytes, available, false);
  if (msg == nullptr) return nullptr;
  if ((msg->flags & MSGFLAG_Untracked) == 0 && log_is_enabled(LOGLEVEL_Trace, LOGCATEGORY_Message)) {
    string_t text;
    string_init(text);
    msg_dump(msg, text);
    log_printf(LOGLEVEL_Trace, LOGCATEGORY_Message, "new message framed:\n%s", text.cstr);
    string_free(text);
  }
  obj.offset += msg->num_bytes;
  return msg;
}

#pragma once
// Message builder: writes the 64-byte header and the value tree of a message
// (core_msg.h) in one pass, in the order values are added, filling in every
// relative offset as nodes close. Each sending module keeps one builder and
// reuses it for message after message; its buffer grows to the largest message
// and is then reused without allocating:
//
//   msgbuilder_lock(b);
//   msgbuilder_begin(b, GRIDMSG_Shoot, MSGDATATYPE_Object);   // the root
//   msgbuilder_add_s64(b, GRIDPARAM_BulbTimer, 0);
//   msg_t* msg = nullptr;
//   if (msgbuilder_end(b, &msg)) send(msg);                    // valid until the next add/lock/unlock
//   msgbuilder_unlock(b);
//
// Every add and begin returns false when the buffer cannot grow (or a value is
// larger than a message may hold); senders give up the message on the first
// false. A builder belongs to one thread.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_string.h"

struct stringarray_t;

struct msgbuilder_t {
  uint8_t* buffer;         // core block, tag "msg", 16-aligned, not zero-filled
  uint32_t capacity;       // bytes in buffer
  uint32_t num_bytes;      // bytes used
  uint32_t header_offset;  // the message header's offset in the buffer
  uint32_t parent;         // innermost open Object or Array (0 = none)
  uint32_t prev;           // last value added inside it (0 = none yet)
  uint32_t depth;          // open nodes
  bool is_locked;          // a message is being built
};

void msgbuilder_init(msgbuilder_t& obj);  // no buffer yet
void msgbuilder_free(msgbuilder_t& obj);

// Starts a message; the buffer is kept. Asserts "obj.is_locked == false".
void msgbuilder_lock(msgbuilder_t& obj);
// Ends the work on a message and zeroes its header, so a message pointer kept
// past unlock no longer validates. Asserts "obj.is_locked".
void msgbuilder_unlock(msgbuilder_t& obj);

// Opens an Object or Array. At depth 0 id is the message id and the node is the
// root; deeper, id is the new node's parameter id (0 inside an Array).
bool msgbuilder_begin(msgbuilder_t& obj, uint16_t id, MsgDataType datatype);
// Closes the innermost open node. Closing the root returns the finished message
// through msg (required there); for a nested node pass null. False when nothing
// is open.
bool msgbuilder_end(msgbuilder_t& obj, msg_t** msg);

// One value with parameter id field (0 inside an Array).
bool msgbuilder_add_bool(msgbuilder_t& obj, uint16_t field, bool value);
bool msgbuilder_add_s32(msgbuilder_t& obj, uint16_t field, int32_t value);
bool msgbuilder_add_u32(msgbuilder_t& obj, uint16_t field, uint32_t value);
bool msgbuilder_add_f32(msgbuilder_t& obj, uint16_t field, float value);
bool msgbuilder_add_s64(msgbuilder_t& obj, uint16_t field, int64_t value);
bool msgbuilder_add_u64(msgbuilder_t& obj, uint16_t field, uint64_t value);
// The text and its NUL (num_bytes = length + 1).
bool msgbuilder_add_str(msgbuilder_t& obj, uint16_t field, const string_t& value);
bool msgbuilder_add_cstr(msgbuilder_t& obj, uint16_t field, const char* value);
// A string array as its packed characters (every string followed by its NUL).
bool msgbuilder_add_astr(msgbuilder_t& obj, uint16_t field, const stringarray_t& value);
// The same from packed characters: count bytes, every string NUL-terminated.
bool msgbuilder_add_astr_chars(msgbuilder_t& obj, uint16_t field, const char* chars, uint32_t count);
bool msgbuilder_add_raw(msgbuilder_t& obj, uint16_t field, const buffer_t& value);
// The general form behind the typed adds: size bytes with the given alignment
// (at most 16) copied from bytes (which may be null for size 0).
bool msgbuilder_add(msgbuilder_t& obj, uint16_t field, MsgDataType datatype, uint32_t size, uint32_t alignment,
                    const void* bytes);
// Room for a value of size bytes that the caller fills in place before the
// next add (a file read straight into the message, without a copy between);
// *bytes points at it, valid until the next add, begin or end.
bool msgbuilder_add_room(msgbuilder_t& obj, uint16_t field, MsgDataType datatype, uint32_t size, uint8_t** bytes);

// Copies a complete message into the buffer at the next 4-byte boundary and
// returns the copy, whose header may then be changed. The message may be one
// built earlier in this builder. No message: false.
bool msgbuilder_add_msg(msgbuilder_t& obj, const msg_t* msg, msg_t** copy);

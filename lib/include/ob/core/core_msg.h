#pragma once
// Binary messages: the one unit of communication between threads, computers and
// (through JSON) other programs. A message is one contiguous block: a 64-byte
// header (msg_t) and one tree of typed values, each behind a 16-byte value
// header (msgdata_t). Every offset is relative and unsigned, so a message is
// copied byte for byte into a channel, a network frame or a datagram and read in
// place at the other end after validation. All integers are little-endian.
//
// Offered here, top-down:
//   - the two headers and their constants
//   - header accessors, casting received bytes, validation (shallow and deep)
//   - reading values in place: typed reads, converting reads, lookups by
//     parameter id with a moving cursor, copying and updating lookups
//   - the framer that cuts messages out of received bytes
//   - readable dumps with registered names
// Building messages: core_msgbuilder.h. Names: core_msg_names.h, core_vocab.h.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_string.h"
#include "ob/core/core_vocab.h"

static_assert(std::endian::native == std::endian::little, "messages are read in place as little-endian");

struct stringarray_t;

// --- layout -------------------------------------------------------------------

// "o", "b", 0, 0 read as one little-endian word.
constexpr uint32_t MSG_MARKER = 0x0000626fu;

// Message flags.
enum : uint32_t {
  MSGFLAG_Nack = 1,       // a reply whose request failed
  MSGFLAG_Untracked = 2,  // not logged at Trace, not entered in request/reply bookkeeping
};

// Limits of a value's size (Str, AStr, Raw, Object, Array).
constexpr uint32_t MSG_MAX_VALUE_BYTES = 99999999u;
// Containers nested deeper than this are rejected by the deep validation, so a
// reader that recurses over a validated tree is bounded.
constexpr uint32_t MSG_MAX_DEPTH = 64;

// The 64-byte message header. Readers take the low 16 bits of msg_id and the low
// byte of msg_type; writers store whole words.
struct msg_t {
  uint32_t marker;       // MSG_MARKER
  uint32_t num_bytes;    // whole message, header included
  uint32_t data_offset;  // root value header from the message start; 0 = no values
  uint32_t seq_num;      // numbered per sending node; a reply repeats its request's
  uint32_t user_id;      // chosen by the requester, copied into the reply
  uint32_t msg_id;       // vocabulary message id (upper 16 bits 0)
  uint32_t msg_type;     // MsgType
  uint32_t flags;        // MSGFLAG_*
  uint32_t reserved0;
  uint32_t src_id;       // sending node or socket
  uint32_t src_session;  // sender's session when it sent
  uint32_t reserved1;
  uint32_t dst_id;       // addressed node or socket (written by delivery)
  uint32_t dst_session;  // addressee's session a reply is meant for; 0 otherwise
  uint32_t reserved2[2];
};

// The 16-byte header of one value, at a multiple of 4 within the message.
// For a value with bytes, base_offset + num_bytes is the distance from the header
// to the end of its value; for an Object or Array with children base_offset leads
// to the first child and num_bytes runs to the end of the last descendant. An
// empty Object or Array has base_offset 0 and num_bytes 16.
struct msgdata_t {
  uint32_t num_bytes;
  uint16_t field;        // parameter id inside an Object; 0 for the root and Array elements
  uint8_t datatype;      // MsgDataType
  uint8_t padding;       // written as 0, not read
  uint32_t next_offset;  // to the next sibling's header; 0 = last child
  uint32_t base_offset;  // to the value bytes or first child; 0 = none
};

static_assert(sizeof(msg_t) == 64 && alignof(msg_t) == 4, "msg_t is the 64-byte wire header");
static_assert(offsetof(msg_t, num_bytes) == 4 && offsetof(msg_t, data_offset) == 8 &&
              offsetof(msg_t, seq_num) == 12 && offsetof(msg_t, user_id) == 16 && offsetof(msg_t, msg_id) == 20 &&
              offsetof(msg_t, msg_type) == 24 && offsetof(msg_t, flags) == 28 && offsetof(msg_t, src_id) == 36 &&
              offsetof(msg_t, src_session) == 40 && offsetof(msg_t, dst_id) == 48 &&
              offsetof(msg_t, dst_session) == 52,
              "msg_t field offsets are the wire layout");
static_assert(sizeof(msgdata_t) == 16 && alignof(msgdata_t) == 4, "msgdata_t is the 16-byte value header");
static_assert(offsetof(msgdata_t, field) == 4 && offsetof(msgdata_t, datatype) == 6 &&
              offsetof(msgdata_t, next_offset) == 8 && offsetof(msgdata_t, base_offset) == 12,
              "msgdata_t field offsets are the wire layout");

// --- header -------------------------------------------------------------------

// Sets the marker and clears the other 60 bytes.
void msg_init(msg_t* obj);

uint32_t msg_num_bytes(const msg_t* obj);
uint32_t msg_seq_num(const msg_t* obj);
uint32_t msg_user_id(const msg_t* obj);
uint16_t msg_id(const msg_t* obj);
uint8_t msg_type(const msg_t* obj);
uint32_t msg_flags(const msg_t* obj);
bool msg_is_nack(const msg_t* obj);
uint32_t msg_src(const msg_t* obj);
uint32_t msg_src_session(const msg_t* obj);
uint32_t msg_dst(const msg_t* obj);
uint32_t msg_dst_session(const msg_t* obj);
// The root value, or null for a message without values.
const msgdata_t* msg_data(const msg_t* obj);

// --- casting and validation ---------------------------------------------------
// Bytes that arrive from another thread are checked with msg_cast (shallow).
// Bytes that arrive from outside the process (network frames, datagrams) are
// checked with msg_cast_deep: every value and child range of the whole tree must
// lie inside the message before any reader follows an offset.

// Marker, available >= num_bytes, and the shallow validation (no logging).
bool msg_check(const msg_t* obj, uint64_t available);
// The bytes viewed as a message when available >= 64, the bytes are 4-byte
// aligned and msg_check passes; else null.
msg_t* msg_cast(void* bytes, uint64_t available);
const msg_t* msg_cast_const(const void* bytes, uint64_t available);
// As msg_cast_const, plus the deep validation (logged when log is set) and,
// since the bytes come from outside, well-formed UTF-8 in every Str and AStr.
const msg_t* msg_cast_deep(const void* bytes, uint64_t available, bool log);

// The num_bytes bytes of the message must be readable (msg_cast guarantees it).
// Shallow: the header and the root's header; deep: the whole tree. The first
// failed rule is logged at Error in category Message as
// "failed msgdata validation: %s" when log is set.
bool msg_validate(const msg_t* obj, bool deep, bool log);
bool msg_is_valid(const msg_t* obj);  // msg_validate(obj, true, true)
// The text of the first failed rule (the innermost for a bad value), or null when
// the message is valid. Nothing is logged.
const char* msg_validate_reason(const msg_t* obj, bool deep);
// The same for bytes from outside: the deep rules of msg_cast_deep, UTF-8 texts
// included.
const char* msg_validate_outside_reason(const msg_t* obj);
// Validates a value and its subtree within the node's own extent; logs every
// failure, one line per level. Depth 0 is the root.
bool msgdata_validate(const msgdata_t* obj, uint32_t depth);

// --- reading values -----------------------------------------------------------
// A value is addressed by a pointer to its header; a cursor is a pointer to a
// child (or null). Readers use these only on validated messages.

MsgDataType msgdata_type(const msgdata_t* obj);
uint16_t msgdata_field(const msgdata_t* obj);
uint32_t msgdata_num_bytes(const msgdata_t* obj);
// The header plus base_offset, or null when base_offset is 0.
const void* msgdata_ptr(const msgdata_t* obj);
// Children of an Object or Array: the first with prev null, else the sibling
// after prev; null after the last.
const msgdata_t* msgdata_next(const msgdata_t* obj, const msgdata_t* prev);

// Typed reads: each asserts the exact type (and size for fixed-size types), then
// reads the value as that type. Use them on values whose type was checked.
bool msgdata_bool(const msgdata_t* obj);  // any non-zero byte is true
int32_t msgdata_s32(const msgdata_t* obj);
uint32_t msgdata_u32(const msgdata_t* obj);
int64_t msgdata_s64(const msgdata_t* obj);
uint64_t msgdata_u64(const msgdata_t* obj);
float msgdata_f32(const msgdata_t* obj);
const msgdata_t* msgdata_object(const msgdata_t* obj);  // the first child
// The value bytes of any type as a constant reference (no copy).
void msgdata_raw(const msgdata_t* obj, buffer_t& out);
// The text as a reference into the message (no copy), length num_bytes - 1.
void msgdata_str(const msgdata_t* obj, string_t& out);
// The NUL-separated strings, referring into the message (no copy).
void msgdata_astr(const msgdata_t* obj, stringarray_t& out);
// The packed strings of an AStr without an array: every string followed by its
// NUL, count bytes in all (0 for an empty array).
void msgdata_astr_chars(const msgdata_t* obj, const char** chars, uint32_t* count);

// Converting reads: false (output untouched) when the type does not convert.
// Integers convert between each other by the usual C++ rules (same bits, sign or
// zero extension, low 32 bits), to f32 by nearest float. From f32 they truncate
// toward zero; NaN gives 0, values beyond the target's range saturate (for u32:
// the low 32 bits of the saturated 64-bit value). Bool converts only to bool.
bool msgdata_to_s32(const msgdata_t* obj, int32_t& out);
bool msgdata_to_u32(const msgdata_t* obj, uint32_t& out);
bool msgdata_to_s64(const msgdata_t* obj, int64_t& out);
bool msgdata_to_u64(const msgdata_t* obj, uint64_t& out);
bool msgdata_to_f32(const msgdata_t* obj, float& out);
bool msgdata_to_bool(const msgdata_t* obj, bool& out);

// Lookup by parameter id among the children of obj, starting after the cursor
// and wrapping around to it (the cursor's own child is never returned), so
// readers that take parameters in written order find each at once and repeated
// lookups of one id yield each occurrence in turn. cursor may be null.
const msgdata_t* msgdata_find(const msgdata_t* obj, const msgdata_t* cursor, uint16_t field);
// Each returns false and leaves out untouched when no child matches or its type
// does not fit. The converting forms (s32 ... bool) move the cursor to the
// matching child even when its type does not convert; the exact-type forms
// (object, raw, str, astr) move it only when the type fits.
bool msgdata_find_s32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, int32_t& out);
bool msgdata_find_u32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, uint32_t& out);
bool msgdata_find_s64(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, int64_t& out);
bool msgdata_find_u64(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, uint64_t& out);
bool msgdata_find_f32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, float& out);
bool msgdata_find_bool(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& out);
// An Object or Array child itself.
bool msgdata_find_object(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, const msgdata_t*& out);
// References into the message (valid while the message is).
bool msgdata_find_raw(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, buffer_t& out);
bool msgdata_find_str(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, string_t& out);
bool msgdata_find_astr(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, stringarray_t& out);
// Copies that the caller owns after the message is gone.
bool msgdata_get_raw(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, buffer_t& out);
bool msgdata_get_str(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, string_t& out);
bool msgdata_get_astr(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, stringarray_t& out);

// Updating lookups: when found and convertible (update_str: a Str), the target is
// overwritten and changed set to true only if the value differs (never cleared;
// a NaN on either side of an f32 counts as a change). Cursors move as with the
// find form of the same type.
bool msgdata_update_bool(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed, bool& target);
bool msgdata_update_s32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        int32_t& target);
bool msgdata_update_u32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        uint32_t& target);
bool msgdata_update_s64(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        int64_t& target);
bool msgdata_update_u64(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        uint64_t& target);
bool msgdata_update_f32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        float& target);
bool msgdata_update_str(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        string_t& target);

// --- framing received bytes ---------------------------------------------------
// Cuts whole messages out of received bytes (discovery datagrams). Every message
// handed out has passed the deep validation, since the bytes come from outside.

struct msgframer_t {
  buffer_t buffer;  // tag "mfr", grows
  uint64_t offset;  // bytes already handed out as messages
};

void msgframer_init(msgframer_t& obj);
void msgframer_free(msgframer_t& obj);
void msgframer_reset(msgframer_t& obj);
// Drops the bytes already handed out, then makes room for n more bytes after the
// bytes held and returns where they go; null on failure.
uint8_t* msgframer_reserve(msgframer_t& obj, uint64_t n);
// The n bytes written after a reserve become part of the buffer.
void msgframer_commit(msgframer_t& obj, uint64_t n);
// The next whole valid message, or null without advancing: an incomplete message
// and bytes that are not a message look the same, so users reset before each
// datagram. The message stays valid until the next framer call (a message that
// does not start at a multiple of 4 is first moved to the buffer's start).
const msg_t* msgframer_next(msgframer_t& obj);

// --- dumps --------------------------------------------------------------------

// Appends the header fields with registered node and message names, then every
// child of the root.
void msg_dump(const msg_t* obj, string_t& out);
// Appends one value: indent spaces (at most 16), its parameter name or
// "field[%hu]", ":" and the value; containers list their children with indent + 2.
void msgdata_dump(const msgdata_t* obj, string_t& out, uint32_t indent);

// Reading values in place: typed reads, conversions, lookups by parameter id.
// Values are copied out with memcpy, so reads are correct at any alignment, and
// a typed read never reads more than the value's own bytes.
#include <cmath>
#include <cstring>
#include <limits>

#include "ob/core/core_msg.h"

namespace {

bool is_container(const msgdata_t* obj) {
  return obj->datatype == MSGDATATYPE_Object || obj->datatype == MSGDATATYPE_Array;
}

// The value's bytes into a T, zero-filled when the value is shorter.
template <class T>
T read_as(const msgdata_t* obj) {
  // Starting from zero matters for short values: the two bytes ff ff read as int32_t give 65535 on
  // a little-endian machine, with no sign extension. A header without a value gives 0.
  T value{};
  const void* ptr = msgdata_ptr(obj);
  if (ptr != nullptr) memcpy(&value, ptr, obj->num_bytes < sizeof(T) ? obj->num_bytes : sizeof(T));
  return value;
}

// Both the type and the exact size must match; the scalar reads assert this, yet read_as stays
// within num_bytes even when it does not hold.
bool has_type(const msgdata_t* obj, uint8_t dt, uint32_t size) { return obj->datatype == dt && obj->num_bytes == size; }

// Conversions from f32: truncation toward zero; NaN gives 0, values beyond the
// target's range saturate.
int64_t f32_to_s64(float f) {
  if (std::isnan(f)) return 0;
  // The bounds are powers of two because float holds them exactly, while INT64_MAX itself would
  // round up to 2^63. Casting an out-of-range float is undefined, so 2^63 must be caught by >=;
  // -2^63 is a valid result and passes on to the cast.
  if (f >= 9223372036854775808.0f) return std::numeric_limits<int64_t>::max();
  if (f < -9223372036854775808.0f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(f);
}

int32_t f32_to_s32(float f) {
  if (std::isnan(f)) return 0;
  // The largest float below 2^31 is 2147483520, so everything that passes both range tests fits an
  // int32_t after truncation.
  if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (f < -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(f);
}

uint64_t f32_to_u64(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 18446744073709551616.0f) return std::numeric_limits<uint64_t>::max();
  // From 2^63 up the signed path would saturate: take the top bit apart.
  if (f >= 9223372036854775808.0f) return static_cast<uint64_t>(f - 9223372036854775808.0f) + (uint64_t(1) << 63);
  // Below 2^63 the signed conversion is enough. A negative value keeps its two's complement
  // pattern, so -1.0f gives 2^64 - 1.
  return static_cast<uint64_t>(f32_to_s64(f));
}

// One integer-or-float value read from any numeric type; the conversion
// functions below take it apart per target.
struct number_t {
  bool is_float;
  float f;
  uint64_t bits;  // the integer's 64-bit pattern (sign- or zero-extended)
};

// Returns false for a type outside the numeric cases and leaves out unset, so callers must test
// the result before they use it.
bool read_number(const msgdata_t* obj, number_t& out) {
  switch (obj->datatype) {
    case MSGDATATYPE_S32:
      // Widening through int64_t sign-extends: -1 becomes 64 one bits, so both a 32-bit and a
      // 64-bit signed reader get -1 back.
      out = {false, 0.0f, static_cast<uint64_t>(static_cast<int64_t>(read_as<int32_t>(obj)))};
      return true;
    case MSGDATATYPE_U32:
      out = {false, 0.0f, static_cast<uint64_t>(read_as<uint32_t>(obj))};
      return true;
    case MSGDATATYPE_S64:
    case MSGDATATYPE_U64:
      out = {false, 0.0f, read_as<uint64_t>(obj)};
      return true;
    case MSGDATATYPE_F32:
      out = {true, read_as<float>(obj), 0};
      return true;
    default:
      return false;
  }
}

// The integer as a float, rounded to nearest from its own signedness.
float number_to_f32(const msgdata_t* obj, const number_t& n) {
  if (n.is_float) return n.f;
  switch (obj->datatype) {
    case MSGDATATYPE_S32:
    case MSGDATATYPE_S64:
      // The pattern alone does not tell the sign: 64 one bits are -1.0f from S64 but 2^64 from
      // U64.
      return static_cast<float>(static_cast<int64_t>(n.bits));
    default:
      return static_cast<float>(n.bits);
  }
}

// Finds the child and applies a converting read; the cursor moves to a matching
// child whether or not it converts.
template <class T>
bool find_converting(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, T& out,
                     bool (*convert)(const msgdata_t*, T&)) {
  const msgdata_t* child = msgdata_find(obj, cursor != nullptr ? *cursor : nullptr, field);
  if (child == nullptr) return false;
  // Moved before the conversion, so the next lookup goes on after this child even if convert
  // refuses it.
  if (cursor != nullptr) *cursor = child;
  return convert(child, out);
}

// Finds the child of exactly one type; the cursor moves only when it fits.
const msgdata_t* find_exact(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, uint8_t dt) {
  const msgdata_t* child = msgdata_find(obj, cursor != nullptr ? *cursor : nullptr, field);
  // Only the first match is examined: a later child with the same field and the right type is not
  // tried.
  if (child == nullptr || child->datatype != dt) return nullptr;
  if (cursor != nullptr) *cursor = child;
  return child;
}

template <class T>
bool update_converting(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed, T& target,
                       bool (*convert)(const msgdata_t*, T&)) {
  // A local receives the value, so target stays untouched when the child is missing or does not
  // convert.
  T value{};
  if (!find_converting(obj, cursor, field, value, convert)) return false;
  // The flag is raised here but not lowered, so one changed can be gathered over a run of updates;
  // the caller clears it beforehand.
  if (!(value == target)) changed = true;
  // Stored even when equal, which lets -0.0f replace 0.0f without counting as a change.
  target = value;
  return true;
}

}  // namespace

// --- header fields --------------------------------------------------------------

MsgDataType msgdata_type(const msgdata_t* obj) {
  return OB_ASSERT(obj != nullptr) ? static_cast<MsgDataType>(obj->datatype) : MSGDATATYPE_Bool;
}
uint16_t msgdata_field(const msgdata_t* obj) { return OB_ASSERT(obj != nullptr) ? obj->field : 0; }
uint32_t msgdata_num_bytes(const msgdata_t* obj) { return OB_ASSERT(obj != nullptr) ? obj->num_bytes : 0; }

const void* msgdata_ptr(const msgdata_t* obj) {
  // Offsets count from the header's own address, so a message can be copied as one block. Offset 0
  // marks a missing value, since a value cannot start on its own header.
  if (obj == nullptr || obj->base_offset == 0) return nullptr;
  return reinterpret_cast<const uint8_t*>(obj) + obj->base_offset;
}

// Steps through the children of obj: a null prev asks for the first one, and null comes back at
// the end. A non-null prev must be a child of obj, as only its own next_offset is followed.
const msgdata_t* msgdata_next(const msgdata_t* obj, const msgdata_t* prev) {
  if (!OB_ASSERT(obj != nullptr) || !OB_ASSERT(is_container(obj))) return nullptr;
  if (prev == nullptr) {
    if (obj->base_offset == 0) return nullptr;
    if (!OB_ASSERT(obj->num_bytes >= sizeof(msgdata_t))) return nullptr;
    return static_cast<const msgdata_t*>(msgdata_ptr(obj));
  }
  if (prev->next_offset == 0) return nullptr;
  return reinterpret_cast<const msgdata_t*>(reinterpret_cast<const uint8_t*>(prev) + prev->next_offset);
}

// --- typed reads ------------------------------------------------------------------

bool msgdata_bool(const msgdata_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return false;
  // A mismatch is asserted but does not stop the read; in the scalar reads only a null obj returns
  // early.
  OB_ASSERT(has_type(obj, MSGDATATYPE_Bool, 1));
  return read_as<uint8_t>(obj) != 0;
}

int32_t msgdata_s32(const msgdata_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return 0;
  OB_ASSERT(has_type(obj, MSGDATATYPE_S32, 4));
  return read_as<int32_t>(obj);
}

uint32_t msgdata_u32(const msgdata_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return 0;
  OB_ASSERT(has_type(obj, MSGDATATYPE_U32, 4));
  return read_as<uint32_t>(obj);
}

int64_t msgdata_s64(const msgdata_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return 0;
  OB_ASSERT(has_type(obj, MSGDATATYPE_S64, 8));
  return read_as<int64_t>(obj);
}

uint64_t msgdata_u64(const msgdata_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return 0;
  OB_ASSERT(has_type(obj, MSGDATATYPE_U64, 8));
  return read_as<uint64_t>(obj);
}

float msgdata_f32(const msgdata_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return 0.0f;
  OB_ASSERT(has_type(obj, MSGDATATYPE_F32, 4));
  return read_as<float>(obj);
}

// Gives the first child, the same as msgdata_next with a null prev, and null for an empty
// container.
const msgdata_t* msgdata_object(const msgdata_t* obj) {
  if (!OB_ASSERT(obj != nullptr)) return nullptr;
  OB_ASSERT(is_container(obj));
  if (obj->base_offset == 0) return nullptr;
  if (!OB_ASSERT(obj->num_bytes >= sizeof(msgdata_t))) return nullptr;
  return static_cast<const msgdata_t*>(msgdata_ptr(obj));
}

void msgdata_raw(const msgdata_t* obj, buffer_t& out) {
  if (!OB_ASSERT(obj != nullptr)) return;
  buffer_set_reference(out, msgdata_ptr(obj), msgdata_ptr(obj) != nullptr ? obj->num_bytes : 0);
}

void msgdata_str(const msgdata_t* obj, string_t& out) {
  if (!OB_ASSERT(obj != nullptr)) return;
  OB_ASSERT(obj->datatype == MSGDATATYPE_Str);
  if (!OB_ASSERT(obj->num_bytes > 0) || msgdata_ptr(obj) == nullptr) {
    string_clear(out);
    return;
  }
  const char* text = static_cast<const char*>(msgdata_ptr(obj));
  // The stored size counts the closing NUL: "abc" takes 4 bytes and gives length 3. num_bytes is
  // above 0 here, so the subtraction cannot wrap.
  const uint64_t length = obj->num_bytes - 1;
  // A value that is not a well-formed text (a misused read) gives the empty text.
  if (length > 0 && text[length] != 0) {
    string_clear(out);
    return;
  }
  string_set_reference(out, text, length);
}

void msgdata_astr_chars(const msgdata_t* obj, const char** chars, uint32_t* count) {
  if (!OB_ASSERT(obj != nullptr)) return;
  OB_ASSERT(obj->datatype == MSGDATATYPE_AStr);
  const char* ptr = static_cast<const char*>(msgdata_ptr(obj));
  if (chars != nullptr) *chars = ptr;
  // Counts bytes including each string's NUL, not strings: "a" and "bc" packed together give 5.
  if (count != nullptr) *count = ptr != nullptr ? obj->num_bytes : 0;
}

// --- converting reads -------------------------------------------------------------

bool msgdata_to_s32(const msgdata_t* obj, int32_t& out) {
  number_t n;
  if (obj == nullptr || !read_number(obj, n)) return false;
  // Integers keep their low 32 bits and so wrap, while floats saturate: U64 4294967301 gives 5,
  // and U32 4294967295 gives -1.
  out = n.is_float ? f32_to_s32(n.f) : static_cast<int32_t>(static_cast<uint32_t>(n.bits));
  return true;
}

bool msgdata_to_u32(const msgdata_t* obj, uint32_t& out) {
  number_t n;
  if (obj == nullptr || !read_number(obj, n)) return false;
  // Floats pass through the signed 64-bit conversion and then keep the low 32 bits, so -1.0f gives
  // 4294967295.
  out = n.is_float ? static_cast<uint32_t>(static_cast<uint64_t>(f32_to_s64(n.f))) : static_cast<uint32_t>(n.bits);
  return true;
}

bool msgdata_to_s64(const msgdata_t* obj, int64_t& out) {
  number_t n;
  if (obj == nullptr || !read_number(obj, n)) return false;
  out = n.is_float ? f32_to_s64(n.f) : static_cast<int64_t>(n.bits);
  return true;
}

bool msgdata_to_u64(const msgdata_t* obj, uint64_t& out) {
  number_t n;
  if (obj == nullptr || !read_number(obj, n)) return false;
  out = n.is_float ? f32_to_u64(n.f) : n.bits;
  return true;
}

bool msgdata_to_f32(const msgdata_t* obj, float& out) {
  number_t n;
  if (obj == nullptr || !read_number(obj, n)) return false;
  out = number_to_f32(obj, n);
  return true;
}

bool msgdata_to_bool(const msgdata_t* obj, bool& out) {
  // Bool and the numeric types do not convert into each other: a U32 of 1 is refused here, and
  // read_number refuses a Bool.
  if (obj == nullptr || obj->datatype != MSGDATATYPE_Bool) return false;
  out = read_as<uint8_t>(obj) != 0;
  return true;
}

// --- lookups ----------------------------------------------------------------------

const msgdata_t* msgdata_find(const msgdata_t* obj, const msgdata_t* cursor, uint16_t field) {
  if (!OB_ASSERT(obj != nullptr) || !OB_ASSERT(is_container(obj))) return nullptr;
  // The search starts after the cursor, so a caller that keeps one and reads fields in the order
  // they were added finds each at the first step.
  const msgdata_t* child = cursor != nullptr ? msgdata_next(obj, cursor) : msgdata_next(obj, nullptr);
  for (; child != nullptr; child = msgdata_next(obj, child)) {
    if (child->field == field) return child;
  }
  if (cursor == nullptr) return nullptr;
  // Then it wraps to the start and stops before the cursor: with children 1, 2, 3 and the cursor
  // on 2, it visits 3, then 1. The cursor's own child is not compared, so asking for field 2 again
  // finds nothing unless another child has it.
  for (child = msgdata_next(obj, nullptr); child != nullptr && child != cursor; child = msgdata_next(obj, child)) {
    if (child->field == field) return child;
  }
  return nullptr;
}

bool msgdata_find_s32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, int32_t& out) {
  return find_converting(obj, cursor, field, out, msgdata_to_s32);
}
bool msgdata_find_u32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, uint32_t& out) {
  return find_converting(obj, cursor, field, out, msgdata_to_u32);
}
bool msgdata_find_s64(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, int64_t& out) {
  return find_converting(obj, cursor, field, out, msgdata_to_s64);
}
bool msgdata_find_u64(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, uint64_t& out) {
  return find_converting(obj, cursor, field, out, msgdata_to_u64);
}
bool msgdata_find_f32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, float& out) {
  return find_converting(obj, cursor, field, out, msgdata_to_f32);
}
bool msgdata_find_bool(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& out) {
  return find_converting(obj, cursor, field, out, msgdata_to_bool);
}

bool msgdata_find_object(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, const msgdata_t*& out) {
  const msgdata_t* child = msgdata_find(obj, cursor != nullptr ? *cursor : nullptr, field);
  if (child == nullptr || !is_container(child)) return false;
  if (cursor != nullptr) *cursor = child;
  // This is the container's own header, ready to be passed as obj to further lookups, not its
  // first child.
  out = child;
  return true;
}

bool msgdata_find_raw(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, buffer_t& out) {
  const msgdata_t* child = find_exact(obj, cursor, field, MSGDATATYPE_Raw);
  if (child == nullptr) return false;
  msgdata_raw(child, out);
  return true;
}

bool msgdata_find_str(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, string_t& out) {
  const msgdata_t* child = find_exact(obj, cursor, field, MSGDATATYPE_Str);
  if (child == nullptr) return false;
  // A malformed text still counts as found: msgdata_str clears out and the lookup returns true.
  msgdata_str(child, out);
  return true;
}

bool msgdata_get_raw(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, buffer_t& out) {
  const msgdata_t* child = find_exact(obj, cursor, field, MSGDATATYPE_Raw);
  if (child == nullptr) return false;
  const void* ptr = msgdata_ptr(child);
  // A present but empty value is a success with an emptied buffer, which differs from a missing
  // field.
  if (ptr == nullptr || child->num_bytes == 0) {
    buffer_clear(out);
    return true;
  }
  // This result is passed on, so false can also come from here, after the cursor has moved.
  return buffer_set_data(out, ptr, child->num_bytes);
}

bool msgdata_get_str(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, string_t& out) {
  string_t text;
  // Needed before the lookup, since msgdata_str works on its out as an existing string_t and may
  // clear it.
  string_init(text);
  if (!msgdata_find_str(obj, cursor, field, text)) return false;
  string_set_n(out, text.cstr, text.length);
  string_free(text);
  return true;
}

// --- updating lookups ---------------------------------------------------------------

bool msgdata_update_bool(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed, bool& target) {
  return update_converting(obj, cursor, field, changed, target, msgdata_to_bool);
}
bool msgdata_update_s32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        int32_t& target) {
  return update_converting(obj, cursor, field, changed, target, msgdata_to_s32);
}
bool msgdata_update_u32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        uint32_t& target) {
  return update_converting(obj, cursor, field, changed, target, msgdata_to_u32);
}
bool msgdata_update_s64(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        int64_t& target) {
  return update_converting(obj, cursor, field, changed, target, msgdata_to_s64);
}
bool msgdata_update_u64(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        uint64_t& target) {
  return update_converting(obj, cursor, field, changed, target, msgdata_to_u64);
}
// A NaN on either side never compares equal, so it always counts as a change.
bool msgdata_update_f32(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        float& target) {
  return update_converting(obj, cursor, field, changed, target, msgdata_to_f32);
}

bool msgdata_update_str(const msgdata_t* obj, const msgdata_t** cursor, uint16_t field, bool& changed,
                        string_t& target) {
  string_t text;
  string_init(text);
  if (!msgdata_find_str(obj, cursor, field, text)) return false;
  // Unlike the numeric updates, target is written only when the text differs, so an unchanged text
  // costs no write.
  if (!string_eq(text, target)) {
    changed = true;
    string_set_n(target, text.cstr, text.length);
  }
  string_free(text);
  return true;
}

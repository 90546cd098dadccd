// PTP values: life cycle, comparison, wire reads, widening and text.
#include "ob/mtp/mtp_value.h"

#include <cstdio>
#include <cstring>
#include <type_traits>

#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/mtp/mtp_buffer.h"

// Every integer array type with its union member and element type.
#define MTP_FOR_EACH_INT_ARRAY(X)         \
  X(MTPDATATYPE_AINT8, ai8, int8_t)       \
  X(MTPDATATYPE_AUINT8, au8, uint8_t)     \
  X(MTPDATATYPE_AINT16, ai16, int16_t)    \
  X(MTPDATATYPE_AUINT16, au16, uint16_t)  \
  X(MTPDATATYPE_AINT32, ai32, int32_t)    \
  X(MTPDATATYPE_AUINT32, au32, uint32_t)  \
  X(MTPDATATYPE_AINT64, ai64, int64_t)    \
  X(MTPDATATYPE_AUINT64, au64, uint64_t)

// The same with the union member of the element's scalar type.
#define MTP_FOR_EACH_INT_ARRAY_SCALAR(X) \
  X(MTPDATATYPE_AINT8, ai8, i8)          \
  X(MTPDATATYPE_AUINT8, au8, u8)         \
  X(MTPDATATYPE_AINT16, ai16, i16)       \
  X(MTPDATATYPE_AUINT16, au16, u16)      \
  X(MTPDATATYPE_AINT32, ai32, i32)       \
  X(MTPDATATYPE_AUINT32, au32, u32)      \
  X(MTPDATATYPE_AINT64, ai64, i64)       \
  X(MTPDATATYPE_AUINT64, au64, u64)

namespace {

// Relies on the eight integer array codes being consecutive. String arrays are not meant here;
// callers handle them in a branch of their own.
bool is_int_array(uint16_t type) {
  return type >= MTPDATATYPE_AINT8 && type <= MTPDATATYPE_AUINT64;
}

bool is_scalar(uint16_t type) { return type >= MTPDATATYPE_INT8 && type <= MTPDATATYPE_UINT64; }

// Starts the payload of `type` empty; allocates nothing.
void init_payload(mtpvalue_t& value) {
  // Writes over the union without looking at what it held, so an earlier payload must be released
  // first. Placement new starts the lifetime of the chosen member before its init function touches
  // it.
  switch (value.type) {
#define X(T, m, E)            \
  case T:                     \
    new (&value.as.m) array_t<E>(); \
    array_init(value.as.m);   \
    break;
    MTP_FOR_EACH_INT_ARRAY(X)
#undef X
    case MTPDATATYPE_STR:
      new (&value.as.str) string_t();
      string_init(value.as.str);
      break;
    case MTPDATATYPE_ASTR:
      new (&value.as.astr) stringarray_t();
      stringarray_init(value.as.astr);
      break;
    // Scalars and type 0 own nothing. Zeroing all 64 bits makes every narrower scalar member read
    // as 0 too.
    default: value.as.u64 = 0; break;
  }
}

// Picks the member to free by value.type, so it must run before the type is changed. The type
// itself stays, and both callers go straight on to init_payload to make the payload usable again.
void release_payload(mtpvalue_t& value) {
  switch (value.type) {
#define X(T, m, E) \
  case T: array_free(value.as.m); break;
    MTP_FOR_EACH_INT_ARRAY(X)
#undef X
    case MTPDATATYPE_STR: string_free(value.as.str); break;
    case MTPDATATYPE_ASTR: stringarray_free(value.as.astr); break;
    default: break;
  }
}

// Widening shared by the value and the array getters.
int32_t widen(uint16_t type, int64_t s, uint64_t u) {
  // Chooses which of the two extended forms to narrow to 32 bits. An INT8 of -1 stays -1 and a
  // UINT16 of 65535 stays 65535.
  switch (type) {
    case MTPDATATYPE_INT8:
    case MTPDATATYPE_INT16: return int32_t(s);
    case MTPDATATYPE_UINT8:
    case MTPDATATYPE_UINT16: return int32_t(uint32_t(u));
    // Keeps the low 32 bits only. A UINT32 of 4294967295 comes out as -1, which a cast back to
    // uint32_t restores, while a 64-bit 0x100000002 comes out as 2.
    case MTPDATATYPE_INT32:
    case MTPDATATYPE_UINT32:
    case MTPDATATYPE_INT64:
    case MTPDATATYPE_UINT64: return int32_t(uint32_t(u));
    default: return 0;
  }
}

// The scalar as (sign-extended, zero-extended) 64-bit numbers.
void scalar_bits(const mtpvalue_t& value, int64_t& s, uint64_t& u) {
  // For signed types u is the sign-extended pattern, not a zero-extended one: an INT8 of -1 gives
  // u with all 64 bits set, while a UINT8 of 255 gives 255 in both. element_bits follows the same
  // rule, which is what lets mtpvalue_array_find compare the two results.
  switch (value.type) {
    case MTPDATATYPE_INT8: s = value.as.i8; u = uint64_t(s); break;
    case MTPDATATYPE_UINT8: u = value.as.u8; s = int64_t(u); break;
    case MTPDATATYPE_INT16: s = value.as.i16; u = uint64_t(s); break;
    case MTPDATATYPE_UINT16: u = value.as.u16; s = int64_t(u); break;
    case MTPDATATYPE_INT32: s = value.as.i32; u = uint64_t(s); break;
    case MTPDATATYPE_UINT32: u = value.as.u32; s = int64_t(u); break;
    case MTPDATATYPE_INT64: s = value.as.i64; u = uint64_t(s); break;
    case MTPDATATYPE_UINT64: u = value.as.u64; s = int64_t(u); break;
    default: s = 0; u = 0; break;
  }
}

// Element `index` of an integer array as (sign-extended, zero-extended) bits.
bool element_bits(const mtpvalue_t& value, uint64_t index, int64_t& s, uint64_t& u) {
  // The index is tested against the size before the data is read. On a bad index or a type that is
  // no integer array the result is false and s and u are left as they were, so callers start them
  // at 0.
  switch (value.type) {
#define X(T, m, E)                                     \
  case T: {                                            \
    if (!OB_ASSERT(index < value.as.m.size)) return false; \
    const E e = array_data(value.as.m)[index];         \
    s = int64_t(e);                                    \
    u = uint64_t(e);                                   \
    return true;                                       \
  }
    MTP_FOR_EACH_INT_ARRAY(X)
#undef X
    default: return false;
  }
}

// The format must fit the element type, as it goes through variable arguments: %lld or %llu for
// 8-byte elements, %d or %u for the rest. It also carries the separator, so 1 and 2 print as "1,
// 2, " with a trailing one. The text is appended to what out already holds.
template <class E>
void print_elements(const array_t<E>& a, const char* format, string_t& out) {
  const E* data = array_data(a);
  for (uint64_t i = 0; i < a.size; ++i) {
    // Decided at compile time, so each instance holds just the one cast that matches its format.
    // Elements narrower than 8 bytes are passed as int or unsigned.
    if constexpr (sizeof(E) == 8) {
      if constexpr (std::is_signed_v<E>)
        string_appendf(out, format, (long long)data[i]);
      else
        string_appendf(out, format, (unsigned long long)data[i]);
    } else if constexpr (std::is_signed_v<E>) {
      string_appendf(out, format, int(data[i]));
    } else {
      string_appendf(out, format, unsigned(data[i]));
    }
  }
}

bool parse_datetime(const char* text, datetime_t& out) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The field widths split the unseparated digits: "20240131T235959" gives 2024, 1, 31, 23, 59,
  // 59. Text after the seconds is ignored. With fewer than six numbers the function returns before
  // out is written.
  if (std::sscanf(text, "%4d%2d%2dT%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) !=
      6)
    return false;
  datetime_set(out, year, month, day, hour, minute, second, 0);
  return true;
}

}  // namespace

// For storage that holds no payload yet: nothing is released, so using it on a value that owns an
// array or a string would lose that memory. Type 0 owns nothing and takes the default branch of
// the switches here.
void mtpvalue_init(mtpvalue_t& value) {
  value.type = 0;
  value.as.u64 = 0;
}

void mtpvalue_set_type(mtpvalue_t& value, uint16_t type) {
  // With an unchanged type the payload keeps its contents. A caller that needs an empty value must
  // also call mtpvalue_clear, as mtpvalue_array_get does.
  if (value.type == type) return;
  // The order matters: the release has to see the old type to free the right member, and the init
  // has to see the new one.
  release_payload(value);
  value.type = type;
  init_payload(value);
}

// Empties the payload but keeps the type, so the value is ready to be filled again with the same
// kind of data.
void mtpvalue_clear(mtpvalue_t& value) {
  switch (value.type) {
#define X(T, m, E) \
  case T: array_clear(value.as.m); break;
    MTP_FOR_EACH_INT_ARRAY(X)
#undef X
    case MTPDATATYPE_STR: string_clear(value.as.str); break;
    case MTPDATATYPE_ASTR: stringarray_clear(value.as.astr); break;
    default: value.as.u64 = 0; break;
  }
}

void mtpvalue_copy(mtpvalue_t& dst, const mtpvalue_t& src) {
  // Without this test the copy functions below would be given one object as both source and
  // target.
  if (&dst == &src) return;
  // Gives dst the matching union member before anything is copied into it. If the types already
  // agree, the existing payload is reused and overwritten.
  mtpvalue_set_type(dst, src.type);
  switch (src.type) {
#define X(T, m, E) \
  case T: array_copy(dst.as.m, src.as.m); break;
    MTP_FOR_EACH_INT_ARRAY(X)
#undef X
    // Deep: a value never shares its text with another.
    case MTPDATATYPE_STR:
      string_set_n(dst.as.str, string_cstr(src.as.str), string_length(src.as.str));
      break;
    case MTPDATATYPE_ASTR: stringarray_copy(dst.as.astr, src.as.astr); break;
    // Copies all 64 bits, which covers a scalar of any width without a case for each.
    default: dst.as.u64 = src.as.u64; break;
  }
}

// The type survives and the payload is started afresh as empty, so the value can be filled again,
// or freed a second time, without another init.
void mtpvalue_free(mtpvalue_t& value) {
  release_payload(value);
  init_payload(value);
}

bool mtpvalue_equal(const mtpvalue_t& a, const mtpvalue_t& b) {
  // Values of different types are unequal even if the numbers agree: an INT8 of 5 does not equal
  // an INT16 of 5.
  if (a.type != b.type) return false;
  switch (a.type) {
    // Signed and unsigned types share a case because equal numbers of one type have equal bits.
    // Reading the member of the exact width keeps the other bytes of the union out of the
    // comparison.
    case MTPDATATYPE_INT8:
    case MTPDATATYPE_UINT8: return a.as.u8 == b.as.u8;
    case MTPDATATYPE_INT16:
    case MTPDATATYPE_UINT16: return a.as.u16 == b.as.u16;
    case MTPDATATYPE_INT32:
    case MTPDATATYPE_UINT32: return a.as.u32 == b.as.u32;
    case MTPDATATYPE_INT64:
    case MTPDATATYPE_UINT64: return a.as.u64 == b.as.u64;
// The sizes are compared first, so memcmp stays within both arrays. Empty arrays are settled
// before it is called, as their data pointer may not be valid to pass.
#define X(T, m, E)                                                          \
  case T:                                                                   \
    return a.as.m.size == b.as.m.size &&                                    \
           (a.as.m.size == 0 ||                                             \
            std::memcmp(array_data(a.as.m), array_data(b.as.m), a.as.m.size * sizeof(E)) == 0);
    MTP_FOR_EACH_INT_ARRAY(X)
#undef X
    case MTPDATATYPE_STR: return string_eq(a.as.str, b.as.str);
    case MTPDATATYPE_ASTR: return stringarray_equal(a.as.astr, b.as.astr);
    // A value of type 0 equals nothing, not even another one of type 0, so mtpvalue_differs
    // reports true for such a pair.
    default: return false;
  }
}

bool mtpvalue_differs(const mtpvalue_t& a, const mtpvalue_t& b) { return !mtpvalue_equal(a, b); }

// Sizes follow the PTP wire form, not memory. A string takes a length byte, two bytes for each
// character and a two-byte terminator, so "AB" counts 2 * 2 + 3 = 7.
uint64_t mtpvalue_num_bytes(const mtpvalue_t& value) {
  switch (value.type) {
    case MTPDATATYPE_INT8:
    case MTPDATATYPE_UINT8: return 1;
    case MTPDATATYPE_INT16:
    case MTPDATATYPE_UINT16: return 2;
    case MTPDATATYPE_INT32:
    case MTPDATATYPE_UINT32: return 4;
    case MTPDATATYPE_INT64:
    case MTPDATATYPE_UINT64: return 8;
// A 32-bit element count precedes the elements: three uint16 values take 4 + 3 * 2 = 10 bytes.
#define X(T, m, E) \
  case T: return 4 + value.as.m.size * sizeof(E);
    MTP_FOR_EACH_INT_ARRAY(X)
#undef X
    case MTPDATATYPE_STR: return 2 * string_length(value.as.str) + 3;
    case MTPDATATYPE_ASTR: {
      // Starts with the 32-bit count, then adds each string by the rule for a single one: "A" and
      // "BC" give 4 + 5 + 7 = 16.
      uint64_t total = 4;
      const uint64_t n = stringarray_size(value.as.astr);
      for (uint64_t i = 0; i < n; ++i)
        total += 2 * string_length(stringarray_get(value.as.astr, i)) + 3;
      return total;
    }
    default: return 0;
  }
}

// The type must be set beforehand, since it decides how many bytes are taken and which union
// member receives them. A type without a reader, such as 0, returns false and leaves the cursor
// alone.
bool mtpvalue_read(mtpvalue_t& value, const mtpbuffer_t& container, uint64_t& cursor) {
  switch (value.type) {
    case MTPDATATYPE_INT8: return mtpbuffer_read_int8(container, cursor, value.as.i8);
    case MTPDATATYPE_UINT8: return mtpbuffer_read_uint8(container, cursor, value.as.u8);
    case MTPDATATYPE_INT16: return mtpbuffer_read_int16(container, cursor, value.as.i16);
    case MTPDATATYPE_UINT16: return mtpbuffer_read_uint16(container, cursor, value.as.u16);
    case MTPDATATYPE_INT32: return mtpbuffer_read_int32(container, cursor, value.as.i32);
    case MTPDATATYPE_UINT32: return mtpbuffer_read_uint32(container, cursor, value.as.u32);
    case MTPDATATYPE_INT64: return mtpbuffer_read_int64(container, cursor, value.as.i64);
    case MTPDATATYPE_UINT64: return mtpbuffer_read_uint64(container, cursor, value.as.u64);
    case MTPDATATYPE_AINT8: return mtpbuffer_read_int8_array(container, cursor, value.as.ai8);
    case MTPDATATYPE_AUINT8: return mtpbuffer_read_uint8_array(container, cursor, value.as.au8);
    case MTPDATATYPE_AINT16: return mtpbuffer_read_int16_array(container, cursor, value.as.ai16);
    case MTPDATATYPE_AUINT16:
      return mtpbuffer_read_uint16_array(container, cursor, value.as.au16);
    case MTPDATATYPE_AINT32: return mtpbuffer_read_int32_array(container, cursor, value.as.ai32);
    case MTPDATATYPE_AUINT32:
      return mtpbuffer_read_uint32_array(container, cursor, value.as.au32);
    case MTPDATATYPE_AINT64: return mtpbuffer_read_int64_array(container, cursor, value.as.ai64);
    case MTPDATATYPE_AUINT64:
      return mtpbuffer_read_uint64_array(container, cursor, value.as.au64);
    case MTPDATATYPE_ASTR: return mtpbuffer_read_string_array(container, cursor, value.as.astr);
    case MTPDATATYPE_STR: return mtpbuffer_read_string(container, cursor, value.as.str);
    default: return false;
  }
}

// Used when the caller already knows the number of elements: count goes to the readers as it is.
// As in mtpvalue_read, the array type must be set first; a scalar or string type trips the
// assertion and reads nothing.
bool mtpvalue_read_elements(mtpvalue_t& value, const mtpbuffer_t& container, uint64_t& cursor,
                            uint64_t count) {
  OB_ASSERT(MtpDataType_is_array(value.type));
  switch (value.type) {
    case MTPDATATYPE_AINT8:
      return mtpbuffer_read_int8_array_n(container, cursor, value.as.ai8, count);
    case MTPDATATYPE_AUINT8:
      return mtpbuffer_read_uint8_array_n(container, cursor, value.as.au8, count);
    case MTPDATATYPE_AINT16:
      return mtpbuffer_read_int16_array_n(container, cursor, value.as.ai16, count);
    case MTPDATATYPE_AUINT16:
      return mtpbuffer_read_uint16_array_n(container, cursor, value.as.au16, count);
    case MTPDATATYPE_AINT32:
      return mtpbuffer_read_int32_array_n(container, cursor, value.as.ai32, count);
    case MTPDATATYPE_AUINT32:
      return mtpbuffer_read_uint32_array_n(container, cursor, value.as.au32, count);
    case MTPDATATYPE_AINT64:
      return mtpbuffer_read_int64_array_n(container, cursor, value.as.ai64, count);
    case MTPDATATYPE_AUINT64:
      return mtpbuffer_read_uint64_array_n(container, cursor, value.as.au64, count);
    case MTPDATATYPE_ASTR:
      return mtpbuffer_read_string_array_n(container, cursor, value.as.astr, count);
    default: return false;
  }
}

int32_t mtpvalue_get_int(const mtpvalue_t& value) {
  // Only arrays and strings are refused. A value of type 0 passes and yields 0 through the default
  // branches of scalar_bits and widen.
  if (!OB_ASSERT(!MtpDataType_is_array(value.type) && value.type != MTPDATATYPE_STR)) return 0;
  int64_t s = 0;
  uint64_t u = 0;
  scalar_bits(value, s, u);
  // A UINT32 above the int32_t range wraps: 3000000000 comes back as -1294967296.
  // mtpvalue_get_uint returns such a value unchanged.
  return widen(value.type, s, u);
}

uint32_t mtpvalue_get_uint(const mtpvalue_t& value) {
  if (!OB_ASSERT(!MtpDataType_is_array(value.type) && value.type != MTPDATATYPE_STR)) return 0;
  int64_t s = 0;
  uint64_t u = 0;
  scalar_bits(value, s, u);
  // The cast undoes the wrap for UINT32, and turns negative numbers into large ones: an INT8 of -1
  // gives 4294967295.
  return uint32_t(widen(value.type, s, u));
}

int32_t mtpvalue_int_or_zero(const mtpvalue_t& value) {
  // Sorts out arrays and strings before the strict getter sees them, so they give 0 without
  // tripping its assertion.
  if (MtpDataType_is_array(value.type) || value.type == MTPDATATYPE_STR) return 0;
  return mtpvalue_get_int(value);
}

uint32_t mtpvalue_uint_or_zero(const mtpvalue_t& value) { return uint32_t(mtpvalue_int_or_zero(value)); }

bool mtpvalue_get_datetime(const mtpvalue_t& value, datetime_t& datetime) {
  // Dates are carried as text, so any other type is refused before the string member of the union
  // is touched.
  if (value.type != MTPDATATYPE_STR) return false;
  return parse_datetime(string_cstr(value.as.str), datetime);
}

void mtpvalue_print(const mtpvalue_t& value, string_t& out) {
  // Appends to out without clearing it. Narrow scalars are cast to the int or unsigned that the
  // format expects, and array items each end in ", ", the last one included. A string is appended
  // bare, and type 0 adds nothing.
  switch (value.type) {
    case MTPDATATYPE_INT8: string_appendf(out, "%d", int(value.as.i8)); break;
    case MTPDATATYPE_INT16: string_appendf(out, "%d", int(value.as.i16)); break;
    case MTPDATATYPE_INT32: string_appendf(out, "%d", int(value.as.i32)); break;
    case MTPDATATYPE_UINT8: string_appendf(out, "%u", unsigned(value.as.u8)); break;
    case MTPDATATYPE_UINT16: string_appendf(out, "%u", unsigned(value.as.u16)); break;
    case MTPDATATYPE_UINT32: string_appendf(out, "%u", unsigned(value.as.u32)); break;
    case MTPDATATYPE_INT64: string_appendf(out, "%lld", (long long)value.as.i64); break;
    case MTPDATATYPE_UINT64: string_appendf(out, "%llu", (unsigned long long)value.as.u64); break;
    case MTPDATATYPE_AINT8: print_elements(value.as.ai8, "%d, ", out); break;
    case MTPDATATYPE_AINT16: print_elements(value.as.ai16, "%d, ", out); break;
    case MTPDATATYPE_AINT32: print_elements(value.as.ai32, "%d, ", out); break;
    case MTPDATATYPE_AUINT8: print_elements(value.as.au8, "%u, ", out); break;
    case MTPDATATYPE_AUINT16: print_elements(value.as.au16, "%u, ", out); break;
    case MTPDATATYPE_AUINT32: print_elements(value.as.au32, "%u, ", out); break;
    case MTPDATATYPE_AINT64: print_elements(value.as.ai64, "%lld, ", out); break;
    case MTPDATATYPE_AUINT64: print_elements(value.as.au64, "%llu, ", out); break;
    case MTPDATATYPE_ASTR: {
      const uint64_t n = stringarray_size(value.as.astr);
      for (uint64_t i = 0; i < n; ++i)
        string_appendf(out, "%s, ", string_cstr(stringarray_get(value.as.astr, i)));
      break;
    }
    case MTPDATATYPE_STR: string_append(out, value.as.str); break;
    default: break;
  }
}

uint64_t mtpvalue_array_size(const mtpvalue_t& value) {
  switch (value.type) {
#define X(T, m, E) \
  case T: return value.as.m.size;
    MTP_FOR_EACH_INT_ARRAY(X)
#undef X
    case MTPDATATYPE_ASTR: return stringarray_size(value.as.astr);
    // A value that is no array trips the assertion and then counts as one element. Code that may
    // meet such types has to test the type first or use mtpvalue_int_array_size.
    default: OB_ASSERT(MtpDataType_is_array(value.type)); return 1;
  }
}

uint64_t mtpvalue_int_array_size(const mtpvalue_t& value) {
  // Gives 0 for scalars, strings and string arrays without asserting, so a loop over the result
  // simply does not run.
  return is_int_array(value.type) ? mtpvalue_array_size(value) : 0;
}

// Copies one element into out as a value of the matching scalar type and returns out itself, so
// the call can be used inside an expression. out must be a different object from value, because
// changing its type would release the array being read.
mtpvalue_t& mtpvalue_array_get(mtpvalue_t& out, const mtpvalue_t& value, uint64_t index) {
  OB_ASSERT(MtpDataType_is_array(value.type));
  mtpvalue_set_type(out, MtpDataType_to_scalar(value.type));
  // Needed because mtpvalue_set_type keeps the old payload when the type already matches. With it,
  // a bad index leaves a zero or an empty string instead of the element of an earlier call.
  mtpvalue_clear(out);
  if (value.type == MTPDATATYPE_ASTR) {
    if (OB_ASSERT(index < stringarray_size(value.as.astr))) {
      const string_t& item = stringarray_get(value.as.astr, index);
      string_set_n(out.as.str, string_cstr(item), string_length(item));
    }
    return out;
  }
  switch (value.type) {
// Writes only as many bytes as the element has; the rest of the union is already zero from the
// clear above.
#define X(T, m, sc)                                            \
  case T:                                                      \
    if (OB_ASSERT(index < value.as.m.size)) out.as.sc = array_data(value.as.m)[index]; \
    break;
    MTP_FOR_EACH_INT_ARRAY_SCALAR(X)
#undef X
    default: break;
  }
  return out;
}

int32_t mtpvalue_array_get_int(const mtpvalue_t& value, uint64_t index) {
  if (!OB_ASSERT(is_int_array(value.type))) return 0;
  int64_t s = 0;
  uint64_t u = 0;
  if (!element_bits(value, index, s, u)) return 0;
  // widen works on scalar types, so the array type is translated first. An AINT16 element of -2
  // comes back as -2, and a 64-bit element loses its upper half.
  return widen(MtpDataType_to_scalar(value.type), s, u);
}

uint32_t mtpvalue_array_get_uint(const mtpvalue_t& value, uint64_t index) {
  // Shares the checks and the narrowing of the signed getter, including its 0 for a bad index. An
  // element of -2 reads as 4294967294 here.
  return uint32_t(mtpvalue_array_get_int(value, index));
}

uint64_t mtpvalue_array_get_uint64(const mtpvalue_t& value, uint64_t index) {
  if (!OB_ASSERT(is_int_array(value.type))) return 0;
  int64_t s = 0;
  uint64_t u = 0;
  // The 0 for a bad index looks the same as a stored zero, so callers should stay below
  // mtpvalue_array_size.
  if (!element_bits(value, index, s, u)) return 0;
  // Signed element types were sign-extended into u as well.
  return u;
}

bool mtpvalue_array_find(const mtpvalue_t& value, const mtpvalue_t& item, uint64_t* index) {
  if (!OB_ASSERT(MtpDataType_is_array(value.type))) return false;
  // The item must have exactly the element type of the array: a UINT8 of 5 is not found in an
  // AUINT16 list that holds 5. A mismatch is an ordinary "not found" and does not assert.
  if (MtpDataType_is_array(item.type) || MtpDataType_to_array(item.type) != value.type)
    return false;
  if (value.type == MTPDATATYPE_ASTR) {
    const uint64_t n = stringarray_size(value.as.astr);
    for (uint64_t i = 0; i < n; ++i) {
      if (string_eq(stringarray_get(value.as.astr, i), item.as.str)) {
        if (index != nullptr) *index = i;
        return true;
      }
    }
    return false;
  }
  // Only the eight integer types can be turned into bits for the comparison below.
  if (!is_scalar(item.type)) return false;
  int64_t s = 0;
  uint64_t key = 0;
  // The item and the elements are extended by the same rule because their types match, so an INT8
  // of -1 and a stored -1 both become 64 set bits and compare equal.
  scalar_bits(item, s, key);
  const uint64_t n = mtpvalue_array_size(value);
  for (uint64_t i = 0; i < n; ++i) {
    int64_t es = 0;
    uint64_t eu = 0;
    // Stops at the first match, so a duplicate further on is never reported. index is written on a
    // hit only and may be null, which mtpvalue_array_contains relies on.
    if (element_bits(value, i, es, eu) && eu == key) {
      if (index != nullptr) *index = i;
      return true;
    }
  }
  return false;
}

bool mtpvalue_array_contains(const mtpvalue_t& value, const mtpvalue_t& item) {
  return mtpvalue_array_find(value, item, nullptr);
}

bool mtpvalue_read_canon_focusinfoex(mtpvalue_t& value, const mtpbuffer_t& container,
                                     uint64_t& cursor) {
  // The leading 32-bit number is read only to step over it, and of the eight 16-bit fields only
  // fields[2], the number of 8-byte entries, is used. With the block at offset 0 and fields[2]
  // equal to 9, the header ends at 20, the entries take 72 bytes, and the result is read at 92.
  uint32_t u32 = 0;
  uint16_t fields[8] = {};
  if (!mtpbuffer_read_uint32(container, cursor, u32)) return false;
  for (uint16_t& field : fields)
    if (!mtpbuffer_read_uint16(container, cursor, field)) return false;
  // The entries are skipped unread; the read of the value is the bound test.
  uint64_t at = cursor + 8 * uint64_t(fields[2]);
  uint16_t result = 0;
  // Reads through a separate position, so if the entries run past the data the caller's cursor
  // stays just behind the header instead of pointing outside the container.
  if (!mtpbuffer_read_uint16(container, at, result)) return false;
  cursor = at;
  // The result is stored in the type the value already has, which is not changed here. An 8-bit
  // type keeps the low byte only, so 300 becomes 44, and wider types are zero-extended. For an
  // array, a string or type 0 nothing is stored, yet the cursor has moved and the call returns
  // true.
  switch (value.type) {
    case MTPDATATYPE_INT8:
    case MTPDATATYPE_UINT8: value.as.u8 = uint8_t(result); break;
    case MTPDATATYPE_INT16:
    case MTPDATATYPE_UINT16: value.as.u16 = result; break;
    case MTPDATATYPE_INT32:
    case MTPDATATYPE_UINT32: value.as.u32 = result; break;
    case MTPDATATYPE_INT64:
    case MTPDATATYPE_UINT64: value.as.u64 = result; break;
    default: break;
  }
  return true;
}

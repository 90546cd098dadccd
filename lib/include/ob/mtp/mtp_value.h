#pragma once
// mtpvalue_t: one PTP value of any datatype (`MtpDataType`): a scalar of 8 to
// 64 bits, a core array of such scalars, a string (STR) or a string array
// (ASTR). A value owns its storage and is never shared: copy it with
// mtpvalue_copy, never by assignment. The 128-bit datatypes have names but no
// payload: they are never read, printed as nothing and never equal.
//
// The device session, the property bindings, the drivers and the simulated
// cameras create, read, compare and print property values only through these
// functions.
#include <cstdint>

#include "ob/core/core_string.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_vocab.h"
#include "ob/core/inline/core_array.h"

struct mtpbuffer_t;
struct datetime_t;

// --- datatypes --------------------------------------------------------------------
// Arrays have bit 0x4000 (ASTR 0x4FFF is an array, STR 0xFFFF is not).
constexpr bool MtpDataType_is_array(uint16_t type) {
  return (type & 0x4000) != 0 && type != MTPDATATYPE_STR;
}
// INT8 -> AINT8, STR -> ASTR; 0 stays 0.
constexpr uint16_t MtpDataType_to_array(uint16_t type) {
  return type == 0 ? 0 : type == MTPDATATYPE_STR ? uint16_t(MTPDATATYPE_ASTR) : uint16_t(type | 0x4000);
}
// AINT8 -> INT8, ASTR -> STR; 0 stays 0.
constexpr uint16_t MtpDataType_to_scalar(uint16_t type) {
  return type == 0 ? 0 : type == MTPDATATYPE_ASTR ? uint16_t(MTPDATATYPE_STR) : uint16_t(type & 0xBFFF);
}

// --- the value ----------------------------------------------------------------------
struct mtpvalue_t {
  uint16_t type = 0;  // MtpDataType; 0 is undefined
  // The member of `type` holds the payload (scalars in their own width).
  union payload_t {
    int8_t i8;
    uint8_t u8;
    int16_t i16;
    uint16_t u16;
    int32_t i32;
    uint32_t u32;
    int64_t i64;
    uint64_t u64;
    array_t<int8_t> ai8;
    array_t<uint8_t> au8;
    array_t<int16_t> ai16;
    array_t<uint16_t> au16;
    array_t<int32_t> ai32;
    array_t<uint32_t> au32;
    array_t<int64_t> ai64;
    array_t<uint64_t> au64;
    string_t str;
    stringarray_t astr;
    payload_t() : u64(0) {}
  } as;
};

// Type 0, no payload.
void mtpvalue_init(mtpvalue_t& value);
// Keeps the content when the type is the same; otherwise releases the payload
// and starts the new type empty (0, an empty array, string or string array).
void mtpvalue_set_type(mtpvalue_t& value, uint16_t type);
// Scalars 0, arrays and strings emptied (storage kept); the type stays.
void mtpvalue_clear(mtpvalue_t& value);
// A deep copy, with src's type.
void mtpvalue_copy(mtpvalue_t& dst, const mtpvalue_t& src);
// Releases the storage; the type stays and the payload reads as empty.
void mtpvalue_free(mtpvalue_t& value);

// Same type and payload (scalars in their width, arrays element by element,
// strings byte for byte). Undefined and 128-bit values are never equal.
bool mtpvalue_equal(const mtpvalue_t& a, const mtpvalue_t& b);
bool mtpvalue_differs(const mtpvalue_t& a, const mtpvalue_t& b);
// Size on the wire: 1 to 8 for scalars, 4 + count x size for arrays, 2n + 3 for a
// STR of n bytes, 4 + the strings for ASTR, 0 for undefined and 128-bit values.
uint64_t mtpvalue_num_bytes(const mtpvalue_t& value);

// Reads a value of value.type at the cursor (see mtpbuffer_read_value).
bool mtpvalue_read(mtpvalue_t& value, const mtpbuffer_t& container, uint64_t& cursor);
// Array types only (ASTR too): exactly `count` elements, no count in front.
bool mtpvalue_read_elements(mtpvalue_t& value, const mtpbuffer_t& container, uint64_t& cursor,
                            uint64_t count);

// Integer widening: INT8 and INT16 sign-extended, UINT8 and UINT16
// zero-extended, 32- and 64-bit values give their low 32 bits; undefined and
// 128-bit values give 0. Arrays and STR are reported and give 0. The two differ
// only in the result's type: get_uint of INT8 -1 is 0xFFFFFFFF.
int32_t mtpvalue_get_int(const mtpvalue_t& value);
uint32_t mtpvalue_get_uint(const mtpvalue_t& value);
// The same for a value whose type the camera chose (a property it describes as
// STR or as an array where a number is expected): 0 for any type but the
// integers, without the report, which is kept for the program's own mistakes.
int32_t mtpvalue_int_or_zero(const mtpvalue_t& value);
uint32_t mtpvalue_uint_or_zero(const mtpvalue_t& value);
// A STR "YYYYMMDDThhmmss..." as local time; false for anything else.
bool mtpvalue_get_datetime(const mtpvalue_t& value, datetime_t& datetime);

// Appends the text form: "%d", "%u", "%lld", "%llu" by type; arrays as
// "1, 2, 3, "; STR unchanged; nothing for undefined and 128-bit values.
void mtpvalue_print(const mtpvalue_t& value, string_t& out);

// --- arrays -----------------------------------------------------------------------
// Element count of an array type (reported, and 1, for other types).
uint64_t mtpvalue_array_size(const mtpvalue_t& value);
// Element count of an integer array, 0 for any other type: a loop reading the
// allowed values of a camera's property as numbers reads none of another type.
uint64_t mtpvalue_int_array_size(const mtpvalue_t& value);
// `out` becomes element `index` as a scalar value (an ASTR element a STR).
mtpvalue_t& mtpvalue_array_get(mtpvalue_t& out, const mtpvalue_t& value, uint64_t index);
// Element `index` widened as mtpvalue_get_int / get_uint (0 for ASTR).
int32_t mtpvalue_array_get_int(const mtpvalue_t& value, uint64_t index);
uint32_t mtpvalue_array_get_uint(const mtpvalue_t& value, uint64_t index);
// Signed elements sign-extended, unsigned ones zero-extended to 64 bits.
uint64_t mtpvalue_array_get_uint64(const mtpvalue_t& value, uint64_t index);
// The first element equal to the scalar `item`, whose array type must be
// value.type exactly (a UINT16 is not found in an AINT16).
bool mtpvalue_array_find(const mtpvalue_t& value, const mtpvalue_t& item, uint64_t* index);
bool mtpvalue_array_contains(const mtpvalue_t& value, const mtpvalue_t& item);

// --- vendor values ----------------------------------------------------------------
// Canon FocusInfoEx (property 0xD1D3): a uint32, eight uint16 (the third is the
// entry count N), N entries of 8 bytes, then the uint16 stored, zero-extended,
// into the integer payload of `value` (whose type is not changed: pass a value of
// 16 bits or more). False, with `value` unchanged, when the record is short.
bool mtpvalue_read_canon_focusinfoex(mtpvalue_t& value, const mtpbuffer_t& container,
                                     uint64_t& cursor);

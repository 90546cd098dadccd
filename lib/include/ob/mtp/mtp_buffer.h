#pragma once
// mtpbuffer_t: exactly one PTP container (ISO 15740 generic container, as PTP
// over USB carries it): the 12-byte header followed by the payload, every value
// little-endian. One record serves both directions:
//   - building: reset (header of length 12), append values with the writers, and
//     the transport stamps type, code and transaction id with set_header;
//   - receiving: a transport copies a whole container in (reset, reset_raw, then
//     reserve / receive / commit rounds), or appends only a payload behind a
//     header of the buffer's own making (reset, then reserve / commit);
//   - parsing: the readers take a cursor into the payload (0 is the first byte
//     after the header) and advance it by what they consume.
//
// Cameras are outside input: every reader stops at the end of the payload and
// fails instead; array readers never reserve more elements than the remaining
// payload can hold, so an announced count cannot cause a huge allocation.
//
// A buffer is used by one thread at a time; it moves between threads only with
// the device session that owns it.
#include <bit>
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/inline/core_array.h"

struct string_t;
struct stringarray_t;
struct datetime_t;
struct mtpvalue_t;
struct mtpdataset_t;

// --- the container ----------------------------------------------------------------
// Container types (`MtpContainerType`).
enum : uint16_t {
  MTPCONTAINERTYPE_Command = 1,
  MTPCONTAINERTYPE_Data = 2,
  MTPCONTAINERTYPE_Response = 3,
  MTPCONTAINERTYPE_Event = 4,
};

// The header as it lies at the start of the block. The buffer interprets only
// `num_bytes`; the rest belongs to the transports and the device session.
struct __attribute__((packed)) mtpheader_t {
  uint32_t num_bytes;  // whole container, header included
  uint16_t container;  // MTPCONTAINERTYPE_*
  uint16_t op_code;    // operation, response or event code
  uint32_t id;         // transaction id
};
static_assert(sizeof(mtpheader_t) == 12);
static_assert(std::endian::native == std::endian::little, "the header is read in place");

struct mtpbuffer_t {
  buffer_t buffer;              // the whole container; tag "mtp", grow flag
  uint8_t* ptr = nullptr;       // block start while a reservation is open, else null
  bool update_header = true;    // commits add to the header's num_bytes
  uint64_t offset = 0;          // bytes committed, counted from the first header byte
  uint64_t alignment = 512;     // reservations are rounded up to a multiple (0: none)
  // Most payload bytes a reservation may reach (0: no limit). The device
  // session sets it around every read, so a camera announcing a huge container
  // gets a logged failure instead of a reservation of that size.
  uint64_t max_payload = 0;
};

// The payload limit of reads that carry datasets rather than object data.
constexpr uint64_t MTPBUFFER_DATASET_LIMIT = 16u << 20;

// 128-bit values are copied as the 16 bytes stand on the wire.
struct mtpuint128_t {
  uint8_t bytes[16];
};

// --- life cycle and building -----------------------------------------------------
void mtpbuffer_init(mtpbuffer_t& obj);  // allocates nothing; alignment 512
void mtpbuffer_free(mtpbuffer_t& obj);
// Starts a new container: the header {12, 0, 0, 0}. The block is reused when it
// is large enough and not shared. Without memory the buffer is left empty.
void mtpbuffer_reset(mtpbuffer_t& obj);
// Prepares to receive a whole container in transfer units of `alignment` bytes:
// commits no longer touch the header, the write position is 0.
void mtpbuffer_reset_raw(mtpbuffer_t& obj, uint64_t alignment);
// Opens a reservation of num_bytes (rounded up to the alignment) at the write
// position and returns its address. False when the memory cannot be had, when a
// building buffer has no header, a reservation is already open, or the payload
// would pass `max_payload`.
bool mtpbuffer_reserve(mtpbuffer_t& obj, uint64_t num_bytes, uint8_t** out);
// Closes the reservation keeping num_bytes of it (0 closes it empty).
void mtpbuffer_commit(mtpbuffer_t& obj, uint64_t num_bytes);
// A block of at least num_bytes, counted from the first header byte, without
// the growth margin of reservations: a receiver that knows how much is coming
// allocates that and no more. Committed bytes are kept; no reservation may be
// open. New room is never zero-filled (nothing reads past the committed bytes).
bool mtpbuffer_reserve_capacity(mtpbuffer_t& obj, uint64_t num_bytes);
// Stamps a built container before it is sent; the capacity becomes whole
// transfer units.
void mtpbuffer_set_header(mtpbuffer_t& obj, uint16_t container, uint16_t op_code, uint32_t id);

// Null while the buffer holds no complete header.
mtpheader_t* mtpbuffer_header(const mtpbuffer_t& obj);
// The payload (12 bytes after the block start); null without a header.
const uint8_t* mtpbuffer_ptr(const mtpbuffer_t& obj);
uint64_t mtpbuffer_num_bytes(const mtpbuffer_t& obj);  // payload bytes
uint64_t mtpbuffer_capacity(const mtpbuffer_t& obj);  // payload capacity

// --- readers ----------------------------------------------------------------------
// Scalars: false, with cursor and output unchanged, when too few bytes remain.
bool mtpbuffer_read_int8(const mtpbuffer_t& obj, uint64_t& cursor, int8_t& out);
bool mtpbuffer_read_uint8(const mtpbuffer_t& obj, uint64_t& cursor, uint8_t& out);
bool mtpbuffer_read_int16(const mtpbuffer_t& obj, uint64_t& cursor, int16_t& out);
bool mtpbuffer_read_uint16(const mtpbuffer_t& obj, uint64_t& cursor, uint16_t& out);
bool mtpbuffer_read_int32(const mtpbuffer_t& obj, uint64_t& cursor, int32_t& out);
bool mtpbuffer_read_uint32(const mtpbuffer_t& obj, uint64_t& cursor, uint32_t& out);
bool mtpbuffer_read_int64(const mtpbuffer_t& obj, uint64_t& cursor, int64_t& out);
bool mtpbuffer_read_uint64(const mtpbuffer_t& obj, uint64_t& cursor, uint64_t& out);
bool mtpbuffer_read_int128(const mtpbuffer_t& obj, uint64_t& cursor, mtpuint128_t& out);
bool mtpbuffer_read_uint128(const mtpbuffer_t& obj, uint64_t& cursor, mtpuint128_t& out);

// Arrays: a uint32 count, then the elements. The _n forms read `count` elements
// without a count in front. A failure after the count keeps what was read: the
// array holds the elements read, the cursor stands behind them. A count beyond
// what the rest of the payload holds is logged and fails after those elements.
bool mtpbuffer_read_int8_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int8_t>& out);
bool mtpbuffer_read_uint8_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<uint8_t>& out);
bool mtpbuffer_read_int16_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int16_t>& out);
bool mtpbuffer_read_uint16_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<uint16_t>& out);
bool mtpbuffer_read_int32_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int32_t>& out);
bool mtpbuffer_read_uint32_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<uint32_t>& out);
bool mtpbuffer_read_int64_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int64_t>& out);
bool mtpbuffer_read_uint64_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<uint64_t>& out);
bool mtpbuffer_read_int8_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int8_t>& out,
                                 uint64_t count);
bool mtpbuffer_read_uint8_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<uint8_t>& out,
                                  uint64_t count);
bool mtpbuffer_read_int16_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int16_t>& out,
                                  uint64_t count);
bool mtpbuffer_read_uint16_array_n(const mtpbuffer_t& obj, uint64_t& cursor,
                                   array_t<uint16_t>& out, uint64_t count);
bool mtpbuffer_read_int32_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int32_t>& out,
                                  uint64_t count);
bool mtpbuffer_read_uint32_array_n(const mtpbuffer_t& obj, uint64_t& cursor,
                                   array_t<uint32_t>& out, uint64_t count);
bool mtpbuffer_read_int64_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int64_t>& out,
                                  uint64_t count);
bool mtpbuffer_read_uint64_array_n(const mtpbuffer_t& obj, uint64_t& cursor,
                                   array_t<uint64_t>& out, uint64_t count);

// STR: a count byte (UTF-16 units including the NUL; 0 is the empty string), then
// the units. Only the units 0x20 to 0x7E are kept, as bytes; the NUL, control
// characters and everything above 0x7E are dropped. A count with too few bytes
// behind it fails with the count byte consumed and the output unchanged.
bool mtpbuffer_read_string(const mtpbuffer_t& obj, uint64_t& cursor, string_t& out);
// ASTR: a uint32 count, then that many STR.
bool mtpbuffer_read_string_array(const mtpbuffer_t& obj, uint64_t& cursor, stringarray_t& out);
bool mtpbuffer_read_string_array_n(const mtpbuffer_t& obj, uint64_t& cursor, stringarray_t& out,
                                   uint64_t count);
// A STR "YYYYMMDDThhmmss" (anything after the seconds ignored) as local time;
// false, with the output unchanged, when it cannot be read or parsed.
bool mtpbuffer_read_datetime(const mtpbuffer_t& obj, uint64_t& cursor, datetime_t& out);
// One value of the datatype the caller set in `value` (scalars, arrays, STR,
// ASTR); the 128-bit and undefined datatypes give false without reading.
bool mtpbuffer_read_value(const mtpbuffer_t& obj, uint64_t& cursor, mtpvalue_t& value);
// `count` elements of an array-typed value (AINT8 to AUINT64, ASTR), no count
// in front; other datatypes give false.
bool mtpbuffer_read_array_n(const mtpbuffer_t& obj, uint64_t& cursor, mtpvalue_t& value,
                            uint64_t count);
// The form part of a DevicePropDesc (see mtp_propdesc.h).
bool mtpbuffer_read_dataset(const mtpbuffer_t& obj, uint64_t& cursor, mtpdataset_t& dataset);

// --- writers ----------------------------------------------------------------------
// False when the buffer cannot grow; a scalar writer then appends nothing.
bool mtpbuffer_write_int8(mtpbuffer_t& obj, int8_t value);
bool mtpbuffer_write_uint8(mtpbuffer_t& obj, uint8_t value);
bool mtpbuffer_write_int16(mtpbuffer_t& obj, int16_t value);
bool mtpbuffer_write_uint16(mtpbuffer_t& obj, uint16_t value);
bool mtpbuffer_write_int32(mtpbuffer_t& obj, int32_t value);
bool mtpbuffer_write_uint32(mtpbuffer_t& obj, uint32_t value);
bool mtpbuffer_write_int64(mtpbuffer_t& obj, int64_t value);
bool mtpbuffer_write_uint64(mtpbuffer_t& obj, uint64_t value);
bool mtpbuffer_write_int8_array(mtpbuffer_t& obj, const array_t<int8_t>& value);
bool mtpbuffer_write_uint8_array(mtpbuffer_t& obj, const array_t<uint8_t>& value);
bool mtpbuffer_write_int16_array(mtpbuffer_t& obj, const array_t<int16_t>& value);
bool mtpbuffer_write_uint16_array(mtpbuffer_t& obj, const array_t<uint16_t>& value);
bool mtpbuffer_write_int32_array(mtpbuffer_t& obj, const array_t<int32_t>& value);
bool mtpbuffer_write_uint32_array(mtpbuffer_t& obj, const array_t<uint32_t>& value);
bool mtpbuffer_write_int64_array(mtpbuffer_t& obj, const array_t<int64_t>& value);
bool mtpbuffer_write_uint64_array(mtpbuffer_t& obj, const array_t<uint64_t>& value);
// STR: each byte of the text becomes one UTF-16 unit (the text is not decoded),
// then a NUL unit; an empty text is 01 00 00. A text longer than 254 bytes is
// reported and cut to its first 254 bytes.
bool mtpbuffer_write_string(mtpbuffer_t& obj, const string_t& value);
// "YYYYMMDDThhmmss" of the local calendar fields.
bool mtpbuffer_write_datetime(mtpbuffer_t& obj, const datetime_t& value);
// Scalars INT8 to UINT64 and STR; every other datatype gives false and writes
// nothing (an array value is also reported).
bool mtpbuffer_write_value(mtpbuffer_t& obj, const mtpvalue_t& value);
// The bytes of another buffer, unchanged.
bool mtpbuffer_write_buffer(mtpbuffer_t& obj, const buffer_t& value);

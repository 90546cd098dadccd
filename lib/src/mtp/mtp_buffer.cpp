// PTP container buffer: building, receiving and the cursor readers.
#include "ob/mtp/mtp_buffer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_string.h"
#include "ob/core/core_stringarray.h"
#include "ob/mtp/mtp_propdesc.h"
#include "ob/mtp/mtp_value.h"

namespace {

// Builds PTP containers in a growable byte buffer and reads received ones back through a cursor
// the caller holds. Writers call mtpbuffer_reserve, fill the room it hands out and finish with
// mtpbuffer_commit, which moves offset on and adds to the length in the header; a non-null ptr
// marks the one reservation that may be open. mtpbuffer_reset starts a container with an empty
// header, while mtpbuffer_reset_raw turns header upkeep off. Readers see only the payload after
// the header and check the bytes left before they touch them.
constexpr uint64_t k_header_bytes = sizeof(mtpheader_t);

// The payload as the readers see it: nothing unless a whole header is present.
struct payload_t {
  // Points into the buffer's own block, so it must not be kept across a write to the buffer or its
  // release.
  const uint8_t* data;
  uint64_t size;
};

payload_t payload_of(const mtpbuffer_t& obj) {
  const uint64_t n = obj.buffer.num_bytes;
  if (obj.buffer.data == nullptr || n < k_header_bytes) return {nullptr, 0};
  return {obj.buffer.data + k_header_bytes, n - k_header_bytes};
}

// Bytes left behind the cursor; 0 when the cursor lies beyond the end.
uint64_t remaining(const payload_t& p, uint64_t cursor) {
  return cursor <= p.size ? p.size - cursor : 0;
}

// Least significant byte first, independent of the host's order and alignment.
template <class T>
T load_le(const uint8_t* bytes) {
  using U = std::make_unsigned_t<T>;
  // Assembled in the unsigned type so that no shift reaches a sign bit: the bytes 34 12 give
  // 0x1234 for a 16-bit T.
  U value = 0;
  for (size_t k = 0; k < sizeof(T); ++k) value = U(value | (U(bytes[k]) << (8 * k)));
  return T(value);
}

template <class T>
void store_le(uint8_t* bytes, T value) {
  using U = std::make_unsigned_t<T>;
  // Going through the unsigned type keeps the bit pattern of negative values: -2 as int16_t is
  // 0xFFFE and is stored as FE FF.
  const U v = U(value);
  for (size_t k = 0; k < sizeof(T); ++k) bytes[k] = uint8_t(v >> (8 * k));
}

// When too few bytes are left, neither out nor the cursor changes. The composite readers use this
// for their count fields, so a failure there consumes nothing.
template <class T>
bool read_scalar(const mtpbuffer_t& obj, uint64_t& cursor, T& out) {
  const payload_t p = payload_of(obj);
  if (remaining(p, cursor) < sizeof(T)) return false;
  out = load_le<T>(p.data + cursor);
  cursor += sizeof(T);
  return true;
}

void log_count_overrun(uint64_t count, uint64_t element_bytes, uint64_t left) {
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera,
             "PTP array of %llu elements of %llu bytes does not fit the %llu bytes left",
             (unsigned long long)count, (unsigned long long)element_bytes,
             (unsigned long long)left);
}

// Reads at most as many elements as the rest of the payload holds, so the
// reservation is bounded by the payload, not by the camera's count.
template <class T>
bool read_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<T>& out, uint64_t count) {
  const payload_t p = payload_of(obj);
  const uint64_t left = remaining(p, cursor);
  // With 10 bytes left, a count of 5 and 4-byte elements, min(5, 10 / 4) gives 2: two elements are
  // read, the cursor moves 8 bytes, and the call still returns false with those two in out.
  const uint64_t n = std::min<uint64_t>(count, left / sizeof(T));
  // Old contents go first, so out never mixes elements of an earlier read with new ones, even when
  // nothing can be read.
  array_clear(out);
  if (n > 0) {
    T* data = nullptr;
    if (!array_reserve(out, n, &data)) return false;
    const uint8_t* src = p.data + cursor;
    for (uint64_t i = 0; i < n; ++i) data[i] = load_le<T>(src + i * sizeof(T));
    array_resize(out, n);
    // The elements arrive in whatever order the sender chose, so a sorted mark left from earlier
    // contents must not survive.
    out.is_sorted = false;
    cursor += n * sizeof(T);
  }
  if (n < count) {
    log_count_overrun(count, sizeof(T), left);
    return false;
  }
  return true;
}

// The elements follow a 32-bit count. If they fall short, the cursor has already passed the count
// and the elements that were read; it is not put back.
template <class T>
bool read_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<T>& out) {
  uint32_t count = 0;
  if (!read_scalar(obj, cursor, count)) return false;
  return read_array_n(obj, cursor, out, count);
}

// One STR as bytes: the printable ASCII units, at most 255 of them plus a NUL.
bool read_str_chars(const mtpbuffer_t& obj, uint64_t& cursor, char (&text)[256],
                    uint32_t& length) {
  uint8_t count = 0;
  if (!read_scalar(obj, cursor, count)) return false;
  const payload_t p = payload_of(obj);
  // The count is in 16-bit units, so twice as many bytes are needed. On failure here the cursor
  // stays just after the count byte.
  if (remaining(p, cursor) < 2u * count) return false;
  const uint8_t* units = p.data + cursor;
  length = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const uint16_t unit = load_le<uint16_t>(units + 2 * i);
    // Other units, the closing NUL among them, are dropped rather than replaced: the units 0x41,
    // 0xE9, 0x42, 0 give "AB" with a length of 2.
    if (unit >= 0x20 && unit <= 0x7E) text[length++] = char(unit);
  }
  text[length] = 0;
  cursor += 2u * count;
  return true;
}

// An alignment of 0 means no rounding. For 700 bytes and an alignment of 512 the pad is 512 - 188
// = 324 and the result 1024. Returns false, with out untouched, when the rounded value would not
// fit 64 bits.
bool round_up(uint64_t n, uint64_t alignment, uint64_t& out) {
  if (alignment == 0 || n % alignment == 0) {
    out = n;
    return true;
  }
  const uint64_t pad = alignment - n % alignment;
  if (n > UINT64_MAX - pad) return false;
  out = n + pad;
  return true;
}

// The single path for writes whose bytes are already laid out. The source may be null when count
// is 0, as it is not read then.
bool write_bytes(mtpbuffer_t& obj, const void* bytes, uint64_t count) {
  uint8_t* dst = nullptr;
  if (!mtpbuffer_reserve(obj, count, &dst)) return false;
  if (count > 0) std::memcpy(dst, bytes, count);
  mtpbuffer_commit(obj, count);
  return true;
}

template <class T>
bool write_scalar(mtpbuffer_t& obj, T value) {
  uint8_t bytes[sizeof(T)];
  store_le(bytes, value);
  return write_bytes(obj, bytes, sizeof(T));
}

template <class T>
bool write_array(mtpbuffer_t& obj, const array_t<T>& value) {
  // The count field on the wire has 32 bits, so a longer array cannot be expressed.
  if (value.size > UINT32_MAX) return false;
  const uint64_t count = value.size;
  uint8_t* dst = nullptr;
  // Count and elements share one reservation, so a refusal leaves no count without its elements.
  // Three uint16_t values take 4 + 3 * 2 = 10 bytes.
  if (!mtpbuffer_reserve(obj, 4 + count * sizeof(T), &dst)) return false;
  store_le(dst, uint32_t(count));
  const T* src = array_data(value);
  for (uint64_t i = 0; i < count; ++i) store_le(dst + 4 + i * sizeof(T), src[i]);
  mtpbuffer_commit(obj, 4 + count * sizeof(T));
  return true;
}

// STR from bytes: each byte widened to one unit, then the NUL unit.
bool write_str_bytes(mtpbuffer_t& obj, const char* text, uint64_t length) {
  // The count byte includes the NUL unit and can say at most 255, which leaves 254 characters; the
  // rest is cut. "abc" is 4 units and takes 1 + 2 * 4 = 9 bytes.
  const uint64_t kept = std::min<uint64_t>(length, 254);
  const uint64_t units = kept + 1;
  uint8_t* dst = nullptr;
  if (!mtpbuffer_reserve(obj, 1 + 2 * units, &dst)) return false;
  dst[0] = uint8_t(units);
  // The inner cast to uint8_t keeps a byte above 0x7F from being sign-extended where char is
  // signed: 0xE9 becomes 0x00E9, not 0xFFE9.
  for (uint64_t i = 0; i < kept; ++i) store_le(dst + 1 + 2 * i, uint16_t(uint8_t(text[i])));
  store_le(dst + 1 + 2 * kept, uint16_t(0));
  mtpbuffer_commit(obj, 1 + 2 * units);
  return true;
}

}  // namespace

// --- life cycle and building -----------------------------------------------------

void mtpbuffer_init(mtpbuffer_t& obj) {
  buffer_init(obj.buffer);
  buffer_set_tag(obj.buffer, memory_tag("mtp"));
  // Readers stop at the committed bytes, so reserved room need not be cleared:
  // a received object is written over once, not zeroed first.
  buffer_set_flags(obj.buffer, 0, BUFFERFLAG_Grow | BUFFERFLAG_NoZero);
  obj.ptr = nullptr;
  obj.update_header = true;
  obj.offset = 0;
  obj.alignment = 512;
  obj.max_payload = 0;
}

void mtpbuffer_free(mtpbuffer_t& obj) {
  // Freeing with a reservation open would leave its writer holding a pointer into released memory.
  OB_ASSERT(obj.ptr == nullptr);
  buffer_free(obj.buffer);
  obj.ptr = nullptr;
  obj.offset = 0;
}

void mtpbuffer_reset(mtpbuffer_t& obj) {
  if (!OB_ASSERT(obj.ptr == nullptr)) obj.ptr = nullptr;
  uint8_t* block = nullptr;
  obj.update_header = true;
  // If not even the header can be had, the buffer is left empty with offset 0, and
  // mtpbuffer_reserve then refuses writes because it finds no header.
  if (!buffer_lock(obj.buffer, k_header_bytes, &block)) {
    obj.offset = 0;
    buffer_clear(obj.buffer);
    return;
  }
  // The length field counts the header itself, so an empty container already says k_header_bytes.
  // offset starts at the same value, and mtpbuffer_commit relies on the two staying equal.
  const mtpheader_t header = {uint32_t(k_header_bytes), 0, 0, 0};
  std::memcpy(block, &header, sizeof(header));
  obj.offset = k_header_bytes;
  buffer_unlock(obj.buffer, k_header_bytes);
}

// Touches no bytes: the next reservation simply starts at the front of the block. From here on the
// writer supplies everything, the header included, and mtpbuffer_commit does not alter it. The
// alignment stays in force until it is set again.
void mtpbuffer_reset_raw(mtpbuffer_t& obj, uint64_t alignment) {
  if (!OB_ASSERT(obj.ptr == nullptr)) obj.ptr = nullptr;
  obj.alignment = alignment;
  obj.update_header = false;
  obj.offset = 0;
}

bool mtpbuffer_reserve(mtpbuffer_t& obj, uint64_t num_bytes, uint8_t** out) {
  *out = nullptr;
  // A second reservation while one is open would hand out the same room twice.
  if (!OB_ASSERT(obj.ptr == nullptr)) return false;
  if (obj.update_header) {
    // Commit will add to the length in this header, so a container must have been started with
    // mtpbuffer_reset first.
    const mtpheader_t* header = mtpbuffer_header(obj);
    if (!OB_ASSERT(header != nullptr)) return false;
  }
  // A max_payload of 0 means no limit. This test comes first so that the sums below cannot wrap
  // round and slip under the limit.
  if (obj.max_payload != 0 && num_bytes > UINT64_MAX - obj.offset) return false;
  // offset includes the header, so the header is added to the limit too. With a max_payload of
  // 1000 and 900 payload bytes committed, 100 more pass and 101 are refused. The size before
  // rounding is what counts.
  if (obj.max_payload != 0 && obj.offset + num_bytes > k_header_bytes + obj.max_payload) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera,
               "PTP data of %llu bytes refused: more than the %llu bytes expected",
               (unsigned long long)(obj.offset + num_bytes > k_header_bytes
                                        ? obj.offset + num_bytes - k_header_bytes
                                        : 0),
               (unsigned long long)obj.max_payload);
    return false;
  }
  uint64_t n = 0;
  // Only the request is rounded, not the total: 100 bytes at offset 512 with an alignment of 512
  // lock 512 + 512 = 1024 bytes.
  if (!round_up(num_bytes, obj.alignment, n) || n > UINT64_MAX - obj.offset) return false;
  const uint64_t total = obj.offset + n;
  uint8_t* block = nullptr;
  // The total is 0 only for an empty write at the very start of a raw buffer, which is refused.
  if (total == 0 || !buffer_lock(obj.buffer, total, &block)) return false;
  // Keeps the start of the block rather than the start of the room, because commit reaches the
  // header through it.
  obj.ptr = block;
  *out = block + obj.offset;
  return true;
}

// Closes the reservation with the bytes really written, which may be fewer than were reserved; a
// short receive commits just what came in.
void mtpbuffer_commit(mtpbuffer_t& obj, uint64_t num_bytes) {
  if (!OB_ASSERT(obj.ptr != nullptr)) return;
  // Never more than the reservation holds.
  const uint64_t room = obj.buffer.max_bytes - obj.offset;
  if (!OB_ASSERT(num_bytes <= room)) num_bytes = room;
  obj.offset += num_bytes;
  if (obj.update_header) {
    mtpheader_t* header = reinterpret_cast<mtpheader_t*>(obj.ptr);
    header->num_bytes += uint32_t(num_bytes);
    OB_ASSERT(header->num_bytes == obj.offset);
  }
  obj.ptr = nullptr;
  // Unlocking at offset makes that the buffer's length, so the room added by rounding never counts
  // as data.
  buffer_unlock(obj.buffer, obj.offset);
}

bool mtpbuffer_reserve_capacity(mtpbuffer_t& obj, uint64_t num_bytes) {
  if (!OB_ASSERT(obj.ptr == nullptr)) return false;
  const uint32_t flags = obj.buffer.flags;
  // Growth is switched off for this one reservation, and the flags are put back whether or not it
  // succeeds.
  buffer_set_flags(obj.buffer, obj.buffer.memory_flags, flags & ~BUFFERFLAG_Grow);
  const bool ok = buffer_reserve(obj.buffer, num_bytes);
  buffer_set_flags(obj.buffer, obj.buffer.memory_flags, flags);
  return ok;
}

// Fills in the container's type, code and id after the header exists; the length field is left as
// it stands. It does nothing while a reservation is open or when less than a header is held.
void mtpbuffer_set_header(mtpbuffer_t& obj, uint16_t container, uint16_t op_code, uint32_t id) {
  if (!OB_ASSERT(obj.ptr == nullptr)) return;
  if (!OB_ASSERT(buffer_num_bytes(obj.buffer) >= sizeof(mtpheader_t))) return;
  // This counts the header as well as the payload, which is why it can be compared with the
  // header's own length field below.
  const uint64_t payload_bytes = buffer_num_bytes(obj.buffer);
  uint64_t capacity = 0;
  uint8_t* block = nullptr;
  if (!round_up(payload_bytes, obj.alignment, capacity) ||
      !buffer_lock(obj.buffer, capacity, &block))
    return;
  mtpheader_t* header = reinterpret_cast<mtpheader_t*>(block);
  OB_ASSERT(header->num_bytes == payload_bytes);
  header->container = container;
  header->op_code = op_code;
  header->id = id;
  // A header length that does not fit the block is not trusted.
  const uint64_t length = header->num_bytes;
  buffer_unlock(obj.buffer, length >= k_header_bytes && length <= obj.buffer.max_bytes
                                ? length
                                : payload_bytes);
}

// Returns null for an empty buffer. The result is writable although obj is const, and it points
// into the block, so fetch it again after any call that may move the block.
mtpheader_t* mtpbuffer_header(const mtpbuffer_t& obj) {
  if (!buffer_has_data(obj.buffer) || obj.buffer.data == nullptr) return nullptr;
  if (!OB_ASSERT(buffer_num_bytes(obj.buffer) >= sizeof(mtpheader_t))) return nullptr;
  return reinterpret_cast<mtpheader_t*>(const_cast<uint8_t*>(obj.buffer.data));
}

// For a container with a header and no payload this is not null but points just past the header,
// so the length must come from mtpbuffer_num_bytes.
const uint8_t* mtpbuffer_ptr(const mtpbuffer_t& obj) {
  if (!buffer_has_data(obj.buffer) || obj.buffer.data == nullptr) return nullptr;
  if (!OB_ASSERT(buffer_num_bytes(obj.buffer) >= sizeof(mtpheader_t))) return nullptr;
  return obj.buffer.data + k_header_bytes;
}

uint64_t mtpbuffer_num_bytes(const mtpbuffer_t& obj) {
  const uint64_t num_bytes = buffer_num_bytes(obj.buffer);
  if (num_bytes == 0) return 0;
  if (!OB_ASSERT(num_bytes >= sizeof(mtpheader_t))) return 0;
  return num_bytes - k_header_bytes;
}

// Room for payload in the block as it stands, whether or not it is filled; mtpbuffer_num_bytes
// gives the part that holds data.
uint64_t mtpbuffer_capacity(const mtpbuffer_t& obj) {
  const uint64_t capacity = buffer_max_bytes(obj.buffer);
  if (capacity == 0) return 0;
  if (!OB_ASSERT(capacity >= sizeof(mtpheader_t))) return 0;
  return capacity - k_header_bytes;
}

// --- readers ----------------------------------------------------------------------

bool mtpbuffer_read_int8(const mtpbuffer_t& obj, uint64_t& cursor, int8_t& out) {
  return read_scalar(obj, cursor, out);
}
bool mtpbuffer_read_uint8(const mtpbuffer_t& obj, uint64_t& cursor, uint8_t& out) {
  return read_scalar(obj, cursor, out);
}
bool mtpbuffer_read_int16(const mtpbuffer_t& obj, uint64_t& cursor, int16_t& out) {
  return read_scalar(obj, cursor, out);
}
bool mtpbuffer_read_uint16(const mtpbuffer_t& obj, uint64_t& cursor, uint16_t& out) {
  return read_scalar(obj, cursor, out);
}
bool mtpbuffer_read_int32(const mtpbuffer_t& obj, uint64_t& cursor, int32_t& out) {
  return read_scalar(obj, cursor, out);
}
bool mtpbuffer_read_uint32(const mtpbuffer_t& obj, uint64_t& cursor, uint32_t& out) {
  return read_scalar(obj, cursor, out);
}
bool mtpbuffer_read_int64(const mtpbuffer_t& obj, uint64_t& cursor, int64_t& out) {
  return read_scalar(obj, cursor, out);
}
bool mtpbuffer_read_uint64(const mtpbuffer_t& obj, uint64_t& cursor, uint64_t& out) {
  return read_scalar(obj, cursor, out);
}

bool mtpbuffer_read_int128(const mtpbuffer_t& obj, uint64_t& cursor, mtpuint128_t& out) {
  return mtpbuffer_read_uint128(obj, cursor, out);
}
// The 16 bytes are copied in the order they arrive, with no conversion to the host's order, so the
// signed form can share this code.
bool mtpbuffer_read_uint128(const mtpbuffer_t& obj, uint64_t& cursor, mtpuint128_t& out) {
  const payload_t p = payload_of(obj);
  if (remaining(p, cursor) < sizeof(out.bytes)) return false;
  std::memcpy(out.bytes, p.data + cursor, sizeof(out.bytes));
  cursor += sizeof(out.bytes);
  return true;
}

bool mtpbuffer_read_int8_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int8_t>& out) {
  return read_array(obj, cursor, out);
}
bool mtpbuffer_read_uint8_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<uint8_t>& out) {
  return read_array(obj, cursor, out);
}
bool mtpbuffer_read_int16_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int16_t>& out) {
  return read_array(obj, cursor, out);
}
bool mtpbuffer_read_uint16_array(const mtpbuffer_t& obj, uint64_t& cursor,
                                 array_t<uint16_t>& out) {
  return read_array(obj, cursor, out);
}
bool mtpbuffer_read_int32_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int32_t>& out) {
  return read_array(obj, cursor, out);
}
bool mtpbuffer_read_uint32_array(const mtpbuffer_t& obj, uint64_t& cursor,
                                 array_t<uint32_t>& out) {
  return read_array(obj, cursor, out);
}
bool mtpbuffer_read_int64_array(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int64_t>& out) {
  return read_array(obj, cursor, out);
}
bool mtpbuffer_read_uint64_array(const mtpbuffer_t& obj, uint64_t& cursor,
                                 array_t<uint64_t>& out) {
  return read_array(obj, cursor, out);
}

// The _n readers take the count from the caller and read none from the payload; the cursor must
// already stand on the first element.
bool mtpbuffer_read_int8_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int8_t>& out,
                                 uint64_t count) {
  return read_array_n(obj, cursor, out, count);
}
bool mtpbuffer_read_uint8_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<uint8_t>& out,
                                  uint64_t count) {
  return read_array_n(obj, cursor, out, count);
}
bool mtpbuffer_read_int16_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int16_t>& out,
                                  uint64_t count) {
  return read_array_n(obj, cursor, out, count);
}
bool mtpbuffer_read_uint16_array_n(const mtpbuffer_t& obj, uint64_t& cursor,
                                   array_t<uint16_t>& out, uint64_t count) {
  return read_array_n(obj, cursor, out, count);
}
bool mtpbuffer_read_int32_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int32_t>& out,
                                  uint64_t count) {
  return read_array_n(obj, cursor, out, count);
}
bool mtpbuffer_read_uint32_array_n(const mtpbuffer_t& obj, uint64_t& cursor,
                                   array_t<uint32_t>& out, uint64_t count) {
  return read_array_n(obj, cursor, out, count);
}
bool mtpbuffer_read_int64_array_n(const mtpbuffer_t& obj, uint64_t& cursor, array_t<int64_t>& out,
                                  uint64_t count) {
  return read_array_n(obj, cursor, out, count);
}
bool mtpbuffer_read_uint64_array_n(const mtpbuffer_t& obj, uint64_t& cursor,
                                   array_t<uint64_t>& out, uint64_t count) {
  return read_array_n(obj, cursor, out, count);
}

bool mtpbuffer_read_string(const mtpbuffer_t& obj, uint64_t& cursor, string_t& out) {
  char text[256];
  uint32_t length = 0;
  // out is set only after the whole string was read, so a failure leaves its old value.
  if (!read_str_chars(obj, cursor, text, length)) return false;
  string_set_n(out, text, length);
  return true;
}

bool mtpbuffer_read_string_array_n(const mtpbuffer_t& obj, uint64_t& cursor, stringarray_t& out,
                                   uint64_t count) {
  stringarray_clear(out);
  // Every STR takes at least its count byte.
  const uint64_t left = remaining(payload_of(obj), cursor);
  // An impossible count is logged but does not stop the loop: the strings that are present still
  // reach out, and the first one that does not fit returns false.
  if (count > left) log_count_overrun(count, 1, left);
  char text[256];
  for (uint64_t i = 0; i < count; ++i) {
    uint32_t length = 0;
    if (!read_str_chars(obj, cursor, text, length)) return false;
    string_t item;
    string_init_n(item, text, length);
    if (!stringarray_append(out, item)) return false;
  }
  return true;
}

bool mtpbuffer_read_string_array(const mtpbuffer_t& obj, uint64_t& cursor, stringarray_t& out) {
  uint32_t count = 0;
  if (!read_scalar(obj, cursor, count)) return false;
  return mtpbuffer_read_string_array_n(obj, cursor, out, count);
}

bool mtpbuffer_read_datetime(const mtpbuffer_t& obj, uint64_t& cursor, datetime_t& out) {
  char text[256];
  uint32_t length = 0;
  if (!read_str_chars(obj, cursor, text, length)) return false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // All six fields are required, and whatever follows them is ignored: "20240131T101500.0" gives
  // 2024, 1, 31, 10, 15 and 0. On a mismatch out is untouched, but the cursor has already passed
  // the string.
  if (std::sscanf(text, "%4d%2d%2dT%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) !=
      6)
    return false;
  datetime_set(out, year, month, day, hour, minute, second, 0);
  return true;
}

bool mtpbuffer_read_value(const mtpbuffer_t& obj, uint64_t& cursor, mtpvalue_t& value) {
  return mtpvalue_read(value, obj, cursor);
}

bool mtpbuffer_read_array_n(const mtpbuffer_t& obj, uint64_t& cursor, mtpvalue_t& value,
                            uint64_t count) {
  return mtpvalue_read_elements(value, obj, cursor, count);
}

bool mtpbuffer_read_dataset(const mtpbuffer_t& obj, uint64_t& cursor, mtpdataset_t& dataset) {
  return mtpdataset_read(dataset, obj, cursor);
}

// --- writers ----------------------------------------------------------------------

bool mtpbuffer_write_int8(mtpbuffer_t& obj, int8_t value) { return write_scalar(obj, value); }
// Each scalar write is a reservation and commit of its own, and values follow one another without
// padding: a uint8 and then a uint32 add 5 bytes.
bool mtpbuffer_write_uint8(mtpbuffer_t& obj, uint8_t value) { return write_scalar(obj, value); }
bool mtpbuffer_write_int16(mtpbuffer_t& obj, int16_t value) { return write_scalar(obj, value); }
bool mtpbuffer_write_uint16(mtpbuffer_t& obj, uint16_t value) { return write_scalar(obj, value); }
bool mtpbuffer_write_int32(mtpbuffer_t& obj, int32_t value) { return write_scalar(obj, value); }
bool mtpbuffer_write_uint32(mtpbuffer_t& obj, uint32_t value) { return write_scalar(obj, value); }
bool mtpbuffer_write_int64(mtpbuffer_t& obj, int64_t value) { return write_scalar(obj, value); }
bool mtpbuffer_write_uint64(mtpbuffer_t& obj, uint64_t value) { return write_scalar(obj, value); }

bool mtpbuffer_write_int8_array(mtpbuffer_t& obj, const array_t<int8_t>& value) {
  return write_array(obj, value);
}
bool mtpbuffer_write_uint8_array(mtpbuffer_t& obj, const array_t<uint8_t>& value) {
  return write_array(obj, value);
}
bool mtpbuffer_write_int16_array(mtpbuffer_t& obj, const array_t<int16_t>& value) {
  return write_array(obj, value);
}
bool mtpbuffer_write_uint16_array(mtpbuffer_t& obj, const array_t<uint16_t>& value) {
  return write_array(obj, value);
}
bool mtpbuffer_write_int32_array(mtpbuffer_t& obj, const array_t<int32_t>& value) {
  return write_array(obj, value);
}
bool mtpbuffer_write_uint32_array(mtpbuffer_t& obj, const array_t<uint32_t>& value) {
  return write_array(obj, value);
}
bool mtpbuffer_write_int64_array(mtpbuffer_t& obj, const array_t<int64_t>& value) {
  return write_array(obj, value);
}
bool mtpbuffer_write_uint64_array(mtpbuffer_t& obj, const array_t<uint64_t>& value) {
  return write_array(obj, value);
}

bool mtpbuffer_write_string(mtpbuffer_t& obj, const string_t& value) {
  // Marks text that write_str_bytes would cut to 254 bytes.
  OB_ASSERT(string_length(value) <= 254U);
  return write_str_bytes(obj, string_cstr(value), string_length(value));
}

bool mtpbuffer_write_datetime(mtpbuffer_t& obj, const datetime_t& value) {
  char text[64];
  // 31 January 2024, 10:15:00 becomes "20240131T101500": 15 characters and the NUL make 16 units,
  // 33 bytes with the count.
  const int length = std::snprintf(text, sizeof(text), "%4u%02u%02uT%02u%02u%02u",
                                   unsigned(value.year), unsigned(value.month),
                                   unsigned(value.day), unsigned(value.hour),
                                   unsigned(value.minute), unsigned(value.second));
  if (length < 0) return false;
  // snprintf returns the length the full text would have had, so it is capped at what the array
  // really holds.
  return write_str_bytes(obj, text, std::min<uint64_t>(uint64_t(length), sizeof(text) - 1));
}

bool mtpbuffer_write_value(mtpbuffer_t& obj, const mtpvalue_t& value) {
  // Arrays have writers of their own that put a count first; this one handles single values.
  if (!OB_ASSERT(MtpDataType_is_array(value.type) == false)) return false;
  switch (value.type) {
    case MTPDATATYPE_INT8: return write_scalar(obj, value.as.i8);
    case MTPDATATYPE_UINT8: return write_scalar(obj, value.as.u8);
    case MTPDATATYPE_INT16: return write_scalar(obj, value.as.i16);
    case MTPDATATYPE_UINT16: return write_scalar(obj, value.as.u16);
    case MTPDATATYPE_INT32: return write_scalar(obj, value.as.i32);
    case MTPDATATYPE_UINT32: return write_scalar(obj, value.as.u32);
    case MTPDATATYPE_INT64: return write_scalar(obj, value.as.i64);
    case MTPDATATYPE_UINT64: return write_scalar(obj, value.as.u64);
    case MTPDATATYPE_STR: return mtpbuffer_write_string(obj, value.as.str);
    // Types without a case, the 128-bit integers among them, write nothing and report failure.
    default: return false;
  }
}

// Appends the bytes as they are, with no count in front, so a reader must learn the length some
// other way.
bool mtpbuffer_write_buffer(mtpbuffer_t& obj, const buffer_t& value) {
  return write_bytes(obj, buffer_data(value), buffer_num_bytes(value));
}

// PTP container buffer: header encodings, building and receiving, the STR rules
// and the readers' behaviour at the end of the payload.
#include <gtest/gtest.h>

#include <string>

#include "mtp_test_util.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_stringarray.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_value.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

using mtp_test::Bytes;
using mtp_test::Container;

namespace {

// Checks the PTP container buffer against byte sequences spelled out by hand. Writer tests go
// through appended(), which runs one write on a fresh container and hands back the payload.
// Receiving tests drive the reserve and commit pair themselves, and reader tests wrap given bytes
// in a Container and walk them with a cursor that the test owns. A container needs a reset before
// it can reserve, and a reservation before it can commit. The log capture sees what the calls
// report, so misuse is checked by return value and by logged assertion.
class MtpBufferTest : public ob_test::ContextFixture {
 protected:
  // Bytes appended behind the header by one write on a fresh container.
  template <class F>
  Bytes appended(F&& write) {
    // Passing an empty payload makes the constructor run set(), which resets the buffer and gives
    // it a header. A default Container has none and would refuse the write. The braces matter too:
    // Bytes() here would declare a function instead of an object.
    Container c(Bytes{});
    write(c.buf);
    return mtp_test::payload_bytes(c.buf);
  }

  // Assertions are looked up by the text of their condition, so rewording a condition in the
  // buffer code also means changing the test that expects it.
  ob_test::LogCapture log_;
};

// --- building --------------------------------------------------------------------

TEST_F(MtpBufferTest, FreshBufferHasNoHeaderAndRefusesReservations) {
  mtpbuffer_t b;
  mtpbuffer_init(b);
  EXPECT_EQ(mtpbuffer_header(b), nullptr);
  EXPECT_EQ(mtpbuffer_ptr(b), nullptr);
  EXPECT_EQ(mtpbuffer_num_bytes(b), 0u);
  // Starts as a non-null value that is not dereferenced, so the null check below shows that a
  // refused reservation clears the pointer.
  uint8_t* p = reinterpret_cast<uint8_t*>(1);
  EXPECT_FALSE(mtpbuffer_reserve(b, 4, &p));
  EXPECT_EQ(p, nullptr);
  EXPECT_TRUE(log_.has_assert("header != nullptr"));
  mtpbuffer_free(b);
}

TEST_F(MtpBufferTest, ResetWritesAnEmptyHeader) {
  Container c;
  mtpbuffer_reset(c.buf);
  // The length field counts the header itself, so an empty container says 0x0C, which is 12.
  EXPECT_EQ(mtp_test::container_bytes(c.buf), Bytes(Bytes{0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(mtpbuffer_num_bytes(c.buf), 0u);
  // An empty payload still has an address, unlike the fresh buffer above, whose payload pointer is
  // null.
  EXPECT_NE(mtpbuffer_ptr(c.buf), nullptr);
}

TEST_F(MtpBufferTest, ScalarWriteIsLittleEndianAndGrowsTheHeaderLength) {
  Container c;
  mtpbuffer_reset(c.buf);
  ASSERT_TRUE(mtpbuffer_write_uint32(c.buf, 0x11223344));
  EXPECT_EQ(mtp_test::payload_bytes(c.buf), Bytes({0x44, 0x33, 0x22, 0x11}));
  // 12 header bytes plus the 4 just written.
  EXPECT_EQ(mtpbuffer_header(c.buf)->num_bytes, 16u);
  EXPECT_GE(mtpbuffer_capacity(c.buf), 512u);  // one reservation of the 512-byte alignment
}

// Strings carry a one-byte count of 16-bit units that includes the closing NUL, so "abc" has the
// count 4. The empty string is written as count 1 and a NUL unit, where the test helper
// Writer::str writes the count 0.
TEST_F(MtpBufferTest, WritersEncodeEachType) {
  struct Case {
    const char* what;
    Bytes expected;
    // Lambdas without captures convert to this plain function pointer, which is what lets the
    // table hold one writer per row.
    bool (*write)(mtpbuffer_t&);
  } cases[] = {
      {"int8 -1", {0xFF}, [](mtpbuffer_t& b) { return mtpbuffer_write_int8(b, -1); }},
      {"int16 -2", {0xFE, 0xFF}, [](mtpbuffer_t& b) { return mtpbuffer_write_int16(b, -2); }},
      {"uint64", {8, 7, 6, 5, 4, 3, 2, 1},
       [](mtpbuffer_t& b) { return mtpbuffer_write_uint64(b, 0x0102030405060708ull); }},
      {"string abc", {0x04, 0x61, 0, 0x62, 0, 0x63, 0, 0, 0},
       [](mtpbuffer_t& b) { return mtpbuffer_write_string(b, "abc"_str); }},
      {"empty string", {0x01, 0, 0}, [](mtpbuffer_t& b) { return mtpbuffer_write_string(b, ""_str); }},
      // Bytes are widened one by one, not decoded as UTF-8.
      {"bytes above 0x7F", {0x03, 0xC3, 0x00, 0xA9, 0x00, 0, 0},
       [](mtpbuffer_t& b) { return mtpbuffer_write_string(b, "\xC3\xA9"_str); }},
      {"uint16 array", {2, 0, 0, 0, 0x34, 0x12, 0xFF, 0xFF},
       [](mtpbuffer_t& b) {
         array_t<uint16_t> a;
         array_init(a);
         array_push(a, uint16_t(0x1234));
         array_push(a, uint16_t(0xFFFF));
         // The result is held back so that the array can be freed before returning.
         bool ok = mtpbuffer_write_uint16_array(b, a);
         array_free(a);
         return ok;
       }},
      {"empty int32 array", {0, 0, 0, 0},
       [](mtpbuffer_t& b) {
         // Nothing is pushed, so the payload is the 32-bit count 0 alone.
         array_t<int32_t> a;
         array_init(a);
         return mtpbuffer_write_int32_array(b, a);
       }},
  };
  for (const Case& c : cases) {
    bool ok = false;
    // The write's own result leaves through the captured ok, because appended() returns the
    // payload. Both are checked, since a writer could produce the right bytes and still report
    // failure.
    EXPECT_EQ(appended([&](mtpbuffer_t& b) { ok = c.write(b); }), c.expected) << c.what;
    EXPECT_TRUE(ok) << c.what;
  }
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MtpBufferTest, LongStringIsCutTo254Bytes) {
  const std::string text(300, 'x');
  String s(text.c_str());
  const Bytes out = appended([&](mtpbuffer_t& b) { EXPECT_TRUE(mtpbuffer_write_string(b, s)); });
  // One count byte, then 254 kept characters and the NUL at two bytes each: 1 + 2 * 255 = 511.
  ASSERT_EQ(out.size(), 511u);
  // 255 units is the most a one-byte count can state, which is where the limit of 254 characters
  // plus NUL comes from.
  EXPECT_EQ(out[0], 0xFF);
  // Unit n, counted from 1, starts at byte 1 + 2 * (n - 1): unit 1 at 1, unit 254 at 507 and the
  // NUL, unit 255, at 509.
  EXPECT_EQ(out[1], 'x');
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[507], 'x');  // unit 254, the last kept byte
  EXPECT_EQ(out[509], 0);    // the NUL unit
  EXPECT_EQ(out[510], 0);
  // The cut is reported through the log alone; the write itself returned true.
  EXPECT_TRUE(log_.has_assert("string_length(value) <= 254U"));
}

TEST_F(MtpBufferTest, DatetimeIsWrittenWithoutFractionOrZone) {
  datetime_t d;
  datetime_set(d, 2024, 1, 31, 23, 59, 59, 0);
  const Bytes out = appended([&](mtpbuffer_t& b) { EXPECT_TRUE(mtpbuffer_write_datetime(b, d)); });
  mtp_test::Writer w;
  // 15 characters and the NUL make 16 units, hence the count 0x10 and 1 + 2 * 16 = 33 bytes.
  w.str("20240131T235959");
  EXPECT_EQ(out, w.bytes);
  EXPECT_EQ(out.size(), 33u);
  EXPECT_EQ(out[0], 0x10);
}

TEST_F(MtpBufferTest, ValueWriterTakesScalarsAndStringsOnly) {
  mtpvalue_t v;
  mtpvalue_init(v);
  mtpvalue_set_type(v, MTPDATATYPE_AUINT16);
  // Starts true so that the false expected below has to come from the write.
  bool ok = true;
  EXPECT_TRUE(appended([&](mtpbuffer_t& b) { ok = mtpbuffer_write_value(b, v); }).empty());
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log_.has_assert("MtpDataType_is_array(value.type) == false"));

  mtpvalue_set_type(v, MTPDATATYPE_INT128);
  // A refused type must leave the payload empty as well as return false, so that no half-written
  // value ends up in a dataset.
  EXPECT_TRUE(appended([&](mtpbuffer_t& b) { ok = mtpbuffer_write_value(b, v); }).empty());
  EXPECT_FALSE(ok);

  mtpvalue_set_type(v, MTPDATATYPE_INT16);
  // -3 as a 16-bit two's complement number is 0xFFFD, stored low byte first as FD FF.
  v.as.i16 = -3;
  EXPECT_EQ(appended([&](mtpbuffer_t& b) { ok = mtpbuffer_write_value(b, v); }), Bytes({0xFD, 0xFF}));
  EXPECT_TRUE(ok);
  mtpvalue_free(v);
}

// --- receiving ---------------------------------------------------------------------

TEST_F(MtpBufferTest, RawReceiveKeepsTheReceivedHeader) {
  Container c;
  mtpbuffer_reset(c.buf);
  // Switches to raw receiving: the next reservation points at the start of the container instead
  // of behind the header, so the header the device sent can be stored as it came.
  mtpbuffer_reset_raw(c.buf, 64);
  uint8_t* p = nullptr;
  ASSERT_TRUE(mtpbuffer_reserve(c.buf, 12, &p));
  // Just 12 bytes were reserved, yet there is room for the 64 named in the raw reset, so the rest
  // of the container can follow without another reservation.
  EXPECT_GE(c.buf.buffer.max_bytes, 64u);
  const mtpheader_t received = {64, MTPCONTAINERTYPE_Data, 0x1009, 3};
  std::memcpy(p, &received, sizeof(received));
  // Commits the full 64 bytes although the test filled in the header alone. The checks below read
  // nothing behind the header.
  mtpbuffer_commit(c.buf, 64);
  EXPECT_EQ(c.buf.buffer.num_bytes, 64u);
  const mtpheader_t* h = mtpbuffer_header(c.buf);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->num_bytes, 64u);
  EXPECT_EQ(h->op_code, 0x1009);
  EXPECT_EQ(h->id, 3u);
  // The 64 received bytes less the 12 of the header.
  EXPECT_EQ(mtpbuffer_num_bytes(c.buf), 52u);
}

// A camera announcing more than the transaction can carry gets a failed
// reservation, never a block of the announced size; both receiving forms.
TEST_F(MtpBufferTest, ReservationsStopAtThePayloadLimit) {
  Container c;
  mtpbuffer_reset(c.buf);
  // The limit covers payload bytes and applies to the sum of what is committed and what is asked
  // for: with 600 committed, 401 more is refused and 400 more fits.
  c.buf.max_payload = 1000;
  uint8_t* p = nullptr;
  ASSERT_TRUE(mtpbuffer_reserve(c.buf, 600, &p));
  mtpbuffer_commit(c.buf, 600);
  EXPECT_FALSE(mtpbuffer_reserve(c.buf, 401, &p));  // 1001 payload bytes
  EXPECT_EQ(p, nullptr);
  ASSERT_TRUE(mtpbuffer_reserve(c.buf, 400, &p));   // exactly the limit
  mtpbuffer_commit(c.buf, 400);
  EXPECT_EQ(mtpbuffer_num_bytes(c.buf), 1000u);
  // Added to the 1000 bytes already committed, this size would wrap around to 991 and look as if
  // it were within the limit. The check has to hold without that sum overflowing.
  EXPECT_FALSE(mtpbuffer_reserve(c.buf, UINT64_MAX - 8, &p));
  // Raw receiving counts the header in the offset: 12 + limit in all.
  mtpbuffer_reset_raw(c.buf, 0);
  EXPECT_FALSE(mtpbuffer_reserve(c.buf, 12 + 1001, &p));
  // The refused requests must not have enlarged the block.
  EXPECT_LT(c.buf.buffer.max_bytes, 4096u);
  ASSERT_TRUE(mtpbuffer_reserve(c.buf, 12 + 1000, &p));
  // Ends the open reservation without adding any bytes.
  mtpbuffer_commit(c.buf, 0);
  // An oversized request is logged as a refusal and raises no assertion, since the size comes from
  // the device and not from a caller's mistake.
  EXPECT_EQ(log_.count_containing("refused: more than the 1000 bytes expected"), 2u);
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MtpBufferTest, SetHeaderStampsTheBuiltContainer) {
  Container c(Bytes(100, 0xAB));
  mtpbuffer_set_header(c.buf, MTPCONTAINERTYPE_Data, 0x1009, 7);
  EXPECT_GE(c.buf.buffer.max_bytes, 512u);
  const Bytes all = mtp_test::container_bytes(c.buf);
  ASSERT_EQ(all.size(), 112u);
  // The length 0x70 is 12 + 100 and comes from the container, as the call passes none. Type,
  // operation code and id follow in 2, 2 and 4 bytes, low byte first.
  EXPECT_EQ(Bytes(all.begin(), all.begin() + 12),
            Bytes({0x70, 0, 0, 0, 0x02, 0, 0x09, 0x10, 0x07, 0, 0, 0}));
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MtpBufferTest, CommitNeverGoesBeyondTheReservation) {
  Container c;
  mtpbuffer_reset(c.buf);
  uint8_t* p = nullptr;
  ASSERT_TRUE(mtpbuffer_reserve(c.buf, 4, &p));
  const uint64_t capacity = c.buf.buffer.max_bytes;
  // The bound is the room left in the block, which is larger than the 4 bytes reserved. Twice the
  // capacity is surely beyond it, and the commit is cut to what fits.
  mtpbuffer_commit(c.buf, capacity * 2);
  EXPECT_TRUE(log_.has_assert("num_bytes <= room"));
  EXPECT_EQ(c.buf.buffer.num_bytes, capacity);
  // A commit without a reservation changes nothing.
  mtpbuffer_commit(c.buf, 4);
  EXPECT_TRUE(log_.has_assert("obj.ptr != nullptr"));
  EXPECT_EQ(c.buf.buffer.num_bytes, capacity);
}

// --- readers -------------------------------------------------------------------------

TEST_F(MtpBufferTest, ScalarReadersAndTheEndOfThePayload) {
  Container c(Bytes{0xFF, 0x44, 0x33, 0x22, 0x11, 0x7F});
  uint64_t cursor = 0;
  int8_t i8 = 0;
  uint8_t u8 = 0;
  EXPECT_TRUE(mtpbuffer_read_int8(c.buf, cursor, i8));
  EXPECT_EQ(i8, -1);
  // Reads the same byte again as unsigned: 0xFF is -1 in one type and 255 in the other.
  cursor = 0;
  EXPECT_TRUE(mtpbuffer_read_uint8(c.buf, cursor, u8));
  EXPECT_EQ(u8, 255);
  uint32_t u32 = 0;
  EXPECT_TRUE(mtpbuffer_read_uint32(c.buf, cursor, u32));
  EXPECT_EQ(u32, 0x11223344u);
  EXPECT_EQ(cursor, 5u);
  // One byte left: a uint16 read fails and changes nothing.
  uint16_t u16 = 0xABCD;
  EXPECT_FALSE(mtpbuffer_read_uint16(c.buf, cursor, u16));
  EXPECT_EQ(cursor, 5u);
  EXPECT_EQ(u16, 0xABCD);
  // A cursor beyond the payload reads nothing.
  cursor = 1000;
  EXPECT_FALSE(mtpbuffer_read_uint8(c.buf, cursor, u8));
  // Adding the 4 bytes of a uint32 to this cursor wraps around to 2, which lies inside the 6-byte
  // payload, so a bounds check by plain addition would accept it.
  cursor = UINT64_MAX - 1;
  EXPECT_FALSE(mtpbuffer_read_uint32(c.buf, cursor, u32));
  EXPECT_EQ(cursor, UINT64_MAX - 1);
}

TEST_F(MtpBufferTest, StringReaderKeepsPrintableAscii) {
  struct Case {
    Bytes bytes;
    bool ok;
    const char* text;
    // A string read moves the cursor by 1 + 2 * count, so the count 3 ends at 7 even though a unit
    // is dropped from the text. When the units are missing, the cursor stays behind the count byte
    // at 1, unlike a failed scalar read, which does not move it.
    uint64_t cursor;
  } cases[] = {
      {{0x03, 0x41, 0x00, 0x07, 0x00, 0x42, 0x00}, true, "AB", 7},  // control unit dropped
      {{0x00}, true, "", 1},                                        // count 0: empty
      {{0x02, 0x41, 0x00, 0xE9, 0x00}, true, "A", 5},              // 0x00E9 dropped
      {{0x02, 0x41, 0x00, 0x41, 0x20}, true, "A", 5},              // 0x2041 dropped
      {{0x02, 0x7E, 0x00, 0x7F, 0x00}, true, "~", 5},              // 0x7F dropped
      {{0x02, 0x61, 0x00, 0x62, 0x00}, true, "ab", 5},             // no NUL: accepted
      {{0x05, 0x41, 0x00, 0x42, 0x00}, false, "unchanged", 1},     // count beyond the data
      {{}, false, "unchanged", 0},
  };
  for (const Case& c : cases) {
    Container box(c.bytes);
    // The marker text tells a string left alone on failure from one set to empty by the count 0.
    String out("unchanged");
    uint64_t cursor = 0;
    EXPECT_EQ(mtpbuffer_read_string(box.buf, cursor, out), c.ok);
    EXPECT_STREQ(out.c_str(), c.text);
    EXPECT_EQ(cursor, c.cursor);
  }
}

TEST_F(MtpBufferTest, ArrayReadersStopAtTheEndOfThePayload) {
  // Count 3, two elements: false, the two elements kept, the cursor behind them.
  Container c(Bytes{3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
  array_t<uint32_t> a;
  array_init(a);
  uint64_t cursor = 0;
  EXPECT_FALSE(mtpbuffer_read_uint32_array(c.buf, cursor, a));
  ASSERT_EQ(array_size(a), 2u);
  EXPECT_EQ(*array_get(a, 0), 1u);
  EXPECT_EQ(*array_get(a, 1), 2u);
  // 4 bytes of count and two elements of 4 bytes each.
  EXPECT_EQ(cursor, 12u);
  EXPECT_EQ(log_.count_containing("PTP array of 3 elements"), 1u);

  // A camera-announced count of four billion reserves no more than the payload.
  Container huge(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 7, 0});
  // Taken after the container was built, so the later comparison covers what the read itself
  // allocates. Reserving for the announced count would take about 32 GiB.
  const uint64_t live = memory_stats().live_bytes;
  cursor = 0;
  array_t<uint64_t> b;
  array_init(b);
  EXPECT_FALSE(mtpbuffer_read_uint64_array(huge.buf, cursor, b));
  // The 2 bytes behind the count are less than one uint64, so no element is read and the cursor
  // stops at 4.
  EXPECT_EQ(array_size(b), 0u);
  EXPECT_LT(memory_stats().live_bytes, live + 4096);
  EXPECT_EQ(cursor, 4u);

  // The counted form reads exactly the count, with no count in front.
  Container n(Bytes{0x01, 0x80, 0xFF, 0x7F});
  array_t<int16_t> s;
  array_init(s);
  cursor = 0;
  EXPECT_TRUE(mtpbuffer_read_int16_array_n(n.buf, cursor, s, 2));
  ASSERT_EQ(array_size(s), 2u);
  // The bytes 01 80 form 0x8001, which is -32767 as a signed 16-bit value.
  EXPECT_EQ(*array_get(s, 0), int16_t(-32767));
  EXPECT_EQ(*array_get(s, 1), int16_t(32767));
  array_free(a);
  array_free(b);
  array_free(s);
}

TEST_F(MtpBufferTest, StringArrayReader) {
  mtp_test::Writer w;
  w.u32(2).str("one").str("");
  Container c(w.bytes);
  Stringarray out;
  uint64_t cursor = 0;
  ASSERT_TRUE(mtpbuffer_read_string_array(c.buf, cursor, out));
  ASSERT_EQ(stringarray_size(out), 2u);
  EXPECT_EQ(mtp_test::str(stringarray_get(out, 0)), "one");
  EXPECT_EQ(mtp_test::str(stringarray_get(out, 1)), "");
  // 4 bytes of count, 9 for "one" with its count and NUL, and 1 for the empty string: 14.
  EXPECT_EQ(cursor, w.bytes.size());

  mtp_test::Writer shortw;
  shortw.u32(1000).str("x");
  Container s(shortw.bytes);
  cursor = 0;
  EXPECT_FALSE(mtpbuffer_read_string_array(s.buf, cursor, out));
  // The list held two entries from the read before. The reader drops those and keeps the one
  // string it got before the data ran out.
  EXPECT_EQ(stringarray_size(out), 1u);
}

TEST_F(MtpBufferTest, DatetimeReader) {
  mtp_test::Writer w;
  // Two strings in a row: the first parses, and the cursor it leaves behind leads the second read
  // to the dashed form, which is refused.
  w.str("20240131T235959.0Z").str("2024-01-31");
  Container c(w.bytes);
  datetime_t d;
  datetime_init(d);
  uint64_t cursor = 0;
  ASSERT_TRUE(mtpbuffer_read_datetime(c.buf, cursor, d));
  EXPECT_EQ(d.year, 2024);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 31);
  EXPECT_EQ(d.hour, 23);
  EXPECT_EQ(d.minute, 59);
  EXPECT_EQ(d.second, 59);
  EXPECT_EQ(d.microsecond, 0);
  datetime_t expected;
  datetime_set(expected, 2024, 1, 31, 23, 59, 59, 0);
  // The expected value is set without any zone, so the trailing Z must make no difference to the
  // time.
  EXPECT_EQ(d.time, expected.time);

  const datetime_t before = d;
  EXPECT_FALSE(mtpbuffer_read_datetime(c.buf, cursor, d));
  // A text that does not parse must leave the caller's value as it was.
  EXPECT_EQ(d.time, before.time);
}

TEST_F(MtpBufferTest, ValueReaderRefuses128BitTypes) {
  // 16 bytes are enough for a 128-bit value, so the refusals below are due to the type and not to
  // a short payload.
  Container c(Bytes(16, 1));
  mtpvalue_t v;
  mtpvalue_init(v);
  mtpvalue_set_type(v, MTPDATATYPE_UINT128);
  uint64_t cursor = 0;
  EXPECT_FALSE(mtpbuffer_read_value(c.buf, cursor, v));
  EXPECT_EQ(cursor, 0u);
  mtpvalue_set_type(v, 0);
  EXPECT_FALSE(mtpbuffer_read_value(c.buf, cursor, v));
  EXPECT_EQ(cursor, 0u);
  // The raw 16 bytes are there for whoever needs them.
  mtpuint128_t raw;
  // This works from cursor 0 because the refused reads did not consume anything.
  EXPECT_TRUE(mtpbuffer_read_uint128(c.buf, cursor, raw));
  EXPECT_EQ(cursor, 16u);
}

// Whatever the writers produce, the readers give back.
TEST_F(MtpBufferTest, WrittenValuesReadBack) {
  Container c;
  mtpbuffer_reset(c.buf);
  array_t<int64_t> a;
  array_init(a);
  array_push(a, int64_t(-5));
  array_push(a, INT64_MAX);
  // The payload holds no type marks, so the reads further down must follow the same order and
  // widths as these writes.
  ASSERT_TRUE(mtpbuffer_write_int8(c.buf, -100));
  ASSERT_TRUE(mtpbuffer_write_uint16(c.buf, 0xBEEF));
  ASSERT_TRUE(mtpbuffer_write_int32(c.buf, INT32_MIN));
  ASSERT_TRUE(mtpbuffer_write_uint64(c.buf, UINT64_MAX));
  ASSERT_TRUE(mtpbuffer_write_int64_array(c.buf, a));
  ASSERT_TRUE(mtpbuffer_write_string(c.buf, "Hello, camera!"_str));

  uint64_t cursor = 0;
  int8_t i8 = 0;
  uint16_t u16 = 0;
  int32_t i32 = 0;
  uint64_t u64 = 0;
  array_t<int64_t> b;
  array_init(b);
  String s;
  ASSERT_TRUE(mtpbuffer_read_int8(c.buf, cursor, i8));
  ASSERT_TRUE(mtpbuffer_read_uint16(c.buf, cursor, u16));
  ASSERT_TRUE(mtpbuffer_read_int32(c.buf, cursor, i32));
  ASSERT_TRUE(mtpbuffer_read_uint64(c.buf, cursor, u64));
  ASSERT_TRUE(mtpbuffer_read_int64_array(c.buf, cursor, b));
  ASSERT_TRUE(mtpbuffer_read_string(c.buf, cursor, s));
  EXPECT_EQ(i8, -100);
  EXPECT_EQ(u16, 0xBEEF);
  EXPECT_EQ(i32, INT32_MIN);
  EXPECT_EQ(u64, UINT64_MAX);
  EXPECT_TRUE(array_equal(a, b));
  EXPECT_STREQ(s.c_str(), "Hello, camera!");
  // Nothing may be left over: 1 + 2 + 4 + 8 for the scalars, 4 + 16 for the array and 1 + 2 * 15
  // for the string make 66 bytes.
  EXPECT_EQ(cursor, mtpbuffer_num_bytes(c.buf));
  array_free(a);
  array_free(b);
}

}  // namespace

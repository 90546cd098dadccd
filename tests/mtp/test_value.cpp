// PTP values: life cycle, integer widening, comparison, wire sizes, text forms,
// array access, the Canon FocusInfoEx record, property value texts and object
// format classification.
#include <gtest/gtest.h>

#include <string>

#include "mtp_test_util.h"
#include "ob/core/core_stringarray.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_value.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

using mtp_test::Bytes;
using mtp_test::Container;

namespace {

// A value that frees itself.
struct Value : mtpvalue_t {
  Value() { mtpvalue_init(*this); }
  explicit Value(uint16_t t) : Value() { mtpvalue_set_type(*this, t); }
  ~Value() { mtpvalue_free(*this); }
  // Content is duplicated through mtpvalue_copy only; two Values sharing one string or array would
  // free it twice.
  Value(const Value&) = delete;
};

// Gives v the type and stores n cut to that type's width, so UINT8 with 0xFF holds 255 and INT8
// with -1 holds -1. Returning the address lets a call stand inside another call's argument list.
Value* scalar(Value& v, uint16_t type, int64_t n) {
  mtpvalue_set_type(v, type);
  // Clears all 64 bits, since the narrow members below write only some of them. It must follow
  // mtpvalue_set_type, which has to release an earlier string or array while its content is still
  // intact.
  v.as.i64 = 0;
  switch (type) {
    case MTPDATATYPE_INT8: v.as.i8 = int8_t(n); break;
    case MTPDATATYPE_UINT8: v.as.u8 = uint8_t(n); break;
    case MTPDATATYPE_INT16: v.as.i16 = int16_t(n); break;
    case MTPDATATYPE_UINT16: v.as.u16 = uint16_t(n); break;
    case MTPDATATYPE_INT32: v.as.i32 = int32_t(n); break;
    case MTPDATATYPE_UINT32: v.as.u32 = uint32_t(n); break;
    // Takes both 64-bit types, so UINT64 with -1 holds 18446744073709551615. Type 0 and INT128
    // also land here, and the tests pass them n = 0.
    default: v.as.i64 = n; break;
  }
  return &v;
}

std::string printed(const mtpvalue_t& v) {
  String s;
  mtpvalue_print(v, s);
  return s.c_str();
}

class MtpValueTest : public ob_test::ContextFixture {
 protected:
  // Collects the asserts raised during a test, so tests can check both that a misuse was reported
  // and that valid calls stayed silent.
  ob_test::LogCapture log_;
};

TEST_F(MtpValueTest, DatatypeHelpers) {
  EXPECT_TRUE(MtpDataType_is_array(MTPDATATYPE_ASTR));
  EXPECT_TRUE(MtpDataType_is_array(MTPDATATYPE_AUINT128));
  EXPECT_FALSE(MtpDataType_is_array(MTPDATATYPE_STR));
  EXPECT_FALSE(MtpDataType_is_array(MTPDATATYPE_UINT64));
  EXPECT_EQ(MtpDataType_to_array(MTPDATATYPE_STR), MTPDATATYPE_ASTR);
  EXPECT_EQ(MtpDataType_to_array(MTPDATATYPE_INT16), MTPDATATYPE_AINT16);
  // Type 0 has no array or scalar partner and comes back unchanged from both conversions.
  EXPECT_EQ(MtpDataType_to_array(0), 0);
  EXPECT_EQ(MtpDataType_to_scalar(MTPDATATYPE_ASTR), MTPDATATYPE_STR);
  EXPECT_EQ(MtpDataType_to_scalar(MTPDATATYPE_AUINT32), MTPDATATYPE_UINT32);
  EXPECT_EQ(MtpDataType_to_scalar(0), 0);
}

// Setting the type a value already has is no reset: content survives it. Code that wants an empty
// value of the same type has to call mtpvalue_clear, which keeps the type.
TEST_F(MtpValueTest, SetTypeKeepsContentOfTheSameTypeAndClearEmptiesIt) {
  Value v(MTPDATATYPE_STR);
  string_set_cstr(v.as.str, "kept");
  mtpvalue_set_type(v, MTPDATATYPE_STR);
  EXPECT_STREQ(string_cstr(v.as.str), "kept");
  mtpvalue_clear(v);
  EXPECT_EQ(v.type, MTPDATATYPE_STR);
  EXPECT_EQ(string_length(v.as.str), 0u);

  mtpvalue_set_type(v, MTPDATATYPE_AUINT8);
  array_push(v.as.au8, uint8_t(9));
  mtpvalue_set_type(v, MTPDATATYPE_AUINT8);
  EXPECT_EQ(mtpvalue_array_size(v), 1u);
  mtpvalue_set_type(v, MTPDATATYPE_UINT32);  // releases the array
  // After a change of type the new member reads as zero, with nothing of the old array showing
  // through.
  EXPECT_EQ(v.as.u32, 0u);
}

TEST_F(MtpValueTest, IntegerWidening) {
  // Each row gives the stored number and what the signed and unsigned 32-bit getters make of it.
  // Signed types are sign-extended, so INT8 -1 reads as 0xFFFFFFFF unsigned. Wider values keep
  // their low 32 bits, so 0x100000005 reads as 5, and UINT32 0xFFFFFFFF reads as -1 signed.
  struct Case {
    uint16_t type;
    int64_t n;
    int32_t as_int;
    uint32_t as_uint;
  } cases[] = {
      {MTPDATATYPE_INT8, -1, -1, 0xFFFFFFFFu},
      {MTPDATATYPE_UINT8, 0xFF, 255, 255},
      {MTPDATATYPE_INT16, -2, -2, 0xFFFFFFFEu},
      {MTPDATATYPE_UINT16, 0xFFFF, 65535, 65535},
      {MTPDATATYPE_INT32, -7, -7, 0xFFFFFFF9u},
      {MTPDATATYPE_UINT32, 0xFFFFFFFF, -1, 0xFFFFFFFFu},
      {MTPDATATYPE_UINT64, 0x100000005ll, 5, 5},
      {MTPDATATYPE_INT64, -1, -1, 0xFFFFFFFFu},
      {MTPDATATYPE_INT128, 0, 0, 0},
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Value v;
    scalar(v, c.type, c.n);
    EXPECT_EQ(mtpvalue_get_int(v), c.as_int) << c.type;
    EXPECT_EQ(mtpvalue_get_uint(v), c.as_uint) << c.type;
  }
  // Checked before the string below is read: type 0 and INT128 give 0 silently, while asking a
  // string for an integer also gives 0 but raises one assert.
  EXPECT_TRUE(log_.asserts().empty());
  Value s(MTPDATATYPE_STR);
  EXPECT_EQ(mtpvalue_get_int(s), 0);
  EXPECT_EQ(log_.asserts().size(), 1u);
}

TEST_F(MtpValueTest, Equality) {
  Value a, b;
  EXPECT_FALSE(mtpvalue_equal(a, b));  // undefined values never are
  scalar(a, MTPDATATYPE_INT16, 5);
  scalar(b, MTPDATATYPE_UINT16, 5);
  // The types have to match as well as the numbers: INT16 5 and UINT16 5 differ.
  EXPECT_FALSE(mtpvalue_equal(a, b));
  scalar(b, MTPDATATYPE_INT16, 5);
  EXPECT_TRUE(mtpvalue_equal(a, b));
  EXPECT_FALSE(mtpvalue_differs(a, b));

  mtpvalue_set_type(a, MTPDATATYPE_STR);
  mtpvalue_set_type(b, MTPDATATYPE_STR);
  string_set_cstr(a.as.str, "Auto");
  string_set_cstr(b.as.str, "auto");
  EXPECT_FALSE(mtpvalue_equal(a, b));
  string_set_cstr(b.as.str, "Auto");
  EXPECT_TRUE(mtpvalue_equal(a, b));

  mtpvalue_set_type(a, MTPDATATYPE_AUINT16);
  mtpvalue_set_type(b, MTPDATATYPE_AUINT16);
  EXPECT_TRUE(mtpvalue_equal(a, b));  // both empty
  array_push(a.as.au16, uint16_t(1));
  EXPECT_FALSE(mtpvalue_equal(a, b));
  array_push(b.as.au16, uint16_t(1));
  EXPECT_TRUE(mtpvalue_equal(a, b));

  mtpvalue_set_type(a, MTPDATATYPE_UINT128);
  mtpvalue_set_type(b, MTPDATATYPE_UINT128);
  // Two 128-bit values do not compare equal even when both are freshly set, so equality cannot be
  // used to detect an unchanged one.
  EXPECT_FALSE(mtpvalue_equal(a, b));
}

TEST_F(MtpValueTest, CopyIsDeep) {
  Value a(MTPDATATYPE_STR), b;
  string_set_cstr(a.as.str, "one");
  mtpvalue_copy(b, a);
  EXPECT_TRUE(mtpvalue_equal(a, b));
  // Equal text at different addresses shows that the copy has its own buffer, which is why
  // changing a afterwards leaves b at "one".
  EXPECT_NE(string_cstr(a.as.str), string_cstr(b.as.str));
  string_set_cstr(a.as.str, "two");
  EXPECT_STREQ(string_cstr(b.as.str), "one");

  Value x(MTPDATATYPE_AINT32), y;
  array_push(x.as.ai32, -1);
  mtpvalue_copy(y, x);
  *array_at(x.as.ai32, 0) = 5;
  EXPECT_EQ(*array_get(y.as.ai32, 0), -1);
}

TEST_F(MtpValueTest, WireSizes) {
  Value v;
  EXPECT_EQ(mtpvalue_num_bytes(*scalar(v, MTPDATATYPE_UINT8, 1)), 1u);
  EXPECT_EQ(mtpvalue_num_bytes(*scalar(v, MTPDATATYPE_INT64, 1)), 8u);
  mtpvalue_set_type(v, MTPDATATYPE_AUINT32);
  array_push(v.as.au32, 1u);
  array_push(v.as.au32, 2u);
  // A 4-byte element count plus two 4-byte elements.
  EXPECT_EQ(mtpvalue_num_bytes(v), 12u);
  mtpvalue_set_type(v, MTPDATATYPE_STR);
  string_set_cstr(v.as.str, "abc");
  // A PTP string is one length byte followed by 16-bit characters including the terminator: 1 + 4
  // * 2 = 9.
  EXPECT_EQ(mtpvalue_num_bytes(v), 9u);
  mtpvalue_set_type(v, MTPDATATYPE_ASTR);
  stringarray_append(v.as.astr, "ab"_str);
  stringarray_append(v.as.astr, ""_str);
  // The count takes 4 bytes, "ab" takes 1 + 3 * 2 = 7, and the empty string 1 + 2 = 3 because its
  // terminator is counted too.
  EXPECT_EQ(mtpvalue_num_bytes(v), 4u + 7u + 3u);
  mtpvalue_set_type(v, MTPDATATYPE_INT128);
  EXPECT_EQ(mtpvalue_num_bytes(v), 0u);
}

TEST_F(MtpValueTest, TextForms) {
  Value v;
  EXPECT_EQ(printed(*scalar(v, MTPDATATYPE_INT8, -1)), "-1");
  EXPECT_EQ(printed(*scalar(v, MTPDATATYPE_UINT32, 0xFFFFFFFF)), "4294967295");
  // The lowest 64-bit number has no positive counterpart, so printing it by negating first would
  // overflow.
  EXPECT_EQ(printed(*scalar(v, MTPDATATYPE_INT64, INT64_MIN)), "-9223372036854775808");
  // The same bits as signed -1; the type decides that they print as an unsigned number.
  EXPECT_EQ(printed(*scalar(v, MTPDATATYPE_UINT64, -1)), "18446744073709551615");
  mtpvalue_set_type(v, MTPDATATYPE_AINT16);
  array_push(v.as.ai16, int16_t(1));
  array_push(v.as.ai16, int16_t(-2));
  array_push(v.as.ai16, int16_t(3));
  // Each element is followed by the separator, the last one included, so callers see a trailing ",
  // ".
  EXPECT_EQ(printed(v), "1, -2, 3, ");
  mtpvalue_set_type(v, MTPDATATYPE_ASTR);
  stringarray_append(v.as.astr, "a"_str);
  stringarray_append(v.as.astr, "b"_str);
  EXPECT_EQ(printed(v), "a, b, ");
  mtpvalue_set_type(v, MTPDATATYPE_STR);
  string_set_cstr(v.as.str, "text");
  EXPECT_EQ(printed(v), "text");
  mtpvalue_set_type(v, MTPDATATYPE_UINT128);
  EXPECT_EQ(printed(v), "");
}

TEST_F(MtpValueTest, ArrayAccess) {
  Value a(MTPDATATYPE_AINT32);
  array_push(a.as.ai32, -1);
  array_push(a.as.ai32, 7);
  EXPECT_EQ(mtpvalue_array_size(a), 2u);
  // Signed elements are sign-extended to 64 bits before being returned as unsigned, so -1 fills
  // all the bits.
  EXPECT_EQ(mtpvalue_array_get_uint64(a, 0), 0xFFFFFFFFFFFFFFFFull);
  EXPECT_EQ(mtpvalue_array_get_int(a, 0), -1);
  EXPECT_EQ(mtpvalue_array_get_uint(a, 1), 7u);

  Value u(MTPDATATYPE_AUINT8);
  array_push(u.as.au8, uint8_t(200));
  EXPECT_EQ(mtpvalue_array_get_uint64(u, 0), 200u);
  // An unsigned element is widened without a sign: the byte for 200 would be -56 if taken as
  // signed.
  EXPECT_EQ(mtpvalue_array_get_int(u, 0), 200);

  Value out;
  // The getter gives out the array's scalar type itself; the same out is reused below for a string
  // element.
  mtpvalue_array_get(out, a, 1);
  EXPECT_EQ(out.type, MTPDATATYPE_INT32);
  EXPECT_EQ(out.as.i32, 7);

  Value item;
  // Starts at a number that is no valid position, so the check for 1 proves that the search wrote
  // it.
  uint64_t index = 99;
  EXPECT_TRUE(mtpvalue_array_find(a, *scalar(item, MTPDATATYPE_INT32, 7), &index));
  EXPECT_EQ(index, 1u);
  EXPECT_FALSE(mtpvalue_array_contains(a, *scalar(item, MTPDATATYPE_INT32, 8)));
  // The item's type must match the array's exactly.
  Value i16(MTPDATATYPE_AINT16);
  array_push(i16.as.ai16, int16_t(5));
  EXPECT_FALSE(mtpvalue_array_contains(i16, *scalar(item, MTPDATATYPE_UINT16, 5)));
  EXPECT_TRUE(mtpvalue_array_contains(i16, *scalar(item, MTPDATATYPE_INT16, 5)));

  Value names(MTPDATATYPE_ASTR);
  stringarray_append(names.as.astr, "Auto"_str);
  stringarray_append(names.as.astr, "Manual"_str);
  Value name(MTPDATATYPE_STR);
  string_set_cstr(name.as.str, "Manual");
  EXPECT_TRUE(mtpvalue_array_find(names, name, &index));
  EXPECT_EQ(index, 1u);
  mtpvalue_array_get(out, names, 0);
  EXPECT_EQ(out.type, MTPDATATYPE_STR);
  EXPECT_STREQ(string_cstr(out.as.str), "Auto");

  // An index past the end is reported and gives 0.
  EXPECT_EQ(mtpvalue_array_get_int(a, 2), 0);
  // The array holds two elements, so index 2 is the first one outside it.
  EXPECT_FALSE(log_.asserts().empty());
}

// The type set beforehand decides how many bytes mtpvalue_read takes and how it interprets them.
// One cursor runs through all five reads, each starting where the last one ended, so a wrong
// length in one breaks those after it.
TEST_F(MtpValueTest, ReadByType) {
  mtp_test::Writer w;
  // In order: an INT8, an INT16, a counted array of three UINT16, a string, and a counted array of
  // one string.
  w.u8(0x80).u16(0x8001).u32(3).u16(1).u16(2).u16(3).str("x").u32(1).str("y");
  Container c(w.bytes);
  uint64_t cursor = 0;
  Value v(MTPDATATYPE_INT8);
  ASSERT_TRUE(mtpvalue_read(v, c.buf, cursor));
  EXPECT_EQ(v.as.i8, -128);
  mtpvalue_set_type(v, MTPDATATYPE_INT16);
  ASSERT_TRUE(mtpvalue_read(v, c.buf, cursor));
  EXPECT_EQ(v.as.i16, int16_t(0x8001));
  mtpvalue_set_type(v, MTPDATATYPE_AUINT16);
  ASSERT_TRUE(mtpvalue_read(v, c.buf, cursor));
  EXPECT_EQ(printed(v), "1, 2, 3, ");
  mtpvalue_set_type(v, MTPDATATYPE_STR);
  ASSERT_TRUE(mtpvalue_read(v, c.buf, cursor));
  EXPECT_EQ(printed(v), "x");
  mtpvalue_set_type(v, MTPDATATYPE_ASTR);
  ASSERT_TRUE(mtpvalue_read(v, c.buf, cursor));
  EXPECT_EQ(printed(v), "y, ");
  // Every byte was consumed and none was read twice.
  EXPECT_EQ(cursor, w.bytes.size());
}

TEST_F(MtpValueTest, CanonFocusInfoEx) {
  // Builds a record with 10 bytes of leading fields, the last being the count n, then five 16-bit
  // fields, n entries of 8 bytes, the value and one more 16-bit field. The filler patterns differ
  // from the expected values, so a read at a wrong offset shows up.
  auto record = [](uint16_t n, uint16_t value, bool complete) {
    mtp_test::Writer w;
    w.u32(0xAAAAAAAA).u16(1).u16(2).u16(n);
    for (int i = 0; i < 5; ++i) w.u16(0xEEEE);
    for (int i = 0; i < n; ++i) w.u32(0x11111111).u32(0x22222222);
    if (complete) w.u16(value).u16(0xDEAD);
    return w.bytes;
  };
  Value v;
  // Starts from another number so that the check for 0x1234 proves the value was replaced.
  scalar(v, MTPDATATYPE_UINT32, 77);
  Container c0(record(0, 0x1234, true));
  uint64_t cursor = 0;
  ASSERT_TRUE(mtpvalue_read_canon_focusinfoex(v, c0.buf, cursor));
  EXPECT_EQ(v.as.u32, 0x1234u);
  // 10 + 10 bytes before the entries, no entries, and 2 for the value; the field behind the value
  // is not consumed.
  EXPECT_EQ(cursor, 22u);

  Container c2(record(2, 0x4321, true));
  cursor = 0;
  ASSERT_TRUE(mtpvalue_read_canon_focusinfoex(v, c2.buf, cursor));
  EXPECT_EQ(v.as.u32, 0x4321u);
  // Two entries move the value 16 bytes further: 20 + 16 + 2 = 38.
  EXPECT_EQ(cursor, 38u);

  // The record ends right after its two entries, where the value should follow. The read fails, v
  // keeps the result of the previous record, and the cursor does not move over the entries.
  Container shortc(record(2, 0, false));
  cursor = 0;
  EXPECT_FALSE(mtpvalue_read_canon_focusinfoex(v, shortc.buf, cursor));
  EXPECT_EQ(v.as.u32, 0x4321u);
  EXPECT_EQ(cursor, 20u);  // behind the last field read
}

TEST_F(MtpValueTest, PropertyValueTexts) {
  // A text is looked up by protocol, property code and number together, and a number without a row
  // prints as plain decimal. The stored type matters as well: the byte 0xF8 is 248 as UINT8 and
  // finds "-1.0", but is -8 as INT8 and finds nothing.
  struct Case {
    uint8_t protocol;
    uint16_t code;
    uint16_t type;
    int64_t n;
    const char* text;
  } cases[] = {
      {MTPPROTOCOL_Canon, 0xD102, MTPDATATYPE_UINT8, 12, "Bulb"},
      {MTPPROTOCOL_Canon, 0xD109, MTPDATATYPE_UINT32, 7, "7"},
      {MTPPROTOCOL_Nikon, 0x5005, MTPDATATYPE_UINT16, 0x8004, "Daylight"},
      {MTPPROTOCOL_Nikon, 0x5005, MTPDATATYPE_UINT16, 4, "Daylight"},
      {MTPPROTOCOL_Standard, 0x500E, MTPDATATYPE_UINT16, 0x8011, "Portrait"},
      {MTPPROTOCOL_Fujifilm, 0xD001, MTPDATATYPE_UINT16, 5, "5"},
      {MTPPROTOCOL_Canon, 0xD104, MTPDATATYPE_UINT8, 248, "-1.0"},
      {MTPPROTOCOL_Canon, 0xD104, MTPDATATYPE_INT8, -8, "-8"},  // matched as -8: no row
      {MTPPROTOCOL_Canon, 0xD101, MTPDATATYPE_UINT16, 13, "1.2"},
      {MTPPROTOCOL_Nikon, 0xD101, MTPDATATYPE_UINT16, 13, "13"},  // Canon rows stay Canon's
      {MTPPROTOCOL_Nikon, 0xD10B, MTPDATATYPE_UINT8, 2, "Both"},
      {MTPPROTOCOL_Canon, 0xD10B, MTPDATATYPE_UINT8, 2, "2"},
      {MTPPROTOCOL_SonyAlpha, 0x500A, MTPDATATYPE_UINT16, 0x8013, "AF Constant"},
      {MTPPROTOCOL_Canon, 0xD1BF, MTPDATATYPE_UINT32, 2, "On + UP"},
      {MTPPROTOCOL_Canon, 0xD103, MTPDATATYPE_UINT32, 0x100000000ll + 72, "100"},  // low 32 bits
  };
  for (const Case& c : cases) {
    Value v;
    // Old text in the output shows that the function replaces it and does not append.
    String out("old");
    MtpDevicePropValue_to_string(c.protocol, c.code, *scalar(v, c.type, c.n), out);
    // std::hex stays in effect for the rest of the message, so the number is shown in hexadecimal
    // too: 248 appears as f8.
    EXPECT_STREQ(out.c_str(), c.text) << std::hex << c.code << " " << c.n;
  }
  Value s(MTPDATATYPE_STR);
  string_set_cstr(s.as.str, "Custom");
  String out;
  MtpDevicePropValue_to_string(MTPPROTOCOL_Canon, 0xD102, s, out);
  // A string value is its own text, even for a property code that has rows for numbers.
  EXPECT_STREQ(out.c_str(), "Custom");
  Value a(MTPDATATYPE_AUINT16);
  MtpDevicePropValue_to_string(MTPPROTOCOL_Canon, 0xD102, a, out);
  // An empty array gives a pair of brackets, replacing the "Custom" left in out by the call
  // before.
  EXPECT_STREQ(out.c_str(), "[]");
}

TEST_F(MtpValueTest, FileExtensionsAndFormatClassification) {
  // The same format code can mean different things per protocol: 0xB108 is a raw CR3 for Canon and
  // unknown for Nikon. The extension does not settle the image format either, since 0xB101 has an
  // ARW text under both Sony protocols but counts as raw only for SonyAlpha. An unknown code gives
  // an empty extension, no video and IMAGEFORMAT_Unknown.
  struct Case {
    uint8_t protocol;
    uint16_t format;
    const char* extension;
    bool video;
    uint8_t image;
  } cases[] = {
      {MTPPROTOCOL_Canon, 0xB108, "CR3", false, IMAGEFORMAT_Raw},
      {MTPPROTOCOL_Nikon, 0xB108, "", false, IMAGEFORMAT_Unknown},
      {MTPPROTOCOL_Canon, 0xB104, "MOV", true, IMAGEFORMAT_Unknown},
      {MTPPROTOCOL_Nikon, 0xB104, "", false, IMAGEFORMAT_Unknown},
      {MTPPROTOCOL_Standard, 0x3801, "JPG", false, IMAGEFORMAT_JPEG},
      {MTPPROTOCOL_Standard, 0x3808, "JFIF", false, IMAGEFORMAT_JPEG},
      {MTPPROTOCOL_Standard, 0x380D, "TIFF", false, IMAGEFORMAT_TIFF},
      {MTPPROTOCOL_Standard, 0x380E, "TIFF", false, IMAGEFORMAT_TIFF},
      {MTPPROTOCOL_Standard, 0x380B, "PNG", false, IMAGEFORMAT_PNG},
      {MTPPROTOCOL_SonyAlpha, 0xB101, "SonyAlpha_ARW", false, IMAGEFORMAT_Raw},
      {MTPPROTOCOL_SonyUMC, 0xB101, "SonyUMC_ARW", false, IMAGEFORMAT_Unknown},
      {MTPPROTOCOL_SonyAlpha, 0xB301, "SonyAlpha_MPO", false, IMAGEFORMAT_Raw},
      {MTPPROTOCOL_SonyAlpha, 0xB982, "MP4Container", true, IMAGEFORMAT_Unknown},
      {MTPPROTOCOL_Standard, 0x300D, "MOV", true, IMAGEFORMAT_Unknown},
      {MTPPROTOCOL_Standard, 0x1234, "", false, IMAGEFORMAT_Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mtp_test::str(MtpObjectFormatCode_to_extension(c.protocol, c.format)), c.extension)
        << std::hex << c.format;
    // Video and image format are separate answers: the video rows all expect IMAGEFORMAT_Unknown,
    // so that result alone does not mean an unknown file.
    EXPECT_EQ(MtpObjectFormatCode_is_video(c.protocol, c.format), c.video) << std::hex << c.format;
    EXPECT_EQ(MtpObjectFormatCode_to_image_format(c.protocol, c.format), c.image)
        << std::hex << c.format;
  }
}

}  // namespace

// DevicePropDesc: forms, range expansion, the change test with its stamps, value
// reads, awaited values and the text form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mtp_test_util.h"
#include "ob/mtp/mtp_propdesc.h"
#include "ob/mtp/mtp_codes.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

using mtp_test::Bytes;
using mtp_test::Container;
using mtp_test::Writer;

namespace {

// Checks how a property descriptor takes in descriptions and single values, and what it then
// reports. A Desc gets its protocol and code first, because parsing compares the code in the bytes
// with the one already set; head() and Writer build the bytes, and the fixture's parse() feeds
// them in. Much of the file concerns state kept between calls: the stored raw bytes that detect an
// unchanged description, the stale flags that ask for a new read, and the two version counters
// that tell others something moved. A full parse with new bytes moves both counters, while a
// changed value read moves the value counter alone.
struct Desc : mtpdevicepropdesc_t {
  Desc(uint8_t protocol, uint16_t code) {
    mtpdevicepropdesc_init(*this);
    mtpdevicepropdesc_set_code(*this, protocol, code);
  }
  ~Desc() { mtpdevicepropdesc_free(*this); }
};

// The printer puts a comma and a space after each value, the last one included, which is why the
// expected texts end in ", ".
std::string values_of(const mtpdevicepropdesc_t& d) {
  String s;
  mtpdataset_print(d.dataset, s);
  return s.c_str();
}

// A scalar prints bare, as in "40", an array with the trailing separator, as in "7, 8, ", and an
// empty string as nothing.
std::string current_of(const mtpdevicepropdesc_t& d) {
  String s;
  mtpvalue_print(d.current_value, s);
  return s.c_str();
}

class MtpPropDescTest : public ob_test::ContextFixture {
 protected:
  // Starts at cursor 0 with a new container on each call, so a repeated call looks like the same
  // reply arriving again.
  bool parse(Desc& d, const Bytes& bytes) {
    Container c(bytes);
    uint64_t cursor = 0;
    return mtpdevicepropdesc_parse(d, c.buf, cursor);
  }

  ob_test::LogCapture log_;
};

// Header of a description: code, datatype, getset.
Writer head(uint16_t code, uint16_t type, uint8_t getset = 1) {
  Writer w;
  w.u16(code).u16(type).u8(getset);
  return w;
}

// The minimum is always the first value, even with min above max. Expansion then goes on while the
// next value has grown without wrapping and is within the maximum, so a step of 0 or a negative
// one ends it after one value.
TEST_F(MtpPropDescTest, RangeExpansion) {
  // In the case 10 to 255 with step 200, the value after 210 wraps to 154. That is still between
  // min and max, so a check of the limits alone would let it in; it has to be compared with the
  // value before it. For int8, 72 + 100 wraps to -84 and ends the list in the same way.
  struct Case {
    const char* what;
    Bytes bytes;  // datatype, then default, current, min, max, step
    const char* values;
  } cases[] = {
      {"int16 0..10 step 3",
       head(0x5010, MTPDATATYPE_INT16).u16(0).u16(0).u8(1).u16(0).u16(10).u16(3).bytes, "0, 3, 6, 9, "},
      {"uint8 250..255 step 3 wraps",
       head(0x5010, MTPDATATYPE_UINT8).u8(250).u8(250).u8(1).u8(250).u8(255).u8(3).bytes, "250, 253, "},
      {"step 0", head(0x5010, MTPDATATYPE_UINT8).u8(1).u8(1).u8(1).u8(1).u8(9).u8(0).bytes, "1, "},
      {"min above max", head(0x5010, MTPDATATYPE_INT8).u8(5).u8(5).u8(1).u8(5).u8(1).u8(1).bytes, "5, "},
      {"int8 signed wrap",
       head(0x5010, MTPDATATYPE_INT8).u8(0x80).u8(0x80).u8(1).u8(0x80).u8(0x7F).u8(100).bytes,
       "-128, -28, 72, "},
      {"uint8 wrap stops instead of restarting",
       head(0x5010, MTPDATATYPE_UINT8).u8(10).u8(10).u8(1).u8(10).u8(255).u8(200).bytes, "10, 210, "},
      {"negative step", head(0x5010, MTPDATATYPE_INT16).u16(0).u16(0).u8(1).u16(0).u16(9).u16(0xFFFF).bytes,
       "0, "},
      {"uint64 near the top",
       head(0x5010, MTPDATATYPE_UINT64).u64(0).u64(0).u8(1).u64(~0ull - 1).u64(~0ull).u64(1).bytes,
       "18446744073709551614, 18446744073709551615, "},
  };
  for (const Case& c : cases) {
    Desc d(MTPPROTOCOL_Standard, 0x5010);
    ASSERT_TRUE(parse(d, c.bytes)) << c.what;
    EXPECT_EQ(d.formflag, PROPERTYFORMFLAG_Range) << c.what;
    EXPECT_EQ(values_of(d), c.values) << c.what;
  }
}

TEST_F(MtpPropDescTest, RangeExpansionIsCappedAt1001Values) {
  Desc d(MTPPROTOCOL_Standard, 0x5010);
  // 0 to 5000 would give 5001 values. The cap cuts the end off and does not widen the step, so
  // index 1000 still holds 1000.
  ASSERT_TRUE(parse(d, head(0x5010, MTPDATATYPE_INT32).u32(0).u32(0).u8(1).u32(0).u32(5000).u32(1).bytes));
  ASSERT_EQ(mtpvalue_array_size(d.dataset.values), 1001u);
  EXPECT_EQ(mtpvalue_array_get_int(d.dataset.values, 1000), 1000);
  Desc e(MTPPROTOCOL_Standard, 0x5010);
  // The full 32-bit range would need 2^32 values, so the cap has to act during expansion and not
  // after it.
  ASSERT_TRUE(parse(e, head(0x5010, MTPDATATYPE_UINT32).u32(0).u32(0).u8(1).u32(0).u32(~0u).u32(1).bytes));
  EXPECT_EQ(mtpvalue_array_size(e.dataset.values), 1001u);
}

TEST_F(MtpPropDescTest, EnumerationForm) {
  Desc d(MTPPROTOCOL_Canon, 0xD101);
  ASSERT_TRUE(parse(d, head(0xD101, MTPDATATYPE_UINT16).u16(32).u16(40).u8(2).u16(3).u16(32).u16(40).u16(48).bytes));
  EXPECT_TRUE(d.is_valid);
  EXPECT_EQ(d.protocol, MTPPROTOCOL_Canon);
  EXPECT_EQ(d.datatype, MTPDATATYPE_UINT16);
  EXPECT_EQ(d.getset, 1);
  EXPECT_EQ(current_of(d), "40");
  EXPECT_EQ(values_of(d), "32, 40, 48, ");

  // A count beyond the data fails.
  Desc e(MTPPROTOCOL_Canon, 0xD101);
  // Announces 60000 values but supplies one. The whole description becomes invalid; the value that
  // was present is not kept as a shorter list.
  EXPECT_FALSE(parse(e, head(0xD101, MTPDATATYPE_UINT16).u16(32).u16(40).u8(2).u16(60000).u16(32).bytes));
  EXPECT_FALSE(e.is_valid);
  EXPECT_TRUE(log_.has("failed to extract PTP propertyinfo: dataset (Canon_Aperture)"));
}

// Three places where a dataset may or may not stop. What was left out is reported as empty or as
// no form, not filled in from other fields.
TEST_F(MtpPropDescTest, DatasetsThatEndEarly) {
  // A STR property may end after its default value.
  Desc s(MTPPROTOCOL_Standard, 0x501E);
  ASSERT_TRUE(parse(s, head(0x501E, MTPDATATYPE_STR).str("me").bytes));
  EXPECT_TRUE(s.is_valid);
  // The default "me" is not taken over as the current value.
  EXPECT_EQ(current_of(s), "");
  EXPECT_EQ(s.formflag, PROPERTYFORMFLAG_None);

  // Any property may end after its current value.
  Desc n(MTPPROTOCOL_Standard, 0x5007);
  ASSERT_TRUE(parse(n, head(0x5007, MTPDATATYPE_UINT16).u16(280).u16(400).bytes));
  EXPECT_EQ(current_of(n), "400");
  EXPECT_EQ(n.formflag, PROPERTYFORMFLAG_None);

  // A numeric property without its current value does not parse.
  Desc m(MTPPROTOCOL_Standard, 0x5007);
  EXPECT_FALSE(parse(m, head(0x5007, MTPDATATYPE_UINT16).u16(280).bytes));
  EXPECT_TRUE(log_.has("failed to extract PTP propertyinfo: current_value (FNumber)"));
}

// The first three cases cut the header inside or just before the named field. The UINT128 and type
// 0 cases have bytes to spare, so it is the datatype that fails there and not the length. A code
// without a known name, 0xD999, is logged with empty parentheses.
TEST_F(MtpPropDescTest, FailuresAreLoggedByField) {
  struct Case {
    uint16_t code;
    Bytes bytes;
    const char* message;
  } cases[] = {
      {0x5007, {0x07}, "failed to extract PTP propertyinfo: code (FNumber)"},
      {0x5007, {0x07, 0x50, 0x04}, "failed to extract PTP propertyinfo: datatype (FNumber)"},
      {0x5007, {0x07, 0x50, 0x04, 0x00}, "failed to extract PTP propertyinfo: getset (FNumber)"},
      {0x5007, head(0x5008, MTPDATATYPE_UINT16).u16(1).u16(1).bytes, "PTP propertyinfo code mismatch"},
      {0x5007, head(0x5007, MTPDATATYPE_UINT128).raw(Bytes(40, 0)).bytes,
       "failed to extract PTP propertyinfo: default_value (FNumber)"},
      {0x5007, head(0x5007, 0).raw(Bytes(4, 0)).bytes, "failed to extract PTP propertyinfo: default_value (FNumber)"},
      {0x5007, head(0x5007, MTPDATATYPE_UINT16).u16(1).u16(1).u8(3).bytes,
       "failed to extract PTP propertyinfo: dataset (FNumber)"},
      {0x5007, head(0x5007, MTPDATATYPE_UINT16).u16(1).u16(1).u8(1).u16(1).u16(2).bytes,
       "failed to extract PTP dataset: step"},
      {0x501E, head(0x501E, MTPDATATYPE_STR).str("a").str("b").u8(1).str("c").bytes,
       "invalid type for dataset range: STR"},
      {0xD999, {0x99}, "failed to extract PTP propertyinfo: code ()"},
  };
  for (const Case& c : cases) {
    // Two neighbouring cases expect the same default_value line, so a line left from the first
    // would let the second pass without logging anything.
    log_.clear();
    Desc d(MTPPROTOCOL_Standard, c.code);
    EXPECT_FALSE(parse(d, c.bytes)) << c.message;
    EXPECT_FALSE(d.is_valid);
    EXPECT_TRUE(log_.has(c.message)) << c.message;
  }
}

TEST_F(MtpPropDescTest, UnchangedBytesLeaveTheStampsAlone) {
  const Bytes bytes = head(0x5007, MTPDATATYPE_UINT16).u16(280).u16(400).u8(2).u16(2).u16(280).u16(400).bytes;
  Desc d(MTPPROTOCOL_Standard, 0x5007);
  // Counters are compared with their starting values, not with fixed numbers, so the test does not
  // depend on what init sets.
  const int64_t desc_counter = d.desc_version.counter;
  const int64_t value_counter = d.value_version.counter;
  ASSERT_TRUE(parse(d, bytes));
  EXPECT_EQ(d.desc_version.counter, desc_counter + 1);
  EXPECT_EQ(d.value_version.counter, value_counter + 1);
  EXPECT_EQ(d.num_reads, 1u);

  // Set by hand to show that an identical description still counts as an answer: it clears both
  // flags and raises num_reads, although neither counter moves.
  d.value_stale = true;
  d.desc_stale = true;
  ASSERT_TRUE(parse(d, bytes));
  EXPECT_EQ(d.desc_version.counter, desc_counter + 1);
  EXPECT_EQ(d.value_version.counter, value_counter + 1);
  EXPECT_FALSE(d.value_stale);
  EXPECT_FALSE(d.desc_stale);
  EXPECT_EQ(d.num_reads, 2u);

  // New bytes are parsed again and move both stamps.
  Bytes changed = bytes;
  // The header takes 5 bytes and the default value 2, so the current value starts at offset 7. Its
  // low byte goes from 0x90 to 0x91, which makes 400 into 401.
  changed[7] = 0x91;  // current value 401
  ASSERT_TRUE(parse(d, changed));
  // Only the current value differs, yet the description counter moves too, because the comparison
  // covers the raw bytes as a whole.
  EXPECT_EQ(d.desc_version.counter, desc_counter + 2);
  EXPECT_EQ(d.value_version.counter, value_counter + 2);
  EXPECT_EQ(current_of(d), "401");
}

// A property whose description cannot be parsed may be polled again and again; remembering the
// failing bytes keeps it from logging the same line each time.
TEST_F(MtpPropDescTest, UnchangedFailingBytesFailAgainSilently) {
  const Bytes bad = head(0x5007, MTPDATATYPE_UINT16).u16(1).u16(1).u8(5).bytes;
  Desc d(MTPPROTOCOL_Standard, 0x5007);
  EXPECT_FALSE(parse(d, bad));
  const size_t lines = log_.messages().size();
  d.value_stale = d.desc_stale = true;
  EXPECT_FALSE(parse(d, bad));
  EXPECT_EQ(log_.messages().size(), lines);
  // Failed parses are not counted as reads, but the stale flag is cleared all the same, since
  // these bytes have been dealt with.
  EXPECT_EQ(d.num_reads, 0u);
  EXPECT_FALSE(d.value_stale);
}

TEST_F(MtpPropDescTest, ACursorBeyondThePayloadChangesNothing) {
  Container c(Bytes{1, 2, 3});
  Desc d(MTPPROTOCOL_Standard, 0x5007);
  // The payload has 3 bytes, so 4 is already past its end. The call returns before it touches the
  // descriptor, which stays stale, and logs nothing.
  uint64_t cursor = 4;
  EXPECT_FALSE(mtpdevicepropdesc_parse(d, c.buf, cursor));
  EXPECT_TRUE(d.desc_stale);
  EXPECT_TRUE(log_.messages().empty());
}

TEST_F(MtpPropDescTest, ValueReads) {
  Desc d(MTPPROTOCOL_Standard, 0x5007);
  ASSERT_TRUE(parse(d, head(0x5007, MTPDATATYPE_UINT16).u16(280).u16(400).bytes));
  const int64_t value_counter = d.value_version.counter;
  const int64_t desc_counter = d.desc_version.counter;

  Container same(Writer().u16(400).bytes);
  uint64_t cursor = 0;
  d.value_stale = true;
  // The value equals the current 400: the flag is cleared, but the counter stays and the stored
  // description bytes are kept, as they still match.
  ASSERT_TRUE(mtpdevicepropdesc_read_value(d, same.buf, cursor));
  EXPECT_FALSE(d.value_stale);
  EXPECT_EQ(d.value_version.counter, value_counter);
  EXPECT_TRUE(buffer_has_data(d.raw_bytes));

  Container other(Writer().u16(560).bytes);
  cursor = 0;
  ASSERT_TRUE(mtpdevicepropdesc_read_value(d, other.buf, cursor));
  EXPECT_EQ(current_of(d), "560");
  EXPECT_EQ(d.value_version.counter, value_counter + 1);
  EXPECT_EQ(d.desc_version.counter, desc_counter);
  // If the old bytes stayed, the earlier description arriving again would compare as unchanged,
  // and the current value would remain 560 although that description says 400.
  EXPECT_FALSE(buffer_has_data(d.raw_bytes));  // the next description is parsed in full
  // One full parse and two successful value reads.
  EXPECT_EQ(d.num_reads, 3u);

  // One byte is too short for a UINT16. The failed read leaves the flag set, so the value is still
  // due for another read.
  Container empty(Bytes{0x01});
  cursor = 0;
  d.value_stale = true;
  EXPECT_FALSE(mtpdevicepropdesc_read_value(d, empty.buf, cursor));
  EXPECT_TRUE(d.value_stale);
  EXPECT_EQ(current_of(d), "560");
}

TEST_F(MtpPropDescTest, ArrayValueReadFailureKeepsTheOldValue) {
  Desc d(MTPPROTOCOL_Standard, 0xD406);
  ASSERT_TRUE(parse(d, head(0xD406, MTPDATATYPE_AUINT8).u32(1).u8(1).u32(2).u8(7).u8(8).bytes));
  EXPECT_EQ(current_of(d), "7, 8, ");
  // Announces three elements and supplies one. The 9 that could be read must not replace or mix
  // with the 7 and 8 already held.
  Container partial(Writer().u32(3).u8(9).bytes);
  uint64_t cursor = 0;
  EXPECT_FALSE(mtpdevicepropdesc_read_value(d, partial.buf, cursor));
  EXPECT_EQ(current_of(d), "7, 8, ");
}

TEST_F(MtpPropDescTest, AwaitedValues) {
  Desc d(MTPPROTOCOL_Standard, 0x5007);
  ASSERT_TRUE(parse(d, head(0x5007, MTPDATATYPE_UINT16).u16(280).u16(400).bytes));
  EXPECT_EQ(mtpdevicepropdesc_check_pending(d), MTPPENDING_None);

  mtpvalue_t written;
  mtpvalue_init(written);
  // The type must match the property's datatype, since the awaited value is compared with
  // current_value, and it selects which member of `as` counts.
  mtpvalue_set_type(written, MTPDATATYPE_UINT16);
  written.as.u16 = 560;
  mtpdevicepropdesc_set_pending(d, written);
  d.value_stale = false;
  EXPECT_EQ(mtpdevicepropdesc_check_pending(d), MTPPENDING_Waiting);
  // Waiting marks the value stale again, so it keeps being requested until it matches or the limit
  // passes.
  EXPECT_TRUE(d.value_stale);

  d.current_value.as.u16 = 560;  // the camera reports it
  EXPECT_EQ(mtpdevicepropdesc_check_pending(d), MTPPENDING_None);
  EXPECT_FALSE(d.value_pending);

  // A camera that never applies the value: once the limit has passed.
  mtpdevicepropdesc_set_pending(d, written);
  // Moves the value away from the awaited 560, which would otherwise count as applied.
  d.current_value.as.u16 = 400;
  // Restarting the timer with a limit of 0 ms brings on the expiry without making the test sleep.
  timer_start(d.pending_timer, 0, TIMEUNIT_Milliseconds);
  EXPECT_EQ(mtpdevicepropdesc_check_pending(d), MTPPENDING_Expired);
  EXPECT_FALSE(d.value_pending);
  // Expiry is reported once; that check also drops the awaited value, so the next one finds
  // nothing pending.
  EXPECT_EQ(mtpdevicepropdesc_check_pending(d), MTPPENDING_None);
  mtpvalue_free(written);
}

// The old contents stay usable: is_valid is kept while both flags ask for a new read. Both
// counters move although no bytes came in, so code that compares them notices the change.
TEST_F(MtpPropDescTest, InvalidateMarksEverythingStale) {
  Desc d(MTPPROTOCOL_Standard, 0x5007);
  ASSERT_TRUE(parse(d, head(0x5007, MTPDATATYPE_UINT16).u16(280).u16(400).bytes));
  const int64_t value_counter = d.value_version.counter;
  const int64_t desc_counter = d.desc_version.counter;
  mtpdevicepropdesc_invalidate(d);
  EXPECT_TRUE(d.value_stale);
  EXPECT_TRUE(d.desc_stale);
  EXPECT_TRUE(d.is_valid);
  EXPECT_EQ(d.desc_version.counter, desc_counter + 1);
  EXPECT_EQ(d.value_version.counter, value_counter + 1);
}

TEST_F(MtpPropDescTest, TextForm) {
  Desc d(MTPPROTOCOL_Canon, 0xD101);
  ASSERT_TRUE(parse(d, head(0xD101, MTPDATATYPE_UINT16).u16(32).u16(40).u8(2).u16(2).u16(32).u16(40).bytes));
  String s;
  mtpdevicepropdesc_print(d, s, 2);
  EXPECT_STREQ(s.c_str(),
               "\n  Property:  Canon_Aperture"
               "\n  Data type: UINT16"
               "\n  Get/Set:   1"
               "\n  Default:   32"
               "\n  Current:   40"
               "\n  Form flag: Enumeration"
               "\n  Data set:  32, 40, ");
  // With no form there is no "Data set" line at all, and an indent of 0 puts the labels right
  // after the line break.
  Desc n(MTPPROTOCOL_Standard, 0x5007);
  ASSERT_TRUE(parse(n, head(0x5007, MTPDATATYPE_UINT16, 0).u16(1).u16(2).u8(0).bytes));
  String t;
  mtpdevicepropdesc_print(n, t, 0);
  EXPECT_STREQ(t.c_str(),
               "\nProperty:  FNumber\nData type: UINT16\nGet/Set:   0\nDefault:   1\nCurrent:   2"
               "\nForm flag: None");
}

}  // namespace

// The bulk property dataset of Sony Alpha bodies: every entry bounded by the
// payload, unknown codes passed over exactly, malformed entries ending the
// loop while the steps after it still run, and the descriptor rules of the
// protocol versions.
#include "ob/mtp/mtp_context.h"
#include "sony_fixture.h"

using namespace sony_test;

namespace {

class SonyProperties : public SonyFixture {};

mtpdevicepropdesc_t* find(mtpdevice_t& dev, uint16_t code) { return mtpdevice_find_property(dev, code); }

TEST_F(SonyProperties, ConnectFillsTheTableFromTheBulkDatasetEvenAfterAPcModeError) {
  ob_test::SonyOptions o;
  o.pc_mode_error = true;
  use(o);
  ob_test::LogCapture log;
  connect();
  EXPECT_EQ(dev.sony.protocol_version, 300);
  EXPECT_EQ(dev.minor_errors, 0);
  EXPECT_EQ(dev.fatal_errors, 0);
  EXPECT_EQ(log.count_containing("failed to execute PTP"), 0u);
  mtpdevicepropdesc_t* iso = find(dev, MTPSONY_PROP_ISO);
  ASSERT_NE(iso, nullptr);
  EXPECT_TRUE(iso->is_valid);
  EXPECT_EQ(mtpvalue_get_uint(iso->current_value), 100u);
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ISO).value), "100");
  EXPECT_EQ(dev.hooks.read_devicepropdesc, mtpsony_read_devicepropdesc);
}

// An unknown code first, then an entry whose count runs past the payload.
TEST_F(SonyProperties, UnknownCodeIsSkippedExactlyAndLaterEntriesStillApply) {
  connect();
  cam->property(MTPSONY_PROP_ISO)->current = 400;
  state->leading_entries.push_back(ob_test::sony_entry(0xD2FF, MTPDATATYPE_UINT16, 1, 1, 7, {7, 8, 9}, 300));
  poll();
  EXPECT_EQ(mtpvalue_get_uint(find(dev, MTPSONY_PROP_ISO)->current_value), 400u);
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ISO).value), "400");
}

TEST_F(SonyProperties, MalformedEntryEndsTheLoopAndZoomPositionStillUpdates) {
  connect();
  cam->property(MTPSONY_PROP_ZoomInfo)->current = 0x7F00003C;  // 60 with upper bits set
  cam->property(MTPSONY_PROP_ISO)->current = 800;
  // A last entry that announces 1000 values but holds two.
  std::vector<uint8_t> bad = ob_test::sony_entry(MTPSONY_PROP_ISO, MTPDATATYPE_UINT32, 1, 1, 100, {100, 200}, 300);
  bad[13] = 0xE8;
  bad[14] = 0x03;
  state->extra_entries.push_back(bad);
  ob_test::LogCapture log;
  poll();
  EXPECT_EQ(dev.camera.powerzoom.position, 60);
  // The good ISO entry before it applied; the bad one leaves it unsupported.
  EXPECT_FALSE(find(dev, MTPSONY_PROP_ISO)->is_valid);
  EXPECT_TRUE((log.count_containing("failed to extract PTP propertyinfo: dataset") > 0));
}

// Bytes after an entry whose form cannot be read are never taken as entries:
// here they would read as a FocusResult of 6 (focused).
TEST_F(SonyProperties, BytesAfterAMalformedEntryAreNotParsedOutOfStep) {
  connect();
  std::vector<uint8_t> bad = ob_test::sony_entry(MTPSONY_PROP_ISO, MTPDATATYPE_UINT32, 1, 1, 100, {}, 300);
  bad.back() = 9;  // no such form
  const std::vector<uint8_t> hidden = ob_test::sony_entry(MTPSONY_PROP_FocusResult, MTPDATATYPE_UINT16, 0, 1, 6, {}, 300);
  bad.insert(bad.end(), hidden.begin(), hidden.end());
  state->leading_entries.push_back(bad);
  poll();
  EXPECT_EQ(mtpvalue_get_int(find(dev, MTPSONY_PROP_FocusResult)->current_value), 1);
  EXPECT_FALSE(find(dev, MTPSONY_PROP_ISO)->is_valid);
}

TEST_F(SonyProperties, UnchangedDatasetLogsNothingAndRaisesNoStamp) {
  connect();
  mtpdevicepropdesc_t* iso = find(dev, MTPSONY_PROP_ISO);
  const uint64_t stamp = iso->value_version.counter.load();
  ob_test::LogCapture log;
  poll(2);
  EXPECT_EQ(iso->value_version.counter.load(), stamp);
  EXPECT_FALSE((log.count_containing("PTP property value: SonyAlpha_ISO") > 0));
  cam->property(MTPSONY_PROP_ISO)->current = 200;
  poll();
  EXPECT_NE(iso->value_version.counter.load(), stamp);
  EXPECT_TRUE((log.count_containing("PTP property value: SonyAlpha_ISO - 200") > 0));
}

// Descriptor rules by protocol version, on single entries.
struct RuleCase {
  const char* name;
  uint16_t version;
  uint16_t code;
  uint8_t getset, status;
  int64_t current;
  std::vector<int64_t> first, second;
  uint8_t want_getset;
  std::vector<int64_t> want_values;
};

TEST_F(SonyProperties, VersionRules) {
  const RuleCase cases[] = {
      {"300 program read-only", 300, 0x500E, 1, 1, 2, {1, 2}, {1, 2}, 0, {1, 2}},
      {"200 iso forced writable, current only", 200, 0xD21E, 0, 0, 400, {100, 400, 800}, {}, 1, {400}},
      {"300 second list replaces first", 300, 0xD203, 1, 1, 1, {1, 2}, {3}, 1, {3, 1}},
      {"300 status 0 read-only", 300, 0xD203, 1, 0, 3, {1, 2}, {3}, 0, {3}},
      {"200 top bit writable", 200, 0xD203, 0x81, 0, 1, {1, 2}, {}, 1, {1, 2}},
      {"still capture modes filtered", 300, 0x5013, 1, 1, 1, {1, 0x7777, 2}, {1, 0x7777, 2}, 1, {1, 2}},
  };

  for (const RuleCase& c : cases) {
    mtpbuffer_t b;
    mtpbuffer_init(b);
    mtpbuffer_reset(b);
    const uint16_t type = c.code == 0xD21E ? MTPDATATYPE_UINT32 : c.code == 0xD203 ? MTPDATATYPE_UINT8 : MTPDATATYPE_UINT16;
    std::vector<uint8_t> e = ob_test::sony_entry(c.code, type, c.getset, c.status, c.current, c.first, c.version, c.second);
    for (uint8_t byte : e) mtpbuffer_write_uint8(b, byte);
    mtpdevicepropdesc_t desc;
    mtpdevicepropdesc_init(desc);
    mtpdevicepropdesc_set_code(desc, MTPPROTOCOL_SonyAlpha, c.code);
    uint64_t cursor = 0, length = 0;
    ASSERT_TRUE(mtpsony_devicepropdesc_measure(b, 0, c.version, &length)) << c.name;
    EXPECT_EQ(length, e.size()) << c.name;
    ASSERT_TRUE(mtpsony_devicepropdesc_read(desc, c.version, b, cursor)) << c.name;
    EXPECT_EQ(cursor, e.size()) << c.name;
    EXPECT_EQ(desc.getset, c.want_getset) << c.name;
    std::vector<int64_t> got;
    for (uint64_t i = 0; i < mtpvalue_array_size(desc.dataset.values); ++i)
      got.push_back(int64_t(mtpvalue_array_get_uint64(desc.dataset.values, i)));
    EXPECT_EQ(got, c.want_values) << c.name;
    mtpdevicepropdesc_free(desc);
    mtpbuffer_free(b);
  }
}

TEST_F(SonyProperties, MeasureRejectsEveryTruncation) {
  const std::vector<uint8_t> e = ob_test::sony_entry(0xD21E, MTPDATATYPE_UINT32, 1, 1, 100, {100, 200, 400}, 300);

  for (size_t cut = 0; cut < e.size(); ++cut) {
    mtpbuffer_t b;
    mtpbuffer_init(b);
    mtpbuffer_reset(b);
    for (size_t i = 0; i < cut; ++i) mtpbuffer_write_uint8(b, e[i]);
    uint64_t length = 0;
    EXPECT_FALSE(mtpsony_devicepropdesc_measure(b, 0, 300, &length)) << cut;
    mtpbuffer_free(b);
  }
}

}  // namespace

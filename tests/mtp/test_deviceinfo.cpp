// DeviceInfo: parsing with trimmed and normalised texts, datasets that end
// early, supported-code queries and overrides, the once-per-kind log and the
// cache's one-thread rule.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "mtp_test_util.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_deviceinfo.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

using mtp_test::Bytes;
using mtp_test::Container;
using mtp_test::Writer;

namespace {

// Takes PTP DeviceInfo datasets from bytes to parsed records, queries, log lines and printed text.
// device_info() builds the bytes, parse() wraps them in a container and reads them into an Info,
// which ties the record's setup and release to its scope. That scope matters for the log tests:
// the kinds already logged are remembered while records live, so records meant to share a kind
// must exist together. Those tests also need Info messages of the camera category, which the
// fixture turns on.
struct Info : mtpdeviceinfo_t {
  Info() { mtpdeviceinfo_init(*this); }
  // Releasing the last record also ends the memory of logged kinds, so where an Info goes out of
  // scope decides what is logged next.
  ~Info() { mtpdeviceinfo_free(*this); }
};

// Writes the fields in the order the parser reads them. Some texts carry spaces at their ends so
// that trimming is exercised even by tests that do not ask for it.
Bytes device_info(const std::string& model, const std::string& serial,
                  const std::string& manufacturer = " Canon Inc. ") {
  Writer w;
  w.u16(100).u32(11).u16(200).str("microsoft.com: 1.0; canon.com: 1.0").u16(0);
  w.u16_array({0x1001, 0x1002, 0x9116}).u16_array({0x4002, 0xC101}).u16_array({0x5001, 0xD101});
  w.u16_array({0x3801, 0xB108}).u16_array({0x3801});
  w.str(manufacturer).str(model).str("3-1.6.0 ").str(serial);
  w.u32(0xDEADBEEF);  // trailing bytes are ignored
  return w.bytes;
}

// The container is gone when this returns, so what the tests read from the record afterwards, raw
// bytes included, has to be the record's own copy.
bool parse(Info& info, const Bytes& bytes) {
  Container c(bytes);
  uint64_t cursor = 0;
  return mtpdeviceinfo_parse(info, c.buf, cursor);
}

class MtpDeviceInfoTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    // The tests compare messages of this level and category, so they must reach the capture.
    log_set_enabled(LOGLEVEL_Info, LOGCATEGORY_Camera, true);
  }
  ob_test::LogCapture log_;
};

TEST_F(MtpDeviceInfoTest, ParsesEveryFieldAndNormalisesTheTexts) {
  Info info;
  const Bytes bytes = device_info(" Canon EOS R5\t", " 000123 ");
  ASSERT_TRUE(parse(info, bytes));
  EXPECT_EQ(info.standard_version, 100);
  EXPECT_EQ(info.extension_id, 11u);
  EXPECT_EQ(info.mtp_version, 200);
  EXPECT_EQ(mtp_test::str(info.extensions), "microsoft.com: 1.0; canon.com: 1.0");
  EXPECT_EQ(array_size(info.supported_operations), 3u);
  EXPECT_EQ(array_size(info.playback_formats), 1u);
  EXPECT_EQ(mtp_test::str(info.manufacturer), "Canon Inc.");
  EXPECT_EQ(mtp_test::str(info.model), "Canon EOS R5");
  EXPECT_EQ(mtp_test::str(info.device_version), "3-1.6.0");
  // Both the outer spaces and the leading zeros are removed.
  EXPECT_EQ(mtp_test::str(info.serial_number), "123");
  // The offsets frame the serial number's STR: count byte and 9 units.
  EXPECT_EQ(info.serial_end - info.serial_begin, 1u + 2u * 9u);
  // The count in the raw bytes still covers the text as sent: 8 characters with spaces and zeros,
  // plus the NUL.
  EXPECT_EQ(bytes[info.serial_begin], 9);
  // The 4 trailing bytes lie behind the serial number and belong to no field.
  EXPECT_EQ(info.serial_end, bytes.size() - 4);
  // The raw copy keeps the whole payload, unread trailing bytes included, and without the trimming
  // done to the texts.
  ASSERT_EQ(buffer_num_bytes(info.raw_bytes), bytes.size());
  EXPECT_EQ(Bytes(info.raw_bytes.data, info.raw_bytes.data + bytes.size()), bytes);

  Info zeros;
  // A serial number made of zeros keeps one of them instead of becoming empty.
  ASSERT_TRUE(parse(zeros, device_info("X", "0000")));
  EXPECT_EQ(mtp_test::str(zeros.serial_number), "0");
}

TEST_F(MtpDeviceInfoTest, ADatasetThatEndsEarlyNamesTheMissingField) {
  const Bytes full = device_info("Canon EOS R5", "123");
  // Where each field starts, in wire order.
  Writer w;
  // Each offset is noted just before its field is written, so it is the length of the data in
  // front of that field. The names must match those the parser logs.
  std::vector<std::pair<size_t, const char*>> starts;
  starts.push_back({w.bytes.size(), "standard_version"});
  w.u16(100);
  starts.push_back({w.bytes.size(), "extension_id"});
  w.u32(11);
  starts.push_back({w.bytes.size(), "mtp_version"});
  w.u16(200);
  starts.push_back({w.bytes.size(), "extensions"});
  w.str("microsoft.com: 1.0; canon.com: 1.0");
  starts.push_back({w.bytes.size(), "functional_mode"});
  w.u16(0);
  starts.push_back({w.bytes.size(), "supported_operations"});
  w.u16_array({0x1001, 0x1002, 0x9116});
  starts.push_back({w.bytes.size(), "supported_events"});
  w.u16_array({0x4002, 0xC101});
  starts.push_back({w.bytes.size(), "supported_properties"});
  w.u16_array({0x5001, 0xD101});
  starts.push_back({w.bytes.size(), "capture_formats"});
  w.u16_array({0x3801, 0xB108});
  starts.push_back({w.bytes.size(), "playback_formats"});
  w.u16_array({0x3801});
  starts.push_back({w.bytes.size(), "manufacturer"});
  w.str(" Canon Inc. ");
  starts.push_back({w.bytes.size(), "model"});
  w.str("Canon EOS R5");
  starts.push_back({w.bytes.size(), "device_version"});
  w.str("3-1.6.0 ");
  starts.push_back({w.bytes.size(), "serial_number"});
  // Ties the offsets to the real dataset: if device_info() changes and this list does not, the
  // test stops here instead of cutting at the wrong places.
  ASSERT_EQ(Bytes(full.begin(), full.begin() + w.bytes.size()), w.bytes);

  Info info;
  // A complete parse comes first, so that the failed ones below have an earlier dataset to leave
  // untouched.
  ASSERT_TRUE(parse(info, full));
  for (const auto& [start, field] : starts) {
    // Cut one byte into the field (or right at its start).
    for (size_t cut : {start, start + 1}) {
      // Without this, a message from an earlier cut could satisfy the check.
      log_.clear();
      EXPECT_FALSE(parse(info, Bytes(full.begin(), full.begin() + cut))) << field;
      EXPECT_TRUE(log_.has(std::string("failed to extract PTP DeviceInfo: ") + field)) << field;
      // The previous dataset stays.
      EXPECT_EQ(buffer_num_bytes(info.raw_bytes), full.size()) << field;
    }
  }
}

TEST_F(MtpDeviceInfoTest, SupportedCodesAndOverrides) {
  Info info;
  ASSERT_TRUE(parse(info, device_info("Canon EOS R5", "1")));
  EXPECT_TRUE(mtpdeviceinfo_supports_operation(info, 0x9116));
  EXPECT_FALSE(mtpdeviceinfo_supports_operation(info, 0x9117));
  EXPECT_TRUE(mtpdeviceinfo_supports_event(info, 0xC101));
  EXPECT_TRUE(mtpdeviceinfo_supports_property(info, 0xD101));

  mtpdeviceinfo_override_operation(info, MTPPROTOCOL_Canon, 0x9116, true);
  // Overriding a code that is already listed must not add it a second time.
  EXPECT_EQ(array_size(info.supported_operations), 3u);
  // The protocol passed along gives the code its name in the message; the parsed list itself holds
  // bare numbers.
  EXPECT_TRUE(log_.has("overriding Canon_GetEvent to: supported"));
  mtpdeviceinfo_override_operation(info, MTPPROTOCOL_Canon, 0x9116, false);
  EXPECT_FALSE(mtpdeviceinfo_supports_operation(info, 0x9116));
  // This code was not in the dataset, so the override has to add it.
  mtpdeviceinfo_override_operation(info, MTPPROTOCOL_Canon, 0x9117, true);
  EXPECT_TRUE(mtpdeviceinfo_supports_operation(info, 0x9117));
  mtpdeviceinfo_override_property(info, MTPPROTOCOL_Canon, 0xD102, true);
  EXPECT_TRUE(mtpdeviceinfo_supports_property(info, 0xD102));
  EXPECT_TRUE(log_.has("overriding Canon_ShutterSpeed to: supported"));
  mtpdeviceinfo_override_property(info, MTPPROTOCOL_Canon, 0x5001, false);
  EXPECT_FALSE(mtpdeviceinfo_supports_property(info, 0x5001));

  // Object properties are listed per capture format.
  array_t<uint16_t> props;
  array_init(props);
  array_push(props, uint16_t(0xDC41));
  // Entries run parallel to the capture formats: this one, entry 0, belongs to 0x3801. The second
  // format, 0xB108, has no entry, and 0x3000 is not a capture format at all, so both must answer
  // false.
  array_push(info.object_properties, props);
  EXPECT_TRUE(mtpdeviceinfo_supports_object_property(info, 0x3801, 0xDC41));
  EXPECT_FALSE(mtpdeviceinfo_supports_object_property(info, 0x3801, 0xDC42));
  EXPECT_FALSE(mtpdeviceinfo_supports_object_property(info, 0xB108, 0xDC41));  // no entry 1
  EXPECT_FALSE(mtpdeviceinfo_supports_object_property(info, 0x3000, 0xDC41));
}

TEST_F(MtpDeviceInfoTest, EachKindIsLoggedInFullOnce) {
  // All three stay alive to the end, which keeps the kinds logged so far in memory.
  Info a, b, c;
  ASSERT_TRUE(parse(a, device_info("Canon EOS R5", "111")));
  ASSERT_TRUE(parse(b, device_info("Canon EOS R5", "222")));
  ASSERT_TRUE(parse(c, device_info("Canon EOS R5", "3333")));  // another length: another kind

  // Model and serial length decide the kind here: "111" and "222" share type 0, while "3333" gets
  // type 1. The first record of a kind is logged in full, and later ones get a single line that
  // points back to it.
  mtpdeviceinfo_log(a, MTPPROTOCOL_Canon);
  mtpdeviceinfo_log(b, MTPPROTOCOL_Canon);
  mtpdeviceinfo_log(c, MTPPROTOCOL_Canon);
  // Another kind logged in between does not make the first one forgotten.
  mtpdeviceinfo_log(b, MTPPROTOCOL_Canon);
  const auto messages = log_.messages();
  ASSERT_EQ(messages.size(), 4u);
  // rfind with position 0 matches at the start alone, so this checks how the message begins.
  EXPECT_EQ(messages[0].rfind("PTP device info: Canon EOS R5 (type 0)\n", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find("\n  9116 - Canon_GetEvent"), std::string::npos);
  EXPECT_NE(messages[0].find("\nSerial Number:           111"), std::string::npos);
  EXPECT_EQ(messages[1], "PTP device info: serial number 222, see previous Canon EOS R5 (type 0)");
  EXPECT_EQ(messages[2].rfind("PTP device info: Canon EOS R5 (type 1)\n", 0), 0u) << messages[2];
  EXPECT_EQ(messages[3], "PTP device info: serial number 222, see previous Canon EOS R5 (type 0)");
}

TEST_F(MtpDeviceInfoTest, TheCacheStartsAgainAfterTheLastRecord) {
  {
    // The inner scope releases the one live record before the next is made.
    Info a;
    ASSERT_TRUE(parse(a, device_info("Canon EOS R5", "111")));
    mtpdeviceinfo_log(a, MTPPROTOCOL_Canon);
  }
  Info b;
  ASSERT_TRUE(parse(b, device_info("Canon EOS R5", "222")));
  mtpdeviceinfo_log(b, MTPPROTOCOL_Canon);
  // Two full headings mean the second record did not find the first. The short form reads "serial
  // number 222, see previous" and does not contain this text.
  EXPECT_EQ(log_.count_containing("PTP device info: Canon EOS R5 (type 0)"), 2u);
}

TEST_F(MtpDeviceInfoTest, TheCacheBelongsToOneThread) {
  // Held across the other thread's run, so that the cache is in use by this thread when the second
  // record appears.
  Info mine;
  std::thread other([] {
    // The new thread attaches to the context before it makes its record.
    context_attach();
    Info theirs;
    context_detach();
  });
  // The other thread must be done before its assertion is looked for.
  other.join();
  EXPECT_TRUE(log_.has_assert("on_cache_thread()"));
}

TEST_F(MtpDeviceInfoTest, TextForm) {
  Info info;
  ASSERT_TRUE(parse(info, device_info("Canon EOS R5", "123")));
  array_t<uint16_t> props;
  array_init(props);
  array_push(props, uint16_t(0xDC41));
  // Entry 0 goes with the first capture format, which is why the last section of the text is
  // headed EXIF_JPEG; the second format has no entry and gets no section.
  array_push(info.object_properties, props);
  String s;
  mtpdeviceinfo_print(info, MTPPROTOCOL_Canon, s, 0);
  // The whole text is compared, so spacing and line order count. Each line begins with its line
  // break, codes are four hex digits followed by their name under the given protocol, and the
  // plain numbers are decimal.
  EXPECT_STREQ(s.c_str(),
               "\nStandard Version:        100"
               "\nPTP Vendor Extension ID: 11"
               "\nPTP Version:             200"
               "\nPTP Extensions:          microsoft.com: 1.0; canon.com: 1.0"
               "\nFunctional Mode:         0"
               "\nOperations Supported:"
               "\n  1001 - GetDeviceInfo"
               "\n  1002 - OpenSession"
               "\n  9116 - Canon_GetEvent"
               "\nEvents Supported:"
               "\n  4002 - ObjectAdded"
               "\n  C101 - Canon_RequestGetEvent"
               "\nDevice Properties Supported:"
               "\n  5001 - BatteryLevel"
               "\n  D101 - Canon_Aperture"
               "\nCapture Formats:"
               "\n  3801 - EXIF_JPEG"
               "\n  B108 - Canon_CR3"
               "\nPlayback Formats:"
               "\n  3801 - EXIF_JPEG"
               "\nManufacturer:            Canon Inc."
               "\nModel:                   Canon EOS R5"
               "\nDevice Version:          3-1.6.0"
               "\nSerial Number:           123"
               "\nObject Properties Supported for: EXIF_JPEG"
               "\n  DC41 - PersistentUniqueObjectIdentifier");
}

}  // namespace

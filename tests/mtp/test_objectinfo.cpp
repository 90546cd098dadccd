// ObjectInfo: parsing, optional dates, datasets that end early, persistent ids
// and the text form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mtp_test_util.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_objectinfo.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

using mtp_test::Bytes;
using mtp_test::Container;
using mtp_test::Writer;

namespace {

// Checks ObjectInfo parsing against datasets built field by field. object_info() writes the
// mandatory part with known values, the tests append optional strings, cut the bytes short or
// patch them, and parse() runs the result through a temporary container into an Info. Info ties
// init and free to its scope, so a test that stops at a failed assertion still releases its
// strings. Several tests parse twice into one Info to show that the second result replaces the
// first.
struct Info : mtpobjectinfo_t {
  Info() { mtpobjectinfo_init(*this); }
  ~Info() { mtpobjectinfo_free(*this); }
};

// The fixed part up to the file name; `ends` notes where each field starts.
Writer object_info(std::vector<std::pair<size_t, const char*>>* starts = nullptr) {
  Writer w;
  // Runs before the write on the same line, so the recorded size is the offset of the field's
  // first byte: storage_id is at 0, format at 4, protection at 6 and filename at 52.
  auto field = [&](const char* name) {
    if (starts) starts->push_back({w.bytes.size(), name});
  };
  field("storage_id"), w.u32(0x00010001);
  field("format"), w.u16(0xB108);
  field("protection"), w.u16(0x8002);
  field("num_bytes"), w.u32(24000000);
  field("thumb_format"), w.u16(0x3801);
  field("thumb_num_bytes"), w.u32(16000);
  field("thumb_width"), w.u32(160);
  field("thumb_height"), w.u32(120);
  field("width"), w.u32(8192);
  field("height"), w.u32(5464);
  field("depth"), w.u32(24);
  field("parent_object"), w.u32(0x90000000);
  field("association_type"), w.u16(0);
  field("association_desc"), w.u32(0);
  field("seq_num"), w.u32(0);
  field("filename"), w.str("IMG_0001.CR3");
  return w;
}

// Uses the fixed handle 42, which ParsesEveryField looks for. The container is gone when this
// returns, so the checks that follow would expose an Info that still depended on its bytes.
bool parse(Info& info, const Bytes& bytes, uint8_t protocol = MTPPROTOCOL_Canon) {
  Container c(bytes);
  uint64_t cursor = 0;
  return mtpobjectinfo_parse(info, protocol, 42, c.buf, cursor);
}

class MtpObjectInfoTest : public ob_test::ContextFixture {
 protected:
  ob_test::LogCapture log_;
};

TEST_F(MtpObjectInfoTest, ParsesEveryField) {
  Info info;
  // The second date has a fraction, which must not disturb the whole seconds: 000102.5 still gives
  // second 2.
  ASSERT_TRUE(parse(info, object_info().str("20240131T235959").str("20240201T000102.5").str("kw").bytes));
  EXPECT_TRUE(mtpobjectinfo_is_valid(info));
  EXPECT_EQ(info.handle, 42u);
  EXPECT_EQ(info.protocol, MTPPROTOCOL_Canon);
  EXPECT_EQ(info.storage_id, 0x00010001u);
  EXPECT_EQ(info.format, 0xB108);
  EXPECT_EQ(info.protection, 0x8002);
  EXPECT_EQ(info.num_bytes, 24000000u);
  EXPECT_EQ(info.thumb_format, 0x3801);
  EXPECT_EQ(info.width, 8192u);
  EXPECT_EQ(info.height, 5464u);
  EXPECT_EQ(info.parent_object, 0x90000000u);
  EXPECT_EQ(mtp_test::str(info.filename), "IMG_0001.CR3");
  EXPECT_EQ(info.date_created.year, 2024);
  EXPECT_EQ(info.date_created.second, 59);
  EXPECT_EQ(info.date_modified.month, 2);
  EXPECT_EQ(info.date_modified.second, 2);
  EXPECT_FALSE(mtpobjectinfo_is_video(info));
}

TEST_F(MtpObjectInfoTest, DatesAreOptional) {
  Info info;
  ASSERT_TRUE(parse(info, object_info().str("20240131T235959").bytes));
  // Parsing into the same Info without dates must clear the creation date set by the line before,
  // not keep it.
  ASSERT_TRUE(parse(info, object_info().bytes));
  EXPECT_FALSE(datetime_is_set(info.date_created));
  EXPECT_FALSE(datetime_is_set(info.date_modified));
  // Text that is not a date counts as no date: the parse succeeds, the field stays unset and
  // nothing is logged.
  ASSERT_TRUE(parse(info, object_info().str("yesterday").str("").bytes));
  EXPECT_FALSE(datetime_is_set(info.date_created));
  EXPECT_TRUE(log_.messages().empty());
}

TEST_F(MtpObjectInfoTest, ADatasetThatEndsEarlyNamesTheMissingField) {
  std::vector<std::pair<size_t, const char*>> starts;
  const Bytes full = object_info(&starts).bytes;
  for (const auto& [start, field] : starts) {
    log_.clear();
    Info info;
    // Keeps one byte of the field under test, and as all fields here need at least two, that one
    // fails while those before it are complete. For format, at offset 4, five bytes remain; for
    // filename, at 52, the length byte is there but its characters are not.
    EXPECT_FALSE(parse(info, Bytes(full.begin(), full.begin() + start + 1))) << field;
    EXPECT_TRUE(log_.has(std::string("failed to extract PTP objectinfo: ") + field)) << field;
  }
}

TEST_F(MtpObjectInfoTest, PersistentIdIsWrittenMostSignificantByteFirst) {
  Bytes id;
  // Gives the bytes 00, 11, 22 up to FF, so the expected text shows the order directly: the last
  // byte in the payload is printed first.
  for (int i = 0; i < 16; ++i) id.push_back(uint8_t(i * 0x11));
  Container c(id);
  Info info;
  uint64_t cursor = 0;
  ASSERT_TRUE(mtpobjectinfo_read_persistent_id(info, c.buf, cursor));
  EXPECT_EQ(mtp_test::str(info.persistent_id), "ffeeddccbbaa99887766554433221100");
  EXPECT_EQ(cursor, 16u);

  // One byte short of the 16 needed. The read fails, and the id from the successful read must
  // survive.
  Container shortc(Bytes(15, 1));
  cursor = 0;
  EXPECT_FALSE(mtpobjectinfo_read_persistent_id(info, shortc.buf, cursor));
  EXPECT_TRUE(log_.has("failed to extract PUOID for objectinfo"));
  EXPECT_EQ(mtp_test::str(info.persistent_id), "ffeeddccbbaa99887766554433221100");
}

TEST_F(MtpObjectInfoTest, CopyAndTextForm) {
  Info info;
  ASSERT_TRUE(parse(info, object_info().str("20240131T235959").bytes));
  string_set_cstr(info.persistent_id, "00ff");
  Info copy;
  mtpobjectinfo_copy(copy, info);
  // Changing the source after the copy shows that the copy has its own file name; the text below
  // must still have the old one.
  string_set_cstr(info.filename, "changed");
  String s;
  mtpobjectinfo_print(copy, s, 1);
  // The storage id 0x00010001 is printed in decimal as 65537, the protection in hexadecimal. No
  // modification date was given, so there is no line for it. The indent of 1 is the single space
  // after each line break.
  EXPECT_STREQ(s.c_str(),
               "\n Handle:        42"
               "\n Storage ID:    65537"
               "\n Format:        Canon_CR3"
               "\n Protection:    8002"
               "\n Num bytes:     24000000"
               "\n Width:         8192"
               "\n Height:        5464"
               "\n Filename:      IMG_0001.CR3"
               "\n Date created:  20240131 23:59:59.000"
               "\n Persistent ID: 00ff");
}

TEST_F(MtpObjectInfoTest, VideoFollowsTheProtocol) {
  Writer w = object_info();
  // The format follows the four-byte storage id, low byte first, so bytes 4 and 5 turn 0xB108 into
  // 0xB104.
  w.bytes[4] = 0x04;  // format 0xB104, Canon's MOV
  w.bytes[5] = 0xB1;
  Info info;
  ASSERT_TRUE(parse(info, w.bytes, MTPPROTOCOL_Canon));
  EXPECT_TRUE(mtpobjectinfo_is_video(info));
  // The same bytes are no video here: vendor format codes have a meaning only together with the
  // protocol, which the second parse replaces in the Info.
  ASSERT_TRUE(parse(info, w.bytes, MTPPROTOCOL_Nikon));
  EXPECT_FALSE(mtpobjectinfo_is_video(info));
}

}  // namespace

// Simulated cameras: identification, autofocus and capture timing on the fake
// clock, the photo folder's files chosen by handle, download pacing and latches.
// The photo folder holds small JPEGs written by the test itself.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_config.h"
#include "ob/core/core_file.h"
#include "ob/core/core_string.h"
#include "ob/mtp/mtp_deviceinfo.h"
#include "ob/mtp/mtp_propdesc.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_clock.h"
#include "ob_test/temp_home.h"

namespace {

// The smallest baseline JPEG: one grey 8x8 block (DC and AC tables of one code
// each), with a comment that makes each file's bytes its own.
std::vector<uint8_t> tiny_jpeg(const std::string& comment, size_t pad = 0) {
  // The quantisation segment length 0x43 is 67: two bytes for the length itself, one for the table
  // id and the 64 divisors, all set to 1 on the next line.
  std::vector<uint8_t> j = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  j.insert(j.end(), 64, 1);
  const uint8_t sof[] = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x11, 0x00};
  j.insert(j.end(), sof, sof + sizeof(sof));
  // Both Huffman tables hold a single one-bit code. The length 0x14 is 20: two length bytes, the
  // table id, sixteen code counts (0x01 and then fifteen zeros) and the one symbol.
  for (uint8_t table : {uint8_t(0x00), uint8_t(0x10)}) {
    const uint8_t dht[] = {0xFF, 0xC4, 0x00, 0x14, table, 0x01};
    j.insert(j.end(), dht, dht + sizeof(dht));
    j.insert(j.end(), 15, 0);
    j.push_back(0x00);  // the one symbol: DC category 0, AC end of block
  }
  const std::string text = comment + std::string(pad, ' ');
  // The segment length is a 16-bit field that also counts its own two bytes, so the text is capped
  // to keep n + 2 below 65536. For "a.jpg" without padding n is 5 and the length bytes are 0x00,
  // 0x07.
  const size_t n = std::min<size_t>(text.size(), 65000);
  j.insert(j.end(), {0xFF, 0xFE, uint8_t((n + 2) >> 8), uint8_t(n + 2)});
  j.insert(j.end(), text.begin(), text.begin() + long(n));
  // The scan data is the single byte 0x3F: a 0 bit for the DC code, a 0 bit for the AC end of
  // block, then six 1 bits of padding. FF D9 ends the image.
  const uint8_t sos[] = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x3F, 0xFF, 0xD9};
  j.insert(j.end(), sos, sos + sizeof(sos));
  return j;
}

// Opens one simulated camera per test and drives it by raw operation codes. Replies land in the
// shared buffer data, and each read replaces the previous reply, so a test must take what it needs
// before the next read.
class SimulatedCamera : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home = std::make_unique<ob_test::TempHome>();
    // The fake clock is in place before the transport opens and outlives its closing in TearDown,
    // so the camera's delays run on test time throughout.
    clock = std::make_unique<ob_test::FakeClock>();
    transport_init(tr);
    transportinfo_t info;
    transportinfo_init(info);
    testdriver_make_info(2, info);
    ASSERT_TRUE(transport_open_kind(tr, info));
    transportinfo_free(info);
    mtpbuffer_init(data);
  }
  void TearDown() override {
    set_folder("");
    mtpbuffer_free(data);
    transport_close(tr);
    transport_free(tr);
    ob::TransportContext(false).close();
    clock.reset();
    home.reset();
    ContextFixture::TearDown();
  }
  void set_folder(const std::string& path) {
    Config c;
    c.init(CONFIGKEY_TestPhotoPath);
    string_t s;
    string_init_n(s, path.data(), path.size());
    c.set(s);
    string_free(s);
  }
  // Writes the files into a new photo folder and selects it.
  std::vector<std::vector<uint8_t>> make_folder(const std::vector<std::string>& names, size_t pad = 0) {
    const std::string folder = home->path() + "/photos";
    std::vector<std::vector<uint8_t>> contents;
    string_t f;
    string_init_n(f, folder.data(), folder.size());
    file_mkdir(f);
    string_free(f);
    // The name becomes the JPEG's comment, so files of one folder differ in their bytes and a test
    // can tell which one was delivered. The stream is a temporary: it closes at the end of its
    // statement, so each file is complete before the folder is selected.
    for (const std::string& name : names) {
      contents.push_back(tiny_jpeg(name, pad));
      std::ofstream(folder + "/" + name, std::ios::binary)
          .write(reinterpret_cast<const char*>(contents.back().data()), long(contents.back().size()));
    }
    set_folder(folder);
    // The contents keep the order of names, so tests can index them by position.
    return contents;
  }
  uint16_t execute(uint16_t op, uint8_t protocol = 3) {
    mtpparams_t command, response;
    // Starts at a nonzero value so that the check below proves the call itself sets id to 0.
    uint32_t id = 7;
    const uint16_t rc = transport_execute(protocol, op, command, response, id, &tr);
    EXPECT_EQ(id, 0u);
    return rc;
  }
  // Sends the parameters in the order given and leaves the reply in data. The return value is the
  // response code, 0x2001 on success.
  uint16_t read(uint16_t op, std::initializer_list<uint32_t> params, uint8_t protocol = 3) {
    mtpparams_t command, response;
    for (uint32_t p : params) command.values[command.count++] = p;
    uint32_t id = 7;
    return transport_read(protocol, op, command, response, id, data, &tr);
  }
  std::vector<uint8_t> payload() const {
    const uint8_t* p = mtpbuffer_ptr(data);
    return p ? std::vector<uint8_t>(p, p + mtpbuffer_num_bytes(data)) : std::vector<uint8_t>();
  }
  // Fetches and drains the camera's pending events: a second call returns nothing new. The reply
  // is a 16-bit count followed by that many pairs of a 16-bit code and a 32-bit parameter. A
  // refused read also gives an empty list.
  std::vector<std::pair<uint16_t, uint32_t>> events() {
    std::vector<std::pair<uint16_t, uint32_t>> out;
    if (read(0x90C7, {}) != 0x2001) return out;
    uint64_t cursor = 0;
    uint16_t count = 0;
    mtpbuffer_read_uint16(data, cursor, count);
    for (uint16_t i = 0; i < count; ++i) {
      uint16_t code = 0;
      uint32_t param = 0;
      mtpbuffer_read_uint16(data, cursor, code);
      mtpbuffer_read_uint32(data, cursor, param);
      out.emplace_back(code, param);
    }
    return out;
  }

  std::unique_ptr<ob_test::TempHome> home;
  std::unique_ptr<ob_test::FakeClock> clock;
  transport_t tr;
  mtpbuffer_t data;
};

TEST_F(SimulatedCamera, IdentifiesAsNikonWithItsSerial) {
  ASSERT_EQ(read(0x1001, {}), 0x2001);
  mtpdeviceinfo_t info;
  mtpdeviceinfo_init(info);
  uint64_t cursor = 0;
  ASSERT_TRUE(mtpdeviceinfo_parse(info, data, cursor));
  // This is the operation events() relies on.
  EXPECT_TRUE(mtpdeviceinfo_supports_operation(info, 0x90C7));
  EXPECT_STREQ(string_cstr(info.manufacturer), "Nikon");
  EXPECT_STREQ(string_cstr(info.model), "Z 6 II");
  EXPECT_STREQ(string_cstr(info.serial_number), "TEST_2_2_linux");
  mtpdeviceinfo_free(info);
}

TEST_F(SimulatedCamera, CaptureIsReportedAfterTheCameraIsReady) {
  ASSERT_EQ(execute(0x100E), 0x2001);
  EXPECT_EQ(execute(0x100E), 0x2019);  // busy
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(execute(0x90C8), 0x2019);
  // The capture keeps the camera busy for 200 ms, but passing time alone does not finish it. The
  // 0x90C8 query below completes the capture and queues its two events.
  clock->advance_ms(200);
  EXPECT_TRUE(events().empty());  // the camera is ready only once asked
  EXPECT_EQ(execute(0x90C8), 0x2001);
  const std::vector<std::pair<uint16_t, uint32_t>> want = {{0x4002, 1}, {0x400D, 0}};
  EXPECT_EQ(events(), want);
  EXPECT_TRUE(events().empty());
}

TEST_F(SimulatedCamera, FirstAutofocusTakesLonger) {
  // Each round checks both sides of the limit: still busy at 1999 ms and ready at 2000 ms, then at
  // 49 and 50 ms after the photo has been taken.
  for (int64_t busy_ms : {2000, 50}) {
    ASSERT_EQ(execute(0x90C1), 0x2001);
    EXPECT_EQ(execute(0x90C1), 0x2019);
    clock->advance_ms(busy_ms - 1);
    EXPECT_EQ(execute(0x90C8), 0x2019) << busy_ms;
    clock->advance_ms(1);
    EXPECT_EQ(execute(0x90C8), 0x2001) << busy_ms;
    if (busy_ms == 2000) {  // take a photo so later autofocus is short
      ASSERT_EQ(execute(0x100E), 0x2001);
      clock->advance_ms(200);
      ASSERT_EQ(execute(0x90C8), 0x2001);
      ASSERT_EQ(events().size(), 2u);
    }
  }
  EXPECT_EQ(execute(0x90C1, 0), 0x2002);  // not under the standard protocol
}

TEST_F(SimulatedCamera, HandlesCycleThroughThePhotoFolder) {
  const auto files = make_folder({"a.jpg", "b.jpg", "c.jpg"});
  // The file index is the handle modulo the number of files: with three files, handles 1, 2, 3 and
  // 4 give 1, 2, 0 and 1, so handle 4 delivers b.jpg again.
  const int want[] = {1, 2, 0, 1};
  for (uint32_t handle = 1; handle <= 4; ++handle) {
    ASSERT_EQ(read(0x1009, {handle}), 0x2001);
    EXPECT_EQ(payload(), files[want[handle - 1]]) << handle;
    ASSERT_EQ(read(0x1008, {handle}), 0x2001);
    // In the PTP ObjectInfo dataset the 32-bit object size starts at byte 8 and the file name at
    // byte 52, after the fixed-size fields.
    uint64_t cursor = 8;
    uint32_t size = 0;
    mtpbuffer_read_uint32(data, cursor, size);
    EXPECT_EQ(size, files[want[handle - 1]].size());
    cursor = 52;
    string_t name;
    string_init(name);
    ASSERT_TRUE(mtpbuffer_read_string(data, cursor, name));
    // The reported name comes from the handle, not from the file in the folder: handle 4 is
    // TEST_4.jpg although its bytes are those of b.jpg.
    EXPECT_EQ(std::string(string_cstr(name)), "TEST_" + std::to_string(handle) + ".jpg");
    string_free(name);
  }
  // Both operations take exactly one parameter here; an extra or a missing one is refused.
  EXPECT_EQ(read(0x1009, {1, 2}), 0x2002);
  EXPECT_EQ(read(0x1008, {}), 0x2002);
}

TEST_F(SimulatedCamera, WithoutPhotosACaptureCannotBeDelivered) {
  EXPECT_EQ(read(0x1008, {1}), 0x2002);
  EXPECT_EQ(read(0x1009, {1}), 0x2002);
  set_folder(home->path() + "/missing");
  EXPECT_EQ(read(0x1009, {1}), 0x2002);
}

TEST_F(SimulatedCamera, DownloadIsPacedAtThirtyMebibytesPerSecond) {
  const auto files = make_folder({"big.jpg"}, 60000);
  const int64_t before = clock->slept_ms();
  ASSERT_EQ(read(0x1009, {1}), 0x2001);
  // 30 MiB/s is 31457.28 bytes per millisecond. The padded file is 60152 bytes, which gives 1.9
  // ms, cut to 1; a millisecond either way allows for rounding.
  const int64_t expected = int64_t(double(files[0].size()) / 31457.28);
  EXPECT_GE(clock->slept_ms() - before, expected - 1);
  EXPECT_LE(clock->slept_ms() - before, expected + 1);
}

TEST_F(SimulatedCamera, CancelledLatchTakesNoPhoto) {
  ob::TransportContext context(true);
  ASSERT_TRUE(context.engageLatch(1));
  ASSERT_TRUE(context.cancelLatch(1));
  transport_arm_latch(1, &tr);
  // With a cancelled latch the capture returns 0x0001 instead of 0x2001 or the busy code, and the
  // camera stays idle.
  EXPECT_EQ(execute(0x100E), 0x0001);
  EXPECT_EQ(execute(0x90C8), 0x2001);  // not busy: nothing started
  // The same latch number can be engaged again after a cancel. Once it is released, the armed
  // capture goes ahead.
  ASSERT_TRUE(context.engageLatch(1));
  ASSERT_TRUE(context.releaseLatch(1));
  transport_arm_latch(1, &tr);
  EXPECT_EQ(execute(0x100E), 0x2001);
}

TEST_F(SimulatedCamera, UnknownOperationsFail) {
  // 0x1016 carries data to the camera, so it fails when executed without a data phase, and also
  // below when written without a property code.
  EXPECT_EQ(execute(0x1016), 0x2002);
  EXPECT_EQ(read(0x1014, {}), 0x2002);
  EXPECT_EQ(read(0x1014, {0x5002}), 0x200A) << "a property the camera does not list";
  // The low 16 bits are 0x5007, a property the camera does list. The lookup must use the whole
  // 32-bit parameter, or this would be accepted.
  EXPECT_EQ(read(0x1014, {0x15007}), 0x200A);
  mtpparams_t command, response;
  uint32_t id = 0;
  EXPECT_EQ(transport_write(3, 0x1016, command, response, id, data, &tr), 0x2002);
}

TEST_F(SimulatedCamera, ListsItsPropertiesAndDescribesEachWithItsValues) {
  ASSERT_EQ(read(0x1001, {}), 0x2001);
  mtpdeviceinfo_t info;
  mtpdeviceinfo_init(info);
  uint64_t cursor = 0;
  ASSERT_TRUE(mtpdeviceinfo_parse(info, data, cursor));
  std::vector<uint16_t> listed;
  for (uint16_t code : {0x5007, 0xD100, 0x500F, 0x5010, 0x5004, 0x5003, 0x500E, 0x500B, 0xD161, 0x5013, 0x5005,
                        0xD01E, 0x5001, 0xD101})
    if (mtpdeviceinfo_supports_property(info, code)) listed.push_back(code);
  EXPECT_EQ(listed.size(), 14u);
  for (uint16_t op : {0x1014, 0x1015, 0x1016}) EXPECT_TRUE(mtpdeviceinfo_supports_operation(info, op)) << op;
  mtpdeviceinfo_free(info);

  // Each description parses as the drivers read it: the current value is one
  // of the enumeration, and only battery and mains are read-only.
  for (uint16_t code : listed) {
    ASSERT_EQ(read(0x1014, {code}), 0x2001) << std::hex << code;
    mtpdevicepropdesc_t desc;
    mtpdevicepropdesc_init(desc);
    mtpdevicepropdesc_set_code(desc, 3, code);
    uint64_t at = 0;
    ASSERT_TRUE(mtpdevicepropdesc_parse(desc, data, at)) << std::hex << code;
    // The parser must consume the reply to its last byte, so a stray or missing field shows up
    // here.
    EXPECT_EQ(at, mtpbuffer_num_bytes(data)) << std::hex << code;
    // Form 2 is an enumeration, which the next check needs: it looks for the current value among
    // the listed ones.
    EXPECT_EQ(desc.formflag, 2) << std::hex << code;
    EXPECT_TRUE(mtpvalue_array_find(desc.dataset.values, desc.current_value, nullptr)) << std::hex << code;
    EXPECT_EQ(desc.getset != 0, code != 0x5001 && code != 0xD101) << std::hex << code;
    mtpdevicepropdesc_free(desc);
  }
}

// A PTP string: its length with the terminator, then UTF-16 code units.
std::vector<uint8_t> ptp_string(const std::string& text) {
  // The length counts code units, not bytes: "302" gives 4, then 33 00 30 00 32 00 and the
  // terminator 00 00. Widening each char with a zero byte is right for ASCII text only.
  std::vector<uint8_t> out = {uint8_t(text.size() + 1)};
  for (char c : text) out.insert(out.end(), {uint8_t(c), 0});
  out.insert(out.end(), {0, 0});
  return out;
}

// A property write carries the value's bytes; the camera takes only one of
// the values it lists, and only for a writable property.
TEST_F(SimulatedCamera, PropertyWritesTakeAllowedValuesOnly) {
  // The rows share one camera and run in order, so a refused write is checked against the value an
  // earlier row set. Values are little-endian: aperture 8 is 800 (0x0320), in hundredths; bias
  // -1/3 is -333 (0xFEB3), in thousandths; shutter 1/1000 is 0x000103E8, with 1 in the upper half
  // and 1000 in the lower.
  struct Case {
    const char* what;
    uint16_t code;
    std::vector<uint8_t> bytes;
    uint16_t rc;
    std::vector<uint8_t> after;  // GetDevicePropValue afterwards
  } cases[] = {
      {"aperture 8", 0x5007, {0x20, 0x03}, 0x2001, {0x20, 0x03}},
      {"aperture 7.1 is not listed", 0x5007, {0xC6, 0x02}, 0x201C, {0x20, 0x03}},
      {"aperture short", 0x5007, {0x20}, 0x201C, {0x20, 0x03}},
      {"bias -1/3", 0x5010, {0xB3, 0xFE}, 0x2001, {0xB3, 0xFE}},
      {"shutter 1/1000", 0xD100, {0xE8, 0x03, 0x01, 0x00}, 0x2001, {0xE8, 0x03, 0x01, 0x00}},
      {"image size", 0x5003, ptp_string("3024x2016"), 0x2001, ptp_string("3024x2016")},
      {"image size not offered", 0x5003, ptp_string("302"), 0x201C, ptp_string("3024x2016")},
      {"battery is read-only", 0x5001, {50}, 0x2005, {100}},
      {"unknown property", 0x5002, {1}, 0x200A, {}},
  };
  for (const Case& c : cases) {
    // The same buffer holds the read-back of the previous row, which would otherwise precede the
    // bytes to be written.
    mtpbuffer_reset(data);
    for (uint8_t b : c.bytes) mtpbuffer_write_uint8(data, b);
    mtpparams_t command, response;
    command.values[command.count++] = c.code;
    uint32_t id = 7;
    EXPECT_EQ(transport_write(3, 0x1016, command, response, id, data, &tr), c.rc) << c.what;
    // An empty expectation marks a property the camera does not have, so there is no value to read
    // back.
    if (c.after.empty()) continue;
    ASSERT_EQ(read(0x1015, {c.code}), 0x2001) << c.what;
    EXPECT_EQ(payload(), c.after) << c.what;
  }
}

}  // namespace

// Canon event records: the walk over a GetEvent answer (fillers, bad sizes,
// unknown records), objects and transfer requests (naming, deferral while
// opening, the destination rule), allowed-value lists and the bounds on every
// count a camera sends.
#include <gtest/gtest.h>

#include "canon_fixture.h"
#include "mtp/mtp_test_util.h"
#include "ob_test/log_capture.h"

using namespace canon_test;
using ob_test::CanonBytes;

namespace {

CanonBytes cat(std::initializer_list<CanonBytes> parts) {
  CanonBytes out;
  for (const CanonBytes& p : parts) ob_test::canon_append(out, p);
  return out;
}
CanonBytes u32s(std::initializer_list<uint32_t> v) { return words(v); }

class CanonEventTest : public CanonFixture {
 protected:
  void parse(const CanonBytes& answer) {
    mtp_test::Container c(answer);
    mtpcanon_parse_events(dev, c.buf);
  }
  std::string last_filename() {
    if (array_is_empty(dev.objects_list)) return "";
    return session_test::str((*array_at(dev.objects_list, array_size(dev.objects_list) - 1))->objectinfo.filename);
  }
};

TEST_F(CanonEventTest, WalkSurvivesFillersAndBadSizes) {
  connect_canon();
  ob_test::LogCapture log;
  // Declared size 4: logged, taken as 8; the next record is read as usual.
  parse(cat({ob_test::canon_record_sized(4, 0xC18B, {}), ob_test::canon_camera_status(5), ob_test::canon_filler()}));
  EXPECT_EQ(dev.canon.camera_status, 5u);
  EXPECT_EQ(log.count_containing("Canon event size mismatch: 4 (expected >= 8)"), 1u);
  // A size past the end is cut to what is left (12 bytes here).
  parse(cat({ob_test::canon_camera_status(3), ob_test::canon_record_sized(1000, 0xC18B, u32s({7}))}));
  EXPECT_EQ(dev.canon.camera_status, 7u);
  EXPECT_EQ(log.count_containing("Canon event size mismatch: 1000 (expected <= 12)"), 1u);
  // Records of size 0 each move the walk by 8; a tail of fewer than 8 bytes ends it.
  CanonBytes zeros;
  for (int i = 0; i < 100; ++i) ob_test::canon_append(zeros, ob_test::canon_record_sized(0, 0xC18B, {}));
  ob_test::canon_append(zeros, ob_test::canon_camera_status(9));
  zeros.insert(zeros.end(), {1, 2, 3});
  parse(zeros);
  EXPECT_EQ(dev.canon.camera_status, 9u);
  EXPECT_EQ(log.count_containing("Canon event size mismatch: 0 (expected >= 8)"), 100u);
  // A filler in the middle is skipped: its 8 bytes, whatever its size says.
  parse(cat({ob_test::canon_filler(), ob_test::canon_camera_status(11), ob_test::canon_filler()}));
  EXPECT_EQ(dev.canon.camera_status, 11u);
  parse(cat({ob_test::canon_record_sized(16, 0, {}), ob_test::canon_camera_status(6)}));
  EXPECT_EQ(dev.canon.camera_status, 6u);
}

TEST_F(CanonEventTest, OtherRecordsBecomeSessionEvents) {
  connect_canon();
  array_clear(dev.event_queue);
  parse(cat({ob_test::canon_record(0xC1F1, u32s({21, 22, 23})),
             ob_test::canon_record(0xC1F2, u32s({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))}));
  ASSERT_EQ(array_size(dev.event_queue), 2u);
  EXPECT_EQ(array_at(dev.event_queue, 0)->code, 0xC1F1);
  EXPECT_EQ(array_at(dev.event_queue, 0)->param, 21u);
  EXPECT_EQ(array_at(dev.event_queue, 1)->code, 0xC1F2);
}

TEST_F(CanonEventTest, TransferRequestsAreNamedByFormat) {
  connect_canon();
  struct Case {
    uint16_t format;
    const char* name;
  } cases[] = {{0xB108, "IMG_0000.CR3"}, {0x3801, "IMG_0000.JPG"}, {0xB103, "IMG_0000.CR2"}, {0xB104, "IMG_0000.MOV"}};
  uint32_t handle = 0x500;
  for (const Case& c : cases) {
    canon.queue(ob_test::canon_transfer_request(++handle, c.format, 100));
    poll();
    EXPECT_EQ(last_filename(), c.name);
    EXPECT_TRUE((*array_at(dev.objects_list, array_size(dev.objects_list) - 1))->in_memory);
  }
}

TEST_F(CanonEventTest, RecordsWhileOpeningAreDeferredToTheFirstPoll) {
  const uint32_t card = cam->add_object("IMG_0007.JPG", std::vector<uint8_t>(64, 1), 0x3801);
  const uint32_t memory = cam->add_object("IMG_0008.JPG", std::vector<uint8_t>(64, 2), 0x3801);
  canon.queue(ob_test::canon_object_added(card, 64, "IMG_0007.JPG"));
  canon.queue(ob_test::canon_transfer_request(memory, 0x3801, 64));
  ob_test::LogCapture log;
  ASSERT_TRUE(setup());
  EXPECT_EQ(log.count("Canon object deferred: " + std::to_string(card)), 1u);
  EXPECT_EQ(log.count("Canon transfer deferred: " + std::to_string(memory) + " - IMG_0000.JPG"), 1u);
  // Deferred objects connect the camera even without automatic connection.
  EXPECT_TRUE(dev.connected);
  EXPECT_TRUE(array_is_empty(dev.objects_list));
  mtpdevice_update(dev);
  EXPECT_EQ(log.count_containing("Processing 1 deferred transfers"), 1u);
  EXPECT_EQ(log.count_containing("Processing 1 deferred objects"), 1u);
  ASSERT_EQ(array_size(dev.objects_list), 2u);
  EXPECT_TRUE((*array_at(dev.objects_list, 0))->in_memory);
  EXPECT_EQ(mtpobject_handle(**array_at(dev.objects_list, 1)), card);
  EXPECT_FALSE((*array_at(dev.objects_list, 1))->in_memory);
  EXPECT_TRUE(array_is_empty(dev.canon.pending_objects));
  EXPECT_TRUE(array_is_empty(dev.canon.pending_transfers));
}

TEST_F(CanonEventTest, DiskDestinationIgnoresObjectsUnlessStorageIsOverridden) {
  connect_canon();
  ASSERT_EQ(dev.canon.capture_destination, CAMERASTORAGE_Disk);
  const uint32_t a = cam->add_object("IMG_0001.JPG", std::vector<uint8_t>(64, 1), 0x3801);
  canon.queue(ob_test::canon_object_added(a, 64, "IMG_0001.JPG"));
  poll();
  EXPECT_TRUE(array_is_empty(dev.objects_list));
  EXPECT_EQ(cam->count(MTPOP_GetObjectInfo), 0u);
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "JPEG"_str));
  poll();
  mtpdevice_update(dev);
  const uint32_t b = cam->add_object("IMG_0002.JPG", std::vector<uint8_t>(64, 2), 0x3801);
  canon.queue(ob_test::canon_object_added(b, 64, "IMG_0002.JPG", 0xC1A7));
  poll();
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  EXPECT_EQ(mtpobject_handle(**array_at(dev.objects_list, 0)), b);
  EXPECT_EQ(array_size(dev.pending_downloads), 1u);
}

TEST_F(CanonEventTest, AllowedValueListsAreCompleted) {
  connect_canon();
  struct Case {
    uint16_t code;
    uint32_t current;
    std::vector<uint32_t> sent, want;
    uint8_t getset;
  } cases[] = {
      {MTPCANON_PROP_FocusMode, 0, {0, 1}, {0, 1, 3}, 1},
      {MTPCANON_PROP_CaptureDestination, 4, {1, 4}, {1, 4, 2, 6}, 1},
      {MTPCANON_PROP_MeteringMode, 3, {3}, {3}, 0},  // one value: read-only
      {MTPCANON_PROP_WhiteBalance, 0, {1, 2}, {1, 2, 0}, 1},  // current appended
      {MTPCANON_PROP_MirrorLockupState, 0, {5, 6, 7}, {0, 1}, 1},
      {MTPCANON_PROP_MirrorLockupState, 2, {0, 1}, {2}, 0},
  };
  for (const Case& c : cases) {
    canon.set(c.code, c.current);
    canon.queue(ob_test::canon_avail_list(c.code, c.sent));
    poll();
    EXPECT_EQ(allowed(c.code), c.want) << std::hex << c.code;
    EXPECT_EQ(prop_desc(c.code)->getset, c.getset) << std::hex << c.code;
  }
  EXPECT_TRUE(dev.camera.mirrorlockup.is_enabled);
  EXPECT_TRUE(dev.camera.mirrorlockup.vendor_flag);
}

// Counts the camera sends are checked against the bytes that follow before any
// loop or reservation: an absurd count is cut or refused at once.
TEST_F(CanonEventTest, CountsAreBoundedByThePayload) {
  connect_canon();
  ob_test::LogCapture log;
  // Allowed values: 0xFFFFFFFF announced, two present.
  parse(ob_test::canon_record(0xC18A, u32s({MTPCANON_PROP_ISOSpeed, 3, 0xFFFFFFFF, 0x48, 0x50})));
  EXPECT_EQ(allowed(MTPCANON_PROP_ISOSpeed), (std::vector<uint32_t>{0x48, 0x50}));
  EXPECT_EQ(log.count_containing("Canon allowed values cut: 4294967295 (room for 2)"), 1u);
  // Image formats: a count above two is two.
  parse(ob_test::canon_prop_raw(MTPCANON_PROP_ImageFormat,
                                u32s({0xFFFFFFFF, 16, 1, 0, 3, 16, 6, 0, 4, 16, 1, 1, 1})));
  EXPECT_EQ(prop_desc(MTPCANON_PROP_ImageFormat)->current_value.as.u64, fmt2(1, 0, 3, 6, 0, 4));
  // Custom functions: groups, items and values each far beyond the block.
  dev.canon.cf_mirrorlockup_id = dev.canon.cf_mirrorlockup_group = -1;
  const CanonBytes hostile[] = {
      u32s({100, 0x40000000, 2, 100, 1, 0x60F, 1, 1}),
      u32s({100, 1, 2, 100, 0x7FFFFFFF, 0x60F, 1, 1}),
      u32s({100, 1, 2, 100, 2, 0x101, 0xFFFFFFFF, 0, 0x60F, 1, 1}),
  };
  for (const CanonBytes& block : hostile) {
    parse(ob_test::canon_prop_raw(MTPCANON_PROP_CustomFuncEx, block));
    EXPECT_EQ(dev.canon.cf_mirrorlockup_id, -1);
  }
  // The well-formed block is still found.
  parse(ob_test::canon_prop_raw(MTPCANON_PROP_CustomFuncEx, ob_test::canon_custom_functions(4, {0x60F})));
  EXPECT_EQ(dev.canon.cf_mirrorlockup_id, 0x60F);
  EXPECT_EQ(dev.canon.cf_mirrorlockup_group, 4);
  EXPECT_TRUE(dev.camera.mirrorlockup.is_supported);
  // Focus information announcing more AF points than sent reads nothing.
  CanonBytes focus = u32s({0});
  for (int i = 0; i < 8; ++i) focus.insert(focus.end(), {uint8_t(i == 2 ? 0xFF : 0), uint8_t(i == 2 ? 0xFF : 0)});
  const uint32_t before = current(MTPCANON_PROP_FocusInfoEx);
  parse(ob_test::canon_prop_raw(MTPCANON_PROP_FocusInfoEx, focus));
  EXPECT_EQ(current(MTPCANON_PROP_FocusInfoEx), before);
}

TEST_F(CanonEventTest, MirrorLockupIsWrittenThroughTheCustomFunction) {
  connect_canon();
  ASSERT_EQ(dev.canon.cf_mirrorlockup_group, 2);
  mtpvalue_t v;
  mtpvalue_init(v);
  mtpvalue_set_type(v, MTPDATATYPE_UINT32);
  v.as.u32 = 1;
  ASSERT_TRUE(mtpdevice_set_property(dev, MTPCANON_PROP_MirrorLockupState, v));
  mtpvalue_free(v);
  EXPECT_EQ(cam->trace.back().data, words({40, MTPCANON_PROP_CustomFuncEx, 32, 1, 2, 20, 1, 0x60F, 1, 1}));
  poll();
  EXPECT_TRUE(dev.camera.mirrorlockup.is_enabled);
}

TEST_F(CanonEventTest, EveryPropertyIsDescribedFromTheDump) {
  connect_canon();
  struct Case {
    uint16_t code;
    uint16_t datatype;
  } cases[] = {{MTPCANON_PROP_Aperture, MTPDATATYPE_UINT32},
               {MTPCANON_PROP_ImageFormat, MTPDATATYPE_UINT64},
               {MTPCANON_PROP_SerialNumber, MTPDATATYPE_STR}};
  for (const Case& c : cases) {
    mtpdevicepropdesc_t* d = prop_desc(c.code);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->is_valid);
    EXPECT_EQ(d->datatype, c.datatype);
  }
  EXPECT_EQ(session_test::str(prop(CAMERAPROPERTYTYPE_Aperture).value), "5.6");
  EXPECT_TRUE(prop(CAMERAPROPERTYTYPE_Aperture).writable);
  // The focus-information property is only seen when the camera sends it.
  EXPECT_FALSE(prop_desc(MTPCANON_PROP_FocusInfoEx)->is_valid);
}

}  // namespace

// The Canon driver's set-up: the hook table chosen from what the body lists,
// the merge of the extended DeviceInfo, the open and connect sequences, the
// image-format write, Storage mapping, battery and clock.
#include <gtest/gtest.h>

#include "canon_fixture.h"
#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_generic.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

using namespace canon_test;

namespace {

// Runs the Canon set-up code against a simulated body that records each transaction, then checks
// the chosen hooks, the bound properties and the operations and payload bytes sent. A test that
// changes the body's description calls rebuild() first, so that set-up meets the changed body. To
// isolate one step, tests note the trace length, act, and read what was recorded after it. A value
// changed in the simulated body reaches the device state through poll(), and the tests call
// mtpdevice_update() before they compare property texts.
class CanonSetupTest : public CanonFixture {};

// One simulated body and what set-up must make of it: the five flags say what the body lists, the
// pointers and `bulb` are the expected result. A null pointer means the hook must stay unset.
struct HookCase {
  const char* name;
  bool getevent, release, remote_release, doaf, partial;
  bool (*capture)(mtpdevice_t&);
  void (*poll)(mtpdevice_t&);
  bool (*autofocus)(mtpdevice_t&);
  bool (*read_object)(mtpdevice_t&, mtpobject_t&, mtpbuffer_t&);
  bool (*download)(mtpdevice_t&, mtpobject_t&);
  bool bulb;
};

TEST_F(CanonSetupTest, HookTableFollowsTheOperationsTheBodyLists) {
  // With `release` the body gets mtpcanon_capture, bulb and a shutter button; with
  // `remote_release` alone it gets mtpcanon_capture_release and no bulb; with neither, the generic
  // capture. Without `doaf`, autofocus falls back to the half press, but only where `release` is
  // listed: the standard capture row has neither and expects no autofocus hook.
  const HookCase cases[] = {
      {"remote release", true, true, false, true, true, mtpcanon_capture, mtpcanon_poll, mtpcanon_autofocus,
       mtpcanon_read_object, mtpcanon_download_object, true},
      {"release only", true, false, true, true, true, mtpcanon_capture_release, mtpcanon_poll, mtpcanon_autofocus,
       mtpcanon_read_object, mtpcanon_download_object, false},
      {"standard capture", true, false, false, false, true, mtpgeneric_capture, mtpcanon_poll, nullptr,
       mtpcanon_read_object, mtpcanon_download_object, false},
      {"half-press focus", true, true, false, false, true, mtpcanon_capture, mtpcanon_poll,
       mtpcanon_autofocus_halfpress, mtpcanon_read_object, mtpcanon_download_object, true},
      {"no GetEvent", false, true, false, true, true, mtpcanon_capture, mtpgeneric_poll, mtpcanon_autofocus,
       mtpcanon_read_object, mtpcanon_download_object, true},
      {"no Canon partial reads", true, true, false, true, false, mtpcanon_capture, mtpcanon_poll,
       mtpcanon_autofocus, mtpgeneric_read_object, mtpgeneric_download_object, true},
  };
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.name);
    ob_test::CanonCamera body;
    body.has_getevent = c.getevent;
    body.has_release = c.release;
    body.has_remote_release = c.remote_release;
    body.has_doaf = c.doaf;
    body.has_partial = c.partial;
    // A new responder for each row keeps the operation count below limited to that row's set-up.
    ob_test::PtpResponder r(body.personality());
    r.open_session();
    mtpdevice_t d;
    mtpdevice_init(d);
    // The last argument is handed to the callbacks as their context, so the responder has to exist
    // for as long as the device uses them.
    ASSERT_TRUE(mtpdevice_setup(d, ob_test::PtpResponder::cb_execute, ob_test::PtpResponder::cb_read,
                                ob_test::PtpResponder::cb_write, ob_test::PtpResponder::cb_has_activity,
                                ob_test::PtpResponder::cb_next_event, ob_test::PtpResponder::cb_arm_latch, &r));
    EXPECT_EQ(d.protocol, MTPPROTOCOL_Canon);
    EXPECT_EQ(d.hooks.capture, c.capture);
    EXPECT_EQ(d.hooks.poll, c.poll);
    EXPECT_EQ(d.hooks.autofocus, c.autofocus);
    EXPECT_EQ(d.hooks.read_object, c.read_object);
    EXPECT_EQ(d.hooks.download_object, c.download);
    EXPECT_EQ(d.camera.bulb.is_supported, c.bulb);
    // The shutter button depends on `release` alone, so it must stay null in the row that has only
    // `remote_release`.
    EXPECT_EQ(d.hooks.shutter_button != nullptr, c.release);
    EXPECT_EQ(d.hooks.handle_event, nullptr);
    // The chunk is 1 MiB (0x100000 = 1048576 bytes) in every row, including the one that ends up
    // with the generic download hooks.
    EXPECT_EQ(d.download_chunk, 0x100000u);
    // A standard poll never asks for GetEvent.
    EXPECT_EQ(r.count(MTPCANON_OP_GetEvent) > 0, c.getevent);
    // The device is released at the end of each row, while the responder its callbacks point to is
    // still in scope.
    mtpdevice_free(d);
  }
}

TEST_F(CanonSetupTest, ExtendedDeviceInfoMergesVendorCodesOnce) {
  ASSERT_TRUE(setup());
  // Counts occurrences rather than testing for presence, so a result of 1 shows both that the code
  // was merged and that it was not added twice. The const_cast is there because array_at takes a
  // mutable array; nothing is written.
  const auto count = [](const array_t<uint16_t>& a, uint16_t code) {
    int n = 0;
    for (uint64_t i = 0; i < array_size(a); ++i) n += *array_at(const_cast<array_t<uint16_t>&>(a), i) == code;
    return n;
  };
  EXPECT_EQ(count(dev.deviceinfo.supported_properties, MTPCANON_PROP_Aperture), 1);
  EXPECT_EQ(count(dev.deviceinfo.supported_properties, MTPCANON_PROP_EVFOutputDevice), 1);
  EXPECT_EQ(count(dev.deviceinfo.supported_events, 0xC189), 1);
  // The merged codes bind camera properties and get property entries.
  EXPECT_EQ(dev.bindings[CAMERAPROPERTYTYPE_Aperture].codes[0], MTPCANON_PROP_Aperture);
  EXPECT_EQ(dev.bindings[CAMERAPROPERTYTYPE_Storage].refresh, mtpcanon_refresh_storage);
  // A camera property with no code bound keeps MTPPROPERTY_None in its first slot.
  EXPECT_EQ(dev.bindings[CAMERAPROPERTYTYPE_ColourTemperature].codes[0], MTPPROPERTY_None);
  ASSERT_NE(prop_desc(MTPCANON_PROP_ShutterSpeed), nullptr);
  // A second identification changes nothing.
  mtpdevice_raise_flags(dev, MTPDEVICEFLAG_Identify);
  ASSERT_TRUE(mtpdevice_connect(dev));
  mtpdevice_update(dev);
  EXPECT_EQ(count(dev.deviceinfo.supported_properties, MTPCANON_PROP_Aperture), 1);
}

TEST_F(CanonSetupTest, OpenSwitchesModesPollsTwiceAndTakesTheSerialNumber) {
  // The leading zeros are there to be stripped: \"0042\" must come out as \"42\".
  canon.serial = "0042";
  rebuild();
  ASSERT_TRUE(setup());
  // The order matters as well as the set: both modes are switched before the first GetEvent, and
  // the serial number is requested between the two polls so that the second can bring its record.
  const std::vector<uint16_t> want = {MTPOP_GetDeviceInfo,           MTPCANON_OP_GetDeviceInfoEx,
                                      MTPCANON_OP_SetRemoteMode,      MTPCANON_OP_SetEventMode,
                                      MTPCANON_OP_GetEvent,           MTPCANON_OP_RequestDevicePropValue,
                                      MTPCANON_OP_GetEvent};
  const std::vector<uint16_t> got = ops_since(1);  // after OpenSession
  // Must be an ASSERT: the comparison below takes want.size() elements from `got` and would run
  // past its end if fewer were sent. Operations after this prefix are left unchecked.
  ASSERT_GE(got.size(), want.size());
  EXPECT_EQ(std::vector<uint16_t>(got.begin(), got.begin() + want.size()), want);
  EXPECT_EQ(of(MTPCANON_OP_SetRemoteMode).front().params, std::vector<uint32_t>{1});
  EXPECT_EQ(of(MTPCANON_OP_RequestDevicePropValue).front().params, std::vector<uint32_t>{MTPCANON_PROP_SerialNumber});
  // The serial-number record replaces the DeviceInfo's, normalised.
  EXPECT_EQ(session_test::str(dev.camera.serial_number), "42");
  // The opening state must be over once set-up returns.
  EXPECT_FALSE(dev.canon.opening);
  // The mirror lock-up custom function was found in the first dump.
  EXPECT_EQ(dev.canon.cf_mirrorlockup_id, 0x60F);
  EXPECT_EQ(dev.canon.cf_mirrorlockup_group, 2);
}

TEST_F(CanonSetupTest, ConnectSendsModesCapacityAndTheDiskDestination) {
  ASSERT_TRUE(setup());
  // Set between set-up and connect, because connect is the step that has to carry these sizes into
  // the live view state checked further down.
  dev.sensor_width = 960;
  dev.sensor_height = 640;
  // Set-up has already sent the same mode operations, so the trace is cut here to make sent[0] the
  // first one that connect itself sends.
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_connect(dev));
  std::vector<ob_test::PtpTransaction> sent(cam->trace.begin() + long(from), cam->trace.end());
  ASSERT_GE(sent.size(), 5u);
  EXPECT_EQ(sent[0].op, MTPCANON_OP_SetRemoteMode);
  EXPECT_EQ(sent[1].op, MTPCANON_OP_SetEventMode);
  EXPECT_EQ(sent[2].op, MTPCANON_OP_PCHDDCapacity);
  EXPECT_EQ(sent[2].params, (std::vector<uint32_t>{0x4FFFFFFF, 4096, 1}));
  EXPECT_EQ(sent[3].op, MTPCANON_OP_SetDevicePropValueEx);
  EXPECT_TRUE(sent[3].params.empty());
  // The record starts with its own length in bytes: three 32-bit words, 3 * 4 = 12. Then come the
  // property code and the value, where 4 is the disk destination.
  EXPECT_EQ(sent[3].data, words({12, MTPCANON_PROP_CaptureDestination, 4}));
  EXPECT_EQ(sent[4].op, MTPCANON_OP_PCHDDCapacity);
  EXPECT_EQ(dev.camera.shutterbutton.state, CAMERASHUTTERBUTTONSTATE_Off);
  EXPECT_TRUE(dev.camera.shutterbutton.is_supported);
  EXPECT_EQ(dev.camera.liveview.sensor_width, 960u);
  EXPECT_EQ(dev.camera.liveview.sensor_height, 640u);
  // The Storage text is derived from the device state here, so it is compared after the update and
  // not straight after connect.
  mtpdevice_update(dev);
  EXPECT_EQ(session_test::str(prop(CAMERAPROPERTYTYPE_Storage).value), "Disk");
  EXPECT_EQ(dev.storage, CAMERASTORAGE_Disk);
}

TEST_F(CanonSetupTest, DisconnectReleasesTheButtonAndLeavesRemoteMode) {
  connect_canon();
  // Gives disconnect a held button to let go of.
  ASSERT_TRUE(mtpdevice_press_shutterbutton(dev, CAMERASHUTTERBUTTONSTATE_Half));
  const size_t from = cam->trace.size();
  mtpdevice_disconnect(dev);
  const std::vector<uint16_t> got = ops_since(from);
  // The button is released first, while remote mode is still on. The modes are then left in the
  // reverse of the order in which connect enters them.
  const std::vector<uint16_t> want = {MTPCANON_OP_RemoteReleaseOff, MTPCANON_OP_SetEventMode,
                                      MTPCANON_OP_SetRemoteMode};
  EXPECT_EQ(got, want);
  // The parameter is what tells leaving from entering: the same operation carries 1 at opening and
  // 0 here.
  EXPECT_EQ(of(MTPCANON_OP_SetRemoteMode).back().params, std::vector<uint32_t>{0});
}

TEST_F(CanonSetupTest, QualityWritesTheImageFormatListGoldenBytes) {
  connect_canon();
  // A reference, so the check after the poll reads the new value without looking the property up
  // again.
  const cameraproperty_t& q = prop(CAMERAPROPERTYTYPE_Quality);
  ASSERT_EQ(session_test::str(q.value), "JPEG Fine Large");
  std::vector<std::string> range;
  for (uint64_t i = 0; i < stringarray_size(q.range); ++i) range.push_back(session_test::str(stringarray_get(q.range, i)));
  EXPECT_EQ(range, (std::vector<std::string>{"JPEG Fine Large", "JPEG Normal Medium", "JPEG Fine Large + RAW", "RAW"}));
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Quality, "JPEG Fine Large + RAW"_str));
  // One write and nothing else: both files of the pair travel in a single list, not in one write
  // for each.
  ASSERT_EQ(ops_since(from), std::vector<uint16_t>{MTPCANON_OP_SetDevicePropValueEx});
  // Eleven 32-bit words make the leading 44 bytes: a 12-byte head of length, property and entry
  // count 2, then two 16-byte entries. Each entry repeats its own length, 16, before its three
  // numbers: 1, 0, 3 for JPEG Fine Large and 6, 0, 4 for RAW.
  EXPECT_EQ(cam->trace.back().data, words({44, MTPCANON_PROP_ImageFormat, 2, 16, 1, 0, 3, 16, 6, 0, 4}));
  // The camera's echo makes every capture two files.
  poll();
  mtpdevice_update(dev);
  EXPECT_EQ(session_test::str(q.value), "JPEG Fine Large + RAW");
  EXPECT_EQ(dev.camera.photos_per_capture, 2u);
}

// The texts are strings of the core: an attached context holds their memory.
class CanonImageFormat : public ob_test::ContextFixture {};

TEST_F(CanonImageFormat, TextsOfPackedLists) {
  // The first number of each triple picks the kind, 1 for JPEG and 6 for raw. The fallbacks
  // differ: a JPEG with unknown size and quality (1, 9, 9) still reads as \"JPEG\", while a raw
  // entry with unknown size (6, 7, 4) and an unknown kind (3, 0, 3) both read as \"unknown\".
  struct Case {
    uint64_t packed;
    const char* text;
  } cases[] = {
      {fmt2(1, 0, 3, 6, 0, 4), "JPEG Fine Large + RAW"},
      {fmt1(1, 1, 2), "JPEG Normal Medium"},
      {fmt1(1, 14, 1), "JPEG Basic Small1"},
      {fmt1(1, 9, 9), "JPEG"},
      {fmt1(6, 1, 4), "MRAW"},
      {fmt1(6, 2, 3), "CRAW"},
      {fmt1(6, 7, 4), "unknown"},
      {fmt1(3, 0, 3), "unknown"},
      {0x0300000000000001ull, "unknown"},  // not a packed list
  };
  for (const Case& c : cases) {
    mtpvalue_t v;
    mtpvalue_init(v);
    // Packed lists are 64-bit values, so the type has to agree with the union member written on
    // the next line.
    mtpvalue_set_type(v, MTPDATATYPE_UINT64);
    v.as.u64 = c.packed;
    String text;
    mtpcanon_imageformat_text(text, v);
    EXPECT_EQ(session_test::str(text), c.text) << std::hex << c.packed;
    mtpvalue_free(v);
  }
  // A value of another width must read as unknown instead of being unpacked as a list.
  mtpvalue_t u;
  mtpvalue_init(u);
  mtpvalue_set_type(u, MTPDATATYPE_UINT32);
  String text;
  mtpcanon_imageformat_text(text, u);
  EXPECT_EQ(session_test::str(text), "unknown");
}

TEST(CanonModels, NewLiveviewBodiesAreFoundByName) {
  // Several names begin with another one, such as R, R5 and R50, and each must still resolve to a
  // valid model. The last three bodies show that a successful match alone does not give the new
  // live view.
  struct Case {
    const char* text;
    bool mirrorless;
  } cases[] = {{"Canon EOS R5", true},   {"Canon EOS R50", true},  {"Canon EOS R", true},
               {"Canon EOS RP", true},   {"Canon EOS M50", true},  {"Canon EOS 5D Mark IV", false},
               {"Canon EOS 90D", false}, {"Canon EOS 1D X", false}};
  for (const Case& c : cases) {
    string_t text;
    string_init_n(text, c.text, strlen(c.text));
    const MtpCameraModel model = MtpCameraModel_match(CAMERAVENDOR_Canon, text);
    ASSERT_TRUE(MtpCameraModel_is_valid(model)) << c.text;
    EXPECT_EQ(mtpcanon_model_has_new_liveview(model), c.mirrorless) << c.text;
  }
  // Count stands in for a model that was not matched and must give false.
  EXPECT_FALSE(mtpcanon_model_has_new_liveview(MTPCAMERAMODEL_Count));
}

// --- Storage ---------------------------------------------------------------------------

class CanonStorageTest : public CanonFixture {
 protected:
  // The binding holds one entry per storage choice, in the order card, disk, both, JPEG. Each is
  // an index into the body's allowed destinations, not the destination itself, and -1 marks a
  // choice without one.
  std::vector<int32_t> raw() {
    std::vector<int32_t> out;
    mtpcameraproperty_t& b = dev.bindings[CAMERAPROPERTYTYPE_Storage];
    for (uint64_t i = 0; i < array_size(b.raw_values); ++i) out.push_back(*array_at(b.raw_values, i));
    return out;
  }
};

TEST_F(CanonStorageTest, SdCardBodyMapsCardToSdAndBothToDiskPlusSd) {
  canon.props[MTPCANON_PROP_CaptureDestination].allowed = {1, 2, 4, 5, 6};
  canon.props[MTPCANON_PROP_CaptureDestination].value = 2;
  rebuild();
  connect_canon();
  // The destination in force at opening tells which card value this body uses. Here it is 2, so
  // Card maps to 2 and Both to 6; the next test starts at 1 with the same allowed list and gets
  // different positions.
  EXPECT_EQ(dev.canon.first_destination, 2);
  // Positions in the allowed list: Card -> 2 (index 1), Disk -> 4, Both -> 6, JPEG none.
  EXPECT_EQ(raw(), (std::vector<int32_t>{1, 2, 4, -1}));
}

TEST_F(CanonStorageTest, CfCardBodyMapsBothToDiskPlusCf) {
  canon.props[MTPCANON_PROP_CaptureDestination].allowed = {1, 2, 4, 5, 6};
  canon.props[MTPCANON_PROP_CaptureDestination].value = 1;
  rebuild();
  connect_canon();
  // Starting from 1, Card is 1 (index 0), Disk is 4 (index 2) and Both is 5 (index 3); JPEG again
  // has none.
  EXPECT_EQ(raw(), (std::vector<int32_t>{0, 2, 3, -1}));
}

TEST_F(CanonStorageTest, JpegKeepsTheCardDestinationAndShowsTheOverride) {
  connect_canon();
  // The write checked below names the card destination, and without a card a Card request goes to
  // disk instead, as the next test shows.
  ASSERT_EQ(dev.camera.num_cards, 1u);
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "JPEG"_str));
  const auto sent = ops_since(from);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), MTPCANON_OP_SetDevicePropValueEx);
  // JPEG has no destination of its own, so the camera is sent the card value, 2. That the user
  // chose JPEG is remembered only on the driver's side, in storage_override.
  EXPECT_EQ(of(MTPCANON_OP_SetDevicePropValueEx).back().data, words({12, MTPCANON_PROP_CaptureDestination, 2}));
  EXPECT_EQ(dev.canon.storage_override, int32_t(CAMERASTORAGE_JPEG));
  // The camera's echo reports the plain card destination. The override must survive it, otherwise
  // the shown text would jump from JPEG back to the card.
  poll();
  mtpdevice_update(dev);
  EXPECT_EQ(session_test::str(prop(CAMERAPROPERTYTYPE_Storage).value), "JPEG");
  EXPECT_EQ(dev.storage, CAMERASTORAGE_JPEG);
  EXPECT_EQ(dev.canon.capture_destination, CAMERASTORAGE_Card);
}

TEST_F(CanonStorageTest, NoCardFallsBackToDiskWithAWarning) {
  // Emptied before connecting, so the device never learns of a card.
  cam->storages.clear();
  connect_canon();
  // Attached after connecting, so the single expected warning can only come from the call below.
  ob_test::LogCapture log;
  const size_t from = cam->trace.size();
  mtpcameraproperty_t& b = dev.bindings[CAMERAPROPERTYTYPE_Storage];
  // The call still succeeds, because the request is redirected to disk and not refused; the write
  // below carries 4, the disk value.
  EXPECT_TRUE(mtpcanon_set_storage(dev, b, CAMERASTORAGE_Card));
  EXPECT_EQ(log.count_containing("no memory card present so unable to set storage mode: Card"), 1u);
  ASSERT_NE(ops_since(from).size(), 0u);
  EXPECT_EQ(of(MTPCANON_OP_SetDevicePropValueEx).back().data, words({12, MTPCANON_PROP_CaptureDestination, 4}));
}

// --- battery and clock -----------------------------------------------------------------

TEST_F(CanonSetupTest, BatteryFromCanonPowerAndSource) {
  connect_canon();
  // The power steps do not rise evenly: 0 is 10 percent, 1 is 50 and 2 is 100, and the unlisted
  // step 7 gives 0. The source is taken from the second value alone, 1 being AC.
  struct Case {
    uint32_t power, select;
    int32_t level;
    uint8_t source;
  } cases[] = {{1, 0, 50, CAMERAPOWERSOURCE_Battery}, {0, 0, 10, CAMERAPOWERSOURCE_Battery},
               {2, 1, 100, CAMERAPOWERSOURCE_AC},     {7, 0, 0, CAMERAPOWERSOURCE_Battery}};
  for (const Case& c : cases) {
    canon.set(MTPCANON_PROP_BatteryPower, c.power);
    canon.set(MTPCANON_PROP_BatterySelect, c.select);
    // The refresh works on the values the device already holds, so the two changes have to be
    // polled in first.
    poll();
    mtpcanon_refresh_battery(dev);
    EXPECT_EQ(dev.camera.battery_level, c.level) << c.power;
    EXPECT_EQ(dev.camera.power_source, c.source) << c.power;
  }
}

// A body that lists the standard battery level describes it as text or as an
// array: the level reads as absent (0), without an assertion.
class CanonStandardBattery : public CanonFixture {
 protected:
  void configure(ob_test::CanonCamera& c) override { c.standard_props = {MTPPROP_BatteryLevel}; }
};

TEST_F(CanonStandardBattery, LevelDescribedAsTextOrArrayReadsAsAbsent) {
  // UINT8 is the control case: the same body with a plain number must still read 75, which shows
  // that the other two give 0 because of their type.
  for (uint16_t datatype : {uint16_t(MTPDATATYPE_STR), uint16_t(MTPDATATYPE_AUINT8), uint16_t(MTPDATATYPE_UINT8)}) {
    // Each pass needs a fresh body and device. The framework has already called SetUp once and
    // calls TearDown after the test, so tearing down first keeps the calls paired.
    TearDown();
    SetUp();
    ob_test::PtpProperty* p = cam->property(MTPPROP_BatteryLevel);
    ASSERT_NE(p, nullptr);
    // The number, the text and the array all hold 75, so whichever one the datatype selects has
    // content. A level of 0 then means the type was turned down, not that data was lacking.
    p->datatype = datatype;
    p->form = 0;
    p->current = 75;
    p->current_text = "75";
    p->values = {75};
    // Attached before connecting, so an assertion raised while the property description is read is
    // caught too.
    ob_test::LogCapture log;
    connect_canon();
    mtpcanon_refresh_battery(dev);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.asserts().empty()) << datatype << ": " << log.asserts().front();
    EXPECT_EQ(dev.camera.battery_level, datatype == MTPDATATYPE_UINT8 ? 75 : 0) << datatype;
  }
}

TEST_F(CanonSetupTest, ClockReadsAndWritesUtcSeconds) {
  connect_canon();
  EXPECT_EQ(dev.hooks.read_clock, mtpcanon_read_clock);
  datetime_t now;
  datetime_now(now);
  // Host time is in microseconds. Dividing by 1000000 gives seconds, and the camera is put 90
  // seconds ahead of the host.
  const uint32_t camera_seconds = uint32_t(now.time / 1000000) + 90;
  canon.set(MTPCANON_PROP_UTCTime, camera_seconds);
  poll();
  ASSERT_TRUE(mtpcanon_read_clock(dev));
  // Host time is taken again because the offset is relative to the moment of reading, not to when
  // the camera value was chosen.
  datetime_now(now);
  // The offset is camera time minus host time in milliseconds, near 90000 here. The camera counts
  // whole seconds, so up to 999 ms are lost, and the tolerance of 1000 ms covers that.
  const int64_t want = int64_t(camera_seconds) * 1000 - now.time / 1000;
  EXPECT_NEAR(double(dev.camera.datetime_offset), double(want), 1000.0);

  // An offset of 0 sets the camera to the host's own time.
  ASSERT_TRUE(mtpdevice_set_clock(dev, 0, TIMEUNIT_Milliseconds));
  datetime_now(now);
  const auto writes = of(MTPCANON_OP_SetDevicePropValueEx);
  ASSERT_FALSE(writes.empty());
  // Sent just before the whole second it names.
  EXPECT_EQ(writes.back().data, words({12, MTPCANON_PROP_UTCTime, uint32_t(now.time / 1000000) + 1}));
}

}  // namespace

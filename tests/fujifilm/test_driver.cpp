// The Fujifilm driver against the Fujifilm body of the responder, on the fake
// clock: set-up and connect, capture by the two-stage shutter property with
// AFStatus / ReleaseStatus, pictures found by polling and deleted only once
// read whole, priority, release priority restored at disconnect, battery.
#include "fujifilm_fixture.h"

#include "ob/mtp/mtp_codes.h"
#include "ob/mtp/mtp_generic.h"

using namespace fujifilm_test;
using ob_test::PtpFault;

namespace {

constexpr uint16_t kPriority = 0xD207, kCaptureFunction = 0xD208, kAFS = 0xD10B, kAFC = 0xD10A;

class FujifilmDriver : public FujifilmFixture {
 protected:
  std::vector<uint16_t> presses_since(size_t from) const {
    return std::vector<uint16_t>(state->presses.begin() + long(from), state->presses.end());
  }
};

TEST_F(FujifilmDriver, SetUpFillsTheTableFromWhatTheCameraLists) {
  struct Case {
    const char* name;
    bool liveview, zoom, af, battery;
  } cases[] = {
      {"full", true, true, true, true},
      {"no live view", false, true, true, true},
      {"no zoom", true, false, true, true},
      {"no AFStatus", true, true, false, true},
      // BatteryInfo is answered but not listed: no battery hook.
      {"no battery listed", true, true, true, false},
  };
  for (const Case& c : cases) {
    ob_test::FujifilmOptions o;
    o.liveview = c.liveview;
    o.live_zoom = c.zoom;
    o.af_status = c.af;
    o.battery_info = c.battery;
    TearDown();
    SetUp();
    use(o);
    ASSERT_TRUE(setup()) << c.name;
    EXPECT_EQ(dev.protocol, MTPPROTOCOL_Fujifilm) << c.name;
    EXPECT_EQ(dev.hooks.enable_liveview != nullptr, c.liveview) << c.name;
    EXPECT_EQ(dev.hooks.liveview_zoom != nullptr, c.liveview && c.zoom) << c.name;
    EXPECT_EQ(dev.hooks.liveview_position != nullptr, c.liveview) << c.name;
    EXPECT_EQ(dev.hooks.autofocus != nullptr, c.af) << c.name;
    EXPECT_EQ(dev.hooks.refresh_battery != nullptr, c.battery) << c.name;
    EXPECT_EQ(dev.hooks.handle_event, nullptr) << c.name;
    EXPECT_EQ(dev.hooks.release_object, nullptr) << c.name;
    // Codes the camera answers without listing them are in the table.
    for (uint16_t code : {0x5007, 0x500D, 0xD224, 0xD36A, 0xD171, 0xD38D})
      EXPECT_NE(mtpdevice_find_property(dev, code), nullptr) << c.name << " " << code;
  }
}

TEST_F(FujifilmDriver, BindingsUseTheFujifilmCodes) {
  ASSERT_TRUE(setup());
  const mtpcameraproperty_t* b = dev.bindings;
  EXPECT_EQ(b[CAMERAPROPERTYTYPE_ControlMode].codes[0], 0xD207);
  EXPECT_EQ(b[CAMERAPROPERTYTYPE_Storage].codes[0], 0xD20C);
  EXPECT_EQ(b[CAMERAPROPERTYTYPE_Quality].codes[0], 0xD018);
  EXPECT_EQ(b[CAMERAPROPERTYTYPE_Quality].codes[1], 0x5003);
  EXPECT_EQ(b[CAMERAPROPERTYTYPE_DriveMode].codes[0], 0xD201);
  EXPECT_EQ(b[CAMERAPROPERTYTYPE_ColourTemperature].codes[0], 0xD017);
  EXPECT_EQ(b[CAMERAPROPERTYTYPE_Aperture].codes[0], 0x5007);
  EXPECT_EQ(b[CAMERAPROPERTYTYPE_ShutterSpeed].codes[0], 0x500D);
  for (const mtpcameraproperty_t& p : dev.bindings)
    if (p.refresh != nullptr) {
      EXPECT_EQ(p.compute_str, mtpfujifilm_compute_str);
    }
}

TEST_F(FujifilmDriver, ConnectLeavesCameraPriorityAndRecordingOff) {
  connect();
  EXPECT_EQ(value(kPriority), 1);
  EXPECT_EQ(value(0xD20C), 4);
  EXPECT_EQ(dev.fujifilm.priority_wanted, 1);
  // Autofocus and focus drive only while the user chose App.
  EXPECT_FALSE(dev.camera.autofocus.is_supported);
  EXPECT_FALSE(dev.camera.liveview.focus_supported);
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ControlMode).value), "Camera");
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ControlMode, "App"_str));
  EXPECT_EQ(value(kPriority), 2);
  EXPECT_TRUE(dev.camera.autofocus.is_supported);
  EXPECT_TRUE(dev.camera.liveview.focus_supported);
}

TEST_F(FujifilmDriver, ManualFocusCaptureGoesStraightToTheRelease) {
  cam->property(0x500A)->current = 1;
  connect();
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 3));
  EXPECT_EQ(dev.fujifilm.capture_state, 2);
  poll();
  EXPECT_EQ(calls(MTPOP_GetDevicePropValue, 0xD209, from) + calls(MTPOP_GetDevicePropDesc, 0xD209, from), 0u);
  EXPECT_EQ(presses_since(0), (std::vector<uint16_t>{0x0200, 0x0304}));
  poll();  // the object poll finds the picture
  bool ok = false;
  ASSERT_TRUE(task_result(3, &ok));
  EXPECT_TRUE(ok);
  // Autofocus is refused in manual focus.
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ControlMode, "App"_str));
  EXPECT_FALSE(mtpfujifilm_autofocus(dev));
  EXPECT_EQ(state->presses.size(), 2u);
}

TEST_F(FujifilmDriver, FoundPictureCompletesTheCaptureAndIsDeletedAfterItsRead) {
  connect();
  state->af_status = {1, 1};
  ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 4));
  EXPECT_EQ(dev.fujifilm.capture_state, 1);
  for (int i = 0; i < 6 && dev.camera.capture.is_pending; ++i) poll(1, 100);
  bool ok = false;
  ASSERT_TRUE(task_result(4, &ok));
  EXPECT_TRUE(ok);
  EXPECT_EQ(presses_since(0), (std::vector<uint16_t>{0x0200, 0x0304}));
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  mtpobject_t* object = *array_at(dev.objects_list, 0);
  EXPECT_TRUE(object->in_memory);
  EXPECT_FALSE(dev.fujifilm.check_objects);  // until the picture was read
  const uint32_t handle = mtpobject_handle(*object);
  download_all();
  EXPECT_TRUE(object->is_saved);
  EXPECT_EQ(cam->objects.count(handle), 0u);
  EXPECT_TRUE(dev.fujifilm.check_objects);
}

TEST_F(FujifilmDriver, StuckFocusFailsAfterFourSecondsWithAtMostThreeReleases) {
  struct Case {
    const char* name;
    int off_failures;   // InitiateCapture failures after the half press
    size_t off_presses; // CaptureFunction = 4 written
  } cases[] = {{"released at once", 0, 1}, {"never released", 100, 3}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    state->af_default = 1;  // focusing for ever
    connect();
    ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 5)) << c.name;
    poll(39, 100);  // 3.9 s: still waiting
    EXPECT_TRUE(dev.camera.capture.is_pending) << c.name;
    if (c.off_failures > 0) cam->fail(MTPOP_InitiateCapture, PtpFault{PtpFault::Response, 0x2019});
    const int64_t slept = clock->slept_ms();
    poll(2, 100);
    EXPECT_FALSE(dev.camera.capture.is_pending) << c.name;
    bool ok = true;
    ASSERT_TRUE(task_result(5, &ok)) << c.name;
    EXPECT_FALSE(ok) << c.name;
    EXPECT_EQ(writes(kCaptureFunction).size(), 1 + c.off_presses) << c.name;
    // 100 ms before each attempt.
    EXPECT_EQ(clock->slept_ms() - slept, int64_t(100 * c.off_presses)) << c.name;
    EXPECT_EQ(dev.fujifilm.capture_state, 0) << c.name;
    cam->clear_faults();
  }
}

TEST_F(FujifilmDriver, PriorityReturnsToTheUsersChoiceWhenIdle) {
  connect();
  state->af_status = {1};
  ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 6));
  EXPECT_EQ(value(kPriority), 2);  // the computer presses the button
  poll(1, 100);                    // still focusing
  EXPECT_EQ(value(kPriority), 2);
  poll(1, 100);                    // released, and the picture found in the same pass
  EXPECT_FALSE(dev.camera.capture.is_pending);
  EXPECT_EQ(value(kPriority), 2);
  poll(1, 100);                    // nothing new, nothing pending, live view off
  EXPECT_EQ(value(kPriority), 1);
  // Not while live view runs: open capture needs PC priority.
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  poll(2, 100);
  EXPECT_EQ(value(kPriority), 2);
}

TEST_F(FujifilmDriver, DisconnectRestoresTheSavedReleasePriorities) {
  connect();
  EXPECT_EQ(value(kAFS), 2);
  ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 7));
  // PC priority: release priority in AF-S and AF-C.
  EXPECT_EQ(value(kAFS), 1);
  EXPECT_EQ(value(kAFC), 1);
  EXPECT_EQ(dev.fujifilm.afs_saved, 2);
  poll(3, 100);
  download_all();
  poll(1, 100);
  EXPECT_EQ(value(kPriority), 1);
  const size_t from = cam->trace.size();
  mtpdevice_disconnect(dev);
  EXPECT_EQ(value(kAFS), 2);
  EXPECT_EQ(value(kAFC), 2);
  EXPECT_EQ(value(kPriority), 1);
  // PC priority for the writes, then back to Camera.
  EXPECT_EQ(writes(kPriority, from), (std::vector<int64_t>{2, 1}));
}

// A picture in camera memory is its only copy: it is deleted only after it was
// read whole. A transient failure is retried as the same object; a picture
// that keeps failing stays on the camera and later pictures still come. One of
// 4 GiB or more (its size reads 0xFFFFFFFF) cannot be read whole at all: it is
// refused once, without a request.
TEST_F(FujifilmDriver, FailedDownloadLeavesThePictureOnTheCamera) {
  struct Case {
    const char* name;
    int failures;  // GetObject answers General_Error (or a cut payload) this often
    bool saved;
    bool cut = false;
    bool huge = false;
  } cases[] = {{"transient", 1, true},
               {"two", 2, true},
               {"persistent", 100, false},
               {"cut short once", 1, true, true},
               {"always cut short", 100, false, true},
               {"4 GiB", 0, false, false, true}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    cam->property(0x500A)->current = 1;
    connect();
    ob_test::LogCapture log;
    ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 8)) << c.name;
    poll(2, 100);
    ASSERT_EQ(array_size(dev.objects_list), 1u) << c.name;
    mtpobject_t* object = *array_at(dev.objects_list, 0);
    const uint32_t handle = mtpobject_handle(*object);
    if (c.huge) object->objectinfo.num_bytes = MTPOBJECTINFO_SIZE_4GIB;
    cam->fail(MTPOP_GetObject, c.cut ? PtpFault{PtpFault::ShortData, 0x2001, 100, 0, c.failures}
                                     : PtpFault{PtpFault::Response, 0x2002, 0, 0, c.failures});
    download_all();
    cam->clear_faults();
    EXPECT_EQ(object->is_saved, c.saved) << c.name;
    EXPECT_EQ(cam->objects.count(handle), c.saved ? 0u : 1u) << c.name;
    EXPECT_EQ(calls(MTPOP_DeleteObject, handle), c.saved ? 1u : 0u) << c.name;
    const size_t reads = c.huge ? 0 : size_t(std::min(c.failures + 1, MTPFUJIFILM_DOWNLOAD_TRIES));
    EXPECT_EQ(calls(MTPOP_GetObject, handle), reads) << c.name;
    EXPECT_EQ(log.count_containing("object too large to download (4 GiB or more)"), c.huge ? 1u : 0u) << c.name;
    EXPECT_EQ(log.count_containing("left on the camera"), c.saved ? 0u : 1u) << c.name;
    // One photo record, however many tries.
    EXPECT_EQ(array_size(dev.objects_list), 1u) << c.name;

    // The next picture is found and downloaded; the one left is passed by.
    ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 9)) << c.name;
    poll(2, 100);
    ASSERT_EQ(array_size(dev.objects_list), 2u) << c.name;
    mtpobject_t* next = *array_at(dev.objects_list, 1);
    EXPECT_NE(mtpobject_handle(*next), handle) << c.name;
    download_all();
    EXPECT_TRUE(next->is_saved) << c.name;
    poll(2, 100);
    EXPECT_EQ(array_size(dev.objects_list), 2u) << c.name;
    EXPECT_EQ(cam->objects.count(handle), c.saved ? 0u : 1u) << c.name;
  }
}

// A picture that appears while the button is half pressed was made earlier: it
// is taken over, but the capture ends only with the picture of its release.
TEST_F(FujifilmDriver, EarlierPictureDoesNotEndACaptureBeforeItsRelease) {
  connect();
  state->af_status = {1, 1, 1};
  ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 11));
  const uint32_t old = cam->add_object("DSCF0001.JPG", std::vector<uint8_t>(64, 1));
  cam->objects[old].storage = 0;
  poll(1, 100);
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  EXPECT_TRUE(dev.camera.capture.is_pending);
  EXPECT_EQ(state->pictures, 0u);
  download_all();
  for (int i = 0; i < 6 && dev.camera.capture.is_pending; ++i) poll(1, 100);
  bool ok = false;
  ASSERT_TRUE(task_result(11, &ok));
  EXPECT_TRUE(ok);
  EXPECT_EQ(state->pictures, 1u);
  EXPECT_EQ(array_size(dev.objects_list), 2u);
}

TEST_F(FujifilmDriver, IdentifyPicturesAreDeletedAndPollingGoesOn) {
  cam->property(0x500A)->current = 1;
  connect();
  ASSERT_TRUE(mtpdevice_capture_discard(dev, 10));
  poll(3, 100);
  EXPECT_TRUE(cam->objects.empty());
  EXPECT_TRUE(dev.fujifilm.check_objects);
  EXPECT_EQ(array_size(dev.objects_list), 0u);
}

// A body may describe a property the driver reads as a number as text, or as
// an array without a form: it reads as absent, without an assertion, through
// connect, refreshes, the writable rule, focus and capture.
TEST_F(FujifilmDriver, PropertiesDescribedAsTextOrArraysReadAsAbsent) {
  struct Case {
    uint16_t code;
    uint16_t datatype;
  } cases[] = {
      {0x500E, MTPDATATYPE_STR}, {0x500E, MTPDATATYPE_AUINT16}, {0x500A, MTPDATATYPE_STR},
      {0x500A, MTPDATATYPE_AUINT16}, {0xD36A, MTPDATATYPE_STR}, {0xD36A, MTPDATATYPE_AUINT8},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    ob_test::PtpProperty* p = cam->property(c.code);
    ASSERT_NE(p, nullptr) << std::hex << c.code;
    p->datatype = c.datatype;
    p->form = 0;
    p->current_text = "1";
    p->values = {1, 3};
    ob_test::LogCapture log;
    connect();
    mtpdevice_raise_flags(dev, MTPDEVICEFLAG_Battery);
    poll(2, 100);
    mtpdevice_capture(dev, "t"_str, 8);
    poll(2, 100);
    const auto asserts = log.asserts();
    EXPECT_TRUE(asserts.empty()) << std::hex << c.code << " " << c.datatype << ": " << asserts.front();
  }
}

TEST_F(FujifilmDriver, BatteryStateAndLevelFromTheLowByte) {
  const struct {
    uint8_t b;
    uint8_t source;
    int32_t level;
  } cases[] = {{2, 1, 10}, {3, 1, 50}, {4, 1, 100}, {5, 1, 100}, {6, 1, 0},   {7, 1, 10},  {8, 1, 20},
               {9, 1, 40}, {10, 1, 60}, {11, 1, 80}, {12, 1, 100}, {13, 0, 100}, {255, 1, 100}, {0, 1, 0}};
  for (const auto& c : cases) {
    uint8_t source = 9;
    int32_t level = -1;
    mtpfujifilm_battery_level(c.b, &source, &level);
    EXPECT_EQ(source, c.source) << int(c.b);
    EXPECT_EQ(level, c.level) << int(c.b);
  }
  cam->property(0xD36A)->current = 0x0D0B;  // only the low byte counts
  connect();
  mtpfujifilm_refresh_battery(dev);
  EXPECT_EQ(dev.camera.battery_level, 80);
  EXPECT_EQ(dev.camera.power_source, CAMERAPOWERSOURCE_Battery);
}

}  // namespace

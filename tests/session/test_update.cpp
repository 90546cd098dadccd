// The update step: poll periods by power, property writes and the wanted value,
// a capture task completed by the camera's events, the communication verdict,
// and the standard driver's downloads.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>

#include "ob/core/core_log.h"
#include "ob/core/core_vocab.h"
#include "ob/mtp/mtp_generic.h"
#include "ob/mtp/mtp_object.h"
#include "ob_test/fujifilm_personality.h"
#include "ob_test/log_capture.h"
#include "ob_test/sigma_personality.h"
#include "ob_test/sony_personality.h"
#include "ob_test/temp_home.h"
#include "session_fixture.h"

using namespace session_test;
using ob_test::PtpFault;

namespace {

class UpdateTest : public SessionFixture {};

TEST_F(UpdateTest, PollIntervalFollowsPowerAndActivity) {
  connect();
  struct Case {
    uint8_t source;
    int32_t level;
    bool fast;
    int64_t interval;
  };
  const Case cases[] = {
      {CAMERAPOWERSOURCE_AC, 0, false, 100},      {CAMERAPOWERSOURCE_AC, 0, true, 20},
      {CAMERAPOWERSOURCE_Battery, 91, false, 100}, {CAMERAPOWERSOURCE_Battery, 91, true, 20},
      {CAMERAPOWERSOURCE_Battery, 90, false, 1000}, {CAMERAPOWERSOURCE_Battery, 90, true, 100},
      {CAMERAPOWERSOURCE_Unknown, 100, false, 1000},
  };
  for (const Case& c : cases) {
    mtpdevice_set_battery(dev, c.source, c.level);
    dev.fast_poll = c.fast;
    timer_stop(dev.poll_timer);  // due now
    mtpdevice_update(dev);
    EXPECT_EQ(dev.poll_interval, c.interval) << int(c.source) << " " << c.level << " " << c.fast;
    // Not due again before the interval has passed.
    cam->clear_trace();
    clock->advance_ms(c.interval - 1);
    mtpdevice_update(dev);
    EXPECT_EQ(cam->count(0x1014), 0u);
    clock->advance_ms(1);
    mtpdevice_update(dev);
    EXPECT_GT(cam->count(0x1014), 0u);
  }
}

TEST_F(UpdateTest, SetPropertySendsSetDevicePropValueAndPublishesTheNewValue) {
  connect();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Aperture, "8"_str));
  const ob_test::PtpTransaction* t = cam->last(0x1016);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->params, std::vector<uint32_t>{0x5007});
  EXPECT_EQ(t->data_bytes, 2u);
  EXPECT_EQ(cam->property(0x5007)->current, 800);
  mtpdevice_clear_changes(dev);
  const uint32_t changes = mtpdevice_update(dev);
  EXPECT_TRUE(changes & CAMERAUPDATEFLAG_PropertyValue);
  EXPECT_TRUE(dev.updated_propertyvalue & (1u << CAMERAPROPERTYTYPE_Aperture));
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Aperture).value), "8");
  EXPECT_EQ(prop(CAMERAPROPERTYTYPE_Aperture).index, 4);
}

TEST_F(UpdateTest, SetWithUnknownTextRepublishesWithoutTraffic) {
  connect();
  const int64_t counter = prop(CAMERAPROPERTYTYPE_ISO).value_version.counter.load();
  cam->clear_trace();
  EXPECT_FALSE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ISO, "12800"_str));
  EXPECT_EQ(cam->count(0x1016), 0u);
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ISO).value), "200");
  EXPECT_EQ(prop(CAMERAPROPERTYTYPE_ISO).value_version.counter.load(), counter + 1);
  EXPECT_TRUE(dev.updated_propertyvalue & (1u << CAMERAPROPERTYTYPE_ISO));
  // A read-only property refuses even a text of its range.
  EXPECT_FALSE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ColourTemperature, "5000"_str));
}

TEST_F(UpdateTest, RefusedWriteIsReadAgainThenGivenUpAfter3000ms) {
  connect();
  cam->property(0x500F)->applies_writes = false;
  ob_test::LogCapture log;
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ISO, "800"_str));
  // While the wanted value is awaited, every update reads the value again.
  for (int i = 0; i < 3; ++i) {
    clock->advance_ms(900);
    cam->clear_trace();
    mtpdevice_update(dev);
    EXPECT_GE(cam->count(0x1014) + cam->count(0x1015), 1u) << i;
  }
  EXPECT_EQ(log.count_containing("camera did not apply PTP property"), 0u);
  clock->advance_ms(400);  // 3100 ms since the write
  mtpdevice_update(dev);
  EXPECT_EQ(log.count("123456] camera did not apply PTP property: ExposureIndex - wanted 800, but is 200"), 1u);
  // Given up: no more reads beyond the poll's own, and no second warning.
  clock->advance_ms(5000);
  mtpdevice_update(dev);
  mtpdevice_update(dev);
  EXPECT_EQ(log.count_containing("camera did not apply PTP property"), 1u);
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_ISO).value), "200");
}

TEST_F(UpdateTest, CaptureTaskCompletesThroughEvents) {
  connect();
  cam->clear_trace();
  ASSERT_TRUE(mtpdevice_capture(dev, "api"_str, 7));
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Busy);
  ASSERT_NE(cam->last(0x100E), nullptr);
  EXPECT_EQ(cam->last(0x100E)->params, (std::vector<uint32_t>{0, 0}));
  // The events are queued in the camera: the next update polls at once.
  mtpdevice_update(dev);
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 7u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 1);
  EXPECT_TRUE(dev.changes & CAMERAUPDATEFLAG_TaskComplete);
  EXPECT_TRUE(dev.changes & CAMERAUPDATEFLAG_Capture);
  EXPECT_EQ(dev.camera.num_photos_taken, 1);
  // The new file became a camera object whose download waits in the queue
  // (storage not set: download and keep), so the camera stays busy.
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  EXPECT_EQ(cam->objects.count(mtpobject_handle(**array_at(dev.objects_list, 0))), 1u);
  EXPECT_EQ(str((*array_at(dev.objects_list, 0))->photo.origin), "api");
  ASSERT_EQ(array_size(dev.pending_downloads), 1u);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Busy);
  mtpdevice_download_step(dev);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
  // A second task while one runs fails at once and is reported.
  mtpdevice_clear_changes(dev);
  ASSERT_TRUE(mtpdevice_capture(dev, ""_str, 8));
  EXPECT_FALSE(mtpdevice_capture(dev, ""_str, 9));
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 9u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
}

// A camera may report DeviceInfoChanged while it works on a capture: the
// session identifies it again, and the capture's task must still be answered.
TEST_F(UpdateTest, IdentifyingAgainKeepsTheTaskInProgress) {
  connect();
  ob_test::LogCapture log;
  ASSERT_TRUE(mtpdevice_capture(dev, "api"_str, 7));
  std::deque<mtpevent_t> capture_events;
  capture_events.swap(cam->events);  // the capture's own events come later
  cam->queue_event(0x4008, 0);       // DeviceInfoChanged
  cam->clear_trace();
  mtpdevice_update(dev);
  EXPECT_EQ(cam->count(0x1001), 1u);  // identified again
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Busy);
  EXPECT_TRUE(dev.task_pending);
  EXPECT_EQ(array_size(dev.completed_tasks), 0u);

  cam->events = capture_events;
  mtpdevice_update(dev);
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 7u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 1);
  mtpdevice_download_step(dev);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
  mtpdevice_update(dev);
  EXPECT_TRUE(log.asserts().empty()) << log.asserts().front();
}

TEST_F(UpdateTest, CaptureWithoutCaptureCompleteEventEndsOnObjectAdded) {
  cam->send_capture_complete = false;
  connect();
  ASSERT_TRUE(mtpdevice_capture(dev, ""_str, 3));
  mtpdevice_update(dev);
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 1);
}

// Unplugged while its shot's one photo waits in the download queue (announced
// and described, no byte read yet): the shot is not failed with the session
// but held for the camera's next session, which takes the photo left on the
// card; with no next session in time it fails at its bound, naming the unplug.
TEST_F(UpdateTest, AShotWhosePhotoWaitsInTheQueueIsHeldOverAnUnplug) {
  connect();
  cam->capture_outcome = ob_test::PtpResponder::CaptureOutcome::NoEvent;
  ASSERT_TRUE(mtpdevice_capture(dev, "api"_str, 7));
  const uint32_t handle = cam->add_object("IMG_0001.JPG", std::vector<uint8_t>(4096, 0x5A));
  dev.hooks.handle_event(dev, MTPEVENT_ObjectAdded, handle);
  ASSERT_EQ(array_size(dev.pending_downloads), 1u);
  ASSERT_TRUE(dev.camera.capture.is_pending);
  dev.device_gone = true;
  mtpdevice_note_failure(dev, "camera unplugged during GetEvent");
  mtpdevice_update(dev);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Lost);
  EXPECT_TRUE(array_is_empty(dev.completed_tasks)) << "the shot failed with the session";
  EXPECT_EQ(dev.held.task_id, 7u);
  EXPECT_EQ(mtpdevice_fetch_again_list(dev).size(), 1u) << "the photo left on the card for the next session";
  EXPECT_EQ(dev.camera.num_photos_failed, 0);
  clock->advance_ms(MTPDEVICE_CAPTURE_PROCESSING_MS);
  mtpdevice_update(dev);
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 7u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
  EXPECT_EQ(mtpdevice_task_failure(dev, 7), "camera unplugged during GetEvent");
  EXPECT_EQ(dev.camera.num_photos_failed, 1);
}

// A camera that accepts InitiateCapture and then reports no photo: the
// capture ends as failed (at the event that says so, or at the time limit),
// its task is answered with a line naming the camera, and the camera takes
// the next capture.
struct NoPhotoCase {
  const char* what;
  ob_test::PtpResponder::CaptureOutcome outcome;
  int64_t exposure;  // ExposureTime, tenths of a millisecond
  int64_t limit_ms;  // 0: the camera's event ends the capture at once
  const char* line;
};

class CaptureWithoutPhoto : public SessionFixture, public ::testing::WithParamInterface<NoPhotoCase> {};

TEST_P(CaptureWithoutPhoto, FailsTheTaskAndTheCameraStaysUsable) {
  const NoPhotoCase& c = GetParam();
  cam->set_property(0x500D, c.exposure, false);
  connect();
  ob_test::LogCapture log;
  cam->capture_outcome = c.outcome;
  ASSERT_TRUE(mtpdevice_capture(dev, "api"_str, 7));
  mtpdevice_update(dev);
  if (c.limit_ms != 0) {
    // Nothing comes: the capture waits up to its limit, not a moment less.
    clock->advance_ms(c.limit_ms - 1);
    mtpdevice_update(dev);
    EXPECT_TRUE(dev.camera.capture.is_pending);
    EXPECT_EQ(array_size(dev.completed_tasks), 0u);
    // Past it, the next poll (within its fast interval) ends the capture.
    clock->advance_ms(101);
    mtpdevice_update(dev);
  }
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 7u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
  EXPECT_EQ(dev.camera.num_photos_failed, 1);
  EXPECT_EQ(log.count(c.line), 1u);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
  EXPECT_FALSE(dev.comm_failed);

  // The next capture, with a photo, completes; the spent limit does not
  // touch it.
  array_clear(dev.completed_tasks);
  cam->capture_outcome = ob_test::PtpResponder::CaptureOutcome::Photo;
  ASSERT_TRUE(mtpdevice_capture(dev, "api"_str, 8));
  mtpdevice_update(dev);
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 1);
  mtpdevice_download_step(dev);
  clock->advance_ms(60000);
  mtpdevice_update(dev);
  EXPECT_EQ(dev.camera.num_photos_failed, 1);
  EXPECT_EQ(dev.camera.num_photos_taken, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaptureWithoutPhoto,
    ::testing::Values(
        NoPhotoCase{"store full", ob_test::PtpResponder::CaptureOutcome::StoreFull, 125, 0,
                    "123456] camera storage full (storage 00010001): capture failed"},
        NoPhotoCase{"complete without object", ob_test::PtpResponder::CaptureOutcome::CompleteOnly, 125, 0,
                    "123456] capture completed without a new photo"},
        NoPhotoCase{"no event", ob_test::PtpResponder::CaptureOutcome::NoEvent, 125, 10012,
                    "123456] PTP Camera capture timed out after 10012 ms: the camera reported no photo"},
        NoPhotoCase{"no event, long exposure", ob_test::PtpResponder::CaptureOutcome::NoEvent, 20000, 12000,
                    "123456] PTP Camera capture timed out after 12000 ms: the camera reported no photo"}));

// A UMC-R10C whose shots never announce a file.
ob_test::PtpPersonality umc_announcing_no_file() {
  auto state = std::make_shared<ob_test::UmcState>();
  state->announce_file = false;
  return ob_test::umc_personality(state);
}

// Drivers that end a silent capture by their own timer, before the session's
// bound, fail it with a reply that names what happened, as the bound does.

TEST_F(UpdateTest, ADriversOwnCaptureTimerNamesWhatHappenedInTheReply) {
  using ob_test::PtpPersonality;
  using ob_test::PtpResponder;
  const struct {
    const char* name;
    std::function<PtpPersonality()> body;
    std::function<void(PtpResponder&)> script;  // before the connect
    int64_t bulb_ms;                            // 0: a plain capture
    const char* reason;
  } cases[] = {
      {"Sony Alpha, no photo",
       [] {
         auto state = std::make_shared<ob_test::SonyState>();
         state->announce = ob_test::SonyState::Nothing;
         return ob_test::sony_personality({}, state);
       },
       nullptr, 0, "capture timed out after 4012 ms: the camera reported no photo"},
      {"UMC-R10C, autofocus, no file",
       umc_announcing_no_file,
       nullptr, 0, "capture timed out after 4008 ms: the camera reported no photo"},
      {"UMC-R10C, manual focus, no file",
       umc_announcing_no_file,
       [](PtpResponder& cam) { cam.property(0xD6CB)->current = 1; }, 0,
       "capture timed out after 4008 ms: the camera reported no photo"},
      {"UMC-R10C, bulb, no file",
       umc_announcing_no_file,
       [](PtpResponder& cam) { cam.property(0xD6EA)->current = 0xFFFFFFFE; }, 2000,
       "capture timed out after 10000 ms: the camera reported no photo"},
      {"Sigma fp, no confirmation",
       [] {
         auto state = std::make_shared<ob_test::SigmaState>();
         state->capture_reads = 1000;
         return ob_test::sigma_personality(state);
       },
       nullptr, 0, "capture timed out after 15008 ms: the camera reported no photo"},
      {"Sigma fp, no focus",
       [] {
         auto state = std::make_shared<ob_test::SigmaState>();
         state->capture_status = 0x6001;
         return ob_test::sigma_personality(state);
       },
       nullptr, 0, "the camera could not focus"},
      {"Sigma fp, a failed status",
       [] {
         auto state = std::make_shared<ob_test::SigmaState>();
         state->capture_status = 0x6004;
         return ob_test::sigma_personality(state);
       },
       nullptr, 0, "the camera reported status 0x6004"},
      {"Fujifilm, focusing for ever",
       [] {
         auto state = std::make_shared<ob_test::FujifilmState>();
         state->af_default = 1;
         return ob_test::fujifilm_personality({}, state);
       },
       nullptr, 0, "the camera could not focus within 4 s"},
      {"Fujifilm, never ready to release",
       [] {
         auto state = std::make_shared<ob_test::FujifilmState>();
         state->release_default = 0;
         return ob_test::fujifilm_personality({}, state);
       },
       nullptr, 0, "the camera was not ready to release within 4 s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    cam = std::make_unique<PtpResponder>(c.body());
    cam->send_capture_complete = false;
    if (c.script) c.script(*cam);
    connect();
    ASSERT_TRUE(c.bulb_ms != 0 ? mtpdevice_capture_bulb(dev, "api"_str, c.bulb_ms, TIMEUNIT_Milliseconds, 7)
                               : mtpdevice_capture(dev, "api"_str, 7));
    for (int i = 0; i < 300 && array_is_empty(dev.completed_tasks); ++i) {
      clock->advance_ms(100);
      mtpdevice_update(dev);
    }
    ASSERT_EQ(array_size(dev.completed_tasks), 1u);
    EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 7u);
    EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
    EXPECT_EQ(mtpdevice_task_failure(dev, 7), c.reason);
    EXPECT_EQ(dev.camera.num_photos_failed, 1);
    EXPECT_FALSE(dev.camera.capture.is_pending);
  }
}

// Drivers without the standard exposure time give the shutter speed as text;
// the capture's bound counts what it says, and nothing for what it cannot
// be (bulb, unknown, an odd text), never a negative or endless time.
TEST_F(UpdateTest, TheCaptureBoundCountsTheShutterSpeedsText) {
  const struct {
    const char* text;
    int64_t exposure_ms;
  } cases[] = {{"1/250", 4},    {"1/2.5", 400}, {"2.5", 2500}, {"30\"", 30000}, {"30", 30000},
               {"0.3", 300},    {"Bulb", 0},    {"", 0},       {"1/0", 0},      {"1/", 0},
               {"3\"2", 0},     {"-5", 0},      {"1.2.3", 0},  {"99999999999999", 86400000}, {"1/2/4", 0}};
  for (const auto& c : cases) {
    string_set_cstr(dev.camera.properties[CAMERAPROPERTYTYPE_ShutterSpeed].value, c.text);
    EXPECT_EQ(mtpdevice_exposure_ms(dev), c.exposure_ms) << c.text;
    EXPECT_EQ(mtpdevice_capture_bound_ms(dev), MTPDEVICE_CAPTURE_PROCESSING_MS + c.exposure_ms) << c.text;
  }
  EXPECT_EQ(mtpdevice_capture_bound_ms(dev, 5000), MTPDEVICE_CAPTURE_PROCESSING_MS + 5000);
}

TEST_F(UpdateTest, RefusedCaptureFailsTheTaskAtOnce) {
  connect();
  cam->fail(0x100E, PtpFault{PtpFault::Response, 0x2019, 0, 0, 1});
  EXPECT_FALSE(mtpdevice_capture(dev, ""_str, 4));
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
  EXPECT_FALSE(dev.camera.capture.is_pending);
}

TEST_F(UpdateTest, CommunicationCheckTripsOnTheSixthZeroRead) {
  connect();
  cam->fail(0x1004, PtpFault{PtpFault::EmptyData, 0, 0, 0, -1});
  ob_test::LogCapture log;
  for (int i = 1; i <= 6; ++i) {
    mtpdevice_query_cards(dev);
    EXPECT_EQ(dev.zero_reads, i);
    EXPECT_EQ(mtpdevice_check_communication(dev), i == 6) << i;
  }
  EXPECT_EQ(log.count_containing("zero sized PTP read from device: GetStorageIDs()"), 6u);
  EXPECT_EQ(log.count("123456] communication issues detected for camera: 0 fatal, 0 minor, 6 zero reads"), 1u);
  EXPECT_FALSE(mtpdevice_is_idle(dev));
  // The verdict stops all traffic of the update step.
  cam->clear_trace();
  clock->advance_ms(5000);
  mtpdevice_update(dev);
  EXPECT_TRUE(cam->trace.empty());
}

TEST_F(UpdateTest, DisconnectedCameraTripsTheVerdictByFatalErrors) {
  connect();
  cam->fail(0x1014, PtpFault{PtpFault::Disconnect, 0, 0, 0, 1});
  clock->advance_ms(5000);
  mtpdevice_update(dev);
  EXPECT_GT(dev.fatal_errors, 0);
  EXPECT_TRUE(mtpdevice_check_communication(dev));
}

TEST_F(UpdateTest, DevicePropChangedForAnUnlistedCodeIsIgnored) {
  connect();
  cam->queue_event(0x4006, 0xD123);
  clock->advance_ms(5000);
  mtpdevice_update(dev);
  for (const auto& t : cam->trace) EXPECT_NE(t.params.empty() ? 0u : t.params[0], 0xD123u);
}

// --- bindings ----------------------------------------------------------------------

TEST_F(UpdateTest, SetRangeWithEqualTextsReplacesOnlyRawValues) {
  connect();
  mtpcameraproperty_t& b = dev.bindings[CAMERAPROPERTYTYPE_Aperture];
  Stringarray texts;
  stringarray_copy(texts, prop(CAMERAPROPERTYTYPE_Aperture).range);
  const int32_t index = prop(CAMERAPROPERTYTYPE_Aperture).index;
  const int64_t value_counter = prop(CAMERAPROPERTYTYPE_Aperture).value_version.counter.load();
  const int64_t range_counter = prop(CAMERAPROPERTYTYPE_Aperture).range_version.counter.load();
  array_t<int32_t> raw;
  array_init(raw);
  for (uint64_t i = 0; i < stringarray_size(texts); ++i) array_push(raw, int32_t(100 + i));
  mtpcameraproperty_set_range(b, dev, texts, raw);
  EXPECT_TRUE(array_equal(b.raw_values, raw));
  EXPECT_EQ(prop(CAMERAPROPERTYTYPE_Aperture).index, index);
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Aperture).value), "5.6");
  EXPECT_EQ(prop(CAMERAPROPERTYTYPE_Aperture).value_version.counter.load(), value_counter);
  EXPECT_EQ(prop(CAMERAPROPERTYTYPE_Aperture).range_version.counter.load(), range_counter);
  EXPECT_EQ(dev.changes, 0u);
  EXPECT_EQ(dev.updated_propertyvalue | dev.updated_propertyrange, 0u);

  // New texts: value emptied, not writable, range change reported.
  Stringarray other;
  stringarray_append(other, "1.4"_str);
  mtpcameraproperty_set_range(b, dev, other, raw);
  EXPECT_TRUE(string_is_empty(prop(CAMERAPROPERTYTYPE_Aperture).value));
  EXPECT_FALSE(prop(CAMERAPROPERTYTYPE_Aperture).writable);
  EXPECT_EQ(prop(CAMERAPROPERTYTYPE_Aperture).index, -1);
  EXPECT_TRUE(dev.updated_propertyrange & (1u << CAMERAPROPERTYTYPE_Aperture));
  // set_value with the current index and flag changes and reports nothing.
  ASSERT_TRUE(mtpcameraproperty_set_value(b, dev, 0, true));
  mtpdevice_clear_changes(dev);
  EXPECT_TRUE(mtpcameraproperty_set_value(b, dev, 0, true));
  EXPECT_EQ(dev.changes, 0u);
  EXPECT_FALSE(mtpcameraproperty_set_value(b, dev, 1, true));
  array_free(raw);
}

TEST_F(UpdateTest, IncrementStepsAndClampsAtTheEnds) {
  connect();
  ASSERT_TRUE(mtpdevice_increment_property(dev, CAMERAPROPERTYTYPE_Aperture, 1));
  EXPECT_EQ(cam->property(0x5007)->current, 800);
  mtpdevice_update(dev);
  cam->clear_trace();
  ASSERT_TRUE(mtpdevice_increment_property(dev, CAMERAPROPERTYTYPE_Aperture, 10));
  EXPECT_EQ(cam->property(0x5007)->current, 1100);
  mtpdevice_update(dev);
  cam->clear_trace();
  EXPECT_TRUE(mtpdevice_increment_property(dev, CAMERAPROPERTYTYPE_Aperture, 1));  // at the end
  EXPECT_EQ(cam->count(0x1016), 0u);
}

TEST_F(UpdateTest, QualityWithStandardTextsHasOneEntryPerCompression) {
  connect();
  const cameraproperty_t& q = prop(CAMERAPROPERTYTYPE_Quality);
  ASSERT_EQ(stringarray_size(q.range), 3u);
  EXPECT_EQ(str(stringarray_get(q.range, 0)), "C1");
  EXPECT_EQ(str(stringarray_get(q.range, 2)), "C3");
  EXPECT_EQ(str(q.value), "C1");
  // A smaller size with a compression that stands only for the largest: out of sync.
  ob_test::LogCapture log;
  cam->property(0x5003)->current_text = "2976x1984";
  cam->queue_event(0x4006, 0x5003);
  clock->advance_ms(2000);
  mtpdevice_update(dev);
  EXPECT_EQ(log.count("123456] quality out of sync"), 1u);
  EXPECT_TRUE(string_is_empty(q.value));
}

void vendor_compression_text(mtpdevice_t& device, string_t& out, const mtpvalue_t& value, uint16_t code) {
  if (code == 0x5004) {
    string_set_cstr(out, mtpvalue_get_int(value) == 1 ? "JPEG Fine" : "RAW");
    return;
  }
  mtpgeneric_compute_str(device, out, value, code);
}

TEST_F(UpdateTest, QualityCombinesSizesWithJpegCompressions) {
  cam->property(0x5004)->values = {1, 2};
  connect();
  mtpcameraproperty_t& b = dev.bindings[CAMERAPROPERTYTYPE_Quality];
  b.compute_str = vendor_compression_text;
  mtpcameraproperty_invalidate(b);
  mtpdevice_raise_flags(dev, MTPDEVICEFLAG_PropertyValues);
  mtpdevice_update(dev);
  const cameraproperty_t& q = prop(CAMERAPROPERTYTYPE_Quality);
  ASSERT_EQ(stringarray_size(q.range), 4u);
  const char* want[] = {"JPEG Fine Large", "JPEG Fine Medium", "JPEG Fine Small", "RAW"};
  const int32_t raw[] = {0x00000, 0x10000, 0x20000, 0x00001};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(str(stringarray_get(q.range, i)), want[i]);
    EXPECT_EQ(*array_at(b.raw_values, i), raw[i]);
  }
  EXPECT_EQ(str(q.value), "JPEG Fine Large");
  // Choosing Medium writes ImageSize then CompressionSetting.
  cam->clear_trace();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Quality, "JPEG Fine Medium"_str));
  ASSERT_EQ(cam->count(0x1016), 2u);
  EXPECT_EQ(cam->property(0x5003)->current_text, "3984x2656");
}

class ComputeStrTest : public ob_test::ContextFixture {};

TEST_F(ComputeStrTest, StandardValueTexts) {
  struct Case {
    uint16_t code;
    uint16_t type;
    int64_t v;
    const char* text;
  };
  const Case cases[] = {
      {0x500D, MTPDATATYPE_UINT32, 20000, "2"}, {0x500D, MTPDATATYPE_UINT32, 15000, "1.5"},
      {0x500D, MTPDATATYPE_UINT32, 3500, "1/3"}, {0x500D, MTPDATATYPE_UINT32, 3501, "1/2.9"},
      {0x500D, MTPDATATYPE_UINT32, 0, "0"},     {0x500D, MTPDATATYPE_UINT32, 125, "1/80"},
      {0x500D, MTPDATATYPE_UINT32, 4000, "1/2.5"}, {0x500D, MTPDATATYPE_UINT32, 25000, "2.5"},
      {0x5007, MTPDATATYPE_UINT16, 1100, "11"}, {0x5007, MTPDATATYPE_UINT16, 350, "3.5"},
      {0x5007, MTPDATATYPE_UINT16, 280, "2.8"}, {0x5010, MTPDATATYPE_INT16, -1333, "-1.3"},
      {0x5004, MTPDATATYPE_UINT8, 2, "C2"},     {0x500F, MTPDATATYPE_UINT16, 400, "400"},
  };
  mtpdevice_t* device = new mtpdevice_t;
  mtpdevice_init(*device);
  for (const Case& c : cases) {
    mtpvalue_t v;
    mtpvalue_init(v);
    mtpvalue_set_type(v, c.type);
    switch (c.type) {
      case MTPDATATYPE_UINT8: v.as.u8 = uint8_t(c.v); break;
      case MTPDATATYPE_UINT16: v.as.u16 = uint16_t(c.v); break;
      case MTPDATATYPE_INT16: v.as.i16 = int16_t(c.v); break;
      default: v.as.u32 = uint32_t(c.v); break;
    }
    String out;
    mtpgeneric_compute_str(*device, out, v, c.code);
    EXPECT_EQ(str(out), c.text) << std::hex << c.code << " " << std::dec << c.v;
    mtpvalue_free(v);
  }
  mtpdevice_free(*device);
  delete device;
}

// --- downloads ------------------------------------------------------------------

class DownloadTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    connect();
    mtpobject_init(object);
    std::vector<uint8_t> data(10000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7);
    object.objectinfo.handle = cam->add_object("IMG_1.JPG", data);
    object.objectinfo.num_bytes = 10000;
    string_set_cstr(object.objectinfo.filename, "IMG_1.JPG");
    string_set_cstr(object.photo.computed_name, "IMG_1.JPG");
    string_set_cstr(object.photo.extension, ".JPG");
    object.photo.num_bytes = 10000;
    TestFolders::download() = home.path();
    path = home.path() + "/IMG_1.JPG";
    dev.download_chunk = 4096;
  }
  void TearDown() override {
    mtpobject_free(object);
    SessionFixture::TearDown();
  }
  ob_test::TempHome home;
  mtpobject_t object;
  std::string path;
};

TEST_F(DownloadTest, ChunkedDownloadWritesTheFile) {
  ASSERT_TRUE(mtpgeneric_download_object(dev, object));
  EXPECT_EQ(cam->count(0x101B), 3u);
  EXPECT_EQ(cam->trace.back().params, (std::vector<uint32_t>{mtpobject_handle(object), 8192, 1808}));
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(got, cam->objects[mtpobject_handle(object)].data);
}

TEST_F(DownloadTest, EmptyChunksEndTheDownloadInsteadOfLoopingForEver) {
  cam->fail(0x101B, PtpFault{PtpFault::EmptyData, 0, 0, 0, -1});
  ob_test::LogCapture log;
  EXPECT_FALSE(mtpgeneric_download_object(dev, object));
  EXPECT_EQ(cam->count(0x101B), size_t(MTPGENERIC_MAX_EMPTY_CHUNKS));
  EXPECT_EQ(log.count_containing("failed to save file: "), 1u);
  EXPECT_FALSE(std::ifstream(path).good());  // the partial file is removed
}

TEST_F(DownloadTest, OneEmptyChunkIsRetried) {
  cam->fail(0x101B, PtpFault{PtpFault::EmptyData, 0, 0, 0, 1});
  EXPECT_TRUE(mtpgeneric_download_object(dev, object));
  EXPECT_EQ(cam->count(0x101B), 4u);
}

TEST_F(DownloadTest, ObjectOf4GiBOrMoreFailsWithoutTruncating) {
  object.objectinfo.num_bytes = 0xFFFFFFFFu;
  ob_test::LogCapture log;
  cam->clear_trace();
  EXPECT_FALSE(mtpgeneric_download_object(dev, object));
  EXPECT_TRUE(cam->trace.empty());
  EXPECT_EQ(log.count("123456] object too large to download (4 GiB or more): IMG_1.JPG"), 1u);
  EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace

namespace {

class CaptureTest : public SessionFixture {};

std::vector<int64_t> drive_writes(const ob_test::PtpResponder& cam) {
  std::vector<int64_t> out;
  for (const auto& t : cam.trace)
    if (t.op == 0x1016 && !t.params.empty() && t.params[0] == 0x5013) out.push_back(int64_t(t.data_bytes));
  return out;
}

TEST_F(CaptureTest, DriveModeIsSingleForTheCaptureAndRestoredAfter) {
  cam->property(0x5013)->current = 2;  // Continuous High Speed
  connect();
  cam->clear_trace();
  ASSERT_TRUE(mtpdevice_capture(dev, ""_str, 5));
  EXPECT_EQ(cam->property(0x5013)->current, 1);  // Single Frame while capturing
  mtpdevice_update(dev);                          // the events end the capture
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(cam->property(0x5013)->current, 2);
  EXPECT_EQ(drive_writes(*cam).size(), 2u);
  EXPECT_TRUE(string_is_empty(dev.saved_drivemode));
}

TEST_F(CaptureTest, CaptureInBulbModeFailsAtOnceAndRestoresTheDriveMode) {
  cam->property(0x5013)->current = 2;
  connect();
  mtpdevice_set_bulb_mode(dev, true);
  cam->clear_trace();
  EXPECT_FALSE(mtpdevice_capture(dev, ""_str, 6));
  EXPECT_EQ(cam->count(0x100E), 0u);
  EXPECT_EQ(cam->property(0x5013)->current, 2);
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
}

TEST_F(CaptureTest, LatchedCaptureArmsOnceAndNeverLeavesTheLatchBehind) {
  connect();
  ASSERT_TRUE(mtpdevice_capture_latched(dev, 12));
  EXPECT_EQ(cam->armed_latches, std::vector<int32_t>{12});
  EXPECT_EQ(dev.latch_index, -1);
  mtpdevice_update(dev);
  EXPECT_TRUE(array_is_empty(dev.completed_tasks));  // a task without id reports nothing
  // The new file's download keeps the camera busy until it ran.
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Busy);
  mtpdevice_download_step(dev);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
  // A failed latched capture: the latch is dropped too, so the next capture is not held.
  cam->fail(0x100E, PtpFault{PtpFault::Response, 0x2019, 0, 0, 1});
  EXPECT_FALSE(mtpdevice_capture_latched(dev, 13));
  EXPECT_EQ(dev.latch_index, -1);
  cam->armed_latches.clear();
  ASSERT_TRUE(mtpdevice_capture(dev, ""_str, 0));
  EXPECT_TRUE(cam->armed_latches.empty());
}

}  // namespace

namespace {

// Hooks a vendor driver would install, counting their calls.
struct HookCounts {
  int frames = 0;
  int status = 0;
  int bulb_start = 0;
  int bulb_end = 0;
};
HookCounts g_hooks;

void count_frame(mtpdevice_t& d) {
  ++g_hooks.frames;
  mtpdevice_liveview_frame_received(d);
}
void count_status(mtpdevice_t&) { ++g_hooks.status; }
bool count_bulb_start(mtpdevice_t&) { return ++g_hooks.bulb_start > 0; }
bool count_bulb_end(mtpdevice_t&) { return ++g_hooks.bulb_end > 0; }

class TimedWorkTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    g_hooks = HookCounts();
  }
};

TEST_F(TimedWorkTest, LiveviewFramesFollowTheRateAndRateZeroShowsNone) {
  connect();
  dev.hooks.liveview_download = count_frame;
  dev.hooks.liveview_status = count_status;
  mtpdevice_set_liveview_enabled(dev, true);
  mtpdevice_set_liveview_fps(dev, 10, -1);  // one frame every 100 ms
  mtpdevice_update(dev);
  EXPECT_EQ(g_hooks.frames, 1);
  clock->advance_ms(99);
  mtpdevice_update(dev);
  EXPECT_EQ(g_hooks.frames, 1);
  clock->advance_ms(1);
  EXPECT_TRUE(mtpdevice_update(dev) & CAMERAUPDATEFLAG_LiveviewImage);
  EXPECT_EQ(g_hooks.frames, 2);
  EXPECT_EQ(dev.camera.liveview.num_frames, 2);
  // Rate 0: no frames, but the status is still checked (every 2 s while enabled).
  mtpdevice_set_liveview_fps(dev, 0, -1);
  const int status_before = g_hooks.status;
  for (int i = 0; i < 10; ++i) {
    clock->advance_ms(500);
    mtpdevice_update(dev);
  }
  EXPECT_EQ(g_hooks.frames, 2);
  EXPECT_EQ(g_hooks.status - status_before, 2);
}

TEST_F(TimedWorkTest, BulbExposureEndsWhenItsTimeIsUp) {
  connect();
  dev.hooks.bulb_start = count_bulb_start;
  dev.hooks.bulb_end = count_bulb_end;
  mtpdevice_set_bulb_mode(dev, true);
  ASSERT_TRUE(mtpdevice_capture_bulb(dev, "api"_str, 2, TIMEUNIT_Seconds, 21));
  EXPECT_TRUE(dev.camera.bulb.is_pending);
  clock->advance_ms(1999);
  mtpdevice_update(dev);
  EXPECT_EQ(g_hooks.bulb_end, 0);
  clock->advance_ms(1);
  mtpdevice_update(dev);
  EXPECT_EQ(g_hooks.bulb_end, 1);
  EXPECT_FALSE(dev.camera.bulb.is_pending);
  // The shutter closed: the capture now waits for the camera's objects.
  EXPECT_TRUE(dev.camera.capture.is_pending);
  EXPECT_TRUE(array_is_empty(dev.completed_tasks));
  mtpdevice_capture_completed(dev, true);
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->task_id, 21u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 1);
}

// The owner's loop wakes for a running task's timed work: the next poll
// while a task runs (the end of a capture is seen there) and the end of a
// bulb exposure; an idle or unreachable camera asks for nothing.
TEST_F(TimedWorkTest, TaskIsDueAtItsNextPollOrTheEndOfItsExposure) {
  const auto ms = [](int64_t ticks) { return ticks < 0 ? ticks : time_from_ticks(ticks, TIMEUNIT_Milliseconds); };
  connect();
  mtpdevice_set_battery(dev, CAMERAPOWERSOURCE_AC, 0);
  EXPECT_EQ(mtpdevice_task_due(dev), -1);  // idle: its polls wait for the loop
  ASSERT_TRUE(mtpdevice_capture(dev, "api"_str, 31));
  cam->events.clear();  // the capture's end is not reported yet
  EXPECT_EQ(mtpdevice_task_due(dev), 0);  // the task's first poll is due at once
  mtpdevice_update(dev);
  EXPECT_EQ(ms(mtpdevice_task_due(dev)), 20);
  clock->advance_ms(7);
  EXPECT_EQ(ms(mtpdevice_task_due(dev)), 13);
  clock->advance_ms(13);
  EXPECT_EQ(mtpdevice_task_due(dev), 0);
  dev.comm_failed = true;  // the update would not poll it
  EXPECT_EQ(mtpdevice_task_due(dev), -1);
  dev.comm_failed = false;
  mtpdevice_capture_completed(dev, true);
  EXPECT_EQ(mtpdevice_task_due(dev), -1);

  dev.hooks.bulb_start = count_bulb_start;
  dev.hooks.bulb_end = count_bulb_end;
  mtpdevice_set_bulb_mode(dev, true);
  ASSERT_TRUE(mtpdevice_capture_bulb(dev, "api"_str, 8, TIMEUNIT_Milliseconds, 32));
  mtpdevice_update(dev);
  EXPECT_EQ(ms(mtpdevice_task_due(dev)), 8);  // before the next poll
  clock->advance_ms(8);
  EXPECT_EQ(mtpdevice_task_due(dev), 0);
  mtpdevice_update(dev);
  EXPECT_EQ(g_hooks.bulb_end, 1);
  EXPECT_EQ(ms(mtpdevice_task_due(dev)), 12);  // polled when the exposure began
}

TEST_F(TimedWorkTest, ClosingFailsThePendingCapture) {
  connect();
  ASSERT_TRUE(mtpdevice_capture(dev, ""_str, 30));
  cam->events.clear();  // the camera never reports the object
  mtpdevice_disconnect(dev);
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_at(dev.completed_tasks, 0)->result, 0);
  EXPECT_EQ(dev.camera.num_photos_failed, 1);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Disconnected);
}

}  // namespace

// The UMC-R10C driver against the simulated module on the fake clock: the
// handshake retries, the bulk dataset (64-bit count, unknown codes), the AF
// and MF capture sequences, continuous power zoom, the focus drive hold,
// battery, clock offset sign, movie recording and value texts.
#include "ob/mtp/mtp_sony_umc.h"
#include "ob_test/log_capture.h"
#include "ob_test/sony_personality.h"
#include "session/session_fixture.h"

using session_test::str;

namespace {

class Umc : public session_test::SessionFixture {
 protected:
  // The simulated module shares this state object with the test. A test that wants a new state
  // must assign it before SetUp, as the handshake retry test does.
  ob_test::PtpPersonality personality() override { return ob_test::umc_personality(state); }
  void SetUp() override {
    SessionFixture::SetUp();
    cam->send_capture_complete = false;
  }
  // Time moves before each update, so a pass sees everything that fell due within its ms. Nothing
  // waits in real time.
  void poll(int passes = 1, int64_t ms = 1100) {
    for (int i = 0; i < passes; ++i) {
      clock->advance_ms(ms);
      mtpdevice_update(dev);
    }
  }
  // The return value says whether the task has finished, *result whether it succeeded. While the
  // task is unfinished *result is left untouched, so callers preset it to the opposite of what
  // they expect.
  bool task_result(uint32_t id, bool* result) const {
    for (uint64_t i = 0; i < array_size(dev.completed_tasks); ++i) {
      const mtpdevice_task_t& t = *array_get(dev.completed_tasks, i);
      if (t.task_id == id) {
        *result = t.result != 0;
        return true;
      }
    }
    return false;
  }
  using P = std::pair<uint16_t, uint16_t>;
  // Copies the (control code, value) pairs sent from index from onwards. Tests take the list's
  // size first, so that controls sent earlier do not count. Value 2 presses a button and 1
  // releases it.
  std::vector<P> controls_since(size_t from) const { return {state->controls.begin() + long(from), state->controls.end()}; }
  std::shared_ptr<ob_test::UmcState> state = std::make_shared<ob_test::UmcState>();
};

TEST_F(Umc, HandshakeRetriesTheDeviceInfoAndFillsTheFullTable) {
  state->deviceinfo_failures = 2;
  connect();
  EXPECT_EQ(cam->count(0x96FD), 3u);
  EXPECT_EQ(cam->count(0x96FE), 3u);  // steps 1, 2 and 3
  EXPECT_EQ(dev.hooks.poll, mtpumc_poll);
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Aperture).value), "2.8");
  EXPECT_EQ(dev.camera.powerzoom.position, 20);
}

TEST_F(Umc, HandshakeRetriesAreHalfASecondApartWithinFiveSeconds) {
  struct Case {
    int failures;
    size_t attempts;  // GetExtDeviceInfo requests
    bool step3;
  } cases[] = {{0, 1, true}, {1, 2, true}, {4, 5, true}, {1000, 11, false}};
  for (const Case& c : cases) {
    // The fixture is already set up when the body starts, so each round tears it down first and
    // builds a new one around its own state.
    TearDown();
    state = std::make_shared<ob_test::UmcState>();
    state->deviceinfo_failures = c.failures;
    SetUp();
    const int64_t slept = clock->slept_ms();
    connect();
    EXPECT_EQ(cam->count(0x96FD), c.attempts) << c.failures;
    // One 500 ms pause before every repeat, none after the last try.
    EXPECT_EQ(clock->slept_ms() - slept, int64_t(500 * (c.attempts - 1))) << c.failures;
    EXPECT_EQ(cam->count(0x96FE), c.step3 ? 3u : 2u) << c.failures;
  }
}

TEST_F(Umc, UnknownCodeInTheDatasetIsSkippedExactly) {
  connect();
  cam->property(0xD6C5)->current = 400;
  // An entry of a code the module never announced, then the rest.
  state->leading_entries.push_back(ob_test::sony_entry(0xD6FF, MTPDATATYPE_UINT16, 1, 1, 9, {9, 10}, 200));
  poll();
  EXPECT_EQ(str(prop(CAMERAPROPERTYTYPE_Aperture).value), "4");
}

TEST_F(Umc, AutofocusCaptureEndsWhenTheFileWasReadAndNoneWaits) {
  connect();
  const size_t from = state->controls.size();
  ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 5));
  EXPECT_EQ(dev.umc.af_sequence, 1);
  // The object has been queued but the task must still be open: announcing the file is not enough
  // to complete the capture.
  poll(1, 50);  // ShootingFileInfo 0x8001: the buffered object is queued
  ASSERT_NE(mtpdevice_find_object(dev, 0xFFFFC001u), nullptr);
  bool ok = false;
  EXPECT_FALSE(task_result(5, &ok));
  // Zero means that no file waits in the module any more; the task may complete after this.
  cam->property(0xD6C6)->current = 0;
  poll(1, 50);
  poll(1, 50);
  ASSERT_TRUE(task_result(5, &ok));
  EXPECT_TRUE(ok);
  // 0xD61D is S1 and 0xD617 is S2. They are released in reverse order, S2 before S1.
  EXPECT_EQ(controls_since(from), (std::vector<P>{{0xD61D, 2}, {0xD617, 2}, {0xD617, 1}, {0xD61D, 1}}));
}

TEST_F(Umc, ManualFocusCapturePressesOnlyS2AndFailsWithoutAFile) {
  // Set before connect, so the driver already knows the focus mode when the capture starts. With
  // manual focus there is no S1 press.
  cam->property(0xD6CB)->current = 1;
  state->announce_file = false;
  connect();
  const size_t from = state->controls.size();
  ASSERT_TRUE(mtpdevice_capture(dev, "t"_str, 6));
  EXPECT_EQ(controls_since(from), (std::vector<P>{{0xD617, 2}, {0xD617, 1}}));
  poll(1, 4100);
  // Preset to true, so the check below passes only if the task really reported a failure.
  bool ok = true;
  ASSERT_TRUE(task_result(6, &ok));
  EXPECT_FALSE(ok);
}

TEST_F(Umc, PowerZoomHoldsTheTeleControlUntilWithinFive) {
  connect();
  const size_t from = state->controls.size();
  dev.poll_interval = 20;  // an operation runs: moves longer than a poll are held over the polls
  ASSERT_TRUE(mtpdevice_powerzoom_position(dev, 80, 7));
  bool ok = false;
  // At most 20 polls of 50 ms, one second of fake time, so a zoom that never arrives fails the
  // test instead of hanging it.
  for (int i = 0; i < 20 && !task_result(7, &ok); ++i) poll(1, 50);
  ASSERT_TRUE(task_result(7, &ok));
  EXPECT_TRUE(ok);
  EXPECT_GE(dev.camera.powerzoom.position, 75);
  EXPECT_EQ(controls_since(from), (std::vector<P>{{0xD63C, 2}, {0xD63C, 1}}));
  // Every direction of a one-shot step: tele for Tele1-3, wide for Wide1-3.
  for (uint8_t d = 0; d < 6; ++d)
    EXPECT_EQ(mtpumc_zoom_control(d, true), d < 3 ? 0xD614 : 0xD613) << int(d);
}

TEST_F(Umc, ShortPowerZoomIsTimedInsideTheStep) {
  connect();
  const size_t from = state->controls.size();
  dev.poll_interval = 20;
  ASSERT_TRUE(mtpdevice_powerzoom_position(dev, 30, 8));
  // No poll ran since the call: for the short way from 20 to 30 press and release are both sent
  // before it returns, and target -1 shows that no move is left for later polls.
  EXPECT_EQ(controls_since(from), (std::vector<P>{{0xD63C, 2}, {0xD63C, 1}}));
  EXPECT_EQ(dev.camera.powerzoom.target, -1);
}

TEST_F(Umc, QualityChangeWritesCompressionFirstOnlyWhenLeavingRaw) {
  connect();
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Quality, "RAW + JPEG Normal Large"_str));
  // The driver has to see the RAW setting as current before the next change, since the write order
  // depends on the quality being left.
  poll();
  ASSERT_EQ(str(prop(CAMERAPROPERTYTYPE_Quality).value), "RAW + JPEG Normal Large");
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Quality, "JPEG Fine Small"_str));
  std::vector<uint32_t> written;
  for (size_t i = from; i < cam->trace.size(); ++i)
    if (cam->trace[i].op == 0x96FA) written.push_back(cam->trace[i].params[0]);
  // JPEG Fine Large -> RAW + JPEG Normal Large: size first; from RAW: compression first.
  EXPECT_EQ(written, (std::vector<uint32_t>{0xD6B7, 0xD6B9, 0xD6B9, 0xD6B7}));
}

TEST_F(Umc, FocusDriveRepeatedStepKeepsOnePressAndRestartsTheHold) {
  connect();
  const size_t from = state->controls.size();
  ASSERT_TRUE(mtpdevice_liveview_focus(dev, CAMERAFOCUSSTEP_Far2));
  clock->advance_ms(150);
  ASSERT_TRUE(mtpdevice_liveview_focus(dev, CAMERAFOCUSSTEP_Far2));
  clock->advance_ms(150);
  mtpdevice_update(dev);
  // 300 ms after the first step but only 150 ms after the repeated one, the control is still held
  // and was not pressed again. Another 100 ms later it is released.
  EXPECT_EQ(controls_since(from), (std::vector<P>{{0xD6A4, 2}}));
  poll(1, 100);
  EXPECT_EQ(controls_since(from), (std::vector<P>{{0xD6A4, 2}, {0xD6A4, 1}}));
}

TEST_F(Umc, BatteryIndicatorUsbIsMainsAndLevelCapped) {
  connect();
  mtpdevice_raise_flags(dev, MTPDEVICEFLAG_Battery);
  poll();
  EXPECT_EQ(dev.camera.power_source, CAMERAPOWERSOURCE_AC);
  EXPECT_EQ(dev.camera.battery_level, 100);
}

TEST_F(Umc, ClockOffsetIsCameraMinusComputer) {
  connect();
  datetime_t now;
  datetime_now(now);
  datetime_t ahead = now;
  datetime_add(ahead, 60, TIMEUNIT_Seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", int(ahead.year), int(ahead.month), int(ahead.day),
                int(ahead.hour), int(ahead.minute), int(ahead.second));
  cam->property(0xD6B1)->current_text = text;
  poll();
  ASSERT_TRUE(mtpumc_read_clock(dev));
  // The camera runs 60 s ahead, so the offset is positive, near 60000 ms. The text holds whole
  // seconds only and can lose almost 1000 ms, hence the wide limits.
  EXPECT_GT(dev.camera.datetime_offset, 58000);
  EXPECT_LT(dev.camera.datetime_offset, 61000);
}

TEST_F(Umc, VideoStartSendsTheMovieControlOnce) {
  connect();
  const size_t from = state->controls.size();
  ASSERT_TRUE(mtpumc_video(dev, true));
  poll();
  // Recording already runs, so the second start succeeds without sending another control, which
  // might otherwise act as a toggle.
  ASSERT_TRUE(mtpumc_video(dev, true));
  EXPECT_EQ(controls_since(from), (std::vector<P>{{0xD60F, 2}}));
}

struct TextCase {
  uint16_t code, type;
  uint64_t value;
  // Null when the value must have no text; mtpumc_value_text then has to return false.
  const char* text;
};

TEST_F(Umc, ValueTexts) {
  // Exposure compensation is signed thousandths: 0xFED4 is -300 as a 16-bit number, so "-0.3", and
  // 0x0514 is 1300, so "1.3". Aperture is in hundredths. Shutter speed holds a fraction in its two
  // halves: 0x0001007D is 1 over 0x7D, "1/125".
  const TextCase cases[] = {
      {0xD6C3, MTPDATATYPE_UINT16, 0xFED4, "-0.3"}, {0xD6C3, MTPDATATYPE_UINT16, 0x0514, "1.3"},
      {0xD6C3, MTPDATATYPE_UINT16, 500, nullptr},   {0xD6C5, MTPDATATYPE_UINT16, 280, "2.8"},
      {0xD6C5, MTPDATATYPE_UINT16, 400, "4"},       {0xD6EA, MTPDATATYPE_UINT32, 0xFFFFFFFE, "Bulb"},
      {0xD6EA, MTPDATATYPE_UINT32, 0x0001007D, "1/125"}, {0xD6F2, MTPDATATYPE_UINT32, 0xFFFFFF, "AUTO"},
      {0xD6F2, MTPDATATYPE_UINT32, 400, "400"},     {0xD6B0, MTPDATATYPE_INT16, 0x8013, "Continuous"},
      {0xD6F0, MTPDATATYPE_UINT16, 5600, "5600K"},  {0xD6B9, MTPDATATYPE_UINT8, 0x13, "RAW + JPEG Normal"},
  };
  for (const TextCase& c : cases) {
    mtpvalue_t v;
    mtpvalue_init(v);
    mtpvalue_set_type(v, c.type);
    v.as.u64 = c.value;
    String out;
    EXPECT_EQ(mtpumc_value_text(c.code, v, out), c.text != nullptr) << std::hex << c.code << " " << c.value;
    if (c.text != nullptr) {
      EXPECT_EQ(str(out), c.text) << std::hex << c.code;
    }
    mtpvalue_free(v);
  }
  // Zoom position is a byte array, which the integer column of the table cannot hold, so it is
  // built by hand with one element.
  mtpvalue_t zoom;
  mtpvalue_init(zoom);
  mtpvalue_set_type(zoom, MTPDATATYPE_AUINT8);
  array_push(zoom.as.au8, uint8_t(37));
  String out;
  ASSERT_TRUE(mtpumc_value_text(0xD6BF, zoom, out));
  EXPECT_EQ(str(out), "37 %");
  mtpvalue_free(zoom);
}

TEST_F(Umc, BulbShutterSpeedTurnsBulbModeOn) {
  connect();
  EXPECT_FALSE(dev.camera.bulb.is_enabled);
  cam->property(0xD6EA)->current = 0xFFFFFFFE;
  poll();
  EXPECT_TRUE(dev.camera.bulb.is_enabled);
}

// Each round starts a two-second exposure. Without a file the task is still open 9900 ms after the
// release and has failed at 10100 ms; with a file it succeeds soon after the module handed it
// over.
TEST_F(Umc, BulbHoldsBothButtonsThenWaitsTenSecondsForTheFile) {
  struct Case {
    bool file;
    int64_t wait_ms;  // after the release
    bool want_done, want_ok;
  } cases[] = {{false, 9900, false, false}, {false, 10100, true, false}, {true, 200, true, true}};
  uint32_t task = 30;
  for (const Case& c : cases) {
    // Unlike in the handshake test the state object is kept between rounds, so what a round
    // depends on is set again before connect, and from marks where its own controls begin.
    TearDown();
    SetUp();
    state->announce_file = c.file;
    cam->property(0xD6EA)->current = 0xFFFFFFFE;
    connect();
    ASSERT_TRUE(dev.camera.bulb.is_enabled);
    const size_t from = state->controls.size();
    ++task;
    ASSERT_TRUE(mtpdevice_capture_bulb(dev, "t"_str, 2, TIMEUNIT_Seconds, task));
    EXPECT_EQ(controls_since(from), (std::vector<P>{{0xD61D, 2}, {0xD617, 2}}));
    poll(1, 1000);
    EXPECT_EQ(controls_since(from).size(), 2u);  // held while the exposure runs
    // 1000 + 1100 = 2100 ms have passed, just over the two seconds asked for.
    poll(1, 1100);                               // the exposure ends: S2 then S1
    EXPECT_EQ(controls_since(from), (std::vector<P>{{0xD61D, 2}, {0xD617, 2}, {0xD617, 1}, {0xD61D, 1}}));
    EXPECT_TRUE(dev.camera.capture.is_pending);
    if (c.file) {
      poll(1, 100);
      cam->property(0xD6C6)->current = 0;  // the module handed the file over
    }
    // The file case already spent 100 ms in the poll above, so only the rest of its 200 ms is
    // left; the other cases wait their full time in one step.
    poll(1, c.wait_ms - (c.file ? 100 : 0));
    bool ok = false;
    EXPECT_EQ(task_result(task, &ok), c.want_done) << c.file << " " << c.wait_ms;
    if (c.want_done) {
      EXPECT_EQ(ok, c.want_ok) << c.file << " " << c.wait_ms;
    }
  }
}

}  // namespace

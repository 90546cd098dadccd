// Fujifilm live view through open capture: start and stop with priority, the
// frame objects fetched and always deleted, the zoom code choice with refused
// codes, the focus area's movable range and the focus drive steps.
#include "fujifilm_fixture.h"

#include "ob_test/nikon_personality.h"

using namespace fujifilm_test;
using ob_test::PtpFault;

namespace {

class FujifilmLiveview : public FujifilmFixture {
 protected:
  // Gives the driver App control, which focus moves need. The ASSERT ends only this helper: after
  // a failure the calling test still runs on.
  void app() { ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ControlMode, "App"_str)); }
};

TEST_F(FujifilmLiveview, OpenCaptureStartsAndStopsInPCPriority) {
  connect();
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  EXPECT_TRUE(dev.camera.liveview.is_enabled);
  EXPECT_FALSE(dev.camera.liveview.zoom_enabled);
  EXPECT_EQ(value(0xD207), 2);
  EXPECT_EQ(value(0xD173), 1);
  EXPECT_EQ(value(0xD174), 1);
  const ob_test::PtpTransaction* start = cam->last(0x101C);
  ASSERT_NE(start, nullptr);
  // The stop request has to name the transaction that opened the capture, so the driver must keep
  // the id of its 0x101C request until live view ends. The check on the 0x1018 parameter below
  // closes that loop.
  EXPECT_EQ(dev.fujifilm.open_capture_tid, start->transaction_id);
  EXPECT_TRUE(dev.fujifilm.focus_area_valid);
  EXPECT_GT(calls(MTPOP_GetDevicePropValue, 0xD347, from), 0u);
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, false));
  const ob_test::PtpTransaction* stop = cam->last(0x1018);
  ASSERT_NE(stop, nullptr);
  ASSERT_EQ(stop->params.size(), 1u);
  EXPECT_EQ(stop->params[0], start->transaction_id);
  EXPECT_FALSE(dev.camera.liveview.is_enabled);
  EXPECT_EQ(value(0xD207), 1);  // back to the user's choice
  // A refused stop leaves live view on.
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  // The last field limits the fault to one answer, so only this stop is refused. The driver must
  // not report live view as off while the camera still has its open capture running.
  cam->fail(0x1018, PtpFault{PtpFault::Response, 0x2019, 0, 0, 1});
  EXPECT_FALSE(mtpfujifilm_enable_liveview(dev, false));
  EXPECT_TRUE(dev.camera.liveview.is_enabled);
}

TEST_F(FujifilmLiveview, EveryFrameObjectIsDeletedWhateverItsRead) {
  state->frame = ob_test::nikon_tiny_jpeg("frame");
  connect();
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  // Called directly instead of through a poll, so that one call stands for one frame and the
  // counts below are exact.
  mtpfujifilm_liveview_download(dev);
  EXPECT_EQ(dev.camera.liveview.num_frames, 1);
  EXPECT_EQ(buffer_num_bytes(dev.camera.liveview_image), state->frame.size());
  EXPECT_EQ(dev.fujifilm.frame_width, 8u);  // from the frame's JPEG header
  EXPECT_TRUE(state->frame_handles.empty());
  // Refused reads: no frame, but the camera's object is deleted all the same.
  for (uint16_t op : {MTPOP_GetObjectInfo, MTPOP_GetObject}) {
    cam->fail(op, PtpFault{PtpFault::Response, 0x2002, 0, 0, 1});
    // Counting the frames the camera made shows that it did produce an object in the failing pass.
    // Without this, an empty handle list could just mean that no frame existed, and the delete
    // would go untested.
    const uint32_t made = state->frames_made;
    mtpfujifilm_liveview_download(dev);
    EXPECT_EQ(state->frames_made, made + 1) << op;
    EXPECT_TRUE(state->frame_handles.empty()) << op;
    EXPECT_EQ(dev.camera.liveview.num_frames, 1) << op;
  }
}

// The second file of a capture still waits in camera memory when live view
// starts again: it is no frame and stays for its download.
TEST_F(FujifilmLiveview, PicturesInMemoryAreNoFrames) {
  state->frame = ob_test::nikon_tiny_jpeg("frame");
  connect();
  const uint32_t picture = cam->add_object("DSCF0002.RAF", std::vector<uint8_t>(64, 2));
  // Storage 0 places the object in camera memory, where the live-view frames also appear, so the
  // driver has to tell the two apart.
  cam->objects[picture].storage = 0;
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  // Several passes, because the picture is still there each time: it must neither be counted as a
  // frame nor keep the real frames from being fetched.
  for (int i = 0; i < 3; ++i) mtpfujifilm_liveview_download(dev);
  EXPECT_EQ(cam->objects.count(picture), 1u);
  EXPECT_EQ(calls(MTPOP_DeleteObject, picture), 0u);
  EXPECT_EQ(dev.camera.liveview.num_frames, 3);
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, false));
  poll(1, 100);  // the object poll takes it over
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  EXPECT_EQ(mtpobject_handle(**array_at(dev.objects_list, 0)), picture);
}

TEST_F(FujifilmLiveview, ZoomCodeChoice) {
  const struct {
    const char* name;
    std::vector<int64_t> codes;
    // A bit mask indexed by zoom code: 1u << 3 marks code 3 as refused, and the choice among 1 to
    // 4 then moves on to 4.
    uint32_t refused;
    bool zoomed;
    // The code expected, where 0 means that no listed code fits: {2, 3} has no code 1 to return to
    // the unzoomed view, and {1} has nothing to zoom to.
    uint16_t want;
  } cases[] = {
      {"largest up to 6.6", {1, 2, 3, 4}, 0, true, 3},
      {"3 refused", {1, 2, 3, 4}, 1u << 3, true, 4},
      {"6.6 beats 6.0", {1, 2, 3, 4, 9}, 0, true, 9},
      {"smallest above 6.6", {1, 5, 6}, 0, true, 5},
      {"unzoomed", {1, 2, 3, 4}, 0, false, 1},
      {"no unzoomed code", {2, 3}, 0, false, 0},
      {"nothing to zoom", {1}, 0, true, 0},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    ob_test::FujifilmOptions o;
    o.zoom_codes = c.codes;
    // Replaces the responder and its state, so it must follow SetUp and come before connect, which
    // would otherwise talk to a body with the default zoom codes.
    use(o);
    connect();
    // Set by hand to test the choice alone; RefusedZoomCodeIsSkipped covers how the driver fills
    // the mask from the camera's answers.
    dev.fujifilm.zoom_refused = c.refused;
    EXPECT_EQ(mtpfujifilm_choose_zoom(dev, c.zoomed), c.want) << c.name;
  }
}

TEST_F(FujifilmLiveview, RefusedZoomCodeIsSkipped) {
  state->refused_zoom = {3};
  connect();
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  ASSERT_TRUE(mtpdevice_liveview_zoom(dev, true));
  // Code 3 is the first choice, the camera refuses it, and the driver records bit 3 and goes on to
  // 4 within the same call.
  EXPECT_EQ(dev.fujifilm.zoom_code, 4);
  EXPECT_NE(dev.fujifilm.zoom_refused & (1u << 3), 0u);
  EXPECT_TRUE(dev.camera.liveview.zoom_enabled);
  EXPECT_EQ(value(0xD01B), 4);
  // One stop although two codes were tried: the second attempt must not stop open capture again.
  EXPECT_EQ(calls(0x1018), 1u);  // open capture restarted
  ASSERT_TRUE(mtpdevice_liveview_zoom(dev, false));
  EXPECT_EQ(value(0xD01B), 1);
  EXPECT_FALSE(dev.camera.liveview.zoom_enabled);
}

TEST_F(FujifilmLiveview, FocusAreaMovesWithinItsRange) {
  const struct {
    const char* name;
    int64_t points;
    // Movement in frame pixels, with y growing downwards, while rows of the focus area grow
    // upwards: dy of -45 gives row 1, and a large positive dy ends at row -5.
    int32_t dx, dy;
    const char* want;
  } cases[] = {
      {"stops at column 6", 3, 100000, 0, "6,0,3"},
      {"fine grid stops at 12", 2, 100000, 0, "12,0,3"},
      {"fine grid 4", 4, -100000, 0, "-12,0,3"},
      {"one step right and up", 3, 45, -45, "1,1,3"},
      {"rows limited by the height", 3, 0, 100000, "0,-5,3"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    cam->property(0xD025)->current = c.points;
    connect();
    ASSERT_TRUE(mtpdevice_enable_liveview(dev, true)) << c.name;
    // A known frame size makes the pixel movements comparable between cases: at 640 x 480, a
    // movement of 45 is one step on the coarse grid in either direction.
    dev.fujifilm.frame_width = 640;
    dev.fujifilm.frame_height = 480;
    ASSERT_TRUE(mtpfujifilm_liveview_position(dev, c.dx, c.dy)) << c.name;
    // The text is column, row and size. The size must come through a move unchanged, hence the 3
    // at the end of each expected value.
    EXPECT_EQ(cam->property(0xD347)->current_text, c.want) << c.name;
  }
}

TEST_F(FujifilmLiveview, FocusAreaTexts) {
  const struct {
    const char* text;
    bool ok;
    int32_t x, y, size;
  } cases[] = {{"0,0,3", true, 0, 0, 3}, {"-6,2,5", true, -6, 2, 5}, {"1,2", false, 0, 0, 0}, {"", false, 0, 0, 0}};
  for (const auto& c : cases) {
    int32_t x = 0, y = 0, size = 0;
    EXPECT_EQ(mtpfujifilm_parse_focus_area(c.text, &x, &y, &size), c.ok) << c.text;
    // The outputs are compared only after a successful parse; a refused text such as "1,2", with
    // its size lacking, promises nothing about them.
    if (c.ok) {
      EXPECT_EQ((std::vector<int32_t>{x, y, size}), (std::vector<int32_t>{c.x, c.y, c.size})) << c.text;
    }
  }
}

TEST_F(FujifilmLiveview, FocusDriveSteps) {
  const struct {
    const char* name;
    // In order: the INF end, the MOD end, how far a move may pass INF, how far it may pass MOD, a
    // value these cases leave at 5, and the smallest step. The ends may come in either order, so
    // "near" means towards the second entry, not towards larger numbers.
    int32_t limits[6];
    int32_t current;
    uint8_t step;
    // With ends 100 and 900, a step of size 1 is a hundredth of the span: 800 / 100 = 8, so 500
    // becomes 492. Near3 from 880 is held at 900 + 20 = 920, and far3 from 150 at 100 - 10 = 90. A
    // span of 100 would give a step of 1, which the minimum raises to 4: 150 - 4 = 146.
    int32_t want;
  } cases[] = {
      {"far1", {100, 900, 10, 20, 5, 2}, 500, CAMERAFOCUSSTEP_Far1, 492},
      {"near3 stops beyond MOD", {100, 900, 10, 20, 5, 2}, 880, CAMERAFOCUSSTEP_Near3, 920},
      {"far3 stops beyond INF", {100, 900, 10, 20, 5, 2}, 150, CAMERAFOCUSSTEP_Far3, 90},
      {"near2", {100, 900, 10, 20, 5, 2}, 500, CAMERAFOCUSSTEP_Near2, 560},
      {"reversed ends", {900, 100, 10, 20, 5, 2}, 500, CAMERAFOCUSSTEP_Near1, 492},
      {"minimum step", {100, 200, 10, 20, 5, 4}, 150, CAMERAFOCUSSTEP_Far1, 146},
      {"at least one", {100, 150, 10, 20, 5, 0}, 120, CAMERAFOCUSSTEP_Near1, 121},
  };
  for (const auto& c : cases) {
    int32_t target = 0;
    ASSERT_TRUE(mtpfujifilm_focus_target(c.limits, c.current, c.step, &target)) << c.name;
    EXPECT_EQ(target, c.want) << c.name;
  }
  int32_t target = 0;
  // A step number outside the known ones is refused rather than treated as some default move.
  EXPECT_FALSE(mtpfujifilm_focus_target(cases[0].limits, 500, 6, &target));
}

TEST_F(FujifilmLiveview, FocusDriveNeedsAppAndManualFocus) {
  connect();
  ASSERT_TRUE(mtpdevice_enable_liveview(dev, true));
  EXPECT_FALSE(mtpfujifilm_liveview_focus(dev, CAMERAFOCUSSTEP_Far1));  // Camera control
  app();
  ob_test::LogCapture log;
  // App control is now on, so this refusal comes from the focus mode alone; the log line tells it
  // apart from the one before.
  EXPECT_FALSE(mtpfujifilm_liveview_focus(dev, CAMERAFOCUSSTEP_Far1));
  EXPECT_EQ(log.count_containing("Fujifilm focus move needs the camera in MF"), 1u);
  // Changed on the camera with no poll in between, so the next move must notice the new focus mode
  // by itself.
  cam->property(0x500A)->current = 1;
  ASSERT_TRUE(mtpfujifilm_liveview_focus(dev, CAMERAFOCUSSTEP_Far1));
  EXPECT_EQ(value(0xD171), 492);
  // Refused during open capture: once more outside it, then live view again.
  state->focus_refused_in_liveview = true;
  // Counted beforehand so that the retry shows as exactly one new open capture.
  const size_t starts = calls(0x101C);
  ASSERT_TRUE(mtpfujifilm_liveview_focus(dev, CAMERAFOCUSSTEP_Near1));
  // Near1 undoes the earlier Far1, 492 + 8 = 500, which shows that the retry moved the focus once
  // and not twice.
  EXPECT_EQ(value(0xD171), 500);
  EXPECT_EQ(calls(0x101C), starts + 1);
  EXPECT_TRUE(dev.camera.liveview.is_enabled);
}

}  // namespace

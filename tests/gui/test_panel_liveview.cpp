// A live-view pane drawn over the recording back end, its frames run by its
// own host with real mouse events and a fake clock; commands are read at the
// recording grid. Camera 1 "alpha" is Ready in live view with a 6000 x 4000
// sensor whose AF area (2700, 1800)-(3300, 2200) sits in the middle; the grid
// holds a 600 x 400 picture for it. In the 800 x 600 pane the picture fills
// (0, 33.3)-(800, 566.7), 7.5 sensor pixels a screen pixel, and the AF area
// (360, 273.3)-(440, 326.7).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "ob/app/app_options.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_liveview.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_panel_liveview.h"
#include "ob/image/image.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/fake_clock.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/jpeg_photo.h"
#include "ob_test/marking_translator.h"

namespace {

using Lines = std::vector<std::string>;

buffer_t jpegFrame(uint32_t width, uint32_t height, uint8_t grey) {
  return ob_test::jpeg_bytes(width, height, [grey](uint32_t, uint32_t) { return grey; });
}

class LiveviewPaneTest : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    ASSERT_NE(rc.ctx, nullptr);
    exec("INSERT INTO cameras(id, camera_model_id, uuid, serial_number, status, autofocus_is_supported,"
         " liveview_is_supported, liveview_is_zoom_supported, liveview_is_enabled, liveview_num_frames,"
         " liveview_sensor_width, liveview_sensor_height, liveview_af_region_left, liveview_af_region_top,"
         " liveview_af_region_right, liveview_af_region_bottom) VALUES"
         " (1, 1, 'c1', 's1', 'Ready', 1, 1, 1, 1, 1, 6000, 4000, 2700, 1800, 3300, 2200),"
         " (2, 1, 'c2', 's2', 'Ready', 1, 1, 0, 0, 0, 6000, 4000, 0, 0, 0, 0),"
         " (3, 1, 'c3', 's3', 'Disconnected', 1, 1, 1, 1, 0, 6000, 4000, 0, 0, 0, 0);"
         "INSERT INTO camera_metadata(camera_id, name) VALUES (1, 'alpha'), (2, 'beta'), (3, 'gamma');");
    dispatch();
    ob::gpu_set_font_folder("/usr/share/fonts/truetype/dejavu");
    storeFrame(128);
    app_->actions()->selectCamera(ob::CameraId(1));
    pane = std::make_unique<ob::LiveviewWidget>(0, nullptr);
    pane->host()->resize(800, 600);
    grid.take();
  }
  void TearDown() override {
    if (pane) pane->host()->closeGPU();
    pane.reset();
    clock.reset();
    ob::gpu_set_font_folder(nullptr);
    GuiFixture::TearDown();
  }
  ob::LiveviewOptions& paneOptions() { return ob::AppContext().options().liveview[0]; }
  void storeFrame(uint8_t grey) {
    grid_liveview_tick(ob::AppContext().grid());
    buffer_t jpeg = jpegFrame(600, 400, grey);
    grid_store_liveview_frame(ob::AppContext().grid(), 1, jpeg);
    buffer_free(jpeg);
  }
  void send(QEvent::Type type, float x, float y, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(x, y), QPointF(x, y), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(pane->host(), &e);
  }
  // One frame of the pane's host; the wheel, when given, moved in it.
  void frame(float wheel = 0.0f) {
    rc.rec.draws.clear();
    rc.rec.texts.clear();
    nanovg_begin_frame(rc.ctx, 800, 600, 1);
    if (wheel != 0.0f) pane->host()->uiState().m_wheel = wheel;
    pane->host()->renderFrame(rc.ctx);
    nanovg_end_frame(rc.ctx);
  }
  // A left-button drag by (dx, dy) from the AF area's middle, one frame for
  // each of press, move and release; `during` looks at the moved frame.
  void drag(float dx, float dy, const std::function<void()>& during = {}) {
    send(QEvent::MouseButtonPress, 400, 300, Qt::LeftButton);
    frame();
    send(QEvent::MouseMove, 400 + dx, 300 + dy, Qt::LeftButton);
    frame();
    if (during) during();
    send(QEvent::MouseButtonRelease, 400 + dx, 300 + dy, Qt::NoButton);
    frame();
  }
  void doubleClick(float x, float y) {
    send(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, x, y, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
    frame();
    frame();
  }
  bool hasText(const std::string& text) const {
    return std::any_of(rc.rec.texts.begin(), rc.rec.texts.end(),
                       [&](const ob_test::RecordedText& t) { return t.text == text; });
  }
  // Whether a fill of the frame painted the live picture's texture.
  bool pictureDrawn() {
    ob::LiveviewTexture* t = ob::gputracker_get_liveview(app_->gpu()->tracker, ob::CameraId(1));
    return t != nullptr && t->texture.image != 0 &&
           std::any_of(rc.rec.draws.begin(), rc.rec.draws.end(), [&](const ob_test::RecordedDraw& d) {
             return d.kind == ob_test::DrawKind::Fill && d.paint.image == t->texture.image;
           });
  }
  // Whether some fill has this colour (the indicator's dot, say).
  bool filledWith(float r, float g, float b) const {
    return std::any_of(rc.rec.draws.begin(), rc.rec.draws.end(), [&](const ob_test::RecordedDraw& d) {
      const nanovg_color_t& c = d.paint.inner_color;
      return d.kind == ob_test::DrawKind::Fill && d.paint.image == 0 && c.r == r && c.g == g && c.b == b;
    });
  }

  std::unique_ptr<ob_test::FakeClock> clock;
  ob_test::RecordingContext rc;
  ob_test::GridRecorder grid;
  std::unique_ptr<ob::LiveviewWidget> pane;
};

TEST_F(LiveviewPaneTest, WheelStepsTheFocusAndShowsFocusFor250Ms) {
  frame(1.0f);
  EXPECT_EQ(grid.take(), Lines{"liveview_focus Single 1 [] Far1"});
  EXPECT_TRUE(hasText("FOCUS"));
  frame(2.0f);
  frame(-1.0f);
  EXPECT_EQ(grid.take(), (Lines{"liveview_focus Single 1 [] Far1", "liveview_focus Single 1 [] Near1"}));
  frame();
  EXPECT_TRUE(grid.take().empty()) << "a frame without wheel movement sends nothing";

  struct Step {
    int64_t ms;
    bool shown;
  } steps[] = {{250, true}, {1, true}, {0, false}};  // shown the frame the stamp runs out in
  for (const Step& s : steps) {
    clock->advance_ms(s.ms);
    frame();
    EXPECT_EQ(hasText("FOCUS"), s.shown) << s.ms;
  }

  paneOptions().mouseWheelFocus = false;
  frame(1.0f);
  EXPECT_TRUE(grid.take().empty());
  EXPECT_FALSE(hasText("FOCUS"));
}

// A drag shorter than 3 pixels sends nothing; a longer one sends its vector
// in sensor pixels once, on release.
TEST_F(LiveviewPaneTest, DraggingTheAfAreaSendsTheMoveInSensorPixels) {
  struct Case {
    float dx, dy;
    Lines sent;
  } cases[] = {
      {2, 2, {}},
      {-2, 0, {}},
      {3, 0, {"liveview_position Single 1 [] 22 0"}},
      {8, -4, {"liveview_position Single 1 [] 60 -30"}},
      {-40, 20, {"liveview_position Single 1 [] -300 150"}},
  };
  for (const Case& c : cases) {
    bool pictureDuringDrag = false;
    drag(c.dx, c.dy, [&] {
      pictureDuringDrag = pictureDrawn();
      EXPECT_TRUE(grid.take().empty()) << "nothing before the release";
    });
    EXPECT_TRUE(pictureDuringDrag) << "without zoom the picture stays";
    EXPECT_EQ(grid.take(), c.sent) << c.dx << " " << c.dy;
  }
  // A drag that starts outside the AF area moves nothing.
  send(QEvent::MouseButtonPress, 100, 100, Qt::LeftButton);
  frame();
  send(QEvent::MouseMove, 150, 150, Qt::LeftButton);
  frame();
  send(QEvent::MouseButtonRelease, 150, 150, Qt::NoButton);
  frame();
  EXPECT_TRUE(grid.take().empty());
}

// Zoomed, the picture gives way to the checkerboard while the area is
// dragged, the overlay is hidden and the statistics say so.
TEST_F(LiveviewPaneTest, ZoomedDragShowsTheCheckerboardAndStatisticsSayZoom) {
  paneOptions().showStatistics = true;
  frame();
  EXPECT_TRUE(pictureDrawn());
  EXPECT_TRUE(hasText("FULL SENSOR"));
  EXPECT_TRUE(hasText("600 x 400 JPEG"));

  exec("UPDATE cameras SET liveview_is_zoom_enabled = 1 WHERE id = 1");
  bool pictureDuringDrag = true;
  drag(10, 0, [&] { pictureDuringDrag = pictureDrawn(); });
  EXPECT_FALSE(pictureDuringDrag);
  EXPECT_TRUE(pictureDrawn()) << "back after the release";
  EXPECT_TRUE(hasText("ZOOM REGION"));
  EXPECT_EQ(grid.take(), Lines{"liveview_position Single 1 [] 75 0"});
}

TEST_F(LiveviewPaneTest, DoubleClickOnThePictureMovesTheAreaAndFocuses) {
  struct Case {
    const char* what;
    float x, y;
    Lines sent;
  } cases[] = {
      {"above the picture", 400, 20, {}},
      {"on the AF area's middle: no move, still autofocus", 400, 300, {"autofocus Single 1 []"}},
      {"to the right", 481, 300, {"liveview_position Single 1 [] 607 0", "autofocus Single 1 []"}},
  };
  for (const Case& c : cases) {
    doubleClick(c.x, c.y);
    EXPECT_EQ(grid.take(), c.sent) << c.what;
  }
  EXPECT_TRUE(hasText("FOCUS")) << "autofocus shows FOCUS like a wheel step";

  exec("UPDATE cameras SET liveview_is_enabled = 0 WHERE id = 1");
  doubleClick(480, 300);
  EXPECT_TRUE(grid.take().empty()) << "without live view a double click does nothing";
}

// The indicator: red while recording (with its clock), green with a picture,
// yellow in live view without one, grey otherwise.
TEST_F(LiveviewPaneTest, IndicatorAndRecordingClock) {
  enum Dot { Red, Yellow, Green, Grey };
  struct Case {
    const char* what;
    const char* sql;
    Dot dot;
    bool picture;
    const char* corner;
  } cases[] = {
      {"live picture", "", Green, true, nullptr},
      {"recording", "video_is_enabled = 1, video_elapsed_ms = 3723000", Red, true, "01:02:03"},
      {"no frame yet", "video_is_enabled = 0, liveview_num_frames = 0", Yellow, false, nullptr},
      {"live view off", "liveview_is_enabled = 0", Grey, false, nullptr},
  };
  for (const Case& c : cases) {
    if (*c.sql) exec(std::string("UPDATE cameras SET ") + c.sql + " WHERE id = 1");
    frame();
    EXPECT_TRUE(hasText("alpha")) << c.what;
    EXPECT_EQ(filledWith(1, 0, 0), c.dot == Red) << c.what;
    EXPECT_EQ(filledWith(1, 1, 0), c.dot == Yellow) << c.what;
    EXPECT_EQ(filledWith(0, 1, 0), c.dot == Green) << c.what;
    if (c.corner) EXPECT_TRUE(hasText(c.corner)) << c.what;
    EXPECT_EQ(pictureDrawn(), c.picture) << c.what;
  }
  paneOptions().showIndicator = false;
  frame();
  EXPECT_FALSE(hasText("alpha"));
}

// Each frame moves the camera's frame count: the row update repaints the pane
// and the new picture reaches its texture.
TEST_F(LiveviewPaneTest, NewFramesReachThePane) {
  frame();
  ob::LiveviewTexture* t = ob::gputracker_get_liveview(app_->gpu()->tracker, ob::CameraId(1));
  ASSERT_NE(t, nullptr);
  const auto& data = [&]() -> const std::vector<unsigned char>& { return rc.rec.textures.at(t->texture.image).data; };
  EXPECT_NEAR(data()[0], 128, 3);
  for (uint8_t grey : {40, 200}) {
    storeFrame(grey);
    exec("UPDATE cameras SET liveview_num_frames = liveview_num_frames + 1 WHERE id = 1");
    dispatch();
    frame();
    EXPECT_NEAR(data()[0], grey, 3);
    EXPECT_TRUE(pictureDrawn());
  }
}

// The tool bar follows the pane's camera and sends to it only.
TEST_F(LiveviewPaneTest, ToolBarFollowsThePanesCamera) {
  QCheckBox* enable = pane->form().checkEnableLiveview;
  QCheckBox* zoom = pane->form().checkEnableLiveviewZoom;
  struct Case {
    int64_t camera;
    bool enableOn, enableChecked, zoomOn, zoomChecked;
  } cases[] = {
      {1, true, true, true, false},
      {2, true, false, false, false},
      {3, false, false, false, false},  // disconnected, whatever its row says
  };
  for (const Case& c : cases) {
    app_->actions()->selectCamera(ob::CameraId(c.camera));
    EXPECT_EQ(pane->actions()->selectedCamera().value, c.camera);
    EXPECT_EQ(enable->isEnabled(), c.enableOn) << c.camera;
    EXPECT_EQ(enable->isChecked(), c.enableChecked) << c.camera;
    EXPECT_EQ(zoom->isEnabled(), c.zoomOn) << c.camera;
    EXPECT_EQ(zoom->isChecked(), c.zoomChecked) << c.camera;
  }
  EXPECT_TRUE(grid.take().empty()) << "refreshing the check boxes sends nothing";

  app_->actions()->selectCamera(ob::CameraId(2));
  enable->click();
  pane->form().buttonLiveviewFocusNear3->click();
  EXPECT_EQ(grid.take(), (Lines{"enable_liveview Single 2 [] true", "liveview_focus Single 2 [] Near3"}));

  // A row update of the pane's camera refreshes the boxes.
  exec("UPDATE cameras SET liveview_is_enabled = 1 WHERE id = 2");
  dispatch();
  EXPECT_TRUE(enable->isChecked());
  EXPECT_TRUE(grid.take().empty());
}

}  // namespace

namespace {

// The pane's own labels on the picture go through the translator.
TEST_F(LiveviewPaneTest, LabelsOnThePictureAreTranslated) {
  ob_test::MarkingTranslator marking("ob::LiveviewWidget");
  QCoreApplication::installTranslator(&marking);
  paneOptions().showStatistics = true;
  frame(1.0f);  // a focus step: "FOCUS"
  send(QEvent::MouseMove, 400, 300, Qt::NoButton);
  frame();  // the pointer over the AF area: its label
  for (const char* text : {"<FOCUS>", "<FULL SENSOR>", "<AF AREA>"}) EXPECT_TRUE(hasText(text)) << text;
  exec("UPDATE cameras SET liveview_is_zoom_enabled = 1 WHERE id = 1");
  frame();
  EXPECT_TRUE(hasText("<ZOOM REGION>"));
  QCoreApplication::removeTranslator(&marking);
  grid.take();
}

}  // namespace

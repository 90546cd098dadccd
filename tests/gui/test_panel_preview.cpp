// The preview panel over the recording back end, with commands at the
// recording grid: the photo fitted into the panel with its information box and
// stars (a click rates it), the barcode box over every orientation, the live
// view's review countdown and its autofocus drags and double clicks, dragging a
// loupe's region, the pulse connection following visibility, the context menu,
// and the row signals.
#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include "display_fixture.h"
#include "ob/core/core_buffer.h"
#include "ob/grid/grid.h"
#include "ob/gui/gpu_liveview.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_loupe.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob/gui/gui_photomenu.h"
#include "ob_test/file_bytes.h"
#include "ob_test/grid_recorder.h"
#include "ob_test/jpeg_photo.h"
#include "ob_test/marking_translator.h"

namespace {

using ob_test::ScriptedUI;
using Lines = std::vector<std::string>;

// Draws the preview frame by frame with a scripted mouse and reads back the recorded fills,
// strokes and texts and the commands sent to the grid. The fixture stores one camera and one photo
// and picks a panel size at which the photo is drawn at one pixel per pixel, so expected positions
// can be worked out by hand. Input set on the scripted UI takes effect with the next frame, so a
// press, a move and a release each need a frame of their own. Live view tests first switch the
// camera on in the database and store a frame in the grid.
constexpr const char* kStar = "\xE2\x98\x85";
// Each drawn star is one text, so counting the two kinds gives the rating on show.
constexpr const char* kNoStar = "\xE2\x98\x86";

// Compares exactly, without a tolerance, so a colour that was scaled or blended on its way to the
// back end does not match.
bool same(const nanovg_color_t& c, float r, float g, float b, float a) {
  return c.r == r && c.g == g && c.b == b && c.a == a;
}

// Photo 9 (600 x 400) of camera 7, whose live view (when switched on) has a
// 6000 x 4000 sensor with its autofocus area in the middle tenth. The panel is
// 610 x 410: the photo fills its content rectangle (5, 5, 605, 405).
class PreviewTest : public ob_test::DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    // A fatal assertion in the base set-up only leaves that function, so it has to be asked for
    // here before the database is used.
    if (HasFatalFailure()) return;
    // The numbers are chosen for easy scaling. The sensor's 6000 x 4000 pixels fall on 600 x 400
    // panel pixels, so one panel pixel is ten sensor pixels. The autofocus area is 600 x 400
    // sensor pixels, which makes 60 x 40 on the panel.
    exec("INSERT INTO camera_models(id, make, model) VALUES (9001, 'Orbelle', 'Test One');"
         "INSERT INTO cameras(id, camera_model_id, uuid, serial_number, liveview_sensor_width, liveview_sensor_height,"
         " liveview_af_region_left, liveview_af_region_top, liveview_af_region_right, liveview_af_region_bottom,"
         " autofocus_is_supported) VALUES (7, 9001, 'c7', 's7', 6000, 4000, 2700, 1800, 3300, 2200, 1);"
         "INSERT INTO photos(id, uuid, name, filename, camera_id, width, height, format, aperture, shutter_speed, iso,"
         " focal_length, rating, is_image, is_saved, location) VALUES (9, 'p9', 'IMG_0009.JPG', '/shots/IMG_0009.JPG',"
         " 7, 600, 400, 'JPEG', '5.6', '1/125', '200', '50', 3, 1, 1, 'Local Disk')");
    dispatch();
    preview = std::make_unique<ob::PreviewWidget>(nullptr);
  }
  void TearDown() override {
    // The widget is destroyed before the base fixture takes down what it draws with.
    preview.reset();
    DisplayFixture::TearDown();
  }
  ob::PreviewOptions& options() { return ctx().options().preview; }
  ob::gpuphoto_t* photo() { return ob::gputracker_get_photo(gpu.tracker, ob::PhotoId(9)); }
  // Views the photo and draws until its texture is there, so the caller's next checks see the
  // photo and not a frame from before it loaded.
  void viewLoaded(ScriptedUI& s) {
    preview->viewPhoto(ob::PhotoId(9));
    ASSERT_TRUE(load(*preview, s, 9, 600, 400));
  }
  // The fill of the last frame that drew one of the photo's levels.
  const ob_test::RecordedDraw* photoFill() {
    // Which of the photo's texture levels gets drawn depends on the size on screen, so each is
    // tried in turn. Null means that the last frame drew none of them.
    for (const ob::gputexture_t& t : photo()->textures) {
      const auto fills = fillsWithImage(t.image);
      if (!fills.empty()) return fills[0];
    }
    return nullptr;
  }
  // Picks out overlays by their line colour, as each kind has its own: yellow for the barcode box,
  // cyan for loupe regions. The pointers lead into the recorder's list, so use them before another
  // frame is drawn.
  std::vector<const ob_test::RecordedDraw*> strokes(float r, float g, float b) {
    std::vector<const ob_test::RecordedDraw*> out;
    for (const ob_test::RecordedDraw& d : rc.rec.draws)
      if (d.kind == ob_test::DrawKind::Stroke && same(d.paint.inner_color, r, g, b, 1.0f)) out.push_back(&d);
    return out;
  }
  // Camera 7 streams: one 60 x 40 picture stored as the grid stores frames.
  void startLiveview(bool zoomed = false, bool autofocus = true) {
    // Tests call this again for each case, so both flags are written every time and nothing is
    // left over from the case before.
    exec("UPDATE cameras SET liveview_is_enabled = 1, liveview_num_frames = 1, liveview_is_zoom_enabled = " +
         std::string(zoomed ? "1" : "0") + ", autofocus_is_supported = " + (autofocus ? "1" : "0") + " WHERE id = 7");
    const std::string file = home().path() + "/live.jpg";
    ASSERT_TRUE(ob_test::write_jpeg_photo(file, 60, 40, [](uint32_t, uint32_t) { return 90; }));
    const std::string bytes = ob_test::read_file(file);
    buffer_t jpeg;
    buffer_init(jpeg);
    ASSERT_TRUE(buffer_set_data(jpeg, bytes.data(), bytes.size()));
    // The tick comes before the frame is stored, and the preview finds the stored picture when it
    // next draws.
    grid_liveview_tick(ctx().grid());
    grid_store_liveview_frame(ctx().grid(), 7, jpeg);
    buffer_free(jpeg);
  }
  // Gives 0 while the camera has no live texture. It asks the tracker on each call, since the
  // image may only appear after a frame was drawn.
  int liveImage() {
    ob::LiveviewTexture* lv = ob::gputracker_get_liveview(gpu.tracker, ob::CameraId(7));
    return lv != nullptr ? lv->texture.image : 0;
  }
  // Press at `from`, move to `to`, release: the calls of each step.
  std::vector<Lines> drag(ScriptedUI& s, vec2 from, vec2 to, ob_test::GridRecorder& grid) {
    // The result has three entries: what was sent up to and including the press, during the move,
    // and on the release. The pointer gets a frame at the start point first, so that the press
    // happens where it already rests. Commands left from before the call would show up in the
    // first entry.
    std::vector<Lines> out;
    s.move(from.x, from.y);
    frame(*preview, s);
    s.button(ob::UIBUTTON_Left, true);
    frame(*preview, s);
    out.push_back(grid.take());
    s.move(to.x, to.y);
    frame(*preview, s);
    out.push_back(grid.take());
    s.button(ob::UIBUTTON_Left, false);
    frame(*preview, s);
    out.push_back(grid.take());
    return out;
  }

  std::unique_ptr<ob::PreviewWidget> preview;
};

TEST_F(PreviewTest, WithoutAPhotoOnlyTheGridIsDrawnOverThePanelLessFivePixels) {
  ScriptedUI s(610, 410);
  frame(*preview, s);
  // With the grid switched off and no photo, the panel draws nothing at all, so the single draw
  // found further down must be the grid.
  EXPECT_TRUE(rc.rec.draws.empty());
  options().showGrid = true;
  options().gridColour = color_t{1.0f, 0.0f, 1.0f, 1.0f};
  s.move(300, 200);
  s.button(ob::UIBUTTON_Right, true);
  frame(*preview, s);
  ASSERT_EQ(rc.rec.draws.size(), 1u);
  const auto b = ob_test::path_bounds(rc.rec.draws[0]);
  EXPECT_NEAR(b[0], 5.0f, 2.0f);
  EXPECT_NEAR(b[1], 5.0f, 2.0f);
  EXPECT_NEAR(b[2], 605.0f, 2.0f);
  EXPECT_NEAR(b[3], 405.0f, 2.0f);
  EXPECT_TRUE(same(rc.rec.draws[0].paint.inner_color, 1, 0, 1, 1));
  EXPECT_FALSE(preview->photoMenu()->isVisible()) << "a right click opens nothing without a photo";
}

TEST_F(PreviewTest, ViewedPhotoFillsThePanelWithItsInformationAndGoesToTheLoupes) {
  ob::LoupeWidget first(0, nullptr);
  ob::LoupeWidget second(1, nullptr);
  // The loupes are set before the photo is viewed, because viewing is what hands the photo on to
  // them.
  preview->setLoupes(&first, &second);
  QSignalSpy viewed(preview.get(), &ob::PreviewWidget::photoViewed);
  ScriptedUI s(610, 410);
  viewLoaded(s);
  EXPECT_EQ(first.photo(), ob::PhotoId(9));
  EXPECT_EQ(second.photo(), ob::PhotoId(9));
  ASSERT_EQ(viewed.count(), 1);
  EXPECT_EQ(viewed.at(0).at(0).value<ob::PhotoId>(), ob::PhotoId(9));

  const ob_test::RecordedDraw* fill = photoFill();
  ASSERT_NE(fill, nullptr);
  const auto b = ob_test::path_bounds(*fill);
  // The content rectangle is exactly 600 x 400, so the photo fills it without scaling or borders.
  EXPECT_NEAR(b[0], 5.0f, 1.0f);
  EXPECT_NEAR(b[1], 5.0f, 1.0f);
  EXPECT_NEAR(b[2], 605.0f, 1.0f);
  EXPECT_NEAR(b[3], 405.0f, 1.0f);
  for (const char* line : {"IMG_0009.JPG", "Orbelle Test One", "600 x 400 JPEG", "1/125 sec   f/5.6   ISO 200   50 mm"})
    EXPECT_TRUE(drew(line)) << line;
  const Lines t = texts();
  // The photo is rated 3, which makes three full stars and two empty ones.
  EXPECT_EQ(std::count(t.begin(), t.end(), kStar), 3);
  EXPECT_EQ(std::count(t.begin(), t.end(), kNoStar), 2);

  options().showInfo = false;
  frame(*preview, s);
  EXPECT_FALSE(drew("IMG_0009.JPG"));
}

// The stars sit below the text; a click on one rates the photo through the
// grid, a click on the current rating clears it, and more than five show five.
TEST_F(PreviewTest, ClickingAStarRatesThePhoto) {
  struct Case {
    uint32_t rating;
    int star;  // 0 .. 4
    const char* want;
    int shown;
  } cases[] = {{3, 2, "set_photo_rating Single 9 [] 0", 3},
               {2, 2, "set_photo_rating Single 9 [] 3", 2},
               {0, 0, "set_photo_rating Single 9 [] 1", 0},
               {7, 4, "set_photo_rating Single 9 [] 5", 5}};
  ob_test::GridRecorder grid;
  for (const Case& c : cases) {
    exec("UPDATE photos SET rating = " + std::to_string(c.rating) + " WHERE id = 9");
    ScriptedUI s(610, 410);
    viewLoaded(s);
    const Lines t = texts();
    EXPECT_EQ(std::count(t.begin(), t.end(), kStar), c.shown) << c.rating;
    std::vector<ob_test::RecordedText> stars;
    for (const ob_test::RecordedText& r : rc.rec.texts)
      if (r.text == kStar || r.text == kNoStar) stars.push_back(r);
    ASSERT_EQ(stars.size(), 5u);
    // All five stars are drawn side by side, so the distance between the first two is the width of
    // each.
    const float width = stars[1].x - stars[0].x;
    // The texts are recorded relative to their box, so 14 is added to get panel coordinates. Half
    // a star's width more puts the pointer in the middle of the star and away from its borders.
    s.move(14.0f + stars[c.star].x + width * 0.5f, 14.0f + stars[c.star].y + 4.0f);
    frame(*preview, s);
    EXPECT_TRUE(grid.take().empty()) << "hovering sends nothing";
    // The press alone sends the command; no release follows.
    s.button(ob::UIBUTTON_Left, true);
    frame(*preview, s);
    EXPECT_EQ(grid.take(), Lines{c.want}) << c.rating << " star " << c.star;
  }
}

// The barcode location is a fraction of the picture as stored; the box drawn
// must lie over the same part of the picture whichever way the photo turns.
TEST_F(PreviewTest, BarcodeBoxCoversTheCodeInEveryOrientation) {
  ScriptedUI s(610, 410);
  viewLoaded(s);
  // The order matters, as the index is also cast to the orientation of the textures. The name in
  // the database and the number in the texture have to describe the same turn, or box and picture
  // would disagree.
  const char* names[] = {"None", "Rotate270", "Rotate180", "Rotate90", "FlipY", "InverseTranspose", "FlipX", "Transpose"};
  for (int o = 0; o < 8; ++o) {
    exec(std::string("UPDATE photos SET orientation = '") + names[o] + "', barcode_info = 'AB12',"
         " barcode_location_left = 0.1, barcode_location_top = 0.2, barcode_location_right = 0.3,"
         " barcode_location_bottom = 0.4 WHERE id = 9");
    // The levels keep the photo's orientation, as the image thread's do.
    for (ob::gputexture_t& t : photo()->textures) t.format.orientation = static_cast<Orientation>(o);
    frame(*preview, s);
    const ob_test::RecordedDraw* fill = photoFill();
    ASSERT_NE(fill, nullptr) << names[o];
    const auto boxes = strokes(1, 1, 0);
    ASSERT_EQ(boxes.size(), 1u) << names[o];
    EXPECT_TRUE(drew("AB12")) << names[o];
    // The box's corners (inside the 2-pixel line) carried back into the picture.
    auto b = ob_test::path_bounds(*boxes[0]);
    // The recorded bounds include half the line width and half the soft edge around it. Taking
    // both off leaves the middle of the line, which is where the box really lies.
    const float inset = boxes[0]->stroke_width * 0.5f + boxes[0]->fringe * 0.5f;
    float inv[6];
    // The fill's transform carries the picture onto the panel with its rotation or flip. Its
    // inverse takes panel points back into the picture, and dividing by the extent turns them into
    // fractions of the stored width and height.
    ASSERT_TRUE(nanovg_transform_inverse(inv, fill->paint.xform));
    // The limits start the wrong way round, so the first corner replaces them all.
    float u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
    for (float x : {b[0] + inset, b[2] - inset}) {
      for (float y : {b[1] + inset, b[3] - inset}) {
        float px = 0, py = 0;
        nanovg_transform_point(&px, &py, inv, x, y);
        const float u = px / fill->paint.extent[0];
        const float v = py / fill->paint.extent[1];
        // A turn can make the top left corner on the panel any corner of the picture, so the
        // limits are gathered over all four instead of being read from two.
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
      }
    }
    // The location grown by 0.02 on every side.
    EXPECT_NEAR(u0, 0.08f, 0.01f) << names[o];
    EXPECT_NEAR(v0, 0.18f, 0.01f) << names[o];
    EXPECT_NEAR(u1, 0.32f, 0.01f) << names[o];
    EXPECT_NEAR(v1, 0.42f, 0.01f) << names[o];
  }
  // Right now equals left, both 0.1. The margin of 0.02 must not turn this empty location into a
  // small box, and its text goes as well.
  exec("UPDATE photos SET orientation = 'None', barcode_location_right = 0.1 WHERE id = 9");
  frame(*preview, s);
  EXPECT_TRUE(strokes(1, 1, 0).empty()) << "a location without width draws no box";
  EXPECT_FALSE(drew("AB12"));
}

TEST_F(PreviewTest, LiveViewWaitsForTheReviewTimeCountingDown) {
  startLiveview();
  ScriptedUI s(610, 410);
  viewLoaded(s);
  const char* want[] = {"LIVEVIEW: REVIEW 4", "LIVEVIEW: REVIEW 3", "LIVEVIEW: REVIEW 2", "LIVEVIEW: REVIEW 1",
                        "LIVEVIEW"};
  for (int second = 0; second < 5; ++second) {
    // The clock is moved by hand, one second per round, so the countdown does not depend on how
    // fast the test runs. The review time is left at its default, and the first frame shows 4.
    if (second > 0) clock_->advance(1, TIMEUNIT_Seconds);
    frame(*preview, s);
    EXPECT_TRUE(drew(want[second])) << second;
    // The live picture already has its texture during the countdown. The missing fill therefore
    // means that it is held back, not that it has yet to load.
    ASSERT_NE(liveImage(), 0);
    EXPECT_EQ(fillsWithImage(liveImage()).size(), second < 4 ? 0u : 1u) << second;
    EXPECT_NE(photoFill(), nullptr) << "the photo is still drawn under the live picture";
  }
}

TEST_F(PreviewTest, NoReviewTimeShowsTheLivePictureAtOnceAndRecordingShowsRed) {
  // The dot is green while live view shows, yellow while it waits for the review time, and red
  // while recording. In the last case the countdown text is gone, but the live picture is still
  // not drawn.
  struct Case {
    int review;
    bool recording;
    const char* text;
    size_t liveFills;
    float dot[3];
  } cases[] = {{0, false, "LIVEVIEW", 1, {0, 1, 0}},
               {4, false, "LIVEVIEW: REVIEW 4", 0, {1, 1, 0}},
               {4, true, "LIVEVIEW", 0, {1, 0, 0}}};
  for (const Case& c : cases) {
    options().photoReviewTime = c.review;
    startLiveview();
    exec(std::string("UPDATE cameras SET video_is_enabled = ") + (c.recording ? "1" : "0") + " WHERE id = 7");
    ScriptedUI s(610, 410);
    viewLoaded(s);
    EXPECT_TRUE(drew(c.text)) << c.text;
    EXPECT_EQ(fillsWithImage(liveImage()).size(), c.liveFills) << c.text;
    bool dot = false;
    // The dot is found as a fill without an image in the expected colour. Its position and its
    // alpha are not looked at.
    for (const ob_test::RecordedDraw& d : rc.rec.draws)
      dot |= d.kind == ob_test::DrawKind::Fill && d.paint.image == 0 && d.paint.inner_color.r == c.dot[0] &&
             d.paint.inner_color.g == c.dot[1] && d.paint.inner_color.b == c.dot[2];
    EXPECT_TRUE(dot) << c.text;
  }
}

// The autofocus area (screen 275, 185 .. 335, 225) is moved by a drag that
// leaves it: one position in sensor pixels, sent on release.
TEST_F(PreviewTest, AutofocusDragSendsOnePositionInSensorPixelsOnRelease) {
  // Positions are counted from the middle of the sensor, where the area lies at the start. A drag
  // by 10 and 20 panel pixels sends 100 and 200, one by -40 and -5 sends -400 and -50. The
  // commands are only recorded and the camera's row stays as it is, so each case begins with the
  // area in the middle.
  struct Case {
    vec2 from, to;
    Lines onRelease;
  } cases[] = {
      {{300, 200}, {302, 201}, {}},                                          // under 3 pixels
      {{300, 200}, {310, 220}, {"liveview_position Single 7 [] 100 200"}},  // 10, 20 screen pixels
      {{300, 200}, {260, 195}, {"liveview_position Single 7 [] -400 -50"}},
      {{100, 100}, {150, 150}, {}},  // pressed outside the area
  };
  // Without a review time the live picture is there from the first frame, and with it the area
  // that can be dragged.
  options().photoReviewTime = 0;
  startLiveview();
  ob_test::GridRecorder grid;
  for (const Case& c : cases) {
    ScriptedUI s(610, 410);
    viewLoaded(s);
    const std::vector<Lines> steps = drag(s, c.from, c.to, grid);
    EXPECT_TRUE(steps[0].empty());
    EXPECT_TRUE(steps[1].empty()) << "nothing while dragging";
    EXPECT_EQ(steps[2], c.onRelease) << c.to.x << ", " << c.to.y;
  }
}

TEST_F(PreviewTest, DoubleClickMovesTheAreaUnlessZoomedInsideAndFocuses) {
  // The live picture's middle is at 305, 205 on the panel. A double click at 405, 305 is 100
  // pixels off both ways, which makes 1000 and 1000 on the sensor. At 600, 400 it would be 2950
  // and 1950, but the area reaches 300 and 200 to each side, so it stops at 2700 and 1800. The
  // position comes before the focus command, so the camera focuses at the new place.
  struct Case {
    bool zoomed;
    bool autofocus;
    vec2 at;
    Lines want;
  } cases[] = {
      {true, true, {305, 205}, {"autofocus Single 7 []"}},
      {false, true, {305, 205}, {"autofocus Single 7 []"}},  // already centred there
      {false, true, {405, 305}, {"liveview_position Single 7 [] 1000 1000", "autofocus Single 7 []"}},
      {true, true, {405, 305}, {"liveview_position Single 7 [] 1000 1000", "autofocus Single 7 []"}},
      {false, false, {405, 305}, {"liveview_position Single 7 [] 1000 1000"}},
      // Near the edge the area stops at the live picture's edge.
      {false, true, {600, 400}, {"liveview_position Single 7 [] 2700 1800", "autofocus Single 7 []"}},
  };
  options().photoReviewTime = 0;
  ob_test::GridRecorder grid;
  for (const Case& c : cases) {
    startLiveview(c.zoomed, c.autofocus);
    ScriptedUI s(610, 410);
    viewLoaded(s);
    // Drops whatever viewing the photo may have sent, so only the double click's commands are
    // compared.
    grid.take();
    s.move(c.at.x, c.at.y);
    s.doubleClick(c.at.x, c.at.y);
    frame(*preview, s);
    EXPECT_EQ(grid.take(), c.want) << c.zoomed << " " << c.at.x;
    // The double click also makes the streaming camera the selected one, even where only the
    // position is sent.
    EXPECT_EQ(preview->actions()->selectedCamera(), ob::CameraId(7));
  }
}

// Loupe 2 at zoom 100 in a 200 x 100 panel shows a third by a quarter of the
// photo: its region lies at (205, 155, 405, 255) over the preview's photo.
TEST_F(PreviewTest, DraggingALoupeRegionMovesThatLoupesCentre) {
  ob::LoupeWidget first(0, nullptr);
  ob::LoupeWidget second(1, nullptr);
  preview->setLoupes(&first, &second);
  // Only the second loupe is shown. The first gets the same photo but stays hidden, so it must not
  // add a region.
  second.show();
  ScriptedUI s(610, 410);
  viewLoaded(s);
  ScriptedUI ls(200, 100);
  // A loupe works out its region while drawing, so it needs a frame of its own before the preview
  // can show it.
  frame(second, ls);
  ASSERT_NEAR(second.region().width(), 1.0f / 3.0f, 1e-5);

  s.move(300, 200);
  frame(*preview, s);
  // The region is a third of 600 by a quarter of 400, so 200 x 100 around the middle at 305, 205.
  const auto regions = strokes(0, 1, 1);
  ASSERT_EQ(regions.size(), 1u) << "the hidden first loupe has no region";
  const auto b = ob_test::path_bounds(*regions[0]);
  EXPECT_NEAR(b[0], 205.0f, 2.0f);
  EXPECT_NEAR(b[1], 155.0f, 2.0f);
  EXPECT_NEAR(b[2], 405.0f, 2.0f);
  EXPECT_NEAR(b[3], 255.0f, 2.0f);
  EXPECT_TRUE(drew("LOUPE 2")) << "hovered";
  {
    ob_test::MarkingTranslator marking("ob::PreviewWidget");
    // The translator is in place for a single frame and marks texts of the preview's own context,
    // so a label drawn without translation would show up unmarked.
    QCoreApplication::installTranslator(&marking);
    frame(*preview, s);
    QCoreApplication::removeTranslator(&marking);
    EXPECT_TRUE(drew("<LOUPE 2>")) << "the label goes through the translation";
  }

  s.button(ob::UIBUTTON_Left, true);
  frame(*preview, s);
  // Loupes are numbered from 1 here, unlike their index, and -1 means that none is dragged.
  EXPECT_EQ(preview->draggedLoupe(), 2);
  s.move(330, 240);
  frame(*preview, s);
  // The region follows the mouse: 30 of 600 pixels to the right moves the centre from 0.5 to 0.55,
  // and 40 of 400 down moves it to 0.6.
  EXPECT_NEAR(second.centerX(), 0.5f + 30.0f / 600.0f, 1e-5);
  EXPECT_NEAR(second.centerY(), 0.5f + 40.0f / 400.0f, 1e-5);
  // Six more pixels bring the sum to 36. Each frame must add only its own step; adding the whole
  // way since the press again would give 66.
  s.move(336, 240);
  frame(*preview, s);
  EXPECT_NEAR(second.centerX(), 0.5f + 36.0f / 600.0f, 1e-5) << "frame by frame";
  s.button(ob::UIBUTTON_Left, false);
  frame(*preview, s);
  EXPECT_EQ(preview->draggedLoupe(), -1);

  // A hidden loupe's region is neither drawn nor draggable.
  frame(second, ls);
  // The region was computed just before, so it is the hiding and not a missing region that keeps
  // it off the preview.
  second.hide();
  s.move(300, 200);
  frame(*preview, s);
  EXPECT_TRUE(strokes(0, 1, 1).empty());
  s.button(ob::UIBUTTON_Left, true);
  frame(*preview, s);
  EXPECT_EQ(preview->draggedLoupe(), -1);
}

// The tick repaints only what runs on by itself: highlights over a drawn photo
// or live view; an empty panel with highlights on stays still.
TEST_F(PreviewTest, HighlightsRepaintOnTicksOnlyWhileShown) {
  options().showHighlights = true;
  ScriptedUI s(610, 410);
  preview->show();
  frame(*preview, s);
  EXPECT_FALSE(preview->pulseConnected()) << "no photo: nothing pulses";
  viewLoaded(s);
  frame(*preview, s);
  EXPECT_TRUE(preview->pulseConnected());
  preview->hide();
  EXPECT_FALSE(preview->pulseConnected()) << "hiding stops the tick repaints";
  preview->show();
  // Showing alone does not connect the pulse. Drawing decides it, because only then is it known
  // whether anything on show needs repainting.
  EXPECT_FALSE(preview->pulseConnected());
  frame(*preview, s);
  EXPECT_TRUE(preview->pulseConnected()) << "the first repaint when shown reconnects";
  options().showHighlights = false;
  frame(*preview, s);
  EXPECT_FALSE(preview->pulseConnected());
  // The highlights are off by now, so the live view alone has to keep the repaints going.
  startLiveview();
  frame(*preview, s);
  EXPECT_TRUE(preview->pulseConnected()) << "live view runs";
}

TEST_F(PreviewTest, RightClickOpensThePhotoMenuForTheViewedPhoto) {
  ScriptedUI s(610, 410);
  viewLoaded(s);
  s.move(300, 200);
  s.button(ob::UIBUTTON_Right, true);
  frame(*preview, s);
  EXPECT_TRUE(preview->photoMenu()->isVisible());
  // The click also selects the viewed photo, so the menu's commands have the right one to work on.
  EXPECT_EQ(preview->actions()->selectedPhoto(), ob::PhotoId(9));
  preview->photoMenu()->close();
}

TEST_F(PreviewTest, RowSignalsFollowThePhoto) {
  struct Case {
    bool autoView;
    const char* change;  // after viewing photo 9
    bool stillViewed;
  } cases[] = {{true, "UPDATE photos SET rating = 1 WHERE id = 9", true},
               {true, "UPDATE photos SET location = 'Deleted' WHERE id = 9", false},
               {true, "DELETE FROM photos WHERE id = 9", false},
               {true, "DELETE FROM photos WHERE id = 1", true}};
  for (const Case& c : cases) {
    // The photo is put back for each case, as the one before may have deleted it or moved it to
    // another location.
    exec("DELETE FROM photos WHERE id = 9; INSERT INTO photos(id, uuid, name, camera_id, width, height, is_image,"
         " is_saved, location) VALUES (9, 'p9', 'IMG_0009.JPG', 7, 600, 400, 1, 1, 'Local Disk')");
    // Delivers the signals of this reset before the photo is viewed, so that only those of the
    // change itself can affect the view.
    dispatch();
    preview->viewPhoto(ob::PhotoId(9));
    exec(c.change);
    dispatch();
    EXPECT_EQ(preview->photo().isValid(), c.stillViewed) << c.change;
  }
  for (bool autoView : {false, true}) {
    options().autoViewPhoto = autoView;
    preview->viewPhoto(ob::PhotoId(9));
    // A newly saved photo replaces the viewed one only with automatic viewing on; otherwise photo
    // 9 stays.
    emit app_->photoSaved(ob::PhotoId(12));
    EXPECT_EQ(preview->photo(), ob::PhotoId(autoView ? 12 : 9));
  }
}

TEST_F(PreviewTest, ToolButtonsWriteTheirOptionsAndFollowThem) {
  QSignalSpy changed(app_.get(), &ob::GUIApplication::optionsChanged);
  auto* info = preview->findChild<QToolButton*>("buttonInfo");
  auto* grid = preview->findChild<QToolButton*>("buttonGrid");
  ASSERT_NE(info, nullptr);
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(info->isChecked());
  EXPECT_FALSE(grid->isChecked());
  grid->click();
  EXPECT_TRUE(options().showGrid);
  // One click makes one announcement, although the preview itself listens to the same signal to
  // update its buttons.
  EXPECT_EQ(changed.count(), 1);
  // The option is changed behind the button's back, so the button can only learn of it from the
  // signal.
  options().showInfo = false;
  emit app_->optionsChanged();
  EXPECT_FALSE(info->isChecked());
  EXPECT_TRUE(options().showGrid) << "filling the buttons writes nothing";
}

// A photo viewed through a command hub reaches the window's preview by the
// queued round trip through the main window, and both loupes follow it.
TEST_F(PreviewTest, ViewingThroughTheCommandHubReachesThePreviewAndBothLoupes) {
  ob::MainWindow* window = buildWindow();
  ASSERT_NE(window, nullptr);
  // This hub belongs to the test and not to a panel, so the photo can reach the preview only by
  // way of the main window.
  ob::Actions hub;
  hub.selectPhoto(ob::PhotoId(9));
  hub.photoView();
  EXPECT_FALSE(window->preview()->photo().isValid()) << "queued: nothing before the event loop runs";
  // Runs the queued calls. The loupes need no further round, since the preview passes the photo on
  // to them when it views it.
  QCoreApplication::processEvents();
  EXPECT_EQ(window->preview()->photo(), ob::PhotoId(9));
  const auto loupes = window->findChildren<ob::LoupeWidget*>();
  ASSERT_EQ(loupes.size(), 2);
  for (const ob::LoupeWidget* loupe : loupes) EXPECT_EQ(loupe->photo(), ob::PhotoId(9)) << loupe->index();
}

}  // namespace

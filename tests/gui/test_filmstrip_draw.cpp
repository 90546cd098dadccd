// The filmstrip's frames over the recording back end: where thumbnails land
// (turned photos with their sides exchanged), captions and stars, ratings by
// a star click through the recording grid, viewing by click and by key, the
// context menu, the wheel, and the barcode frame on photos in all eight
// orientations.
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>

#include <cmath>

#include "filmstrip_fixture.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob/gui/gui_photomenu.h"

namespace {

using ob::FilmstripWidget;
using ob::Rect2;
using ob_test::DrawKind;
using ob_test::RecordedDraw;

bool same_colour(const nanovg_color_t& c, float r, float g, float b, float a) {
  return std::fabs(c.r - r) < 1e-3 && std::fabs(c.g - g) < 1e-3 && std::fabs(c.b - b) < 1e-3 && std::fabs(c.a - a) < 1e-3;
}

// The rectangles drawn in one colour: fills by their path bounds, strokes by
// the middle of their outline's vertices (the line's own width taken off).
std::vector<Rect2> drawn(const ob_test::DrawRecorder& rec, DrawKind kind, float r, float g, float b, float a = 1) {
  std::vector<Rect2> out;
  for (const RecordedDraw& d : rec.draws) {
    if (d.kind != kind || !same_colour(d.paint.inner_color, r, g, b, a)) continue;
    if (kind == DrawKind::Fill) {
      out.emplace_back(d.bounds[0], d.bounds[1], d.bounds[2], d.bounds[3]);
      continue;
    }
    Rect2 box(1e9f, 1e9f, -1e9f, -1e9f);
    for (const auto& path : d.paths)
      for (const auto& v : path.stroke) {
        box.x0 = std::min(box.x0, v.x);
        box.y0 = std::min(box.y0, v.y);
        box.x1 = std::max(box.x1, v.x);
        box.y1 = std::max(box.y1, v.y);
      }
    const float half = d.stroke_width / 2 + d.fringe / 2;
    out.emplace_back(box.x0 + half, box.y0 + half, box.x1 - half, box.y1 - half);
  }
  return out;
}
std::vector<Rect2> placeholders(const ob_test::DrawRecorder& rec) { return drawn(rec, DrawKind::Fill, 0.3f, 0.3f, 0.3f); }
std::vector<Rect2> outlines(const ob_test::DrawRecorder& rec) { return drawn(rec, DrawKind::Stroke, 0.71f, 0.71f, 1); }

void expect_near(const Rect2& got, const Rect2& want, float tolerance, const std::string& what) {
  EXPECT_NEAR(got.x0, want.x0, tolerance) << what;
  EXPECT_NEAR(got.y0, want.y0, tolerance) << what;
  EXPECT_NEAR(got.x1, want.x1, tolerance) << what;
  EXPECT_NEAR(got.y1, want.y1, tolerance) << what;
}

std::vector<std::string> texts(const ob_test::DrawRecorder& rec) {
  std::vector<std::string> out;
  for (const auto& t : rec.texts) out.push_back(t.text);
  return out;
}

const std::string kFilled = "\xE2\x98\x85";
const std::string kEmpty = "\xE2\x98\x86";

class FilmstripDrawTest : public ob_test::FilmstripFixture {
 protected:
  // A panel in a fixed layout whose surface is its own size.
  FilmstripWidget* strip(int mode, int width, int height, int columns = 8) {
    stored().layoutMode = static_cast<uint8_t>(mode);
    stored().gridColumns = columns;
    FilmstripWidget* p = panel(width, height);
    ui_ = input(p, static_cast<float>(width), static_cast<float>(height));
    return p;
  }
  ob::UIState ui_;
};

TEST_F(FilmstripDrawTest, ThumbnailsLandWhereTheLayoutPutsThemTurnedOnesOnTheirSide) {
  addPhotos(2);
  exec("UPDATE photos SET orientation = 'Rotate90' WHERE id = 102");
  dispatch();
  struct Case {
    const char* what;
    int mode, width, height, columns;
    Rect2 first, second;
  };
  const Case cases[] = {
      // 3:2 in a strip 120 high: image 150 x 100; the next item starts at its right edge (165).
      {"horizontal strip", ob::FILMSTRIP_Horizontal, 2000, 120, 8, {15, 10, 165, 110}, {175, 15, 235, 105}},
      // Boxes of 90 in columns of 100 from x 10.
      {"grid", ob::FILMSTRIP_Grid, 410, 1000, 4, {25, 25, 85, 65}, {135, 15, 175, 75}},
  };
  for (const Case& c : cases) {
    FilmstripWidget* p = strip(c.mode, c.width, c.height, c.columns);
    Frame frame;
    frame.draw(p, ui_);
    const std::vector<Rect2> got = placeholders(frame.rc.rec);
    ASSERT_EQ(got.size(), 2u) << c.what;
    expect_near(got[0], c.first, 1e-3f, std::string(c.what) + " first");
    expect_near(got[1], c.second, 1e-3f, std::string(c.what) + " turned");
  }
}

TEST_F(FilmstripDrawTest, AFrameStopsAtTheFirstItemReachingTheFarEdge) {
  addPhotos(30);
  FilmstripWidget* p = strip(ob::FILMSTRIP_Horizontal, 500, 120);
  Frame frame;
  frame.draw(p, ui_);
  // Images at 15, 180, 345 and 510: the fourth is the first past 500, the last drawn.
  EXPECT_EQ(placeholders(frame.rc.rec).size(), 4u);
  EXPECT_EQ(texts(frame.rc.rec), (std::vector<std::string>{"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG",
                                                           "IMG_0004.JPG"}));
  // Scrolled to the end, the frame starts at the scroll bar's photo.
  p->findChild<QScrollBar*>("scrollbarHorizontal")->setValue(27);
  frame.draw(p, ui_);
  EXPECT_EQ(texts(frame.rc.rec), (std::vector<std::string>{"IMG_0028.JPG", "IMG_0029.JPG", "IMG_0030.JPG"}));
}

TEST_F(FilmstripDrawTest, CaptionsShowTheNameAndOnHoverTheDetailsAndStars) {
  addPhotos(1);
  exec("UPDATE photos SET name = '', computed_name = '<b>cam</b>_7.JPG', shutter_speed = '1/125', aperture = '5.6',"
       " iso = '200', focal_length = '50', rating = 2 WHERE id = 101");
  dispatch();
  FilmstripWidget* p = strip(ob::FILMSTRIP_Horizontal, 2000, 300);
  Frame frame;
  frame.draw(p, ui_);
  EXPECT_EQ(texts(frame.rc.rec), std::vector<std::string>{"<b>cam</b>_7.JPG"}) << "the computed name, as text";

  ui_.m_mousePos = vec2{200, 150};  // over the image
  frame.draw(p, ui_);
  EXPECT_EQ(texts(frame.rc.rec),
            (std::vector<std::string>{"<b>cam</b>_7.JPG", "Canon EOS R6", "3000 x 2000 JPEG",
                                      "1/125 sec   f/5.6   ISO 200   50 mm", kFilled, kFilled, kEmpty, kEmpty, kEmpty}));
  EXPECT_EQ(outlines(frame.rc.rec).size(), 1u) << "the hovered image is outlined";

  stored().showInfo = false;
  ui_.m_mousePos = vec2{-100, -100};
  frame.draw(p, ui_);
  EXPECT_TRUE(texts(frame.rc.rec).empty()) << "no caption without info or hover";
  EXPECT_TRUE(outlines(frame.rc.rec).empty());
}

TEST_F(FilmstripDrawTest, AStarClickRatesThePhotoAlone) {
  addPhotos(1);
  struct Case {
    uint32_t rating;
    int star;  // 0 .. 4
    std::string sent;
    int filled;  // stars shown before the click, away from them
  };
  const Case cases[] = {
      {3, 2, "set_photo_rating Single 101 [] 0", 3},  // the current rating clears it
      {2, 2, "set_photo_rating Single 101 [] 3", 2},
      {0, 0, "set_photo_rating Single 101 [] 1", 0},
      {7, 4, "set_photo_rating Single 101 [] 0", 5},  // above 5 counts as 5
      {7, 1, "set_photo_rating Single 101 [] 2", 5},
  };
  stored().showDetails = true;
  FilmstripWidget* p = strip(ob::FILMSTRIP_Horizontal, 2000, 300);
  for (const Case& c : cases) {
    exec("UPDATE photos SET rating = " + std::to_string(c.rating) + " WHERE id = 101");
    dispatch();
    Frame frame;
    ui_.m_mousePos = vec2{-100, -100};
    frame.draw(p, ui_);
    const std::vector<Rect2> images = placeholders(frame.rc.rec);
    ASSERT_EQ(images.size(), 1u);
    const Rect2 R = images[0];
    std::vector<ob_test::RecordedText> stars;
    for (const auto& t : frame.rc.rec.texts)
      if (t.text == kFilled || t.text == kEmpty) stars.push_back(t);
    ASSERT_EQ(stars.size(), 5u);
    EXPECT_EQ(std::count_if(stars.begin(), stars.end(), [](const auto& t) { return t.text == kFilled; }), c.filled)
        << c.rating;

    // Hovering a star fills up to it; a press sets the rating.
    const vec2 on{R.x0 + 4 + stars[c.star].x + 3, R.y0 + 4 + stars[c.star].y + 4};
    ui_.m_mousePos = on;
    frame.draw(p, ui_);
    int gold = 0;
    for (const RecordedDraw& d : frame.rc.rec.draws)
      if (same_colour(d.paint.inner_color, 1, 0.85f, 0.2f, 1)) ++gold;
    EXPECT_GT(gold, 0) << "hovered stars are gold";
    EXPECT_TRUE(grid_.take().empty()) << "hovering sends nothing";
    press(ui_, ob::UIBUTTON_Left, on.x, on.y);
    frame.draw(p, ui_);
    release(ui_, ob::UIBUTTON_Left);
    EXPECT_EQ(grid_.take(), std::vector<std::string>{c.sent}) << c.rating << " star " << c.star;
    EXPECT_EQ(p->viewedPhotoId().value, -1) << "a star click views nothing";
  }
}

// The stars come with the hover: a press in the frame that first draws them
// (pointer moved and pressed at once) lands where no star was on the screen,
// and views the photo without rating it. Once they are drawn, a star rates.
TEST_F(FilmstripDrawTest, AClickThatViewsNeverAlsoRates) {
  addPhotos(2);
  FilmstripWidget* p = strip(ob::FILMSTRIP_Horizontal, 2000, 300);
  QSignalSpy viewed(p->actions(), &ob::Actions::viewPhoto);
  Frame frame;
  // Where the stars of the first photo show while it is hovered.
  ui_.m_mousePos = vec2{200, 250};
  frame.draw(p, ui_);
  std::vector<ob_test::RecordedText> stars;
  for (const auto& t : frame.rc.rec.texts)
    if (t.text == kFilled || t.text == kEmpty) stars.push_back(t);
  ASSERT_EQ(stars.size(), 5u);
  const Rect2 R = outlines(frame.rc.rec).at(0);
  const vec2 fourth{R.x0 + 4 + stars[3].x + 3, R.y0 + 4 + stars[3].y + 4};

  // Away, then moved onto the fourth star and pressed in one frame.
  ui_.m_mousePos = vec2{-100, -100};
  frame.draw(p, ui_);
  press(ui_, ob::UIBUTTON_Left, fourth.x, fourth.y);
  frame.draw(p, ui_);
  release(ui_, ob::UIBUTTON_Left);
  EXPECT_TRUE(grid_.take().empty()) << "no rating from stars that were not on the screen";
  ASSERT_EQ(viewed.count(), 1);
  EXPECT_EQ(viewed[0][0].value<ob::PhotoId>().value, 101);

  // The stars now on the screen: the same press rates.
  frame.draw(p, ui_);
  press(ui_, ob::UIBUTTON_Left, fourth.x, fourth.y);
  frame.draw(p, ui_);
  EXPECT_EQ(grid_.take(), std::vector<std::string>{"set_photo_rating Single 101 [] 4"});
  EXPECT_EQ(viewed.count(), 1) << "a star click views nothing";
}

// In the window the filmstrip follows what the preview shows: a click views
// QNP_1, each Right key steps on from the photo just viewed, and a photo
// viewed from elsewhere is marked and scrolled to.
TEST_F(FilmstripDrawTest, TheWindowsFilmstripFollowsTheViewedPhoto) {
  addPhotos(8);
  stored().layoutMode = ob::FILMSTRIP_Horizontal;
  ob::MainWindow* w = app_->mainWindow();
  ASSERT_NE(w, nullptr);
  FilmstripWidget* p = w->findChild<FilmstripWidget*>();
  ASSERT_NE(p, nullptr);
  p->resize(500, 120);
  p->resizeScrollbar();
  ui_ = input(p, 500, 120);
  Frame frame;
  press(ui_, ob::UIBUTTON_Left, 30, 100);
  frame.draw(p, ui_);
  release(ui_, ob::UIBUTTON_Left);
  QCoreApplication::sendPostedEvents();  // the window's viewing is queued
  EXPECT_EQ(w->preview()->photo().value, 101);
  EXPECT_EQ(p->viewedPhotoId().value, 101);
  ui_.m_mousePos = vec2{-100, -100};
  for (int64_t want : {102, 103, 104}) {
    key(ui_, ob::UIKEY_Right);
    frame.draw(p, ui_);
    ui_.m_keyDown[ob::UIKEY_Right] = false;
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w->preview()->photo().value, want);
    EXPECT_EQ(p->viewedPhotoId().value, want);
  }
  QScrollBar* bar = p->findChild<QScrollBar*>("scrollbarHorizontal");
  bar->setValue(0);
  w->preview()->viewPhoto(ob::PhotoId(107));
  EXPECT_EQ(p->viewedPhotoId().value, 107);
  EXPECT_EQ(bar->value(), std::min(6, bar->maximum()));
  EXPECT_GT(bar->value(), 0) << "scrolled towards the viewed photo";
}

TEST_F(FilmstripDrawTest, AClickViewsThePhotoThroughTheWindow) {
  addPhotos(3);
  FilmstripWidget* p = strip(ob::FILMSTRIP_Horizontal, 2000, 120);
  QSignalSpy viewed(p->actions(), &ob::Actions::viewPhoto);
  Frame frame;
  press(ui_, ob::UIBUTTON_Left, 320, 100);  // the second image (180 .. 330), below its caption
  frame.draw(p, ui_);
  EXPECT_EQ(p->viewedPhotoId().value, 102);
  ASSERT_EQ(viewed.count(), 1);
  EXPECT_EQ(viewed[0][0].value<ob::PhotoId>().value, 102);
  EXPECT_TRUE(grid_.take().empty());
  // The current photo is outlined in the next frame, also without the mouse.
  release(ui_, ob::UIBUTTON_Left);
  ui_.m_mousePos = vec2{-100, -100};
  frame.draw(p, ui_);
  const std::vector<Rect2> marks = outlines(frame.rc.rec);
  ASSERT_EQ(marks.size(), 1u);
  expect_near(marks[0], Rect2(180, 10, 330, 110), 0.5f, "current mark");
}

TEST_F(FilmstripDrawTest, ARightClickPopsUpThePhotoMenuWithoutBlocking) {
  addPhotos(2);
  FilmstripWidget* p = strip(ob::FILMSTRIP_Horizontal, 2000, 120);
  Frame frame;
  press(ui_, ob::UIBUTTON_Right, 30, 60);
  frame.draw(p, ui_);  // an exec here would never return
  EXPECT_TRUE(p->photoMenu()->isVisible());
  EXPECT_EQ(p->actions()->selectedPhoto().value, 101);
  EXPECT_EQ(p->viewedPhotoId().value, -1);
  p->photoMenu()->hide();
}

TEST_F(FilmstripDrawTest, TheWheelMovesByPhotoTowardsTheFirstWhenTurnedAway) {
  addPhotos(20);
  FilmstripWidget* p = strip(ob::FILMSTRIP_Horizontal, 500, 120);
  QScrollBar* bar = p->findChild<QScrollBar*>("scrollbarHorizontal");
  struct Case {
    int from;
    float wheel;
    int to;
  };
  const Case cases[] = {{5, 2, 3}, {1, 2, 0}, {5, -2.7f, 7}, {5, 0.9f, 5}, {19, -3, bar->maximum()}};
  Frame frame;
  for (const Case& c : cases) {
    bar->setValue(c.from);
    ui_.m_wheel = c.wheel;
    frame.draw(p, ui_);
    EXPECT_EQ(bar->value(), c.to) << c.from << " " << c.wheel;
  }
}

TEST_F(FilmstripDrawTest, KeysViewTheNextPhotoOnlyWhileOneIsCurrent) {
  addPhotos(50, 101, 100, 100);
  // 8 columns of 100 (810 wide), 3 rows a page (300 high).
  FilmstripWidget* p = strip(ob::FILMSTRIP_Grid, 810, 300, 8);
  ASSERT_EQ(p->pageSize(), 3);
  QSignalSpy viewed(p->actions(), &ob::Actions::viewPhoto);
  Frame frame;
  key(ui_, ob::UIKEY_Right);
  frame.draw(p, ui_);
  EXPECT_EQ(viewed.count(), 0) << "no key acts without a current photo";

  struct Case {
    const char* what;
    std::vector<ob::UIKey> keys;
    int64_t viewedRow;
  };
  const Case cases[] = {
      {"Up at the top views the same", {ob::UIKEY_Up}, 0},
      {"Right", {ob::UIKEY_Right}, 1},
      {"Down", {ob::UIKEY_Down}, 8},
      {"Page Down", {ob::UIKEY_PageDown}, 24},
      {"Home with End", {ob::UIKEY_Home, ob::UIKEY_End}, 49},
  };
  for (const Case& c : cases) {
    p->viewPhoto(ob::PhotoId(101));
    viewed.clear();
    for (ob::UIKey k : c.keys) key(ui_, k);
    frame.draw(p, ui_);
    ASSERT_EQ(viewed.count(), 1) << c.what;
    EXPECT_EQ(viewed[0][0].value<ob::PhotoId>().value, 101 + c.viewedRow) << c.what;
    EXPECT_EQ(p->viewedPhotoId().value, 101) << c.what << ": the mark waits for viewPhoto";
    for (bool& down : ui_.m_keyDown) down = false;
  }
}

// Where a point (u, v) of the stored picture shows on the displayed one, for
// each orientation (a table independent of the drawing code).
vec2 shown_at(float u, float v, Orientation o) {
  switch (o) {
    case ORIENTATION_Rotate270: return {v, 1 - u};
    case ORIENTATION_Rotate180: return {1 - u, 1 - v};
    case ORIENTATION_Rotate90: return {1 - v, u};
    case ORIENTATION_FlipY: return {u, 1 - v};
    case ORIENTATION_InverseTranspose: return {1 - v, 1 - u};
    case ORIENTATION_FlipX: return {1 - u, v};
    case ORIENTATION_Transpose: return {v, u};
    default: return {u, v};
  }
}

TEST_F(FilmstripDrawTest, TheBarcodeFrameTurnsWithThePhoto) {
  addPhotos(2);
  exec("UPDATE photos SET barcode_location_left = 0.1, barcode_location_top = 0.2, barcode_location_right = 0.3,"
       " barcode_location_bottom = 0.5 WHERE id = 101;"
       "UPDATE photos SET barcode_location_left = 0.4, barcode_location_top = 0.1, barcode_location_right = 0.4,"
       " barcode_location_bottom = 0.6 WHERE id = 102");
  dispatch();
  FilmstripWidget* p = strip(ob::FILMSTRIP_Horizontal, 2000, 400);
  for (int o = 0; o < 8; ++o) {
    const Orientation orientation = static_cast<Orientation>(o);
    Frame frame;
    ASSERT_TRUE(frame.loadTexture(101, 300, 200, orientation));
    ASSERT_TRUE(frame.loadTexture(102, 300, 200, orientation));
    p->viewPhoto(ob::PhotoId(101));
    frame.draw(p, ui_);
    const std::vector<Rect2> marks = outlines(frame.rc.rec);
    ASSERT_EQ(marks.size(), 1u) << o;
    const Rect2 R = marks[0];
    EXPECT_NEAR(R.width() / R.height(), orientation_swaps_axes(orientation) ? 2.0f / 3 : 1.5f, 0.01f) << o;
    // The barcode grown by 0.02 on every side, carried corner by corner.
    const vec2 a = shown_at(0.08f, 0.18f, orientation);
    const vec2 b = shown_at(0.32f, 0.52f, orientation);
    const Rect2 want(R.x0 + std::min(a.x, b.x) * R.width(), R.y0 + std::min(a.y, b.y) * R.height(),
                     R.x0 + std::max(a.x, b.x) * R.width(), R.y0 + std::max(a.y, b.y) * R.height());
    const std::vector<Rect2> frames = drawn(frame.rc.rec, DrawKind::Stroke, 1, 1, 0);
    ASSERT_EQ(frames.size(), 1u) << o << ": photo 102's location is a line, no frame";
    expect_near(frames[0], want, 0.75f, "orientation " + std::to_string(o));
  }
}

TEST_F(FilmstripDrawTest, TheHistogramBadgeSitsInTheImagesTopRightCorner) {
  addPhotos(1);
  stored().showHistogram = true;
  FilmstripWidget* p = strip(ob::FILMSTRIP_Horizontal, 2000, 120);
  Frame frame;
  frame.draw(p, ui_);
  EXPECT_TRUE(drawn(frame.rc.rec, DrawKind::Fill, 0, 0, 0, 0.6f).size() == 1u) << "only the caption box before it loads";
  ob::gpuphoto_t* photo = ob::gputracker_get_photo(frame.gpu.tracker, ob::PhotoId(101));
  ASSERT_NE(photo, nullptr);
  float* values = nullptr;
  ASSERT_TRUE(histogram_lock(photo->histogram, &values));
  photo->loaded |= ob::GPUPHOTO_Histogram;
  frame.draw(p, ui_);
  const std::vector<Rect2> boxes = drawn(frame.rc.rec, DrawKind::Fill, 0, 0, 0, 0.6f);
  ASSERT_EQ(boxes.size(), 2u);
  // Image (15, 10, 165, 110): the badge 55.2 x 20 four pixels in, grown by 4.
  expect_near(boxes[0], Rect2(165 - 8 - 51.2f - 4, 10, 165, 10 + 28), 1e-3f, "badge");
}

}  // namespace

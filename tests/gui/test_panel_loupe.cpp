// The loupe panel over the recording back end: the zoom steps of the buttons,
// the zoom of the wheel, right-button drag and middle click (which leave the
// option alone), the centre kept inside the photo whether it is wider or
// narrower than the panel, a drag moving the centre against the mouse and
// telling the preview, the info box, and what deleting the photo leaves.
#include <QSignalSpy>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "display_fixture.h"
#include "ob/app/app_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_panel_loupe.h"

namespace {

using ob_test::ScriptedUI;

class LoupeTest : public ob_test::DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    if (HasFatalFailure()) return;
    exec("INSERT INTO photos(id, uuid, name, filename, width, height, format, is_image, is_saved, location) VALUES"
         " (7, 'p7', 'IMG_0007.JPG', '/shots/IMG_0007.JPG', 600, 400, 'JPEG', 1, 1, 'Local Disk')");
    dispatch();
  }
  ob::LoupeOptions& option(int index) { return ctx().options().loupe[index]; }
  // A loupe viewing photo 7 with its full-size texture loaded.
  std::unique_ptr<ob::LoupeWidget> loaded(ScriptedUI& s, int index = 0) {
    auto loupe = std::make_unique<ob::LoupeWidget>(index, nullptr);
    loupe->viewPhoto(ob::PhotoId(7));
    EXPECT_TRUE(load(*loupe, s, 7, 600, 400));
    return loupe;
  }
  int photoTexture() { return ob::gputracker_get_photo(gpu.tracker, ob::PhotoId(7))->textures[0].image; }
};

TEST_F(LoupeTest, StepButtonsGoToTheNextStepAndTheSliderWritesTheZoom) {
  struct Case {
    int from;
    bool up;
    int want;
  } cases[] = {{100, true, 125}, {95, true, 100}, {400, true, 400}, {20, true, 30},   {125, false, 100},
               {130, false, 125}, {110, false, 100}, {100, false, 90}, {93, false, 90}, {20, false, 20}};
  ob::LoupeWidget loupe(1, nullptr);
  for (const Case& c : cases) {
    loupe.slider()->setValue(c.from);
    (c.up ? loupe.findChild<QToolButton*>("buttonIncrZoom") : loupe.findChild<QToolButton*>("buttonDecrZoom"))->click();
    EXPECT_EQ(loupe.slider()->value(), c.want) << c.from << (c.up ? " +" : " -");
    EXPECT_EQ(option(1).zoom, c.want) << c.from;
    EXPECT_EQ(loupe.zoomLabel()->text().toStdString(), std::to_string(c.want) + " %");
  }
  EXPECT_EQ(option(0).zoom, 100) << "the other loupe's entry is untouched";
}

TEST_F(LoupeTest, OptionsSetTheControlsAtConstruction) {
  option(0) = ob::LoupeOptions{true, false, 0.25f, 0.75f, 250};
  ob::LoupeWidget loupe(0, nullptr);
  EXPECT_EQ(loupe.slider()->value(), 250);
  EXPECT_TRUE(loupe.photoNameBox()->isChecked());
  EXPECT_FALSE(loupe.infoBox()->isChecked());
  EXPECT_FLOAT_EQ(loupe.centerX(), 0.25f);
  EXPECT_FLOAT_EQ(loupe.centerY(), 0.75f);
  loupe.infoBox()->setChecked(true);
  EXPECT_TRUE(option(0).showInfo);
  EXPECT_TRUE(option(0).showPhotoName);
}

// Zoom changes made while drawing set the slider silently: the option keeps
// what the slider last wrote.
TEST_F(LoupeTest, WheelRightDragAndMiddleClickZoomWithoutWritingTheOption) {
  struct Case {
    const char* what;
    int from;
    float wheel;
    float rightDragY;  // vertical motion with the right button held
    bool middle;
    int want;
  } cases[] = {
      {"wheel up", 200, 1.0f, 0, false, 180},     {"wheel down", 200, -1.0f, 0, false, 220},
      {"wheel at the bottom", 20, 1.0f, 0, false, 20}, {"wheel at the top", 400, -3.0f, 0, false, 400},
      {"right drag down", 100, 0, 50.0f, false, 150}, {"right drag up", 100, 0, -30.0f, false, 70},
      {"middle click", 330, 0, 0, true, 100},
  };
  for (const Case& c : cases) {
    ScriptedUI s(200, 100);
    ob::LoupeWidget loupe(0, nullptr);
    loupe.slider()->setValue(c.from);
    ASSERT_EQ(option(0).zoom, c.from);
    s.move(50, 50);
    frame(loupe, s);  // the pointer arrives
    if (c.rightDragY != 0) {
      s.button(ob::UIBUTTON_Right, true);
      frame(loupe, s);  // the press
      s.move(50, 50 + c.rightDragY);
    }
    if (c.middle) s.button(ob::UIBUTTON_Middle, true);
    s.ui.m_wheel = c.wheel;
    frame(loupe, s);
    EXPECT_EQ(loupe.slider()->value(), c.want) << c.what;
    EXPECT_EQ(loupe.zoomLabel()->text().toStdString(), std::to_string(c.want) + " %") << c.what;
    EXPECT_EQ(option(0).zoom, c.from) << c.what;
  }
}

TEST_F(LoupeTest, OnePhotoPixelPerPanelPixelAtZoom100AndTheRegionIsPublished) {
  ScriptedUI s(200, 100);
  QSignalSpy published(app_.get(), &ob::GUIApplication::loupeUpdated);
  auto loupe = loaded(s);
  const ob::Rect2 region = loupe->region();
  EXPECT_FLOAT_EQ(region.width(), 200.0f / 600.0f);
  EXPECT_FLOAT_EQ(region.height(), 100.0f / 400.0f);
  EXPECT_FLOAT_EQ(region.centerX(), 0.5f);
  EXPECT_GE(published.count(), 1);
  const auto fills = fillsWithImage(photoTexture());
  ASSERT_EQ(fills.size(), 1u);
  const auto b = ob_test::path_bounds(*fills[0]);
  EXPECT_NEAR(b[0], 0.0f, 1.0f);
  EXPECT_NEAR(b[2], 200.0f, 1.0f);
  // The image pattern spans the whole photo at one pixel per pixel.
  EXPECT_NEAR(fills[0]->paint.extent[0], 600.0f, 0.01f);
  EXPECT_NEAR(fills[0]->paint.extent[1], 400.0f, 0.01f);
}

// Highlights pulse over a drawn photo only: the tick repaints the loupe then,
// and not while it is hidden, empty or without highlights.
TEST_F(LoupeTest, TickRepaintsOnlyPulsingHighlightsOfADrawnPhoto) {
  ob::PreviewOptions& preview = ctx().options().preview;
  preview.showHighlights = true;
  ScriptedUI s(200, 100);
  ob::LoupeWidget empty(1, nullptr);
  empty.show();
  frame(empty, s);
  EXPECT_FALSE(empty.pulseConnected()) << "no photo: nothing pulses";
  auto loupe = loaded(s);
  loupe->show();
  frame(*loupe, s);
  EXPECT_TRUE(loupe->pulseConnected());
  loupe->hide();
  EXPECT_FALSE(loupe->pulseConnected());
  loupe->show();
  frame(*loupe, s);
  EXPECT_TRUE(loupe->pulseConnected());
  preview.showHighlights = false;
  frame(*loupe, s);
  EXPECT_FALSE(loupe->pulseConnected());
}

// Along an axis where the photo is smaller than the panel the photo stays
// whole inside the panel; where it is larger the region stays inside it.
TEST_F(LoupeTest, CentreIsClampedForPhotosNarrowerAndWiderThanThePanel) {
  struct Case {
    int w, h;
    float setX, setY;
    float wantX, wantY;
    float targetLeft, targetRight;  // where the picture lies in the panel
  } cases[] = {
      {200, 100, -5.0f, 9.0f, 1.0f / 6.0f, 0.875f, 0, 200},   // wider: region inside the photo
      {200, 100, 0.7f, 0.3f, 0.7f, 0.3f, 0, 200},             // inside: kept
      {1200, 100, -5.0f, 0.5f, 0.0f, 0.5f, 600, 1200},        // narrower: the photo at the right edge
      {1200, 100, 5.0f, 0.5f, 1.0f, 0.5f, 0, 600},            // ... at the left edge
  };
  for (const Case& c : cases) {
    ScriptedUI s(c.w, c.h);
    auto loupe = loaded(s);
    loupe->setCenter(c.setX, c.setY);
    frame(*loupe, s);
    EXPECT_NEAR(loupe->centerX(), c.wantX, 1e-5) << c.w << " " << c.setX;
    EXPECT_NEAR(loupe->centerY(), c.wantY, 1e-5) << c.w << " " << c.setY;
    EXPECT_NEAR(option(0).centerX, c.wantX, 1e-5);
    const auto fills = fillsWithImage(photoTexture());
    ASSERT_EQ(fills.size(), 1u);
    const auto b = ob_test::path_bounds(*fills[0]);
    EXPECT_NEAR(b[0], c.targetLeft, 1.0f) << c.w << " " << c.setX;
    EXPECT_NEAR(b[2], c.targetRight, 1.0f) << c.w << " " << c.setX;
  }
}

TEST_F(LoupeTest, DraggingRightMovesTheCentreLeftAndTellsThePreview) {
  ScriptedUI s(200, 100);
  auto loupe = loaded(s);
  loupe->slider()->setValue(200);
  frame(*loupe, s);
  const float x0 = loupe->centerX();
  const float y0 = loupe->centerY();
  QSignalSpy published(app_.get(), &ob::GUIApplication::loupeUpdated);
  s.move(100, 50);
  frame(*loupe, s);
  s.button(ob::UIBUTTON_Left, true);
  frame(*loupe, s);
  s.move(130, 30);
  frame(*loupe, s);
  EXPECT_NEAR(loupe->centerX(), x0 - 30.0f / (600.0f * 2.0f), 1e-5);
  EXPECT_NEAR(loupe->centerY(), y0 + 20.0f / (400.0f * 2.0f), 1e-5);
  EXPECT_EQ(published.count(), 1);
  // Without motion the region stays and nothing is published.
  frame(*loupe, s);
  EXPECT_EQ(published.count(), 1);
}

TEST_F(LoupeTest, InfoAndNameBoxesShowZoomPositionSizeAndName) {
  ScriptedUI s(200, 100);
  auto loupe = loaded(s);
  loupe->photoNameBox()->setChecked(true);
  loupe->infoBox()->setChecked(true);
  frame(*loupe, s);
  EXPECT_TRUE(drew("IMG_0007.JPG"));
  EXPECT_TRUE(drew("Zoom: 100%"));
  EXPECT_TRUE(drew("Position: 300, 200"));
  EXPECT_TRUE(drew("600 x 400 JPEG"));
}

TEST_F(LoupeTest, DeletedOrOrphanedPhotoLeavesOnlyTheBackground) {
  for (const char* change : {"UPDATE photos SET location = 'Orphaned' WHERE id = 7", "DELETE FROM photos WHERE id = 7"}) {
    ScriptedUI s(200, 100);
    auto loupe = loaded(s);
    exec(change);
    dispatch();
    EXPECT_FALSE(loupe->photo().isValid()) << change;
    frame(*loupe, s);
    EXPECT_TRUE(rc.rec.draws.empty()) << change;
    exec("DELETE FROM photos; INSERT INTO photos(id, uuid, name, filename, width, height, format, is_image, is_saved,"
         " location) VALUES (7, 'p7', 'IMG_0007.JPG', '/shots/IMG_0007.JPG', 600, 400, 'JPEG', 1, 1, 'Local Disk')");
    dispatch();
  }
}

}  // namespace

// The photo previews of the photo and barcode tables, drawn by the panels of
// the built window over the recording back end, with a stand-in image thread
// answering the texture cache: the level asked follows the preview's size and
// the best loaded one stands in meanwhile; the histogram box sits in the drawn
// photo's top-right corner whatever the size; the barcode's box lands on the
// barcode however the photo is turned; and a photo gone, or nothing selected,
// draws nothing.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../gpu/image_node_fake.h"
#include "ob/app/app_context.h"
#include "ob/app/app_options.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_barcodedb.h"
#include "ob/core/core_vocab.h"
#include "ob/gui/gui_panel_photodb.h"
#include "ob/gui/gui_photopreview.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/gui_fixture.h"

namespace {

using Level = ob_test::FakeImageNode::Level;

constexpr uint32_t kWidth = 960;  // photo 1; under the 1024 limit, so level k is 960 >> k wide
constexpr uint32_t kHeight = 640;

void expect_rect(const ob::Rect2& got, const ob::Rect2& want, float tolerance = 0.01f) {
  EXPECT_NEAR(got.x0, want.x0, tolerance);
  EXPECT_NEAR(got.y0, want.y0, tolerance);
  EXPECT_NEAR(got.x1, want.x1, tolerance);
  EXPECT_NEAR(got.y1, want.y1, tolerance);
}

// Photo 1 on camera 1, barcodes 1 (on photo 1) and 2 (on no photo).
class PreviewTest : public ob_test::GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1');"
         "INSERT INTO camera_metadata (camera_id, name, orientation) VALUES (1, 'left', 'None');"
         "INSERT INTO photos (id, uuid, camera_id, location, name, filename, width, height, is_image, is_saved)"
         " VALUES (1, 'p1', 1, 'Local Disk', 'one', '/shots/IMG_1.JPG', 960, 640, 1, 1);"
         "INSERT INTO barcodes (id, uuid, origin, photo_id, camera_id, format, info, location_left, location_top,"
         " location_right, location_bottom) VALUES"
         " (1, 'b1', 'PHOTO', 1, 1, 'QRCode', 'one', 0.4, 0.4, 0.6, 0.6),"
         " (2, 'b2', 'APP', NULL, NULL, 'QRCode', 'two', 0.4, 0.4, 0.6, 0.6);");
    dispatch();
    buildWindow();
    photos_ = app_->mainWindow()->findChild<ob::PhotoDBWidget*>();
    barcodes_ = app_->mainWindow()->findChild<ob::BarcodeDBWidget*>();
    ASSERT_NE(photos_, nullptr);
    ASSERT_NE(barcodes_, nullptr);
    ASSERT_NE(photoPreview().widget(), nullptr);
    EXPECT_NE(photoPreview().widget()->window(), app_->mainWindow())
        << "a drawing widget inside the window where OpenGL cannot be hosted";
    rc_ = std::make_unique<ob_test::RecordingContext>();
    fake_ = std::make_unique<ob_test::FakeImageNode>();
    ASSERT_TRUE(fake_->attached());
    ob::gpu_set_font_folder("/usr/share/fonts/truetype/dejavu");
    ob::gputracker_hooks_t hooks;
    hooks.userctx = this;
    hooks.image_thread = [](void* self) { return static_cast<PreviewTest*>(self)->fake_->id(); };
    // The photo-loaded hook stays the application's: photoLoaded is emitted.
    ob::gputracker_set_hooks(app_->gpu()->tracker, hooks);
    ctx().options().preview.applyPhotoRotation = true;
    ctx().options().preview.applyCameraRotation = false;
    ctx().options().preview.showHistogram = true;
  }
  void TearDown() override {
    // The frames' references go back while the recording context is there;
    // the image node goes before the core context.
    if (attached_) ob::gpu_release_view(*app_->gpu(), view_);
    ob::gpuview_destroy(view_);
    if (app_) {
      app_->handleQuit();
      ob_test::finish_animations();
    }
    app_.reset();
    pump();
    fake_.reset();
    rc_.reset();
    ob::gpu_set_font_folder(nullptr);
    GuiFixture::TearDown();
  }
  static void pump() {
    for (int i = 0; i < 3; i++) msg_dispatch(0, TIMEUNIT_Zero);
  }
  // One frame of the preview at w x h, as its widget runs it (offscreen the
  // panels make none); the stand-in image thread then holds what the frame
  // asked for.
  void frame(ob::PhotoPreview& preview, int w, int h) {
    ob::gpu_t& gpu = *app_->gpu();
    if (!attached_) ob::gpu_attach(gpu, rc_->ctx);
    attached_ = true;
    rc_->rec.draws.clear();
    ob::UIState ui;
    ui.m_width = static_cast<float>(w);
    ui.m_height = static_cast<float>(h);
    nanovg_begin_frame(rc_->ctx, ui.m_width, ui.m_height, 1.0f);
    ob::gpu_begin_frame(gpu);
    ob::gpuview_release_textures(view_);
    ob::gpuview_release_photos(view_);
    preview.draw(&gpu, &view_, &ui);
    ob::gpu_update(gpu);
    ob::gpu_end_frame(gpu);
    nanovg_end_frame(rc_->ctx);
    pump();
  }
  // Answers every waiting request with everything it asked for.
  void deliverAll() {
    while (fake_->waiting() > 0) {
      const uint32_t asked = fake_->asked(0);
      std::vector<Level> levels;
      for (uint32_t k = 0; k < 9; ++k)
        if (asked & (1u << k)) levels.push_back(Level{k, std::max(1u, kWidth >> k), std::max(1u, kHeight >> k)});
      ASSERT_TRUE(fake_->deliver(0, levels, (asked & ob::GPUPHOTO_Histogram) != 0));
    }
    pump();
  }
  // The photo's fill of this frame (null: none).
  const ob_test::RecordedDraw* photoFill() const {
    for (const auto& d : rc_->rec.draws)
      if (d.kind == ob_test::DrawKind::Fill && d.paint.image != 0) return &d;
    return nullptr;
  }
  const ob_test::RecordedDraw* stroke() const {
    for (const auto& d : rc_->rec.draws)
      if (d.kind == ob_test::DrawKind::Stroke) return &d;
    return nullptr;
  }
  // The fill of the histogram's dark backdrop (null: none).
  const ob_test::RecordedDraw* backdrop() const {
    for (const auto& d : rc_->rec.draws)
      if (d.kind == ob_test::DrawKind::Fill && d.paint.image == 0 && d.paint.inner_color.a > 0.59f &&
          d.paint.inner_color.a < 0.61f && d.paint.inner_color.r == 0.0f)
        return &d;
    return nullptr;
  }
  int levelImage(uint32_t level) {
    ob::gpuphoto_t* photo = ob::gputracker_get_photo(app_->gpu()->tracker, ob::PhotoId(1));
    return photo != nullptr ? photo->textures[level].image : -1;
  }
  // The drawn photo loaded at every level, with its histogram.
  void loadEverything(ob::PhotoPreview& preview) {
    const std::pair<int, int> sizes[] = {{1000, 700}, {480, 320}, {240, 160}, {120, 80}, {60, 40}, {30, 20}};
    for (const auto& [w, h] : sizes) {
      frame(preview, w, h);
      deliverAll();
    }
  }
  ob::PhotoPreview& photoPreview() { return *photos_->preview(); }
  ob::PhotoPreview& barcodePreview() { return *barcodes_->preview(); }

  ob::PhotoDBWidget* photos_ = nullptr;
  ob::BarcodeDBWidget* barcodes_ = nullptr;
  std::unique_ptr<ob_test::RecordingContext> rc_;
  std::unique_ptr<ob_test::FakeImageNode> fake_;
  ob::gpuview_t view_;
  bool attached_ = false;
};

TEST_F(PreviewTest, TheLevelAskedFollowsThePreviewsSizeAndTheBestLoadedStandsIn) {
  QSignalSpy loaded(app_.get(), &ob::GUIApplication::photoLoaded);
  frame(photoPreview(), 300, 200);
  EXPECT_EQ(photoFill(), nullptr) << "nothing selected";
  EXPECT_EQ(fake_->waiting(), 0u);

  photos_->actions()->selectPhoto(ob::PhotoId(1));
  frame(photoPreview(), 300, 200);
  EXPECT_EQ(photoFill(), nullptr) << "nothing loaded yet";
  ASSERT_EQ(fake_->waiting(), 1u);
  // Level 0 brings the exact size; level 1 (480 wide) is the smallest that
  // covers 300; the histogram box wants its data.
  EXPECT_EQ(fake_->asked(0), (1u << 0) | (1u << 1) | ob::GPUPHOTO_Histogram);
  deliverAll();
  ASSERT_EQ(loaded.size(), 1);

  frame(photoPreview(), 300, 200);
  const ob_test::RecordedDraw* fill = photoFill();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->paint.image, levelImage(1));
  EXPECT_TRUE(photoPreview().lastFrame().drawn);
  expect_rect(photoPreview().lastFrame().photoRect, ob::Rect2(300, 200));

  // Smaller: level 3 (120 wide) is asked for and level 1 draws meanwhile;
  // larger than level 0: level 0.
  struct Case {
    int w, h;
    uint32_t asked;
    uint32_t drawn;
  } cases[] = {{120, 80, 1u << 3, 1}, {120, 80, 0, 3}, {1200, 800, 0, 0}, {240, 160, 1u << 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    frame(photoPreview(), c.w, c.h);
    ASSERT_NE(photoFill(), nullptr);
    EXPECT_EQ(photoFill()->paint.image, levelImage(c.drawn));
    EXPECT_EQ(fake_->waiting() > 0 ? fake_->asked(0) : 0u, c.asked);
    deliverAll();
  }
}

TEST_F(PreviewTest, TheHistogramBoxFollowsTheDrawnPhotosTopRightCorner) {
  photos_->actions()->selectPhoto(ob::PhotoId(1));
  loadEverything(photoPreview());
  struct Case {
    int w, h;
    ob::Rect2 photo;
  } cases[] = {
      {300, 200, ob::Rect2(0, 0, 300, 200)},
      {400, 100, ob::Rect2(125, 0, 275, 100)},
      {200, 400, ob::Rect2(0, 400.0f / 3, 200, 800.0f / 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    frame(photoPreview(), c.w, c.h);
    const ob::PhotoPreviewFrame& f = photoPreview().lastFrame();
    expect_rect(f.photoRect, c.photo);
    ASSERT_TRUE(f.histogram);
    const ob::Rect2 box(c.photo.x1 - 55.2f, c.photo.y0 + 4, c.photo.x1 - 4, c.photo.y0 + 24);
    expect_rect(f.histogramRect, box);
    // The backdrop is the box grown by 2 (the fill's bounds carry its fringe).
    const ob_test::RecordedDraw* back = backdrop();
    ASSERT_NE(back, nullptr);
    expect_rect(ob::Rect2(back->bounds[0], back->bounds[1], back->bounds[2], back->bounds[3]),
                ob::Rect2(box.x0 - 2, box.y0 - 2, box.x1 + 2, box.y1 + 2), 1.0f);
  }

  ctx().options().preview.showHistogram = false;
  frame(photoPreview(), 300, 200);
  EXPECT_FALSE(photoPreview().lastFrame().histogram);
  EXPECT_EQ(backdrop(), nullptr);
  EXPECT_NE(photoFill(), nullptr);
}

TEST_F(PreviewTest, TheCurrentPhotoGoneClearsThePhotoPreview) {
  struct Case {
    const char* name;
    const char* sql;
    bool rowDeleted;
    bool clears;
  } cases[] = {
      {"deleted", "", true, true},
      {"orphaned", "UPDATE photos SET location = 'Orphaned' WHERE id = 1;", false, true},
      {"deleted file", "UPDATE photos SET location = 'Deleted' WHERE id = 1;", false, true},
      {"renamed", "UPDATE photos SET name = 'n' WHERE id = 1;", false, false},
  };
  photos_->actions()->selectPhoto(ob::PhotoId(1));
  loadEverything(photoPreview());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exec("UPDATE photos SET location = 'Local Disk' WHERE id = 1;");
    photos_->actions()->selectPhoto(ob::PhotoId(1));
    frame(photoPreview(), 300, 200);
    ASSERT_NE(photoFill(), nullptr);
    if (c.rowDeleted) {
      emit app_->photoDeleted(ob::PhotoId(1));
    } else {
      exec(c.sql);
      emit app_->photoUpdated(ob::PhotoId(1));
    }
    frame(photoPreview(), 300, 200);
    EXPECT_EQ(photoFill() == nullptr, c.clears);
    EXPECT_EQ(photoPreview().lastFrame().photo.isValid(), !c.clears);
  }
}

TEST_F(PreviewTest, TheBarcodeBoxIsGrownClampedAndPlacedOnTheDestination) {
  struct Case {
    ob::Rect2 mark;
    ob::Rect2 box;
  } cases[] = {
      {ob::Rect2(0.4f, 0.4f, 0.6f, 0.6f), ob::Rect2(114, 76, 186, 124)},
      {ob::Rect2(0.95f, 0.99f, 1.0f, 1.0f), ob::Rect2(279, 194, 300, 200)},  // kept inside the photo
      {ob::Rect2(0, 0, 0, 0), ob::Rect2(0, 0, 6, 4)},
  };
  for (const Case& c : cases)
    expect_rect(ob::photopreview_mark_box(c.mark, ob::Rect2(960, 640), ob::Rect2(300, 200), ORIENTATION_None), c.box);
  // Placed on the destination, wherever that is; a quarter turn trades the
  // axes: 0.4 .. 0.6 of the stored width runs down the shown height.
  expect_rect(ob::photopreview_mark_box(ob::Rect2(0.4f, 0.4f, 0.6f, 0.6f), ob::Rect2(960, 640),
                                        ob::Rect2(50, 10, 350, 210), ORIENTATION_None),
              ob::Rect2(164, 86, 236, 134));
  expect_rect(ob::photopreview_mark_box(ob::Rect2(0.1f, 0.2f, 0.3f, 0.3f), ob::Rect2(960, 640),
                                        ob::Rect2(0, 0, 200, 300), ORIENTATION_Rotate90),
              ob::Rect2(136, 24, 164, 96));
  expect_rect(ob::photopreview_histogram_box(ob::Rect2(50, 10, 350, 210)), ob::Rect2(294.8f, 14, 346, 34));

  // Drawn by the panel: a yellow stroke, 2 wide, around the barcode.
  barcodes_->hub()->selectBarcode(ob::BarcodeId(1));
  loadEverything(barcodePreview());
  frame(barcodePreview(), 300, 200);
  ASSERT_TRUE(barcodePreview().lastFrame().marked);
  expect_rect(barcodePreview().lastFrame().markRect, ob::Rect2(114, 76, 186, 124));
  const ob_test::RecordedDraw* line = stroke();
  ASSERT_NE(line, nullptr);
  EXPECT_FLOAT_EQ(line->paint.inner_color.r, 1.0f);
  EXPECT_FLOAT_EQ(line->paint.inner_color.g, 1.0f);
  EXPECT_FLOAT_EQ(line->paint.inner_color.b, 0.0f);
  EXPECT_FLOAT_EQ(line->stroke_width, 2.0f);
  EXPECT_FALSE(barcodePreview().lastFrame().histogram) << "the barcode preview shows no histogram";
  EXPECT_EQ(backdrop(), nullptr);
}

// Where the drawn photo's texture puts a point given in fractions of the
// stored picture: its pattern spans the extent, carried by the transform.
ob::Rect2 texture_place(const ob_test::RecordedDraw& fill, const ob::Rect2& r) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const float u : {r.x0, r.x1})
    for (const float v : {r.y0, r.y1}) {
      float x = 0, y = 0;
      nanovg_transform_point(&x, &y, fill.paint.xform, u * fill.paint.extent[0], v * fill.paint.extent[1]);
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  return ob::Rect2(x0, y0, x1, y1);
}

TEST_F(PreviewTest, TheBarcodeBoxTurnsWithThePhoto) {
  exec("UPDATE barcodes SET location_left = 0.1, location_top = 0.2, location_right = 0.3, location_bottom = 0.3"
       " WHERE id = 1;");
  ctx().options().preview.applyCameraRotation = true;
  barcodes_->hub()->selectBarcode(ob::BarcodeId(1));
  loadEverything(barcodePreview());
  const char* orientations[] = {"None",  "Rotate270", "Rotate180", "Rotate90",
                                "FlipY", "InverseTranspose", "FlipX", "Transpose"};
  for (const char* o : orientations) {
    SCOPED_TRACE(o);
    exec(std::string("UPDATE camera_metadata SET orientation = '") + o + "' WHERE camera_id = 1;");
    frame(barcodePreview(), 300, 300);
    const ob_test::RecordedDraw* fill = photoFill();
    ASSERT_NE(fill, nullptr);
    ASSERT_TRUE(barcodePreview().lastFrame().marked);
    EXPECT_EQ(barcodePreview().lastFrame().orientation, Orientation_from_string(String(o)));
    // The box is the barcode (grown by 0.02) where the texture draws it.
    expect_rect(barcodePreview().lastFrame().markRect, texture_place(*fill, ob::Rect2(0.08f, 0.18f, 0.32f, 0.32f)),
                0.05f);
  }
}

TEST_F(PreviewTest, TheBarcodePreviewDrawsOnlyASelectedBarcodesShownPhoto) {
  barcodes_->hub()->selectBarcode(ob::BarcodeId(1));
  loadEverything(barcodePreview());
  frame(barcodePreview(), 300, 200);
  ASSERT_NE(photoFill(), nullptr);
  ASSERT_NE(stroke(), nullptr);

  barcodes_->hub()->selectBarcode(ob::BarcodeId(-1));
  frame(barcodePreview(), 300, 200);
  EXPECT_EQ(photoFill(), nullptr) << "deselected";
  EXPECT_EQ(stroke(), nullptr);

  barcodes_->hub()->selectBarcode(ob::BarcodeId(2));
  frame(barcodePreview(), 300, 200);
  EXPECT_EQ(photoFill(), nullptr) << "a barcode without photo";
  EXPECT_EQ(stroke(), nullptr);
  EXPECT_EQ(fake_->waiting(), 0u);

  // Its photo turning Local Disk keeps it; its file lost clears it.
  barcodes_->hub()->selectBarcode(ob::BarcodeId(1));
  const std::pair<const char*, bool> locations[] = {{"Camera", true}, {"Deleted", false}, {"Orphaned", false}};
  for (const auto& [location, shown] : locations) {
    SCOPED_TRACE(location);
    exec(std::string("UPDATE photos SET location = '") + location + "' WHERE id = 1;");
    emit app_->photoUpdated(ob::PhotoId(1));
    frame(barcodePreview(), 300, 200);
    EXPECT_EQ(photoFill() != nullptr, shown);
    EXPECT_EQ(stroke() != nullptr, shown);
  }
}

}  // namespace

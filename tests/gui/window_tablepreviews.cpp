// The photo previews of the table panels on a real X server (Xvfb with Mesa's
// llvmpipe, under openbox), with the real image thread decoding a JPEG whose
// "barcode" is a black block on white. The photo table's preview draws the
// selected photo with its histogram box in the photo's top-right corner,
// whatever the panel's size. In the barcode table's, for each way the camera
// is mounted, the yellow box is drawn around the black block in the
// framebuffer, and deselecting the barcode clears the preview. OB_HOLD_MS
// keeps the panel up for a look from outside (a screenshot).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTableView>
#include <QtTest/QTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "ob/app/app_options.h"
#include "ob/core/core_vocab.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gui_actions.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_barcodedb.h"
#include "ob/gui/gui_panel_photodb.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/image_thread.h"
#include "ob_test/jpeg_photo.h"

namespace {

// The stored picture: 600 x 400 white, the block at 60..180 x 80..160, that
// is (0.1, 0.2)-(0.3, 0.4) of the picture.
constexpr uint32_t kW = 600;
constexpr uint32_t kH = 400;

bool dark(QRgb c) { return qRed(c) < 70 && qGreen(c) < 70 && qBlue(c) < 70; }
bool yellow(QRgb c) { return qRed(c) > 180 && qGreen(c) > 180 && qBlue(c) < 90; }

class TablePreviews : public ob_test::GuiFixture {
 protected:
  bool makeAppInSetUp() const override { return false; }
  void SetUp() override {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    GuiFixture::SetUp();
    makeApp();
    const std::string file = home().path() + "/IMG_0001.JPG";
    ASSERT_TRUE(ob_test::write_jpeg_photo(file, kW, kH, [](uint32_t x, uint32_t y) -> uint8_t {
      const uint32_t px = x / 3;
      return (px >= 60 && px < 180 && y >= 80 && y < 160) ? 0 : 255;
    }));
    exec("INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1');"
         "INSERT INTO camera_metadata (camera_id, name) VALUES (1, 'left');"
         "INSERT INTO photos (id, uuid, camera_id, location, name, filename, width, height, is_image, is_saved)"
         " VALUES (1, 'p1', 1, 'Local Disk', 'IMG_0001.JPG', '" + file + "', 600, 400, 1, 1);"
         "INSERT INTO barcodes (id, uuid, origin, photo_id, camera_id, format, info, location_left, location_top,"
         " location_right, location_bottom) VALUES (1, 'b1', 'PHOTO', 1, 1, 'QRCode', '4006381333931',"
         " 0.1, 0.2, 0.3, 0.4);");
    dispatch();
    // Decoding by a thread of the test's own, set before anything draws:
    // the window's panels would otherwise start the application's.
    imageThread_ = std::make_unique<ob_test::ImageThread>();
    ASSERT_TRUE(imageThread_->running());
    imageNode_ = imageThread_->id();
    ob::gputracker_hooks_t hooks;
    hooks.userctx = &imageNode_;
    hooks.image_thread = [](void* self) { return *static_cast<uint32_t*>(self); };
    ob::gputracker_set_hooks(app_->gpu()->tracker, hooks);
    buildWindow();
    ctx().options().preview.applyCameraRotation = true;
  }
  void TearDown() override {
    GuiFixture::TearDown();
    imageThread_.reset();
  }
  std::unique_ptr<ob_test::ImageThread> imageThread_;
  uint32_t imageNode_ = 0;
};

// The replies of the image thread reach this thread through its channel,
// which the program's tick pumps; here the wait does, asking for frames until
// `done` holds for the last one.
bool waitForFrame(ob::PhotoPreview* preview, const std::function<bool(const ob::PhotoPreviewFrame&)>& done) {
  return QTest::qWaitFor(
      [&] {
        msg_dispatch(0, TIMEUNIT_Zero);
        if (done(preview->lastFrame())) return true;
        preview->requestUpdate();
        return false;
      },
      20000);
}

QPoint at(float x, float y) { return QPoint(static_cast<int>(x), static_cast<int>(y)); }

TEST_F(TablePreviews, ThePhotoTableShowsThePhotoWithItsHistogramInTheTopRightCorner) {
  ob::PhotoDBWidget panel(nullptr);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  auto* table = panel.findChild<QTableView*>(QStringLiteral("table"));
  ASSERT_NE(table, nullptr);
  table->selectRow(0);
  ASSERT_EQ(panel.actions()->selectedPhoto(), ob::PhotoId(1));
  ob::PhotoPreview* preview = panel.preview();
  // At two widths: the photo is centred between black bands, and the box
  // moves with its corner.
  for (const QSize size : {QSize(1100, 700), QSize(560, 900)}) {
    SCOPED_TRACE(size.width());
    const QSize before = preview->widget()->size();
    panel.resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->widget()->size() != before; }));
    // A frame of the new size: the photo centred in it.
    ASSERT_TRUE(waitForFrame(preview, [&](const ob::PhotoPreviewFrame& f) {
      const QSize now = preview->widget()->size();
      return f.drawn && f.histogram && std::abs(f.photoRect.centerX() - now.width() / 2.0f) < 1.0f &&
             std::abs(f.photoRect.centerY() - now.height() / 2.0f) < 1.0f;
    }));
    const QImage shot = preview->widget()->grabFramebuffer();
    const ob::PhotoPreviewFrame& frame = preview->lastFrame();
    const ob::Rect2& photo = frame.photoRect;
    // The photo fitted: the block where it lies in the picture, white paper
    // beside it, and the background colour (black) around.
    EXPECT_TRUE(dark(shot.pixel(at(photo.x0 + 0.2f * photo.width(), photo.y0 + 0.3f * photo.height()))));
    EXPECT_FALSE(dark(shot.pixel(at(photo.x0 + 0.5f * photo.width(), photo.y0 + 0.7f * photo.height()))));
    ASSERT_GT(photo.x0, 4.0f);
    const QPoint band = at(photo.x0 - 3, photo.centerY());
    EXPECT_TRUE(dark(shot.pixel(band))) << std::hex << shot.pixel(band) << " beside the photo";
    // The histogram's shaded box inside the photo's top-right corner: the
    // middle of its top row (mid-grey values, none in this picture, so no
    // bar reaches there) is shaded, the paper just left of it is not. (This
    // picture's bins lie at the clipped ends only, which the histogram's
    // scale leaves out: its curves lie flat on the bottom row.)
    const ob::Rect2& box = frame.histogramRect;
    EXPECT_GT(box.x1, photo.x1 - 10);
    EXPECT_LT(box.y0, photo.y0 + 10);
    const QRgb shaded = shot.pixel(at(box.centerX(), box.y0 + 1));
    EXPECT_TRUE(qRed(shaded) > 50 && qRed(shaded) < 170) << std::hex << shaded;
    const QRgb paper = shot.pixel(at(box.x0 - 6, box.centerY()));
    EXPECT_GT(qRed(paper), 230) << std::hex << paper;
    if (const char* hold = std::getenv("OB_HOLD_MS")) QTest::qWait(std::atoi(hold));
  }
}

TEST_F(TablePreviews, TheBoxSurroundsTheBarcodeHoweverTheCameraIsMounted) {
  {
    ob::BarcodeDBWidget panel(nullptr);
    panel.resize(520, 640);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ob::PhotoPreview* preview = panel.preview();
    panel.table()->selectRow(0);
    ASSERT_EQ(panel.hub()->barcodeSelection().barcodeId, 1);

    for (const char* mounted : {"None", "Rotate90", "Rotate180", "Rotate270", "FlipX", "Transpose"}) {
      SCOPED_TRACE(mounted);
      exec(std::string("UPDATE camera_metadata SET orientation = '") + mounted + "' WHERE camera_id = 1;");
      preview->requestUpdate();
      // The replies reach this thread through its channel, which the
      // program's tick pumps; here the wait does.
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            msg_dispatch(0, TIMEUNIT_Zero);
            const ob::PhotoPreviewFrame& f = preview->lastFrame();
            if (!f.marked) preview->requestUpdate();
            return f.marked && f.orientation == Orientation_from_string(String(mounted));
          },
          20000));
      const QImage shot = preview->widget()->grabFramebuffer();
      const ob::PhotoPreviewFrame& frame = preview->lastFrame();
      const ob::Rect2 box = frame.markRect;
      // The drawn block, found in the framebuffer: the dark pixels of the
      // photo's rectangle (less a rim, where the black background meets it),
      // leaving out the box's own stroke.
      QRect block;
      for (int y = static_cast<int>(frame.photoRect.y0) + 2; y < static_cast<int>(frame.photoRect.y1) - 2; ++y)
        for (int x = static_cast<int>(frame.photoRect.x0) + 2; x < static_cast<int>(frame.photoRect.x1) - 2; ++x)
          if (dark(shot.pixel(x, y))) block |= QRect(x, y, 1, 1);
      ASSERT_FALSE(block.isEmpty());
      // The box holds the whole block, grown by a fiftieth of the picture on
      // each side (a pixel more for rounding), no more.
      const float growX = 0.02f * frame.photoRect.width() + 1.5f;
      const float growY = 0.02f * frame.photoRect.height() + 1.5f;
      EXPECT_LT(box.x0, block.left());
      EXPECT_GT(box.x1, block.right() + 1);
      EXPECT_LT(box.y0, block.top());
      EXPECT_GT(box.y1, block.bottom() + 1);
      EXPECT_GT(box.x0, block.left() - growX);
      EXPECT_LT(box.x1, block.right() + 1 + growX);
      EXPECT_GT(box.y0, block.top() - growY);
      EXPECT_LT(box.y1, block.bottom() + 1 + growY);
      const int cx = static_cast<int>(box.centerX());
      const int cy = static_cast<int>(box.centerY());
      // The middle of every edge is yellow. The stroke is 2 pixels wide and
      // centred on the edge, so the pixel holding an edge coordinate lies
      // wholly on it.
      const QPoint edges[] = {{cx, static_cast<int>(box.y0)}, {cx, static_cast<int>(box.y1)},
                              {static_cast<int>(box.x0), cy}, {static_cast<int>(box.x1), cy}};
      for (const QPoint& p : edges)
        EXPECT_TRUE(yellow(shot.pixel(p))) << std::hex << shot.pixel(p) << " at " << std::dec << p.x() << "," << p.y();
      // Just outside the box, still on the photo: white paper.
      const QPoint outside(static_cast<int>(box.x1) + 4, cy);
      if (frame.photoRect.contains(vec2{float(outside.x()), float(outside.y())})) {
        EXPECT_FALSE(dark(shot.pixel(outside))) << std::hex << shot.pixel(outside);
      }
      if (const char* hold = std::getenv("OB_HOLD_MS")) QTest::qWait(std::atoi(hold));
    }

    panel.hub()->selectBarcode(ob::BarcodeId(-1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->lastFrame().photo.isValid(); }, 5000));
    const QImage empty = preview->widget()->grabFramebuffer();
    EXPECT_FALSE(yellow(empty.pixel(empty.width() / 2, empty.height() / 2)));
    EXPECT_FALSE(preview->lastFrame().drawn);
  }
}

}  // namespace

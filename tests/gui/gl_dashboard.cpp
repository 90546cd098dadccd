// The dashboard drawn through OpenGL on a real X server (Xvfb, Mesa's
// llvmpipe), over the fixture database: the header bar in its warning red, a
// Ready camera's latest photo in its tile once the real image thread has
// answered, and a Busy camera's live view filling its tile; of frames after
// the first, only the tile of a camera whose row changed is drawn again, the
// others kept from the frame before. OB_DASHBOARD_SHOT names a PNG file that
// receives the panel's frame for a look.
#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "menu_fixture.h"
#include "ob/core/core_pixels.h"
#include "ob/draw/nanovg_gl.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_dashboard_layout.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_dashboard.h"
#include "ob/image/image.h"
#include "ob_test/image_thread.h"
#include "ob_test/jpeg_photo.h"

namespace {

struct Loaded {
  uint32_t imageNode = 0;
  QWidget* host = nullptr;
};

bool near(QRgb got, QRgb want) {
  return std::abs(qRed(got) - qRed(want)) < 12 && std::abs(qGreen(got) - qGreen(want)) < 12 &&
         std::abs(qBlue(got) - qBlue(want)) < 12;
}

// A JPEG picture of one colour, as a camera sends live view.
buffer_t jpeg_frame(uint32_t width, uint32_t height, uint8_t r, uint8_t g, uint8_t b) {
  const uint8_t rgb[3] = {r, g, b};
  return ob_test::jpeg_bytes(width, height, [&](uint32_t x, uint32_t) { return rgb[x % 3]; });
}

class GlDashboard : public ob_test::MenuFixture {
 protected:
  static void SetUpTestSuite() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QSurfaceFormat format;
    format.setStencilBufferSize(8);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
  }
  void SetUp() override {
    MenuFixture::SetUp();
    // Decoding by a thread of the test's own, set before anything draws.
    imageThread_ = std::make_unique<ob_test::ImageThread>();
    ASSERT_TRUE(imageThread_->running());
    loaded_.imageNode = imageThread_->id();
    ob::gputracker_hooks_t hooks;
    hooks.userctx = &loaded_;
    hooks.image_thread = [](void* self) { return static_cast<Loaded*>(self)->imageNode; };
    hooks.photo_loaded = [](void* self, ob::gpuphoto_t*) {
      if (QWidget* host = static_cast<Loaded*>(self)->host) host->update();
    };
    ob::gputracker_set_hooks(app_->gpu()->tracker, hooks);
    // The application's models come with its window.
    app_->setTickFunction([](void*, int64_t, uint8_t) -> uint32_t { return 0; }, nullptr);
    ASSERT_TRUE(app_->build());
    // Only the panel under test draws (and asks for photos).
    app_->mainWindow()->hide();
    tick();
    ob::gpu_set_font_folder("/usr/share/fonts/truetype/dejavu");
  }
  void TearDown() override {
    ob::gpu_set_font_folder(nullptr);
    MenuFixture::TearDown();
    imageThread_.reset();
  }
  std::unique_ptr<ob_test::ImageThread> imageThread_;
  Loaded loaded_;
};

TEST_F(GlDashboard, PhotoAndLiveviewShowInTheirTiles) {
  ASSERT_TRUE(ob::NanoVGWidget::platformHasOpenGL());
  ob::AppContext ctx;
  ctx.options().dashboard.showInfo = false;
  ctx.options().dashboard.highlightWarnings = false;
  ob_test::TempHome home;
  const std::string file = home.path() + "/IMG_0040.JPG";
  // 400 x 300, green.
  ASSERT_TRUE(ob_test::write_jpeg_photo(file, 400, 300, [](uint32_t x, uint32_t) { return x % 3 == 1 ? 200 : 0; }));
  sql("INSERT INTO photos(id, uuid, name, filename, camera_id, location, is_image, is_saved, width, height) VALUES"
      " (40, 'p40', 'IMG_0040.JPG', '" + file + "', 12, 'Local Disk', 1, 1, 400, 300);"
      "UPDATE cameras SET liveview_num_frames = 1 WHERE id = 15;");
  tick();
  buffer_t jpeg = jpeg_frame(64, 48, 0, 0, 220);
  grid_store_liveview_frame(ctx.grid(), 15, jpeg);
  buffer_free(jpeg);

  {
    ob::DashboardWidget dashboard(nullptr);
    dashboard.resize(900, 640);
    loaded_.host = dashboard.host();
    dashboard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dashboard));
    ob::NanoVGWidget* host = dashboard.host();
    // Busy 15, Disconnected 14, Error 16, Lost 13, Ready 12.
    dashboardlayout_t layout;
    dashboardlayout_compute(layout, 5, float(host->width()), float(host->height()));
    auto centre = [&](int index) {
      const rect t = dashboardlayout_tile(layout, index);
      return QPoint(int((t.left_top.x + t.right_bottom.x) / 2), int((t.left_top.y + t.right_bottom.y) / 2));
    };
    QImage shot;
    const bool shown = QTest::qWaitFor(
        [&] {
          msg_dispatch(0, TIMEUNIT_Zero);
          host->update();
          shot = host->grabFramebuffer();
          return near(shot.pixel(centre(4)), qRgb(0, 200, 0)) && near(shot.pixel(centre(0)), qRgb(0, 0, 220));
        },
        20000);
    if (const char* path = std::getenv("OB_DASHBOARD_SHOT")) shot.save(QString::fromUtf8(path));
    ASSERT_TRUE(shown) << std::hex << shot.pixel(centre(4)) << " " << shot.pixel(centre(0));
    // Two of five ready: the header bar is red.
    const QPoint bar(host->width() - 20, 14);
    EXPECT_TRUE(near(shot.pixel(bar), qRgb(153, 25, 25))) << std::hex << shot.pixel(bar);
    loaded_.host = nullptr;
  }
}

TEST_F(GlDashboard, OnlyTheTileWhoseRowChangedIsDrawnAgain) {
  ASSERT_TRUE(ob::NanoVGWidget::platformHasOpenGL());
  ob::AppContext ctx;
  ctx.options().dashboard.showInfo = true;
  ctx.options().dashboard.highlightWarnings = false;
  ob::DashboardWidget dashboard(nullptr);
  dashboard.resize(900, 640);
  dashboard.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dashboard));
  ob::NanoVGWidget* host = dashboard.host();
  nanovg_context_t* drawing = ob::nanovg_shared_context()->drawing;
  auto frame = [&](nanovg_gl_region_stats_t& stats) {
    msg_dispatch(0, TIMEUNIT_Zero);
    const QImage shot = host->grabFramebuffer();
    nanovg_gl_region_stats(drawing, &stats);
    return shot;
  };
  nanovg_gl_region_stats_t stats{};
  frame(stats);  // the glyphs reach the atlas
  const QImage before = frame(stats);
  ASSERT_EQ(stats.whole, 0);
  EXPECT_EQ(stats.kept, 5);
  EXPECT_EQ(stats.drawn, 0);

  // Ready camera 12 (the last tile by status) reports a low battery: its
  // information box changes, nothing else.
  sql("UPDATE cameras SET powersource = 'Battery', battery_level = 15 WHERE id = 12;");
  tick();
  const QImage after = frame(stats);
  EXPECT_EQ(stats.kept, 4);
  EXPECT_EQ(stats.drawn, 1);
  dashboardlayout_t layout;
  dashboardlayout_compute(layout, 5, float(host->width()), float(host->height()));
  for (int index = 0; index < 5; ++index) {
    const rect t = dashboardlayout_tile(layout, index);
    const QRect r(int(t.left_top.x), int(t.left_top.y), int(t.right_bottom.x - t.left_top.x),
                  int(t.right_bottom.y - t.left_top.y));
    const bool same = before.copy(r) == after.copy(r);
    EXPECT_EQ(same, index != 4) << "tile " << index;
  }
  // And the next frame keeps the new tile.
  const QImage again = frame(stats);
  EXPECT_EQ(stats.kept, 5);
  EXPECT_TRUE(again == after);
}

}  // namespace

// The preview and both loupes on a real X server (Xvfb with Mesa's llvmpipe,
// under openbox): a photo of the database, decoded by the real image thread,
// shows in the preview fitted into its panel and in the loupes at full size.
// OB_PREVIEW_HOLD_MS keeps the window up for a look from outside.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>

#include "ob/core/core_msgnode.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gui_panel_loupe.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/image_thread.h"
#include "ob_test/jpeg_photo.h"

namespace {

bool near(QRgb got, QRgb want) {
  return std::abs(qRed(got) - qRed(want)) < 12 && std::abs(qGreen(got) - qGreen(want)) < 12 &&
         std::abs(qBlue(got) - qBlue(want)) < 12;
}

class PreviewWindowTest : public ob_test::GuiFixture {
 protected:
  static void SetUpTestSuite() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }
};

TEST_F(PreviewWindowTest, DatabasePhotoAppearsInThePreviewAndTheLoupes) {
  ASSERT_TRUE(ob::NanoVGWidget::platformHasOpenGL());
  ob::gpu_set_font_folder("/usr/share/fonts/truetype/dejavu");
  // 600 x 400: red, with a blue right third.
  const std::string file = home().path() + "/IMG_0001.JPG";
  ASSERT_TRUE(ob_test::write_jpeg_photo(file, 600, 400, [](uint32_t x, uint32_t) {
    const bool blue = x / 3 >= 400;
    const uint32_t channel = x % 3;
    return static_cast<uint8_t>((blue ? channel == 2 : channel == 0) ? 220 : 0);
  }));
  exec("INSERT INTO camera_models(id, make, model) VALUES (9001, 'Orbelle', 'Test One');"
       "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (7, 9001, 'c7', 's7');"
       "INSERT INTO photos(id, uuid, name, filename, camera_id, width, height, format, aperture, shutter_speed, iso,"
       " focal_length, rating, is_image, is_saved, location) VALUES (1, 'p1', 'IMG_0001.JPG', '" + file + "', 7,"
       " 600, 400, 'JPEG', '5.6', '1/125', '200', '50', 4, 1, 1, 'Local Disk')");
  dispatch();

  ob_test::ImageThread imageThread;
  ASSERT_TRUE(imageThread.running());
  struct Hooks {
    uint32_t node = 0;
    ob::GUIApplication* app = nullptr;
  } hooks{imageThread.id(), app_.get()};
  ob::gputracker_hooks_t h;
  h.userctx = &hooks;
  h.image_thread = [](void* self) { return static_cast<Hooks*>(self)->node; };
  h.photo_loaded = [](void* self, ob::gpuphoto_t* photo) { emit static_cast<Hooks*>(self)->app->photoLoaded(photo); };
  ob::gputracker_set_hooks(app_->gpu()->tracker, h);

  {
    QWidget window;
    window.resize(1000, 560);
    auto* row = new QHBoxLayout(&window);
    auto* preview = new ob::PreviewWidget(&window);
    row->addWidget(preview, 3);
    auto* column = new QVBoxLayout();
    auto* first = new ob::LoupeWidget(0, &window);
    auto* second = new ob::LoupeWidget(1, &window);
    column->addWidget(first);
    column->addWidget(second);
    row->addLayout(column, 1);
    preview->setLoupes(first, second);
    second->slider()->setValue(50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    preview->viewPhoto(ob::PhotoId(1));

    // The image thread's replies reach the cache through the GUI thread's
    // channel, which the wait pumps.
    ob::NanoVGWidget* host = preview->host();
    const QPoint centre(host->width() / 2, host->height() / 2);
    const bool shown = QTest::qWaitFor(
        [&] {
          msg_dispatch(0, TIMEUNIT_Zero);
          return near(host->grabFramebuffer().pixel(centre), qRgb(220, 0, 0)) &&
                 near(first->host()->grabFramebuffer().pixel(first->host()->width() / 2, first->host()->height() / 2),
                      qRgb(220, 0, 0));
        },
        30000);
    ASSERT_TRUE(shown) << std::hex << host->grabFramebuffer().pixel(centre);
    if (const char* hold = std::getenv("OB_PREVIEW_HOLD_MS")) QTest::qWait(std::atoi(hold));
    const QImage shot = host->grabFramebuffer();
    // Fitted and centred: the photo's 3:2 leaves bands above and below, or
    // left and right; the blue third lies right of the centre.
    const double scale = std::min((host->width() - 10) / 600.0, (host->height() - 10) / 400.0);
    const int left = static_cast<int>(host->width() / 2 - 300 * scale);
    const int right = static_cast<int>(host->width() / 2 + 300 * scale);
    EXPECT_TRUE(near(shot.pixel(right - 6, centre.y()), qRgb(0, 0, 220))) << std::hex << shot.pixel(right - 6, centre.y());
    EXPECT_TRUE(near(shot.pixel(left + 6, centre.y()), qRgb(220, 0, 0)));
    EXPECT_TRUE(near(shot.pixel(2, host->height() - 2), qRgb(0, 0, 0))) << "the background around the photo";
    // Loupe 2 at half size shows the blue third at its right.
    const QImage loupe = second->host()->grabFramebuffer();
    EXPECT_TRUE(near(loupe.pixel(loupe.width() / 2, loupe.height() / 2), qRgb(220, 0, 0)));
  }
  ob::gputracker_set_hooks(app_->gpu()->tracker, ob::gputracker_hooks_t{});
}

}  // namespace

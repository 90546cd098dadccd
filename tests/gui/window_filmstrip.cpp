// The filmstrip on a real X server (Xvfb with Mesa's llvmpipe, under openbox):
// a grid of twelve photos that the test writes as JPEG files and the real
// image thread decodes, with captions, histogram badges, a barcode frame and
// the current photo's outline, grabbed and compared with the golden picture
// kept beside this file (ImageMagick's compare, 2% fuzz, a small budget of
// differing pixels: text edges move a little between Mesa versions).
//
// The grab is written to filmstrip_grid.png in the working folder (the test's
// build folder) on every run. When a new Mesa or font moves more than the
// budget, look at that picture and, when it is right, make it the golden one:
//   cp build/tests/gui/filmstrip_grid.png tests/gui/golden/filmstrip_grid.png
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <string>

#include "ob/app/app_options.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_panel_filmstrip.h"
#include "ob/gui/gui_photomodel.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/image_thread.h"
#include "ob_test/jpeg_photo.h"

#ifndef OB_GOLDEN_DIR
#define OB_GOLDEN_DIR "."
#endif

namespace {

constexpr int kPhotos = 12;
constexpr int kBudget = 600;  // differing pixels allowed

struct Loads {
  uint32_t imageNode = 0;
  int replies = 0;
  QWidget* widget = nullptr;
};

// Differing pixels between two pictures as compare counts them; -1 when it did not run.
long differing_pixels(const std::string& a, const std::string& b) {
  const std::string command = "compare -metric AE -fuzz 2% '" + a + "' '" + b + "' null: 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char line[256] = {0};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  long n = -1;
  if (!read || std::sscanf(line, "%ld", &n) != 1) return -1;
  return n;
}

class FilmstripWindow : public ob_test::GuiFixture {};

TEST_F(FilmstripWindow, AGridOfDecodedPhotosLooksAsBefore) {
  // Twelve photos: colour bands that differ per photo, landscape and portrait.
  std::string sql =
      "INSERT INTO cameras (id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1');"
      "INSERT INTO camera_metadata (id, camera_id, name) VALUES (1, 1, 'left');"
      "INSERT INTO photos (id, uuid, camera_id, location, filename, name, width, height, format, is_image, is_saved,"
      " rating, date_added, barcode_location_left, barcode_location_top, barcode_location_right,"
      " barcode_location_bottom) VALUES ";
  for (int i = 0; i < kPhotos; ++i) {
    const bool portrait = i % 4 == 3;
    const uint32_t w = portrait ? 200 : 300, h = portrait ? 300 : 200;
    const std::string file = home().path() + "/IMG_" + std::to_string(i + 1) + ".JPG";
    ASSERT_TRUE(ob_test::write_jpeg_photo(file, w, h, [i](uint32_t x, uint32_t y) {
      const uint32_t channel = x % 3;
      const uint32_t band = (x / 3 + y) / 40;
      return static_cast<uint8_t>(channel == static_cast<uint32_t>(i % 3) ? 90 + 20 * (band % 8) : 30 + 10 * (i % 5));
    }));
    const bool barcode = i == 5;
    char row[512];
    std::snprintf(row, sizeof row,
                  "%s(%d, 'g%d', 1, 'Local Disk', '%s', 'IMG_%04d.JPG', %u, %u, 'JPEG', 1, 1, %d, '%d', %s)",
                  i ? ", " : "", 101 + i, i, file.c_str(), i + 1, w, h, i % 6, 1000 + i,
                  barcode ? "0.3, 0.3, 0.7, 0.6" : "0, 0, 0, 0");
    sql += row;
  }
  exec(sql);
  dispatch();

  ob_test::ImageThread imageThread;
  ASSERT_TRUE(imageThread.running());
  Loads loads;
  loads.imageNode = imageThread.id();
  ob::gputracker_hooks_t hooks;
  hooks.userctx = &loads;
  hooks.image_thread = [](void* self) { return static_cast<Loads*>(self)->imageNode; };
  hooks.photo_loaded = [](void* self, ob::gpuphoto_t*) {
    auto* l = static_cast<Loads*>(self);
    l->replies++;
    if (l->widget != nullptr) l->widget->update();
  };
  ob::gpu_t* gpu = app_->gpu();
  ob::gputracker_set_hooks(gpu->tracker, hooks);

  ob::FilmstripOptions& o = ctx().options().filmstrip;
  o.layoutMode = ob::FILMSTRIP_Grid;
  o.gridColumns = 4;
  o.showHistogram = true;
  QCursor::setPos(1590, 990);  // away from the window: nothing hovered
  {
    ob::PhotoGridModel photos;
    ob::FilmstripWidget panel(nullptr, &photos);
    panel.resize(820, 560);
    panel.move(0, 0);
    loads.widget = panel.host();
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.viewPhoto(ob::PhotoId(106));
    // Every photo's level and histogram in, then a quiet spell for the last frame.
    int lastReplies = -1;
    int quiet = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          msg_dispatch(0, TIMEUNIT_Zero);
          int complete = 0;
          for (int i = 0; i < kPhotos; ++i) {
            const ob::gpuphoto_t* p = ob::gputracker_get_photo(gpu->tracker, ob::PhotoId(101 + i));
            if (p != nullptr && p->loaded != 0 && (p->loaded & ob::GPUPHOTO_Histogram) != 0 && p->pending == 0 &&
                p->in_flight == 0)
              ++complete;
          }
          quiet = loads.replies == lastReplies ? quiet + 1 : 0;
          lastReplies = loads.replies;
          panel.host()->update();
          return complete == kPhotos && quiet > 20;
        },
        60000));
    const QImage shot = panel.grab().toImage();
    const std::string path = "filmstrip_grid.png";
    ASSERT_TRUE(shot.save(QString::fromStdString(path)));
    const long differing = differing_pixels(std::string(OB_GOLDEN_DIR) + "/filmstrip_grid.png", path);
    if (differing < 0) GTEST_SKIP() << "compare did not run";
    EXPECT_LE(differing, kBudget) << "see " << path << " against the golden picture";
    loads.widget = nullptr;
  }
  ob::gputracker_set_hooks(gpu->tracker, ob::gputracker_hooks_t{});
}

}  // namespace

// The filmstrip as a window of its own on a real X server (Xvfb with Mesa's
// llvmpipe, under openbox), as a floating dock is: a grid of the fifty photos
// of fifty_photos.h that the real image thread decodes, repainted as their
// pictures come in (the cache's photoLoaded, nothing else asks for frames).
// Each fully shown thumbnail has its photo's colour in the middle, the white
// block of its stored top-left corner in the corner where the file's EXIF
// orientation puts it, and the photo's colour in the opposite corner. The
// test sets nothing of OpenGL itself: the application object must.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <string>

#include "ob/app/app_options.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gui_filmstrip_layout.h"
#include "ob/gui/gui_modelids.h"
#include "ob/gui/gui_panel_filmstrip.h"
#include "ob/gui/gui_photomodel.h"
#include "ob_test/fifty_photos.h"
#include "ob_test/gui_fixture.h"
#include "decoded_photos.h"

namespace {

constexpr int kColumns = 4;

bool near(QRgb got, uint32_t want, int tolerance = 16) {
  return std::abs(qRed(got) - static_cast<int>(want >> 16)) < tolerance &&
         std::abs(qGreen(got) - static_cast<int>((want >> 8) & 0xff)) < tolerance &&
         std::abs(qBlue(got) - static_cast<int>(want & 0xff)) < tolerance;
}
bool white(QRgb got) { return qRed(got) > 200 && qGreen(got) > 200 && qBlue(got) > 200; }

// Where the stored top-left corner is shown, by EXIF's meaning of each
// orientation: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
int shown_corner(Orientation o) {
  switch (o) {
    case ORIENTATION_FlipX:
    case ORIENTATION_Rotate90:
      return 1;
    case ORIENTATION_Rotate180:
    case ORIENTATION_InverseTranspose:
      return 2;
    case ORIENTATION_FlipY:
    case ORIENTATION_Rotate270:
      return 3;
    default:
      return 0;
  }
}

// A point 6% in from corner c of r.
QPoint inside_corner(const ob::Rect2& r, int c) {
  const float dx = 0.06f * r.width(), dy = 0.06f * r.height();
  const float x = (c == 1 || c == 2) ? r.x1 - dx : r.x0 + dx;
  const float y = (c >= 2) ? r.y1 - dy : r.y0 + dy;
  return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// Whether the photos are in the database before the window shows, or come
// while it is up (as photos of a session do).
class FilmstripWindow : public ob_test::GuiFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FilmstripWindow, ThumbnailsShowTheirPhotosTurnedAsTheirFiles) {
  const bool rowsFirst = GetParam();
  ASSERT_TRUE(ob::NanoVGWidget::platformHasOpenGL());
  ob::gpu_set_font_folder("/usr/share/fonts/truetype/dejavu");
  std::string sql;
  ASSERT_TRUE(ob_test::make_fifty_photos(home().path(), sql));
  if (rowsFirst) {
    exec(sql);
    dispatch();
  }

  ob_test::DecodedPhotos decoded(app_.get());
  ASSERT_TRUE(decoded.running());

  ob::FilmstripOptions& o = ctx().options().filmstrip;
  o.layoutMode = ob::FILMSTRIP_Grid;
  o.gridColumns = kColumns;
  o.showInfo = false;  // the corners clear of captions
  QCursor::setPos(1270, 1010);  // away from the window: nothing hovered
  {
    ob::PhotoGridModel photos;
    ASSERT_TRUE(ob_test::wait_for_photo_rows(photos));
    ob::FilmstripWidget panel(nullptr, &photos);
    panel.resize(820, 560);
    panel.move(0, 0);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    if (!rowsFirst) {
      QTest::qWait(100);
      exec(sql);
      dispatch();
    }
    ASSERT_EQ(panel.model()->rowCount(), 48) << "neither the video nor the orphan";
    panel.viewPhoto(ob::PhotoId(110));

    ASSERT_TRUE(decoded.settle([] { return true; })) << decoded.replies() << " replies";

    ob::NanoVGWidget* host = panel.host();
    const QImage shot = host->grabFramebuffer();
    if (const char* keep = std::getenv("OB_FILMSTRIP_SHOT")) shot.save(QString::fromUtf8(keep));
    const float W = static_cast<float>(host->width()), H = static_cast<float>(host->height());
    const ob::FilmstripShape shape = panel.shape();
    ASSERT_TRUE(shape.grid);
    const float pitch = ob::filmstripGridRowPitch(W, kColumns);
    const int first = panel.findChild<QScrollBar*>(QStringLiteral("scrollbarVertical"))->value() * kColumns;
    int checked = 0;
    for (int k = 0; first + k < panel.model()->rowCount(); ++k) {
      const float offset = static_cast<float>(k / kColumns) * pitch;
      if (offset + pitch > H) break;  // only rows shown whole
      const int64_t id = ob::photoIdFromIndex(panel.model()->index(first + k, 0)).value;
      const int i = static_cast<int>(id - ob_test::kFiftyFirstId);
      const ob_test::FiftyPhoto p = ob_test::fifty_photo(i, home().path());
      float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
      if (orientation_swaps_axes(p.orientation)) std::swap(w, h);
      const ob::FilmstripItem item = ob::filmstripItem(shape, W, H, kColumns, k % kColumns, offset, w, h);
      const ob::Rect2 r = ob::filmstripImageRect(item.inner, w, h);
      const uint32_t colour = ob_test::fifty_photo_rgb(i);
      const QPoint middle(static_cast<int>((r.x0 + r.x1) / 2), static_cast<int>((r.y0 + r.y1) / 2));
      const int corner = shown_corner(p.orientation);
      const QPoint marker = inside_corner(r, corner);
      const QPoint opposite = inside_corner(r, (corner + 2) % 4);
      EXPECT_TRUE(near(shot.pixel(middle), colour)) << "photo " << id << std::hex << " " << shot.pixel(middle);
      EXPECT_TRUE(white(shot.pixel(marker))) << "photo " << id << " " << ob_test::fifty_orientation_name(p.orientation)
                                             << std::hex << " " << shot.pixel(marker);
      EXPECT_TRUE(near(shot.pixel(opposite), colour, 40)) << "photo " << id << std::hex << " " << shot.pixel(opposite);
      ++checked;
    }
    EXPECT_GE(checked, 2 * kColumns);
  }
  ob::gpu_set_font_folder(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, FilmstripWindow, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "BeforeTheWindow" : "WhileItIsUp");
                         });

}  // namespace

// The preview, a loupe and the filmstrip together on a real X server (Xvfb with
// Mesa's llvmpipe, under openbox), over the fifty photos of fifty_photos.h
// decoded by the real image thread: the window is grabbed once everything is
// drawn and compared with the golden picture golden/display_window.png
// (ImageMagick's compare, 2% fuzz, a small budget of differing pixels).
//
// The grab and the difference picture are written to display_window.png and
// display_window_diff.png in the working folder (the test's build folder).
// llvmpipe's output moves a little between Mesa versions; when it moves more
// than the budget, look at the grab and, when it is right, write it as the
// golden picture (see golden/README.txt):
//   OB_GOLDEN_UPDATE=1 ctest --test-dir build -R gui_window_golden
//
// The picture holds still: a fixed window size and viewed photo, the cursor
// outside the window, no clock text, the drawing fonts from the test
// program's folder (copied there as beside the program) and a fixed font for
// the widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QHBoxLayout>
#include <QImage>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ob/app/app_options.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_panel_filmstrip.h"
#include "ob/gui/gui_panel_loupe.h"
#include "ob/gui/gui_panel_preview.h"
#include "ob/gui/gui_photomodel.h"
#include "ob_test/fifty_photos.h"
#include "ob_test/gui_fixture.h"
#include "decoded_photos.h"

#ifndef OB_GOLDEN_DIR
#define OB_GOLDEN_DIR "."
#endif

namespace {

constexpr long kBudget = 400;  // differing pixels allowed
constexpr int64_t kViewed = 106;  // turned (InverseTranspose), with a barcode

// Differing pixels as compare counts them (writing the difference picture);
// -1 when it did not run.
long differing_pixels(const std::string& golden, const std::string& shot, const std::string& diff) {
  const std::string command = "compare -metric AE -fuzz 2% '" + golden + "' '" + shot + "' '" + diff + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char line[256] = {0};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  long n = -1;
  if (!read || std::sscanf(line, "%ld", &n) != 1) return -1;
  return n;
}

class GoldenWindow : public ob_test::GuiFixture {};

TEST_F(GoldenWindow, PreviewLoupeAndFilmstripLookAsBefore) {
  ASSERT_TRUE(ob::NanoVGWidget::platformHasOpenGL());
  const std::string fonts = QCoreApplication::applicationDirPath().toStdString();
  ob::gpu_set_font_folder(fonts.c_str());
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  std::string sql;
  ASSERT_TRUE(ob_test::make_fifty_photos(home().path(), sql));
  exec(sql);
  dispatch();

  ob_test::DecodedPhotos decoded(app_.get());
  ASSERT_TRUE(decoded.running());

  ob::Options& o = ctx().options();
  o.filmstrip.layoutMode = ob::FILMSTRIP_Horizontal;
  o.filmstrip.showDetails = true;
  o.loupe[0].showPhotoName = true;
  o.loupe[0].showInfo = true;
  o.loupe[0].zoom = 100;
  QCursor::setPos(1270, 1010);  // outside the window: nothing hovered
  {
    // The application's own photo model comes with its main window, which
    // this test does without.
    ob::PhotoGridModel photos;
    ASSERT_TRUE(ob_test::wait_for_photo_rows(photos));
    QWidget window;
    window.setFixedSize(1000, 640);
    auto* column = new QVBoxLayout(&window);
    auto* row = new QHBoxLayout();
    auto* preview = new ob::PreviewWidget(&window);
    auto* loupe = new ob::LoupeWidget(0, &window);
    row->addWidget(preview, 2);
    row->addWidget(loupe, 1);
    column->addLayout(row, 1);
    auto* filmstrip = new ob::FilmstripWidget(&window, &photos);
    filmstrip->setFixedHeight(170);
    column->addWidget(filmstrip);
    preview->setLoupes(loupe, nullptr);
    QObject::connect(preview, &ob::PreviewWidget::photoViewed, filmstrip, &ob::FilmstripWidget::viewPhoto);
    window.move(0, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    preview->viewPhoto(ob::PhotoId(kViewed));

    // The viewed photo in, nothing of any photo asked for waiting or on its
    // way, then a quiet spell in which no reply came.
    ob::gputracker_t& tracker = app_->gpu()->tracker;
    const bool settled = decoded.settle([&] {
      const ob::gpuphoto_t* p = ob::gputracker_get_photo(tracker, ob::PhotoId(kViewed));
      return p != nullptr && p->loaded != 0;
    });
    ASSERT_TRUE(settled) << decoded.replies() << " replies";

    const QImage shot = window.grab().toImage();
    const std::string path = "display_window.png";
    ASSERT_TRUE(shot.save(QString::fromStdString(path)));
    std::string golden = OB_GOLDEN_DIR;
    golden += "/display_window.png";
    if (std::getenv("OB_GOLDEN_UPDATE") != nullptr) {
      ASSERT_TRUE(shot.save(QString::fromStdString(golden)));
    } else {
      const long differing = differing_pixels(golden, path, "display_window_diff.png");
      ASSERT_GE(differing, 0) << "compare did not run on " << golden;
      EXPECT_LE(differing, kBudget) << "see " << path << " and display_window_diff.png against " << golden;
    }
  }
  ob::gpu_set_font_folder(nullptr);
}

}  // namespace

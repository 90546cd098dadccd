// The display background colour on a real X server (Xvfb with Mesa's
// llvmpipe, under openbox): a colour chosen on the preview's options page
// repaints every drawing panel of the main window with it, those on screen at
// once and the others when their dock comes up; Reset brings black back. The
// colours are read from the screen (the X server's copy of the window), not
// from a framebuffer the test asks to have drawn. OB_HOLD_MS keeps the window
// up after each step for a look from outside.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gui_dockmanager.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_page_previewoptions.h"
#include "ob_test/gui_fixture.h"
#include "ob_test/prompt_recorder.h"

namespace {

using Names = std::vector<std::string>;

bool near(QRgb got, QColor want) {
  return std::abs(qRed(got) - want.red()) < 6 && std::abs(qGreen(got) - want.green()) < 6 &&
         std::abs(qBlue(got) - want.blue()) < 6;
}

class Background : public ob_test::GuiFixture {
 protected:
  static void SetUpTestSuite() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }
  bool makeAppInSetUp() const override { return false; }

  // The dock each drawing widget of the window lives in.
  static std::map<ob::NanoVGWidget*, ob::DockWidget*> drawingPanels(ob::MainWindow* w) {
    std::map<ob::NanoVGWidget*, ob::DockWidget*> out;
    for (ob::DockWidget* dock : w->dockManager()->dockWidgets())
      if (dock->content() != nullptr)
        for (ob::NanoVGWidget* n : dock->content()->findChildren<ob::NanoVGWidget*>()) out[n] = dock;
    return out;
  }
  // A pixel of the screen near the widget's bottom-left corner, where no
  // panel draws anything while it has no camera or photo to show.
  static QRgb onScreen(ob::NanoVGWidget* n) {
    const QPoint at = n->mapToGlobal(QPoint(2, n->height() - 3));
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage();
    return shot.isNull() ? 0 : shot.pixel(0, 0);
  }
  // Every widget shown now takes `colour` with nothing else asking it to
  // draw; the docks of those that did.
  static Names seenTake(const std::map<ob::NanoVGWidget*, ob::DockWidget*>& panels, QColor colour) {
    Names out;
    for (const auto& [n, dock] : panels) {
      if (!n->isVisible()) continue;
      EXPECT_TRUE(QTest::qWaitFor([&] { return near(onScreen(n), colour); }, 10000))
          << dock->title().toStdString() << ": " << std::hex << onScreen(n) << " for " << colour.name().toStdString();
      out.push_back(dock->title().toStdString());
    }
    return out;
  }
  // Each dock brought up in turn shows `colour`.
  static void everyTakes(const std::map<ob::NanoVGWidget*, ob::DockWidget*>& panels, QColor colour) {
    for (const auto& [n, dock] : panels) {
      dock->toggleView(true);
      dock->raiseDock();
      EXPECT_TRUE(QTest::qWaitFor([&] { return n->isVisible() && near(onScreen(n), colour); }, 10000))
          << dock->title().toStdString() << ": " << std::hex << onScreen(n) << " for " << colour.name().toStdString();
    }
  }
  static void hold() {
    if (const char* ms = std::getenv("OB_HOLD_MS")) QTest::qWait(std::atoi(ms));
  }
};

TEST_F(Background, EveryDrawingPanelTakesTheChosenBackground) {
  ob::MainWindow* w = buildWindow();
  ASSERT_TRUE(ob::NanoVGWidget::platformHasOpenGL());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  const auto panels = drawingPanels(w);
  Names docks;
  for (const auto& [n, dock] : panels) docks.push_back(dock->title().toStdString());
  std::sort(docks.begin(), docks.end());
  EXPECT_EQ(docks, (Names{"Barcodes", "Dashboard", "Filmstrip", "Live View 1", "Live View 2", "Live View 3",
                          "Live View 4", "Loupe 1", "Loupe 2", "Photos", "Preview"}));
  everyTakes(panels, Qt::black);

  auto* page = w->findChild<ob::PreviewOptionsWidget*>();
  ASSERT_NE(page, nullptr);
  ob_test::PromptRecorder prompts;
  // The default arrangement again: the dashboard, filmstrip and first loupe on screen.
  for (const char* title : {"Dashboard", "Filmstrip", "Loupe 1"}) w->findDock(title)->raiseDock();
  const QColor green(0x2a, 0x8c, 0x5a);
  prompts.answer(green.name());
  page->selectBackgroundColour();
  EXPECT_EQ(prompts.take(), Names{"colour Choose the colour for the display background|#000000"});
  Names seen = seenTake(panels, green);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (Names{"Dashboard", "Filmstrip", "Loupe 1"}));
  hold();
  everyTakes(panels, green);
  hold();

  // Reset, with other panels on screen: the photo table and a live view.
  for (const char* title : {"Photos", "Live View 2"}) w->findDock(title)->raiseDock();
  page->resetBackgroundColour();
  seen = seenTake(panels, Qt::black);
  EXPECT_GE(seen.size(), 2u);
  everyTakes(panels, Qt::black);
}

}  // namespace

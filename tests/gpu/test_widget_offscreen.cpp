// A drawing widget on a platform without OpenGL: it says so, stays blank and
// never calls its producer, and a window holding it comes and goes unharmed.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "../gui/gui_qapp.h"
#include "ob/gui/gpu_nanovgwidget.h"

namespace {

struct CountingProducer : ob::NanoVGWidget::ContentProducer {
  int frames = 0;
  void draw(ob::gpu_t*, ob::gpuview_t*, ob::UIState*) override { ++frames; }
};

TEST(WidgetOffscreen, NoOpenGLMeansABlankWidgetThatNeverDraws) {
  ob_test::ensure_qapplication();
  EXPECT_FALSE(ob::NanoVGWidget::platformHasOpenGL());
  CountingProducer producer;
  QWidget window;
  window.resize(160, 120);
  auto* widget = new ob::NanoVGWidget(&window);
  widget->setContentProducer(&producer);
  widget->resize(160, 120);
  window.show();
  widget->requestUpdate();
  QTest::qWait(50);
  EXPECT_EQ(producer.frames, 0);
  EXPECT_FALSE(widget->isAttached());
}

}  // namespace

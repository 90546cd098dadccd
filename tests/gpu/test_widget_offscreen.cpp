// Platforms without OpenGL: panels ask before they make a drawing widget,
// because a window holding one that never initialises crashes when Qt flushes
// it there.
#include <gtest/gtest.h>

#include "../gui/gui_qapp.h"
#include "ob/gui/gpu_nanovgwidget.h"

namespace {

TEST(WidgetOffscreen, OffscreenPlatformCannotHostOpenGL) {
  ob_test::ensure_qapplication();
  EXPECT_FALSE(ob::NanoVGWidget::platformHasOpenGL());
}

}  // namespace

// The shared GPU state: attach counts, the published texture limit, fonts
// found by name after re-attach, frame order checks, and two widget hosts
// running their frames and releases over the recording back end.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <filesystem>

#include "../gui/gui_qapp.h"
#include "ob/core/core_config.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gpu_photo.h"
#include "ob_test/context_fixture.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

namespace fs = std::filesystem;

const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";

std::string config_value(uint32_t key) {
  Config c;
  c.init(key);
  std::string v = string_cstr(c.get());
  c.reset();
  return v;
}

class GpuTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ob_test::ContextFixture::SetUp();
    ob_test::ensure_qapplication();
    ASSERT_NE(rc.ctx, nullptr);
    ob::gpu_init(gpu);
    ob::gpu_set_font_folder(kSystemFonts);
  }
  void TearDown() override {
    ob::gpu_set_font_folder(nullptr);
    ob::gpu_destroy(gpu);
    ob_test::ContextFixture::TearDown();
  }
  ob_test::RecordingContext rc;
  ob::gpu_t gpu;
};

TEST_F(GpuTest, AttachCountsAndPublishesTheLimitOnce) {
  ob_test::LogCapture log;
  ob::gpu_attach(gpu, rc.ctx);
  ob::gpu_attach(gpu, rc.ctx);
  ob::gpu_attach(gpu, rc.ctx);
  EXPECT_EQ(gpu.ref_count, 3);
  // No OpenGL context is current: the fallback limit.
  EXPECT_EQ(ob::gpu_max_texture_size(gpu), 1024u);
  EXPECT_EQ(config_value(CONFIGKEY_MaxTextureSize), "1024");
  EXPECT_EQ(log.count("renderer: QtOpenGL (max texture size 1024)"), 1u);
  EXPECT_GE(gpu.font_sans, 0);
  EXPECT_GE(gpu.font_mono, 0);

  ob::gpu_release(gpu);
  ob::gpu_release(gpu);
  EXPECT_EQ(gpu.nanovg_ctx, rc.ctx);
  ob::gpu_release(gpu);
  EXPECT_EQ(gpu.nanovg_ctx, nullptr);
  EXPECT_EQ(gpu.font_sans, -1);
  EXPECT_TRUE(log.asserts().empty());
  EXPECT_EQ(ob::gpu_max_texture_size(gpu), 0u);
  EXPECT_EQ(log.asserts().size(), 1u);
}

// The drawing context outlives detach and re-attach: with no font file to be
// found any more, both fonts are still there by name.
TEST_F(GpuTest, FontsAreFoundByNameAfterReattach) {
  ob::gpu_attach(gpu, rc.ctx);
  const int sans = gpu.font_sans;
  const int mono = gpu.font_mono;
  ob::gpu_release(gpu);
  ob_test::TempHome empty;
  ob::gpu_set_font_folder(empty.path().c_str());
  ob::gpu_attach(gpu, rc.ctx);
  EXPECT_EQ(gpu.font_sans, sans);
  EXPECT_EQ(gpu.font_mono, mono);
  ob::gpu_release(gpu);
}

TEST_F(GpuTest, MissingMonoFontLeavesItsIdUnset) {
  ob_test::TempHome home;
  fs::copy_file(fs::path(kSystemFonts) / "DejaVuSans.ttf", fs::path(home.path()) / "DejaVuSans.ttf");
  ob::gpu_set_font_folder(home.path().c_str());
  ob::gpu_attach(gpu, rc.ctx);
  EXPECT_GE(gpu.font_sans, 0);
  EXPECT_EQ(gpu.font_mono, -1);
  // Text in the sans font measures: the bytes it refers to are loaded.
  nanovg_begin_frame(rc.ctx, 100, 100, 1);
  nanovg_font_face_id(rc.ctx, gpu.font_sans);
  nanovg_font_size(rc.ctx, 12);
  EXPECT_GT(nanovg_text_bounds(rc.ctx, 0, 0, "Quillon", nullptr, nullptr), 10.0f);
  nanovg_cancel_frame(rc.ctx);
  ob::gpu_release(gpu);
}

TEST_F(GpuTest, FrameOrderIsChecked) {
  ob_test::LogCapture log;
  ob::gpu_end_frame(gpu);
  EXPECT_FALSE(gpu.is_active);
  EXPECT_EQ(log.asserts().size(), 1u);
  ob::gpu_begin_frame(gpu);
  ob::gpu_begin_frame(gpu);
  EXPECT_TRUE(gpu.is_active);
  EXPECT_EQ(log.asserts().size(), 2u);
  ob::gpu_end_frame(gpu);
}

// Quit runs the destruction twice (the application's destructor quits again):
// the second must not touch what the first freed.
TEST_F(GpuTest, SecondDestroyDoesNothing) {
  ob::gpu_attach(gpu, rc.ctx);
  ob::gpu_release(gpu);
  ob_test::LogCapture log;
  ob::gpu_destroy(gpu);
  ob::gpu_destroy(gpu);
  EXPECT_TRUE(log.asserts().empty());
}

// A producer that draws one texture and uses one photo's histogram per frame.
class Producer : public ob::NanoVGWidget::ContentProducer {
 public:
  void draw(ob::gpu_t* gpu, ob::gpuview_t* view, ob::UIState* uistate) override {
    frames++;
    lastGpu = gpu;
    sawPress |= uistate->wasPressed(ob::UIBUTTON_Left);
    refsAtDraw = texture.view_refcount;
    ob::gpuview_use_texture(*view, &texture);
    ob::gpuview_use_histogram(*view, &photo);
  }
  int frames = 0;
  int refsAtDraw = -1;
  bool sawPress = false;
  ob::gpu_t* lastGpu = nullptr;
  ob::gputexture_t texture;
  ob::gpuphoto_t photo;
};

TEST_F(GpuTest, TwoHostsAttachDrawAndReleaseTheirViews) {
  ob::NanoVGWidget::setFallbackGpu(&gpu);
  ob_test::LogCapture log;
  Producer one, two;
  {
    ob::NanoVGWidget a, b;
    a.resize(100, 80);
    b.resize(50, 40);
    a.setContentProducer(&one);
    b.setContentProducer(&two);
    for (int i = 0; i < 3; ++i) {
      nanovg_begin_frame(rc.ctx, 100, 80, 1);
      a.renderFrame(rc.ctx);
      b.renderFrame(rc.ctx);
      nanovg_end_frame(rc.ctx);
    }
    EXPECT_EQ(gpu.ref_count, 2);
    EXPECT_TRUE(a.isAttached());
    EXPECT_EQ(one.frames, 3);
    EXPECT_EQ(one.lastGpu, &gpu);
    // The previous frame's reference was dropped before this draw; this one's
    // lives until the widget's next frame.
    EXPECT_EQ(one.refsAtDraw, 0);
    EXPECT_EQ(one.texture.view_refcount, 1);
    EXPECT_EQ(one.photo.histogram_refcount, 1);
    EXPECT_FALSE(gpu.is_active);

    a.closeGPU();
    EXPECT_FALSE(a.isAttached());
    EXPECT_EQ(one.texture.view_refcount, 0);
    EXPECT_EQ(one.photo.histogram_refcount, 0);
    EXPECT_EQ(gpu.ref_count, 1);
    a.closeGPU();  // not attached: nothing
    EXPECT_EQ(gpu.ref_count, 1);

    // The next frame attaches again.
    nanovg_begin_frame(rc.ctx, 100, 80, 1);
    a.renderFrame(rc.ctx);
    nanovg_end_frame(rc.ctx);
    EXPECT_EQ(gpu.ref_count, 2);
  }
  // Both widgets gone: every reference dropped and the gpu detached.
  EXPECT_EQ(gpu.ref_count, 0);
  EXPECT_EQ(gpu.nanovg_ctx, nullptr);
  EXPECT_EQ(one.texture.view_refcount, 0);
  EXPECT_EQ(two.photo.histogram_refcount, 0);
  EXPECT_TRUE(log.asserts().empty());
  ob::NanoVGWidget::setFallbackGpu(nullptr);
}

// A quick click reaches the producer: the frame after the press is asked for.
TEST_F(GpuTest, HostAsksForTheFrameThatShowsAQuickClickRelease) {
  ob::NanoVGWidget::setFallbackGpu(&gpu);
  Producer p;
  ob::NanoVGWidget w;
  w.resize(100, 80);
  w.setContentProducer(&p);
  nanovg_begin_frame(rc.ctx, 100, 80, 1);
  w.renderFrame(rc.ctx);
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                 Qt::NoModifier);
  QApplication::sendEvent(&w, &down);
  QApplication::sendEvent(&w, &up);
  w.renderFrame(rc.ctx);
  EXPECT_TRUE(p.sawPress);
  EXPECT_TRUE(w.uiState().wantsFrame());
  w.renderFrame(rc.ctx);
  EXPECT_TRUE(w.uiState().wasReleased(ob::UIBUTTON_Left));
  nanovg_end_frame(rc.ctx);
  w.closeGPU();
  ob::NanoVGWidget::setFallbackGpu(nullptr);
}

// A key reaches the widget's UI state and then the parent; a mouse press only
// the UI state.
TEST_F(GpuTest, KeysGoOnToTheParentMousePressesDoNot) {
  class Parent : public QWidget {
   public:
    int keys = 0;
    int presses = 0;
   protected:
    void keyPressEvent(QKeyEvent*) override { keys++; }
    void mousePressEvent(QMouseEvent*) override { presses++; }
  } parent;
  auto* w = new ob::NanoVGWidget(&parent);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(w, &key);
  QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  EXPECT_TRUE(w->uiState().m_keyDown[ob::UIKEY_Left]);
  EXPECT_TRUE(w->uiState().m_buttonDown[ob::UIBUTTON_Left]);
  EXPECT_EQ(parent.keys, 1);
  EXPECT_EQ(parent.presses, 0);
}

}  // namespace

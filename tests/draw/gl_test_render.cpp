// The OpenGL back ends drawing fixed scenes into a framebuffer with depth and
// stencil, checked pixel by pixel: solid rectangles, a circle against a
// QPainter reference, non-zero fills with holes, scissoring, premultiplied
// images, the colour-clipping highlight, text, drawing through a second
// context of the share group, and batched frames against the same frames drawn
// call by call.
//
// The variant follows the context version as the display chooses it (3.2 and
// above: the 3.2 core variant); ctest runs this program once per variant with
// MESA_GL_VERSION_OVERRIDE, and OB_DRAW_EXPECT_GL names the variant expected.
// Without a display every test is skipped.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "draw_fonts.h"
#include "ob/draw/nanovg_gl.h"
#include "ob/draw/nanovg_batch.h"
#include "ob/draw/nanovg_internal.h"

namespace {

constexpr int kSize = 128;

struct Rgba {
  int r, g, b, a;
};

// Raw framebuffer bytes, addressed with y growing downwards like the drawing.
struct Pixels {
  std::vector<unsigned char> data;
  Rgba at(int x, int y) const {
    size_t i = ((size_t)(kSize - 1 - y) * kSize + (size_t)x) * 4;
    return Rgba{data[i], data[i + 1], data[i + 2], data[i + 3]};
  }
};

::testing::AssertionResult near(Rgba got, Rgba want, int tol = 2) {
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
      std::abs(got.b - want.b) <= tol && std::abs(got.a - want.a) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ","
                                       << got.a << ") want (" << want.r << "," << want.g << ","
                                       << want.b << "," << want.a << ")";
}

class GlRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return;
    // Qt wants a private runtime folder.
    static char runtime[] = "/tmp/ob-draw-gl-XXXXXX";
    if (mkdtemp(runtime) != nullptr) setenv("XDG_RUNTIME_DIR", runtime, 1);
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    static int argc = 1;
    static char name[] = "draw_gl_test_render";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);

    QSurfaceFormat format;
    format.setVersion(3, 2);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    surface = new QOffscreenSurface();
    surface->setFormat(format);
    surface->create();
    context = new QOpenGLContext();
    context->setFormat(format);
    if (!context->create() || !context->makeCurrent(surface)) return;
    gl3 = context->format().version() >= qMakePair(3, 2);
    if (!gl3) {
      // Below 3.2 the driver fell back to a forward-compatible context; the 2.0
      // variant runs on a plain legacy one.
      delete context;
      delete surface;
      format = QSurfaceFormat();
      format.setDepthBufferSize(24);
      format.setStencilBufferSize(8);
      surface = new QOffscreenSurface();
      surface->setFormat(format);
      surface->create();
      context = new QOpenGLContext();
      context->setFormat(format);
      if (!context->create() || !context->makeCurrent(surface)) return;
      if (context->format().version() >= qMakePair(3, 2)) return;  // no 2.0 path here
    }
    int flags = NANOVGCREATE_Antialias | NANOVGCREATE_Scissoring;
    // OB_DRAW_GL_DEBUG prints OpenGL errors after each stage of the back end.
    if (std::getenv("OB_DRAW_GL_DEBUG") != nullptr) flags |= NANOVGCREATE_Debug;
    if (gl3) {
      if (nanovg_gl_load_functions_gl3()) vg = nanovg_create_gl3(flags);
    } else {
      if (nanovg_gl_load_functions_gl2()) vg = nanovg_create_gl2(flags);
    }
    if (vg != nullptr) sans = nanovg_create_font(vg, "sans", draw_test::sans_path().c_str());
  }

  static void TearDownTestSuite() {
    if (vg != nullptr) {
      context->makeCurrent(surface);
      nanovg_delete_context(vg);
      vg = nullptr;
    }
    delete context;
    delete surface;
    context = nullptr;
    surface = nullptr;
  }

  void SetUp() override {
    if (app == nullptr) GTEST_SKIP() << "no display";
    if (vg == nullptr) GTEST_SKIP() << "no OpenGL context or back end";
    ASSERT_TRUE(context->makeCurrent(surface));
    fbo = std::make_unique<QOpenGLFramebufferObject>(
        kSize, kSize, QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(fbo->bind());
  }

  void TearDown() override { fbo.reset(); }

  // Clears to transparent black and opens a frame.
  static void begin(QOpenGLContext* ctx = nullptr) {
    QOpenGLFunctions* f = (ctx != nullptr ? ctx : context)->functions();
    f->glViewport(0, 0, kSize, kSize);
    f->glClearColor(0, 0, 0, 0);
    f->glClearStencil(0);
    f->glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    nanovg_begin_frame(vg, kSize, kSize, 1.0f);
  }

  static Pixels end(QOpenGLContext* ctx = nullptr) {
    nanovg_end_frame(vg);
    QOpenGLFunctions* f = (ctx != nullptr ? ctx : context)->functions();
    Pixels p;
    p.data.resize((size_t)kSize * kSize * 4);
    f->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    f->glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, p.data.data());
    return p;
  }

  static void fill_rect(float x, float y, float w, float h, nanovg_color_t c) {
    nanovg_begin_path(vg);
    nanovg_rect(vg, x, y, w, h);
    nanovg_fill_color(vg, c);
    nanovg_fill(vg);
  }

  // An RGBA image drawn 1:1 at (x, y) with copy compositing, so the
  // framebuffer receives exactly the shader's output.
  static void draw_image(int image, float x, float y, float w, float h) {
    nanovg_save(vg);
    nanovg_composite_operation(vg, NANOVGCOMPOSITE_Copy);
    nanovg_begin_path(vg);
    nanovg_rect(vg, x, y, w, h);
    nanovg_fill_paint(vg, nanovg_image_pattern(vg, x, y, w, h, 0, image, 1));
    nanovg_fill(vg);
    nanovg_restore(vg);
  }

  static QGuiApplication* app;
  static QOffscreenSurface* surface;
  static QOpenGLContext* context;
  static nanovg_context_t* vg;
  static bool gl3;
  static int sans;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
};

QGuiApplication* GlRenderTest::app = nullptr;
QOffscreenSurface* GlRenderTest::surface = nullptr;
QOpenGLContext* GlRenderTest::context = nullptr;
nanovg_context_t* GlRenderTest::vg = nullptr;
bool GlRenderTest::gl3 = false;
int GlRenderTest::sans = -1;

TEST_F(GlRenderTest, RunsTheExpectedVariant) {
  const char* expect = std::getenv("OB_DRAW_EXPECT_GL");
  if (expect == nullptr) GTEST_SKIP() << "no variant named";
  EXPECT_EQ(gl3 ? "3" : "2", std::string(expect));
}

TEST_F(GlRenderTest, SolidRectanglesBlendPremultipliedSourceOver) {
  begin();
  fill_rect(10, 10, 60, 40, nanovg_rgbaf(1, 0, 0, 1));
  fill_rect(40, 30, 60, 40, nanovg_rgbaf(0, 0, 1, 0.5f));
  Pixels p = end();
  EXPECT_TRUE(near(p.at(20, 20), {255, 0, 0, 255}));
  EXPECT_TRUE(near(p.at(50, 40), {128, 0, 128, 255}));  // half blue over red
  EXPECT_TRUE(near(p.at(90, 60), {0, 0, 128, 128}));    // half blue alone
  EXPECT_TRUE(near(p.at(5, 5), {0, 0, 0, 0}));
  // Edges on pixel boundaries are crisp: the fringe straddles them.
  EXPECT_TRUE(near(p.at(10, 10), {255, 0, 0, 255}));
  EXPECT_TRUE(near(p.at(9, 20), {0, 0, 0, 0}));
  EXPECT_TRUE(near(p.at(69, 12), {255, 0, 0, 255}));
  EXPECT_TRUE(near(p.at(70, 12), {0, 0, 0, 0}));
}

TEST_F(GlRenderTest, CircleMatchesAQPainterReference) {
  begin();
  nanovg_begin_path(vg);
  nanovg_circle(vg, 64, 64, 40.5f);
  nanovg_fill_color(vg, nanovg_rgbaf(1, 1, 1, 1));
  nanovg_fill(vg);
  Pixels p = end();

  QImage ref(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  ref.fill(Qt::transparent);
  {
    QPainter painter(&ref);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(64, 64), 40.5, 40.5);
  }
  double both = 0, either = 0;
  for (int y = 0; y < kSize; y++) {
    for (int x = 0; x < kSize; x++) {
      int a = p.at(x, y).a;
      int b = qAlpha(ref.pixel(x, y));
      both += std::min(a, b);
      either += std::max(a, b);
    }
  }
  ASSERT_GT(either, 0);
  EXPECT_GE(both / either, 0.98);
}

TEST_F(GlRenderTest, NonZeroFillWithAHoleAndAUnionOfOverlaps) {
  begin();
  nanovg_begin_path(vg);
  nanovg_rect(vg, 10, 10, 100, 100);
  nanovg_rect(vg, 40, 40, 40, 40);
  nanovg_path_winding(vg, NANOVGWINDING_Clockwise);
  nanovg_fill_color(vg, nanovg_rgbaf(0, 1, 0, 1));
  nanovg_fill(vg);
  Pixels p = end();
  EXPECT_TRUE(near(p.at(20, 20), {0, 255, 0, 255}));
  EXPECT_TRUE(near(p.at(60, 60), {0, 0, 0, 0}));  // the hole
  EXPECT_TRUE(near(p.at(100, 60), {0, 255, 0, 255}));

  // Two overlapping sub-paths of one winding cover their union once.
  begin();
  nanovg_begin_path(vg);
  nanovg_rect(vg, 10, 10, 60, 60);
  nanovg_rect(vg, 40, 40, 60, 60);
  nanovg_fill_color(vg, nanovg_rgbaf(1, 1, 1, 0.5f));
  nanovg_fill(vg);
  p = end();
  EXPECT_TRUE(near(p.at(20, 20), {128, 128, 128, 128}));
  EXPECT_TRUE(near(p.at(55, 55), {128, 128, 128, 128}));  // not blended twice
  EXPECT_TRUE(near(p.at(90, 90), {128, 128, 128, 128}));
  EXPECT_TRUE(near(p.at(90, 20), {0, 0, 0, 0}));
}

TEST_F(GlRenderTest, TranslucentStrokeCrossingItselfBlendsTwiceThere) {
  // The display draws without stencil strokes: where a stroke crosses itself
  // its colour is blended twice.
  begin();
  nanovg_begin_path(vg);
  nanovg_move_to(vg, 10, 64);
  nanovg_line_to(vg, 118, 64);
  nanovg_line_to(vg, 118, 100);
  nanovg_line_to(vg, 64, 100);
  nanovg_line_to(vg, 64, 10);
  nanovg_stroke_color(vg, nanovg_rgbaf(1, 1, 1, 0.5f));
  nanovg_stroke_width(vg, 8);
  nanovg_stroke(vg);
  Pixels p = end();
  EXPECT_TRUE(near(p.at(30, 64), {128, 128, 128, 128}));
  EXPECT_TRUE(near(p.at(64, 64), {191, 191, 191, 191}));  // 0.5 over 0.5
}

TEST_F(GlRenderTest, ScissorClipsFillsAndIntersects) {
  begin();
  nanovg_scissor(vg, 0, 0, 64, 128);
  fill_rect(0, 0, 128, 64, nanovg_rgbaf(1, 1, 0, 1));
  nanovg_intersect_scissor(vg, 32, 0, 128, 128);
  fill_rect(0, 64, 128, 64, nanovg_rgbaf(0, 1, 1, 1));
  nanovg_reset_scissor(vg);
  Pixels p = end();
  EXPECT_TRUE(near(p.at(10, 10), {255, 255, 0, 255}));
  EXPECT_TRUE(near(p.at(62, 10), {255, 255, 0, 255}));
  EXPECT_TRUE(near(p.at(66, 10), {0, 0, 0, 0}));
  EXPECT_TRUE(near(p.at(10, 100), {0, 0, 0, 0}));  // left of the intersection
  EXPECT_TRUE(near(p.at(40, 100), {0, 255, 255, 255}));
  EXPECT_TRUE(near(p.at(70, 100), {0, 0, 0, 0}));
}

TEST_F(GlRenderTest, StraightImagesArePremultipliedInTheShader) {
  const unsigned char px[4] = {255, 0, 0, 128};
  unsigned char img[4 * 4 * 4];
  for (int i = 0; i < 16; i++) std::memcpy(&img[i * 4], px, 4);
  int straight = nanovg_create_image_rgba(vg, 4, 4, NANOVGIMAGE_Nearest, img);
  int premul = nanovg_create_image_rgba(vg, 4, 4, NANOVGIMAGE_Nearest | NANOVGIMAGE_Premultiplied, img);
  ASSERT_NE(straight, 0);
  ASSERT_NE(premul, 0);
  begin();
  draw_image(straight, 10, 10, 4, 4);
  draw_image(premul, 20, 10, 4, 4);
  Pixels p = end();
  EXPECT_TRUE(near(p.at(11, 11), {128, 0, 0, 128}));
  EXPECT_TRUE(near(p.at(21, 11), {255, 0, 0, 128}));
  nanovg_delete_image(vg, straight);
  nanovg_delete_image(vg, premul);
}

TEST_F(GlRenderTest, UnknownBlendFactorsDrawAsSourceOver) {
  begin();
  fill_rect(10, 10, 40, 40, nanovg_rgbaf(1, 0, 0, 1));
  nanovg_composite_blend_func(vg, 3, NANOVGBLEND_Zero);  // 3 is no factor
  fill_rect(10, 10, 40, 40, nanovg_rgbaf(0, 0, 1, 0.5f));
  Pixels p = end();
  EXPECT_TRUE(near(p.at(30, 30), {128, 0, 128, 255}));
}

TEST_F(GlRenderTest, FlippedImagesAndWrappedTextures) {
  // Two rows: red above blue; flipped, blue comes first.
  const unsigned char img[2 * 4] = {255, 0, 0, 255, 0, 0, 255, 255};
  int plain = nanovg_create_image_rgba(vg, 1, 2, NANOVGIMAGE_Nearest | NANOVGIMAGE_Premultiplied, img);
  int flipped = nanovg_create_image_rgba(
      vg, 1, 2, NANOVGIMAGE_Nearest | NANOVGIMAGE_Premultiplied | NANOVGIMAGE_FlipY, img);
  ASSERT_NE(plain, 0);
  ASSERT_NE(flipped, 0);
  unsigned int name = nanovg_gl_image_handle(vg, plain);
  ASSERT_NE(name, 0u);
  EXPECT_EQ(nanovg_gl_image_handle(vg, 9999), 0u);
  int wrapped = nanovg_gl_create_image_from_handle(
      vg, name, 1, 2, NANOVGIMAGE_Nearest | NANOVGIMAGE_Premultiplied | NANOVGIMAGE_NoDelete);
  ASSERT_NE(wrapped, 0);
  begin();
  draw_image(plain, 10, 10, 1, 2);
  draw_image(flipped, 20, 10, 1, 2);
  draw_image(wrapped, 30, 10, 1, 2);
  Pixels p = end();
  EXPECT_TRUE(near(p.at(10, 10), {255, 0, 0, 255}));
  EXPECT_TRUE(near(p.at(10, 11), {0, 0, 255, 255}));
  EXPECT_TRUE(near(p.at(20, 10), {0, 0, 255, 255}));
  EXPECT_TRUE(near(p.at(20, 11), {255, 0, 0, 255}));
  EXPECT_TRUE(near(p.at(30, 10), {255, 0, 0, 255}));
  // Deleting the wrapper leaves the texture to its owner.
  nanovg_delete_image(vg, wrapped);
  EXPECT_TRUE(context->functions()->glIsTexture(name));
  nanovg_delete_image(vg, plain);
  EXPECT_FALSE(context->functions()->glIsTexture(name));
  nanovg_delete_image(vg, flipped);
}

TEST_F(GlRenderTest, ColourClippingHighlightPullsClippedPixelsTowardsTheirInverse) {
  // Per column: a clipped green (0.99), an unclipped one (0.97), and mid grey.
  const unsigned char cols[3][4] = {{128, 252, 77, 255}, {128, 247, 77, 255}, {128, 128, 128, 255}};
  unsigned char img[3 * 4];
  for (int i = 0; i < 3; i++) std::memcpy(&img[i * 4], cols[i], 4);
  int image = nanovg_create_image_rgba(vg, 3, 1, NANOVGIMAGE_Nearest | NANOVGIMAGE_Premultiplied, img);
  ASSERT_NE(image, 0);
  struct Case {
    int highlight;
    float pulse;
    Rgba clipped, unclipped;
  };
  const Case cases[] = {
      {1, 0.5f, {128, 128, 128, 255}, {128, 247, 77, 255}},
      {1, 1.0f, {127, 3, 178, 255}, {128, 247, 77, 255}},
      {1, 0.0f, {128, 252, 77, 255}, {128, 247, 77, 255}},
      {0, 1.0f, {128, 252, 77, 255}, {128, 247, 77, 255}},
  };
  for (const Case& k : cases) {
    begin();
    nanovg_highlight(vg, k.highlight);
    nanovg_pulse(vg, k.pulse);
    draw_image(image, 10, 10, 3, 1);
    // A colour fill ignores the highlight.
    fill_rect(50, 50, 10, 10, nanovg_rgbaf(0, 1, 0, 1));
    Pixels p = end();
    EXPECT_TRUE(near(p.at(10, 10), k.clipped)) << k.highlight << " pulse " << k.pulse;
    EXPECT_TRUE(near(p.at(11, 10), k.unclipped)) << k.highlight << " pulse " << k.pulse;
    EXPECT_TRUE(near(p.at(12, 10), {128, 128, 128, 255})) << k.highlight << " pulse " << k.pulse;
    EXPECT_TRUE(near(p.at(55, 55), {0, 255, 0, 255})) << k.highlight << " pulse " << k.pulse;
  }
  nanovg_delete_image(vg, image);
}

TEST_F(GlRenderTest, HighlightedAlphaTexturesDifferBetweenTheVariants) {
  // Glyph coverage lives in alpha textures: the 3.2 variant samples (a, 0, 0, 1),
  // whose zero green always counts as clipped; the 2.0 variant samples
  // (a, a, a, 1), where only coverage near 0 or 1 reacts.
  const nanovg_params_t* params = nanovg_internal_params(vg);
  const unsigned char coverage[4] = {0, 51, 128, 255};
  int image = params->render_create_texture(params->user_ptr, NANOVGTEXTURE_Alpha, 4, 1,
                                             NANOVGIMAGE_Nearest, coverage);
  ASSERT_NE(image, 0);
  begin();
  nanovg_highlight(vg, 1);
  nanovg_pulse(vg, 1.0f);
  draw_image(image, 10, 10, 4, 1);
  Pixels p = end();
  const int gl3_expected[4] = {255, 204, 127, 0};
  const int gl2_expected[4] = {255, 51, 128, 0};
  for (int i = 0; i < 4; i++) {
    int v = gl3 ? gl3_expected[i] : gl2_expected[i];
    EXPECT_TRUE(near(p.at(10 + i, 10), {v, v, v, v})) << "coverage " << (int)coverage[i];
  }
  // Without the highlight both variants give the coverage itself.
  begin();
  draw_image(image, 10, 10, 4, 1);
  p = end();
  for (int i = 0; i < 4; i++) {
    int v = coverage[i];
    EXPECT_TRUE(near(p.at(10 + i, 10), {v, v, v, v})) << "coverage " << (int)coverage[i];
  }
  params->render_delete_texture(params->user_ptr, image);
}

TEST_F(GlRenderTest, TextIsDrawnWithinItsBounds) {
  ASSERT_EQ(sans, 0);
  begin();
  nanovg_font_face_id(vg, sans);
  nanovg_font_size(vg, 40);
  nanovg_fill_color(vg, nanovg_rgbaf(1, 1, 1, 1));
  float b[4];
  nanovg_text_bounds(vg, 10, 60, "HIT", nullptr, b);
  nanovg_text(vg, 10, 60, "HIT", nullptr);
  Pixels p = end();
  int inside = 0, outside = 0;
  for (int y = 0; y < kSize; y++) {
    for (int x = 0; x < kSize; x++) {
      bool in = x >= b[0] - 1 && x <= b[2] + 1 && y >= b[1] - 1 && y <= b[3] + 1;
      if (p.at(x, y).a > 0) (in ? inside : outside)++;
    }
  }
  EXPECT_GT(inside, 300);
  EXPECT_EQ(outside, 0);
  // The H's left stem is solid white: 40 px DejaVu stems are about 5 px wide.
  int solid = 0;
  for (int x = 10; x < 20; x++) solid += p.at(x, 45).a == 255 && p.at(x, 45).r == 255;
  EXPECT_GE(solid, 3);
}

TEST_F(GlRenderTest, SecondContextOfTheShareGroupDrawsToo) {
  // Vertex array objects are not shared: a back end that bound the first
  // context's object here would draw nothing in a core profile.
  QOpenGLContext second;
  second.setFormat(context->format());
  second.setShareContext(context);
  ASSERT_TRUE(second.create());
  ASSERT_TRUE(second.makeCurrent(surface));
  ASSERT_TRUE(QOpenGLContext::areSharing(&second, context));
  {
    QOpenGLFramebufferObject target(kSize, kSize, QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(target.bind());
    for (int frame = 0; frame < 2; frame++) {
      begin(&second);
      fill_rect(20, 20, 40, 40, nanovg_rgbaf(1, 0, 0, 1));
      nanovg_font_face_id(vg, sans);
      nanovg_text(vg, 70, 90, "A", nullptr);
      Pixels p = end(&second);
      EXPECT_TRUE(near(p.at(40, 40), {255, 0, 0, 255})) << "frame " << frame;
      EXPECT_EQ(second.functions()->glGetError(), (GLenum)GL_NO_ERROR);
    }
  }
  second.doneCurrent();
  // And the first context still draws afterwards.
  ASSERT_TRUE(context->makeCurrent(surface));
  ASSERT_TRUE(fbo->bind());
  begin();
  fill_rect(20, 20, 40, 40, nanovg_rgbaf(0, 0, 1, 1));
  EXPECT_TRUE(near(end().at(40, 40), {0, 0, 255, 255}));
}

// --- batching ------------------------------------------------------------------

constexpr int kSceneW = 320;
constexpr int kSceneH = 240;

// Small pictures for the tiles: stripes, a checker, a gradient with clipped
// greens, and a translucent one.
std::vector<int> make_scene_images(nanovg_context_t* vg) {
  std::vector<int> images;
  const int flags[4] = {0, NANOVGIMAGE_Nearest, NANOVGIMAGE_FlipY | NANOVGIMAGE_Premultiplied,
                        NANOVGIMAGE_Nearest};
  for (int k = 0; k < 4; k++) {
    unsigned char px[8 * 6 * 4];
    for (int y = 0; y < 6; y++) {
      for (int x = 0; x < 8; x++) {
        unsigned char* d = &px[(y * 8 + x) * 4];
        d[0] = (unsigned char)(k == 0 ? (x % 2) * 255 : x * 32);
        d[1] = (unsigned char)(k == 2 ? 252 : ((x + y) % 2) * 200);
        d[2] = (unsigned char)(y * 40 + k * 20);
        d[3] = (unsigned char)(k == 3 ? 128 : 255);
      }
    }
    images.push_back(nanovg_create_image_rgba(vg, 8, 6, flags[k], px));
  }
  return images;
}

void fill_path_rect(nanovg_context_t* vg, float x, float y, float w, float h, nanovg_color_t c) {
  nanovg_begin_path(vg);
  nanovg_rect(vg, x, y, w, h);
  nanovg_fill_color(vg, c);
  nanovg_fill(vg);
}

// A dashboard-like frame: a gradient background, then tiles with a frame, a
// photo, a histogram (a stencil fill), an outline and a label, some of them
// scissored or highlighted; then items that overlap across textures, blends
// and translucent colours, where only the recording order gives the right
// pixels.
void draw_batch_scene(nanovg_context_t* vg, const std::vector<int>& images, int font) {
  nanovg_begin_path(vg);
  nanovg_rect(vg, 0, 0, kSceneW, kSceneH);
  nanovg_fill_paint(vg, nanovg_linear_gradient(vg, 0, 0, kSceneW, kSceneH, nanovg_rgba(20, 30, 40, 255),
                                               nanovg_rgba(60, 20, 30, 255)));
  nanovg_fill(vg);
  const int cols = 6, rows = 4;
  const float tw = (float)kSceneW / cols, th = 40;
  for (int i = 0; i < cols * rows; i++) {
    float x = (float)(i % cols) * tw + 2, y = (float)(i / cols) * th + 2, w = tw - 4, h = th - 4;
    nanovg_save(vg);
    if (i % 5 == 3) nanovg_scissor(vg, x + 4, y, w - 8, h);  // a tile cut at its sides
    if (i % 5 == 1) nanovg_scissor(vg, x, y, w, h);  // only the tile's edges reach it
    if (i == 8) {  // a turned scissor around the whole tile
      nanovg_translate(vg, x + w / 2, y + h / 2);
      nanovg_rotate(vg, 0.1f);
      nanovg_scissor(vg, -w / 2 - 3, -h / 2 - 3, w + 6, h + 6);
      nanovg_reset_transform(vg);
    }
    nanovg_begin_path(vg);
    nanovg_rounded_rect(vg, x, y, w, h, 3);
    nanovg_fill_color(vg, nanovg_rgba(40, 40, 44, 255));
    nanovg_fill(vg);

    nanovg_highlight(vg, i % 4 == 2 ? 1 : 0);
    nanovg_pulse(vg, 0.5f);
    int image = images[(size_t)i % images.size()];
    nanovg_begin_path(vg);
    nanovg_rect(vg, x + 2, y + 2, w * 0.5f, h - 12);
    nanovg_fill_paint(vg, nanovg_image_pattern(vg, x + 2, y + 2, w * 0.5f, h - 12, 0, image, 1));
    nanovg_fill(vg);
    nanovg_highlight(vg, 0);

    nanovg_begin_path(vg);
    nanovg_move_to(vg, x + w * 0.55f, y + h - 10);
    for (int b = 0; b <= 8; b++)
      nanovg_line_to(vg, x + w * 0.55f + (float)b * w * 0.05f, y + 4 + (float)((b * 7 + i) % 11) * 2);
    nanovg_line_to(vg, x + w - 2, y + h - 10);
    nanovg_close_path(vg);
    nanovg_fill_color(vg, nanovg_rgba(200, 200, 200, 160));
    nanovg_fill(vg);

    nanovg_begin_path(vg);
    nanovg_rounded_rect(vg, x + 0.5f, y + 0.5f, w - 1, h - 1, 3);
    nanovg_stroke_color(vg, i % 3 == 0 ? nanovg_rgba(90, 160, 255, 255) : nanovg_rgba(255, 160, 0, 200));
    nanovg_stroke(vg);

    char label[16];
    std::snprintf(label, sizeof(label), "CAM %02d", i);
    nanovg_font_face_id(vg, font);
    nanovg_font_size(vg, 9);
    nanovg_fill_color(vg, nanovg_rgba(240, 240, 240, 255));
    nanovg_text(vg, x + 3, y + h - 2, label, nullptr);
    nanovg_restore(vg);
  }

  const float oy = 165;
  // Two pictures overlapping each other, a translucent colour over both, and
  // the first picture again on top.
  nanovg_begin_path(vg);
  nanovg_rect(vg, 10, oy, 60, 40);
  nanovg_fill_paint(vg, nanovg_image_pattern(vg, 10, oy, 60, 40, 0, images[0], 1));
  nanovg_fill(vg);
  nanovg_begin_path(vg);
  nanovg_rect(vg, 40, oy + 10, 60, 40);
  nanovg_fill_paint(vg, nanovg_image_pattern(vg, 40, oy + 10, 60, 40, 0, images[1], 1));
  nanovg_fill(vg);
  fill_path_rect(vg, 20, oy + 20, 70, 30, nanovg_rgba(255, 0, 0, 100));
  nanovg_begin_path(vg);
  nanovg_rect(vg, 60, oy + 30, 40, 30);
  nanovg_fill_paint(vg, nanovg_image_pattern(vg, 60, oy + 30, 40, 30, 0.3f, images[0], 0.7f));
  nanovg_fill(vg);
  // The same translucent colour three times, overlapping: blended three times.
  for (int k = 0; k < 3; k++) fill_path_rect(vg, 110 + (float)k * 12, oy + (float)k * 6, 40, 30, nanovg_rgba(0, 255, 0, 90));
  // A translucent red, a picture over part of it, then the same red again over
  // the picture: the second red must not move before the picture.
  fill_path_rect(vg, 180, oy, 30, 30, nanovg_rgba(255, 0, 0, 120));
  nanovg_begin_path(vg);
  nanovg_rect(vg, 195, oy + 10, 30, 30);
  nanovg_fill_paint(vg, nanovg_image_pattern(vg, 195, oy + 10, 30, 30, 0, images[2], 1));
  nanovg_fill(vg);
  fill_path_rect(vg, 210, oy + 20, 30, 30, nanovg_rgba(255, 0, 0, 120));
  // Two overlapping stencil fills of one translucent colour (each a star), and
  // a fill with a hole.
  for (int k = 0; k < 2; k++) {
    float cx = 265 + (float)k * 15, cy = oy + 25;
    nanovg_begin_path(vg);
    for (int p = 0; p < 5; p++) {
      float a = (float)p * 4 * 3.14159265f / 5;
      float px = cx + 22 * std::sin(a), py = cy - 22 * std::cos(a);
      if (p == 0)
        nanovg_move_to(vg, px, py);
      else
        nanovg_line_to(vg, px, py);
    }
    nanovg_close_path(vg);
    nanovg_fill_color(vg, nanovg_rgba(255, 255, 0, 110));
    nanovg_fill(vg);
  }
  nanovg_begin_path(vg);
  nanovg_rect(vg, 10, oy + 50, 80, 20);
  nanovg_rect(vg, 30, oy + 55, 20, 10);
  nanovg_path_winding(vg, NANOVGWINDING_Clockwise);
  nanovg_fill_color(vg, nanovg_rgba(0, 200, 255, 200));
  nanovg_fill(vg);
  // Additive blending over a translucent stroke and text.
  nanovg_begin_path(vg);
  nanovg_move_to(vg, 100, oy + 60);
  nanovg_line_to(vg, 300, oy + 45);
  nanovg_stroke_width(vg, 6);
  nanovg_stroke_color(vg, nanovg_rgba(255, 255, 255, 120));
  nanovg_stroke(vg);
  nanovg_save(vg);
  nanovg_composite_operation(vg, NANOVGCOMPOSITE_Lighter);
  fill_path_rect(vg, 150, oy + 40, 60, 30, nanovg_rgba(0, 0, 255, 150));
  nanovg_restore(vg);
  // A fill whose fringe ends 0.3 pixel short of its scissor: the scissor's
  // half-pixel soft edge still dims the last column of pixels.
  nanovg_scissor(vg, 300, 215, 14.9f, 20);
  fill_path_rect(vg, 305, 220, 9.1f, 10, nanovg_rgba(255, 255, 255, 255));
  nanovg_reset_scissor(vg);
  nanovg_font_face_id(vg, font);
  nanovg_font_size(vg, 14);
  nanovg_fill_color(vg, nanovg_rgba(255, 255, 255, 180));
  nanovg_text(vg, 140, oy + 60, "OVERLAP", nullptr);
  nanovg_fill_color(vg, nanovg_rgba(255, 255, 255, 180));
  nanovg_text(vg, 146, oy + 64, "OVERLAP", nullptr);
}

struct SceneFrame {
  std::vector<unsigned char> pixels;
  nanovg_frame_stats_t stats;
};

template <typename Scene>
SceneFrame draw_scene_frame(nanovg_context_t* ctx, int batching, Scene scene) {
  QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
  nanovg_gl_set_batching(ctx, batching);
  f->glViewport(0, 0, kSceneW, kSceneH);
  f->glClearColor(0, 0, 0, 0);
  f->glClearStencil(0);
  f->glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  nanovg_begin_frame(ctx, kSceneW, kSceneH, 1.0f);
  scene();
  nanovg_end_frame(ctx);
  SceneFrame frame;
  nanovg_frame_stats(ctx, &frame.stats);
  frame.pixels.resize((size_t)kSceneW * kSceneH * 4);
  f->glPixelStorei(GL_PACK_ALIGNMENT, 1);
  f->glReadPixels(0, 0, kSceneW, kSceneH, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
  return frame;
}

// Pixels that differ, with the first one named.
::testing::AssertionResult same_pixels(const SceneFrame& a, const SceneFrame& b) {
  int differ = 0, first = -1;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    if (std::memcmp(&a.pixels[i], &b.pixels[i], 4) != 0) {
      if (first < 0) first = (int)(i / 4);
      differ++;
    }
  }
  if (differ == 0) return ::testing::AssertionSuccess();
  size_t i = (size_t)first * 4;
  return ::testing::AssertionFailure()
         << differ << " pixels differ, the first at (" << first % kSceneW << ", "
         << kSceneH - 1 - first / kSceneW << "): (" << (int)a.pixels[i] << "," << (int)a.pixels[i + 1] << ","
         << (int)a.pixels[i + 2] << "," << (int)a.pixels[i + 3] << ") against (" << (int)b.pixels[i] << ","
         << (int)b.pixels[i + 1] << "," << (int)b.pixels[i + 2] << "," << (int)b.pixels[i + 3] << ")";
}

int distinct_colours(const SceneFrame& frame) {
  std::vector<unsigned int> colours;
  for (size_t i = 0; i < frame.pixels.size(); i += 4) {
    unsigned int c;
    std::memcpy(&c, &frame.pixels[i], 4);
    colours.push_back(c);
  }
  std::sort(colours.begin(), colours.end());
  return (int)(std::unique(colours.begin(), colours.end()) - colours.begin());
}

TEST_F(GlRenderTest, BatchedFramesDrawTheSamePixelsWithFewerDrawCalls) {
  EXPECT_EQ(nanovg_gl_batching(vg), 1);  // on unless switched off
  std::vector<int> images = make_scene_images(vg);
  for (int image : images) ASSERT_NE(image, 0);
  QOpenGLFramebufferObject target(kSceneW, kSceneH, QOpenGLFramebufferObject::CombinedDepthStencil);
  ASSERT_TRUE(target.bind());
  auto scene = [&] { draw_batch_scene(vg, images, sans); };
  draw_scene_frame(vg, 1, scene);  // the glyphs reach the atlas
  SceneFrame one_by_one = draw_scene_frame(vg, 0, scene);
  SceneFrame batched = draw_scene_frame(vg, 1, scene);
  SceneFrame again = draw_scene_frame(vg, 0, scene);

  EXPECT_GT(distinct_colours(one_by_one), 500);  // the scene is not blank
  EXPECT_TRUE(same_pixels(one_by_one, again));   // drawing is repeatable
  EXPECT_TRUE(same_pixels(one_by_one, batched));
  // The library hands over the same calls either way; the driver sees fewer.
  EXPECT_EQ(batched.stats.draw_calls, one_by_one.stats.draw_calls);
  EXPECT_GT(one_by_one.stats.backend_draw_calls, 200);
  EXPECT_LT(batched.stats.backend_draw_calls * 3, one_by_one.stats.backend_draw_calls)
      << batched.stats.backend_draw_calls << " against " << one_by_one.stats.backend_draw_calls;
  EXPECT_GT(batched.stats.backend_vertices, 0);
  nanovg_gl_set_batching(vg, 1);
  for (int image : images) nanovg_delete_image(vg, image);
}

TEST_F(GlRenderTest, CallsWellInsideTheirScissorsShareABatch) {
  // One scissor per tile: a rectangle inside it needs none, and the rectangles
  // of all tiles go out in one draw; one that reaches its scissor's edge keeps
  // it, and its own draw.
  QOpenGLFramebufferObject target(kSceneW, kSceneH, QOpenGLFramebufferObject::CombinedDepthStencil);
  ASSERT_TRUE(target.bind());
  for (int reach : {0, 1}) {
    auto scene = [&] {
      for (int i = 0; i < 20; i++) {
        float x = (float)(i % 5) * 60 + 5, y = (float)(i / 5) * 55 + 5;
        nanovg_scissor(vg, x, y, 50, 45);
        float w = reach != 0 && i == 7 ? 45 : 30;  // past the scissor, short of the next tile
        fill_path_rect(vg, x + 10, y + 10, w, 20, nanovg_rgba(200, 120, 40, 255));
      }
      nanovg_reset_scissor(vg);
    };
    SceneFrame one_by_one = draw_scene_frame(vg, 0, scene);
    SceneFrame batched = draw_scene_frame(vg, 1, scene);
    EXPECT_TRUE(same_pixels(one_by_one, batched)) << "reach " << reach;
    EXPECT_EQ(batched.stats.backend_draw_calls, 1 + reach);
  }
  nanovg_gl_set_batching(vg, 1);
}

TEST_F(GlRenderTest, BatchedStencilStrokesDrawTheSamePixels) {
  // Strokes through the stencil blend once where they cross themselves, but
  // twice where two strokes overlap: overlapping ones never share a batch.
  int flags = NANOVGCREATE_Antialias | NANOVGCREATE_Scissoring | NANOVGCREATE_StencilStrokes;
  nanovg_context_t* svg = gl3 ? nanovg_create_gl3(flags) : nanovg_create_gl2(flags);
  ASSERT_NE(svg, nullptr);
  QOpenGLFramebufferObject target(kSceneW, kSceneH, QOpenGLFramebufferObject::CombinedDepthStencil);
  ASSERT_TRUE(target.bind());
  auto scene = [&] {
    for (int k = 0; k < 12; k++) {
      float x = 10 + (float)(k % 6) * 50, y = 20 + (float)(k / 6) * 100;
      nanovg_begin_path(svg);
      nanovg_move_to(svg, x, y);
      nanovg_line_to(svg, x + 40, y + 60);
      nanovg_line_to(svg, x + 40, y);
      nanovg_line_to(svg, x, y + 60);
      nanovg_stroke_width(svg, 5);
      nanovg_stroke_color(svg, nanovg_rgba(255, 255, 255, 110));
      nanovg_stroke(svg);
      if (k % 4 == 1) {  // a second stroke across the first
        nanovg_begin_path(svg);
        nanovg_move_to(svg, x - 5, y + 30);
        nanovg_line_to(svg, x + 45, y + 30);
        nanovg_stroke(svg);
      }
    }
  };
  SceneFrame one_by_one = draw_scene_frame(svg, 0, scene);
  SceneFrame batched = draw_scene_frame(svg, 1, scene);
  EXPECT_GT(distinct_colours(one_by_one), 4);
  EXPECT_TRUE(same_pixels(one_by_one, batched));
  EXPECT_LT(batched.stats.backend_draw_calls, one_by_one.stats.backend_draw_calls);
  nanovg_delete_context(svg);
}

}  // namespace

// Tiles in kept regions, as the dashboard draws them: a picture, a
// translucent box with a line of text, all cut to the tile, and a dot drawn
// over each tile outside its region; a header bar outside any region first.
struct RegionScene {
  std::vector<int> images;  // one per tile
  std::vector<std::string> texts;
  float dot = 1.0f;
  bool regions = true;
  static constexpr int kCols = 4, kRows = 3;
  static constexpr float kTileW = 70, kTileH = 60, kSpacing = 8;

  static float tile_x(int i) { return kSpacing + (float)(i % kCols) * (kTileW + kSpacing); }
  static float tile_y(int i) { return 30 + (float)(i / kCols) * (kTileH + kSpacing); }

  void draw(nanovg_context_t* vg, int font) const {
    fill_path_rect(vg, 0, 0, kSceneW, 24, nanovg_rgba(50, 50, 50, 255));
    for (int i = 0; i < kCols * kRows; i++) {
      const float x = tile_x(i), y = tile_y(i);
      if (regions) nanovg_begin_region(vg, 7, x - 1, y - 1, x + kTileW + 1, y + kTileH + 1);
      nanovg_begin_path(vg);
      nanovg_rect(vg, x, y, kTileW, kTileH);
      nanovg_fill_paint(vg, nanovg_image_pattern(vg, x, y, kTileW, kTileH, 0, images[(size_t)i], 1));
      nanovg_fill(vg);
      nanovg_save(vg);
      nanovg_scissor(vg, x, y, kTileW, kTileH);
      nanovg_begin_path(vg);
      nanovg_rounded_rect(vg, x + 2, y + 2, kTileW + 20, 20, 4);  // cut by the scissor
      nanovg_fill_color(vg, nanovg_rgba(0, 0, 0, 150));
      nanovg_fill(vg);
      nanovg_font_face_id(vg, font);
      nanovg_font_size(vg, 13);
      nanovg_fill_color(vg, nanovg_rgba(255, 255, 255, 255));
      nanovg_text(vg, x + 6, y + 16, texts[(size_t)i].c_str(), nullptr);
      nanovg_restore(vg);
      if (regions) nanovg_end_region(vg);
      nanovg_begin_path(vg);
      nanovg_circle(vg, x + 10, y + kTileH - 10, 5);
      nanovg_fill_color(vg, nanovg_rgbaf(0, 1, 0, dot));
      nanovg_fill(vg);
    }
  }
};

std::vector<unsigned char> solid_rgba(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
  std::vector<unsigned char> px((size_t)w * h * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = (unsigned char)(g + (i / 4) % 7 * 10);
    px[i + 2] = b;
    px[i + 3] = 255;
  }
  return px;
}

TEST_F(GlRenderTest, KeptRegionsRedrawOnlyWhatChangedAndMatchAWholeFrame) {
  QOpenGLFramebufferObject target(kSceneW, kSceneH, QOpenGLFramebufferObject::CombinedDepthStencil);
  ASSERT_TRUE(target.bind());
  RegionScene scene;
  const int tiles = RegionScene::kCols * RegionScene::kRows;
  for (int i = 0; i < tiles; i++) {
    std::vector<unsigned char> px = solid_rgba(8, 6, (unsigned char)(i * 20), 90, 160);
    scene.images.push_back(nanovg_create_image_rgba(vg, 8, 6, 0, px.data()));
    scene.texts.push_back("cam" + std::to_string(i + 1));
  }
  float clear = 0.0f;
  // The frame over a clear colour, with its region figures.
  auto frame = [&](bool regions) {
    QOpenGLFunctions* f = context->functions();
    scene.regions = regions;
    f->glViewport(0, 0, kSceneW, kSceneH);
    f->glClearColor(clear, 0, 0, 1);
    f->glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    nanovg_begin_frame(vg, kSceneW, kSceneH, 1.0f);
    scene.draw(vg, sans);
    nanovg_end_frame(vg);
    SceneFrame out{};
    out.pixels.resize((size_t)kSceneW * kSceneH * 4);
    f->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    f->glReadPixels(0, 0, kSceneW, kSceneH, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    nanovg_gl_region_stats_t stats;
    nanovg_gl_region_stats(vg, &stats);
    return std::make_pair(out, stats);
  };
  // Every glyph reaches the atlas first: a new one redraws every tile with text.
  scene.texts[0] = "cam6 Busy";
  frame(false);
  scene.texts[0] = "cam1";
  struct Step {
    const char* what;
    std::function<void()> change;
    int drawn;  // regions drawn again
  };
  std::vector<unsigned char> blue = solid_rgba(8, 6, 10, 20, 250);
  const Step steps[] = {
      {"first frame", [] {}, tiles},
      {"nothing changed", [] {}, 0},
      {"the dot's pulse, outside the regions", [&] { scene.dot = 0.4f; }, 0},
      {"one tile's text", [&] { scene.texts[5] = "cam6 Busy"; }, 1},
      {"one tile's picture updated in place", [&] { nanovg_update_image(vg, scene.images[7], blue.data()); }, 1},
      {"two tiles swapped pictures", [&] { std::swap(scene.images[0], scene.images[11]); }, 2},
      {"nothing again", [] {}, 0},
      {"the clear colour", [&] { clear = 0.5f; }, tiles},
  };
  for (const Step& step : steps) {
    step.change();
    auto [whole, whole_stats] = frame(false);
    auto [kept, stats] = frame(true);
    EXPECT_TRUE(same_pixels(whole, kept)) << step.what;
    EXPECT_EQ(whole_stats.drawn + whole_stats.kept + whole_stats.whole, 0) << step.what;
    if (!gl3) {
      EXPECT_EQ(stats.whole, 1) << step.what;  // the 2.0 variant keeps nothing
      continue;
    }
    EXPECT_EQ(stats.whole, 0) << step.what;
    EXPECT_EQ(stats.drawn, step.drawn) << step.what;
    EXPECT_EQ(stats.kept, tiles - step.drawn) << step.what;
  }
  for (int image : scene.images) nanovg_delete_image(vg, image);
}

TEST_F(GlRenderTest, AFrameThatBreaksTheRegionRulesIsDrawnWhole) {
  QOpenGLFramebufferObject target(kSceneW, kSceneH, QOpenGLFramebufferObject::CombinedDepthStencil);
  ASSERT_TRUE(target.bind());
  auto region = [&](bool on, int layer, float x, float y, float w, float h, nanovg_color_t c) {
    if (on) nanovg_begin_region(vg, layer, x, y, x + w, y + h);
    fill_path_rect(vg, x + 1, y + 1, w - 2, h - 2, c);
    if (on) nanovg_end_region(vg);
  };
  struct Case {
    const char* what;
    std::function<void(bool)> scene;  // with regions or without
  };
  const Case cases[] = {
      {"something drawn before a region overlaps it",
       [&](bool on) {
         fill_path_rect(vg, 20, 20, 60, 60, nanovg_rgba(200, 0, 0, 255));
         region(on, 3, 50, 50, 80, 80, nanovg_rgba(0, 0, 200, 160));
       }},
      {"a region draws outside its rectangle",
       [&](bool on) {
         if (on) nanovg_begin_region(vg, 3, 50, 50, 130, 130);
         fill_path_rect(vg, 40, 60, 60, 30, nanovg_rgba(0, 200, 0, 255));
         if (on) nanovg_end_region(vg);
       }},
      {"two regions overlap",
       [&](bool on) {
         region(on, 3, 10, 10, 100, 100, nanovg_rgba(0, 0, 200, 160));
         region(on, 3, 90, 90, 100, 100, nanovg_rgba(200, 200, 0, 160));
       }},
      {"two layers in one frame",
       [&](bool on) {
         region(on, 3, 10, 10, 60, 60, nanovg_rgba(0, 0, 200, 160));
         region(on, 4, 100, 10, 60, 60, nanovg_rgba(200, 200, 0, 160));
       }},
  };
  for (const Case& c : cases) {
    SceneFrame whole = draw_scene_frame(vg, 1, [&] { c.scene(false); });
    SceneFrame drawn = draw_scene_frame(vg, 1, [&] { c.scene(true); });
    nanovg_gl_region_stats_t stats;
    nanovg_gl_region_stats(vg, &stats);
    EXPECT_TRUE(same_pixels(whole, drawn)) << c.what;
    EXPECT_EQ(stats.whole, 1) << c.what;
    EXPECT_EQ(stats.kept + stats.drawn, 0) << c.what;
  }
}

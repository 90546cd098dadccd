// The OpenGL back ends drawing fixed scenes into a framebuffer with depth and
// stencil, checked pixel by pixel: solid rectangles, a circle against a
// QPainter reference, non-zero fills with holes, scissoring, premultiplied
// images, the colour-clipping highlight, text, and drawing through a second
// context of the share group.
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
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "draw_fonts.h"
#include "ob/draw/nanovg_gl.h"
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

}  // namespace

// NanoVGWidget on a real X server (Xvfb with Mesa's llvmpipe): the back end
// chosen by the OpenGL version, the driver's texture limit published, a
// picture uploaded into a texture and drawn through its placement showing in
// the framebuffer, and a widget moved into another window releasing and
// re-attaching its view, and a photo of a database drawn once the real image
// thread has answered the texture cache. OB_GPU_EXPECT_GL names the back end the run expects
// (2, 3, or 0 for a driver below OpenGL 2.0: error line, blank panel).
#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTest>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cstdlib>
#include <cstring>
#include <string>

#include "db/db_test_util.h"
#include "ob/core/core_config.h"
#include "ob/gui/gpu_photo.h"
#include "image_node_fake.h"
#include "ob_test/image_thread.h"
#include "ob_test/jpeg_photo.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_nanovg.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

int expected_gl() {
  const char* e = std::getenv("OB_GPU_EXPECT_GL");
  return e != nullptr ? std::atoi(e) : 3;
}

// Draws a 2 x 1 picture (red | blue) over the whole widget, turned by Rotate90
// so red lands on top and blue below.
class PictureProducer : public ob::NanoVGWidget::ContentProducer {
 public:
  PictureProducer() {
    image_init(image);
    pixels_alloc(image.pixels, 2, 1, PIXELFORMAT_RGBA, ORIENTATION_None);
    uint32_t stride = 0;
    uint8_t* out = nullptr;
    pixels_lock(image.pixels, nullptr, &stride, &out);
    const uint8_t px[8] = {255, 0, 0, 255, 0, 0, 255, 255};
    std::memcpy(out, px, sizeof(px));
    pixels_unlock(image.pixels);
    ob::gputexture_init(texture);
  }
  ~PictureProducer() override { image_free(image); }
  void draw(ob::gpu_t* gpu, ob::gpuview_t* view, ob::UIState* ui) override {
    frames++;
    if (!ob::gputexture_is_loaded(texture)) ob::gputexture_upload(texture, gpu->nanovg_ctx, image);
    if (!ob::gputexture_is_loaded(texture)) return;
    ob::gputexture_touch(texture);
    ob::gpuview_use_texture(*view, &texture);
    ob::Rect2 screen(ui->m_width, ui->m_height);
    ob::ImagePlacement p = ob::gpunanovg_image_placement(ob::Rect2(1, 1), screen, ORIENTATION_Rotate90);
    nanovg_context_t* vg = gpu->nanovg_ctx;
    nanovg_paint_t paint = nanovg_image_pattern(vg, p.ox, p.oy, p.ex, p.ey, p.angle, texture.image, 1.0f);
    nanovg_begin_path(vg);
    ob::gpunanovg_rect(vg, screen);
    nanovg_fill_paint(vg, paint);
    nanovg_fill(vg);
  }
  image_t image;
  ob::gputexture_t texture;
  int frames = 0;
};

class GlWidgetTest : public ob_test::ContextFixture {
 protected:
  static void SetUpTestSuite() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QSurfaceFormat format;
    format.setStencilBufferSize(8);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    static int argc = 1;
    static char name[] = "gpu_gl_widget";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    ob::NanoVGWidget::setFallbackGpu(&gpu);
  }
  void SetUp() override {
    ob_test::ContextFixture::SetUp();
    ob::gpu_init(gpu);
  }
  // The font bytes are core memory: freed before the fixture counts leaks.
  void TearDown() override {
    ob::gpu_destroy(gpu);
    ob_test::ContextFixture::TearDown();
  }
  static ob::gpu_t gpu;
};

ob::gpu_t GlWidgetTest::gpu;

bool near(QRgb got, QRgb want) {
  return std::abs(qRed(got) - qRed(want)) < 8 && std::abs(qGreen(got) - qGreen(want)) < 8 &&
         std::abs(qBlue(got) - qBlue(want)) < 8;
}

TEST_F(GlWidgetTest, PictureShowsAndTheWidgetSurvivesAMoveIntoAnotherWindow) {
  ob_test::LogCapture log;
  EXPECT_TRUE(ob::NanoVGWidget::platformHasOpenGL());
  PictureProducer producer;
  QWidget first;
  first.resize(120, 120);
  auto* widget = new ob::NanoVGWidget(&first);
  widget->setContentProducer(&producer);
  widget->resize(120, 120);
  first.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));

  if (expected_gl() == 0) {
    QTest::qWait(200);
    widget->grabFramebuffer();
    EXPECT_EQ(producer.frames, 0);
    EXPECT_FALSE(widget->isAttached());
    EXPECT_EQ(log.count_containing("this app requires 2.0+"), 1u);
    return;
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return producer.frames > 0; }, 5000));
  const char* line = expected_gl() == 2 ? "(using GL2 fallback)" : "(using GL3 path)";
  EXPECT_EQ(log.count_containing(line), 1u);
  EXPECT_GT(gpu.max_texture_size, 1024u);
  Config limit;
  limit.init(CONFIGKEY_MaxTextureSize);
  EXPECT_EQ(std::string(string_cstr(limit.get())), std::to_string(gpu.max_texture_size));
  limit.reset();

  // OB_GPU_HOLD_MS keeps the window up for a look from outside (a screenshot).
  if (const char* hold = std::getenv("OB_GPU_HOLD_MS")) QTest::qWait(std::atoi(hold));
  QImage shot = widget->grabFramebuffer();
  EXPECT_TRUE(near(shot.pixel(60, 20), qRgb(255, 0, 0))) << std::hex << shot.pixel(60, 20);
  EXPECT_TRUE(near(shot.pixel(60, 100), qRgb(0, 0, 255))) << std::hex << shot.pixel(60, 100);

  // Into a floating window: Qt makes the widget a new context, the old one's
  // end releases the view, the next frame attaches again.
  int contextWent = 0;
  bool attachedWhenContextWent = false;
  QOpenGLContext* oldContext = widget->context();
  QObject::connect(oldContext, &QOpenGLContext::aboutToBeDestroyed, widget, [&] {
    contextWent++;
    attachedWhenContextWent = widget->isAttached();
  });
  QWidget floating;
  floating.resize(120, 120);
  widget->setParent(&floating);
  widget->show();
  floating.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&floating));
  const int before = producer.frames;
  widget->update();
  ASSERT_TRUE(QTest::qWaitFor([&] { return producer.frames > before; }, 5000));
  // Whenever Qt replaces the widget's context, the view was released first.
  if (widget->context() != oldContext || contextWent > 0) {
    EXPECT_EQ(contextWent, 1);
    EXPECT_FALSE(attachedWhenContextWent);
  }
  EXPECT_TRUE(widget->isAttached());
  EXPECT_TRUE(near(widget->grabFramebuffer().pixel(60, 20), qRgb(255, 0, 0)));
  EXPECT_EQ(gpu.ref_count, 1);
  delete widget;
  EXPECT_EQ(gpu.ref_count, 0);
  ob::gputexture_destroy(producer.texture, nullptr);
}

// Draws database photo `photoId` over the whole widget at the level its
// width needs, once a level is loaded.
class PhotoProducer : public ob::NanoVGWidget::ContentProducer {
 public:
  explicit PhotoProducer(int64_t id) : photoId(id) {}
  void draw(ob::gpu_t* gpu, ob::gpuview_t* view, ob::UIState* ui) override {
    frames++;
    ob::gpuphoto_t* photo = ob::gputracker_get_photo(gpu->tracker, ob::PhotoId(photoId));
    if (photo == nullptr) return;
    ob::Rect2 screen(ui->m_width, ui->m_height);
    ob::gputexture_t* t =
        ob::gpuphoto_texture_for_rect(gpu->tracker, *photo, screen, ORIENTATION_None, ob::gpu_max_texture_size(*gpu));
    if (!ob::gputexture_is_loaded(*t)) return;
    drawn++;
    ob::gputexture_touch(*t);
    ob::gpuview_use_texture(*view, t);
    ob::ImagePlacement p = ob::gpunanovg_image_placement(ob::Rect2(1, 1), screen, ORIENTATION_None);
    nanovg_context_t* vg = gpu->nanovg_ctx;
    nanovg_paint_t paint = nanovg_image_pattern(vg, p.ox, p.oy, p.ex, p.ey, p.angle, t->image, 1.0f);
    nanovg_begin_path(vg);
    ob::gpunanovg_rect(vg, screen);
    nanovg_fill_paint(vg, paint);
    nanovg_fill(vg);
  }
  int64_t photoId;
  int frames = 0;
  int drawn = 0;
};

struct LoadedPhotos {
  uint32_t imageNode = 0;
  int count = 0;
  QWidget* widget = nullptr;
};

TEST_F(GlWidgetTest, DatabasePhotoShowsOnceTheImageThreadAnswers) {
  if (expected_gl() == 0) GTEST_SKIP() << "no drawing below OpenGL 2.0";
  ob_test::TempHome home;
  const std::string file = home.path() + "/IMG_0001.JPG";
  // 400 x 300, green.
  ASSERT_TRUE(ob_test::write_jpeg_photo(file, 400, 300, [](uint32_t x, uint32_t) { return x % 3 == 1 ? 200 : 0; }));
  {
    ob::SchemaContext schema(false);
    ASSERT_TRUE(schema.open(String((home.path() + "/photos.sqlite").c_str())));
    ASSERT_TRUE(schema.connection().execute(ob_test::builtin_schema().c_str()));
    ASSERT_TRUE(schema.connection().execute(("INSERT INTO photos(id, uuid, filename, width, height, is_image, is_saved) VALUES"
                                             " (1, 'green-1', '" + file + "', 400, 300, 1, 1)").c_str()));
  }
  ob_test::ImageThread imageThread;
  ASSERT_TRUE(imageThread.running());

  LoadedPhotos loaded;
  ob::gputracker_hooks_t hooks;
  hooks.userctx = &loaded;
  loaded.imageNode = imageThread.id();
  hooks.image_thread = [](void* self) { return static_cast<LoadedPhotos*>(self)->imageNode; };
  hooks.photo_loaded = [](void* self, ob::gpuphoto_t*) {
    auto* l = static_cast<LoadedPhotos*>(self);
    l->count++;
    if (l->widget != nullptr) l->widget->update();
  };
  ob::gputracker_set_hooks(gpu.tracker, hooks);

  PhotoProducer producer(1);
  {
    QWidget window;
    window.resize(120, 120);
    auto* widget = new ob::NanoVGWidget(&window);
    widget->setContentProducer(&producer);
    widget->resize(120, 120);
    loaded.widget = widget;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return producer.frames > 0; }, 5000));
    EXPECT_EQ(producer.drawn, 0) << "nothing to draw before the reply";
    // The GUI thread's channel is pumped by the event loop's tick in the
    // program; here the wait pumps it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          msg_dispatch(0, TIMEUNIT_Zero);
          return loaded.count > 0 && producer.drawn > 0;
        },
        20000));
    QImage shot = widget->grabFramebuffer();
    EXPECT_TRUE(near(shot.pixel(60, 60), qRgb(0, 200, 0))) << std::hex << shot.pixel(60, 60);
    loaded.widget = nullptr;
    delete widget;
  }
  EXPECT_EQ(gpu.ref_count, 0);
  ob::gputracker_set_hooks(gpu.tracker, ob::gputracker_hooks_t{});
  ob::SchemaContext(false).close();
}

// The program's quit order with two hosts showing and requests on their way:
// the window goes (each host releases its view), then the shared drawing
// context, then the GPU state, twice. Run in the sanitizer build too, where a
// use after free in this order is caught.
TEST_F(GlWidgetTest, QuitWithTwoHostsAndRequestsOnTheirWay) {
  if (expected_gl() == 0) GTEST_SKIP() << "no drawing below OpenGL 2.0";
  ob_test::TempHome home;
  {
    ob::SchemaContext schema(false);
    ASSERT_TRUE(schema.open(String((home.path() + "/photos.sqlite").c_str())));
    ASSERT_TRUE(schema.connection().execute(ob_test::builtin_schema().c_str()));
    ASSERT_TRUE(schema.connection().execute(
        ("INSERT INTO photos(id, uuid, filename, width, height, is_image, is_saved) VALUES"
         " (1, 'a-1', '" + home.path() + "/a.jpg', 400, 300, 1, 1), (2, 'b-2', '" + home.path() + "/b.jpg', 400, 300, 1, 1)")
            .c_str()));
  }
  ob_test::FakeImageNode imageNode;
  ASSERT_TRUE(imageNode.attached());
  static uint32_t nodeId = 0;
  nodeId = imageNode.id();
  ob::gputracker_hooks_t hooks;
  hooks.image_thread = [](void*) { return nodeId; };
  ob::gputracker_set_hooks(gpu.tracker, hooks);

  PhotoProducer first(1), second(2);
  auto* window = new QWidget;
  window->resize(240, 120);
  auto* layout = new QHBoxLayout(window);
  auto* a = new ob::NanoVGWidget(window);
  auto* b = new ob::NanoVGWidget(window);
  a->setContentProducer(&first);
  b->setContentProducer(&second);
  layout->addWidget(a);
  layout->addWidget(b);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        msg_dispatch(0, TIMEUNIT_Zero);
        return first.frames > 0 && second.frames > 0 && imageNode.waiting() >= 1;
      },
      10000));
  EXPECT_EQ(gpu.ref_count, 2);

  delete window;
  EXPECT_EQ(gpu.ref_count, 0);
  ob::nanovg_shared_context_destroy();
  ob::gpu_destroy(gpu);
  ob::gpu_destroy(gpu);
  imageNode.detach();
  // The fixture's own teardown destroys once more and counts leaks.
  ob::gpu_init(gpu);
  ob::SchemaContext(false).close();
}

}  // namespace

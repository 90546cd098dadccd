// Frames per second of a dashboard-like scene: 200 photo tiles, each with its
// picture, a frame, a label and a histogram. The drawing library over OpenGL
// (run it under Xvfb, e.g. scripts/with_xvfb.sh 1280x1024x24), with its
// draw calls batched and one by one, against the same scene painted by QPainter
// into a QImage in the same run. The OpenGL runs count the draw calls and
// vertices a frame sends to the driver.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_null_drawing.h"
#include "ob/draw/nanovg_gl.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr int kCols = 20;
constexpr int kRows = 10;
constexpr int kPhotoW = 160;
constexpr int kPhotoH = 120;
constexpr int kPhotos = 8;
constexpr int kBins = 64;

// Synthetic photos (gradients with a few clipped pixels) and their histograms.
struct SceneData {
  std::vector<std::vector<unsigned char>> pixels;
  std::vector<QImage> images;
  std::vector<std::vector<float>> histograms;
  SceneData() {
    for (int p = 0; p < kPhotos; p++) {
      std::vector<unsigned char> px((size_t)kPhotoW * kPhotoH * 4);
      std::vector<float> hist(kBins, 0);
      for (int y = 0; y < kPhotoH; y++) {
        for (int x = 0; x < kPhotoW; x++) {
          unsigned char* d = &px[((size_t)y * kPhotoW + x) * 4];
          d[0] = (unsigned char)((x * 255 / kPhotoW + p * 30) & 255);
          d[1] = (unsigned char)(y * 255 / kPhotoH);
          d[2] = (unsigned char)((x + y + p * 17) & 255);
          d[3] = 255;
          hist[(d[0] + d[1] + d[2]) / 3 * kBins / 256] += 1;
        }
      }
      float mx = 1;
      for (float h : hist) mx = std::max(mx, h);
      for (float& h : hist) h /= mx;
      images.emplace_back(QImage(px.data(), kPhotoW, kPhotoH, QImage::Format_RGBA8888).copy());
      pixels.push_back(std::move(px));
      histograms.push_back(std::move(hist));
    }
  }
};

SceneData& scene() {
  static SceneData data;
  return data;
}

struct Tile {
  float x, y, w, h;
};

Tile tile(int i) {
  float tw = (float)kWidth / kCols, th = (float)kHeight / kRows;
  return Tile{(float)(i % kCols) * tw + 2, (float)(i / kCols) * th + 2, tw - 4, th - 4};
}

void draw_scene_vg(nanovg_context_t* vg, const int* images, int font) {
  const SceneData& data = scene();
  char label[32];
  for (int i = 0; i < kRows * kCols; i++) {
    Tile t = tile(i);
    int p = i % kPhotos;
    nanovg_begin_path(vg);
    nanovg_rounded_rect(vg, t.x, t.y, t.w, t.h, 4);
    nanovg_fill_color(vg, nanovg_rgba(40, 40, 44, 255));
    nanovg_fill(vg);

    float ph = t.w * kPhotoH / kPhotoW;
    nanovg_begin_path(vg);
    nanovg_rect(vg, t.x + 2, t.y + 2, t.w - 4, ph);
    nanovg_fill_paint(vg, nanovg_image_pattern(vg, t.x + 2, t.y + 2, t.w - 4, ph, 0, images[p], 1));
    nanovg_fill(vg);

    nanovg_begin_path(vg);
    nanovg_move_to(vg, t.x + 2, t.y + t.h - 4);
    const std::vector<float>& hist = data.histograms[(size_t)p];
    float bw = (t.w - 4) / kBins, hh = t.h - ph - 22;
    for (int b = 0; b < kBins; b++) nanovg_line_to(vg, t.x + 2 + (float)b * bw, t.y + t.h - 4 - hist[(size_t)b] * hh);
    nanovg_line_to(vg, t.x + t.w - 2, t.y + t.h - 4);
    nanovg_close_path(vg);
    nanovg_fill_color(vg, nanovg_rgba(200, 200, 200, 160));
    nanovg_fill(vg);

    nanovg_begin_path(vg);
    nanovg_rounded_rect(vg, t.x + 0.5f, t.y + 0.5f, t.w - 1, t.h - 1, 4);
    nanovg_stroke_color(vg, nanovg_rgba(90, 160, 255, 255));
    nanovg_stroke(vg);

    std::snprintf(label, sizeof(label), "IMG_%04d", i);
    nanovg_font_face_id(vg, font);
    nanovg_font_size(vg, 11);
    nanovg_fill_color(vg, nanovg_rgba(240, 240, 240, 255));
    nanovg_text(vg, t.x + 4, t.y + ph + 14, label, nullptr);
  }
}

void draw_scene_qpainter(QPainter& painter) {
  const SceneData& data = scene();
  painter.setFont(QFont("DejaVu Sans", 8));
  for (int i = 0; i < kRows * kCols; i++) {
    Tile t = tile(i);
    int p = i % kPhotos;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 44));
    painter.drawRoundedRect(QRectF(t.x, t.y, t.w, t.h), 4, 4);
    float ph = t.w * kPhotoH / kPhotoW;
    painter.drawImage(QRectF(t.x + 2, t.y + 2, t.w - 4, ph), data.images[(size_t)p]);

    QPainterPath path;
    path.moveTo(t.x + 2, t.y + t.h - 4);
    const std::vector<float>& hist = data.histograms[(size_t)p];
    float bw = (t.w - 4) / kBins, hh = t.h - ph - 22;
    for (int b = 0; b < kBins; b++) path.lineTo(t.x + 2 + (float)b * bw, t.y + t.h - 4 - hist[(size_t)b] * hh);
    path.lineTo(t.x + t.w - 2, t.y + t.h - 4);
    path.closeSubpath();
    painter.setBrush(QColor(200, 200, 200, 160));
    painter.drawPath(path);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(90, 160, 255));
    painter.drawRoundedRect(QRectF(t.x + 0.5, t.y + 0.5, t.w - 1, t.h - 1), 4, 4);

    painter.setPen(QColor(240, 240, 240));
    painter.drawText(QPointF(t.x + 4, t.y + ph + 14), QString::asprintf("IMG_%04d", i));
  }
}

void draw_scene_gl(benchmark::State& state, bool batching) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("no display: run under scripts/with_xvfb.sh");
    return;
  }
  QSurfaceFormat format;
  format.setVersion(3, 2);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(8);
  QOffscreenSurface surface;
  surface.setFormat(format);
  surface.create();
  QOpenGLContext context;
  context.setFormat(format);
  if (!context.create() || !context.makeCurrent(&surface) ||
      context.format().version() < qMakePair(3, 2) || !nanovg_gl_load_functions_gl3()) {
    state.SkipWithError("no OpenGL 3.2 core context");
    return;
  }
  nanovg_context_t* vg = nanovg_create_gl3(NANOVGCREATE_Antialias | NANOVGCREATE_Scissoring);
  if (vg == nullptr) {
    state.SkipWithError("no drawing context");
    return;
  }
  nanovg_gl_set_batching(vg, batching ? 1 : 0);
  int font = nanovg_create_font(vg, "sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  int images[kPhotos];
  for (int p = 0; p < kPhotos; p++)
    images[p] = nanovg_create_image_rgba(vg, kPhotoW, kPhotoH, 0, scene().pixels[(size_t)p].data());
  nanovg_frame_stats_t stats{};
  // Per frame: the time the drawing takes to reach the driver (the flush at the
  // frame end, where Mesa also bins every triangle) and the wait for the
  // rasteriser after it.
  double submit = 0, raster = 0;
  {
    QOpenGLFramebufferObject fbo(kWidth, kHeight, QOpenGLFramebufferObject::CombinedDepthStencil);
    fbo.bind();
    QOpenGLFunctions* f = context.functions();
    auto frame = [&] {
      f->glViewport(0, 0, kWidth, kHeight);
      f->glClearColor(0.1f, 0.1f, 0.1f, 1);
      f->glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      nanovg_begin_frame(vg, kWidth, kHeight, 1.0f);
      draw_scene_vg(vg, images, font);
      auto t0 = std::chrono::steady_clock::now();
      nanovg_end_frame(vg);
      auto t1 = std::chrono::steady_clock::now();
      f->glFinish();  // the frame is done when the rasteriser is
      auto t2 = std::chrono::steady_clock::now();
      submit += std::chrono::duration<double, std::milli>(t1 - t0).count();
      raster += std::chrono::duration<double, std::milli>(t2 - t1).count();
    };
    // The first frames compile the driver's shader variants and fill the atlas.
    for (int i = 0; i < 3; i++) frame();
    submit = raster = 0;
    for (auto _ : state) frame();
    nanovg_frame_stats(vg, &stats);
    fbo.release();
  }
  state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
  double frames = (double)std::max<benchmark::IterationCount>(state.iterations(), 1);
  state.counters["submit_ms"] = submit / frames;
  state.counters["raster_ms"] = raster / frames;
  state.counters["draw_calls"] = stats.backend_draw_calls;
  state.counters["vertices"] = stats.backend_vertices;
  for (int image : images) nanovg_delete_image(vg, image);
  nanovg_delete_gl3(vg);
}

void BM_DrawScene_NanovgGl(benchmark::State& state) { draw_scene_gl(state, true); }
BENCHMARK(BM_DrawScene_NanovgGl)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: every call drawn by itself, in recording order.
void BM_DrawScene_NanovgGlUnbatched(benchmark::State& state) { draw_scene_gl(state, false); }
BENCHMARK(BM_DrawScene_NanovgGlUnbatched)->Unit(benchmark::kMillisecond)->UseRealTime();

// The library's own share of a frame: paths, tessellation and text over a back
// end that keeps nothing.
void BM_DrawScene_NanovgNoBackEnd(benchmark::State& state) {
  nanovg_params_t p = bench_null_drawing_params(512);
  nanovg_context_t* vg = nanovg_create_context(&p);
  int font = nanovg_create_font(vg, "sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  int images[kPhotos];
  for (int i = 0; i < kPhotos; i++) images[i] = i + 100;
  for (auto _ : state) {
    nanovg_begin_frame(vg, kWidth, kHeight, 1.0f);
    draw_scene_vg(vg, images, font);
    nanovg_end_frame(vg);
  }
  state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
  nanovg_delete_context(vg);
}
BENCHMARK(BM_DrawScene_NanovgNoBackEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawScene_QPainterImage(benchmark::State& state) {
  QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    target.fill(QColor(25, 25, 25));
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw_scene_qpainter(painter);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawScene_QPainterImage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // The heap settings of the program: without them glibc hands the memory
  // Mesa's software rasteriser frees at every frame end back to the system
  // and faults it in again on the next frame, which costs more than drawing.
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_TOP_PAD, 16 * 1024 * 1024);
  const char* display = std::getenv("DISPLAY");
  setenv("QT_QPA_PLATFORM", display != nullptr && *display != '\0' ? "xcb" : "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

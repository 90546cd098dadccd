// Frames per second of the dashboard with 200 cameras: the real
// DashboardWidget over a temporary database (200 Ready cameras, each with its
// latest photo, three exposure properties and live view running), photos and
// information on, drawn into a host of 1280 x 1024 as the widget's own frame
// does it (clear, begin, draw, cache update, end), each frame finished by the
// rasteriser (glFinish):
//   BM_Dashboard200_Gl_SamePictures   live-view pictures unchanged between
//                                     frames: textures stay on the GPU;
//   BM_Dashboard200_Gl_NewPictures    a new live-view picture (640 x 424 JPEG)
//                                     for every camera before every frame,
//                                     decoded at the tiles' size on the
//                                     dashboard's decoding threads as it
//                                     arrives, and 200 uploads;
//   BM_Dashboard200_Gl_*Ticks         the same, each timed step an application
//                                     tick of the running dashboard: a frame
//                                     is drawn only when the dashboard has
//                                     something new to show (frames_drawn):
//                                     a picture came or was decoded, a
//                                     review ended, something pulses;
//   BM_Dashboard200_NullBackEnd_*     the same frames over a back end that
//                                     draws nothing: the panel's own work (model
//                                     cells, row reads, text layout, paths) and
//                                     the decodes, without OpenGL;
//   BM_Dashboard200_QPainter_*        baseline: QPainter drawing the same 200
//                                     tiles (picture, status badge, info box,
//                                     six lines of text, the live-view label)
//                                     into a QImage, the new-pictures variant
//                                     decoding the same JPEGs at the same width
//                                     through a decoder of the same kind.
//                                     BM_Dashboard200_QPainter_SamePictures
//                                     draws every tile again each frame;
//   BM_Dashboard200_QPainter_SamePicturesKeptTiles  the baseline of
//                                     BM_Dashboard200_Gl_SamePictures, which
//                                     keeps unchanged tiles: QPainter keeps the
//                                     tiles too, drawn once into a layer that
//                                     each frame copies whole before the header
//                                     and the active camera's mark. Like is
//                                     compared with like: kept tiles with kept
//                                     tiles, and with new pictures (every tile
//                                     drawn again) redrawing with redrawing.
//   BM_Dashboard200_RowReads          the four row reads of every tile alone;
//   BM_Dashboard200_LiveviewDecodes*  the 200 live-view decodes alone: full
//                                     size, at the tiles' width on one thread,
//                                     and at the tiles' width through the
//                                     dashboard's decoder.
// New pictures are decoded off the frame, so a frame's time alone would not
// count them. Each timed frame with new pictures therefore first waits for the
// decodes of the pictures stored before the last frame (wait_ms: the mean
// wait), then stores the next picture of every camera, whose decodes run
// while the frame draws: every frame shows in every tile a picture at most
// one frame old (tiles_behind counts the tiles of the last frame that were
// further behind, 0 when the decodes keep up), and the decodes' time shows
// in the frame rate wherever they are slower than the drawing. Storing the
// pictures is timed too. Counters: fps; for the OpenGL runs the drawing
// library's frame statistics (draw calls and triangles of a frame, and the
// draws that reached the driver), the tile size, and how many tiles the last
// frame copied from the panel's kept layer (tiles_kept), drew again
// (tiles_drawn), or whether it was drawn whole (drawn_whole).
//
// Figures (RelWithDebInfo -O2, Xvfb with Mesa's llvmpipe, taskset -c 6,7:
// two cores shared with other builds, load average 38-42, tiles 75 x 60,
// three runs, real time per frame or tick):
//                              OpenGL              QPainter
//   same, a tick (*Ticks)      < 0.001 ms, no      0.17-0.21 ms (kept tiles:
//                              frame drawn         one image copy a frame)
//   same, a frame drawn        12.3-19.0 ms        0.17-0.21 ms (kept tiles)
//     (kept tiles)                                 26-121 ms (every tile drawn)
//   new pictures               209-270 ms          122-177 ms
//                              (3.7-4.8 fps;       (5.6-8.2 fps)
//                              ticks 207-266 ms)
//   null back end: same 10.4-11.7 ms, of which the four row reads of every
//   tile (BM_Dashboard200_RowReads) 6.2 ms.
// Like with like, unchanged pictures: a tick of the dashboard against
// QPainter's frame with kept tiles. With live view running and nothing new
// the dashboard draws no frame at all: a tick only asks whether a picture came
// or was decoded, a review ended or anything pulses. A frame that is drawn
// (the mouse moves, a row changes) still costs 12-19 ms against QPainter's
// image copy: the panel reads its rows and lays out every tile again (the
// null back end's 10-12 ms, the row reads 6 ms of it), then copies its 200
// kept tiles and waits for llvmpipe; the QPainter baseline reads no rows.
//
// New pictures, 10 fps not reached on two cores. Profile (perf over
// BM_Dashboard200_Gl_NewPictures, steady state, same cores): the decodes
// 41 % of the samples (libjpeg's entropy decoding: every coefficient is read
// even at 1/8 scale, where the inverse DCT is jpeg_idct_1x1), llvmpipe's two
// rasteriser threads 32 %, the GUI thread 24 % (the back end's flush 12 %,
// most of it Mesa copying vertices inside glDrawRangeElements; the panel's
// drawing 5 %). The 200 decodes alone take 100 ms of CPU at the tiles' width
// (BM_Dashboard200_LiveviewDecodesAtTileWidth; 873 ms at full size), 109 ms
// through the dashboard's decoder, which has one worker on two cores. A frame
// with new pictures so needs about 100 ms of decoding, 80 ms of rasterising
// and 25-35 ms on the GUI thread: about 210 ms of CPU, at most 9-10 fps on
// two idle cores. The decodes are at their least (the smallest DCT scaling
// that still fills the tile; a live-view frame carries no smaller picture),
// so the aim cannot be reached without showing less. On two cores llvmpipe's
// rasterisers compete with the decoding thread, and OpenGL is here slower
// than QPainter, which rasterises on the GUI thread alone; on six cores
// (earlier figures: 233-317 ms against 428-660 ms) it was faster.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench_app_block.h"
#include "bench_null_drawing.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_pixels.h"
#include "ob/db/schema_context.h"
#include "ob/draw/nanovg.h"
#include "ob/draw/nanovg_gl.h"
#include "ob/grid/grid.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_liveview_decoder.h"
#include "ob/gui/gpu_nanovgwidget.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dashboard_layout.h"
#include "ob/gui/gui_panel_dashboard.h"
#include "ob/image/image.h"
#include "ob_test/jpeg_photo.h"
#include "ob_test/texture_cache.h"

using namespace ob;

namespace {

constexpr int kCameras = 200;
constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr uint32_t kLiveW = 640, kLiveH = 424;   // a VGA live-view picture
constexpr uint32_t kThumbW = 96, kThumbH = 64;   // the photos' loaded level

DashboardWidget* g_dashboard = nullptr;
buffer_t g_jpeg[2];  // two live-view pictures, alternated so each frame brings a new one

// A 640 x 424 picture with some detail, so decoding costs what a camera's does.
buffer_t make_jpeg(int seed) {
  return ob_test::jpeg_bytes(kLiveW, kLiveH, [seed](uint32_t i, uint32_t y) {
    const uint32_t x = i / 3;
    switch (i % 3) {
      case 0: return uint8_t((x * 255 / kLiveW + uint32_t(seed) * 40) & 255);
      case 1: return uint8_t(y * 255 / kLiveH);
      default: return uint8_t(((x ^ y) * 7 + uint32_t(seed)) & 255);
    }
  });
}

// Every camera gets the next picture, as one tick of 200 cameras in live view.
void store_new_pictures(int frame) {
  grid_t& grid = AppContext().grid();
  grid_liveview_tick(grid);
  for (int id = 1; id <= kCameras; ++id) grid_store_liveview_frame(grid, id, g_jpeg[(frame + id) & 1]);
}

// Before a frame with new pictures: the decodes of the pictures stored before
// the last frame are waited for, so that every tile shows a picture at most one
// frame old, then each camera's next picture arrives, to be decoded while
// this frame draws. Timed with the frame.
// g_waited adds up the time spent waiting for the decodes.
double g_waited = 0.0;
void arrive_pictures(LiveviewDecoder* decoder, int& n) {
  if (decoder != nullptr) {
    const auto start = std::chrono::steady_clock::now();
    decoder->wait();
    g_waited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  store_new_pictures(n++);
}

// The mean wait for decodes before a frame, in milliseconds.
void count_waits(benchmark::State& state) {
  state.counters["wait_ms"] = state.iterations() > 0 ? g_waited * 1000.0 / double(state.iterations()) : 0.0;
  g_waited = 0.0;
}

// Tiles whose picture is older than the one stored before the last frame: 0
// when the decodes keep up.
int tiles_behind() {
  int behind = 0;
  for (const auto& [id, slot] : AppContext().grid().liveview_slots)
    if (slot->decoded_sequence + 1 < slot->sequence) ++behind;
  return behind;
}

// The dashboard's drawing state on one drawing context: a gpu_t of its own
// with every camera's latest photo loaded as a small picture, as the texture
// cache holds them once the image thread has answered.
struct Scene {
  gpu_t gpu;
  gpuview_t view;
  UIState ui;
  nanovg_context_t* ctx;

  explicit Scene(nanovg_context_t* drawing) : ctx(drawing) {
    ob_test::texture_cache_init(gpu, ctx);
    gpuview_init(view);
    ui.m_width = kWidth;
    ui.m_height = kHeight;
    ui.m_mousePos = vec2{-100, -100};
    for (int id = 1; id <= kCameras; ++id) {
      ob_test::load_solid_texture(gpu, ctx, id, kThumbW, kThumbH, static_cast<uint8_t>(40 + id % 160));
    }
  }
  ~Scene() {
    gpuview_release_textures(view);
    gpuview_release_photos(view);
    gpu_release(gpu);
    gpu_destroy(gpu);
    gpuview_destroy(view);
  }
  // The steps of the widget's own frame around the panel's draw.
  void frame() {
    nanovg_begin_frame(ctx, kWidth, kHeight, 1.0f);
    gpu_begin_frame(gpu);
    gpuview_release_textures(view);
    gpuview_release_photos(view);
    g_dashboard->draw(&gpu, &view, &ui);
    gpu_update(gpu);
    gpu_end_frame(gpu);
    nanovg_end_frame(ctx);
  }
};

void set_counters(benchmark::State& state) {
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  dashboardlayout_t layout;
  dashboardlayout_compute(layout, g_dashboard->model()->rowCount(), kWidth, kHeight);
  const rect tile = dashboardlayout_tile(layout, 0);
  state.counters["tiles"] = g_dashboard->model()->rowCount();
  state.counters["tile_w"] = tile.right_bottom.x - tile.left_top.x;
  state.counters["tile_h"] = tile.right_bottom.y - tile.left_top.y;
}

// ticks: each timed step is an application tick, which draws a frame only
// when the dashboard has something new to show (frames_drawn counts them).
void run_gl(benchmark::State& state, bool newPictures, bool ticks = false) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("no display: run under scripts/with_xvfb.sh");
    return;
  }
  // The process-wide OpenGL context every drawing widget draws through, with a
  // drawing context of this run's own: its glyph atlas holds only what this
  // run drew (the hidden window's widgets may have painted into the shared one).
  nanovg_shared_context_t* shared = nanovg_shared_context();
  if (shared == nullptr || shared->drawing == nullptr || !shared->context->makeCurrent(shared->surface) ||
      shared->context->format().version() < qMakePair(3, 2)) {
    state.SkipWithError("no OpenGL 3.2 drawing context");
    return;
  }
  QOpenGLContext& context = *shared->context;
  nanovg_context_t* vg = nanovg_create_gl3(NANOVGCREATE_Antialias | NANOVGCREATE_Scissoring);
  nanovg_frame_stats_t stats{};
  nanovg_gl_region_stats_t regions{};
  {
    QOpenGLFramebufferObject fbo(kWidth, kHeight, QOpenGLFramebufferObject::CombinedDepthStencil);
    fbo.bind();
    QOpenGLFunctions* f = context.functions();
    Scene scene(vg);
    int n = 0;
    auto frame = [&] {
      f->glViewport(0, 0, kWidth, kHeight);
      f->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
      f->glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      scene.frame();
      nanovg_frame_stats(vg, &stats);
      nanovg_gl_region_stats(vg, &regions);
      f->glFinish();  // the frame is done when the rasteriser is
    };
    // The first frames decode and upload every picture and fill the glyph atlas.
    store_new_pictures(n++);
    for (int i = 0; i < 3; ++i) frame();
    // Every tile shows its picture before the timing starts.
    if (LiveviewDecoder* decoder = g_dashboard->liveviewDecoder()) {
      decoder->wait();
      frame();
    }
    int64_t drawn = 0;
    for (auto _ : state) {
      if (newPictures) arrive_pictures(g_dashboard->liveviewDecoder(), n);
      if (ticks && !g_dashboard->frameDue(time_ticks())) continue;
      frame();
      ++drawn;
    }
    state.counters["frames_drawn"] = double(drawn);
    state.counters["tiles_behind"] = tiles_behind();
    count_waits(state);
    // OB_DASHBOARD_BENCH_SHOT names a PNG that receives the last frame.
    if (const char* path = std::getenv("OB_DASHBOARD_BENCH_SHOT")) fbo.toImage().save(QString::fromUtf8(path));
    fbo.release();
  }
  nanovg_delete_gl3(vg);
  context.doneCurrent();
  set_counters(state);
  state.counters["draw_calls"] = stats.draw_calls;
  // What reached the driver after batching.
  state.counters["gl_draw_calls"] = stats.backend_draw_calls;
  state.counters["triangles"] = stats.fill_triangles + stats.stroke_triangles + stats.text_triangles;
  state.counters["text_tris"] = stats.text_triangles;
  // Tiles of the last frame copied from the panel's kept layer and drawn again.
  state.counters["tiles_kept"] = regions.kept;
  state.counters["tiles_drawn"] = regions.drawn;
  state.counters["drawn_whole"] = regions.whole;  // 1: the last frame kept nothing
}

void run_null(benchmark::State& state, bool newPictures) {
  nanovg_params_t p = bench_null_drawing_params(512);
  nanovg_context_t* vg = nanovg_create_context(&p);
  {
    Scene scene(vg);
    int n = 0;
    store_new_pictures(n++);
    for (int i = 0; i < 3; ++i) scene.frame();
    for (auto _ : state) {
      if (newPictures) arrive_pictures(g_dashboard->liveviewDecoder(), n);
      scene.frame();
    }
  }
  nanovg_delete_context(vg);
  set_counters(state);
  state.counters["tiles_behind"] = tiles_behind();
  count_waits(state);
}

// Stops the dashboard's decoder from decoding what the benchmarks without
// the dashboard store: they measure their own decodes alone.
void quiet_dashboard_decoder() {
  if (LiveviewDecoder* decoder = g_dashboard->liveviewDecoder()) {
    grid_t& grid = AppContext().grid();
    decoder->wait();
    decoder->show(grid, {});
    decoder->collect(grid);
  }
}

// A decoded live-view picture as a QImage over its pixels (not copied).
QImage qimage_of(const image_t& picture) {
  const pixelformat_t& f = picture.pixels.format;
  const uchar* bits = picture.pixels.buffer.data;
  const int w = int(f.width), h = int(f.height);
  switch (f.format) {
    case PIXELFORMAT_RGB: return QImage(bits, w, h, w * 3, QImage::Format_RGB888);
    case PIXELFORMAT_RGBA: return QImage(bits, w, h, w * 4, QImage::Format_RGBA8888);
    case PIXELFORMAT_Lum: return QImage(bits, w, h, w, QImage::Format_Grayscale8);
    default: return QImage();
  }
}

// QPainter drawing the same tiles: the picture fitted to the tile, the status
// badge, the information box with its lines and the live-view label. New
// pictures go the dashboard's way: decoded at the tiles' width by a decoder
// of the same kind as they arrive, each frame first waiting for the decodes
// of the pictures stored before the last frame.
void run_qpainter(benchmark::State& state, bool newPictures, bool keepTiles = false) {
  quiet_dashboard_decoder();
  grid_t& grid = AppContext().grid();
  dashboardlayout_t layout;
  dashboardlayout_compute(layout, kCameras, kWidth, kHeight);
  QImage pictures[2];
  for (int i = 0; i < 2; ++i) pictures[i].loadFromData(g_jpeg[i].data, int(g_jpeg[i].num_bytes), "JPEG");
  std::vector<QImage> live(kCameras);
  QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  const QFont font(QStringLiteral("DejaVu Sans"), 9);
  // What the dashboard asks for each tile: at least the tile's width.
  const rect first = dashboardlayout_tile(layout, 0);
  const auto tileWidth = uint32_t(std::ceil(first.right_bottom.x - first.left_top.x));
  LiveviewDecoder decoder;
  std::vector<LiveviewDecoder::Ask> asks(kCameras);
  for (int id = 1; id <= kCameras; ++id) {
    asks[size_t(id - 1)].cameraId = id;
    asks[size_t(id - 1)].width = tileWidth;
  }
  // The 200 tiles: the picture fitted to the tile, the status badge, the
  // information box with its lines and the live-view label.
  auto paint_tiles = [&](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    for (int i = 0; i < kCameras; ++i) {
      const rect r = dashboardlayout_tile(layout, i);
      const QRectF tile(r.left_top.x, r.left_top.y, r.right_bottom.x - r.left_top.x, r.right_bottom.y - r.left_top.y);
      const QImage& picture = live[size_t(i)];
      painter.save();
      painter.setClipRect(tile);
      if (!picture.isNull()) {
        const double h = tile.width() * picture.height() / picture.width();
        painter.drawImage(QRectF(tile.x(), tile.center().y() - h / 2, tile.width(), h), picture);
      }
      painter.translate(tile.x() + 4, tile.y() + 4);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0, 0, 0, 153));
      painter.drawRoundedRect(QRectF(-4, -4, 80, 96), 4, 4);
      painter.setBrush(QColor(25, 128, 25));
      painter.drawRoundedRect(QRectF(0, 0, 44, 20), 4, 4);
      painter.setPen(Qt::white);
      painter.drawText(QPointF(4, 14), QStringLiteral("Ready"));
      painter.drawText(QPointF(4, 30), QStringLiteral("cam%1").arg(i + 1));
      painter.drawText(QPointF(4, 44), QStringLiteral("Batch 1"));
      painter.drawText(QPointF(4, 58), QStringLiteral("1/125 f/5.6"));
      painter.drawText(QPointF(4, 72), QStringLiteral("ISO 400"));
      painter.drawText(QPointF(4, 86), QStringLiteral("IMG_%1.JPG").arg(i + 1, 4, 10, QLatin1Char('0')));
      painter.restore();
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(25, 128, 25));
      painter.drawRoundedRect(QRectF(tile.x() + 18, tile.bottom() - 34, 64, 16), 3, 3);
      painter.setPen(Qt::white);
      painter.drawText(QPointF(tile.x() + 22, tile.bottom() - 22), QStringLiteral("LIVEVIEW"));
    }
  };
  QImage kept;  // the tiles drawn once, when kept
  int n = 0;
  if (newPictures) {
    store_new_pictures(n++);
    decoder.show(grid, asks);
  }
  for (auto _ : state) {
    if (newPictures) {
      arrive_pictures(&decoder, n);
      // What the dashboard hears of each stored picture.
      for (int id = 1; id <= kCameras; ++id) decoder.arrived(grid, id);
      decoder.collect(grid);
    }
    for (int i = 0; i < kCameras; ++i) {
      if (newPictures) {
        Version stamp;
        const image_t* picture = grid_liveview_frame(grid, i + 1, stamp, tileWidth, 0);
        live[size_t(i)] = picture != nullptr ? qimage_of(*picture) : QImage();
      } else if (live[size_t(i)].isNull()) {
        live[size_t(i)] = pictures[i & 1];
      }
    }
    const bool drawTiles = !keepTiles || kept.isNull();
    QImage& into = keepTiles ? kept : target;
    if (drawTiles) {
      if (into.isNull()) into = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
      into.fill(Qt::black);
      QPainter tiles(&into);
      paint_tiles(tiles);
    }
    QPainter painter(&target);
    if (keepTiles) {
      // The kept layer copied whole, as the OpenGL frame copies its kept tiles.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(0, 0, kept);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const rect header = dashboardlayout_header(layout);
    painter.fillRect(QRectF(header.left_top.x, header.left_top.y, header.right_bottom.x - header.left_top.x,
                            header.right_bottom.y - header.left_top.y),
                     QColor(51, 51, 51));
    painter.setPen(Qt::white);
    painter.drawText(QPointF(header.left_top.x + 8, header.right_bottom.y - 10), QStringLiteral("200 cameras ready"));
    if (keepTiles) {
      // The active camera's mark, drawn over the kept tiles every frame.
      const rect r = dashboardlayout_tile(layout, 0);
      painter.setPen(QPen(QColor(255, 200, 0), 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(QRectF(r.left_top.x + 1, r.left_top.y + 1, r.right_bottom.x - r.left_top.x - 2,
                              r.right_bottom.y - r.left_top.y - 2));
    }
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  if (newPictures) state.counters["tiles_behind"] = tiles_behind();
  count_waits(state);
}

// The four row reads a tile makes each frame (camera, latest photo id, photo,
// camera metadata), for all 200 tiles: the part of the panel's own work that is
// the database's.
void BM_Dashboard200_RowReads(benchmark::State& state) {
  AppContext app;
  for (auto _ : state) {
    SchemaContext schema(true);
    for (int id = 1; id <= kCameras; ++id) {
      const CameraRecord camera = schema.getCamera(CameraId(id));
      const PhotoId photoId = app.db().findLastPhotoIdByCameraId(CameraId(id));
      const PhotoRecord photo = schema.getPhoto(photoId);
      const CameraMetadataRecord metadata = schema.findCameraMetadataByCameraId(CameraId(id));
      benchmark::DoNotOptimize(camera.status + photo.width + metadata.camera_id.value);
    }
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The 200 live-view decodes of a frame with new pictures, alone, each asked
// at least `width` pixels wide (0: the full picture).
void run_decodes(benchmark::State& state, uint32_t width) {
  quiet_dashboard_decoder();
  grid_t& grid = AppContext().grid();
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    store_new_pictures(n++);
    state.ResumeTiming();
    Version stamp;
    for (int id = 1; id <= kCameras; ++id) benchmark::DoNotOptimize(grid_liveview_frame(grid, id, stamp, width, 0));
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The same tile-width decodes through the dashboard's decoder: its decoding
// threads, the caller waiting.
void BM_Dashboard200_LiveviewDecodesAtTileWidthShared(benchmark::State& state) {
  quiet_dashboard_decoder();
  grid_t& grid = AppContext().grid();
  LiveviewDecoder decoder;
  std::vector<LiveviewDecoder::Ask> asks(kCameras);
  for (int id = 1; id <= kCameras; ++id) {
    asks[size_t(id - 1)].cameraId = id;
    asks[size_t(id - 1)].width = 75;
  }
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    store_new_pictures(n++);
    state.ResumeTiming();
    benchmark::DoNotOptimize(decoder.decode(grid, asks));
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["threads"] = decoder.workerCount();
}

void BM_Dashboard200_LiveviewDecodes(benchmark::State& state) { run_decodes(state, 0); }
// At a 75-pixel tile's width, as the dashboard asks: libjpeg's 1/8 scaling
// instead of the full picture.
void BM_Dashboard200_LiveviewDecodesAtTileWidth(benchmark::State& state) { run_decodes(state, 75); }
void BM_Dashboard200_Gl_SamePictures(benchmark::State& state) { run_gl(state, false); }
void BM_Dashboard200_Gl_NewPictures(benchmark::State& state) { run_gl(state, true); }
void BM_Dashboard200_Gl_SamePicturesTicks(benchmark::State& state) { run_gl(state, false, true); }
void BM_Dashboard200_Gl_NewPicturesTicks(benchmark::State& state) { run_gl(state, true, true); }
void BM_Dashboard200_NullBackEnd_SamePictures(benchmark::State& state) { run_null(state, false); }
void BM_Dashboard200_NullBackEnd_NewPictures(benchmark::State& state) { run_null(state, true); }
void BM_Dashboard200_QPainter_SamePictures(benchmark::State& state) { run_qpainter(state, false); }
void BM_Dashboard200_QPainter_NewPictures(benchmark::State& state) { run_qpainter(state, true); }
void BM_Dashboard200_QPainter_SamePicturesKeptTiles(benchmark::State& state) { run_qpainter(state, false, true); }

BENCHMARK(BM_Dashboard200_Gl_SamePictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_Gl_NewPictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_Gl_SamePicturesTicks)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_Gl_NewPicturesTicks)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_NullBackEnd_SamePictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_NullBackEnd_NewPictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_QPainter_SamePictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_QPainter_NewPictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_QPainter_SamePicturesKeptTiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_RowReads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_LiveviewDecodes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_LiveviewDecodesAtTileWidth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard200_LiveviewDecodesAtTileWidthShared)->Unit(benchmark::kMillisecond)->UseRealTime();

uint32_t quiet_tick(void*, int64_t, uint8_t) { return 0; }

// 200 Ready cameras in live view, each with a name, a batch, three exposure
// properties and its latest photo (a saved file, as the tile asks for).
void fill_database() {
  std::string sql = "BEGIN; INSERT INTO camera_models(id, make, model) VALUES (9001, 'Nikon', 'Z 8');";
  for (int i = 1; i <= kCameras; ++i) {
    const std::string n = std::to_string(i);
    sql += "INSERT INTO cameras(id, camera_model_id, uuid, serial_number, status, powersource, battery_level,"
           " batch_num, liveview_is_enabled, liveview_num_frames) VALUES (" +
           n + ", 9001, 'key" + n + "', 's" + n + "', 'Ready', 'Battery', 70, 1, 1, 1);" +
           "INSERT INTO camera_metadata(camera_id, name) VALUES (" + n + ", 'cam" + n + "');" +
           "INSERT INTO camera_properties(camera_id, property_type, is_writeable, value) VALUES (" + n +
           ", 'Aperture', 1, 'f/5.6'), (" + n + ", 'ShutterSpeed', 1, '1/125'), (" + n + ", 'ISO', 1, '400');" +
           "INSERT INTO photos(id, uuid, camera_id, name, filename, location, format, width, height, is_image,"
           " is_saved, batch_num) VALUES (" +
           n + ", 'p" + n + "', " + n + ", 'IMG_" + n + ".JPG', '/tmp/IMG_" + n +
           ".JPG', 'Local Disk', 'JPEG', 6000, 4000, 1, 1, 1);";
  }
  SchemaContext(true).connection().execute((sql + "COMMIT;").c_str());
  SchemaContext(true).radio().dispatch();
}

}  // namespace

int main(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  setenv("QT_QPA_PLATFORM", display != nullptr && *display != '\0' ? "xcb" : "offscreen", 0);
  std::string home;
  appblock_t* block = ob_bench::open_app_block(home);
  {
    AppContext ctx;
    ctx.options().setDefaults();
    ctx.options().language = "en";
    ctx.options().dashboard.showPhotos = true;
    ctx.options().dashboard.showInfo = true;
    ctx.options().dashboard.showLiveview = true;
    ctx.options().dashboard.highlightWarnings = false;
    ctx.options().batchNum = 1;
    ctx.db().open();
    fill_database();
    g_jpeg[0] = make_jpeg(0);
    g_jpeg[1] = make_jpeg(1);
    gpu_set_font_folder("/usr/share/fonts/truetype/dejavu");
    static int app_argc = 1;
    static char name[] = "bench_gui_dashboard";
    static char* app_argv[] = {name, nullptr};
    // The application listens to the database: it goes before the database closes.
    auto application = std::make_unique<GUIApplication>(app_argc, app_argv);
    GUIApplication& app = *application;
    app.setTickFunction(&quiet_tick, nullptr);
    if (!app.build()) return 1;
    {
      // Made apart from the window and never shown: the frames are driven here.
      auto dashboard = std::make_unique<DashboardWidget>(nullptr);
      g_dashboard = dashboard.get();
      benchmark::Initialize(&argc, argv);
      benchmark::RunSpecifiedBenchmarks();
      benchmark::Shutdown();
      g_dashboard = nullptr;
    }
    buffer_free(g_jpeg[0]);
    buffer_free(g_jpeg[1]);
    gpu_set_font_folder(nullptr);
    app.handleQuit();
    application.reset();
    // The image thread the hidden window's widgets started.
    ctx.logic().stopWorkers();
    ctx.logic().joinWorkers();
    ctx.db().close();
  }
  ob_bench::close_app_block(block, home);
  return 0;
}

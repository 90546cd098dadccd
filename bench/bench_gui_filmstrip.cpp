// Frames of the filmstrip grid: 8 columns by 8 rows, 64 thumbnails with their
// captions and loaded textures, scrolled into the middle of a database of
// 10,000 photos, each frame drawn by the panel's draw with everything it does
// (model rows, two database reads per thumbnail, layout, texture choice, text
// measuring, path building) over
//   BM_FilmstripGrid64_Recording  the recording back end, which keeps every
//                                 fill, stroke and vertex as a GPU back end
//                                 would receive them;
//   BM_FilmstripGrid64_NullBackEnd baseline: the same frame over a back end
//                                 that draws nothing.
// Counter: frames per second. Run with QT_QPA_PLATFORM=offscreen.
//
// Figures (RelWithDebInfo -O2, offscreen, load average 13 to 17 from other
// builds, one run): 4.89 ms a frame (205 fps) over the null back end, 5.09 ms
// (196 fps, 192 draw calls) over the recording one: the frame's cost is the
// panel's own work (rows, reads, layout, text measuring and paths), the back
// end adds about 4%.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstring>
#include <memory>
#include <string>

#include "bench_app_block.h"
#include "bench_null_drawing.h"
#include "bench_photo_rows.h"
#include "bench_temp_folder.h"
#include "ob/app/app_options.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/draw/nanovg.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_photo.h"
#include "ob/gui/gpu_tracker.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_panel_filmstrip.h"
#include "ob/gui/gui_photomodel.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/texture_cache.h"

using namespace ob;

namespace {

constexpr int kPhotos = 10000;
constexpr int kColumns = 8;
constexpr float kWidth = 810;   // boxes of 90 in columns of 100
constexpr float kHeight = 720;  // eight rows of 90
constexpr int kFirstRow = 600;  // the middle of the database

void open_database() {
  const std::string path = bench_temp_folder("gui_filmstrip") + "/photos.sqlite";
  SchemaContext schema(false);
  schema.open(String(path.c_str()));
  const char* text = nullptr;
  size_t length = 0;
  db_builtin_script("db_schema.sql", &text, &length);
  schema.connection().execute(std::string(text, length).c_str());
  std::string rows =
      "BEGIN; INSERT INTO camera_models(id, make, model) VALUES (1, 'Canon', 'EOS R6');"
      "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (1, 1, 'c1', 's1');"
      "INSERT INTO camera_metadata(camera_id, name) VALUES (1, 'cam1');"
      "INSERT INTO photos(id, uuid, camera_id, name, location, format, width, height, is_image, is_saved, rating,"
      " date_added) VALUES ";
  for (int i = 1; i <= kPhotos; ++i) {
    const std::string n = std::to_string(i);
    rows += (i > 1 ? ", (" : "(") + n + ", 'u" + n + "', 1, 'IMG_" + n + ".JPG', 'Local Disk', 'JPEG', " +
            (i % 3 ? "6000, 4000" : "4000, 6000") + ", 1, 1, " + std::to_string(i % 6) + ", '" +
            std::to_string(1000000 + i) + "')";
  }
  schema.connection().execute((rows + "; COMMIT;").c_str());
  schema.radio().dispatch();
}

// The panel, its drawing state on a context, and the 64 visible photos'
// textures loaded as small pictures.
struct Scene {
  PhotoGridModel photos;
  FilmstripWidget panel{nullptr, &photos};
  gpu_t gpu;
  gpuview_t view;
  UIState ui;
  nanovg_context_t* ctx;

  explicit Scene(nanovg_context_t* drawing) : ctx(drawing) {
    bench_wait_for_photo_rows(photos);
    panel.resize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    panel.resizeScrollbar();
    panel.findChild<QScrollBar*>("scrollbarVertical")->setValue(kFirstRow);
    gpu_set_font_folder("/usr/share/fonts/truetype/dejavu");
    ob_test::texture_cache_init(gpu, ctx);
    gpuview_init(view);
    ui.m_width = kWidth;
    ui.m_height = kHeight;
    ui.m_mousePos = vec2{-100, -100};
    for (int i = kFirstRow * kColumns; i < (kFirstRow + 8) * kColumns; ++i) {
      ob_test::load_solid_texture(gpu, ctx, i + 1, 96, 64, 128);
    }
  }
  ~Scene() {
    gpuview_release_textures(view);
    gpuview_release_photos(view);
    gpu_release(gpu);
    gpu_destroy(gpu);
  }
  void frame() {
    gpuview_release_textures(view);
    gpuview_release_photos(view);
    nanovg_begin_frame(ctx, kWidth, kHeight, 1.0f);
    panel.draw(&gpu, &view, &ui);
    nanovg_end_frame(ctx);
  }
};

void run(benchmark::State& state, nanovg_context_t* ctx, ob_test::DrawRecorder* rec) {
  AppContext().options().filmstrip.layoutMode = FILMSTRIP_Grid;
  AppContext().options().filmstrip.gridColumns = kColumns;
  Scene scene(ctx);
  size_t draws = 0;
  for (auto _ : state) {
    if (rec != nullptr) {
      rec->draws.clear();
      rec->texts.clear();
    }
    scene.frame();
    if (rec != nullptr) draws = rec->draws.size();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (rec != nullptr) state.counters["draws"] = static_cast<double>(draws);
}

void BM_FilmstripGrid64_Recording(benchmark::State& state) {
  ob_test::RecordingContext rc;
  run(state, rc.ctx, &rc.rec);
}

void BM_FilmstripGrid64_NullBackEnd(benchmark::State& state) {
  nanovg_params_t p = bench_null_drawing_params(64);
  nanovg_context_t* ctx = nanovg_create_context(&p);
  run(state, ctx, nullptr);
  nanovg_delete_context(ctx);
}

BENCHMARK(BM_FilmstripGrid64_NullBackEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilmstripGrid64_Recording)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  std::string home;
  appblock_t* block = ob_bench::open_app_block(home);
  AppContext().options().setDefaults();
  open_database();
  {
    // The panel wants the application; it listens to the database, so it
    // goes before the database closes.
    static int app_argc = 1;
    static char name[] = "bench_gui_filmstrip";
    static char* app_argv[] = {name, nullptr};
    GUIApplication app(app_argc, app_argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.handleQuit();
  }
  SchemaContext(false).close();
  ob_bench::close_app_block(block, home);
  return 0;
}

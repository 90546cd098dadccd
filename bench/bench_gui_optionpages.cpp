// One step of the dashboard's brightness slider with 200 cameras and the four
// live-view panes' option pages alive: the edit writes its field and announces
// the options change, on which every page of the program refills (each
// live-view page looks its stored camera up among the 200), against one fill
// of that one page alone and one live-view page's refill, in the same run. A
// dragged slider steps many times a second: the step should stay well under a
// frame (16 ms). Run with QT_QPA_PLATFORM=offscreen; the window is built but
// not shown.
#include <benchmark/benchmark.h>

#include <QSlider>
#include <memory>
#include <string>
#include <vector>

#include "bench_app_block.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_page_liveviewoptions.h"
#include "ob/gui/gui_page_overlayoptions.h"

using namespace ob;

namespace {

constexpr int kCameras = 200;

struct Pages {
  std::unique_ptr<DashboardLVOptionsWidget> dashboard;
  std::vector<std::unique_ptr<LiveviewOptionsWidget>> liveviews;
  QSlider* slider = nullptr;
};

Pages* g_pages = nullptr;

void BM_BrightnessStep_FourLiveviewPages200Cameras(benchmark::State& state) {
  int step = 0;
  for (auto _ : state) g_pages->slider->setValue(10 + (++step & 1));
  state.counters["cameras"] = kCameras;
}

// A pane's own brightness slider: its page alone redraws its pane.
void BM_LiveviewBrightnessStep(benchmark::State& state) {
  QSlider* slider = g_pages->liveviews[0]->findChild<QSlider*>(QStringLiteral("slider_brightnessBoost"));
  int step = 0;
  for (auto _ : state) slider->setValue(10 + (++step & 1));
}

void BM_PopulateOnePage(benchmark::State& state) {
  for (auto _ : state) g_pages->dashboard->populateOptions();
}

// One live-view page's refill, which finds its stored camera among the 200.
void BM_RefillOneLiveviewPage(benchmark::State& state) {
  for (auto _ : state) g_pages->liveviews[0]->handleOptionsChanged();
}

BENCHMARK(BM_BrightnessStep_FourLiveviewPages200Cameras)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveviewBrightnessStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PopulateOnePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefillOneLiveviewPage)->Unit(benchmark::kMicrosecond);

uint32_t quiet_tick(void*, int64_t, uint8_t) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  std::string home;
  appblock_t* block = ob_bench::open_app_block(home);
  {
    AppContext ctx;
    ctx.options().setDefaults();
    ctx.options().language = "en";
    ctx.db().open();
    std::string sql = "BEGIN; INSERT INTO camera_models(id, make, model) VALUES (9001, 'Nikon', 'Z 8');";
    for (int i = 1; i <= kCameras; ++i) {
      const std::string n = std::to_string(i);
      sql += "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (" + n + ", 9001, 'key" + n +
             "', 's" + n + "');INSERT INTO camera_metadata(camera_id, name) VALUES (" + n + ", 'cam" + n + "');";
    }
    SchemaContext(true).connection().execute((sql + "COMMIT;").c_str());
    SchemaContext(true).radio().dispatch();
    // Each pane shows a camera of its own, found by its key among the 200.
    for (uint32_t i = 0; i < OPTIONS_NUM_LIVEVIEWS; ++i) {
      ctx.options().liveview[i].camera = ("key" + std::to_string(kCameras - int(i) * 10)).c_str();
    }
    static int app_argc = 1;
    static char name[] = "bench_gui_pages";
    static char* app_argv[] = {name, nullptr};
    // The application listens to the database: it goes before the database closes.
    auto application = std::make_unique<GUIApplication>(app_argc, app_argv);
    GUIApplication& app = *application;
    app.setTickFunction(&quiet_tick, nullptr);
    if (!app.build()) return 1;
    Pages pages;
    pages.dashboard = std::make_unique<DashboardLVOptionsWidget>();
    pages.slider = pages.dashboard->findChild<QSlider*>(QStringLiteral("slider_brightnessBoost"));
    for (uint32_t i = 0; i < OPTIONS_NUM_LIVEVIEWS; ++i) {
      pages.liveviews.push_back(std::make_unique<LiveviewOptionsWidget>(int(i)));
    }
    g_pages = &pages;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pages = nullptr;
    pages.liveviews.clear();
    pages.dashboard.reset();
    app.handleQuit();
    application.reset();
    ctx.db().close();
  }
  ob_bench::close_app_block(block, home);
  return 0;
}

// The program's tick with a burst of 100 new photos in a database of 10,000:
// the application built with its main window, the Photos dock raised with its
// filter bar open, and the tick's dispatch of the database notifications to
// every model and panel that listens (the table's model and filter, the bar
// hearing 100 row signals and refilling once at the tick's end, the other
// panels' models), until the events it posted have run. Beside it in the same
// run: the bar's three chooser queries and one re-filter of the panel's table
// run bare. The database write itself is not timed. The tick should stay well
// under its 30 ms interval. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "bench_app_block.h"
#include "bench_photo_burst.h"
#include "ob/app/app_options.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_photodb.h"
#include "ob/gui/gui_photofilter.h"
#include "ob/gui/gui_photofilterbar.h"

using namespace ob;

namespace {

GUIApplication* g_app = nullptr;
PhotoDBWidget* g_panel = nullptr;

// The program's tick reports no change of its own here: what the tick does
// with the burst is the dispatch.
uint32_t dispatch_tick(void*, int64_t, uint8_t) {
  SchemaContext(true).radio().dispatch();
  return 0;
}

void tick() {
  g_app->handleUpdate();
  QApplication::processEvents();
}

void BM_Burst100_PhotoPanelTick(benchmark::State& state) {
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ob_bench::burst_insert(next);
    state.ResumeTiming();
    tick();
    state.PauseTiming();
    ob_bench::burst_remove();
    tick();
    state.ResumeTiming();
  }
  state.counters["rows"] = g_panel->model()->rowCount();
}

void BM_BareQueriesAndOneRefilter(benchmark::State& state) {
  for (auto _ : state) {
    ob_bench::burst_chooser_queries();
    g_panel->model()->setFilterSessionNum(-1);
    QApplication::processEvents();
  }
  state.counters["rows"] = g_panel->model()->rowCount();
}

BENCHMARK(BM_Burst100_PhotoPanelTick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQueriesAndOneRefilter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  std::string home;
  appblock_t* block = ob_bench::open_app_block(home);
  int code = 0;
  {
    AppContext ctx;
    ctx.options().setDefaults();
    ctx.options().language = "en";
    ctx.options().photodb.showFilters = true;
    ctx.db().open();
    ob_bench::burst_fill(9001);
    static int app_argc = 1;
    static char name[] = "bench_gui_photopanel";
    static char* app_argv[] = {name, nullptr};
    // The application listens to the database: it goes before the database closes.
    auto application = std::make_unique<GUIApplication>(app_argc, app_argv);
    g_app = application.get();
    g_app->setTickFunction(&dispatch_tick, nullptr);
    if (g_app->build()) {
      MainWindow* window = g_app->mainWindow();
      window->show();
      window->findDock(QStringLiteral("Photos"))->raiseDock();
      g_panel = window->findChild<PhotoDBWidget*>();
      QApplication::processEvents();
      if (g_panel != nullptr && g_panel->isVisible() && g_panel->filterBar()->isVisible()) {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
      } else {
        fprintf(stderr, "the photo table or its filter bar is not shown\n");
        code = 1;
      }
    } else {
      code = 1;
    }
    g_panel = nullptr;
    g_app->handleQuit();
    application.reset();
    g_app = nullptr;
    ctx.db().close();
  }
  ob_bench::close_app_block(block, home);
  return code;
}

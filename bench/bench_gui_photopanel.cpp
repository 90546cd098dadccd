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
#include "ob/app/app_options.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_application.h"
#include "ob/gui/gui_dockwidget.h"
#include "ob/gui/gui_mainwindow.h"
#include "ob/gui/gui_panel_photodb.h"
#include "ob/gui/gui_photofilter.h"
#include "ob/gui/gui_photofilterbar.h"

using namespace ob;

namespace {

constexpr int kPhotos = 10000;
constexpr int kBurst = 100;

GUIApplication* g_app = nullptr;
PhotoDBWidget* g_panel = nullptr;

void sql(const std::string& text) { SchemaContext(true).connection().execute(text.c_str()); }

void fill_database() {
  std::string rows = "BEGIN; INSERT INTO camera_models(id, make, model) VALUES (9001, 'Canon', 'EOS R6');";
  for (int c = 1; c <= 40; ++c) {
    const std::string id = std::to_string(c);
    rows += "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (" + id + ", 9001, 'c" + id +
            "', 's" + id + "'); INSERT INTO camera_metadata(camera_id, name, group_name) VALUES (" + id + ", 'cam" +
            id + "', 'group" + std::to_string(c % 4) + "');";
  }
  rows += "INSERT INTO photos(uuid, camera_id, name, location, format, session_name, session_num) VALUES ";
  for (int i = 1; i <= kPhotos; ++i) {
    rows += (i > 1 ? ", " : "") + ("('u" + std::to_string(i) + "', " + std::to_string(i % 40 + 1) + ", 'IMG_" +
                                   std::to_string(i) + ".JPG', 'Local Disk', 'JPEG', 'session" +
                                   std::to_string(i % 50) + "', " + std::to_string(i % 7) + ")");
  }
  sql(rows + "; COMMIT;");
  SchemaContext(true).radio().dispatch();
}

void insert_burst(int& next) {
  std::string rows = "BEGIN; INSERT INTO photos(uuid, camera_id, name, location, format, session_name) VALUES ";
  for (int i = 0; i < kBurst; ++i, ++next)
    rows += (i ? ", " : "") + ("('n" + std::to_string(next) + "', 1, 'NEW.JPG', 'Camera', 'Raw', 'session" +
                               std::to_string(next % 60) + "')");
  sql(rows + "; COMMIT;");
}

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
    insert_burst(next);
    state.ResumeTiming();
    tick();
    state.PauseTiming();
    sql("DELETE FROM photos WHERE uuid LIKE 'n%'");
    tick();
    state.ResumeTiming();
  }
  state.counters["rows"] = g_panel->model()->rowCount();
}

void BM_BareQueriesAndOneRefilter(benchmark::State& state) {
  for (auto _ : state) {
    SchemaContext schema(true);
    for (const char* query :
         {PhotoFilterBar::kCameraQuery, PhotoFilterBar::kGroupQuery, PhotoFilterBar::kSessionNameQuery}) {
      DbStatement statement(schema.connection(), String(query));
      DbOperation op = statement.operation();
      for (;;) {
        const Result<DbOperation::State> step = op.step();
        if (!step.isValid() || step.value() != DbOperation::Row) break;
        benchmark::DoNotOptimize(op.columnString(0));
      }
    }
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
    fill_database();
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

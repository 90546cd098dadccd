// A burst of 100 photos inserted in one transaction into a table of 10,000
// photos, with the photo model, the photo table's filter proxy, a shown table
// view and the filter bar: the tick's dispatch of the notifications, the 100
// row signals the bar hears, and its refill at the tick's end, until the view
// has repainted. Beside it in the same run: the same dispatch with the three
// chooser queries and one re-filter run bare (the baseline), and the bar
// refilled once per row signal (what a refill per row would cost). The
// database write itself is not timed. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <QToolButton>
#include <memory>
#include <string>

#include "bench_app_block.h"
#include "bench_photo_burst.h"
#include "bench_photo_rows.h"
#include "bench_temp_folder.h"
#include "ob/app/app_options.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_photofilter.h"
#include "ob/gui/gui_photofilterbar.h"
#include "ob/gui/gui_photomodel.h"

using namespace ob;

namespace {

void open_database() {
  const std::string path = bench_temp_folder("gui_filterbar") + "/photos.sqlite";
  SchemaContext schema(false);
  schema.open(String(path.c_str()));
  const char* text = nullptr;
  size_t length = 0;
  db_builtin_script("db_schema.sql", &text, &length);
  schema.connection().execute(std::string(text, length).c_str());
  ob_bench::burst_fill(1);
}

void remove_burst() {
  ob_bench::burst_remove();
  SchemaContext(true).radio().dispatch();
}

// The photo table as the panel shows it: filtered (hidden photos off), in a
// shown view, with the bar open.
struct Table {
  PhotoGridModel model;
  FilteredPhotoModel proxy{&model};
  QTableView view;
  QToolButton toggle;
  std::unique_ptr<PhotoFilterBar> bar;
  explicit Table(bool withBar) {
    bench_wait_for_photo_rows(model);
    proxy.showHidden(false);
    view.setModel(&proxy);
    view.resize(1200, 800);
    view.show();
    if (withBar) {
      toggle.setCheckable(true);
      toggle.setChecked(true);
      bar = std::make_unique<PhotoFilterBar>(&proxy, &toggle, nullptr);
      bar->populateFilters();
      bar->show();
    }
    QApplication::processEvents();
  }
};

// What the tick does with the burst: the dispatch (the photo model takes the
// rows) and, per row, the signal the bar follows; then the tick's end.
template <class PerRow, class AtEnd>
void burst(benchmark::State& state, Table& table, PerRow perRow, AtEnd atEnd) {
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ob_bench::burst_insert(next);
    state.ResumeTiming();
    SchemaContext(true).radio().dispatch();
    for (int i = 0; i < ob_bench::kBurst; ++i) perRow(table);
    atEnd(table);
    QApplication::processEvents();
    state.PauseTiming();
    remove_burst();
    state.ResumeTiming();
  }
  state.counters["rows"] = table.proxy.rowCount();
}

void BM_Burst100_BareQueriesAndOneRefilter(benchmark::State& state) {
  Table table(false);
  burst(
      state, table, [](Table&) {},
      [](Table& t) {
        ob_bench::burst_chooser_queries();
        t.proxy.setFilterSessionNum(-1);
      });
}

void BM_Burst100_FilterBarOncePerTick(benchmark::State& state) {
  Table table(true);
  burst(
      state, table, [](Table& t) { t.bar->scheduleRefill(); }, [](Table& t) { t.bar->refillIfDue(); });
}

void BM_Burst100_FilterBarPerRow(benchmark::State& state) {
  Table table(true);
  burst(
      state, table, [](Table& t) { t.bar->populateFilters(); }, [](Table&) {});
}

BENCHMARK(BM_Burst100_BareQueriesAndOneRefilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Burst100_FilterBarOncePerTick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Burst100_FilterBarPerRow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  std::string home;
  appblock_t* block = ob_bench::open_app_block(home);
  AppContext().options().setDefaults();
  open_database();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SchemaContext(false).close();
  ob_bench::close_app_block(block, home);
  return 0;
}

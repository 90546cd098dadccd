// The photo table at 10,000 photos of 20 cameras in two groups, as the Photos
// panel shows it (the photo model, its filter proxy sorted by the Added column,
// a visible QTableView, offscreen): opening it, its Refresh, setting a camera
// group filter, and a burst of 200 photo updates with that filter on, each
// until the view has repainted. Opening and Refresh read the rows on the
// model's worker thread: their time is the wall time until the rows are in
// and painted, and two counters tell what froze the window, the GUI thread's
// CPU time (gui_ms) and its longest single turn of the event loop
// (longest_turn_ms). The floor, in the same run: the same rows read by the
// same joined query through SQLite's own API, on a connection of its own,
// into a plain vector (all rows for opening and Refresh, the group's ids for
// the filter, the 200 changed rows for the burst). The database writes are
// not timed. Run with QT_QPA_PLATFORM=offscreen.
//
// Figures (RelWithDebInfo, taskset -c 2,3, load average 39 to 44, three runs,
// each against the build before in the same minutes). A landing's turn was the
// proxy's filter and sort of 10,000 rows (two thirds of it) and the view's
// reset and repaint (the rest); the sort was memory-bound: per comparison two
// row-map lookups, two rows and two texts on the heap. With the rows kept by
// table row and the sorted column's short texts copied beside them (the
// filter reading the cells in place): Refresh longest turn 11-17 ms (gui_ms
// 13-15) against 22-38 ms (17-27); Open longest turn 7-15 ms against 9-16 ms
// (gui_ms 14-15 against 14-24); the group filter 11-12 ms (10 ms CPU) against
// 13-21 ms (12-16 ms CPU); the burst of 200 updates 5.5-6.5 ms against
// 5.5-5.7 ms; the bare reads 14-17 ms (all rows), 3.2-3.4 ms (a group's ids).
// What is left (perf, GUI thread): of a Refresh's turns the landing 61 % (the
// sort 36 %, two thirds of it taking the text copies of rows just swapped in,
// a miss on each row; the filter 13 %) and the repaint 34 %. Of a group
// filter's turn, Qt's header dropping the 5,000 sections that leave 33 %
// (QHeaderView::isSectionHidden over them, in endRemoveRows), the repaint 27
// %, the sort of the 5,000 rows let in 7 % and the filter 5 %.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench_gui_main.h"
#include "bench_photo_rows.h"
#include "bench_temp_folder.h"
#include "ob/core/core_context.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_photofilter.h"
#include "ob/gui/gui_photomodel.h"
#include "ob/gui/gui_tablepanel.h"

using namespace ob;

namespace {

constexpr int kPhotos = 10000;
constexpr int kCameras = 20;
constexpr int kChanged = 200;

std::string g_path;

void sql(const std::string& text) { SchemaContext(true).connection().execute(text.c_str()); }

void open_database() {
  if (!g_path.empty()) return;
  g_path = bench_temp_folder("phototable") + "/photos.sqlite";
  SchemaContext schema(false);
  schema.open(String(g_path.c_str()));
  const char* text = nullptr;
  size_t length = 0;
  db_builtin_script("db_schema.sql", &text, &length);
  schema.connection().execute(std::string(text, length).c_str());
  std::string setup = "BEGIN; INSERT INTO camera_models(id, make, model) VALUES (1, 'Maker', 'M1');";
  for (int c = 1; c <= kCameras; ++c) {
    const std::string n = std::to_string(c);
    setup += "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (" + n + ", 1, 'c" + n + "', 's" +
             n + "');";
    setup += "INSERT INTO camera_metadata(camera_id, name, group_name) VALUES (" + n + ", 'cam" + n + "', '" +
             (c % 2 ? "A" : "B") + "');";
  }
  setup += "INSERT INTO photos(uuid, camera_id, name, location, format, session_name, session_num, batch_num, "
           "date_captured, date_added, width, height, num_bytes, aperture, shutter_speed, iso, focal_length) VALUES ";
  for (int i = 1; i <= kPhotos; ++i) {
    const std::string n = std::to_string(i);
    setup += std::string(i > 1 ? ", " : "") + "('u" + n + "', " + std::to_string(1 + i % kCameras) + ", 'IMG_" + n +
             ".JPG', 'Local Disk', 'JPEG', 'studio', 3, " + std::to_string(i / 100) +
             ", '2026-01-02 03:04:05', datetime('2026-01-01', '+" + n +
             " seconds'), 6000, 4000, 5000000, 'f/5.6', '1/125', '200', '50mm')";
  }
  sql(setup + "; COMMIT;");
  schema.radio().dispatch();
}

// The panel's view: the filter that is on at the start (hidden photos off),
// sorted by the Added column, visible and painted.
struct Panel {
  PhotoGridModel model;
  FilteredPhotoModel proxy{&model};
  QTableView table;
  // The rows in unless asked not to wait (opening waits in its own timing).
  explicit Panel(bool wait = true) {
    proxy.showHidden(false);
    table_panel_setup(&table, &proxy, PhotoGridModel::Added);
    table.resize(1200, 800);
    table.show();
    QApplication::processEvents();
    if (wait) bench_wait_for_photo_rows(model);
  }
};

void report_gui_work(benchmark::State& state, const BenchGuiWork& work) {
  state.counters["gui_ms"] = benchmark::Counter(work.cpuMs, benchmark::Counter::kAvgIterations);
  state.counters["longest_turn_ms"] = work.longestMs;
}

void BM_PhotoTable_Open(benchmark::State& state) {
  open_database();
  BenchGuiWork work;
  for (auto _ : state) {
    const double before = bench_thread_cpu_ms();
    auto panel = std::make_unique<Panel>(false);
    const double built = bench_thread_cpu_ms() - before;
    work.cpuMs += built;
    work.longestMs = std::max(work.longestMs, built);
    bench_wait_for_photo_rows(panel->model, &work);
    benchmark::DoNotOptimize(panel->proxy.rowCount());
    state.PauseTiming();
    panel.reset();
    state.ResumeTiming();
  }
  report_gui_work(state, work);
}

void BM_PhotoTable_Refresh(benchmark::State& state) {
  open_database();
  Panel panel;
  BenchGuiWork work;
  for (auto _ : state) {
    const double before = bench_thread_cpu_ms();
    panel.model.resetRows();
    work.cpuMs += bench_thread_cpu_ms() - before;
    bench_wait_for_photo_rows(panel.model, &work);
  }
  report_gui_work(state, work);
  state.counters["rows"] = panel.proxy.rowCount();
}

// What of a landing is the proxy's: its full sort of the rows by the Added
// column, the order turned each time.
void BM_PhotoTable_ProxySort(benchmark::State& state) {
  open_database();
  Panel panel;
  int round = 0;
  for (auto _ : state) {
    panel.proxy.sort(PhotoGridModel::Added, ++round % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    QApplication::processEvents();
  }
  state.counters["rows"] = panel.proxy.rowCount();
}

void BM_PhotoTable_SetGroupFilter(benchmark::State& state) {
  open_database();
  Panel panel;
  int round = 0;
  for (auto _ : state) {
    panel.proxy.setFilterGroup(++round % 2 ? "A" : "B");
    QApplication::processEvents();
  }
  state.counters["rows"] = panel.proxy.rowCount();
}

void BM_PhotoTable_Burst200(benchmark::State& state) {
  open_database();
  Panel panel;
  panel.proxy.setFilterGroup("A");
  QApplication::processEvents();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sql("UPDATE photos SET rating = " + std::to_string(++round % 6) + " WHERE id <= " + std::to_string(kChanged));
    state.ResumeTiming();
    SchemaContext(true).radio().dispatch();
    QApplication::processEvents();
  }
  state.counters["rows"] = panel.proxy.rowCount();
}

// The floor: one connection of its own and the row query read into plain rows.
struct RawRow {
  int64_t id = 0;
  std::vector<std::string> cells;
};

constexpr const char* kRowColumns =
    "SELECT p.id, p.location, p.name, p.computed_name, cm.name, n.name, p.batch_num, p.session_num, p.session_name,"
    " p.width || 'x' || p.height, p.format, p.aperture, p.shutter_speed, p.iso, p.focal_length, p.num_bytes,"
    " p.date_captured, p.date_added, p.barcode_info, p.backup_status, p.rating, p.is_hidden, p.is_image,"
    " p.is_saved, cm.group_name FROM photos p LEFT JOIN camera_metadata cm ON p.camera_id = cm.camera_id"
    " LEFT JOIN nodes n ON p.node_id = n.id";

struct RawDb {
  sqlite3* db = nullptr;
  RawDb() { sqlite3_open_v2(g_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr); }
  ~RawDb() { sqlite3_close(db); }
  std::vector<RawRow> read(const std::string& query) const {
    std::vector<RawRow> rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr) != SQLITE_OK) return rows;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
      RawRow row;
      row.id = sqlite3_column_int64(st, 0);
      row.cells.reserve(static_cast<size_t>(columns));
      for (int c = 1; c < columns; ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        row.cells.emplace_back(text ? text : "");
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return rows;
  }
};

void BM_Sqlite_ReadAllRows(benchmark::State& state) {
  open_database();
  RawDb raw;
  for (auto _ : state) benchmark::DoNotOptimize(raw.read(kRowColumns));
  state.counters["rows"] = static_cast<double>(raw.read(kRowColumns).size());
}

void BM_Sqlite_ReadGroupIds(benchmark::State& state) {
  open_database();
  RawDb raw;
  int round = 0;
  const std::string query[2] = {
      "SELECT p.id FROM photos p JOIN camera_metadata cm ON p.camera_id = cm.camera_id"
      " WHERE p.is_hidden = 0 AND cm.group_name = 'A'",
      "SELECT p.id FROM photos p JOIN camera_metadata cm ON p.camera_id = cm.camera_id"
      " WHERE p.is_hidden = 0 AND cm.group_name = 'B'"};
  for (auto _ : state) benchmark::DoNotOptimize(raw.read(query[++round % 2]));
}

void BM_Sqlite_Read200Rows(benchmark::State& state) {
  open_database();
  RawDb raw;
  const std::string query = std::string(kRowColumns) + " WHERE p.id <= " + std::to_string(kChanged);
  for (auto _ : state) benchmark::DoNotOptimize(raw.read(query));
}

BENCHMARK(BM_PhotoTable_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoTable_Refresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqlite_ReadAllRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoTable_ProxySort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoTable_SetGroupFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqlite_ReadGroupIds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoTable_Burst200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sqlite_Read200Rows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_gui_main(argc, argv); }

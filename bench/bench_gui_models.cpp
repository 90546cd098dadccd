// A change of 200 photo rows in one transaction (200 updates; 200 inserts) on a
// table of 10,000 photos, from the GUI thread's dispatch of the notifications
// through PhotoGridModel, FilteredPhotoModel and a QTableView (offscreen) until
// the view has repainted, against a QStandardItemModel fed the same 200 rows
// through the same proxy and view, in the same run. The database write itself
// is not timed. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTableView>
#include <memory>
#include <string>

#include "bench_gui_main.h"
#include "bench_photo_rows.h"
#include "bench_temp_folder.h"
#include "ob/core/core_context.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_photofilter.h"
#include "ob/gui/gui_photomodel.h"

using namespace ob;

namespace {

constexpr int kPhotos = 10000;
constexpr int kChanged = 200;
constexpr int kColumns = 23;

void sql(const std::string& text) { SchemaContext(true).connection().execute(text.c_str()); }

// The database of 10,000 photos, opened once on the main thread.
void open_database() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::string path = bench_temp_folder("gui") + "/models.sqlite";
  SchemaContext schema(false);
  schema.open(String(path.c_str()));
  const char* text = nullptr;
  size_t length = 0;
  db_builtin_script("db_schema.sql", &text, &length);
  schema.connection().execute(std::string(text, length).c_str());
  std::string insert = "BEGIN; INSERT INTO photos(uuid, name, location, rating) VALUES ";
  for (int i = 1; i <= kPhotos; ++i) {
    insert += (i > 1 ? ", " : "") + ("('u" + std::to_string(i) + "', 'IMG_" + std::to_string(i) + ".JPG', 'Local Disk', 0)");
  }
  sql(insert + "; COMMIT;");
  schema.radio().dispatch();
}

// The view as a photo panel shows it: through a filter that is on, visible.
struct View {
  FilteredPhotoModel proxy;
  QTableView table;
  explicit View(QAbstractItemModel* source) : proxy(source) {
    proxy.showHidden(false);
    table.setModel(&proxy);
    table.resize(1200, 800);
    table.show();
    QApplication::processEvents();
  }
};

void BM_PhotoModel_Update200(benchmark::State& state) {
  open_database();
  PhotoGridModel model;
  bench_wait_for_photo_rows(model);
  View view(&model);
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sql("UPDATE photos SET rating = " + std::to_string(++round % 6) + " WHERE id <= " + std::to_string(kChanged));
    state.ResumeTiming();
    SchemaContext(true).radio().dispatch();
    QApplication::processEvents();
  }
  state.counters["rows"] = view.proxy.rowCount();
}

void BM_PhotoModel_Insert200(benchmark::State& state) {
  open_database();
  PhotoGridModel model;
  bench_wait_for_photo_rows(model);
  View view(&model);
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string insert = "BEGIN; INSERT INTO photos(uuid, name, location) VALUES ";
    for (int i = 0; i < kChanged; ++i, ++next) {
      insert += (i ? ", " : "") + ("('n" + std::to_string(next) + "', 'NEW.JPG', 'Camera')");
    }
    sql(insert + "; COMMIT;");
    state.ResumeTiming();
    SchemaContext(true).radio().dispatch();
    QApplication::processEvents();
  }
  sql("DELETE FROM photos WHERE uuid LIKE 'n%'");
  SchemaContext(true).radio().dispatch();
}

// The baseline: the same table held in Qt's own item model.
std::unique_ptr<QStandardItemModel> standard_model() {
  auto model = std::make_unique<QStandardItemModel>(kPhotos, kColumns);
  for (int r = 0; r < kPhotos; ++r) {
    model->setItem(r, 0, new QStandardItem("Local Disk"));
    model->setItem(r, 1, new QStandardItem("IMG_" + QString::number(r + 1) + ".JPG"));
    model->setItem(r, 19, new QStandardItem(QString()));
  }
  return model;
}

void BM_StandardModel_Update200(benchmark::State& state) {
  auto model = standard_model();
  View view(model.get());
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int r = 0; r < kChanged; ++r) model->item(r, 19)->setData(round % 6, Qt::DisplayRole);
    QApplication::processEvents();
  }
}

void BM_StandardModel_Insert200(benchmark::State& state) {
  auto model = standard_model();
  View view(model.get());
  for (auto _ : state) {
    for (int i = 0; i < kChanged; ++i) {
      QList<QStandardItem*> row;
      row << new QStandardItem("Camera") << new QStandardItem("NEW.JPG");
      model->appendRow(row);
    }
    QApplication::processEvents();
    state.PauseTiming();
    model->setRowCount(kPhotos);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_PhotoModel_Update200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandardModel_Update200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoModel_Insert200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandardModel_Insert200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_gui_main(argc, argv); }

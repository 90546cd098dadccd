#pragma once
// The photo table the photo-panel benchmarks share: 10,000 photos of 40
// cameras in four groups and fifty sessions written into the open database,
// bursts of 100 new photos in one transaction, their removal, and the filter
// bar's three chooser queries run bare.
#include <benchmark/benchmark.h>

#include <string>

#include "ob/db/db_operation.h"
#include "ob/db/db_statement.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gui_photofilterbar.h"

namespace ob_bench {

constexpr int kBurstPhotos = 10000;
constexpr int kBurst = 100;

inline void burst_sql(const std::string& text) { ob::SchemaContext(true).connection().execute(text.c_str()); }

// The cameras use camera model `modelId` (a Canon EOS R6, added here); the
// notifications are dispatched once the rows are in.
inline void burst_fill(int modelId) {
  const std::string model = std::to_string(modelId);
  std::string rows = "BEGIN; INSERT INTO camera_models(id, make, model) VALUES (" + model + ", 'Canon', 'EOS R6');";
  for (int c = 1; c <= 40; ++c) {
    const std::string id = std::to_string(c);
    rows += "INSERT INTO cameras(id, camera_model_id, uuid, serial_number) VALUES (" + id + ", " + model + ", 'c" +
            id + "', 's" + id + "'); INSERT INTO camera_metadata(camera_id, name, group_name) VALUES (" + id +
            ", 'cam" + id + "', 'group" + std::to_string(c % 4) + "');";
  }
  rows += "INSERT INTO photos(uuid, camera_id, name, location, format, session_name, session_num) VALUES ";
  for (int i = 1; i <= kBurstPhotos; ++i) {
    rows += (i > 1 ? ", " : "") + ("('u" + std::to_string(i) + "', " + std::to_string(i % 40 + 1) + ", 'IMG_" +
                                   std::to_string(i) + ".JPG', 'Local Disk', 'JPEG', 'session" +
                                   std::to_string(i % 50) + "', " + std::to_string(i % 7) + ")");
  }
  burst_sql(rows + "; COMMIT;");
  ob::SchemaContext(true).radio().dispatch();
}

// kBurst new photos of camera 1, uuids "n<next>" on; not dispatched.
inline void burst_insert(int& next) {
  std::string rows = "BEGIN; INSERT INTO photos(uuid, camera_id, name, location, format, session_name) VALUES ";
  for (int i = 0; i < kBurst; ++i, ++next)
    rows += (i ? ", " : "") + ("('n" + std::to_string(next) + "', 1, 'NEW.JPG', 'Camera', 'Raw', 'session" +
                               std::to_string(next % 60) + "')");
  burst_sql(rows + "; COMMIT;");
}

// Every burst photo gone; not dispatched.
inline void burst_remove() { burst_sql("DELETE FROM photos WHERE uuid LIKE 'n%'"); }

// The filter bar's camera, group and session queries, every row read.
inline void burst_chooser_queries() {
  ob::SchemaContext schema(true);
  for (const char* query :
       {ob::PhotoFilterBar::kCameraQuery, ob::PhotoFilterBar::kGroupQuery, ob::PhotoFilterBar::kSessionNameQuery}) {
    ob::DbStatement statement(schema.connection(), String(query));
    ob::DbOperation op = statement.operation();
    for (;;) {
      const ob::Result<ob::DbOperation::State> step = op.step();
      if (!step.isValid() || step.value() != ob::DbOperation::Row) break;
      benchmark::DoNotOptimize(op.columnString(0));
    }
  }
}

}  // namespace ob_bench

// Photo-row upserts through the schema context (with change notification to a
// listener on the main thread's radio) against the same SQL through the raw
// SQLite C API, in the same run, on two files of the same temporary folder.
//   BM_UpsertPhoto/1      one transaction per row     baseline BM_RawUpsertPhoto/1
//   BM_UpsertPhoto/100    100 rows per transaction    baseline BM_RawUpsertPhoto/100
// Aim: at least 0.8 times the baseline's rows per second.
//
// Photo reads on a table of 10^5 and 10^6 rows (one file per size, filled once
// in one transaction and shared by both sides):
//   BM_FindAllPhotoIds/N  every id of the table      baseline BM_RawFindAllPhotoIds/N
//   BM_GetPhoto/N         one whole row by id        baseline BM_RawGetPhoto/N
// The baselines run the same SQL text through the C API and copy the same
// values out (ids into a vector; a row's texts into std::string fields).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench_temp_folder.h"
#include "ob/core/core_context.h"
#include "ob/db/db_radio.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"

using namespace ob;

namespace {

std::string temp_folder() { return bench_temp_folder("db"); }

const char* schema_sql() {
  const char* text = nullptr;
  size_t length = 0;
  db_builtin_script("db_schema.sql", &text, &length);
  return text;
}

PhotoRecord sample_photo() {
  PhotoRecord r;
  r.owner = "Canon|EOS R5|012345678901";
  r.camera_id = CameraId(1);
  r.node_id = NodeId(1);
  r.location = PHOTOLOCATION_LocalDisk;
  r.name = "QNP_0001.CR3";
  r.original_name = "IMG_0001.CR3";
  r.original_path = "/DCIM/100CANON/IMG_0001.CR3";
  r.computed_name = "QNP_0001";
  r.session_name = "Session 1";
  r.date_captured = "2024-05-01 10:00:00";
  r.origin = "Shoot";
  r.hash = "5f2b9c1d";
  r.extension = "CR3";
  r.aperture = "f/8";
  r.shutter_speed = "1/250";
  r.iso = "100";
  r.focal_length = "50mm";
  r.persistent_id = "0x00010001";
  r.filename = "/home/user/Pictures/QNP_0001.CR3";
  r.format = IMAGEFORMAT_Raw;
  r.width = 8192;
  r.height = 5464;
  r.num_bytes = 45000000;
  r.batch_num = 1;
  r.sequence_num = 1;
  r.session_num = 1;
  return r;
}

class CountingListener : public DbListener {
 public:
  void onInsert(uint32_t, const std::vector<int64_t>& rows) override { heard += rows.size(); }
  void onUpdate(uint32_t, const std::vector<int64_t>& rows) override { heard += rows.size(); }
  void onDelete(uint32_t, const std::vector<int64_t>&) override {}
  size_t heard = 0;
};

int g_run = 0;

// The SQL text that the schema context prepares for the upsert, taken from the
// statement itself so that the baseline runs exactly the same SQL.
const std::string& upsert_sql() {
  static std::string sql;
  if (!sql.empty()) return sql;
  context_attach();
  {
    const std::string path = temp_folder() + "/sql.sqlite";
    SchemaContext schema(false);
    schema.open(String(path.c_str()));
    schema.connection().execute(schema_sql());
    PhotoRecord record = sample_photo();
    record.uuid = "first";
    DbTransaction tr = schema.beginTransaction();
    schema.insertPhoto(tr, record);
    tr.commit();
    sqlite3* db = schema.connection().sqldb();
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st != nullptr; st = sqlite3_next_stmt(db, st)) {
      if (std::strstr(sqlite3_sql(st), "INSERT INTO photos") != nullptr) sql = sqlite3_sql(st);
    }
    schema.close();
  }
  context_detach();
  return sql;
}

// Everything that holds core memory (the schema context, the photo record and
// its strings) lives in here, so it is all freed before the caller detaches and
// the detach's leak report stays empty.
void upsert_photos(benchmark::State& state) {
  const int per_transaction = static_cast<int>(state.range(0));
  const std::string path = temp_folder() + "/ob_" + std::to_string(++g_run) + ".sqlite";
  SchemaContext schema(false);
  schema.open(String(path.c_str()));
  schema.connection().execute(schema_sql());
  CountingListener listener;
  schema.radio().addListener(&listener, TABLEID_photos);

  PhotoRecord record = sample_photo();
  int64_t n = 0;
  for (auto _ : state) {
    DbTransaction tr = schema.beginTransaction();
    for (int i = 0; i < per_transaction; ++i) {
      string_printf(record.uuid, "photo-%lld", static_cast<long long>(n++));
      schema.insertPhoto(tr, record);
    }
    tr.commit();
    if (n % 100 == 0) schema.radio().dispatch();  // as the main thread's tick does
  }
  schema.radio().dispatch();
  state.SetItemsProcessed(n);
  if (listener.heard != static_cast<size_t>(n)) state.SkipWithError("notification lost rows");
  schema.radio().removeListener(&listener);
  schema.close();
}

void BM_UpsertPhoto(benchmark::State& state) {
  context_attach();
  upsert_photos(state);
  context_detach();
}

void BM_RawUpsertPhoto(benchmark::State& state) {
  const std::string& sql = upsert_sql();
  if (sql.empty()) {
    state.SkipWithError("no upsert statement found");
    return;
  }
  const int per_transaction = static_cast<int>(state.range(0));
  const std::string path = temp_folder() + "/raw_" + std::to_string(++g_run) + ".sqlite";
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  sqlite3_busy_timeout(db, 5000);
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL;PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
  sqlite3_exec(db, schema_sql(), nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size() + 1), &st, nullptr);

  // The same values as sample_photo().
  const char* texts[] = {nullptr, "Canon|EOS R5|012345678901", nullptr, nullptr, "Local Disk", "QNP_0001.CR3",
                         "IMG_0001.CR3", "/DCIM/100CANON/IMG_0001.CR3", "QNP_0001", "Session 1",
                         "2024-05-01 10:00:00", "Shoot", "5f2b9c1d", "", "", "CR3", "f/8", "1/250", "100", "50mm",
                         "0x00010001", "/home/user/Pictures/QNP_0001.CR3"};
  char uuid[64];
  int64_t n = 0;
  for (auto _ : state) {
    sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    for (int i = 0; i < per_transaction; ++i) {
      const int length = snprintf(uuid, sizeof(uuid), "photo-%lld", static_cast<long long>(n++));
      sqlite3_bind_text(st, 1, uuid, length, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 2, texts[1], -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(st, 3, 1);
      sqlite3_bind_int64(st, 4, 1);
      for (int p = 5; p <= 22; ++p) sqlite3_bind_text(st, p, texts[p - 1], -1, SQLITE_TRANSIENT);
      for (int p = 23; p <= 26; ++p) sqlite3_bind_double(st, p, 0.0);
      sqlite3_bind_text(st, 27, "Raw", -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 28, "None", -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 29, "None", -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(st, 30, 0);
      sqlite3_bind_int64(st, 31, 8192);
      sqlite3_bind_int64(st, 32, 5464);
      sqlite3_bind_int64(st, 33, 45000000);
      sqlite3_bind_int64(st, 34, 1);
      sqlite3_bind_int64(st, 35, 0);
      sqlite3_bind_int64(st, 36, 0);
      sqlite3_bind_int64(st, 37, 0);
      sqlite3_bind_int64(st, 38, 1);
      sqlite3_bind_int64(st, 39, 1);
      sqlite3_bind_int64(st, 40, 1);
      sqlite3_bind_int64(st, 41, 0);
      int64_t id = -1;
      while (sqlite3_step(st) == SQLITE_ROW) id = sqlite3_column_int64(st, 0);
      benchmark::DoNotOptimize(id);
      sqlite3_reset(st);
      sqlite3_clear_bindings(st);
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  }
  state.SetItemsProcessed(n);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

// --- reads ------------------------------------------------------------------------

// The file of n photo rows, made on first use: one INSERT ... SELECT over a
// counter in one transaction, which fills 10^6 rows in seconds.
const std::string& filled_db(int64_t n) {
  static std::map<int64_t, std::string> files;
  std::string& path = files[n];
  if (!path.empty()) return path;
  path = temp_folder() + "/read_" + std::to_string(n) + ".sqlite";
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL;PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
  sqlite3_exec(db, schema_sql(), nullptr, nullptr, nullptr);
  const std::string fill =
      "BEGIN IMMEDIATE;\n"
      "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " + std::to_string(n) + ")\n"
      "INSERT INTO photos (uuid, owner, camera_id, node_id, location, name, original_name, original_path,\n"
      "    computed_name, session_name, date_captured, origin, hash, barcode_info, barcode_format, extension,\n"
      "    aperture, shutter_speed, iso, focal_length, persistent_id, filename, barcode_location_left,\n"
      "    barcode_location_top, barcode_location_right, barcode_location_bottom, format, orientation,\n"
      "    backup_status, storage_id, width, height, num_bytes, is_image, is_hidden, is_scanned, is_saved,\n"
      "    batch_num, sequence_num, session_num, rating)\n"
      "SELECT printf('photo-%08d', x), 'Canon|EOS R5|012345678901', 1 + x % 8, 1, 'Local Disk',\n"
      "    printf('QNP_%07d.CR3', x), printf('IMG_%04d.CR3', x % 10000),\n"
      "    printf('/DCIM/100CANON/IMG_%04d.CR3', x % 10000), printf('QNP_%07d', x), 'Session 1',\n"
      "    '2024-05-01 10:00:00', 'Shoot', printf('%016x', x * 2654435761), '', '', 'CR3', 'f/8', '1/250',\n"
      "    '100', '50mm', printf('0x%08x', x), printf('/home/user/Pictures/QNP_%07d.CR3', x),\n"
      "    0.0, 0.0, 0.0, 0.0, 'Raw', 'None', 'None', 65537, 8192, 5464, 45000000, 1, 0, 0, 1,\n"
      "    x / 100, x % 100, 1, 0\n"
      "FROM n;\n"
      "COMMIT;";
  char* error = nullptr;
  if (sqlite3_exec(db, fill.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    fprintf(stderr, "filling %s failed: %s\n", path.c_str(), error != nullptr ? error : "?");
    sqlite3_free(error);
  }
  sqlite3_close(db);
  return path;
}

// The SQL text of the schema context's statement that contains the marker, as
// the context prepared it on its connection.
std::string prepared_sql(SchemaContext& schema, const char* marker) {
  sqlite3* db = schema.connection().sqldb();
  for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st != nullptr; st = sqlite3_next_stmt(db, st)) {
    if (std::strstr(sqlite3_sql(st), marker) != nullptr) return sqlite3_sql(st);
  }
  return std::string();
}

// Pseudo-random ids over 1 .. n, the same sequence for both sides.
struct IdWalk {
  explicit IdWalk(int64_t n) : count(static_cast<uint64_t>(n)) {}
  int64_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int64_t>((state >> 33) % count) + 1;
  }
  uint64_t count;
  uint64_t state = 42;
};

sqlite3* open_raw(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
  sqlite3_busy_timeout(db, 5000);
  sqlite3_exec(db, "PRAGMA synchronous=NORMAL;PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
  return db;
}

void find_all_photo_ids(benchmark::State& state, const std::string& path) {
  SchemaContext schema(false);
  schema.open(String(path.c_str()));
  size_t rows = 0;
  for (auto _ : state) {
    const std::vector<PhotoId> ids = schema.findAllPhotoIds();
    rows += ids.size();
    benchmark::DoNotOptimize(ids.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(rows));
  if (rows != static_cast<size_t>(state.iterations() * state.range(0))) state.SkipWithError("rows missing");
  schema.close();
}

void BM_FindAllPhotoIds(benchmark::State& state) {
  const std::string& path = filled_db(state.range(0));
  context_attach();
  find_all_photo_ids(state, path);
  context_detach();
}

void BM_RawFindAllPhotoIds(benchmark::State& state) {
  sqlite3* db = open_raw(filled_db(state.range(0)));
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT id FROM photos", -1, &st, nullptr);
  size_t rows = 0;
  for (auto _ : state) {
    std::vector<int64_t> ids;
    while (sqlite3_step(st) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(st, 0));
    sqlite3_reset(st);
    rows += ids.size();
    benchmark::DoNotOptimize(ids.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(rows));
  sqlite3_finalize(st);
  sqlite3_close(db);
}

void get_photos(benchmark::State& state, const std::string& path) {
  SchemaContext schema(false);
  schema.open(String(path.c_str()));
  IdWalk walk(state.range(0));
  int64_t found = 0;
  for (auto _ : state) {
    const PhotoRecord photo = schema.getPhoto(PhotoId(walk.next()));
    found += photo.isValid() ? 1 : 0;
    benchmark::DoNotOptimize(photo.filename.cstr);
  }
  state.SetItemsProcessed(state.iterations());
  if (found != state.iterations()) state.SkipWithError("rows missing");
  schema.close();
}

void BM_GetPhoto(benchmark::State& state) {
  const std::string& path = filled_db(state.range(0));
  context_attach();
  get_photos(state, path);
  context_detach();
}

// A photo row as plain C++ values: what the baseline copies out of each row.
struct RawPhoto {
  int64_t ints[15];
  double reals[4];
  std::string texts[24];
};

void BM_RawGetPhoto(benchmark::State& state) {
  const std::string& path = filled_db(state.range(0));
  std::string sql;
  context_attach();
  {
    SchemaContext schema(false);
    schema.open(String(path.c_str()));
    schema.getPhoto(PhotoId(1));
    sql = prepared_sql(schema, "FROM photos\nWHERE id = ?1");
    schema.close();
  }
  context_detach();
  if (sql.empty()) {
    state.SkipWithError("no get statement found");
    return;
  }
  sqlite3* db = open_raw(path);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size() + 1), &st, nullptr);
  // Column kinds in select order: t text, i integer, r real.
  static const char kinds[] = "ittiittttttttttttttttttrrrrtttiiiiiiiiiiii";
  IdWalk walk(state.range(0));
  int64_t found = 0;
  for (auto _ : state) {
    RawPhoto photo;
    sqlite3_bind_int64(st, 1, walk.next());
    if (sqlite3_step(st) == SQLITE_ROW) {
      int ni = 0, nr = 0, nt = 0;
      for (int c = 0; c < 42; ++c) {
        if (kinds[c] == 'i') {
          photo.ints[ni++] = sqlite3_column_int64(st, c);
        } else if (kinds[c] == 'r') {
          photo.reals[nr++] = sqlite3_column_double(st, c);
        } else {
          const unsigned char* text = sqlite3_column_text(st, c);
          photo.texts[nt++].assign(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
      }
      ++found;
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    benchmark::DoNotOptimize(photo.texts[23].data());
  }
  state.SetItemsProcessed(state.iterations());
  if (found != state.iterations()) state.SkipWithError("rows missing");
  sqlite3_finalize(st);
  sqlite3_close(db);
}

BENCHMARK(BM_RawFindAllPhotoIds)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAllPhotoIds)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGetPhoto)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_GetPhoto)->Arg(100000)->Arg(1000000);

// Baseline and measured side by side, one row per transaction first.
BENCHMARK(BM_RawUpsertPhoto)->Arg(1);
BENCHMARK(BM_UpsertPhoto)->Arg(1);
BENCHMARK(BM_RawUpsertPhoto)->Arg(100);
BENCHMARK(BM_UpsertPhoto)->Arg(100);

}  // namespace

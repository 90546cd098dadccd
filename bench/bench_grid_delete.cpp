// A Delete of every photo with its files, on a database file and a download
// folder in a temporary (memory-backed when possible) folder. Before each
// photo's file goes the grid asks which other rows name a file of that name;
// that question must not read the whole table once per photo.
//
//   BM_GridDeleteAllWithFiles/N    grid_task_delete_photos of All with files:
//                                  N saved photos of this computer, each with
//                                  its own file (untimed set-up of rows and
//                                  files before each run)
//   BM_GridDeleteAllWithFilesNoFileNameIndex/N  the same on a database
//                                  without idx_photos_file_name (a version-3
//                                  file), where each question reads every
//                                  row: what the index saves, not a baseline
//                                  (2,000 photos only: its cost grows with the
//                                  square of the photos)
//   BM_BareDeleteRows/N            baseline: one UPDATE marking the same rows
//                                  Deleted in one transaction, through
//                                  SQLite's own API on the same file
//   BM_BareUnlinkAndDeleteRows/N   baseline: unlink(2) of the same files, then
//                                  the same UPDATE
//   Figures (RelWithDebInfo, other builds running, wall time and CPU time):
//   at load 31 to 36, 10,000 photos 2217 ms (CPU 1791 ms) against the bare
//   update's 143 ms (37 ms) and unlink and update's 337 ms (102 ms); without
//   the index 836 s (CPU 258 s) for the same 10,000. At load 43, 2,000 photos
//   1186 ms (345 ms) against 42 s (12.9 s) without the index; 10,000 photos
//   8111 ms (2122 ms) against the bare update's 212 ms (57 ms) and unlink and
//   update's 505 ms (142 ms).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_temp_folder.h"
#include "ob/core/core_context.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using namespace ob;

namespace {


std::string folder() { return bench_temp_folder("grid_delete"); }
std::string db_path() { return folder() + "/delete.sqlite"; }
std::string download() { return folder() + "/download"; }
std::string file_of(int64_t i) { return download() + "/QNP_" + std::to_string(i) + ".jpg"; }

// A fresh database of `photos` saved photos of the local node and their files.
bool make_photos(int64_t photos, bool file_name_index) {
  std::filesystem::remove_all(download());
  std::filesystem::create_directories(download());
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db_path() + suffix);
  const char* text = nullptr;
  size_t length = 0;
  if (!db_builtin_script("db_schema.sql", &text, &length)) return false;
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(db_path().c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, std::string(text, length).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "BEGIN; INSERT INTO nodes (id, address, is_network) VALUES (1, 'local', 0);", nullptr,
                         nullptr, nullptr) == SQLITE_OK;
  if (ok && !file_name_index) ok = sqlite3_exec(db, "DROP INDEX idx_photos_file_name;", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_stmt* st = nullptr;
  ok = ok && sqlite3_prepare_v2(db,
                                "INSERT INTO photos (uuid, node_id, location, is_saved, name, computed_name, filename, "
                                "num_bytes) VALUES (?1, 1, 'Local Disk', 1, ?2, ?2, ?3, 1);",
                                -1, &st, nullptr) == SQLITE_OK;
  for (int64_t i = 1; ok && i <= photos; ++i) {
    const std::string uuid = "p" + std::to_string(i), name = "QNP_" + std::to_string(i) + ".jpg", path = file_of(i);
    sqlite3_bind_text(st, 1, uuid.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, path.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ok = ok && fd >= 0 && ::write(fd, "x", 1) == 1;
    if (fd >= 0) ::close(fd);
  }
  sqlite3_finalize(st);
  ok = ok && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

void grid_delete_all(benchmark::State& state, bool file_name_index) {
  const int64_t photos = state.range(0);
  context_attach();
  for (auto _ : state) {
    state.PauseTiming();
    if (!make_photos(photos, file_name_index)) {
      state.SkipWithError("no photos");
      break;
    }
    SchemaContext schema(false);
    if (!schema.open(String(db_path().c_str()))) {
      state.SkipWithError("no database");
      break;
    }
    {
      grid_t grid;
      grid_open(grid);
      grid.options.download_path = String(download().c_str());
      PhotoSelection all;
      all.mode = PHOTOSELECTIONMODE_All;
      state.ResumeTiming();
      benchmark::DoNotOptimize(grid_task_delete_photos(grid, all, true, nullptr));
      state.PauseTiming();
      if (std::filesystem::exists(file_of(photos))) state.SkipWithError("the files stayed");
      grid_close(grid);
    }
    SchemaContext(false).close();
    state.ResumeTiming();
  }
  context_detach();
}

void BM_GridDeleteAllWithFiles(benchmark::State& state) { grid_delete_all(state, true); }
void BM_GridDeleteAllWithFilesNoFileNameIndex(benchmark::State& state) { grid_delete_all(state, false); }
BENCHMARK(BM_GridDeleteAllWithFiles)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(2000)->Arg(10000);
BENCHMARK(BM_GridDeleteAllWithFilesNoFileNameIndex)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(2000);

void bare_delete(benchmark::State& state, bool unlink_files) {
  const int64_t photos = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    if (!make_photos(photos, true)) {
      state.SkipWithError("no photos");
      break;
    }
    sqlite3* db = nullptr;
    sqlite3_open(db_path().c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL;", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    if (unlink_files)
      for (int64_t i = 1; i <= photos; ++i) ::unlink(file_of(i).c_str());
    benchmark::DoNotOptimize(sqlite3_exec(db, "BEGIN; UPDATE photos SET location = 'Deleted', is_saved = 0 "
                                              "WHERE location != 'Deleted'; COMMIT;",
                                          nullptr, nullptr, nullptr));
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}

void BM_BareDeleteRows(benchmark::State& state) { bare_delete(state, false); }
void BM_BareUnlinkAndDeleteRows(benchmark::State& state) { bare_delete(state, true); }
BENCHMARK(BM_BareDeleteRows)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(2000)->Arg(10000);
BENCHMARK(BM_BareUnlinkAndDeleteRows)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(2000)->Arg(10000);

}  // namespace

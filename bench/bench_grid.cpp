// The grid tick and a fanned-out request, on a database file in a temporary
// (memory-backed when possible) folder.
//
//   BM_GridTick             one grid_update with 100 cameras x 15 properties and
//                           10,000 photos stored, nothing changed since the last
//                           tick (the steady state of every 30 ms pass)
//   BM_GridTickRecount      the same with the camera and node counts marked
//                           stale (after any camera or node change)
//   BM_GridTickPhotoChanged the tick after one photos row changed (untimed
//                           update of the row before each tick), the case of
//                           every shot: the steady tick above skips the
//                           next-backup query while the table stands still,
//                           this one runs it
//   Aim: at most 3 ms per tick.
//   BM_GridTickLarge        the steady tick of the largest grid: 200 cameras x
//                           15 properties and 50,000 photos. Aim: at most 1 ms.
//   BM_GridTickLargePhotoChanged  the large tick after one photos row changed
//   BM_GridTickLargeNoBackupIndex  the same database without the index on
//                           photos.backup_status (a version-2 file), where
//                           finding the next backup reads every row: what the
//                           index saves, not a baseline
//   BM_BareSqliteNextBackup baseline: the one query the steady tick cannot do
//                           without (the next photo to back up), prepared once
//                           and stepped through SQLite's own API on the same
//                           file; the tick's cost beyond it is the grid's own
//   BM_BareSqliteNextBackupPhotoChanged  the same query after one photos row
//                           changed through the same bare connection: the
//                           baseline of BM_GridTickLargePhotoChanged
//   Figures (RelWithDebInfo, load average 45 from other builds): 8.9 us for the
//   large tick against 20.7 ms without the index. At load 32, three runs: the
//   large tick 6.9-9.4 us CPU against the bare query's 7.1-10.1 us.
//   Since the steady tick skips the query while the photos table stands still
//   (taskset -c 6,7, load average 62 to 68, three runs, real time): the steady
//   tick 0.26-0.45 us, which is no database work; after one photo row changed
//   10.6-12.5 us (100 cameras, 10,000 photos) and 11.3-19.1 us (200 cameras,
//   50,000 photos) against the bare query's 11.4-13.9 us after the same change
//   and 7.0-10.0 us without one.
//
//   BM_FanoutTwoGrids       a request from the relay node through grid A, which
//                           forwards it to its camera thread and to grid B (a
//                           peer joined in this thread), which forwards it to
//                           its own camera thread; time until the relay has
//                           the one reply
//   BM_BareRoundTrip        baseline: one request from a message node to a
//                           node that answers it, and the reply back
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_temp_folder.h"
#include "ob/core/core_context.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

using namespace ob;

namespace {

std::string temp_folder() { return bench_temp_folder("grid"); }

// Opens a fresh database file of the given name on this thread.
bool open_db(const char* name) {
  const char* text = nullptr;
  size_t length = 0;
  db_builtin_script("db_schema.sql", &text, &length);
  const std::string path = temp_folder() + "/" + name;
  std::filesystem::remove(path);
  SchemaContext schema(false);
  return schema.open(String(path.c_str())) && schema.connection().execute(text);
}

void fill(int cameras, int properties, int photos) {
  SchemaContext schema(false);
  DbConnection& c = schema.connection();
  c.execute("BEGIN;");
  c.execute("INSERT INTO camera_models (make, model) VALUES ('Canon', 'EOS R5');");
  c.execute("INSERT INTO nodes (address, is_network) VALUES ('local', 0);");
  const char* values[] = {"f/2.8", "f/4", "unknown", ""};
  for (int i = 1; i <= cameras; ++i) {
    std::string sql = "INSERT INTO cameras (camera_model_id, uuid, serial_number, status, node_id, batch_num, "
                      "powersource, battery_level) VALUES (1, 'Canon|EOS R5|" +
                      std::to_string(i) + "', 's', 'Ready', 1, " + std::to_string(i % 3) + ", 'Battery', 50);";
    c.execute(sql.c_str());
    for (int t = 0; t < properties; ++t) {
      sql = "INSERT INTO camera_properties (camera_id, property_type, value, is_writeable) VALUES (" +
            std::to_string(i) + ", '" + CameraPropertyType_to_string(t).cstr + "', '" + values[(i + t) % 4] + "', 1);";
      c.execute(sql.c_str());
    }
  }
  for (int i = 1; i <= photos; ++i) {
    const std::string sql = "INSERT INTO photos (uuid, owner, camera_id, node_id, location) VALUES ('p" +
                            std::to_string(i) + "', 'Canon|EOS R5|1', " + std::to_string(1 + i % cameras) +
                            ", 1, 'Local Disk');";
    c.execute(sql.c_str());
  }
  c.execute("COMMIT;");
}

// What changes before each timed tick.
enum class Change { Nothing, Counts, Photo };

void tick(benchmark::State& state, Change change, int cameras = 100, int photos = 10000, bool backup_index = true) {
  context_attach();
  if (!open_db("tick.sqlite")) {
    state.SkipWithError("no database");
    context_detach();
    return;
  }
  fill(cameras, 15, photos);
  if (!backup_index) SchemaContext(false).connection().execute("DROP INDEX idx_photos_backup_status;");
  {
    grid_t grid;
    grid_open(grid);
    // Opening marks every stored camera Absent; these are attached and working.
    SchemaContext(false).connection().execute("UPDATE cameras SET status = 'Ready';");
    grid.counts_dirty = true;
    grid_update(grid);
    // A photo's rating set through the program's own connection, as a saved
    // photo's row is: the table's generation moves on.
    DbStatement rate;
    rate.prepare(SchemaContext(false).connection(), String("UPDATE photos SET rating = ?1 WHERE id = ?2;"));
    int64_t n = 0;
    for (auto _ : state) {
      if (change == Change::Counts) grid.counts_dirty = grid.node_counts_dirty = true;
      if (change == Change::Photo) {
        state.PauseTiming();
        ++n;
        SchemaContext schema(false);
        DbTransaction tr = schema.beginTransaction();
        DbOperation op = rate.operation();
        op.bindInt64(1, n % 5);
        op.bindInt64(2, 1 + n % photos);
        if (tr.run(op)) tr.commit();
        state.ResumeTiming();
      }
      grid_update(grid);
    }
    state.counters["cameras_connected"] = grid.summary.cameras_connected;
    grid_close(grid);
  }
  SchemaContext(false).close();
  context_detach();
}

void BM_GridTick(benchmark::State& state) { tick(state, Change::Nothing); }
void BM_GridTickRecount(benchmark::State& state) { tick(state, Change::Counts); }
void BM_GridTickPhotoChanged(benchmark::State& state) { tick(state, Change::Photo); }
BENCHMARK(BM_GridTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridTickRecount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridTickPhotoChanged)->Unit(benchmark::kMicrosecond);
void BM_GridTickLarge(benchmark::State& state) { tick(state, Change::Nothing, 200, 50000); }
void BM_GridTickLargePhotoChanged(benchmark::State& state) { tick(state, Change::Photo, 200, 50000); }
void BM_GridTickLargeNoBackupIndex(benchmark::State& state) { tick(state, Change::Photo, 200, 50000, false); }
BENCHMARK(BM_GridTickLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridTickLargePhotoChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridTickLargeNoBackupIndex)->Unit(benchmark::kMicrosecond);

void bare_next_backup(benchmark::State& state, bool photo_changed) {
  context_attach();
  if (!open_db("tick.sqlite")) {
    state.SkipWithError("no database");
    context_detach();
    return;
  }
  fill(200, 15, 50000);
  SchemaContext(false).close();
  context_detach();
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  sqlite3_stmt* rate = nullptr;
  const std::string path = temp_folder() + "/tick.sqlite";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db,
                         "SELECT id FROM photos WHERE backup_status = 'Pending' AND NOT EXISTS "
                         "(SELECT 1 FROM photos WHERE backup_status = 'In Progress') LIMIT 1;",
                         -1, &st, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "UPDATE photos SET rating = ?1 WHERE id = ?2;", -1, &rate, nullptr) != SQLITE_OK) {
    state.SkipWithError("no bare database");
  } else {
    int64_t n = 0;
    for (auto _ : state) {
      if (photo_changed) {
        state.PauseTiming();
        ++n;
        sqlite3_bind_int64(rate, 1, n % 5);
        sqlite3_bind_int64(rate, 2, 1 + n % 50000);
        sqlite3_step(rate);
        sqlite3_reset(rate);
        state.ResumeTiming();
      }
      benchmark::DoNotOptimize(sqlite3_step(st));
      sqlite3_reset(st);
    }
  }
  sqlite3_finalize(rate);
  sqlite3_finalize(st);
  sqlite3_close(db);
}

void BM_BareSqliteNextBackup(benchmark::State& state) { bare_next_backup(state, false); }
// The same query after one photos row changed, as the large changed tick.
void BM_BareSqliteNextBackupPhotoChanged(benchmark::State& state) { bare_next_backup(state, true); }
BENCHMARK(BM_BareSqliteNextBackupPhotoChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSqliteNextBackup)->Unit(benchmark::kMicrosecond);

// --- a request through two grids ---------------------------------------------------

void answer(msgnode_t& node, const msg_t* msg, void*) {
  if (msg_type(msg) == MSGTYPE_Request) msgnode_ack(node, msg, nullptr);
}

struct Reply {
  int count = 0;
};
void count_reply(msgnode_t&, const msg_t* msg, void* ctx) {
  if (msg_type(msg) == MSGTYPE_Reply) static_cast<Reply*>(ctx)->count += 1;
}

// Two grids of this thread joined as peers: messages for the other grid wait
// in a queue that the loop hands over between dispatches, as a network would.
struct Link {
  grid_t* to;
  gridnode_t* as;  // the sender as the receiving grid knows it
  std::vector<std::vector<uint32_t>>* queue;
  std::vector<Link*>* targets;
};

bool link_send(msgsocket_t&, const msg_t* msg, void* userctx) {
  auto* link = static_cast<Link*>(static_cast<gridnode_t*>(userctx)->connection);
  std::vector<uint32_t> words((msg->num_bytes + 3) / 4);
  std::memcpy(words.data(), msg, msg->num_bytes);
  link->queue->push_back(std::move(words));
  link->targets->push_back(link);
  return true;
}

struct Loop {
  std::vector<std::vector<uint32_t>> queue;
  std::vector<Link*> targets;
  void round() {
    msg_dispatch(0, TIMEUNIT_Milliseconds);
    // Handing over may queue more (answers sent at once): take the batch first.
    std::vector<std::vector<uint32_t>> batch;
    std::vector<Link*> to;
    batch.swap(queue);
    to.swap(targets);
    for (size_t i = 0; i < batch.size(); ++i)
      msgsocket_receive(to[i]->as->socket, msgnode_id(to[i]->to->node_grid), reinterpret_cast<msg_t*>(batch[i].data()));
  }
  void rounds(int n) {
    for (int i = 0; i < n; ++i) round();
  }
  void pump_until(const int& count, int want) {
    while (count < want) round();
  }
};

bool forward(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  return grid_forward_request(grid, node, request, task);
}

void BM_FanoutTwoGrids(benchmark::State& state) {
  context_attach();
  if (!open_db("fanout.sqlite")) {
    state.SkipWithError("no database");
    context_detach();
    return;
  }
  {
    auto a = std::make_unique<grid_t>();
    auto b = std::make_unique<grid_t>();
    grid_open(*a);
    grid_open(*b);
    Loop loop;
    grid_set_local_address(*a, String("10.0.0.1"), String("10.0.0.1"));
    grid_set_local_address(*b, String("10.0.0.2"), String("10.0.0.2"));
    gridnode_t* b_at_a = grid_add_network_node(*a, String("10.0.0.2"), true);
    gridnode_t* a_at_b = grid_add_network_node(*b, String("10.0.0.1"), true);
    Link to_b{b.get(), a_at_b, &loop.queue, &loop.targets};
    Link to_a{a.get(), b_at_a, &loop.queue, &loop.targets};
    grid_attach_node(b_at_a, String("10.0.0.2"), 0, link_send, nullptr, &to_b);
    grid_attach_node(a_at_b, String("10.0.0.1"), 0, link_send, nullptr, &to_a);
    msgnode_t thread_a, thread_b, api;
    msgnode_init(thread_a);
    msgnode_init(thread_b);
    msgnode_init(api);
    Reply replies;
    msgnode_attach(thread_a, answer, nullptr);
    msgnode_attach(thread_b, answer, nullptr);
    msgnode_attach(api, count_reply, &replies);
    grid_attach_node(grid_local_node(*a), String("thread"), msgnode_id(thread_a), nullptr, nullptr, nullptr);
    grid_attach_node(grid_local_node(*b), String("thread"), msgnode_id(thread_b), nullptr, nullptr, nullptr);
    gridnode_t* relay = grid_add_node(*a, String("api"), String("API"));
    grid_set_relay_node(relay);
    grid_attach_node(relay, String("api"), msgnode_id(api), nullptr, nullptr, nullptr);
    grid_set_request_handler(*a, GRIDMSG_Shoot, forward);
    grid_set_request_handler(*b, GRIDMSG_Shoot, forward);
    // Both sides Ready and synchronised before timing.
    loop.rounds(10);
    msgbuilder_t builder;
    msgbuilder_init(builder);
    msgbuilder_lock(builder);
    msg_t* shoot = nullptr;
    msgbuilder_begin(builder, GRIDMSG_Shoot, MSGDATATYPE_Object);
    msgbuilder_add_cstr(builder, MSGPARAM_CameraSelection, "All");
    msgbuilder_end(builder, &shoot);
    std::vector<uint32_t> request((shoot->num_bytes + 3) / 4);
    std::memcpy(request.data(), shoot, shoot->num_bytes);
    msgbuilder_unlock(builder);
    msgbuilder_free(builder);
    for (auto _ : state) {
      const int want = replies.count + 1;
      msgnode_send_request(api, msgnode_id(a->node_grid), 0, reinterpret_cast<msg_t*>(request.data()));
      loop.pump_until(replies.count, want);
    }
    loop.rounds(4);
    for (grid_t* g : {a.get(), b.get()})
      for (uint64_t i = 0; i < array_size(g->nodes); ++i) {
        gridnode_t* n = *array_at(g->nodes, i);
        if (n->dst_id != 0) node_detach(*n);
      }
    for (int i = 0; i < 4; ++i) msg_dispatch(0, TIMEUNIT_Milliseconds);
    grid_close(*a);
    grid_close(*b);
    msgnode_detach(thread_a);
    msgnode_detach(thread_b);
    msgnode_detach(api);
    msgnode_free(thread_a);
    msgnode_free(thread_b);
    msgnode_free(api);
  }
  SchemaContext(false).close();
  context_detach();
}
BENCHMARK(BM_FanoutTwoGrids)->Unit(benchmark::kMicrosecond);

void BM_BareRoundTrip(benchmark::State& state) {
  context_attach();
  {
    msgnode_t server, client;
    msgnode_init(server);
    msgnode_init(client);
    Reply replies;
    msgnode_attach(server, answer, nullptr);
    msgnode_attach(client, count_reply, &replies);
    msgbuilder_t builder;
    msgbuilder_init(builder);
    msgbuilder_lock(builder);
    msg_t* shoot = nullptr;
    msgbuilder_begin(builder, GRIDMSG_Shoot, MSGDATATYPE_Object);
    msgbuilder_add_cstr(builder, MSGPARAM_CameraSelection, "All");
    msgbuilder_end(builder, &shoot);
    std::vector<uint32_t> request((shoot->num_bytes + 3) / 4);
    std::memcpy(request.data(), shoot, shoot->num_bytes);
    msgbuilder_unlock(builder);
    msgbuilder_free(builder);
    for (auto _ : state) {
      const int want = replies.count + 1;
      msgnode_send_request(client, msgnode_id(server), 0, reinterpret_cast<msg_t*>(request.data()));
      while (replies.count < want) msg_dispatch(0, TIMEUNIT_Milliseconds);
    }
    msgnode_detach(server);
    msgnode_detach(client);
    msgnode_free(server);
    msgnode_free(client);
  }
  context_detach();
}
BENCHMARK(BM_BareRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

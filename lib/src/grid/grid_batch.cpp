// The camera and photo records of one dispatch in one write transaction. A
// round of 200 cameras brings about a thousand such events from the camera thread;
// each in a transaction of its own made the main thread spend its time in
// BEGIN, COMMIT and the journal while the camera thread's answer and the
// photos' rows waited behind them. Within a batch each record is a savepoint
// (a failing one undoes only itself), the events that announce the rows wait
// until the batch has committed (no reader hears of a row it cannot yet read),
// and a batch whose commit fails is written again record by record, so a
// failed commit loses nothing.
#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "ob/core/core_log.h"
#include "ob/db/db_transaction.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_node.h"

struct gridbatch_t {
  struct Held {
    gridnode_t* node = nullptr;  // the sender of a record; null for an event
    bool from_network = false;   // an event: what grid_publish_event knew then
    std::vector<uint32_t> words;
    std::function<void()> action;  // instead of an event: what follows a record
    msg_t* msg() { return reinterpret_cast<msg_t*>(words.data()); }
  };

  bool scope = false;  // between grid_batch_begin and grid_batch_end
  bool item = false;   // a record of the batch is being handled
  std::optional<ob::DbTransaction> transaction;
  std::vector<Held> records;  // as received, for writing again one by one
  std::vector<Held> events;   // as published or deferred, in order, once the batch committed
};

namespace {

gridbatch_t::Held copy_of(const msg_t* msg) {
  gridbatch_t::Held held;
  held.words.resize((msg->num_bytes + 3) / 4);
  std::memcpy(held.words.data(), msg, msg->num_bytes);
  return held;
}

// Only what this computer's own threads say of their cameras and photos joins
// a batch: applying such a record again gives the same rows, and whatever else
// handling it does waits for the commit (grid_after_commit), which is what
// lets a failed batch be handled again. Everything else runs as it comes,
// after the batch.
bool joins_batch(const gridnode_t& node, const msg_t* msg) {
  return !node.is_network && msg_type(msg) == MSGTYPE_Event &&
         (msg_id(msg) == GRIDMSG_CameraUpdated || msg_id(msg) == GRIDMSG_PhotoUpdated);
}

// Another transaction begins on the main thread's connection while the batch
// is open and not inside one of its records: the batch commits first, so that
// whatever that code announces after its own commit is announced after rows
// that are really there.
void before_nesting(void* userctx) {
  grid_t& grid = *static_cast<grid_t*>(userctx);
  if (grid.batch != nullptr && !grid.batch->item) grid_batch_commit(grid);
}

}  // namespace

void grid_batch_open(grid_t& grid) {
  if (grid.batch == nullptr) grid.batch = new gridbatch_t;
  ob::SchemaContext(true).connection().setNestingGuard(&before_nesting, &grid);
}

void grid_batch_close(grid_t& grid) {
  if (grid.batch == nullptr) return;
  grid_batch_commit(grid);
  ob::SchemaContext schema(false);
  if (schema.isOpen()) schema.connection().setNestingGuard(nullptr, nullptr);
  delete grid.batch;
  grid.batch = nullptr;
}

void grid_batch_begin(grid_t& grid) {
  if (grid.batch != nullptr) grid.batch->scope = true;
}

void grid_batch_end(grid_t& grid) {
  if (grid.batch == nullptr) return;
  grid_batch_commit(grid);
  grid.batch->scope = false;
}

bool grid_batch_holds(const grid_t& grid) {
  return grid.batch != nullptr && grid.batch->transaction.has_value();
}

bool grid_batch_hold_event(grid_t& grid, const msg_t* event, bool from_network) {
  if (!grid_batch_holds(grid)) return false;
  gridbatch_t::Held held = copy_of(event);
  held.from_network = from_network;
  grid.batch->events.push_back(std::move(held));
  return true;
}

void grid_after_commit(grid_t& grid, std::function<void()> action) {
  if (!grid_batch_holds(grid)) {
    action();
    return;
  }
  gridbatch_t::Held held;
  held.action = std::move(action);
  grid.batch->events.push_back(std::move(held));
}

bool grid_batch_receive(grid_t& grid, gridnode_t& node, const msg_t* msg) {
  gridbatch_t* batch = grid.batch;
  if (batch == nullptr || !batch->scope) return false;
  if (!joins_batch(node, msg)) {
    grid_batch_commit(grid);
    return false;
  }
  if (!batch->transaction.has_value()) {
    ob::DbConnection& connection = ob::SchemaContext(true).connection();
    // Opened only at the outermost level: inside somebody else's transaction
    // the batch's commit would not be the one that makes the rows readable.
    if (sqlite3_get_autocommit(connection.sqldb()) == 0) return false;
    batch->transaction.emplace(connection);
    if (!batch->transaction->isOpen()) {
      batch->transaction.reset();
      return false;
    }
  }
  gridbatch_t::Held record = copy_of(msg);
  record.node = &node;
  batch->records.push_back(std::move(record));
  batch->item = true;
  node_receive(node, msg);
  batch->item = false;
  return true;
}

void grid_batch_commit(grid_t& grid) {
  gridbatch_t* batch = grid.batch;
  if (batch == nullptr || !batch->transaction.has_value()) return;
  const bool committed = batch->transaction->commit();
  batch->transaction.reset();
  std::vector<gridbatch_t::Held> records = std::move(batch->records);
  std::vector<gridbatch_t::Held> events = std::move(batch->events);
  batch->records.clear();
  batch->events.clear();
  if (committed) {
    for (gridbatch_t::Held& e : events) {
      if (e.action) {
        e.action();
      } else {
        grid_send_event(grid, e.msg(), e.from_network);
      }
    }
    return;
  }
  // Nothing of the batch is in the file and nothing of it was announced:
  // each record is written and announced on its own, as without a batch.
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_DB, "failed to write %llu records together, writing each alone",
             static_cast<unsigned long long>(records.size()));
  for (gridbatch_t::Held& r : records) node_receive(*r.node, r.msg());
}

// The camera and photo records of one dispatch in one write transaction. A
// round of 200 cameras brings about a thousand such events from the camera thread;
// each in a transaction of its own made the main thread spend its time in
// BEGIN, COMMIT and the journal while the camera thread's answer and the
// photos' rows waited behind them. Within a batch each record is a savepoint
// (a failing one undoes only itself), the events that announce the rows wait
// until the batch has committed (no reader hears of a row it cannot yet read),
// and a batch whose commit fails is written again record by record, so a
// failed commit loses nothing.
//
// During a dispatch the records are only copied as they come and written at
// its end, within a time budget; what the budget leaves waits, in order, for
// the next dispatch. A local thread's answer to a request therefore does not
// wait behind the statements of the records sent before it (at 200 cameras the
// Shoot answer came behind hundreds of photo and camera records of the cameras
// that had fired first): it completes its task at once. Anything else that
// arrives while records wait (a request, a peer's message, any other event)
// waits behind them and is handled in its turn, so a request made after an
// answer reads what the answering thread reported before it.
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/db/db_transaction.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_node.h"

struct gridbatch_t {
  struct Held {
    gridnode_t* node = nullptr;  // the sender of a record; null for an event
    int64_t node_id = 0;         // its id then
    bool from_network = false;   // an event: what grid_publish_event knew then
    std::vector<uint32_t> words;
    std::function<void()> action;  // instead of an event: what follows a record
    msg_t* msg() { return reinterpret_cast<msg_t*>(words.data()); }
  };

  bool scope = false;  // between grid_batch_begin and grid_batch_end
  bool item = false;   // a record of the batch is being handled
  std::optional<ob::DbTransaction> transaction;
  std::vector<Held> records;  // as written, for writing again one by one
  std::deque<Held> waiting;   // received, not yet written (in order)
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

// The node a waiting message came from, or null when it has gone since (a
// peer removed meanwhile; local threads' nodes go only when the grid closes,
// after the waiting messages are handled).
gridnode_t* sender(grid_t& grid, const gridbatch_t::Held& held) {
  uint64_t index = 0;
  if (!array_find(grid.nodes, held.node, &index)) return nullptr;
  return held.node->nodeId == held.node_id ? held.node : nullptr;
}

// Writes the waiting records in order into the batch's transaction, until the
// deadline (ticks; 0: all of them) has passed after a record.
void write_waiting(grid_t& grid, int64_t deadline) {
  gridbatch_t& batch = *grid.batch;
  while (!batch.waiting.empty()) {
    gridbatch_t::Held record = std::move(batch.waiting.front());
    batch.waiting.pop_front();
    gridnode_t* node = sender(grid, record);
    if (node == nullptr) {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "dropped a waiting message of a node that is gone");
      continue;
    }
    const bool joins = joins_batch(*node, record.msg());
    if (joins && !batch.transaction.has_value()) {
      ob::DbConnection& connection = ob::SchemaContext(true).connection();
      // Opened only at the outermost level: inside somebody else's transaction
      // the batch's commit would not be the one that makes the rows readable.
      if (sqlite3_get_autocommit(connection.sqldb()) != 0) {
        batch.transaction.emplace(connection);
        if (!batch.transaction->isOpen()) batch.transaction.reset();
      }
    }
    if (!joins) {
      // A message that waited behind records: handled in its turn, after they
      // have committed and been announced.
      grid_batch_commit(grid);
      node_receive(*node, record.msg());
    } else if (!batch.transaction.has_value()) {
      // No transaction of its own: written alone, as without a batch.
      node_receive(*node, record.msg());
    } else {
      batch.item = true;
      node_receive(*node, record.msg());
      batch.item = false;
      batch.records.push_back(std::move(record));
    }
    if (deadline != 0 && time_ticks() >= deadline) break;
  }
  grid_batch_commit(grid);
}

}  // namespace

void grid_batch_open(grid_t& grid) {
  if (grid.batch == nullptr) grid.batch = new gridbatch_t;
  ob::SchemaContext(true).connection().setNestingGuard(&before_nesting, &grid);
}

void grid_batch_close(grid_t& grid) {
  if (grid.batch == nullptr) return;
  grid_batch_write(grid);
  ob::SchemaContext schema(false);
  if (schema.isOpen()) schema.connection().setNestingGuard(nullptr, nullptr);
  delete grid.batch;
  grid.batch = nullptr;
}

void grid_batch_begin(grid_t& grid) {
  if (grid.batch != nullptr) grid.batch->scope = true;
}

void grid_batch_end(grid_t& grid) { grid_batch_end_within(grid, -1); }

void grid_batch_end_within(grid_t& grid, int64_t micros) {
  if (grid.batch == nullptr) return;
  // At least one record is written per dispatch, however small the budget.
  const int64_t deadline = micros < 0 ? 0 : std::max<int64_t>(1, time_ticks() + time_to_ticks(micros, TIMEUNIT_Microseconds));
  write_waiting(grid, deadline);
  grid.batch->scope = false;
}

void grid_batch_write(grid_t& grid) {
  if (grid.batch == nullptr) return;
  write_waiting(grid, 0);
}

bool grid_batch_waiting(const grid_t& grid) { return grid.batch != nullptr && !grid.batch->waiting.empty(); }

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
  if (batch == nullptr) return false;
  // A local thread's answer that only completes a task reads no row: it goes
  // ahead of the messages still waiting. Outside a dispatch everything finds
  // them handled; during one, anything else waits behind them in its turn.
  const bool ahead = batch->scope && !node.is_network && grid_reply_only_completes(msg);
  const bool waits = batch->scope && !ahead && (joins_batch(node, msg) || !batch->waiting.empty());
  if (!waits) {
    if (!ahead) write_waiting(grid, 0);
    grid_batch_commit(grid);
    return false;
  }
  gridbatch_t::Held held = copy_of(msg);
  held.node = &node;
  held.node_id = node.nodeId;
  batch->waiting.push_back(std::move(held));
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
    grid_send_kept_photos(grid);
    return;
  }
  // Nothing of the batch is in the file and nothing of it was announced:
  // each record is written and announced on its own, as without a batch.
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_DB, "failed to write %llu records together, writing each alone",
             static_cast<unsigned long long>(records.size()));
  for (gridbatch_t::Held& r : records) node_receive(*r.node, r.msg());
}

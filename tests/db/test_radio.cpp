// Change notification: rows reach the listeners of the thread that dispatches,
// in batches, and only once the writing transaction has committed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <thread>
#include <vector>

#include "db_test_util.h"
#include "ob/core/core_context.h"
#include "ob/db/db_operation.h"
#include "ob/db/db_radio.h"
#include "ob/db/db_statement.h"
#include "ob_test/log_capture.h"

using namespace ob;

namespace {

// One listener callback flattened to a value, so a test can compare the whole sequence of
// callbacks in one EXPECT_EQ. Equality takes the rows in order and with repeats: {5, 5} differs
// from {5}.
struct Call {
  char kind;  // 'i', 'u', 'd'
  uint32_t table;
  std::vector<int64_t> rows;
  bool operator==(const Call&) const = default;
};

// GoogleTest finds this operator through the namespace of Call and uses it to print both sequences
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Call& c) {
  out << c.kind << " table " << c.table << " [";
  for (int64_t r : c.rows) out << r << " ";
  return out << "]";
}

// Keeps the callbacks of the three kinds in one list, so the order of arrival across kinds and
// tables can be checked, not just the contents.
class Recorder : public DbListener {
 public:
  void onInsert(uint32_t table, const std::vector<int64_t>& rows) override { calls.push_back({'i', table, rows}); }
  void onUpdate(uint32_t table, const std::vector<int64_t>& rows) override { calls.push_back({'u', table, rows}); }
  void onDelete(uint32_t table, const std::vector<int64_t>& rows) override { calls.push_back({'d', table, rows}); }
  std::vector<Call> calls;
};

// The location has to be set because a new record starts with one that has no name, and the CHECK
// on photos refuses that. Callers pass different uuids, since a repeated uuid addresses the
// existing row.
PhotoRecord photo(const char* uuid) {
  PhotoRecord record;
  record.uuid = uuid;
  record.location = PHOTOLOCATION_Camera;
  return record;
}

// Runs the body on a worker thread attached to the core, as core threads are.
template <class Body>
void on_worker(Body body) {
  // The body is captured by reference, which holds because the join below keeps this frame alive
  // until the thread has ended.
  std::thread worker([&] {
    context_attach();
    body();
    // The connection is closed on the thread that used it, after the body has dropped its own
    // objects and before the thread detaches from the core.
    SchemaContext(false).close();
    context_detach();
  });
  worker.join();
}

class RadioTest : public ob_test::DbFileFixture {};

TEST_F(RadioTest, WorkerTransactionArrivesAsOneBatchAtDispatch) {
  SchemaContext schema(true);
  Recorder photos, cameras;
  // Each recorder watches one table. The cameras one is the control: it must stay empty although
  // the same radio carries the photo rows.
  schema.radio().addListener(&photos, TABLEID_photos);
  schema.radio().addListener(&cameras, TABLEID_cameras);

  on_worker([] {
    SchemaContext worker(true);
    // A failed ASSERT returns from this lambda alone, so on_worker still closes the connection and
    // detaches the thread.
    ASSERT_TRUE(worker.isOpen());
    DbTransaction tr = worker.beginTransaction();
    for (const char* uuid : {"a", "b", "c"}) EXPECT_TRUE(worker.insertPhoto(tr, photo(uuid)).isValid());
    EXPECT_TRUE(tr.commit());
  });
  EXPECT_TRUE(photos.calls.empty());  // nothing before the dispatch
  schema.radio().dispatch();
  // Three inserts in a row into the same table become a single call. The ids are 1 to 3 because
  // the database file starts without photos.
  EXPECT_EQ(photos.calls, (std::vector<Call>{{'i', TABLEID_photos, {1, 2, 3}}}));
  EXPECT_TRUE(cameras.calls.empty());
  schema.radio().removeListener(&photos);
  schema.radio().removeListener(&cameras);
}

TEST_F(RadioTest, RolledBackRowsAreNeverHeard) {
  SchemaContext schema(true);
  Recorder photos;
  schema.radio().addListener(&photos, TABLEID_photos);

  on_worker([] {
    SchemaContext worker(true);
    {
      // Three ways for a transaction to end without a commit follow: an explicit rollback,
      // destruction while still open, and a commit refused after a failed write.
      DbTransaction tr = worker.beginTransaction();
      worker.insertPhoto(tr, photo("a"));
      EXPECT_TRUE(tr.rollback());
    }
    {
      DbTransaction tr = worker.beginTransaction();
      worker.insertPhoto(tr, photo("b"));
    }  // never committed
    {
      // The second write fails (empty location breaks the CHECK): the first row
      // goes with the transaction.
      ob_test::LogCapture quiet;
      DbTransaction tr = worker.beginTransaction();
      worker.insertPhoto(tr, photo("c"));
      PhotoRecord bad = photo("d");
      // 4 is the location value without a name. It is written as an empty text, which the CHECK
      // refuses.
      bad.location = static_cast<PhotoLocation>(4);
      EXPECT_FALSE(worker.insertPhoto(tr, bad).isValid());
      // One failed write spoils the whole transaction: commit reports false and the valid row "c"
      // is dropped as well.
      EXPECT_FALSE(tr.commit());
    }
  });
  // Checked ahead of the dispatch, to show that undone rows are not in the queue at all, rather
  // than being filtered out on delivery.
  EXPECT_EQ(schema.radio().queued(), 0u);
  schema.radio().dispatch();
  EXPECT_TRUE(photos.calls.empty());
  EXPECT_TRUE(schema.findAllPhotoIds().empty());
  schema.radio().removeListener(&photos);
}

TEST_F(RadioTest, StatementsOutsideATransactionAreHeardWhenTheyFinish) {
  SchemaContext schema(true);
  Recorder photos;
  schema.radio().addListener(&photos, TABLEID_photos);
  // RETURNING makes the first step yield a row, so outside a transaction the write commits only
  // once the statement has run to its end or is reset. One step alone would not be enough for the
  // row to be announced.
  DbStatement insert(schema.connection(), "INSERT INTO photos (uuid) VALUES (?1) RETURNING id"_str);
  {
    // The inner scope ends this operation before the next block takes another one from the same
    // statement.
    DbOperation op = insert.operation();
    op.bindText(1, "a"_str);
    EXPECT_TRUE(op.run());
  }
  {
    ob_test::LogCapture quiet;
    DbOperation op = insert.operation();
    op.bindText(1, "a"_str);  // duplicate uuid
    EXPECT_FALSE(op.run());
  }
  // The two statements commit separately. The schema_version row has no listener here and so must
  // not show up among the calls.
  EXPECT_TRUE(schema.connection().execute("UPDATE photos SET name = 'x'; INSERT INTO schema_version (version) VALUES (2)"));
  schema.radio().dispatch();
  // The refused duplicate leaves no trace: the successful insert of row 1 is followed directly by
  // its update. The change of kind alone starts a new batch, although table and row are the same.
  EXPECT_EQ(photos.calls, (std::vector<Call>{{'i', TABLEID_photos, {1}}, {'u', TABLEID_photos, {1}}}));
  schema.radio().removeListener(&photos);
}

TEST_F(RadioTest, ReopeningOnAnotherFileForgetsWhatTheOldOneQueued) {
  SchemaContext schema(true);
  Recorder photos;
  schema.radio().addListener(&photos, TABLEID_photos);
  EXPECT_TRUE(schema.connection().execute("INSERT INTO photos (uuid) VALUES ('old')"));
  // The row is committed and waiting, so the close below meets a queue that is not empty.
  EXPECT_EQ(schema.radio().queued(), 1u);  // not dispatched before the close
  schema.radio().removeListener(&photos);
  schema.close();

  String other((dbPath() + ".other").c_str());
  ASSERT_TRUE(schema.open(other));
  // The other file starts without tables, so the schema has to run before photos can be written.
  ASSERT_TRUE(schema.connection().execute(ob_test::builtin_schema().c_str()));
  schema.radio().addListener(&photos, TABLEID_photos);
  EXPECT_TRUE(schema.connection().execute("INSERT INTO photos (uuid) VALUES ('a'), ('b')"));
  schema.radio().dispatch();
  // Ids start again at 1 in the new file. Had the row of the old file survived the close, an extra
  // 1 would come first. Both new rows come from one statement and share a batch.
  EXPECT_EQ(photos.calls, (std::vector<Call>{{'i', TABLEID_photos, {1, 2}}}));
  schema.radio().removeListener(&photos);
}

TEST_F(RadioTest, BatchesKeepTheOrderOfChanges) {
  // This radio is fed by hand through post, without a database, so the row ids are free choices
  // and the order of changes is exact.
  DbRadio radio;
  radio.attach();
  Recorder photos, cameras;
  radio.addListener(&photos, TABLEID_photos);
  radio.addListener(&cameras, TABLEID_cameras);
  radio.post(SQLITE_INSERT, TABLEID_photos, 5);
  radio.post(SQLITE_UPDATE, TABLEID_photos, 5);
  radio.post(SQLITE_UPDATE, TABLEID_photos, 5);
  radio.post(SQLITE_UPDATE, TABLEID_cameras, 2);
  radio.post(SQLITE_INSERT, TABLEID_photos, 6);
  radio.dispatch();
  // A batch grows while kind and table stay the same. Both updates of row 5 share one and the
  // repeat is kept, while the insert of 6 does not join the earlier insert of 5, because that
  // would move it ahead of the updates.
  EXPECT_EQ(photos.calls, (std::vector<Call>{{'i', TABLEID_photos, {5}}, {'u', TABLEID_photos, {5, 5}},
                                             {'i', TABLEID_photos, {6}}}));
  EXPECT_EQ(cameras.calls, (std::vector<Call>{{'u', TABLEID_cameras, {2}}}));
  radio.removeListener(&photos);
  radio.removeListener(&cameras);
}

TEST_F(RadioTest, AudienceDecidesWhatIsQueued) {
  // Two radios attached on the same thread are both offered the changes of one connection, so
  // their queues can be compared for the same writes.
  DbRadio silent, photosOnly;
  silent.attach();
  photosOnly.attach();
  Recorder listener;
  photosOnly.addListener(&listener, TABLEID_photos);

  SchemaContext schema(true);
  EXPECT_TRUE(schema.connection().execute(
      "INSERT INTO barcodes (uuid) VALUES ('b'); INSERT INTO photos (uuid) VALUES ('p')"));
  EXPECT_EQ(silent.queued(), 0u);      // no subscription: nothing queued
  EXPECT_EQ(photosOnly.queued(), 2u);  // tables 0 to 10 are within its audience
  photosOnly.dispatch();
  // The barcode row was queued but has no listener, so dispatch drops it and delivers just the
  // photo. Queueing goes by a coarse range of tables, delivery by the exact table.
  EXPECT_EQ(listener.calls, (std::vector<Call>{{'i', TABLEID_photos, {1}}}));
  photosOnly.removeListener(&listener);
}

TEST_F(RadioTest, ListenersLeaveEveryTableTheyWatched) {
  DbRadio radio;
  radio.attach();
  Recorder stays;
  {
    Recorder leaves;
    // One listener on two tables: its destructor has to leave both, or one of the posts below
    // would call a destroyed object.
    radio.addListener(&leaves, TABLEID_photos);
    radio.addListener(&leaves, TABLEID_nodes);
    // Added after the listener that goes away, so removing the earlier one must not disturb this
    // subscription to the same table.
    radio.addListener(&stays, TABLEID_photos);
  }  // its destructor unsubscribes it
  radio.post(SQLITE_DELETE, TABLEID_photos, 3);
  radio.post(SQLITE_DELETE, TABLEID_nodes, 4);
  radio.dispatch();
  EXPECT_EQ(stays.calls, (std::vector<Call>{{'d', TABLEID_photos, {3}}}));
  radio.removeListener(&stays);
}

TEST_F(RadioTest, RadioDestroyedUnderAListenerLetsItGo) {
  Recorder listener;
  ob_test::LogCapture log;
  {
    // The reverse of the usual lifetimes: the radio dies first, with a listener still subscribed.
    // That is reported as a failed assertion in the log, and execution goes on.
    DbRadio radio;
    radio.addListener(&listener, TABLEID_photos);
  }
  EXPECT_TRUE(log.has_assert("listeners.empty()"));
  EXPECT_EQ(listener.radio(), nullptr);  // its destructor will not touch the dead radio
}

// A transaction begun inside another is a savepoint of it: its commit keeps its
// rows for the outer commit, its rollback or failure drops only its own, and
// nothing is heard before the outer transaction has committed.
TEST_F(RadioTest, NestedTransactionsAreHeardWithTheOuterCommitWithoutTheirUndoneRows) {
  SchemaContext schema(true);
  Recorder photos;
  schema.radio().addListener(&photos, TABLEID_photos);
  // The counter belongs to the class and not to a connection, so the test compares against this
  // starting value instead of a fixed number.
  const uint64_t generation = DbConnection::commitGeneration();
  {
    DbTransaction outer = schema.beginTransaction();
    ASSERT_TRUE(schema.insertPhoto(outer, photo("a")).isValid());
    {
      // From here on the same connection already has an open transaction, so each beginTransaction
      // in the inner blocks gives a savepoint.
      DbTransaction kept = schema.beginTransaction();
      EXPECT_TRUE(kept.isNested());
      ASSERT_TRUE(schema.insertPhoto(kept, photo("b")).isValid());
      EXPECT_TRUE(kept.commit());
    }
    {
      DbTransaction dropped = schema.beginTransaction();
      ASSERT_TRUE(schema.insertPhoto(dropped, photo("c")).isValid());
      EXPECT_TRUE(dropped.rollback());
    }
    {
      ob_test::LogCapture quiet;
      // The failed write spoils this savepoint only. Row "d" goes with it, but the outer
      // transaction can still insert "g" and commit.
      DbTransaction failed = schema.beginTransaction();
      ASSERT_TRUE(schema.insertPhoto(failed, photo("d")).isValid());
      PhotoRecord bad = photo("e");
      bad.location = static_cast<PhotoLocation>(4);
      EXPECT_FALSE(schema.insertPhoto(failed, bad).isValid());
      EXPECT_FALSE(failed.commit());
    }
    {
      // Destroyed without commit or rollback, which undoes "f" just as an explicit rollback would.
      DbTransaction abandoned = schema.beginTransaction();
      ASSERT_TRUE(schema.insertPhoto(abandoned, photo("f")).isValid());
    }
    ASSERT_TRUE(schema.insertPhoto(outer, photo("g")).isValid());
    // Another connection reads none of it yet, and nobody has heard of it.
    on_worker([] { EXPECT_TRUE(SchemaContext(true).findAllPhotoIds().empty()); });
    schema.radio().dispatch();
    EXPECT_TRUE(photos.calls.empty());
    // The commit of the savepoint "kept" must not count, as its rows are not yet durable or
    // visible to others.
    EXPECT_EQ(DbConnection::commitGeneration(), generation);
    EXPECT_TRUE(outer.commit());
  }
  // Two commit calls succeeded, the inner and the outer one, yet the counter has moved by one.
  EXPECT_EQ(DbConnection::commitGeneration(), generation + 1);
  schema.radio().dispatch();
  std::vector<std::string> names;
  std::vector<int64_t> ids;
  // The ids are read back from the table, so the check holds whatever ids the undone inserts took
  // or gave back.
  for (PhotoId id : schema.findAllPhotoIds()) {
    names.emplace_back(schema.getPhoto(id).uuid.c_str());
    ids.push_back(id.value);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "g"}));
  // One batch with the ids of "a", "b" and "g": the undone inserts between them neither appear nor
  // split it.
  EXPECT_EQ(photos.calls, (std::vector<Call>{{'i', TABLEID_photos, ids}}));
  schema.radio().removeListener(&photos);
}

}  // namespace

// The schema context: per-thread blocks, the process-wide open count, closing at
// thread exit, and the generic id listings.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "db_test_util.h"
#include "ob/core/core_context.h"
#include "ob/core/core_thread_hooks.h"
#include "ob/db/db_radio.h"
#include "ob_test/log_capture.h"

using namespace ob;

namespace {

// Adds up rows, not callbacks: one insert notification carrying three row ids raises the total by
// 3. Updates and deletes are ignored.
class Counter : public DbListener {
 public:
  void onInsert(uint32_t, const std::vector<int64_t>& rows) override { inserts += rows.size(); }
  void onUpdate(uint32_t, const std::vector<int64_t>&) override {}
  void onDelete(uint32_t, const std::vector<int64_t>&) override {}
  size_t inserts = 0;
};

PhotoRecord photo(const char* uuid) {
  PhotoRecord record;
  record.uuid = uuid;
  record.location = PHOTOLOCATION_Camera;
  return record;
}

// Uses the calling thread's connection, opening it if needed, so a worker can call it with no
// setup of its own. The commit comes first in the return expression, so it runs even when the
// insert gave no valid id; the result is true only if both succeeded.
bool write_photo(const char* uuid) {
  SchemaContext schema(true);
  DbTransaction tr = schema.beginTransaction();
  const bool ok = schema.insertPhoto(tr, photo(uuid)).isValid();
  return tr.commit() && ok;
}

class SchemaContextTest : public ob_test::DbFileFixture {};

TEST_F(SchemaContextTest, WorkerOpensItsOwnConnectionAndClosesItAtExit) {
  EXPECT_EQ(SchemaContext::openCount(), 1u);
  uint32_t during = 0;
  // Taken on the main thread, because the same expression inside the worker would give the
  // worker's connection. The pointer is still used after this temporary is gone, as the connection
  // belongs to the thread's block and not to the SchemaContext object.
  DbConnection* mainConnection = &SchemaContext(false).connection();
  // As the core's thread entry does: attach, body, exit hook, detach.
  std::thread worker([&, mainConnection] {
    context_attach();
    SchemaContext schema(true);
    EXPECT_TRUE(schema.isOpen());
    EXPECT_NE(&schema.connection(), mainConnection);
    EXPECT_TRUE(write_photo("w"));
    SchemaContext again(true);  // already open: no second open
    // Read before the exit hook closes the worker's connection: the fixture's one plus this one
    // makes 2.
    during = SchemaContext::openCount();
    thread_run_exit_hook();
    // Passing false asks for the state without opening; true here would open the connection again.
    EXPECT_FALSE(SchemaContext(false).isOpen());
    context_detach();
  });
  worker.join();
  EXPECT_EQ(during, 2u);
  EXPECT_EQ(SchemaContext::openCount(), 1u);
  EXPECT_EQ(SchemaContext(true).findAllPhotoIds().size(), 1u);
}

TEST_F(SchemaContextTest, ThreadEndingWithoutTheHookStillCloses) {
  // Neither context_attach nor the exit hook runs here, so a count back at 1 shows that the end of
  // the thread closed the connection.
  std::thread worker([] { EXPECT_TRUE(write_photo("plain")); });
  worker.join();
  EXPECT_EQ(SchemaContext::openCount(), 1u);
}

TEST_F(SchemaContextTest, ThreadThatNeverUsedTheDatabaseChangesNothing) {
  std::thread worker([] {
    context_attach();
    thread_run_exit_hook();
    context_detach();
  });
  worker.join();
  EXPECT_EQ(SchemaContext::openCount(), 1u);
}

TEST_F(SchemaContextTest, FailedOpensLeaveTheCountAndTheNextOpenerRegisters) {
  // Keep the path in a local before closing: once the count drops to 0 the stored path is empty,
  // and the reopen below needs it.
  const String path(SchemaContext::databasePath());
  SchemaContext(false).close();
  EXPECT_EQ(SchemaContext::openCount(), 0u);
  EXPECT_TRUE(string_is_empty(SchemaContext::databasePath()));

  {
    ob_test::LogCapture quiet;
    SchemaContext noPath(true);  // no path stored: stays closed
    EXPECT_FALSE(noPath.isOpen());
    // SQLite creates a missing file but not missing folders, so this open has to fail.
    String bad((std::string(string_cstr(path)) + ".d/missing/x.sqlite").c_str());
    EXPECT_FALSE(SchemaContext(false).open(bad));
    EXPECT_EQ(SchemaContext::openCount(), 0u);
  }

  // The next successful opener finds the count at 1 and registers the tables,
  // so notification works again.
  SchemaContext schema(false);
  ASSERT_TRUE(schema.open(path));
  EXPECT_EQ(SchemaContext::openCount(), 1u);
  Counter listener;
  schema.radio().addListener(&listener, TABLEID_photos);
  EXPECT_TRUE(write_photo("after"));
  schema.radio().dispatch();
  EXPECT_EQ(listener.inserts, 1u);
  // The listener is a local that dies before the fixture is torn down, so the radio must drop its
  // pointer first.
  schema.radio().removeListener(&listener);
}

TEST_F(SchemaContextTest, ReopenPreparesAgain) {
  EXPECT_TRUE(write_photo("a"));
  const String path(SchemaContext::databasePath());
  SchemaContext(false).close();
  SchemaContext schema(false);
  ASSERT_TRUE(schema.open(path));
  EXPECT_TRUE(write_photo("b"));
  EXPECT_EQ(schema.findAllPhotoIds().size(), 2u);
  // The row written before the close is still in the file with id 1, so the new one gets id 2.
  EXPECT_STREQ(string_cstr(schema.getPhoto(PhotoId(2)).uuid), "b");
}

TEST_F(SchemaContextTest, ListingsAndEmptyKeys) {
  SchemaContext schema(true);
  EXPECT_TRUE(schema.findAllPhotoIds().empty());
  EXPECT_TRUE(schema.findAllCameraIds().empty());
  EXPECT_TRUE(write_photo("x"));
  EXPECT_TRUE(write_photo("y"));
  const std::vector<PhotoId> ids = schema.findAllPhotoIds();
  EXPECT_EQ(ids, (std::vector<PhotoId>{PhotoId(1), PhotoId(2)}));

  // Capturing starts after the writes, so the empty log speaks for the three lookups alone. An id
  // with no row, such as 99 when only 1 and 2 exist, is not an error either.
  ob_test::LogCapture log;
  EXPECT_FALSE(schema.getPhoto(PhotoId(0)).isValid());  // no statement, no log
  EXPECT_FALSE(schema.getPhoto(PhotoId(-1)).isValid());
  EXPECT_FALSE(schema.getPhoto(PhotoId(99)).isValid());
  EXPECT_TRUE(log.messages().empty());
}

TEST_F(SchemaContextTest, ClosedThreadReadsNothingAndSaysSo) {
  std::vector<PhotoId> ids;
  ob_test::LogCapture log;
  std::thread worker([&] {
    context_attach();
    SchemaContext schema(false);  // never opened
    ids = schema.findAllPhotoIds();
    context_detach();
  });
  worker.join();
  EXPECT_TRUE(ids.empty());
  // The capture was set up on the main thread but also holds what the worker logged.
  EXPECT_TRUE(log.has_assert("m_sqldb != nullptr"));
  EXPECT_EQ(log.count_containing("failed to prepare sql statement"), 1u);
}

}  // namespace

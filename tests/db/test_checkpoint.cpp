// The checkpointer takes the WAL's checkpoints off the writing threads, keeps
// the WAL bounded, and never loses a committed row: not across a close and a
// reopen, not when the process ends without closing anything.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "db_owner_test_util.h"
#include "ob/db/db_checkpoint.h"
#include "ob/db/db_connection.h"
#include "ob_test/context_fixture.h"
#include "ob_test/sync_vfs.h"
#include "ob_test/temp_home.h"
#include "ob_test/wait_until.h"

namespace {

using ob::DbCheckpointer;
using ob::DbConnection;
using ob_test::sql_one;

constexpr int kPageBytes = 4096;
constexpr int kFrameBytes = kPageBytes + 24;  // each WAL frame: a header and a page

// The WAL's length in pages, as its file says (0 when there is none).
int wal_pages(const std::string& database) {
  struct stat st {};
  if (::stat((database + "-wal").c_str(), &st) != 0 || st.st_size < 32) return 0;
  return int((st.st_size - 32) / kFrameBytes);
}

// A writing connection of its own; each commit adds one row of a page or so.
class Writer {
 public:
  explicit Writer(const std::string& path) {
    ok_ = connection_.open(String(path.c_str())) &&
          connection_.execute("CREATE TABLE IF NOT EXISTS t (id INTEGER PRIMARY KEY, body BLOB);");
  }
  bool ok() const { return ok_; }
  bool commit() { return connection_.execute("INSERT INTO t (body) VALUES (zeroblob(3000));"); }
  bool commit(int n) {
    for (int i = 0; i < n; ++i)
      if (!commit()) return false;
    return true;
  }
  DbConnection& connection() { return connection_; }

 private:
  DbConnection connection_;
  bool ok_ = false;
};

std::string row_count(const std::string& path) {
  DbConnection reader;
  if (!reader.open(String(path.c_str()))) return "<not opened>";
  return sql_one(reader, "SELECT COUNT(*) FROM t;") + "," + sql_one(reader, "PRAGMA integrity_check;");
}

class CheckpointTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    home_ = new ob_test::TempHome();
    path_ = home_->path() + "/checkpoint.sqlite";
    // The library stays initialised for the whole test, so a recording file
    // system made in it stays the default.
    DbConnection::acquireLibrary();
  }
  void TearDown() override {
    DbConnection::releaseLibrary();
    delete home_;
    ContextFixture::TearDown();
  }
  const std::string& path() const { return path_; }

 private:
  ob_test::TempHome* home_ = nullptr;
  std::string path_;
};

// Far more pages than SQLite's automatic checkpoint lets a writer gather: the
// writing thread never flushes the database file (only a checkpoint does),
// the checkpointer's thread does.
TEST_F(CheckpointTest, WritersLeaveTheCheckpointsToTheCheckpointer) {
  ob_test::SyncVfs vfs;
  DbCheckpointer checkpointer;
  DbCheckpointer::Limits limits;
  limits.quietMs = 50;
  ASSERT_TRUE(checkpointer.start(String(path().c_str()), limits));
  Writer writer(path());
  ASSERT_TRUE(writer.ok());
  ASSERT_TRUE(writer.commit(DbCheckpointer::kSelfFrames * 3 / 2));
  ASSERT_TRUE(ob_test::wait_until([&] { return checkpointer.checkpoints() >= 1; }));
  const std::thread::id self = std::this_thread::get_id();
  EXPECT_EQ(vfs.syncs(self, "", path()), 0) << "the writer checkpointed";
  EXPECT_GE(vfs.syncs(std::thread::id(), "", path()), 1);
  checkpointer.stop();
  EXPECT_EQ(row_count(path()), std::to_string(DbCheckpointer::kSelfFrames * 3 / 2) + ",ok");
}

// After a copy of everything the next writer begins the WAL again, shorter
// than what was copied: that commit still wakes the sleeping checkpointer, so
// the new pages are copied at the next pause instead of waiting for the bound.
TEST_F(CheckpointTest, ACommitThatBeginsTheWalAgainWakesTheCheckpointer) {
  DbCheckpointer checkpointer;
  DbCheckpointer::Limits limits;
  limits.quietMs = 20;
  ASSERT_TRUE(checkpointer.start(String(path().c_str()), limits));
  Writer writer(path());
  ASSERT_TRUE(writer.ok());
  ASSERT_TRUE(writer.commit(60));
  ASSERT_TRUE(ob_test::wait_until([&] { return checkpointer.checkpoints() >= 1; }));
  // Let the copy finish and the thread go back to sleep with nothing to do.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const uint64_t before = checkpointer.checkpoints();
  ASSERT_TRUE(writer.commit(3));
  EXPECT_TRUE(ob_test::wait_until([&] { return checkpointer.checkpoints() > before; }, std::chrono::seconds(5)))
      << "the new pages wait in the WAL";
  checkpointer.stop();
  EXPECT_EQ(row_count(path()), "63,ok");
}

// Without a checkpointer a writer copies by itself at SQLite's own length.
TEST_F(CheckpointTest, WithoutACheckpointerTheWriterCheckpointsAsSQLiteWould) {
  ob_test::SyncVfs vfs;
  Writer writer(path());
  ASSERT_TRUE(writer.ok());
  int longest = 0;
  for (int i = 0; i < DbCheckpointer::kSelfFrames * 3; ++i) {
    ASSERT_TRUE(writer.commit());
    longest = std::max(longest, wal_pages(path()));
  }
  EXPECT_LE(longest, DbCheckpointer::kSelfFrames + 8);
  EXPECT_GE(vfs.syncs(std::this_thread::get_id(), "", path()), 2);
}

// Writes that never pause: the copies run at the bound, and past twice the
// bound the writers wait for one that copies everything, so the WAL begins
// again instead of growing with every commit.
TEST_F(CheckpointTest, TheWalStaysBoundedWhenTheWritesNeverPause) {
  DbCheckpointer checkpointer;
  DbCheckpointer::Limits limits;
  limits.maxFrames = 128;
  limits.quietMs = 600000;  // no pause is ever long enough
  ASSERT_TRUE(checkpointer.start(String(path().c_str()), limits));
  Writer writer(path());
  ASSERT_TRUE(writer.ok());
  int longest = 0;
  const int commits = limits.maxFrames * 16;
  for (int i = 0; i < commits; ++i) {
    ASSERT_TRUE(writer.commit());
    longest = std::max(longest, wal_pages(path()));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_GE(checkpointer.checkpoints(), 2u);
  // Twice the bound, and what came in while a copy and its flushes ran.
  EXPECT_LE(longest, limits.maxFrames * 8) << "of " << commits << " commits";
  checkpointer.stop();
  EXPECT_EQ(row_count(path()), std::to_string(commits) + ",ok");
}

TEST_F(CheckpointTest, NothingIsLostAcrossACloseAndAReopen) {
  {
    DbCheckpointer checkpointer;
    DbCheckpointer::Limits limits;
    limits.maxFrames = 64;
    limits.quietMs = 0;
    ASSERT_TRUE(checkpointer.start(String(path().c_str()), limits));
    Writer writer(path());
    ASSERT_TRUE(writer.ok());
    ASSERT_TRUE(writer.commit(700));
    checkpointer.stop();
  }
  EXPECT_FALSE(std::filesystem::exists(path() + "-wal")) << "the last close copies and removes the WAL";
  EXPECT_EQ(row_count(path()), "700,ok");
  {
    DbCheckpointer checkpointer;
    ASSERT_TRUE(checkpointer.start(String(path().c_str())));
    Writer writer(path());
    ASSERT_TRUE(writer.commit(300));
  }
  EXPECT_EQ(row_count(path()), "1000,ok");
}

// A process that ends without closing anything, at several points of the
// checkpointer's work: every committed row is in the file afterwards, nothing
// of the transaction left open is.
TEST_F(CheckpointTest, NothingCommittedIsLostWhenTheProcessEndsWithoutClosing) {
  enum class End { WhileCopying, AfterACopy, InsideATransaction };
  struct Case {
    const char* name;
    End end;
    int commits;
  };
  const Case cases[] = {
      {"ends while the checkpointer copies", End::WhileCopying, 900},
      {"ends after a complete copy", End::AfterACopy, 400},
      {"ends inside a transaction", End::InsideATransaction, 250},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(path());
    std::filesystem::remove(path() + "-wal");
    std::filesystem::remove(path() + "-shm");
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      DbCheckpointer checkpointer;
      DbCheckpointer::Limits limits;
      limits.maxFrames = 32;
      limits.quietMs = 0;  // copies as soon as anything is there
      if (!checkpointer.start(String(path().c_str()), limits)) _exit(2);
      Writer writer(path());
      if (!writer.ok() || !writer.commit(c.commits)) _exit(3);
      if (c.end == End::AfterACopy) {
        // With no pause asked for, the last commits are copied at once.
        if (!ob_test::wait_until([&] { return checkpointer.checkpoints() >= 1; })) _exit(4);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
      if (c.end == End::InsideATransaction) {
        if (!writer.connection().execute("BEGIN IMMEDIATE;")) _exit(5);
        for (int i = 0; i < 50; ++i)
          if (!writer.commit()) _exit(6);
      }
      _exit(0);  // no close, no destructor, no checkpoint at close
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << c.name;
    ASSERT_EQ(WEXITSTATUS(status), 0) << c.name;
    EXPECT_EQ(row_count(path()), std::to_string(c.commits) + ",ok") << c.name;
  }
}

// The database owner runs one from open to close: the main thread's writes
// leave the database file's flushes to another thread.
class DbOwnerCheckpointTest : public ob_test::DbOwnerFixture {
 protected:
  // Ends early on a failed assertion; the caller still closes the database
  // while the recording file system is alive.
  void writeAndWatch(ob_test::SyncVfs& vfs) {
    ASSERT_TRUE(db_.open());
    vfs.clear();  // what the opening wrote went in before the checkpointer ran
    DbConnection& main = connection();
    ASSERT_TRUE(main.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, body BLOB);"));
    for (int i = 0; i < DbCheckpointer::kSelfFrames * 3 / 2; ++i)
      ASSERT_TRUE(main.execute("INSERT INTO t (body) VALUES (zeroblob(3000));"));
    ASSERT_TRUE(ob_test::wait_until([&] { return vfs.syncs(std::thread::id(), "", dbPath()) >= 1; }));
    EXPECT_EQ(vfs.syncs(std::this_thread::get_id(), "", dbPath()), 0) << "the main thread checkpointed";
  }
};

TEST_F(DbOwnerCheckpointTest, TheOpenDatabaseIsCheckpointedOffTheMainThread) {
  DbConnection::acquireLibrary();
  {
    ob_test::SyncVfs vfs;
    writeAndWatch(vfs);
    db_.close();
  }
  DbConnection::releaseLibrary();
}

}  // namespace

// The camera thread's camera and photo records of one dispatch written in one
// transaction: the
// transaction is paid for once, no event announces a row before another
// connection can read it, whatever else arrives finds the records before it
// committed and announced, and a failed commit loses nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid_harness.h"
#include "ob/core/core_stringarray.h"
#include "ob/db/db_transaction.h"
#include "ob_test/log_capture.h"
#include "ob_test/sync_vfs.h"

namespace {

using namespace grid_test;

// An event the API heard, and whether its row was in the file by then.
struct Heard {
  uint16_t id;
  std::string key;
  bool row_committed;
};

class GridBatchTest : public GridTest {
 protected:
  void SetUp() override {
    // The file system that can fail a commit is every connection's, so it is
    // in place before the fixture opens the database.
    ob::DbConnection::acquireLibrary();
    vfs_ = std::make_unique<ob_test::SyncVfs>();
    GridTest::SetUp();
    open();
    // Made once the fixture's context is up, and gone before it goes.
    api_ptr_ = std::make_unique<ob_test::RecordingNode>();
    ob_test::RecordingNode& api_ = *api_ptr_;
    relay(api_);
    msgnode_subscribe(api_.node, msgnode_id(grid_->node_relayevent));
    api_.on = [this](msgnode_t&, const msg_t* msg) {
      if (msg_type(msg) == MSGTYPE_Reply) heard_.push_back(Heard{msg_id(msg), "", true});
      if (msg_type(msg) != MSGTYPE_Event || msg_id(msg) != GRIDMSG_CameraUpdated) return;
      String key, status;
      uint32_t taken = 0;
      const msgdata_t* root = msg_data(msg);
      msgdata_find_str(root, nullptr, MSGPARAM_CameraKey, key);
      msgdata_find_str(root, nullptr, MSGPARAM_CameraStatus, status);
      msgdata_find_u32(root, nullptr, MSGPARAM_CameraNumPhotosTaken, taken);
      heard_.push_back(Heard{msg_id(msg), key.c_str(),
                             committed_row(key.c_str()) == std::string(status.c_str()) + "|" + std::to_string(taken)});
    };
    thread_ = &attach_local(grid_local_node(*grid_));
  }
  void TearDown() override {
    msgnode_unsubscribe(api_ptr_->node, msgnode_id(grid_->node_relayevent));
    api_ptr_.reset();
    GridTest::TearDown();
    vfs_.reset();
    ob::DbConnection::releaseLibrary();
  }

  // What another connection reads of the camera: "status|photos taken".
  std::string committed_row(const std::string& key) {
    sqlite3* db = nullptr;
    std::string out = "<none>";
    if (sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "SELECT status || '|' || num_photos_taken FROM cameras WHERE uuid = ?1", -1, &st, nullptr);
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
  }

  // The camera thread's record of one camera.
  void record(const std::string& key, const char* status, uint32_t taken) {
    thread_->emit(GRIDMSG_CameraUpdated, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
             msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key.c_str()) &&
             msgbuilder_add_cstr(b, MSGPARAM_CameraStatus, status) &&
             msgbuilder_add_u32(b, MSGPARAM_CameraNumPhotosTaken, taken) &&
             msgbuilder_add_cstr(b, MSGPARAM_CameraMake, "Nikon") && msgbuilder_add_cstr(b, MSGPARAM_CameraModel, "Z 8");
    });
  }

  // The camera thread's record of a photo of camera c0: on the camera, or
  // saved in `file`.
  void photo_record(const char* key, const char* file = nullptr) {
    thread_->emit(GRIDMSG_PhotoUpdated, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, key) &&
             msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "c0") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, file != nullptr ? "Local Disk" : "Camera") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoFormat, "JPEG") &&
             (file == nullptr || msgbuilder_add_cstr(b, MSGPARAM_PhotoFilename, file));
    });
  }
  int64_t committed_photos() {
    sqlite3* db = nullptr;
    int64_t n = -1;
    if (sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM photos", -1, &st, nullptr);
      if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int64(st, 0);
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
  }

  std::vector<std::string> heard_keys() const {
    std::vector<std::string> out;
    for (const Heard& h : heard_) out.push_back(h.id == GRIDMSG_CameraUpdated ? h.key : "reply");
    return out;
  }
  bool all_committed() const {
    for (const Heard& h : heard_)
      if (!h.row_committed) return false;
    return true;
  }

  std::unique_ptr<ob_test::SyncVfs> vfs_;
  std::unique_ptr<ob_test::RecordingNode> api_ptr_;
  FakeThread* thread_ = nullptr;
  std::vector<Heard> heard_;
};

TEST_F(GridBatchTest, RecordsOfADispatchCommitOnceAndAreHeardOnlyOnceCommitted) {
  for (const char* key : {"c0", "c1", "c2"}) record(key, "Ready", 1);
  record("c1", "Busy", 2);
  const uint64_t generation = ob::DbConnection::commitGeneration();
  grid_batch_begin(*grid_);
  pump();
  // Several dispatches into the open batch: the API has heard nothing yet.
  EXPECT_TRUE(heard_.empty());
  grid_batch_end(*grid_);
  EXPECT_EQ(ob::DbConnection::commitGeneration(), generation + 1);
  pump();
  EXPECT_EQ(heard_keys(), (std::vector<std::string>{"c0", "c1", "c2", "c1"}));
  // The first record of c1 was announced as it was written (Ready, 1), though
  // the file holds its second by the time it is heard.
  ASSERT_EQ(heard_.size(), 4u);
  EXPECT_FALSE(heard_[1].row_committed);
  heard_.erase(heard_.begin() + 1);
  EXPECT_TRUE(all_committed());
  EXPECT_EQ(query("SELECT group_concat(uuid || '=' || status, ',') FROM cameras ORDER BY uuid"),
            "c0=Ready,c1=Busy,c2=Ready");
}

TEST_F(GridBatchTest, WhatElseArrivesFindsTheEarlierRecordsCommittedAndAnnounced) {
  record("c0", "Ready", 1);
  request_from(*api_ptr_, GRIDMSG_NetworkPing);
  record("c1", "Ready", 1);
  const uint64_t generation = ob::DbConnection::commitGeneration();
  grid_batch_begin(*grid_);
  pump();
  grid_batch_end(*grid_);
  pump();
  EXPECT_EQ(heard_keys(), (std::vector<std::string>{"c0", "reply", "c1"}));
  EXPECT_TRUE(all_committed());
  EXPECT_EQ(ob::DbConnection::commitGeneration(), generation + 2);
}

// Records taken during a dispatch wait like messages not yet read: another
// writer on the connection meanwhile has a transaction of its own, and the
// records are written, committed and announced at the dispatch's end.
TEST_F(GridBatchTest, AnotherWriterDuringADispatchHasItsOwnTransaction) {
  record("c0", "Ready", 1);
  grid_batch_begin(*grid_);
  pump();
  {
    ob::DbTransaction tr = db().beginTransaction();
    EXPECT_FALSE(tr.isNested());
  }
  EXPECT_EQ(committed_row("c0"), "<none>");
  grid_batch_end(*grid_);
  EXPECT_EQ(committed_row("c0"), "Ready|1");
  pump();
  EXPECT_EQ(heard_keys(), std::vector<std::string>{"c0"});
  EXPECT_TRUE(all_committed());
}

TEST_F(GridBatchTest, AFailedCommitWritesAndAnnouncesEachRecordAlone) {
  for (const char* key : {"c0", "c1", "c2"}) record(key, "Ready", 1);
  grid_batch_begin(*grid_);
  pump();
  ob_test::LogCapture log;
  vfs_->failWrites("-wal", 1);  // the batch's commit cannot write its journal
  grid_batch_end(*grid_);
  EXPECT_EQ(vfs_->failedWrites(), 1);
  EXPECT_EQ(log.count_containing("failed to write 3 records together"), 1u);
  pump();
  EXPECT_EQ(heard_keys(), (std::vector<std::string>{"c0", "c1", "c2"}));
  EXPECT_TRUE(all_committed());
  EXPECT_EQ(query("SELECT COUNT(*) FROM cameras WHERE status = 'Ready' AND num_photos_taken = 1"), "3");
}

// Without a batch the records are written one by one, as before.
TEST_F(GridBatchTest, OutsideABatchEachRecordCommitsOnItsOwn) {
  for (const char* key : {"c0", "c1"}) record(key, "Ready", 1);
  const uint64_t generation = ob::DbConnection::commitGeneration();
  pump();
  EXPECT_GE(ob::DbConnection::commitGeneration(), generation + 2);
  EXPECT_EQ(heard_keys(), (std::vector<std::string>{"c0", "c1"}));
  EXPECT_TRUE(all_committed());
}

// A new photo's listeners hear of it once its row is committed, in the order
// the records came, and the photo's event follows them.
TEST_F(GridBatchTest, PhotoListenersHearOnlyOnceTheRowIsCommitted) {
  struct Taken {
    std::function<int64_t()> committed;
    std::vector<int64_t> committed_then;
  } taken{[this] { return committed_photos(); }, {}};
  gridlistener_t listener;
  listener.userctx = &taken;
  listener.on_photo_taken = [](void* ctx, int64_t) {
    auto* t = static_cast<Taken*>(ctx);
    t->committed_then.push_back(t->committed());
  };
  grid_add_listener(*grid_, &listener);
  record("c0", "Ready", 0);
  photo_record("p1");
  record("c0", "Ready", 1);
  photo_record("p2");
  const uint64_t generation = ob::DbConnection::commitGeneration();
  grid_batch_begin(*grid_);
  pump();
  EXPECT_TRUE(taken.committed_then.empty());
  grid_batch_end(*grid_);
  EXPECT_EQ(ob::DbConnection::commitGeneration(), generation + 1);
  EXPECT_EQ(taken.committed_then, (std::vector<int64_t>{2, 2}));
  grid_remove_listener(*grid_, &listener);
}

// The thread answers a request after reporting on many cameras (a shot of a
// large rig): the answer reaches its requester before those records are
// written, and every record is still written and announced afterwards, in
// the order it came, each event heard only once its row can be read.
TEST_F(GridBatchTest, AnAnswerGoesAheadOfTheRecordsBeforeItWhichAllLandInOrder) {
  constexpr int kCameras = 40;
  grid_set_request_handler(*grid_, GRIDMSG_Shoot, grid_forward_request);
  thread_->rec.on = [this](msgnode_t& node, const msg_t* msg) {
    if (msg_type(msg) != MSGTYPE_Request) return;
    for (uint32_t taken = 1; taken <= 2; ++taken)
      for (int c = 0; c < kCameras; ++c) record("c" + std::to_string(c), taken == 1 ? "Busy" : "Ready", taken);
    msgnode_ack(node, msg, nullptr);
  };
  int64_t rows_at_answer = -1;
  const auto heard = api_ptr_->on;
  api_ptr_->on = [&](msgnode_t& node, const msg_t* msg) {
    if (msg_type(msg) == MSGTYPE_Reply) rows_at_answer = std::stoll(query("SELECT COUNT(*) FROM cameras"));
    heard(node, msg);
  };
  request_from(*api_ptr_, GRIDMSG_Shoot);
  // The tick's dispatches, each writing what its budget allows (here one
  // record a dispatch).
  for (int i = 0; i < 4 * kCameras && (i < 3 || grid_batch_waiting(*grid_)); ++i) {
    grid_batch_begin(*grid_);
    msg_dispatch(0, TIMEUNIT_Milliseconds);
    grid_batch_end_within(*grid_, 0);
  }
  pump();
  EXPECT_FALSE(grid_batch_waiting(*grid_));
  EXPECT_EQ(replies(*api_ptr_), std::vector<bool>{true});
  EXPECT_EQ(rows_at_answer, 0);
  std::vector<std::string> expected{"reply"};
  for (int round = 0; round < 2; ++round)
    for (int c = 0; c < kCameras; ++c) expected.push_back("c" + std::to_string(c));
  EXPECT_EQ(heard_keys(), expected);
  EXPECT_TRUE(all_committed());
  EXPECT_EQ(query("SELECT COUNT(*) FROM cameras WHERE status = 'Ready' AND num_photos_taken = 2"),
            std::to_string(kCameras));
}

// The camera thread removes a saved photo from its camera only when told its
// row is in the file: the word comes after the commit, once for the whole
// batch, and only for this computer's saved photos (a photo still on its
// camera, or a peer's record of one of its own, asks for nothing).
TEST_F(GridBatchTest, TheCameraThreadHearsOfSavedPhotosOnlyOnceTheirRowsAreCommitted) {
  std::vector<std::string> keys;
  std::string rows_then;
  thread_->rec.on = [&](msgnode_t& node, const msg_t* msg) {
    if (msg_type(msg) != MSGTYPE_Request) return;
    if (msg_id(msg) == TRANSPORTMSG_PhotosKeptInternal) {
      Stringarray list;
      msgdata_find_astr(msg_data(msg), nullptr, MSGPARAM_PhotoKeys, list);
      for (uint64_t i = 0; i < stringarray_size(list); ++i) keys.push_back(string_cstr(stringarray_get(list, i)));
      rows_then = query("SELECT group_concat(uuid) FROM (SELECT uuid FROM photos WHERE location = 'Local Disk' "
                        "ORDER BY uuid)");
    }
    msgnode_ack(node, msg, nullptr);
  };
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer_with_camera("127.0.0.2", sent);
  record("c0", "Ready", 1);
  photo_record("p1", "/photos/p1.jpg");
  photo_record("p2");
  photo_record("p3", "/photos/p3.jpg");
  from_peer(peer, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "p4") && msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "c1") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, "Local Disk") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoFilename, "/photos/p4.jpg");
            }));
  grid_batch_begin(*grid_);
  pump();
  EXPECT_TRUE(keys.empty());
  grid_batch_end(*grid_);
  pump();
  EXPECT_EQ(keys, (std::vector<std::string>{"p1", "p3"}));
  EXPECT_EQ(rows_then, "p1,p3,p4");
  const std::vector<uint16_t> requests = thread_->requests();
  EXPECT_EQ(std::count(requests.begin(), requests.end(), uint16_t(TRANSPORTMSG_PhotosKeptInternal)), 1);

  // The same record again changes no row: nothing more to tell.
  keys.clear();
  photo_record("p1", "/photos/p1.jpg");
  pump();
  grid_update(*grid_);
  pump();
  EXPECT_TRUE(keys.empty());
}

}  // namespace

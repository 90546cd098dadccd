// Photo backup: one photo at a time to the backup node, photos of other
// computers handed to them, cancelling, and photos left In Progress by a crash.
#include <filesystem>
#include <map>

#include "grid_transfer_fixture.h"
#include "ob/grid/grid_commands.h"
#include "ob_test/fake_backup.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;

class GridBackupTest : public GridTransferTest {
 protected:
  void SetUp() override {
    GridTransferTest::SetUp();
    backup_dir_ = home_ + "/backup";
    grid_->options.backup_path = backup_dir_.c_str();
    node_ = grid_add_node(*grid_, String("backup"), String("BACKUP"));
    grid_set_backup_node(node_);
    grid_attach_node(node_, String("backup"), fake().id(), nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    if (node_->dst_id != 0) node_detach(*node_);
    fake_ptr_.reset();
    GridTransferTest::TearDown();
  }
  // Made once the core runs (the fixture's SetUp).
  ob_test::FakeBackup& fake() {
    if (!fake_ptr_) fake_ptr_ = std::make_unique<ob_test::FakeBackup>();
    return *fake_ptr_;
  }
  std::string status(int64_t id) { return row(id, "backup_status"); }
  // The last Backup request the peer was sent.
  Words peer_backup() {
    Words request;
    for (const Words& w : sent_)
      if (msg_type(as_msg(w)) == MSGTYPE_Request && msg_id(as_msg(w)) == GRIDMSG_Backup) request = w;
    EXPECT_FALSE(request.empty());
    return request;
  }
  // The peer answers a Backup request for the photo `key`.
  void peer_answer(const Words& request, const char* key, bool ok) {
    Words reply = build(GRIDMSG_Backup, MSGTYPE_Reply, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, key);
    });
    msg_t* r = reinterpret_cast<msg_t*>(reply.data());
    r->seq_num = as_msg(request)->seq_num;
    r->user_id = as_msg(request)->user_id;
    r->dst_session = as_msg(request)->src_session;
    if (!ok) r->flags |= MSGFLAG_Nack;
    from_peer(peer_, reply);
    pump();
  }
  // Ticks and delivers until nothing is Pending or In Progress (or the rounds
  // run out).
  void run(int rounds = 50) {
    for (int i = 0; i < rounds; ++i) {
      grid_update(*grid_);
      pump();
      if (query("SELECT COUNT(*) FROM photos WHERE backup_status IN ('Pending', 'In Progress')") == "0") break;
    }
  }

  std::unique_ptr<ob_test::FakeBackup> fake_ptr_;
  gridnode_t* node_ = nullptr;
  std::string backup_dir_;
};

TEST_F(GridBackupTest, QueuedPhotosAreBackedUpOneAtATime) {
  std::vector<int64_t> ids;
  for (int i = 0; i < 10; ++i) ids.push_back(saved_photo(("b" + std::to_string(i)).c_str(), "B" + std::to_string(i) + ".jpg"));
  exec("UPDATE photos SET computed_name = name;");
  grid_task_backup(*grid_, photos(ids));
  for (int64_t id : ids) EXPECT_EQ(status(id), "Pending");
  // While the backup node holds its answer, further ticks send nothing more.
  fake().hold = true;
  for (int i = 0; i < 10; ++i) {
    for (int tick = 0; tick < 3; ++tick) {
      grid_update(*grid_);
      pump();
    }
    EXPECT_EQ(fake().held.size(), 1u) << i;
    EXPECT_EQ(query("SELECT COUNT(*) FROM photos WHERE backup_status = 'In Progress'"), "1");
    fake().answer_held();
    pump();
  }
  EXPECT_EQ(fake().requests, 10);
  for (int64_t id : ids) EXPECT_EQ(status(id), "Complete");
  EXPECT_EQ(fake().copied.size(), 10u);
  EXPECT_EQ(read(backup_dir_ + "/B3.jpg"), "JPEG");
  // Done photos are not queued again.
  grid_task_backup(*grid_, photos(ids));
  run();
  EXPECT_EQ(fake().requests, 10);
}

// The public operation: a selection that names no photo does nothing (no
// assertion from resolving it); a valid one queues as the task does.
TEST_F(GridBackupTest, PublicBackupQueuesAValidSelectionOnly) {
  const int64_t a = saved_photo("p1", "P1.jpg"), b = saved_photo("p2", "P2.jpg");
  exec("UPDATE photos SET computed_name = name;");
  ob::PhotoSelection none, unset, empty;
  unset.mode = PHOTOSELECTIONMODE_Single;
  empty.mode = PHOTOSELECTIONMODE_Multiple;
  ob_test::LogCapture log;
  for (const ob::PhotoSelection* invalid : {&none, &unset, &empty}) grid_backup(*grid_, *invalid);
  EXPECT_TRUE(log.asserts().empty());
  EXPECT_EQ(status(a), "None");
  EXPECT_EQ(status(b), "None");
  grid_backup(*grid_, photos({a, b}));
  EXPECT_EQ(status(a), "Pending");
  EXPECT_EQ(status(b), "Pending");
  run();
  EXPECT_EQ(status(a), "Complete");
  EXPECT_EQ(status(b), "Complete");
}

TEST_F(GridBackupTest, WhatIsQueuedAndWhereItGoes) {
  write_bytes(backup_dir_ + "/EXISTS.jpg", "old");
  const int64_t exists_id = saved_photo("x1", "EXISTS.jpg");
  exec("UPDATE photos SET computed_name = name;");
  const int64_t camera_id = photo("x2", grid_local_node_id(*grid_), "Camera", false);
  const int64_t peer_id = photo("x3", peer_->nodeId, "Local Disk", false);
  const int64_t lost_id = photo("x4", 0, "Local Disk", false);  // no node to ask
  grid_task_backup(*grid_, photos({exists_id, camera_id, peer_id, lost_id}));
  EXPECT_EQ(status(camera_id), "None");  // not downloaded: not queued
  EXPECT_EQ(status(lost_id), "None");  // refused, the row as it was
  EXPECT_EQ(status(peer_id), "Pending");
  // The peer gets the photo's key only; it backs up its own file.
  const msgdata_t* d = peer_request(GRIDMSG_Backup);
  ASSERT_NE(d, nullptr);
  String key, file;
  EXPECT_TRUE(msgdata_find_str(d, nullptr, MSGPARAM_PhotoKey, key));
  EXPECT_STREQ(key.c_str(), "x3");
  EXPECT_FALSE(msgdata_find_str(d, nullptr, MSGPARAM_PhotoFilename, file));
  const Words forwarded = peer_backup();
  run(5);
  EXPECT_EQ(status(exists_id), "Failed");  // a copy exists and overwriting is off
  EXPECT_EQ(read(backup_dir_ + "/EXISTS.jpg"), "old");
  // The forwarded photo reached the backup node without file values: its bare
  // failure changes nothing; the peer's answer decides.
  EXPECT_EQ(status(peer_id), "In Progress");
  peer_answer(forwarded, "x3", true);
  EXPECT_EQ(status(peer_id), "Complete");
  grid_->options.overwrite_backup = true;
  grid_task_backup(*grid_, photos({exists_id}));
  run(5);
  EXPECT_EQ(status(exists_id), "Complete");
  EXPECT_EQ(read(backup_dir_ + "/EXISTS.jpg"), "JPEG");
}

// A photo another computer holds is backed up there. While the request cannot
// reach that computer (its row not Ready, or a computer just killed whose
// connection takes nothing) the backup fails naming it and is sent to no one;
// the row stays as it was, so nothing waits for an answer that never comes
// and this computer's own backups go on.
TEST_F(GridBackupTest, ABackupOfAPhotoWhoseComputerCannotBeReachedFailsNamingIt) {
  const int64_t theirs = photo("x3", peer_->nodeId, "Local Disk", false);
  struct Case {
    const char* what;
    const char* status;  // of the peer's row
    bool cut;            // its connection takes nothing
  } cases[] = {
      {"its row is not Ready", "Disconnected", false},
      {"its connection takes nothing", "Ready", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int64_t mine = saved_photo(c.status, std::string(c.status) + ".jpg");
    exec("UPDATE photos SET computed_name = name, backup_status = 'None'; UPDATE nodes SET status = '" + std::string(c.status) +
         "' WHERE id = " + std::to_string(peer_->nodeId) + ";");
    if (c.cut) peer_->socket.socket = refuse_send;
    clear();
    String error;
    EXPECT_FALSE(grid_task_backup(*grid_, photos({theirs}), &error));
    EXPECT_STREQ(error.c_str(), "the computer that holds the photo is not reachable: 10.0.0.2");
    EXPECT_EQ(peer_requests(), std::vector<uint16_t>{});
    EXPECT_EQ(status(theirs), "None");
    EXPECT_TRUE(grid_task_backup(*grid_, photos({mine})));
    run(5);
    EXPECT_EQ(status(mine), "Complete");
    EXPECT_EQ(status(theirs), "None");
    peer_->socket.socket = record_send;
  }
}

TEST_F(GridBackupTest, CancelReturnsPendingPhotosButLetsTheRunningOneFinish) {
  fake().hold = true;
  std::vector<int64_t> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(saved_photo(("c" + std::to_string(i)).c_str(), "C" + std::to_string(i) + ".jpg"));
  exec("UPDATE photos SET computed_name = name;");
  grid_task_backup(*grid_, photos(ids));
  grid_update(*grid_);
  pump();
  ASSERT_EQ(status(ids[0]), "In Progress");
  ob_test::LogCapture log;
  sent_.clear();
  grid_cancel_backup(*grid_);
  EXPECT_TRUE(log.has("cancelled 3 pending photo backup"));
  EXPECT_EQ(peer_requests(), std::vector<uint16_t>{GRIDMSG_CancelBackup});
  for (int i = 1; i < 4; ++i) EXPECT_EQ(status(ids[i]), "None");
  fake().hold = false;
  fake().answer_held();
  pump();
  EXPECT_EQ(status(ids[0]), "Complete");
  run(5);
  EXPECT_EQ(fake().requests, 1);
}

TEST_F(GridBackupTest, PeerRequestsQueueThisComputersPhotoOrCancel) {
  const int64_t id = saved_photo("r1", "R1.jpg");
  exec("UPDATE photos SET computed_name = name;");
  from_peer(peer_, build(GRIDMSG_Backup, MSGTYPE_Request, [](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "r1");
            }));
  pump();
  // The answer waits for the backup itself.
  EXPECT_EQ(peer_replies(sent_), std::vector<bool>{});
  EXPECT_EQ(status(id), "Pending");
  sent_.clear();
  from_peer(peer_, build(GRIDMSG_CancelBackup, MSGTYPE_Request, [](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "All");
            }));
  from_peer(peer_, build(GRIDMSG_CancelBackup, MSGTYPE_Request, [](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "r1");
            }));
  pump();
  // The cancelled backup fails its request, then the cancels are answered.
  EXPECT_EQ(peer_replies(sent_), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(status(id), "None");
  // A peer's answer to a forwarded photo: success Complete, failure Failed.
  const int64_t theirs = photo("r2", peer_->nodeId, "Local Disk", false);
  for (bool ok : {true, false}) {
    exec("UPDATE photos SET backup_status = 'None' WHERE id = " + std::to_string(theirs));
    sent_.clear();
    grid_queue_backup(*grid_, theirs);
    EXPECT_EQ(status(theirs), "Pending");
    peer_answer(peer_backup(), "r2", ok);
    EXPECT_EQ(status(theirs), ok ? "Complete" : "Failed");
  }
}

// A Backup request is answered once its photo is backed up: true when the
// copy is there, a failure naming the backup node's reason otherwise. A photo
// backed up before is copied again, into the backup folder as it now is.
TEST_F(GridBackupTest, ABackupRequestIsAnsweredByTheCopyItself) {
  const int64_t id = saved_photo("q1", "Q1.jpg");
  exec("UPDATE photos SET computed_name = name;");
  const auto ask = [&] {
    sent_.clear();
    from_peer(peer_, build(GRIDMSG_Backup, MSGTYPE_Request, [](msgbuilder_t& b) {
                return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "q1");
              }));
    pump();
  };
  const auto reason = [&] {
    String text;
    for (const Words& w : sent_)
      if (msg_type(as_msg(w)) == MSGTYPE_Reply && msg_data(as_msg(w)) != nullptr)
        msgdata_find_str(msg_data(as_msg(w)), nullptr, GRIDPARAM_ErrorText, text);
    return std::string(text.c_str());
  };
  ask();
  EXPECT_EQ(peer_replies(sent_), std::vector<bool>{});
  run();
  EXPECT_EQ(peer_replies(sent_), std::vector<bool>{true});
  EXPECT_EQ(status(id), "Complete");
  EXPECT_EQ(read(backup_dir_ + "/Q1.jpg"), "JPEG");

  // Complete in the earlier folder: asked again, it is copied to the new one.
  const std::string second = home_ + "/backup2";
  grid_->options.backup_path = second.c_str();
  ask();
  run();
  EXPECT_EQ(peer_replies(sent_), std::vector<bool>{true});
  EXPECT_EQ(read(second + "/Q1.jpg"), "JPEG");
  EXPECT_EQ(fake().requests, 2);

  // A copy that fails fails the request with the backup node's reason.
  const std::string third = home_ + "/backup3";
  write_bytes(third + "/Q1.jpg", "another file");
  grid_->options.backup_path = third.c_str();
  ask();
  run();
  EXPECT_EQ(peer_replies(sent_), std::vector<bool>{false});
  EXPECT_EQ(reason(), ob_test::FakeBackup::kFailure);
  EXPECT_EQ(status(id), "Failed");
  EXPECT_EQ(read(third + "/Q1.jpg"), "another file");

  // A photo not downloaded anywhere is refused at once, naming why.
  const int64_t camera_id = photo("q2", grid_local_node_id(*grid_), "Camera", false);
  sent_.clear();
  from_peer(peer_, build(GRIDMSG_Backup, MSGTYPE_Request, [](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                     msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "q2");
            }));
  pump();
  EXPECT_EQ(peer_replies(sent_), std::vector<bool>{false});
  EXPECT_EQ(reason(), "the photo is not saved on a computer's disk");
  EXPECT_EQ(status(camera_id), "None");
}

TEST_F(GridBackupTest, WithoutAValidFolderPhotosSavedHereAreLeftAndTheRequestFails) {
  for (const char* folder : {"", "relative/backup"}) {
    exec("DELETE FROM photos;");
    const int64_t mine = saved_photo("m1", "M1.jpg");
    const int64_t also = saved_photo("m2", "M2.jpg");
    const int64_t theirs = photo("t1", peer_->nodeId, "Local Disk", false);
    grid_->options.backup_path = folder;
    sent_.clear();
    ob_test::LogCapture log;
    String error;
    EXPECT_FALSE(grid_task_backup(*grid_, photos({mine, also, theirs}), &error)) << folder;
    // Nothing failed that was never tried; the photo another computer holds
    // is still handed to it.
    EXPECT_EQ(status(mine), "None") << folder;
    EXPECT_EQ(status(also), "None") << folder;
    EXPECT_EQ(status(theirs), "Pending") << folder;
    const std::string reason = *folder == 0 ? "no backup folder is set" : "the backup folder is not absolute";
    EXPECT_EQ(std::string(error.c_str()), "backup directory not valid, " + reason);
    EXPECT_EQ(log.count_containing("backup directory not valid, " + reason + "; 2 photos not backed up"), 1u);
    // A peer asking for this computer's photo is answered with the reason.
    sent_.clear();
    from_peer(peer_, build(GRIDMSG_Backup, MSGTYPE_Request, [](msgbuilder_t& b) {
                return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                       msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "m1");
              }));
    pump();
    EXPECT_EQ(peer_replies(sent_), std::vector<bool>{false}) << folder;
    EXPECT_EQ(status(mine), "None") << folder;
  }
  // With a folder the same selection is queued.
  grid_->options.backup_path = backup_dir_.c_str();
  EXPECT_TRUE(grid_task_backup(*grid_, photos({db().findPhotoIdByUuid(String("m1")).value})));
  EXPECT_EQ(query("SELECT backup_status FROM photos WHERE uuid = 'm1'"), "Pending");
}

// Each photo's backup takes its file's name below its download or fallback
// folder. Photos whose computed names meet keep a backup each, a renamed photo
// keeps its extension, and no backup replaces another photo's Complete backup
// whatever the overwrite option says; the photo's own earlier backup and a file
// that is no photo's backup follow the option.
TEST_F(GridBackupTest, EachPhotoHasABackupOfItsOwn) {
  struct Photo {
    const char* uuid;
    const char* file;  // below the download folder, or below the fallback folder after "fallback:"
    const char* computed;
    const char* before;  // its backup status; then the photos are backed up one after another
    const char* after;
  };
  struct Case {
    const char* what;
    bool overwrite;
    std::vector<Photo> photos;
    std::map<std::string, std::string> existing;  // in the backup folder; "@uuid": that photo's bytes
    std::map<std::string, std::string> left;      // every file there afterwards
    const char* refusal;                          // a line logged once, or ""
  };
  const char* kTaken = "skipping backup, the backup folder's file of that name is the backup of another photo, ";
  const std::vector<Case> cases = {
      {"a number taken twice",
       true,
       {{"q1", "QNP_1.JPG", "QNP_1.JPG", "None", "Complete"}, {"q2", "QNP_1_1.JPG", "QNP_1.JPG", "None", "Complete"}},
       {},
       {{"QNP_1.JPG", "@q1"}, {"QNP_1_1.JPG", "@q2"}},
       ""},
      {"a number taken twice, overwrite off",
       false,
       {{"q1", "QNP_1.JPG", "QNP_1.JPG", "None", "Complete"}, {"q2", "QNP_1_1.JPG", "QNP_1.JPG", "None", "Complete"}},
       {},
       {{"QNP_1.JPG", "@q1"}, {"QNP_1_1.JPG", "@q2"}},
       ""},
      {"a renamed photo keeps its session folder and extension",
       false,
       {{"h1", "2026-12-16/Hero_shot.jpg", "Hero_shot", "None", "Complete"}},
       {},
       {{"2026-12-16/Hero_shot.jpg", "@h1"}},
       ""},
      {"one name in two folders",
       true,
       {{"d1", "s/X.JPG", "X.JPG", "None", "Complete"}, {"f1", "fallback:s/X.JPG", "X.JPG", "None", "Failed"}},
       {},
       {{"s/X.JPG", "@d1"}},
       "X.JPG (d1)"},
      {"one name in two folders, overwrite off",
       false,
       {{"d1", "s/X.JPG", "X.JPG", "None", "Complete"}, {"f1", "fallback:s/X.JPG", "X.JPG", "None", "Failed"}},
       {},
       {{"s/X.JPG", "@d1"}},
       "X.JPG (d1)"},
      {"a Complete row whose backup is not there does not hold the name",
       false,
       {{"f2", "fallback:E.JPG", "E.JPG", "None", "Complete"}, {"e1", "E.JPG", "E.JPG", "Complete", "Failed"}},
       {},
       {{"E.JPG", "@f2"}},
       "E.JPG (f2)"},
      {"its own earlier backup, overwrite on",
       true,
       {{"o1", "O.JPG", "O.JPG", "Complete", "Complete"}},
       {{"O.JPG", "old"}},
       {{"O.JPG", "@o1"}},
       ""},
      {"its own earlier backup, overwrite off",
       false,
       {{"o1", "O.JPG", "O.JPG", "Complete", "Failed"}},
       {{"O.JPG", "old"}},
       {{"O.JPG", "old"}},
       ""},
      {"no photo's backup, beside a Complete one of that file name",
       true,
       {{"m1", "a/N.JPG", "N.JPG", "Complete", "Complete"}, {"n1", "N.JPG", "N.JPG", "None", "Complete"}},
       {{"N.JPG", "stray"}, {"a/N.JPG", "@m1"}},
       {{"N.JPG", "@n1"}, {"a/N.JPG", "@m1"}},
       ""},
  };
  const auto bytes = [](const std::string& text) { return text[0] == '@' ? "bytes of " + text.substr(1) : text; };
  for (const Case& c : cases) {
    exec("DELETE FROM photos;");
    for (const std::string& folder : {backup_dir_, download_, fallback_}) std::filesystem::remove_all(folder);
    grid_->options.overwrite_backup = c.overwrite;
    for (const auto& [name, text] : c.existing) write_bytes(backup_dir_ + "/" + name, bytes(text));
    std::vector<int64_t> ids;
    for (const Photo& p : c.photos) {
      std::string file = p.file;
      file = file.rfind("fallback:", 0) == 0 ? fallback_ + "/" + file.substr(9) : download_ + "/" + file;
      write_bytes(file, bytes(std::string("@") + p.uuid));
      ids.push_back(photo(p.uuid, grid_local_node_id(*grid_), "Local Disk", true,
                          file.substr(file.find_last_of('/') + 1), file));
      exec(std::string("UPDATE photos SET computed_name = '") + p.computed + "', backup_status = '" + p.before +
           "' WHERE uuid = '" + p.uuid + "';");
    }
    ob_test::LogCapture log;
    for (int64_t id : ids) {
      grid_task_backup(*grid_, photos({id}), nullptr, true);
      run();
    }
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(status(ids[i]), c.photos[i].after) << c.what << ": " << c.photos[i].uuid;
    std::vector<std::string> names;
    for (const auto& [name, text] : c.left) {
      names.push_back(name);
      EXPECT_EQ(read(backup_dir_ + "/" + name), bytes(text)) << c.what << ": " << name;
    }
    EXPECT_EQ(files_in(backup_dir_), names) << c.what;
    EXPECT_EQ(log.count_containing(*c.refusal != 0 ? kTaken + std::string(c.refusal) : "backup of another photo"),
              *c.refusal != 0 ? 1u : 0u)
        << c.what;
  }
}

// A renamed photo's backup is under its old name: it is no longer Complete,
// the old copy is no photo's backup, and the photo is backed up again under
// its new name, extension kept.
TEST_F(GridBackupTest, ARenamedPhotoIsBackedUpAgainUnderItsNewName) {
  grid_->options.overwrite_backup = true;
  const int64_t renamed = saved_photo("r1", "QNP_1.JPG");
  write_bytes(download_ + "/QNP_1.JPG", "first photo");
  grid_task_backup(*grid_, photos({renamed}));
  run();
  ASSERT_EQ(status(renamed), "Complete");
  ASSERT_TRUE(grid_task_rename_photo(*grid_, renamed, String("Hero_shot")));
  EXPECT_EQ(row(renamed, "filename"), download_ + "/Hero_shot.jpg");
  EXPECT_EQ(status(renamed), "None");
  const int64_t next = saved_photo("n1", "QNP_1.JPG");  // the name is free again
  write_bytes(download_ + "/QNP_1.JPG", "next photo");
  for (int64_t id : {next, renamed}) {
    grid_task_backup(*grid_, photos({id}));
    run();
    EXPECT_EQ(status(id), "Complete");
  }
  EXPECT_EQ(files_in(backup_dir_), (std::vector<std::string>{"Hero_shot.jpg", "QNP_1.JPG"}));
  EXPECT_EQ(read(backup_dir_ + "/Hero_shot.jpg"), "first photo");
  EXPECT_EQ(read(backup_dir_ + "/QNP_1.JPG"), "next photo");
}

// A rating that rewrites the photo's file leaves its backup with the bytes
// from before: the photo is no longer Complete, and is backed up again with
// the rating (as after a rename). A rating its file does not take (a format
// that carries none, the rating it already has) leaves the backup Complete.
TEST_F(GridBackupTest, ARatingThatRewritesTheFileUndoesItsCompleteBackup) {
  grid_->options.overwrite_backup = true;
  const std::string jpeg = jpeg_with_padding(0);
  ASSERT_FALSE(jpeg.empty());
  struct Case {
    const char* key;
    const char* name;
    std::string bytes;
    bool by_peer;  // a copy of a peer's photo, rated by that peer's record
    uint32_t rating;
    const char* status;  // after the rating
  } cases[] = {
      {"rated", "R1.jpg", jpeg, false, 3, "None"},
      {"peer-rated", "P1.jpg", jpeg, true, 4, "None"},
      {"carries-none", "N1.txt", "plain text", false, 3, "Complete"},
      {"same-rating", "S1.jpg", jpeg, false, 0, "Complete"},
  };
  for (const Case& c : cases) {
    const int64_t id = c.by_peer ? photo(c.key, peer_->nodeId, "Local Disk", true, c.name, download_ + "/" + c.name)
                                 : saved_photo(c.key, c.name);
    const std::string file = download_ + "/" + c.name;
    write_bytes(file, c.bytes);
    exec("UPDATE photos SET computed_name = name;");
    grid_task_backup(*grid_, photos({id}));
    run();
    ASSERT_EQ(status(id), "Complete") << c.key;
    if (c.by_peer) {
      from_peer(peer_, build(GRIDMSG_PhotoUpdated, MSGTYPE_Event, [&](msgbuilder_t& b) {
                  return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                         msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, c.key) &&
                         msgbuilder_add_u32(b, MSGPARAM_PhotoRating, c.rating);
                }));
      pump();
      grid_update(*grid_);
    } else {
      EXPECT_TRUE(grid_task_set_photo_rating(*grid_, id, c.rating)) << c.key;
    }
    EXPECT_EQ(row(id, "rating"), std::to_string(c.rating)) << c.key;
    EXPECT_EQ(status(id), c.status) << c.key;
    grid_task_backup(*grid_, photos({id}));
    run();
    EXPECT_EQ(status(id), "Complete") << c.key;
    EXPECT_TRUE(read(backup_dir_ + "/" + c.name) == read(file)) << c.key;
  }
  EXPECT_NE(read(backup_dir_ + "/R1.jpg").find("Rating"), std::string::npos);
  EXPECT_NE(read(backup_dir_ + "/P1.jpg").find("Rating"), std::string::npos);
}

// SetOptions takes no backup folder that is, links resolved, the download or
// fallback folder as the request would leave them or a folder this computer
// saved photos into, and no download or fallback folder that is the backup
// folder, nor any folder that is a file or lies below one; the refusal names
// the folder the request sets. The options as they
// are (a file may hold anything) hold back no request that sets none of them.
TEST_F(GridBackupTest, SetOptionsRefusesABackupFolderWhereThePhotosAre) {
  const std::string earlier = home_ + "/earlier";
  std::filesystem::create_directories(download_);
  std::filesystem::create_directories(fallback_);
  std::filesystem::create_directories(earlier);
  std::filesystem::create_directories(backup_dir_);
  std::filesystem::create_directory_symlink(download_, home_ + "/to-download");
  std::filesystem::create_directory_symlink(earlier, home_ + "/to-earlier");
  // Photos were saved into `earlier` before the download folder moved.
  write_bytes(dbPath() + ".folders", earlier + "\n");
  grid_->photo_folders_file.clear();
  const std::string file = home_ + "/passwd";
  write_bytes(file, "x");
  const std::string kDownload = "invalid value for BackupPath: the same folder as DownloadPath (links resolved)";
  const std::string kFallback = "invalid value for BackupPath: the same folder as FallbackPath (links resolved)";
  const std::string kEarlier =
      "invalid value for BackupPath: a folder this computer saved photos into (links resolved): " + earlier;
  struct Case {
    std::vector<std::pair<uint16_t, std::string>> values;
    std::string error;  // empty: taken
  } cases[] = {
      {{{MSGPARAM_BackupPath, download_}}, kDownload},
      {{{MSGPARAM_BackupPath, download_ + "/"}}, kDownload},
      {{{MSGPARAM_BackupPath, fallback_}}, kFallback},
      {{{MSGPARAM_BackupPath, home_ + "/to-download"}}, kDownload},
      {{{MSGPARAM_BackupPath, earlier}}, kEarlier},
      {{{MSGPARAM_BackupPath, home_ + "/to-earlier/"}}, kEarlier},
      {{{MSGPARAM_DownloadPath, home_ + "/elsewhere"}, {MSGPARAM_BackupPath, earlier}}, kEarlier},
      {{{MSGPARAM_DownloadPath, backup_dir_}},
       "invalid value for DownloadPath: the same folder as BackupPath (links resolved)"},
      {{{MSGPARAM_FallbackPath, backup_dir_ + "/"}},
       "invalid value for FallbackPath: the same folder as BackupPath (links resolved)"},
      {{{MSGPARAM_FallbackPath, home_ + "/to-download"}, {MSGPARAM_BackupPath, download_}}, kDownload},
      {{{MSGPARAM_DownloadPath, home_ + "/elsewhere"}, {MSGPARAM_BackupPath, download_}}, ""},
      {{{MSGPARAM_BackupPath, download_ + "/backup"}}, ""},
      {{{MSGPARAM_BackupPath, ""}, {MSGPARAM_FallbackPath, ""}}, ""},
      {{{MSGPARAM_FilenameExpression, "Shot"}}, ""},
      // A file, or a path below one, could never be made a folder.
      {{{MSGPARAM_DownloadPath, file}}, "invalid value for DownloadPath: not a folder: " + file},
      {{{MSGPARAM_DownloadPath, file + "/photos/"}}, "invalid value for DownloadPath: not a folder: " + file},
      {{{MSGPARAM_FallbackPath, file}}, "invalid value for FallbackPath: not a folder: " + file},
      {{{MSGPARAM_BackupPath, file + "/copies"}}, "invalid value for BackupPath: not a folder: " + file},
      {{{MSGPARAM_DownloadPath, home_ + "/new/day1"}}, ""},
  };
  for (const Case& c : cases) {
    const Words request = build(GRIDMSG_SetOptions, MSGTYPE_Request, [&](msgbuilder_t& b) {
      bool ok = true;
      for (const auto& [id, value] : c.values) ok = ok && msgbuilder_add_cstr(b, id, value.c_str());
      return ok;
    });
    String error;
    EXPECT_EQ(grid_folder_request_refused(*grid_, msg_data(as_msg(request)), error), !c.error.empty())
        << c.values.back().second;
    EXPECT_EQ(std::string(error.c_str()), c.error) << c.values.back().second;
  }
  // Options that already clash (as the options file stored them) hold back
  // no request that sets none of the folders, nor one that sets another.
  grid_->options.backup_path = earlier.c_str();
  for (const auto& field : {std::pair<uint16_t, std::string>{MSGPARAM_FilenameExpression, "Shot"},
                            {MSGPARAM_FallbackPath, home_ + "/other"}}) {
    const uint16_t id = field.first;
    const std::string& value = field.second;
    const Words other = build(GRIDMSG_SetOptions, MSGTYPE_Request,
                              [&](msgbuilder_t& b) { return msgbuilder_add_cstr(b, id, value.c_str()); });
    String error;
    EXPECT_FALSE(grid_folder_request_refused(*grid_, msg_data(as_msg(other)), error)) << value;
  }
}

// Whatever the overwrite option says, a backup replaces no file that a photos
// row names, links resolved, nor takes one for a copy already there: it fails
// naming that photo, and the file stays. A backup folder that is a folder
// photos were saved into (kept in an options file from before) queues nothing
// and says why. Only a file no row names follows the option.
TEST_F(GridBackupTest, ABackupReplacesNoPhotosFile) {
  const std::string elsewhere = home_ + "/elsewhere", earlier = home_ + "/earlier";
  struct Case {
    const char* what;
    std::string folder;                     // the backup folder
    const char* row_of_target;              // uuid of a row naming <elsewhere>/QNP_1.JPG; "" none
    const char* location;                   // of that row
    std::string target_bytes;               // what <elsewhere>/QNP_1.JPG holds
    const char* status;                     // the backed-up photo's status afterwards
    std::string why;                        // in the log and the backup failure, or ""
  };
  const std::string kOther = "the backup folder's file of that name is the file of another photo, QNP_1.JPG (a1)";
  const std::vector<Case> cases = {
      {"another photo's file", elsewhere, "a1", "Local Disk", "their photo", "Failed", kOther},
      {"another photo's file, the folder through a link", home_ + "/to-elsewhere", "a1", "Local Disk", "their photo",
       "Failed", kOther},
      {"another photo's file holding the same bytes", elsewhere, "a1", "Local Disk", "bytes of b1", "Failed", kOther},
      {"a deleted photo's file the user kept", elsewhere, "a1", "Deleted", "their photo", "Failed", kOther},
      {"a file no row names", elsewhere, "", "", "stray", "Complete", ""},
      {"a folder photos were saved into", earlier, "", "", "", "None",
       "the backup folder is a folder photos are saved into (links resolved): " + earlier},
  };
  std::filesystem::create_directories(elsewhere);
  std::filesystem::create_directory_symlink(elsewhere, home_ + "/to-elsewhere");
  grid_->options.overwrite_backup = true;
  for (const Case& c : cases) {
    exec("DELETE FROM photos;");
    grid_->photo_folders.clear();
    grid_->photo_folders_file.clear();
    std::filesystem::remove(dbPath() + ".folders");
    std::filesystem::remove(elsewhere + "/QNP_1.JPG");
    if (c.folder == earlier) write_bytes(dbPath() + ".folders", earlier + "\n");
    if (!c.target_bytes.empty()) write_bytes(elsewhere + "/QNP_1.JPG", c.target_bytes);
    if (*c.row_of_target != 0)
      photo(c.row_of_target, grid_local_node_id(*grid_), c.location, true, "QNP_1.JPG", elsewhere + "/QNP_1.JPG");
    write_bytes(download_ + "/QNP_1.JPG", "bytes of b1");
    const int64_t id = photo("b1", grid_local_node_id(*grid_), "Local Disk", true, "B1", download_ + "/QNP_1.JPG");
    grid_->options.backup_path = c.folder.c_str();
    ob_test::LogCapture log;
    String error;
    const bool queued = grid_task_backup(*grid_, photos({id}), &error);
    run();
    EXPECT_EQ(status(id), c.status) << c.what;
    EXPECT_EQ(queued, c.status != std::string("None")) << c.what;
    if (!c.target_bytes.empty())
      EXPECT_EQ(read(elsewhere + "/QNP_1.JPG"), c.why.empty() ? "bytes of b1" : c.target_bytes) << c.what;
    if (!c.why.empty()) {
      EXPECT_EQ(log.count_containing(c.why), 1u) << c.what;
      EXPECT_EQ(std::string(grid_backup_failure(*grid_).cstr),
                (c.status == std::string("None") ? "" : "B1: ") + c.why)
          << c.what;
    } else {
      EXPECT_STREQ(grid_backup_failure(*grid_).cstr, "") << c.what;
    }
  }
}

// Complete says that the photo's current file is in the backup folder. A copy
// whose bytes are not the row's when it is answered (the file changed while it
// was copied: a rating, a reshoot) is not Complete; a reshoot's record that
// brings another file undoes a Complete backup, whenever it comes.
TEST_F(GridBackupTest, ABackupOfAFileThatChangedIsNotComplete) {
  const std::string before = "the first shot", after = "the shot taken again";
  struct Case {
    const char* what;
    bool hashed;           // the row keeps a hash (a video keeps its size only)
    bool change_in_copy;   // file and row change after the copy, before its answer
    bool reshoot_after;    // the camera thread's record of a new file comes after the answer
    const char* answered;  // the status the answer leaves
    const char* last;      // after the reshoot's record
  };
  const Case cases[] = {
      {"unchanged", true, false, false, "Complete", "Complete"},
      {"changed while copied", true, true, false, "Failed", "Failed"},
      {"changed while copied, size only", false, true, false, "Failed", "Failed"},
      {"re-shot after the backup", true, false, true, "Complete", "None"},
      {"re-shot after the backup, size only", false, false, true, "Complete", "None"},
  };
  for (const Case& c : cases) {
    exec("DELETE FROM photos;");
    std::filesystem::remove_all(backup_dir_);
    const std::string file = download_ + "/S1.JPG";
    write_bytes(file, before);
    const int64_t id = photo("s1", grid_local_node_id(*grid_), "Local Disk", true, "S1.JPG", file);
    exec("UPDATE photos SET num_bytes = " + std::to_string(before.size()) + ", hash = '" +
         (c.hashed ? hash_of(before) : "") + "' WHERE id = " + std::to_string(id));
    const auto rewrite = [&] {
      write_bytes(file, after);
      exec("UPDATE photos SET num_bytes = " + std::to_string(after.size()) + ", hash = '" +
           (c.hashed ? hash_of(after) : "") + "' WHERE id = " + std::to_string(id));
    };
    fake().before_answer = c.change_in_copy ? std::function<void()>(rewrite) : nullptr;
    ob_test::LogCapture log;
    grid_task_backup(*grid_, photos({id}));
    run();
    fake().before_answer = nullptr;
    EXPECT_EQ(status(id), c.answered) << c.what;
    EXPECT_EQ(read(backup_dir_ + "/S1.JPG"), before) << c.what;
    if (std::string(c.answered) == "Failed") {
      EXPECT_EQ(log.count_containing("the photo's file changed while it was backed up"), 1u) << c.what;
      EXPECT_NE(std::string(grid_backup_failure(*grid_).cstr).find("S1.JPG: the photo's file changed"),
                std::string::npos)
          << c.what;
    }
    if (c.reshoot_after) {
      write_bytes(file, after);
      thread_->emit(GRIDMSG_PhotoUpdated, [&](msgbuilder_t& b) {
        return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
               msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "s1") &&
               msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, "Local Disk") &&
               msgbuilder_add_cstr(b, MSGPARAM_PhotoFilename, file.c_str()) &&
               msgbuilder_add_u64(b, MSGPARAM_PhotoFilesize, after.size()) &&
               (!c.hashed || msgbuilder_add_cstr(b, MSGPARAM_PhotoHash, hash_of(after).c_str())) &&
               msgbuilder_add_cstr(b, MSGPARAM_PhotoBackupStatus, "None");
      });
      pump();
      grid_update(*grid_);
    }
    EXPECT_EQ(status(id), c.last) << c.what;
  }
}

// Statuses left by a run that ended during a backup.
class GridBackupRestartTest : public GridTest {};

TEST_F(GridBackupRestartTest, PhotoLeftInProgressNoLongerHoldsBackEveryLaterBackup) {
  exec("INSERT INTO photos (uuid, location, is_saved, backup_status, name, filename, computed_name) VALUES "
       "('saved', 'Local Disk', 1, 'In Progress', 'S.jpg', '/nowhere/S.jpg', 'S.jpg'), "
       "('theirs', 'Local Disk', 0, 'In Progress', '', '', 'T.jpg'), "
       "('next', 'Local Disk', 1, 'Pending', 'N.jpg', '/nowhere/N.jpg', 'N.jpg'), "
       "('done', 'Local Disk', 1, 'Complete', 'D.jpg', '/nowhere/D.jpg', 'D.jpg');");
  open();
  EXPECT_EQ(query("SELECT group_concat(uuid || '=' || backup_status, ',') FROM (SELECT * FROM photos ORDER BY id)"),
            "saved=Pending,theirs=Failed,next=Pending,done=Complete");
  // Photos wait for a backup node: the application is told to make one,
  // whatever AutoBackup says.
  EXPECT_FALSE(grid_backup_needs_node(*grid_));
  grid_update(*grid_);
  EXPECT_TRUE(grid_backup_needs_node(*grid_));
  ob_test::FakeBackup fake;
  fake.hold = true;
  gridnode_t* node = grid_add_node(*grid_, String("backup"), String("BACKUP"));
  grid_set_backup_node(node);
  grid_attach_node(node, String("backup"), fake.id(), nullptr, nullptr, nullptr);
  grid_update(*grid_);
  pump();
  EXPECT_EQ(fake.requests, 1);  // backups run again
  EXPECT_FALSE(grid_backup_needs_node(*grid_));
  EXPECT_EQ(query("SELECT COUNT(*) FROM photos WHERE backup_status = 'In Progress'"), "1");
  node_detach(*node);
}

}  // namespace

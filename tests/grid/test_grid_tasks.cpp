// Grid tasks: where each command goes, and what each task does to this
// computer's rows and files.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

#include "grid_task_fixture.h"
#include "ob/core/core_log.h"
#include "ob/grid/grid_commands.h"
#include "ob/image/image.h"
#include "ob/image/image_photofile.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;
using ob::CameraSelection;

// A file this process cannot delete while held: its folder made read-only,
// or (for root, whom that does not stop) the file made immutable.
class Undeletable {
 public:
  explicit Undeletable(const std::string& path) : path_(path), folder_(path.substr(0, path.find_last_of('/'))) {
    if (geteuid() != 0) {
      held_ = chmod(folder_.c_str(), 0555) == 0;
      return;
    }
    held_ = set_immutable(true);
  }
  ~Undeletable() { release(); }
  bool held() const { return held_; }
  void release() {
    if (!held_) return;
    if (geteuid() != 0) {
      chmod(folder_.c_str(), 0755);
    } else {
      set_immutable(false);
    }
    held_ = false;
  }

 private:
  bool set_immutable(bool on) {
    const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return ok;
  }
  std::string path_, folder_;
  bool held_ = false;
};

CameraSelection cameras_single(int64_t id) {
  CameraSelection s;
  s.mode = CAMERASELECTIONMODE_Single;
  s.cameraId = id;
  return s;
}
CameraSelection cameras_all() {
  CameraSelection s;
  s.mode = CAMERASELECTIONMODE_All;
  return s;
}

// --- commands that only build and route ------------------------------------------------

TEST_F(GridTaskTest, EachCommandReachesTheNodesItConcerns) {
  const int64_t here = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  const int64_t there = camera("K|M|2", "Ready", peer_->nodeId);
  const int64_t theirs = photo("p-theirs", peer_->nodeId, "Camera", false);
  const CameraSelection h = cameras_single(here), t = cameras_single(there), all = cameras_all();
  const String text("f/4");
  struct Case {
    const char* name;
    std::function<void()> run;
    uint16_t id;
    bool thread, peer;
  } cases[] = {
      {"autofocus here", [&] { grid_task_autofocus(*grid_, h); }, GRIDMSG_Autofocus, true, false},
      {"autofocus there", [&] { grid_task_autofocus(*grid_, t); }, GRIDMSG_Autofocus, false, true},
      {"check clocks", [&] { grid_task_check_clocks(*grid_, all); }, GRIDMSG_CheckClocks, true, true},
      {"connect", [&] { grid_task_connect(*grid_, all); }, GRIDMSG_Connect, true, true},
      {"disconnect", [&] { grid_task_disconnect(*grid_, t); }, GRIDMSG_Disconnect, false, true},
      {"liveview", [&] { grid_task_enable_liveview(*grid_, all, true); }, GRIDMSG_EnableLiveview, true, true},
      {"liveview dof", [&] { grid_task_enable_liveview_dof(*grid_, h, true); }, GRIDMSG_EnableLiveviewDOF, true, false},
      {"liveview zoom", [&] { grid_task_enable_liveview_zoom(*grid_, t, false); }, GRIDMSG_EnableLiveviewZoom, false,
       true},
      {"video", [&] { grid_task_enable_video(*grid_, all, true); }, GRIDMSG_EnableVideo, true, true},
      {"format", [&] { grid_task_format(*grid_, h); }, GRIDMSG_Format, true, false},
      {"identify", [&] { grid_task_identify(*grid_, all); }, GRIDMSG_Identify, true, true},
      {"import", [&] { grid_task_import_photos(*grid_, t); }, GRIDMSG_ImportPhotos, false, true},
      {"increment", [&] { grid_task_increment_property(*grid_, all, 0, -2); }, GRIDMSG_IncrementProperty, true, true},
      {"focus", [&] { grid_task_liveview_focus(*grid_, t, 2); }, GRIDMSG_LiveviewFocus, false, true},
      {"fps", [&] { grid_task_set_liveview_fps(*grid_, all, 10, -1); }, GRIDMSG_LiveviewFPS, true, true},
      {"position", [&] { grid_task_liveview_position(*grid_, h, 3, 4); }, GRIDMSG_LiveviewPosition, true, false},
      {"zoom direction", [&] { grid_task_power_zoom_direction(*grid_, all, 1); }, GRIDMSG_PowerZoomDirection, true,
       true},
      {"zoom position", [&] { grid_task_power_zoom_position(*grid_, t, 7); }, GRIDMSG_PowerZoomPosition, false, true},
      {"zoom stop", [&] { grid_task_power_zoom_stop(*grid_, all); }, GRIDMSG_PowerZoomStop, true, true},
      {"set property", [&] { grid_task_set_property(*grid_, t, 0, text); }, GRIDMSG_SetProperty, false, true},
      {"shutter button", [&] { grid_task_set_shutter_button(*grid_, h, 1); }, GRIDMSG_SetShutterButton, true, false},
      {"sync clocks", [&] { grid_task_sync_clocks(*grid_, all, 1500); }, GRIDMSG_SyncClocks, true, true},
      {"shoot there", [&] { grid_task_shoot(*grid_, t, -1, text); }, GRIDMSG_Shoot, false, true},
      {"engage latch", [&] { grid_task_engage_latch(*grid_, h, 2); }, GRIDMSG_EngageLatch, true, false},
      {"engage trigger", [&] { grid_task_engage_trigger(*grid_, t); }, GRIDMSG_EngageTrigger, false, true},
      {"download", [&] { grid_task_download(*grid_, photos({theirs})); }, GRIDMSG_Download, false, true},
      {"reshoot", [&] { grid_task_reshoot(*grid_, photos({theirs})); }, GRIDMSG_Reshoot, false, true},
      // The log of a node is a matter between computers.
      {"transfer log", [&] { grid_task_transfer_log(*grid_, nodes({peer_->nodeId})); }, GRIDMSG_TransferLog, false,
       true},
      {"detect", [&] { grid_detect_cameras(*grid_); }, GRIDMSG_DetectCameras, true, true},
      {"cancel latch", [&] { grid_task_cancel_latch(*grid_, 1); }, GRIDMSG_CancelLatch, true, true},
      {"release latch", [&] { grid_release_latch(*grid_, 1); }, GRIDMSG_ReleaseLatch, true, true},
      {"release trigger", [&] { grid_release_trigger(*grid_, 50); }, GRIDMSG_ReleaseTrigger, true, true},
      {"cancel trigger", [&] { grid_cancel_trigger(*grid_); }, GRIDMSG_CancelTrigger, true, true},
      {"sequence", [&] { grid_set_sequence_num(*grid_, 77); }, GRIDMSG_SetSequenceNum, true, true},
      {"batch", [&] { grid_set_batch_num(*grid_, 9); }, GRIDMSG_SetBatchNum, true, true},
  };
  for (const Case& c : cases) {
    clear();
    c.run();
    const std::vector<uint16_t> one{c.id}, none;
    EXPECT_EQ(thread_requests(), c.thread ? one : none) << c.name;
    EXPECT_EQ(peer_requests(), c.peer ? one : none) << c.name;
  }
  EXPECT_EQ(grid_sequence_num(*grid_), 77u);
  EXPECT_EQ(grid_batch_num(*grid_), 9u);
}

TEST_F(GridTaskTest, CommandValuesTravelByNameAndNegativeRatesStayOut) {
  const CameraSelection all = cameras_all();
  grid_task_set_liveview_fps(*grid_, all, -1, 25);
  const msgdata_t* fps = peer_request(GRIDMSG_LiveviewFPS);
  ASSERT_NE(fps, nullptr);
  uint32_t value = 0;
  EXPECT_FALSE(msgdata_find_u32(fps, nullptr, MSGPARAM_CameraLiveviewFPS, value));
  EXPECT_TRUE(msgdata_find_u32(fps, nullptr, MSGPARAM_CameraLiveviewVideoFPS, value));
  EXPECT_EQ(value, 25u);
  grid_task_set_shutter_button(*grid_, all, 2);
  grid_task_liveview_focus(*grid_, all, 4);
  grid_task_set_property(*grid_, all, 0, String("f/8"));
  String text;
  ASSERT_TRUE(msgdata_find_str(peer_request(GRIDMSG_SetShutterButton), nullptr, MSGPARAM_CameraShutterButton, text));
  EXPECT_STREQ(text.c_str(), "Full");
  ASSERT_TRUE(msgdata_find_str(peer_request(GRIDMSG_LiveviewFocus), nullptr, MSGPARAM_CameraLiveviewFocusStep, text));
  EXPECT_STREQ(text.c_str(), "Far2");
  ASSERT_TRUE(msgdata_find_str(peer_request(GRIDMSG_SetProperty), nullptr, MSGPARAM_CameraPropertyType, text));
  EXPECT_STREQ(text.c_str(), "Aperture");
}

TEST_F(GridTaskTest, ReleaseOfAllCamerasFirstEvensTheBatchNumbers) {
  camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  camera("K|M|2", "Ready", grid_local_node_id(*grid_));
  camera("K|M|3", "Lost", 0);
  exec("UPDATE cameras SET batch_num = 3 WHERE uuid = 'K|M|1';"
       "UPDATE cameras SET batch_num = 5 WHERE uuid = 'K|M|2';"
       "UPDATE cameras SET batch_num = 9 WHERE uuid = 'K|M|3';");  // not Ready: not counted
  struct Case {
    std::function<void()> run;
    uint16_t id;
  } cases[] = {
      {[&] { grid_task_shoot(*grid_, cameras_all(), -1, String("ui")); }, GRIDMSG_Shoot},
      {[&] { grid_task_engage_latch(*grid_, cameras_all(), 0); }, GRIDMSG_EngageLatch},
      {[&] { grid_task_engage_trigger(*grid_, cameras_all()); }, GRIDMSG_EngageTrigger},
  };
  for (const Case& c : cases) {
    clear();
    c.run();
    EXPECT_EQ(thread_requests(), (std::vector<uint16_t>{GRIDMSG_SetBatchNum, c.id}));
    uint32_t batch = 0;
    ASSERT_NE(peer_request(GRIDMSG_SetBatchNum), nullptr);
    EXPECT_TRUE(msgdata_find_u32(peer_request(GRIDMSG_SetBatchNum), nullptr, MSGPARAM_PhotoBatchNum, batch));
    EXPECT_EQ(batch, 5u);
  }
  // For another computer's request the batch numbers are that computer's business.
  clear();
  grid_->handler_requestnode = peer_;
  grid_task_shoot(*grid_, cameras_all(), -1, String("ui"));
  grid_->handler_requestnode = nullptr;
  EXPECT_EQ(thread_requests(), std::vector<uint16_t>{GRIDMSG_Shoot});
  // Equal numbers: nothing to even.
  clear();
  exec("UPDATE cameras SET batch_num = 5;");
  grid_task_shoot(*grid_, cameras_all(), -1, String("ui"));
  EXPECT_EQ(thread_requests(), std::vector<uint16_t>{GRIDMSG_Shoot});
}

// --- cleaning ---------------------------------------------------------------------------

TEST_F(GridTaskTest, CleanNodeRemovesWhatBelongsToTheCleanedNodes) {
  std::vector<Words> third_sent;
  gridnode_t* third = ready_peer("10.0.0.3", third_sent);
  const int64_t local = grid_local_node_id(*grid_);
  auto rows = [&] {
    exec("DELETE FROM photos;");
    saved_photo("a-local-saved", "IMG_1.jpg");
    photo("b-local-on-camera", local, "Camera", false);
    photo("c-peer", peer_->nodeId, "Camera", false);
    photo("d-peer-saved-here", peer_->nodeId, "Local Disk", true, "IMG_2.jpg", download_ + "/IMG_2.jpg");
    photo("e-third", third->nodeId, "Local Disk", false);
  };
  struct Case {
    const char* name;
    ob::NodeSelection selection;
    const char* remaining;
    bool purged, thread, peer;
  } cases[] = {
      // Cleaning another computer leaves this computer's rows and files alone.
      {"one peer", nodes({peer_->nodeId}), "a-local-saved,b-local-on-camera,d-peer-saved-here,e-third", false, false,
       true},
      {"two peers", nodes({peer_->nodeId, third->nodeId}), "a-local-saved,b-local-on-camera,d-peer-saved-here", false,
       false, true},
      // Cleaning this computer: every row and the download folder go.
      {"this computer", nodes({local}), "", true, true, false},
      {"this computer and a peer", nodes({local, peer_->nodeId}), "", true, true, true},
  };
  for (const Case& c : cases) {
    rows();
    clear();
    grid_task_clean_nodes(*grid_, c.selection);
    EXPECT_EQ(uuids(), c.remaining) << c.name;
    EXPECT_EQ(exists(download_ + "/IMG_1.jpg"), !c.purged) << c.name;
    const std::vector<uint16_t> clean{GRIDMSG_CleanNode}, none;
    EXPECT_EQ(thread_requests(), c.thread ? clean : none) << c.name;
    EXPECT_EQ(peer_requests(), c.peer ? clean : none) << c.name;
    EXPECT_TRUE(exists(sentinel_)) << c.name;
  }
  ob::NodeSelection all;
  all.mode = NODESELECTIONMODE_All;
  rows();
  grid_task_clean_nodes(*grid_, all);
  EXPECT_EQ(uuids(), "");
}

TEST_F(GridTaskTest, CleanNodeFromAPeerNamingThisComputerCleansItHere) {
  // The request handler of the command vocabulary does this; the task is what
  // matters: a selection read from a peer names this computer's own node.
  grid_set_request_handler(*grid_, GRIDMSG_CleanNode, [](grid_t& g, gridnode_t&, const msg_t* req, gridtask_t* task) {
    ob::NodeSelection s;
    const bool ok = grid_read_node_selection(g, msg_data(req), s);
    if (ok) grid_task_clean_nodes(g, s);
    grid_task_done(g, task, ok);
    return ok;
  });
  saved_photo("a-local-saved", "IMG_1.jpg");
  photo("c-peer", peer_->nodeId, "Camera", false);
  from_peer(peer_, build(GRIDMSG_CleanNode, MSGTYPE_Request, [](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") &&
                     msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.1");
            }));
  pump();
  EXPECT_EQ(uuids(), "");
  EXPECT_FALSE(exists(download_ + "/IMG_1.jpg"));
  EXPECT_EQ(thread_->requests(), std::vector<uint16_t>{GRIDMSG_CleanNode});
  EXPECT_TRUE(exists(sentinel_));
}

// The camera thread may still have a saved photo's later record on its way
// (the photo leaving its card) when this computer is cleaned. It names no
// file: once the rows are gone it must not bring one back, saved and naming
// nothing, whether the clean came as a request (the thread's records before
// its answer are written after the answer) or from the window.
TEST_F(GridTaskTest, ASavedPhotosLateRecordDoesNotBringBackARowTheCleanDeleted) {
  grid_install_command_handlers(*grid_);
  auto late_record = [this] {
    thread_->emit(GRIDMSG_PhotoUpdated, [](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "a-local-saved") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, "Local Disk") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoFormat, "JPEG");
    });
  };
  for (const bool requested : {true, false}) {
    SCOPED_TRACE(requested ? "a request from a peer" : "the window's Clean");
    exec("DELETE FROM photos;");
    saved_photo("a-local-saved", "IMG_1.jpg");
    if (requested) {
      // The thread sends the record, then answers the clean.
      thread_->rec.on = [this, late_record](msgnode_t& node, const msg_t* msg) {
        if (msg_type(msg) != MSGTYPE_Request) return;
        if (msg_id(msg) == GRIDMSG_CleanNode) late_record();
        msgnode_ack(node, msg, nullptr);
      };
      from_peer(peer_, build(GRIDMSG_CleanNode, MSGTYPE_Request, [](msgbuilder_t& b) {
                  return msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") &&
                         msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.1");
                }));
    } else {
      grid_clean_nodes(*grid_, nodes({grid_local_node_id(*grid_)}));
      late_record();
    }
    pump();
    EXPECT_EQ(uuids(), "");
    EXPECT_EQ(query("SELECT count(*) FROM photos WHERE is_saved = 1"), "0");
    EXPECT_FALSE(exists(download_ + "/IMG_1.jpg"));
  }
}

class GridFolderTest : public ob_test::ContextFixture {};

TEST_F(GridFolderTest, OnlyAbsoluteFoldersBelowTheRootWithoutDots) {
  struct Case {
    const char* folder;
    bool safe;
  } cases[] = {{"/home/u/Photos", true}, {"/home/u/Photos/", true}, {"/", false},        {"", false},
               {"Photos", false},        {"./Photos", false},        {"/a/../b", false}, {"/a/./b", false},
               {"/a/..", false},         {"/a//b", false},           {"//", false},      {"/a b/c", true}};
  for (const Case& c : cases) EXPECT_EQ(grid_folder_is_safe(String(c.folder)), c.safe) << c.folder;
}

TEST_F(GridTaskTest, CleaningThisComputerNeverPurgesAnUnsafeDownloadFolder) {
  // (The root itself is left to the table above: no test points a purge at it.)
  for (const std::string& folder : {std::string("outside"), home_ + "/download/../outside", home_ + "/./outside",
                                    std::string("")}) {
    grid_->options.download_path = folder.c_str();
    ob_test::LogCapture log;
    grid_task_clean_nodes(*grid_, nodes({grid_local_node_id(*grid_)}));
    EXPECT_TRUE(exists(sentinel_)) << folder;
  }
}

TEST_F(GridTaskTest, CleaningThisComputerDeletesOnlyWhatTheProgramWrote) {
  const int64_t local = grid_local_node_id(*grid_);
  const std::string session = download_ + "/Session 1/Batch 2";
  // The program's: photos of this computer (one in session and batch
  // folders), a peer's photo pulled here, a transfer file on this
  // installation's record, and the save and move temporaries of its photos.
  saved_photo("a-local", "IMG_1.jpg");
  saved_photo("b-in-session", "Session 1/Batch 2/IMG_2.jpg");
  write_file(download_ + "/IMG_4.jpg");
  photo("d-peer-saved-here", peer_->nodeId, "Local Disk", true, "IMG_4.jpg", download_ + "/IMG_4.jpg");
  path_t transfer;
  path_init(transfer);
  grid_transfer_temp_name(transfer, String((download_ + "/IMG_5.jpg").c_str()));
  const std::string recorded = path_cstr(transfer);
  path_free(transfer);
  ASSERT_TRUE(grid_record_transfer_temp(String(recorded.c_str())));
  const std::vector<std::string> temps = {recorded,
                                          session + "/IMG_2.jpg.0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f1.tmp",
                                          download_ + "/IMG_4.jpg.4242-7.tmp-move"};
  for (const std::string& t : temps) write_file(t);
  // Not the program's: the user's files beside them, a session folder the
  // user put a file in, a peer's row naming a file here that this computer
  // never received, a row naming a file outside the folder, a file kept on
  // purpose when its photo was deleted, and files only named like the
  // program's temporaries (no record, or no photo of that name).
  const std::vector<std::string> kept = {download_ + "/precious.txt",
                                         download_ + "/.ssh/id_x",
                                         download_ + "/Session 9/notes.txt",
                                         download_ + "/IMG_8.jpg",
                                         download_ + "/IMG_9.jpg.tmp",
                                         download_ + "/x.1-2.tmp-move.bak",
                                         download_ + "/IMG_3.jpg",
                                         download_ + "/IMG_6.jpg.0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f0.transfer.tmp",
                                         download_ + "/IMG_6.jpg.0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f2.tmp",
                                         download_ + "/IMG_7.jpg.4242-8.tmp-move",
                                         sentinel_};
  for (const std::string& k : kept) write_file(k, "mine");
  photo("c-deleted-file-kept", local, "Deleted", false, "IMG_3.jpg", download_ + "/IMG_3.jpg");
  saved_photo("e-in-user-folder", "Session 9/IMG_10.jpg");
  photo("f-peer-not-here", peer_->nodeId, "Camera", false, "IMG_8.jpg", download_ + "/IMG_8.jpg");
  photo("g-outside", local, "Local Disk", true, "sentinel.jpg", sentinel_);

  ob_test::LogCapture log;
  String error;
  EXPECT_TRUE(grid_task_clean_nodes(*grid_, nodes({local}), &error));
  EXPECT_STREQ(error.c_str(), "");
  EXPECT_EQ(uuids(), "");
  for (const char* gone : {"/IMG_1.jpg", "/Session 1/Batch 2/IMG_2.jpg", "/IMG_4.jpg", "/Session 9/IMG_10.jpg"})
    EXPECT_FALSE(exists(download_ + gone)) << gone;
  for (const std::string& t : temps) EXPECT_FALSE(exists(t)) << t;
  // The folders made for the photos go once empty; the download folder stays.
  EXPECT_FALSE(exists(session));
  EXPECT_FALSE(exists(download_ + "/Session 1"));
  EXPECT_TRUE(exists(download_));
  for (const std::string& k : kept) EXPECT_TRUE(exists(k)) << k;
  EXPECT_TRUE(log.has("all files purged from download folder: " + download_));
  EXPECT_TRUE(log.has("deleted 7 files of this program from download folder, 10 other files kept"));
}

// A program killed during a rating's rewrite leaves the rewrite's temporary
// file beside the photo, for ever unless the program removes it. The next
// start removes the temporaries named after a file of its rows, in that
// file's own folder, and nothing else: not one named after a file no row
// names or after a row's file in another folder, not one only almost named so,
// not a link or a folder of such a name, not the photos.
TEST_F(GridTaskTest, AStartRemovesTheTemporariesOfItsOwnUnfinishedSaves) {
  saved_photo("a-local", "QNP_1.JPG");
  saved_photo("b-in-session", "Session 1/QNP_2.JPG");
  const std::string u1 = "0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f1", u2 = "0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f2";
  const std::vector<std::string> owned = {download_ + "/QNP_1.JPG." + u1 + ".tmp",
                                          download_ + "/QNP_1.JPG." + u2 + ".tmp",
                                          download_ + "/Session 1/QNP_2.JPG." + u1 + ".tmp",
                                          download_ + "/QNP_1.JPG.4242-7.tmp-move"};
  const std::vector<std::string> kept = {download_ + "/QNP_1.JPG",
                                         download_ + "/Session 1/QNP_2.JPG",
                                         download_ + "/QNP_9.JPG." + u1 + ".tmp",
                                         download_ + "/Session 1/QNP_1.JPG." + u1 + ".tmp",
                                         download_ + "/QNP_1.JPG.tmp",
                                         download_ + "/QNP_1.JPG." + u1 + ".tmp.bak",
                                         download_ + "/QNP_1.JPG.not-a-uuid.tmp",
                                         download_ + "/QNP_1.JPG.0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f3.tmp/inner",
                                         outside_ + "/QNP_1.JPG." + u1 + ".tmp",
                                         sentinel_};
  for (const std::string& t : owned) write_file(t, "half a rewrite");
  for (const std::string& k : kept) write_file(k, "mine");
  const std::string link = download_ + "/QNP_1.JPG.0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f4.tmp";
  ASSERT_EQ(symlink(sentinel_.c_str(), link.c_str()), 0);

  ob_test::LogCapture log;
  grid_t restarted;
  grid_open(restarted);
  grid_close(restarted);
  for (const std::string& t : owned) EXPECT_FALSE(exists(t)) << t;
  for (const std::string& k : kept) EXPECT_TRUE(exists(k)) << k;
  struct stat st {};
  EXPECT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(log.has("removed 4 temporary files of unfinished saves"));
}

// Rows may name anything: a file reached through a session folder that is a
// link out of the download folder, a folder, a link to a file elsewhere.
// Neither a clean nor a Delete takes any of them; a Delete says so and keeps
// the row, a clean lets the row go with the rest.
TEST_F(GridTaskTest, CleanAndDeleteTakeOnlyRegularFilesInsideTheDownloadFoldersLinksResolved) {
  const int64_t local = grid_local_node_id(*grid_);
  write_file(outside_ + "/IMG_1.jpg", "mine");
  file_mkdir(String(download_.c_str()));
  ASSERT_EQ(symlink(outside_.c_str(), (download_ + "/Session 1").c_str()), 0);
  write_file(download_ + "/Folder.jpg/inner/keep.txt", "mine");
  ASSERT_EQ(symlink(sentinel_.c_str(), (download_ + "/IMG_3.jpg").c_str()), 0);
  struct Case {
    const char* uuid;
    std::string filename, reason;
  } cases[] = {
      {"a-through-link", download_ + "/Session 1/IMG_1.jpg", "outside the download folders"},
      {"b-a-folder", download_ + "/Folder.jpg", "not a regular file"},
      {"c-link-to-a-file", download_ + "/IMG_3.jpg", "not a regular file"},
  };
  auto untouched = [&](const char* when) {
    EXPECT_TRUE(exists(outside_ + "/IMG_1.jpg")) << when;
    EXPECT_TRUE(exists(download_ + "/Folder.jpg/inner/keep.txt")) << when;
    struct stat st {};
    EXPECT_EQ(lstat((download_ + "/IMG_3.jpg").c_str(), &st), 0) << when;
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << when;
    EXPECT_TRUE(exists(sentinel_)) << when;
  };
  for (const Case& c : cases) {
    const int64_t id = photo(c.uuid, local, "Local Disk", true, "x.jpg", c.filename);
    ob_test::LogCapture log;
    String error;
    EXPECT_FALSE(grid_task_delete_photos(*grid_, photos({id}), true, &error)) << c.uuid;
    EXPECT_NE(std::string(error.c_str()).find(c.reason), std::string::npos) << c.uuid << ": " << error.c_str();
    EXPECT_EQ(query("SELECT location FROM photos WHERE uuid = '" + std::string(c.uuid) + "'"), "Local Disk")
        << c.uuid;
    untouched(c.uuid);
    // Nor does a rename move what the row leads to into the folder.
    grid_task_rename_photo(*grid_, id, String((std::string("renamed-") + c.uuid).c_str()));
    EXPECT_FALSE(exists(download_ + "/renamed-" + c.uuid + ".jpg")) << c.uuid;
    untouched(c.uuid);
  }
  ob_test::LogCapture log;
  String error;
  EXPECT_TRUE(grid_task_clean_nodes(*grid_, nodes({local}), &error)) << error.c_str();
  EXPECT_EQ(uuids(), "");
  untouched("clean");
}

// A clean that cannot delete a file keeps that photo's row and file and says
// so; the other photos' files and rows go together.
TEST_F(GridTaskTest, ACleanThatFailsOnOneFileKeepsThatPhotoAndTheOthersGo) {
  const int64_t local = grid_local_node_id(*grid_);
  saved_photo("a-goes", "IMG_1.jpg");
  saved_photo("b-stuck", "Stuck/IMG_2.jpg");
  saved_photo("c-goes", "IMG_3.jpg");
  const std::string stuck = download_ + "/Stuck/IMG_2.jpg";
  Undeletable hold(stuck);
  if (!hold.held()) GTEST_SKIP() << "no way here to make a file undeletable";
  ob_test::LogCapture log;
  String error;
  EXPECT_FALSE(grid_task_clean_nodes(*grid_, nodes({local}), &error));
  EXPECT_NE(std::string(error.c_str()).find("their photos kept: " + stuck), std::string::npos) << error.c_str();
  EXPECT_EQ(uuids(), "b-stuck");
  EXPECT_TRUE(exists(stuck));
  EXPECT_FALSE(exists(download_ + "/IMG_1.jpg"));
  EXPECT_FALSE(exists(download_ + "/IMG_3.jpg"));
  // A Delete of the same photo fails the same way and keeps its row.
  const int64_t id = db().findPhotoIdByUuid(String("b-stuck")).value;
  EXPECT_FALSE(grid_task_delete_photos(*grid_, photos({id}), true, &error));
  EXPECT_EQ(query("SELECT location FROM photos WHERE uuid = 'b-stuck'"), "Local Disk");
  hold.release();
  EXPECT_TRUE(grid_task_delete_photos(*grid_, photos({id}), true, &error));
  EXPECT_EQ(query("SELECT location FROM photos WHERE uuid = 'b-stuck'"), "Deleted");
  EXPECT_FALSE(exists(stuck));
}

TEST_F(GridTaskTest, CleaningRefusesADownloadFolderHoldingTheDataOrTheHome) {
  // The database lies in the test's home; "elsewhere" stands for a home of
  // its own, so the data folder alone is what refuses. Every folder named
  // lies in the test's own home: a clean that wrongly went ahead could only
  // ever remove what the test made.
  const std::string link = outside_ + "/link-to-home";
  ASSERT_EQ(symlink(home_.c_str(), link.c_str()), 0);
  const std::string elsewhere = outside_ + "/elsewhere", above = outside_ + "/above";
  file_mkdir(String(elsewhere.c_str()));
  file_mkdir(String((above + "/inner").c_str()));
  struct Case {
    std::string folder, home, reason;
  } cases[] = {
      {home_, home_, "holds the data folder: " + home_},
      {home_ + "/", elsewhere, "holds the data folder: " + home_},
      {link, elsewhere, "holds the data folder: " + home_},
      {elsewhere, elsewhere, "holds the home folder: " + elsewhere},
      {above, above + "/inner", "holds the home folder: " + above + "/inner"},
      {"relative/dir", elsewhere, "is not an absolute folder"},
  };
  const char* saved_home = std::getenv("HOME");
  const std::string home_before = saved_home != nullptr ? saved_home : "";
  for (const Case& c : cases) {
    exec("DELETE FROM photos;");
    saved_photo("a-local", "IMG_1.jpg");
    const bool absolute = c.folder[0] == '/';
    if (absolute) write_file(c.folder + "/IMG_2.jpg");
    setenv("HOME", c.home.c_str(), 1);
    grid_->options.download_path = c.folder.c_str();
    ob_test::LogCapture log;
    String error;
    EXPECT_FALSE(grid_task_clean_nodes(*grid_, nodes({grid_local_node_id(*grid_)}), &error)) << c.folder;
    EXPECT_NE(std::string(error.c_str()).find(c.reason), std::string::npos) << c.folder << ": " << error.c_str();
    EXPECT_EQ(log.count_containing("refused to clean download folder, the download folder " + c.reason), 1u)
        << c.folder;
    // Nothing went: neither rows nor files.
    EXPECT_EQ(uuids(), "a-local") << c.folder;
    EXPECT_TRUE(exists(download_ + "/IMG_1.jpg")) << c.folder;
    if (absolute) EXPECT_TRUE(exists(c.folder + "/IMG_2.jpg")) << c.folder;
    EXPECT_TRUE(exists(dbPath())) << c.folder;
  }
  setenv("HOME", home_before.c_str(), 1);
}

// --- photos -----------------------------------------------------------------------------

TEST_F(GridTaskTest, DeleteGoesToEveryNodeAndMarksThePhotoHereAtOnce) {
  const int64_t mine = saved_photo("p1", "IMG_1.jpg");
  const int64_t stale = photo("p2", grid_local_node_id(*grid_), "Local Disk", true, "x.jpg", sentinel_);
  thread_->ok = false;  // nobody answers well: the row is Deleted all the same
  grid_task_delete_photos(*grid_, photos({mine}), true);
  EXPECT_EQ(thread_requests(), std::vector<uint16_t>{GRIDMSG_Delete});
  EXPECT_EQ(peer_requests(), std::vector<uint16_t>{GRIDMSG_Delete});
  bool files = false;
  EXPECT_TRUE(msgdata_find_bool(peer_request(GRIDMSG_Delete), nullptr, GRIDPARAM_DeleteFiles, files) && files);
  EXPECT_EQ(query("SELECT location, is_saved FROM photos WHERE uuid = 'p1'"), "Deleted|0");
  EXPECT_FALSE(exists(download_ + "/IMG_1.jpg"));
  // A row that names a file outside the download folders keeps both, and
  // the Delete says why.
  ob_test::LogCapture log;
  String error;
  EXPECT_FALSE(grid_task_delete_photos(*grid_, photos({stale}), true, &error));
  EXPECT_NE(std::string(error.c_str()).find("outside the download folders"), std::string::npos) << error.c_str();
  EXPECT_EQ(query("SELECT location FROM photos WHERE uuid = 'p2'"), "Local Disk");
  EXPECT_TRUE(exists(sentinel_));
  // Without files the row goes and the file stays.
  EXPECT_TRUE(grid_task_delete_photos(*grid_, photos({stale}), false));
  EXPECT_EQ(query("SELECT location FROM photos WHERE uuid = 'p2'"), "Deleted");
  EXPECT_TRUE(exists(sentinel_));
  // Without files: the file stays.
  const int64_t kept = saved_photo("p3", "IMG_3.jpg");
  grid_task_delete_photos(*grid_, photos({kept}), false);
  EXPECT_TRUE(exists(download_ + "/IMG_3.jpg"));
  EXPECT_EQ(query("SELECT location FROM photos WHERE uuid = 'p3'"), "Deleted");
  // The camera thread then tells of the object it took off its card, still
  // saved here: the row stays Deleted, so no later clean takes the kept file.
  thread_->emit(GRIDMSG_PhotoUpdated, [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "p3") &&
           msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, "Local Disk") && msgbuilder_add_cstr(b, MSGPARAM_PhotoName, "IMG_3.jpg");
  });
  pump();
  EXPECT_EQ(query("SELECT location FROM photos WHERE uuid = 'p3'"), "Deleted");
  grid_task_clean_nodes(*grid_, nodes({grid_local_node_id(*grid_)}));
  EXPECT_TRUE(exists(download_ + "/IMG_3.jpg"));
}

TEST_F(GridTaskTest, RollbackDeletesThePhotoAndEveryLaterOneAndTakesTheNumbersBack) {
  saved_photo("p10", "IMG_10.jpg", 10);
  saved_photo("p11", "IMG_11.jpg", 11);
  const int64_t twelve = saved_photo("p12", "IMG_12.jpg", 12);
  saved_photo("p13", "IMG_13.jpg", 13);
  exec("UPDATE photos SET batch_num = 4 WHERE uuid = 'p12';");
  grid_->sequence_num = 14;
  grid_task_rollback_photos(*grid_, photos({twelve}));
  EXPECT_EQ(query("SELECT group_concat(uuid || '=' || location, ',') FROM photos"),
            "p10=Local Disk,p11=Local Disk,p12=Deleted,p13=Deleted");
  EXPECT_TRUE(exists(download_ + "/IMG_11.jpg"));
  EXPECT_FALSE(exists(download_ + "/IMG_12.jpg"));
  EXPECT_FALSE(exists(download_ + "/IMG_13.jpg"));
  EXPECT_EQ(grid_sequence_num(*grid_), 12u);
  EXPECT_EQ(grid_batch_num(*grid_), 4u);
  EXPECT_EQ(thread_requests(), (std::vector<uint16_t>{GRIDMSG_Delete, GRIDMSG_SetSequenceNum, GRIDMSG_SetBatchNum}));
}

// A rollback over a photo this computer's camera may be saving (its camera
// busy) would take back its number while the camera thread keeps the photo:
// outside a request it is not begun, and nothing changes. Once the camera is
// done the same rollback deletes the photos and takes the numbers back.
TEST_F(GridTaskTest, ARollbackOverAPhotoBeingSavedChangesNothing) {
  const int64_t local = grid_local_node_id(*grid_);
  exec("INSERT INTO camera_models (make, model) VALUES ('M', 'X');"
       "INSERT INTO cameras (camera_model_id, uuid, serial_number, status, node_id) VALUES (1, 'c1', 's', 'Busy', " +
       std::to_string(local) + ");");
  const int64_t eleven = saved_photo("p11", "IMG_11.jpg", 11);
  photo("p12", local, "Camera", false, "", "", 12);
  exec("UPDATE photos SET camera_id = (SELECT id FROM cameras WHERE uuid = 'c1') WHERE uuid = 'p12';");
  grid_->sequence_num = 13;
  const std::string rows = "SELECT group_concat(uuid || '=' || location, ',') FROM photos";
  grid_task_rollback_photos(*grid_, photos({eleven}));
  EXPECT_EQ(query(rows), "p11=Local Disk,p12=Camera");
  EXPECT_TRUE(exists(download_ + "/IMG_11.jpg"));
  EXPECT_EQ(grid_sequence_num(*grid_), 13u);
  EXPECT_TRUE(thread_requests().empty());
  exec("UPDATE cameras SET status = 'Ready';");
  grid_task_rollback_photos(*grid_, photos({eleven}));
  EXPECT_EQ(query(rows), "p11=Deleted,p12=Deleted");
  EXPECT_EQ(grid_sequence_num(*grid_), 11u);
}

// A photo imported from a card or relinked was never numbered (0), a number
// no node and no camera thread accepts: the rollback then takes the lowest
// number of the photos it deletes, and keeps a number none of them has. What
// it sets is the same on the grid, the camera thread and the peers.
TEST_F(GridTaskTest, RollbackToAPhotoNeverNumberedSetsNumbersEveryNodeAccepts) {
  struct Case {
    const char* what;
    uint32_t seq, batch;                                // the photo rolled back to
    std::vector<std::pair<uint32_t, uint32_t>> later;  // photos after it
    uint32_t grid_seq, grid_batch;                      // the grid's numbers afterwards
  } cases[] = {
      {"numbered", 12, 4, {{13, 4}}, 12, 4},
      {"imported, numbered photos after it", 0, 0, {{22, 8}, {21, 7}, {0, 0}}, 21, 7},
      {"imported, nothing numbered after it", 0, 0, {{0, 0}}, 50, 9},
      {"imported, alone", 0, 0, {}, 50, 9},
      {"a sequence number but no batch", 30, 0, {{31, 6}}, 30, 6},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int64_t target = photo(("t" + std::to_string(++n)).c_str(), grid_local_node_id(*grid_), "Camera", false,
                                 "", "", c.seq, c.batch);
    for (const auto& l : c.later)
      photo(("l" + std::to_string(++n)).c_str(), grid_local_node_id(*grid_), "Camera", false, "", "", l.first,
            l.second);
    grid_->sequence_num = 50;
    grid_->batch_num = 9;
    clear();
    grid_task_rollback_photos(*grid_, photos({target}));
    EXPECT_EQ(grid_sequence_num(*grid_), c.grid_seq);
    EXPECT_EQ(grid_batch_num(*grid_), c.grid_batch);
    std::vector<uint16_t> expected = {GRIDMSG_Delete};
    if (c.grid_seq != 50) expected.push_back(GRIDMSG_SetSequenceNum);
    if (c.grid_batch != 9) expected.push_back(GRIDMSG_SetBatchNum);
    EXPECT_EQ(thread_requests(), expected);
    EXPECT_EQ(peer_requests(), expected);
    uint32_t number = 0;
    if (c.grid_seq != 50) {
      EXPECT_TRUE(msgdata_find_u32(peer_request(GRIDMSG_SetSequenceNum), nullptr, MSGPARAM_PhotoSequenceNum, number));
      EXPECT_EQ(number, c.grid_seq);
    }
    if (c.grid_batch != 9) {
      EXPECT_TRUE(msgdata_find_u32(peer_request(GRIDMSG_SetBatchNum), nullptr, MSGPARAM_PhotoBatchNum, number));
      EXPECT_EQ(number, c.grid_batch);
    }
    EXPECT_EQ(query("SELECT count(*) FROM photos WHERE location != 'Deleted'"), "0");
  }
}

// Whoever asks, the grid never takes a photo number outside the range every
// node accepts: it keeps its own and says so.
TEST_F(GridTaskTest, PhotoNumbersOutsideTheRangeAreNotSet) {
  grid_->sequence_num = 5;
  grid_->batch_num = 6;
  clear();
  ob_test::LogCapture log;
  for (uint32_t bad : {0u, 100000000u}) {
    grid_set_sequence_num(*grid_, bad);
    grid_set_batch_num(*grid_, bad);
  }
  EXPECT_EQ(grid_sequence_num(*grid_), 5u);
  EXPECT_EQ(grid_batch_num(*grid_), 6u);
  EXPECT_TRUE(thread_requests().empty());
  EXPECT_TRUE(peer_requests().empty());
  EXPECT_TRUE(log.has("photo sequence number not set: 0 is outside 1 to 99999999"));
  EXPECT_TRUE(log.has("photo batch number not set: 100000000 is outside 1 to 99999999"));
}

TEST_F(GridTaskTest, RenamedPhotoFileStaysInsideItsFolder) {
  struct Case {
    const char* computed;
    const char* name;  // the new relative name in the download folder
  } cases[] = {
      {"renamed", "renamed.jpg"},
      {"../../outside/sentinel", "outside/sentinel.jpg"},
      {"/etc/passwd", "etc/passwd.jpg"},
      {"a/../../b", "a/b.jpg"},
      {"..", nullptr},  // nothing usable: the file and its row keep their name
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string uuid = "p" + std::to_string(++n), file = "IMG_" + std::to_string(n) + ".jpg";
    const int64_t id = saved_photo(uuid.c_str(), file);
    clear();
    ob_test::LogCapture log;
    EXPECT_EQ(grid_task_rename_photo(*grid_, id, String(c.computed)), c.name != nullptr) << c.computed;
    const std::string expect = c.name != nullptr ? c.name : file;
    EXPECT_EQ(query("SELECT computed_name, name, filename FROM photos WHERE uuid = '" + uuid + "'"),
              std::string(c.name != nullptr ? c.computed : "") + "|" + expect + "|" + download_ + "/" + expect)
        << c.computed;
    EXPECT_TRUE(exists(download_ + "/" + expect)) << c.computed;
    EXPECT_TRUE(photo_path_is_under(String(download_.c_str()), String((download_ + "/" + expect).c_str())));
    const std::vector<uint16_t> sent =
        c.name != nullptr ? std::vector<uint16_t>{GRIDMSG_RenamePhoto} : std::vector<uint16_t>{};
    EXPECT_EQ(peer_requests(), sent) << c.computed;
    EXPECT_EQ(thread_requests(), sent) << c.computed;
    std::ifstream in(sentinel_);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "JPEG");
  }
  // Rows of downloads carry no extension: the file keeps its own, whether
  // the new name repeats it or not.
  for (const char* computed : {"raw", "raw2.NEF"}) {
    const std::string uuid = std::string("x") + computed;
    const int64_t id = saved_photo(uuid.c_str(), uuid + ".NEF");
    exec("UPDATE photos SET extension = '' WHERE uuid = '" + uuid + "';");
    EXPECT_TRUE(grid_task_rename_photo(*grid_, id, String(computed))) << computed;
    const std::string expect = std::string(computed).substr(0, std::string(computed).find('.')) + ".NEF";
    EXPECT_EQ(query("SELECT name FROM photos WHERE uuid = '" + uuid + "'"), expect) << computed;
    EXPECT_TRUE(exists(download_ + "/" + expect)) << computed;
  }
  // A photo of this computer not saved here changes its computed name only.
  const int64_t unsaved = photo("unsaved", grid_local_node_id(*grid_), "Camera", false);
  EXPECT_TRUE(grid_task_rename_photo(*grid_, unsaved, String("x")));
  EXPECT_EQ(query("SELECT computed_name, name, filename FROM photos WHERE uuid = 'unsaved'"), "x||");
  // Another computer's photo is renamed there first: outside a request, whose
  // answer would wait for that computer's, its record brings the name here.
  const int64_t remote = photo("remote", peer_->nodeId, "Camera", false);
  const std::string before = query("SELECT computed_name, name, filename FROM photos WHERE uuid = 'remote'");
  clear();
  EXPECT_TRUE(grid_task_rename_photo(*grid_, remote, String("x")));
  EXPECT_EQ(peer_requests(), std::vector<uint16_t>{GRIDMSG_RenamePhoto});
  EXPECT_EQ(query("SELECT computed_name, name, filename FROM photos WHERE uuid = 'remote'"), before);
  EXPECT_FALSE(grid_task_rename_photo(*grid_, -1, String("x")));  // nothing for no photo
}

// A file here that cannot take the new name keeps file and row as they were,
// sends nothing and says why; the row alone is never renamed under it.
TEST_F(GridTaskTest, PhotoFileThatCannotTakeTheNameFailsTheRename) {
  struct Case {
    const char* name;
    const char* why;
    std::function<void(const std::string& file)> spoil;
  } cases[] = {
      // The new name needs the folder "taken", where a file stands.
      {"taken/new", "could not take the new name",
       [&](const std::string&) { write_file(download_ + "/taken", "a file"); }},
      // What stands at the photo's path is a folder now.
      {"new", "not a regular file",
       [&](const std::string& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directories(file);
       }},
      // A link to a file outside: not the photo's file to move.
      {"new", "not a regular file",
       [&](const std::string& file) {
         std::filesystem::remove(file);
         std::filesystem::create_symlink(sentinel_, file);
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string uuid = "f" + std::to_string(++n), file = download_ + "/IMG_F" + std::to_string(n) + ".jpg";
    const int64_t id = saved_photo(uuid.c_str(), "IMG_F" + std::to_string(n) + ".jpg");
    exec("UPDATE photos SET computed_name = 'old' WHERE id = " + std::to_string(id));
    c.spoil(file);
    clear();
    ob_test::LogCapture log;
    String error;
    EXPECT_FALSE(grid_task_rename_photo(*grid_, id, String(c.name), &error)) << c.why;
    EXPECT_NE(std::string(error.c_str()).find(c.why), std::string::npos) << error.c_str();
    EXPECT_EQ(log.count_containing(error.c_str()), 1u) << "the Error line says what the reply says: " << c.why;
    EXPECT_EQ(query("SELECT computed_name, filename FROM photos WHERE id = " + std::to_string(id)), "old|" + file);
    EXPECT_FALSE(exists(download_ + "/new.jpg")) << c.why;
    EXPECT_TRUE(peer_requests().empty()) << c.why;
    EXPECT_TRUE(thread_requests().empty()) << c.why;
  }
  // A file outside the download folders is not moved, nor its row renamed.
  write_file(outside_ + "/IMG_O.jpg");
  const int64_t out = photo("o", grid_local_node_id(*grid_), "Local Disk", true, "IMG_O.jpg", outside_ + "/IMG_O.jpg");
  String error;
  EXPECT_FALSE(grid_task_rename_photo(*grid_, out, String("new"), &error));
  EXPECT_NE(std::string(error.c_str()).find("outside the download folders"), std::string::npos) << error.c_str();
  EXPECT_EQ(query("SELECT computed_name, filename FROM photos WHERE uuid = 'o'"), "|" + outside_ + "/IMG_O.jpg");
  // A saved photo whose file is gone from here is renamed in its row.
  const int64_t gone = saved_photo("g", "IMG_G.jpg");
  std::filesystem::remove(download_ + "/IMG_G.jpg");
  EXPECT_TRUE(grid_task_rename_photo(*grid_, gone, String("new")));
  EXPECT_EQ(query("SELECT computed_name FROM photos WHERE uuid = 'g'"), "new");
}

TEST_F(GridTaskTest, RatingIsClampedAndAnUnchangedRatingSendsNothing) {
  const int64_t id = photo("p1", grid_local_node_id(*grid_), "Camera", false);
  struct Case {
    uint32_t rating;
    const char* stored;
    size_t sent;
  } cases[] = {{9, "5", 1}, {5, "5", 0}, {2, "2", 1}, {0, "0", 1}};
  for (const Case& c : cases) {
    clear();
    grid_task_set_photo_rating(*grid_, id, c.rating);
    EXPECT_EQ(query("SELECT rating FROM photos"), c.stored) << c.rating;
    EXPECT_EQ(peer_requests().size(), c.sent) << c.rating;
    EXPECT_TRUE(thread_requests().empty()) << c.rating;  // a matter between computers
  }
}

// A rating or a new name of a photo whose computer cannot be reached would be
// undone when that computer is back: it fails naming that computer and
// changes nothing, also where a copy of the photo is saved here. Once the
// computer is back the rating goes to it first.
TEST_F(GridTaskTest, ARatingOfAPhotoWhoseComputerIsAwayFailsNamingItAndChangesNothing) {
  const std::string copy = download_ + "/COPY.jpg", original = jpeg_with_padding(1024);
  ASSERT_FALSE(original.empty());
  write_file(copy, original);
  const int64_t on_camera = photo("away1", peer_->nodeId, "Camera", false);
  const int64_t copied = photo("away2", peer_->nodeId, "Local Disk", true, "COPY.jpg", copy);
  exec("UPDATE photos SET rating = 2;");
  grid_disconnect_node(peer_);
  clear();
  for (int64_t id : {on_camera, copied}) {
    SCOPED_TRACE(id);
    String error;
    EXPECT_FALSE(grid_task_set_photo_rating(*grid_, id, 5, &error));
    EXPECT_EQ(std::string(error.c_str()), "the computer that holds the photo is not reachable: 10.0.0.2");
    EXPECT_EQ(query("SELECT rating FROM photos WHERE id = " + std::to_string(id)), "2");
    // A new name: the same.
    const std::string names = "SELECT computed_name, name, filename FROM photos WHERE id = " + std::to_string(id);
    const std::string before = query(names);
    error = String();
    EXPECT_FALSE(grid_task_rename_photo(*grid_, id, String("Renamed"), &error));
    EXPECT_EQ(std::string(error.c_str()),
              "photo not renamed: the computer that holds the photo is not reachable: 10.0.0.2");
    EXPECT_EQ(query(names), before);
  }
  EXPECT_TRUE(file_bytes(copy) == original) << "the copy keeps its bytes";
  EXPECT_TRUE(peer_requests().empty());
  array_clear(peer_->pending_requests);
  peer_ = ready_peer("10.0.0.2", sent_);
  // Once it is back that computer takes the rating first: outside a request,
  // whose answer would wait for its own, its record brings the rating here.
  EXPECT_TRUE(grid_task_set_photo_rating(*grid_, on_camera, 5));
  EXPECT_EQ(peer_requests(), std::vector<uint16_t>{GRIDMSG_SetPhotoRating});
  EXPECT_EQ(query("SELECT rating FROM photos WHERE id = " + std::to_string(on_camera)), "2");
}

// The photo's file takes the rating first, through a temporary file; a file
// that cannot take it (a full disk: a file size limit stands in) leaves file
// and row as they were and the rating fails naming why. Once it can, the row
// takes the rating with the rewritten file's size.
TEST_F(GridTaskTest, ARatingTheFileCannotTakeLeavesFileAndRowAsTheyWere) {
  const std::string name = "RATE.jpg", path = download_ + "/" + name;
  const std::string original = jpeg_with_padding(1024 * 1024);
  ASSERT_FALSE(original.empty());
  write_file(path, original);
  const int64_t id = photo("r1", grid_local_node_id(*grid_), "Local Disk", true, name, path);
  exec("UPDATE photos SET num_bytes = " + std::to_string(original.size()) + ";");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit small = {512 * 1024, saved.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  String error;
  ob_test::LogCapture log;
  const bool rated = grid_task_set_photo_rating(*grid_, id, 4, &error);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(rated);
  EXPECT_EQ(std::string(error.c_str()), "the photo's file could not be rewritten (it is kept as it was)");
  EXPECT_EQ(log.count_containing("photo rating not changed, the photo's file could not be rewritten"), 1u);
  EXPECT_EQ(query("SELECT rating, num_bytes FROM photos"), "0|" + std::to_string(original.size()));
  EXPECT_TRUE(file_bytes(path) == original);
  EXPECT_EQ(query("SELECT COUNT(*) FROM photos"), "1");
  EXPECT_TRUE(peer_requests().empty());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(download_)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{name});

  EXPECT_TRUE(grid_task_set_photo_rating(*grid_, id, 4, &error));
  const std::string rewritten = file_bytes(path);
  EXPECT_NE(rewritten.find("Rating"), std::string::npos);
  EXPECT_EQ(query("SELECT rating, num_bytes FROM photos"), "4|" + std::to_string(rewritten.size()));
  EXPECT_EQ(peer_requests(), std::vector<uint16_t>{GRIDMSG_SetPhotoRating});
}

TEST_F(GridTaskTest, CheckTransferHandsEverySelectedPhotoToTheTransfers) {
  const int64_t a = photo("a", peer_->nodeId, "Camera", false), b = photo("b", peer_->nodeId, "Camera", false);
  grid_task_check_transfer(*grid_, photos({a, b}));
  // Each has its record (a photo not on its computer's disk ends there at once).
  std::vector<int64_t> queued;
  for (const auto& [id, t] : grid_->transfers) queued.push_back(id);
  EXPECT_EQ(queued, (std::vector<int64_t>{a, b}));
}

// --- cameras ----------------------------------------------------------------------------

TEST_F(GridTaskTest, CameraMetadataTasksStoreHereAndTellOnlyTheOtherComputers) {
  const int64_t cam = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  exec("INSERT INTO camera_metadata (camera_id, name) VALUES (" + std::to_string(cam) + ", 'old');");
  struct Case {
    std::function<void()> run;
    uint16_t id;
    const char* column;
    const char* value;
  } cases[] = {
      {[&] { grid_task_rename_camera(*grid_, cam, String("left")); }, GRIDMSG_RenameCamera, "name", "left"},
      {[&] { grid_task_set_camera_group(*grid_, cameras_all(), String("row 1")); }, GRIDMSG_SetCameraGroup,
       "group_name", "row 1"},
      {[&] { grid_task_set_camera_orientation(*grid_, cameras_single(cam), ORIENTATION_Rotate90); },
       GRIDMSG_SetCameraOrientation, "orientation", "Rotate90"},
      {[&] { grid_task_set_camera_trigger_index(*grid_, cameras_single(cam), 4); }, GRIDMSG_SetCameraTriggerIndex,
       "trigger_index", "4"},
  };
  for (const Case& c : cases) {
    clear();
    c.run();
    EXPECT_EQ(query(std::string("SELECT ") + c.column + " FROM camera_metadata"), c.value);
    EXPECT_EQ(peer_requests(), std::vector<uint16_t>{c.id});
    EXPECT_TRUE(thread_requests().empty());
    EXPECT_EQ(ids_of(sent_, MSGTYPE_Event), std::vector<uint16_t>{GRIDMSG_CameraUpdated});
  }
}

// --- nodes ------------------------------------------------------------------------------

// Another computer's name is its own option: a rename of it here is refused
// naming it, and neither its row nor anything sent says otherwise.
TEST_F(GridTaskTest, RenamingAnotherComputerIsRefusedNamingItAndChangesNothing) {
  exec("UPDATE nodes SET name = 'beta' WHERE id = " + std::to_string(peer_->nodeId) + ";");
  const std::string application(grid_->options.application_name.c_str());
  ob_test::LogCapture log;
  String error;
  EXPECT_FALSE(grid_task_rename_node(*grid_, peer_->nodeId, String("Renamed"), &error));
  EXPECT_STREQ(error.c_str(), "computer 10.0.0.2 is named by its own options, not from another computer");
  EXPECT_EQ(query("SELECT name FROM nodes WHERE id = " + std::to_string(peer_->nodeId)), "beta");
  EXPECT_STREQ(grid_->options.application_name.c_str(), application.c_str());
  EXPECT_TRUE(peer_requests().empty());
  EXPECT_TRUE(thread_requests().empty());
  EXPECT_TRUE(ids_of(sent_, MSGTYPE_Event).empty());
  EXPECT_EQ(log.count("node not renamed: computer 10.0.0.2 is named by its own options, not from another computer"), 1u);
  // The same through the API: the reply says so, the row stays.
  ob_test::RecordingNode api;
  std::vector<Words> replies;
  api.on = [&](msgnode_t&, const msg_t* msg) {
    if (msg_type(msg) == MSGTYPE_Reply) replies.push_back(copy_msg(msg));
  };
  relay(api);
  Words request = build(GRIDMSG_RenameNode, MSGTYPE_Request, [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") &&
           msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2") && msgbuilder_add_cstr(b, GRIDPARAM_NodeName, "Renamed");
  });
  ASSERT_TRUE(msgnode_send_request(api.node, msgnode_id(grid_->node_grid), 0, reinterpret_cast<msg_t*>(request.data())));
  pump();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_TRUE(msg_is_nack(as_msg(replies[0])));
  String text;
  msgdata_find_str(msg_data(as_msg(replies[0])), nullptr, GRIDPARAM_ErrorText, text);
  EXPECT_STREQ(text.c_str(), "computer 10.0.0.2 is named by its own options, not from another computer");
  EXPECT_EQ(query("SELECT name FROM nodes WHERE id = " + std::to_string(peer_->nodeId)), "beta");
  EXPECT_TRUE(peer_requests().empty());
  grid_disconnect_node(grid_->relay_node);
}

TEST_F(GridTaskTest, RenamingThisComputerRedistributesTheOptions) {
  std::vector<std::string> told;
  gridlistener_t l;
  l.userctx = &told;
  l.on_options_updated = [](void* c, const gridoptions_t& o) {
    static_cast<std::vector<std::string>*>(c)->push_back(o.application_name.c_str());
  };
  grid_add_listener(*grid_, &l);
  grid_->disk_dirty = false;
  grid_task_rename_node(*grid_, grid_local_node_id(*grid_), String("studio"));
  EXPECT_EQ(told, std::vector<std::string>{"studio"});
  EXPECT_TRUE(grid_->disk_dirty);
  EXPECT_EQ(query("SELECT name FROM nodes WHERE address = 'local'"), "studio");
  EXPECT_EQ(thread_requests(), std::vector<uint16_t>{GRIDMSG_SetOptions});  // with its folders
  EXPECT_EQ(peer_requests(), std::vector<uint16_t>{GRIDMSG_RenameNode});
  String key;
  EXPECT_TRUE(msgdata_find_str(peer_request(GRIDMSG_RenameNode), nullptr, GRIDPARAM_NodeKey, key));
  EXPECT_STREQ(key.c_str(), "10.0.0.1");  // this computer by its address, never "local"
  const std::vector<uint16_t> events = ids_of(sent_, MSGTYPE_Event);
  EXPECT_NE(std::find(events.begin(), events.end(), GRIDMSG_NodeUpdated), events.end());
  grid_remove_listener(*grid_, &l);
}

TEST_F(GridTaskTest, NetworkModeOfThisComputerAndOfAPeer) {
  ob_test::LogCapture log;
  grid_task_set_network_mode(*grid_, nodes({grid_local_node_id(*grid_), peer_->nodeId}), GRIDNETWORKMODE_Master);
  EXPECT_EQ(grid_->options.network_mode, GRIDNETWORKMODE_Master);
  EXPECT_EQ(query("SELECT group_concat(network_mode, ',') FROM nodes WHERE address IN ('local', '10.0.0.2')"),
            "Master,Master");
  const std::vector<uint16_t> requests = peer_requests();
  EXPECT_NE(std::find(requests.begin(), requests.end(), GRIDMSG_SetNetworkMode), requests.end());
  int logged = 0;
  for (const std::string& m : log.messages()) logged += m.find("GRID network mode set to: Master") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

TEST_F(GridTaskTest, RemovedPeerIsForgottenWithItsRowButNeverThisComputer) {
  std::vector<Words> third_sent;
  gridnode_t* third = ready_peer("10.0.0.3", third_sent);
  const int64_t peer_id = peer_->nodeId, local = grid_local_node_id(*grid_);
  const int64_t cam = camera("K|M|2", "Ready", peer_id);
  array_clear(peer_->pending_requests);
  grid_task_remove_nodes(*grid_, nodes({peer_id, local}), true);
  peer_ = nullptr;
  EXPECT_EQ(grid_find_node(*grid_, peer_id), nullptr);
  EXPECT_EQ(grid_add_network_node(*grid_, String("10.0.0.2"), false), nullptr);
  EXPECT_EQ(query("SELECT COUNT(*) FROM nodes WHERE id = " + std::to_string(peer_id)), "0");
  EXPECT_FALSE(db().getCamera(ob::CameraId(cam)).node_id.isValid());
  EXPECT_NE(grid_local_node(*grid_), nullptr);
  EXPECT_EQ(query("SELECT COUNT(*) FROM nodes WHERE address = 'local'"), "1");
  EXPECT_EQ(ids_of(third_sent, MSGTYPE_Request), std::vector<uint16_t>{GRIDMSG_RemoveNode});
  EXPECT_TRUE(thread_requests().empty());
  // The node network's removal of a peer tells nobody.
  third_sent.clear();
  array_clear(third->pending_requests);
  const int64_t third_id = third->nodeId;
  grid_remove_node(*grid_, third);
  EXPECT_EQ(grid_find_node(*grid_, third_id), nullptr);
  EXPECT_TRUE(third_sent.empty());
  grid_update(*grid_);
}

TEST_F(GridTaskTest, PeerRemovedWhileItsOwnRequestIsHandled) {
  // RemoveNode naming the sender itself: the node goes while its message is
  // being handled, and is released only at the next tick.
  grid_set_request_handler(*grid_, GRIDMSG_RemoveNode, [](grid_t& g, gridnode_t&, const msg_t* req, gridtask_t* task) {
    ob::NodeSelection s;
    const bool ok = grid_read_node_selection(g, msg_data(req), s);
    if (ok) grid_task_remove_nodes(g, s, false);
    grid_task_done(g, task, ok);
    return ok;
  });
  const int64_t id = peer_->nodeId;
  gridnode_t* peer = peer_;
  peer_ = nullptr;
  from_peer(peer, build(GRIDMSG_RemoveNode, MSGTYPE_Request, [](msgbuilder_t& b) {
              return msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") &&
                     msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2");
            }));
  pump();
  EXPECT_EQ(grid_find_node(*grid_, id), nullptr);
  EXPECT_EQ(grid_->removed_nodes.size(), 1u);
  grid_update(*grid_);
  EXPECT_TRUE(grid_->removed_nodes.empty());
}

}  // namespace

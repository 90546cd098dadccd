// What the photo tasks do to this computer's photo files, and what they say
// they did: photos of an earlier download folder stay the program's own, a
// rating is in the file unless the row alone may hold it, a Delete names the
// file it kept, and a Download of several names the photos no computer holds.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "grid_task_fixture.h"
#include "ob/core/core_stringarray.h"
#include "ob/grid/grid_backup.h"
#include "ob/grid/grid_commands.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;

bool has(const String& text, const std::string& part) {
  return std::string(text.c_str()).find(part) != std::string::npos;
}

// The JPEG with an XMP packet nested 3,000 levels deep in APP1: past the
// bounds of what the XMP toolkit is given.
std::string with_deep_xmp(const std::string& jpeg) {
  std::string packet =
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
      "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:subject>";
  for (int i = 0; i < 1500; ++i) packet += "<rdf:Seq><rdf:li>";
  for (int i = 0; i < 1500; ++i) packet += "</rdf:li></rdf:Seq>";
  packet += "</dc:subject></rdf:Description></rdf:RDF></x:xmpmeta>";
  const std::string content = std::string("http://ns.adobe.com/xap/1.0/", 29) + packet;
  const size_t length = content.size() + 2;
  return jpeg.substr(0, 2) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + content + jpeg.substr(2);
}

class GridPhotoFilesTest : public GridTaskTest {
 protected:
  // The options move this computer to other download and fallback folders.
  void move_folders() {
    gridoptions_t o;
    o.assign(grid_->options);
    o.download_path = (home_ + "/job2").c_str();
    o.fallback_path = (home_ + "/job2-fallback").c_str();
    grid_set_options(*grid_, o);
  }
  // The camera thread's record of a photo it saved in `file`.
  void saved_by_thread(const char* key, const std::string& file) {
    thread_->emit(GRIDMSG_PhotoUpdated, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, key) &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, "Local Disk") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoFormat, "JPEG") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoFilename, file.c_str());
    });
    pump();
    grid_update(*grid_);
  }
  int64_t id_of(const char* uuid) { return db().findPhotoIdByUuid(String(uuid)).value; }
  std::string row(const char* columns, const char* uuid) {
    return query(std::string("SELECT ") + columns + " FROM photos WHERE uuid = '" + uuid + "'");
  }
};

// Photos saved before the download and fallback folders changed stay this
// computer's: rated, renamed, deleted and rolled back where they are, also
// after a restart (the folders are kept beside the database). A file outside
// every folder photos were saved into is still refused.
TEST_F(GridPhotoFilesTest, PhotosOfEarlierFoldersAreStillThisComputers) {
  const std::string jpeg = jpeg_with_padding(0);
  ASSERT_FALSE(jpeg.empty());
  const int64_t local = grid_local_node_id(*grid_);
  // A photo whose row an earlier run wrote, and one whose save lands in the
  // old fallback folder after the change.
  write_file(download_ + "/IMG_1.jpg", jpeg);
  photo("a", local, "Local Disk", true, "IMG_1.jpg", download_ + "/IMG_1.jpg");
  move_folders();
  write_file(fallback_ + "/IMG_2.jpg", jpeg);
  saved_by_thread("b", fallback_ + "/IMG_2.jpg");
  ASSERT_GT(id_of("b"), 0);
  ASSERT_EQ(row("is_saved, filename", "b"), "1|" + fallback_ + "/IMG_2.jpg");
  // As after a restart: only the file beside the database knows them.
  grid_->photo_folders.clear();
  grid_->photo_folders_file.clear();
  grid_->earlier_folders.clear();
  clear();

  String error;
  EXPECT_TRUE(grid_task_set_photo_rating(*grid_, id_of("a"), 4, &error)) << error.c_str();
  EXPECT_NE(file_bytes(download_ + "/IMG_1.jpg").find("Rating"), std::string::npos);
  EXPECT_EQ(row("rating", "a"), "4");
  EXPECT_TRUE(grid_task_rename_photo(*grid_, id_of("a"), String("Hero"), &error)) << error.c_str();
  EXPECT_EQ(row("filename", "a"), download_ + "/Hero.jpg");
  EXPECT_TRUE(exists(download_ + "/Hero.jpg"));
  EXPECT_TRUE(grid_task_delete_photos(*grid_, photos({id_of("a")}), true, &error)) << error.c_str();
  EXPECT_FALSE(exists(download_ + "/Hero.jpg"));
  EXPECT_EQ(row("location", "a"), "Deleted");
  ob_test::LogCapture log;
  grid_task_rollback_photos(*grid_, photos({id_of("b")}));
  EXPECT_EQ(log.count_containing("rollback stopped"), 0u);
  EXPECT_FALSE(exists(fallback_ + "/IMG_2.jpg"));
  EXPECT_EQ(row("location", "b"), "Deleted");

  write_file(outside_ + "/IMG_3.jpg", jpeg);
  const int64_t out = photo("c", local, "Local Disk", true, "IMG_3.jpg", outside_ + "/IMG_3.jpg");
  error = String();
  EXPECT_FALSE(grid_task_set_photo_rating(*grid_, out, 4, &error));
  EXPECT_TRUE(has(error, "outside the download folders")) << error.c_str();
  error = String();
  EXPECT_FALSE(grid_task_delete_photos(*grid_, photos({out}), true, &error));
  EXPECT_TRUE(has(error, "outside the download folders")) << error.c_str();
  EXPECT_FALSE(grid_task_rename_photo(*grid_, out, String("Other")));
  EXPECT_TRUE(file_bytes(outside_ + "/IMG_3.jpg") == jpeg);
  EXPECT_EQ(row("rating, location", "c"), "0|Local Disk");
}

// The file beside the database gets only folders it reads back: photos saved
// into a download folder whose name holds a control character are this
// computer's for the run, but the folder is not written as a line.
TEST_F(GridPhotoFilesTest, AFolderTheFileCannotListIsNotWrittenToIt) {
  const std::string odd = home_ + "/job\t2";
  std::filesystem::create_directories(odd);
  gridoptions_t o;
  o.assign(grid_->options);
  o.download_path = odd.c_str();
  grid_set_options(*grid_, o);
  write_file(odd + "/IMG_1.jpg", "jpeg");
  ob_test::LogCapture log;
  saved_by_thread("a", odd + "/IMG_1.jpg");
  EXPECT_EQ(row("is_saved", "a"), "1");
  EXPECT_EQ(file_bytes(dbPath() + ".folders").find("job\t2"), std::string::npos);
  EXPECT_EQ(log.count_containing("folder of saved photos not noted"), 1u);
}

// A folders file that is no regular file is not read, whatever it leads to:
// a link is not followed, and a pipe no one writes to does not hold the grid.
TEST_F(GridPhotoFilesTest, AFoldersFileThatIsNoRegularFileIsNotRead) {
  const std::string file = dbPath() + ".folders", elsewhere = home_ + "/elsewhere";
  write_file(elsewhere, outside_ + "\n");
  for (const char* kind : {"link", "pipe"}) {
    std::filesystem::remove(file);
    if (std::string(kind) == "link") {
      ASSERT_EQ(symlink(elsewhere.c_str(), file.c_str()), 0);
    } else {
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    }
    grid_->photo_folders.clear();
    grid_->photo_folders_file.clear();
    ob_test::LogCapture log;
    std::vector<String> folders;
    grid_photo_folders(*grid_, folders);
    EXPECT_EQ(folders.size(), 2u) << kind;  // the download and fallback folders
    for (const String& f : folders) EXPECT_NE(std::string(f.c_str()), outside_) << kind;
    EXPECT_EQ(log.count_containing("photo folders file is not a regular file"), 1u) << kind;
  }
}

// A rating is in the photo's file, or in its row alone only when the photo has
// no file here or its format carries none. Every other case fails naming why,
// with file and row as they were and nothing sent: a photo whose XMP packet is
// past the bounds the XMP toolkit is given too.
TEST_F(GridPhotoFilesTest, ARatingIsInTheFileOrFailsNamingWhy) {
  const std::string jpeg = jpeg_with_padding(0), damaged = std::string("\xFF\xD8", 2) + "garbage where the segments belong";
  ASSERT_FALSE(jpeg.empty());
  write_file(outside_ + "/IMG_O.jpg", jpeg);
  write_file(download_ + "/target.jpg", jpeg);
  struct Case {
    const char* uuid;
    std::string file;                                // the row's file; empty: none here
    std::function<void(const std::string&)> place;  // what stands there
    const char* why;                                 // null: rated
  } cases[] = {
      {"no-file-here", "", nullptr, nullptr},
      {"in-the-file", download_ + "/IMG_1.jpg", [&](const std::string& f) { write_file(f, jpeg); }, nullptr},
      {"carries-none", download_ + "/notes.txt", [&](const std::string& f) { write_file(f, "plain text"); }, nullptr},
      {"missing", download_ + "/IMG_2.jpg", [](const std::string&) {}, "the photo's file is missing"},
      {"a-link", download_ + "/IMG_3.jpg",
       [&](const std::string& f) { ASSERT_EQ(symlink((download_ + "/target.jpg").c_str(), f.c_str()), 0); },
       "not a regular file"},
      {"a-folder", download_ + "/IMG_4.jpg",
       [&](const std::string& f) { std::filesystem::create_directories(f); }, "not a regular file"},
      {"outside", outside_ + "/IMG_O.jpg", [](const std::string&) {}, "outside the download folders"},
      {"damaged", download_ + "/IMG_5.jpg", [&](const std::string& f) { write_file(f, damaged); },
       "could not be rewritten"},
      {"xmp-too-deep", download_ + "/IMG_6.jpg", [&](const std::string& f) { write_file(f, with_deep_xmp(jpeg)); },
       "XMP metadata is past what this program reads: its elements nest"},
  };
  // What stands at a path: a file's bytes, or that it is a folder.
  auto contents = [](const std::string& f) {
    return std::filesystem::is_directory(f) ? std::string("a folder") : file_bytes(f);
  };
  for (const Case& c : cases) {
    if (c.place) c.place(c.file);
    // Still on this computer's camera: no file here yet.
    const int64_t id = c.file.empty() ? photo(c.uuid, grid_local_node_id(*grid_), "Camera", false)
                                      : photo(c.uuid, grid_local_node_id(*grid_), "Local Disk", true, "x", c.file);
    const std::string before = c.file.empty() ? std::string() : contents(c.file);
    clear();
    ob_test::LogCapture log;
    String error;
    const bool rated = grid_task_set_photo_rating(*grid_, id, 3, &error);
    EXPECT_EQ(rated, c.why == nullptr) << c.uuid << ": " << error.c_str();
    EXPECT_EQ(row("rating", c.uuid), rated ? "3" : "0") << c.uuid;
    if (c.why != nullptr) {
      EXPECT_TRUE(has(error, c.why)) << c.uuid << ": " << error.c_str();
      EXPECT_TRUE(contents(c.file) == before) << c.uuid;
      EXPECT_TRUE(peer_requests().empty()) << c.uuid;
    }
  }
  EXPECT_NE(file_bytes(download_ + "/IMG_1.jpg").find("Rating"), std::string::npos);
  EXPECT_EQ(file_bytes(download_ + "/notes.txt"), "plain text");
  EXPECT_TRUE(file_bytes(download_ + "/target.jpg") == jpeg);
}

// The camera thread's records of a photo it saved here. The one that saves the
// file names it, with the size, hash and rating the thread read; a later one
// (the photo leaving its card, a Download of a photo already saved, one built
// before a change here) no longer names the file, and carries the rest as the
// thread last knew it. Such a record never undoes what this computer changed
// since (a rating that rewrote the file, a rename, a failed backup, a rating
// of a photo still on its camera); a record naming a file saved again (a
// download after the file was gone) is the file's truth.
TEST_F(GridPhotoFilesTest, TheCameraThreadsLaterRecordsKeepWhatThisComputerChanged) {
  const std::string jpeg = jpeg_with_padding(0);
  ASSERT_FALSE(jpeg.empty());
  const std::string size = std::to_string(jpeg.size());
  // A record of the camera thread; `file` empty: one that names no file.
  const auto thread_says = [&](const char* key, const char* location, const std::string& file, uint32_t rating,
                               const char* hash) {
    thread_->emit(GRIDMSG_PhotoUpdated, [&](msgbuilder_t& b) {
      bool ok = msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
                msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, key) &&
                msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, location) &&
                msgbuilder_add_cstr(b, MSGPARAM_PhotoComputedName, "IMG") &&
                msgbuilder_add_cstr(b, MSGPARAM_PhotoFormat, "JPEG") &&
                msgbuilder_add_u64(b, MSGPARAM_PhotoFilesize, jpeg.size()) &&
                msgbuilder_add_u32(b, MSGPARAM_PhotoRating, rating) &&
                msgbuilder_add_bool(b, MSGPARAM_PhotoIsHidden, false) &&
                msgbuilder_add_cstr(b, MSGPARAM_PhotoBackupStatus, "None");
      if (ok && !file.empty())
        ok = msgbuilder_add_cstr(b, MSGPARAM_PhotoName, file.substr(file.rfind('/') + 1).c_str()) &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoFilename, file.c_str()) &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoHash, hash);
      return ok;
    });
    pump();
    grid_update(*grid_);
  };
  const char* columns = "rating, num_bytes, hash, computed_name, name, filename, backup_status, is_hidden";
  struct Case {
    const char* key;
    std::function<void(int64_t)> change;  // what this computer does after the save
    bool saved_again;                     // the thread's next record names the file saved again
  } cases[] = {
      {"rated", [&](int64_t id) { EXPECT_TRUE(grid_task_set_photo_rating(*grid_, id, 3)); }, false},
      {"renamed", [&](int64_t id) { EXPECT_TRUE(grid_task_rename_photo(*grid_, id, String("Hero"))); }, false},
      {"backup-failed", [&](int64_t id) { grid_set_backup_status(*grid_, id, BACKUPSTATUS_Failed, false); }, false},
      {"hidden", [&](int64_t id) { grid_set_photos_hidden(*grid_, photos({id}), true); }, false},
      {"rated-then-saved-again", [&](int64_t id) { EXPECT_TRUE(grid_task_set_photo_rating(*grid_, id, 3)); }, true},
  };
  for (const Case& c : cases) {
    const std::string file = download_ + "/" + c.key + ".jpg";
    write_file(file, jpeg);
    thread_says(c.key, "Local Disk", file, 0, "CAFE0001");
    const int64_t id = id_of(c.key);
    ASSERT_EQ(row("rating, num_bytes, hash, is_saved", c.key), "0|" + size + "|CAFE0001|1") << c.key;
    c.change(id);
    const std::string changed = row(columns, c.key);
    ASSERT_NE(changed, "0|" + size + "|CAFE0001|IMG|" + c.key + ".jpg|" + file + "|None|0") << c.key;
    if (!c.saved_again) {
      thread_says(c.key, "Local Disk", "", 0, "");
      EXPECT_EQ(row(columns, c.key), changed) << c.key;
      continue;
    }
    // The file went and the thread downloaded it again: the camera's bytes.
    write_file(file, jpeg);
    thread_says(c.key, "Local Disk", file, 0, "CAFE0002");
    EXPECT_EQ(row("rating, num_bytes, hash, filename", c.key), "0|" + size + "|CAFE0002|" + file) << c.key;
  }
  EXPECT_EQ(row(("rating, num_bytes != " + size + ", filename").c_str(), "rated"), "3|1|" + download_ + "/rated.jpg");
  EXPECT_EQ(row("computed_name, filename", "renamed"), "Hero|" + download_ + "/Hero.jpg");
  EXPECT_EQ(row("backup_status", "backup-failed"), "Failed");
  EXPECT_EQ(row("is_hidden", "hidden"), "1");

  // Rated while still on its camera (its download may be under way): a
  // download that failed says nothing of the rating, and the save does not
  // undo it: the saved file takes it, and the row the rewritten file's size.
  thread_says("on-card", "Camera", "", 0, "");
  ASSERT_TRUE(grid_task_set_photo_rating(*grid_, id_of("on-card"), 4));
  thread_says("on-card", "Camera", "", 0, "");
  EXPECT_EQ(row("rating", "on-card"), "4");
  const std::string on_card = download_ + "/on-card.jpg";
  write_file(on_card, jpeg);
  thread_says("on-card", "Local Disk", on_card, 2, "CAFE0003");
  const std::string rated = file_bytes(on_card);
  EXPECT_NE(rated.find("Rating"), std::string::npos) << "the saved file carries the rating";
  EXPECT_EQ(row("rating, is_saved, num_bytes, hash != 'CAFE0003'", "on-card"),
            "4|1|" + std::to_string(rated.size()) + "|1");
  // Hidden while on its camera: the save leaves it hidden.
  thread_says("hidden-on-card", "Camera", "", 0, "");
  grid_set_photos_hidden(*grid_, photos({id_of("hidden-on-card")}), true);
  write_file(download_ + "/hidden-on-card.jpg", jpeg);
  thread_says("hidden-on-card", "Local Disk", download_ + "/hidden-on-card.jpg", 0, "CAFE0005");
  EXPECT_EQ(row("is_hidden, is_saved", "hidden-on-card"), "1|1");
  // A photo nobody rated before its save takes the rating read from its file.
  thread_says("unrated", "Camera", "", 0, "");
  write_file(download_ + "/unrated.jpg", jpeg);
  thread_says("unrated", "Local Disk", download_ + "/unrated.jpg", 2, "CAFE0004");
  EXPECT_EQ(row("rating, is_saved, hash", "unrated"), "2|1|CAFE0004");
}

// The Delete reaches the camera threads before the file here goes: a file that
// cannot go is named as kept beside a card copy that is gone. A photo deleted
// earlier with its file kept is not deleted again: asked to delete files, the
// reply names the photo whose file it keeps.
TEST_F(GridPhotoFilesTest, ADeleteNamesTheFileItKept) {
  const int64_t local = grid_local_node_id(*grid_);
  write_file(outside_ + "/IMG_O.jpg");
  const int64_t out = photo("o", local, "Local Disk", true, "IMG_O.jpg", outside_ + "/IMG_O.jpg");
  clear();
  String error;
  EXPECT_FALSE(grid_task_delete_photos(*grid_, photos({out}), true, &error));
  EXPECT_EQ(std::string(error.c_str()),
            "card copy deleted, file kept: outside the download folders (links resolved): " + outside_ + "/IMG_O.jpg");
  EXPECT_EQ(thread_requests(), std::vector<uint16_t>{GRIDMSG_Delete});
  EXPECT_EQ(row("location", "o"), "Local Disk");
  EXPECT_TRUE(exists(outside_ + "/IMG_O.jpg"));

  const int64_t kept = saved_photo("k", "IMG_K.jpg");
  EXPECT_TRUE(grid_task_delete_photos(*grid_, photos({kept}), false));
  EXPECT_EQ(row("location", "k"), "Deleted");
  error = String();
  EXPECT_FALSE(grid_task_delete_photos(*grid_, photos({kept}), true, &error));
  EXPECT_EQ(std::string(error.c_str()), "already deleted, its file kept: k");
  EXPECT_TRUE(exists(download_ + "/IMG_K.jpg"));
  // Once that file is gone there is nothing left to keep.
  std::filesystem::remove(download_ + "/IMG_K.jpg");
  EXPECT_TRUE(grid_task_delete_photos(*grid_, photos({kept}), true));
  EXPECT_TRUE(grid_task_delete_photos(*grid_, photos({kept}), false));

  // Two rows that came to share one file (an earlier version's pull took
  // another photo's file): a Delete of one leaves the other's file and row.
  saved_photo("s1", "IMG_S.jpg");
  const int64_t second = photo("s2", local, "Local Disk", true, "IMG_S.jpg", download_ + "/IMG_S.jpg");
  error = String();
  EXPECT_FALSE(grid_task_delete_photos(*grid_, photos({second}), true, &error));
  EXPECT_EQ(std::string(error.c_str()),
            "card copy deleted, file kept: another photo's row names it too: " + download_ + "/IMG_S.jpg");
  EXPECT_TRUE(exists(download_ + "/IMG_S.jpg"));
  EXPECT_EQ(row("location", "s1") + row("location", "s2"), "Local DiskLocal Disk");
  EXPECT_TRUE(grid_task_delete_photos(*grid_, photos({second}), false));
  EXPECT_TRUE(exists(download_ + "/IMG_S.jpg"));
  EXPECT_EQ(row("location", "s1"), "Local Disk");
  // A photo deleted with its file, whose name a later photo's file took: the
  // later photo's Delete takes its own file.
  const int64_t gone = saved_photo("g1", "IMG_G.jpg");
  EXPECT_TRUE(grid_task_delete_photos(*grid_, photos({gone}), true));
  const int64_t later = saved_photo("g2", "IMG_G.jpg");
  // Asked again, the earlier photo's reply names that photo, never the file
  // now of that name (the later photo's), and leaves it.
  error = String();
  EXPECT_FALSE(grid_task_delete_photos(*grid_, photos({gone}), true, &error));
  EXPECT_EQ(std::string(error.c_str()), "already deleted, its file removed earlier: g1");
  EXPECT_TRUE(exists(download_ + "/IMG_G.jpg"));
  EXPECT_TRUE(grid_task_delete_photos(*grid_, photos({later}), true));
  EXPECT_FALSE(exists(download_ + "/IMG_G.jpg"));
}

// A request on a photo this computer's camera still holds (its file may be
// being saved) or on another computer's photo changes the row here only once
// the camera thread or that computer has done its part: a failure there
// leaves the row as it was and the reply names it; success, and the row
// follows. Every other computer is told, and answered as the case says, but
// has no say.
TEST_F(GridPhotoFilesTest, ARequestOnAPhotoHeldElsewhereFollowsTheHoldersAnswer) {
  const int64_t local = grid_local_node_id(*grid_);
  ob_test::RecordingNode api;
  std::vector<Words> replies;
  api.on = [&](msgnode_t&, const msg_t* msg) {
    if (msg_type(msg) == MSGTYPE_Reply) replies.push_back(copy_msg(msg));
  };
  relay(api);
  const char* columns = "location, computed_name, rating";
  struct Case {
    const char* key;
    bool ours;  // a photo of this computer's camera, else the peer's
    uint16_t id;
    bool holder_ok;
    const char* after;  // the row once answered
  } cases[] = {
      {"d-busy", true, GRIDMSG_Delete, false, "Camera|IMG|0"},
      {"d-done", true, GRIDMSG_Delete, true, "Deleted|IMG|0"},
      {"n-busy", true, GRIDMSG_RenamePhoto, false, "Camera|IMG|0"},
      {"n-done", true, GRIDMSG_RenamePhoto, true, "Camera|New|0"},
      {"r-away", false, GRIDMSG_SetPhotoRating, false, "Camera|IMG|0"},
      {"r-done", false, GRIDMSG_SetPhotoRating, true, "Camera|IMG|3"},
      {"p-away", false, GRIDMSG_RenamePhoto, false, "Camera|IMG|0"},
      {"p-done", false, GRIDMSG_RenamePhoto, true, "Camera|New|0"},
  };
  for (const Case& c : cases) {
    photo(c.key, c.ours ? local : peer_->nodeId, "Camera", false);
    exec(std::string("UPDATE photos SET computed_name = 'IMG' WHERE uuid = '") + c.key + "';");
    clear();
    replies.clear();
    thread_->ok = !c.ours || c.holder_ok;
    Words w = build(c.id, MSGTYPE_Request, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, c.key) &&
             (c.id != GRIDMSG_Delete || msgbuilder_add_bool(b, GRIDPARAM_DeleteFiles, true)) &&
             (c.id != GRIDMSG_RenamePhoto || msgbuilder_add_cstr(b, MSGPARAM_PhotoComputedName, "New")) &&
             (c.id != GRIDMSG_SetPhotoRating || msgbuilder_add_u32(b, MSGPARAM_PhotoRating, 3));
    });
    ASSERT_TRUE(msgnode_send_request(api.node, msgnode_id(grid_->node_grid), 0, reinterpret_cast<msg_t*>(w.data())));
    pump();
    // This computer's own photo is decided by its camera thread alone, which
    // has answered by now; the peer's photo by the peer, which has not.
    if (!c.ours) EXPECT_EQ(row(columns, c.key), "Camera|IMG|0") << c.key << ": nothing before the answers";
    for (const Words& s : sent_)
      if (msg_type(as_msg(s)) == MSGTYPE_Request && msg_id(as_msg(s)) == c.id)
        peer_reply(peer_, as_msg(s), c.ours || c.holder_ok);
    pump();
    ASSERT_EQ(replies.size(), 1u) << c.key;
    EXPECT_EQ(!msg_is_nack(as_msg(replies[0])), c.holder_ok) << c.key;
    EXPECT_EQ(row(columns, c.key), c.after) << c.key;
  }
  thread_->ok = true;
  grid_disconnect_node(grid_->relay_node);
}

// A Download of several photos goes to every computer, whose camera threads
// pass over the photos they do not hold; where it enters the grid the reply
// names those no computer holds (deleted, on a camera that is gone, unknown),
// and All leaves out the photos deleted on purpose.
TEST_F(GridPhotoFilesTest, ADownloadOfSeveralNamesThePhotosNoComputerHolds) {
  const int64_t local = grid_local_node_id(*grid_);
  camera("here", "Ready", local);
  photo("on-card", local, "Camera", false);
  photo("on-peer", peer_->nodeId, "Camera", false);
  photo("saved", local, "Local Disk", true, "IMG_1.jpg", download_ + "/IMG_1.jpg");
  photo("gone", 0, "Camera", false);
  photo("deleted", local, "Deleted", false);
  ob_test::RecordingNode api;
  std::vector<Words> replies;
  api.on = [&](msgnode_t&, const msg_t* msg) {
    if (msg_type(msg) == MSGTYPE_Reply) replies.push_back(copy_msg(msg));
  };
  relay(api);
  struct Case {
    const char* name;
    std::vector<const char*> keys;  // empty: All
    const char* error;              // empty: true
  } cases[] = {
      {"held", {"on-card", "on-peer", "saved"}, ""},
      {"not held", {"on-card", "gone", "deleted", "nobody"},
       "not downloaded, no computer holds these photos: nobody, gone, deleted"},
      {"all", {}, "not downloaded, no computer holds these photos: gone"},
  };
  for (const Case& c : cases) {
    clear();
    replies.clear();
    Words w = build(GRIDMSG_Download, MSGTYPE_Request, [&](msgbuilder_t& b) {
      if (c.keys.empty()) return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "All");
      Stringarray keys;
      for (const char* k : c.keys) stringarray_append(keys, String(k));
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Multiple") &&
             msgbuilder_add_astr(b, MSGPARAM_PhotoKeys, keys);
    });
    ASSERT_TRUE(msgnode_send_request(api.node, msgnode_id(grid_->node_grid), 0, reinterpret_cast<msg_t*>(w.data())));
    pump();
    // Every computer is still asked: the photos held go on downloading.
    EXPECT_EQ(thread_requests(), std::vector<uint16_t>{GRIDMSG_Download}) << c.name;
    const msg_t* request = nullptr;
    for (const Words& s : sent_)
      if (msg_type(as_msg(s)) == MSGTYPE_Request && msg_id(as_msg(s)) == GRIDMSG_Download) request = as_msg(s);
    ASSERT_NE(request, nullptr) << c.name;
    peer_reply(peer_, request, true);
    pump();
    ASSERT_EQ(replies.size(), 1u) << c.name;
    const msg_t* reply = as_msg(replies[0]);
    String text;
    if (msg_data(reply) != nullptr) msgdata_find_str(msg_data(reply), nullptr, GRIDPARAM_ErrorText, text);
    EXPECT_EQ(!msg_is_nack(reply), std::string(c.error).empty()) << c.name;
    EXPECT_EQ(std::string(text.c_str()), c.error) << c.name;
  }
  grid_disconnect_node(grid_->relay_node);
}

}  // namespace

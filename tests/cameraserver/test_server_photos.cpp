// Photo requests for a camera that is lent to a transfer thread, and the
// events of one device pass, on one thread: the server's node and a grid node
// side by side, one simulated camera in the server's manager with a photo in
// its store. Lending and giving back are played by the test the way the
// transport manager does them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ob/cameraserver/cameraserver.h"
#include "ob/cameratransport/cameratransport_context.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_stringarray.h"
#include "ob/mtp/mtp_generic.h"
#include "ob_test/fake_clock.h"
#include "ob_test/log_capture.h"
#include "server_fixture.h"
#include "server_nodes.h"

using namespace server_test;

namespace {

struct Reply {
  uint32_t seq_num;
  bool nack;
  std::string error;  // GRIDPARAM_ErrorText of a failure
};

class ServerPhotos : public ServerNodes<ServerFixture> {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    msg_register_vocabulary();
    ASSERT_TRUE(open_nodes(&ServerPhotos::on_grid, this));
    device = open_camera(2);
    ASSERT_TRUE(trdevice_is_valid(device));
    key = str(trdevice_key(device));
    trdevice_t table;
    trdevice_clear(table);
    trdevice_copy(table, device);
    trmanager_devices(server->manager)[key] = table;
    mtpdevice_t& mtp = trdevice_mtp(device);
    ASSERT_TRUE(mtpdevice_add_object(mtp, 1, false));
    photo = *array_at(mtp.objects_list, 0);
    trmanager_add_object(server->manager, device, photo);
    photo_key = str(photo->photo.uuid);
    ASSERT_FALSE(photo_key.empty());
  }
  void TearDown() override {
    // A test may end with a shot under way: its download thread ends before
    // the devices and the manager it reads are freed, and its task is dropped.
    trmanager_stop_threads(server->manager);
    if (!trdevice_is_available(device)) trdevice_set_available(device, true);
    trdevice_release(trmanager_devices(server->manager)[key]);
    trmanager_devices(server->manager).clear();
    trmanager_clean_objects(server->manager);
    trmanager_close(server->manager);
    server->discardTasks();
    close_camera(device);
    close_nodes();
    ServerFixture::TearDown();
  }

  // A request for the photo here, with the parameters given.
  uint32_t send(uint16_t id, const Params& params) {
    uint32_t seq = 0;
    EXPECT_TRUE(send_request(id, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, photo_key.c_str()) && params(b);
    }, &seq));
    return seq;
  }
  // A request for every photo here (PhotoSelection All).
  uint32_t send_for_all_photos(uint16_t id) {
    uint32_t seq = 0;
    EXPECT_TRUE(send_request(
        id, [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "All"); }, &seq));
    return seq;
  }
  void pump() {
    for (int i = 0; i < 4; ++i) msg_dispatch(0, TIMEUNIT_Milliseconds);
  }
  std::vector<Reply> replies_to(uint32_t seq) const {
    std::vector<Reply> out;
    for (const Reply& r : replies) {
      if (r.seq_num == seq) out.push_back(r);
    }
    return out;
  }
  // Back from the transfer thread: the manager makes it available, and the
  // next pass of the camera thread publishes it.
  void give_back() {
    trdevice_set_available(device, true);
    server->publishDevice(node, device);
    pump();
  }

  static void on_grid(msgnode_t&, const msg_t* msg, void* userctx) {
    auto* self = static_cast<ServerPhotos*>(userctx);
    if (msg_type(msg) == MSGTYPE_Reply) self->replies.push_back(Reply{msg_seq_num(msg), msg_is_nack(msg), reply_error(msg)});
    if (msg_type(msg) == MSGTYPE_Event) self->events.push_back(msg_id(msg));
    if (msg_type(msg) == MSGTYPE_Event && msg_id(msg) == GRIDMSG_PhotoUpdated) {
      string_t file;
      string_init(file);
      msgdata_find_str(msg_data(msg), nullptr, MSGPARAM_PhotoFilename, file);
      self->photo_files.push_back(str(file));
    }
  }

  trdevice_t device;
  std::string key;
  mtpobject_t* photo = nullptr;
  std::string photo_key;
  std::vector<Reply> replies;
  std::vector<uint16_t> events;
  std::vector<std::string> photo_files;  // PhotoFilename of each PhotoUpdated; empty: none
};

std::function<bool(msgbuilder_t&)> named(const char* name) {
  return [name](msgbuilder_t& b) { return msgbuilder_add_cstr(b, MSGPARAM_PhotoComputedName, name); };
}

// Connect on a connected camera changes nothing and fails; the reply and the
// log say why, so that the requester (an API client) learns it too.
TEST_F(ServerPhotos, ConnectOfAConnectedCameraFailsWithTheReason) {
  mtpdevice_t& mtp = trdevice_mtp(device);
  if (!mtp.connected) {
    ASSERT_TRUE(mtpdevice_connect(mtp));
  }
  ob_test::LogCapture log;
  const uint32_t seq = send(GRIDMSG_Connect, [&](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key.c_str());
  });
  pump();
  ASSERT_EQ(replies_to(seq).size(), 1u);
  EXPECT_TRUE(replies_to(seq)[0].nack);
  EXPECT_EQ(replies_to(seq)[0].error, "camera already connected: " + key);
  EXPECT_EQ(log.count(str(mtp.camera.serial_number) + "] Connect refused: the camera is already connected"), 1u);
  EXPECT_EQ(log.count("camera response: Connect - failed: camera already connected: " + key), 1u);
  EXPECT_TRUE(mtp.connected);
}

TEST_F(ServerPhotos, RenameOfAPhotoHereIsDoneAtOnce) {
  const uint32_t seq = send(GRIDMSG_RenamePhoto, named("front_01"));
  pump();
  ASSERT_EQ(replies_to(seq).size(), 1u);
  EXPECT_FALSE(replies_to(seq)[0].nack);
  EXPECT_EQ(str(photo->photo.computed_name), "front_01");
}

// The grid renames file and row before it asks: a photo no camera here holds
// (its card copy taken off, its camera gone, known from before a restart) has
// no record to change here, and the rename that was done is not failed for it.
TEST_F(ServerPhotos, RenameOfAPhotoNoCameraHoldsSucceeds) {
  photo_key = "00000000-0000-4000-8000-00000000abcd";
  const uint32_t seq = send(GRIDMSG_RenamePhoto, named("front_01"));
  pump();
  ASSERT_EQ(replies_to(seq).size(), 1u);
  EXPECT_FALSE(replies_to(seq)[0].nack) << replies_to(seq)[0].error;
}

// Once the grid renamed the saved photo's file, the camera's record names the
// file the row names: a later Reshoot replaces that file and no other.
TEST_F(ServerPhotos, RenameMakesTheRecordNameTheRowsFile) {
  static std::string row_file;
  struct Rows {
    static bool photo_file(const string_t&, string_t& name, string_t& filename) {
      string_set_cstr(name, "front_01.jpg");
      string_set_cstr(filename, row_file.c_str());
      return true;
    }
  };
  static const mtpsessionsettings_t table = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             Folders::name, Folders::download_path, Folders::fallback_path,
                                             nullptr, nullptr, nullptr, nullptr, nullptr, Rows::photo_file};
  mtpdevice_set_session_settings(&table);
  row_file = root + "/photos/front_01.jpg";
  photo->is_saved = true;
  string_set_cstr(photo->photo.name, "TEST_1.jpg");
  string_set_cstr(photo->photo.filename, (root + "/photos/TEST_1.jpg").c_str());
  const uint32_t seq = send(GRIDMSG_RenamePhoto, named("front_01"));
  pump();
  mtpdevice_set_session_settings(Folders::table());
  ASSERT_EQ(replies_to(seq).size(), 1u);
  EXPECT_EQ(str(photo->photo.filename), row_file);
  EXPECT_EQ(str(photo->photo.name), "front_01.jpg");
}

// The download thread that holds the camera writes the photo records of that
// camera (its computed name too, after a barcode read). A rename used to
// write the record at once, under the thread's feet; it now waits for the
// camera, and so does its reply.
TEST_F(ServerPhotos, RenameWaitsWhileTheCameraIsLent) {
  const std::string before = str(photo->photo.computed_name);
  trdevice_set_available(device, false);
  const uint32_t first = send(GRIDMSG_RenamePhoto, named("front_01"));
  const uint32_t second = send(GRIDMSG_RenamePhoto, named("front_02"));
  pump();
  EXPECT_TRUE(replies_to(first).empty());
  EXPECT_TRUE(replies_to(second).empty());
  EXPECT_EQ(str(photo->photo.computed_name), before);
  give_back();
  ASSERT_EQ(replies_to(first).size(), 1u);
  ASSERT_EQ(replies_to(second).size(), 1u);
  EXPECT_FALSE(replies_to(first)[0].nack);
  EXPECT_FALSE(replies_to(second)[0].nack);
  EXPECT_EQ(str(photo->photo.computed_name), "front_02");  // in request order
  EXPECT_TRUE(array_is_empty(server->renames));
}

// A rename that waited while the photo was being saved: the saved file is
// still this thread's until its record goes out, and takes the new name
// before that (the next free form of it); the reply comes after. One whose
// record went out already is the grid's to move, and stays where it is.
TEST_F(ServerPhotos, ARenameThatWaitedForTheSaveMovesTheSavedFile) {
  const std::string folder = root + "/photos";
  ASSERT_TRUE(std::filesystem::create_directories(folder) || std::filesystem::is_directory(folder));
  struct Case {
    bool published;
    const char* expected;  // the file's name afterwards
  } cases[] = {{false, "front_01.jpg"}, {true, "TEST_1.jpg"}};
  for (const Case& c : cases) {
    std::filesystem::remove(folder + "/front_01.jpg");
    const std::string saved = folder + "/TEST_1.jpg";
    { std::ofstream(saved) << "saved bytes"; }
    trdevice_set_available(device, false);
    const uint32_t seq = send(GRIDMSG_RenamePhoto, named("front_01"));
    pump();
    EXPECT_TRUE(replies_to(seq).empty()) << c.expected;
    // Meanwhile the download thread saved the photo.
    photo->is_saved = true;
    photo->save_published = c.published;
    string_set_cstr(photo->photo.extension, ".jpg");
    string_set_cstr(photo->photo.name, "TEST_1.jpg");
    string_set_cstr(photo->photo.filename, saved.c_str());
    give_back();
    ASSERT_EQ(replies_to(seq).size(), 1u) << c.expected;
    EXPECT_FALSE(replies_to(seq)[0].nack) << replies_to(seq)[0].error;
    EXPECT_EQ(str(photo->photo.filename), folder + "/" + c.expected);
    EXPECT_EQ(str(photo->photo.name), c.expected);
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + c.expected));
    EXPECT_EQ(std::filesystem::exists(saved), c.published);
  }
}

// A rename handled after the camera came back but before its first pass
// still comes after the ones that waited for it.
TEST_F(ServerPhotos, RenameAfterTheReturnKeepsRequestOrder) {
  trdevice_set_available(device, false);
  const uint32_t first = send(GRIDMSG_RenamePhoto, named("front_01"));
  pump();
  trdevice_set_available(device, true);
  const uint32_t second = send(GRIDMSG_RenamePhoto, named("front_02"));
  pump();
  EXPECT_EQ(replies_to(first).size(), 1u);
  EXPECT_EQ(replies_to(second).size(), 1u);
  EXPECT_EQ(str(photo->photo.computed_name), "front_02");
}

TEST_F(ServerPhotos, DownloadOfALentCamerasPhotoIsAnsweredAfterItsReturn) {
  photo->is_saved = true;  // downloaded meanwhile: no transfer is needed
  trdevice_set_available(device, false);
  const uint32_t seq = send(GRIDMSG_Download, [](msgbuilder_t&) { return true; });
  pump();
  EXPECT_TRUE(replies_to(seq).empty());
  give_back();
  ASSERT_EQ(replies_to(seq).size(), 1u);
  EXPECT_FALSE(replies_to(seq)[0].nack);
}

TEST_F(ServerPhotos, PhotoRequestsThatNeedTheCameraFailWhileItIsLent) {
  trdevice_set_available(device, false);
  for (uint16_t id : {uint16_t(GRIDMSG_Delete), uint16_t(GRIDMSG_Reshoot)}) {
    const uint32_t seq = send(id, [](msgbuilder_t&) { return true; });
    pump();
    ASSERT_EQ(replies_to(seq).size(), 1u) << id;
    EXPECT_TRUE(replies_to(seq)[0].nack) << id;
  }
  EXPECT_FALSE(photo->photo.location == PHOTOLOCATION_Deleted);
}

// A camera unplugged while it was away on a download: the requests queued for
// it used to wait for ever (the trouble its transport had kept the last pass
// from running them), and the API, serving one request at a time, with them.
TEST_F(ServerPhotos, RequestsQueuedForACameraThatIsClosedAreAnsweredAsFailed) {
  const auto camera = [this](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key.c_str());
  };
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  trdevice_set_available(device, false);
  const std::vector<uint32_t> seqs = {
      send(GRIDMSG_Disconnect, camera),
      send(GRIDMSG_SetShutterButton,
           [&](msgbuilder_t& b) { return camera(b) && msgbuilder_add_cstr(b, MSGPARAM_CameraShutterButton, "Half"); }),
      send(GRIDMSG_Download, [](msgbuilder_t&) { return true; }),
  };
  pump();
  for (uint32_t seq : seqs) EXPECT_TRUE(replies_to(seq).empty()) << seq;
  // Back from its thread after a failed DeleteObject, and gone from detection:
  // the manager closes it and the server publishes it once more.
  transport_set_issues(trdevice_transport(device));
  trdevice_set_lost(device);
  trdevice_set_available(device, true);
  trdevice_close(device);
  server->publishDevice(node, device);
  pump();
  for (uint32_t seq : seqs) {
    ASSERT_EQ(replies_to(seq).size(), 1u) << seq;
    EXPECT_TRUE(replies_to(seq)[0].nack) << seq;
    // Each failure names its reason.
    EXPECT_EQ(replies_to(seq)[0].error, "camera lost: " + key) << seq;
  }
  EXPECT_TRUE(array_is_empty(tasklist_tasks(server->tasks)));
}

// Requests for cameras that are away on a transfer or gone: none of the
// selected cameras did it, so none is answered as done, and each reply says why.
TEST_F(ServerPhotos, RequestsNoCameraCouldTakeFailNamingTheirReason) {
  const auto single = [](const std::string& k) {
    return [k](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
             msgbuilder_add_cstr(b, MSGPARAM_CameraKey, k.c_str());
    };
  };
  const auto all = [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "All"); };
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  trdevice_set_available(device, false);
  struct Case {
    const char* what;
    uint16_t id;
    std::function<bool(msgbuilder_t&)> params;
    std::string error;
  } cases[] = {
      {"Shoot All, the camera away", GRIDMSG_Shoot, all, "every selected camera is busy on a transfer (1)"},
      {"Autofocus All, the camera away", GRIDMSG_Autofocus, all, "every selected camera is busy on a transfer (1)"},
      {"Format All, the camera away", GRIDMSG_Format, all, "every selected camera is busy on a transfer (1)"},
      {"EngageLatch All, the camera away", GRIDMSG_EngageLatch,
       [&](msgbuilder_t& b) { return all(b) && msgbuilder_add_s32(b, MSGPARAM_CameraLatchIndex, 4); },
       "every selected camera is busy on a transfer (1)"},
      {"EngageTrigger All, the camera away", GRIDMSG_EngageTrigger, all,
       "every selected camera is busy on a transfer (1)"},
      {"Shoot a camera that is gone", GRIDMSG_Shoot, single("Nikon|Z 6 II|GONE"),
       "camera not found here (lost or unplugged): Nikon|Z 6 II|GONE"},
      {"ReleaseTrigger out of range", GRIDMSG_ReleaseTrigger,
       [](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraTriggerInterval, 1000000); },
       "trigger interval out of range: 1000000 ms (0 to 999999)"},
      {"ReleaseTrigger below range", GRIDMSG_ReleaseTrigger,
       [](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraTriggerInterval, -1); },
       "trigger interval out of range: -1 ms (0 to 999999)"},
      {"a failure no step named", GRIDMSG_EngageLatch, [](msgbuilder_t&) { return true; },
       "EngageLatch failed on the cameras of this node"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t seq = send(c.id, c.params);
    pump();
    ASSERT_EQ(replies_to(seq).size(), 1u);
    EXPECT_TRUE(replies_to(seq)[0].nack);
    EXPECT_EQ(replies_to(seq)[0].error, c.error);
  }
  trdevice_set_available(device, true);
}

// A photo deleted from its card is no longer on the camera. Download All names
// the photos the cameras hold, so it leaves the deleted one out and succeeds
// (it used to queue it, and every later Download All failed on it); a Download
// that names the deleted photo itself fails saying why.
TEST_F(ServerPhotos, DownloadAllLeavesOutAPhotoDeletedFromTheCard) {
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  ASSERT_FALSE(photo->in_memory);
  const uint32_t deleted = send(GRIDMSG_Delete, [](msgbuilder_t&) { return true; });
  pump();
  ASSERT_EQ(replies_to(deleted).size(), 1u);
  ASSERT_FALSE(replies_to(deleted)[0].nack) << replies_to(deleted)[0].error;
  ASSERT_FALSE(photo->exists);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const uint32_t all = send_for_all_photos(GRIDMSG_Download);
    pump();
    ASSERT_EQ(replies_to(all).size(), 1u);
    EXPECT_FALSE(replies_to(all)[0].nack) << replies_to(all)[0].error;
  }
  EXPECT_TRUE(array_is_empty(trdevice_mtp(device).pending_downloads));
  const uint32_t single = send(GRIDMSG_Download, [](msgbuilder_t&) { return true; });
  pump();
  ASSERT_EQ(replies_to(single).size(), 1u);
  EXPECT_TRUE(replies_to(single)[0].nack);
  EXPECT_EQ(replies_to(single)[0].error, "the photo is no longer on its camera: " + photo_key);
}

// A photo no camera here lists fails a Reshoot (it needs the photo on its
// card) with the reason its row gives: its camera may be here and Ready with
// the photo taken off the card once saved (storage Disk), which is not a
// camera lost or cleaned.
TEST_F(ServerPhotos, AReshootOfAPhotoNoCameraListsSaysWhy) {
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  struct Case {
    const char* uuid;
    const char* owner;  // null: no row at all
    bool saved;
    std::string error;
  } cases[] = {
      {"saved-off-card", key.c_str(), true, "the photo is no longer on its camera (saved here, its card copy removed): "},
      {"gone-from-card", key.c_str(), false, "the photo is no longer on its camera: "},
      {"camera-gone", "Nikon|Z 6 II|GONE", true, "photo not found on a camera here (its camera lost or cleaned): "},
      {"no-row", nullptr, false, "photo not found on a camera here (its camera lost or cleaned): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uuid);
    if (c.owner != nullptr) {
      ob::PhotoRecord row = photo->photo;
      row.id = ob::PhotoId();
      row.uuid = String(c.uuid);
      row.owner = String(c.owner);
      row.is_saved = c.saved;
      row.location = c.saved ? PHOTOLOCATION_LocalDisk : PHOTOLOCATION_Camera;
      ob::SchemaContext schema(true);
      ob::DbTransaction tr = schema.beginTransaction();
      ASSERT_TRUE(schema.insertPhoto(tr, row).isValid());
      ASSERT_TRUE(tr.commit());
    }
    uint32_t seq = 0;
    ASSERT_TRUE(send_request(GRIDMSG_Reshoot, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
             msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, c.uuid);
    }, &seq));
    pump();
    ASSERT_EQ(replies_to(seq).size(), 1u);
    EXPECT_TRUE(replies_to(seq)[0].nack);
    EXPECT_EQ(replies_to(seq)[0].error, c.error + c.uuid);
  }
}

// A deleted photo is not taken again nor fetched: its camera still lists it,
// deleted from the card (a Delete's DeleteObject) or kept there by a camera
// that refused the DeleteObject while its row says Deleted. A Reshoot of it
// used to shoot anew and give the Deleted row a new file; both requests fail
// naming it, and nothing starts on the camera. All leaves such a photo out.
TEST_F(ServerPhotos, ADeletedPhotoIsNeitherReshotNorDownloaded) {
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  mtpdevice_t& mtp = trdevice_mtp(device);
  ASSERT_TRUE(array_is_empty(mtp.pending_downloads));
  ob::PhotoId row_id;
  const auto set_row = [&](PhotoLocation location) {
    ob::SchemaContext schema(true);
    ob::DbTransaction tr = schema.beginTransaction();
    if (!row_id.isValid()) {
      ob::PhotoRecord row = photo->photo;
      row.id = ob::PhotoId();
      row.location = location;
      row_id = schema.insertPhoto(tr, row);
      return row_id.isValid() && tr.commit();
    }
    schema.updatePhotoLocation(tr, row_id, location, false);
    return tr.commit();
  };
  const auto delete_from_card = [&] {
    const uint32_t seq = send(GRIDMSG_Delete, [](msgbuilder_t&) { return true; });
    pump();
    return replies_to(seq).size() == 1 && !replies_to(seq)[0].nack && !photo->exists;
  };
  enum How { RowDeleted, CardDeleted };
  struct Case {
    const char* what;
    How how;
    uint16_t id;
    bool all;
  } cases[] = {
      {"Reshoot, the row Deleted, the card copy kept", RowDeleted, GRIDMSG_Reshoot, false},
      {"Download, the row Deleted, the card copy kept", RowDeleted, GRIDMSG_Download, false},
      {"Download All, the row Deleted, the card copy kept", RowDeleted, GRIDMSG_Download, true},
      {"Reshoot All, the row Deleted, the card copy kept", RowDeleted, GRIDMSG_Reshoot, true},
      {"Reshoot, deleted from the card, the row not yet Deleted", CardDeleted, GRIDMSG_Reshoot, false},
      {"Reshoot All, deleted from the card, the row not yet Deleted", CardDeleted, GRIDMSG_Reshoot, true},
  };
  ASSERT_TRUE(set_row(PHOTOLOCATION_Deleted));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.how == CardDeleted && photo->exists) {
      ASSERT_TRUE(set_row(PHOTOLOCATION_Camera));
      ASSERT_TRUE(delete_from_card());
    }
    ASSERT_EQ(photo->exists, c.how == RowDeleted);
    const uint32_t seq = c.all ? send_for_all_photos(c.id) : send(c.id, [](msgbuilder_t&) { return true; });
    pump();
    ASSERT_EQ(replies_to(seq).size(), 1u);
    if (c.all) {
      EXPECT_FALSE(replies_to(seq)[0].nack) << replies_to(seq)[0].error;
    } else {
      EXPECT_TRUE(replies_to(seq)[0].nack);
      EXPECT_EQ(replies_to(seq)[0].error, "the photo is no longer on its camera: " + photo_key);
    }
    EXPECT_EQ(mtp.reshoot_object, nullptr);
    EXPECT_FALSE(mtp.camera.capture.is_pending);
    EXPECT_TRUE(array_is_empty(mtp.pending_downloads));
  }
}

// A clean asked while the camera cannot drop its photos (not connected, or
// busy) waits for it, and a pass that publishes a photo meanwhile puts it in
// the photo store again. The session then freed its photos while the store
// still handed them out, and the next Download All queued freed memory (the
// download queue's ownership check fired). They leave the store first now.
TEST_F(ServerPhotos, ACleanThatWaitedTakesThePhotosOutOfTheStoreBeforeFreeingThem) {
  trmanager_clean_objects(server->manager);
  EXPECT_TRUE(trmanager_objects(server->manager).empty());
  trmanager_add_object(server->manager, device, photo);  // published again
  ASSERT_EQ(trmanager_objects(server->manager).size(), 1u);
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  server->publishDevice(node, device);
  pump();
  ASSERT_TRUE(array_is_empty(trdevice_mtp(device).objects_list)) << "the clean did not run";
  photo = nullptr;
  EXPECT_TRUE(trmanager_objects(server->manager).empty());
  const uint32_t all = send_for_all_photos(GRIDMSG_Download);
  pump();
  ASSERT_EQ(replies_to(all).size(), 1u);
  EXPECT_FALSE(replies_to(all)[0].nack) << replies_to(all)[0].error;
}

// A camera engaged on a trigger latch waits on its latch thread until a
// release or cancel, which only a later request brings. A request for it used
// to be queued until then (Disconnect, SetShutterButton, Download,
// RenamePhoto): with the API serving one request at a time, nothing could
// ever end the wait. Every request that selects an engaged camera now fails
// at once naming the engagement; the other selected cameras still take it.
TEST_F(ServerPhotos, RequestsForACameraEngagedOnALatchFailAtOnceNamingIt) {
  const auto single = [this](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key.c_str());
  };
  const auto all = [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "All"); };
  const auto none = [](msgbuilder_t&) { return true; };
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  // Lent to its latch thread on latch 3, as trdevice_engage_latch leaves it.
  ASSERT_TRUE(ob::TransportContext(true).engageLatch(3));
  trdevice_set_available(device, false);
  device.impl->engaged_latch = 3;
  const std::string engaged = "camera engaged on trigger latch 3 (release or cancel the latch first): " + key;
  struct Case {
    const char* what;
    uint16_t id;
    std::function<bool(msgbuilder_t&)> params;
  } cases[] = {
      {"Disconnect All", GRIDMSG_Disconnect, all},
      {"Disconnect Single", GRIDMSG_Disconnect, single},
      {"SetShutterButton All", GRIDMSG_SetShutterButton,
       [&](msgbuilder_t& b) { return all(b) && msgbuilder_add_cstr(b, MSGPARAM_CameraShutterButton, "Off"); }},
      {"Download", GRIDMSG_Download, none},
      {"RenamePhoto", GRIDMSG_RenamePhoto, named("front_01")},
      {"Delete", GRIDMSG_Delete, none},
      {"Reshoot", GRIDMSG_Reshoot, none},
      {"Shoot All", GRIDMSG_Shoot, all},
      {"Connect Single", GRIDMSG_Connect, single},
      {"Format All", GRIDMSG_Format, all},
      {"ImportPhotos All", GRIDMSG_ImportPhotos, all},
      {"EngageLatch again", GRIDMSG_EngageLatch,
       [&](msgbuilder_t& b) { return all(b) && msgbuilder_add_s32(b, MSGPARAM_CameraLatchIndex, 4); }},
      {"EngageTrigger", GRIDMSG_EngageTrigger, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t seq = send(c.id, c.params);
    pump();
    ASSERT_EQ(replies_to(seq).size(), 1u) << "answered in the pass that handled it";
    EXPECT_TRUE(replies_to(seq)[0].nack);
    EXPECT_EQ(replies_to(seq)[0].error, engaged);
  }
  EXPECT_TRUE(array_is_empty(device.impl->urgent_tasks)) << "nothing waits for the camera";
  EXPECT_TRUE(array_is_empty(device.impl->pending_downloads));
  EXPECT_TRUE(array_is_empty(server->renames));
  EXPECT_TRUE(array_is_empty(tasklist_tasks(server->tasks)));
  // Back from the latch (released or cancelled): it takes requests again.
  ASSERT_TRUE(ob::TransportContext(true).cancelLatch(3));
  EXPECT_EQ(trdevice_engaged_latch(device), -1) << "on its way back";
  give_back();
  EXPECT_EQ(trdevice_engaged_latch(device), -1);
  const uint32_t seq = send(GRIDMSG_Disconnect, single);
  pump();
  ASSERT_EQ(replies_to(seq).size(), 1u);
  EXPECT_FALSE(replies_to(seq)[0].nack) << replies_to(seq)[0].error;
  EXPECT_FALSE(trdevice_mtp(device).connected);
}

// A request still waiting for its cameras past its limit fails naming the
// time-out; what the cameras report later answers nothing twice.
TEST_F(ServerPhotos, ARequestWaitingPastItsLimitFailsNamingTheTimeOut) {
  ob_test::FakeClock clock;
  server->task_limit_ms = 90 * 1000;
  const auto single = [this](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key.c_str());
  };
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  // Away on a download that does not end.
  trdevice_set_available(device, false);
  struct Case {
    const char* what;
    uint16_t id;
    std::function<bool(msgbuilder_t&)> params;
    const char* error;
  } cases[] = {
      {"Disconnect", GRIDMSG_Disconnect, single, "Disconnect timed out after 90 s: no answer from the cameras of this computer"},
      {"Download", GRIDMSG_Download, [](msgbuilder_t&) { return true; },
       "Download timed out after 90 s: no answer from the cameras of this computer"},
      {"RenamePhoto", GRIDMSG_RenamePhoto, named("front_09"),
       "RenamePhoto timed out after 90 s: no answer from the cameras of this computer"},
  };
  std::vector<uint32_t> seqs;
  for (const Case& c : cases) seqs.push_back(send(c.id, c.params));
  pump();
  clock.advance_ms(90 * 1000 - 1);
  server->expireTasks(node);
  pump();
  for (uint32_t seq : seqs) EXPECT_TRUE(replies_to(seq).empty()) << "within the limit: " << seq;
  ob_test::LogCapture log;
  clock.advance_ms(1);
  server->expireTasks(node);
  pump();
  for (size_t i = 0; i < seqs.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    ASSERT_EQ(replies_to(seqs[i]).size(), 1u);
    EXPECT_TRUE(replies_to(seqs[i])[0].nack);
    EXPECT_EQ(replies_to(seqs[i])[0].error, cases[i].error);
  }
  EXPECT_TRUE(array_is_empty(tasklist_tasks(server->tasks)));
  EXPECT_TRUE(server->task_deadlines.empty());
  EXPECT_EQ(log.count_containing("timed out after 90 s: 1 parts still under way"), 3u);
  // What waited in the queues was withdrawn with the failure: the camera
  // comes back and does none of it, and no request is answered twice.
  EXPECT_TRUE(array_is_empty(device.impl->urgent_tasks));
  EXPECT_TRUE(array_is_empty(device.impl->pending_downloads));
  EXPECT_TRUE(array_is_empty(server->renames));
  give_back();
  for (uint32_t seq : seqs) EXPECT_EQ(replies_to(seq).size(), 1u) << seq;
  EXPECT_TRUE(trdevice_mtp(device).connected);
  EXPECT_NE(str(photo->photo.computed_name), "front_09");
  EXPECT_TRUE(log.assert_expressions().empty());
}

// A capture's bound is the camera thread's limit plus the capture's own
// limit (10 s and the exposure the camera is set to).
TEST_F(ServerPhotos, AShotIsBoundedByTheLimitAndItsCapturesOwnTime) {
  server->task_limit_ms = 90 * 1000;
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  const int64_t capture_ms = mtpdevice_capture_bound_ms(trdevice_mtp(device));
  EXPECT_GE(capture_ms, MTPDEVICE_CAPTURE_PROCESSING_MS);
  const uint32_t seq = send(GRIDMSG_Shoot, [this](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key.c_str());
  });
  pump();
  ASSERT_TRUE(replies_to(seq).empty()) << "the capture is under way";
  ASSERT_EQ(server->task_deadlines.size(), 1u);
  EXPECT_EQ(server->task_deadlines.begin()->second.second, 90 * 1000 + capture_ms);
}

// Requests that need the camera's session, for a camera without one: there
// was no zoom to stop, no rate a session keeps and no session to close, so
// each fails naming the camera; with a session each is carried out.
TEST_F(ServerPhotos, RequestsThatNeedASessionFailForACameraWithoutOne) {
  mtpdevice_t& mtp = trdevice_mtp(device);
  const std::function<bool(msgbuilder_t&)> single = [this](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key.c_str());
  };
  const std::function<bool(msgbuilder_t&)> all = [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "All");
  };
  const auto rate = [](const std::function<bool(msgbuilder_t&)>& selection) {
    return [selection](msgbuilder_t& b) { return selection(b) && msgbuilder_add_u32(b, MSGPARAM_CameraLiveviewFPS, 7); };
  };
  const struct {
    const char* what;
    uint16_t id;
    std::function<bool(msgbuilder_t&)> params;
    bool with_session;  // also tried on the connected camera
  } cases[] = {
      {"PowerZoomStop Single", GRIDMSG_PowerZoomStop, single, true},
      {"PowerZoomStop All", GRIDMSG_PowerZoomStop, all, true},
      {"LiveviewFPS Single", GRIDMSG_LiveviewFPS, rate(single), true},
      {"LiveviewFPS All", GRIDMSG_LiveviewFPS, rate(all), true},
      {"Format Single", GRIDMSG_Format, single, false},
      {"Disconnect Single", GRIDMSG_Disconnect, single, true},
      {"Disconnect All", GRIDMSG_Disconnect, all, true},
  };
  for (const bool session : {false, true}) {
    for (const auto& c : cases) {
      if (session && !c.with_session) continue;
      SCOPED_TRACE(std::string(c.what) + (session ? ", connected" : ", disconnected"));
      if (session && !mtp.connected) ASSERT_TRUE(mtpdevice_connect(mtp));
      mtp.camera.powerzoom.is_supported = true;  // a lens with a zoom to stop
      if (!session && mtp.connected) mtpdevice_disconnect(mtp);
      mtp.camera.liveview.fps = 30;
      const uint32_t seq = send(c.id, c.params);
      pump();
      ASSERT_EQ(replies_to(seq).size(), 1u);
      EXPECT_EQ(replies_to(seq)[0].nack, !session);
      EXPECT_EQ(replies_to(seq)[0].error, session ? std::string() : "camera not connected: " + key);
      if (c.id == GRIDMSG_LiveviewFPS) {
        EXPECT_EQ(mtp.camera.liveview.fps, session ? 7u : 30u);
      }
      if (c.id == GRIDMSG_Disconnect) {
        EXPECT_FALSE(mtp.connected);
      }
    }
  }
  // A connected camera without a card: nothing to format.
  ASSERT_TRUE(mtpdevice_connect(mtp));
  mtp.camera.num_cards = 0;
  const uint32_t seq = send(GRIDMSG_Format, single);
  pump();
  ASSERT_EQ(replies_to(seq).size(), 1u);
  EXPECT_TRUE(replies_to(seq)[0].nack);
  EXPECT_EQ(replies_to(seq)[0].error, key + ": no memory card to format");
}

// A camera without power zoom has no zoom to stop: PowerZoomStop fails naming
// it, while one with power zoom and nothing moving is carried out.
TEST_F(ServerPhotos, PowerZoomStopFailsForACameraWithoutPowerZoom) {
  mtpdevice_t& mtp = trdevice_mtp(device);
  ASSERT_TRUE(mtpdevice_connect(mtp));
  for (const char* mode : {"Single", "All"}) {
    for (const bool zoom : {false, true}) {
      SCOPED_TRACE(std::string(mode) + (zoom ? ", with power zoom" : ", without"));
      mtp.camera.powerzoom.is_supported = zoom;
      const uint32_t seq = send(GRIDMSG_PowerZoomStop, [&](msgbuilder_t& b) {
        return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, mode) &&
               (std::string(mode) == "All" || msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key.c_str()));
      });
      pump();
      ASSERT_EQ(replies_to(seq).size(), 1u);
      EXPECT_EQ(replies_to(seq)[0].nack, !zoom);
      EXPECT_EQ(replies_to(seq)[0].error, zoom ? std::string() : key + ": camera has no power zoom");
    }
  }
}

// What one device pass publishes for the change bits its session reports.
class ServerPublish : public ServerPhotos {
 protected:
  void SetUp() override {
    ServerPhotos::SetUp();
    ASSERT_TRUE(msgnode_subscribe(grid, node.id));
  }
  void TearDown() override {
    msgnode_unsubscribe(grid, node.id);
    ServerPhotos::TearDown();
  }
  size_t count(uint16_t id) const {
    size_t n = 0;
    for (uint16_t e : events) n += e == id ? 1 : 0;
    return n;
  }
  // The camera connected and its photo's download handed to a transfer thread.
  void lend_for_download() {
    mtpdevice_t& mtp = trdevice_mtp(device);
    if (!mtp.connected) {
      ASSERT_TRUE(mtpdevice_connect(mtp));
    }
    trmanager_open(server->manager);
    ASSERT_TRUE(mtpdevice_queue_download(mtp, photo, 0, true));
    trmanager_download(server->manager, device);
  }
};

TEST_F(ServerPublish, EachChangeBitMakesItsOwnEvents) {
  struct Case {
    const char* what;
    uint32_t bits;
    size_t camera;
    size_t photo;
    size_t liveview;
  };
  const Case cases[] = {
      {"status", CAMERAUPDATEFLAG_Status, 1, 0, 0},
      {"property value", CAMERAUPDATEFLAG_PropertyValue, 1, 0, 0},
      {"photo only", CAMERAUPDATEFLAG_Photo, 0, 1, 0},
      {"pending download only", CAMERAUPDATEFLAG_PendingDownload, 0, 0, 0},
      {"live-view frame", CAMERAUPDATEFLAG_LiveviewImage, 0, 0, 1},
      {"frame and status", CAMERAUPDATEFLAG_LiveviewImage | CAMERAUPDATEFLAG_Status, 1, 0, 1},
      {"shutter button", CAMERAUPDATEFLAG_ShutterButton, 0, 0, 0},
  };
  mtpdevice_t& mtp = trdevice_mtp(device);
  for (const Case& c : cases) {
    events.clear();
    mtpdevice_clear_changes(mtp);
    mtpdevice_set_changed(mtp, c.bits);
    if ((c.bits & CAMERAUPDATEFLAG_Photo) != 0) {
      ASSERT_TRUE(array_push(mtp.changed_objects, photo));
    }
    if ((c.bits & CAMERAUPDATEFLAG_PropertyValue) != 0) mtp.updated_propertyvalue = 1u << CAMERAPROPERTYTYPE_Aperture;
    server->publishDevice(node, device);
    pump();
    EXPECT_EQ(count(GRIDMSG_CameraUpdated), c.camera) << c.what;
    EXPECT_EQ(count(GRIDMSG_PhotoUpdated), c.photo) << c.what;
    EXPECT_EQ(count(GRIDMSG_LiveviewUpdated), c.liveview) << c.what;
    EXPECT_TRUE(array_is_empty(mtp.changed_objects)) << c.what;  // cleared after the pass
  }
}

// A stop while a download is on its transfer thread: the stop waits for it,
// and the photo it saved is published before the cameras close. It stays on
// the camera: no word that its row is kept can come any more. Nothing is
// handed out after that: a photo still to fetch stays on the camera.
TEST_F(ServerPublish, AStopPublishesThePhotoOfADownloadUnderWay) {
  mtpdevice_t& mtp = trdevice_mtp(device);
  ob_test::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(lend_for_download());
  ASSERT_FALSE(trdevice_is_available(device));  // on the transfer thread
  events.clear();
  server->finishDownloads(node);
  pump();
  EXPECT_TRUE(trdevice_is_available(device));
  EXPECT_TRUE(photo->is_saved);
  EXPECT_TRUE(photo->exists);
  EXPECT_EQ(log.count_containing("photo removed from camera"), 0u);
  EXPECT_GE(count(GRIDMSG_PhotoUpdated), 1u);

  ASSERT_TRUE(mtpdevice_add_object(mtp, 2, false));
  mtpobject_t* later = *array_at(mtp.objects_list, array_size(mtp.objects_list) - 1);
  if (array_is_empty(mtp.pending_downloads)) {
    ASSERT_TRUE(mtpdevice_queue_download(mtp, later, 0, true));
  }
  server->publishDevice(node, device);
  EXPECT_TRUE(trdevice_is_available(device));
  EXPECT_FALSE(later->is_saved);
  EXPECT_TRUE(later->exists);

  // The table's reference goes here, the threads' slots with the close.
  trdevice_release(trmanager_devices(server->manager)[key]);
  trmanager_devices(server->manager).erase(key);
  trmanager_close(server->manager);
}

// The grid's word that a saved photo's row is kept, while the camera is away
// on the transfer thread that saves it: it waits for the camera, and the
// camera's first pass after its return removes the photo (the storage policy
// asked for that), and publishes it once more.
TEST_F(ServerPublish, TheWordThatARowIsKeptWaitsForTheCameraToComeBack) {
  mtpdevice_t& mtp = trdevice_mtp(device);
  ob_test::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(lend_for_download());
  ASSERT_FALSE(trdevice_is_available(device));
  const std::string keys[] = {photo_key, "11111111-0000-1000-8000-00000000000f"};
  const uint32_t seq = send(TRANSPORTMSG_PhotosKeptInternal, [&](msgbuilder_t& b) {
    Stringarray list;
    for (const std::string& k : keys) stringarray_append(list, String(k.c_str()));
    return msgbuilder_add_astr(b, MSGPARAM_PhotoKeys, list);
  });
  pump();
  ASSERT_EQ(replies_to(seq).size(), 1u);
  EXPECT_FALSE(replies_to(seq)[0].nack);
  EXPECT_EQ(log.count_containing("photo removed from camera"), 0u);
  events.clear();
  server->finishDownloads(node);
  pump();
  EXPECT_TRUE(photo->is_saved);
  EXPECT_FALSE(photo->exists);
  EXPECT_EQ(photo->photo.location, PHOTOLOCATION_LocalDisk);
  EXPECT_EQ(log.count_containing("photo removed from camera"), 1u);
  EXPECT_GE(count(GRIDMSG_PhotoUpdated), 1u);

  trdevice_release(trmanager_devices(server->manager)[key]);
  trmanager_devices(server->manager).erase(key);
  trmanager_close(server->manager);
}

// The record that publishes a save names the saved file; the thread's later
// records of the photo do not (from then on the grid rates, renames and backs
// up that file, and what the thread remembers of it would undo that). The
// object keeps its file, and a save again names its file again.
TEST_F(ServerPublish, OnlyTheRecordOfASaveNamesTheFile) {
  mtpdevice_t& mtp = trdevice_mtp(device);
  const auto naming = [&](const std::string& file) {
    size_t n = 0;
    for (const std::string& f : photo_files) n += f == file ? 1 : 0;
    return n;
  };
  ASSERT_NO_FATAL_FAILURE(lend_for_download());
  for (int save = 0; save < 2; ++save) {
    photo_files.clear();
    if (save == 0) {
      server->finishDownloads(node);
    } else {
      // On this thread, as the transfer thread would.
      ASSERT_TRUE(mtpdevice_queue_download(mtp, photo, 0, false));
      mtpdevice_download_step(mtp);
      server->publishDevice(node, device);
    }
    pump();
    ASSERT_TRUE(photo->is_saved) << save;
    const std::string file = str(photo->photo.filename);
    ASSERT_FALSE(file.empty()) << save;
    EXPECT_EQ(naming(file), 1u) << save;
    EXPECT_EQ(naming(file) + naming(""), photo_files.size()) << save;
    // A later record of the photo (it leaves its card, a Download of it
    // again) names no file.
    photo_files.clear();
    mtpdevice_set_changed(mtp, CAMERAUPDATEFLAG_Photo);
    ASSERT_TRUE(array_push(mtp.changed_objects, photo));
    server->publishDevice(node, device);
    pump();
    EXPECT_EQ(photo_files, std::vector<std::string>{""}) << save;
    EXPECT_EQ(str(photo->photo.filename), file) << save;
    // The file goes: a download again saves it anew.
    ASSERT_TRUE(file_delete(String(file.c_str())));
  }
  trdevice_release(trmanager_devices(server->manager)[key]);
  trmanager_devices(server->manager).erase(key);
  trmanager_close(server->manager);
}

// With the manager's flusher the camera thread waits for no disk either: the
// word that the row is kept hands the file to the flusher, and the photo
// leaves its camera at the first pass after the flusher has it on the disk.
TEST_F(ServerPublish, AKeptPhotoLeavesItsCameraOnlyOnceTheFlusherHasItsFile) {
  mtpdevice_t& mtp = trdevice_mtp(device);
  fileflusher_t& flusher = server->manager.impl->flusher;
  mtp.flusher = &flusher;
  ob_test::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(lend_for_download());
  server->finishDownloads(node);
  pump();
  ASSERT_TRUE(photo->is_saved);
  const uint32_t seq = send(TRANSPORTMSG_PhotosKeptInternal, [&](msgbuilder_t& b) {
    Stringarray list;
    stringarray_append(list, String(photo_key.c_str()));
    return msgbuilder_add_astr(b, MSGPARAM_PhotoKeys, list);
  });
  pump();
  ASSERT_EQ(replies_to(seq).size(), 1u);
  EXPECT_TRUE(photo->exists);
  EXPECT_EQ(log.count_containing("photo removed from camera"), 0u);
  fileflusher_wait(flusher);
  EXPECT_TRUE(photo->exists) << "removed before a pass took the flush";
  trmanager_take_flushes(server->manager);
  EXPECT_FALSE(photo->exists);
  EXPECT_EQ(log.count_containing("photo removed from camera"), 1u);

  mtp.flusher = nullptr;
  trdevice_release(trmanager_devices(server->manager)[key]);
  trmanager_devices(server->manager).erase(key);
  trmanager_close(server->manager);
}

}  // namespace

// The camera server over cameras on the fake USB bus, with the server's pass
// run by hand on the test's thread and the fake clock: a camera unplugged and
// plugged back in before the next detection pass, and an endpoint halt that a
// clear does not end. A camera lent to a download thread is waited for by
// that thread's reply, never by time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "db/db_test_util.h"
#include "ob/cameraserver/cameraserver_manager.h"
#include "ob/camera/camera_context.h"
#include "ob/cameraserver/cameraserver.h"
#include "ob/cameratransport/cameratransport_context.h"
#include "ob/core/core_file.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_thread.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_object.h"
#include "ob/mtp/mtp_ptpcodes.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fake_usb.h"
#include "ob_test/log_capture.h"
#include "ob_test/ptp_responder.h"
#include "server_harness.h"
#include "server_nodes.h"

namespace {

using server_test::find_str;
using server_test::one_camera;
using server_test::one_photo;
using server_test::Params;
using server_test::str;
using ob_test::FakePhaseFault;

struct Reply {
  bool nack = false;
  std::string error;
};

class ServerUsb : public server_test::ServerNodes<ob_test::DbFileFixture> {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    msg_register_vocabulary();
    clock = std::make_unique<ob_test::FakeClock>();
    usb = std::make_unique<ob_test::FakeUsb>();
    ASSERT_TRUE(open_nodes(&ServerUsb::on_grid, this));
    ASSERT_TRUE(msgnode_subscribe(grid, node.id));
    trmanager_open(server->manager);
    folder = dbPath().substr(0, dbPath().rfind('/')) + "/downloads";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  }
  void TearDown() override {
    trmanager_close(server->manager);
    msgnode_unsubscribe(grid, node.id);
    close_nodes();
    ob::MtpContext(false).close();
    ob::TransportContext(false).close();
    ob::CameraContext(false).close();
    usb.reset();
    cameras.clear();
    clock.reset();
    DbFileFixture::TearDown();
  }

  ob_test::FakeUsbDevice& add_camera(const std::string& serial, uint8_t port, uint8_t address) {
    ob_test::PtpPersonality personality;
    personality.serial = serial;
    cameras.push_back(std::make_unique<ob_test::PtpResponder>(personality));
    ob_test::FakeUsbDevice d;
    d.camera = cameras.back().get();
    d.port_path = {1, port};
    d.address = address;
    return usb->add(d);
  }

  // A table case's camera on a port of its own, whose reset ends a halt or
  // leaves it.
  ob_test::FakeUsbDevice& add_case_camera(const std::string& serial, uint8_t port, bool reset_ends_halt) {
    ob_test::FakeUsbDevice& device = add_camera(serial, port, uint8_t(15 + port));
    device.keeps_state_on_reset = !reset_ends_halt;
    return device;
  }

  // A table case's camera on a port of its own, detected and Ready with its
  // port's download thread running.
  void ready_case_camera(const std::string& serial, uint8_t port, bool reset_ends_halt,
                         ob_test::FakeUsbDevice*& device, std::string& key) {
    device = &add_case_camera(serial, port, reset_ends_halt);
    ASSERT_NO_FATAL_FAILURE(detect_ready(serial, key));
    ready_download_thread(key);
  }

  // The camera's photo bytes (GetObject) meet the fault at that phase.
  static void fault_photo_bytes(ob_test::FakeUsbDevice& device, FakePhaseFault::Phase phase,
                                FakePhaseFault::Kind kind) {
    device.phase_faults[0x1009] = FakePhaseFault{phase, kind, 0};
  }

  // One pass of the camera thread, as its loop runs it; a camera the pass
  // lent to a transfer thread is back (its reply handled) before the next.
  void pass() {
    // A download thread launched ahead of its first camera is set up before
    // the pass that would lend it one.
    trmanagerblock_t& m = *server->manager.impl;
    for (int32_t p = 0; p < m.num_threadpools; ++p)
      for (int32_t t = 0; t < m.threadpools[p].num_threads; ++t) {
        const trthread_t& slot = m.threadpools[p].threads[t];
        while (thread_is_running(slot.thread) && !msgnode_is_attached(slot.node)) std::this_thread::yield();
      }
    server->update(node);
    server->expireTasks(node);
    while (msgnode_num_outstanding(server->manager.impl->node) != 0) msg_dispatch(10, TIMEUNIT_Milliseconds);
    for (int i = 0; i < 4; ++i) msg_dispatch(0, TIMEUNIT_Milliseconds);
    clock->advance_ms(16);
  }

  // Sends a request and runs passes until its one reply came (at most a
  // minute on the clock: each request is bounded well within it).
  Reply request(uint16_t id, const Params& params) {
    uint32_t seq = 0;
    EXPECT_TRUE(send_request(id, params, &seq));
    for (int i = 0; i < 4000 && replies.count(seq) == 0; ++i) pass();
    EXPECT_EQ(replies.count(seq), 1u) << "no reply";
    return replies.count(seq) != 0 ? replies[seq] : Reply{true, "no reply"};
  }

  void options() {
    const Reply r = request(GRIDMSG_SetOptions, [&](msgbuilder_t& b) {
      return msgbuilder_add_bool(b, MSGPARAM_AutoConnect, true) &&
             msgbuilder_add_cstr(b, MSGPARAM_DownloadPath, folder.c_str()) &&
             msgbuilder_add_cstr(b, MSGPARAM_FallbackPath, folder.c_str());
    });
    ASSERT_FALSE(r.nack) << r.error;
  }

  // The key of the open camera with this serial number ("" when none).
  std::string key_for(const std::string& serial) {
    for (const auto& entry : trmanager_devices(server->manager)) {
      const std::string& key = entry.first;
      if (key.size() > serial.size() && key.compare(key.size() - serial.size(), serial.size(), serial) == 0) return key;
    }
    return std::string();
  }

  // Detection opens the camera with this serial number and it turns Ready:
  // its key.
  void detect_ready(const std::string& serial, std::string& key) {
    ASSERT_FALSE(request(GRIDMSG_DetectCameras, nullptr).nack);
    key = key_for(serial);
    for (int i = 0; i < 100 && status[key] != "Ready"; ++i) pass();
    ASSERT_EQ(status[key], "Ready");
  }

  // One camera with this serial number, its photos' rows written as the grid
  // writes them, detected and Ready with its port's download thread running;
  // its photo's bytes then meet the fault at the data phase.
  void ready_faulty_camera(const std::string& serial, FakePhaseFault::Kind kind, ob_test::FakeUsbDevice*& device,
                           std::string& key) {
    device = &add_camera(serial, 3, 18);
    options();
    keep_rows = true;
    ASSERT_NO_FATAL_FAILURE(detect_ready(serial, key));
    ready_download_thread(key);
    fault_photo_bytes(*device, FakePhaseFault::Data, kind);
  }

  // A shot whose photo's endpoint halted and stayed so over a clear: with the
  // reopen's reset ending the halt it succeeds, its photo saved and counted
  // taken; else it fails naming the halt, nothing saved, the photo counted failed.
  void expect_halted_shot(const std::string& key, const Reply& shot, size_t saved_before, bool reset_ends_it) {
    trdevice_t open;
    ASSERT_TRUE(trmanager_find_device(server->manager, String(key.c_str()), open));
    const camera_t& camera = trdevice_mtp_unchecked(open).camera;
    const int taken = int(camera.num_photos_taken), failed = int(camera.num_photos_failed);
    trdevice_release(open);
    if (reset_ends_it) {
      EXPECT_FALSE(shot.nack) << shot.error;
      EXPECT_EQ(saved.size(), saved_before + 1);
      EXPECT_EQ(taken, 1);
      EXPECT_EQ(failed, 0);
    } else {
      EXPECT_TRUE(shot.nack);
      EXPECT_EQ(shot.error, key + ": GetObject(1000) - the camera's endpoint halted and could not be cleared");
      EXPECT_EQ(saved.size(), saved_before);
      EXPECT_EQ(taken, 0);
      EXPECT_EQ(failed, 1);
    }
  }

  // The download thread of the camera's port runs and takes requests before
  // a shot: its photo's download then starts in the pass that announces it,
  // before the camera reports the capture complete.
  void ready_download_thread(const std::string& key) {
    trdevice_t device;
    ASSERT_TRUE(trmanager_find_device(server->manager, String(key.c_str()), device));
    trmanager_prepare_download(server->manager, device);
    int32_t p = -1, t = -1;
    ASSERT_TRUE(trdevice_download_thread(device, p, t));
    trdevice_release(device);
    const trthread_t& slot = server->manager.impl->threadpools[p].threads[t];
    while (!msgnode_is_attached(slot.node)) std::this_thread::yield();
  }

  // What the relink matches by, all set once the photo is announced: the
  // rest of the record a transfer thread may be writing as it saves it.
  static ob::PhotoRecord relink_fields(trobject_t& object) {
    const ob::PhotoRecord& live = trobject_mtp(object)->photo;
    ob::PhotoRecord row;
    row.uuid = live.uuid;
    row.owner = live.owner;
    row.original_name = live.original_name;
    row.original_path = live.original_path;
    row.persistent_id = live.persistent_id;
    row.storage_id = live.storage_id;
    row.origin = live.origin;
    row.session_name = live.session_name;
    return row;
  }

  // The photo's row as the grid keeps it: written when the photo is first
  // published, on the camera (what a relink looks for).
  void record_row(const std::string& photo_key) {
    ob::SchemaContext schema(true);
    if (schema.findPhotoIdByUuid(String(photo_key.c_str())).isValid()) return;
    trobject_t object;
    if (!trmanager_find_object(server->manager, String(photo_key.c_str()), object)) return;
    ob::PhotoRecord row = relink_fields(object);
    trobject_release(object);
    row.camera_id = schema.findCameraIdByUuid(row.owner);
    row.location = PHOTOLOCATION_Camera;
    ob::DbTransaction tr = schema.beginTransaction();
    ASSERT_TRUE(schema.insertPhoto(tr, row).isValid());
    ASSERT_TRUE(tr.commit());
  }

  static void on_grid(msgnode_t&, const msg_t* msg, void* userctx) {
    auto* self = static_cast<ServerUsb*>(userctx);
    if (msg_type(msg) == MSGTYPE_Reply) {
      self->replies[msg_seq_num(msg)] = Reply{msg_is_nack(msg), server_test::reply_error(msg)};
      return;
    }
    if (msg_type(msg) != MSGTYPE_Event) return;
    if (msg_id(msg) == GRIDMSG_CameraUpdated) {
      // What the grid keeps of a camera: the last status it was told.
      const std::string status = find_str(msg, MSGPARAM_CameraStatus);
      const std::string key = find_str(msg, MSGPARAM_CameraKey);
      if (!status.empty()) self->status[key] = status;
      if (!status.empty()) self->statuses[key].push_back(status);
    } else if (msg_id(msg) == GRIDMSG_PhotoUpdated) {
      const std::string filename = find_str(msg, MSGPARAM_PhotoFilename);
      const std::string photo_key = find_str(msg, MSGPARAM_PhotoKey);
      if (!filename.empty()) self->saved[photo_key] = filename;
      self->origins[photo_key] = find_str(msg, MSGPARAM_PhotoOrigin);
      if (std::find(self->photos.begin(), self->photos.end(), photo_key) == self->photos.end())
        self->photos.push_back(photo_key);
      if (self->keep_rows) self->record_row(photo_key);
    }
  }

  std::unique_ptr<ob_test::FakeClock> clock;
  std::unique_ptr<ob_test::FakeUsb> usb;
  std::vector<std::unique_ptr<ob_test::PtpResponder>> cameras;
  std::string folder;
  std::map<uint32_t, Reply> replies;
  std::map<std::string, std::string> status;  // camera key -> last status published
  std::map<std::string, std::string> saved;   // photo key -> file, once saved
  std::map<std::string, std::vector<std::string>> statuses;  // camera key -> every status published
  std::vector<std::string> photos;            // photo keys published, in order
  std::map<std::string, std::string> origins;  // photo key -> origin last published
  bool keep_rows = false;  // photo rows written as the grid writes them
};

// Two cameras unplugged, the second plugged back in before the next detection
// pass (on a new bus address, as a real bus gives it): that pass opens the
// camera's new transport and closes its old one. What the grid is told last
// of the camera is the new transport's state, so it takes requests again;
// the photo that the unplug cut off is found on the card again and
// downloads, answering its shot.
TEST_F(ServerUsb, ACameraBackBeforeTheNextDetectionPassIsReadyAndDownloadsItsCutOffPhoto) {
  ob_test::FakeUsbDevice& first = add_camera("REPLUG01", 3, 18);
  ob_test::FakeUsbDevice& second = add_camera("REPLUG02", 4, 19);
  options();
  ASSERT_FALSE(request(GRIDMSG_DetectCameras, nullptr).nack);
  const std::string first_key = key_for("REPLUG01"), key = key_for("REPLUG02");
  ASSERT_FALSE(key.empty());
  for (int i = 0; i < 100 && (status[first_key] != "Ready" || status[key] != "Ready"); ++i) pass();
  ASSERT_EQ(status[key], "Ready");

  // The first camera goes; the detection pass that retires it starts the
  // interval before the next one.
  usb->unplug(first);
  pass();
  ASSERT_EQ(status[first_key], "Lost");
  // The second goes in the middle of its shot's download: the photo stays on
  // its card, the grid's record of it is left on the camera, and the shot
  // waits for the camera's return.
  fault_photo_bytes(second, FakePhaseFault::Data, FakePhaseFault::Unplug);
  uint32_t cut = 0;
  ASSERT_TRUE(send_request(GRIDMSG_Shoot, one_camera(key), &cut));
  for (int i = 0; i < 100 && status[key] != "Lost"; ++i) pass();
  ASSERT_TRUE(second.gone);
  ASSERT_EQ(status[key], "Lost");
  EXPECT_EQ(replies.count(cut), 0u);
  std::string photo_key;
  for (const auto& entry : trmanager_objects(server->manager)) photo_key = entry.first;
  ASSERT_FALSE(photo_key.empty());
  {
    trobject_t object;
    ASSERT_TRUE(trmanager_find_object(server->manager, String(photo_key.c_str()), object));
    ob::PhotoRecord row = relink_fields(object);
    trobject_release(object);
    ob::SchemaContext schema(true);
    row.camera_id = schema.findCameraIdByUuid(String(key.c_str()));
    row.location = PHOTOLOCATION_Camera;
    ob::DbTransaction tr = schema.beginTransaction();
    ASSERT_TRUE(schema.insertPhoto(tr, row).isValid());
    ASSERT_TRUE(tr.commit());
  }

  // Back before the interval is over: the same pass retires the old
  // transport and opens the new one.
  ob_test::FakeUsbDevice& back = usb->plug(second);
  ASSERT_NE(back.address, second.address);
  ob_test::LogCapture log;
  for (int i = 0; i < 200 && log.count_containing("transport opened") == 0; ++i) pass();
  ASSERT_EQ(log.count_containing("REPLUG02] transport closed (lost)"), 1u);
  // What the grid holds of the camera once that pass published: the open
  // transport's state (a Lost here kept it refusing requests for as long as
  // the camera had nothing new to say).
  trdevice_t open;
  ASSERT_TRUE(trmanager_find_device(server->manager, String(key.c_str()), open));
  const std::string now = str(CameraStatus_to_string(trdevice_mtp_unchecked(open).camera.status));
  trdevice_release(open);
  EXPECT_EQ(status[key], now);
  EXPECT_NE(status[key], "Lost");
  for (int i = 0; i < 100; ++i) pass();
  EXPECT_EQ(status[key], "Ready");
  EXPECT_EQ(status[first_key], "Lost");

  // Its photo came by itself, and answered the shot it belongs to.
  ASSERT_EQ(replies.count(cut), 1u);
  EXPECT_FALSE(replies[cut].nack) << replies[cut].error;
  const Reply shot = request(GRIDMSG_Shoot, one_camera(key));
  EXPECT_FALSE(shot.nack) << shot.error;
  const Reply download = request(GRIDMSG_Download, one_photo(photo_key));
  EXPECT_FALSE(download.nack) << download.error;
  ASSERT_EQ(saved.count(photo_key), 1u) << "the cut-off photo";
  EXPECT_TRUE(file_exists(String(saved[photo_key].c_str())));
  EXPECT_EQ(saved.size(), 2u);
}

// The bulk-in endpoint halts in the middle of the shot's photo and a clear
// does not take. The transport is reopened (its reset ends the halt on most
// cameras): the shot waits for its photo over the reopen and succeeds once
// it is saved. Where even the reset leaves the halt, the shot fails naming
// it. Either way the camera's counts say what the reply says.
TEST_F(ServerUsb, AShotWhoseEndpointStaysHaltedSucceedsWhenItsPhotoIsSavedElseNamesTheHalt) {
  const struct {
    const char* what;
    bool reset_ends_it;
  } cases[] = {{"a reset ends the halt", true}, {"nothing ends the halt", false}};
  uint8_t port = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string serial = "HALT000" + std::to_string(port);
    ob_test::FakeUsbDevice& device = add_case_camera(serial, port++, c.reset_ends_it);
    if (c.reset_ends_it) options();
    std::string key;
    ASSERT_NO_FATAL_FAILURE(detect_ready(serial, key));
    const size_t saved_before = saved.size();
    fault_photo_bytes(device, FakePhaseFault::Data, FakePhaseFault::HaltStays);
    const Reply shot = request(GRIDMSG_Shoot, one_camera(key));
    for (int i = 0; i < 200; ++i) pass();  // what follows the reply: nothing more
    EXPECT_GE(device.halts_cleared, 2);
    ASSERT_NO_FATAL_FAILURE(expect_halted_shot(key, shot, saved_before, c.reset_ends_it));
  }
}

}  // namespace

namespace {

int downloads_failed(trmanager_t& manager, const std::string& key) {
  trdevice_t open;
  if (!trmanager_find_device(manager, String(key.c_str()), open)) return -1;
  const int failed = int(trdevice_mtp_unchecked(open).camera.num_downloads_failed);
  trdevice_release(open);
  return failed;
}

// The bulk-in endpoint halts in the middle of the shot's photo, a clear does
// not take, and the reopen's CloseSession and OpenSession fail on it: only
// the reset that follows ends it. However the camera's new connection goes
// on (with the photo's row in the database a relink runs first), the shot
// waits for its photo and is answered by its download; where nothing ends
// the halt, the reply names it.
TEST_F(ServerUsb, AShotWhosePhotoOnlyAResetFreesIsAnsweredByThatPhotosDownload) {
  const struct {
    const char* what;
    bool rows;
    bool reset_ends_it;
    bool earlier_waits;  // a photo announced before the shot waits on the card too
    FakePhaseFault::Phase phase = FakePhaseFault::Data;  // where GetObject halts
  } cases[] = {{"the reset ends the halt, no row yet", false, true, false},
               {"the reset ends the halt, the photo's row kept", true, true, false},
               {"the reset ends the halt, an earlier photo waits too", true, true, true},
               {"nothing ends the halt, an earlier photo waits too", true, false, true},
               {"the reset ends a halt at the response", true, true, false, FakePhaseFault::Response},
               {"the reset ends a bulk-out halt on the command", true, true, false, FakePhaseFault::Command},
               {"the reset ends a bulk-out halt on the command, no row yet", false, true, false,
                FakePhaseFault::Command}};
  uint8_t port = 3;
  options();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string serial = "RESET00" + std::to_string(port);
    keep_rows = c.rows;
    ob_test::FakeUsbDevice* device = nullptr;
    std::string key;
    ASSERT_NO_FATAL_FAILURE(ready_case_camera(serial, port++, c.reset_ends_it, device, key));
    if (c.earlier_waits) {
      // Announced, but the camera cannot describe it yet: it waits on the card.
      ob_test::LogCapture waits;
      usb->inject_event(*device, ob_test::FakeUsb::event_container(0x4002, {0x7777}));
      for (int i = 0; i < 100 && waits.count_containing("photo 00007777 still on the card") == 0; ++i) pass();
      ASSERT_EQ(waits.count_containing("photo 00007777 still on the card"), 1u);
    }
    const size_t saved_before = saved.size();
    fault_photo_bytes(*device, c.phase, FakePhaseFault::HaltStays);
    ob_test::LogCapture log;
    const Reply shot = request(GRIDMSG_Shoot, one_camera(key));
    for (int i = 0; i < 200; ++i) pass();  // what follows the reply: nothing more
    EXPECT_EQ(log.count_containing(serial + "] capture held over the reopen"), 1u);
    // A halt the reset leaves is reset again at each reopen while the shot
    // waits for the camera's return.
    if (c.phase == FakePhaseFault::Data && c.reset_ends_it)
      EXPECT_EQ(log.count_containing("USB session in bad state, forcing reset"), 1u);
    else
      EXPECT_GE(log.count_containing("USB session in bad state, forcing reset"), c.reset_ends_it ? 1u : 2u);
    ASSERT_NO_FATAL_FAILURE(expect_halted_shot(key, shot, saved_before, c.reset_ends_it));
  }
}

// A shot that announces a second photo the camera cannot describe is not
// held over the reopen that the halt of its first photo brings: it fails at
// the reopen, and its reply names what it failed on, not the relink that the
// new connection starts before the reply goes out ("camera busy").
TEST_F(ServerUsb, AShotFailedAtTheReopenNamesItsOwnFailureNotTheRelinkAfterIt) {
  ob_test::FakeUsbDevice* device = nullptr;
  std::string key;
  ASSERT_NO_FATAL_FAILURE(ready_faulty_camera("TWOPHOTO", FakePhaseFault::HaltStays, device, key));
  ob_test::LogCapture log;
  uint32_t seq = 0;
  ASSERT_TRUE(send_request(GRIDMSG_Shoot, one_camera(key), &seq));
  pass();  // the shot is under way
  usb->inject_event(*device, ob_test::FakeUsb::event_container(0x4002, {0x7777}));
  for (int i = 0; i < 400 && replies.count(seq) == 0; ++i) pass();
  ASSERT_EQ(replies.count(seq), 1u);
  for (int i = 0; i < 20; ++i) pass();
  EXPECT_EQ(log.count_containing("relink: 1 of 1 photos matched"), 1u);
  EXPECT_TRUE(replies[seq].nack);
  EXPECT_EQ(replies[seq].error, key + ": GetObjectInfo(7777) - Invalid_ObjectHandle");
}

// The bulk-out endpoint halts as GetObject's command goes out, and a clear
// does not take: no byte of any command goes out until the device is reset
// (or, on a camera whose reset leaves it, re-plugged). The failed download
// names the halt (not a busy camera), the camera is opened again, and the
// photo left on the card comes once the camera works again; its failure is
// counted once, and no more once it is saved.
TEST_F(ServerUsb, APhotoAStuckCommandHaltLeftOnTheCardComesOnceTheCameraWorksAgain) {
  const struct {
    const char* what;
    bool reset_ends_it;
  } cases[] = {{"the reopen's reset ends the halt", true}, {"only a re-plug ends the halt", false}};
  uint8_t port = 3;
  options();
  keep_rows = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string serial = "OUTHALT" + std::to_string(port);
    ob_test::FakeUsbDevice* device = nullptr;
    std::string key;
    ASSERT_NO_FATAL_FAILURE(ready_case_camera(serial, port++, c.reset_ends_it, device, key));
    const size_t saved_before = saved.size();
    fault_photo_bytes(*device, FakePhaseFault::Command, FakePhaseFault::HaltStays);
    ob_test::LogCapture log;
    request(GRIDMSG_Shoot, one_camera(key));
    for (int i = 0; i < 300 && saved.size() == saved_before; ++i) pass();
    EXPECT_GE(log.count_containing("] failed to execute PTP read: GetObject(1000) - the camera's endpoint halted and could not be cleared"), 1u);
    EXPECT_EQ(log.count_containing("Device_Busy"), 0u);
    if (!c.reset_ends_it) {
      ASSERT_EQ(saved.size(), saved_before) << "the halt stays over the reset";
      EXPECT_EQ(downloads_failed(server->manager, key), 1);
      usb->unplug(*device);
      for (int i = 0; i < 200 && status[key] != "Lost"; ++i) pass();
      ASSERT_EQ(status[key], "Lost");
      usb->plug(*device);
      for (int i = 0; i < 400 && saved.size() == saved_before; ++i) pass();
      EXPECT_EQ(log.count_containing("relink: 1 of 1 photos matched"), 1u);
    }
    ASSERT_EQ(saved.size(), saved_before + 1) << "the photo left on the card";
    EXPECT_TRUE(file_exists(String(saved.rbegin()->second.c_str())));
    for (int i = 0; i < 20; ++i) pass();
    EXPECT_EQ(downloads_failed(server->manager, key), 0);
  }
}

// A shot of one camera whose photos take the origin "studio".
server_test::Params studio_shot(const std::string& key) {
  return [key](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key.c_str()) &&
           msgbuilder_add_cstr(b, MSGPARAM_PhotoOrigin, "studio");
  };
}

// The camera announces the shot's photo, and a halt or an unplug cuts off
// the reading of its information (GetObjectInfo). The photo stays on the list
// of those to fetch: once the camera works again (the reopen's reset, or a
// re-plug where only that ends the halt) it is read and saved, once, with the
// origin of the shot that took it. Where the reopen's reset frees it, the
// shot waits for it and is answered true, the photo counted taken.
TEST_F(ServerUsb, APhotoWhoseInformationWasCutOffIsSavedOnceTheCameraWorksAgain) {
  const struct {
    const char* what;
    FakePhaseFault::Phase phase;
    FakePhaseFault::Kind kind;
    bool reset_ends_it;
  } cases[] = {{"bulk-in halt at its response, the reset ends it", FakePhaseFault::Response,
                FakePhaseFault::HaltStays, true},
               {"bulk-out halt on its command, the reset ends it", FakePhaseFault::Command,
                FakePhaseFault::HaltStays, true},
               {"bulk-in halt at its response, only a re-plug ends it", FakePhaseFault::Response,
                FakePhaseFault::HaltStays, false},
               {"unplugged in its data, plugged back in", FakePhaseFault::Data, FakePhaseFault::Unplug, true}};
  uint8_t port = 3;
  options();
  keep_rows = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string serial = "INFOCUT" + std::to_string(port);
    ob_test::FakeUsbDevice* device = nullptr;
    std::string key;
    ASSERT_NO_FATAL_FAILURE(ready_case_camera(serial, port++, c.reset_ends_it, device, key));
    const size_t saved_before = saved.size();
    device->phase_faults[MTPOP_GetObjectInfo] = FakePhaseFault{c.phase, c.kind, 0};
    ob_test::LogCapture log;
    const Reply shot = request(GRIDMSG_Shoot, studio_shot(key));
    const bool replug = c.kind == FakePhaseFault::Unplug || !c.reset_ends_it;
    if (replug) {
      EXPECT_TRUE(shot.nack);
      EXPECT_NE(shot.error.find("GetObjectInfo(1000)"), std::string::npos) << shot.error;
      if (!device->gone) {
        for (int i = 0; i < 300 && log.count_containing("USB session in bad state, forcing reset") < 2; ++i) pass();
        ASSERT_EQ(saved.size(), saved_before) << "the halt stays over the reset";
        usb->unplug(*device);
      }
      for (int i = 0; i < 300 && status[key] != "Lost"; ++i) pass();
      ASSERT_EQ(status[key], "Lost");
      usb->plug(*device);
    } else {
      EXPECT_FALSE(shot.nack) << shot.error;
      trdevice_t open;
      ASSERT_TRUE(trmanager_find_device(server->manager, String(key.c_str()), open));
      EXPECT_EQ(trdevice_mtp_unchecked(open).camera.num_photos_taken, 1);
      EXPECT_EQ(trdevice_mtp_unchecked(open).camera.num_photos_failed, 0);
      trdevice_release(open);
    }
    for (int i = 0; i < 600 && saved.size() == saved_before; ++i) pass();
    ASSERT_EQ(saved.size(), saved_before + 1) << "the photo whose information was cut off";
    for (int i = 0; i < 100; ++i) pass();
    EXPECT_EQ(saved.size(), saved_before + 1) << "saved once";
    size_t studio = 0;
    for (const auto& entry : saved) studio += origins[entry.first] == "studio";
    EXPECT_EQ(studio, size_t(port - 3)) << "saved with the shot's origin";
    EXPECT_EQ(status[key], "Ready");
  }
}

// A photo whose bytes the camera keeps refusing is tried at three polls and
// left on the card: one photo that did not come, one failed download.
TEST_F(ServerUsb, APhotoTriedAgainAndAgainIsOneFailedDownload) {
  add_camera("REFUSE01", 3, 18);
  options();
  std::string key;
  ASSERT_NO_FATAL_FAILURE(detect_ready("REFUSE01", key));
  cameras.back()->fail(0x1009, ob_test::PtpFault{ob_test::PtpFault::Response, 0x2019, 0, 0, -1});
  ob_test::LogCapture log;
  request(GRIDMSG_Shoot, one_camera(key));
  for (int i = 0; i < 400 && log.count_containing("left on the card after 3 tries") == 0; ++i) pass();
  ASSERT_EQ(log.count_containing("left on the card after 3 tries"), 1u);
  EXPECT_EQ(log.count_containing("failed to download: "), 3u);
  EXPECT_EQ(downloads_failed(server->manager, key), 1);
}

// Unplugged in the middle of its photo's download and plugged back in later
// (the interval of detection passes over): the camera's new transport finds
// the photo on the card by its row and downloads it by itself, as a reopen
// without an unplug would.
TEST_F(ServerUsb, APhotoAnUnplugCutOffDownloadsByItselfOnceTheCameraIsBack) {
  ob_test::FakeUsbDevice* device = nullptr;
  std::string key;
  ASSERT_NO_FATAL_FAILURE(ready_faulty_camera("CUTOFF01", FakePhaseFault::Unplug, device, key));
  request(GRIDMSG_Shoot, one_camera(key));
  ASSERT_EQ(photos.size(), 1u);
  for (int i = 0; i < 300 && status[key] != "Lost"; ++i) pass();
  ASSERT_EQ(status[key], "Lost");
  for (int i = 0; i < 200; ++i) pass();  // well past the interval
  ob_test::LogCapture log;
  usb->plug(*device);
  for (int i = 0; i < 400 && saved.count(photos[0]) == 0; ++i) pass();
  EXPECT_EQ(log.count_containing("relink: 1 of 1 photos matched"), 1u);
  ASSERT_EQ(saved.count(photos[0]), 1u) << "the cut-off photo";
  EXPECT_TRUE(file_exists(String(saved[photos[0]].c_str())));
  EXPECT_EQ(status[key], "Ready");
}

// A shot whose photo an unplug cut off (its bytes or its information), or a
// halt that only a re-plug ends, waits for the camera's return. Plugged back
// in within the capture's bound, the camera's new transport fetches the photo
// and the shot is answered true, the photo counted taken; plugged back in
// after it, the shot failed at the bound naming what cut the photo off, and
// the photo still comes, once, with the shot's origin, counted failed and
// never taken.
TEST_F(ServerUsb, AShotWhosePhotoAnUnplugCutOffWaitsForTheCameraWithinItsBound) {
  const struct {
    const char* what;
    uint16_t op;  // the transaction cut
    FakePhaseFault::Kind kind;
    bool back_in_time;
    const char* failure;  // what the reply names when the camera is back too late
  } cases[] = {
      {"its bytes cut, back within the bound", MTPOP_GetObject, FakePhaseFault::Unplug, true, ""},
      {"its information cut, back within the bound", MTPOP_GetObjectInfo, FakePhaseFault::Unplug, true, ""},
      {"its bytes cut, back after the bound", MTPOP_GetObject, FakePhaseFault::Unplug, false,
       ": camera unplugged during GetObject(1000)"},
      {"its information cut, back after the bound", MTPOP_GetObjectInfo, FakePhaseFault::Unplug, false,
       ": camera unplugged during GetObjectInfo(1000)"},
      {"its bytes halted for good, re-plugged within the bound", MTPOP_GetObject, FakePhaseFault::HaltStays, true,
       ""},
      {"its bytes halted for good, re-plugged after the bound", MTPOP_GetObject, FakePhaseFault::HaltStays, false,
       ": GetObject(1000) - the camera's endpoint halted and could not be cleared"}};
  uint8_t port = 3;
  options();
  keep_rows = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string serial = "REPLUGB" + std::to_string(port);
    ob_test::FakeUsbDevice* device = nullptr;
    std::string key;
    const bool halt = c.kind == FakePhaseFault::HaltStays;
    ASSERT_NO_FATAL_FAILURE(ready_case_camera(serial, port++, !halt, device, key));
    const size_t saved_before = saved.size();
    device->phase_faults[c.op] = FakePhaseFault{FakePhaseFault::Data, c.kind, 0};
    ob_test::LogCapture log;
    uint32_t seq = 0;
    ASSERT_TRUE(send_request(GRIDMSG_Shoot, studio_shot(key), &seq));
    if (halt) {
      // The reset leaves the halt: only a re-plug ends it.
      for (int i = 0; i < 300 && log.count_containing("failed to reopen transport") == 0; ++i) pass();
      ASSERT_EQ(log.count_containing("failed to reopen transport"), 1u);
      EXPECT_EQ(replies.count(seq), 0u) << "answered before the camera could come back: " << replies[seq].error;
      usb->unplug(*device);
    }
    for (int i = 0; i < 300 && status[key] != "Lost"; ++i) pass();
    ASSERT_TRUE(device->gone);
    ASSERT_EQ(status[key], "Lost");
    EXPECT_EQ(replies.count(seq), 0u) << "answered before the camera could come back: " << replies[seq].error;
    if (!c.back_in_time) {
      for (int i = 0; i < 1000 && replies.count(seq) == 0; ++i) pass();
      ASSERT_EQ(replies.count(seq), 1u);
      EXPECT_EQ(replies[seq].error, key + c.failure);
      EXPECT_EQ(saved.size(), saved_before);
    }
    usb->plug(*device);
    for (int i = 0; i < 600 && (saved.size() == saved_before || replies.count(seq) == 0); ++i) pass();
    ASSERT_EQ(replies.count(seq), 1u);
    EXPECT_EQ(replies[seq].nack, !c.back_in_time) << replies[seq].error;
    ASSERT_EQ(saved.size(), saved_before + 1) << "the photo the unplug cut off";
    for (int i = 0; i < 100; ++i) pass();
    EXPECT_EQ(saved.size(), saved_before + 1) << "saved once";
    size_t studio = 0;
    for (const auto& entry : saved) studio += origins[entry.first] == "studio";
    EXPECT_EQ(studio, size_t(port - 3)) << "saved with the shot's origin";
    EXPECT_EQ(status[key], "Ready");
    trdevice_t open;
    ASSERT_TRUE(trmanager_find_device(server->manager, String(key.c_str()), open));
    EXPECT_EQ(trdevice_mtp_unchecked(open).camera.num_photos_taken, c.back_in_time ? 1 : 0);
    EXPECT_EQ(trdevice_mtp_unchecked(open).camera.num_photos_failed, c.back_in_time ? 0 : 1);
    trdevice_release(open);
  }
}

// Two cameras go at once: one idle, the other in the middle of its photo's
// download. The detection pass that found the first gone starts the interval
// before the next; the second's transport saw it gone all the same, and from
// then on it is never told Ready: it is Lost before that interval is over.
TEST_F(ServerUsb, ACameraItsTransportSawGoneIsNeverShownReady) {
  ob_test::FakeUsbDevice& idle = add_camera("GONE0001", 3, 18);
  ob_test::FakeUsbDevice& busy = add_camera("GONE0002", 4, 19);
  ob_test::FakeUsbDevice& quiet = add_camera("GONE0003", 5, 20);
  options();
  ASSERT_FALSE(request(GRIDMSG_DetectCameras, nullptr).nack);
  const std::string idle_key = key_for("GONE0001"), key = key_for("GONE0002"), quiet_key = key_for("GONE0003");
  for (int i = 0; i < 100 && (status[idle_key] != "Ready" || status[key] != "Ready" || status[quiet_key] != "Ready");
       ++i)
    pass();
  ASSERT_EQ(status[key], "Ready");
  ASSERT_EQ(status[quiet_key], "Ready");
  ready_download_thread(key);
  usb->unplug(idle);
  pass();
  ASSERT_EQ(status[idle_key], "Lost");
  fault_photo_bytes(busy, FakePhaseFault::Data, FakePhaseFault::Unplug);
  statuses[key].clear();
  uint32_t cut = 0;
  ASSERT_TRUE(send_request(GRIDMSG_Shoot, one_camera(key), &cut));
  for (int i = 0; i < 10 && !busy.gone; ++i) pass();
  ASSERT_TRUE(busy.gone);
  // Well within the interval before the next detection pass.
  for (int i = 0; i < 10; ++i) pass();
  for (const std::string& s : statuses[key]) EXPECT_NE(s, "Ready");
  EXPECT_EQ(status[key], "Lost");
  const Reply again = request(GRIDMSG_Shoot, one_camera(key));
  EXPECT_TRUE(again.nack);
  EXPECT_EQ(again.error, "camera unplugged: " + key);
  // A third, idle between its polls, goes within the interval too: its
  // transport's event transfer sees it gone, and it is Lost at once, not at
  // its next poll a second later.
  usb->unplug(quiet);
  pass();
  pass();
  EXPECT_EQ(status[quiet_key], "Lost");
  // The cut-off shot waited for a return that never came.
  for (int i = 0; i < 1000 && replies.count(cut) == 0; ++i) pass();
  ASSERT_EQ(replies.count(cut), 1u);
  EXPECT_TRUE(replies[cut].nack);
  EXPECT_NE(replies[cut].error.find("camera unplugged during GetObject"), std::string::npos) << replies[cut].error;
}

}  // namespace

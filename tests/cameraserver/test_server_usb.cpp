// The camera server over cameras on the fake USB bus, with the server's pass
// run by hand on the test's thread and the fake clock: a camera unplugged and
// plugged back in before the next detection pass, and an endpoint halt that a
// clear does not end. A camera lent to a download thread is waited for by
// that thread's reply, never by time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "db/db_test_util.h"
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
      if (!status.empty()) self->status[find_str(msg, MSGPARAM_CameraKey)] = status;
    } else if (msg_id(msg) == GRIDMSG_PhotoUpdated) {
      const std::string filename = find_str(msg, MSGPARAM_PhotoFilename);
      if (!filename.empty()) self->saved[find_str(msg, MSGPARAM_PhotoKey)] = filename;
    }
  }

  std::unique_ptr<ob_test::FakeClock> clock;
  std::unique_ptr<ob_test::FakeUsb> usb;
  std::vector<std::unique_ptr<ob_test::PtpResponder>> cameras;
  std::string folder;
  std::map<uint32_t, Reply> replies;
  std::map<std::string, std::string> status;  // camera key -> last status published
  std::map<std::string, std::string> saved;   // photo key -> file, once saved
};

// Two cameras unplugged, the second plugged back in before the next detection
// pass (on a new bus address, as a real bus gives it): that pass opens the
// camera's new transport and closes its old one. What the grid is told last
// of the camera is the new transport's state, so it takes requests again;
// the photo that the unplug cut off is found on the card again and
// downloads.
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
  // its card, and the grid's record of it is left on the camera.
  second.phase_faults[0x1009] = ob_test::FakePhaseFault{ob_test::FakePhaseFault::Data,
                                                        ob_test::FakePhaseFault::Unplug, 0};
  const Reply cut = request(GRIDMSG_Shoot, one_camera(key));
  ASSERT_TRUE(cut.nack);
  ASSERT_NE(cut.error.find("camera unplugged during GetObject"), std::string::npos) << cut.error;
  ASSERT_TRUE(second.gone);
  std::string photo_key;
  for (const auto& entry : trmanager_objects(server->manager)) photo_key = entry.first;
  ASSERT_FALSE(photo_key.empty());
  {
    trobject_t object;
    ASSERT_TRUE(trmanager_find_object(server->manager, String(photo_key.c_str()), object));
    ob::PhotoRecord row = trobject_mtp(object)->photo;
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
    ob_test::FakeUsbDevice& device = add_camera(serial, port, uint8_t(15 + port));
    ++port;
    device.keeps_state_on_reset = !c.reset_ends_it;
    if (c.reset_ends_it) options();
    ASSERT_FALSE(request(GRIDMSG_DetectCameras, nullptr).nack);
    const std::string key = key_for(serial);
    for (int i = 0; i < 100 && status[key] != "Ready"; ++i) pass();
    ASSERT_EQ(status[key], "Ready");
    const size_t saved_before = saved.size();
    device.phase_faults[0x1009] = ob_test::FakePhaseFault{ob_test::FakePhaseFault::Data,
                                                          ob_test::FakePhaseFault::HaltStays, 0};
    const Reply shot = request(GRIDMSG_Shoot, one_camera(key));
    for (int i = 0; i < 200; ++i) pass();  // what follows the reply: nothing more
    trdevice_t open;
    ASSERT_TRUE(trmanager_find_device(server->manager, String(key.c_str()), open));
    const camera_t& camera = trdevice_mtp_unchecked(open).camera;
    const int taken = int(camera.num_photos_taken), failed = int(camera.num_photos_failed);
    trdevice_release(open);
    EXPECT_GE(device.halts_cleared, 2);
    if (c.reset_ends_it) {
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
}

}  // namespace

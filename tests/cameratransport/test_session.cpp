// A device session over the real transports: the USB transport on the fake bus
// carrying set-up, connection and a capture whose ObjectAdded arrives on the
// interrupt endpoint, and a simulated camera that identifies as a Nikon.
#include <gtest/gtest.h>

#include <memory>

#include "db/db_test_util.h"
#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_file.h"
#include "ob/mtp/mtp_context.h"
#include "ob/mtp/mtp_device.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fake_usb.h"
#include "ob_test/log_capture.h"
#include "ob_test/ptp_responder.h"

namespace {

std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// Folders for the photos a test lets the session save.
struct PhotoFolders {
  static std::string& root() { static std::string s; return s; }
  static void name(camera_t&, const ob::PhotoRecord*, ob::PhotoRecord& photo) {
    string_assign(photo.computed_name, photo.original_path);
  }
  static void download_path(string_t& out) { string_set_cstr(out, (root() + "/photos").c_str()); }
  static void fallback_path(string_t& out) { string_set_cstr(out, (root() + "/fallback").c_str()); }
  static const mtpsessionsettings_t* table() {
    static const mtpsessionsettings_t t = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                           name, download_path, fallback_path};
    return &t;
  }
};

class TransportSession : public ob_test::DbFileFixture {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    usb = std::make_unique<ob_test::FakeUsb>();
    camera = std::make_unique<ob_test::PtpResponder>();
    mtpdevice_init(dev);
    transport_init(tr);
    trdriver_init(drivers);
    array_init(list);
  }
  // The camera on the fake bus, the drivers open, and downloads saved in
  // folders of the test's own.
  ob_test::FakeUsbDevice& plug_in_saving_photos() {
    PhotoFolders::root() = dbPath().substr(0, dbPath().rfind('/'));
    mtpdevice_set_session_settings(PhotoFolders::table());
    ob_test::FakeUsbDevice d;
    d.camera = camera.get();
    ob_test::FakeUsbDevice& device = usb->add(d);
    trdriver_open(drivers);
    return device;
  }
  void TearDown() override {
    transport_close(tr);
    array_clear(tr.events);
    transport_free(tr);
    array_clear(dev.completed_tasks);
    array_clear(dev.pending_downloads);
    mtpdevice_free(dev);
    transportinfo_clear_list(list);
    array_free(list);
    trdriver_close(drivers);
    trdriver_free(drivers);
    ob::MtpContext(false).close();
    ob::TransportContext(false).close();
    usb.reset();
    camera.reset();
    clock.reset();
    DbFileFixture::TearDown();
  }

  std::unique_ptr<ob_test::FakeClock> clock;
  std::unique_ptr<ob_test::FakeUsb> usb;
  // A camera that outlives the test body: the transport closes in TearDown.
  std::unique_ptr<ob_test::PtpResponder> camera;
  mtpdevice_t dev;
  transport_t tr;
  trdriver_t drivers;
  array_t<transportinfo_t> list;
};

TEST_F(TransportSession, UsbCameraSetsUpAndReportsItsCapture) {
  ob_test::PtpPersonality personality;
  personality.serial = "USB0001";
  ob_test::PtpResponder cam(personality);
  ob_test::FakeUsbDevice d;
  d.camera = &cam;
  ob_test::FakeUsbDevice& device = usb->add(d);
  trdriver_open(drivers);
  ASSERT_TRUE(trdriver_detect(drivers, list));
  ASSERT_EQ(array_size(list), 1u);
  ASSERT_TRUE(trdriver_accepts(drivers, *array_get(list, 0)));
  ASSERT_TRUE(transport_open(tr, *array_get(list, 0), dev));
  EXPECT_EQ(str(dev.camera.serial_number), "USB0001");
  ASSERT_TRUE(mtpdevice_connect(dev));
  mtpdevice_update(dev);
  mtpdevice_clear_changes(dev);

  // Every command container after OpenSession carries the next transaction id.
  uint32_t expected = 0;
  for (const auto& c : device.sent) {
    uint16_t type = 0;
    uint32_t id = 0;
    std::memcpy(&type, c.data() + 4, 2);
    std::memcpy(&id, c.data() + 8, 4);
    if (type != 1) continue;
    EXPECT_EQ(id, expected);
    ++expected;
  }

  string_t origin;
  string_init_cstr(origin, "test");
  ASSERT_TRUE(mtpdevice_capture(dev, origin, 1));
  string_free(origin);
  // The camera thread's passes: libusb's events, the transport's queue, the session.
  uint32_t seen = 0;
  auto waiting = [&] {
    return cam.events.size() + device.event_queue.size() + array_size(tr.events) +
               array_size(tr.usb.event_queue) != 0;
  };
  for (int pass = 0; pass < 50 && (pass < 3 || waiting()); ++pass) {
    seen |= trdriver_update(drivers);
    seen |= transport_update(tr);
    clock->advance_ms(100);
    mtpdevice_update(dev);
  }
  EXPECT_EQ(seen, 0u);
  EXPECT_TRUE(cam.events.empty());
  EXPECT_TRUE(device.event_queue.empty());
  EXPECT_TRUE(array_is_empty(tr.events));  // the session took them
  // CaptureComplete from the interrupt endpoint completed the capture task.
  bool completed = false;
  for (uint64_t i = 0; i < array_size(dev.completed_tasks); ++i) {
    const mtpdevice_task_t& task = *array_get(dev.completed_tasks, i);
    if (task.task_id == 1) completed = task.result != 0;
  }
  EXPECT_TRUE(completed);

  // Closing ends the session on the wire.
  mtpdevice_disconnect(dev);
  transport_close(tr);
  EXPECT_EQ(cam.ops().back(), 0x1003);
  EXPECT_EQ(device.releases, 1);
  EXPECT_EQ(device.closes, 1);
}

// A camera may answer InitiateCapture after the read's time-out and take the
// photo all the same: the capture then ends with what the camera reports (its
// photo, a full card, or nothing until the capture limit) instead of failing
// at once, and the late answer is not taken for a later transaction's, so the
// camera stays connected and takes the next capture. A refusal in time still
// fails at once. A failed capture keeps what the camera reported for its
// reply. The cases run one after another on one camera.
TEST_F(TransportSession, CaptureAnsweredLateEndsWithWhatTheCameraReports) {
  using Outcome = ob_test::PtpResponder::CaptureOutcome;
  ob_test::FakeUsbDevice d;
  d.camera = camera.get();
  ob_test::FakeUsbDevice& device = usb->add(d);
  trdriver_open(drivers);
  ASSERT_TRUE(trdriver_detect(drivers, list));
  ASSERT_TRUE(transport_open(tr, *array_get(list, 0), dev));
  ASSERT_TRUE(mtpdevice_connect(dev));
  mtpdevice_update(dev);
  struct Case {
    const char* what;
    int64_t late_ms;    // InitiateCapture's answer comes this late (0: at once)
    uint16_t refusal;   // answered in time with this code instead of OK (0: none)
    Outcome outcome;    // what the camera does after an accepted capture
    bool pending;       // mtpdevice_capture's result
    int result;         // the task's result
    size_t new_photos;
    const char* line;   // logged once
    const char* failure;  // what the reply is to name: the start of last_failure
  } cases[] = {
      {"late answer, photo", 3500, 0, Outcome::Photo, true, 1, 1, "no answer to InitiateCapture in time", ""},
      {"late answer, full card", 3500, 0, Outcome::StoreFull, true, 0, 0, "camera storage full",
       "camera storage full (storage 00010001)"},
      {"late answer, nothing", 3500, 0, Outcome::NoEvent, true, 0, 0, "capture timed out after",
       "capture timed out after "},
      {"refused in time", 0, 0x2019, Outcome::Photo, false, 0, 0, "Device_Busy", "InitiateCapture("},
      {"answered in time, photo", 0, 0, Outcome::Photo, true, 1, 1, "sent PTP command to device: InitiateCapture", ""},
  };
  uint32_t task = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++task;
    camera->capture_outcome = c.outcome;
    if (c.late_ms != 0) device.late_ops[0x100E] = c.late_ms;
    if (c.refusal != 0) camera->fail(0x100E, ob_test::PtpFault{ob_test::PtpFault::Response, c.refusal, 0, 0, 1});
    const size_t photos = array_size(dev.objects_list);
    array_clear(dev.completed_tasks);
    ob_test::LogCapture log;
    EXPECT_EQ(mtpdevice_capture(dev, ""_str, task), c.pending);
    // The camera thread's passes for 15 s on the clock: past the late answer
    // and the capture limit.
    for (int pass = 0; pass < 150; ++pass) {
      trdriver_update(drivers);
      transport_update(tr);
      clock->advance_ms(100);
      mtpdevice_update(dev);
    }
    ASSERT_EQ(array_size(dev.completed_tasks), 1u);
    EXPECT_EQ(array_get(dev.completed_tasks, 0)->task_id, task);
    EXPECT_EQ(array_get(dev.completed_tasks, 0)->result, c.result);
    EXPECT_EQ(array_size(dev.objects_list) - photos, c.new_photos);
    EXPECT_EQ(log.count_containing(c.line), 1u);
    EXPECT_EQ(dev.last_failure.rfind(c.failure, 0), 0u) << dev.last_failure;
    if (c.failure[0] == '\0') EXPECT_EQ(dev.last_failure, "");
    EXPECT_FALSE(dev.comm_failed);
    EXPECT_FALSE(mtpdevice_check_communication(dev));
    EXPECT_TRUE(mtpdevice_is_idle(dev));
    camera->clear_faults();
  }
}

// The first failure of a task is the one its reply names: the reads that
// fail after it (the camera keeps refusing) do not replace it.
TEST_F(TransportSession, AFailedTaskKeepsItsFirstCause) {
  ob_test::FakeUsbDevice d;
  d.camera = camera.get();
  usb->add(d);
  trdriver_open(drivers);
  ASSERT_TRUE(trdriver_detect(drivers, list));
  ASSERT_TRUE(transport_open(tr, *array_get(list, 0), dev));
  ASSERT_TRUE(mtpdevice_connect(dev));
  mtpdevice_update(dev);
  camera->fail(0x100E, ob_test::PtpFault{ob_test::PtpFault::Response, 0x2019, 0, 0, 1});
  camera->fail(0x1014, ob_test::PtpFault{ob_test::PtpFault::Response, 0x2002, 0, 0, -1});
  camera->fail(0x1015, ob_test::PtpFault{ob_test::PtpFault::Response, 0x2002, 0, 0, -1});
  const size_t reads = camera->count(0x1014) + camera->count(0x1015);
  EXPECT_FALSE(mtpdevice_capture(dev, ""_str, 1));
  // The polls that follow read the properties again; each read fails.
  for (int pass = 0; pass < 50; ++pass) {
    trdriver_update(drivers);
    transport_update(tr);
    clock->advance_ms(100);
    mtpdevice_update(dev);
  }
  EXPECT_GT(camera->count(0x1014) + camera->count(0x1015), reads);
  EXPECT_EQ(dev.last_failure.rfind("InitiateCapture(", 0), 0u) << dev.last_failure;
  EXPECT_NE(dev.last_failure.find("Device_Busy"), std::string::npos) << dev.last_failure;
  camera->clear_faults();
}


// The camera answers the photo's information or its bytes after the read has
// given up: the information is asked again at once, the bytes by the passes
// after it while the photo stays on the card (the late answer is dropped on
// the way); the information read again in time counts for the capture.
TEST_F(TransportSession, PhotoLeftOnTheCardAfterALateAnswerIsFetchedByALaterPoll) {
  ob_test::FakeUsbDevice& device = plug_in_saving_photos();
  ASSERT_TRUE(trdriver_detect(drivers, list));
  ASSERT_TRUE(transport_open(tr, *array_get(list, 0), dev));
  ASSERT_TRUE(mtpdevice_connect(dev));
  mtpdevice_update(dev);
  struct Case {
    const char* what;
    uint16_t late_op;
    size_t left_for_a_poll;  // "still on the card" lines
  } cases[] = {
      {"information late", 0x1008, 0},
      {"bytes late", 0x1009, 1},
  };
  uint32_t task = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ++task;
    const size_t photos = array_size(dev.objects_list);
    const size_t reads = camera->count(c.late_op);
    array_clear(dev.completed_tasks);
    ob_test::LogCapture log;
    device.late_ops[c.late_op] = 3500;  // for a 3 s read
    const uint32_t complete = dev.camera.num_downloads_complete, failed = dev.camera.num_downloads_failed;
    ASSERT_TRUE(mtpdevice_capture(dev, "PHOTO"_str, task));
    // The camera thread's passes for 15 s on the clock, with the transfer
    // thread's download step whenever one is due.
    for (int pass = 0; pass < 150; ++pass) {
      trdriver_update(drivers);
      transport_update(tr);
      clock->advance_ms(100);
      mtpdevice_update(dev);
      if (mtpdevice_can_download(dev)) mtpdevice_download_step(dev);
    }
    ASSERT_EQ(array_size(dev.completed_tasks), 1u);
    EXPECT_EQ(array_get(dev.completed_tasks, 0)->result, 1);
    // Asked twice: the late answer, then the one that came.
    EXPECT_EQ(camera->count(c.late_op) - reads, 2u);
    ASSERT_EQ(array_size(dev.objects_list) - photos, 1u);
    const mtpobject_t& photo = **array_at(dev.objects_list, array_size(dev.objects_list) - 1);
    EXPECT_TRUE(photo.is_saved);
    EXPECT_TRUE(file_exists(photo.photo.filename)) << str(photo.photo.filename);
    EXPECT_TRUE(dev.waiting_photos.empty());
    // The capture's photo, fetched late all the same: its origin, and a
    // download that came in the end rather than a failed one.
    EXPECT_EQ(str(photo.photo.origin), "PHOTO");
    EXPECT_EQ(dev.camera.num_downloads_complete - complete, 1u);
    EXPECT_EQ(dev.camera.num_downloads_failed, failed);
    EXPECT_EQ(log.count_containing("still on the card: trying again at the next poll"), c.left_for_a_poll);
    EXPECT_EQ(log.count_containing("USB late container dropped"), 2u);
    EXPECT_FALSE(dev.comm_failed);
  }
  mtpdevice_set_session_settings(nullptr);
}

// A camera that stalls, answers late, halts its endpoint or is unplugged at
// one phase (command, data, response) of the three transactions of a shot:
// InitiateCapture, the new photo's GetObjectInfo and its GetObject. Each case
// runs on a camera plugged in afresh. A stall, a late answer or a halt the
// host clears costs time but no photo: the shot succeeds, its photo is saved
// whole with the shot's origin and no failed download left counted, the
// camera's transaction ids stay in step and its communication is never judged
// broken. An unplug is named as one, and
// nothing more is sent to the device once it is gone.
TEST_F(TransportSession, StallsLateAnswersAndUnplugsAtEachPhaseOfAShot) {
  using Fault = ob_test::FakePhaseFault;
  ob_test::FakeUsbDevice* plugged = &plug_in_saving_photos();
  struct Case {
    const char* what;
    uint16_t op;
    Fault fault;
    int result;           // the shot's task result
    bool saved;           // its photo saved
    const char* failure;  // the start of what its reply names ("" for nothing)
  } cases[] = {
      {"InitiateCapture: command stalls 1.5 s", 0x100E, {Fault::Command, Fault::Stall, 1500}, 1, true, ""},
      {"InitiateCapture: response 3.5 s late", 0x100E, {Fault::Response, Fault::Late, 3500}, 1, true, ""},
      // Not taken in the three tries of a command: the camera never saw it.
      {"InitiateCapture: command stalls 3.5 s", 0x100E, {Fault::Command, Fault::Stall, 3500}, 0, false,
       "InitiateCapture(0,0) - Device_Busy"},
      {"InitiateCapture: unplugged at the command", 0x100E, {Fault::Command, Fault::Unplug, 0}, 0, false,
       "camera unplugged"},
      {"InitiateCapture: unplugged at the response", 0x100E, {Fault::Response, Fault::Unplug, 0}, 0, false,
       "camera unplugged"},
      {"GetObjectInfo: command stalls 1.5 s", 0x1008, {Fault::Command, Fault::Stall, 1500}, 1, true, ""},
      {"GetObjectInfo: command stalls 3.5 s", 0x1008, {Fault::Command, Fault::Stall, 3500}, 1, true, ""},
      {"GetObjectInfo: data 3.5 s late", 0x1008, {Fault::Data, Fault::Late, 3500}, 1, true, ""},
      {"GetObjectInfo: response 3.5 s late", 0x1008, {Fault::Response, Fault::Late, 3500}, 1, true, ""},
      {"GetObjectInfo: unplugged at the command", 0x1008, {Fault::Command, Fault::Unplug, 0}, 0, false,
       "camera unplugged"},
      {"GetObjectInfo: unplugged at the data", 0x1008, {Fault::Data, Fault::Unplug, 0}, 0, false, "camera unplugged"},
      {"GetObjectInfo: unplugged at the response", 0x1008, {Fault::Response, Fault::Unplug, 0}, 0, false,
       "camera unplugged"},
      {"GetObject: command stalls 1.5 s", 0x1009, {Fault::Command, Fault::Stall, 1500}, 1, true, ""},
      {"GetObject: command stalls 3.5 s", 0x1009, {Fault::Command, Fault::Stall, 3500}, 1, true, ""},
      {"GetObject: data 3.5 s late", 0x1009, {Fault::Data, Fault::Late, 3500}, 1, true, ""},
      {"GetObject: data stalls 3.5 s after its first packet", 0x1009, {Fault::Data, Fault::Stall, 3500}, 1, true, ""},
      // Past the tries of a chunk: the read gives up inside the data, whose
      // tail comes before the next answer.
      {"GetObject: data stalls 10 s after its first packet", 0x1009, {Fault::Data, Fault::Stall, 10000}, 1, true, ""},
      {"GetObject: response 3.5 s late", 0x1009, {Fault::Response, Fault::Late, 3500}, 1, true, ""},
      // A halted endpoint, cleared by the host: the answer goes on.
      {"GetObjectInfo: endpoint halts at the response", 0x1008, {Fault::Response, Fault::Halt, 0}, 1, true, ""},
      {"GetObject: data endpoint halts after its first packet", 0x1009, {Fault::Data, Fault::Halt, 0}, 1, true, ""},
      {"GetObject: endpoint halts at the response", 0x1009, {Fault::Response, Fault::Halt, 0}, 1, true, ""},
      // The photo is taken but stays on the card; the shot, not yet complete, fails.
      {"GetObject: unplugged at the command", 0x1009, {Fault::Command, Fault::Unplug, 0}, 0, false, "camera unplugged"},
      {"GetObject: unplugged at the data", 0x1009, {Fault::Data, Fault::Unplug, 0}, 0, false, "camera unplugged"},
      {"GetObject: unplugged at the response", 0x1009, {Fault::Response, Fault::Unplug, 0}, 0, false,
       "camera unplugged"},
  };
  uint32_t task = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A camera plugged in afresh (one just unplugged included): a new session.
    if (transport_is_open(tr)) {
      if (plugged->gone) transport_set_lost(tr);
      mtpdevice_close(dev, plugged->gone);
      transport_close(tr);
    }
    array_clear(tr.events);
    transport_free(tr);
    transport_init(tr);
    array_clear(dev.completed_tasks);
    array_clear(dev.pending_downloads);
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    plugged = &usb->plug(*plugged);
    ob_test::FakeUsbDevice& device = *plugged;
    // Powered afresh: nothing of the last case is queued on the camera or the bus.
    camera->session_open = false;
    camera->clear_faults();
    camera->events.clear();
    device.event_queue.clear();
    device.event_offset = 0;
    device.out_queue.clear();
    device.out_offset = 0;
    device.pending_zlp = device.has_command = device.has_armed = device.halted_in = device.halt_stays = false;
    device.hold_until = device.out_hold_until = 0;
    device.late_ops.clear();
    trdriver_update(drivers);
    transportinfo_clear_list(list);
    ASSERT_TRUE(trdriver_detect(drivers, list));
    ASSERT_EQ(array_size(list), 1u);
    ASSERT_TRUE(transport_open(tr, *array_get(list, 0), dev));
    ASSERT_TRUE(mtpdevice_connect(dev));
    mtpdevice_update(dev);
    mtpdevice_clear_changes(dev);
    const size_t trace_from = camera->trace.size();

    ++task;
    device.phase_faults[c.op] = c.fault;
    device.calls_while_gone = 0;
    const int halts_cleared = device.halts_cleared;
    ob_test::LogCapture log;
    bool judged_broken = false;
    uint32_t left = 0;
    const bool started = mtpdevice_capture(dev, "PHOTO"_str, task);
    // The camera thread's passes for 15 s on the clock, with the transfer
    // thread's download step whenever one is due.
    for (int pass = 0; pass < 150; ++pass) {
      left |= trdriver_update(drivers);
      if (!transport_is_lost(tr)) transport_update(tr);
      clock->advance_ms(100);
      mtpdevice_update(dev);
      if (mtpdevice_can_download(dev)) mtpdevice_download_step(dev);
      judged_broken = mtpdevice_check_communication(dev) || judged_broken;
    }
    EXPECT_EQ(device.phase_faults.count(c.op), 0u) << "the fault was not reached";
    if (c.fault.kind == Fault::Halt) EXPECT_EQ(device.halts_cleared - halts_cleared, 1) << "no halt was cleared";
    if (c.result == 0 && !started) {
      EXPECT_TRUE(array_is_empty(dev.completed_tasks) ||
                  (array_size(dev.completed_tasks) == 1 && array_get(dev.completed_tasks, 0)->result == 0));
    } else {
      EXPECT_EQ(array_size(dev.completed_tasks), 1u);
      if (!array_is_empty(dev.completed_tasks)) {
        EXPECT_EQ(array_get(dev.completed_tasks, 0)->task_id, task);
        EXPECT_EQ(int(array_get(dev.completed_tasks, 0)->result), c.result);
      }
    }
    EXPECT_EQ(dev.last_failure.rfind(c.failure, 0), 0u) << dev.last_failure;
    const mtpobject_t* photo =
        array_is_empty(dev.objects_list) ? nullptr : *array_at(dev.objects_list, array_size(dev.objects_list) - 1);
    if (c.saved) {
      EXPECT_NE(photo, nullptr);
      if (photo == nullptr) continue;
      EXPECT_TRUE(photo->is_saved);
      EXPECT_TRUE(file_exists(photo->photo.filename)) << str(photo->photo.filename);
      EXPECT_EQ(str(photo->photo.origin), "PHOTO");
      EXPECT_EQ(dev.camera.num_downloads_complete, 1);
      EXPECT_EQ(dev.camera.num_downloads_failed, 0);
      EXPECT_EQ(dev.camera.num_photos_failed, 0);
    } else if (photo != nullptr) {
      EXPECT_FALSE(photo->is_saved);
    }
    if (device.gone) {
      EXPECT_EQ(left & TRANSPORTSTATUS_Left, uint32_t(TRANSPORTSTATUS_Left));
      EXPECT_EQ(device.calls_while_gone, 0) << "transfers tried on the unplugged camera";
    } else {
      EXPECT_FALSE(judged_broken);
      EXPECT_TRUE(mtpdevice_is_idle(dev));
      EXPECT_TRUE(dev.waiting_photos.empty());
    }
    // The camera refused no transaction for its id: the late answers were not
    // taken for later ones, and no id was skipped.
    for (size_t i = trace_from; i < camera->trace.size(); ++i)
      EXPECT_NE(camera->trace[i].response, 0x2004) << "transaction " << camera->trace[i].transaction_id;
  }
  mtpdevice_set_session_settings(nullptr);
}

// A capture whose photo cannot be read has taken no photo: it fails, and the
// session keeps the failed read for the reply; the photo is tried again a
// bounded number of times, then left on the card with one line that says so.
TEST_F(TransportSession, CaptureWhosePhotoCannotBeReadFailsNamingTheRead) {
  ob_test::FakeUsbDevice d;
  d.camera = camera.get();
  usb->add(d);
  trdriver_open(drivers);
  ASSERT_TRUE(trdriver_detect(drivers, list));
  ASSERT_TRUE(transport_open(tr, *array_get(list, 0), dev));
  ASSERT_TRUE(mtpdevice_connect(dev));
  mtpdevice_update(dev);
  camera->fail(0x1008, ob_test::PtpFault{ob_test::PtpFault::Response, 0x2002, 0, 0, -1});
  ob_test::LogCapture log;
  ASSERT_TRUE(mtpdevice_capture(dev, ""_str, 1));
  for (int pass = 0; pass < 100; ++pass) {
    trdriver_update(drivers);
    transport_update(tr);
    clock->advance_ms(100);
    mtpdevice_update(dev);
  }
  ASSERT_EQ(array_size(dev.completed_tasks), 1u);
  EXPECT_EQ(array_get(dev.completed_tasks, 0)->result, 0);
  EXPECT_EQ(dev.last_failure, "GetObjectInfo(1000) - General_Error");
  EXPECT_EQ(camera->count(0x1008), size_t(MTPDEVICE_PHOTO_TRIES));
  EXPECT_EQ(log.count_containing("photo 00001000 left on the card after 3 tries"), 1u);
  EXPECT_TRUE(array_is_empty(dev.objects_list));
  EXPECT_TRUE(mtpdevice_is_idle(dev));
}

// A photo whose bytes never come is tried a bounded number of times, then
// left on the card with one line that says so.
TEST_F(TransportSession, PhotoThatNeverComesIsGivenUpAfterItsTries) {
  plug_in_saving_photos();
  ASSERT_TRUE(trdriver_detect(drivers, list));
  ASSERT_TRUE(transport_open(tr, *array_get(list, 0), dev));
  ASSERT_TRUE(mtpdevice_connect(dev));
  mtpdevice_update(dev);
  camera->fail(0x1009, ob_test::PtpFault{ob_test::PtpFault::Response, 0x2002, 0, 0, -1});
  ob_test::LogCapture log;
  ASSERT_TRUE(mtpdevice_capture(dev, ""_str, 1));
  for (int pass = 0; pass < 100; ++pass) {
    trdriver_update(drivers);
    transport_update(tr);
    clock->advance_ms(100);
    mtpdevice_update(dev);
    if (mtpdevice_can_download(dev)) mtpdevice_download_step(dev);
  }
  EXPECT_EQ(camera->count(0x1009), size_t(MTPDEVICE_PHOTO_TRIES));
  EXPECT_EQ(log.count_containing("left on the card after 3 tries"), 1u);
  EXPECT_TRUE(dev.waiting_photos.empty());
  EXPECT_TRUE(mtpdevice_is_idle(dev));
  mtpdevice_set_session_settings(nullptr);
}

TEST_F(TransportSession, LostUsbCameraClosesWithoutTalking) {
  ob_test::PtpResponder cam;
  ob_test::FakeUsbDevice d;
  d.camera = &cam;
  ob_test::FakeUsbDevice& device = usb->add(d);
  trdriver_open(drivers);
  ASSERT_TRUE(trdriver_detect(drivers, list));
  ASSERT_TRUE(transport_open(tr, *array_get(list, 0), dev));
  usb->unplug(device);
  EXPECT_EQ(trdriver_update(drivers), 2u);
  transport_update(tr);
  transportinfo_clear_list(list);
  ASSERT_TRUE(trdriver_detect(drivers, list));
  EXPECT_EQ(array_size(list), 0u);  // the manager now marks it lost
  transport_set_lost(tr);
  const size_t sent = device.sent.size();
  mtpdevice_lost(dev);
  transport_close(tr);
  EXPECT_EQ(device.sent.size(), sent);
  EXPECT_FALSE(transport_is_open(tr));
}

TEST_F(TransportSession, SimulatedCameraSpeaksNikon) {
  transportinfo_t info;
  transportinfo_init(info);
  testdriver_make_info(0, info);
  ASSERT_TRUE(transport_open(tr, info, dev));
  transportinfo_free(info);
  EXPECT_EQ(dev.protocol, 3);  // MTPPROTOCOL_Nikon
  EXPECT_EQ(str(dev.camera.make), "Nikon");
  EXPECT_EQ(str(dev.camera.serial_number), "TEST_0_0_linux");
}

}  // namespace

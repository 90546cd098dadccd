// Camera tasks and replies, on one thread: the server's node and a grid node
// attached side by side, so every reply is a whole message through the
// thread's own channel. No cameras: what is checked here is that each request
// gets exactly one reply, of the right kind, at the right moment.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "db/db_test_util.h"
#include "ob/camera/camera_context.h"
#include "ob/cameraserver/cameraserver.h"
#include "ob/cameratransport/cameratransport_context.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/mtp/mtp_context.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fake_usb.h"
#include "ob_test/log_capture.h"
#include "ob_test/ptp_responder.h"
#include "server_nodes.h"

namespace {

using server_test::Params;

struct Reply {
  uint32_t seq_num;
  bool nack;
  std::string error;  // GRIDPARAM_ErrorText of a failure
  int64_t reached;    // GRIDPARAM_CamerasReached; -1 when it says nothing
};

// Two simulated cameras of the given serial numbers on the fake USB bus, on
// the fake clock, for as long as the record lives.
struct TwoCameras {
  ob_test::FakeClock clock;
  ob_test::FakeUsb usb;
  ob_test::PtpResponder first, second;
  ob_test::FakeUsbDevice* devices[2];
  static ob_test::PtpPersonality serial(const char* number) {
    ob_test::PtpPersonality p;
    p.serial = number;
    return p;
  }
  TwoCameras(const char* one, const char* two) : first(serial(one)), second(serial(two)) {
    ob_test::FakeUsbDevice a, b;
    a.camera = &first;
    b.camera = &second;
    b.address = 19;
    b.port_path = {1, 4};
    devices[0] = &usb.add(a);
    devices[1] = &usb.add(b);
  }
};

int64_t reply_reached(const msg_t* msg) {
  uint32_t reached = 0;
  if (msg_data(msg) == nullptr || !msgdata_find_u32(msg_data(msg), nullptr, GRIDPARAM_CamerasReached, reached))
    return -1;
  return reached;
}

class ServerTasks : public server_test::ServerNodes<ob_test::DbFileFixture> {
 protected:
  void SetUp() override {
    DbFileFixture::SetUp();
    msg_register_vocabulary();
    ASSERT_TRUE(open_nodes(&ServerTasks::on_grid, this));
  }
  void TearDown() override {
    close_nodes();
    ob::TransportContext(false).close();
    ob::CameraContext(false).close();
    DbFileFixture::TearDown();
  }

  uint32_t send(uint16_t id, const Params& params) {
    uint32_t seq = 0;
    EXPECT_TRUE(send_request(id, params, &seq));
    return seq;
  }
  // Messages to the thread's own nodes go round in two self channels: a few
  // dispatches deliver a request, its reply and anything after.
  void pump() {
    for (int i = 0; i < 4; ++i) msg_dispatch(0, TIMEUNIT_Milliseconds);
  }
  // The replies to one request after it was handled.
  std::vector<Reply> answer(uint16_t id, const Params& params) {
    const uint32_t seq = send(id, params);
    pump();
    std::vector<Reply> out;
    for (const Reply& r : replies) {
      if (r.seq_num == seq) out.push_back(r);
    }
    return out;
  }

  static void on_grid(msgnode_t&, const msg_t* msg, void* userctx) {
    auto* self = static_cast<ServerTasks*>(userctx);
    if (msg_type(msg) != MSGTYPE_Reply) return;
    self->replies.push_back(
        Reply{msg_seq_num(msg), msg_is_nack(msg), server_test::reply_error(msg), reply_reached(msg)});
  }

  std::vector<Reply> replies;
};

Params s32(uint16_t field, int32_t value) {
  return [=](msgbuilder_t& b) { return msgbuilder_add_s32(b, field, value); };
}
Params u32(uint16_t field, uint32_t value) {
  return [=](msgbuilder_t& b) { return msgbuilder_add_u32(b, field, value); };
}
Params cstr(uint16_t field, const char* value) {
  return [=](msgbuilder_t& b) { return msgbuilder_add_cstr(b, field, value); };
}
Params both(Params a, Params b) {
  return [=](msgbuilder_t& m) { return a(m) && b(m); };
}

TEST_F(ServerTasks, EveryCameraRequestHasAHandler) {
  const std::vector<uint16_t> requests = {
      2002, 2003, 2004, 2007, 2008, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022,
      2023, 2024, 2025, 2026, 2035, 2036, 2044, 2046, 2051, 2052, 2054, 2055, 2056, 2057, 2058, 2059, 2060, 2064,
      1002};
  EXPECT_EQ(ob::cameraserver_num_handlers(), requests.size());
  for (uint16_t id : requests) EXPECT_NE(ob::cameraserver_handler(id), nullptr) << id;
  // Grid requests that other nodes handle, and events.
  for (uint16_t id : {2005, 2006, 2027, 2029, 2030, 2041, 2053}) EXPECT_EQ(ob::cameraserver_handler(id), nullptr) << id;
}

// Each request, with no camera here, is answered once and at once.
TEST_F(ServerTasks, EachRequestIsAnsweredOnceInThePassThatHandledIt) {
  struct Case {
    const char* what;
    uint16_t id;
    Params params;
    bool ack;
  };
  const Case cases[] = {
      {"sequence number", GRIDMSG_SetSequenceNum, u32(MSGPARAM_PhotoSequenceNum, 40), true},
      {"sequence number missing", GRIDMSG_SetSequenceNum, nullptr, false},
      {"no handler", GRIDMSG_RenameCamera, nullptr, false},
      {"empty selection", GRIDMSG_Shoot, cstr(MSGPARAM_CameraSelection, "None"), true},
      {"unknown camera", GRIDMSG_Shoot, both(cstr(MSGPARAM_CameraSelection, "Single"), cstr(MSGPARAM_CameraKey, "x|y|z")),
       false},
      {"no selection", GRIDMSG_Autofocus, nullptr, false},
      {"property type not registered", GRIDMSG_SetProperty,
       both(both(cstr(MSGPARAM_CameraSelection, "All"), cstr(MSGPARAM_CameraPropertyType, "Sharpness")),
            cstr(MSGPARAM_CameraPropertyValue, "1")),
       false},
      {"property of no camera", GRIDMSG_SetProperty,
       both(both(cstr(MSGPARAM_CameraSelection, "All"), cstr(MSGPARAM_CameraPropertyType, "Aperture")),
            cstr(MSGPARAM_CameraPropertyValue, "f/8")),
       true},
      {"shutter state not registered", GRIDMSG_SetShutterButton,
       both(cstr(MSGPARAM_CameraSelection, "All"), cstr(MSGPARAM_CameraShutterButton, "Pressed")), false},
      {"frame rates both missing", GRIDMSG_LiveviewFPS, cstr(MSGPARAM_CameraSelection, "All"), false},
      {"video rate alone", GRIDMSG_LiveviewFPS,
       both(cstr(MSGPARAM_CameraSelection, "All"), s32(MSGPARAM_CameraLiveviewVideoFPS, 10)), true},
      {"rates of 0 and 100", GRIDMSG_LiveviewFPS,
       both(cstr(MSGPARAM_CameraSelection, "All"),
            both(u32(MSGPARAM_CameraLiveviewFPS, 0), u32(MSGPARAM_CameraLiveviewVideoFPS, 100))),
       true},
      {"latch 100", GRIDMSG_EngageLatch, both(cstr(MSGPARAM_CameraSelection, "All"), s32(MSGPARAM_CameraLatchIndex, 100)),
       false},
      {"latch 7 for no camera", GRIDMSG_EngageLatch,
       both(cstr(MSGPARAM_CameraSelection, "All"), s32(MSGPARAM_CameraLatchIndex, 7)), true},
      {"release latch 7", GRIDMSG_ReleaseLatch, s32(MSGPARAM_CameraLatchIndex, 7), true},
      {"cancel latch -1", GRIDMSG_CancelLatch, s32(MSGPARAM_CameraLatchIndex, -1), false},
      {"release trigger without interval", GRIDMSG_ReleaseTrigger, nullptr, false},
      {"release trigger", GRIDMSG_ReleaseTrigger, s32(MSGPARAM_CameraTriggerInterval, 0), true},
      {"release trigger, interval of weeks", GRIDMSG_ReleaseTrigger,
       s32(MSGPARAM_CameraTriggerInterval, 2000000000), false},
      {"cancel trigger", GRIDMSG_CancelTrigger, nullptr, true},
      {"rename without name", GRIDMSG_RenamePhoto, cstr(MSGPARAM_PhotoSelection, "All"), false},
      {"download of no photo", GRIDMSG_Download, cstr(MSGPARAM_PhotoSelection, "All"), true},
      {"unknown photo", GRIDMSG_Reshoot, both(cstr(MSGPARAM_PhotoSelection, "Single"), cstr(MSGPARAM_PhotoKey, "p")),
       false},
      // No camera here holds it, so no card here has it to lose: the row and
      // the file are the grid's part.
      {"delete of a photo on no camera here", GRIDMSG_Delete,
       both(cstr(MSGPARAM_PhotoSelection, "Single"), cstr(MSGPARAM_PhotoKey, "p")), true},
      {"options that change nothing", GRIDMSG_SetOptions, nullptr, true},
  };
  ob_test::LogCapture log;
  for (const Case& c : cases) {
    const std::vector<Reply> r = answer(c.id, c.params);
    ASSERT_EQ(r.size(), 1u) << c.what;
    EXPECT_EQ(r[0].nack, !c.ack) << c.what;
    // A failure always names its reason; a success carries none.
    EXPECT_EQ(r[0].error.empty(), c.ack) << c.what << ": " << r[0].error;
  }
  EXPECT_TRUE(array_is_empty(tasklist_tasks(server->tasks)));
  EXPECT_EQ(log.count("invalid trigger latch: 100"), 1u);
  EXPECT_TRUE(log.has_assert("false")) << "the request no camera service takes";
}

// A frame rate past its range fails naming it, from a peer too: never taken,
// never read as missing beside the other rate.
TEST_F(ServerTasks, AFrameRatePastItsRangeFailsNamingIt) {
  const Params all = cstr(MSGPARAM_CameraSelection, "All");
  const struct {
    Params rates;
    const char* error;
  } cases[] = {
      {both(u32(MSGPARAM_CameraLiveviewFPS, 3000000000u), s32(MSGPARAM_CameraLiveviewVideoFPS, 10)),
       "CameraLiveviewFPS out of range: 3000000000 (0 to 100)"},
      {u32(MSGPARAM_CameraLiveviewFPS, 101), "CameraLiveviewFPS out of range: 101 (0 to 100)"},
      {u32(MSGPARAM_CameraLiveviewVideoFPS, 1000000), "CameraLiveviewVideoFPS out of range: 1000000 (0 to 100)"},
      {both(s32(MSGPARAM_CameraLiveviewFPS, 5), s32(MSGPARAM_CameraLiveviewVideoFPS, -1)),
       "CameraLiveviewVideoFPS out of range: -1 (0 to 100)"},
  };
  for (const auto& c : cases) {
    const std::vector<Reply> r = answer(GRIDMSG_LiveviewFPS, both(all, c.rates));
    ASSERT_EQ(r.size(), 1u) << c.error;
    EXPECT_TRUE(r[0].nack) << c.error;
    EXPECT_EQ(r[0].error, c.error);
  }
}

// DetectCameras that found cameras and could open none of them fails, and
// says which; once one opens, the request succeeds, and one more camera that
// cannot be opened beside it is logged by name, not made a failure.
TEST_F(ServerTasks, DetectionThatOpensNothingFailsNamingTheCameras) {
  ob_test::FakeClock clock;
  ob_test::FakeUsb usb;
  ob_test::PtpResponder camera;
  ob_test::FakeUsbDevice d;
  d.camera = &camera;
  d.open_error = LIBUSB_ERROR_BUSY;
  ob_test::FakeUsbDevice& device = usb.add(d);
  trmanager_open(server->manager);
  const std::vector<Reply> refused = answer(GRIDMSG_DetectCameras, nullptr);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_TRUE(refused[0].nack);
  EXPECT_EQ(refused[0].error, "no camera could be opened (1 tried): 1.3.12-1.3-054c.0ccc");
  device.open_error = 0;
  const std::vector<Reply> opened = answer(GRIDMSG_DetectCameras, nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_FALSE(opened[0].nack);
  EXPECT_EQ(trmanager_devices(server->manager).size(), 1u);

  ob_test::PtpResponder busy_camera;
  ob_test::FakeUsbDevice busy;
  busy.camera = &busy_camera;
  busy.open_error = LIBUSB_ERROR_BUSY;
  busy.port_path = {1, 4};
  busy.address = 19;
  usb.add(busy);
  ob_test::LogCapture log;
  const std::vector<Reply> beside = answer(GRIDMSG_DetectCameras, nullptr);
  ASSERT_EQ(beside.size(), 1u);
  EXPECT_FALSE(beside[0].nack) << beside[0].error;
  EXPECT_EQ(trmanager_devices(server->manager).size(), 1u);
  // The one that failed, by its name, and not the one at work.
  std::string named;
  for (const std::string& m : log.messages())
    if (m.rfind("cameras that could not be opened: ", 0) == 0) named = m;
  EXPECT_NE(named.find("054c.0ccc"), std::string::npos) << named;
  EXPECT_EQ(named.find("1.3.12-1.3-054c.0ccc"), std::string::npos) << named;
  trmanager_close(server->manager);
  ob::MtpContext(false).close();  // the camera's set-up used this thread's
}

// A camera unplugged under a Shoot: the reply names the unplug (not a PTP
// error of the command), a second Shoot before detection finds it gone is
// refused naming the unplug too (not "camera busy"), and nothing more is
// sent to the device.
TEST_F(ServerTasks, ShootOnACameraUnpluggedUnderItNamesTheUnplug) {
  ob_test::FakeClock clock;
  ob_test::FakeUsb usb;
  ob_test::PtpResponder camera;
  ob_test::FakeUsbDevice d;
  d.camera = &camera;
  ob_test::FakeUsbDevice& device = usb.add(d);
  trmanager_open(server->manager);
  ASSERT_TRUE(trmanager_detect(server->manager));
  ASSERT_EQ(trmanager_devices(server->manager).size(), 1u);
  const std::string key = trmanager_devices(server->manager).begin()->first;
  const Params camera_selection = both(cstr(MSGPARAM_CameraSelection, "Single"), cstr(MSGPARAM_CameraKey, key.c_str()));
  const std::vector<Reply> connected = answer(GRIDMSG_Connect, camera_selection);
  ASSERT_EQ(connected.size(), 1u);
  ASSERT_FALSE(connected[0].nack) << connected[0].error;

  device.phase_faults[0x100E] = ob_test::FakePhaseFault{ob_test::FakePhaseFault::Command,
                                                        ob_test::FakePhaseFault::Unplug, 0};
  const std::vector<Reply> shot = answer(GRIDMSG_Shoot, camera_selection);
  ASSERT_EQ(shot.size(), 1u);
  EXPECT_TRUE(shot[0].nack);
  EXPECT_EQ(shot[0].error, key + ": camera unplugged during InitiateCapture(0,0)");
  const std::vector<Reply> again = answer(GRIDMSG_Shoot, camera_selection);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_TRUE(again[0].nack);
  EXPECT_EQ(again[0].error, "camera unplugged: " + key);
  EXPECT_TRUE(device.gone);
  EXPECT_EQ(device.calls_while_gone, 0);
  trmanager_close(server->manager);
  ob::MtpContext(false).close();
}

// Two cameras unplugged under one Shoot: the reply names each of them, not
// only the first that failed.
TEST_F(ServerTasks, ShootThatLosesTwoCamerasNamesBoth) {
  TwoCameras cameras("LOST0001", "LOST0002");
  trmanager_open(server->manager);
  ASSERT_TRUE(trmanager_detect(server->manager));
  ASSERT_EQ(trmanager_devices(server->manager).size(), 2u);
  const Params all = cstr(MSGPARAM_CameraSelection, "All");
  const std::vector<Reply> connected = answer(GRIDMSG_Connect, all);
  ASSERT_EQ(connected.size(), 1u);
  ASSERT_FALSE(connected[0].nack) << connected[0].error;
  for (ob_test::FakeUsbDevice* d : cameras.devices)
    d->phase_faults[0x100E] = ob_test::FakePhaseFault{ob_test::FakePhaseFault::Command,
                                                      ob_test::FakePhaseFault::Unplug, 0};
  const std::vector<Reply> shot = answer(GRIDMSG_Shoot, all);
  ASSERT_EQ(shot.size(), 1u);
  EXPECT_TRUE(shot[0].nack);
  for (const auto& entry : trmanager_devices(server->manager))
    EXPECT_NE(shot[0].error.find(entry.first + ": camera unplugged during InitiateCapture(0,0)"), std::string::npos)
        << shot[0].error;
  for (ob_test::FakeUsbDevice* d : cameras.devices) EXPECT_TRUE(d->gone);
  trmanager_close(server->manager);
  ob::MtpContext(false).close();
}

// The reply to a camera request says how many cameras took part: the grid
// decides a request of several cameras by these answers, not by its table,
// which learns late of a camera gone or come. An import takes only the
// cameras with a session; a request of no camera here says none.
TEST_F(ServerTasks, ACameraRequestsReplySaysHowManyCamerasTookPart) {
  const Params all = cstr(MSGPARAM_CameraSelection, "All");
  const Params video_rate = s32(MSGPARAM_CameraLiveviewVideoFPS, 10);
  auto reached = [&](uint16_t id, const Params& params) {
    const std::vector<Reply> r = answer(id, params);
    EXPECT_EQ(r.size(), 1u);
    EXPECT_FALSE(r.empty() || r[0].nack) << (r.empty() ? "" : r[0].error);
    return r.empty() ? -2 : r[0].reached;
  };
  EXPECT_EQ(reached(GRIDMSG_Shoot, all), 0) << "no camera here";
  EXPECT_EQ(reached(GRIDMSG_SetSequenceNum, u32(MSGPARAM_PhotoSequenceNum, 3)), -1) << "no camera request";

  TwoCameras cameras("PART0001", "PART0002");
  trmanager_open(server->manager);
  ASSERT_TRUE(trmanager_detect(server->manager));
  ASSERT_EQ(trmanager_devices(server->manager).size(), 2u);
  EXPECT_EQ(reached(GRIDMSG_ImportPhotos, all), 0) << "no camera has a session yet";
  EXPECT_EQ(reached(GRIDMSG_Connect, all), 2);
  EXPECT_EQ(reached(GRIDMSG_LiveviewFPS, both(all, video_rate)), 2);
  const std::string key = trmanager_devices(server->manager).begin()->first;
  const Params single = both(cstr(MSGPARAM_CameraSelection, "Single"), cstr(MSGPARAM_CameraKey, key.c_str()));
  EXPECT_EQ(reached(GRIDMSG_LiveviewFPS, both(single, video_rate)), 1);
  trmanager_close(server->manager);
  ob::MtpContext(false).close();
}

// Without a task for it a request used to get no reply at all, and its
// requester waited for ever; now it is refused.
TEST_F(ServerTasks, ARequestWithoutATaskIsRefused) {
  server->max_tasks = 0;
  ob_test::LogCapture log;
  const std::vector<Reply> r = answer(GRIDMSG_SetSequenceNum, u32(MSGPARAM_PhotoSequenceNum, 3));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(r[0].nack);
  EXPECT_EQ(log.count("camera request refused, no task: SetSequenceNum"), 1u);
  server->max_tasks = ob::CAMERASERVER_MAX_TASKS;
  const std::vector<Reply> again = answer(GRIDMSG_SetSequenceNum, u32(MSGPARAM_PhotoSequenceNum, 3));
  ASSERT_EQ(again.size(), 1u);
  EXPECT_FALSE(again[0].nack);
}

// A request whose parts run on cameras: the server node holds the request
// while the test plays the cameras' completions.
class HeldRequest : public ServerTasks {
 protected:
  // The request as the server's node received it, and its task with `parts`
  // device tasks outstanding and the handler's own part done.
  ob::cameratask_t* hold(uint16_t id, uint32_t parts) {
    msgnode_detach(node);
    held = {};
    EXPECT_TRUE(msgnode_attach(node, &HeldRequest::keep, this));
    seq = send(id, cstr(MSGPARAM_CameraSelection, "All"));
    pump();
    msgnode_detach(node);
    EXPECT_TRUE(msgnode_attach(node, &ob::cameraserver_on_message, server));
    ob::cameratask_t* task = tasklist_open(server->tasks);
    task->payload = held;
    for (uint32_t i = 0; i < parts; ++i) task_add_pending(task);
    EXPECT_FALSE(task_complete(task, true));
    return task;
  }
  size_t replies_to_held() const {
    size_t n = 0;
    for (const Reply& r : replies) n += r.seq_num == seq ? 1 : 0;
    return n;
  }
  static void keep(msgnode_t&, const msg_t* msg, void* userctx) {
    static_cast<HeldRequest*>(userctx)->held = *msg;
  }
  msg_t held = {};
  uint32_t seq = 0;
};

TEST_F(HeldRequest, TheReplyWaitsForTheLastCameraAndCarriesAnyFailure) {
  ob::cameratask_t* task = hold(GRIDMSG_Shoot, 3);
  const uint32_t id = task_mapping(task);
  server->completeTask(node, id, true);
  server->completeTask(node, id, false);  // one camera failed its capture
  pump();
  EXPECT_EQ(replies_to_held(), 0u);
  server->completeTask(node, id, true);
  pump();
  ASSERT_EQ(replies_to_held(), 1u);
  EXPECT_TRUE(replies.back().nack);
  EXPECT_TRUE(array_is_empty(tasklist_tasks(server->tasks)));
  // A late completion for the finished task changes nothing.
  ob_test::LogCapture log;
  server->completeTask(node, id, true);
  pump();
  EXPECT_EQ(replies_to_held(), 1u);
  EXPECT_EQ(log.assert_expressions().size(), 1u);
}

// A capture that never reports back: past its bound the request fails naming
// the time-out, and what the camera reports after that answers nothing again
// (no second reply, no stray completion).
TEST_F(HeldRequest, ACaptureThatNeverEndsFailsAtItsBoundAndLateReportsAreDropped) {
  ob_test::FakeClock clock;
  ob::cameratask_t* task = hold(GRIDMSG_Shoot, 2);
  const uint32_t id = task_mapping(task);
  // As handleRequest leaves a task with parts under way: 90 s and a 40 s exposure.
  server->task_deadlines[id] = {clock.ticks() + time_to_ticks(130, TIMEUNIT_Seconds), 130 * 1000};
  server->completeTask(node, id, true);  // one camera took its photo
  clock.advance_ms(130 * 1000 - 1);
  server->expireTasks(node);
  pump();
  EXPECT_EQ(replies_to_held(), 0u);
  ob_test::LogCapture log;
  clock.advance_ms(1);
  server->expireTasks(node);
  pump();
  ASSERT_EQ(replies_to_held(), 1u);
  EXPECT_TRUE(replies.back().nack);
  EXPECT_EQ(replies.back().error, "Shoot timed out after 130 s: no answer from the cameras of this computer");
  EXPECT_TRUE(array_is_empty(tasklist_tasks(server->tasks)));
  // The other camera ends its capture at last, failed and named.
  server->noteTaskError(id, "Nikon|Z 6 II|late: camera busy"_str);
  server->completeTask(node, id, false);
  pump();
  EXPECT_EQ(replies_to_held(), 1u);
  EXPECT_TRUE(server->late_parts.empty()) << "the last late part was heard";
  EXPECT_TRUE(server->task_errors.empty());
  EXPECT_TRUE(log.assert_expressions().empty());
}

// The bound of a capture grows by the exposure the camera is set to.
TEST_F(ServerTasks, TheBoundOfARequestGrowsByWhatItsHandlerAllows) {
  server->handling_task = 7;
  server->allowTaskTime(40 * 1000);
  server->allowTaskTime(12 * 1000);  // the largest counts
  EXPECT_EQ(server->handling_extra_ms, 40 * 1000);
  server->allowTaskTime(int64_t(1) << 62);  // a number of ticks that fits
  EXPECT_EQ(server->handling_extra_ms, 7LL * 24 * 3600 * 1000);
  server->handling_task = 0;
}

TEST_F(HeldRequest, TasksOpenAtStopAreDroppedWithoutAReply) {
  hold(GRIDMSG_Shoot, 1);
  ob_test::LogCapture log;
  server->discardTasks();
  pump();
  EXPECT_EQ(replies_to_held(), 0u);
  EXPECT_TRUE(array_is_empty(tasklist_tasks(server->tasks)));
  EXPECT_EQ(log.count("discarding 1 camera tasks"), 1u);
}

}  // namespace

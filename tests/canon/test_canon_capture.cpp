// Canon capture, bulb, shutter button, autofocus and downloads, read from the
// operation trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "canon_fixture.h"
#include "ob_test/log_capture.h"

using namespace canon_test;
using ob_test::PtpFault;
namespace fs = std::filesystem;

namespace {

// One traced operation cut down to its code and parameters, so that a whole sequence compares in a
// single EXPECT_EQ. Data sent with an operation is not part of it: tests that care read the
// trace's own data field.
struct Op {
  uint16_t op;
  std::vector<uint32_t> params;
  bool operator==(const Op& o) const { return op == o.op && params == o.params; }
};
// GoogleTest prints failures through this. Numbers come out in hex without a prefix, so a length
// of 4096 reads 1000.
std::ostream& operator<<(std::ostream& os, const Op& o) {
  os << std::hex << o.op << "(";
  for (uint32_t p : o.params) os << p << ",";
  return os << ")";
}

// Repeatable test bytes: the same seed gives the same content, and different seeds let a test tell
// saved files apart. The top byte of the state is used because the low bits of such a generator
// repeat after short periods.
std::vector<uint8_t> pattern(size_t n, uint32_t seed) {
  std::vector<uint8_t> out(n);
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    out[i] = uint8_t(seed >> 24);
  }
  return out;
}

class CanonCaptureTest : public CanonFixture {
 protected:
  // Operations other than polls from trace position `from`.
  std::vector<Op> sent_since(size_t from) {
    std::vector<Op> out;
    for (size_t i = from; i < cam->trace.size(); ++i)
      if (cam->trace[i].op != MTPCANON_OP_GetEvent) out.push_back({cam->trace[i].op, cam->trace[i].params});
    return out;
  }
  // Returns 1 for success, 0 for failure and -1 while the task has no entry, so a test can tell
  // "still running" from "failed". The first entry with the id wins, so a task id should not be
  // used twice on one device without clearing the list.
  int last_task_result(uint32_t task) {
    for (uint64_t i = 0; i < array_size(dev.completed_tasks); ++i)
      if (array_at(dev.completed_tasks, i)->task_id == task) return array_at(dev.completed_tasks, i)->result;
    return -1;
  }
  // The limit of 64 steps makes a download that never finishes fail the test's later checks
  // instead of hanging the run.
  void drain() {
    for (int i = 0; i < 64 && !array_is_empty(dev.pending_downloads); ++i) mtpdevice_download_step(dev);
  }
  // Directory order is unspecified, so callers either require exactly one file or search the
  // result by content.
  std::vector<std::vector<uint8_t>> saved_files() {
    std::vector<std::vector<uint8_t>> out;
    if (!fs::exists(session_test::TestFolders::download())) return out;
    for (const auto& e : fs::directory_iterator(session_test::TestFolders::download())) {
      std::ifstream in(e.path(), std::ios::binary);
      out.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return out;
  }
};

// The first parameter is the press, 1 for half and 2 for full. The second is 1 in the presses of a
// capture and 0 in those of the shutter button and of the autofocus fallback, so the two sets are
// not interchangeable in expectations. Letting go names the press only.
const Op on_half_1{MTPCANON_OP_RemoteReleaseOn, {1, 1}};
const Op on_full_1{MTPCANON_OP_RemoteReleaseOn, {2, 1}};
const Op on_half_0{MTPCANON_OP_RemoteReleaseOn, {1, 0}};
const Op on_full_0{MTPCANON_OP_RemoteReleaseOn, {2, 0}};
const Op off_half{MTPCANON_OP_RemoteReleaseOff, {1}};
const Op off_full{MTPCANON_OP_RemoteReleaseOff, {2}};

TEST_F(CanonCaptureTest, CaptureCompletesAtIdleAfterATransferRequest) {
  connect_canon();
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_capture(dev, "test"_str, 7));
  // The presses are undone in reverse order: full is let go before half.
  EXPECT_EQ(sent_since(from), (std::vector<Op>{on_half_1, on_full_1, off_full, off_half}));
  EXPECT_TRUE(dev.camera.capture.is_pending);
  poll();  // transfer request, then status 0
  EXPECT_FALSE(dev.camera.capture.is_pending);
  EXPECT_EQ(last_task_result(7), 1);
  ASSERT_EQ(array_size(dev.pending_downloads), 1u);
  // Read before drain(), which empties the list this entry is in.
  const uint32_t handle = mtpobject_handle(*array_at(dev.pending_downloads, 0)->object);
  const size_t before_download = cam->trace.size();
  drain();
  // One request covers the whole picture: offset 0, 4096 bytes, position 1. The camera is told
  // that the transfer is complete only after the bytes are read, and the capacity report comes
  // last.
  EXPECT_EQ(sent_since(before_download),
            (std::vector<Op>{{MTPOP_GetPartialObject, {handle, 0, 4096, 1}},
                             {MTPCANON_OP_TransferComplete, {handle}},
                             {MTPCANON_OP_PCHDDCapacity, {0x4FFFFFFF, 4096, 1}}}));
  const auto files = saved_files();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0], canon.capture_data);
}

TEST_F(CanonCaptureTest, CaptureWithoutTransferFailsWhenTheCameraIsIdle) {
  canon.capture_transfers = false;
  connect_canon();
  ASSERT_TRUE(mtpdevice_capture(dev, "test"_str, 8));
  poll();
  EXPECT_FALSE(dev.camera.capture.is_pending);
  // The idle status alone ends the capture; with no transfer request before it, that counts as a
  // failure.
  EXPECT_EQ(last_task_result(8), 0);
}

// A camera that releases and then reports nothing (no photo and no status: a
// body that could not focus, a lost record) must not hold the Shoot for ever:
// the capture fails at its bound, which counts the set exposure or the bulb's
// time on top of the camera's processing, so a long exposure is not cut short.
TEST_F(CanonCaptureTest, CaptureWithoutStatusOrPhotoFailsAtItsBound) {
  // The bound is 10000 ms plus the exposure that is still to run. 1/60 s is 16.7 ms, rounded up to
  // 17, which gives 10017; 30 s gives 30000 + 10000 = 40000. A bulb's 5 s are already over when
  // its bound starts to count, so only 10000 remain.
  struct Case {
    const char* name;
    uint32_t shutter;  // Canon_ShutterSpeed
    int64_t bulb_ms;   // 0: a plain capture
    int64_t bound_ms;  // from the release (a bulb's end: its exposure is over)
    bool reshoot = false;  // of a photo taken before
  } cases[] = {{"1/60 s", 104, 0, 10017},
               {"30 s", 16, 0, 40000},
               {"bulb of 5 s", 0x0C, 5000, 10000},
               {"a reshoot at 1/60 s", 104, 0, 10017, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canon = ob_test::CanonCamera();
    canon.capture_transfers = false;
    canon.capture_status = false;
    canon.props[MTPCANON_PROP_ShutterSpeed].value = c.shutter;
    rebuild();
    // The device is started afresh for each case, so that the failure count checked at the end is
    // 1 for every case and does not add up.
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    connect_canon();
    // The value is set again once connected, so that the poll meets a shutter speed change; the
    // assertion below requires bulb mode in this case and in no other.
    if (c.bulb_ms != 0) {
      canon.set(MTPCANON_PROP_ShutterSpeed, c.shutter);
      poll();
      mtpdevice_update(dev);
      mtpdevice_clear_changes(dev);
    }
    ASSERT_EQ(dev.camera.bulb.is_enabled, c.bulb_ms != 0);
    mtpobject_t* taken = nullptr;
    // A reshoot needs an object that exists, so a first capture has to succeed. The transfer and
    // status records are switched on for it and off again before the capture under test.
    if (c.reshoot) {
      canon.capture_transfers = canon.capture_status = true;
      ASSERT_TRUE(mtpdevice_capture(dev, "test"_str, 29));
      poll();
      drain();
      ASSERT_EQ(last_task_result(29), 1);
      ASSERT_FALSE(array_is_empty(dev.objects_list));
      taken = *array_at(dev.objects_list, array_size(dev.objects_list) - 1);
      canon.capture_transfers = canon.capture_status = false;
      mtpdevice_update(dev);
      mtpdevice_clear_changes(dev);
    }
    ob_test::LogCapture log;
    if (c.bulb_ms != 0) {
      ASSERT_TRUE(mtpdevice_capture_bulb(dev, "test"_str, c.bulb_ms, TIMEUNIT_Milliseconds, 30));
      // Runs out the exposure, so the next update lets the bulb go and the bound counts from that
      // moment.
      clock->advance_ms(c.bulb_ms);
    } else if (c.reshoot) {
      ASSERT_TRUE(mtpdevice_reshoot(dev, taken, 30));
    } else {
      ASSERT_TRUE(mtpdevice_capture(dev, "test"_str, 30));
    }
    mtpdevice_update(dev);  // released (a bulb let go): nothing comes
    ASSERT_TRUE(dev.camera.capture.is_pending);
    // The body has released twice in the reshoot case: for the earlier photo and for its retake.
    EXPECT_EQ(canon.captures, c.reshoot ? 2u : 1u);
    // Stops one millisecond short, where the task must have no result yet; the next millisecond
    // must end it. For 1/60 s that means pending at 10016 and failed at 10017, so a bound that is
    // off by one in either direction is caught.
    clock->advance_ms(c.bound_ms - 1);
    mtpdevice_update(dev);
    EXPECT_TRUE(dev.camera.capture.is_pending) << "ended before its bound";
    EXPECT_EQ(last_task_result(30), -1);
    clock->advance_ms(1);
    mtpdevice_update(dev);
    EXPECT_FALSE(dev.camera.capture.is_pending);
    EXPECT_EQ(last_task_result(30), 0);
    const std::string reason = "capture timed out after " + std::to_string(c.bound_ms) +
                               " ms: the camera reported no photo";
    EXPECT_EQ(mtpdevice_task_failure(dev, 30), reason);
    // The reason is logged once, not again by later steps of the same failure.
    EXPECT_EQ(log.count_containing(reason), 1u);
    EXPECT_EQ(dev.camera.num_photos_failed, 1);
    EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
    mtpdevice_clear_changes(dev);
  }
}

TEST_F(CanonCaptureTest, FailedFullPressLetsGoOfTheHalfPress) {
  canon.full_press_response = 0x2019;
  connect_canon();
  const size_t from = cam->trace.size();
  EXPECT_FALSE(mtpdevice_capture(dev, "test"_str, 9));
  // The full press never took hold, so there is no full release to send; the half press did, and
  // would stay held without its own release.
  EXPECT_EQ(sent_since(from), (std::vector<Op>{on_half_1, on_full_1, off_half}));
  EXPECT_EQ(last_task_result(9), 0);
  EXPECT_EQ(dev.camera.shutterbutton.state, CAMERASHUTTERBUTTONSTATE_Off);
}

TEST_F(CanonCaptureTest, ShutterButtonMovesThroughTheTable) {
  struct Case {
    uint8_t from, to;
    std::vector<Op> ops;
  } cases[] = {
      {CAMERASHUTTERBUTTONSTATE_Off, CAMERASHUTTERBUTTONSTATE_Half, {on_half_0}},
      {CAMERASHUTTERBUTTONSTATE_Off, CAMERASHUTTERBUTTONSTATE_Full, {on_half_0, on_full_0}},
      {CAMERASHUTTERBUTTONSTATE_Half, CAMERASHUTTERBUTTONSTATE_Off, {off_half}},
      {CAMERASHUTTERBUTTONSTATE_Half, CAMERASHUTTERBUTTONSTATE_Full, {on_full_0}},
      {CAMERASHUTTERBUTTONSTATE_Full, CAMERASHUTTERBUTTONSTATE_Half, {off_full}},
      {CAMERASHUTTERBUTTONSTATE_Full, CAMERASHUTTERBUTTONSTATE_Off, {off_full, off_half}},
      {CAMERASHUTTERBUTTONSTATE_Half, CAMERASHUTTERBUTTONSTATE_Half, {}},
  };
  connect_canon();
  for (const Case& c : cases) {
    // Sets only the driver's record of the button, so each row starts from its own state whatever
    // the row before left. The trace position is taken after this call to keep it out of the
    // comparison.
    mtpdevice_set_shutterbutton(dev, true, c.from);
    const size_t from = cam->trace.size();
    EXPECT_TRUE(mtpcanon_shutter_button(dev, c.to, 0, 0));
    std::vector<Op> got = sent_since(from);
    // Letting go of a full press takes a picture on this body: not part of the table.
    EXPECT_EQ(got, c.ops) << int(c.from) << " -> " << int(c.to);
    EXPECT_EQ(dev.camera.shutterbutton.state, c.to);
  }
  // Full -> Off stops when the first command fails and keeps the state.
  mtpdevice_set_shutterbutton(dev, true, CAMERASHUTTERBUTTONSTATE_Full);
  cam->fail(MTPCANON_OP_RemoteReleaseOff, PtpFault{PtpFault::Response, 0x2019, 0, 0, 1});
  const size_t from = cam->trace.size();
  EXPECT_FALSE(mtpcanon_shutter_button(dev, CAMERASHUTTERBUTTONSTATE_Off, 0, 0));
  // The half release must not follow a failed full release. The state stays Full, which is what
  // the camera still holds, so a later call can try again.
  EXPECT_EQ(sent_since(from), std::vector<Op>{off_full});
  EXPECT_EQ(dev.camera.shutterbutton.state, CAMERASHUTTERBUTTONSTATE_Full);
}

TEST_F(CanonCaptureTest, BulbOverridesTheSelfTimerAndRestoresIt) {
  canon.props[MTPCANON_PROP_DriveMode].value = 16;
  rebuild();
  connect_canon();
  ASSERT_FALSE(dev.camera.bulb.is_enabled);
  canon.set(MTPCANON_PROP_ShutterSpeed, 0x0C);  // Bulb
  const size_t from = cam->trace.size();
  poll();
  EXPECT_TRUE(dev.camera.bulb.is_enabled);
  ASSERT_EQ(sent_since(from), (std::vector<Op>{{MTPCANON_OP_SetDevicePropValueEx, {}}}));
  // The record is three little-endian words: its own length in bytes (3 x 4 = 12), the property
  // and the new value. Drive mode 0 replaces the self-timer's 16 while bulb is on.
  EXPECT_EQ(cam->trace.back().data, words({12, MTPCANON_PROP_DriveMode, 0}));
  EXPECT_EQ(dev.canon.saved_drive_mode, 16);
  poll();
  mtpdevice_update(dev);

  const size_t bulb_from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_capture_bulb(dev, "test"_str, 2, TIMEUNIT_Seconds, 11));
  // Only the presses are sent at the start; the releases wait for the bulb timer.
  EXPECT_EQ(sent_since(bulb_from), (std::vector<Op>{on_half_1, on_full_1}));
  // 100 ms past the 2 s exposure, so the timer has surely run out at the next update.
  clock->advance(2100, TIMEUNIT_Milliseconds);
  mtpdevice_update(dev);  // the bulb timer ran out: let go, the camera writes the picture
  poll();
  EXPECT_EQ(last_task_result(11), 1);
  EXPECT_EQ(canon.captures, 1u);

  // Any shutter speed other than bulb ends the override: the saved 16 is written back, and -1 then
  // marks that nothing is saved, so a later change cannot restore it twice.
  canon.set(MTPCANON_PROP_ShutterSpeed, 0x68);
  const size_t back = cam->trace.size();
  poll();
  EXPECT_FALSE(dev.camera.bulb.is_enabled);
  ASSERT_EQ(sent_since(back), (std::vector<Op>{{MTPCANON_OP_SetDevicePropValueEx, {}}}));
  EXPECT_EQ(cam->trace.back().data, words({12, MTPCANON_PROP_DriveMode, 16}));
  EXPECT_EQ(dev.canon.saved_drive_mode, -1);
}

TEST_F(CanonCaptureTest, BulbLeavesAPlainDriveModeAlone) {
  canon.props[MTPCANON_PROP_DriveMode].value = 1;
  rebuild();
  connect_canon();
  canon.set(MTPCANON_PROP_ShutterSpeed, 0x0C);
  const size_t from = cam->trace.size();
  poll();
  EXPECT_TRUE(dev.camera.bulb.is_enabled);
  // Drive mode 1 needs no override, so entering bulb writes nothing.
  EXPECT_TRUE(sent_since(from).empty());
}

// --- autofocus --------------------------------------------------------------------------

TEST_F(CanonCaptureTest, AutofocusRefusedInManualFocusWithoutACommand) {
  connect_canon();
  canon.set(MTPCANON_PROP_FocusMode, 3);
  poll();
  const size_t from = cam->trace.size();
  EXPECT_FALSE(mtpdevice_autofocus(dev, 20));
  EXPECT_TRUE(sent_since(from).empty());
  // The refused task still gets a result, so whoever waits for task 20 is not left waiting.
  EXPECT_EQ(last_task_result(20), 0);
}

TEST_F(CanonCaptureTest, DoAfEndsWithTheFocusRecord) {
  connect_canon();
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_autofocus(dev, 21));
  EXPECT_EQ(sent_since(from), (std::vector<Op>{{MTPCANON_OP_DoAf, {}}}));
  poll();
  EXPECT_FALSE(dev.camera.autofocus.is_pending);
  EXPECT_EQ(last_task_result(21), 1);
  // The operation is ended with AfCancel even when focus was found.
  EXPECT_EQ(cam->trace.back().op, MTPCANON_OP_AfCancel);
}

TEST_F(CanonCaptureTest, AutofocusTimesOutAfterFourSeconds) {
  // The two ways to focus end differently. With DoAf, no focus record in time is a failure, and
  // AfCancel stops the camera. With a half press the same wait counts as success, and the button
  // is simply let go.
  struct Case {
    bool doaf;
    int result;
    Op end;
  } cases[] = {{true, 0, {MTPCANON_OP_AfCancel, {}}}, {false, 1, off_half}};
  for (const Case& c : cases) {
    canon = ob_test::CanonCamera();
    canon.has_doaf = c.doaf;
    canon.doaf_finds_focus = false;
    rebuild();
    mtpdevice_free(dev);
    mtpdevice_init(dev);
    connect_canon();
    const uint32_t task = c.doaf ? 22 : 23;
    ASSERT_TRUE(mtpdevice_autofocus(dev, task));
    // The polls fall on either side of the limit: 3900 ms is still pending, and 3900 + 200 = 4100
    // ms is over.
    clock->advance(3900, TIMEUNIT_Milliseconds);
    poll();
    EXPECT_TRUE(dev.camera.autofocus.is_pending);
    clock->advance(200, TIMEUNIT_Milliseconds);
    const size_t from = cam->trace.size();
    poll();
    EXPECT_FALSE(dev.camera.autofocus.is_pending);
    EXPECT_EQ(last_task_result(task), c.result);
    EXPECT_EQ(sent_since(from), std::vector<Op>{c.end});
    array_clear(dev.completed_tasks);
  }
}

TEST_F(CanonCaptureTest, DoAfGeneralErrorFallsBackToAHalfPressSilently) {
  canon.doaf_response = 0x2002;
  rebuild();
  connect_canon();
  ob_test::LogCapture log;
  // Taken after connecting, so that minor errors from the connection do not count against the
  // fallback.
  const int32_t minor = dev.minor_errors;
  const size_t from = cam->trace.size();
  ASSERT_TRUE(mtpdevice_autofocus(dev, 24));
  EXPECT_EQ(sent_since(from), (std::vector<Op>{{MTPCANON_OP_DoAf, {}}, on_half_0}));
  EXPECT_EQ(dev.minor_errors, minor);
  EXPECT_EQ(dev.fatal_errors, 0);
  EXPECT_EQ(log.count_containing("failed to execute PTP command"), 0u);
  // Must be cleared, because the focus now running is a half press and not a DoAf.
  EXPECT_FALSE(dev.canon.af_by_doaf);
}

// --- downloads --------------------------------------------------------------------------

TEST_F(CanonCaptureTest, InMemoryObjectIsReadInChunksWithPositions) {
  connect_canon();
  struct Case {
    size_t size;
    std::vector<std::vector<uint32_t>> chunks;  // offset, length, position
  } cases[] = {
      {0x280000, {{0, 0x100000, 1}, {0x100000, 0x100000, 2}, {0x200000, 0x80000, 3}}},
      {0x80000, {{0, 0x80000, 1}}},
  };
  uint32_t n = 0;
  for (const Case& c : cases) {
    const std::vector<uint8_t> data = pattern(c.size, ++n);
    const uint32_t handle = cam->add_object("IMG.CR3", data, 0xB108);
    canon.queue(ob_test::canon_transfer_request(handle, 0xB108, uint32_t(c.size)));
    poll();
    const size_t from = cam->trace.size();
    drain();
    std::vector<std::vector<uint32_t>> got;
    // Parameter 0 is the handle and is left out; the other three match the table's columns.
    for (const Op& o : sent_since(from))
      if (o.op == MTPOP_GetPartialObject) got.push_back({o.params[1], o.params[2], o.params[3]});
    EXPECT_EQ(got, c.chunks) << c.size;
    EXPECT_EQ(sent_since(from).back().op, MTPCANON_OP_PCHDDCapacity);
    // Files of earlier rows stay in the folder, so the match is by content and not by count. Each
    // row's own pattern seed keeps the contents distinct.
    bool found = false;
    for (const auto& f : saved_files()) found = found || f == data;
    EXPECT_TRUE(found) << c.size;
  }
}

// The size the transfer request declares decides the read: an object of no
// bytes is read at once and saved empty; one that reads 0xFFFFFFFF (4 GiB or
// more) is refused before any request, and its transfer is cancelled.
TEST_F(CanonCaptureTest, InMemoryObjectsOfNoBytesAndOf4GiB) {
  connect_canon();
  struct Case {
    uint32_t declared;
    size_t held;  // bytes the camera has
    bool saved;
    uint16_t release;
  } cases[] = {
      {0, 0, true, MTPCANON_OP_TransferComplete},
      {0xFFFFFFFFu, 100, false, MTPCANON_OP_CancelTransfer},
  };
  for (const Case& c : cases) {
    const uint32_t handle = cam->add_object("IMG.JPG", pattern(c.held, 4), 0x3801);
    canon.queue(ob_test::canon_transfer_request(handle, 0x3801, c.declared));
    poll();
    // The device is shared by both rows and its counters run on, so each row compares differences.
    const int complete = dev.camera.num_downloads_complete, failed = dev.camera.num_downloads_failed;
    ob_test::LogCapture log;
    const size_t from = cam->trace.size();
    drain();
    bool released = false;
    for (const Op& o : sent_since(from)) {
      // Neither row may ask for a chunk: the empty object has nothing to read, and the oversized
      // one is turned down first. What differs is how the camera is told to let go of the object.
      EXPECT_NE(o.op, MTPOP_GetPartialObject) << c.declared;
      released = released || (o.op == c.release && o.params == std::vector<uint32_t>{handle});
    }
    EXPECT_TRUE(released) << c.declared;
    EXPECT_EQ(dev.camera.num_downloads_complete - complete, c.saved ? 1 : 0) << c.declared;
    EXPECT_EQ(dev.camera.num_downloads_failed - failed, c.saved ? 0 : 1) << c.declared;
    EXPECT_EQ(log.count_containing("object too large to download (4 GiB or more): "), c.saved ? 0u : 1u);
  }
  const auto files = saved_files();
  // One file for two rows: the empty object's. The refused one leaves nothing behind.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(files[0].empty());
}

// A chunk shorter than asked moves the offset by what arrived: the next request
// asks for the rest, and the saved photo has no hole.
TEST_F(CanonCaptureTest, ShortChunkAdvancesByTheBytesReceived) {
  connect_canon();
  const std::vector<uint8_t> data = pattern(0x180000, 77);
  const uint32_t handle = cam->add_object("IMG.JPG", data, 0x3801);
  canon.queue(ob_test::canon_transfer_request(handle, 0x3801, uint32_t(data.size())));
  poll();
  cam->fail(MTPOP_GetPartialObject, PtpFault{PtpFault::ShortData, 0x2001, 1000, 0, 1});
  ob_test::LogCapture log;
  const size_t from = cam->trace.size();
  drain();
  std::vector<std::vector<uint32_t>> got;
  for (const Op& o : sent_since(from))
    if (o.op == MTPOP_GetPartialObject) got.push_back({o.params[1], o.params[2], o.params[3]});
  // The first request asks for 0x100000 bytes and gets 1000, so the second starts at 1000 and
  // again asks for a full chunk. That reaches 1000 + 0x100000, and of 0x180000 bytes 0x80000 -
  // 1000 remain. The position follows the offset reached, not a planned chunk count: the third
  // request is 3 because it ends the object.
  EXPECT_EQ(got, (std::vector<std::vector<uint32_t>>{
                     {0, 0x100000, 1}, {1000, 0x100000, 2}, {1000 + 0x100000, 0x80000 - 1000, 3}}));
  EXPECT_EQ(log.count_containing("PTP buffer fill mismatch: 1000 (expected 1048576)"), 1u);
  const auto files = saved_files();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0], data);
}

TEST_F(CanonCaptureTest, FileDownloadOfAShortChunkKeepsEveryByte) {
  connect_canon();
  const std::vector<uint8_t> data = pattern(0x150000, 5);
  const uint32_t handle = cam->add_object("MVI_0001.MOV", data, MTPFORMAT_Mov);
  dev.storage = CAMERASTORAGE_Both;
  // The object is added directly and not through a transfer request, so this covers the other way
  // into the download queue.
  ASSERT_TRUE(mtpdevice_add_object(dev, handle, false));
  ASSERT_EQ(array_size(dev.pending_downloads), 1u);
  cam->fail(MTPOP_GetPartialObject, PtpFault{PtpFault::ShortData, 0x2001, 4096, 0, 1});
  const size_t from = cam->trace.size();
  drain();
  std::vector<uint32_t> offsets;
  for (const Op& o : sent_since(from))
    if (o.op == MTPOP_GetPartialObject) offsets.push_back(o.params[1]);
  // After 4096 bytes instead of a full chunk, the next request starts at 4096 and the last at 4096
  // + 0x100000 = 1052672, which leaves 323584 of the 1376256 bytes.
  EXPECT_EQ(offsets, (std::vector<uint32_t>{0, 4096, 4096 + 0x100000}));
  const auto files = saved_files();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0], data);
  EXPECT_EQ(dev.camera.num_downloads_complete, 1);
}

TEST_F(CanonCaptureTest, EmptyChunkFailsTheDownload) {
  connect_canon();
  const std::vector<uint8_t> data = pattern(0x1000, 9);
  const uint32_t handle = cam->add_object("IMG.JPG", data, 0x3801);
  canon.queue(ob_test::canon_transfer_request(handle, 0x3801, uint32_t(data.size())));
  poll();
  cam->fail(MTPOP_GetPartialObject, PtpFault{PtpFault::EmptyData, 0x2001, 0, 0, -1});
  drain();
  EXPECT_EQ(dev.camera.num_downloads_failed, 1);
  // No second request: an empty chunk does not move the offset, so trying again would ask for the
  // same bytes without end. The transfer is cancelled so that the camera can let go of the object.
  EXPECT_EQ(cam->count(MTPOP_GetPartialObject), 1u);
  EXPECT_EQ(of(MTPCANON_OP_CancelTransfer).size(), 1u);
}

}  // namespace

namespace {

TEST_F(CanonCaptureTest, DisconnectCancelsARunningAutofocus) {
  canon.doaf_finds_focus = false;
  rebuild();
  connect_canon();
  ASSERT_TRUE(mtpdevice_autofocus(dev, 25));
  // Taken after the autofocus has started, so its DoAf is not mistaken for something the
  // disconnect sent.
  const size_t from = cam->trace.size();
  mtpdevice_disconnect(dev);
  const std::vector<Op> sent = sent_since(from);
  // Guards front() below, which must not be called on an empty vector.
  ASSERT_FALSE(sent.empty());
  // Only the first operation is fixed: the focus has to be cancelled before anything else the
  // disconnect sends.
  EXPECT_EQ(sent.front(), (Op{MTPCANON_OP_AfCancel, {}}));
  EXPECT_FALSE(dev.camera.autofocus.is_pending);
  // The cancelled task is closed as failed and not left without a result.
  EXPECT_EQ(last_task_result(25), 0);
}

}  // namespace

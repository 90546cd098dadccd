// The Sigma fp driver against the Sigma body of the responder, on the fake
// clock: connect and disconnect, captures and AF drives through the slot
// status, the image database step (picture pairs, Buffer mode, non-image
// slots, names already downloaded), chunked picture reads (whole, in many
// chunks, ended early), the stall check, control and still/cine modes.
#include <fstream>
#include <iterator>

#include "sigma_fixture.h"

using namespace sigma_test;

namespace {

// Binary mode keeps the bytes untranslated, and the stream-buffer iterators skip no white space. A
// file that cannot be opened gives an empty vector, so the comparison with the expected bytes
// fails.
std::vector<uint8_t> read_file(const string_t& path) {
  std::ifstream in(string_cstr(path), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SigmaCapture : public SigmaFixture {
 protected:
  // Starts a capture (task 7) and polls until the camera's slot is confirmed.
  void shoot(int polls = 3) {
    ASSERT_TRUE(mtpdevice_capture(dev, "test"_str, 7));
    // Each poll moves the clock 1100 ms, so the default of three takes 3.3 s: inside the 15 s a
    // capture may wait and under the 5 s after which a standstill is an error.
    poll(polls);
  }
  size_t files_in_downloads() {
    size_t n = 0;
    for (uint64_t i = 0; i < array_size(dev.objects_list); ++i)
      if (object(i)->is_saved) ++n;
    return n;
  }
};

// --- connect and disconnect --------------------------------------------------------

TEST_F(SigmaCapture, ConnectTakesControlAndWritesTheSaveDestination) {
  // The tail is the next ImageID to be given out, as in add_slot, so head 1 and tail 2 describe a
  // database that holds ImageID 1. It is set before connect() because the flush happens there.
  state->slots[1] = ob_test::SigmaSlot{5, 2, 0, 1, {}};
  state->head = 1;
  state->tail = 2;
  connect();
  EXPECT_EQ(dev.protocol, MTPPROTOCOL_SigmaFP);
  EXPECT_EQ(dev.download_chunk, 0x400000u);
  EXPECT_EQ(dev.sigma.app_control, 1);
  // The database left from before is flushed; the computer takes control.
  EXPECT_EQ(state->cleared, std::vector<uint8_t>({1}));
  EXPECT_EQ(state->permissions, std::vector<uint32_t>({0}));
  const auto writes = calls(MTPSIGMA_OP_SetCamDataGrp3);
  ASSERT_EQ(writes.size(), 1u);
  // A group record is a count, two presence masks, the values of the fields present and a
  // checksum. The count 3 covers both masks and one value; bit 7 of the second mask is block 1,
  // field 7; the checksum is the low byte of the sum before it: 3 + 0 + 0x80 + 2 = 0x85.
  EXPECT_EQ(writes[0].data, std::vector<uint8_t>({3, 0x00, 0x80, 2, 0x85}));
  EXPECT_EQ(state->groups[3][1][7], 2u);
  EXPECT_TRUE(dev.camera.capture.is_supported);
  EXPECT_EQ(state->bad_checksums, 0);
}

TEST_F(SigmaCapture, RefusedConfigApiIsRetriedAfterCloseApplication) {
  state->config_api_failures = 1;
  state->close_response = MTPRESPONSE_SessionNotOpen;
  ob_test::LogCapture log;
  connect();
  EXPECT_EQ(cam->count(MTPSIGMA_OP_ConfigAPI), 2u);
  EXPECT_EQ(cam->count(MTPSIGMA_OP_CloseApplication), 1u);
  // The Session_Not_Open answer to CloseApplication is expected: not counted,
  // not logged.
  EXPECT_EQ(log.count_containing("CloseApplication - "), 0u);
  EXPECT_EQ(dev.minor_errors, 1);  // the refused ConfigAPI only
  EXPECT_EQ(dev.fatal_errors, 0);
  EXPECT_EQ(log.count_containing("Sigma: entered camera control mode"), 1u);
}

TEST_F(SigmaCapture, CineModeAsksForStillOnceAndWarnsWhenItStays) {
  // Mode 2 is CINE and 1 is STILL. The lock keeps the responder in 2 after the request, so the
  // driver has to connect without capture support.
  state->movie_mode = 2;
  state->cine_locked = true;
  ob_test::LogCapture log;
  connect();
  EXPECT_EQ(cam->count(MTPSIGMA_OP_SetCamDataGroupMovie), 1u);
  EXPECT_EQ(log.count_containing("Sigma camera stays in CINE mode"), 1u);
  EXPECT_FALSE(dev.camera.capture.is_supported);
}


TEST_F(SigmaCapture, CineModeLeftByTheCameraEndsWithStill) {
  state->movie_mode = 2;
  connect();
  EXPECT_EQ(state->movie_mode, 1);
  EXPECT_EQ(dev.sigma.movie_mode, 1);
  EXPECT_TRUE(dev.camera.capture.is_supported);
}

TEST_F(SigmaCapture, DisconnectFlushesAndLeavesRemoteControl) {
  connect();
  // Added after connect(), which flushes what it finds, and with no poll before the disconnect, so
  // the picture is still in its slot when the session ends.
  add_slot(5, {file("SDIM9000.JPG", 100)});
  dev.sigma.hold_on_camera = 1;
  ob_test::LogCapture log;
  mtpdevice_disconnect(dev);
  EXPECT_EQ(log.count_containing("Sigma: Storage is Buffer, discarding the images held on the camera"), 1u);
  EXPECT_TRUE(state->slots.empty());
  EXPECT_EQ(cam->count(MTPSIGMA_OP_CloseApplication), 1u);
}

// --- capture and download ----------------------------------------------------------

TEST_F(SigmaCapture, JpegCaptureIsDownloadedAndItsSlotCleared) {
  connect();
  shoot();
  bool result = false;
  ASSERT_TRUE(task_result(7, &result));
  EXPECT_TRUE(result);
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  // Copied before the download, since the clear that follows it can take the slot's data out of
  // the responder.
  const std::vector<uint8_t> want = state->slots[1].files[0].data;
  const auto snaps = calls(MTPSIGMA_OP_SnapCommand);
  ASSERT_EQ(snaps.size(), 1u);
  // Framed like a group record without the masks: count 2, two command bytes and the sum 2 + 2 + 1
  // = 5. The first command byte is 2 for a picture and 3 for an autofocus drive.
  EXPECT_EQ(snaps[0].data, std::vector<uint8_t>({2, 2, 1, 5}));
  EXPECT_TRUE(state->cleared.empty());
  download_all();
  mtpobject_t* o = object(0);
  ASSERT_TRUE(o->is_saved);
  EXPECT_EQ(read_file(o->photo.filename), want);
  EXPECT_EQ(state->cleared, std::vector<uint8_t>({1}));
  EXPECT_EQ(dev.sigma.capture_state, 0u);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
}

TEST_F(SigmaCapture, DngJpegPairGivesTwoObjectsAndClearsTheSlotAfterTheSecond) {
  state->capture_types = {"DNG", "JPG"};
  connect();
  shoot();
  ASSERT_EQ(array_size(dev.objects_list), 2u);
  EXPECT_EQ(str(object(0)->objectinfo.filename), "SDIM0001.DNG");
  EXPECT_EQ(object(0)->objectinfo.format, 0x3802);
  EXPECT_EQ(str(object(1)->objectinfo.filename), "SDIM0001.JPG");
  EXPECT_EQ(object(1)->objectinfo.format, 0x3801);
  const std::vector<uint8_t> dng = state->slots[1].files[0].data;
  const std::vector<uint8_t> jpg = state->slots[1].files[1].data;
  // One step is enough for a whole file here, so the check between the two steps sees the DNG
  // finished while its slot still holds the JPG.
  mtpdevice_download_step(dev);
  EXPECT_TRUE(state->cleared.empty());  // the JPG is still to come
  mtpdevice_download_step(dev);
  EXPECT_EQ(state->cleared, std::vector<uint8_t>({1}));
  EXPECT_EQ(read_file(object(0)->photo.filename), dng);
  EXPECT_EQ(read_file(object(1)->photo.filename), jpg);
  // Later polls offer nothing again.
  poll(3);
  EXPECT_EQ(array_size(dev.objects_list), 2u);
}

TEST_F(SigmaCapture, OnlyTheFirstPictureOfTheListIsTaken) {
  connect();
  add_slot(5, {file("SDIM0100.JPG", 300)});
  add_slot(5, {file("SDIM0101.JPG", 300)});
  poll();
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  EXPECT_EQ(str(object(0)->objectinfo.filename), "SDIM0100.JPG");
  download_all();
  poll();
  ASSERT_EQ(array_size(dev.objects_list), 2u);
  EXPECT_EQ(str(object(1)->objectinfo.filename), "SDIM0101.JPG");
}

TEST_F(SigmaCapture, PictureReadInManyChunksIsWhole) {
  // 6500 bytes at 1000 a reply make seven reads: six full ones and a last one of 500.
  state->chunk_limit = 1000;
  state->capture_bytes = 6500;
  connect();
  shoot();
  const std::vector<uint8_t> want = state->slots[1].files[0].data;
  download_all();
  ASSERT_TRUE(object(0)->is_saved);
  EXPECT_EQ(read_file(object(0)->photo.filename), want);
  const auto reads = calls(MTPSIGMA_OP_GetBigPartialPictFile);
  ASSERT_EQ(reads.size(), 7u);
  for (size_t i = 0; i < reads.size(); ++i) {
    // params[1] is the offset. It has to grow by the bytes received, 0, 1000, 2000 up to 6000, and
    // not by the 0x400000 asked for in params[2], or the file would have gaps.
    EXPECT_EQ(reads[i].params[1], uint32_t(1000 * i));
    EXPECT_EQ(reads[i].params[2], 0x400000u);
  }
}

// A read that ends before the file's size is a failed download: nothing is
// saved as complete and the slot keeps the original on the camera.
TEST_F(SigmaCapture, ReadEndingEarlyFailsAndKeepsTheSlot) {
  // With 6000 bytes in replies of up to 1500, a cut at 2500 falls inside the second reply, 3000
  // falls on the boundary after it, and 0 ends the read before the first byte.
  struct Case {
    const char* name;
    int64_t cut_at;
    bool zero_at_cut;
  } cases[] = {
      {"more cleared early", 2500, false},
      {"empty reply with more set", 3000, true},
      {"empty first reply", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a session of its own. The state is replaced between TearDown and SetUp so
    // that the new responder is built on it and not on the slots of the case before.
    TearDown();
    state = std::make_shared<ob_test::SigmaState>();
    SetUp();
    state->capture_bytes = 6000;
    state->chunk_limit = 1500;
    state->cut_at = c.cut_at;
    state->zero_at_cut = c.zero_at_cut;
    connect();
    shoot();
    ASSERT_EQ(array_size(dev.objects_list), 1u);
    download_all();
    EXPECT_FALSE(object(0)->is_saved);
    EXPECT_EQ(dev.camera.num_downloads_failed, 1);
    EXPECT_TRUE(state->cleared.empty());
    EXPECT_EQ(state->slots.count(1), 1u);
    // The slot stays with the camera; it is not offered a second time.
    poll(2);
    EXPECT_EQ(array_size(dev.objects_list), 1u);
    EXPECT_TRUE(state->cleared.empty());
  }
}

TEST_F(SigmaCapture, BufferModeCompletesAtOnceAndHoldsThePicture) {
  connect();
  // The choice lives in the driver as hold_on_camera: pictures stay in their slots, and a capture
  // is complete once its slot is confirmed, with no download to wait for.
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "Buffer"_str));
  EXPECT_EQ(dev.sigma.hold_on_camera, 1);
  ob_test::LogCapture log;
  shoot(2);
  bool result = false;
  ASSERT_TRUE(task_result(7, &result));
  EXPECT_TRUE(result);
  EXPECT_EQ(array_size(dev.objects_list), 0u);
  poll(4);
  EXPECT_EQ(array_size(dev.objects_list), 0u);
  EXPECT_TRUE(state->cleared.empty());
  // Six polls, two in shoot and four after it, see the same head, tail and status and log them
  // once.
  EXPECT_EQ(log.count_containing("Sigma holding: image DB head=1 tail=2, head status 0x0005"), 1u);
  // A second picture changes the state: one more line.
  add_slot(5, {file("SDIM0300.JPG", 100)});
  poll(3);
  EXPECT_EQ(log.count_containing("Sigma holding:"), 2u);
  // Identify and reshoot would lose files that stay on the camera.
  mtpdevice_clear_changes(dev);
  EXPECT_FALSE(mtpdevice_capture_discard(dev, 8));
  // Back to Disk: the held pictures are downloaded.
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_Storage, "Disk"_str));
  poll();
  EXPECT_EQ(array_size(dev.objects_list), 1u);
}

TEST_F(SigmaCapture, FinishedSlotWithoutPictureIsClearedUnlessItIsTheRunningCapture) {
  connect();
  const uint8_t stray = add_slot(0x8001);
  poll();
  EXPECT_EQ(state->cleared, std::vector<uint8_t>({stray}));

  // The capture's own slot: the capture step sees it busy, the database step
  // sees 0x8001 in the same poll and leaves it to the capture.
  state->capture_status = 0x8001;
  state->capture_reads = 1;
  state->cleared.clear();
  ASSERT_TRUE(mtpdevice_capture(dev, "test"_str, 9));
  poll();
  EXPECT_TRUE(state->cleared.empty());
  EXPECT_TRUE(dev.camera.capture.is_pending);
  // The next poll confirms the capture; the slot goes and the capture ends.
  poll();
  EXPECT_EQ(state->cleared.size(), 1u);
  bool result = false;
  ASSERT_TRUE(task_result(9, &result));
  EXPECT_TRUE(result);
  EXPECT_FALSE(dev.camera.capture.is_pending);
}

TEST_F(SigmaCapture, FailedCaptureStatusClearsTheSlotAndFails) {
  struct Case {
    uint16_t status;
    const char* line;
  } cases[] = {{0x6001, "Sigma capture failed: no focus"}, {0x6004, "Sigma capture failed: status 0x6004"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TearDown();
    state = std::make_shared<ob_test::SigmaState>();
    SetUp();
    state->capture_status = c.status;
    connect();
    ob_test::LogCapture log;
    shoot(2);
    // Starts as true, so the false expected below has to come from the finished task.
    bool result = true;
    ASSERT_TRUE(task_result(7, &result));
    EXPECT_FALSE(result);
    EXPECT_EQ(log.count_containing(c.line), 1u);
    EXPECT_EQ(state->cleared, std::vector<uint8_t>({1}));
  }
}

TEST_F(SigmaCapture, CaptureWithoutConfirmationTimesOutAfter15Seconds) {
  state->capture_reads = 1000;
  connect();
  ASSERT_TRUE(mtpdevice_capture(dev, "test"_str, 7));
  // Twelve steps of 1 s stay under the limit of 15 s; the jump of 4 s after the loop brings the
  // total to 16 s.
  for (int i = 0; i < 12; ++i) {
    clock->advance_ms(1000);
    mtpdevice_update(dev);
  }
  bool result = false;
  EXPECT_FALSE(task_result(7, &result));
  clock->advance_ms(4000);
  mtpdevice_update(dev);
  ASSERT_TRUE(task_result(7, &result));
  EXPECT_FALSE(result);
}

TEST_F(SigmaCapture, NameInTheRecentRingIsNotOfferedAgain) {
  connect();
  shoot();
  download_all();
  ASSERT_EQ(array_size(dev.objects_list), 1u);
  state->cleared.clear();
  // The camera reports the downloaded picture once more.
  const uint8_t again = add_slot(0x8003, {file("SDIM0001.JPG", 6000)});
  ob_test::LogCapture log;
  poll();
  // The repeat comes under a new ImageID, so its name is what marks it as downloaded. Its slot is
  // cleared without a second object; left alone, it would still be in the database at the next
  // poll.
  EXPECT_EQ(array_size(dev.objects_list), 1u);
  EXPECT_EQ(state->cleared, std::vector<uint8_t>({again}));
  EXPECT_EQ(log.count_containing("Sigma clearing downloaded ImageID"), 1u);
}

TEST_F(SigmaCapture, CapturesAreRefusedInCameraControlMode) {
  connect();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ControlMode, "Camera"_str));
  EXPECT_EQ(state->permissions.back(), 1u);
  EXPECT_FALSE(dev.camera.capture.is_supported);
  EXPECT_FALSE(mtpdevice_capture(dev, "test"_str, 7));
  EXPECT_EQ(cam->count(MTPSIGMA_OP_SnapCommand), 0u);
}

TEST_F(SigmaCapture, AutofocusDriveCompletesOnItsSlotAndClearsIt) {
  connect();
  ASSERT_TRUE(dev.camera.autofocus.is_supported);
  ASSERT_TRUE(mtpdevice_autofocus(dev, 11));
  const auto snaps = calls(MTPSIGMA_OP_SnapCommand);
  ASSERT_EQ(snaps.size(), 1u);
  // 3 in place of the picture's 2 asks for autofocus, with the sum 2 + 3 + 1 = 6. The drive gets a
  // slot as a capture does, but one without files.
  EXPECT_EQ(snaps[0].data, std::vector<uint8_t>({2, 3, 1, 6}));
  poll(2);
  bool result = false;
  ASSERT_TRUE(task_result(11, &result));
  EXPECT_TRUE(result);
  EXPECT_EQ(state->cleared, std::vector<uint8_t>({1}));
  // A drive can move the lens, so the stored position is dropped: 0 makes the next focus step read
  // it from the camera.
  EXPECT_EQ(dev.sigma.focus_position, 0);
}

// --- stalls --------------------------------------------------------------------------------

TEST_F(SigmaCapture, FiveSecondStallGivesErrorAndProgressClearsIt) {
  connect();
  ob_test::SigmaSlot stuck;
  stuck.status = 5;
  // Keeps the slot busy for the whole test. The stall needs this together with camera status 3 and
  // no free frame buffer; the next test leaves buffers free and gets no error.
  stuck.reads_left = 100000;
  state->slots[1] = stuck;
  state->tail = 2;
  state->camera_status = 3;
  state->groups[1][1][0] = 0;  // no free frame buffer
  ob_test::LogCapture log;
  // 3.3 s is still under the limit of 5 s; the four polls after it bring the time to 7.7 s.
  poll(3);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
  poll(4);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Error);
  EXPECT_EQ(log.count_containing("Sigma camera has stopped making images"), 1u);
  poll(2);
  EXPECT_EQ(log.count_containing("Sigma camera has stopped making images"), 1u);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Error);
  // The camera moves on.
  state->camera_status = 0;
  // The slot is as stuck as before and no buffer is free: the change of the camera status is
  // enough to count as progress.
  poll();
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
  EXPECT_EQ(log.count_containing("Sigma camera is making images again"), 1u);
}

TEST_F(SigmaCapture, BusyCameraWithFreeFrameBuffersIsNoStall) {
  connect();
  ob_test::SigmaSlot stuck;
  stuck.status = 5;
  stuck.reads_left = 100000;
  state->slots[1] = stuck;
  state->tail = 2;
  state->camera_status = 3;
  // 11 s is more than twice the stall limit. Group 1, block 1, field 0 keeps the responder's
  // default here, and that difference from the test above keeps the status at Ready.
  poll(10);
  EXPECT_EQ(dev.camera.status, CAMERASTATUS_Ready);
}

TEST_F(SigmaCapture, StagedImageIdThatWasClearedIsALostFrameWarnedOncePerFiveSeconds) {
  connect();
  ob_test::SigmaSlot busy;
  busy.status = 5;
  busy.reads_left = 100000;
  state->slots[1] = busy;
  ob_test::SigmaSlot lost;  // cleared (status 0) but still staged for a destination
  lost.status = 0;
  lost.destination = 2;
  state->slots[2] = lost;
  state->tail = 3;
  state->staged = {1, 2};
  ob_test::LogCapture log;
  poll();
  EXPECT_EQ(log.count_containing("Sigma ImageID 2 is cleared but staged for destination 0x02"), 1u);
  // The first warning comes in poll 1. Poll 4 is 3.3 s after it and stays quiet; poll 6 is 5.5 s
  // after it, so the count goes to 2.
  poll(3);
  EXPECT_EQ(log.count_containing("the camera has lost a frame"), 1u);
  poll(2);
  EXPECT_EQ(log.count_containing("the camera has lost a frame"), 2u);
}

// --- battery, clock, live view, focus ---------------------------------------------------------

TEST_F(SigmaCapture, BatteryStatesMapToLevelAndSource) {
  // Level -1 with source 2 is the answer for the states without a known level, here 9, 12 and 0.
  // Source 0 goes with state 8.
  struct Case {
    uint8_t state;
    int32_t level;
    uint8_t source;
  } cases[] = {{1, 100, 1}, {2, 66, 1}, {3, 33, 1}, {4, 15, 1}, {5, 0, 1}, {6, 5, 1}, {7, 0, 1},
               {8, 100, 0}, {10, 80, 1}, {11, 60, 1}, {9, -1, 2}, {12, -1, 2}, {0, -1, 2}};
  for (const Case& c : cases) {
    int32_t level = 0;
    uint8_t source = 0;
    mtpsigma_battery_level(c.state, &level, &source);
    EXPECT_EQ(level, c.level) << int(c.state);
    EXPECT_EQ(source, c.source) << int(c.state);
  }
  connect();
  state->groups[1][1][4] = 8;
  mtpsigma_refresh_battery(dev);
  EXPECT_EQ(dev.camera.power_source, 0);
  EXPECT_EQ(dev.camera.battery_level, 100);
  // State 9 maps to level -1, and the refresh has to keep the 100 from before instead of passing
  // the -1 on.
  state->groups[1][1][4] = 9;  // unknown: nothing reported
  mtpsigma_refresh_battery(dev);
  EXPECT_EQ(dev.camera.battery_level, 100);
}

TEST_F(SigmaCapture, ClockRecord) {
  datetime_t dt;
  datetime_init(dt);
  dt.year = 2026;
  dt.month = 3;
  dt.day = 4;
  dt.hour = 5;
  dt.minute = 6;
  dt.second = 7;
  uint8_t out[8];
  ASSERT_EQ(mtpsigma_build_clock(out, dt), 8u);
  // Count 6, then second, minute, hour, day, month and the year less 2000; the checksum is 6 + 7 +
  // 6 + 5 + 4 + 3 + 26 = 57.
  EXPECT_EQ(std::vector<uint8_t>(out, out + 8), std::vector<uint8_t>({6, 7, 6, 5, 4, 3, 26, 57}));
}

TEST_F(SigmaCapture, LiveViewInCameraModeBorrowsControlForTheWrite) {
  connect();
  ASSERT_TRUE(mtpdevice_set_camera_property(dev, CAMERAPROPERTYTYPE_ControlMode, "Camera"_str));
  state->permissions.clear();
  ASSERT_TRUE(mtpsigma_enable_liveview(dev, true));
  // The write needs control for a moment: 0 takes it and 1 gives it back. Without the second call
  // the computer would keep control while the property says Camera.
  EXPECT_EQ(state->permissions, std::vector<uint32_t>({0, 1}));
  EXPECT_EQ(state->groups[2][0][1], 2u);
  EXPECT_TRUE(dev.camera.liveview.is_enabled);
  // A frame: u32 n, four bytes, kind 2, then n - 6 bytes of JPEG.
  state->view_frame = {10, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0xFF, 0xD8, 0xFF, 0xD9};
  // n is 10 and the buffer has 14 bytes, so n does not count its own four. The picture starts at
  // offset 10 and has 10 - 6 = 4 bytes, here the JPEG start and end markers.
  mtpsigma_liveview_download(dev);
  ASSERT_EQ(buffer_num_bytes(dev.camera.liveview_image), 4u);
}

TEST_F(SigmaCapture, FocusDriveStepsAndClamps) {
  connect();
  state->focus_position = 500;
  // Near steps raise the position and Far steps lower it: 500 goes up by 26, while the Far3 step
  // below would pass the lower limit and stops at 100.
  ASSERT_TRUE(mtpsigma_liveview_focus(dev, CAMERAFOCUSSTEP_Near2));
  EXPECT_EQ(state->focus_position, 526);  // 1000 / 40 + 1
  dev.sigma.focus_position = 0;           // forgotten: read from the camera
  state->focus_position = 150;
  ASSERT_TRUE(mtpsigma_liveview_focus(dev, CAMERAFOCUSSTEP_Far3));
  EXPECT_EQ(state->focus_position, 100);  // clamped
  // Without the range there are no limits to clamp to, so the step is refused.
  state->focus_range = false;
  EXPECT_FALSE(mtpsigma_liveview_focus(dev, CAMERAFOCUSSTEP_Near1));
}

}  // namespace

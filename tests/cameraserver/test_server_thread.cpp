// The camera thread end to end: the camera server on its own thread with eight
// simulated cameras, driven by whole request messages from a grid node on the
// test's thread, which also records every reply and event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "ob_test/log_capture.h"
#include "server_harness.h"

namespace server_test {
namespace {

constexpr int kCameras = 8;

std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ServerThread : public ServerHarness {};

TEST_F(ServerThread, DetectedCamerasArePublishedReady) {
  start(kCameras);
  connect_all(kCameras);
  const std::set<std::string> ready = cameras_with_status("Ready");
  ASSERT_EQ(ready.size(), size_t(kCameras));
  for (int i = 0; i < kCameras; ++i) {
    const std::string serial = "TEST_" + std::to_string(i % 6) + "_" + std::to_string(i) + "_linux";
    bool found = false;
    for (const std::string& key : ready) found = found || key.find(serial) != std::string::npos;
    EXPECT_TRUE(found) << serial;
  }
}

TEST_F(ServerThread, ShootSavesEveryCamerasPhotoAndAnswersOnce) {
  start(kCameras);
  connect_all(kCameras);
  ASSERT_EQ(request(GRIDMSG_Shoot, all_cameras()), 1);
  ASSERT_TRUE(wait_for([&] { return saved_photos().size() == size_t(kCameras); })) << saved_photos().size();
  // Each photo is published when created and again when saved.
  EXPECT_GE(count_events(GRIDMSG_PhotoUpdated), size_t(2 * kCameras));
  std::set<std::string> cameras;
  for (const auto& [key, name] : saved_photos()) {
    // The record names the saved file by its path.
    const std::vector<uint8_t> bytes = read_file(name[0] == '/' ? name : download_folder() + "/" + name);
    bool same = false;
    for (const std::vector<uint8_t>& src : sources) same = same || src == bytes;
    EXPECT_TRUE(same) << name << " " << bytes.size();
  }
  for (const SeenEvent& e : events) {
    if (e.id == GRIDMSG_PhotoUpdated && !e.filename.empty()) cameras.insert(e.camera_key);
  }
  EXPECT_EQ(cameras.size(), size_t(kCameras));
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(download_folder())) files += entry.is_regular_file();
  EXPECT_EQ(files, size_t(kCameras));
}

TEST_F(ServerThread, OneBusyCameraMakesTheRequestFail) {
  start(kCameras);
  connect_all(kCameras);
  const std::string first = *cameras_with_status("Ready").begin();
  // The second capture reaches the first camera while it is still taking
  // its photo: that camera refuses, the seven others shoot.
  uint32_t one = 0;
  uint32_t all = 0;
  ASSERT_TRUE(send(GRIDMSG_Shoot, one_camera(first), one));
  ASSERT_TRUE(send(GRIDMSG_Shoot, all_cameras(), all));
  ASSERT_TRUE(wait_for([&] { return !replies_to(one).empty() && !replies_to(all).empty(); }));
  ASSERT_TRUE(wait_for([&] { return saved_photos().size() == size_t(kCameras); }));
  msg_dispatch(20, TIMEUNIT_Milliseconds);
  ASSERT_EQ(replies_to(one).size(), 1u);
  ASSERT_EQ(replies_to(all).size(), 1u);
  EXPECT_FALSE(replies_to(one)[0].nack);
  EXPECT_TRUE(replies_to(all)[0].nack);
}

TEST_F(ServerThread, ReleasedLatchFiresEveryCamera) {
  start(kCameras);
  connect_all(kCameras);
  ASSERT_EQ(request(GRIDMSG_EngageLatch, with(all_cameras(), [](msgbuilder_t& b) {
                      return msgbuilder_add_s32(b, MSGPARAM_CameraLatchIndex, 3);
                    })),
            1);
  ob_test::LogCapture log;
  ASSERT_EQ(request(GRIDMSG_ReleaseLatch,
                    [](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraLatchIndex, 3); }),
            1);
  ASSERT_TRUE(wait_for([&] { return saved_photos().size() == size_t(kCameras); })) << saved_photos().size();
  EXPECT_EQ(log.count_containing("latch released at"), size_t(kCameras));
}

TEST_F(ServerThread, TriggerReleasesEachCameraOnItsOwnLatch) {
  start(kCameras);
  connect_all(kCameras);
  // Trigger indexes 0..7, one per camera, in the cameras' metadata rows.
  {
    ob::SchemaContext schema(true);
    ob::DbTransaction tr = schema.beginTransaction();
    int32_t index = 0;
    for (const std::string& key : cameras_with_status("Ready")) {
      String k(key.c_str());
      ob::CameraMetadataRecord meta = schema.findCameraMetadataByCameraUuid(k);
      ASSERT_TRUE(meta.id.isValid()) << key;
      meta.trigger_index = index++;
      ASSERT_TRUE(schema.updateCameraMetadata(tr, meta).isValid());
    }
    ASSERT_TRUE(tr.commit());
  }
  ob_test::LogCapture log;
  ASSERT_EQ(request(GRIDMSG_EngageTrigger, all_cameras()), 1);
  for (int i = 0; i < kCameras; ++i) {
    EXPECT_EQ(log.count("engaging trigger latch: " + std::to_string(i)), 1u) << i;
  }
  ASSERT_EQ(request(GRIDMSG_ReleaseTrigger,
                    [](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraTriggerInterval, 50); }),
            1);
  ASSERT_TRUE(wait_for([&] { return saved_photos().size() == size_t(kCameras); })) << saved_photos().size();
  // Every camera released once, each on its own latch. The gaps (about 50 ms
  // each) are only shown: how long a thread takes to wake is not a property
  // of this code.
  std::vector<long long> released;
  for (const std::string& m : log.messages()) {
    long long us = 0;
    if (std::sscanf(m.c_str(), "latch released at %lld us", &us) == 1) released.push_back(us);
  }
  ASSERT_EQ(released.size(), size_t(kCameras));
  std::sort(released.begin(), released.end());
  std::string gaps;
  for (size_t i = 1; i < released.size(); ++i) gaps += std::to_string((released[i] - released[i - 1]) / 1000) + " ";
  std::printf("release gaps (ms): %sspread %lld ms\n", gaps.c_str(), (released.back() - released.front()) / 1000);
  RecordProperty("release_spread_ms", std::to_string((released.back() - released.front()) / 1000));
}

Params latch(int32_t index) {
  return [index](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraLatchIndex, index); };
}

// The cameras that published a CameraUpdated after event number `from`: the
// server publishes a camera only while it is on the camera thread.
std::set<std::string> published_since(const std::vector<SeenEvent>& events, size_t from) {
  std::set<std::string> out;
  for (size_t i = from; i < events.size(); ++i) {
    if (events[i].id == GRIDMSG_CameraUpdated) out.insert(events[i].camera_key);
  }
  return out;
}

// Cancelling a latch ends every capture waiting on it (the transport answers
// 0x0001 and sends nothing); every camera comes back to the camera thread.
TEST_F(ServerThread, CancelledLatchBringsEveryCameraBack) {
  start(kCameras);
  connect_all(kCameras);
  ob_test::LogCapture log;
  for (int32_t index : {5, 6}) {
    ASSERT_EQ(request(GRIDMSG_EngageLatch, with(all_cameras(), latch(index))), 1);
    EXPECT_EQ(log.count("engaging trigger latch: " + std::to_string(index)), 1u);
    // Every camera is pinned to a latch thread until it answers.
    EXPECT_EQ(ob::TransportContext(false).numPinned(), uint32_t(kCameras)) << index;
    const size_t mark = events.size();
    ASSERT_EQ(request(GRIDMSG_CancelLatch, latch(index)), 1);
    ASSERT_TRUE(wait_for([&] { return published_since(events, mark).size() == size_t(kCameras); }))
        << published_since(events, mark).size();
    EXPECT_EQ(ob::TransportContext(false).numPinned(), 0u) << index;
    EXPECT_EQ(cameras_with_status("Ready").size(), size_t(kCameras));
  }
  EXPECT_EQ(log.count_containing("latch released at"), 0u);
}

// A camera lent to a latch thread comes back only with a release or cancel,
// which only a later request brings: what must touch its session or its
// photo records used to wait for it, and with the API serving one request at
// a time nothing could end the wait. Such a request now fails at once naming
// the latch; once the camera is back the same request is carried out.
TEST_F(ServerThread, DisconnectOfAnEngagedCameraFailsNamingTheLatchUntilItIsBack) {
  start(kCameras);
  connect_all(kCameras);
  const std::string camera = *cameras_with_status("Ready").begin();
  ASSERT_EQ(request(GRIDMSG_EngageLatch, with(one_camera(camera), latch(8))), 1);
  uint32_t seq = 0;
  ASSERT_TRUE(send(GRIDMSG_Disconnect, one_camera(camera), seq));
  ASSERT_TRUE(wait_for([&] { return !replies_to(seq).empty(); }));
  EXPECT_TRUE(replies_to(seq)[0].nack);
  EXPECT_EQ(replies_to(seq)[0].error,
            "camera engaged on trigger latch 8 (release or cancel the latch first): " + camera);
  const size_t mark = events.size();
  ASSERT_EQ(request(GRIDMSG_CancelLatch, latch(8)), 1);
  ASSERT_TRUE(wait_for([&] { return published_since(events, mark).count(camera) == 1; }));
  EXPECT_EQ(last_status()[camera], "Ready") << "the engagement did nothing to the camera";
  ASSERT_EQ(request(GRIDMSG_Disconnect, one_camera(camera)), 1);
  ASSERT_TRUE(wait_for([&] { return last_status()[camera] == "Disconnected"; })) << last_status()[camera];
  EXPECT_EQ(cameras_with_status("Ready").size(), size_t(kCameras - 1));
}

TEST_F(ServerThread, PhotoRequestsForAnEngagedCameraFailNamingTheLatchUntilItIsBack) {
  start(kCameras);
  connect_all(kCameras);
  const std::string camera = *cameras_with_status("Ready").begin();
  ASSERT_EQ(request(GRIDMSG_Shoot, one_camera(camera)), 1);
  ASSERT_TRUE(wait_for([&] { return saved_photos().size() == 1; }));
  const std::string photo = saved_photos().begin()->first;
  ASSERT_EQ(request(GRIDMSG_EngageLatch, with(one_camera(camera), latch(9))), 1);
  const Params renamed = with(one_photo(photo), [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_PhotoComputedName, "renamed");
  });
  uint32_t download = 0;
  uint32_t rename = 0;
  ASSERT_TRUE(send(GRIDMSG_Download, one_photo(photo), download));
  ASSERT_TRUE(send(GRIDMSG_RenamePhoto, renamed, rename));
  ASSERT_TRUE(wait_for([&] { return !replies_to(download).empty() && !replies_to(rename).empty(); }));
  const std::string engaged = "camera engaged on trigger latch 9 (release or cancel the latch first): " + camera;
  EXPECT_TRUE(replies_to(download)[0].nack);
  EXPECT_EQ(replies_to(download)[0].error, engaged);
  EXPECT_TRUE(replies_to(rename)[0].nack);
  EXPECT_EQ(replies_to(rename)[0].error, engaged);
  const size_t mark = events.size();
  ASSERT_EQ(request(GRIDMSG_CancelLatch, latch(9)), 1);
  ASSERT_TRUE(wait_for([&] { return published_since(events, mark).count(camera) == 1; }));
  EXPECT_EQ(request(GRIDMSG_Download, one_photo(photo)), 1);
  EXPECT_EQ(request(GRIDMSG_RenamePhoto, renamed), 1);
}

void set_trigger_indexes(const std::vector<std::pair<std::string, int32_t>>& indexes) {
  ob::SchemaContext schema(true);
  ob::DbTransaction tr = schema.beginTransaction();
  for (const auto& [key, index] : indexes) {
    String k(key.c_str());
    ob::CameraMetadataRecord meta = schema.findCameraMetadataByCameraUuid(k);
    ASSERT_TRUE(meta.id.isValid()) << key;
    meta.trigger_index = index;
    ASSERT_TRUE(schema.updateCameraMetadata(tr, meta).isValid());
  }
  ASSERT_TRUE(tr.commit());
}

// A timed release schedules its latches; until each fires its cameras are
// engaged (a Disconnect fails naming the latch) and a cancel takes them off.
// Releases and cancels answer true for any latch index, and say in the log
// when no camera here was waiting.
TEST_F(ServerThread, ACancelTakesTheCamerasATimedReleaseScheduledOff) {
  start(4);
  connect_all(4);
  const std::set<std::string> ready = cameras_with_status("Ready");
  ASSERT_EQ(ready.size(), 4u);
  const std::vector<std::string> keys(ready.begin(), ready.end());
  set_trigger_indexes({{keys[0], 0}, {keys[1], 1}, {keys[2], 2}, {keys[3], 99}});
  ob_test::LogCapture log;
  ASSERT_EQ(request(GRIDMSG_EngageTrigger, all_cameras()), 1);
  ASSERT_EQ(request(GRIDMSG_ReleaseTrigger,
                    [](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraTriggerInterval, 10000); }),
            1);
  // Latch 0 goes at once; latch 99 is due in 990 s.
  ASSERT_TRUE(wait_for([&] { return saved_photos().size() == 1; }));
  uint32_t seq = 0;
  ASSERT_TRUE(send(GRIDMSG_Disconnect, one_camera(keys[3]), seq));
  ASSERT_TRUE(wait_for([&] { return !replies_to(seq).empty(); }));
  EXPECT_TRUE(replies_to(seq)[0].nack);
  EXPECT_EQ(replies_to(seq)[0].error,
            "camera engaged on trigger latch 99 (release or cancel the latch first): " + keys[3]);
  const size_t mark = events.size();
  ASSERT_EQ(request(GRIDMSG_CancelTrigger, nullptr), 1);
  EXPECT_EQ(log.count_containing("no camera was waiting"), 0u);
  ASSERT_TRUE(wait_for([&] {
    const std::set<std::string> back = published_since(events, mark);
    return back.count(keys[1]) == 1 && back.count(keys[2]) == 1 && back.count(keys[3]) == 1;
  }));
  EXPECT_EQ(request(GRIDMSG_Disconnect, one_camera(keys[3])), 1);
  EXPECT_EQ(log.count_containing("latch released at"), 1u);
  // Nothing waits now: each request is still carried out, with its Warning.
  const struct {
    uint16_t id;
    int32_t latch;  // -1: the request has none
    const char* warning;
  } none_waiting[] = {
      {GRIDMSG_ReleaseLatch, 3, "releasing trigger latch 3: no camera was waiting"},
      {GRIDMSG_CancelLatch, 99, "cancelling trigger latch 99: no camera was waiting"},
      {GRIDMSG_CancelTrigger, -1, "cancelling trigger latches: no camera was waiting"},
      {GRIDMSG_ReleaseTrigger, -1, "releasing trigger latches: no camera was waiting"},
  };
  for (const auto& c : none_waiting) {
    SCOPED_TRACE(c.warning);
    Params params = nullptr;
    if (c.id == GRIDMSG_ReleaseTrigger)
      params = [](msgbuilder_t& b) { return msgbuilder_add_s32(b, MSGPARAM_CameraTriggerInterval, 0); };
    else if (c.latch >= 0)
      params = latch(c.latch);
    ob_test::LogCapture each;
    EXPECT_EQ(request(c.id, params), 1);
    EXPECT_EQ(each.count(c.warning), 1u);
  }
}

TEST_F(ServerThread, FewerSimulatedCamerasCloseTheRestAsLost) {
  start(kCameras);
  connect_all(kCameras);
  set_config(CONFIGKEY_NumTestDevices, "4");
  ASSERT_TRUE(wait_for([&] { return cameras_with_status("Lost").size() == 4; })) << cameras_with_status("Lost").size();
  EXPECT_EQ(cameras_with_status("Ready").size(), 4u);
  for (const std::string& key : cameras_with_status("Lost")) {
    // The last four: TEST_4_4, TEST_5_5, TEST_0_6, TEST_1_7.
    const bool last_four = key.find("_4_linux") != std::string::npos || key.find("_5_linux") != std::string::npos ||
                           key.find("_6_linux") != std::string::npos || key.find("_7_linux") != std::string::npos;
    EXPECT_TRUE(last_four) << key;
  }
}

TEST_F(ServerThread, EndOfMessagesStopsTheThreadWithOpenRequestsUnanswered) {
  start(kCameras);
  connect_all(kCameras);
  ob_test::LogCapture log;
  stop();
  EXPECT_FALSE(thread_is_running(camera_thread));
  EXPECT_EQ(log.count_containing("discarding"), 0u);
}

}  // namespace
}  // namespace server_test

// The transport manager over simulated cameras on the fake clock: detection
// passes and their rate limit, retiring vanished cameras one per pass,
// reopening hung ones, a second transport to an open camera, the photo store,
// and the choice of download and latch threads.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "ob/cameraserver/cameraserver.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fake_usb.h"
#include "ob_test/log_capture.h"
#include "server_fixture.h"

using namespace server_test;

namespace {

// One camera-thread pass over the devices, as the camera server runs it.
void pass_devices(trmanager_t& manager) {
  for (auto& entry : trmanager_devices(manager)) {
    if (!trdevice_is_available(entry.second)) continue;
    trdevice_update(entry.second, manager);
    trdevice_end_update(entry.second, manager);
  }
}

class ManagerTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    ASSERT_TRUE(trmanager_create(manager) != nullptr);
    trmanager_open(manager);
  }
  void TearDown() override {
    trmanager_close(manager);
    trmanager_free(manager);
    clock.reset();
    ServerFixture::TearDown();
  }
  size_t num_devices() { return trmanager_devices(manager).size(); }
  std::set<std::string> keys() {
    std::set<std::string> out;
    for (auto& entry : trmanager_devices(manager)) out.insert(entry.first);
    return out;
  }
  size_t detection_passes(const ob_test::LogCapture& log) { return log.count_containing("detected devices: "); }
  void step_devices() { pass_devices(manager); }
  // A record that carries only a descriptor: enough to choose threads.
  trdevice_t descriptor_only(int32_t port) {
    transportinfo_t info;
    transportinfo_init(info);
    info.type = TRANSPORTTYPE_WPD;  // never opens on this system
    string_printf(info.name, "port%d", port);
    info.port = uint32_t(port);
    trdevice_t device;
    EXPECT_FALSE(trdevice_open(device, info));
    transportinfo_free(info);
    return device;
  }

  std::unique_ptr<ob_test::FakeClock> clock;
  trmanager_t manager;
};

TEST_F(ManagerTest, NothingIsDetectedUntilADriverReportsAChange) {
  ob_test::LogCapture log;
  EXPECT_EQ(trmanager_update(manager), 0u);
  EXPECT_EQ(detection_passes(log), 0u);

  set_config(CONFIGKEY_NumTestDevices, "3");
  EXPECT_EQ(trmanager_update(manager) & TRANSPORTSTATUS_Arrived, TRANSPORTSTATUS_Arrived);
  EXPECT_EQ(detection_passes(log), 1u);
  EXPECT_TRUE(log.has("detected devices: 3 new, 0 stale\nnew:   Test port=0 id=test00\nnew:   Test port=1 "
                      "id=test01\nnew:   Test port=2 id=test02"));
  EXPECT_EQ(keys(), std::set<std::string>({"Nikon|Z 6 II|TEST_0_0_linux", "Nikon|Z 6 II|TEST_1_1_linux",
                                           "Nikon|Z 6 II|TEST_2_2_linux"}));
  for (auto& entry : trmanager_devices(manager)) EXPECT_TRUE(trdevice_is_available(entry.second));

  // Listed again: nothing new, nothing opened twice.
  EXPECT_TRUE(trmanager_detect(manager));
  EXPECT_TRUE(log.has("detected devices: 0 new, 0 stale"));
  EXPECT_EQ(num_devices(), 3u);
}

TEST_F(ManagerTest, ChangedBackendSettingAsksForADetectionPass) {
  set_config(CONFIGKEY_NumTestDevices, "1");
  trmanager_update(manager);
  clock->advance_ms(2000);
  ob_test::LogCapture log;
  EXPECT_EQ(trmanager_update(manager), 0u);
  set_config(CONFIGKEY_TransportBackend, "WPD");
  EXPECT_EQ(trmanager_update(manager) & TRANSPORTSTATUS_Arrived, TRANSPORTSTATUS_Arrived);
  EXPECT_EQ(detection_passes(log), 1u);
  EXPECT_EQ(num_devices(), 1u);  // the text selects no kind: nothing is closed
  EXPECT_EQ(trmanager_update(manager), 0u);  // seen once
  set_config(CONFIGKEY_TransportBackend, "ICC");
}

TEST_F(ManagerTest, NotificationsAreMergedIntoOnePassEveryTwoSeconds) {
  ob_test::LogCapture log;
  for (int i = 0; i < 10; ++i) {
    set_config(CONFIGKEY_NumTestDevices, i % 2 == 0 ? "2" : "1");
    trmanager_update(manager);
    clock->advance_ms(100);
  }
  EXPECT_EQ(detection_passes(log), 1u);  // the first, at once
  clock->advance_ms(1000);               // 2 s after the first pass
  trmanager_update(manager);
  EXPECT_EQ(detection_passes(log), 2u);  // the merged rest
  clock->advance_ms(5000);
  trmanager_update(manager);
  EXPECT_EQ(detection_passes(log), 2u);  // nothing asked since
}

TEST_F(ManagerTest, ExplicitDetectionRunsAtOnceAndClearsTheRateLimit) {
  ob_test::LogCapture log;
  set_config(CONFIGKEY_NumTestDevices, "1");
  trmanager_update(manager);
  ASSERT_EQ(detection_passes(log), 1u);
  clock->advance_ms(500);
  EXPECT_TRUE(trmanager_detect(manager));  // DetectCameras, while the timer runs
  EXPECT_EQ(detection_passes(log), 2u);
  set_config(CONFIGKEY_NumTestDevices, "2");
  trmanager_update(manager);  // not delayed by the earlier pass
  EXPECT_EQ(detection_passes(log), 3u);
  EXPECT_EQ(num_devices(), 2u);
}

TEST_F(ManagerTest, VanishedCamerasAreRetiredOnePerPassAsLost) {
  set_config(CONFIGKEY_NumTestDevices, "4");
  trmanager_update(manager);
  ASSERT_EQ(num_devices(), 4u);
  // Each camera holds a photo in the store.
  for (auto& entry : trmanager_devices(manager)) {
    mtpdevice_t& mtp = trdevice_mtp(entry.second);
    ASSERT_TRUE(mtpdevice_connect(mtp));
    ASSERT_TRUE(mtpdevice_add_object(mtp, 1, false));
    trmanager_add_object(manager, entry.second, *array_get(mtp.objects_list, 0));
  }
  ASSERT_EQ(trmanager_objects(manager).size(), 4u);
  trdevice_t last;
  ASSERT_TRUE(trmanager_find_device(manager, String("Nikon|Z 6 II|TEST_3_3_linux"), last));
  trobject_t photo;
  const String key((*array_get(trdevice_mtp(last).objects_list, 0))->photo.uuid);
  ASSERT_TRUE(trmanager_find_object(manager, key, photo));
  // The fourth camera is away on a transfer thread when it vanishes.
  trdevice_set_available(last, false);

  set_config(CONFIGKEY_NumTestDevices, "1");
  clock->advance_ms(2000);
  ob_test::LogCapture log;
  trmanager_update(manager);
  EXPECT_TRUE(log.has("detected devices: 0 new, 3 stale\nstale: Test port=1 id=test01\nstale: Test port=2 "
                      "id=test02\nstale: Test port=3 id=test03"));
  EXPECT_EQ(keys(), std::set<std::string>({"Nikon|Z 6 II|TEST_0_0_linux"}));
  EXPECT_TRUE(transport_is_lost(trdevice_transport(last)));  // also while lent
  ASSERT_EQ(array_size(trmanager_lost_devices(manager)), 1u);
  EXPECT_EQ(trdevice_camera(*array_at(trmanager_lost_devices(manager), 0)).status, CAMERASTATUS_Lost);
  EXPECT_EQ(log.count("TEST_1_1_linux] transport closed (lost): test01"), 1u);
  EXPECT_EQ(trmanager_objects(manager).size(), 3u);
  trmanager_clear_lost(manager);

  trmanager_update(manager);
  ASSERT_EQ(array_size(trmanager_lost_devices(manager)), 1u);
  EXPECT_EQ(log.count("TEST_2_2_linux] transport closed (lost): test02"), 1u);
  trmanager_clear_lost(manager);

  // The lent one waits for its return.
  trmanager_update(manager);
  EXPECT_EQ(array_size(trmanager_lost_devices(manager)), 0u);
  EXPECT_TRUE(trobject_is_valid(photo));
  trdevice_set_available(last, true);
  trmanager_update(manager);
  ASSERT_EQ(array_size(trmanager_lost_devices(manager)), 1u);
  EXPECT_EQ(trdevice_camera(last).status, CAMERASTATUS_Lost);
  // Its photo is an orphan now, also for the holder outside the store.
  EXPECT_FALSE(trobject_is_valid(photo));
  EXPECT_EQ(trmanager_objects(manager).size(), 1u);
  trmanager_clear_lost(manager);
  trobject_release(photo);
  trdevice_release(last);
}

// A camera unplugged while its photo's download was under way, and plugged in
// again: its lost record publishes that photo once more as it closes, but
// the store keeps only photos of cameras that are there, so the photo found
// again on the card (the same key) is the returned camera's, and a request
// for it reaches a camera that can download it.
TEST_F(ManagerTest, PhotoCutOffByAnUnplugBelongsToItsCameraOnceItIsBack) {
  set_config(CONFIGKEY_NumTestDevices, "1");
  trmanager_update(manager);
  const String camera_key("Nikon|Z 6 II|TEST_0_0_linux");
  trdevice_t before;
  ASSERT_TRUE(trmanager_find_device(manager, camera_key, before));
  mtpdevice_t& old_mtp = trdevice_mtp(before);
  ASSERT_TRUE(mtpdevice_connect(old_mtp));
  // Three earlier photos, then the one whose download is cut off.
  for (uint32_t handle = 1; handle <= 4; ++handle) ASSERT_TRUE(mtpdevice_add_object(old_mtp, handle, false));
  mtpdevice_flush_downloads(old_mtp);
  step_devices();
  mtpobject_t* old_photo = *array_get(old_mtp.objects_list, 3);
  const std::string key = str(old_photo->photo.uuid);
  // Its download is queued and the camera is away on its transfer thread
  // when it is unplugged; the first photo was saved and removed from the
  // card there, so the lost record has a photo to retire as it closes.
  ASSERT_TRUE(mtpdevice_request_download(old_mtp, old_photo, 0));
  trdevice_set_available(before, false);
  mtpobject_t* taken = *array_get(old_mtp.objects_list, 0);
  taken->is_saved = true;
  ASSERT_TRUE(mtpdevice_delete_object(old_mtp, taken));
  set_config(CONFIGKEY_NumTestDevices, "0");
  clock->advance_ms(2000);
  trmanager_update(manager);
  trdevice_set_available(before, true);
  // The camera thread's pass, as the server runs it: the lost record closes
  // and is published one last time.
  ob_test::LogCapture log;
  trmanager_update(manager);
  ASSERT_EQ(array_size(trmanager_lost_devices(manager)), 1u);
  for (uint64_t i = 0; i < array_size(trmanager_lost_devices(manager)); ++i) {
    trdevice_t& lost = *array_at(trmanager_lost_devices(manager), i);
    trdevice_update(lost, manager);
    trdevice_end_update(lost, manager);
  }
  trmanager_clear_lost(manager);
  EXPECT_TRUE(log.assert_expressions().empty()) << log.assert_expressions().front();
  trobject_t stale;
  EXPECT_FALSE(trmanager_find_object(manager, String(key.c_str()), stale)) << "a photo of the unplugged camera";
  trobject_release(stale);

  // Plugged in again: a new record of the camera finds the photo on its card.
  set_config(CONFIGKEY_NumTestDevices, "1");
  clock->advance_ms(2000);
  trmanager_update(manager);
  trdevice_t after;
  ASSERT_TRUE(trmanager_find_device(manager, camera_key, after));
  ASSERT_NE(after.impl, before.impl);
  mtpdevice_t& new_mtp = trdevice_mtp(after);
  ASSERT_TRUE(mtpdevice_connect(new_mtp));
  ASSERT_TRUE(mtpdevice_add_object(new_mtp, 4, false));
  mtpobject_t* found = *array_get(new_mtp.objects_list, 0);
  string_set_n(found->photo.uuid, key.data(), key.size());  // as the relink names it
  step_devices();
  trobject_t photo;
  ASSERT_TRUE(trmanager_find_object(manager, String(key.c_str()), photo));
  EXPECT_EQ(trobject_device(photo).impl, after.impl);
  EXPECT_EQ(trobject_mtp(photo), found);
  EXPECT_FALSE(transport_is_lost(trdevice_transport(trobject_device(photo))));
  trobject_release(photo);
  trdevice_release(after);
  trdevice_release(before);
}

// Idle simulated cameras connected at different moments: the camera thread
// waits for the soonest of their timers instead of every 16 ms, and their polls
// come to share one wake-up per interval. No camera's poll is ever put off:
// two polls of a camera are never further apart than its interval.
TEST_F(ManagerTest, QuietCamerasShareOneWakeUpPerPollIntervalAndLoseNoPoll) {
  std::map<std::string, int64_t> last_poll, polls;
  int64_t passes = 0, interval = 0;
  bool check_gaps = false;  // the set-up steps time on its own
  // One camera-thread pass, as the camera server runs it; notes each camera
  // whose poll ran (its poll timer restarted).
  auto pass = [&] {
    trmanager_update(manager);
    trmanager_align_polls(manager);
    step_devices();
    ++passes;
    for (auto& entry : trmanager_devices(manager)) {
      mtpdevice_t& mtp = trdevice_mtp(entry.second);
      if (mtp.poll_timer.start == 0 || mtp.poll_timer.start == last_poll[entry.first]) continue;
      if (check_gaps && last_poll[entry.first] != 0) {
        const int64_t gap = time_from_ticks(mtp.poll_timer.start - last_poll[entry.first], TIMEUNIT_Milliseconds);
        EXPECT_LE(gap, mtp.poll_interval) << entry.first;
      }
      last_poll[entry.first] = mtp.poll_timer.start;
      ++polls[entry.first];
      interval = mtp.poll_interval;
    }
  };
  // The wait the server would take; every camera must be quiet for it.
  auto wait = [&] {
    const int64_t ms = trmanager_quiet_millis(manager, 100);
    EXPECT_GE(ms, 0);
    return ms < 0 ? int64_t(16) : ms;
  };
  for (const char* count : {"1", "2", "3"}) {
    set_config(CONFIGKEY_NumTestDevices, count);
    ASSERT_TRUE(trmanager_detect(manager));
    for (auto& entry : trmanager_devices(manager)) {
      mtpdevice_t& mtp = trdevice_mtp(entry.second);
      if (!mtp.connected) ASSERT_TRUE(mtpdevice_connect(mtp));
    }
    // The connect's follow-up work wants a few passes in a row.
    for (int i = 0; i < 10 && trmanager_quiet_millis(manager, 100) < 0; ++i) {
      pass();
      clock->advance_ms(16);
    }
    clock->advance_ms(37);
  }
  ASSERT_EQ(num_devices(), 3u);
  check_gaps = true;
  for (int64_t elapsed = 0; elapsed < 3000;) {
    pass();
    const int64_t ms = wait();
    clock->advance_ms(ms);
    elapsed += ms;
  }
  ASSERT_GT(interval, 0);
  // Then, once aligned, one pass serves all three cameras.
  polls.clear();
  passes = 0;
  for (int64_t elapsed = 0; elapsed < 10 * interval;) {
    pass();
    const int64_t ms = wait();
    clock->advance_ms(ms);
    elapsed += ms;
  }
  for (auto& entry : trmanager_devices(manager)) EXPECT_GE(polls[entry.first], 9) << entry.first;
  EXPECT_LE(passes, 11);
  // A camera with work under way wants every pass again.
  mtpdevice_t& mtp = trdevice_mtp(trmanager_devices(manager).begin()->second);
  mtpdevice_raise_flags(mtp, MTPDEVICEFLAG_Cards);
  EXPECT_EQ(trmanager_quiet_millis(manager, 100), -1);
  pass();
  EXPECT_GE(trmanager_quiet_millis(manager, 100), 0);
}

// A restart after a crash relinks the photos its rows left on a camera
// (location Camera) by listing the card. A camera that refuses the listing
// (the simulated one answers General_Error, as a camera without a readable
// card does) has nothing to relink: that is no broken connection, or the
// camera would be reopened at every detection pass and never shoot.
TEST_F(ManagerTest, ACameraThatRefusesItsCardListingAfterARestartIsReadyAndShoots) {
  set_config(CONFIGKEY_NumTestDevices, "1");
  trmanager_update(manager);
  ASSERT_EQ(num_devices(), 1u);
  mtpdevice_t& mtp = trdevice_mtp(trmanager_devices(manager).begin()->second);
  {
    ob::SchemaContext schema(true);
    ob::PhotoRecord row;
    string_set_cstr(row.uuid, "33333333-0000-1000-8000-000000000001");
    string_assign(row.owner, mtp.camera.key);
    row.camera_id = schema.findCameraIdByUuid(mtp.camera.key);
    ASSERT_TRUE(row.camera_id.isValid());
    row.location = PHOTOLOCATION_Camera;
    string_set_cstr(row.original_path, "DSC_0001.JPG");
    row.storage_id = 0x00010001;
    ob::DbTransaction tr = schema.beginTransaction();
    ASSERT_TRUE(schema.insertPhoto(tr, row).isValid());
    ASSERT_TRUE(tr.commit());
  }
  ob_test::LogCapture log;
  ASSERT_TRUE(mtpdevice_connect(mtp));
  for (int i = 0; i < 4; ++i) {
    step_devices();
    clock->advance_ms(100);
  }
  EXPECT_EQ(log.count_containing("relink: 1 photos in database, 0 objects on card"), 1u);
  EXPECT_EQ(log.count_containing("card listing refused by the camera: nothing on it to relink or import"), 1u);
  EXPECT_FALSE(mtp.relink_pending);
  EXPECT_FALSE(mtpdevice_check_communication(mtp));
  EXPECT_EQ(mtp.camera.status, CAMERASTATUS_Ready);
  // The next detection pass keeps the connection it has.
  trmanager_update(manager);
  EXPECT_EQ(log.count_containing("attempting to reopen transport"), 0u);
  ASSERT_TRUE(mtp.connected);

  ASSERT_TRUE(mtpdevice_capture(mtp, "api"_str, 12));
  for (int i = 0; i < 100 && mtp.camera.capture.is_pending; ++i) {
    clock->advance_ms(50);
    step_devices();
  }
  ASSERT_FALSE(mtp.camera.capture.is_pending);
  EXPECT_EQ(mtp.camera.num_photos_taken, 1);
  EXPECT_EQ(mtp.camera.num_photos_failed, 0);
}

TEST_F(ManagerTest, HungTransportIsReopenedByTheNextDetectionPass) {
  set_config(CONFIGKEY_NumTestDevices, "2");
  trmanager_update(manager);
  trdevice_t device;
  ASSERT_TRUE(trmanager_find_device(manager, String("Nikon|Z 6 II|TEST_1_1_linux"), device));
  ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(device)));
  transport_set_hung(trdevice_transport(device));

  ob_test::LogCapture log;
  EXPECT_EQ(trmanager_update(manager) & TRANSPORTSTATUS_Hung, TRANSPORTSTATUS_Hung);
  EXPECT_FALSE(log.has("TEST_1_1_linux] transport reopened: test01"));  // the rate limit first
  clock->advance_ms(2000);
  trmanager_update(manager);
  EXPECT_TRUE(log.has("TEST_1_1_linux] transport reopened: test01"));
  EXPECT_FALSE(transport_has_hung(trdevice_transport(device)));
  EXPECT_TRUE(trdevice_mtp(device).connected);
  EXPECT_EQ(num_devices(), 2u);
  EXPECT_EQ(trmanager_update(manager) & TRANSPORTSTATUS_Hung, 0u);
  trdevice_release(device);
}

TEST_F(ManagerTest, SecondTransportToAnOpenCameraIsClosedNotSwappedIn) {
  transportinfo_t first, second;
  transportinfo_init(first);
  transportinfo_init(second);
  testdriver_make_info(0, first);
  testdriver_make_info(0, second);
  string_set_cstr(second.name, "test00-again");  // another listing, the same camera
  ASSERT_TRUE(trmanager_open_device(manager, first));
  trdevice_t open;
  ASSERT_TRUE(trmanager_find_device(manager, String("Nikon|Z 6 II|TEST_0_0_linux"), open));
  const uint32_t refs = memory_refcount(open.impl);

  ob_test::LogCapture log;
  EXPECT_FALSE(trmanager_open_device(manager, second));
  EXPECT_TRUE(log.has("TEST_0_0_linux] camera already open, closing second transport: test00-again"));
  EXPECT_EQ(num_devices(), 1u);
  trdevice_t still;
  ASSERT_TRUE(trmanager_find_device(manager, String("Nikon|Z 6 II|TEST_0_0_linux"), still));
  EXPECT_EQ(still.impl, open.impl);
  EXPECT_EQ(memory_refcount(open.impl), refs + 1);
  trdevice_release(still);
  trdevice_release(open);
  transportinfo_free(first);
  transportinfo_free(second);
  // The fixture's leak check finds the second device freed.
}

TEST_F(ManagerTest, PhotoStoreAddsEachKeyOnceAndCleans) {
  set_config(CONFIGKEY_NumTestDevices, "1");
  trmanager_update(manager);
  trdevice_t device;
  ASSERT_TRUE(trmanager_find_device(manager, String("Nikon|Z 6 II|TEST_0_0_linux"), device));
  mtpdevice_t& mtp = trdevice_mtp(device);
  ASSERT_TRUE(mtpdevice_connect(mtp));
  ASSERT_TRUE(mtpdevice_add_object(mtp, 1, false));
  ASSERT_TRUE(mtpdevice_add_object(mtp, 2, false));
  // The pass puts the session's new objects into the store, once each.
  step_devices();
  EXPECT_EQ(trmanager_objects(manager).size(), 2u);
  mtpobject_t* first = *array_get(mtp.objects_list, 0);
  trmanager_add_object(manager, device, first);
  EXPECT_EQ(trmanager_objects(manager).size(), 2u);
  trobject_t photo;
  ASSERT_TRUE(trmanager_find_object(manager, first->photo.uuid, photo));
  EXPECT_EQ(trobject_mtp(photo), first);
  trobject_release(photo);
  EXPECT_FALSE(trmanager_find_object(manager, String("no such photo"), photo));
  EXPECT_FALSE(trobject_is_valid(photo));

  ob_test::LogCapture log;
  trmanager_clean_objects(manager);
  EXPECT_TRUE(log.has("cleaning 2 photo objects from store"));
  EXPECT_TRUE(trmanager_objects(manager).empty());
  EXPECT_TRUE(device.impl->clean_requested);
  trdevice_release(device);
}

TEST_F(ManagerTest, DownloadThreadsAreFourPerPortRoundRobinAndSixteenPools) {
  std::vector<trdevice_t> devices;
  struct Case {
    int32_t port;
    int32_t pool;
    int32_t index;
  };
  // Five cameras on port 7: the fifth shares thread 0 with the first.
  std::vector<Case> cases = {{7, 0, 0}, {7, 0, 1}, {7, 0, 2}, {7, 0, 3}, {7, 0, 0}, {-1, 1, 0}, {-1, 1, 1}};
  // Ports 100 to 113 take pools 2 to 15; later ports share pool 0.
  for (int32_t p = 0; p < 14; ++p) cases.push_back({100 + p, 2 + p, 0});
  cases.push_back({200, 0, 1});
  cases.push_back({201, 0, 2});
  for (const Case& c : cases) {
    trdevice_t device = descriptor_only(c.port);
    trthread_t& slot = trmanager_download_thread(manager, device);
    int32_t pool = -9, index = -9;
    ASSERT_TRUE(trdevice_download_thread(device, pool, index));
    EXPECT_EQ(pool, c.pool) << c.port;
    EXPECT_EQ(index, c.index) << c.port;
    EXPECT_EQ(&slot, &manager.impl->threadpools[pool].threads[index]);
    // Chosen once: asking again gives the same slot.
    EXPECT_EQ(&trmanager_download_thread(manager, device), &slot);
    devices.push_back(device);
  }
  EXPECT_EQ(manager.impl->num_threadpools, 16);
  EXPECT_EQ(manager.impl->threadpools[0].port, 7);
  EXPECT_EQ(manager.impl->threadpools[0].num_threads, 4);
  EXPECT_EQ(manager.impl->threadpools[1].port, -1);
  for (trdevice_t& d : devices) close_camera(d);
}

TEST_F(ManagerTest, LatchThreadsAreFortyInOrderOfFirstEngagement) {
  std::vector<trdevice_t> devices;
  for (int32_t i = 0; i < 42; ++i) {
    trdevice_t device = descriptor_only(i);
    trthread_t& slot = trmanager_latch_thread(manager, device);
    int32_t index = -9;
    ASSERT_TRUE(trdevice_latch_thread(device, index));
    EXPECT_EQ(index, i % 40);
    EXPECT_EQ(&slot, &manager.impl->latchpool.threads[index]);
    EXPECT_EQ(&trmanager_latch_thread(manager, device), &slot);
    devices.push_back(device);
  }
  EXPECT_EQ(manager.impl->latchpool.num_threads, 40);
  // Distinct nodes per slot, so requests reach the right thread.
  EXPECT_NE(msgnode_id(manager.impl->latchpool.threads[0].node), msgnode_id(manager.impl->latchpool.threads[1].node));
  for (trdevice_t& d : devices) close_camera(d);
}

// A USB camera on the fake bus, behind the real USB driver; the bus goes in
// before the manager opens its drivers.
class UsbManagerTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    usb = std::make_unique<ob_test::FakeUsb>();
    ob_test::FakeUsbDevice d;
    camera = std::make_unique<ob_test::PtpResponder>();
    d.camera = camera.get();
    d.open_error = LIBUSB_ERROR_BUSY;  // another program holds it
    device = &usb->add(d);
    ASSERT_TRUE(trmanager_create(manager) != nullptr);
    trmanager_open(manager);
  }
  void TearDown() override {
    trmanager_close(manager);
    trmanager_free(manager);
    usb.reset();
    camera.reset();
    clock.reset();
    ServerFixture::TearDown();
  }
  size_t num_devices() { return trmanager_devices(manager).size(); }

  std::unique_ptr<ob_test::FakeClock> clock;
  std::unique_ptr<ob_test::FakeUsb> usb;
  std::unique_ptr<ob_test::PtpResponder> camera;
  ob_test::FakeUsbDevice* device = nullptr;
  trmanager_t manager;
};

// A listed camera that failed to open is tried again: by the passes the
// update starts, a bounded number of times in all, and by every DetectCameras
// request, whose summary says when nothing could be opened.
TEST_F(UsbManagerTest, CameraThatFailedToOpenIsTriedAgain) {
  ob_test::LogCapture log;
  trdetectsummary_t first;
  EXPECT_TRUE(trmanager_detect(manager, &first));
  EXPECT_EQ(first.tried, 1u);
  EXPECT_EQ(first.opened, 0u);
  EXPECT_NE(first.failed.find("054c.0ccc"), std::string::npos) << first.failed;
  EXPECT_EQ(num_devices(), 0u);
  EXPECT_EQ(log.count_containing("failed to open USB device"), 1u);

  // The update's passes, two seconds apart, try it until it has had its tries.
  for (int i = 0; i < 10; ++i) {
    clock->advance_ms(TRMANAGER_DETECT_INTERVAL_MS + 100);
    trmanager_update(manager);
  }
  EXPECT_EQ(log.count_containing("failed to open USB device"), size_t(TRMANAGER_OPEN_TRIES));
  EXPECT_EQ(log.count_containing("trying again to open a camera that failed to open"),
            size_t(TRMANAGER_OPEN_TRIES - 1));
  EXPECT_EQ(log.count_containing("only DetectCameras tries it again"), 1u);

  // The other program lets go: the passes have stopped trying, a request tries.
  device->open_error = 0;
  clock->advance_ms(TRMANAGER_DETECT_INTERVAL_MS + 100);
  trmanager_update(manager);
  EXPECT_EQ(num_devices(), 0u);
  trdetectsummary_t again;
  EXPECT_TRUE(trmanager_detect(manager, &again));
  EXPECT_EQ(again.tried, 1u);
  EXPECT_EQ(again.opened, 1u);
  EXPECT_TRUE(again.failed.empty());
  EXPECT_EQ(num_devices(), 1u);

  // Open now: a later request tries nothing more.
  trdetectsummary_t later;
  EXPECT_TRUE(trmanager_detect(manager, &later));
  EXPECT_EQ(later.tried, 0u);
  EXPECT_EQ(num_devices(), 1u);
}

// A camera that failed to open is tried again after a pause, whatever pass
// found it: passes that come at once (the camera thread's are a few ms apart)
// leave it alone, so its tries are spread over seconds, not spent in one.
class SpacedTriesTest : public UsbManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SpacedTriesTest, FailedOpenIsTriedAgainOnlyAfterAPause) {
  const bool requested = GetParam();  // found by DetectCameras, or by a detection pass
  ob_test::LogCapture log;
  auto tries = [&] { return log.count_containing("failed to open USB device"); };
  trdetectsummary_t summary;
  trmanager_detect(manager, requested ? &summary : nullptr);
  ASSERT_EQ(tries(), 1u);
  for (int i = 0; i < 5; ++i) trmanager_update(manager);
  clock->advance_ms(TRMANAGER_DETECT_INTERVAL_MS - 100);
  trmanager_update(manager);
  EXPECT_EQ(tries(), 1u);
  clock->advance_ms(200);
  trmanager_update(manager);
  EXPECT_EQ(tries(), 2u);
  for (int i = 0; i < 5; ++i) trmanager_update(manager);
  EXPECT_EQ(tries(), 2u);
  clock->advance_ms(TRMANAGER_DETECT_INTERVAL_MS + 100);
  trmanager_update(manager);
  EXPECT_EQ(tries(), 3u);
}

INSTANTIATE_TEST_SUITE_P(FirstPass, SpacedTriesTest, ::testing::Bool());

// A camera held for a moment (the system's importer) opens at the update's
// next try without anyone asking.
TEST_F(UsbManagerTest, CameraHeldForAMomentOpensAtTheNextPass) {
  trmanager_detect(manager);
  ASSERT_EQ(num_devices(), 0u);
  device->open_error = 0;
  clock->advance_ms(TRMANAGER_DETECT_INTERVAL_MS + 100);
  trmanager_update(manager);
  EXPECT_EQ(num_devices(), 1u);
}

// The camera thread's wait between passes over simulated cameras.
class PassWaitTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    clock = std::make_unique<ob_test::FakeClock>();
    server = std::make_unique<ob::CameraServer>();
    trmanager_open(server->manager);
  }
  void TearDown() override {
    trmanager_close(server->manager);
    server.reset();
    clock.reset();
    ServerFixture::TearDown();
  }
  void pass() { pass_devices(server->manager); }

  std::unique_ptr<ob_test::FakeClock> clock;
  std::unique_ptr<ob::CameraServer> server;
};

// A capturing camera is polled every 20 ms, and the end of its capture is seen
// at a poll. The loop's wait ends when that poll is due instead of lasting a
// whole pass, which would put every other poll a pass later (32 ms).
TEST_F(PassWaitTest, WaitEndsWhenACapturingCameraIsDueForItsPoll) {
  constexpr int64_t kPass = ob::CAMERASERVER_PASS_MS * 1000;
  EXPECT_EQ(server->passMicros(), ob::CAMERASERVER_IDLE_PASS_MS * 1000);  // no camera
  set_config(CONFIGKEY_NumTestDevices, "2");
  trmanager_update(server->manager);
  ASSERT_EQ(trmanager_devices(server->manager).size(), 2u);
  for (auto& entry : trmanager_devices(server->manager)) ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(entry.second)));
  pass();
  EXPECT_EQ(server->passMicros(), kPass);  // idle cameras wait for the pass

  trdevice_t camera;
  ASSERT_TRUE(trmanager_find_device(server->manager, String("Nikon|Z 6 II|TEST_0_0_linux"), camera));
  mtpdevice_t& mtp = trdevice_mtp(camera);
  ASSERT_EQ(mtp.camera.power_source, CAMERAPOWERSOURCE_AC);
  ASSERT_TRUE(mtpdevice_capture(mtp, "api"_str, 11));
  EXPECT_EQ(server->passMicros(), ob::CAMERASERVER_MIN_PASS_US);  // its first poll is due now
  pass();
  EXPECT_EQ(mtp.poll_interval, 20);
  EXPECT_EQ(server->passMicros(), kPass);  // polled: the next one is 20 ms away
  clock->advance_ms(11);
  const int64_t wait = server->passMicros();
  EXPECT_GE(wait, 9000);
  EXPECT_LE(wait, 9001);
  // A camera lent to a transfer thread is not polled by the pass.
  trdevice_set_available(camera, false);
  EXPECT_EQ(server->passMicros(), kPass);
  trdevice_set_available(camera, true);
  // The capture seen at its poll: nothing is due sooner than a pass.
  clock->advance_ms(200);
  pass();
  EXPECT_FALSE(mtp.camera.capture.is_pending);
  EXPECT_EQ(server->passMicros(), kPass);
  trdevice_release(camera);
}

}  // namespace

// Download and latch threads with simulated cameras on real threads: the
// lend / reply / unpin cycle, failure replies, synchronised releases and
// cancellations, a camera unplugged while lent, and shutdown with a camera
// still away. Waits are for replies, never for time.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_vocab.h"
#include "ob_test/wait_until.h"
#include "ob_test/log_capture.h"
#include "server_fixture.h"

using namespace server_test;
namespace fs = std::filesystem;

namespace {

class ThreadTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_TRUE(trmanager_create(manager) != nullptr);
    trmanager_open(manager);
  }
  void TearDown() override {
    if (!closed) trmanager_close(manager);
    trmanager_free(manager);
    ServerFixture::TearDown();
  }
  // Opens `count` simulated cameras and connects them.
  void open_cameras(int count) {
    set_config(CONFIGKEY_NumTestDevices, std::to_string(count));
    ASSERT_TRUE(trmanager_detect(manager));
    ASSERT_EQ(trmanager_devices(manager).size(), size_t(count));
    for (auto& entry : trmanager_devices(manager)) ASSERT_TRUE(mtpdevice_connect(trdevice_mtp(entry.second)));
    step();  // the first pass after connecting
  }
  trdevice_t camera(int index) {
    trdevice_t device;
    const std::string key = "Nikon|Z 6 II|TEST_" + std::to_string(index % 6) + "_" + std::to_string(index) + "_linux";
    EXPECT_TRUE(trmanager_find_device(manager, String(key.c_str()), device));
    return device;
  }
  // One camera-thread pass over the available devices, as the camera server runs it.
  void step() {
    for (auto& entry : trmanager_devices(manager)) {
      trdevice_update(entry.second, manager);
      trdevice_end_update(entry.second, manager);
    }
  }
  // Handles the camera thread's messages until every hand-off was answered.
  void wait_for_replies() {
    while (msgnode_num_outstanding(manager.impl->node) != 0) msg_dispatch(100, TIMEUNIT_Milliseconds);
  }
  size_t downloaded_files() {
    if (!fs::exists(Folders::download())) return 0;
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(Folders::download())) n += e.is_regular_file() ? 1 : 0;
    return n;
  }

  trmanager_t manager;
  bool closed = false;
};

TEST_F(ThreadTest, DownloadIsLentToThePortsThreadAndComesBack) {
  open_cameras(2);
  trdevice_t a = camera(0), b = camera(1);
  ASSERT_TRUE(mtpdevice_add_object(trdevice_mtp(a), 1, false));
  ASSERT_TRUE(mtpdevice_add_object(trdevice_mtp(b), 2, false));
  step();  // the new photos go to the store, and both cameras to their threads
  EXPECT_EQ(trmanager_objects(manager).size(), 2u);
  EXPECT_FALSE(trdevice_is_available(a));
  EXPECT_FALSE(trdevice_is_available(b));
  step();  // away: nothing touches them
  wait_for_replies();
  EXPECT_TRUE(trdevice_is_available(a));
  EXPECT_TRUE(trdevice_is_available(b));
  EXPECT_EQ(ob::TransportContext(false).numPinned(), 0u);

  // The next pass publishes the saved photos.
  for (trdevice_t* d : {&a, &b}) {
    const uint32_t flags = trdevice_update(*d, manager);
    EXPECT_NE(flags & CAMERAUPDATEFLAG_Photo, 0u);
    EXPECT_TRUE((*array_get(trdevice_mtp(*d).objects_list, 0))->is_saved);
    trdevice_end_update(*d, manager);
  }
  EXPECT_EQ(downloaded_files(), 2u);
  // Ports 0 and 1: a pool each, one thread started in each.
  EXPECT_EQ(manager.impl->num_threadpools, 2);
  EXPECT_EQ(manager.impl->threadpools[0].num_threads, 1);
  EXPECT_EQ(manager.impl->threadpools[1].num_threads, 1);

  // A second photo goes to the same thread.
  int32_t pool = -1, index = -1;
  ASSERT_TRUE(trdevice_download_thread(a, pool, index));
  ASSERT_TRUE(mtpdevice_add_object(trdevice_mtp(a), 3, false));
  step();
  wait_for_replies();
  step();
  int32_t pool2 = -1, index2 = -1;
  ASSERT_TRUE(trdevice_download_thread(a, pool2, index2));
  EXPECT_EQ(pool2, pool);
  EXPECT_EQ(index2, index);
  EXPECT_EQ(manager.impl->threadpools[pool].num_threads, 1);
  EXPECT_EQ(downloaded_files(), 3u);
  trdevice_release(a);
  trdevice_release(b);
}

// A shot under way (focusing, then capturing) starts the camera's download
// thread, so the photo's hand-off later finds it running instead of the
// camera thread waiting for a thread to start; a thread still setting up
// keeps the camera for a later pass, and the photo still arrives.
TEST_F(ThreadTest, ShotUnderWayStartsTheDownloadThreadAhead) {
  struct Case {
    const char* name;
    bool focusing;
  };
  open_cameras(2);
  const Case cases[] = {{"capturing", false}, {"focusing", true}};
  for (int n = 0; n < 2; ++n) {
    const Case c = cases[n];
    trdevice_t a = camera(n);  // ports 0 and 1: a pool each
    camera_t& cam = trdevice_mtp(a).camera;
    bool& pending = c.focusing ? cam.autofocus.is_pending : cam.capture.is_pending;
    // A poll due in this pass ends a focus at once (the simulated camera is
    // always ready), before the pass sees the shot under way: then the shot
    // is made again, now a whole poll interval before the next poll.
    ASSERT_TRUE(ob_test::wait_until([&] {
      pending = true;
      step();
      return std::exchange(pending, false);
    })) << c.name;
    int32_t pool = -1, index = -1;
    ASSERT_TRUE(trdevice_download_thread(a, pool, index)) << c.name;
    trthread_t& slot = manager.impl->threadpools[pool].threads[index];
    EXPECT_TRUE(thread_is_running(slot.thread)) << c.name;
    EXPECT_TRUE(trdevice_is_available(a)) << c.name;  // nothing to download yet

    ASSERT_TRUE(mtpdevice_add_object(trdevice_mtp(a), uint32_t(n + 1), false));
    ob_test::wait_until([&] {
      if (!trdevice_is_available(a)) return true;
      step();
      msgnode_wait_attached(slot.node, 10, TIMEUNIT_Milliseconds);
      return false;
    });
    EXPECT_FALSE(trdevice_is_available(a)) << c.name;
    wait_for_replies();
    step();
    EXPECT_EQ(downloaded_files(), size_t(n + 1)) << c.name;
    trdevice_release(a);
  }
}

TEST_F(ThreadTest, FailedRequestStillGivesTheDeviceBack) {
  open_cameras(1);
  trdevice_t a = camera(0);
  ob_test::LogCapture log;
  // A latch index the threads refuse: the request fails on the thread.
  ASSERT_TRUE(trdevice_engage_latch(a, manager, ob::TRANSPORT_NUM_LATCHES));
  EXPECT_FALSE(trdevice_is_available(a));
  wait_for_replies();
  EXPECT_TRUE(log.has("latch request without a valid latch index: 100"));
  // The failure reply named the pin: the camera is back and unpinned.
  EXPECT_TRUE(trdevice_is_available(a));
  EXPECT_EQ(ob::TransportContext(false).numPinned(), 0u);
  EXPECT_EQ(trdevice_transport(a).test.capture_pending, 0);
  trdevice_release(a);
}

TEST_F(ThreadTest, RequestsWithoutAPinHeldAreRefused) {
  open_cameras(1);
  trdevice_t a = camera(0);
  trthread_t& slot = trmanager_download_thread(manager, a);
  ASSERT_TRUE(trthread_start(slot, "ob transport"));
  msgbuilder_t& b = manager.impl->builder;
  for (bool with_pin : {true, false}) {
    msgbuilder_lock(b);
    msg_t* msg = nullptr;
    ASSERT_TRUE(msgbuilder_begin(b, TRANSPORTMSG_DownloadInternal, MSGDATATYPE_Object));
    if (with_pin) {
      ASSERT_TRUE(msgbuilder_add_u64(b, MSGPARAM_InternalPinID, 77));
    }
    ASSERT_TRUE(msgbuilder_end(b, &msg));
    ASSERT_TRUE(msgnode_send_request(manager.impl->node, msgnode_id(slot.node), 0, msg));
    msgbuilder_unlock(b);
    wait_for_replies();
  }
  // Nothing was pinned, so nothing changed.
  EXPECT_TRUE(trdevice_is_available(a));
  EXPECT_EQ(ob::TransportContext(false).numPinned(), 0u);
  trdevice_release(a);
}

TEST_F(ThreadTest, ReleasedLatchFiresEveryEngagedCameraAndCancelFiresNone) {
  open_cameras(3);
  trdevice_t cams[3] = {camera(0), camera(1), camera(2)};
  ob::TransportContext context(true);
  struct Case {
    int32_t latch;
    bool release;
  };
  for (const Case& c : {Case{5, true}, Case{6, false}}) {
    for (trdevice_t& d : cams) trdevice_transport(d).test.capture_pending = 0;
    ASSERT_TRUE(context.engageLatch(c.latch));
    for (trdevice_t& d : cams) ASSERT_TRUE(trdevice_engage_latch(d, manager, c.latch));
    for (trdevice_t& d : cams) EXPECT_FALSE(trdevice_is_available(d));
    // Each camera on its own latch thread, all waiting on the one latch.
    EXPECT_EQ(manager.impl->latchpool.num_threads, 3);
    if (c.release)
      ASSERT_TRUE(context.releaseLatch(c.latch));
    else
      ASSERT_TRUE(context.cancelLatch(c.latch));
    wait_for_replies();
    for (trdevice_t& d : cams) {
      EXPECT_TRUE(trdevice_is_available(d));
      // Released: the capture command went out; cancelled: nothing was sent.
      EXPECT_EQ(trdevice_transport(d).test.capture_pending, c.release ? 1 : 0) << c.latch;
    }
    // Let the sessions finish (or give up) the latched captures.
    for (trdevice_t& d : cams) {
      mtpdevice_t& mtp = trdevice_mtp(d);
      if (mtp.task_pending) mtpdevice_task_completed(mtp, false);
      if (mtp.camera.capture.is_pending) mtpdevice_capture_completed(mtp, false);
    }
    step();
  }
  for (trdevice_t& d : cams) trdevice_release(d);
}

TEST_F(ThreadTest, CameraUnpluggedWhileLentIsRetiredAfterItsReply) {
  open_cameras(2);
  trdevice_t gone = camera(1);
  ASSERT_TRUE(mtpdevice_add_object(trdevice_mtp(gone), 1, false));
  step();
  ASSERT_FALSE(trdevice_is_available(gone));
  // Unplugged while (most likely) downloading: marked lost at once.
  set_config(CONFIGKEY_NumTestDevices, "1");
  EXPECT_TRUE(trmanager_detect(manager));
  EXPECT_TRUE(transport_is_lost(trdevice_transport(gone)));
  EXPECT_EQ(trmanager_devices(manager).size(), 1u);
  trmanager_update(manager);  // still away: not closed yet
  EXPECT_TRUE(array_is_empty(trmanager_lost_devices(manager)));
  wait_for_replies();
  EXPECT_TRUE(trdevice_is_available(gone));
  trmanager_update(manager);
  ASSERT_EQ(array_size(trmanager_lost_devices(manager)), 1u);
  EXPECT_EQ(array_at(trmanager_lost_devices(manager), 0)->impl, gone.impl);
  EXPECT_EQ(trdevice_camera(gone).status, CAMERASTATUS_Lost);
  EXPECT_TRUE(trmanager_objects(manager).empty());
  trmanager_clear_lost(manager);
  trdevice_release(gone);
}

TEST_F(ThreadTest, CloseJoinsTheThreadsWithACameraStillAway) {
  open_cameras(2);
  trdevice_t a = camera(0);
  ASSERT_TRUE(mtpdevice_add_object(trdevice_mtp(a), 1, false));
  ASSERT_TRUE(mtpdevice_add_object(trdevice_mtp(a), 2, false));
  step();
  ASSERT_FALSE(trdevice_is_available(a));
  trdevice_t b = camera(1);
  ob::TransportContext context(true);
  ASSERT_TRUE(context.engageLatch(9));
  ASSERT_TRUE(trdevice_engage_latch(b, manager, 9));
  // Neither reply is handled: close wakes the latch, waits for the download
  // and takes both cameras back before closing them.
  trmanager_close(manager);
  closed = true;
  EXPECT_TRUE(trdevice_is_available(a));
  EXPECT_TRUE(trdevice_is_available(b));
  EXPECT_TRUE(trmanager_devices(manager).empty());
  EXPECT_FALSE(thread_is_running(manager.impl->latchpool.threads[0].thread));
  EXPECT_EQ(manager.impl->num_threadpools, 0);
  EXPECT_FALSE(transport_is_open(trdevice_transport(a)));
  trdevice_release(a);
  trdevice_release(b);
  // The replies that arrive after the close find no node; the fixture's leak
  // check covers the devices and threads.
  msg_dispatch(0, TIMEUNIT_Zero);
}

}  // namespace

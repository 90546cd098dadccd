// Transport devices and objects over simulated cameras: shared records and
// orphaned photos, requests that wait while a camera is lent to another
// thread and run at its first pass back, and the trigger index read from
// camera_metadata.
#include <gtest/gtest.h>

#include <vector>

#include "ob/core/core_memory.h"
#include "ob/core/core_vocab.h"
#include "server_fixture.h"

using namespace server_test;

namespace {

std::vector<uint32_t> ids(const array_t<uint32_t>& list) {
  std::vector<uint32_t> out;
  for (uint64_t i = 0; i < array_size(list); ++i) out.push_back(*array_get(list, i));
  return out;
}

class DeviceTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_TRUE(trmanager_create(manager) != nullptr);
    device = open_camera(1);
    ASSERT_TRUE(trdevice_is_valid(device));
  }
  void TearDown() override {
    if (trdevice_is_valid(device)) {
      if (!trdevice_is_available(device)) trdevice_set_available(device, true);
      close_camera(device);
    }
    trmanager_clean_objects(manager);  // photos the passes put into the store
    trmanager_free(manager);
    ServerFixture::TearDown();
  }
  mtpdevice_t& mtp() { return trdevice_mtp_unchecked(device); }
  // A photo of the camera, announced the way a capture's ObjectAdded does.
  mtpobject_t* add_photo(uint32_t handle) {
    const uint64_t before = array_size(mtp().objects_list);
    EXPECT_TRUE(mtpdevice_add_object(mtp(), handle, false));
    EXPECT_EQ(array_size(mtp().objects_list), before + 1);
    return *array_at(mtp().objects_list, before);
  }
  std::vector<uint32_t> session_download_tasks() {
    std::vector<uint32_t> out;
    for (uint64_t i = 0; i < array_size(mtp().pending_downloads); ++i)
      out.push_back(array_get(mtp().pending_downloads, i)->task_id);
    return out;
  }
  // The camera goes to a transfer thread and comes back, as the manager does it.
  void lend() { trdevice_set_available(device, false); }
  void give_back() { trdevice_set_available(device, true); }

  trmanager_t manager;
  trdevice_t device;
};

TEST_F(DeviceTest, HandlesShareOneRecordAndObjectsKeepTheirDevice) {
  EXPECT_EQ(memory_refcount(device.impl), 1u);
  trdevice_t copy;
  trdevice_copy(copy, device);
  EXPECT_EQ(copy.impl, device.impl);
  EXPECT_EQ(memory_refcount(device.impl), 2u);

  ASSERT_TRUE(mtpdevice_connect(mtp()));
  trobject_t photo;
  ASSERT_TRUE(trobject_alloc(photo, device, add_photo(1)));
  EXPECT_EQ(memory_refcount(device.impl), 3u);
  EXPECT_TRUE(trobject_is_valid(photo));
  EXPECT_EQ(str(trobject_key(photo)), str(trobject_mtp(photo)->photo.uuid));
  EXPECT_FALSE(str(trobject_key(photo)).empty());

  trobject_t held;
  ASSERT_TRUE(trobject_copy(held, photo));
  EXPECT_EQ(memory_refcount(photo.impl), 2u);
  trdevice_release(copy);
  EXPECT_FALSE(trdevice_is_valid(copy));
  EXPECT_EQ(memory_refcount(device.impl), 2u);

  // The camera was unplugged: every holder sees the photo as gone.
  trobject_orphan(photo);
  EXPECT_FALSE(trobject_is_valid(held));
  trobject_t again;
  EXPECT_FALSE(trobject_copy(again, held));
  EXPECT_FALSE(trobject_is_valid(again));
  trobject_release(photo);
  trobject_release(held);
  // The last object handle gave back its device reference.
  EXPECT_EQ(memory_refcount(device.impl), 1u);
}

TEST_F(DeviceTest, UrgentRequestsWaitForTheCameraAndRunInOrderAtItsFirstPass) {
  ASSERT_TRUE(mtpdevice_connect(mtp()));
  trdevice_update(device, manager);
  trdevice_end_update(device, manager);

  lend();
  trdevice_set_batchnum(device, 5);
  trdevice_set_batchnum(device, 7);
  trdevice_set_shutterbutton(device, 11, CAMERASHUTTERBUTTONSTATE_Half);
  trdevice_disconnect(device, 12);
  // Nothing reached the session while it was away.
  EXPECT_TRUE(mtp().connected);
  EXPECT_NE(mtp().camera.batch_num, 7u);
  EXPECT_EQ(trdevice_update(device, manager), 0u);
  EXPECT_TRUE(ids(trdevice_completed_tasks(device)).empty());
  EXPECT_TRUE(mtp().connected);

  give_back();
  trdevice_update(device, manager);
  EXPECT_EQ(mtp().camera.batch_num, 7u);  // only the last value
  EXPECT_FALSE(mtp().connected);
  EXPECT_EQ(ids(trdevice_completed_tasks(device)), std::vector<uint32_t>({12}));
  // The stand-in driver has no shutter button: refused, so the task failed.
  EXPECT_EQ(ids(trdevice_failed_tasks(device)), std::vector<uint32_t>({11}));
  trdevice_end_update(device, manager);
  EXPECT_TRUE(ids(trdevice_completed_tasks(device)).empty());
  EXPECT_TRUE(ids(trdevice_failed_tasks(device)).empty());
}

TEST_F(DeviceTest, DownloadsRequestedWhileAwayReachTheSessionInRequestOrder) {
  ASSERT_TRUE(mtpdevice_connect(mtp()));
  mtpobject_t* object = add_photo(1);
  trobject_t photo;
  ASSERT_TRUE(trobject_alloc(photo, device, object));
  const std::vector<uint32_t> before = session_download_tasks();  // the camera's own entry

  lend();
  trdevice_download_object(device, photo, 21);
  trdevice_download_object(device, photo, 22);
  EXPECT_EQ(session_download_tasks(), before);

  give_back();
  trdevice_update(device, manager);
  std::vector<uint32_t> want = before;
  want.push_back(21);
  want.push_back(22);
  EXPECT_EQ(session_download_tasks(), want);
  EXPECT_TRUE(ids(trdevice_failed_tasks(device)).empty());
  trobject_release(photo);
}

TEST_F(DeviceTest, SavedPhotoIsAnsweredAtOnceWithoutATransfer) {
  ASSERT_TRUE(mtpdevice_connect(mtp()));
  mtpobject_t* object = add_photo(2);
  object->is_saved = true;
  trobject_t photo;
  ASSERT_TRUE(trobject_alloc(photo, device, object));
  const std::vector<uint32_t> before = session_download_tasks();
  trdevice_download_object(device, photo, 31);
  EXPECT_EQ(ids(trdevice_completed_tasks(device)), std::vector<uint32_t>({31}));
  EXPECT_EQ(session_download_tasks(), before);
  trdevice_end_update(device, manager);
  trobject_release(photo);
}

TEST_F(DeviceTest, TroubledTransportKeepsItsQueuesAndIsNotLent) {
  ASSERT_TRUE(mtpdevice_connect(mtp()));
  lend();
  trdevice_disconnect(device, 41);
  transport_set_issues(trdevice_transport(device));
  give_back();
  trdevice_update(device, manager);
  EXPECT_TRUE(mtp().connected);
  EXPECT_EQ(array_size(device.impl->urgent_tasks), 1u);
  trdevice_end_update(device, manager);
  EXPECT_TRUE(trdevice_is_available(device));
  int32_t pool = 0, index = 0;
  EXPECT_FALSE(trdevice_download_thread(device, pool, index));

  // Reopened (as a detection pass does): the trouble is gone and the request runs.
  ASSERT_TRUE(trdevice_reopen(device));
  EXPECT_TRUE(mtp().connected);  // it was connected before
  trdevice_update(device, manager);
  EXPECT_FALSE(mtp().connected);
  EXPECT_EQ(ids(trdevice_completed_tasks(device)), std::vector<uint32_t>({41}));
  trdevice_end_update(device, manager);
}

// Closing is the end of the camera: whatever still waits for it fails then,
// whether or not its transport was in trouble, and the session's own queue
// is failed by the session.
TEST_F(DeviceTest, ClosingFailsEveryRequestTheCameraStillHolds) {
  struct Case {
    const char* what;
    bool issues;
  } cases[] = {{"lost", false}, {"lost after a failed transfer", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!trdevice_is_valid(device)) device = open_camera(1);
    ASSERT_TRUE(mtpdevice_connect(mtp()));
    trobject_t photo;
    ASSERT_TRUE(trobject_alloc(photo, device, add_photo(3)));
    trdevice_download_object(device, photo, 50);  // reaches the session at once
    lend();
    trdevice_set_shutterbutton(device, 51, CAMERASHUTTERBUTTONSTATE_Half);
    trdevice_disconnect(device, 52);
    trdevice_download_object(device, photo, 53);
    if (c.issues) transport_set_issues(trdevice_transport(device));
    trdevice_set_lost(device);
    give_back();
    trobject_release(photo);
    trdevice_close(device);
    EXPECT_EQ(ids(trdevice_failed_tasks(device)), std::vector<uint32_t>({51, 52, 53}));
    EXPECT_TRUE(ids(trdevice_completed_tasks(device)).empty());
    bool session_failed_50 = false;
    for (uint64_t i = 0; i < array_size(mtp().completed_tasks); ++i) {
      const mtpdevice_task_t t = *array_get(mtp().completed_tasks, i);
      if (t.task_id == 50) session_failed_50 = t.result == 0;
    }
    EXPECT_TRUE(session_failed_50);
    trdevice_update(device, manager);
    trdevice_end_update(device, manager);
    trdevice_drain(device);
    trdevice_release(device);
  }
}

// Photos saved and then deleted from the camera used to stay in memory until
// a clean, a few KB each for as long as the program ran; the pass after they
// left the camera frees them now, all but what the duplicate check and the
// capture group under way look at, and whatever still needs the object.
TEST_F(DeviceTest, SavedPhotosGoneFromTheCameraAreFreedAfterThePass) {
  ASSERT_TRUE(mtpdevice_connect(mtp()));
  trdevice_update(device, manager);
  trdevice_end_update(device, manager);
  ASSERT_EQ(mtp().camera.photos_per_capture, 1u);  // the last two objects stay
  struct Case {
    const char* what;
    bool saved;
    bool deleted;
    bool freed;
  } cases[] = {
      {"saved, deleted", true, true, true},
      {"saved, still on the card", true, false, false},
      {"deleted unsaved", false, true, false},
      {"saved, deleted, a rename still holds it", true, true, true},
      {"saved, deleted, the reshoot target", true, true, false},
      {"saved, deleted, last but one", true, true, false},
      {"saved, deleted, last", true, true, false},
  };
  std::vector<mtpobject_t*> objects;
  for (uint32_t handle = 1; handle <= std::size(cases); ++handle) objects.push_back(add_photo(handle));
  mtpdevice_flush_downloads(mtp());  // the camera's own downloads are not what is tested
  trdevice_update(device, manager);  // into the photo store
  trdevice_end_update(device, manager);
  std::vector<std::string> keys;
  for (size_t i = 0; i < objects.size(); ++i) {
    keys.push_back(str(objects[i]->photo.uuid));
    objects[i]->is_saved = cases[i].saved;
    if (cases[i].deleted) {
      EXPECT_TRUE(mtpdevice_delete_object(mtp(), objects[i])) << cases[i].what;
    }
  }
  trobject_t held;
  trobject_clear(held);
  ASSERT_TRUE(trobject_copy(held, trmanager_objects(manager).at(keys[3])));
  mtp().reshoot_object = objects[4];

  trdevice_update(device, manager);
  trdevice_end_update(device, manager);
  mtp().reshoot_object = nullptr;
  std::vector<std::string> kept;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const bool stored = trmanager_objects(manager).count(keys[i]) != 0;
    const bool indexed = mtp().objects_by_key.count(keys[i]) != 0;
    EXPECT_EQ(stored, !cases[i].freed) << cases[i].what;
    EXPECT_EQ(indexed, !cases[i].freed) << cases[i].what;
    if (!cases[i].freed) kept.push_back(keys[i]);
  }
  EXPECT_FALSE(trobject_is_valid(held));
  trobject_release(held);
  // What stays keeps its order and its place numbers.
  std::vector<std::string> listed;
  for (uint64_t i = 0; i < array_size(mtp().objects_list); ++i) {
    const mtpobject_t* object = *array_at(mtp().objects_list, i);
    EXPECT_EQ(object->owner_index, i);
    listed.push_back(str(object->photo.uuid));
  }
  EXPECT_EQ(listed, kept);
  EXPECT_EQ(mtp().objects_by_handle.size(), kept.size());
}

TEST_F(DeviceTest, TriggerIndexComesFromCameraMetadata) {
  EXPECT_EQ(trdevice_trigger_index(device), 0);
  set_trigger_index(trdevice_key(device), 3);
  trdevice_refresh_trigger_index(device);
  EXPECT_EQ(trdevice_trigger_index(device), 3);

  // Away: the last value stays.
  set_trigger_index(trdevice_key(device), 8);
  lend();
  trdevice_refresh_trigger_index(device);
  EXPECT_EQ(trdevice_trigger_index(device), 3);
  give_back();

  // Without a metadata row the default record's -1.
  {
    ob::SchemaContext schema(true);
    ASSERT_TRUE(schema.connection().execute("DELETE FROM camera_metadata;"));
  }
  trdevice_refresh_trigger_index(device);
  EXPECT_EQ(trdevice_trigger_index(device), -1);
}

}  // namespace

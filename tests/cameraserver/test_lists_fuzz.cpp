// Seeded fuzzing of the selections that requests carry (they come from the
// grid, the JSON API and scripts): random modes, keys, groups and value types.
// Whatever the request, a list holds only valid handles, a camera list stays in
// trigger-index order, and nothing leaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ob/cameraserver/cameraserver_lists.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_vocab.h"
#include "ob_test/seeded_random.h"
#include "server_fixture.h"

using namespace server_test;

namespace {

// Fixture with three connected cameras, each with one stored photo, and the real keys of both
// kinds collected so that random requests can hit existing entries.
class ListFuzz : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_TRUE(trmanager_create(manager) != nullptr);
    trmanager_open(manager);
    set_config(CONFIGKEY_NumTestDevices, "3");
    ASSERT_TRUE(trmanager_detect(manager));
    int i = 0;
    for (auto& entry : trmanager_devices(manager)) {
      // Indexes run 3, 2, 1 against the order of the device map, so a list that merely followed
      // the map would fail the ascending check. The first camera is in group "g" and the other two
      // in "G", which tells exact name matching apart from case-blind matching.
      set_trigger_index(trdevice_key(entry.second), 3 - i, i == 0 ? "g" : "G");
      mtpdevice_t& mtp = trdevice_mtp(entry.second);
      ASSERT_TRUE(mtpdevice_connect(mtp));
      ASSERT_TRUE(mtpdevice_add_object(mtp, uint32_t(i + 1), false));
      mtpobject_t* object = *array_get(mtp.objects_list, 0);
      trmanager_add_object(manager, entry.second, object);
      camera_keys.push_back(str(trdevice_key(entry.second)));
      photo_keys.push_back(str(object->photo.uuid));
      ++i;
    }
  }
  // The manager is closed before it is freed, and the base fixture is torn down after both.
  void TearDown() override {
    trmanager_close(manager);
    trmanager_free(manager);
    ServerFixture::TearDown();
  }

  trmanager_t manager;
  std::vector<std::string> camera_keys;
  std::vector<std::string> photo_keys;
};

TEST_F(ListFuzz, AnySelectionGivesValidOrderedLists) {
  // The seed is fixed, so a failing round comes back at the same place on the next run.
  ob_test::SeededRandom rnd(0x5e1ec7);
  // Valid modes are mixed with near misses, such as a wrong case or a trailing control character.
  const std::vector<std::string> modes = {"None", "Single", "Group", "Multiple", "All", "all", "", "Some", "Single\x01"};
  const uint16_t fields[] = {MSGPARAM_CameraSelection, MSGPARAM_CameraKey, MSGPARAM_CameraKeys, MSGPARAM_CameraGroup,
                             MSGPARAM_PhotoSelection,  MSGPARAM_PhotoKey,  MSGPARAM_PhotoKeys};
  // Draws a camera key, a photo key, a group name or junk with equal chance, whatever field it is
  // meant for, so a photo key can land in a camera field. Junk is one character from 'A' to 'h'
  // repeated 0 to 7 times.
  auto some_key = [&]() -> std::string {
    switch (rnd.below(4)) {
      case 0: return camera_keys[rnd.below(uint32_t(camera_keys.size()))];
      case 1: return photo_keys[rnd.below(uint32_t(photo_keys.size()))];
      case 2: return rnd.below(2) ? "g" : "G";
      default: return std::string(rnd.below(8), char('A' + rnd.below(40)));
    }
  };
  msgbuilder_t b;
  msgbuilder_init(b);
  for (int round = 0; round < 1500; ++round) {
    // Some cameras are away on transfer threads.
    std::vector<trdevice_t> away;
    for (auto& entry : trmanager_devices(manager))
      if (rnd.below(4) == 0) {
        // About one camera in four is lent out for the round; away remembers which ones to bring
        // back.
        trdevice_set_available(entry.second, false);
        away.push_back(entry.second);
      }
    msgbuilder_lock(b);
    ASSERT_TRUE(msgbuilder_begin(b, GRIDMSG_Shoot, MSGDATATYPE_Object));
    // Zero to five parameters. Fields are drawn independently, so one may appear twice or the mode
    // may be missing.
    const uint32_t count = rnd.below(6);
    for (uint32_t i = 0; i < count; ++i) {
      const uint16_t field = fields[rnd.below(7)];
      switch (rnd.below(4)) {
        case 0:
        case 1: {
          // Mode fields get text from the mode list, since a random key there would hardly ever
          // get past the mode check.
          const bool mode = field == MSGPARAM_CameraSelection || field == MSGPARAM_PhotoSelection;
          const std::string text = mode ? modes[rnd.below(uint32_t(modes.size()))] : some_key();
          ASSERT_TRUE(msgbuilder_add_cstr(b, field, text.c_str()));
          break;
        }
        case 2: {
          Stringarray keys;
          // Zero to four keys, so empty arrays and repeated keys both occur.
          for (uint32_t k = rnd.below(5); k > 0; --k) stringarray_append(keys, String(some_key().c_str()));
          ASSERT_TRUE(msgbuilder_add_astr(b, field, keys));
          break;
        }
        default:
          // A number where the selections expect text or a list of texts.
          ASSERT_TRUE(msgbuilder_add_u32(b, field, rnd.next()));
          break;
      }
    }
    msg_t* msg = nullptr;
    ASSERT_TRUE(msgbuilder_end(b, &msg));
    const bool require = rnd.below(2) == 0;
    {
      // The inner block destroys both lists before the message is unlocked and the cameras come
      // back.
      ob::CameraList cameras(manager);
      // The result is ignored on purpose: a random request may succeed or fail, and the checks
      // below have to hold either way.
      cameras.select(msg, require);
      for (uint64_t i = 0; i < cameras.size(); ++i) {
        ASSERT_TRUE(trdevice_is_valid(cameras.at(i)));
        EXPECT_TRUE(!require || trdevice_is_available(cameras.at(i)));
        // Equal indexes are allowed, so only a drop from one entry to the next is an error.
        EXPECT_TRUE(i == 0 || trdevice_trigger_index(cameras.at(i - 1)) <= trdevice_trigger_index(cameras.at(i)));
      }
      ob::PhotoList photos(manager);
      photos.select(msg, require);
      for (uint64_t i = 0; i < photos.size(); ++i) {
        ASSERT_TRUE(trobject_is_valid(photos.at(i)));
        // A photo has no availability of its own; it is that of its camera.
        EXPECT_TRUE(!require || trdevice_is_available(trobject_device(photos.at(i))));
      }
    }
    msgbuilder_unlock(b);
    // Every round starts with all cameras available again, so absences do not pile up.
    for (trdevice_t& d : away) trdevice_set_available(d, true);
  }
  msgbuilder_free(b);
}

}  // namespace

// Camera and photo lists over the manager's simulated cameras: every selection
// mode, the trigger-index order read from camera_metadata, exact group names,
// and how each list treats a camera that is away on a transfer thread.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ob/cameraserver/cameraserver_lists.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_vocab.h"
#include "server_fixture.h"

using namespace server_test;

namespace {

// Builds the key that the other helpers look cameras up by. The index goes in twice, first modulo
// 6 and then whole, so 2 gives "Nikon|Z 6 II|TEST_2_2_linux" and 7 would give "TEST_1_7". The text
// has to match the keys of the detected cameras exactly, or device() and index_of() find nothing.
std::string camera_key(int index) {
  return "Nikon|Z 6 II|TEST_" + std::to_string(index % 6) + "_" + std::to_string(index) + "_linux";
}

// One selection parameter of a request: absent when the value is "-".
struct Param {
  // A MSGPARAM_ id, which request() writes as the field of the message.
  uint16_t field;
  std::vector<std::string> values;  // one for Str, any number for AStr
  // Picks the wire type in request(): true writes the whole vector as a string array, false writes
  // values[0] alone, so a plain parameter needs at least one value.
  bool is_array;
};

// Fixture with four detected cameras and one message builder. Tests name cameras by index 0 to 3,
// and the helpers translate between those numbers, the keys and the handles.
class ListTest : public ServerFixture {
 protected:
  // The device count has to be configured before detection, which creates the cameras. The
  // metadata is written afterwards, for cameras that already exist. Trigger indexes end up as 2
  // for camera 0, none for camera 1, 1 for camera 2 and 5 for camera 3, which the expected orders
  // below rely on.
  void SetUp() override {
    ServerFixture::SetUp();
    ASSERT_TRUE(trmanager_create(manager) != nullptr);
    trmanager_open(manager);
    msgbuilder_init(builder);
    set_config(CONFIGKEY_NumTestDevices, "4");
    ASSERT_TRUE(trmanager_detect(manager));
    ASSERT_EQ(trmanager_devices(manager).size(), 4u);
    // Camera 1 has no metadata row; camera 0 is in group "left", camera 3 in "Left".
    set_trigger_index(String(camera_key(0).c_str()), 2, "left");
    set_trigger_index(String(camera_key(2).c_str()), 1);
    set_trigger_index(String(camera_key(3).c_str()), 5, "Left");
    ob::SchemaContext schema(true);
    // The metadata row refers to its camera by id, so the subquery first turns the key into that
    // id. Only camera 1 loses its row; the camera itself stays registered.
    ASSERT_TRUE(schema.connection().execute(
        ("DELETE FROM camera_metadata WHERE camera_id IN (SELECT id FROM cameras WHERE uuid = '" + camera_key(1) +
         "');")
            .c_str()));
  }
  // Undoes SetUp in reverse: the builder first, then the manager is closed before it is freed, and
  // the base fixture goes last.
  void TearDown() override {
    msgbuilder_free(builder);
    trmanager_close(manager);
    trmanager_free(manager);
    ServerFixture::TearDown();
  }
  // A request with the parameters; valid until the next one is built.
  const msg_t* request(const std::vector<Param>& params) {
    // The builder is still locked from the previous call, because request() returns without
    // unlocking it. Releasing it here ends the life of the earlier message, so a test must not
    // hold two requests at once.
    if (builder.is_locked) msgbuilder_unlock(builder);
    msgbuilder_lock(builder);
    msg_t* msg = nullptr;
    EXPECT_TRUE(msgbuilder_begin(builder, GRIDMSG_Shoot, MSGDATATYPE_Object));
    for (const Param& p : params) {
      if (p.is_array) {
        Stringarray values;
        for (const std::string& v : p.values) stringarray_append(values, String(v.c_str()));
        EXPECT_TRUE(msgbuilder_add_astr(builder, p.field, values));
      } else {
        EXPECT_TRUE(msgbuilder_add_cstr(builder, p.field, p.values[0].c_str()));
      }
    }
    EXPECT_TRUE(msgbuilder_end(builder, &msg));
    return msg;
  }
  // The returned handle carries a reference. The caller gives it back with trdevice_release or
  // passes it on to a list through add.
  trdevice_t device(int index) {
    trdevice_t d;
    EXPECT_TRUE(trmanager_find_device(manager, String(camera_key(index).c_str()), d));
    return d;
  }
  int index_of(const trdevice_t& d) {
    for (int i = 0; i < 4; ++i)
      if (str(trdevice_key(d)) == camera_key(i)) return i;
    // A camera outside the four shows up as -1 in the compared vector, so the test fails with a
    // readable difference.
    return -1;
  }
  // Reduces a list to camera indexes in list order, so one comparison checks both membership and
  // order.
  std::vector<int> cameras(ob::CameraList& list) {
    std::vector<int> out;
    for (uint64_t i = 0; i < list.size(); ++i) out.push_back(index_of(list.at(i)));
    return out;
  }
  // Camera i's first photo, put into the photo store; returns its key.
  std::string add_photo(int index, uint32_t handle) {
    trdevice_t d = device(index);
    mtpdevice_t& mtp = trdevice_mtp(d);
    // A test may call this again for the same camera, so an open session is kept.
    if (!mtp.connected) {
      EXPECT_TRUE(mtpdevice_connect(mtp));
    }
    EXPECT_TRUE(mtpdevice_add_object(mtp, handle, false));
    // A new object is appended, so the last entry is the one just added; the size has to be read
    // after the add.
    mtpobject_t* object = *array_get(mtp.objects_list, array_size(mtp.objects_list) - 1);
    // Photo selections look keys up in the manager's store, so the photo has to be put there as
    // well as in the session.
    trmanager_add_object(manager, d, object);
    trdevice_release(d);
    return str(object->photo.uuid);
  }
  std::vector<std::string> photos(ob::PhotoList& list) {
    std::vector<std::string> out;
    for (uint64_t i = 0; i < list.size(); ++i) out.push_back(str(trobject_key(list.at(i))));
    return out;
  }

  trmanager_t manager;
  msgbuilder_t builder;
};

TEST_F(ListTest, CameraSelectionsInTriggerIndexOrder) {
  const uint16_t MODE = MSGPARAM_CameraSelection, KEY = MSGPARAM_CameraKey, KEYS = MSGPARAM_CameraKeys,
                 GROUP = MSGPARAM_CameraGroup;
  // Here ok is what select returns and want is the list afterwards. The two are separate because
  // an empty list can be a success, as for "None" or a group without cameras, or a failure, as for
  // a missing key.
  struct Case {
    const char* name;
    std::vector<Param> params;
    bool ok;
    std::vector<int> want;
  };
  const std::vector<Case> cases = {
      {"none", {{MODE, {"None"}, false}}, true, {}},
      {"single", {{MODE, {"Single"}, false}, {KEY, {camera_key(2)}, false}}, true, {2}},
      {"single unknown", {{MODE, {"Single"}, false}, {KEY, {"Canon|R5|1"}, false}}, false, {}},
      {"single without key", {{MODE, {"Single"}, false}}, false, {}},
      {"multiple skips unknown",
       {{MODE, {"Multiple"}, false}, {KEYS, {camera_key(3), "Canon|R5|1", camera_key(0)}, true}},
       true,
       {0, 3}},
      // A camera the list names again is taken once: one request acts on it once.
      {"multiple names a camera once",
       {{MODE, {"Multiple"}, false}, {KEYS, {camera_key(3), camera_key(3), "Canon|R5|1", camera_key(3), "Canon|R5|1"},
                                      true}},
       true,
       {3}},
      {"all: -1, 1, 2, 5", {{MODE, {"All"}, false}}, true, {1, 2, 0, 3}},
      {"group is exact", {{MODE, {"Group"}, false}, {GROUP, {"Left"}, false}}, true, {3}},
      {"group other case", {{MODE, {"Group"}, false}, {GROUP, {"left"}, false}}, true, {0}},
      {"group without cameras", {{MODE, {"Group"}, false}, {GROUP, {"Right"}, false}}, true, {}},
      {"group without name", {{MODE, {"Group"}, false}}, false, {}},
      {"unregistered mode", {{MODE, {"Some"}, false}}, false, {}},
      {"no mode", {{KEY, {camera_key(2)}, false}}, false, {}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh list, so nothing selected by one case can show up in the next.
    ob::CameraList list(manager);
    EXPECT_EQ(list.select(request(c.params), true), c.ok) << c.name;
    EXPECT_EQ(cameras(list), c.want) << c.name;
  }
  ob::CameraList empty(manager);
  EXPECT_FALSE(empty.select(nullptr, true));
  // Camera 1 was read without a metadata row.
  trdevice_t one = device(1);
  // This -1 is why camera 1 comes first in the "all" case, ahead of indexes 1, 2 and 5.
  EXPECT_EQ(trdevice_trigger_index(one), -1);
  trdevice_release(one);
}

// Traces the insertion rule: camera 2 (index 7) gives {2}, camera 3 (also 7) goes in front of it
// to give {3, 2}, and camera 0 (index 2) goes ahead of both to give {0, 3, 2}.
TEST_F(ListTest, LaterCameraGoesBeforeEarlierOnesOfTheSameIndex) {
  set_trigger_index(String(camera_key(2).c_str()), 7);
  set_trigger_index(String(camera_key(3).c_str()), 7);
  ob::CameraList list(manager);
  trdevice_t a = device(2), b = device(3), c = device(0);
  EXPECT_TRUE(list.add(a, true));
  EXPECT_TRUE(list.add(b, true));
  EXPECT_TRUE(list.add(c, true));
  EXPECT_FALSE(trdevice_is_valid(a));  // the list took the reference
  EXPECT_EQ(cameras(list), std::vector<int>({0, 3, 2}));
  trdevice_t none;
  // An empty handle is refused, and add reports that by returning false.
  EXPECT_FALSE(list.add(none, true));
}

// The second argument of select decides: true drops camera 2 while it is away, yet the selection
// still succeeds; false keeps it in its usual place.
TEST_F(ListTest, CameraAwayIsLeftOutOnlyWhenAvailabilityIsRequired) {
  trdevice_t away = device(2);
  trdevice_set_available(away, false);
  {
    ob::CameraList list(manager);
    EXPECT_TRUE(list.select(request({{MSGPARAM_CameraSelection, {"All"}, false}}), true));
    EXPECT_EQ(cameras(list), std::vector<int>({1, 0, 3}));
  }
  {
    ob::CameraList list(manager);
    EXPECT_TRUE(list.select(request({{MSGPARAM_CameraSelection, {"All"}, false}}), false));
    EXPECT_EQ(cameras(list), std::vector<int>({1, 2, 0, 3}));
  }
  // The camera is given back before the handle is released, so TearDown closes a manager with no
  // camera lent out.
  trdevice_set_available(away, true);
  trdevice_release(away);
}

// Unlike cameras, photos are not sorted by trigger index: asking for p2, an unknown key and p0
// gives {p2, p0}, although camera 0 has the higher index. Unknown and repeated keys are skipped
// without failing the selection.
TEST_F(ListTest, PhotoSelectionsKeepTheirOrder) {
  const std::string p0 = add_photo(0, 1), p2 = add_photo(2, 2);
  const uint16_t MODE = MSGPARAM_PhotoSelection, KEY = MSGPARAM_PhotoKey, KEYS = MSGPARAM_PhotoKeys;
  struct Case {
    const char* name;
    std::vector<Param> params;
    bool ok;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"none", {{MODE, {"None"}, false}}, true, {}},
      {"single", {{MODE, {"Single"}, false}, {KEY, {p2}, false}}, true, {p2}},
      {"single unknown", {{MODE, {"Single"}, false}, {KEY, {"nope"}, false}}, false, {}},
      {"multiple in request order", {{MODE, {"Multiple"}, false}, {KEYS, {p2, "nope", p0}, true}}, true, {p2, p0}},
      {"multiple names a photo once", {{MODE, {"Multiple"}, false}, {KEYS, {p0, p2, p0, p0, "nope", "nope"}, true}},
       true, {p0, p2}},
      {"multiple without keys", {{MODE, {"Multiple"}, false}}, false, {}},
      {"unregistered mode", {{MODE, {"Everything"}, false}}, false, {}},
  };
  for (const Case& c : cases) {
    ob::PhotoList list(manager);
    EXPECT_EQ(list.select(request(c.params), true), c.ok) << c.name;
    EXPECT_EQ(photos(list), c.want) << c.name;
  }
  ob::PhotoList all(manager);
  EXPECT_TRUE(all.select(request({{MODE, {"All"}, false}}), true));
  // Only the number of photos is checked for "All", so no order is promised here.
  EXPECT_EQ(all.size(), 2u);
}

// A camera list silently leaves out a camera that is away, but a photo list reports failure when a
// requested photo belongs to one. The list may still hold the photos that could be added, so
// callers have to look at the result and not just at the size.
TEST_F(ListTest, PhotoOfACameraAwayFailsTheSelection) {
  const std::string p0 = add_photo(0, 1), p2 = add_photo(2, 2);
  trdevice_t away = device(2);
  trdevice_set_available(away, false);
  ob::PhotoList single(manager);
  EXPECT_FALSE(single.select(
      request({{MSGPARAM_PhotoSelection, {"Single"}, false}, {MSGPARAM_PhotoKey, {p2}, false}}), true));
  EXPECT_TRUE(single.empty());
  ob::PhotoList multiple(manager);
  EXPECT_FALSE(multiple.select(
      request({{MSGPARAM_PhotoSelection, {"Multiple"}, false}, {MSGPARAM_PhotoKeys, {p0, p2}, true}}), true));
  EXPECT_EQ(photos(multiple), std::vector<std::string>({p0}));  // what could be added stays
  ob::PhotoList anyway(manager);
  // With availability not required, the same photo is accepted while its camera is still away.
  EXPECT_TRUE(anyway.select(
      request({{MSGPARAM_PhotoSelection, {"Single"}, false}, {MSGPARAM_PhotoKey, {p2}, false}}), false));
  trdevice_set_available(away, true);
  trdevice_release(away);
}

}  // namespace

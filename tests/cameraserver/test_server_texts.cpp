// Texts the camera thread keeps from a request after handling it. A request is
// read in place in the thread's channel, and its texts are references into
// the channel's ring until the request is released; a large request from
// another thread grows the ring, which frees the old one. Whatever outlives
// the request (a task's origin, the photos it takes) must have its own copy:
// these tests grow the ring while such a text is kept and read it afterwards
// (under AddressSanitizer a kept reference is a use after free).
#include <gtest/gtest.h>

#include "ob/core/core_channel.h"
#include "server_harness.h"

namespace server_test {
namespace {

constexpr uint64_t kMiB = 1048576;

class ServerTexts : public ServerHarness {
 protected:
  // The camera thread's inbound ring, in bytes.
  uint64_t ring_bytes() const {
    channel_t* channel = msgchannel_find(server_node.id, false);
    return channel != nullptr ? channel_num_bytes(*channel) : 0;
  }

  // A request of `bytes` bytes for every camera (a property value no camera
  // takes): a write from another thread that does not fit the ring grows it
  // once the camera thread has released everything before it.
  Params large_request(size_t bytes) {
    return [bytes](msgbuilder_t& b) {
      const std::string value(bytes, 'x');
      return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "All") &&
             msgbuilder_add_cstr(b, MSGPARAM_CameraPropertyType, "ISO") &&
             msgbuilder_add_cstr(b, MSGPARAM_CameraPropertyValue, value.c_str());
    };
  }

  // The origins of the PhotoUpdated events from index `from` on.
  std::vector<std::string> origins_since(size_t from) const {
    std::vector<std::string> out;
    for (size_t i = from; i < events.size(); ++i) {
      if (events[i].id == GRIDMSG_PhotoUpdated) out.push_back(events[i].origin);
    }
    return out;
  }
};

TEST_F(ServerTexts, ShotKeepsItsOriginWhileTheChannelGrows) {
  start(1, 2);
  connect_all(1);
  const std::string origin = "origin of the shot in flight";
  const uint64_t before = ring_bytes();
  ASSERT_EQ(before, kMiB);

  // The Shoot is handled and released; the large request behind it grows the
  // ring before the camera has even made the photo.
  uint32_t shoot = 0;
  uint32_t large = 0;
  ASSERT_TRUE(send(GRIDMSG_Shoot, with(all_cameras(), [&](msgbuilder_t& b) {
                     return msgbuilder_add_cstr(b, MSGPARAM_PhotoOrigin, origin.c_str());
                   }), shoot));
  ASSERT_TRUE(send(GRIDMSG_SetProperty, large_request(before + 1), large));
  ASSERT_TRUE(wait_for([&] { return !replies_to(shoot).empty() && !replies_to(large).empty(); }));
  EXPECT_FALSE(replies_to(shoot)[0].nack);
  ASSERT_TRUE(wait_for([&] { return saved_photos().size() == 1; }));
  EXPECT_GT(ring_bytes(), before);
  // Made and saved: published at least twice, each time with the origin.
  const std::vector<std::string> shot = origins_since(0);
  ASSERT_GE(shot.size(), 2u);
  for (const std::string& o : shot) EXPECT_EQ(o, origin);

  // Grown once more, the photo's own record still holds it: a reshoot gives
  // the new file the same origin.
  const uint64_t grown = ring_bytes();
  ASSERT_GE(request(GRIDMSG_SetProperty, large_request(grown + 1)), 0);
  EXPECT_GT(ring_bytes(), grown);
  const size_t mark = events.size();
  const std::string key = saved_photos().begin()->first;
  ASSERT_EQ(request(GRIDMSG_Reshoot, one_photo(key)), 1);
  ASSERT_TRUE(wait_for([&] { return !origins_since(mark).empty(); }));
  for (const std::string& o : origins_since(mark)) EXPECT_EQ(o, origin);
}

}  // namespace
}  // namespace server_test

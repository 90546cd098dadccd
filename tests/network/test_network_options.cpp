// Options a Master computer hands this one are outside input, as the options
// file is: the grid's own copy, which it passes to its camera service and to
// other computers, keeps only numbers inside their ranges, each one outside
// named once in a Warning. The ranges are the application's (its hook).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "grid/grid_harness.h"
#include "ob/app/app_options.h"
#include "ob/core/core_msg_names.h"
#include "ob_test/log_capture.h"

namespace {

using grid_test::Words;

class OptionsFromPeer : public grid_test::GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    msg_register_vocabulary();
    grid_->check_options = &ob::Options::checkGridRanges;
    open();
    peer_ = attach_peer("10.0.0.2", sent_);
    ASSERT_FALSE(sent_.empty());
    peer_reply(peer_, grid_test::as_msg(sent_.back()), true, "Master");
    sent_.clear();
  }
  template <class F>
  void peer_sets(F&& values) {
    from_peer(peer_, grid_test::build(GRIDMSG_SetOptions, MSGTYPE_Request, values));
    pump();
  }

  gridnode_t* peer_ = nullptr;
  std::vector<Words> sent_;
};

TEST_F(OptionsFromPeer, NumbersOutsideTheirRangesFallBackToTheDefaultWithOneWarningEach) {
  struct Case {
    uint16_t param;
    uint32_t sent;
    uint32_t gridoptions_t::*field;
    uint32_t kept;
    const char* warning;  // null: inside its range, kept without a word
  } cases[] = {
      {MSGPARAM_NodeTimeout, 0, &gridoptions_t::node_timeout, 20, "option nodeTimeout: 0 is outside 5 to 300, using 20"},
      {MSGPARAM_NodeTimeout, 4294967295u, &gridoptions_t::node_timeout, 20,
       "option nodeTimeout: 4294967295 is outside 5 to 300, using 20"},
      {MSGPARAM_NodeTimeout, 300, &gridoptions_t::node_timeout, 300, nullptr},
      {MSGPARAM_DefaultLiveviewFPS, 101, &gridoptions_t::default_liveview_fps, 20,
       "option defaultLiveviewFPS: 101 is outside 0 to 100, using 20"},
      {MSGPARAM_DefaultVideoFPS, 100, &gridoptions_t::default_video_fps, 100, nullptr},
      {MSGPARAM_PhotoSessionNum, 100000000, &gridoptions_t::session_num, 1,
       "option sessionNum: 100000000 is outside 0 to 99999999, using 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.param);
    // From a value other than the one kept, so the options change each time.
    grid_->options.*c.field = 7;
    sent_.clear();
    ob_test::LogCapture log;
    peer_sets([&](msgbuilder_t& b) { return msgbuilder_add_u32(b, c.param, c.sent); });
    EXPECT_EQ(peer_replies(sent_), std::vector<bool>{true});
    EXPECT_EQ(grid_->options.*c.field, c.kept);
    EXPECT_EQ(log.count_containing("is outside"), c.warning != nullptr ? 1u : 0u);
    if (c.warning != nullptr) EXPECT_EQ(log.count(c.warning), 1u);
  }
}

// An enumerated option whose value is none of its names would be handed to
// every camera as a default no camera can set: it takes the option's default,
// with one Warning naming the key.
TEST_F(OptionsFromPeer, NamesOutsideTheirOptionsFallBackToTheDefaultWithOneWarningEach) {
  struct Case {
    uint16_t param;
    const char* sent;
    String gridoptions_t::*field;
    const char* kept;
    const char* warning;  // null: one of its names, kept without a word
  } cases[] = {
      {MSGPARAM_DefaultStorage, "Floppy", &gridoptions_t::default_storage, "Disk",
       "option defaultStorage: \"Floppy\" is not one of its names, using Disk"},
      {MSGPARAM_DefaultStorage, "Card", &gridoptions_t::default_storage, "Card", nullptr},
      {MSGPARAM_DefaultFocusMode, "Sideways", &gridoptions_t::default_focus_mode, "Not set",
       "option defaultFocusMode: \"Sideways\" is not one of its names, using Not set"},
      {MSGPARAM_DefaultFocusMode, "AF Continuous", &gridoptions_t::default_focus_mode, "AF Continuous", nullptr},
      {MSGPARAM_DefaultControlMode, "", &gridoptions_t::default_control_mode, "Both",
       "option defaultControlMode: \"\" is not one of its names, using Both"},
      {MSGPARAM_DefaultControlMode, "App", &gridoptions_t::default_control_mode, "App", nullptr},
  };
  // The others hold names of theirs, so only the one sent is looked at.
  grid_->options.default_storage = "Disk";
  grid_->options.default_focus_mode = "MF";
  grid_->options.default_control_mode = "Both";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    // From a name other than the one kept, so the options change each time.
    grid_->options.*c.field = c.field == &gridoptions_t::default_control_mode ? "Camera" : "JPEG";
    sent_.clear();
    ob_test::LogCapture log;
    peer_sets([&](msgbuilder_t& b) { return msgbuilder_add_cstr(b, c.param, c.sent); });
    EXPECT_EQ(peer_replies(sent_), std::vector<bool>{true});
    EXPECT_STREQ((grid_->options.*c.field).c_str(), c.kept);
    EXPECT_EQ(log.count_containing("is not one of its names"), c.warning != nullptr ? 1u : 0u);
    if (c.warning != nullptr) EXPECT_EQ(log.count(c.warning), 1u);
  }
}

// The checked copy is what leaves: the camera service of this computer gets
// the number inside its range, never the peer's.
TEST_F(OptionsFromPeer, TheLocalCameraServiceGetsTheCheckedNumbers) {
  grid_test::FakeThread& thread = attach_local(grid_local_node(*grid_));
  std::vector<std::pair<uint32_t, uint32_t>> received;  // node timeout, live-view rate
  thread.rec.on = [&](msgnode_t& node, const msg_t* msg) {
    if (msg_type(msg) != MSGTYPE_Request) return;
    uint32_t timeout = 0, fps = 0;
    if (msg_id(msg) == GRIDMSG_SetOptions && msgdata_find_u32(msg_data(msg), nullptr, MSGPARAM_NodeTimeout, timeout) &&
        msgdata_find_u32(msg_data(msg), nullptr, MSGPARAM_DefaultLiveviewFPS, fps))
      received.emplace_back(timeout, fps);
    msgnode_ack(node, msg, nullptr);
  };
  peer_sets([](msgbuilder_t& b) {
    return msgbuilder_add_u32(b, MSGPARAM_NodeTimeout, 1) && msgbuilder_add_u32(b, MSGPARAM_DefaultLiveviewFPS, 30);
  });
  EXPECT_EQ(received, (std::vector<std::pair<uint32_t, uint32_t>>{{20u, 30u}}));
}

}  // namespace

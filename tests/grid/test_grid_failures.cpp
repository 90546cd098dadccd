// Failures the grid raises itself, on two joined grids: a camera request of
// this computer that no camera on any computer took part in, as their camera
// threads say, fails saying so, while a computer without cameras never fails
// a request that cameras elsewhere carried out; a failure that came back
// without a reason is named by the computer it happened on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid_harness.h"
#include "ob/core/core_msg_names.h"
#include "ob/grid/grid_commands.h"

namespace {

using namespace grid_test;

using Write = std::function<bool(msgbuilder_t&)>;

class GridFailureTest : public GridPairTest {
 protected:
  void SetUp() override {
    GridPairTest::SetUp();
    msg_register_vocabulary();
    loop_.join(*grid_, "10.0.0.1", *other_, "10.0.0.2");
    grid_install_command_handlers(*grid_);
    grid_install_command_handlers(*other_);
    api_ = std::make_unique<ob_test::RecordingNode>();
    relay(*api_);
    api_->on = [this](msgnode_t&, const msg_t* msg) {
      if (msg_type(msg) == MSGTYPE_Reply) replies_.push_back(copy_msg(msg));
    };
    here_ = &attach_local(grid_local_node(*grid_));
    threads_.push_back(std::make_unique<FakeThread>());
    there_ = threads_.back().get();
    gridnode_t* there = grid_local_node(*other_);
    grid_attach_node(there, String("thread"), there_->rec.id(), nullptr, nullptr, nullptr);
    peer_id_ = grid_add_network_node(*grid_, String("10.0.0.2"), false)->nodeId;
    // The two computers' tables are one database here: the row this computer
    // keeps for the other computer stands for that computer's own node there,
    // so that each routes by the cameras its own table gives it.
    there->nodeId = peer_id_;
    grid_t* other = other_.get();
    there_->took_part = [other, there](const msg_t* msg) { return table_cameras(*other, there, msg); };
    here_took_part_ = here_->took_part;
    there_took_part_ = there_->took_part;
    loop_.pump();
  }
  void TearDown() override {
    grid_disconnect_node(grid_->relay_node);
    api_.reset();
    GridPairTest::TearDown();
  }
  // The API asks this computer; the answer, once both computers are quiet.
  void ask(uint16_t id, const Write& write) {
    replies_.clear();
    Words request = build(id, MSGTYPE_Request, write);
    ASSERT_FALSE(request.empty());
    ASSERT_TRUE(msgnode_send_request(api_->node, msgnode_id(grid_->node_grid), 0, reinterpret_cast<msg_t*>(request.data())));
    loop_.pump();
  }
  bool result() const { return replies_.size() == 1 && !msg_is_nack(as_msg(replies_[0])); }
  std::string error() const {
    String text;
    if (replies_.size() == 1 && msg_data(as_msg(replies_[0])) != nullptr)
      msgdata_find_str(msg_data(as_msg(replies_[0])), nullptr, GRIDPARAM_ErrorText, text);
    return text.c_str();
  }

  std::unique_ptr<ob_test::RecordingNode> api_;
  std::vector<Words> replies_;
  FakeThread* here_ = nullptr;
  FakeThread* there_ = nullptr;
  // What each camera thread says took part when its cameras are as the table says.
  std::function<int64_t(const msg_t*)> here_took_part_, there_took_part_;
  int64_t peer_id_ = 0;
};

enum Where { kNowhere, kHere, kThere };

// What a camera thread says took part: its cameras as its table has them, or
// a count (-1: nothing, as a thread that does not say).
constexpr int64_t kAsTable = -2;

Write select(const char* mode, const char* group = nullptr) {
  return [=](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, mode) &&
           (group == nullptr || msgbuilder_add_cstr(b, MSGPARAM_CameraGroup, group));
  };
}

TEST_F(GridFailureTest, ARequestThatNoCameraOnAnyComputerTookPartInFailsSayingSo) {
  struct Camera {
    const char* key;
    const char* status;
    Where where;
  };
  struct Case {
    const char* what;
    std::vector<Camera> cameras;
    Write selection;
    bool here_ok, there_ok;  // how the camera threads answer
    bool ok;
    const char* error;
    int64_t here_took = kAsTable, there_took = kAsTable;  // the cameras they say took part
  } cases[] = {
      {"no camera anywhere", {}, select("All"), true, true, false, "no camera took part"},
      {"only cameras that are gone",
       {{"K|M|LOST", "Lost", kHere}, {"K|M|ABSENT", "Absent", kThere}, {"K|M|NOWHERE", "Ready", kNowhere}},
       select("All"), true, true, false, "no camera took part"},
      {"a group no present camera belongs to", {{"K|M|1", "Ready", kHere}}, select("Group", "empty"), true, true,
       false, "no camera took part"},
      {"cameras only at the other computer (this one has none)", {{"K|M|2", "Ready", kThere}}, select("All"), true,
       true, true, ""},
      {"cameras only here (the other computer has none)", {{"K|M|1", "Ready", kHere}}, select("All"), true, true,
       true, ""},
      {"a disconnected camera still takes the request", {{"K|M|1", "Disconnected", kThere}}, select("All"), true,
       true, true, ""},
      {"the other computer failed without a reason", {{"K|M|2", "Ready", kThere}}, select("All"), true, false, false,
       "Shoot failed on 10.0.0.2"},
      {"this computer's camera thread failed without a reason", {{"K|M|2", "Ready", kThere}}, select("All"), false,
       true, false, "Shoot failed on 10.0.0.1"},
      // Each computer's part is what its camera thread did, not what its
      // table said as the request went out: a camera may have gone away
      // before its thread's word of it reached the table, or come before.
      {"this computer's camera went away before the table heard", {{"K|M|1", "Ready", kHere}}, select("All"), true,
       true, false, "no camera took part", 0},
      {"the other computer's camera went away before its table heard", {{"K|M|2", "Ready", kThere}}, select("All"),
       true, true, false, "no camera took part", kAsTable, 0},
      {"a camera here no table knows yet took part", {}, select("All"), true, true, true, "", 1},
      {"a camera at the other computer no table knows yet took part", {}, select("All"), true, true, true, "",
       kAsTable, 1},
      {"this computer's camera went away, one at the other computer took part", {{"K|M|1", "Ready", kHere}},
       select("All"), true, true, true, "", 0, 1},
      {"camera threads that say nothing count none", {{"K|M|1", "Ready", kHere}, {"K|M|2", "Ready", kThere}},
       select("All"), true, true, false, "no camera took part", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    exec("DELETE FROM cameras;");
    for (const Camera& camera : c.cameras) {
      const int64_t node = camera.where == kHere ? grid_local_node_id(*grid_) : camera.where == kThere ? peer_id_ : 0;
      this->camera(camera.key, camera.status, node);
    }
    here_->ok = c.here_ok;
    there_->ok = c.there_ok;
    here_->took_part = here_took_part_;
    there_->took_part = there_took_part_;
    if (c.here_took != kAsTable) here_->answer_cameras(c.here_took);
    if (c.there_took != kAsTable) there_->answer_cameras(c.there_took);
    ask(GRIDMSG_Shoot, c.selection);
    ASSERT_EQ(replies_.size(), 1u);
    EXPECT_EQ(result(), c.ok);
    EXPECT_EQ(error(), c.error);
    EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
    EXPECT_TRUE(array_is_empty(tasklist_tasks(other_->tasks)));
  }
}

TEST_F(GridFailureTest, TheOtherComputerAnswersItsPartWithoutCamerasAsDone) {
  // Only this computer has a camera; the other one gets the same All request
  // from here and has nothing to do it with: its part is no failure.
  camera("K|M|1", "Ready", grid_local_node_id(*grid_));
  for (const char* request : {"Shoot", "Autofocus", "Connect"}) {
    SCOPED_TRACE(request);
    there_->rec.seen.clear();
    ask(msg_id_from_name(String(request)), select("All"));
    EXPECT_TRUE(result()) << error();
    EXPECT_EQ(there_->requests().size(), 1u) << "the other computer's camera thread was asked too";
  }
}

TEST_F(GridFailureTest, TheGridsOwnCommandsWithoutATaskAreUnchanged) {
  // The window's and the tick's commands wait for no reply: nothing is
  // counted for them, and they reach every camera thread as before.
  grid_shoot(*grid_, [] {
    ob::CameraSelection s;
    s.mode = CAMERASELECTIONMODE_All;
    return s;
  }());
  loop_.pump();
  EXPECT_EQ(here_->requests(), std::vector<uint16_t>{GRIDMSG_Shoot});
  EXPECT_EQ(there_->requests(), std::vector<uint16_t>{GRIDMSG_Shoot});
  EXPECT_FALSE(grid_->count_cameras);
}

}  // namespace

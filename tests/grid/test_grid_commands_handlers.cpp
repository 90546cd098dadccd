// Requests received from another computer: what each handler makes this
// computer's camera thread do (the exact request it passes on), what it changes
// in this computer's rows, and how the sender is answered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid_peer_request_fixture.h"
#include "ob/core/core_msg_names.h"
#include "ob/grid/grid_commands.h"

namespace {

using namespace grid_test;

// The text form of the two fields that here() writes, in the same order. Change one and the other
// must follow, or the rows that expect a passed-on request fail.
const char* const kHere = "CameraSelection=\"Single\" CameraKey=\"K|M|1\"";

// Tests hand a request to receive(), then compare thread_got_ (the requests the camera thread was
// passed, as text) and answers() (true for an acknowledgement, false for a refusal). Both are
// compared as whole lists that cover the latest request only, so a second answer or an extra
// request fails the test too.
class GridHandlerTest : public GridPeerRequestTest {
 protected:
  // The base class comes first because camera() and grid_local_node_id() need its grid. clear()
  // comes last, so nothing the setup caused is counted as a result of the first request.
  void SetUp() override {
    GridPeerRequestTest::SetUp();
    here_ = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
    clear();
  }
  // The last reply the peer was sent.
  const msg_t* last_reply() {
    // Searches from the newest entry backwards and skips requests, as sent_ holds both kinds. The
    // result is null when no reply was sent, and it refers to an entry of sent_, so read it before
    // the next receive().
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it)
      if (msg_type(as_msg(*it)) == MSGTYPE_Reply) return as_msg(*it);
    return nullptr;
  }
  template <class F>
  static Words request(uint16_t id, F&& write) {
    return build(id, MSGTYPE_Request, write);
  }
  // Has the shape of a message writer, so it can be passed to request() directly for a bare
  // selection, or be called first inside a lambda that adds more fields.
  static bool here(msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "K|M|1");
  }

  // Row id of the camera K|M|1, for the tests that read or write its metadata by camera_id.
  int64_t here_ = 0;
};

using Write = std::function<bool(msgbuilder_t&)>;

// Every camera command with a selection: passed on with the same values, or
// refused without a required value or with a name that names no value.
TEST_F(GridHandlerTest, CameraCommandsReachTheCameraThreadAsSpecified) {
  // Puts the selection before the other values, the order in which the expected texts list them.
  // The writer is captured by copy because it runs later, in the loop over the rows, when the
  // helper's own parameter is gone.
  auto sel = [](Write more) -> Write { return [more](msgbuilder_t& b) { return here(b) && more(b); }; };
  // Adds nothing and succeeds. Inside sel() it gives a bare selection, on its own a request
  // without any field.
  auto none = [](msgbuilder_t&) { return true; };
  // Also used for values that are passed on unsigned: the frame rate 24 goes in signed and is
  // expected at the thread as 24u.
  auto s32 = [](uint16_t f, int32_t v) -> Write { return [=](msgbuilder_t& b) { return msgbuilder_add_s32(b, f, v); }; };
  // Captures the pointer and not the characters, so v has to outlive the table. String literals
  // do.
  auto str = [](uint16_t f, const char* v) -> Write { return [=](msgbuilder_t& b) { return msgbuilder_add_cstr(b, f, v); }; };
  auto flag = [](bool v) -> Write { return [=](msgbuilder_t& b) { return msgbuilder_add_bool(b, GRIDPARAM_Enable, v); }; };
  // Keeps the order of its two writers, and skips the second if the first fails.
  auto both = [](Write a, Write c) -> Write { return [=](msgbuilder_t& b) { return a(b) && c(b); }; };
  const std::string h = kHere;
  struct Row {
    const char* name;
    uint16_t id;
    Write write;
    std::vector<std::string> thread;  // what the camera thread is passed
    // The expected answer. In this table it goes together with the thread list: a refused row
    // expects an empty list, an accepted row exactly one request.
    bool ok;
  } rows[] = {
      {"connect", GRIDMSG_Connect, sel(none), {"Connect(" + h + ")"}, true},
      {"disconnect", GRIDMSG_Disconnect, sel(none), {"Disconnect(" + h + ")"}, true},
      {"autofocus", GRIDMSG_Autofocus, sel(none), {"Autofocus(" + h + ")"}, true},
      {"identify", GRIDMSG_Identify, sel(none), {"Identify(" + h + ")"}, true},
      {"format", GRIDMSG_Format, sel(none), {"Format(" + h + ")"}, true},
      {"check clocks", GRIDMSG_CheckClocks, sel(none), {"CheckClocks(" + h + ")"}, true},
      {"zoom stop", GRIDMSG_PowerZoomStop, sel(none), {"PowerZoomStop(" + h + ")"}, true},
      {"engage trigger", GRIDMSG_EngageTrigger, sel(none), {"EngageTrigger(" + h + ")"}, true},
      {"import", GRIDMSG_ImportPhotos, sel(none), {"ImportPhotos(" + h + ")"}, true},
      {"shoot bare", GRIDMSG_Shoot, sel(none), {"Shoot(" + h + " BulbTimer=-1L PhotoOrigin=\"\")"}, true},
      {"shoot bulb", GRIDMSG_Shoot,
       sel([](msgbuilder_t& b) {
         // Values that are present replace the ones the bare request above is filled in with: 500
         // instead of -1 for the timer, "api" instead of an empty origin.
         return msgbuilder_add_s64(b, GRIDPARAM_BulbTimer, 500) && msgbuilder_add_cstr(b, MSGPARAM_PhotoOrigin, "api");
       }),
       {"Shoot(" + h + " BulbTimer=500L PhotoOrigin=\"api\")"}, true},
      {"focus", GRIDMSG_LiveviewFocus, sel(str(MSGPARAM_CameraLiveviewFocusStep, "Near3")),
       {"LiveviewFocus(" + h + " CameraLiveviewFocusStep=\"Near3\")"}, true},
      // A name that names no value would do nothing: it fails, and no camera
      // thread is bothered.
      {"focus unknown", GRIDMSG_LiveviewFocus, sel(str(MSGPARAM_CameraLiveviewFocusStep, "Nearest")), {}, false},
      {"focus missing", GRIDMSG_LiveviewFocus, sel(none), {}, false},
      {"position", GRIDMSG_LiveviewPosition,
       sel(both(s32(MSGPARAM_CameraLiveviewPositionX, 5), s32(MSGPARAM_CameraLiveviewPositionY, -6))),
       {"LiveviewPosition(" + h + " CameraLiveviewPositionX=5 CameraLiveviewPositionY=-6)"}, true},
      {"position half", GRIDMSG_LiveviewPosition, sel(s32(MSGPARAM_CameraLiveviewPositionX, 5)), {}, false},
      {"liveview", GRIDMSG_EnableLiveview, sel(flag(true)), {"EnableLiveview(" + h + " Enable=true)"}, true},
      {"liveview missing", GRIDMSG_EnableLiveview, sel(none), {}, false},
      {"zoom", GRIDMSG_EnableLiveviewZoom, sel(flag(false)), {"EnableLiveviewZoom(" + h + " Enable=false)"}, true},
      {"dof", GRIDMSG_EnableLiveviewDOF, sel(flag(true)), {"EnableLiveviewDOF(" + h + " Enable=true)"}, true},
      {"video", GRIDMSG_EnableVideo, sel(flag(true)), {"EnableVideo(" + h + " Enable=true)"}, true},
      {"video missing", GRIDMSG_EnableVideo, sel(none), {}, false},
      {"property", GRIDMSG_SetProperty,
       sel(both(str(MSGPARAM_CameraPropertyType, "ISO"), str(MSGPARAM_CameraPropertyValue, "400"))),
       {"SetProperty(" + h + " CameraPropertyType=\"ISO\" CameraPropertyValue=\"400\")"}, true},
      {"property bad name", GRIDMSG_SetProperty,
       sel(both(str(MSGPARAM_CameraPropertyType, "Loudness"), str(MSGPARAM_CameraPropertyValue, "11"))), {}, false},
      {"property no value", GRIDMSG_SetProperty, sel(str(MSGPARAM_CameraPropertyType, "ISO")), {}, false},
      {"clocks", GRIDMSG_SyncClocks,
       sel([](msgbuilder_t& b) { return msgbuilder_add_s64(b, MSGPARAM_CameraDateTimeOffset, -1500); }),
       {"SyncClocks(" + h + " CameraDateTimeOffset=-1500L)"}, true},
      {"clocks missing", GRIDMSG_SyncClocks, sel(none), {}, false},
      {"fps video only", GRIDMSG_LiveviewFPS, sel(s32(MSGPARAM_CameraLiveviewVideoFPS, 24)),
       {"LiveviewFPS(" + h + " CameraLiveviewVideoFPS=24u)"}, true},
      {"fps both", GRIDMSG_LiveviewFPS,
       sel(both(s32(MSGPARAM_CameraLiveviewFPS, 10), s32(MSGPARAM_CameraLiveviewVideoFPS, 30))),
       {"LiveviewFPS(" + h + " CameraLiveviewFPS=10u CameraLiveviewVideoFPS=30u)"}, true},
      {"fps neither", GRIDMSG_LiveviewFPS, sel(none), {}, false},
      {"shutter", GRIDMSG_SetShutterButton, sel(str(MSGPARAM_CameraShutterButton, "Full")),
       {"SetShutterButton(" + h + " CameraShutterButton=\"Full\")"}, true},
      {"shutter bad name", GRIDMSG_SetShutterButton, sel(str(MSGPARAM_CameraShutterButton, "Pressed")), {}, false},
      {"increment", GRIDMSG_IncrementProperty,
       sel(both(str(MSGPARAM_CameraPropertyType, "Aperture"), s32(MSGPARAM_CameraPropertyStep, -1))),
       {"IncrementProperty(" + h + " CameraPropertyType=\"Aperture\" CameraPropertyStep=-1)"}, true},
      {"increment bad name", GRIDMSG_IncrementProperty,
       sel(both(str(MSGPARAM_CameraPropertyType, "Volume"), s32(MSGPARAM_CameraPropertyStep, 1))), {}, false},
      {"increment no step", GRIDMSG_IncrementProperty, sel(str(MSGPARAM_CameraPropertyType, "Aperture")), {}, false},
      {"zoom position", GRIDMSG_PowerZoomPosition, sel(s32(MSGPARAM_CameraPowerZoomPosition, 80)),
       {"PowerZoomPosition(" + h + " CameraPowerZoomPosition=80)"}, true},
      {"zoom direction", GRIDMSG_PowerZoomDirection, sel(str(MSGPARAM_CameraPowerZoomDirection, "Tele3")),
       {"PowerZoomDirection(" + h + " CameraPowerZoomDirection=\"Tele3\")"}, true},
      {"zoom direction bad", GRIDMSG_PowerZoomDirection, sel(str(MSGPARAM_CameraPowerZoomDirection, "Up")), {}, false},
      {"latch", GRIDMSG_EngageLatch, sel(s32(MSGPARAM_CameraLatchIndex, 2)),
       {"EngageLatch(" + h + " CameraLatchIndex=2)"}, true},
      {"latch missing", GRIDMSG_EngageLatch, sel(none), {}, false},
      // Without a selection: to every node of this computer.
      {"release latch", GRIDMSG_ReleaseLatch, s32(MSGPARAM_CameraLatchIndex, 4), {"ReleaseLatch(CameraLatchIndex=4)"},
       true},
      {"release latch missing", GRIDMSG_ReleaseLatch, none, {}, false},
      {"cancel latch", GRIDMSG_CancelLatch, s32(MSGPARAM_CameraLatchIndex, 4), {"CancelLatch(CameraLatchIndex=4)"},
       true},
      {"release trigger", GRIDMSG_ReleaseTrigger, s32(MSGPARAM_CameraTriggerInterval, 250),
       {"ReleaseTrigger(CameraTriggerInterval=250)"}, true},
      {"release trigger missing", GRIDMSG_ReleaseTrigger, none, {}, false},
      {"cancel trigger", GRIDMSG_CancelTrigger, none, {"CancelTrigger()"}, true},
      {"detect", GRIDMSG_DetectCameras, none, {"DetectCameras()"}, true},
      // Selections this computer cannot read.
      {"unknown camera", GRIDMSG_Connect,
       [](msgbuilder_t& b) {
         // No camera with this key was added, so the request is refused before a camera thread is
         // involved. The empty group further down is treated differently: it is passed on and
         // acknowledged.
         return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
                msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "K|M|404");
       },
       {}, false},
      {"no selection", GRIDMSG_Connect, none, {}, false},
      {"mode none", GRIDMSG_Connect, str(MSGPARAM_CameraSelection, "None"), {}, false},
      // A group this computer has no camera of: acknowledged, nothing done.
      {"empty group", GRIDMSG_Connect,
       both(str(MSGPARAM_CameraSelection, "Group"), str(MSGPARAM_CameraGroup, "Nobody")),
       {"Connect(CameraSelection=\"Group\" CameraGroup=\"Nobody\")"}, true},
      // Ids without a handler.
      {"property updated", GRIDMSG_PropertyUpdated, sel(none), {}, false},
      {"relink", GRIDMSG_RelinkPhoto, none, {}, false},
  };
  // The rows share one fixture and one camera, so each request must leave that camera selectable
  // for the rows after it.
  for (const Row& row : rows) {
    receive(request(row.id, row.write));
    // Compares the full text, which pins the field order, the number types (u for unsigned, L for
    // 64 bits) and values filled in for absent fields, as well as the number of requests.
    EXPECT_EQ(thread_got_, row.thread) << row.name;
    // One element means exactly one answer: a request that is answered twice or not at all fails
    // here.
    EXPECT_EQ(answers(), std::vector<bool>{row.ok}) << row.name;
    // Nothing goes back out to the network but the answer.
    EXPECT_TRUE(peer_requests().empty()) << row.name;
  }
}

// A failing camera thread fails the sender's request.
TEST_F(GridHandlerTest, TheAnswerWaitsForTheCameraThread) {
  thread_->ok = false;
  receive(request(GRIDMSG_Connect, here));
  // The request did get to the thread, so the refusal checked next comes from the thread's result
  // and not from the handler's own checks.
  EXPECT_EQ(thread_got_.size(), 1u);
  EXPECT_EQ(answers(), std::vector<bool>{false});
  thread_->ok = true;
  // The same request again, now with a working thread: the earlier failure must not stick to the
  // camera or to the peer.
  receive(request(GRIDMSG_Connect, here));
  EXPECT_EQ(answers(), std::vector<bool>{true});
}

// A peer counts the cameras its request reached by this computer's answer:
// how many cameras this computer's camera thread says took part, not how many
// the table here gives it (one, Ready). A thread that says nothing counts none.
TEST_F(GridHandlerTest, APeersCameraRequestIsAnsweredWithTheCamerasTheThreadSaysTookPart) {
  const struct {
    const char* what;
    int64_t thread;  // what the camera thread says took part (-1: nothing)
    // The count expected in the reply. It equals the thread's number, except that -1 (nothing
    // said) becomes 0.
    uint32_t reached;
  } cases[] = {
      {"the table's camera took part", 1, 1},
      {"the table's camera was gone from the thread", 0, 0},
      {"cameras the table does not know yet took part", 3, 3},
      {"a thread that says nothing", -1, 0},
  };
  // Selects without naming a camera, so a thread count of 0 or 3 does not contradict the request,
  // although the table holds one camera.
  auto all = [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "All"); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to be set before receive(), since the answer is already checked right after that call.
    thread_->answer_cameras(c.thread);
    receive(request(GRIDMSG_Shoot, all));
    // Stops the test unless a reply was sent, because last_reply() would be null below.
    ASSERT_EQ(answers(), std::vector<bool>{true});
    // Starts at a value no case expects. Starting at 0, a reply without the field would still
    // match the two cases that expect 0.
    uint32_t reached = UINT32_MAX;
    EXPECT_TRUE(msgdata_find_u32(msg_data(last_reply()), nullptr, GRIDPARAM_CamerasReached, reached));
    EXPECT_EQ(reached, c.reached);
  }
}

// Camera data commands change this computer's rows only.
TEST_F(GridHandlerTest, CameraDataCommandsChangeRowsAndNeverReachTheThread) {
  // A second camera on this computer that no request selects. Its group shows whether a change
  // spills over to other rows.
  const int64_t other = camera("K|M|3", "Ready", grid_local_node_id(*grid_));
  // Both cameras need a metadata row with known values. OR IGNORE leaves a row that already exists
  // as it is instead of failing.
  exec("INSERT OR IGNORE INTO camera_metadata (camera_id, name, group_name) VALUES (" + std::to_string(here_) +
       ", 'a', 'Old'), (" + std::to_string(other) + ", 'b', 'Keep');");
  // Reads the database anew on each call, so it sees what the latest request stored. The column
  // name goes into the SQL as it stands and must be a fixed text.
  auto meta = [&](int64_t id, const char* column) {
    return query(std::string("SELECT ") + column + " FROM camera_metadata WHERE camera_id = " + std::to_string(id));
  };
  receive(request(GRIDMSG_RenameCamera, [](msgbuilder_t& b) {
    return here(b) && msgbuilder_add_cstr(b, MSGPARAM_CameraName, "Left");
  }));
  EXPECT_EQ(meta(here_, "name"), "Left");
  EXPECT_EQ(answers(), std::vector<bool>{true});
  // The camera is found, so the missing value alone is the cause of the refusal.
  receive(request(GRIDMSG_RenameCamera, here));  // no name
  EXPECT_EQ(answers(), std::vector<bool>{false});
  receive(request(GRIDMSG_SetCameraOrientation, [](msgbuilder_t& b) {
    return here(b) && msgbuilder_add_cstr(b, MSGPARAM_CameraOrientation, "Rotate180");
  }));
  EXPECT_EQ(meta(here_, "orientation"), "Rotate180");
  // "Sideways" names no orientation. The row must still hold Rotate180 from the request before,
  // which shows that the name is checked before anything is written.
  receive(request(GRIDMSG_SetCameraOrientation, [](msgbuilder_t& b) {
    return here(b) && msgbuilder_add_cstr(b, MSGPARAM_CameraOrientation, "Sideways");
  }));
  EXPECT_EQ(meta(here_, "orientation"), "Rotate180");
  EXPECT_EQ(answers(), std::vector<bool>{false});
  // The index is sent as a number, but query() returns text, hence the comparison with "6".
  receive(request(GRIDMSG_SetCameraTriggerIndex, [](msgbuilder_t& b) {
    return here(b) && msgbuilder_add_s32(b, MSGPARAM_CameraTriggerIndex, 6);
  }));
  EXPECT_EQ(meta(here_, "trigger_index"), "6");
  // A single selection moves just the named camera: here_ goes from Old to Front while the other
  // camera stays in Keep. With a group selection the same command renames the group for all its
  // members on this computer.
  receive(request(GRIDMSG_SetCameraGroup, [](msgbuilder_t& b) {
    return here(b) && msgbuilder_add_cstr(b, MSGPARAM_CameraGroup, "Front");
  }));
  EXPECT_EQ(meta(here_, "group_name"), "Front");
  EXPECT_EQ(meta(other, "group_name"), "Keep");
  EXPECT_TRUE(thread_got_.empty());
}

// Renaming a group of cameras on another computer: the selection names the
// old group, the value after it the new one. Each computer renames its own
// members of that group.
TEST_F(GridHandlerTest, AGroupRenameFromAPeerAppliesTheNewName) {
  const int64_t other = camera("K|M|3", "Ready", grid_local_node_id(*grid_));
  // In a group of its own, to show that the rename stops at the members of Old.
  const int64_t outsider = camera("K|M|4", "Ready", grid_local_node_id(*grid_));
  exec("INSERT OR IGNORE INTO camera_metadata (camera_id, name, group_name) VALUES (" + std::to_string(here_) +
       ", 'a', 'Old'), (" + std::to_string(other) + ", 'b', 'Old'), (" + std::to_string(outsider) + ", 'c', 'Else');");
  // Checks the starting point: if the rows had not been stored as intended, the rename would have
  // nothing to match and the results below would mislead.
  ASSERT_EQ(db().findCameraIdsByGroup(String("Old")).size(), 2u);
  // The same field id is written twice and only the position tells the two apart, so swapping them
  // would ask for a rename of New to Old.
  receive(request(GRIDMSG_SetCameraGroup, [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Group") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraGroup, "Old") && msgbuilder_add_cstr(b, MSGPARAM_CameraGroup, "New");
  }));
  EXPECT_EQ(answers(), std::vector<bool>{true});
  // The inner ORDER BY gives the names in the order of the camera ids. The expected text relies on
  // ids that rise in the order the cameras were added: here_, other, outsider.
  EXPECT_EQ(query("SELECT group_concat(group_name, ',') FROM (SELECT group_name FROM camera_metadata ORDER BY "
                  "camera_id)"),
            "New,New,Else");
  // A group selection without the new name is refused.
  receive(request(GRIDMSG_SetCameraGroup, [](msgbuilder_t& b) {
    // The only group field now belongs to the selection. After the rename above New is a real
    // group with two members, so the refusal is due to the absent new name and not to an unknown
    // group.
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Group") && msgbuilder_add_cstr(b, MSGPARAM_CameraGroup, "New");
  }));
  EXPECT_EQ(answers(), std::vector<bool>{false});
  // Still the two cameras from the first rename: the refused request changed no row.
  EXPECT_EQ(query("SELECT count(*) FROM camera_metadata WHERE group_name = 'New'"), "2");
}

// GetCamera is answered out of this computer's own records and the camera thread is not asked. The
// reply is compared as text, which shows the nesting of the records as well as their values.
TEST_F(GridHandlerTest, GetCameraAnswersWithTheRecordsOfTheSelection) {
  // The expected texts below contain message and field names, so the vocabulary is registered
  // before the first dump_msg().
  msg_register_vocabulary();
  receive(request(GRIDMSG_GetCamera, here));
  // Must stop the test on failure, as the next lines read through the pointer.
  ASSERT_NE(last_reply(), nullptr);
  EXPECT_FALSE(msg_is_nack(last_reply()));
  const std::string text = dump_msg(last_reply());
  // rfind with position 0 can match only at the very start, so this is a prefix test: the reply
  // opens with a list, and the list with a record.
  EXPECT_EQ(text.rfind("GetCamera(CameraInfo=[CameraInfo={", 0), 0u) << text;
  // Only parts of the record are searched for, so other camera fields can be added or change
  // without breaking the test.
  EXPECT_NE(text.find("CameraKey=\"K|M|1\""), std::string::npos) << text;
  EXPECT_NE(text.find("NodeKey=\"10.0.0.1\"}]"), std::string::npos) << text;  // this computer's camera
  EXPECT_TRUE(thread_got_.empty());
  // Unknown here: the failure reply.
  receive(request(GRIDMSG_GetCamera, [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "X");
  }));
  EXPECT_EQ(answers(), std::vector<bool>{false});
  // A group no camera is in names nothing known: the failure reply too.
  receive(request(GRIDMSG_GetCamera, [](msgbuilder_t& b) {
    // The same kind of selection is acknowledged for Connect in the table above. Here the sender
    // asks for records, and an empty list would not tell it that the group is unknown.
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Group") && msgbuilder_add_cstr(b, MSGPARAM_CameraGroup, "X");
  }));
  ASSERT_NE(last_reply(), nullptr);
  EXPECT_TRUE(msg_is_nack(last_reply()));
  // The whole reply is compared: a refusal carries the error text with the group's name and no
  // CameraInfo list.
  EXPECT_EQ(dump_msg(last_reply()), "GetCamera(ErrorText=\"unknown camera group: X\")");
}

}  // namespace

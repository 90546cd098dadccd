// What each public grid operation puts on the wire: the exact request another
// computer receives, for every selection mode the operation takes. A None
// selection (or an otherwise invalid one) sends nothing at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid_msg_dump.h"
#include "grid_task_fixture.h"
#include "ob/core/core_msg_names.h"
#include "ob/grid/grid_commands.h"

namespace {

using namespace grid_test;
using ob::CameraSelection;
using ob::NodeSelection;
using ob::PhotoSelection;

// Calls public grid operations and compares the requests that the connected peer receives, as
// text, with the exact text expected. The helpers build a selection for a given mode from two
// cameras, two photos and two nodes, one of each pair here and one at the peer. A test runs the
// operation, and peer_got() pumps the messages through, picks the requests with one id out of
// sent_ and dumps them. Table tests repeat this for each mode and call settle() before each run,
// so that the peer has answered earlier requests and the records are empty.
class GridWireTest : public GridTaskTest {
 protected:
  void SetUp() override {
    GridTaskTest::SetUp();
    msg_register_vocabulary();
    here_ = camera("K|M|1", "Ready", grid_local_node_id(*grid_));
    there_ = camera("K|M|2", "Ready", peer_->nodeId);
    mine_ = photo("p-mine", grid_local_node_id(*grid_), "Local Disk", false);
    theirs_ = photo("p-theirs", peer_->nodeId, "Camera", false);
    // Drops whatever creating the rows has recorded, so that a test starts with empty records.
    clear();
  }
  // The peer answers what it was sent, so nothing stays outstanding, and the
  // records start afresh.
  void settle() {
    // Messages still on their way have to arrive in sent_ first, or they would go unanswered and
    // turn up in the next check.
    pump();
    // The loop runs over a copy, so it holds even if answering a request changes sent_.
    const std::vector<Words> got = sent_;
    for (const Words& w : got)
      if (msg_type(as_msg(w)) == MSGTYPE_Request) peer_reply(peer_, as_msg(w), true);
    clear();
  }
  // Settles before the base class takes the fixture down, while the grid and the peer can still
  // exchange answers.
  void TearDown() override {
    settle();
    GridTaskTest::TearDown();
  }
  // Dumps of the requests with `id` the peer was sent since the last clear.
  std::vector<std::string> peer_got(uint16_t id) {
    pump();
    std::vector<std::string> out;
    // Replies and requests with other ids are skipped, so an operation may send something else as
    // well without upsetting the comparison. The dump leaves out the sender's header, which has a
    // test of its own.
    for (const Words& w : sent_)
      if (msg_type(as_msg(w)) == MSGTYPE_Request && msg_id(as_msg(w)) == id) out.push_back(dump_msg(as_msg(w)));
    return out;
  }
  // None and All need nothing but the mode. Single takes the peer's camera, and Multiple takes one
  // camera on each computer, in the order in which their keys are expected on the wire. These
  // values must agree with kCameraModes.
  CameraSelection cameras(uint8_t mode) {
    CameraSelection s;
    s.mode = mode;
    if (mode == CAMERASELECTIONMODE_Single) s.cameraId = there_;
    if (mode == CAMERASELECTIONMODE_Group) s.groupName = "G";
    if (mode == CAMERASELECTIONMODE_Multiple) s.cameraIds = {here_, there_};
    return s;
  }
  // The same scheme for photos: Single is the peer's photo, Multiple starts with this computer's.
  // kPhotoModes holds the matching text.
  PhotoSelection photos_in(uint8_t mode) {
    PhotoSelection s;
    s.mode = mode;
    if (mode == PHOTOSELECTIONMODE_Single) s.photoId = theirs_;
    if (mode == PHOTOSELECTIONMODE_Multiple) s.photoIds = {mine_, theirs_};
    return s;
  }
  // Single is the peer and Multiple starts with this computer's own node, as kNodeModes expects.
  NodeSelection nodes_in(uint8_t mode) {
    NodeSelection s;
    s.mode = mode;
    if (mode == NODESELECTIONMODE_Single) s.nodeId = peer_->nodeId;
    if (mode == NODESELECTIONMODE_Multiple) s.nodeIds = {grid_local_node_id(*grid_), peer_->nodeId};
    return s;
  }

  int64_t here_ = 0, there_ = 0, mine_ = 0, theirs_ = 0;
};

// Indexed by the mode's number, so the entries must keep the order None, Single, Group, Multiple,
// All. A mode added in between would shift the text of those after it. Ids never appear here: a
// camera travels by its key and a group by its name.
const char* const kCameraModes[] = {
    "",  // None: nothing is sent
    "CameraSelection=\"Single\" CameraKey=\"K|M|2\"",
    "CameraSelection=\"Group\" CameraGroup=\"G\"",
    "CameraSelection=\"Multiple\" CameraKeys=[\"K|M|1\",\"K|M|2\"]",
    "CameraSelection=\"All\"",
};

TEST_F(GridWireTest, CameraCommandsCarryTheSelectionThenTheirValues) {
  // The functions in the table capture these by reference, so they must be declared before it and
  // live as long as it does.
  const String value("f/4"), group("Studio");
  // One row per operation: the request id to look for, the call to make, and the text expected
  // after the selection. That text also fixes conversions, such as a clock offset of -3 seconds
  // that travels as -3000.
  struct Row {
    uint16_t id;
    std::function<void(const CameraSelection&)> run;
    const char* values;  // after the selection
  } rows[] = {
      {GRIDMSG_Autofocus, [&](const CameraSelection& s) { grid_autofocus(*grid_, s); }, ""},
      {GRIDMSG_CheckClocks, [&](const CameraSelection& s) { grid_check_clocks(*grid_, s); }, ""},
      {GRIDMSG_Connect, [&](const CameraSelection& s) { grid_connect(*grid_, s); }, ""},
      {GRIDMSG_Disconnect, [&](const CameraSelection& s) { grid_disconnect(*grid_, s); }, ""},
      {GRIDMSG_EnableLiveview, [&](const CameraSelection& s) { grid_enable_liveview(*grid_, s, true); },
       " Enable=true"},
      {GRIDMSG_EnableLiveviewDOF, [&](const CameraSelection& s) { grid_enable_liveview_dof(*grid_, s, false); },
       " Enable=false"},
      {GRIDMSG_EnableLiveviewZoom, [&](const CameraSelection& s) { grid_enable_liveview_zoom(*grid_, s, true); },
       " Enable=true"},
      {GRIDMSG_EnableVideo, [&](const CameraSelection& s) { grid_enable_video(*grid_, s, false); }, " Enable=false"},
      {GRIDMSG_EngageLatch, [&](const CameraSelection& s) { grid_engage_latch(*grid_, s, 3); },
       " CameraLatchIndex=3"},
      {GRIDMSG_EngageTrigger, [&](const CameraSelection& s) { grid_engage_trigger(*grid_, s); }, ""},
      {GRIDMSG_Format, [&](const CameraSelection& s) { grid_format(*grid_, s); }, ""},
      {GRIDMSG_Identify, [&](const CameraSelection& s) { grid_identify(*grid_, s); }, ""},
      {GRIDMSG_ImportPhotos, [&](const CameraSelection& s) { grid_import_photos(*grid_, s); }, ""},
      {GRIDMSG_IncrementProperty,
       [&](const CameraSelection& s) { grid_increment_property(*grid_, s, CAMERAPROPERTYTYPE_ShutterSpeed, -2); },
       " CameraPropertyType=\"ShutterSpeed\" CameraPropertyStep=-2"},
      {GRIDMSG_LiveviewFocus, [&](const CameraSelection& s) { grid_liveview_focus(*grid_, s, CAMERAFOCUSSTEP_Far2); },
       " CameraLiveviewFocusStep=\"Far2\""},
      {GRIDMSG_LiveviewPosition, [&](const CameraSelection& s) { grid_liveview_position(*grid_, s, 10, -20); },
       " CameraLiveviewPositionX=10 CameraLiveviewPositionY=-20"},
      {GRIDMSG_PowerZoomDirection,
       [&](const CameraSelection& s) { grid_power_zoom_direction(*grid_, s, CAMERAPOWERZOOMDIRECTION_Wide1); },
       " CameraPowerZoomDirection=\"Wide1\""},
      {GRIDMSG_PowerZoomPosition, [&](const CameraSelection& s) { grid_power_zoom_position(*grid_, s, 250); },
       " CameraPowerZoomPosition=250"},
      {GRIDMSG_PowerZoomStop, [&](const CameraSelection& s) { grid_power_zoom_stop(*grid_, s); }, ""},
      {GRIDMSG_SetCameraGroup, [&](const CameraSelection& s) { grid_set_camera_group(*grid_, s, group); },
       " CameraGroup=\"Studio\""},
      {GRIDMSG_SetCameraOrientation,
       [&](const CameraSelection& s) { grid_set_camera_orientation(*grid_, s, ORIENTATION_Rotate90); },
       " CameraOrientation=\"Rotate90\""},
      {GRIDMSG_SetCameraTriggerIndex, [&](const CameraSelection& s) { grid_set_camera_trigger_index(*grid_, s, 7); },
       " CameraTriggerIndex=7"},
      // A negative rate stays off the wire.
      {GRIDMSG_LiveviewFPS, [&](const CameraSelection& s) { grid_set_liveview_fps(*grid_, s, 15, -1); },
       " CameraLiveviewFPS=15u"},
      {GRIDMSG_SetProperty,
       [&](const CameraSelection& s) { grid_set_property(*grid_, s, CAMERAPROPERTYTYPE_Aperture, value); },
       " CameraPropertyType=\"Aperture\" CameraPropertyValue=\"f/4\""},
      {GRIDMSG_SetShutterButton,
       [&](const CameraSelection& s) { grid_set_shutter_button(*grid_, s, CAMERASHUTTERBUTTONSTATE_Half); },
       " CameraShutterButton=\"Half\""},
      {GRIDMSG_Shoot,
       [&](const CameraSelection& s) {
         // The bulb time is kept in the grid and is not an argument of the shot, so it is set
         // right before it. 2 seconds appear as BulbTimer=2000 in the request.
         grid_set_bulb_timer(*grid_, 2, TIMEUNIT_Seconds);
         grid_shoot(*grid_, s);
       },
       " BulbTimer=2000L PhotoOrigin=\"ui\""},
      {GRIDMSG_SyncClocks, [&](const CameraSelection& s) { grid_sync_clocks(*grid_, s, -3, TIMEUNIT_Seconds); },
       " CameraDateTimeOffset=-3000L"},
  };
  for (const Row& row : rows) {
    for (uint8_t mode = CAMERASELECTIONMODE_None; mode <= CAMERASELECTIONMODE_All; ++mode) {
      // Settling comes before the call and not after it, so each run starts with empty records
      // even after a failed comparison. TearDown does the same for the last run.
      settle();
      row.run(cameras(mode));
      const std::string name = string_cstr(msg_id_name(row.id));
      std::vector<std::string> want;
      // For None the list stays empty, so the comparison proves that nothing was sent. For Single,
      // the latch row expects EngageLatch(CameraSelection="Single" CameraKey="K|M|2"
      // CameraLatchIndex=3).
      if (mode != CAMERASELECTIONMODE_None) want.push_back(name + "(" + kCameraModes[mode] + row.values + ")");
      EXPECT_EQ(peer_got(row.id), want) << name << " mode " << int(mode);
    }
  }
}

TEST_F(GridWireTest, AGroupRenameCarriesTheOldGroupFirstAndTheNewOneAfterIt) {
  clear();
  // Both groups travel under the same parameter name, so their position is all that tells them
  // apart. With the order swapped, the receiver would look for cameras in "New" instead of "G".
  grid_set_camera_group(*grid_, cameras(CAMERASELECTIONMODE_Group), String("New"));
  EXPECT_EQ(peer_got(GRIDMSG_SetCameraGroup),
            std::vector<std::string>{"SetCameraGroup(CameraSelection=\"Group\" CameraGroup=\"G\" CameraGroup=\"New\")"});
}

TEST_F(GridWireTest, EveryRequestStartsWithTheSendersHeader) {
  clear();
  grid_connect(*grid_, cameras(CAMERASELECTIONMODE_All));
  pump();
  // Makes sure that there is exactly one request before its text is taken from the end of sent_.
  ASSERT_EQ(peer_requests(), std::vector<uint16_t>{GRIDMSG_Connect});
  // The second argument adds the sender's header to the dump.
  const std::string text = dump_msg(as_msg(sent_.back()), true);
  // Stops at the version's name, so the test does not depend on the version's value.
  const std::string head = "Connect(NetworkAddress=\"10.0.0.1\" NetworkEndpoint=\"tcp://10.0.0.1:54442\" "
                           "NetworkMode=\"P2P\" NetworkVersion=";
  EXPECT_EQ(text.substr(0, head.size()), head) << text;
}

TEST_F(GridWireTest, InvalidSelectionsSendNothing) {
  // Three ways to be invalid although a mode is set: a single camera with id 0, a group without a
  // name, and a list without ids.
  CameraSelection zero;
  zero.mode = CAMERASELECTIONMODE_Single;
  zero.cameraId = 0;
  CameraSelection unnamed;
  unnamed.mode = CAMERASELECTIONMODE_Group;
  CameraSelection empty;
  empty.mode = CAMERASELECTIONMODE_Multiple;
  for (const CameraSelection* s : {&zero, &unnamed, &empty}) {
    clear();
    grid_connect(*grid_, *s);
    grid_shoot(*grid_, *s);
    EXPECT_TRUE(peer_requests().empty());
    // The camera thread must stay idle too: a selection refused for the peer may not be carried
    // out here either.
    EXPECT_TRUE(thread_requests().empty());
  }
}

TEST_F(GridWireTest, CommandsWithoutSelectionGoToEveryNode) {
  // Two Ready cameras on different batch numbers: the peer hears the highest.
  exec("UPDATE cameras SET batch_num = 4 WHERE id = " + std::to_string(here_) + ";");
  exec("UPDATE cameras SET batch_num = 9 WHERE id = " + std::to_string(there_) + ";");
  // The rows run in this order on the same grid. Setting the batch number to 3 comes before the
  // synchronisation, which still sends 9, the higher of the cameras' 4 and 9.
  struct Row {
    uint16_t id;
    std::function<void()> run;
    const char* wire;
  } rows[] = {
      {GRIDMSG_DetectCameras, [&] { grid_detect_cameras(*grid_); }, "DetectCameras()"},
      {GRIDMSG_CancelLatch, [&] { grid_cancel_latch(*grid_, 2); }, "CancelLatch(CameraLatchIndex=2)"},
      {GRIDMSG_ReleaseLatch, [&] { grid_release_latch(*grid_, 5); }, "ReleaseLatch(CameraLatchIndex=5)"},
      {GRIDMSG_ReleaseTrigger, [&] { grid_release_trigger(*grid_, 100); }, "ReleaseTrigger(CameraTriggerInterval=100)"},
      {GRIDMSG_CancelTrigger, [&] { grid_cancel_trigger(*grid_); }, "CancelTrigger()"},
      {GRIDMSG_SetSequenceNum, [&] { grid_set_sequence_num(*grid_, 12); }, "SetSequenceNum(PhotoSequenceNum=12u)"},
      {GRIDMSG_SetBatchNum, [&] { grid_set_batch_num(*grid_, 3); }, "SetBatchNum(PhotoBatchNum=3u)"},
      {GRIDMSG_SetBatchNum, [&] { grid_sync_batch_num(*grid_); }, "SetBatchNum(PhotoBatchNum=9u)"},
      {GRIDMSG_RenameCamera, [&] { grid_rename_camera(*grid_, here_, String("Left")); },
       "RenameCamera(CameraSelection=\"Single\" CameraKey=\"K|M|1\" CameraName=\"Left\")"},
      {GRIDMSG_RenamePhoto, [&] { grid_rename_photo(*grid_, theirs_, String("QNP_0001")); },
       "RenamePhoto(PhotoSelection=\"Single\" PhotoKey=\"p-theirs\" PhotoComputedName=\"QNP_0001\")"},
      // This computer's own node travels by this computer's address.
      {GRIDMSG_RenameNode, [&] { grid_rename_node(*grid_, grid_local_node_id(*grid_), String("A")); },
       "RenameNode(NodeSelection=\"Single\" NodeKey=\"10.0.0.1\" NodeName=\"A\")"},
  };
  for (const Row& row : rows) {
    // Matters above all for the two SetBatchNum rows, as the second would otherwise find the first
    // one's request as well.
    settle();
    row.run();
    EXPECT_EQ(peer_got(row.id), std::vector<std::string>{row.wire}) << row.wire;
  }
  // Nothing for an id without a row.
  clear();
  // Neither 0 nor -1 is the id of a row, so there is no key or address that a request could carry.
  grid_rename_camera(*grid_, 0, String("x"));
  grid_rename_node(*grid_, -1, String("x"));
  grid_rename_node(*grid_, peer_->nodeId, String("B"));  // another computer names itself
  grid_rename_photo(*grid_, 0, String("x"));
  EXPECT_TRUE(peer_requests().empty());
}

// Indexed by the mode's number like the camera table, in the order None, Single, Multiple, All.
// Photos travel by the text id they were created with, not by their row id, which another computer
// could not know.
const char* const kPhotoModes[] = {
    "",
    "PhotoSelection=\"Single\" PhotoKey=\"p-theirs\"",
    "PhotoSelection=\"Multiple\" PhotoKeys=[\"p-mine\",\"p-theirs\"]",
    "PhotoSelection=\"All\"",
};

TEST_F(GridWireTest, PhotoCommandsCarryThePhotoSelection) {
  struct Row {
    uint16_t id;
    std::function<void(const PhotoSelection&)> run;
    const char* values;
  } rows[] = {
      {GRIDMSG_Download, [&](const PhotoSelection& s) { grid_download(*grid_, s); }, ""},
      {GRIDMSG_Reshoot, [&](const PhotoSelection& s) { grid_reshoot(*grid_, s); }, ""},
      {GRIDMSG_Delete, [&](const PhotoSelection& s) { grid_delete_photos(*grid_, s, false); }, " DeleteFiles=false"},
  };
  // The rows share the same two photos. Deleting runs last and goes through Single before
  // Multiple, and both keys are still expected then, so a photo must remain selectable after its
  // deletion was requested.
  for (const Row& row : rows) {
    for (uint8_t mode = PHOTOSELECTIONMODE_None; mode <= PHOTOSELECTIONMODE_All; ++mode) {
      settle();
      row.run(photos_in(mode));
      const std::string name = string_cstr(msg_id_name(row.id));
      std::vector<std::string> want;
      if (mode != PHOTOSELECTIONMODE_None) want.push_back(name + "(" + kPhotoModes[mode] + row.values + ")");
      EXPECT_EQ(peer_got(row.id), want) << name << " mode " << int(mode);
    }
  }
}

TEST_F(GridWireTest, RatingsTravelOnePhotoAtATime) {
  clear();
  // A rating of 9 is cut to 5 before it is sent. Two selected photos give two Single requests, in
  // the order of the selection, where the other photo commands send one request with a list of
  // keys.
  grid_set_photo_rating(*grid_, photos_in(PHOTOSELECTIONMODE_Multiple), 9);
  EXPECT_EQ(peer_got(GRIDMSG_SetPhotoRating),
            (std::vector<std::string>{"SetPhotoRating(PhotoSelection=\"Single\" PhotoKey=\"p-mine\" PhotoRating=5u)",
                                      "SetPhotoRating(PhotoSelection=\"Single\" PhotoKey=\"p-theirs\" PhotoRating=5u)"}));
  clear();
  grid_set_photo_rating(*grid_, photos_in(PHOTOSELECTIONMODE_None), 3);
  EXPECT_TRUE(peer_requests().empty());
}

const char* const kNodeModes[] = {
    "",
    "NodeSelection=\"Single\" NodeKey=\"10.0.0.2\"",
    "NodeSelection=\"Multiple\" NodeKeys=[\"10.0.0.1\",\"10.0.0.2\"]",
    "NodeSelection=\"All\"",
};

TEST_F(GridWireTest, NodeCommandsCarryTheNodeSelection) {
  struct Row {
    uint16_t id;
    std::function<void(const NodeSelection&)> run;
    const char* values;
  } rows[] = {
      {GRIDMSG_CleanNode, [&](const NodeSelection& s) { grid_clean_nodes(*grid_, s); }, ""},
      {GRIDMSG_TransferLog, [&](const NodeSelection& s) { grid_transfer_log(*grid_, s); }, ""},
      // Last: it changes the modes the rows above run in.
      {GRIDMSG_SetNetworkMode, [&](const NodeSelection& s) { grid_set_network_mode(*grid_, s, GRIDNETWORKMODE_Master); },
       " NodeNetworkMode=\"Master\""},
  };
  for (const Row& row : rows) {
    // The peer is expected to receive the request in each mode but None, also where the selection
    // includes this computer's own node.
    for (uint8_t mode = NODESELECTIONMODE_None; mode <= NODESELECTIONMODE_All; ++mode) {
      settle();
      row.run(nodes_in(mode));
      const std::string name = string_cstr(msg_id_name(row.id));
      std::vector<std::string> want;
      if (mode != NODESELECTIONMODE_None) want.push_back(name + "(" + kNodeModes[mode] + row.values + ")");
      EXPECT_EQ(peer_got(row.id), want) << name << " mode " << int(mode);
    }
  }
}

TEST_F(GridWireTest, RemovingNodesTellsTheOthersFirst) {
  // A third node is the one removed, so that the connected peer is one of the others who have to
  // hear about it.
  const int64_t third = grid_add_network_node(*grid_, String("10.0.0.3"), true)->nodeId;
  clear();
  NodeSelection s;
  s.mode = NODESELECTIONMODE_Single;
  s.nodeId = third;
  grid_remove_nodes(*grid_, s);
  // The request names the node by its address, which comes from the node's row. It therefore has
  // to be built before that row is deleted, and the query below checks that the row is gone
  // afterwards.
  EXPECT_EQ(peer_got(GRIDMSG_RemoveNode),
            std::vector<std::string>{"RemoveNode(NodeSelection=\"Single\" NodeKey=\"10.0.0.3\")"});
  EXPECT_EQ(query("SELECT count(*) FROM nodes WHERE address = '10.0.0.3'"), "0");
}

}  // namespace

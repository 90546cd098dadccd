// Peers in step: the ping round trip that starts a synchronisation, the
// Synchronise exchange in both directions, selections in grid messages, and a
// request fanned out through two grids joined as peers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_harness.h"
#include "ob/core/core_stringarray.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;

int count_lines(const ob_test::LogCapture& log, const char* text) {
  int n = 0;
  for (const std::string& m : log.messages()) n += m.find(text) != std::string::npos ? 1 : 0;
  return n;
}

// The reply of a peer to a recorded request, with values of its own.
template <class F>
Words peer_answer(const Words& request, F&& write) {
  // The request's own message id goes on the reply, while the payload comes from the caller's
  // writer. The header fields are then patched in place inside the word buffer.
  Words w = build(msg_id(as_msg(request)), MSGTYPE_Reply, write);
  msg_t* reply = reinterpret_cast<msg_t*>(w.data());
  // Sequence number and user id are copied from the request, and its source session becomes the
  // reply's destination, so the reply points back at that one request.
  reply->seq_num = as_msg(request)->seq_num;
  reply->user_id = as_msg(request)->user_id;
  reply->dst_session = as_msg(request)->src_session;
  return w;
}

// Searches from the newest message back, so repeated pings yield the latest one. Returns null when
// no message has that id. The pointer goes into the vector, so it is invalid once the vector
// reallocates; callers that trigger further sends must copy the words first.
const Words* last_of(const std::vector<Words>& sent, uint16_t id) {
  for (auto it = sent.rbegin(); it != sent.rend(); ++it)
    if (msg_id(as_msg(*it)) == id) return &*it;
  return nullptr;
}

// Plays the peer by hand. Answering pings with version 3, 3, 3, 4 should start exactly two
// exchanges: one at the first 3, none while that is pending, none once it is applied, and one more
// at 4.
TEST_F(GridTest, NewPeerCounterStartsOneSynchronisationThatAppliesTheRecords) {
  open();
  grid_set_local_address(*grid_, String("10.0.0.1"), String("tcp://10.0.0.1:54442"));
  std::vector<Words> sent;
  gridnode_t* peer = attach_peer("10.0.0.2", sent);
  ob_test::LogCapture log;
  // The lambda returns nothing because ASSERT_NE leaves only the function it stands in: a missing
  // ping ends the lambda, not the test.
  auto ping_reply = [&](uint32_t version) {
    ASSERT_NE(last_of(sent, GRIDMSG_NetworkPing), nullptr);
    const Words copy = *last_of(sent, GRIDMSG_NetworkPing);  // `sent` grows while answering
    const Words* ping = &copy;
    from_peer(peer, peer_answer(*ping, [&](msgbuilder_t& b) {
                int64_t stamp = 0;
                // The answer echoes the timestamp of the ping. It stays 0 if the ping carried
                // none.
                msgdata_find_s64(msg_data(as_msg(*ping)), nullptr, GRIDPARAM_NetworkTimestamp, stamp);
                return msgbuilder_add_s64(b, GRIDPARAM_NetworkTimestamp, stamp) &&
                       msgbuilder_add_u32(b, GRIDPARAM_NodeSyncVersion, version);
              }));
  };
  ping_reply(3);
  EXPECT_EQ(status_of(peer), "Ready");
  ASSERT_NE(last_of(sent, GRIDMSG_Synchronise), nullptr);
  const Words sync_request = *last_of(sent, GRIDMSG_Synchronise);  // `sent` grows meanwhile
  const Words* sync = &sync_request;
  bool sync_local = false;
  // The flag starts false and must be both present and true, so an absent parameter fails as well.
  EXPECT_TRUE(msgdata_find_bool(msg_data(as_msg(*sync)), nullptr, GRIDPARAM_NodeSyncLocal, sync_local) && sync_local);
  EXPECT_TRUE(peer->sync_pending);
  // A fresh ping goes out, which the next answer picks up as the newest one.
  grid_ping(*grid_);
  ping_reply(3);  // still pending: no second exchange
  EXPECT_EQ(count_lines(log, "synchronising node: 10.0.0.2"), 1);

  // The peer's answer to the recorded request carries three nodes, one camera and one photo. Each
  // step is joined by &&, so the first failed write stops the rest and makes the whole writer
  // return false.
  from_peer(peer, peer_answer(*sync, [](msgbuilder_t& b) {
    auto node = [&](const char* key, const char* name) {
      return msgbuilder_begin(b, GRIDPARAM_NodeInfo, MSGDATATYPE_Object) &&
             msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") && msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, key) &&
             msgbuilder_add_cstr(b, GRIDPARAM_NodeNetworkMode, "P2P") && msgbuilder_add_cstr(b, GRIDPARAM_NodeName, name) &&
             msgbuilder_add_cstr(b, GRIDPARAM_NodePlatform, "other") && msgbuilder_end(b, nullptr);
    };
    return msgbuilder_add_u32(b, GRIDPARAM_NodeSyncVersion, 3) &&
           msgbuilder_begin(b, GRIDPARAM_NodeInfo, MSGDATATYPE_Array) && node("10.0.0.2", "two") &&
           node("10.0.0.1", "this computer, renamed by a peer") && node("10.0.0.5", "five") && msgbuilder_end(b, nullptr) &&
           msgbuilder_begin(b, MSGPARAM_CameraInfo, MSGDATATYPE_Array) &&
           msgbuilder_begin(b, MSGPARAM_CameraInfo, MSGDATATYPE_Object) &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "Nikon|Z6|7") && msgbuilder_add_cstr(b, MSGPARAM_CameraStatus, "Ready") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraMake, "Nikon") && msgbuilder_add_cstr(b, MSGPARAM_CameraModel, "Z6") &&
           msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2") && msgbuilder_end(b, nullptr) &&
           msgbuilder_end(b, nullptr) && msgbuilder_begin(b, MSGPARAM_PhotoInfo, MSGDATATYPE_Array) &&
           msgbuilder_begin(b, MSGPARAM_PhotoInfo, MSGDATATYPE_Object) &&
           msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "ph") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "Nikon|Z6|7") &&
           msgbuilder_add_cstr(b, MSGPARAM_PhotoLocation, "Local Disk") && msgbuilder_end(b, nullptr) &&
           msgbuilder_end(b, nullptr);
  }));
  // The answer ends the pending state, and the version it carried becomes the one that later ping
  // answers are compared with.
  EXPECT_FALSE(peer->sync_pending);
  EXPECT_EQ(peer->synced_version, 3u);
  // Node rows are checked by the id this grid gave the peer, since the records themselves name
  // nodes only by address.
  const std::string two = std::to_string(peer->nodeId);
  EXPECT_EQ(query("SELECT name, platform FROM nodes WHERE address = '10.0.0.2'"), "two|other");
  EXPECT_EQ(query("SELECT name FROM nodes WHERE address = '10.0.0.5'"), "five");
  // Nothing a peer says about this computer's own address is taken, nor is a row made for it.
  EXPECT_EQ(query("SELECT COUNT(*) FROM nodes WHERE address = '10.0.0.1' OR name LIKE '%renamed%'"), "0");
  EXPECT_EQ(query("SELECT status, node_id FROM cameras WHERE uuid = 'Nikon|Z6|7'"), "Ready|" + two);
  // The photo is on "Local Disk" in the peer's record, yet is_saved is 0 here: the location
  // describes the peer's disk, and no file has been received.
  EXPECT_EQ(query("SELECT node_id, is_saved FROM photos WHERE uuid = 'ph'"), two + "|0");
  grid_ping(*grid_);
  ping_reply(3);  // in step: nothing more
  EXPECT_EQ(count_lines(log, "synchronising node"), 1);
  // This answers the same ping a second time, with only the version changed from 3 to 4; that
  // difference alone starts the second exchange.
  ping_reply(4);  // the peer restarted
  EXPECT_EQ(count_lines(log, "synchronising node"), 2);
  // The second exchange is never answered in this test, so its request is dropped by hand.
  array_clear(peer->pending_requests);
}

// The reverse direction: the peer asks, and the reply must hold this computer's cameras, photos
// and node record, filtered by who owns them.
TEST_F(GridTest, SynchroniseRequestAnswersWithThisComputersState) {
  open();
  grid_set_local_address(*grid_, String("10.0.0.1"), String("tcp://10.0.0.1:54442"));
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  const int64_t mine = camera("Canon|R5|1", "Ready", grid_local_node_id(*grid_));
  camera("Sony|A7|2", "Ready", peer->nodeId);
  // Three photos cover the filter: 'a' is ours and kept, 'b' is ours but deleted, 'c' is the
  // peer's. The literal camera id 2 relies on the Sony camera being the second one inserted.
  exec("INSERT INTO photos (uuid, owner, camera_id, node_id, location) VALUES ('a', 'Canon|R5|1', " +
       std::to_string(mine) + ", " + std::to_string(grid_local_node_id(*grid_)) +
       ", 'Local Disk'), ('b', 'Canon|R5|1', " + std::to_string(mine) + ", " +
       std::to_string(grid_local_node_id(*grid_)) + ", 'Deleted'), ('c', 'Sony|A7|2', 2, " +
       std::to_string(peer->nodeId) + ", 'Local Disk');");
  // The counter is compared with its value before the request, because making the peer ready may
  // already have moved it.
  const int32_t before = peer->sync_version;
  from_peer(peer, build(GRIDMSG_Synchronise, MSGTYPE_Request,
                        [](msgbuilder_t& b) { return msgbuilder_add_bool(b, GRIDPARAM_NodeSyncLocal, true); }));
  ASSERT_EQ(peer_replies(sent), std::vector<bool>{true});
  EXPECT_EQ(peer->sync_version, before + 1);
  // The root points into the message stored in `sent`, so nothing may be sent while the arrays
  // below are being read.
  const msgdata_t* root = msg_data(as_msg(*last_of(sent, GRIDMSG_Synchronise)));
  uint32_t version = 0;
  EXPECT_TRUE(msgdata_find_u32(root, nullptr, GRIDPARAM_NodeSyncVersion, version));
  EXPECT_EQ(version, static_cast<uint32_t>(before + 1));
  EXPECT_EQ(msgdata_find(root, nullptr, MSGPARAM_OptionsInfo), nullptr);  // P2P: options stay here
  // Cameras: ours in full with our key, the peer's only by name and model.
  std::vector<std::string> cameras;
  const msgdata_t* array = msgdata_find(root, nullptr, MSGPARAM_CameraInfo);
  ASSERT_NE(array, nullptr);
  // Passing null yields the first element, and passing an element yields the one after it, until
  // null ends the walk.
  for (const msgdata_t* c = msgdata_next(array, nullptr); c != nullptr; c = msgdata_next(array, c)) {
    // The strings are new for each element, so a parameter that is missing reads as empty. That is
    // how "Sony|A7|2@:" shows a camera sent without node key and status.
    String key, node, status;
    msgdata_find_str(c, nullptr, MSGPARAM_CameraKey, key);
    msgdata_find_str(c, nullptr, GRIDPARAM_NodeKey, node);
    msgdata_find_str(c, nullptr, MSGPARAM_CameraStatus, status);
    cameras.push_back(std::string(key.c_str()) + "@" + node.c_str() + ":" + status.c_str());
  }
  EXPECT_EQ(cameras, (std::vector<std::string>{"Canon|R5|1@10.0.0.1:Ready", "Sony|A7|2@:"}));
  // Photos: only this computer's, not deleted.
  std::vector<std::string> photos;
  array = msgdata_find(root, nullptr, MSGPARAM_PhotoInfo);
  ASSERT_NE(array, nullptr);
  for (const msgdata_t* c = msgdata_next(array, nullptr); c != nullptr; c = msgdata_next(array, c)) {
    String key;
    msgdata_find_str(c, nullptr, MSGPARAM_PhotoKey, key);
    photos.push_back(key.c_str());
  }
  EXPECT_EQ(photos, std::vector<std::string>{"a"});
  // The local node's record is the full one, with this computer's address.
  array = msgdata_find(root, nullptr, GRIDPARAM_NodeInfo);
  ASSERT_NE(array, nullptr);
  // Without this flag the platform check inside the loop would pass unnoticed when no record
  // carries 10.0.0.1.
  bool found_local = false;
  for (const msgdata_t* c = msgdata_next(array, nullptr); c != nullptr; c = msgdata_next(array, c)) {
    String key, platform;
    msgdata_find_str(c, nullptr, GRIDPARAM_NodeKey, key);
    if (std::string(key.c_str()) != "10.0.0.1") continue;
    found_local = msgdata_find_str(c, nullptr, GRIDPARAM_NodePlatform, platform);
    EXPECT_STREQ(platform.c_str(), "linux");
  }
  EXPECT_TRUE(found_local);
}

// Each selection is written from row ids to a message, read back, and resolved to ids again. The
// id 999 belongs to no camera and so has no key to travel by.
TEST_F(GridTest, SelectionsTravelByKeys) {
  open();
  gridnode_t* peer = grid_add_network_node(*grid_, String("10.0.0.2"), true);
  const int64_t a = camera("K|A|1", "Ready", grid_local_node_id(*grid_));
  const int64_t b = camera("K|B|2", "Ready", peer->nodeId);
  struct Case {
    ob::CameraSelection in;
    bool ok;
    std::vector<int64_t> ids;
  };
  std::vector<Case> cases(6);
  cases[0].in.mode = CAMERASELECTIONMODE_Single, cases[0].in.cameraId = b, cases[0].ok = true, cases[0].ids = {b};
  cases[1].in.mode = CAMERASELECTIONMODE_Multiple, cases[1].in.cameraIds = {a, 999, b}, cases[1].ok = true,
  cases[1].ids = {a, b};  // an id without key is left out
  cases[2].in.mode = CAMERASELECTIONMODE_All, cases[2].ok = true, cases[2].ids = {a, b};
  // When no id in the list has a key, the round trip fails as a whole and does not turn into an
  // empty selection.
  cases[3].in.mode = CAMERASELECTIONMODE_Multiple, cases[3].in.cameraIds = {999}, cases[3].ok = false;
  cases[4].in.mode = CAMERASELECTIONMODE_Single, cases[4].in.cameraId = 999, cases[4].ok = false;
  // A key the list repeats is looked up and selected once.
  cases[5].in.mode = CAMERASELECTIONMODE_Multiple, cases[5].in.cameraIds = {b, b, 999, a, b, 999, a}, cases[5].ok = true,
  cases[5].ids = {b, a};
  for (size_t i = 0; i < cases.size(); ++i) {
    // The lock covers reading too, because the message is produced by this shared builder and is
    // still in use until the selection has been read.
    msgbuilder_lock(grid_->builder);
    msg_t* msg = nullptr;
    const bool written = grid_msg_begin(*grid_, grid_->builder, GRIDMSG_Shoot) &&
                         grid_write_camera_selection(*grid_, grid_->builder, cases[i].in) &&
                         grid_msg_end(*grid_, grid_->builder, MSGTYPE_Request, &msg);
    ob::CameraSelection out;
    // False if either writing or reading failed. The && also keeps a null message from being read
    // after a failed write.
    const bool read = written && grid_read_camera_selection(*grid_, msg_data(msg), out);
    msgbuilder_unlock(grid_->builder);
    EXPECT_EQ(read, cases[i].ok) << i;
    if (!read) continue;
    std::vector<int64_t> ids;
    grid_camera_ids(*grid_, out, ids);
    // Order counts: {b, b, 999, a, b, 999, a} must come back as {b, a}, in order of first
    // appearance.
    EXPECT_EQ(ids, cases[i].ids) << i;
  }
  // A node record without NodeSelection names one node by its key.
  Words record = build(GRIDMSG_NodeUpdated, MSGTYPE_Event,
                       [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, "10.0.0.2"); });
  ob::NodeSelection node;
  EXPECT_TRUE(grid_read_node_selection(*grid_, msg_data(as_msg(record)), node));
  EXPECT_EQ(node.mode, NODESELECTIONMODE_Single);
  EXPECT_EQ(node.nodeId, peer->nodeId);
}

// One message is sent three times with different selections: the peer's camera, our own, then
// none. Each side must end with exactly one Shoot, so a broadcast or a send for None would show up
// as an extra entry.
TEST_F(GridTest, SingleCameraRequestGoesToItsOwnerOnly) {
  open();
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  std::vector<Words> sent;
  gridnode_t* peer = ready_peer("10.0.0.2", sent);
  const int64_t theirs = camera("K|B|2", "Ready", peer->nodeId);
  const int64_t mine = camera("K|A|1", "Ready", grid_local_node_id(*grid_));
  ob_test::TestMessage shoot(GRIDMSG_Shoot, 0);
  shoot.get()->msg_type = MSGTYPE_Request;
  ob::CameraSelection s;
  s.mode = CAMERASELECTIONMODE_Single;
  s.cameraId = theirs;
  grid_send_cameras(*grid_, s, shoot.get());
  s.cameraId = mine;
  grid_send_cameras(*grid_, s, shoot.get());
  s.mode = CAMERASELECTIONMODE_None;
  grid_send_cameras(*grid_, s, shoot.get());
  pump();
  EXPECT_EQ(ids_of(sent, MSGTYPE_Request), std::vector<uint16_t>{GRIDMSG_Shoot});
  EXPECT_EQ(thread.requests(), std::vector<uint16_t>{GRIDMSG_Shoot});
  // The peer here only records and never answers the Shoot, so its open request is cleared by
  // hand.
  array_clear(peer->pending_requests);
}

// --- two grids ------------------------------------------------------------------

TEST_F(GridPairTest, JoinedGridsTurnReadyAndSynchroniseOnce) {
  // Capturing starts before the grids are joined, so the synchronisation lines of both sides land
  // in the one log.
  ob_test::LogCapture log;
  loop_.join(*grid_, "10.0.0.1", *other_, "10.0.0.2");
  gridnode_t* b_at_a = grid_add_network_node(*grid_, String("10.0.0.2"), false);
  gridnode_t* a_at_b = grid_add_network_node(*other_, String("10.0.0.1"), false);
  EXPECT_EQ(status_of(b_at_a), "Ready");
  EXPECT_EQ(status_of(a_at_b), "Ready");
  EXPECT_EQ(count_lines(log, "synchronising node"), 2);  // one each way
  EXPECT_FALSE(b_at_a->sync_pending);
  // The versions cross over: what the first grid has synchronised to is the counter the second
  // grid keeps for it.
  EXPECT_EQ(b_at_a->synced_version, static_cast<uint32_t>(a_at_b->sync_version));
  grid_ping(*grid_);
  grid_ping(*other_);
  loop_.pump();
  EXPECT_EQ(count_lines(log, "synchronising node"), 2);  // in step
  // Pings and their answers leave no request on record on either side.
  for (grid_t* g : {grid_.get(), other_.get()}) {
    EXPECT_EQ(msgnode_num_outstanding(g->node_grid), 0u);
    EXPECT_TRUE(array_is_empty(g->node_grid.outstanding_replies));
  }
}

// The request enters the first grid from the API node and must reach that grid's camera thread
// and, through the peer, the other grid's. The API node gets a single reply, positive only if both
// threads succeeded.
TEST_F(GridPairTest, RelayRequestFansOutThroughThePeerAndIsAnsweredAfterTheLastReply) {
  loop_.join(*grid_, "10.0.0.1", *other_, "10.0.0.2");
  ob_test::RecordingNode api;
  relay(api);
  FakeThread& here = attach_local(grid_local_node(*grid_));
  // The fixture's list owns the second thread, which is attached to the local node of the other
  // grid.
  threads_.push_back(std::make_unique<FakeThread>());
  FakeThread& there = *threads_.back();
  grid_attach_node(grid_local_node(*other_), String("thread"), there.rec.id(), nullptr, nullptr, nullptr);
  grid_set_request_handler(*grid_, GRIDMSG_Shoot, grid_forward_request);
  // Both grids need the forwarding handler: the first passes the request to the peer, the second
  // passes it on to its own thread.
  grid_set_request_handler(*other_, GRIDMSG_Shoot, grid_forward_request);
  struct Case {
    bool here_ok, there_ok, expect;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    // Clearing the record leaves only this round's reply, so the check below also catches a second
    // or early answer.
    api.seen.clear();
    here.ok = c.here_ok;
    there.ok = c.there_ok;
    request_from(api, GRIDMSG_Shoot);
    loop_.pump();
    EXPECT_EQ(replies(api), std::vector<bool>{c.expect});
  }
  // Each camera thread got every Shoot once; the peer did not send it back.
  EXPECT_EQ(here.requests().size(), 3u);
  // Three rounds give three requests per thread. A Shoot sent back by the peer would raise the
  // first grid's count.
  EXPECT_EQ(there.requests().size(), 3u);
  // Two of the three rounds failed, so this also shows that failed tasks are removed from the
  // lists on both sides.
  EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
  EXPECT_TRUE(array_is_empty(tasklist_tasks(other_->tasks)));
}

}  // namespace

// What a peer's reply may complete: only the request of this computer's task
// that is still pending at that very peer. Replayed, made-up and late replies
// complete nothing and are dropped with one Warning line each; a forwarded
// request a live peer sits on fails after the node timeout, naming the peer.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid_harness.h"
#include "ob/core/core_file.h"
#include "ob/core/core_msg_names.h"
#include "ob/grid/grid_commands.h"
#include "ob_test/log_capture.h"

namespace {

using namespace grid_test;

class GridReplyTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    msg_register_vocabulary();
    open();
    api_ = std::make_unique<ob_test::RecordingNode>();
    relay(*api_);
    api_->on = [this](msgnode_t&, const msg_t* msg) {
      if (msg_type(msg) == MSGTYPE_Reply) api_replies_.push_back(copy_msg(msg));
    };
    b_ = ready_peer("10.0.0.2", b_sent_);
    c_ = ready_peer("10.0.0.3", c_sent_);
    grid_set_request_handler(*grid_, GRIDMSG_Shoot, grid_forward_request);
  }
  void TearDown() override {
    array_clear(b_->pending_requests);
    array_clear(c_->pending_requests);
    // The API's node goes before the grid's context does, as the API closes.
    grid_disconnect_node(grid_->relay_node);
    api_.reset();
    GridTest::TearDown();
  }
  // The API asks for a Shoot, which goes to both peers.
  void shoot() {
    b_sent_.clear();
    c_sent_.clear();
    request_from(*api_, GRIDMSG_Shoot);
    pump();
    ASSERT_EQ(ids_of(b_sent_, MSGTYPE_Request), std::vector<uint16_t>{GRIDMSG_Shoot});
    ASSERT_EQ(ids_of(c_sent_, MSGTYPE_Request), std::vector<uint16_t>{GRIDMSG_Shoot});
  }
  static const msg_t* shoot_in(const std::vector<Words>& sent) {
    for (const Words& w : sent)
      if (msg_type(as_msg(w)) == MSGTYPE_Request && msg_id(as_msg(w)) == GRIDMSG_Shoot) return as_msg(w);
    return nullptr;
  }
  const msg_t* b_shoot() { return shoot_in(b_sent_); }
  const msg_t* c_shoot() { return shoot_in(c_sent_); }
  // A reply from `node` with the header fields of `like`, changed by `edit`.
  template <class Edit>
  void reply_from(gridnode_t* node, const msg_t* like, Edit&& edit, bool ok = true) {
    msg_t request = *like;
    edit(request);
    peer_reply(node, &request, ok, nullptr, node == b_ ? b_reached_ : -1);
    pump();
  }
  // The API sends a request built by `write`.
  void ask(uint16_t id, const std::function<bool(msgbuilder_t&)>& write) {
    api_replies_.clear();
    b_sent_.clear();
    c_sent_.clear();
    Words request = build(id, MSGTYPE_Request, write);
    ASSERT_TRUE(msgnode_send_request(api_->node, msgnode_id(grid_->node_grid), 0, reinterpret_cast<msg_t*>(request.data())));
    pump();
  }
  static const msg_t* request_in(const std::vector<Words>& sent, uint16_t id) {
    for (const Words& w : sent)
      if (msg_type(as_msg(w)) == MSGTYPE_Request && msg_id(as_msg(w)) == id) return as_msg(w);
    return nullptr;
  }
  std::vector<bool> results() const {
    std::vector<bool> out;
    for (const Words& w : api_replies_) out.push_back(!msg_is_nack(as_msg(w)));
    return out;
  }
  std::string error_text(size_t i) const {
    String text;
    const msgdata_t* root = msg_data(as_msg(api_replies_.at(i)));
    if (root != nullptr) msgdata_find_str(root, nullptr, GRIDPARAM_ErrorText, text);
    return text.c_str();
  }

  // What B is to this computer when a request on B's photos is sent.
  enum BState { kReady, kAway, kCut };
  // One unsaved photo of B's ('p-b') as the only photo here, and B Ready, away,
  // or Ready with a connection that takes nothing (until the test puts it back).
  void b_photo_and_state(BState state) {
    const std::string b = std::to_string(b_->nodeId);
    exec("DELETE FROM photos;"
         "INSERT INTO photos (uuid, node_id, location, is_saved, extension) VALUES ('p-b', " + b +
         ", 'Camera', 0, '.jpg');"
         "UPDATE nodes SET status = '" + std::string(state == kAway ? "Disconnected" : "Ready") + "' WHERE id = " + b +
         ";");
    if (state == kCut) b_->socket.socket = refuse_send;
  }

  std::unique_ptr<ob_test::RecordingNode> api_;  // made once the context is there
  std::vector<Words> api_replies_;
  gridnode_t* b_ = nullptr;
  gridnode_t* c_ = nullptr;
  std::vector<Words> b_sent_, c_sent_;
  int64_t b_reached_ = -1;  // the cameras B's replies say took part there (-1: not said)
};

TEST_F(GridReplyTest, RepliesThatAnswerNoPendingRequestOfThatPeerCompleteNothing) {
  struct Case {
    const char* what;
    bool from_b;                     // the reply comes from B (else from C)
    bool after_b_answered;           // B has answered its own request already
    void (*edit)(msg_t&);            // applied to B's request header
  } cases[] = {
      {"B replays its answer", true, true, [](msg_t&) {}},
      {"C answers with B's request number", false, false, [](msg_t&) {}},
      {"B answers a number it was never sent", true, false, [](msg_t& m) { m.seq_num += 1000; }},
      {"B names a task that is not open", true, false, [](msg_t& m) { m.user_id += 1000; }},
      {"B answers with another request kind", true, false, [](msg_t& m) { m.msg_id = GRIDMSG_Autofocus; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    api_replies_.clear();
    shoot();
    const msg_t b_request = *b_shoot();
    const msg_t c_request = *c_shoot();
    if (c.after_b_answered) reply_from(b_, &b_request, [](msg_t&) {});
    ob_test::LogCapture log;
    reply_from(c.from_b ? b_ : c_, &b_request, c.edit);
    EXPECT_TRUE(api_replies_.empty()) << "the API was answered while a peer had not";
    EXPECT_EQ(log.count_containing("that answers no waiting request"), 1u);
    EXPECT_TRUE(log.asserts().empty());
    // The real answers still complete the task, once.
    if (!c.after_b_answered) reply_from(b_, &b_request, [](msg_t&) {});
    reply_from(c_, &c_request, [](msg_t&) {});
    EXPECT_EQ(results(), std::vector<bool>{true});
    EXPECT_TRUE(array_is_empty(b_->pending_requests));
    EXPECT_TRUE(array_is_empty(c_->pending_requests));
  }
  EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
}

TEST_F(GridReplyTest, AStrayReplyFromALocalThreadIsOneWarningAndNoAssertion) {
  FakeThread& thread = attach_local(grid_local_node(*grid_));
  ob_test::LogCapture log;
  msg_t stray;
  msg_init(&stray);
  stray.msg_id = GRIDMSG_Shoot;
  stray.seq_num = 77;
  stray.user_id = 0xBAD;
  stray.src_id = msgnode_id(grid_->node_grid);
  msgnode_ack(thread.rec.node, &stray, nullptr);
  pump();
  EXPECT_EQ(log.count("dropped a Shoot reply from node local that answers no waiting request"), 1u);
  EXPECT_TRUE(log.asserts().empty());
}

TEST_F(GridReplyTest, AForwardedRequestAPeerSitsOnFailsAfterTheNodeTimeoutNamingThePeer) {
  grid_->options.node_timeout = 5;
  shoot();
  const msg_t b_request = *b_shoot();
  const msg_t c_request = *c_shoot();
  reply_from(c_, &c_request, [](msg_t&) {});
  // B answers every ping meanwhile: it stays Ready and is never detached.
  for (int second = 1; second < 5; ++second) {
    clock_->advance_ms(1000);
    grid_update(*grid_);
    pump();
    for (const Words& w : b_sent_)
      if (msg_id(as_msg(w)) == GRIDMSG_NetworkPing) peer_reply(b_, as_msg(w), true);
    b_sent_.clear();
    pump();
    EXPECT_TRUE(api_replies_.empty()) << second << " s";
  }
  ob_test::LogCapture log;
  clock_->advance_ms(1000);
  grid_update(*grid_);
  pump();
  ASSERT_EQ(results(), std::vector<bool>{false});
  EXPECT_EQ(error_text(0), "no answer from node 10.0.0.2 within 5 s");
  EXPECT_EQ(log.count("GRID request Shoot given up: no answer from node 10.0.0.2 within 5 s"), 1u);
  EXPECT_EQ(status_of(b_), "Ready");
  // The answer that comes after all is too late and completes nothing.
  reply_from(b_, &b_request, [](msg_t&) {});
  EXPECT_EQ(results(), std::vector<bool>{false});
  EXPECT_EQ(log.count("dropped a Shoot reply from node 10.0.0.2 that answers no waiting request"), 1u);
  EXPECT_TRUE(log.asserts().empty());
  EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
}

TEST_F(GridReplyTest, ARequestOfAPeerThatWentAwayFailsNamingThePeer) {
  shoot();
  const msg_t c_request = *c_shoot();
  node_detach(*b_);
  pump();
  EXPECT_TRUE(api_replies_.empty()) << "answered while C had not";
  reply_from(c_, &c_request, [](msg_t&) {});
  ASSERT_EQ(results(), std::vector<bool>{false});
  EXPECT_EQ(error_text(0), "node 10.0.0.2 went away before it answered");
  EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
}

TEST_F(GridReplyTest, TheTicksOwnRequestsAreNotGivenUp) {
  grid_->options.node_timeout = 5;
  // Requests the tick sends on its own (no task waits for them) have their
  // own ways to start again; only forwarded ones are given up.
  grid_synchronise_node(*grid_, *b_);
  pump();
  ASSERT_EQ(array_size(b_->pending_requests), 1u);
  clock_->advance_ms(60000);
  grid_update(*grid_);
  pump();
  EXPECT_EQ(array_size(b_->pending_requests), 1u);
  for (const Words& w : b_sent_)
    if (msg_id(as_msg(w)) == GRIDMSG_Synchronise) peer_reply(b_, as_msg(w), true);
  pump();
}

// A request's reply counts only the computers holding what it selects: a
// computer without a selected camera or photo is told, but its leaving (a
// restart that ends the run it was sent to) fails nothing. The one that holds
// it still counts.
TEST_F(GridReplyTest, OnlyTheComputersHoldingASelectedCameraOrPhotoHaveASayInTheReply) {
  grid_install_command_handlers(*grid_);  // the real handlers: Shoot as the API sends it
  b_reached_ = 1;  // B's camera takes part
  camera("K|M|B", "Ready", b_->nodeId);
  exec("INSERT INTO photos (uuid, node_id, location, is_saved, extension) VALUES ('p-b', " + std::to_string(b_->nodeId) +
       ", 'Camera', 0, '.jpg');");
  auto by_selection = [](const char* mode) {
    return [=](msgbuilder_t& b) { return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, mode); };
  };
  struct Case {
    const char* what;
    uint16_t id;
    std::function<bool(msgbuilder_t&)> write;
    bool b_leaves;  // else C (holding nothing) leaves
    bool ok;
    const char* error;
  } cases[] = {
      {"Shoot All, the computer without cameras restarts", GRIDMSG_Shoot, by_selection("All"), false, true, ""},
      {"Shoot All, the computer with the camera restarts", GRIDMSG_Shoot, by_selection("All"), true, false,
       "node 10.0.0.2 went away before it answered"},
      {"Autofocus of a group, the computer without cameras restarts", GRIDMSG_Autofocus,
       [](msgbuilder_t& b) {
         static const char keys[] = "K|M|B";
         return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Multiple") &&
                msgbuilder_add_astr_chars(b, MSGPARAM_CameraKeys, keys, sizeof(keys));
       },
       false, true, ""},
      {"renaming B's camera, the computer without it restarts", GRIDMSG_RenameCamera,
       [](msgbuilder_t& b) {
         return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
                msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "K|M|B") && msgbuilder_add_cstr(b, MSGPARAM_CameraName, "n");
       },
       false, true, ""},
      {"downloading every photo, the computer without photos restarts", GRIDMSG_Download,
       [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "All"); }, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    api_replies_.clear();
    b_sent_.clear();
    c_sent_.clear();
    Words request = build(c.id, MSGTYPE_Request, c.write);
    ASSERT_TRUE(msgnode_send_request(api_->node, msgnode_id(grid_->node_grid), 0, reinterpret_cast<msg_t*>(request.data())));
    pump();
    auto sent_request = [&](const std::vector<Words>& sent) -> const msg_t* {
      for (const Words& w : sent)
        if (msg_type(as_msg(w)) == MSGTYPE_Request && msg_id(as_msg(w)) == c.id) return as_msg(w);
      return nullptr;
    };
    ASSERT_NE(sent_request(b_sent_), nullptr) << "the computer holding it is asked";
    ASSERT_NE(sent_request(c_sent_), nullptr) << "every computer is told, as before";
    const msg_t b_request = *sent_request(b_sent_);
    const msg_t c_request = *sent_request(c_sent_);
    // The new run's first message: what was pending at the earlier one is discarded.
    grid_discard_node_requests(c.b_leaves ? b_ : c_);
    pump();
    if (c.b_leaves) {
      reply_from(c_, &c_request, [](msg_t&) {});
    } else {
      EXPECT_TRUE(api_replies_.empty()) << "answered before the computer holding it did";
      reply_from(b_, &b_request, [](msg_t&) {});
    }
    ASSERT_EQ(api_replies_.size(), 1u);
    EXPECT_EQ(results(), std::vector<bool>{c.ok});
    EXPECT_EQ(error_text(0), c.error);
    EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
    array_clear(b_->pending_requests);
    array_clear(c_->pending_requests);
  }
}

// A photo's chunks belong to its transfer, which begins again when its computer
// is back: the Transfer request is answered once the pull is under way, and a
// chunk lost to the computer's restart fails no request.
TEST_F(GridReplyTest, ATransferIsAnsweredWithoutWaitingForItsChunks) {
  grid_install_command_handlers(*grid_);
  const std::string folder = dbPath().substr(0, dbPath().find_last_of('/')) + "/download";
  grid_->options.download_path = folder.c_str();
  exec("INSERT INTO photos (uuid, node_id, location, is_saved, name, extension, num_bytes, computed_name) VALUES ('p-b', " +
       std::to_string(b_->nodeId) + ", 'Local Disk', 0, 'a.jpg', '.jpg', 1000, 'a');");
  Words request = build(GRIDMSG_Transfer, MSGTYPE_Request, [](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") && msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, "p-b");
  });
  ASSERT_TRUE(msgnode_send_request(api_->node, msgnode_id(grid_->node_grid), 0, reinterpret_cast<msg_t*>(request.data())));
  pump();
  const std::vector<uint16_t> asked = ids_of(b_sent_, MSGTYPE_Request);
  ASSERT_NE(std::find(asked.begin(), asked.end(), GRIDMSG_TransferPhoto), asked.end());
  EXPECT_EQ(results(), std::vector<bool>{true});
  grid_discard_node_requests(b_);
  pump();
  EXPECT_EQ(results(), std::vector<bool>{true});
  EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
}

// A camera request of this computer is decided by the cameras that took part,
// as the computers that were asked say in their answers: a camera this
// computer's table places nowhere (it moved to B before B said so) still
// counts once B says it took part. Without a camera known anywhere every
// computer is asked and waited for; with one known, only its computer is a
// part, but a reply of no camera also waits for the computers told aside (the
// camera may have moved on to C), and the cameras they say took part count.
TEST_F(GridReplyTest, ACameraRequestsReplyIsMadeOfTheCamerasTheAskedComputersSayTookPart) {
  grid_install_command_handlers(*grid_);
  grid_->options.node_timeout = 5;
  auto all = [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "All"); };
  enum CAnswer { Unheard, Answers, Leaves, SitsOn };  // what C does after B answered
  struct Case {
    const char* what;
    const char* status;  // of the camera row; nullptr: none
    bool on_b;           // this computer's table places it on B (else nowhere)
    int64_t b_reached, c_reached;
    CAnswer c;  // Unheard: the reply does not wait for C
    bool ok;
    const char* error;
  } cases[] = {
      {"the camera moved to B unknown here; B took part", "Absent", false, 1, 0, Answers, true, ""},
      {"no camera known anywhere; none took part", nullptr, false, 0, 0, Answers, false, "no camera took part"},
      {"no camera known anywhere; C found one", nullptr, false, 0, 2, Answers, true, ""},
      {"B holds it and took part", "Ready", true, 1, -1, Unheard, true, ""},
      {"B holds it by this table, but it moved on to C", "Ready", true, 0, 1, Answers, true, ""},
      {"B holds it by this table, but it was gone there", "Ready", true, 0, 0, Answers, false, "no camera took part"},
      {"B holds it by this table, gone there; C failed", "Ready", true, 0, -2, Answers, false, "no camera took part"},
      {"B holds it by this table, gone there; C left", "Ready", true, 0, 1, Leaves, false, "no camera took part"},
      {"B holds it by this table, gone there; C sat on it", "Ready", true, 0, 1, SitsOn, false, "no camera took part"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    exec("DELETE FROM cameras;");
    if (c.status != nullptr) camera("K|M|1", c.status, c.on_b ? b_->nodeId : 0);
    ask(GRIDMSG_Shoot, all);
    const msg_t* to_b = request_in(b_sent_, GRIDMSG_Shoot);
    const msg_t* to_c = request_in(c_sent_, GRIDMSG_Shoot);
    ASSERT_NE(to_b, nullptr);
    ASSERT_NE(to_c, nullptr) << "every computer is told";
    const msg_t b_request = *to_b, c_request = *to_c;
    EXPECT_TRUE(api_replies_.empty()) << "decided before the computers asked have answered";
    b_reached_ = c.b_reached;
    reply_from(b_, &b_request, [](msg_t&) {});
    if (c.c != Unheard) {
      EXPECT_TRUE(api_replies_.empty()) << "decided before C answered";
      msg_t request = c_request;
      if (c.c == Answers) {
        peer_reply(c_, &request, c.c_reached != -2, nullptr, c.c_reached == -2 ? -1 : c.c_reached);
      } else if (c.c == Leaves) {
        grid_discard_node_requests(c_);
      } else {
        clock_->advance_ms(5000);
        grid_expire_requests(*grid_);
      }
      pump();
    }
    ASSERT_EQ(api_replies_.size(), 1u);
    EXPECT_EQ(results(), std::vector<bool>{c.ok});
    EXPECT_EQ(error_text(0), c.error);
    EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
    if (c.c == Unheard) {
      // C's answer that comes after the reply completes nothing.
      msg_t request = c_request;
      peer_reply(c_, &request, true, nullptr, 1);
      pump();
      EXPECT_EQ(api_replies_.size(), 1u);
    }
    array_clear(b_->pending_requests);
    array_clear(c_->pending_requests);
  }
  // No computer can be asked and no camera is here: the request goes to no
  // one, and fails saying so.
  exec("DELETE FROM cameras; UPDATE nodes SET status = 'Disconnected' WHERE id IN (" + std::to_string(b_->nodeId) + ", " +
       std::to_string(c_->nodeId) + ");");
  ask(GRIDMSG_Shoot, all);
  EXPECT_EQ(request_in(b_sent_, GRIDMSG_Shoot), nullptr);
  EXPECT_EQ(request_in(c_sent_, GRIDMSG_Shoot), nullptr);
  ASSERT_EQ(api_replies_.size(), 1u);
  EXPECT_EQ(error_text(0), "no camera took part");
}

// A request on one photo is decided by the photo's computer alone: a computer
// that holds nothing of it is told once the request succeeded, but neither
// its silence (a computer just killed, still counted Ready) nor its leaving
// holds or fails the reply. A Delete changes the rows here only once the
// photo's computer has done its part, and not at all while that computer
// cannot be reached; a computer told aside changes nothing of a request the
// photo's computer refused.
TEST_F(GridReplyTest, OnlyThePhotosComputerHasASayInARequestOnThePhoto) {
  grid_install_command_handlers(*grid_);
  const std::string local = std::to_string(grid_local_node_id(*grid_));
  const std::string b = std::to_string(b_->nodeId);
  auto single = [](const char* key, std::function<bool(msgbuilder_t&)> more) {
    return [=](msgbuilder_t& m) {
      return msgbuilder_add_cstr(m, MSGPARAM_PhotoSelection, "Single") && msgbuilder_add_cstr(m, MSGPARAM_PhotoKey, key) &&
             more(m);
    };
  };
  auto rating = [](msgbuilder_t& m) { return msgbuilder_add_u32(m, MSGPARAM_PhotoRating, 3); };
  auto name = [](msgbuilder_t& m) { return msgbuilder_add_cstr(m, MSGPARAM_PhotoComputedName, "n"); };
  auto files = [](msgbuilder_t& m) { return msgbuilder_add_bool(m, GRIDPARAM_DeleteFiles, true); };
  enum BAnswer { kNoAnswer, kBTakesIt, kBFails };
  struct Case {
    const char* what;
    uint16_t id;
    const char* key;  // 'p-here' is this computer's photo, 'p-b' B's
    std::function<bool(msgbuilder_t&)> more;
    bool b_away;  // B's row says Disconnected
    BAnswer b;
    bool ok;
    const char* error;
    const char* location;  // of the photo's row here afterwards
  } cases[] = {
      {"rating this computer's photo", GRIDMSG_SetPhotoRating, "p-here", rating, false, kNoAnswer, true, "", "Camera"},
      {"renaming this computer's photo", GRIDMSG_RenamePhoto, "p-here", name, false, kNoAnswer, true, "", "Camera"},
      {"deleting this computer's photo", GRIDMSG_Delete, "p-here", files, false, kNoAnswer, true, "", "Deleted"},
      {"rating B's photo", GRIDMSG_SetPhotoRating, "p-b", rating, false, kBTakesIt, true, "", "Camera"},
      {"deleting B's photo", GRIDMSG_Delete, "p-b", files, false, kBTakesIt, true, "", "Deleted"},
      {"deleting B's photo, B fails", GRIDMSG_Delete, "p-b", files, false, kBFails, false,
       "Delete failed at node 10.0.0.2", "Camera"},
      {"deleting B's photo while B is away", GRIDMSG_Delete, "p-b", files, true, kNoAnswer, false,
       "photo not deleted: the computer that holds the photo is not reachable: 10.0.0.2", "Camera"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    exec("DELETE FROM photos;"
         "INSERT INTO photos (uuid, node_id, location, is_saved, extension) VALUES ('p-here', " + local +
         ", 'Camera', 0, '.jpg'), ('p-b', " + b + ", 'Camera', 0, '.jpg');"
         "UPDATE nodes SET status = '" + std::string(c.b_away ? "Disconnected" : "Ready") + "' WHERE id = " + b + ";");
    ask(c.id, single(c.key, c.more));
    const msg_t* to_b = request_in(b_sent_, c.id);
    const msg_t* to_c = request_in(c_sent_, c.id);
    if (c.b_away) {
      EXPECT_EQ(to_b, nullptr);
      EXPECT_EQ(to_c, nullptr) << "a request that fails here goes to no one";
    } else {
      ASSERT_NE(to_b, nullptr);
      // C, which holds nothing of it, never answers: killed, not noticed yet.
      if (c.b != kNoAnswer) {
        EXPECT_TRUE(api_replies_.empty()) << "decided before the photo's computer answered";
        EXPECT_EQ(query("SELECT location FROM photos WHERE uuid = 'p-b'"), "Camera") << "changed before B answered";
        // A copy C may hold changes only once the photo's computer took it.
        EXPECT_EQ(to_c, nullptr) << "C told before the photo's computer answered";
        const msg_t b_request = *to_b;
        reply_from(b_, &b_request, [](msg_t&) {}, c.b == kBTakesIt);
        to_c = request_in(c_sent_, c.id);
      }
      if (c.ok) {
        EXPECT_NE(to_c, nullptr) << "every computer is told of what was done";
      } else {
        EXPECT_EQ(to_c, nullptr) << "C told of what the photo's computer refused";
      }
    }
    ASSERT_EQ(api_replies_.size(), 1u);
    EXPECT_EQ(results(), std::vector<bool>{c.ok});
    EXPECT_EQ(error_text(0), c.error);
    EXPECT_EQ(query(std::string("SELECT location FROM photos WHERE uuid = '") + c.key + "'"), c.location);
    EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
    // C's leaving afterwards fails nothing that was answered.
    grid_discard_node_requests(c_);
    pump();
    EXPECT_EQ(api_replies_.size(), 1u);
    array_clear(b_->pending_requests);
  }
}

// A CleanNode of another computer is that computer's to carry out: while the
// request cannot reach it (its row not Ready, or a computer just killed whose
// connection takes nothing) the reply fails naming it, nothing is sent and
// this computer's rows of its photos stay; with a Ready computer they go only
// once it answered that it was cleaned.
TEST_F(GridReplyTest, ACleanOfAnotherComputerFollowsThatComputersAnswer) {
  grid_install_command_handlers(*grid_);
  auto clean_b = [](msgbuilder_t& m) {
    return msgbuilder_add_cstr(m, GRIDPARAM_NodeSelection, "Single") && msgbuilder_add_cstr(m, GRIDPARAM_NodeKey, "10.0.0.2");
  };
  enum BAnswer { kNoAnswer, kBTakesIt, kBFails };
  struct Case {
    const char* what;
    BState state;
    BAnswer answer;
    bool ok;
    const char* error;
    const char* rows;  // B's photo rows here afterwards
  } cases[] = {
      {"B is away", kAway, kNoAnswer, false, "nothing was cleaned: the computer is not reachable: 10.0.0.2", "1"},
      {"B's connection takes nothing", kCut, kNoAnswer, false,
       "nothing was cleaned: the computer is not reachable: 10.0.0.2", "1"},
      {"B fails", kReady, kBFails, false, "CleanNode failed at node 10.0.0.2", "1"},
      {"B is cleaned", kReady, kBTakesIt, true, "", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    b_photo_and_state(c.state);
    ask(GRIDMSG_CleanNode, clean_b);
    b_->socket.socket = record_send;
    const msg_t* to_b = request_in(b_sent_, GRIDMSG_CleanNode);
    EXPECT_EQ(request_in(c_sent_, GRIDMSG_CleanNode), nullptr) << "C is not cleaned";
    if (c.answer == kNoAnswer) {
      EXPECT_EQ(to_b, nullptr);
    } else {
      ASSERT_NE(to_b, nullptr);
      EXPECT_TRUE(api_replies_.empty()) << "decided before B answered";
      EXPECT_EQ(query("SELECT count(*) FROM photos WHERE uuid = 'p-b'"), "1") << "changed before B answered";
      const msg_t b_request = *to_b;
      reply_from(b_, &b_request, [](msg_t&) {}, c.answer == kBTakesIt);
    }
    ASSERT_EQ(api_replies_.size(), 1u);
    EXPECT_EQ(results(), std::vector<bool>{c.ok});
    EXPECT_EQ(error_text(0), c.error);
    EXPECT_EQ(query("SELECT count(*) FROM photos WHERE uuid = 'p-b'"), c.rows);
    EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
    array_clear(b_->pending_requests);
  }
}

// A CleanNode of every computer cleans this one only once the others have
// said they were cleaned: one that fails leaves this computer's photo, its
// row and its file, as they were.
TEST_F(GridReplyTest, ACleanOfEveryComputerCleansThisOneOnlyWhenTheOthersWere) {
  grid_install_command_handlers(*grid_);
  const std::string home = dbPath().substr(0, dbPath().find_last_of('/'));
  const std::string download = home + "/download", file = download + "/IMG_1.jpg";
  grid_->options.download_path = download.c_str();
  auto all = [](msgbuilder_t& m) { return msgbuilder_add_cstr(m, GRIDPARAM_NodeSelection, "All"); };
  for (const bool b_cleaned : {false, true}) {
    SCOPED_TRACE(b_cleaned ? "B is cleaned" : "B fails");
    file_mkdir(String(download.c_str()));
    std::ofstream(file) << "JPEG";
    exec("DELETE FROM photos;"
         "INSERT INTO photos (uuid, node_id, location, is_saved, name, filename, extension) VALUES ('p-here', " +
         std::to_string(grid_local_node_id(*grid_)) + ", 'Local Disk', 1, 'IMG_1.jpg', '" + file + "', '.jpg');");
    ask(GRIDMSG_CleanNode, all);
    const msg_t* to_b = request_in(b_sent_, GRIDMSG_CleanNode);
    const msg_t* to_c = request_in(c_sent_, GRIDMSG_CleanNode);
    ASSERT_NE(to_b, nullptr);
    ASSERT_NE(to_c, nullptr);
    EXPECT_TRUE(file_exists(String(file.c_str()))) << "cleaned before the others answered";
    const msg_t b_request = *to_b, c_request = *to_c;
    reply_from(c_, &c_request, [](msg_t&) {});
    reply_from(b_, &b_request, [](msg_t&) {}, b_cleaned);
    ASSERT_EQ(api_replies_.size(), 1u);
    EXPECT_EQ(results(), std::vector<bool>{b_cleaned});
    EXPECT_EQ(query("SELECT count(*) FROM photos WHERE uuid = 'p-here'"), b_cleaned ? "0" : "1");
    EXPECT_EQ(file_exists(String(file.c_str())), !b_cleaned);
    EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
    array_clear(b_->pending_requests);
    array_clear(c_->pending_requests);
  }
}

// A Download or Reshoot of several photos is carried out by the photos'
// computers: one the request could not reach (its row not Ready, or a
// computer just killed, still counted Ready, whose connection takes nothing)
// did nothing, and the reply fails naming its photos.
TEST_F(GridReplyTest, ARequestOfSeveralPhotosNamesThePhotosWhoseComputerItCouldNotReach) {
  grid_install_command_handlers(*grid_);
  auto several = [](const char* mode) {
    return [=](msgbuilder_t& m) {
      static const char keys[] = "p-b";
      return msgbuilder_add_cstr(m, MSGPARAM_PhotoSelection, mode) &&
             (std::string(mode) == "All" || msgbuilder_add_astr_chars(m, MSGPARAM_PhotoKeys, keys, sizeof(keys)));
    };
  };
  const char* not_reshot = "not reshot, the computers that hold these photos are not reachable: p-b";
  const char* not_downloaded = "not downloaded, no computer holds these photos: p-b";
  struct Case {
    const char* what;
    uint16_t id;
    const char* mode;
    BState state;
    const char* error;  // empty: B is asked, and its answer makes the reply
  } cases[] = {
      {"Reshoot Multiple, B takes it", GRIDMSG_Reshoot, "Multiple", kReady, ""},
      {"Reshoot Multiple, B is away", GRIDMSG_Reshoot, "Multiple", kAway, not_reshot},
      {"Reshoot Multiple, B's connection takes nothing", GRIDMSG_Reshoot, "Multiple", kCut, not_reshot},
      {"Reshoot All, B's connection takes nothing", GRIDMSG_Reshoot, "All", kCut, not_reshot},
      {"Download Multiple, B takes it", GRIDMSG_Download, "Multiple", kReady, ""},
      {"Download Multiple, B's connection takes nothing", GRIDMSG_Download, "Multiple", kCut, not_downloaded},
      {"Download All, B's connection takes nothing", GRIDMSG_Download, "All", kCut, not_downloaded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    b_photo_and_state(c.state);
    ask(c.id, several(c.mode));
    b_->socket.socket = record_send;
    const msg_t* to_b = request_in(b_sent_, c.id);
    if (c.state == kReady) {
      ASSERT_NE(to_b, nullptr);
      EXPECT_TRUE(api_replies_.empty()) << "decided before B answered";
      const msg_t b_request = *to_b;
      reply_from(b_, &b_request, [](msg_t&) {});
    } else {
      EXPECT_EQ(to_b, nullptr);
    }
    ASSERT_EQ(api_replies_.size(), 1u);
    EXPECT_EQ(results(), std::vector<bool>{c.state == kReady});
    EXPECT_EQ(error_text(0), c.error);
    grid_discard_node_requests(c_);
    pump();
    EXPECT_TRUE(array_is_empty(tasklist_tasks(grid_->tasks)));
    array_clear(b_->pending_requests);
  }
}

// A photo deleted here is not pulled, and the reply says why.
TEST_F(GridReplyTest, ATransferOfAPhotoDeletedHereFailsNamingIt) {
  grid_install_command_handlers(*grid_);
  exec("INSERT INTO photos (uuid, node_id, location, is_saved, extension) VALUES ('p-gone', " +
       std::to_string(b_->nodeId) + ", 'Deleted', 0, '.jpg');");
  for (const char* mode : {"Single", "Multiple"}) {
    SCOPED_TRACE(mode);
    ask(GRIDMSG_Transfer, [&](msgbuilder_t& m) {
      static const char keys[] = "p-gone";
      return msgbuilder_add_cstr(m, MSGPARAM_PhotoSelection, mode) &&
             (std::string(mode) == "Single" ? msgbuilder_add_cstr(m, MSGPARAM_PhotoKey, "p-gone")
                                            : msgbuilder_add_astr_chars(m, MSGPARAM_PhotoKeys, keys, sizeof(keys)));
    });
    ASSERT_EQ(api_replies_.size(), 1u);
    EXPECT_EQ(results(), std::vector<bool>{false});
    EXPECT_EQ(error_text(0), "the photo is deleted here: p-gone");
    EXPECT_EQ(ids_of(b_sent_, MSGTYPE_Request), std::vector<uint16_t>{}) << "nothing is pulled";
  }
}

}  // namespace

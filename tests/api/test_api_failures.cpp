// What an outside client is told when its request does nothing or cannot be
// carried out, and what its bad requests leave in the log: requests that
// would do nothing fail naming what was wrong; a request a peer sits on ends
// with a failure after the node timeout and the next request is served; a
// client's rejections are logged at most once a second with a count, and its
// text is cut to a few kilobytes on a code point.
#include <filesystem>
#include <string>
#include <vector>

#include "api_harness.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log_file.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_utf8.h"
#include "ob/grid/grid_commands.h"
#include "ob_test/free_port.h"
#include "ob_test/log_capture.h"

namespace {

using namespace api_test;

TEST_F(ApiTest, RequestsThatWouldDoNothingFailNamingWhatWasWrong) {
  grid_install_command_handlers(*grid_);
  const int64_t local = grid_local_node_id(*grid_);
  camera("Nikon|Z 6 II|READY", "Ready", local);
  camera("Nikon|Z 6 II|GONE", "Absent", 0);    // its camera thread let it go
  camera("Nikon|Z 6 II|LOST", "Lost", local);  // unplugged
  struct Case {
    const char* what;
    std::string frame;
    bool result;
    const char* error;  // "msg_error" of a failure
  } cases[] = {
      {"a property type that names none",
       request_json("SetProperty", 1, 2,
                    R"(, "CameraSelection": "All", "CameraPropertyType": "Bogus", "CameraPropertyValue": "1")"),
       false, "unknown camera property type: Bogus"},
      {"a shutter button state that names none",
       request_json("SetShutterButton", 3, 4, R"(, "CameraSelection": "All", "CameraShutterButton": "Bogus")"), false,
       "unknown shutter button state: Bogus"},
      {"a zoom direction that names none",
       request_json("PowerZoomDirection", 5, 6, R"(, "CameraSelection": "All", "CameraPowerZoomDirection": "Bogus")"),
       false, "unknown power zoom direction: Bogus"},
      {"a step of properties that names no property",
       request_json("IncrementProperty", 7, 8,
                    R"(, "CameraSelection": "All", "CameraPropertyType": "Bogus", "CameraPropertyStep": 1)"),
       false, "unknown camera property type: Bogus"},
      {"a shot of a camera that was removed",
       request_json("Shoot", 9, 10, R"(, "CameraSelection": "Single", "CameraKey": "Nikon|Z 6 II|GONE")"), false,
       "camera is not connected: Nikon|Z 6 II|GONE"},
      {"a shot of a camera that was unplugged",
       request_json("Shoot", 11, 12, R"(, "CameraSelection": "Single", "CameraKey": "Nikon|Z 6 II|LOST")"), false,
       "camera is not connected: Nikon|Z 6 II|LOST"},
      {"a shot of a camera nobody knows",
       request_json("Shoot", 13, 14, R"(, "CameraSelection": "Single", "CameraKey": "Nikon|Z 6 II|NONE")"), false,
       "unknown camera: Nikon|Z 6 II|NONE"},
      {"a group no camera is in",
       request_json("GetCamera", 21, 22, R"(, "CameraSelection": "Group", "CameraGroup": "nosuch")"), false,
       "unknown camera group: nosuch"},
      {"a value that is missing",
       request_json("SetProperty", 15, 16, R"(, "CameraSelection": "All", "CameraPropertyType": "Aperture")"), false,
       "missing CameraPropertyType or CameraPropertyValue"},
      {"a shot of a camera that is there",
       request_json("Shoot", 17, 18, R"(, "CameraSelection": "Single", "CameraKey": "Nikon|Z 6 II|READY")"), true, ""},
      {"a known property for every camera",
       request_json("SetProperty", 19, 20,
                    R"(, "CameraSelection": "All", "CameraPropertyType": "Aperture", "CameraPropertyValue": "5.6")"),
       true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera_->rec.seen.clear();
    ob_test::LogCapture log;
    const Reply r = ask(c.frame);
    ASSERT_TRUE(r.parsed) << r.raw;
    EXPECT_EQ(r.result, c.result) << r.raw;
    EXPECT_EQ(r.error, c.error) << r.raw;
    EXPECT_EQ(r.has_error, !c.result) << r.raw;
    // A failure reaches no camera thread; a success does.
    EXPECT_EQ(camera_->requests().empty(), !c.result);
    if (!c.result) {
      EXPECT_EQ(log.count_containing(std::string("failed: ") + c.error), 1u);
    }
  }
}

// Failures the grid finds itself, in photo, node and numbering requests and in
// requests no camera took part in, name their reason; a key from the client
// is echoed only in part.
TEST_F(ApiTest, GridFailuresNameTheirReason) {
  grid_install_command_handlers(*grid_);
  const int64_t local = grid_local_node_id(*grid_);
  exec("INSERT INTO photos (uuid, node_id, location, is_saved, extension) VALUES ('photo-here', " +
       std::to_string(local) + ", 'Camera', 0, '.jpg'), ('photo-nowhere', NULL, 'Camera', 0, '.jpg');");
  const std::string long_key(100000, 'k');
  struct Case {
    const char* what;
    std::string frame;
    bool result;
    std::string error;
  } cases[] = {
      {"a shot of every camera when there is none", request_json("Shoot", 1, 2, R"(, "CameraSelection": "All")"),
       false, "no camera took part"},
      {"a download of a photo nobody knows",
       request_json("Download", 3, 4, R"(, "PhotoSelection": "Single", "PhotoKey": "no-such-photo")"), false,
       "unknown photo: no-such-photo"},
      {"a download without a selection", request_json("Download", 5, 6), false, "missing PhotoSelection"},
      {"a download of a Single photo without its key",
       request_json("Download", 7, 8, R"(, "PhotoSelection": "Single")"), false, "missing PhotoKey"},
      {"a download of photos none of which is known",
       request_json("Download", 9, 10, R"(, "PhotoSelection": "Multiple", "PhotoKeys": ["a", "b"])"), false,
       "none of the selected photos is known"},
      {"a download of a photo whose camera no computer has",
       request_json("Download", 11, 12, R"(, "PhotoSelection": "Single", "PhotoKey": "photo-nowhere")"), false,
       "the photo's camera is not reachable: photo-nowhere"},
      {"a rating of several photos at once",
       request_json("SetPhotoRating", 13, 14,
                    R"(, "PhotoSelection": "Multiple", "PhotoKeys": ["photo-here"], "PhotoRating": 3)"),
       false, "a photo is rated by a Single selection"},
      {"a rename of a computer nobody knows",
       request_json("RenameNode", 15, 16, R"(, "NodeSelection": "Single", "NodeKey": "nowhere", "NodeName": "x")"),
       false, "unknown node: nowhere"},
      {"a sequence number without the number", request_json("SetSequenceNum", 17, 18), false,
       "missing PhotoSequenceNum"},
      {"a message the grid does not carry out", request_json("PropertyUpdated", 19, 20), false,
       "not a request this computer's grid carries out: PropertyUpdated"},
      {"forgetting only this computer's own nodes",
       request_json("RemoveNode", 27, 28, R"(, "NodeSelection": "All")"), false,
       "no computer to forget: this computer's own nodes are kept"},
      {"a group for every camera when there is none",
       request_json("SetCameraGroup", 29, 30, R"(, "CameraSelection": "All", "CameraGroup": "g")"), false,
       "no camera took part"},
      {"a network mode that is no mode",
       request_json("SetNetworkMode", 25, 26, R"(, "NodeSelection": "All", "NodeNetworkMode": "Boss")"), false,
       "unknown network mode: Boss"},
      {"a download of a photo that is here",
       request_json("Download", 21, 22, R"(, "PhotoSelection": "Single", "PhotoKey": "photo-here")"), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ob_test::LogCapture log;
    const Reply r = ask(c.frame);
    ASSERT_TRUE(r.parsed) << r.raw;
    EXPECT_EQ(r.result, c.result) << r.raw;
    EXPECT_EQ(r.error, c.error) << r.raw;
    if (!c.result) {
      EXPECT_EQ(log.count_containing("failed: " + c.error), 1u);
    }
  }
  // A key of 100 kB is refused naming its field, in a short reply.
  const Reply r = ask(request_json("Download", 23, 24,
                                   R"(, "PhotoSelection": "Single", "PhotoKey": ")" + long_key + "\""));
  EXPECT_FALSE(r.result);
  EXPECT_EQ(r.error, "PhotoKey holds a text of 100000 bytes (at most 256)");
}

// A number outside the range its field keeps fails naming the field and the
// range, and reaches no camera thread: a sequence number the options file
// would refuse at the next start, a latch no computer has.
TEST_F(ApiTest, NumbersOutsideTheirRangeFailNamingTheRange) {
  grid_install_command_handlers(*grid_);
  const int64_t local = grid_local_node_id(*grid_);
  camera("Nikon|Z 6 II|READY", "Ready", local);
  const std::string all = R"(, "CameraSelection": "All")";
  struct Case {
    const char* id;
    std::string fields;
    const char* error;  // "" for a request that is carried out
  } cases[] = {
      {"SetSequenceNum", R"(, "PhotoSequenceNum": -99)", "invalid value for PhotoSequenceNum: expected a whole number from 0 to 4294967295"},
      {"SetSequenceNum", R"(, "PhotoSequenceNum": 0)", "PhotoSequenceNum out of range: 0 (1 to 99999999)"},
      {"SetSequenceNum", R"(, "PhotoSequenceNum": 100000000)",
       "PhotoSequenceNum out of range: 100000000 (1 to 99999999)"},
      {"SetSequenceNum", R"(, "PhotoSequenceNum": 99999999)", ""},
      {"SetBatchNum", R"(, "PhotoBatchNum": -99)", "invalid value for PhotoBatchNum: expected a whole number from 0 to 4294967295"},
      {"SetBatchNum", R"(, "PhotoBatchNum": 0)", "PhotoBatchNum out of range: 0 (1 to 99999999)"},
      {"SetBatchNum", R"(, "PhotoBatchNum": 1)", ""},
      {"EngageLatch", all + R"(, "CameraLatchIndex": -1)", "CameraLatchIndex out of range: -1 (0 to 99)"},
      {"EngageLatch", all + R"(, "CameraLatchIndex": 100)", "CameraLatchIndex out of range: 100 (0 to 99)"},
      {"ReleaseLatch", R"(, "CameraLatchIndex": 100)", "CameraLatchIndex out of range: 100 (0 to 99)"},
      {"CancelLatch", R"(, "CameraLatchIndex": -5)", "CameraLatchIndex out of range: -5 (0 to 99)"},
      {"ReleaseTrigger", R"(, "CameraTriggerInterval": -1)", "CameraTriggerInterval out of range: -1 (0 to 999999)"},
      {"ReleaseTrigger", R"(, "CameraTriggerInterval": 30000)", ""},
      {"ReleaseTrigger", R"(, "CameraTriggerInterval": 1000000)",
       "CameraTriggerInterval out of range: 1000000 (0 to 999999)"},
      {"SetCameraTriggerIndex", all + R"(, "CameraTriggerIndex": -2)",
       "CameraTriggerIndex out of range: -2 (-1 to 99)"},
      {"SetCameraTriggerIndex", all + R"(, "CameraTriggerIndex": 100)",
       "CameraTriggerIndex out of range: 100 (-1 to 99)"},
      {"SetCameraTriggerIndex", all + R"(, "CameraTriggerIndex": -1)", ""},
      // Frame rates are U32: one past 32 signed bits is out of range, not
      // missing beside the other rate.
      {"LiveviewFPS", all + R"(, "CameraLiveviewFPS": 3000000000, "CameraLiveviewVideoFPS": 10)",
       "CameraLiveviewFPS out of range: 3000000000 (0 to 100)"},
      {"LiveviewFPS", all + R"(, "CameraLiveviewFPS": 1000000)", "CameraLiveviewFPS out of range: 1000000 (0 to 100)"},
      {"LiveviewFPS", all + R"(, "CameraLiveviewVideoFPS": 101)",
       "CameraLiveviewVideoFPS out of range: 101 (0 to 100)"},
      {"LiveviewFPS", all + R"(, "CameraLiveviewFPS": -1)",
       "invalid value for CameraLiveviewFPS: expected a whole number from 0 to 4294967295"},
      {"LiveviewFPS", all + R"(, "CameraLiveviewFPS": null)",
       "invalid value for CameraLiveviewFPS: expected a whole number from 0 to 4294967295"},
      {"LiveviewFPS", all + R"(, "CameraLiveviewFPS": 0, "CameraLiveviewVideoFPS": 100)", ""},
  };
  uint32_t seq = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + c.fields);
    camera_->rec.seen.clear();
    const Reply r = ask(request_json(c.id, ++seq, 0, c.fields));
    ASSERT_TRUE(r.parsed) << r.raw;
    EXPECT_EQ(r.error, c.error) << r.raw;
    EXPECT_EQ(r.result, c.error[0] == '\0') << r.raw;
    if (c.error[0] != '\0') EXPECT_TRUE(camera_->requests().empty());
  }
  EXPECT_EQ(grid_sequence_num(*grid_), 99999999u);
  EXPECT_EQ(grid_batch_num(*grid_), 1u);
}

// Engagements and imports that would act on nothing fail with "no camera took
// part": no selected camera is connected, or none has a trigger index.
// Releases and cancels are not judged here: which cameras wait on a latch is
// the camera threads' own state (a timed release keeps them waiting after its
// reply), so each goes to every camera thread, whatever this computer's
// engagements did, and only a bad index or interval fails.
TEST_F(ApiTest, EngagementsAndImportsOfNothingFailWhileReleasesAndCancelsReachTheCameraThreads) {
  grid_install_command_handlers(*grid_);
  const int64_t local = grid_local_node_id(*grid_);
  const int64_t off = camera("Nikon|Z 6 II|OFF", "Disconnected", local);
  const int64_t ready = camera("Nikon|Z 6 II|READY", "Ready", local);
  exec("INSERT INTO camera_metadata (camera_id, name, group_name, orientation, trigger_index) VALUES (" +
       std::to_string(off) + ", 'off', 'g', 'None', 1), (" + std::to_string(ready) + ", 'ready', 'g', 'None', -1);");
  const std::string off_only = R"(, "CameraSelection": "Multiple", "CameraKeys": ["Nikon|Z 6 II|OFF"])";
  const std::string all = R"(, "CameraSelection": "All")";
  struct Step {
    const char* id;
    std::string fields;
    bool result;
  } steps[] = {
      {"EngageTrigger", all, false},  // OFF has an index but no session, READY none
      {"EngageLatch", off_only + R"(, "CameraLatchIndex": 3)", false},
      {"ImportPhotos", off_only, false},
      {"ImportPhotos", all, true},
      // Nothing is engaged: each still goes to the camera thread.
      {"ReleaseTrigger", R"(, "CameraTriggerInterval": 0)", true},
      {"ReleaseLatch", R"(, "CameraLatchIndex": 3)", true},
      {"CancelLatch", R"(, "CameraLatchIndex": 3)", true},
      {"CancelTrigger", "", true},
      {"EngageLatch", all + R"(, "CameraLatchIndex": 3)", true},
      {"ReleaseLatch", R"(, "CameraLatchIndex": 3)", true},
      {"SetCameraTriggerIndex", R"(, "CameraSelection": "Single", "CameraKey": "Nikon|Z 6 II|READY", "CameraTriggerIndex": 2)", true},
      {"EngageTrigger", all, true},
      // A timed release leaves its later latches waiting: a cancel after it
      // still reaches them, and so does a second release.
      {"ReleaseTrigger", R"(, "CameraTriggerInterval": 10000)", true},
      {"CancelLatch", R"(, "CameraLatchIndex": 2)", true},
      {"ReleaseTrigger", R"(, "CameraTriggerInterval": 10000)", true},
      {"CancelTrigger", "", true},
  };
  uint32_t seq = 100;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.id) + s.fields);
    const size_t sent = camera_->requests().size();
    const Reply r = ask(request_json(s.id, ++seq, 0, s.fields));
    ASSERT_TRUE(r.parsed) << r.raw;
    EXPECT_EQ(r.result, s.result) << r.raw;
    EXPECT_EQ(r.error, s.result ? "" : "no camera took part") << r.raw;
    const bool release = std::string(s.id).find("Release") == 0 || std::string(s.id).find("Cancel") == 0;
    if (release) EXPECT_EQ(camera_->requests().size(), sent + 1) << "the camera thread got it";
  }
}

// A failure that came back without a reason still tells the client what
// failed and where: no failure reply has an empty "msg_error".
TEST_F(ApiTest, AFailureWithoutAReasonStillSaysWhatFailed) {
  hold_camera();
  send(client_, request_json("Shoot", 21, 22, R"(, "CameraSelection": "All")"));
  for (int i = 0; i < 50 && held_.empty(); ++i) tick();
  ASSERT_EQ(held_.size(), 1u);
  answer_held(false);
  const Reply r = parse_reply(await(client_));
  EXPECT_FALSE(r.result) << r.raw;
  EXPECT_TRUE(r.has_error) << r.raw;
  EXPECT_EQ(r.error, "Shoot failed on this computer") << r.raw;
  EXPECT_EQ(r.seq, 21);
}

TEST_F(ApiTest, ARequestAPeerSitsOnFailsAfterTheNodeTimeoutAndTheNextIsServed) {
  std::vector<grid_test::Words> peer_sent;
  gridnode_t* peer = silent_peer(peer_sent);
  send(client_, request_json("Shoot", 1, 2, R"(, "CameraSelection": "All")"));
  EXPECT_EQ(await(client_, 20), "<none>") << "answered before the peer did";
  EXPECT_EQ(array_size(peer->pending_requests), 1u);
  clock_->advance_ms(2000);
  grid_update(*grid_);
  const Reply r = parse_reply(await(client_));
  EXPECT_FALSE(r.result) << r.raw;
  EXPECT_EQ(r.error, "no answer from node 10.0.0.2 within 2 s") << r.raw;
  EXPECT_EQ(r.seq, 1);
  const Reply next = ask(request_json("SetConfig", 3, 4, R"(, "ConfigKey": "ob.resource_cache", "ConfigValue": "5")"));
  EXPECT_TRUE(next.result) << next.raw;
  EXPECT_EQ(next.seq, 3);
}

// A log asked of another computer is asked of it: the reply waits for its
// answer (here it never comes, and the node timeout fails it naming the
// computer); a computer that cannot be reached fails the request at once.
TEST_F(ApiTest, TransferLogOfAnotherComputerWaitsForItsAnswer) {
  grid_install_command_handlers(*grid_);
  std::vector<grid_test::Words> peer_sent;
  gridnode_t* peer = silent_peer(peer_sent);
  send(client_, request_json("TransferLog", 1, 2, R"(, "NodeSelection": "Single", "NodeKey": "10.0.0.2")"));
  EXPECT_EQ(await(client_, 20), "<none>") << "answered before the computer asked did";
  ASSERT_EQ(array_size(peer->pending_requests), 1u);
  clock_->advance_ms(2000);
  grid_update(*grid_);
  const Reply r = parse_reply(await(client_));
  EXPECT_FALSE(r.result) << r.raw;
  EXPECT_EQ(r.error, "no answer from node 10.0.0.2 within 2 s") << r.raw;
  exec("UPDATE nodes SET status = 'Disconnected' WHERE address = '10.0.0.2';");
  const Reply gone = ask(request_json("TransferLog", 3, 4, R"(, "NodeSelection": "Single", "NodeKey": "10.0.0.2")"));
  EXPECT_FALSE(gone.result) << gone.raw;
  EXPECT_EQ(gone.error, "no log from computers not reachable: 10.0.0.2") << gone.raw;
}

// Requests whose replies carry a whole log go to the grid one at a time (each
// reply of megabytes is written on the main thread, and everything sent after
// it waits behind it): a second client's waits for the first's answer, while
// a third client's ping is answered meanwhile. Each gets its own reply.
TEST_F(ApiTest, LogRequestsOfSeveralClientsGoOneAtATimeWhilePingsAreAnswered) {
  grid_install_command_handlers(*grid_);
  std::vector<grid_test::Words> peer_sent;
  gridnode_t* peer = silent_peer(peer_sent);
  void* first = connect(ZMQ_DEALER, server_endpoint_);
  void* second = connect(ZMQ_DEALER, server_endpoint_);
  const std::string other = R"(, "NodeSelection": "Single", "NodeKey": "10.0.0.2")";
  send(first, request_json("TransferLog", 1, 2, other));
  EXPECT_EQ(await(first, 20), "<none>") << "answered before the computer asked did";
  send(second, request_json("TransferLog", 3, 4, other));
  EXPECT_EQ(await(second, 20), "<none>") << "answered before the computer asked did";
  EXPECT_EQ(array_size(peer->pending_requests), 1u) << "both logs asked at once";
  const Reply ping = ask(request_json("NetworkPing", 5, 6, R"(, "NetworkTimestamp": 1)"));
  EXPECT_TRUE(ping.result) << ping.raw;
  EXPECT_EQ(ping.seq, 5);
  clock_->advance_ms(2000);
  grid_update(*grid_);
  const Reply r1 = parse_reply(await(first));
  EXPECT_EQ(r1.seq, 1) << r1.raw;
  EXPECT_EQ(r1.error, "no answer from node 10.0.0.2 within 2 s") << r1.raw;
  // The second goes now, and is answered in its turn.
  EXPECT_EQ(await(second, 20), "<none>") << "answered before the computer asked did";
  EXPECT_EQ(array_size(peer->pending_requests), 1u);
  clock_->advance_ms(2000);
  grid_update(*grid_);
  const Reply r2 = parse_reply(await(second));
  EXPECT_EQ(r2.seq, 3) << r2.raw;
  EXPECT_EQ(r2.error, "no answer from node 10.0.0.2 within 2 s") << r2.raw;
}

// A log asked of this computer and another: the reply waits for the other's
// log, saved in the data folder, and then carries this computer's; a selected
// computer that cannot be reached, or whose answer carries no log of its own,
// fails the request naming it.
TEST_F(ApiTest, TransferLogOfThisAndAnotherComputerWaitsForBoth) {
  ASSERT_TRUE(log_open("Quillon Test", "v1", LOGOPEN_Files));
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "a line of this computer");
  grid_install_command_handlers(*grid_);
  grid_set_local_address(*grid_, String("10.0.0.1"), String("tcp://10.0.0.1:54442"));
  std::vector<grid_test::Words> peer_sent;
  gridnode_t* peer = ready_peer("10.0.0.2", peer_sent);
  grid_update(*grid_);
  const std::string app = folder_string(context_app_folder()).cstr;
  const std::string saved = app + "/quillontest_log_10.0.0.2_.txt";
  const std::string both = R"(, "NodeSelection": "Multiple", "NodeKeys": ["10.0.0.1", "10.0.0.2"])";
  // The peer's answer to the log request it was sent, naming `key` as its
  // own, with its log or without.
  auto answer = [&](const char* key, bool with_log) {
    const msg_t* request = nullptr;
    for (const grid_test::Words& w : peer_sent)
      if (msg_type(grid_test::as_msg(w)) == MSGTYPE_Request && msg_id(grid_test::as_msg(w)) == GRIDMSG_TransferLog)
        request = grid_test::as_msg(w);
    ASSERT_NE(request, nullptr);
    grid_test::Words w = grid_test::build(GRIDMSG_TransferLog, MSGTYPE_Reply, [&](msgbuilder_t& b) {
      buffer_t data;
      buffer_init(data);
      buffer_append(data, "their log\n", 10);
      const bool ok = msgbuilder_add_cstr(b, GRIDPARAM_NodeSelection, "Single") &&
                      msgbuilder_add_cstr(b, GRIDPARAM_NodeKey, key) &&
                      (!with_log || msgbuilder_add_raw(b, GRIDPARAM_TransferData, data));
      buffer_free(data);
      return ok;
    });
    msg_t* reply = reinterpret_cast<msg_t*>(w.data());
    reply->seq_num = request->seq_num;
    reply->user_id = request->user_id;
    reply->dst_session = request->src_session;
    from_peer(peer, w);
  };
  struct Case {
    const char* key;  // what the peer's answer names as its own
    bool with_log;
    bool ok;
    const char* error;
  } cases[] = {
      {"10.0.0.2", true, true, ""},
      {"10.0.0.1", true, false, "no log from node 10.0.0.2"},
      {"10.0.0.2", false, false, "no log from node 10.0.0.2"},
  };
  uint32_t seq = 1;
  for (const Case& c : cases) {
    std::filesystem::remove(saved);
    peer_sent.clear();
    send(client_, request_json("TransferLog", seq, 2, both));
    EXPECT_EQ(await(client_, 20), "<none>") << "answered before the other computer sent its log";
    ASSERT_EQ(array_size(peer->pending_requests), 1u);
    answer(c.key, c.with_log);
    const Reply r = parse_reply(await(client_));
    EXPECT_EQ(r.seq, seq++);
    EXPECT_EQ(r.result, c.ok) << r.raw;
    EXPECT_EQ(r.error, c.error) << r.raw;
    EXPECT_EQ(std::filesystem::exists(saved), c.ok) << c.error;
    if (c.ok) {
      EXPECT_NE(r.raw.find(R"("NodeKey": "10.0.0.1")"), std::string::npos) << r.raw;
      EXPECT_NE(r.raw.find("TransferData"), std::string::npos) << r.raw;
    }
  }
  exec("UPDATE nodes SET status = 'Disconnected' WHERE address = '10.0.0.2';");
  const Reply gone = ask(request_json("TransferLog", 5, 6, both));
  EXPECT_FALSE(gone.result) << gone.raw;
  EXPECT_EQ(gone.error, "no log from computers not reachable: 10.0.0.2") << gone.raw;
}

// The clients below come over TCP on loopback: ZeroMQ names their address,
// which is what their rejections are counted by.
class ApiTcpTest : public ApiTest {
 protected:
  void SetUp() override {
    ApiTest::SetUp();
    tcp_endpoint_ = "tcp://127.0.0.1:" + std::to_string(ob_test::free_port());
    configure(true, tcp_endpoint_, publisher_endpoint_);
    tcp_client_ = connect(ZMQ_REQ, tcp_endpoint_);
  }
  Reply ask_tcp(const std::string& frame) {
    send(tcp_client_, frame);
    return parse_reply(await(tcp_client_));
  }
  std::string tcp_endpoint_;
  void* tcp_client_ = nullptr;
};

TEST_F(ApiTcpTest, OneClientsRejectionsAreLoggedOnceASecondWithACount) {
  ob_test::LogCapture log;
  for (int i = 0; i < 5; ++i) {
    const Reply r = ask_tcp("garbage " + std::to_string(i));
    EXPECT_EQ(r.error, "request is not valid JSON") << "every one is answered";
  }
  EXPECT_EQ(log.count_containing("received invalid API request"), 1u);
  EXPECT_EQ(log.count_containing("rejected API request"), 1u);
  EXPECT_EQ(log.count_containing("sending API reply"), 1u);
  clock_->advance_ms(1000);
  ask_tcp("garbage again");
  EXPECT_EQ(log.count("received invalid API request (and 4 other rejections of this sender since the last "
                      "report): garbage again"), 1u);
  EXPECT_EQ(log.count_containing("rejected API request"), 2u);
  // A good request is logged as ever.
  ask_tcp(request_json("SetConfig", 1, 2, R"(, "ConfigKey": "ob.resource_cache", "ConfigValue": "5")"));
  EXPECT_EQ(log.count_containing("received API request:"), 1u);
}

TEST_F(ApiTcpTest, AFloodOfGarbageFramesMakesAFewLinesThatCountTheRest) {
  constexpr int kFrames = 2000;
  ob_test::LogCapture log;
  for (int i = 0; i < kFrames; ++i) {
    const Reply r = ask_tcp("{\"garbage\": " + std::to_string(i));
    ASSERT_EQ(r.error, "request is not valid JSON") << "every one is answered";
  }
  // One round for the first frame: the request, the parser's account of it,
  // the rejection and the reply; nothing for the others.
  EXPECT_EQ(log.messages().size(), 4u);
  EXPECT_EQ(log.count_containing("JSON parse failed: "), 1u);
  clock_->advance_ms(1000);
  ask_tcp("{\"garbage\": again");
  EXPECT_EQ(log.count_containing("JSON parse failed: "), 2u);
  EXPECT_EQ(log.count(std::string("received invalid API request (and ") + std::to_string(kFrames - 1) +
                      " other rejections of this sender since the last report): {\"garbage\": again"),
            1u);
  EXPECT_EQ(log.messages().size(), 8u);
}

TEST_F(ApiTcpTest, LoggedRequestTextIsCutToAFewKilobytesOnACodePoint) {
  // "x" then two-byte characters: the 4096th byte is the first half of one.
  std::string text = "x";
  for (int i = 0; i < 100000; ++i) text += "\xC3\xA9";
  struct Case {
    const char* what;
    std::string frame;
    const char* line;  // the start of the logged message
  } cases[] = {
      {"a frame that is no JSON", text, "received invalid API request: "},
      {"a good request with a long value (within its field's bound)",
       request_json("SetConfig", 1, 2,
                    R"(, "ConfigKey": "obcamera.test_photo_path", "ConfigValue": ")" + text.substr(0, 4095) + "\""),
       "received API request: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clock_->advance_ms(1000);
    ob_test::LogCapture log;
    ask_tcp(c.frame);
    std::string logged;
    for (const std::string& m : log.messages())
      if (m.rfind(c.line, 0) == 0) logged = m.substr(std::string(c.line).size());
    ASSERT_FALSE(logged.empty());
    const std::string note = " ... (" + std::to_string(c.frame.size()) + " bytes)";
    ASSERT_GT(logged.size(), note.size());
    EXPECT_EQ(logged.substr(logged.size() - note.size()), note);
    const std::string kept = logged.substr(0, logged.size() - note.size());
    EXPECT_LE(kept.size(), LOG_OUTSIDE_TEXT_BYTES);
    EXPECT_GE(kept.size(), LOG_OUTSIDE_TEXT_BYTES - 3);
    EXPECT_TRUE(utf8_is_valid(kept.data(), kept.size()));
    EXPECT_EQ(kept, c.frame.substr(0, kept.size()));
  }
}

}  // namespace

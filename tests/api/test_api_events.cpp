// What leaves the JSON API besides replies to the external client: relayed
// grid events (to the publisher and to scripts), the script interface's
// APICommand replies, the requests still in flight at close, and scripts
// started from a file.
#include <fstream>

#include "api_harness.h"
#include "ob/core/core_msgbuilder.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

namespace {

using namespace api_test;
using grid_test::Words;

// A script thread's node: records the JSON of every APICommand reply or
// APIEvent it gets ("<nack>" for a bare failed reply).
struct ScriptNode {
  // The handler set in the constructor holds this, so the object has to stay where it was built
  // while the node can still get messages.
  ob_test::RecordingNode rec;
  std::vector<std::string> replies, events;
  std::vector<std::string> scripts;  // paths of RunScript requests
  // The handler sorts by message type, and a message that matches no branch is left out. Each list
  // keeps the order of arrival, which the tests rely on when they index into it.
  ScriptNode() {
    rec.attach();
    rec.on = [this](msgnode_t&, const msg_t* msg) {
      String text;
      const msgdata_t* root = msg_data(msg);
      const bool has = root != nullptr && msgdata_find_str(root, nullptr, PYTHONPARAM_JSONContent, text);
      if (msg_type(msg) == MSGTYPE_Reply) replies.push_back(msg_is_nack(msg) || !has ? "<nack>" : text.c_str());
      if (msg_type(msg) == MSGTYPE_Event && msg_id(msg) == PYTHONMSG_APIEvent) events.push_back(text.c_str());
      if (msg_type(msg) == MSGTYPE_Request && msg_id(msg) == PYTHONMSG_RunScript &&
          msgdata_find_str(root, nullptr, PYTHONPARAM_Script, text))
        scripts.push_back(text.c_str());
    };
  }
  // Sends the JSON as one string under the same key the handler above reads, and the answer
  // arrives later in replies. A failed ASSERT_TRUE leaves only this function, not the test that
  // called it.
  void request(uint32_t api, const std::string& json) {
    Words w = grid_test::build(PYTHONMSG_APICommand, MSGTYPE_Request, [&](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, PYTHONPARAM_JSONContent, json.c_str());
    });
    ASSERT_TRUE(msgnode_send_request(rec.node, api, 0, reinterpret_cast<msg_t*>(w.data())));
  }
};

// The && chain stops at the first add that fails and returns false. Begin and end calls must pair
// up: the first end closes the property's Object, the second the Array around it.
bool camera_with_property(msgbuilder_t& b) {
  Stringarray range;
  stringarray_append(range, String("f/2.8"));
  stringarray_append(range, String("f/4"));
  // As the camera thread writes it: each property an Object inside the Array.
  return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "Nikon|Z 6 II|S1") &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraStatus, "Ready") && msgbuilder_add_cstr(b, MSGPARAM_CameraMake, "Nikon") &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraModel, "Z 6 II") &&
         msgbuilder_begin(b, MSGPARAM_CameraPropertyInfo, MSGDATATYPE_Array) &&
         msgbuilder_begin(b, 0, MSGDATATYPE_Object) && msgbuilder_add_cstr(b, MSGPARAM_CameraPropertyType, "Aperture") &&
         msgbuilder_add_cstr(b, MSGPARAM_CameraPropertyValue, "f/4") &&
         msgbuilder_add_bool(b, MSGPARAM_CameraPropertyIsWriteable, true) &&
         msgbuilder_add_astr(b, MSGPARAM_CameraPropertyRange, range) && msgbuilder_end(b, nullptr) &&
         msgbuilder_end(b, nullptr);
}

// The event starts at the camera thread's node, passes through the API node and comes out of the
// publisher to sub_, so one await covers the whole path.
TEST_F(ApiTest, ACameraOfTheCameraThreadReachesTheSubscriberAsOneJsonLine) {
  camera_->emit(GRIDMSG_CameraUpdated, camera_with_property);
  const std::string event = await(sub_);
  ASSERT_NE(event, "<none>");
  EXPECT_EQ(event.find('\n'), std::string::npos) << "events are compact: " << event;
  const Reply r = parse_reply(event);
  ASSERT_TRUE(r.parsed) << event;
  EXPECT_EQ(r.type, "Event");
  EXPECT_EQ(r.id, "CameraUpdated");
  EXPECT_NE(event.find(R"("CameraKey":"Nikon|Z 6 II|S1")"), std::string::npos) << event;
  // Matched against the raw text, so this also fixes the form: the Array holds an Object directly,
  // with type before value and no spaces between them.
  EXPECT_NE(event.find(R"("CameraPropertyInfo":[{"CameraPropertyType":"Aperture","CameraPropertyValue":"f/4")"),
            std::string::npos)
      << event;
  // A lower bound, so another event published in the meantime does not fail the test.
  EXPECT_GE(server_->eventsOut(), 1u);
  EXPECT_GT(api_->m_gnode->bytes_sent, 0) << "the API node counts what it published";
}

TEST_F(ApiTest, LiveViewReachesTheExternalApiOnlyForALiveViewConsumer) {
  ScriptNode script;
  ASSERT_TRUE(msgnode_subscribe(script.rec.node, msgnode_id(api_->node)));
  // Static, so that the hook's lambda can read it without a capture. The loop sets it before each
  // publish.
  static bool consumer = false;
  api_->hooks.liveview_consumer = [](void*) { return consumer; };
  auto publish = [&](uint16_t id) {
    Words w = grid_test::build(id, MSGTYPE_Event, [](msgbuilder_t& b) {
      return msgbuilder_add_cstr(b, MSGPARAM_CameraKey, "Nikon|Z 6 II|S1");
    });
    ASSERT_TRUE(grid_publish_event(*grid_, reinterpret_cast<msg_t*>(w.data())));
  };
  for (bool on : {false, true}) {
    consumer = on;
    publish(GRIDMSG_LiveviewUpdated);
    // The marker shows that a live-view event was withheld without waiting for a time-out: with no
    // consumer, the first event to arrive is already PropertyUpdated.
    publish(GRIDMSG_PropertyUpdated);  // a marker behind it
    const Reply first = parse_reply(await(sub_));
    EXPECT_EQ(first.id, on ? "LiveviewUpdated" : "PropertyUpdated") << "consumer " << on;
    if (on) {
      // With a consumer both events arrive, in the order they were published.
      EXPECT_EQ(parse_reply(await(sub_)).id, "PropertyUpdated");
    }
  }
  // Two passes of two events make four, so the live-view ones are at 0 and 2, the first of them
  // from the pass without a consumer.
  ASSERT_EQ(script.events.size(), 4u) << "scripts get every event";
  EXPECT_EQ(parse_reply(script.events[0]).id, "LiveviewUpdated");
  EXPECT_EQ(parse_reply(script.events[2]).id, "LiveviewUpdated");
  // The script node goes away at the end of this test, so its subscription is ended first.
  msgnode_unsubscribe(script.rec.node, msgnode_id(api_->node));
}

TEST_F(ApiTest, ScriptRequestsAreAnsweredWithJsonOrABareFailure) {
  ScriptNode script;
  const uint32_t api = msgnode_id(api_->node);
  script.request(api, request_json("SetConfig", 3, 4, R"(, "ConfigKey": "ob.resource_cache", "ConfigValue": "5")"));
  script.request(api, "{");                                     // refused: no JSON reply for scripts
  script.request(api, request_json("SetOptions", 1, 1, R"(, "Nope": 1)"));
  script.request(api, request_json("Shoot", 9, 10, R"(, "CameraSelection": "All")"));
  // Shoot is answered by way of the camera thread, so its reply needs some turns of the loop.
  for (int i = 0; i < 20; ++i) tick();
  // The replies are in the order of the requests, so index 1 is the broken JSON and index 2 the
  // unknown option. The count is asserted first because the lines below index up to 3.
  ASSERT_EQ(script.replies.size(), 4u);
  const Reply set = parse_reply(script.replies[0]);
  EXPECT_TRUE(set.result) << script.replies[0];
  EXPECT_EQ(set.seq, 3);
  EXPECT_EQ(script.replies[1], "<nack>");
  EXPECT_EQ(script.replies[2], "<nack>");
  const Reply shoot = parse_reply(script.replies[3]);
  EXPECT_EQ(shoot.id, "Shoot");
  EXPECT_EQ(shoot.user, 10);
  EXPECT_TRUE(shoot.result);
  EXPECT_EQ(server_->requestsIn(), 0u) << "nothing went to the external client";
}

TEST_F(ApiTest, ClosingWithRequestsInFlightAnswersEachWithFailure) {
  ob_test::LogCapture log;
  hold_camera();
  ScriptNode script;
  for (uint32_t seq : {1u, 2u})
    script.request(msgnode_id(api_->node), request_json("Shoot", seq, 0, R"(, "CameraSelection": "All")"));
  // Stops as soon as both requests are held. The 50 turns only keep a failure from hanging.
  for (int i = 0; i < 50 && held_.size() < 2; ++i) tick();
  ASSERT_EQ(held_.size(), 2u);
  ASSERT_EQ(api_->numPending(), 2u);
  api_->close();
  // Delivers the failure replies that close sent to the script's node.
  pump();
  EXPECT_TRUE(log.has("discarding 2 API requests"));
  ASSERT_EQ(script.replies.size(), 2u);
  for (const std::string& text : script.replies) {
    const Reply r = parse_reply(text);
    EXPECT_EQ(r.id, "Shoot");
    EXPECT_FALSE(r.result);
    EXPECT_EQ(r.error, "the API closed before the request was answered") << r.raw;
  }
  EXPECT_EQ(api_->numPending(), 0u);
  // The grid's late replies find no task and are ignored.
  answer_held(true);
  pump();
  EXPECT_TRUE(log.asserts().empty());
}

TEST_F(ApiTest, ScriptsStartOnTheScriptThreadFromAFileThatExists) {
  ob_test::LogCapture log;
  ob_test::TempHome home;
  const std::string path = home.path() + "/run.py";
  api_->runScript(String(path.c_str()));
  EXPECT_TRUE(log.has("script file does not exist: " + path));
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // runScript looks for it.
  std::ofstream(path) << "print('hi')\n";
  // The file now exists but no script_node hook is set, so the start fails one step later than
  // before.
  api_->runScript(String(path.c_str()));
  EXPECT_TRUE(log.has("failed to start script execution")) << "no script thread";
  // Static for the same reason as a captureless hook needs elsewhere: the lambda reaches the node
  // through it. It is cleared at the end because node is a local.
  static ScriptNode* script = nullptr;
  ScriptNode node;
  script = &node;
  api_->hooks.script_node = [](void*) { return script->rec.id(); };
  api_->runScript(String(path.c_str()));
  pump();
  // Comparing the whole list also proves that exactly one request came, with the path unchanged.
  EXPECT_EQ(node.scripts, std::vector<std::string>{path});
  script = nullptr;
}

TEST_F(ApiTest, ABurstAsLargeAsThePublishersQueueReachesASubscriberThatReadsAfterIt) {
  // The subscriber connected in SetUp; a request that changes nothing makes
  // sure its subscription is in place before the burst.
  ask(request_json("SetConfig", 1, 2, R"(, "ConfigKey": "ob.resource_cache", "ConfigValue": "5")"));
  const int burst = ob::EXTERNALAPI_PUBLISHER_QUEUE;  // ten shots of a 500-camera grid
  for (int i = 0; i < burst; ++i) {
    const String text(("{\"msg_type\":\"Event\",\"n\":" + std::to_string(i) + "}").c_str());
    ASSERT_TRUE(server_->publishEvent(text)) << i;
  }
  int received = 0;
  int last = -1;
  bool in_order = true;
  // Reads until no frame has come for 200 ms, so a lost event ends the loop with a short count and
  // not a hang.
  for (std::string frame; (frame = recv_frame(sub_, 200)) != "<none>";) {
    // The number must stay the last field: for {"msg_type":"Event","n":7} the text after the last
    // colon is "7}", and stoi stops at the brace, giving 7.
    const int n = std::stoi(frame.substr(frame.rfind(':') + 1));
    // As last starts at -1, the first frame must be 0. One gap or repeat makes in_order false for
    // good.
    in_order = in_order && n == last + 1;
    last = n;
    ++received;
  }
  EXPECT_EQ(received, burst);
  EXPECT_TRUE(in_order);
}

}  // namespace

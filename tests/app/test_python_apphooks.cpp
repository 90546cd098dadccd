// The apphooks module against a recording API node: requests go out one at a
// time with their JSON unchanged, replies and events come back as str, a
// failed reply has a fixed JSON form, and waits end when the application stops.
#include "python_testing.h"

#include <string>
#include <vector>

namespace {

using ob_test::PythonFixture;

class Apphooks : public PythonFixture {};

// The headless run's job, through the hooks: configure simulated cameras,
// detect them, shoot, and wait for every photo's event.
TEST_F(Apphooks, ConfigureDetectShootAndWaitForPhotos) {
  api_.responder = [this](const std::string& request) -> std::string {
    if (request.find("\"Shoot\"") != std::string::npos) {
      for (int i = 0; i < 8; ++i) {
        api_.publish(R"({"msg_type": "Event", "msg_id": "PhotoUpdated", "PhotoId": )" + std::to_string(i + 1) + "}");
      }
    }
    const std::string key = "\"msg_id\": \"";
    const size_t at = request.find(key) + key.size();
    const std::string id = request.substr(at, request.find('"', at) - at);
    return R"({"msg_type": "Reply", "msg_id": ")" + id + R"(", "msg_result": true})";
  };
  const ob_test::ScriptRun run = run_text(R"PY(
import json
import apphooks

def request(msg_id, **params):
    body = {"msg_type": "Request", "msg_id": msg_id}
    body.update(params)
    apphooks.send_request(json.dumps(body))
    reply = json.loads(apphooks.recv_reply())
    assert reply["msg_id"] == msg_id, reply
    return reply["msg_result"]

ok = request("SetConfig", Name="obcamera.num_test_devices", Value="8")
ok = request("SetConfig", Name="obcamera.test_photo_path", Value="/tmp/photos") and ok
ok = request("DetectCameras") and ok
ok = request("Shoot", BulbTimer=0) and ok
photos = set()
while len(photos) < 8 and apphooks.check_status():
    event = apphooks.recv_event()
    if event is None:
        continue
    event = json.loads(event)
    if event["msg_id"] == "PhotoUpdated":
        photos.add(event["PhotoId"])
print("replies ok", ok, "photos", sorted(photos))
)PY");
  EXPECT_TRUE(run.ok);
  EXPECT_TRUE(log_.has("replies ok True photos [1, 2, 3, 4, 5, 6, 7, 8]"));
  ASSERT_EQ(api_.requests.size(), 4u);
  EXPECT_EQ(api_.requests[0],
            R"({"msg_type": "Request", "msg_id": "SetConfig", "Name": "obcamera.num_test_devices", "Value": "8"})");
  EXPECT_NE(api_.requests[3].find("\"Shoot\""), std::string::npos);
  EXPECT_EQ(api_.events_sent, 8u);
}

struct ReplyCase {
  const char* what;
  std::string reply;     // what the API answers ("" = a failed reply without content)
  bool api_present;      // false: the API node is not there to send to
  const char* expected;  // what the script prints
};

TEST_F(Apphooks, RepliesReachTheScriptAsText) {
  const std::vector<ReplyCase> cases = {
      {"a reply's JSON unchanged", R"({"msg_type": "Reply", "msg_result": true, "x": "\u00e9"})", true,
       R"(got {"msg_type": "Reply", "msg_result": true, "x": "\u00e9"})"},
      {"a failed reply without content", "", true,
       R"(got { "msg_type": "Reply", "msg_id": 0, "msg_seq_num": 0, "msg_result": false })"},
      {"no API to send to: the same failed reply at once", "unused", false,
       R"(got { "msg_type": "Reply", "msg_id": 0, "msg_seq_num": 0, "msg_result": false })"},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    log_.clear();
    api_.responder = [&](const std::string&) { return c.reply; };
    interp_.setApiNode(c.api_present ? api_.id() : 0xFFFFFF);
    const ob_test::ScriptRun run =
        run_text("import apphooks\napphooks.send_request('{}')\nprint('got', apphooks.recv_reply())\n"
                 "apphooks.send_request('{}')\nprint('again', apphooks.recv_reply() is not None)\n");
    EXPECT_TRUE(run.ok);
    EXPECT_TRUE(log_.has(c.expected));
    EXPECT_TRUE(log_.has("again True"));
  }
}

TEST_F(Apphooks, EventsOnlyWhileAScriptRunsAndNoneWhenQueueIsEmpty) {
  // Published before any run: nobody subscribes, nothing is kept.
  api_.publish(R"({"msg_id": "Early"})");
  api_.responder = [this](const std::string&) {
    api_.publish(R"({"msg_id": "First"})");
    api_.publish(R"({"msg_id": "Second"})");
    return std::string(R"({"msg_result": true})");
  };
  const ob_test::ScriptRun run = run_text(
      "import apphooks\n"
      "print('empty', apphooks.recv_event())\n"
      "apphooks.send_request('{}')\n"
      "apphooks.recv_reply()\n"
      "events = []\n"
      "while len(events) < 2:\n"
      "    e = apphooks.recv_event()\n"
      "    if e is not None:\n"
      "        events.append(e)\n"
      "print('events', events)\n");
  EXPECT_TRUE(run.ok);
  EXPECT_TRUE(log_.has("empty None"));
  EXPECT_TRUE(log_.has(R"(events ['{"msg_id": "First"}', '{"msg_id": "Second"}'])"));
}

// The application stops while the script waits for a reply that never comes:
// the wait ends with None and check_status says so.
TEST_F(Apphooks, EndOfMessagesEndsTheWait) {
  api_.answer = false;
  start(write_script("waits.py",
                     "import apphooks\n"
                     "apphooks.send_request('{}')\n"
                     "print('reply', apphooks.recv_reply())\n"
                     "print('running', apphooks.check_status())\n"));
  api_.pump_until([&] { return !api_.requests.empty() || done_.load(); });
  ASSERT_TRUE(msg_send_eom(interp_.nodeId()));
  const ob_test::ScriptRun run = finish();
  EXPECT_TRUE(run.ok);
  EXPECT_TRUE(log_.has("reply None"));
  EXPECT_TRUE(log_.has("running False"));
}

TEST_F(Apphooks, WritesRefuseAnythingButText) {
  const ob_test::ScriptRun run = run_text("import apphooks\napphooks.write_stdout(3)\n");
  EXPECT_FALSE(run.ok);
  EXPECT_GT(log_.count_containing("TypeError"), 0u);
}

}  // namespace

// JSON requests from an outside client through the external server into the
// JSON API: what is refused and with which text, what the API answers itself,
// what goes to the grid and how the grid's reply comes back to the client.
#include "api_harness.h"
#include "ob/grid/grid_commands.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_config.h"
#include "ob/core/core_context.h"
#include "ob_test/log_capture.h"
// After the harness: Qt's "emit" keyword would rename its fake thread's emit.
#include <QCoreApplication>
#include <QTimer>

namespace {

using namespace api_test;

struct Refusal {
  const char* what;
  std::string frame;
  const char* id;  // the echoed "msg_id"
  int64_t seq, user;
  const char* error;
};

// `levels` arrays, one inside the other.
std::string nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST_F(ApiTest, RefusedRequestsGetTheRejectionReplyWithTheirText) {
  const std::string kConfigRequest = request_json("SetConfig", 4, 5, R"(, "ConfigKey": "a", "ConfigValue": "1")");
  const std::vector<Refusal> cases = {
      {"an opening brace alone", "{", "", 0, 0, "request is not valid JSON"},
      {"not JSON at all", "hello", "", 0, 0, "request is not valid JSON"},
      // The frame is the JSON text, without a terminating NUL: what follows a
      // NUL would otherwise go unread and the rest be served as if whole.
      {"a request, a NUL and more bytes", kConfigRequest + std::string("\0garbage", 8), "", 0, 0,
       "request is not valid JSON"},
      {"a request and a terminating NUL", kConfigRequest + std::string(1, '\0'), "", 0, 0, "request is not valid JSON"},
      {"a parameter given null is named",
       request_json("SetConfig", 4, 5, R"(, "ConfigKey": null, "ConfigValue": "1")"), "SetConfig", 4, 5,
       "invalid value for ConfigKey: expected a string"},
      {"a null in a list is named by the list",
       request_json("Shoot", 4, 5, R"(, "CameraSelection": "Multiple", "CameraKeys": ["a", null])"), "Shoot", 4, 5,
       "invalid value for CameraKeys: expected an array of strings"},
      {"a nested name that is no parameter", request_json("Shoot", 4, 5, R"(, "CameraInfo": {"NoSuchName": 1})"),
       "Shoot", 4, 5, "request has a field that is unknown or has an invalid value"},
      // The numbers a reply carries back are the client's own or 0: never
      // one cut to 32 bits, never a number it did not send.
      {"msg_seq_num past 32 bits", R"({"msg_id": "Shoot", "msg_seq_num": 4294967297, "msg_user_id": 5})", "Shoot",
       0, 5, "invalid value for msg_seq_num: expected a whole number from 0 to 4294967295"},
      {"msg_seq_num below 0", R"({"msg_id": "Shoot", "msg_seq_num": -1, "msg_user_id": 5})", "Shoot", 0, 5,
       "invalid value for msg_seq_num: expected a whole number from 0 to 4294967295"},
      {"msg_user_id past 64 bits", R"({"msg_id": "Shoot", "msg_seq_num": 3, "msg_user_id": 18446744073709551617})",
       "Shoot", 3, 0, "invalid value for msg_user_id: expected a whole number from 0 to 4294967295"},
      {"msg_user_id with a fraction", R"({"msg_id": "Shoot", "msg_seq_num": 3, "msg_user_id": 2.5})", "Shoot", 3, 0,
       "invalid value for msg_user_id: expected a whole number from 0 to 4294967295"},
      {"msg_seq_num as text", R"({"msg_id": "Shoot", "msg_seq_num": "7"})", "Shoot", 0, 0,
       "invalid value for msg_seq_num: expected a whole number from 0 to 4294967295"},
      {"msg_seq_num null", R"({"msg_id": "Shoot", "msg_seq_num": null})", "Shoot", 0, 0,
       "invalid value for msg_seq_num: expected a whole number from 0 to 4294967295"},
      // A member given twice was refused whichever of the two was wrong: the
      // reply carries 0 for it, not the first value.
      {"msg_seq_num given again as text",
       R"({"msg_id": "Shoot", "msg_seq_num": 7, "msg_seq_num": "x", "msg_user_id": 5})", "Shoot", 0, 5,
       "invalid value for msg_seq_num: expected a whole number from 0 to 4294967295"},
      {"msg_user_id given again past 32 bits",
       R"({"msg_id": "Shoot", "msg_seq_num": 3, "msg_user_id": 5, "msg_user_id": 4294967296})", "Shoot", 3, 0,
       "invalid value for msg_user_id: expected a whole number from 0 to 4294967295"},
      {"an unknown msg_id with a number past 32 bits", R"({"msg_id": "NoSuch", "msg_seq_num": 4294967296})", "NoSuch",
       0, 0, "missing or unknown msg_id"},
      // No text the program keeps can hold a NUL or a lone surrogate,
      // whatever escape made it.
      {"an escaped lone low surrogate", request_json("SetOptions", 1, 2, R"(, "PhotoSessionName": "\udc00")"), "", 0,
       0, "request is not valid JSON"},
      {"an escaped NUL in a value", request_json("RenameCamera", 1, 2, R"(, "CameraName": "a\u0000b")"), "", 0, 0,
       "request is not valid JSON"},
      {"an escaped NUL in a name", request_json("Shoot", 1, 2, R"(, "Camera\u0000Key": "a")"), "", 0, 0,
       "request is not valid JSON"},
      {"a message nobody registered: its name is echoed", request_json("NoSuchMessage", 6, 7), "NoSuchMessage", 6, 7,
       "missing or unknown msg_id"},
      {"no msg_id", R"({"msg_type": "Request", "msg_seq_num": 8})", "", 8, 0, "missing or unknown msg_id"},
      {"msg_id that is not a string", R"({"msg_id": 2003, "msg_seq_num": "9"})", "", 0, 0,
       "missing or unknown msg_id"},
      {"true-or-false option given a number", request_json("SetOptions", 1, 2, R"(, "AutoConnect": 1)"), "SetOptions",
       1, 2, "invalid value for AutoConnect: expected true or false"},
      {"whole-number option given -5", request_json("SetOptions", 1, 2, R"(, "NodeTimeout": -5)"), "SetOptions", 1, 2,
       "invalid value for NodeTimeout: expected a whole number of 0 or more"},
      {"whole-number option given 2.5", request_json("SetOptions", 1, 2, R"(, "NodeTimeout": 2.5)"), "SetOptions", 1,
       2, "invalid value for NodeTimeout: expected a whole number of 0 or more"},
      {"whole-number option beyond 32 bits", request_json("SetOptions", 1, 2, R"(, "PhotoSessionNum": 4294967296)"),
       "SetOptions", 1, 2, "invalid value for PhotoSessionNum: expected a whole number of 0 or more"},
      {"whole-number option given a string", request_json("SetOptions", 1, 2, R"(, "DefaultVideoFPS": "30")"),
       "SetOptions", 1, 2, "invalid value for DefaultVideoFPS: expected a whole number of 0 or more"},
      {"string option given true", request_json("SetOptions", 1, 2, R"(, "FilenameExpression": true)"), "SetOptions",
       1, 2, "invalid value for FilenameExpression: expected a string"},
      {"a member named after no option", request_json("SetOptions", 1, 2, R"(, "NoSuchOption": 1)"), "SetOptions", 1,
       2, "unknown option: NoSuchOption"},
      {"a parameter that is not an option", request_json("SetOptions", 1, 2, R"(, "CameraKey": "a|b|c")"),
       "SetOptions", 1, 2, "unknown option: CameraKey"},
      // Text that is not UTF-8 would reach names, file names and every
      // client's replies and events.
      {"a camera name that is not UTF-8",
       request_json("RenameCamera", 1, 2, ", \"CameraKey\": \"a|b|c\", \"CameraName\": \"\xFF\xFE name \xC0\xAF\""),
       "", 0, 0, "request is not valid UTF-8 text"},
      {"a name that is not UTF-8", request_json("SetConfig", 1, 2, ", \"Config\xED\xA0\x80Key\": \"a\""), "", 0, 0,
       "request is not valid UTF-8 text"},
      {"an escaped lone surrogate", request_json("SetOptions", 1, 2, R"(, "PhotoSessionName": "\ud800")"), "", 0, 0,
       "request is not valid JSON"},
      {"the first failure in document order counts",
       request_json("SetOptions", 1, 2, R"(, "AutoBackup": true, "Barcode": 3, "AutoConnect": 0)"), "SetOptions", 1, 2,
       "invalid value for Barcode: expected a string"},
      // Nesting is bounded (a deeper parse would run out of stack): the
      // refusal names the bound and repeats the header read before it.
      {"nested to the bound: read", request_json("NoSuchMessage", 6, 7, ", \"x\": " + nested(255)), "NoSuchMessage", 6,
       7, "missing or unknown msg_id"},
      {"nested past the bound after the header", request_json("SetConfig", 4, 5, ", \"x\": " + nested(256)),
       "SetConfig", 4, 5, "request is nested deeper than 256 levels"},
      {"nested past the bound before the header", "{\"x\": " + nested(1000) + R"(, "msg_id": "Shoot", "msg_seq_num": 3})",
       "", 0, 0, "request is nested deeper than 256 levels"},
  };
  for (const Refusal& c : cases) {
    const Reply r = ask(c.frame);
    ASSERT_TRUE(r.parsed) << c.what << ": " << r.raw;
    EXPECT_EQ(r.type, "Reply") << c.what;
    EXPECT_TRUE(r.id_is_string) << c.what;
    EXPECT_EQ(r.id, c.id) << c.what;
    EXPECT_EQ(r.seq, c.seq) << c.what;
    EXPECT_EQ(r.user, c.user) << c.what;
    EXPECT_FALSE(r.result) << c.what;
    EXPECT_EQ(r.error, c.error) << c.what;
  }
  EXPECT_TRUE(held_.empty());
  EXPECT_TRUE(camera_->requests().empty()) << "nothing refused reached a camera thread";
  EXPECT_EQ(api_->numPending(), 0u);
  EXPECT_EQ(server_->requestsIn(), server_->repliesOut());
}

// A number past its parameter's type, a fraction for a whole number or a text
// for a number is refused naming the parameter, before any handler could read
// it cut to its low bits or find it "missing".
TEST_F(ApiTest, ValuesThatDoNotFitTheirParameterAreRefusedNamingIt) {
  grid_install_command_handlers(*grid_);
  const char* const kS32 = "a whole number from -2147483648 to 2147483647";
  const char* const kU32 = "a whole number from 0 to 4294967295";
  const struct {
    const char* id;
    std::string members;
    const char* field;
    const char* expected;
  } cases[] = {
      {"SetCameraTriggerIndex", R"("CameraSelection": "All", "CameraTriggerIndex": 4294967297)", "CameraTriggerIndex",
       kS32},
      {"SetCameraTriggerIndex", R"("CameraSelection": "All", "CameraTriggerIndex": 18446744073709551617)",
       "CameraTriggerIndex", kS32},
      {"SetCameraTriggerIndex", R"("CameraSelection": "All", "CameraTriggerIndex": 2147483648)", "CameraTriggerIndex",
       kS32},
      {"SetCameraTriggerIndex", R"("CameraSelection": "All", "CameraTriggerIndex": 2.5)", "CameraTriggerIndex", kS32},
      {"SetCameraTriggerIndex", R"("CameraSelection": "All", "CameraTriggerIndex": "1")", "CameraTriggerIndex", kS32},
      {"ReleaseTrigger", R"("CameraSelection": "All", "CameraTriggerInterval": 4294967297)", "CameraTriggerInterval",
       kS32},
      {"EngageLatch", R"("CameraSelection": "All", "CameraLatchIndex": 4294967297)", "CameraLatchIndex", kS32},
      {"CancelLatch", R"("CameraSelection": "All", "CameraLatchIndex": 4294967297)", "CameraLatchIndex", kS32},
      {"IncrementProperty",
       R"("CameraSelection": "All", "CameraPropertyType": "Aperture", "CameraPropertyStep": 4294967297)",
       "CameraPropertyStep", kS32},
      {"SetBatchNum", R"("PhotoBatchNum": 4294967297)", "PhotoBatchNum", kU32},
      {"SetSequenceNum", R"("PhotoSequenceNum": -1)", "PhotoSequenceNum", kU32},
      {"RenameCamera", R"("CameraKey": "a|b|c", "CameraName": 5)", "CameraName", "a string"},
      {"Shoot", R"("CameraSelection": ["All"])", "CameraSelection", "a string"},
      // Node members are no options, but they are parameters all the same.
      {"SetOptions", R"("NodeSelection": "All", "NodeKey": 5)", "NodeKey", "a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.members);
    const Reply r = ask(request_json(c.id, 3, 4, ", " + c.members));
    ASSERT_TRUE(r.parsed) << r.raw;
    EXPECT_EQ(r.id, c.id);
    EXPECT_EQ(r.seq, 3);
    EXPECT_FALSE(r.result);
    EXPECT_EQ(r.error, std::string("invalid value for ") + c.field + ": expected " + c.expected);
  }
  EXPECT_TRUE(camera_->requests().empty()) << "nothing refused reached a camera thread";
  // The same requests with values that fit pass the check.
  const Reply fits = ask(request_json("SetCameraTriggerIndex", 5, 6,
                                      R"(, "CameraSelection": "All", "CameraTriggerIndex": -2147483648)"));
  EXPECT_EQ(fits.error.find("invalid value"), std::string::npos) << fits.raw;
  EXPECT_EQ(api_->numPending(), 0u);
}

// A list costs a lookup an element: past its bound it is refused naming it,
// before anything looks at one element, so one request cannot hold the
// server for every client. At the bound it is taken.
TEST_F(ApiTest, ListsPastTheirBoundAreRefusedNamingThem) {
  grid_install_command_handlers(*grid_);
  auto keys = [](uint32_t count) {
    std::string out = "[";
    for (uint32_t i = 0; i < count; ++i) out += (i == 0 ? "\"k" : ", \"k") + std::to_string(i) + "\"";
    return out + "]";
  };
  const std::string bound = std::to_string(ob::API_MAX_LIST_ELEMENTS);
  const std::string past = std::to_string(ob::API_MAX_LIST_ELEMENTS + 1);
  struct Case {
    const char* id;
    std::string members;
    std::string error;
  } cases[] = {
      {"GetCamera", R"("CameraSelection": "Multiple", "CameraKeys": )" + keys(ob::API_MAX_LIST_ELEMENTS + 1),
       "CameraKeys holds " + past + " elements (at most " + bound + ")"},
      {"ImportPhotos", R"("CameraSelection": "Multiple", "CameraKeys": )" + keys(4 * ob::API_MAX_LIST_ELEMENTS),
       "CameraKeys holds " + std::to_string(4 * ob::API_MAX_LIST_ELEMENTS) + " elements (at most " + bound + ")"},
      // Millions of values are refused before the parse, its msg_id unread.
      {"GetCamera", R"("CameraSelection": "Multiple", "CameraKeys": )" + keys(uint32_t(ob::API_MAX_VALUES)),
       "request holds more than " + std::to_string(ob::API_MAX_VALUES) + " values"},
      {"Delete", R"("PhotoSelection": "Multiple", "PhotoKeys": )" + keys(ob::API_MAX_LIST_ELEMENTS + 1),
       "PhotoKeys holds " + past + " elements (at most " + bound + ")"},
      {"RemoveNode", R"("NodeSelection": "Multiple", "NodeKeys": )" + keys(ob::API_MAX_LIST_ELEMENTS + 1),
       "NodeKeys holds " + past + " elements (at most " + bound + ")"},
      // Every list counts, one no request reads and one inside another too.
      {"GetCamera", R"("CameraSelection": "All", "Unread": )" + keys(5 * ob::API_MAX_LIST_ELEMENTS),
       "Unread holds " + std::to_string(5 * ob::API_MAX_LIST_ELEMENTS) + " elements (at most " + bound + ")"},
      {"GetCamera", R"("CameraSelection": "All", "Nested": {"inner": [1, )" + keys(ob::API_MAX_LIST_ELEMENTS + 1) + "]}",
       "inner holds " + past + " elements (at most " + bound + ")"},
      // At the bound: read, and found to name nothing this program knows.
      {"GetCamera", R"("CameraSelection": "Multiple", "CameraKeys": )" + keys(ob::API_MAX_LIST_ELEMENTS),
       "none of the selected cameras is known"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Reply r = ask(request_json(c.id, 3, 4, ", " + c.members));
    ASSERT_TRUE(r.parsed) << r.raw.substr(0, 200);
    const bool unread = c.error.rfind("request holds more than", 0) == 0;
    EXPECT_EQ(r.id, unread ? "" : c.id);
    EXPECT_EQ(r.seq, unread ? 0 : 3);
    EXPECT_FALSE(r.result);
    EXPECT_EQ(r.error, c.error);
  }
  EXPECT_TRUE(camera_->requests().empty()) << "nothing refused reached a camera thread";
  EXPECT_EQ(api_->numPending(), 0u);
}

// The count before the parse: commas between values, not those in strings.
TEST_F(ApiTest, SeparatorsAreCountedOutsideStrings) {
  const struct {
    std::string text;
    uint64_t count;
  } cases[] = {
      {R"({"a": 1, "b": [1, 2, 3]})", 3},
      {R"({"a": "x,y,z", "b": "\",\\", "c": ","})", 2},
      {R"(["\\", ","])", 1},
      {"", 0},
      {std::string(500, ','), 6},  // stops once past the limit
  };
  for (const auto& c : cases)
    EXPECT_EQ(ob::api_count_separators(c.text.data(), c.text.size(), 5), c.count > 5 ? 6u : c.count) << c.text;
}

TEST_F(ApiTest, OptionsThatPassTheCheckGoToTheGrid) {
  // Node members and msg_ members are not options; the bounds of a whole number
  // pass. The grid takes the options and hands them on to the camera thread,
  // whose answer completes the request.
  const Reply r = ask(request_json("SetOptions", 11, 12,
                                   R"(, "NodeSelection": "All", "NodeKey": "k5", "msg_extra": [1], "AutoConnect": false,)"
                                   R"( "NodeTimeout": 0, "PhotoSessionNum": 4294967295, "UniqueTag": "t")"));
  ASSERT_TRUE(r.parsed) << r.raw;
  EXPECT_EQ(r.id, "SetOptions");
  EXPECT_EQ(r.seq, 11);
  EXPECT_EQ(r.user, 12);
  EXPECT_FALSE(r.has_error) << "the grid's answer carries no text of its own";
  EXPECT_TRUE(r.result);
  bool handed_on = false;
  for (const auto& seen : camera_->rec.seen) handed_on |= msg_id(&seen.header) == GRIDMSG_SetOptions;
  EXPECT_TRUE(handed_on) << "the camera thread got the options";
}

TEST_F(ApiTest, GridReplyCarriesTheClientsOwnNumbersAndResult) {
  for (bool ok : {true, false}) {
    camera_->ok = ok;
    const Reply r = ask(request_json("Shoot", 70 + ok, 900 + ok, R"(, "CameraSelection": "All")"));
    ASSERT_TRUE(r.parsed) << r.raw;
    EXPECT_EQ(r.type, "Reply");
    EXPECT_EQ(r.id, "Shoot");
    EXPECT_EQ(r.seq, 70 + ok) << "not the grid's sequence number";
    EXPECT_EQ(r.user, 900 + ok) << "not the task's mapping";
    EXPECT_EQ(r.result, ok);
    // A failure that came without a reason is named by its request and
    // where it failed.
    EXPECT_EQ(r.has_error, !ok);
    if (!ok) {
      EXPECT_EQ(r.error, "Shoot failed on this computer");
    }
  }
  EXPECT_EQ(camera_->requests(), (std::vector<uint16_t>{GRIDMSG_Shoot, GRIDMSG_Shoot}));
  EXPECT_EQ(api_->numPending(), 0u);
}

TEST_F(ApiTest, SetConfigSetsASettingTheProgramReadsAndAnswersAtOnce) {
  ob_test::LogCapture log;
  send(client_, request_json("SetConfig", 3, 4, R"(, "ConfigKey": "obcamera.test_photo_path", "ConfigValue": "on")"));
  // Answered within the tick that read it: no grid round trip.
  for (int i = 0; i < 50 && server_->requestsIn() == 0; ++i) server_->update();
  EXPECT_EQ(server_->repliesOut(), 1u);
  const Reply r = parse_reply(recv_frame(client_, 1000));
  EXPECT_TRUE(r.result) << r.raw;
  EXPECT_EQ(r.id, "SetConfig");
  EXPECT_EQ(r.seq, 3);
  Config config;
  ASSERT_TRUE(config.init(CONFIGKEY_TestPhotoPath));
  EXPECT_STREQ(config.get().cstr, "on") << "the setting has the value";
  EXPECT_TRUE(log.has("set config[obcamera.test_photo_path]: on"));

  const Reply missing = ask(request_json("SetConfig", 5, 6, R"(, "ConfigKey": "obcamera.test_photo_path")"));
  EXPECT_FALSE(missing.result);
  EXPECT_EQ(missing.error, "missing ConfigKey or ConfigValue");
  EXPECT_EQ(missing.seq, 5);
}

// A name the program reads nothing under is refused, not kept for good: a
// client sending new names in a loop cannot grow the registry.
TEST_F(ApiTest, SetConfigRefusesANameTheProgramDoesNotRead) {
  const uint64_t before = array_size(get_context().config.entries);
  const std::string huge(1 << 20, 'k');
  struct Case {
    const char* what;
    std::string key;
    std::string error;
  } cases[] = {
      {"a name of no setting", "api.test.fresh", "unknown config key: api.test.fresh"},
      {"a known name with more after it", "obcamera.test_photo_path.x",
       "unknown config key: obcamera.test_photo_path.x"},
      {"a name of a megabyte", huge, "ConfigKey holds a text of 1048576 bytes (at most 256)"},
  };
  for (int round = 0; round < 3; ++round) {
    for (const Case& c : cases) {
      const Reply r = ask(request_json("SetConfig", 7, 8, R"(, "ConfigKey": ")" + c.key + R"(", "ConfigValue": "on")"));
      EXPECT_FALSE(r.result) << c.what;
      EXPECT_EQ(r.error, c.error) << c.what;
      EXPECT_EQ(r.seq, 7) << c.what;
    }
  }
  EXPECT_EQ(array_size(get_context().config.entries), before) << "no name was registered";
  for (uint32_t key = 0; key < CONFIGKEY_Count; ++key) EXPECT_TRUE(ob::api_config_key_is_known(configkey_name(key)));
}

// SetConfig, Shutdown and SetActiveCamera are answered here only when the
// request says "msg_type": "Request" (in any case); any other type, or none,
// goes to the grid as a request like every other, and this grid carries out
// none of the three.
TEST_F(ApiTest, OnlyMsgTypeRequestIsAnsweredLocallyAnyOtherOrNoneGoesToTheGridAsARequest) {
  Config config;
  ASSERT_TRUE(config.init(CONFIGKEY_ResourceCache));
  config.set(String("5"));
  const std::string set = R"("msg_id": "SetConfig", "msg_seq_num": 4, "ConfigKey": "ob.resource_cache", "ConfigValue": )";
  const std::string to_grid = "not a request this computer's grid carries out: ";
  struct Case {
    const char* what;
    std::string frame;
    std::string error;          // "" when carried out
    const char* value;          // the setting afterwards
    bool at_camera;             // the request reached the camera thread
  } cases[] = {
      {"SetConfig as a Request", R"({"msg_type": "Request", )" + set + R"("6"})", "", "6", false},
      {"SetConfig as a request in lower case", R"({"msg_type": "request", )" + set + R"("7"})", "", "7", false},
      {"SetConfig without msg_type", "{" + set + R"("8"})", to_grid + "SetConfig", "7", false},
      {"SetConfig as an event", R"({"msg_type": "Event", )" + set + R"("9"})", to_grid + "SetConfig", "7", false},
      {"SetConfig as a reply", R"({"msg_type": "Reply", )" + set + R"("10"})", to_grid + "SetConfig", "7", false},
      {"SetConfig with a number for a type", R"({"msg_type": 1, )" + set + R"("11"})", to_grid + "SetConfig", "7",
       false},
      {"SetActiveCamera without msg_type",
       R"({"msg_id": "SetActiveCamera", "msg_seq_num": 4, "CameraKey": "a|b|c"})", to_grid + "SetActiveCamera", "7",
       false},
      {"SetActiveCamera as a Request: answered here, and headless",
       R"({"msg_type": "Request", "msg_id": "SetActiveCamera", "msg_seq_num": 4, "CameraKey": "a|b|c"})",
       "there is no camera panel when the app runs without its GUI", "7", false},
      {"Shutdown as an event", R"({"msg_type": "Event", "msg_id": "Shutdown", "msg_seq_num": 4})",
       to_grid + "Shutdown", "7", false},
      {"Shoot as an event", R"({"msg_type": "Event", "msg_id": "Shoot", "msg_seq_num": 4, "CameraSelection": "All"})",
       "", "7", true},
      {"Shoot without msg_type", R"({"msg_id": "Shoot", "msg_seq_num": 4, "CameraSelection": "All"})", "", "7", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    camera_->rec.seen.clear();
    const Reply r = ask(c.frame);
    ASSERT_TRUE(r.parsed) << r.raw;
    EXPECT_EQ(r.result, c.error.empty()) << r.raw;
    EXPECT_EQ(r.error, c.error) << r.raw;
    EXPECT_EQ(r.seq, 4);
    EXPECT_STREQ(config.get().cstr, c.value);
    EXPECT_EQ(!camera_->requests().empty(), c.at_camera);
  }
  config.set(String("5"));
}

TEST_F(ApiTest, SetActiveCameraNeedsTheGuiAndAKnownCamera) {
  struct Case {
    const char* what;
    bool gui;
    std::string extra;
    bool ok;
    const char* error;
  };
  const int64_t id = camera("Nikon|Z 6 II|S1", "Ready", 0);
  const std::vector<Case> cases = {
      {"no key", true, "", false, "missing CameraKey"},
      {"headless", false, R"(, "CameraKey": "Nikon|Z 6 II|S1")", false,
       "there is no camera panel when the app runs without its GUI"},
      {"unknown camera", true, R"(, "CameraKey": "Nikon|Z 6 II|S9")", false, "unknown camera: Nikon|Z 6 II|S9"},
      {"known camera", true, R"(, "CameraKey": "Nikon|Z 6 II|S1")", true, ""},
  };
  static std::vector<int64_t> selected;
  selected.clear();
  for (const Case& c : cases) {
    api_->hooks.select_camera = nullptr;
    if (c.gui) api_->hooks.select_camera = [](void*, int64_t cameraId) { selected.push_back(cameraId); };
    const Reply r = ask(request_json("SetActiveCamera", 1, 1, c.extra));
    EXPECT_EQ(r.result, c.ok) << c.what;
    EXPECT_EQ(r.error, c.error) << c.what;
    EXPECT_EQ(r.has_error, !c.ok) << c.what;
  }
  EXPECT_EQ(selected, std::vector<int64_t>{id});
}

// A client's text of megabytes is refused naming its field, and the log keeps
// a line of the refusal (not megabytes); a text within its bound is echoed in
// full, and a name of kilobytes (no field's text) is echoed cut.
TEST_F(ApiTest, AClientsHugeTextIsLoggedAndEchoedCut) {
  ob_test::LogCapture log;
  const std::string value(800000, 'k');
  const Reply set = ask(request_json("SetConfig", 1, 1,
                                     R"(, "ConfigKey": "obcamera.test_photo_path", "ConfigValue": ")" + value + R"(")"));
  EXPECT_FALSE(set.result) << set.raw.substr(0, 200);
  EXPECT_EQ(set.error, "ConfigValue holds a text of 800000 bytes (at most 4096)");
  EXPECT_TRUE(log.has("rejected API request: ConfigValue holds a text of 800000 bytes (at most 4096)"));
  for (const std::string& m : log.messages()) EXPECT_LE(m.size(), 2 * LOG_OUTSIDE_TEXT_BYTES);

  api_->hooks.select_camera = [](void*, int64_t) {};
  const std::string camera = "Nikon|Z 6 II|" + std::string(ob::API_NAME_BYTES - 13, 'S');
  const Reply unknown = ask(request_json("SetActiveCamera", 2, 2, R"(, "CameraKey": ")" + camera + R"(")"));
  EXPECT_FALSE(unknown.result);
  EXPECT_EQ(unknown.error, "unknown camera: " + camera);
  EXPECT_TRUE(log.has("request to set active camera: " + camera));

  const std::string option(5000, 'o');
  const Reply refused = ask(request_json("SetOptions", 3, 3, R"(, ")" + option + R"(": 1)"));
  EXPECT_EQ(refused.error, "unknown option: " + option.substr(0, ob::API_ECHO_BYTES) + " ... (5000 bytes)");
  // An unknown msg_id of megabytes comes back cut, not whole.
  const std::string id(800000, 'i');
  send(client_, request_json(id.c_str(), 4, 4));
  const std::string raw = await(client_);
  EXPECT_LT(raw.size(), 1024u);
  const Reply unknown_id = parse_reply(raw);
  EXPECT_EQ(unknown_id.error, "missing or unknown msg_id");
  EXPECT_EQ(unknown_id.id, id.substr(0, ob::API_ECHO_BYTES) + " ... (800000 bytes)");
  for (const std::string& line : log.lines()) EXPECT_LE(line.size(), 3 * LOG_OUTSIDE_TEXT_BYTES) << line.substr(0, 80);
}

// A line break in a client's text cannot make a log line of its own: every
// text a request carries is logged escaped, on its request's line.
TEST_F(ApiTest, AClientsLineBreaksCannotForgeLogLines) {
  grid_install_command_handlers(*grid_);
  const int64_t local = grid_local_node_id(*grid_);
  camera("Nikon|Z 6 II|READY", "Ready", local);
  const std::string forged = "[00:00:00.000      App    Error: 0] FORGED LINE";
  ob_test::LogCapture log;
  const Reply set = ask(request_json("SetConfig", 1, 1,
                                     R"(, "ConfigKey": "obcamera.test_photo_path", "ConfigValue": "v\r\n)" + forged +
                                         R"(")"));
  EXPECT_TRUE(set.result) << set.raw;
  const Reply key = ask(request_json("SetConfig", 1, 1, R"(, "ConfigKey": "k\n)" + forged + R"(", "ConfigValue": "v")"));
  EXPECT_EQ(key.error, "unknown config key: k\\n" + forged);
  const Reply renamed = ask(request_json("RenameCamera", 2, 2,
                                         R"(, "CameraSelection": "Single", "CameraKey": "Nikon|Z 6 II|READY", )"
                                         R"("CameraName": "a\n)" + forged + R"(")"));
  EXPECT_TRUE(renamed.result) << renamed.raw;
  const Reply unknown = ask(R"({"msg_type": "Request", "msg_id": "x\n)" + forged + R"("})");
  EXPECT_FALSE(unknown.result);
  EXPECT_TRUE(log.has("set config[obcamera.test_photo_path]: v\\r\\n" + forged));
  EXPECT_EQ(log.count_containing("to: a\\n" + forged), 1u);
  for (const std::string& line : log.lines()) {
    EXPECT_EQ(line.find("\n" + forged), std::string::npos) << line;
  }
}

TEST_F(ApiTest, ShutdownIsAnsweredBeforeTheEventLoopEnds) {
  int argc = 1;
  char arg0[] = "api_test";
  char* argv[] = {arg0, nullptr};
  QCoreApplication app(argc, argv);
  send(client_, request_json("Shutdown", 21, 22));
  int ticks = 0;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    tick();
    if (++ticks > 2000) QCoreApplication::exit(3);  // hang guard
  });
  timer.start();
  EXPECT_EQ(app.exec(), 0);
  EXPECT_EQ(server_->repliesOut(), 1u) << "the reply went out before the loop ended";
  const Reply r = parse_reply(recv_frame(client_, 1000));
  EXPECT_TRUE(r.result) << r.raw;
  EXPECT_EQ(r.id, "Shutdown");
  EXPECT_EQ(r.seq, 21);
}

TEST_F(ApiTest, NetworkPingIsUntrackedAndLoggedAtTrace) {
  ob_test::LogCapture log;
  log_set_enabled(LOGLEVEL_Trace, LOGCATEGORY_Script, true);
  const Reply r = ask(request_json("NetworkPing", 1, 2, R"(, "NetworkTimestamp": 5)"));
  log_set_enabled(LOGLEVEL_Trace, LOGCATEGORY_Script, false);
  ASSERT_TRUE(r.parsed) << r.raw;
  EXPECT_EQ(r.id, "NetworkPing");
  EXPECT_EQ(log.count_containing("received API request:"), 1u);
  for (const std::string& line : log.lines()) {
    if (line.find("API re") != std::string::npos) {
      EXPECT_NE(line.find("Trace"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(msgnode_num_outstanding(api_->node), 0u) << "the ping is not on record as outstanding";
}

}  // namespace

namespace {

using namespace api_test;

// Every text a request carries is bounded by what it is for, counted in
// bytes; one past its field's bound is refused naming that field (a list's
// element by its list, a nested member by its own name), one at the bound
// is not refused for its length.
TEST_F(ApiTest, ATextPastItsFieldsBoundIsRefusedNamingTheField) {
  // `bytes` of text: ASCII letters, or two-byte letters (é) and one more.
  auto text = [](size_t bytes, bool wide) {
    std::string s;
    if (wide)
      for (size_t i = 0; i < bytes / 2; ++i) s += "\xC3\xA9";
    s += std::string(wide ? bytes % 2 : bytes, 't');
    return s;
  };
  struct Case {
    const char* id;
    const char* field;
    std::string extra;  // members after the header; "%s" is the text
    std::string prefix; // the text begins with it
    uint32_t bound;
  } cases[] = {
      {"Shoot", "PhotoOrigin", R"(, "CameraSelection": "All", "PhotoOrigin": "%s")", "", ob::API_ORIGIN_BYTES},
      {"RenameCamera", "CameraName", R"(, "CameraSelection": "All", "CameraName": "%s")", "", ob::API_NAME_BYTES},
      {"SetCameraGroup", "CameraGroup", R"(, "CameraSelection": "All", "CameraGroup": "%s")", "", ob::API_NAME_BYTES},
      {"GetCamera", "CameraKeys", R"(, "CameraSelection": "Multiple", "CameraKeys": ["a", "%s"])", "",
       ob::API_NAME_BYTES},
      {"SetOptions", "PhotoSessionName", R"(, "PhotoSessionName": "%s")", "", ob::API_NAME_BYTES},
      {"SetOptions", "DownloadPath", R"(, "DownloadPath": "%s")", "/", ob::API_PATH_BYTES},
      {"SetOptions", "FilenameExpression", R"(, "FilenameExpression": "%s")", "", ob::API_FILENAME_BYTES},
      {"SetConfig", "ConfigValue", R"(, "ConfigKey": "ob.resource_cache", "ConfigValue": "%s")", "",
       ob::API_PATH_BYTES},
      {"Shoot", "PhotoFilename", R"(, "CameraSelection": "All", "PhotoFilename": "%s")", "", ob::API_TEXT_BYTES},
      {"RenameNode", "NodeName", R"(, "NodeSelection": "All", "NodeName": "%s")", "", ob::API_NAME_BYTES},
  };
  for (const Case& c : cases) {
    for (const bool past : {false, true}) {
      for (const bool wide : {false, true}) {
        SCOPED_TRACE(std::string(c.field) + (past ? " past" : " at") + (wide ? " in two-byte letters" : ""));
        const uint32_t bytes = c.bound + (past ? 1 : 0);
        std::string extra = c.extra;
        extra.replace(extra.find("%s"), 2, c.prefix + text(bytes - c.prefix.size(), wide));
        const Reply r = ask(request_json(c.id, 3, 0, extra));
        ASSERT_TRUE(r.parsed) << r.raw.substr(0, 300);
        EXPECT_EQ(r.seq, 3);
        if (past) {
          EXPECT_FALSE(r.result);
          EXPECT_EQ(r.error, std::string(c.field) + " holds a text of " + std::to_string(bytes) + " bytes (at most " +
                                 std::to_string(c.bound) + ")");
        } else {
          EXPECT_EQ(r.error.find("holds a text"), std::string::npos) << r.error;
        }
      }
    }
  }
}

}  // namespace

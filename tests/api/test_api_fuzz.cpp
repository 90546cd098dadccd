// Mutated JSON requests (as a hostile or broken client may send them) through
// the whole external way: the server's socket, the JSON API, the grid and the
// fake camera thread and back. Every frame must get exactly one reply, each
// reply must be a JSON Reply object (or the fallback reply), no request may
// stay in flight, and nothing may assert; under the sanitizers no input may
// read or write out of bounds.
#include <cstring>
#include <string>
#include <vector>

#include "api_harness.h"
#include "ob/core/core_utf8.h"
#include "ob_test/byte_mutations.h"
#include "ob_test/log_capture.h"
#include "ob_test/seeded_random.h"
#include "ob_test/fuzz_cases.h"

namespace {

using namespace api_test;
using Random = ob_test::SeededRandom;

const char* const kSeeds[] = {
    R"({"msg_type": "Request", "msg_id": "SetConfig", "msg_seq_num": 1, "msg_user_id": 2, "ConfigKey": "obcamera.test_photo_path", "ConfigValue": "1"})",
    R"({"msg_type": "Request", "msg_id": "SetOptions", "msg_seq_num": 3, "AutoConnect": true, "NodeTimeout": 20, "UniqueTag": "x", "NodeSelection": "All"})",
    R"({"msg_type": "Request", "msg_id": "Shoot", "msg_seq_num": 4, "msg_user_id": 5, "CameraSelection": "All", "CameraKeys": ["a", "b"]})",
    R"({"msg_type": "Request", "msg_id": "GetCamera", "CameraSelection": "Single", "CameraKey": "Nikon|Z 6 II|S1"})",
    R"({"msg_type": "Request", "msg_id": "SetActiveCamera", "CameraKey": "Nikon|Z 6 II|S1"})",
    R"({"msg_type": "Request", "msg_id": "NetworkPing", "NetworkTimestamp": 12345678901})",
    // No msg_type: a request all the same (mutations give it other types).
    R"({"msg_id": "DetectCameras", "msg_result": false, "TestObject": {"var1": [1, {"var2": 2.5}]}})",
    R"({"msg_type": "Request", "msg_id": "SetProperty", "CameraSelection": "Group", "CameraGroup": "row", "CameraPropertyType": "ISO", "CameraPropertyValue": "100"})",
    R"({"msg_type": "Request", "msg_id": "SetConfig", "ConfigKey": "ob.resource_cache", "ConfigValue": "5", "msg_user_id": 4294967295})",
    R"({"msg_type": "Request", "msg_id": "NetworkPing", "msg_seq_num": 4294967295, "NetworkTimestamp": 1})",
    R"({"msg_type": "Request", "msg_id": "GetCamera", "msg_seq_num": 0, "CameraSelection": "All"})",
    R"({"msg_id": "NetworkPing", "msg_seq_num": 7, "NetworkTimestamp": 2})",
    R"({"msg_type": "Request", "msg_id": "SetConfig", "msg_seq_num": 8, "ConfigKey": "ob.resource_cache", "ConfigValue": "6"})",
    R"({"msg_type": "Request", "msg_id": "GetCamera", "msg_seq_num": 9, "CameraSelection": "All"})",
};

// Values that test the checks and the conversion: signs, fractions, bounds,
// wrong types, NUL and long texts, deep nesting.
const char* const kValues[] = {
    "-5", "2.5", "0", "4294967295", "4294967296", "-9223372036854775808", "1e400", "1e3", "null", "true", "false",
    "[]", "{}", "[1, \"a\"]", "[\"a\", \"b\"]", "{\"NoSuchName\": 1}", "\"\"", "\"\\u0000\"", "\"\\ud800\"",
    "\"SetConfig\"", "\"Request\"", "\"Reply\"", "\"msg_\"", "4294967297", "18446744073709551617", "-2147483649",
    "\"\xFF\xFE \xC0\xAF\"", "\"a\\nb\"", "\"\xE2\x82\"", "\"\\udc00\"", "[\"a\", null]",
};

const char* const kNames[] = {
    "msg_id", "msg_type", "msg_seq_num", "msg_user_id", "msg_result", "AutoConnect", "NodeTimeout", "FilenameExpression",
    "ConfigKey", "ConfigValue", "CameraKey", "NodeKey", "NodeSelection", "Unknown", "", "CameraPropertyInfo",
    "CameraTriggerIndex", "PhotoBatchNum", "CameraName", "CameraKeys",
};

std::string replace_value(Random& rng, std::string text) {
  // The value after a random colon.
  std::vector<size_t> colons;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == ':') colons.push_back(i);
  if (colons.empty()) return text;
  const size_t at = colons[rng.below(uint32_t(colons.size()))] + 1;
  size_t end = at;
  while (end < text.size() && text[end] != ',' && text[end] != '}') ++end;
  std::string value = kValues[rng.below(sizeof(kValues) / sizeof(kValues[0]))];
  if (rng.below(16) == 0) value = "\"" + std::string(1 + rng.below(100000), 'x') + "\"";
  if (rng.below(32) == 0) value = std::string(1 + rng.below(400), '[') + std::string(rng.below(400), ']');
  return text.substr(0, at) + " " + value + text.substr(end);
}

std::string add_member(Random& rng, std::string text) {
  const size_t brace = text.rfind('}');
  if (brace == std::string::npos) return text;
  const std::string member = std::string(", \"") + kNames[rng.below(sizeof(kNames) / sizeof(kNames[0]))] + "\": " +
                             kValues[rng.below(sizeof(kValues) / sizeof(kValues[0]))];
  return text.substr(0, brace) + member + text.substr(brace);
}

std::string mutate(Random& rng, const std::string& seed) {
  std::string text = seed;
  switch (rng.below(4)) {
    case 0: text = replace_value(rng, text); break;
    case 1: text = add_member(rng, text); break;
    case 2: text = add_member(rng, replace_value(rng, text)); break;
    default: {
      std::vector<uint8_t> bytes(text.begin(), text.end());
      ob_test::mutate_rounds(rng, bytes, [](Random& r, std::vector<uint8_t>& b) {
        const char* v = kValues[r.below(sizeof(kValues) / sizeof(kValues[0]))];
        const size_t at = r.below(uint32_t(b.size()));
        b.insert(b.begin() + at, v, v + std::strlen(v));
      });
      text.assign(bytes.begin(), bytes.end());
      break;
    }
  }
  return text;
}

class ApiFuzzTest : public ApiTest {
 protected:
  void SetUp() override {
    ApiTest::SetUp();
    // Each refused request logs what it refused: a hundred thousand of them
    // would only fill the console.
    for (uint8_t category : {LOGCATEGORY_General, LOGCATEGORY_Script, LOGCATEGORY_App, LOGCATEGORY_Camera})
      log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Error | LOGLEVEL_Warning, category, false);
  }
  void TearDown() override {
    for (uint8_t category : {LOGCATEGORY_General, LOGCATEGORY_Script, LOGCATEGORY_App, LOGCATEGORY_Camera})
      log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Error | LOGLEVEL_Warning, category, true);
    ApiTest::TearDown();
  }
};

TEST_F(ApiFuzzTest, EveryMutatedRequestIsAnsweredOnceWithAJsonReply) {
  ob_test::LogCapture log;
  camera("Nikon|Z 6 II|S1", "Ready", grid_local_node_id(*grid_));
  Random rng(0x5eed0a91u);
  const uint32_t kRounds = uint32_t(ob_test::fuzz_cases(100000));
  uint32_t answered = 0, refused = 0, fallbacks = 0, succeeded = 0;
  for (uint32_t round = 0; round < kRounds; ++round) {
    const std::string frame = mutate(rng, kSeeds[round % (sizeof(kSeeds) / sizeof(kSeeds[0]))]);
    camera_->ok = rng.below(2) == 0;
    send(client_, frame);
    const std::string reply = await(client_);
    ASSERT_NE(reply, "<none>") << "round " << round << ": " << frame.substr(0, 300);
    ASSERT_TRUE(utf8_is_valid(reply.data(), reply.size())) << "round " << round << ": " << reply.substr(0, 300);
    ++answered;
    if (reply == ob::EXTERNALAPI_FALLBACK_REPLY) {
      ++fallbacks;
      continue;
    }
    const Reply r = parse_reply(reply);
    ASSERT_TRUE(r.parsed) << "round " << round << ": " << reply.substr(0, 300);
    ASSERT_EQ(r.type, "Reply") << reply.substr(0, 300);
    ASSERT_TRUE(r.id_is_string) << reply.substr(0, 300);
    // The numbers a reply carries back are ones a request may carry.
    ASSERT_TRUE(r.seq >= 0 && r.seq <= 4294967295LL && r.user >= 0 && r.user <= 4294967295LL)
        << "round " << round << ": " << reply.substr(0, 300);
    if (r.has_error) ++refused;
    if (r.result) ++succeeded;
    ASSERT_EQ(api_->numPending(), 0u) << "round " << round << ": " << frame.substr(0, 300);
  }
  EXPECT_EQ(answered, kRounds);
  EXPECT_EQ(server_->requestsIn(), kRounds);
  EXPECT_EQ(server_->repliesOut(), kRounds);
  // The mix reaches every way through: refusals, local and grid successes.
  EXPECT_GT(refused, kRounds / 10);
  // Most mutations are refused now that numbers, texts and lists are held to
  // their types and bounds: one success in twenty still reaches every way.
  EXPECT_GT(succeeded, kRounds / 20);
  EXPECT_GT(fallbacks, 0u) << "mutations that cut a frame to nothing";
  EXPECT_TRUE(log.asserts().empty()) << log.asserts().front();
}

}  // namespace

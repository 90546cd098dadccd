// The JSON form of messages: exact texts written for messages, messages read
// from texts, the builder's conversion of JSON values, the values that change
// type on the way back, and the failures on both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ob/core/core_json.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgjson.h"
#include "ob/core/core_stringarray.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

std::string str(const string_t& s) { return std::string(s.cstr, s.length); }

// build() and from_json() leave the builder locked, because the message they return lives in it;
// the next call of either unlocks it first. A message pointer is therefore good only until the
// next build(), from_json() or param().
class MsgJsonTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    // Ids are written as names such as CameraKey and read back by them, so the names must be
    // registered before a test converts anything.
    msg_register_vocabulary();
    msgbuilder_init(b_);
    // from_json() frees the document before each parse, the first one included, so it has to be
    // initialised here.
    json_init(doc_);
  }
  void TearDown() override {
    // A test can end with its last message still held, so the lock is given back before the
    // builder is freed.
    if (b_.is_locked) msgbuilder_unlock(b_);
    msgbuilder_free(b_);
    json_free(doc_);
    ContextFixture::TearDown();
  }

  // A message with id and root Object whose parameters fill adds; the header
  // fields as given. Valid until the next build.
  const msg_t* build(uint16_t id, const std::function<void()>& adds, uint8_t type = MSGTYPE_Request,
                     uint32_t seq = 0, uint32_t user = 0, uint32_t flags = 0) {
    if (b_.is_locked) msgbuilder_unlock(b_);
    msgbuilder_lock(b_);
    EXPECT_TRUE(msgbuilder_begin(b_, id, MSGDATATYPE_Object));
    adds();
    msg_t* msg = nullptr;
    EXPECT_TRUE(msgbuilder_end(b_, &msg));
    // The header fields are written after the end, which is the call that hands out the message.
    msg->msg_type = type;
    msg->seq_num = seq;
    msg->user_id = user;
    msg->flags = flags;
    return msg;
  }

  std::string to_json(const msg_t* msg, bool pretty = false) {
    jsonwriter_lock(w_);
    // The text is copied before the unlock gives the writer back. An empty result means the
    // message could not be written.
    const std::string text = str(jsonwriter_add_msg(w_, msg, pretty));
    jsonwriter_unlock(w_);
    return text;
  }

  // Parses the text and builds its message (null on failure).
  const msg_t* from_json(const std::string& text) {
    json_free(doc_);
    // A text that does not parse fails the test here, so a null result on its own means that the
    // conversion refused valid JSON.
    EXPECT_TRUE(json_parse(doc_, text.c_str())) << text;
    if (b_.is_locked) msgbuilder_unlock(b_);
    msgbuilder_lock(b_);
    return msg_from_json(b_, doc_);
  }

  // The only parameter of a message read from {"TestStr": <value>}.
  const msgdata_t* param(const std::string& value) {
    // The value is pasted in as JSON, so a string has to bring its own quotes.
    const msg_t* msg = from_json(R"({"msg_type": "Request", "TestStr": )" + value + "}");
    if (msg == nullptr) return nullptr;
    return msgdata_next(msg_data(msg), nullptr);
  }

  msgbuilder_t b_;
  jsondoc_t doc_;
  jsonwriter_t w_;
  // Listens from construction, before SetUp, so a test can ask at its end whether anything
  // asserted.
  ob_test::LogCapture log_;
};

TEST_F(MsgJsonTest, HeaderOnlyReply) {
  // The Nack flag is written as msg_result false; without it, as in the bare message below, the
  // result is true.
  const msg_t* msg = build(GRIDMSG_Synchronise, [] {}, MSGTYPE_Reply, 7, 9, MSGFLAG_Nack);
  EXPECT_EQ(to_json(msg),
            R"({"msg_type":"Reply","msg_id":"Synchronise","msg_seq_num":7,"msg_user_id":9,"msg_result":false})");
  EXPECT_EQ(to_json(msg, true),
            "{\n    \"msg_type\": \"Reply\",\n    \"msg_id\": \"Synchronise\",\n    \"msg_seq_num\": 7,\n"
            "    \"msg_user_id\": 9,\n    \"msg_result\": false\n}");
  // Unknown type and id are written empty; a message without a root has no parameters.
  msgbuilder_unlock(b_);
  // A message on the stack, made without the builder. Its num_bytes covers just the header, so
  // there is no root to read parameters from.
  msg_t bare;
  msg_init(&bare);
  bare.num_bytes = sizeof(msg_t);
  bare.msg_type = 7;
  bare.msg_id = 9999;
  EXPECT_EQ(to_json(&bare), R"({"msg_type":"","msg_id":"","msg_seq_num":0,"msg_user_id":0,"msg_result":true})");
  EXPECT_EQ(to_json(nullptr), "");
}

TEST_F(MsgJsonTest, ParametersFollowTheHeaderInAddedOrder) {
  const msg_t* msg = build(GRIDMSG_Shoot, [&] {
    msgbuilder_add_str(b_, MSGPARAM_CameraKey, "Canon|EOS R5|0123"_str);
    msgbuilder_add_u64(b_, MSGPARAM_InternalPinID, 42);
  });
  EXPECT_EQ(to_json(msg), R"({"msg_type":"Request","msg_id":"Shoot","msg_seq_num":0,"msg_user_id":0,)"
                          R"("msg_result":true,"CameraKey":"Canon|EOS R5|0123","InternalPinID":42})");
}

TEST_F(MsgJsonTest, EveryValueTypeIsWritten) {
  const msg_t* msg = build(TESTMSG_Test, [&] {
    stringarray_t names;
    stringarray_init(names);
    stringarray_append(names, "a"_str);
    stringarray_append(names, ""_str);
    buffer_t raw;
    // Raw is written as base64: the three bytes abc become YWJj.
    buffer_init_reference(raw, "abc", 3);
    msgbuilder_add_bool(b_, TESTPARAM_TestBool, true);
    msgbuilder_add_s32(b_, TESTPARAM_TestS32, -5);
    msgbuilder_add_u32(b_, TESTPARAM_TestU32, 4294967295u);
    msgbuilder_add_s64(b_, TESTPARAM_TestS64, INT64_MIN);
    // The writer takes the 64 bits as signed, so 2^63 comes out as -9223372036854775808, the same
    // text as the S64 above.
    msgbuilder_add_u64(b_, TESTPARAM_TestU64, uint64_t(1) << 63);  // appears negative
    msgbuilder_add_f32(b_, TESTPARAM_TestF32, 1.0f);
    msgbuilder_add_str(b_, TESTPARAM_TestStr, "x"_str);
    msgbuilder_add_astr(b_, TESTPARAM_TestAStr, names);
    msgbuilder_add_raw(b_, TESTPARAM_TestRaw, raw);
    msgbuilder_begin(b_, TESTPARAM_TestObject, MSGDATATYPE_Object);
    msgbuilder_add_u32(b_, TESTPARAM_var1, 1);
    msgbuilder_begin(b_, TESTPARAM_var2, MSGDATATYPE_Object);
    msgbuilder_end(b_, nullptr);
    msgbuilder_end(b_, nullptr);
    msgbuilder_begin(b_, TESTPARAM_TestArray, MSGDATATYPE_Array);
    // Elements of an Array are written without a name, so they are added with id 0.
    msgbuilder_add_f32(b_, 0, -0.5f);
    msgbuilder_add_astr(b_, 0, names);
    msgbuilder_begin(b_, 0, MSGDATATYPE_Object);
    msgbuilder_add_bool(b_, TESTPARAM_var3, false);
    msgbuilder_end(b_, nullptr);
    msgbuilder_end(b_, nullptr);
    // Freed before the message is written as JSON, so the message must hold its own copy of the
    // strings.
    stringarray_free(names);
  });
  ASSERT_TRUE(msg_is_valid(msg));
  EXPECT_EQ(to_json(msg),
            R"({"msg_type":"Request","msg_id":"Test","msg_seq_num":0,"msg_user_id":0,"msg_result":true,)"
            R"("TestBool":true,"TestS32":-5,"TestU32":4294967295,"TestS64":-9223372036854775808,)"
            R"("TestU64":-9223372036854775808,"TestF32":1.0,"TestStr":"x","TestAStr":["a",""],"TestRaw":"YWJj",)"
            R"("TestObject":{"var1":1,"var2":{}},"TestArray":[-0.5,["a",""],{"var3":false}]})");
}

TEST_F(MsgJsonTest, ValuesThatCannotBeWrittenGiveTheEmptyText) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"NaN F32", [&] { msgbuilder_add_f32(b_, TESTPARAM_TestF32, nan); }},
      {"infinite F32 in an Array",
       [&] {
         msgbuilder_begin(b_, TESTPARAM_TestArray, MSGDATATYPE_Array);
         msgbuilder_add_f32(b_, 0, std::numeric_limits<float>::infinity());
         msgbuilder_end(b_, nullptr);
       }},
      {"id 0 inside an Object", [&] { msgbuilder_add_u32(b_, 0, 1); }},
      {"unnamed block inside an Object",
       [&] {
         // 60000 has no registered name. A block with such an id fails the text, while a scalar
         // with it is written under the empty key, as shown further down.
         msgbuilder_begin(b_, 60000, MSGDATATYPE_Object);
         msgbuilder_end(b_, nullptr);
       }},
      {"unknown value type", [&] { msgbuilder_add(b_, TESTPARAM_TestStr, static_cast<MsgDataType>(11), 0, 1, nullptr); }},
  };
  for (const auto& [what, adds] : cases) {
    const msg_t* msg = build(TESTMSG_Test, adds);
    // One bad value empties the whole text; no part of the message is left over that a reader
    // could take for the complete one.
    EXPECT_EQ(to_json(msg), "") << what;
  }
  // Children of an Array are its elements whatever their ids: a reply holding
  // an Array of named camera records reaches a client as a list of objects.
  const msg_t* named = build(TESTMSG_Test, [&] {
    msgbuilder_begin(b_, TESTPARAM_TestArray, MSGDATATYPE_Array);
    msgbuilder_add_u32(b_, TESTPARAM_var1, 1);
    msgbuilder_begin(b_, TESTPARAM_var1, MSGDATATYPE_Object);
    msgbuilder_add_bool(b_, TESTPARAM_var3, true);
    msgbuilder_end(b_, nullptr);
    msgbuilder_end(b_, nullptr);
  });
  EXPECT_EQ(to_json(named), R"({"msg_type":"Request","msg_id":"Test","msg_seq_num":0,"msg_user_id":0,"msg_result":true,)"
                            R"("TestArray":[1,{"var3":true}]})");
  // An unnamed scalar id is written with the empty key.
  const msg_t* msg = build(TESTMSG_Test, [&] { msgbuilder_add_u32(b_, 60000, 3); });
  EXPECT_EQ(to_json(msg),
            R"({"msg_type":"Request","msg_id":"Test","msg_seq_num":0,"msg_user_id":0,"msg_result":true,"":3})");
  // A root Array with children cannot be written into the root Object.
  msgbuilder_unlock(b_);
  msgbuilder_lock(b_);
  msgbuilder_begin(b_, TESTMSG_Test, MSGDATATYPE_Array);
  msgbuilder_add_u32(b_, 0, 1);
  msg_t* array_root = nullptr;
  msgbuilder_end(b_, &array_root);
  EXPECT_EQ(to_json(array_root), "");
  // Values that cannot be written are a matter of data: the empty text reports them and no assert
  // is raised.
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MsgJsonTest, WriterMustBeLockedWithoutOpenBlock) {
  const msg_t* msg = build(TESTMSG_Test, [] {});
  // The writer is not locked yet. The failed assert is recorded and the call still returns the
  // empty text, so the test goes on.
  EXPECT_TRUE(string_is_empty(jsonwriter_add_msg(w_, msg, false)));
  EXPECT_TRUE(log_.has_assert("obj.is_locked"));
  jsonwriter_lock(w_);
  jsonwriter_block_t open;
  // The writer is locked by now, so only the open block can cause the second assert.
  jsonwriter_begin(w_, JSONTYPE_Array, open, false);
  EXPECT_TRUE(string_is_empty(jsonwriter_add_msg(w_, msg, false)));
  EXPECT_TRUE(log_.has_assert("obj.block == nullptr"));
  jsonwriter_unlock(w_);
}

TEST_F(MsgJsonTest, HeaderIsReadWithDefaults) {
  struct Case {
    const char* text;
    // 3 is what a missing, unknown or non-string msg_type gives. It is no valid type, so the
    // message validation refuses such a message instead of taking it for a real one.
    uint8_t type;
    // 0 when the name is missing, unknown or not a string. Unlike the type, the name is compared
    // with case: shoot gives 0.
    uint16_t id;
    uint32_t seq;
    uint32_t user;
    // A missing msg_result counts as success; the values 0, false and null each give a Nack.
    bool nack;
  };
  const Case cases[] = {
      {R"({"msg_type": "Reply", "msg_id": "Shoot", "msg_seq_num": 7, "msg_user_id": 9, "msg_result": true})",
       MSGTYPE_Reply, GRIDMSG_Shoot, 7, 9, false},
      {R"({"msg_type": "request", "msg_id": "shoot"})", MSGTYPE_Request, 0, 0, 0, false},  // type ignores case
      {R"({"msg_type": "Nothing", "msg_id": 2011})", 3, 0, 0, 0, false},
      {R"({"msg_type": 0})", 3, 0, 0, 0, false},
      {R"({})", 3, 0, 0, 0, false},
      {R"({"msg_seq_num": 4294967295, "msg_user_id": 0})", 3, 0, 0xffffffffu, 0, false},
      {R"({"msg_result": 0})", 3, 0, 0, 0, true},
      {R"({"msg_result": false})", 3, 0, 0, 0, true},
      {R"({"msg_result": null})", 3, 0, 0, 0, true},
      {R"({"msg_type": "Event", "msg_type": "Reply"})", MSGTYPE_Event, 0, 0, 0, false},  // the first counts
  };
  for (const Case& c : cases) {
    const msg_t* msg = from_json(c.text);
    ASSERT_NE(msg, nullptr) << c.text;
    EXPECT_EQ(msg_type(msg), c.type) << c.text;
    EXPECT_EQ(msg_id(msg), c.id) << c.text;
    EXPECT_EQ(msg_seq_num(msg), c.seq) << c.text;
    EXPECT_EQ(msg_user_id(msg), c.user) << c.text;
    EXPECT_EQ(msg_is_nack(msg), c.nack) << c.text;
    EXPECT_EQ(msg_src(msg), 0u);
    EXPECT_EQ(msg_dst(msg), 0u);
    EXPECT_EQ(msg_flags(msg) & MSGFLAG_Untracked, 0u);
    // Header members go to the header only and must not appear again as parameters.
    EXPECT_EQ(msgdata_next(msg_data(msg), nullptr), nullptr) << c.text;
  }
}

TEST_F(MsgJsonTest, ValuesComeBackByTheirJsonType) {
  // A message written and read back: integers as U32 or S64, Raw as its base64 Str.
  const msg_t* sent = build(TESTMSG_Test, [&] {
    buffer_t raw;
    buffer_init_reference(raw, "abc", 3);
    msgbuilder_add_f32(b_, TESTPARAM_TestF32, 1.0f);
    msgbuilder_add_s32(b_, TESTPARAM_TestS32, -5);
    msgbuilder_add_u32(b_, TESTPARAM_TestU32, 5);
    msgbuilder_add_s64(b_, TESTPARAM_TestS64, 5);
    // Above 4294967295, the largest U32, so it reads back as S64. The reader goes by the number
    // and not by the type sent: 0 to 4294967295 gives U32 and other whole numbers S64, so the S32
    // -5 returns as S64 and the S64 5 as U32.
    msgbuilder_add_u64(b_, TESTPARAM_TestU64, 5000000000u);
    msgbuilder_add_raw(b_, TESTPARAM_TestRaw, raw);
  });
  const std::string text = to_json(sent);
  // From here on sent must not be used, since from_json() reuses the builder; only the copied text
  // remains.
  const msg_t* back = from_json(text);
  ASSERT_NE(back, nullptr) << text;
  ASSERT_TRUE(msg_is_valid(back));
  const struct {
    uint16_t field;
    MsgDataType type;
  } expected[] = {
      {TESTPARAM_TestF32, MSGDATATYPE_F32}, {TESTPARAM_TestS32, MSGDATATYPE_S64}, {TESTPARAM_TestU32, MSGDATATYPE_U32},
      {TESTPARAM_TestS64, MSGDATATYPE_U32}, {TESTPARAM_TestU64, MSGDATATYPE_S64}, {TESTPARAM_TestRaw, MSGDATATYPE_Str},
  };
  // Starting from nullptr and passing the last child on walks the children in order, so the loop
  // also checks that the order survived.
  const msgdata_t* child = nullptr;
  for (const auto& e : expected) {
    child = msgdata_next(msg_data(back), child);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(msgdata_field(child), e.field);
    EXPECT_EQ(msgdata_type(child), e.type) << msg_field_name(e.field).cstr;
  }
  const msgdata_t* root = msg_data(back);
  float f = 0;
  int64_t s64 = 0;
  uint32_t u32 = 0;
  string_t s;
  EXPECT_TRUE(msgdata_find_f32(root, nullptr, TESTPARAM_TestF32, f));
  EXPECT_EQ(f, 1.0f);
  EXPECT_TRUE(msgdata_find_s64(root, nullptr, TESTPARAM_TestS32, s64));
  EXPECT_EQ(s64, -5);
  EXPECT_TRUE(msgdata_find_u32(root, nullptr, TESTPARAM_TestU32, u32));
  EXPECT_EQ(u32, 5u);
  EXPECT_TRUE(msgdata_find_s64(root, nullptr, TESTPARAM_TestU64, s64));
  EXPECT_EQ(s64, 5000000000);
  EXPECT_TRUE(msgdata_find_str(root, nullptr, TESTPARAM_TestRaw, s));
  EXPECT_EQ(str(s), "YWJj");
}

TEST_F(MsgJsonTest, StableTypesRoundTripToTheSameText) {
  // Each value already has the type its JSON form is read as: TestS64 is negative, TestU32 is not,
  // and 0.10000000149011612 is the float nearest 0.1 written as a double. The empty list becomes
  // an AStr without bytes, which is written as [] again.
  const std::string text =
      R"({"msg_type":"Event","msg_id":"Test","msg_seq_num":3,"msg_user_id":4,"msg_result":true,)"
      R"("TestBool":false,"TestU32":0,"TestS64":-1,"TestF32":0.10000000149011612,"TestStr":"\"\u0001\n",)"
      R"("TestAStr":["x","y"],"TestObject":{"var1":{"var2":[]},"var3":[1,[2,"z"],{"var4":true}]},)"
      R"("TestArray":[{"TestU32":1},{"TestU32":2}]})";
  const msg_t* msg = from_json(text);
  ASSERT_NE(msg, nullptr);
  EXPECT_TRUE(msg_is_valid(msg));
  EXPECT_EQ(to_json(msg), text);
}

TEST_F(MsgJsonTest, RootMembersThatAreNoParametersAreSkipped) {
  // Three members are dropped: msg_error and NoSuchParam are no parameters, and camerakey differs
  // in case. A skipped member is not converted, so the null inside NoSuchParam does not fail the
  // message as it would in a real parameter.
  const msg_t* msg = from_json(R"({"msg_type": "Request", "msg_error": "x", "NoSuchParam": [null],)"
                               R"( "camerakey": 1, "CameraKey": "k"})");
  ASSERT_NE(msg, nullptr);
  const msgdata_t* only = msgdata_next(msg_data(msg), nullptr);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(msgdata_field(only), MSGPARAM_CameraKey);
  EXPECT_EQ(msgdata_next(msg_data(msg), only), nullptr);
  EXPECT_TRUE(msg_is_valid(msg));
}

TEST_F(MsgJsonTest, ReadingFails) {
  const char* cases[] = {
      R"({"TestStr": null})",
      R"({"TestObject": {"msg_error": 1}})",  // nested names must be parameters
      R"({"TestObject": {"NoSuchParam": 1}})",
      R"({"TestArray": [1, null]})",
      // A header number that is there is one a reply can carry back, never
      // cut to its low 32 bits.
      R"({"msg_seq_num": 4294967297, "msg_user_id": 2})",
      R"({"msg_seq_num": 2, "msg_user_id": 2.9})",
      R"({"msg_seq_num": "7"})",
      R"({"msg_user_id": -1})",
      R"({"msg_seq_num": 18446744073709551615})",
      R"({"msg_user_id": null})",
  };
  for (const char* text : cases) EXPECT_EQ(from_json(text), nullptr) << text;
  // No document holds a NUL to carry: the parser refuses its escape.
  for (const char* text : {R"({"TestStr": "a\u0000b"})", R"({"TestAStr": ["a", "b\u0000"]})"}) {
    json_free(doc_);
    EXPECT_FALSE(json_parse(doc_, text)) << text;
  }
  // An empty document has no message.
  json_free(doc_);
  // The last from_json() left the builder locked, so it can be unlocked here without asking.
  msgbuilder_unlock(b_);
  msgbuilder_lock(b_);
  EXPECT_EQ(msg_from_json(b_, doc_), nullptr);
  EXPECT_TRUE(log_.asserts().empty());
}

// A value the builder would carry but that does not fit the type its
// parameter is declared with is found, so a reader never narrows it.
TEST_F(MsgJsonTest, ValuesThatDoNotFitTheirDeclaredTypeAreFound) {
  // Several numbers would look right if they were cut to the width of the field: 4294967297 is
  // 2^32 + 1 and 18446744073709551617 is 2^64 + 1, and both would leave 1. 1e3 is refused for a
  // whole-number field although it equals 1000, because the exponent makes it a floating-point
  // number.
  struct Case {
    std::string members;
    const char* misfit;  // "" when every member fits
    // Tells what the field takes, with its range, and not what was found, so every misfit of
    // CameraTriggerIndex has the same text.
    const char* expected;
  } cases[] = {
      {R"("CameraTriggerIndex": -2147483648, "PhotoBatchNum": 4294967295)", "", ""},
      {R"("CameraTriggerIndex": 2147483648)", "CameraTriggerIndex", "a whole number from -2147483648 to 2147483647"},
      {R"("CameraTriggerIndex": -2147483649)", "CameraTriggerIndex", "a whole number from -2147483648 to 2147483647"},
      {R"("CameraTriggerIndex": 4294967297)", "CameraTriggerIndex", "a whole number from -2147483648 to 2147483647"},
      {R"("CameraTriggerIndex": 18446744073709551617)", "CameraTriggerIndex",
       "a whole number from -2147483648 to 2147483647"},
      {R"("CameraTriggerIndex": 18446744073709551615)", "CameraTriggerIndex",
       "a whole number from -2147483648 to 2147483647"},
      {R"("CameraTriggerIndex": 2.5)", "CameraTriggerIndex", "a whole number from -2147483648 to 2147483647"},
      {R"("CameraTriggerIndex": 1e3)", "CameraTriggerIndex", "a whole number from -2147483648 to 2147483647"},
      {R"("CameraTriggerIndex": "5")", "CameraTriggerIndex", "a whole number from -2147483648 to 2147483647"},
      {R"("PhotoBatchNum": 4294967296)", "PhotoBatchNum", "a whole number from 0 to 4294967295"},
      {R"("PhotoBatchNum": -1)", "PhotoBatchNum", "a whole number from 0 to 4294967295"},
      {R"("CameraDateTimeOffset": -9223372036854775808)", "", ""},
      {R"("CameraDateTimeOffset": 9223372036854775808)", "CameraDateTimeOffset",
       "a whole number from -9223372036854775808 to 9223372036854775807"},
      {R"("InternalPinID": 18446744073709551615)", "", ""},
      {R"("InternalPinID": -1)", "InternalPinID", "a whole number from 0 to 18446744073709551615"},
      {R"("CameraDownloadRate": 3)", "", ""},
      {R"("CameraDownloadRate": 1e300)", "CameraDownloadRate", "a number"},
      {R"("CameraDownloadRate": "fast")", "CameraDownloadRate", "a number"},
      {R"("AutoConnect": 1)", "AutoConnect", "true or false"},
      {R"("CameraName": 5)", "CameraName", "a string"},
      {R"("CameraLiveviewImage": "YWJj", "CameraKeys": [])", "", ""},
      {R"("CameraKeys": "a|b|c")", "CameraKeys", "an array of strings"},
      {R"("CameraKeys": ["a", 1])", "CameraKeys", "an array of strings"},
      {R"("CameraInfo": [])", "CameraInfo", "an object"},
      {R"("CameraInfo": {"CameraTriggerIndex": 2.5})", "CameraTriggerIndex",
       "a whole number from -2147483648 to 2147483647"},
      // Parameters whose sender chooses their type, and unknown names, take
      // anything; the header numbers are U32.
      {R"("TestS32": 2.5, "TestStr": 18446744073709551617, "NoSuchParam": "x", "msg_seq_num": 9)", "", ""},
      {R"("msg_seq_num": "9")", "msg_seq_num", "a whole number from 0 to 4294967295"},
      {R"("msg_user_id": 4294967296)", "msg_user_id", "a whole number from 0 to 4294967295"},
      // null is no value of any parameter, and named where it is.
      {R"("CameraName": null)", "CameraName", "a string"},
      {R"("TestStr": null)", "TestStr", "a value other than null"},
      {R"("NoSuchParam": null)", "", ""},
      {R"("TestArray": [1, null])", "TestArray", "an array without null"},
      {R"("CameraInfo": {"CameraTriggerIndex": null})", "CameraTriggerIndex",
       "a whole number from -2147483648 to 2147483647"},
  };
  for (const Case& c : cases) {
    json_free(doc_);
    const std::string text = R"({"msg_type": "Request", "msg_id": "Shoot", )" + c.members + "}";
    ASSERT_TRUE(json_parse(doc_, text.c_str())) << text;
    // The call must set this even when nothing misfits: those rows expect the empty text, and
    // EXPECT_STREQ does not accept null in its place.
    const char* expected = nullptr;
    const jsonnode_t* misfit = msg_json_find_misfit(doc_, &expected);
    // The node found is the innermost named member: a bad field inside CameraInfo is reported by
    // its own name, a bad element of an Array by the name of the Array.
    EXPECT_EQ(misfit != nullptr ? std::string(json_name(misfit).cstr) : std::string(), c.misfit) << c.members;
    EXPECT_STREQ(expected, c.expected) << c.members;
  }
}

TEST_F(MsgJsonTest, RootArrayGivesAnEmptyArrayMessage) {
  // The elements are not looked at, not even the object with a msg_type. The result has the
  // defaults for a missing header, id 0 and type 3, and an Array root without children.
  const msg_t* msg = from_json(R"([{"msg_type": "Request"}, 1, "CameraKey"])");
  ASSERT_NE(msg, nullptr);
  EXPECT_EQ(msg_id(msg), 0);
  EXPECT_EQ(msg_type(msg), 3);
  ASSERT_NE(msg_data(msg), nullptr);
  EXPECT_EQ(msgdata_type(msg_data(msg)), MSGDATATYPE_Array);
  EXPECT_EQ(msgdata_next(msg_data(msg), nullptr), nullptr);
}

TEST_F(MsgJsonTest, BuilderConvertsJsonValues) {
  struct Case {
    const char* json;
    MsgDataType type;
    // The string "ab" takes 3 bytes with its NUL, two one-letter strings take 4, and an empty AStr
    // takes 0. An empty Object still counts 16, the size of one value header, as the message
    // validation demands of a container without children.
    uint32_t num_bytes;
  };
  const Case cases[] = {
      {R"("ab")", MSGDATATYPE_Str, 3},      {"-1", MSGDATATYPE_S64, 8},
      {"0", MSGDATATYPE_U32, 4},            {"4294967295", MSGDATATYPE_U32, 4},
      {"4294967296", MSGDATATYPE_S64, 8},   {"18446744073709551615", MSGDATATYPE_S64, 8},
      {"1.5", MSGDATATYPE_F32, 4},          {"1e2", MSGDATATYPE_F32, 4},
      {"true", MSGDATATYPE_Bool, 1},        {"false", MSGDATATYPE_Bool, 1},
      {R"(["a", "b"])", MSGDATATYPE_AStr, 4}, {"[]", MSGDATATYPE_AStr, 0},
      {R"(["a", 1])", MSGDATATYPE_Array, 0}, {"{}", MSGDATATYPE_Object, 16},
  };
  for (const Case& c : cases) {
    const msgdata_t* value = param(c.json);
    ASSERT_NE(value, nullptr) << c.json;
    EXPECT_EQ(msgdata_type(value), c.type) << c.json;
    // The size of a mixed Array is not compared; its two elements are checked below instead.
    if (c.type != MSGDATATYPE_Array) {
      EXPECT_EQ(msgdata_num_bytes(value), c.num_bytes) << c.json;
    }
  }
  int64_t s64 = 0;
  EXPECT_TRUE(msgdata_to_s64(param("18446744073709551615"), s64));
  EXPECT_EQ(s64, -1);  // the bits are kept
  // One number among the strings is enough to make this an Array of separate values instead of an
  // AStr.
  const msgdata_t* array = param(R"(["a", 1])");
  const msgdata_t* first = msgdata_next(array, nullptr);
  const msgdata_t* second = msgdata_next(array, first);
  EXPECT_EQ(msgdata_type(first), MSGDATATYPE_Str);
  EXPECT_EQ(msgdata_field(first), 0);
  EXPECT_EQ(msgdata_type(second), MSGDATATYPE_U32);
  const char* chars = nullptr;
  uint32_t count = 0;
  // This param() call rebuilds the message, so array, first and second must not be used after it.
  msgdata_astr_chars(param(R"(["a", "b"])"), &chars, &count);
  EXPECT_EQ(std::string(chars, count), std::string("a\0b\0", 4));
}

TEST_F(MsgJsonTest, NestingBeyondWhatMessagesCarryIsRefused) {
  // Containers up to the message depth limit are converted; one more is refused.
  auto nested = [](uint32_t levels) {
    // The text holds levels arrays inside the root Object: nested(2) puts [1, [1, 2]] under
    // TestArray. The numbers keep each list a true Array; an empty or all-string list would become
    // an AStr, which is no container.
    std::string text = R"({"msg_type": "Event", "TestArray": )";
    for (uint32_t i = 0; i < levels; ++i) text += "[1, ";
    text += "2";
    for (uint32_t i = 0; i < levels; ++i) text += "]";
    return text + "}";
  };
  // With the root Object, MSG_MAX_DEPTH - 1 arrays make exactly MSG_MAX_DEPTH containers, the most
  // the deep validation accepts. The reader has to stop at the same limit, or it would return
  // messages that msg_is_valid refuses.
  const msg_t* msg = from_json(nested(MSG_MAX_DEPTH - 1));
  ASSERT_NE(msg, nullptr);
  EXPECT_TRUE(msg_is_valid(msg));
  EXPECT_EQ(from_json(nested(MSG_MAX_DEPTH)), nullptr);
}

}  // namespace

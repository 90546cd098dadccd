// Validation of messages: one failing case per rule (the format's own rules and
// the hardening rules that keep every reader inside the message), the rule
// texts, the line-per-level logging, and casting of received bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// A message copied into 8-aligned storage that the cases patch.
struct Bytes {
  // The uint64_t elements give the alignment that the casts in msg() and at() rely on. The vector
  // owns the bytes, so a pointer taken from data(), msg() or at() belongs to this one object, and
  // a copy of Bytes has its own.
  std::vector<uint64_t> words;
  uint32_t size = 0;
  uint8_t* data() { return reinterpret_cast<uint8_t*>(words.data()); }
  msg_t* msg() { return reinterpret_cast<msg_t*>(words.data()); }
  // The offset counts from the start of the message, as the @ numbers below do, not from the
  // parent value. Nothing checks it against the storage.
  msgdata_t* at(uint32_t offset) { return reinterpret_cast<msgdata_t*>(data() + offset); }
};

// Rounds up to whole words: 137 bytes need (137 + 7) / 8 = 18 words, or 144 bytes. Everything
// behind the message, extra included, stays zero.
Bytes copy_of(const msg_t* msg, uint32_t extra = 0) {
  Bytes b;
  b.size = msg->num_bytes;
  b.words.assign((msg->num_bytes + extra + 7) / 8, 0);
  memcpy(b.data(), msg, msg->num_bytes);
  return b;
}

// Each test gets its own builder. flat() and nested() return valid base messages with known
// offsets, so that a case can break one field by address and name the rule that must catch it.
class MsgValidateTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    msgbuilder_init(builder_);
  }
  void TearDown() override {
    msgbuilder_free(builder_);
    ContextFixture::TearDown();
  }

  // Flat: root Object @64 { U32 1000 @80 (value @96), Str 1001 "abc" @100 (@116) }, 120 bytes.
  Bytes flat() {
    msgbuilder_lock(builder_);
    msgbuilder_begin(builder_, GRIDMSG_Shoot, MSGDATATYPE_Object);
    msgbuilder_add_u32(builder_, 1000, 5);
    msgbuilder_add_str(builder_, 1001, "abc"_str);
    msg_t* msg = nullptr;
    msgbuilder_end(builder_, &msg);
    // The copy is taken while the builder is still locked; after the unlock the test works on its
    // own bytes and the builder is free for the next message.
    Bytes b = copy_of(msg);
    msgbuilder_unlock(builder_);
    // 64 header + 16 root header + 16 + 4 for the U32 + 16 + 4 for the Str, whose value counts its
    // NUL. The patches use fixed offsets, so a change of layout must show here first.
    EXPECT_EQ(b.size, 120u);
    return b;
  }

  // Nested: root @64 { Object 1003 @80 { U32 1000 @96 (@112) }, Raw 1044 @116 (5 bytes @132) }, 137 bytes.
  Bytes nested() {
    msgbuilder_lock(builder_);
    msgbuilder_begin(builder_, GRIDMSG_Shoot, MSGDATATYPE_Object);
    msgbuilder_begin(builder_, 1003, MSGDATATYPE_Object);
    msgbuilder_add_u32(builder_, 1000, 5);
    msgbuilder_end(builder_, nullptr);
    buffer_t raw;
    buffer_init_reference(raw, "12345", 5);
    msgbuilder_add_raw(builder_, 1044, raw);
    msg_t* msg = nullptr;
    msgbuilder_end(builder_, &msg);
    Bytes b = copy_of(msg);
    msgbuilder_unlock(builder_);
    EXPECT_EQ(b.size, 137u);
    // Offsets are relative to the value's own header: 80 + 36 = 116 is the sibling, and the 20
    // bytes are the child's header and value, 16 + 4, from 96 to 116.
    EXPECT_EQ(b.at(80)->next_offset, 36u);
    EXPECT_EQ(b.at(80)->num_bytes, 20u);
    EXPECT_EQ(b.at(116)->base_offset, 16u);
    return b;
  }

  msgbuilder_t builder_;
};

// One row of the rule table: patch changes a fresh copy of the base message that nested selects,
// and rule is the exact text the validator must report.
struct RuleCase {
  const char* name;
  bool nested;
  std::function<void(Bytes&)> patch;
  const char* rule;  // the reason: the first (innermost) failed rule
  bool deep_only;    // passes the shallow validation
};

TEST_F(MsgValidateTest, EveryRuleHasAFailingCase) {
  // The rows depend on the order of the rules, since only the first failure is reported.
  // Reordering checks in the validator can change an expected text even though the message is
  // still refused.
  const RuleCase cases[] = {
      // Header rules (shallow).
      {"marker", false, [](Bytes& b) { b.msg()->marker = 0x12345678; }, "obj->marker == MSG_MARKER", false},
      {"type 3", false, [](Bytes& b) { b.msg()->msg_type = 3; }, "MsgType_is_valid(mt)", false},
      {"data_offset 1..63", false, [](Bytes& b) { b.msg()->data_offset = 32; },
       "obj->data_offset == 0 || obj->data_offset >= sizeof(msg_t)", false},
      {"no root but 65 bytes", false,
       [](Bytes& b) {
         // data_offset 0 stands for no root, and then the message is the header alone, exactly 64
         // bytes; 65 is one too many.
         b.msg()->data_offset = 0;
         b.msg()->num_bytes = 65;
       },
       "obj->num_bytes == sizeof(msg_t)", false},
      {"too short for a root", false, [](Bytes& b) { b.msg()->num_bytes = 72; },
       "obj->num_bytes >= sizeof(msg_t) + sizeof(msgdata_t)", false},
      {"root misaligned", false, [](Bytes& b) { b.msg()->data_offset = 66; }, "(obj->data_offset & 3) == 0", false},
      {"root header outside", false, [](Bytes& b) { b.msg()->data_offset = 112; },
       "obj->data_offset + sizeof(msgdata_t) <= obj->num_bytes", false},
      {"extent mismatch", false, [](Bytes& b) { b.at(64)->num_bytes = 41; },
       "obj->num_bytes == obj->data_offset + data->base_offset + data->num_bytes", false},
      {"extent equal only in 32 bits", false,
       [](Bytes& b) {
         // The end must be summed in more than 32 bits. With a 32-bit sum the root would seem to
         // fit exactly although its value lies far outside the message.
         b.at(64)->base_offset = 0xfffffff0u;  // 64 + base + 72 wraps to 120
         b.at(64)->num_bytes = 72;
       },
       "obj->num_bytes == obj->data_offset + data->base_offset + data->num_bytes", false},
      {"root not a container", false, [](Bytes& b) { b.at(64)->datatype = MSGDATATYPE_Raw; },
       "data->datatype == MSGDATATYPE_Object || data->datatype == MSGDATATYPE_Array", false},
      {"root with a sibling", false, [](Bytes& b) { b.at(64)->next_offset = 16; }, "data->next_offset == 0", false},
      // Value rules (deep).
      {"datatype 11", false, [](Bytes& b) { b.at(80)->datatype = 11; }, "MsgDataType_is_valid(dt)", true},
      {"Bool of 0 bytes", false,
       [](Bytes& b) {
         b.at(80)->datatype = MSGDATATYPE_Bool;
         b.at(80)->num_bytes = 0;
       },
       "obj->num_bytes >= min_size", true},
      {"S32 of 8 bytes", false,
       [](Bytes& b) {
         b.at(80)->datatype = MSGDATATYPE_S32;
         // The value would now run from 96 to 104, into the Str at 100. The size limit of the type
         // is reported before the overlap with the sibling at next_offset 20.
         b.at(80)->num_bytes = 8;
       },
       "obj->num_bytes <= max_size", true},
      {"Str of 100,000,000 bytes", false, [](Bytes& b) { b.at(100)->num_bytes = 100000000; },
       "obj->num_bytes <= max_size", true},
      {"base_offset inside the header", false, [](Bytes& b) { b.at(80)->base_offset = 8; },
       "obj->base_offset == 0 || obj->base_offset >= sizeof(msgdata_t)", true},
      {"offset without bytes", false,
       [](Bytes& b) {
         // Raw has no minimum size, so zero bytes get past the size rules and reach the one that
         // forbids a base_offset (16 here) with nothing behind it.
         b.at(100)->datatype = MSGDATATYPE_Raw;
         b.at(100)->num_bytes = 0;
       },
       "obj->num_bytes > 0", true},
      {"next_offset inside the header", false, [](Bytes& b) { b.at(80)->next_offset = 8; },
       "obj->next_offset >= sizeof(msgdata_t)", true},
      {"next_offset inside the value", false, [](Bytes& b) { b.at(80)->next_offset = 16; },
       "obj->next_offset >= obj->base_offset + obj->num_bytes", true},
      {"Str with an inner NUL", false, [](Bytes& b) { memcpy(b.data() + 116, "ab\0\0", 4); },
       "cstr[length] == 0 && length == strlen(cstr)", true},
      {"Str without its NUL", false, [](Bytes& b) { memcpy(b.data() + 116, "abcd", 4); },
       "cstr[length] == 0 && length == strlen(cstr)", true},
      {"sibling beyond the parent", false, [](Bytes& b) { b.at(80)->next_offset = 44; },
       "next->next_offset <= obj->base_offset + obj->num_bytes - sizeof(msgdata_t)", true},
      {"sibling header across the end", false, [](Bytes& b) { b.at(80)->next_offset = 40; },
       "ptr + sizeof(msgdata_t) <= end", true},
      // Hardening rules: nothing may lead a reader outside the message.
      {"empty container of 20 bytes", true,
       [](Bytes& b) { b.at(80)->base_offset = 0; }, "obj->base_offset != 0 || obj->num_bytes == sizeof(msgdata_t)",
       true},
      {"value bytes without an offset", false, [](Bytes& b) { b.at(80)->base_offset = 0; },
       "obj->base_offset != 0 || obj->num_bytes == 0", true},
      {"next_offset not a multiple of 4", false, [](Bytes& b) { b.at(80)->next_offset = 22; },
       "(obj->next_offset & 3) == 0", true},
      {"last value past the message end", true, [](Bytes& b) { b.at(116)->num_bytes = 6; },
       "obj->base_offset + obj->num_bytes <= room", true},
      {"last value past its parent", true, [](Bytes& b) { b.at(96)->base_offset = 20; },
       "obj->base_offset + obj->num_bytes <= room", true},
      {"first child outside a short container", true, [](Bytes& b) { b.at(80)->num_bytes = 8; },
       "obj->num_bytes >= sizeof(msgdata_t)", true},
      {"first child misaligned", true,
       [](Bytes& b) {
         // The two numbers change together: 18 + 18 = 36 still ends at the sibling, and 18 bytes
         // have room for a child header. Only the alignment of the child, at 80 + 18 = 98, is
         // wrong.
         b.at(80)->base_offset = 18;
         b.at(80)->num_bytes = 18;
       },
       "(obj->base_offset & 3) == 0", true},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes b = c.nested ? nested() : flat();
    // Without this check a fault in the base message could pass for the effect of the patch.
    ASSERT_EQ(msg_validate_reason(b.msg(), true), nullptr) << "the base message is valid";
    c.patch(b);
    const char* reason = msg_validate_reason(b.msg(), true);
    ASSERT_NE(reason, nullptr);
    EXPECT_STREQ(reason, c.rule);
    EXPECT_FALSE(msg_validate(b.msg(), true, false));
    // The shallow validation does not walk into the values, so it must refuse the header rows and
    // accept the value rows.
    EXPECT_EQ(msg_validate(b.msg(), false, false), c.deep_only);
    // The storage size is passed, 120 or 144 bytes, so the cast has all the bytes of the base
    // message and fails because of the rule, not because of a short buffer.
    EXPECT_EQ(msg_cast_deep(b.data(), b.words.size() * 8, false), nullptr);
  }
}

TEST_F(MsgValidateTest, NullMessage) {
  EXPECT_STREQ(msg_validate_reason(nullptr, false), "obj != nullptr");
  ob_test::LogCapture log;
  EXPECT_FALSE(msgdata_validate(nullptr, 0));
  EXPECT_TRUE(log.has("failed msgdata validation: obj != nullptr"));
}

TEST_F(MsgValidateTest, OneLinePerLevelForABadNestedValue) {
  Bytes b = nested();
  b.at(96)->datatype = 11;  // the U32 inside Object 1003
  ob_test::LogCapture log;
  EXPECT_FALSE(msg_is_valid(b.msg()));
  // Innermost first: the U32 at depth 2 fails its datatype, Object 1003 at depth 1 and the root at
  // depth 0 each report their failed child, and the message reports its root.
  const std::vector<std::string> expected = {
      "failed msgdata validation: MsgDataType_is_valid(dt)",
      "failed msgdata validation: msgdata_validate(next, depth + 1)",
      "failed msgdata validation: msgdata_validate(next, depth + 1)",
      "failed msgdata validation: msgdata_validate(data, 0)",
  };
  EXPECT_EQ(log.messages(), expected);
  log.clear();
  EXPECT_FALSE(msg_validate(b.msg(), true, false));
  EXPECT_TRUE(log.messages().empty()) << "quiet without log";
}

TEST_F(MsgValidateTest, ValidShapes) {
  // The bare header.
  Bytes bare;
  bare.words.assign(8, 0);
  bare.size = 64;
  msg_init(bare.msg());
  bare.msg()->num_bytes = 64;
  EXPECT_TRUE(msg_is_valid(bare.msg()));
  EXPECT_EQ(msg_data(bare.msg()), nullptr);

  // Only the low byte of msg_type counts (0x301: a Reply; 0x103 has the low
  // byte 3 and is invalid).
  Bytes b = flat();
  b.msg()->msg_type = 0x103;
  EXPECT_STREQ(msg_validate_reason(b.msg(), false), "MsgType_is_valid(mt)");
  b.msg()->msg_type = 0x301;
  EXPECT_TRUE(msg_is_valid(b.msg()));
  EXPECT_EQ(msg_type(b.msg()), MSGTYPE_Reply);

  // A Str of one byte is the empty text whatever the byte.
  b = flat();
  // Three lengths have to shrink together or the extent rule fails: the Str has 1 byte, the root
  // 20 + 16 + 1 = 37, and the message 64 + 16 + 37 = 117.
  b.at(100)->num_bytes = 1;
  b.msg()->num_bytes = 117;
  b.at(64)->num_bytes = 37;
  b.data()[116] = 'x';
  ASSERT_TRUE(msg_is_valid(b.msg()));
  string_t text;
  string_init(text);
  msgdata_str(b.at(100), text);
  EXPECT_EQ(string_length(text), 0u);
  string_free(text);
}

TEST_F(MsgValidateTest, NestingIsBoundedByMaxDepth) {
  // levels counts the root, so both loops start at 1. Only the last end, which closes the root,
  // hands out the message.
  auto build = [&](uint32_t levels) {
    msgbuilder_lock(builder_);
    msgbuilder_begin(builder_, GRIDMSG_Shoot, MSGDATATYPE_Object);
    for (uint32_t i = 1; i < levels; ++i) msgbuilder_begin(builder_, 1000, MSGDATATYPE_Object);
    // The U32 lies at depth levels, one below the innermost container. The message with
    // MSG_MAX_DEPTH levels still passes, so the limit binds containers and not the plain values in
    // them.
    msgbuilder_add_u32(builder_, 1001, 1);
    for (uint32_t i = 1; i < levels; ++i) msgbuilder_end(builder_, nullptr);
    msg_t* msg = nullptr;
    msgbuilder_end(builder_, &msg);
    Bytes b = copy_of(msg);
    msgbuilder_unlock(builder_);
    return b;
  };
  // levels containers: the root at depth 0, the innermost at levels - 1.
  Bytes ok = build(MSG_MAX_DEPTH);
  EXPECT_TRUE(msg_validate(ok.msg(), true, false));
  Bytes deep = build(MSG_MAX_DEPTH + 1);
  EXPECT_STREQ(msg_validate_reason(deep.msg(), true), "depth < MSG_MAX_DEPTH");
  EXPECT_TRUE(msg_validate(deep.msg(), false, false)) << "the shallow validation does not walk";
}

TEST_F(MsgValidateTest, CastingReceivedBytes) {
  Bytes b = flat();
  EXPECT_EQ(msg_cast(b.data(), 120), b.msg());
  // The byte count may be larger than the message: num_bytes in the header decides where the
  // message ends.
  EXPECT_EQ(msg_cast_const(b.data(), 200), b.msg());
  EXPECT_EQ(msg_cast(b.data(), 119), nullptr) << "fewer bytes than num_bytes";
  EXPECT_EQ(msg_cast(b.data(), 63), nullptr);
  EXPECT_EQ(msg_cast(nullptr, 120), nullptr);
  EXPECT_TRUE(msg_check(b.msg(), 120));
  EXPECT_FALSE(msg_check(b.msg(), 100));

  // A message that does not start on a multiple of 4 is not read in place.
  std::vector<uint64_t> storage(20, 0);
  // The vector starts on a multiple of 4, so 2 bytes further does not. The 20 words are 160 bytes,
  // enough for 2 + 120.
  uint8_t* odd = reinterpret_cast<uint8_t*>(storage.data()) + 2;
  memcpy(odd, b.data(), 120);
  EXPECT_EQ(msg_cast_const(odd, 120), nullptr);

  // Shallow casting passes a bad value; the deep cast for outside bytes does not.
  b.at(80)->datatype = 11;
  EXPECT_NE(msg_cast_const(b.data(), 120), nullptr);
  ob_test::LogCapture log;
  EXPECT_EQ(msg_cast_deep(b.data(), 120, true), nullptr);
  EXPECT_TRUE(log.has("failed msgdata validation: MsgDataType_is_valid(dt)"));
  // A header failure is named too.
  b = flat();
  b.msg()->msg_type = 7;
  log.clear();
  EXPECT_EQ(msg_cast_deep(b.data(), 120, true), nullptr);
  EXPECT_TRUE(log.has("failed msgdata validation: MsgType_is_valid(mt)"));
}

// Bytes from another computer carry texts that become names, file names and
// parts of replies: the deep cast refuses a Str or AStr that is not UTF-8,
// while messages between this process's threads are not held to it.
TEST_F(MsgValidateTest, TheCastOfOutsideBytesRefusesTextThatIsNotUtf8) {
  Bytes b = flat();
  // Offset 117 is the middle character of the Str at 116. The byte 0xFF occurs nowhere in UTF-8,
  // while the NUL and the length stay right, so the ordinary message rules still hold.
  b.data()[117] = 0xFF;  // "a\xFFc"
  EXPECT_NE(msg_cast_const(b.data(), 120), nullptr);
  EXPECT_TRUE(msg_validate(b.msg(), true, false));
  ob_test::LogCapture log;
  EXPECT_EQ(msg_cast_deep(b.data(), 120, true), nullptr);
  EXPECT_TRUE(log.has("failed msgdata validation: utf8_is_valid(cstr, length)"));
  EXPECT_EQ(msg_validate_reason(b.msg(), true), nullptr);
  EXPECT_STREQ(msg_validate_outside_reason(b.msg()), "utf8_is_valid(cstr, length)");

  const struct {
    const char* what;
    // The length 6 is given because the literals hold NULs; without it the string would end at the
    // first one. In the third row 0xE2 opens a three-byte sequence, but the NUL comes after only
    // one continuation byte, so each string must be complete by itself.
    std::string chars;
    bool valid;
  } cases[] = {
      {"two valid strings", std::string("ab\0\xC3\xA9\0", 6), true},
      {"an overlong slash in the second", std::string("ab\0\xC0\xAF\0", 6), false},
      {"a sequence cut by the NUL between two", std::string("a\xE2\x82\0b\0", 6), false},
  };
  for (const auto& c : cases) {
    msgbuilder_lock(builder_);
    msgbuilder_begin(builder_, GRIDMSG_Shoot, MSGDATATYPE_Object);
    msgbuilder_add_astr_chars(builder_, 1001, c.chars.data(), static_cast<uint32_t>(c.chars.size()));
    msg_t* msg = nullptr;
    msgbuilder_end(builder_, &msg);
    Bytes astr = copy_of(msg);
    msgbuilder_unlock(builder_);
    EXPECT_EQ(msg_cast_deep(astr.data(), astr.size, false) != nullptr, c.valid) << c.what;
    EXPECT_EQ(msg_validate_outside_reason(reinterpret_cast<const msg_t*>(astr.data())) == nullptr, c.valid) << c.what;
  }
}

}  // namespace

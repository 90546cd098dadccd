// The message builder: layout of values and nodes, growth, the saved state of
// open nodes, unlock, copies of messages and the failure paths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ob/core/core_memory.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Drives a builder through lock, begin, add, end and unlock, then inspects the finished message
// with raw offsets and the msgdata readers. The message lies inside the builder's buffer, so its
// contents are checked before msgbuilder_unlock, which makes it stop validating, and are saved
// elsewhere where the buffer is about to move. Failed asserts are looked up in the captured log
// and do not stop a test. Offsets count from the message header: 64 is the root node, 80 its first
// child.
const msgdata_t* at(const msg_t* msg, uint32_t offset) {
  return reinterpret_cast<const msgdata_t*>(reinterpret_cast<const uint8_t*>(msg) + offset);
}

class MsgBuilderTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    // The context comes up before the builder and goes down after it, so the buffer is released
    // while the context still exists.
    ContextFixture::SetUp();
    msgbuilder_init(b_);
  }
  void TearDown() override {
    msgbuilder_free(b_);
    ContextFixture::TearDown();
  }
  msgbuilder_t b_;
  ob_test::LogCapture log_;
};

// With no values the message is 64 header bytes plus the 16-byte root node. The root has nothing
// to point at, so base_offset is 0 and its extent is its own header.
TEST_F(MsgBuilderTest, EmptyRootIs80Bytes) {
  msgbuilder_lock(b_);
  ASSERT_TRUE(msgbuilder_begin(b_, 2000, MSGDATATYPE_Object));
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(b_, &msg));
  ASSERT_NE(msg, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(msg) % 16, 0u);
  EXPECT_EQ(msg->marker, MSG_MARKER);
  EXPECT_EQ(msg_num_bytes(msg), 80u);
  EXPECT_EQ(msg->data_offset, 64u);
  EXPECT_EQ(msg_id(msg), 2000);
  EXPECT_EQ(msg_type(msg), MSGTYPE_Request);
  EXPECT_EQ(msg_data(msg)->base_offset, 0u);
  EXPECT_EQ(msg_data(msg)->num_bytes, 16u);
  EXPECT_EQ(msg_data(msg)->field, 0);
  EXPECT_TRUE(msg_is_valid(msg));
  EXPECT_EQ(msgdata_next(msg_data(msg), nullptr), nullptr);
  msgbuilder_unlock(b_);
  EXPECT_TRUE(log_.asserts().empty());
}

// Headers start on 4-byte boundaries, values on their own alignment, and both offsets count from
// the node's own header. The Str value ends at 98, so the next header goes to 100; that header
// ends at 116, and the S64 value moves on to 120.
TEST_F(MsgBuilderTest, ValuesAreAlignedAfterTheirHeaders) {
  msgbuilder_lock(b_);
  ASSERT_TRUE(msgbuilder_begin(b_, 2000, MSGDATATYPE_Object));
  ASSERT_TRUE(msgbuilder_add_str(b_, 1001, "ab"_str));
  ASSERT_TRUE(msgbuilder_add_s64(b_, 1024, -5));
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(b_, &msg));
  const msgdata_t* str = at(msg, 80);
  EXPECT_EQ(str->datatype, MSGDATATYPE_Str);
  EXPECT_EQ(str->num_bytes, 3u);
  EXPECT_EQ(str->base_offset, 16u);  // bytes 96..98
  EXPECT_EQ(str->next_offset, 20u);  // S64 header at 100 (one byte skipped)
  const msgdata_t* s64 = at(msg, 100);
  EXPECT_EQ(s64->datatype, MSGDATATYPE_S64);
  EXPECT_EQ(s64->base_offset, 20u);  // value at 120 (four bytes skipped)
  EXPECT_EQ(msgdata_s64(s64), -5);
  EXPECT_EQ(msg->num_bytes, 128u);
  EXPECT_EQ(msg_data(msg)->base_offset, 16u);
  // The extent runs from the first child to the end of the last value: 128 - (64 + 16) = 48.
  EXPECT_EQ(msg_data(msg)->num_bytes, 48u);
  EXPECT_TRUE(msg_is_valid(msg));
  msgbuilder_unlock(b_);
}

TEST_F(MsgBuilderTest, NestedNodesKeepTheirParentsState) {
  msgbuilder_lock(b_);
  ASSERT_TRUE(msgbuilder_begin(b_, GRIDMSG_CameraUpdated, MSGDATATYPE_Object));
  ASSERT_TRUE(msgbuilder_add_u32(b_, 1008, 1));
  ASSERT_TRUE(msgbuilder_begin(b_, MSGPARAM_CameraInfo, MSGDATATYPE_Object));  // empty
  // No message exists until the root closes, so a nested end takes nullptr. The parent is then
  // open again, and the next value becomes a sibling of the closed node.
  ASSERT_TRUE(msgbuilder_end(b_, nullptr));
  ASSERT_TRUE(msgbuilder_begin(b_, MSGPARAM_CameraInfo, MSGDATATYPE_Array));
  ASSERT_TRUE(msgbuilder_begin(b_, 0, MSGDATATYPE_Object));
  ASSERT_TRUE(msgbuilder_add_cstr(b_, MSGPARAM_CameraKey, "Canon|EOS|1"));
  ASSERT_TRUE(msgbuilder_add_bool(b_, MSGPARAM_CameraIsFocused, true));
  ASSERT_TRUE(msgbuilder_end(b_, nullptr));
  ASSERT_TRUE(msgbuilder_add_s32(b_, 0, -7));
  ASSERT_TRUE(msgbuilder_end(b_, nullptr));
  ASSERT_TRUE(msgbuilder_add_cstr(b_, MSGPARAM_CameraName, ""));
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(b_, &msg));
  ASSERT_TRUE(msg_is_valid(msg));

  const msgdata_t* root = msg_data(msg);
  const msgdata_t* u32 = msgdata_next(root, nullptr);
  const msgdata_t* empty = msgdata_next(root, u32);
  EXPECT_EQ(empty->datatype, MSGDATATYPE_Object);
  EXPECT_EQ(empty->base_offset, 0u);
  EXPECT_EQ(empty->num_bytes, 16u);
  EXPECT_EQ(empty->next_offset, 16u) << "the next sibling follows the bare header";
  const msgdata_t* array = msgdata_next(root, empty);
  EXPECT_EQ(array->datatype, MSGDATATYPE_Array);
  const msgdata_t* element = msgdata_next(array, nullptr);
  EXPECT_EQ(element->field, 0);
  string_t key;
  string_init(key);
  EXPECT_TRUE(msgdata_find_str(element, nullptr, MSGPARAM_CameraKey, key));
  EXPECT_STREQ(key.cstr, "Canon|EOS|1");
  const msgdata_t* s32 = msgdata_next(array, element);
  EXPECT_EQ(msgdata_s32(s32), -7);
  EXPECT_EQ(msgdata_next(array, s32), nullptr);
  // The array's extent ends with its last descendant.
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(array) + array->base_offset + array->num_bytes,
            reinterpret_cast<const uint8_t*>(s32) + s32->base_offset + s32->num_bytes);
  const msgdata_t* name = msgdata_next(root, array);
  EXPECT_EQ(name->num_bytes, 1u) << "the empty text is its NUL";
  EXPECT_EQ(msgdata_next(root, name), nullptr);
  msgbuilder_unlock(b_);
  EXPECT_TRUE(log_.asserts().empty());
}

// Twenty texts of 5001 bytes with their NUL make a message of about 100 KB. The second round
// builds the same message within the capacity left by the first, so neither the buffer address nor
// the allocation sequence may change.
TEST_F(MsgBuilderTest, GrowsAndKeepsItsBufferAcrossMessages) {
  std::string big(5000, 'x');
  msgbuilder_lock(b_);
  ASSERT_TRUE(msgbuilder_begin(b_, 2000, MSGDATATYPE_Object));
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(msgbuilder_add_cstr(b_, uint16_t(1000 + i), big.c_str()));
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(b_, &msg));
  ASSERT_TRUE(msg_is_valid(msg));
  EXPECT_GT(b_.capacity, msg->num_bytes);
  msgbuilder_unlock(b_);

  const uint8_t* buffer = b_.buffer;
  const uint32_t allocations = memory_stats().sequence;
  msgbuilder_lock(b_);
  ASSERT_TRUE(msgbuilder_begin(b_, 2000, MSGDATATYPE_Object));
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(msgbuilder_add_cstr(b_, uint16_t(1000 + i), big.c_str()));
  ASSERT_TRUE(msgbuilder_end(b_, &msg));
  EXPECT_EQ(b_.buffer, buffer);
  EXPECT_EQ(memory_stats().sequence, allocations) << "a reused builder does not allocate";
  msgbuilder_unlock(b_);
}

TEST_F(MsgBuilderTest, UnlockedMessageNoLongerValidates) {
  msgbuilder_lock(b_);
  msgbuilder_begin(b_, 2000, MSGDATATYPE_Object);
  msgbuilder_add_u32(b_, 1000, 1);
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(b_, &msg));
  msgbuilder_unlock(b_);
  // The old pointer can still be read because unlock keeps the buffer; it is the marker that no
  // longer matches. The reason is the text of the failed condition, so rewording that check
  // changes this expectation.
  EXPECT_STREQ(msg_validate_reason(msg, true), "obj->marker == MSG_MARKER");
}

TEST_F(MsgBuilderTest, MisuseAssertsAndFails) {
  // Starts non-null so that the check below proves that a failing end writes nullptr to its
  // output.
  msg_t* msg = reinterpret_cast<msg_t*>(1);
  EXPECT_FALSE(msgbuilder_end(b_, &msg)) << "nothing open, no buffer";
  EXPECT_EQ(msg, nullptr);
  msgbuilder_lock(b_);
  // The second lock logs an assert but leaves the builder usable. Locking is a flag, not a count,
  // so one unlock at the end clears it.
  msgbuilder_lock(b_);
  EXPECT_TRUE(log_.has_assert("obj.is_locked == false"));
  EXPECT_FALSE(msgbuilder_add_u32(b_, 1000, 1)) << "no open node";
  ASSERT_TRUE(msgbuilder_begin(b_, 2000, MSGDATATYPE_Object));
  // Closing the root without an output pointer logs an assert and still succeeds: the node is
  // closed, and the next end finds depth 0.
  EXPECT_TRUE(msgbuilder_end(b_, nullptr));
  EXPECT_TRUE(log_.has_assert("msg != nullptr"));
  EXPECT_FALSE(msgbuilder_end(b_, &msg)) << "depth 0";
  EXPECT_TRUE(log_.has_assert("obj.depth > 0"));
  msgbuilder_unlock(b_);
  msgbuilder_unlock(b_);
  EXPECT_TRUE(log_.has_assert("obj.is_locked"));
}

TEST_F(MsgBuilderTest, RefusesValuesLargerThanAMessageMayHold) {
  msgbuilder_lock(b_);
  ASSERT_TRUE(msgbuilder_begin(b_, 2000, MSGDATATYPE_Object));
  // A refused value must leave no partial header behind: the used size stays the same and the open
  // root still closes into a valid message.
  const uint32_t used = b_.num_bytes;
  // One byte over the limit with no source behind it, so the call has to refuse on the size alone.
  EXPECT_FALSE(msgbuilder_add(b_, 1044, MSGDATATYPE_Raw, MSG_MAX_VALUE_BYTES + 1, 1, nullptr));
  EXPECT_EQ(b_.num_bytes, used);
  EXPECT_EQ(log_.count_containing("too large"), 1u);
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(b_, &msg));
  EXPECT_TRUE(msg_is_valid(msg));
  msgbuilder_unlock(b_);
}

TEST_F(MsgBuilderTest, CopiesAMessageToChangeItsHeader) {
  msgbuilder_t other;
  msgbuilder_init(other);
  msgbuilder_lock(other);
  msgbuilder_begin(other, APIMSG_SetConfig, MSGDATATYPE_Object);
  msgbuilder_add_cstr(other, APIPARAM_ConfigKey, "ob.resource_cache");
  msg_t* reply = nullptr;
  ASSERT_TRUE(msgbuilder_end(other, &reply));
  reply->seq_num = 9;

  // Both builders stay locked until the comparisons are done, because unlocking either would
  // invalidate the message in its buffer. The copy needs no open node in b_.
  msgbuilder_lock(b_);
  msg_t* copy = nullptr;
  EXPECT_FALSE(msgbuilder_add_msg(b_, nullptr, &copy));
  ASSERT_TRUE(msgbuilder_add_msg(b_, reply, &copy));
  ASSERT_NE(copy, reply);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(copy) % 4, 0u);
  EXPECT_EQ(memcmp(copy, reply, reply->num_bytes), 0);
  copy->seq_num = 1;
  EXPECT_EQ(reply->seq_num, 9u);
  EXPECT_TRUE(msg_is_valid(copy));
  msgbuilder_unlock(b_);
  msgbuilder_unlock(other);
  msgbuilder_free(other);
}

TEST_F(MsgBuilderTest, CopiesFromItsOwnBufferWhileGrowing) {
  // The source lies in the builder's own buffer, and the copy does not fit the
  // capacity: the buffer moves while the source is being read.
  struct Case {
    const char* name;
    bool whole_message;  // add_msg of the message, else add_str of one of its values
  };
  const Case cases[] = {{"message", true}, {"value", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the buffer so that each case starts from a small capacity; otherwise the second case
    // would inherit the grown buffer and nothing would move.
    msgbuilder_free(b_);
    msgbuilder_lock(b_);
    ASSERT_TRUE(msgbuilder_begin(b_, 2000, MSGDATATYPE_Object));
    ASSERT_TRUE(msgbuilder_add_cstr(b_, 1001, std::string(600, 'y').c_str()));
    msg_t* msg = nullptr;
    ASSERT_TRUE(msgbuilder_end(b_, &msg));
    // Once the buffer moves, msg points into the old storage, so the expected bytes are kept
    // outside the builder.
    const std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(msg), reinterpret_cast<uint8_t*>(msg) + msg->num_bytes);
    const uint8_t* old_buffer = b_.buffer;
    // The text takes 601 bytes after 96 bytes of headers, so the message has at least 697 bytes
    // and two of them need 1394 or more. If both fitted, the case would not exercise the move.
    ASSERT_LT(b_.capacity, 2 * msg->num_bytes) << "the copy must make the buffer grow";
    if (c.whole_message) {
      msg_t* copy = nullptr;
      ASSERT_TRUE(msgbuilder_add_msg(b_, msg, &copy));
      EXPECT_NE(b_.buffer, old_buffer);
      ASSERT_EQ(copy->num_bytes, before.size());
      EXPECT_EQ(memcmp(copy, before.data(), before.size()), 0);
      EXPECT_TRUE(msg_is_valid(copy));
    } else {
      string_t text;
      ASSERT_TRUE(msgdata_find_str(msg_data(msg), nullptr, 1001, text));
      // Opened without an unlock, so this message is appended behind the first one, where text
      // still points.
      ASSERT_TRUE(msgbuilder_begin(b_, 2001, MSGDATATYPE_Object));
      ASSERT_TRUE(msgbuilder_add_str(b_, 1001, text));
      msg_t* second = nullptr;
      ASSERT_TRUE(msgbuilder_end(b_, &second));
      EXPECT_NE(b_.buffer, old_buffer);
      EXPECT_EQ(memcmp(b_.buffer, before.data(), before.size()), 0) << "the first message moved intact";
      string_t got;
      ASSERT_TRUE(msgdata_find_str(msg_data(second), nullptr, 1001, got));
      EXPECT_EQ(std::string(got.cstr, got.length), std::string(600, 'y'));
    }
    msgbuilder_unlock(b_);
  }
  EXPECT_TRUE(log_.asserts().empty());
}

TEST_F(MsgBuilderTest, SkippedBytesAreZeroWhateverTheBufferHeld) {
  // Every kind of gap: header padding bytes, bytes skipped to align a header
  // after a Bool or a Str, and to align 8-byte values; nested Object and Array.
  auto build = [](msgbuilder_t& b) {
    msgbuilder_lock(b);
    EXPECT_TRUE(msgbuilder_begin(b, 2000, MSGDATATYPE_Object));
    msgbuilder_add_bool(b, 1000, true);
    // The Bool value sits at 96, so this header goes to 100 after three skipped bytes, and the
    // 8-byte value moves from 116 to 120, skipping four more.
    msgbuilder_add_s64(b, 1001, -2);
    msgbuilder_add_cstr(b, 1002, "ab");
    msgbuilder_begin(b, 1003, MSGDATATYPE_Object);
    msgbuilder_add_u32(b, 1004, 7);
    const uint8_t raw[3] = {1, 2, 3};
    msgbuilder_add(b, 1005, MSGDATATYPE_Raw, 3, 1, raw);
    msgbuilder_begin(b, 1006, MSGDATATYPE_Object);
    msgbuilder_end(b, nullptr);
    msgbuilder_end(b, nullptr);
    msgbuilder_begin(b, 1007, MSGDATATYPE_Array);
    msgbuilder_add_cstr(b, 0, "c");
    msgbuilder_add_u64(b, 0, 9);
    msgbuilder_add_f32(b, 0, 1.5f);
    msgbuilder_end(b, nullptr);
    msgbuilder_add_bool(b, 1008, false);
    msg_t* msg = nullptr;
    EXPECT_TRUE(msgbuilder_end(b, &msg));
    EXPECT_TRUE(msg_is_valid(msg));
    // Copied before the unlock, which would change the marker.
    std::vector<uint8_t> bytes(reinterpret_cast<uint8_t*>(msg), reinterpret_cast<uint8_t*>(msg) + msg->num_bytes);
    msgbuilder_unlock(b);
    return bytes;
  };
  const std::vector<uint8_t> fresh = build(b_);
  // The bytes of a Bool's header: padding at 7, then three bytes skipped after
  // its value before the next header.
  EXPECT_EQ(fresh[80 + 7], 0);
  for (uint8_t fill : {uint8_t(0xFF), uint8_t(0xA5), uint8_t(0x00)}) {
    msgbuilder_t used;
    msgbuilder_init(used);
    // An earlier message leaves the buffer full of the fill byte.
    msgbuilder_lock(used);
    msgbuilder_begin(used, 2000, MSGDATATYPE_Object);
    // This leaves a buffer much larger than the build needs, so its message lands on the filled
    // bytes and not in a new allocation. The temporary vector lives until the call returns.
    msgbuilder_add(used, 1044, MSGDATATYPE_Raw, 4096, 1, std::vector<uint8_t>(4096, fill).data());
    msg_t* msg = nullptr;
    ASSERT_TRUE(msgbuilder_end(used, &msg));
    msgbuilder_unlock(used);
    // The Raw value covers just its own bytes; this also fills the headers and the spare capacity.
    memset(used.buffer, fill, used.capacity);
    EXPECT_EQ(build(used), fresh) << "fill " << int(fill);
    msgbuilder_free(used);
  }
}

}  // namespace

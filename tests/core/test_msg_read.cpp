// Reading messages in place: typed and converting reads, lookups with a moving
// cursor, copying and updating lookups, the framer and the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ob/core/core_msg.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_stringarray.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Builds small messages and checks what the read functions return, when they move a cursor and who
// owns the result. SetUp() locks the builder and opens an Object root; a test adds its children
// and calls finish(), which closes the root and returns its data. The builder stays locked until
// TearDown(), so the message and pointers into it last for the whole test. The framer tests build
// complete messages with a builder of their own, feed them as a byte stream in varying pieces and
// compare what comes out.
class MsgReadTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    msgbuilder_init(b_);
    msgbuilder_lock(b_);
    msgbuilder_begin(b_, GRIDMSG_SetOptions, MSGDATATYPE_Object);
  }
  void TearDown() override {
    msgbuilder_unlock(b_);
    msgbuilder_free(b_);
    msg_names_shutdown();
    ContextFixture::TearDown();
  }
  // Call it once, after the last child has been added. Later lookups start from the returned root,
  // while msg_ gives access to the header and to the message's bytes.
  const msgdata_t* finish() {
    msg_t* msg = nullptr;
    EXPECT_TRUE(msgbuilder_end(b_, &msg));
    EXPECT_TRUE(msg_is_valid(msg));
    msg_ = msg;
    return msg_data(msg);
  }
  msgbuilder_t b_;
  // Not const, so that a test can fill in header fields or wipe the message to prove that a result
  // is a copy.
  msg_t* msg_ = nullptr;
  ob_test::LogCapture log_;
};

TEST_F(MsgReadTest, ConvertingReadsFollowTheTable) {
  msgbuilder_add_s32(b_, 1, -1);
  msgbuilder_add_u32(b_, 2, 4294967295u);
  msgbuilder_add_s64(b_, 3, -4294967298ll);  // low 32 bits 0xfffffffe
  msgbuilder_add_u64(b_, 4, 0x8000000000000001ull);
  msgbuilder_add_f32(b_, 5, -2.5f);
  msgbuilder_add_f32(b_, 6, 1e20f);
  msgbuilder_add_f32(b_, 7, std::numeric_limits<float>::quiet_NaN());
  msgbuilder_add_f32(b_, 8, 1.5e19f);  // above 2^63
  msgbuilder_add_bool(b_, 9, true);
  msgbuilder_add_cstr(b_, 10, "12");
  const msgdata_t* root = finish();
  // Looks up from the first child with no cursor, so the checks below do not depend on their
  // order.
  auto child = [&](uint16_t field) { return msgdata_find(root, nullptr, field); };

  int32_t s32 = 0;
  uint32_t u32 = 0;
  int64_t s64 = 0;
  uint64_t u64 = 0;
  float f32 = 0;
  bool b = false;
  // S32 -1: same bits, sign-extended.
  EXPECT_TRUE(msgdata_to_u32(child(1), u32));
  EXPECT_EQ(u32, 4294967295u);
  EXPECT_TRUE(msgdata_to_u64(child(1), u64));
  EXPECT_EQ(u64, 0xffffffffffffffffull);
  // U32 max: same bits, zero-extended.
  EXPECT_TRUE(msgdata_find_s32(root, nullptr, 2, s32));
  EXPECT_EQ(s32, -1);
  EXPECT_TRUE(msgdata_to_s64(child(2), s64));
  EXPECT_EQ(s64, 4294967295ll);
  EXPECT_TRUE(msgdata_to_f32(child(2), f32));
  // A float has 24 significant bits, so 4294967295 rounds to 2^32.
  EXPECT_EQ(f32, 4294967296.0f);
  // 64-bit to 32-bit: the low 32 bits.
  EXPECT_TRUE(msgdata_to_s32(child(3), s32));
  // -4294967298 is -(2^32 + 2). Its low 32 bits are 0xfffffffe, which is -2 as a signed value.
  EXPECT_EQ(s32, -2);
  EXPECT_TRUE(msgdata_to_u32(child(4), u32));
  EXPECT_EQ(u32, 1u);
  EXPECT_TRUE(msgdata_to_s64(child(4), s64));
  EXPECT_EQ(s64, std::numeric_limits<int64_t>::min() + 1);
  EXPECT_TRUE(msgdata_to_f32(child(3), f32));
  // Floats of this size lie 512 apart, so the stored value and the literal both round to
  // -4294967296.
  EXPECT_EQ(f32, -4294967298.0f);
  // F32: truncated toward zero.
  EXPECT_TRUE(msgdata_find_s32(root, nullptr, 5, s32));
  EXPECT_EQ(s32, -2);
  EXPECT_TRUE(msgdata_to_s64(child(5), s64));
  EXPECT_EQ(s64, -2);
  EXPECT_TRUE(msgdata_to_u32(child(5), u32));
  // -2.5 is first truncated to -2 as a 64-bit integer and then cut to its low half. A negative
  // float therefore does not saturate to 0 here.
  EXPECT_EQ(u32, 0xfffffffeu) << "to 64 bits, low 32 bits kept";
  // Out of range and NaN: saturated, 0.
  EXPECT_TRUE(msgdata_to_s32(child(6), s32));
  // Saturates at the target's own limit. Going through 64 bits and keeping the low half of the
  // maximum would give -1 instead.
  EXPECT_EQ(s32, std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(msgdata_to_s64(child(6), s64));
  EXPECT_EQ(s64, std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(msgdata_to_u64(child(6), u64));
  EXPECT_EQ(u64, std::numeric_limits<uint64_t>::max());
  EXPECT_TRUE(msgdata_to_s32(child(7), s32));
  EXPECT_EQ(s32, 0);
  EXPECT_TRUE(msgdata_to_u64(child(8), u64));
  EXPECT_EQ(u64, static_cast<uint64_t>(1.5e19f)) << "values from 2^63 up as unsigned";
  // 1.5e19 lies between 2^63 (about 9.22e18) and 2^64 (about 1.84e19). The bound shows that the
  // result did not stop at the signed maximum.
  EXPECT_GT(u64, 14999999999000000000ull);
  // Bool only to bool, and bool only from Bool.
  EXPECT_TRUE(msgdata_to_bool(child(9), b));
  EXPECT_TRUE(b);
  // The datatypes stay strict around Bool: a true does not read as 1, and the S32 -1 does not read
  // as true.
  EXPECT_FALSE(msgdata_to_s32(child(9), s32));
  EXPECT_FALSE(msgdata_to_bool(child(1), b));
  // Str never converts.
  s32 = 77;
  EXPECT_FALSE(msgdata_find_s32(root, nullptr, 10, s32));
  EXPECT_EQ(s32, 77) << "output untouched";
}

// A lookup starts behind the cursor, runs to the end, wraps to the first child and stops before
// the cursor's own child. With children 5, 7, 5 the lookups of 5 give 1, 3 and 1 again. A loop
// that runs until the lookup fails would therefore not end when an id occurs twice.
TEST_F(MsgReadTest, CursorYieldsEachOccurrenceInTurn) {
  msgbuilder_add_u32(b_, 5, 1);
  msgbuilder_add_u32(b_, 7, 2);
  msgbuilder_add_u32(b_, 5, 3);
  const msgdata_t* root = finish();
  const msgdata_t* cursor = nullptr;
  uint32_t value = 0;
  EXPECT_TRUE(msgdata_find_u32(root, &cursor, 5, value));
  EXPECT_EQ(value, 1u);
  EXPECT_TRUE(msgdata_find_u32(root, &cursor, 5, value));
  EXPECT_EQ(value, 3u);
  EXPECT_TRUE(msgdata_find_u32(root, &cursor, 5, value));
  EXPECT_EQ(value, 1u) << "wraps around to the first";
  EXPECT_TRUE(msgdata_find_u32(root, &cursor, 7, value));
  EXPECT_EQ(value, 2u);
  // The search from the only 7 passes the second 5 and the first 5 and ends there without a match.
  EXPECT_FALSE(msgdata_find_u32(root, &cursor, 7, value)) << "the cursor's own child is never returned";
  EXPECT_FALSE(msgdata_find_u32(root, nullptr, 6, value));
}

// Code that shares a cursor between lookups has to know that a failed converting read can still
// have moved it, while a failed exact read of a wrong type leaves it alone.
TEST_F(MsgReadTest, CursorMovesOnIdForConvertingFormsAndOnTypeForExactForms) {
  msgbuilder_add_cstr(b_, 1, "text");
  msgbuilder_add_u32(b_, 2, 9);
  msgbuilder_add_cstr(b_, 3, "x");
  const msgdata_t* root = finish();
  const msgdata_t* first = msgdata_next(root, nullptr);
  const msgdata_t* second = msgdata_next(root, first);

  const msgdata_t* cursor = nullptr;
  int32_t s32 = 0;
  // Two steps: the child with id 1 is found, which moves the cursor, and only then does the
  // conversion fail.
  EXPECT_FALSE(msgdata_find_s32(root, &cursor, 1, s32)) << "a Str does not convert";
  EXPECT_EQ(cursor, first) << "but the cursor moved to it";

  cursor = nullptr;
  string_t text;
  string_init(text);
  EXPECT_FALSE(msgdata_find_str(root, &cursor, 2, text));
  EXPECT_EQ(cursor, nullptr) << "exact forms move only when the type fits";
  buffer_t raw;
  buffer_init(raw);
  EXPECT_FALSE(msgdata_find_raw(root, &cursor, 2, raw));
  const msgdata_t* object = nullptr;
  EXPECT_FALSE(msgdata_find_object(root, &cursor, 2, object));
  EXPECT_EQ(cursor, nullptr);
  // Starts behind the first child, passes the U32 with id 2 and stops at the third child.
  cursor = first;
  EXPECT_TRUE(msgdata_find_str(root, &cursor, 3, text));
  EXPECT_STREQ(text.cstr, "x");
  // mem is null because the string owns nothing. It is valid only as long as the message's bytes
  // are.
  EXPECT_EQ(text.mem, nullptr) << "a reference into the message";
  EXPECT_EQ(cursor, msgdata_next(root, second));
  string_free(text);
  buffer_free(raw);
}

TEST_F(MsgReadTest, TypedReadsAssertTheType) {
  msgbuilder_add_u32(b_, 1, 0x01020304);
  msgbuilder_add_bool(b_, 2, true);
  const msgdata_t* root = finish();
  // The mismatch is logged and the read still goes on. U32 and S32 are both four bytes wide, so
  // the value comes through unchanged.
  EXPECT_EQ(msgdata_s32(msgdata_next(root, nullptr)), 0x01020304) << "read as the asserted type";
  EXPECT_TRUE(log_.has_assert("has_type(obj, MSGDATATYPE_S32, 4)"));
  // A read never goes beyond the value's own bytes.
  EXPECT_EQ(msgdata_u64(msgdata_find(root, nullptr, 2)), 1u);
  // One assert for each of the two mismatched reads; the lookup in between adds none.
  EXPECT_EQ(log_.asserts().size(), 2u);
}

TEST_F(MsgReadTest, CopiesOutliveTheMessage) {
  msgbuilder_add_cstr(b_, 1, "kept");
  buffer_t raw;
  buffer_init_reference(raw, "\x01\x02\x03", 3);
  msgbuilder_add_raw(b_, 2, raw);
  msgbuilder_add_raw(b_, 3, buffer_t{});
  // Six bytes in all: two for "a", one for the empty string and three for "bc".
  const char packed[] = "a\0\0bc";  // "a", "", "bc"
  msgbuilder_add_astr_chars(b_, 4, packed, sizeof(packed));
  const msgdata_t* root = finish();

  String text;
  buffer_t bytes;
  buffer_init(bytes);
  EXPECT_TRUE(msgdata_get_str(root, nullptr, 1, text));
  EXPECT_TRUE(msgdata_get_raw(root, nullptr, 2, bytes));
  EXPECT_NE(text.mem, nullptr);
  EXPECT_EQ(bytes.storage, BUFFERSTORAGE_DynamicAllocation);
  // Reads into a buffer that already holds a copy. It must become empty here and take the three
  // bytes again in the next call.
  EXPECT_TRUE(msgdata_get_raw(root, nullptr, 3, bytes));
  EXPECT_EQ(buffer_num_bytes(bytes), 0u) << "an empty Raw";
  EXPECT_TRUE(msgdata_get_raw(root, nullptr, 2, bytes));
  // Wiping the whole message, header included, would show through in any result that still pointed
  // into it.
  memset(msg_, 0, msg_->num_bytes);
  EXPECT_STREQ(text.cstr, "kept");
  EXPECT_EQ(memcmp(bytes.data, "\x01\x02\x03", 3), 0);
  buffer_free(bytes);
}

TEST_F(MsgReadTest, StringArraysReadInPlace) {
  const char packed[] = "a\0\0bc";
  msgbuilder_add_astr_chars(b_, 4, packed, sizeof(packed));
  msgbuilder_add_astr_chars(b_, 5, nullptr, 0);
  const msgdata_t* root = finish();
  const char* chars = nullptr;
  uint32_t count = 0;
  msgdata_astr_chars(msgdata_find(root, nullptr, 4), &chars, &count);
  // The count is in chars with the NULs included, not in strings: three strings, six chars.
  EXPECT_EQ(count, 6u);
  EXPECT_EQ(memcmp(chars, packed, 6), 0);
  const msgdata_t* empty = msgdata_find(root, nullptr, 5);
  // An empty array is still a child that can be found; it just has no bytes and no offset to any.
  EXPECT_EQ(empty->num_bytes, 0u);
  EXPECT_EQ(empty->base_offset, 0u);
  msgdata_astr_chars(empty, &chars, &count);
  EXPECT_EQ(count, 0u);
}

TEST_F(MsgReadTest, StringArraysThroughStringarray) {
  Stringarray keys;
  stringarray_append(keys, "Canon|EOS R5|1"_str);
  stringarray_append(keys, ""_str);
  stringarray_append(keys, "Sony|A7|2"_str);
  ASSERT_TRUE(msgbuilder_add_astr(b_, MSGPARAM_CameraKeys, keys));
  Stringarray none;
  ASSERT_TRUE(msgbuilder_add_astr(b_, MSGPARAM_PhotoKeys, none));
  const msgdata_t* root = finish();
  // Each string counts with its NUL: 14 + 1, 0 + 1 and 9 + 1 make 26.
  EXPECT_EQ(msgdata_find(root, nullptr, MSGPARAM_CameraKeys)->num_bytes, 26u);

  Stringarray view;
  const msgdata_t* cursor = nullptr;
  ASSERT_TRUE(msgdata_find_astr(root, &cursor, MSGPARAM_CameraKeys, view));
  EXPECT_TRUE(stringarray_equal(view, keys));
  // The lookup left the cursor on the array's child, so this is where its characters begin inside
  // the message.
  const char* inside = reinterpret_cast<const char*>(msgdata_ptr(cursor));
  EXPECT_EQ(stringarray_get(view, 0).cstr, inside) << "read in place";
  EXPECT_FALSE(msgdata_find_astr(root, nullptr, 1, view));

  Stringarray copy;
  ASSERT_TRUE(msgdata_get_astr(root, nullptr, MSGPARAM_CameraKeys, copy));
  // An array without strings is found like any other: the call succeeds and gives a size of 0,
  // unlike the lookup of the missing field above.
  ASSERT_TRUE(msgdata_get_astr(root, nullptr, MSGPARAM_PhotoKeys, none));
  EXPECT_EQ(stringarray_size(none), 0u);
  // From here on only copy may be used, since view still refers to the wiped bytes.
  memset(msg_, 0, msg_->num_bytes);
  ASSERT_EQ(stringarray_size(copy), 3u);
  EXPECT_STREQ(stringarray_get(copy, 2).cstr, "Sony|A7|2");
  EXPECT_STREQ(stringarray_get(copy, 1).cstr, "");
}

// An update reads the field, compares it with the caller's value and, on a difference, stores it
// and sets the flag. The return value tells whether the field could be read, not whether it
// changed.
TEST_F(MsgReadTest, UpdatesSetChangedOnlyOnADifference) {
  msgbuilder_add_u32(b_, 1, 5);
  msgbuilder_add_f32(b_, 2, std::numeric_limits<float>::quiet_NaN());
  msgbuilder_add_cstr(b_, 3, "name");
  msgbuilder_add_bool(b_, 4, false);
  const msgdata_t* root = finish();

  bool changed = false;
  uint32_t u32 = 5;
  EXPECT_TRUE(msgdata_update_u32(root, nullptr, 1, changed, u32));
  EXPECT_FALSE(changed);
  int64_t s64 = 4;
  // The stored U32 is converted before the comparison, so the 5 is compared with the caller's 4 as
  // a 64-bit number.
  EXPECT_TRUE(msgdata_update_s64(root, nullptr, 1, changed, s64));
  EXPECT_TRUE(changed);
  EXPECT_EQ(s64, 5);
  EXPECT_TRUE(msgdata_update_u32(root, nullptr, 1, changed, u32));
  // Because an update does not reset the flag, several of them can share one; the caller clears it
  // before the first.
  EXPECT_TRUE(changed) << "never cleared";

  changed = false;
  float f = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(msgdata_update_f32(root, nullptr, 2, changed, f));
  // NaN compares unequal to itself, so a field that holds NaN reports a change on each update.
  EXPECT_TRUE(changed) << "a NaN counts as a change";

  changed = false;
  String name("name");
  EXPECT_TRUE(msgdata_update_str(root, nullptr, 3, changed, name));
  EXPECT_FALSE(changed);
  String other("other");
  EXPECT_TRUE(msgdata_update_str(root, nullptr, 3, changed, other));
  EXPECT_TRUE(changed);
  EXPECT_STREQ(other.cstr, "name");
  EXPECT_NE(other.mem, nullptr) << "a copy";

  changed = false;
  bool flag = true;
  EXPECT_TRUE(msgdata_update_bool(root, nullptr, 4, changed, flag));
  EXPECT_TRUE(changed);
  EXPECT_FALSE(flag);
  int32_t untouched = 3;
  // Fails because the Str does not convert. The missing field 99 below gives the same result, so
  // the caller cannot tell the two apart.
  EXPECT_FALSE(msgdata_update_s32(root, nullptr, 3, changed, untouched));
  EXPECT_EQ(untouched, 3);
  EXPECT_FALSE(msgdata_update_s32(root, nullptr, 99, changed, untouched));
}

TEST_F(MsgReadTest, DumpUsesRegisteredNames) {
  msg_register_vocabulary();
  msgbuilder_add_bool(b_, MSGPARAM_AutoConnect, true);
  msgbuilder_add_s32(b_, MSGPARAM_CameraBatterylevel, -3);
  msgbuilder_add_u64(b_, MSGPARAM_PhotoFilesize, 12345678901ull);
  msgbuilder_add_f32(b_, 999, 0.5f);
  msgbuilder_add_cstr(b_, MSGPARAM_CameraName, "cam 1");
  const char packed[] = "a\0bc";
  msgbuilder_add_astr_chars(b_, MSGPARAM_CameraKeys, packed, sizeof(packed));
  buffer_t raw;
  buffer_init_reference(raw, "ABC", 3);
  msgbuilder_add_raw(b_, GRIDPARAM_TransferData, raw);
  msgbuilder_begin(b_, MSGPARAM_CameraInfo, MSGDATATYPE_Object);
  msgbuilder_add_s64(b_, MSGPARAM_CameraDateTimeOffset, -1);
  msgbuilder_end(b_, nullptr);
  finish();
  // Every number differs from its neighbours, so swapped header lines in the dump would show up
  // below.
  msg_->seq_num = 3;
  msg_->user_id = 4;
  msg_->src_id = 501;
  msg_->dst_id = 502;
  msg_->src_session = 1;
  msg_->dst_session = 2;
  msg_->msg_type = MSGTYPE_Reply;
  msg_->flags = MSGFLAG_Nack;
  // Only the source gets a name. The destination 502 stays unnamed and has to appear as a number.
  msgnode_set_name(501, "logic"_str);

  String text;
  msg_dump(msg_, text);
  std::string hex;
  {
    String line;
    // The expected hex lines come from the same function the dump is compared against, so this
    // test does not fix their layout.
    string_append_hexdump(line, "ABC", 3);
    hex = line.cstr;
  }
  const std::string expected = std::string() +
                               "num_bytes:   " + std::to_string(msg_->num_bytes) + "\n" +
                               "seq_num:     3\n"
                               "user_id:     4\n"
                               "src_id:      logic\n"
                               "dst_id:      502\n"
                               "src_session: 1\n"
                               "dst_session: 2\n"
                               "msg_id:      SetOptions\n"
                               "type:        Reply\n"
                               "flags:       0x00000001\n"
                               "AutoConnect: true\n"
                               "CameraBatterylevel: -3\n"
                               "PhotoFilesize: 12345678901\n"
                               "field[999]: 0.500000\n"
                               "CameraName: \"cam 1\"\n"
                               "CameraKeys: [\"a\",\"bc\"]\n"
                               "TransferData: 3 bytes (showing max 64)\n" +
                               hex + "\n" +
                               "CameraInfo:\n"
                               "  CameraDateTimeOffset: -1\n";
  EXPECT_EQ(std::string(text.cstr), expected);

  // Without registered names the same message falls back to numbers. TearDown() shuts the
  // registries down once more, so a second shutdown has to work.
  msg_names_shutdown();
  String bare;
  msg_dump(msg_, bare);
  EXPECT_NE(std::string(bare.cstr).find("msg_id:      2002\n"), std::string::npos) << bare.cstr;
  EXPECT_NE(std::string(bare.cstr).find("field[1004]: true\n"), std::string::npos);
}

TEST_F(MsgReadTest, DumpIndentStopsAt16) {
  const msgdata_t* root = finish();
  String text;
  // The requested indent of 40 is cut to 16 spaces. The root has field id 0 and no children, which
  // leaves a single line.
  msgdata_dump(root, text, 40);
  EXPECT_EQ(std::string(text.cstr), std::string(16, ' ') + "field[0]:\n");
}

// --- framer -----------------------------------------------------------------------

class MsgFramerTest : public MsgReadTest {
 protected:
  // Uses its own builder because b_ is locked with an open root during the whole test. The size is
  // 96 bytes plus the text and its NUL, so "x" gives 98. The bytes are copied before the unlock
  // and the free.
  std::vector<uint8_t> message(uint16_t id, const char* text) {
    msgbuilder_t b;
    msgbuilder_init(b);
    msgbuilder_lock(b);
    msgbuilder_begin(b, id, MSGDATATYPE_Object);
    msgbuilder_add_cstr(b, MSGPARAM_CameraName, text);
    msg_t* msg = nullptr;
    msgbuilder_end(b, &msg);
    std::vector<uint8_t> bytes(reinterpret_cast<uint8_t*>(msg), reinterpret_cast<uint8_t*>(msg) + msg->num_bytes);
    msgbuilder_unlock(b);
    msgbuilder_free(b);
    return bytes;
  }
  // Reserve, copy and commit belong together: the committed count is what was written to the
  // reserved space. A failing ASSERT leaves only this helper, not the test that called it.
  void feed(msgframer_t& f, const uint8_t* bytes, size_t n) {
    uint8_t* p = msgframer_reserve(f, n);
    ASSERT_NE(p, nullptr);
    if (n > 0) memcpy(p, bytes, n);
    msgframer_commit(f, n);
  }
  // Feeds the stream in pieces ending at the given offsets (the last piece ends
  // at the stream's end) and takes every message the framer hands out after
  // each piece, copied before the next reserve can move it.
  std::vector<std::vector<uint8_t>> frame(msgframer_t& f, const std::vector<uint8_t>& stream,
                                          const std::vector<size_t>& cuts) {
    std::vector<std::vector<uint8_t>> out;
    // Drops what the previous run left behind, so one framer can serve a whole series of cuts.
    msgframer_reset(f);
    size_t from = 0;
    for (size_t i = 0; i <= cuts.size(); ++i) {
      // The cuts must be in ascending order, or to - from would wrap around. A cut at 0, at the
      // end or equal to the one before gives an empty piece, which the framer has to take as well.
      const size_t to = i < cuts.size() ? cuts[i] : stream.size();
      feed(f, stream.data() + from, to - from);
      from = to;
      while (const msg_t* msg = msgframer_next(f)) {
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(msg);
        out.emplace_back(bytes, bytes + msg->num_bytes);
      }
    }
    return out;
  }
  // Messages of several sizes, most of them not a multiple of 4 long, so the
  // ones after them start misaligned; equal layouts follow one another so that
  // bytes left over from one message would complete a cut-short next one.
  std::vector<std::vector<uint8_t>> several() {
    std::vector<std::vector<uint8_t>> out;
    // The sizes are 98, 98, 99, 100, 98, 102, 98 and 98 bytes, 791 in total. Only the fourth is a
    // multiple of 4.
    const char* texts[] = {"x", "x", "ab", "abc", "x", "defgh", "x", "x"};
    uint16_t id = 2000;
    for (const char* text : texts) out.push_back(message(id++, text));
    return out;
  }
};

TEST_F(MsgFramerTest, WaitsForTheWholeMessage) {
  msgframer_t f;
  msgframer_init(f);
  EXPECT_EQ(f.buffer.tag, memory_tag("mfr"));
  const std::vector<uint8_t> m = message(2000, "abcdefghijklmnopqrstuvw");  // 120 bytes
  ASSERT_EQ(m.size(), 120u);
  // One byte less than the 64-byte header, so the framer cannot yet have a complete one to judge.
  feed(f, m.data(), 63);
  EXPECT_EQ(msgframer_next(f), nullptr);
  feed(f, m.data() + 63, m.size() - 63);
  const msg_t* msg = msgframer_next(f);
  ASSERT_NE(msg, nullptr);
  EXPECT_EQ(memcmp(msg, m.data(), m.size()), 0);
  EXPECT_EQ(msgframer_next(f), nullptr);
  // The offset counts the bytes already handed out and has moved past the whole message.
  EXPECT_EQ(f.offset, 120u);
  msgframer_free(f);
}

TEST_F(MsgFramerTest, CutsBackToBackMessagesOfAnySize) {
  msgframer_t f;
  msgframer_init(f);
  const std::vector<uint8_t> a = message(2000, "x");  // 98 bytes: the next one starts unaligned
  const std::vector<uint8_t> b = message(2001, "second");
  ASSERT_NE(a.size() % 4, 0u);
  std::vector<uint8_t> both = a;
  both.insert(both.end(), b.begin(), b.end());
  feed(f, both.data(), both.size());
  const msg_t* first = msgframer_next(f);
  ASSERT_NE(first, nullptr);
  // Read before the next call, because lining up the second message may move the bytes this
  // pointer leads to.
  EXPECT_EQ(msg_id(first), 2000);
  const msg_t* second = msgframer_next(f);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(msg_id(second), 2001);
  // The second message starts at byte 98 of the stream, and 98 % 4 is 2. The framer still has to
  // hand it out at an aligned address, with its bytes unchanged.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(second) % 4, 0u);
  EXPECT_EQ(memcmp(second, b.data(), b.size()), 0);
  EXPECT_EQ(msgframer_next(f), nullptr);
  msgframer_reset(f);
  EXPECT_EQ(f.offset, 0u);
  EXPECT_EQ(buffer_num_bytes(f.buffer), 0u);
  msgframer_free(f);
}

TEST_F(MsgFramerTest, EveryMessageComesOutOnceWhereverTheBytesAreCut) {
  const std::vector<std::vector<uint8_t>> messages = several();
  std::vector<uint8_t> stream;
  for (const auto& m : messages) stream.insert(stream.end(), m.begin(), m.end());
  msgframer_t f;
  msgframer_init(f);
  // Tries every position in the 791 bytes, both ends included, so cuts inside headers, inside
  // texts and exactly between messages all occur.
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    ASSERT_EQ(frame(f, stream, {cut}), messages) << "cut at " << cut;
  }
  // The fixed seed repeats the same cuts in each run. They are sorted because frame() needs them
  // in ascending order.
  std::mt19937 rng(20240611);
  for (int round = 0; round < 300; ++round) {
    std::vector<size_t> cuts(1 + rng() % 12);
    for (size_t& cut : cuts) cut = rng() % (stream.size() + 1);
    std::sort(cuts.begin(), cuts.end());
    ASSERT_EQ(frame(f, stream, cuts), messages) << "round " << round;
  }
  EXPECT_TRUE(log_.asserts().empty());
  msgframer_free(f);
}

TEST_F(MsgFramerTest, NeverHandsOutACutShortMessage) {
  const std::vector<std::vector<uint8_t>> messages = several();
  std::vector<uint8_t> whole;
  for (const auto& m : messages) whole.insert(whole.end(), m.begin(), m.end());
  // The tail is the start of a copy of the last message: whatever follows it in
  // the buffer must never stand in for its missing bytes.
  const std::vector<uint8_t>& last = messages.back();
  msgframer_t f;
  msgframer_init(f);
  // The lengths stop at different depths of a 98-byte message: inside the header, one byte before
  // its end, right behind it, behind the root's data header, and one byte short of complete. At 64
  // bytes num_bytes is already readable, yet 34 bytes are still to come.
  for (size_t length : {size_t(1), size_t(4), size_t(63), size_t(64), size_t(80), last.size() - 1}) {
    std::vector<uint8_t> stream = whole;
    stream.insert(stream.end(), last.begin(), last.begin() + length);
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
      ASSERT_EQ(frame(f, stream, {cut}), messages) << "tail of " << length << ", cut at " << cut;
      // What lies behind the offset is exactly the tail: none of it was consumed, and nothing of
      // the whole messages is left over.
      EXPECT_EQ(buffer_num_bytes(f.buffer) - f.offset, length) << "the tail waits for its rest";
      // Asking again without new bytes must not change the answer.
      EXPECT_EQ(msgframer_next(f), nullptr);
    }
    // Seeding with the length gives each tail its own series of cuts, which stays the same from
    // run to run.
    std::mt19937 rng{uint32_t(length)};
    for (int round = 0; round < 50; ++round) {
      std::vector<size_t> cuts(1 + rng() % 12);
      for (size_t& cut : cuts) cut = rng() % (stream.size() + 1);
      std::sort(cuts.begin(), cuts.end());
      ASSERT_EQ(frame(f, stream, cuts), messages) << "tail of " << length << ", round " << round;
    }
  }
  EXPECT_TRUE(log_.asserts().empty());
  msgframer_free(f);
}

TEST_F(MsgFramerTest, HandsOutOnlyDeeplyValidMessages) {
  msgframer_t f;
  msgframer_init(f);
  std::vector<uint8_t> m = message(2000, "abc");
  // The header takes 64 bytes and the root's data header 16, so the child starts at 80 and its
  // datatype lies 6 bytes into it.
  m[80 + 6] = 11;  // the Str's datatype: the header still passes the shallow rules
  feed(f, m.data(), m.size());
  EXPECT_EQ(msgframer_next(f), nullptr);
  // The framer does not step over a message it rejects; the offset stays at its start.
  EXPECT_EQ(f.offset, 0u);
  msgframer_free(f);
}

TEST_F(MsgFramerTest, LogsFramedMessagesAtTraceUnlessUntracked) {
  log_set_enabled(LOGLEVEL_Trace, LOGCATEGORY_Message, true);
  msgframer_t f;
  msgframer_init(f);
  std::vector<uint8_t> m = message(2000, "abc");
  feed(f, m.data(), m.size());
  ASSERT_NE(msgframer_next(f), nullptr);
  // The logged text goes straight on with the dump, whose first line is num_bytes.
  EXPECT_EQ(log_.count_containing("new message framed:\nnum_bytes:   "), 1u);
  msgframer_reset(f);
  // Written into the raw bytes before they are fed, and replaces whatever flags the message had.
  reinterpret_cast<msg_t*>(m.data())->flags = MSGFLAG_Untracked;
  feed(f, m.data(), m.size());
  ASSERT_NE(msgframer_next(f), nullptr);
  // Still one: the flag silences the log line, while the message itself was handed out as before.
  EXPECT_EQ(log_.count_containing("new message framed"), 1u);
  log_set_enabled(LOGLEVEL_Trace, LOGCATEGORY_Message, false);
  msgframer_free(f);
}

}  // namespace

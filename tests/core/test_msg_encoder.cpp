// The byte layout of messages against an independent encoder: the two-parameter
// request example byte for byte, and random trees written by the Python encoder
// in tests/core/fixtures, which must validate, read back value by value, and
// equal what the builder makes from the same operations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/msg_testing.h"

namespace fs = std::filesystem;

namespace {

// Runs a Python script through the shell, loads the case files it writes, and checks each case
// from two sides. The text file of a case holds header numbers and a flat list of operations, the
// binary file the message itself. One walk compares the Python message with that list, another
// replays the list on a builder, and the two messages are then compared in canonical form. The
// replay leaves the builder locked, because the returned message lies in its buffer; the caller
// unlocks it after the comparison.
fs::path encoder_script() {
  // The environment variable wins; without it the script is looked up next to this source file,
  // which needs the path recorded at compile time to be valid still.
  const char* source = std::getenv("OB_SOURCE_DIR");
  if (source != nullptr) return fs::path(source) / "tests/core/fixtures/msg_encoder.py";
  return fs::path(__FILE__).parent_path() / "fixtures/msg_encoder.py";
}

// Runs the encoder into a fresh folder; empty path when it failed.
fs::path run_encoder(const std::string& args) {
  // The process id keeps parallel runs apart, since an unseeded rand gives the same sequence in
  // each process; rand separates calls within one process.
  fs::path dir = fs::temp_directory_path() / ("ob_msg_encoder_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(std::rand()));
  fs::create_directories(dir);
  // The paths are quoted so that spaces survive the shell, while args stays unquoted so that it
  // splits into separate arguments.
  const std::string command = "/usr/bin/python3 '" + encoder_script().string() + "' " + args + " '" + dir.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return dir;
}

// A file that cannot be opened gives an empty vector, not an error, so a missing case shows up in
// the checks that follow.
std::vector<uint8_t> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> unhex(const std::string& text) {
  std::vector<uint8_t> out;
  // A dash stands for no bytes, because reading a word from the stream cannot yield an empty one.
  // Otherwise two digits make a byte: "6162" gives 0x61, 0x62.
  if (text == "-") return out;
  for (size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(uint8_t(std::stoul(text.substr(i, 2), nullptr, 16)));
  return out;
}

// The meaning of value depends on kind: Object or Array for begin, decimal for bool and integers,
// the hex bit pattern for f32, hex bytes for str, astr and raw. An end has neither field nor
// value.
struct Op {
  std::string kind;
  uint16_t field = 0;
  std::string value;
};

struct Case {
  uint32_t header[9] = {};  // msg_id, msg_type, flags, seq, user, src, src_session, dst, dst_session
  std::vector<Op> ops;
  std::vector<uint8_t> bytes;  // as the encoder wrote them, in 8-aligned storage below
};

Case load_case(const fs::path& dir, int index) {
  Case c;
  std::ifstream in(dir / ("case_" + std::to_string(index) + ".txt"));
  std::string line;
  std::getline(in, line);
  std::istringstream head(line);
  std::string word;
  // The first word of the line is a label and is dropped; the nine header numbers follow it.
  head >> word;
  for (uint32_t& v : c.header) head >> v;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    Op op;
    unsigned field = 0;
    s >> op.kind;
    // A begin line has its type before the field, as in "begin Object 1003", while value lines
    // have the field first, as in "s32 1000 -7".
    if (op.kind == "begin") {
      s >> op.value >> field;
    } else if (op.kind != "end") {
      s >> field >> op.value;
    }
    op.field = uint16_t(field);
    c.ops.push_back(op);
  }
  c.bytes = read_file(dir / ("case_" + std::to_string(index) + ".bin"));
  return c;
}

// Replays the operations on a builder.
const msg_t* build(msgbuilder_t& b, const Case& c) {
  msgbuilder_lock(b);
  msg_t* msg = nullptr;
  bool ok = true;
  // After the first failure ok stays false and the short-circuit skips the remaining builder
  // calls; the loop just runs out.
  for (const Op& op : c.ops) {
    if (op.kind == "begin") {
      const MsgDataType dt = op.value == "Object" ? MSGDATATYPE_Object : MSGDATATYPE_Array;
      // The outermost begin takes the message id from the header numbers; nested ones take the
      // field of their operation.
      ok = ok && msgbuilder_begin(b, msg == nullptr && b.depth == 0 ? uint16_t(c.header[0]) : op.field, dt);
    } else if (op.kind == "end") {
      // Depth 1 means that this end closes the root, which is when the message pointer is handed
      // out.
      ok = ok && msgbuilder_end(b, b.depth == 1 ? &msg : nullptr);
    } else if (op.kind == "bool") {
      // Goes through the general add so that the byte is stored exactly as listed; the reading
      // side only tests it against zero.
      const uint8_t byte = uint8_t(std::stoul(op.value));
      ok = ok && msgbuilder_add(b, op.field, MSGDATATYPE_Bool, 1, 1, &byte);
    } else if (op.kind == "s32") {
      ok = ok && msgbuilder_add_s32(b, op.field, int32_t(std::stol(op.value)));
    } else if (op.kind == "u32") {
      ok = ok && msgbuilder_add_u32(b, op.field, uint32_t(std::stoul(op.value)));
    } else if (op.kind == "s64") {
      ok = ok && msgbuilder_add_s64(b, op.field, std::stoll(op.value));
    } else if (op.kind == "u64") {
      ok = ok && msgbuilder_add_u64(b, op.field, std::stoull(op.value));
    } else if (op.kind == "f32") {
      // The bits are copied, not converted, so NaN payloads and the sign of zero survive.
      const uint32_t bits = uint32_t(std::stoul(op.value, nullptr, 16));
      float f;
      memcpy(&f, &bits, 4);
      ok = ok && msgbuilder_add_f32(b, op.field, f);
    } else if (op.kind == "str") {
      std::vector<uint8_t> text = unhex(op.value);
      // Puts a NUL behind the text and keeps data() non-null for an empty one. The length passed
      // below leaves the NUL out, so zeros inside the text are kept.
      text.push_back(0);
      string_t s;
      string_init_n(s, reinterpret_cast<const char*>(text.data()), text.size() - 1);
      ok = ok && msgbuilder_add_str(b, op.field, s);
    } else if (op.kind == "astr") {
      const std::vector<uint8_t> packed = unhex(op.value);
      ok = ok && msgbuilder_add_astr_chars(b, op.field, reinterpret_cast<const char*>(packed.data()),
                                           uint32_t(packed.size()));
    } else if (op.kind == "raw") {
      const std::vector<uint8_t> bytes = unhex(op.value);
      buffer_t raw;
      buffer_init_reference(raw, bytes.data(), bytes.size());
      ok = ok && msgbuilder_add_raw(b, op.field, raw);
    }
  }
  // A non-fatal check, since a fatal one cannot be used in a function that returns a value.
  EXPECT_TRUE(ok);
  if (msg == nullptr) return nullptr;
  // These header fields are written straight into the finished message. The id, header[0], is
  // absent because the outermost begin already stored it.
  msg->msg_type = c.header[1];
  msg->flags = c.header[2];
  msg->seq_num = c.header[3];
  msg->user_id = c.header[4];
  msg->src_id = c.header[5];
  msg->src_session = c.header[6];
  msg->dst_id = c.header[7];
  msg->dst_session = c.header[8];
  return msg;
}

// Reads the node against the operations from ops[i] on, advancing i.
void expect_node(const msgdata_t* node, const std::vector<Op>& ops, size_t& i, bool is_root) {
  ASSERT_LT(i, ops.size());
  const Op& op = ops[i++];
  SCOPED_TRACE(op.kind + " " + std::to_string(op.field) + " " + op.value);
  ASSERT_NE(node, nullptr);
  // The root is skipped because its own field is not the message id, which lives in the message
  // header.
  if (!is_root) {
    EXPECT_EQ(msgdata_field(node), op.field);
  }
  if (op.kind == "begin") {
    EXPECT_EQ(msgdata_type(node), op.value == "Object" ? MSGDATATYPE_Object : MSGDATATYPE_Array);
    const msgdata_t* child = msgdata_next(node, nullptr);
    // The operations drive the walk. For begin, u32, end the index goes 0 to 1, the recursive call
    // takes it to 2, and stepping over the end leaves 3.
    while (i < ops.size() && ops[i].kind != "end") {
      expect_node(child, ops, i, false);
      // The recursive call has already reported the missing child. Going on would pass nullptr to
      // msgdata_next, which means the first child, and start the list again.
      if (child == nullptr) return;
      child = msgdata_next(node, child);
    }
    EXPECT_EQ(child, nullptr) << "more children than operations";
    ASSERT_LT(i, ops.size());
    ++i;  // end
    return;
  }
  if (op.kind == "bool") {
    EXPECT_EQ(msgdata_type(node), MSGDATATYPE_Bool);
    EXPECT_EQ(msgdata_bool(node), std::stoul(op.value) != 0);
  } else if (op.kind == "s32") {
    EXPECT_EQ(msgdata_s32(node), int32_t(std::stol(op.value)));
  } else if (op.kind == "u32") {
    EXPECT_EQ(msgdata_u32(node), uint32_t(std::stoul(op.value)));
  } else if (op.kind == "s64") {
    EXPECT_EQ(msgdata_s64(node), std::stoll(op.value));
  } else if (op.kind == "u64") {
    EXPECT_EQ(msgdata_u64(node), std::stoull(op.value));
  } else if (op.kind == "f32") {
    // Compared as bits, because a NaN is unequal to itself and -0.0 equals 0.0 as floats.
    const float f = msgdata_f32(node);
    uint32_t bits;
    memcpy(&bits, &f, 4);
    EXPECT_EQ(bits, uint32_t(std::stoul(op.value, nullptr, 16)));
  } else if (op.kind == "str") {
    string_t s;
    string_init(s);
    msgdata_str(node, s);
    const std::vector<uint8_t> text = unhex(op.value);
    EXPECT_EQ(std::string(s.cstr, s.length), std::string(text.begin(), text.end()));
    string_free(s);
  } else if (op.kind == "astr" || op.kind == "raw") {
    EXPECT_EQ(msgdata_type(node), op.kind == "astr" ? MSGDATATYPE_AStr : MSGDATATYPE_Raw);
    buffer_t raw;
    buffer_init(raw);
    msgdata_raw(node, raw);
    const std::vector<uint8_t> bytes = unhex(op.value);
    EXPECT_EQ(std::vector<uint8_t>(raw.data, raw.data + raw.num_bytes), bytes);
    buffer_free(raw);
  }
}

// 8-aligned copy of bytes, as a channel or frame would hold them.
struct Aligned {
  // Rounds up to whole 8-byte words and adds a spare one: 120 bytes give 15 + 1 words, and no
  // bytes still give one. size keeps the true byte count for the validator.
  explicit Aligned(const std::vector<uint8_t>& bytes) : words((bytes.size() + 7) / 8 + 1) {
    memcpy(words.data(), bytes.data(), bytes.size());
    size = bytes.size();
  }
  const void* data() const { return words.data(); }
  std::vector<uint64_t> words;
  size_t size;
};

class MsgEncoderTest : public ob_test::ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    msgbuilder_init(builder_);
  }
  void TearDown() override {
    msgbuilder_free(builder_);
    ContextFixture::TearDown();
  }
  msgbuilder_t builder_;
};

// The request of the format's example, byte by byte (the U32 is 123456789).
TEST_F(MsgEncoderTest, ExampleRequestIsProducedByteForByte) {
  // 64 header bytes, 16 for the root, 20 for the U32 and 20 for the Str make 120; the root's 40
  // bytes are its two children. Numbers are little-endian: 0xdb, 0x07 is 0x07db, or 2011.
  const uint8_t expected[120] = {
      'o', 'b', 0, 0, 120, 0, 0, 0, 64, 0, 0, 0, 7, 0, 0, 0,   // marker, num_bytes, data_offset, seq_num
      42, 0, 0, 0, 0xdb, 0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // user_id, msg_id 2011, Request, flags
      0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,         // reserved, src_id, src_session, reserved
      4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,         // dst_id, dst_session, reserved
      40, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 16, 0, 0, 0,       // root Object: 40 bytes, base 16
      4, 0, 0, 0, 0xe8, 0x03, 2, 0, 20, 0, 0, 0, 16, 0, 0, 0,  // U32 1000: next 20, base 16
      0x15, 0xcd, 0x5b, 0x07,                                  // 123456789
      4, 0, 0, 0, 0xe9, 0x03, 6, 0, 0, 0, 0, 0, 16, 0, 0, 0,   // Str 1001: last, base 16
      'a', 'b', 'c', 0,
  };
  msgbuilder_lock(builder_);
  ASSERT_TRUE(msgbuilder_begin(builder_, 2011, MSGDATATYPE_Object));
  ASSERT_TRUE(msgbuilder_add_u32(builder_, 1000, 123456789));
  ASSERT_TRUE(msgbuilder_add_str(builder_, 1001, "abc"_str));
  msg_t* msg = nullptr;
  ASSERT_TRUE(msgbuilder_end(builder_, &msg));
  msg->seq_num = 7;
  msg->user_id = 42;
  msg->src_id = 3;
  msg->src_session = 1;
  msg->dst_id = 4;
  ASSERT_TRUE(msg_is_valid(msg));
  std::vector<uint8_t> ours = ob_test::msg_canonical_bytes(msg);
  EXPECT_EQ(ours, std::vector<uint8_t>(std::begin(expected), std::end(expected)));

  const fs::path dir = run_encoder("example");
  ASSERT_FALSE(dir.empty()) << "the Python encoder failed";
  const Case c = load_case(dir, 0);
  ASSERT_EQ(c.bytes.size(), 120u);
  Aligned python(c.bytes);
  // The result points into python, which must therefore outlive it.
  const msg_t* theirs = msg_cast_deep(python.data(), python.size, true);
  ASSERT_NE(theirs, nullptr);
  EXPECT_EQ(ob_test::msg_canonical_bytes(theirs), ours);
  msgbuilder_unlock(builder_);
  fs::remove_all(dir);
}

TEST_F(MsgEncoderTest, RandomTreesFromPythonValidateReadBackAndMatchTheBuilder) {
  const int kCases = 300;
  const fs::path dir = run_encoder("random 20240613 " + std::to_string(kCases));
  ASSERT_FALSE(dir.empty()) << "the Python encoder failed";
  // Created after the encoder has run and kept over all cases, so one assert or validation message
  // in any of them fails the checks at the end.
  ob_test::LogCapture log;
  for (int index = 0; index < kCases; ++index) {
    SCOPED_TRACE("case " + std::to_string(index));
    const Case c = load_case(dir, index);
    Aligned python(c.bytes);
    const msg_t* theirs = msg_cast_deep(python.data(), python.size, true);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(msg_id(theirs), c.header[0]);
    EXPECT_EQ(msg_type(theirs), c.header[1]);
    EXPECT_EQ(msg_user_id(theirs), c.header[4]);
    EXPECT_EQ(msg_dst_session(theirs), c.header[8]);
    size_t i = 0;
    expect_node(msg_data(theirs), c.ops, i, true);
    // Together with the null check after the last child, this shows that the tree and the list
    // have the same length.
    EXPECT_EQ(i, c.ops.size());

    const msg_t* ours = build(builder_, c);
    ASSERT_NE(ours, nullptr);
    ASSERT_TRUE(msg_is_valid(ours));
    EXPECT_EQ(ob_test::msg_canonical_bytes(ours), ob_test::msg_canonical_bytes(theirs));
    // Without this the next build would lock a locked builder and log an assert.
    msgbuilder_unlock(builder_);
  }
  EXPECT_TRUE(log.asserts().empty());
  EXPECT_EQ(log.count_containing("failed msgdata validation"), 0u);
  fs::remove_all(dir);
}

}  // namespace

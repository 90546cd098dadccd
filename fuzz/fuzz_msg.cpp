// libFuzzer target for binary messages received from outside the process.
//
// The input is taken as one received message: it is validated in a heap block of
// exactly its size (AddressSanitizer catches any read past it), and the same
// bytes, twice back to back, go through the framer in two pieces. Whatever
// passes the deep validation is read completely: typed, converting, copying and
// updating reads, lookups, and the dump.
//
// Invariants checked beyond "no crash": deep validity implies shallow validity;
// msg_validate and msg_validate_reason agree; a valid message that fills the
// input is framed exactly twice.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_common.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_string.h"
#include "ob/core/core_stringarray.h"
#include "ob_test/msg_testing.h"

namespace {

uint64_t g_sink = 0;  // keeps the reads from being optimised away

// The exact-type reads, and the lookups of every form for the field of `child`
// among the children of `parent`.
void read_typed(const msgdata_t* parent, const msgdata_t* child) {
  switch (msgdata_type(child)) {
    case MSGDATATYPE_Bool: g_sink += msgdata_bool(child); break;
    case MSGDATATYPE_S32: g_sink += uint32_t(msgdata_s32(child)); break;
    case MSGDATATYPE_U32: g_sink += msgdata_u32(child); break;
    case MSGDATATYPE_S64: g_sink += uint64_t(msgdata_s64(child)); break;
    case MSGDATATYPE_U64: g_sink += msgdata_u64(child); break;
    case MSGDATATYPE_F32: g_sink += msgdata_f32(child) > 0.0f; break;
    case MSGDATATYPE_AStr: {
      stringarray_t strings;
      stringarray_init(strings);
      msgdata_astr(child, strings);
      for (uint64_t i = 0; i < stringarray_size(strings); ++i) g_sink += string_length(stringarray_get(strings, i));
      stringarray_free(strings);
      const char* chars = nullptr;
      uint32_t count = 0;
      msgdata_astr_chars(child, &chars, &count);
      for (uint32_t i = 0; i < count; ++i) g_sink += uint8_t(chars[i]);
      break;
    }
    case MSGDATATYPE_Object:
    case MSGDATATYPE_Array: g_sink += reinterpret_cast<uintptr_t>(msgdata_object(child)) & 1; break;
    default: break;
  }
  if (parent == nullptr) return;

  const uint16_t field = msgdata_field(child);
  const msgdata_t* cursor = nullptr;
  int32_t s32 = 0;
  uint32_t u32 = 0;
  int64_t s64 = 0;
  uint64_t u64 = 0;
  float f32 = 0;
  bool b = false, changed = false;
  const msgdata_t* object = nullptr;
  g_sink += msgdata_find_s32(parent, &cursor, field, s32) + msgdata_find_u32(parent, &cursor, field, u32) +
            msgdata_find_s64(parent, &cursor, field, s64) + msgdata_find_u64(parent, &cursor, field, u64) +
            msgdata_find_f32(parent, &cursor, field, f32) + msgdata_find_bool(parent, &cursor, field, b) +
            msgdata_find_object(parent, &cursor, field, object);
  g_sink += msgdata_update_bool(parent, &cursor, field, changed, b) +
            msgdata_update_s32(parent, &cursor, field, changed, s32) +
            msgdata_update_u32(parent, &cursor, field, changed, u32) +
            msgdata_update_s64(parent, &cursor, field, changed, s64) +
            msgdata_update_u64(parent, &cursor, field, changed, u64) +
            msgdata_update_f32(parent, &cursor, field, changed, f32);

  // References into the message, then copies that outlive it.
  buffer_t raw;
  string_t text;
  stringarray_t strings;
  buffer_init(raw);
  string_init(text);
  stringarray_init(strings);
  if (msgdata_find_raw(parent, &cursor, field, raw)) g_sink += buffer_num_bytes(raw);
  if (msgdata_find_str(parent, &cursor, field, text)) g_sink += string_length(text);
  if (msgdata_find_astr(parent, &cursor, field, strings)) g_sink += stringarray_size(strings);
  if (msgdata_get_raw(parent, &cursor, field, raw)) g_sink += buffer_num_bytes(raw);
  if (msgdata_get_str(parent, &cursor, field, text)) g_sink += string_length(text);
  if (msgdata_get_astr(parent, &cursor, field, strings)) g_sink += stringarray_chars_size(strings);
  if (msgdata_update_str(parent, &cursor, field, changed, text)) g_sink += changed;
  stringarray_free(strings);
  string_free(text);
  buffer_free(raw);
}

// Depth is bounded by the deep validation (MSG_MAX_DEPTH).
void read_tree(const msgdata_t* parent, const msgdata_t* node) {
  read_typed(parent, node);
  const MsgDataType type = msgdata_type(node);
  if (type != MSGDATATYPE_Object && type != MSGDATATYPE_Array) return;
  for (const msgdata_t* c = msgdata_next(node, nullptr); c != nullptr; c = msgdata_next(node, c)) {
    read_tree(node, c);
  }
}

void read_message(const msg_t* msg) {
  g_sink += ob_test::msg_read_everything(msg);
  g_sink += msg_num_bytes(msg) + msg_seq_num(msg) + msg_user_id(msg) + msg_id(msg) + msg_type(msg) +
            msg_flags(msg) + msg_is_nack(msg) + msg_src(msg) + msg_src_session(msg) + msg_dst(msg) +
            msg_dst_session(msg);
  if (const msgdata_t* root = msg_data(msg)) read_tree(nullptr, root);
  String dump;
  msg_dump(msg, dump);
  g_sink += dump.length;
}

// Where the framer's first piece ends: spread over the input, steered by its last byte.
size_t split_point(const uint8_t* data, size_t size) {
  return size == 0 ? 0 : size_t(data[size - 1]) * (2 * size + 1) / 256;
}

void put(msgframer_t& framer, const uint8_t* bytes, size_t n) {
  uint8_t* p = msgframer_reserve(framer, n);
  if (p == nullptr) fuzz_fail("msgframer_reserve failed");
  if (n > 0) memcpy(p, bytes, n);
  msgframer_commit(framer, n);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Exactly the input's bytes, nothing after them.
  std::unique_ptr<uint8_t[]> block(new uint8_t[size]);
  if (size > 0) memcpy(block.get(), data, size);

  const msg_t* shallow = msg_cast_const(block.get(), size);
  const msg_t* deep = msg_cast_deep(block.get(), size, false);
  if (deep != nullptr && shallow == nullptr) fuzz_fail("deep valid but shallow invalid");
  if (shallow != nullptr) {
    const char* shallow_reason = msg_validate_reason(shallow, false);
    const char* deep_reason = msg_validate_reason(shallow, true);
    if ((shallow_reason == nullptr) != msg_validate(shallow, false, false)) {
      fuzz_fail("shallow msg_validate and msg_validate_reason disagree");
    }
    if ((deep_reason == nullptr) != msg_validate(shallow, true, false)) {
      fuzz_fail("deep msg_validate and msg_validate_reason disagree");
    }
    const char* outside_reason = msg_validate_outside_reason(shallow);
    if (outside_reason == nullptr && deep_reason != nullptr) fuzz_fail("outside rules weaker than the deep ones");
    if ((outside_reason == nullptr) != (deep != nullptr))
      fuzz_fail("msg_cast_deep and msg_validate_outside_reason disagree");
    if (shallow_reason != nullptr) fuzz_fail("msg_cast_const accepted a message with a shallow fault");
  }
  if (deep != nullptr) read_message(deep);

  // The bytes twice back to back (the second copy lands misaligned when the size
  // is not a multiple of 4), received in two pieces.
  std::unique_ptr<uint8_t[]> twice(new uint8_t[2 * size + 1]);
  if (size > 0) {
    memcpy(twice.get(), data, size);
    memcpy(twice.get() + size, data, size);
  }
  const size_t split = split_point(data, size);
  msgframer_t framer;
  msgframer_init(framer);
  int framed = 0;
  put(framer, twice.get(), split);
  while (const msg_t* msg = msgframer_next(framer)) {
    read_message(msg);
    ++framed;
  }
  put(framer, twice.get() + split, 2 * size - split);
  while (const msg_t* msg = msgframer_next(framer)) {
    read_message(msg);
    ++framed;
  }
  msgframer_free(framer);
  if (deep != nullptr && msg_num_bytes(deep) == size && framed != 2) {
    fuzz_fail("a valid message filling the input was not framed twice");
  }
  return 0;
}

/*
 * Turns messages into values that tests can compare. One function copies the raw bytes, one
 * rebuilds them with only the meaningful parts filled in, and one reads every node through the
 * msgdata accessors and folds the results into a hash. The last two walk the node tree recursively
 * from the message's root, visiting children with msgdata_next.
 */
#include "ob_test/msg_testing.h"

#include <cstring>

namespace ob_test {

namespace {

void copy_node(const uint8_t* base, const msgdata_t* node, std::vector<uint8_t>& out) {
  // Each node keeps its offset from the start of the message, so the copy has the same layout as
  // the original.
  const size_t at = reinterpret_cast<const uint8_t*>(node) - base;
  memcpy(out.data() + at, node, 7);  // num_bytes, field, datatype
  // Byte 7 of the node is skipped and stays zero from the vector's fill, so its content cannot
  // make two copies differ.
  memcpy(out.data() + at + 8, reinterpret_cast<const uint8_t*>(node) + 8, 8);
  if (node->datatype == MSGDATATYPE_Object || node->datatype == MSGDATATYPE_Array) {
    for (const msgdata_t* c = msgdata_next(node, nullptr); c != nullptr; c = msgdata_next(node, c)) {
      copy_node(base, c, out);
    }
  } else if (node->base_offset != 0) {
    // The payload lies relative to its node: for a node at 32 with base_offset 16 it goes to 48.
    // Bytes between payloads stay zero.
    memcpy(out.data() + at + node->base_offset, msgdata_ptr(node), node->num_bytes);
  }
}

// Multiplying after the XOR makes the result depend on the order of the values; the product wraps
// modulo 2^64.
uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; }

uint64_t read_node(const msgdata_t* node) {
  uint64_t h = mix(0xcbf29ce484222325ull, node->field);
  int32_t s32 = 0;
  uint32_t u32 = 0;
  int64_t s64 = 0;
  uint64_t u64 = 0;
  float f32 = 0;
  bool b = false;
  // Every conversion is tried on every node whatever its datatype; one that fails adds nothing to
  // the hash.
  if (msgdata_to_s32(node, s32)) h = mix(h, uint32_t(s32));
  if (msgdata_to_u32(node, u32)) h = mix(h, u32);
  if (msgdata_to_s64(node, s64)) h = mix(h, uint64_t(s64));
  if (msgdata_to_u64(node, u64)) h = mix(h, u64);
  // f32 == f32 is false only for NaN, so the hash records whether the value is a number, not the
  // value itself.
  if (msgdata_to_f32(node, f32)) h = mix(h, uint64_t(int64_t(f32 == f32 ? 1 : 0)));
  if (msgdata_to_bool(node, b)) h = mix(h, b);
  switch (node->datatype) {
    case MSGDATATYPE_Str: {
      string_t s;
      string_init(s);
      msgdata_str(node, s);
      // The bound is inclusive so that the byte after the text, its terminator, is read too.
      for (uint64_t i = 0; i <= s.length; ++i) h = mix(h, uint8_t(s.cstr[i]));
      string_free(s);
      break;
    }
    case MSGDATATYPE_AStr:
    case MSGDATATYPE_Raw: {
      buffer_t raw;
      buffer_init(raw);
      msgdata_raw(node, raw);
      for (uint64_t i = 0; i < raw.num_bytes; ++i) h = mix(h, raw.data[i]);
      buffer_free(raw);
      break;
    }
    case MSGDATATYPE_Object:
    case MSGDATATYPE_Array: {
      const msgdata_t* cursor = nullptr;
      for (const msgdata_t* c = msgdata_next(node, nullptr); c != nullptr; c = msgdata_next(node, c)) {
        h = mix(h, read_node(c));
        // The lookups walk the same chain from a moving cursor.
        const msgdata_t* found = msgdata_find(node, cursor, c->field);
        // The cursor is null for the first child and the previous child after that, so each lookup
        // starts just before the node it seeks; a miss mixes in 0.
        h = mix(h, found != nullptr ? found->field : 0);
        cursor = c;
      }
      break;
    }
    default:
      break;
  }
  return h;
}

}  // namespace

// num_bytes must cover at least the msg_t header, which is copied whole. A message without a root
// yields the header followed by zeros.
std::vector<uint8_t> msg_canonical_bytes(const msg_t* msg) {
  std::vector<uint8_t> out(msg->num_bytes, 0);
  memcpy(out.data(), msg, sizeof(msg_t));
  if (const msgdata_t* root = msg_data(msg)) copy_node(reinterpret_cast<const uint8_t*>(msg), root, out);
  return out;
}

uint64_t msg_read_everything(const msg_t* msg) {
  uint64_t h = mix(msg_id(msg), msg_type(msg));
  if (const msgdata_t* root = msg_data(msg)) h = mix(h, read_node(root));
  return h;
}

std::vector<uint8_t> msg_bytes(const msg_t* msg) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(msg);
  return std::vector<uint8_t>(p, p + msg->num_bytes);
}

}  // namespace ob_test

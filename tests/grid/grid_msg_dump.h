/*
 * Turns a message into deterministic text by walking its parameters in the order msgdata_next
 * yields them. dump_msg writes the message id and the top-level parameters; dump_value formats one
 * value and calls itself for the children of objects and arrays, with dump_name labelling both
 * levels. Nothing is sorted or escaped, so the order in which a message was built is part of the
 * expected text.
 */
#pragma once
// A message as one line of text for golden comparisons:
//   Name(Param="text" Flag=true Count=7 Keys=["a","b"] Data=<3 bytes> Rec{...})
// The four header parameters every grid message starts with are left out by
// default; `header` keeps them.
#include <string>

#include "ob/core/core_msg.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_vocab.h"

namespace grid_test {

// dump_msg applies this to top-level parameters alone; the same ids nested inside an object are
// still printed.
inline bool is_header_param(uint16_t field) {
  return field == GRIDPARAM_NetworkAddress || field == GRIDPARAM_NetworkEndpoint || field == GRIDPARAM_NetworkMode ||
         field == GRIDPARAM_NetworkVersion;
}

inline std::string dump_name(uint16_t field) {
  const string_t& name = msg_field_name(field);
  return string_is_empty(name) ? std::to_string(field) : std::string(string_cstr(name));
}

// The suffix keeps integer types apart: 7 is S32, 7u is U32, 7L is S64 and 7uL is U64, so a
// changed type breaks the comparison.
inline std::string dump_value(const msgdata_t* d) {
  switch (msgdata_type(d)) {
    case MSGDATATYPE_Bool: return msgdata_bool(d) ? "true" : "false";
    case MSGDATATYPE_S32: return std::to_string(msgdata_s32(d));
    case MSGDATATYPE_U32: return std::to_string(msgdata_u32(d)) + "u";
    case MSGDATATYPE_S64: return std::to_string(msgdata_s64(d)) + "L";
    case MSGDATATYPE_U64: return std::to_string(msgdata_u64(d)) + "uL";
    case MSGDATATYPE_Str: {
      string_t s;
      msgdata_str(d, s);
      // The explicit length keeps text after an embedded NUL.
      return "\"" + std::string(string_cstr(s), string_length(s)) + "\"";
    }
    case MSGDATATYPE_AStr: {
      Stringarray a;
      msgdata_astr(d, a);
      std::string out = "[";
      for (uint64_t i = 0; i < stringarray_size(a); ++i)
        out += (i ? ",\"" : "\"") + std::string(string_cstr(stringarray_get(a, i))) + "\"";
      return out + "]";
    }
    // Contents are not compared: two blobs of equal size dump alike.
    case MSGDATATYPE_Raw: return "<" + std::to_string(msgdata_num_bytes(d)) + " bytes>";
    case MSGDATATYPE_Object:
    case MSGDATATYPE_Array: {
      std::string out = msgdata_type(d) == MSGDATATYPE_Object ? "{" : "[";
      bool first = true;
      for (const msgdata_t* c = msgdata_next(d, nullptr); c != nullptr; c = msgdata_next(d, c)) {
        out += (first ? "" : " ") + dump_name(msgdata_field(c)) + "=" + dump_value(c);
        first = false;
      }
      return out + (msgdata_type(d) == MSGDATATYPE_Object ? "}" : "]");
    }
    default: return "?";
  }
}

inline std::string dump_msg(const msg_t* msg, bool header = false) {
  const string_t& id_name = msg_id_name(msg_id(msg));
  std::string out = string_is_empty(id_name) ? std::to_string(msg_id(msg)) : std::string(string_cstr(id_name));
  out += "(";
  bool first = true;
  const msgdata_t* root = msg_data(msg);
  if (root != nullptr) {
    for (const msgdata_t* c = msgdata_next(root, nullptr); c != nullptr; c = msgdata_next(root, c)) {
      if (!header && is_header_param(msgdata_field(c))) continue;
      out += (first ? "" : " ") + dump_name(msgdata_field(c)) + "=" + dump_value(c);
      // Cleared only after something was printed, so skipped header parameters leave no leading
      // space.
      first = false;
    }
  }
  return out + ")";
}

}  // namespace grid_test

// libFuzzer target for JSON texts from outside the process (API requests, script
// messages, options and notice files).
//
// The input is parsed as one document (also a failed parse leaves a partial
// document that is walked), turned into a message, and the message written back
// as JSON. Invariants beyond "no crash": every message made from JSON passes the
// deep validation once its type is set, and every text written for it parses.
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "ob/core/core_json.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgjson.h"

namespace {

uint64_t g_sink = 0;  // keeps the walk from being optimised away

void walk(const jsonnode_t* node, int depth) {
  if (node == nullptr || depth > 256) return;
  g_sink += json_type(node) + string_length(json_name(node));
  switch (json_type(node)) {
    case JSONTYPE_String: g_sink += string_length(json_string(node)); break;
    case JSONTYPE_Number: g_sink += uint64_t(json_int(node)) + (json_float(node) > 0.0f); break;
    default: break;
  }
  for (const jsonnode_t* c = json_next(node, nullptr); c != nullptr; c = json_next(node, c)) walk(c, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  msg_register_vocabulary();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  jsondoc_t doc;
  json_init(doc);
  // The API's way: a failure's account kept for the caller, who logs it.
  String error;
  const bool parsed = json_parse_quiet(doc, reinterpret_cast<const char*>(data), size, error);
  if (parsed != string_is_empty(error)) fuzz_fail("a parse failed without saying why, or said why and succeeded");
  walk(json_root(doc), 0);

  msgbuilder_t builder;
  msgbuilder_init(builder);
  msgbuilder_lock(builder);
  if (msg_t* msg = msg_from_json(builder, doc)) {
    // Only the type may be invalid (a text without a valid "msg_type").
    const uint32_t type = msg->msg_type;
    msg->msg_type = MSGTYPE_Request;
    if (!msg_validate(msg, true, true)) fuzz_fail("message made from JSON fails validation");
    msg->msg_type = type;
    jsonwriter_t writer;
    jsonwriter_lock(writer);
    const string_t& text = jsonwriter_add_msg(writer, msg, (size & 1) != 0);
    if (text.length != 0) {
      jsondoc_t again;
      json_init(again);
      if (!json_parse(again, text.cstr)) fuzz_fail("JSON written for a message does not parse");
      json_free(again);
    }
    jsonwriter_unlock(writer);
  }
  msgbuilder_unlock(builder);
  msgbuilder_free(builder);
  json_free(doc);
  return 0;
}

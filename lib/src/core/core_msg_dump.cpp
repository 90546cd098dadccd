// Readable dumps of messages with registered node, message and parameter names.
// Texts in a dump may come from another computer: each is cut and escaped as
// the log shows outside text, so the dump's line breaks are all its own.
#include <string>

#include "core/core_msg_internal.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msg_names.h"

namespace {

// Turns a message into text appended to the caller's string: header fields first, then the nodes
// below the root. Ids and fields appear by name where one is registered and by number otherwise.
// msg_dump hands each child of the root to msgdata_dump, which picks a format by datatype and
// calls itself for the children of objects and arrays, indenting them two spaces deeper.
constexpr uint32_t kMaxIndent = 16;
constexpr uint64_t kMaxRawShown = 64;

void append_node_line(string_t& out, const char* label, uint32_t id, bool found, const std::string& name) {
  if (found) {
    string_appendf(out, "%s%s\n", label, name.c_str());
  } else {
    string_appendf(out, "%s%u\n", label, id);
  }
}

// Each zero byte closes one string, so the bytes a, 0, 0, b, 0 with a count of 5 give "a","","b".
// Characters after the last zero are not shown, and a count of 0 adds nothing.
void append_quoted_strings(string_t& out, const char* chars, uint32_t count) {
  uint32_t start = 0;
  bool first = true;
  for (uint32_t i = 0; i < count; ++i) {
    if (chars[i] != 0) continue;
    if (!first) string_append_char(out, ',');
    string_append_char(out, '"');
    string_append(out, log_cut(chars + start, i - start));
    string_append_char(out, '"');
    first = false;
    start = i + 1;
  }
}

}  // namespace

void msg_dump(const msg_t* obj, string_t& out) {
  if (!OB_ASSERT(obj != nullptr)) return;
  string_appendf(out, "num_bytes:   %u\n", obj->num_bytes);
  string_appendf(out, "seq_num:     %u\n", obj->seq_num);
  string_appendf(out, "user_id:     %u\n", obj->user_id);
  std::string src_name, dst_name;
  bool src_found = false, dst_found = false;
  // One call fetches both names, so they come from the same state of the name table.
  msgnode_names_lookup(obj->src_id, src_name, src_found, obj->dst_id, dst_name, dst_found);
  append_node_line(out, "src_id:      ", obj->src_id, src_found, src_name);
  append_node_line(out, "dst_id:      ", obj->dst_id, dst_found, dst_name);
  string_appendf(out, "src_session: %u\n", obj->src_session);
  string_appendf(out, "dst_session: %u\n", obj->dst_session);
  const string_t& name = msg_id_name(msg_id(obj));
  if (string_has_text(name)) {
    string_appendf(out, "msg_id:      %s\n", name.cstr);
  } else {
    string_appendf(out, "msg_id:      %hu\n", msg_id(obj));
  }
  string_appendf(out, "type:        %s\n", MsgType_to_string(msg_type(obj)).cstr);
  string_appendf(out, "flags:       0x%08x\n", obj->flags);
  const msgdata_t* root = msg_data(obj);
  if (root == nullptr) return;
  // The root gets no line of its own; its children start at indent 0.
  for (const msgdata_t* child = msgdata_next(root, nullptr); child != nullptr; child = msgdata_next(root, child)) {
    msgdata_dump(child, out, 0);
  }
}

void msgdata_dump(const msgdata_t* obj, string_t& out, uint32_t indent) {
  if (!OB_ASSERT(obj != nullptr)) return;
  const char* spaces = "                ";
  // Points into the tail of the 16 spaces: indent 4 gives spaces + 12, which leaves 4. Deeper
  // levels are held at 16, since a larger indent would move the pointer before the literal. The
  // literal's length must therefore match kMaxIndent.
  const char* prefix = spaces + kMaxIndent - (indent < kMaxIndent ? indent : kMaxIndent);
  const string_t& name = msg_field_name(obj->field);
  if (string_has_text(name)) {
    string_appendf(out, "%s%s:", prefix, name.cstr);
  } else {
    string_appendf(out, "%sfield[%hu]:", prefix, obj->field);
  }
  switch (obj->datatype) {
    case MSGDATATYPE_Bool:
      string_appendf(out, " %s\n", msgdata_bool(obj) ? "true" : "false");
      break;
    case MSGDATATYPE_S32:
      string_appendf(out, " %d\n", msgdata_s32(obj));
      break;
    case MSGDATATYPE_U32:
      string_appendf(out, " %u\n", msgdata_u32(obj));
      break;
    case MSGDATATYPE_S64:
      string_appendf(out, " %lld\n", static_cast<long long>(msgdata_s64(obj)));
      break;
    case MSGDATATYPE_U64:
      string_appendf(out, " %llu\n", static_cast<unsigned long long>(msgdata_u64(obj)));
      break;
    case MSGDATATYPE_F32:
      string_appendf(out, " %f\n", static_cast<double>(msgdata_f32(obj)));
      break;
    case MSGDATATYPE_Str: {
      // Holds the value only for this case and must be freed before the break.
      string_t text;
      string_init(text);
      msgdata_str(obj, text);
      string_append_cstr(out, " \"");
      string_append(out, log_cut(text));
      string_append_cstr(out, "\"\n");
      string_free(text);
      break;
    }
    case MSGDATATYPE_AStr: {
      const char* chars = nullptr;
      uint32_t count = 0;
      msgdata_astr_chars(obj, &chars, &count);
      string_append_cstr(out, " [");
      append_quoted_strings(out, chars, count);
      string_append_cstr(out, "]\n");
      break;
    }
    case MSGDATATYPE_Raw: {
      // A node without value bytes counts as 0, so the hexdump is not asked to read from a null
      // pointer.
      const uint64_t count = msgdata_ptr(obj) != nullptr ? obj->num_bytes : 0;
      // Reports the full size even when the dump is shorter: 100 bytes are announced as 100, but
      // 64 are dumped. The 64 in the text must follow kMaxRawShown.
      string_appendf(out, " %llu bytes (showing max 64)\n", static_cast<unsigned long long>(count));
      string_append_hexdump(out, msgdata_ptr(obj), count < kMaxRawShown ? count : kMaxRawShown);
      string_append_char(out, '\n');
      break;
    }
    case MSGDATATYPE_Object:
    case MSGDATATYPE_Array:
      string_append_char(out, '\n');
      for (const msgdata_t* child = msgdata_next(obj, nullptr); child != nullptr; child = msgdata_next(obj, child)) {
        msgdata_dump(child, out, indent + 2);
      }
      break;
    default:
      // Ends the line already begun with the field's name.
      string_append_char(out, '\n');
      break;
  }
}

// The bound on every text an API request carries: each text ends up as a
// name, a path or a label that is stored, shown and repeated in later events,
// so one client's text must not cost every other client memory and time.
#include <cstring>

#include "ob/api/api.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_vocab.h"

namespace ob {

namespace {

struct textbound_t {
  uint16_t field;
  uint32_t bytes;
};

// Names, keys and enumeration values; file names and expressions; paths and
// endpoints. A text field named nowhere here takes API_TEXT_BYTES.
constexpr textbound_t kBounds[] = {
    {MSGPARAM_CameraName, API_NAME_BYTES},
    {MSGPARAM_CameraGroup, API_NAME_BYTES},
    {GRIDPARAM_NodeName, API_NAME_BYTES},
    {MSGPARAM_PhotoSessionName, API_NAME_BYTES},
    {MSGPARAM_UniqueTag, API_NAME_BYTES},
    {MSGPARAM_ApplicationName, API_NAME_BYTES},
    {APIPARAM_ConfigKey, API_NAME_BYTES},
    {MSGPARAM_CameraKey, API_NAME_BYTES},
    {MSGPARAM_CameraKeys, API_NAME_BYTES},
    {MSGPARAM_PhotoKey, API_NAME_BYTES},
    {MSGPARAM_PhotoKeys, API_NAME_BYTES},
    {GRIDPARAM_NodeKey, API_NAME_BYTES},
    {GRIDPARAM_NodeKeys, API_NAME_BYTES},
    {MSGPARAM_CameraSelection, API_NAME_BYTES},
    {MSGPARAM_PhotoSelection, API_NAME_BYTES},
    {GRIDPARAM_NodeSelection, API_NAME_BYTES},
    {GRIDPARAM_NodeNetworkMode, API_NAME_BYTES},
    {MSGPARAM_CameraOrientation, API_NAME_BYTES},
    {MSGPARAM_CameraShutterButton, API_NAME_BYTES},
    {MSGPARAM_CameraPowerZoomDirection, API_NAME_BYTES},
    {MSGPARAM_CameraLiveviewFocusStep, API_NAME_BYTES},
    {MSGPARAM_DefaultStorage, API_NAME_BYTES},
    {MSGPARAM_DefaultFocusMode, API_NAME_BYTES},
    {MSGPARAM_DefaultControlMode, API_NAME_BYTES},
    {MSGPARAM_CameraPropertyType, API_NAME_BYTES},
    {MSGPARAM_CameraPropertyValue, API_NAME_BYTES},
    {MSGPARAM_PhotoOrigin, API_ORIGIN_BYTES},
    {MSGPARAM_FilenameExpression, API_FILENAME_BYTES},
    {MSGPARAM_PhotoComputedName, API_FILENAME_BYTES},
    {MSGPARAM_DownloadPath, API_PATH_BYTES},
    {MSGPARAM_FallbackPath, API_PATH_BYTES},
    {MSGPARAM_BackupPath, API_PATH_BYTES},
    {GRIDPARAM_NodeEndpoint, API_PATH_BYTES},
    {PYTHONPARAM_Script, API_PATH_BYTES},
    {APIPARAM_ConfigValue, API_PATH_BYTES},
};

// The first text under `node` (a string, or the strings of an array, nested
// ones too) longer than `bytes`; a member of an object takes its own field's
// bound, and `named` is the innermost member holding the text.
const jsonnode_t* find_long_text(const jsonnode_t* node, uint32_t bytes, uint32_t& bound, const jsonnode_t*& named) {
  const uint8_t type = json_type(node);
  if (type == JSONTYPE_String) {
    bound = bytes;
    return string_length(json_string(node)) > bytes ? node : nullptr;
  }
  if (type != JSONTYPE_Object && type != JSONTYPE_Array) return nullptr;
  for (const jsonnode_t* child = json_next(node, nullptr); child != nullptr; child = json_next(node, child)) {
    const bool member = type == JSONTYPE_Object;
    const uint32_t own = member ? api_text_bound(msg_field_from_name(json_name(child))) : bytes;
    const jsonnode_t* inner = named;
    if (member) named = child;
    if (const jsonnode_t* found = find_long_text(child, own, bound, named)) return found;
    named = inner;
  }
  return nullptr;
}

}  // namespace

uint32_t api_text_bound(uint16_t field) {
  for (const textbound_t& b : kBounds)
    if (b.field == field) return b.bytes;
  return API_TEXT_BYTES;
}

void api_check_texts(const jsonnode_t* root, string_t& error) {
  string_clear(error);
  if (json_type(root) != JSONTYPE_Object) return;
  for (const jsonnode_t* m = json_next(root, nullptr); m != nullptr; m = json_next(root, m)) {
    const uint16_t field = msg_field_from_name(json_name(m));
    if (field == 0) continue;  // not read at all; the header is checked on its own
    uint32_t bound = 0;
    const jsonnode_t* named = m;
    const jsonnode_t* found = find_long_text(m, api_text_bound(field), bound, named);
    if (found == nullptr) continue;
    string_printf(error, "%s holds a text of %llu bytes (at most %u)", log_cut(json_name(named), API_ECHO_BYTES).c_str(),
                  static_cast<unsigned long long>(string_length(json_string(found))), bound);
    return;
  }
}

}  // namespace ob

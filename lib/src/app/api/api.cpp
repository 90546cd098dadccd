// The JSON API: open and close, the request entry (parse, convert, check,
// dispatch) and the rejection reply.
#include "ob/api/api.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "ob/api/api_external.h"
#include "ob/camera/camera_camera.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_config.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgjson.h"
#include "ob/core/core_utf8.h"
#include "ob/core/core_vocab.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"

namespace ob {

const char* const API_ERROR_NOT_JSON = "request is not valid JSON";
const char* const API_ERROR_NOT_UTF8 = "request is not valid UTF-8 text";
const char* const API_ERROR_BAD_FIELD = "request has a field that is unknown or has an invalid value";
const char* const API_ERROR_UNKNOWN_ID = "missing or unknown msg_id";
const char* const API_ERROR_TOO_DEEP = "request is nested deeper than 256 levels";
static_assert(JSON_MAX_DEPTH == 256, "API_ERROR_TOO_DEEP names the bound");

namespace {

// Longest request a busy refusal reads for the numbers it echoes.
constexpr uint64_t API_REFUSAL_PARSE_BYTES = 64 * 1024;

bool starts_with(const string_t& text, const char* prefix) {
  const uint64_t n = std::strlen(prefix);
  return string_length(text) >= n && std::memcmp(string_cstr(text), prefix, n) == 0;
}

// A header number as a refusal echoes it: as sent when it is one a request
// may carry (0 to 4294967295), else 0, never a number the client did not send
// (one cut to its low bits, a fraction's whole part).
bool is_header_number(const jsonnode_t* node) {
  if (json_type(node) != JSONTYPE_Number || json_is_float(node)) return false;
  const int64_t n = json_int(node);
  return n >= 0 && n <= static_cast<int64_t>(UINT32_MAX);
}

int64_t echoed_number(const jsonnode_t* node) { return is_header_number(node) ? json_int(node) : 0; }

// The header number of `name` a refusal echoes: the first member of the name
// (the one a request is read by), but 0 when any member of the name is not
// such a number, as that member was refused.
int64_t echoed_header(const jsonnode_t* root, const string_t& name) {
  if (json_type(root) != JSONTYPE_Object) return 0;
  const jsonnode_t* first = nullptr;
  for (const jsonnode_t* m = json_next(root, nullptr); m != nullptr; m = json_next(root, m)) {
    if (!string_eq(json_name(m), name)) continue;
    if (first == nullptr) first = m;
    if (!is_header_number(m)) return 0;
  }
  return echoed_number(first);
}

// Members of a SetOptions request that address nodes, not options.
bool skipped_option_member(const string_t& name) {
  static const char* const kSkipped[] = {"NodeSelection", "NodeKey", "NodeEndpoint", "NodeNetworkMode"};
  for (const char* s : kSkipped)
    if (std::strcmp(string_cstr(name), s) == 0) return true;
  return starts_with(name, "msg_");
}

enum requesttext_t : uint8_t {
  REQUESTTEXT_Parsed = 0,
  REQUESTTEXT_NotUtf8 = 1,
  REQUESTTEXT_TooManyValues = 2,
  REQUESTTEXT_NotJson = 3,
  REQUESTTEXT_TooDeep = 4,  // what was read before the bound stays in the document
};

// Reads a request's text into `doc` by the rules every request meets, the
// ones refused for too many waiting included.
requesttext_t parse_request_text(const string_t& text, jsondoc_t& doc, String& parse_error) {
  const char* data = string_cstr(text);
  const uint64_t length = string_length(text);
  // A request is its whole text: a NUL would end the parse early and whatever
  // follows it would go unread, as if the request had been only its start.
  if (std::memchr(data, 0, length) != nullptr) return REQUESTTEXT_NotJson;
  // Every text a request carries becomes a name, a file name or a part of the
  // replies and events every client reads: it is UTF-8 or it is refused.
  if (!utf8_is_valid(data, length)) return REQUESTTEXT_NotUtf8;
  // Every value costs a node of the document: a frame of millions is refused
  // before the parse would hold the server for every client.
  if (api_count_separators(data, length, API_MAX_VALUES) >= API_MAX_VALUES) return REQUESTTEXT_TooManyValues;
  if (json_parse_quiet(doc, data, length, parse_error)) return REQUESTTEXT_Parsed;
  return json_error_is_too_deep(parse_error) ? REQUESTTEXT_TooDeep : REQUESTTEXT_NotJson;
}

}  // namespace

void api_check_options(const jsonnode_t* root, string_t& error) {
  string_clear(error);
  for (const jsonnode_t* m = json_next(root, nullptr); m != nullptr; m = json_next(root, m)) {
    const string_t& name = json_name(m);
    if (skipped_option_member(name)) continue;
    const uint16_t field = msg_field_from_name(name);
    const uint8_t type = field == 0 ? 11 : OptionsInfo::parameterType(field);
    const uint8_t json = json_type(m);
    const char* expected = nullptr;
    bool ok = false;
    switch (type) {
      case MSGDATATYPE_Bool:
        expected = "true or false";
        ok = json == JSONTYPE_True || json == JSONTYPE_False;
        break;
      case MSGDATATYPE_Str:
        expected = "a string";
        ok = json == JSONTYPE_String;
        break;
      case MSGDATATYPE_U32:
        expected = "a whole number of 0 or more";
        ok = json == JSONTYPE_Number && !json_is_float(m) && json_int(m) >= 0 && json_int(m) <= 4294967295LL;
        break;
      default:
        string_printf(error, "unknown option: %s", log_cut(name, API_ECHO_BYTES).c_str());
        return;
    }
    if (ok && type == MSGDATATYPE_Str && !grid_folder_option_is_valid(field, json_string(m))) {
      expected = "an absolute folder";
      ok = false;
    }
    if (!ok) {
      string_printf(error, "invalid value for %s: expected %s", log_cut(name, API_ECHO_BYTES).c_str(), expected);
      return;
    }
  }
}

void api_check_types(const jsondoc_t& doc, string_t& error) {
  string_clear(error);
  const char* expected = nullptr;
  const jsonnode_t* misfit = msg_json_find_misfit(doc, &expected);
  if (misfit != nullptr)
    string_printf(error, "invalid value for %s: expected %s", log_cut(json_name(misfit), API_ECHO_BYTES).c_str(),
                  expected);
}

namespace {

// The first array inside `node`, itself included, longer than the bound;
// `name` is the member that holds it (an element of an array is named by
// the array's member).
const jsonnode_t* find_long_list(const jsonnode_t* node, const string_t*& name) {
  const string_t* own = name;
  if (json_type(node) == JSONTYPE_Array && json_size(node) > API_MAX_LIST_ELEMENTS) return node;
  if (json_type(node) != JSONTYPE_Array && json_type(node) != JSONTYPE_Object) return nullptr;
  for (const jsonnode_t* m = json_next(node, nullptr); m != nullptr; m = json_next(node, m)) {
    name = json_type(node) == JSONTYPE_Object ? &json_name(m) : own;
    const jsonnode_t* found = find_long_list(m, name);
    if (found != nullptr) return found;
  }
  name = own;
  return nullptr;
}

}  // namespace

// Every list a request carries, read or not, known member or not.
void api_check_lists(const jsonnode_t* root, string_t& error) {
  string_clear(error);
  const string_t* name = nullptr;
  if (root == nullptr || json_type(root) != JSONTYPE_Object) return;
  for (const jsonnode_t* m = json_next(root, nullptr); m != nullptr; m = json_next(root, m)) {
    name = &json_name(m);
    const jsonnode_t* list = find_long_list(m, name);
    if (list == nullptr) continue;
    string_printf(error, "%s holds %u elements (at most %u)", log_cut(*name, API_ECHO_BYTES).c_str(),
                  json_size(list), API_MAX_LIST_ELEMENTS);
    return;
  }
}

uint64_t api_count_separators(const char* text, uint64_t length, uint64_t limit) {
  uint64_t count = 0;
  bool in_string = false;
  for (uint64_t i = 0; i < length && count <= limit; ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;  // the escaped character, a quote too
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == ',') {
      ++count;
    }
  }
  return count;
}

bool api_config_key_is_known(const string_t& key) {
  for (uint32_t k = 0; k < CONFIGKEY_Count; ++k)
    if (string_eq(configkey_name(k), key)) return true;
  return false;
}

void api_warn_unknown_fields(const jsonnode_t* root, const string_t& msg_id_name, std::set<std::string>& seen) {
  for (const jsonnode_t* m = json_next(root, nullptr); m != nullptr; m = json_next(root, m)) {
    const string_t& name = json_name(m);
    if (starts_with(name, "msg_") || msg_field_from_name(name) != 0) continue;
    if (seen.size() > API_MAX_UNKNOWN_FIELDS) return;
    const std::string shown = log_cut(name, API_ECHO_BYTES).c_str();
    if (seen.size() == API_MAX_UNKNOWN_FIELDS) {
      // Past the bound, said once: a cut name never holds a raw control character.
      seen.insert(std::string(1, '\x01'));
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Script, "API requests: further unknown field names are not logged");
      return;
    }
    if (!seen.insert(shown).second) continue;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Script, "API request %s: unknown field ignored: %s",
               log_cut(msg_id_name, API_ECHO_BYTES).c_str(), shown.c_str());
  }
}

Api::Api(grid_t& grid) : m_grid(grid) {
  msgnode_init(node);
  msgbuilder_init(requestBuilder);
  msgbuilder_init(replyBuilder);
  tasklist_init(pending);
}

Api::~Api() {
  OB_ASSERT(m_gnode == nullptr);
  if (m_attached) {
    msgnode_unsubscribe(node, msgnode_id(m_grid.node_relayevent));
    msgnode_detach(node);
  }
  tasklist_purge(pending);
  tasklist_free(pending);
  msgbuilder_free(requestBuilder);
  msgbuilder_free(replyBuilder);
  msgnode_free(node);
}

bool Api::open() {
  msgnode_set_name(msgnode_id(node), String("api"));
  if (!m_attached) {
    m_attached = msgnode_attach(node, &Api::onMessage, this);
    msgnode_subscribe(node, msgnode_id(m_grid.node_relayevent));
  }
  if (m_gnode == nullptr) {
    m_gnode = grid_add_node(m_grid, String("api"), String("API"));
    if (m_gnode == nullptr) return false;
    grid_set_relay_node(m_gnode);
    grid_attach_node(m_gnode, String("api"), msgnode_id(node), nullptr, nullptr, nullptr);
  }
  return m_attached;
}

bool Api::handleExternalRequest(const string_t& text) { return handleRequest(text, nullptr, APIORIGIN_External); }

bool Api::handleRequest(const string_t& text, const msg_t* script_request, uint8_t origin) {
  JsonDocument doc;
  String parse_error;
  switch (parse_request_text(text, doc.doc, parse_error)) {
    case REQUESTTEXT_Parsed:
      break;
    case REQUESTTEXT_NotUtf8:
      logRejected(origin, "received API request that is not UTF-8", text);
      return reject(nullptr, origin, API_ERROR_NOT_UTF8);
    case REQUESTTEXT_TooManyValues: {
      logRejected(origin, "received API request of too many values", text);
      String error;
      string_printf(error, "request holds more than %llu values", static_cast<unsigned long long>(API_MAX_VALUES));
      return reject(nullptr, origin, error.c_str());
    }
    case REQUESTTEXT_NotJson:
      logRejected(origin, "received invalid API request", text);
      // Where the text went wrong, held back with the sender's other lines: a
      // client sending garbage in a loop must not write a line per frame.
      if (m_rejectionLogged && !string_is_empty(parse_error))
        log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "%s", parse_error.c_str());
      return reject(nullptr, origin, API_ERROR_NOT_JSON);
    case REQUESTTEXT_TooDeep:
      logRejected(origin, "received API request nested too deep", text);
      // The header members read before the parse stopped are repeated.
      return reject(&doc.doc, origin, API_ERROR_TOO_DEEP);
  }
  msgbuilder_lock(requestBuilder);
  msg_t* msg = msg_from_json(requestBuilder, doc.doc);
  bool result = false;
  apitask_t* task = nullptr;
  if (msg == nullptr) {
    // Named where the request names it: an unknown msg_id first, then a
    // null or a header number past 32 bits.
    String error;
    const jsonnode_t* id = json_member(doc.root(), "msg_id"_str);
    const bool known = json_type(id) == JSONTYPE_String && msg_id_from_name(json_string(id)) != 0;
    if (known) api_check_types(doc.doc, error);
    logRejected(origin, known ? "received invalid API request" : "received API request with unknown msg_id", text);
    result = reject(&doc.doc, origin,
                    !known ? API_ERROR_UNKNOWN_ID : string_is_empty(error) ? API_ERROR_BAD_FIELD : error.c_str());
  } else if (msg_id(msg) == 0) {
    logRejected(origin, "received API request with unknown msg_id", text);
    result = reject(&doc.doc, origin, API_ERROR_UNKNOWN_ID);
  } else {
    // Only what says it is a Request is answered here; anything else (no
    // type, a reply, an event) goes to the grid as a request of its own.
    const bool local = msg_type(msg) == MSGTYPE_Request;
    msg->msg_type = MSGTYPE_Request;
    String error;
    if (msg_id(msg) == GRIDMSG_SetOptions)
      api_check_options(doc.root(), error);
    else
      api_warn_unknown_fields(doc.root(), msg_id_name(msg_id(msg)), m_unknownFields);
    if (string_is_empty(error)) api_check_types(doc.doc, error);
    if (string_is_empty(error)) api_check_lists(doc.root(), error);
    if (string_is_empty(error)) api_check_texts(doc.root(), error);
    if (!string_is_empty(error)) {
      logRejected(origin, nullptr, text);
      result = reject(&doc.doc, origin, string_cstr(error));
    } else {
      const bool ping = msg_id(msg) == GRIDMSG_NetworkPing;
      if (ping) msg->flags |= MSGFLAG_Untracked;
      log_printf(ping ? LOGLEVEL_Trace : LOGLEVEL_Info, LOGCATEGORY_Script, "received API request: %s",
                 log_cut(text).c_str());
      task = tasklist_open(pending);
      if (task == nullptr) {
        log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "failed to create API request");
      } else {
        apirequest_t& request = task->payload;
        request.origin = origin;
        request.msg_id = msg_id(msg);
        request.seq_num = msg->seq_num;
        request.user_id = msg->user_id;
        request.server_session = m_external != nullptr ? m_external->session() : 0;
        if (script_request != nullptr) {
          request.script_request = *script_request;
          request.script_request.data_offset = 0;
          request.script_request.num_bytes = sizeof(msg_t);
        }
        dispatch(task, msg, local);
        result = true;
      }
    }
  }
  msgbuilder_unlock(requestBuilder);
  if (task != nullptr) tasklist_finish(pending, task);
  return result;
}

void Api::dispatch(apitask_t* task, msg_t* msg, bool local) {
  const msgdata_t* root = msg_data(msg);
  switch (local ? msg_id(msg) : 0) {
    case APIMSG_SetConfig: {
      String key;
      String value;
      if (root == nullptr || !msgdata_find_str(root, nullptr, APIPARAM_ConfigKey, key) ||
          !msgdata_find_str(root, nullptr, APIPARAM_ConfigValue, value)) {
        fail(task, "missing ConfigKey or ConfigValue");
        return;
      }
      if (!api_config_key_is_known(key)) {
        String error;
        string_printf(error, "unknown config key: %s", log_cut(key, API_ECHO_BYTES).c_str());
        fail(task, error.c_str());
        return;
      }
      Config config;
      config.init(key, String(""));
      config.set(value);
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "set config[%s]: %s", log_cut(key).c_str(), log_cut(value).c_str());
      succeed(task);
      return;
    }
    case APIMSG_Shutdown:
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "request to shutdown application");
      // The windowed program stops as a close of its window does (the window
      // saves its arrangement), the headless one leaves its event loop; both
      // after the current tick, so the reply goes out first.
      if (QCoreApplication* app = QCoreApplication::instance();
          app != nullptr && app->metaObject()->indexOfSlot("requestQuit()") >= 0)
        QMetaObject::invokeMethod(app, "requestQuit", Qt::QueuedConnection);
      else
        QCoreApplication::exit(0);
      succeed(task);
      return;
    case APIMSG_SetActiveCamera: {
      String key;
      if (root == nullptr || !msgdata_find_str(root, nullptr, MSGPARAM_CameraKey, key)) {
        fail(task, "missing CameraKey");
        return;
      }
      log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "request to set active camera: %s", log_cut(key).c_str());
      if (hooks.select_camera == nullptr) {
        fail(task, "there is no camera panel when the app runs without its GUI");
        return;
      }
      const CameraId id = SchemaContext(true).findCameraIdByUuid(key);
      if (!id.isValid()) {
        String error;
        string_printf(error, "unknown camera: %s", log_cut(key, API_ECHO_BYTES).c_str());
        fail(task, error.c_str());
        return;
      }
      hooks.select_camera(hooks.userctx, id.value);
      succeed(task);
      return;
    }
    default: {
      // The grid bounds its waits; this bound is the last resort of one
      // that stopped answering.
      constexpr int64_t kLongestBulbMs = 7LL * 24 * 3600 * 1000;  // as the camera thread takes it
      int64_t bulb_ms = 0;
      if (root == nullptr || !msgdata_find_s64(root, nullptr, GRIDPARAM_BulbTimer, bulb_ms) || bulb_ms < 0) bulb_ms = 0;
      apirequest_t& request = task->payload;
      request.limit_ms =
          replyLimitMs + int64_t(m_grid.options.node_timeout) * 1000 + std::min(bulb_ms, kLongestBulbMs);
      request.deadline = time_ticks() + time_to_ticks(request.limit_ms, TIMEUNIT_Milliseconds);
      // Nobody to read it: a request that only reads is not carried out.
      if (request.origin == APIORIGIN_External && m_external != nullptr && api_request_only_reads(msg_id(msg)) &&
          m_external->clientGone(request.server_session)) {
        drop(task);
        return;
      }
      const bool bulk = api_reply_is_bulk(msg_id(msg));
      if (bulk && m_bulkRunning != 0) {
        heldrequest_t held;
        held.mapping = task_mapping(task);
        held.bytes.resize((uint64_t(msg->num_bytes) + sizeof(uint64_t) - 1) / sizeof(uint64_t));
        std::memcpy(held.bytes.data(), msg, msg->num_bytes);
        m_bulkHeld.push_back(std::move(held));
        return;
      }
      if (!msgnode_send_request(node, msgnode_id(m_grid.node_grid), task_mapping(task), msg))
        fail(task, "failed to pass the request on");
      else if (bulk)
        m_bulkRunning = task_mapping(task);
      return;
    }
  }
}

bool api_reply_is_bulk(uint32_t msg_id) {
  return msg_id == GRIDMSG_TransferLog || msg_id == GRIDMSG_Synchronise || msg_id == GRIDMSG_GetCamera;
}

bool api_request_only_reads(uint32_t msg_id) {
  switch (msg_id) {
    case GRIDMSG_NetworkPing:
    case GRIDMSG_GetCamera:
    case GRIDMSG_CheckClocks:
    case GRIDMSG_Synchronise:
    case GRIDMSG_TransferLog:
      return true;
    default:
      return false;
  }
}

void Api::passBulkOn() {
  while (m_bulkRunning == 0 && !m_bulkHeld.empty()) {
    heldrequest_t next = std::move(m_bulkHeld.front());
    m_bulkHeld.pop_front();
    // Timed out or closed while it waited: answered already.
    if (!ob_task_detail::contains(tasklist_tasks(pending), next.mapping)) continue;
    apitask_t* task = tasklist_find(pending, next.mapping);
    const apirequest_t& request = task->payload;
    // Its client has gone while it waited: nobody reads what it would build.
    // Or its client's replies would be withheld: refused now rather than
    // carried out, as the server refuses it before it starts.
    if (request.origin == APIORIGIN_External && m_external != nullptr &&
        m_external->clientGone(request.server_session)) {
      drop(task);
    } else if (request.origin == APIORIGIN_External && m_external != nullptr &&
        m_external->refusesLong(request.server_session)) {
      fail(task, EXTERNALAPI_BUSY_ERROR);
    } else if (!msgnode_send_request(node, msgnode_id(m_grid.node_grid), next.mapping,
                                     reinterpret_cast<msg_t*>(next.bytes.data()))) {
      fail(task, "failed to pass the request on");
    } else {
      m_bulkRunning = next.mapping;
    }
    tasklist_finish(pending, task);
  }
}

void Api::bulkEnded(uint32_t mapping) {
  // The next goes at the server's next turn, not from here: passed on from
  // the reply's handler, a chain of logs would run through the whole
  // dispatch while nothing reads another client's requests.
  if (mapping != 0 && mapping == m_bulkRunning) m_bulkRunning = 0;
}

void Api::fail(apitask_t* task, const char* error) {
  string_set_cstr(task->payload.error, error);
  if (task_complete(task, false)) sendReply(task, nullptr);
}

void Api::drop(apitask_t* task) {
  if (task_complete(task, false) && m_external != nullptr) m_external->dropReply(task->payload.server_session);
}

void Api::succeed(apitask_t* task) {
  if (task_complete(task, true)) sendReply(task, nullptr);
}

bool Api::mayLogRejection(uint8_t origin, String& note) {
  // Scripts run in this process: only clients on the network are held back
  // (those whose address the transport does not give under one shared key).
  const char* sender = origin == APIORIGIN_External && m_external != nullptr ? m_external->sender().c_str() : nullptr;
  uint64_t held = 0;
  m_rejectionLogged = lograte_allow(m_rejections, sender, held);
  note = lograte_note(held);
  return m_rejectionLogged;
}

void Api::logRejected(uint8_t origin, const char* what, const string_t& text) {
  String note;
  if (!mayLogRejection(origin, note) || what == nullptr) return;
  // The request's text after the line's own words, never a line of its own.
  log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "%s%s: %s", what, note.c_str(), log_cut(text).c_str());
}

void Api::refuseExternal(const string_t& text, const char* error) {
  JsonDocument doc;
  String parse_error;
  // A long request refused as busy is not parsed for the numbers it would
  // echo: the refusal is what keeps a flood of them from holding the server.
  const requesttext_t read = string_length(text) <= API_REFUSAL_PARSE_BYTES
                                 ? parse_request_text(text, doc.doc, parse_error)
                                 : REQUESTTEXT_NotJson;
  const bool parsed = read == REQUESTTEXT_Parsed || read == REQUESTTEXT_TooDeep;
  m_rejectionLogged = false;
  reject(parsed ? &doc.doc : nullptr, APIORIGIN_External, error);
}

bool Api::reject(const jsondoc_t* doc, uint8_t origin, const char* error) {
  // The request's own lines said whether this sender is heard from now.
  const bool logged = m_rejectionLogged;
  m_rejectionLogged = false;
  if (logged)
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "rejected API request: %s",
               log_cut(error, std::strlen(error)).c_str());
  if (origin != APIORIGIN_External) return false;
  const jsonnode_t* root = doc != nullptr ? json_root(*doc) : nullptr;
  const jsonnode_t* id = json_member(root, "msg_id"_str);
  String empty;
  jsonwriter_lock(writer);
  jsonwriter_block_t block;
  jsonwriter_begin(writer, JSONTYPE_Object, block, true);
  jsonwriter_add_str(writer, "msg_type"_str, "Reply"_str);
  // The name a client gave is echoed only as far as a reply names what it
  // refused: an unknown msg_id of megabytes comes back cut.
  const String echoed_id = json_type(id) == JSONTYPE_String ? log_cut(json_string(id), API_ECHO_BYTES) : empty;
  jsonwriter_add_str(writer, "msg_id"_str, echoed_id);
  jsonwriter_add_int(writer, "msg_seq_num"_str, echoed_header(root, "msg_seq_num"_str));
  jsonwriter_add_int(writer, "msg_user_id"_str, echoed_header(root, "msg_user_id"_str));
  jsonwriter_add_bool(writer, "msg_result"_str, false);
  jsonwriter_add_str(writer, "msg_error"_str, String(error));
  const string_t& text = jsonwriter_end(writer);
  if (logged) log_printf(LOGLEVEL_Info, LOGCATEGORY_Script, "sending API reply:\n%s", log_cut_lines(text).c_str());
  if (m_external != nullptr) m_external->sendReply(text, m_external->session());
  jsonwriter_unlock(writer);
  return true;
}

void Api::onMessage(msgnode_t&, const msg_t* msg, void* userctx) {
  auto* self = static_cast<Api*>(userctx);
  if (self == nullptr) return;
  switch (msg_type(msg)) {
    case MSGTYPE_Request: self->handleScriptRequest(msg); break;
    case MSGTYPE_Reply: self->handleReply(msg); break;
    case MSGTYPE_Event: self->publishEvent(msg); break;
    default: break;
  }
}

void Api::handleScriptRequest(const msg_t* request) {
  String text;
  const msgdata_t* root = msg_data(request);
  if (msg_id(request) == PYTHONMSG_APICommand && root != nullptr &&
      msgdata_find_str(root, nullptr, PYTHONPARAM_JSONContent, text) &&
      handleRequest(text, request, APIORIGIN_Script))
    return;
  msgnode_nack(node, request, nullptr);
}

}  // namespace ob

// The JSON API's way out: replies to finished requests, the grid's replies,
// relayed events, closing with requests in flight, and starting scripts.
#include "ob/api/api_external.h"
#include "ob/api/api.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_file.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgjson.h"
#include "ob/core/core_vocab.h"
#include "ob/grid/grid.h"

namespace ob {

namespace {

// Grid replies this long or longer (a log, a list of thousands of photos) are
// written as JSON on a thread of their own; a shorter one costs less than
// the thread.
constexpr uint32_t kApartReplyBytes = 256 * 1024;

// The JSON text of a message (a copy of the grid's reply stamped with the
// client's numbers), in the same form as the API's own writer gives it.
std::string write_apart(std::unique_ptr<uint64_t[]> bytes) {
  jsonwriter_t writer;
  jsonwriter_lock(writer);
  const string_t& text = jsonwriter_add_msg(writer, reinterpret_cast<const msg_t*>(bytes.get()), true);
  std::string out(string_cstr(text), string_length(text));
  jsonwriter_unlock(writer);
  return out;
}

void log_reply(uint16_t msg_id, uint32_t seq_num, uint32_t user_id, bool ok, const string_t& text) {
  if (msg_id == GRIDMSG_Synchronise) {
    // Its records can be large: the header members only.
    log_printf(LOGLEVEL_Info, LOGCATEGORY_Script,
               "sending API reply:\n{\n  \"msg_type\": \"Reply\",\n  \"msg_id\": \"Synchronise\",\n"
               "  \"msg_seq_num\": %u,\n  \"msg_user_id\": %u,\n  \"msg_result\": %s ...",
               seq_num, user_id, ok ? "true" : "false");
  } else {
    log_printf(msg_id == GRIDMSG_NetworkPing ? LOGLEVEL_Trace : LOGLEVEL_Info, LOGCATEGORY_Script,
               "sending API reply:\n%s", log_cut_lines(text).c_str());
  }
}

}  // namespace

void Api::handleReply(const msg_t* reply) {
  if (msg_src(reply) != msgnode_id(m_grid.node_grid)) return;
  const uint32_t mapping = msg_user_id(reply);
  // A reply whose task is gone (the API closed in between) is ignored.
  if (mapping == 0 || !ob_task_detail::contains(tasklist_tasks(pending), mapping)) return;
  apitask_t* task = tasklist_find(pending, mapping);
  // A failure that names its reason is answered like the API's own failures,
  // the reason in "msg_error".
  String reason;
  const bool named = msg_is_nack(reply) && msg_data(reply) != nullptr &&
                     msgdata_find_str(msg_data(reply), nullptr, GRIDPARAM_ErrorText, reason) &&
                     !string_is_empty(reason);
  if (named) string_copy(task->payload.error, reason);
  // Every failure names a reason: one that came without says what failed.
  const bool bare = msg_is_nack(reply) && !named;
  if (bare && string_is_empty(task->payload.error))
    string_printf(task->payload.error, "%s failed", string_cstr(msg_id_name(task->payload.msg_id)));
  if (task_complete(task, !msg_is_nack(reply)) && (named || bare || !writeApart(task, reply)))
    sendReply(task, named || bare ? nullptr : reply);
  tasklist_finish(pending, task);
  // A reply being written apart keeps the turn until it is sent.
  if (m_apart == nullptr || m_apart->mapping != mapping) bulkEnded(mapping);
}

bool Api::writeApart(apitask_t* task, const msg_t* grid_reply) {
  const apirequest_t& request = task->payload;
  if (request.origin != APIORIGIN_External || m_external == nullptr || m_apart != nullptr ||
      task_mapping(task) != m_bulkRunning || msg_num_bytes(grid_reply) < kApartReplyBytes)
    return false;
  auto apart = std::make_unique<apartreply_t>();
  apart->mapping = task_mapping(task);
  apart->msg_id = request.msg_id;
  apart->seq_num = request.seq_num;
  apart->user_id = request.user_id;
  apart->server_session = request.server_session;
  apart->ok = !msg_is_nack(grid_reply);
  // Not filled with zeros first: the copy is the one pass over its pages.
  const uint64_t words = (uint64_t(msg_num_bytes(grid_reply)) + sizeof(uint64_t) - 1) / sizeof(uint64_t);
  std::unique_ptr<uint64_t[]> bytes(new (std::nothrow) uint64_t[words]);
  if (bytes == nullptr) return false;
  std::memcpy(bytes.get(), grid_reply, msg_num_bytes(grid_reply));
  msg_t* copy = reinterpret_cast<msg_t*>(bytes.get());
  copy->seq_num = request.seq_num;
  copy->user_id = request.user_id;
  try {
    apart->text = std::async(std::launch::async, write_apart, std::move(bytes));
  } catch (const std::system_error&) {
    return false;  // no thread to be had: written here
  }
  m_apart = std::move(apart);
  return true;
}

void Api::sendApart(bool wait) {
  if (m_apart == nullptr) return;
  if (!wait && m_apart->text.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  const std::unique_ptr<apartreply_t> apart = std::move(m_apart);
  const std::string text = apart->text.get();
  string_t view;
  string_init_n(view, text.c_str(), text.size());
  log_reply(apart->msg_id, apart->seq_num, apart->user_id, apart->ok, view);
  // An empty text (a reply that could not be written) becomes the server's
  // fallback reply, as in deliver.
  externalapireply_t header;
  header.msg_id = string_cstr(msg_id_name(apart->msg_id));
  header.seq_num = apart->seq_num;
  header.user_id = apart->user_id;
  if (m_external != nullptr) m_external->sendReply(view, apart->server_session, &header);
  bulkEnded(apart->mapping);
}

void Api::expireRequests() {
  sendApart(false);
  passBulkOn();
  array_t<apitask_t*>& open = tasklist_tasks(pending);
  if (array_is_empty(open)) return;
  const int64_t now = time_ticks();
  std::vector<uint32_t> overdue;
  for (uint64_t i = 0; i < array_size(open); ++i) {
    const apitask_t* task = *array_at(open, i);
    if (task->payload.deadline != 0 && now >= task->payload.deadline) overdue.push_back(task->mapping);
  }
  for (uint32_t mapping : overdue) {
    apitask_t* task = tasklist_find(pending, mapping);
    if (task == nullptr) continue;
    apirequest_t& request = task->payload;
    const long long limit_s = static_cast<long long>((request.limit_ms + 999) / 1000);
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Script, "API request %s timed out after %lld s",
               string_cstr(msg_id_name(request.msg_id)), limit_s);
    string_printf(request.error, "%s timed out after %lld s: no reply from the cameras or computers of the grid",
                  string_cstr(msg_id_name(request.msg_id)), limit_s);
    task_cancel(task);
    sendReply(task, nullptr);
    tasklist_finish(pending, task);
    bulkEnded(mapping);
  }
}

void Api::sendReply(apitask_t* task, const msg_t* grid_reply) {
  if (!OB_ASSERT(task != nullptr)) return;
  const apirequest_t& request = task->payload;
  String empty;
  const string_t* text = &empty;
  jsonwriter_lock(writer);
  if (grid_reply != nullptr) {
    // The text lives in the writer, so the copy goes before it is delivered.
    msgbuilder_lock(replyBuilder);
    msg_t* copy = nullptr;
    if (msgbuilder_add_msg(replyBuilder, grid_reply, &copy) && copy != nullptr) {
      copy->seq_num = request.seq_num;
      copy->user_id = request.user_id;
      text = &jsonwriter_add_msg(writer, copy, true);
    }
    msgbuilder_unlock(replyBuilder);
  } else {
    const bool ok = task_is_ok(task);
    jsonwriter_block_t block;
    jsonwriter_begin(writer, JSONTYPE_Object, block, true);
    jsonwriter_add_str(writer, "msg_type"_str, "Reply"_str);
    jsonwriter_add_str(writer, "msg_id"_str, msg_id_name(request.msg_id));
    jsonwriter_add_int(writer, "msg_seq_num"_str, request.seq_num);
    jsonwriter_add_int(writer, "msg_user_id"_str, request.user_id);
    jsonwriter_add_bool(writer, "msg_result"_str, ok);
    if (!ok && !string_is_empty(request.error)) jsonwriter_add_str(writer, "msg_error"_str, request.error);
    text = &jsonwriter_end(writer);
  }
  log_reply(request.msg_id, request.seq_num, request.user_id,
            grid_reply != nullptr ? !msg_is_nack(grid_reply) : task_is_ok(task), *text);
  deliver(task, *text);
  jsonwriter_unlock(writer);
}

void Api::deliver(apitask_t* task, const string_t& text) {
  apirequest_t& request = task->payload;
  if (request.origin == APIORIGIN_External) {
    // An empty text (a reply that could not be written) becomes the server's
    // fallback reply, so the client is answered all the same.
    externalapireply_t header;
    header.msg_id = string_cstr(msg_id_name(request.msg_id));
    header.seq_num = request.seq_num;
    header.user_id = request.user_id;
    if (m_external != nullptr) m_external->sendReply(text, request.server_session, &header);
    return;
  }
  msgbuilder_lock(replyBuilder);
  msg_t* reply = nullptr;
  const bool sent = !string_is_empty(text) &&
                    msgbuilder_begin(replyBuilder, PYTHONMSG_APICommand, MSGDATATYPE_Object) &&
                    msgbuilder_add_str(replyBuilder, PYTHONPARAM_JSONContent, text) &&
                    msgbuilder_end(replyBuilder, &reply) && msgnode_ack(node, &request.script_request, reply);
  msgbuilder_unlock(replyBuilder);
  if (!sent) msgnode_nack(node, &request.script_request, nullptr);
}

void Api::publishEvent(const msg_t* event) {
  bool to_external = m_external != nullptr && m_external->isOpen();
  // The grid listens to the node as it does to every local node; scripts are
  // the other subscribers.
  bool to_scripts = false;
  if (msgnode_num_subscribers(node) > 0) {
    for (uint64_t i = 0; i < array_size(node.subscribers) && !to_scripts; ++i)
      to_scripts = *array_at(node.subscribers, i) != msgnode_id(m_grid.node_grid);
  }
  if (msg_id(event) == GRIDMSG_LiveviewUpdated &&
      (hooks.liveview_consumer == nullptr || !hooks.liveview_consumer(hooks.userctx)))
    to_external = false;
  if (!to_external && !to_scripts) return;
  jsonwriter_lock(writer);
  const string_t& text = jsonwriter_add_msg(writer, event, false);
  if (!string_is_empty(text)) {
    if (m_gnode != nullptr) m_gnode->bytes_sent += static_cast<int32_t>(string_length(text));
    if ((msg_flags(event) & MSGFLAG_Untracked) == 0)
      log_printf(LOGLEVEL_Trace, LOGCATEGORY_Script, "sending API event: %s", log_cut(text).c_str());
    if (to_external) m_external->publishEvent(text, msg_id(event) == GRIDMSG_LiveviewUpdated);
    if (to_scripts) {
      msgbuilder_lock(replyBuilder);
      msg_t* msg = nullptr;
      if (msgbuilder_begin(replyBuilder, PYTHONMSG_APIEvent, MSGDATATYPE_Object) &&
          msgbuilder_add_str(replyBuilder, PYTHONPARAM_JSONContent, text) && msgbuilder_end(replyBuilder, &msg)) {
        msg->msg_type = MSGTYPE_Event;
        msgnode_send_event(node, msg);
      }
      msgbuilder_unlock(replyBuilder);
    }
  }
  jsonwriter_unlock(writer);
}

void Api::close() {
  sendApart(true);
  if (m_gnode != nullptr) {
    grid_disconnect_node(m_gnode);
    m_gnode = nullptr;
  }
  array_t<apitask_t*>& open = tasklist_tasks(pending);
  if (!array_is_empty(open)) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Script, "discarding %llu API requests",
               static_cast<unsigned long long>(array_size(open)));
    for (uint64_t i = 0; i < array_size(open); ++i) {
      apitask_t* task = *array_at(open, i);
      // Every failure names its reason, this one too.
      string_assign(task->payload.error, "the API closed before the request was answered"_str);
      task_cancel(task);
      sendReply(task, nullptr);
    }
    tasklist_purge(pending);
  }
  m_bulkHeld.clear();
  m_bulkRunning = 0;
  if (m_attached) {
    msgnode_unsubscribe(node, msgnode_id(m_grid.node_relayevent));
    msgnode_detach(node);
    m_attached = false;
  }
}

void Api::runScript(const string_t& path) {
  if (!file_exists(path)) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "script file does not exist: %s", log_cut(path).c_str());
    return;
  }
  const uint32_t script = hooks.script_node != nullptr ? hooks.script_node(hooks.userctx) : 0;
  msgbuilder_lock(replyBuilder);
  msg_t* msg = nullptr;
  const bool sent = script != 0 && msgbuilder_begin(replyBuilder, PYTHONMSG_RunScript, MSGDATATYPE_Object) &&
                    msgbuilder_add_str(replyBuilder, PYTHONPARAM_Script, path) &&
                    msgbuilder_end(replyBuilder, &msg) && msgnode_send_request(node, script, 0, msg);
  msgbuilder_unlock(replyBuilder);
  if (!sent) log_printf(LOGLEVEL_Error, LOGCATEGORY_Script, "failed to start script execution");
}

}  // namespace ob

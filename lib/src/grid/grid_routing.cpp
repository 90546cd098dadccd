// Grid message routing: the header parameters, dispatch of received messages,
// answering requests when every forwarded part has answered, and sending.
#include <algorithm>

#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_log_limit.h"
#include "ob/core/core_msg_names.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob/grid/grid_commands.h"

bool grid_msg_begin(grid_t& grid, msgbuilder_t& builder, uint16_t id) {
  if (!msgbuilder_begin(builder, id, MSGDATATYPE_Object)) return false;
  if (string_is_empty(grid.local_address)) return true;
  OB_ASSERT(!string_is_empty(grid.local_endpoint));
  return msgbuilder_add_str(builder, GRIDPARAM_NetworkAddress, grid.local_address) &&
         msgbuilder_add_str(builder, GRIDPARAM_NetworkEndpoint, grid.local_endpoint) &&
         msgbuilder_add_str(builder, GRIDPARAM_NetworkMode,
                            NetworkMode_to_string(static_cast<GridNetworkMode>(grid.options.network_mode))) &&
         msgbuilder_add_str(builder, GRIDPARAM_NetworkVersion, context_app_version());
}

bool grid_msg_end(grid_t& grid, msgbuilder_t& builder, uint8_t type, msg_t** msg) {
  if (!msgbuilder_end(builder, msg) || *msg == nullptr) return false;
  (*msg)->msg_type = type;
  return true;
}

bool grid_handle_message(grid_t& grid, gridnode_t& node, const msg_t* msg) {
  switch (msg_type(msg)) {
    case MSGTYPE_Request: return grid_handle_request(grid, node, msg);
    case MSGTYPE_Reply: return grid_handle_reply(grid, node, msg);
    case MSGTYPE_Event: return grid_handle_event(grid, node, msg);
    default: OB_ASSERT(false); return false;
  }
}

void grid_set_request_handler(grid_t& grid, uint16_t id, gridrequest_fn handler) {
  if (handler == nullptr) {
    grid.request_handlers.erase(id);
  } else {
    grid.request_handlers[id] = handler;
  }
}

namespace {

// One part of the task is done: true when the task is to be answered now. That
// is when it was the last part, or when only answers of computers told aside
// are left and they can no longer change the reply: a camera took part, or a
// part failed. Those answers are not waited for then.
bool part_done(grid_t& grid, gridtask_t* task, bool ok) {
  if (task_complete(task, ok)) return true;
  auto asides = grid.task_asides.find(task_mapping(task));
  if (asides == grid.task_asides.end() || task->num_pending != asides->second) return false;
  auto counted = grid.task_cameras.find(task_mapping(task));
  if (task_is_ok(task) && (counted == grid.task_cameras.end() || counted->second == 0)) return false;
  bool last = false;
  for (; asides->second > 0; --asides->second) last = task_complete(task, true);
  return last;
}

}  // namespace

void grid_task_done(grid_t& grid, gridtask_t* task, bool ok) {
  if (part_done(grid, task, ok)) grid_ack(grid, task);
}

bool grid_handle_request(grid_t& grid, gridnode_t& node, const msg_t* request) {
  OB_ASSERT(grid.task == nullptr);
  gridtask_t* task = tasklist_open(grid.tasks);
  if (task == nullptr) return false;
  OB_ASSERT(grid.handler_requestnode == nullptr);
  gridnode_t* saved = grid.handler_requestnode;
  grid.handler_requestnode = &node;
  grid.task = task;
  task->payload = *request;
  task->payload.data_offset = 0;
  task->payload.num_bytes = sizeof(msg_t);
  bool handled = false;
  auto it = grid.request_handlers.find(msg_id(request));
  if (it != grid.request_handlers.end()) {
    handled = it->second(grid, node, request, task);
  } else {
    String reason;
    string_printf(reason, "not a request this computer's grid carries out: %s", msg_id_name(msg_id(request)).cstr);
    grid_task_fail(grid, task, reason);
  }
  grid.handler_requestnode = saved;
  tasklist_finish(grid.tasks, task);
  grid.task = nullptr;
  return handled;
}

// The replies with handling of their own (the switch below); every other reply
// only completes its task.
bool grid_reply_only_completes(const msg_t* msg) {
  if (msg_type(msg) != MSGTYPE_Reply) return false;
  switch (msg_id(msg)) {
    case GRIDMSG_NetworkPing:
    case GRIDMSG_Synchronise:
    case GRIDMSG_TransferLog:
    case GRIDMSG_TransferPhoto:
    case GRIDMSG_Backup: return false;
    default: return true;
  }
}

bool grid_handle_reply(grid_t& grid, gridnode_t& node, const msg_t* reply) {
  OB_ASSERT(grid.handler_replynode == nullptr);
  gridnode_t* saved = grid.handler_replynode;
  grid.handler_replynode = &node;
  // Why a reply that says done did not do it here (a log that could not be
  // saved): its task fails naming that.
  String failed_here;
  if (!grid_reply_only_completes(reply)) {
    switch (msg_id(reply)) {
      case GRIDMSG_NetworkPing: grid_handle_ping_reply(grid, node, reply); break;
      case GRIDMSG_Synchronise: grid_handle_synchronise_reply(grid, node, reply); break;
      case GRIDMSG_TransferLog: failed_here = grid_handle_transfer_log_reply(grid, node, reply); break;
      case GRIDMSG_TransferPhoto: grid_handle_transfer_reply(grid, node, reply); break;
      case GRIDMSG_Backup: grid_handle_backup_reply(grid, node, reply); break;
      default: break;
    }
  }
  const uint32_t mapping = msg_user_id(reply);
  if (mapping != 0) {
    // A peer's reply is outside input: it completes a task only as the answer
    // to a request of that task still pending at that peer (node_receive took
    // it off the list), so a replayed or made-up reply answers nothing. A
    // local thread answers only what it was sent, but its task may be gone.
    const bool answers = node.is_network ? grid.handler_answered != nullptr
                                         : ob_task_detail::contains(tasklist_tasks(grid.tasks), mapping);
    if (answers && ob_task_detail::contains(tasklist_tasks(grid.tasks), mapping)) {
      // A camera thread here, or a peer that was a part, of a camera request
      // says how many of its cameras took part: the reply is made of these
      // answers. One that says nothing counts none.
      auto counted = grid.task_cameras.find(mapping);
      uint32_t reached = 0;
      if (counted != grid.task_cameras.end() && !msg_is_nack(reply) && msg_data(reply) != nullptr &&
          msgdata_find_u32(msg_data(reply), nullptr, GRIDPARAM_CamerasReached, reached))
        counted->second += std::min<uint32_t>(reached, UINT32_MAX - counted->second);
      String reason;
      if (msg_is_nack(reply) && msg_data(reply) != nullptr &&
          msgdata_find_str(msg_data(reply), nullptr, GRIDPARAM_ErrorText, reason) && !string_is_empty(reason)) {
        grid_note_task_error(grid, mapping, log_cut(reason));
      } else if (msg_is_nack(reply)) {
        // A failure without a reason is named by where it happened.
        if (node.is_network) {
          string_printf(reason, "%s failed at node %s", msg_id_name(msg_id(reply)).cstr, log_cut(node.address).c_str());
        } else {
          string_printf(reason, "%s failed on %s", msg_id_name(msg_id(reply)).cstr,
                        string_is_empty(grid.local_address) ? "this computer" : grid.local_address.c_str());
        }
        grid_note_task_error(grid, mapping, reason);
      } else if (!string_is_empty(failed_here)) {
        grid_note_task_error(grid, mapping, failed_here);
      }
      grid_complete_task(grid, mapping, !msg_is_nack(reply) && string_is_empty(failed_here));
    } else {
      log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network,
                 "dropped a %s reply from node %s that answers no waiting request", msg_id_name(msg_id(reply)).cstr,
                 log_cut(node.address).c_str());
    }
  }
  grid.handler_replynode = saved;
  return true;
}

bool grid_handle_event(grid_t& grid, gridnode_t& node, const msg_t* event) {
  OB_ASSERT(grid.handler_eventnode == nullptr);
  gridnode_t* saved = grid.handler_eventnode;
  grid.handler_eventnode = &node;
  bool handled = false;
  const msgdata_t* root = msg_data(event);
  String key;
  switch (msg_id(event)) {
    case GRIDMSG_CameraUpdated: {
      if (root != nullptr && msgdata_find_str(root, nullptr, MSGPARAM_CameraKey, key) && !string_is_empty(key))
        grid_upsert_camera(grid, key, &node, root);
      handled = true;
      break;
    }
    case GRIDMSG_NodeUpdated:
      grid_handle_node_info(grid, node, root);
      handled = true;
      break;
    case GRIDMSG_PhotoUpdated:
      if (root != nullptr && msgdata_find_str(root, nullptr, MSGPARAM_PhotoKey, key) && !string_is_empty(key))
        grid_upsert_photo(grid, key, &node, root);
      handled = true;
      break;
    case GRIDMSG_LiveviewUpdated: {
      ob::CameraSelection selection;
      buffer_t frame;
      buffer_init(frame);
      if (grid_read_camera_selection(grid, root, selection) && selection.mode == CAMERASELECTIONMODE_Single &&
          msgdata_find_raw(root, nullptr, MSGPARAM_CameraLiveviewImage, frame))
        grid_store_liveview_frame(grid, selection.cameraId, frame);
      buffer_free(frame);
      handled = true;
      break;
    }
    case GRIDMSG_RelayCustomText:
      if (root != nullptr && msgdata_find_str(root, nullptr, GRIDPARAM_CustomText, key)) grid_relay_custom_text(grid, key);
      handled = true;
      break;
    case GRIDMSG_OptionsUpdated: handled = true; break;
    default: break;
  }
  grid.handler_eventnode = saved;
  return handled;
}

void grid_complete_task(grid_t& grid, uint32_t mapping, bool ok) {
  gridtask_t* task = tasklist_find(grid.tasks, mapping);
  if (task == nullptr) return;
  if (part_done(grid, task, ok)) grid_ack(grid, task);
  tasklist_finish(grid.tasks, task);
}

void grid_aside_done(grid_t& grid, uint32_t mapping, const msg_t* reply) {
  // Nothing waits once the task was answered.
  auto asides = grid.task_asides.find(mapping);
  if (asides == grid.task_asides.end() || asides->second == 0) return;
  if (!ob_task_detail::contains(tasklist_tasks(grid.tasks), mapping)) return;
  asides->second -= 1;
  auto counted = grid.task_cameras.find(mapping);
  uint32_t reached = 0;
  if (reply != nullptr && counted != grid.task_cameras.end() && !msg_is_nack(reply) && msg_data(reply) != nullptr &&
      msgdata_find_u32(msg_data(reply), nullptr, GRIDPARAM_CamerasReached, reached))
    counted->second += std::min<uint32_t>(reached, UINT32_MAX - counted->second);
  grid_complete_task(grid, mapping, true);
}

void grid_task_fail(grid_t& grid, gridtask_t* task, const string_t& reason) {
  const String text = log_cut(reason);
  log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "GRID request %s failed: %s",
             msg_id_name(msg_id(&task->payload)).cstr, text.c_str());
  grid_note_task_error(grid, task_mapping(task), text);
  grid_task_done(grid, task, false);
}

bool grid_finish_with_task(grid_t& grid, std::function<bool(grid_t&, String&)> finish) {
  if (grid.task == nullptr) return false;
  grid.task_finishers[task_mapping(grid.task)].push_back(std::move(finish));
  return true;
}

void grid_note_task_error(grid_t& grid, uint32_t mapping, const string_t& reason) {
  if (mapping == 0 || string_is_empty(reason)) return;
  grid.task_errors.emplace(mapping, String(reason));
}

namespace {

// The failure reply, naming the reason when there is one.
void nack_with_reason(grid_t& grid, const msg_t* request, const string_t* reason) {
  // A reply of our own may be open already (a failed ack): build after it.
  const bool was_locked = grid.builder.is_locked;
  if (was_locked) msgbuilder_unlock(grid.builder);
  msgbuilder_lock(grid.builder);
  msg_t* msg = nullptr;
  if (grid_msg_begin(grid, grid.builder, msg_id(request)) &&
      (reason == nullptr || msgbuilder_add_str(grid.builder, GRIDPARAM_ErrorText, *reason)) &&
      grid_msg_end(grid, grid.builder, MSGTYPE_Reply, &msg))
    msgnode_nack(grid.node_grid, request, msg);
  msgbuilder_unlock(grid.builder);
  if (was_locked) msgbuilder_lock(grid.builder);
}

}  // namespace

namespace {

void ack_task(grid_t& grid, gridtask_t* task) {
  const msg_t* request = &task->payload;
  String reason;
  auto error = grid.task_errors.find(task_mapping(task));
  if (error != grid.task_errors.end()) {
    reason = error->second;
    grid.task_errors.erase(error);
  }
  gridreply_fn write = nullptr;
  auto fields = grid.task_replies.find(task_mapping(task));
  if (fields != grid.task_replies.end()) {
    write = fields->second;
    grid.task_replies.erase(fields);
  }
  std::vector<std::function<bool(grid_t&, String&)>> finishers;
  auto waiting = grid.task_finishers.find(task_mapping(task));
  if (waiting != grid.task_finishers.end()) {
    finishers.swap(waiting->second);
    grid.task_finishers.erase(waiting);
  }
  if (!task_is_ok(task)) {
    nack_with_reason(grid, request, string_is_empty(reason) ? nullptr : &reason);
    return;
  }
  String why;
  for (auto& finish : finishers) {
    if (finish(grid, why)) continue;
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_Network, "GRID request %s failed: %s",
               msg_id_name(msg_id(request)).cstr, why.c_str());
    nack_with_reason(grid, request, string_is_empty(why) ? nullptr : &why);
    return;
  }
  msgbuilder_lock(grid.builder);
  msg_t* reply = nullptr;
  bool sent = grid_msg_begin(grid, grid.builder, msg_id(request)) &&
              (write == nullptr || write(grid, grid.builder, task_mapping(task), why)) &&
              grid_msg_end(grid, grid.builder, MSGTYPE_Reply, &reply) && msgnode_ack(grid.node_grid, request, reply);
  msgbuilder_unlock(grid.builder);
  if (!sent) nack_with_reason(grid, request, string_is_empty(why) ? nullptr : &why);
}

}  // namespace

void grid_ack(grid_t& grid, gridtask_t* task) {
  ack_task(grid, task);
  grid.task_cameras.erase(task_mapping(task));
  grid.task_asides.erase(task_mapping(task));
}

bool grid_reply(grid_t& grid, const msg_t* request, msg_t* reply) {
  return msgnode_ack(grid.node_grid, request, reply);
}

void grid_nack(grid_t& grid, const msg_t* request, msg_t* reply) {
  if (reply != nullptr) {
    msgnode_nack(grid.node_grid, request, reply);
    return;
  }
  nack_with_reason(grid, request, nullptr);
}

namespace {

bool local_never_receives(uint16_t id) {
  switch (id) {
    case GRIDMSG_NetworkPing:
    case GRIDMSG_RenameCamera:
    case GRIDMSG_RenameNode:
    case GRIDMSG_RemoveNode:
    case GRIDMSG_SetCameraGroup:
    case GRIDMSG_SetCameraOrientation:
    case GRIDMSG_SetCameraTriggerIndex:
    case GRIDMSG_SetNetworkMode:
    case GRIDMSG_TransferLog:
    case GRIDMSG_GetCamera:
    case GRIDMSG_SetPhotoRating: return true;
    default: return false;
  }
}

}  // namespace

bool grid_send(grid_t& grid, gridnode_t* node, msg_t* request) {
  if (node == nullptr || request == nullptr) return false;
  if (!OB_ASSERT(msg_type(request) == MSGTYPE_Request)) return false;
  if (node->is_relay) return false;
  const uint16_t id = msg_id(request);
  gridnode_t* from = grid.handler_requestnode;
  if (from != nullptr) {
    if (from == node) return false;
    if (from->is_network && node->is_network) return false;
  }
  if ((from == nullptr || !from->is_network) && id == GRIDMSG_SetOptions && node->is_network &&
      grid.options.network_mode != GRIDNETWORKMODE_Master)
    return false;
  if (node->is_backup && id != GRIDMSG_Backup) return false;
  if (!node->is_network && local_never_receives(id)) return false;
  if (node->dst_id == 0) return false;
  if (node->is_network) {
    if (node->nodeId <= 0) return false;
    const GridNodeStatus status = ob::SchemaContext(true).getNode(ob::NodeId(node->nodeId)).status;
    if (!(status == GRIDNODESTATUS_Ready || (status == GRIDNODESTATUS_Pending && id == GRIDMSG_NetworkPing)))
      return false;
  }
  // A photo's chunks belong to its transfer, which the transfer table follows
  // and begins again when the photo's computer is back: no request waits for
  // them, or one would fail for a chunk lost to a restart the pull outlives.
  gridtask_t* task = id == GRIDMSG_TransferPhoto ? nullptr : grid.task;
  const uint32_t user_id = task != nullptr ? task_mapping(task) : 0;
  if (!msgnode_send_request(grid.node_grid, node->dst_id, user_id, request)) return false;
  node->bytes_sent += static_cast<int32_t>(msg_num_bytes(request));
  if (task != nullptr) task_add_pending(task);
  // A ping of the tick is answered untracked; one a task waits for is kept
  // like any other request, or its answer could never complete the task.
  if (node->is_network && (id != GRIDMSG_NetworkPing || user_id != 0)) {
    gridpending_t pending;
    pending.request = *request;
    pending.request.data_offset = 0;
    pending.request.num_bytes = sizeof(msg_t);
    pending.sent_ticks = time_ticks();
    array_push(node->pending_requests, pending);
  }
  return true;
}

void grid_broadcast(grid_t& grid, msg_t* request) {
  for (uint64_t i = 0; i < array_size(grid.nodes); ++i) grid_send(grid, *array_at(grid.nodes, i), request);
}

bool grid_send_aside(grid_t& grid, gridnode_t* node, msg_t* request) {
  gridtask_t* saved = grid.task;
  grid.task = nullptr;
  const bool sent = grid_send(grid, node, request);
  grid.task = saved;
  return sent;
}

bool grid_send_aside_counted(grid_t& grid, gridnode_t* node, msg_t* request) {
  gridtask_t* task = grid.task;
  const uint64_t before = node != nullptr ? array_size(node->pending_requests) : 0;
  if (!grid_send_aside(grid, node, request)) return false;
  // Only a peer's answer is kept track of (its pending entry).
  if (task == nullptr || !node->is_network || array_size(node->pending_requests) != before + 1) return true;
  array_at(node->pending_requests, before)->aside_of = task_mapping(task);
  task_add_pending(task);
  grid.task_asides[task_mapping(task)] += 1;
  return true;
}

std::vector<int64_t> grid_broadcast_to_holders(grid_t& grid, msg_t* request, const std::vector<int64_t>& holders) {
  std::vector<int64_t> unreached;
  std::vector<int64_t> found;
  for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
    gridnode_t* node = *array_at(grid.nodes, i);
    // A computer holding nothing selected has no say in the reply: its
    // leaving (or an earlier run of it that a restart ended) fails nothing.
    const bool held = node->is_network && std::find(holders.begin(), holders.end(), node->nodeId) != holders.end();
    if (held) found.push_back(node->nodeId);
    if (!node->is_network || held) {
      if (!grid_send(grid, node, request) && held) unreached.push_back(node->nodeId);
    } else {
      grid_send_aside(grid, node, request);
    }
  }
  // A holder with a row but no node here is no computer a request reaches.
  for (int64_t id : holders)
    if (std::find(found.begin(), found.end(), id) == found.end() && !grid_is_local_node_id(grid, id))
      unreached.push_back(id);
  return unreached;
}

bool grid_can_send(const grid_t& grid, uint8_t type) {
  switch (type) {
    case MSGTYPE_Request: return true;
    case MSGTYPE_Reply: OB_ASSERT(false); return false;
    case MSGTYPE_Event: {
      if (grid.relay_node != nullptr) return true;
      const gridnode_t* handlers[] = {grid.handler_requestnode, grid.handler_replynode, grid.handler_eventnode};
      for (const gridnode_t* n : handlers)
        if (n != nullptr && n->is_network) return false;
      return grid.network_nodes > 0;
    }
    default: return false;
  }
}

bool grid_publish_event(grid_t& grid, msg_t* event) {
  if (!OB_ASSERT(event != nullptr && msg_type(event) == MSGTYPE_Event)) return false;
  const gridnode_t* handlers[] = {grid.handler_requestnode, grid.handler_replynode, grid.handler_eventnode};
  bool from_network = false;
  for (const gridnode_t* n : handlers)
    if (n != nullptr && n->is_network) from_network = true;
  if (grid_batch_hold_event(grid, event, from_network)) return true;
  return grid_send_event(grid, event, from_network);
}

bool grid_send_event(grid_t& grid, msg_t* event, bool from_network) {
  if (!from_network) {
    msgnode_send_event(msg_id(event) == GRIDMSG_LiveviewUpdated ? grid.node_lvevent : grid.node_networkevent, event);
  }
  return msgnode_send_event(grid.node_relayevent, event);
}

bool grid_forward_request(grid_t& grid, gridnode_t& node, const msg_t* request, gridtask_t* task) {
  // The request is forwarded as it came; its header is filled in anew per send.
  msgbuilder_lock(grid.builder);
  msg_t* copy = nullptr;
  bool ok = msgbuilder_add_msg(grid.builder, request, &copy) && copy != nullptr;
  if (ok) {
    copy->msg_type = MSGTYPE_Request;
    grid_broadcast(grid, copy);
  }
  msgbuilder_unlock(grid.builder);
  if (ok) {
    grid_task_done(grid, task, true);
  } else {
    grid_task_fail(grid, task, "the request could not be passed on"_str);
  }
  return ok;
}

void grid_expire_requests(grid_t& grid) {
  const uint32_t timeout = grid.options.node_timeout;
  if (timeout == 0) return;
  for (uint64_t i = 0; i < array_size(grid.nodes); ++i) {
    gridnode_t* node = *array_at(grid.nodes, i);
    if (node->is_network && !array_is_empty(node->pending_requests)) node_expire_requests(*node, timeout);
  }
}

#pragma once
// How every grid task issues its command: only when a request may be sent at
// all, built in the grid's one builder under its lock, handed to `route` while
// the message still lives in the builder, and the lock released on every path.
#include <string>

#include "ob/grid/grid.h"

template <class Write, class Route>
bool grid_issue(grid_t& grid, uint16_t id, Write&& write, Route&& route) {
  if (!grid_can_send(grid, MSGTYPE_Request)) return false;
  msgbuilder_lock(grid.builder);
  msg_t* msg = nullptr;
  const bool built = grid_msg_begin(grid, grid.builder, id) && write(grid.builder) &&
                     grid_msg_end(grid, grid.builder, MSGTYPE_Request, &msg);
  if (built) route(msg);
  msgbuilder_unlock(grid.builder);
  return built;
}

// Answers a received request with a reply built by `write`, or with the failure
// reply when it cannot be built or sent. The handler's own part of the task
// ends with the answer.
template <class Write>
bool grid_answer(grid_t& grid, const msg_t* request, gridtask_t* task, uint32_t flags, Write&& write) {
  msgbuilder_lock(grid.builder);
  msg_t* reply = nullptr;
  bool ok = grid_msg_begin(grid, grid.builder, msg_id(request)) && write(grid.builder) &&
            grid_msg_end(grid, grid.builder, MSGTYPE_Reply, &reply);
  if (ok) {
    reply->flags |= flags;
    ok = grid_reply(grid, request, reply);
  }
  msgbuilder_unlock(grid.builder);
  if (ok) {
    task_complete(task, true);
  } else {
    grid_task_done(grid, task, false);
  }
  return ok;
}

// A computer as a reply names it: "<name> (<address>)", or its address when it
// has no name.
std::string grid_computer_named(int64_t nodeId);
// Whether another computer takes a request now: attached and Ready. One that
// is not is sent nothing, and a request that needs it fails naming it.
bool grid_peer_takes_requests(const gridnode_t& node);
// Why a request on the photo fails: the computer that holds it cannot be
// reached, named.
void grid_photo_computer_unreachable(const ob::PhotoRecord& p, String& why);

#pragma once
// How every grid task issues its command: only when a request may be sent at
// all, built in the grid's one builder under its lock, handed to `route` while
// the message still lives in the builder, and the lock released on every path.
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

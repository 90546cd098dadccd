#pragma once
// The camera server's node and a grid node attached side by side on the
// test's own thread, over any fixture: every request and reply is a whole
// message through the thread's own channel, delivered when the test
// dispatches.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ob/cameraserver/cameraserver.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"

namespace server_test {

// Parameters added to a request's root object; false gives up the request.
typedef std::function<bool(msgbuilder_t&)> Params;

// The error text of a failure reply ("" when it has none).
inline std::string reply_error(const msg_t* msg) {
  string_t error;
  string_init(error);
  if (msg_data(msg) != nullptr) msgdata_find_str(msg_data(msg), nullptr, GRIDPARAM_ErrorText, error);
  return std::string(string_cstr(error), string_length(error));
}

template <typename Fixture>
class ServerNodes : public Fixture {
 protected:
  // A new server on `node`; what reaches the grid node goes to on_grid.
  bool open_nodes(msgnode_handler_fn on_grid, void* userctx) {
    msgbuilder_init(builder);
    msgnode_init(grid);
    msgnode_init(node);
    server = new ob::CameraServer();
    return msgnode_attach(grid, on_grid, userctx) && msgnode_attach(node, &ob::cameraserver_on_message, server);
  }
  void close_nodes() {
    msgnode_detach(node);
    msgnode_detach(grid);
    delete server;
    msgnode_free(node);
    msgnode_free(grid);
    msgbuilder_free(builder);
  }

  // Sends a request from the grid node to the server's; its sequence number
  // goes to `seq`.
  bool send_request(uint16_t id, const Params& params, uint32_t* seq) {
    msgbuilder_lock(builder);
    msg_t* msg = nullptr;
    *seq = grid.request_seq_num;
    const bool ok = msgbuilder_begin(builder, id, MSGDATATYPE_Object) && (!params || params(builder)) &&
                    msgbuilder_end(builder, &msg) && msgnode_send_request(grid, node.id, 0, msg);
    msgbuilder_unlock(builder);
    return ok;
  }

  msgbuilder_t builder;
  msgnode_t grid;
  msgnode_t node;
  ob::CameraServer* server = nullptr;
};

}  // namespace server_test

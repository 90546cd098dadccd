// libFuzzer target for the external API's request path: each input is one
// request frame sent by a REQ client to the server's REP socket (inproc),
// read by the server, handed to the JSON API (parse, convert, option check,
// local handling or a grid request) and answered. A stand-in for the grid's
// message node answers every grid request, alternately with success and
// failure, so the grid-reply path is taken too.
//
// Invariants beyond "no crash": every frame gets exactly one reply, the reply
// is UTF-8 text, a JSON Reply object or the server's fallback reply, and no
// request stays in flight.
#include <zmq.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_common.h"
#include "ob/api/api.h"
#include "ob/api/api_external.h"
#include "ob/core/core_json.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_utf8.h"
#include "ob/grid/grid.h"

namespace {

struct Setup {
  void* context = nullptr;
  void* client = nullptr;
  grid_t* grid = nullptr;
  ob::Api* api = nullptr;
  ob::ExternalApi* server = nullptr;
  uint32_t answered = 0;
};

Setup g;

void grid_stand_in(msgnode_t& node, const msg_t* msg, void*) {
  if (msg_type(msg) != MSGTYPE_Request) return;
  if ((++g.answered & 1) != 0) {
    msgnode_ack(node, msg, nullptr);
  } else {
    msgnode_nack(node, msg, nullptr);
  }
}

void tick() {
  g.server->update();
  for (int i = 0; i < 4; ++i) msg_dispatch(0, TIMEUNIT_Zero);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  msg_register_vocabulary();
  g.context = zmq_ctx_new();
  g.grid = new grid_t();
  msgnode_attach(g.grid->node_grid, &grid_stand_in, nullptr);
  g.api = new ob::Api(*g.grid);
  msgnode_attach(g.api->node, &ob::Api::onMessage, g.api);
  g.server = new ob::ExternalApi(*g.api);
  ob::externalapisettings_t settings;
  settings.enabled = true;
  settings.server = "inproc://fuzz-api";
  settings.publisher = "inproc://fuzz-api-events";
  settings.context = g.context;
  g.server->updateSettings(settings);
  g.client = zmq_socket(g.context, ZMQ_REQ);
  zmq_connect(g.client, "inproc://fuzz-api");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (zmq_send(g.client, data, size, 0) != static_cast<int>(size)) fuzz_fail("request frame not sent");
  zmq_pollitem_t item{g.client, 0, ZMQ_POLLIN, 0};
  int ready = 0;
  for (int i = 0; i < 1000 && ready <= 0; ++i) {
    tick();
    ready = zmq_poll(&item, 1, i < 2 ? 0 : 1);
  }
  if (ready <= 0) fuzz_fail("request not answered");
  zmq_msg_t reply;
  zmq_msg_init(&reply);
  if (zmq_msg_recv(&reply, g.client, 0) < 0) fuzz_fail("reply not received");
  const std::string text(static_cast<const char*>(zmq_msg_data(&reply)), zmq_msg_size(&reply));
  zmq_msg_close(&reply);
  if (!utf8_is_valid(text.data(), text.size())) fuzz_fail("reply is not UTF-8");
  if (text != ob::EXTERNALAPI_FALLBACK_REPLY) {
    jsondoc_t doc;
    json_init(doc);
    if (!json_parse_n(doc, text.data(), text.size())) fuzz_fail("reply is not JSON");
    const jsonnode_t* root = json_root(doc);
    if (std::strcmp(json_string(json_member(root, "msg_type"_str)).cstr, "Reply") != 0) fuzz_fail("not a Reply");
    if (json_type(json_member(root, "msg_id"_str)) != JSONTYPE_String) fuzz_fail("reply without msg_id");
    json_free(doc);
  }
  if (g.server->requestsIn() != g.server->repliesOut()) fuzz_fail("a request was answered twice or not at all");
  if (g.api->numPending() != 0) fuzz_fail("a request stayed in flight");
  return 0;
}

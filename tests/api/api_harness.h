#pragma once
// The JSON API and its external server on a real grid (temporary database,
// fake camera thread as the local node) with real ZeroMQ sockets: the server
// binds inproc endpoints of a context the test makes, and a REQ client and a
// SUB subscriber in the same context talk to it as an outside program would.
// Every wait is a bounded loop of ticks (server update, message dispatch),
// never a clock.
#include <gtest/gtest.h>
#include <zmq.h>

#include <memory>
#include <string>
#include <vector>

#include "../grid/grid_harness.h"
#include "ob/api/api.h"
#include "ob/api/api_external.h"
#include "ob/core/core_json.h"
#include "ob/core/core_msg_names.h"

namespace api_test {

// The members of one JSON reply or event.
struct Reply {
  std::string raw;
  bool parsed = false;
  std::string type, id, error;
  bool id_is_string = false;
  bool has_error = false;
  bool has_user_id = false;
  int64_t seq = -1, user = -1;
  bool result = false;
};

inline Reply parse_reply(const std::string& text) {
  Reply r;
  r.raw = text;
  JsonDocument doc;
  if (!json_parse_n(doc.doc, text.data(), text.size())) return r;
  const jsonnode_t* root = doc.root();
  r.parsed = json_type(root) == JSONTYPE_Object;
  r.type = json_string(json_member(root, "msg_type"_str)).cstr;
  const jsonnode_t* id = json_member(root, "msg_id"_str);
  r.id_is_string = json_type(id) == JSONTYPE_String;
  r.id = r.id_is_string ? json_string(id).cstr : std::to_string(json_int(id));
  r.seq = json_int(json_member(root, "msg_seq_num"_str));
  r.has_user_id = json_has_member(root, "msg_user_id"_str);
  r.user = json_int(json_member(root, "msg_user_id"_str));
  r.result = json_is_true(json_member(root, "msg_result"_str));
  r.has_error = json_has_member(root, "msg_error"_str);
  r.error = json_string(json_member(root, "msg_error"_str)).cstr;
  return r;
}

// One frame of a socket, waiting at most `ms` (a hang guard, not a timing
// check); "<none>" when nothing came.
inline std::string recv_frame(void* socket, long ms) {
  zmq_pollitem_t item{socket, 0, ZMQ_POLLIN, 0};
  if (zmq_poll(&item, 1, ms) <= 0) return "<none>";
  zmq_msg_t m;
  zmq_msg_init(&m);
  if (zmq_msg_recv(&m, socket, 0) < 0) {
    zmq_msg_close(&m);
    return "<none>";
  }
  std::string out(static_cast<const char*>(zmq_msg_data(&m)), zmq_msg_size(&m));
  zmq_msg_close(&m);
  return out;
}

inline std::string request_json(const char* id, uint32_t seq, uint32_t user, const std::string& extra = "") {
  return std::string(R"({"msg_type": "Request", "msg_id": ")") + id + R"(", "msg_seq_num": )" + std::to_string(seq) +
         R"(, "msg_user_id": )" + std::to_string(user) + extra + "}";
}

class ApiTest : public grid_test::GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    msg_register_vocabulary();
    ctx_ = zmq_ctx_new();
    ASSERT_NE(ctx_, nullptr);
    open();
    api_ = std::make_unique<ob::Api>(*grid_);
    server_ = std::make_unique<ob::ExternalApi>(*api_);
    ASSERT_TRUE(api_->open());
    camera_ = &attach_local(grid_local_node(*grid_));
    grid_set_request_handler(*grid_, GRIDMSG_Shoot, grid_forward_request);
    static int counter = 0;
    ++counter;
    server_endpoint_ = "inproc://api-server-" + std::to_string(counter);
    publisher_endpoint_ = "inproc://api-events-" + std::to_string(counter);
    configure(true, server_endpoint_, publisher_endpoint_);
    client_ = connect(ZMQ_REQ, server_endpoint_);
    sub_ = connect(ZMQ_SUB, publisher_endpoint_);
    zmq_setsockopt(sub_, ZMQ_SUBSCRIBE, "", 0);
  }
  void TearDown() override {
    for (void* s : sockets_) zmq_close(s);
    sockets_.clear();
    if (server_) server_->close();
    if (api_) api_->close();
    pump();
    server_.reset();
    api_.reset();
    zmq_ctx_term(ctx_);
    GridTest::TearDown();
  }

  void configure(bool enabled, const std::string& server, const std::string& publisher, bool with_context = true) {
    ob::externalapisettings_t s;
    s.enabled = enabled;
    s.server = server.c_str();
    s.publisher = publisher.c_str();
    s.context = with_context ? ctx_ : nullptr;
    server_->updateSettings(s);
  }
  void* connect(int type, const std::string& endpoint) {
    void* s = zmq_socket(ctx_, type);
    const int linger = 0;
    zmq_setsockopt(s, ZMQ_LINGER, &linger, sizeof(linger));
    EXPECT_EQ(zmq_connect(s, endpoint.c_str()), 0) << endpoint;
    sockets_.push_back(s);
    return s;
  }
  // One tick of what the application does for the API: serve, then deliver
  // every message between the API, the grid and the fake camera thread.
  void tick() {
    server_->update();
    pump();
  }
  void send(void* socket, const std::string& frame) {
    ASSERT_EQ(zmq_send(socket, frame.data(), frame.size(), 0), static_cast<int>(frame.size()));
  }
  // Ticks until the socket has a frame (at most `ticks` ticks).
  std::string await(void* socket, int ticks = 200) {
    for (int i = 0; i < ticks; ++i) {
      tick();
      const std::string frame = recv_frame(socket, i < 20 ? 0 : 5);
      if (frame != "<none>") return frame;
    }
    return "<none>";
  }
  Reply ask(const std::string& frame) {
    send(client_, frame);
    return parse_reply(await(client_));
  }
  // The camera thread stops answering; requests it gets are kept in held_.
  void hold_camera() {
    camera_->rec.on = [this](msgnode_t&, const msg_t* msg) {
      if (msg_type(msg) == MSGTYPE_Request) held_.push_back(*msg);
    };
  }
  // A Shoot from the client `d` reaches the held camera thread, and the
  // server's reply to it is `text` (user 9, number `seq`).
  void reply_to_held_shoot(void* d, uint32_t seq, const std::string& text) {
    send(d, request_json("Shoot", seq, 9, R"(, "CameraSelection": "All")"));
    for (int i = 0; i < 50 && held_.empty(); ++i) tick();
    ASSERT_EQ(held_.size(), 1u);
    held_.clear();
    const ob::externalapireply_t header{"Shoot", seq, 9};
    EXPECT_TRUE(server_->sendReply(String(text.c_str()), server_->session(), &header));
  }
  // A Ready computer at 10.0.0.2 that never answers: its parts of requests
  // fail after 2 s. What this computer sends it goes to `sent`.
  gridnode_t* silent_peer(std::vector<grid_test::Words>& sent) {
    gridnode_t* peer = ready_peer("10.0.0.2", sent);
    grid_update(*grid_);
    grid_->options.node_timeout = 2;
    return peer;
  }
  void answer_held(bool ok) {
    for (const msg_t& m : held_) {
      if (ok) {
        msgnode_ack(camera_->rec.node, &m, nullptr);
      } else {
        msgnode_nack(camera_->rec.node, &m, nullptr);
      }
    }
    held_.clear();
  }

  void* ctx_ = nullptr;
  std::unique_ptr<ob::Api> api_;
  std::unique_ptr<ob::ExternalApi> server_;
  grid_test::FakeThread* camera_ = nullptr;
  std::vector<msg_t> held_;
  std::string server_endpoint_, publisher_endpoint_;
  void* client_ = nullptr;
  void* sub_ = nullptr;
  std::vector<void*> sockets_;
};

}  // namespace api_test

#pragma once
// The grid on a temporary database file with fake nodes: local thread nodes are
// message nodes of this thread that answer every request (ok or failure) and
// publish camera, photo and live-view events as the camera thread does; network
// nodes are message sockets whose send function records; time is a fake clock.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../db/query_fixture.h"
#include "ob/db/schema_context.h"
#include "ob/grid/grid.h"
#include "ob_test/fake_clock.h"
#include "ob_test/msgnode_testing.h"

namespace grid_test {

using Words = std::vector<uint32_t>;

inline Words copy_msg(const msg_t* msg) {
  Words w((msg->num_bytes + 3) / 4);
  std::memcpy(w.data(), msg, msg->num_bytes);
  return w;
}
inline const msg_t* as_msg(const Words& w) { return reinterpret_cast<const msg_t*>(w.data()); }

// A message of the given id and type whose root values `write` adds.
template <class F>
Words build(uint16_t id, uint8_t type, F&& write) {
  msgbuilder_t b;
  msgbuilder_init(b);
  msgbuilder_lock(b);
  msg_t* msg = nullptr;
  Words out;
  if (msgbuilder_begin(b, id, MSGDATATYPE_Object) && write(b) && msgbuilder_end(b, &msg)) {
    msg->msg_type = type;
    out = copy_msg(msg);
  }
  msgbuilder_unlock(b);
  msgbuilder_free(b);
  EXPECT_FALSE(out.empty()) << "message " << id << " not built";
  return out;
}
inline bool no_values(msgbuilder_t&) { return true; }

// Ids of the recorded messages.
inline std::vector<uint16_t> ids_of(const std::vector<Words>& sent, uint8_t type) {
  std::vector<uint16_t> out;
  for (const Words& w : sent)
    if (msg_type(as_msg(w)) == type) out.push_back(msg_id(as_msg(w)));
  return out;
}

// A thread node that answers every request, ok or failure. Its success reply
// says how many of its cameras took part, as the camera thread's does, when
// `took_part` gives a count (0 or more) for the request.
struct FakeThread {
  ob_test::RecordingNode rec;
  bool ok = true;
  std::function<int64_t(const msg_t*)> took_part;
  FakeThread() {
    rec.attach();
    rec.on = [this](msgnode_t& node, const msg_t* msg) {
      if (msg_type(msg) != MSGTYPE_Request) return;
      const int64_t count = ok && took_part ? took_part(msg) : -1;
      if (count >= 0) {
        Words reply = build(msg_id(msg), MSGTYPE_Reply, [&](msgbuilder_t& b) {
          return msgbuilder_add_u32(b, GRIDPARAM_CamerasReached, static_cast<uint32_t>(count));
        });
        msgnode_ack(node, msg, reinterpret_cast<msg_t*>(reply.data()));
      } else if (ok) {
        msgnode_ack(node, msg, nullptr);
      } else {
        msgnode_nack(node, msg, nullptr);
      }
    };
  }
  // Its replies say `count` cameras took part, whatever the request.
  void answer_cameras(int64_t count) {
    took_part = [count](const msg_t*) { return count; };
  }
  // Publishes an event as the camera thread does; `write` adds the values.
  template <class F>
  void emit(uint16_t id, F&& write) {
    Words w = build(id, MSGTYPE_Event, write);
    msgnode_send_event(rec.node, reinterpret_cast<msg_t*>(w.data()));
  }
  std::vector<uint16_t> requests() const {
    std::vector<uint16_t> ids;
    for (const auto& s : rec.seen)
      if (s.header.msg_type == MSGTYPE_Request) ids.push_back(static_cast<uint16_t>(s.header.msg_id));
    return ids;
  }
};

// The cameras of `node` a camera request selects, as `grid`'s table has them:
// what a camera thread whose cameras are as the table says answers. Present
// ones (neither Absent nor Lost); connected ones for an engagement or import,
// and of those the ones with a trigger index for a timed release. A request
// without a camera selection gets no count.
inline int64_t table_cameras(grid_t& grid, const gridnode_t* node, const msg_t* msg) {
  ob::CameraSelection s;
  if (node == nullptr || msg_data(msg) == nullptr || !grid_read_camera_selection(grid, msg_data(msg), s)) return -1;
  const uint16_t id = msg_id(msg);
  const bool connected = id == GRIDMSG_EngageLatch || id == GRIDMSG_ImportPhotos || id == GRIDMSG_EngageTrigger;
  std::vector<int64_t> ids;
  grid_camera_ids(grid, s, ids);
  ob::SchemaContext schema(true);
  int64_t count = 0;
  for (int64_t camera_id : ids) {
    const ob::CameraRecord camera = schema.getCamera(ob::CameraId(camera_id));
    if (!camera.id.isValid() || camera.node_id.value != node->nodeId || camera.status == CAMERASTATUS_Absent ||
        camera.status == CAMERASTATUS_Lost)
      continue;
    if (connected && !CameraStatus_is_connected(camera.status)) continue;
    if (id == GRIDMSG_EngageTrigger && schema.findCameraMetadataByCameraId(camera.id).trigger_index < 0) continue;
    ++count;
  }
  return count;
}

// The connection pointer of a test peer is its list of sent messages.
inline bool record_send(msgsocket_t& socket, const msg_t* msg, void* userctx) {
  auto* node = static_cast<gridnode_t*>(userctx);
  auto* sent = reinterpret_cast<std::vector<Words>*>(node->connection);
  sent->push_back(copy_msg(msg));
  return true;
}

// The connection of a peer just killed: it takes nothing.
inline bool refuse_send(msgsocket_t&, const msg_t*, void*) { return false; }

class GridTest : public ob_test::QueryFixture {
 protected:
  void SetUp() override {
    QueryFixture::SetUp();
    clock_ = std::make_unique<ob_test::FakeClock>();
    grid_ = std::make_unique<grid_t>();
  }
  void TearDown() override {
    if (opened_) {
      for (uint64_t i = 0; i < array_size(grid_->nodes); ++i) {
        gridnode_t* n = *array_at(grid_->nodes, i);
        if (n->dst_id != 0) node_detach(*n);
      }
      pump();
      grid_close(*grid_);
    }
    grid_.reset();
    threads_.clear();
    clock_.reset();
    QueryFixture::TearDown();
  }
  void open() {
    grid_open(*grid_);
    opened_ = true;
  }
  void pump() {
    for (int i = 0; i < 6; ++i) msg_dispatch(0, TIMEUNIT_Milliseconds);
  }
  // A message from a peer, as the node network hands it over.
  void from_peer(gridnode_t* peer, Words w) {
    ASSERT_FALSE(w.empty());
    msgsocket_receive(peer->socket, msgnode_id(grid_->node_grid), reinterpret_cast<msg_t*>(w.data()));
  }
  std::vector<bool> peer_replies(const std::vector<Words>& sent) {
    std::vector<bool> out;
    for (const Words& w : sent)
      if (msg_type(as_msg(w)) == MSGTYPE_Reply) out.push_back(!msg_is_nack(as_msg(w)));
    return out;
  }
  // A camera row of `node` (0: none) with a model; its id.
  int64_t camera(const char* key, const char* status, int64_t node) {
    exec("INSERT OR IGNORE INTO camera_models (make, model) VALUES ('Make', 'Model');");
    exec(std::string("INSERT INTO cameras (camera_model_id, uuid, serial_number, status, node_id) VALUES (1, '") + key +
         "', 's', '" + status + "', " + (node > 0 ? std::to_string(node) : std::string("NULL")) + ");");
    return db().findCameraIdByUuid(String(key)).value;
  }
  // A fake camera thread for `node` of this grid: its cameras are the ones
  // the table gives the node.
  FakeThread& attach_local(gridnode_t* node) {
    threads_.push_back(std::make_unique<FakeThread>());
    grid_attach_node(node, String("thread"), threads_.back()->rec.id(), nullptr, nullptr, nullptr);
    grid_t* grid = grid_.get();
    threads_.back()->took_part = [grid, node](const msg_t* msg) { return table_cameras(*grid, node, msg); };
    return *threads_.back();
  }
  // A network node attached with a recording socket (Pending until it answers).
  gridnode_t* attach_peer(const char* address, std::vector<Words>& sent) {
    gridnode_t* node = grid_add_network_node(*grid_, String(address), true);
    grid_attach_node(node, String(address), 0, record_send, nullptr, &sent);
    return node;
  }
  // The peer answers a recorded request; with `reached` 0 or more its reply
  // says how many of its cameras took part.
  void peer_reply(gridnode_t* node, const msg_t* request, bool ok, const char* mode = nullptr, int64_t reached = -1) {
    msgbuilder_t b;
    msgbuilder_init(b);
    msgbuilder_lock(b);
    msg_t* reply = nullptr;
    msgbuilder_begin(b, msg_id(request), MSGDATATYPE_Object);
    if (mode != nullptr) msgbuilder_add_cstr(b, GRIDPARAM_NetworkMode, mode);
    if (reached >= 0) msgbuilder_add_u32(b, GRIDPARAM_CamerasReached, static_cast<uint32_t>(reached));
    if (msg_id(request) == GRIDMSG_NetworkPing) {
      int64_t stamp = 0;
      msgdata_find_s64(msg_data(request), nullptr, GRIDPARAM_NetworkTimestamp, stamp);
      msgbuilder_add_s64(b, GRIDPARAM_NetworkTimestamp, stamp);
    }
    ASSERT_TRUE(msgbuilder_end(b, &reply));
    reply->msg_type = MSGTYPE_Reply;
    reply->seq_num = request->seq_num;
    reply->user_id = request->user_id;
    reply->dst_session = request->src_session;
    if (!ok) reply->flags |= MSGFLAG_Nack;
    msgsocket_receive(node->socket, msgnode_id(grid_->node_grid), reply);
    msgbuilder_unlock(b);
    msgbuilder_free(b);
  }
  // A peer that is Ready: attached and its first ping answered.
  gridnode_t* ready_peer(const char* address, std::vector<Words>& sent) {
    gridnode_t* node = attach_peer(address, sent);
    EXPECT_FALSE(sent.empty());
    if (!sent.empty()) peer_reply(node, as_msg(sent.back()), true);
    sent.clear();
    return node;
  }
  // A Ready peer with one Ready camera ('c1') of its own.
  gridnode_t* ready_peer_with_camera(const char* address, std::vector<Words>& sent) {
    gridnode_t* node = ready_peer(address, sent);
    exec("INSERT INTO camera_models (make, model) VALUES ('M', 'X');"
         "INSERT INTO cameras (camera_model_id, uuid, serial_number, status, node_id) VALUES (1, 'c1', 's', 'Ready', " +
         std::to_string(node->nodeId) + ");");
    return node;
  }
  std::string status_of(const gridnode_t* node) {
    return query("SELECT status FROM nodes WHERE id = " + std::to_string(node->nodeId));
  }
  // The relay (API) node and the message node behind it.
  gridnode_t* relay(ob_test::RecordingNode& api) {
    api.attach();
    gridnode_t* node = grid_add_node(*grid_, String("api"), String("API"));
    grid_set_relay_node(node);
    grid_attach_node(node, String("api"), api.id(), nullptr, nullptr, nullptr);
    return node;
  }
  void request_from(ob_test::RecordingNode& api, uint16_t id) {
    ob_test::TestMessage msg(id, 1);
    ASSERT_TRUE(msgnode_send_request(api.node, msgnode_id(grid_->node_grid), 0, msg.get()));
  }
  static std::vector<bool> replies(const ob_test::RecordingNode& api) {
    std::vector<bool> out;
    for (const auto& s : api.seen)
      if (s.header.msg_type == MSGTYPE_Reply) out.push_back((s.header.flags & MSGFLAG_Nack) == 0);
    return out;
  }

  std::unique_ptr<ob_test::FakeClock> clock_;
  std::unique_ptr<grid_t> grid_;
  std::vector<std::unique_ptr<FakeThread>> threads_;
  bool opened_ = false;
};


// Two grids of this thread joined as peers: what one sends to its node for the
// other is queued and handed to the other grid's socket for it by pump(), as
// the node network would after a trip through the wire. Both grids share the
// thread's database (one file per thread), so only routing is exercised.
class GridLoop {
 public:
  struct Link {
    GridLoop* loop;
    grid_t* to;
    gridnode_t* to_node;  // the sender, as the receiving grid knows it
  };
  // Joins a (address a_address) with b: each gets a network node for the
  // other, attached and answered until both are Ready.
  void join(grid_t& a, const char* a_address, grid_t& b, const char* b_address) {
    grid_set_local_address(a, String(a_address), String(a_address));
    grid_set_local_address(b, String(b_address), String(b_address));
    gridnode_t* b_at_a = grid_add_network_node(a, String(b_address), true);
    gridnode_t* a_at_b = grid_add_network_node(b, String(a_address), true);
    ab_ = Link{this, &b, a_at_b};
    ba_ = Link{this, &a, b_at_a};
    grid_attach_node(b_at_a, String(b_address), 0, &GridLoop::send, nullptr, &ab_);
    grid_attach_node(a_at_b, String(a_address), 0, &GridLoop::send, nullptr, &ba_);
    pump();
  }
  // Delivers queued messages and dispatches this thread's channels until quiet.
  void pump() {
    for (int quiet = 0; quiet < 3;) {
      msg_dispatch(0, TIMEUNIT_Milliseconds);
      if (queue_.empty()) {
        ++quiet;
        continue;
      }
      quiet = 0;
      while (!queue_.empty()) {
        auto [link, words] = std::move(queue_.front());
        queue_.erase(queue_.begin());
        msgsocket_receive(link->to_node->socket, msgnode_id(link->to->node_grid), reinterpret_cast<msg_t*>(words.data()));
      }
    }
  }
  size_t delivered() const { return delivered_; }

 private:
  static bool send(msgsocket_t&, const msg_t* msg, void* userctx) {
    auto* node = static_cast<gridnode_t*>(userctx);
    auto* link = static_cast<Link*>(node->connection);
    link->loop->queue_.emplace_back(link, copy_msg(msg));
    link->loop->delivered_ += 1;
    return true;
  }
  Link ab_{}, ba_{};
  std::vector<std::pair<Link*, Words>> queue_;
  size_t delivered_ = 0;
};

// Two grids of this thread on one database, joined by a GridLoop in the test.
class GridPairTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    open();
    other_ = std::make_unique<grid_t>();
    grid_open(*other_);
  }
  void TearDown() override {
    for (grid_t* g : {grid_.get(), other_.get()})
      for (uint64_t i = 0; i < array_size(g->nodes); ++i) {
        gridnode_t* n = *array_at(g->nodes, i);
        if (n->dst_id != 0) node_detach(*n);
      }
    loop_.pump();
    grid_close(*other_);
    other_.reset();
    GridTest::TearDown();
  }
  std::unique_ptr<grid_t> other_;
  GridLoop loop_;
};

}  // namespace grid_test

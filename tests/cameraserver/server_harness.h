#pragma once
// A headless camera thread for tests: the camera server runs on its own
// thread ("ob camera") with its message node, exactly as the application runs
// it, and the test's own thread plays the grid: a node that sends whole
// request messages to the server, subscribes to its events and records every
// reply and event it receives. Cameras are the simulated ones
// ("obcamera.num_test_devices"), serving a folder of small JPEGs that the
// harness writes; photos are saved into a download folder of the test's
// temporary home.
//
// Waiting is by pumping the test thread's messages until a condition holds;
// a generous limit turns a hang into a failure instead of a stuck test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "db/db_test_util.h"
#include "ob/camera/camera_camera.h"
#include "ob/camera/camera_context.h"
#include "ob/cameraserver/cameraserver.h"
#include "ob/cameratransport/cameratransport_context.h"
#include "ob/core/core_config.h"
#include "ob/core/core_file.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_thread.h"
#include "ob/db/schema_context.h"
#include "ob/mtp/mtp_context.h"
#include "server_nodes.h"

namespace server_test {

// The smallest baseline JPEG: one grey 8x8 block, with a comment that makes
// each file's bytes its own.
inline std::vector<uint8_t> tiny_jpeg(const std::string& comment) {
  std::vector<uint8_t> j = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  j.insert(j.end(), 64, 1);
  const uint8_t sof[] = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01, 0x01, 0x01, 0x11, 0x00};
  j.insert(j.end(), sof, sof + sizeof(sof));
  for (uint8_t table : {uint8_t(0x00), uint8_t(0x10)}) {
    const uint8_t dht[] = {0xFF, 0xC4, 0x00, 0x14, table, 0x01};
    j.insert(j.end(), dht, dht + sizeof(dht));
    j.insert(j.end(), 15, 0);
    j.push_back(0x00);
  }
  const size_t n = comment.size();
  j.insert(j.end(), {0xFF, 0xFE, uint8_t((n + 2) >> 8), uint8_t(n + 2)});
  j.insert(j.end(), comment.begin(), comment.end());
  const uint8_t sos[] = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0x3F, 0xFF, 0xD9};
  j.insert(j.end(), sos, sos + sizeof(sos));
  return j;
}

inline std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

inline std::string find_str(const msg_t* msg, uint16_t field) {
  const msgdata_t* root = msg_data(msg);
  string_t s;
  if (root == nullptr || !msgdata_find_str(root, nullptr, field, s)) return std::string();
  return str(s);
}

// What the grid node saw of one event.
struct SeenEvent {
  uint16_t id = 0;
  std::string camera_key;
  std::string status;        // CameraUpdated: CameraStatus, when it carried one
  std::string photo_key;     // PhotoUpdated
  std::string filename;      // PhotoUpdated: the saved file's name, once saved
  std::string computed_name; // PhotoUpdated
  std::string origin;        // PhotoUpdated: what took the photo
};

struct SeenReply {
  uint32_t seq_num = 0;
  uint16_t id = 0;
  bool nack = false;
  std::string error;  // GRIDPARAM_ErrorText of a failure
};

inline Params all_cameras() {
  return [](msgbuilder_t& b) { return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "All"); };
}
inline Params one_camera(const std::string& key) {
  return [key](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_CameraSelection, "Single") &&
           msgbuilder_add_cstr(b, MSGPARAM_CameraKey, key.c_str());
  };
}
inline Params one_photo(const std::string& key) {
  return [key](msgbuilder_t& b) {
    return msgbuilder_add_cstr(b, MSGPARAM_PhotoSelection, "Single") &&
           msgbuilder_add_cstr(b, MSGPARAM_PhotoKey, key.c_str());
  };
}
inline Params with(Params a, Params b) {
  return [a, b](msgbuilder_t& m) { return a(m) && b(m); };
}

class ServerHarness : public ob_test::DbFileFixture {
 protected:
  static constexpr std::chrono::seconds kWaitLimit{60};

  void SetUp() override {
    DbFileFixture::SetUp();
    msg_register_vocabulary();
    home_ = std::make_unique<ob_test::TempHome>();
    msgbuilder_init(builder);
    msgnode_init(grid);
    msgnode_init(server_node);
    thread_init(camera_thread);
    ASSERT_TRUE(msgnode_attach(grid, &ServerHarness::on_grid_message, this));
    ASSERT_TRUE(msgnode_subscribe(grid, server_node.id));
  }

  void TearDown() override {
    stop();
    set_config(CONFIGKEY_NumTestDevices, "0");
    set_config(CONFIGKEY_TestPhotoPath, "");
    msgnode_unsubscribe(grid, server_node.id);
    msgnode_detach(grid);
    msgnode_free(grid);
    msgnode_free(server_node);
    thread_free(camera_thread);
    msgbuilder_free(builder);
    ob::CameraContext(false).close();
    ob::TransportContext(false).close();
    ob::MtpContext(false).close();
    home_.reset();
    DbFileFixture::TearDown();
  }

  static void set_config(uint32_t key, const std::string& value) {
    Config c;
    c.init(key);
    string_t s;
    string_init_n(s, value.data(), value.size());
    c.set(s);
    string_free(s);
  }

  std::string photo_folder() const { return home_->path() + "/photos"; }
  std::string download_folder() const { return home_->path() + "/downloads"; }

  // Writes `num_photos` JPEGs into the photo folder, sets the number of
  // simulated cameras and starts the camera thread.
  void start(int num_cameras, int num_photos = 8) {
    ::mkdir(photo_folder().c_str(), 0700);
    ::mkdir(download_folder().c_str(), 0700);
    for (int i = 0; i < num_photos; ++i) {
      char name[32];
      std::snprintf(name, sizeof(name), "src_%02d.jpg", i);
      sources.push_back(tiny_jpeg(std::string("photo ") + name));
      std::ofstream(photo_folder() + "/" + name, std::ios::binary)
          .write(reinterpret_cast<const char*>(sources.back().data()), long(sources.back().size()));
    }
    set_config(CONFIGKEY_TestPhotoPath, photo_folder());
    set_config(CONFIGKEY_NumTestDevices, std::to_string(num_cameras));
    ASSERT_TRUE(thread_start(camera_thread, "ob camera"_str, &ServerHarness::camera_main, this));
    msgnode_wait_attached(server_node, 1, TIMEUNIT_Infinite);
    running = true;
  }

  // End-of-messages to the camera thread, then joined: every transfer thread
  // has ended by then too.
  void stop() {
    if (!running) return;
    running = false;
    EXPECT_TRUE(msg_send_eom(server_node.id));
    EXPECT_TRUE(thread_join(camera_thread, 1, TIMEUNIT_Infinite));
  }

  // Sends a request; its sequence number goes to `seq`.
  bool send(uint16_t id, const Params& params, uint32_t& seq) {
    msgbuilder_lock(builder);
    msg_t* msg = nullptr;
    bool ok = msgbuilder_begin(builder, id, MSGDATATYPE_Object) && (!params || params(builder)) &&
              msgbuilder_end(builder, &msg);
    seq = grid.request_seq_num;
    ok = ok && msgnode_send_request(grid, server_node.id, 0, msg);
    msgbuilder_unlock(builder);
    return ok;
  }

  // Pumps the test thread's messages until `done` holds; false at the limit.
  bool wait_for(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + kWaitLimit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      msg_dispatch(10, TIMEUNIT_Milliseconds);
    }
    return true;
  }

  std::vector<SeenReply> replies_to(uint32_t seq) const {
    std::vector<SeenReply> out;
    for (const SeenReply& r : replies) {
      if (r.seq_num == seq) out.push_back(r);
    }
    return out;
  }

  // Sends a request and waits for its reply: 1 ack, 0 nack, -1 none (or not
  // sent). A second reply to the same request fails the test.
  int request(uint16_t id, const Params& params = nullptr) {
    uint32_t seq = 0;
    if (!send(id, params, seq)) return -1;
    if (!wait_for([&] { return !replies_to(seq).empty(); })) return -1;
    // One more short pump: a duplicate would already be on its way.
    msg_dispatch(20, TIMEUNIT_Milliseconds);
    const std::vector<SeenReply> r = replies_to(seq);
    EXPECT_EQ(r.size(), 1u) << "replies to " << str(msg_id_name(id));
    return r.front().nack ? 0 : 1;
  }

  // The last status each camera published.
  std::map<std::string, std::string> last_status() const {
    std::map<std::string, std::string> out;
    for (const SeenEvent& e : events) {
      if (e.id == GRIDMSG_CameraUpdated && !e.status.empty()) out[e.camera_key] = e.status;
    }
    return out;
  }
  std::set<std::string> cameras_with_status(const std::string& status) const {
    std::set<std::string> out;
    for (const auto& [key, s] : last_status()) {
      if (s == status) out.insert(key);
    }
    return out;
  }
  size_t count_events(uint16_t id) const {
    size_t n = 0;
    for (const SeenEvent& e : events) n += e.id == id ? 1 : 0;
    return n;
  }
  // The photos that were published with a saved file name.
  std::map<std::string, std::string> saved_photos() const {
    std::map<std::string, std::string> out;
    for (const SeenEvent& e : events) {
      if (e.id == GRIDMSG_PhotoUpdated && !e.filename.empty()) out[e.photo_key] = e.filename;
    }
    return out;
  }

  // SetOptions with automatic connection and the download folder.
  int set_options(bool auto_connect) {
    const std::string folder = download_folder();
    return request(GRIDMSG_SetOptions, [&](msgbuilder_t& b) {
      return msgbuilder_add_bool(b, MSGPARAM_AutoConnect, auto_connect) &&
             msgbuilder_add_cstr(b, MSGPARAM_DownloadPath, folder.c_str()) &&
             msgbuilder_add_cstr(b, MSGPARAM_FallbackPath, folder.c_str());
    });
  }

  // Every simulated camera detected, connected and published Ready.
  void connect_all(int num_cameras) {
    ASSERT_EQ(set_options(true), 1);
    ASSERT_EQ(request(GRIDMSG_DetectCameras), 1);
    ASSERT_TRUE(wait_for([&] { return cameras_with_status("Ready").size() == size_t(num_cameras); }))
        << cameras_with_status("Ready").size() << " cameras ready";
  }

  msgbuilder_t builder;
  msgnode_t grid;
  msgnode_t server_node;
  thread_t camera_thread;
  bool running = false;
  std::vector<SeenEvent> events;
  std::vector<SeenReply> replies;
  std::vector<std::vector<uint8_t>> sources;
  std::unique_ptr<ob_test::TempHome> home_;

 private:
  // The camera thread's body, as the application runs it.
  static void camera_main(void* arg) {
    auto* self = static_cast<ServerHarness*>(arg);
    ob::MtpContext mtp(true);
    {
      ob::CameraServer camera_server;
      camera_server.run(self->server_node);
    }
    ob::MtpContext(false).close();
    ob::SchemaContext(false).close();
  }

  static void on_grid_message(msgnode_t&, const msg_t* msg, void* userctx) {
    auto* self = static_cast<ServerHarness*>(userctx);
    if (msg_type(msg) == MSGTYPE_Reply) {
      self->replies.push_back(SeenReply{msg_seq_num(msg), msg_id(msg), msg_is_nack(msg), reply_error(msg)});
      return;
    }
    if (msg_type(msg) != MSGTYPE_Event) return;
    SeenEvent e;
    e.id = msg_id(msg);
    e.camera_key = find_str(msg, MSGPARAM_CameraKey);
    e.status = find_str(msg, MSGPARAM_CameraStatus);
    e.photo_key = find_str(msg, MSGPARAM_PhotoKey);
    e.filename = find_str(msg, MSGPARAM_PhotoFilename);
    e.computed_name = find_str(msg, MSGPARAM_PhotoComputedName);
    e.origin = find_str(msg, MSGPARAM_PhotoOrigin);
    self->events.push_back(e);
  }
};

}  // namespace server_test

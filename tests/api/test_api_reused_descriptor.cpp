// A client that connects on the descriptor of a client that has gone is
// served: its requests are carried out and answered. The kernel gives a new
// connection the lowest free descriptor, often the one just closed, and the
// server tells connections apart by descriptor: a new connection whose
// request came while the server carried out another used to count as the
// closed one, and a client that names itself and connected again on the
// descriptor it had stayed gone; their pings were dropped unanswered.
#include <arpa/inet.h>
#include <dirent.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "api_harness.h"
#include "ob/core/core_log.h"
#include "ob_test/free_port.h"

namespace {

using namespace api_test;

// Frames the server reads at a time between starting requests.
constexpr uint32_t kReadBatch = 64;

int local_port(int fd, bool peer) {
  sockaddr_in addr{};
  socklen_t length = sizeof(addr);
  const int got = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &length)
                       : getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
  if (got != 0 || addr.sin_family != AF_INET) return -1;
  return ntohs(addr.sin_port);
}

// Every descriptor this process has open.
std::set<int> open_descriptors() {
  std::set<int> found;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return found;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(dir)) found.insert(std::atoi(entry->d_name));
  }
  closedir(dir);
  return found;
}

// The server's ends of this process's connections to `port`.
std::set<int> server_ends(int port) {
  std::set<int> found;
  for (int fd : open_descriptors())
    if (local_port(fd, true) > 0 && local_port(fd, false) == port) found.insert(fd);
  return found;
}

class ReusedDescriptorTest : public ApiTest {
 protected:
  // Ticks until the condition holds; a hang guard, not a timing check.
  template <typename Condition>
  bool tick_until(Condition condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) {
      tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
  }

  // The server on a loopback port, and on an inproc endpoint for `filler_`:
  // its frames keep the server reading through a turn (it reads on until its
  // socket is empty), in the server's socket as soon as they are sent, on no
  // descriptor. The camera thread holds what it gets.
  void open_tcp() {
    port_ = ob_test::free_port();
    tcp_ = "tcp://127.0.0.1:" + std::to_string(port_);
    configure(true, tcp_, publisher_endpoint_);
    const std::string inproc = "inproc://api-filler-" + std::to_string(port_);
    ASSERT_EQ(zmq_bind(server_->serverSocket(), inproc.c_str()), 0);
    filler_ = connect(ZMQ_DEALER, inproc);
    hold_camera();
  }

  void* named_socket(int type, const std::string& name) {
    void* s = zmq_socket(ctx_, type);
    const int linger = 0;
    zmq_setsockopt(s, ZMQ_LINGER, &linger, sizeof(linger));
    if (!name.empty()) zmq_setsockopt(s, ZMQ_ROUTING_ID, name.data(), name.size());
    sockets_.push_back(s);
    return s;
  }

  // A client (named after `name`: `gone_name_`, or by ZeroMQ) goes, leaving a Shoot the camera
  // thread holds and a request that only reads queued behind it; then every
  // free descriptor below the server's end of it is taken but one: a client
  // that connects next has its end on that one and the server's end on the
  // closed one's (`closed_`). The new client's socket (`fresh_`, made first)
  // has its own descriptors already. Sockets closed before the test may
  // still be closing as the client connects, its server end then below its
  // own with no free one under: another client goes then.
  void leave_gone_client(const std::string& name) {
    for (int attempt = 0; attempt < 5 && closed_ < 0; ++attempt) {
      const std::set<int> before = open_descriptors();
      // A name of its own each: a client that went keeps its name's queue.
      gone_name_ = name.empty() ? name : name + "-" + std::to_string(attempt);
      void* going = named_socket(ZMQ_DEALER, gone_name_);
      ASSERT_EQ(zmq_connect(going, tcp_.c_str()), 0);
      const size_t held = held_.size();
      send(going, request_json("Shoot", 1, 9, R"(, "CameraSelection": "All")"));
      ASSERT_TRUE(tick_until([&] { return held_.size() == held + 1; }));
      const uint32_t shoot = server_->session();
      const size_t waiting = server_->numWaiting();
      send(going, request_json("CheckClocks", 2, 77));
      ASSERT_TRUE(tick_until([&] { return server_->numWaiting() == waiting + 1; }));
      const std::set<int> gone = server_ends(port_);
      ASSERT_EQ(gone.size(), 1u);
      // It closes, the server sees it gone and ZeroMQ has closed all it had
      // (what closes meanwhile besides may close too).
      zmq_close(going);
      sockets_.erase(std::find(sockets_.begin(), sockets_.end(), going));
      ASSERT_TRUE(tick_until([&] {
        const std::set<int> now = open_descriptors();
        return server_->clientGone(shoot) && std::includes(before.begin(), before.end(), now.begin(), now.end());
      }));
      for (int fd = dup(0); fd >= 0; fd = dup(0)) {
        if (fd >= *gone.begin()) {
          close(fd);
          break;
        }
        taken_.push_back(fd);
      }
      if (taken_.empty()) continue;
      close(taken_.back());
      taken_.pop_back();
      closed_ = *gone.begin();
    }
    ASSERT_GE(closed_, 0) << "a gone client's server end had a free descriptor below it";
  }

  // The new client connects and pings; true once the ping is in the
  // server's socket, on the closed one's descriptor: its end there has taken
  // in all the client sent (greeting, handshake, the ping) and ZeroMQ's
  // thread has read it out.
  bool connect_and_ping() {
    if (zmq_connect(fresh_, tcp_.c_str()) != 0) return false;
    const std::string ping = request_json("NetworkPing", 5, 6, R"(, "NetworkTimestamp": 1)");
    zmq_send(fresh_, ping.data(), ping.size(), 0);
    const uint64_t sent = 64 + 40 + 2 + ping.size();
    // Only that descriptor is looked at: listing them all would take one
    // while the connection is being made.
    for (int i = 0; i < 10000; ++i) {
      tcp_info info{};
      socklen_t length = sizeof(info);
      int unread = -1;
      if (local_port(closed_, false) == port_ && local_port(closed_, true) > 0 &&
          getsockopt(closed_, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_bytes_received >= sent &&
          ioctl(closed_, FIONREAD, &unread) == 0 && unread == 0)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Run from the log line of the gone client's queued request, inside the
  // server's turn: the new client's ping is in the server's socket before
  // the turn reads on.
  static void on_line(const char* text, size_t length, void* user) {
    auto* self = static_cast<ReusedDescriptorTest*>(user);
    const std::string line(text, length);
    if (self->connected_ || line.find("received API request") == std::string::npos ||
        line.find("\"msg_user_id\": 77") == std::string::npos)
      return;
    self->connected_ = true;
    self->arrived_ = self->connect_and_ping();
  }

  void TearDown() override {
    for (int fd : taken_) close(fd);
    ApiTest::TearDown();
  }

  int port_ = 0;
  std::string tcp_;
  void* filler_ = nullptr;
  void* fresh_ = nullptr;
  bool connected_ = false;
  bool arrived_ = false;
  int closed_ = -1;  // the server's end of the client that went
  std::string gone_name_;
  std::vector<int> taken_;
};

TEST_F(ReusedDescriptorTest, AClientOnTheDescriptorOfOneThatHasGoneIsAnswered) {
  ASSERT_NO_FATAL_FAILURE(open_tcp());
  fresh_ = named_socket(ZMQ_REQ, "");
  ASSERT_NO_FATAL_FAILURE(leave_gone_client(""));
  // The Shoot answered, the queued request starts in the server's next turn
  // among the other client's frames (and is dropped: its client has gone);
  // the new client connects as it starts.
  answer_held(true);
  pump();
  for (uint32_t n = 0; n < 4 * kReadBatch; ++n)
    send(filler_, request_json("NetworkPing", 100 + n, 3, R"(, "NetworkTimestamp": 1)"));
  log_set_observer(&ReusedDescriptorTest::on_line, this);
  const Reply ping = parse_reply(await(fresh_));
  log_set_observer(nullptr, nullptr);
  ASSERT_TRUE(connected_) << "the gone client's queued request started";
  ASSERT_TRUE(arrived_) << "the new client's ping reached the server's socket on the closed one's descriptor";
  EXPECT_EQ(ping.id, "NetworkPing") << ping.raw;
  EXPECT_EQ(ping.seq, 5);
  EXPECT_TRUE(ping.result);
}

// A client that names itself, back on the descriptor it had while its
// Shoot is still carried out: what it asked before and since is answered.
TEST_F(ReusedDescriptorTest, AClientThatNamesItselfIsServedBackOnTheDescriptorItHad) {
  ASSERT_NO_FATAL_FAILURE(open_tcp());
  fresh_ = named_socket(ZMQ_DEALER, "");
  ASSERT_NO_FATAL_FAILURE(leave_gone_client("studio-client"));
  zmq_setsockopt(fresh_, ZMQ_ROUTING_ID, gone_name_.data(), gone_name_.size());
  ASSERT_TRUE(connect_and_ping()) << "the client's ping reached the server's socket on the descriptor it had";
  answer_held(true);
  std::vector<std::string> answered;
  bool pinged = false;
  for (int n = 0; n < 3; ++n) {
    const Reply r = parse_reply(await(fresh_));
    answered.push_back(r.id);
    if (r.id == "NetworkPing") pinged = r.result && r.seq == 5;
  }
  EXPECT_EQ(answered, (std::vector<std::string>{"Shoot", "CheckClocks", "NetworkPing"}));
  EXPECT_TRUE(pinged);
}

}  // namespace

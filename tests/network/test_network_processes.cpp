// Node networks in separate processes (net_node) on loopback addresses: they
// find each other by discovery, establish sessions, ping and synchronise, pick
// the session up again after a restart, and ignore a peer of another major
// version with one log line. Waits are bounded by a generous hang limit only.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net_fixture.h"
#include "ob_test/temp_home.h"

namespace {

constexpr auto kHangLimit = std::chrono::seconds(90);

class NodeProcess {
 public:
  NodeProcess(const std::string& address, int port, const std::string& peers, const std::string& db,
              const char* version = "v6.8", const char* mode = "P2P") {
    int in[2], out[2];
    EXPECT_EQ(pipe(in), 0);
    EXPECT_EQ(pipe(out), 0);
    const std::string port_text = std::to_string(port);
    // The child's environment, made before the fork (the reader threads of
    // other nodes may hold the allocator's lock then). The suppressions only
    // matter in the ThreadSanitizer build: libzmq's own threads.
    std::vector<std::string> env;
    std::string tsan = "TSAN_OPTIONS=";
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::strncmp(*e, "TSAN_OPTIONS=", 13) == 0) {
        tsan = *e;
      } else {
        env.emplace_back(*e);
      }
    }
    env.push_back(tsan + " suppressions=" + NET_TSAN_SUPPRESSIONS);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      ::close(in[1]);
      ::close(out[0]);
      execle(NET_NODE_PATH, NET_NODE_PATH, "--address", address.c_str(), "--port", port_text.c_str(), "--peers",
             peers.c_str(), "--db", db.c_str(), "--version", version, "--mode", mode, static_cast<char*>(nullptr),
             envp.data());
      _exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    reader_ = std::thread([this] { read_lines(); });
  }
  ~NodeProcess() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (stdin_ >= 0) ::close(stdin_);
    if (reader_.joinable()) reader_.join();
    ::close(stdout_);
  }

  void command(const std::string& text) {
    const std::string line = text + "\n";
    EXPECT_EQ(write(stdin_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
  }
  // Waits until `done` holds for the lines so far; false at the hang limit.
  bool wait(const std::function<bool(const std::vector<std::string>&)>& done) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cond_.wait_for(lock, kHangLimit, [&] { return done(lines_) || eof_; }) && done(lines_);
  }
  bool wait_count(const std::string& part, int count) {
    return wait([&](const std::vector<std::string>& l) { return net_test::count_containing(l, part) >= count; });
  }
  int count(const std::string& part) {
    std::lock_guard<std::mutex> lock(mutex_);
    return net_test::count_containing(lines_, part);
  }
  // The node's status lines after a fresh "status" command.
  std::vector<std::string> status() {
    const int before = count("STATUS done");
    command("status");
    EXPECT_TRUE(wait_count("STATUS done", before + 1));
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    int seen = 0;
    for (const std::string& l : lines_) {
      if (l.rfind("STATUS done", 0) == 0) ++seen;
      if (seen == before && l.rfind("NODE ", 0) == 0) out.push_back(l);
    }
    return out;
  }
  bool node_is(const std::string& address, const std::string& status_text) {
    for (int i = 0; i < 900; ++i) {
      for (const std::string& l : status())
        if (l.rfind("NODE " + address + " " + status_text, 0) == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  int quit() {
    command("quit");
    int status = 0;
    waitpid(pid_, &status, 0);
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string dump() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string all;
    for (const std::string& l : lines_) all += l + "\n";
    return all;
  }

 private:
  void read_lines() {
    std::string pending;
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(stdout_, buffer, sizeof(buffer));
      if (n <= 0) break;
      pending.append(buffer, static_cast<size_t>(n));
      std::lock_guard<std::mutex> lock(mutex_);
      for (size_t eol; (eol = pending.find('\n')) != std::string::npos;) {
        lines_.push_back(pending.substr(0, eol));
        pending.erase(0, eol + 1);
      }
      cond_.notify_all();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    eof_ = true;
    cond_.notify_all();
  }

  pid_t pid_ = -1;
  bool exited_ = false;
  int stdin_ = -1;
  int stdout_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable cond_;
  std::vector<std::string> lines_;
  bool eof_ = false;
};

std::string endpoint(const char* address, int port) { return std::string("tcp://") + address + ":" + std::to_string(port); }

TEST(NetworkProcesses, TwoNodesFindEachOtherTalkAndPickTheSessionUpAgainAfterARestart) {
  ob_test::TempHome home;
  const int port = net_test::free_port();
  NodeProcess a("127.0.0.1", port, "127.0.0.2", home.path() + "/a.sqlite");
  auto b = std::make_unique<NodeProcess>("127.0.0.2", port, "127.0.0.1", home.path() + "/b.sqlite");

  const std::string session_a = "established new node session: ";
  ASSERT_TRUE(a.wait_count("discovered GRID node at: " + endpoint("127.0.0.2", port), 1)) << a.dump();
  ASSERT_TRUE(a.wait([&](const std::vector<std::string>& l) {
    for (const std::string& s : l)
      if (s.find(session_a) != std::string::npos && s.find(endpoint("127.0.0.2", port)) != std::string::npos) return true;
    return false;
  })) << a.dump();
  ASSERT_TRUE(b->wait_count(endpoint("127.0.0.1", port) + " ()", 1)) << b->dump();
  // Each side asked the other for its records once the ping came back.
  EXPECT_TRUE(a.wait_count("network request: Synchronise", 1)) << a.dump();
  EXPECT_TRUE(b->wait_count("network request: Synchronise", 1)) << b->dump();
  EXPECT_TRUE(a.node_is("127.0.0.2", "Ready")) << a.dump();
  EXPECT_TRUE(b->node_is("127.0.0.1", "Ready")) << b->dump();
  EXPECT_EQ(a.count("ignoring stale"), 0) << a.dump();

  // B restarts on its database: a new session on both sides.
  const int established_before = a.count(session_a);
  EXPECT_EQ(b->quit(), 0);
  b.reset();
  NodeProcess b2("127.0.0.2", port, "127.0.0.1", home.path() + "/b.sqlite");
  EXPECT_TRUE(b2.wait_count(session_a, 1)) << b2.dump();
  EXPECT_TRUE(a.wait_count(session_a, established_before + 1)) << a.dump();
  EXPECT_TRUE(a.node_is("127.0.0.2", "Ready")) << a.dump();
  EXPECT_TRUE(b2.node_is("127.0.0.1", "Ready")) << b2.dump();
  EXPECT_EQ(b2.quit(), 0);
  EXPECT_EQ(a.quit(), 0);
}

TEST(NetworkProcesses, APeerOfAnotherMajorVersionIsIgnoredWithOneLine) {
  ob_test::TempHome home;
  const int port = net_test::free_port();
  NodeProcess a("127.0.0.1", port, "127.0.0.3", home.path() + "/a.sqlite");
  NodeProcess c("127.0.0.3", port, "127.0.0.1", home.path() + "/c.sqlite", "v5.0");
  // Three datagrams from C lie in A's socket once C reports the third; A reads
  // them before it answers the next command.
  ASSERT_TRUE(c.wait_count("DISCOVERY sent 3", 1)) << c.dump();
  ASSERT_TRUE(a.wait_count("DISCOVERY sent 1", 1)) << a.dump();
  const std::vector<std::string> nodes = a.status();
  EXPECT_EQ(a.count("ignoring v5 GRID node at: " + endpoint("127.0.0.3", port) + " (incompatible version v5.0)"), 1)
      << a.dump();
  for (const std::string& n : nodes) EXPECT_EQ(n.find("127.0.0.3"), std::string::npos) << n;
  c.status();
  EXPECT_EQ(c.count("ignoring v6 GRID node at: " + endpoint("127.0.0.1", port) + " (incompatible version v6.8)"), 1)
      << c.dump();
  EXPECT_EQ(c.quit(), 0);
  EXPECT_EQ(a.quit(), 0);
}

}  // namespace

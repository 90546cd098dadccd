#pragma once
// A node network with its grid as a process of its own (net_node), driven
// through its stdin commands and read through its log lines on stdout. Waits
// are bounded by a generous hang limit only.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net_fixture.h"

extern char** environ;

namespace net_test {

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
    return wait([&](const std::vector<std::string>& l) { return count_containing(l, part) >= count; });
  }
  int count(const std::string& part) {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_containing(lines_, part);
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
  // The process's peak resident memory so far, in kB (its "memory" command).
  long peak_kb() {
    const int before = count("MEMORY ");
    command("memory");
    EXPECT_TRUE(wait_count("MEMORY ", before + 1));
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto l = lines_.rbegin(); l != lines_.rend(); ++l)
      if (l->rfind("MEMORY ", 0) == 0) return std::stol(l->substr(7));
    return -1;
  }
  // Minor page faults of the process so far.
  long faults() {
    const int before = count("FAULTS ");
    command("faults");
    EXPECT_TRUE(wait_count("FAULTS ", before + 1));
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto l = lines_.rbegin(); l != lines_.rend(); ++l)
      if (l->rfind("FAULTS ", 0) == 0) return std::stol(l->substr(7));
    return -1;
  }
  bool node_is(const std::string& address, const std::string& status_text) {
    for (int i = 0; i < 900; ++i) {
      for (const std::string& l : status())
        if (l.rfind("NODE " + address + " " + status_text, 0) == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  // The process dies at once, as on a crash or a power cut.
  void kill_now() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    exited_ = true;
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

inline std::string endpoint(const char* address, int port) { return std::string("tcp://") + address + ":" + std::to_string(port); }

}  // namespace net_test

#pragma once
// The loopback HTTP server of the notice and updater tests: the Python script
// tests/app/data/http_server.py, started on 127.0.0.1 with a free port, with
// answers set per path from the test (written to its routes file, which it
// reads again for every request).
//
//   HttpTestServer server(folder);
//   server.route("/feed.xml", R"({"status": 200, "body": "..."})");
//   ... fetch server.url("/feed.xml") ...
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

extern char** environ;

namespace ob_test {

class HttpTestServer {
 public:
  explicit HttpTestServer(const std::string& folder) : routes_(folder + "/routes.json") {
    write_routes();
    const char* source = std::getenv("OB_SOURCE_DIR");
    const std::string script = std::string(source != nullptr ? source : ".") + "/tests/app/data/http_server.py";
    int out[2];
    int in[2];
    if (::pipe(out) != 0 || ::pipe(in) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>("/usr/bin/python3"), const_cast<char*>(script.c_str()),
                    const_cast<char*>(routes_.c_str()), nullptr};
    const int rc = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    stdin_ = in[1];
    if (rc != 0) {
      pid_ = -1;
      ::close(out[0]);
      return;
    }
    FILE* from = ::fdopen(out[0], "r");
    if (from == nullptr || std::fscanf(from, "%d", &port_) != 1) port_ = 0;
    if (from != nullptr) std::fclose(from);
  }

  ~HttpTestServer() {
    if (stdin_ >= 0) ::close(stdin_);
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);  // stalled answers are still sleeping
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // The answer for a path, as a JSON object (see the script).
  void route(const std::string& path, const std::string& answer) {
    routes_map_[path] = answer;
    write_routes();
  }
  // Paths requested so far, in order.
  std::string requests() const {
    std::ifstream in(routes_ + ".log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  void write_routes() {
    std::string text = "{";
    bool first = true;
    for (const auto& [path, answer] : routes_map_) {
      if (!first) text += ",";
      first = false;
      text += "\"" + path + "\":" + answer;
    }
    text += "}";
    const std::string temp = routes_ + ".tmp";
    {
      std::ofstream out(temp, std::ios::trunc);
      out << text;
    }
    std::rename(temp.c_str(), routes_.c_str());  // the server never reads half a file
  }

  std::string routes_;
  std::map<std::string, std::string> routes_map_;
  pid_t pid_ = -1;
  int stdin_ = -1;
  int port_ = 0;
};

// A JSON string literal of a text (quotes, backslashes and control bytes escaped).
inline std::string json_quote(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof(buffer), "\\u%04x", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace ob_test

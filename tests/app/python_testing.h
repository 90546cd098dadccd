#pragma once
// Running scripts in tests the way the script thread does: each run on its own
// core thread ("ob script"), while the test's thread serves a FakeApi as the
// application's API node. The host's own state is made in SetUp and freed in
// TearDown, so the fixture's leak check covers it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "ob/app/app_python.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_stringarray.h"
#include "ob/core/core_thread.h"
#include "ob_test/context_fixture.h"
#include "ob_test/fake_api.h"
#include "ob_test/log_capture.h"

namespace ob_test {

struct ScriptRun {
  bool ok = false;
  std::string result;
};

class PythonFixture : public ContextFixture {
 protected:
  void SetUp() override {
    ContextFixture::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("ob-python-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(folder_);
    interp_.init();
    ASSERT_TRUE(api_.attach());
    interp_.setApiNode(api_.id());
  }
  void TearDown() override {
    api_.detach();
    interp_.shutdown();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    ContextFixture::TearDown();
  }

  std::string write_script(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // Starts the run on its own thread; finish() waits for it.
  void start(const std::string& path, std::vector<std::string> argv = {}, std::vector<std::string> locals = {}) {
    path_ = path;
    argv_ = std::move(argv);
    locals_ = std::move(locals);
    done_ = false;
    thread_init(thread_);
    ASSERT_TRUE(thread_start(thread_, "ob script"_str, &PythonFixture::thread_main, this));
  }

  // Serves the API until the run has ended. A run that does not end within
  // a generous limit fails the test and ends the process: it would hang.
  ScriptRun finish() {
    const auto start = std::chrono::steady_clock::now();
    api_.pump_until([&] {
      if (done_.load()) return true;
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
        ADD_FAILURE() << "script run did not end";
        std::fflush(nullptr);
        std::_Exit(1);
      }
      return false;
    });
    thread_join(thread_, 0, TIMEUNIT_Infinite);
    thread_free(thread_);
    return outcome_;
  }

  ScriptRun run(const std::string& path, std::vector<std::string> argv = {}, std::vector<std::string> locals = {}) {
    start(path, std::move(argv), std::move(locals));
    return finish();
  }

  ScriptRun run_text(const std::string& text, std::vector<std::string> argv = {},
                     std::vector<std::string> locals = {}) {
    return run(write_script("script.py", text), std::move(argv), std::move(locals));
  }

  // Waits (serving the API) until the script is inside its run.
  void wait_running() {
    api_.pump_until([&] { return interp_.isRunning() || done_.load(); });
  }

  static void thread_main(void* userctx) {
    auto* self = static_cast<PythonFixture*>(userctx);
    Stringarray argv;
    Stringarray locals;
    String path;
    string_set_std(path, self->path_);
    for (const std::string& a : self->argv_) {
      String s;
      string_set_std(s, a);
      stringarray_append(argv, s);
    }
    for (const std::string& l : self->locals_) {
      String s;
      string_set_std(s, l);
      stringarray_append(locals, s);
    }
    String result;
    self->outcome_.ok = self->interp_.run(path, argv, locals, result);
    self->outcome_.result = result.c_str();
    self->done_ = true;
  }

  ob::PythonInterp interp_;
  FakeApi api_;
  LogCapture log_;
  std::filesystem::path folder_;
  thread_t thread_;
  std::string path_;
  std::vector<std::string> argv_;
  std::vector<std::string> locals_;
  std::atomic<bool> done_{false};
  ScriptRun outcome_;
  static inline int counter_ = 0;
};

}  // namespace ob_test

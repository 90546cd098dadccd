#pragma once
// A guard against deadlocks in tests: the scenario runs on its own attached
// thread, and when it has not finished within a generous limit the test fails
// and `unblock` is called to break the deadlock (for example by detaching the
// channel a writer waits on), so a regression fails instead of hanging. The
// limit is far above any normal run: this checks for hangs, not for speed.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>

#include "ob_test/channel_testing.h"

namespace ob_test {

constexpr std::chrono::seconds kHangLimit{10};

class HangGuard {
 public:
  explicit HangGuard(std::function<void()> scenario)
      : thread_([this, scenario = std::move(scenario)] {
          scenario();
          std::lock_guard<std::mutex> lock(mutex_);
          finished_ = true;
          cond_.notify_all();
        }) {}
  ~HangGuard() { finish([] {}); }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

  // Waits for the scenario. True when it ended by itself; otherwise the test
  // fails, `unblock` is called and the scenario is waited for once more (the
  // process aborts when even that does not end it).
  bool finish(const std::function<void()>& unblock) {
    if (joined_) return by_itself_;
    by_itself_ = wait();
    if (!by_itself_) {
      ADD_FAILURE() << "the scenario did not end within " << kHangLimit.count() << " s: deadlock";
      unblock();
      if (!wait()) {
        std::fprintf(stderr, "deadlock not broken; aborting\n");
        std::abort();
      }
    }
    thread_.join();
    joined_ = true;
    return by_itself_;
  }

 private:
  bool wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    return cond_.wait_for(lock, kHangLimit, [this] { return finished_; });
  }

  std::mutex mutex_;
  std::condition_variable cond_;
  bool finished_ = false;
  bool joined_ = false;
  bool by_itself_ = false;
  AttachedThread thread_;
};

}  // namespace ob_test

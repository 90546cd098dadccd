#include "ob_test/assert_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace ob_test {

struct AssertGuard {
  std::mutex mutex;
  // Assertions not expected since the current test (or the gap between tests) began.
  std::vector<std::string> unexpected;
  std::vector<ExpectAssert*> expectations;
  log_observer_fn forward = nullptr;
  void* forward_user = nullptr;
  bool installed = false;

  static AssertGuard& get() {
    // Never destroyed: threads may still raise assertions while the program exits.
    static AssertGuard* guard = new AssertGuard;
    return *guard;
  }

  static void on_assert(const char* text, size_t length, void*) {
    AssertGuard& guard = get();
    const std::string line(text, length);
    std::lock_guard<std::mutex> lock(guard.mutex);
    bool expected = false;
    for (ExpectAssert* e : guard.expectations) {
      if (line.find(e->part_) == std::string::npos) continue;
      ++e->seen_;
      expected = true;
    }
    if (!expected) guard.unexpected.push_back(line);
    // Under the lock: a capture that stops waits until its last call is done.
    if (guard.forward != nullptr) guard.forward(text, length, guard.forward_user);
  }

  void observe() {
    if (installed) return;
    installed = true;
    assert_set_observer(&AssertGuard::on_assert, nullptr);
  }

  std::string take() {
    std::lock_guard<std::mutex> lock(mutex);
    std::string out;
    for (const std::string& line : unexpected) out += line;
    unexpected.clear();
    return out;
  }
};

namespace {

std::mutex g_outside_mutex;
std::string g_outside;

// Fails the test during which an unexpected assertion was raised. Its end
// callback runs before the printer's (listeners end in reverse order), so the
// test is reported failed.
class AssertListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    const std::string before = AssertGuard::get().take();
    std::lock_guard<std::mutex> lock(g_outside_mutex);
    g_outside += before;
  }
  void OnTestEnd(const testing::TestInfo&) override {
    const std::string during = AssertGuard::get().take();
    if (!during.empty()) ADD_FAILURE() << "assertions raised during the test:\n" << during;
  }
};

}  // namespace

ExpectAssert::ExpectAssert(std::string part) : part_(std::move(part)) {
  AssertGuard& guard = AssertGuard::get();
  std::lock_guard<std::mutex> lock(guard.mutex);
  guard.observe();
  guard.expectations.push_back(this);
}

ExpectAssert::~ExpectAssert() {
  AssertGuard& guard = AssertGuard::get();
  size_t seen = 0;
  {
    std::lock_guard<std::mutex> lock(guard.mutex);
    std::erase(guard.expectations, this);
    seen = seen_;
  }
  EXPECT_GT(seen, 0u) << "no assertion containing \"" << part_ << "\" was raised";
}

size_t ExpectAssert::seen() const {
  std::lock_guard<std::mutex> lock(AssertGuard::get().mutex);
  return seen_;
}

void assert_guard_install() {
  AssertGuard& guard = AssertGuard::get();
  {
    std::lock_guard<std::mutex> lock(guard.mutex);
    guard.observe();
  }
  testing::UnitTest::GetInstance()->listeners().Append(new AssertListener);
}

std::string assert_guard_take_outside() {
  std::string out = AssertGuard::get().take();
  std::lock_guard<std::mutex> lock(g_outside_mutex);
  out.insert(0, g_outside);
  g_outside.clear();
  return out;
}

void assert_guard_accept(const std::string& text) {
  AssertGuard& guard = AssertGuard::get();
  std::lock_guard<std::mutex> lock(guard.mutex);
  auto found = std::find(guard.unexpected.begin(), guard.unexpected.end(), text);
  if (found != guard.unexpected.end()) guard.unexpected.erase(found);
}

void assert_guard_forward(log_observer_fn fn, void* user) {
  AssertGuard& guard = AssertGuard::get();
  std::lock_guard<std::mutex> lock(guard.mutex);
  guard.observe();
  guard.forward = fn;
  guard.forward_user = user;
}

}  // namespace ob_test

#pragma once
// Waiting in tests on what a step means, bounded by time rather than by a count
// of steps: a count hides how long each step takes, so on a slow or busy
// machine it runs out before the thing waited for has had its time. The limit
// is far above any normal run, the sanitizer builds on a loaded two-core
// machine included: a test still fails when the thing never happens.
//
//   ASSERT_TRUE(ob_test::wait_until([&] { return peer.take(10) > 0; }));
#include <chrono>

namespace ob_test {

constexpr std::chrono::seconds kWaitLimit{60};

// Runs `step` (which returns true once done) until it is done or `limit` has
// passed; true when it was done.
template <class Step>
bool wait_until(Step&& step, std::chrono::milliseconds limit = kWaitLimit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (step()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
  }
}

}  // namespace ob_test

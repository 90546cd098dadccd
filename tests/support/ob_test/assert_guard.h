#pragma once
// Every test program's watch over the code's assertions: an assertion raised
// while a test runs fails that test (one raised outside any test fails the
// program), unless the test expects it: by an ExpectAssert, or by reading it
// from its LogCapture (whole lists, or by its expression with has_assert),
// whereupon the test's own checks judge it. The program's own handling of an
// assertion is left as it is; the guard only observes it.
#include <cstddef>
#include <string>

#include "ob/core/core_log.h"

namespace ob_test {

// While it exists, assertions whose text ("<file>:<line>: ASSERT: <expression>")
// contains `part` are expected: they fail nothing. At its end the test fails
// when none of them came.
class ExpectAssert {
 public:
  explicit ExpectAssert(std::string part);
  ~ExpectAssert();
  ExpectAssert(const ExpectAssert&) = delete;
  ExpectAssert& operator=(const ExpectAssert&) = delete;

  // Expected assertions seen so far.
  size_t seen() const;

 private:
  friend struct AssertGuard;
  std::string part_;
  size_t seen_ = 0;
};

// Takes one assertion of this text as expected: a test that reads the
// assertions it captured (ob_test::LogCapture) answers for them itself.
void assert_guard_accept(const std::string& text);
// Makes the guard the code's assertion observer and registers its listener
// with GoogleTest (the shared test main does this before the tests run).
void assert_guard_install();
// The assertions raised outside any test and not expected since the last call
// (the shared test main fails the program on any).
std::string assert_guard_take_outside();
// Passes every assertion on to `fn` as well (one at a time; nullptr stops it):
// the guard holds the code's one observer slot, so a capture of the
// assertions goes through it.
void assert_guard_forward(log_observer_fn fn, void* user);

}  // namespace ob_test

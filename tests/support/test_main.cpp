// The main of every test program: GoogleTest's, with the assertion guard
// watching each test (ob_test/assert_guard.h).
#include <gtest/gtest.h>

#include <cstdio>

#include "ob_test/assert_guard.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  ob_test::assert_guard_install();
  int rc = RUN_ALL_TESTS();
  const std::string outside = ob_test::assert_guard_take_outside();
  if (!outside.empty()) {
    std::fprintf(stderr, "FAIL: assertions raised outside any test:\n%s", outside.c_str());
    if (rc == 0) rc = 1;
  }
  return rc;
}

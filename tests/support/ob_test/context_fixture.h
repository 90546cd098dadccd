#pragma once
// A gtest fixture that attaches the core context for each test and fails the
// test when its detach, being the process's last, reports leaked blocks.
#include <gtest/gtest.h>

namespace ob_test {

class ContextFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Detaches and returns the number of leaks that the detach reported, or -1 when
// the detach was not the process's last (then no report was written).
int detach_and_count_leaks();

}  // namespace ob_test

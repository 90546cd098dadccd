// The test programs' assertion guard: a test during which the code raised an
// assertion is reported failed, whichever thread raised it; a test expects an
// assertion only by naming it (and then needs it to come) or by reading it
// from its capture; one raised outside any test fails the program. Each case runs this program again on one of the
// disabled tests below and reads what it reported.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>

#include "ob/core/core_assert.h"
#include "ob_test/assert_guard.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// --- the cases, run only by the program started below -------------------------

class AssertGuardCase : public ob_test::ContextFixture {};

void raise() { OB_ASSERT(1 + 1 == 3); }

TEST_F(AssertGuardCase, DISABLED_Quiet) {}
TEST_F(AssertGuardCase, DISABLED_Raises) { raise(); }
TEST_F(AssertGuardCase, DISABLED_RaisesOnAnotherThread) { std::thread(raise).join(); }
TEST_F(AssertGuardCase, DISABLED_ExpectsWhatItRaises) {
  ob_test::ExpectAssert expect("1 + 1 == 3");
  raise();
}
TEST_F(AssertGuardCase, DISABLED_ExpectsWhatNeverComes) { ob_test::ExpectAssert expect("1 + 1 == 3"); }
TEST_F(AssertGuardCase, DISABLED_ExpectsAnotherAssertion) {
  ob_test::ExpectAssert expect("2 + 2 == 5");
  raise();
}
// A capture's assertions are the test's to judge once it reads them.
TEST_F(AssertGuardCase, DISABLED_ReadsWhatItRaises) {
  ob_test::LogCapture log;
  raise();
  EXPECT_TRUE(log.has_assert("1 + 1 == 3"));
}
TEST_F(AssertGuardCase, DISABLED_CountsWhatItRaises) {
  ob_test::LogCapture log;
  raise();
  EXPECT_EQ(log.asserts().size(), 1u);
}
TEST_F(AssertGuardCase, DISABLED_CapturesWithoutReading) {
  ob_test::LogCapture log;
  raise();
}
TEST_F(AssertGuardCase, DISABLED_ReadsAnotherExpression) {
  ob_test::LogCapture log;
  raise();
  EXPECT_FALSE(log.has_assert("2 + 2 == 5"));
}
TEST_F(AssertGuardCase, DISABLED_RaisesAfterReading) {
  ob_test::LogCapture log;
  raise();
  EXPECT_EQ(log.asserts().size(), 1u);
  OB_ASSERT(2 + 2 == 5);
}
// A later test is not blamed for the assertion of an earlier one.
TEST_F(AssertGuardCase, DISABLED_QuietAfter) {}

class AssertGuardOutside : public ::testing::Test {
 protected:
  static void TearDownTestSuite() { raise(); }
};
TEST_F(AssertGuardOutside, DISABLED_Quiet) {}

// --- the checks ----------------------------------------------------------------

struct ChildRun {
  int status = -1;
  std::string output;
};

ChildRun run_self(const std::string& filter) {
  ChildRun run;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "'" + self + "' --gtest_also_run_disabled_tests --gtest_filter='" + filter + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct Case {
  const char* filter;
  bool passes;
  const char* failed;   // the test reported failed, when it fails
  const char* message;  // a text of the report
};

TEST(AssertGuard, ReportsTheTestsDuringWhichAnUnexpectedAssertionWasRaised) {
  const Case cases[] = {
      {"AssertGuardCase.DISABLED_Quiet", true, "", ""},
      {"AssertGuardCase.DISABLED_Raises", false, "AssertGuardCase.DISABLED_Raises",
       "assertions raised during the test:\n"},
      {"AssertGuardCase.DISABLED_RaisesOnAnotherThread", false, "AssertGuardCase.DISABLED_RaisesOnAnotherThread",
       "ASSERT: 1 + 1 == 3"},
      {"AssertGuardCase.DISABLED_ExpectsWhatItRaises", true, "", ""},
      {"AssertGuardCase.DISABLED_ExpectsWhatNeverComes", false, "AssertGuardCase.DISABLED_ExpectsWhatNeverComes",
       "no assertion containing \"1 + 1 == 3\" was raised"},
      {"AssertGuardCase.DISABLED_ExpectsAnotherAssertion", false, "AssertGuardCase.DISABLED_ExpectsAnotherAssertion",
       "ASSERT: 1 + 1 == 3"},
      {"AssertGuardCase.DISABLED_ReadsWhatItRaises", true, "", ""},
      {"AssertGuardCase.DISABLED_CountsWhatItRaises", true, "", ""},
      {"AssertGuardCase.DISABLED_CapturesWithoutReading", false, "AssertGuardCase.DISABLED_CapturesWithoutReading",
       "ASSERT: 1 + 1 == 3"},
      {"AssertGuardCase.DISABLED_ReadsAnotherExpression", false, "AssertGuardCase.DISABLED_ReadsAnotherExpression",
       "ASSERT: 1 + 1 == 3"},
      {"AssertGuardCase.DISABLED_RaisesAfterReading", false, "AssertGuardCase.DISABLED_RaisesAfterReading",
       "ASSERT: 2 + 2 == 5"},
      {"AssertGuardCase.DISABLED_Raises:AssertGuardCase.DISABLED_QuietAfter", false,
       "AssertGuardCase.DISABLED_Raises", "1 FAILED TEST"},
      {"AssertGuardOutside.DISABLED_Quiet", false, "", "FAIL: assertions raised outside any test:\n"},
  };
  for (const Case& c : cases) {
    const ChildRun run = run_self(c.filter);
    EXPECT_EQ(run.status == 0, c.passes) << c.filter << ":\n" << run.output;
    if (c.failed[0] != '\0') {
      EXPECT_NE(run.output.find(std::string("[  FAILED  ] ") + c.failed), std::string::npos)
          << c.filter << ":\n" << run.output;
    }
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.filter << ":\n" << run.output;
  }
}

}  // namespace

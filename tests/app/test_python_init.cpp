// Starting the interpreter: once per process whatever the number of handles
// and threads, and without taking over the program's signal handling. A test
// program of its own, so the interpreter really starts here.
#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "ob/app/app_python.h"
#include "ob/core/core_context.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

class PythonInit : public ob_test::ContextFixture {};

void program_handler(int) {}

TEST_F(PythonInit, OnceForTwoThreadsAndTheSignalPolicyStays) {
  struct sigaction mine {};
  mine.sa_handler = &program_handler;
  sigemptyset(&mine.sa_mask);
  ASSERT_EQ(sigaction(SIGINT, &mine, nullptr), 0);
  ASSERT_EQ(signal(SIGPIPE, SIG_DFL), signal(SIGPIPE, SIG_DFL));
  ob_test::LogCapture log;
  {
    std::thread other([] {
      context_attach();
      ob::PythonInterp handle(true);
      context_detach();
    });
    ob::PythonInterp here(true);
    other.join();
  }
  EXPECT_EQ(log.count("python initialised"), 1u);
  struct sigaction now {};
  ASSERT_EQ(sigaction(SIGINT, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, &program_handler) << "the interpreter replaced the SIGINT handler";
  ASSERT_EQ(sigaction(SIGPIPE, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_DFL) << "the interpreter changed SIGPIPE";
  ob::PythonInterp().shutdown();
}

}  // namespace

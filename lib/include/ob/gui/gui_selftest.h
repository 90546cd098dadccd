#pragma once
// The built-in self-tests that "quillon -t" runs instead of a user interface:
//   - test_run_all: the five scene-geometry tests in their fixed order, one
//     "passed: <group><name>" or "failed: <group><name>" line each on standard
//     output; 1 when any failed, else 0 (the program's exit code);
//   - test_run_list: the same over another list (tests put a broken table in);
//   - test_check: what a test body calls for each check; a check that does not
//     hold prints "ERROR: (<full name>:<line>) ASSERT_TRUE: <text>" and marks
//     the running test failed, and the body goes on with its next check.
// The program installs selftest_main with app_set_selftest_runner. Main thread
// only; output goes to standard output, never to the log.
#include <cstddef>

namespace ob {

// A test body: runs all of its checks; given the group and the name.
using selftest_body_fn = void (*)(const char* group, const char* name);

struct selftest_t {
  const char* group;
  const char* name;
  selftest_body_fn body;
};

// The built-in list, in running order.
const selftest_t* selftest_list(size_t& count);

int test_run_all();
int test_run_list(const selftest_t* tests, size_t count);
// Runs one test and prints its result line; true when it failed.
bool test_run(const char* group, const char* name, selftest_body_fn body);
// Marks the running test failed.
void test_fail();
// One check of the running test (full name = group followed by name); returns ok.
bool test_check(bool ok, const char* fullName, int line, const char* text);

// The self-test mode's runner: the built-in list.
int selftest_main();

}  // namespace ob

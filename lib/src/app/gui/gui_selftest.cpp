// The self-test runner: every test runs, whatever the one before it did.
#include <cstdio>
#include <string>

#include "ob/gui/gui_selftest.h"
#include "ob/gui/gui_selftest_scene.h"

namespace ob {

namespace {

// Shared by the checks and the runner: test_run() clears it, a failed check sets it. Tests must
// therefore run one at a time.
bool g_failed = false;

const selftest_t kTests[] = {
    {"Scene", "SurfaceRect", &scene_test_surface_rect},
    {"Scene", "ComputeImageGeometry", &scene_test_compute_image_geometry},
    {"Scene", "ClampLoupeScale", &scene_test_clamp_loupe_scale},
    {"Scene", "ProjectLoupeUVRect", &scene_test_project_loupe_uvrect},
    {"Scene", "ComputeLoupeUVRect", &scene_test_compute_loupe_uvrect},
};

}  // namespace

const selftest_t* selftest_list(size_t& count) {
  count = sizeof(kTests) / sizeof(kTests[0]);
  return kTests;
}

void test_fail() { g_failed = true; }

// A failure is recorded but does not end the test body, so later checks still run and report.
bool test_check(bool ok, const char* fullName, int line, const char* text) {
  if (ok) return true;
  test_fail();
  std::printf("ERROR: (%s:%d) ASSERT_TRUE: %s\n", fullName, line, text);
  std::fflush(stdout);
  return false;
}

// Returns true when the test failed, the reverse of test_check().
bool test_run(const char* group, const char* name, selftest_body_fn body) {
  g_failed = false;
  body(group, name);
  std::printf("%s: %s%s\n", g_failed ? "failed" : "passed", group, name);
  // Flushed so that the line is out even if a later test crashes.
  std::fflush(stdout);
  return g_failed;
}

int test_run_list(const selftest_t* tests, size_t count) {
  int failures = 0;
  g_failed = false;
  for (size_t i = 0; i < count; ++i) {
    if (test_run(tests[i].group, tests[i].name, tests[i].body)) ++failures;
  }
  // The exit code is 1 however many tests failed, and 0 for an empty list.
  return failures > 0 ? 1 : 0;
}

int test_run_all() {
  size_t count = 0;
  const selftest_t* tests = selftest_list(count);
  return test_run_list(tests, count);
}

int selftest_main() { return test_run_all(); }

}  // namespace ob

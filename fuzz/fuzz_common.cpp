#include "fuzz_common.h"

#include <cstdio>
#include <cstdlib>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"

namespace {

void on_assert(const char* text, size_t length, void* user) {
  // Readers must handle every input without tripping an assertion.
  std::fprintf(stderr, "fuzz: assertion raised: %.*s", int(length), text);
  std::abort();
}

}  // namespace

void fuzz_start() {
  static bool started = false;
  if (started) return;
  started = true;
  // Stays attached until the process ends: the fuzzer never returns to a point
  // where a detach could run.
  context_attach();
  assert_set_observer(on_assert, nullptr);
  // Rejected inputs are the common case; their log lines would only slow the run.
  const uint32_t all_levels = LOGLEVEL_Info | LOGLEVEL_Perf | LOGLEVEL_Debug | LOGLEVEL_Error | LOGLEVEL_Trace |
                              LOGLEVEL_Warning | LOGLEVEL_Verbose;
  for (uint8_t category = 0; category < LOGCATEGORY_Count; ++category) {
    log_set_enabled(all_levels, category, false);
  }
}

void fuzz_fail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

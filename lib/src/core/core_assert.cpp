// The assertion sink: report the failed condition and return to the caller,
// which handles the asserted case itself.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"

namespace {

// Set while this thread is inside assert_failed: an assertion raised while the
// log reports another one (or while the core context is detached, where the log
// itself asserts) reaches the console only.
thread_local bool t_in_assert = false;

std::atomic<log_observer_fn> g_assert_observer{nullptr};
std::atomic<void*> g_assert_observer_user{nullptr};

// A run of the whole program under a test harness names a file in
// QUILLON_ASSERT_FILE: every assertion is appended to it, so the harness sees
// each one whatever the run did with its console and log.
void append_to_assert_file(const char* text) {
  const char* path = std::getenv("QUILLON_ASSERT_FILE");
  if (path == nullptr || path[0] == '\0') return;
  if (FILE* f = std::fopen(path, "a")) {
    std::fputs(text, f);
    std::fclose(f);
  }
}

}  // namespace

void assert_failed(const char* text) {
  print_console(text);
  append_to_assert_file(text);
  if (log_observer_fn observer = g_assert_observer.load()) {
    observer(text, std::strlen(text), g_assert_observer_user.load());
  }

  if (t_in_assert) return;
  t_in_assert = true;
  // The text already ends with a line feed; the log adds its own, so the file
  // shows an empty line after each assertion.
  log_print(LOGLEVEL_Error, LOGCATEGORY_General, text);
  log_flush();
  t_in_assert = false;
}

void assert_set_observer(log_observer_fn fn, void* user) {
  g_assert_observer_user.store(user);
  g_assert_observer.store(fn);
}

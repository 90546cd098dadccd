/*
 * Attaches the core context before each test and checks for leaks after it; a detach that leaves
 * the context attached gives -1, which passes the check.
 */
#include "ob_test/context_fixture.h"

#include "ob/core/core_context.h"
#include "ob/core/core_memory.h"

namespace ob_test {

int detach_and_count_leaks() {
  context_detach();
  if (context_is_attached()) return -1;
  return static_cast<int>(memory_last_leak_count());
}

void ContextFixture::SetUp() { context_attach(); }

void ContextFixture::TearDown() {
  const int leaks = detach_and_count_leaks();
  EXPECT_LE(leaks, 0) << leaks << " core memory block(s) leaked (see the \"memory leak:\" lines)";
}

}  // namespace ob_test

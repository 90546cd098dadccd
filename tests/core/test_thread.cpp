// Core threads: start, the entry's attach / exit hook / detach order, the
// running flag, joins with and without a time limit, start failure, no leaks.
#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/core/core_thread.h"
#include "ob/core/core_thread_hooks.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// The base fixture attaches the test's own thread, so get_tls works here too, and checks for leaks
// at the end. Bodies receive pointers to locals of the test, so a worker must have ended before
// the test returns.
class ThreadTest : public ob_test::ContextFixture {};

// A body that waits until the test lets it go.
struct Gate {
  // The flags are atomic because two threads use them: the test sets open, the worker sets entered
  // and done. Seeing done after a join proves that the join really waited.
  std::atomic<bool> open{false};
  std::atomic<bool> entered{false};
  std::atomic<bool> done{false};
};

// Spins until the gate opens, so a test must open it before, or from another thread during, a join
// without a limit; otherwise both sides wait forever.
void gated_body(void* userctx) {
  Gate& gate = *static_cast<Gate*>(userctx);
  gate.entered.store(true);
  while (!gate.open.load()) std::this_thread::yield();
  gate.done.store(true);
}

void empty_body(void* userctx) { static_cast<std::atomic<int>*>(userctx)->fetch_add(1); }

// The thread number in a log line's prefix "[... level:thread] ".
uint32_t line_thread(const std::string& line) {
  // The first "] " closes the prefix, and searching backwards from it finds the last colon before
  // it, past any colons in a time. In "[12:30 info:7] x" end is 13 and colon is 11, so one
  // character, "7", is parsed.
  const size_t end = line.find("] ");
  const size_t colon = line.rfind(':', end);
  return uint32_t(std::stoul(line.substr(colon + 1, end - colon - 1)));
}

// What the body and the exit hook saw, in the order they saw it.
struct Observed {
  // The plain fields need no lock because the worker writes them and the test reads them only
  // after the join. The -1 steps mean "did not run".
  thread_t* handle = nullptr;
  uint32_t body_id = 0;
  std::string os_name;
  std::atomic<int> step{0};
  int body_step = -1;
  int hook_step = -1;
  uint32_t hook_id = 0;
  bool running_in_hook = false;
};
// The exit hook takes no argument, so it reaches the test's record through this pointer.
Observed* g_observed = nullptr;

void observed_body(void* userctx) {
  Observed& seen = *static_cast<Observed*>(userctx);
  seen.body_id = get_tls().id;
  // Linux limits a thread name to 16 bytes including the NUL.
  char name[16] = {};
  pthread_getname_np(pthread_self(), name, sizeof(name));
  seen.os_name = name;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "worker %s says hello", name);
  // Post-increment hands out the old value, so the body gets 0 and the hook, running later, gets
  // 1.
  seen.body_step = seen.step++;
}

// Runs on the worker after the body. Finding the same id as the body shows that the thread is
// still attached.
void observing_hook() {
  Observed& seen = *g_observed;
  seen.hook_step = seen.step++;
  seen.hook_id = get_tls().id;  // a detached thread would get a new record here
  seen.running_in_hook = thread_is_running(*seen.handle);
}

TEST_F(ThreadTest, WorkerRunsAttachedWithItsOwnIdAndRunsTheExitHookBeforeDetaching) {
  ob_test::LogCapture capture;
  Observed seen;
  thread_t thread;
  thread_init(thread);
  seen.handle = &thread;
  // Set before the hook is installed and the thread started, because the hook dereferences it.
  g_observed = &seen;
  thread_set_exit_hook(&observing_hook);

  ASSERT_TRUE(thread_start(thread, "ob camera"_str, &observed_body, &seen));
  // The limit turns a worker that never ends into a test failure instead of a hang.
  EXPECT_TRUE(thread_join(thread, 60, TIMEUNIT_Seconds));
  // The hook is not tied to one thread, so it must be gone before later tests start theirs.
  // Removing it before clearing g_observed keeps it from ever finding a null pointer.
  thread_set_exit_hook(nullptr);
  g_observed = nullptr;

  // A successful join clears impl, which returns the handle to its idle state.
  EXPECT_EQ(thread.impl, nullptr);
  EXPECT_FALSE(thread_is_running(thread));
  EXPECT_EQ(seen.os_name, "ob camera");
  EXPECT_NE(seen.body_id, get_tls().id);
  EXPECT_EQ(seen.body_step, 0);
  EXPECT_EQ(seen.hook_step, 1);
  EXPECT_EQ(seen.hook_id, seen.body_id);
  EXPECT_TRUE(seen.running_in_hook);

  std::vector<std::string> lines;
  for (const std::string& line : capture.lines()) {
    if (line.find("worker ob camera says hello") != std::string::npos) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 1u);
  // The prefix must carry the worker's id, not that of the thread reading the capture.
  EXPECT_EQ(line_thread(lines[0]), seen.body_id);
  EXPECT_TRUE(capture.asserts().empty());
}

TEST_F(ThreadTest, LongNamesAreCutForTheSystemOnly) {
  Observed seen;
  thread_t thread;
  thread_init(thread);
  ASSERT_TRUE(thread_start(thread, "ob transport pool 12"_str, &observed_body, &seen));
  EXPECT_TRUE(thread_join(thread, 0, TIMEUNIT_Infinite));
  // The name has 20 characters, and 15 of them fit beside the NUL. A long name must not make the
  // start fail.
  EXPECT_EQ(seen.os_name, "ob transport po");
}

TEST_F(ThreadTest, JoinWithoutAThreadReturnsAtOnce) {
  thread_t thread;
  thread_init(thread);
  EXPECT_FALSE(thread_is_running(thread));
  // With no thread behind the handle there is nothing to wait for, so the join succeeds under any
  // limit.
  EXPECT_TRUE(thread_join(thread, 100, TIMEUNIT_Milliseconds));
  EXPECT_TRUE(thread_join(thread, 0, TIMEUNIT_Infinite));
}

// A finished thread is joined whatever the duration.
TEST_F(ThreadTest, FinishedThreadJoinsWithAnyDuration) {
  struct Row {
    uint64_t count;
    uint8_t unit;
  };
  // UINT64_MAX days would overflow when converted to a smaller unit. The row checks that even such
  // a count joins normally.
  const Row rows[] = {
      {0, TIMEUNIT_Infinite}, {0, TIMEUNIT_Zero},         {0, TIMEUNIT_Milliseconds},
      {100, TIMEUNIT_Milliseconds}, {5, TIMEUNIT_Seconds}, {UINT64_MAX, TIMEUNIT_Days},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.count << " unit " << int(row.unit));
    std::atomic<int> runs{0};
    thread_t thread;
    thread_init(thread);
    ASSERT_TRUE(thread_start(thread, "ob image"_str, &empty_body, &runs));
    while (thread_is_running(thread)) std::this_thread::yield();
    // No longer running is not the same as joined: the handle keeps impl until this call.
    EXPECT_TRUE(thread_join(thread, row.count, row.unit));
    EXPECT_EQ(thread.impl, nullptr);
    EXPECT_EQ(runs.load(), 1);
  }
}

TEST_F(ThreadTest, RunningFromStartUntilTheBodyEnds) {
  Gate gate;
  thread_t thread;
  thread_init(thread);
  ASSERT_TRUE(thread_start(thread, "ob latch"_str, &gated_body, &gate));
  // The flag is set by the start and not by the body, so there is no gap in which a started thread
  // looks idle.
  EXPECT_TRUE(thread_is_running(thread));  // whether or not the body has begun

  // A limited join times out and leaves everything as it was.
  while (!gate.entered.load()) std::this_thread::yield();
  // The gate is still closed, so the limit must expire. The handle keeps its thread, which makes
  // the later join possible.
  EXPECT_FALSE(thread_join(thread, 100, TIMEUNIT_Milliseconds));
  EXPECT_NE(thread.impl, nullptr);
  EXPECT_TRUE(thread_is_running(thread));

  gate.open.store(true);
  EXPECT_TRUE(thread_join(thread, 0, TIMEUNIT_Infinite));
  EXPECT_TRUE(gate.done.load());
  EXPECT_FALSE(thread_is_running(thread));
}

// The zero unit and a count of 0 mean "join now", which waits for the end.
TEST_F(ThreadTest, ZeroDurationWaitsForTheThread) {
  const uint8_t units[] = {TIMEUNIT_Zero, TIMEUNIT_Milliseconds};
  for (uint8_t unit : units) {
    SCOPED_TRACE(int(unit));
    Gate gate;
    thread_t thread;
    thread_init(thread);
    ASSERT_TRUE(thread_start(thread, "ob backup"_str, &gated_body, &gate));
    // The join below blocks the test's thread, so someone else has to open the gate. This helper
    // is not attached to the context and therefore touches only the atomics.
    std::thread opener([&gate] {
      while (!gate.entered.load()) std::this_thread::yield();
      gate.open.store(true);
    });
    EXPECT_TRUE(thread_join(thread, 0, unit));
    // Done is stored after the gate opens, so a join that returned without waiting would fail
    // here.
    EXPECT_TRUE(gate.done.load());
    // Destroying a std::thread that is still joinable terminates the program.
    opener.join();
  }
}

TEST_F(ThreadTest, StartingARunningHandleIsRefused) {
  ob_test::LogCapture capture;
  Gate gate;
  std::atomic<int> runs{0};
  thread_t thread;
  thread_init(thread);
  ASSERT_TRUE(thread_start(thread, "ob script"_str, &gated_body, &gate));
  // The second start must leave the first thread alone. Its different body and counter would show
  // if it had run after all.
  EXPECT_FALSE(thread_start(thread, "ob script"_str, &empty_body, &runs));
  EXPECT_TRUE(capture.has_assert("thread_is_running(obj) == false"));
  gate.open.store(true);
  EXPECT_TRUE(thread_join(thread, 0, TIMEUNIT_Infinite));
  EXPECT_EQ(runs.load(), 0);
}

TEST_F(ThreadTest, FinishedButUnjoinedThreadCanBeFreed) {
  std::atomic<int> runs{0};
  thread_t thread;
  thread_init(thread);
  ASSERT_TRUE(thread_start(thread, "ob notice"_str, &empty_body, &runs));
  while (thread_is_running(thread)) std::this_thread::yield();
  // Releases what a join would have released. It comes after the wait because freeing a running
  // thread is refused.
  thread_free(thread);
  EXPECT_EQ(thread.impl, nullptr);
  EXPECT_EQ(runs.load(), 1);
}

TEST_F(ThreadTest, FreeingARunningThreadIsRefused) {
  ob_test::LogCapture capture;
  Gate gate;
  thread_t thread;
  thread_init(thread);
  ASSERT_TRUE(thread_start(thread, "ob updater"_str, &gated_body, &gate));
  thread_free(thread);
  EXPECT_TRUE(capture.has_assert("thread_is_running(obj) == false"));
  // Dropping impl here would leave no way to join the worker, which still uses the gate on this
  // stack.
  EXPECT_NE(thread.impl, nullptr);  // still owned by the handle
  gate.open.store(true);
  EXPECT_TRUE(thread_join(thread, 0, TIMEUNIT_Infinite));
}

// With a default stack too large to map, the system cannot make a thread.
TEST_F(ThreadTest, FailedStartLeavesTheHandleIdleAndLeaksNothing) {
  // The default attributes apply to the whole process, so they are saved here and put back right
  // after the attempt.
  pthread_attr_t saved;
  ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
  pthread_attr_t huge;
  pthread_attr_init(&huge);
  // 1 << 46 bytes is 64 TiB. The cast matters because shifting a plain int that far is undefined.
  ASSERT_EQ(pthread_attr_setstacksize(&huge, size_t(1) << 46), 0);
  ASSERT_EQ(pthread_setattr_default_np(&huge), 0);

  ob_test::LogCapture capture;
  std::atomic<int> runs{0};
  thread_t thread;
  thread_init(thread);
  // The result is kept and checked later, so no failed check can leave the test before the
  // defaults are restored.
  const bool started = thread_start(thread, "ob image"_str, &empty_body, &runs);
  pthread_setattr_default_np(&saved);
  pthread_attr_destroy(&huge);
  pthread_attr_destroy(&saved);

  EXPECT_FALSE(started);
  EXPECT_FALSE(thread_is_running(thread));
  EXPECT_EQ(thread.impl, nullptr);
  EXPECT_EQ(capture.count_containing("failed to start thread ob image: "), 1u);
  // A failed start leaves the handle idle, so the join returns at once despite having no limit.
  EXPECT_TRUE(thread_join(thread, 0, TIMEUNIT_Infinite));
  EXPECT_EQ(runs.load(), 0);
}

// Several workers allocating and logging at once; the fixture checks for leaks.
void busy_body(void* userctx) {
  std::atomic<int>& total = *static_cast<std::atomic<int>*>(userctx);
  for (int i = 0; i < 200; ++i) {
    // A new String in each pass makes every worker allocate and release repeatedly while the
    // others do the same.
    String text;
    string_printf(text, "item %d of thread %u", i, get_tls().id);
    log_printf(LOGLEVEL_Debug, LOGCATEGORY_General, "%s", text.c_str());
    total.fetch_add(1);
  }
}

TEST_F(ThreadTest, ManyWorkersStartAndJoinCleanly) {
  constexpr int kThreads = 8;
  std::atomic<int> total{0};
  thread_t threads[kThreads];
  for (thread_t& thread : threads) {
    thread_init(thread);
    ASSERT_TRUE(thread_start(thread, "ob transport"_str, &busy_body, &total));
  }
  // Joining begins only after all workers were started, so they can overlap.
  for (thread_t& thread : threads) EXPECT_TRUE(thread_join(thread, 0, TIMEUNIT_Infinite));
  // Eight workers with 200 passes each give 1600; a smaller total would mean that a join returned
  // early.
  EXPECT_EQ(total.load(), kThreads * 200);
}

}  // namespace

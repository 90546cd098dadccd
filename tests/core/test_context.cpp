// Core context: attach and detach, thread records (explicit and implicit),
// thread ids, the first attach's set-up and the last detach's report.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

namespace {

// Drives the context's attach count and the per-thread records through nesting, threads that never
// attach, and a last detach made by another thread. The plain Context cases attach and detach for
// themselves, because the first attach and the last detach are what they check, while the
// fixture's cases run inside a period that is already open. Most finish with
// detach_and_count_leaks, which makes the closing detach and returns the number of leaks. The
// count belongs to the whole process, so a case must bring it back to zero for the next one.
class ContextTest : public ob_test::ContextFixture {};

// Runs fn on a new thread and waits for it.
template <class Fn>
void on_thread(Fn&& fn) {
  // Joins before returning, so fn may capture locals by reference, and threads run one after
  // another create their records in a known order.
  std::thread(std::forward<Fn>(fn)).join();
}

TEST(Context, NestedAttachOnlyCounts) {
  context_attach();
  tls_t* outer = &get_tls();
  context_attach();
  EXPECT_EQ(&get_tls(), outer);
  EXPECT_EQ(get_context().ref_count.load(), 2);
  context_detach();
  EXPECT_TRUE(context_is_attached());
  EXPECT_EQ(&get_tls(), outer);
  // Nesting shows up in the context's count, not in the record's own reference count, which is
  // still 1.
  EXPECT_EQ(memory_refcount(outer), 1u);
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
  EXPECT_FALSE(context_is_attached());
}

TEST(Context, ThreadIdsFollowRecordCreationAndRestartAfterFullDetach) {
  // The second round expects the same ids 0, 1 and 2, which holds only if the last detach restarts
  // the numbering.
  for (int period = 0; period < 2; ++period) {
    SCOPED_TRACE(period);
    context_attach();
    EXPECT_EQ(get_tls().id, 0u);
    // No thread here gets id 99, so a value that was not written fails the checks.
    uint32_t attached_id = 99, implicit_id = 99;
    on_thread([&] {
      context_attach();
      attached_id = get_tls().id;
      context_detach();
    });
    on_thread([&] { implicit_id = get_tls().id; });  // never attaches
    EXPECT_EQ(attached_id, 1u);
    // Id 1 is not handed out again within the period, although its thread has already detached and
    // ended.
    EXPECT_EQ(implicit_id, 2u);
    EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
  }
}

TEST(Context, RecordsAreQuietTaggedBlocks) {
  context_attach();
  const memory_header_t* ref = memory_header(&get_tls());
  EXPECT_EQ(ref->tag, memory_tag("tls"));
  // Masks with the flag itself, so other flags may be set as well.
  EXPECT_EQ(ref->flags & MEMORYFLAG_Quiet, MEMORYFLAG_Quiet);
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
}

TEST(Context, ImplicitRecordsAreFreedOnceByTheLastDetach) {
  ob_test::LogCapture capture;
  context_attach();
  const uint32_t live_before = memory_stats().live_blocks;
  std::vector<tls_t*> records(3);
  std::vector<std::thread> threads;
  // The index is captured by value because the loop moves on while the thread starts. Each thread
  // writes only its own slot, so the vector needs no lock.
  for (int i = 0; i < 3; ++i) threads.emplace_back([&records, i] { records[i] = &get_tls(); });
  for (std::thread& t : threads) t.join();
  // The records outlive their threads (and one more block holds the list).
  EXPECT_GT(memory_stats().live_blocks, live_before + 2);
  for (tls_t* record : records) EXPECT_EQ(memory_refcount(record), 1u);
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
  EXPECT_EQ(capture.count_containing("double free"), 0u);
  EXPECT_EQ(capture.count_containing("memory leak"), 0u);
  EXPECT_TRUE(capture.asserts().empty());
}

TEST(Context, ThreadWithImplicitRecordThatAttachesKeepsOneRecord) {
  ob_test::LogCapture capture;
  context_attach();
  on_thread([] {
    tls_t* implicit = &get_tls();
    context_attach();  // counts only: the implicit record is the thread's record
    EXPECT_EQ(&get_tls(), implicit);
    context_detach();
    EXPECT_EQ(&get_tls(), implicit);
    EXPECT_EQ(memory_refcount(implicit), 1u);
    // Detaching once more than attached is refused; the counts stay.
    context_detach();
    EXPECT_EQ(&get_tls(), implicit);
  });
  // One attach and two detaches on the thread: the second finds nothing left to undo and fails
  // this check.
  EXPECT_EQ(capture.assert_expressions(), std::vector<std::string>{"attached > 0"});
  // Main's attach gives 1, the thread's raises it to 2 and its first detach returns it to 1. The
  // refused detach must not take it to 0, which would end main's period.
  EXPECT_EQ(get_context().ref_count.load(), 1);
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
  EXPECT_EQ(capture.count_containing("double free"), 0u);
}

TEST(Context, LastDetachByAThreadWithAnImplicitRecord) {
  // A thread that got an implicit record and then attached makes the process's
  // last detach: every service stops and its record is freed once.
  ob_test::LogCapture capture;
  context_attach();
  // These fix the order: the worker attaches before main detaches, and main is out before the
  // worker makes the last detach.
  std::promise<void> attached, main_detached;
  std::future<void> main_gone = main_detached.get_future();
  int leaks = -2;
  std::thread worker([&] {
    tls_t* implicit = &get_tls();
    context_attach();
    attached.set_value();
    main_gone.wait();
    // Main's detach only lowered the count from 2 to 1, so the context is still up and the
    // worker's record is the same one.
    EXPECT_EQ(&get_tls(), implicit);
    leaks = ob_test::detach_and_count_leaks();
  });
  attached.get_future().wait();
  context_detach();
  main_detached.set_value();
  worker.join();
  EXPECT_EQ(leaks, 0);
  EXPECT_FALSE(context_is_attached());
  // The usage report belongs to the last detach, so main's earlier one must not have logged it
  // too.
  EXPECT_EQ(capture.count_containing("memory usage: "), 1u);
  EXPECT_EQ(capture.count_containing("double free"), 0u);
  EXPECT_TRUE(capture.asserts().empty());
}

TEST(Context, ThreadThatOutlivesAnAttachPeriodGetsAFreshRecord) {
  // A thread keeps its implicit record across the process's last detach; the
  // record is freed there and the next period gives the thread a new one.
  std::mutex m;
  std::condition_variable cv;
  // Odd values give the turn to the worker, even ones give it back to main: main goes from 0 to 1
  // and the worker from 1 to 2, then main from 2 to 3 and the worker from 3 to 4.
  int step = 0;
  uint32_t ids[2] = {99, 99};
  std::thread worker([&] {
    for (int i = 0; i < 2; ++i) {
      {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return step == 2 * i + 1; });
      }
      ids[i] = get_tls().id;
      log_printf(LOGLEVEL_Info, LOGCATEGORY_Test, "worker line %d", i);
      // The turn goes back only after get_tls and the log line, because main's detach frees the
      // worker's record as soon as its wait ends.
      std::lock_guard<std::mutex> lock(m);
      step += 1;
      cv.notify_all();
    }
  });
  for (int i = 0; i < 2; ++i) {
    context_attach();
    on_thread([] { context_attach(); context_detach(); });  // takes id 1
    {
      std::unique_lock<std::mutex> lock(m);
      step += 1;
      cv.notify_all();
      cv.wait(lock, [&] { return step == 2 * i + 2; });
    }
    EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
  }
  worker.join();
  // In each period main has id 0 and the short-lived thread id 1, so a newly made record for the
  // worker gets 2 both times.
  EXPECT_EQ(ids[0], 2u);
  EXPECT_EQ(ids[1], 2u);
}

TEST(Context, DetachWithoutAttachDoesNothing) {
  ob_test::LogCapture capture;
  context_detach();
  EXPECT_FALSE(context_is_attached());
  // With nobody attached in the process, a stray detach is silent. The assertion further down
  // needs an open period and a thread that has no attach of its own.
  EXPECT_TRUE(capture.asserts().empty());
  context_attach();
  on_thread([] { context_detach(); });  // a thread that never attached
  EXPECT_EQ(capture.assert_expressions(), std::vector<std::string>{"tlsctx.ref_count > 0"});
  // The refused detach must leave main's attach in place.
  EXPECT_TRUE(context_is_attached());
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
}

TEST(Context, FirstAttachRemovesTheTimeZoneOverride) {
  setenv("TZ", "Asia/Tokyo", 1);
  context_attach();
  EXPECT_EQ(getenv("TZ"), nullptr);
  context_detach();
  setenv("TZ", "UTC", 1);
  context_attach();  // every first attach does it again
  EXPECT_EQ(getenv("TZ"), nullptr);
  // The count goes to 2 here, back to 1 at the detach and to 2 again at the next attach. It does
  // not reach 0, so the override set in between survives.
  context_attach();
  setenv("TZ", "UTC", 1);
  context_detach();
  context_attach();  // a nested attach does not
  EXPECT_NE(getenv("TZ"), nullptr);
  context_detach();
  // The nested attach left the override in place, so the test removes it itself.
  unsetenv("TZ");
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
}

TEST(Context, GetContextAssertsWhenDetached) {
  ob_test::LogCapture capture;
  get_context();
  EXPECT_EQ(capture.assert_expressions(), std::vector<std::string>{"ctx.ref_count > 0"});
  // A detached thread still gets a usable record, not null, and is told so.
  tls_t& tls = get_tls();
  (void)tls.id;
  // get_tls adds a second copy of the same assertion to the one from get_context.
  EXPECT_EQ(capture.assert_expressions(), std::vector<std::string>(2, "ctx.ref_count > 0"));
}

TEST_F(ContextTest, NamesStartEmpty) {
  const string_t* names[] = {&string_empty(),        &context_display_name(), &context_compact_name(),
                             &context_file_prefix(), &context_app_version(),  &folder_string(context_app_folder()),
                             &path_string(context_log_path())};
  // EXPECT_STREQ tells a null pointer from "", so this also requires string_cstr to return a real,
  // empty text for an unset name.
  for (const string_t* name : names) EXPECT_STREQ(string_cstr(*name), "");
}

TEST(ContextNameFilter, DropsAllButAsciiLettersDigitsAndUnderscore) {
  const std::string kept = "azAZ09_";
  for (char c : kept) EXPECT_FALSE(context_name_filter(uint8_t(c))) << c;
  // Several of these sit right beside a kept range: '/' before '0', '@' before 'A', '[' after 'Z',
  // '`' before 'a' and '{' after 'z'. The last two lie outside ASCII.
  const uint32_t dropped[] = {' ', '-', '.', '/', '@', '[', '`', '{', 0xE9, 0x4E2D};
  for (uint32_t c : dropped) EXPECT_TRUE(context_name_filter(c)) << c;
}

TEST_F(ContextTest, StatisticsAddUpAcrossThreads) {
  corestats_t& stats = get_context().stats;
  // Taken as a base, since the counter need not be zero when the test body starts.
  const uint64_t before = corestats_get(stats, CORESTAT_Messages);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&stats] {
      for (int i = 0; i < 1000; ++i) corestats_add(stats, CORESTAT_Messages, 3);
    });
  }
  for (std::thread& t : threads) t.join();
  // 8 threads times 1000 calls times 3 is 24000; an update lost between threads would leave the
  // sum short.
  EXPECT_EQ(corestats_get(stats, CORESTAT_Messages), before + 24000);
}

TEST(Context, FirstAttachResetsTheStatistics) {
  context_attach();
  corestats_add(get_context().stats, CORESTAT_MessageBytes, 500);
  context_detach();
  context_attach();
  // The 500 added in the first period must not carry over into the second.
  EXPECT_EQ(corestats_get(get_context().stats, CORESTAT_MessageBytes), 0u);
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
}

TEST(Context, LeakReportIsLoggedBeforeTheLogCloses) {
  ob_test::LogCapture capture;
  context_attach();
  void* leaked = memory_alloc(3, 0, memory_tag("zzz"), 0);
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 1);
  EXPECT_EQ(capture.count_containing("memory leak: tag=zzz seq="), 1u);
  EXPECT_EQ(capture.count("1 unfreed memory allocations"), 1u);
  // The last detach reports the block but does not free it, so the test does so through the
  // block's header.
  memory_aligned_free(memory_header(leaked));
}

}  // namespace

// Core memory blocks: layout and guards, sharing, fault reports, accounting and
// the leak report of the last detach.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ob/core/core_sanitizer.h"
#include "ob/core/core_context.h"
#include "ob/core/core_memory.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"
#include "ob_test/temp_home.h"

// Under a sanitizer, reading a freed block is an error of its own, and the
// out-of-memory case (an impossible size) must fail with null instead of stopping.
#if OB_ADDRESS_SANITIZER
#define OB_TEST_SANITIZED 1
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#elif OB_THREAD_SANITIZER
#define OB_TEST_SANITIZED 1
extern "C" const char* __tsan_default_options() { return "allocator_may_return_null=1"; }
#else
#define OB_TEST_SANITIZED 0
#endif

namespace {

constexpr uint32_t TAG = memory_tag("tst");

std::string fmt(const char* format, const char* tag, uint32_t seq, uint64_t size, const void* ptr) {
  char text[256];
  std::snprintf(text, sizeof text, format, tag, seq, static_cast<unsigned long long>(size), ptr);
  return text;
}

uint32_t trailing_guard(const void* data, uint64_t num_bytes) {
  uint32_t value;
  std::memcpy(&value, static_cast<const char*>(data) + (num_bytes + 3) / 4 * 4, sizeof value);
  return value;
}

class MemoryTest : public ob_test::ContextFixture {};

TEST(MemoryTag, PacksThreeCharactersInMemoryOrder) {
  constexpr uint32_t tag = memory_tag("a[]");
  static_assert(tag == (uint32_t('a') | uint32_t('[') << 8 | uint32_t(']') << 16));
  static_assert(OB_MEMTAG('s', 't', 'r') == memory_tag("str"));
  EXPECT_STREQ(memory_tag_text(tag).text, "a[]");
  // In memory the tag's bytes read as the NUL-terminated text.
  EXPECT_EQ(std::memcmp(&tag, "a[]", 4), 0);
}

TEST_F(MemoryTest, BlockLayoutAndGuards) {
  struct Case {
    uint64_t size;
    uint64_t alignment;
  };
  const Case cases[] = {{1, 0}, {1, 1}, {3, 4}, {4, 8}, {5, 16}, {64, 32}, {100, 64}, {1000, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " alignment " << c.alignment);
    const uint32_t seq = memory_stats().sequence;
    void* p = memory_alloc(c.size, c.alignment, TAG, 0);
    ASSERT_NE(p, nullptr);
    const uint64_t a = c.alignment < 8 ? 8 : c.alignment;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % a, 0u);
    const memory_header_t* ref = memory_header(p);
    EXPECT_EQ(reinterpret_cast<const char*>(ref) + HEADER_SIZE, p);
    EXPECT_EQ(ref->magic_marker, MAGIC_MARKER);
    EXPECT_EQ(ref->freed_marker, 0u);
    EXPECT_EQ(ref->tag, TAG);
    EXPECT_EQ(ref->seq, seq);
    EXPECT_EQ(ref->num_bytes, c.size);
    EXPECT_EQ(trailing_guard(p, c.size), MAGIC_MARKER);
    EXPECT_EQ(memory_refcount(p), 1u);
    EXPECT_EQ(memory_size(p), c.size);
    std::memset(p, 0xEE, c.size);  // the whole requested size is usable
    memory_release(p);
  }
  EXPECT_EQ(memory_refcount(nullptr), 0u);
  EXPECT_EQ(memory_size(nullptr), 0u);
  memory_release(nullptr);
  memory_retain(nullptr);
}

TEST_F(MemoryTest, OneByteBlockHasItsGuardAtFourBytes) {
  // 64 + 1 rounds to 68, + 4 for the guard = 72 bytes in all.
  char* p = static_cast<char*>(memory_alloc(1, 0, TAG, 0));
  ASSERT_NE(p, nullptr);
  uint32_t guard;
  std::memcpy(&guard, p + 4, 4);
  EXPECT_EQ(guard, MAGIC_MARKER);
  memory_release(p);
}

TEST_F(MemoryTest, ZeroFlagClearsTheData) {
  // Dirty a block of the same size first so that reuse would show.
  void* dirty = memory_alloc(200, 8, TAG, 0);
  std::memset(dirty, 0xAB, 200);
  memory_release(dirty);
  auto* p = static_cast<unsigned char*>(memory_alloc(200, 8, TAG, MEMORYFLAG_Zero));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(p[i], 0) << i;
  EXPECT_EQ(memory_header(p)->magic_marker, MAGIC_MARKER);
  EXPECT_EQ(trailing_guard(p, 200), MAGIC_MARKER);
  memory_release(p);
}

struct AtFreeLog {
  int calls = 0;
  void* data = nullptr;
};

void record_atfree(void* data, void* context) {
  auto* log = static_cast<AtFreeLog*>(context);
  log->calls += 1;
  log->data = data;
}

void other_atfree(void*, void*) {}

TEST_F(MemoryTest, SharedBlockIsFreedByTheLastHolderWithItsAtFreeCall) {
  AtFreeLog log;
  void* p = memory_alloc(16, 0, TAG, 0);
  memory_set_atfree(p, record_atfree, &log);
  memory_retain(p);
  EXPECT_EQ(memory_refcount(p), 2u);
  const uint32_t live = memory_stats().live_blocks;
  memory_release(p);
  EXPECT_EQ(log.calls, 0);
  EXPECT_EQ(memory_refcount(p), 1u);
  EXPECT_EQ(memory_stats().live_blocks, live);
  memory_release(p);
  EXPECT_EQ(log.calls, 1);
  EXPECT_EQ(log.data, p);
  EXPECT_EQ(memory_stats().live_blocks, live - 1);
}

TEST_F(MemoryTest, SharingAcrossThreadsCountsExactly) {
  void* p = memory_alloc(32, 0, TAG, 0);
  AtFreeLog log;
  memory_set_atfree(p, record_atfree, &log);
  constexpr int kThreads = 8, kRounds = 10000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([p] {
      for (int i = 0; i < kRounds; ++i) {
        memory_retain(p);
        memory_release(p);
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(memory_refcount(p), 1u);
  memory_release(p);
  EXPECT_EQ(log.calls, 1);
}

TEST_F(MemoryTest, SecondAtFreeAssertsAndNullClears) {
  ob_test::LogCapture capture;
  AtFreeLog log;
  void* p = memory_alloc(8, 0, TAG, 0);
  memory_set_atfree(p, record_atfree, &log);
  memory_set_atfree(p, other_atfree, nullptr);
  EXPECT_TRUE(capture.has_assert("ref->atfree_function == nullptr || function == nullptr"));
  EXPECT_EQ(memory_header(p)->atfree_function, &record_atfree);  // the first one stays
  memory_set_atfree(p, nullptr, nullptr);
  memory_set_atfree(p, other_atfree, nullptr);  // allowed after clearing
  memory_set_atfree(p, nullptr, nullptr);
  memory_release(p);
  EXPECT_EQ(log.calls, 0);
  EXPECT_EQ(capture.assert_expressions().size(), 1u);
  memory_set_atfree(nullptr, other_atfree, nullptr);
  EXPECT_TRUE(capture.has_assert("ptr != nullptr"));
}

struct Tracked {
  static inline int destroyed = 0;
  int a;
  double b;
  ~Tracked() { destroyed += 1; }
};

struct WithConstructor {
  int value = 42;
};

TEST_F(MemoryTest, MemoryNewConstructsAndReleaseDestroys) {
  Tracked::destroyed = 0;
  Tracked* t = memory_new<Tracked>(memory_tag("trk"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->a, 0);
  EXPECT_EQ(t->b, 0.0);
  EXPECT_EQ(memory_header(t)->tag, memory_tag("trk"));
  memory_release(t);
  EXPECT_EQ(Tracked::destroyed, 1);

  WithConstructor* w = memory_new<WithConstructor>(TAG, MEMORYFLAG_Quiet);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->value, 42);
  EXPECT_EQ(memory_header(w)->flags & 0xFF, MEMORYFLAG_Quiet);
  memory_release(w);
}

TEST_F(MemoryTest, OverrunOfTheTrailingGuardIsReportedAndTheBlockFreed) {
  ob_test::LogCapture capture;
  char* p = static_cast<char*>(memory_alloc(8, 0, TAG, 0));
  const uint32_t seq = memory_header(p)->seq;
  const uint32_t live = memory_stats().live_blocks;
  p[8] = 'x';  // one byte past the end
  memory_release(p);
  EXPECT_EQ(capture.messages(),
            std::vector<std::string>{fmt("memory trampling detected post: tag=%s seq=%u size=%llu, ptr=%p", "tst", seq, 8, p)});
  EXPECT_EQ(memory_stats().live_blocks, live - 1);
}

TEST_F(MemoryTest, OverwrittenLeadingGuardIsCaughtByEveryOperation) {
  ob_test::LogCapture capture;
  AtFreeLog log;
  char* p = static_cast<char*>(memory_alloc(12, 0, TAG, 0));
  memory_set_atfree(p, record_atfree, &log);
  const uint32_t seq = memory_header(p)->seq;
  const uint32_t live = memory_stats().live_blocks;
  std::memset(p - 4, 0, 4);  // the four bytes before the data

  memory_refcount(p);
  memory_size(p);
  memory_retain(p);  // count 2
  memory_release(p);  // count 1
  EXPECT_EQ(capture.assert_expressions(), std::vector<std::string>(4, "ref->magic_marker == MAGIC_MARKER"));
  capture.clear();

  memory_release(p);
  EXPECT_EQ(capture.assert_expressions(), std::vector<std::string>{"ref->magic_marker == MAGIC_MARKER"});
  const std::vector<std::string> expected = {
      fmt("double free detected: tag=%s seq=%u size=%llu, ptr=%p", "tst", seq, 12, p),
      fmt("memory trampling detected pre: tag=%s seq=%u size=%llu, ptr=%p", "tst", seq, 12, p)};
  std::vector<std::string> messages = capture.messages();
  // Each assertion is also logged as a line of its own.
  std::erase_if(messages, [](const std::string& m) { return m.find(": ASSERT: ") != std::string::npos; });
  EXPECT_EQ(messages, expected);
  // Not a freed block, only a damaged one: it is freed normally.
  EXPECT_EQ(log.calls, 1);
  EXPECT_EQ(memory_stats().live_blocks, live - 1);
}

// A damaged block is freed, never handed out again with its damage: the next
// blocks of its size (on a new thread, whose bins start empty) are sound.
TEST_F(MemoryTest, DamagedBlockIsNotHandedOutAgain) {
  std::thread([] {
    for (const int damage : {-4, 12}) {  // the leading guard, the trailing one
      SCOPED_TRACE(damage);
      ob_test::LogCapture capture;
      char* p = static_cast<char*>(memory_alloc(12, 0, TAG, 0));
      std::memset(p + damage, 0, 4);
      memory_release(p);
      ASSERT_FALSE(capture.messages().empty());
      if (damage < 0) {
        EXPECT_TRUE(capture.has_assert("ref->magic_marker == MAGIC_MARKER"));
      }
      capture.clear();
      for (int i = 0; i < 4; ++i) {
        char* q = static_cast<char*>(memory_alloc(12, 0, TAG, 0));
        EXPECT_EQ(memory_header(q)->magic_marker, MAGIC_MARKER);
        EXPECT_EQ(trailing_guard(q, 12), MAGIC_MARKER);
        std::memset(q, 0x5A, 12);
        memory_release(q);
      }
      EXPECT_EQ(capture.messages(), std::vector<std::string>{});
    }
  }).join();
}

TEST_F(MemoryTest, ReleaseAtCountZeroIsADoubleFreeAndTouchesNothing) {
  ob_test::LogCapture capture;
  AtFreeLog log;
  void* p = memory_alloc(20, 0, TAG, 0);
  memory_set_atfree(p, record_atfree, &log);
  const uint32_t seq = memory_header(p)->seq;
  const uint32_t live = memory_stats().live_blocks;
  memory_header(p)->ref_count.store(0);  // as left by a release elsewhere
  memory_release(p);
  EXPECT_EQ(capture.messages(),
            std::vector<std::string>{fmt("double free detected: tag=%s seq=%u size=%llu, ptr=%p", "tst", seq, 20, p)});
  EXPECT_EQ(log.calls, 0);
  EXPECT_EQ(memory_stats().live_blocks, live);
  EXPECT_EQ(memory_refcount(p), 0u);

  // Retaining a block at count 0 cannot revive it.
  memory_retain(p);
  EXPECT_TRUE(capture.has_assert("ref_count != 0"));
  EXPECT_EQ(memory_refcount(p), 0u);

  memory_header(p)->ref_count.store(1);
  memory_release(p);
  EXPECT_EQ(log.calls, 1);
}

#if !OB_TEST_SANITIZED
// Reads the freed block's header on purpose; the sanitizers forbid that.
TEST_F(MemoryTest, SecondReleaseOfAFreedBlockIsReported) {
  ob_test::LogCapture capture;
  AtFreeLog log;
  void* p = memory_alloc(100, 0, TAG, 0);
  memory_set_atfree(p, record_atfree, &log);
  const uint32_t seq = memory_header(p)->seq;
  memory_release(p);
  const uint32_t live = memory_stats().live_blocks;
  memory_release(p);
  const std::string expected = fmt("double free detected: tag=%s seq=%u size=%llu, ptr=%p", "tst", seq, 100, p);
  EXPECT_EQ(capture.count(expected), 1u);
  EXPECT_EQ(log.calls, 1);
  EXPECT_EQ(memory_stats().live_blocks, live);
}
#endif

// A released small block may be handed out again for the next request of a
// similar size, whatever alignment it was made with: it must hold the whole
// of that request, guard included.
TEST_F(MemoryTest, ReusedBlocksHoldEveryRequestTheyServe) {
  auto guard_end = [](uint64_t n) { return (HEADER_SIZE + n + 3) / 4 * 4 + 4; };
  // A new thread, so that every block it is handed was made for this test.
  std::thread([&] {
    for (uint64_t first = 1; first <= 600; first += 5) {
      for (uint64_t alignment : {0, 4, 8, 16, 32, 64}) {
        memory_release(memory_alloc(first, alignment, TAG, 0));
        for (uint64_t second : {first, first + 1, first + 4, first + 8, first + 12, first + 15}) {
          void* p = memory_alloc(second, 0, TAG, 0);
          ASSERT_NE(p, nullptr);
          EXPECT_GE(malloc_usable_size(memory_header(p)), guard_end(second))
              << "first " << first << " aligned " << alignment << ", then " << second;
          memory_release(p);
        }
      }
    }
  }).join();
}

TEST_F(MemoryTest, QuietBlocksAreNeverShared) {
  ob_test::LogCapture capture;
  void* p = memory_alloc(8, 0, TAG, MEMORYFLAG_Quiet);
  memory_retain(p);
  EXPECT_TRUE(capture.has_assert("(ref->flags & BUFFERFLAG_DoNotShare) == 0"));
  memory_release(p);
  memory_release(p);
}

TEST_F(MemoryTest, FailedAllocationReportsAndReturnsNull) {
  ob_test::LogCapture capture;
  const uint64_t huge = 1ull << 60;
  EXPECT_EQ(memory_alloc(huge, 8, memory_tag("big"), 0), nullptr);
  EXPECT_TRUE(capture.has("FATAL ERROR failed to allocate 1152921504606846976 bytes (tag big)"));
  EXPECT_TRUE(capture.has_assert("ptr != nullptr"));
  capture.clear();
  // Quiet: only the allocator's assertion.
  EXPECT_EQ(memory_alloc(huge, 8, memory_tag("big"), MEMORYFLAG_Quiet), nullptr);
  EXPECT_EQ(capture.count_containing("FATAL ERROR"), 0u);
  EXPECT_TRUE(capture.has_assert("ptr != nullptr"));
  // A size whose layout would overflow fails the same way.
  EXPECT_EQ(memory_alloc(UINT64_MAX - 8, 8, memory_tag("big"), 0), nullptr);
  EXPECT_EQ(capture.count("FATAL ERROR failed to allocate 18446744073709551607 bytes (tag big)"), 1u);
}

TEST_F(MemoryTest, BadArgumentsAssert) {
  ob_test::LogCapture capture;
  void* p = memory_alloc(0, 0, TAG, 0);
  EXPECT_TRUE(capture.has_assert("num_bytes > 0"));
  memory_release(p);
  EXPECT_EQ(memory_alloc(8, 128, TAG, 0), nullptr);
  EXPECT_TRUE(capture.has_assert("alignment <= HEADER_SIZE"));
  p = memory_alloc(8, 0, 0x7F000000u | TAG, 0);
  EXPECT_TRUE(capture.has_assert("(tag & 0xFF000000) == 0"));
  EXPECT_EQ(memory_header(p)->tag, TAG);
  memory_release(p);
}

TEST_F(MemoryTest, AccountingFollowsAllocationsAndReleases) {
  corestats_t& stats = get_context().stats;
  const memorystats_t before = memory_stats();
  const uint64_t allocs = corestats_get(stats, CORESTAT_Allocations);
  const uint64_t bytes = corestats_get(stats, CORESTAT_BytesAllocated);
  void* a = memory_alloc(100, 0, TAG, 0);
  void* b = memory_alloc(1000, 0, TAG, 0);
  memorystats_t now = memory_stats();
  EXPECT_EQ(now.sequence, before.sequence + 2);
  EXPECT_EQ(now.live_blocks, before.live_blocks + 2);
  EXPECT_EQ(now.live_bytes, before.live_bytes + 1100);
  EXPECT_GE(now.peak_bytes, now.live_bytes);
  EXPECT_EQ(corestats_get(stats, CORESTAT_LiveBlocks), now.live_blocks);
  EXPECT_EQ(corestats_get(stats, CORESTAT_LiveBytes), now.live_bytes);
  EXPECT_EQ(corestats_get(stats, CORESTAT_Allocations), allocs + 2);
  EXPECT_EQ(corestats_get(stats, CORESTAT_BytesAllocated), bytes + 1100);
  memory_release(a);
  memory_release(b);
  now = memory_stats();
  EXPECT_EQ(now.live_blocks, before.live_blocks);
  EXPECT_EQ(now.live_bytes, before.live_bytes);
  EXPECT_GE(now.peak_bytes + now.peak_bound_bytes, before.live_bytes + 1100);
  EXPECT_EQ(corestats_get(stats, CORESTAT_LiveBlocks), before.live_blocks);
  EXPECT_EQ(corestats_get(stats, CORESTAT_Allocations), allocs + 2);  // totals stay
}

TEST_F(MemoryTest, BlocksReleasedOnOtherThreadsLeaveTheCountsExact) {
  const memorystats_t before = memory_stats();
  constexpr int kThreads = 8, kBlocks = 2000;
  std::vector<std::vector<void*>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&made, t] {
      for (int i = 0; i < kBlocks; ++i) made[t].push_back(memory_alloc(16 + i % 50, 0, TAG, 0));
    });
  }
  for (std::thread& t : threads) t.join();
  threads.clear();
  EXPECT_EQ(memory_stats().live_blocks, before.live_blocks + kThreads * kBlocks);
  // Each thread releases the blocks that another one made.
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&made, t] {
      for (void* p : made[(t + 1) % kThreads]) memory_release(p);
    });
  }
  for (std::thread& t : threads) t.join();
  const memorystats_t after = memory_stats();
  EXPECT_EQ(after.live_blocks, before.live_blocks);
  EXPECT_EQ(after.live_bytes, before.live_bytes);
  EXPECT_EQ(after.sequence, before.sequence + kThreads * kBlocks);
}

// A thread that owns its shard allocates and releases small blocks (its
// cached path) while another thread releases blocks of that shard, lists
// every live block and reads the counts: each visit keeps the owner out,
// the visits soon make it give the shard up, and the counts stay exact.
TEST_F(MemoryTest, OwnerKeepsItsCountsWhileOthersVisitItsShard) {
  constexpr int kShared = 300, kMinRounds = 20000;
  ob_test::TempHome home;
  const std::string path = home.tmp() + "/dump.txt";
  const memorystats_t before = memory_stats();
  std::vector<void*> shared;
  std::atomic<bool> ready{false}, visited{false};
  std::atomic<uint64_t> owner_allocs{0};
  std::thread owner([&] {
    for (int i = 0; i < kShared; ++i) shared.push_back(memory_alloc(48, 0, TAG, 0));
    ready.store(true);
    uint64_t allocs = kShared;
    for (int round = 0; round < kMinRounds || !visited.load(); ++round) {
      void* p = memory_alloc(8 + round % 200, 0, TAG, 0);
      static_cast<char*>(p)[0] = 1;
      memory_release(p);
      ++allocs;
    }
    owner_allocs.store(allocs);
  });
  std::thread visitor([&] {
    while (!ready.load()) std::this_thread::yield();
    for (int i = 0; i < kShared; ++i) {
      memory_release(shared[i]);
      if (i % 100 == 0) memory_dump(path.c_str());
      const memorystats_t now = memory_stats();
      EXPECT_LE(now.live_blocks, before.live_blocks + kShared + 2);
    }
    visited.store(true);
  });
  owner.join();
  visitor.join();
  const memorystats_t after = memory_stats();
  EXPECT_EQ(after.live_blocks, before.live_blocks);
  EXPECT_EQ(after.live_bytes, before.live_bytes);
  EXPECT_EQ(after.sequence, before.sequence + owner_allocs.load());
}

// The peak is the most blocks (and bytes) live at one moment in the whole
// process, true to the bound that the counts give. Four threads live at the
// same time, each with its own shard, take turns to hold 3000 blocks; then
// three new threads hold 1500 each at once. Every shard reached a peak of its
// own, and those add up to far more than the 4500 blocks that were ever live
// together; the bound is far smaller than either difference.
void expect_peak_near(const memorystats_t& stats, uint64_t blocks, uint64_t bytes) {
  EXPECT_LE(stats.peak_blocks, blocks + stats.peak_bound_blocks);
  EXPECT_GE(stats.peak_blocks + stats.peak_bound_blocks, blocks);
  EXPECT_LE(stats.peak_bytes, bytes + stats.peak_bound_bytes);
  EXPECT_GE(stats.peak_bytes + stats.peak_bound_bytes, bytes);
}

TEST_F(MemoryTest, PeakIsTheMostBlocksLiveAtOnceAcrossThreads) {
  constexpr int kTurns = 4, kTurnBlocks = 3000, kTogether = 3, kTogetherBlocks = 1500;
  constexpr uint64_t kSize = 1000;
  const memorystats_t before = memory_stats();
  ASSERT_LT(before.peak_blocks, before.live_blocks + kTurnBlocks / 2);

  auto hold = [](int count, std::vector<void*>& blocks) {
    for (int i = 0; i < count; ++i) blocks.push_back(memory_alloc(kSize, 0, TAG, 0));
  };
  auto drop = [](std::vector<void*>& blocks) {
    for (void* p : blocks) memory_release(p);
    blocks.clear();
  };

  std::mutex mutex;
  std::condition_variable changed;
  int turn = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kTurns; ++t) {
    threads.emplace_back([&, t] {
      std::vector<void*> blocks;
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return turn == t; });
      hold(kTurnBlocks, blocks);
      drop(blocks);
      ++turn;
      changed.notify_all();
      // Stay alive until every turn is done, so that no shard is handed on.
      changed.wait(lock, [&] { return turn == kTurns; });
    });
  }
  for (std::thread& t : threads) t.join();
  threads.clear();
  memorystats_t now = memory_stats();
  // One batch less one per shard used, and far below the distances that matter here.
  EXPECT_LE(now.peak_bound_blocks, MEMORY_SHARDS * uint32_t(MEMORY_FOLD_BLOCKS - 1));
  EXPECT_LT(now.peak_bound_blocks, uint32_t(kTurnBlocks / 4));
  EXPECT_LT(now.peak_bound_bytes, kTurnBlocks * kSize / 4);
  expect_peak_near(now, before.live_blocks + kTurnBlocks, before.live_bytes + kTurnBlocks * kSize);
  EXPECT_EQ(now.live_blocks, before.live_blocks);

  std::barrier all_held(kTogether);
  for (int t = 0; t < kTogether; ++t) {
    threads.emplace_back([&] {
      std::vector<void*> blocks;
      hold(kTogetherBlocks, blocks);
      all_held.arrive_and_wait();
      drop(blocks);
    });
  }
  for (std::thread& t : threads) t.join();
  now = memory_stats();
  expect_peak_near(now, before.live_blocks + kTogether * kTogetherBlocks,
                   before.live_bytes + kTogether * kTogetherBlocks * kSize);
  EXPECT_EQ(now.live_blocks, before.live_blocks);
  EXPECT_EQ(now.live_bytes, before.live_bytes);
}

TEST_F(MemoryTest, DumpListsLiveBlocksNewestFirst) {
  ob_test::TempHome home;
  void* a = memory_alloc(10, 0, memory_tag("aaa"), 0);
  void* b = nullptr;
  std::thread([&b] { b = memory_alloc(20, 0, memory_tag("bbb"), 0); }).join();
  void* c = memory_alloc(30, 0, memory_tag("ccc"), 0);
  const std::string path = home.tmp() + "/dump.txt";
  memory_dump(path.c_str());
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "seq, tag, size, ptr");
  auto line_of = [](void* p, const char* tag) {
    char text[128];
    std::snprintf(text, sizeof text, "%u, %s, %llu, %p", memory_header(p)->seq, tag,
                  static_cast<unsigned long long>(memory_size(p)), p);
    return std::string(text);
  };
  // Ordered by sequence number, highest first; one thread's blocks also newest
  // first (numbers come in per-thread runs, so other threads interleave freely).
  std::vector<std::pair<uint32_t, std::string>> expected = {
      {memory_header(a)->seq, line_of(a, "aaa")}, {memory_header(b)->seq, line_of(b, "bbb")},
      {memory_header(c)->seq, line_of(c, "ccc")}};
  std::sort(expected.begin(), expected.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  EXPECT_GT(memory_header(c)->seq, memory_header(a)->seq);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i + 1], expected[i].second);
  memory_release(a);
  memory_release(b);
  memory_release(c);
  memory_dump((home.path() + "/no/such/folder/dump.txt").c_str());  // nothing happens
}

// The leak report of the last detach, without the fixture (it would fail the test).
TEST(MemoryReport, LeakedBlocksAreListedNewestFirstWithTagAndSeq) {
  ob_test::LogCapture capture;
  context_attach();
  void* first = memory_alloc(24, 0, memory_tag("lk1"), 0);
  void* second = nullptr;
  std::thread([&second] { second = memory_alloc(7, 0, memory_tag("lk2"), 0); }).join();
  void* quiet = memory_alloc(50, 0, memory_tag("qui"), MEMORYFLAG_Quiet);
  void* third = memory_alloc(1, 0, memory_tag("lk3"), 0);
  void* freed = memory_alloc(5000, 0, TAG, 0);
  memory_release(freed);
  const memorystats_t stats = memory_stats();
  std::vector<std::pair<uint32_t, std::string>> leaks;
  for (auto [p, tag] : {std::pair{first, "lk1"}, std::pair{second, "lk2"}, std::pair{third, "lk3"}}) {
    leaks.emplace_back(memory_header(p)->seq,
                       fmt("memory leak: tag=%s seq=%u size=%llu, ptr=%p", tag, memory_header(p)->seq, memory_size(p), p));
  }
  EXPECT_GT(memory_header(third)->seq, memory_header(first)->seq);
  capture.clear();
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 3);

  // Highest sequence number first; quiet blocks are never listed.
  std::sort(leaks.begin(), leaks.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<std::string> expected;
  for (const auto& leak : leaks) expected.push_back(leak.second);
  expected.push_back("3 unfreed memory allocations");
  std::vector<std::string> messages = capture.messages();
  ASSERT_EQ(messages.size(), expected.size() + 1);
  const std::string usage = messages.back();
  messages.pop_back();
  EXPECT_EQ(messages, expected);

  // The usage line: the peak with the bound it is true to. The detach releases
  // blocks of its own before the report, so the peak is checked against the
  // bound, not to the block.
  float peak_mb = 0, bound_mb = 0;
  unsigned peak_blocks = 0, bound_blocks = 0, allocs = 0, leak_count = 0;
  ASSERT_EQ(std::sscanf(usage.c_str(), "memory usage: %f MB peak (%u blocks), true to %f MB (%u blocks), %u allocs, %u leaks",
                        &peak_mb, &peak_blocks, &bound_mb, &bound_blocks, &allocs, &leak_count),
            6)
      << usage;
  EXPECT_EQ(leak_count, 3u);
  EXPECT_GE(allocs, stats.sequence);
  EXPECT_GE(bound_blocks, stats.peak_bound_blocks);
  EXPECT_GT(bound_blocks, 0u);
  EXPECT_LE(peak_blocks, stats.peak_blocks + bound_blocks);
  EXPECT_GE(peak_blocks + bound_blocks, stats.peak_blocks);
  EXPECT_NEAR(bound_mb, static_cast<float>(bound_blocks / uint32_t(MEMORY_FOLD_BLOCKS - 1)) * float(MEMORY_FOLD_BYTES - 1) / 1048576.0f, 0.01f);
  // Give the leaked memory back without the (now reset) live list.
  for (void* p : {first, second, third, quiet}) memory_aligned_free(memory_header(p));
}

// A reset (the last detach, the next first attach) starts a new period of
// counts and lists; blocks from before it live on.
TEST(MemoryReset, ReleaseOfABlockFromBeforeTheResetLeavesTheNewCountsAlone) {
  ob_test::LogCapture capture;
  context_attach();
  void* old = memory_alloc(40, 0, TAG, MEMORYFLAG_Quiet);
  ASSERT_EQ(ob_test::detach_and_count_leaks(), 0);
  context_attach();
  void* fresh[3];
  for (void*& p : fresh) p = memory_alloc(40, 0, TAG, 0);
  const memorystats_t before = memory_stats();
  memory_release(old);
  const memorystats_t after = memory_stats();
  EXPECT_EQ(after.live_blocks, before.live_blocks);
  EXPECT_EQ(after.live_bytes, before.live_bytes);
  for (void* p : fresh) memory_release(p);
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
}

// A block released into the thread's cache is not live: the dump leaves it
// out. Handed out again after a reset, it is live in the new period and
// listed by the new report.
TEST(MemoryReset, CachedBlocksAreNotListedAndAreListedAgainOnceHandedOut) {
  ob_test::LogCapture capture;
  ob_test::TempHome home;
  const std::string path = home.tmp() + "/dump.txt";
  auto dump_lists = [&path](const void* p) {
    memory_dump(path.c_str());
    std::ifstream in(path);
    char text[32];
    std::snprintf(text, sizeof text, ", %p", p);
    for (std::string line; std::getline(in, line);) {
      if (line.size() >= std::strlen(text) && line.compare(line.size() - std::strlen(text), std::string::npos, text) == 0) {
        return true;
      }
    }
    return false;
  };
  context_attach();
  void* released = memory_alloc(72, 0, memory_tag("rel"), 0);
  EXPECT_TRUE(dump_lists(released));
  memory_release(released);
  EXPECT_FALSE(dump_lists(released));
  ASSERT_EQ(ob_test::detach_and_count_leaks(), 0);

  context_attach();
  std::vector<void*> blocks;
  for (int i = 0; i < 40; ++i) blocks.push_back(memory_alloc(72, 0, memory_tag("new"), 0));
  for (void* p : blocks) EXPECT_TRUE(dump_lists(p));
  void* kept = blocks.back();
  blocks.pop_back();
  for (void* p : blocks) memory_release(p);
  capture.clear();
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 1);
  EXPECT_EQ(capture.count_containing("memory leak: tag=new"), 1u);
  // Released in a later period, off the list the reset let go.
  context_attach();
  memory_release(kept);
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
}

TEST(MemoryReport, UsageLineIsWrittenWithoutLeaksAndSeqStartsAtZero) {
  ob_test::LogCapture capture;
  context_attach();
  // The first block of an attach period is the thread's own record.
  EXPECT_EQ(memory_header(&get_tls())->seq, 0u);
  EXPECT_EQ(ob_test::detach_and_count_leaks(), 0);
  EXPECT_EQ(capture.count_containing("unfreed"), 0u);
  ASSERT_FALSE(capture.messages().empty());
  EXPECT_EQ(capture.messages().back().rfind("memory usage: ", 0), 0u);
  EXPECT_NE(capture.messages().back().find(", 0 leaks"), std::string::npos);
}

}  // namespace

// Byte buffers: lock/unlock growth, copy-on-write sharing, constant references,
// comparison and the failure paths.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <thread>
#include <vector>


#include "ob/core/core_buffer.h"
#include "ob/core/core_context.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_string.h"
#include "ob_test/context_fixture.h"
#include "ob_test/log_capture.h"

// Huge requests must come back as null here, not abort the sanitizer run.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

// Drives the byte buffer through its functions and then inspects its fields directly. An owned
// block sits in mem with max_bytes of capacity, data and num_bytes describe the valid bytes, and
// storage tells an owned block from a mere reference. Tests fill buffers by lock and unlock or by
// set and append, then compare contents, reference counts and allocator counters to tell whether a
// block was reused, shared or replaced. Each buffer is initialized before use, and a buffer that
// owns a block must be freed by the test itself.
class BufferTest : public ob_test::ContextFixture {
 protected:
  // Empty and cleared buffers have null data, so they are turned into an empty string without
  // touching the pointer. The length comes from num_bytes, so no terminating zero is needed.
  static std::string text(const buffer_t& b) {
    return b.data == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(b.data), b.num_bytes);
  }
  // Only the difference around a call matters: 0 means the block was reused or shared, 1 means one
  // new block was taken.
  static uint32_t allocations() { return memory_stats().sequence; }

  // Holds the assertions a test provokes on purpose. They have to be read from here, since a
  // captured assertion that nobody reads still fails the test.
  ob_test::LogCapture log_;
};

TEST_F(BufferTest, InitIsEmptyWithDefaultTag) {
  buffer_t b;
  buffer_init(b);
  EXPECT_EQ(b.data, nullptr);
  EXPECT_EQ(b.mem, nullptr);
  EXPECT_EQ(b.num_bytes, 0u);
  EXPECT_EQ(b.storage, BUFFERSTORAGE_None);
  EXPECT_EQ(b.tag, memory_tag("buf"));
  EXPECT_TRUE(buffer_is_empty(b));
  buffer_free(b);
}

TEST_F(BufferTest, LockWithoutGrowAllocatesExactlyAndZeroFills) {
  buffer_t b;
  buffer_init(b);
  uint8_t* p = nullptr;
  ASSERT_TRUE(buffer_lock(b, 10, &p));
  EXPECT_EQ(b.max_bytes, 10u);
  EXPECT_EQ(memory_size(b.mem), 10u);
  EXPECT_EQ(b.num_bytes, 0u) << "a lock does not change the valid size";
  EXPECT_EQ(b.storage, BUFFERSTORAGE_DynamicAllocation);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(p[i], 0) << i;
  std::memcpy(p, "0123456789", 10);
  // The lock only hands out capacity; the count given to unlock is what makes the written bytes
  // valid.
  buffer_unlock(b, 10);
  EXPECT_EQ(text(b), "0123456789");
  buffer_free(b);
}

TEST_F(BufferTest, GrowCapacities) {
  // Traced in order: 10 gives 15, raised to 16; 11 fits in 16; 100 gives 150; 120 fits in 150; 151
  // gives 226.5, cut to 226.
  struct Case {
    uint64_t lock;
    uint64_t max_bytes;
    bool reuses;
  };
  // One buffer, locked in sequence: 3n/2 with a floor of 16, reuse while it fits.
  const Case cases[] = {{10, 16, false}, {11, 16, true}, {100, 150, false}, {120, 150, true}, {151, 226, false}};
  buffer_t b;
  buffer_init(b);
  buffer_set_flags(b, 0, BUFFERFLAG_Grow);
  for (const Case& c : cases) {
    // Null in the first round, so the first lock can't pass for a reuse.
    const uint8_t* before = b.mem;
    const uint32_t allocs = allocations();
    uint8_t* p = nullptr;
    ASSERT_TRUE(buffer_lock(b, c.lock, &p));
    EXPECT_EQ(b.max_bytes, c.max_bytes) << "lock " << c.lock;
    EXPECT_EQ(memory_size(b.mem), c.max_bytes) << "lock " << c.lock;
    EXPECT_EQ(p == before, c.reuses) << "lock " << c.lock;
    EXPECT_EQ(allocations() - allocs, c.reuses ? 0u : 1u) << "lock " << c.lock;
    std::memset(p, 'x', c.lock);
    buffer_unlock(b, c.lock);
  }
  buffer_free(b);
}

TEST_F(BufferTest, GrowKeepsContentAndZeroFillsTheRest) {
  buffer_t b;
  buffer_init(b);
  buffer_set_flags(b, 0, BUFFERFLAG_Grow);
  ASSERT_TRUE(buffer_set_data(b, "abc", 3));
  ASSERT_EQ(b.max_bytes, 16u);
  for (uint64_t i = 3; i < b.max_bytes; ++i) EXPECT_EQ(b.mem[i], 0) << i;
  // 3 + 23 = 26 bytes no longer fit in 16, so the content moves to a block of 26 * 3 / 2 = 39
  // bytes, whose last 13 must be zero.
  ASSERT_TRUE(buffer_append(b, "defghijklmnopqrstuvwxyz", 23));
  EXPECT_EQ(text(b), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(b.max_bytes, 39u);
  for (uint64_t i = 26; i < b.max_bytes; ++i) EXPECT_EQ(b.mem[i], 0) << i;
  buffer_free(b);
}

TEST_F(BufferTest, CopySharesTheBlockUntilOneWrites) {
  buffer_t a, b;
  buffer_init(a);
  buffer_init(b);
  // A tag that differs from the source's makes it visible if the copy overwrote it.
  buffer_set_tag(b, memory_tag("tst"));
  ASSERT_TRUE(buffer_set_data(a, "abc", 3));

  const uint32_t allocs = allocations();
  ASSERT_TRUE(buffer_copy(b, a));
  EXPECT_EQ(allocations(), allocs) << "a copy of a shareable buffer allocates nothing";
  EXPECT_EQ(b.mem, a.mem);
  EXPECT_EQ(memory_refcount(a.mem), 2u);
  EXPECT_EQ(b.tag, memory_tag("tst")) << "the tag stays the buffer's own";

  // The block has two holders here, so b must move to its own before writing. That leaves each
  // block with a count of 1.
  ASSERT_TRUE(buffer_append(b, "d", 1));
  EXPECT_NE(b.mem, a.mem);
  EXPECT_EQ(text(a), "abc");
  EXPECT_EQ(text(b), "abcd");
  EXPECT_EQ(memory_refcount(a.mem), 1u);
  EXPECT_EQ(memory_refcount(b.mem), 1u);

  buffer_free(a);
  buffer_free(b);
}

TEST_F(BufferTest, DoNotShareAlwaysCopiesTheBytes) {
  buffer_t a, b;
  buffer_init(a);
  buffer_init(b);
  // The flag is set on the source, and it is the source that decides: b gets a new block instead
  // of a second hold on a's.
  buffer_set_flags(a, 0, BUFFERFLAG_DoNotShare);
  ASSERT_TRUE(buffer_set_data(a, "abc", 3));
  ASSERT_TRUE(buffer_copy(b, a));
  EXPECT_NE(b.mem, a.mem);
  EXPECT_EQ(memory_refcount(a.mem), 1u);
  EXPECT_EQ(text(b), "abc");
  EXPECT_EQ(b.flags & BUFFERFLAG_DoNotShare, 0u) << "a real copy keeps the buffer's own flags";
  buffer_free(a);
  buffer_free(b);
}

TEST_F(BufferTest, ConstantReferenceIsCopiedByCopyAndKeptByAssign) {
  // Static, because a reference stores just the pointer and the bytes must outlive each buffer
  // that points at them.
  static const char bytes[] = "constant";
  buffer_t ref, copied, assigned;
  buffer_init_reference(ref, bytes, 8);
  buffer_init(copied);
  buffer_init(assigned);
  EXPECT_EQ(ref.storage, BUFFERSTORAGE_ConstReference);
  EXPECT_EQ(ref.max_bytes, 0u);

  ASSERT_TRUE(buffer_copy(copied, ref));
  EXPECT_EQ(copied.storage, BUFFERSTORAGE_DynamicAllocation);
  EXPECT_NE(copied.data, ref.data);
  EXPECT_EQ(text(copied), "constant");

  // Unlike the copy above, assign passes the reference on, so assigned depends on the lifetime of
  // bytes too until it is written to.
  ASSERT_TRUE(buffer_assign(assigned, ref));
  EXPECT_EQ(assigned.storage, BUFFERSTORAGE_ConstReference);
  EXPECT_EQ(assigned.data, ref.data);
  EXPECT_EQ(assigned.mem, nullptr);

  // Writing to a reference copies first; the referenced bytes stay untouched.
  ASSERT_TRUE(buffer_append(assigned, "!", 1));
  EXPECT_EQ(text(assigned), "constant!");
  EXPECT_STREQ(bytes, "constant");

  buffer_free(ref);
  buffer_free(copied);
  buffer_free(assigned);
}

TEST_F(BufferTest, AssignOfOwnedBufferShares) {
  buffer_t a, b;
  buffer_init(a);
  buffer_init(b);
  ASSERT_TRUE(buffer_set_data(a, "xyz", 3));
  ASSERT_TRUE(buffer_assign(b, a));
  EXPECT_EQ(b.mem, a.mem);
  EXPECT_EQ(memory_refcount(a.mem), 2u);
  // Freeing a only gives up its hold; the block must survive for b, which is read next.
  buffer_free(a);
  EXPECT_EQ(text(b), "xyz");
  buffer_free(b);
}

TEST_F(BufferTest, CopyOfEmptyBufferClears) {
  buffer_t a, empty;
  buffer_init(a);
  buffer_init(empty);
  ASSERT_TRUE(buffer_set_data(a, "abc", 3));
  // An empty source is a valid one: the call succeeds and drops the target's old bytes rather than
  // leaving them.
  ASSERT_TRUE(buffer_copy(a, empty));
  EXPECT_TRUE(buffer_is_empty(a));
  EXPECT_EQ(a.data, nullptr);
  buffer_free(a);
}

TEST_F(BufferTest, SetReferenceReleasesTheOwnedBlock) {
  buffer_t b;
  buffer_init(b);
  ASSERT_TRUE(buffer_set_data(b, "abc", 3));
  // Taken while b still owns its block, so a drop of exactly one shows that the block was released
  // and not just forgotten.
  const uint32_t live = memory_stats().live_blocks;
  buffer_set_reference(b, "hello", 5);
  EXPECT_EQ(memory_stats().live_blocks, live - 1);
  EXPECT_EQ(b.storage, BUFFERSTORAGE_ConstReference);
  EXPECT_EQ(text(b), "hello");
  buffer_free(b);
}

TEST_F(BufferTest, DiscardFront) {
  struct Case {
    uint64_t count;
    const char* expected;
  };
  // Nothing, a part, all but one, all, and more than all: a count of 100 on six bytes empties the
  // buffer and still succeeds.
  const Case cases[] = {{0, "abcdef"}, {1, "bcdef"}, {3, "def"}, {5, "f"}, {6, ""}, {100, ""}};
  for (const Case& c : cases) {
    buffer_t b;
    buffer_init(b);
    ASSERT_TRUE(buffer_set_data(b, "abcdef", 6));
    EXPECT_TRUE(buffer_discard_front(b, c.count));
    EXPECT_EQ(text(b), c.expected) << "count " << c.count;
    EXPECT_EQ(b.num_bytes, std::strlen(c.expected));
    buffer_free(b);
  }
}

TEST_F(BufferTest, DiscardFrontOfSharedBlockLeavesTheOtherHolder) {
  buffer_t a, b;
  buffer_init(a);
  buffer_init(b);
  ASSERT_TRUE(buffer_set_data(a, "abcdef", 6));
  ASSERT_TRUE(buffer_copy(b, a));
  // Moving bytes down inside the shared block would damage a, which still reads all six.
  ASSERT_TRUE(buffer_discard_front(b, 2));
  EXPECT_EQ(text(a), "abcdef");
  EXPECT_EQ(text(b), "cdef");
  buffer_free(a);
  buffer_free(b);
}

TEST_F(BufferTest, CompareAndEquality) {
  static const char abc[] = "abc", abd[] = "abd", abcde[] = "abcde";
  buffer_t a3, b3, c3, a5, same, empty;
  // References let the test choose the pointers, which matter because equal pointers end the
  // comparison early. c3 has a block of its own, so its bytes have to be read.
  buffer_init_reference(a3, abc, 3);
  buffer_init_reference(b3, abc, 3);  // same pointer as a3
  buffer_init(c3);
  ASSERT_TRUE(buffer_set_data(c3, abd, 3));
  buffer_init_reference(a5, abcde, 5);
  buffer_init_reference(same, abcde, 3);  // same pointer as a5, shorter
  buffer_init(empty);

  struct Case {
    const buffer_t* a;
    const buffer_t* b;
    int32_t compare;  // exact, or only the sign for memcmp cases
    bool exact;
    bool eq;
    bool less;
  };
  const Case cases[] = {
      {&a3, &b3, 0, true, true, false},      // same data pointer
      {&a5, &same, 0, true, true, false},    // same pointer wins over different sizes
      {&a3, &a5, -2, true, false, true},     // sizes decide, bytes unread
      {&a5, &a3, 2, true, false, false},
      {&a3, &c3, -1, false, false, true},    // same size: bytes
      {&c3, &a3, 1, false, false, false},
      {&empty, &a3, -1, true, false, true},  // a null side is smaller
      {&a3, &empty, -1, true, false, true},
      {&empty, &empty, 0, true, true, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const int32_t r = buffer_compare(*c.a, *c.b);
    if (c.exact) {
      EXPECT_EQ(r, c.compare) << "case " << i;
    } else {
      // memcmp promises only the sign of its result, so the exact value is not compared here.
      EXPECT_EQ(r < 0, c.compare < 0) << "case " << i;
      EXPECT_EQ(r > 0, c.compare > 0) << "case " << i;
    }
    EXPECT_EQ(buffer_eq(*c.a, *c.b), c.eq) << "case " << i;
    EXPECT_EQ(buffer_neq(*c.a, *c.b), !c.eq) << "case " << i;
    EXPECT_EQ(buffer_less(*c.a, *c.b), c.less) << "case " << i;
  }
  // The other buffers refer to static arrays or hold nothing, so c3 has the only block to release.
  buffer_free(c3);
}

// FarmHash Hash32 values of the portable variant, from an implementation of
// FarmHash that is not the library this program links: one input per length
// class of the function (up to 4 bytes, up to 12, up to 24, longer), and the
// same for strings, whose hashes key the name maps.
TEST_F(BufferTest, HashIsThePortableFarmHashValue) {
  struct Case {
    std::string bytes;
    uint32_t hash;
  } cases[] = {
      {"", 0xDC56D17Au},
      {"abc", 0x2F635EC7u},
      {"0123456789", 0x9741CA1Au},
      {"hello world, this is a longer buffer", 0x39137D8Du},
  };
  for (const Case& c : cases) {
    buffer_t b;
    buffer_init_reference(b, c.bytes.data(), c.bytes.size());
    EXPECT_EQ(buffer_hash(b), c.hash) << c.bytes;
    buffer_free(b);
    // The same bytes go through the string type as well, and both hashes must give the same listed
    // value.
    String s;
    string_set_n(s, c.bytes.data(), c.bytes.size());
    EXPECT_EQ(string_hash(s), c.hash) << c.bytes;
  }
}

TEST_F(BufferTest, HashIsFarmHashOfTheValidBytes) {
  buffer_t owned, ref;
  buffer_init(owned);
  // Seven bytes get a 16-byte block here, so hashing the whole capacity would take in nine extra
  // bytes and no longer match ref.
  buffer_set_flags(owned, 0, BUFFERFLAG_Grow);  // capacity beyond the valid bytes
  ASSERT_TRUE(buffer_set_data(owned, "hash me", 7));
  buffer_init_reference(ref, "hash me", 7);
  EXPECT_EQ(buffer_hash(owned), buffer_hash(ref));
  ASSERT_TRUE(buffer_append(owned, "!", 1));
  EXPECT_NE(buffer_hash(owned), buffer_hash(ref));
  buffer_free(owned);
}

TEST_F(BufferTest, ClearKeepsCapacityUnlessFreeOnClear) {
  buffer_t b;
  buffer_init(b);
  ASSERT_TRUE(buffer_set_data(b, "0123456789", 10));
  // After this, data is null while mem still owns the block, so null data alone doesn't mean there
  // is nothing to free.
  buffer_clear(b);
  EXPECT_EQ(b.data, nullptr);
  EXPECT_EQ(b.num_bytes, 0u);
  EXPECT_EQ(b.max_bytes, 10u);
  const uint32_t allocs = allocations();
  uint8_t* p = nullptr;
  ASSERT_TRUE(buffer_lock(b, 10, &p));
  EXPECT_EQ(allocations(), allocs) << "the kept block is reused";
  // Ends the lock with no valid bytes but keeps the block, which the next clear then has to
  // release.
  buffer_unlock(b, 0);

  // Set when the block already exists: clear goes by the flags at the time of the call, not those
  // at allocation.
  buffer_set_flags(b, 0, BUFFERFLAG_FreeOnClear);
  const uint32_t live = memory_stats().live_blocks;
  buffer_clear(b);
  EXPECT_EQ(memory_stats().live_blocks, live - 1);
  EXPECT_EQ(b.mem, nullptr);
  EXPECT_EQ(b.max_bytes, 0u);
  EXPECT_EQ(b.storage, BUFFERSTORAGE_None);
  buffer_free(b);
}

TEST_F(BufferTest, FreeReleasesAndZeroesEveryField) {
  buffer_t b;
  buffer_init(b);
  buffer_set_flags(b, 0, BUFFERFLAG_Grow);
  ASSERT_TRUE(buffer_set_data(b, "abc", 3));
  // The tag and flags are zeroed too, so a freed buffer needs buffer_init again to get its default
  // tag back.
  buffer_free(b);
  EXPECT_EQ(b.data, nullptr);
  EXPECT_EQ(b.mem, nullptr);
  EXPECT_EQ(b.num_bytes, 0u);
  EXPECT_EQ(b.max_bytes, 0u);
  EXPECT_EQ(b.tag, 0u);
  EXPECT_EQ(b.flags, 0u);
  EXPECT_EQ(b.storage, BUFFERSTORAGE_None);
}

TEST_F(BufferTest, ReserveKeepsContentAndMakesTheBlockExclusive) {
  buffer_t a, b;
  buffer_init(a);
  buffer_init(b);
  ASSERT_TRUE(buffer_set_data(a, "abc", 3));
  ASSERT_TRUE(buffer_copy(b, a));
  // Succeeds with the block still shared, so reserving 0 is no way to get an exclusive one.
  EXPECT_TRUE(buffer_reserve(b, 0));
  EXPECT_EQ(b.mem, a.mem) << "reserving 0 does nothing";
  // Two is less than the three valid bytes, so the capacity becomes 3. The call still moves b,
  // because its block is shared with a.
  ASSERT_TRUE(buffer_reserve(b, 2));
  EXPECT_NE(b.mem, a.mem);
  EXPECT_EQ(b.max_bytes, 3u) << "never below the valid bytes";
  EXPECT_EQ(text(b), "abc");
  // The request is taken as it stands: 64 bytes, not half as much again.
  ASSERT_TRUE(buffer_reserve(b, 64));
  EXPECT_EQ(b.max_bytes, 64u);
  EXPECT_EQ(text(b), "abc");
  buffer_free(a);
  buffer_free(b);
}

TEST_F(BufferTest, SourceInsideTheBufferItself) {
  buffer_t b, shared;
  buffer_init(b);
  buffer_init(shared);
  buffer_set_flags(b, 0, BUFFERFLAG_Grow);
  ASSERT_TRUE(buffer_set_data(b, "abc", 3));
  // 6 and 12 bytes fit the first 16; 24 and 48 move to new blocks while the
  // source still points into the old one.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(buffer_append_buffer(b, b));
  // The two moves follow the growth rule: 24 bytes take a block of 36, then 48 take one of 72.
  EXPECT_EQ(b.max_bytes, 72u);
  std::string expected;
  // Four doublings of three bytes make 48, which is sixteen times "abc".
  for (int i = 0; i < 16; ++i) expected += "abc";
  EXPECT_EQ(text(b), expected);

  ASSERT_TRUE(buffer_set_data(b, "0123456789", 10));
  // Bytes 2 to 7 go to 0 to 5 in one block, so the copy has to allow for overlap.
  ASSERT_TRUE(buffer_set_data(b, b.data + 2, 6));  // overlapping, same block
  EXPECT_EQ(text(b), "234567");

  ASSERT_TRUE(buffer_copy(shared, b));
  // b has to leave the shared block, yet the two source bytes lie in it, so they must be copied
  // from there and the block left as it is for the other holder.
  ASSERT_TRUE(buffer_set_data(b, b.data + 4, 2));  // from the shared block
  EXPECT_EQ(text(b), "67");
  EXPECT_EQ(text(shared), "234567");
  buffer_free(b);
  buffer_free(shared);
}

TEST_F(BufferTest, ZeroByteLockIsReportedAndLeavesAConsistentBuffer) {
  buffer_t b;
  buffer_init(b);
  // With no bytes on either side this becomes a lock of zero bytes, which is asserted. The call
  // still returns true, and the next append shows that the buffer stays usable.
  EXPECT_TRUE(buffer_append(b, "", 0));
  EXPECT_TRUE(log_.has_assert("num_bytes > 0"));
  EXPECT_TRUE(buffer_is_empty(b));
  ASSERT_TRUE(buffer_append(b, "a", 1));
  EXPECT_EQ(text(b), "a");
  // Cleared so that the check below sees only what the second empty append raises.
  log_.clear();
  EXPECT_TRUE(buffer_append(b, "", 0)) << "appending nothing to a filled buffer is fine";
  EXPECT_TRUE(log_.asserts().empty());
  buffer_free(b);
}

TEST_F(BufferTest, UnlockErrorsAreReported) {
  buffer_t a, b;
  buffer_init(a);
  buffer_init(b);
  uint8_t* p = nullptr;
  ASSERT_TRUE(buffer_lock(a, 4, &p));
  // One byte more than was locked: the assertion reports it, and the valid size is cut to the
  // capacity of 4.
  buffer_unlock(a, 5);
  EXPECT_TRUE(log_.has_assert("obj.max_bytes >= num_bytes"));
  EXPECT_EQ(a.num_bytes, 4u) << "kept to the capacity";

  // The copy gives the block a second holder. Unlocking b then claims a write to shared bytes,
  // which only a sole holder may make.
  ASSERT_TRUE(buffer_copy(b, a));
  buffer_unlock(b, 2);
  EXPECT_TRUE(log_.has_assert("obj.storage != BUFFERSTORAGE_DynamicAllocation || memory_refcount(obj.mem) == 1"));
  buffer_free(a);
  buffer_free(b);
}

TEST_F(BufferTest, FailedAllocationLeavesTheBufferUnchanged) {
  buffer_t b;
  buffer_init(b);
  // Memory flags and buffer flags are separate arguments, in that order.
  buffer_set_flags(b, MEMORYFLAG_Quiet, BUFFERFLAG_Grow);
  ASSERT_TRUE(buffer_set_data(b, "keep", 4));
  // Kept only to compare the fields afterwards; it is never passed to buffer_free, as b remains
  // the one to release the block.
  const buffer_t before = b;

  // The allocator reports each failed allocation.
  ob_test::ExpectAssert expect("ASSERT: ptr != nullptr");
  // Starts as some non-null address, so a null afterwards can only come from the failed lock.
  uint8_t* p = reinterpret_cast<uint8_t*>(&b);
  EXPECT_FALSE(buffer_lock(b, uint64_t(1) << 62, &p));
  EXPECT_EQ(p, nullptr);
  EXPECT_FALSE(buffer_reserve(b, UINT64_MAX / 2));
  volatile uint64_t overflowing = UINT64_MAX - 2;  // not a constant: no copy of that size is ever meant
  // The four valid bytes plus this count wrap around to 1, which would seem to fit the 16-byte
  // block. The overflow must be caught before the sizes are compared.
  EXPECT_FALSE(buffer_append(b, "x", overflowing)) << "size overflow";
  EXPECT_EQ(b.mem, before.mem);
  EXPECT_EQ(b.max_bytes, before.max_bytes);
  EXPECT_EQ(text(b), "keep");
  buffer_free(b);
}

// Copies share one block across threads; each writer copies before writing, so
// the source and every other copy keep their bytes.
TEST_F(BufferTest, SharedBlockWrittenFromManyThreads) {
  buffer_t source;
  buffer_init(source);
  ASSERT_TRUE(buffer_set_data(source, "shared", 6));
  constexpr int kThreads = 8;
  buffer_t copies[kThreads];
  // The copies are made before a thread starts, so the count is exactly 9: the source and eight
  // copies.
  for (buffer_t& c : copies) {
    buffer_init(c);
    ASSERT_TRUE(buffer_copy(c, source));
  }
  EXPECT_EQ(memory_refcount(source.mem), uint32_t(kThreads + 1));

  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    // The index is captured by value because the loop goes on changing it. Each thread touches
    // just its own element of copies, so the block they share is the only contested data.
    threads.emplace_back([&copies, i] {
      context_attach();
      // The first append leaves the shared block; the other 99 work on the thread's own bytes.
      // Results are not checked here, but a lost append would shorten the text compared below.
      for (int n = 0; n < 100; ++n) buffer_append(copies[i], "+", 1);
      context_detach();
    });
  }
  // The buffers may be read only after this, once no writer is running.
  for (std::thread& t : threads) t.join();

  EXPECT_EQ(text(source), "shared");
  // Each writer must have given up its hold exactly once; a lost decrement would leave the count
  // above 1.
  EXPECT_EQ(memory_refcount(source.mem), 1u);
  for (buffer_t& c : copies) {
    EXPECT_EQ(text(c), "shared" + std::string(100, '+'));
    buffer_free(c);
  }
  buffer_free(source);
}

}  // namespace

// The polling hot path: parsing an unchanged DevicePropDesc allocates nothing,
// neither core memory blocks nor C++ heap memory, over 1,000 polls.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "mtp_test_util.h"
#include "ob/core/core_memory.h"
#include "ob/mtp/mtp_propdesc.h"
#include "ob_test/context_fixture.h"

namespace {
// Counts calls from every thread in the program, the test framework's included, so a reading means
// something only as a difference between two moments.
std::atomic<uint64_t> g_heap_allocations{0};
}  // namespace

// Counting allocator for this test program (malloc underneath, so delete
// frees what new returned).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  g_heap_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory here, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace {

class MtpPropDescPollTest : public ob_test::ContextFixture {};

TEST_F(MtpPropDescPollTest, UnchangedDescriptionAllocatesNothing) {
  mtp_test::Writer w;
  // A UINT16 property with default 32 and current value 40, then form flag 2 (enumeration) and 30
  // allowed values: 8, 12, up to 124.
  w.u16(0xD101).u16(MTPDATATYPE_UINT16).u8(1).u16(32).u16(40).u8(2).u16(30);
  for (uint16_t i = 0; i < 30; ++i) w.u16(uint16_t(8 + 4 * i));
  mtp_test::Container c(w.bytes);

  mtpdevicepropdesc_t desc;
  mtpdevicepropdesc_init(desc);
  mtpdevicepropdesc_set_code(desc, MTPPROTOCOL_Canon, 0xD101);
  uint64_t cursor = 0;
  // This first parse fills desc and may allocate, so it stays outside the measured stretch.
  ASSERT_TRUE(mtpdevicepropdesc_parse(desc, c.buf, cursor));
  const int64_t desc_counter = desc.desc_version.counter.load();

  const uint32_t blocks_before = memory_stats().sequence;
  const uint64_t heap_before = g_heap_allocations.load();
  // Results gather in a flag so that no test assertion runs between the two readings.
  bool all_valid = true;
  for (int poll = 0; poll < 1000; ++poll) {
    uint64_t at = 0;
    all_valid &= mtpdevicepropdesc_parse(desc, c.buf, at);
  }
  const uint64_t heap_after = g_heap_allocations.load();
  const uint32_t blocks_after = memory_stats().sequence;

  EXPECT_TRUE(all_valid);
  EXPECT_EQ(blocks_after, blocks_before);
  EXPECT_EQ(heap_after, heap_before);
  EXPECT_EQ(desc.desc_version.counter.load(), desc_counter);
  // One parse before the measurement plus 1,000 in the loop.
  EXPECT_EQ(desc.num_reads, 1001u);
  mtpdevicepropdesc_free(desc);
}

}  // namespace

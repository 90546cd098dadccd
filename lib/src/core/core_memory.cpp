// Core memory blocks: header, guards, reference counts and the live lists.
#include "ob/core/core_memory.h"

#include <sched.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "ob/core/core_assert.h"
#include "ob/core/core_buffer.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_platform.h"

namespace {

// m is a power of two everywhere here: a mask, not a division, on the hot path.
constexpr uint64_t round_up(uint64_t x, uint64_t m) { return (x + m - 1) & ~(m - 1); }
constexpr uint32_t FLAGS_MASK = (1u << MEMORYFLAG_ShardShift) - 1;
// Larger requests cannot be laid out without overflowing the size arithmetic.
constexpr uint64_t MAX_BYTES = UINT64_MAX / 2;

std::atomic<uint32_t> g_last_leak_count{0};
std::atomic<uint32_t> g_next_shard{0};
thread_local uint32_t t_shard = UINT32_MAX;

// The shard locks are held for a handful of pointer and counter updates, so a
// short spin beats parking the thread; a long wait yields.
void lock(memorylock_t& obj) {
  if (obj.state.exchange(1, std::memory_order_acquire) == 0) return;
  for (uint32_t spins = 0;; ++spins) {
    while (obj.state.load(std::memory_order_relaxed) != 0) {
      if (spins < 64) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
      } else {
        sched_yield();
      }
      ++spins;
    }
    if (obj.state.exchange(1, std::memory_order_acquire) == 0) return;
  }
}

void unlock(memorylock_t& obj) { obj.state.store(0, std::memory_order_release); }

memorystate_t& state() { return ob_context_detail::g_context.memory; }

uint32_t shard_of(const memory_header_t* ref) { return (ref->flags >> MEMORYFLAG_ShardShift) & (MEMORY_SHARDS - 1); }

uint32_t* trailing_guard(memory_header_t* ref) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(ref) + round_up(HEADER_SIZE + ref->num_bytes, 4));
}

// Stores into a statistics counter written only under its shard's lock: a plain
// atomic store is enough and costs no locked instruction.
void stat_store(std::atomic<uint64_t>& counter, uint64_t value) { counter.store(value, std::memory_order_relaxed); }
void stat_add_locked(std::atomic<uint64_t>& counter, uint64_t amount) {
  counter.store(counter.load(std::memory_order_relaxed) + amount, std::memory_order_relaxed);
}

void lock_all(memorystate_t& obj) {
  for (memoryshard_t& shard : obj.shards) lock(shard.lock);
}
void unlock_all(memorystate_t& obj) {
  for (uint32_t i = MEMORY_SHARDS; i-- > 0;) unlock(obj.shards[i].lock);
}

// Visits every live block newest first (by sequence number) across the shards.
// The caller holds every shard lock.
template <class Fn>
void for_each_live(memorystate_t& obj, Fn&& fn) {
  memory_header_t* cursor[MEMORY_SHARDS];
  for (uint32_t i = 0; i < MEMORY_SHARDS; ++i) cursor[i] = obj.shards[i].head;
  for (;;) {
    int best = -1;
    for (uint32_t i = 0; i < MEMORY_SHARDS; ++i) {
      if (cursor[i] != nullptr && (best < 0 || cursor[i]->seq > cursor[best]->seq)) best = int(i);
    }
    if (best < 0) return;
    fn(cursor[best]);
    cursor[best] = cursor[best]->next;
  }
}

}  // namespace

memorytagtext_t memory_tag_text(uint32_t tag) {
  memorytagtext_t out{};
  out.text[0] = char(tag & 0xFF);
  out.text[1] = char((tag >> 8) & 0xFF);
  out.text[2] = char((tag >> 16) & 0xFF);
  out.text[3] = 0;
  return out;
}

uint32_t memory_thread_shard() {
  if (t_shard == UINT32_MAX) t_shard = g_next_shard.fetch_add(1, std::memory_order_relaxed) % MEMORY_SHARDS;
  return t_shard;
}

void memory_state_reset(memorystate_t& obj) {
  for (memoryshard_t& shard : obj.shards) {
    lock(shard.lock);
    shard.head = nullptr;
    shard.live_blocks = 0;
    shard.peak_blocks = 0;
    shard.live_bytes = 0;
    shard.peak_bytes = 0;
    shard.allocations = 0;
    shard.seq_next = 0;
    shard.seq_end = 0;
    unlock(shard.lock);
  }
  obj.sequence.store(0, std::memory_order_relaxed);
}

void* memory_alloc(uint64_t num_bytes, uint64_t alignment, uint32_t tag, uint32_t flags) {
  OB_ASSERT(get_context().ref_count > 0);
  OB_ASSERT(num_bytes > 0);
  OB_ASSERT(alignment <= HEADER_SIZE);
  OB_ASSERT((tag & 0xFF000000) == 0);

  const uint64_t a = alignment == 0 ? 1 : alignment;
  // A data pointer HEADER_SIZE bytes into the block cannot honour a larger or a
  // non-power-of-two alignment: fail instead of returning a misaligned block.
  const bool bad_request = a > HEADER_SIZE || (a & (a - 1)) != 0 || num_bytes > MAX_BYTES;
  const uint64_t A = a < 8 ? 8 : a;
  const uint64_t trail = round_up(HEADER_SIZE + num_bytes, 4);
  const uint64_t total = round_up(trail + 4, A);

  char* block = bad_request ? nullptr : static_cast<char*>(memory_aligned_alloc(total, A));
  if (block == nullptr) {
    if ((flags & MEMORYFLAG_Quiet) == 0) {
      log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "FATAL ERROR failed to allocate %llu bytes (tag %s)",
                 static_cast<unsigned long long>(num_bytes), memory_tag_text(tag).text);
    }
    return nullptr;
  }
  if (flags & MEMORYFLAG_Zero) std::memset(block, 0, total);

  const uint32_t shard_index = memory_thread_shard();
  memory_header_t* ref = reinterpret_cast<memory_header_t*>(block);
  ref->prev = nullptr;
  ref->num_bytes = num_bytes;
  ref->atfree_function = nullptr;
  ref->atfree_context = nullptr;
  new (&ref->ref_count) std::atomic<uint32_t>(1);
  ref->tag = tag & 0x00FFFFFF;
  ref->flags = (flags & FLAGS_MASK) | (shard_index << MEMORYFLAG_ShardShift);
  ref->freed_marker = 0;
  ref->magic_marker = MAGIC_MARKER;

  memorystate_t& mem = state();
  memoryshard_t& shard = mem.shards[shard_index];
  corestatsstripe_t& stats = ob_context_detail::g_context.stats.stripes[shard_index];
  lock(shard.lock);
  ref->next = shard.head;
  if (shard.head != nullptr) shard.head->prev = ref;
  shard.head = ref;
  if (shard.seq_next == shard.seq_end) {
    shard.seq_next = mem.sequence.fetch_add(MEMORY_SEQ_RUN, std::memory_order_relaxed);
    shard.seq_end = shard.seq_next + MEMORY_SEQ_RUN;
  }
  ref->seq = shard.seq_next++;
  shard.allocations += 1;
  shard.live_blocks += 1;
  shard.live_bytes += num_bytes;
  if (shard.live_blocks > shard.peak_blocks) shard.peak_blocks = shard.live_blocks;
  if (shard.live_bytes > shard.peak_bytes) shard.peak_bytes = shard.live_bytes;
  stat_store(stats.counter[CORESTAT_LiveBlocks], shard.live_blocks);
  stat_store(stats.counter[CORESTAT_LiveBytes], shard.live_bytes);
  stat_add_locked(stats.counter[CORESTAT_Allocations], 1);
  stat_add_locked(stats.counter[CORESTAT_BytesAllocated], num_bytes);
  unlock(shard.lock);

  ref->magic_marker = MAGIC_MARKER;
  *reinterpret_cast<uint32_t*>(block + trail) = MAGIC_MARKER;
  return block + HEADER_SIZE;
}

void memory_release(void* ptr) {
  if (ptr == nullptr) return;
  memory_header_t* ref = memory_header(ptr);
  OB_ASSERT(ref->magic_marker == MAGIC_MARKER);

  // A holder that sees the count at 1 is the only holder: nobody else can add a
  // reference, so the last release needs no atomic read-modify-write.
  uint32_t before = ref->ref_count.load(std::memory_order_acquire);
  if (before == 1) {
    ref->ref_count.store(0, std::memory_order_relaxed);
  } else if (before != 0) {
    before = ref->ref_count.fetch_sub(1, std::memory_order_acq_rel);
    if (before > 1) return;
    if (before == 0) ref->ref_count.store(0, std::memory_order_relaxed);
  }

  const memorytagtext_t tag = memory_tag_text(ref->tag);
  const unsigned long long size = static_cast<unsigned long long>(ref->num_bytes);
  const bool freed_before = before == 0 || ref->freed_marker == MAGIC_MARKER;
  const bool pre_trampled = ref->magic_marker != MAGIC_MARKER;
  if (freed_before || pre_trampled) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "double free detected: tag=%s seq=%u size=%llu, ptr=%p",
               tag.text, ref->seq, size, ptr);
  }
  if (pre_trampled) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "memory trampling detected pre: tag=%s seq=%u size=%llu, ptr=%p",
               tag.text, ref->seq, size, ptr);
  }
  if (*trailing_guard(ref) != MAGIC_MARKER) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "memory trampling detected post: tag=%s seq=%u size=%llu, ptr=%p",
               tag.text, ref->seq, size, ptr);
  }
  // A block that was already freed is not touched again: no at-free call, no
  // unlink, no second free.
  if (freed_before) return;

  if (ref->atfree_function != nullptr) ref->atfree_function(ptr, ref->atfree_context);

  const uint32_t shard_index = shard_of(ref);
  memoryshard_t& shard = state().shards[shard_index];
  corestatsstripe_t& stats = ob_context_detail::g_context.stats.stripes[shard_index];
  lock(shard.lock);
  if (ref->prev != nullptr) {
    ref->prev->next = ref->next;
  } else if (shard.head == ref) {
    shard.head = ref->next;
  }
  if (ref->next != nullptr) ref->next->prev = ref->prev;
  // A block from before the last reset is no longer counted.
  if (shard.live_blocks > 0) shard.live_blocks -= 1;
  shard.live_bytes = shard.live_bytes >= ref->num_bytes ? shard.live_bytes - ref->num_bytes : 0;
  stat_store(stats.counter[CORESTAT_LiveBlocks], shard.live_blocks);
  stat_store(stats.counter[CORESTAT_LiveBytes], shard.live_bytes);
  unlock(shard.lock);

  ref->freed_marker = MAGIC_MARKER;
  memory_aligned_free(ref);
}

void memory_retain(void* ptr) {
  if (ptr == nullptr) return;
  memory_header_t* ref = memory_header(ptr);
  OB_ASSERT(ref->magic_marker == MAGIC_MARKER);
  OB_ASSERT((ref->flags & BUFFERFLAG_DoNotShare) == 0);
  const uint32_t ref_count = ref->ref_count.fetch_add(1, std::memory_order_relaxed);
  // A released block cannot be revived: undo the increment.
  if (!OB_ASSERT(ref_count != 0)) ref->ref_count.fetch_sub(1, std::memory_order_relaxed);
}

uint32_t memory_refcount(const void* ptr) {
  if (ptr == nullptr) return 0;
  const memory_header_t* ref = memory_header(ptr);
  OB_ASSERT(ref->magic_marker == MAGIC_MARKER);
  return ref->ref_count.load(std::memory_order_acquire);
}

uint64_t memory_size(const void* ptr) {
  if (ptr == nullptr) return 0;
  const memory_header_t* ref = memory_header(ptr);
  OB_ASSERT(ref->magic_marker == MAGIC_MARKER);
  return ref->num_bytes;
}

void memory_set_atfree(void* ptr, memory_atfree_fn function, void* context) {
  if (!OB_ASSERT(ptr != nullptr)) return;
  memory_header_t* ref = memory_header(ptr);
  OB_ASSERT(ref->magic_marker == MAGIC_MARKER);
  if (!OB_ASSERT(ref->atfree_function == nullptr || function == nullptr)) return;
  ref->atfree_function = function;
  ref->atfree_context = context;
}

memorystats_t memory_stats() {
  memorystate_t& mem = state();
  memorystats_t out{};
  lock_all(mem);
  for (const memoryshard_t& shard : mem.shards) {
    out.live_blocks += shard.live_blocks;
    out.peak_blocks += shard.peak_blocks;
    out.live_bytes += shard.live_bytes;
    out.peak_bytes += shard.peak_bytes;
    out.sequence += shard.allocations;
  }
  unlock_all(mem);
  return out;
}

uint32_t memory_last_leak_count() { return g_last_leak_count.load(); }

void memory_report() {
  struct leak_t {
    uint32_t tag;
    uint32_t seq;
    uint64_t size;
    void* ptr;
  };
  // Logging may allocate, so the list is copied out before anything is logged.
  std::vector<leak_t> leaks;
  memorystate_t& mem = state();
  lock_all(mem);
  for_each_live(mem, [&](memory_header_t* ref) {
    if ((ref->flags & MEMORYFLAG_Quiet) == 0) {
      leaks.push_back({ref->tag, ref->seq, ref->num_bytes, reinterpret_cast<char*>(ref) + HEADER_SIZE});
    }
  });
  unlock_all(mem);
  const memorystats_t stats = memory_stats();

  for (const leak_t& leak : leaks) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "memory leak: tag=%s seq=%u size=%llu, ptr=%p",
               memory_tag_text(leak.tag).text, leak.seq, static_cast<unsigned long long>(leak.size), leak.ptr);
  }
  const uint32_t count = static_cast<uint32_t>(leaks.size());
  if (count > 0) log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "%u unfreed memory allocations", count);
  const float peak_mb = static_cast<float>(stats.peak_bytes) / 1048576.0f;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_General, "memory usage: %.02f MB peak (%u blocks), %u allocs, %u leaks",
             static_cast<double>(peak_mb), stats.peak_blocks, stats.sequence, count);
  g_last_leak_count.store(count);
}

void memory_dump(const char* path) {
  if (path == nullptr) return;
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return;
  memorystate_t& mem = state();
  lock_all(mem);
  std::fputs("seq, tag, size, ptr\n", file);
  for_each_live(mem, [&](memory_header_t* ref) {
    std::fprintf(file, "%u, %s, %llu, %p\n", ref->seq, memory_tag_text(ref->tag).text,
                 static_cast<unsigned long long>(ref->num_bytes), static_cast<void*>(reinterpret_cast<char*>(ref) + HEADER_SIZE));
  });
  unlock_all(mem);
  std::fclose(file);
}

#define ob_IS_POWER_OF_2(x) ((x) != 0 && (((x) & ((x)-1)) == 0))
// For a power-of-two m (asserted first), as every caller passes.
#define ob_IS_MULTIPLE(x, m) (((x) & ((m)-1)) == 0)

void* memory_aligned_alloc(uint64_t num_bytes, uint64_t alignment) {
  OB_ASSERT(ob_IS_POWER_OF_2(alignment));
  OB_ASSERT(ob_IS_MULTIPLE(num_bytes, alignment));
  void* ptr = platform_aligned_alloc(num_bytes, alignment);
  OB_ASSERT(ptr != nullptr);
  return ptr;
}

void memory_aligned_free(void* ptr) {
  if (!OB_ASSERT(ptr != nullptr)) return;
  platform_aligned_free(ptr);
}

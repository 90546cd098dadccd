// Core memory blocks: header, guards, reference counts and the live lists.
#include "ob/core/core_memory.h"

#include <sched.h>
#if defined(__linux__)
#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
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
constexpr uint32_t FLAGS_MASK = (1u << MEMORYFLAG_GenerationShift) - 1;
constexpr uint32_t OWNED_SHARDS = MEMORY_SHARDS - MEMORY_SHARED_SHARDS;
// Larger requests cannot be laid out without overflowing the size arithmetic.
constexpr uint64_t MAX_BYTES = UINT64_MAX / 2;

std::atomic<uint32_t> g_last_leak_count{0};
std::atomic<uint32_t> g_next_shared{0};

// The calling thread's shard, and the same index while the thread owns it.
thread_local constinit uint32_t t_shard = UINT32_MAX;
thread_local constinit uint32_t t_owned = UINT32_MAX;
// The shard at t_owned, or null: the cached paths test this one pointer.
thread_local constinit memoryshard_t* t_owned_shard = nullptr;
thread_local constinit bool t_exiting = false;

memorystate_t& state() { return ob_context_detail::g_context.memory; }

// --- locks -------------------------------------------------------------------
// The shard locks are held for a handful of pointer and counter updates, so a
// short spin beats parking the thread; a long wait yields.
void pause_or_yield(uint32_t& spins) {
  if (spins < 64) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
    ++spins;
  } else {
    sched_yield();
  }
}

void lock_spin(memorylock_t& obj) {
  if (obj.state.exchange(1, std::memory_order_acquire) == 0) return;
  for (uint32_t spins = 0;;) {
    while (obj.state.load(std::memory_order_relaxed) != 0) pause_or_yield(spins);
    if (obj.state.exchange(1, std::memory_order_acquire) == 0) return;
  }
}

void unlock_spin(memorylock_t& obj) { obj.state.store(0, std::memory_order_release); }

// --- owned shards --------------------------------------------------------------
// The owner marks itself busy and then reads `waiting`; a lock holder raises
// `waiting` and then reads `busy`: each must see the other's store before its
// own load. The owner pays nothing for that: the lock holder issues a
// process-wide barrier (membarrier), which orders the memory accesses of every
// running thread at that point and so makes the pair exclusive. Without that
// barrier no shard is owned, and every thread uses the locks.
bool process_barrier_register() {
#if defined(__linux__) && defined(__NR_membarrier)
  const long commands = syscall(__NR_membarrier, MEMBARRIER_CMD_QUERY, 0, 0);
  if (commands < 0 || (commands & MEMBARRIER_CMD_PRIVATE_EXPEDITED) == 0) return false;
  return syscall(__NR_membarrier, MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED, 0, 0) == 0;
#else
  return false;
#endif
}

bool process_barrier_available() {
  static const bool available = process_barrier_register();
  return available;
}

void process_barrier() {
#if defined(__linux__) && defined(__NR_membarrier)
  const long result = syscall(__NR_membarrier, MEMBARRIER_CMD_PRIVATE_EXPEDITED, 0, 0);
  OB_ASSERT(result == 0);
#endif
}

// The barrier interrupts every running thread of the process, so visits to an
// owned shard are rationed: past this many in a second its owner gives it up.
constexpr uint32_t VISITS_PER_SECOND = 16;

int64_t now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Counts a visit (lock held); true when the owner should give the shard up.
bool visit_counts_over(memoryvisits_t& obj) {
  const int64_t now = now_ms();
  if (now - obj.window_start_ms >= 1000) {
    obj.window_start_ms = now;
    obj.count = 0;
  }
  obj.count += 1;
  return obj.count > VISITS_PER_SECOND;
}

// Waits until the owner, told to stay out, has left its update.
void wait_for_owner(const memoryshard_t& shard) {
  for (uint32_t spins = 0; shard.busy.load(std::memory_order_acquire) != 0;) pause_or_yield(spins);
}

// How the calling thread holds a shard.
enum class Hold { Owner, Locked, OwnerOut, OwnerOutGiveUp };

// Every thread but the owner: the lock, and the owner kept out.
[[gnu::noinline]] Hold shard_enter_locked(memorystate_t& mem, uint32_t index) {
  memoryshard_t& shard = mem.shards[index];
  lock_spin(shard.lock);
  if (shard.owner.load(std::memory_order_relaxed) != MEMORYOWNER_Thread) return Hold::Locked;
  const bool give_up = visit_counts_over(mem.visits[index]);
  shard.waiting.store(1, std::memory_order_relaxed);
  process_barrier();
  wait_for_owner(shard);
  return give_up ? Hold::OwnerOutGiveUp : Hold::OwnerOut;
}

// The owner, told to take the lock: steps aside, queues on the lock, and
// leaves the fast path for good once the shard is given up.
[[gnu::noinline]] Hold shard_enter_stepping_aside(memoryshard_t& shard) {
  shard.busy.store(0, std::memory_order_release);
  lock_spin(shard.lock);
  if (shard.owner.load(std::memory_order_relaxed) == MEMORYOWNER_GivenUp) {
    t_owned = UINT32_MAX;
    t_owned_shard = nullptr;
  }
  return Hold::Locked;
}

// Takes the shard for one update; for the owner two plain stores and a plain
// load around the update.
inline Hold shard_enter(memorystate_t& mem, uint32_t index, bool owner) {
  if (!owner) return shard_enter_locked(mem, index);
  memoryshard_t& shard = mem.shards[index];
  shard.busy.store(1, std::memory_order_relaxed);
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the barrier's other half
  if (shard.waiting.load(std::memory_order_acquire) != 0) return shard_enter_stepping_aside(shard);
  return Hold::Owner;
}

inline void shard_leave(memoryshard_t& shard, Hold hold) {
  switch (hold) {
    case Hold::Owner:
      shard.busy.store(0, std::memory_order_release);
      return;
    case Hold::Locked:
      break;
    case Hold::OwnerOut:
      shard.waiting.store(0, std::memory_order_release);
      break;
    case Hold::OwnerOutGiveUp:
      // The owner sees `waiting` stay raised and moves to the lock for good.
      shard.owner.store(MEMORYOWNER_GivenUp, std::memory_order_relaxed);
      shard.waiting.store(2, std::memory_order_release);
      break;
  }
  unlock_spin(shard.lock);
}

// Frees the thread's shard when the thread ends, owned or given up, so that a
// later thread can own it (its blocks stay listed).
// The thread's cache of freed small blocks (below) is emptied then as well.
void cache_flush();

struct shardowner_t {
  bool armed = false;
  bool cache_armed = false;  // set when the thread gets a shard, so that its end runs this
  ~shardowner_t() {
    t_exiting = true;
    cache_flush();
    if (!armed) return;
    memoryshard_t& shard = state().shards[t_shard];
    lock_spin(shard.lock);
    shard.owner.store(MEMORYOWNER_None, std::memory_order_relaxed);
    shard.waiting.store(0, std::memory_order_relaxed);
    t_owned = UINT32_MAX;
    t_owned_shard = nullptr;
    unlock_spin(shard.lock);
  }
};
thread_local shardowner_t t_shardowner;

// --- the thread's block cache ---------------------------------------------------
// Small blocks are allocated and released all the time (strings, messages,
// records), and the C library's own per-thread cache costs as much as all of
// the bookkeeping above. So a released small block of the thread's own shard
// is kept in a per-thread bin of its size class and handed out again by the
// thread's next allocation of that class; a full bin, a large block, a block
// of another shard or a thread that is ending goes to free(). Every block is
// asked of malloc at its class size (the size rounded up to CACHE_STEP), so
// any block of a class holds any request of it.
//
// A cached block stays on its shard's live list, marked freed (its header
// says so, under the shard's hold): the release and the next allocation
// then only flip that mark and the counts, instead of unlinking the block
// and linking it again, which touches the neighbours' headers. It is not
// live: the counts leave it out, the report and the dump pass over it, and a
// second release of it is caught as before. It leaves the list when it goes
// to free(), or when the state is reset: the reset takes the cached blocks
// off the lists it lets go, the block's generation then says it is on none,
// and it is put on the current list when it is handed out again. A live
// block from before a reset is not kept when it is released. Under a
// sanitizer every block goes straight back to the C library, so that use
// after release stays visible.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define OB_MEMORY_CACHE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define OB_MEMORY_CACHE 0
#endif
#endif
#ifndef OB_MEMORY_CACHE
#define OB_MEMORY_CACHE 1
#endif

constexpr uint64_t CACHE_STEP = 16;          // malloc's alignment: every cached block has at least this
constexpr uint64_t CACHE_LARGEST = 512;      // whole block, header and guard included
constexpr uint32_t CACHE_CLASSES = uint32_t(CACHE_LARGEST / CACHE_STEP);
constexpr uint32_t CACHE_DEPTH = 32;         // blocks kept per class: at most 264 KiB a thread

struct blockcache_t {
  memory_header_t* head[CACHE_CLASSES];  // linked through the header's `atfree_context`
  uint32_t count[CACHE_CLASSES];  // CACHE_DEPTH in every class once the thread's end emptied it
};
thread_local constinit blockcache_t t_cache{};

// The class of a block of `total` bytes (a multiple of CACHE_STEP), or
// CACHE_CLASSES when it is not cached.
constexpr uint32_t cache_class(uint64_t total) {
  return total <= CACHE_LARGEST ? uint32_t(total / CACHE_STEP) - 1 : CACHE_CLASSES;
}

// The bytes a block of num_bytes is asked for with the smallest alignment.
constexpr uint64_t class_total(uint64_t num_bytes) {
  return round_up(round_up(HEADER_SIZE + num_bytes, 4) + 4, CACHE_STEP);
}

inline memory_header_t* cache_take(uint32_t cls) {
  if (!OB_MEMORY_CACHE || cls >= CACHE_CLASSES) return nullptr;
  memory_header_t* ref = t_cache.head[cls];
  if (ref == nullptr) return nullptr;
  t_cache.head[cls] = static_cast<memory_header_t*>(ref->atfree_context);
  t_cache.count[cls] -= 1;
  return ref;
}

// Whether the thread may keep a released block of this class.
inline bool cache_has_room(uint32_t cls) {
  return OB_MEMORY_CACHE && cls < CACHE_CLASSES && t_cache.count[cls] < CACHE_DEPTH;
}

// Only a thread with a shard keeps blocks: its end empties the cache.
inline void cache_put(memory_header_t* ref, uint32_t cls) {
  ref->atfree_context = t_cache.head[cls];
  t_cache.head[cls] = ref;
  t_cache.count[cls] += 1;
}

// First use on a thread: a free shard of its own, else one of the shared ones.
[[gnu::noinline]] uint32_t assign_shard() {
  memorystate_t& mem = state();
  // The thread keeps blocks of its shard in its cache from now on.
  if (!t_exiting) t_shardowner.cache_armed = true;
  if (!t_exiting && process_barrier_available()) {
    for (uint32_t i = 0; i < OWNED_SHARDS; ++i) {
      memoryshard_t& shard = mem.shards[i];
      if (shard.owner.load(std::memory_order_relaxed) != MEMORYOWNER_None) continue;
      lock_spin(shard.lock);
      const bool free = shard.owner.load(std::memory_order_relaxed) == MEMORYOWNER_None;
      if (free) {
        shard.owner.store(MEMORYOWNER_Thread, std::memory_order_relaxed);
        mem.visits[i] = memoryvisits_t{};
      }
      unlock_spin(shard.lock);
      if (free) {
        t_shardowner.armed = true;  // frees the shard at thread end
        t_shard = i;
        t_owned = i;
        t_owned_shard = &shard;
        return i;
      }
    }
  }
  t_shard = OWNED_SHARDS + g_next_shared.fetch_add(1, std::memory_order_relaxed) % MEMORY_SHARED_SHARDS;
  t_owned = UINT32_MAX;
  t_owned_shard = nullptr;
  return t_shard;
}

// Every shard at once (report, dump, reset): all locks in index order, then
// every owner kept out with one barrier for all of them.
void lock_all(memorystate_t& obj, bool (&owner_out)[MEMORY_SHARDS]) {
  bool any = false;
  for (uint32_t i = 0; i < MEMORY_SHARDS; ++i) {
    memoryshard_t& shard = obj.shards[i];
    lock_spin(shard.lock);
    owner_out[i] = shard.owner.load(std::memory_order_relaxed) == MEMORYOWNER_Thread;
    if (owner_out[i]) shard.waiting.store(1, std::memory_order_relaxed);
    any = any || owner_out[i];
  }
  if (!any) return;
  process_barrier();
  for (uint32_t i = 0; i < MEMORY_SHARDS; ++i) {
    if (owner_out[i]) wait_for_owner(obj.shards[i]);
  }
}

void unlock_all(memorystate_t& obj, const bool (&owner_out)[MEMORY_SHARDS]) {
  for (uint32_t i = MEMORY_SHARDS; i-- > 0;) {
    if (owner_out[i]) obj.shards[i].waiting.store(0, std::memory_order_release);
    unlock_spin(obj.shards[i].lock);
  }
}

// Visits every live block newest first (by sequence number) across the shards,
// passing over the cached ones. A list is not in order: a cached block keeps
// its place when it is handed out again with a new number. The caller holds
// every shard.
template <class Fn>
void for_each_live(memorystate_t& obj, Fn&& fn) {
  std::vector<memory_header_t*> live;
  for (const memoryshard_t& shard : obj.shards) {
    for (memory_header_t* ref = shard.head; ref != nullptr; ref = ref->next) {
      if (ref->freed_marker != MAGIC_MARKER) live.push_back(ref);
    }
  }
  std::sort(live.begin(), live.end(),
            [](const memory_header_t* a, const memory_header_t* b) { return a->seq > b->seq; });
  for (memory_header_t* ref : live) fn(ref);
}

// --- blocks ----------------------------------------------------------------------
uint32_t shard_of(const memory_header_t* ref) { return (ref->flags >> MEMORYFLAG_ShardShift) & (MEMORY_SHARDS - 1); }

// The reset generation of the lists the block was put on.
uint32_t generation_of(const memory_header_t* ref) {
  return (ref->flags >> MEMORYFLAG_GenerationShift) & MEMORY_GENERATION_MASK;
}

uint32_t header_flags(uint32_t flags, const memoryshard_t& shard, uint32_t shard_index) {
  return (flags & FLAGS_MASK) | (uint32_t(shard.generation) << MEMORYFLAG_GenerationShift) |
         (shard_index << MEMORYFLAG_ShardShift);
}

uint32_t* trailing_guard(memory_header_t* ref) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(ref) + round_up(HEADER_SIZE + ref->num_bytes, 4));
}

// Counters are written only by the shard's holder: a load and a store, no
// locked instruction.
template <class T>
T load(const std::atomic<T>& counter) {
  return counter.load(std::memory_order_relaxed);
}
template <class T>
void store(std::atomic<T>& counter, T value) {
  counter.store(value, std::memory_order_relaxed);
}

// A shard's live counts from its running totals. What was released was
// allocated before, so the releases are read first; the loads are relaxed,
// so a difference below 0 is read as 0 all the same.
uint32_t shard_live_blocks(const memoryshard_t& shard) {
  const uint32_t released = load(shard.releases);
  const int32_t live = int32_t(uint32_t(load(shard.allocations)) - released);
  return live > 0 ? uint32_t(live) : 0;
}

uint64_t shard_live_bytes(const memoryshard_t& shard) {
  const uint64_t released = load(shard.bytes_released);
  const uint64_t allocated = load(shard.bytes_allocated);
  return allocated > released ? allocated - released : 0;
}

// A fold that passes a peak raises it; another thread may have raised it
// further meanwhile.
[[gnu::noinline]] void raise_peak(std::atomic<int64_t>& peak, int64_t value) {
  int64_t seen = peak.load(std::memory_order_relaxed);
  while (value > seen && !peak.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
  }
}

// Moves the shard's unfolded counts by a change of the live ones; once they
// have moved by a batch, passes them on to the process-wide counts (rare, so
// out of line). The holder calls it.
[[gnu::noinline]] void totals_fold(memorytotals_t& obj, memoryshard_t& shard, int64_t blocks, int64_t bytes) {
  shard.unfolded_blocks = 0;
  shard.unfolded_bytes = 0;
  const int64_t live_blocks = obj.live_blocks.fetch_add(blocks, std::memory_order_relaxed) + blocks;
  const int64_t live_bytes = obj.live_bytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  if (blocks > 0 && live_blocks > obj.peak_blocks.load(std::memory_order_relaxed)) {
    raise_peak(obj.peak_blocks, live_blocks);
  }
  if (bytes > 0 && live_bytes > obj.peak_bytes.load(std::memory_order_relaxed)) raise_peak(obj.peak_bytes, live_bytes);
}

// An allocation only raises the unfolded counts and a release only lowers
// them, so each tests the one bound it can pass.
inline void unfolded_in(memorytotals_t& obj, memoryshard_t& shard, int64_t bytes) {
  const int64_t blocks = shard.unfolded_blocks + 1;
  bytes += shard.unfolded_bytes;
  if (blocks >= MEMORY_FOLD_BLOCKS || bytes >= MEMORY_FOLD_BYTES) {
    totals_fold(obj, shard, blocks, bytes);
    return;
  }
  shard.unfolded_blocks = int16_t(blocks);
  shard.unfolded_bytes = int32_t(bytes);
}

inline void unfolded_out(memorytotals_t& obj, memoryshard_t& shard, int64_t bytes) {
  const int64_t blocks = shard.unfolded_blocks - 1;
  bytes = shard.unfolded_bytes - bytes;
  if (blocks <= -MEMORY_FOLD_BLOCKS || bytes <= -MEMORY_FOLD_BYTES) {
    totals_fold(obj, shard, blocks, bytes);
    return;
  }
  shard.unfolded_blocks = int16_t(blocks);
  shard.unfolded_bytes = int32_t(bytes);
}

// The next run of sequence numbers for a shard: once in MEMORY_SEQ_RUN
// allocations, so out of line.
[[gnu::noinline]] uint32_t sequence_run(memorystate_t& mem) {
  return mem.sequence.fetch_add(MEMORY_SEQ_RUN, std::memory_order_relaxed);
}

// The list and counter updates of an allocation and of a release; the caller
// holds the shard.
inline void list_push(memoryshard_t& shard, memory_header_t* ref) {
  memory_header_t* const head = shard.head;
  ref->prev = nullptr;
  ref->next = head;
  if (head != nullptr) head->prev = ref;
  shard.head = ref;
}

inline void list_unlink(memoryshard_t& shard, memory_header_t* ref) {
  memory_header_t* const prev = ref->prev;
  memory_header_t* const next = ref->next;
  if (prev != nullptr) {
    prev->next = next;
  } else if (shard.head == ref) {
    shard.head = next;
  }
  if (next != nullptr) next->prev = prev;
}

// Numbers the block and counts it live.
inline void count_in(memorystate_t& mem, memoryshard_t& shard, memory_header_t* ref, uint64_t num_bytes) {
  uint32_t seq = shard.seq_next;
  if (seq % MEMORY_SEQ_RUN == 0) seq = sequence_run(mem);
  shard.seq_next = seq + 1;
  ref->seq = seq;
  store(shard.allocations, load(shard.allocations) + 1);
  store(shard.bytes_allocated, load(shard.bytes_allocated) + num_bytes);
  unfolded_in(mem.totals, shard, int64_t(num_bytes));
}

// A block from before the last reset was never counted in this period: it is
// not counted out either.
inline void count_out(memorystate_t& mem, memoryshard_t& shard, uint64_t num_bytes, bool current) {
  if (!current) return;
  store(shard.releases, load(shard.releases) + 1);
  store(shard.bytes_released, load(shard.bytes_released) + num_bytes);
  unfolded_out(mem.totals, shard, int64_t(num_bytes));
}

// Blocks of the thread's cache go back to the C library: off their lists
// first (a reset has taken the older ones off already).
void cache_flush() {
  memorystate_t& mem = state();
  for (uint32_t cls = 0; cls < CACHE_CLASSES; ++cls) {
    while (memory_header_t* ref = cache_take(cls)) {
      const uint32_t shard_index = shard_of(ref);
      memoryshard_t& shard = mem.shards[shard_index];
      const Hold hold = shard_enter(mem, shard_index, shard_index == t_owned);
      if (generation_of(ref) == shard.generation) list_unlink(shard, ref);
      shard_leave(shard, hold);
      memory_aligned_free(ref);
    }
    // Nothing is kept from here on, whatever the thread still releases.
    t_cache.count[cls] = CACHE_DEPTH;
  }
}

// A block of the thread's cache handed out again: still on its shard's list,
// or on none when the state was reset meanwhile.
void* reuse_cached(memorystate_t& mem, memory_header_t* ref, uint64_t num_bytes, uint64_t total, uint32_t tag,
                   uint32_t flags) {
  char* const block = reinterpret_cast<char*>(ref);
  if (flags & MEMORYFLAG_Zero) std::memset(block + HEADER_SIZE, 0, total - HEADER_SIZE);
  ref->num_bytes = num_bytes;
  ref->atfree_function = nullptr;
  ref->atfree_context = nullptr;
  ref->ref_count.store(1, std::memory_order_relaxed);
  ref->tag = tag & 0x00FFFFFF;
  const uint32_t shard_index = shard_of(ref);
  memoryshard_t& shard = mem.shards[shard_index];
  const Hold hold = shard_enter(mem, shard_index, shard_index == t_owned);
  if (generation_of(ref) != shard.generation) list_push(shard, ref);
  ref->flags = header_flags(flags, shard, shard_index);
  ref->freed_marker = 0;
  count_in(mem, shard, ref, num_bytes);
  shard_leave(shard, hold);
  *trailing_guard(ref) = MAGIC_MARKER;
  return block + HEADER_SIZE;
}

// --- the cached paths ----------------------------------------------------------
// Most allocations and releases are small blocks of a thread that owns its
// shard. For them the whole of the work is inline and touches only the
// thread's own data: its bin, its shard's cache line, the block. Each step
// that could find something unusual (no owned shard, an empty or full bin, a
// visitor waiting, a block from before a reset) gives up before it has
// changed anything, and the general path then does the whole work.

// Requests of up to this many bytes have a class (the header and the guard
// fill the rest of CACHE_LARGEST).
constexpr uint64_t CACHE_LARGEST_REQUEST = CACHE_LARGEST - HEADER_SIZE - 4;

// The class of a request of 1 ... CACHE_LARGEST_REQUEST bytes at an alignment
// of at most CACHE_STEP: class_total folded into one add and shift.
constexpr uint32_t request_class(uint64_t num_bytes) {
  return uint32_t((num_bytes + HEADER_SIZE + 4 + CACHE_STEP - 1) / CACHE_STEP - 1);
}
constexpr bool request_class_matches() {
  for (uint64_t n = 1; n <= CACHE_LARGEST_REQUEST; ++n) {
    if (request_class(n) != cache_class(class_total(n))) return false;
  }
  return cache_class(class_total(CACHE_LARGEST_REQUEST + 1)) == CACHE_CLASSES;
}
static_assert(request_class_matches(), "the folded class is the class of the block's total size");

// The alignments a block of the class size honours: 0, 1, 2, 4, 8 and 16, as
// bits of a mask indexed by the alignment.
constexpr uint32_t CACHE_ALIGNMENTS = 1u << 0 | 1u << 1 | 1u << 2 | 1u << 4 | 1u << 8 | 1u << 16;

// The owner's hold of its shard, as shard_enter takes it, but giving up
// instead of stepping aside when a visitor waits, and only while the block
// is on the shard's current lists (its generation and shard in `listed`, the
// header's flags).
inline bool owner_enter_for(memoryshard_t& shard, uint32_t listed, uint32_t shard_index) {
  shard.busy.store(1, std::memory_order_relaxed);
  std::atomic_signal_fence(std::memory_order_seq_cst);  // the barrier's other half
  const uint32_t expected = (shard_index << (MEMORYFLAG_ShardShift - MEMORYFLAG_GenerationShift)) | shard.generation;
  if (shard.waiting.load(std::memory_order_acquire) == 0 && (listed >> MEMORYFLAG_GenerationShift) == expected) {
    return true;
  }
  shard.busy.store(0, std::memory_order_release);
  return false;
}

// A request of 1 ... CACHE_LARGEST_REQUEST bytes without MEMORYFLAG_Zero.
[[gnu::always_inline]] inline void* alloc_cached(uint64_t num_bytes, uint32_t tag, uint32_t flags) {
  if constexpr (!OB_MEMORY_CACHE) return nullptr;
  const uint32_t cls = request_class(num_bytes);
  memoryshard_t* const shard = t_owned_shard;
  memory_header_t* const ref = t_cache.head[cls];
  if (shard == nullptr || ref == nullptr) return nullptr;
  const uint32_t listed = ref->flags;
  if (!owner_enter_for(*shard, listed, t_owned)) return nullptr;
  t_cache.head[cls] = static_cast<memory_header_t*>(ref->atfree_context);
  t_cache.count[cls] -= 1;
  ref->num_bytes = num_bytes;
  ref->atfree_function = nullptr;
  ref->atfree_context = nullptr;
  ref->ref_count.store(1, std::memory_order_relaxed);
  ref->tag = tag;
  ref->flags = (listed & ~FLAGS_MASK) | (flags & FLAGS_MASK);
  ref->freed_marker = 0;
  count_in(state(), *shard, ref, num_bytes);
  shard->busy.store(0, std::memory_order_release);
  char* const data = reinterpret_cast<char*>(ref) + HEADER_SIZE;
  // From the argument: the stores above may alias num_bytes for the compiler.
  const uint32_t guard = MAGIC_MARKER;
  std::memcpy(data + round_up(num_bytes, 4), &guard, sizeof guard);
  return data;
}

// A sound block's last release into the thread's bin; false when it is not
// kept there.
[[gnu::always_inline]] inline bool release_cached(memory_header_t* ref) {
  if constexpr (!OB_MEMORY_CACHE) return false;
  memoryshard_t* const shard = t_owned_shard;
  const uint64_t num_bytes = ref->num_bytes;
  if (shard == nullptr || num_bytes - 1 >= CACHE_LARGEST_REQUEST) return false;
  const uint32_t cls = request_class(num_bytes);
  if (t_cache.count[cls] >= CACHE_DEPTH) return false;
  if (!owner_enter_for(*shard, ref->flags, t_owned)) return false;
  count_out(state(), *shard, num_bytes, true);
  ref->freed_marker = MAGIC_MARKER;  // under the hold: the report and the dump read it
  shard->busy.store(0, std::memory_order_release);
  cache_put(ref, cls);
  return true;
}

[[gnu::noinline, gnu::cold]] void report_failed_alloc(uint64_t num_bytes, uint32_t tag) {
  log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "FATAL ERROR failed to allocate %llu bytes (tag %s)",
             static_cast<unsigned long long>(num_bytes), memory_tag_text(tag).text);
}

// The release's fault reports: a second release, a damaged leading or trailing
// guard.
[[gnu::noinline, gnu::cold]] void report_release_faults(memory_header_t* ref, void* ptr, bool freed_before,
                                                        bool pre_trampled, bool post_trampled) {
  const memorytagtext_t tag = memory_tag_text(ref->tag);
  const unsigned long long size = static_cast<unsigned long long>(ref->num_bytes);
  if (freed_before || pre_trampled) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "double free detected: tag=%s seq=%u size=%llu, ptr=%p",
               tag.text, ref->seq, size, ptr);
  }
  if (pre_trampled) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "memory trampling detected pre: tag=%s seq=%u size=%llu, ptr=%p",
               tag.text, ref->seq, size, ptr);
  }
  if (post_trampled) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "memory trampling detected post: tag=%s seq=%u size=%llu, ptr=%p",
               tag.text, ref->seq, size, ptr);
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
  if (t_shard == UINT32_MAX) return assign_shard();
  return t_shard;
}

void memory_state_reset(memorystate_t& obj) {
  bool owner_out[MEMORY_SHARDS];
  lock_all(obj, owner_out);
  for (memoryshard_t& shard : obj.shards) {
    // Cached blocks leave the lists that are let go here, so that those keep
    // only blocks that are still live: a cached block is put on the new
    // lists when it is handed out again, and no release of a live block from
    // before the reset reaches it through the old one.
    for (memory_header_t* ref = shard.head; ref != nullptr;) {
      memory_header_t* const next = ref->next;
      if (ref->freed_marker == MAGIC_MARKER) {
        list_unlink(shard, ref);
        ref->prev = nullptr;
        ref->next = nullptr;
      }
      ref = next;
    }
    shard.head = nullptr;
    store(shard.allocations, uint64_t(0));
    store(shard.bytes_allocated, uint64_t(0));
    store(shard.releases, 0u);
    store(shard.bytes_released, uint64_t(0));
    shard.seq_next = 0;
    shard.unfolded_blocks = 0;
    shard.unfolded_bytes = 0;
    // Blocks listed until now are left out from here on.
    shard.generation = uint16_t(shard.generation + 1);
  }
  store(obj.totals.live_blocks, int64_t(0));
  store(obj.totals.live_bytes, int64_t(0));
  store(obj.totals.peak_blocks, int64_t(0));
  store(obj.totals.peak_bytes, int64_t(0));
  obj.sequence.store(0, std::memory_order_relaxed);
  unlock_all(obj, owner_out);
}

namespace {

// Every request the cached path does not serve, with every assertion.
[[gnu::noinline]] void* alloc_general(uint64_t num_bytes, uint64_t alignment, uint32_t tag, uint32_t flags) {
  // One load on the way through; the full assertion (get_context's own
  // included) only when it fails.
  if (ob_context_detail::g_context.ref_count.load(std::memory_order_relaxed) <= 0) {
    OB_ASSERT(get_context().ref_count > 0);
  }
  OB_ASSERT(num_bytes > 0);
  OB_ASSERT(alignment <= HEADER_SIZE);
  OB_ASSERT((tag & 0xFF000000) == 0);

  const uint64_t a = alignment == 0 ? 1 : alignment;
  // A data pointer HEADER_SIZE bytes into the block cannot honour a larger or a
  // non-power-of-two alignment: fail instead of returning a misaligned block.
  const bool bad_request = a > HEADER_SIZE || (a & (a - 1)) != 0 || num_bytes > MAX_BYTES;
  const uint64_t A = a < CACHE_STEP ? CACHE_STEP : a;
  const uint64_t trail = round_up(HEADER_SIZE + num_bytes, 4);
  // At least the class size (A is a multiple of CACHE_STEP), so that any
  // cached block of the class holds the request.
  const uint64_t total = round_up(trail + 4, A);

  memorystate_t& mem = state();
  if (!bad_request && A == CACHE_STEP) {
    // total == class_total(num_bytes)
    if (memory_header_t* cached = cache_take(cache_class(total))) {
      return reuse_cached(mem, cached, num_bytes, total, tag, flags);
    }
  }
  char* const block = bad_request ? nullptr : static_cast<char*>(memory_aligned_alloc(total, A));
  if (block == nullptr) {
    if ((flags & MEMORYFLAG_Quiet) == 0) report_failed_alloc(num_bytes, tag);
    return nullptr;
  }
  if (flags & MEMORYFLAG_Zero) std::memset(block, 0, total);

  const uint32_t shard_index = memory_thread_shard();
  memory_header_t* ref = reinterpret_cast<memory_header_t*>(block);
  ref->num_bytes = num_bytes;
  ref->atfree_function = nullptr;
  ref->atfree_context = nullptr;
  new (&ref->ref_count) std::atomic<uint32_t>(1);
  ref->tag = tag & 0x00FFFFFF;
  ref->freed_marker = 0;

  memoryshard_t& shard = mem.shards[shard_index];
  const Hold hold = shard_enter(mem, shard_index, shard_index == t_owned);
  ref->flags = header_flags(flags, shard, shard_index);
  list_push(shard, ref);
  count_in(mem, shard, ref, num_bytes);
  shard_leave(shard, hold);

  ref->magic_marker = MAGIC_MARKER;
  *reinterpret_cast<uint32_t*>(block + trail) = MAGIC_MARKER;
  return block + HEADER_SIZE;
}

void release_block(memory_header_t* ref, bool keepable);

// Every release the quick test in memory_release does not pass: shared
// blocks, damaged ones, second releases.
[[gnu::noinline]] void release_checked(void* ptr) {
  memory_header_t* ref = memory_header(ptr);
  const bool pre_trampled = !OB_ASSERT(ref->magic_marker == MAGIC_MARKER);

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

  const bool freed_before = before == 0 || ref->freed_marker == MAGIC_MARKER;
  const bool post_trampled = *trailing_guard(ref) != MAGIC_MARKER;
  if (freed_before || pre_trampled || post_trampled) {
    report_release_faults(ref, ptr, freed_before, pre_trampled, post_trampled);
  }
  // A block that was already freed is not touched again: no at-free call, no
  // unlink, no second free.
  if (freed_before) return;

  if (ref->atfree_function != nullptr) ref->atfree_function(ptr, ref->atfree_context);
  // A damaged block goes back to the C library: handed out again it would
  // keep the damage (a cached block's leading guard is not written again).
  const bool sound = !pre_trampled && !post_trampled;
  if (!sound || !release_cached(ref)) release_block(ref, sound);
}

// Off the live list and back to the C library, or into the thread's bin
// under a lock when the thread has no shard of its own.
[[gnu::noinline]] void release_block(memory_header_t* ref, bool keepable) {
  const uint32_t shard_index = shard_of(ref);
  const uint64_t num_bytes = ref->num_bytes;
  const uint32_t cls = cache_class(class_total(num_bytes));
  memorystate_t& mem = state();
  memoryshard_t& shard = mem.shards[shard_index];
  const Hold hold = shard_enter(mem, shard_index, shard_index == t_owned);
  // Only blocks of the thread's own shard are kept (the thread holds that
  // shard cheaply when it hands them out again), and only ones on the
  // current lists: one from before a reset leaves its old list now.
  const bool current = generation_of(ref) == shard.generation;
  const bool keep = keepable && current && shard_index == t_shard && cache_has_room(cls);
  count_out(mem, shard, num_bytes, current);
  if (keep) {
    // Marked under the hold: the report and the dump read the mark.
    ref->freed_marker = MAGIC_MARKER;
  } else {
    list_unlink(shard, ref);
  }
  shard_leave(shard, hold);
  if (keep) {
    cache_put(ref, cls);
    return;
  }
  ref->freed_marker = MAGIC_MARKER;
  memory_aligned_free(ref);
}

// The last release of a block with an at-free call: out of line, so that the
// cached path calls nothing.
[[gnu::noinline]] void release_after_atfree(void* ptr) {
  memory_header_t* ref = memory_header(ptr);
  ref->atfree_function(ptr, ref->atfree_context);
  if (!release_cached(ref)) release_block(ref, true);
}

}  // namespace

void* memory_alloc(uint64_t num_bytes, uint64_t alignment, uint32_t tag, uint32_t flags) {
  // The cached path asks only what rules it in (a valid small request that
  // needs no zeroing, an attached context); everything else, assertions
  // included, goes the general way.
  if (num_bytes - 1 < CACHE_LARGEST_REQUEST && alignment <= CACHE_STEP && ((CACHE_ALIGNMENTS >> alignment) & 1) != 0 &&
      (tag & 0xFF000000) == 0 && (flags & MEMORYFLAG_Zero) == 0 &&
      ob_context_detail::g_context.ref_count.load(std::memory_order_relaxed) > 0) {
    if (void* data = alloc_cached(num_bytes, tag, flags)) return data;
  }
  return alloc_general(num_bytes, alignment, tag, flags);
}

void memory_release(void* ptr) {
  if (ptr == nullptr) return;
  memory_header_t* ref = memory_header(ptr);
  // The common case, the only holder of a sound block, in four loads. A
  // holder that sees the count at 1 is the only holder: nobody else can add
  // a reference, so the last release needs no atomic read-modify-write.
  if (ref->magic_marker == MAGIC_MARKER && ref->ref_count.load(std::memory_order_acquire) == 1 &&
      ref->freed_marker != MAGIC_MARKER && *trailing_guard(ref) == MAGIC_MARKER) {
    ref->ref_count.store(0, std::memory_order_relaxed);
    if (ref->atfree_function != nullptr) return release_after_atfree(ptr);
    if (!release_cached(ref)) release_block(ref, true);
    return;
  }
  release_checked(ptr);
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

// Each counter is read on its own, without keeping the owners out: exact
// whenever no other thread is allocating or releasing at the same time (and
// while every shard is held). The peaks are the folded ones, raised to the
// live counts read here, which were live at once when they are exact.
memorystats_t memory_stats() {
  memorystate_t& mem = state();
  memorystats_t out{};
  uint32_t used = 0;
  for (const memoryshard_t& shard : mem.shards) {
    const uint64_t allocations = load(shard.allocations);
    out.sequence += static_cast<uint32_t>(allocations);
    out.live_blocks += shard_live_blocks(shard);
    out.live_bytes += shard_live_bytes(shard);
    if (allocations != 0) ++used;
  }
  const int64_t peak_blocks = load(mem.totals.peak_blocks);
  const int64_t peak_bytes = load(mem.totals.peak_bytes);
  out.peak_blocks = peak_blocks > int64_t(out.live_blocks) ? static_cast<uint32_t>(peak_blocks) : out.live_blocks;
  out.peak_bytes = peak_bytes > int64_t(out.live_bytes) ? static_cast<uint64_t>(peak_bytes) : out.live_bytes;
  out.peak_bound_blocks = used * uint32_t(MEMORY_FOLD_BLOCKS - 1);
  out.peak_bound_bytes = uint64_t(used) * uint64_t(MEMORY_FOLD_BYTES - 1);
  return out;
}

uint64_t memory_stat_counter(uint32_t counter) {
  uint64_t sum = 0;
  for (const memoryshard_t& shard : state().shards) {
    switch (counter) {
      case CORESTAT_LiveBlocks:
        sum += shard_live_blocks(shard);
        break;
      case CORESTAT_LiveBytes:
        sum += shard_live_bytes(shard);
        break;
      case CORESTAT_Allocations:
        sum += load(shard.allocations);
        break;
      case CORESTAT_BytesAllocated:
        sum += load(shard.bytes_allocated);
        break;
      default:
        break;
    }
  }
  return sum;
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
  bool owner_out[MEMORY_SHARDS];
  lock_all(mem, owner_out);
  for_each_live(mem, [&](memory_header_t* ref) {
    if ((ref->flags & MEMORYFLAG_Quiet) == 0) {
      leaks.push_back({ref->tag, ref->seq, ref->num_bytes, reinterpret_cast<char*>(ref) + HEADER_SIZE});
    }
  });
  // Read while no thread can allocate: the live counts are exact.
  const memorystats_t stats = memory_stats();
  unlock_all(mem, owner_out);

  for (const leak_t& leak : leaks) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "memory leak: tag=%s seq=%u size=%llu, ptr=%p",
               memory_tag_text(leak.tag).text, leak.seq, static_cast<unsigned long long>(leak.size), leak.ptr);
  }
  const uint32_t count = static_cast<uint32_t>(leaks.size());
  if (count > 0) log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "%u unfreed memory allocations", count);
  const float peak_mb = static_cast<float>(stats.peak_bytes) / 1048576.0f;
  const float bound_mb = static_cast<float>(stats.peak_bound_bytes) / 1048576.0f;
  log_printf(LOGLEVEL_Info, LOGCATEGORY_General,
             "memory usage: %.02f MB peak (%u blocks), true to %.02f MB (%u blocks), %u allocs, %u leaks",
             static_cast<double>(peak_mb), stats.peak_blocks, static_cast<double>(bound_mb), stats.peak_bound_blocks,
             stats.sequence, count);
  g_last_leak_count.store(count);
}

void memory_dump(const char* path) {
  if (path == nullptr) return;
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return;
  memorystate_t& mem = state();
  bool owner_out[MEMORY_SHARDS];
  lock_all(mem, owner_out);
  std::fputs("seq, tag, size, ptr\n", file);
  for_each_live(mem, [&](memory_header_t* ref) {
    std::fprintf(file, "%u, %s, %llu, %p\n", ref->seq, memory_tag_text(ref->tag).text,
                 static_cast<unsigned long long>(ref->num_bytes), static_cast<void*>(reinterpret_cast<char*>(ref) + HEADER_SIZE));
  });
  unlock_all(mem, owner_out);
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

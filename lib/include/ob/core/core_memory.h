#pragma once
// Core memory blocks: every heap record of the core (strings, buffers, arrays,
// channels, messages, thread records, settings) lives in a tagged,
// reference-counted block behind a fixed 64-byte header. Copies share a block by
// raising its count; the last release frees it. Guards before and after the data
// catch overruns and double frees at release; every live block is accounted and
// listed, so the last detach of the core context reports what leaked.
//
// Allocation asserts an attached core context: static initialisers and code that
// runs after the last detach must not allocate blocks.
//
// How the live lists are kept without a lock on the common path
// ---------------------------------------------------------------
// The live blocks are kept in MEMORY_SHARDS lists (shards), each one cache line
// with its own spin lock, list head and running totals. A block records its
// shard in the top byte of its flags, so any thread can unlink it later.
//
// Who writes a shard. On its first allocation a thread claims a free shard of
// the first MEMORY_SHARDS - MEMORY_SHARED_SHARDS (under that shard's lock) and
// becomes its owner; all its allocations, and the releases of its own blocks,
// go to that shard. The owner updates it with plain loads and stores: it stores
// busy = 1, reads `waiting`, and when that is 0 does the update and stores
// busy = 0 (release). Any other thread that must write an owned shard (a
// release of a block made by the owner, the report, the dump, a reset) is a
// visitor: it takes the shard's lock, stores waiting = 1, calls
// membarrier(PRIVATE_EXPEDITED) and then waits until it reads busy == 0
// (acquire). Threads that find no free shard, and every thread when the system
// offers no such membarrier, use the last MEMORY_SHARED_SHARDS shards, which
// have no owner and are always written under their lock.
//
// Why that is safe. Owner and visitor each store their own flag and then load
// the other's (Dekker's pattern). The only reordering that could let both pass
// is a store still waiting in a CPU's store buffer while the later load
// already ran; the owner puts no fence there (only a compiler barrier), the
// membarrier supplies it: it runs a full memory barrier on every CPU that is
// running a thread of the process at that moment (a thread that is not
// running gets one from its context switch). So the owner's load of `waiting`
// is either after its barrier, and then sees 1 and the owner steps aside
// (busy = 0, then it queues on the lock like any visitor), or before it, and
// then its store busy = 1 was made visible by that barrier, the visitor's load
// after the syscall sees it and waits for the owner's release store of
// busy = 0, which also hands over the owner's list and counter writes. The
// visitor ends with waiting = 0 (release) and unlocks; the owner's next
// acquire load of `waiting` (or its lock) hands the visitor's writes back.
// A membarrier interrupts every running thread of the process, so visits are
// rationed: past 16 visits in one second the visitor gives the shard
// up (owner = GivenUp, `waiting` left at 2) and its owner takes the lock for
// every later update. When the owner thread ends, its shard is freed under the
// lock for another thread to claim; its live blocks stay on the list.
//
// Counters. Each shard keeps running totals of allocations and releases
// (blocks and bytes; the live counts are their differences), written only
// by whoever holds the shard and read by memory_stats without a
// lock (relaxed atomics), so live counts summed over the shards are exact when
// no other thread is allocating. The peaks cannot come from the shards, which
// each peak at their own time, and a shared counter updated by every
// allocation would put all threads on one cache line. So each shard also
// keeps what it has not yet passed on (`unfolded_blocks`, `unfolded_bytes`,
// plain fields under the same hold as its list), and folds that into the
// process-wide counts in memorystate_t::totals (two relaxed atomic adds) once
// it has moved by MEMORY_FOLD_BLOCKS blocks or MEMORY_FOLD_BYTES bytes either
// way; a fold that passes a peak raises it by compare-exchange. The fold is
// made before the hold ends, so between operations every shard differs from
// what it has passed on by less than one batch, and the shared count differs
// from the true live count by less than one batch per shard in use: the
// peaks, taken at the folds, are within that bound of the true peak, above
// or below (memorystats_t gives it, the usage line says it). Threads that
// allocate and release by turns never fold at all.
// Sequence numbers come from one process-wide counter in runs of
// MEMORY_SEQ_RUN per shard.
//
// The report and the dump. Both take every shard's lock in index order, mark
// every owned shard `waiting` and issue one membarrier for all of them, then
// wait for each owner to leave its update: from then on no thread can change
// any list. They gather the live blocks of every list (passing over blocks
// that a thread's cache keeps listed, marked freed) and go through them
// newest sequence number first. The
// report (run by the last detach, under the context mutex) copies the leaks
// and the counters out (the live counts are exact then), unlocks, and only
// then logs them, because logging allocates; its usage line gives the peak
// with the bound it is true to.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

// --- constants ----------------------------------------------------------------
constexpr uint64_t HEADER_SIZE = 64;            // bytes in front of the data; largest alignment
constexpr uint32_t MAGIC_MARKER = 0xabcd0123u;  // guard value

// Allocation flags.
enum : uint32_t {
  MEMORYFLAG_Quiet = 1,  // no failure message, never in the leak report, never shared
  MEMORYFLAG_Zero = 2,   // the whole block starts as zero bytes
};

// --- tags ---------------------------------------------------------------------
// A tag is three characters packed into the low 24 bits (first character in the
// lowest byte), so its bytes in memory read as a NUL-terminated text.
constexpr uint32_t memory_tag(char a, char b, char c) {
  return uint32_t(uint8_t(a)) | (uint32_t(uint8_t(b)) << 8) | (uint32_t(uint8_t(c)) << 16);
}
constexpr uint32_t memory_tag(const char (&text)[4]) { return memory_tag(text[0], text[1], text[2]); }
#define OB_MEMTAG(a, b, c) (memory_tag((a), (b), (c)))

// The tag as text, for messages.
struct memorytagtext_t {
  char text[4];
};
memorytagtext_t memory_tag_text(uint32_t tag);

// --- blocks -------------------------------------------------------------------
typedef void (*memory_atfree_fn)(void* data, void* context);

// num_bytes > 0; alignment a power of two up to HEADER_SIZE (0 means 1); the tag
// is a 24-bit value. Returns the data pointer, or null when out of memory.
void* memory_alloc(uint64_t num_bytes, uint64_t alignment, uint32_t tag, uint32_t flags);
// Drops one reference (null allowed); the last one calls the at-free function and
// frees the block.
void memory_release(void* ptr);
// Adds one reference (null allowed).
void memory_retain(void* ptr);
uint32_t memory_refcount(const void* ptr);  // 0 for null
uint64_t memory_size(const void* ptr);      // the size asked for; 0 for null
// At most one callback per block, run once when the block is finally released;
// a null function clears it.
void memory_set_atfree(void* ptr, memory_atfree_fn function, void* context);

// Leak report into the log (run by the last detach while the log is open).
void memory_report();
// The live blocks, newest first, into a text file.
void memory_dump(const char* path);

// Raw aligned allocation without header; num_bytes a multiple of alignment.
void* memory_aligned_alloc(uint64_t num_bytes, uint64_t alignment);
void memory_aligned_free(void* ptr);

// A constructed record in its own block: value-initialised in place, destroyed by
// the at-free call when the last reference is released with memory_release.
template <class T>
T* memory_new(uint32_t tag, uint32_t flags = 0) {
  static_assert(alignof(T) <= HEADER_SIZE, "records are aligned to at most HEADER_SIZE");
  void* data = memory_alloc(sizeof(T), alignof(T), tag, flags);
  if (data == nullptr) return nullptr;
  memory_set_atfree(
      data, [](void* p, void*) { static_cast<T*>(p)->~T(); }, nullptr);
  return ::new (data) T();
}

// --- accounting (tests and tools) --------------------------------------------
struct memorystats_t {
  uint32_t sequence;     // allocations since the state was last reset (the report's "allocs")
  uint32_t live_blocks;
  uint32_t peak_blocks;  // within peak_bound_blocks of the most blocks ever live at once
  uint64_t live_bytes;
  uint64_t peak_bytes;   // within peak_bound_bytes of the most bytes ever live at once
  uint32_t peak_bound_blocks;  // one batch less one for every shard used since the reset
  uint64_t peak_bound_bytes;
};
// A sample of the current attach period's counters (zeros when detached).
memorystats_t memory_stats();
// Leaks counted by the most recent memory_report (kept after the last detach,
// so a test can check the report that the detach wrote).
uint32_t memory_last_leak_count();

// --- block layout -------------------------------------------------------------
// header (HEADER_SIZE) | data (num_bytes) | pad to 4 | trailing guard (4) | pad.
// The caller's pointer is the data; the header lies directly before it.
struct memory_header_t {
  memory_header_t* prev;  // newer neighbour in the live list
  memory_header_t* next;  // older neighbour
  uint64_t num_bytes;
  memory_atfree_fn atfree_function;
  void* atfree_context;
  std::atomic<uint32_t> ref_count;
  uint32_t tag;
  uint32_t flags;         // allocation flags (low byte), reset generation (next 16 bits), live-list shard (top byte)
  uint32_t seq;
  uint32_t freed_marker;  // MAGIC_MARKER once freed
  uint32_t magic_marker;  // leading guard
};
static_assert(sizeof(memory_header_t) == HEADER_SIZE, "the header is exactly HEADER_SIZE bytes");

inline memory_header_t* memory_header(const void* data) {
  return reinterpret_cast<memory_header_t*>(const_cast<char*>(static_cast<const char*>(data)) - HEADER_SIZE);
}

// --- state (a member of the core context) -------------------------------------
// The shards, their owners and the barrier that keeps an owner out are
// described at the top of this file.
// Sequence numbers are handed to a shard in runs of MEMORY_SEQ_RUN from the one
// process-wide counter, so allocating threads do not share a counter either:
// numbers are unique and rise along each thread's allocations (on a single
// thread they are exactly 0, 1, 2, ...). Every shard's list is ordered newest
// first, except for blocks handed out again from a thread's cache; the
// report and the dump sort by sequence number.
constexpr uint32_t MEMORY_SHARDS = 64;
constexpr uint32_t MEMORY_SHARED_SHARDS = 8;
constexpr uint32_t MEMORY_SEQ_RUN = 1024;
constexpr uint32_t MEMORYFLAG_ShardShift = 24;
// The lists are let go at every reset; a block says in which generation of
// them it was listed (wrapping), so a block from before the reset is not
// counted out of the new period nor unlinked from a list it is not on.
constexpr uint32_t MEMORYFLAG_GenerationShift = 8;
constexpr uint32_t MEMORY_GENERATION_MASK = 0xFFFF;
// A shard passes its live counts on to the process-wide ones once they have
// moved by this many blocks or bytes; the peaks are true to within one batch
// per shard in use.
constexpr int32_t MEMORY_FOLD_BLOCKS = 64;
constexpr int32_t MEMORY_FOLD_BYTES = 65536;  // shard index in the header's flags
static_assert(MEMORY_SHARDS <= 256 && (MEMORY_SHARDS & (MEMORY_SHARDS - 1)) == 0, "the index fits the flags' top byte");

struct memorylock_t {
  std::atomic<uint32_t> state{0};
};

// Who may update a shard without its lock.
enum : uint32_t {
  MEMORYOWNER_None = 0,     // nobody: a thread may claim it
  MEMORYOWNER_Thread = 1,   // its owner
  MEMORYOWNER_GivenUp = 2,  // nobody; its former owner uses the lock until it ends
};

// One cache line; the owner's updates touch nothing else of the state. The
// counters are written by whoever holds the shard and read by memory_stats
// without a lock, hence relaxed atomics (plain moves on the hot path). Live
// values are the difference of two running totals, so that an allocation and
// a release each only add to counters of their own.
struct alignas(64) memoryshard_t {
  memorylock_t lock;                 // every thread but the owner takes it
  std::atomic<uint32_t> owner{MEMORYOWNER_None};  // changed under the lock
  std::atomic<uint32_t> busy{0};     // the owner is inside an update
  std::atomic<uint32_t> waiting{0};  // the owner must take the lock: 1 while a holder waits, 2 once given up
  memory_header_t* head = nullptr;   // newest block of this shard
  std::atomic<uint64_t> allocations{0};  // since the last reset
  std::atomic<uint64_t> bytes_allocated{0};
  std::atomic<uint64_t> bytes_released{0};  // of blocks counted in since the last reset: live bytes are the difference
  std::atomic<uint32_t> releases{0};  // the same: live blocks are the low 32 bits of `allocations` less this
  uint32_t seq_next = 0;  // next number of the shard's run; a multiple of MEMORY_SEQ_RUN: run used up
  int32_t unfolded_bytes = 0;   // live bytes not yet passed on to the totals; below one batch either way
  int16_t unfolded_blocks = 0;  // the same in blocks
  uint16_t generation = 0;      // of the lists, raised by every reset
};
static_assert(sizeof(memoryshard_t) == 64, "a shard is one cache line");

// Visits to an owned shard by other threads, counted under its lock.
struct memoryvisits_t {
  int64_t window_start_ms = 0;
  uint32_t count = 0;  // in the current window
};

// The process-wide live counts and their peaks, fed by the shards' folds.
// Signed: a shard that has released more than it has passed on adds a
// negative batch.
struct alignas(64) memorytotals_t {
  std::atomic<int64_t> live_blocks{0};
  std::atomic<int64_t> live_bytes{0};
  std::atomic<int64_t> peak_blocks{0};
  std::atomic<int64_t> peak_bytes{0};
};

struct memorystate_t {
  memoryshard_t shards[MEMORY_SHARDS];
  memoryvisits_t visits[MEMORY_SHARDS];
  memorytotals_t totals;
  alignas(64) std::atomic<uint32_t> sequence{0};  // start of the next run
};

// The shard (and statistics stripe) of the calling thread.
uint32_t memory_thread_shard();
// Empties the state (first attach and last detach).
void memory_state_reset(memorystate_t& obj);
// The statistics counters that the shards keep (CORESTAT_LiveBlocks,
// _LiveBytes, _Allocations, _BytesAllocated), summed over the shards.
uint64_t memory_stat_counter(uint32_t counter);

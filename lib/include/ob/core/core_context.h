#pragma once
// The core context: one process-wide record holding the state of every core
// service (memory, log, crash state, configuration registry, message system,
// resource cache, application names), and one record per thread (tls_t).
//
// Every thread that uses the core attaches at its start and detaches at its end.
// The first attach of the process starts every service in a fixed order, the
// last detach stops them in reverse and writes the leak report while the log is
// still open. A thread that never attached gets a record on first get_tls(),
// freed by the process's last detach.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "ob/core/core_assert.h"
#include "ob/core/core_config.h"
#include "ob/core/core_log_state.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_msgnode.h"
#include "ob/core/core_path.h"
#include "ob/core/core_resource.h"
#include "ob/core/core_string.h"

// --- attach and detach --------------------------------------------------------
// Both may nest on one thread; only the outermost pair makes and frees the
// thread's record, and only the process's first/last start and stop services.
void context_attach();
void context_detach();

struct context_t;
struct tls_t;
inline context_t& get_context();  // asserts "ctx.ref_count > 0"
inline tls_t& get_tls();          // the calling thread's record, made on first use

// --- application names (filled by the log set-up) -----------------------------
const string_t& string_empty();  // stays empty; for functions that must return a string
const string_t& context_display_name();
const string_t& context_compact_name();  // display name without non [A-Za-z0-9_]
const string_t& context_file_prefix();   // compact name in lower case
const string_t& context_app_version();
const folder_t& context_app_folder();
const path_t& context_log_path();  // empty unless log_open opened the log file
// True for a character that the compact name drops.
bool context_name_filter(uint32_t c);

// --- statistics ---------------------------------------------------------------
// Eight counters read by the rate records. Totals are added, live values stored.
// Each counter is split into stripes (one per memory shard) so that threads do
// not share a cache line per update; a read adds the stripes up. The memory
// counters are the ones the memory shards keep anyway (memory_stat_counter):
// the allocation path writes no second line for them.
enum : uint32_t {
  CORESTAT_LiveBlocks = 0,      // memory shards
  CORESTAT_LiveBytes = 1,       // memory shards
  CORESTAT_Allocations = 2,     // memory shards: +1 per block
  CORESTAT_Messages = 3,        // +1 per message handed on
  CORESTAT_LogLines = 4,        // +1 per line written
  CORESTAT_BytesAllocated = 5,  // memory shards: + requested size per block
  CORESTAT_MessageBytes = 6,    // + message size
  CORESTAT_LogBytes = 7,        // + line length + 1
  CORESTAT_Count = 8,
};

struct alignas(64) corestatsstripe_t {
  std::atomic<uint64_t> counter[CORESTAT_Count] = {};
};
struct corestats_t {
  corestatsstripe_t stripes[MEMORY_SHARDS];
};

void corestats_reset(corestats_t& obj);
// The counter's current value (an atomic read of each stripe).
uint64_t corestats_get(const corestats_t& obj, uint32_t counter);
// Adds to the calling thread's stripe (atomic).
void corestats_add(corestats_t& obj, uint32_t counter, uint64_t amount);

// --- records ------------------------------------------------------------------
// The per-thread record: a core block (tag "tls", quiet, so never a leak).
struct tls_t {
  uint32_t id = 0;  // 0 for the thread of the first attach, then 1, 2, ...
  logtls_t log;
  msgtls_t msg;
};

// Records made for threads that never attached, in order of creation.
struct tlsarray_t {
  tls_t** items = nullptr;  // core block, tag "a[]"
  uint32_t count = 0;
  uint32_t capacity = 0;
};

struct context_t {
  std::mutex mutex;                   // attach, detach, thread-record creation only
  std::atomic<int32_t> ref_count{0};  // attachments of all threads
  uint32_t next_thread_id = 0;
  corestats_t stats;
  memorystate_t memory;
  logstate_t log;
  crashstate_t crash;
  std::atomic<int32_t> channel_counter{0};  // number of the next channel
  configregistry_t config;
  msgcontext_t msg;
  resourcecontext_t resource;
  string_t empty_string;
  string_t display_name;
  string_t compact_name;
  string_t file_prefix;
  string_t app_version;
  folder_t app_folder;  // application folder
  path_t log_path;      // full path of the current log file
  tlsarray_t implicit_records;
  // Attach periods so far: a thread's slot from an earlier period is stale.
  std::atomic<uint32_t> epoch{0};
};

// The calling thread's attach count and record (zero at thread start).
struct tlsctx_t {
  uint32_t ref_count;
  tls_t* obj;
  bool implicit;   // obj was made by get_tls, not by an attach
  uint32_t epoch;  // the context's epoch when the slot was filled
};

// --- fast paths ---------------------------------------------------------------
namespace ob_context_detail {
extern context_t g_context;
extern thread_local constinit tlsctx_t g_tlsctx;
tls_t& get_tls_implicit();
}  // namespace ob_context_detail

inline context_t& get_context() {
  context_t& ctx = ob_context_detail::g_context;
  OB_ASSERT(ctx.ref_count > 0);
  return ctx;
}

// An attached thread's record is a thread-local read without a lock.
// (The slot is named directly, not through a reference: GCC 12's null check of
// a reference to a thread-local misreads the flags under -fsanitize=undefined.)
inline tls_t& get_tls() {
  using ob_context_detail::g_tlsctx;
  if (g_tlsctx.ref_count > 0 && g_tlsctx.epoch == ob_context_detail::g_context.epoch.load(std::memory_order_relaxed)) {
    return *g_tlsctx.obj;
  }
  return ob_context_detail::get_tls_implicit();
}

// True while any thread is attached (no assertion; for code that may run late).
inline bool context_is_attached() { return ob_context_detail::g_context.ref_count.load() > 0; }

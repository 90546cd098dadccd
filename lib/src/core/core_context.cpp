// The core context: attach, detach, thread records and the service order.
#include "ob/core/core_context.h"

#include <cstdlib>
#include <ctime>

#include "ob/core/core_log.h"

namespace ob_context_detail {
context_t g_context;
thread_local constinit tlsctx_t g_tlsctx = {0, nullptr, false, 0};
}  // namespace ob_context_detail

using ob_context_detail::g_context;
using ob_context_detail::g_tlsctx;

namespace {

constexpr uint32_t TAG_TLS = memory_tag("tls");
constexpr uint32_t TAG_ARRAY = memory_tag("a[]");

// Stands in for the thread's record when none can be made (out of memory, or a
// thread calling into the core while nothing is attached), so get_tls() never
// hands out null. It is never released.
thread_local tls_t t_fallback;
thread_local bool t_in_implicit = false;

bool is_fallback(const tls_t* obj) { return obj == &t_fallback; }

// A record left from an earlier attach period (an implicit record freed by that
// period's last detach) no longer exists: start the slot afresh.
void refresh_slot(context_t& ctx, tlsctx_t& tlsctx) {
  if (tlsctx.epoch != ctx.epoch.load(std::memory_order_relaxed)) {
    tlsctx.ref_count = 0;
    tlsctx.obj = nullptr;
    tlsctx.implicit = false;
    tlsctx.epoch = ctx.epoch.load(std::memory_order_relaxed);
  }
}

// Makes the calling thread's record (context mutex held). Until the block
// exists the slot points at the fallback, so an assertion raised by a failing
// allocation can still log.
tls_t* make_record(context_t& ctx, tlsctx_t& tlsctx) {
  tlsctx.obj = &t_fallback;
  tlsctx.obj = memory_new<tls_t>(TAG_TLS, MEMORYFLAG_Quiet);
  if (!OB_ASSERT(tlsctx.obj != nullptr)) tlsctx.obj = &t_fallback;
  tlsctx.obj->id = ctx.next_thread_id++;
  return tlsctx.obj;
}

void free_record(tls_t* obj) {
  if (obj != nullptr && !is_fallback(obj)) memory_release(obj);
}

bool implicit_append(tlsarray_t& obj, tls_t* record) {
  if (obj.count == obj.capacity) {
    const uint32_t capacity = obj.capacity == 0 ? 8 : obj.capacity * 2;
    tls_t** items = static_cast<tls_t**>(memory_alloc(sizeof(tls_t*) * capacity, alignof(tls_t*), TAG_ARRAY, 0));
    if (items == nullptr) return false;
    for (uint32_t i = 0; i < obj.count; ++i) items[i] = obj.items[i];
    memory_release(obj.items);
    obj.items = items;
    obj.capacity = capacity;
  }
  obj.items[obj.count++] = record;
  return true;
}

void implicit_free(tlsarray_t& obj) {
  memory_release(obj.items);
  obj = tlsarray_t{};
}

void first_attach(context_t& ctx, tlsctx_t& tlsctx) {
  // A TZ left in the environment would override the system's time zone for
  // every local-time conversion. Removed, not emptied: with glibc an empty TZ
  // means UTC.
  unsetenv("TZ");
  tzset();
  ctx.next_thread_id = 0;

  corestats_reset(ctx.stats);
  memory_state_reset(ctx.memory);
  tls_t* tls = make_record(ctx, tlsctx);
  ctx.channel_counter.store(0);
  log_init();
  if (!is_fallback(tls)) log_tls_init(*tls);
  ctx.crash.dump_path = string_t{};
  ctx.crash.nesting = 0;
  ctx.crash.previous_handler = nullptr;
  string_init(ctx.empty_string);
  string_init(ctx.display_name);
  string_init(ctx.compact_name);
  string_init(ctx.file_prefix);
  string_init(ctx.app_version);
  folder_init(ctx.app_folder);
  path_init(ctx.log_path);
  ctx.implicit_records = tlsarray_t{};
  config_context_init();
  msg_context_init();
  if (!is_fallback(tls)) msg_tls_init(*tls);
  resource_context_init();
}

void last_detach(context_t& ctx, tlsctx_t& tlsctx) {
  tls_t* own = tlsctx.obj;
  // Other threads' implicit records, in order of creation. The caller's own
  // record, implicit or not, stays until the log is shut down, since the
  // report below logs through it.
  for (uint32_t i = 0; i < ctx.implicit_records.count; ++i) {
    tls_t* record = ctx.implicit_records.items[i];
    if (record == own) continue;
    msg_tls_shutdown(*record);
    log_tls_free(*record);
    memory_release(record);
  }
  implicit_free(ctx.implicit_records);
  resource_context_shutdown();
  if (!is_fallback(own)) msg_tls_shutdown(*own);
  msg_context_shutdown();
  config_context_shutdown();
  string_free(ctx.empty_string);
  string_free(ctx.display_name);
  string_free(ctx.compact_name);
  string_free(ctx.file_prefix);
  string_free(ctx.app_version);
  folder_free(ctx.app_folder);
  path_free(ctx.log_path);
  string_free(ctx.crash.dump_path);
  memory_report();
  if (!is_fallback(own)) log_tls_free(*own);
  log_shutdown();
  free_record(own);
  tlsctx.obj = nullptr;
  memory_state_reset(ctx.memory);
  // Implicit records of other threads are gone; their slots notice by the epoch.
  ctx.epoch.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void context_attach() {
  context_t& ctx = g_context;
  tlsctx_t& tlsctx = g_tlsctx;
  std::lock_guard<std::mutex> lock(ctx.mutex);
  refresh_slot(ctx, tlsctx);
  const int32_t count = ctx.ref_count.fetch_add(1) + 1;
  tlsctx.ref_count += 1;
  // Nested attach (or a thread that already has an implicit record): count only.
  if (tlsctx.ref_count > 1) return;
  if (count == 1) {
    first_attach(ctx, tlsctx);
    return;
  }
  tls_t* tls = make_record(ctx, tlsctx);
  if (!is_fallback(tls)) {
    log_tls_init(*tls);
    msg_tls_init(*tls);
  }
}

void context_detach() {
  context_t& ctx = g_context;
  tlsctx_t& tlsctx = g_tlsctx;
  std::unique_lock<std::mutex> lock(ctx.mutex);
  if (ctx.ref_count == 0) return;
  refresh_slot(ctx, tlsctx);
  // An implicit record counts as one attachment of the thread but not of the
  // process; it cannot be detached, only freed by the process's last detach.
  const uint32_t attached = tlsctx.ref_count - (tlsctx.implicit && tlsctx.ref_count > 0 ? 1u : 0u);
  if (tlsctx.ref_count == 0 || attached == 0) {
    // Reported after the mutex is released: the report logs, and logging may
    // need a record for this thread, which takes the mutex.
    lock.unlock();
    if (OB_ASSERT(tlsctx.ref_count > 0)) OB_ASSERT(attached > 0);
    return;
  }

  if (ctx.ref_count == 1) {
    // The process's last detach (and so this thread's last attachment).
    OB_ASSERT(tlsctx.obj != nullptr);
    last_detach(ctx, tlsctx);
    tlsctx.ref_count = 0;
    tlsctx.implicit = false;
  } else {
    if (attached == 1 && !tlsctx.implicit) {
      OB_ASSERT(tlsctx.obj != nullptr);
      tls_t* own = tlsctx.obj;
      if (own != nullptr && !is_fallback(own)) {
        msg_tls_shutdown(*own);
        log_tls_free(*own);
      }
      free_record(own);
      tlsctx.obj = nullptr;
    }
    tlsctx.ref_count -= 1;
  }
  ctx.ref_count.fetch_sub(1);
}

namespace ob_context_detail {

tls_t& get_tls_implicit() {
  context_t& ctx = g_context;
  tlsctx_t& tlsctx = g_tlsctx;
  if (tlsctx.ref_count > 0 && tlsctx.epoch == ctx.epoch.load(std::memory_order_relaxed)) return *tlsctx.obj;
  // An assertion below logs, and the log asks for this thread's record again.
  if (t_in_implicit) return t_fallback;
  t_in_implicit = true;
  tls_t* result = &t_fallback;
  if (OB_ASSERT(ctx.ref_count > 0)) {
    std::lock_guard<std::mutex> lock(ctx.mutex);
    refresh_slot(ctx, tlsctx);
    if (ctx.ref_count > 0) {
      OB_ASSERT(tlsctx.obj == nullptr);
      tlsctx.ref_count = 1;
      tlsctx.implicit = true;
      tls_t* tls = make_record(ctx, tlsctx);
      if (!is_fallback(tls)) {
        log_tls_init(*tls);
        msg_tls_init(*tls);
        if (!implicit_append(ctx.implicit_records, tls)) {
          // Untracked, it could never be freed: give it back and use the fallback.
          msg_tls_shutdown(*tls);
          log_tls_free(*tls);
          memory_release(tls);
          tlsctx.obj = &t_fallback;
        }
      }
      result = tlsctx.obj;
    }
  }
  t_in_implicit = false;
  return *result;
}

}  // namespace ob_context_detail

// --- accessors ----------------------------------------------------------------

const string_t& string_empty() { return get_context().empty_string; }
const string_t& context_display_name() { return get_context().display_name; }
const string_t& context_compact_name() { return get_context().compact_name; }
const string_t& context_file_prefix() { return get_context().file_prefix; }
const string_t& context_app_version() { return get_context().app_version; }
const folder_t& context_app_folder() { return get_context().app_folder; }
const path_t& context_log_path() { return get_context().log_path; }

bool context_name_filter(uint32_t c) {
  const bool keep = c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return !keep;
}

// --- statistics ---------------------------------------------------------------

void corestats_reset(corestats_t& obj) {
  for (corestatsstripe_t& stripe : obj.stripes) {
    for (std::atomic<uint64_t>& counter : stripe.counter) counter.store(0, std::memory_order_relaxed);
  }
}

uint64_t corestats_get(const corestats_t& obj, uint32_t counter) {
  if (!OB_ASSERT(counter < CORESTAT_Count)) return 0;
  switch (counter) {
    case CORESTAT_LiveBlocks:
    case CORESTAT_LiveBytes:
    case CORESTAT_Allocations:
    case CORESTAT_BytesAllocated:
      return memory_stat_counter(counter);
    default:
      break;
  }
  uint64_t sum = 0;
  for (const corestatsstripe_t& stripe : obj.stripes) sum += stripe.counter[counter].load(std::memory_order_relaxed);
  return sum;
}

void corestats_add(corestats_t& obj, uint32_t counter, uint64_t amount) {
  if (!OB_ASSERT(counter < CORESTAT_Count)) return;
  obj.stripes[memory_thread_shard()].counter[counter].fetch_add(amount, std::memory_order_relaxed);
}

// The release cache (a few recently released slots per slot kind stay alive)
// and the resource context's start and end.
#include <cstdlib>

#include "core/core_resource_internal.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"

namespace {

constexpr uint32_t kQuietSlot = 4;  // slot 4 is cached without log lines
constexpr uint64_t kDefaultLimit = 5;

// Follows a changed "ob.resource_cache": base 10, leading blanks and a sign
// allowed, no digits gives 0; a negative number becomes a very large limit.
void refresh_limit(resourcecontext_t& ctx) {
  Config& config = ctx.cache_config;
  if (!config.isRegistered() || !config.isChanged()) return;
  std::lock_guard<std::mutex> lock(ctx.config_mutex);
  if (!config.isChanged()) return;
  const long long limit = std::strtoll(string_cstr(config.get()), nullptr, 10);
  ctx.cache_limit.store(static_cast<uint64_t>(limit));
}

// Gives the cache's reference on the slot and on the record back (cache lock
// held; the slot lock is taken here).
void cache_remove(resourcerecord_t* impl, uint32_t slot) {
  resourceslot_t& islot = impl->slots[slot];
  {
    std::lock_guard<std::mutex> lock(islot.mutex);
    if (OB_ASSERT(islot.ref_count > 0) && OB_ASSERT(islot.is_cached)) {
      islot.is_cached = false;
      islot.ref_count -= 1;
      if (islot.ref_count == 0 && islot.num_acquired == 0) resource_slot_empty(islot);
    }
  }
  resource_record_release(impl);
}

void log_purged(uint32_t slot, const resourcerecord_t* impl) {
  if (slot == kQuietSlot) return;
  log_printf(LOGLEVEL_Verbose, LOGCATEGORY_General, "%zu purged: %s", size_t(slot), string_cstr(impl->name));
}

// Every entry of every list goes (cache lock held).
void remove_all(resourcecontext_t& ctx, bool quiet) {
  for (uint32_t slot = 0; slot < RESOURCE_NUM_SLOTS; ++slot) {
    array_t<resourcerecord_t*>& list = ctx.cache[slot];
    for (uint64_t i = 0; i < array_size(list); ++i) {
      resourcerecord_t* impl = *array_get(list, i);
      if (!quiet) log_purged(slot, impl);
      cache_remove(impl, slot);
    }
    array_clear(list);
  }
}

}  // namespace

bool resource_cache_offer(resourceslot_t& islot) {
  OB_ASSERT(islot.is_cached == false);
  OB_ASSERT(islot.data != nullptr);
  resourcecontext_t& ctx = resource_context();
  refresh_limit(ctx);
  if (!ctx.cache_enabled.load() || ctx.cache_limit.load() == 0) return false;
  islot.is_cached = true;
  islot.ref_count += 1;
  return true;
}

void resource_cache_insert(resourcerecord_t* impl, uint32_t slot) {
  resourcecontext_t& ctx = resource_context();
  std::lock_guard<std::mutex> lock(ctx.cache_mutex);
  if (ctx.cache_enabled.load() && array_push(ctx.cache[slot], impl)) {
    resource_record_retain(impl);
    if (slot != kQuietSlot) {
      log_printf(LOGLEVEL_Verbose, LOGCATEGORY_General, "%d cached: %s", int(slot), string_cstr(impl->name));
    }
    return;
  }
  // Switched off since the offer, or no room in the list: the slot gets its
  // reference back and is emptied when nobody else holds it.
  resourceslot_t& islot = impl->slots[slot];
  std::lock_guard<std::mutex> slot_lock(islot.mutex);
  islot.is_cached = false;
  islot.ref_count -= 1;
  if (islot.ref_count == 0 && islot.num_acquired == 0) resource_slot_empty(islot);
}

void resource_cache_purge() {
  resourcecontext_t& ctx = resource_context();
  std::lock_guard<std::mutex> lock(ctx.cache_mutex);
  const uint64_t limit = ctx.cache_limit.load();
  for (uint32_t slot = 0; slot < RESOURCE_NUM_SLOTS; ++slot) {
    array_t<resourcerecord_t*>& list = ctx.cache[slot];
    // Oldest first; an entry used again while cached keeps its place.
    uint64_t count = 0;
    while (array_size(list) - count > limit) {
      resourcerecord_t* impl = *array_get(list, count);
      log_purged(slot, impl);
      cache_remove(impl, slot);
      ++count;
    }
    array_remove_range(list, 0, count);
  }
}

void resource_cache_purge_all() {
  resourcecontext_t& ctx = resource_context();
  std::lock_guard<std::mutex> lock(ctx.cache_mutex);
  remove_all(ctx, false);
}

void resource_cache_clear() {
  resource_context().cache_enabled.store(false);
  resource_cache_purge_all();
}

// --- context ------------------------------------------------------------------

void resource_context_init() {
  resourcecontext_t& ctx = resource_context();
  array_init(ctx.names);
  for (array_t<resourcerecord_t*>& list : ctx.cache) array_init(list);
  array_init(ctx.pinned);
  ctx.cache_limit.store(kDefaultLimit);
  ctx.cache_enabled.store(true);
  ctx.cache_config.init(CONFIGKEY_ResourceCache);
}

void resource_context_shutdown() {
  resourcecontext_t& ctx = resource_context();
  {
    // Pins never unpinned keep their records (they show in the leak report).
    // Entries in the middle of the table may be empty: only live ones count.
    std::lock_guard<std::mutex> lock(ctx.pin_mutex);
    uint32_t live = 0;
    for (uint64_t i = 1; i < array_size(ctx.pinned); ++i) {
      if (array_get(ctx.pinned, i)->impl != nullptr) ++live;
    }
    if (live > 0) log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "%u pinned resources", live);
    array_free(ctx.pinned);
    array_init(ctx.pinned);
  }
  {
    std::lock_guard<std::mutex> lock(ctx.cache_mutex);
    ctx.cache_enabled.store(false);
    remove_all(ctx, true);
    for (array_t<resourcerecord_t*>& list : ctx.cache) {
      array_free(list);
      array_init(list);
    }
  }
  {
    std::lock_guard<std::mutex> lock(ctx.config_mutex);
    ctx.cache_config.reset();
  }
  ctx.cache_limit.store(0);
  std::lock_guard<std::mutex> lock(ctx.names_mutex);
  array_free(ctx.names);
  array_init(ctx.names);
}

#pragma once
// The resource record and the helpers shared by the resource sources.
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "ob/core/core_config.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_resource.h"
#include "ob/core/core_string.h"

constexpr uint32_t TAG_RESOURCE = memory_tag("res");

// One slot: guarded by its own mutex; readers and writers wait on its condition.
struct resourceslot_t {
  std::mutex mutex;
  std::condition_variable cond;
  bool is_locked = false;    // a writer holds the slot
  bool is_cached = false;    // the release cache holds one reference
  int32_t num_acquired = 0;  // readers holding the slot
  int32_t ref_count = 0;     // handles, pinned entries and cache entries
  void* data = nullptr;
  uint64_t value = 0;
  Version version;
  resource_atfree_fn atfree_function = nullptr;
  void* atfree_userctx = nullptr;
};

// A core block tagged "res"; the block's reference count counts the handles,
// pinned entries and cache entries that refer to it.
struct resourcerecord_t {
  string_t name;
  resourceslot_t slots[RESOURCE_NUM_SLOTS];
};

resourcecontext_t& resource_context();

// Adds one record reference; the caller holds one already (or the names lock
// with the record in the map).
void resource_record_retain(resourcerecord_t* impl);
// Drops one record reference. The last one takes the record out of the name map
// under the names lock before freeing it, so a lookup never meets a record
// whose last reference is going.
void resource_record_release(resourcerecord_t* impl);

// Frees the slot's data and makes it empty (slot lock held, or no lock while the
// record is destroyed).
void resource_slot_empty(resourceslot_t& islot);

// The release cache's side of a release: called with the slot lock held when the
// slot's ref_count has just reached 0 and it holds data that is not cached.
// True when the cache accepts it: the slot is then marked cached and keeps one
// reference, and resource_cache_insert must follow once the slot lock is given
// back (the cache lock is never taken under a slot lock).
bool resource_cache_offer(resourceslot_t& islot);
void resource_cache_insert(resourcerecord_t* impl, uint32_t slot);
// Trims every list to the limit (after every release).
void resource_cache_purge();

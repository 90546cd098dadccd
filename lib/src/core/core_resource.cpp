// Shared resources: records by name, handles, and read/write access to slots.
#include <new>

#include "core/core_resource_internal.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_resource_handle.h"

namespace {

// Keeps one reference-counted record per name and hands out handles to it. Opening a handle finds
// or adds the record under the names lock. The first access a handle makes to a slot also takes a
// slot reference, noted as a bit in the handle's mask, and releasing the handle gives back those
// slot references before the record reference. Data enters a slot between lock and unlock and is
// read between acquire and unacquire. It is freed with the slot's last reference, unless the
// release cache takes that reference over.
constexpr uint32_t slot_bit(uint32_t slot) { return 1u << slot; }

// The at-free callback of a record's block: runs once its last reference is
// gone (it has already left the name map), so no lock is needed.
void record_destroy(void* data, void*) {
  resourcerecord_t* impl = static_cast<resourcerecord_t*>(data);
  for (resourceslot_t& islot : impl->slots) {
    OB_ASSERT(islot.is_locked == false);
    OB_ASSERT(islot.is_cached == false);
    OB_ASSERT(islot.ref_count == 0);
    OB_ASSERT(islot.num_acquired == 0);
    if (islot.atfree_function != nullptr && OB_ASSERT(islot.data != nullptr)) {
      islot.atfree_function(islot.data, islot.atfree_userctx);
    }
    islot.data = nullptr;
    islot.atfree_function = nullptr;
    islot.atfree_userctx = nullptr;
  }
  string_free(impl->name);
  // The record was built with placement new inside the block, so its destructor has to be called
  // by hand; without it the slots' mutexes and condition variables would never be destroyed.
  impl->~resourcerecord_t();
}

// A new record with its one (the caller's) reference; null when out of memory.
resourcerecord_t* record_new(const string_t& name) {
  void* block = memory_alloc(sizeof(resourcerecord_t), alignof(resourcerecord_t), TAG_RESOURCE, 0);
  if (block == nullptr) return nullptr;
  resourcerecord_t* impl = ::new (block) resourcerecord_t();
  // From here on, releasing the block runs record_destroy, so the failure path below needs no
  // cleanup of its own.
  memory_set_atfree(block, record_destroy, nullptr);
  string_init(impl->name);
  string_set_tag(impl->name, TAG_RESOURCE);
  string_set_n(impl->name, string_cstr(name), string_length(name));
  // A length that differs means the name was not stored in full; such a record could not be found
  // again by its name.
  if (string_length(impl->name) != string_length(name)) {
    memory_release(block);
    return nullptr;
  }
  return impl;
}

// The entry of the name (names lock held).
bool names_find(resourcecontext_t& ctx, const string_t& name, uint32_t hash, uint64_t* index) {
  // The probe borrows the caller's string and names no record, because array_compare looks only at
  // hash and name. On a miss, resource_open uses the index as the place to insert.
  const resourcename_t probe{hash, &name, nullptr};
  return array_find_sorted(ctx.names, probe, index);
}

resourceslot_t* slot_of(const resource_t& obj, uint32_t slot) {
  if (!OB_ASSERT(slot < RESOURCE_NUM_SLOTS)) return nullptr;
  return &obj.impl->slots[slot];
}

// Read and write access share everything but the wait condition.
bool slot_enter(resource_t& obj, uint32_t slot, void*& data, uint64_t& value, Version& version, bool write) {
  // Cleared before any check, so a failed call leaves a null pointer; value and version keep what
  // the caller had in them.
  data = nullptr;
  if (obj.impl == nullptr) return false;
  resourceslot_t* found = slot_of(obj, slot);
  if (found == nullptr) return false;
  resourceslot_t& islot = *found;
  std::unique_lock<std::mutex> lock(islot.mutex);
  if (write) {
    // A writer needs the slot to itself, so a thread must give back its own read access first or
    // it would wait for itself. A waiting writer sets no flag, so new readers still get in.
    islot.cond.wait(lock, [&islot] { return !islot.is_locked && islot.num_acquired == 0; });
    OB_ASSERT(islot.is_locked == false);
    OB_ASSERT(islot.num_acquired == 0);
    islot.is_locked = true;
  } else {
    islot.cond.wait(lock, [&islot] { return !islot.is_locked; });
    OB_ASSERT(islot.is_locked == false);
    islot.num_acquired += 1;
  }
  data = islot.data;
  value = islot.value;
  version_assign(version, islot.version);
  // Only the handle's first access to a slot counts. With mask 1 and slot 2 the bit is 4:
  // ref_count rises by one and the mask becomes 5, and later accesses change neither. The
  // reference outlasts unacquire and unlock and keeps the data until the handle is released.
  if ((obj.mask & slot_bit(slot)) == 0) {
    islot.ref_count += 1;
    obj.mask |= slot_bit(slot);
  }
  return true;
}

}  // namespace

int array_compare(const resourcename_t& a, const resourcename_t& b) {
  // The hash decides first and the text is compared only on equal hashes, so colliding names still
  // get separate entries. The sorted table depends on this order staying the same for insertion
  // and search.
  if (a.hash != b.hash) return a.hash < b.hash ? -1 : 1;
  return string_compare(*a.name, *b.name);
}

resourcecontext_t& resource_context() { return get_context().resource; }

// --- record references --------------------------------------------------------

void resource_record_retain(resourcerecord_t* impl) { memory_retain(impl); }

void resource_record_release(resourcerecord_t* impl) {
  if (impl == nullptr) return;
  // Any reference but the last is dropped without a lock. The last one is
  // dropped only under the names lock, where lookups take their references, so
  // a record that a lookup can still find is never being destroyed.
  std::atomic<uint32_t>& count = memory_header(impl)->ref_count;
  uint32_t current = count.load(std::memory_order_acquire);
  while (current > 1) {
    // A failed exchange reloads current and the loop tests it again, so this path can take the
    // count from 3 to 2 but never from 1 to 0.
    if (count.compare_exchange_weak(current, current - 1, std::memory_order_acq_rel)) return;
  }
  resourcecontext_t& ctx = resource_context();
  {
    std::lock_guard<std::mutex> lock(ctx.names_mutex);
    // Read again because a lookup may have taken a new reference while this thread waited for the
    // lock; the record then stays and only the count drops.
    current = count.load(std::memory_order_acquire);
    while (current > 1) {
      if (count.compare_exchange_weak(current, current - 1, std::memory_order_acq_rel)) return;
    }
    uint64_t index = 0;
    // The entry goes only if it points at this very record. After shutdown has emptied the table,
    // nothing is found and the record is simply freed.
    if (string_has_text(impl->name) && names_find(ctx, impl->name, string_hash(impl->name), &index) &&
        array_get(ctx.names, index)->impl == impl) {
      array_remove(ctx.names, index);
    }
  }
  // Done after the names lock is given back: freeing runs the slots' callbacks, and one that
  // releases another handle may need this non-recursive mutex itself.
  memory_release(impl);
}

void resource_slot_empty(resourceslot_t& islot) {
  OB_ASSERT(islot.is_locked == false);
  if (islot.atfree_function != nullptr && OB_ASSERT(islot.data != nullptr)) {
    islot.atfree_function(islot.data, islot.atfree_userctx);
  }
  islot.is_locked = false;
  islot.is_cached = false;
  islot.num_acquired = 0;
  islot.ref_count = 0;
  islot.data = nullptr;
  islot.value = 0;
  version_reset(islot.version);
  islot.atfree_function = nullptr;
  islot.atfree_userctx = nullptr;
}

// --- handles ------------------------------------------------------------------

void resource_init(resource_t& obj) {
  obj.impl = nullptr;
  obj.mask = 0;
}

bool resource_open(resource_t& obj, const string_t& name) {
  // Must come before the names lock, which this release may take itself. It also means that obj is
  // empty after a failure, and that name must not be the string inside obj's own record, which may
  // be freed here.
  resource_release(obj);
  if (string_is_empty(name)) return false;
  resourcecontext_t& ctx = resource_context();
  const uint32_t hash = string_hash(name);
  std::lock_guard<std::mutex> lock(ctx.names_mutex);
  uint64_t index = 0;
  if (names_find(ctx, name, hash, &index)) {
    resourcerecord_t* impl = array_get(ctx.names, index)->impl;
    resource_record_retain(impl);
    obj.impl = impl;
    return true;
  }
  resourcerecord_t* impl = record_new(name);
  if (impl == nullptr) return false;
  // The entry points at the record's own string and holds no reference. It stays valid because
  // resource_record_release removes it before the record is freed.
  const resourcename_t entry{hash, &impl->name, impl};
  // The index from the failed lookup is still right because the names lock has been held since
  // then.
  if (!array_insert(ctx.names, entry, index)) {
    // Released directly, as resource_record_release would try to take the names lock already held
    // here; the record never got into the table.
    memory_release(impl);
    return false;
  }
  obj.impl = impl;
  return true;
}

bool resource_create(resource_t& obj) {
  String name;
  string_set_uuid(name);
  return resource_open(obj, name);
}

void resource_copy(resource_t& obj, const resource_t& other) {
  // The reference is taken first, so copying a handle onto itself keeps it.
  resourcerecord_t* impl = other.impl;
  if (impl != nullptr) resource_record_retain(impl);
  resource_release(obj);
  obj.impl = impl;
  // The copy starts without slot references and takes its own at its first access to each slot.
  // Copying a handle onto itself therefore gives up the slot references it had.
  obj.mask = 0;
}

void resource_release(resource_t& obj) {
  resourcerecord_t* impl = obj.impl;
  const uint32_t mask = obj.mask;
  // The handle is emptied first, so releasing it again does nothing.
  obj.impl = nullptr;
  obj.mask = 0;
  if (impl == nullptr) return;
  for (uint32_t slot = 0; slot < RESOURCE_NUM_SLOTS; ++slot) {
    if ((mask & slot_bit(slot)) == 0) continue;
    resourceslot_t& islot = impl->slots[slot];
    bool cached = false;
    {
      std::lock_guard<std::mutex> lock(islot.mutex);
      if (OB_ASSERT(islot.ref_count > 0)) {
        islot.ref_count -= 1;
        if (islot.ref_count == 0 && !islot.is_cached && islot.data != nullptr) {
          // If the cache accepts, it raises ref_count back to 1, and the test below then leaves
          // the data alone.
          cached = resource_cache_offer(islot);
        }
        if (islot.ref_count == 0 && islot.num_acquired == 0) {
          OB_ASSERT(islot.is_cached == false);
          resource_slot_empty(islot);
        }
      }
    }
    // Needs the slot lock given back and the caller's record reference still held, since the cache
    // takes its own record reference in this call.
    if (cached) resource_cache_insert(impl, slot);
  }
  resource_record_release(impl);
  // The insert above may have put a list over its limit: with a limit of 5, a sixth entry pushes
  // out the oldest.
  resource_cache_purge();
}

void resource_free(resource_t& obj) { resource_release(obj); }

// The reference points into the record, so it is good only while something keeps that record
// alive.
const string_t& resource_name(const resource_t& obj) {
  return obj.impl != nullptr ? obj.impl->name : string_empty();
}

// --- slot access --------------------------------------------------------------

bool resource_acquire(resource_t& obj, uint32_t slot, void*& data, uint64_t& value, Version& version) {
  return slot_enter(obj, slot, data, value, version, false);
}

bool resource_lock(resource_t& obj, uint32_t slot, void*& data, uint64_t& value, Version& version) {
  return slot_enter(obj, slot, data, value, version, true);
}

void resource_unacquire(resource_t& obj, uint32_t slot) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  resourceslot_t* found = slot_of(obj, slot);
  if (found == nullptr) return;
  resourceslot_t& islot = *found;
  {
    std::lock_guard<std::mutex> lock(islot.mutex);
    OB_ASSERT(islot.is_locked == false);
    // Returning here keeps an unmatched call from driving the count to -1, which would block
    // writers for good.
    if (!OB_ASSERT(islot.num_acquired > 0)) return;
    islot.num_acquired -= 1;
  }
  // Every waiter re-checks its condition: waking only one could leave a reader
  // waiting behind a long-held read although the slot is free for readers.
  islot.cond.notify_all();
}

void resource_unlock(resource_t& obj, uint32_t slot, void* data, uint64_t value, const Version& version,
                     resource_atfree_fn function, void* userctx) {
  if (!OB_ASSERT(obj.impl != nullptr)) return;
  OB_ASSERT(function != nullptr || userctx == nullptr);
  resourceslot_t* found = slot_of(obj, slot);
  if (found == nullptr) return;
  resourceslot_t& islot = *found;
  {
    std::lock_guard<std::mutex> lock(islot.mutex);
    if (!OB_ASSERT(islot.is_locked)) return;
    OB_ASSERT(islot.num_acquired == 0);
    // While the slot holds data, a writer may change the pointer but has to pass the same callback
    // and context that were stored with it.
    OB_ASSERT(islot.data == nullptr || islot.atfree_function == function);
    OB_ASSERT(islot.data == nullptr || islot.atfree_userctx == userctx);
    islot.is_locked = false;
    islot.data = data;
    islot.value = value;
    version_assign(islot.version, version);
    // An empty slot keeps no callback, because resource_slot_empty expects data wherever a
    // callback is set.
    islot.atfree_function = data != nullptr ? function : nullptr;
    islot.atfree_userctx = data != nullptr ? userctx : nullptr;
  }
  islot.cond.notify_all();
}

// --- typed handles ------------------------------------------------------------

void resourcehandle_release_data(void* data, void*) { memory_release(data); }

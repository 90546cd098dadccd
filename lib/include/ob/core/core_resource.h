#pragma once
// Shared resources: large data (file bytes, a decoded image, its metadata, its
// histogram) shared between threads instead of being copied into messages.
//
// A resource is a named, reference-counted record with nine slots; each slot
// holds one piece of data derived from the same source, with its own
// reader/writer lock, a 64-bit value and a change stamp. Every thread that opens
// the same name (in practice a file path) meets the same record and data.
//
// A handle (resource_t) belongs to one thread. To hand a resource to another
// thread the sender pins it and sends the 64-bit pin id; the receiver unpins the
// id into its own handle, exactly once. A release cache keeps the data of a few
// recently released slots per slot kind alive, so data asked for again soon is
// not rebuilt. Typed handles over one slot each: core_resource_handle.h.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "ob/core/core_config.h"
#include "ob/core/core_string.h"
#include "ob/core/inline/core_array.h"

// --- slots --------------------------------------------------------------------
constexpr uint32_t RESOURCE_NUM_SLOTS = 9;
enum : uint32_t {
  RESOURCESLOT_File = 0,       // file bytes (fileresource)
  RESOURCESLOT_Image = 1,      // decoded image (imageresource)
  RESOURCESLOT_Exif = 2,       // photo metadata (exifresource)
  RESOURCESLOT_Histogram = 3,  // histogram (histogramresource)
  // 4 to 8: free for the generic operations.
};

// Frees a slot's data when the last reference on the slot goes.
typedef void (*resource_atfree_fn)(void* data, void* userctx);

// --- handle -------------------------------------------------------------------
struct resourcerecord_t;  // private

struct resource_t {
  resourcerecord_t* impl = nullptr;
  uint32_t mask = 0;  // bit i: this handle holds a reference on slot i
};

void resource_init(resource_t& obj);
// Releases the handle, then binds it to the resource of the name (created when
// new). False for an empty name or when the record cannot be allocated; the
// handle is empty then.
bool resource_open(resource_t& obj, const string_t& name);
// A new resource named by a fresh time-based UUID.
bool resource_create(resource_t& obj);
// Releases the handle, then refers to other's record without any slot.
void resource_copy(resource_t& obj, const resource_t& other);
// Drops the handle's slot references and its record reference; safe when empty.
void resource_release(resource_t& obj);
void resource_free(resource_t& obj);
// The shared empty string for an empty handle.
const string_t& resource_name(const resource_t& obj);

// --- slot access --------------------------------------------------------------
// Shared read access: waits while a writer holds the slot. False (data null)
// only for an empty handle; the data may be null for an empty slot.
bool resource_acquire(resource_t& obj, uint32_t slot, void*& data, uint64_t& value, Version& version);
void resource_unacquire(resource_t& obj, uint32_t slot);
// Exclusive write access: waits until the slot is neither written nor read.
bool resource_lock(resource_t& obj, uint32_t slot, void*& data, uint64_t& value, Version& version);
// Stores the new content and ends write access. Previous data is not freed here:
// the writer updated it in place, or freed it before storing other data or none.
void resource_unlock(resource_t& obj, uint32_t slot, void* data, uint64_t value, const Version& version,
                     resource_atfree_fn function, void* userctx);

// --- pins ---------------------------------------------------------------------
// Pin id: (slot mask << 32) | index into the process's pinned table; 0 is no
// resource. The pinned entry holds its own references; the sender still
// releases its handle as usual.
uint64_t resource_pin(resource_t& obj);
// Releases the handle, then takes over the pinned entry. An id that was never
// handed out or was already unpinned is refused (logged) and gives false.
bool resource_unpin(resource_t& obj, uint64_t id);

// --- release cache ------------------------------------------------------------
// Disables the cache and drops every entry (at application quit).
void resource_cache_clear();
// Drops every entry; the cache stays enabled.
void resource_cache_purge_all();

// --- context (a member of the core context) -----------------------------------
struct resourcename_t {
  uint32_t hash;          // string_hash of the name
  const string_t* name;   // the record's own name
  resourcerecord_t* impl; // no reference: a record leaves the map before it goes
};
int array_compare(const resourcename_t& a, const resourcename_t& b);

struct resourcepin_t {
  resourcerecord_t* impl;  // null for an entry that was unpinned
  uint32_t mask;
};

struct resourcecontext_t {
  std::mutex names_mutex;
  array_t<resourcename_t> names;  // sorted by (hash, name)
  std::mutex cache_mutex;
  array_t<resourcerecord_t*> cache[RESOURCE_NUM_SLOTS];  // oldest first
  std::atomic<bool> cache_enabled{false};
  std::atomic<uint64_t> cache_limit{0};  // entries per list
  std::mutex config_mutex;               // the setting's copy below is read by any thread
  Config cache_config;                   // "ob.resource_cache"
  std::mutex pin_mutex;
  array_t<resourcepin_t> pinned;  // entry 0 stays empty
};

// First attach: cache on with limit 5, "ob.resource_cache" registered. Last
// detach: reports pins never unpinned, drops the cache, frees the tables.
void resource_context_init();
void resource_context_shutdown();

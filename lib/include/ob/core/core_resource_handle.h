#pragma once
// Typed resource handles: one pattern, one handle type per kind of shared data.
//
// A typed handle binds a resource handle (core_resource.h) to one slot and keeps
// the data pointer, value and change stamp it currently holds, so code that
// works with one kind of data deals in typed pointers instead of slot numbers.
// OB_RESOURCE_HANDLE(name, Kind) makes the handle type `name` and its functions
// `name_init`, `name_acquire`, ... for a kind:
//
//   struct mykind_t {
//     using type = mydata_t;                // the slot's data object
//     static constexpr uint32_t slot = 5;   // its slot number
//     static mydata_t* create();            // a new empty object in its own core
//   };                                      // block (tag "res") whose at-free
//                                           // callback frees what it holds
//
// A handle is empty (no resource), bound (resource, no data held), valid (read
// access held, `ptr` set) or writing (write lock held, `ptr` is the locked
// object). Open by name with resource_open(handle.resource, name) first.
// A handle belongs to one thread; other threads get the data by pin id.
#include <cstdint>

#include "ob/core/core_assert.h"
#include "ob/core/core_config.h"
#include "ob/core/core_memory.h"
#include "ob/core/core_resource.h"
#include "ob/core/core_string.h"

template <class T>
struct resourcehandle_t {
  resource_t resource;
  T* ptr = nullptr;    // the data held for reading or writing, else null
  uint64_t value = 0;  // the slot's value with it (a file's timestamp)
  Version version;     // the slot's stamp with it; fresh while nothing is held
};

// The atfree function of every typed slot: releases the data object's block, so
// the data goes when the block's last reference goes.
void resourcehandle_release_data(void* data, void* userctx);

namespace ob_resource_detail {

template <class T>
void init(resourcehandle_t<T>& obj) {
  resource_init(obj.resource);
  obj.ptr = nullptr;
  obj.value = 0;
  version_reset(obj.version);
}

// Read access. An empty slot gives its read access back at once: false.
template <class Kind>
bool acquire(resourcehandle_t<typename Kind::type>& obj) {
  OB_ASSERT(obj.ptr == nullptr);
  void* data = nullptr;
  uint64_t value = 0;
  if (!resource_acquire(obj.resource, Kind::slot, data, value, obj.version)) return false;
  if (data == nullptr) {
    resource_unacquire(obj.resource, Kind::slot);
    version_reset(obj.version);
    return false;
  }
  obj.ptr = static_cast<typename Kind::type*>(data);
  obj.value = value;
  return true;
}

template <class Kind>
void unacquire(resourcehandle_t<typename Kind::type>& obj) {
  // Without held data there is no read access to end (ending one would end
  // another handle's).
  if (!OB_ASSERT(obj.ptr != nullptr)) return;
  resource_unacquire(obj.resource, Kind::slot);
  obj.ptr = nullptr;
  obj.value = 0;
  version_reset(obj.version);
}

// Write access; an empty slot gets a new empty object, so the writer always has
// one to fill.
template <class Kind>
bool lock(resourcehandle_t<typename Kind::type>& obj, typename Kind::type*& data, uint64_t& value,
          Version& version) {
  OB_ASSERT(obj.ptr == nullptr);
  data = nullptr;
  void* held = nullptr;
  if (!resource_lock(obj.resource, Kind::slot, held, value, version)) return false;
  if (held == nullptr) {
    held = Kind::create();
    if (held == nullptr) {
      // No object to fill: the slot must not stay locked, or every later reader
      // and writer would wait for it.
      resource_unlock(obj.resource, Kind::slot, nullptr, value, version, resourcehandle_release_data, nullptr);
      return false;
    }
  }
  data = static_cast<typename Kind::type*>(held);
  obj.ptr = data;
  obj.value = value;
  version_assign(obj.version, version);
  return true;
}

// Stores the locked object (or, given none, drops it) and ends write access;
// with data the handle then holds it for reading.
template <class Kind>
bool unlock(resourcehandle_t<typename Kind::type>& obj, typename Kind::type* ptr, uint64_t value,
            const Version& version) {
  if (!OB_ASSERT(obj.ptr != nullptr)) return false;
  if (!OB_ASSERT(ptr == nullptr || ptr == obj.ptr)) ptr = obj.ptr;
  typename Kind::type* locked = obj.ptr;
  Version stamp;  // the caller may pass the handle's own stamp
  version_assign(stamp, version);
  obj.ptr = nullptr;
  obj.value = 0;
  version_reset(obj.version);
  if (ptr == nullptr) memory_release(locked);
  resource_unlock(obj.resource, Kind::slot, ptr, value, stamp, resourcehandle_release_data, nullptr);
  if (ptr == nullptr) return false;
  return acquire<Kind>(obj);
}

template <class Kind>
void reset(resourcehandle_t<typename Kind::type>& obj) {
  if (obj.ptr != nullptr) unacquire<Kind>(obj);
  resource_release(obj.resource);
  obj.value = 0;
  version_reset(obj.version);
}

template <class Kind>
bool bind(resourcehandle_t<typename Kind::type>& obj, uint64_t id) {
  reset<Kind>(obj);
  if (!resource_unpin(obj.resource, id)) return false;
  return acquire<Kind>(obj);
}

template <class Kind>
bool assign(resourcehandle_t<typename Kind::type>& obj, const resourcehandle_t<typename Kind::type>& other) {
  reset<Kind>(obj);
  resource_copy(obj.resource, other.resource);
  if (other.ptr == nullptr) return false;
  const bool ok = acquire<Kind>(obj);
  OB_ASSERT(ok);
  return ok;
}

}  // namespace ob_resource_detail

#define OB_RESOURCE_HANDLE(name, Kind)                                                                          \
  struct name : resourcehandle_t<Kind::type> {};                                                               \
  inline void name##_init(name& obj) { ob_resource_detail::init(obj); }                                        \
  inline bool name##_is_valid(const name& obj) { return obj.ptr != nullptr; }                                  \
  inline Kind::type* name##_ptr(const name& obj) {                                                             \
    OB_ASSERT(name##_is_valid(obj));                                                                           \
    return obj.ptr;                                                                                            \
  }                                                                                                            \
  inline uint64_t name##_timestamp(const name& obj) { return obj.value; }                                      \
  inline const Version& name##_version(const name& obj) { return obj.version; }                                \
  inline const string_t& name##_name(const name& obj) { return resource_name(obj.resource); }                  \
  inline bool name##_acquire(name& obj) { return ob_resource_detail::acquire<Kind>(obj); }                     \
  inline void name##_unacquire(name& obj) { ob_resource_detail::unacquire<Kind>(obj); }                        \
  inline bool name##_lock(name& obj, Kind::type*& data, uint64_t& value, Version& version) {                   \
    return ob_resource_detail::lock<Kind>(obj, data, value, version);                                          \
  }                                                                                                            \
  inline bool name##_unlock(name& obj, Kind::type* data, uint64_t value, const Version& version) {             \
    return ob_resource_detail::unlock<Kind>(obj, data, value, version);                                        \
  }                                                                                                            \
  inline void name##_reset(name& obj) { ob_resource_detail::reset<Kind>(obj); }                                \
  inline void name##_free(name& obj) {                                                                         \
    ob_resource_detail::reset<Kind>(obj);                                                                      \
    resource_free(obj.resource);                                                                               \
  }                                                                                                            \
  inline uint64_t name##_pin(name& obj) { return name##_is_valid(obj) ? resource_pin(obj.resource) : 0; }       \
  inline bool name##_bind(name& obj, uint64_t id) { return ob_resource_detail::bind<Kind>(obj, id); }          \
  inline bool name##_assign(name& obj, const name& other) { return ob_resource_detail::assign<Kind>(obj, other); }

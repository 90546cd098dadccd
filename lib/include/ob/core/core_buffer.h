#pragma once
// Byte buffers: the one container for variable-length bytes (file contents,
// pixels, message bodies, array storage). A buffer either reads constant bytes
// that belong to someone else, or owns a reference-counted core memory block
// that copies share until one of them writes.
//
// Every write goes through lock (reserve writable room, get the write pointer)
// and unlock (say how many bytes are now valid):
//
//   uint8_t* p;
//   if (buffer_lock(buf, n, &p)) { fill(p, n); buffer_unlock(buf, n); }
//
// A lock never writes into a shared block or a constant reference: it copies
// first, so two buffers sharing a block may be written by different threads.
// A buffer record itself belongs to one thread at a time.
#include <atomic>
#include <cstdint>
#include <cstring>

#include "ob/core/core_memory.h"

// Buffer flags.
enum : uint32_t {
  BUFFERFLAG_DoNotShare = 1,   // copies always copy the bytes; the block is never shared
  BUFFERFLAG_Grow = 2,         // a lock beyond capacity allocates max(16, 3n/2) bytes
  BUFFERFLAG_FreeOnClear = 4,  // buffer_clear releases the block as well
  // A new block is not zero-filled past the bytes kept: for receivers whose
  // writes fill what they lock, so a large block costs no page it does not use.
  BUFFERFLAG_NoZero = 8,
};

// Storage kinds.
enum : uint8_t {
  BUFFERSTORAGE_None = 0,
  BUFFERSTORAGE_ConstReference = 1,   // data reads external bytes; never written, never freed
  BUFFERSTORAGE_DynamicAllocation = 2,  // data points into mem, an owned (maybe shared) block
};

// A default-constructed record is empty and allocates nothing (tag 0 until
// buffer_init); records are trivially copyable.
struct buffer_t {
  const uint8_t* data = nullptr;  // first valid byte; null when the buffer holds nothing
  uint8_t* mem = nullptr;         // owned core memory block, or null
  uint64_t num_bytes = 0;         // valid bytes
  uint64_t max_bytes = 0;         // capacity of mem; 0 for a constant reference
  uint32_t tag = 0;               // memory tag of allocations ("buf" after buffer_init)
  uint32_t memory_flags = 0;      // MEMORYFLAG_* passed to memory_alloc
  uint32_t flags = 0;             // BUFFERFLAG_*
  uint8_t storage = BUFFERSTORAGE_None;
};

// --- lifetime -------------------------------------------------------------------
void buffer_init(buffer_t& obj);  // empty, tag "buf"
void buffer_init_reference(buffer_t& obj, const void* bytes, uint64_t count);
// Releases the block when owned and zeroes every field (tag too): init again to reuse.
void buffer_free(buffer_t& obj);
// Empty; keeps block and capacity for reuse unless BUFFERFLAG_FreeOnClear.
void buffer_clear(buffer_t& obj);

// Settings for later allocations and copies.
void buffer_set_tag(buffer_t& obj, uint32_t tag);
void buffer_set_flags(buffer_t& obj, uint32_t memory_flags, uint32_t buffer_flags);

// --- writing ------------------------------------------------------------------------
// Makes num_bytes (> 0) bytes writable at *out: reuses an exclusive block with room,
// otherwise allocates (growing with BUFFERFLAG_Grow), copies the valid bytes and
// zero-fills the rest (unless BUFFERFLAG_NoZero). The valid size does not change. False (buffer unchanged,
// *out null) when the allocation fails.
bool buffer_lock(buffer_t& obj, uint64_t num_bytes, uint8_t** out);
// Declares num_bytes valid bytes after a lock.
void buffer_unlock(buffer_t& obj, uint64_t num_bytes);
// Capacity of at least count bytes, content kept, block exclusive. Count 0: true.
bool buffer_reserve(buffer_t& obj, uint64_t count);

// Copies of bytes; false (buffer unchanged) when the allocation fails. The bytes may
// lie inside the buffer itself.
bool buffer_set_data(buffer_t& obj, const void* bytes, uint64_t count);
inline bool buffer_append(buffer_t& obj, const void* bytes, uint64_t count);
bool buffer_append_buffer(buffer_t& obj, const buffer_t& other);
// Reads external constant bytes without copying; releases the owned block.
void buffer_set_reference(buffer_t& obj, const void* bytes, uint64_t count);

// Shares other's block (no byte copied until a write), or copies the bytes when
// other is a constant reference or has BUFFERFLAG_DoNotShare. The tag stays own.
bool buffer_copy(buffer_t& obj, const buffer_t& other);
// Like buffer_copy, but a shareable constant reference stays the same reference.
bool buffer_assign(buffer_t& obj, const buffer_t& other);

// Drops the first count bytes; false when making the block exclusive fails.
bool buffer_discard_front(buffer_t& obj, uint64_t count);

// --- reading ------------------------------------------------------------------------
inline const uint8_t* buffer_data(const buffer_t& obj) { return obj.data; }
inline uint64_t buffer_num_bytes(const buffer_t& obj) { return obj.num_bytes; }
inline uint64_t buffer_max_bytes(const buffer_t& obj) { return obj.max_bytes; }
inline bool buffer_is_empty(const buffer_t& obj) { return obj.num_bytes == 0; }
inline bool buffer_has_data(const buffer_t& obj) { return obj.num_bytes != 0; }

// FarmHash Hash32 of the valid bytes.
uint32_t buffer_hash(const buffer_t& obj);

// Ordering: the same data pointer is equal; a null side is smaller; a shorter
// buffer is smaller (compare returns the size difference, truncated to 32 bits);
// equal sizes compare their bytes.
int32_t buffer_compare(const buffer_t& a, const buffer_t& b);
bool buffer_eq(const buffer_t& a, const buffer_t& b);
bool buffer_neq(const buffer_t& a, const buffer_t& b);
bool buffer_less(const buffer_t& a, const buffer_t& b);

// --- inline bodies ------------------------------------------------------------------
namespace ob_buffer_detail {
bool append_locked(buffer_t& obj, const void* bytes, uint64_t count);
}

// Appends are the hot path: with room in an exclusive block the lock and unlock
// reduce to one copy, made here without a call. Acquire pairs with the release
// of another holder that just dropped its share of the block.
inline bool buffer_append(buffer_t& obj, const void* bytes, uint64_t count) {
  if (count > 0 && obj.storage == BUFFERSTORAGE_DynamicAllocation && obj.num_bytes <= obj.max_bytes &&
      count <= obj.max_bytes - obj.num_bytes &&
      memory_header(obj.mem)->ref_count.load(std::memory_order_acquire) == 1) {
    std::memmove(obj.mem + obj.num_bytes, bytes, count);
    obj.data = obj.mem;
    obj.num_bytes += count;
    return true;
  }
  return ob_buffer_detail::append_locked(obj, bytes, count);
}

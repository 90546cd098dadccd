#include "ob/core/core_buffer.h"

#include <farmhash.h>

#include <algorithm>
#include <cstring>

#include "ob/core/core_assert.h"
#include "ob/core/core_log.h"
#include "ob/core/core_memory.h"

namespace {

constexpr uint32_t kBufferTag = memory_tag("buf");

bool owns_block(const buffer_t& obj) { return obj.storage == BUFFERSTORAGE_DynamicAllocation; }

// The owned block has no other holder, so it may be written in place. Read from
// the header directly: this sits on every append. Acquire pairs with the
// release of a holder that just dropped its share.
bool is_exclusive(const buffer_t& obj) {
  return memory_header(obj.mem)->ref_count.load(std::memory_order_acquire) == 1;
}

// buffer_lock, except that the block it replaces is handed back in *replaced
// (null when none) instead of being released: a caller whose source bytes lie
// inside the old block copies them first and releases the block afterwards.
// The first `filled` bytes of a new block are written by the caller at once,
// so only the room after them is zeroed (a photo-sized copy is not cleared
// first).
bool lock_keep(buffer_t& obj, uint64_t num_bytes, uint8_t** out, uint8_t** replaced, uint64_t filled = 0) {
  *replaced = nullptr;
  // A zero-byte lock is a caller error; it goes on as a lock of one byte so the
  // buffer still ends up writable and consistent.
  if (!OB_ASSERT(num_bytes > 0)) num_bytes = 1;

  if (obj.max_bytes >= num_bytes && owns_block(obj) && is_exclusive(obj)) {
    obj.data = obj.mem;
    *out = obj.mem;
    return true;
  }

  uint64_t size = num_bytes;
  // Sizes too large for 3n/2 cannot be allocated anyway; they go to the allocator
  // as asked, which fails and reports it.
  if (obj.max_bytes < num_bytes && (obj.flags & BUFFERFLAG_Grow) != 0 && num_bytes <= UINT64_MAX / 3) {
    size = std::max<uint64_t>(16, (3 * num_bytes) / 2);
  }

  auto* block = static_cast<uint8_t*>(memory_alloc(size, 4, obj.tag, obj.memory_flags));
  if (block == nullptr) {
    *out = nullptr;
    return false;
  }

  uint64_t kept = 0;
  if (obj.num_bytes > 0 && obj.data != nullptr) {
    kept = std::min(size, obj.num_bytes);
    std::memcpy(block, obj.data, kept);
  }
  const uint64_t cleared = std::min(size, std::max(kept, filled));
  if ((obj.memory_flags & MEMORYFLAG_Zero) == 0 && (obj.flags & BUFFERFLAG_NoZero) == 0)
    std::memset(block + cleared, 0, size - cleared);

  if (owns_block(obj)) *replaced = obj.mem;
  obj.data = block;
  obj.mem = block;
  obj.max_bytes = size;
  obj.storage = BUFFERSTORAGE_DynamicAllocation;
  *out = block;
  return true;
}

// Takes over everything of other but the tag; the caller has settled the blocks.
void take_over(buffer_t& obj, const buffer_t& other) {
  obj.data = other.data;
  obj.mem = other.mem;
  obj.num_bytes = other.num_bytes;
  obj.max_bytes = other.max_bytes;
  obj.memory_flags = other.memory_flags;
  obj.flags = other.flags;
  obj.storage = other.storage;
}

}  // namespace

void buffer_init(buffer_t& obj) {
  obj = buffer_t{};
  obj.tag = kBufferTag;
}

void buffer_init_reference(buffer_t& obj, const void* bytes, uint64_t count) {
  buffer_init(obj);
  buffer_set_reference(obj, bytes, count);
}

void buffer_free(buffer_t& obj) {
  if (owns_block(obj)) memory_release(obj.mem);
  obj = buffer_t{};
}

void buffer_clear(buffer_t& obj) {
  obj.data = nullptr;
  obj.num_bytes = 0;
  if ((obj.flags & BUFFERFLAG_FreeOnClear) != 0) {
    if (owns_block(obj)) memory_release(obj.mem);
    obj.mem = nullptr;
    obj.max_bytes = 0;
    obj.storage = BUFFERSTORAGE_None;
  } else if (obj.storage == BUFFERSTORAGE_ConstReference) {
    // Nothing is referenced any more; an emptied array over a reference may be
    // written again.
    obj.storage = BUFFERSTORAGE_None;
  }
}

void buffer_set_tag(buffer_t& obj, uint32_t tag) { obj.tag = tag; }

void buffer_set_flags(buffer_t& obj, uint32_t memory_flags, uint32_t buffer_flags) {
  obj.memory_flags = memory_flags;
  obj.flags = buffer_flags;
}

bool buffer_lock(buffer_t& obj, uint64_t num_bytes, uint8_t** out) {
  uint8_t* ignored = nullptr;
  uint8_t* replaced = nullptr;
  const bool ok = lock_keep(obj, num_bytes, out != nullptr ? out : &ignored, &replaced);
  memory_release(replaced);
  return ok;
}

void buffer_unlock(buffer_t& obj, uint64_t num_bytes) {
  // Past the capacity the bytes would be read beyond the block: keep to it.
  if (!OB_ASSERT(obj.max_bytes >= num_bytes)) num_bytes = obj.max_bytes;
  if (owns_block(obj) && !is_exclusive(obj)) {
    OB_ASSERT(obj.storage != BUFFERSTORAGE_DynamicAllocation || memory_refcount(obj.mem) == 1);
  }
  obj.num_bytes = num_bytes;
}

bool buffer_reserve(buffer_t& obj, uint64_t count) {
  if (count == 0) return true;
  uint8_t* out = nullptr;
  if (!buffer_lock(obj, std::max(count, obj.num_bytes), &out)) return false;
  buffer_unlock(obj, obj.num_bytes);
  return true;
}

bool buffer_set_data(buffer_t& obj, const void* bytes, uint64_t count) {
  uint8_t* out = nullptr;
  uint8_t* replaced = nullptr;
  if (!lock_keep(obj, count, &out, &replaced, count)) return false;
  if (count > 0) std::memmove(out, bytes, count);
  buffer_unlock(obj, count);
  memory_release(replaced);
  return true;
}

// The lock and unlock of an append; buffer_append (inline) handles the case
// with room in an exclusive block itself.
bool ob_buffer_detail::append_locked(buffer_t& obj, const void* bytes, uint64_t count) {
  const uint64_t old_size = obj.num_bytes;
  if (count > UINT64_MAX - old_size) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General, "buffer append of %llu bytes to %llu bytes overflows",
               (unsigned long long)count, (unsigned long long)old_size);
    return false;
  }
  uint8_t* out = nullptr;
  uint8_t* replaced = nullptr;
  if (!lock_keep(obj, old_size + count, &out, &replaced, old_size + count)) return false;
  if (count > 0) std::memmove(out + old_size, bytes, count);
  buffer_unlock(obj, old_size + count);
  memory_release(replaced);
  return true;
}

bool buffer_append_buffer(buffer_t& obj, const buffer_t& other) {
  return buffer_append(obj, other.data, other.num_bytes);
}

void buffer_set_reference(buffer_t& obj, const void* bytes, uint64_t count) {
  if (owns_block(obj)) memory_release(obj.mem);
  obj.data = static_cast<const uint8_t*>(bytes);
  obj.mem = nullptr;
  obj.num_bytes = count;
  obj.max_bytes = 0;
  obj.storage = BUFFERSTORAGE_ConstReference;
}

bool buffer_copy(buffer_t& obj, const buffer_t& other) {
  if (other.num_bytes == 0) {
    buffer_clear(obj);
    return true;
  }
  if ((other.flags & BUFFERFLAG_DoNotShare) != 0 || other.storage != BUFFERSTORAGE_DynamicAllocation) {
    return buffer_set_data(obj, other.data, other.num_bytes);
  }
  if (&obj == &other) return true;
  memory_retain(other.mem);
  if (owns_block(obj)) memory_release(obj.mem);
  take_over(obj, other);
  return true;
}

bool buffer_assign(buffer_t& obj, const buffer_t& other) {
  if (other.num_bytes == 0) {
    buffer_clear(obj);
    return true;
  }
  if (other.storage == BUFFERSTORAGE_ConstReference && (other.flags & BUFFERFLAG_DoNotShare) == 0) {
    if (&obj == &other) return true;
    if (owns_block(obj)) memory_release(obj.mem);
    take_over(obj, other);
    return true;
  }
  return buffer_copy(obj, other);
}

bool buffer_discard_front(buffer_t& obj, uint64_t count) {
  if (count == 0 || obj.num_bytes == 0) return true;
  if (count >= obj.num_bytes) {
    buffer_clear(obj);
    return true;
  }
  const uint64_t size = obj.num_bytes;
  uint8_t* out = nullptr;
  if (!buffer_lock(obj, size, &out)) return false;
  std::memmove(out, out + count, size - count);
  buffer_unlock(obj, size - count);
  return true;
}

uint32_t buffer_hash(const buffer_t& obj) {
  const char* bytes = obj.data != nullptr ? reinterpret_cast<const char*>(obj.data) : "";
  // Fingerprint32 is FarmHash's Hash32 of the portable variant, without the
  // debug tweak that Hash32 applies in a library built without NDEBUG (as
  // Debian's is): the same value on every computer and every build.
  return util::Fingerprint32(bytes, obj.data != nullptr ? obj.num_bytes : 0);
}

int32_t buffer_compare(const buffer_t& a, const buffer_t& b) {
  if (a.data == b.data) return 0;
  if (a.data == nullptr || b.data == nullptr) return -1;
  if (a.num_bytes != b.num_bytes) return static_cast<int32_t>(a.num_bytes - b.num_bytes);
  return std::memcmp(a.data, b.data, a.num_bytes);
}

bool buffer_eq(const buffer_t& a, const buffer_t& b) {
  if (a.data == b.data) return true;
  return a.num_bytes == b.num_bytes && a.data != nullptr && b.data != nullptr &&
         std::memcmp(a.data, b.data, a.num_bytes) == 0;
}

bool buffer_neq(const buffer_t& a, const buffer_t& b) { return !buffer_eq(a, b); }

bool buffer_less(const buffer_t& a, const buffer_t& b) {
  if (a.data == b.data) return false;
  if (a.data == nullptr || b.data == nullptr) return true;
  if (a.num_bytes != b.num_bytes) return a.num_bytes < b.num_bytes;
  return std::memcmp(a.data, b.data, a.num_bytes) < 0;
}

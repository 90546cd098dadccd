// fileresource: file bytes shared by path, with the loader and the saver.
#include <cstddef>
#include <new>
#include <type_traits>

#include "core/core_resource_internal.h"
#include "ob/core/core_assert.h"
#include "ob/core/core_platform.h"
#include "ob/core/core_resource_file.h"

namespace {

// The slot's data object: the file's bytes, with the size and nanosecond
// modification time they were read at. The filedata_t comes first, so the
// slot's data pointer is the entry's.
struct fileentry_t {
  filedata_t file;
  bool stamped = false;  // size and mtime_ns describe the bytes in `file`
  uint64_t size = 0;
  int64_t mtime_ns = 0;
};
static_assert(std::is_standard_layout_v<fileentry_t>, "the entry is reached from its first member");
static_assert(offsetof(fileentry_t, file) == 0, "the entry is reached from its first member");

fileentry_t& entry_of(filedata_t* data) { return *reinterpret_cast<fileentry_t*>(data); }

void entry_atfree(void* data, void*) {
  fileentry_t* entry = static_cast<fileentry_t*>(data);
  filedata_free(entry->file);
  entry->~fileentry_t();
}

struct filestamp_t {
  uint64_t size = 0;
  int64_t mtime_ns = 0;
};

bool stamp_query(const string_t& path, filestamp_t& out) {
  return platform_file_stamp(string_cstr(path), &out.size, &out.mtime_ns);
}

bool stamp_matches(const fileentry_t& entry, const filestamp_t& stamp) {
  return entry.stamped && entry.size == stamp.size && entry.mtime_ns == stamp.mtime_ns;
}

// The stamp is taken before the bytes are read: a file that changes in between
// then looks changed at the next load, never current with old bytes.
bool load_into(fileentry_t& entry, const string_t& path, const filestamp_t& stamp) {
  entry.stamped = false;
  if (!filedata_load(entry.file, path)) return false;
  entry.stamped = true;
  entry.size = stamp.size;
  entry.mtime_ns = stamp.mtime_ns;
  return true;
}

}  // namespace

filedata_t* fileresourcekind_t::create() {
  void* block = memory_alloc(sizeof(fileentry_t), alignof(fileentry_t), TAG_RESOURCE, 0);
  if (block == nullptr) return nullptr;
  fileentry_t* entry = ::new (block) fileentry_t();
  filedata_init(entry->file);
  memory_set_atfree(block, entry_atfree, nullptr);
  return &entry->file;
}

bool fileresource_load(fileresource& obj, const string_t& path) {
  fileresource_reset(obj);
  if (string_is_empty(path) || !resource_open(obj.resource, path)) return false;

  // Bytes already shared: keep them while the file is unchanged.
  if (fileresource_acquire(obj)) {
    filestamp_t now;
    if (!stamp_query(path, now)) {
      fileresource_unacquire(obj);
      return false;
    }
    if (stamp_matches(entry_of(obj.ptr), now)) return true;
    fileresource_unacquire(obj);
  }

  filedata_t* ptr = nullptr;
  uint64_t value = 0;
  Version version;
  if (!fileresource_lock(obj, ptr, value, version)) return false;
  fileentry_t& entry = entry_of(ptr);
  const int64_t timestamp = static_cast<int64_t>(value);
  filestamp_t now;
  const bool exists = stamp_query(path, now);
  bool stored = false;
  if (timestamp != 0 || entry.stamped) {
    OB_ASSERT(timestamp == file_timestamp(*ptr));
    if (exists && stamp_matches(entry, now)) {
      stored = true;  // another thread loaded it meanwhile
    } else if (exists && load_into(entry, path, now)) {
      value = static_cast<uint64_t>(file_timestamp(*ptr));
      version_raise(version);
      stored = true;
    }
  } else if (exists && load_into(entry, path, now)) {
    value = static_cast<uint64_t>(file_timestamp(*ptr));
    stored = true;
  }
  if (!stored) {
    value = 0;
    version_reset(version);
  }
  const bool held = fileresource_unlock(obj, stored ? ptr : nullptr, value, version);
  return stored && held;
}

bool fileresource_load_path(fileresource& obj, const path_t& path) { return fileresource_load(obj, path.path); }

bool fileresource_save(fileresource& obj, const string_t& path, uint32_t flags, const buffer_t& buffer) {
  fileresource_reset(obj);
  if (string_is_empty(path) || !resource_open(obj.resource, path)) return false;
  filedata_t* ptr = nullptr;
  uint64_t value = 0;
  Version version;
  if (!fileresource_lock(obj, ptr, value, version)) return false;
  fileentry_t& entry = entry_of(ptr);
  entry.stamped = false;
  const bool saved = filedata_save(*ptr, path, buffer, flags);
  filestamp_t now;
  if (saved && stamp_query(path, now)) {
    entry.stamped = true;
    entry.size = now.size;
    entry.mtime_ns = now.mtime_ns;
  }
  if (saved) {
    value = static_cast<uint64_t>(file_timestamp(*ptr));
    version_raise(version);
  } else {
    value = 0;
    version_reset(version);
  }
  const bool held = fileresource_unlock(obj, saved ? ptr : nullptr, value, version);
  return saved && held;
}

bool fileresource_save_path(fileresource& obj, const path_t& path, uint32_t flags, const buffer_t& buffer) {
  return fileresource_save(obj, path.path, flags, buffer);
}

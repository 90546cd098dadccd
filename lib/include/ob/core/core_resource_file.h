#pragma once
// fileresource: the bytes of a file (filedata_t) shared in slot 0 of the
// resource named by the file's path. The loader reads a file once and hands the
// same bytes (mapped, for very large files) to every thread that loads the same
// path while the file is unchanged; the saver writes a buffer to a file and
// publishes it under the path. The handle's value is the file's timestamp
// (whole seconds, as file_timestamp).
//
// Whether the cached bytes are still current is judged by the file's size and
// its modification time to the nanosecond, so a file rewritten within the same
// second is read again.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_file.h"
#include "ob/core/core_path.h"
#include "ob/core/core_resource_handle.h"

struct fileresourcekind_t {
  using type = filedata_t;
  static constexpr uint32_t slot = RESOURCESLOT_File;
  static filedata_t* create();  // an empty filedata_t in a "res" block
};

// fileresource_init, _acquire, _unacquire, _lock, _unlock, _reset, _free,
// _is_valid, _ptr, _timestamp, _version, _name, _pin, _bind, _assign.
OB_RESOURCE_HANDLE(fileresource, fileresourcekind_t)

// The file's bytes in the resource named by the path, read only when the slot
// has none or the file changed. True with read access held; false for an empty
// path or a missing or unreadable file.
bool fileresource_load(fileresource& obj, const string_t& path);
bool fileresource_load_path(fileresource& obj, const path_t& path);
// Saves the buffer with the file flags (core_file.h) and publishes it in the
// resource named by the path (stamp raised). True, with read access held, when
// the save succeeded; on failure the slot's data is dropped.
bool fileresource_save(fileresource& obj, const string_t& path, uint32_t flags, const buffer_t& buffer);
bool fileresource_save_path(fileresource& obj, const path_t& path, uint32_t flags, const buffer_t& buffer);

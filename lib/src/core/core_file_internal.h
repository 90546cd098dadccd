#pragma once
// Shared by the file modules: the write that tells the safe save whether the
// file could be opened at all, and the steps that make a write last.
#include <cstdint>

#include "ob/core/core_string.h"

enum filewrite_t : uint8_t {
  FILEWRITE_Done = 0,
  FILEWRITE_NotOpened = 1,  // nothing was written; the file may not even exist
  FILEWRITE_Failed = 2,     // opened, but the bytes did not all reach the file
};

// Writes the data with the flags (never FILEFLAG_Atomic). With `sync` the bytes
// are also flushed to the disk (fsync) before the file is closed.
filewrite_t file_write_result(const string_t& path, const void* data, uint64_t count, uint32_t flags, bool sync);

// Flushes the folder that holds `path` to the disk, so that a rename or a new
// name in it lasts through a power cut. False (logged) when it could not.
bool file_sync_parent(const char* path);

// Writes the source's bytes straight over the destination (truncated first):
// only the lenient fallback of file_save uses it, for the program's own files,
// when a rename over the target is refused.
bool file_copy_in_place(const string_t& destination, const string_t& source);

#pragma once
// Shared by the file modules: the write that tells the safe save whether the
// file could be opened at all.
#include <cstdint>

#include "ob/core/core_string.h"

enum filewrite_t : uint8_t {
  FILEWRITE_Done = 0,
  FILEWRITE_NotOpened = 1,  // nothing was written; the file may not even exist
  FILEWRITE_Failed = 2,     // opened, but the bytes did not all reach the file
};

filewrite_t file_write_result(const string_t& path, const void* data, uint64_t count, uint32_t flags);


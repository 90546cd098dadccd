#pragma once
// Helpers shared by the core_string*.cpp files.
#include <cstdint>

#include "ob/core/core_string.h"

// string_lock that hands back the replaced block (when the lock reallocates)
// instead of releasing it, so the caller can still read from it; the caller
// releases *keep_old (null when nothing was replaced).
bool string_lock_keep(string_t& obj, uint64_t n, char** out, char** keep_old);

// Replaces everything from pos on with count bytes, which may lie inside obj's
// own text. False when allocation fails (obj unchanged).
bool string_write_at(string_t& obj, uint64_t pos, const char* bytes, uint64_t count);

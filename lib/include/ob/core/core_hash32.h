#pragma once
// The content hash of photos (FarmHash Fingerprint32, the portable Hash32, as
// buffer_hash) over bytes that are never all in memory at once: a file read in
// pieces, so hashing a large file costs a piece of memory and no fresh page per
// byte of the file.
//
// The hash of more than 24 bytes starts from the length and the last 20 bytes,
// then takes the bytes in order from the first: hash32_begin needs the length
// and that tail before the body is given to hash32_add.
#include <cstdint>

#include "ob/core/core_string.h"

// Longest input hashed by the short forms, which need all of it at once.
constexpr uint64_t HASH32_ShortBytes = 24;
constexpr uint64_t HASH32_TailBytes = 20;

struct hash32_t {
  uint32_t h = 0, g = 0, f = 0;
  uint64_t blocks = 0;  // 20-byte blocks of the body still to take
  uint8_t part[HASH32_TailBytes] = {};
  uint32_t part_bytes = 0;  // bytes of an incomplete block kept in `part`
};

// `length` is above HASH32_ShortBytes; `tail` holds its last HASH32_TailBytes.
void hash32_begin(hash32_t& obj, uint64_t length, const uint8_t* tail);
// The next bytes from the first on, in any pieces; bytes past the body's last
// whole block (those the tail already counted) are ignored.
void hash32_add(hash32_t& obj, const void* bytes, uint64_t count);
// The hash once every byte was added.
uint32_t hash32_end(const hash32_t& obj);

// The hash of the file's bytes, read in pieces of `piece` bytes. False (logged)
// when it cannot be opened or read whole.
bool file_hash32(const string_t& path, uint32_t& hash, uint64_t piece = 262144);

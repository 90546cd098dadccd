// FarmHash's 32-bit hash of more than 24 bytes, taken in pieces. The steps are
// those of the library's one-shot function (tests hold the two equal for every
// length and split); short inputs go to the library itself.
#include "ob/core/core_hash32.h"

#include <farmhash.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "ob/core/core_file.h"
#include "ob/core/core_log.h"

namespace {

constexpr uint32_t c1 = 0xcc9e2d51;
constexpr uint32_t c2 = 0x1b873593;

uint32_t rotate(uint32_t v, int shift) { return (v >> shift) | (v << (32 - shift)); }

uint32_t fetch(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t mur(uint32_t a, uint32_t h) {
  a *= c1;
  a = rotate(a, 17);
  a *= c2;
  h ^= a;
  h = rotate(h, 19);
  return h * 5 + 0xe6546b64;
}

uint32_t mix(uint32_t v) { return rotate(v * c1, 17) * c2; }

// The state is passed by value: the bytes may alias a state in memory, so
// through a reference every block would store and load it again. Inlined into
// the loop, where a call per 20 bytes cost as much as the hash itself.
struct state_t {
  uint32_t h, g, f;
};

[[gnu::always_inline]] inline state_t block(state_t st, const uint8_t* s) {
  const uint32_t a = fetch(s), b = fetch(s + 4), c = fetch(s + 8), d = fetch(s + 12), e = fetch(s + 16);
  st.h += a;
  st.g += b;
  st.f += c;
  st.h = mur(d, st.h) + e;
  st.g = mur(c, st.g) + a;
  st.f = mur(b + e * c1, st.f) + d;
  st.f += st.g;
  st.g += st.f;
  return st;
}

void block(hash32_t& obj, const uint8_t* s) {
  const state_t st = block(state_t{obj.h, obj.g, obj.f}, s);
  obj.h = st.h;
  obj.g = st.g;
  obj.f = st.f;
}

}  // namespace

void hash32_begin(hash32_t& obj, uint64_t length, const uint8_t* tail) {
  obj = hash32_t{};
  // The length enters as a 32-bit word, as in the library.
  const uint32_t len = static_cast<uint32_t>(length);
  uint32_t h = len, g = c1 * len, f = g;
  // tail + 20 is the end of the input.
  const uint32_t a0 = mix(fetch(tail + 16)), a1 = mix(fetch(tail + 12)), a2 = mix(fetch(tail + 4)),
                 a3 = mix(fetch(tail + 8)), a4 = mix(fetch(tail));
  h ^= a0;
  h = rotate(h, 19) * 5 + 0xe6546b64;
  h ^= a2;
  h = rotate(h, 19) * 5 + 0xe6546b64;
  g ^= a1;
  g = rotate(g, 19) * 5 + 0xe6546b64;
  g ^= a3;
  g = rotate(g, 19) * 5 + 0xe6546b64;
  f += a4;
  f = rotate(f, 19) + 113;
  obj.h = h;
  obj.g = g;
  obj.f = f;
  obj.blocks = (length - 1) / 20;
}

void hash32_add(hash32_t& obj, const void* bytes, uint64_t count) {
  const uint8_t* s = static_cast<const uint8_t*>(bytes);
  if (obj.part_bytes > 0 && obj.blocks > 0) {
    const uint32_t take = static_cast<uint32_t>(std::min<uint64_t>(count, HASH32_TailBytes - obj.part_bytes));
    std::memcpy(obj.part + obj.part_bytes, s, take);
    obj.part_bytes += take;
    s += take;
    count -= take;
    if (obj.part_bytes < HASH32_TailBytes) return;
    block(obj, obj.part);
    obj.part_bytes = 0;
    --obj.blocks;
  }
  const uint64_t whole = std::min<uint64_t>(count / HASH32_TailBytes, obj.blocks);
  state_t st{obj.h, obj.g, obj.f};
  for (uint64_t i = 0; i < whole; ++i, s += HASH32_TailBytes) st = block(st, s);
  obj.h = st.h;
  obj.g = st.g;
  obj.f = st.f;
  obj.blocks -= whole;
  count -= whole * HASH32_TailBytes;
  if (count > 0 && obj.blocks > 0) {
    std::memcpy(obj.part, s, count);
    obj.part_bytes = static_cast<uint32_t>(count);
  }
}

uint32_t hash32_end(const hash32_t& obj) {
  uint32_t g = rotate(obj.g, 11) * c1;
  g = rotate(g, 17) * c1;
  uint32_t f = rotate(obj.f, 11) * c1;
  f = rotate(f, 17) * c1;
  uint32_t h = rotate(obj.h + g, 19);
  h = h * 5 + 0xe6546b64;
  h = rotate(h, 17) * c1;
  h = rotate(h + f, 19);
  h = h * 5 + 0xe6546b64;
  h = rotate(h, 17) * c1;
  return h;
}

bool file_hash32(const string_t& path, uint32_t& hash, uint64_t piece) {
  file_t file;
  file_init(file);
  bool ok = file_open(file, path, FILEFLAG_Read);
  const uint64_t size = ok ? file_size(file) : 0;
  if (piece < HASH32_TailBytes) piece = HASH32_TailBytes;
  if (ok && size <= HASH32_ShortBytes) {
    uint8_t bytes[HASH32_ShortBytes];
    ok = file_read_at(file, 0, bytes, size) == static_cast<int64_t>(size);
    if (ok) hash = util::Fingerprint32(reinterpret_cast<const char*>(bytes), size);
  } else if (ok) {
    uint8_t tail[HASH32_TailBytes];
    hash32_t state;
    ok = file_read_at(file, size - HASH32_TailBytes, tail, HASH32_TailBytes) == int64_t(HASH32_TailBytes);
    if (ok) hash32_begin(state, size, tail);
    // Only the body's whole blocks are read: the tail was counted already.
    const uint64_t body = (size - 1) / 20 * 20;
    std::unique_ptr<uint8_t[]> buffer(ok ? new (std::nothrow) uint8_t[piece] : nullptr);
    ok = ok && buffer != nullptr;
    for (uint64_t at = 0; ok && at < body;) {
      const uint64_t count = std::min(piece, body - at);
      ok = file_read_at(file, at, buffer.get(), count) == static_cast<int64_t>(count);
      if (ok) hash32_add(state, buffer.get(), count);
      at += count;
    }
    if (ok) hash = hash32_end(state);
  }
  if (!ok) log_printf(LOGLEVEL_Error, LOGCATEGORY_File, "failed to hash file: %s", string_cstr(path));
  file_free(file);
  return ok;
}

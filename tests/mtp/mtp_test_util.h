#pragma once
// Helpers for the PTP tests: containers made from byte vectors, a builder for
// datasets, and text conversions.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "ob/core/core_string.h"
#include "ob/mtp/mtp_buffer.h"

namespace mtp_test {

typedef std::vector<uint8_t> Bytes;

inline std::string str(const string_t& s) { return std::string(string_cstr(s), string_length(s)); }

// The container's bytes, header included.
inline Bytes container_bytes(const mtpbuffer_t& b) {
  if (b.buffer.data == nullptr) return {};
  return Bytes(b.buffer.data, b.buffer.data + b.buffer.num_bytes);
}

// The payload bytes behind the header.
inline Bytes payload_bytes(const mtpbuffer_t& b) {
  const uint8_t* p = mtpbuffer_ptr(b);
  return p == nullptr ? Bytes() : Bytes(p, p + mtpbuffer_num_bytes(b));
}

// An owning container holding the given payload behind a header of its own.
class Container {
 public:
  Container() { mtpbuffer_init(buf); }
  explicit Container(const Bytes& payload) : Container() { set(payload); }
  ~Container() { mtpbuffer_free(buf); }
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  void set(const Bytes& payload) {
    mtpbuffer_reset(buf);
    uint8_t* p = nullptr;
    if (mtpbuffer_reserve(buf, payload.size(), &p)) {
      if (!payload.empty()) std::memcpy(p, payload.data(), payload.size());
      mtpbuffer_commit(buf, payload.size());
    }
  }

  mtpbuffer_t buf;
};

// Little-endian dataset builder.
class Writer {
 public:
  Writer& u8(uint8_t v) { bytes.push_back(v); return *this; }
  Writer& u16(uint16_t v) { return u8(uint8_t(v)).u8(uint8_t(v >> 8)); }
  Writer& u32(uint32_t v) { return u16(uint16_t(v)).u16(uint16_t(v >> 16)); }
  Writer& u64(uint64_t v) { return u32(uint32_t(v)).u32(uint32_t(v >> 32)); }
  // A PTP string of ASCII text (NUL unit included; empty text is the count 0).
  Writer& str(const std::string& text) {
    if (text.empty()) return u8(0);
    u8(uint8_t(text.size() + 1));
    for (unsigned char c : text) u16(c);
    return u16(0);
  }
  Writer& u16_array(std::initializer_list<uint16_t> values) {
    u32(uint32_t(values.size()));
    for (uint16_t v : values) u16(v);
    return *this;
  }
  Writer& raw(const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
  }

  Bytes bytes;
};

}  // namespace mtp_test

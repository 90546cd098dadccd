// The in-memory file of the XMP writer.
#include "ob/image/image_xmpio.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

// Serves file-style reads, writes, seeks and truncation from one growable memory block, with
// m_position as the shared cursor. Read clamps the cursor to the end of the block, while Write and
// Seek lengthen the block and fill any gap with zeros. A rewrite goes through DeriveTemp, which
// hands out a second object that this one owns; AbsorbTemp then copies its bytes here and deletes
// it, and DeleteTemp drops it without taking them.
XmpMemoryIO::XmpMemoryIO() {
  buffer_init(m_bytes);
  buffer_set_flags(m_bytes, 0, BUFFERFLAG_Grow);
}

XmpMemoryIO::XmpMemoryIO(const buffer_t& bytes) : XmpMemoryIO() {
  if (!buffer_copy(m_bytes, bytes)) throw std::runtime_error("buffer copy failed");
}

XmpMemoryIO::~XmpMemoryIO() {
  DeleteTemp();
  buffer_free(m_bytes);
}

void XmpMemoryIO::grow(uint64_t length) {
  if (length <= buffer_num_bytes(m_bytes)) return;
  const uint64_t old = buffer_num_bytes(m_bytes);
  uint8_t* p = nullptr;
  if (!buffer_lock(m_bytes, length, &p)) throw std::runtime_error("buffer resize failed");
  // Clears the new tail so that a seek past the end reads back as zeros: growing from 10 bytes to
  // 16 clears bytes 10 to 15.
  std::memset(p + old, 0, length - old);
  buffer_unlock(m_bytes, length);
}

uint32_t XmpMemoryIO::Read(void* buffer, uint32_t count, bool read_all) {
  const uint64_t length = buffer_num_bytes(m_bytes);
  const uint64_t at = std::min<uint64_t>(uint64_t(m_position), length);
  const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(count, length - at));
  if (n != 0) std::memcpy(buffer, buffer_data(m_bytes) + at, n);
  m_position = int64_t(at + n);
  // By now the available bytes are copied and the cursor has moved, so a caller that catches this
  // stands at the end.
  if (read_all && n < count) throw std::out_of_range("not enough data");
  return n;
}

void XmpMemoryIO::Write(const void* buffer, uint32_t count) {
  if (count == 0) return;
  const uint64_t end = uint64_t(m_position) + count;
  const uint64_t length = std::max(buffer_num_bytes(m_bytes), end);
  uint8_t* p = nullptr;
  // Locking makes the block this object's own (a shared block is copied).
  if (!buffer_lock(m_bytes, length, &p)) throw std::runtime_error("buffer resize failed");
  const uint64_t old = buffer_num_bytes(m_bytes);
  // The cursor can lie past the end after AbsorbTemp, which replaces the bytes but keeps
  // m_position.
  if (uint64_t(m_position) > old) std::memset(p + old, 0, uint64_t(m_position) - old);
  std::memcpy(p + m_position, buffer, count);
  buffer_unlock(m_bytes, length);
  m_position = int64_t(end);
}

int64_t XmpMemoryIO::Seek(int64_t offset, int32_t mode) {
  int64_t base;
  switch (mode) {
    case SeekFromStart: base = 0; break;
    case SeekFromCurrent: base = m_position; break;
    case SeekFromEnd: base = int64_t(buffer_num_bytes(m_bytes)); break;
    default: throw std::invalid_argument("invalid seek mode");
  }
  // Tested before the sum is kept: base is never negative, so only a positive offset could
  // overflow.
  if ((offset < 0 && base + offset < 0) || (offset > 0 && base > INT64_MAX - offset)) {
    throw std::out_of_range("bad offset");
  }
  const int64_t position = base + offset;
  grow(uint64_t(position));
  m_position = position;
  return m_position;
}

int64_t XmpMemoryIO::Length() { return int64_t(buffer_num_bytes(m_bytes)); }

void XmpMemoryIO::Truncate(int64_t length) {
  if (length < 0 || uint64_t(length) > buffer_num_bytes(m_bytes)) throw std::out_of_range("bad length");
  if (length == 0) {
    buffer_free(m_bytes);
    buffer_init(m_bytes);
    // The fresh buffer needs the growth flag again, or later writes could not rely on it.
    buffer_set_flags(m_bytes, 0, BUFFERFLAG_Grow);
    m_position = 0;
    return;
  }
  uint8_t* p = nullptr;
  if (!buffer_lock(m_bytes, uint64_t(length), &p)) throw std::runtime_error("buffer resize failed");
  buffer_unlock(m_bytes, uint64_t(length));
  m_position = std::min(m_position, length);
}

XmpMemoryIO* XmpMemoryIO::DeriveTemp() {
  if (m_temp != nullptr) throw std::invalid_argument("invalid tmp state");
  m_temp = new XmpMemoryIO();
  return m_temp;
}

void XmpMemoryIO::AbsorbTemp() {
  if (m_temp == nullptr) return;
  if (!buffer_copy(m_bytes, m_temp->m_bytes)) throw std::runtime_error("buffer resize failed");
  DeleteTemp();
  buffer_set_flags(m_bytes, 0, BUFFERFLAG_Grow);
}

void XmpMemoryIO::DeleteTemp() {
  delete m_temp;
  m_temp = nullptr;
}

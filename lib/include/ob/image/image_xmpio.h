#pragma once
// A file held in memory, with the operations an XMP toolkit asks of its file
// I/O: read, write, seek, length, truncate, and a derived temporary that can
// replace the file's bytes. Errors are thrown as standard exceptions, as such
// toolkits expect of their I/O objects; callers catch them.
//
// The bytes share the caller's block until the first write.
#include <cstdint>

#include "ob/core/core_buffer.h"

class XmpMemoryIO {
 public:
  enum SeekMode : int32_t { SeekFromStart = 0, SeekFromCurrent = 1, SeekFromEnd = 2 };

  explicit XmpMemoryIO(const buffer_t& bytes);
  XmpMemoryIO();
  virtual ~XmpMemoryIO();
  XmpMemoryIO(const XmpMemoryIO&) = delete;
  XmpMemoryIO& operator=(const XmpMemoryIO&) = delete;

  // Copies min(count, length - position) bytes; with read_all set, fewer than
  // count throws std::out_of_range.
  virtual uint32_t Read(void* buffer, uint32_t count, bool read_all);
  // Grows the bytes as needed and writes at the position.
  virtual void Write(const void* buffer, uint32_t count);
  // New position; past the end grows the bytes. Negative results throw
  // std::out_of_range, unknown modes std::invalid_argument.
  virtual int64_t Seek(int64_t offset, int32_t mode);
  virtual int64_t Length();
  // Cuts the bytes; a negative or larger length throws std::out_of_range.
  virtual void Truncate(int64_t length);
  // An empty temporary owned by this object (one at a time).
  virtual XmpMemoryIO* DeriveTemp();
  // The temporary's bytes become these bytes; the position stays.
  virtual void AbsorbTemp();
  virtual void DeleteTemp();

  const buffer_t& bytes() const { return m_bytes; }
  int64_t position() const { return m_position; }

 private:
  void grow(uint64_t length);

  buffer_t m_bytes;
  int64_t m_position = 0;
  XmpMemoryIO* m_temp = nullptr;
};

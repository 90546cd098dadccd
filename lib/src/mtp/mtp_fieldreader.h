#pragma once
// Reading a dataset's fields in their wire order (private to lib/src/mtp). The
// first field that does not fit the container names itself in `failed`, and
// every read after it is skipped, so a parser lists its fields and reports once
// at the end:
//   mtpfieldreader_t fields{container, cursor, nullptr};
//   mtpfieldreader_read(fields, info.format, "format");
//   ...
//   if (fields.failed != nullptr) log ... fields.failed
#include <cstdint>

#include "ob/mtp/mtp_buffer.h"

struct mtpfieldreader_t {
  const mtpbuffer_t& container;
  uint64_t& cursor;
  const char* failed;  // the first field that could not be read, or null
};

namespace mtpfieldreader_detail {
inline bool note(mtpfieldreader_t& obj, bool read, const char* name) {
  if (!read) obj.failed = name;
  return read;
}
}  // namespace mtpfieldreader_detail

// True when the field was read; false for it and for every field after a failure.
inline bool mtpfieldreader_read(mtpfieldreader_t& obj, uint16_t& out, const char* name) {
  return obj.failed == nullptr &&
         mtpfieldreader_detail::note(obj, mtpbuffer_read_uint16(obj.container, obj.cursor, out), name);
}
inline bool mtpfieldreader_read(mtpfieldreader_t& obj, uint32_t& out, const char* name) {
  return obj.failed == nullptr &&
         mtpfieldreader_detail::note(obj, mtpbuffer_read_uint32(obj.container, obj.cursor, out), name);
}
inline bool mtpfieldreader_read(mtpfieldreader_t& obj, string_t& out, const char* name) {
  return obj.failed == nullptr &&
         mtpfieldreader_detail::note(obj, mtpbuffer_read_string(obj.container, obj.cursor, out), name);
}
inline bool mtpfieldreader_read(mtpfieldreader_t& obj, array_t<uint16_t>& out, const char* name) {
  return obj.failed == nullptr &&
         mtpfieldreader_detail::note(obj, mtpbuffer_read_uint16_array(obj.container, obj.cursor, out), name);
}

// ObjectInfo: parse, persistent id and the text form.
#include "ob/mtp/mtp_objectinfo.h"

#include "mtp/mtp_fieldreader.h"
#include "ob/core/core_log.h"
#include "ob/mtp/mtp_buffer.h"
#include "ob/mtp/mtp_codes.h"

// Holds what the camera reports about one object: the numeric fields, file name and dates are read
// from a reply buffer in wire order, and the 128-bit persistent id comes from a separate read that
// parse neither fills nor clears. Each info goes through init before use and free at the end,
// since the file name and persistent id are strings that need releasing. The validity and video
// tests and the text form only read the fields already stored.
void mtpobjectinfo_init(mtpobjectinfo_t& info) {
  info.protocol = 0;
  info.handle = 0;
  info.storage_id = 0;
  info.format = 0x3000;
  info.protection = 0;
  info.num_bytes = 0;
  info.thumb_format = 0x3000;
  info.thumb_num_bytes = 0;
  info.thumb_width = 0;
  info.thumb_height = 0;
  info.width = 0;
  info.height = 0;
  info.depth = 0;
  info.parent_object = 0;
  info.association_type = 0;
  info.association_desc = 0;
  info.seq_num = 0;
  string_init(info.filename);
  datetime_init(info.date_created);
  datetime_init(info.date_modified);
  string_init(info.persistent_id);
}

void mtpobjectinfo_free(mtpobjectinfo_t& info) {
  string_free(info.filename);
  string_free(info.persistent_id);
}

// Copies field by field, so a new member has to be added here as well as in init, and in free when
// it holds a resource. The strings go through string_copy while the rest are plain assignments.
// Copying an info onto itself returns before the strings are touched.
void mtpobjectinfo_copy(mtpobjectinfo_t& dst, const mtpobjectinfo_t& src) {
  if (&dst == &src) return;
  dst.protocol = src.protocol;
  dst.handle = src.handle;
  dst.storage_id = src.storage_id;
  dst.format = src.format;
  dst.protection = src.protection;
  dst.num_bytes = src.num_bytes;
  dst.thumb_format = src.thumb_format;
  dst.thumb_num_bytes = src.thumb_num_bytes;
  dst.thumb_width = src.thumb_width;
  dst.thumb_height = src.thumb_height;
  dst.width = src.width;
  dst.height = src.height;
  dst.depth = src.depth;
  dst.parent_object = src.parent_object;
  dst.association_type = src.association_type;
  dst.association_desc = src.association_desc;
  dst.seq_num = src.seq_num;
  string_copy(dst.filename, src.filename);
  dst.date_created = src.date_created;
  dst.date_modified = src.date_modified;
  string_copy(dst.persistent_id, src.persistent_id);
}

// Returns false when a field up to the file name can't be read. The handle and protocol are taken
// from the caller and stored before the reading starts, so after a failure the info can hold a mix
// of new and earlier values.
bool mtpobjectinfo_parse(mtpobjectinfo_t& info, uint8_t protocol, uint32_t handle,
                         const mtpbuffer_t& container, uint64_t& cursor) {
  info.handle = handle;
  info.protocol = protocol;
  info.format = 0x3000;
  info.storage_id = 0;

  // The reads follow the order of the dataset, so moving one shifts the meaning of those after it.
  // Failure is tested once, after the last of them, through fields.failed, which also names the
  // field in the log.
  mtpfieldreader_t fields{container, cursor, nullptr};
  mtpfieldreader_read(fields, info.storage_id, "storage_id");
  mtpfieldreader_read(fields, info.format, "format");
  mtpfieldreader_read(fields, info.protection, "protection");
  mtpfieldreader_read(fields, info.num_bytes, "num_bytes");
  mtpfieldreader_read(fields, info.thumb_format, "thumb_format");
  mtpfieldreader_read(fields, info.thumb_num_bytes, "thumb_num_bytes");
  mtpfieldreader_read(fields, info.thumb_width, "thumb_width");
  mtpfieldreader_read(fields, info.thumb_height, "thumb_height");
  mtpfieldreader_read(fields, info.width, "width");
  mtpfieldreader_read(fields, info.height, "height");
  mtpfieldreader_read(fields, info.depth, "depth");
  mtpfieldreader_read(fields, info.parent_object, "parent_object");
  mtpfieldreader_read(fields, info.association_type, "association_type");
  mtpfieldreader_read(fields, info.association_desc, "association_desc");
  mtpfieldreader_read(fields, info.seq_num, "seq_num");
  mtpfieldreader_read(fields, info.filename, "filename");
  if (fields.failed != nullptr) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to extract PTP objectinfo: %s", fields.failed);
    return false;
  }
  // Some cameras end the dataset early: the dates are optional.
  datetime_init(info.date_created);
  // The result is ignored on purpose. The date is reset just before, so one the camera leaves out
  // can't keep the value of an earlier parse.
  mtpbuffer_read_datetime(container, cursor, info.date_created);
  datetime_init(info.date_modified);
  mtpbuffer_read_datetime(container, cursor, info.date_modified);
  return true;
}

bool mtpobjectinfo_read_persistent_id(mtpobjectinfo_t& info, const mtpbuffer_t& container,
                                      uint64_t& cursor) {
  mtpuint128_t id;
  if (!mtpbuffer_read_uint128(container, cursor, id)) {
    log_print(LOGLEVEL_Error, LOGCATEGORY_Camera, "failed to extract PUOID for objectinfo");
    return false;
  }
  static const char k_hex[] = "0123456789abcdef";
  char text[33];
  for (int i = 0; i < 16; ++i) {
    // Walks the id from its last byte to its first, so bytes[15] gives the first two digits. A
    // byte of 0xa7 is written as "a7": the high half picks 'a', the low half '7'. Sixteen bytes
    // make 32 digits, and leading zeros are kept.
    const uint8_t byte = id.bytes[15 - i];
    text[2 * i] = k_hex[byte >> 4];
    text[2 * i + 1] = k_hex[byte & 15];
  }
  text[32] = 0;
  string_set_n(info.persistent_id, text, 32);
  return true;
}

// Looks at the handle alone, so it doesn't tell whether a parse succeeded; the return value of
// parse does.
bool mtpobjectinfo_is_valid(const mtpobjectinfo_t& info) { return info.handle != 0; }

bool mtpobjectinfo_is_video(const mtpobjectinfo_t& info) {
  return MtpObjectFormatCode_is_video(info.protocol, info.format);
}

// Appends to out without clearing it. Each line begins with its line break, so the text doesn't
// end in one, and "%*s" with an empty string pads by indent: 4 puts four spaces before the label.
void mtpobjectinfo_print(const mtpobjectinfo_t& info, string_t& out, int indent) {
  string_appendf(out, "\n%*sHandle:        %u", indent, "", unsigned(info.handle));
  string_appendf(out, "\n%*sStorage ID:    %u", indent, "", unsigned(info.storage_id));
  string_appendf(out, "\n%*sFormat:        %s", indent, "",
                 string_cstr(MtpObjectFormatCode_to_string(info.protocol, info.format)));
  string_appendf(out, "\n%*sProtection:    %x", indent, "", unsigned(info.protection));
  string_appendf(out, "\n%*sNum bytes:     %u", indent, "", unsigned(info.num_bytes));
  string_appendf(out, "\n%*sWidth:         %u", indent, "", unsigned(info.width));
  string_appendf(out, "\n%*sHeight:        %u", indent, "", unsigned(info.height));
  string_appendf(out, "\n%*sFilename:      %s", indent, "", string_cstr(info.filename));
  string_appendf(out, "\n%*sDate created:  ", indent, "");
  datetime_format(info.date_created, out);
  string_appendf(out, "\n%*sPersistent ID: %s", indent, "", string_cstr(info.persistent_id));
}

#pragma once
// ObjectInfo (the data of GetObjectInfo 0x1008): what a camera says about one
// object (a photo or video) it holds: storage, format, size, dimensions, file
// name and dates, plus the persistent id read separately from the MTP object
// property PersistentUniqueObjectIdentifier.
//
// Wire layout: storage_id u32, format u16, protection u16, num_bytes u32,
// thumb_format u16, thumb_num_bytes, thumb_width, thumb_height, width, height,
// depth, parent_object u32, association_type u16, association_desc, seq_num
// u32, filename STR, capture date STR, modification date STR; the keywords
// that may follow are not read.
#include <cstdint>

#include "ob/core/core_datetime.h"
#include "ob/core/core_string.h"

struct mtpbuffer_t;

// The size an object of 4 GiB or more reports: its true size does not fit.
constexpr uint32_t MTPOBJECTINFO_SIZE_4GIB = 0xFFFFFFFFu;

struct mtpobjectinfo_t {
  uint8_t protocol = 0;  // MtpProtocol that names and classifies `format`
  uint32_t handle = 0;   // the object handle the dataset describes
  uint32_t storage_id = 0;
  uint16_t format = 0x3000;
  uint16_t protection = 0;
  uint32_t num_bytes = 0;
  uint16_t thumb_format = 0x3000;
  uint32_t thumb_num_bytes = 0;
  uint32_t thumb_width = 0;
  uint32_t thumb_height = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t depth = 0;
  uint32_t parent_object = 0;
  uint16_t association_type = 0;
  uint32_t association_desc = 0;
  uint32_t seq_num = 0;
  string_t filename;
  datetime_t date_created = {};
  datetime_t date_modified = {};
  string_t persistent_id;  // empty or 32 lower-case hex digits
};

void mtpobjectinfo_init(mtpobjectinfo_t& info);
void mtpobjectinfo_free(mtpobjectinfo_t& info);
void mtpobjectinfo_copy(mtpobjectinfo_t& dst, const mtpobjectinfo_t& src);
// Reads fields up to the file name (a failure is logged with the field and
// returns false); the two dates are optional: missing or unreadable ones stay
// cleared.
bool mtpobjectinfo_parse(mtpobjectinfo_t& info, uint8_t protocol, uint32_t handle,
                         const mtpbuffer_t& container, uint64_t& cursor);
// A UINT128 written as 32 lower-case hex digits, most significant byte first.
bool mtpobjectinfo_read_persistent_id(mtpobjectinfo_t& info, const mtpbuffer_t& container,
                                      uint64_t& cursor);
bool mtpobjectinfo_is_valid(const mtpobjectinfo_t& info);  // handle is not 0
bool mtpobjectinfo_is_video(const mtpobjectinfo_t& info);
void mtpobjectinfo_print(const mtpobjectinfo_t& info, string_t& out, int indent);

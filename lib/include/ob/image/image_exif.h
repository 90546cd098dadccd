#pragma once
// A photo's capture summary (exif_t, kept with the shared resources of the
// core) and the user metadata written into photo files.
//
// Reading walks the EXIF block of the file (the APP1 "Exif" segment of a JPEG,
// or a TIFF-based file itself) in either byte order. Every recognised tag is
// listed with the XMP path of the same property, and its value is stored as
// the same text an XMP reader would give ("28/10" for an f-number), so values
// are cleaned and formatted one way whatever their source.
//
// Writing goes through the XMP toolkit (exempi) on the whole file; a failed
// write leaves the caller's bytes exactly as they were. No packet reaches the
// toolkit unless it keeps the bounds of image_xmpcheck.h: a reader leaves such
// a packet out (logged), a write into such a file fails, and only JPEG,
// TIFF-based and PNG files, whose packets are checked, are written at all.
#include <cstdint>
#include <string>

#include "ob/core/core_buffer.h"
#include "ob/core/core_resource_types.h"
#include "ob/core/core_string.h"
#include "ob/core/core_stringarray.h"

// Recognised properties: kind, XMP path.
enum : uint32_t {
  EXIFKIND_Width = 0,         // "exif:PixelXDimension"
  EXIFKIND_Height = 1,        // "exif:PixelYDimension"
  EXIFKIND_Orientation = 2,   // "tiff:Orientation"
  EXIFKIND_Date = 3,          // "exif:DateTimeOriginal"
  EXIFKIND_Aperture = 4,      // "exif:FNumber"
  EXIFKIND_ExposureTime = 5,  // "exif:ExposureTime"
  EXIFKIND_Iso = 6,           // "exif:ISOSpeedRatings[1]"
  EXIFKIND_FocalLength = 7,   // "exif:FocalLength"
  EXIFKIND_UserComment = 8,   // "exif:UserComment"
  EXIFKIND_Rating = 9,        // "xmp:Rating"
  EXIFKIND_Count = 10,
};

const char* exif_kind_path(uint32_t kind);

// Resets every field as exif_init does, freeing the listed properties.
void exif_clear(exif_t& obj);
// Clears, then reads the EXIF block of the bytes and then their XMP packet.
// The block's own values of size, orientation and capture data win over the
// packet's (an editor may leave a stale packet); the packet fills in what the
// block lacks, and its user comment and rating win (this program writes those
// only into the packet). False (and valid false) when there is neither.
bool exif_read(exif_t& obj, const buffer_t& bytes);
// The EXIF walk over a TIFF block (byte-order mark first) of count bytes.
bool exif_read_tiff(exif_t& obj, const uint8_t* tiff, uint64_t count);
// The width and height of a TIFF file's first directory (the picture a
// decoder reads first), read as exif_tiff_field reads them. False when either
// is missing, unreadable or zero.
bool exif_tiff_size(const uint8_t* tiff, uint64_t count, uint32_t* width, uint32_t* height);
// A field of a TIFF file's first directory that sizes its picture (width,
// height, bits and samples, compression, photometric, rows per strip, tile
// sides ...), read as libtiff reads it before decoding: any integer type,
// signed ones when not negative, within the field's width (16 or 32 bits);
// one value, or one for every sample for bits, compression and sample format
// (the largest of them is given; compressions must agree). A field that is
// there but cannot be read so, or is given twice with two values, is
// Unreadable: libtiff would not read the picture as we foresee it. Absent
// leaves `value` as it was, for the format's default.
enum TiffField { TIFFFIELD_Absent, TIFFFIELD_Read, TIFFFIELD_Unreadable };
TiffField exif_tiff_field(const uint8_t* tiff, uint64_t count, uint16_t tag, uint32_t* value);
// Where the EXIF block of a photo lies: a JPEG's first APP1 Exif segment, or
// the whole file when it starts with a TIFF header. False when there is none.
bool exif_find_tiff(const uint8_t* bytes, uint64_t count, uint64_t* offset, uint64_t* length);
// Where the XMP packet of a photo lies: a JPEG's APP1 XMP segment (after its
// namespace identifier), a TIFF-based file's XMLPacket tag (700) of its first
// directory, or a PNG's uncompressed "XML:com.adobe.xmp" iTXt text.
bool exif_find_xmp(const uint8_t* bytes, uint64_t count, uint64_t* offset, uint64_t* length);
// "xmp:Rating" of an XMP packet, as written; false without one.
bool exif_read_xmp_rating(const uint8_t* packet, uint64_t count, std::string* value);
// Stores every recognised property of an XMP packet (the paths above; a
// localized text by its "x-default" item), each replacing what the summary
// held for the same kind. False when the packet does not parse; a size or
// orientation that is not a number ends the walk (logged) and keeps what was
// stored before it.
bool exif_read_xmp(exif_t& obj, const uint8_t* packet, uint64_t count);
// The summary's orientation (the EXIF block's, else the XMP packet's); not
// known (8) without either.
Orientation exif_read_orientation(const uint8_t* bytes, uint64_t count);
// Stores one property value by kind (cleaning and formatting it) and lists it.
// False when a size or orientation value is not a number.
bool exif_store(exif_t& obj, uint32_t kind, const char* value);

// From numbers (raw files): valid, size, orientation, the capture time (seconds
// since 1970, shown in local time), formatted aperture, exposure time, ISO and
// focal length. The property list stays empty.
void exif_set(exif_t& obj, uint32_t width, uint32_t height, Orientation orientation, double capture_time,
              float aperture, float exposure_time, float iso, float focal_length);

// Display texts. A value of 0 seconds of exposure gives the empty text.
void exif_format_aperture(string_t& text, float aperture);
void exif_format_exposure_time(string_t& text, float shutter_speed);
void exif_format_focal_length(string_t& text, float focal_length);
// Decimal digits, then '.' and fraction digits, then optionally '/' and a
// divisor (ignored when not above 0, which gives 0). True when above 0.
bool exif_parse_number(const char* text, float* out);

// --- user metadata -----------------------------------------------------------
// Fields: 0 "UserComment", 1 "ImageDescription", 2 "Copyright", 3 "Artist".
uint32_t exif_num_metadata_fields();
const char* exif_metadata_field(uint32_t index);
// Writes the non-empty values of the four fields (exactly four entries) into
// the photo; all four empty succeeds without touching the bytes. A write that
// fails leaves the bytes as they were and, given `why`, says why there.
bool exif_apply_metadata(buffer_t& bytes, const stringarray_t& values, std::string* why = nullptr);
bool exif_write_metadata(buffer_t& bytes, const stringarray_t& values, std::string* why = nullptr);
// Writes "xmp:Rating".
bool exif_apply_rating(buffer_t& bytes, uint32_t rating);
bool exif_write_rating(buffer_t& bytes, uint32_t rating);
// What writing a rating did to a photo's file.
enum photorating_t : uint8_t {
  PHOTORATING_Written = 0,     // the file now carries the rating
  PHOTORATING_NotCarried = 1,  // a format the XMP writer does not write (said with why): the file is as it was
  PHOTORATING_Failed = 2,      // it could not be read, updated (a damaged photo) or saved: the file is as it was
  PHOTORATING_Refused = 3,     // its XMP packet is past the bounds the toolkit is given: the file is as it was
};
// Loads a saved photo, writes its rating and saves it back through a flushed
// temporary file and a rename (file_save_atomic): the photo itself is never
// opened for writing, so a full disk or a crash leaves it as it was.
// A refused rating names in why the bound its packet passed.
photorating_t photo_write_rating_file(const string_t& path, uint32_t rating, std::string* why = nullptr);
// True when the file now carries the rating.
bool photo_write_rating(const string_t& path, uint32_t rating);

// Probing a download through the image pipeline; formats from extensions.
#include "mtp_photofile.h"

#include <cctype>
#include <string>

#include "ob/core/core_resource_types.h"
#include "ob/image/image_context.h"

// Completes a photo record from the picture's own bytes and maps file extensions to image formats.
// The probe asks the calling thread's image context for format, size and EXIF summary, then merges
// them into the record; empty or unreadable bytes leave the record as it was.
bool mtpphoto_probe(ob::PhotoRecord& photo, const buffer_t& bytes) {
  if (bytes.data == nullptr || bytes.num_bytes == 0) return false;
  ImageFormat format = IMAGEFORMAT_Unknown;
  pixelformat_t pixels{};
  exif_t summary;
  exif_init(summary);
  const bool ok = ImageContext(true).info(bytes, &format, &pixels, &summary);
  if (ok) {
    // The camera's ObjectInfo sizes win; the file fills in what it left out.
    if ((photo.width == 0 || photo.height == 0) && summary.width != 0 && summary.height != 0) {
      // Both sizes are replaced together: a record of 6000x0 and a file of 5472x3648 give
      // 5472x3648, not a mix.
      photo.width = summary.width;
      photo.height = summary.height;
    }
    if (photo.format == IMAGEFORMAT_Unknown) photo.format = format;
    if (summary.valid) {
      if (string_is_empty(photo.date_captured)) string_assign(photo.date_captured, summary.date);
      string_assign(photo.aperture, summary.aperture);
      string_assign(photo.shutter_speed, summary.exposure_time);
      string_assign(photo.iso, summary.iso);
      string_assign(photo.focal_length, summary.focal_length);
      // The field is unsigned, so a negative rating is stored as 0 instead of wrapping to a huge
      // number.
      photo.rating = uint32_t(summary.rating < 0 ? 0 : summary.rating);
    }
  }
  exif_free(summary);
  return ok;
}

// The extension must include its dot: ".Jpg" gives JPEG in any letter case, while "jpg" gives
// Unknown.
ImageFormat mtpphoto_format_from_extension(const string_t& extension) {
  std::string e(string_cstr(extension), string_length(extension));
  for (char& c : e) c = char(std::toupper(static_cast<unsigned char>(c)));
  if (e == ".JPG" || e == ".JPEG") return IMAGEFORMAT_JPEG;
  if (e == ".PNG") return IMAGEFORMAT_PNG;
  if (e == ".TIF" || e == ".TIFF") return IMAGEFORMAT_TIFF;
  if (e == ".TGA" || e == ".TARGA") return IMAGEFORMAT_TGA;
  static const char* const raw[] = {".CR2", ".CR3", ".CRW", ".NEF", ".NRW", ".ARW", ".SRF", ".SR2",
                                    ".RAF", ".DNG", ".ORF", ".RW2", ".PEF", ".X3F", ".3FR", ".IIQ"};
  for (const char* r : raw)
    if (e == r) return IMAGEFORMAT_Raw;
  return IMAGEFORMAT_Unknown;
}

// Decoded images: format recognition and the thread-agnostic entry points.
#include "ob/image/image.h"

#include <cctype>
#include <cstring>

#include "ob/image/image_context.h"

// Decodes and encodes pictures through an ImageContext built for the single call, and maps file
// extensions, leading bytes and EXIF codes to the enums used here. Setting and decoding both clear
// the target before doing anything that can fail, so its earlier picture is lost even when they
// return false. The format and orientation lookups touch no shared mutable state.
void image_clear(image_t& obj) {
  obj.format = IMAGEFORMAT_Unknown;
  pixels_clear(obj.pixels);
}

// The source must not be the target's own pixels, which are cleared before the copy. The format is
// set first, so it stays set when the copy fails.
bool image_set(image_t& obj, ImageFormat format, const pixels_t& pixels) {
  image_clear(obj);
  obj.format = format;
  return pixels_copy(obj.pixels, pixels);
}

bool image_decode(image_t& obj, const buffer_t& bytes) {
  image_clear(obj);
  ImageContext context(true);
  return context.decode(bytes, obj, obj.pixels);
}

bool image_encode(const image_t& obj, buffer_t& out) {
  // Any other format fails here, with the output buffer untouched.
  if (obj.format != IMAGEFORMAT_JPEG) return false;
  ImageContext context(true);
  return context.encode(obj.format, obj.pixels, out);
}

// The leading dot is part of the match: ".jpeg" becomes ".JPEG" and is found, while "jpeg" gives
// Unknown.
ImageFormat image_format_from_extension(const string_t& extension) {
  struct Entry {
    const char* extension;
    ImageFormat format;
  };
  static const Entry kTable[] = {
      {".NEF", IMAGEFORMAT_Raw}, {".CR2", IMAGEFORMAT_Raw},   {".CR1", IMAGEFORMAT_Raw},  {".CRW", IMAGEFORMAT_Raw},
      {".RAW", IMAGEFORMAT_Raw}, {".DNG", IMAGEFORMAT_Raw},   {".JPG", IMAGEFORMAT_JPEG}, {".JPEG", IMAGEFORMAT_JPEG},
      {".PNG", IMAGEFORMAT_PNG}, {".TIF", IMAGEFORMAT_TIFF},  {".TIFF", IMAGEFORMAT_TIFF}, {".TGA", IMAGEFORMAT_TGA},
      {".TARGA", IMAGEFORMAT_TGA},
  };
  const char* text = string_cstr(extension);
  const size_t length = string_length(extension);
  char upper[8];
  // Seven characters and the terminator fill the buffer; the longest entry, ".TARGA", has six, so
  // nothing listed is turned away.
  if (length == 0 || length >= sizeof(upper)) return IMAGEFORMAT_Unknown;
  for (size_t i = 0; i < length; ++i) {
    const char c = text[i];
    upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  upper[length] = 0;
  for (const Entry& entry : kTable) {
    if (std::strcmp(upper, entry.extension) == 0) return entry.format;
  }
  return IMAGEFORMAT_Unknown;
}

namespace {

// A TGA header with a colour map and a known image type. TGA files without a
// colour map are not recognised here; the fallback decoder still reads them.
ImageFormat detect_tga(const uint8_t* s) {
  const uint8_t type = s[2];
  const bool known = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
  return (s[1] == 1 && known) ? IMAGEFORMAT_TGA : IMAGEFORMAT_Unknown;
}

}  // namespace

ImageFormat image_detect_format(const uint8_t* s, uint64_t n) {
  if (s == nullptr || n < 2) return IMAGEFORMAT_Unknown;
  if (s[0] == 0xFF && s[1] == 0xD8) return IMAGEFORMAT_JPEG;
  if (n >= 8) {
    // A failed signature can return at once: a second byte of 'P', 'I' or 'M' is never the 1 that
    // detect_tga needs.
    if (s[0] == 0x89 && s[1] == 'P') {
      static const uint8_t kRest[6] = {'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
      return std::memcmp(s + 2, kRest, 6) == 0 ? IMAGEFORMAT_PNG : IMAGEFORMAT_Unknown;
    }
    if (s[0] == 'I' && s[1] == 'I') return (s[2] == '*' && s[3] == 0) ? IMAGEFORMAT_TIFF : IMAGEFORMAT_Unknown;
    if (s[0] == 'M' && s[1] == 'M') return (s[2] == 0 && s[3] == '*') ? IMAGEFORMAT_TIFF : IMAGEFORMAT_Unknown;
    return detect_tga(s);
  }
  // detect_tga reads up to the third byte, so two-byte input must stop before it.
  if (n < 4) return IMAGEFORMAT_Unknown;
  return detect_tga(s);
}

Orientation orientation_from_exif(uint32_t code) {
  static const Orientation kByCode[9] = {ORIENTATION_Unknown,   ORIENTATION_None,   ORIENTATION_FlipX,
                                         ORIENTATION_Rotate180, ORIENTATION_FlipY,  ORIENTATION_Transpose,
                                         ORIENTATION_Rotate90,  ORIENTATION_InverseTranspose, ORIENTATION_Rotate270};
  return code >= 1 && code <= 8 ? kByCode[code] : ORIENTATION_Unknown;
}

// Searches the forward table, so both directions agree: Rotate90 gives 6. Unknown sits only at
// index 0, which the loop skips, and so becomes 1, upright.
uint32_t orientation_to_exif(Orientation orientation) {
  for (uint32_t code = 1; code <= 8; ++code) {
    if (orientation_from_exif(code) == orientation) return code;
  }
  return 1;
}

bool histogram_compute(histogram_t& obj, const pixels_t& pixels) {
  histogram_free(obj);
  ImageContext context(true);
  return context.histogram(pixels, obj);
}

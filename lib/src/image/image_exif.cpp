// The EXIF walk, value cleaning and the display texts of camera values.
#include "ob/image/image_exif.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <numeric>
#include <string>

#include "ob/core/core_assert.h"
#include "ob/image/image.h"

namespace {

const char* const kPaths[EXIFKIND_Count] = {
    "exif:PixelXDimension", "exif:PixelYDimension", "tiff:Orientation", "exif:DateTimeOriginal",
    "exif:FNumber",         "exif:ExposureTime",    "exif:ISOSpeedRatings[1]", "exif:FocalLength",
    "exif:UserComment",     "xmp:Rating",
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Decimal without sign; false for an empty text, a stray character or overflow.
bool parse_decimal(const char* text, bool allow_sign, int64_t* out) {
  const char* p = text;
  bool negative = false;
  if (allow_sign && (*p == '-' || *p == '+')) negative = *p++ == '-';
  if (!is_digit(*p)) return false;
  int64_t value = 0;
  for (; is_digit(*p); ++p) {
    value = value * 10 + (*p - '0');
    if (value > 0xFFFFFFFFll) return false;
  }
  if (*p != '\0') return false;
  *out = negative ? -value : value;
  return true;
}

// Leading and trailing non-digits go, then everything but digits, '.', '/'
// and spaces.
std::string clean_number_text(const char* value) {
  const size_t n = std::strlen(value);
  size_t first = 0, last = n;
  while (first < last && !is_digit(value[first])) ++first;
  while (last > first && !is_digit(value[last - 1])) --last;
  std::string out;
  for (size_t i = first; i < last; ++i) {
    const char c = value[i];
    if (is_digit(c) || c == '.' || c == '/' || c == ' ') out += c;
  }
  return out;
}

std::string keep_only(const std::string& text, bool dots) {
  std::string out;
  for (char c : text) {
    if (is_digit(c) || (dots && c == '.')) out += c;
  }
  return out;
}

const char* parse_part(const char* p, float* out) {
  float value = 0.0f;
  for (; is_digit(*p); ++p) value = value * 10.0f + float(*p - '0');
  if (*p == '.') {
    float scale = 0.1f;
    for (++p; is_digit(*p); ++p, scale *= 0.1f) value += float(*p - '0') * scale;
  }
  *out = value;
  return p;
}

// "%.1f" when the value is more than 0.09 away from a whole number.
void format_rounded(string_t& text, float value) {
  const float r = std::round(value);
  if (std::fabs(value - r) > 0.09f) {
    string_printf(text, "%.1f", double(value));
  } else {
    string_printf(text, "%u", static_cast<uint32_t>(r));
  }
}

// --- TIFF directories ----------------------------------------------------------

enum : uint16_t {
  TAG_ImageWidth = 0x0100,
  TAG_ImageLength = 0x0101,
  TAG_Orientation = 0x0112,
  TAG_Rating = 0x4746,
  TAG_ExposureTime = 0x829A,
  TAG_FNumber = 0x829D,
  TAG_ExifIfd = 0x8769,
  TAG_Iso = 0x8827,
  TAG_DateTimeOriginal = 0x9003,
  TAG_FocalLength = 0x920A,
  TAG_UserComment = 0x9286,
  TAG_PixelXDimension = 0xA002,
  TAG_PixelYDimension = 0xA003,
};

struct tiff_t {
  const uint8_t* data;
  uint64_t size;
  bool little;

  uint32_t u16(uint64_t at) const {
    const uint8_t* p = data + at;
    return little ? uint32_t(p[0]) | (uint32_t(p[1]) << 8) : (uint32_t(p[0]) << 8) | uint32_t(p[1]);
  }
  uint32_t u32(uint64_t at) const {
    const uint8_t* p = data + at;
    return little ? uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24)
                  : (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
  }
};

struct entry_t {
  uint32_t tag, type, count;
  uint64_t at;  // first value byte inside the block
  uint64_t bytes;
};

uint32_t type_size(uint32_t type) {
  switch (type) {
    case 1: case 2: case 6: case 7: return 1;  // BYTE, ASCII, SBYTE, UNDEFINED
    case 3: case 8: return 2;                  // SHORT, SSHORT
    case 4: case 9: case 11: case 13: return 4;  // LONG, SLONG, FLOAT, IFD
    case 5: case 10: case 12: case 16: case 17: case 18: return 8;  // RATIONAL, SRATIONAL, DOUBLE, LONG8, SLONG8, IFD8
    default: return 0;
  }
}

// The value bytes of a directory entry, inside the block; false otherwise.
bool entry_locate(const tiff_t& t, uint64_t entry, entry_t* out) {
  out->tag = t.u16(entry);
  out->type = t.u16(entry + 2);
  out->count = t.u32(entry + 4);
  const uint32_t size = type_size(out->type);
  if (size == 0 || out->count == 0) return false;
  out->bytes = uint64_t(size) * out->count;
  out->at = out->bytes <= 4 ? entry + 8 : t.u32(entry + 8);
  return out->at <= t.size && out->bytes <= t.size - out->at;
}

// The first value as an unsigned integer (BYTE, SHORT or LONG).
bool entry_unsigned(const tiff_t& t, const entry_t& e, uint32_t* out) {
  switch (e.type) {
    case 1: case 7: *out = t.data[e.at]; return true;
    case 3: *out = t.u16(e.at); return true;
    case 4: *out = t.u32(e.at); return true;
    default: return false;
  }
}

// The value at `index` of an integer entry as libtiff reads one into a field:
// any integer type, signed ones when not negative, up to `max`. False for a
// type libtiff refuses there (ASCII, UNDEFINED, rationals, floats) or a value
// out of range, which libtiff refuses too.
bool entry_integer(const tiff_t& t, const entry_t& e, uint32_t index, uint64_t max, uint64_t* out) {
  const uint64_t at = e.at + uint64_t(index) * type_size(e.type);
  int64_t value = 0;
  switch (e.type) {
    case 1: value = t.data[at]; break;
    case 6: value = int8_t(t.data[at]); break;
    case 3: value = t.u16(at); break;
    case 8: value = int16_t(t.u16(at)); break;
    case 4: case 13: value = t.u32(at); break;
    case 9: value = int32_t(t.u32(at)); break;
    case 16: case 17: case 18: {
      const uint64_t high = t.little ? t.u32(at + 4) : t.u32(at);
      const uint64_t low = t.little ? t.u32(at) : t.u32(at + 4);
      const uint64_t whole = (high << 32) | low;
      if (whole > max || (e.type == 17 && int64_t(whole) < 0)) return false;
      *out = whole;
      return true;
    }
    default: return false;
  }
  if (value < 0 || uint64_t(value) > max) return false;
  *out = uint64_t(value);
  return true;
}

// Hands each entry of the directory at `ifd` whose values lie inside the
// block to stop(e), in order, until it returns true: whether it did. A
// directory outside the block has no entries.
template <typename Stop>
bool ifd_walk(const tiff_t& t, uint64_t ifd, Stop stop) {
  if (ifd > t.size || t.size - ifd < 2) return false;
  const uint32_t entries = t.u16(ifd);
  for (uint32_t i = 0; i < entries; ++i) {
    const uint64_t at = ifd + 2 + uint64_t(i) * 12;
    if (at > t.size || t.size - at < 12) break;
    entry_t e;
    if (entry_locate(t, at, &e) && stop(e)) return true;
  }
  return false;
}

// A value as XMP shows it: integers in decimal, rationals as "n/d", texts up
// to their first NUL.
bool entry_text(const tiff_t& t, const entry_t& e, std::string* out) {
  uint32_t u = 0;
  if (entry_unsigned(t, e, &u) && e.type != 7) {
    *out = std::to_string(u);
    return true;
  }
  switch (e.type) {
    case 5: *out = std::to_string(t.u32(e.at)) + "/" + std::to_string(t.u32(e.at + 4)); return true;
    case 10:
      *out = std::to_string(int32_t(t.u32(e.at))) + "/" + std::to_string(int32_t(t.u32(e.at + 4)));
      return true;
    case 9: *out = std::to_string(int32_t(t.u32(e.at))); return true;
    case 8: *out = std::to_string(int16_t(t.u16(e.at))); return true;
    case 2: {
      const char* s = reinterpret_cast<const char*>(t.data + e.at);
      out->assign(s, strnlen(s, e.bytes));
      return true;
    }
    default: return false;
  }
}

// UserComment: an 8-byte character code, then the text (ASCII, or UCS-2 in
// the block's byte order). Trailing NULs and spaces are padding.
bool user_comment_text(const tiff_t& t, const entry_t& e, std::string* out) {
  if (e.type != 7 && e.type != 2) return false;
  if (e.type == 2) return entry_text(t, e, out);
  if (e.bytes < 8) return false;
  const uint8_t* code = t.data + e.at;
  out->clear();
  if (std::memcmp(code, "UNICODE\0", 8) == 0) {
    for (uint64_t at = e.at + 8; at + 2 <= e.at + e.bytes; at += 2) {
      const uint32_t c = t.u16(at);
      if (c == 0) break;
      if (c < 0x80) {
        *out += char(c);
      } else if (c < 0x800) {
        *out += char(0xC0 | (c >> 6));
        *out += char(0x80 | (c & 0x3F));
      } else {
        *out += char(0xE0 | (c >> 12));
        *out += char(0x80 | ((c >> 6) & 0x3F));
        *out += char(0x80 | (c & 0x3F));
      }
    }
  } else {
    const char* s = reinterpret_cast<const char*>(code + 8);
    out->assign(s, strnlen(s, e.bytes - 8));
  }
  while (!out->empty() && out->back() == ' ') out->pop_back();
  return true;
}

int32_t kind_of_tag(uint32_t tag, bool exif_ifd) {
  if (!exif_ifd) {
    if (tag == TAG_Orientation) return EXIFKIND_Orientation;
    if (tag == TAG_Rating) return EXIFKIND_Rating;
    return -1;
  }
  switch (tag) {
    case TAG_PixelXDimension: return EXIFKIND_Width;
    case TAG_PixelYDimension: return EXIFKIND_Height;
    case TAG_DateTimeOriginal: return EXIFKIND_Date;
    case TAG_FNumber: return EXIFKIND_Aperture;
    case TAG_ExposureTime: return EXIFKIND_ExposureTime;
    case TAG_Iso: return EXIFKIND_Iso;
    case TAG_FocalLength: return EXIFKIND_FocalLength;
    case TAG_UserComment: return EXIFKIND_UserComment;
    default: return -1;
  }
}

// One directory; IFD0 hands its EXIF sub-directory back through exif_ifd.
// False when a stored value ends the walk.
bool walk_ifd(exif_t& obj, const tiff_t& t, uint64_t ifd, bool is_exif_ifd, uint64_t* exif_ifd) {
  const bool store_failed = ifd_walk(t, ifd, [&](const entry_t& e) {
    if (!is_exif_ifd && e.tag == TAG_ExifIfd) {
      uint32_t offset = 0;
      if (entry_unsigned(t, e, &offset)) *exif_ifd = offset;
      return false;
    }
    const int32_t kind = kind_of_tag(e.tag, is_exif_ifd);
    if (kind < 0) return false;
    std::string text;
    const bool ok = kind == EXIFKIND_UserComment ? user_comment_text(t, e, &text) : entry_text(t, e, &text);
    return ok && !exif_store(obj, uint32_t(kind), text.c_str());
  });
  return !store_failed;
}

bool tiff_open(tiff_t& t, const uint8_t* data, uint64_t count) {
  if (data == nullptr || count < 8) return false;
  if (data[0] == 'I' && data[1] == 'I') {
    t.little = true;
  } else if (data[0] == 'M' && data[1] == 'M') {
    t.little = false;
  } else {
    return false;
  }
  t.data = data;
  t.size = count;
  return t.u16(2) == 42;
}

constexpr uint32_t TAG_XmlPacket = 700;

// The XMLPacket entry (BYTE or UNDEFINED) of a TIFF file's first directory.
bool tiff_xmp(const uint8_t* s, uint64_t n, uint64_t* offset, uint64_t* length) {
  tiff_t t;
  if (!tiff_open(t, s, n)) return false;
  return ifd_walk(t, t.u32(4), [&](const entry_t& e) {
    if (e.tag != TAG_XmlPacket || (e.type != 1 && e.type != 7)) return false;
    *offset = e.at;
    *length = e.bytes;
    return true;
  });
}

// A PNG's iTXt chunk with the keyword "XML:com.adobe.xmp", uncompressed:
// keyword, NUL, compression flag and method, language tag, NUL, translated
// keyword, NUL, then the packet.
bool png_xmp(const uint8_t* s, uint64_t n, uint64_t* offset, uint64_t* length) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static const char kKeyword[] = "XML:com.adobe.xmp";  // with its NUL
  if (n < 8 || std::memcmp(s, kSignature, 8) != 0) return false;
  uint64_t p = 8;
  while (n - p >= 12) {
    const uint64_t size = (uint64_t(s[p]) << 24) | (uint64_t(s[p + 1]) << 16) | (uint64_t(s[p + 2]) << 8) | s[p + 3];
    if (size > n - p - 12) return false;
    const uint8_t* type = s + p + 4;
    const uint8_t* data = s + p + 8;
    if (std::memcmp(type, "IEND", 4) == 0) return false;
    if (std::memcmp(type, "iTXt", 4) == 0 && size >= sizeof kKeyword + 2 &&
        std::memcmp(data, kKeyword, sizeof kKeyword) == 0 && data[sizeof kKeyword] == 0) {
      uint64_t at = sizeof kKeyword + 2;
      for (int field = 0; field < 2; ++field) {  // language tag, translated keyword
        while (at < size && data[at] != 0) ++at;
        if (at >= size) return false;
        ++at;
      }
      *offset = p + 8 + at;
      *length = size - at;
      return true;
    }
    p += 12 + size;
  }
  return false;
}

// A non-empty value of the kind is listed (a blank comment is no value).
bool has_value(const exif_t& obj, uint32_t kind) {
  for (uint64_t i = 0; i < array_size(obj.properties); ++i) {
    const exifproperty_t& p = *array_get(obj.properties, i);
    if (p.kind == kind && !string_is_empty(p.value)) return true;
  }
  return false;
}

}  // namespace

const char* exif_kind_path(uint32_t kind) { return kind < EXIFKIND_Count ? kPaths[kind] : ""; }

void exif_clear(exif_t& obj) {
  exif_free(obj);
  exif_init(obj);
}

bool exif_parse_number(const char* text, float* out) {
  float value = 0.0f;
  const char* p = parse_part(text, &value);
  if (*p == '/') {
    float divisor = 0.0f;
    parse_part(p + 1, &divisor);
    value = divisor > 0.0f ? value / divisor : 0.0f;
  }
  *out = value;
  return value > 0.0f;
}

void exif_format_aperture(string_t& text, float aperture) {
  OB_ASSERT(aperture >= 0.0f);
  format_rounded(text, aperture);
}

void exif_format_focal_length(string_t& text, float focal_length) {
  OB_ASSERT(focal_length >= 0.0f);
  format_rounded(text, focal_length);
}

void exif_format_exposure_time(string_t& text, float shutter_speed) {
  OB_ASSERT(shutter_speed >= 0.0f);
  if (shutter_speed >= 1.0f) {
    format_rounded(text, shutter_speed);
    return;
  }
  constexpr uint64_t kScale = 100000000;
  uint64_t n = static_cast<uint64_t>(double(shutter_speed) * double(kScale));
  // No exposure time (raw files without one, or too short to show): no text
  // rather than a division by zero.
  if (n == 0) {
    string_set_cstr(text, "");
    return;
  }
  uint64_t d = kScale;
  const uint64_t g = std::gcd(n, d);
  n /= g;
  d /= g;
  if (n == 1) {
    string_printf(text, "%u/%u", 1u, static_cast<uint32_t>(d));
    return;
  }
  const double q = double(d) / double(n);
  const double r = std::round(q);
  if (std::fabs(q - r) < 0.01) {
    string_printf(text, "%u/%u", 1u, static_cast<uint32_t>(r));
  } else {
    string_printf(text, "1/%.1f", q);
  }
}

bool exif_store(exif_t& obj, uint32_t kind, const char* value) {
  if (kind >= EXIFKIND_Count) return true;
  int64_t number = 0;
  switch (kind) {
    case EXIFKIND_Width:
    case EXIFKIND_Height:
      if (!parse_decimal(value, false, &number)) return false;
      (kind == EXIFKIND_Width ? obj.width : obj.height) = static_cast<uint32_t>(number);
      break;
    case EXIFKIND_Orientation:
      if (!parse_decimal(value, true, &number)) return false;
      obj.orientation = number < 0 ? ORIENTATION_Unknown : orientation_from_exif(static_cast<uint32_t>(number));
      break;
    case EXIFKIND_Date: string_set_cstr(obj.date, value); break;
    case EXIFKIND_UserComment: string_set_cstr(obj.user_comment, value); break;
    case EXIFKIND_Iso: string_set_std(obj.iso, keep_only(value, false)); break;
    case EXIFKIND_Rating:
      obj.rating = parse_decimal(value, true, &number) ? static_cast<int32_t>(std::clamp<int64_t>(number, 0, 5)) : 0;
      break;
    default: {
      const std::string cleaned = clean_number_text(value);
      string_t& text = kind == EXIFKIND_Aperture ? obj.aperture
                       : kind == EXIFKIND_ExposureTime ? obj.exposure_time
                                                        : obj.focal_length;
      float parsed = 0.0f;
      const bool positive = exif_parse_number(cleaned.c_str(), &parsed);
      if (kind == EXIFKIND_ExposureTime) {
        if (positive) {
          exif_format_exposure_time(text, parsed);
        } else {
          string_set_std(text, cleaned);
        }
      } else if (positive) {
        (kind == EXIFKIND_Aperture ? exif_format_aperture : exif_format_focal_length)(text, parsed);
      } else {
        string_set_std(text, keep_only(cleaned, true));
      }
      break;
    }
  }
  // One entry per kind: a later value of the kind replaces the one listed
  // before.
  exifproperty_t* added = nullptr;
  for (uint64_t i = 0; i < array_size(obj.properties) && added == nullptr; ++i) {
    if (array_at(obj.properties, i)->kind == kind) added = array_at(obj.properties, i);
  }
  if (added == nullptr) {
    exifproperty_t property;
    string_init(property.path);
    string_init(property.value);
    if (!array_push(obj.properties, property)) return true;
    added = array_at(obj.properties, array_size(obj.properties) - 1);
  }
  added->kind = kind;
  string_set_cstr(added->path, kPaths[kind]);
  string_set_cstr(added->value, value);
  return true;
}

bool exif_read_tiff(exif_t& obj, const uint8_t* data, uint64_t count) {
  tiff_t t;
  if (!tiff_open(t, data, count)) return false;
  uint64_t exif_ifd = 0;
  if (walk_ifd(obj, t, t.u32(4), false, &exif_ifd) && exif_ifd != 0) walk_ifd(obj, t, exif_ifd, true, nullptr);
  return true;
}

bool exif_tiff_size(const uint8_t* data, uint64_t count, uint32_t* width, uint32_t* height) {
  uint32_t found[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    if (exif_tiff_field(data, count, uint16_t(TAG_ImageWidth + i), &found[i]) != TIFFFIELD_Read) return false;
  }
  *width = found[0];
  *height = found[1];
  return found[0] != 0 && found[1] != 0;
}

TiffField exif_tiff_field(const uint8_t* data, uint64_t count, uint16_t tag, uint32_t* value) {
  tiff_t t;
  if (!tiff_open(t, data, count)) return TIFFFIELD_Unreadable;
  const uint64_t ifd = t.u32(4);
  if (ifd > t.size || t.size - ifd < 2) return TIFFFIELD_Unreadable;
  // Sizes, tiles and rows are 32-bit fields in libtiff, the others 16-bit;
  // bits, samples and compression may be written once for every sample.
  const bool wide = tag == 256 || tag == 257 || tag == 278 || tag == 322 || tag == 323;
  const bool per_sample = tag == 258 || tag == 259 || tag == 339;
  const uint64_t max = wide ? UINT32_MAX : UINT16_MAX;
  const uint32_t entries = t.u16(ifd);
  TiffField state = TIFFFIELD_Absent;
  uint64_t read = 0;
  for (uint32_t i = 0; i < entries; ++i) {
    const uint64_t at = ifd + 2 + uint64_t(i) * 12;
    if (at > t.size || t.size - at < 12) break;  // a cut directory libtiff refuses whole
    if (t.u16(at) != tag) continue;
    // Present: from here on it reads, or the picture is not read at all.
    entry_t e;
    if (!entry_locate(t, at, &e) || (e.count != 1 && !per_sample) || e.count > 64) return TIFFFIELD_Unreadable;
    // One value for every sample, each the largest seen; a tag given twice
    // the same way.
    uint64_t largest = 0;
    for (uint32_t k = 0; k < e.count; ++k) {
      uint64_t v = 0;
      if (!entry_integer(t, e, k, max, &v)) return TIFFFIELD_Unreadable;
      if (k != 0 && v != largest && tag == 259) return TIFFFIELD_Unreadable;
      largest = v > largest ? v : largest;
    }
    if (state == TIFFFIELD_Read && largest != read) return TIFFFIELD_Unreadable;
    read = largest;
    state = TIFFFIELD_Read;
  }
  if (state == TIFFFIELD_Read) *value = uint32_t(read);
  return state;
}

bool exif_find_tiff(const uint8_t* s, uint64_t n, uint64_t* offset, uint64_t* length) {
  if (s == nullptr || n < 4) return false;
  if ((s[0] == 'I' && s[1] == 'I') || (s[0] == 'M' && s[1] == 'M')) {
    *offset = 0;
    *length = n;
    return true;
  }
  if (s[0] != 0xFF || s[1] != 0xD8) return false;
  uint64_t p = 2;
  while (p + 4 <= n && s[p] == 0xFF) {
    const uint8_t marker = s[p + 1];
    if (marker == 0xDA || marker == 0xD9) break;  // the metadata comes before the scan
    const uint64_t segment = (uint64_t(s[p + 2]) << 8) | s[p + 3];
    if (segment < 2 || segment > n - p - 2) break;
    if (marker == 0xE1 && segment >= 8 && std::memcmp(s + p + 4, "Exif\0\0", 6) == 0) {
      *offset = p + 10;
      *length = segment - 8;
      return true;
    }
    p += 2 + segment;
  }
  return false;
}

bool exif_find_xmp(const uint8_t* s, uint64_t n, uint64_t* offset, uint64_t* length) {
  static const char kId[] = "http://ns.adobe.com/xap/1.0/";  // with its NUL: 29 bytes
  if (s == nullptr || n < 4) return false;
  if (tiff_xmp(s, n, offset, length) || png_xmp(s, n, offset, length)) return true;
  if (s[0] != 0xFF || s[1] != 0xD8) return false;
  uint64_t p = 2;
  while (p + 4 <= n && s[p] == 0xFF) {
    const uint8_t marker = s[p + 1];
    if (marker == 0xDA || marker == 0xD9) break;
    const uint64_t segment = (uint64_t(s[p + 2]) << 8) | s[p + 3];
    if (segment < 2 || segment > n - p - 2) break;
    if (marker == 0xE1 && segment >= 2 + sizeof kId && std::memcmp(s + p + 4, kId, sizeof kId) == 0) {
      *offset = p + 4 + sizeof kId;
      *length = segment - 2 - sizeof kId;
      return true;
    }
    p += 2 + segment;
  }
  return false;
}

bool exif_read(exif_t& obj, const buffer_t& bytes) {
  exif_clear(obj);
  const uint8_t* data = buffer_data(bytes);
  const uint64_t count = buffer_num_bytes(bytes);
  uint64_t offset = 0, length = 0;
  if (exif_find_tiff(data, count, &offset, &length)) obj.valid = exif_read_tiff(obj, data + offset, length);
  if (!exif_find_xmp(data, count, &offset, &length)) return obj.valid;
  exif_t packet;
  exif_init(packet);
  if (exif_read_xmp(packet, data + offset, length)) {
    obj.valid = true;
    for (uint64_t i = 0; i < array_size(packet.properties); ++i) {
      const exifproperty_t& p = *array_at(packet.properties, i);
      // The camera's own values (size, orientation, capture data) win over a
      // packet that an editor may have left stale, as viewers do. The user's
      // comment and the star rating live only in the packet when this
      // program wrote them, so there the packet wins.
      const bool users = p.kind == EXIFKIND_UserComment || p.kind == EXIFKIND_Rating;
      if (users || !has_value(obj, p.kind)) exif_store(obj, p.kind, string_cstr(p.value));
    }
  }
  exif_free(packet);
  return obj.valid;
}

Orientation exif_read_orientation(const uint8_t* bytes, uint64_t count) {
  uint64_t offset = 0, length = 0;
  const bool has_xmp = exif_find_xmp(bytes, count, &offset, &length);
  if (!has_xmp && !exif_find_tiff(bytes, count, &offset, &length)) return ORIENTATION_Unknown;
  // The same reading as the summary's, so decoded pixels and the summary of
  // one file never disagree.
  buffer_t view;
  buffer_init_reference(view, bytes, count);
  exif_t summary;
  exif_init(summary);
  exif_read(summary, view);
  const Orientation found = summary.orientation;
  exif_free(summary);
  buffer_free(view);
  return found;
}

void exif_set(exif_t& obj, uint32_t width, uint32_t height, Orientation orientation, double capture_time,
              float aperture, float exposure_time, float iso, float focal_length) {
  exif_clear(obj);
  obj.valid = true;
  obj.width = width;
  obj.height = height;
  obj.orientation = orientation;
  const double whole = std::floor(capture_time);
  const time_t seconds = static_cast<time_t>(whole);
  const int milliseconds = static_cast<int>((capture_time - whole) * 1000.0);
  struct tm local;
  if (localtime_r(&seconds, &local) != nullptr) {
    string_printf(obj.date, "%04d%02d%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec, milliseconds);
  }
  exif_format_aperture(obj.aperture, aperture);
  exif_format_exposure_time(obj.exposure_time, exposure_time);
  string_printf(obj.iso, "%u", iso > 0.0f ? static_cast<uint32_t>(iso) : 0u);
  exif_format_focal_length(obj.focal_length, focal_length);
}

// Picture sizes as file headers declare them. A decoder takes its memory from
// these numbers before it reads a pixel, and a few hundred bytes can declare a
// picture of gigabytes, so the size is checked first.
#include <cstring>

#include "image/image_decoders.h"
#include "ob/image/image_exif.h"

namespace {

uint32_t header_be16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t header_be32(const uint8_t* p) { return (header_be16(p) << 16) | header_be16(p + 2); }
uint32_t header_le16(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
uint32_t header_le24(const uint8_t* p) { return header_le16(p) | (uint32_t(p[2]) << 16); }
uint32_t header_le32(const uint8_t* p) { return header_le24(p) | (uint32_t(p[3]) << 24); }

// The first frame header before the first scan, as libjpeg reads it; a file
// that leaves the marker chain or has no frame before its scan has no size.
bool header_jpeg(const uint8_t* s, uint64_t n, uint32_t* width, uint32_t* height) {
  uint64_t p = 2;
  while (p + 4 <= n) {
    if (s[p] != 0xFF) return false;
    const uint8_t marker = s[p + 1];
    if (marker == 0xFF) {  // fill byte
      ++p;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      p += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;
    const uint32_t length = header_be16(s + p + 2);
    if (length < 2) return false;
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (length < 7 || n - p < 9) return false;
      *height = header_be16(s + p + 5);
      *width = header_be16(s + p + 7);
      return true;
    }
    p += 2 + uint64_t(length);
  }
  return false;
}

bool header_png(const uint8_t* s, uint64_t n, uint32_t* width, uint32_t* height) {
  if (n < 24 || std::memcmp(s + 12, "IHDR", 4) != 0) return false;
  *width = header_be32(s + 16);
  *height = header_be32(s + 20);
  return true;
}

// Both header kinds: the old 12-byte one with 16-bit sizes and the later ones
// with signed 32-bit sizes (a negative height stores the rows top down).
bool header_bmp(const uint8_t* s, uint64_t n, uint32_t* width, uint32_t* height) {
  if (n < 18) return false;
  const uint32_t header = header_le32(s + 14);
  if (header == 12 && n >= 22) {
    *width = header_le16(s + 18);
    *height = header_le16(s + 20);
    return true;
  }
  if (header < 40 || n < 26) return false;
  const int64_t w = int32_t(header_le32(s + 18)), h = int32_t(header_le32(s + 22));
  if (w <= 0) return false;
  *width = uint32_t(w);
  *height = uint32_t(h < 0 ? -h : h);
  return true;
}

// The first chunk: a lossy frame, a lossless stream or the extended header's
// canvas.
bool header_webp(const uint8_t* s, uint64_t n, uint32_t* width, uint32_t* height) {
  if (n < 30) return false;
  const uint8_t* chunk = s + 12;
  if (std::memcmp(chunk, "VP8 ", 4) == 0) {
    if (s[23] != 0x9D || s[24] != 0x01 || s[25] != 0x2A) return false;
    *width = header_le16(s + 26) & 0x3FFF;
    *height = header_le16(s + 28) & 0x3FFF;
    return true;
  }
  if (std::memcmp(chunk, "VP8L", 4) == 0) {
    if (s[20] != 0x2F) return false;
    const uint32_t bits = header_le32(s + 21);
    *width = (bits & 0x3FFF) + 1;
    *height = ((bits >> 14) & 0x3FFF) + 1;
    return true;
  }
  if (std::memcmp(chunk, "VP8X", 4) == 0) {
    *width = header_le24(s + 24) + 1;
    *height = header_le24(s + 27) + 1;
    return true;
  }
  return false;
}

// "P<n>", then width and height in decimal between blanks and comments.
bool header_pnm(const uint8_t* s, uint64_t n, uint32_t* width, uint32_t* height) {
  uint64_t p = 2;
  uint32_t* out[2] = {width, height};
  for (uint32_t* value : out) {
    for (;;) {
      while (p < n && (s[p] == ' ' || s[p] == '\t' || s[p] == '\r' || s[p] == '\n')) ++p;
      if (p >= n || s[p] != '#') break;
      while (p < n && s[p] != '\n' && s[p] != '\r') ++p;
    }
    uint64_t number = 0;
    const uint64_t first = p;
    while (p < n && s[p] >= '0' && s[p] <= '9' && p - first < 10) number = number * 10 + uint64_t(s[p++] - '0');
    if (p == first || number > UINT32_MAX || (p < n && s[p] >= '0' && s[p] <= '9')) return false;
    *value = uint32_t(number);
  }
  return true;
}

}  // namespace

bool imageheader_size(const uint8_t* s, uint64_t n, uint32_t* width, uint32_t* height) {
  *width = *height = 0;
  if (s == nullptr || n < 12) return false;
  bool ok = false;
  if (s[0] == 0xFF && s[1] == 0xD8) {
    ok = header_jpeg(s, n, width, height);
  } else if (std::memcmp(s, "\x89PNG\r\n\x1a\n", 8) == 0) {
    ok = header_png(s, n, width, height);
  } else if (std::memcmp(s, "II*\0", 4) == 0 || std::memcmp(s, "MM\0*", 4) == 0) {
    ok = exif_tiff_size(s, n, width, height);
  } else if (s[0] == 'B' && s[1] == 'M') {
    ok = header_bmp(s, n, width, height);
  } else if (std::memcmp(s, "RIFF", 4) == 0 && std::memcmp(s + 8, "WEBP", 4) == 0) {
    ok = header_webp(s, n, width, height);
  } else if (s[0] == 'P' && s[1] >= '1' && s[1] <= '6') {
    ok = header_pnm(s, n, width, height);
  }
  return ok && *width != 0 && *height != 0;
}

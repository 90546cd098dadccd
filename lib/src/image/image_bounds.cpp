// The least number of bytes each format needs for the picture its header
// declares, from the most a byte of its coding can stand for. Every bound
// asks for only half of that least number (kMargin), so a picture that really
// is that flat still passes.
#include "image/image_bounds.h"

#include <cstring>

#include "ob/image/image_exif.h"

namespace {

constexpr uint64_t kMargin = 2;

uint32_t be16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t be32(const uint8_t* p) { return (be16(p) << 16) | be16(p + 2); }
uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
uint32_t le32(const uint8_t* p) { return le16(p) | (le16(p + 2) << 16); }

uint64_t ceil_div(uint64_t a, uint64_t b) { return (a + b - 1) / b; }

// What a format's bound says of a picture.
enum Fit { FIT_Short, FIT_Holds, FIT_Unbounded };

// Whether `count` bytes of a coding that stands for at most `per_byte` bytes
// of samples a byte can hold `bits` bits of samples.
Fit holds(uint64_t count, uint64_t per_byte, uint64_t bits) {
  return count * per_byte * kMargin >= ceil_div(bits, 8) ? FIT_Holds : FIT_Short;
}

// --- JPEG ----------------------------------------------------------------------

struct jpegframe_t {
  bool found = false;
  bool arithmetic = false;
  uint64_t pixels = 0;
  // 8x8 blocks of every component (samples for a lossless frame): each takes
  // at least one Huffman code, hence one bit.
  uint64_t units = 0;
};

bool is_frame_marker(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The frame header's segment (length included) at `s`, `length` bytes.
bool frame_read(uint8_t marker, const uint8_t* s, uint32_t length, jpegframe_t* frame) {
  if (length < 8) return false;
  const uint64_t height = be16(s + 3), width = be16(s + 5);
  const uint32_t components = s[7];
  if (width == 0 || height == 0 || components == 0 || length < 8 + 3 * components) return false;
  uint32_t h_max = 0, v_max = 0;
  for (uint32_t i = 0; i < components; ++i) {
    const uint32_t h = s[9 + 3 * i] >> 4, v = s[9 + 3 * i] & 15;
    if (h == 0 || v == 0) return false;
    h_max = h > h_max ? h : h_max;
    v_max = v > v_max ? v : v_max;
  }
  const uint64_t unit = (marker & 3) == 3 ? 1 : 8;  // lossless frames code every sample
  for (uint32_t i = 0; i < components; ++i) {
    const uint32_t h = s[9 + 3 * i] >> 4, v = s[9 + 3 * i] & 15;
    frame->units += ceil_div(ceil_div(width * h, h_max), unit) * ceil_div(ceil_div(height * v, v_max), unit);
  }
  frame->found = true;
  frame->arithmetic = marker >= 0xC9;
  frame->pixels = width * height;
  return true;
}

// From the first byte after a scan header to the marker that ends its
// entropy-coded data (stuffed zeros and restart markers belong to the data).
uint64_t scan_end(const uint8_t* s, uint64_t n, uint64_t p) {
  while (p < n) {
    const void* ff = std::memchr(s + p, 0xFF, n - p);
    if (ff == nullptr) return n;
    p = uint64_t(static_cast<const uint8_t*>(ff) - s);
    if (p + 1 >= n) return n;
    const uint8_t next = s[p + 1];
    if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
      p += 2;
    } else if (next == 0xFF) {
      ++p;
    } else {
      return p;
    }
  }
  return n;
}

// --- PNG -----------------------------------------------------------------------

bool chunk_is(const uint8_t* chunk, const char* type) { return std::memcmp(chunk + 4, type, 4) == 0; }

bool chunk_is_for_pixels(const uint8_t* chunk) {
  return chunk_is(chunk, "IHDR") || chunk_is(chunk, "PLTE") || chunk_is(chunk, "tRNS") || chunk_is(chunk, "IDAT") ||
         chunk_is(chunk, "IEND");
}

// The bytes of the IDAT chunks, up to IEND or the first chunk cut short.
uint64_t png_image_data(const uint8_t* s, uint64_t n) {
  uint64_t p = 8, total = 0;
  while (n - p >= 12) {
    const uint64_t length = be32(s + p);
    if (length > n - p - 12 || chunk_is(s + p, "IEND")) break;
    if (chunk_is(s + p, "IDAT")) total += length;
    p += 12 + length;
  }
  return total;
}

// Deflate: a length-and-distance pair of at least two bits stands for at most
// 258 bytes, 1032 bytes a byte.
Fit png_fits(const uint8_t* s, uint64_t n, uint64_t pixels) {
  if (n < 29 || s[24] == 0) return FIT_Short;
  uint64_t channels = 0;
  switch (s[25]) {
    case 0: case 3: channels = 1; break;
    case 2: channels = 3; break;
    case 4: channels = 2; break;
    case 6: channels = 4; break;
    default: return FIT_Short;
  }
  return holds(png_image_data(s, n), 1032, pixels * channels * s[24]);
}

// --- TIFF, BMP, PNM, WebP --------------------------------------------------------

// The first directory's compression: none, PackBits (two bytes for 128), LZW
// (a 12-bit code for at most 4096 bytes), Deflate, or JPEG (one bit for 64
// samples, with chroma at a quarter of them). Any other one gives no bound.
Fit tiff_fits(const uint8_t* s, uint64_t n, uint64_t pixels) {
  uint32_t compression = 1, bits = 1, samples = 1;
  exif_tiff_value(s, n, 259, &compression);
  exif_tiff_value(s, n, 258, &bits);
  exif_tiff_value(s, n, 277, &samples);
  if (bits == 0 || bits > 64 || samples == 0 || samples > 64) return FIT_Short;
  uint64_t per_byte = 0;
  switch (compression) {
    case 1: per_byte = 1; break;
    case 32773: per_byte = 64; break;
    case 5: per_byte = 4096 * 8 / 12; break;
    case 8: case 32946: per_byte = 1032; break;
    case 7: per_byte = 8 * 64 * 2; break;
    default: return FIT_Unbounded;
  }
  return holds(n, per_byte, pixels * bits * samples);
}

// Uncompressed rows only; run-length coding gives no bound (one escape ends
// the picture).
Fit bmp_fits(const uint8_t* s, uint64_t n, uint64_t pixels) {
  const uint32_t header = le32(s + 14);
  uint32_t bits = 0, compression = 0;
  if (header == 12) {
    bits = le16(s + 24);
  } else if (n >= 34) {
    bits = le16(s + 28);
    compression = le32(s + 30);
  }
  if (compression != 0 && compression != 3 && compression != 6) return FIT_Unbounded;
  return holds(n, 1, pixels * (bits == 0 ? 1 : bits));
}

// Plain text needs a character a sample, raw data its bits.
Fit pnm_fits(const uint8_t* s, uint64_t n, uint64_t pixels) {
  static const uint64_t kBits[6] = {8, 8, 24, 1, 8, 24};
  return holds(n, 1, pixels * kBits[s[1] - '1']);
}

// A lossy frame's macroblock takes its luma and chroma modes at the fixed
// probabilities of a key frame: two bits at least for 16x16 pixels. Lossless
// streams code a run of pixels in no bits at all.
Fit webp_fits(const uint8_t* s, uint64_t n, uint32_t width, uint32_t height) {
  if (std::memcmp(s + 12, "VP8 ", 4) != 0) return FIT_Unbounded;
  const uint64_t macroblocks = ceil_div(width, 16) * ceil_div(height, 16);
  return n * 8 * kMargin >= macroblocks * 2 ? FIT_Holds : FIT_Short;
}

}  // namespace

bool imagebounds_jpeg(const uint8_t* s, uint64_t n) {
  if (s == nullptr || n < 4 || s[0] != 0xFF || s[1] != 0xD8) return false;
  jpegframe_t frame;
  uint64_t coded = 0;
  uint64_t p = 2;
  // The marker walk libjpeg makes: stray bytes and fill bytes between
  // segments are skipped, the first frame header counts.
  while (p + 1 < n) {
    const uint8_t marker = s[p + 1];
    if (s[p] != 0xFF || marker == 0xFF) {
      ++p;
      continue;
    }
    if (marker == 0xD9) break;
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      p += 2;
      continue;
    }
    if (n - p < 4) break;
    const uint32_t length = be16(s + p + 2);
    if (length < 2 || length > n - p - 2) break;
    if (is_frame_marker(marker) && !frame.found) {
      if (!frame_read(marker, s + p + 2, length, &frame)) return false;
      // The arithmetic coder spends a small fraction of a bit on a likely
      // decision: its bytes bound nothing.
      if (frame.arithmetic) return frame.pixels <= IMAGEBOUNDS_UNCOUNTED_PIXELS;
    }
    p += 2 + uint64_t(length);
    if (marker == 0xDA) {
      const uint64_t end = scan_end(s, n, p);
      coded += end - p;
      p = end;
      if (frame.found && coded * 8 * kMargin >= frame.units) return true;
    }
  }
  return frame.found && coded * 8 * kMargin >= frame.units;
}

bool imagebounds_fits(const uint8_t* s, uint64_t n, uint32_t width, uint32_t height) {
  const uint64_t pixels = uint64_t(width) * height;
  // Far past any pixel limit; keeps the products below from overflowing.
  if (s == nullptr || n < 12 || pixels == 0 || pixels > uint64_t(1) << 40) return false;
  Fit fit = FIT_Short;
  if (s[0] == 0xFF && s[1] == 0xD8) {
    return imagebounds_jpeg(s, n);
  } else if (std::memcmp(s, "\x89PNG\r\n\x1a\n", 8) == 0) {
    fit = png_fits(s, n, pixels);
  } else if (std::memcmp(s, "II*\0", 4) == 0 || std::memcmp(s, "MM\0*", 4) == 0) {
    fit = tiff_fits(s, n, pixels);
  } else if (s[0] == 'B' && s[1] == 'M' && n >= 26) {
    fit = bmp_fits(s, n, pixels);
  } else if (std::memcmp(s, "RIFF", 4) == 0 && std::memcmp(s + 8, "WEBP", 4) == 0 && n >= 16) {
    fit = webp_fits(s, n, width, height);
  } else if (s[0] == 'P' && s[1] >= '1' && s[1] <= '6') {
    fit = pnm_fits(s, n, pixels);
  }
  return fit == FIT_Holds || (fit == FIT_Unbounded && pixels <= IMAGEBOUNDS_UNCOUNTED_PIXELS);
}

bool imagebounds_png_pixels_only(const uint8_t* s, uint64_t n, std::vector<uint8_t>& out) {
  out.clear();
  if (s == nullptr || n < 8 || std::memcmp(s, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
  out.assign(s, s + 8);
  uint64_t p = 8;
  while (n - p >= 12) {
    const uint8_t* chunk = s + p;
    const uint64_t length = be32(chunk);
    if (length > n - p - 12) return false;
    if (p == 8 && !chunk_is(chunk, "IHDR")) return false;
    if (chunk_is_for_pixels(chunk)) {
      out.insert(out.end(), chunk, chunk + 12 + length);
    } else if ((chunk[4] & 0x20) == 0) {
      return false;  // a critical chunk the decoder would refuse anyway
    }
    if (chunk_is(chunk, "IEND")) return true;
    p += 12 + length;
  }
  return false;
}

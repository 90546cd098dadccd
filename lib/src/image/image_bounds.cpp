// The least number of bytes each format needs for the picture its header
// declares, from the most a byte of its coding can stand for. Every bound
// asks for only half of that least number (kMargin), so a picture that really
// is that flat still passes. The memory of a decode is held to what the same
// bytes can stand for, in the form the decoder makes.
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
enum Fit { FIT_Short, FIT_Holds, FIT_Unbounded, FIT_Expands, FIT_LargeTile, FIT_Unreadable };

// Whether `count` bytes of a coding that stands for at most `per_byte` bytes
// of samples a byte can hold `bits` bits of samples.
Fit holds(uint64_t count, uint64_t per_byte, uint64_t bits) {
  return count * per_byte * kMargin >= ceil_div(bits, 8) ? FIT_Holds : FIT_Short;
}

// --- JPEG ----------------------------------------------------------------------

struct jpegframe_t {
  bool found = false;
  bool arithmetic = false;
  bool progressive = false;
  uint32_t components = 0;
  uint64_t pixels = 0;
  // 8x8 blocks of every component (samples for a lossless frame): each takes
  // at least one Huffman code, hence one bit.
  uint64_t units = 0;
  // The same for each component, by its identifier.
  uint64_t component_units[256] = {};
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
    const uint64_t units = ceil_div(ceil_div(width * h, h_max), unit) * ceil_div(ceil_div(height * v, v_max), unit);
    frame->component_units[s[8 + 3 * i]] = units;
    frame->units += units;
  }
  frame->found = true;
  frame->arithmetic = marker >= 0xC9;
  frame->progressive = (marker & 3) == 2;
  frame->components = components;
  frame->pixels = width * height;
  return true;
}

// The blocks a scan header's components have: the scan passes over each once.
uint64_t scan_units(const uint8_t* s, uint32_t length, const jpegframe_t& frame) {
  if (length < 3) return 0;
  const uint32_t components = s[2];
  uint64_t units = 0;
  for (uint32_t i = 0; i < components && 3 + 2 * i < length; ++i) units += frame.component_units[s[3 + 2 * i]];
  return units;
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

// --- What OpenCV's decode takes -------------------------------------------------

// The memory of a fallback decode: OpenCV's picture in the form its codec
// makes (bytes a pixel: palettes and bits below 8 come out as whole bytes of
// every channel, 16-bit samples as two bytes), held at once with the 8-bit
// copy the fallback keeps (one byte a channel).
struct memory_t {
  uint64_t channels = 0;  // of the decoder's picture: 1, 3 or 4
  uint64_t depth = 1;     // bytes a sample of it
};

uint64_t memory_bytes(const memory_t& m, uint64_t pixels) { return pixels * m.channels * (m.depth + 1); }

// Whether a coding whose byte stands for at most `per_byte` bytes of samples
// can hold what its decode takes: within that (times `margin`), or within the
// memory any decode may take.
Fit memory_holds(uint64_t count, uint64_t per_byte, uint64_t margin, uint64_t bytes) {
  return bytes <= IMAGEBOUNDS_FREE_BYTES || bytes <= count * per_byte * margin ? FIT_Holds : FIT_Expands;
}

// The bytes the coding needs are asked for first, then the memory.
Fit both(Fit coded, Fit memory) { return coded == FIT_Holds ? memory : coded; }

// --- PNG -----------------------------------------------------------------------

bool chunk_is(const uint8_t* chunk, const char* type) { return std::memcmp(chunk + 4, type, 4) == 0; }

bool chunk_is_for_pixels(const uint8_t* chunk) {
  return chunk_is(chunk, "IHDR") || chunk_is(chunk, "PLTE") || chunk_is(chunk, "tRNS") || chunk_is(chunk, "IDAT") ||
         chunk_is(chunk, "IEND");
}

// The bytes of the IDAT chunks, up to IEND or the first chunk cut short, and
// whether a tRNS chunk comes before them.
uint64_t png_image_data(const uint8_t* s, uint64_t n, bool* transparency) {
  uint64_t p = 8, total = 0;
  *transparency = false;
  while (n - p >= 12) {
    const uint64_t length = be32(s + p);
    if (length > n - p - 12 || chunk_is(s + p, "IEND")) break;
    if (chunk_is(s + p, "IDAT")) total += length;
    if (chunk_is(s + p, "tRNS")) *transparency = true;
    p += 12 + length;
  }
  return total;
}

// The channels of OpenCV's picture of a PNG of the colour type: a palette
// expanded to three (four with tRNS), grey with alpha to four.
uint64_t png_channels(uint8_t type, bool transparency, uint64_t* coded) {
  switch (type) {
    case 0: *coded = 1; return 1;
    case 2: *coded = 3; return transparency ? 4 : 3;
    case 3: *coded = 1; return transparency ? 4 : 3;
    case 4: *coded = 2; return 4;
    case 6: *coded = 4; return 4;
    default: return 0;
  }
}

// Deflate: a length-and-distance pair of at least two bits stands for at most
// 258 bytes, 1032 bytes a byte. That is exact, so the memory of a decode is
// held to it without a margin. An 8-bit picture is decoded into our pixels
// (held once); 16-bit samples are held beside our copy.
Fit png_fits(const uint8_t* s, uint64_t n, uint64_t pixels) {
  if (n < 29 || s[24] == 0) return FIT_Short;
  const uint64_t depth = s[24];
  bool transparency = false;
  const uint64_t data = png_image_data(s, n, &transparency);
  uint64_t coded = 0;
  const uint64_t channels = png_channels(s[25], transparency, &coded);
  if (channels == 0) return FIT_Short;
  const uint64_t memory = pixels * channels * (depth == 16 ? 3 : 1);
  return both(holds(data, 1032, pixels * coded * depth), memory_holds(data, 1032, 1, memory));
}

// --- TIFF, BMP, PNM, WebP --------------------------------------------------------

// OpenCV reads a TIFF a tile or a strip at a time, into a block of the tile's
// declared size (four bytes a pixel up to 8-bit samples), beside libtiff's
// own block of the tile's samples. A tile or strip may be larger than its
// picture only while it is small. A strip has the picture's width and its
// declared rows (all of them: OpenCV does not cut them to the picture).
// Every field is read as libtiff reads it (exif_tiff_field): one there but
// unreadable refuses the picture, one absent keeps libtiff's default.
Fit tiff_tile_fits(const uint8_t* s, uint64_t n, uint64_t pixels, uint32_t width, uint32_t height) {
  uint32_t tile_width = 0, tile_height = 0, rows = 0;
  const TiffField across = exif_tiff_field(s, n, 322, &tile_width);
  const TiffField down = exif_tiff_field(s, n, 323, &tile_height);
  const TiffField strip = exif_tiff_field(s, n, 278, &rows);
  if (across == TIFFFIELD_Unreadable || down == TIFFFIELD_Unreadable || strip == TIFFFIELD_Unreadable) {
    return FIT_Unreadable;
  }
  uint64_t tile = 0;
  if (across == TIFFFIELD_Read || down == TIFFFIELD_Read) {
    // A missing side is taken as the picture's (OpenCV does).
    tile = uint64_t(tile_width == 0 ? width : tile_width) * (tile_height == 0 ? height : tile_height);
  } else if (strip == TIFFFIELD_Read && rows != 0 && rows != UINT32_MAX) {
    tile = uint64_t(width) * rows;  // taken as declared, even past the picture's height
  }
  return tile <= pixels || tile <= IMAGEBOUNDS_FREE_TILE_PIXELS ? FIT_Holds : FIT_LargeTile;
}

// The first directory's compression: none, PackBits (two bytes for 128), LZW
// (a 12-bit code for at most 4096 bytes), Deflate, or JPEG (one bit for 64
// samples, with chroma at a quarter of them). Any other one gives no bound.
// Absent fields take libtiff's defaults: no compression, 1 bit, 1 sample.
Fit tiff_fits(const uint8_t* s, uint64_t n, uint32_t width, uint32_t height) {
  const uint64_t pixels = uint64_t(width) * height;
  uint32_t compression = 1, bits = 1, samples = 1, photometric = 1;
  const uint16_t tags[4] = {259, 258, 277, 262};
  uint32_t* values[4] = {&compression, &bits, &samples, &photometric};
  for (int i = 0; i < 4; ++i) {
    if (exif_tiff_field(s, n, tags[i], values[i]) == TIFFFIELD_Unreadable) return FIT_Unreadable;
  }
  if (bits == 0 || bits > 64 || samples == 0 || samples > 64) return FIT_Short;
  const Fit tile = tiff_tile_fits(s, n, pixels, width, height);
  if (tile != FIT_Holds) return tile;
  uint64_t per_byte = 0, margin = kMargin;
  switch (compression) {
    case 1: per_byte = 1; break;
    case 32773: per_byte = 64; break;
    case 5: per_byte = 4096 * 8 / 12; break;
    case 8: case 32946: per_byte = 1032; margin = 1; break;
    case 7: per_byte = 8 * 64 * 2; break;
    default: return FIT_Unbounded;
  }
  // One channel (grey, bilevel) stays one; a palette becomes three.
  memory_t m;
  m.channels = samples == 1 ? (photometric == 3 ? 3 : 1) : (samples == 3 ? 3 : 4);
  m.depth = bits <= 8 ? 1 : (bits + 7) / 8;
  return both(holds(n, per_byte, pixels * bits * samples), memory_holds(n, per_byte, margin, memory_bytes(m, pixels)));
}

// Uncompressed rows only; run-length coding gives no bound (one escape ends
// the picture). Palettes come out as three channels, 32-bit pixels as four.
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
  memory_t m;
  m.channels = bits == 32 ? 4 : 3;
  return both(holds(n, 1, pixels * (bits == 0 ? 1 : bits)), memory_holds(n, 1, kMargin, memory_bytes(m, pixels)));
}

// Plain text needs a character a sample, raw data its bits; grey and colour
// may have 16-bit samples.
Fit pnm_fits(const uint8_t* s, uint64_t n, uint64_t pixels) {
  static const uint64_t kBits[6] = {8, 8, 24, 1, 8, 24};
  static const uint64_t kChannels[6] = {1, 1, 3, 1, 1, 3};
  const int kind = s[1] - '1';
  memory_t m;
  m.channels = kChannels[kind];
  m.depth = kind == 0 || kind == 3 ? 1 : 2;
  return both(holds(n, 1, pixels * kBits[kind]), memory_holds(n, 1, kMargin, memory_bytes(m, pixels)));
}

// The chunk of a WebP file that holds its picture: the first VP8 or VP8L
// chunk, also inside the extended container (VP8X, as any WebP with EXIF, an
// ICC profile or alpha is). Null for an animation or a cut file.
const uint8_t* webp_picture_chunk(const uint8_t* s, uint64_t n, uint64_t* length) {
  uint64_t p = 12;
  while (n - p >= 8) {
    const uint64_t size = le32(s + p + 4);
    if (std::memcmp(s + p, "VP8 ", 4) == 0 || std::memcmp(s + p, "VP8L", 4) == 0) {
      *length = size < n - p - 8 ? size : n - p - 8;
      return s + p;
    }
    if (std::memcmp(s + p, "ANIM", 4) == 0 || size > n - p - 8) return nullptr;
    // An odd chunk's pad byte may be missing from the last one.
    if (size + (size & 1) > n - p - 8) return nullptr;
    p += 8 + size + (size & 1);
  }
  return nullptr;
}

// A lossy frame's macroblock takes its luma and chroma modes at the fixed
// probabilities of a key frame: two bits at least for 16x16 pixels, whose
// three bytes each a macroblock stands for. Lossless streams code a run of
// pixels in no bits at all. OpenCV makes three or four channels.
Fit webp_fits(const uint8_t* s, uint64_t n, uint32_t width, uint32_t height) {
  uint64_t length = 0;
  const uint8_t* chunk = webp_picture_chunk(s, n, &length);
  if (chunk == nullptr || std::memcmp(chunk, "VP8 ", 4) != 0) return FIT_Unbounded;
  const uint64_t macroblocks = ceil_div(width, 16) * ceil_div(height, 16);
  const Fit coded = length * 8 * kMargin >= macroblocks * 2 ? FIT_Holds : FIT_Short;
  memory_t m;
  m.channels = 4;
  return both(coded, memory_holds(length, 4 * 256 * 3, kMargin, memory_bytes(m, uint64_t(width) * height)));
}

ImageBound bound_of(Fit fit, uint64_t pixels) {
  switch (fit) {
    case FIT_Holds: return IMAGEBOUND_Holds;
    case FIT_Expands: return IMAGEBOUND_Expands;
    case FIT_LargeTile: return IMAGEBOUND_LargeTile;
    case FIT_Unreadable: return IMAGEBOUND_Unreadable;
    case FIT_Unbounded: return pixels <= IMAGEBOUNDS_UNCOUNTED_PIXELS ? IMAGEBOUND_Holds : IMAGEBOUND_Capped;
    default: return IMAGEBOUND_Short;
  }
}

}  // namespace

const char* imagebounds_reason(ImageBound bound) {
  switch (bound) {
    case IMAGEBOUND_Holds: return "fits its bytes";
    case IMAGEBOUND_Short: return "has too few bytes for its size";
    case IMAGEBOUND_Expands: return "decodes to more memory than its bytes can hold";
    case IMAGEBOUND_LargeTile: return "declares a tile or strip larger than its picture";
    case IMAGEBOUND_Capped:
      return "is coded in a way whose bytes bound no size, decoded only up to 4194304 pixels";
    case IMAGEBOUND_Scans: return "has scans passing over its blocks more than 64 times";
    case IMAGEBOUND_Segments: return "has more than 4096 marker segments";
    case IMAGEBOUND_ScanBlocks: return "has scans passing over more blocks than their bytes can code";
    case IMAGEBOUND_Unreadable: return "has a field that sizes it in a type or count its decoder does not read";
  }
  return "";
}

ImageBound imagebounds_jpeg_memory(uint64_t coded, uint64_t memory) {
  return memory <= IMAGEBOUNDS_FREE_BYTES || memory <= coded * IMAGEBOUNDS_JPEG_BYTES_PER_BYTE ? IMAGEBOUND_Holds
                                                                                               : IMAGEBOUND_Expands;
}

ImageBound imagebounds_jpeg(const uint8_t* s, uint64_t n, jpegwalk_t* walk) {
  if (s == nullptr || n < 4 || s[0] != 0xFF || s[1] != 0xD8) return IMAGEBOUND_Short;
  jpegframe_t frame;
  uint64_t coded = 0, passes = 0, segments = 0;
  uint64_t p = 2;
  // The marker walk libjpeg makes, over the whole file: stray bytes and fill
  // bytes between segments are skipped, the first frame header counts.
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
    if (++segments > IMAGEBOUNDS_JPEG_SEGMENTS) return IMAGEBOUND_Segments;
    if (is_frame_marker(marker) && !frame.found) {
      if (!frame_read(marker, s + p + 2, length, &frame)) return IMAGEBOUND_Short;
      // The arithmetic coder spends a small fraction of a bit on a likely
      // decision: its bytes bound nothing.
      if (frame.arithmetic && frame.pixels > IMAGEBOUNDS_UNCOUNTED_PIXELS) return IMAGEBOUND_Capped;
    }
    if (marker == 0xDA && frame.found) {
      passes += scan_units(s + p + 2, length, frame);
      if (passes > IMAGEBOUNDS_JPEG_PASSES * frame.units) return IMAGEBOUND_Scans;
    }
    p += 2 + uint64_t(length);
    if (marker == 0xDA) {
      const uint64_t end = scan_end(s, n, p);
      coded += end - p;
      p = end;
    }
  }
  if (!frame.found) return IMAGEBOUND_Short;
  if (walk != nullptr) {
    walk->coded = coded;
    walk->units = frame.units;
    walk->components = frame.components;
    walk->progressive = frame.progressive;
  }
  if (!frame.arithmetic && passes > IMAGEBOUNDS_FREE_PASSES && passes > coded * IMAGEBOUNDS_JPEG_PASSES_PER_BYTE) {
    return IMAGEBOUND_ScanBlocks;
  }
  return frame.arithmetic || coded * 8 * kMargin >= frame.units ? IMAGEBOUND_Holds : IMAGEBOUND_Short;
}

ImageBound imagebounds_fits(const uint8_t* s, uint64_t n, uint32_t width, uint32_t height) {
  const uint64_t pixels = uint64_t(width) * height;
  // Far past any pixel limit; keeps the products below from overflowing.
  if (s == nullptr || n < 12 || pixels == 0 || pixels > uint64_t(1) << 40) return IMAGEBOUND_Short;
  Fit fit = FIT_Short;
  if (s[0] == 0xFF && s[1] == 0xD8) {
    // OpenCV's picture (grey, or three channels of anything else) and our
    // copy, beside a progressive frame's coefficients.
    jpegwalk_t walk;
    const ImageBound bound = imagebounds_jpeg(s, n, &walk);
    if (bound != IMAGEBOUND_Holds) return bound;
    const uint64_t picture = pixels * (walk.components == 1 ? 1 : 3) * 2;
    return imagebounds_jpeg_memory(walk.coded, picture + (walk.progressive ? walk.units * 128 : 0));
  } else if (std::memcmp(s, "\x89PNG\r\n\x1a\n", 8) == 0) {
    fit = png_fits(s, n, pixels);
  } else if (std::memcmp(s, "II*\0", 4) == 0 || std::memcmp(s, "MM\0*", 4) == 0) {
    fit = tiff_fits(s, n, width, height);
  } else if (s[0] == 'B' && s[1] == 'M' && n >= 26) {
    fit = bmp_fits(s, n, pixels);
  } else if (std::memcmp(s, "RIFF", 4) == 0 && std::memcmp(s + 8, "WEBP", 4) == 0 && n >= 16) {
    fit = webp_fits(s, n, width, height);
  } else if (s[0] == 'P' && s[1] >= '1' && s[1] <= '6') {
    fit = pnm_fits(s, n, pixels);
  }
  return bound_of(fit, pixels);
}

bool imagebounds_png_form(const uint8_t* s, uint64_t n, uint32_t* channels, uint32_t* depth) {
  if (s == nullptr || n < 29 || std::memcmp(s, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
  bool transparency = false;
  png_image_data(s, n, &transparency);
  uint64_t coded = 0;
  *channels = uint32_t(png_channels(s[25], transparency, &coded));
  *depth = s[24] == 16 ? 2 : 1;
  return *channels != 0;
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

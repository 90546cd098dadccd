// Nearest-neighbour blits with pixel format conversion, and histograms.
#include <algorithm>
#include <functional>

#include "ob/core/core_assert.h"
#include "ob/image/image.h"
#include "ob/image/image_blit.h"

namespace {

// Everything run needs for one blit, worked out by cpublitter_blit before the loop starts. Both
// pointers stand at the top left pixel of their rectangles, while the strides are those of the
// whole pictures, so stepping a row stays in the same column.
struct blit_t {
  const uint8_t* source;
  uint32_t source_stride;
  uint32_t source_bpp;
  uint32_t source_width;   // in pixels, to keep rounding inside the rectangle
  uint32_t source_height;
  uint8_t* destination;
  uint32_t destination_stride;
  uint32_t destination_bpp;
  uint32_t width;   // destination pixels
  uint32_t height;
  // Source pixels per destination pixel: above 1 shrinks, below 1 enlarges.
  float horizontal;  // source / destination
  float vertical;
};

// The kernel is a template argument, so it is chosen once per call and inlined
// into the loop.
template <class Kernel>
void run(const blit_t& b, Kernel kernel) {
  for (uint32_t i = 0; i < b.height; ++i) {
    // Rounds down to the source row at or before the scaled position. With 6 source rows and 4
    // destination rows the step is 1.5, so rows 0, 1, 3 and 4 are read. The float product may
    // round up to source_height, hence the clamp to the last row.
    const uint32_t sy = std::min(static_cast<uint32_t>(static_cast<float>(i) * b.vertical), b.source_height - 1);
    // Widened before multiplying, because the byte offset of a row in a large picture may not fit
    // 32 bits.
    const uint8_t* row = b.source + static_cast<size_t>(sy) * b.source_stride;
    uint8_t* out = b.destination + static_cast<size_t>(i) * b.destination_stride;
    for (uint32_t j = 0; j < b.width; ++j) {
      const uint32_t sx = std::min(static_cast<uint32_t>(static_cast<float>(j) * b.horizontal), b.source_width - 1);
      // The pixel steps are taken here and not in the kernel, so source and destination may differ
      // in bytes per pixel.
      kernel(row + static_cast<size_t>(sx) * b.source_bpp, out + static_cast<size_t>(j) * b.destination_bpp);
    }
  }
}

// Picks the kernel for a format pair and runs the whole blit with it. False means that the pair
// has no kernel and nothing was written. A format added here has to be added to has_kernel too, or
// cpublitter_blit turns it down before it gets this far.
bool dispatch(const blit_t& b, PixelFormat from, PixelFormat to) {
  auto copy3 = [](const uint8_t* s, uint8_t* d) { d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; };
  // A source without alpha becomes fully opaque.
  auto rgb_to_rgba = [](const uint8_t* s, uint8_t* d) { d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = 255; };
  auto colour_to_lum = [](const uint8_t* s, uint8_t* d) { d[0] = static_cast<uint8_t>(pixel_luminance(s[0], s[1], s[2])); };
  auto copy4 = [](const uint8_t* s, uint8_t* d) { d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = s[3]; };
  auto lum_to_rgb = [](const uint8_t* s, uint8_t* d) { d[0] = d[1] = d[2] = s[0]; };
  auto lum_to_rgba = [](const uint8_t* s, uint8_t* d) { d[0] = d[1] = d[2] = s[0]; d[3] = 255; };
  auto copy1 = [](const uint8_t* s, uint8_t* d) { d[0] = s[0]; };
  switch (from) {
    case PIXELFORMAT_RGB_888:
      switch (to) {
        case PIXELFORMAT_RGB_888: run(b, copy3); return true;
        case PIXELFORMAT_RGBA_8888: run(b, rgb_to_rgba); return true;
        case PIXELFORMAT_L_8: run(b, colour_to_lum); return true;
        default: return false;
      }
    case PIXELFORMAT_RGBA_8888:
      switch (to) {
        // The same kernel as for RGB to RGB: it reads three bytes and the four-byte source step
        // passes over the alpha.
        case PIXELFORMAT_RGB_888: run(b, copy3); return true;
        case PIXELFORMAT_RGBA_8888: run(b, copy4); return true;
        case PIXELFORMAT_L_8: run(b, colour_to_lum); return true;
        default: return false;
      }
    case PIXELFORMAT_L_8:
      switch (to) {
        case PIXELFORMAT_RGB_888: run(b, lum_to_rgb); return true;
        case PIXELFORMAT_RGBA_8888: run(b, lum_to_rgba); return true;
        case PIXELFORMAT_L_8: run(b, copy1); return true;
        default: return false;
      }
    default: return false;
  }
}

bool has_kernel(PixelFormat f) {
  return f == PIXELFORMAT_RGB_888 || f == PIXELFORMAT_RGBA_8888 || f == PIXELFORMAT_L_8;
}

}  // namespace

// Fills the destination rectangle from the source rectangle, scaling by the ratio of their sizes.
// ImageContext::blit falls back to this when the OpenCV blit declines, and passes Nearest whatever
// filter was asked for, since no other is accepted here.
bool cpublitter_blit(const pixels_t& source, pixels_t& destination, FilterMode filter, const rect& source_rect,
                     const rect& destination_rect) {
  if (!OB_ASSERT(filter == FILTERMODE_Nearest)) return false;
  const PixelFormat from = pixels_format(source).format, to = pixels_format(destination).format;
  // Tested before the lock, so an unsupported format leaves the destination untouched.
  if (!has_kernel(from) || !has_kernel(to)) return false;
  blit_t b{};
  b.source = pixels_data(source, &source_rect);
  if (b.source == nullptr) return false;
  // Fractions of a pixel are cut off: a width of 2.7 counts as 2, and one below 1 becomes 0 and is
  // refused below.
  b.source_width = static_cast<uint32_t>(rect_width(source_rect));
  b.source_height = static_cast<uint32_t>(rect_height(source_rect));
  b.width = static_cast<uint32_t>(rect_width(destination_rect));
  b.height = static_cast<uint32_t>(rect_height(destination_rect));
  // An empty source would make the clamp in run wrap (0 - 1 is the largest uint32_t), and an empty
  // destination would divide by zero in the ratios.
  if (b.source_width == 0 || b.source_height == 0 || b.width == 0 || b.height == 0) return false;
  // The last step that can refuse before the pixels are written; from here on the code runs
  // straight through to pixels_unlock, even when dispatch returns false.
  if (!pixels_lock(destination, &destination_rect, &b.destination_stride, &b.destination)) return false;
  b.source_stride = pixels_stride(source);
  b.source_bpp = pixelformat_bytes(from);
  b.destination_bpp = pixelformat_bytes(to);
  b.horizontal = static_cast<float>(b.source_width) / static_cast<float>(b.width);
  b.vertical = static_cast<float>(b.source_height) / static_cast<float>(b.height);
  const bool ok = dispatch(b, from, to);
  pixels_unlock(destination);
  return ok;
}

// Counts luminance, red, green and blue into integer tables and then writes them to the locked
// float block. Byte values index the tables directly, so HISTOGRAM_NumBins must be at least 256.
bool cpublitter_histogram(const pixels_t& pixels, histogram_t& histogram) {
  float* block = nullptr;
  if (!histogram_lock(histogram, &block)) return false;
  for (uint32_t channel : {HISTOGRAM_Luminance, HISTOGRAM_Red, HISTOGRAM_Green, HISTOGRAM_Blue}) {
    // Each channel takes 1 + HISTOGRAM_NumBins floats: its tallest count first, then the bins.
    std::fill(block + channel, block + channel + 1 + HISTOGRAM_NumBins, 0.0f);
  }
  block[HISTOGRAM_ClippedMax] = 0.0f;
  const pixelformat_t& f = pixels_format(pixels);
  const uint8_t* data = pixels_data(pixels);
  const uint32_t bpp = pixelformat_bytes(f.format);
  const bool colour = f.format == PIXELFORMAT_RGB_888 || f.format == PIXELFORMAT_RGBA_8888;
  if (data == nullptr || (!colour && f.format != PIXELFORMAT_L_8) ||
      pixels_num_bytes(pixels) < uint64_t(pixels_stride(pixels)) * f.height) {
    return false;
  }
  // Counted in integers (exact beyond 2^24 per bin), stored as floats.
  // Neighbouring pixels of a photo mostly fall into the same bins; even and
  // odd columns count into separate tables so that one increment need not
  // wait for the store of the one before.
  uint32_t counts[4][HISTOGRAM_NumBins] = {};
  uint32_t odd[4][HISTOGRAM_NumBins] = {};
  const uint32_t stride = pixels_stride(pixels);
  // A row of 5 pixels gives 2 pairs; the loop then leaves p on the fifth pixel, which is counted
  // by itself.
  const uint32_t pairs = f.width / 2;
  for (uint32_t y = 0; y < f.height; ++y) {
    const uint8_t* p = data + static_cast<size_t>(y) * stride;
    if (colour) {
      for (uint32_t x = 0; x < pairs; ++x, p += 2 * bpp) {
        const uint8_t* q = p + bpp;
        // Table 0 is luminance and 1 to 3 are red, green and blue, the order of offsets further
        // down.
        ++counts[1][p[0]];
        ++odd[1][q[0]];
        ++counts[2][p[1]];
        ++odd[2][q[1]];
        ++counts[3][p[2]];
        ++odd[3][q[2]];
        ++counts[0][pixel_luminance(p[0], p[1], p[2])];
        ++odd[0][pixel_luminance(q[0], q[1], q[2])];
      }
      if ((f.width & 1) != 0) {
        ++counts[1][p[0]];
        ++counts[2][p[1]];
        ++counts[3][p[2]];
        ++counts[0][pixel_luminance(p[0], p[1], p[2])];
      }
    } else {
      uint32_t x = 0;
      // Written as x + 1 < width rather than x < width - 1, which would wrap for a width of 0.
      for (; x + 1 < f.width; x += 2) {
        ++counts[0][p[x]];
        ++odd[0][p[x + 1]];
      }
      if (x < f.width) ++counts[0][p[x]];
    }
  }
  for (uint32_t c = 0; c < 4; ++c) {
    for (uint32_t i = 0; i < HISTOGRAM_NumBins; ++i) counts[c][i] += odd[c][i];
  }
  if (!colour) {
    // A grey pixel has equal red, green and blue, so the luminance counts serve for all three.
    for (uint32_t c = 1; c < 4; ++c) std::copy(counts[0], counts[0] + HISTOGRAM_NumBins, counts[c]);
  }
  const uint32_t offsets[4] = {HISTOGRAM_Luminance, HISTOGRAM_Red, HISTOGRAM_Green, HISTOGRAM_Blue};
  for (uint32_t c = 0; c < 4; ++c) {
    float* channel = block + offsets[c];
    float top = 0.0f;
    for (uint32_t i = 0; i < HISTOGRAM_NumBins; ++i) {
      channel[1 + i] = static_cast<float>(counts[c][i]);
      top = std::max(top, channel[1 + i]);
    }
    channel[0] = top;
  }
  // The eighth-tallest of the colour bins 1..254: ignores clipped shadows and
  // highlights and the few tallest spikes.
  float inner[3 * 254];
  uint32_t n = 0;
  for (uint32_t c = 1; c < 4; ++c) {
    // The first 1 skips the channel's peak slot; i leaves out bins 0 and 255.
    for (uint32_t i = 1; i <= 254; ++i) inner[n++] = block[offsets[c] + 1 + i];
  }
  // Sorting in descending order puts the eighth-largest value at index 7 without ordering the
  // rest. In a grey picture each count occurs three times, so index 7 falls on the third-tallest
  // grey bin.
  std::nth_element(inner, inner + 7, inner + n, std::greater<float>());
  block[HISTOGRAM_ClippedMax] = inner[7];
  histogram_unlock(histogram);
  return true;
}

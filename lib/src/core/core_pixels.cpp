// Pixel buffers and colours.
#include "ob/core/core_pixels.h"

#include <cmath>

#include "ob/core/core_log.h"

namespace {

// Describes images by size, format and orientation, keeps their bytes in a buffer, and converts
// colours to and from packed pixels. Stride, total size and region offsets are all computed from
// the stored format, so the format and the buffer have to change together. Allocation and locking
// refuse images of 4 GiB or more, which lets the stride be handed out in 32 bits. Writers take the
// bytes between lock and unlock, while pixels_data reads them directly.
constexpr uint64_t kMaxImageBytes = uint64_t(1) << 32;  // stride and size are 32-bit

// Stride and size in 64 bits, so no product wraps around: the stride stays
// below 2^34, and a size that would not fit in 64 bits saturates.
uint64_t stride_of(const pixelformat_t& format) { return uint64_t(pixelformat_bytes(format.format)) * format.width; }
uint64_t size_of(const pixelformat_t& format) {
  const uint64_t stride = stride_of(format);
  // Dividing tests for overflow without causing it, and the height check keeps the division from
  // being by zero.
  if (format.height != 0 && stride > UINT64_MAX / format.height) return UINT64_MAX;
  return stride * format.height;
}

// Byte offset of the region's first pixel, or false when the region is not
// inside the image.
bool region_offset(const pixelformat_t& format, const rect& region, uint64_t* offset) {
  const rect image = rect_make(0.0f, 0.0f, static_cast<float>(format.width), static_cast<float>(format.height));
  // This comes before the casts, since a negative coordinate can't be converted to an unsigned
  // integer.
  if (!rect_contains(image, region)) return false;
  // Fractions are cut off, so a left edge of 2.7 starts at column 2. In an RGBA image 10 pixels
  // wide, left 3 and top 2 give 3 * 4 + 2 * 40 = 92 bytes.
  const uint64_t left = static_cast<uint64_t>(rect_left(region));
  const uint64_t top = static_cast<uint64_t>(rect_top(region));
  *offset = left * pixelformat_bytes(format.format) + top * stride_of(format);
  return true;
}

uint8_t channel_byte(float value) {
  if (!(value > 0.0f)) return 0;  // NaN too
  if (value >= 1.0f) return 255;
  // Truncates and does not round: 0.5 gives 127.5 and so 127. The range checks above keep the
  // value within what a byte can hold.
  return static_cast<uint8_t>(value * 255.0f);
}

}  // namespace

// --- pixel formats ------------------------------------------------------------------

uint32_t pixelformat_bytes(uint32_t format) {
  switch (format) {
    case PIXELFORMAT_RGB_888: return 3;
    case PIXELFORMAT_RGBA_8888:
    case PIXELFORMAT_ABGR_8888: return 4;
    case PIXELFORMAT_L_8: return 1;
    // An unknown format has zero bytes a pixel, which makes the image size 0 and causes
    // pixels_lock to fail.
    default: return 0;
  }
}

void pixelformat_init(pixelformat_t& obj) { obj = pixelformat_t{}; }

void pixelformat_set(pixelformat_t& obj, uint32_t width, uint32_t height, PixelFormat format,
                     Orientation orientation) {
  obj.width = width;
  obj.height = height;
  obj.format = format;
  obj.orientation = orientation;
}

bool pixelformat_is_valid(const pixelformat_t& obj) {
  return obj.width != 0 && obj.height != 0 && obj.format != PIXELFORMAT_None;
}

bool pixelformat_equal(const pixelformat_t& a, const pixelformat_t& b) {
  return a.width == b.width && a.height == b.height && a.format == b.format && a.orientation == b.orientation;
}

bool pixelformat_differs(const pixelformat_t& a, const pixelformat_t& b) { return !pixelformat_equal(a, b); }

// --- pixel buffers --------------------------------------------------------------------

void pixels_init(pixels_t& obj) {
  buffer_init(obj.buffer);
  buffer_set_tag(obj.buffer, memory_tag("pix"));
  pixelformat_init(obj.format);
}

void pixels_free(pixels_t& obj) {
  buffer_free(obj.buffer);
  pixelformat_init(obj.format);
}

void pixels_clear(pixels_t& obj) {
  buffer_clear(obj.buffer);
  pixelformat_init(obj.format);
}

bool pixels_alloc(pixels_t& obj, uint32_t width, uint32_t height, PixelFormat format, Orientation orientation) {
  pixelformat_t wanted;
  pixelformat_set(wanted, width, height, format, orientation);
  // The limit itself is refused: 32768 x 32768 in RGBA is exactly 4 GiB and fails, while the same
  // size in RGB takes 3 GiB and passes.
  const uint64_t size = size_of(wanted);
  // A wrapped product would hand a decoder a buffer smaller than the image.
  if (size >= kMaxImageBytes) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_General,
               "Image of %u x %u pixels in format %u takes 4 GiB or more; refused", width, height,
               static_cast<unsigned>(format));
    return false;
  }
  if (!buffer_reserve(obj.buffer, size)) return false;
  // Stored only after the reservation succeeds, so a failed call leaves the earlier format in
  // place.
  obj.format = wanted;
  return true;
}

bool pixels_lock(pixels_t& obj, const rect* region, uint32_t* stride, uint8_t** out) {
  // Cleared first, so every failing return leaves the caller with a null pointer.
  if (out != nullptr) *out = nullptr;
  uint64_t offset = 0;
  if (region != nullptr && !region_offset(obj.format, *region, &offset)) return false;
  const uint64_t size = size_of(obj.format);
  if (size == 0 || size >= kMaxImageBytes) return false;
  uint8_t* bytes = nullptr;
  // The whole image is locked even for a region, and the region only shifts the returned pointer.
  // pixels_unlock computes the size again from the format, so the format must not change in
  // between.
  if (!buffer_lock(obj.buffer, size, &bytes)) return false;
  // The cast loses nothing: the size is not 0, so there is at least one row, and a row is no
  // larger than the checked total.
  if (stride != nullptr) *stride = static_cast<uint32_t>(stride_of(obj.format));
  if (out != nullptr) *out = bytes + offset;
  return true;
}

void pixels_unlock(pixels_t& obj) { buffer_unlock(obj.buffer, size_of(obj.format)); }

const uint8_t* pixels_data(const pixels_t& obj, const rect* region) {
  if (obj.buffer.num_bytes == 0 || obj.buffer.data == nullptr) return nullptr;
  if (region == nullptr) return obj.buffer.data;
  uint64_t offset = 0;
  if (!region_offset(obj.format, *region, &offset)) return nullptr;
  return obj.buffer.data + offset;
}

uint32_t pixels_stride(const pixels_t& obj) {
  const uint64_t stride = stride_of(obj.format);
  // A stride that doesn't fit in 32 bits is reported as 0: 2^30 RGBA pixels a row would need 2^32
  // bytes.
  return stride < kMaxImageBytes ? static_cast<uint32_t>(stride) : 0;
}

bool pixels_is_valid(const pixels_t& obj) { return obj.buffer.num_bytes != 0 && pixelformat_is_valid(obj.format); }

bool pixels_copy(pixels_t& obj, const pixels_t& source) {
  if (&obj == &source) return true;
  if (!buffer_copy(obj.buffer, source.buffer)) return false;
  // The format follows only a successful buffer copy, so a failure does not pair the new format
  // with the old bytes.
  obj.format = source.format;
  return true;
}

// --- colours ------------------------------------------------------------------------------

bool color_equal(const color_t& a, const color_t& b) {
  return float_equal(a.red, b.red) && float_equal(a.green, b.green) && float_equal(a.blue, b.blue) &&
         float_equal(a.alpha, b.alpha);
}

bool color_not_equal(const color_t& a, const color_t& b) { return !color_equal(a, b); }

uint32_t color_to_pixel(const color_t& obj, uint32_t format) {
  const uint32_t r = channel_byte(obj.red);
  const uint32_t g = channel_byte(obj.green);
  const uint32_t b = channel_byte(obj.blue);
  const uint32_t a = channel_byte(obj.alpha);
  switch (format) {
    // The first channel goes in the lowest byte. Full red with zero alpha is 0x000000FF in RGBA
    // and 0xFF000000 in ABGR.
    case PIXELFORMAT_RGB_888: return r | (g << 8) | (b << 16);
    case PIXELFORMAT_RGBA_8888: return r | (g << 8) | (b << 16) | (a << 24);
    case PIXELFORMAT_ABGR_8888: return a | (b << 8) | (g << 16) | (r << 24);
    case PIXELFORMAT_L_8: return pixel_luminance(r, g, b);
    default: return 0;
  }
}

void color_from_pixel(color_t& obj, uint32_t format, const uint8_t* pixel) {
  // A null pixel or an unknown format leaves the colour as it was.
  if (pixel == nullptr) return;
  auto channel = [pixel](int i) { return static_cast<float>(pixel[i] / 255.0); };
  switch (format) {
    // Formats without alpha give an opaque colour, and no byte past the pixel's own 3 is read.
    case PIXELFORMAT_RGB_888: color_set(obj, channel(0), channel(1), channel(2), 1.0f); break;
    case PIXELFORMAT_RGBA_8888: color_set(obj, channel(0), channel(1), channel(2), channel(3)); break;
    case PIXELFORMAT_ABGR_8888: color_set(obj, channel(3), channel(2), channel(1), channel(0)); break;
    case PIXELFORMAT_L_8: color_set(obj, channel(0), channel(0), channel(0), 1.0f); break;
    default: break;
  }
}

#pragma once
// Pixel buffers and colours.
//
// pixels_t is the program's one image buffer (decoders, blitters, barcode
// scanner, cached previews, texture upload): packed rows of 8-bit channels in
// one of four formats, held in a reference-counted byte buffer so decoded
// images travel between threads and into textures without copies. Its format
// record also carries the orientation in which the image must be shown.
//
// Rows are packed without padding: stride = bytes per pixel x width, and a full
// image is stride x height bytes, always below 4 GiB (pixels_alloc refuses
// more). Writing goes through lock and unlock:
//
//   uint32_t stride; uint8_t* p;
//   if (pixels_alloc(px, w, h, PIXELFORMAT_RGBA, ORIENTATION_None) &&
//       pixels_lock(px, nullptr, &stride, &p)) { fill(p, stride); pixels_unlock(px); }
//
// A pixels_t belongs to one thread at a time; copies share the bytes read-only
// and the first write after a copy copies them.
//
// color_t is the program's colour value: four float channels, nominally 0 to 1.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_geometry.h"
#include "ob/core/core_vocab.h"

// --- pixel formats ------------------------------------------------------------------
// PixelFormat comes from the message vocabulary (names "RGB_888", "RGBA_8888",
// "ABGR_8888", "L_8"); the short names below are the ones the image code uses.
constexpr PixelFormat PIXELFORMAT_RGB = PIXELFORMAT_RGB_888;     // R, G, B
constexpr PixelFormat PIXELFORMAT_RGBA = PIXELFORMAT_RGBA_8888;  // R, G, B, A
constexpr PixelFormat PIXELFORMAT_ABGR = PIXELFORMAT_ABGR_8888;  // A, B, G, R
constexpr PixelFormat PIXELFORMAT_Lum = PIXELFORMAT_L_8;         // luminance
constexpr PixelFormat PIXELFORMAT_None = static_cast<PixelFormat>(4);  // no pixels

// Bytes per pixel: 3, 4, 4, 1; 0 for any other value.
uint32_t pixelformat_bytes(uint32_t format);

// Width, height, format and orientation. Empty: 0, 0, None, not known (8).
// Valid: width and height not 0 and a format other than None.
struct pixelformat_t {
  uint32_t width = 0;
  uint32_t height = 0;
  PixelFormat format = PIXELFORMAT_None;
  Orientation orientation = ORIENTATION_Unknown;
};

void pixelformat_init(pixelformat_t& obj);
inline void pixelformat_free(pixelformat_t&) {}
void pixelformat_set(pixelformat_t& obj, uint32_t width, uint32_t height, PixelFormat format,
                     Orientation orientation);
inline uint32_t pixelformat_width(const pixelformat_t& obj) { return obj.width; }
inline uint32_t pixelformat_height(const pixelformat_t& obj) { return obj.height; }
inline PixelFormat pixelformat_type(const pixelformat_t& obj) { return obj.format; }
inline Orientation pixelformat_orientation(const pixelformat_t& obj) { return obj.orientation; }
bool pixelformat_is_valid(const pixelformat_t& obj);
bool pixelformat_equal(const pixelformat_t& a, const pixelformat_t& b);
bool pixelformat_differs(const pixelformat_t& a, const pixelformat_t& b);
inline void pixelformat_copy(pixelformat_t& obj, const pixelformat_t& other) { obj = other; }

// --- pixel buffers --------------------------------------------------------------------
struct pixels_t {
  buffer_t buffer;  // tag "pix"
  pixelformat_t format;
};

void pixels_init(pixels_t& obj);   // empty buffer, empty format
void pixels_free(pixels_t& obj);
void pixels_clear(pixels_t& obj);  // no bytes, empty format

// Reserves room for the image without changing the bytes held, then sets the
// format. False, with the format unchanged, when memory runs out or the image
// would take 4 GiB or more (logged: sizes come from decoded files).
bool pixels_alloc(pixels_t& obj, uint32_t width, uint32_t height, PixelFormat format, Orientation orientation);

// Makes the full image writable and gives the stride and a write pointer: to
// the first byte, or with a region to its first pixel (left and top truncated).
// False when the region does not lie inside the image (edges inclusive), the
// format holds no pixels or memory runs out.
bool pixels_lock(pixels_t& obj, const rect* region, uint32_t* stride, uint8_t** out);
// Ends a write: the bytes held are now the full image.
void pixels_unlock(pixels_t& obj);

// Read pointer to the first byte, or with a region to its first pixel; null
// when no bytes are held or the region is not inside the image.
const uint8_t* pixels_data(const pixels_t& obj, const rect* region = nullptr);
uint32_t pixels_stride(const pixels_t& obj);
inline uint64_t pixels_num_bytes(const pixels_t& obj) { return obj.buffer.num_bytes; }
inline const pixelformat_t& pixels_format(const pixels_t& obj) { return obj.format; }
// Bytes are held and the format is valid.
bool pixels_is_valid(const pixels_t& obj);
// Shares the source's bytes (copied on the next write) and copies its format.
bool pixels_copy(pixels_t& obj, const pixels_t& source);

// --- colours ------------------------------------------------------------------------------
struct color_t {
  float red = 0.0f;
  float green = 0.0f;
  float blue = 0.0f;
  float alpha = 0.0f;
};

inline void color_init(color_t& obj) { obj = color_t{}; }
inline void color_free(color_t&) {}
inline void color_set(color_t& obj, float red, float green, float blue, float alpha) {
  obj = color_t{red, green, blue, alpha};
}
inline color_t color_make(float red, float green, float blue, float alpha) {
  return color_t{red, green, blue, alpha};
}
inline float color_red(const color_t& obj) { return obj.red; }
inline float color_green(const color_t& obj) { return obj.green; }
inline float color_blue(const color_t& obj) { return obj.blue; }
inline float color_alpha(const color_t& obj) { return obj.alpha; }
inline void color_copy(color_t& obj, const color_t& other) { obj = other; }
// Per channel, with the tolerant float comparison.
bool color_equal(const color_t& a, const color_t& b);
bool color_not_equal(const color_t& a, const color_t& b);

// The program's one luminance rule for 8-bit colour, used wherever colour turns
// into grey (pixel conversion, blitters, histograms): (2R + 5G + B) / 8. The
// weights sum to 8, so white stays 255 and no luminance bin is out of reach.
inline uint32_t pixel_luminance(uint32_t r, uint32_t g, uint32_t b) { return (2 * r + 5 * g + b) >> 3; }

// One pixel's bytes in the format's memory order, first byte in the lowest 8
// bits (unused bytes 0; 0 for a format without pixels). Channels are clamped to
// 0..1, then x 255 truncated; luminance by pixel_luminance.
uint32_t color_to_pixel(const color_t& obj, uint32_t format);
// Sets the colour from one pixel (bytes / 255); formats without alpha give
// alpha 1, luminance goes to red, green and blue. Other formats leave it as is.
void color_from_pixel(color_t& obj, uint32_t format, const uint8_t* pixel);

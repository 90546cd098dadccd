#pragma once
// libjpeg-turbo through its libjpeg interface: one codec pair per user (each
// thread's image state holds three: plain JPEG, raw thumbnails, CR3 previews).
//
// libjpeg reports fatal errors by calling a handler that must not return; the
// codec's handler clears the ok flag, logs and jumps back to the operation in
// progress, which then fails. Only the code in image_jpeg.cpp sees the jump.
// A decode's failure is logged at Verbose only: the decoder chain
// (image_context.h) logs the Error when no other decoder reads the file.
#include <cstdint>

#include "ob/core/core_buffer.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"

struct jpegcodec_impl_t;

struct jpegcodec_t {
  jpegcodec_impl_t* impl = nullptr;  // library objects, error manager, output buffer
};

// Creates the compressor and decompressor; false when memory runs out.
bool jpegcodec_init(jpegcodec_t& obj);
void jpegcodec_free(jpegcodec_t& obj);

// To RGBA_8888 (alpha 255), orientation not known; the image's format becomes
// JPEG. A stream cut short decodes with what the library could read.
bool jpeg_decode(jpegcodec_t& obj, const uint8_t* bytes, uint64_t count, image_t& image, pixels_t& pixels);
// The same at the smallest of the scalings 1/8, 1/4 and 1/2 that still gives
// at least min_width x min_height (else full size): for a reduced copy, far
// less work than decoding the full size and reducing it.
bool jpeg_decode_at_least(jpegcodec_t& obj, const uint8_t* bytes, uint64_t count, uint32_t min_width,
                          uint32_t min_height, image_t& image, pixels_t& pixels);
// The header only: format JPEG, {width, height, RGBA_8888, not known}.
bool jpeg_info(jpegcodec_t& obj, const uint8_t* bytes, uint64_t count, ImageFormat* format,
               pixelformat_t* pixelformat);
// RGB, RGBA, ABGR or luminance pixels to a baseline JPEG of quality 92 with one
// APP1 Exif marker that holds only the orientation. Only format JPEG.
bool jpeg_encode(jpegcodec_t& obj, ImageFormat format, const pixels_t& pixels, buffer_t& out);
// The same, leaving the file's bytes in the codec's output buffer (valid until
// the codec's next encode or its free) instead of copying them out.
bool jpeg_encode_kept(jpegcodec_t& obj, const pixels_t& pixels, const uint8_t** bytes, uint64_t* count);
// Rows [first, first + count) of the pixels encoded as a picture of their own,
// bytes kept in the codec as above.
bool jpeg_encode_rows_kept(jpegcodec_t& obj, const pixels_t& pixels, uint32_t first, uint32_t count,
                           const uint8_t** bytes, uint64_t* size);
// The file one encode of a whole picture gives, from three files of its row
// bands (in MCU rows, n of them; s at least 2, n - s at least 2): the top
// [0, s), the rest [s - 2, n) and the last [n - 2, n), all made by
// jpeg_encode_rows_kept. False (out unchanged) when the files do not have that
// shape; the caller then encodes the whole.
bool jpeg_join_bands(const uint8_t* top, uint64_t top_count, const uint8_t* rest, uint64_t rest_count,
                     const uint8_t* last, uint64_t last_count, uint32_t height, buffer_t& out);
// A picture as the YCbCr planes of a JPEG with 4:2:0 sampling: luma width x
// height, chroma half that, rounded up. Each plane is L_8 pixels padded to
// whole blocks (luma to 16, chroma to 8 each way) as the codec reads and
// writes them. The planes belong to the caller (thread scratch or its own).
struct jpegplanes_t {
  uint32_t width = 0, height = 0;
  Orientation orientation = ORIENTATION_Unknown;
  pixels_t* plane[3] = {nullptr, nullptr, nullptr};  // Y, Cb, Cr
};
// The plane's picture size (without the padding).
uint32_t jpegplanes_width(const jpegplanes_t& obj, uint32_t index);
uint32_t jpegplanes_height(const jpegplanes_t& obj, uint32_t index);
// Sizes the planes for a width x height picture; false when memory runs out.
bool jpegplanes_alloc(jpegplanes_t& obj, uint32_t width, uint32_t height, Orientation orientation);
// Repeats each plane's last column into its right padding, as the encoder
// expects of a picture whose width is not whole blocks.
void jpegplanes_pad(jpegplanes_t& obj);
// A 4:2:0 YCbCr JPEG's planes at full size, without upsampling or colour
// conversion (orientation not known). False, without an error, for any other
// JPEG (other sampling, greyscale, CMYK): the caller decodes it to pixels.
bool jpeg_decode_planes(jpegcodec_t& obj, const uint8_t* bytes, uint64_t count, jpegplanes_t& planes);
// As jpeg_encode_rows_kept, from padded planes (first a multiple of 16):
// the same file, header and markers a 4:2:0 encode of pixels gives.
bool jpeg_encode_planes_rows_kept(jpegcodec_t& obj, const jpegplanes_t& planes, uint32_t first, uint32_t count,
                                  const uint8_t** bytes, uint64_t* size);
// The planes as RGBA pixels (alpha 255) with their orientation, as a decoder
// would give them.
bool jpeg_planes_to_rgba(const jpegplanes_t& planes, pixels_t& out);
// Length up to and including the end-of-image marker, 0 when not found.
uint64_t jpeg_expected_size(const uint8_t* bytes, uint64_t count);


#pragma once
// A JPEG picture of a given size whose RGB bytes a function chooses, as bytes
// (a camera's live-view frame) or as a photo file, for tests and benchmarks
// that need real JPEGs (the image pipeline decodes them). Needs the image
// library (ob_image).
//
//   buffer_t frame = ob_test::jpeg_bytes(640, 424, [](uint32_t, uint32_t) { return uint8_t(0x80); });
//   ...
//   buffer_free(frame);
#include <cstdint>
#include <fstream>
#include <string>

#include "ob/core/core_buffer.h"
#include "ob/core/core_pixels.h"
#include "ob/image/image_jpeg.h"

namespace ob_test {

// `byte(x, y)` gives byte x (0 .. 3 * width - 1) of row y of the picture as
// stored; `orientation` goes into the file's EXIF block. The encoded bytes,
// empty when the picture could not be made or encoded; the caller frees them.
template <class F>
buffer_t jpeg_bytes(uint32_t width, uint32_t height, F byte, Orientation orientation = ORIENTATION_None) {
  pixels_t px;
  pixels_init(px);
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  bool ok = pixels_alloc(px, width, height, PIXELFORMAT_RGB, orientation) && pixels_lock(px, nullptr, &stride, &p);
  if (ok) {
    for (uint32_t y = 0; y < height; ++y)
      for (uint32_t x = 0; x < width * 3; ++x) p[y * stride + x] = byte(x, y);
    pixels_unlock(px);
  }
  jpegcodec_t codec;
  jpegcodec_init(codec);
  buffer_t bytes;
  buffer_init(bytes);
  if (!(ok && jpeg_encode(codec, IMAGEFORMAT_JPEG, px, bytes))) buffer_clear(bytes);
  jpegcodec_free(codec);
  pixels_free(px);
  return bytes;
}

// The same picture written to `path`; false when it could not be made,
// encoded or written.
template <class F>
bool write_jpeg_photo(const std::string& path, uint32_t width, uint32_t height, F byte,
                      Orientation orientation = ORIENTATION_None) {
  buffer_t bytes = jpeg_bytes(width, height, byte, orientation);
  bool ok = buffer_num_bytes(bytes) > 0;
  if (ok) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(buffer_data(bytes)), static_cast<std::streamsize>(buffer_num_bytes(bytes)));
    ok = out.good();
  }
  buffer_free(bytes);
  return ok;
}

}  // namespace ob_test

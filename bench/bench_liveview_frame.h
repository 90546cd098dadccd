/*
 * Fills an RGB buffer from the size and seed, encodes it as JPEG and returns a copy of the bytes;
 * a failed allocation or encode gives an empty vector instead.
 */
#pragma once
// A live-view picture as a camera sends one: smooth gradients with some
// texture (seeded noise), encoded by our JPEG encoder.
#include <cstdint>
#include <vector>

#include "ob/core/core_pixels.h"
#include "ob/core/core_vocab.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"

inline std::vector<uint8_t> bench_liveview_jpeg(uint32_t width, uint32_t height, uint32_t seed) {
  pixels_t pixels;
  pixels_init(pixels);
  std::vector<uint8_t> out;
  if (pixels_alloc(pixels, width, height, PIXELFORMAT_RGB_888, ORIENTATION_None)) {
    uint32_t stride = 0;
    uint8_t* p = nullptr;
    if (pixels_lock(pixels, nullptr, &stride, &p)) {
      uint32_t noise = seed;
      for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
          // The sequence depends on the seed alone, so equal arguments give equal pixels. The
          // noise comes from the high bits because the low bits of this kind of generator repeat
          // quickly: the lowest one just alternates.
          noise = noise * 1103515245u + 12345u;
          uint8_t* px = p + y * stride + 3 * x;
          px[0] = uint8_t(x * 255 / width + (noise >> 28));
          px[1] = uint8_t(y * 255 / height);
          px[2] = uint8_t(((x ^ y) & 0x3F) + (noise >> 29));
        }
      pixels_unlock(pixels);
    }
    ImageContext context(true);
    buffer_t bytes;
    buffer_init(bytes);
    if (context.encode(IMAGEFORMAT_JPEG, pixels, bytes))
      out.assign(buffer_data(bytes), buffer_data(bytes) + buffer_num_bytes(bytes));
    buffer_free(bytes);
  }
  pixels_free(pixels);
  return out;
}

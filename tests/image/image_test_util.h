#pragma once
// Pictures made at test time: pixel buffers with a known pattern, and files
// encoded by OpenCV (an encoder independent of the one under test).
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "ob/core/core_buffer.h"
#include "ob/core/core_pixels.h"

namespace image_test {

// Pixel (x, y) of the pattern: R = x * 7 + y, G = y * 5 + 3 x, B = x ^ y, A = 255 - x.
inline uint8_t pattern(uint32_t x, uint32_t y, uint32_t channel) {
  switch (channel) {
    case 0: return static_cast<uint8_t>(x * 7 + y);
    case 1: return static_cast<uint8_t>(y * 5 + 3 * x);
    case 2: return static_cast<uint8_t>(x ^ y);
    default: return static_cast<uint8_t>(255 - x);
  }
}

// A buffer of the format filled with the pattern (luminance: channel 0).
inline bool make_pixels(pixels_t& px, uint32_t w, uint32_t h, PixelFormat format,
                        Orientation orientation = ORIENTATION_None) {
  if (!pixels_alloc(px, w, h, format, orientation)) return false;
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  if (!pixels_lock(px, nullptr, &stride, &p)) return false;
  const uint32_t bpp = pixelformat_bytes(format);
  for (uint32_t y = 0; y < h; ++y) {
    for (uint32_t x = 0; x < w; ++x) {
      for (uint32_t c = 0; c < bpp; ++c) p[y * stride + x * bpp + c] = pattern(x, y, c);
    }
  }
  pixels_unlock(px);
  return true;
}

inline bool set_buffer(buffer_t& out, const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) {
    buffer_clear(out);
    return true;
  }
  return buffer_set_data(out, bytes.data(), bytes.size());
}

// A smooth colour picture (JPEG compresses it with little loss), BGR.
inline cv::Mat smooth_bgr(int w, int h) {
  cv::Mat m(h, w, CV_8UC3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      m.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<uint8_t>(255 * y / h), static_cast<uint8_t>(128),
                                        static_cast<uint8_t>(255 * x / w));
    }
  }
  return m;
}

inline std::vector<uint8_t> encode(const std::string& ext, const cv::Mat& m, std::vector<int> params = {}) {
  std::vector<uint8_t> out;
  cv::imencode(ext, m, out, params);
  return out;
}

// A JPEG made the plain way: libjpeg fed one row per call from a matrix of
// `components` bytes per pixel in the colour space, at the quality (0: the
// library's default), with one APP1 marker body when given, and the luma
// sampled h x v times the chroma when given (0: the library's 2 x 2), coded
// arithmetically when asked.
inline std::vector<uint8_t> libjpeg_file(const cv::Mat& rows, int components, J_COLOR_SPACE space, int quality,
                                         const std::vector<uint8_t>& app1 = {}, int luma_h = 0, int luma_v = 0,
                                         bool arithmetic = false) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &bytes, &size);
  c.image_width = static_cast<JDIMENSION>(rows.cols);
  c.image_height = static_cast<JDIMENSION>(rows.rows);
  c.input_components = components;
  c.in_color_space = space;
  jpeg_set_defaults(&c);
  if (quality > 0) jpeg_set_quality(&c, quality, TRUE);
  if (luma_h > 0) c.comp_info[0].h_samp_factor = luma_h;
  if (luma_v > 0) c.comp_info[0].v_samp_factor = luma_v;
  c.arith_code = arithmetic ? TRUE : FALSE;
  jpeg_start_compress(&c, TRUE);
  if (!app1.empty()) jpeg_write_marker(&c, JPEG_APP0 + 1, app1.data(), static_cast<unsigned>(app1.size()));
  while (c.next_scanline < c.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rows.ptr<uint8_t>(static_cast<int>(c.next_scanline)));
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::vector<uint8_t> out(bytes, bytes + size);
  std::free(bytes);
  return out;
}

}  // namespace image_test

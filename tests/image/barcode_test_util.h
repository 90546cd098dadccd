#pragma once
// Barcode pictures made at test time: QR codes drawn by qrencode, pasted into a
// photo-sized picture with OpenCV, and read back independently by zbarimg.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <fstream>
#include <string>

#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"

namespace ob_test {

// The QR code of the text as grey pixels, `scale` pixels per module and a
// four-module quiet zone; empty when qrencode failed.
inline cv::Mat qr_code(const std::string& folder, const std::string& text, int scale) {
  const std::string in = folder + "/qr.txt";
  const std::string png = folder + "/qr.png";
  std::ofstream(in, std::ios::binary) << text;
  const std::string cmd = "qrencode -l M -m 4 -s " + std::to_string(scale) + " -r '" + in + "' -o '" + png + "'";
  if (std::system(cmd.c_str()) != 0) return cv::Mat();
  return cv::imread(png, cv::IMREAD_GRAYSCALE);
}

// A photo-like BGR picture: a smooth colour gradient with the QR code pasted
// with its top-left corner at (x, y).
inline cv::Mat photo_with(const cv::Mat& qr, int w, int h, int x, int y) {
  cv::Mat photo(h, w, CV_8UC3);
  for (int j = 0; j < h; ++j) {
    auto* row = photo.ptr<cv::Vec3b>(j);
    for (int i = 0; i < w; ++i)
      row[i] = cv::Vec3b(uint8_t(60 + (i * 120) / w), uint8_t(90 + (j * 100) / h), uint8_t(140 - (i * 60) / w));
  }
  if (!qr.empty()) {
    cv::Mat bgr;
    cv::cvtColor(qr, bgr, cv::COLOR_GRAY2BGR);
    bgr.copyTo(photo(cv::Rect(x, y, qr.cols, qr.rows)));
  }
  return photo;
}

inline bool write_jpeg(const std::string& path, const cv::Mat& bgr) {
  return cv::imwrite(path, bgr, {cv::IMWRITE_JPEG_QUALITY, 92});
}

// What zbarimg reads from the file (its raw text, without the final newline);
// empty when it finds nothing.
inline std::string zbar_read(const std::string& path) {
  const std::string cmd = "zbarimg --raw -q '" + path + "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return std::string();
  std::string out;
  char buf[4096];
  size_t n = 0;
  while ((n = fread(buf, 1, sizeof(buf), p)) > 0) out.append(buf, n);
  pclose(p);
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// The BGR picture as an RGB image_t (owned by the caller: image_free).
inline bool to_image(const cv::Mat& bgr, image_t& image) {
  image_init(image);
  cv::Mat rgb;
  cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  if (!pixels_alloc(image.pixels, uint32_t(rgb.cols), uint32_t(rgb.rows), PIXELFORMAT_RGB, ORIENTATION_None) ||
      !pixels_lock(image.pixels, nullptr, &stride, &p))
    return false;
  for (int j = 0; j < rgb.rows; ++j) std::memcpy(p + size_t(j) * stride, rgb.ptr(j), size_t(rgb.cols) * 3);
  pixels_unlock(image.pixels);
  image.format = IMAGEFORMAT_JPEG;
  return true;
}

}  // namespace ob_test

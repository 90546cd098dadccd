// The barcode scanner: full size first, then halved copies in two scratch
// buffers that take turns.
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "ob/core/core_buffer.h"
#include "ob/image/image_barcode.h"
#include "ob/image/image_context.h"

namespace {

// RGB and RGBA pictures to grey with OpenCV's vectorised conversion: on a
// 24-megapixel photo the generic per-pixel copy of the blitter costs about
// half a zxing-cpp read. False for other formats (the caller blits).
bool to_grey(const pixels_t& in, pixels_t& grey) {
  const pixelformat_t& f = pixels_format(in);
  int type = 0, code = 0;
  switch (f.format) {
    case PIXELFORMAT_RGB: type = CV_8UC3; code = cv::COLOR_RGB2GRAY; break;
    case PIXELFORMAT_RGBA: type = CV_8UC4; code = cv::COLOR_RGBA2GRAY; break;
    default: return false;
  }
  const uint8_t* from = pixels_data(in);
  if (from == nullptr || !pixels_alloc(grey, f.width, f.height, PIXELFORMAT_Lum, f.orientation)) return false;
  uint32_t stride = 0;
  uint8_t* to = nullptr;
  if (!pixels_lock(grey, nullptr, &stride, &to)) return false;
  const cv::Mat source(int(f.height), int(f.width), type, const_cast<uint8_t*>(from), pixels_stride(in));
  cv::Mat target(int(f.height), int(f.width), CV_8UC1, to, stride);
  cv::cvtColor(source, target, code);
  pixels_unlock(grey);
  // cvtColor writes in place when the shape matches; anything else would have
  // left the buffer unwritten.
  return target.data == to;
}

}  // namespace

BarcodeScanner::BarcodeScanner() {
  pixels_init(m_grey);
  pixels_init(m_turns[0]);
  pixels_init(m_turns[1]);
}

BarcodeScanner::~BarcodeScanner() {
  pixels_free(m_grey);
  pixels_free(m_turns[0]);
  pixels_free(m_turns[1]);
}

uint64_t BarcodeScanner::scratch_bytes() const {
  return buffer_max_bytes(m_grey.buffer) + buffer_max_bytes(m_turns[0].buffer) +
         buffer_max_bytes(m_turns[1].buffer);
}

void BarcodeScanner::release() {
  pixels_free(m_grey);
  pixels_free(m_turns[0]);
  pixels_free(m_turns[1]);
  pixels_init(m_grey);
  pixels_init(m_turns[0]);
  pixels_init(m_turns[1]);
}

bool BarcodeScanner::read(const pixels_t& pixels, const string_t& formats, string_t& text, string_t& format,
                          rect& location) {
  const pixelformat_t& f = pixels_format(pixels);
  if (m_num_tries < BARCODE_MaxTries) m_tried[m_num_tries++] = Size{f.width, f.height};
  return barcode_zxing_scan(pixels, formats, text, format, location);
}

bool BarcodeScanner::scan(const image_t& image, const string_t& formats, string_t& text, string_t& format,
                          rect& location) {
  m_num_tries = 0;
  const pixelformat_t& f = pixels_format(image.pixels);
  if (f.width == 0 || f.height == 0 || f.format == PIXELFORMAT_None) return false;
  ImageContext context(true);

  // zxing-cpp works on luminance anyway: one conversion here spares it one per
  // reduction and makes the reduced copies a third or a quarter the size.
  const pixels_t* current = &image.pixels;
  if (f.format != PIXELFORMAT_Lum &&
      (to_grey(image.pixels, m_grey) ||
       (pixels_alloc(m_grey, f.width, f.height, PIXELFORMAT_Lum, f.orientation) &&
        context.blit(image.pixels, m_grey, FILTERMODE_Linear, nullptr, nullptr))))
    current = &m_grey;

  if (read(*current, formats, text, format, location)) return true;

  uint32_t turn = 0;
  uint32_t width = f.width;
  uint32_t height = f.height;
  while ((width > BARCODE_MaxReducedSide || height > BARCODE_MaxReducedSide) && width > 1 && height > 1) {
    width /= 2;
    height /= 2;
    pixels_t& next = m_turns[turn];
    const pixelformat_t& cf = pixels_format(*current);
    if (!pixels_alloc(next, width, height, cf.format, cf.orientation)) return false;
    if (!context.blit(*current, next, FILTERMODE_Linear, nullptr, nullptr)) return false;
    if (read(next, formats, text, format, location)) return true;
    current = &next;
    turn ^= 1;
  }
  return false;
}

// Filtered scaling through cv::resize, between equal pixel formats.
#include <exception>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "ob/core/core_assert.h"
#include "ob/image/image_blit.h"

namespace {

// Resizing treats channels independently, so only their count and depth matter here: RGBA and ABGR
// share CV_8UC4, and their byte order passes through unchanged.
int matrix_type(PixelFormat format) {
  switch (format) {
    case PIXELFORMAT_RGB_888: return CV_8UC3;
    case PIXELFORMAT_RGBA_8888:
    case PIXELFORMAT_ABGR_8888: return CV_8UC4;
    case PIXELFORMAT_L_8: return CV_8UC1;
    default: OB_ASSERT(format != PIXELFORMAT_None); return CV_8UC1;
  }
}

int interpolation(FilterMode filter) {
  switch (filter) {
    case FILTERMODE_Nearest: return cv::INTER_NEAREST;
    case FILTERMODE_Linear: return cv::INTER_LINEAR;
    case FILTERMODE_Lanczos: return cv::INTER_LANCZOS4;
    case FILTERMODE_Area: return cv::INTER_AREA;
    default: OB_ASSERT(filter <= FILTERMODE_Area); return cv::INTER_LINEAR;
  }
}

}  // namespace

bool ocvblitter_blit(const pixels_t& source, pixels_t& destination, FilterMode filter, const rect& source_rect,
                     const rect& destination_rect) {
  const PixelFormat format = pixels_format(source).format;
  // cv::resize scales but never converts, so differing formats are refused, as are formats with no
  // byte size per pixel.
  if (format != pixels_format(destination).format || pixelformat_bytes(format) == 0) return false;
  const uint8_t* from = pixels_data(source, &source_rect);
  if (from == nullptr) return false;
  const int sw = static_cast<int>(rect_width(source_rect)), sh = static_cast<int>(rect_height(source_rect));
  const int dw = static_cast<int>(rect_width(destination_rect)), dh = static_cast<int>(rect_height(destination_rect));
  // Empty or negative sizes leave before the lock is taken, so this return owes no unlock.
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return false;
  uint32_t stride = 0;
  uint8_t* to = nullptr;
  if (!pixels_lock(destination, &destination_rect, &stride, &to)) return false;
  bool ok = false;
  try {
    const int type = matrix_type(format);
    // The header borrows the source pixels without copying; the cast only satisfies cv::Mat's
    // constructor, as resize just reads them. Rows step by the whole source's stride, not by sw.
    const cv::Mat in(sh, sw, type, const_cast<uint8_t*>(from), pixels_stride(source));
    cv::Mat out(dh, dw, type, to, stride);
    // Zero scale factors make OpenCV derive them from the sizes: 400 to 100 columns gives 0.25.
    cv::resize(in, out, out.size(), 0, 0, interpolation(filter));
    ok = out.data == to;  // written in place, not into a new matrix
  } catch (const std::exception&) {
    // Swallowing the exception lets control reach the unlock below.
    ok = false;
  }
  pixels_unlock(destination);
  return ok;
}

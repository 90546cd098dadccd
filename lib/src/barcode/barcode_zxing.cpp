// One zxing-cpp read over a pixel buffer, without copying the pixels.
#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <exception>
#include <string>

#include "ob/core/core_assert.h"
#include "ob/core/core_datetime.h"
#include "ob/core/core_log.h"
#include "ob/image/image_barcode.h"

namespace {

bool zxing_format(PixelFormat format, ZXing::ImageFormat& out) {
  switch (format) {
    case PIXELFORMAT_RGB: out = ZXing::ImageFormat::RGB; return true;
    case PIXELFORMAT_RGBA: out = ZXing::ImageFormat::RGBX; return true;
    case PIXELFORMAT_ABGR: out = ZXing::ImageFormat::XBGR; return true;
    case PIXELFORMAT_Lum: out = ZXing::ImageFormat::Lum; return true;
    default: return false;
  }
}

// The formats of the list; none (all formats) for an empty list and for one
// that names nothing zxing-cpp knows. zxing-cpp reports an unknown name by
// throwing, which must not leave this module.
ZXing::BarcodeFormats parse_formats(const string_t& formats) {
  if (string_is_empty(formats)) return ZXing::BarcodeFormats();
  try {
    return ZXing::BarcodeFormatsFromString(std::string(string_cstr(formats), string_length(formats)));
  } catch (const std::exception&) {
    log_printf(LOGLEVEL_Warning, LOGCATEGORY_App, "unknown barcode format list, trying all formats: %s",
               string_cstr(formats));
    return ZXing::BarcodeFormats();
  }
}

// Debian's zxing-cpp (1.4) is built with its assertions on, and its Micro QR
// sampler aborts the whole process on some damaged pictures. A photo is outside
// input, so Micro QR codes are never searched for.
ZXing::BarcodeFormats searchable(ZXing::BarcodeFormats requested) {
  ZXing::BarcodeFormats allowed;
  for (ZXing::BarcodeFormat f : ZXing::BarcodeFormats(ZXing::BarcodeFormat::Any))
    if (f != ZXing::BarcodeFormat::MicroQRCode) allowed |= f;
  return requested.empty() ? allowed : (requested & allowed);
}

}  // namespace

bool barcode_zxing_read(const pixels_t& pixels, const string_t& formats, string_t& text, string_t& format,
                        rect& location) {
  const pixelformat_t& f = pixels_format(pixels);
  ZXing::ImageFormat zformat = ZXing::ImageFormat::None;
  if (f.width == 0 || f.height == 0) return false;
  if (!OB_ASSERT(zxing_format(f.format, zformat))) return false;
  const uint8_t* data = pixels_data(pixels);
  if (data == nullptr) return false;
  const uint32_t stride = pixels_stride(pixels) != 0 ? pixels_stride(pixels) : f.width * pixelformat_bytes(f.format);
  const ZXing::ImageView view(data, int(f.width), int(f.height), zformat, int(stride));

  const ZXing::BarcodeFormats requested = parse_formats(formats);
  const ZXing::BarcodeFormats allowed = searchable(requested);
  if (allowed.empty()) return false;  // only Micro QR was asked for
  ZXing::DecodeHints hints;
  hints.setFormats(allowed);
  // The scanner makes its own halved copies of a large picture; zxing-cpp's
  // reductions (by three, on by default) would read every one of them again at
  // a third and a ninth of its size.
  hints.setTryDownscale(false);
  ZXing::Result result;
  try {
    result = ZXing::ReadBarcode(view, hints);
  } catch (const std::exception& e) {
    log_printf(LOGLEVEL_Error, LOGCATEGORY_App, "zxing barcode read failed: %s", e.what());
    return false;
  }
  if (!result.isValid()) return false;

  const std::string found = result.text();
  string_set_n(text, found.data(), found.size());
  string_set_cstr(format, ZXing::ToString(result.format()));
  const ZXing::PointI a = result.position().topLeft();
  const ZXing::PointI b = result.position().bottomRight();
  const float w = float(f.width);
  const float h = float(f.height);
  rect_set(location, float(std::min(a.x, b.x)) / w, float(std::min(a.y, b.y)) / h, float(std::max(a.x, b.x)) / w,
           float(std::max(a.y, b.y)) / h);
  log_printf(LOGLEVEL_Info, LOGCATEGORY_App,
             "zxing barcode result:\nimage:    %dx%d %s\ntext:     %s\nformat:   %u %s\nlocation: (%d, %d) - (%d, %d)",
             int(f.width), int(f.height), string_cstr(PixelFormat_to_string(f.format)), string_cstr(text),
             unsigned(result.format()), string_cstr(format), a.x, a.y, b.x, b.y);
  return true;
}

bool barcode_zxing_scan(const pixels_t& pixels, const string_t& formats, string_t& text, string_t& format,
                        rect& location) {
  stopwatch_t timer;
  timer_init(timer);
  timer_start(timer, 0, TIMEUNIT_Infinite);
  const bool found = barcode_zxing_read(pixels, formats, text, format, location);
  const double ms = double(time_from_ticks(timer_stop(timer), TIMEUNIT_Microseconds)) / 1000.0;
  if (found)
    log_printf(LOGLEVEL_Info, LOGCATEGORY_App, "scanned zxing barcode in %.2fms: %s", ms, string_cstr(text));
  else
    log_printf(LOGLEVEL_Verbose, LOGCATEGORY_App, "no zxing barcode found within %.2fms", ms);
  return found;
}

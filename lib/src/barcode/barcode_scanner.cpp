// The barcode scanner: full size first, then halved copies in two scratch
// buffers that take turns.
#include "ob/core/core_buffer.h"
#include "ob/image/image_barcode.h"
#include "ob/image/image_context.h"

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
  if (f.format != PIXELFORMAT_Lum && pixels_alloc(m_grey, f.width, f.height, PIXELFORMAT_Lum, f.orientation) &&
      context.blit(image.pixels, m_grey, FILTERMODE_Linear, nullptr, nullptr))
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

#pragma once
// Barcode scanning: finding one barcode (a QR code unless told otherwise) in a
// decoded photo or live-view frame with zxing-cpp.
//
// A camera photo is large and its barcode often small, so the scanner reads the
// picture at full size first and only then on halved copies, down to both sides
// at most BARCODE_MaxReducedSide pixels. The grey copy and the two halved copies
// that take turns live in the scanner and grow to the largest picture seen, so a
// thread that keeps its scanner scans without allocating once warmed up. A
// scanner belongs to one thread: the barcode worker, every transfer thread and
// the main thread (live view) each keep their own.
//
// The location of a barcode is given relative to the scanned picture (0..1 on
// both axes), so it is the same at every reduction.
#include <cstdint>

#include "ob/core/core_geometry.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"
#include "ob/core/core_string.h"

// Reduced copies are made while the width or the height is above this.
constexpr uint32_t BARCODE_MaxReducedSide = 511;
// Sizes remembered of one scan (full size and every reduction; 2^32 halves to 1
// in 32 steps).
constexpr uint32_t BARCODE_MaxTries = 33;

// One zxing-cpp read of the pixels. `formats` is a zxing-cpp format list
// ("QRCode", "QRCode|EAN13", ...): empty, or naming no known format, tries them
// all. On a find: text, zxing-cpp's name of the symbology and the location
// {min x / width, min y / height, max x / width, max y / height} of the
// barcode's top-left and bottom-right corners; the find is logged. False for
// nothing found and for pixels that cannot be read (empty, unknown format).
bool barcode_zxing_read(const pixels_t& pixels, const string_t& formats, string_t& text, string_t& format,
                        rect& location);
// The same, timed and logged either way.
bool barcode_zxing_scan(const pixels_t& pixels, const string_t& formats, string_t& text, string_t& format,
                        rect& location);

class BarcodeScanner {
 public:
  BarcodeScanner();
  virtual ~BarcodeScanner();
  BarcodeScanner(const BarcodeScanner&) = delete;
  BarcodeScanner& operator=(const BarcodeScanner&) = delete;

  // Reads the picture (as grey, when it is not already) at full size, then on
  // halved copies while a side is above BARCODE_MaxReducedSide; the first find
  // wins. False when nothing was found or the picture is empty.
  bool scan(const image_t& image, const string_t& formats, string_t& text, string_t& format, rect& location);

  // The sizes read by the last scan, in order (diagnostics and tests).
  struct Size {
    uint32_t width;
    uint32_t height;
  };
  uint32_t num_tries() const { return m_num_tries; }
  Size tried(uint32_t index) const { return index < m_num_tries ? m_tried[index] : Size{0, 0}; }
  // Bytes reserved by the scratch buffers (they only grow).
  uint64_t scratch_bytes() const;
  // Frees the scratch buffers; the next scan takes them anew.
  void release();

 private:
  bool read(const pixels_t& pixels, const string_t& formats, string_t& text, string_t& format, rect& location);

  pixels_t m_grey;
  pixels_t m_turns[2];
  uint32_t m_num_tries = 0;
  Size m_tried[BARCODE_MaxTries] = {};
};

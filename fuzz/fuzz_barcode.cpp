// libFuzzer target for what the barcode reader takes from outside: photo bytes
// (decoded, then scanned), raw pictures handed to zxing-cpp, and ScanBarcode
// replies coming back from the worker thread, raw or built from the input.
// The first byte picks the path.
//
// Invariant beyond "no crash": a scan's find has a format name and a location
// whose corners are ordered numbers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <opencv2/core/utils/logger.hpp>

#include "fuzz_common.h"
#include "ob/core/core_buffer.h"
#include "ob/core/core_msg.h"
#include "ob/core/core_msgbuilder.h"
#include "ob/core/core_vocab.h"
#include "ob/core/core_msg_names.h"
#include "ob/core/core_pixels.h"
#include "ob/image/image.h"
#include "ob/image/image_barcode.h"
#include "ob/image/image_barcode_scan.h"
#include "ob/image/image_context.h"

namespace {

void check_find(const String& format, const rect& location) {
  if (string_is_empty(format)) fuzz_fail("a find without a format name");
  if (!(location.left_top.x <= location.right_bottom.x) || !(location.left_top.y <= location.right_bottom.y))
    fuzz_fail("a find whose corners are out of order or not numbers");
}

void fuzz_photo(const uint8_t* data, size_t size) {
  static BarcodeScanner scanner;
  buffer_t bytes;
  buffer_init_reference(bytes, data, size);
  barcodefind_t find;
  if (barcode_scan_buffer(scanner, bytes, String(""), find)) check_find(find.format, find.location);
  buffer_free(bytes);
}

// Two bytes of width and height (at most 255 each) and a pixel format, then
// the pixels; what the input lacks stays zero.
void fuzz_pixels(const uint8_t* data, size_t size) {
  if (size < 3) return;
  const PixelFormat formats[] = {PIXELFORMAT_Lum, PIXELFORMAT_RGB, PIXELFORMAT_RGBA, PIXELFORMAT_ABGR};
  const uint32_t w = 1 + data[0], h = 1 + data[1];
  const PixelFormat format = formats[data[2] % 4];
  data += 3;
  size -= 3;
  pixels_t pixels;
  pixels_init(pixels);
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  if (pixels_alloc(pixels, w, h, format, ORIENTATION_None) && pixels_lock(pixels, nullptr, &stride, &p)) {
    const size_t row = size_t(w) * pixelformat_bytes(format);
    for (uint32_t y = 0; y < h; ++y) {
      const size_t at = size_t(y) * row;
      const size_t n = at < size ? std::min(row, size - at) : 0;
      std::memset(p + size_t(y) * stride, 0, row);
      if (n != 0) std::memcpy(p + size_t(y) * stride, data + at, n);
    }
    pixels_unlock(pixels);
    String text, name;
    rect location{};
    if (barcode_zxing_read(pixels, String(""), text, name, location)) check_find(name, location);
  }
  pixels_free(pixels);
}

void fuzz_reply(const uint8_t* data, size_t size) {
  // Messages are read from word-aligned memory of exactly their size.
  std::vector<uint32_t> words((size + 3) / 4, 0);
  if (size != 0) std::memcpy(words.data(), data, size);
  const msg_t* msg = msg_cast_deep(words.data(), size, false);
  if (msg == nullptr) return;
  barcodefind_t find;
  barcode_read_scan_reply(msg, find);
}

// A ScanBarcode reply built from the input: each field is a byte choosing the
// field (BarcodeInfo and its neighbours) and its type, then its value bytes.
// Reaches the reader with well-formed messages far more often than raw bytes;
// the first byte's top bit marks the reply failed.
void fuzz_built_reply(const uint8_t* data, size_t size, bool nack) {
  static msgbuilder_t builder;
  static bool ready = false;
  if (!ready) {
    msgbuilder_init(builder);
    ready = true;
  }
  msgbuilder_lock(builder);
  msg_t* msg = nullptr;
  bool ok = msgbuilder_begin(builder, BARCODEMSG_ScanBarcode, MSGDATATYPE_Object);
  size_t at = 0;
  while (ok && at + 5 <= size) {
    const uint16_t field = uint16_t(3100 + (data[at] & 0x0f) % 10);
    uint32_t value = 0;
    std::memcpy(&value, data + at + 1, 4);
    switch (data[at] >> 4) {
      case 0: ok = msgbuilder_add_bool(builder, field, value & 1); break;
      case 1: ok = msgbuilder_add_u32(builder, field, value); break;
      case 2: {
        float f = 0;
        std::memcpy(&f, &value, 4);
        ok = msgbuilder_add_f32(builder, field, f);
        break;
      }
      default: {
        const size_t n = std::min<size_t>(value & 0xff, size - at - 5);
        // Texts end at their first zero byte, as on the wire.
        const char* chars = reinterpret_cast<const char*>(data + at + 5);
        String text;
        string_set_n(text, chars, strnlen(chars, n));
        ok = msgbuilder_add_str(builder, field, text);
        at += n;
        break;
      }
    }
    at += 5;
  }
  ok = ok && msgbuilder_end(builder, &msg);
  if (ok) {
    msg->msg_type = MSGTYPE_Reply;
    if (nack) msg->flags |= MSGFLAG_Nack;
    barcodefind_t find;
    barcode_read_scan_reply(msg, find);
  }
  msgbuilder_unlock(builder);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_start();
  msg_register_vocabulary();
  setenv("OPENCV_IO_MAX_IMAGE_PIXELS", "262144", 1);
  cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
  image_set_max_pixels(1u << 18);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  switch (data[0] % 4) {
    case 0: fuzz_photo(data + 1, size - 1); break;
    case 1: fuzz_pixels(data + 1, size - 1); break;
    case 2: fuzz_reply(data + 1, size - 1); break;
    default: fuzz_built_reply(data + 1, size - 1, (data[0] & 0x80) != 0); break;
  }
  return 0;
}

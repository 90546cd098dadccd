// Barcode scanning and photo saving against their plain baselines.
// A 6000 x 4000 (24-megapixel) RGB photo (smooth colour with noise) with a QR
// code (drawn by zxing-cpp's own writer, 10-pixel modules) in its upper right
// quarter, and the same photo without the code, are made once in the run.
//   BM_ZxingReadFull       one ZXing::ReadBarcode on the RGB photo at full size   (baseline)
//   BM_BarcodeScan         BarcodeScanner::scan of the same photo: grey copy, read
//   BM_ZxingReadFullMiss   one ZXing::ReadBarcode on the photo without a code     (baseline)
//   BM_ZxingReadFullMissGrey  the same read over its grey copy                   (baseline)
//   BM_BarcodeScanMiss     BarcodeScanner::scan of it: full size and three halvings
//   BM_HalvingScanMissBefore  the same scan as it was made before: every read also
//                          ran zxing-cpp's own reductions (by three) on top of
//                          the scanner's halvings
// The scanner must not take memory after its first scan (checked: the run
// fails if its scratch buffers grow); aims: BM_BarcodeScan within 1.2 times
// the baseline, BM_BarcodeScanMiss within 1.5 times either miss baseline
// (zxing-cpp's own conversion of RGB makes the first the slower one).
//   BM_FindRate            QR codes and EAN-13 codes of many sizes, straight and
//                          turned, composited into the photo: the share found
//                          by the scanner and by the scan as it was before
//                          (counters; one pass)
//   BM_PlainWrite          fopen / fwrite / fclose of the photo's JPEG bytes      (baseline)
//   BM_PhotoSave           photo_save of the same bytes: name checks, links
//                          resolved, temporary file and rename, JPEG length check
// Files go to a memory-backed folder when possible, so disk noise does not hide
// the work; the same name is overwritten every time.
// On the machine of the first run (8 shared cores, 12-megapixel photo then):
// zxing-cpp alone 137 ms, the scan 54 ms (zxing-cpp's own RGB to luminance
// conversion costs more than our grey copy plus the read); plain write 0.67
// ms, photo_save 1.23 ms for the 2.3 MB file (mostly writing a fresh temporary
// file and renaming it over the old one; the JPEG length scan is about a
// tenth, the path checks far less).
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_string.h"
#include "ob/image/image.h"
#include "ob/image/image_barcode.h"
#include "ob/image/image_context.h"
#include "ob/image/image_photofile.h"

namespace {

constexpr uint32_t kWidth = 6000, kHeight = 4000;
constexpr int kQrSide = 420;

std::string g_folder;

struct Cleanup {
  ~Cleanup() {
    std::error_code ec;
    if (!g_folder.empty()) std::filesystem::remove_all(g_folder, ec);
  }
} g_cleanup;

std::string temp_folder() {
  if (g_folder.empty()) {
    char pattern[] = "/dev/shm/ob_bench_barcode_XXXXXX";
    if (mkdtemp(pattern) != nullptr) return g_folder = pattern;
    std::strcpy(pattern, "/tmp/ob_bench_barcode_XXXXXX");
    if (mkdtemp(pattern) != nullptr) g_folder = pattern;
  }
  return g_folder;
}

// The photo's RGB pixels, with or without the QR code.
void make_photo(image_t& image, bool with_code) {
  image_init(image);
  pixels_alloc(image.pixels, kWidth, kHeight, PIXELFORMAT_RGB, ORIENTATION_None);
  image.format = IMAGEFORMAT_JPEG;
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  pixels_lock(image.pixels, nullptr, &stride, &p);
  // Sensor-like noise keeps the JPEG at a camera's size (several MB).
  uint32_t noise = 2463534242u;
  for (uint32_t y = 0; y < kHeight; ++y)
    for (uint32_t x = 0; x < kWidth; ++x) {
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      uint8_t* q = p + size_t(y) * stride + 3 * x;
      q[0] = uint8_t(60 + x * 120 / kWidth + (noise & 15));
      q[1] = uint8_t(90 + y * 100 / kHeight + ((noise >> 4) & 15));
      q[2] = uint8_t(140 - x * 60 / kWidth + ((noise >> 8) & 15));
    }
  if (with_code) {
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setMargin(4);
    const ZXing::BitMatrix m = writer.encode(std::string("QNP-BENCH-0001"), kQrSide, kQrSide);
    const uint32_t x0 = 3 * kWidth / 4 - uint32_t(m.width()) / 2, y0 = kHeight / 4;
    for (int j = 0; j < m.height(); ++j)
      for (int i = 0; i < m.width(); ++i) {
        uint8_t* q = p + size_t(y0 + uint32_t(j)) * stride + 3 * (x0 + uint32_t(i));
        q[0] = q[1] = q[2] = m.get(i, j) ? 0 : 255;
      }
  }
  pixels_unlock(image.pixels);
}

void quiet_log() {
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Verbose, c, false);
}

void BM_ZxingReadFull(benchmark::State& state) {
  context_attach();
  image_t image;
  make_photo(image, true);
  const ZXing::ImageView view(pixels_data(image.pixels), int(kWidth), int(kHeight), ZXing::ImageFormat::RGB);
  const ZXing::DecodeHints hints;
  for (auto _ : state) {
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    if (!r.isValid()) {
      state.SkipWithError("zxing-cpp found nothing");
      break;
    }
    benchmark::DoNotOptimize(r);
  }
  image_free(image);
  context_detach();
}
BENCHMARK(BM_ZxingReadFull)->Unit(benchmark::kMillisecond);

// Reads the view until the time is up; a code found fails the run.
void read_empty(benchmark::State& state, const ZXing::ImageView& view) {
  const ZXing::DecodeHints hints;
  for (auto _ : state) {
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    if (r.isValid()) {
      state.SkipWithError("zxing-cpp found a code in an empty photo");
      break;
    }
    benchmark::DoNotOptimize(r);
  }
}

void BM_ZxingReadFullMiss(benchmark::State& state) {
  context_attach();
  image_t image;
  make_photo(image, false);
  read_empty(state, ZXing::ImageView(pixels_data(image.pixels), int(kWidth), int(kHeight), ZXing::ImageFormat::RGB));
  image_free(image);
  context_detach();
}
BENCHMARK(BM_ZxingReadFullMiss)->Unit(benchmark::kMillisecond);

// The same read over the photo's grey copy: the least any scan must do.
void BM_ZxingReadFullMissGrey(benchmark::State& state) {
  context_attach();
  image_t image;
  make_photo(image, false);
  pixels_t grey;
  pixels_init(grey);
  pixels_alloc(grey, kWidth, kHeight, PIXELFORMAT_Lum, ORIENTATION_None);
  ImageContext().blit(image.pixels, grey, FILTERMODE_Linear, nullptr, nullptr);
  read_empty(state, ZXing::ImageView(pixels_data(grey), int(kWidth), int(kHeight), ZXing::ImageFormat::Lum,
                                     int(pixels_stride(grey))));
  pixels_free(grey);
  image_free(image);
  context_detach();
}
BENCHMARK(BM_ZxingReadFullMissGrey)->Unit(benchmark::kMillisecond);

// The scan as it was before: grey copy, then full size and halvings while a
// side is above 511 pixels, each read with zxing-cpp's default reader options
// (which add its own reductions by three to every read). Micro QR is left out
// as the scanner does. The named baseline of the miss and of the find rate.
struct BeforeScan {
  pixels_t grey, turns[2];
  BeforeScan() {
    pixels_init(grey);
    pixels_init(turns[0]);
    pixels_init(turns[1]);
  }
  ~BeforeScan() {
    pixels_free(grey);
    pixels_free(turns[0]);
    pixels_free(turns[1]);
  }
  static bool read(const pixels_t& px, std::string& text) {
    ZXing::DecodeHints hints;
    ZXing::BarcodeFormats allowed;
    for (ZXing::BarcodeFormat f : ZXing::BarcodeFormats(ZXing::BarcodeFormat::Any))
      if (f != ZXing::BarcodeFormat::MicroQRCode) allowed |= f;
    hints.setFormats(allowed);
    const pixelformat_t& f = pixels_format(px);
    const ZXing::Result r = ZXing::ReadBarcode(
        ZXing::ImageView(pixels_data(px), int(f.width), int(f.height), ZXing::ImageFormat::Lum, int(pixels_stride(px))),
        hints);
    if (r.isValid()) text = r.text();
    return r.isValid();
  }
  bool scan(const image_t& image, std::string& text) {
    ImageContext context;
    const pixelformat_t& f = pixels_format(image.pixels);
    if (!pixels_alloc(grey, f.width, f.height, PIXELFORMAT_Lum, f.orientation) ||
        !context.blit(image.pixels, grey, FILTERMODE_Linear, nullptr, nullptr))
      return false;
    if (read(grey, text)) return true;
    const pixels_t* current = &grey;
    uint32_t w = f.width, h = f.height, turn = 0;
    while ((w > BARCODE_MaxReducedSide || h > BARCODE_MaxReducedSide) && w > 1 && h > 1) {
      w /= 2;
      h /= 2;
      if (!pixels_alloc(turns[turn], w, h, PIXELFORMAT_Lum, f.orientation) ||
          !context.blit(*current, turns[turn], FILTERMODE_Linear, nullptr, nullptr))
        return false;
      if (read(turns[turn], text)) return true;
      current = &turns[turn];
      turn ^= 1;
    }
    return false;
  }
};

void BM_HalvingScanMissBefore(benchmark::State& state) {
  context_attach();
  quiet_log();
  image_t image;
  make_photo(image, false);
  BeforeScan before;
  std::string text;
  before.scan(image, text);  // warm-up, as for the scanner
  for (auto _ : state) {
    if (before.scan(image, text)) {
      state.SkipWithError("barcode found in an empty photo");
      break;
    }
  }
  image_free(image);
  context_detach();
}
BENCHMARK(BM_HalvingScanMissBefore)->Unit(benchmark::kMillisecond);

void scan_bench(benchmark::State& state, bool with_code) {
  context_attach();
  quiet_log();
  image_t image;
  make_photo(image, with_code);
  BarcodeScanner scanner;
  String formats, text, name;
  rect location{};
  scanner.scan(image, formats, text, name, location);  // warm-up: the scratch buffers grow once
  const uint64_t grown = scanner.scratch_bytes();
  for (auto _ : state) {
    const bool found = scanner.scan(image, formats, text, name, location);
    if (found != with_code) {
      state.SkipWithError(with_code ? "barcode not found" : "barcode found in an empty photo");
      break;
    }
  }
  if (scanner.scratch_bytes() != grown) state.SkipWithError("the scanner took memory after its warm-up");
  state.counters["reads"] = double(scanner.num_tries());
  image_free(image);
  context_detach();
}

void BM_BarcodeScan(benchmark::State& state) { scan_bench(state, true); }
BENCHMARK(BM_BarcodeScan)->Unit(benchmark::kMillisecond);

void BM_BarcodeScanMiss(benchmark::State& state) { scan_bench(state, false); }
BENCHMARK(BM_BarcodeScanMiss)->Unit(benchmark::kMillisecond);

// The code's modules (true: dark) at one pixel per module, quiet zone included.
ZXing::BitMatrix code_matrix(ZXing::BarcodeFormat format, const std::string& text) {
  ZXing::MultiFormatWriter writer(format);
  writer.setMargin(format == ZXing::BarcodeFormat::QRCode ? 4 : 9);
  return writer.encode(text, 1, 1);
}

// Composites the code into the photo: `module` pixels per module (a linear
// code's bars as tall as 0.6 of its width), turned by `degrees` about its
// centre at (cx, cy), in the photo's noise, sampled four times per pixel.
void composite(image_t& image, const ZXing::BitMatrix& m, bool linear, double module, double degrees, double cx,
               double cy) {
  const double cw = m.width() * module, ch = linear ? 0.6 * cw : m.height() * module;
  const double a = degrees * 3.14159265358979 / 180.0, c = std::cos(a), s = std::sin(a);
  const double half = 0.5 * std::sqrt(cw * cw + ch * ch) + 2;
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  pixels_lock(image.pixels, nullptr, &stride, &p);
  uint32_t noise = 0x9e3779b9u;
  for (int y = int(cy - half); y <= int(cy + half); ++y) {
    for (int x = int(cx - half); x <= int(cx + half); ++x) {
      if (x < 0 || y < 0 || x >= int(kWidth) || y >= int(kHeight)) continue;
      int dark = 0, inside = 0;
      for (int sub = 0; sub < 4; ++sub) {
        const double dx = x + 0.25 + 0.5 * (sub & 1) - cx, dy = y + 0.25 + 0.5 * (sub >> 1) - cy;
        const double u = c * dx + s * dy + cw / 2, v = -s * dx + c * dy + ch / 2;
        if (u < 0 || v < 0 || u >= cw || v >= ch) continue;
        ++inside;
        const int i = int(u / module), j = linear ? 0 : int(v / module);
        dark += m.get(i, j) ? 1 : 0;
      }
      if (inside == 0) continue;
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      uint8_t* q = p + size_t(y) * stride + 3 * size_t(x);
      const int light = 4 - dark - (4 - inside);
      for (int k = 0; k < 3; ++k) {
        const int code = (dark * 25 + light * 225) / inside + int((noise >> (4 * k)) & 15) - 8;
        q[k] = uint8_t(std::clamp((code * inside + q[k] * (4 - inside)) / 4, 0, 255));
      }
    }
  }
  pixels_unlock(image.pixels);
}

void BM_FindRate(benchmark::State& state) {
  context_attach();
  quiet_log();
  struct Kind {
    ZXing::BarcodeFormat format;
    const char* text;
    std::vector<double> modules;
    std::vector<double> angles;
  };
  const Kind kinds[] = {
      {ZXing::BarcodeFormat::QRCode, "QNP-FIND-0042", {2, 3, 4, 6, 10, 18, 32, 64}, {0, 20}},
      {ZXing::BarcodeFormat::EAN13, "5901234123457", {1.5, 2, 3, 5, 8, 14, 24}, {0, 8, 90}},
  };
  image_t photo;
  make_photo(photo, false);
  BarcodeScanner scanner;
  BeforeScan before;
  int found[2][2] = {}, total[2] = {};
  for (auto _ : state) {
    uint32_t place = 12345;
    for (int k = 0; k < 2; ++k) {
      const ZXing::BitMatrix m = code_matrix(kinds[k].format, kinds[k].text);
      for (double module : kinds[k].modules) {
        for (double angle : kinds[k].angles) {
          place = place * 1103515245u + 12345u;
          const double side = m.width() * module;
          const double cx = std::min(std::max(side, 400.0) + (place >> 8) % kWidth, kWidth - std::max(side, 400.0));
          const double cy = std::min(std::max(side, 400.0) + (place >> 16) % kHeight, kHeight - std::max(side, 400.0));
          image_t image;
          image_init(image);
          image_set(image, IMAGEFORMAT_JPEG, photo.pixels);
          composite(image, m, k == 1, module, angle, cx, cy);
          String formats, text, name;
          rect location{};
          ++total[k];
          if (scanner.scan(image, formats, text, name, location) && std::string(string_cstr(text)) == kinds[k].text)
            ++found[k][0];
          std::string before_text;
          if (before.scan(image, before_text) && before_text == kinds[k].text) ++found[k][1];
          image_free(image);
        }
      }
    }
  }
  state.counters["qr_found"] = found[0][0];
  state.counters["qr_found_before"] = found[0][1];
  state.counters["qr_total"] = total[0];
  state.counters["ean13_found"] = found[1][0];
  state.counters["ean13_found_before"] = found[1][1];
  state.counters["ean13_total"] = total[1];
  image_free(photo);
  context_detach();
}
BENCHMARK(BM_FindRate)->Unit(benchmark::kMillisecond)->Iterations(1);

// The JPEG bytes of the photo with the code (about 1.5 MB).
void photo_bytes(buffer_t& out) {
  image_t image;
  make_photo(image, true);
  ImageContext context;
  context.encode(IMAGEFORMAT_JPEG, image.pixels, out);
  image_free(image);
}

void BM_PlainWrite(benchmark::State& state) {
  context_attach();
  buffer_t bytes;
  buffer_init(bytes);
  photo_bytes(bytes);
  const std::string path = temp_folder() + "/plain.JPG";
  for (auto _ : state) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || std::fwrite(buffer_data(bytes), 1, buffer_num_bytes(bytes), f) != buffer_num_bytes(bytes)) {
      state.SkipWithError("write failed");
      if (f != nullptr) std::fclose(f);
      break;
    }
    std::fclose(f);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer_num_bytes(bytes)));
  buffer_free(bytes);
  context_detach();
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);

void BM_PhotoSave(benchmark::State& state) {
  context_attach();
  quiet_log();
  buffer_t bytes;
  buffer_init(bytes);
  photo_bytes(bytes);
  String download((temp_folder() + "/download").c_str()), fallback((temp_folder() + "/fallback").c_str());
  String name("session/QNP_0001"), ext(".JPG"), relative, full;
  for (auto _ : state) {
    if (!photo_save(download, fallback, name, ext, false, relative, full, bytes)) {
      state.SkipWithError("photo_save failed");
      break;
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer_num_bytes(bytes)));
  buffer_free(bytes);
  context_detach();
}
BENCHMARK(BM_PhotoSave)->Unit(benchmark::kMillisecond);

}  // namespace

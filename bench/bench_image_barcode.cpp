// Barcode scanning and photo saving against their plain baselines.
// A 4000 x 3000 RGB photo (smooth colour with noise) with a QR code (drawn by zxing-cpp's
// own writer, 10-pixel modules) in its upper right quarter, and the same photo
// without the code, are made once in the run.
//   BM_ZxingReadFull       one ZXing::ReadBarcode on the RGB photo at full size   (baseline)
//   BM_BarcodeScan         BarcodeScanner::scan of the same photo: grey copy, read
//   BM_BarcodeScanMiss     the photo without a code: full size and three halvings
// The scanner must not take memory after its first scan (checked: the run
// fails if its scratch buffers grow); aim: BM_BarcodeScan within 1.2 times the
// baseline (the grey copy costs a little, zxing-cpp's own conversion is saved).
//   BM_PlainWrite          fopen / fwrite / fclose of the photo's JPEG bytes      (baseline)
//   BM_PhotoSave           photo_save of the same bytes: name checks, links
//                          resolved, temporary file and rename, JPEG length check
// Files go to a memory-backed folder when possible, so disk noise does not hide
// the work; the same name is overwritten every time.
// On the machine of the first run (8 shared cores): zxing-cpp alone 137 ms, the
// scan 54 ms (zxing-cpp's own RGB to luminance conversion costs more than our
// grey copy plus the read), a miss 141 ms for four reads; plain write 0.67 ms,
// photo_save 1.23 ms for the 2.3 MB file (mostly writing a fresh temporary file
// and renaming it over the old one; the JPEG length scan is about a tenth, the
// path checks far less).
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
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

constexpr uint32_t kWidth = 4000, kHeight = 3000;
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

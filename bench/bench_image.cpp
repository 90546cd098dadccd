// The preview cache's cost per photo against the cost of decoding the photo.
// A 6000 x 4000 (24-megapixel) JPEG is made once in the run (smooth content,
// quality 92) and kept in memory; the cache folder is memory-backed when
// possible, so disk noise does not hide the work.
//   BM_TurboDecode          one full-size decode to RGBA with TurboJPEG   (baseline)
//   BM_DecodeChain          the same bytes through image_decode (libjpeg API, RGBA)
//   BM_LevelsAndHistogram   levels 0..6 and the histogram file of the decoded photo
// Aim: the decoder chain within 1.2 times the baseline. Levels and histogram
// are dominated by the Lanczos reduction to level 0 (OpenCV) and its JPEG file;
// they are measured in units of the baseline decode (about 12 on the machine of
// the first run: 34 ms against 400-500 ms of CPU time), so a change of the
// level rules or filters shows up as a change of that ratio.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <turbojpeg.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ob/core/core_context.h"
#include "ob/core/core_path.h"
#include "ob/core/core_string.h"
#include "ob/image/image.h"
#include "ob/image/image_cache.h"
#include "ob/image/image_context.h"

namespace {

constexpr uint32_t kWidth = 6000, kHeight = 4000;

std::string folder;

struct Cleanup {
  ~Cleanup() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
} g_cleanup;

std::string temp_folder() {
  if (folder.empty()) {
    char pattern[] = "/dev/shm/ob_bench_image_XXXXXX";
    if (mkdtemp(pattern) != nullptr) return folder = pattern;
    std::strcpy(pattern, "/tmp/ob_bench_image_XXXXXX");
    if (mkdtemp(pattern) != nullptr) folder = pattern;
  }
  return folder;
}

// The photo's bytes, encoded once by our JPEG encoder from a smooth picture.
const std::vector<uint8_t>& photo() {
  static std::vector<uint8_t> bytes;
  if (!bytes.empty()) return bytes;
  pixels_t px;
  pixels_init(px);
  pixels_alloc(px, kWidth, kHeight, PIXELFORMAT_RGB, ORIENTATION_None);
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  pixels_lock(px, nullptr, &stride, &p);
  for (uint32_t y = 0; y < kHeight; ++y) {
    for (uint32_t x = 0; x < kWidth; ++x) {
      uint8_t* q = p + size_t(y) * stride + 3 * x;
      q[0] = static_cast<uint8_t>(x * 255 / kWidth);
      q[1] = static_cast<uint8_t>(y * 255 / kHeight);
      q[2] = static_cast<uint8_t>((x + y) / 40);
    }
  }
  pixels_unlock(px);
  buffer_t out;
  buffer_init(out);
  ImageContext context;
  if (context.encode(IMAGEFORMAT_JPEG, px, out)) bytes.assign(buffer_data(out), buffer_data(out) + buffer_num_bytes(out));
  buffer_free(out);
  pixels_free(px);
  return bytes;
}

void BM_TurboDecode(benchmark::State& state) {
  const std::vector<uint8_t>& bytes = photo();
  tjhandle handle = tjInitDecompress();
  std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4);
  for (auto _ : state) {
    if (tjDecompress2(handle, bytes.data(), bytes.size(), rgba.data(), kWidth, 0, kHeight, TJPF_RGBA, 0) != 0) {
      state.SkipWithError("TurboJPEG decode failed");
      break;
    }
    benchmark::DoNotOptimize(rgba.data());
  }
  tjDestroy(handle);
}
BENCHMARK(BM_TurboDecode)->Unit(benchmark::kMillisecond);

void BM_DecodeChain(benchmark::State& state) {
  context_attach();
  const std::vector<uint8_t>& bytes = photo();
  buffer_t buffer;
  buffer_init(buffer);
  buffer_set_reference(buffer, bytes.data(), bytes.size());
  image_t image;
  image_init(image);
  for (auto _ : state) {
    if (!image_decode(image, buffer)) {
      state.SkipWithError("decode failed");
      break;
    }
    benchmark::DoNotOptimize(pixels_data(image.pixels));
  }
  image_free(image);
  buffer_free(buffer);
  context_detach();
}
BENCHMARK(BM_DecodeChain)->Unit(benchmark::kMillisecond);

void BM_LevelsAndHistogram(benchmark::State& state) {
  context_attach();
  const std::vector<uint8_t>& bytes = photo();
  buffer_t buffer;
  buffer_init(buffer);
  buffer_set_reference(buffer, bytes.data(), bytes.size());
  image_t image;
  image_init(image);
  if (!image_decode(image, buffer)) state.SkipWithError("decode failed");
  folder_t cache;
  folder_init(cache);
  {
    String root((temp_folder() + "/cache").c_str());
    folder_set(cache, root);
  }
  uint32_t run = 0;
  for (auto _ : state) {
    {
      String name(("photo-" + std::to_string(run++)).c_str());
      cachedimage_t job;
      cachedimage_init(job);
      cachedimage_create(job, cache, image, name, OBIMAGE_DEFAULT_MAX_TEXTURE_SIZE);
      cachedimage_free(job);
    }
    state.PauseTiming();
    std::error_code ec;
    std::filesystem::remove_all(temp_folder() + "/cache", ec);
    state.ResumeTiming();
  }
  folder_free(cache);
  image_free(image);
  buffer_free(buffer);
  context_detach();
}
BENCHMARK(BM_LevelsAndHistogram)->Unit(benchmark::kMillisecond);

}  // namespace

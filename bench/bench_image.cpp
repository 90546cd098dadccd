// The per-photo path against the cost of decoding the photo once.
// A 6000 x 4000 (24-megapixel) JPEG is made once in the run (noise on a
// gradient, quality 92) and kept in memory; files go to a memory-backed folder when
// possible, so disk noise does not hide the work. Times are of the whole
// process (OpenCV may spread a resize over its own threads), so they are what
// one photo costs the machine.
//   BM_TurboDecode          one full-size decode to RGBA with TurboJPEG   (baseline)
//   BM_DecodeChain          the same bytes through image_decode (libjpeg API, RGBA)
//   BM_LevelsAndHistogram   levels 0..6 and the histogram file of the decoded photo
//   BM_PhotoPath            what a transfer thread does with a downloaded photo
//                           (received into the thread's kept buffer, under the
//                           program's heap settings) when it does not scan for
//                           barcodes: header and
//                           summary probed, metadata written (XMP), file
//                           saved, hashed, the saved bytes decoded once (at
//                           full size, half of 6000 being below level 0's
//                           4096: as YCbCr planes, level 0 made from them),
//                           levels and histogram made; "faults" counts the
//                           page faults per photo (slow on virtual machines)
// Aim: the decoder chain within 1.2 times the baseline and the whole photo
// path within 2 times, by CPU time (the helper thread's included). Levels are
// made from the decoded photo and then from each other; level 0 dominates (a
// bilinear reduction of the full-size photo and a 4096 x 2730 JPEG file,
// encoded in two parts at once: a helper thread takes most rows while the
// smaller levels are made). On a noisy photo the decode and that encode are
// mostly entropy coding. The metadata is written through the XMP toolkit with
// only the photo's metadata segments, so the 11 MB file is copied once, not
// written to a temporary file, rewritten and read back.
// Like a transfer thread, the levels and photo benchmarks keep the thread's
// image scratch open: the decode target, the level buffers and the copy the
// metadata is written into are reused from photo to photo, so the 150 MB of pixel memory a photo needs is taken (and
// faulted in) by the first photo only, which is not timed. Without it every
// photo maps that memory freshly, and where page faults are slow (virtual
// machines) they outweigh the work.
//   BM_PhotoPathScanned/0,1  the photo path of a thread that scans for
//                           barcodes, keeping its scratch from photo to
//                           photo (0, as a transfer thread does between the
//                           photos of a burst) or emptying it and trimming
//                           the heap after each photo past 32 MB of scratch
//                           (1, as it does once its camera's queue is empty,
//                           here after every photo): what the trimming costs
//   BM_Memcpy / BM_Hash     the photo hash (FarmHash Hash32) against a plain copy
//                           of the same 64 MB (memory bandwidth), bytes per second
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <turbojpeg.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_temp_folder.h"
#include "ob/core/core_context.h"
#include "ob/core/core_path.h"
#include "ob/core/core_string.h"
#include "ob/image/image.h"
#include "ob/image/image_barcode.h"
#include "ob/image/image_cache.h"
#include "ob/image/image_context.h"
#include "ob/image/image_exif.h"
#include "ob/image/image_photofile.h"
#include "ob/core/core_log.h"
#include "ob/core/core_stringarray.h"

namespace {

constexpr uint32_t kWidth = 6000, kHeight = 4000;
// A transfer thread handles photo after photo. Over the default half second
// the photo path runs two or three photos, and those still meet the C
// library's heap growing (fresh pages, each a slow fault on a virtual
// machine), so the ratio swung by half a decode from run to run; a dozen
// photos or more show the steady cost. The baseline runs as long.
constexpr double kPhotoSeconds = 3.0;

std::string temp_folder() { return bench_temp_folder("image"); }

// The heap settings of the program (app/main.cpp), set before any benchmark
// runs. They turn off glibc's moving mmap threshold, so every block above
// 128 kB a photo takes afresh is mapped and faulted in again, as in the
// program; with glibc's defaults such blocks came from a warm heap after the
// first photos and the benchmark hid that cost.
[[maybe_unused]] const bool kProgramHeap = [] {
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_TOP_PAD, 16 * 1024 * 1024);
  return true;
}();

// The photo's bytes, encoded once by our JPEG encoder.
const std::vector<uint8_t>& photo() {
  static std::vector<uint8_t> bytes;
  if (!bytes.empty()) return bytes;
  pixels_t px;
  pixels_init(px);
  pixels_alloc(px, kWidth, kHeight, PIXELFORMAT_RGB, ORIENTATION_None);
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  pixels_lock(px, nullptr, &stride, &p);
  // Sensor-like noise on a colour gradient: every 8 x 8 block carries detail,
  // as in a camera's photo, so the file is a camera's size (about 11 MB) and
  // decoding and encoding do a camera photo's work.
  uint32_t noise = 2463534242u;
  for (uint32_t y = 0; y < kHeight; ++y) {
    for (uint32_t x = 0; x < kWidth; ++x) {
      noise ^= noise << 13;
      noise ^= noise >> 17;
      noise ^= noise << 5;
      uint8_t* q = p + size_t(y) * stride + 3 * x;
      q[0] = static_cast<uint8_t>(40 + x * 160 / kWidth + (noise & 31));
      q[1] = static_cast<uint8_t>(50 + y * 150 / kHeight + ((noise >> 5) & 31));
      q[2] = static_cast<uint8_t>(30 + (x + y) / 60 + ((noise >> 10) & 31));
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
BENCHMARK(BM_TurboDecode)->Unit(benchmark::kMillisecond)->MinTime(kPhotoSeconds)->MeasureProcessCPUTime()->UseRealTime();

void BM_DecodeChain(benchmark::State& state) {
  context_attach();
  const std::vector<uint8_t>& bytes = photo();
  buffer_t buffer;
  buffer_init(buffer);
  buffer_set_reference(buffer, bytes.data(), bytes.size());
  image_t image;
  image_init(image);
  // The buffer is reused from decode to decode; its first use is not timed.
  if (!image_decode(image, buffer)) state.SkipWithError("decode failed");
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
BENCHMARK(BM_DecodeChain)->Unit(benchmark::kMillisecond)->MinTime(kPhotoSeconds)->MeasureProcessCPUTime()->UseRealTime();

void BM_LevelsAndHistogram(benchmark::State& state) {
  context_attach();
  // Made in the thread's scratch buffers, as on a transfer thread; the first
  // set, which takes them, is not timed.
  ImageContext(true).openScratch();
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
  auto levels = [&](const std::string& name) {
    cachedimage_t job;
    cachedimage_init(job);
    cachedimage_create(job, cache, image, String(name.c_str()), OBIMAGE_DEFAULT_MAX_TEXTURE_SIZE);
    cachedimage_free(job);
  };
  std::error_code ec;
  levels("warm-up");
  std::filesystem::remove_all(temp_folder() + "/cache", ec);
  uint32_t run = 0;
  for (auto _ : state) {
    levels("photo-" + std::to_string(run++));
    state.PauseTiming();
    std::filesystem::remove_all(temp_folder() + "/cache", ec);
    state.ResumeTiming();
  }
  folder_free(cache);
  image_free(image);
  buffer_free(buffer);
  ImageContext(true).closeScratch();
  context_detach();
}
BENCHMARK(BM_LevelsAndHistogram)->Unit(benchmark::kMillisecond)->MinTime(kPhotoSeconds)->MeasureProcessCPUTime()->UseRealTime();

// What a transfer thread does with one downloaded photo.
struct PhotoPath {
  const std::vector<uint8_t>& bytes = photo();
  String downloads{(temp_folder() + "/photos").c_str()};
  String fallback{""};
  String extension{".JPG"};
  stringarray_t metadata;
  folder_t cache;
  // The transfer thread's receive buffer, kept from photo to photo.
  buffer_t received;

  PhotoPath() {
    buffer_init(received);
    stringarray_init(metadata);
    for (const char* value : {"session 12, camera 3", "studio portrait", "(c) Quillon", "Q. Photographer"}) {
      stringarray_append(metadata, String(value));
    }
    folder_init(cache);
    folder_set(cache, String((temp_folder() + "/cache").c_str()));
  }
  ~PhotoPath() {
    folder_free(cache);
    stringarray_free(metadata);
    buffer_free(received);
  }

  bool run(const std::string& name) {
    // The bytes as the camera sent them, received into the thread's buffer;
    // what is saved reads them there, or is the copy the metadata goes into.
    buffer_set_data(received, bytes.data(), bytes.size());
    buffer_t download;
    buffer_init_reference(download, buffer_data(received), buffer_num_bytes(received));
    ImageContext context;
    ImageFormat format = IMAGEFORMAT_Unknown;
    pixelformat_t info;
    exif_t summary;
    exif_init(summary);
    bool ok = context.info(download, &format, &info, &summary);
    exif_free(summary);
    ok = ok && exif_apply_metadata(download, metadata);
    String relative, full, hash;
    ok = ok && photo_save(downloads, fallback, String(name.c_str()), extension, true, relative, full, download);
    ok = ok && photo_hash_buffer(hash, full, download);
    // The saved bytes handed to the caching step (decoded into the thread's
    // scratch image), as the transfer thread does.
    if (ok) {
      cachedimage_t job;
      cachedimage_init(job);
      ok = cachedimage_create_from_bytes(job, cache, download, String(name.c_str()), OBIMAGE_DEFAULT_MAX_TEXTURE_SIZE) &&
           imageresource_is_valid(job.levels[0]);
      cachedimage_free(job);
    }
    buffer_free(download);
    return ok;
  }

  static void clean() {
    std::error_code ec;
    std::filesystem::remove_all(temp_folder() + "/cache", ec);
    std::filesystem::remove_all(temp_folder() + "/photos", ec);
  }
};

long minor_faults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// One photo through `path` per iteration, each named anew, its files cleaned
// away outside the time; `after_photo` runs, timed, after each photo as the
// transfer thread runs it. A transfer thread keeps its scratch buffers from
// photo to photo; the first photo, which takes them, is not timed.
template <class Path, class AfterPhoto>
void time_photos(benchmark::State& state, Path& path, AfterPhoto after_photo) {
  if (!path.run("warm-up")) state.SkipWithError("photo path failed");
  after_photo();
  PhotoPath::clean();
  uint32_t run = 0;
  const long faults = minor_faults();
  for (auto _ : state) {
    if (!path.run("photo-" + std::to_string(run++))) {
      state.SkipWithError("photo path failed");
      break;
    }
    after_photo();
    state.PauseTiming();
    PhotoPath::clean();
    state.ResumeTiming();
  }
  // Page faults are slow on virtual machines: a path that maps fresh memory
  // for every photo pays for it there.
  state.counters["faults"] = benchmark::Counter(double(minor_faults() - faults), benchmark::Counter::kAvgIterations);
}

void photo_path(benchmark::State& state) {
  ImageContext(true).openScratch();
  PhotoPath path;
  time_photos(state, path, [] {});
  ImageContext(true).closeScratch();
}

void BM_PhotoPath(benchmark::State& state) {
  context_attach();
  // One Info line per saved and hashed photo would measure the console.
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, false);
  photo_path(state);
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, true);
  context_detach();
}
BENCHMARK(BM_PhotoPath)->Unit(benchmark::kMillisecond)->MinTime(kPhotoSeconds)->MeasureProcessCPUTime()->UseRealTime();

// What a transfer thread does with a photo when it scans for barcodes: the
// bytes decoded at full size into the thread's scratch image and scanned,
// the metadata written, the file saved and hashed, levels and histogram made
// from the decoded picture, as mtpobject_save_buffer does.
struct ScannedPath {
  PhotoPath path;
  BarcodeScanner scanner;
  String formats;

  bool run(const std::string& name) {
    buffer_set_data(path.received, path.bytes.data(), path.bytes.size());
    buffer_t download;
    buffer_init_reference(download, buffer_data(path.received), buffer_num_bytes(path.received));
    ImageContext context;
    image_t* decoded = context.scratchImage();
    image_clear(*decoded);
    bool ok = context.decode(download, *decoded, decoded->pixels) && image_is_valid(*decoded);
    String text, format;
    rect location;
    if (ok) scanner.scan(*decoded, formats, text, format, location);
    ok = ok && exif_apply_metadata(download, path.metadata);
    String relative, full, hash;
    ok = ok && photo_save(path.downloads, path.fallback, String(name.c_str()), path.extension, true, relative, full,
                          download);
    if (ok) {
      cachedimage_t job;
      cachedimage_init(job);
      cachedimage_create(job, path.cache, *decoded, String(name.c_str()), OBIMAGE_DEFAULT_MAX_TEXTURE_SIZE);
      ok = imageresource_is_valid(job.levels[0]);
      cachedimage_free(job);
    }
    ok = ok && photo_hash_buffer(hash, full, download);
    image_clear(*decoded);
    buffer_free(download);
    return ok;
  }

  // What a transfer thread does once its camera's queue of photos is empty
  // (MtpContext::afterPhoto):
  // past IMAGE_KEEP_SCRATCH_BYTES the scanner's and the decoder's scratch are
  // freed and the heap trimmed, so a large photo's memory does not stay.
  void after_photo() {
    ImageContext context;
    if (context.scratchBytes() + scanner.scratch_bytes() <= IMAGE_KEEP_SCRATCH_BYTES) return;
    scanner.release();
    context.emptyScratch();
    image_give_back_memory();
  }
};

// BM_PhotoPathScanned/0   the scanned photo path keeping the scratch buffers
//                         from photo to photo (a burst)
// BM_PhotoPathScanned/1   the same, emptying them and trimming the heap after
//                         each photo (photos taken one at a time)
void BM_PhotoPathScanned(benchmark::State& state) {
  const bool trim = state.range(0) != 0;
  context_attach();
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, false);
  ImageContext(true).openScratch();
  {
    ScannedPath path;
    time_photos(state, path, [&] {
      if (trim) path.after_photo();
    });
  }
  ImageContext(true).closeScratch();
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, true);
  context_detach();
}
BENCHMARK(BM_PhotoPathScanned)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kPhotoSeconds)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// 64 MB: far beyond the caches, as large as the largest raw files.
constexpr size_t kHashBytes = size_t(64) << 20;

std::vector<uint8_t>& hash_input() {
  static std::vector<uint8_t> bytes;
  if (bytes.empty()) {
    bytes.resize(kHashBytes);
    uint32_t x = 2463534242u;
    for (size_t i = 0; i < bytes.size(); ++i) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      bytes[i] = static_cast<uint8_t>(x);
    }
  }
  return bytes;
}

void BM_Memcpy(benchmark::State& state) {
  const std::vector<uint8_t>& in = hash_input();
  std::vector<uint8_t> out(in.size());
  for (auto _ : state) {
    std::memcpy(out.data(), in.data(), in.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

void BM_Hash(benchmark::State& state) {
  context_attach();
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, false);
  const std::vector<uint8_t>& in = hash_input();
  buffer_t bytes;
  buffer_init_reference(bytes, in.data(), in.size());
  {
    String path("photo.CR3"), hash;
    for (auto _ : state) {
      photo_hash_buffer(hash, path, bytes);
      benchmark::DoNotOptimize(string_cstr(hash));
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
  buffer_free(bytes);
  for (uint8_t c = 0; c < LOGCATEGORY_Count; ++c) log_set_enabled(LOGLEVEL_Info, c, true);
  context_detach();
}
BENCHMARK(BM_Hash)->Unit(benchmark::kMillisecond);

}  // namespace

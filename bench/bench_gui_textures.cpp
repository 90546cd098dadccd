// Photos through the texture cache to the image thread and back.
//
//   BM_TextureCacheLoad  200 database photos (1200 x 800 JPEG files made here)
//                        asked for at a thumbnail's width (160 pixels: level 2,
//                        and level 0 with it, as every first ask does) by
//                        frames drawn back to back over the recording back end,
//                        the GUI thread's channel pumped between frames, until
//                        every photo has its level; the real image thread
//                        decodes. Arguments: "obquillon.texture_loadlimit", and
//                        warm (1: the level files are in the preview cache) or
//                        cold (0: the cache is emptied before each run).
//   BM_PipelineLevels    baseline: cachedimage_load and cachedimage_level 0
//                        and 2 for the same photos on one thread, pins given
//                        back at once; warm or cold the same way.
// Counters: frames per run, photos per second. Aim: warm at the default limit
// (4) within 1.5 x the pipeline alone.
//
// Figures (RelWithDebInfo, load average 19 to 23 from other builds, one run):
//   limit        2         4         8        16     pipeline
//   cold    12,602    10,787    11,099     9,310     7,364 ms
//   warm     1,291     1,008     1,499     1,193     1,482 ms
// Warm at the default limit: 0.68 x the pipeline (a second run: 1,346 against
// 1,564 ms, 0.86 x); cold 1.46 x, the frames drawn back to back (over 100,000
// a run) taking the cores the decoding wants on a loaded machine. The limit is
// not the bottleneck: the image thread serves one request at a time, so a
// larger limit only queues more there; the spread between limits is the noise
// of the load.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_temp_folder.h"
#include "ob/core/core_config.h"
#include "ob/core/core_context.h"
#include "ob/core/core_folder.h"
#include "ob/core/core_log.h"
#include "ob/core/core_msgnode.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/gui/gpu_geometry.h"
#include "ob/gui/gpu_gpu.h"
#include "ob/gui/gpu_photo.h"
#include "ob/image/image_cache.h"
#include "ob_test/draw_recorder.h"
#include "ob_test/image_thread.h"
#include "ob_test/jpeg_photo.h"

namespace {

constexpr int kPhotos = 200;
constexpr uint32_t kMaxTexture = 1024;  // what gpu_attach takes without an OpenGL context
constexpr float kThumbnail = 160.0f;

void release_pin(uint64_t pin) {
  resource_t resource;
  resource_init(resource);
  resource_unpin(resource, pin);
  resource_free(resource);
}

// The database, the photo files and the image thread, made once.
struct Setup {
  std::string home;
  std::vector<std::string> files;
  std::unique_ptr<ob_test::ImageThread> imageThread;

  Setup() {
    home = bench_temp_folder("textures");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    context_attach();
    log_set_enabled(LOGLEVEL_Info, LOGCATEGORY_App, false);
    log_set_enabled(LOGLEVEL_Info, LOGCATEGORY_Image, false);
    log_set_enabled(LOGLEVEL_Info, LOGCATEGORY_Graphics, false);
    ob::SchemaContext schema(false);
    schema.open(String((home + "/photos.sqlite").c_str()));
    const char* text = nullptr;
    size_t length = 0;
    db_builtin_script("db_schema.sql", &text, &length);
    schema.connection().execute(std::string(text, length).c_str());
    std::string sql = "INSERT INTO photos(id, uuid, filename, width, height, is_image, is_saved) VALUES ";
    for (int i = 0; i < kPhotos; i++) {
      const std::string file = home + "/IMG_" + std::to_string(i) + ".JPG";
      ob_test::write_jpeg_photo(file, 1200, 800, [i](uint32_t x, uint32_t y) { return uint8_t(x / 7 + y / 3 + i); });
      files.push_back(file);
      sql += (i ? ", (" : "(") + std::to_string(i + 1) + ", 'bench-" + std::to_string(i) + "', '" + file +
             "', 1200, 800, 1, 1)";
    }
    schema.connection().execute(sql.c_str());
    imageThread = std::make_unique<ob_test::ImageThread>();
  }
  std::string cacheFolder() const {
    folder_t cache;
    folder_init(cache);
    folder_set_sub_folder(cache, context_app_folder(), String("cache"));
    std::string path = folder_cstr(cache);
    folder_free(cache);
    return path;
  }
  void emptyCache() const {
    std::error_code ec;
    std::filesystem::remove_all(cacheFolder(), ec);
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

// Every photo through the texture cache at a thumbnail's width; the number
// of frames it took.
int64_t loadThroughCache(uint32_t limit) {
  Setup& s = setup();
  ob_test::RecordingContext rc;
  static ob::gpu_t gpu;
  ob::gpu_init(gpu);
  ob::gputracker_hooks_t hooks;
  hooks.userctx = &s;
  hooks.image_thread = [](void* self) { return static_cast<Setup*>(self)->imageThread->id(); };
  hooks.photo_loaded = [](void*, ob::gpuphoto_t*) {};
  ob::gputracker_set_hooks(gpu.tracker, hooks);
  Config config;
  config.init(String("obquillon.texture_loadlimit"), String("4"));
  config.set(String(std::to_string(limit).c_str()));
  config.reset();
  ob::gpu_attach(gpu, rc.ctx);
  int64_t frames = 0;
  for (;;) {
    int waiting = 0;
    ob::gpu_begin_frame(gpu);
    for (int64_t id = 1; id <= kPhotos; id++) {
      ob::gpuphoto_t* photo = ob::gputracker_get_photo(gpu.tracker, ob::PhotoId(id));
      ob::gpuphoto_texture_for_rect(gpu.tracker, *photo, ob::Rect2(kThumbnail, kThumbnail * 2 / 3), ORIENTATION_None,
                                    kMaxTexture);
      if (((photo->loaded | photo->unavailable) & (1u << 2)) == 0) waiting++;
    }
    ob::gpu_update(gpu);
    ob::gpu_end_frame(gpu);
    frames++;
    if (waiting == 0) break;
    msg_dispatch(0, TIMEUNIT_Zero);
  }
  ob::gpu_release(gpu);
  ob::gpu_destroy(gpu);
  return frames;
}

void loadPipeline() {
  Setup& s = setup();
  folder_t cache;
  folder_init(cache);
  folder_set(cache, String(s.cacheFolder().c_str()));
  for (int i = 0; i < kPhotos; i++) {
    cachedimage_t cached;
    cachedimage_init(cached);
    path_t source;
    path_init(source);
    path_set(source, String(s.files[i].c_str()));
    if (cachedimage_load(cached, cache, source, String(("bench-" + std::to_string(i)).c_str()), kMaxTexture)) {
      release_pin(cachedimage_level(cached, 0));
      release_pin(cachedimage_level(cached, 2));
    }
    path_free(source);
    cachedimage_free(cached);
  }
  folder_free(cache);
}

void prepare(bool warm) {
  if (warm) {
    loadPipeline();  // the level files are there
  } else {
    setup().emptyCache();
  }
}

void BM_TextureCacheLoad(benchmark::State& state) {
  const uint32_t limit = static_cast<uint32_t>(state.range(0));
  const bool warm = state.range(1) != 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare(warm);
    state.ResumeTiming();
    frames = loadThroughCache(limit);
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["photos/s"] = benchmark::Counter(kPhotos * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TextureCacheLoad)
    ->ArgsProduct({{2, 4, 8, 16}, {0, 1}})
    ->ArgNames({"limit", "warm"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_PipelineLevels(benchmark::State& state) {
  const bool warm = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare(warm);
    state.ResumeTiming();
    loadPipeline();
  }
  state.counters["photos/s"] = benchmark::Counter(kPhotos * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PipelineLevels)->Arg(0)->Arg(1)->ArgName("warm")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // No window is made; the GPU state asks Qt for a current OpenGL context.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  setup();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  setup().imageThread.reset();
  return 0;
}

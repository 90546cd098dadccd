// Live-view frames of a simulated camera, per second, at each picture size
// (QVGA, VGA, XGA): the whole GetLiveViewImage answer (scaling the cached
// photo, the moving bar, the JPEG encode, the header block), measured against
// its baseline: the JPEG encode of a picture of that size alone. The driver
// asks 20 frames a second of every camera in live view, so frames per second
// over 20 is how many simulated cameras one core keeps in live view.
#include <benchmark/benchmark.h>

#include <cstring>

#include "ob/cameratransport/cameratransport_context.h"
#include "ob/cameratransport/cameratransport_transport.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"

namespace {

constexpr uint32_t kWidths[] = {320, 640, 1024};

struct Scope {
  Scope() {
    context_attach();
    log_set_enabled(0xFF, LOGCATEGORY_Camera, false);
  }
  ~Scope() {
    log_set_enabled(LOG_DEFAULT_MASK, LOGCATEGORY_Camera, true);
    ob::TransportContext(false).close();
    context_detach();
  }
};

void BM_Baseline_EncodeLiveviewPicture(benchmark::State& state) {
  Scope scope;
  const uint32_t w = kWidths[state.range(0) - 1];
  const uint32_t h = uint32_t(float(w) * 4024.0f / 6048.0f + 0.5f);
  pixels_t px;
  pixels_init(px);
  uint32_t stride = 0;
  uint8_t* p = nullptr;
  if (pixels_alloc(px, w, h, PIXELFORMAT_RGBA, ORIENTATION_None) && pixels_lock(px, nullptr, &stride, &p)) {
    for (uint32_t y = 0; y < h; ++y)
      for (uint32_t x = 0; x < w; ++x) {
        uint8_t* q = p + size_t(y) * stride + 4 * x;
        q[0] = uint8_t(x), q[1] = uint8_t(y), q[2] = uint8_t(x + y), q[3] = 255;
      }
    pixels_unlock(px);
  }
  buffer_t out;
  buffer_init(out);
  ImageContext context;
  for (auto _ : state) {
    context.encode(IMAGEFORMAT_JPEG, px, out);
    benchmark::DoNotOptimize(buffer_data(out));
  }
  state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  buffer_free(out);
  pixels_free(px);
}
BENCHMARK(BM_Baseline_EncodeLiveviewPicture)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Without a photo folder the picture is the camera's test pattern, decoded
// once; every frame scales it anew, as with a photo.
void BM_SimulatedLiveviewFrame(benchmark::State& state) {
  Scope scope;
  transport_t tr;
  transport_init(tr);
  transportinfo_t info;
  transportinfo_init(info);
  testdriver_make_info(0, info);
  transport_open_kind(tr, info);
  transportinfo_free(info);
  mtpbuffer_t data;
  mtpbuffer_init(data);
  mtpparams_t command, response;
  uint32_t id = 0;
  transport_execute(3, 0x9201, command, response, id, &tr);  // StartLiveView
  mtpbuffer_reset(data);
  mtpbuffer_write_uint8(data, uint8_t(state.range(0)));
  command.values[command.count++] = 0xD1AC;  // LiveViewImageSize
  transport_write(3, 0x1016, command, response, id, data, &tr);
  command = mtpparams_t();
  uint64_t bytes = 0;
  for (auto _ : state) {
    if (transport_read(3, 0x9203, command, response, id, data, &tr) != 0x2001) {
      state.SkipWithError("no frame");
      break;
    }
    bytes += mtpbuffer_num_bytes(data);
  }
  state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["bytes_per_frame"] = double(bytes) / double(state.iterations() ? state.iterations() : 1);
  mtpbuffer_free(data);
  transport_close(tr);
  transport_free(tr);
}
BENCHMARK(BM_SimulatedLiveviewFrame)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

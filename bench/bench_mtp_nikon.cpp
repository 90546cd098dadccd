// Nikon live view, frames per second: fetching a block from the camera (the
// PTP responder's Nikon body), checking the cached picture offset, reading the
// header and keeping the picture, then decoding it, against its baseline: a
// bare JPEG decode of the same picture. The first search of a block layout is
// measured too, with the offset forgotten before every frame, and the driver's
// share without the decode.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_liveview_frame.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_resource_types.h"
#include "ob/core/core_vocab.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_nikon.h"
#include "ob_test/fake_clock.h"
#include "ob_test/nikon_personality.h"
#include "ob_test/ptp_responder.h"

namespace {

bool nikon_bench_database() {
  static const bool opened = [] {
    context_attach();
    log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Warning | LOGLEVEL_Error, LOGCATEGORY_Camera, false);
    char dir[] = "/tmp/ob_bench_nikon_XXXXXX";
    if (mkdtemp(dir) == nullptr) return false;
    ob::SchemaContext schema(false);
    String p((std::string(dir) + "/bench_db.sqlite").c_str());
    if (!schema.open(p)) return false;
    const char* text = nullptr;
    size_t length = 0;
    if (!db_builtin_script("db_schema.sql", &text, &length)) return false;
    return schema.connection().execute(std::string(text, length).c_str());
  }();
  return opened;
}

// A 640 x 424 live-view picture of smooth gradients with some texture, as a
// camera's VGA live view sends.
const std::vector<uint8_t>& frame_jpeg() {
  static const std::vector<uint8_t> jpeg = bench_liveview_jpeg(640, 424, 12345);
  return jpeg;
}

void BM_Baseline_LiveViewJpegDecode(benchmark::State& state) {
  nikon_bench_database();
  const std::vector<uint8_t>& jpeg = frame_jpeg();
  buffer_t bytes;
  buffer_init(bytes);
  buffer_set_reference(bytes, jpeg.data(), jpeg.size());
  image_t image;
  image_init(image);
  for (auto _ : state) benchmark::DoNotOptimize(image_decode(image, bytes));
  image_free(image);
  buffer_free(bytes);
  state.SetItemsProcessed(state.iterations());
  state.counters["jpeg_bytes"] = double(jpeg.size());
}

void nikon_frames(benchmark::State& state, bool search_each_frame, bool decode = true) {
  if (!nikon_bench_database() || frame_jpeg().empty()) {
    state.SkipWithError("set-up failed");
    return;
  }
  ob_test::FakeClock clock;
  auto nikon = std::make_shared<ob_test::NikonState>();
  ob_test::NikonOptions options;
  options.model = "D850";
  ob_test::PtpResponder cam(ob_test::nikon_personality(options, nikon));
  uint16_t header[12];
  ob_test::nikon_default_header(header);
  // The picture where a D850 puts it; the search finds it at 384 as well.
  nikon->liveview_block = ob_test::nikon_liveview_block(frame_jpeg(), 384, 8, header);
  cam.open_session();
  mtpdevice_t dev;
  mtpdevice_init(dev);
  const bool ready = mtpdevice_setup(dev, cam.cb_execute, cam.cb_read, cam.cb_write, cam.cb_has_activity,
                                     cam.cb_next_event, cam.cb_arm_latch, cam.user()) &&
                     mtpdevice_connect(dev) && mtpdevice_enable_liveview(dev, true);
  if (!ready) {
    state.SkipWithError("camera set-up failed");
    mtpdevice_free(dev);
    return;
  }
  image_t image;
  image_init(image);
  const int32_t frames_before = dev.camera.liveview.num_frames;
  for (auto _ : state) {
    if (search_each_frame) dev.nikon.liveview_offset = -1;
    mtpnikon_liveview_download(dev);
    if (decode) benchmark::DoNotOptimize(image_decode(image, dev.camera.liveview_image));
    cam.trace.clear();
  }
  if (dev.camera.liveview.num_frames - frames_before != int32_t(state.iterations()))
    state.SkipWithError("a frame was not delivered");
  image_free(image);
  state.SetItemsProcessed(state.iterations());
  mtpdevice_clear_changes(dev);
  mtpdevice_disconnect(dev);
  mtpdevice_free(dev);
}

void BM_NikonLiveViewFrame(benchmark::State& state) { nikon_frames(state, false); }
void BM_NikonLiveViewFrameSearchEachTime(benchmark::State& state) { nikon_frames(state, true); }
// The driver's share alone: fetch, offset check, header and copy, no decode.
void BM_NikonLiveViewFetchOnly(benchmark::State& state) { nikon_frames(state, false, false); }

}  // namespace

BENCHMARK(BM_Baseline_LiveViewJpegDecode);
BENCHMARK(BM_NikonLiveViewFrame);
BENCHMARK(BM_NikonLiveViewFrameSearchEachTime);
BENCHMARK(BM_NikonLiveViewFetchOnly);

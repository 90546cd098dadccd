// Fujifilm live view, frames per second: one frame is five PTP transactions
// against the responder's Fujifilm body (GetNumObjects, GetObjectHandles,
// GetObjectInfo, GetObject, DeleteObject), the frame's JPEG header for its
// size, then the decode; against the bare decode of the same picture
// (BM_Baseline_LiveViewJpegDecode in bench_mtp_nikon.cpp). Also the idle poll
// of a connected camera (the price of having no new-picture events) and the
// exposure-time texts, looked up in tables of 119 and 259 rows. And the
// Quality range built from a body's lists against one built from 300 sizes
// and 300 qualities.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_liveview_frame.h"
#include "ob/core/core_context.h"
#include "ob/core/core_log.h"
#include "ob/core/core_pixels.h"
#include "ob/core/core_vocab.h"
#include "ob/db/db_scripts.h"
#include "ob/db/schema_context.h"
#include "ob/image/image.h"
#include "ob/image/image_context.h"
#include "ob/mtp/mtp_device.h"
#include "ob/mtp/mtp_fujifilm.h"
#include "ob_test/fake_clock.h"
#include "ob_test/fujifilm_personality.h"
#include "ob_test/ptp_responder.h"

namespace {

bool fuji_bench_database() {
  static const bool opened = [] {
    context_attach();
    log_set_enabled(LOGLEVEL_Info | LOGLEVEL_Warning | LOGLEVEL_Error, LOGCATEGORY_Camera, false);
    char dir[] = "/tmp/ob_bench_fuji_XXXXXX";
    if (mkdtemp(dir) == nullptr) return false;
    ob::SchemaContext schema(false);
    if (schema.isOpen()) return true;  // another benchmark of this program opened one
    String p((std::string(dir) + "/bench_db.sqlite").c_str());
    if (!schema.open(p)) return false;
    const char* text = nullptr;
    size_t length = 0;
    if (!db_builtin_script("db_schema.sql", &text, &length)) return false;
    return schema.connection().execute(std::string(text, length).c_str());
  }();
  return opened;
}

// A 640 x 480 live-view picture of gradients with some texture.
const std::vector<uint8_t>& fuji_frame_jpeg() {
  static const std::vector<uint8_t> jpeg = bench_liveview_jpeg(640, 480, 54321);
  return jpeg;
}

struct FujiBody {
  ob_test::FakeClock clock;
  std::shared_ptr<ob_test::FujifilmState> state = std::make_shared<ob_test::FujifilmState>();
  ob_test::PtpResponder cam{ob_test::fujifilm_personality(ob_test::FujifilmOptions(), state)};
  mtpdevice_t dev;
  bool ready = false;
  // `shape` changes the body before set-up.
  explicit FujiBody(bool liveview, void (*shape)(ob_test::PtpResponder&) = nullptr) {
    if (shape != nullptr) shape(cam);
    state->frame = fuji_frame_jpeg();
    cam.open_session();
    mtpdevice_init(dev);
    ready = mtpdevice_setup(dev, cam.cb_execute, cam.cb_read, cam.cb_write, cam.cb_has_activity, cam.cb_next_event,
                            cam.cb_arm_latch, cam.user()) &&
            mtpdevice_connect(dev) && (!liveview || mtpdevice_enable_liveview(dev, true));
    mtpdevice_update(dev);
  }
  ~FujiBody() {
    mtpdevice_clear_changes(dev);
    if (ready) mtpdevice_disconnect(dev);
    mtpdevice_free(dev);
  }
};

void fuji_frames(benchmark::State& state, bool decode) {
  if (!fuji_bench_database() || fuji_frame_jpeg().empty()) {
    state.SkipWithError("set-up failed");
    return;
  }
  FujiBody body(true);
  if (!body.ready) {
    state.SkipWithError("camera set-up failed");
    return;
  }
  image_t image;
  image_init(image);
  const int32_t before = body.dev.camera.liveview.num_frames;
  for (auto _ : state) {
    mtpfujifilm_liveview_download(body.dev);
    if (decode) benchmark::DoNotOptimize(image_decode(image, body.dev.camera.liveview_image));
    body.cam.trace.clear();
  }
  if (body.dev.camera.liveview.num_frames - before != int32_t(state.iterations()))
    state.SkipWithError("a frame was not delivered");
  image_free(image);
  state.SetItemsProcessed(state.iterations());
}

void BM_FujifilmLiveViewFrame(benchmark::State& state) { fuji_frames(state, true); }
// The driver's share alone: five transactions, the header read and the copy.
void BM_FujifilmLiveViewFetchOnly(benchmark::State& state) { fuji_frames(state, false); }

// One poll of an idle connected camera: every bound property marked for
// refresh and re-read, then GetNumObjects.
void BM_FujifilmIdlePoll(benchmark::State& state) {
  if (!fuji_bench_database()) {
    state.SkipWithError("set-up failed");
    return;
  }
  FujiBody body(false);
  if (!body.ready) {
    state.SkipWithError("camera set-up failed");
    return;
  }
  for (auto _ : state) {
    body.clock.advance_ms(1100);
    benchmark::DoNotOptimize(mtpdevice_update(body.dev));
    mtpdevice_clear_changes(body.dev);
    body.cam.trace.clear();
  }
  state.SetItemsProcessed(state.iterations());
}

// Exposure-time texts across both tables, listed and unlisted values.
void BM_FujifilmExposureText(benchmark::State& state) {
  const int32_t values[] = {976, -976, 1230, -1230, 64000060, -2048000000, 977, 2048000000, -1, 0};
  size_t i = 0;
  const char* text = nullptr;
  for (auto _ : state) {
    benchmark::DoNotOptimize(mtpfujifilm_value_text(0x500D, values[i], &text));
    i = i + 1 == std::size(values) ? 0 : i + 1;
  }
  state.SetItemsProcessed(state.iterations());
}

// The Quality range built anew (the description of ImageQuality changed):
// from the body's own lists (the baseline: 3 sizes, 3 qualities) and from a
// body listing 300 sizes and 300 qualities (its seven qualities over and over).
void long_quality_lists(ob_test::PtpResponder& cam) {
  std::vector<std::string>& sizes = cam.property(0x5003)->texts;
  std::vector<int64_t>& qualities = cam.property(0xD018)->values;
  sizes.clear();
  qualities.clear();
  for (int w = 1000; w < 1300; ++w) sizes.push_back(std::to_string(w) + "x1");
  for (int64_t v = 0; v < 300; ++v) qualities.push_back(1 + v % 7);
  cam.property(0x5003)->current_text = sizes.front();
  cam.property(0xD018)->current = 2;
}

void BM_FujifilmQualityRange(benchmark::State& state) {
  if (!fuji_bench_database()) {
    state.SkipWithError("set-up failed");
    return;
  }
  FujiBody body(false, state.range(0) != 0 ? long_quality_lists : nullptr);
  mtpdevicepropdesc_t* quality = mtpdevice_find_property(body.dev, 0xD018);
  if (!body.ready || quality == nullptr) {
    state.SkipWithError("camera set-up failed");
    return;
  }
  mtpcameraproperty_t& binding = body.dev.bindings[CAMERAPROPERTYTYPE_Quality];
  for (auto _ : state) {
    version_raise(quality->desc_version);
    benchmark::DoNotOptimize(mtpfujifilm_refresh_quality(body.dev, binding));
  }
  state.counters["choices"] = double(stringarray_size(body.dev.camera.properties[CAMERAPROPERTYTYPE_Quality].range));
}

}  // namespace

BENCHMARK(BM_FujifilmLiveViewFrame);
BENCHMARK(BM_FujifilmLiveViewFetchOnly);
BENCHMARK(BM_FujifilmIdlePoll);
BENCHMARK(BM_FujifilmExposureText);
BENCHMARK(BM_FujifilmQualityRange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
